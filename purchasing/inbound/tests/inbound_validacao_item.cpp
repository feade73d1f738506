// An inbound item's fiscal codes checked as the item editor types them and as the header checks an
// item before posting it: the message shown, the result, and what the tax edits become.
#include "inboundtest.h"
#include "purchasing/inbound/ValidaTributacaoItemEntrada.h"

#include <QApplication>

namespace {

class ValidacaoItemTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('000', 1, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('051', 1, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'E', 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('50', 'S', 1)");
    for (const char* v : {"('50', 'E', 1, 0, 0)", "('70', 'E', 2, 0, 1)", "('98', 'E', 4, 0, 0)", "('01', 'S', 1, 0, 0)"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO,"
                          " CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, PERMITE_PESSOA_FISICA) VALUES %1")
               .arg(QLatin1String(v)));
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (1102, 'Compra', 'E')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (5102, 'Venda', 'S')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('101', 'Alíquota básica')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '101')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('01', 'Aquisição de bens')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, '01')");
    categoria(8, "Transferência de ICMS", {QStringLiteral("NOTA_TRANSFERENCIA_ICMS=1")});
    categoria(9, "Ressarcimento ST", {QStringLiteral("RESSARCIMENTO_ST=1")});
    fornecedor(30, "Sebastião Produtor", "52998224725", 1);
    exec("UPDATE ZORDA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'F' WHERE ID_ENTIDADE = 930");
    nota(70);
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, ICMS, VALOR_ICMS_NFE, IPI, VALOR_IPI_NFE,"
         " ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE) VALUES (1, 70, 12, 12, 5, 5, 1.65,"
         " 1.65, 7.6, 7.6)");
    item.setConnection(&dm->Database1);
    item.sql().setText(QStringLiteral("SELECT SEQUENCIAL_ITEM_ENTRADA, ICMS, VALOR_ICMS_NFE, IPI, VALOR_IPI_NFE, ALIQUOTA_PERCENTUAL_PIS,"
                                      " VALOR_PIS_NFE, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, LIBERADO_VALOR_ICMS_NFE,"
                                      " TO_CHAR(NULL) DESCRICAO_TIPO_CREDITO FROM ZORDA_MAT.ITEM_ENTRADA"));
    item.setCachedUpdates(true);
    item.open();
    item.edit();
    form = zorda::ui::create<TForm>(&app);
    const auto edit = [this](const char* campo) {
      auto* e = new TDBEdit(form, form, QLatin1String(campo));
      e->setDataSource(&ds);
      e->setDataField(QLatin1String(campo));
      return e;
    };
    aliquota = edit("ICMS");
    valor = edit("VALOR_ICMS_NFE");
    ipi = edit("IPI");
    valorIpi = edit("VALOR_IPI_NFE");
    pis = edit("ALIQUOTA_PERCENTUAL_PIS");
    valorPis = edit("VALOR_PIS_NFE");
    cofins = edit("ALIQUOTA_PERCENTUAL_COFINS");
    valorCofins = edit("VALOR_COFINS_NFE");
    liberado = new TDBCheckBox(form, form, QStringLiteral("chkLiberado"));
  }
  void TearDown() override {
    item.cancel();
    ds.setDataSet(nullptr);
    form->Free();
    InboundTest::TearDown();
  }
  double v(const char* c) { return item.fieldByName(QLatin1String(c)).asFloat(); }
  void valores(double icms, double valorIcms) {
    item.fieldByName(QStringLiteral("ICMS")).setAsFloat(icms);
    item.fieldByName(QStringLiteral("VALOR_ICMS_NFE")).setAsFloat(valorIcms);
  }

  zorda::data::Query item;
  zorda::data::DataSource ds{&item};
  TForm* form = nullptr;
  TDBEdit *aliquota, *valor, *ipi, *valorIpi, *pis, *valorPis, *cofins, *valorCofins;
  TDBCheckBox* liberado;
};

}  // namespace

// ICMS: the transfer category's "090" keeps the rate and the box; another untaxed code there zeroes
// them, also at save; an ordinary category zeroes only while typing; a taxed code's zero rate warns at
// save but passes; a refund category never warns; an unknown code is refused.
TEST_F(ValidacaoItemTest, SituacaoDoIcms) {
  const struct {
    const char* caso;
    const char* cst;
    bool validacao;
    double transferencia;
    const char* categoria;
    double icms, valorIcms;
    const char* mensagem;
    bool resultado, aliquotaHabilitada, caixaHabilitada;
    double icmsDepois;
  } casos[] = {
      {"090 na transferência", "090", true, 1, "8", 12, 12, nullptr, true, true, true, 12},
      {"040 na transferência", "040", true, 1, "8", 12, 12, nullptr, true, false, false, 0},
      {"040 digitado", "040", false, 0, "1", 12, 12, nullptr, true, false, false, 0},
      {"040 ao gravar", "040", true, 0, "1", 12, 12, nullptr, true, true, false, 12},
      {"tributada sem alíquota", "000", true, 0, "1", 0, 5, "A alíquota de ICMS deve ser maior que zero. Por favor verifique!", true,
       true, true, 0},
      {"tributada sem valor", "000", true, 0, "1", 12, 0, "O valor de ICMS deve ser maior que zero. Por favor verifique!", true, true,
       true, 12},
      {"diferida sem valor", "051", true, 0, "1", 12, 0, nullptr, true, true, true, 12},
      {"ressarcimento", "000", true, 0, "9", 0, 0, nullptr, true, true, true, 0},
      {"não cadastrada", "999", true, 0, "1", 12, 12, "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", false,
       true, true, 12},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    valores(c.icms, c.valorIcms);
    aliquota->setEnabled(true);
    liberado->setEnabled(true);
    ScriptedMessages script;
    if (c.mensagem)
      script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(ValidaSituacaoTributariaIcms(QLatin1String(c.cst), c.validacao, aliquota, c.transferencia, valor, liberado,
                                           QLatin1String(c.categoria), 0),
              c.resultado);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(aliquota->isEnabled(), c.aliquotaHabilitada);
    EXPECT_EQ(liberado->isEnabled(), c.caixaHabilitada);
    EXPECT_EQ(v("ICMS"), c.icmsDepois);
  }
}

