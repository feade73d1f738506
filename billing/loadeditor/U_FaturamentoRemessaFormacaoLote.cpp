/*
 * Links the order items of an export load to the shipment invoices whose goods they export. The
 * user settles the order, then the invoice, then the RE, and each step depends on the one before.
 * Typed numbers, search picks and order changes all end in edtNFeLoteExit, which compares current
 * and old values and loads Q_Itens with the select built by itens(). Grid edits stay in memory,
 * checked on post by Q_ItensBeforePost, until B_ConfirmarClick writes the links in one
 * transaction. FSequencialRomaneio must be set before the dialog is shown.
 */
#include "billing/loadeditor/U_FaturamentoRemessaFormacaoLote.h"

#include "billing/screen/U_Faturamento.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// The export-batch orders of the load.
const char* const kPedidosLote = R"(P.SEQUENCIAL_ROMANEIO = %1 AND P.SEQUENCIAL_CATEGORIA_PEDIDO IN
   (SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO FROM ZORDA_VEN.CATEGORIA_PEDIDO CP WHERE NVL(CP.VENDA_EXPORTACAO_LOTE, 0) = 1))";

// What the order items of orders neither cancelled nor returned have exported of a material from a
// shipment invoice; %1 is an extra condition on the link IPE.
QString exportado(const QString& condicao) {
  // The text is a scalar subquery that uses the alias NS without declaring it, so the enclosing
  // select must supply NS; the condition may use further outer aliases, as itens() does with INF
  // and IP. NVL turns "no exports yet" into 0, without which the subtractions and comparisons
  // built on it would yield null and drop the rows.
  return QStringLiteral(
             "NVL((SELECT SUM(IPE.QUANTIDADE_EXPORTADA) FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO IPE, ZORDA_VEN.ITEM_PEDIDO IPX,"
             " ZORDA_VEN.PEDIDO PX WHERE IPX.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO AND PX.SEQUENCIAL_PEDIDO = IPX.SEQUENCIAL_PEDIDO"
             " AND PX.SITUACAO <> 'C' AND NOT EXISTS (SELECT 1 FROM zorda_ven.boletim_ocorrencia_dev B"
             " WHERE B.SEQUENCIAL_PEDIDO = PX.SEQUENCIAL_PEDIDO) AND IPE.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA %1), 0)")
      .arg(condicao);
}

// Builds a UNION ALL of two lookups of the same rows, the first by invoice key and the second by
// document number. Both halves share the column list, the RE expression and the joins, so a column
// added to one half must be added to the other at the same position.
QString itens() {
  // An invoice item is paired with the order items whose product has the same material, so shipped
  // materials that the order does not contain drop out. Only invoices in situation 'A' whose
  // operation is marked REMESSA_FORMACAO_LOTE take part.
  const QString lote = QStringLiteral(
      " FROM ZORDA_NFE.NOTA_FISCAL NF, ZORDA_NFE.ITEM_NOTA INF, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR"
      " WHERE NF.SITUACAO = 'A' AND INF.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
      " AND TRUNC(TO_NUMBER(INF.CFOP)) IN (SELECT N.CODIGO_NATUREZA_OPERACAO FROM ZORDA_MAT.NATUREZA_OPERACAO N"
      " WHERE N.REMESSA_FORMACAO_LOTE = 1) AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
      " AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND PR.CODIGO_MATERIAL = INF.CODIGO_MATERIAL");
  const QString colunas = QStringLiteral(
      "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.NOME_DEST, NS.SEQUENCIAL_NOTA_SAIDA, IP.SEQUENCIAL_ITEM_PEDIDO,"
      " PR.CODIGO_PRODUTO, PR.DESCRICAO, INF.CODIGO_MATERIAL, ");
  // Leaves out what this order item itself has exported, because B_ConfirmarClick deletes that
  // link before inserting the new one.
  const QString outros = exportado(QStringLiteral("AND IPE.CODIGO_MATERIAL = INF.CODIGO_MATERIAL"
                                                  " AND IPE.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO"));
  const QString todos = exportado(QString());
  // A null RE becomes 30 blanks, which is why the code that reads NUMERO_RE trims it before
  // testing for empty.
  const QString re = QStringLiteral("NVL(:NUMERO_RE, RPAD(' ', 30)) NUMERO_RE");
  // Take a shipment of 100 of a single material, with 30 exported by other order items and 20 by
  // this one. The first half gives a balance of 70 and proposes 70; the second gives a balance of
  // 50 and proposes the order item's own quantity. Both halves keep the row, since 100 is not
  // below the 50 exported in total.
  return colunas + QStringLiteral("INF.QUANTIDADE - ") + outros + QStringLiteral(" SALDO_REMESSA, INF.QUANTIDADE - ") + outros +
         QStringLiteral(" QTDE_EXPORTADA, ") + re + lote + QStringLiteral(" AND NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND INF.QUANTIDADE >= ") +
         todos + QStringLiteral(" UNION ALL ") + colunas + QStringLiteral("INF.QUANTIDADE - ") + todos +
         QStringLiteral(" SALDO_REMESSA, IP.QUANTIDADE QTDE_EXPORTADA, ") + re + lote +
         QStringLiteral(" AND NF.NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO AND INF.QUANTIDADE >= ") + todos;
}

