// Money and quantities through the stored packages' stand-ins, at the values whose double lies just
// off their decimal (0.285, 1.005, 2.675, 0.57 / 2 ...): each rounds as ROUND does on a NUMBER (halves
// away from zero), each split adds up to its whole, and the rows written carry the exact amounts
// (read back as Oracle turns a number into text: ".29" below 1).
#include "database/tests/testdb.h"
#include "platform/engine/oraerror.h"

#include <QStringList>

#include <vector>

using zorda::database::testing::ExprCase;
using zorda::database::testing::SchemaTest;

namespace {

class MoneyStandinTest : public SchemaTest {
 protected:
  void exec(const char* sql) { owner_->execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { owner_->execute(sql); }
  QString q(const char* sql) { return scalar(*owner_, QString::fromUtf8(sql)); }
  QString q(const QString& sql) { return scalar(*owner_, sql); }
};

TEST_F(MoneyStandinTest, DifferentialRateBaseAndValueRoundHalvesUp) {
  const ExprCase cases[] = {
      // (v - v × origin / 100) / (1 - internal / 100), to the cent.
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA('D', 0.25, 0, 12, 20, 0, 0)", "0.28"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA('D', 1.15, 0, 12, 20, 0, 0)", "1.27"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA('D', 1.20, 0, 7, 20, 0, 0)", "1.4"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA('D', 100, 0, 12, 100, 0, 0)", "100"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA('N', 2.675, 0, 12, 20, 0, 0)", "2.675"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA('D', 0.25, 0, 12, 20, 1, 1.13)", "1.13"},
      // base × differential / 100, or base × internal / 100 - v × origin / 100; never below 0.
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA('N', 0, 28.5, 1, 0, 0)", "0.29"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA('N', 0, 100.5, 0.5, 0, 0)", "0.5"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA('D', 1.5, 2.675, 0, 100, 0)", "2.68"},
      {"ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA('D', 10, 10, 0, 12, 15)", "0"},
  };
  expectFromDual(cases);
}

TEST_F(MoneyStandinTest, SocialSecurityRetentionsRoundOnceToTheCent) {
  struct Case {
    const char* args;
    const char* principal;
    const char* adicional;
  } cases[] = {
      {"28.5, 1, 0, 0, 0, 0, 0, 0", "0.29", "0"},
      {"100.5, 0.5, 10, 2.85, 0, 0, 0, 0", "0.5", "0.29"},
      // Each base times its rate, summed before the one rounding: 0.28 + 0.0025 + 0.0025.
      {"0, 0, 10, 2.8, 1, 0.25, 1, 0.25", "0", "0.29"},
      {"1.005, 100, 2.675, 100, NULL, NULL, NULL, NULL", "1.01", "2.68"},
  };
  for (const Case& c : cases) {
    // The principal is the third argument and the additional the last.
    const QStringList a = QString::fromLatin1(c.args).split(QStringLiteral(", "));
    const QString call = QStringLiteral("DECLARE p NUMBER := 77; a NUMBER := 77; BEGIN"
                                        " ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA(%1, %2, p, %3, %4, %5, %6, %7, %8, a);"
                                        " :P := p; :A := a; END;")
                             .arg(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    auto block = owner_->prepare(call);
    block->bind(QStringLiteral("P"), ora::Value());
    block->bind(QStringLiteral("A"), ora::Value());
    block->execute();
    EXPECT_EQ(block->boundValue(QStringLiteral("P")).debugText(), QString::fromLatin1(c.principal)) << c.args;
    EXPECT_EQ(block->boundValue(QStringLiteral("A")).debugText(), QString::fromLatin1(c.adicional)) << c.args;
  }
}

TEST_F(MoneyStandinTest, OrderItemTotalRoundsThePriceTimesTheQuantity) {
  // expedido, tipo, peso expedido, preço, quantidade expedida, quantidade, ..., casas.
  const ExprCase cases[] = {
      {"ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(0, 'U', 0, 1.005, 0, 1, 0, 'KG', 'UN', 0, 0, 0, 0, 2)", "1.01"},
      {"ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(0, 'U', 0, 0.285, 0, 1, 0, 'KG', 'UN', 0, 0, 0, 0, 2)", "0.29"},
      {"ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(0, 'U', 0, 1.00005, 0, 1, 0, 'KG', 'UN', 0, 0, 0, 0, 4)", "1.0001"},
      {"ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(0, 'K', 0, 0.57, 0, 1.5, 0, 'KG', 'UN', 0, 0, 0, 0, 2)", "0.86"},
      // Expedited by weight: the net weight that left; by unit: the units; nothing read yet: the order.
      {"ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(1, 'K', 2.5, 1.13, 3, 10, 0, 'KG', 'UN', 0, 0, 0, 0, 2)", "2.83"},
      {"ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(1, 'U', 2.5, 1.13, 3, 10, 0, 'KG', 'UN', 0, 0, 0, 0, 2)", "3.39"},
      {"ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(1, 'U', 0, 2.675, 0, 1, 0, 'KG', 'UN', 0, 0, 0, 0, NULL)", "2.68"},
  };
  expectFromDual(cases);
}

TEST_F(MoneyStandinTest, CouponValuesAreWrittenRoundedWithTheirPlaces) {
  const ExprCase cases[] = {
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(1.005, 2)", "1.01"},
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(2.675, 2)", "2.68"},
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(12.5, 0)", "13"},
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(-0.001, 2)", "0.00"},
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(10, 4)", "10.0000"},
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(1234567.12345, 10)", "1234567.1234500000"},
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(-3.14159, NULL)", "-3.14"},
      {"ZORDA_PDV.FORMAT_VALOR_NFCE(NULL, 2)", ""},
  };
  expectFromDual(cases);
}

TEST_F(MoneyStandinTest, AmountsInWordsTakeTheirCentsFromTheDecimal) {
  const ExprCase cases[] = {
      {"ZORDA.EXTENSO_INGLES(0.285)", "ZERO AND 29/100"},
      {"ZORDA.EXTENSO_INGLES(1.005)", "ONE AND 01/100"},
      {"ZORDA.EXTENSO_INGLES(2.675)", "TWO AND 68/100"},
      {"ZORDA.EXTENSO_INGLES(1000.10)", "ONE THOUSAND AND 10/100"},
      {"ZORDA.EXTENSO_INGLES(4.995)", "FIVE"},
      {"ZORDA.EXTENSO_ESPANHOL(1.13, 1)", "UNO CON 13/100"},
      {"ZORDA.EXTENSO_ESPANHOL(0.285, 1)", "CERO CON 29/100"},
      {"ZORDA.EXTENSO_ESPANHOL(NULL, 1)", ""},
  };
  expectFromDual(cases);
}

TEST_F(MoneyStandinTest, InboundItemsFromOrdersCarryTheirTotalsToTheCent) {
  for (const char* sql : {
           "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (1, 1)",
           "INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (5, 1)",
           "INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,"
           " NUMERO_ORDEM_COMPRA) VALUES (1, 1, 2026, 7)",
       })
    exec(sql);
  struct Item {
    const char* quantidade;
    const char* recebida;
    const char* unitario;
  } itens[] = {{"1", "0", "0.285"}, {"3", "0", "1.005"}, {"1", "0", "2.675"}, {"2.5", "0", "1.13"}, {"10", "9.5", "0.57"}};
  int id = 0;
  for (const Item& i : itens)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,"
                        " QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO) VALUES (%1, 2026, 7, %1, %2, %3, %4, 1)")
             .arg(++id)
             .arg(QLatin1String(i.quantidade), QLatin1String(i.recebida), QLatin1String(i.unitario)));
  exec("BEGIN ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(1); END;");
  EXPECT_EQ(q("SELECT LISTAGG(SEQUENCIA || ':' || QUANTIDADE || 'x' || VALOR_UNITARIO || '=' || VALOR_TOTAL || '/' || VALOR_MERCADORIA, ' ')"
              " WITHIN GROUP (ORDER BY SEQUENCIA) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            u"1:1x.285=.29/.29 2:3x1.005=3.02/3.02 3:1x2.675=2.68/2.68 4:2.5x1.13=2.83/2.83 5:.5x.57=.29/.29");
}

TEST_F(MoneyStandinTest, InboundUnitCostTakesTheMaterialsShareOfTheDiscountToTheCent) {
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL) VALUES (1, 1, 10, 60)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL) VALUES (2, 1, 10, 40)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL) VALUES (3, 1, 11, 2.67)");
  const ExprCase cases[] = {
      {"ZORDA_MAT.CALCULA_VALOR_UNITARIO(1, 10, 1.005, 100)", "98.99"},
      {"ZORDA_MAT.CALCULA_VALOR_UNITARIO(1, 10, 0.285, 100)", "99.71"},
      {"ZORDA_MAT.CALCULA_VALOR_UNITARIO(1, 10, 0.285, 200)", "99.86"},
      {"ZORDA_MAT.CALCULA_VALOR_UNITARIO(1, 11, 1.5, 3.561)", "1.55"},
      {"ZORDA_MAT.CALCULA_VALOR_UNITARIO(1, 10, 5, 0)", "100"},
      {"ZORDA_MAT.CALCULA_VALOR_UNITARIO(1, 10, NULL, 100)", "100"},
      {"ZORDA_MAT.CALCULA_VALOR_UNITARIO(1, 12, 5, 100)", "0"},
  };
  expectFromDual(cases);
}

