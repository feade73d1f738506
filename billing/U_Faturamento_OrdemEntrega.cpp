// "&Ordem Entrega" of the billing screen: the delivery-order report over a range of loads typed in the
// range dialog. Until that dialog is installed the press refuses, nothing written.
#include "billing/U_Faturamento.h"

namespace zorda::billing {

void TF_Faturamento::b_ordem_entregaClick(TComponent*) {
  Timer1->setEnabled(false);
  struct Fim {
    TF_Faturamento* f;
    ~Fim() { f->religaPesquisaAutomatica(); }
  } fim{this};
  throw Error(QStringLiteral("A impressão da ordem de entrega ainda não está disponível: a tela \"Impressão\""
                             " (TF_Faturamento_Impressao_Parametros) não está instalada."));
}

}  // namespace zorda::billing
