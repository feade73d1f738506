// The carrier's "Subcontratação" page: the subcontracting types allowed by person type under the
// validation switch, the payable defaults of the configuration, "Conta Corrente" clearing and
// locking the payable fields, unticking "Subcontratado" clearing the page; and the card operations
// against the stub provider: each gate stopping before any call, a lookup storing the card's status
// with one log row, a short answer, and the holder registration's pairs.

#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/net/testing/stubhttpserver.h"
#include "tools/pamcard-stub/pamcard_respostas.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

namespace pc = zorda::testing::pamcard;
// The literals in this source are UTF-8 and hold accented Portuguese, so they must be decoded as
// such; QLatin1String, used elsewhere for plain ASCII, would turn "ã" into two characters.
QString u(const char* s) { return QString::fromUtf8(s); }

// Fixture for the carrier detail form. A test prepares rows with cartao() and pamcard(), opens the
// entity with abre(), and works on the form inside the callback given to detalhe(). What reached
// the database is checked after detalhe() returns, when the modal form has closed.
class PapelTransportadoraCartao : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    stub.setHandler(QStringLiteral("/sistemapamcard/services/WSTransacional"), pc::responde);
    // Points the card client at the local stub through the process environment. chopped(1) drops
    // the final slash of the stub's URL, because the service path registered above brings its own
    // leading slash. The variables outlive the fixture object, so TearDown has to unset them.
    qputenv("ZORDA_PAMCARD_URL_BASE", stub.url(QStringLiteral("/")).toString().chopped(1).toUtf8());
    qputenv("ZORDA_PAMCARD_NAMESPACE", pc::kNamespaceDemo.toUtf8());
    // Two companies, so that a test can tell which configuration default was applied: freight
    // letter uses company 1 and CIOT uses company 2. Company 1's CNPJ is also the contracting
    // party expected in the card requests.
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorífico Rio Verde', "
         "'02.345.678/0001-31')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (2, 'Frigorífico Jataí', '02.345.678/0002-12')");
    // 8700 is the legal person of these tests. Its mobile and address complement are set here
    // because the holder registration test expects them, reformatted, among the pairs sent; 8504
    // is the natural person.
    entidade(8700, "Transportes Goiás Ltda", "J", "33.444.555/0001-81",
             {QStringLiteral("ID_PAIS=7"), QStringLiteral("CELULAR='(64) 99988-7766'"),
              QStringLiteral("COMPLEMENTO_ENDERECO='Galpão 2'")});
    exec("UPDATE ZORDA_VEN.ENTIDADE SET ID_PAIS = 7 WHERE ID_ENTIDADE = 8504");
    exec("UPDATE ZORDA_RH.FUNCIONARIO SET SEXO = 'M' WHERE CODIGO_FUNCIONARIO = 77");
    for (int c : {3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
    // The payable data: species, a budget account that takes postings.
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (30, 'CF', 'Carta Frete')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (31, 'CIO', 'CIOT')");
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Fretes', 'R')");
    // Each account number goes into both the budget and the ledger table. arg() replaces every %1
    // in the string, so 4102 gives the code 4102 and the description "Fretes 4102" that the
    // defaults test reads back.
    for (int conta : {4101, 4102}) {
      exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)"
                          " VALUES (%1, 'Fretes %1', 1, 1, 1)").arg(conta));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO) VALUES (%1, %1, 'Fretes %1')")
               .arg(conta));
    }
    // The two sets differ in every value, so a mix-up shows: CF gives account 4101, company 1,
    // species 30; CIOT gives account 4102, company 2, species 31.
    config(QStringLiteral("CTE_CODIGO_EMPENHO_CF = 4101, CTE_CODIGO_EMPENHO_CIOT = 4102, CTE_EMPRESA_TITULO_CF = 1,"
                          " CTE_ESPECIE_TITULO_CF = 30, CTE_EMPRESA_TITULO_CIOT = 2, CTE_ESPECIE_TITULO_CIOT = 31"));
  }
  // Undoes SetUp before the base class tears down what it built. The search form was created with
  // app as its owner and is reached through a global, so it is freed here and the pointer cleared
  // for the next test.
  void TearDown() override {
    qunsetenv("ZORDA_PAMCARD_URL_BASE");
    qunsetenv("ZORDA_PAMCARD_NAMESPACE");
    zorda::framework::F_PesquisaGlobal5->Free();
    zorda::framework::F_PesquisaGlobal5 = nullptr;
    EntidadeTest::TearDown();
  }
  // Opens the carrier form on its subcontracting page and runs act on it. The click that opens the
  // form blocks while it is modal, so the callback must be registered first; act runs inside that
  // click and has to close the form before it ends. Needs an editor already opened by abre(). The
  // cast relies on the class name given to expectModal.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Transportadora&)>& act) {
    editor->Radio(PapelEntidade::Transportadora)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora"), [&](TForm& f) {
      auto& t = static_cast<TF_Entidade2_Transportadora&>(f);
      // Both page levels are activated because Qt's isVisible() is true only when all the
      // ancestors are shown too; on a hidden tab the checks on the card group would fail whatever
      // the type.
      t.PageControl1->setActivePage(t.tsFreteVenda);
      t.PageControlFrete->setActivePage(t.tsSubcontratacao);
      act(t);
    });
    editor->bbEditTipoEntidade->click();
  }
  // Leaves the form without saving. The question about saving is expected only when the row is
  // being edited or inserted, so the same helper serves a test whether or not opening the form
  // started an edit.
  void sai(ScriptedMessages& msgs, TF_Entidade2_Transportadora& f) {
    if (f.QryTransportadora.state() != zorda::data::DataSetState::Browse)
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  }
  // Reads the value from the form's dataset, not from the control, so it sees changes not yet
  // posted. A cleared field compares equal to an empty QString.
  static QString campo(TF_Entidade2_Transportadora& f, const char* c) {
    return f.QryTransportadora.fieldByName(QLatin1String(c)).asString();
  }
  // A subcontracted carrier by card ("CIOT Automático") with its payable data.
  void cartao(int id, const char* numero, const char* rntrc) {
    // arg(id) fills both %1 markers, so the row's key equals the entity's id; the next calls fill
    // %2 and %3. A null pointer becomes the SQL word NULL and any other value is quoted, which
    // lets a test leave out the card number or the RNTRC. The PORTADOR_ columns describe a holder
    // distinct from the entity, so a test can see which of the two was sent.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, SUBCONTRATADO,"
                        " TIPO_SUBCONTRATACAO, EMPRESA_LOCAL_PAGAR, ESPECIE_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR, NUMERO_CARTAO, RNTRC,"
                        " PORTADOR_NOME, PORTADOR_CPF, PORTADOR_RG, PORTADOR_DATA_NASCIMENTO, TIPO_PROPRIEDADE, RESIDE_DESDE,"
                        " OPERADORA_CELULAR, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (%1, %1, 'x', 1, 'CA', 1, 30, 4101, %2, %3, 'Joana Portadora', '111.444.777-35',"
                        " '998877', DATE '1985-02-03', 1, DATE '2015-03-01', 2, 0)")
             .arg(id)
             .arg(numero ? u'\'' + QLatin1String(numero) + u'\'' : QStringLiteral("NULL"))
             .arg(rntrc ? u'\'' + QLatin1String(rntrc) + u'\'' : QStringLiteral("NULL")));
    vincula(id, 4);
  }
  // Registers the card service in up to two levels: the API row, then the resource that refers to
  // it. Passing false leaves the API without its resource, the state the third lookup gate must
  // catch. Resource 41 is the id later expected in the log row.
  void pamcard(bool recurso) {
    exec("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (40, 'PamCard')");
    if (recurso)
      exec("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (41, 40, 'FindCard')");
  }
  // Being a fixture member, it is built anew for each test, so requestCount() starts at zero and
  // counts that test's calls alone.
  zorda::net::testing::StubHttpServer stub;
};

}  // namespace

