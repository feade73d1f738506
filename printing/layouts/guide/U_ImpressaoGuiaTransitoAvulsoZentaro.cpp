#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoZentaro.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Products from line 15 at the column offset -1, ten a page; "OBS: " lines of 133 characters; the
// marks at 125 and 140 (past the page at the end of the list); the block from line 26 without the
// city; the brand or, without one, the plant's SIF text.
constexpr int d = -1;
const BlocoCompacto kBloco{{26, 19}, {26, 52}, {26, 76}, {26, 96}, {26, 113}, {28, 33}, {28, 89}, {29, 33}, {29, 89}, {30, 33},
                           {30, 89}, {31, 33}, {31, 89}, {32, 33}, {32, 89}, {34, 69}, {}, {36, 94}, {36, 107}, {36, 130}};

}  // namespace

const LayoutCertificado& layoutGuiaZentaro() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaCompacta("ImprimeGuiaTransitoZentaro", 133, 5, 125, 140);
  l.consultaComestivel = true;
  l.chaveSif = QStringLiteral("zentaro_guia_sif");
  l.padraoSif = QStringLiteral("S.I.F. 0000");
  l.comestivel = l.naoComestivel = compacta(15, 10, d, itemDeslocado(d, 5, 77, 97, 114), blocoCompacto(kBloco, "@MARCA_SIF"));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoZentaro(ui::TComponent** formulario) { certificado::executa(layoutGuiaZentaro(), formulario); }

}  // namespace zorda::layouts::guia
