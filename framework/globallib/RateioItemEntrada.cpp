#include "framework/globallib/RateioItemEntrada.h"

#include "framework/globallib/BaseDados_p.h"
#include "platform/engine/exact.h"

namespace zorda::framework {

namespace {

// Every amount, rate and share on the decimal its NUMBER holds, rounded where the routine rounds to
// the cent with halves to even: 25 % of 1 000.10 is 250.025, which goes to 250.02, where the double
// 250.02500000000001 went to 250.03.
using ora::Exact;
Exact d(double v) { return Exact::fromNumber(v); }
Exact R2(const Exact& v) { return v.rounded(2, ora::Rounding::HalfEven); }
const Exact kCem = Exact::fromInteger(100);
Exact percentual(const Exact& v) { return v * Exact::fromUnits(1, 2); }

// The item's share of an invoice amount from the exact quotient; an invoice without total shares
// nothing (the original divided by zero there).
Exact parte(const Exact& bruto, double totalNota, double valorNota) {
  if (totalNota == 0)
    return {};
  return (bruto * d(valorNota)).dividedBy(d(totalNota), 2, ora::Rounding::HalfEven);
}

bool mesmoValor(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull())
    return false;
  bool okA = false, okB = false;
  const double da = a.toDouble(&okA), db = b.toDouble(&okB);
  if (okA && okB)
    return da == db;
  return a.toString() == b.toString();
}

// Decimals of the tax-included calculation: whole units for the national currency, cents otherwise.
int casasPais5860(double idNota) {
  auto q = detail::novaQuery(QStringLiteral(
      "SELECT codigo_indice FROM ZORDA_MAT.NOTA_ENTRADA WHERE sequencial_nota_entrada = :sequencial_nota_entrada"));
  q->paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(idNota);
  const QVariant indice = detail::primeiroValor(*q);
  return mesmoValor(indice, detail::configuracao(QStringLiteral("moeda_nacional"))) ? 0 : 2;
}

}  // namespace

void RateiaDescontoDespesaItem(double& Aliquota, double& Reducao, double& Base, double DescontosNota,
                               double ValorItem, double TotalNota, double DespesasNota, double Frete,
                               double IpiBase, int TipoTributacao, int AplicaDiferenca, double& ValorDesconto,
                               double& ValorDespesa, double& Valor, int RecalculaBase, int CalculaValor,
                               double IdNota, double IdItem, int IgnoraDesconto, int Transferencia,
                               double Diferimento, const QVariant& DescontoItem, int Modalidade,
                               double ValorPauta) {
  ValorDesconto = 0;
  ValorDespesa = 0;
  const Exact bruto = d(ValorItem) + (DescontoItem.isNull() ? Exact() : d(DescontoItem.toDouble()));

  if (DescontosNota > 0)
    ValorDesconto = parte(bruto, TotalNota, DescontosNota).toDouble();
  if (DespesasNota > 0)
    ValorDespesa = parte(bruto, TotalNota, DespesasNota).toDouble();
  if (AplicaDiferenca == 1)
    DiferencaRateioItemEntrada(ValorDesconto, ValorDespesa, ValorItem, DescontosNota, DespesasNota, IdItem, IdNota);

  auto calculaBase = [&] {
    if (!(Base == 0 || RecalculaBase == 1) || bruto <= Exact())
      return;
    const Exact montante = (Modalidade == 1 && ValorPauta > 0) ? d(ValorPauta) : bruto;
    Exact soma = montante + d(IpiBase) + d(ValorDespesa) + d(Frete);
    if (IgnoraDesconto == 0)
      soma -= d(ValorDesconto);
    const Exact valorReducao = R2(percentual(soma * d(Reducao)));
    Base = R2(soma - valorReducao).toDouble();
  };
  const Exact naoDiferido = kCem - d(Diferimento);

  if (TipoTributacao != 1 && Transferencia == 0) {
    Aliquota = 0;
    Reducao = 0;
    calculaBase();
    if (CalculaValor == 1)
      Valor = 0;
    return;
  }
  if (TipoTributacao != 1 && Transferencia == 1) {
    Valor = percentual(R2(percentual(d(Base) * d(Aliquota))) * naoDiferido).toDouble();
    return;
  }

  calculaBase();
  if (CalculaValor != 1)
    return;
  Exact valor;
  if (detail::configuracao(QStringLiteral("codigo_pais_empresa")).toInt() != 5860) {
    valor = R2(percentual(d(Base) * d(Aliquota)));
  } else {
    // The tax is included in the price: take it out of the base.
    const int casas = casasPais5860(IdNota);
    const Exact base = d(Base).rounded(casas, ora::Rounding::HalfEven);
    if (Aliquota != 0)
      valor = (base * d(Aliquota)).dividedBy(kCem + d(Aliquota), casas, ora::Rounding::HalfEven);
    Base = (base - valor).toDouble();
  }
  // Not rounded again.
  Valor = percentual(valor * naoDiferido).toDouble();
}

void DiferencaRateioItemEntrada(double& ValorDesconto, double& ValorDespesa, double /*ValorItem*/,
                                double DescontosNota, double DespesasNota, double IdItem, double IdNota) {
  auto q = detail::novaQuery(QStringLiteral(
      "SELECT :descontos_nota - (NVL(SUM(desconto_nota), 0) + :valor_desconto) RESTO_DESCONTO,\n"
      "       :despesas_nota - (NVL(SUM(despesas_acessorias), 0) + :valor_despesa) RESTO_DESPESA\n"
      "  FROM ZORDA_MAT.ITEM_ENTRADA\n"
      " WHERE sequencial_nota_entrada = :sequencial_nota_entrada\n"
      "   AND sequencial_item_entrada <> :sequencial_item_entrada\n"
      "   AND (:descontos_nota > 0 OR :despesas_nota > 0)\n"
      "HAVING COUNT(*) > 0"));
  q->paramByName(QStringLiteral("descontos_nota")).setAsFloat(DescontosNota);
  q->paramByName(QStringLiteral("despesas_nota")).setAsFloat(DespesasNota);
  q->paramByName(QStringLiteral("valor_desconto")).setAsFloat(ValorDesconto);
  q->paramByName(QStringLiteral("valor_despesa")).setAsFloat(ValorDespesa);
  q->paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(IdNota);
  q->paramByName(QStringLiteral("sequencial_item_entrada")).setAsFloat(IdItem);
  q->open();
  if (q->isEmpty())
    return;
  const double restoDesconto = q->fieldByName(QStringLiteral("RESTO_DESCONTO")).asFloat();
  const double restoDespesa = q->fieldByName(QStringLiteral("RESTO_DESPESA")).asFloat();
  if (restoDesconto == 0 && restoDespesa == 0)
    return;

  // The largest item takes the remainder; among equal values the first registered one.
  auto maior = detail::novaQuery(QStringLiteral(
      "SELECT sequencial_item_entrada FROM ZORDA_MAT.ITEM_ENTRADA\n"
      " WHERE sequencial_nota_entrada = :sequencial_nota_entrada\n"
      " ORDER BY valor_total DESC, sequencial_item_entrada"));
  maior->paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(IdNota);
  const QVariant idMaior = detail::primeiroValor(*maior);
  if (!idMaior.isNull() && idMaior.toDouble() == IdItem) {
    ValorDesconto = (d(ValorDesconto) + d(restoDesconto)).toDouble();
    ValorDespesa = (d(ValorDespesa) + d(restoDespesa)).toDouble();
  }
}

}  // namespace zorda::framework
