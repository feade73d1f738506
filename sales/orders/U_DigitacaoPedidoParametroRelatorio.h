#pragma once
// TF_DigitacaoPedidoParametroRelatorio, "Impressão de Pedidos": prints or previews the orders the list
// handed over under key 2 of ZORDA.CLAUSULA_IN, on one of the page layouts ("Venda", "Distribuição",
// the company's model "B") or on the matrix printer ("Venda (Matricial)").

#include "framework/C_Print_Form5.h"
#include "platform/data/query.h"
#include "platform/printing/rdprint.h"
#include "platform/printing/report.h"
#include "platform/ui/controls.h"

#include <QImage>
#include <memory>

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoParametroRelatorio : public zorda::framework::TF_Print_Form5 {
 public:
  explicit TF_DigitacaoPedidoParametroRelatorio(TComponent* owner);
  ~TF_DigitacaoPedidoParametroRelatorio() override;
  const char* className() const override { return "TF_DigitacaoPedidoParametroRelatorio"; }

  enum Layout { Venda = 0, VendaMatricial = 1, Distribuicao = 2 };
  enum Formato { Continuo = 0, UmPorPagina = 1, DoisPorPagina = 2 };
  // Which report a page print runs.
  enum class Relatorio { Report1, Report2, RepModeloB };

  zorda::ui::TLabel* lbEmpresa;
  zorda::ui::TRadioGroup* RadioGroup1;  // "Layout"
  zorda::ui::TRadioGroup* RadioGroup2;  // "Formato Página"
  zorda::ui::TCheckBox* cbNaoImpressos; // "Somente Pedidos não Impressos"

  zorda::data::Query Q_Pedidos;
  zorda::data::Query Q_ItemPedido;
  zorda::printing::TRDprint RDprint1;
  int vQtdePedidos = 1;
  // Whether the divergence notice of an order shows (one of its items has PROBLEMA_CADASTRAL "*").
  bool avisoDivergencia = false;

  void FormShow(TComponent* Sender) override;
  void RadioGroup1Click(TComponent* Sender);
  void RadioGroup2Click(TComponent* Sender);
  // Bound to both "&Imprime" and "&Visualiza": the first prints, the second previews.
  void B_ImprimeClick(TComponent* Sender) override;
  void ImprimePedidoMatricial(int s);
  // The page layout built over Q_Pedidos and Q_ItemPedido.
  std::unique_ptr<zorda::printing::Report> relatorio(Relatorio qual);

 private:
  bool modeloB() const;
  void abreItens();
  void imprimeMatricial(bool imprime);
  void imprimeRelatorio(Relatorio qual, bool imprime);
  QImage logo();

  bool logoCarregado_ = false;
  QImage logo_;
};

}  // namespace zorda::sales::orders
