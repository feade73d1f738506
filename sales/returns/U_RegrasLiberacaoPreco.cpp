#include "sales/returns/U_RegrasLiberacaoPreco.h"

#include "framework/rotinas/Rotinas.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"

#include <QLocale>
#include <algorithm>

namespace zorda::sales::returns {

namespace {

const char* const kSemPermissao = "Usuário não tem permissão para liberação de preço.";

bool contem(const FaixaLiberacao& f, const MedidasDesconto& m) {
  const double medida = f.tipo == QLatin1String("V") ? m.valor : m.percentual;
  return f.minimo <= medida && medida <= f.maximo;
}

QString recusa(const FaixaLiberacao& f, const MedidasDesconto& m, double liberado) {
  const QLocale br(QLocale::Portuguese, QLocale::Brazil);
  if (f.tipo == QLatin1String("V"))
    return QStringLiteral("Usuário não tem permissão de liberação de preço de R$ ") + br.toString(liberado, 'f', 4);
  return QStringLiteral("Usuário não tem permissão de liberação de preço de ") + br.toString(m.percentual, 'g', 15) +
         QLatin1Char('%');
}

DecisaoAlcada semFaixas(bool permiteForaFaixa) {
  if (!permiteForaFaixa)
    return {Alcada::Recusada, QString::fromUtf8(kSemPermissao)};
  return {Alcada::ForaDasFaixas, QString()};
}

}  // namespace

MedidasDesconto medidasDesconto(double anterior, double liberado) {
  MedidasDesconto m;
  // On the prices' decimals, each measure cut once to cents with an exact half to the even cent.
  const ora::Exact a = ora::Exact::fromNumber(anterior), l = ora::Exact::fromNumber(liberado);
  if (a > l) {
    const ora::Exact queda = a - l;
    m.percentual = (queda * ora::Exact::fromInteger(100)).dividedBy(a, 2, ora::Rounding::HalfEven).toDouble();
    m.valor = queda.rounded(2, ora::Rounding::HalfEven).toDouble();
  }
  return m;
}

DecisaoAlcada verificaAlcada(const QList<FaixaLiberacao>& faixas, bool permiteForaFaixa, double anterior, double liberado) {
  if (faixas.isEmpty())
    return semFaixas(permiteForaFaixa);
  const MedidasDesconto m = medidasDesconto(anterior, liberado);
  for (int i = 0; i < faixas.size(); ++i) {
    if (contem(faixas[i], m))
      return {Alcada::DentroDasFaixas, QString()};
    if (i == faixas.size() - 1) {
      if (!permiteForaFaixa)
        return {Alcada::Recusada, recusa(faixas[i], m, liberado)};
      return {Alcada::ForaDasFaixas, QString()};
    }
  }
  return {Alcada::ForaDasFaixas, QString()};
}

DecisaoAlcada verificaAlcadaAgrupada(const QList<FaixaLiberacao>& faixas, bool permiteForaFaixa, double anterior, double liberado) {
  if (faixas.isEmpty())
    return semFaixas(permiteForaFaixa);
  QList<FaixaLiberacao> grupos;
  for (const FaixaLiberacao& f : faixas) {
    auto g = std::find_if(grupos.begin(), grupos.end(), [&](const FaixaLiberacao& x) { return x.tipo == f.tipo; });
    if (g == grupos.end()) {
      grupos << f;
    } else {
      g->minimo = std::min(g->minimo, f.minimo);
      g->maximo = std::max(g->maximo, f.maximo);
    }
  }
  std::stable_sort(grupos.begin(), grupos.end(), [](const FaixaLiberacao& a, const FaixaLiberacao& b) { return a.minimo < b.minimo; });
  const FaixaLiberacao& ultimo = grupos.last();
  const MedidasDesconto m = medidasDesconto(anterior, liberado);
  if (contem(ultimo, m))
    return {Alcada::DentroDasFaixas, QString()};
  if (!permiteForaFaixa)
    return {Alcada::Recusada, recusa(ultimo, m, liberado)};
  return {Alcada::ForaDasFaixas, QString()};
}

QList<FaixaLiberacao> faixasDoUsuario(zorda::data::Connection& c) {
  zorda::data::Query q(&c);
  q.sql().setText(QStringLiteral(
      "SELECT F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA FROM ZORDA_VEN.FAIXA_LIBERACAO_PRECO F"
      " JOIN ZORDA_VEN.FAIXA_LIBERACAO_PRECO_USER U ON U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO"
      " WHERE TRIM(U.USUARIO) = TRIM(USER) ORDER BY F.PERCENTUAL_MINIMO, F.ID_FAIXA_LIBERACAO_PRECO"));
  q.open();
  QList<FaixaLiberacao> out;
  for (q.first(); !q.eof(); q.next())
    out << FaixaLiberacao{q.field(0).asFloat(), q.field(1).asFloat(), q.field(2).asString()};
  return out;
}

bool permiteForaDasFaixas(zorda::data::Connection& c) {
  zorda::data::Query q(&c);
  q.sql().setText(QStringLiteral("SELECT NVL(PERMITE_PREC_FORA_FX_LIBERACAO, 0) FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)"));
  q.open();
  return !q.isEmpty() && q.field(0).asFloat() != 0;
}

namespace {
const char* const kCondicoes =
    "SELECT C.SEQUENCIAL_CONDICAO_PAGAMENTO, C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO,"
    " (SELECT MAX(NVL(S.PRINCIPAL, 0)) FROM ZORDA_FIN.CLIENTE CL JOIN ZORDA_FIN.CONDICAO_SITUACAO S"
    " ON S.SEQUENCIAL_SITUACAO_CLIENTE = CL.SEQUENCIAL_SITUACAO_CLIENTE"
    " WHERE CL.CODIGO_CLIENTE = :CLIENTE AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO) PRINCIPAL"
    " FROM ZORDA_VEN.CONDICAO_PAGAMENTO C"
    " WHERE EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE CL JOIN ZORDA_FIN.CONDICAO_SITUACAO S"
    " ON S.SEQUENCIAL_SITUACAO_CLIENTE = CL.SEQUENCIAL_SITUACAO_CLIENTE"
    " WHERE CL.CODIGO_CLIENTE = :CLIENTE AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO)"
    " AND EXISTS (SELECT 1 FROM ZORDA_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = :TABELA AND ("
    " T.TIPO_PRECO = 'UN'"
    " OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM ZORDA_VEN.TABELA_PRECO_CONDICAO TC"
    " WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO))"
    " OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PRECO IP"
    " WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO))))";
}  // namespace

QString sqlCondicoesPermitidas() { return QString::fromUtf8(kCondicoes); }

QList<CondicaoPermitida> condicoesPermitidas(zorda::data::Connection& c, double cliente, double tabela) {
  zorda::data::Query q(&c);
  q.sql().setText(QString::fromUtf8(kCondicoes) + QStringLiteral(" ORDER BY C.CODIGO_CONDICAO_PAGAMENTO"));
  q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(cliente);
  q.paramByName(QStringLiteral("TABELA")).setAsFloat(tabela);
  q.open();
  QList<CondicaoPermitida> out;
  for (q.first(); !q.eof(); q.next())
    out << CondicaoPermitida{q.field(0).asFloat(), q.field(1).asString(), q.field(2).asString(), q.field(3).asFloat() == 1};
  return out;
}

bool condicaoPermitida(zorda::data::Connection& c, double cliente, double tabela, double condicao) {
  zorda::data::Query q(&c);
  q.sql().setText(QString::fromUtf8(kCondicoes) + QStringLiteral(" AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"));
  q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(cliente);
  q.paramByName(QStringLiteral("TABELA")).setAsFloat(tabela);
  q.paramByName(QStringLiteral("CONDICAO")).setAsFloat(condicao);
  q.open();
  return !q.isEmpty();
}

std::optional<PrecoTabela> precoTabela(zorda::data::Connection& c, double tabela, double produto, double condicao, double quantidade) {
  // Database rounding (ROUND at PRECISAO) and null propagation, as the price rule states it.
  zorda::data::Query q(&c);
  q.sql().setText(QStringLiteral(
      "SELECT PR.P + CASE WHEN PR.ACRESCIMO <> 0 THEN ROUND(PR.P * PR.ACRESCIMO / 100, PR.PRECISAO) ELSE 0 END"
      " - CASE WHEN PR.LIMITE_DESCONTO <> 0 THEN ROUND(PR.P * PR.LIMITE_DESCONTO / 100, PR.PRECISAO) ELSE 0 END PRECO,"
      " PR.PRECO_CUSTO, PR.VENDA_LIBERADA FROM ("
      " SELECT CASE WHEN NVL(V.VARIACAO_UNIDADE_VENDIDA, 0) = 1 THEN"
      "   (CASE WHEN NVL(V.PERMITE_DESCONTO, 0) = 1 THEN V.PRECO - V.PRECO * V.DESCONTO / 100 ELSE V.PRECO END) + CASE"
      "     WHEN :QTDE <= V.FAIXA1 OR V.FAIXA2 IS NULL THEN V.VLR_DESCONTO_FAIXA"
      "     WHEN :QTDE <= V.FAIXA2 OR V.FAIXA3 IS NULL THEN V.VLR_DESCONTO_FAIXA2"
      "     WHEN :QTDE <= V.FAIXA3 OR V.FAIXA4 IS NULL THEN V.VLR_DESCONTO_FAIXA3"
      "     WHEN :QTDE <= V.FAIXA4 OR V.FAIXA5 IS NULL THEN V.VLR_DESCONTO_FAIXA4"
      "     WHEN :QTDE <= V.FAIXA5 OR V.FAIXA6 IS NULL THEN V.VLR_DESCONTO_FAIXA5"
      "     ELSE V.VLR_DESCONTO_FAIXA6 END"
      "   ELSE NVL(V.PRECO, 0) END P,"
      "   NVL(TC.ACRESCIMO, 0) ACRESCIMO, NVL(TC.PRECISAO, 0) PRECISAO, NVL(TC.LIMITE_DESCONTO, 0) LIMITE_DESCONTO,"
      "   NVL(V.PRECO_CUSTO, 0) PRECO_CUSTO, V.VENDA_LIBERADA"
      " FROM ZORDA_VEN.V_TABELA_PRECO_VARIACAO V LEFT JOIN ZORDA_VEN.TABELA_PRECO_CONDICAO TC"
      "   ON TC.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"
      " WHERE V.SEQUENCIAL_TABELA_PRECO = :TABELA AND V.SEQUENCIAL_PRODUTO = :PRODUTO) PR"));
  q.paramByName(QStringLiteral("TABELA")).setAsFloat(tabela);
  q.paramByName(QStringLiteral("PRODUTO")).setAsFloat(produto);
  q.paramByName(QStringLiteral("CONDICAO")).setAsFloat(condicao);
  q.paramByName(QStringLiteral("QTDE")).setAsFloat(quantidade);
  q.open();
  if (q.isEmpty())
    return std::nullopt;  // the first row returned is the one used
  PrecoTabela p;
  if (!q.field(0).isNull())
    p.preco = q.field(0).asFloat();
  p.precoCusto = q.field(1).asFloat();
  p.vendaLiberada = q.field(2).value();
  return p;
}

}  // namespace zorda::sales::returns
