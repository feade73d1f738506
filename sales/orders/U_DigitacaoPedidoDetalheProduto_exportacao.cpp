// The item dialog's "Exportação" tab: the links of an indirect export to the purchases whose goods the
// item exports, written at once through the export editor, and the check that they add up to the
// item's quantity before the item is saved.
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao_sql.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_itens_sql.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A number as the messages and labels show it ("90", "100,5").
QString geral(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// Accepts both spellings of the unit type: "U", as the dialog edits it, and "UN", as the item
// query shows it.
bool emUnidades(const QString& tipo) { return tipo == QStringLiteral("U") || tipo == QStringLiteral("UN"); }

}  // namespace

// Builds the tab, hides it and prepares the link query without opening it. ConfiguraAbaExportacao
// later decides from the order's category what is shown, and abreExportacao loads the links.
void TF_DigitacaoPedidoDetalheProduto::montaExportacao() {
  auto* v = new QVBoxLayout(TabSheetExport);
  auto* cab = new QFormLayout;
  DBTextProdutoExp = new TDBText(this, TabSheetExport, QStringLiteral("DBTextProdutoExp"));
  lblQuantExpt = new TLabel(this, TabSheetExport, QStringLiteral("lblQuantExpt"), QStringLiteral("0"));
  lblpesoexpr = new TLabel(this, TabSheetExport, QStringLiteral("lblpesoexpr"), QStringLiteral("Quilos"));
  edtNumeroDrawnback = new TDBEdit(this, TabSheetExport, QStringLiteral("edtNumeroDrawnback"));
  cab->addRow(new TLabel(this, TabSheetExport, QStringLiteral("lblProdutoExp"), QStringLiteral("Produto")), DBTextProdutoExp);
  {
    auto* linha = new QWidget(TabSheetExport);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    // The quantity and its unit share one row of the form, so both labels move into a small widget
    // with its own horizontal layout.
    lblQuantExpt->setParent(linha);
    lblpesoexpr->setParent(linha);
    h->addWidget(lblQuantExpt);
    h->addWidget(lblpesoexpr);
    h->addStretch();
    cab->addRow(new TLabel(this, TabSheetExport, QStringLiteral("lblQuantidadeExp"), QStringLiteral("Quantidade")), linha);
  }
  cab->addRow(new TLabel(this, TabSheetExport, QStringLiteral("lblDrawnback"), QStringLiteral("Drawnback")), edtNumeroDrawnback);
  v->addLayout(cab);
  gbExportacaoIndireta = new TGroupBox(this, TabSheetExport, QStringLiteral("gbExportacaoIndireta"),
                                       u("Nota Entrada Referenciada (Exportação Indireta)"));
  v->addWidget(gbExportacaoIndireta);
  auto* g = new QHBoxLayout(gbExportacaoIndireta);
  dbgExportacao = new TDBGrid(this, gbExportacaoIndireta, QStringLiteral("dbgExportacao"));
  dbgExportacao->ReadOnly = true;
  dbgExportacao->setColumns({readOnlyColumn("ESPECIE", "Espécie", 60), readOnlyColumn("SERIE", "Série", 50),
                             readOnlyColumn("NOTA_ENTRADA", "Documento", 80), readOnlyColumn("FORNECEDOR", "Fornecedor", 180),
                             readOnlyColumn("DATA_ENTRADA", "Emissão", 80), readOnlyColumn("QUANTIDADE", "Qtd. Compra", 90),
                             readOnlyColumn("QUANTIDADE_EXPORTADA", "Qtd. Exportada", 90), readOnlyColumn("NUMERO_RE", "Nro. RE", 100)});
  {
    // The footer adds up the exported quantities. That is the figure validaQuantidadeExpIndireta
    // compares with the item's quantity, so the user can see it before saving.
    TFooterSummary soma;
    soma.FieldName = QStringLiteral("QUANTIDADE_EXPORTADA");
    soma.Format = QStringLiteral(" ,0.000;- ,0.000");
    dbgExportacao->ShowFooter = true;
    dbgExportacao->setFooterSummaries({soma});
  }
  dbgExportacao->setDataSource(&DS_ItemPedidoExportacao);
  g->addWidget(dbgExportacao);
  Panel5expindireta = new TPanel(this, gbExportacaoIndireta, QStringLiteral("Panel5expindireta"));
  auto* b = new QVBoxLayout(Panel5expindireta);
  btnincluiNEEXP = new TSpeedButton(this, Panel5expindireta, QStringLiteral("btnincluiNEEXP"), QStringLiteral("+"));
  btnAlteraItemExp = new TSpeedButton(this, Panel5expindireta, QStringLiteral("btnAlteraItemExp"), QStringLiteral("..."));
  btnexcluiItemExp = new TSpeedButton(this, Panel5expindireta, QStringLiteral("btnexcluiItemExp"), QStringLiteral("-"));
  btnincluiNEEXP->setHint(QStringLiteral("Inclui Nota Referenciada"));
  btnAlteraItemExp->setHint(u("Altera Nota Relacionada de exportação"));
  btnexcluiItemExp->setHint(u("Exclui Nota Relacionada de Exportação"));
  for (QWidget* w : std::initializer_list<QWidget*>{btnincluiNEEXP, btnAlteraItemExp, btnexcluiItemExp})
    b->addWidget(w);
  b->addStretch();
  g->addWidget(Panel5expindireta);
  // Both start hidden, so exportacaoIndireta answers false until ConfiguraAbaExportacao has found
  // an indirect export.
  gbExportacaoIndireta->setVisible(false);
  PageControl1->setPageVisible(TabSheetExport, false);
  // The two controls work on the item row of the order editor, so the drawback number is saved
  // with the item and not with the links. If the owner is another kind of component, they stay
  // unbound.
  if (auto* ed = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner())) {
    DBTextProdutoExp->setDataField(QStringLiteral("NOME"));
    DBTextProdutoExp->setDataSource(&ed->DS_Item_Pedido);
    edtNumeroDrawnback->setDataField(QStringLiteral("NUMERO_DRAWNBACK"));
    edtNumeroDrawnback->setDataSource(&ed->DS_Item_Pedido);
  }

  Q_ItemPedidoExportacao.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_ItemPedidoExportacao.sql().setText(QString::fromUtf8(sql::exportacao::links));
  // Changes to a link wait in the cache until they are applied through the three statements given
  // to the update object.
  Q_ItemPedidoExportacao.setCachedUpdates(true);
  Q_ItemPedidoExportacao.setUpdateObject(&Upd_ItemPedidoExportacao);
  Upd_ItemPedidoExportacao.insertSql().setText(QString::fromUtf8(sql::exportacao::insere));
  Upd_ItemPedidoExportacao.modifySql().setText(QString::fromUtf8(sql::exportacao::altera));
  Upd_ItemPedidoExportacao.deleteSql().setText(QString::fromUtf8(sql::exportacao::exclui));
  Q_ItemPedidoExportacao.afterOpen = [this](zorda::data::DataSet& ds) {
    for (const char* c : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
      ds.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("###,###0.000"));
  };
  // A new link gets its key from the sequence, the key of the item and the material code looked up
  // from the item's product. The item therefore needs its product and its stored key before a link
  // can be inserted.
  Q_ItemPedidoExportacao.afterInsert = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).setAsFloat(ProximoSequencial(QStringLiteral("zorda_Ven.sq_item_pedido_exportacao")));
    ds.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
    ds.fieldByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(queryValueOf(QString::fromUtf8(sql::exportacao::materialDoProduto), {{QStringLiteral("CODIGO_PRODUTO"), f("CODIGO_PRODUTO").value()}}));
  };
  Q_ItemPedidoExportacao.beforePost = [this](zorda::data::DataSet& ds) { Q_ItemPedidoExportacaoBeforePost(ds); };
  btnincluiNEEXP->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnincluiNEEXPClick);
  btnAlteraItemExp->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnAlteraItemExpClick);
  btnexcluiItemExp->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnexcluiItemExpClick);
}

