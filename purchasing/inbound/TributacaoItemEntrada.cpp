#include "purchasing/inbound/TributacaoItemEntrada.h"
#include "platform/engine/exact.h"
#include "platform/ui/component.h"

#include "framework/U_ZORDA.h"
#include "purchasing/inbound/ConsultaNota.h"

#include <cmath>

namespace zorda::purchasing::inbound {

using consulta::abre;
using zorda::data::Field;
using zorda::data::Query;

namespace {

double num(const Query& q, const char* c) {
  const Field* f = q.findField(QLatin1String(c));
  return f && !f->isNull() ? f->asFloat() : 0;
}

double primeiro(const Query& q) { return q.isEmpty() || q.field(0).isNull() ? 0 : q.field(0).asFloat(); }

void poe(Query& q, const char* c, double v) {
  if (Field* f = q.findField(QLatin1String(c)))
    f->setAsFloat(v);
}

void limpa(Query& q, const char* c) {
  if (Field* f = q.findField(QLatin1String(c)))
    consulta::limpa(*f);
}

QVariant zeroNulo(double v) { return v == 0 ? QVariant() : QVariant(v); }

// Amounts and rates on the decimals their NUMBERs hold: sums and products exact, written back as the
// NUMBER of the decimal (a base of 4.35 at 10 % is 0.435, where double wrote 0.43499999999999994 and
// the column kept 0.43).
ora::Exact x(double v) { return ora::Exact::fromNumber(v); }
ora::Exact porCento(const ora::Exact& v) { return v * ora::Exact::fromUnits(1, 2); }

}  // namespace

double ArredondaBanco2(double v) {
  auto q = abre("SELECT /*PRG #1757*/ ROUND(:V, 2) VALOR FROM ZORDA.DUAL", {{"V", v}});
  return primeiro(*q);
}

// ---- IPI and ISS ----

double BaseCalculoIpi(const ComposicaoBase& c, int tipoTributacaoIpi) {
  const ora::Exact desconto = c.semDesconto ? ora::Exact() : x(c.desconto);
  if (tipoTributacaoIpi == 1)
    return (x(c.mercadoria) + x(c.despesas) + x(c.frete) - desconto).toDouble();
  return (x(c.mercadoria) + x(c.despesas) + x(c.valorIpi) + x(c.frete) - desconto).toDouble();
}

double ValorIpi(int tipoTributacaoIpi, double aliquota, double base) {
  return tipoTributacaoIpi == 1 ? porCento(x(aliquota) * x(base)).toDouble() : 0;
}

double BaseCalculoIss(const ComposicaoBase& c) {
  return (x(c.mercadoria) + x(c.despesas) - (c.semDesconto ? ora::Exact() : x(c.desconto))).toDouble();
}

double ValorIss(double aliquota, double base) {
  return porCento(x(aliquota) * x(base)).toDouble();
}

// ---- PIS/COFINS ----

void DeduzBasesPisCofins(double bruto, double icmsDestacado, double valorPobreza, const DeducaoPisCofins& d, double& basePis,
                         double& baseCofins) {
  const ora::Exact zero;
  basePis = (x(bruto) - (d.icmsPis ? x(icmsDestacado) : zero) - (d.fecpPis ? x(valorPobreza) : zero)).toDouble();
  baseCofins = (x(bruto) - (d.icmsCofins ? x(icmsDestacado) : zero) - (d.fecpCofins ? x(valorPobreza) : zero)).toDouble();
  if (basePis < 0) basePis = 0;
  if (baseCofins < 0) baseCofins = 0;
}

int BuscaLiminarExcluirIcmsBasePis(double fornecedor) {
  auto q = abre("SELECT /*PRG #1757*/ NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                {{"F", fornecedor}});
  return static_cast<int>(primeiro(*q));
}

DeducaoPisCofins BuscaDeducaoPisCofins(const Query& item, double empresa) {
  if (num(item, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1)
    return {num(item, "DEDUZ_ICMS_BASE_PIS") == 1, num(item, "DEDUZ_ICMS_BASE_COFINS") == 1, num(item, "DEDUZ_FECP_BASE_PIS") == 1,
            num(item, "DEDUZ_FECP_BASE_COFINS") == 1};
  auto e = abre("SELECT /*PRG #1757*/ NVL(DEDUZ_ICMS_PIS, 0) A, NVL(DEDUZ_ICMS_COFINS, 0) B, NVL(DEDUZ_FECP_BASE_PIS, 0) C,"
                " NVL(DEDUZ_FECP_BASE_COFINS, 0) D FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                {{"E", empresa}});
  if (e->isEmpty())
    return {};
  return {num(*e, "A") == 1, num(*e, "B") == 1, num(*e, "C") == 1, num(*e, "D") == 1};
}

double BuscaAliquotaObservacaoImposto(double empresa, double cfop, int tipoImposto) {
  try {
    auto q = abre("SELECT /*PRG #1757*/ ALIQUOTA FROM ZORDA_MAT.OBSERVACAO_IMPOSTO WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP"
                  " AND CODIGO_TIPO_IMPOSTO = :TIPO AND NVL(CODIGO_EMPRESA, :EMPRESA) = :EMPRESA",
                  {{"CFOP", cfop}, {"TIPO", tipoImposto}, {"EMPRESA", empresa}});
    return primeiro(*q);
  } catch (const std::exception&) {
    return 0;
  }
}

double BuscaAliquotaPisCofins(const Query& item, int tipoImposto) {
  double presumido = 0;
  try {
    auto q = abre("SELECT /*PRG #1757*/ NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS) CREDITO"
                  "  FROM ZORDA_MAT.MATERIAL M"
                  "  LEFT JOIN ZORDA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                  "  LEFT JOIN ZORDA_FIS.CLASSIFICACAO_FISCAL CP ON CP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"
                  "  LEFT JOIN ZORDA_FIS.CLASSIFICACAO_FISCAL CM ON CM.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL"
                  " WHERE M.CODIGO_MATERIAL = :MATERIAL",
                  {{"MATERIAL", item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}});
    presumido = porCento(x(primeiro(*q))).toDouble();
  } catch (const std::exception&) {
    presumido = 0;
  }
  const double aliquota = BuscaAliquotaObservacaoImposto(num(item, "CODIGO_EMPRESA"), num(item, "CODIGO_NATUREZA_OPERACAO"), tipoImposto);
  return (presumido > 0 ? porCento(x(presumido) * x(aliquota)) : porCento(x(aliquota))).toDouble();
}

void RecalculaPisCofins(Query& item, const PassoPisCofins& p) {
  const double m = num(item, "VALOR_MERCADORIA"), f = num(item, "VALOR_FRETE");
  const double bruto = (x(m) + x(p.despesas) - x(p.desconto) + x(f)).toDouble();
  if (p.atualizaBase && !p.notaComplemento) {
    poe(item, "BASE_CALCULO_PIS", bruto);
    poe(item, "BASE_CALCULO_COFINS", bruto);
  }
  const double destacado = num(item, "VALOR_ICMS_DESTACADO_NFE");
  if (destacado > 0 && BuscaLiminarExcluirIcmsBasePis(p.fornecedor) == 1) {
    double pis = 0, cofins = 0;
    DeduzBasesPisCofins(bruto, destacado, num(item, "DIFAL_VALOR_COMBATE_POBREZA"), BuscaDeducaoPisCofins(item, p.empresa), pis, cofins);
    poe(item, "BASE_CALCULO_PIS", pis);
    poe(item, "BASE_CALCULO_COFINS", cofins);
  }
  if (p.tipoTributacao == 1 || p.tipoTributacao == 3) {
    if (p.atualizaValorPis)
      poe(item, "VALOR_PIS_NFE", porCento(x(num(item, "ALIQUOTA_PERCENTUAL_PIS")) * x(num(item, "BASE_CALCULO_PIS"))).toDouble());
    if (p.atualizaValorCofins) {
      if (destacado == 0)
        poe(item, "BASE_CALCULO_COFINS", num(item, "BASE_CALCULO_PIS"));
      poe(item, "VALOR_COFINS_NFE", porCento(x(num(item, "ALIQUOTA_PERCENTUAL_COFINS")) * x(num(item, "BASE_CALCULO_COFINS"))).toDouble());
    }
  } else {
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
      poe(item, c, 0);
  }
}

// ---- ICMS relief ----

void CalculaDesoneracao(double& valorIcms, double& valorDesonerado, double base, double aliquotaIcms, double aliquotaDesoneracao) {
  const ora::Exact b = x(base), icms = x(aliquotaIcms);
  const ora::Exact liquido = porCento((b - porCento(b * x(aliquotaDesoneracao))) * icms);
  valorIcms = liquido.rounded(2, ora::Rounding::HalfEven).toDouble();
  valorDesonerado = (porCento(b * icms) - liquido).rounded(2, ora::Rounding::HalfEven).toDouble();
}

void RecalculaDesoneracaoRegimeEspecial(Query& item) {
  const double aliquota = num(item, "ALIQUOTA_DESONERACAO");
  if (aliquota > 0) {
    double icms = 0, desonerado = 0;
    CalculaDesoneracao(icms, desonerado, num(item, "BASE_CALCULO_ICMS"), num(item, "ICMS"), aliquota);
    poe(item, "VALOR_ICMS_NFE", icms);
    poe(item, "VALOR_DESONERACAO", desonerado);
  } else if (num(item, "VALOR_DESONERACAO") > 0) {
    poe(item, "VALOR_DESONERACAO", 0);
  }
}

int ExigeBeneficioFiscalIcms(double empresa) {
  auto q = abre("SELECT /*PRG #1757*/ NVL(EXIGE_BENEFICIO_FISCAL_ICMS, 0) FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", empresa}});
  return static_cast<int>(primeiro(*q));
}

bool ExisteBeneficioIcms(const QString& situacao, double empresa) {
  auto q = abre("SELECT /*PRG #1757*/ COUNT(*) FROM ZORDA_FIS.EMPRESA_BENEFICIO_ICMS WHERE CODIGO_EMPRESA = :E"
                " AND CODIGO_SITUACAO_TRIBUTARIA = :S",
                {{"E", empresa}, {"S", situacao}});
  return primeiro(*q) > 0;
}

void BuscaAjusteIcmsDesonerado(const QString& uf, QString& codigo, double categoria) {
  auto q = abre("SELECT /*PRG #1757*/ CODIGO_AJUSTE COD_AJUSTE_ICMS_DESONERADO FROM ZORDA_MAT.CATEGORIA_AJUSTES_EFD"
                " WHERE UF = :UF AND FINALIDADE = 'ID' AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                {{"UF", uf}, {"C", categoria}});
  codigo = q->isEmpty() ? QString() : q->field(0).asString();
}

void CalculaValorDesoneracao(Query& item, const ContextoDesoneracao& c) {
  const double aliquota = num(item, "ALIQUOTA_DESONERACAO");
  const double base = num(item, "BASE_CALCULO_ICMS");
  const double mercadoria = num(item, "VALOR_MERCADORIA");
  const double reducao = num(item, "REDUCAO_ICMS");
  const double resolucao = num(item, "POSSUI_RESOLUCAO_ICMS_SEFAZ");
  // The relieved value grossed up by the rate (goods × rate / (100 − rate) and its reduced form): the
  // exact quotient numerator / (100 − rate), kept to the four places of VALOR_DESONERACAO, halves
  // away from zero as the column stores it.
  const ora::Exact cem = ora::Exact::fromInteger(100);
  // A rate of the whole 100 % leaves no value to gross up from: the user is told, and the item keeps
  // its relief fields as they were.
  const auto desonerado = [&](const ora::Exact& numerador) {
    const ora::Exact divisor = cem - x(aliquota);
    if (divisor.isZero()) throw zorda::ui::Error(QStringLiteral("A Alíquota de Desoneração deve ser menor que 100%."));
    return numerador.dividedBy(divisor, 4, ora::Rounding::HalfUp).toDouble();
  };
  const auto ajuste = [&] {
    const QString proprio = item.fieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO")).asString();
    if (!proprio.isEmpty())
      return proprio;
    QString codigo;
    BuscaAjusteIcmsDesonerado(c.ufEmpresa, codigo, c.categoria);
    return codigo;
  };
  const auto motivo = [&](int r, bool comCodigo) {
    if (num(item, "VALOR_DESONERACAO") > 0) {
      poe(item, "MOTIVO_DESONERACAO_ICMS", r);
      if (comCodigo)
        item.fieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO")).setValue(ajuste());
    }
  };
  const auto sobreBase = [&](int r, bool comCodigo) {
    poe(item, "VALOR_DESONERACAO", porCento(x(aliquota) * x(base)).toDouble());
    motivo(r, comCodigo);
  };
  const auto porDentro = [&] {
    poe(item, "VALOR_DESONERACAO", desonerado(x(mercadoria) * x(aliquota)));
    motivo(9, true);
  };
  const auto comReducao = [&] {
    // goods × (1 − rate × (1 − reduction)) / (1 − rate) − goods, as one quotient over the decimals.
    const ora::Exact m = x(mercadoria);
    const ora::Exact fator = ora::Exact::fromInteger(1) - porCento(porCento(x(aliquota) * (cem - x(reducao))));
    poe(item, "VALOR_DESONERACAO", desonerado((m * fator - porCento(m * (cem - x(aliquota)))) * cem));
    motivo(9, true);
  };
  const auto zera = [&] {
    if (num(item, "VALOR_DESONERACAO") > 0) {
      poe(item, "VALOR_DESONERACAO", 0);
      limpa(item, "MOTIVO_DESONERACAO_ICMS");
      limpa(item, "COD_AJUSTE_ICMS_DESONERADO");
    }
  };
  const auto escolhaDiferimento = [&] {
    if (c.diferimento != 0 || c.tipoReducao < 1) {
      if (aliquota <= 0 || c.diferimento != 1) zera();
      else porDentro();
    } else {
      if (aliquota <= 0 || reducao <= 0) zera();
      else comReducao();
    }
  };

  const bool metodoM = c.metodo == QLatin1String("METODO_M");
  const bool metodoH = c.metodo == QLatin1String("METODO_H");
  const bool metodoE = c.metodo == QLatin1String("METODO_E");
  const bool metodoOP = c.metodo == QLatin1String("METODO_O") || c.metodo == QLatin1String("METODO_P");
  if (!metodoM && !metodoH && !metodoE && !metodoOP)
    return;
  const bool temSuframa = !c.suframa.trimmed().isEmpty();
  if (metodoM || metodoH) {
    const bool suframaValido =
        temSuframa && !c.validadeSuframa.isNull() && c.dataEntrada.isValid() && c.dataEntrada <= c.validadeSuframa.toDate();
    if (suframaValido || c.orgaoPublico == 1) {
      poe(item, "VALOR_DESONERACAO", porCento(x(aliquota) * x(base)).toDouble());
      if (num(item, "VALOR_DESONERACAO") > 0)
        poe(item, "MOTIVO_DESONERACAO_ICMS", c.orgaoPublico == 1 && !temSuframa ? 8 : 7);
      return;
    }
  }
  if (metodoOP && temSuframa)
    return;
  const bool beneficio = ExigeBeneficioFiscalIcms(c.empresa) == 1 && aliquota > 0 && ExisteBeneficioIcms(c.situacao, c.empresa);
  if (!beneficio) {
    zera();
    return;
  }
  if (metodoM) {
    if (c.tipoTributacao == 1) {
      if (resolucao == 0) sobreBase(9, false);
      else escolhaDiferimento();
    } else {
      if (resolucao != 0) porDentro();
      else sobreBase(9, false);
    }
    return;
  }
  // METODO_H, METODO_E, METODO_O, METODO_P.
  if (resolucao != 1)
    return;
  if (c.tipoTributacao == 1) escolhaDiferimento();
  else porDentro();
}

// ---- Rate differential ----

double CalculaDiferencialAliquota(const QVariant& aliquotaInterna, const QVariant& aliquotaOrigem) {
  auto q = abre("SELECT /*PRG #1757*/ ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0)) DIFERENCIAL_ALIQUOTA FROM ZORDA.DUAL",
                {{"ALIQUOTA_ICMS", aliquotaInterna}, {"ALIQUOTA_ICMS_ORIGEM", aliquotaOrigem}});
  return primeiro(*q);
}

double CalculaBaseDifAliquota(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                              double aliquotaInterna, int baseLiberada, double baseInformada) {
  auto q = abre("SELECT /*PRG #1757*/ ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(:p_forma_calculo_difal, :p_valor_mercadoria,"
                " :p_diferencial_aliquota, :p_aliquota_estado_origem, :p_aliquota_icms_interno, :p_libera_base_dif_aliquota,"
                " :p_base_diferencial_aliquota) base_diferencial_aliquota FROM ZORDA.DUAL",
                {{"p_forma_calculo_difal", forma},
                 {"p_valor_mercadoria", valorMercadoria},
                 {"p_diferencial_aliquota", diferencial},
                 {"p_aliquota_estado_origem", aliquotaOrigem},
                 {"p_aliquota_icms_interno", aliquotaInterna},
                 {"p_libera_base_dif_aliquota", baseLiberada},
                 {"p_base_diferencial_aliquota", baseInformada}});
  return primeiro(*q);
}

double CalculaValorDifAliquota(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                               double aliquotaInterna, double base) {
  auto q = abre("SELECT /*PRG #1757*/ ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(:p_forma_calculo_difal, :p_valor_mercadoria,"
                " :p_base_diferencial_aliquota, :p_diferencial_aliquota, :p_aliquota_icms_interno, :p_aliquota_estado_origem)"
                " Valor_Diferencial_Aliquota FROM ZORDA.DUAL",
                {{"p_forma_calculo_difal", forma},
                 {"p_valor_mercadoria", valorMercadoria},
                 {"p_base_diferencial_aliquota", base},
                 {"p_diferencial_aliquota", diferencial},
                 {"p_aliquota_icms_interno", aliquotaInterna},
                 {"p_aliquota_estado_origem", aliquotaOrigem}});
  return primeiro(*q);
}

void CalculaDifAliquota(const QString& forma, double& valor, double& base, double valorMercadoria, double diferencial,
                        double aliquotaOrigem, double aliquotaInterna, int baseLiberada, double baseInformada) {
  valor = 0;
  base = 0;
  base = CalculaBaseDifAliquota(forma, valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna, baseLiberada, baseInformada);
  valor = CalculaValorDifAliquota(forma, valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna, base);
}

void BuscaFormaCalculoDifal(const QString& situacao, const QString& ufOrigem, const QString& ufDestino, double fornecedor,
                            double material, double categoria, double natureza, double enquadramento, double classificacao,
                            double cfop, const QDate& dataEntrada, QString& forma) {
  forma = QStringLiteral("U");
  auto cfg = abre("SELECT /*PRG #1757*/ NVL(ATIVA_NOTA_ENTRADA_UNIFICADA, 0) A,"
                  " CASE WHEN INICIO_IMPOSTO_ENTRADA_AUTO IS NULL THEN 0 ELSE 1 END I FROM ZORDA.CONFIG_ZORDA",
                  {});
  const bool regras = !cfg->isEmpty() && num(*cfg, "I") == 1 && num(*cfg, "A") > 0;
  if (regras) {
    // Among rules of one level the lowest key decides.
    auto r = abre(
        "SELECT /*PRG #1757*/ DIFAL_FORMA_CALCULO,"
        "       CASE WHEN NVL(NATUREZA_ESTABELECIMENTO,0) <> 0 AND NVL(ENQUADRAMENTO_ESTABELECIMENTO,0) <> 0"
        "                 AND NVL(ID_CLASSIFICACAO_FISCAL,0) <> 0 THEN 0"
        "            WHEN NVL(NATUREZA_ESTABELECIMENTO,0) <> 0 AND NVL(ENQUADRAMENTO_ESTABELECIMENTO,0) <> 0 THEN 1"
        "            WHEN NVL(NATUREZA_ESTABELECIMENTO,0) <> 0 AND NVL(ID_CLASSIFICACAO_FISCAL,0) <> 0 THEN 2"
        "            WHEN NVL(ENQUADRAMENTO_ESTABELECIMENTO,0) <> 0 AND NVL(ID_CLASSIFICACAO_FISCAL,0) <> 0 THEN 3"
        "            WHEN NVL(NATUREZA_ESTABELECIMENTO,0) <> 0 THEN 4"
        "            WHEN NVL(ID_CLASSIFICACAO_FISCAL,0) <> 0 THEN 5"
        "            WHEN NVL(ENQUADRAMENTO_ESTABELECIMENTO,0) <> 0 THEN 6 ELSE 7 END NIVEL"
        "  FROM ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS"
        " WHERE UF_ORIGEM = :UF_ORIGEM AND UF_DESTINO = :UF_DESTINO AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"
        "   AND (DATA_INICIAL IS NULL OR TRUNC(DATA_INICIAL) <= TRUNC(:DATA))"
        "   AND (DATA_FINAL IS NULL OR TRUNC(DATA_FINAL) >= TRUNC(:DATA))"
        "   AND (NVL(NATUREZA_ESTABELECIMENTO,0) = 0 OR NVL(:NATUREZA,0) = 0 OR NATUREZA_ESTABELECIMENTO = :NATUREZA)"
        "   AND (NVL(ENQUADRAMENTO_ESTABELECIMENTO,0) = 0 OR NVL(:ENQUADRAMENTO,0) = 0 OR ENQUADRAMENTO_ESTABELECIMENTO = :ENQUADRAMENTO)"
        "   AND (NVL(ID_CLASSIFICACAO_FISCAL,0) = 0 OR NVL(:CLASSIFICACAO,0) = 0 OR ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO)"
        "   AND (NVL(CODIGO_NATUREZA_OPERACAO,0) = 0 OR NVL(:CFOP,0) = 0 OR CODIGO_NATUREZA_OPERACAO = :CFOP)"
        "   AND (NVL(CODIGO_SITUACAO_TRIBUTARIA,'0') = '0' OR NVL(:CST,'0') = '0' OR CODIGO_SITUACAO_TRIBUTARIA = :CST)"
        " ORDER BY NIVEL, ID_PARAMETRO_IMP_ENT_ICMS",
        {{"UF_ORIGEM", ufOrigem},
         {"UF_DESTINO", ufDestino},
         {"CATEGORIA", categoria},
         {"DATA", QVariant(dataEntrada.startOfDay())},
         {"NATUREZA", zeroNulo(natureza)},
         {"ENQUADRAMENTO", zeroNulo(enquadramento)},
         {"CLASSIFICACAO", zeroNulo(classificacao)},
         {"CFOP", zeroNulo(cfop)},
         {"CST", situacao.isEmpty() ? QVariant() : QVariant(situacao)}});
    if (!r->isEmpty()) {
      forma = r->field(0).asString();
      return;
    }
  }
  auto c = abre("SELECT /*PRG #1757*/ C.FORMA_CALCULO_DIFAL FROM ZORDA_MAT.MATERIAL M"
                "  JOIN ZORDA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL"
                " WHERE M.CODIGO_MATERIAL = :MATERIAL AND C.POSSUI_EXCECAO_REGRA_DIFAL = 1",
                {{"MATERIAL", material}});
  if (!c->isEmpty()) {
    forma = c->field(0).asString();
    return;
  }
  auto f = abre("SELECT /*PRG #1757*/ FORMA_CALCULO_DIFAL FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F", {{"F", fornecedor}});
  if (!f->isEmpty())
    forma = f->field(0).asString();
}

bool MarcaAutoNotaEntradaDifal(double empresa) {
  auto q = abre("SELECT /*PRG #1757*/ NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) FROM ZORDA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :E",
                {{"E", empresa}});
  return primeiro(*q) > 0;
}

bool VerificaCalculoDifalCte(const QString& modelo, double notaEntrada) {
  if (modelo != QLatin1String("57"))
    return false;
  auto q = abre("SELECT ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE(:SEQUENCIAL_NOTA_ENTRADA)CALCULA FROM ZORDA.DUAL",
                {{"SEQUENCIAL_NOTA_ENTRADA", notaEntrada}});
  return primeiro(*q) > 0;
}

ResultadoPartilha CalculaDifalPartilha(const QString& forma, PartilhaDifal& p) {
  if (p.percentualPartilha == 0)
    p.percentualPartilha = 100;
  if (p.percentualPobreza <= 0)
    p.percentualPobreza = 0;
  if (!(p.aliquotaDestino > 0 && p.aliquotaInterestadual > 0 && p.percentualPartilha > 0)) {
    p.baseDestino = p.valorInicio = p.valorDestino = p.valorPobreza = 0;
    return p.aliquotaDestino <= 0 ? ResultadoPartilha::SemAliquotaDestino : ResultadoPartilha::Zerado;
  }
  if (p.valorMercadoria <= 0)
    return ResultadoPartilha::SemMercadoria;
  const bool baseUnica = forma == QLatin1String("U");
  if (!baseUnica && p.aliquotaDestino >= 100)
    return ResultadoPartilha::DestinoInvalido;
  const double dif = CalculaDiferencialAliquota(p.aliquotaDestino, p.aliquotaInterestadual);
  const double base0 = CalculaBaseDifAliquota(forma, p.baseIcms, dif, p.aliquotaInterestadual, p.aliquotaDestino, 0, 0);
  const double val0 = CalculaValorDifAliquota(forma, p.baseIcms, dif, p.aliquotaInterestadual, p.aliquotaDestino, base0);
  // Every step on the decimals, each round2 cutting its exact value once (halves to even).
  const auto r2 = [](const ora::Exact& v) { return v.rounded(2, ora::Rounding::HalfEven); };
  const ora::Exact baseIcms = x(p.baseIcms), destino = x(p.aliquotaDestino), partilha = x(p.percentualPartilha),
                   reducao = x(p.reducaoDestino), pobreza = x(p.percentualPobreza), cem = ora::Exact::fromInteger(100);
  const ora::Exact origem = r2(porCento(x(p.aliquotaInterestadual) * baseIcms));
  if (baseUnica) {
    p.baseDestino = base0;
    ora::Exact b = x(base0), d = x(val0);
    if (p.reducaoDestino > 0) {
      b = x(ArredondaBanco2((b - porCento(reducao * b)).toDouble()));
      d = r2(porCento(destino * b)) - origem;
    }
    p.valorDestino = r2(porCento(partilha * d)).toDouble();
    p.valorInicio = r2(porCento(d * (cem - partilha))).toDouble();
    p.valorPobreza = p.percentualPobreza <= 0 ? 0 : r2(porCento(pobreza * b)).toDouble();
    return ResultadoPartilha::Calculado;
  }
  ora::Exact d;
  if (p.reducaoDestino <= 0 && p.percentualPobreza <= 0) {
    p.baseDestino = base0;
    d = x(val0);
  } else {
    ora::Exact g = r2(baseIcms - origem);
    if (p.reducaoDestino > 0) g = r2(g - porCento(reducao * g));
    ora::Exact r = porCento(pobreza + destino);
    if (r >= ora::Exact::fromInteger(1) && p.aliquotaDestino < 100) r = porCento(destino);
    // The destination rate is below 100 here, so 1 - r is never zero.
    const ora::Exact base = g.dividedBy(ora::Exact::fromInteger(1) - r, 2, ora::Rounding::HalfEven);
    p.baseDestino = base.toDouble();
    d = r2(base * r) - origem;
  }
  const ora::Exact valorPobreza = p.percentualPobreza <= 0 ? ora::Exact() : r2(porCento(pobreza * baseIcms));
  const ora::Exact valorDestino = r2(porCento((d - valorPobreza) * partilha));
  p.valorPobreza = valorPobreza.toDouble();
  p.valorDestino = valorDestino.toDouble();
  p.valorInicio = r2(d - valorPobreza - valorDestino).toDouble();
  return ResultadoPartilha::Calculado;
}

QString MensagemPartilhaDifal(ResultadoPartilha r) {
  switch (r) {
    case ResultadoPartilha::SemAliquotaDestino:
      return QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!");
    case ResultadoPartilha::DestinoInvalido:
      return QStringLiteral("A Alíquota UF Término deve ser menor que 100%.");
    default:
      return QString();
  }
}

}  // namespace zorda::purchasing::inbound
