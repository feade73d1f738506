// The customer form's satellite lists on the demo customer 8501: owners and their checks, agents
// and their logical deletion, species and their single default, occurrences, delivery places with
// the CEP exit and the map buttons, the small editors, contacts and sections edited in their grids,
// the files kept in the database opened from the private temporary folder, and the category and
// supplier-information editors the demo launcher opens until the form's lists do.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Agente.h"
#include "entities/customer/U_Entidade2_Cliente_Anexo.h"
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/customer/U_Entidade2_Cliente_Grupo.h"
#include "entities/customer/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "entities/customer/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"
#include "entities/customer/U_Entidade2_ClienteCateg.h"
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"
#include "entities/tests/entitiestest.h"
#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printerror.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/ui/keys.h"
#include "platform/ui/screenregistry.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Drives the customer form the way a user would and then compares the database with what the
// clicks should have left there. A test puts its rows in place, scripts the modal windows and
// message boxes it expects on ScriptedMessages, and only then presses the button that raises them,
// because a modal window has to be answered from inside the script. Values are written straight
// into the form's datasets, so the exit handler of a control is called by hand where its effect
// matters. ListasCliente and AgentesCliente reach the lists through the entity editor, while
// EditoresCliente opens single editors by their screen name. Two plain tests at the sides check a
// key filter and a bytes-to-text function without any form.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;
using zorda::ui::mrNo;
using zorda::ui::mrYes;

// Fixture for the tests that need the whole customer form. It completes customer 8501 so that the
// form can save it, and `cliente` wraps the opening and leaving so that a test holds only what
// happens in between.
class ListasCliente : public EntidadeTest {
 protected:
  // The base set-up goes first because the statements and the search form below use what it
  // prepares. The global search form is created for each test and belongs to this fixture's `app`.
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_MORA_DIARIA) VALUES (1, 0.33)");
    // Situation 5 is reached in two ways: customer 8501 below refers to it by its sequence, while
    // a new customer is given it by typing its code, AT.
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')");
    exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
         " VALUES (11, 'VAR', 'Varejo', 0, 0)");
    exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'Sudoeste Goiano')");
    // Customer 8501 gets the values its own save looks at: with the situation empty, for example,
    // the save stops with "Informe o campo Situação", as the new customer 8700 shows. Region 3 is
    // also the one the agents are matched against, so changing it here changes which agents the
    // form accepts.
    exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, CEP_COBRANCA = '75901-000', ID_TIPO_CADASTRO = 11,"
         " SEQUENCIAL_REGIAO_VENDA = 3 WHERE CODIGO_CLIENTE = 8501");
    direito(1, 1);
    // Document checking starts switched off, so owners and dependants can carry any number; the
    // tests about CPF and CNPJ switch it on themselves before they open the form.
    config(QStringLiteral("VALIDAR_CNPJ_CPF = 0"));
  }
  // The customer form of 8501 as "&Detalhe" opens it; `act` runs while it is shown; left with Sair
  // (the row saved when asked) afterwards.
  void cliente(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Cliente&)>& act, double id = 8501) {
    abre(id);
    editor->Radio(PapelEntidade::Cliente)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
      auto& c = static_cast<TF_Entidade2_Cliente&>(f);
      act(c);
      msgs.expectMessage(u("Deseja gravar os dados?"), mrNo);
      c.B_Sair->Click();
    });
    editor->bbEditTipoEntidade->click();
  }
  // Writes the field behind a control and not the control, so nothing that hangs on leaving the
  // control runs. Tests that need a lookup or a check call OnExit or the exit method right after
  // it.
  static void poe(zorda::data::DataSet& q, const char* c, const QVariant& v) { q.fieldByName(QLatin1String(c)).setValue(v); }
  int agora(const QString& sql) { return numero(sql); }
};

// ------------------------------------------------------------------ owners

TEST_F(ListasCliente, OwnersAddUpToAHundredPercentAtMost) {
  // With this setting on, the saves below report on the sum of the percentages. The document test
  // that follows does not set it, stores owners without a percentage and expects no such message.
  config(QStringLiteral("APROVACAO_LIMITE_CREDITO = 1"));
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    // The running totals are 40, 80 and 110. The first two stay within 100 and are stored with a
    // warning that the limit was not exceeded; the third would pass it and is refused.
    const std::pair<const char*, int> donos[] = {{"52998224725", 40}, {"11144477735", 40}, {"39053344705", 30}};
    int n = 0;
    for (const auto& [cpf, pct] : donos) {
      // `cpf` and `pct` are copied by init-captures because C++17 does not let a lambda capture
      // structured bindings directly. Everything else, `n` included, is shared by reference.
      msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Proprietario"), [&, cpf = cpf, pct = pct](TForm& e) {
        auto& q = f.Q_Entidade2_Proprietario;
        EXPECT_EQ(q.state(), DataSetState::Insert);
        EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger(), 8501);
        EXPECT_EQ(q.fieldByName(QStringLiteral("PERCENTUAL")).asFloat(), 0);
        // The counter rises here, once for each editor opened, so `n < 3` below means the first or
        // second owner. It also numbers the names, which gives the final query a stable order.
        poe(q, "NOME", QStringLiteral("Sócio %1").arg(++n));
        poe(q, "CPF", QLatin1String(cpf));
        poe(q, "PERCENTUAL", pct);
        auto* grava = static_cast<zorda::framework::TF_DetailGrid2&>(e).B_Grava;
        if (n < 3) {
          msgs.expectMessage(TMsgDlgType::mtWarning, u("Percentual sobre participação não Excedeu 100%"));
          grava->Click();
          return;
        }
        msgs.expectMessage(TMsgDlgType::mtError, u("Percentual sobre participação Excede 100%"));
        // The refusal arrives as EAbort, which ends the click without a further message. The row
        // is still being inserted afterwards, and that is why Sair asks whether to save it; the No
        // discards the 30 percent owner.
        EXPECT_THROW(grava->Click(), zorda::ui::EAbort);
        EXPECT_TRUE(e.isVisible()) << "the editor stays open";
        msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
        static_cast<zorda::framework::TF_DetailGrid2&>(e).B_Sair->Click();
      });
      f.B_ADICIONA2->Click();
    }
    EXPECT_EQ(f.Q_Entidade2_Proprietario.recordCount(), 2);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(CPF || '=' || PERCENTUAL, ';') WITHIN GROUP (ORDER BY NOME)"
                                     " FROM ZORDA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("52998224725=40;11144477735=40"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Sends six documents through the same add button and expects the message to follow from the
// number of digits: up to 11 digits are judged as a CPF, more than 11 as a CNPJ.
TEST_F(ListasCliente, AnOwnersDocumentIsCheckedByItsLengthWhenTheCompanyChecksThem) {
  config(QStringLiteral("VALIDAR_CNPJ_CPF = 1"));
  // The lengths are 10, 11, 12, 14, 14 and 11. A short number is thus refused as a CPF and a
  // 12-digit one as a CNPJ. 52998224724 differs from the valid 52998224725 only in its last check
  // digit: the weighted sum for that digit is 347, and 347 * 10 mod 11 gives 5, not 4.
  struct Caso {
    const char* documento;
    const char* erro;  // nullptr: accepted
  } casos[] = {{"5299822472", "CPF inválido !"},        {"52998224724", "CPF inválido !"}, {"529982247250", "CNPJ inválido !"},
               {"11444777000162", "CNPJ inválido !"}, {"11444777000161", nullptr},       {"52998224725", nullptr}};
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    // Each pass opens its own editor. The accepted cases return after the save, while the refused
    // ones must leave through Sair with No, or the pending row would still be there when the next
    // document is added.
    for (const Caso& c : casos) {
      msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Proprietario"), [&](TForm& e) {
        auto& ed = static_cast<zorda::framework::TF_DetailGrid2&>(e);
        poe(f.Q_Entidade2_Proprietario, "NOME", QStringLiteral("Sócio"));
        poe(f.Q_Entidade2_Proprietario, "CPF", QLatin1String(c.documento));
        if (!c.erro) {
          ed.B_Grava->Click();
          return;
        }
        msgs.expectMessage(TMsgDlgType::mtError, u(c.erro));
        EXPECT_THROW(ed.B_Grava->Click(), zorda::ui::EAbort) << c.documento;
        msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
        ed.B_Sair->Click();
      });
      f.B_ADICIONA2->Click();
    }
  });
  // Two rows remain, one for each case without an error text: the CNPJ ending in 61 and the CPF
  // ending in 25.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("2"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, APartnerOfOtherCustomersIsAddedOnlyWhenTheUserGoesOn) {
  config(QStringLiteral("APROVACAO_LIMITE_CREDITO = 1"));
  // The same CPF already belongs to customer 7777, and that match is what makes the form ask. The
  // name in the question is the one typed for the new owner, and the list of customers comes from
  // rows like this.
  exec("INSERT INTO ZORDA_FIN.CLIENTE_PROPRIETARIO (ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME, CPF, PERCENTUAL)"
       " VALUES (90, 7777, 'Rui Barros', '52998224725', 50)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Proprietario"), [&](TForm& e) {
      auto& ed = static_cast<zorda::framework::TF_DetailGrid2&>(e);
      poe(f.Q_Entidade2_Proprietario, "NOME", QStringLiteral("Rui Barros"));
      poe(f.Q_Entidade2_Proprietario, "CPF", QStringLiteral("52998224725"));
      // A full 100 percent keeps the percentage rule out of the way: the question about the other
      // customer is the only message expected from this save.
      poe(f.Q_Entidade2_Proprietario, "PERCENTUAL", 100);
      msgs.expectMessage(u("O sócio Rui Barros é também sócio do(s) seguinte(s) cliente(s): 7777. Deseja continuar o Cadastramento do"
                           " mesmo?"),
                         mrNo);
      // Answering No to the question stops the save in the same way as a failed check: EAbort, the
      // editor still open and the row still unsaved.
      EXPECT_THROW(ed.B_Grava->Click(), zorda::ui::EAbort);
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
      ed.B_Sair->Click();
    });
    f.B_ADICIONA2->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("0"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, TheFirstOwnerOfANewCustomerSavesTheCustomerFirst) {
  // Entity 8700 has no customer row yet, so the form opens with the customer in insert. An owner
  // needs the customer's code, and therefore the add button has to save the customer before it can
  // open the editor.
  entidade(8700, "Açougue Bom Corte", "F", "529.982.247-25");
  ScriptedMessages msgs;
  cliente(
      msgs,
      [&](TF_Entidade2_Cliente& f) {
        EXPECT_EQ(f.qryCliente.state(), DataSetState::Insert);
        // A failing customer check: no editor opens.
        msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Informe o campo Situação na aba Dados Pessoais."));
        // The customer's check fails inside the owner button, so the abort comes out of
        // B_ADICIONA2. No editor is scripted for this first click.
        EXPECT_THROW(f.B_ADICIONA2->Click(), zorda::ui::EAbort);
        // The user gives the code AT, not the sequence 5; this is enough for the next click to
        // save the customer and go on to the owner.
        poe(f.qryCliente, "CODIGO_SITUACAO", QStringLiteral("AT"));
        msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Proprietario"), [&](TForm& e) {
          EXPECT_EQ(f.Q_Entidade2_Proprietario.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger(), 8700) << "the code the save gave";
          poe(f.Q_Entidade2_Proprietario, "NOME", QStringLiteral("Marta Bom Corte"));
          poe(f.Q_Entidade2_Proprietario, "CPF", QStringLiteral("52998224725"));
          static_cast<zorda::framework::TF_DetailGrid2&>(e).B_Grava->Click();
        });
        f.B_ADICIONA2->Click();
        // After the owner is stored the customer has to be open for typing again. Left in browse,
        // the form would take no further changes to a customer the user is still filling in.
        EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit) << "back in edit";
      },
      8700);
  // The join proves both rows with one value. Since leaving the form is answered with No, the
  // customer can only have been committed by the click that added the owner.
  EXPECT_EQ(committed(QStringLiteral("SELECT C.CODIGO_CLIENTE || '|' || P.NOME FROM ZORDA_FIN.CLIENTE C"
                                     " JOIN ZORDA_FIN.CLIENTE_PROPRIETARIO P ON P.CODIGO_CLIENTE = C.CODIGO_CLIENTE WHERE C.ID_ENTIDADE = 8700")),
            QStringLiteral("8700|Marta Bom Corte"));
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ sales agents

