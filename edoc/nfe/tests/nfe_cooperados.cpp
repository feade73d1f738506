// The NF-e text of a cooperative member's inbound invoice ("EC"): the member's entity at the
// cooperative's rural property, the milk received grouped by type and price, byte for byte.
#include "edoc/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"

#include <QApplication>

namespace {

// Written by hand: E02 with the property's CNPJ and its producer registration, one item for the
// milk type printed on invoices (1000.2 litres converted, 1000 of them at 1.20), fixed taxes.
const char* const kNota1601 =
    "A|2.00|NFe35261212345678000195550010000016011000080010|\r"
    "B|35|000008001|Compra para industrializacao|0|55|1|1601|2026-12-12|2026-12-13|0|3550308|1|1|0|2|1|3|ZORDA 1.0|\r"
    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
    "C02|12345678000195|\r"
    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
    "E|Fornecedora de Embalagens SA|5| |\r"
    "E02|11111111000191|\r"
    "E05|Linha 3 km 8|SN| |Sem bairro|3509502|Campinas|SP|13010000|1058|BRASIL|1932221100|\r"
    "H|1| |\r"
    "I|1| |Leite cru refrigerado| | | |1101|LT|1000.2000|1.2000|1200.00| |LT|1000.2000|1.2000| | | |\r"
    "M|\r"
    "N|\r"
    "N06|0|40|\r"
    "Q|\r"
    "Q04|07|\r"
    "S|\r"
    "S04|07|\r"
    "W|\r"
    "W02|0.00|0.00|0.00|0.00|1200.00|0.00| |0.00| |0.00|0.00|0.00|0.00|1200.00|\r"
    "X|1|\r"
    "X03| | | | | |\r"
    "X05||\r"
    "X18| | | |\r"
    "X26|0|| | |0.000|0.000|\r"
    "Z| |Leite do mes|\r";

// The fixture holds one inbound invoice, 8001, reached through two chains: supplier 70 leads to
// entity 60, and the milk receipt leads to its items and their compositions. Rows that compete for
// the same field hold different values, so the expected text shows which one is used.
class Cooperados : public NFeTest {
 protected:
  void SetUp() override {
    NFeTest::SetUp();
    // The entity supplies only the name and the phone of the recipient, the phone reduced to its
    // digits: (19) 3222-1100 becomes 1932221100. Its CPF, street, number, district and state
    // registration must not show up in E, E02 or E05.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ENDERECO, NUMERO, BAIRRO, UF, CEP,"
         " INSCRICAO_ESTADUAL, FONE) VALUES (60, 600, 'Fornecedora de Embalagens SA', 'F', '123.456.789-09', 'Rua Industrial', '55',"
         " 'Distrito Industrial', 'SP', '13010-000', '244.555.666.777', '(19) 3222-1100')");
    // The supplier's own name is shorter than the entity's, so E proves that the name comes from
    // the entity.
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, ID_ENTIDADE) VALUES (70, 'Fornecedora', 'F', 60)");
    // Of the producer registration only the digits remain, PR-5 giving 5 in E. No number or
    // district is stored here, hence SN and "Sem bairro" in E05, even though the entity has both.
    exec("INSERT INTO ZORDA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CEP, UF, INSCRICAO_PRODUTOR, CNPJ)"
         " VALUES (5, 'Linha 3 km 8', '13010-000', 'SP', 'PR-5', '11.111.111/0001-91')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (1101, 'Compra para industrialização')");
    // The two identifiers have different uses: 1601 is the invoice number in B and in the file
    // name, 8001 the key that fills 000008001 in B and finds the stored text. Freight type F
    // becomes X|1.
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA,"
         " CODIGO_FORNECEDOR, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, OBSERVACOES, ID_PROPRIEDADE_RURAL) VALUES (8001, 1, 1601, '1',"
         " DATE '2026-12-12', DATE '2026-12-13', 70, 1200, 1200, 'F', 'Leite do mes', 5)");
    exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (1, 8001, 1, 1101, 0, 0, 0, 2)");
    // The two descriptions differ because the item must print the billing one, "Leite cru
    // refrigerado", not "Cru".
    exec("INSERT INTO ZORDA_COOP.TIPO_LEITE (ID_TIPO_LEITE, DESCRICAO, DESCRICAO_FATURAMENTO, IMPRIME_NOTA) VALUES (1, 'Cru', 'Leite cru refrigerado', 1)");
    exec("INSERT INTO ZORDA_COOP.TIPO_LEITE (ID_TIPO_LEITE, DESCRICAO, DESCRICAO_FATURAMENTO, IMPRIME_NOTA) VALUES (2, 'Acidez', 'Desconto', 0)");
    exec("INSERT INTO ZORDA_COOP.RECEBIMENTO_LEITE (ID_RECEBIMENTO_LEITE, SEQUENCIAL_NOTA_ENTRADA, ID_PROPRIEDADE_RURAL) VALUES (1, 8001, 5)");
    // The two items hold 500 litres each, 1000 in all, and 1000 x 1.20 is the 1200.00 of the item.
    // The converted quantity would give 1000.2 x 1.20 = 1200.24, so the two quantities must stay
    // different.
    exec("INSERT INTO ZORDA_COOP.ITEM_RECEBIMENTO_LEITE (ID_ITEM_RECEBIMENTO_LEITE, ID_RECEBIMENTO_LEITE, QUANTIDADE) VALUES (1, 1, 500)");
    exec("INSERT INTO ZORDA_COOP.ITEM_RECEBIMENTO_LEITE (ID_ITEM_RECEBIMENTO_LEITE, ID_RECEBIMENTO_LEITE, QUANTIDADE) VALUES (2, 1, 500)");
    // This composition and the next have the same type and price but belong to different items, so
    // they merge into one H group with 500.4 + 499.8 = 1000.2 litres.
    exec("INSERT INTO ZORDA_COOP.COMPOSICAO_RECEBIMENTO_LEITE (ID_COMPOSICAO_RECEBIMENTO, ID_ITEM_RECEBIMENTO_LEITE, ID_TIPO_LEITE,"
         " QUANTIDADE_CONVERTIDA, PRECO) VALUES (1, 1, 1, 500.4, 1.2)");
    exec("INSERT INTO ZORDA_COOP.COMPOSICAO_RECEBIMENTO_LEITE (ID_COMPOSICAO_RECEBIMENTO, ID_ITEM_RECEBIMENTO_LEITE, ID_TIPO_LEITE,"
         " QUANTIDADE_CONVERTIDA, PRECO) VALUES (2, 2, 1, 499.8, 1.2)");
    // Neither a type not printed on invoices nor a composition without quantity is an item.
    exec("INSERT INTO ZORDA_COOP.COMPOSICAO_RECEBIMENTO_LEITE (ID_COMPOSICAO_RECEBIMENTO, ID_ITEM_RECEBIMENTO_LEITE, ID_TIPO_LEITE,"
         " QUANTIDADE_CONVERTIDA, PRECO) VALUES (3, 1, 2, 10, 0.5)");
    // The price of 1.3 keeps this row out of the 1.2 group; if it were not skipped for its zero
    // quantity, it would appear as a second item.
    exec("INSERT INTO ZORDA_COOP.COMPOSICAO_RECEBIMENTO_LEITE (ID_COMPOSICAO_RECEBIMENTO, ID_ITEM_RECEBIMENTO_LEITE, ID_TIPO_LEITE,"
         " QUANTIDADE_CONVERTIDA, PRECO) VALUES (4, 2, 1, 0, 1.3)");
  }
};

