// The customer form's lookups: the billing postal code in both modes (the local tables, the
// postal-code service on a stub peer), the situation locked on an established customer, the region
// and account searches, and the automatic analytic account under a synthetic one.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/tests/entitiestest.h"
#include "platform/data/dataerror.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>

namespace {

// Decodes a UTF-8 literal, so that accented text such as "Jataí" compares equal to what the form
// and the database hand back; plain ASCII text mostly goes through QStringLiteral.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

// Fixture that drives the customer form as a modal dialog. A test opens an entity with abre(),
// then passes detalhe() a lambda that runs while the form is up; dialogs the form raises must be
// scripted on the same ScriptedMessages before the action that triggers them. Inside the lambda,
// poe() and texto() work on the form's own dataset, while exec() and scalar() go to the database.
class ClienteConsultas : public EntidadeTest {
 protected:
  // The base set-up comes first, because the lookup dialog is created on `app` and the inserts run
  // through exec(), both inherited.
  void SetUp() override {
    EntidadeTest::SetUp();
    // The lookup dialog is reached through a framework global, so each test gets its own instance;
    // escolhe() uses the same pointer to answer it.
    zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
    // No CLIENTE row is inserted for 8700 here. The tests that need a new customer rely on that:
    // opening this entity puts the form's dataset in Insert, while 8501 is an existing row.
    entidade(8700, "Açougue Bom Corte", "F", "529.982.247-25");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')");
    exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (2, 'Sudoeste Goiano')");
    exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'Norte')");
    // Two CEPs; the second's city has a CODIGO other than its ID_CIDADE, which the last check reads.
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 2, 'Jataí', 'GO')");
    // CODIGO_CIDADE 2 agrees with both ID_CIDADE and CODIGO of Jataí, so this postal code is the
    // plain case with no warning.
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('75804-020', 'Rua Itarumã', 2)");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (3, 53, 'Mineiros', 'GO')");
    // CODIGO_CIDADE 3 is the ID_CIDADE of Mineiros, whose CODIGO is 53. The test expects the
    // street and city to be filled from these rows and the warning to appear as well.
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('75830-000', 'Rua Goiás', 3)");
    // Customer 8501 must already exist, since this is an UPDATE. The stored city "Antiga" and
    // state "MT" belong to no postal code set up here, so a check can tell fields that were left
    // alone from fields that were filled or cleared.
    exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, TIPO_PESSOA = 'J', CEP_COBRANCA = '75901-000',"
         " CIDADE_COBRANCA = 'Antiga', UF_COBRANCA = 'MT' WHERE CODIGO_CLIENTE = 8501");
    direito(1, 1);
  }
  // Undoes SetUp in reverse: the dialog goes while the base fixture is still up, and the global is
  // nulled so that it does not keep pointing at a freed form.
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal->Free();
    zorda::framework::F_PesquisaGlobal = nullptr;
    EntidadeTest::TearDown();
  }
  // Opens the customer form from the entity editor, runs `act` on it and closes it. The handler is
  // queued before the click because the click is what opens the modal form. It holds `act` by
  // reference, so it has to run before this method returns.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Cliente&)>& act) {
    editor->Radio(PapelEntidade::Cliente)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
      act(static_cast<TF_Entidade2_Cliente&>(f));
      // A form that `act` has saved already carries a result such as mrOk and is left alone.
      // Otherwise the pending edit is dropped and the form cancelled, so values set with poe() do
      // not reach the next opening unless something wrote them.
      if (f.ModalResult() == mrNone) {
        // A test may have cancelled the dataset itself, in which case it is in Browse and there is
        // nothing to cancel.
        if (static_cast<TF_Entidade2_Cliente&>(f).qryCliente.state() != DataSetState::Browse)
          static_cast<TF_Entidade2_Cliente&>(f).qryCliente.cancel();
        f.setModalResult(mrCancel);
      }
    });
    editor->bbEditTipoEntidade->click();
  }
  // Reads the form's current row, so values not yet posted are visible; what is stored has to be
  // read with a query.
  static QString texto(TF_Entidade2_Cliente& f, const char* c) { return f.qryCliente.fieldByName(QLatin1String(c)).asString(); }
  // Writes the field and not the edit control, so no control loses focus and no exit event
  // follows. That is why the tests call handlers such as dbeCEPExit themselves.
  static void poe(TF_Entidade2_Cliente& f, const char* c, const QVariant& v) { f.qryCliente.fieldByName(QLatin1String(c)).setValue(v); }
  // A lookup dialog answered with the row whose column `coluna` reads `valor`; or cancelled.
  static void escolhe(ScriptedMessages& msgs, const QString& valor, int coluna = 1) {
    // Only queues the answer, so call it before the click or key that opens the search. `valor`
    // and `coluna` are captured by value because the handler runs after this method has returned.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [valor, coluna](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal;
      // An empty `valor` stands for the user cancelling, so it cannot be used to look for an empty
      // cell.
      if (valor.isEmpty()) {
        p.B_Cancela->Click();
        return;
      }
      // Walks to the first row whose text equals `valor`, then confirms. `coluna` counts from 0:
      // the region and situation searches match column 0, the account search column 1. A value
      // that is not listed is not reported here, so the caller checks the fields that the pick
      // fills.
      for (p.Query.first(); !p.Query.eof() && p.Query.field(coluna).asString() != valor; p.Query.next()) {}
      p.B_OK->Click();
    });
  }
};

}  // namespace

