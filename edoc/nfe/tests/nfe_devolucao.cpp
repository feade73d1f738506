// The NF-e text of a customer return ("DS"): the inbound invoice the company issues to its client,
// referring to the billed invoice it brings back, byte for byte, logged in the inbound table.
#include "edoc/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"

#include <QApplication>

namespace {

// Written by hand: B13 after B, the client as recipient, the returned weight at the unit price, the
// inbound totals, no plate, no billing records; the heading and the observation of the invoice
// brought back appended to the additional observations.
const char* const kNota901 =
    "A|2.00|NFe35261212345678000195550010000009011000060010|\r"
    "B|35|000006001|Devolucao de venda|0|55|1|901|2026-12-18|2026-12-18|0|3550308|1|1|0|2|1|3|ZORDA 1.0|\r"
    "B13|35261212345678000195550010000012341000010010|\r"
    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
    "C02|12345678000195|\r"
    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
    "E|Mercado D Oeste|987654321000| |\r"
    "E02|98765432000198|\r"
    "E05|Av. Brasil|SN| |Jardim|3509502|Campinas|SP|13010000|1058|BRASIL|9998765432|\r"
    "H|1| |\r"
    "I|101| |Picanha| | | |1202|KG|10.0000|35.5000|355.00| |KG|10.0000|35.5000| | | |\r"
    "M|\r"
    "N|\r"
    "N02|0|00|3|355.00|12.00|42.60|\r"
    "Q|\r"
    "Q04|07|\r"
    "S|\r"
    "S04|07|\r"
    "W|\r"
    "W02|355.00|42.60|0.00|0.00|355.00|0.00| |0.00| |0.00|0.00|0.00|0.00|355.00|\r"
    "X|0|\r"
    "X03| | | | | |\r"
    "X05||\r"
    "X18| | | |\r"
    "X26|1|CAIXA| | |10.000|11.000|\r"
    "Z|Devolucao parcial|Avaria no transporteEntrada devolucao referente a: Nota fiscal Nro. 1234 emitida em: 14/12/2026|\r";

// The fixture adds inbound invoice 6001 and ties it, through the return and its invoice row, to
// outbound invoice 1001, which the base fixture must already have created. The tests then change
// single rows of this setup and compare the text with the one above or with a part of it.
class Devolucao : public NFeTest {
 protected:
  void SetUp() override {
    NFeTest::SetUp();
    // The access key is not in the outbound invoice itself but in this row, which the next
    // statement links by id 77. With the link in place the reference is written as B13.
    exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CHAVE_ACESSO) VALUES (77, '35261212345678000195550010000012341000010010')");
    exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 77 WHERE SEQUENCIAL_NOTA_SAIDA = 1001");
    // The accents are stored on purpose: B must show the name without them, as "Devolucao de
    // venda".
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (1202, 'Devolução de venda')");
    // Number 901 goes to B and the file name, key 6001 to the code field 000006001. Freight type C
    // becomes X|0. Unlike in the cooperative member's invoice, the observations fill the first
    // field of Z and the additional ones open the second.
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA,"
         " CODIGO_CLIENTE, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_LIQUIDO, PESO_BRUTO,"
         " OBSERVACOES, INFORMACOES_ADICIONAIS_FISCO) VALUES (6001, 1, 901, '1', DATE '2026-12-18', DATE '2026-12-18', 10, 355, 355,"
         " 'C', 1, 'CAIXA', 10, 11, 'Devolucao parcial', 'Avaria no transporte')");
    // Base 355 and ICMS 42.6 (355 x 12%) are repeated in the tax row and in the returned item
    // below. Change them together, or the item records and the totals of W02 may no longer agree.
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, VALOR_TOTAL, BASE_CALCULO_ICMS,"
         " VALOR_ICMS) VALUES (1, 6001, 10, 355, 355, 42.6)");
    exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (1, 6001, 1, 1202, 355, 12, 42.6, 1)");
    exec("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) VALUES (1, 6001, 'F')");
    // This row names the invoice brought back; the reference record and the heading with number
    // 1234 in Z depend on it.
    exec("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA)"
         " VALUES (1, 1, 1001)");
    // Quantity 1 and weight 10 differ so that the text shows which one is billed: 10 x 35.5 =
    // 355.00, whereas the quantity would give 35.50. Tax situation 000 is split in N02 into origin
    // 0 and code 00, and code 07 yields Q04 and S04, which carry no amounts.
    exec("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE,"
         " VALOR_UNITARIO, PESO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
         " CST_PIS, CST_COFINS) VALUES (1, 1, 1, 1, 35.5, 10, 1202, '000', 355, 12, 42.6, '07', '07')");
  }
  QString nome() {
    return QStringLiteral("NFe_901-901_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  }
  // A return is an inbound invoice, so its text is looked up in the inbound table by the key 6001,
  // not by the number 901.
  QString log() {
    return committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6001"));
  }
};

TEST_F(Devolucao, TheCustomerReturnByteForByte) {
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  // The run is given the key of the inbound invoice; the outbound one is found from it.
  gera({6001}, QStringLiteral("DS"));
  EXPECT_EQ(m.verify(), QString());
  ASSERT_EQ(arquivos(), QStringList{nome()});
  EXPECT_EQ(conteudo(nome()), QByteArray("NOTA FISCAL|1|\r") + kNota901);
  EXPECT_EQ(log(), QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + kNota901));
}

