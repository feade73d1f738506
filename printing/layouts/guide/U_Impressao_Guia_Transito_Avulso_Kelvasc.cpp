#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Kelvasc.h"

namespace zorda::layouts::guia {

namespace {

// Kelvasc: 8 lines per inch and 48 lines set on entry; products from line 17, fourteen a page,
// observation and "x" rows of 131 characters at column 1; the establishment "MORVELASCO".
const BlocoCertificado kBloco{33, 18, 41, 68, 86, 115, 36, 22, 83, 38, 22, 83, 40, 32, 83,
                              42, 25, 83, 44, 42, 83, 46, 81, 49, 33, 73, 83, 123};

}  // namespace

const LayoutCertificado& layoutGuiaKelvasc() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaPaginaInteira("ImprimeGuiaTransitoKelvasc", 131, 1);
  l.lppDoLayout = 8;
  l.linhasDoLayout = 48;
  l.textoFixo = QStringLiteral("MORVELASCO");
  l.comestivel = l.naoComestivel =
      paginaInteira(17, 14, certificado::itemPadrao(1, 68, 86, 108), blocoPaginaInteira(kBloco, "@SERIE", "@FIXO", "@SIF_GORVANT"));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoKelvasc(ui::TComponent** formulario) { certificado::executa(layoutGuiaKelvasc(), formulario); }

}  // namespace zorda::layouts::guia