class AgentesCliente : public ListasCliente {
 protected:
  // Builds three agents that differ in one thing each. Agent 61 belongs to the customer's region
  // and is already linked, 62 belongs to the region but is blocked, and 63 exists but is in no
  // region. Their entities are numbered 9100 plus the agent's code, so agent 61 is entity 9161.
  void SetUp() override {
    ListasCliente::SetUp();
    for (int a : {61, 62, 63}) {
      entidade(9100 + a, "Agente", "F", "390.533.447-05", {QStringLiteral("CODIGO_ENTIDADE=%1").arg(a), QStringLiteral("FANTASIA='Agente %1'").arg(a)});
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA, CGC_CPF) VALUES (%1, 'Agente %1', '390.533.447-05')")
               .arg(a));
    }
    exec("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_REPRESENTANT) VALUES (3, 61, 1)");
    exec("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_REPRESENTANT) VALUES (3, 62, 2)");
    // This history row is what makes agent 62 blocked; the agent's own record is the same as the
    // others.
    exec("INSERT INTO ZORDA_FIN.HIST_BLOQUEIO_REPRESENTANTE (ID_HISTORICO_BLOQUEIO, CODIGO_REPRESENTANTE, TIPO) VALUES (1, 62, 'B')");
    // Link 500 is a twice-a-week visit on days 2 and 5. Day 5 is displayed as "Quinta", so the
    // days count from Sunday as 1. Several tests refer to the link by this number.
    exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, PERIODICIDADE_VISITA,"
         " DIA_VISITA, DIA_VISITA2) VALUES (500, 8501, 61, 'B', 2, 5)");
  }
};

// Deletes link 500 through the form, checks that the row was only marked, and then adds agent 61
// again. The second half shows that the add path looks for a marked link of the same agent and
// revives it instead of inserting another.
TEST_F(AgentesCliente, ADeletedLinkKeepsItsRowAndAddingTheAgentAgainReactivatesIt) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TbsCliente_Repres);
    // Changing the page in code is followed by the page-change handler called by hand, so the
    // agents' page is handled as if the user had clicked its tab.
    f.PageControl1Change(f.PageControl1);
    // An ASSERT inside a lambda returns from that lambda only. The form is still closed by
    // `cliente` and the checks after it still run, so a failure here can be followed by others
    // that it caused.
    ASSERT_EQ(f.Q_ClienteRepresentante.recordCount(), 1);
    EXPECT_EQ(f.Q_ClienteRepresentante.fieldByName(QStringLiteral("DESC_DIA_VISITA2")).asString(), QStringLiteral("Quinta"));
    msgs.expectMessage(u("Deseja excluir registro?"), mrYes);
    f.SpeedButton3->Click();
    EXPECT_EQ(f.Q_ClienteRepresentante.recordCount(), 0) << "no longer listed";
    // The list hides the link, so the mark is looked up in the table: a deletion date and the
    // database user who did it. The row itself must survive for the reactivation below.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE ID_CLIENTE_REPRESENTANTE = 500"
                                    " AND DATA_EXCLUSAO IS NOT NULL AND USUARIO_EXCLUSAO = USER")),
              1);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Agente"), [&](TForm& e) {
      auto& ag = static_cast<TF_Entidade2_Cliente_Agente&>(e);
      poe(f.Q_ClienteRepresentante, "CODIGO_REPRESENTANTE", 61);
      ag.B_Grava->Click();
    });
    f.SpeedButton1->Click();
    // On failure the message prints how many links are unmarked in the table and the state of the
    // dataset, which tells a list that was not read again from a link that was not revived.
    EXPECT_EQ(f.Q_ClienteRepresentante.recordCount(), 1)
        << numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE DATA_EXCLUSAO IS NULL")) << " "
        << int(f.Q_ClienteRepresentante.state());
  });
  // "1|500|0" reads as one row in total, its id still 500, and no deletion date, because COUNT
  // over a column skips nulls. A second row would give 2, and a link still marked would end in 1.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || MAX(ID_CLIENTE_REPRESENTANTE) || '|' || COUNT(DATA_EXCLUSAO)"
                                     " FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("1|500|0"))
      << "the old link back, committed, no second row";
  EXPECT_EQ(msgs.verify(), QString());
}

// The details button borrows the entity screen, F_Entidade2_Detalhe, which is one global form
// shared with the customer. It is moved to the agent's entity while the window is open and has to
// be put back afterwards, or the customer form would go on working on the wrong entity.
TEST_F(AgentesCliente, DetailsShowTheAgentReadOnlyAndComeBackOnTheCustomer) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TbsCliente_Repres);
    f.PageControl1Change(f.PageControl1);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante"), [&](TForm& r) {
      EXPECT_EQ(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 9161) << "the agent's entity";
      auto& a = static_cast<zorda::framework::TF_DetailGrid2&>(r);
      EXPECT_TRUE(a.B_Sair->isEnabled());
      // Only the exit is enabled, so the agent can be looked at from the customer but not changed
      // there.
      EXPECT_FALSE(a.B_Grava->isEnabled());
      a.B_Sair->Click();
    });
    f.SpeedButton17->Click();
    // Checked after the window has closed but while the customer form is still open, since that is
    // the moment when the shared entity matters.
    EXPECT_EQ(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 8501) << "back on the customer";
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REPRESENTANTE")), 3) << "a view writes nothing";
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AgentesCliente, WithoutTheRightTheListsButtonsDoNothing) {
  // The right is read from the employee whose USERNAME is the connected database user, hence USER
  // in the insert. The value 0 denies it.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_INCLUIR_AGENTE, ATIVO) VALUES (5, 'Usuário', USER, 0, 1)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    const QString texto = u("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o Administrador do Sistema"
                            " as permissões no cadastro de Funcionário!");
    // Adding, changing and deleting all give the same text. No editor and no question about
    // deleting is scripted, so the refusal has to come before either of them.
    for (TSpeedButton* b : {f.SpeedButton1, f.SpeedButton8, f.SpeedButton3}) {
      msgs.expectMessage(texto);
      b->Click();
    }
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE DATA_EXCLUSAO IS NULL")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

