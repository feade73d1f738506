// The NF-e text of a cattle purchase ("FE"): the inbound invoice the company issues to the producer,
// its species, description and accessory-expense items, the producer invoices' total and the
// unfolding of the settlement's payment forms in the additional text, byte for byte.
#include "edoc/nfe/tests/nfetest.h"

#include "platform/ui/scripted.h"

#include <QApplication>

namespace {

const char* const kItemSemImpostos = "M|\rN|\rN06|0|40|\rQ|\rQ04|07|\rS|\rS04|07|\r";

// Written by hand from the layout's tables for kind "FE".
QByteArray nota1501() {
  return QByteArray("A|2.00|NFe35261212345678000195550010000015011000070019|\r"
                    "B|35|000007001|1101 Compra para industrializacao|1|55|1|1501|2026-12-10|2026-12-11|0|3550308|1|1|9|2|1|3|ZORDA 1.0|\r"
                    "C|Frigorifico Alamo Ltda|Alamo|123456789110| | | |\r"
                    "C02|12345678000195|\r"
                    "C05|Rua das Flores|100| |Centro|3550308|Sao Paulo|SP|01001000|1058|BRASIL|1133334444|\r"
                    "E|Fornecedora de Embalagens SA|778899| |\r"
                    "E02|44555666000181|\r"
                    "E05|Estrada Velha km 2|SN| |Sem bairro|3509502|Campinas|SP|01001000|1058|BRASIL|1932221100|\r"
                    "H|1| |\r"
                    "I|3| |Boi gordo|01022990| | |1101|CB|10.0000|1000.0000|10000.00| |CB|10.0000|1000.0000| | | |\r") +
         kItemSemImpostos +
         "H|2| |\r"
         "I|1| |Bonificacao| | | |1101|KG|4500.0000|0.0000|0.00| |KG|4500.0000|0.0000| | | |\r" +
         kItemSemImpostos +
         "H|3| |\r"
         "I|CFOP| |DESPESAS ACESSORIAS-ADICIONAL DE CUSTO| | | |1101|UN|1.0000|150.0000|150.00| |UN|1.0000|150.0000| | | |\r" +
         kItemSemImpostos +
         "W|\r"
         "W02|0.00|0.00|0.00|0.00|10150.00|0.00| |0.00| |0.00|0.00|0.00|0.00|10150.00|\r"
         "X|1|\r"
         "X03| | | | | |\r"
         "X05||\r"
         "X18| | | |\r"
         "X26|10|CABECAS| | |4500.000|4600.000|\r"
         "Z|Compra de gado|Produtor rural. Total NFP.: 10.000,00; Desdobramento da(s) NPR(s).: Vlr.: 6.000,00 Venc.: 09/01/2027;"
         " Vlr.: 4.150,00 Venc.: 08/02/2027;|\r";
}

class Gado : public NFeTest {
 protected:
  void SetUp() override {
    NFeTest::SetUp();
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ENDERECO, NUMERO, BAIRRO, UF, CEP,"
         " INSCRICAO_ESTADUAL, FONE) VALUES (60, 600, 'Fornecedora de Embalagens SA', 'J', '44.555.666/0001-81', 'Rua Industrial', '55',"
         " 'Distrito Industrial', 'SP', '13010-000', '244.555.666.777', '(19) 3222-1100')");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, ID_ENTIDADE) VALUES (70, 'Fornecedora', 'J', 60)");
    exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, UF, ENDERECO, CEP, INSCRICAO_PRODUTOR)"
         " VALUES (4, 'Sitio', 'SP', 'Estrada Velha km 2', '01001-000', 'PR-778.899')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (1101, 'Compra para industrialização')");
    exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_EMISSAO, DATA_ENTRADA,"
         " CODIGO_FORNECEDOR, TOTAL_PRODUTOS, VALOR_TOTAL, TIPO_FRETE, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_LIQUIDO, PESO_BRUTO,"
         " OBSERVACOES, INFORMACOES_ADICIONAIS_FISCO, ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_ANIMAL) VALUES (7001, 1, 1501, '1',"
         " DATE '2026-12-10', DATE '2026-12-11', 70, 10150, 10150, 'F', 10, 'CABECAS', 4500, 4600, 'Compra de gado', 'Produtor rural', 4, 33)");
    exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (1, 7001, 1, 1101, 0, 0, 0, 2)");
    exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (9, 'G', '0102.29.90')");
    exec("INSERT INTO ZORDA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ID_CLASSIFICACAO_FISCAL) VALUES (3, 'Boi gordo', 9)");
    exec("INSERT INTO ZORDA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO,"
         " VALOR_TOTAL) VALUES (1, 7001, 3, 10, 1000, 10000)");
    exec("INSERT INTO ZORDA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, UNIDADE, QUANTIDADE, PESO,"
         " VALOR_UNITARIO, VALOR_TOTAL) VALUES (1, 7001, 'Bonificação', 'KG', 0, 4500, 0, 0)");
    exec("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO, CODIGO_EMPRESA, TIPO, ICMS_ORIGEM) VALUES (9, 1, 'F', 150)");
    exec("INSERT INTO ZORDA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, ID_NOTA_FISCAL, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (9, 0, 7001, 'E')");
    exec("INSERT INTO ZORDA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, DATA_VENCIMENTO, VALOR)"
         " VALUES (2, 9, DATE '2027-02-08', 4150)");
    exec("INSERT INTO ZORDA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, DATA_VENCIMENTO, VALOR)"
         " VALUES (1, 9, DATE '2027-01-09', 6000)");
    // The producer invoices of the purchase: one of them recorded twice counts once.
    exec("INSERT INTO ZORDA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA,"
         " NUMERO_NOTA, VALOR_TOTAL) VALUES (1, 33, 4, 7001, '55', 6000)");
    exec("INSERT INTO ZORDA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA,"
         " NUMERO_NOTA, VALOR_TOTAL) VALUES (2, 33, 4, 7001, '56', 4000)");
    exec("INSERT INTO ZORDA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA,"
         " NUMERO_NOTA, VALOR_TOTAL) VALUES (3, 33, 4, 7001, '56', 4000)");
    exec("INSERT INTO ZORDA_PEC.NOTA_PRODUTOR (ID_NOTA_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA,"
         " NUMERO_NOTA, VALOR_TOTAL) VALUES (4, 34, 4, 7001, '57', 999)");
  }
  QString nome() {
    return QStringLiteral("NFe_1501-1501_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) + QStringLiteral("_19122026102030.txt");
  }
};

