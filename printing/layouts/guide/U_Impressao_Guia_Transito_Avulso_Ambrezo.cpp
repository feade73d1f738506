#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Ambrezo.h"

namespace zorda::layouts::guia {

namespace {

// Ambrezo: the report text with the product code and SIF leading each product line; twelve product
// lines from 15; the brand as establishment, always the report's SIF, a two-digit year at column 143
// of the 136-column page. Copies at 104 instead of 89 on the inedible variant's last page and on a
// page it closes within the observation; the place and date line in normal pitch except on the
// inedible variant's last page and on a page the edible variant closes within the product run.
const BlocoCertificado kBloco{27, 26, 53, 80, 101, 116, 29, 40, 104, 30, 40, 104, 31, 40, 104,
                              32, 40, 104, 33, 40, 104, 34, 89, 40, 49, 99, 113, 143};

QString fecho(const Registro& r) { return r.texto(QStringLiteral("@FECHO")); }

// The place and date line condensed on the pages `condensado` names, normal elsewhere.
Tabela bloco(bool naoComestivel) {
  Tabela t = blocoPaginaInteira(kBloco, "@SERIE_1_3", "MARCA", "@SIF_RELATORIO");
  auto condensado = [naoComestivel](const Registro& r) { return fecho(r) == QLatin1String(naoComestivel ? "U" : "I"); };
  Tabela normais;
  for (Celula& c : t) {
    if (c.linha == kBloco.linhaData) {
      Celula normal = c;
      normal.estilo = printing::TTipoFonte::normal;
      normal.condicao = [condensado](const Registro& r) { return !condensado(r); };
      c.condicao = condensado;
      normais.push_back(std::move(normal));
    }
    if (naoComestivel && c.campo == QLatin1String("@VIAS")) {
      Celula aDireita = c;
      aDireita.coluna = 104;
      auto a104 = [](const Registro& r) { return fecho(r) != QLatin1String("I"); };
      aDireita.condicao = a104;
      c.condicao = [a104](const Registro& r) { return !a104(r); };
      normais.push_back(std::move(aDireita));
    }
  }
  t.insert(t.end(), normais.begin(), normais.end());
  return t;
}

}  // namespace

const LayoutCertificado& layoutGuiaAmbrezo() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaPaginaInteira("ImprimeGuiaTransitoAmbrezo", 120, 8);
  l.mascaraAno = QStringLiteral("yy");
  Tabela item = certificado::itemPadrao(20, 80, 101, 122);
  item.insert(item.begin(), certificado::cc(0, 7, "CODIGO_PRODUTO_SIF"));
  l.comestivel = paginaInteira(15, 12, item, bloco(false));
  l.naoComestivel = paginaInteira(15, 12, item, bloco(true));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoAmbrezo(ui::TComponent** formulario) { certificado::executa(layoutGuiaAmbrezo(), formulario); }

}  // namespace zorda::layouts::guia
