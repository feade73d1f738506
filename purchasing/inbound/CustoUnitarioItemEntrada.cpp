#include "purchasing/inbound/CustoUnitarioItemEntrada.h"

#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "purchasing/inbound/ConsultaNota.h"

#include <QSet>
#include <charconv>
#include <cmath>
#include <functional>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;

namespace {

// The invoices completing a given one (same supplier, or customer on a return), of any company: the
// walk goes on in the company of the invoice found.
constexpr const char* kNotasComplementares = R"(SELECT NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA,
  DECODE(NVL(C.DEVOLUCAO, 0), 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) COD_CLI_FOR, NVL(C.DEVOLUCAO, 0) DEVOLUCAO
FROM ZORDA_MAT.NOTA_ENTRADA NE, ZORDA_MAT.NOTA_ENTRADA NE2, ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C
WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NE.CODIGO_EMPRESA = :EMPRESA
  AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE
  AND DECODE(:DEVOLUCAO, 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) = :CLI_FOR
  AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE2.SEQUENCIAL_CATEGORIA_ENTRADA
ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA)";
// The invoice a given one completes.
constexpr const char* kNotaOrigem = R"(SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA,
  DECODE(NVL(C.DEVOLUCAO, 0), 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) COD_CLI_FOR, NVL(C.DEVOLUCAO, 0) DEVOLUCAO
FROM ZORDA_MAT.NOTA_ENTRADA NE2, ZORDA_MAT.NOTA_ENTRADA NE, ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C
WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NE2.CODIGO_EMPRESA = :EMPRESA
  AND NE.NOTA_ENTRADA = NE2.NOTA_COMPLEMENTO AND NE.SERIE = NE2.SERIE_COMPLEMENTO
  AND DECODE(:DEVOLUCAO, 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) = :CLI_FOR
  AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA)";
// The stored items of an invoice for a material, with the invoice's totals.
constexpr const char* kItensDaNota = R"(SELECT N.CODIGO_INDICE, N.DATA_EMISSAO, N.CODIGO_EMPRESA,
  N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA, N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA,
  N.FRETE FRETE_NOTA, I.*
FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)";
constexpr const char* kDevolucaoDaCategoria = R"(SELECT NVL(C.DEVOLUCAO, 0) FROM ZORDA_MAT.NOTA_ENTRADA N
  JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

struct Elo {
  double sequencial, empresa, cliFor, devolucao;
};

// The next invoice of the chain (complement or origin), or none.
bool proximo(const char* texto, Elo& elo) {
  auto q = consulta::abre(texto, {{"SEQUENCIAL_NOTA_ENTRADA", elo.sequencial},
                                  {"EMPRESA", elo.empresa},
                                  {"DEVOLUCAO", elo.devolucao},
                                  {"CLI_FOR", elo.cliFor}});
  if (q->isEmpty())
    return false;
  elo = {q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat(), q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
         q->fieldByName(QStringLiteral("COD_CLI_FOR")).asFloat(), q->fieldByName(QStringLiteral("DEVOLUCAO")).asFloat()};
  return true;
}

using zorda::data::Currency;
using R = Currency::Rounding;

// A column of the row as the exact decimal it holds.
Currency v(const ValorDaLinha& l, const char* coluna) { return Currency::fromNumber(l(coluna)); }
// To cents: the "0.00" pattern, halves away from zero.
Currency centavos(Currency x) { return x.rounded(2, R::HalfUp); }
// A column to cents straight from the decimal it holds (a column with more than four places is not
// first cut to four).
Currency centavosDe(const ValorDaLinha& l, const char* coluna) { return Currency::fromNumber(l(coluna), R::HalfUp, 2); }
Currency credito(const ValorDaLinha& l, const char* flag, Currency valor) { return l(flag) == 1 ? valor : Currency(); }