// isHidden is used because it tells whether the box itself was hidden. isVisible would also be
// false while another tab is in front, and the check on saving would then be skipped.
bool TF_DigitacaoPedidoDetalheProduto::exportacaoIndireta() const {
  return TabSheetExport->TabVisible() && !gbExportacaoIndireta->isHidden();
}

// Reads the links again for the item's present key. The handlers also call it after an error, to
// drop what was left unsaved in the dataset.
void TF_DigitacaoPedidoDetalheProduto::abreExportacao() {
  Q_ItemPedidoExportacao.close();
  Q_ItemPedidoExportacao.paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
  Q_ItemPedidoExportacao.open();
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(TComponent* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  // ConfiguraAbaExportacao reads fields of the item, so it has to wait until the item's table is
  // open.
  if (MainTable && MainTable->isActive())
    ConfiguraAbaExportacao();
}

// Hides everything first and then shows it step by step, so each early return leaves a consistent
// state. A category that does not export has no tab, a direct export has the tab without the links
// box, and an indirect export has both.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraAbaExportacao() {
  gbExportacaoIndireta->setVisible(false);
  PageControl1->setPageVisible(TabSheetExport, false);
  if (RetornaConfig(QStringLiteral("utiliza_exportacao")).toInt() != 0)
    return;
  auto c = novaQuery(QString::fromUtf8(sql::exportacao::categoria));
  c->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(pedido("SEQUENCIAL_CATEGORIA_PEDIDO"));
  c->open();
  if (c->isEmpty() || c->fieldByName(QStringLiteral("SUB_OPERACAO")).asString() != QStringLiteral("EXP"))
    return;
  PageControl1->setPageVisible(TabSheetExport, true);
  if (c->fieldByName(QStringLiteral("VENDA_EXPORTACAO_INDIRETA")).asInteger() != 1)
    return;
  gbExportacaoIndireta->setVisible(true);
  abreExportacao();
  // The field can only be written while the item is being inserted or edited. Comparing first
  // avoids marking an item as changed when it already holds "B".
  if ((inserindo() || editando()) && f("MODO_EMBARQUE").asString() != QStringLiteral("B"))
    f("MODO_EMBARQUE").setValue(QStringLiteral("B"));
  rgFormaExpedicao->setEnabled(false);
}

