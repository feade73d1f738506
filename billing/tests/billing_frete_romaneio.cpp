// The load editor in freight mode ("Fre&te", Ctrl+T): the buttons by modality and the user's right,
// calculating the automatic freight, closing and reopening it, and the container's freight question.
#include "billingtest.h"
#include "billing/U_Faturamento_Detalhe_Romaneio.h"

#include "platform/ui/scripted.h"

#include <QApplication>
#include <functional>

namespace {

class FreteRomaneioTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (1, '55', 'Brasil')"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 1"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (70, 'Transp', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE,"
                        " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (7, 'Rodovia Sul', '22.222.222/0001-22', 70, 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, CAPACIDADE_CARGA, ATIVO_INATIVO)"
                        " VALUES (30, 'ABC1D23', 10, 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) VALUES (55, 5, 'Centro')"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_FECHAMENTO_FRETE_VENDA)"
                        " VALUES (1, 'Frete', USER, 1)"));
    romaneio(100, 1, hoje,
             {QStringLiteral("CODIGO_MODALIDADE_FRETE=0"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA=7"), QStringLiteral("CODIGO_VEICULO=30"),
              QStringLiteral("ID_SETOR_ENTREGA=55"), QStringLiteral("VALOR_FRETE_TABELA=150")});
    pedido(101, 100, QStringLiteral("A"));
    pedido(102, 100, QStringLiteral("A"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 300 WHERE SEQUENCIAL_PEDIDO = 101"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 700 WHERE SEQUENCIAL_PEDIDO = 102"));
  }
  void TearDown() override {
    F_Faturamento = nullptr;
    BillingTest::TearDown();
  }
  // "Fre&te" on load 100 with `act` over the shown editor.
  void frete(ScriptedMessages& script, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& act) {
    if (!form) {
      abre();
      F_Faturamento = form;
      situacoes(true, true, true, true);
    }
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"),
                       [&](TForm& f) { act(dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f)); });
    form->Frete1->OnClick(form);
  }
  // Leaves the editor, what is still typed given up.
  void sai(ScriptedMessages& script, TF_Faturamento_Detalhe_Romaneio& e) {
    if (form->Q_Romaneio.state() != zorda::data::DataSetState::Browse)
      form->Q_Romaneio.cancel();
    if (form->Q_Romaneio.updatesPending())
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  }
};