TEST_F(Gado, TheCattlePurchaseByteForByte) {
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({7001}, QStringLiteral("FE"));
  EXPECT_EQ(m.verify(), QString());
  ASSERT_EQ(arquivos(), QStringList{nome()});
  EXPECT_EQ(conteudo(nome()), QByteArray("NOTA FISCAL|1|\r") + nota1501());
  EXPECT_EQ(committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7001")),
            QString::fromLatin1(QByteArray("NOTA FISCAL|1|\r") + nota1501()));
}

TEST_F(Gado, ASettlementPaidAtSightWithoutPaymentFormsOrExpenseAndAFailingTotalStopsTheRun) {
  exec("UPDATE ZORDA_PEC.ACERTO SET ICMS_ORIGEM = 0");
  exec("UPDATE ZORDA_PEC.ACERTO_FORMA_PAGAMENTO SET DATA_VENCIMENTO = DATE '2026-12-10'");
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({7001}, QStringLiteral("FE"));
  ASSERT_EQ(m.verify(), QString());
  const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7001"));
  EXPECT_TRUE(t.contains(QStringLiteral("|1101 Compra para industrializacao|0|55|"))) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("H|3|")));

  exec("DELETE FROM ZORDA_PEC.ACERTO_FORMA_PAGAMENTO");
  ScriptedMessages m2;
  m2.expectMessage(TMsgDlgType::mtInformation,
                   QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({7001}, QStringLiteral("FE"));
  ASSERT_EQ(m2.verify(), QString());
  const QString u = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7001"));
  EXPECT_TRUE(u.contains(QStringLiteral("|1101 Compra para industrializacao|2|55|"))) << u.toStdString();
  EXPECT_TRUE(u.contains(QStringLiteral("|Produtor rural. Total NFP.: 10.000,00;|\r"))) << u.toStdString();

  exec("DROP TABLE ZORDA_PEC.NOTA_PRODUTOR");
  try {
    gera({7001}, QStringLiteral("FE"));
    FAIL() << "no failure";
  } catch (const std::exception& e) {
    EXPECT_TRUE(zorda::ui::exceptionText(e).startsWith(QStringLiteral(" - Erro ao selecionar as informações adicionais da nota: \r")))
        << zorda::ui::exceptionText(e).toStdString();
  }
}

