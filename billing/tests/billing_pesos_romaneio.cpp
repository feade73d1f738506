// The load editor's weight files: one line per box, read with "." whatever the workstation's
// separators; a missing file imports nothing; a bad line stops its file before any of its boxes is
// written, the files before it staying committed; each order's file is one transaction, and
// importing it again replaces the boxes stored before.
#include "billingtest.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Pesos.h"

#include "platform/ui/scripted.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A weight-file line, fields at their positions.
QString linha(const QString& pedido, const QString& caixa1, const QString& caixa2, const QString& produto, const QString& peso,
              const QString& embalagem = QStringLiteral("000.250"), const QString& quantidade = QStringLiteral("001")) {
  // The fields stand at fixed one-based positions in a line of 75 characters, the last being the
  // four digits of the time at 72 to 75. Starting from blanks keeps every gap between fields a
  // space, and a value shorter than its field, such as "inf" in the weight, leaves spaces behind
  // it and moves nothing.
  QString l(75, u' ');
  // Replaces exactly as many characters as the value has, so the line keeps its length and later
  // fields stay in place. A value longer than its field would run into the gap and then into the
  // next field.
  auto poe = [&l](int pos, const QString& v) { l.replace(pos - 1, v.size(), v); };
  poe(1, pedido);
  poe(8, caixa1);
  poe(17, caixa2);
  poe(29, produto);
  poe(39, peso);
  poe(48, embalagem);
  poe(56, quantidade);
  poe(63, QStringLiteral("20240304"));
  poe(72, QStringLiteral("0830"));
  return l;
}

TEST(LinhaArquivoPeso, BoxNumberAndBatchFromTheLine) {
  // Both box fields are zeros, so the number is made up from the rest of the line: "9", the
  // product 0077 and the weight in hundredths over six digits. 12.345 gives 001234, cut and not
  // rounded, hence 90077001234.
  const CaixaPeso semCaixa = LeLinhaArquivoPeso(linha(QStringLiteral("000101"), QStringLiteral("00000000"), QStringLiteral("000"),
                                                      QStringLiteral("0077"), QStringLiteral("0012.345")));
  EXPECT_EQ(semCaixa.caixa, QStringLiteral("90077001234"));
  // The batch repeats the box number and the product, then has the weight in thousandths over
  // seven digits (12.345 gives 0012345) and ends with the production date as two-digit year, month
  // and day. The whole is 38 characters long.
  EXPECT_EQ(semCaixa.lote, QStringLiteral("90077001234") + QStringLiteral("000000000") + QStringLiteral("0077") +
                               QStringLiteral("0012345") + QStringLiteral("0") + QStringLiteral("240304"));
  EXPECT_DOUBLE_EQ(semCaixa.peso, 12.345);
  EXPECT_DOUBLE_EQ(semCaixa.pesoEmbalagem, 0.25);
  EXPECT_EQ(semCaixa.quantidade, 1);
  EXPECT_EQ(semCaixa.pedido, QStringLiteral("000101"));
  EXPECT_EQ(semCaixa.producao, QDateTime(QDate(2024, 3, 4), QTime(8, 30)));
  // With box fields that are not zero the two parts are simply joined, 12345678 and 042, and
  // neither product nor weight enters the number.
  const CaixaPeso comCaixa = LeLinhaArquivoPeso(linha(QStringLiteral("000101"), QStringLiteral("12345678"), QStringLiteral("042"),
                                                      QStringLiteral("0077"), QStringLiteral("0008.100")));
  EXPECT_EQ(comCaixa.caixa, QStringLiteral("12345678042"));
  EXPECT_DOUBLE_EQ(comCaixa.peso, 8.1);
}

// A weight too large for any box (an exponent in the field) or no number at all still gives a line
// a box number; the too large one is refused later by the box's insert, as a failing box is below.
TEST(LinhaArquivoPeso, AnyWeightGivesTheLineABoxNumber) {
  // The made-up box number must keep its eleven characters whatever the weight field holds. Huge
  // values are still returned as the weight but put zeros in the number. The words "inf" and "nan"
  // and a decimal comma count as no number and read as 0, while the last case shows a normal
  // weight still reaching the number.
  struct Caso {
    const char* peso;
    double lido;
    const char* caixa;
  } casos[] = {{"20240E30", 2.024e34, "90077000000"}, {"1e300", 1e300, "90077000000"}, {"inf", 0, "90077000000"},
               {"nan", 0, "90077000000"}, {"12,5", 0, "90077000000"}, {"0012.345", 12.345, "90077001234"}};
  for (const Caso& c : casos) {
    const CaixaPeso caixa = LeLinhaArquivoPeso(linha(QStringLiteral("000101"), QStringLiteral("00000000"), QStringLiteral("000"),
                                                     QStringLiteral("0077"), QString::fromLatin1(c.peso)));
    EXPECT_DOUBLE_EQ(caixa.peso, c.lido) << c.peso;
    EXPECT_EQ(caixa.caixa, QString::fromLatin1(c.caixa)) << c.peso;
  }
}

