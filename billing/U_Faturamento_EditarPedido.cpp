// "&Editar Pedido" of the expedition tab: the order editor of sales order entry on the order being
// expedited, then the order looked up again.
#include "billing/U_Faturamento.h"

#include "framework/globallib/BlocoSQL.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

namespace zorda::billing {

using zorda::sales::orders::F_DigitacaoPedido;
using zorda::sales::orders::F_DigitacaoPedidoDetalhe;
using zorda::sales::orders::TF_DigitacaoPedido;
using zorda::sales::orders::TF_DigitacaoPedidoDetalhe;

void TF_Faturamento::EditarPedido(const QVariant& CodigoEmpresa, const QVariant& SequencialPedido, const QDateTime& DataEmissao) {
  // The editor reaches the list through the global instances; both are cleared as the forms go.
  struct Formas {
    TF_DigitacaoPedido* lista = nullptr;
    TF_DigitacaoPedidoDetalhe* editor = nullptr;
    ~Formas() {
      if (editor)
        editor->Free();
      F_DigitacaoPedidoDetalhe = nullptr;
      if (lista)
        lista->Free();
      F_DigitacaoPedido = nullptr;
    }
  } formas;
  formas.lista = zorda::ui::create<TF_DigitacaoPedido>(this);
  F_DigitacaoPedido = formas.lista;
  formas.lista->origem = QStringLiteral("CA");
  zorda::data::Query& pedidos = *formas.lista->MainTable;
  pedidos.close();
  zorda::framework::SubstituiSQL(pedidos, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
  zorda::framework::SubstituiSQL(pedidos, QStringLiteral("/*FILTRO_PEDIDO*/"),
                                 QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
  for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
    pedidos.paramByName(QString::fromLatin1(p)).setAsInteger(0);
  pedidos.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
  pedidos.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(SequencialPedido);
  const QDateTime dia = DataEmissao.date().startOfDay();
  pedidos.paramByName(QStringLiteral("DATA")).setAsDateTime(dia);
  pedidos.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(dia);
  pedidos.open();

  formas.editor = zorda::ui::create<TF_DigitacaoPedidoDetalhe>(this);
  F_DigitacaoPedidoDetalhe = formas.editor;
  formas.editor->MainTable = &pedidos;
  pedidos.open();
  pedidos.edit();
  formas.editor->FEdicaoDoRomaneio = true;
  formas.editor->ShowModal();
}

void TF_Faturamento::btnEditarPedidoClick(TComponent*) {
  if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty())
    return;
  EditarPedido(Q_Item_Pedido.fieldValue(QStringLiteral("CODIGO_EMPRESA")), Q_Item_Pedido.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")),
               Q_Item_Pedido.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime());
  // The order as the editor left it, the typing back on the expedited quantity.
  btnLocalizaPedidosClick(btnEditarPedido);
  setActiveControl(grdItemPedido);
  grdItemPedido->setSelectedIndex(grdItemPedido->columnOfField(QStringLiteral("QUANTIDADE_EXPEDIDO")));
}

}  // namespace zorda::billing
