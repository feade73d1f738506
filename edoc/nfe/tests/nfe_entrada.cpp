// The NF-e text of an inbound invoice of supplies the company issues ("ES"): the supplier's entity as
// recipient, the inbound totals and credited tax rows, no billing records, the log in the inbound
// table; an invoice whose entity has no postal code is listed, not written.
#include "edoc/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"
#include "edoc/nfe/U_NFe_Msg.h"

#include <QApplication>

namespace {

// Written by hand from the layout's tables for kind "ES".
const char* const kNota812 =
    "A|2.00|NFe35261212345678000195550010000008121000051010|\r"
    "B|35|000005101|Outra entrada|0|55|1|812|2026-12-16|2026-12-17|0|3550308|1|1|0|2|1|3|ZORDA 1.0|\r"
    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
    "C02|12345678000195|\r"
    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
    "E|Fornecedora de Embalagens SA|244555666777| |\r"
    "E02|44555666000181|\r"
    "E05|Rua Industrial|55| |Distrito Industrial|3509502|Campinas|SP|13010000|1058|BRASIL|1932221100|\r"
    "H|1| |\r"
    "I|900| |Caixa de papelao|48191000| | |1949|UN|100.0000|2.5000|250.00| |UN|100.0000|2.5000| | | |\r"
    "M|\r"
    "N|\r"
    "N06|0|41|\r"
    "Q|\r"
    "Q04|07|\r"
    "S|\r"
    "S04|07|\r"
    "W|\r"
    "W02|0.00|0.00|0.00|0.00|250.00|0.00| |0.00| |1.50|2.25|3.75|0.00|250.00|\r"
    "X|1|\r"
    "X03| | | | | |\r"
    "X05||\r"
    "X18|DEF4321|SP| |\r"
    "X26|4|FARDO| | |40.000|42.000|\r"
    "Z| |Retorno de industrializacao. Remessa de embalagens|\r";

// Fixture for kind "ES": inbound invoice 5101, number 812, whose supplier points to an entity. The
// tests alter single columns of these rows and look at the record that should change.
class Entrada : public NFeTest {
 protected:
  void SetUp() override {
    NFeTest::SetUp();
    // The entity has id 60 and code 600, both different from supplier code 70, so a text that
    // shows one of them cannot be mistaken for another.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ENDERECO, NUMERO, BAIRRO, UF, CEP,"
         " INSCRICAO_ESTADUAL, FONE) VALUES (60, 600, 'Fornecedora de Embalagens SA', 'J', '44.555.666/0001-81', 'Rua Industrial', '55',"
         " 'Distrito Industrial', 'SP', '13010-000', '244.555.666.777', '(19) 3222-1100')");
    // The supplier's own name is the short 'Fornecedora' and it has no address. The full name and
    // address expected in records E and E05 can come from the entity alone.
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, ID_ENTIDADE) VALUES (70, 'Fornecedora', 'J', 60)");
    exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (8, 'B', '4819.10.00')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_CLASSIFICACAO_FISCAL) VALUES (900, 'Caixa de papelão', 8)");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (1949, 'Outra entrada')");
    // Issue and entry dates differ by a day, and record B shows them in that order. The blanks
    // around the observations must be trimmed: record Z joins the two texts as "Retorno de
    // industrializacao. Remessa de embalagens", the additional information first. There is no
    // volume count in this row.
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA,"
         " CODIGO_FORNECEDOR, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, PLACA_VEICULO, UF_PLACA, ESPECIE_VOLUMES, PESO_LIQUIDO, PESO_BRUTO,"
         " OBSERVACOES, INFORMACOES_ADICIONAIS_FISCO) VALUES (5101, 1, 812, '1', DATE '2026-12-16', DATE '2026-12-17', 70, 250, 250,"
         " 'F', 'DEF-4321', 'SP', 'FARDO', 40, 42, ' Remessa de embalagens ', 'Retorno de industrializacao')");
    // QUANTIDADE_UND is the 4 that record X26 shows as the number of volumes, apart from the 100
    // units of record I. Situation '041' is split into 0 and 41 in record N06.
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL, UNIDADE_ENTRADA, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_PIS,"
         " SITUACAO_TRIBUTARIA_COFINS, QUANTIDADE_UND) VALUES (1, 5101, 900, 100, 2.5, 250, 'UN', 1949, '041', '07', '07', 4)");
    // Its tax rows: the ICMS nature, and the credited IPI (2), PIS (3) and COFINS (4) that W02 totals.
    exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (1, 5101, 1, 1949, 0, 0, 0, 2)");
    // IPI: 5 percent of 30 gives the 1.50 in W02. The three credited amounts are all different, so
    // a swap between the fields of W02 would show.
    exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (2, 5101, 2, 1949, 30, 5, 1.5, 1)");
    // PIS: 0.9 percent of 250 gives 2.25.
    exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (3, 5101, 3, 1949, 250, 0.9, 2.25, 1)");
    // COFINS: 1.5 percent of 250 gives 3.75. The invoice total in W02 stays at the stored 250.00,
    // with none of the credits added.
    exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (4, 5101, 4, 1949, 250, 1.5, 3.75, 1)");
  }
  // Uses the invoice number, 812, not the key 5101 that the run receives. These invoices belong to
  // no load, so the name ends right after the time stamp.
  QString nome() {
    return QStringLiteral("NFe_812-812_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  }
};

TEST_F(Entrada, TheSupplyInvoiceByteForByteLoggedInTheInboundTable) {
  ScriptedMessages m;
  // Scripted before the run, during which the box comes up.
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({5101}, QStringLiteral("ES"));
  EXPECT_EQ(m.verify(), QString());
  ASSERT_EQ(arquivos(), QStringList{nome()});
  EXPECT_EQ(conteudo(nome()), QByteArray("NOTA FISCAL|1|\r") + kNota812);
  EXPECT_EQ(committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 5101")),
            QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + kNota812));
  // An inbound invoice must leave the outbound log table untouched; the two logs have separate
  // keys.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE")), QStringLiteral("0"));
}