TEST_F(Devolucao, AReturnedInvoiceWithoutKeyTakesB14AndTheICMSGroupObservationsOfTheInvoicesBroughtBack) {
  // Without the link to the key the generator has to identify the invoice by its data. Series U-1
  // must come out as 1.
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL, SERIE = 'U-1' WHERE SEQUENCIAL_NOTA_SAIDA = 1001");
  // The observation is found only if three values meet: the product's group 2, the category 4 of
  // the invoice brought back, and destination 9, the region of state SP. The statements up to the
  // category update set up one of these each.
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 9)");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (4, 'Venda')");
  exec("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO)"
       " VALUES (1, 2, 4, 9, 'DIFERIDO CONFORME RICMS')");
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 2");
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 4");
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({6001}, QStringLiteral("DS"));
  ASSERT_EQ(m.verify(), QString());
  const QString t = log();
  // The client is a company: its CNPJ; the series without "U" and "-".
  EXPECT_TRUE(t.contains(QStringLiteral("|ZORDA 1.0|\rB14|35|2612|98765432000198|01|1|1234|\rC|"))) << t.toStdString();
  // The end of the text fixes the order within Z: additional observations, then the group's
  // observation, then the heading with the returned invoice.
  EXPECT_TRUE(t.endsWith(QStringLiteral("|Avaria no transporteDIFERIDO CONFORME RICMS Entrada devolucao referente a: Nota fiscal Nro. 1234"
                                        " emitida em: 14/12/2026|\r")))
      << t.toStdString();
}

// A returned item whose PIS and COFINS are taxed carries their base, rate and value, PIS ST too.
TEST_F(Devolucao, ATaxedReturnedItemCarriesItsPISAndCOFINS) {
  // The values follow from base and rate: 355 x 1.65% = 5.8575, rounded to 5.86, and 355 x 7.6% =
  // 26.98. Code 01 in place of 07 turns Q04 and S04 into Q02 and S02.
  exec("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM SET CST_PIS = '01', BASE_CALCULO_PIS = 355, ALIQUOTA_PIS = 1.65, VALOR_PIS = 5.86,"
       " CST_COFINS = '01', BASE_CALCULO_COFINS = 355, ALIQUOTA_COFINS = 7.6, VALOR_COFINS = 26.98");
  geraArquivo(nome(), {6001}, QStringLiteral("DS"));
  const QString t = log();
  // The string runs from N02 to W without a gap, so it also proves that nothing else stands
  // between them: R repeats the PIS value, R02 its base and rate, and COFINS has only S02.
  EXPECT_TRUE(t.contains(QStringLiteral("N02|0|00|3|355.00|12.00|42.60|\rQ|\rQ02|01|355.00|1.65|5.86|\rR|5.86|\rR02|355.00|1.65|\r"
                                        "S|\rS02|01|355.00|7.60|26.98|\rW|\r")))
      << t.toStdString();
}

// W02's IPI of a customer return is the inbound invoice's own, not its credited tax rows'.
TEST_F(Devolucao, TheIPITotalIsTheInvoicesOwn) {
  // The invoice's 12.34 and the 5 credited in the tax row below differ, so the total reveals its
  // source. The invoice total is left at 355.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET VALOR_IPI = 12.34 WHERE SEQUENCIAL_NOTA_ENTRADA = 6001");
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (2, 6001, 2, 1202, 100, 5, 5, 1)");
  geraArquivo(nome(), {6001}, QStringLiteral("DS"));
  // The last field remains 355.00: the IPI is shown in its own field and not added to the stored
  // invoice total.
  EXPECT_TRUE(log().contains(QStringLiteral("W02|355.00|42.60|0.00|0.00|355.00|0.00| |0.00| |12.34|0.00|0.00|0.00|355.00|\r"))) << log().toStdString();
}

// An agricultural company's return from a rural property of the agriculture module: the
// property's registration, street and city code in place of the client's, the owner's country.
TEST_F(Devolucao, AnAgriculturalCompanysReturnFromARuralPropertyTakesThePropertysData) {
  exec("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'");
  // The two codes differ so that E05 proves the use of 5860, the CODIGO_BACEN; the name is printed
  // in capitals.
  exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (3, '586', 'Paraguai', 5860)");
  // The owner is client 11, while the invoice belongs to client 10. The country must come from the
  // former, the name, tax id and phone from the latter.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, TIPO_PESSOA, ID_PAIS) VALUES (11, 'Dono', 'F', 3)");
  // The blanks around the street must be trimmed. City 1 gives the code 3550308, while the city
  // name and postal code in E05 remain the client's. Number and district are not stored, hence SN
  // and "Sem bairro".
  exec("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, CEP, ID_CIDADE,"
       " INSCRICAO_ESTADUAL) VALUES (8, 11, 'Fazenda Boa Vista', ' Estrada da Serra km 4 ', '01001-000', 1, '111.222.333.999')");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 8 WHERE SEQUENCIAL_NOTA_ENTRADA = 6001");
  geraArquivo(nome(), {6001}, QStringLiteral("DS"));
  const QString t = log();
  // Starting at the end of C05 and stopping at H, the check covers the whole recipient block.
  EXPECT_TRUE(t.contains(QStringLiteral("|1133334444|\rE|Mercado D Oeste|111222333999| |\rE02|98765432000198|\r"
                                        "E05|Estrada da Serra km 4|SN| |Sem bairro|3550308|Campinas|SP|13010000|5860|PARAGUAI|9998765432|\rH|")))
      << t.toStdString();

  // The same invoice of a company outside agriculture keeps the client's data.
  exec("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG'");
  // The property is still named by the invoice, so only the company's activity decides here. The
  // second run uses the same file name, and the exact comparison shows that the earlier text was
  // replaced, not extended.
  geraArquivo(nome(), {6001}, QStringLiteral("DS"));
  EXPECT_EQ(conteudo(nome()), QByteArray("NOTA FISCAL|1|\r") + kNota901);
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication takes argc by reference and removes the options it knows, so GoogleTest then
  // parses what is left.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
