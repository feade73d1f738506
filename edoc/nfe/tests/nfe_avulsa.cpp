// The NF-e text of a standalone invoice ("A"): a complementary invoice that refers to the billed
// invoice it completes (by its access key) and to the inbound invoice of a cattle settlement it
// returns (without key), byte for byte.
#include "edoc/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"

#include <QApplication>

namespace {

// Written by hand: B13 for the invoice with an access key, B14 for the one without, right after B;
// the lines of ITEM_NOTA_SERVICO; no delivery place and no seal; the heading and both observations
// joined to the additional text with one blank.
const char* const kNota3001 =
    "A|2.00|NFe35261212345678000195550010000030011000020013|\r"
    "B|35|000002001|Venda de producao|1|55|1|3001|2026-12-15|2026-12-15|1|3550308|1|1|3|2|2|3|ZORDA 1.0|\r"
    "B13|35261212345678000195550010000012341000010010|\r"
    "B14|35|2611|12345678000195|01|1|456|\r"
    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
    "C02|12345678000195|\r"
    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
    "E|Mercado D Oeste|987654321000| |\r"
    "E02|98765432000198|\r"
    "E05|Av. Brasil|SN| |Jardim|3509502|Campinas|SP|13010000|1058|BRASIL|9998765432|\r"
    "H|1| |\r"
    "I|101| |Complemento de preco (2)|02013000| | |5101|KG|10.0000|15.0000|150.00| |KG|10.0000|15.0000| | | |\r"
    "M|\r"
    "N|\r"
    "N02|0|00|3|150.00|12.00|18.00|\r"
    "Q|\r"
    "Q04|07|\r"
    "S|\r"
    "S04|07|\r"
    "W|\r"
    "W02|150.00|18.00|0.00|0.00|150.00|20.00| |0.00| |0.00|0.00|0.00|0.00|170.00|\r"
    "X|1|\r"
    "X03| | | | | |\r"
    "X05||\r"
    "X18|XYZ9876|MT| |\r"
    "X26|1|VOLUME|ALAMO| |12.500|13.000|\r"
    "Y|\r"
    "Y02|3001|170.00| |170.00|\r"
    "Y07|3001-1|2027-01-15|170.00|\r"
    "Z|Obs avulsa|Vlr frete: 20,00. Corpo avulsa. Adicional avulsa. "
    "Nat. Op.: 5101 Base Calc. Prod.: 150,00 Valor ICMS Prod.: 18,00 Aliq.: 12,00 ICMS compl; "
    "Nota Complementar referente a: Nota fiscal Nro. 1234 emitida em: 14/12/2026 Nota fiscal Nro. 456 emitida em: 20/11/2026|\r";

class Avulsa : public NFeTest {
 protected:
  void SetUp() override {
    NFeTest::SetUp();
    exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CHAVE_ACESSO) VALUES (77, '35261212345678000195550010000012341000010010')");
    exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 77 WHERE SEQUENCIAL_NOTA_SAIDA = 1001");
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, NOTA_COMPLEMENTO) VALUES (40, 'Complemento', 1)");
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, DATA_SAIDA, DATA_EMISSAO,"
         " TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, SITUACAO, PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE,"
         " TIPO_FRETE, FRETE, OBSERVACOES, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS, DESCONTO_VALOR, DESPESAS_ACESSORIAS, VALOR_IPI,"
         " SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO, ID_NOTA_FISCAL_REFERENCIA, PLACA_VEICULO, UF_PLACA, ORIGEM)"
         " VALUES (2001, 3001, 1, '1', DATE '2026-12-15', DATE '2026-12-15', 150, 170, 1, 'VOLUME', 'ALAMO', 'I', 12.5, 13, 10,"
         " 'F', 20, 'Obs avulsa', 'Corpo avulsa', 'Adicional avulsa', 0, 0, 0, 1, 40, 77, 'XYZ-9876', 'MT', 'M')");
    exec("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO,"
         " QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA,"
         " CODIGO_NATUREZA_OPERACAO, MODALIDADE_BC_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS)"
         " VALUES (1, 2001, 101, 'Complemento de preço', 2, 10, 15, 150, 12, '000', 'KG', 5101, 3, 150, 18, '07', '07')");
    exec("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (2001, 1, 1, 1, 5101, 150, 12, 18,"
         " 'ICMS compl')");
    titulo(3, 2001, 0, "3001-1", 170, "2027-01-15");
    // The cattle settlement whose cattle this invoice returns, with its inbound invoice and no inbound return.
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, DATA_EMISSAO)"
         " VALUES (5001, 1, 456, DATE '2026-11-20')");
    exec("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO, CODIGO_EMPRESA, TIPO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_NOTA_SAIDA_DEV)"
         " VALUES (1, 1, 'F', 5001, 2001)");
  }
  QString nome() {
    return QStringLiteral("NFe_3001-3001_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  }
  QString log() {
    return committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = 2001"));
  }
};

TEST_F(Avulsa, TheComplementaryInvoiceWithItsReferencesByteForByte) {
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({2001}, QStringLiteral("A"));
  EXPECT_EQ(m.verify(), QString());
  ASSERT_EQ(arquivos(), QStringList{nome()});
  EXPECT_EQ(conteudo(nome()), QByteArray("NOTA FISCAL|1|\r") + kNota3001);
  EXPECT_EQ(log(), QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + kNota3001));
}

