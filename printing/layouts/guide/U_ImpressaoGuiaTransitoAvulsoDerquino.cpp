#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoDerquino.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Products from line 15 at the column offset -5, twenty-two a page; "OBS: " lines of 150 characters
// padded with asterisks, then asterisk lines to the end of the area; no mark in the observation.
constexpr int d = -5;

}  // namespace

const LayoutCertificado& layoutGuiaDerquino() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l;
  l.procedimento = "ImprimeGuiaTransitoDerquino", l.estilo = certificado::Estilo::Pequeno;
  l.observacao = certificado::Observacao::LinhasObs, l.consultaComestivel = false;
  l.rotinaDoFormulario = &certificado::TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoDerquino;
  l.zeraTotaisDoFormulario = false;
  l.comestivel = l.naoComestivel = compacta(15, 22, d, itemDeslocado(d, 12, 98, 118, 135), {});
  l.linhaMarca = certificado::LinhaDaMarca::UltimoItem, l.colunaMarca = 125, l.colunaMarcaFimDaLista = 125;
  l.quebraAntesDasObs = true, l.marcaNasObservacoes = false, l.largura = 150, l.colunaObs = 12;
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoDerquino(ui::TComponent** formulario) { certificado::executa(layoutGuiaDerquino(), formulario); }

}  // namespace zorda::layouts::guia
