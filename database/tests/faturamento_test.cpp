// Stand-ins of billing a load: invoices, items, NF-e rows, titles, the butcher split, the early
// billing tie, digitable lines, the MDF-e, nosso-números and the functions of the weighing queries.
#include "database/standins/standins.h"
#include "database/tests/testdb.h"

using zorda::database::testing::ExprCase;
using zorda::database::testing::SchemaTest;

namespace {

class FaturamentoStandinTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    db_->clock().pin(ora::makeDateTime(2026, 3, 10, 14, 30, 0));
    run("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')");
    run("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (10, 'Açougue Um')");
    run("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (20, 'Mercado Dois')");
    run("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA) VALUES (7, '1234')");
    run("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'Banco')");
    run("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE)"
        " VALUES (3, 'CO', 341, 7)");
    run("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO) VALUES (501, 1501)");
    run("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO) VALUES (502, 1502)");
    run("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA) VALUES (100, 1, 4)");
    // Order 1: two items to bill (one without quantity left); order 2: billable; order 3: pending.
    pedido(1, 10, 'A', 3);
    item(11, 1, 501, 10.5, 20);
    item(12, 1, 502, 0, 30);
    item(13, 1, 502, 2, 7.333);
    pedido(2, 20, 'A', QVariant());
    item(21, 2, 501, 100, 1.25);
    pedido(3, 20, 'E', 3);
    item(31, 3, 501, 5, 1);
  }

  void run(const char* sql, const QHash<QString, ora::Value>& binds = {}) {
    owner_->execute(QString::fromUtf8(sql), binds);
  }
  QString value(const char* sql, const QHash<QString, ora::Value>& binds = {}) {
    return scalar(*owner_, QString::fromUtf8(sql), binds);
  }
  void pedido(int seq, int cliente, char situacao, const QVariant& especie) {
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,"
                                   " CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SITUACAO, ID_ESPECIE_COBRANCA)"
                                   " VALUES (:S, :N, 1, :C, 100, :SIT, :E)"),
                    {{QStringLiteral("S"), ora::Value::integer(seq)},
                     {QStringLiteral("N"), ora::Value::integer(5000 + seq)},
                     {QStringLiteral("C"), ora::Value::integer(cliente)},
                     {QStringLiteral("SIT"), ora::Value::text(QString(QChar::fromLatin1(situacao)))},
                     {QStringLiteral("E"), especie.isValid() ? ora::Value::integer(especie.toInt()) : ora::Value()}});
  }
  void item(int seq, int pedido, int produto, double faturar, double preco) {
    owner_->execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
                                   " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO)"
                                   " VALUES (:S, :P, :PR, :Q, :Q, :PU)"),
                    {{QStringLiteral("S"), ora::Value::integer(seq)},
                     {QStringLiteral("P"), ora::Value::integer(pedido)},
                     {QStringLiteral("PR"), ora::Value::integer(produto)},
                     {QStringLiteral("Q"), ora::Value::real(faturar)},
                     {QStringLiteral("PU"), ora::Value::real(preco)}});
  }
  QString error(const char* block, const QHash<QString, ora::Value>& binds = {}) {
    try {
      owner_->execute(QString::fromUtf8(block), binds);
    } catch (const ora::OraError& e) {
      return e.text();
    }
    return QString();
  }
  static QHash<QString, ora::Value> romaneio(qint64 r) { return {{QStringLiteral("SEQ_ROMANEIO"), ora::Value::integer(r)}}; }
};

const char* const kFaturamento = "BEGIN /*PRG# 4405*/ \n ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); \nEND;";