TEST_F(Avulsa, AReturnOfASettlementHeadsItsReferencesAsAReturnAndAPlainInvoiceIsOfNormalPurpose) {
  // Without the completed invoice the first reference is the settlement's inbound return invoice.
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL_REFERENCIA = NULL, SEQUENCIAL_CATEGORIA_PEDIDO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 2001");
  // Line breaks of the observations would end the record Z: they are removed.
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES = 'Obs' || CHR(13) || CHR(10) || ' avulsa' WHERE SEQUENCIAL_NOTA_SAIDA = 2001");
  // The ICMS-group observation of the line's product for the invoice's category and the client's region.
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 9)");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (41, 'Venda avulsa')");
  exec("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO)"
       " VALUES (1, 2, 41, 9, 'ISENTO CONFORME RICMS')");
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 2");
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 41 WHERE SEQUENCIAL_NOTA_SAIDA = 2001");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_EMISSAO, CHAVE_ACESSO_NFE)"
       " VALUES (5002, 1, 457, '2', DATE '2026-11-25', '35261112345678000195550020000004571000050024')");
  exec("UPDATE ZORDA_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA_DEV = 5002");
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({2001}, QStringLiteral("A"));
  ASSERT_EQ(m.verify(), QString());
  const QString t = log();
  EXPECT_TRUE(t.contains(QStringLiteral("|2|1|3|ZORDA 1.0|\rB13|35261112345678000195550020000004571000050024|\rC|"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("\rZ|Obs avulsa|Vlr frete: 20,00. "))) << t.toStdString();
  EXPECT_TRUE(t.endsWith(QStringLiteral("ICMS compl;  ISENTO CONFORME RICMS Saida devolucao referente a: Nota fiscal Nro. 457"
                                        " emitida em: 25/11/2026|\r")))
      << t.toStdString();
}

// A standalone invoice that names a livestock rural property is addressed to it: the producer
// registration, the property's street, number, district, postal code and city; the client's name,
// tax id and phone. In the agriculture module's rural case the agriculture property it names wins.
TEST_F(Avulsa, AnInvoiceNamingALivestockPropertyIsAddressedToIt) {
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, UF, ENDERECO, NUMERO, BAIRRO, CEP, INSCRICAO_PRODUTOR)"
       " VALUES (4, 'Fazenda Boa Vista', 'SP', 'Estrada do Gado km 5', NULL, NULL, '13010-000', 'PR-778.899')");
  exec("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, CEP, ID_CIDADE, INSCRICAO_ESTADUAL)"
       " VALUES (4, 10, 'Sítio Lavoura', 'Linha 3', '01001-000', 1, '135.792.468')");
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 4 WHERE SEQUENCIAL_NOTA_SAIDA = 2001");
  const struct {
    const char* ramo;
    const char* destinatario;
  } casos[] = {
      {"FRIG",
       "E|Mercado D Oeste|778899| |\rE02|98765432000198|\r"
       "E05|Estrada do Gado km 5|SN| |Sem bairro|3509502|Campinas|SP|13010000|1058|BRASIL|9998765432|\r"},
      {"AGRI",
       "E|Mercado D Oeste|135792468| |\rE02|98765432000198|\r"
       "E05|Linha 3|SN| |Sem bairro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|9998765432|\r"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ramo);
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = '%1'").arg(QLatin1String(c.ramo)));
    geraArquivo(nome(), {2001}, QStringLiteral("A"));
    const QByteArray t = conteudo(nome());
    EXPECT_TRUE(t.contains(QByteArray("|1133334444|\r") + c.destinatario + "H|1| |\r")) << t.toStdString();
  }
}

TEST_F(Avulsa, AFailingReferenceStatementStopsTheRunWithItsPrefix) {
  exec("DROP TABLE ZORDA_PEC.ACERTO");
  try {
    gera({2001}, QStringLiteral("A"));
    FAIL() << "no failure";
  } catch (const std::exception& e) {
    EXPECT_TRUE(zorda::ui::exceptionText(e).startsWith(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): \r")))
        << zorda::ui::exceptionText(e).toStdString();
  }
  EXPECT_EQ(arquivos(), QStringList());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
