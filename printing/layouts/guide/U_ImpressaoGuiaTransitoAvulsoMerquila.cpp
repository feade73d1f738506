#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoMerquila.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Products from line 14, sixteen a page; "OBS: " lines of 132 characters; the block from line 31; the
// brand or, without one, the plant's SIF text.
const BlocoCompacto kBloco{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34},
                           {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130}};

}  // namespace

const LayoutCertificado& layoutGuiaMerquila() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaCompacta("ImprimeGuiaTransitoMerquila", 132, 5, 125, 125);
  l.consultaComestivel = true;
  l.marca = QStringLiteral("/*PRG#8939*/");
  l.chaveSif = QStringLiteral("merquila_guia_sif");
  l.padraoSif = QStringLiteral("S.I.F. 0000");
  l.comestivel = l.naoComestivel = compacta(14, 16, 0, itemDeslocado(0, 5, 76, 97, 110), blocoCompacto(kBloco, "@MARCA_SIF"));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoMerquila(ui::TComponent** formulario) { certificado::executa(layoutGuiaMerquila(), formulario); }

}  // namespace zorda::layouts::guia
