// The item dialog's expedition criteria (FIFO / FEFO) and stock reserves: both written at once, each
// through its own statement or small transaction, independent of the item's save.
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "sales/orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "sales/orders/U_DigitacaoPedidoDetalheReservaPallet.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

// Accented literals in this file are UTF-8 bytes, so they go through fromUtf8; QStringLiteral is
// kept for the plain ASCII texts.
QString u(const char* s) { return QString::fromUtf8(s); }

// AUTOMATICO is read here because Altera and Exclui refuse a row where it is 1. The statements
// that insert and update leave the column out, so this dialog never sets it.
const char* kCriterios =
    "SELECT /*PRG# 271*/ ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO, AUTOMATICO,"
    " NUMERO_LOTE, CRITERIO FROM ZORDA_VEN.CRITERIO_EXPEDICAO WHERE SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido"
    " ORDER BY ID_CRITERIO_EXPEDICAO";
// AUTOMATICO is absent from the list, so a row added here gets whatever the table gives that
// column by default. The key and the item's key come from the afterInsert handler, the user and
// the criterion type from the beforePost handler.
const char* kInsereCriterio =
    "INSERT /*PRG# 271*/ INTO ZORDA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL,"
    " QUANTIDADE, USUARIO_CRIACAO, NUMERO_LOTE, CRITERIO) VALUES (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL,"
    " :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO, :NUMERO_LOTE, :CRITERIO)";
// The row is found by the key it had before the edit (OLD_), so the statement still hits the right
// row although it also writes ID_CRITERIO_EXPEDICAO.
const char* kAlteraCriterio =
    "UPDATE /*PRG# 271*/ ZORDA_VEN.CRITERIO_EXPEDICAO SET ID_CRITERIO_EXPEDICAO = :ID_CRITERIO_EXPEDICAO,"
    " SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE,"
    " USUARIO_CRIACAO = :USUARIO_CRIACAO, NUMERO_LOTE = :NUMERO_LOTE, CRITERIO = :CRITERIO"
    " WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO";
const char* kExcluiCriterio =
    "DELETE /*PRG# 271*/ FROM ZORDA_VEN.CRITERIO_EXPEDICAO WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO";
// The item's quantity in units, compositions counted.
const char* kPeso =
    "SELECT /*PRG# 271*/ NVL(SUM(Q), 0) QUANTIDADE FROM ("
    " SELECT CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.COMPOSICAO C"
    " WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) THEN I.QUANTIDADE ELSE 0 END Q"
    " FROM ZORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido"
    " UNION ALL"
    " SELECT I.QUANTIDADE * C.QUANTIDADE Q FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)";
// QUANTIDADE is what the pallet holds of the item's own product, not what is reserved. With
// FORMA_MOVIMENTACAO 'L' it adds the lots' quantities, otherwise it counts one per lot: three lots
// of 10 give 30 in the first case and 3 in the second. The outer joins keep a reserve in the list
// even when its pallet has no address or chamber.
const char* kReservaPallet =
    "SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_PALLET, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_PALLET, R.DATA_RESERVA, R.USUARIO_RESERVA,"
    " R.QUANTIDADE_RESERVADA, C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO,"
    " (SELECT SUM(CASE WHEN PR.FORMA_MOVIMENTACAO = 'L' THEN L.QUANTIDADE ELSE 1 END) FROM ZORDA_PCP.LOTE_ENTRADA L"
    " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
    " WHERE L.ID_PALLET = R.ID_PALLET AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) QUANTIDADE"
    " FROM ZORDA_VEN.ITEM_RESERVA_PALLET R JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO"
    " LEFT JOIN ZORDA_PCP.PALLET P ON P.ID_PALLET = R.ID_PALLET"
    " LEFT JOIN ZORDA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = P.ID_ENDERECO_ALMOXARIFADO"
    " LEFT JOIN ZORDA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA"
    " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido ORDER BY R.ID_ITEM_RESERVA_PALLET";
