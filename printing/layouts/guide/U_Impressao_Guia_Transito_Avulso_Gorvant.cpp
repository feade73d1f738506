#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Gorvant.h"

namespace zorda::layouts::guia {

namespace {

// Gorvant: the inedible form has seventeen product lines from 17 and its block from line 35, the
// edible one eighteen and its block a line lower; series "1" printed "3".
const BlocoCertificado kNaoComestivel{35, 30, 60, 80, 103, 122, 37, 37, 107, 39, 37, 107, 42, 49, 107,
                                      44, 36, 107, 46, 49, 107, 48, 104, 50, 64, 101, 115, 150};
const BlocoCertificado kComestivel{36, 30, 60, 80, 103, 122, 38, 37, 107, 40, 37, 107, 42, 49, 107,
                                   44, 37, 107, 46, 49, 107, 49, 104, 51, 64, 101, 115, 150};

}  // namespace

const LayoutCertificado& layoutGuiaGorvant() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaPaginaInteira("ImprimeGuiaTransitoGorvant", 120, 8);
  const Tabela item = certificado::itemPadrao(8, 80, 103, 122);
  l.naoComestivel = paginaInteira(17, 17, item, blocoPaginaInteira(kNaoComestivel, "@SERIE_1_3", "@FIXO", "@SIF_GORVANT"));
  l.comestivel = paginaInteira(17, 18, item, blocoPaginaInteira(kComestivel, "@SERIE_1_3", "@FIXO", "@SIF_GORVANT"));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoGorvant(ui::TComponent** formulario) { certificado::executa(layoutGuiaGorvant(), formulario); }

}  // namespace zorda::layouts::guia
