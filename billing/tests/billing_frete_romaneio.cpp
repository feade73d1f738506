// The load editor in freight mode ("Fre&te", Ctrl+T): the buttons by modality and the user's right,
// calculating the automatic freight, closing and reopening it, and the container's freight question.
#include "billingtest.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "framework/services/U_Login_Confirmacao.h"

#include "platform/ui/scripted.h"

#include <QApplication>
#include <functional>

namespace {

// Base fixture: seeds one open load, 100, with two orders, a carrier, a vehicle and a sector, then
// lets a test drive the freight editor while it is modal. A test queues the messages it expects,
// acts inside the callback given to frete(), leaves through sai() and finally checks
// script.verify(). Since the callback runs while the editor is open, SQL executed before frete()
// shapes what the editor loads, and SQL executed inside it tests what is read again later.
class FreteRomaneioTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, '55', 'Brasil')"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 1"));
    // Automatic freight is the default for these tests; the manual ones set this to 0 before they
    // open the editor.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (70, 'Transp', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE,"
                        " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (7, 'Rodovia Sul', '22.222.222/0001-91', 70, 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, CAPACIDADE_CARGA, ATIVO_INATIVO)"
                        " VALUES (30, 'ABC1D23', 10, 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) VALUES (55, 5, 'Centro')"));
    // USERNAME is the database's own USER, so this employee row is the one that stands for the
    // connected session, and switching its right switches what the session may do.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_FECHAMENTO_FRETE_VENDA)"
                        " VALUES (1, 'Frete', USER, 1)"));
    // The rate of 150 and the vehicle's capacity of 10 give a freight of 1500 to be shared between
    // the orders.
    romaneio(100, 1, hoje,
             {QStringLiteral("CODIGO_MODALIDADE_FRETE=0"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA=7"), QStringLiteral("CODIGO_VEICULO=30"),
              QStringLiteral("ID_SETOR_ENTREGA=55"), QStringLiteral("VALOR_FRETE_TABELA=150")});
    pedido(101, 100, QStringLiteral("A"));
    pedido(102, 100, QStringLiteral("A"));
    // Net weights of 300 and 700 make the shares easy to tell apart: of 1500, order 101 takes 450
    // and order 102 takes 1050.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 300 WHERE SEQUENCIAL_PEDIDO = 101"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 700 WHERE SEQUENCIAL_PEDIDO = 102"));
  }
  void TearDown() override {
    // frete() points this global at the fixture's form; it is reset before the base class tears
    // down, so the pointer is not carried into the next test.
    F_Faturamento = nullptr;
    BillingTest::TearDown();
  }
  // "Fre&te" on load 100 with `act` over the shown editor.
  void frete(ScriptedMessages& script, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& act) {
    // The form is opened on the first call and reused afterwards, so a test that loops over cases
    // calls frete() again on the same form and dataset. Whatever a case leaves typed or pending in
    // the row would reach the next one.
    if (!form) {
      abre();
      F_Faturamento = form;
      situacoes(true, true, true, true);
    }
    // ASSERT_TRUE returns from this helper, not from the test that called it. If load 100 is not
    // found, the modal is not expected, `act` does not run and the test goes on to its verify().
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    // Queued before the click because the editor is modal: control comes back from OnClick after
    // the callback has finished. The callback holds `act` by reference, so it must run within this
    // call. The cast to a reference throws if another kind of form is shown under that name.
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"),
                       [&](TForm& f) { act(dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f)); });
    form->Frete1->OnClick(form);
  }
  // Leaves the editor, what is still typed given up.
  void sai(ScriptedMessages& script, TF_Faturamento_Detalhe_Romaneio& e) {
    // An edit in progress is cancelled first; otherwise the row would still be open when the
    // pending updates are examined.
    if (form->Q_Romaneio.state() != zorda::data::DataSetState::Browse)
      form->Q_Romaneio.cancel();
    // Cancelling the edit does not undo changes already posted to the row's cache. The question is
    // expected just when such changes exist, and it must be queued before the click that raises
    // it; the answer No gives them up.
    if (form->Q_Romaneio.updatesPending())
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  }
};

