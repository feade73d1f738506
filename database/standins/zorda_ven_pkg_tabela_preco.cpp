// The price policy of an order item (ZORDA_VEN.PKG_TABELA_PRECO) as order entry reads it.
//
// - PPL_TABELA_PRECO(table, product, company, client, payment condition, date, product line, sales
//   region, representative, charge species, commercial section, weight, planned quantity, order item,
//   FIFO campaign), rows: at most one row, the product's policy on the table that day. The quantity q
//   the bands and releases compare with is the larger of the weight and the planned quantity (null 0).
//   - PRECO_TABELA: ITEM_PRECO.PRECO of the table and product; on a table of TIPO_PRECO 'CO' the row
//     of the given payment condition. No row: no policy row at all (the caller reads zeros).
//   - VENDA_LIBERADA: 0 when ITEM_PRECO_VARIACAO.VENDA_LIBERADA is 0 for the product, unless a
//     release of the keys below forces the sale (VENDA_LIBERADA 1); else 1.
//   - PRECO_MINIMO: on a table that varies by units sold (VARIACAO_UNIDADE_VENDIDA > 0), the table
//     price less the discount of the highest band of V_TABELA_PRECO_VARIACAO (FAIXA1..6, with
//     VLR_DESCONTO_FAIXA..6) that q reaches; 0 below the first band and on other tables.
//   - PRECO_MINIMO_TABELA: PRECO_MINIMO when above 0, else PRECO_TABELA.
//   - PRECO_LIBERADO, PESO_MINIMO_NEGOCIADO: the LIBERACAO_PRECO of the same company, client,
//     representative, table and product, valid on the date (DATA_VENCIMENTO up to DATA_VENCIMENTO_FINAL,
//     or that day alone), of the condition or of none, of the item or of none (the item's first), whose
//     PESO_MINIMO_LIBERACAO q reaches (the largest such minimum first); its PRECO_LIBERADO and minimum.
//   - PRECO_PROMOCAO: ITEM_PRECO.PRECO_PROMOCAO (null 0).
//   - PRECO_ACORDO: the ACORDO_COMERCIAL_PRECO of the client, table and product valid on the date (the
//     latest start first), else 0.
//   - PRECO_MAXIMO: ITEM_PRECO.PRECO_MAXIMO; a row without one has no ceiling and answers 999999999.
//   - PRECO_FIFO: with a campaign, the CAMPANHA_FIFO_ITEM.PRECO of the product when the campaign is of
//     the company and valid on the date, else 0.
//   - TABELA_PRECO_BASE: the table's SEQUENCIAL_TABELA_PRECO_BASE (0 without one); NUMERO_TABELA_BASE
//     that table's number; SEQUENCIAL_PRODUTO_BASE the product when the base table prices it, else
//     null; PRECO_BASE that price (0 when missing).
// - VALOR_UNITARIO_TABELA(table, product, line, payment condition, client, sales region): the table
//   price of the product (the condition's row on a 'CO' table), 0 when not priced.
// - PRECO_MINIMO(table, product, company, client, payment condition, date, product line, sales region
//   [, representative]): the release sheet's starting price, called with and without the
//   representative; the table price of the product (ITEM_PRECO.PRECO, the condition's row on a 'CO'
//   table), null when the table does not price it.
// Everything only reads.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

using ora::Value;

double numero(const Value& v) { return v.isNull() ? 0.0 : v.asDouble(); }

// The ITEM_PRECO row of the table and product (the condition's on a 'CO' table): price, promotion, ceiling.
bool itemPreco(ora::Session& s, const Value& tabela, const Value& produto, const Value& condicao, double& preco,
               double& promocao, Value& maximo) {
  auto st = s.prepare(QStringLiteral(
      "SELECT I.PRECO, I.PRECO_PROMOCAO, I.PRECO_MAXIMO FROM ZORDA_VEN.ITEM_PRECO I"
      " JOIN ZORDA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO"
      " WHERE I.SEQUENCIAL_TABELA_PRECO = :T AND I.SEQUENCIAL_PRODUTO = :P"
      " AND (NVL(T.TIPO_PRECO, ' ') <> 'CO' OR I.SEQUENCIAL_CONDICAO_PAGAMENTO = :C)"));
  st->bind(QStringLiteral("T"), tabela);
  st->bind(QStringLiteral("P"), produto);
  st->bind(QStringLiteral("C"), condicao);
  st->execute();
  if (!st->next())
    return false;
  preco = numero(st->value(0));
  promocao = numero(st->value(1));
  maximo = st->value(2);
  return true;
}