// Walks the agent editor twice: first with a new link, to see how an unsuitable agent is reported,
// and then with link 500, to see what a change from two visits a week to one does to the stored
// days.
TEST_F(AgentesCliente, TheAgentIsChosenInTheRegionABlockedOneIsNamedAtEveryExitAndWeeklyVisitsLoseTheSecondDay) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Agente"), [&](TForm& e) {
      auto& ag = static_cast<TF_Entidade2_Cliente_Agente&>(e);
      auto& q = f.Q_ClienteRepresentante;
      // Agent 63 has no row in REGIAO_REPRESENTANTE, so the region check answers first. The exit
      // reports it without an exception and the editor stays usable.
      poe(q, "CODIGO_REPRESENTANTE", 63);
      msgs.expectMessage(TMsgDlgType::mtError, u("O agente não pertence a região desse cliente!"));
      ag.edtAgenteExit(ag.edtAgente);
      poe(q, "CODIGO_REPRESENTANTE", 62);
      // Agent 62 passes the region check but is blocked, and each of these four fields repeats the
      // message when left. None of the exits throws, so the user can still move on to correct the
      // agent.
      for (TDBEdit* campo : {ag.edtRota, ag.edtSequencia, ag.edtMediaCompra, ag.edtLimitePedido}) {
        msgs.expectMessage(TMsgDlgType::mtError, u("Não é possível realizar esta operação com um agente bloqueado !"));
        campo->OnExit(campo);
      }
      // The agent's name is filled in even for a blocked agent; the block is reported and does not
      // prevent the lookup.
      EXPECT_EQ(q.fieldByName(QStringLiteral("FANTASIA")).asString(), QStringLiteral("Agente 62"));
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
      ag.B_Sair->Click();
    });
    f.SpeedButton1->Click();
    // The existing link: twice a week, then weekly.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Agente"), [&](TForm& e) {
      auto& ag = static_cast<TF_Entidade2_Cliente_Agente&>(e);
      EXPECT_FALSE(ag.edtAgente->isEnabled()) << "a link's agent is not changed";
      // isVisibleTo asks whether the combo would be shown inside the editor, whatever the state of
      // the window itself. That makes it a check of the second day's own visibility.
      EXPECT_TRUE(ag.cbDiaSemana2->isVisibleTo(&ag));
      // Item 0 is the weekly visit, stored as S in place of B. The choice hides the second day at
      // once, and the save must also empty it: a hidden 5 left in the row would still be a second
      // visit day.
      ag.rgPeriodicidade->chooseItem(0);
      EXPECT_FALSE(ag.cbDiaSemana2->isVisibleTo(&ag));
      ag.B_Grava->Click();
    });
    f.SpeedButton8->Click();
  });
  // DIA_VISITA keeps its 2, and NVL turns the emptied second day into "nulo", so that a null can
  // be told from a blank in the joined text.
  EXPECT_EQ(committed(QStringLiteral("SELECT PERIODICIDADE_VISITA || '|' || DIA_VISITA || '|' || NVL(TO_CHAR(DIA_VISITA2), 'nulo')"
                                     " FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE ID_CLIENTE_REPRESENTANTE = 500")),
            QStringLiteral("S|2|nulo"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AgentesCliente, TheSearchNeedsTheCustomersRegion) {
  // Takes away the region the fixture gave to 8501. It has to happen before the form opens,
  // because the form works with the customer row it read then.
  exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL WHERE CODIGO_CLIENTE = 8501");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Agente"), [&](TForm& e) {
      auto& ag = static_cast<TF_Entidade2_Cliente_Agente&>(e);
      msgs.expectMessage(TMsgDlgType::mtError, u("Informe a Região de Venda para o Cliente!"));
      // The search button stops before any search window appears: there is no region to list
      // agents for. The new link is then abandoned with No.
      EXPECT_THROW(ag.b_agente->Click(), zorda::ui::EAbort);
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
      ag.B_Sair->Click();
    });
    f.SpeedButton1->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ species and occurrences

// Species and occurrences open their editor whatever the customer's save gave; owners do not.
TEST_F(ListasCliente, SpeciesAndOccurrencesOpenTheirEditorEvenWhenTheCustomersSaveStops) {
  entidade(8700, "Açougue Bom Corte", "F", "529.982.247-25");
  ScriptedMessages msgs;
  // The customer is new and has no situation, so its save stops each time a list button is
  // pressed. The two editors must open all the same, which is the difference from the owners'
  // button.
  cliente(
      msgs,
      [&](TF_Entidade2_Cliente& f) {
        ASSERT_EQ(f.qryCliente.state(), DataSetState::Insert);
        poe(f.qryCliente, "CEP_COBRANCA", QStringLiteral("75901-000"));
        // Builds the answer for an editor that works on the given list. The parameter has to be a
        // reference: the returned lambda runs after `sai` has ended, and with a parameter by value
        // it would be looking at a copy that no longer exists.
        const auto sai = [&](zorda::data::Query& lista) {
          return [&](TForm& e) {
            EXPECT_EQ(lista.state(), DataSetState::Insert) << "a new row offered";
            // The offered row is cancelled before leaving, so Sair has nothing pending and no
            // question about saving is scripted.
            lista.cancel();
            static_cast<zorda::framework::TF_DetailGrid2&>(e).B_Sair->Click();
          };
        };
        // Both tuples must have the same type, button, class name and query pointer, or the braced
        // list has no element type to deduce.
        for (auto [botao, editor, lista] :
             {std::tuple{f.SpeedButton11, "TF_Entidade2_Cliente_Detalhe_Especie_Cobranca", &f.Q_Especie_Cobranca},
              std::tuple{f.SpeedButton14, "TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia", &f.Q_Ocorrencia}}) {
          msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Informe o campo Situação na aba Dados Pessoais."));
          msgs.expectModal(QLatin1String(editor), sai(*lista));
          botao->Click();
          // Both expectations must be used up inside this pass: the error of the stopped save and
          // the editor that opens after it. Checking here tells which of the two buttons failed.
          EXPECT_EQ(msgs.pending(), 0) << editor;
          EXPECT_NE(f.qryCliente.state(), DataSetState::Browse) << "the customer still in edit";
        }
      },
      8700);
  // Neither editor nor exit may have written the customer; its save was stopped twice and the
  // question on leaving got a No.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

// Species 1 is already the customer's default. Species 2 may be a default but would be the second
// one, and species 3 may never be one; each is refused as default and then accepted as an ordinary
// species.
TEST_F(ListasCliente, OneDefaultSpeciesAndOnlyOfASpeciesAllowedAsDefault) {
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, PERMITE_PADRAO) VALUES (1, 'Boleto', 'CO', 1)");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, PERMITE_PADRAO) VALUES (2, 'Carteira', 'CA', 1)");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, PERMITE_PADRAO) VALUES (3, 'Depósito', 'DE', 0)");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (ID_ESPECIE_COBRANCA_CLIENTE, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO)"
       " VALUES (40, 8501, 1, 1)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.tsPreferencias);
    f.PgCtrl_Preferencias->setActivePage(f.TsEspecieCobranca);
    EXPECT_EQ(f.Q_Especie_Cobranca.fieldByName(QStringLiteral("TIPO_COBRANCA")).asString(), u("Cobrança"));
    // Species 3 breaks both rules, since species 1 is still the default, yet only the message
    // about permission is expected. The permission is therefore judged before the count of
    // defaults.
    for (int especie : {2, 3}) {
      msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Detalhe_Especie_Cobranca"), [&](TForm& e) {
        auto& ed = static_cast<TEditorListaCliente&>(e);
        poe(f.Q_Especie_Cobranca, "ID_ESPECIE_COBRANCA", especie);
        poe(f.Q_Especie_Cobranca, "PADRAO", 1);
        if (especie == 2)
          msgs.expectMessage(TMsgDlgType::mtWarning,
                             u("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor verifique."));
        else
          msgs.expectMessage(TMsgDlgType::mtError, u("A Espécie de cobrança 3 - Depósito, não possui permissão para ser utilizada como"
                                                     " padrão! Por favor, verifique!"));
        EXPECT_THROW(ed.B_Grava->Click(), zorda::ui::EAbort);
        EXPECT_NE(f.Q_Especie_Cobranca.state(), DataSetState::Browse) << "the row stays in edit";
        // The same row is corrected and saved without opening the editor again, which works only
        // because the refusal left it in edit.
        poe(f.Q_Especie_Cobranca, "PADRAO", 0);
        ed.B_Grava->Click();
      });
      f.SpeedButton11->Click();
    }
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = 8501 AND PADRAO = 1")), 1);
  // One species from the start and two added in the loop give three rows, and the count above
  // shows that species 1 is still the only default.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = 8501")), 3);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, ARegistryOccurrenceIsReadOnlyAndKeptAndABoaVistaOneNeedsItsReason) {
  // Reason 4 is the one the new occurrence will name; the view used at the end shows its
  // description, "Protesto", beside the stored code.
  exec("INSERT INTO ZORDA_FIN.MOTIVO_OCORRENCIA_SCPC_BV (CODIGO_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA) VALUES (4, 'Protesto')");
  // Type Z is shown as "Sefaz". Such an occurrence records the answer of a registry query, so the
  // form lets it be read but neither changed nor deleted.
  exec("INSERT INTO ZORDA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, HISTORICO)"
       " VALUES (70, 8501, DATE '2026-03-01', 'Z', 'Consulta Sefaz: habilitado')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TabSheet1);
    EXPECT_EQ(f.Q_Ocorrencia.fieldByName(QStringLiteral("DESC_TIPO_CONSULTA")).asString(), QStringLiteral("Sefaz"));
    msgs.expectMessage(TMsgDlgType::mtError, u("Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência Sefaz."));
    // The refusal comes in place of the usual question about deleting; the last count of the test
    // confirms that row 70 is still there.
    f.SpeedButton16->Click();
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"), [&](TForm& e) {
      auto& o = static_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&>(e);
      EXPECT_TRUE(o.mmHistorico->isReadOnly());
      EXPECT_TRUE(o.dedtData->isReadOnly());
      o.B_Sair->Click();
    });
    f.SpeedButton15->Click();
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"), [&](TForm& e) {
      auto& o = static_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&>(e);
      EXPECT_FALSE(o.mmHistorico->isReadOnly());
      EXPECT_FALSE(o.LkC_MotivoOcorrencia->isEnabled());
      // Item 4 is the Boa Vista type, stored as B. The reason is disabled until that type is
      // chosen, which is why its state is checked on both sides of this line.
      o.rgTipoConsulta->chooseItem(4);
      EXPECT_TRUE(o.LkC_MotivoOcorrencia->isEnabled());
      poe(f.Q_Ocorrencia, "HISTORICO", QStringLiteral("Consulta Boa Vista"));
      msgs.expectMessage(TMsgDlgType::mtWarning,
                         u("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo Ocorrência deve ser informado."));
      // The reason is demanded when saving, not when the type is chosen. The row stays open after
      // the refusal, so filling in reason 4 and pressing the button again is enough.
      EXPECT_THROW(o.B_Grava->Click(), zorda::ui::EAbort);
      poe(f.Q_Ocorrencia, "BV_MOTIVO_OCORRENCIA", 4);
      o.B_Grava->Click();
    });
    f.SpeedButton14->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_CONSULTA || '|' || BV_MOTIVO_OCORRENCIA || '|' || DESCRICAO_MOTIVO_OCORRENCIA"
                                     " FROM ZORDA_FIN.V_OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 8501 AND TIPO_CONSULTA = 'B'")),
            QStringLiteral("B|4|Protesto"));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 70")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ files

