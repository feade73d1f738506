// The load editor's weighing: the weighing field's exit (the weighing checked for the load, its plate
// taken), "Obter Peso" (the current item's net weight from the weighing) and the gross weight of an
// item recomputed from its net weight and boxes.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_sql.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Verificacoes.h"
#include "platform/ui/messages.h"

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::novaQuery;
namespace sqlr = sql_detalhe_romaneio;

// Reads the net weight and the boxes from the current row, so both must be set before the call.
// The result is only placed in the row; nothing is posted here.
void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem() {
  if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty())
    return;
  // Only a browsing row is switched to edit; an edit or insert already under way keeps its pending
  // values.
  if (Q_Item_Pedido.state() == DataSetState::Browse)
    Q_Item_Pedido.edit();
  auto q = novaQuery(sqlr::pesoBrutoProduto());
  q->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
  q->paramByName(QStringLiteral("PESO")).setValue(Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_PESO")).value());
  q->paramByName(QStringLiteral("CAIXAS")).setValue(Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).value());
  q->open();
  Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_PESO_BRUTO")).setValue(q->field(0).value());
}

// Walks the load's items and, for each one, settles net weight and boxes, asks the database for
// the gross weight, then updates the item and its order. The statements are created once and
// rebound on each pass.
void TF_Faturamento_Detalhe_Romaneio::PrePesagemItens() {
  auto itens = novaQuery(sqlr::itensPrePesagem());
  itens->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  itens->open();
  auto item = novaQuery(sqlr::prePesagemItem());
  auto pedido = novaQuery(sqlr::prePesagemPedido());
  auto bruto = novaQuery(sqlr::pesoBrutoProduto());
  for (; !itens->eof(); itens->next()) {
    auto f = [&itens](const char* nome) -> zorda::data::Field& { return itens->fieldByName(QLatin1String(nome)); };
    const bool porUnidade = f("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U");
    QVariant expedido;  // null unless unit-priced or expedited as 0
    // A unit-priced item with quantity 12 passes 12 boxes. An item priced by weight passes 1 if
    // its expedited quantity is stored as 0, and null if that quantity is null or, say, 5. With a
    // unit weight of 0.35, those 12 units weigh 4.2; for the other items QUANTIDADE already is the
    // weight.
    if (porUnidade)
      expedido = f("QUANTIDADE").value();
    else if (!f("QUANTIDADE_EXPEDIDO").isNull() && f("QUANTIDADE_EXPEDIDO").asFloat() == 0)
      expedido = 1;
    // The weight of unit-priced items as the exact product of unit weight and quantity.
    const double peso = porUnidade ? (ora::Exact::fromNumber(f("PESO_LIQUIDO").asFloat()) * ora::Exact::fromNumber(f("QUANTIDADE").asFloat())).toDouble()
                                   : f("QUANTIDADE").asFloat();
    // Closed before rebinding, because the result of the previous item is still open.
    bruto->close();
    bruto->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(f("SEQUENCIAL_PRODUTO").value());
    bruto->paramByName(QStringLiteral("PESO")).setAsFloat(peso);
    // The type is declared first because expedido may be a null QVariant, which carries no type of
    // its own.
    bruto->paramByName(QStringLiteral("CAIXAS")).setDataType(zorda::data::FieldType::Float);
    bruto->paramByName(QStringLiteral("CAIXAS")).setValue(expedido);
    bruto->open();
    item->paramByName(QStringLiteral("PESO")).setAsFloat(peso);
    item->paramByName(QStringLiteral("PESO_BRUTO")).setValue(bruto->field(0).value());
    item->paramByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).setDataType(zorda::data::FieldType::Float);
    item->paramByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).setValue(expedido);
    item->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
    item->execSql();
    // Runs after the item's update and once per item, so an order with three items is updated
    // three times.
    pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(f("SEQUENCIAL_PEDIDO").value());
    pedido->execSql();
  }
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TComponent*) {
  auto& r = romaneio();
  auto& pesagem = r.fieldByName(QStringLiteral("ID_PESAGEM"));
  // Without a weighing, plate and state are typed by hand, so both controls are opened again.
  if (pesagem.isNull() || pesagem.asString().trimmed().isEmpty()) {
    DBEdit1->setEnabled(true);
    cmbUF->setEnabled(true);
    return;
  }
  const QString mensagens =
      zorda::framework::ValidaPesagemRomaneio(pesagem.asFloat(), r.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
  // A refused weighing returns before the load is touched: plate, state and the enabled controls
  // stay as they were.
  if (!mensagens.isEmpty()) {
    MessageDlg(mensagens, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    DBEdit13->setFocus();
    return;
  }
  auto q = novaQuery(sqlr::placaPesagem());
  q->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(pesagem.asFloat());
  q->open();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("PLACA")).asString().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    // Abort has to leave the handler here; the lines below would otherwise read a plate from an
    // empty result.
    Abort();
  }
  // The load enters edit only after both checks have passed.
  if (r.state() == DataSetState::Browse)
    r.edit();
  r.fieldByName(QStringLiteral("PLACA_VEICULO")).setValue(q->fieldByName(QStringLiteral("PLACA")).value());
  const QString uf = q->fieldByName(QStringLiteral("UF_PLACA")).asString();
  r.fieldByName(QStringLiteral("UF_PLACA")).setValue(q->fieldByName(QStringLiteral("UF_PLACA")).value());
  DBEdit1->setEnabled(false);
  // The state stays open for typing when the weighing brings none; the load's former state has
  // already been replaced by that blank value.
  cmbUF->setEnabled(uf.trimmed().isEmpty());
}

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TComponent*) {
  // The company is the load's own number, written as a plain integer.
  const QString sql = sqlr::pesquisaPesagem().arg(QString::number(numero("CODIGO_EMPRESA"), 'f', 0));
  const QVariant escolhida = zorda::framework::F_PesquisaGlobal5->Open(sql, 3, 1, 3, zorda::framework::pgWordSearch);
  // A search that ends without a choice leaves the load unchanged and out of edit.
  if (escolhida.isNull() || !escolhida.isValid())
    return;
  auto& r = romaneio();
  if (r.state() == DataSetState::Browse)
    r.edit();
  r.fieldByName(QStringLiteral("ID_PESAGEM")).setValue(escolhida);
  // The exit handler is called directly, so a weighing picked in the search passes the same checks
  // as a typed one and brings its plate. The number is already in the field by then and stays
  // there if a check fails.
  DBEdit13Exit(DBEdit13);
}

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(TComponent*) { ObtemPesoPesagem(); }

// Puts the weighing's whole net weight on the current item alone, replacing the weight it had.
// Each early return leaves the item as it was.
void TF_Faturamento_Detalhe_Romaneio::ObtemPesoPesagem() {
  if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty())
    return;
  auto& pesagem = romaneio().fieldByName(QStringLiteral("ID_PESAGEM"));
  if (pesagem.isNull()) {
    MessageDlg(QStringLiteral("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    DBEdit13->setFocus();
    return;
  }
  auto q = novaQuery(sqlr::pesoLiquidoPesagem());
  q->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(pesagem.asFloat());
  q->open();
  if (q->isEmpty() || q->field(0).isNull()) {
    MessageDlg(QStringLiteral("Atenção: A Pesagem informada não foi localizada. Por favor verifique!"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    DBEdit13->setFocus();
    return;
  }
  if (Q_Item_Pedido.state() == DataSetState::Browse)
    Q_Item_Pedido.edit();
  Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_PESO")).setValue(q->field(0).value());
  // Must follow the assignment above, because the gross weight is computed from the
  // QUANTIDADE_PESO held in the row.
  CalculaPesoBrutoItem();
}

}  // namespace zorda::billing