// Callers use this as a guard: it never returns, so the code after a call may rely on the tested
// condition.
[[noreturn]] void recusa(const QString& texto, QWidget* foco = nullptr) {
  MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  // A target that cannot take the focus is passed over; edtNumeroRE, for one, stays disabled while
  // no items are loaded.
  if (foco && foco->isVisible() && foco->isEnabled())
    foco->setFocus();
  Abort();
}

}  // namespace

TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_FaturamentoRemessaFormacaoLote")),
      Q_Itens(&DataModule_Library->Database1),
      DS_Itens(&Q_Itens) {
  setCaption(QStringLiteral("Remessa Formação Lote"));
  B_Cancelar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Cancelar"), QStringLiteral("&Cancelar"));
  B_Confirmar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Ok"));
  B_Confirmar->setHint(QStringLiteral("Confirmar Remessa Formação Lote"));
  ToolBar1->addControl(B_Confirmar, 0);
  ToolBar1->addControl(B_Cancelar, 1);
  Q_Itens.sql().setText(itens());
  Q_Itens.setCachedUpdates(true);  // no update statements: the edits stay on screen until "&Ok"
  // Fires for posts made by the grid and for those made in code, so edtNumeroREExit and
  // B_ConfirmarClick are subject to the same check.
  Q_Itens.beforePost = [this](zorda::data::DataSet& ds) { Q_ItensBeforePost(ds); };

  auto* raiz = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout;
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Romaneio")), 0, 0);
  txtRomaneio = new TLabel(this, ClientArea, QStringLiteral("txtRomaneio"));
  g->addWidget(txtRomaneio, 0, 1);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Pedido")), 1, 0);
  edtPedido = new zorda::framework::TNumEdit(this, ClientArea, QStringLiteral("edtPedido"));
  edtPedido->setDecimals(0);
  edtPedido->setShowSeparator(false);
  btnPedido = new TSpeedButton(this, ClientArea, QStringLiteral("btnPedido"), QStringLiteral("..."));
  txtPedido = new TLabel(this, ClientArea, QStringLiteral("txtPedido"));
  g->addWidget(edtPedido, 1, 1);
  g->addWidget(btnPedido, 1, 2);
  g->addWidget(txtPedido, 1, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("NFe Lote")), 2, 0);
  edtNFeLote = new zorda::framework::TNumEdit(this, ClientArea, QStringLiteral("edtNFeLote"));
  edtNFeLote->setDecimals(0);
  edtNFeLote->setShowSeparator(false);
  btnNFeLote = new TSpeedButton(this, ClientArea, QStringLiteral("btnNFeLote"), QStringLiteral("..."));
  txtNFeLote = new TLabel(this, ClientArea, QStringLiteral("txtNFeLote"));
  g->addWidget(edtNFeLote, 2, 1);
  g->addWidget(btnNFeLote, 2, 2);
  g->addWidget(txtNFeLote, 2, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Número RE")), 3, 0);
  edtNumeroRE = new TEdit(this, ClientArea, QStringLiteral("edtNumeroRE"));
  g->addWidget(edtNumeroRE, 3, 1);
  raiz->addLayout(g);
  grdItens = new TcxGridDBTableView(this, ClientArea, QStringLiteral("grdItens"));
  grdItens->setDataSource(&DS_Itens);
  TColumn exportada{QStringLiteral("QTDE_EXPORTADA"), QStringLiteral("Qtde Exportada"), 110};
  exportada.Editable = true;
  TColumn numeroRE{QStringLiteral("NUMERO_RE"), QStringLiteral("Número RE"), 150};
  numeroRE.Editable = true;
  grdItens->setColumns({readOnlyColumn("CODIGO_PRODUTO", "Produto", 80), readOnlyColumn("DESCRICAO", "Descrição", 260),
                        readOnlyColumn("SALDO_REMESSA", "Qtde Lote", 100), exportada, numeroRE});
  raiz->addWidget(grdItens, 1);
  pnlAguarde = new TPanel(this, ClientArea, QStringLiteral("pnlAguarde"));
  new TLabel(this, pnlAguarde, QString(), QStringLiteral("Por favor aguarde... Localizando os dados da NFe Lote Informada"));
  // Hidden until edtNFeLoteExit shows it around its query.
  pnlAguarde->setVisible(false);

  using T = TF_FaturamentoRemessaFormacaoLote;
  edtPedido->OnExit = bindHandler<T>(this, &T::edtPedidoExit);
  edtNFeLote->OnEnter = bindHandler<T>(this, &T::edtNFeLoteEnter);
  edtNFeLote->OnExit = bindHandler<T>(this, &T::edtNFeLoteExit);
  edtNumeroRE->OnExit = bindHandler<T>(this, &T::edtNumeroREExit);
  btnPedido->OnClick = bindHandler<T>(this, &T::btnPedidoClick);
  btnNFeLote->OnClick = bindHandler<T>(this, &T::btnNFeLoteClick);
  B_Confirmar->OnClick = bindHandler<T>(this, &T::B_ConfirmarClick);
  B_Cancelar->OnClick = [this](TComponent*) { B_Sair->Click(); };
  // F3 in either number field acts as a click on the search button beside it.
  for (auto [edit, botao] : {std::pair{edtPedido, btnPedido}, std::pair{edtNFeLote, btnNFeLote}}) {
    // A lambda cannot capture a structured binding before C++20, so the button is copied to a
    // plain pointer. It is captured by value because the handler outlives the loop.
    TSpeedButton* b = botao;
    edit->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3) {
        // The key is cleared before the search opens, so whoever called the handler no longer sees
        // an F3 to act on.
        key = 0;
        b->Click();
      }
    };
  }
}