// A box is one row of LOTE_ENTRADA. Its address is the one of the pallet it stands on; NVL falls
// back to the box's own address when it has no pallet or the pallet has no address.
const char* kReservaCaixa =
    "SELECT /*PRG# 271*/ R.ID_ITEM_RESERVA_CAIXA, R.SEQUENCIAL_ITEM_PEDIDO, R.ID_LOTE_ENTRADA, L.ID_PALLET, C.DESCRICAO CAMARA_DESCRICAO,"
    " E.DESCRICAO ENDERECO_DESCRICAO FROM ZORDA_VEN.ITEM_RESERVA_CAIXA R"
    " LEFT JOIN ZORDA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA"
    " LEFT JOIN ZORDA_PCP.PALLET P ON P.ID_PALLET = L.ID_PALLET"
    " LEFT JOIN ZORDA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = NVL(P.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)"
    " LEFT JOIN ZORDA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA"
    " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido ORDER BY R.ID_ITEM_RESERVA_CAIXA";
// Pallet reserves add their reserved quantity, while a box reserve counts as one whatever it
// contains: pallets of 5 and 3 plus two boxes give 10. The NVL is needed because SUM over no rows
// is null, and null plus the box count would be null too.
const char* kReserva =
    "SELECT /*PRG# 271*/ NVL((SELECT SUM(QUANTIDADE_RESERVADA) FROM ZORDA_VEN.ITEM_RESERVA_PALLET WHERE SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido), 0)"
    " + (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_RESERVA_CAIXA WHERE SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido) TOTAL_RESERVA FROM DUAL";

// A number in its shortest general form, as the messages show it ("11", "10,5").
QString geral(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

}  // namespace

