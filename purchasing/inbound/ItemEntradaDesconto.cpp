#include "purchasing/inbound/ItemEntradaDesconto.h"

#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

namespace zorda::purchasing::inbound {

bool configurarCampoDesconto(TF_Nota_Entrada_Detalhe_Novo& cabecalho, double sequencial_item_entrada, zorda::data::Currency desconto_item,
                             const QString& gravar_valor) {
  zorda::data::DataSet& nota = *cabecalho.MainTable;
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NVL(SUM(NVL(VALOR_DESCONTO_ITEM, 0)), 0) FROM ZORDA_MAT.ITEM_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND (:ITEM = 0 OR SEQUENCIAL_ITEM_ENTRADA <> :ITEM)"));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
  q->paramByName(QStringLiteral("ITEM")).setAsFloat(sequencial_item_entrada);
  q->open();
  // The other items' discounts and this one's, on the decimals.
  const zorda::data::Currency total = q->field(0).asCurrency() + desconto_item;
  const bool livre = total.isZero();
  cabecalho.DBEdtDescontos->setEnabled(livre);
  cabecalho.DBEdtDescontos->setStyleSheet(livre ? QStringLiteral("background-color: white")
                                                : QStringLiteral("background-color: #f0f0f0"));
  if (gravar_valor == QLatin1String("S")) {
    if (nota.state() == zorda::data::DataSetState::Browse)
      nota.edit();
    nota.fieldByName(QStringLiteral("DESCONTOS")).setAsCurrency(total);
  }
  return true;
}

}  // namespace zorda::purchasing::inbound