// Runs one table of cases through the exit handler of the postal code. Every case reopens the
// form, and detalhe() cancels it afterwards, so each starts again from the stored row with
// "Antiga" and "MT".
TEST_F(ClienteConsultas, BillingPostalCodeFromTheLocalTables) {
  struct Caso {
    const char* nome;
    const char* cep;
    const char* rua;  // typed before the exit
    // Value for APROVACAO_LIMITE_CREDITO. It decides what an unknown code does to the old city and
    // state: 0 keeps them, 1 empties them.
    int aprovacao;
    // Messages the exit has to raise, scripted in this order; an empty list means that it must
    // stay silent.
    std::vector<std::pair<TMsgDlgType, const char*>> mensagens;
    const char *ruaDepois, *cidade, *uf;
  };
  // For "a typed street stays", 75804-020 finds "Rua Itarumã" but the field already holds "Rua
  // Nova": the street is kept, while city and state still change from Antiga/MT to Jataí/GO. So
  // the street is filled only when empty, and the city is replaced regardless.
  const Caso casos[] = {
      {"registered, street empty", "75804-020", "", 0, {}, "Rua Itarumã", "Jataí", "GO"},
      {"a typed street stays", "75804-020", "Rua Nova", 0, {}, "Rua Nova", "Jataí", "GO"},
      {"unknown code", "75999-999", "", 0,
       {{TMsgDlgType::mtInformation, "O CEP 75999-999 não está cadastrado."}, {TMsgDlgType::mtWarning, "CEP Inválido!!"}},
       "", "Antiga", "MT"},
      {"unknown code, city cleared under credit approval", "75999-999", "", 1,
       {{TMsgDlgType::mtInformation, "O CEP 75999-999 não está cadastrado."}, {TMsgDlgType::mtWarning, "CEP Inválido!!"}},
       "", "", ""},
      {"the city's CODIGO is checked", "75830-000", "", 0, {{TMsgDlgType::mtWarning, "CEP Inválido!!"}}, "Rua Goiás",
       "Mineiros", "GO"},
      {"empty code, no message", "", "", 1, {}, "", "", ""},
  };
  ScriptedMessages msgs;
  abre(8501);
  for (const Caso& c : casos) {
    // Set for every case, 0 included, so that a 1 from an earlier case does not carry over, and
    // set before the form opens.
    config(QStringLiteral("APROVACAO_LIMITE_CREDITO = %1").arg(c.aprovacao));
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      EXPECT_TRUE(f.edtEnderecoCobranca->isEnabled()) << "no postal-code service: the street is typed";
      EXPECT_FALSE(f.edtCidadeCobranca->isEnabled());
      poe(f, "CEP_COBRANCA", u(c.cep));
      // The street has to be in place before the exit, because whether it is empty decides if the
      // lookup may fill it.
      poe(f, "ENDERECO_COBRANCA", u(c.rua));
      for (const auto& [tipo, m] : c.mensagens)
        msgs.expectMessage(tipo, u(m));
      f.dbeCEPExit(f.edtCepCobranca);
      // Verified inside the loop, so that a missing or extra message is reported under the name of
      // its case.
      EXPECT_EQ(msgs.verify(), QString()) << c.nome;
      EXPECT_EQ(texto(f, "ENDERECO_COBRANCA"), u(c.ruaDepois)) << c.nome;
      EXPECT_EQ(texto(f, "CIDADE_COBRANCA"), u(c.cidade)) << c.nome;
      EXPECT_EQ(texto(f, "UF_COBRANCA"), u(c.uf)) << c.nome;
    });
  }
  // Browsing: the exit does nothing.
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    // The form opens the row for editing, so the cancel is what brings it to Browse. Finding
    // Browse again after the exit shows that the handler did not reopen the edit.
    f.qryCliente.cancel();
    f.dbeCEPExit(f.edtCepCobranca);
    EXPECT_EQ(texto(f, "CIDADE_COBRANCA"), QStringLiteral("Antiga"));
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Browse);
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Same exit handler, with the lookup answered by a local HTTP stub. The stub's answer is swapped
// before each exit, so one open form goes through not found, found without a street and found with
// one.
TEST_F(ClienteConsultas, BillingPostalCodeFromTheService) {
  StubHttpServer stub;
  // The server address and the key are taken from the environment, so both are set before the form
  // is opened.
  qputenv("ZORDA_CEP_SERVER", stub.url(QStringLiteral("/")).toString().toUtf8());
  qputenv("ZORDA_CEP_HASH_AUT", "hash");
  const QString rota = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep");
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 1"));
  // An answer is ready before the form opens. 75901000 is the stored code of 8501, 75901-000,
  // without its dash: the service answers carry digits only, the form's field has the dash.
  stub.setAnswer(rota, StubAnswer::xml(200, cepResposta(QStringLiteral("75901000"), QStringLiteral("Rua Goiás"),
                                                       QStringLiteral("Centro"), QStringLiteral("Rio Verde"), QStringLiteral("GO"))));
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_FALSE(f.edtEnderecoCobranca->isEnabled()) << "the service fills the street";
    // Not found: a legal person is held on the code, a foreign one passes.
    stub.setAnswer(rota, StubAnswer::xml(200, cepResposta()));
    poe(f, "CEP_COBRANCA", QStringLiteral("75999-999"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("CEP não encontrado!"));
    // For a legal person the warning is followed by SilentAbort, which is what keeps the user on
    // the field.
    EXPECT_THROW(f.dbeCEPExit(f.edtCepCobranca), zorda::data::SilentAbort);
    EXPECT_EQ(msgs.verify(), QString());
    // Same code and same empty answer as just before; only the person type differs, so the silent
    // pass can come from nothing else.
    poe(f, "TIPO_PESSOA", QStringLiteral("E"));
    f.dbeCEPExit(f.edtCepCobranca);
    EXPECT_EQ(msgs.verify(), QString()) << "foreign: accepted without lookup data";
    // Back to a legal person, so that the found cases below run under the strict rule.
    poe(f, "TIPO_PESSOA", QStringLiteral("J"));
    // Found with an empty street: the street stays editable; with a street it is locked.
    stub.setAnswer(rota, StubAnswer::xml(200, cepResposta(QStringLiteral("75907000"), QString(), QStringLiteral("Setor Sul"),
                                                         QStringLiteral("Rio Verde"), QStringLiteral("GO"))));
    poe(f, "CEP_COBRANCA", QStringLiteral("75907-000"));
    f.dbeCEPExit(f.edtCepCobranca);
    // The locks follow what the answer contained: the street came back empty and must be typed,
    // the district came back filled and stays closed.
    EXPECT_TRUE(f.edtEnderecoCobranca->isEnabled());
    EXPECT_FALSE(f.edtBairroCobranca->isEnabled());
    EXPECT_EQ(texto(f, "BAIRRO_COBRANCA") + u'|' + texto(f, "CIDADE_COBRANCA") + u'|' + texto(f, "UF_COBRANCA"),
              QStringLiteral("Setor Sul|Rio Verde|GO"));
    stub.setAnswer(rota, StubAnswer::xml(200, cepResposta(QStringLiteral("75907010"), QStringLiteral("Rua 12"),
                                                         QStringLiteral("Setor Sul"), QStringLiteral("Rio Verde"),
                                                         QStringLiteral("GO"))));
    // The previous lookup left the street open. This one returns "Rua 12", which shows that the
    // lock is worked out again on each exit and not just once on opening.
    poe(f, "CEP_COBRANCA", QStringLiteral("75907-010"));
    f.dbeCEPExit(f.edtCepCobranca);
    EXPECT_FALSE(f.edtEnderecoCobranca->isEnabled());
    EXPECT_EQ(texto(f, "ENDERECO_COBRANCA"), QStringLiteral("Rua 12"));
  });
  EXPECT_EQ(msgs.verify(), QString());
  // The environment belongs to the whole process, so the variables are removed to keep the stub's
  // address away from later tests. The checks above are EXPECTs, which do not leave the test when
  // they fail.
  qunsetenv("ZORDA_CEP_SERVER");
  qunsetenv("ZORDA_CEP_HASH_AUT");
}