// Each case: the entity, the validation switch, the box ticked, the item chosen; the message, the
// item and the type that stay.
TEST_F(PapelTransportadoraCartao, TheSubcontractingTypesFollowThePersonTypeUnderTheSwitch) {
  // -1 in escolhido means that the user picks nothing after ticking the box, and -1 in item that
  // no type is selected. An empty mensagem means that no message is expected.
  struct Caso {
    const char* nome;
    int entidade;
    int chave;
    int escolhido;
    const char* mensagem;
    int item;
    const char* tipo;
  };
  const char* juridica = "Para Transportadora do tipo Juridica só é permitido selecionar o Tipo Subcontratação - Carta Frete.";
  const char* fisica =
      "Para Transportadora do tipo Fisica só é permitido selecionar os Tipos Subcontratação - Conta Corrente e CIOT Manual.";
  // Item indexes map to the stored codes as 0 CC, 1 CF, 2 CI, 3 CA. A refused choice goes back to
  // the default of the person type: 8700 picking 2 gets the message and stays at 1, CF; 8504
  // picking 3 gets the other message and returns to 0, CC.
  const std::vector<Caso> casos = {
      {"legal person, ticking selects Carta Frete", 8700, 1, -1, "", 1, "CF"},
      {"legal person may not take CIOT Manual", 8700, 1, 2, juridica, 1, "CF"},
      {"legal person may not take Conta Corrente", 8700, 1, 0, juridica, 1, "CF"},
      {"natural person, ticking selects Conta Corrente", 8504, 1, -1, "", 0, "CC"},
      {"natural person may take CIOT Manual", 8504, 1, 2, "", 2, "CI"},
      {"natural person may not take Carta Frete", 8504, 1, 1, fisica, 0, "CC"},
      {"natural person may not take CIOT Automático", 8504, 1, 3, fisica, 0, "CC"},
      {"switch off: no type chosen for the user", 8700, 0, -1, "", -1, ""},
      {"switch off: CIOT Automático allowed", 8504, 0, 3, "", 3, "CA"},
  };
  // The cases share two entities, so each depends on the one before having saved nothing: sai()
  // answers no, and the next opening again finds the type group disabled.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    config(QStringLiteral("CTE_VALIDA_CAD_SUBCONTRATADO = %1").arg(c.chave));
    ScriptedMessages msgs;
    abre(c.entidade);
    detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
      EXPECT_FALSE(f.rdgTipoSubcontrato->isEnabled());
      f.cbxSubcontratado->click();
      EXPECT_TRUE(f.rdgTipoSubcontrato->isEnabled());
      // The message appears during chooseItem, so it must be scripted before that call; scripted
      // afterwards, it would come too late to answer the dialog.
      if (*c.mensagem)
        msgs.expectMessage(u(c.mensagem));
      if (c.escolhido >= 0)
        f.rdgTipoSubcontrato->chooseItem(c.escolhido);
      EXPECT_EQ(f.rdgTipoSubcontrato->ItemIndex(), c.item);
      EXPECT_EQ(campo(f, "TIPO_SUBCONTRATACAO"), QLatin1String(c.tipo));
      // The card group goes with CIOT Automático alone, so of these cases the last is the one that
      // shows it.
      EXPECT_EQ(f.gbCartao->isVisible(), c.item == 3);
      sai(msgs, f);
    });
    EXPECT_EQ(msgs.verify(), QString());
    // The loop opens a new editor for each case, so this one is freed by hand and both pointers
    // are cleared, leaving nothing that refers to a closed form when abre() runs again.
    editor->Free();
    editor = nullptr;
    F_Entidade2_Detalhe = nullptr;
  }
}