void TF_FaturamentoRemessaFormacaoLote::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The load number is held as a floating value, and QString::number would show a double of
  // 1234567 as 1.23457e+06; the cast keeps all its digits.
  txtRomaneio->setText(QString::number(qint64(FSequencialRomaneio)));
  // Current and old values start equal, so leaving the still empty invoice field runs no query.
  FSequencialPedido = FSequencialPedidoOLD = FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
  edtPedido->setValue(0);
  edtNFeLote->setValue(0);
  txtPedido->clear();
  txtNFeLote->clear();
  edtNumeroRE->clear();
  edtNumeroRE->setEnabled(false);
  // COUNT without grouping returns one row even for a load without orders, so field 0 can be read
  // without an empty test. MAX merely fetches the number when there is exactly one order.
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*), MAX(SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :r"));
  q->paramByName(QStringLiteral("r")).setAsFloat(FSequencialRomaneio);
  q->open();
  if (q->field(0).asInteger() == 1) {
    edtPedido->setValue(q->field(1).asFloat());
    // The order filled in by code takes the same path as a typed one. The count above ignores the
    // order category; this call tests it and refuses an order that is not an export-batch one.
    edtPedidoExit(edtPedido);
  }
}

// Accepts an order only if it belongs to this load and to an export-batch category. btnPedidoClick
// and FormShow call it too, after setting the field themselves.
void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(TComponent*) {
  FSequencialPedido = edtPedido->Value();
  if (FSequencialPedido <= 0) {
    txtPedido->clear();
    FSequencialPedidoOLD = 0;
    edtNFeLote->setValue(0);
    edtNFeLoteExit(edtNFeLote);
    return;
  }
  // kPedidosLote refers to the order table as P, so a select that appends it must use that alias.
  auto q = novaQuery(QStringLiteral("SELECT C.NOME_FANTAZIA FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                                    " AND P.SEQUENCIAL_PEDIDO = :p AND ") +
                     QString::fromUtf8(kPedidosLote).arg(qint64(FSequencialRomaneio)));
  q->paramByName(QStringLiteral("p")).setAsFloat(FSequencialPedido);
  q->open();
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("Atenção! Pedido não localizado. Por favor verifique! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Forgetting the last accepted order makes the next valid one count as a change. If 10 was
    // accepted and 99 is refused, typing 10 again differs from 0 and goes through the invoice step
    // once more.
    FSequencialPedidoOLD = 0;
    edtNFeLote->setValue(0);
    edtNFeLoteExit(edtNFeLote);
    Abort();
  }
  txtPedido->setText(q->field(0).asString());
  // The item list is built for one order, so a different order sends the invoice step round again;
  // leaving the field with the same order keeps the items and their edits.
  if (FSequencialPedido != FSequencialPedidoOLD) {
    edtNFeLote->setValue(0);
    edtNFeLoteExit(edtNFeLote);
  }
  // Set last: if edtNFeLoteExit aborts, the old value stays and the order still counts as changed.
  FSequencialPedidoOLD = FSequencialPedido;
}

// Remembers the number on entry so that the exit handler can tell a real change from merely
// passing through the field.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(TComponent*) { FNumeroNFeOld = edtNFeLote->Value(); }

// Loads the items of the chosen invoice for the current order. The invoice comes either as the
// number in the field or as the key that btnNFeLoteClick leaves in FIDNotaFiscal.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(TComponent*) {
  FNumeroNFe = edtNFeLote->Value();
  // Nothing has changed, so Q_Itens is not reopened; reopening it would discard the quantities and
  // RE numbers typed in the grid.
  if (FIDNotaFiscal == FIDNotaFiscalOld && FNumeroNFe == FNumeroNFeOld)
    return;
  // The destructor sets the RE field on each way out from here on, including the abort raised by
  // recusa, so the field is enabled exactly when there are rows to fill.
  struct Habilita {
    TF_FaturamentoRemessaFormacaoLote* f;
    ~Habilita() { f->edtNumeroRE->setEnabled(f->Q_Itens.isActive() && !f->Q_Itens.isEmpty()); }
  } habilita{this};
  if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
    edtNFeLote->setValue(0);
    txtNFeLote->clear();
    Q_Itens.close();
    FIDNotaFiscalOld = FNumeroNFeOld = 0;
    return;
  }
  pnlAguarde->setVisible(true);
  // Hides the waiting panel in the same way, also when the query throws or finds no items.
  struct Esconde {
    TPanel* p;
    ~Esconde() { p->setVisible(false); }
  } esconde{pnlAguarde};
  Q_Itens.close();
  Q_Itens.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(FIDNotaFiscal);
  Q_Itens.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(FSequencialPedido);
  // An empty field is bound as null, which the select turns into blanks; a typed RE arrives
  // already filled in on all the rows.
  Q_Itens.paramByName(QStringLiteral("NUMERO_RE")).setValue(edtNumeroRE->text().isEmpty() ? QVariant() : QVariant(edtNumeroRE->text()));
  Q_Itens.paramByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsFloat(FNumeroNFe);
  Q_Itens.open();
  if (Q_Itens.isEmpty())
    recusa(QStringLiteral("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! "));
  Q_Itens.first();
  txtNFeLote->setText(Q_Itens.fieldByName(QStringLiteral("NOME_DEST")).asString());
  // Key and number are both taken from the first row, whichever of them was searched for, and the
  // old values are made equal, so the next exit without a change returns early.
  FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
  FNumeroNFe = FNumeroNFeOld = Q_Itens.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asFloat();
  edtNFeLote->setValue(FNumeroNFe);
}

