#include "printing/layouts/guide/U_impressaoGuiaTransitoAvulsoSaventi.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Products from line 12 (11 and the columns 5 further left under the billing method "METODO_C"),
// twelve a page; 70 asterisks closing the list, then up to three memo slices of 126 characters.
VarianteCertificado placement(int primeira, int deslocamento) {
  VarianteCertificado v = compacta(primeira, 12, deslocamento, itemDeslocado(deslocamento, 15, 76, 97, 113), {});
  return v;
}

}  // namespace

const LayoutCertificado& layoutGuiaSaventi() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l;
  l.procedimento = "ImprimeGuiaTransitoSaventi";
  l.estilo = certificado::Estilo::Pequeno;
  l.observacao = certificado::Observacao::Fatias;
  l.consultaComestivel = false;
  l.rotinaDoFormulario = &certificado::TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoSaventi;
  l.zeraTotaisDoFormulario = false;
  l.variaPorMetodo = true;
  l.comestivel = l.naoComestivel = placement(12, 0);
  l.metodoC = placement(11, -5);
  l.colunaMarca = 125;
  l.asteriscos = 70;
  l.colunaAsteriscos = 15;
  l.largura = 126;
  l.colunaObs = 15;
  l.limiarFatia[1] = 126;
  l.limiarFatia[2] = 252;
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoSaventi(ui::TComponent** formulario) { certificado::executa(layoutGuiaSaventi(), formulario); }

}  // namespace zorda::layouts::guia