TEST_F(MoneyStandinTest, CiapInstalmentsAddUpToTheCredit) {
  struct Case {
    const char* args;  // instalments, credit, instalment value
    const char* linhas;
  } cases[] = {
      {"3, 100, 0", "1:33.3333 2:33.3333 3:33.3334"},
      {"2, 3.0003, 0", "1:1.5002 2:1.5001"},
      {"4.9, 10, 2.00005", "1:2.0001 2:2.0001 3:2.0001 4:3.9997"},
      {"1, 0.285, 0", "1:.285"},
      // 1.13 / 8 is 0.14125, whose double lies below it.
      {"8, 1.13, 0", "1:.1413 2:.1413 3:.1413 4:.1413 5:.1413 6:.1413 7:.1413 8:.1409"},
      {"3, 0.04, 0.01275", "1:.0128 2:.0128 3:.0144"},
      {"0.5, 10, 0", ""},
  };
  for (const Case& c : cases) {
    exec(QStringLiteral("BEGIN ZORDA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(9, %1); END;").arg(QLatin1String(c.args)));
    EXPECT_EQ(q("SELECT LISTAGG(NUMERO_PARCELA || ':' || VALOR, ' ') WITHIN GROUP (ORDER BY NUMERO_PARCELA)"
                " FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = 9"),
              QString::fromLatin1(c.linhas))
        << c.args;
  }
}