// A typed RE goes into every row that has none yet.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(TComponent*) {
  // Trimming makes an RE of spaces count as none, in which case the rows stay as they are.
  const QString re = edtNumeroRE->text().trimmed();
  if (re.isEmpty() || !Q_Itens.isActive())
    return;
  for (Q_Itens.first(); !Q_Itens.eof(); Q_Itens.next())
    if (Q_Itens.fieldByName(QStringLiteral("NUMERO_RE")).asString().trimmed().isEmpty()) {
      // The post runs Q_ItensBeforePost. If it refuses a row for its quantity, its abort ends this
      // loop, and the rows after that one are not filled.
      Q_Itens.edit();
      Q_Itens.fieldByName(QStringLiteral("NUMERO_RE")).setValue(re);
      Q_Itens.post();
    }
}

// Reports one error at a time, the quantity before the RE. The balance itself may be used up: with
// a Qtde Lote of 70, a quantity of 70 passes and 70.5 is refused.
void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(zorda::data::DataSet& ds) {
  QString erro;
  if (ds.fieldByName(QStringLiteral("QTDE_EXPORTADA")).asFloat() > ds.fieldByName(QStringLiteral("SALDO_REMESSA")).asFloat())
    erro = QStringLiteral("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ");
  else if (ds.fieldByName(QStringLiteral("NUMERO_RE")).asString().trimmed().isEmpty())
    erro = QStringLiteral("Atenção! É obrigatório informar o Número RE. Por favor verifique! ");
  if (erro.isEmpty())
    return;
  MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  // Cancelling drops the values typed in the row, and the abort then keeps the post from going on.
  ds.cancel();
  Abort();
}

