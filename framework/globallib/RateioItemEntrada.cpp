#include "framework/globallib/RateioItemEntrada.h"

#include "framework/globallib/BaseDados_p.h"
#include "framework/rotinas/Rotinas.h"

namespace zorda::framework {

using zorda::rotinas::Arredonda;

namespace {

double R2(double v) { return Arredonda(2, v); }

// The item's share of an invoice amount; an invoice without total shares nothing (the original
// divided by zero there).
double parte(double bruto, double totalNota, double valorNota) {
  if (totalNota == 0)
    return 0;
  return R2(bruto * 100 / totalNota * valorNota / 100);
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
  const double descontoItem = DescontoItem.isNull() ? 0.0 : DescontoItem.toDouble();
  const double bruto = ValorItem + descontoItem;

  if (DescontosNota > 0)
    ValorDesconto = parte(bruto, TotalNota, DescontosNota);
  if (DespesasNota > 0)
    ValorDespesa = parte(bruto, TotalNota, DespesasNota);
  if (AplicaDiferenca == 1)
    DiferencaRateioItemEntrada(ValorDesconto, ValorDespesa, ValorItem, DescontosNota, DespesasNota, IdItem, IdNota);

  auto calculaBase = [&] {
    if (!(Base == 0 || RecalculaBase == 1) || bruto <= 0)
      return;
    const double montante = (Modalidade == 1 && ValorPauta > 0) ? ValorPauta : bruto;
    double soma = montante + IpiBase + ValorDespesa + Frete;
    if (IgnoraDesconto == 0)
      soma -= ValorDesconto;
    const double valorReducao = R2(soma * Reducao / 100);
    Base = R2(soma - valorReducao);
  };

  if (TipoTributacao != 1 && Transferencia == 0) {
    Aliquota = 0;
    Reducao = 0;
    calculaBase();
    if (CalculaValor == 1)
      Valor = 0;
    return;
  }
  if (TipoTributacao != 1 && Transferencia == 1) {
    Valor = R2(Base * Aliquota / 100) * (1 - Diferimento / 100);
    return;
  }

  calculaBase();
  if (CalculaValor != 1)
    return;
  if (detail::configuracao(QStringLiteral("codigo_pais_empresa")).toInt() != 5860) {
    Valor = R2(Base * Aliquota / 100);
  } else {
    // The tax is included in the price: take it out of the base.
    const int casas = casasPais5860(IdNota);
    Base = Arredonda(casas, Base);
    Valor = Aliquota != 0 ? Arredonda(casas, Base * Aliquota / (100 + Aliquota)) : 0;
    Base = Base - Valor;
  }
  Valor = Valor * (1 - Diferimento / 100);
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
    ValorDesconto += restoDesconto;
    ValorDespesa += restoDespesa;
  }
}

}  // namespace zorda::framework
