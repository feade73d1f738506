// Cost rows under the unified chart of accounts: the account of the commitment decides the cost
// object, the checks of a row by its account, and the apportionment table.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "framework/C_PesquisaGlobal.h"
#include "payablestest.h"
#include "platform/ui/keys.h"

#include <QApplication>

namespace {

// Fixture of the unified chart of accounts. It prepares commitments, accounts, cost objects and
// the links between them, then joins the title editor and the cost form to one dataset, so a row
// started through novaLinha is the row the cost form checks.
class Unificado : public PayablesTest {
 protected:
  // The flag and the rows are written before the list is created and opened; the editor is taken
  // from the list after title 1 is shown, and its cost rows are opened before the cost form is
  // attached to them.
  void SetUp() override {
    PayablesTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET PLANO_CONTAS_UNIFICADO = 1");
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
    // Each string holds two column values, code and description, pasted into the statement as they
    // are. They pass through QLatin1String, so the names are written without accents.
    for (const char* e : {"5, 'Fretes'", "6, 'Energia'", "7, 'Manutencao'", "8, 'Seguros'", "9, 'Sem conta'"})
      exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (%1, 1)").arg(QLatin1String(e)));
    for (const char* o : {"70, 'Frota'", "71, 'Oficina'", "72, 'Avulso'", "73, 'Expedicao'"})
      exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (%1)").arg(QLatin1String(o)));
    // Employee 1 may use all four objects. A refusal in the tests thus comes from the account,
    // unless a test removes these rows itself.
    for (int o : {70, 71, 72, 73})
      exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (%1, 1)").arg(o));
    // Accounts numbered as the commitments: 5 one object with a cost centre, 6 no cost centre, 7 two
    // objects, 8 one object but no cost centre. Commitment 9 has no account.
    for (const char* c : {"501, 'Fretes', 5, 1, 1", "502, 'Energia', 6, 1, 0", "503, 'Manutencao', 7, 1, 1", "504, 'Seguros', 8, 1, 0"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO)"
                          " VALUES (%1)")
               .arg(QLatin1String(c)));
    // Object 73 is linked to account 504 but not to 503, and 72 to no account at all.
    // ChecagensDaLinhaPelaConta relies on this difference, since the two are refused with
    // different messages.
    for (const char* x : {"501, 70", "503, 70", "503, 71", "504, 70", "504, 73"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (%1)")
               .arg(QLatin1String(x)));
    funcionario({QStringLiteral("VISUALIZAR_TITULO_PAGAR=1"), QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN=1")});
    titulo(1);
    criaLista();
    abre(0, 1);
    editor = lista->editor();
    editor->reabreCustos();
    // get() lends the form without taking it over; the global pointer stays its owner.
    custo = F_Titulo_Pagar_Detalhe_Custo.get();
    // Both forms now work on the same query: what the cost form fills in can be read through
    // campo().
    custo->MainTable = &editor->Q_Custo_Titulo_Pagar;
    custo->plano_contas_unificado = 1;
  }
  // An unfinished row is cancelled first, then the changes not yet applied are dropped, and the
  // base fixture is taken down last, while the editor still exists for the steps before it. Tests
  // may end in the middle of an insert, as a refused post leaves the row open.
  void TearDown() override {
    zorda::data::Query& c = editor->Q_Custo_Titulo_Pagar;
    if (c.isActive() && c.state() != zorda::data::DataSetState::Browse)
      c.cancel();
    if (c.isActive())
      c.cancelUpdates();
    PayablesTest::TearDown();
  }
  zorda::data::Field& campo(const char* nome) { return editor->Q_Custo_Titulo_Pagar.fieldByName(QLatin1String(nome)); }
  // A new row on the commitment, its cost object as given.
  void novaLinha(int empenho, const QVariant& objeto = QVariant()) {
    // A row left open by the previous step is cancelled, so a test can call this repeatedly. An
    // object that is not given is an invalid QVariant, which leaves the field null.
    zorda::data::Query& c = editor->Q_Custo_Titulo_Pagar;
    if (c.state() != zorda::data::DataSetState::Browse)
      c.cancel();
    c.insert();
    campo("CODIGO_EMPENHO").setValue(empenho);
    campo("CODIGO_OBJETO_CUSTO").setValue(objeto);
  }
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
  TF_Titulo_Pagar_Detalhe_Custo* custo = nullptr;
};

TEST_F(Unificado, ContaDecideOObjetoDeCusto) {
  struct Caso {
    int empenho;
    QVariant antes;
    QVariant depois;
    bool travado;
  } casos[] = {
      {5, QVariant(), 70, true},      // a cost centre with one object: filled and locked
      {6, 71, QVariant(), true},      // no cost centre: cleared and locked
      {7, 71, 71, false},             // several objects: the user chooses
  };
  // The object placed in the row beforehand shows what the check does with it: filled in for 5,
  // removed for 6 although 71 was there, and kept for 7.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.empenho);
    novaLinha(c.empenho, c.antes);
    custo->verifica_conta_contabil(c.empenho);
    // Compared as text so that the type in which the field returns the number does not matter; a
    // null on both sides gives two empty strings.
    EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").value().toString(), c.depois.toString());
    EXPECT_EQ(custo->DBEdit3->ReadOnly(), c.travado);
    EXPECT_EQ(custo->b_objeto->isEnabled(), !c.travado);
  }
  // The last case was commitment 7, where the choice is the user's: the check leaves the
  // description empty. For 5 it fills in the object and its description together.
  EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO").asString(), QString());
  novaLinha(5);
  custo->verifica_conta_contabil(5);
  EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO").asString(), QStringLiteral("(70) Frota"));
}

TEST_F(Unificado, SaidasComAsMensagensDoPlanoUnificado) {
  // Commitment 9 exists but has no account, which is what the exit of the commitment field has to
  // refuse.
  novaLinha(9);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QString::fromUtf8("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível"
                                         " para o módulo financeiro! Verifique o cadastro de Conta Contábil!"));
    // The exit handler is called directly, as leaving the field would do. EAbort after the message
    // is what keeps the caller from going on.
    EXPECT_THROW(custo->DBEdit2Exit(custo->DBEdit2), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  novaLinha(7);
  custo->DBEdit2Exit(custo->DBEdit2);
  EXPECT_EQ(campo("DESCRICAO_EMPENHO").asString(), QStringLiteral("(7) Manutencao"));
  custo->DBEdit3->setReadOnly(false);
  campo("CODIGO_OBJETO_CUSTO").setValue(72);  // not one of the account's objects
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QString::fromUtf8("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar"
                                         " ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!"));
    EXPECT_THROW(custo->DBEdit3Exit(custo->DBEdit3), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  campo("CODIGO_OBJETO_CUSTO").setValue(71);
  custo->DBEdit3Exit(custo->DBEdit3);
  EXPECT_EQ(campo("DESCRICAO_OBJETO_CUSTO").asString(), QStringLiteral("(71) Oficina"));
}

TEST_F(Unificado, ChecagensDaLinhaPelaConta) {
  struct Caso {
    const char* nome;
    int empenho;
    QVariant objeto;
    bool semObjetosDoUsuario;
    TMsgDlgType tipo;
    const char* mensagem;
  } casos[] = {
      {"usuario sem objetos", 7, QVariant(), true, TMsgDlgType::mtWarning, "Conta Contábil Inexistente ou não permitida para o usuário!"},
      {"objeto de outra conta", 7, 73, false, TMsgDlgType::mtWarning,
       "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado,"
       " aba Objeto Custo!"},
      {"objeto fora da conta", 7, 72, false, TMsgDlgType::mtWarning, "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
      {"conta com objeto e sem centro de custo", 8, 70, false, TMsgDlgType::mtError,
       "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
      {"sem conta", 9, QVariant(), false, TMsgDlgType::mtError,
       "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "},
  };
  // Each case is meant to reach a different refusal, and the message identifies which one
  // answered.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The user's objects are taken away for this case alone and inserted again at the end of the
    // round; without that the later cases would stop at this same refusal.
    if (c.semObjetosDoUsuario)
      exec("DELETE FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO");
    novaLinha(c.empenho, c.objeto);
    // A value is filled in so that a missing amount cannot be the reason for the refusal.
    campo("VALOR").setValue(10);
    ScriptedMessages msgs;
    msgs.expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
    // The refused row stays open in the dataset; the next call of novaLinha cancels it. That is
    // why a single record is counted at the end.
    EXPECT_THROW(editor->Q_Custo_Titulo_Pagar.post(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
    if (c.semObjetosDoUsuario)
      for (int o : {70, 71, 72, 73})
        exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (%1, 1)").arg(o));
  }
  // The account's own object passes every check.
  novaLinha(7, 71);
  campo("VALOR").setValue(10);
  editor->Q_Custo_Titulo_Pagar.post();
  EXPECT_EQ(editor->Q_Custo_Titulo_Pagar.recordCount(), 1);
}

TEST_F(Unificado, PesquisasDoPlanoUnificado) {
  // The lookup form is a global that the handlers use, so it has to exist before F3 is pressed;
  // the test frees it at the end.
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR)"
       " VALUES (505, 'Filha', 99, 1, 503)");  // 503 sums 505 up: not offered
  novaLinha(7);
  struct Caso {
    TDBEdit* campo;
    QStringList oferecidos;
  } casos[] = {{custo->DBEdit2, {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8")}},
               {custo->DBEdit3, {QStringLiteral("70"), QStringLiteral("71")}}};
  // The first lookup is cancelled so that the row stays on commitment 7; accepting it would change
  // the commitment and with it the objects offered in the second lookup, which is accepted.
  bool primeiro = true;
  for (const Caso& c : casos) {
    ScriptedMessages script;
    QStringList lidos;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&lidos, &primeiro](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        lidos << p.Query.field(1).asString();
      // Sorted so that the comparison does not depend on the order of the lookup. The query is
      // then put back on its first record, because the loop left it at the end and OK takes the
      // current record.
      lidos.sort();
      p.Query.first();
      if (!primeiro)
        p.B_OK->Click();
      else
        p.setModalResult(mrCancel);
    });
    c.campo->setEnabled(true);
    custo->b_empenho->setEnabled(true);
    custo->b_objeto->setEnabled(true);
    int key = VK_F3;
    c.campo->OnKeyDown(c.campo, key, Qt::NoModifier);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(lidos, c.oferecidos);
    primeiro = false;
  }
  // The accepted lookup has written its first record into the row.
  EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO").asString(), QStringLiteral("70"));
  zorda::framework::F_PesquisaGlobal2->Free();
}

// Adds an apportionment table of three items to the accounts above, the second without a cost
// object. The percentages add up to 99.9999, so rounding leaves a remainder that must go
// somewhere.
class Rateio : public Unificado {
 protected:
  void SetUp() override {
    Unificado::SetUp();
    exec("INSERT INTO ZORDA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (1, 'Rateio Geral')");
    for (const char* i : {"1, 1, 5, 70, 33.3333", "2, 1, 6, NULL, 33.3333", "3, 1, 7, 71, 33.3333"})
      exec(QStringLiteral("INSERT INTO ZORDA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,"
                          " PERCENTUAL) VALUES (%1)")
               .arg(QLatin1String(i)));
  }
  // The table chosen in its lookup, then applied with the confirmation answered.
  void aplica(int resposta) {
    // Leaving the field is what looks the table up, so the exit is called after the text is set;
    // the caption proves that it was found before the button is pressed.
    editor->Edit2->setText(QStringLiteral("1"));
    editor->Edit2Exit(editor->Edit2);
    EXPECT_EQ(editor->lblTabelaRateio->Caption(), QStringLiteral("Rateio Geral"));
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       QString::fromUtf8("Deseja incluir a Distribuição Financeira com base na Tabela Rateio Geral?"), resposta);
    editor->SpeedButton5Click(editor->SpeedButton5);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // One text for the whole distribution, commitment/object:value in the order of the row keys. In
  // Oracle a null object adds nothing, hence "6/:33.33", and without rows the result is null,
  // which compares equal to an empty QString.
  QString linhas() {
    return scalar(QStringLiteral("SELECT LISTAGG(CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || ':' || TO_CHAR(VALOR, 'FM990.00'), ' ')"
                                 " WITHIN GROUP (ORDER BY ID_CUSTO_TITULO_PAGAR) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1"));
  }
};

TEST_F(Rateio, TabelaDistribuiOValorComORestoNaUltima) {
  aplica(mrNo);
  // Declining the confirmation must leave the title without rows.
  EXPECT_EQ(linhas(), QString());
  aplica(mrYes);
  // A third of 100 rounds to 33.33 twice; the last row takes the rest, 100 - 66.66 = 33.34, so
  // nothing is left to distribute.
  const QString esperado = QStringLiteral("5/70:33.33 6/:33.33 7/71:33.34");
  EXPECT_EQ(linhas(), esperado);
  EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR"), QStringLiteral("3"));  // the block commits
  EXPECT_EQ(editor->Q_Custo_Titulo_Pagar.recordCount(), 3);
  EXPECT_EQ(editor->lblADistribuir->Caption(), QStringLiteral("0,00"));
}

// With rows already there the table splits only what is still to be distributed, the rounding
// remainder on the last item's row whatever keys the rows already have; a title already distributed
// gets no row.
TEST_F(Rateio, TabelaDistribuiSoOQueFalta) {
  // Of the 100 there are 50 left: 16.67 and 16.67, then 50 - 33.34 = 16.66 for the last item. Key
  // 900 is higher than the keys of the new rows and has the same commitment and object as the last
  // item, so a remainder put on the row with the highest key would land on the 50.00 and be
  // noticed.
  exec("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
       " VALUES (900, 1, 7, 71, 50)");
  aplica(mrYes);
  const QString esperado = QStringLiteral("5/70:16.67 6/:16.67 7/71:16.66 7/71:50.00");
  EXPECT_EQ(linhas(), esperado);
  EXPECT_EQ(editor->lblADistribuir->Caption(), QStringLiteral("0,00"));
  // The confirmation is asked again, but with nothing left to distribute the rows stay as they
  // were.
  aplica(mrYes);
  EXPECT_EQ(linhas(), esperado);
}

TEST_F(Rateio, NaDevolucaoORetornoDecideOCommit) {
  lista->utiliza_devolucao = 1;
  // The goods return owns the transaction here. The rows are visible within it, but must not be
  // committed by the apportionment, or the rollback below could not take them back.
  dm->Database1.startTransaction();
  aplica(mrYes);
  EXPECT_EQ(linhas(), QStringLiteral("5/70:33.33 6/:33.33 7/71:33.34"));
  EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR"), QStringLiteral("0"));
  dm->Database1.rollback();  // the goods return is abandoned
  EXPECT_EQ(linhas(), QString());
  // Reset so that the list is back in its normal mode when the fixture is taken down.
  lista->utiliza_devolucao = 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Created before the tests run, because the forms are widgets and Qt requires an application
  // object for them.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