TEST_F(MoneyStandinTest, ApportionmentOfAPayableAddsUpToWhatItLacks) {
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO (ID_TABELA_RATEIO) VALUES (1)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (1, 1, 101, 201, 33.335)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (2, 1, 102, 202, 33.335)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (3, 1, 103, 203, 33.33)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO (ID_TABELA_RATEIO) VALUES (2)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (4, 2, 104, 204, 0.285)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (5, 2, 105, 205, 1.005)");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL)"
       " VALUES (6, 2, 106, 206, 98.71)");
  struct Case {
    int tabela;
    const char* valor;
    const char* linhas;
  } cases[] = {
      {1, "100", "101:33.34 102:33.34 103:33.32"},
      {1, "0.57", "101:.19 102:.19 103:.19"},
      {1, "1000.10", "101:333.38 102:333.38 103:333.34"},
      {2, "100", "104:.29 105:1.01 106:98.7"},
  };
  int titulo = 0;
  for (const Case& c : cases) {
    ++titulo;
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (%1, %2)").arg(titulo).arg(QLatin1String(c.valor)));
    exec(QStringLiteral("BEGIN ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(%1, %2); END;").arg(c.tabela).arg(titulo));
    const QString where = QStringLiteral(" FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(titulo);
    EXPECT_EQ(q(QStringLiteral("SELECT LISTAGG(CODIGO_EMPENHO || ':' || VALOR, ' ') WITHIN GROUP (ORDER BY ID_CUSTO_TITULO_PAGAR)") + where),
              QString::fromLatin1(c.linhas))
        << c.valor;
    EXPECT_EQ(q(QStringLiteral("SELECT SUM(VALOR)") + where), q(QStringLiteral("SELECT %1 FROM DUAL").arg(QLatin1String(c.valor)))) << c.valor;
  }
}

TEST_F(MoneyStandinTest, LoadFreightSharesAddUpToTheLoadsFreight) {
  struct Case {
    const char* frete;
    std::vector<const char*> pesos;
    const char* partes;
  } cases[] = {
      {"0.57", {"1", "1"}, ".29 .28"},
      {"100", {"0", "0", "0"}, "33.33 33.33 33.34"},
      {"100", {"1", "2", "3"}, "16.67 33.33 50"},
      {"2.85", {"50", "50"}, "1.43 1.42"},
  };
  int romaneio = 0, pedido = 0, item = 0;
  for (const Case& c : cases) {
    ++romaneio;
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, VALOR_FRETE_TABELA) VALUES (%1, %2)")
             .arg(romaneio)
             .arg(QLatin1String(c.frete)));
    for (const char* peso : c.pesos) {
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (%1, %2, 'A')")
               .arg(++pedido)
               .arg(romaneio));
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE_PESO) VALUES (%1, %2, %3)")
               .arg(++item)
               .arg(pedido)
               .arg(QLatin1String(peso)));
    }
    exec(QStringLiteral("BEGIN ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(%1); END;").arg(romaneio));
    EXPECT_EQ(q(QStringLiteral("SELECT LISTAGG(VALOR_FRETE || '/' || VALOR_FRETE_PAGAR, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                               " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1")
                    .arg(romaneio)),
              [&] {
                QStringList l;
                for (const QString& p : QString::fromLatin1(c.partes).split(u' ')) l << p + u'/' + p;
                return l.join(u' ');
              }())
        << c.frete;
  }
}