// IPI and PIS/COFINS refuse at save a taxed code without rate or value; PIS/COFINS type 2 zeroes the
// four edits; a type outside 1 to 3 is false without a message; an exit code is refused.
TEST_F(ValidacaoItemTest, SituacoesDoIpiEDoPisCofins) {
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
    item.fieldByName(QStringLiteral("IPI")).setAsFloat(0);
    EXPECT_FALSE(ValidaSituacaoTributariaIpi(QStringLiteral("00"), true, ipi, valorIpi, nullptr));
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
    EXPECT_FALSE(ValidaSituacaoTributariaIpi(QStringLiteral("50"), false, ipi, valorIpi, nullptr));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(ValidaSituacaoTributariaIpi(QStringLiteral("03"), false, ipi, valorIpi, liberado));
  EXPECT_EQ(v("VALOR_IPI_NFE"), 0);
  EXPECT_FALSE(ipi->isEnabled());
  EXPECT_FALSE(liberado->isEnabled());

  EXPECT_TRUE(ValidaSituacaoTributariaPisCofins(QStringLiteral("50"), true, pis, valorPis, cofins, valorCofins, nullptr, nullptr));
  {
    ScriptedMessages script;  // no message
    EXPECT_FALSE(ValidaSituacaoTributariaPisCofins(QStringLiteral("98"), true, pis, valorPis, cofins, valorCofins, nullptr, nullptr));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(ValidaSituacaoTributariaPisCofins(QStringLiteral("70"), true, pis, valorPis, cofins, valorCofins, nullptr, nullptr));
  for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
    EXPECT_EQ(v(c), 0) << c;
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
    EXPECT_FALSE(ValidaSituacaoTributariaPisCofins(QStringLiteral("50"), true, pis, valorPis, cofins, valorCofins, nullptr, nullptr));
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
    liberado->setEnabled(false);
    EXPECT_FALSE(ValidaSituacaoTributariaPisCofins(QStringLiteral("01"), false, pis, valorPis, cofins, valorCofins, liberado, nullptr));
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(liberado->isEnabled());  // the box still follows the code's type
  }
}

// The entry CFOP, the credit type and base allowed for it, a natural person's PIS/COFINS.
TEST_F(ValidacaoItemTest, CfopCreditosEPessoaFisica) {
  EXPECT_TRUE(ValidaCfopEntrada(1102));
  const struct {
    double cfop;
    const char* mensagem;
  } cfops[] = {{5102, "O CFOP informado não é de Entrada! Por favor, verifique! "},
               {9999, "É necessário informar um CFOP válido! Por favor verifique!"}};
  for (const auto& c : cfops) {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
    EXPECT_FALSE(ValidaCfopEntrada(c.cfop));
    EXPECT_EQ(script.verify(), QString());
  }
  zorda::data::Field& descricao = item.fieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO"));
  EXPECT_TRUE(ValidaTipoCreditoPisCofinsCfop(&descricao, 1102, QStringLiteral("101")));
  EXPECT_EQ(descricao.asString(), QStringLiteral("Alíquota básica"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Tipo de Crédito não permitido para o CFOP 1102! "));
    EXPECT_FALSE(ValidaTipoCreditoPisCofinsCfop(&descricao, 1102, QString()));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(descricao.asString(), QString());
  EXPECT_TRUE(ValidaBaseCreditoPisCofinsCfop(nullptr, 1102, QStringLiteral("01")));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Base de Crédito não permitido para o CFOP 5102! "));
    EXPECT_FALSE(ValidaBaseCreditoPisCofinsCfop(nullptr, 5102, QStringLiteral("01")));
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro"
                                        " \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."));
    EXPECT_FALSE(ValidaPisCofinsPessoaFisica(QStringLiteral("50"), 30));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(ValidaPisCofinsPessoaFisica(QStringLiteral("70"), 30));  // allowed for natural persons
  EXPECT_TRUE(ValidaPisCofinsPessoaFisica(QStringLiteral("50"), 10));  // a company
  EXPECT_TRUE(ValidaPisCofinsPessoaFisica(QStringLiteral("50"), 99));  // unknown supplier
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