// Builds the two group boxes at the foot of TabSheet2 and then gives the queries their SQL and
// event handlers. Nothing is opened here: AbreCriterioExpedicao and AtualizaDadosReserva set the
// item's key and open the queries, so both depend on this method having run.
void TF_DigitacaoPedidoDetalheProduto::montaCriterioReservas() {
  auto* exp = qobject_cast<QFormLayout*>(TabSheet2->layout());
  auto* area = new QWidget(TabSheet2);
  auto* h = new QHBoxLayout(area);
  h->setContentsMargins(0, 0, 0, 0);
  gbFifoFefo = new TGroupBox(this, area, QStringLiteral("gbFifoFefo"), QStringLiteral(" FIFO / FEFO "));
  gbReservas = new TGroupBox(this, area, QStringLiteral("gbReservas"), QStringLiteral(" Reservas "));
  h->addWidget(gbFifoFefo);
  h->addWidget(gbReservas);
  // The cast above yields null when TabSheet2 has no form layout; the area then stays a child of
  // the sheet without a row in any layout.
  if (exp)
    exp->addRow(area);
  {
    auto* v = new QVBoxLayout(gbFifoFefo);
    auto* linha = new QHBoxLayout;
    RBDataProducao = new TRadioButton(this, gbFifoFefo, QStringLiteral("RBDataProducao"), u("Data de Produção"));
    RbDataValidade = new TRadioButton(this, gbFifoFefo, QStringLiteral("RbDataValidade"), QStringLiteral("Data de Validade"));
    // Production date is the initial choice, so tipoCriterio answers "P" until the user or a
    // stored criterion changes it.
    RBDataProducao->setChecked(true);
    linha->addWidget(new TLabel(this, gbFifoFefo, QStringLiteral("lblCriterio"), u("Critério")));
    linha->addWidget(RBDataProducao);
    linha->addWidget(RbDataValidade);
    v->addLayout(linha);
    dbgCriterio = new TDBGrid(this, gbFifoFefo, QStringLiteral("dbgCriterio"));
    // The grid only shows the rows. Changes go through the criterion dialog, whose posts pass the
    // quantity check in Q_CriterioExpedicaoBeforePost.
    dbgCriterio->ReadOnly = true;
    dbgCriterio->setColumns({readOnlyColumn("DATA_INICIAL", "Data Inicial", 90), readOnlyColumn("DATA_FINAL", "Data Final", 90),
                             readOnlyColumn("QUANTIDADE", "Quantidade", 80)});
    dbgCriterio->setDataSource(&DS_CriterioExpedicao);
    v->addWidget(dbgCriterio);
    auto* botoes = new QHBoxLayout;
    B_Adiciona = new TSpeedButton(this, gbFifoFefo, QStringLiteral("B_Adiciona"), QStringLiteral("Inclui"));
    B_Altera = new TSpeedButton(this, gbFifoFefo, QStringLiteral("B_Altera"), QStringLiteral("Altera"));
    B_Exclui = new TSpeedButton(this, gbFifoFefo, QStringLiteral("B_Exclui"), QStringLiteral("Exclui"));
    for (QWidget* w : std::initializer_list<QWidget*>{B_Adiciona, B_Altera, B_Exclui})
      botoes->addWidget(w);
    v->addLayout(botoes);
  }
  {
    auto* v = new QVBoxLayout(gbReservas);
    auto* totais = new QHBoxLayout;
    // Both captions are placeholders until AtualizaDadosReserva fills them in.
    lblTotalItem = new TLabel(this, gbReservas, QStringLiteral("lblTotalItem"), QStringLiteral("00"));
    lblFaltam = new TLabel(this, gbReservas, QStringLiteral("lblFaltam"), QStringLiteral("0"));
    QFont negrito = lblTotalItem->font();
    negrito.setBold(true);
    lblTotalItem->setFont(negrito);
    lblFaltam->setFont(negrito);
    lblFaltam->setStyleSheet(QStringLiteral("color: red"));
    totais->addWidget(new TLabel(this, gbReservas, QStringLiteral("lblTituloTotalItem"), u("Total do Ítem:")));
    totais->addWidget(lblTotalItem);
    totais->addWidget(new TLabel(this, gbReservas, QStringLiteral("lblTituloFaltam"), QStringLiteral("Faltam:")));
    totais->addWidget(lblFaltam);
    v->addLayout(totais);
    dbgReservaPallet = new TDBGrid(this, gbReservas, QStringLiteral("dbgReservaPallet"));
    dbgReservaPallet->ReadOnly = true;
    dbgReservaPallet->setColumns({readOnlyColumn("ID_PALLET", "Pallet", 70), readOnlyColumn("CAMARA_DESCRICAO", "Câmara", 110),
                                  readOnlyColumn("ENDERECO_DESCRICAO", "Endereço", 110), readOnlyColumn("QUANTIDADE", "Qtde.", 60),
                                  readOnlyColumn("QUANTIDADE_RESERVADA", "Reserva", 60)});
    dbgReservaPallet->setDataSource(&DS_ReservaPallet);
    btnReservaPallet = new TSpeedButton(this, gbReservas, QStringLiteral("btnReservaPallet"), QStringLiteral("+"));
    btnExcluiReservaPallet = new TSpeedButton(this, gbReservas, QStringLiteral("btnExcluiReservaPallet"), QStringLiteral("-"));
    auto* lp = new QHBoxLayout;
    lp->addWidget(dbgReservaPallet);
    lp->addWidget(btnReservaPallet);
    lp->addWidget(btnExcluiReservaPallet);
    v->addLayout(lp);
    dbgReservaCaixa = new TDBGrid(this, gbReservas, QStringLiteral("dbgReservaCaixa"));
    dbgReservaCaixa->ReadOnly = true;
    dbgReservaCaixa->setColumns({readOnlyColumn("ID_LOTE_ENTRADA", "Número Caixa", 90), readOnlyColumn("ID_PALLET", "Pallet", 70),
                                 readOnlyColumn("CAMARA_DESCRICAO", "Câmara", 110), readOnlyColumn("ENDERECO_DESCRICAO", "Endereço", 110)});
    dbgReservaCaixa->setDataSource(&DS_ReservaCaixa);
    btnReservaCaixa = new TSpeedButton(this, gbReservas, QStringLiteral("btnReservaCaixa"), QStringLiteral("+"));
    btnExcluiReservaCaixa = new TSpeedButton(this, gbReservas, QStringLiteral("btnExcluiReservaCaixa"), QStringLiteral("-"));
    auto* lc = new QHBoxLayout;
    lc->addWidget(dbgReservaCaixa);
    lc->addWidget(btnReservaCaixa);
    lc->addWidget(btnExcluiReservaCaixa);
    v->addLayout(lc);
  }
  // Without a data module the queries are given a null connection instead of one reached through a
  // null pointer.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_CriterioExpedicao, &Q_Peso, &Q_ReservaPallet, &Q_ReservaCaixa, &Q_Reserva})
    q->setConnection(db);
  Q_CriterioExpedicao.sql().setText(QString::fromUtf8(kCriterios));
  // With cached updates a post stays in the dataset until the cache is applied, and the update
  // object then supplies the statement for each changed row. This is why the quantity check can
  // still read the old figures from the table while a row is being posted.
  Q_CriterioExpedicao.setCachedUpdates(true);
  Q_CriterioExpedicao.setUpdateObject(&Upd_CriterioExpedicao);
  Upd_CriterioExpedicao.insertSql().setText(QString::fromUtf8(kInsereCriterio));
  Upd_CriterioExpedicao.modifySql().setText(QString::fromUtf8(kAlteraCriterio));
  Upd_CriterioExpedicao.deleteSql().setText(QString::fromUtf8(kExcluiCriterio));
  Q_Peso.sql().setText(QString::fromUtf8(kPeso));
  Q_ReservaPallet.sql().setText(QString::fromUtf8(kReservaPallet));
  Q_ReservaCaixa.sql().setText(QString::fromUtf8(kReservaCaixa));
  Q_Reserva.sql().setText(QString::fromUtf8(kReserva));
  // A new row gets its own key from the sequence and the key of the item being edited. The item
  // must therefore have been saved already, which gravaItemPendente sees to before the dialog
  // inserts anything.
  Q_CriterioExpedicao.afterInsert = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO")).setAsFloat(ProximoSequencial(QStringLiteral("Zorda_Ven.SQ_Criterio_Expedicao")));
    ds.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
  };
  // This runs before the row is accepted, so an Abort inside it keeps the row from being posted.
  Q_CriterioExpedicao.beforePost = [this](zorda::data::DataSet& ds) { Q_CriterioExpedicaoBeforePost(ds); };
  // Adding the first criterion locks the radio buttons and deleting the last one frees them, so
  // the state is worked out again after both events.
  Q_CriterioExpedicao.afterPost = [this](zorda::data::DataSet&) { AtualizaTipoCriterio(); };
  Q_CriterioExpedicao.afterDelete = [this](zorda::data::DataSet&) { AtualizaTipoCriterio(); };
  RBDataProducao->OnClick = [this](TComponent*) { AtualizaColunasCriterio(); };
  RbDataValidade->OnClick = [this](TComponent*) { AtualizaColunasCriterio(); };
  B_Adiciona->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::b_adicionaClick);
  B_Altera->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::b_alteraClick);
  // Double-clicking a row does the same as the Altera button, and disabling that button switches
  // off both ways in.
  dbgCriterio->OnDblClick = [this](TComponent* s) {
    if (B_Altera->isEnabled())
      b_alteraClick(s);
  };
  B_Exclui->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick);
  btnReservaPallet->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick);
  btnReservaCaixa->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick);
  btnExcluiReservaPallet->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick);
  btnExcluiReservaCaixa->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick);
}

