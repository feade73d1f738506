#pragma once
// TF_AdicionaPedidoRomaneioCarregamento: the load screen of companies that work with a loading
// order (ZORDA_VEN.PARAMETROS.UTILIZA_ORDEM_CARREGAMENTO). It is the load screen with its own rules:
// every order of the list's period that is not cancelled, whatever the list shows; marchant orders
// only alone; one cost object per load; removal without expedition lots; the positions sent as built;
// no closing while the load has orders.

#include "sales/orders/U_Adiciona_Pedido_Romaneio.h"

namespace zorda::sales::orders {

class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
 public:
  explicit TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner);
  const char* className() const override { return "TF_AdicionaPedidoRomaneioCarregamento"; }

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void abrePedidos() override;
  // False (after its message) when an order's category has another cost object than the load.
  bool ValidaObjetoCustoRomaneio(const std::vector<double>& pedidos, double romaneio);

 protected:
  bool usaFiltroDaLista() const override { return false; }
  bool regraZudozira(size_t marchantes, size_t outros, bool comCarga, bool todos) override;
  bool validaInclusao(const std::vector<double>& pedidos) override;
  void tiraDoRomaneio(const std::vector<double>& pedidos) override;
  QString apagaRomaneioVazio() const override;
  bool inverteNoEnvio() const override { return false; }
  bool removivel() const override;
  // Orders added to a load opened here go after its highest position.
  void romaneioAberto() override { existe_romaneio = true; }
  // Items sold by weight count their quantity, the others the product's gross weight per unit.
  double pesoRomaneio() override;
};

}  // namespace zorda::sales::orders
