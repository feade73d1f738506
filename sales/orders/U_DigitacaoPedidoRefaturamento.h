#pragma once
// Re-invoicing of returned goods: the routines that put a re-invoicing order on the load of a return
// occurrence report ("Boletim de Ocorrência"), link order, load and report, undo such an order and
// refresh the report's pending marker. They stand outside any class and work on the re-invoicing
// context, which belongs to the screen that opens the order entry for re-invoicing (origin "BO") and
// is handed to the order editor with it.

#include "platform/data/dataset.h"
#include "sales/orders/zorda_orders_export.h"

#include <QVariant>
#include <QWidget>

namespace zorda::ui {
class TComponent;
}

namespace zorda::sales::orders {

// The vehicle data of a new load; null values stay null.
struct ZORDA_ORDERS_EXPORT DadosVeiculoRefaturamento {
  QVariant UF_PLACA, CODIGO_VEICULO, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA;
};

struct ZORDA_ORDERS_EXPORT TContextoRefaturamento {
  // The current report of the opening screen.
  double ID_BOLETIM_OCORRENCIA_DEV = 0;
  // The opening screen editor's report row (ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO,
  // DESC_RAFATURAMENTO); none leaves nothing to refresh.
  zorda::data::DataSet* Boletim = nullptr;
  // The order row; the order editor sets it to its own order dataset before each use.
  zorda::data::DataSet* Pedido = nullptr;
  DadosVeiculoRefaturamento Veiculo;
  // While this control is visible an undo leaves the report's pending marker as it is; none counts as
  // not visible.
  QWidget* ControleDesignado = nullptr;
};

// The load of the report's first link row whose order is not invoiced ("F") and has no cancelled
// outgoing invoice; 0 when there is none.
ZORDA_ORDERS_EXPORT double RetornaRomaneioBoletim(zorda::ui::TComponent* owner, double idBoletim);
// Finds or creates the report's load, links the order to it and to the report and closes the order on
// the load. Raises "Problemas ao Gerar o Romaneio! ", "Problemas ao Relacionar o Pedido Refaturado ao
// Boletim de Ocorrência! " or "Problemas ao Relacionar o Pedido com o Romaneio! " with the database's text.
ZORDA_ORDERS_EXPORT void GeraRomaneioRefaturamento(TContextoRefaturamento& contexto, double pedido, double idBoletim);
ZORDA_ORDERS_EXPORT void RelacionaPedidoBoletim(zorda::ui::TComponent* owner, double romaneio, double pedido, double idBoletim);
// Removes the re-invoicing order with its items and links, committed, then refreshes the report row.
ZORDA_ORDERS_EXPORT void DesfazPedidoRefaturamento(TContextoRefaturamento& contexto, double pedido);
ZORDA_ORDERS_EXPORT void AtualizaPendenciaBoletim(TContextoRefaturamento& contexto);
// A plate of exactly seven characters (after trimming) written with a blank after the third; others as
// they are, an empty one as null.
ZORDA_ORDERS_EXPORT QVariant FormataPlacaRefaturamento(const QVariant& placa);

}  // namespace zorda::sales::orders