TEST_F(MoneyStandinTest, FreightBillsOfALoadAddUpToTheCent) {
  for (const char* sql : {
           "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa')",
           "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (1, 'Remetente')",
           "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (2, 'Destinatario')",
           "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE) VALUES (20, 'Destinatario', 2)",
       })
    exec(sql);
  struct Case {
    const char* considerar;
    const char* porTonelada;
    std::vector<const char*> pesos;  // of each invoice's items
    const char* contas;              // PESO_FRETE:VALOR_TOTAL of each bill
  } cases[] = {
      {"1000", "100", {"100", "100", "100"}, "333.333:33.33 333.333:33.33 333.333:33.34"},
      {"600", "166.67", {"1", "2", "3"}, "100:16.67 200:33.33 300:50"},
      {"100", "28.5", {"50", "50"}, "50:1.43 50:1.42"},
      {"1000", "0.57", {"0", "0"}, "500:.29 500:.28"},
  };
  int romaneio = 0, nota = 0;
  for (const Case& c : cases) {
    ++romaneio;
    exec("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1");
    for (const char* peso : c.pesos) {
      ++nota;
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, DATA_EMISSAO, VALOR_TOTAL,"
                          " SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) VALUES (%1, 1, %1, '1', TRUNC(SYSDATE), 10, %2, 20)")
               .arg(nota)
               .arg(romaneio));
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, PESO) VALUES (%1, %1, %2)")
               .arg(nota)
               .arg(QLatin1String(peso)));
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1)").arg(nota));
    }
    exec(QStringLiteral("BEGIN ZORDA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(%1, 1, 0, 2, 1, 'obs', 8, %2, %3, 0, 1); END;")
             .arg(romaneio)
             .arg(QLatin1String(c.considerar), QLatin1String(c.porTonelada)));
    const QString where = QStringLiteral(" FROM ZORDA_PEC.FRETE_CTRC F JOIN ZORDA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA"
                                         " WHERE N.SEQUENCIAL_ROMANEIO = %1")
                              .arg(romaneio);
    EXPECT_EQ(q(QStringLiteral("SELECT LISTAGG(F.PESO_FRETE || ':' || F.VALOR_TOTAL, ' ') WITHIN GROUP (ORDER BY N.NOTA_SAIDA)") + where),
              QString::fromLatin1(c.contas))
        << c.considerar << " x " << c.porTonelada;
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) || '|' || SUM(F.VALOR_TOTAL) || '|' || SUM(F.VALOR_SUBTOTAL) || '|' || SUM(F.BASE_CALCULO)") + where),
              q(QStringLiteral("SELECT %1 || '|' || ROUND(%2 * %3 / 1000, 2) || '|' || ROUND(%2 * %3 / 1000, 2) || '|' || ROUND(%2 * %3 / 1000, 2) FROM DUAL")
                    .arg(c.pesos.size())
                    .arg(QLatin1String(c.considerar), QLatin1String(c.porTonelada))))
        << c.considerar << " x " << c.porTonelada;
  }
}

TEST_F(MoneyStandinTest, InvoiceTitlesSplitTheTotalInCentsTheLastTakingTheRest) {
  struct Case {
    const char* total;
    int parcelas;
    const char* titulos;
  } cases[] = {
      {"100", 3, "33.33 33.33 33.34"},
      {"0.57", 2, ".28 .29"},
      {"1000.10", 3, "333.36 333.36 333.38"},
      {"2.01", 1, "2.01"},
  };
  int nota = 0;
  for (const Case& c : cases) {
    ++nota;
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, CODIGO_CLIENTE, DATA_EMISSAO,"
                        " VALOR_TOTAL) VALUES (%1, 1, %1, 20, TRUNC(SYSDATE), %2)")
             .arg(nota)
             .arg(QLatin1String(c.total)));
    for (int p = 1; p <= c.parcelas; ++p)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS)"
                          " VALUES (%1, %2, %3)")
               .arg(nota)
               .arg(p)
               .arg(p * 30));
    exec(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(%1, 3, 1, %1); END;").arg(nota));
    EXPECT_EQ(q(QStringLiteral("SELECT LISTAGG(T.VALOR, ' ') WITHIN GROUP (ORDER BY T.NUMERO_TITULO) FROM ZORDA_FIN.TITULO_RECEBER T"
                               " JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                               " WHERE R.SEQUENCIAL_NOTA_SAIDA = %1")
                    .arg(nota)),
              QString::fromLatin1(c.titulos))
        << c.total;
  }
}

}  // namespace
