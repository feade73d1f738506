// The load editor's per-item variant ("Pedido Sem Leitor", for the business line "OUTR"): each bulk
// item's expedited weight (with its packaging) and quantity, written at once, then the order marked
// expedited when all its items are.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_sql.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::novaQuery;
namespace sqlr = sql_detalhe_romaneio;

// Prepares the queries, their events and the tab's controls without opening anything; the rows
// arrive with abreItensSemLeitorPorItem(), which supplies the load.
void TF_Faturamento_Detalhe_Romaneio::buildPorItem() {
  Q_ItensSemLeitorHalvisca.sql().setText(sqlr::itensSemLeitorHalvisca());
  Upd_ItensSemLeitorHalvisca.modifySql().setText(sqlr::updItensSemLeitorHalvisca());
  Q_ItensSemLeitorHalvisca.setUpdateObject(&Upd_ItensSemLeitorHalvisca);
  // The list holds just the items the query finds in the load's orders, so an insert from the grid
  // is dropped without a message.
  Q_ItensSemLeitorHalvisca.beforeInsert = [](zorda::data::DataSet&) { zorda::data::abortSilently(); };
  Q_ItensSemLeitorHalvisca.beforePost = [this](zorda::data::DataSet& ds) { Q_ItensSemLeitorHalviscaBeforePost(ds); };
  Q_ItensSemLeitorHalvisca.afterPost = [this](zorda::data::DataSet& ds) { Q_ItensSemLeitorHalviscaAfterPost(ds); };
  Q_TotalItensHalvisca.sql().setText(sqlr::totalItensHalvisca());
  // The same item SELECT as the grid's, wrapped as a view, so both judge "expedido" alike. An
  // order with three items, two of them with expedido = 1, gives total 3 and total_expedido 2. The
  // inner SELECT still has its load parameter, so both the load and the order must be set before
  // opening.
  Q_VerificaPedidoHalvisca.sql().setText(QStringLiteral("SELECT count(1) total,") +
                                         QStringLiteral(" sum(decode(v.expedido, 1, 1, 0)) total_expedido") +
                                         QStringLiteral("  FROM (") + sqlr::itensSemLeitorHalvisca() + QStringLiteral(") v  ") +
                                         QStringLiteral(" WHERE v.sequencial_pedido = :sequencial_pedido"));
  Q_VerificaPedidoHalvisca.paramByName(QStringLiteral("sequencial_pedido")).setDataType(zorda::data::FieldType::Float);

  auto* caixa = new QVBoxLayout(TabPedidoSemLeitorHalvisca);
  cxGridItensHalvisca = new TcxGridDBTableView(this, TabPedidoSemLeitorHalvisca, QStringLiteral("cxGridItensHalvisca"));
  cxGridItensHalvisca->setDataSource(&DS_ItensSemLeitorHalvisca);
  // Weight and quantity are the two columns the user types in. The packaging weight stays
  // read-only because the before-post event computes it from the quantity.
  TColumn expedido{QStringLiteral("PESO_BRUTO"), QStringLiteral("Expedido (Kg)"), 100};
  expedido.Editable = true;
  TColumn quantidade{QStringLiteral("QUANTIDADE_EXPEDIDA"), QStringLiteral("Quantidade"), 90};
  quantidade.Editable = true;
  cxGridItensHalvisca->setColumns({readOnlyColumn("SEQUENCIAL_PEDIDO", "Pedido", 80), readOnlyColumn("CODIGO_PRODUTO", "Produto", 70),
                                   readOnlyColumn("DESCRICAO_PRODUTO", "Descrição", 260),
                                   readOnlyColumn("DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", 50),
                                   readOnlyColumn("QUANTIDADE_PEDIDO", "Qtd. Pedido", 90), expedido, quantidade,
                                   readOnlyColumn("PESO_EMBALAGEM", "Peso Embalagem", 100)});
  caixa->addWidget(cxGridItensHalvisca, 1);
  auto* totais = new QGridLayout;
  // Binds one text to a column of the totals query. In the grid below, row 1 holds what was
  // ordered and row 2 what was expedited, each in units and in weight.
  auto texto = [this](const char* nome, const char* campo) {
    auto* t = new TDBText(this, TabPedidoSemLeitorHalvisca, QLatin1String(nome));
    t->setDataSource(&DS_TotalItensHalvisca);
    t->setDataField(QLatin1String(campo));
    return t;
  };
  totais->addWidget(new TLabel(this, TabPedidoSemLeitorHalvisca, QStringLiteral("lblTotalHalvisca"), QStringLiteral("Total")), 0, 0);
  totais->addWidget(new TLabel(this, TabPedidoSemLeitorHalvisca, QStringLiteral("lblUndHalvisca"), QStringLiteral("Und")), 0, 1);
  totais->addWidget(new TLabel(this, TabPedidoSemLeitorHalvisca, QStringLiteral("lblPesoHalvisca"), QStringLiteral("Peso")), 0, 2);
  DBTextPedidoUnd = texto("DBTextPedidoUnd", "QUANTIDADE_PEDIDO_UND");
  DBTextPedidoPeso = texto("DBTextPedidoPeso", "QUANTIDADE_PEDIDO_PESO");
  DBTextExpedidoUnd = texto("DBTextExpedidoUnd", "QUANTIDADE_EXPEDIDO_UND");
  DBTextExpedidoPeso = texto("DBTextExpedidoPeso", "QUANTIDADE_EXPEDIDO_PESO");
  totais->addWidget(DBTextPedidoUnd, 1, 1);
  totais->addWidget(DBTextPedidoPeso, 1, 2);
  totais->addWidget(DBTextExpedidoUnd, 2, 1);
  totais->addWidget(DBTextExpedidoPeso, 2, 2);
  caixa->addLayout(totais);
}