TEST_F(ListasCliente, StoredFilesOpenUnderTheirCleanedNameFromThePrivateFolderAndACancelledDialogMarksTheRow) {
  // The stored name carries a path that climbs two folders. Used as it stands it would place the
  // file outside the temporary folder, so the opening must reduce it to "x.sh".
  exec("INSERT INTO ZORDA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, HISTORICO, NOME_ARQUIVO)"
       " VALUES (71, 8501, DATE '2026-03-02', 'O', 'Contrato', '../../x.sh')");
  // The content goes in as a bound value, which keeps the bytes, line breaks included, out of the
  // SQL text.
  host.execute(QStringLiteral("UPDATE ZORDA_FIN.OCORRENCIA_CLIENTE SET ARQUIVO_OCORRENCIA = :B WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 71"),
               QVariantHash{{QStringLiteral("B"), QVariant(QByteArray("#!/bin/sh\necho 1\n"))}});
  // Records what would have been handed to the desktop, so the test can look at the file name
  // without starting a program. It is declared before the form is opened and outlives it, because
  // the last checks of such tests read its list.
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.btnArquivo->Click();
    ASSERT_EQ(launcher.requests.size(), 1);
    const QFileInfo aberto(launcher.requests[0].fileName);
    EXPECT_EQ(aberto.fileName(), QStringLiteral("x.sh"));
    // The folder is compared with a slash added because PastaTemporariaPrivada returns its path
    // with one at the end.
    EXPECT_EQ(aberto.absolutePath() + u'/', zorda::framework::PastaTemporariaPrivada());
    // The content is a shell script on purpose of the check: the copy must be written without the
    // execute permission, whatever its name or first line says.
    EXPECT_FALSE(aberto.isExecutable());
    // The stored bytes change between two openings of the same name. A copy reused from the first
    // opening would still hold the script and fail the comparison below.
    host.execute(QStringLiteral("UPDATE ZORDA_FIN.OCORRENCIA_CLIENTE SET ARQUIVO_OCORRENCIA = :B WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = 71"),
                 QVariantHash{{QStringLiteral("B"), QVariant(QByteArray("segunda"))}});
    f.btnArquivo->Click();
    QFile segundo(launcher.requests.last().fileName);
    ASSERT_TRUE(segundo.open(QIODevice::ReadOnly));
    EXPECT_EQ(segundo.readAll(), QByteArray("segunda")) << "the second opening overwrites the first copy";
    // A new occurrence is stored before its file; a cancelled dialog leaves it without one, edited.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"), [&](TForm& e) {
      auto& o = static_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&>(e);
      poe(f.Q_Ocorrencia, "HISTORICO", QStringLiteral("Visita"));
      // An empty optional stands for a file dialog closed without a choice. The occurrence has
      // been stored by then, because the file button saves the row before it asks for a file.
      msgs.expectFile(std::nullopt);
      o.btnArquivo->Click();
      EXPECT_EQ(f.Q_Ocorrencia.state(), DataSetState::Edit);
      EXPECT_EQ(f.Q_Ocorrencia.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(), QString());
      o.B_Sair->Click();
    });
    f.SpeedButton14->Click();
  });
  // The row is found in the table although the editor was left with Sair: it was the file button
  // that stored it, with NOME_ARQUIVO still null.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE HISTORICO = 'Visita' AND NOME_ARQUIVO IS NULL")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, AnAttachmentIsStoredWithItsBytesAndOpenedByItsNameOnly) {
  QTemporaryDir pasta;
  // The name has a space in it, so a path that is split or cut at the blank would show up in the
  // last comparison.
  const QString arquivo = pasta.path() + QStringLiteral("/contrato social.pdf");
  {
    // The inner block closes the file before the form reads it; while it is open, the written
    // bytes may still sit in QFile's buffer.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 demo");
  }
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Anexo"), [&](TForm& l) {
      auto& lista = static_cast<TF_Entidade2_Cliente_Anexo&>(l);
      // Three windows are nested here: the customer, the list of attachments and the editor of one
      // attachment. Each is scripted inside the one that opens it, just before the button is
      // pressed.
      msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Anexo_Detalhe"), [&](TForm& e) {
        auto& d = static_cast<TF_Entidade2_Cliente_Anexo_Detalhe&>(e);
        // The note is written to the list's MainTable, which the detail editor shares with the
        // list, so the row saved in the editor is the one counted and opened in the list.
        poe(*lista.MainTable, "OBSERVACAO", QStringLiteral("Contrato"));
        msgs.expectFile(QStringList{arquivo});
        d.btnAnexar->Click();
        d.B_Grava->Click();
      });
      lista.B_Novo->Click();
      ASSERT_EQ(lista.MainTable->recordCount(), 1);
      lista.btnAbrir->Click();
      lista.B_Sair->Click();
    });
    f.SpeedButton20->Click();
  });
  // Only the file's own name is stored, without the folder it came from, and the attachment's id
  // equals the key of its row.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ANEXO_CLIENTE WHERE CODIGO_CLIENTE = 8501 AND NOME_ANEXO = 'contrato social.pdf'"
                                  " AND ID_ANEXO = ID_ANEXO_CLIENTE")),
            1);
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(QFileInfo(launcher.requests[0].fileName).fileName(), QStringLiteral("contrato social.pdf"));
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ maps and coordinates

TEST_F(ListasCliente, TheMapButtonsNeedBothCoordinatesAndOpenTheEncodedAddress) {
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    // Only the latitude is given, so the button warns and nothing is launched. The complete pair
    // is tried through AbreMapa directly, which also allows a text that the form's own filter
    // would not let through.
    poe(f.qryCliente, "LATITUDE", QStringLiteral("-17.7921"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Os campos Latitude e Longitude precisam estar informados para que seja possível"
                                                 " Visualizar a Localização no Mapa."));
    f.btnMapsPrincipal->Click();
    EXPECT_TRUE(launcher.requests.isEmpty());
    f.AbreMapa(QStringLiteral("-17.7921"), QStringLiteral("-50.9197&x=1"));
  });
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("url"));
  // The ampersand and the equals sign of the longitude become %26 and %3D and so stay part of the
  // query value; unescaped, "&x=1" would be read as another parameter of the address. The comma
  // between the two coordinates is left as it is.
  EXPECT_EQ(launcher.requests[0].fileName, QStringLiteral("https://www.google.com/maps/search/?api=1&query=-17.7921,-50.9197%26x%3D1"));
  // A file address is refused by the launcher itself, and before it is recorded: the count of
  // requests stays at 1.
  EXPECT_THROW(zorda::printing::DesktopLauncher::instance().openUrl(QStringLiteral("file:///etc/passwd")), zorda::printing::PrintError);
  EXPECT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST(FiltroCoordenada, OneSignFirstOneDotDigitsAndTheClipboardKeys) {
  // Each case is a key, the text already in the field and whether the key may pass. The sign
  // passes only into an empty text, and the dot only while there is none: after "-17" it is
  // accepted, after "-17.7" it is not. A comma never passes, since the coordinates use a dot. The
  // numbers are control characters: 3, 22 and 24 are what Ctrl+C, Ctrl+V and Ctrl+X send, 8 is
  // backspace and 13 is Enter.
  struct Caso {
    char16_t tecla;
    const char* texto;
    bool passa;
  } casos[] = {{u'5', "", true},    {u'-', "", true},     {u'-', "1", false}, {u'-', "-", false}, {u'.', "-17", true},
               {u'.', "-17.7", false}, {u'a', "", false},  {u'x', "1", false}, {3, "1.2", true},   {22, "1.2", true},
               {24, "1.2", true},   {8, "1", true},       {13, "1", true},    {u',', "1", false}};
  for (const Caso& c : casos) {
    QChar k(c.tecla);
    // The filter takes the key by reference and turns a refused one into the null character, so a
    // key that is still not null has passed.
    TF_Entidade2_Cliente::FiltraCoordenada(k, QString::fromLatin1(c.texto));
    EXPECT_EQ(!k.isNull(), c.passa) << int(c.tecla) << " after '" << c.texto << "'";
  }
}

