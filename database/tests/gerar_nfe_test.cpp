// The NF-e generation stand-ins writing an NF-e again in place from the source document of each
// origin: the items from that origin's source table, the totals of the source note, the NF-e's
// identity kept, and what they refuse.
#include "database/standins/standins.h"
#include "database/tests/testdb.h"

#include "platform/engine/oraerror.h"

using zorda::database::testing::SchemaTest;

namespace {

// The four source lines carry keys 1 to 4, each in a table of its own, so an item key means
// something only together with its origin. Tests run in any order, as SetUp seeds the sources and
// each test calls nota for its NF-e.
class GerarNFeTest : public SchemaTest {
 protected:
  // The base set-up comes first because the inserts need the owner_ connection. The list runs in
  // order, notes before the lines and returns that refer to them. The two notes carry different
  // totals, 200/210 and 90/95, so a header filled from the wrong one shows.
  void SetUp() override {
    SchemaTest::SetUp();
    for (const char* sql : {
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (1, 'Frigorífico', 'SP')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
             " VALUES (7, 1007, 'ACEM', 'KG')",
             "INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES (33, 'SAL GROSSO', 'SC')",
             // The source notes: an outgoing invoice and an inbound note, and their lines of every kind.
             "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, TOTAL_PRODUTOS, VALOR_TOTAL)"
             " VALUES (10, 10, 1, 200, 210)",
             "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, TOTAL_PRODUTOS, VALOR_TOTAL) VALUES (20, 1, 90, 95)",
             "INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO,"
             " QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA) VALUES (1, 10, 55, 'DESOSSA', 2, 100, 200, 'UN')",
             "INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE,"
             " VALOR_UNITARIO, VALOR_TOTAL) VALUES (2, 20, 33, 3, 30, 90)",
             "INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 20)",
             "INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA)"
             " VALUES (1, 1, 10)",
             "INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO,"
             " QUANTIDADE, VALOR_UNITARIO) VALUES (3, 1, 7, 4.5, 20)",
             "INSERT INTO ZORDA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA) VALUES (30, 10, 1)",
             "INSERT INTO ZORDA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_NOTA_DEVOLUCAO) VALUES (20, 30)",
             "INSERT INTO ZORDA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA,"
             " DESCRICAO, UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (4, 30, 20, 'NOVILHA', 'CB', 1, 1500, 1500)"})
      run(sql);
  }
  void run(const char* sql, const QHash<QString, ora::Value>& binds = {}) { owner_->execute(QString::fromUtf8(sql), binds); }
  QString value(const char* sql) { return scalar(*owner_, QString::fromUtf8(sql)); }
  // The NF-e of the document, with an item of a former generation.
  void nota(const char* origem, int tipo, int seq) {
    // Items go before the notes they refer to. Emptying both tables lets every call reuse NF-e 5
    // and item 900, and lets the queries below read without a WHERE.
    run("DELETE FROM ZORDA_NFE.ITEM_NOTA");
    run("DELETE FROM ZORDA_NFE.NOTA_FISCAL");
    // The total of 1 matches neither source note, so a header that was not rewritten is noticed;
    // situation, emission form and key must come through unchanged.
    run("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, ORIGEM, TIPO_DOCUMENTO,"
        " SEQUENCIAL_NOTA, CHAVE_ACESSO, VALOR_TOTAL) VALUES (5, 1, 'P', 4, :O, :T, :S, 'K', 1)",
        {{QStringLiteral("O"), ora::Value::text(QString::fromLatin1(origem))},
         {QStringLiteral("T"), ora::Value::integer(tipo)},
         {QStringLiteral("S"), ora::Value::integer(seq)}});
    run("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO) VALUES (900, 5, 'X')");
  }
  // The number passed is the source note's (10 or 20), not the NF-e's own 5; the NF-e is found by
  // origin and source note.
  void gerarNFe(int seq, const char* origem, int regerar) {
    run("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(:S, :O, :R); END;",
        {{QStringLiteral("S"), ora::Value::integer(seq)},
         {QStringLiteral("O"), ora::Value::text(QString::fromLatin1(origem))},
         {QStringLiteral("R"), ora::Value::integer(regerar)}});
  }
  // The key is that of a line in the origin's source table, not an ID_ITEM_NOTA. The last argument
  // stays 1, so only regeneration is exercised.
  void gerarItem(int item, const char* origem) {
    run("BEGIN ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(:I, :O, 1); END;",
        {{QStringLiteral("I"), ora::Value::integer(item)}, {QStringLiteral("O"), ora::Value::text(QString::fromLatin1(origem))}});
  }
  // Gives an empty string when nothing is thrown, so a startsWith on an ORA code also fails if the
  // call was wrongly accepted. Exceptions of other types pass through and fail the test.
  static QString erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const ora::OraError& e) {
      return QString::fromUtf8(e.what());
    }
    return QString();
  }
};

