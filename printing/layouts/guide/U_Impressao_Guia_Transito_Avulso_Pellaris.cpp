#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Pellaris.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Products from line 14 at the column offset -3, ten a page; 74 asterisks closing the list, up to
// three memo slices of 119 characters; "CONTINUA..." at 125 in the product run, 63 at the end of the
// list, 100, 90 and 90 before the slices.
constexpr int d = -3;

}  // namespace

const LayoutCertificado& layoutGuiaPellaris() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l;
  l.procedimento = "ImprimeGuiaTransitoPellaris", l.estilo = certificado::Estilo::Pequeno;
  l.observacao = certificado::Observacao::Fatias, l.consultaComestivel = false, l.zeraTotaisDoFormulario = false;
  l.rotinaDoFormulario = &certificado::TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoPellaris;
  l.comestivel = l.naoComestivel = compacta(14, 10, d, itemDeslocado(d, 8, 73, 89, 113), {});
  l.colunaMarca = 125, l.colunaMarcaFimDaLista = 63;
  l.colunaMarcaFatia[0] = 100, l.colunaMarcaFatia[1] = 90, l.colunaMarcaFatia[2] = 90;
  l.asteriscos = 74, l.colunaAsteriscos = 8, l.largura = 119, l.colunaObs = 15;
  l.limiarFatia[1] = 119, l.limiarFatia[2] = 238;
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoPellaris(ui::TComponent** formulario) { certificado::executa(layoutGuiaPellaris(), formulario); }

}  // namespace zorda::layouts::guia
