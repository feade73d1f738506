// The NF-e text of a purchase return ("DE"): the outgoing invoice issued to the supplier, its cattle
// and material items, the inbound invoice it gives back, byte for byte.
#include "edoc/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"

#include <QApplication>

namespace {

// Written by hand: B14 for the inbound invoice without key and no heading or observation; the
// cattle item before the material item, numbered over both; the purchase return's transport.
const char* const kNota3101 =
    "A|2.00|NFe35261212345678000195550010000031011000030014|\r"
    "B|35|000003001|Devolucao de compra|0|55|1|3101|2026-12-17|2026-12-17|1|3550308|1|1|4|2|1|3|ZORDA 1.0|\r"
    "B14|35|2611|12345678000195|01|1|456|\r"
    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
    "C02|12345678000195|\r"
    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
    "E|Fornecedora de Embalagens SA|244555666777| |\r"
    "E02|44555666000181|\r"
    "E05|Rua Industrial|55| |Distrito Industrial|3509502|Campinas|SP|13010000|1058|BRASIL|1932221100|\r"
    "H|1| |\r"
    "I|CFOP5202| |Bovinos devolvidos| | | |5202|CB|2.0000|1500.0000|3000.00| |CB|2.0000|1500.0000| | | |\r"
    "M|\r"
    "N|\r"
    "N06|0|41|\r"
    "Q|\r"
    "Q04|07|\r"
    "S|\r"
    "S04|07|\r"
    "H|2| |\r"
    "I|900| |Caixa de papelao| | | |5202|UN|10.0000|2.5000|25.00| |UN|10.0000|2.5000| | | |\r"
    "M|\r"
    "N|\r"
    "N06|0|41|\r"
    "Q|\r"
    "Q04|07|\r"
    "S|\r"
    "S04|07|\r"
    "W|\r"
    "W02|0.00|0.00|0.00|0.00|3025.00|0.00| |0.00| |0.00|0.00|0.00|0.00|3025.00|\r"
    "X|1|\r"
    "X03| | | | | |\r"
    "X05||\r"
    "X18|GHI1111|SP| |\r"
    "X26|2|SACO| | |50.000|52.000|\r"
    "Z|Obs dev|Corpo dev. Adicional dev.|\r";

// Fixture for kind "DE": it adds one return invoice, 3001, to the company data the base class sets
// up. The rows form a chain that the generator has to follow: outgoing invoice, return header 1,
// then the items and the inbound invoice hanging off that header.
class DevolucaoCompra : public NFeTest {
 protected:
  void SetUp() override {
    // Goes first because the rows below refer to company 1, which this method does not insert.
    NFeTest::SetUp();
    // Document, registration, postal code and phone are stored with punctuation on purpose. The
    // expected text holds digits alone, so '44.555.666/0001-81' becomes 44555666000181 and '(19)
    // 3222-1100' becomes 1932221100.
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, UF, CEP, ENDERECO,"
         " NUMERO, BAIRRO, FONE) VALUES (70, 'Fornecedora de Embalagens SA', 'J', '44.555.666/0001-81', '244.555.666.777', 'SP',"
         " '13010-000', 'Rua Industrial', '55', 'Distrito Industrial', '(19) 3222-1100')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (900, 'Caixa de papelão')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5202, 'Devolução de compra')");
    // Sequence 3001 and number 3101 differ so that the text shows which one goes where: the run is
    // asked for 3001, while the number field of record B and the file name carry 3101. The total
    // of 3025 is the cattle at 3000 plus the material at 25.
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, DATA_SAIDA, DATA_EMISSAO,"
         " TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, CODIGO_FORNECEDOR, OBSERVACOES, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS,"
         " DESCONTO_VALOR, DESPESAS_ACESSORIAS, VALOR_IPI, ORIGEM) VALUES (3001, 3101, 1, '1', DATE '2026-12-17', DATE '2026-12-17',"
         " 3025, 3025, 'I', 70, 'Obs dev', 'Corpo dev', 'Adicional dev', 0, 0, 0, 'M')");
    // The invoice row has no operation nature of its own. Code 5202 sits on this tax row and on
    // the items, and its name is what record B prints.
    exec("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (3001, 1, 1, 2, 5202, 0, 0, 0)");
    // Freight, volumes, weights and plate are stored here and not on the invoice; records X, X18
    // and X26 show them. Both item tables refer to this row's key, 1, and not to 3001.
    exec("INSERT INTO ZORDA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, TIPO_FRETE,"
         " QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_LIQUIDO, PESO_BRUTO, PLACA_VEICULO, UF_PLACA)"
         " VALUES (1, 3001, 1, 'F', 2, 'SACO', 50, 52, 'GHI-1111', 'SP')");
    exec("INSERT INTO ZORDA_PEC.ITEM_NOTA_DEVOLUCAO (ID_ITEM_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_DEVOLUCAO, DESCRICAO, UNIDADE, QUANTIDADE,"
         " VALOR_UNITARIO, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA)"
         " VALUES (1, 1, 'Bovinos' || CHR(13) || CHR(10) || ' devolvidos', 'CB', 2, 1500, 3000, 5202, '041')");
    exec("INSERT INTO ZORDA_MAT.ITEM_NOTA_DEVOLUCAO (SEQUENCIAL_ITEM_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_DEVOLUCAO, CODIGO_MATERIAL, UNIDADE,"
         " QUANTIDADE, VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA) VALUES (1, 1, 900, 'UN', 10, 2.5, 5202, '041')");
    // No access key and no series are given. B14 is expected to be built from fields instead, with
    // the issue date 2026-11-20 appearing as 2611.
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, DATA_EMISSAO)"
         " VALUES (5001, 1, 456, DATE '2026-11-20')");
    exec("INSERT INTO ZORDA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_NOTA_DEVOLUCAO) VALUES (5001, 1)");
  }
};

