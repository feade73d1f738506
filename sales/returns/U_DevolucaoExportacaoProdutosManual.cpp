/*
 * Lets the user type the shipped quantity and weight of one order's items in a grid. An order
 * number can arrive from FormShow, from the lookup or from typing, and each way ends in
 * EditPedidoExit, which shows the customer and reopens Q_Item_Pedido for that order. A posted row
 * goes through the cached updates of Q_Item_Pedido and the statement of UPD_Item_Pedido straight
 * to ITEM_PEDIDO. A row still being edited is posted before the order changes or the form closes.
 * Nothing here starts a transaction, so the writes belong to whatever transaction is open on
 * Database1.
 */
#include "sales/returns/U_DevolucaoExportacaoProdutosManual.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_DevolucaoExportacaoProdutosManual> F_DevolucaoExportacaoProdutosManual;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// SEQUENCIAL_ITEM_PEDIDO has no grid column but must stay in the select list, because the update
// statement finds its row through the old value of that field.
constexpr const char* kItens =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.QUANTIDADE_FATURAR\n"
    "  FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY P.CODIGO_PRODUTO";

// The orders of the hand-over key 0, the lookup's rows.
constexpr const char* kPedidos =
    "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\"\n"
    "  FROM ZORDA_VEN.PEDIDO P LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)";

}  // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_DevolucaoExportacaoProdutosManual")) {
  setCaption(texto("Exportação dos Produtos Expedidos - Manual"));
  resize(640, 420);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* cab = new QHBoxLayout;
  cab->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Pedido")));
  EditPedido = new TEdit(this, ClientArea, QStringLiteral("EditPedido"));
  EditPedido->setText(QStringLiteral("0"));
  EditPedido->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,15}")), EditPedido));  // whole numbers
  B_PesquisaPedido = new TButton(this, ClientArea, QStringLiteral("B_PesquisaPedido"), QStringLiteral("..."));
  lblCliente = new TLabel(this, ClientArea, QStringLiteral("lblCliente"), QStringLiteral("-"));
  cab->addWidget(EditPedido);
  cab->addWidget(B_PesquisaPedido);
  cab->addWidget(lblCliente, 1);
  layout->addLayout(cab);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_Item_Pedido);
  DBGrid1->setColumns({{QStringLiteral("CODIGO_PRODUTO"), texto("Código"), 70},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), 280},
                       {QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Quantidade"), 90},
                       {QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("Peso"), 90}});
  DBGrid1->setColumnReadOnly(QStringLiteral("CODIGO_PRODUTO"), true);
  DBGrid1->setColumnReadOnly(QStringLiteral("DESCRICAO"), true);
  layout->addWidget(DBGrid1);

  Q_Item_Pedido.setConnection(&DataModule_Library->Database1);
  // An edited row stays in memory until afterPost applies it with the statement of
  // UPD_Item_Pedido.
  Q_Item_Pedido.setCachedUpdates(true);
  Q_Item_Pedido.sql().setText(QString::fromUtf8(kItens));
  // The quantity to invoice follows the shipped quantity: typing 12.5 as quantity writes 12.5 to
  // both columns.
  UPD_Item_Pedido.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,"
      " QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"));
  Q_Item_Pedido.setUpdateObject(&UPD_Item_Pedido);
  Q_Item_Pedido.afterOpen = [](DataSet& d) {
    for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
      d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
  };
  // No new rows: the grid's insert is dropped before it starts.
  Q_Item_Pedido.beforeInsert = [](DataSet&) { zorda::data::abortSilently(); };
  // Each post is applied on its own, then commitUpdates empties the cache so that the next post
  // does not send the same row again.
  Q_Item_Pedido.afterPost = [](DataSet& d) {
    d.applyUpdates();
    d.commitUpdates();
  };
  EditPedido->OnExit = [this](TComponent* s) { EditPedidoExit(s); };
  EditPedido->OnKeyDown = [this](TComponent* s, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3)
      B_PesquisaPedidoClick(s);
  };
  B_PesquisaPedido->OnClick = [this](TComponent* s) { B_PesquisaPedidoClick(s); };
}

TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual() {
  // The grid points at DS_Item_Pedido, a member, so the components go here while the members are
  // still alive.
  destroyComponents();
  if (F_DevolucaoExportacaoProdutosManual == this)
    F_DevolucaoExportacaoProdutosManual = nullptr;
}

// Empty text converts to 0, which EditPedidoExit takes as no order. The validator's limit of 15
// digits keeps every accepted number below 2^53, so the double holds it exactly.
double TF_DevolucaoExportacaoProdutosManual::pedido() const { return EditPedido->text().trimmed().toDouble(); }

void TF_DevolucaoExportacaoProdutosManual::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Key 0 is shared: only a number that is an order counts.
  auto q = novaQuery(QStringLiteral("SELECT MIN(P.SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO P"
                                    " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"));
  // MIN returns one row even when no order matches, with a null that becomes 0; EditPedidoExit
  // then opens nothing. With orders 41 and 57 listed, the form starts on 41.
  q->open();
  const double primeiro = q->field(0).isNull() ? 0 : q->field(0).asFloat();
  EditPedido->setText(QString::number(primeiro, 'f', 0));
  EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(TComponent*) {
  // Posted first, while the query still stands on the old order; closing it below with an open
  // edit would lose the typed values.
  if (Q_Item_Pedido.state() == DataSetState::Edit)
    Q_Item_Pedido.post();
  const double p = pedido();
  if (p <= 0)
    return;
  auto cliente = novaQuery(QStringLiteral(
      "SELECT C.RAZAO_SOCIAL FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
      " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
  cliente->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(p);
  cliente->open();
  // An order that the join does not find leaves the label and the grid as they were.
  if (cliente->isEmpty())
    return;
  const QString nome = cliente->field(0).asString();
  lblCliente->setText(nome.isEmpty() ? QStringLiteral("-") : nome);
  Q_Item_Pedido.close();
  Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(p);
  Q_Item_Pedido.open();
}

void TF_DevolucaoExportacaoProdutosManual::B_PesquisaPedidoClick(TComponent*) {
  if (isVisible())
    EditPedido->setFocus();
  const QVariant r = F_PesquisaGlobal2->Open(QString::fromUtf8(kPedidos), 1, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  EditPedido->setText(QString::number(r.toDouble(), 'f', 0));
  // Setting the text fires no exit event, so the load is called by hand.
  EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(TComponent* Sender, TCloseAction& Action) {
  if (Q_Item_Pedido.state() == DataSetState::Edit)
    Q_Item_Pedido.post();
  TF_Single_Form::FormClose(Sender, Action);
}

}  // namespace zorda::sales::returns