// The type is read from the radio buttons alone: "P" for production date, "V" for expiry date, and
// "L" for a lot when neither is checked. AtualizaTipoCriterio produces that last state on purpose
// for a stored lot criterion.
QString TF_DigitacaoPedidoDetalheProduto::tipoCriterio() const {
  if (RBDataProducao->Checked())
    return QStringLiteral("P");
  if (RbDataValidade->Checked())
    return QStringLiteral("V");
  return QStringLiteral("L");
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaColunasCriterio() {
  const bool datas = RBDataProducao->Checked() || RbDataValidade->Checked();
  std::vector<TColumn> cols = dbgCriterio->Columns;
  // The comparison shows either the two dates or the quantity, never both. With a date type,
  // QUANTIDADE gives true != true and is hidden, while DATA_INICIAL gives false != true and is
  // shown; for a lot the results are reversed.
  for (TColumn& c : cols)
    c.Visible = (c.FieldName == QStringLiteral("QUANTIDADE")) != datas;
  // The flags were changed on a copy of the columns, so the list has to be handed back for the
  // grid to take them.
  dbgCriterio->setColumns(cols);
}

// Keeps one criterion type per item. Once a row exists, the buttons are disabled and show the type
// of the current row, so the next row posted takes the same type through tipoCriterio. With no
// rows they are enabled again and keep whatever choice they last showed.
void TF_DigitacaoPedidoDetalheProduto::AtualizaTipoCriterio() {
  if (!Q_CriterioExpedicao.isActive() || Q_CriterioExpedicao.isEmpty()) {
    RBDataProducao->setEnabled(true);
    RbDataValidade->setEnabled(true);
  } else {
    RBDataProducao->setEnabled(false);
    RbDataValidade->setEnabled(false);
    const QString c = Q_CriterioExpedicao.fieldByName(QStringLiteral("CRITERIO")).asString();
    // Exclusive buttons cannot both be cleared one by one: a lot criterion selects neither.
    RBDataProducao->setAutoExclusive(false);
    RbDataValidade->setAutoExclusive(false);
    RBDataProducao->setChecked(c == QStringLiteral("P"));
    RbDataValidade->setChecked(c == QStringLiteral("V"));
    // Exclusivity is switched back on so that a later click on one button clears the other again.
    RBDataProducao->setAutoExclusive(true);
    RbDataValidade->setAutoExclusive(true);
  }
  // The checks may have changed in code and not by a click, so the columns are brought into line
  // here as well.
  AtualizaColunasCriterio();
}

// Reads the criteria again for the item's present key. The query is closed first because a
// parameter only takes effect when the query is next opened.
void TF_DigitacaoPedidoDetalheProduto::AbreCriterioExpedicao() {
  Q_CriterioExpedicao.close();
  Q_CriterioExpedicao.paramByName(QStringLiteral("sequencial_item_pedido")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
  Q_CriterioExpedicao.open();
}

// Saves an item that is still being inserted or edited, so that its row and key exist in the
// database before rows that refer to it are written. The item then goes back into edit, and the
// user can carry on in the dialog. An item in neither state is left alone.
void TF_DigitacaoPedidoDetalheProduto::gravaItemPendente() {
  if (inserindo() || editando()) {
    Grava();
    item().edit();
  }
}

void TF_DigitacaoPedidoDetalheProduto::b_adicionaClick(TComponent*) {
  // Items under a FIFO campaign get their criteria automatically, so manual entry is refused
  // before the dialog is created or the item saved.
  if (f("ID_CAMPANHA_FIFO").asFloat() != 0) {
    MessageDlg(u("Para a campanha FIFO o critério de Expedição será incluido automaticamente!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes);
    Abort();
  }
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(this);
  // Frees the dialog on every way out of the handler, including an exception thrown while the item
  // is saved or the criterion is posted.
  struct Libera {
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* d;
    ~Libera() { d->Free(); }
  } libera{dlg};
  // This has to come before Q_Peso is opened: that query reads the item's stored row, and a
  // quantity just typed would otherwise be missing from the limit.
  gravaItemPendente();
  // These two fields tell Q_CriterioExpedicaoBeforePost that the row is new, so nothing already
  // stored has to be taken off the sum.
  situacao_alteracao = 0;
  peso_anterior = 0;
  Q_Peso.close();
  Q_Peso.paramByName(QStringLiteral("sequencial_item_pedido")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
  Q_Peso.open();
  // This is the limit the criteria may add up to. An item of 5 whose product is composed of parts
  // with quantities 2 and 3 gives 5 × 2 + 5 × 3 = 25. A unit item without composition gives its
  // own quantity.
  quantidade_pedido = Q_Peso.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  zorda::data::Query* q = &Q_CriterioExpedicao;
  dlg->NovoRegistro(q);
  AbreCriterioExpedicao();
}

void TF_DigitacaoPedidoDetalheProduto::b_alteraClick(TComponent*) {
  if (!Q_CriterioExpedicao.isActive() || Q_CriterioExpedicao.isEmpty())
    return;
  // Criteria that were included automatically can be neither altered nor deleted by hand;
  // B_ExcluiClick makes the same test.
  if (Q_CriterioExpedicao.fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1) {
    MessageDlg(u("Critério de Expedição incluido automaticamente, não será possível Alterar !"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes);
    Abort();
  }
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(this);
  struct Libera {
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* d;
    ~Libera() { d->Free(); }
  } libera{dlg};
  // The key is taken before the item is saved, so that the chosen row can be found again
  // afterwards.
  const QVariant criterioAtual = Q_CriterioExpedicao.fieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO")).value();
  gravaItemPendente();
  // Saving the item leaves the criteria where they were; the altered one stays current.
  Q_CriterioExpedicao.locate(QStringLiteral("ID_CRITERIO_EXPEDICAO"), criterioAtual);
  peso_anterior = int(zorda::data::Currency::fromNumber(Q_CriterioExpedicao.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(),
                                                       zorda::data::Currency::Rounding::Truncate, 0)
                          .wholePart());
  // Tells Q_CriterioExpedicaoBeforePost that the stored sum already contains this row and that
  // peso_anterior has to be taken off it.
  situacao_alteracao = 1;
  Q_Peso.close();
  Q_Peso.paramByName(QStringLiteral("sequencial_item_pedido")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
  Q_Peso.open();
  quantidade_pedido = Q_Peso.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  zorda::data::Query* q = &Q_CriterioExpedicao;
  dlg->AlteraRegistro(q);
}

// Deletes the current criterion through the dialog. An error is held back until the dialog is
// freed and the list read again, so both happen whether or not the deletion succeeds.
void TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick(TComponent*) {
  if (!Q_CriterioExpedicao.isActive() || Q_CriterioExpedicao.isEmpty())
    return;
  if (Q_CriterioExpedicao.fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1) {
    MessageDlg(u("Critério de Expedição incluido automaticamente, não será possível Excluir !"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes);
    Abort();
  }
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(this);
  std::exception_ptr erro;
  try {
    zorda::data::Query* q = &Q_CriterioExpedicao;
    dlg->ExcluiRegistro(q);
  } catch (...) {
    erro = std::current_exception();
  }
  dlg->Free();
  // Reading the table again after a failed or refused deletion shows the rows that are really
  // stored. The buttons are set after that, because they depend on whether any row is left.
  AbreCriterioExpedicao();
  AtualizaTipoCriterio();
  if (erro)
    std::rethrow_exception(erro);
}

// Completes and checks a criterion before it is posted. The fields belonging to the other kind of
// criterion are cleared, so a lot row keeps no dates and a date row keeps no lot number.
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoBeforePost(zorda::data::DataSet& ds) {
  ds.fieldByName(QStringLiteral("USUARIO_CRIACAO")).setValue(RetornaUsuario());
  const QString tipo = tipoCriterio();
  if (tipo == QStringLiteral("L")) {
    ds.fieldByName(QStringLiteral("DATA_INICIAL")).clear();
    ds.fieldByName(QStringLiteral("DATA_FINAL")).clear();
  } else {
    ds.fieldByName(QStringLiteral("NUMERO_LOTE")).clear();
  }
  ds.fieldByName(QStringLiteral("CRITERIO")).setValue(tipo);
  // The item query shows the unit type as "UN" / "KG" until the dialog edits the item.
  const QString unidade = f("TIPO_UNIDADE_MEDIDA").asString();
  // The quantity limit applies to unit items in either spelling of the type; for the others the
  // row is accepted without it.
  if (unidade != QStringLiteral("U") && unidade != QStringLiteral("UN"))
    return;
  // The sum comes from the table, which does not yet know the row being posted: a new row is
  // missing from it and an altered one still counts with its old quantity.
  auto soma = novaQuery(QStringLiteral("SELECT /*PRG# 271*/ NVL(SUM(QUANTIDADE), 0) QUANTIDADE FROM ZORDA_VEN.CRITERIO_EXPEDICAO"
                                       " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"));
  soma->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
  soma->open();
  // Quantities with three places, summed and compared as the decimals they are.
  ora::Exact total = ora::Exact::fromNumber(soma->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) +
                     ora::Exact::fromNumber(ds.fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
  // With 30 stored, an old quantity of 10 and a new one of 15, the total is 30 + 15 - 10 = 35.
  if (situacao_alteracao == 1)
    total -= ora::Exact::fromInteger(peso_anterior);
  // A total equal to the limit is accepted. The limit was set by the click handler that opened the
  // dialog, so a new way of posting criteria must set quantidade_pedido and situacao_alteracao
  // first.
  if (total > ora::Exact::fromNumber(quantidade_pedido)) {
    MessageDlg(u("Quantidade do critério(") + geral(total.toDouble()) + u(") deve ser menor ou igual a quantidade do Pedido(") + geral(quantidade_pedido) +
                   u(")!!") + QStringLiteral("\r\r") + u("Obs: Aqui é considerado a quantidade da composição do produto."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
}

// Reads both reserve lists and their total again for the item, then works out the two labels. The
// handlers that delete a reserve call it so that grids and labels stay in step.
void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {
  for (zorda::data::Query* q : {&Q_ReservaPallet, &Q_ReservaCaixa, &Q_Reserva}) {
    q->close();
    q->paramByName(QStringLiteral("sequencial_item_pedido")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
    q->open();
  }
  // Fractions are dropped, not rounded, so 10.7 counts as 10.
  const auto inteiras = [](double q) { return zorda::data::Currency::fromNumber(q, zorda::data::Currency::Rounding::Truncate, 0).wholePart(); };
  const long long quantidade = inteiras(f("QUANTIDADE").asFloat());
  const long long reservado = inteiras(Q_Reserva.fieldByName(QStringLiteral("TOTAL_RESERVA")).asFloat());
  const long long faltam = quantidade - reservado;
  // For an item of 12 with 5 reserved, the label shows "07"; numbers are padded to two digits.
  // When the reserves reach or exceed the quantity it shows a plain "0" and never a negative
  // number.
  lblFaltam->setCaption(faltam < 1 ? QStringLiteral("0") : QStringLiteral("%1").arg(faltam, 2, 10, QChar(u'0')));
  lblTotalItem->setCaption(QStringLiteral("%1").arg(quantidade, 2, 10, QChar(u'0')));
}

void TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick(TComponent*) {
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheReservaPallet>(this);
  dlg->abreSelecao();
  dlg->ShowModal();
}

void TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick(TComponent*) {
  auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheReservaCaixa>(this);
  dlg->abreSelecao();
  dlg->ShowModal();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick(TComponent*) {
  // Without a current row there is no key to delete by, so the click does nothing.
  if (!Q_ReservaPallet.isActive() || Q_ReservaPallet.isEmpty())
    return;
  if (MessageDlg(u("Deseja excluir o Pallet da reserva?"), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  // The delete goes straight to the table by the reserve's key and does not pass through the
  // grid's query. The lists must be read again afterwards or the removed pallet would stay on
  // screen.
  auto q = novaQuery(QStringLiteral("delete zorda_ven.item_reserva_pallet\nwhere id_item_reserva_pallet = :id_item_reserva_pallet"));
  q->paramByName(QStringLiteral("id_item_reserva_pallet")).setValue(Q_ReservaPallet.fieldByName(QStringLiteral("ID_ITEM_RESERVA_PALLET")).value());
  q->execSql();
  AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick(TComponent*) {
  if (!Q_ReservaCaixa.isActive() || Q_ReservaCaixa.isEmpty())
    return;
  if (MessageDlg(u("Deseja excluir a Caixa da reserva?"), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  // Works as for the pallets: one box reserve is deleted by its key, and AtualizaDadosReserva then
  // lowers the reserved total by one.
  auto q = novaQuery(QStringLiteral("delete zorda_ven.item_reserva_caixa\nwhere id_item_reserva_caixa = :id_item_reserva_caixa"));
  q->paramByName(QStringLiteral("id_item_reserva_caixa")).setValue(Q_ReservaCaixa.fieldByName(QStringLiteral("ID_ITEM_RESERVA_CAIXA")).value());
  q->execSql();
  AtualizaDadosReserva();
}

}  // namespace zorda::sales::orders