void pplTabelaPreco(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Value tabela = c.arg(0), produto = c.arg(1), empresa = c.arg(2), cliente = c.arg(3), condicao = c.arg(4), data = c.arg(5),
              representante = c.arg(8), itemPedido = c.arg(13), campanha = c.arg(14);
  const double q = std::max(numero(c.arg(11)), numero(c.arg(12)));
  double preco = 0, promocao = 0;
  Value maximo;
  if (tabela.isNull() || produto.isNull() || !itemPreco(s, tabela, produto, condicao, preco, promocao, maximo))
    return;
  const Value qv = Value::real(q);

  // The bands of a table that varies by units sold.
  double minimo = 0;
  {
    auto st = s.prepare(QStringLiteral(
        "SELECT V.VARIACAO_UNIDADE_VENDIDA, V.FAIXA1, V.FAIXA2, V.FAIXA3, V.FAIXA4, V.FAIXA5, V.FAIXA6, V.VLR_DESCONTO_FAIXA,"
        " V.VLR_DESCONTO_FAIXA2, V.VLR_DESCONTO_FAIXA3, V.VLR_DESCONTO_FAIXA4, V.VLR_DESCONTO_FAIXA5, V.VLR_DESCONTO_FAIXA6,"
        " V.VENDA_LIBERADA FROM ZORDA_VEN.V_TABELA_PRECO_VARIACAO V WHERE V.SEQUENCIAL_TABELA_PRECO = :T AND V.SEQUENCIAL_PRODUTO = :P"));
    st->bind(QStringLiteral("T"), tabela);
    st->bind(QStringLiteral("P"), produto);
    st->execute();
    if (st->next() && numero(st->value(0)) > 0) {
      for (int f = 0; f < 6; ++f) {
        const Value faixa = st->value(1 + f);
        if (!faixa.isNull() && numero(faixa) > 0 && q >= numero(faixa))
          minimo = preco - numero(st->value(7 + f));
      }
    }
  }
  Value vendaVariacao = queryValue(s, QStringLiteral("SELECT VENDA_LIBERADA FROM ZORDA_VEN.ITEM_PRECO_VARIACAO"
                                                     " WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P"),
                                   {{QStringLiteral("T"), tabela}, {QStringLiteral("P"), produto}});

  // The release of the same keys that the quantity reaches.
  double liberado = 0, pesoMinimo = 0, vendaForcada = 0;
  {
    auto st = s.prepare(QStringLiteral(
        "SELECT L.PRECO_LIBERADO, NVL(L.PESO_MINIMO_LIBERACAO, 0), NVL(L.VENDA_LIBERADA, 0) FROM ZORDA_VEN.LIBERACAO_PRECO L"
        " WHERE L.CODIGO_EMPRESA = :E AND L.CODIGO_CLIENTE = :CL AND L.CODIGO_REPRESENTANTE = :R"
        " AND L.SEQUENCIAL_TABELA_PRECO = :T AND L.SEQUENCIAL_PRODUTO = :P"
        " AND TRUNC(:D) BETWEEN TRUNC(L.DATA_VENCIMENTO) AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO))"
        " AND (L.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR L.SEQUENCIAL_CONDICAO_PAGAMENTO = :C)"
        " AND (L.SEQUENCIAL_ITEM_PEDIDO IS NULL OR L.SEQUENCIAL_ITEM_PEDIDO = :I)"
        " AND NVL(L.PESO_MINIMO_LIBERACAO, 0) <= :Q"
        " ORDER BY L.SEQUENCIAL_ITEM_PEDIDO NULLS LAST, NVL(L.PESO_MINIMO_LIBERACAO, 0) DESC, L.ID_LIBERACAO_PRECO DESC"));
    st->bind(QStringLiteral("E"), empresa);
    st->bind(QStringLiteral("CL"), cliente);
    st->bind(QStringLiteral("R"), representante);
    st->bind(QStringLiteral("T"), tabela);
    st->bind(QStringLiteral("P"), produto);
    st->bind(QStringLiteral("D"), data);
    st->bind(QStringLiteral("C"), condicao);
    st->bind(QStringLiteral("I"), itemPedido);
    st->bind(QStringLiteral("Q"), qv);
    st->execute();
    if (st->next()) {
      liberado = numero(st->value(0));
      pesoMinimo = numero(st->value(1));
      vendaForcada = numero(st->value(2));
    }
  }
  const double acordo = numero(queryValue(
      s,
      QStringLiteral("SELECT A.PRECO FROM ZORDA_VEN.ACORDO_COMERCIAL_PRECO A WHERE A.CODIGO_CLIENTE = :CL"
                     " AND A.SEQUENCIAL_TABELA_PRECO = :T AND A.SEQUENCIAL_PRODUTO = :P"
                     " AND TRUNC(:D) BETWEEN TRUNC(A.DATA_INICIAL) AND TRUNC(A.DATA_FINAL) ORDER BY A.DATA_INICIAL DESC"),
      {{QStringLiteral("CL"), cliente}, {QStringLiteral("T"), tabela}, {QStringLiteral("P"), produto}, {QStringLiteral("D"), data}}));
  double fifo = 0;
  if (!campanha.isNull() && numero(campanha) != 0)
    fifo = numero(queryValue(s,
                             QStringLiteral("SELECT I.PRECO FROM ZORDA_VEN.CAMPANHA_FIFO F JOIN ZORDA_VEN.CAMPANHA_FIFO_ITEM I"
                                            " ON I.ID_CAMPANHA_FIFO = F.ID_CAMPANHA_FIFO WHERE F.ID_CAMPANHA_FIFO = :F"
                                            " AND I.SEQUENCIAL_PRODUTO = :P AND F.CODIGO_EMPRESA = :E"
                                            " AND TRUNC(:D) BETWEEN TRUNC(F.DATA_VIGENCIA_INICIAL) AND TRUNC(F.DATA_VIGENCIA_FINAL)"),
                             {{QStringLiteral("F"), campanha}, {QStringLiteral("P"), produto}, {QStringLiteral("E"), empresa},
                              {QStringLiteral("D"), data}}));
  // The base table.
  Value base = Value::integer(0), numeroBase, produtoBase;
  double precoBase = 0;
  {
    auto st = s.prepare(QStringLiteral(
        "SELECT T.SEQUENCIAL_TABELA_PRECO_BASE, B.NUMERO_TABELA FROM ZORDA_VEN.TABELA_PRECO T"
        " LEFT JOIN ZORDA_VEN.TABELA_PRECO B ON B.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO_BASE"
        " WHERE T.SEQUENCIAL_TABELA_PRECO = :T AND T.SEQUENCIAL_TABELA_PRECO_BASE IS NOT NULL"));
    st->bind(QStringLiteral("T"), tabela);
    st->execute();
    if (st->next()) {
      base = st->value(0);
      numeroBase = st->value(1);
      double pb = 0, promoBase = 0;
      Value maxBase;
      if (itemPreco(s, base, produto, condicao, pb, promoBase, maxBase)) {
        produtoBase = produto;
        precoBase = pb;
      }
    }
  }
  const bool venda = vendaForcada == 1 || vendaVariacao.isNull() || numero(vendaVariacao) != 0;
  c.rows.push_back({Value::integer(venda ? 1 : 0), Value::real(fifo), Value::real(preco), Value::real(liberado), Value::real(acordo),
                    Value::real(maximo.isNull() ? 999999999.0 : numero(maximo)), Value::real(minimo),
                    Value::real(minimo > 0 ? minimo : preco), Value::real(promocao), Value::real(pesoMinimo), base, produtoBase,
                    numeroBase, Value::real(precoBase)});
}

}  // namespace