// Opens 8501 twice, without and then with the user's rights, and then 8700 as a new customer, to
// show that the locks depend on the rights and on whether the customer row exists.
TEST_F(ClienteConsultas, TheSituationIsLockedOnAnEstablishedCustomerAndTheRegionIsPicked) {
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_EQ(texto(f, "DESCRICAO_SITUACAO"), QStringLiteral("Ativo"));
    EXPECT_FALSE(f.edtSituacao->isEnabled()) << "linked as a customer";
    EXPECT_FALSE(f.sbPesquisaSituacao->isEnabled());
    EXPECT_FALSE(f.edtRegiao->isEnabled()) << "the user may not change regions";
    EXPECT_FALSE(f.sbPesquisaRegiao->isEnabled());
    EXPECT_TRUE(f.edtCgcMatriz->isReadOnly()) << "no set-up right to the head-office CNPJ";
  });
  // USERNAME is set from the database's USER, so the right belongs to the very session that the
  // tests run under.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_REGIAO_VENDA) VALUES (91, 'Vendas', USER, 1)");
  // Both rights are given between two openings with no new abre(), so the form has to read them
  // each time it opens.
  exec("UPDATE ZORDA_VEN.ITEM_SETUP_ENTIDADE SET ALTERA_CNPJ_MATRIZ = 1 WHERE ID_TIPO_ENTIDADE = 301");
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_TRUE(f.sbPesquisaRegiao->isEnabled());
    EXPECT_FALSE(f.edtCgcMatriz->isReadOnly());
    // The region search is answered by name, so column 0 is matched in place of the default column
    // 1.
    escolhe(msgs, QStringLiteral("Norte"), 0);
    // 114 is the virtual-key code of F3. The handler is called directly, so the search opens
    // without a real key event or focus.
    int f3 = 114;
    f.edtRegiao->OnKeyDown(f.edtRegiao, f3, Qt::NoModifier);
    EXPECT_EQ(msgs.verify(), QString());
    // The one picked row fills both the key and the description: region 3 is "Norte".
    EXPECT_EQ(texto(f, "SEQUENCIAL_REGIAO_VENDA") + u'|' + texto(f, "DESCRICAO_REGIAO"), QStringLiteral("3|Norte"));
    EXPECT_FALSE(f.edtSituacao->isEnabled()) << "the pick re-applies the rule";
  });
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Insert);
    EXPECT_TRUE(f.edtSituacao->isEnabled()) << "a new customer row";
    // Queued before the click, because the search opens and has to be answered during it.
    escolhe(msgs, QStringLiteral("Ativo"), 0);
    f.sbPesquisaSituacao->Click();
    EXPECT_EQ(texto(f, "CODIGO_SITUACAO") + u'|' + texto(f, "DESCRICAO_SITUACAO"), QStringLiteral("AT|Ativo"));
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Accounts 60 and 61 both exist and are active for company 1. What separates them is a row in
// CONTA_CONTABIL_CLIENTE, which the test adds for 60 while the form is open.
TEST_F(ClienteConsultas, TheAccountSearchAndExit) {
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, CLASSIFICACAO)"
       " VALUES (60, 'Clientes Varejo', 11201, 1, 1, '1.1.2.01')");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, CLASSIFICACAO)"
       " VALUES (61, 'Fornecedores', 21101, 1, 1, '2.1.1.01')");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    // Nothing listed for customers: the notice, then an empty search.
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de Entidades\"."));
    // The notice does not stop the search: the dialog still opens, with no rows, and has to be
    // answered.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) {
      EXPECT_TRUE(zorda::framework::F_PesquisaGlobal->Query.isEmpty());
      zorda::framework::F_PesquisaGlobal->B_Cancela->Click();
    });
    f.b_conta_contabil->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // Added with the form open; the next click already offers the account, so the list is read per
    // search and not kept from the opening.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_CLIENTE (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA) VALUES (60, 1)");
    escolhe(msgs, QStringLiteral("11201"));
    f.b_conta_contabil->Click();
    EXPECT_EQ(texto(f, "CONTA") + u'|' + texto(f, "DESCRICAO_CONTA"), QStringLiteral("11201|Clientes Varejo"));
    // An account not listed for customers is refused on exit.
    poe(f, "CONTA", 21101);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Conta não parametrizada, ou não existe no Norvalis"));
    EXPECT_THROW(f.DBEdit2Exit(f.edtConta), zorda::data::SilentAbort);
    // Clearing the account is allowed: the exit raises no message and empties the description, so
    // that no stale name is left beside an empty number.
    poe(f, "CONTA", QVariant());
    f.DBEdit2Exit(f.edtConta);
    EXPECT_TRUE(f.qryCliente.fieldByName(QStringLiteral("DESCRICAO_CONTA")).isNull());
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Takes the automatic account panel from its refusals to a completed replacement. The set-up gives
// customer 8501 a linked account that belongs to another company, which keeps the panel open and
// still brings up the replacement question.
TEST_F(ClienteConsultas, TheAutomaticAnalyticAccount) {
  // 'D' is the classification that the synthetic account must have. Account 112 below is of type
  // 'A' and gets refused; 113 is of type 'D' and passes.
  exec("INSERT INTO ZORDA_FIS.PARAMETROS (CODIGO_EMPRESA, CRIAR_CONTA_ANALIT_CLIENTE, UTILIZA_CONTAS_ANALITICAS,"
       " TIPO_CLASSIFICACAO_CLIENTE) VALUES (1, 1, 1, 'D')");
  // 100 a synthetic account of type A, 110 one of type D; each with one analytic account below.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, TIPO_CLASSIFICACAO)"
       " VALUES (100, 'Ativo Circulante', 112, 1, 1, 'A')");
  // CODIGO_CONTA_SUPERIOR points at account 100, which makes 112001 an analytic account under 112.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR)"
       " VALUES (101, 'Caixa', 112001, 1, 1, 100)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, TIPO_CLASSIFICACAO)"
       " VALUES (110, 'Clientes a Receber', 113, 1, 1, 'D')");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR,"
       " TIPO_CLASSIFICACAO) VALUES (111, 'Cliente Antigo', 113001, 1, 1, 110, 'D')");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_CLIENTE (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA) VALUES (111, 1)");
  exec("UPDATE ZORDA_FIN.CLIENTE SET CODIGO_CONTA_CONTABIL = 111 WHERE CODIGO_CLIENTE = 8501");
  // Moved to company 2 only after the customer was linked to it. Company 1 therefore has no
  // account for this customer and the panel is enabled, yet the customer's own link is still
  // filled.
  exec("UPDATE ZORDA_FIS.CONTA_CONTABIL SET CODIGO_EMPRESA = 2 WHERE CODIGO_CONTA_CONTABIL = 111");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setCurrentIndex(f.TbsContabilidade->PageIndex());
    // A failing ASSERT returns from this lambda only; detalhe() then still cancels and closes the
    // form.
    ASSERT_TRUE(f.Pnl_ContaAnaliticaAutomatica->isVisibleTo(&f));
    EXPECT_TRUE(f.Edt_ContaSintetica->isEnabled()) << "no account of this company yet";
    // Type A against the configured D.
    f.Edt_ContaSintetica->setText(QStringLiteral("112"));
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       u("Atenção! O Tipo da Conta Sintética Informada \"Ativo\" não é o mesmo tipo de conta parametrizado em "
                         "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Cliente \"Despesas\"."));
    EXPECT_THROW(f.Edt_ContaSinteticaExit(f.Edt_ContaSintetica), zorda::data::SilentAbort);
    // 112001 has a parent account, 112, so it is refused as not synthetic.
    f.Edt_ContaSintetica->setText(QStringLiteral("112001"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Atenção! A conta não é Sintética."));
    EXPECT_THROW(f.Edt_ContaSinteticaExit(f.Edt_ContaSintetica), zorda::data::SilentAbort);
    f.Edt_ContaSintetica->setText(QStringLiteral("113"));
    f.Edt_ContaSinteticaExit(f.Edt_ContaSintetica);
    EXPECT_EQ(f.Lbl_ContaAnalitica->Caption(), QStringLiteral("Clientes a Receber"));
    EXPECT_EQ(msgs.verify(), QString());
    // A linked account exists: replacing it answered No creates nothing.
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    // Two questions come in this order: create the account at all, then replace the linked one. A
    // No to the second has to leave everything as it was.
    msgs.expectMessage(u("Deseja incluir Conta Contábil Automaticamente?"), mrYes);
    msgs.expectMessage(u("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?"), mrNo);
    f.SpB_ConfirmaContaAnalitica->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // The four are 100, 101, 110 and 111 from the set-up; a fifth would mean that the account was
    // created in spite of the No.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL")), 4);
    // Replaced: the new analytic account fills the field and the panel closes.
    const int contasPorEmpresa = f.Q_ParametroConta.recordCount();
    // Company 1 may already be there, so the insert is conditional and does not break on a
    // duplicate.
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) SELECT 1, 'Empresa 1' FROM DUAL"
         " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
    exec("INSERT INTO ZORDA_FIS.PARAMETRO_CLIENTE (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)"
         " VALUES (90, 8501, 1, 110)");
    msgs.expectMessage(u("Deseja incluir Conta Contábil Automaticamente?"), mrYes);
    msgs.expectMessage(u("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Processo realizado com sucesso."));
    f.SpB_ConfirmaContaAnalitica->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // The only account under 113 was 113001, so the new one is 113002, and it takes the customer's
    // name as its description.
    EXPECT_EQ(texto(f, "CONTA") + u'|' + texto(f, "DESCRICAO_CONTA"), QStringLiteral("113002|Casa de Carnes Boi Gordo Ltda"));
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit);
    EXPECT_FALSE(f.Edt_ContaSintetica->isEnabled());
    EXPECT_FALSE(f.SpB_ConfirmaContaAnalitica->isEnabled());
    EXPECT_EQ(f.Q_ParametroConta.recordCount(), contasPorEmpresa + 1) << "the accounts per company read again";
  });
  // detalhe() has cancelled the form by now, so the new link was not stored by a save of the form.
  EXPECT_EQ(committed(QStringLiteral("SELECT CC.CONTA FROM ZORDA_FIN.CLIENTE C JOIN ZORDA_FIS.CONTA_CONTABIL CC"
                                     " ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL WHERE C.CODIGO_CLIENTE = 8501")),
            QStringLiteral("113002"))
      << "the package block commits";
  EXPECT_EQ(msgs.verify(), QString());
}

