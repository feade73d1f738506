#include "purchasing/inbound/OutraTributacaoEntrada.h"
#include "platform/data/currency.h"

#include "purchasing/inbound/ConsultaNota.h"

#include <cmath>

namespace zorda::purchasing::inbound {

using consulta::abre;
using zorda::ui::TMsgDlgType;

namespace {

double round2(double v) { return zorda::data::Currency::fromComputed(v, zorda::data::Currency::Rounding::HalfEven, 2).toDouble(); }

double codigoPais(const QVariant& pais) {
  bool ok = false;
  const double v = pais.toString().trimmed().toDouble(&ok);
  return ok ? v : -1;
}

}  // namespace

QString FormataBaseOutroImposto(double valor) {
  // "#.00########" over the decimal the NUMBER holds (its binary form would show 12345678.9100000001),
  // with the workstation's decimal comma.
  return zorda::data::formatDecimal(ora::Exact::fromNumber(valor), QStringLiteral("#.00########"));
}

bool TipoImpostoValido(double tipoImposto, const QVariant& pais, bool frete, double categoria) {
  auto q = abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_FIS.TIPO_IMPOSTO T"
                " WHERE T.CODIGO_TIPO_IMPOSTO = :TIPO AND T.ENTRADA = 1"
                "   AND EXISTS (SELECT 1 FROM ZORDA_FIS.PAIS_TIPO_IMPOSTO PT JOIN ZORDA_FIS.PAIS P ON P.ID_PAIS = PT.ID_PAIS"
                "                WHERE PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND P.CODIGO_PAIS = :PAIS)"
                "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1"
                "        OR EXISTS (SELECT 1 FROM ZORDA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C"
                "                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))",
                {{"TIPO", tipoImposto}, {"PAIS", pais.toString().trimmed()}, {"CATEGORIA", categoria}});
  if (q->field(0).asFloat() == 0)
    return false;
  if (codigoPais(pais) == 55) {
    const int t = static_cast<int>(tipoImposto);
    const bool excluido = t == 1 || t == 2 || t == 3 || t == 4 || t == 8 || (!frete && t == 11);
    if (excluido)
      return false;
  }
  return true;
}

VerificacaoOutroImposto VerificaOutroImposto(const OutroImposto& l) {
  VerificacaoOutroImposto r;
  // 1.
  if (!TipoImpostoValido(l.tipoImposto, l.codigoPais, l.frete, l.categoria)) {
    r.mensagem = QStringLiteral("Tipo imposto inválido !");
    r.tipo = TMsgDlgType::mtError;
    r.foco = VerificacaoOutroImposto::Campo::Tipo;
    return r;
  }
  auto tipo = abre("SELECT /*PRG #1754*/ NVL(RETENCAO_FONTE, 0) RETENCAO_FONTE, NVL(BASE_CALCULO_CUMULATIVA, 0) BASE_CALCULO_CUMULATIVA"
                   " FROM ZORDA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :TIPO",
                   {{"TIPO", l.tipoImposto}});
  // 2.
  if (tipo->fieldByName(QStringLiteral("RETENCAO_FONTE")).asFloat() == 1)
    r.destacado = 0;
  // 3.
  const bool semCodigo = !l.codigoRetencao.isValid() || l.codigoRetencao.isNull() || l.codigoRetencao.toString().trimmed().isEmpty();
  if (l.painelRetencaoVisivel && semCodigo) {
    r.mensagem = QStringLiteral("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.");
    r.foco = VerificacaoOutroImposto::Campo::Retencao;
    return r;
  }
  // 4.
  if (!semCodigo) {
    auto c = abre("SELECT /*PRG #1754*/ R.ID_TIPO_RETENCAO_IRRF FROM ZORDA_FIS.TIPO_RETENCAO_IRRF R"
                  "  JOIN ZORDA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF"
                  " WHERE R.CODIGO_RETENCAO = :CODIGO AND P.CODIGO_TIPO_IMPOSTO = :TIPO",
                  {{"CODIGO", l.codigoRetencao}, {"TIPO", l.tipoImposto}});
    if (c->isEmpty()) {
      r.mensagem = QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!");
      r.foco = VerificacaoOutroImposto::Campo::Retencao;
      return r;
    }
    r.idRetencao = c->field(0).value();
  }
  // 5.
  if (tipo->fieldByName(QStringLiteral("BASE_CALCULO_CUMULATIVA")).asFloat() != 0)
    return r;
  // 6.
  if (round2(l.valorTotalNota) < round2(l.baseCalculo)) {
    r.mensagem = QStringLiteral("ATENÇÃO: a base de cálculo informada (") + FormataBaseOutroImposto(l.baseCalculo) +
                 QStringLiteral(") está maior que o total da nota (") + FormataBaseOutroImposto(l.valorTotalNota) + QStringLiteral(")");
    r.foco = VerificacaoOutroImposto::Campo::Base;
  }
  return r;
}

QString Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa) {
  auto q = abre("SELECT /*PRG #1754*/ OBSERVACAO FROM ZORDA_MAT.OBSERVACAO_IMPOSTO"
                " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP AND CODIGO_TIPO_IMPOSTO = :TIPO_IMPOSTO"
                "   AND CODIGO_TIPO_TRIBUTACAO = :TIPO_TRIBUTACAO AND NVL(CODIGO_EMPRESA,:CODIGO_EMPRESA) = :CODIGO_EMPRESA",
                {{"CFOP", CFOP}, {"TIPO_IMPOSTO", Tipo_Imposto}, {"TIPO_TRIBUTACAO", Tipo_Tributacao}, {"CODIGO_EMPRESA", Codigo_empresa}});
  return q->isEmpty() ? QString() : q->field(0).asString();
}

}  // namespace zorda::purchasing::inbound
