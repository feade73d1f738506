// The NF-e text of a billed invoice ("F"), byte for byte, and the records that depend on its data.
#include "edoc/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The text of invoice 1234 as the layout wants it, written by hand: one CR after every record, one
// blank where a field is empty by rule, accents removed and the quote turned into a blank.
const char* const kNota1234 =
    "A|2.00|NFe35261212345678000195550010000012341000010010|\r"
    "B|35|000001001|Venda de producao|1|55|1|1234|2026-12-14|2026-12-14|1|3550308|1|1|0|2|1|3|ZORDA 1.0|\r"
    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
    "C02|12345678000195|\r"
    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
    "E|Mercado D Oeste|987654321000| |\r"
    "E02|98765432000198|\r"
    "E05|Av. Brasil|SN| |Jardim|3509502|Campinas|SP|13010000|1058|BRASIL|9998765432|\r"
    "H|1| |\r"
    "I|101| |Picanha Bovina (10)|02013000| | |5101|KG|100.5000|35.5000|3567.75| |KG|100.5000|35.5000| | | |\r"
    "M|\r"
    "N|\r"
    "N02|0|00|3|3567.75|12.00|428.13|\r"
    "Q|\r"
    "Q02|01|3567.75|1.65|58.87|\r"
    "R|58.87|\r"
    "R02|3567.75|1.65|\r"
    "S|\r"
    "S02|01|3567.75|7.60|271.15|\r"
    "W|\r"
    "W02|3567.75|428.13|0.00|0.00|3567.75|0.00| |0.00| |0.00|58.87|271.15|0.00|3567.75|\r"
    "X|0|\r"
    "X03|Transportes Rapidos| |Rod. SP 330 km 10|SP|Jundiai|\r"
    "X04|11222333000181|\r"
    "X18|ABC1234|SP| |\r"
    "X26|10|CAIXA|ALAMO| |100.500|110.250|\r"
    "X33|L55|\r"
    "Y|\r"
    "Y02|1234|3567.75| |3567.75|\r"
    "Y07|1234-1|2027-01-13|1783.88|\r"
    "Y07|1234-2|2027-02-12|1783.87|\r"
    "Z|Obs fiscal|Romaneio: 900. Nro pedido: 7001. Seq.: 2. Nro lacre: L55. Corpo. Adicional. "
    "Nat. Op.: 5101 Base Calc. Prod.: 3.567,75 Valor ICMS Prod.: 428,13 Aliq.: 12,00 ICMS normal;  "
    "Nat. Op.: 5101 Base Calc. Prod.: 3.567,75 Valor PIS Prod.: 58,87 Aliq.: 1,65 PIS normal;  "
    "Nat. Op.: 5101 Base Calc. Prod.: 3.567,75 Valor COFINS Prod.: 271,15 Aliq.: 7,60 COFINS normal;  |\r";