// ------------------------------------------------------------------ delivery places

TEST_F(ListasCliente, TheDeliveryPlaceTakesItsAddressFromTheLocalCepTables) {
  // The city's id is 2 and its code is 20, and the CEP row below names city 2. The exit finds
  // Jataí through it, yet its second check warns; giving both columns the same number would take
  // away the difference this case depends on.
  exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 20, 'Jataí', 'GO')");
  exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('75800-000', 'Avenida Goiás', 2, 'Centro')");
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 0"));
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectMessage(u("Não existe nenhum registro para ser excluído!"));
    // Pressed while the customer has no delivery place, the delete button only explains itself and
    // asks for no confirmation.
    f.SpeedButton5->Click();
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Local_Entrega"), [&](TForm& e) {
      auto& l = static_cast<TF_Entidade2_Cliente_Local_Entrega&>(e);
      auto& q = f.qryLocalEntrega;
      // A new place is offered its own sequence number as its code, so both fields hold the same
      // text before the user types anything.
      EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_LOCAL")).asString(), q.fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).asString());
      EXPECT_EQ(l.Label1->Caption(), QStringLiteral("CNPJ"));
      EXPECT_TRUE(l.dbeEndereco->isEnabled()) << "typed where no service fills it";
      poe(q, "CEP", QStringLiteral("75901-000"));
      // The exit method is called by hand because the CEP was written to the dataset. With the web
      // service off, street, city and state come from the local tables.
      l.dbeCEPExit(l.dbeCEP);
      EXPECT_EQ(q.fieldByName(QStringLiteral("ENDERECO")).asString(), u("Rua Goiás"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("CIDADE")).asString(), QStringLiteral("Rio Verde"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("UF")).asString(), QStringLiteral("GO"));
      // A typed address stays; a CEP whose city the second check does not find warns and is kept.
      poe(q, "ENDERECO", QStringLiteral("Rua Um"));
      poe(q, "CEP", QStringLiteral("75800-000"));
      msgs.expectMessage(TMsgDlgType::mtWarning, u("CEP Inválido!!"));
      l.dbeCEPExit(l.dbeCEP);
      EXPECT_EQ(q.fieldByName(QStringLiteral("ENDERECO")).asString(), QStringLiteral("Rua Um"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("CEP")).asString(), QStringLiteral("75800-000"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("CIDADE")).asString(), u("Jataí"));
      // The coordinates are numbers here, and the map address below must show them with a dot, as
      // -17.7921, whatever decimal sign the user's language has.
      poe(q, "LATITUDE", -17.7921);
      poe(q, "LONGITUDE", -50.9197);
      l.B_Grava->Click();
    });
    f.SpeedButton2->Click();
    EXPECT_EQ(f.qryLocalEntrega.recordCount(), 1);
    zorda::printing::RecordingLauncher launcher;
    // Presses the button inside the grid's cell for the map. Unlike the buttons on the customer
    // page, it takes the coordinates of the delivery place in that row.
    f.view_LocalEntrega->clickCellButton(0, 9);
    ASSERT_EQ(launcher.requests.size(), 1);
    EXPECT_EQ(launcher.requests[0].fileName, QStringLiteral("https://www.google.com/maps/search/?api=1&query=-17.7921,-50.9197"));
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT ENDERECO || '|' || CEP FROM ZORDA_FIN.LOCAL_ENTREGA WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("Rua Um|75800-000"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, AForeignCustomerOnTheServiceTypesTheWholeAddress) {
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 1"));
  // Person type E marks a foreign customer, whose document is free text. The type changes two
  // things in the delivery-place editor: the caption of the document, and which address fields can
  // be typed.
  entidade(8710, "Carnes del Plata SA", "E", "EXT-4411");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, ID_ENTIDADE, ORIGEM, TIPO_PESSOA, SEQUENCIAL_SITUACAO_CLIENTE,"
       " ID_TIPO_CADASTRO) VALUES (8710, 'Carnes del Plata SA', 'Carnes del Plata SA', 'EXT-4411', 8710, 'C', 'E', 5, 11)");
  vincula(8710, 1);
  ScriptedMessages msgs;
  cliente(
      msgs,
      [&](TF_Entidade2_Cliente& f) {
        msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Local_Entrega"), [&](TForm& e) {
          auto& l = static_cast<TF_Entidade2_Cliente_Local_Entrega&>(e);
          EXPECT_EQ(l.Label1->Caption(), QStringLiteral("Insc. Estadual"));
          poe(f.qryLocalEntrega, "CEP", QStringLiteral("11000-000"));
          // The postal code service is switched on but no server is prepared and no message
          // scripted. For this customer, leaving the CEP must open city and state for typing and
          // not report a failed query.
          l.dbeCEPExit(l.dbeCEP);
          EXPECT_TRUE(l.dbeCidade->isEnabled());
          EXPECT_FALSE(l.dbeUF->isReadOnly());
          msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
          l.B_Sair->Click();
        });
        f.SpeedButton2->Click();
      },
      8710);
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ dependants

TEST_F(ListasCliente, DependantsNeedNoCustomerSaveInactiveOnesAreRedAndSairKeepsAChangedOne) {
  // Both settings are set in one call: the dependants' control and the document check that the
  // wrong CPF below relies on.
  config(QStringLiteral("CONTROLA_DEPENDENTE = 1, VALIDAR_CNPJ_CPF = 1"));
  exec("INSERT INTO ZORDA_FIN.DEPENDENTES (SEQUENCIAL_DEPENDENTES, CODIGO_CLIENTE, NOME, SEXO, GRAU_PARENTESCO, INATIVO)"
       " VALUES (80, 8501, 'Rosa Prado', 'F', 2, 1)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TsDependentes);
    ASSERT_EQ(f.Q_Dependentes.recordCount(), 1);
    EXPECT_EQ(f.Q_Dependentes.fieldByName(QStringLiteral("PARENTESCO")).asString(), QStringLiteral("Pais"));
    // A selected row is painted in the selection's colours. Clearing the selection gives the red
    // of the inactive dependant a chance to show, and the check accepts a cell that is selected
    // all the same.
    f.DBGrid9->ClearSelection();
    const TGridCell celula = f.DBGrid9->cellStyle(0, 0);
    EXPECT_TRUE(celula.Selected || celula.TextColor == QColor(Qt::red)) << "an inactive dependant";
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Dependente"), [&](TForm& e) {
      auto& d = static_cast<zorda::framework::TF_DetailGrid2&>(e);
      auto& q = f.Q_Dependentes;
      // A new dependant starts as M with kinship 1. The existing one has kinship 2, which the list
      // shows as "Pais".
      EXPECT_EQ(q.fieldByName(QStringLiteral("SEXO")).asString(), QStringLiteral("M"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("GRAU_PARENTESCO")).asInteger(), 1);
      poe(q, "NOME", QStringLiteral("Caio Prado"));
      poe(q, "CPF", QStringLiteral("52998224724"));
      auto* cpf = e.findChild<TDBEdit*>(QStringLiteral("edtCPF"));
      msgs.expectMessage(TMsgDlgType::mtError, u("CPF inválido !"));
      // The wrong CPF is reported when the field is left, without an exception, and the save that
      // follows still goes through. For dependants the check informs; for owners the same message
      // stops the save.
      cpf->OnExit(cpf);
      d.B_Grava->Click();
    });
    f.b_adiciona_dependente->Click();
    // The customer would have come back from a save as well, so this state alone does not prove
    // much; together with the absence of any customer message it shows that the dependant was
    // added on its own.
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit) << "the customer was not saved for it";
    // The list now holds two dependants and the cursor may be on either, so the right one is
    // looked up before the change button acts on the current row.
    ASSERT_TRUE(f.Q_Dependentes.locate(QStringLiteral("NOME"), QStringLiteral("Rosa Prado")));
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Dependente"), [&](TForm& e) {
      poe(f.Q_Dependentes, "INATIVO", 0);
      // Leaves with a changed row and no question scripted: this editor's Sair stores the change
      // itself, as the 0 beside Rosa's name in the final query shows.
      static_cast<zorda::framework::TF_DetailGrid2&>(e).B_Sair->Click();
    });
    f.b_modifica_dependente->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NOME || '=' || INATIVO, ';') WITHIN GROUP (ORDER BY NOME) FROM ZORDA_FIN.DEPENDENTES")),
            QStringLiteral("Caio Prado=0;Rosa Prado=0"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, TheDeliveryPlaceAsksThePostalCodeServiceWhenThePlantUsesIt) {
  using zorda::net::testing::StubAnswer;
  zorda::net::testing::StubHttpServer stub;
  // The service's address and key are read from the environment, which belongs to the whole
  // process. Both variables are removed at the end of the test, or later tests would call a server
  // that no longer runs.
  qputenv("ZORDA_CEP_SERVER", stub.url(QStringLiteral("/")).toString().toUtf8());
  qputenv("ZORDA_CEP_HASH_AUT", "hash");
  const QString rota = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep");
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 1"));
  // The route already has a valid answer before the form opens, so a query made while opening the
  // editor would find one too. The loop replaces it for each case.
  stub.setAnswer(rota, StubAnswer::xml(200, cepResposta(QStringLiteral("75901000"), u("Rua Goiás"), QStringLiteral("Centro"),
                                                       QStringLiteral("Rio Verde"), QStringLiteral("GO"))));
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Local_Entrega"), [&](TForm& e) {
      auto& l = static_cast<TF_Entidade2_Cliente_Local_Entrega&>(e);
      auto& q = f.qryLocalEntrega;
      EXPECT_FALSE(l.dbeEndereco->isEnabled()) << "the service fills the street";
      // What the service answers decides what may be typed. An answer without a street opens only
      // the street, a complete answer locks it, an empty answer means the CEP was not found, and
      // status 500 is reported as a failure to communicate.
      struct Caso {
        const char* cep;
        QByteArray resposta;
        int status;
        const char* mensagem;  // nullptr: found
        bool ruaAberta;
      } casos[] = {
          {"75907-000", cepResposta(QStringLiteral("75907000"), QString(), QStringLiteral("Setor Sul"), QStringLiteral("Rio Verde"), QStringLiteral("GO")),
           200, nullptr, true},
          {"75907-010", cepResposta(QStringLiteral("75907010"), QStringLiteral("Rua 12"), QStringLiteral("Setor Sul"), QStringLiteral("Rio Verde"),
                                    QStringLiteral("GO")),
           200, nullptr, false},
          {"75999-999", cepResposta(), 200, "CEP não encontrado!", false},
          {"75998-999", QByteArray("falha"), 500, "Falha na Comunicação!", false},
      };
      for (const Caso& c : casos) {
        stub.setAnswer(rota, StubAnswer::xml(c.status, c.resposta));
        poe(q, "CEP", QLatin1String(c.cep));
        if (c.mensagem) {
          msgs.expectMessage(u(c.mensagem));
          // A CEP that is unknown or cannot be asked stops the exit with EAbort. `ruaAberta` is
          // not compared in these two cases, since the loop goes on to the next one.
          EXPECT_THROW(l.dbeCEPExit(l.dbeCEP), zorda::ui::EAbort) << c.cep;
          continue;
        }
        l.dbeCEPExit(l.dbeCEP);
        EXPECT_EQ(l.dbeEndereco->isEnabled(), c.ruaAberta) << c.cep;
        // District, city and state came with both successful answers, so the district stays closed
        // even when the street is left to the user.
        EXPECT_FALSE(l.dbeBairro->isEnabled()) << c.cep;
        EXPECT_EQ(q.fieldByName(QStringLiteral("BAIRRO")).asString() + u'|' + q.fieldByName(QStringLiteral("CIDADE")).asString() + u'|' +
                      q.fieldByName(QStringLiteral("UF")).asString(),
                  QStringLiteral("Setor Sul|Rio Verde|GO"));
      }
      // The last two queries failed, and the address still shows the street of the second case: a
      // failed query clears nothing that an earlier one filled in.
      EXPECT_EQ(q.fieldByName(QStringLiteral("ENDERECO")).asString(), QStringLiteral("Rua 12"));
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
      l.B_Sair->Click();
    });
    f.SpeedButton2->Click();
  });
  qunsetenv("ZORDA_CEP_SERVER");
  qunsetenv("ZORDA_CEP_HASH_AUT");
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, ALocalCepWithoutACityWarnsAndKeepsTheCityWithoutTheEntityList) {
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 0"));
  // The place exists beforehand with a complete address, so the test can tell values that were
  // kept from values that were filled in.
  exec("INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, CEP, ENDERECO, CIDADE, UF)"
       " VALUES (60, 8501, '60', '75901-000', 'Rua Goiás', 'Rio Verde', 'GO')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    ASSERT_EQ(f.qryLocalEntrega.recordCount(), 1);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Local_Entrega"), [&](TForm& e) {
      auto& l = static_cast<TF_Entidade2_Cliente_Local_Entrega&>(e);
      auto& q = f.qryLocalEntrega;
      EXPECT_EQ(q.state(), DataSetState::Edit);
      // This CEP is in none of the local tables. The exit warns, leaves city and state as they
      // were and does not throw, so the save below stores the unknown CEP.
      poe(q, "CEP", QStringLiteral("75999-999"));
      msgs.expectMessage(TMsgDlgType::mtWarning, u("CEP Inválido!!"));
      l.dbeCEPExit(l.dbeCEP);
      EXPECT_EQ(q.fieldByName(QStringLiteral("CIDADE")).asString() + u'|' + q.fieldByName(QStringLiteral("UF")).asString(),
                QStringLiteral("Rio Verde|GO"))
          << "no entity list: both stay";
      l.B_Grava->Click();
    });
    f.SpeedButton4->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CEP FROM ZORDA_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = 60")), QStringLiteral("75999-999"));
  EXPECT_EQ(msgs.verify(), QString());
}