void TF_FaturamentoRemessaFormacaoLote::btnPedidoClick(TComponent*) {
  const QVariant v = zorda::framework::F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", C.NOME_FANTAZIA \"Nome Fantasia\" FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.CLIENTE C"
                     " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND ") +
          QString::fromUtf8(kPedidosLote).arg(qint64(FSequencialRomaneio)),
      1, 2, 3, zorda::framework::pgWordSearch);
  // Leaving the search without a choice keeps the current order and its items.
  if (v.isNull() || !v.isValid())
    return;
  edtPedido->setValue(v.toDouble());
  edtPedidoExit(edtPedido);
}

void TF_FaturamentoRemessaFormacaoLote::btnNFeLoteClick(TComponent*) {
  // The search lists only invoices with materials of the order, so the order has to be there
  // first.
  if (edtPedido->Value() <= 0)
    recusa(QStringLiteral("Atenção! É necessário informa o Pedido. Por favor verifique! "), edtPedido);
  // The comparison is strict here, while itens() also accepts equality. A shipment of 100 of one
  // material with 100 exported is therefore absent from this list, yet typing its number still
  // loads it, with a balance of 0. Grouping includes the unit of measure, so an invoice with two
  // units shows as two rows.
  const QString sql = QStringLiteral(
      "SELECT NF.ID_NOTA_FISCAL \"Chave\", NF.DATA_EMISSAO \"Data Emissão\", NF.ESPECIE \"Espécie\", NF.SERIE \"Série\","
      " NF.NUMERO_DOCUMENTO \"Documento\", NF.NOME_DEST \"Cliente\", SUM(INF.QUANTIDADE) \"Qtde Enviada\", INF.UNIDADE_MEDIDA \"Unidade Medida\""
      " FROM ZORDA_NFE.NOTA_FISCAL NF, ZORDA_NFE.ITEM_NOTA INF, ZORDA_MAT.NOTA_SAIDA NS"
      " WHERE NF.SITUACAO = 'A' AND INF.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
      " AND TRUNC(TO_NUMBER(INF.CFOP)) IN (SELECT N.CODIGO_NATUREZA_OPERACAO FROM ZORDA_MAT.NATUREZA_OPERACAO N WHERE N.REMESSA_FORMACAO_LOTE = 1)"
      " AND INF.CODIGO_MATERIAL IN (SELECT PR.CODIGO_MATERIAL FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR"
      " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = %1)"
      " AND INF.QUANTIDADE > %2"
      " GROUP BY NF.ID_NOTA_FISCAL, NF.DATA_EMISSAO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.NOME_DEST, INF.UNIDADE_MEDIDA"
      " ORDER BY NF.DATA_EMISSAO DESC")
                          .arg(qint64(edtPedido->Value()))
                          .arg(exportado(QStringLiteral("AND IPE.CODIGO_MATERIAL = INF.CODIGO_MATERIAL")));
  const QVariant v = zorda::framework::F_PesquisaGlobal5->Open(sql, 1, 2, 3, zorda::framework::pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  // Zeroing the old key makes the pick count as a change even when it is the invoice already
  // loaded. edtNFeLoteExit takes FNumeroNFe from the field again.
  FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
  FIDNotaFiscal = v.toDouble();
  edtNFeLoteExit(edtNFeLote);
}

// Checks the fields in the order they are filled in, then replaces the links of all listed items
// together.
void TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick(TComponent*) {
  if (edtPedido->Value() <= 0)
    recusa(QStringLiteral("É obrigatório informar o Pedido."), edtPedido);
  if (edtNFeLote->Value() <= 0)
    recusa(QStringLiteral("É obrigatório informar a NFe Lote."), edtNFeLote);
  if (edtNumeroRE->text().trimmed().isEmpty())
    recusa(QStringLiteral("É obrigatório informar o Número RE."), edtNumeroRE);
  if (!Q_Itens.isActive() || Q_Itens.isEmpty())
    recusa(QStringLiteral("Não existem itens para serem incluídos."));
  // A row still in edit has to be posted, or the loop would miss its typed values. This stands
  // before the transaction starts, so a refusal by Q_ItensBeforePost leaves nothing to roll back.
  if (Q_Itens.state() == DataSetState::Edit || Q_Itens.state() == DataSetState::Insert)
    Q_Itens.post();
  zorda::data::Connection& db = DataModule_Library->Database1;
  // A transaction that is already open is joined, and the commit or rollback below then ends it
  // along with its earlier work.
  if (!db.inTransaction())
    db.startTransaction();
  try {
    // Each row replaces the earlier links of the same order item to that shipment and material.
    auto grava = novaQuery(QStringLiteral(
        "BEGIN DELETE FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"
        " AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND CODIGO_MATERIAL = :CODIGO_MATERIAL;"
        " INSERT INTO ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL,"
        " QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (ZORDA_VEN.SQ_ITEM_PEDIDO_EXPEDIR.NEXTVAL,"
        " :SEQUENCIAL_ITEM_PEDIDO, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA, :NUMERO_RE, :SEQUENCIAL_NOTA_SAIDA); END;"));
    for (Q_Itens.first(); !Q_Itens.eof(); Q_Itens.next()) {
      // These three values form the key of the delete, so saving again replaces a link instead of
      // adding one: an earlier 30 saved again as 20 leaves a single row of 20. The same statement
      // object serves all rows, hence the parameters are set anew for each.
      for (const char* c : {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_MATERIAL"})
        grava->paramByName(QLatin1String(c)).setValue(Q_Itens.fieldByName(QLatin1String(c)).value());
      grava->paramByName(QStringLiteral("QUANTIDADE_EXPORTADA")).setValue(Q_Itens.fieldByName(QStringLiteral("QTDE_EXPORTADA")).value());
      grava->paramByName(QStringLiteral("NUMERO_RE")).setAsString(Q_Itens.fieldByName(QStringLiteral("NUMERO_RE")).asString().trimmed());
      grava->execSql();
    }
    if (db.inTransaction())
      db.commit();
  } catch (const std::exception& e) {
    // One failed row undoes the whole save, including the deletes already made for earlier rows.
    // The dialog stays open with its items, so the user can try again.
    if (db.inTransaction())
      db.rollback();
    MessageDlg(QStringLiteral("Falha ao inserir a Remessa Formação Lote. Erro: ") + QString::fromUtf8(e.what()), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    return;
  }
  B_Sair->Click();
}

namespace {

// For the demo launcher: the dialog for a load, as the load editor's export-link tab opens it.
const ScreenRegistration registro({QStringLiteral("TF_FaturamentoRemessaFormacaoLote"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1470")}, [](const QStringList& k) {
                                     auto* f = zorda::ui::create<TF_FaturamentoRemessaFormacaoLote>(TApplication::current());
                                     // Set before the dialog is shown, because FormShow reads it
                                     // for the caption label and for the count of orders.
                                     f->FSequencialRomaneio = screenKeyNumber(k[0]);
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::billing
