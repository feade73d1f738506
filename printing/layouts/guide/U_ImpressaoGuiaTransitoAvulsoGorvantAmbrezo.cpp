#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoGorvantAmbrezo.h"

namespace zorda::layouts::guia {

namespace {

// Gorvant Ambrezo: eighteen product lines from 16, the block from line 35. A page closed within the
// product run prints the consignee at column 107, and in the inedible variant the sender too.
const BlocoCertificado kBloco{35, 30, 60, 80, 103, 122, 37, 37, 106, 39, 37, 106, 41, 49, 106,
                              43, 36, 106, 45, 49, 106, 47, 99, 50, 64, 101, 115, 150};

bool fechadaNosProdutos(const Registro& r) { return r.texto(QStringLiteral("@FECHO")) == QLatin1String("I"); }

// The cell at `coluna` on a page closed within the product run, at its own column otherwise.
void pelaQuebra(Tabela& t, const char* campo, int coluna) {
  for (Celula& c : t)
    if (c.campo == QLatin1String(campo)) {
      Celula naQuebra = c;
      naQuebra.coluna = coluna;
      naQuebra.condicao = fechadaNosProdutos;
      c.condicao = [](const Registro& r) { return !fechadaNosProdutos(r); };
      t.push_back(std::move(naQuebra));
      return;
    }
}

}  // namespace

const LayoutCertificado& layoutGuiaGorvantAmbrezo() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l = guiaPaginaInteira("ImprimeGuiaTransitoGorvantAmbrezo", 120, 8);
  l.marca = QStringLiteral("/*PRG#8275*/");
  const Tabela item = certificado::itemPadrao(8, 80, 103, 122);
  Tabela comestivel = blocoPaginaInteira(kBloco, "@SERIE", "@FIXO", "@SIF_GORVANT");
  Tabela naoComestivel = comestivel;
  pelaQuebra(comestivel, "@CONSIGNATARIO", 107);
  pelaQuebra(naoComestivel, "@CONSIGNATARIO", 107);
  pelaQuebra(naoComestivel, "REMETENTE", 107);
  l.comestivel = paginaInteira(16, 18, item, std::move(comestivel));
  l.naoComestivel = paginaInteira(16, 18, item, std::move(naoComestivel));
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoGorvantAmbrezo(ui::TComponent** formulario) { certificado::executa(layoutGuiaGorvantAmbrezo(), formulario); }

}  // namespace zorda::layouts::guia