// Starts from the natural person because, with the switch on, that type may take both CIOT Manual,
// which fills the payable fields, and Conta Corrente, which empties them. One form can thus go
// through both transitions.
TEST_F(PapelTransportadoraCartao, PayableDefaultsComeFromTheConfigurationAndCurrentAccountClearsThem) {
  config(QStringLiteral("CTE_VALIDA_CAD_SUBCONTRATADO = 1"));
  ScriptedMessages msgs;
  abre(8504);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    f.cbxSubcontratado->click();
    f.rdgTipoSubcontrato->chooseItem(2);  // "CIOT Manual"
    EXPECT_EQ(campo(f, "CODIGO_EMPENHO_PAGAR"), QStringLiteral("4102"));
    EXPECT_EQ(campo(f, "DESCRICAO_EMPENHO"), QStringLiteral("Fretes 4102"));
    EXPECT_EQ(campo(f, "EMPRESA_LOCAL_PAGAR"), QStringLiteral("2"));
    EXPECT_EQ(campo(f, "DESCRICAO_LOCAL_PAGAR"), u("Frigorífico Jataí"));
    // The configuration holds the species by its sequence, 31, while the page shows its code and
    // description, so this checks that the default was also looked up: 31 gives CIO and CIOT.
    EXPECT_EQ(campo(f, "CODIGO_ESPECIE"), QStringLiteral("CIO"));
    EXPECT_EQ(campo(f, "DESCRICAO_ESPECIE_TITULO"), QStringLiteral("CIOT"));
    EXPECT_FALSE(f.dbeEmpresaLocalPag->ReadOnly());
    EXPECT_TRUE(f.btnPesquisaContaContabilPag->isEnabled());
    // "Conta Corrente" clears and locks the three payable fields.
    f.rdgTipoSubcontrato->chooseItem(0);
    // The descriptions are checked along with the codes, since clearing only the codes would leave
    // the page naming a company or account the row no longer has.
    for (const char* c : {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR", "DESCRICAO_LOCAL_PAGAR",
                          "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO"})
      EXPECT_EQ(campo(f, c), QString()) << c;
    // Locked means read-only and also out of the tab order: NoFocus keeps both the keyboard and
    // the mouse from placing the cursor in the field.
    for (TDBEdit* e : {f.dbeEmpresaLocalPag, f.dbeEspecieTituloPag, f.dbeContaContabilPag}) {
      EXPECT_TRUE(e->ReadOnly()) << e->objectName().toStdString();
      EXPECT_EQ(e->focusPolicy(), Qt::NoFocus);
    }
    for (TSpeedButton* b : {f.btnPesquisaEmpresaLocalPag, f.btnPesquisaEspecieTituloPag, f.btnPesquisaContaContabilPag})
      EXPECT_FALSE(b->isEnabled());
    // With Conta Corrente the empty payable fields do not hold back the save: no message is
    // scripted, and the form closes with mrOk.
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // NVL makes a null visible in the joined text, where it would otherwise vanish. TO_CHAR comes
  // first so that both arguments of NVL are text; the account is numeric and 'nulo' is not.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SUBCONTRATADO || '|' || TIPO_SUBCONTRATACAO || '|' || NVL(TO_CHAR(CODIGO_EMPENHO_PAGAR), 'nulo')"
                                  " FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8504")),
            QStringLiteral("1|CC|nulo"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraCartao, UntickingSubcontractedClearsThePage) {
  cartao(8700, "5041223344556677", "1234567");
  // cartao() leaves these four columns null. They are filled here so that finding them empty after
  // the click proves they were cleared.
  exec("UPDATE ZORDA_VEN.TRANSPORTADORA SET CODIGO_BANCO = 1, NUMERO_CONTROLE = '77', STATUS = 'ATIVO', TIPO_CARTAO = 1"
       " WHERE ID_ENTIDADE = 8700");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_TRUE(f.gbCartao->isVisible()) << "CIOT Automático shows the card";
    EXPECT_EQ(f.DBLookupComboBox1->KeyValue().toInt(), 1);
    // The row was stored with SUBCONTRATADO = 1, so the box opens ticked and a single click
    // unticks it.
    f.cbxSubcontratado->click();
    for (const char* c : {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR", "DESCRICAO_LOCAL_PAGAR",
                          "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO", "CODIGO_BANCO", "NUMERO_CARTAO", "NUMERO_CONTROLE", "STATUS",
                          "PORTADOR_CPF", "PORTADOR_RG", "PORTADOR_NOME", "PORTADOR_DATA_NASCIMENTO", "RESIDE_DESDE", "TIPO_CARTAO",
                          "OPERADORA_CELULAR", "TIPO_PROPRIEDADE", "TIPO_SUBCONTRATACAO"})
      EXPECT_EQ(campo(f, c), QString()) << c;
    // The list is not bound to its field, so emptying the dataset does not empty the list by
    // itself and it is checked apart. toInt() gives 0 for a null key as well as for zero.
    EXPECT_EQ(f.DBLookupComboBox1->KeyValue().toInt(), 0);
    EXPECT_FALSE(f.rdgTipoSubcontrato->isEnabled());
    EXPECT_FALSE(f.gbCartao->isVisible());
    f.B_Grava->Click();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT SUBCONTRATADO || '|' || NVL(NUMERO_CARTAO, 'nulo') || '|' || NVL(TIPO_SUBCONTRATACAO, 'nulo')"
                                  " FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("0|nulo|nulo"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Each case lacks exactly one thing, so its message identifies the gate: the first has the API and
// its resource but no card, the second a card but no API, the third a card and an API without the
// resource.
TEST_F(PapelTransportadoraCartao, TheLookupsGatesStopBeforeAnyCall) {
  struct Caso {
    const char* nome;
    const char* numero;
    int registro;  // 0 none, 1 the API row, 2 the API row and its resource
    const char* mensagem;
  };
  const std::vector<Caso> casos = {
      {"no card", nullptr, 2, "Não existe cartão cadastrado. Verifique."},
      {"no API row", "5041223344556677", 0,
       "ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a consulta."},
      {"no resource", "5041223344556677", 1,
       "ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta de cartão da PamCard."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The rows are inserted with fixed ids (40, 41, 8700), so those of the previous case must go
    // before they are inserted again. The resource is deleted before the API row it refers to.
    exec("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO");
    exec("DELETE FROM ZORDA_MAT.INTEGRACAO_API");
    exec("DELETE FROM ZORDA_VEN.TRANSPORTADORA");
    exec("DELETE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700");
    cartao(8700, c.numero, "1234567");
    if (c.registro > 0)
      pamcard(c.registro > 1);
    ScriptedMessages msgs;
    abre(8700);
    detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
      ASSERT_TRUE(f.SpeedButton2->isVisible());
      msgs.expectMessage(u(c.mensagem));
      // After its message the gate leaves by EAbort, which passes out of Click() and has to be
      // caught here for the form to be closed normally afterwards.
      EXPECT_THROW(f.SpeedButton2->Click(), zorda::ui::EAbort);
      sai(msgs, f);
    });
    EXPECT_EQ(msgs.verify(), QString());
    editor->Free();
    editor = nullptr;
    F_Entidade2_Detalhe = nullptr;
  }
  // The stub and the log span the whole loop, so one check after it covers the three cases.
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")), 0);
}

