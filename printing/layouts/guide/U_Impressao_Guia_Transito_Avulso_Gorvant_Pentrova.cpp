#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Gorvant_Pentrova.h"

namespace zorda::layouts::guia {

namespace {

// Gorvant Pentrova: twelve product lines from 17, the block from line 29; series "1" printed "3".
const BlocoCertificado kBloco{29, 30, 60, 85, 106, 132, 33, 37, 107, 35, 37, 107, 37, 40, 107,
                              39, 34, 107, 41, 49, 107, 43, 85, 47, 62, 101, 117, 150};

}  // namespace

const LayoutCertificado& layoutGuiaGorvantPentrova() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaPaginaInteira("ImprimeGuiaTransitoGorvantPentrova", 120, 8);
  l.comestivel = l.naoComestivel = paginaInteira(17, 12, certificado::itemPadrao(8, 85, 106, 130),
                                                 blocoPaginaInteira(kBloco, "@SERIE_1_3", "@FIXO", "@SIF_GORVANT"));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoGorvantPentrova(ui::TComponent** formulario) { certificado::executa(layoutGuiaGorvantPentrova(), formulario); }

}  // namespace zorda::layouts::guia
