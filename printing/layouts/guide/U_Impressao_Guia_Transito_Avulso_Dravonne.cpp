#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Dravonne.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "platform/data/query.h"

namespace zorda::layouts::guia {

namespace {

// Products from line 12, fifteen a page, listed by product code; the observation framed by a line of
// asterisks, "Obs:" and the memo padded with "X" closes every page its products reach; the block at
// lines 27 to 39. The plant word, its shipper's legal name and company 3 are the plant's settings.
Tabela bloco() {
  using certificado::cc;
  using certificado::cn;
  using certificado::Fonte;
  return {cc(27, 18, "NOTAS"),
          cc(27, 58, "@SERIE"),
          cn(27, 76, "@PESO", ",0.000", 15),
          cn(27, 96, "@QUANTIDADE", ",0.00", 9),
          cc(27, 122, "@GRAUS"),
          cc(29, 28, "PONTO_EMBARQUE"),
          cc(29, 84, "@REMETENTE"),
          celulas::comEstilo(celulas::fixo(31, 28, QStringLiteral("CARIMBO OFICIAL")), printing::TTipoFonte::comp17),
          cc(31, 84, "@CONSIGNATARIO"),
          cc(32, 35, "@ESTABELECIMENTO_OU_SIF"),
          cc(32, 86, "@EMBARCADOR"),
          cc(34, 33, "@MEIO"),
          cc(34, 84, "DESTINO"),
          cc(35, 35, "@HORA"),
          cc(35, 84, "@LACRE_SIF"),
          cc(37, 74, "@VIAS"),
          cc(39, 72, "CIDADE"),
          cc(39, 98, "@DIA", Fonte::Normal),
          cc(39, 110, "@MES", Fonte::Normal),
          cc(39, 128, "@ANO", Fonte::Normal)};
}

const QString kInicio = QStringLiteral("SELECT * FROM ( "), kFim = QStringLiteral(" ) ORDER BY PRODUTO");

// The report rows by product code: the report text wrapped once for the form's life (a later print
// finds it wrapped and reopens it as it stands).
void ordenaPorProduto(certificado::TF_Rel_Nota_Avulsa_Certificado_Inspecao& f) {
  const QString texto = f.Q_Relatorio->sql().text().trimmed();
  if (!(texto.startsWith(kInicio) && texto.endsWith(kFim))) {
    f.Q_Relatorio->close();
    f.Q_Relatorio->sql().setText(kInicio + texto + kFim);
  }
  f.Q_Relatorio->close();
  f.Q_Relatorio->paramByName(QStringLiteral("NOTA_SAIDA")).setValue(f.SequencialNotaSaida());
  f.Q_Relatorio->open();
  f.Q_Relatorio->first();
}

}  // namespace

const LayoutCertificado& layoutGuiaDravonne() {
  static const LayoutCertificado layout = [] {
  LayoutCertificado l;
  l.procedimento = "ImprimeGuiaTransitoDravonne";
  l.estilo = certificado::Estilo::Autonomo;
  l.observacao = certificado::Observacao::Moldura;
  l.consultaComestivel = false;
  l.linhaMarca = certificado::LinhaDaMarca::UltimoItem;  // the framed run remembers no line: no mark
  l.largura = 126;
  l.colunaObs = 5;
  l.remetente = certificado::Remetente::PlantaEmpresa3;
  l.chavePlanta = QStringLiteral("dravonne_guia_planta");
  l.padraoPlanta = QStringLiteral("DRAVONNE");
  l.chaveRazao = QStringLiteral("dravonne_guia_razao_social");
  l.padraoRazao = QStringLiteral("DRAVONNE INDUSTRIA DE ALIMENTOS S.A.");
  VarianteCertificado v = paginaInteira(12, 15, Tabela{certificado::cc(0, 5, "DESCRICAO"), certificado::cn(0, 76, "PESO", ",0.000", 15),
                                                       certificado::cn(0, 96, "QUANTIDADE", ",0.00", 9),
                                                       certificado::cc(0, 115, "NATUREZA_VOLUME")},
                                        bloco());
  l.comestivel = l.naoComestivel = v;
  return l;
  }();
  return layout;
}

void ImprimeGuiaTransitoDravonne(ui::TComponent** formulario) {
  ordenaPorProduto(dynamic_cast<certificado::TF_Rel_Nota_Avulsa_Certificado_Inspecao&>(**formulario));
  certificado::executa(layoutGuiaDravonne(), formulario);
}

}  // namespace zorda::layouts::guia