// The QApplication has to exist before any test creates a widget and must outlive the run. Test
// cases register themselves during static initialisation, so those defined below this function run
// as well.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Covers the block history, the receiving hours and the checks that stop a save when the
// commercial data do not fit together.
TEST_F(ClienteConsultas, BlocksHoursAndTheCommercialCombination) {
  // The later block event is inserted first, with the higher key. The list is expected oldest
  // first, so its order cannot simply be that of insertion.
  exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO)"
       " VALUES (2, DATE '2026-03-02', 'Pagamento recebido', 'D', 8501, 'FINANCEIRO')");
  exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO)"
       " VALUES (1, DATE '2026-02-10', 'Títulos vencidos', 'B', 8501, 'FINANCEIRO')");
  exec("UPDATE ZORDA_FIN.CLIENTE SET HORARIO_RECEBIMENTO = '14:00' WHERE CODIGO_CLIENTE = 8501");
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) SELECT 1, 'Empresa 1', 'FRIG' FROM DUAL"
       " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
  // Any existing parameter row of company 1 is removed first, so that the one inserted next, with
  // the extra data made mandatory, is the one that counts.
  exec("DELETE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, OBRIG_INF_ADIC_PRE_CADASTRO) VALUES (1, 1)");
  // The single valid combination: service type 4, BANDEJADO 1, ID_CLIENTE_METRAGEM 2. The form is
  // first given just 4 and 1, which is refused, and then the 2 as well.
  exec("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, BANDEJADO, ID_CLIENTE_METRAGEM)"
       " VALUES (1, 4, 1, 2)");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TsHitorico_Bloqueio);
    QStringList bloqueios;
    for (f.Q_Bloqueio.first(); !f.Q_Bloqueio.eof(); f.Q_Bloqueio.next())
      bloqueios << f.Q_Bloqueio.fieldByName(QStringLiteral("MOTIVO")).asString() + u'|' +
                       f.Q_Bloqueio.fieldByName(QStringLiteral("SITUACAO")).asString();
    // The stored TIPO is shown as text: 'B' reads "Bloqueado" and 'D' reads "Desbloqueado".
    EXPECT_EQ(bloqueios, (QStringList{u("Títulos vencidos|Bloqueado"), u("Pagamento recebido|Desbloqueado")}));
    EXPECT_EQ(f.cxDBCB_HorarioRecebimento->Items(), QStringList{QStringLiteral("14:00")});
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    poe(f, "ID_TIPO_ATENDIMENTO", 4);
    poe(f, "BANDEJADO", 1);
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       u("Dados da Aba \"Informações Comerciais\" não Conferem!\nVerifique o Cadastro de Tipo de Atendimento."));
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    // The combination is now complete, so the save gets past the first check and stops at the
    // next, the sales channel. Neither attempt saves the row.
    poe(f, "ID_CLIENTE_METRAGEM", 2);
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       u("Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, Verifique o Cadastro Tipo Cliente!"));
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  });
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TsHitorico_Bloqueio);
    EXPECT_EQ(f.dbgBloqueio->rowCount(), 0) << "a new customer: no blocks";
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The same customer is tried with its export integrated ('I') and then pending ('P'). The first
// must hold both at the box and at the save; the second must cancel the export and let the save
// through.
TEST_F(ClienteConsultas, ThePointOfSaleExportIsSwitchedOffOnlyBeforeIntegration) {
  exec("INSERT INTO ZORDA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA) VALUES (1)");
  exec("UPDATE ZORDA_FIN.CLIENTE SET EXPORTAR_MODULO_PDV = 1, DESCONTO_VENDA_ECF = 2.5 WHERE CODIGO_CLIENTE = 8501");
  exec("INSERT INTO ZORDA_PDV.TABELA_BASE (ID_TABELA_BASE, TABLE_OWNER_NORVALIS, TABLE_NAME_NORVALIS) VALUES (1, 'ZORDA_FIN', 'CLIENTE')");
  // Three rows tie the export to the customer: the base table names ZORDA_FIN.CLIENTE, CHAVE holds
  // the customer code 8501, and the point-of-sale row carries the integration status.
  exec("INSERT INTO ZORDA_PDV.TABELA_EXPORTAR (ID_TABELA_EXPORTAR, ID_TABELA_BASE, CHAVE) VALUES (1, 1, '8501')");
  exec("INSERT INTO ZORDA_PDV.TABELA_EXPORTAR_PONTO_VENDA (ID_TABELA_EXPORTAR_PONTO_VENDA, ID_TABELA_EXPORTAR, SITUACAO_INTEGRACAO)"
       " VALUES (1, 1, 'I')");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_FALSE(f.edtDescontoVendaECF->isReadOnly()) << "exported: the discount is editable";
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    // Integrated: the box itself refuses the change.
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!"));
    f.cbExportarParaModuloPDV->click();
    // The click would have cleared the box, so finding both box and field still on shows that the
    // handler put them back.
    EXPECT_TRUE(f.cbExportarParaModuloPDV->Checked());
    EXPECT_EQ(texto(f, "EXPORTAR_MODULO_PDV"), QStringLiteral("1"));
    EXPECT_FALSE(f.edtDescontoVendaECF->isReadOnly());
    // Switched off some other way, the post refuses it too.
    poe(f, "EXPORTAR_MODULO_PDV", 0);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!"));
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    // The refused save also brings the tab with the offending option to the front.
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tabECF);
    EXPECT_EQ(msgs.verify(), QString());
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT EXPORTAR_MODULO_PDV FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")), QStringLiteral("1"));
  // Not integrated yet: the pending export is cancelled and the row saved.
  exec("UPDATE ZORDA_PDV.TABELA_EXPORTAR_PONTO_VENDA SET SITUACAO_INTEGRACAO = 'P'");
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    f.cbExportarParaModuloPDV->click();
    // Switching the export off also clears the discount, stored as 2.5, and makes its edit
    // read-only.
    EXPECT_EQ(texto(f, "EXPORTAR_MODULO_PDV") + u'|' + texto(f, "DESCONTO_VENDA_ECF"), QStringLiteral("0|0"));
    EXPECT_TRUE(f.edtDescontoVendaECF->isReadOnly());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PDV.TABELA_EXPORTAR_PONTO_VENDA WHERE DATA_CANCELAMENTO IS NOT NULL")),
              QStringLiteral("1"))
        << "cancelled at the click, before any save";
    f.B_Grava->Click();
    // This save succeeds and sets the result itself, so detalhe() does not cancel the form.
    EXPECT_EQ(f.ModalResult(), mrOk);
  });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT EXPORTAR_MODULO_PDV FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")), QStringLiteral("0"));
  // The cancellation records who made it, expected to be the session's database user.
  EXPECT_EQ(scalar(QStringLiteral("SELECT USUARIO_CANCELAMENTO FROM ZORDA_PDV.TABELA_EXPORTAR_PONTO_VENDA"
                                  " WHERE DATA_CANCELAMENTO IS NOT NULL")),
            scalar(QStringLiteral("SELECT USER FROM DUAL")));
}