TEST_F(FreteRomaneioTest, ButtonsByModalityRightAndClosing) {
  const struct {
    const char* caso;
    int automatico, modalidade, permite;
    bool fechado;
    bool calcular, fechar;
    const char* legenda;
    bool aba, painel;
  } cases[] = {
      {"automatic, issuer pays, right, open", 1, 0, 1, false, true, true, "Fechar Frete", true, true},
      {"automatic, issuer pays, right, closed", 1, 0, 1, true, false, true, "Reabrir Frete", false, false},
      {"automatic, issuer pays, no right", 1, 0, 0, false, false, false, "Fechar Frete", false, false},
      {"automatic, client pays", 1, 1, 1, false, false, false, "Fechar Frete", false, true},
      {"manual, right, open", 0, 0, 1, false, false, true, "Fechar Frete", false, true},
      {"manual, right, closed", 0, 0, 1, true, false, true, "Reabrir Frete", false, true},
      {"manual, no right", 0, 0, 0, false, false, false, "Fechar Frete", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = :a"), {{QStringLiteral("a"), c.automatico}});
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = :p"), {{QStringLiteral("p"), c.permite}});
    ScriptedMessages script;
    frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
      auto& q = form->Q_Romaneio;
      if (q.state() == zorda::data::DataSetState::Browse)
        q.edit();
      q.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setValue(c.modalidade);
      if (c.fechado)
        q.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).setValue(QDateTime(hoje, QTime(9, 0)));
      e.HabilitaBotoesFrete();
      EXPECT_EQ(e.b_FecharFrete->isEnabled(), c.fechar);
      EXPECT_EQ(e.b_FecharFrete->text(), QString::fromUtf8(c.legenda));
      if (c.automatico) {
        EXPECT_EQ(e.b_CalcularFrete->isEnabled(), c.calcular);
        EXPECT_EQ(e.TBS_frete->isEnabled(), c.aba);
      }
      EXPECT_TRUE(e.TBS_frete->TabVisible());
      EXPECT_EQ(e.Panel1->isEnabled(), c.painel);
      EXPECT_FALSE(e.b_AlterarFrete->isVisibleTo(&e));
      q.cancel();
      sai(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
  }
}

TEST_F(FreteRomaneioTest, CalculateRefusalsThenThePackage) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO) VALUES (1, 'Tabela')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA (ID_TRANSPORTADORA_FRETE_VENDA, SEQUENCIAL_TRANSPORTADORA,"
                      " CODIGO_EMPRESA, ID_CALCULO_FRETE) VALUES (1, 7, 1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM, ID_CALCULO_FRETE, ID_SETOR_ENTREGA,"
                      " TIPO_VALOR, VALOR) VALUES (1, 1, 55, 'K', 2)"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    auto calcula = [&](const QString& mensagem) {
      script.expectMessage(QStringLiteral("Deseja calcular o frete ?"), mrYes);
      script.expectMessage(mensagem);
      e.b_CalcularFrete->click();
    };
    calcula(QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no"
                           " programa de Fechamento Frete Venda."));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRECO_FRETE_DESTINO_ITEM SET TIPO_VALOR = 'V'"));
    if (q.state() == zorda::data::DataSetState::Browse)
      q.edit();
    q.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).setValue(QDateTime(hoje, QTime(9, 0)));
    calcula(QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta operação deverá ser"
                           " desfeito o fechamento do mesmo !"));
    q.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).clear();
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(0);
    calcula(QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete, existente no quadro \"Fretes\" !"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(VALOR_FRETE, -1) FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("-1"));
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(150);
    calcula(QStringLiteral("Frete Calculado !"));
    // The package's freight: the rate times the vehicle's capacity, shared by weight.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_FRETE FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")), QStringLiteral("150"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(VALOR_FRETE) || ';' || MAX(VALOR_FRETE) FROM ZORDA_VEN.PEDIDO"
                                    " WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("450;1050"));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(FreteRomaneioTest, CloseAndReopenTheFreight) {
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    if (q.state() == zorda::data::DataSetState::Browse)
      q.edit();
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).clear();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."));
    e.b_FecharFrete->click();
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).setValue(30);
    // No: nothing changes.
    script.expectMessage(QStringLiteral("Deseja fechar o cálculo do frete ?"), mrNo);
    e.b_FecharFrete->click();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).isNull());
    script.expectMessage(QStringLiteral("Deseja fechar o cálculo do frete ?"), mrYes);
    e.b_FecharFrete->click();
    EXPECT_EQ(committed(QStringLiteral("SELECT TO_CHAR(DATA_FECHAMENTO_FRETE, 'DD/MM/YYYY HH24:MI') || ' ' || USUARIO_FECHAMENTO_FRETE"
                                       " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("04/03/2024 10:00 ") + scalar(QStringLiteral("SELECT USER FROM DUAL")));
    EXPECT_EQ(e.b_FecharFrete->text(), QStringLiteral("Reabrir Frete"));
    EXPECT_EQ(q.state(), zorda::data::DataSetState::Edit);
    script.expectMessage(QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?"), mrYes);
    e.b_FecharFrete->click();
    EXPECT_EQ(committed(QStringLiteral("SELECT NVL(USUARIO_FECHAMENTO_FRETE, 'aberto') FROM ZORDA_VEN.ROMANEIO"
                                       " WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("aberto"));
    EXPECT_EQ(e.b_FecharFrete->text(), QStringLiteral("Fechar Frete"));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(FreteRomaneioTest, ContainerQuestionOnlyWhenValuesDiffer) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET VALOR_FRETE = 150"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, VALOR_FRETE)"
                      " VALUES (1, 101, 'MSCU1', 150)"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    e.validarFreteContainer(false);  // equal: no question
    exec(QStringLiteral("UPDATE ZORDA_VEN.CONTAINER SET VALOR_FRETE = 180.5"));
    script.expectMessage(QStringLiteral("O Valor do Frete informado no Container(180,5000) está diferente do valor informado no"
                                        " Fechamento dessa tela(150,0000).\rDeseja usar o valor informado no Container?"),
                         IDYES);
    e.validarFreteContainer(false);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 180.5);
    q.cancel();
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Manual freight: a rate of 0, or no vehicle, sets the load's freight to 0 without the package; a rate
// with a vehicle saves the load and runs the package.
TEST_F(FreteRomaneioTest, ManualRateExit) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET VALOR_FRETE = 99"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET VALOR_FRETE = 77"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    EXPECT_TRUE(e.TBS_frete->TabVisible());
    if (q.state() == zorda::data::DataSetState::Browse)
      q.edit();
    const auto pedidos = [&] {
      return scalar(QStringLiteral("SELECT MIN(VALOR_FRETE) || ';' || MAX(VALOR_FRETE) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 100"));
    };
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(0);
    e.edtValorFreteExit(e.edtValorFrete);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 0);
    EXPECT_EQ(pedidos(), QStringLiteral("99;99"));
    q.fieldByName(QStringLiteral("VALOR_FRETE")).setValue(77);
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(150);
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).clear();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! É necessário informar o veículo."));
    EXPECT_THROW(e.edtValorFreteExit(e.edtValorFrete), EAbort);
    e.AtualizaFretePedidos();
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 0);
    EXPECT_EQ(pedidos(), QStringLiteral("99;99"));
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).setValue(30);
    e.edtValorFreteExit(e.edtValorFrete);
    EXPECT_EQ(pedidos(), QStringLiteral("450;1050"));
    EXPECT_EQ(committed(QStringLiteral("SELECT VALOR_FRETE_TABELA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("150"));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