TEST_F(Cooperados, TheMembersInvoiceByteForByte) {
  // The time stamp is a literal, so the name matches only while the generator sees that fixed
  // moment. The database user is queried because it depends on the connection.
  const QString nome =
      QStringLiteral("NFe_1601-1601_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  ScriptedMessages m;
  // The message has to be announced before the run, which raises it while gera is working.
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({8001}, QStringLiteral("EC"));
  EXPECT_EQ(m.verify(), QString());
  // This one is an assertion because the next check reads the file by that name; it also proves
  // that the run left no second file.
  ASSERT_EQ(arquivos(), QStringList{nome});
  EXPECT_EQ(conteudo(nome), QByteArray("NOTA FISCAL|1|\r") + kNota1601);
  // The stored copy must equal the file, heading line included. The column is read as text, so the
  // expected bytes are converted first.
  EXPECT_EQ(committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 8001")),
            QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + kNota1601));
}

// The additional observations go before the observations, without their line breaks.
TEST_F(Cooperados, TheAdditionalObservationsWithoutLineBreaksBeforeTheObservations) {
  // The break is removed, not replaced: the blank in "Entrega semanal" is the one that already
  // precedes "semanal" in the stored value.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET INFORMACOES_ADICIONAIS_FISCO = 'Entrega' || CHR(13) || CHR(10) || ' semanal'");
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Arquivo ") + QStringLiteral("NFe_1601-1601_") +
                                                  scalar(QStringLiteral("SELECT USER FROM DUAL")) +
                                                  QStringLiteral("_19122026102030.txt gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({8001}, QStringLiteral("EC"));
  ASSERT_EQ(m.verify(), QString());
  const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 8001"));
  // Z is the last record, so checking the end is enough. Its first field stays blank, and both
  // texts share the second, joined by a full stop and a blank.
  EXPECT_TRUE(t.endsWith(QStringLiteral("|\rZ| |Entrega semanal. Leite do mes|\r"))) << t.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is created, so it is built first and lives
  // until the tests have finished.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
