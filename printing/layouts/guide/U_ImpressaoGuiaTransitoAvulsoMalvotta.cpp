#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoMalvotta.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Two designs by the form's layout_comestivel: not 0, twelve products from line 16 and the block from
// line 29; 0, nine from line 15 and the block from line 25. "OBS: " lines of 128 characters at 8.
const BlocoCompacto kComestivel{{29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114}, {31, 27}, {31, 98}, {33, 26}, {33, 103}, {35, 35},
                                {35, 102}, {37, 28}, {37, 97}, {39, 36}, {39, 100}, {41, 75}, {49, 50}, {49, 92}, {49, 103}, {49, 134}};
const BlocoCompacto kOutro{{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92}, {28, 30}, {28, 97}, {29, 37},
                           {29, 95}, {31, 30}, {31, 90}, {32, 39}, {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}};

}  // namespace

const LayoutCertificado& layoutGuiaMalvotta() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaCompacta("ImprimeGuiaTransitoMalvotta", 128, 8, 125, 125);
  l.variaPorLayoutComestivel = true;
  l.comestivel = compacta(16, 12, 0, itemDeslocado(0, 8, 70, 90, 114), blocoCompacto(kComestivel, "MARCA"));
  l.naoComestivel = compacta(15, 9, 0, itemDeslocado(0, 8, 70, 90, 110), blocoCompacto(kOutro, "MARCA"));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoMalvotta(ui::TComponent** formulario) { certificado::executa(layoutGuiaMalvotta(), formulario); }

}  // namespace zorda::layouts::guia