// Opening any of the card's three lists (not bound to their fields) starts the row's edit, so that
// the save is offered and writes the choice.
TEST_F(PapelTransportadoraCartao, OpeningACardListStartsTheEdit) {
  cartao(8700, "5041223344556677", "1234567");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    // Showing the form may already have put the row in edit. That is cancelled first, or the loop
    // could not tell an edit started by a list from one that was there before.
    if (f.QryTransportadora.state() != zorda::data::DataSetState::Browse)
      f.QryTransportadora.cancel();
    for (TDBLookupComboBox* c : {f.DBLookupComboBox1, f.DBLookupComboBox2, f.DBLookupComboBox3}) {
      ASSERT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Browse) << c->objectName().toStdString();
      EXPECT_FALSE(f.B_Grava->isEnabled());
      c->showPopup();
      EXPECT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Edit) << c->objectName().toStdString();
      EXPECT_TRUE(f.B_Grava->isEnabled());
      c->hidePopup();
      // Returns the row to Browse for the next list, as the assertion at the top of the loop
      // requires. After the last one it also lets the form close without the question about
      // saving.
      f.QryTransportadora.cancel();
    }
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Showing a row that the payable defaults put in edit still ticks the CT-e boxes from the row
// without running their handlers: the out-of-state series survives the opening.
TEST_F(PapelTransportadoraCartao, TheDefaultsAtShowingKeepTheOutOfStateSeries) {
  // cartao() does not fit here: it fills the payable columns and turns off the CT-e box. This row
  // has type CF with empty payable columns, so the defaults have something to fill, and both CT-e
  // boxes on with an out-of-state series to lose.
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, SUBCONTRATADO, TIPO_SUBCONTRATACAO,"
       " GERAR_CONHECIMENTO_TRANSPORTE, SERIE_TRANSPORTE, UTILIZA_SERIE_TRAN_FORA_ESTADO, SERIE_TRANSPORTE_FORA_ESTADO)"
       " VALUES (8700, 8700, 'x', 1, 'CF', 1, '1', 1, 'A')");
  vincula(8700, 4);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    // Guards the premise of the test: company 1 can only have come from the CF defaults, so the
    // row was changed while showing. Without that, the checks below would pass without exercising
    // the case.
    EXPECT_EQ(campo(f, "EMPRESA_LOCAL_PAGAR"), QStringLiteral("1")) << "the freight-letter defaults were filled";
    EXPECT_TRUE(f.chkGerarConhecimentoTransporte->Checked());
    EXPECT_TRUE(f.ckbUtilizaSerieForaDoEstado->Checked());
    EXPECT_EQ(campo(f, "UTILIZA_SERIE_TRAN_FORA_ESTADO"), QStringLiteral("1"));
    EXPECT_EQ(campo(f, "SERIE_TRANSPORTE_FORA_ESTADO"), QStringLiteral("A"));
    sai(msgs, f);
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraCartao, ALookupStoresTheStatusAndLogsTheCallOnce) {
  cartao(8700, "5041223344556677", "1234567");
  pamcard(true);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    msgs.expectMessage(u("Consulta realizada com sucesso."));
    f.SpeedButton2->Click();
    // The status is posted by the lookup itself, without the save button. B_Sair is therefore
    // clicked directly, with no question scripted.
    EXPECT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Browse) << "posted at once";
    f.B_Sair->Click();
  });
  EXPECT_EQ(stub.requestCount(), 1);
  QString contexto;
  // The comparison covers the whole list, so an extra, missing or reordered pair fails. The CNPJ
  // travels with its punctuation, while the log's key keeps only the digits.
  EXPECT_EQ(pc::paresDoPedido(stub.lastRequest().body, &contexto),
            (pc::Pares{{QStringLiteral("viagem.contratante.documento.numero"), QStringLiteral("02.345.678/0001-31")},
                       {QStringLiteral("viagem.cartao.numero"), QStringLiteral("5041223344556677")}}));
  EXPECT_EQ(contexto, QStringLiteral("FindCard"));
  const QString status = scalar(QStringLiteral("SELECT STATUS FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700"));
  // The pattern checks the shape, status then date and time; the next check ties the date to
  // today. The time of day is not compared.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ATIVO - \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")).match(status).hasMatch())
      << status.toStdString();
  EXPECT_TRUE(status.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")), 1);
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO || '|' || IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO || '|' ||"
                                  " RESOLVE_INTEGRACAO || '|' || MENSAGEM_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG")),
            u("41|FindCard|02345678000131|ATIVO|0|Consulta realizada com sucesso."))
      << "the key is the company CNPJ's digits";
  // The request is logged as "name = value" with a carriage return after each pair, so counting
  // the returns counts the pairs; the registration tests use this.
  EXPECT_EQ(scalar(QStringLiteral("SELECT JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QStringLiteral("viagem.contratante.documento.numero = 02.345.678/0001-31\r"
                           "viagem.cartao.numero = 5041223344556677\r"));
  // The answer is logged the other way round: the carriage return comes before each pair and the
  // separator is " - ". Only the start is compared, since other pairs may follow.
  EXPECT_TRUE(scalar(QStringLiteral("SELECT JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG"))
                  .startsWith(QStringLiteral("\rmensagem.codigo - 0\rmensagem.descricao - Consulta realizada com sucesso.")));
  // The log's timestamp carries the date alone, with the time at midnight.
  EXPECT_EQ(scalar(QStringLiteral("SELECT TO_CHAR(TIMESTAMP_LOG, 'yyyy-mm-dd hh24:mi:ss') FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraCartao, AShortAnswerIsReadWithoutGoingPastItsEnd) {
  // qPrintable() points into a temporary that lives until the end of this statement, long enough
  // because cartao() builds its SQL before returning.
  cartao(8700, qPrintable(pc::kCartaoDesconhecido), "1234567");
  pamcard(true);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    msgs.expectMessage(u("Cartão não encontrado."));
    // Unlike the gates, an unknown card is an answer: Click() returns normally, the row is posted
    // and the call is logged. The answer gives no card status, so STATUS begins with the bare
    // separator " - ", SITUACAO is null and RESOLVE_INTEGRACAO is 1 instead of 0.
    f.SpeedButton2->Click();
    f.B_Sair->Click();
  });
  EXPECT_TRUE(scalar(QStringLiteral("SELECT STATUS FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")).startsWith(QStringLiteral(" - ")));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(SITUACAO, 'nulo') || '|' || RESOLVE_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QStringLiteral("nulo|1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraCartao, AFailedCallLogsAndStoresNothing) {
  cartao(8700, "5041223344556677", "1234567");
  pamcard(true);
  zorda::net::testing::StubHttpServer ruim;
  // A second server takes the place of the fixture's stub. It answers with HTTP 200 and a body
  // holding just the code X9, so the failure comes from the content of the answer and not from the
  // transport.
  ruim.setAnswer(QStringLiteral("/sistemapamcard/services/WSTransacional"),
                 zorda::net::testing::StubAnswer::xml(200, pc::envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("X9")}})));
  // Replaces the address set in SetUp, before the editor is opened; TearDown unsets the variable
  // in any case.
  qputenv("ZORDA_PAMCARD_URL_BASE", ruim.url(QStringLiteral("/")).toString().chopped(1).toUtf8());
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    // The failure surfaces as an Error thrown from the click, with no message scripted. Neither
    // the log nor the status may be written on this path.
    EXPECT_THROW(f.SpeedButton2->Click(), zorda::ui::Error);
    sai(msgs, f);
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")), 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(STATUS, 'nulo') FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("nulo"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraCartao, HolderRegistrationSendsTheNaturalPersonsPairs) {
  // The card number has spaces here to show that they are removed before sending: "5041 2233 4455
  // 6677" goes out as 5041223344556677.
  cartao(8504, "5041 2233 4455 6677", "1234567");
  pamcard(true);
  ScriptedMessages msgs;
  abre(8504);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    msgs.expectMessage(u("\rmensagem.codigo - 0\rmensagem.descricao - Portador incluído com sucesso."
                         "\rviagem.cartao.portador.documento.numero - 529.982.247-25"));
    f.SpeedButton3->Click();
    sai(msgs, f);
  });
  QString contexto;
  const pc::Pares enviados = pc::paresDoPedido(stub.lastRequest().body, &contexto);
  EXPECT_EQ(contexto, QStringLiteral("InsertCardFreight"));
  // The pairs in the order they are sent, which the comparison also checks. Name, document and
  // birth date are the entity's own, not those of the PORTADOR_ columns. The RNTRC is padded to
  // nine digits, 1234567 giving 001234567, and the residence date is cut to month and year.
  // Without a complement, that value begins at its comma.
  const std::pair<const char*, const char*> esperados[] = {
      {"viagem.contratante.documento.numero", "02.345.678/0001-31"},
      {"viagem.cartao.numero", "5041223344556677"},
      {"viagem.cartao.portador.documento.tipo", "2"},
      {"viagem.cartao.portador.documento.numero", "529.982.247-25"},
      {"viagem.cartao.portador.rg", "4455667"},
      {"viagem.cartao.portador.rg.emissor.id", "1"},
      {"viagem.cartao.portador.rntrc", "001234567"},
      {"viagem.cartao.portador.nome", "Adão Ribeiro Motorista"},
      {"viagem.cartao.portador.data.nascimento", "14/06/1979"},
      {"viagem.cartao.portador.nacionalidade.id", "1"},
      {"viagem.cartao.portador.sexo", "M"},
      {"viagem.cartao.portador.endereco.logradouro", "Rua Goiás"},
      {"viagem.cartao.portador.endereco.numero", "120"},
      {"viagem.cartao.portador.endereco.complemento", ", número 120"},
      {"viagem.cartao.portador.endereco.bairro", "Centro"},
      {"viagem.cartao.portador.endereco.cidade", "Rio Verde"},
      {"viagem.cartao.portador.endereco.uf", "GO"},
      {"viagem.cartao.portador.endereco.pais", "Brasil"},
      {"viagem.cartao.portador.endereco.cep", "75901000"},
      {"viagem.cartao.portador.endereco.propriedade.tipo.id", "1"},
      {"viagem.cartao.portador.endereco.reside.desde", "03/2015"},
      {"viagem.cartao.portador.telefone.ddd", "064"},
      {"viagem.cartao.portador.telefone.numero", " 36214455"},
      {"viagem.cartao.portador.celular.operadora.id", "2"},
      {"viagem.cartao.portador.celular.ddd", "064"},
      {"viagem.cartao.portador.celular.numero", " 36214455"},
  };
  pc::Pares esperado;
  for (const auto& [k, v] : esperados) esperado << qMakePair(QString::fromUtf8(k), QString::fromUtf8(v));
  EXPECT_EQ(enviados, esperado) << "empty values (the employee's RG state and date) are not sent; no mobile: the fixed phone";
  // The log keeps the empty values that the request drops: the 26 pairs sent plus the RG state and
  // date make 28.
  EXPECT_EQ(scalar(QStringLiteral("SELECT JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG")).count(QChar(13)), 28);
  EXPECT_EQ(scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || SITUACAO || '|' || RESOLVE_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_LOG")),
            u("InsertCardFreight|Inclusão OK|0"));
  EXPECT_EQ(msgs.verify(), QString());
}