// Holds what the tests below share: the file name a run should produce and the success message it
// should show. Registros derives from it, so the members are protected rather than private.
class Faturamento : public NFeTest {
 protected:
  // Asks the database session for its user, because the same name goes into the file name and into
  // USUARIO_CRIACAO. The expectations therefore hold under whatever account the tests connect
  // with.
  QString usuario() { return scalar(QStringLiteral("SELECT USER FROM DUAL")); }
  // faixa is the first and last invoice number, so "1234-1234" gives
  // NFe_1234-1234_<user>_19122026102030(Romaneio_900).txt. The digits are 19/12/2026 10:20:30, the
  // same instant the log's DATA_CRIACAO is compared with, and 900 is the Romaneio of the Z record.
  // A change to the run's clock or to the load must be made in all these places.
  QString nomeArquivo(const QString& faixa) {
    return QStringLiteral("NFe_") + faixa + u'_' + usuario() + QStringLiteral("_19122026102030(Romaneio_900).txt");
  }
  // Must be called before gera, since the message has to be scripted by the time the run shows it.
  // The text is compared with its inner CR and with the folder of the fixture, so nome has to be
  // the bare file name without a path.
  void esperaSucesso(ScriptedMessages& m, const QString& nome) {
    m.expectMessage(TMsgDlgType::mtInformation,
                    QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  }
};

TEST_F(Faturamento, TheFileAndTheLogHoldTheRecordsOfTheInvoiceByteForByte) {
  ScriptedMessages m;
  const QString nome = nomeArquivo(QStringLiteral("1234-1234"));
  esperaSucesso(m, nome);
  // The run is given the key 1001 (SEQUENCIAL_NOTA_SAIDA), while the file name and the records
  // carry the invoice number 1234. The two must not be swapped.
  gera({1001});
  EXPECT_EQ(m.verify(), QString());
  // An ASSERT, because the next check reads this file and would say nothing useful if it were
  // absent or named otherwise. Comparing the whole list also proves that the run left no second
  // file.
  ASSERT_EQ(arquivos(), QStringList{nome});
  // kNota1234 leaves out the opening NOTA FISCAL record, so it is put in front here. The
  // QByteArray on the left is needed: two plain char pointers cannot be joined with +.
  EXPECT_EQ(conteudo(nome), QByteArray("NOTA FISCAL|1|\r") + kNota1234);
  // The log keeps the same text as the file, opening record included. Latin-1 decoding maps each
  // byte to one character, so this remains a byte for byte comparison.
  EXPECT_EQ(committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 1001")),
            QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + kNota1234));
  // User and creation time are joined into one value so that a single query checks both. TO_CHAR
  // fixes the format, which keeps the result independent of the session's date settings.
  EXPECT_EQ(committed(QStringLiteral("SELECT USUARIO_CRIACAO || ' ' || TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS')"
                                     " FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 1001")),
            usuario() + QStringLiteral(" 19/12/2026 10:20:30"));
  // Key 1 keeps the run's keys; key 2 is cleared at the end.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1")),
            QStringLiteral("1001"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2")), QStringLiteral("0"));
}


// One row of the table run by Registros: alteracao changes the database, the invoice is generated,
// and the text between de and ate must equal esperado. Plain char pointers let the rows be built
// from joined string literals; the test converts them from UTF-8.
struct Caso {
  const char* nome;
  // Several statements are separated by semicolons, and the split knows nothing of SQL quoting, so
  // a semicolon inside a quoted value would cut the statement in two.
  const char* alteracao;  // SQL run before the generation
  // Compared exactly, blanks and CRs included, and without the markers themselves. Where a row
  // expects several records, they are written in the order of the layout, such as Q05, Q07, R and
  // R02 for PIS 99.
  const char* esperado;   // the records expected between two markers of the text
  // The first match in the whole text counts, so the marker must not occur earlier by chance.
  // "N|\r" works because it is the bare N record that opens the ICMS group.
  const char* de;
  // The first match after the start of de ends the cut. With "N|\r" and "Q|\r" the cut holds
  // whatever lies between the two records, so an unexpected extra record there makes the row fail
  // too.
  const char* ate;
};

// Only the parameter interface is added, not TestWithParam: the fixture already brings in the test
// base class, and TestWithParam would bring a second one.
class Registros : public Faturamento, public ::testing::WithParamInterface<Caso> {};

// Each row's expectation assumes the fixture's base data changed by that row's SQL alone. Cutting
// out the records in question keeps a row valid when other parts of the text change.
TEST_P(Registros, FollowTheLayoutsTables) {
  const Caso& c = GetParam();
  // The statements are executed one at a time, in the order written, which matters where an UPDATE
  // refers to a record inserted just before it. SkipEmptyParts drops the empty piece that a
  // closing semicolon would leave.
  for (const QString& sql : QString::fromUtf8(c.alteracao).split(u';', Qt::SkipEmptyParts))
    exec(sql);
  ScriptedMessages m;
  esperaSucesso(m, nomeArquivo(QStringLiteral("1234-1234")));
  gera({1001});
  // Stops here if the run did not report its success, since the text read next would then mean
  // nothing.
  ASSERT_EQ(m.verify(), QString());
  const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 1001"));
  const int de = int(t.indexOf(QString::fromUtf8(c.de)));
  // Starting at de + 1 keeps ate from matching at the very position of de. If de was not found its
  // value is -1 and this search starts at 0; the result is then discarded by the next assertion.
  const int ate = int(t.indexOf(QString::fromUtf8(c.ate), de + 1));
  ASSERT_GE(de, 0);
  // Also catches a missing end marker, because indexOf returns -1 and that is never greater than a
  // valid de.
  ASSERT_GT(ate, de);
  // Skips the start marker and stops just before the end marker: with "N|\r" found at position p,
  // the cut starts at p + 3 and has ate - p - 3 characters. qstrlen counts bytes while positions
  // count UTF-16 units, so the start markers must stay plain ASCII.
  const QString trecho = t.mid(de + int(qstrlen(c.de)), ate - de - int(qstrlen(c.de)));
  EXPECT_EQ(trecho, QString::fromUtf8(c.esperado)) << c.nome;
}

#define ST "MODALIDADE_BC_ICMS_ST = 4, BASE_CALCULO_ICMS_ST = 100, ALIQUOTA_ICMS_ST = 18, VALOR_ICMS_ST = 5"
// Works by joining adjacent literals, so the argument must be literals too. There is no WHERE, so
// the update reaches every item. A statement placed before it has to end with its own semicolon,
// as in the IPI 50 row.
#define ITEM(set) "UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET " set
// The base item is 100.5 x 35.5 = 3567.75; 12% of that is 428.13, 1.65% is 58.87 and 7.6% is
// 271.15. Rows then move one condition: '010' prints as origin 0 and code 10, and '41' still gets
// origin 0. IPI prints the stored 10.00, not 5% of the base. Freight of 1234.50 at 12% gives
// 148.14, and 428.13 less 20% gives 342.50. A SUFRAMA date of 13/12 fails by one day against the
// issue on 14/12, and the unit price 35.50 is below the guideline 40.
const Caso kCasos[] = {
    {"ICMS 00", "", "N02|0|00|3|3567.75|12.00|428.13|\r", "N|\r", "Q|\r"},
    {"ICMS 10", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '010', " ST), "N03|0|10|3|3567.75|12.00|428.13|4| | |100.00|18.00|5.00|\r", "N|\r", "Q|\r"},
    {"ICMS 20", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '020', ALIQUOTA_REDUCAO = 33.33"), "N04|0|20|3|33.33|3567.75|12.00|428.13|\r", "N|\r", "Q|\r"},
    {"ICMS 30", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '030', " ST), "N05|0|30|4| | |100.00|18.00|5.00|\r", "N|\r", "Q|\r"},
    {"ICMS 40", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '040'"), "N06|0|40|\r", "N|\r", "Q|\r"},
    {"ICMS 41", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '41'"), "N06|0|41|\r", "N|\r", "Q|\r"},
    {"ICMS 50", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '050'"), "N06|0|50|\r", "N|\r", "Q|\r"},
    {"ICMS 51", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '051', ALIQUOTA_REDUCAO = 10"), "N07|0|51|3|10.00|3567.75|12.00|428.13|\r", "N|\r", "Q|\r"},
    {"ICMS 60", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '060', " ST), "N08|0|60|100.00|5.00|\r", "N|\r", "Q|\r"},
    {"ICMS 70", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '070', ALIQUOTA_REDUCAO = 10, " ST),
     "N09|0|70|3|10.00|3567.75|12.00|428.13|4| | |100.00|18.00|5.00|\r", "N|\r", "Q|\r"},
    {"ICMS 90 without reduction in homologation", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '090', ALIQUOTA_REDUCAO = 0"),
     "N10|0|90|3| |3567.75|12.00|428.13| | | | | | |\r", "N|\r", "Q|\r"},
    {"PIS 01", "", "Q02|01|3567.75|1.65|58.87|\rR|58.87|\rR02|3567.75|1.65|\r", "Q|\r", "S|\r"},
    {"PIS 03", ITEM("CST_PIS = '03'"), "Q03|03|100.5000|58.8700|58.87|\rR|58.87|\rR02|3567.75|1.65|\r", "Q|\r", "S|\r"},
    {"PIS 07", ITEM("CST_PIS = '07'"), "Q04|07|\r", "Q|\r", "S|\r"},
    {"PIS 99", ITEM("CST_PIS = '99'"), "Q05|99|58.87|\rQ07|3567.75|1.65|\rR|58.87|\rR02|3567.75|1.65|\r", "Q|\r", "S|\r"},
    {"COFINS 01", "", "S02|01|3567.75|7.60|271.15|\r", "S|\r", "W|\r"},
    {"COFINS 03", ITEM("CST_COFINS = '03'"), "S03|03|10.0000|271.1500|271.15|\r", "S|\r", "W|\r"},
    {"COFINS 07", ITEM("CST_COFINS = '07'"), "S04|07|\r", "S|\r", "W|\r"},
    {"COFINS 99", ITEM("CST_COFINS = '99'"), "S05|99|271.15|\rS07|3567.75|7.60|\r", "S|\r", "W|\r"},
    {"IPI 50 recovered", "DELETE FROM ZORDA.CONFIG_ZORDA; INSERT INTO ZORDA.CONFIG_ZORDA (RECUPERA_IPI) VALUES (1);" ITEM("VALOR_IPI = 10, BASE_CALCULO_IPI = 3567.75, ALIQUOTA_IPI = 5"),
     "O| | | | |999|\rO07|50|10.00|\rO10|3567.75|5.00|\r", "N02|0|00|3|3567.75|12.00|428.13|\r", "Q|\r"},
    {"IPI not recovered", "DELETE FROM ZORDA.CONFIG_ZORDA; INSERT INTO ZORDA.CONFIG_ZORDA (RECUPERA_IPI) VALUES (0)", "", "N02|0|00|3|3567.75|12.00|428.13|\r", "Q|\r"},
    {"PIS and COFINS totals are the tax rows of types 3 and 4, not the items' values",
     "UPDATE ZORDA_FIS.TRIBUTACAO_SAIDA SET IMPOSTO_DEBITADO = 60.01 WHERE TIPO_IMPOSTO = 3;"
     "UPDATE ZORDA_FIS.TRIBUTACAO_SAIDA SET IMPOSTO_DEBITADO = 270.02 WHERE TIPO_IMPOSTO = 4",
     "3567.75|428.13|0.00|0.00|3567.75|0.00| |0.00| |0.00|60.01|270.02|0.00|3567.75|\r", "W02|", "X|"},
    {"the ST totals are the items' and no tax row of type 3 counts as substitution", ITEM("CODIGO_SITUACAO_TRIBUTARIA = '010', " ST),
     "3567.75|428.13|100.00|5.00|3567.75|0.00| |0.00| |0.00|58.87|271.15|0.00|3567.75|\r", "W02|", "X|"},
    {"an invoice without titles", "DELETE FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER", "Y02|||||\r", "Y|\r", "Z|"},
    {"a title of a resale agent is not listed but counts in the totals",
     "UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 6 WHERE SEQUENCIAL_TITULO_RECEBER = 2",
     "Y02|1234|3567.75| |3567.75|\rY07|1234-1|2027-01-13|1783.88|\r", "Y|\r", "Z|"},
    {"a title without sales agent is not listed but counts in the totals",
     "UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 1",
     "Y02|1234|3567.75| |3567.75|\rY07|1234-2|2027-02-12|1783.87|\r", "Y|\r", "Z|"},
    {"freight C, carrier without CNPJ: the company",
     "UPDATE ZORDA_VEN.TRANSPORTADORA SET CGC = NULL",
     "X03|Frigorifico Alamo Ltda|123456789110|Rua das Flores 100|SP|SAO PAULO|\rX04|12345678000195|\r", "X|0|\r", "X18|"},
    {"freight F, carrier without CNPJ: the client",
     "UPDATE ZORDA_VEN.TRANSPORTADORA SET CGC = NULL; UPDATE ZORDA_MAT.NOTA_SAIDA SET TIPO_FRETE = 'F'",
     "X03|Mercado D Oeste|987654321000|Av. Brasil|SP|CAMPINAS|\rX04|98765432000198|\r", "X|1|\r", "X18|"},
    {"another freight, carrier without CNPJ: no carrier",
     "UPDATE ZORDA_VEN.TRANSPORTADORA SET CGC = NULL; UPDATE ZORDA_MAT.NOTA_SAIDA SET TIPO_FRETE = 'S'",
     "X03| | | | | |\rX05||\r", "X|1|\r", "X18|"},
    {"no carrier", "UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL", "X03| | | | | |\rX05||\r", "X|0|\r", "X18|"},
    {"a carrier with its registration", "UPDATE ZORDA_VEN.TRANSPORTADORA SET INSCRICAO_ESTADUAL = '111.222.333.444'",
     "X03|Transportes Rapidos|111222333444|Rod. SP 330 km 10|SP|Jundiai|\rX04|11222333000181|\r", "X|0|\r", "X18|"},
    {"a delivery place after the recipient",
     "INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF)"
     " VALUES (5, 10, 'Rua do Depósito', '7', 'Distrito', 'CAMPINAS', '13010-000', 'SP');"
     "UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 5",
     "G|98765432000198|Rua do Deposito|7| |Distrito|3509502|Campinas|SP|\r", "9998765432|\r", "H|"},
    {"the load's driver in the additional text",
     "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (77, 'João da Silva');"
     "UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 77",
     "Motorista: Joao da Silva. ", "Seq.: 2. ", "Nro lacre: "},
    {"a client without country: no country code or name, not the company's",
     "UPDATE ZORDA_FIN.CLIENTE SET ID_PAIS = NULL",
     "E05|Av. Brasil|SN| |Jardim|3509502|Campinas|SP|13010000| ||9998765432|\r", "E02|98765432000198|\r", "H|"},
    {"an agricultural company's invoice to a rural property: the property's registration and address",
     "UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI';"
     "INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, CEP, ID_CIDADE,"
     " INSCRICAO_ESTADUAL) VALUES (8, 10, 'Fazenda Boa Vista', ' Estrada da Serra km 4 ', '01001-000', 1, '111.222.333.999');"
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 8",
     "E|Mercado D Oeste|111222333999| |\rE02|98765432000198|\r"
     "E05|Estrada da Serra km 4|SN| |Sem bairro|3550308|Campinas|SP|13010000|1058|BRASIL|9998765432|\r", "|1133334444|\r", "H|"},
    {"a rural property of another owner: the owner's country",
     "UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI';"
     "INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (3, '586', 'Paraguai', 5860);"
     "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, TIPO_PESSOA, ID_PAIS) VALUES (11, 'Dono', 'F', 3);"
     "INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, ID_CIDADE)"
     " VALUES (8, 11, 'Fazenda Boa Vista', 'Estrada da Serra km 4', 1);"
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 8",
     "E|Mercado D Oeste| | |\rE02|98765432000198|\r"
     "E05|Estrada da Serra km 4|SN| |Sem bairro|3550308|Campinas|SP|13010000|5860|PARAGUAI|9998765432|\r", "|1133334444|\r", "H|"},
    {"a rural property on the invoice of a company outside agriculture: the client's data",
     "INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, CEP, ID_CIDADE,"
     " INSCRICAO_ESTADUAL) VALUES (8, 10, 'Fazenda Boa Vista', 'Estrada da Serra km 4', '01001-000', 1, '111.222.333.999');"
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 8",
     "E|Mercado D Oeste|987654321000| |\rE02|98765432000198|\r"
     "E05|Av. Brasil|SN| |Jardim|3509502|Campinas|SP|13010000|1058|BRASIL|9998765432|\r", "|1133334444|\r", "H|"},
    {"the freight and its ICMS in the additional text",
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 1234.5, ALIQUOTA_FRETE = 12; UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_ICMS_FRETE_NOTA = 1",
     "Valor frete: 1.234,50.  Base Calculo Frete: 1.234,50 Valor ICMS frete: 148,14 Aliq.: 12,00. ", "Seq.: 2. ", "Nro lacre: "},
    {"the client's valid SUFRAMA registration and the fiscal seal in the additional text",
     "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, VALIDA_SUFRAMA) VALUES (4, 'Zona Franca', 1);"
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 4, SELO_FISCAL = 'SF-77';"
     "UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '1234567890', DATA_VALIDADE_SUFRAMA = DATE '2027-01-31';"
     "UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1",
     "Cadastro SUFRAMA nro: 1234567890 Validade: 31/01/2027. Esta NF-e acompanha selo fiscal nro. SF-77. ", "Corpo. ", "Adicional. "},
    {"a SUFRAMA registration expired on the issue date is left out",
     "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, VALIDA_SUFRAMA) VALUES (4, 'Zona Franca', 1);"
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 4;"
     "UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '1234567890', DATA_VALIDADE_SUFRAMA = DATE '2026-12-13'",
     "", "Corpo. ", "Adicional. "},
    {"a unit price below the tax guideline price",
     "DELETE FROM ZORDA.CONFIG_ZORDA; INSERT INTO ZORDA.CONFIG_ZORDA (TABELA_PAUTA) VALUES (3);"
     "INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (3, 1, 40)",
     "Pauta Fiscal: Prod.: 101 Valor Pauta: 40.00.", "H|1|", "|\rI|"},
    {"the destination country of a foreign client in the additional text",
     "INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (2, '249', 'Estados Unidos', 2496);"
     "UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E', ID_PAIS = 2, CEP = NULL, INSCRICAO_ESTADUAL = NULL",
     "Pais destino: Estados Unidos. ", "Z|Obs fiscal|", "Romaneio: "},
    {"the ICMS group observations of the products in the additional text",
     "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (4, 'Venda');"
     "INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('SP', 'Sao Paulo', 3);"
     "UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 9;"
     "INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO)"
     " VALUES (1, 9, 4, 3, 'DIFERIDO' || CHR(13) || CHR(10) || ' CONFORME RICMS');"
     "INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO)"
     " VALUES (2, 9, 4, 1, 'OUTRA REGIAO');"
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 4",
     " DIFERIDO CONFORME RICMS ", "COFINS normal; ", "|\r"},
    {"a sale to a public body: the ICMS discounted in the additional text",
     "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, VENDA_ORGAO_PUBLICO) VALUES (4, 'Orgao', 1);"
     "UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 4;"
     "UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_REDUCAO = 20",
     "VALOR DO ICMS DESCONTADO R$ 342,50 ", "Adicional. ", "Nat. Op.: "},
    {"a foreign client",
     "INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (2, '249', 'Estados Unidos', 2496);"
     "UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E', ID_PAIS = 2, CEP = NULL, INSCRICAO_ESTADUAL = NULL",
     "E|Mercado D Oeste| | |\rE03| |\rE05|Av. Brasil|SN| |Jardim|9999999|Exterior|EX||2496|ESTADOS UNIDOS|9998765432|\r", "|1133334444|\r", "H|"},
};
#undef ITEM
#undef ST

// Without a name generator the tests are numbered by position, so a row inserted in the middle
// renumbers those after it. The nome printed on failure is the stable way to find a row.
INSTANTIATE_TEST_SUITE_P(Casos, Registros, ::testing::ValuesIn(kCasos));

// The producer companies come from the installation's settings: a company of the list with an
// inspection number opens the additional text with its producer name, or its legal name.
TEST_F(Faturamento, AProducerCompanyOfTheSettingsOpensTheAdditionalText) {
  // 12345678000195 is the issuer's own CNPJ, as in record C02. The first row puts it second in the
  // list, after a comma and a blank, so the reading of the list must split and trim. The third row
  // lists only another company, so no producer sentence may appear.
  const struct {
    const char* ini;
    const char* inicio;  // how the additional text begins
  } casos[] = {
      {"[layouts]\nnfe_produtoras=11111111000191, 12345678000195\nnfe_produtora_12345678000195=Frigorifico Produtor\n",
       "Z|Obs fiscal|MERCADORIA PRODUZIDA POR Frigorifico Produtor SIF 1234. Romaneio: 900. "},
      {"[layouts]\nnfe_produtoras=12345678000195\n", "Z|Obs fiscal|MERCADORIA PRODUZIDA POR Frigorifico Alamo Ltda SIF 1234. Romaneio: 900. "},
      {"[layouts]\nnfe_produtoras=11111111000191\n", "Z|Obs fiscal|Romaneio: 900. "},
      {"", "Z|Obs fiscal|Romaneio: 900. "},
  };
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("zorda.ini"));
  // Kept so that the variable can be put back at the end: it belongs to the whole process and
  // would otherwise point later tests at a file in a deleted folder.
  const QByteArray antes = qgetenv("ZORDA_SETTINGS");
  qputenv("ZORDA_SETTINGS", ini.toLocal8Bit());
  for (const auto& c : casos) {
    // The file is rewritten from nothing on each pass. A producer name left from the first row
    // would otherwise hide the fall back to the legal name that the second row checks.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.ini);
    // Closing flushes the buffered text to disk, which has to happen before gera reads the
    // settings.
    f.close();
    ScriptedMessages m;
    esperaSucesso(m, nomeArquivo(QStringLiteral("1234-1234")));
    // The same invoice is generated on each pass under other settings. The check below therefore
    // needs both the settings to be read anew by each run and the log query to return the text of
    // the latest one.
    gera({1001});
    EXPECT_EQ(m.verify(), QString());
    const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 1001"));
    // The CR in front ties the match to the start of a record. Only the beginning of the Z record
    // is compared, and a failure prints the settings used and the text from that record on.
    EXPECT_TRUE(t.contains(QStringLiteral("\r") + QString::fromUtf8(c.inicio))) << c.ini << "\n" << t.mid(t.indexOf(QStringLiteral("\rZ|"))).toStdString();
  }
  // qgetenv gives the same empty result for an unset variable and for one set to nothing, so both
  // end up unset.
  if (antes.isEmpty())
    qunsetenv("ZORDA_SETTINGS");
  else
    qputenv("ZORDA_SETTINGS", antes);
}

// A tax code the layout has no group for stops the run like the other failures: no file.
TEST_F(Faturamento, ACodeWithoutAGroupStopsTheRunWithoutAFile) {
  // The order of the rows matters, because their changes add up. The second restores the ICMS code
  // to '000' before spoiling CST_PIS, and the third restores CST_PIS before spoiling CST_COFINS,
  // so each run meets a single bad code. '045' is reported as 45, without the origin digit.
  const struct {
    const char* sql;
    const char* codigo;
  } casos[] = {{"UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '045'", "45"},
               {"UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '000', CST_PIS = '05'", "05"},
               {"UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET CST_PIS = '01', CST_COFINS = '49'", "49"}};
  for (const auto& c : casos) {
    exec(c.sql);
    ScriptedMessages m;
    try {
      gera({1001});
      // Reached only if gera returns normally. ADD_FAILURE records the failure and goes on, so the
      // checks below and the remaining codes still run.
      ADD_FAILURE() << c.codigo << " was accepted";
    } catch (const zorda::ui::Error& e) {
      // The whole message is compared, so the prefix, the CR, the invoice number, the item number
      // and the code are all part of what the run must report.
      EXPECT_EQ(zorda::ui::exceptionText(e), QStringLiteral(" - Erro ao montar os impostos do item da nota: \rNota 1234, item 1: código ") +
                                                 QLatin1String(c.codigo) + QStringLiteral(" sem grupo no leiaute."));
    }
    // Nothing was scripted for m: the failure has to arrive as the exception alone, with no
    // success message.
    EXPECT_EQ(m.verify(), QString());
    EXPECT_TRUE(arquivos().isEmpty()) << c.codigo;
    // Counts the whole table without a filter, so it also shows that no earlier pass left a log
    // record.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE")), QStringLiteral("0"));
  }
}

}  // namespace

// The program has its own main because a QApplication has to exist before the tests run, which the
// stock Google Test main does not create.
int main(int argc, char** argv) {
  // Lives on the stack of main and so outlasts all the tests. Qt takes its own options out of argc
  // and argv first, and Google Test then reads what is left.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit status, nonzero when a test failed, which is how a build script
  // learns of it.
  return RUN_ALL_TESTS();
}