TEST_F(GerarNFeTest, EachOriginTakesItsItemsAndTotalsFromItsSourceDocument) {
  // In the item text, DS has no stored total, so 4.5 x 20 gives 90, and DE, whose line has no
  // product code, shows its own key 4. The CFOP is 5101 for document type 1 and 1101 for type 0.
  // DE's header stays 200:210 beside an item of 1500: the totals come from the note, not from a
  // sum of items.
  struct Caso {
    const char* origem;
    int tipo, seq, item;
    const char* itens;
    const char* cabecalho;
  } casos[] = {
      {"A", 1, 10, 1, "55:DESOSSA:UN:2:200:5101", "5:P:4:K:200:210"},
      {"ES", 0, 20, 2, "33:SAL GROSSO:SC:3:90:1101", "5:P:4:K:90:95"},
      {"DS", 0, 20, 3, "1007:ACEM:KG:4.5:90:1101", "5:P:4:K:90:95"},
      {"DE", 1, 10, 4, "4:NOVILHA:CB:1:1500:5101", "5:P:4:K:200:210"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origem);
    nota(c.origem, c.tipo, c.seq);
    // Both calls write the same line, yet one item must remain: a second copy, or the old item
    // 900, would add another entry after a comma.
    gerarNFe(c.seq, c.origem, 1);
    gerarItem(c.item, c.origem);
    EXPECT_EQ(value("SELECT LISTAGG(CODIGO_PRODUTO || ':' || DESCRICAO || ':' || UNIDADE || ':' || QUANTIDADE || ':'"
                    " || VALOR_PRODUTO || ':' || CFOP, ',') WITHIN GROUP (ORDER BY ID_ITEM_NOTA) FROM ZORDA_NFE.ITEM_NOTA"),
              QString::fromUtf8(c.itens));
    EXPECT_EQ(value("SELECT ID_NOTA_FISCAL || ':' || SITUACAO || ':' || FORMA_EMISSAO || ':' || CHAVE_ACESSO || ':'"
                    " || VALOR_PRODUTOS || ':' || VALOR_TOTAL FROM ZORDA_NFE.NOTA_FISCAL"),
              QString::fromUtf8(c.cabecalho));
  }
}

TEST_F(GerarNFeTest, RefusesWhatItCannotWrite) {
  // One NF-e, of origin ES and note 20, serves every refusal below.
  nota("ES", 0, 20);
  // A first generation is the billing run's only; a regeneration needs the document's NF-e.
  EXPECT_TRUE(erro([this] { gerarNFe(20, "ES", 0); }).startsWith(QStringLiteral("ORA-20007")));
  EXPECT_TRUE(erro([this] { gerarNFe(21, "ES", 1); }).startsWith(QStringLiteral("ORA-20008")));
  EXPECT_TRUE(erro([this] { gerarNFe(20, "XX", 1); }).startsWith(QStringLiteral("ORA-20007")));
  // A line that does not exist, and a line whose document has no NF-e of that origin.
  EXPECT_TRUE(erro([this] { gerarItem(999, "ES"); }).startsWith(QStringLiteral("ORA-20009")));
  EXPECT_TRUE(erro([this] { gerarItem(1, "A"); }).startsWith(QStringLiteral("ORA-20009")));
  // The one item nota wrote is still the count, so the refused calls neither emptied the table nor
  // added to it.
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_NFE.ITEM_NOTA"), QStringLiteral("1"));
}

}  // namespace