TEST_F(Entrada, TheCategorysDocumentModelAndTheRuralPropertysProducerRegistration) {
  // Model '1B' reaches the invoice through its category. Without a category, as in the fixture,
  // record B shows 55 in the same field.
  exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (3, '1B', 'Avulsa')");
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ID_MODELO_DOCUMENTO_EFD) VALUES (8, 'Produtor', 3)");
  // The row has no number and no district, which record E05 must fill with "SN" and "Sem bairro".
  // 'PR-778.899' loses its letters as well as its punctuation and becomes 778899.
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, UF, ENDERECO, CEP, INSCRICAO_PRODUTOR)"
       " VALUES (4, 'Sitio', 'SP', 'Estrada Velha km 2', '01001-000', 'PR-778.899')");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 8, ID_PROPRIEDADE_RURAL = 4");
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({5101}, QStringLiteral("ES"));
  // Stops the test if the run did not go as scripted, as the log row read next would then mean
  // nothing.
  ASSERT_EQ(m.verify(), QString());
  const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 5101"));
  // Starts at the nature's name so that the model is checked in its own field and not found by
  // chance elsewhere in the text.
  EXPECT_TRUE(t.contains(QStringLiteral("|Outra entrada|0|1B|1|812|"))) << t.toStdString();
  // The property replaces registration, street, number, district and postal code, while name,
  // document, city and phone remain the entity's.
  EXPECT_TRUE(t.contains(QStringLiteral("E|Fornecedora de Embalagens SA|778899| |\rE02|44555666000181|\r"
                                        "E05|Estrada Velha km 2|SN| |Sem bairro|3509502|Campinas|SP|01001000|1058|BRASIL|1932221100|\r")))
      << t.toStdString();
}

// The recipient's phone is the entity's, else the named rural property's.
TEST_F(Entrada, TheRecipientsPhoneIsTheEntitysElseTheRuralPropertys) {
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, UF, ENDERECO, CEP, INSCRICAO_PRODUTOR, TELEFONE)"
       " VALUES (4, 'Sitio', 'SP', 'Estrada Velha km 2', '01001-000', 'PR-778.899', '(19) 3444-5566')");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 4");
  struct Caso {
    const char* passo;
    // A null pointer stands for an SQL NULL, which the loop writes without quotes.
    const char* fone;  // the entity's
    const char* e05;   // the end of record E05
  } casos[] = {
      {"the entity's", "(19) 3222-1100", "|1058|BRASIL|1932221100|\r"},
      {"none: the property's", nullptr, "|1058|BRASIL|1934445566|\r"},
      {"blank: the property's", "  ", "|1058|BRASIL|1934445566|\r"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.passo);
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET FONE = %1 WHERE ID_ENTIDADE = 60")
             .arg(c.fone ? QStringLiteral("'%1'").arg(QLatin1String(c.fone)) : QStringLiteral("NULL")));
    geraArquivo(nome(), {5101}, QStringLiteral("ES"));
    const QByteArray t = conteudo(nome());
    // The leading CR ties the match to the start of a record. The street is the property's in all
    // three cases, so the entity's phone can appear next to the property's address.
    const qsizetype e05 = t.indexOf("\rE05|Estrada Velha km 2|SN| |");
    // A position of -1 would make the search below start at the beginning of the text and find the
    // company's record C05.
    ASSERT_GE(e05, 0) << t.toStdString();
    // Takes the first "|1058|" after the start of E05 and compares as many bytes as the expected
    // ending has, including the CR that closes the record.
    EXPECT_EQ(t.mid(t.indexOf("|1058|", e05), qstrlen(c.e05)), QByteArray(c.e05));
  }
}