TEST_F(FaturamentoStandinTest, FaturamentoBillsTheApprovedOrdersOfTheLoad) {
  run("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE)"
      " VALUES (1, 740, 1, 'NFE', '1')");
  run(kFaturamento, romaneio(100));
  EXPECT_EQ(value("SELECT LISTAGG(SEQUENCIAL_PEDIDO || SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                  " FROM ZORDA_VEN.PEDIDO"),
            u"1F,2F,3E");
  EXPECT_EQ(value("SELECT LISTAGG(NS.SEQUENCIAL_PEDIDO || ':' || NS.NOTA_SAIDA || ':' || NS.SITUACAO || NS.ORIGEM || ':'"
                  " || NS.CODIGO_CLIENTE || ':' || TO_CHAR(NS.DATA_SAIDA, 'DD/MM/YYYY HH24:MI') || ':' || NS.VALOR_TOTAL"
                  " || ':' || NS.SEQUENCIAL_ROMANEIO || ':' || NS.SEQUENCIAL_TRANSPORTADORA, ',')"
                  " WITHIN GROUP (ORDER BY NS.NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.ORIGEM = 'A'"),
            u"1:741:GA:10:10/03/2026 00:00:224.67:100:4,2:742:GA:20:10/03/2026 00:00:125:100:4");
  EXPECT_EQ(value("SELECT LISTAGG(I.SEQUENCIAL_ITEM_PEDIDO || '/' || I.CODIGO_PRODUTO || '/' || I.QUANTIDADE || '/'"
                  " || I.VALOR_UNITARIO || '/' || I.TIPO_UNIDADE_MEDIDA || '/' || I.PESO || '/' || I.VALOR_TOTAL, ',')"
                  " WITHIN GROUP (ORDER BY I.SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I"),
            u"11/1501/10.5/20/P/10.5/210,13/1502/2/7.333/P/2/14.67,21/1501/100/1.25/P/100/125");
  EXPECT_EQ(value("SELECT LISTAGG(NF.NUMERO_DOCUMENTO || NF.SITUACAO || NF.FORMA_EMISSAO || NF.NOME_DEST, ',')"
                  " WITHIN GROUP (ORDER BY NF.NUMERO_DOCUMENTO) FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF"
                  " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
            u"741D1Açougue Um,742D1Mercado Dois");
  EXPECT_EQ(value("SELECT LISTAGG(T.NUMERO_TITULO || ':' || T.VALOR || ':' || T.CODIGO_CLIENTE || ':' || T.ID_ESPECIE_COBRANCA"
                  " || ':' || T.CODIGO_BANCO || ':' || T.SEQUENCIAL_CONTA_CORRENTE || ':' || TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM')"
                  " || ':' || RT.SEQUENCIAL_PEDIDO || ':' || NS.NOTA_SAIDA, ',') WITHIN GROUP (ORDER BY T.NUMERO_TITULO)"
                  " FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ZORDA_MAT.NOTA_SAIDA NS"
                  " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  " AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"),
            u"5001-1:224.67:10:3:341:7:09/04:1:741,5002-1:125:20::::09/04:2:742");
  // Nothing received yet: 0, as the settled list and the title list read an open title.
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE NVL(VALOR_RECEBIDO, -1) <> 0"), u"0");
}

TEST_F(FaturamentoStandinTest, TheInvoiceAndItsTitleHoldTheTaxesAddedToTheGoods) {
  // Order 1 goes from SP to a taxpayer in RJ; its first product bears ICMS-ST, the second none.
  for (const char* sql : {"UPDATE ZORDA_FIS.EMPRESA SET UF = 'SP', CGC = '11222333000181'",
                          "UPDATE ZORDA_FIN.CLIENTE SET UF = 'RJ', INSCRICAO_ESTADUAL = '123' WHERE CODIGO_CLIENTE = 10",
                          "UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 5",
                          "INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('RJ', 2)",
                          "INSERT INTO ZORDA_FIS.ALIQUOTA_ICMS_UF VALUES ('SP', 'RJ', 12, 20, 2)",
                          "INSERT INTO ZORDA_FIS.NCM_TRIBUTACAO (NCM, UF_DESTINO, MVA_ST) VALUES ('02013000', 'RJ', 40)",
                          "UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1, CLASSIFICACAO_FISCAL = '0201.30.00'"
                          " WHERE SEQUENCIAL_PRODUTO = 501",
                          "INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                          " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA) VALUES (1, 1, 5, 2, '010')"})
    run(sql);
  run(kFaturamento, romaneio(100));
  // 10.5 kg x 20.00 = 210.00: own 12% = 25.20; ST base 210 x 1.40 = 294.00; ST 294 x 20% - 25.20 = 33.60;
  // FCP-ST 294 x 2% = 5.88. The invoice: 210.00 + 14.67 + 33.60 + 5.88 = 264.15, and so its title.
  EXPECT_EQ(value("SELECT NS.VALOR_TOTAL || '/' || NF.VALOR_TOTAL || '/' || NF.VALOR_ST || '/' || NF.VALOR_FCP_ST"
                  " FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF"
                  " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_PEDIDO = 1"),
            u"264.15/264.15/33.6/5.88");
  EXPECT_EQ(value("SELECT LISTAGG(T.NUMERO_TITULO || ':' || T.VALOR, ',') WITHIN GROUP (ORDER BY T.NUMERO_TITULO)"
                  " FROM ZORDA_FIN.TITULO_RECEBER T"),
            u"5001-1:264.15,5002-1:125");
}

TEST_F(FaturamentoStandinTest, FaturamentoWithADateBillsOnThatDayForTheLoadAndItsChildLoads) {
  run("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO_MESTRE) VALUES (101, 1, 100)");
  run("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO_MESTRE) VALUES (102, 1, 100)");
  run("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 101 WHERE SEQUENCIAL_PEDIDO = 2");
  // The billing loop of a meat-packing company; load 102 has no orders of its own.
  run("BEGIN FOR REG IN (SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :seq_romaneio"
      " OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio) LOOP"
      " ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data); END LOOP; END;",
      {{QStringLiteral("SEQ_ROMANEIO"), ora::Value::integer(100)},
       {QStringLiteral("DATA"), ora::Value::date(ora::makeDateTime(2026, 3, 11, 9, 15, 0))}});
  EXPECT_EQ(value("SELECT LISTAGG(SEQUENCIAL_ROMANEIO || '/' || SEQUENCIAL_PEDIDO || '/' || TO_CHAR(DATA_SAIDA,"
                  " 'DD/MM/YYYY HH24:MI') || '/' || TO_CHAR(DATA_EMISSAO, 'DD/MM'), ',')"
                  " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_MAT.NOTA_SAIDA"),
            u"100/1/11/03/2026 00:00/11/03,101/2/11/03/2026 00:00/11/03");
  EXPECT_EQ(value("SELECT TO_CHAR(MIN(DATA_EMISSAO), 'DD/MM') FROM ZORDA_NFE.NOTA_FISCAL"), u"11/03");
  // Master called after its child loads were billed: nothing left, no error.
  EXPECT_EQ(error(kFaturamento, romaneio(100)), u"");
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA"), u"2");
}

TEST_F(FaturamentoStandinTest, RollbackOfTheCallersTransactionUndoesTheBilling) {
  const qint64 nota = owner_->nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_NOTA_SAIDA"));
  owner_->startTransaction();
  run(kFaturamento, romaneio(100));
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA"), u"2");
  owner_->rollback();
  for (const char* t : {"ZORDA_MAT.NOTA_SAIDA", "ZORDA_VEN.ITEM_SAIDA_PRODUTO", "ZORDA_NFE.NOTA_FISCAL",
                        "ZORDA_FIN.TITULO_RECEBER", "ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER"})
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), u"0") << t;
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SITUACAO = 'F'"), u"0");
  // Billing again after the rollback works and numbers the invoices from the start.
  run(kFaturamento, romaneio(100));
  EXPECT_EQ(value("SELECT MIN(NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"), u"1");
  EXPECT_GT(value("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA").toLongLong(), nota);
}

TEST_F(FaturamentoStandinTest, EveryBilledInvoiceGetsItsNFeWithAnAccessKey) {
  run("UPDATE ZORDA_FIS.EMPRESA SET UF = 'SP', CGC = '11.222.333/0001-81'");
  // The code drawn equal to the invoice's number is drawn again.
  QList<quint32> codigos{1, 12345678, 87654321};
  zorda::database::standins::fonteCodigoNumericoNFe() = [&] { return codigos.takeFirst(); };
  run("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(100); END;");
  zorda::database::standins::fonteCodigoNumericoNFe() = nullptr;
  EXPECT_TRUE(codigos.isEmpty());
  EXPECT_EQ(value("SELECT LISTAGG(N.NUMERO_DOCUMENTO || ':' || N.SITUACAO || ':' || N.ORIGEM || ':' || N.CODIGO_NUMERICO || ':'"
                  " || N.CHAVE_ACESSO, ',') WITHIN GROUP (ORDER BY N.NUMERO_DOCUMENTO)"
                  " FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"),
            QStringLiteral("1:D:F:12345678:35260311222333000181550010000000011123456789,"
                           "2:D:F:87654321:35260311222333000181550010000000021876543210"));
  // The NF-e text file names each invoice by the key its NF-e was generated with, not a second one.
  EXPECT_EQ(value("SELECT LISTAGG(ZORDA_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S'), ',')"
                  " WITHIN GROUP (ORDER BY NS.NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA NS"),
            QStringLiteral("35260311222333000181550010000000011123456789,35260311222333000181550010000000021876543210"));
  // One NF-e item per invoice item, with the invoice item's values.
  EXPECT_EQ(value("SELECT LISTAGG(I.CODIGO_PRODUTO || ':' || I.QUANTIDADE || ':' || I.VALOR_PRODUTO || ':' || I.CFOP, ',')"
                  " WITHIN GROUP (ORDER BY I.ID_ITEM_NOTA) FROM ZORDA_NFE.ITEM_NOTA I"),
            value("SELECT LISTAGG(I.CODIGO_PRODUTO || ':' || I.QUANTIDADE || ':' || I.VALOR_TOTAL || ':5101', ',')"
                  " WITHIN GROUP (ORDER BY I.ID_ITEM_SAIDA_PRODUTO) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I"));
}

TEST_F(FaturamentoStandinTest, LoadsWithNothingToBillAreRefused) {
  run("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (200, 1)");
  run("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 200 WHERE SEQUENCIAL_PEDIDO = 3");
  run("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SITUACAO) VALUES (300, 1, 'C')");
  struct Case {
    qint64 romaneio;
    const char* error;
  } const cases[] = {
      {200, "ORA-20002: Romaneio 200 não possui pedidos aprovados com itens a faturar."},
      {999, "ORA-20001: Romaneio 999 não encontrado."},
      {300, "ORA-20001: Romaneio 300 está cancelado."},
  };
  for (const Case& c : cases) EXPECT_EQ(error(kFaturamento, romaneio(c.romaneio)), QString::fromUtf8(c.error));
  run(kFaturamento, romaneio(100));
  EXPECT_EQ(error(kFaturamento, romaneio(100)),
            u"ORA-20002: Romaneio 100 não possui pedidos aprovados com itens a faturar.");
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA"), u"2");
}

TEST_F(FaturamentoStandinTest, FaturamentoAntecipadoTiesTheLoadToAnIssuedInvoice) {
  run("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES (1, 'A', 1)");
  run("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES (2, 'D', 1)");
  run("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, ID_NOTA_FISCAL)"
      " VALUES (1, 900, 20, 1)");
  run("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, ID_NOTA_FISCAL)"
      " VALUES (2, 901, 20, 2)");
  const char* block = " ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA); ";
  const QString call = QStringLiteral("BEGIN%1END;").arg(QString::fromUtf8(block));
  auto binds = [](qint64 nota) {
    return QHash<QString, ora::Value>{{QStringLiteral("SEQUENCIAL_ROMANEIO"), ora::Value::integer(100)},
                                      {QStringLiteral("NOTA_ANTECIPADA"), ora::Value::integer(nota)}};
  };
  for (qint64 nota : {2, 77}) {
    QString e;
    try {
      owner_->execute(call, binds(nota));
    } catch (const ora::OraError& x) {
      e = x.text();
    }
    EXPECT_EQ(e, u"ORA-20003: Nota fiscal antecipada não pode ser vinculada ao romaneio 100.") << nota;
  }
  owner_->execute(call, binds(1));
  EXPECT_EQ(value("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1"), u"2");
  EXPECT_EQ(value("SELECT LISTAGG(SEQUENCIAL_PEDIDO || SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                  " FROM ZORDA_VEN.PEDIDO"),
            u"1A,2F,3E");
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA"), u"2");
}

TEST_F(FaturamentoStandinTest, DesfazerFaturamentoTakesBackTheEarlyTieAndRefusesAnIssuedInvoice) {
  const char* desfaz = "BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:R, :P); END;";
  const auto rp = [](qint64 r, qint64 p) {
    return QHash<QString, ora::Value>{{QStringLiteral("R"), ora::Value::integer(r)}, {QStringLiteral("P"), ora::Value::integer(p)}};
  };
  // An authorised invoice issued before, tied to the load's order 2 by the early billing.
  run("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES (1, 'A', 1)");
  run("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, ID_NOTA_FISCAL, SITUACAO)"
      " VALUES (1, 900, 20, 1, 'I')");
  run("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(100, 1); END;");
  ASSERT_EQ(value("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 1"), u"2");
  run(desfaz, rp(100, 2));
  EXPECT_EQ(value("SELECT NVL(TO_CHAR(SEQUENCIAL_PEDIDO_FATURADO), '-') || SITUACAO FROM ZORDA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = 1"),
            u"-I");
  EXPECT_EQ(value("SELECT LISTAGG(SEQUENCIAL_PEDIDO || SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                  " FROM ZORDA_VEN.PEDIDO"),
            u"1A,2A,3E");
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 1"), u"1");

  // The load billed, order 1's invoice printed: undoing that order is refused, nothing goes.
  run(kFaturamento, romaneio(100));
  run("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_PEDIDO = 1");
  const QString numero = value("SELECT NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 1");
  EXPECT_EQ(error(desfaz, rp(100, 1)),
            QStringLiteral("ORA-20006: Nota %1 do romaneio 100 já foi emitida: o faturamento não pode ser desfeito.").arg(numero));
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 100"), u"2");
  // Order 2's invoice, still in 'G', goes; its order is billable again.
  run(desfaz, rp(100, 2));
  EXPECT_EQ(value("SELECT LISTAGG(SEQUENCIAL_PEDIDO || SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                  " FROM ZORDA_VEN.PEDIDO"),
            u"1F,2A,3E");
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 100"), u"1");
}

TEST_F(FaturamentoStandinTest, DesfazerFaturamentoTakesBackAnInvoiceEditedAfterBilling) {
  // The billed invoice of order 1 edited in the invoice editor: a granted discount and its ICMS lines
  // written again. Undoing the load takes them with the invoice.
  run(kFaturamento, romaneio(100));
  const QString nota = value("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 1");
  const QHash<QString, ora::Value> n{{QStringLiteral("N"), ora::Value::integer(nota.toLongLong())}};
  run("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, VALOR) VALUES (:N, 'CO', 1)", n);
  run("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:N); END;", n);
  ASSERT_NE(value("SELECT COUNT(*) FROM ZORDA_FIS.TRIBUTACAO_SAIDA"), u"0");
  EXPECT_EQ(error("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio); END;", romaneio(100)), u"");
  for (const char* t : {"ZORDA_MAT.NOTA_SAIDA", "ZORDA_MAT.NOTA_SAIDA_DESCONTO", "ZORDA_FIS.TRIBUTACAO_SAIDA"})
    EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), u"0") << t;
  EXPECT_EQ(value("SELECT LISTAGG(SEQUENCIAL_PEDIDO || SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                  " FROM ZORDA_VEN.PEDIDO"),
            u"1A,2A,3E");
}

TEST_F(FaturamentoStandinTest, GeraNotaZudoziraSplitsTheOrderByDistribution) {
  EXPECT_EQ(error("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZUDOZIRA(:seq_romaneio, NULL); END;", romaneio(100)),
            u"ORA-20004: Romaneio 100 não possui distribuição para gerar as notas.");
  run("INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA (ID_DISTRIBUICAO_ZUDOZIRA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO)"
      " VALUES (1, 20, 1)");
  run("INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM (ID_DISTRIBUICAO_ZUDOZIRA_ITEM, ID_DISTRIBUICAO_ZUDOZIRA,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (1, 1, 501, 4, 20)");
  run("INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA (ID_DISTRIBUICAO_ZUDOZIRA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO,"
      " ID_ESPECIE_COBRANCA) VALUES (2, 10, 1, 3)");
  run("INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM (ID_DISTRIBUICAO_ZUDOZIRA_ITEM, ID_DISTRIBUICAO_ZUDOZIRA,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (2, 2, 502, 6.5, 10)");
  run("INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA (ID_DISTRIBUICAO_ZUDOZIRA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO)"
      " VALUES (3, 10, 1)");  // no items: no invoice
  run("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZUDOZIRA(:seq_romaneio, :data); END;",
      {{QStringLiteral("SEQ_ROMANEIO"), ora::Value::integer(100)},
       {QStringLiteral("DATA"), ora::Value::date(ora::makeDateTime(2026, 3, 12))}});
  EXPECT_EQ(value("SELECT LISTAGG(NS.NOTA_SAIDA || ':' || NS.SEQUENCIAL_PEDIDO || ':' || NS.CODIGO_CLIENTE || ':'"
                  " || NS.VALOR_TOTAL || ':' || TO_CHAR(NS.DATA_SAIDA, 'DD/MM') || ':' || NF.SITUACAO, ',')"
                  " WITHIN GROUP (ORDER BY NS.NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF"
                  " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
            u"1:1:20:80:12/03:D,2:1:10:65:12/03:D");
  EXPECT_EQ(value("SELECT LISTAGG(T.NUMERO_TITULO || ':' || T.CODIGO_CLIENTE || ':' || T.ID_ESPECIE_COBRANCA || ':'"
                  " || T.VALOR || ':' || RT.SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY T.NUMERO_TITULO)"
                  " FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                  " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
            u"5001-1:20:3:80:1,5001-2:10:3:65:1");
  // The renumbering after the invoice numbers keeps the letters of the payable title.
  EXPECT_EQ(value("SELECT LISTAGG(TRIM(REPLACE(ZORDA.SO_CARACTER(T.NUMERO_TITULO), '-', '')) || NS.NOTA_SAIDA"
                  " || SUBSTR(T.NUMERO_TITULO, ZORDA.POS(T.NUMERO_TITULO, '-'), LENGTH(T.NUMERO_TITULO)) || ':'"
                  " || T.CODIGO_FORNECEDOR || ':' || T.VALOR, ',') WITHIN GROUP (ORDER BY T.NUMERO_TITULO)"
                  " FROM ZORDA_FIN.TITULO_PAGAR T, ZORDA_FIN.RELACIONAMENTO_TITULO_PAGAR RT, ZORDA_MAT.NOTA_SAIDA NS"
                  " WHERE RT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
                  " AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND RT.SEQUENCIAL_PEDIDO = 1"),
            u"ZD1-1:10:80,ZD2-2:10:65");
}

TEST_F(FaturamentoStandinTest, LinhaDigitavelMdfeAndNossoNumeroFollowTheBilledLoad) {
  run(kFaturamento, romaneio(100));
  run("UPDATE ZORDA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = '34191.00000 1' WHERE NUMERO_TITULO = '5001-1'");
  run("BEGIN zorda_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, :p_codigo_empresa); commit; END;",
      {{QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::Value::integer(100)},
       {QStringLiteral("P_CODIGO_EMPRESA"), ora::Value::integer(1)}});
  EXPECT_EQ(value("SELECT LISTAGG(NS.NOTA_SAIDA || '=' || NF.LINHA_DIGITAVEL, ',') WITHIN GROUP (ORDER BY NS.NOTA_SAIDA)"
                  " FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
            u"1=34191.00000 1,2=");

  run("BEGIN ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;", romaneio(100));
  run("BEGIN ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;", romaneio(100));
  EXPECT_EQ(value("SELECT LISTAGG(SEQUENCIAL_ROMANEIO || ':' || NUMERO_MDFE || ':' || SITUACAO_MDFE, ',')"
                  " WITHIN GROUP (ORDER BY ID_MDFE) FROM ZORDA_FIS.V_MDFE"),
            u"100:1:D");

  // Numbering per account, from the start of its range, up to its end.
  run("UPDATE ZORDA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C'");
  run("INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO) VALUES (1, 341)");
  run("UPDATE ZORDA_FIN.CONTA_CORRENTE SET SEQUENCIAL_AGENCIA = 1, NOSSO_NUMERO_INI = 500, NOSSO_NUMERO_FIM = 500");
  const QString titulo = value("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5001-1'");
  const QString outro = value("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5002-1'");
  const char* gera = "begin\n  zorda_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);\nend;";
  auto t = [](const QString& seq) {
    return QHash<QString, ora::Value>{{QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::Value::integer(seq.toLongLong())}};
  };
  run(gera, t(titulo));
  run(gera, t(titulo));  // keeps its number
  EXPECT_EQ(value("SELECT NUMERO_TITULO_BANCO FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5001-1'"), u"500");
  EXPECT_EQ(value("SELECT NUMERO_BOLETO FROM ZORDA_FIN.CONTA_CORRENTE"), u"500");
  EXPECT_EQ(error(gera, t(outro)), QStringLiteral("ORA-20010: Título a receber %1 sem banco ou conta corrente para"
                                                  " gerar o nosso-número.").arg(outro));
  run("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = 7");
  EXPECT_EQ(error(gera, t(outro)), u"ORA-20011: A faixa de nosso-número acabou! Próximo: 501, limite: 500.");
}

TEST_F(FaturamentoStandinTest, FunctionsOfTheWeighingAndDocumentLists) {
  run("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_PESAGEM) VALUES (90, 1, 8)");
  run("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO_MESTRE) VALUES (95, 1, 90)");
  run("UPDATE ZORDA_VEN.ROMANEIO SET ID_PESAGEM = 8 WHERE SEQUENCIAL_ROMANEIO = 100");
  run("INSERT INTO ZORDA_PCP.PALLET (ID_PALLET, SEQUENCIAL_ITEM_PEDIDO, TARA) VALUES (1, 11, 22.5)");
  run("INSERT INTO ZORDA_PCP.PALLET (ID_PALLET, SEQUENCIAL_ITEM_PEDIDO, TARA) VALUES (2, 11, 20)");
  const ExprCase cases[] = {
      {"SUBSTR(ZORDA_VEN.CONCATENA_ROMANEIO(8), 1, 200)", "90, 95, 100"},
      {"ZORDA_VEN.CONCATENA_ROMANEIO(9)", ""},
      {"(SELECT SUM(ZORDA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(IP.SEQUENCIAL_ITEM_PEDIDO)) FROM ZORDA_VEN.ITEM_PEDIDO IP"
       " WHERE IP.SEQUENCIAL_PEDIDO = 1)",
       "42.5"},
      {"ZORDA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(21)", "0"},
      {"SUBSTR(ZORDA_NFE.DESCRICAO_SITUACAO('D'), 1, 100)", "Digitação"},
      {"ZORDA_NFE.DESCRICAO_SITUACAO('A')", "Autorizada"},
      {"ZORDA_NFE.DESCRICAO_SITUACAO('G')", "Denegada"},
      {"ZORDA_NFE.DESCRICAO_SITUACAO('A', 'NE')", "Aberta"},
      {"ZORDA_NFE.DESCRICAO_SITUACAO(NULL)", ""},
      {"SUBSTR(ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(1), 1, 100)", "Normal"},
      {"ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(2)", "Contingência FS"},
      {"ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(NULL)", ""},
  };
  expectFromDual(cases);
}

// The demo plant: load 1021 bills as the meat-packing billing does, load 1022 has nothing approved.
TEST(FaturamentoDemoTest, TheDemoLoadBillsAndThePendingOneIsRefused) {
  QTemporaryDir dir;
  zorda::database::registerStandins();
  auto db = ora::Database::open(dir.filePath(QStringLiteral("demo.db")), true);
  auto s = db->connectOwner();
  zorda::database::createSchema(*s);
  zorda::database::loadDemoData(*s);
  auto text = [&](const char* sql) {
    auto st = s->prepare(QString::fromUtf8(sql));
    st->execute();
    return st->next() && !st->isNull(0) ? st->value(0).debugText() : QString();
  };
  s->startTransaction();
  s->execute(QStringLiteral("BEGIN FOR REG IN (SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO"
                            " WHERE SEQUENCIAL_ROMANEIO = :seq_romaneio OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio) LOOP"
                            " ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data); END LOOP;"
                            " ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;"),
             {{QStringLiteral("SEQ_ROMANEIO"), ora::Value::integer(1021)},
              {QStringLiteral("DATA"), ora::Value::date(s->sysdate())}});
  s->commit();
  EXPECT_EQ(text("SELECT LISTAGG(SEQUENCIAL_PEDIDO || SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                 " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1021"),
            u"10211F,10212F");
  EXPECT_EQ(text("SELECT LISTAGG(NS.CODIGO_CLIENTE || ':' || NS.VALOR_TOTAL || ':' || NF.SITUACAO || ':'"
                 " || DECODE(NS.DATA_SAIDA, TRUNC(SYSDATE), 'hoje', 'outro dia'), ',')"
                 " WITHIN GROUP (ORDER BY NS.NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF"
                 " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1021"),
            u"9001:20260:D:hoje,9002:20610:D:hoje");
  EXPECT_EQ(text("SELECT COUNT(*) FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ZORDA_MAT.NOTA_SAIDA NS"
                 " WHERE NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = 1021"),
            u"2");
  EXPECT_EQ(text("SELECT COUNT(*) FROM ZORDA_FIS.MDFE WHERE SEQUENCIAL_ROMANEIO = 1021"), u"1");
  QString erro;
  try {
    s->execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1022); END;"));
  } catch (const ora::OraError& e) {
    erro = e.text();
  }
  EXPECT_EQ(erro, u"ORA-20002: Romaneio 1022 não possui pedidos aprovados com itens a faturar.");
  // The container load is tied to the authorised invoice 1003 of its client.
  s->execute(QStringLiteral("DECLARE N NUMBER; BEGIN SELECT SEQUENCIAL_NOTA_SAIDA INTO N FROM ZORDA_MAT.NOTA_SAIDA"
                            " WHERE NOTA_SAIDA = 1003; ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(1024, N); END;"));
  EXPECT_EQ(text("SELECT NS.SEQUENCIAL_PEDIDO_FATURADO || P.SITUACAO FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.PEDIDO P"
                 " WHERE NS.NOTA_SAIDA = 1003 AND P.SEQUENCIAL_PEDIDO = 10241"),
            u"10241F");
}

}  // namespace