// indPag from the settlement's payment forms and the installments of the invoice's payment
// condition: each source by its total days (0 at sight, more on term), 2 when they disagree or
// neither has rows.
TEST_F(Gado, ThePaymentIndicatorOfTheSettlementsFormsAndTheConditionsInstallments) {
  exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, TIPO_CONDICAO) VALUES (7, 'A vista', 0)");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CONDICAO_PAGAMENTO = 7");
  struct Caso {
    const char* passo;
    const char* sql;
    const char* indPag;
  } casos[] = {
      {"forms on term, a condition without installments", "", "1"},
      {"forms on term, installments on term", "INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA,"
                                              " QUANTIDADE_DIAS) VALUES (7, 1, 30)", "1"},
      {"forms on term, installments at sight", "UPDATE ZORDA_VEN.PARCELA_CONDICAO SET QUANTIDADE_DIAS = 0", "2"},
      {"no forms, installments at sight", "DELETE FROM ZORDA_PEC.ACERTO_FORMA_PAGAMENTO", "0"},
      {"neither", "DELETE FROM ZORDA_VEN.PARCELA_CONDICAO", "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.passo);
    if (*c.sql)
      exec(c.sql);
    geraArquivo(nome(), {7001}, QStringLiteral("FE"));
    const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7001"));
    EXPECT_TRUE(t.contains(QStringLiteral("|1101 Compra para industrializacao|") + QLatin1String(c.indPag) + QStringLiteral("|55|")))
        << t.toStdString();
  }
}

// W02's IPI of a cattle purchase is the invoice's own, not its credited tax rows'.
TEST_F(Gado, TheIPITotalIsTheInvoicesOwn) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET VALOR_IPI = 12.34");
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_TIPO_TRIBUTACAO) VALUES (2, 7001, 2, 1101, 100, 5, 5, 1)");
  geraArquivo(nome(), {7001}, QStringLiteral("FE"));
  const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7001"));
  EXPECT_TRUE(t.contains(QStringLiteral("W02|0.00|0.00|0.00|0.00|10150.00|0.00| |0.00| |12.34|0.00|0.00|0.00|10150.00|\r"))) << t.toStdString();
}

TEST_F(Gado, AProducerAbroadIsWrittenWithTheForeignCityCodeAndHisCountry) {
  exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (2, '586', 'Paraguai', 5860)");
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CEP = NULL, ID_PAIS = 2");
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET UF = 'EX'");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET UF = 'EX', ID_PROPRIEDADE_RURAL = NULL");
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtInformation,
                  QStringLiteral("Arquivo ") + nome() + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  gera({7001}, QStringLiteral("FE"));
  ASSERT_EQ(m.verify(), QString());
  const QString t = committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7001"));
  EXPECT_TRUE(t.contains(QStringLiteral("\rE05|Rua Industrial|55| |Distrito Industrial|9999999||EX||5860|PARAGUAI|1932221100|\r")))
      << t.toStdString();
}

// The carrier of the purchase order's cattle receipts and the plate of their weighings, each when the
// receipts agree on it; else the invoice's.
TEST_F(Gado, TheCarrierAndPlateOfTheCattleReceiptsWhenTheyAgree) {
  exec("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, UF_PLACA) VALUES (81, 1, 'ABC-1234', 'MT')");
  exec("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, UF_PLACA) VALUES (82, 1, 'ABC-1234', 'MT')");
  exec("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, UF_PLACA) VALUES (83, 1, 'XYZ-9999', 'MT')");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET PLACA_VEICULO = 'DEF-4321', UF_PLACA = 'SP'");
  const char* const daNota = "X03| | | | | |\rX05||\rX18|DEF4321|SP| |\r";
  const struct {
    const char* passo;
    const char* sql;
    const char* transporte;
  } casos[] = {
      {"no receipt", "SELECT 1 FROM DUAL", daNota},
      {"two receipts of one carrier weighed with one plate",
       "INSERT INTO ZORDA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_TRANSPORTADORA, ID_PESAGEM)"
       " SELECT 1, 33, 30, 81 FROM DUAL UNION ALL SELECT 2, 33, 30, 82 FROM DUAL",
       "X03|Transportes Rapidos| |Rod. SP 330 km 10|SP|Jundiai|\rX04|11222333000181|\rX18|ABC1234|MT| |\r"},
      {"a receipt of another purchase order changes nothing",
       "INSERT INTO ZORDA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_PESAGEM) VALUES (3, 34, 83)",
       "X03|Transportes Rapidos| |Rod. SP 330 km 10|SP|Jundiai|\rX04|11222333000181|\rX18|ABC1234|MT| |\r"},
      {"a third receipt without carrier, weighed with another plate",
       "INSERT INTO ZORDA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_PESAGEM) VALUES (4, 33, 83)", daNota},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.passo);
    exec(c.sql);
    geraArquivo(nome(), {7001}, QStringLiteral("FE"));
    const QByteArray t = conteudo(nome());
    EXPECT_TRUE(t.contains(QByteArray("\rX|1|\r") + c.transporte + "X26|")) << t.toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