// The hundredths of N / D (D > 0) by TruncaDuasCasas: the whole part, then the fraction's hundredths
// with a hundredth of a hundredth added before they are cut toward zero.
qint64 centesimosTruncados(__int128 N, __int128 D) {
  const __int128 inteiro = N / D;
  const __int128 fracao = N - inteiro * D;  // the sign of N
  // trunc(fracao / D × 100 + 0.0001) = trunc((fracao × 10^6 + D) / (D × 10^4)).
  const __int128 centesimos = (fracao * 1000000 + D) / (D * 10000);
  return static_cast<qint64>(inteiro * 100 + centesimos);
}

// Both forms: `mercadoria` is the goods value the base and result use; `parte` the row's share of
// an invoice value, to cents.
double custoLiquido(const ValorDaLinha& l, Currency mercadoria, const std::function<Currency(Currency)>& parte) {
  const Currency M = v(l, "VALOR_MERCADORIA");
  const Currency D = parte(v(l, "DESCONTOS_NOTA"));
  const Currency E = parte(v(l, "DESPESAS_ACESSORIAS_NOTA"));
  const Currency F = centavosDe(l, "VALOR_FRETE");
  const Currency ipi = credito(l, "CREDITA_IPI", Currency::product({v(l, "IPI"), M}, R::HalfUp, 2, 100));
  Currency icms;
  if (l("CREDITA_ICMS") == 1) {
    const Currency M2 = centavos(mercadoria);
    const Currency aliquota = centavosDe(l, "ICMS");
    // (M2 − D) less its reduction percentage, to cents at once.
    const Currency base =
        Currency::product({M2 - D, Currency::fromInteger(100) - centavosDe(l, "REDUCAO_ICMS")}, R::HalfUp, 2, 100);
    icms = !base.isZero() ? Currency::product({aliquota, base}, R::HalfUp, 2, 100)
                          : Currency::product({M2 - D, aliquota}, R::HalfUp, 2, 100);
  }
  const Currency pis = credito(l, "CREDITA_PIS", centavosDe(l, "VALOR_PIS_NFE"));
  const Currency cofins = credito(l, "CREDITA_COFINS", centavosDe(l, "VALOR_COFINS_NFE"));
  Currency st, stRetido;
  if (l("CREDITA_ICMS_ST") == 1) {
    st = centavosDe(l, "VALOR_ICMS_ST");
    if (l("VALOR_ICMS_ST_RETIDO") > 0 && l("VALOR_ICMS_ST") == 0)
      stRetido = centavosDe(l, "VALOR_ICMS_ST_RETIDO");
  }
  // The differential rate as the row holds it.
  const Currency dif = centavosDe(l, "VALOR_DIFERENCIAL_ALIQUOTA");
  return centavos(centavos(mercadoria) + centavosDe(l, "VALOR_IPI") - ipi - icms - pis - cofins - D + E + F + st + stRetido + dif)
      .toDouble();
}

}  // namespace

double ParaCentavos(double valor) { return Currency::fromNumber(valor, R::HalfUp, 2).toDouble(); }

double TruncaDuasCasas(double x) {
  // The decimal the double stands for, as digits over a power of ten.
  if (!std::isfinite(x) || std::fabs(x) >= 1e15)
    return x;
  char buf[400];
  const auto fim = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed).ptr;
  __int128 N = 0, D = 1;
  bool negativo = false, fracao = false;
  for (const char* p = buf; p != fim; ++p) {
    if (*p == '-') {
      negativo = true;
    } else if (*p == '.') {
      fracao = true;
    } else if (D < __int128(1e18)) {  // beyond 18 places nothing reaches the hundredths' bump
      N = N * 10 + (*p - '0');
      if (fracao)
        D *= 10;
    }
  }
  return Currency::fromScaled(centesimosTruncados(negativo ? -N : N, D) * 100).toDouble();
}

double CustoLiquidoItem(const ValorDaLinha& l) {
  // The row's share is the unrounded proportion of its goods in the invoice's products.
  const Currency M = v(l, "VALOR_MERCADORIA"), total = v(l, "TOTAL_PRODUTOS_NOTA");
  return custoLiquido(l, M, [&](Currency valor) { return total.isZero() ? Currency() : Currency::mulDiv(valor, M, total, R::HalfUp, 2); });
}

