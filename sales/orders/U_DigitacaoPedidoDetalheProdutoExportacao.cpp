/*
 * Edits one link between an order item and an entry invoice, in the export query that belongs to
 * the item dialog. The invoice key can be typed or picked from a search, and both ways end in
 * edtChaveNotaExit, which looks the key up and copies the invoice's details into the row. The form
 * has no save code of its own; that is left to the base class. Both handlers put the query into
 * edit state themselves when it is not yet being edited or inserted.
 */
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao_sql.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao")) {
  setCaption(u("Detalhe Itens Exportação"));
  auto* l = new QFormLayout(ClientArea);
  edtChaveNota = new TDBEdit(this, ClientArea, QStringLiteral("edtChaveNota"));
  btnPesquisaNota = new TSpeedButton(this, ClientArea, QStringLiteral("btnPesquisaNota"), QStringLiteral("..."));
  {
    // The key and its search button share one row widget, so the form layout places them as a
    // single field beside the label.
    auto* linha = new QWidget(ClientArea);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    edtChaveNota->setParent(linha);
    btnPesquisaNota->setParent(linha);
    h->addWidget(edtChaveNota);
    h->addWidget(btnPesquisaNota);
    h->addStretch();
    l->addRow(new TLabel(this, ClientArea, QStringLiteral("lblChaveNota"), QStringLiteral("Chave Nota de Entrada")), linha);
  }
  txtNotaEntrada = new TDBText(this, ClientArea, QStringLiteral("txtNotaEntrada"));
  txtSerie = new TDBText(this, ClientArea, QStringLiteral("txtSerie"));
  txtDataEntrada = new TDBText(this, ClientArea, QStringLiteral("txtDataEntrada"));
  txtFornecedor = new TDBText(this, ClientArea, QStringLiteral("txtFornecedor"));
  l->addRow(new TLabel(this, ClientArea, QStringLiteral("lblNotaEntrada"), QStringLiteral("Nota de Entrada")), txtNotaEntrada);
  l->addRow(new TLabel(this, ClientArea, QStringLiteral("lblSerie"), u("Série")), txtSerie);
  l->addRow(new TLabel(this, ClientArea, QStringLiteral("lblDataEntrada"), QStringLiteral("Data de Entrada")), txtDataEntrada);
  l->addRow(new TLabel(this, ClientArea, QStringLiteral("lblFornecedor"), QStringLiteral("Fornecedor")), txtFornecedor);
  edtNumeroRE = new TDBEdit(this, ClientArea, QStringLiteral("edtNumeroRE"));
  edtQuantidadeExportada = new TDBEdit(this, ClientArea, QStringLiteral("edtQuantidadeExportada"));
  l->addRow(new TLabel(this, ClientArea, QStringLiteral("lblNumeroRE"), u("Número R.E.")), edtNumeroRE);
  l->addRow(new TLabel(this, ClientArea, QStringLiteral("lblQuantidadeExportada"), QStringLiteral("Quantidade Exportada")), edtQuantidadeExportada);
  zorda::data::DataSource* ds = &itemDialogo().DS_ItemPedidoExportacao;
  // Pairs each control with its column. The edits and the read-only texts are separate classes, so
  // the loop finds out by cast which one it has before binding it; a control of any other class
  // would be left unbound without an error.
  const struct {
    QWidget* w;
    const char* campo;
  } ligados[] = {{edtChaveNota, "SEQUENCIAL_NOTA_ENTRADA"}, {txtNotaEntrada, "NOTA_ENTRADA"}, {txtSerie, "SERIE"},
                 {txtDataEntrada, "DATA_ENTRADA"}, {txtFornecedor, "FORNECEDOR"}, {edtNumeroRE, "NUMERO_RE"},
                 {edtQuantidadeExportada, "QUANTIDADE_EXPORTADA"}};
  for (const auto& x : ligados) {
    if (auto* e = dynamic_cast<TDBEdit*>(x.w)) {
      e->setDataField(QString::fromLatin1(x.campo));
      e->setDataSource(ds);
    } else if (auto* t = dynamic_cast<TDBText*>(x.w)) {
      t->setDataField(QString::fromLatin1(x.campo));
      t->setDataSource(ds);
    }
  }
  btnPesquisaNota->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProdutoExportacao::btnPesquisaNotaClick);
  edtChaveNota->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProdutoExportacao::edtChaveNotaExit);
  // F3 in the key field goes through the button's Click, so keyboard and mouse run the same
  // search.
  edtChaveNota->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3)
      btnPesquisaNota->Click();
  };
  FirstTabField = edtChaveNota;
  resize(460, 260);
}

// Called by the constructor as well as the handlers, so a wrong owner is reported as soon as the
// form is created.
TF_DigitacaoPedidoDetalheProduto& TF_DigitacaoPedidoDetalheProdutoExportacao::itemDialogo() const {
  auto* d = dynamic_cast<TF_DigitacaoPedidoDetalheProduto*>(Owner());
  if (!d)
    throw Error(u("O detalhe de exportação não pertence a um detalhe de item."));
  return *d;
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::btnPesquisaNotaClick(TComponent*) {
  // The search dialog is a shared global that may not exist yet, so it is tested before use.
  if (!F_PesquisaGlobal5.get())
    throw Error(QStringLiteral("Pesquisa indisponível"));
  TF_DigitacaoPedidoDetalheProduto& d = itemDialogo();
  // The search is limited by values of the item being edited, its product and its own key, which
  // are read from the item dialog's main query and not from the link row.
  const zorda::data::Query& item = *d.MainTable;
  const ValoresPesquisa valores{{QStringLiteral("CODIGO_PRODUTO"), item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value()},
                                {QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value()}};
  const QVariant r = F_PesquisaGlobal5->Open(QString::fromUtf8(sql::exportacao::pesquisaNota), valores, 1, 1, 3, pgSingle);
  // A search that returns no value leaves the row untouched and does not start an edit.
  if (!r.isValid() || r.isNull())
    return;
  zorda::data::Query& q = d.Q_ItemPedidoExportacao;
  // A row being inserted stays in insert; edit is called only from another state, because a field
  // cannot be assigned while the query is just browsing.
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    q.edit();
  q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(r);
  // Setting the field from code does not fire the control's exit event, so the handler is called
  // directly to check the key and fill in the invoice details.
  edtChaveNotaExit(edtChaveNota);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::edtChaveNotaExit(TComponent*) {
  zorda::data::Query& q = itemDialogo().Q_ItemPedidoExportacao;
  // The exit event can also arrive while the query is closed, when there is no row to read.
  if (!q.isActive())
    return;
  // A null key returns without a message, so the field can be left blank.
  const QVariant chave = q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
  if (chave.isNull())
    return;
  // The lookup runs in a query of its own, leaving the link row's query where it stands. The
  // parameter has to be set before the open.
  auto nota = novaQuery(QString::fromUtf8(sql::exportacao::notaDigitada));
  nota->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
  nota->open();
  // No row means the key was not accepted. Abort ends the handler before the copy below, and it
  // also ends btnPesquisaNotaClick when the call came from there; the key itself is already in the
  // field by then.
  if (nota->isEmpty()) {
    MessageDlg(u("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    q.edit();
  // These names have to exist in both queries, since each value is copied to the column of the
  // same name. If the key changes from 812 to 815, the number, date, series and supplier of 815
  // replace those of 812.
  for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
    q.fieldByName(QString::fromLatin1(c)).setValue(nota->fieldByName(QString::fromLatin1(c)).value());
}

}  // namespace zorda::sales::orders
