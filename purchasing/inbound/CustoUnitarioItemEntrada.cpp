#include "purchasing/inbound/CustoUnitarioItemEntrada.h"

#include "framework/U_ZORDA.h"
#include "platform/printing/displayformat.h"

#include <QSet>
#include <cmath>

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
  auto q = novaQuery(QString::fromUtf8(texto));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(elo.sequencial);
  q->paramByName(QStringLiteral("EMPRESA")).setValue(elo.empresa);
  q->paramByName(QStringLiteral("DEVOLUCAO")).setValue(elo.devolucao);
  q->paramByName(QStringLiteral("CLI_FOR")).setValue(elo.cliFor);
  q->open();
  if (q->isEmpty())
    return false;
  elo = {q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat(), q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
         q->fieldByName(QStringLiteral("COD_CLI_FOR")).asFloat(), q->fieldByName(QStringLiteral("DEVOLUCAO")).asFloat()};
  return true;
}

double credito(const ValorDaLinha& l, const char* flag, double valor) { return l(flag) == 1 ? valor : 0; }

// Both forms: `mercadoria` is the goods value the share, base and result use; `share` the row's
// percentage of the invoice's products.
double custoLiquido(const ValorDaLinha& l, double mercadoria, double share) {
  const double M = l("VALOR_MERCADORIA");
  const double D = ParaCentavos(l("DESCONTOS_NOTA") * share / 100);
  const double E = ParaCentavos(l("DESPESAS_ACESSORIAS_NOTA") * share / 100);
  const double F = ParaCentavos(l("VALOR_FRETE"));
  const double ipi = credito(l, "CREDITA_IPI", ParaCentavos(l("IPI") * M / 100));
  double icms = 0;
  if (l("CREDITA_ICMS") == 1) {
    const double M2 = ParaCentavos(mercadoria);
    const double base = ParaCentavos((M2 - D) - (M2 - D) * ParaCentavos(l("REDUCAO_ICMS")) / 100);
    icms = base != 0 ? ParaCentavos(ParaCentavos(l("ICMS")) * base / 100) : ParaCentavos((M2 - D) * ParaCentavos(l("ICMS")) / 100);
  }
  const double pis = credito(l, "CREDITA_PIS", ParaCentavos(l("VALOR_PIS_NFE")));
  const double cofins = credito(l, "CREDITA_COFINS", ParaCentavos(l("VALOR_COFINS_NFE")));
  double st = 0, stRetido = 0;
  if (l("CREDITA_ICMS_ST") == 1) {
    st = ParaCentavos(l("VALOR_ICMS_ST"));
    if (l("VALOR_ICMS_ST_RETIDO") > 0 && l("VALOR_ICMS_ST") == 0)
      stRetido = ParaCentavos(l("VALOR_ICMS_ST_RETIDO"));
  }
  // The differential rate as the row holds it.
  const double dif = ParaCentavos(l("VALOR_DIFERENCIAL_ALIQUOTA"));
  return ParaCentavos(ParaCentavos(mercadoria) + ParaCentavos(l("VALOR_IPI")) - ipi - icms - pis - cofins - D + E + F + st +
                      stRetido + dif);
}

}  // namespace

double ParaCentavos(double valor) {
  return zorda::printing::formatNumber(valor, QStringLiteral("0.00"), QLatin1Char('.'), QLatin1Char(',')).toDouble();
}

double TruncaDuasCasas(double x) {
  const double frac = x - std::trunc(x);
  return x - frac + std::trunc(frac * 100 + 0.0001) / 100;
}

double CustoLiquidoItem(const ValorDaLinha& l) {
  const double total = l("TOTAL_PRODUTOS_NOTA");
  const double share = total != 0 ? l("VALOR_MERCADORIA") * 100 / total : 0;
  return custoLiquido(l, l("VALOR_MERCADORIA"), share);
}

double CustoLiquidoItemEntrada(const ValorDaLinha& l) {
  const double G = l("VALOR_MERCADORIA") + l("VALOR_DESCONTO_ITEM");
  const double total = l("TOTAL_PRODUTOS_NOTA");
  const double share = total != 0 ? TruncaDuasCasas(G * 100 / total) : 0;
  return custoLiquido(l, G, share);
}

double ValorUnitarioItem(const NotaDoItem& nota, double codigoMaterial, const ValorDaLinha& item, bool semClasse) {
  const auto custo = semClasse ? CustoLiquidoItemEntrada : CustoLiquidoItem;
  // 1.
  double devolucao = 0;
  if (nota.sequencial != 0) {
    auto q = novaQuery(QString::fromUtf8(kDevolucaoDaCategoria));
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota.sequencial);
    q->open();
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
  double total = 0, quantidade = 0;
  vistas.clear();
  for (;;) {
    vistas.insert(elo.sequencial);
    if (elo.sequencial != nota.sequencial) {
      auto q = novaQuery(QString::fromUtf8(kItensDaNota));
      q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(elo.sequencial);
      q->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigoMaterial);
      q->open();
      if (!q->isEmpty()) {
        const ValorDaLinha linha = [&q](const char* c) {
          const zorda::data::Field* f = q->findField(QLatin1String(c));
          return f && !f->isNull() ? f->asFloat() : 0.0;
        };
        total = ParaCentavos(total + custo(linha));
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
      total = ParaCentavos(total + custo(linha));
      quantidade = linha("QUANTIDADE_UND");
    }
    Elo anterior = elo;
    if (!proximo(kNotaOrigem, anterior) || vistas.contains(anterior.sequencial))
      break;
    elo = anterior;
  }
  // 4, 5.
  return total / (quantidade == 0 ? 1 : quantidade);
}

}  // namespace zorda::purchasing::inbound