// Load 100 with orders 101 and 102, each expecting its own file in a temporary folder. The tests
// write the files, run the import on the load and compare the stored boxes, the messages and the
// progress texts.
class PesosRomaneioTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    // The lines carry the product code, 0077, while order items refer to the product by its
    // sequence, 7. The two differ here, so a mix-up of code and sequence would show.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
    romaneio(100, 1, hoje);
    for (int p : {101, 102}) {
      pedido(p, 100, QStringLiteral("A"));
      exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B' WHERE SEQUENCIAL_PEDIDO = :p"),
           {{QStringLiteral("p"), p}});
    }
    importacao.pasta = pasta.path();
    // Gathers every progress text in order. The list is not cleared between imports, so a test
    // that imports more than once should look at the last entry only.
    importacao.progresso = [this](const QString& t) { progresso << t; };
  }
  // The file name is the order number padded to six digits, 101 giving 000101.EXP. Writing the
  // same order again truncates the old file, which the tests use to swap its content between
  // imports. The file is closed when the helper returns, so its lines are on disk before the
  // import opens it.
  void arquivo(int pedido, const QStringList& linhas) {
    QFile f(pasta.filePath(QStringLiteral("%1.EXP").arg(pedido, 6, 10, QLatin1Char('0'))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write((linhas.join(u'\n') + u'\n').toLatin1());
  }
  // Gives the number of boxes and their total weight as one text. Without boxes the sum is null,
  // which Oracle joins as nothing, so an empty table reads "0/".
  QString caixas() {
    return committed(QStringLiteral("SELECT COUNT(*) || '/' || SUM(PESO) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE"));
  }
  QTemporaryDir pasta;
  ImportacaoPesos importacao;
  QStringList progresso;
};

TEST_F(PesosRomaneioTest, AMissingFileImportsNothing) {
  // Only the first order gets a file. The missing second one must be noticed before any import
  // starts, otherwise the box of order 101 would already be stored.
  arquivo(101, {linha(QStringLiteral("000101"), QStringLiteral("00000000"), QStringLiteral("000"), QStringLiteral("0077"),
                      QStringLiteral("0012.345"))});
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Arquivo: (000102.EXP) para importação não Encontrado!!!"));
  EXPECT_FALSE(importacao.importa(100));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(progresso, (QStringList{QStringLiteral("Buscando arquivos..."), QStringLiteral("Erro na Busca de Arquivos...")}));
  EXPECT_EQ(caixas(), QStringLiteral("0/"));
}

TEST_F(PesosRomaneioTest, EveryOrderImportedAndCommitted) {
  arquivo(101, {linha(QStringLiteral("000101"), QStringLiteral("00000000"), QStringLiteral("000"), QStringLiteral("0077"),
                      QStringLiteral("0012.345")),
                linha(QStringLiteral("000101"), QStringLiteral("12345678"), QStringLiteral("001"), QStringLiteral("0077"),
                      QStringLiteral("0010.000"))});
  arquivo(102, {linha(QStringLiteral("000102"), QStringLiteral("12345678"), QStringLiteral("002"), QStringLiteral("0077"),
                      QStringLiteral("0005.500"))});
  ScriptedMessages script;
  EXPECT_TRUE(importacao.importa(100));
  EXPECT_EQ(script.verify(), QString());
  // 12.345 + 10 + 5.5 = 27.845 over three boxes, two of order 101 and one of order 102.
  EXPECT_EQ(caixas(), QStringLiteral("3/27.845"));
  // The smallest and largest numbers show both kinds side by side: 12345678001 read from the line
  // and 90077001234 made up from it. The largest batch belongs to the made-up one.
  EXPECT_EQ(committed(QStringLiteral("SELECT MIN(NUMERO_CAIXA) || ',' || MAX(NUMERO_CAIXA) || ',' || MAX(ID_LOTE)"
                                     " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE")),
            QStringLiteral("12345678001,90077001234,90077001234000000000007700123450240304"));
  // Each order's items expedited and recomputed from their boxes.
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || EXPEDIDO || ':' || QUANTIDADE_EXPEDIDO || ':' || QUANTIDADE_PESO"
                                     " FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 101")),
            QStringLiteral("101:1:2:22.345"));
  EXPECT_EQ(progresso.last(), QString());
}

