#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoOstravia.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Twelve products from line 12; "OBS: " lines of 125 characters at 13; the consignee cut to 34
// characters; the block from line 24.
const BlocoCompacto kBloco{{24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119}, {25, 36}, {25, 100}, {26, 34}, {26, 104}, {27, 44},
                           {27, 102}, {28, 36}, {28, 97}, {29, 45}, {29, 101}, {30, 87}, {33, 38}, {33, 84}, {33, 95}, {33, 132}};

}  // namespace

const LayoutCertificado& layoutGuiaOstravia() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaCompacta("ImprimeGuiaTransitoOstravia", 125, 13, 125, 125);
  l.corteConsignatario = 34;
  l.comestivel = l.naoComestivel = compacta(12, 12, 0, itemDeslocado(0, 13, 75, 95, 119), blocoCompacto(kBloco, "MARCA"));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoOstravia(ui::TComponent** formulario) { certificado::executa(layoutGuiaOstravia(), formulario); }

}  // namespace zorda::layouts::guia