// Both customers carry the same CGC_MATRIZ; the form has to list one as the head office and the
// other as a branch.
TEST_F(ClienteConsultas, TheNetworkTabFollowsTheHeadOfficeCnpj) {
  // 8501 is the head office of 8700.
  exec("UPDATE ZORDA_FIN.CLIENTE SET CGC_MATRIZ = '12.345.678/0001-95' WHERE CODIGO_CLIENTE = 8501");
  // Gives entity 8700 the customer row that SetUp leaves out, since the branch list is read from
  // CLIENTE.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, ID_ENTIDADE, ORIGEM, CGC_MATRIZ)"
       " VALUES (8700, 'Açougue Bom Corte', 'Açougue Bom Corte', '529.982.247-25', 8700, 'C', '12.345.678/0001-95')");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_EQ(f.dbgRede->Columns[0].Title, QStringLiteral("CNPJ"));
    // ASSERT, because the name read next needs a row to be there.
    ASSERT_EQ(f.qryMatriz.recordCount(), 1);
    EXPECT_EQ(f.qryMatriz.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Casa de Carnes Boi Gordo Ltda"));
    ASSERT_EQ(f.qryFilial.recordCount(), 1);
    EXPECT_EQ(f.qryFilial.fieldByName(QStringLiteral("NOME")).asString(), u("Açougue Bom Corte"));
    // Another head-office CNPJ: re-read at once.
    poe(f, "CGC_MATRIZ", QStringLiteral("11.444.777/0001-61"));
    // No customer in this test has the new number. Both lists are empty straight after the field
    // is set, with no exit or save in between, so the change of the field itself triggers the
    // reading.
    EXPECT_EQ(f.qryMatriz.recordCount(), 0);
    EXPECT_EQ(f.qryFilial.recordCount(), 0);
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Confirma on a customer row still new writes it with its entity's code first.
TEST_F(ClienteConsultas, TheAnalyticAccountOfANewCustomer) {
  exec("INSERT INTO ZORDA_FIS.PARAMETROS (CODIGO_EMPRESA, CRIAR_CONTA_ANALIT_CLIENTE, UTILIZA_CONTAS_ANALITICAS,"
       " TIPO_CLASSIFICACAO_CLIENTE) VALUES (1, 1, 1, 'D')");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, TIPO_CLASSIFICACAO)"
       " VALUES (110, 'Clientes a Receber', 113, 1, 1, 'D')");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR)"
       " VALUES (111, 'Cliente Antigo', 113001, 1, 1, 110)");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    // The starting point matters: nothing is stored for 8700 yet, so the account could not be
    // linked until the form has written the row.
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Insert);
    f.PageControl1->setCurrentIndex(f.TbsContabilidade->PageIndex());
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    // Nothing typed: refused after the row was written.
    msgs.expectMessage(TMsgDlgType::mtError, u("Conta Sintética não foi informada. Por Favor Verifique."));
    f.SpB_ConfirmaContaAnalitica->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // The refusal does not undo the write: the customer row stays, with the code 8700 taken from
    // its entity.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), QStringLiteral("8700"));
    f.Edt_ContaSintetica->setText(QStringLiteral("113"));
    // Only the first question is scripted. A new customer has no linked account, so there is
    // nothing to replace and the second one must not appear.
    msgs.expectMessage(u("Deseja incluir Conta Contábil Automaticamente?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Processo realizado com sucesso."));
    f.SpB_ConfirmaContaAnalitica->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // 113001 is taken by the account in the set-up, so the next number under 113 is 113002.
    EXPECT_EQ(texto(f, "CONTA"), QStringLiteral("113002"));
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Two check boxes each open the fields that depend on them; for the fixed days, the stored mode
// also decides which of the two day fields opens.
TEST_F(ClienteConsultas, TheExpeditionLayoutAndTheFixedDaysFollowTheirBoxes) {
  // 'M' selects days of the month, so ticking the fixed days must open edtDiasVencimento and leave
  // edtDiasSemana closed.
  exec("UPDATE ZORDA_FIN.CLIENTE SET TIPO_DIAS_PERMITIDOS = 'M' WHERE CODIGO_CLIENTE = 8501");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_FALSE(f.edtLayoutExpedicao->isEnabled());
    EXPECT_FALSE(f.edtDiasSemana->isEnabled());
    f.cbEnviarArquivoExpedicao->click();
    f.cbDiasFixos->click();
    EXPECT_TRUE(f.edtLayoutExpedicao->isEnabled());
    // The days of the month, as the mode says; the week days stay off.
    EXPECT_TRUE(f.edtDiasVencimento->isEnabled());
    EXPECT_FALSE(f.edtDiasSemana->isEnabled());
    EXPECT_TRUE(f.rdgTipoMes->isEnabled());
  });
  EXPECT_EQ(msgs.verify(), QString());
}