TEST_F(DevolucaoCompra, ThePurchaseReturnByteForByte) {
  // The name joins the first and last invoice numbers, the database user and the time as
  // ddmmyyyyhhmmss. The stamp is a literal, so it matches only while the clock reads 19 December
  // 2026, 10:20:30.
  const QString nome =
      QStringLiteral("NFe_3101-3101_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  ScriptedMessages m;
  // The box has to be scripted before the run, because it appears while the run is in progress.
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({3001}, QStringLiteral("DE"));
  EXPECT_EQ(m.verify(), QString());
  // Stops the test here if the file is absent or has another name, since the next check reads it.
  ASSERT_EQ(arquivos(), QStringList{nome});
  EXPECT_EQ(conteudo(nome), QByteArray("NOTA FISCAL|1|\r") + kNota3101);
  // The log row is expected to hold the whole file including its heading line, not just the
  // invoice's records.
  EXPECT_EQ(committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 3001")),
            QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + kNota3101));
}

// The recipient of a purchase return: the livestock property the invoice names (its producer
// registration, address, city and state); else the supplier, whose registration, street, district
// and postal code an agriculture property of the supplier's entity replaces.
TEST_F(DevolucaoCompra, TheLivestockPropertyOrTheSuppliersAgriculturePropertyReceivesTheReturn) {
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, UF, ENDERECO, NUMERO, BAIRRO, CEP, INSCRICAO_PRODUTOR)"
       " VALUES (4, 'Fazenda Boa Vista', 'SP', 'Estrada do Gado km 5', '12', 'Zona Rural', '01001-000', 'PR-778.899')");
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET ID_ENTIDADE = 700 WHERE CODIGO_FORNECEDOR = 70");
  // This property has neither number nor district. The second case below therefore keeps the
  // supplier's number 55, but prints "Sem bairro" instead of the supplier's district; the city
  // stays Campinas.
  exec("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NOME, ENDERECO, CEP, ID_CIDADE, INSCRICAO_ESTADUAL, UF)"
       " VALUES (9, 700, 'Sítio Lavoura', 'Linha 3', '01001-000', 1, '135.792.468', 'SP')");
  const struct {
    const char* passo;
    const char* sql;
    // Records E, E02 and E05 as one block. Name, document and phone remain the supplier's in both
    // cases; the rest shows which property was used.
    const char* destinatario;
  } casos[] = {
      {"the livestock property", "UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 4",
       "E|Fornecedora de Embalagens SA|778899| |\rE02|44555666000181|\r"
       "E05|Estrada do Gado km 5|12| |Zona Rural|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1932221100|\r"},
      {"the supplier's agriculture property", "UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = NULL",
       "E|Fornecedora de Embalagens SA|135792468| |\rE02|44555666000181|\r"
       "E05|Linha 3|55| |Sem bairro|3509502|Campinas|SP|01001000|1058|BRASIL|1932221100|\r"},
  };
  const QString nome =
      QStringLiteral("NFe_3101-3101_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  // Both properties exist throughout. The first case thus proves that the livestock property wins
  // over the agriculture one, and the second removes it from the invoice to let the other through.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.passo);
    exec(c.sql);
    geraArquivo(nome, {3001}, QStringLiteral("DE"));
    const QByteArray t = conteudo(nome);
    // The text searched for starts at the end of record C05 and runs up to the first item, so an
    // extra record before, between or after the recipient's records would fail too.
    EXPECT_TRUE(t.contains(QByteArray("|1133334444|\r") + c.destinatario + "H|1| |\r")) << t.toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is created, and the form under test is one.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