// An error that leaves the delivery-place editor is shown and the list read again: the user does
// not take the place for saved, and no half-made row is left in the list.
TEST_F(ListasCliente, AnErrorOfTheDeliveryPlaceEditorIsShownAndTheListReadAgain) {
  exec("INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, CEP, ENDERECO, CIDADE, UF)"
       " VALUES (61, 8501, '61', '75901-000', 'Rua Goiás', 'Rio Verde', 'GO')");
  // Without its sequence a new delivery place cannot get a number, so adding one fails before the
  // editor can open. The row inserted above was numbered by hand and is not affected.
  exec("DROP SEQUENCE ZORDA_FIN.SQ_LOCAL_ENTREGA");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    ASSERT_EQ(f.qryLocalEntrega.recordCount(), 1);
    // The error is not scripted, so it is recognised by the number of messages having grown by
    // exactly one and by the type of the last one.
    const int antes = int(msgs.messages.size());
    // This is click() and not the Click() used elsewhere. With Click() an exception reaches the
    // test, as the EXPECT_THROW checks show; here the error has to arrive as a message on the
    // screen.
    f.SpeedButton2->click();
    ASSERT_EQ(int(msgs.messages.size()), antes + 1) << "the error is shown";
    EXPECT_EQ(msgs.messages.last().type, TMsgDlgType::mtError);
    EXPECT_TRUE(msgs.modalForms.filter(QStringLiteral("TF_Entidade2_Cliente_Local_Entrega")).isEmpty()) << "no editor opened";
    // Three things show that the failed row is gone: the list is back in browse, it has its one
    // stored row, and nothing waits to be written.
    EXPECT_EQ(f.qryLocalEntrega.state(), DataSetState::Browse);
    EXPECT_EQ(f.qryLocalEntrega.recordCount(), 1) << "the list as stored";
    EXPECT_FALSE(f.qryLocalEntrega.updatesPending());
    // The error box was read from the recorded messages and not announced with expectMessage, so
    // the list of failures is emptied here and this test ends on its own checks.
    msgs.failures.clear();
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LOCAL_ENTREGA WHERE CODIGO_CLIENTE = 8501")), 1);
}

// ------------------------------------------------------------------ small editors

TEST_F(ListasCliente, AFamilyGroupTheCustomerHasIsRefusedWithTheEditorOpenAndAFamilyChangeClearsTheGroup) {
  exec("INSERT INTO ZORDA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'Bovinos')");
  exec("INSERT INTO ZORDA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (2, 'Suínos')");
  exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 10, 'Cortes traseiros')");
  exec("INSERT INTO ZORDA_FIN.GRUPO_CLIENTE (CODIGO_CLIENTE, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8501, 1, 10)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_TRUE(f.sbEditFamiliaGrupo->isEnabled());
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Grupo"), [&](TForm& e) {
      auto& g = static_cast<TF_Entidade2_Cliente_Grupo&>(e);
      poe(g.qryGrupoCliente, "CODIGO_FAMILIA", 1);
      // The family's text is set before the group is written, because a change of that text
      // empties the group, as the change to 2 below shows. In the other order group 10 would be
      // lost and the pair would no longer be a duplicate.
      g.dbeFamilia->setText(QStringLiteral("1"));
      poe(g.qryGrupoCliente, "CODIGO_GRUPO", 10);
      msgs.expectMessage(u("Esta família e este grupo já estão cadastrados."));
      // The duplicate is refused with a message only; no exception leaves the click, unlike the
      // refusals of the owners and species.
      g.B_Grava->Click();
      EXPECT_TRUE(g.isVisible());
      EXPECT_NE(g.qryGrupoCliente.state(), DataSetState::Browse) << "the refused pair stays to be corrected";
      g.dbeFamilia->setText(QStringLiteral("2"));
      EXPECT_TRUE(g.qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_GRUPO")).isNull()) << "another family, no group";
      msgs.expectMessage(u("Deseja gravar os dados?"), mrNo);
      g.B_Sair->Click();
    });
    f.sbInsFamiliaGrupo->Click();
    msgs.expectMessage(u("Deseja excluir esta linha (família Bovinos e grupo Cortes traseiros)?"), mrYes);
    f.sbDelFamiliaGrupo->Click();
    // Editing needs a row. The deletion emptied the list, so the button that was enabled at the
    // start of the test must now be disabled.
    EXPECT_FALSE(f.sbEditFamiliaGrupo->isEnabled());
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.GRUPO_CLIENTE WHERE CODIGO_CLIENTE = 8501")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasCliente, AnInstructionWithoutComplementLocksTheComplement) {
  // The two instructions differ in their complement type. V locks the complement and N opens it,
  // and the form learns which applies when the instruction's field is left.
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO) VALUES (6, 'Protestar', 'V')");
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, TIPO_COMPLEMENTO) VALUES (7, 'Juros ao dia', 'N')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Itens_Instrucao_Cobranca"), [&](TForm& e) {
      auto& i = static_cast<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca&>(e);
      poe(f.Q_Instrucao_Cliente, "CODIGO_INSTRUCAO_COBRANCA", 6);
      i.edtInstrucao->OnExit(i.edtInstrucao);
      EXPECT_FALSE(i.edtComplemento->isEnabled());
      EXPECT_EQ(f.Q_Instrucao_Cliente.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Protestar"));
      // The same new row switches from instruction 6 to 7, so the test also shows that a
      // complement locked by one instruction is opened again by the next.
      poe(f.Q_Instrucao_Cliente, "CODIGO_INSTRUCAO_COBRANCA", 7);
      i.edtInstrucao->OnExit(i.edtInstrucao);
      EXPECT_TRUE(i.edtComplemento->isEnabled());
      poe(f.Q_Instrucao_Cliente, "COMPLEMENTO", QStringLiteral("0,33"));
      i.B_Grava->Click();
    });
    f.SpeedButton7->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_INSTRUCAO_COBRANCA || '|' || COMPLEMENTO FROM ZORDA_FIN.INSTRUCAO_CLIENTE"
                                     " WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("7|0,33"));
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ contacts and sections