// Runs the editor once per combination of kind of freight, modality, user's right and closing. The
// kind of freight and the right go to the database before the editor opens; the modality and the
// closing date are set on the open row.
TEST_F(FreteRomaneioTest, ButtonsByModalityRightAndClosing) {
  // `calcular` and `aba` are compared in the automatic cases only, so their values in the manual
  // rows carry no expectation. The table shows that the right governs the close button in both
  // kinds of freight, while `painel` stays enabled in all the manual cases, even closed or without
  // the right.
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
    // One script per case, so that an expectation left unused by one case fails there and is not
    // taken by the next.
    ScriptedMessages script;
    frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
      auto& q = form->Q_Romaneio;
      // The editor may already have the row in edit, so edit() is called from Browse only.
      if (q.state() == zorda::data::DataSetState::Browse)
        q.edit();
      q.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setValue(c.modalidade);
      if (c.fechado)
        q.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).setValue(QDateTime(hoje, QTime(9, 0)));
      // The fields were changed by code after the editor was shown, so the button state is
      // recomputed by hand before it is compared.
      e.HabilitaBotoesFrete();
      EXPECT_EQ(e.b_FecharFrete->isEnabled(), c.fechar);
      EXPECT_EQ(e.b_FecharFrete->text(), QString::fromUtf8(c.legenda));
      if (c.automatico) {
        EXPECT_EQ(e.b_CalcularFrete->isEnabled(), c.calcular);
        EXPECT_EQ(e.TBS_frete->isEnabled(), c.aba);
      }
      // Visible and enabled are separate here: the tab is shown in every case, even in those where
      // it is expected to be disabled.
      EXPECT_TRUE(e.TBS_frete->TabVisible());
      EXPECT_EQ(e.Panel1->isEnabled(), c.painel);
      // "&Alterar" belongs to automatic freight; both per-order tabs follow the company's kind of freight.
      EXPECT_EQ(!e.b_AlterarFrete->isHidden(), c.automatico == 1);
      EXPECT_EQ(e.TabFreteAutomatico->TabVisible(), c.automatico == 1);
      EXPECT_EQ(e.TabSheet2->TabVisible(), c.automatico == 0);
      // The modality and the closing date were set on the row for this case alone; cancelling
      // keeps them out of the next one.
      q.cancel();
      sai(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
  }
}

// "Peso Balanção" is the net weight of the plate's last weighing with the mask's two places taken
// from its three, halves away from zero: 1,005 kg is 1,01 (in binary 1,00499…, which showed 1,00).
TEST_F(FreteRomaneioTest, TheScaleWeightIsRoundedOnItsDecimals) {
  // The plate has a hyphen here and none in the weighing rows, and the weighing is expected to be
  // found all the same. The departure is today because the weighings are dated today.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET PLACA_VEICULO = 'ABC-1D23', DATA_SAIDA = SYSDATE"));
  // The weights are kept as text and pasted into the SQL as decimal literals, so the test itself
  // does not pass them through a double, where 2.675 is already a little below the half. The last
  // case checks the thousands point and the padded second place: 1000.1 shows as 1.000,10.
  const struct {
    const char* peso;
    const char* mostrado;
  } casos[] = {{"1.005", "1,01"}, {"12345.675", "12.345,68"}, {"2.675", "2,68"}, {"4.355", "4,36"}, {"1000.1", "1.000,10"}};
  // Declared outside the loop because the weighings pile up, one more per case, all with the same
  // dates. The rising id marks the newest one. Picking the heaviest instead would fail from the
  // third case on, where 2.675 follows 12345.675.
  int id = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.peso);
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, PESO_BRUTO, DATA_PESO_BRUTO, PESO_LIQUIDO,"
                        " DATA_CRIACAO, CANCELADO) VALUES (%1, 1, 'ABC1D23', 20000, TRUNC(SYSDATE), %2, TRUNC(SYSDATE), 0)")
             .arg(++id)
             .arg(QLatin1String(c.peso)));
    ScriptedMessages script;
    frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
      EXPECT_EQ(e.lblPesoBalancao->text(), QLatin1String(c.mostrado));
      sai(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
  }
}