// Both queries get the load number from the current load row and are closed first, so that they
// run again with it. The cursor is then back at the start, and a caller that needs its row must
// look for it again.
void TF_Faturamento_Detalhe_Romaneio::abreItensSemLeitorPorItem() {
  const double carga = numero("SEQUENCIAL_ROMANEIO");
  Q_ItensSemLeitorHalvisca.close();
  Q_ItensSemLeitorHalvisca.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(carga);
  Q_ItensSemLeitorHalvisca.open();
  Q_TotalItensHalvisca.close();
  Q_TotalItensHalvisca.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(carga);
  Q_TotalItensHalvisca.open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorHalviscaBeforePost(zorda::data::DataSet& ds) {
  auto f = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(nome)); };
  f("PESO_EXPEDIDO").setValue(f("PESO_BRUTO").asFloat());
  if (f("QUANTIDADE_EXPEDIDA").asFloat() <= 0) {
    MessageDlg(QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    // Raises EAbort, which stops the post before the row is written; GravaItensSemLeitorPorItem()
    // relies on it to end its round.
    Abort();
  }
  auto q = novaQuery(sqlr::pesoEmbalagemProduto());
  q->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(f("SEQUENCIAL_PRODUTO").value());
  q->open();
  // The product is formed in ora::Exact and turned into a double only at the end, since plain
  // doubles bring in binary remainders: 3 * 0.1 gives 0.30000000000000004.
  f("PESO_EMBALAGEM").setValue((ora::Exact::fromNumber(f("QUANTIDADE_EXPEDIDA").asFloat()) * ora::Exact::fromNumber(q->field(0).asFloat())).toDouble());
}

// Runs after each written row, whether it came from the grid or from the round below. The keys are
// copied out first because the last step closes and reopens this same dataset.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorHalviscaAfterPost(zorda::data::DataSet& ds) {
  const QVariant item = ds.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
  const QVariant pedido = ds.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  Q_TotalItensHalvisca.close();
  Q_TotalItensHalvisca.open();
  Q_VerificaPedidoHalvisca.close();
  // Both parameters are needed: the load for the inner item SELECT, the order for the filter
  // around it.
  Q_VerificaPedidoHalvisca.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_VerificaPedidoHalvisca.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido.toDouble());
  Q_VerificaPedidoHalvisca.open();
  const double total = Q_VerificaPedidoHalvisca.fieldByName(QStringLiteral("total")).asFloat();
  const double expedidos = Q_VerificaPedidoHalvisca.fieldByName(QStringLiteral("total_expedido")).asFloat();
  auto u = novaQuery(sqlr::atualizaExpedicaoPedido());
  // The flag is written in both directions: 3 of 3 items expedited gives 1, 2 of 3 gives 0, so an
  // order marked before loses the mark when one of its items no longer counts.
  u->paramByName(QStringLiteral("EXPEDIDO")).setAsFloat(expedidos >= total ? 1 : 0);
  u->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  u->execSql();
  // Kept last, as it replaces the rows of the dataset whose event is running, and puts the cursor
  // back on the item just posted.
  ReabreItensSemLeitorPorItem(item);
}

// Loads the rows afresh and searches them one by one for the item's key. If the item is no longer
// listed, the cursor ends on the first row.
void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitorPorItem(const QVariant& item) {
  abreItensSemLeitorPorItem();
  for (Q_ItensSemLeitorHalvisca.first(); !Q_ItensSemLeitorHalvisca.eof(); Q_ItensSemLeitorHalvisca.next())
    if (Q_ItensSemLeitorHalvisca.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value() == item)
      return;
  Q_ItensSemLeitorHalvisca.first();
}

// Every row posted again from the first, so each passes the row checks. A row refused stops the
// round with its message; it is left as it was.
void TF_Faturamento_Detalhe_Romaneio::GravaItensSemLeitorPorItem() {
  abreItensSemLeitorPorItem();
  // The keys are collected before any post, because each post reopens the query through its
  // after-post event and a walk with next() would lose its place.
  QList<QVariant> itens;
  for (Q_ItensSemLeitorHalvisca.first(); !Q_ItensSemLeitorHalvisca.eof(); Q_ItensSemLeitorHalvisca.next())
    itens << Q_ItensSemLeitorHalvisca.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
  for (const QVariant& item : itens) {
    ReabreItensSemLeitorPorItem(item);
    // No value is changed here; the edit state is what allows post() to run the before-post checks
    // and computations on the row.
    Q_ItensSemLeitorHalvisca.edit();
    try {
      Q_ItensSemLeitorHalvisca.post();
    } catch (const EAbort&) {
      // Takes the row out of edit state and discards the PESO_EXPEDIDO already set before the
      // quantity check. Rows posted earlier in the round stay posted, and any exception other than
      // EAbort passes on to the caller.
      Q_ItensSemLeitorHalvisca.cancel();
      return;
    }
  }
}

}  // namespace zorda::billing