double CustoLiquidoItemEntrada(const ValorDaLinha& l) {
  const Currency G = v(l, "VALOR_MERCADORIA") + v(l, "VALOR_DESCONTO_ITEM");
  const Currency total = v(l, "TOTAL_PRODUTOS_NOTA");
  // The share as a percentage cut to two places (TruncaDuasCasas of G × 100 / total).
  Currency share;
  if (!total.isZero()) {
    const bool negativo = total.isNegative();
    const __int128 N = __int128(G.scaled()) * 100 * (negativo ? -1 : 1), D = __int128(total.scaled()) * (negativo ? -1 : 1);
    share = Currency::fromScaled(centesimosTruncados(N, D) * 100);
  }
  return custoLiquido(l, G, [&](Currency valor) { return Currency::product({valor, share}, R::HalfUp, 2, 100); });
}

double ValorUnitarioItem(const NotaDoItem& nota, double codigoMaterial, const ValorDaLinha& item, bool semClasse) {
  const auto custo = semClasse ? CustoLiquidoItemEntrada : CustoLiquidoItem;
  // 1.
  double devolucao = 0;
  if (nota.sequencial != 0) {
    auto q = consulta::abre(kDevolucaoDaCategoria, {{"SEQUENCIAL_NOTA_ENTRADA", nota.sequencial}});
    devolucao = q->isEmpty() ? 0 : q->field(0).asFloat();
  }
  Elo elo{nota.sequencial, nota.empresa, devolucao != 0 ? nota.codigoCliente : nota.codigoFornecedor, devolucao};
  // 2. Forward to the last complement.
  QSet<double> vistas{elo.sequencial};
  for (Elo seguinte = elo; proximo(kNotasComplementares, seguinte) && !vistas.contains(seguinte.sequencial);) {
    vistas.insert(seguinte.sequencial);
    elo = seguinte;
  }
  // 3. Back to the first purchase, summing.
  Currency total;
  double quantidade = 0;
  vistas.clear();
  for (;;) {
    vistas.insert(elo.sequencial);
    if (elo.sequencial != nota.sequencial) {
      auto q = consulta::abre(kItensDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", elo.sequencial}, {"CODIGO_MATERIAL", codigoMaterial}});
      if (!q->isEmpty()) {
        const ValorDaLinha linha = [&q](const char* c) {
          const zorda::data::Field* f = q->findField(QLatin1String(c));
          return f && !f->isNull() ? f->asFloat() : 0.0;
        };
        total = centavos(total + Currency::fromNumber(custo(linha)));
        quantidade = linha("QUANTIDADE_UND");
      }
    } else {
      const ValorDaLinha linha = [&nota, &item](const char* c) {
        const QLatin1String n(c);
        if (n == QLatin1String("TOTAL_PRODUTOS_NOTA"))
          return nota.totalProdutos;
        if (n == QLatin1String("DESCONTOS_NOTA"))
          return nota.descontos;
        if (n == QLatin1String("DESPESAS_ACESSORIAS_NOTA"))
          return nota.despesasAcessorias;
        if (n == QLatin1String("FRETE_NOTA"))
          return nota.frete;
        return item(c);
      };
      total = centavos(total + Currency::fromNumber(custo(linha)));
      quantidade = linha("QUANTIDADE_UND");
    }
    Elo anterior = elo;
    if (!proximo(kNotaOrigem, anterior) || vistas.contains(anterior.sequencial))
      break;
    elo = anterior;
  }
  // 4, 5. The cost over the quantity as VALOR_UNITARIO keeps it (NUMBER(15,6)): the exact quotient
  // of the two decimals cut once to six places, halves up (0.57 over 0.256 is 2.2265625: 2.226563).
  const ora::Exact divisor = quantidade == 0 ? ora::Exact::fromInteger(1) : ora::Exact::fromNumber(quantidade);
  return ora::Exact::fromNumber(total.toDouble()).dividedBy(divisor, 6, ora::Rounding::HalfUp).toDouble();
}

}  // namespace zorda::purchasing::inbound