// Clicks the calculate button four times in one open editor. Between clicks the test removes the
// cause of the last refusal and sets up the next, until the fourth click reaches the package.
TEST_F(FreteRomaneioTest, CalculateRefusalsThenThePackage) {
  // The calculation reaches the load by way of its carrier: the second insert ties calculation 1
  // to carrier 7 and company 1.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO) VALUES (1, 'Tabela')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA (ID_TRANSPORTADORA_FRETE_VENDA, SEQUENCIAL_TRANSPORTADORA,"
                      " CODIGO_EMPRESA, ID_CALCULO_FRETE) VALUES (1, 7, 1, 1)"));
  // The price is for sector 55, the load's own, and its type 'K' is what draws the first refusal.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM, ID_CALCULO_FRETE, ID_SETOR_ENTREGA,"
                      " TIPO_VALOR, VALOR) VALUES (1, 1, 55, 'K', 2)"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    // Messages are queued in the order they appear: the confirmation comes first, even when the
    // calculation is then refused.
    auto calcula = [&](const QString& mensagem) {
      script.expectMessage(QStringLiteral("Deseja calcular o frete ?"), mrYes);
      script.expectMessage(mensagem);
      e.b_CalcularFrete->click();
    };
    calcula(QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no"
                           " programa de Fechamento Frete Venda."));
    // Changed in the table while the editor is open, so the next click gets past the first refusal
    // only if the price type is read again at that moment.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRECO_FRETE_DESTINO_ITEM SET TIPO_VALOR = 'V'"));
    if (q.state() == zorda::data::DataSetState::Browse)
      q.edit();
    // The closing date is put on the row without the test saving it; that is enough for the
    // calculation to be refused.
    q.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).setValue(QDateTime(hoje, QTime(9, 0)));
    calcula(QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta operação deverá ser"
                           " desfeito o fechamento do mesmo !"));
    // The date is cleared before the rate is set to 0, so that the refusal that follows can be put
    // down to the rate.
    q.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).clear();
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(0);
    calcula(QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Kg), existente no quadro \"Fretes\" !"));
    // NVL turns a null into -1, which tells "not calculated yet" from a calculated 0: the three
    // refusals must have left the column null.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(VALOR_FRETE, -1) FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("-1"));
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(150);
    calcula(QStringLiteral("Frete Calculado !"));
    // The package's freight: the rate times the vehicle's capacity, shared by weight.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_FRETE FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")), QStringLiteral("150"));
    // The load's own value equals the rate, 150, while the orders share 150 x 10 = 1500: 300/1000
    // of it is 450 and 700/1000 is 1050. The minimum and maximum cover both orders in one query
    // but do not say which order got which share.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(VALOR_FRETE) || ';' || MAX(VALOR_FRETE) FROM ZORDA_VEN.PEDIDO"
                                    " WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("450;1050"));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Follows one load through a refusal, a declined closing, a closing and a reopening, all within