TEST_F(ListasCliente, ContactsNeedNameBirthdayAndPhoneAndSectionsResolveThePriceTableInTheCurrentCompany) {
  exec("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (1, 'Açougue')");
  exec("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (2, 'Frios')");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA) VALUES (31, 5, 'Varejo', 1)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA) VALUES (32, 9, 'Filial', 2)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    auto& c = f.qryContatoCliente;
    f.SpeedButton27->Click();
    poe(c, "NOME", QStringLiteral("Marta"));
    poe(c, "TELEFONE", QStringLiteral("(64) 3621-1000"));
    // The contact has a name and a phone but no birthday, and the dataset's own post refuses it.
    // The row stays open, so adding the date is enough to go on.
    EXPECT_THROW(c.post(), zorda::ui::EAbort) << "no birthday";
    poe(c, "DATA_ANIVERSARIO", QDateTime(QDate(1980, 5, 2), QTime()));
    int tecla = VK_DOWN;
    // The down arrow leaves the row, and leaving it posts it: the dataset is back in browse
    // without any button pressed.
    f.DBGrid16->OnCellKeyDown(f.DBGrid16, 0, tecla);
    EXPECT_EQ(c.state(), DataSetState::Browse);
    // Sections: leaving the last column posts a complete row (written at once); from an idle list it starts one.
    auto& s = f.Q_Secao;
    f.b_add_secao->Click();
    poe(s, "ID_SECAO_COMERCIAL", 1);
    // Table 9 exists only for company 2. The section is stored all the same, with an empty
    // reference to the price table, because the number is looked up within the current company.
    poe(s, "NUMERO_TABELA", 9);
    // Going to column 3 and back to column 0 is the movement that leaves the last column. With a
    // row being inserted it posts that row.
    f.DBGrid17->setSelectedIndex(3);
    f.DBGrid17->setSelectedIndex(0);
    EXPECT_EQ(s.state(), DataSetState::Browse) << "posted on leaving the last column";
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.SECAO_COMERCIAL_CLIENTE WHERE ID_SECAO_COMERCIAL = 1"
                                    " AND SEQUENCIAL_TABELA_PRECO IS NULL")),
              1)
        << "table 9 is of another company: nothing resolved";
    // The same movement now finds the list idle and starts a new row, so the user can go on
    // entering sections from the keyboard.
    f.DBGrid17->setSelectedIndex(3);
    f.DBGrid17->setSelectedIndex(0);
    EXPECT_EQ(s.state(), DataSetState::Insert) << "a new row from the idle list";
    poe(s, "ID_SECAO_COMERCIAL", 2);
    poe(s, "NUMERO_TABELA", 5);
    f.DBGrid17->setSelectedIndex(3);
    f.DBGrid17->setSelectedIndex(0);
    EXPECT_EQ(s.state(), DataSetState::Browse);
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_CONTATO WHERE CODIGO_CLIENTE = 8501 AND NOME = 'Marta'")), 1);
  // Table number 5 belongs to company 1 and resolves to its sequence, 31. It is the sequence that
  // is stored, not the number typed.
  EXPECT_EQ(numero(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.SECAO_COMERCIAL_CLIENTE WHERE ID_SECAO_COMERCIAL = 2")), 31);
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ the editors the launcher opens

QStringList oferece(zorda::framework::TF_PesquisaGlobal5& p, const QString& escolhe) {
  QStringList out;
  for (p.Query.first(); !p.Query.eof(); p.Query.next()) out << p.Query.field(0).asString();
  out.sort();
  for (p.Query.first(); !p.Query.eof() && p.Query.field(0).asString() != escolhe; p.Query.next()) {}
  if (escolhe.isEmpty())
    p.B_Cancela->Click();
  else
    p.B_OK->Click();
  return out;
}

// Fixture for editors opened on their own. It derives from EntidadeTest and not from
// ListasCliente, so the situation, region and settings prepared there are absent, and it creates
// both kinds of search window because the editors use one or the other.
class EditoresCliente : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  }
  // The global pointer is cleared before the base class cleans up, so nothing that runs later can
  // reach this test's search form through it.
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal = nullptr;
    EntidadeTest::TearDown();
  }
  // Opens a screen by its registered name with its keys: the customer's code and, for some
  // editors, the id of an existing row. The editor runs modally inside open(), so its script must
  // be in place before this is called. A name that is not registered ends this method only, not
  // the test that called it.
  void tela(const char* nome, const QStringList& chaves = {QStringLiteral("8501")}) {
    const zorda::ui::ScreenEntry* e = zorda::ui::ScreenRegistry::instance().find(QLatin1String(nome));
    ASSERT_NE(e, nullptr) << nome;
    e->open(chaves);
  }
};

TEST_F(EditoresCliente, TheOrderCategoryLookupOffersActiveCategoriesTheCustomerLacksAndAnInactiveOneHasNoName) {
  // Only category 1 should be offered: 2 is active but already the customer's, and 3 is inactive.
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (1, 'Venda', 1)");
  exec(u("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (2, 'Bonificação', 1)"));
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (3, 'Consignada', 0)");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, \"DEFAULT\") VALUES (2, 8501, 0)");
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Entidade2_ClienteCateg"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2_ClienteCateg&>(f);
    EXPECT_EQ(e.Caption(), QStringLiteral("Categorias do Cliente"));
    EXPECT_EQ(e.cbPadrao->text(), u("Categoria Padrão"));
    auto& q = *static_cast<zorda::data::Query*>(e.dsLista.dataSet());
    EXPECT_EQ(q.state(), DataSetState::Insert);
    // An inactive category typed by its code: no name, no message, not refused here.
    q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(3);
    // Leaving the field looks for the name of an active category. For category 3 it finds none and
    // leaves the name empty, but the typed code stays in the row.
    e.edtCategoria->OnExit(e.edtCategoria);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), QString());
    EXPECT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).asInteger(), 3);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("1")), QStringList{QStringLiteral("1")})
          << "neither the customer's own nor an inactive one";
    });
    // The chosen category replaces the inactive code typed before, and this time the name comes
    // with it.
    e.sbCategoria->Click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).asInteger(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Venda"));
    e.cbPadrao->click();
    e.B_Grava->Click();
  });
  tela("TF_Entidade2_ClienteCateg");
  // The table now has two rows for the customer, 1:1 and 2:0. The expected text is the first of
  // them, which the ORDER BY makes the category just added, marked as default; the count below
  // covers the other.
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO || ':' || \"DEFAULT\" FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE"
                                     " WHERE CODIGO_CLIENTE = 8501 ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO")),
            QStringLiteral("1:1"));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE WHERE CODIGO_CLIENTE = 8501")), 2);
  EXPECT_EQ(msgs.verify(), QString());
}


