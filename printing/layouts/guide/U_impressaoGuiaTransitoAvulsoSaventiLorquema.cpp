#include "printing/layouts/guide/U_impressaoGuiaTransitoAvulsoSaventiLorquema.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::guia {

namespace {

// Products from line 11 at the column offset -5, twelve a page; 70 asterisks, up to three memo slices;
// its own block (the firm name and the issuing company's city and name when the company prints its
// own data), at offset + n.
constexpr int d = -5;

Celula seDados(Celula c, bool dados) {
  c.condicao = [dados](const Registro& r) { return (r.numero(QStringLiteral("@DADOS")) == 1) == dados; };
  return c;
}

Tabela bloco() {
  using certificado::cc;
  using certificado::cn;
  using certificado::Fonte;
  return {cc(24, d + 25, "NOTAS"),
          cc(24, d + 55, "@SERIE"),
          cn(24, d + 73, "@TOTAL_PESO_FORM", ",0.000", 15),
          cn(24, d + 96, "@TOTAL_QTDE_FORM", ",0.00", 10),
          cc(24, d + 112, "@GRAUS"),
          cc(26, d + 26, "PONTO_EMBARQUE"),
          cc(26, d + 89, "REMETENTE"),
          cc(28, d + 89, "EMBARCADOR", Fonte::Comp17, 35),
          cc(28, d + 27, "@ORIGEM"),
          seDados(cc(28, d + 37, "@CIDADE_DOCUMENTO"), true),
          cc(27, d + 25, "@FIXO"),
          cc(27, d + 90, "@CONSIGNATARIO_INI_DIVERSOS"),
          seDados(cc(28, d + 27, "@EMPRESA_DOCUMENTO", Fonte::Comp17, 35), true),
          cc(29, d + 26, "@TRANSPORTE_RODOVIARIO"),
          cc(29, d + 87, "@DESTINO_DIVERSOS"),
          cc(30, d + 36, "@HORA"),
          cc(30, d + 87, "@LACRE"),
          cc(31, d + 60, "@VIAS"),
          cc(34, d + 25, "@CIDADE_24", Fonte::Normal),
          cc(34, d + 75, "@DIA", Fonte::Normal),
          cc(34, d + 95, "@MES", Fonte::Normal),
          cc(34, d + 120, "@ANO", Fonte::Normal)};
}

}  // namespace

const LayoutCertificado& layoutGuiaSaventiLorquema() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l;
  l.procedimento = "ImprimeGuiaTransitoSaventiLorquema";
  l.estilo = certificado::Estilo::Compacto;  // its own block over the totals stored on the form
  l.observacao = certificado::Observacao::Fatias;
  l.consultaComestivel = false;
  l.textoFixo = QStringLiteral("SAVENTI");
  l.mascaraAno = QStringLiteral("yy");
  l.comestivel = l.naoComestivel = compacta(11, 12, d, itemDeslocado(d, 7, 73, 97, 113), bloco());
  l.colunaMarca = 125;
  l.asteriscos = 70;
  l.colunaAsteriscos = 8;
  l.largura = 126;
  l.colunaObs = 15;
  l.limiarFatia[1] = 126;
  l.limiarFatia[2] = 252;
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoSaventiLorquema(ui::TComponent** formulario) { certificado::executa(layoutGuiaSaventiLorquema(), formulario); }

}  // namespace zorda::layouts::guia