// the same open editor.
TEST_F(FreteRomaneioTest, CloseAndReopenTheFreight) {
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    if (q.state() == zorda::data::DataSetState::Browse)
      q.edit();
    // Without a vehicle the warning is the one message queued: the closing question must not be
    // asked at all.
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
    // Read from the database, not from the row, to show that closing saves by itself. The stamp is
    // compared with a fixed date and minute, so the test depends on the program's clock being set
    // to it. The user recorded is the database session's.
    EXPECT_EQ(committed(QStringLiteral("SELECT TO_CHAR(DATA_FECHAMENTO_FRETE, 'DD/MM/YYYY HH24:MI') || ' ' || USUARIO_FECHAMENTO_FRETE"
                                       " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("04/03/2024 10:00 ") + scalar(QStringLiteral("SELECT USER FROM DUAL")));
    EXPECT_EQ(e.b_FecharFrete->text(), QStringLiteral("Reabrir Frete"));
    // Closing saves the row and then puts it back in edit, which is why the same button can go on
    // to reopen the freight and why sai() has an edit to cancel.
    EXPECT_EQ(q.state(), zorda::data::DataSetState::Edit);
    script.expectMessage(QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?"), mrYes);
    e.b_FecharFrete->click();
    // Reopening must clear the user as well; NVL gives the null a text that can be compared.
    EXPECT_EQ(committed(QStringLiteral("SELECT NVL(USUARIO_FECHAMENTO_FRETE, 'aberto') FROM ZORDA_VEN.ROMANEIO"
                                       " WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("aberto"));
    EXPECT_EQ(e.b_FecharFrete->text(), QStringLiteral("Fechar Frete"));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(FreteRomaneioTest, ContainerQuestionOnlyWhenValuesDiffer) {
  // While the freight is open the load's total is what its orders pay the carrier.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET VALOR_FRETE = 150"));
  // Two orders at 75 make 150, the same as the load's value and the container's, so the first call
  // below has no difference to ask about.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = 75"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, VALOR_FRETE)"
                      " VALUES (1, 101, 'MSCU1', 150)"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    e.validarFreteContainer(false);  // equal: no question
    // Changed in the table while the editor is open; the second call must read the container again
    // to see 180.5.
    exec(QStringLiteral("UPDATE ZORDA_VEN.CONTAINER SET VALOR_FRETE = 180.5"));
    // Both values are written with four decimals and a decimal comma, and the text is matched
    // exactly, including the \r between the two sentences.
    script.expectMessage(QStringLiteral("O Valor do Frete informado no Container(180,5000) está diferente do valor informado no"
                                        " Fechamento dessa tela(150,0000).\rDeseja usar o valor informado no Container?"),
                         IDYES);
    e.validarFreteContainer(false);
    // Answering Yes copies the container's value to the load's row. It is still unsaved, so the
    // cancel below drops it.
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
  // Any value other than 0 would do here: 77 makes a later 0 recognisable as a result.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET VALOR_FRETE = 77"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    EXPECT_TRUE(e.TBS_frete->TabVisible());
    // Shown with a rate and a vehicle, the orders' shares were computed; mark them to see the package
    // is not called again.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(VALOR_FRETE_PAGAR) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("1500"));
    // 99 cannot come from the sharing, which gives 450 and 1050, so finding it later proves that
    // the orders were not recalculated.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET VALOR_FRETE = 99, VALOR_FRETE_PAGAR = NULL"));
    if (q.state() == zorda::data::DataSetState::Browse)
      q.edit();
    // Queries the table at every call, so the same check serves before and after the package runs.
    const auto pedidos = [&] {
      return scalar(QStringLiteral("SELECT MIN(VALOR_FRETE) || ';' || MAX(VALOR_FRETE) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 100"));
    };
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(0);
    // The exit handler is called directly, as if the user had left the rate field, so no focus has
    // to move.
    e.edtValorFreteExit(e.edtValorFrete);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 0);
    EXPECT_EQ(pedidos(), QStringLiteral("99;99"));
    // Puts 77 back, because the step above left 0 and the next check for 0 would otherwise pass
    // without anything having happened.
    q.fieldByName(QStringLiteral("VALOR_FRETE")).setValue(77);
    q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(150);
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).clear();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! É necessário informar o veículo."));
    // With a rate but no vehicle the exit warns and aborts. AtualizaFretePedidos is then called on
    // its own to check that the load's freight goes to 0 and the orders keep their 99.
    EXPECT_THROW(e.edtValorFreteExit(e.edtValorFrete), EAbort);
    e.AtualizaFretePedidos();
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat(), 0);
    EXPECT_EQ(pedidos(), QStringLiteral("99;99"));
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).setValue(30);
    // With both rate and vehicle the package runs at last: 150 x 10 = 1500, shared 450 and 1050 in
    // place of the 99s.
    e.edtValorFreteExit(e.edtValorFrete);
    EXPECT_EQ(pedidos(), QStringLiteral("450;1050"));
    EXPECT_EQ(committed(QStringLiteral("SELECT VALOR_FRETE_TABELA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("150"));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}


// Manual freight: the per-order grid shares the load's freight by gross weight (plus each order's
// additional expenses); the rate's exit retains ICMS on the interstate order only, at the parameter's
// rate when the row has none.
TEST_F(FreteRomaneioTest, ManualGridSharesAndRetainsOnInterstateOrders) {
  // Retention is switched on with a default rate of 12 and a CFOP, both of which are expected on
  // the order that retains.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0, RETENCAO_ICMS_FRETE = 1,"
                      " RETENCAO_ICMS_FRETE_ALIQUOTA = 12, RETENCAO_ICMS_FRETE_CFOP = 6352"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET UF = 'GO'"));
  // Has no WHERE, so it must come before client 2 is inserted; run afterwards it would move that
  // client to GO too and leave no interstate order.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET UF = 'GO', RAZAO_SOCIAL = 'Cliente Um Ltda'"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, UF) VALUES (2, 'Cliente Dois', 'Cliente Dois SA', 'SP')"));
  // Order 102 becomes the interstate one, from GO to SP, and carries an expense with cents so that
  // the rounding of the tax can be seen.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 2, DESPESA_ADICIONAL = 100.05 WHERE SEQUENCIAL_PEDIDO = 102"));
  // Gross weights of 400 and 600 differ from the net 300 and 700, so the shares show which weight
  // was used.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 400 WHERE SEQUENCIAL_PEDIDO = 101"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 600 WHERE SEQUENCIAL_PEDIDO = 102"));
  exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET CAPACIDADE_CARGA = 1000"));
  // 1.5 x the capacity of 1000 is a freight of 1500. Order 101 gets 400/1000, or 600; order 102
  // gets 900 plus its expense of 100.05, or 1000.05.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET FRETE = 'E', VALOR_FRETE_TABELA = 1.5"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.vReterICMSFrete);
    EXPECT_GE(e.cxGridPedidoFrete->columnOfField(QStringLiteral("FRETE_VALOR_ICMS_RETENCAO")), 0);
    e.edtValorFreteExit(e.edtValorFrete);
    // An ASSERT, because the lines below read rows 0 and 1 and have no meaning if either is
    // absent.
    ASSERT_EQ(e.cxGridPedidoFrete->rowCount(), 2);
    EXPECT_EQ(e.cxGridPedidoFrete->rowValue(0, QStringLiteral("FRETE_PEDIDO")).toDouble(), 600);
    EXPECT_EQ(e.cxGridPedidoFrete->rowValue(1, QStringLiteral("FRETE_PEDIDO")).toDouble(), 1000.05);
    EXPECT_EQ(e.cxGridPedidoFrete->rowValue(1, QStringLiteral("CLIENTE")).toString(), QStringLiteral("Cliente Dois SA"));
    // Joins base, rate, value and CFOP in one text, with '-' for a null, so an order without
    // retention reads -/-/-/-.
    const auto retencao = [&](int pedido) {
      return scalar(QStringLiteral("SELECT NVL(TO_CHAR(FRETE_BASE_ICMS_RETENCAO), '-') || '/' || NVL(TO_CHAR(FRETE_ALIQUOTA_ICMS_RETENCAO), '-')"
                                   " || '/' || NVL(TO_CHAR(FRETE_VALOR_ICMS_RETENCAO), '-') || '/' || NVL(TO_CHAR(FRETE_CFOP_RETENCAO), '-')"
                                   " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                        .arg(pedido));
    };
    EXPECT_EQ(retencao(101), QStringLiteral("-/-/-/-"));
    // The base includes the expense: 12% of 1000.05 is 120.006, kept as 120.01.
    EXPECT_EQ(retencao(102), QStringLiteral("1000,05/12/120,01/6352"));
    // The row's own rate wins over the parameter's.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET FRETE_ALIQUOTA_ICMS_RETENCAO = 7 WHERE SEQUENCIAL_PEDIDO = 102"));
    // The first exit had already written 12 on this order. After the rate is changed to 7 the
    // second exit keeps it and recomputes just the value: 7% of 1000.05 is 70.0035, kept as 70.
    e.edtValorFreteExit(e.edtValorFrete);
    EXPECT_EQ(retencao(102), QStringLiteral("1000,05/7/70/6352"));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// An additional expense typed on an order is written at once and becomes the load's.
TEST_F(FreteRomaneioTest, ManualGridExpenseWrittenAtOnce) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& g = *e.cxGridPedidoFrete;
    const int coluna = g.columnOfField(QStringLiteral("DESPESA_ADICIONAL"));
    ASSERT_GE(coluna, 0);
    EXPECT_FALSE(g.cellEditable(g.columnOfField(QStringLiteral("PESO_BRUTO"))));
    // Row 0 is expected to be order 101, the one whose column is read back below.
    ASSERT_TRUE(g.setCellText(0, coluna, QStringLiteral("25")));
    // Posting the grid's row is what triggers the write to the order and the new total on the
    // load.
    e.Q_PedidoFrete.post();
    EXPECT_EQ(scalar(QStringLiteral("SELECT DESPESA_ADICIONAL FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 101")), QStringLiteral("25"));
    // The test typed an expense on one order, so the load's total is that same 25, and the load's
    // row is left in edit.
    EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("DESPESA_ADICIONAL_FRETE")).asFloat(), 25);
    EXPECT_EQ(form->Q_Romaneio.state(), zorda::data::DataSetState::Edit);
    // Entering the grid saves the load row first (what was typed on the header goes with it).
    form->Q_Romaneio.fieldByName(QStringLiteral("NUMERO_CERTIFICADO")).setValue(QStringLiteral("CERT-9"));
    // A widget takes focus only when it is visible in an active window, so the tab and the window
    // come first. DBEdit2 gets the focus before the grid to make entering the grid a real change,
    // and processEvents() lets the focus events be delivered.
    e.TabSheet2->show();
    e.activateWindow();
    e.DBEdit2->setFocus();
    QApplication::processEvents();
    e.cxGridPedidoFrete->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_CERTIFICADO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral("CERT-9"));
    // The save on entering must not leave the load in Browse, or the user could not go on typing
    // on the header.
    EXPECT_EQ(form->Q_Romaneio.state(), zorda::data::DataSetState::Edit);
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Adds to the base load a carrier's calculation with its own prices and expenses. Freight is
// already automatic from the base fixture, so opening the editor is enough to fill the load from
// this calculation.
class FreteAutomaticoTest : public FreteRomaneioTest {
 protected:
  void SetUp() override {
    FreteRomaneioTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO) VALUES (4, 'Truck')"));
    // The capacity goes from 10 to 1000, one ton, so that an unloading charge per ton comes out
    // equal to its rate.
    exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET CODIGO_TIPO = 4, CAPACIDADE_CARGA = 1000"));
    // The flags are mixed on purpose, whether an expense is used and whether it may be changed:
    // toll is both, insurance and unloading are used but fixed, and additional expenses may be
    // changed but are not used.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO, UTILIZA_DESPESAS_PEDAGIO, PERMITE_ALTERAR_PEDAGIO,"
                        " VALOR_PEDAGIO, UTILIZA_DESPESAS_SEGURO, PERMITE_ALTERAR_SEGURO, VALOR_SEGURO, UTILIZA_DESPESAS_DESCARGA,"
                        " PERMITE_ALTERAR_DESCARGA, VALOR_DESCARGA_TONELADA, UTILIZA_DESPESAS_ADICIONAIS, PERMITE_ALTERAR_DESP_ADICIO,"
                        " VALOR_DESPESAS_ADICIONAIS) VALUES (1, 'Tabela', 1, 1, 35, 1, 0, 12.5, 1, 0, 20, 0, 1, 7)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA (ID_TRANSPORTADORA_FRETE_VENDA, SEQUENCIAL_TRANSPORTADORA,"
                        " CODIGO_EMPRESA, ID_CALCULO_FRETE) VALUES (1, 7, 1, 1)"));
    // The sector's price is 0.3 and the one for fleet type 4, inserted next, is 0.35. They differ
    // so that the test can tell which one the load received.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM, ID_CALCULO_FRETE, DESCRICAO,"
                        " ID_SETOR_ENTREGA, TIPO_VALOR, VALOR) VALUES (1, 1, 'Centro-Oeste', 55, 'P', 0.3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_FROTA, ID_PRECO_FRETE_DESTINO_ITEM,"
                        " CODIGO_TIPO, VALOR) VALUES (1, 1, 4, 0.35)"));
  }
};

// The carrier's calculation gives the load its rate (the fleet type's), toll, insurance, additional
// expenses and unloading (per ton of the vehicle's capacity when the load fits in it), and which of them
// the freight-value dialog may change; a freight altered by hand keeps its values.
TEST_F(FreteAutomaticoTest, ValuesFromTheCarriersCalculation) {
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    // Reads the open row, not the table, so it sees the values the editor has just filled in
    // before any save.
    auto valor = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asFloat(); };
    EXPECT_DOUBLE_EQ(valor("VALOR_FRETE_TABELA"), 0.35);
    EXPECT_DOUBLE_EQ(valor("VALOR_PEDAGIO"), 35);
    EXPECT_DOUBLE_EQ(valor("VALOR_SEGURO"), 12.5);
    // The 7 reaches the load although the calculation does not use additional expenses; that flag
    // shows its effect below, in vPermiteAlterarDespAdic.
    EXPECT_DOUBLE_EQ(valor("DESPESA_ADICIONAL_FRETE"), 7);
    // 20 / 1000 x the capacity of 1000 is 20, as the load fits in the vehicle.
    EXPECT_DOUBLE_EQ(valor("VALOR_DESCARGA"), 20);
    EXPECT_EQ(e.LbValorFrete->text(), QStringLiteral("Valor Frete (Kg)"));
    EXPECT_TRUE(e.vPermiteAlterarPedagio);
    EXPECT_FALSE(e.vPermiteAlterarSeguro);
    EXPECT_FALSE(e.vPermiteAlterarDescarga);
    EXPECT_FALSE(e.vPermiteAlterarDespAdic);  // allowed, but the calculation does not use it
    EXPECT_TRUE(e.edtValorFrete->isReadOnly());
    ASSERT_TRUE(e.Q_TabelaPreco.isActive());
    // The description is the price item's id and its name joined by a hyphen.
    EXPECT_EQ(e.Q_TabelaPreco.fieldByName(QStringLiteral("DESCRICAO_TABELA")).asString(), QStringLiteral("1 - Centro-Oeste"));
    EXPECT_EQ(e.Q_TabelaPreco.fieldByName(QStringLiteral("DESCRICAO_FROTA")).asString(), QStringLiteral("Truck"));
    EXPECT_DOUBLE_EQ(e.Q_TabelaPreco.fieldByName(QStringLiteral("VALOR")).asFloat(), 0.35);
    ASSERT_EQ(e.cxGridFreteAutomatico->rowCount(), 2);
    // Over the vehicle's capacity the unloading goes by the load's gross weight.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 1500 WHERE SEQUENCIAL_PEDIDO = 101"));
    e.AtualizaValoresTela();
    // Order 101 now weighs 1500 and the expected total of 1510 takes 10 for order 102. That is
    // over the capacity of 1000, so the charge is 20 / 1000 x 1510 = 30.2.
    EXPECT_DOUBLE_EQ(valor("VALOR_DESCARGA"), 20.0 / 1000 * 1510);
    // Altered by hand: the values stay.
    q.fieldByName(QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE")).setValue(QStringLiteral("Combinado com o cliente"));
    q.fieldByName(QStringLiteral("VALOR_PEDAGIO")).setValue(99);
    e.AtualizaValoresTela();
    EXPECT_DOUBLE_EQ(valor("VALOR_PEDAGIO"), 99);
    EXPECT_TRUE(e.vPermiteAlterarPedagio);
    q.cancel();
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// The unloading is the rate per ton over 1 000 kg times the vehicle's capacity of 2 500 kg, on the
// decimals: the load keeps it to the cent halves up (0.37 a ton gives 0.925, kept 0.93; the binary
// product 0.92499999... was kept 0.92).
TEST_F(FreteAutomaticoTest, TheUnloadingIsTheExactProductOfRateAndWeight) {
  // Light orders keep the load below the 2500 capacity set next, so that the charge goes by the
  // capacity and not by the gross weight.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 500"));
  exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET CAPACIDADE_CARGA = 2500"));
  // Expected values are in cents. 0.57 x 2.5 = 1.425 gives 143 and 4.35 x 2.5 = 10.875 gives 1088,
  // both halves going up; 1.14 x 2.5 = 2.85 and 1000.10 x 2.5 = 2500.25 are exact and must not
  // move.
  const struct {
    const char* tonelada;
    const char* centavos;
  } casos[] = {
      {"0.37", "93"},  {"0.57", "143"},  {"1.13", "283"},       {"1.14", "285"},
      {"2.01", "503"}, {"4.35", "1088"}, {"1000.10", "250025"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tonelada);
    exec(QStringLiteral("UPDATE ZORDA_VEN.CALCULO_FRETE SET VALOR_DESCARGA_TONELADA = %1")
             .arg(QLatin1String(c.tonelada)));
    ScriptedMessages script;
    frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
      auto& q = form->Q_Romaneio;
      e.AtualizaValoresTela();
      // The cents are checked on the stored value, so the row is posted and its cached update
      // applied before the query. The order matters: an edit still open is not yet among the
      // pending updates.
      if (q.state() != zorda::data::DataSetState::Browse) q.post();
      if (q.updatesPending()) q.applyUpdates();
      // Multiplying by 100 in SQL yields a whole number, so the comparison does not depend on the
      // decimal separator.
      EXPECT_EQ(
          scalar(QStringLiteral("SELECT VALOR_DESCARGA * 100 FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
          QLatin1String(c.centavos));
      sai(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
  }
}

// "&Alterar": a second user confirms; without the freight right nothing opens, with it the freight-value
// dialog edits the load's values (only those the calculation lets change) and saves them.
TEST_F(FreteAutomaticoTest, AlterNeedsASecondUserWithTheRight) {
  exec(QStringLiteral("CREATE USER SUPERVISOR IDENTIFIED BY \"chefe123\""));
  exec(QStringLiteral("GRANT CREATE SESSION TO SUPERVISOR"));
  // The supervisor starts without the right while the session's own employee has it. The refusal
  // below therefore shows that the right examined is the confirming user's.
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_FECHAMENTO_FRETE_VENDA)"
                      " VALUES (50, 'Supervisor', 'SUPERVISOR', 0)"));
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  // Queues one confirmation dialog, filled in and accepted; it is called again before the second
  // attempt, which asks again. The static_cast is not checked at run time and relies on the form
  // name given to expectModal.
  const auto login = [](ScriptedMessages& s) {
    s.expectModal(QStringLiteral("TF_Login_Confirmacao"), [](TForm& f) {
      auto& d = static_cast<zorda::framework::services::TF_Login_Confirmacao&>(f);
      d.Usuario->setText(QStringLiteral("SUPERVISOR"));
      d.Senha->setText(QStringLiteral("chefe123"));
      d.B_OK->Click();
    });
  };
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    login(script);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Usuário sem permissão para alterar o frete !"));
    // The handler is called directly so that its EAbort reaches EXPECT_THROW.
    // GravandoFreteRomaneio must be false after the refusal.
    EXPECT_THROW(e.b_AlterarFreteClick(e.b_AlterarFrete), EAbort);
    EXPECT_FALSE(form->GravandoFreteRomaneio);

    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 1 WHERE USERNAME = 'SUPERVISOR'"));
    login(script);
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Frete"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Faturamento_Detalhe_Romaneio_Frete&>(f);
      // The flag is on while the dialog is open and off again once it has saved, as checked after
      // the call.
      EXPECT_TRUE(form->GravandoFreteRomaneio);
      EXPECT_EQ(d.lblValorFrete->text(), QStringLiteral("Valor Frete (Kg)"));
      // The dialog takes the permissions from the calculation: the toll may be changed, the
      // insurance may not.
      EXPECT_FALSE(d.edtValorPedagio->isReadOnly());
      EXPECT_TRUE(d.edtValorSeguro->isReadOnly());
      auto& q = form->Q_Romaneio;
      // The values are set on the load's row, which the dialog saves; the justification goes with
      // them and marks the freight as altered.
      q.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).setValue(0.4);
      q.fieldByName(QStringLiteral("VALOR_PEDAGIO")).setValue(40);
      q.fieldByName(QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE")).setValue(QStringLiteral("Pedágio novo na rota"));
      d.B_Grava->click();
    });
    e.b_AlterarFreteClick(e.b_AlterarFrete);
    EXPECT_FALSE(form->GravandoFreteRomaneio);
    EXPECT_EQ(form->Q_Romaneio.state(), zorda::data::DataSetState::Edit);
    // Oracle drops the leading zero when it turns 0.4 into text, hence the .4 in the expected
    // value.
    EXPECT_EQ(committed(QStringLiteral("SELECT VALOR_FRETE_TABELA || '/' || VALOR_PEDAGIO || '/' || JUSTIFICATIVA_ALTERACAO_FRETE"
                                       " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
              QStringLiteral(".4/40/Pedágio novo na rota"));
    // The altered freight is no longer overwritten by the calculation.
    e.AtualizaValoresTela();
    // The calculation's toll is still 35, so finding 40 shows that the saved justification holds
    // it back.
    EXPECT_DOUBLE_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("VALOR_PEDAGIO")).asFloat(), 40);
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// The automatic per-order grid: "Frete à Receber Cliente" takes typing on an order that charges its
// client while the freight is open, and a typed row is written at once; closing the freight shuts it.
TEST_F(FreteAutomaticoTest, AutomaticGridColumnsFollowTheFreightState) {
  // Order 101 alone is set to charge its client, which leaves 102 as the counterexample on the
  // same grid.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET COBRAR_FRETE_VENDA = 1 WHERE SEQUENCIAL_PEDIDO = 101"));
  ScriptedMessages script;
  frete(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& g = *e.cxGridFreteAutomatico;
    auto& a = e.Q_FretePedidoAutomatico;
    const int valor = g.columnOfField(QStringLiteral("VALOR_FRETE"));
    ASSERT_GE(valor, 0);  // shown: an order charges its client
    // cellEditable takes just a column and answers for the current record, so the dataset is moved
    // to the order first.
    ASSERT_TRUE(a.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 102));
    EXPECT_FALSE(g.cellEditable(valor));
    ASSERT_TRUE(a.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 101));
    EXPECT_TRUE(g.cellEditable(valor));
    // The grid row is looked up from the record number, so the test does not rely on the order in
    // which the orders are listed. The text is typed with a decimal comma.
    ASSERT_TRUE(g.setCellText(g.rowOfRecNo(a.recNo()), valor, QStringLiteral("42,5")));
    a.post();
    EXPECT_EQ(committed(QStringLiteral("SELECT VALOR_FRETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 101")), QStringLiteral("42,5"));
    // Closed: read-only.
    script.expectMessage(QStringLiteral("Deseja fechar o cálculo do frete ?"), mrYes);
    e.b_FecharFrete->click();
    // Goes back to order 101, which took typing before, so that the refusal below comes from the
    // closing and not from the order.
    ASSERT_TRUE(a.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 101));
    EXPECT_FALSE(g.cellEditable(valor));
    sai(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

// The tests build real forms, so the QApplication must exist before any of them and outlive them
// all; it is created first and destroyed when main returns.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