TEST_F(EditoresCliente, TheSupplierInformationOfARestrictedTypeTakesOnlyItsListedValues) {
  exec(u("INSERT INTO ZORDA_FIN.TIPO_INFORMACAO (ID_TIPO_INFORMACAO, DESCRICAO, RESTRICAO_VALOR) VALUES (1, 'Classificação', 1)"));
  exec("INSERT INTO ZORDA_FIN.TIPO_INFORMACAO (ID_TIPO_INFORMACAO, DESCRICAO, RESTRICAO_VALOR) VALUES (2, 'Código interno', 0)");
  exec("INSERT INTO ZORDA_FIN.TIPO_INFORMACAO_VALOR (ID_TIPO_INFORMACAO, VALOR, DESCRICAO) VALUES (1, 'A', 'Ouro')");
  exec("INSERT INTO ZORDA_FIN.TIPO_INFORMACAO_VALOR (ID_TIPO_INFORMACAO, VALOR, DESCRICAO) VALUES (1, 'B', 'Prata')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_FORNECEDOR (ID_CLIENTE_FORNECEDOR, CODIGO_CLIENTE, CODIGO_FORNECEDOR, ID_TIPO_INFORMACAO, VALOR)"
       " VALUES (70, 8501, 8502, 2, 'X1')");
  // Leaves a field and tells whether the exit went through: false when the handler stopped with a
  // silent abort, true otherwise. Other exceptions are thrown on, so a real error is not mistaken
  // for a refused value.
  const auto sai = [](TDBEdit* e) {
    try {
      e->OnExit(e);
    } catch (...) {
      if (!isSilentAbort(std::current_exception()))
        throw;
      return false;
    }
    return true;
  };
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Informacao"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2_Cliente_Informacao&>(f);
    EXPECT_EQ(e.Caption(), u("Cliente Informações"));
    auto& q = *static_cast<zorda::data::Query*>(e.dsLista.dataSet());
    ASSERT_EQ(q.state(), DataSetState::Insert);
    EXPECT_TRUE(e.edtFornecedor->isEnabled() && e.sbFornecedor->isEnabled() && e.edtTipo->isEnabled() && e.sbTipo->isEnabled());
    q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(8502);
    sai(e.edtFornecedor);
    EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(), QStringLiteral("Embalagens Cerrado S.A."));
    q.fieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).setValue(1);
    sai(e.edtTipo);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), u("Classificação"));
    // Type 1 is restricted to A and B, so C is refused on leaving the field. The exit has to stop
    // here, since the value has no description to show.
    q.fieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("C"));
    msgs.expectMessage(TMsgDlgType::mtError, u("Valor inválido para este tipo de informação !"));
    EXPECT_FALSE(sai(e.edtValor)) << "the exit stops";
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal;
      // The search window's query is closed, given % as its search word and opened again, so that
      // the search word does not narrow the list and the type's own values decide what is in it.
      p.Query.close();
      p.Query.paramByName(QStringLiteral("wordsearch")).setValue(QStringLiteral("%"));
      p.Query.open();
      QStringList valores;
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) valores << p.Query.field(0).asString();
      EXPECT_EQ(valores.join(u','), QStringLiteral("A,B")) << "the values of the row's type";
      // Back to the first row after the loop has run to the end; OK takes the current row, which
      // makes the choice A.
      p.Query.first();
      p.B_OK->Click();
    });
    e.sbValor->Click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asString(), QStringLiteral("A"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_VALOR")).asString(), QStringLiteral("Ouro"));
    e.B_Grava->Click();
  });
  // The second key is left without a row id, so the editor starts a new row. The opening further
  // down passes 70 and gets that row instead.
  tela("TF_Entidade2_Cliente_Informacao", {QStringLiteral("8501"), QString()});
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_FORNECEDOR || ':' || ID_TIPO_INFORMACAO || ':' || VALOR FROM ZORDA_FIN.CLIENTE_FORNECEDOR"
                                     " WHERE CODIGO_CLIENTE = 8501 AND ID_CLIENTE_FORNECEDOR <> 70")),
            QStringLiteral("8502:1:A"));
  // An existing row changes only its value; an unrestricted type keeps any value, undescribed.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Informacao"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2_Cliente_Informacao&>(f);
    auto& q = *static_cast<zorda::data::Query*>(e.dsLista.dataSet());
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_CLIENTE_FORNECEDOR")).asInteger(), 70);
    // For an existing row the supplier and the type are fixed, including their search buttons.
    // Only the value can be changed.
    EXPECT_FALSE(e.edtFornecedor->isEnabled() || e.sbFornecedor->isEnabled() || e.edtTipo->isEnabled() || e.sbTipo->isEnabled());
    // The editor may show the row without having opened it for editing, and a field can only be
    // written once the row is in edit.
    if (q.state() == DataSetState::Browse)
      q.edit();
    q.fieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("ZZ-9"));
    // Type 2 has no restriction, so any value passes. It has no list to describe it either, and
    // the description stays empty.
    EXPECT_TRUE(sai(e.edtValor));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_VALOR")).asString(), QString());
    e.B_Grava->Click();
  });
  tela("TF_Entidade2_Cliente_Informacao", {QStringLiteral("8501"), QStringLiteral("70")});
  EXPECT_EQ(committed(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.CLIENTE_FORNECEDOR WHERE ID_CLIENTE_FORNECEDOR = 70")), QStringLiteral("ZZ-9"));
  EXPECT_EQ(msgs.verify(), QString());
}


// Uses four companies to show which accounts a customer category may take. The account's number is
// typed or searched for, and the row stores the account's id. The company in the row may be left
// empty, in which case the search uses the company of the connection.
TEST_F(EditoresCliente, TheCategoryAccountIsOneOfTheCompanyOrOfItsRelatedCompaniesAndTheConnectionsCompanyStandsInForNone) {
  // The four companies are removed first and inserted again, so that the test does not depend on
  // which of them the base data already has.
  exec("DELETE FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 2, 3, 4)");
  for (int e : {1, 2, 3, 4})
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (%1, 'Empresa %1')").arg(e));
  // Company 2 counts for company 1; company 3 is unrelated; company 4 has no customer account.
  exec("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)");
  // Each entry is the account's id, its number, its company and its description. The number is
  // what the user types and sees; the id is what ends up stored, 502 for number 3103.
  const std::tuple<int, int, int, const char*> contas[] = {
      {500, 3101, 1, "Clientes matriz"}, {501, 3102, 3, "Clientes outra"}, {502, 3103, 2, "Clientes filial"}, {503, 3104, 4, "Sem cliente"}};
  for (const auto& [id, conta, empresa, nome] : contas) {
    // %3 appears twice and arg() fills both places, so account 3101 gets the classification
    // 1.1.3101.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA, CLASSIFICACAO)"
                        " VALUES (%1, '%2', %3, %4, 1, '1.1.%3')")
             .arg(id).arg(QLatin1String(nome)).arg(conta).arg(empresa));
    // Being a customer account takes a row of its own. Account 3104 of company 4 is active but has
    // none, so it cannot be offered.
    if (empresa != 4)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_CLIENTE (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA) VALUES (%1, %2)").arg(id).arg(empresa));
  }
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (1, 'Venda', 1)");
  exec(u("INSERT INTO ZORDA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO) VALUES (90, 10, 'Venda de mercadorias')"));
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Entidade2ClienteContaCategoria"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2ClienteContaCategoria&>(f);
    EXPECT_EQ(e.Caption(), QStringLiteral("Conta Categoria"));
    auto& q = *static_cast<zorda::data::Query*>(e.dsLista.dataSet());
    ASSERT_EQ(q.state(), DataSetState::Insert);
    // An account of an unrelated company is refused when left.
    q.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(3102);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Não foi localizado conta contábil para empresa, ou não existe no Norvalis!"));
    bool parou = false;
    // The exit is expected to stop silently after its warning. The flag is set only for that kind
    // of exception, so an exit that finishes, or fails in another way, leaves it false.
    try {
      e.dbeCtaContabil->OnExit(e.dbeCtaContabil);
    } catch (...) {
      parou = isSilentAbort(std::current_exception());
    }
    EXPECT_TRUE(parou);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_CONTA_CONTABIL")).asString(), QString());
    // A company without customer accounts: the hint, then the list still opens.
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(4);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""));
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QString()), QStringList{});
    });
    e.sbPesquisaContaContabil->Click();
    // No company: the connection's, with the accounts of the company that counts for it.
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).clear();
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("3103")), (QStringList{QStringLiteral("3101"), QStringLiteral("3103")}));
    });
    e.sbPesquisaContaContabil->Click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_CONTA_CONTABIL")).asString(), QStringLiteral("Clientes filial"));
    q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(1);
    e.dbeCategoria->OnExit(e.dbeCategoria);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_CATEGORIA")).asString(), QStringLiteral("Venda"));
    // The code typed for the history is 10, while its id is 90. Leaving the field resolves one to
    // the other, and the id is what the final query finds.
    q.fieldByName(QStringLiteral("CODIGO_HISTORICO")).setValue(10);
    e.DBEdit3->OnExit(e.DBEdit3);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_HISTORICO")).asString(), QStringLiteral("Venda de mercadorias"));
    e.B_Grava->Click();
  });
  tela("TF_Entidade2ClienteContaCategoria", {QStringLiteral("8501"), QString()});
  // "1:502:90:-" is category 1, the account with number 3103, history 90 and no company. The
  // company used for the search is not written into the row, so the dash, from NVL, must remain.
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO || ':' || CODIGO_CONTA_CONTABIL || ':' || ID_HISTORICO || ':' ||"
                                     " NVL(TO_CHAR(CODIGO_EMPRESA), '-') FROM ZORDA_VEN.CONTA_CATEGORIA WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("1:502:90:-"));
  EXPECT_EQ(msgs.verify(), QString());
}

// The text kept beside an attached file's bytes loses none of them: UTF-8 when the bytes are valid
// UTF-8, else one character per byte, a sequence cut off at the end included.
TEST(TextoDoArquivoTest, KeepsEveryByte) {
  struct Caso {
    QByteArray bytes;
    QString texto;
  };
  // "João" is five bytes and four characters, read as UTF-8. A lone D6, or "abc" followed by C3,
  // the first half of a two-byte sequence, is not valid UTF-8, so each byte becomes the character
  // with the same number and the text keeps four characters for four bytes. The last literal is
  // written in two pieces because "\xffb" would be read as a single, longer hexadecimal escape.
  const Caso casos[] = {
      {QByteArray("abc"), QStringLiteral("abc")},
      {QByteArray("Jo\xc3\xa3o"), QString::fromUtf8("Jo\xc3\xa3o")},
      {QByteArray("\xd6"), QString(QChar(0xd6))},
      {QByteArray("abc\xc3"), QStringLiteral("abc") + QChar(0xc3)},
      {QByteArray("a\xff" "b"), QStringLiteral("a") + QChar(0xff) + QStringLiteral("b")},
  };
  // A failure prints the bytes in hexadecimal, since several of the inputs cannot be shown as
  // text.
  for (const Caso& c : casos)
    EXPECT_EQ(zorda::entities::TextoDoArquivo(c.bytes), c.texto) << c.bytes.toHex().constData();
}

}  // namespace

// The tests bring their own main because widgets need a QApplication before the first of them is
// created. One object serves the whole run; a test must therefore leave no form open for the next.
int main(int argc, char** argv) {
  // Qt takes its own options out of the arguments here, and GoogleTest then takes its options out
  // of what is left.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