void registerZordaVenPkgTabelaPreco(ora::Registry& registry) {
  {
    std::vector<ora::RoutineParam> ps;
    for (const char* n : {"P_SEQ_TABELA_PRECO", "P_SEQ_PRODUTO", "P_CODIGO_EMPRESA", "P_CODIGO_CLIENTE", "P_SEQ_CONDICAO_PAGAMENTO"})
      ps.push_back(in(QString::fromLatin1(n), ora::OraType::number()));
    ps.push_back(in(QStringLiteral("P_DATA"), ora::OraType::date()));
    for (const char* n : {"P_SEQUENCIAL_LINHA", "P_SEQUENCIAL_REGIAO_VENDA", "P_CODIGO_REPRESENTANTE", "P_SEQ_ESPECIE_COBRANCA",
                          "P_ID_SECAO_COMERCIAL", "P_PESO", "P_QUANTIDADE_PREVISTA", "P_SEQUENCIAL_ITEM_PEDIDO", "P_ID_CAMPANHA_FIFO"})
      ps.push_back(in(QString::fromLatin1(n), ora::OraType::number()));
    ora::Routine r = function(QStringLiteral("ZORDA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO"), std::move(ps), ora::OraType::number(),
                              pplTabelaPreco);
    r.isRowFunction = true;
    for (const char* n : {"VENDA_LIBERADA", "PRECO_FIFO", "PRECO_TABELA", "PRECO_LIBERADO", "PRECO_ACORDO", "PRECO_MAXIMO", "PRECO_MINIMO",
                          "PRECO_MINIMO_TABELA", "PRECO_PROMOCAO", "PESO_MINIMO_NEGOCIADO", "TABELA_PRECO_BASE", "SEQUENCIAL_PRODUTO_BASE",
                          "NUMERO_TABELA_BASE", "PRECO_BASE"})
      r.rowColumns.push_back(ora::ColumnInfo{QString::fromLatin1(n), ora::OraType::number()});
    registry.add(r);
  }
  {
    std::vector<ora::RoutineParam> ps;
    for (const char* n : {"P_SEQUENCIAL_TABELA_PRECO", "P_SEQUENCIAL_PRODUTO", "P_SEQUENCIAL_LINHA", "P_SEQUENCIAL_CONDICAO_PAGAMENTO",
                          "P_CODIGO_CLIENTE", "P_SEQUENCIAL_REGIAO_VENDA"})
      ps.push_back(in(QString::fromLatin1(n), ora::OraType::number()));
    registry.add(readsOnly(function(QStringLiteral("ZORDA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA"), std::move(ps), ora::OraType::number(),
                                    [](ora::CallContext& c) {
                                      double preco = 0, promocao = 0;
                                      Value maximo;
                                      if (c.arg(0).isNull() || c.arg(1).isNull() ||
                                          !itemPreco(c.session, c.arg(0), c.arg(1), c.arg(3), preco, promocao, maximo))
                                        preco = 0;
                                      c.result = Value::real(preco);
                                    })));
  }

  {
    std::vector<ora::RoutineParam> ps;
    for (const char* n : {"P_SEQ_TABELA_PRECO", "P_SEQ_PRODUTO", "P_CODIGO_EMPRESA", "P_CODIGO_CLIENTE", "P_SEQ_CONDICAO_PAGAMENTO"})
      ps.push_back(in(QString::fromLatin1(n), ora::OraType::number()));
    ps.push_back(in(QStringLiteral("P_DATA"), ora::OraType::date()));
    for (const char* n : {"P_SEQUENCIAL_LINHA", "P_SEQUENCIAL_REGIAO_VENDA"})
      ps.push_back(in(QString::fromLatin1(n), ora::OraType::number()));
    ora::RoutineParam representante = in(QStringLiteral("P_CODIGO_REPRESENTANTE"), ora::OraType::number());
    representante.hasDefault = true;  // the form without the representative
    ps.push_back(representante);
    registry.add(readsOnly(function(QStringLiteral("ZORDA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO"), std::move(ps), ora::OraType::number(),
                                    [](ora::CallContext& c) {
                                      double preco = 0, promocao = 0;
                                      Value maximo;
                                      if (c.arg(0).isNull() || c.arg(1).isNull() ||
                                          !itemPreco(c.session, c.arg(0), c.arg(1), c.arg(4), preco, promocao, maximo))
                                        return;
                                      c.result = Value::real(preco);
                                    })));
  }
}

}  // namespace zorda::database::standins