TEST_F(PesosRomaneioTest, ABadLineStopsItsFileBeforeWritingIt) {
  arquivo(101, {linha(QStringLiteral("000101"), QStringLiteral("12345678"), QStringLiteral("001"), QStringLiteral("0077"),
                      QStringLiteral("0010.000"))});
  const struct {
    QString linha;
    QString mensagem;
  } cases[] = {
      {linha(QStringLiteral("000101"), QStringLiteral("12345678"), QStringLiteral("003"), QStringLiteral("0077"), QStringLiteral("0001.000")),
       QStringLiteral("Arquivo: (000102.EXP) linha 2: o pedido 000101 não é o pedido do arquivo. Nenhuma caixa deste arquivo foi importada.")},
      {linha(QStringLiteral("000102"), QStringLiteral("12345678"), QStringLiteral("003"), QStringLiteral("0088"), QStringLiteral("0001.000")),
       QStringLiteral("Arquivo: (000102.EXP) linha 2: o produto 0088 não possui item no pedido 102. Nenhuma caixa deste arquivo foi"
                      " importada.")},
  };
  // Each round rewrites the file of order 102 with a good first line and the bad one second, so a
  // count of 0 for that order proves that the good line was held back too. Order 101 is imported
  // afresh in both rounds.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mensagem.toStdString());
    arquivo(102, {linha(QStringLiteral("000102"), QStringLiteral("12345678"), QStringLiteral("002"), QStringLiteral("0077"),
                        QStringLiteral("0005.500")),
                  c.linha});
    ScriptedMessages script;
    script.expectMessage(c.mensagem);
    EXPECT_FALSE(importacao.importa(100));
    EXPECT_EQ(script.verify(), QString());
    // The first order's file stays imported, its one box once however often it was imported; nothing
    // of the second.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L, ZORDA_VEN.ITEM_PEDIDO I"
                                       " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = 101")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L, ZORDA_VEN.ITEM_PEDIDO I"
                                    " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = 102")),
              QStringLiteral("0"));
  }
}

// A line that passes the checks but not the column (a weight of 1E301 kg) stops the import inside
// the second of three orders: its boxes are all rolled back, the first order stays, the third is
// not reached. The corrected files imported again give every order its boxes once.
TEST_F(PesosRomaneioTest, AFailingBoxRollsBackItsOrderAndTheFilesImportAgainOnce) {
  pedido(103, 100, QStringLiteral("A"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B' WHERE SEQUENCIAL_PEDIDO = 103"));
  // Builds the eight-digit box part as order times 1000 plus a running number, so 101 and 1 give
  // 00101001. That keeps box numbers distinct across the three orders.
  const auto caixa = [](int pedido, int numero, const char* peso) {
    return linha(QStringLiteral("%1").arg(pedido, 6, 10, QLatin1Char('0')), QStringLiteral("%1").arg(pedido * 1000 + numero, 8, 10, QLatin1Char('0')),
                 QStringLiteral("001"), QStringLiteral("0077"), QString::fromLatin1(peso));
  };
  arquivo(101, {caixa(101, 1, "0004.000"), caixa(101, 2, "0006.000")});
  // The refused weight is in the middle line on purpose: the first box has been inserted by then
  // and has to disappear with the rollback.
  arquivo(102, {caixa(102, 1, "0002.500"), caixa(102, 2, "0001e300"), caixa(102, 3, "0003.000")});
  arquivo(103, {caixa(103, 1, "0007.250")});
  // One entry per order as "order:boxes/weight". The join drops orders without boxes, so an order
  // that was rolled back is missing from the text instead of showing a zero.
  const auto porPedido = [this] {
    return committed(QStringLiteral(
        "SELECT LISTAGG(P, ',') WITHIN GROUP (ORDER BY P) FROM (SELECT I.SEQUENCIAL_PEDIDO || ':' || COUNT(*) || '/' || SUM(L.PESO) P"
        " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L, ZORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
        " GROUP BY I.SEQUENCIAL_PEDIDO)"));
  };
  // Lists every order's item, with or without boxes, as "order:expedited:weight". It shows that a
  // rollback takes back the item's totals along with the boxes.
  const auto itens = [this] {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || NVL(EXPEDIDO, 0) || ':' || NVL(QUANTIDADE_PESO, 0), ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO"));
  };
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Arquivo: (000102.EXP) linha 2, pedido 102: ORA-01438: value larger than specified precision"
                                        " allowed for this column. Nenhuma caixa deste arquivo foi importada."));
    EXPECT_FALSE(importacao.importa(100));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(porPedido(), QStringLiteral("101:2/10"));
  EXPECT_EQ(itens(), QStringLiteral("101:1:10,102:0:0,103:0:0"));
  // The progress text is cleared after a failed box too, unlike after a missing file, where the
  // error text stays. The session must also be out of its transaction, or the next import would
  // start inside the failed one.
  EXPECT_EQ(progresso.last(), QString());
  EXPECT_FALSE(host.inTransaction());

  // 2.5 + 3 + 3 = 8.5 for the corrected file. Order 101 is read again in this import and must stay
  // at two boxes and 10.
  arquivo(102, {caixa(102, 1, "0002.500"), caixa(102, 2, "0003.000"), caixa(102, 3, "0003.000")});
  ScriptedMessages script;
  EXPECT_TRUE(importacao.importa(100));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(porPedido(), QStringLiteral("101:2/10,102:3/8.5,103:1/7.25"));
  EXPECT_EQ(itens(), QStringLiteral("101:1:10,102:1:8.5,103:1:7.25"));
  // Once more, unchanged: still each box once.
  EXPECT_TRUE(importacao.importa(100));
  EXPECT_EQ(porPedido(), QStringLiteral("101:2/10,102:3/8.5,103:1/7.25"));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is built, so it is made ahead of the tests
  // and lives until they are done.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