// For a legal person the holder is somebody else, so name, RG and birth date come from the row's
// PORTADOR_ columns, while address and phones remain the entity's. The company follows as three
// further pairs.
TEST_F(PapelTransportadoraCartao, HolderRegistrationOfALegalPersonSendsItsCompany) {
  cartao(8700, "5041223344556677", "1234567");
  pamcard(true);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    msgs.expectMessage(u("\rmensagem.codigo - 0\rmensagem.descricao - Portador incluído com sucesso."
                         "\rviagem.cartao.portador.documento.numero - 111.444.777-35"));
    f.SpeedButton3->Click();
    sai(msgs, f);
  });
  const pc::Pares enviados = pc::paresDoPedido(stub.lastRequest().body, nullptr);
  EXPECT_EQ(pc::valorDe(enviados, QStringLiteral("viagem.cartao.portador.nome")), QStringLiteral("Joana Portadora"));
  EXPECT_EQ(pc::valorDe(enviados, QStringLiteral("viagem.cartao.portador.rg")), QStringLiteral("998877"))
      << "a legal person has no RG of its own";
  EXPECT_EQ(pc::valorDe(enviados, QStringLiteral("viagem.cartao.portador.data.nascimento")), QStringLiteral("03/02/1985"));
  EXPECT_EQ(pc::valorDe(enviados, QStringLiteral("viagem.cartao.portador.endereco.complemento")), u("Galpão 2, número 120"));
  // The stored mobile "(64) 99988-7766" is split in two: the area code gains a leading zero, 064,
  // and the rest loses its hyphen but keeps the space after the bracket, " 999887766".
  EXPECT_EQ(pc::valorDe(enviados, QStringLiteral("viagem.cartao.portador.celular.ddd")), QStringLiteral("064"));
  EXPECT_EQ(pc::valorDe(enviados, QStringLiteral("viagem.cartao.portador.celular.numero")), QStringLiteral(" 999887766"));
  // The company's pairs must close the list, so the last three are taken by position instead of
  // being searched by name.
  const pc::Pares fim = enviados.mid(enviados.size() - 3);
  EXPECT_EQ(fim, (pc::Pares{{QStringLiteral("viagem.cartao.empresa.nome"), u("Transportes Goiás Ltda")},
                            {QStringLiteral("viagem.cartao.empresa.cnpj"), QStringLiteral("33.444.555/0001-81")},
                            {QStringLiteral("viagem.cartao.empresa.rntrc"), QStringLiteral("001234567")}}));
  // The 28 entries logged for a natural person plus the three of the company.
  EXPECT_EQ(scalar(QStringLiteral("SELECT JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG")).count(QChar(13)), 31);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraCartao, HolderRegistrationWithoutRntrcStopsBeforeAnyCall) {
  // Card, API and resource are all present, so the null RNTRC is the one thing that can stop the
  // registration.
  cartao(8700, "5041223344556677", nullptr);
  pamcard(true);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    msgs.expectMessage(u("Verifique o RNTRC está preenchido na aba Conhecimento de Transporte."));
    EXPECT_THROW(f.SpeedButton3->Click(), zorda::ui::EAbort);
    sai(msgs, f);
  });
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

// QApplication must exist before any widget is created, and the tests create forms, so it is built
// ahead of the run and lives until the tests finish.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
