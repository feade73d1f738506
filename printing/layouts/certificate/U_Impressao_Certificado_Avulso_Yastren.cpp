#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Yastren.h"

namespace zorda::layouts::certificado {

const LayoutCertificado& layoutCertificadoYastren() {
  static const LayoutCertificado l = [] {
    LayoutCertificado y;
    y.procedimento = "ImprimeCertificadoSanitarioYastren";
    y.observacao = Observacao::Fatias;
    y.consultaComestivel = false;
    y.mascaraAno = QStringLiteral("yy");
    VarianteCertificado v;
    v.primeiraLinha = 14;
    v.linhasPorPagina = 10;
    v.item = itemPadrao(6, 70, 83, 102);
    Celula temperatura = cc(24, 110, "@GRAUS");
    temperatura.prefixo = QStringLiteral("Temp.: ");
    v.pagina = {cc(24, 22, "@NOTAS"),
                cc(24, 52, "@SERIE"),
                temperatura,
                cc(26, 90, "REMETENTE"),
                cc(27, 35, "MARCA"),
                cc(27, 90, "@CONSIGNATARIO"),
                cc(28, 90, "EMBARCADOR"),
                cc(29, 50, "@PLACA"),
                cc(29, 90, "DESTINO"),
                cc(30, 35, "@HORA"),
                cc(30, 90, "@LACRE"),
                cc(34, 55, "@CIDADE_VIRGULA", Fonte::Normal),
                cc(34, 88, "@DIA", Fonte::Normal),
                cc(34, 102, "@MES", Fonte::Normal),
                cc(34, 129, "@ANO", Fonte::Normal)};
    y.comestivel = y.naoComestivel = v;
    y.colunaMarca = 124;
    y.asteriscos = 73;
    y.colunaAsteriscos = 6;
    y.largura = 126;
    y.colunaObs = 6;
    return y;
  }();
  return l;
}

const LayoutCertificado& layoutCertificadoRusdanne() {
  static const LayoutCertificado l = [] {
    LayoutCertificado r;
    r.procedimento = "ImprimeCertificadoSanitarioRusdanne";
    r.observacao = Observacao::Fatias;
    r.consultaComestivel = false;
    r.mascaraAno = QStringLiteral("yy");
    r.linhasProprias = 44;
    r.colunasProprias = 94;
    r.guardaDiversosNoInicio = true;
    VarianteCertificado v;
    v.primeiraLinha = 12;
    v.linhasPorPagina = 10;
    v.item = {cc(0, 4, "DESCRICAO", Fonte::Comp17, 50), cn(0, 55, "PESO", ",0.000", 10, Fonte::Padrao),
              cn(0, 66, "QUANTIDADE", ",0.00", 7, Fonte::Padrao), cc(0, 78, "NATUREZA_VOLUME", Fonte::Padrao)};
    Celula sif = cc(27, 17, "SIF", Fonte::Padrao);
    sif.prefixo = QStringLiteral("RUSDANNE - SIF ");
    v.pagina = {cc(24, 12, "@NOTAS", Fonte::Padrao),
                cc(24, 45, "@SERIE", Fonte::Padrao),
                cc(24, 75, "@GRAUS", Fonte::Padrao),
                cc(26, 18, "REMETENTE", Fonte::Padrao),
                cc(26, 56, "@CONSIGNATARIO_DIVERSOS", Fonte::Padrao),
                sif,
                celulas::fixo(28, 23, QStringLiteral("RUSDANNE")),
                cc(28, 56, "REMETENTE", Fonte::Padrao),
                cc(29, 18, "@PLACA", Fonte::Padrao),
                cc(29, 53, "@DESTINO_DIVERSOS", Fonte::Padrao),
                seNaoZero(cc(30, 24, "@HORA", Fonte::Padrao), "@HORA_NAO_ZERO"),
                cc(31, 13, "@LACRE", Fonte::Padrao),
                cc(32, 55, "@VIAS_TEXTO", Fonte::Padrao),
                cc(34, 47, "PONTO_EMBARQUE", Fonte::Comp17, 21),
                cc(34, 66, "@DIA", Fonte::Padrao),
                cc(34, 71, "@MES", Fonte::Padrao),
                cc(34, 89, "@ANO", Fonte::Padrao)};
    r.comestivel = r.naoComestivel = v;
    r.linhaMarca = LinhaDaMarca::AposUltimoItem;
    r.colunaMarca = 4;
    r.marcaComp17 = false;
    r.asteriscos = 90;
    r.colunaAsteriscos = 3;
    r.asteriscosNormal = false;
    r.largura = 86;
    r.colunaObs = 4;
    r.obsComp17 = false;
    return r;
  }();
  return l;
}

void ImprimeCertificadoSanitarioYastren(ui::TComponent** f) { executa(layoutCertificadoYastren(), f); }
void ImprimeCertificadoSanitarioRusdanne(ui::TComponent** f) { executa(layoutCertificadoRusdanne(), f); }

}  // namespace zorda::layouts::certificado