// The average weight is worked out by a query from the item's stored row, so an unsaved item has
// to be saved first. A result without a value becomes 0.
double TF_DigitacaoPedidoDetalheProduto::pesoMedioExportacao() {
  return queryValueOf(QString::fromUtf8(sql::exportacao::pesoMedioItem),
                      {{QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), f("SEQUENCIAL_ITEM_PEDIDO").value()}})
      .toDouble();
}

// Called for the item's save: the links of an indirect export must add up exactly to the item's
// quantity. For a unit item that quantity is turned into weight, so 10 units of 2.5 must be
// matched by links totalling 25. Closed orders and items that are not indirect exports pass
// without a check.
void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {
  if (!MainTable || !MainTable->isActive() || !exportacaoIndireta() || pedido("FECHADO").toInt() != 0)
    return;
  const bool unidades = emUnidades(f("TIPO_UNIDADE_MEDIDA").asString());
  double peso = f("PESO_MEDIO").asFloat();
  // The item's own average weight is preferred; the query is asked only when that is zero.
  if (unidades && peso == 0)
    peso = pesoMedioExportacao();
  // A unit item's count as the items grid shows it; a new item has none yet but its quantity.
  const double unidadesItem = f("QUANTIDADE_ITEM").isNull() ? f("QUANTIDADE").asFloat() : f("QUANTIDADE_ITEM").asFloat();
  // Kilos of three places: the decimal product, so that 3 units of 1.13 kg equal the 3.39 exported.
  const double quantidade =
      unidades ? (ora::Exact::fromNumber(unidadesItem) * ora::Exact::fromNumber(peso)).toDouble() : f("QUANTIDADE").asFloat();
  // The query receives the item's quantity and returns both the exported total and its difference
  // from that quantity. A positive difference means that more is exported than the item holds.
  auto q = novaQuery(QString::fromUtf8(sql::exportacao::totalExportado));
  q->paramByName(QStringLiteral("QTDE")).setValue(quantidade);
  q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
  q->open();
  const double total = q->fieldByName(QStringLiteral("TOTAL")).asFloat();
  const double diferenca = q->fieldByName(QStringLiteral("DIFERENCA")).asFloat();
  if (ora::Exact::fromNumber(diferenca).isZero())
    return;
  const QString comparacao = diferenca > 0 ? u("está maior que") : u("está menor que");
  MessageDlg(u("Atenção! Na aba exportação, a quantidade informada que será exportada ") + comparacao +
                 u(" a quantidade do item do Pedido! Quantidade exportada:") + geral(total) + u(", Quantidade do pedido:") + geral(quantidade) +
                 u(".  Por Favor verifique!"),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  FocaEditAposMensagem();
  // Stops the caller, so the item is not saved while the quantities disagree.
  Abort();
}

// The item is saved first because the link refers to its key. The links are then read again
// whether the editor succeeds or throws, and an error is passed on after that.
void TF_DigitacaoPedidoDetalheProduto::btnincluiNEEXPClick(TComponent*) {
  gravaItemPendente();
  if (!Q_ItemPedidoExportacao.isActive())
    abreExportacao();
  zorda::data::Query* q = &Q_ItemPedidoExportacao;
  try {
    F_Exportacao->NovoRegistro(q);
  } catch (...) {
    abreExportacao();
    throw;
  }
  abreExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::btnAlteraItemExpClick(TComponent*) {
  if (!Q_ItemPedidoExportacao.isActive() || Q_ItemPedidoExportacao.isEmpty())
    return;
  // The key is kept because saving the item may move the query to another row; the locate below
  // returns to the link the user chose.
  const QVariant atual = Q_ItemPedidoExportacao.fieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).value();
  gravaItemPendente();
  Q_ItemPedidoExportacao.locate(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"), atual);
  zorda::data::Query* q = &Q_ItemPedidoExportacao;
  try {
    F_Exportacao->AlteraRegistro(q);
  } catch (...) {
    // Drops the unfinished change, so the grid shows the stored link again before the error goes
    // on.
    abreExportacao();
    throw;
  }
  abreExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::btnexcluiItemExpClick(TComponent*) {
  if (!Q_ItemPedidoExportacao.isActive() || Q_ItemPedidoExportacao.isEmpty())
    return;
  const QVariant atual = Q_ItemPedidoExportacao.fieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).value();
  // The item is saved before a deletion too, and the chosen link is found again by its key before
  // the editor removes it.
  gravaItemPendente();
  Q_ItemPedidoExportacao.locate(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"), atual);
  zorda::data::Query* q = &Q_ItemPedidoExportacao;
  try {
    F_Exportacao->ExcluiRegistro(q);
  } catch (...) {
    abreExportacao();
    throw;
  }
  abreExportacao();
}

// Refuses a link without an export registration number or with an exported quantity of zero or
// less. The Abort in recusaLink keeps the row from being posted, so the user can correct it in the
// editor.
void TF_DigitacaoPedidoDetalheProduto::Q_ItemPedidoExportacaoBeforePost(zorda::data::DataSet& ds) {
  auto recusaLink = [](const QString& mensagem, QWidget* foco) {
    MessageDlg(mensagem, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Focus is moved only to a control that can take it; the message and the Abort do not depend
    // on it.
    if (foco && foco->isVisible() && foco->isEnabled())
      foco->setFocus();
    Abort();
  };
  if (ds.fieldByName(QStringLiteral("NUMERO_RE")).asString().isEmpty())
    recusaLink(u("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"), F_Exportacao->edtNumeroRE);
  if (ds.fieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).asFloat() <= 0)
    recusaLink(u("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"), F_Exportacao->edtQuantidadeExportada);
}

void TF_DigitacaoPedidoDetalheProduto::PageControl1Change(TComponent*) {
  const QString tipo = f("TIPO_UNIDADE_MEDIDA").asString();
  if (tipo != QStringLiteral("U")) {
    lblpesoexpr->setCaption(QStringLiteral("Quilos"));
    lblQuantExpt->setCaption(geral(f("QUANTIDADE").asFloat()));
    return;
  }
  double peso = f("PESO_MEDIO").asFloat();
  if (emUnidades(tipo) && peso == 0) {
    // The average weight comes from the stored item, so a pending item is saved before the query
    // runs. It then goes back into edit, and the unit type is written again in the one-letter form
    // that the dialog uses while editing.
    if (inserindo() || editando()) {
      Grava();
      item().edit();
      f("TIPO_UNIDADE_MEDIDA").setValue(QStringLiteral("U"));
    }
    peso = pesoMedioExportacao();
  }
  lblpesoexpr->setCaption(QStringLiteral("Unidade"));
  const double unidadesItem = f("QUANTIDADE_ITEM").isNull() ? f("QUANTIDADE").asFloat() : f("QUANTIDADE_ITEM").asFloat();
  // Uses the same decimal product as validaQuantidadeExpIndireta, so the label shows the figure
  // that the links are later compared with: 3 units of 3.5 show as "10,5".
  lblQuantExpt->setCaption(geral((ora::Exact::fromNumber(unidadesItem) * ora::Exact::fromNumber(peso)).toDouble()));
}

}  // namespace zorda::sales::orders