// X18 takes the carrier's plate and its state, each else the invoice's.
TEST_F(Entrada, ThePlateIsTheCarriersElseTheInvoices) {
  // Plate and state fall back separately: in the second case the plate is the carrier's while SP
  // comes from the invoice. Hyphen and blank both disappear, so 'GHI-9876' and 'GHI 9876' give
  // GHI9876.
  struct Caso {
    const char* passo;
    const char* sql;
    const char* x18;
  } casos[] = {
      {"a carrier with its plate", "UPDATE ZORDA_VEN.TRANSPORTADORA SET PLACA_VEICULO = 'GHI-9876', UF_PLACA = 'MG'", "X18|GHI9876|MG| |\r"},
      {"a carrier with a plate and no state", "UPDATE ZORDA_VEN.TRANSPORTADORA SET PLACA_VEICULO = 'GHI 9876', UF_PLACA = NULL",
       "X18|GHI9876|SP| |\r"},
      {"a carrier without plate", "UPDATE ZORDA_VEN.TRANSPORTADORA SET PLACA_VEICULO = NULL, UF_PLACA = NULL", "X18|DEF4321|SP| |\r"},
  };
  // Carrier 30 is not inserted here; it belongs to the base class's data. The link is set once,
  // and the loop changes just the carrier's plate columns.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 30");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.passo);
    exec(c.sql);
    geraArquivo(nome(), {5101}, QStringLiteral("ES"));
    const QByteArray t = conteudo(nome());
    // X03 and X04 are part of the search in every case, so the carrier must still be named when
    // the plate is taken from the invoice.
    EXPECT_TRUE(t.contains(QByteArray("X03|Transportes Rapidos| |Rod. SP 330 km 10|SP|Jundiai|\rX04|11222333000181|\r") + c.x18 + "X26|"))
        << t.toStdString();
  }
}

// An item with details is described by them, not by its material's name.
TEST_F(Entrada, AnItemsDetailsDescribeIt) {
  // The accents must go from this text as they do from a material's name: "reforçada" is expected
  // as "reforcada".
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET DETALHES = 'Caixa de papelão 40x30 reforçada'");
  geraArquivo(nome(), {5101}, QStringLiteral("ES"));
  const QByteArray t = conteudo(nome());
  EXPECT_TRUE(t.contains("\rI|900| |Caixa de papelao 40x30 reforcada|48191000| | |1949|UN|")) << t.toStdString();
}

// A line break in the additional observations would end record Z before its fields: it is removed.
TEST_F(Entrada, TheAdditionalObservationsLoseTheirLineBreaks) {
  // Only the CR LF separates this value from the fixture's. Once it is removed the texts are
  // equal, and the whole expected invoice can be compared again.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET INFORMACOES_ADICIONAIS_FISCO = 'Retorno de' || CHR(13) || CHR(10) || ' industrializacao'");
  geraArquivo(nome(), {5101}, QStringLiteral("ES"));
  EXPECT_EQ(conteudo(nome()), QByteArray("NOTA FISCAL|1|\r") + kNota812);
}

TEST_F(Entrada, AnInvoiceWhoseEntityHasNoPostalCodeIsListedAndNoFileIsWritten) {
  // With its single invoice left out, the run has nothing to write. That is why the list is
  // scripted below but no box announcing a file.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CEP = NULL");
  ScriptedMessages m;
  m.expectModal(QStringLiteral("TF_NFe_Msg"), [](TForm& f) {
    // The cast is to a reference, so a form of another class throws std::bad_cast instead of
    // giving a null pointer.
    auto& msg = dynamic_cast<TF_NFe_Msg&>(f);
    EXPECT_EQ(msg.StringGrid1->rowCount(), 1);
    // The list pads the number to nine digits and the series to three: 812 becomes 000000812 and
    // '1' becomes 001.
    EXPECT_EQ(msg.StringGrid1->Cells(0, 0), QStringLiteral("Nota: 000000812"));
    EXPECT_EQ(msg.StringGrid1->Cells(1, 0), QStringLiteral("Série: 001"));
    // The code shown is the entity's, 600, not its id 60 or the supplier's code 70. Accents stay
    // in the list, unlike in the file.
    EXPECT_EQ(msg.StringGrid1->Cells(2, 0), QStringLiteral("Destinatário: 600 - Fornecedora de Embalagens SA"));
    // Closes the dialog; the run waits for it while it is open.
    msg.BitBtn_Ok->Click();
  });
  gera({5101}, QStringLiteral("ES"));
  EXPECT_EQ(m.verify(), QString());
  EXPECT_EQ(arquivos(), QStringList());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA")), QStringLiteral("0"));
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before the tests create any form, as Qt widgets depend on it.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
