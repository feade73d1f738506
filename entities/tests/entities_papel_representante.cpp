// The sales-agent role form opened from "&Detalhe": a new agent takes its entity's code and one
// link; an entity code another agent holds is refused with nothing written; the before-save checks
// with their texts; the agent-kind rule; the closing checks (the payment split per company, the
// region and grouping the company requires); an inactive entity read-only.

#include "entities/salesagent/U_Entidade2_Representante.h"
#include "entities/salesagent/U_CriterioPagamentoComissao.h"
#include "entities/salesagent/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "entities/salesagent/U_Entidade2_Representante_Detalhe.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>

namespace {

// Turns a UTF-8 literal into a QString. The captions and messages in these tests carry accents,
// which QLatin1String would split into wrong characters, so accented text goes through here while
// plain ASCII uses QStringLiteral or QLatin1String.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

// Base fixture of the role form tests. A test scripts its dialogs in a ScriptedMessages, opens an
// entity with abre, and passes detalhe a callback that works on the form while it is modal.
// Database checks follow once the form has closed, either on the test's own connection or through
// committed for what was really saved.
class PapelRepresentante : public EntidadeTest {
 protected:
  // The base SetUp runs first because the rows below go through its exec and entidade helpers.
  // Derived fixtures chain to this one in the same way and build on its agents, accounts and
  // companies.
  void SetUp() override {
    EntidadeTest::SetUp();
    // The two companies differ in RAMO_ATIVIDADE because that value decides which pages the form
    // shows. Tests that do not switch company see the sales team page of "AGRI"; the quota test
    // switches to company 2, "OUTR".
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Empresa 2', 'OUTR')");
    // Both requirements start at 0, so closing the form asks for neither region nor grouping until
    // a test updates this row.
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE) VALUES (1, 0, 0)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO, CODIGO_ESPECIE) VALUES (1, 'Duplicata', 'DP')");
    // COMPOSICAO separates the two types in the before-save checks: type 1 ('S') is accepted as a
    // team commission type, type 2 ('R') is refused as not being of the standard method.
    exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (1, 'Padrão 3%', 'S')");
    exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (2, 'Repasse', 'R')");
    // The accounts cover the outcomes of the account check. 3101 is an active leaf and passes,
    // 3102 is inactive, and 3100 is refused because 3199 names it as parent through key 12. Key
    // and account number differ on purpose, so a test can tell which of them was stored.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (10, 'Comissões', 3101, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (11, 'Antiga', 3102, 0)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (12, 'Despesas', 3100, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_CONTA_SUPERIOR)"
         " VALUES (13, 'Filha', 3199, 1, 12)");
    // 8700 is the active entity most tests open, with no agent row yet. 8701 is the same situation
    // with ATIVA=0, for the read-only test.
    entidade(8700, "Marcos Vendedor", "F", "529.982.247-25");
    entidade(8701, "Agente Inativo", "F", "111.444.777-35", {QStringLiteral("ATIVA=0")});
    // 8702's code is already the code of an agent of another entity.
    entidade(8702, "Código Tomado", "F", "390.533.447-05", {QStringLiteral("CODIGO_ENTIDADE=9000")});
    // Two agents tied to other entities. 9000 is of kind V and 9001 of kind G, so the manager
    // check refuses the first and accepts the second. 9000 also occupies the code that entity 8702
    // carries.
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
         " VALUES (9000, 'Outro Agente', 8599, 'V')");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
         " VALUES (9001, 'Gerente Geral', 8598, 'G')");
    for (int c : {2, 3}) direito(c, 1);
  }
  // Opens the role form from the entity editor and runs act inside it. The handler has to be
  // queued before the click, because the click does not return until the modal form has closed;
  // act therefore runs in the middle of the click and may use references to the caller's locals.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Representante&)>& act) {
    editor->Radio(PapelEntidade::Representante)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante"), [&](TForm& f) {
      // While the form is open, the global must point at this very instance. The check after the
      // click expects it to be null again, so a form that forgets to clear it fails in every test
      // that uses detalhe.
      EXPECT_EQ(F_Entidade2_Representante.get(), &f);
      act(static_cast<TF_Entidade2_Representante&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Representante.get(), nullptr) << "released";
  }
  // A field of the agent row, the row put in edit as its controls do.
  static zorda::data::Field& c(TF_Entidade2_Representante& f, const char* n) {
    // Edit is called only for a stored row that is still in Browse. An empty dataset is left
    // alone, because setting the first value inserts the row by itself; a row already in Edit or
    // Insert needs nothing, and for an inactive entity the row must stay in Browse.
    if (!f.Q_Representante.isEmpty() && f.Q_Representante.state() == DataSetState::Browse && f.Contrato.EntidadeAtiva())
      f.Q_Representante.edit();
    return f.Q_Representante.fieldByName(QLatin1String(n));
  }
};

}  // namespace

// Follows one entity through two visits: the first creates the agent and its link, the second
// edits the stored row. The second visit is what shows that saving again reuses the link instead
// of adding another.
TEST_F(PapelRepresentante, ANewAgentTakesItsEntityCodeAndOneLink) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_EQ(f.Caption(), u("Agente"));
    EXPECT_TRUE(f.Q_Representante.isEmpty());
    // Index 3 is the default kind of an agent not yet saved. The same radio group gives G at index
    // 0 and V at index 2 in the team commission test, so the order of its Values matters to these
    // checks.
    EXPECT_EQ(f.rgTipoAgente->ItemIndex(), 3) << "Representante";
    // With no row there is nothing to save, so "Grava" is off. It comes on when the insert starts,
    // which is checked right after the first value is set.
    EXPECT_FALSE(f.B_Grava->isEnabled());
    c(f, "PERCENTUAL_LIMITE_PEDIDO").setValue(15);  // the first edit inserts the row
    EXPECT_EQ(f.Q_Representante.state(), DataSetState::Insert);
    EXPECT_TRUE(f.B_Grava->isEnabled());
    c(f, "SENHA_POCKET").setValue(QStringLiteral("8642"));
    EXPECT_EQ(f.edtSenhaPocket->echoMode(), QLineEdit::Password) << "typed masked";
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // Only the 15 and the 8642 were typed; the rest came from the form. Read from the left: the
  // entity's code 8700, kind R, person type F, sale default BA, then the five flags as 11000,
  // meaning automatic block and credit limit check on and the other three off. The final "-" is a
  // null user stamp, as no commission type was chosen yet.
  EXPECT_EQ(committed(QStringLiteral(
                "SELECT CODIGO_REPRESENTANTE || '|' || TIPO_AGENTE || '|' || TIPO_PESSOA || '|' || VENDA_PADRAO || '|' ||"
                " BLOQUEIO_AUTOMATICO || VERIFICA_LIMITE_CREDITO || RECEBE_COMISSAO_EQUIPE || VENDA_BALCAO || ACESSAR_COBRANCA"
                " || '|' || PERCENTUAL_LIMITE_PEDIDO || '|' || BASE_COMISSAO_SUPERVISOR || '|' || RAZAO_SOCIAL || '|' ||"
                " SENHA_POCKET || '|' || NVL(USUARIO_ALTERA_TIPO_COMISSAO, '-')"
                " FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")),
            u("8700|R|F|BA|11000|15|C|Marcos Vendedor|8642|-"));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700"
                                  " AND ID_TIPO_ENTIDADE = 302")),
            1);
  // Saved again with a new commission type: stamped, and no second link.
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    // The row now exists, so c puts it in Edit rather than Insert. Choosing a type for the first
    // time counts as a change of type and fills the user column.
    c(f, "ID_TIPO_COMISSAO").setValue(1);
    f.B_Grava->Click();
  });
  // The stamp is compared with the session's own USER, so the test holds whatever database user
  // runs it.
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_TIPO_COMISSAO || '|' || USUARIO_ALTERA_TIPO_COMISSAO FROM ZORDA_FIN.REPRESENTANTE"
                                     " WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("1|") + scalar(QStringLiteral("SELECT USER FROM DUAL")));
  // This count has no filter on the entity type, unlike the one after the first save, so an extra
  // link of another type would fail it as well.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")), 1);
  // verify returns an empty text when the script was met. It is called after detalhe, when all the
  // dialogs have already been answered.
  EXPECT_EQ(msgs.verify(), QString());
}

// Entity 8702 was created with CODIGO_ENTIDADE 9000, the code that agent 9000 already uses. The
// new agent would take its entity's code, so the save has to stop before writing the agent or its
// link.
TEST_F(PapelRepresentante, AnEntityCodeAnotherAgentHoldsIsRefusedWithNothingWritten) {
  ScriptedMessages msgs;
  abre(8702);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    // Any value would do here: setting it on the empty dataset starts the insert and so enables
    // "Grava".
    c(f, "TIPO_AGENTE").setValue(QStringLiteral("V"));
    msgs.expectMessage(TMsgDlgType::mtError, u("O código 9000 já pertence ao Agente \"Outro Agente\"; o Agente não foi gravado."));
    f.B_Grava->Click();
    EXPECT_NE(f.ModalResult(), zorda::ui::mrOk);
    // The refused row is still pending, so leaving asks whether to save. Answering "No" drops it
    // and lets the form close.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  // Both tables are checked, because a link written before the code was found to be taken would
  // leave the entity marked as an agent with no agent row behind it.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8702")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8702")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, AStoredAgentKeepsItsOwnCodeWhenTheEntityCodeIsFree) {
  // The agent's lists hang on its code: saving must not move the agent to its entity's code.
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (7000, 'Marcos Vendedor', 8700, 'V')");
  // The entity gets its role link as well as the agent row, so the form opens on a complete stored
  // agent and the save has only the changed field to write.
  vincula(8700, 2);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    // Code 8700 is free here, so nothing would stop a save from moving the agent to it. The
    // expected 7000|12 shows the new limit stored under the old code.
    c(f, "PERCENTUAL_LIMITE_PEDIDO").setValue(12);
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_REPRESENTANTE || '|' || PERCENTUAL_LIMITE_PEDIDO FROM ZORDA_FIN.REPRESENTANTE"
                                     " WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("7000|12"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Runs one refused save per case, each in a freshly opened editor, and ends with a save that
// passes. The table follows the team commission checks, then the manager, then the account.
TEST_F(PapelRepresentante, TheBeforeSaveChecksInOrder) {
  // tipo is the TIPO_AGENTE letter to choose first; valores are then set in their listed order on
  // the agent row. dialogo and texto are the kind and the exact words of the message expected from
  // "Grava".
  struct Caso {
    const char* nome;
    const char* tipo;
    std::vector<std::pair<const char*, QVariant>> valores;
    TMsgDlgType dialogo;
    const char* texto;
  };
  // A case has to get past the checks that come before its own. The second one, for instance,
  // ticks the team box and also gives a type, so the "type missing" check is satisfied; type 2 has
  // COMPOSICAO 'R', and the save stops at the method check instead. Account 4000 exists nowhere in
  // the fixture.
  const Caso casos[] = {
      {"team type missing", "S", {{"RECEBE_COMISSAO_EQUIPE", 1}}, TMsgDlgType::mtWarning,
       "É necessário informar o Tipo de Comissão referente a Comissão por Equipe!"},
      {"team method not standard", "G", {{"RECEBE_COMISSAO_EQUIPE", 1}, {"ID_TIPO_COMISSAO_EQUIPE", 2}}, TMsgDlgType::mtWarning,
       "O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo Comissão que seja do"
       " Tipo Método Apuração Padrão."},
      {"type without the box", "S", {{"ID_TIPO_COMISSAO_EQUIPE", 1}}, TMsgDlgType::mtWarning,
       "É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for informado!"},
      {"manager of kind V", "R", {{"CODIGO_GERENTE", 9000}}, TMsgDlgType::mtWarning,
       "ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""},
      {"account not found", "R", {{"NUMERO_CONTA", 4000}}, TMsgDlgType::mtError, "Conta Contábil não cadastrada!"},
      {"account inactive", "R", {{"NUMERO_CONTA", 3102}}, TMsgDlgType::mtError, "Conta Contábil informada está desativada!"},
      {"account with children", "R", {{"NUMERO_CONTA", 3100}}, TMsgDlgType::mtError, "A conta contábil não é do último nível !"},
  };
  for (const Caso& k : casos) {
    // Adds the case name to any failure below, including those raised inside the dialog callback.
    SCOPED_TRACE(k.nome);
    ScriptedMessages msgs;
    abre(8700);
    detalhe(msgs, [&](TF_Entidade2_Representante& f) {
      // The letter is turned into an index through the group's own Values, so the table does not
      // depend on the order of the radio buttons. A letter not found there would give -1.
      f.rgTipoAgente->chooseItem(f.rgTipoAgente->Values.indexOf(QLatin1String(k.tipo)));
      for (const auto& [n, v] : k.valores) c(f, n).setValue(v);
      msgs.expectMessage(k.dialogo, u(k.texto));
      f.B_Grava->Click();
      // A refused save must keep what the user typed. The row was new, so the state to keep is
      // Insert, not Edit.
      EXPECT_EQ(f.Q_Representante.state(), DataSetState::Insert) << "the row stays in edit";
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    // Nothing may have reached the table, neither from the refused save nor from leaving with
    // "No". It also leaves the next case starting from an entity with no agent.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")), 0);
    EXPECT_EQ(msgs.verify(), QString());
    // The next pass opens its own editor, so this one is freed here. Both the global and the
    // fixture's pointer are set to null, so neither is used after the form is gone.
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
  // What passes: a manager of kind G, a leaf account stored by its key.
  ScriptedMessages msgs;
  abre(8700);
  // The kind is left at its default R, and no team field is touched, so the manager and the
  // account are what this save has to get through.
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    c(f, "CODIGO_GERENTE").setValue(9001);
    c(f, "NUMERO_CONTA").setValue(3101);
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // Account number 3101 was typed but its key 10 is expected in the row. Had the number itself
  // been stored, this would read 9001|3101.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_GERENTE || '|' || CODIGO_CONTA_CONTABIL FROM ZORDA_FIN.REPRESENTANTE"
                                  " WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("9001|10"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Starts from a manager with the team box ticked and type 1 set. The kind change is refused first,
// then the box is cleared and the same change goes through, so the two attempts differ only in the
// box.
TEST_F(PapelRepresentante, TheKindCannotLeaveTeamCommission) {
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE, RECEBE_COMISSAO_EQUIPE,"
       " ID_TIPO_COMISSAO_EQUIPE) VALUES (8700, 'Marcos Vendedor', 8700, 'G', 1, 1)");
  vincula(8700, 2);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    // The team group is shown for kind G and hidden for kind V, which the end of this callback
    // checks after the change.
    EXPECT_FALSE(f.gbComissaoEquipe->isHidden());
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       u("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" estiver"
                         " marcado. !"));
    f.rgTipoAgente->chooseItem(2);
    // The refusal has to undo both sides: the radio button returns to index 0 and the field still
    // holds G. Checking one alone would miss a control and a row that disagree.
    EXPECT_EQ(f.rgTipoAgente->ItemIndex(), 0) << "back to Gerente";
    EXPECT_EQ(c(f, "TIPO_AGENTE").asString(), QStringLiteral("G"));
    f.cbRecebeComissaoEquipe->click();  // unticked: the team type goes with it
    EXPECT_TRUE(c(f, "ID_TIPO_COMISSAO_EQUIPE").isNull());
    EXPECT_FALSE(f.edtTipoComissaoEquipe->isEnabled());
    // The same choice as before, now without a message, as the box is no longer ticked.
    f.rgTipoAgente->chooseItem(2);
    EXPECT_TRUE(f.gbComissaoEquipe->isHidden());
    f.B_Grava->Click();
  });
  // "V00" reads as kind V, box 0 and no team type, since NVL turns the null type into 0. The
  // cleared type has to be written as null, not merely hidden with its group.
  EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_AGENTE || RECEBE_COMISSAO_EQUIPE || NVL(ID_TIPO_COMISSAO_EQUIPE, 0)"
                                  " FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("V00"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, TheCommissionTypeShowsItsCompositionPaymentFormAndRanges) {
  // Fills the figures of type 1 only. Type 2 keeps them null, which later shows as a caption with
  // nothing after the percent sign.
  exec("UPDATE ZORDA_FIN.TIPO_COMISSAO SET COMISSAO_FIXA = 2, COMISSAO_VARIAVEL = 1.5, FATURAMENTO = 60, LIQUIDACAO = 40"
       " WHERE ID_TIPO_COMISSAO = 1");
  exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO_VARIAVEL (ID_TIPO_COMISSAO_VARIAVEL, ID_TIPO_COMISSAO, TIPO, DESCRICAO, FAIXA_INICIAL,"
       " FAIXA_FINAL, PREMIO) VALUES (1, 1, 'Meta', 'Até a meta', 0, 100, 1)");
  exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO_VARIAVEL (ID_TIPO_COMISSAO_VARIAVEL, ID_TIPO_COMISSAO, TIPO, DESCRICAO, FAIXA_INICIAL,"
       " FAIXA_FINAL, PREMIO) VALUES (2, 1, 'Meta', 'Acima da meta', 100.01, 999, 2.5)");
  // This range belongs to type 2. It must stay out of the grid while type 1 is chosen, so the grid
  // cannot pass by listing the whole table.
  exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO_VARIAVEL (ID_TIPO_COMISSAO_VARIAVEL, ID_TIPO_COMISSAO, TIPO, DESCRICAO, FAIXA_INICIAL,"
       " FAIXA_FINAL, PREMIO) VALUES (3, 2, 'Outro', 'Do repasse', 0, 50, 3)");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE, ID_TIPO_COMISSAO)"
       " VALUES (8700, 'Marcos Vendedor', 8700, 'V', 1)");
  vincula(8700, 2);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_EQ(f.gbComposicao->title(), u("Composição"));
    EXPECT_EQ(f.gbFormaPagamento->title(), u("Forma de Pagamento"));
    // The captions are built from the stored numbers with two decimals and a comma, so 1.5 becomes
    // "1,50". The four are joined into one text so that a failure shows them together.
    EXPECT_EQ(f.lblFixa->Caption() + QStringLiteral("|") + f.lblVariavel->Caption() + QStringLiteral("|") + f.lblFaturamento->Caption() + QStringLiteral("|") +
                  f.lblLiquidacao->Caption(),
              u("Fixa % 2,00|Variável % 1,50|Faturamento % 60,00|Liquidação % 40,00"));
    EXPECT_EQ(f.gbComissaoVariavel->title(), u("Critério para Comissão Variável"));
    // An ASSERT, because the next checks read row 1, which exists only if both ranges were loaded.
    // It ends the callback, not the test.
    ASSERT_EQ(f.dbgComissaoVariavel->rowCount(), 2);
    EXPECT_EQ(f.dbgComissaoVariavel->column(2)->Title, QStringLiteral("De %"));
    // Row 1 is the second range, so this also fixes the order of the ranges: the one that starts
    // at 0 comes before the one that starts at 100.01. Columns 1 to 4 are description, start, end
    // and prize.
    EXPECT_EQ(f.dbgComissaoVariavel->rowText(1, 1) + QStringLiteral("|") + f.dbgComissaoVariavel->rowText(1, 2) + QStringLiteral("|") +
                  f.dbgComissaoVariavel->rowText(1, 3) + QStringLiteral("|") + f.dbgComissaoVariavel->rowText(1, 4),
              QStringLiteral("Acima da meta|100,01|999,00|2,50"));
    // Another type typed in: its ranges replace the first type's.
    c(f, "ID_TIPO_COMISSAO").setValue(2);
    // A value set by code does not leave the field, so the exit handler is called by hand. It is
    // the step that loads the figures and ranges of the type typed in.
    f.CampoCodigo(QStringLiteral("ID_TIPO_COMISSAO"))->Saida();
    ASSERT_EQ(f.dbgComissaoVariavel->rowCount(), 1);
    EXPECT_EQ(f.dbgComissaoVariavel->rowText(0, 1), QStringLiteral("Do repasse"));
    EXPECT_EQ(f.lblFixa->Caption(), u("Fixa % "));
    // The type was changed in the agent row, so leaving asks; "No" keeps type 1 in the table.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, TheSplitOfEachCompanyMustTotalAHundred) {
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (8700, 'Marcos Vendedor', 8700, 'V')");
  vincula(8700, 2);
  // percentuais holds the shares to store, as text that goes straight into the SQL. A null texto
  // means that the form must close at once.
  struct Caso {
    std::vector<const char*> percentuais;
    const char* texto;  // nullptr: closes
  };
  // No shares at all is allowed. The sums are kept per company: 60 + 40 with 100 in company 2
  // closes although the total is 200, while 100 with 60 in company 2 is refused as too small,
  // where a joint sum of 160 would have been too large. The last case needs its decimals kept, as
  // 33.33 + 33.33 + 33.34 gives 100.
  const Caso casos[] = {{{}, nullptr},
                        {{"60", "40"}, nullptr},
                        {{"60", "40", "E2:100"}, nullptr},
                        {{"100", "E2:60"}, "O Percentual Pagamento não pode ser menor que 100%"},
                        {{"60"}, "O Percentual Pagamento não pode ser menor que 100%"},
                        {{"70", "40"}, "O Percentual Pagamento não pode ser maior que 100%"},
                        {{"33.33", "33.33", "33.34"}, nullptr}};
  // Counts on through all the cases, so no two shares inserted by this test get the same key.
  int id = 0;
  for (const Caso& k : casos) {
    // Shares of the previous case would be added to this one's totals, so the table is emptied
    // first.
    exec("DELETE FROM ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO");
    for (const char* p : k.percentuais) {
      const QString share = QLatin1String(p);  // "E2:" a share in company 2
      const bool e2 = share.startsWith(u"E2:");
      // For "E2:60", mid(3) drops the prefix and the row goes to company 2 with 60; a plain "60"
      // goes to company 1. The arguments are evaluated in the order of the markers, with the key
      // first.
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO (ID_CRITERIO_PAGAMENTO_COMISSAO, CODIGO_REPRESENTANTE,"
                          " CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, ID_ENTIDADE, PERCENTUAL_PAGAMENTO)"
                          " VALUES (%1, 8700, %2, 1, 8502, %3)").arg(++id).arg(e2 ? 2 : 1).arg(e2 ? share.mid(3) : share));
    }
    ScriptedMessages msgs;
    abre(8700);
    detalhe(msgs, [&](TF_Entidade2_Representante& f) {
      // A refused case goes through three attempts to leave: with the wrong total, with the rows
      // deleted but the list not reloaded, and with the list reloaded. Only the last one closes.
      if (k.texto) {
        msgs.expectMessage(TMsgDlgType::mtInformation, u(k.texto));
        f.B_Sair->Click();
        EXPECT_TRUE(f.isModalRunning()) << k.texto;
        // The totals are the list's: a fix counts once the list is reopened, as its actions do.
        exec("DELETE FROM ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO");
        // The same message is expected a second time even though the table is now empty, because
        // the form still holds the totals it read when the list was opened.
        msgs.expectMessage(TMsgDlgType::mtInformation, u(k.texto));
        f.B_Sair->Click();
        EXPECT_TRUE(f.isModalRunning()) << k.texto;
        // Reopening the lists makes the form read the shares again. It finds none, which is
        // accepted just like the first case of the table.
        f.AbreListas();
      }
      // No question is queued: opening the form and checking the shares does not put the agent row
      // in edit.
      f.B_Sair->Click();
      EXPECT_FALSE(f.isModalRunning());
    });
    EXPECT_EQ(msgs.verify(), QString());
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
}

// Both requirements are on and the agent has neither region nor grouping. The checks are reached
// one after the other by satisfying them in turn; the second visit then shows that they are
// skipped when nothing was edited.
TEST_F(PapelRepresentante, RegionAndGroupingAreAskedOnlyWhileGravaIsOn) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET REGIAO_VENDA_AGENTE = 1, AGRUPAMENTO_AGENTE = 1");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (8700, 'Marcos Vendedor', 8700, 'V')");
  vincula(8700, 2);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    // The edit is what turns "Grava" on, and with it the checks made on leaving.
    c(f, "VENDA_VISITA").setValue(1);
    // The order of these two is part of the test: the question about saving comes first, and the
    // region check runs after it even when the answer is "No". The refusal keeps the form open
    // with the edit still pending.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário o Agente possuir um Setor/Região de Venda!!!"));
    f.B_Sair->Click();
    EXPECT_TRUE(f.isModalRunning());
    // Set by hand to pass the region check without a region, so that the grouping check behind it
    // can be reached. In use the flag is raised by deleting a region, as the region editor test
    // shows.
    f.Excluiu_Regiao_Representante = true;
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"));
    f.B_Sair->Click();
    EXPECT_TRUE(f.isModalRunning());
    // Changing the index is followed by a direct call of the handler, which does the work of a
    // user's click.
    f.rgAgrupamento->setItemIndex(1);
    f.rgAgrupamento->OnClick(f.rgAgrupamento);  // saves the row, stores the grouping and commits
    EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_AGRUPAMENTO FROM ZORDA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = 8700")),
              QStringLiteral("1"));
    // The value typed at the start is stored although "No" was answered twice. Those answers did
    // not discard the row, as the form never closed, and the grouping then saved it.
    EXPECT_EQ(committed(QStringLiteral("SELECT VENDA_VISITA FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")),
              QStringLiteral("1"));
    // The question still comes once more after that save. This time both checks are met, the
    // region one through the flag, and the form closes.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning());
  });
  // Nothing edited: "Grava" off, no question, no region check.
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_EQ(f.rgAgrupamento->ItemIndex(), 1) << "the stored grouping shown";
    EXPECT_FALSE(f.B_Grava->isEnabled()) << "showing it writes nothing";
    // Removes the grouping while the form is open. The agent would now fail both requirements, so
    // closing without a message shows that they were not looked at.
    exec("DELETE FROM ZORDA_VEN.AGRUPAMENTO_AGENTE");
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning());
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The agent row and its link exist, so the form has something to show; what locks it is the
// ATIVA=0 of entity 8701. "Sair" is the one button checked here that must stay enabled, or the
// form could not be closed.
TEST_F(PapelRepresentante, AnInactiveEntityIsReadOnly) {
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (8701, 'Agente Inativo', 8701, 'V')");
  vincula(8701, 2);
  ScriptedMessages msgs;
  abre(8701);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_TRUE(f.edtTipoComissao->isReadOnly());
    EXPECT_FALSE(f.sbTipoComissao->isEnabled());
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning()) << "no question";
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The agent's link lists: "Adicionar Todas" per list (inactive categories and cancelled tables
// included), a second run adds nothing; the lookup add offers only what the agent lacks; delete.
class ListasRepresentante : public PapelRepresentante {
 protected:
  // Adds a stored agent 8700 and the master rows its lists link to. Keys are kept small and the
  // links made here use 900 and up, so they stay apart from keys handed out during a test.
  void SetUp() override {
    PapelRepresentante::SetUp();
    // The lookups opened by the "Adiciona" buttons are run through these globals, so they have to
    // exist before the first click. One that is already there is kept rather than created again.
    if (!zorda::framework::F_PesquisaGlobal2)
      zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    if (!zorda::framework::F_PesquisaGlobal)
      zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
    if (!zorda::framework::F_PesquisaGlobal5)
      zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
         " VALUES (8700, 'Marcos Vendedor', 8700, 'V')");
    vincula(8700, 2);
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (1, 'Venda', 1)");
    // The inactive category is there to separate the two ways of adding: "Adicionar Todas" links
    // it, the category editor neither offers nor saves it.
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (2, 'Bonificação', 0)");
    // Key and code differ (1 and 10, 2 and 20, 3 and 30), so a test can see whether a line was
    // taken by what the user typed or by the key that is stored.
    exec("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (1, 10, 'Bovinos')");
    exec("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (2, 20, 'Suínos')");
    exec("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (3, 30, 'Aves')");
    // The four tables cover CANCELADO as 0, 1 and null. The bulk add takes all of them; the lookup
    // takes only those with 0, so the null one is left out there along with the cancelled one.
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, TIPO_PRECO, CANCELADO)"
         " VALUES (1, 'Tabela Atacado', 101, 'UN', 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, TIPO_PRECO, CANCELADO)"
         " VALUES (2, 'Tabela Antiga', 102, 'UN', 1)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, TIPO_PRECO, CANCELADO)"
         " VALUES (3, 'Tabela Sem Situação', 103, 'UN', NULL)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, TIPO_PRECO, CANCELADO)"
         " VALUES (4, 'Tabela Varejo', 104, 'KG', 0)");
    exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)"
         " VALUES (1, '30/60', '30 e 60 dias')");
    exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)"
         " VALUES (2, 'AV', 'À vista')");
    // Condition 1 has two instalments. Condition 2 gets none on purpose, and its list row is still
    // expected to show 1.
    exec("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (1, 1, 30)");
    exec("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (1, 2, 60)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Boleto', 'CO')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2, 'Dinheiro', 'DI')");
    // Already linked: line 1 and the payment species 2.
    exec("INSERT INTO ZORDA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA_REPRESENTANTE, SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE,"
         " DESCONTO, ACRESCIMO, PRINCIPAL) VALUES (900, 1, 8700, 2.5, 0, 1)");
    // Two budgets for the same agent and line. The list has one row per line and must show the
    // larger, 400, without doubling the row.
    exec("INSERT INTO ZORDA_VEN.VERBA_LINHA (ID_VERBA_LINHA, CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA, VALOR) VALUES (1, 8700, 1, 150)");
    exec("INSERT INTO ZORDA_VEN.VERBA_LINHA (ID_VERBA_LINHA, CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA, VALOR) VALUES (2, 8700, 1, 400)");
    // The minimum order of 250 differs from the 1 that the bulk add gives to new links, so it
    // shows whether an existing link was left as it was.
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_REPRES (ID_ESPECIE_COBRANCA_REPRES, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,"
         " PEDIDO_MINIMO) VALUES (900, 8700, 2, 250)");
  }
  // The first column of every row, on the host's connection.
  QStringList column(const QString& sql) {
    // Reads on the connection that the form works on, so rows written but not yet committed are
    // seen too. Checks that need to prove a commit use committed instead.
    zorda::data::Query q(&host);
    q.sql().setText(sql);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
    return out;
  }
  // A column of the list's rows, in the list's order.
  static QStringList coluna(TListaAgente& l, const char* campo) {
    QStringList out;
    // Walks the list itself, not a copy, so it moves the list's cursor and then puts it back on
    // the first row. Tests that delete the current row after calling this delete the first one.
    for (l.Q.first(); !l.Q.eof(); l.Q.next()) out << l.Q.fieldByName(QLatin1String(campo)).asString();
    l.Q.first();
    return out;
  }
};

TEST_F(ListasRepresentante, AdicionarTodasLinksEveryMasterRowNotLinkedYet) {
  // One case per list. depois and gravado look at the same add from two sides: the rows the open
  // list shows, in its own order, and the rows of the link table, ordered by key.
  struct Caso {
    const char* lista;
    const char* confirmacao;
    const char* campo;
    const char* depois;  // the list's rows after the add, as the campo column
    const char* gravado;  // what the block wrote, read back from the link table
    const char* consulta;
  };
  // For the lines, "1:2,5:1" is the link that was already there, with its discount and its
  // "Principal" kept, while 2 and 3 come in with discount 0 and a null "Principal". The comma
  // within 2,5 is the session's decimal sign, not a separator. For the payment species, 1 gets a
  // minimum of 1 and 2 keeps its 250.
  const Caso casos[] = {
      {"Categoria Pedido", "Confirma a inclusão de todas as categorias?", "DESCRICAO", "Venda,Bonificação", "1:-,2:-",
       "SELECT SEQUENCIAL_CATEGORIA_PEDIDO || ':' || NVL(TO_CHAR(\"DEFAULT\"), '-') FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"
       " WHERE CODIGO_REPRESENTANTE = 8700 ORDER BY 1"},
      {"Linhas", "Confirma a inclusão de todas as linhas?", "DESCRICAO_LINHA", "Aves,Bovinos,Suínos", "1:2,5:1,2:0:-,3:0:-",
       "SELECT SEQUENCIAL_LINHA || ':' || DESCONTO || ':' || NVL(TO_CHAR(PRINCIPAL), '-') FROM ZORDA_VEN.LINHA_REPRESENTANTE"
       " WHERE CODIGO_REPRESENTANTE = 8700 ORDER BY 1"},
      {"Tabelas de Preço", "Confirma a inclusão de todas as tabelas de preço?", "NUMERO_TABELA", "101,102,103,104", "1,2,3,4",
       "SELECT SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700 ORDER BY 1"},
      {"Condições de Pagamento", "Confirma a inclusão de todas as condições de pagamento?", "QTDE_PARCELAS", "2,1", "1,2",
       "SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES WHERE CODIGO_REPRESENTANTE = 8700 ORDER BY 1"},
      {"Espécie Pagamento", "Confirma a inclusão de todas as espécies de pagamento?", "DESCRICAO_TIPO", "COBRANÇA,A VISTA",
       "1:1,2:250",
       "SELECT ID_ESPECIE_COBRANCA || ':' || PEDIDO_MINIMO FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES WHERE CODIGO_REPRESENTANTE = 8700"
       " ORDER BY 1"},
  };
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_EQ(coluna(*f.Lista(u("Linhas")), "VERBA_ATUAL"), QStringList{QStringLiteral("400")}) << "the largest budget";
    for (const Caso& k : casos) {
      TListaAgente& l = *f.Lista(u(k.lista));
      // Lists without this button have a null pointer here, so the test stops before using it.
      ASSERT_NE(l.sbAdicionaTodas, nullptr) << k.lista;
      // The list's page has to be the current one, since a button on a page that is not shown does
      // not count as visible.
      f.PageControl1->setCurrentWidget(l.Aba);
      EXPECT_TRUE(l.sbAdicionaTodas->isVisible()) << k.lista;
      // "No" adds nothing.
      const int antes = l.Q.recordCount();
      msgs.expectMessage(u(k.confirmacao), zorda::ui::mrNo);
      l.sbAdicionaTodas->Click();
      EXPECT_EQ(l.Q.recordCount(), antes) << k.lista;
      msgs.expectMessage(u(k.confirmacao), zorda::ui::mrYes);
      l.sbAdicionaTodas->Click();
      // Read through the list without reopening it here, so the add itself has to refresh what the
      // user sees.
      EXPECT_EQ(coluna(l, k.campo).join(u','), u(k.depois)) << k.lista;
      EXPECT_EQ(column(QString::fromUtf8(k.consulta)).join(u','), u(k.gravado)) << k.lista;
      // A second run adds nothing.
      msgs.expectMessage(u(k.confirmacao), zorda::ui::mrYes);
      // The question is asked again, but all the master rows are linked by now. The unchanged text
      // also shows that the run does not reset values on the links that exist.
      l.sbAdicionaTodas->Click();
      EXPECT_EQ(column(QString::fromUtf8(k.consulta)).join(u','), u(k.gravado)) << k.lista;
    }
    // The links of one run are written together, so a key fetched once for the whole run would
    // repeat. Four different keys for four tables rule that out.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(DISTINCT ID_TABELA_PRECO_REPRESENTANTE) FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE")), 4)
        << "every link its own key";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);  // the actions put the agent row in edit
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasRepresentante, ThePriceTableLookupOffersOnlyUncancelledTablesNotLinked) {
  // Links table 1 beforehand. With 2 cancelled and 3 having no status, table 4 is the only one
  // left to offer.
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (ID_TABELA_PRECO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE)"
       " VALUES (900, 1, 8700)");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(u("Tabelas de Preço"));
    f.PageControl1->setCurrentWidget(l.Aba);
    // The handler is queued before "Adiciona" is pressed, as the lookup runs inside that click. It
    // works on the global form, whose Query holds the rows on offer.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      QStringList oferecidas;
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) oferecidas << p.Query.field(1).asString();
      EXPECT_EQ(oferecidas, QStringList{QStringLiteral("104")}) << "not the linked, the cancelled nor the empty one";
      // The loop has left the cursor past the last row. "OK" takes the current row, so the cursor
      // goes back to the first one before the click.
      p.Query.first();
      p.B_OK->Click();
    });
    l.sbAdiciona->Click();
    EXPECT_EQ(coluna(l, "NUMERO_TABELA").join(u','), QStringLiteral("101,104"));
    // A cancelled lookup adds nothing.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) { zorda::framework::F_PesquisaGlobal2->B_Cancela->Click(); });
    l.sbAdiciona->Click();
    EXPECT_EQ(l.Q.recordCount(), 2);
    // Delete: "No" keeps the row, "Yes" removes the current one.
    l.Q.first();
    msgs.expectMessage(u("Deseja excluir registro?"), zorda::ui::mrNo);
    l.sbExclui->Click();
    EXPECT_EQ(l.Q.recordCount(), 2);
    msgs.expectMessage(u("Deseja excluir registro?"), zorda::ui::mrYes);
    l.sbExclui->Click();
    EXPECT_EQ(column(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE")),
              QStringList{QStringLiteral("4")});
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);  // the actions put the agent row in edit
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The condition is picked by the text "AV", which the user sees, while the link has to hold its
// key 2.
TEST_F(ListasRepresentante, AConditionChosenByItsCodeIsLinkedByItsKey) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(u("Condições de Pagamento"));
    f.PageControl1->setCurrentWidget(l.Aba);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      // Stops on the row whose code is "AV". The loop has no other end, so it relies on the
      // fixture offering that condition, which is the case while it is not linked.
      for (p.Query.first(); p.Query.field(0).asString() != u"AV"; p.Query.next()) {}
      p.B_OK->Click();
    });
    l.sbAdiciona->Click();
    EXPECT_EQ(coluna(l, "QTDE_PARCELAS"), QStringList{QStringLiteral("1")}) << "no instalment rows show 1";
    EXPECT_EQ(column(QStringLiteral("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO || ':' || CODIGO_REPRESENTANTE"
                                    " FROM ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES")),
              QStringList{QStringLiteral("2:8700")});
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);  // the actions put the agent row in edit
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasRepresentante, TheListButtonsOfAnInactiveEntityDoNothing) {
  // The entity is made inactive after the fixture has given it its links, so the lists are filled
  // and their buttons would have something to act on.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 8700");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(u("Linhas"));
    EXPECT_FALSE(l.sbAdicionaTodas->isEnabled());
    // Clicks the disabled button anyway. No confirmation is queued, and the count stays at the one
    // link that the fixture made.
    l.sbAdicionaTodas->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LINHA_REPRESENTANTE")), 1);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// What a lookup dialog offers (its first column, or the one given) and the choice of the row whose
// first column is `escolhe` (empty: cancelled).
template <class Dialogo>
QStringList oferece(Dialogo& p, const QString& escolhe, int coluna = 0) {
  // The values are sorted as text, so the expected lists do not depend on the lookup's own order,
  // and that order is not tested. By the time the caller compares the result, the dialog has
  // already been closed.
  QStringList out;
  for (p.Query.first(); !p.Query.eof(); p.Query.next()) out << p.Query.field(coluna).asString();
  out.sort();
  if (escolhe.isEmpty()) {
    p.B_Cancela->Click();
    return out;
  }
  // The loop above went past the end, so this one starts again and stops on the wanted row,
  // leaving it current for "OK". The match uses the same column as the returned list.
  for (p.Query.first(); !p.Query.eof() && p.Query.field(coluna).asString() != escolhe; p.Query.next()) {}
  p.B_OK->Click();
  return out;
}

// Opens the editor three times: to change the discount of a linked line, to add a new line, and to
// move that line onto one already linked.
TEST_F(ListasRepresentante, TheLineEditorRefusesADuplicateOnlyWhenTheLineChanged) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(u("Linhas"));
    f.PageControl1->setCurrentWidget(l.Aba);
    EXPECT_EQ(l.Q.fieldByName(QStringLiteral("DESCONTO")).displayText(), QStringLiteral("2,50"));
    // The discount of a linked line changes; its line stays.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Linha"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Linha&>(form);
      EXPECT_EQ(e.Caption(), u("Detalhes Linha Entidade Representante"));
      // Leaves the line field without changing it. The line is linked already, to this very row,
      // so a duplicate check made regardless of a change would refuse it here.
      e.edtLinha->OnExit(e.edtLinha);
      // The editor works on the list's own dataset, so values are typed through l.Q and not
      // through the editor.
      l.Q.fieldByName(QStringLiteral("DESCONTO")).setValue(5);
      e.B_Grava->Click();
      EXPECT_EQ(e.ModalResult(), zorda::ui::mrOk);
    });
    l.sbModifica->Click();
    // The discount is now 5 and "Principal" is still 1: the edit must not clear what it did not
    // touch.
    EXPECT_EQ(column(QStringLiteral("SELECT DESCONTO || ':' || PRINCIPAL FROM ZORDA_VEN.LINHA_REPRESENTANTE WHERE SEQUENCIAL_LINHA = 1")),
              QStringList{QStringLiteral("5:1")});
    // A new line through the lookup, offered only the lines not linked; "Principal" left unticked.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Linha"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Linha&>(form);
      // A dialog inside a dialog: it is queued from within the editor's handler, because it opens
      // while that handler is running.
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal2, QStringLiteral("20"), 1),
                  (QStringList{QStringLiteral("20"), QStringLiteral("30")}));
      });
      e.sbLinha->Click();
      EXPECT_EQ(l.Q.fieldByName(QStringLiteral("DESCRICAO_LINHA")).asString(), u("Suínos"));
      e.B_Grava->Click();
    });
    l.sbAdiciona->Click();
    EXPECT_EQ(coluna(l, "DESCRICAO_LINHA").join(u','), u("Bovinos,Suínos"));
    // A box that was never ticked is stored as null, shown as "-", and not as 0. Discount and
    // surcharge do get a 0 although nothing was typed.
    EXPECT_EQ(column(QStringLiteral("SELECT DESCONTO || ':' || ACRESCIMO || ':' || NVL(TO_CHAR(PRINCIPAL), '-')"
                                    " FROM ZORDA_VEN.LINHA_REPRESENTANTE WHERE SEQUENCIAL_LINHA = 2")),
              QStringList{QStringLiteral("0:0:-")});
    // Changing it to a line already linked: the exit and the save refuse; nothing is written.
    for (l.Q.first(); l.Q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).asString() != u"2"; l.Q.next()) {}
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Linha"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Linha&>(form);
      // Code 10 is the line already linked, so leaving the field is refused with the text shared
      // with an unknown code.
      l.Q.fieldByName(QStringLiteral("CODIGO_LINHA")).setValue(10);
      msgs.expectMessage(TMsgDlgType::mtError, u("Linha não cadastrada ou já vinculada ao agente!"));
      e.edtLinha->OnExit(e.edtLinha);
      // Writes the key directly, past the exit check. This is how the second check, the one made
      // on saving, gets tested by itself.
      l.Q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).setValue(1);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Linha já cadastrada!"));
      // The refused save raises EAbort after its message, which stops the rest of the save. The
      // editor must still be open afterwards, so the user can correct the line.
      EXPECT_THROW(e.B_Grava->Click(), zorda::ui::EAbort);
      EXPECT_TRUE(e.isModalRunning());
      // Leaving the editor with a changed stored row asks twice, and both answers must be "No" for
      // the old line to stay. The queue follows the order in which the two appear.
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), zorda::ui::mrNo);
      e.B_Sair->Click();
      EXPECT_FALSE(e.isModalRunning());
    });
    l.sbModifica->Click();
    EXPECT_EQ(column(QStringLiteral("SELECT SEQUENCIAL_LINHA FROM ZORDA_VEN.LINHA_REPRESENTANTE ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasRepresentante, TheSpeciesEditorRefusesADuplicateAndReopensItsListHoweverItCloses) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(u("Espécie Pagamento"));
    f.PageControl1->setCurrentWidget(l.Aba);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Especie_Cobranca"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Especie_Cobranca&>(form);
      l.Q.fieldByName(QStringLiteral("PEDIDO_MINIMO")).setValue(300);
      e.B_Grava->Click();
    });
    // A double click on the grid opens the editor on the current row, here the link of species 2,
    // the same way "Modifica" does for the lines.
    l.Grade->OnDblClick(l.Grade);
    // The list shows the new minimum without being reopened by the test.
    EXPECT_EQ(coluna(l, "PEDIDO_MINIMO"), QStringList{QStringLiteral("300")});
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Especie_Cobranca"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Especie_Cobranca&>(form);
      // No species 7 exists, so the exit refuses it as unknown. Species 2, set next, does exist
      // and is refused only on saving, because it is linked already.
      l.Q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(7);
      msgs.expectMessage(TMsgDlgType::mtError, u("Espécie Cobrança não Cadastrada !"));
      e.edtEspecie->OnExit(e.edtEspecie);
      l.Q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(2);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Espécie pagamento já cadastrada!"));
      EXPECT_THROW(e.B_Grava->Click(), zorda::ui::EAbort);
      EXPECT_TRUE(e.isModalRunning());
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      e.B_Sair->Click();  // no further question: the new row is dropped
    });
    l.sbAdiciona->Click();
    // The editor was closed without saving, yet the list is back to its single stored row, with
    // the row that was being added gone.
    EXPECT_EQ(l.Q.recordCount(), 1);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES")), 1);
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasRepresentante, TheCategoryEditorSavesThroughTheFrameworkAndOffersOnlyActiveCategories) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(u("Categoria Pedido"));
    f.PageControl1->setCurrentWidget(l.Aba);
    // The agent has no category yet, so "Exclui" warns at once and does not ask for confirmation.
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Não existe nenhum registro para ser excluído!"));
    l.sbExclui->Click();
    EXPECT_EQ(msgs.messages.last().caption, u(".:: Advertência ::."));
    msgs.expectModal(QStringLiteral("TF_Entidade2_RepresentanteCateg"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_RepresentanteCateg&>(form);
      EXPECT_EQ(e.Caption(), u("Categorias do Representante"));
      // An inactive category typed in: CategoriaPedidoAtiva says why, nothing is saved.
      l.Q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(2);
      // Leaving the field gives no message for an inactive category; it just finds no description.
      // The reason is given by the save that follows.
      e.edtCategoria->OnExit(e.edtCategoria);
      EXPECT_EQ(l.Q.fieldByName(QStringLiteral("DESCRICAO")).asString(), QString()) << "not active: no description";
      msgs.expectMessage(u("Atenção! Esta categoria está desativada!"));
      EXPECT_THROW(e.B_Grava->Click(), zorda::ui::EAbort);
      EXPECT_TRUE(e.isModalRunning());
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        // Of the two categories, the lookup offers 1 and leaves out the inactive 2. Picking it
        // replaces the refused key, so the same new row can then be saved.
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("1")), QStringList{QStringLiteral("1")});
      });
      e.sbCategoria->Click();
      EXPECT_EQ(l.Q.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Venda"));
      l.Q.fieldByName(QStringLiteral("DEFAULT")).setValue(1);
      e.B_Grava->Click();
    });
    l.sbAdiciona->Click();
    // DEFAULT is a reserved word in Oracle, so the column name needs its quotes. Reading through
    // committed proves that the save did not leave the link waiting for the agent's own save.
    EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO || ':' || \"DEFAULT\""
                                       " FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700")),
              QStringLiteral("1:1")) << "the framework's save commits";
    EXPECT_EQ(coluna(l, "DESCRICAO_DEFAULT"), QStringList{QStringLiteral("Sim")});
    // The framework delete asks its own question.
    msgs.expectMessage(u("Deseja excluir registro?"), zorda::ui::mrYes);
    l.sbExclui->Click();
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE")), QStringLiteral("0"));
    // No question about saving is queued here, unlike in the tests of the other link lists: adding
    // and deleting a category leave the agent row out of edit.
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasRepresentante, ASubstituteMustBeAnAgentOfKindP) {
  // Two candidates that differ in kind: 9101 is of kind P and gets contact data for the list to
  // show, 9102 is of kind R and must be refused when typed in.
  entidade(8710, "Paula Suplente", "F", "284.736.159-64");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE, FONE, E_MAIL)"
       " VALUES (9101, 'Paula Suplente', 8710, 'P', '(64) 3621-0001', 'paula@exemplo.com.br')");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (9102, 'Rui Representante', 8702, 'R')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(QStringLiteral("Suplente"));
    f.PageControl1->setCurrentWidget(l.Aba);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Suplente"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Suplente&>(form);
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        auto& p = *zorda::framework::F_PesquisaGlobal;
        // This lookup has to be told to search before it has rows to read, so the button is
        // pressed ahead of oferece. The empty choice then cancels it and leaves the field as it
        // was.
        p.B_Pesquisa->Click();
        EXPECT_EQ(oferece(p, QString()), QStringList{QStringLiteral("9101")}) << "kind P with an entity, not yet a substitute";
      });
      e.sbSuplente->Click();
      l.Q.fieldByName(QStringLiteral("CODIGO_SUPLENTE")).setValue(9102);
      msgs.expectMessage(TMsgDlgType::mtError, u("Suplente Inválido !"));
      e.edtSuplente->OnExit(e.edtSuplente);
      l.Q.fieldByName(QStringLiteral("CODIGO_SUPLENTE")).setValue(9101);
      e.edtSuplente->OnExit(e.edtSuplente);
      // The address was never typed: leaving the field with a valid substitute copies it from that
      // agent's row.
      EXPECT_EQ(l.Q.fieldByName(QStringLiteral("E_MAIL")).asString(), QStringLiteral("paula@exemplo.com.br"));
      // The period is not checked: the final date may precede the initial one.
      l.Q.fieldByName(QStringLiteral("DATA_INICIAL")).setValue(QDate(2026, 7, 31));
      l.Q.fieldByName(QStringLiteral("DATA_FINAL")).setValue(QDate(2026, 7, 1));
      e.B_Grava->Click();
    });
    l.sbAdiciona->Click();
    EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_SUPLENTE || ':' || TO_CHAR(DATA_FINAL, 'DD/MM') FROM ZORDA_FIN.SUPLENTE"
                                       " WHERE CODIGO_REPRESENTANTE = 8700")),
              QStringLiteral("9101:01/07"));
    EXPECT_EQ(coluna(l, "RAZAO_SOCIAL"), QStringList{QStringLiteral("Paula Suplente")});
    EXPECT_EQ(l.Q.fieldByName(QStringLiteral("DATA_INICIAL")).displayText(), QStringLiteral("31/07/2026")) << "without the time";
    // As with the categories, the save is already committed and the agent row was not edited, so
    // the form closes without asking.
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasRepresentante, TheOrderNumberBlockAndTheSalesTeam) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& n = *f.Lista(u("Numeração dos Pedidos"));
    // The number block has no page of its own; its controls are on the preferences page, so that
    // one is shown.
    f.PageControl1->setCurrentWidget(f.tsPreferencias);
    // An agent has one block at most. "Adiciona" is therefore on only while there is none: it goes
    // off once the block is posted and comes back after the delete.
    EXPECT_TRUE(n.sbAdiciona->isEnabled()) << "no block yet";
    n.sbAdiciona->Click();
    EXPECT_EQ(n.Q.state(), DataSetState::Insert);
    n.Q.fieldByName(QStringLiteral("SEQUENCIAL_GRUPO")).setValue(3);
    n.Q.fieldByName(QStringLiteral("VALOR_LIMITE")).setValue(1500);
    // The block is edited in place, without an editor form, so posting the dataset is the save.
    n.Q.post();
    EXPECT_EQ(column(QStringLiteral("SELECT SEQUENCIAL_GRUPO || ':' || VALOR_LIMITE FROM ZORDA_VEN.PEDIDO_CONTROLE_NUMERO"
                                    " WHERE CODIGO_REPRESENTANTE = 8700")),
              QStringList{QStringLiteral("3:1500")}) << "written at once";
    EXPECT_FALSE(n.sbAdiciona->isEnabled());
    EXPECT_EQ(n.Q.fieldByName(QStringLiteral("VALOR_LIMITE")).displayText(), QStringLiteral("1.500,00"));
    msgs.expectMessage(u("Deseja excluir registro?"), zorda::ui::mrYes);
    n.sbExclui->Click();
    EXPECT_TRUE(n.sbAdiciona->isEnabled()) << "enabled again after the delete";
    // The team (company of business line "AGRI"): the agent itself may be a member.
    TListaAgente& e = *f.Lista(u("Equipe Vendas"));
    f.PageControl1->setCurrentWidget(f.tsEquipeVendas);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      // Three agents are on offer, matching the three that the fixtures insert: 8700, 9000 and
      // 9001. The choice by column 1 is the agent's own code.
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal2, QStringLiteral("8700"), 1).size(), 3);
    });
    e.sbAdiciona->Click();
    EXPECT_EQ(coluna(e, "CODIGO_VENDEDOR"), QStringList{QStringLiteral("8700")});
    // The team asks with its own wording, "este registro", so the text of the other lists would
    // not match here.
    msgs.expectMessage(u("Deseja excluir este registro?"), zorda::ui::mrYes);
    e.sbExclui->Click();
    EXPECT_EQ(e.Q.recordCount(), 0);
    EXPECT_FALSE(f.Lista(QStringLiteral("Cotas"))->Aba->TabVisible()) << "quotas only for \"OUTR\"";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Adds shares through the editor and checks that the running total follows. A refused share comes
// first, so the total has to start from an empty list.
TEST_F(ListasRepresentante, TheSplitEditorTakesOnlySuppliersAndTheTotalsAreSummedAgain) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    f.PageControl1->setCurrentWidget(f.tsCriterio);
    // Adds one share in company 1. recusa is the text with which "Grava" must refuse, or null when
    // the share must be saved. The inner handler uses these parameters by reference, which works
    // because it runs within the click at the end of the same call.
    const auto share = [&](const char* entidade, const char* percentual, const char* recusa) {
      msgs.expectModal(QStringLiteral("TF_CriterioPagamentoComissao"), [&](TForm& form) {
        auto& e = static_cast<TF_CriterioPagamentoComissao&>(form);
        EXPECT_EQ(e.Caption(), u("Critério Pagamento Comissão"));
        auto& q = f.Q_Criterio;
        q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(QStringLiteral("DP"));
        // The values are set by code, so each field's exit is called after it. The exits turn what
        // was typed, such as "DP", into the key and the description that the row needs.
        e.edtEspecie->OnExit(e.edtEspecie);
        q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(QLatin1String(entidade));
        e.edtEntidade->OnExit(e.edtEntidade);
        q.fieldByName(QStringLiteral("PERCENTUAL_PAGAMENTO")).setValue(QLatin1String(percentual));
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        e.edtEmpresa->OnExit(e.edtEmpresa);
        EXPECT_EQ(q.fieldByName(QStringLiteral("EMPRESA")).asString(), QStringLiteral("Empresa 1"));
        if (recusa) {
          msgs.expectMessage(TMsgDlgType::mtInformation, u(recusa));
          EXPECT_THROW(e.B_Grava->Click(), zorda::ui::EAbort);
          EXPECT_TRUE(e.isModalRunning());
          // The refused row is cancelled before leaving, so the editor has nothing pending and
          // closes without a question.
          q.cancel();
          e.B_Sair->Click();
          return;
        }
        e.B_Grava->Click();
      });
      f.sbAdicionaCriterio->Click();
    };
    // Entity 8700 exists but is not a supplier, so the refusal concerns the role and not an
    // unknown code. 8502 is accepted with the same steps.
    share("8700", "60", "Entidade não cadastrada como Fornecedor!");
    EXPECT_EQ(f.Q_Criterio.recordCount(), 0);
    share("8502", "60", nullptr);
    // PERCENTUAL_TOTAL is read right after the editor has closed: 60 after the first share, 100
    // after the second. A total that was not read again would still be 60 and would stop the form
    // from closing below.
    EXPECT_EQ(f.Q_Criterio.fieldByName(QStringLiteral("PERCENTUAL_TOTAL")).displayText(), QStringLiteral("60,00"));
    share("8502", "40", nullptr);
    EXPECT_EQ(f.Q_Criterio.fieldByName(QStringLiteral("PERCENTUAL_TOTAL")).asFloat(), 100);
    EXPECT_EQ(committed(QStringLiteral("SELECT SUM(PERCENTUAL_PAGAMENTO) FROM ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO")),
              QStringLiteral("100"));
    // No question about saving: the shares are saved by their own editor and leave the agent row
    // untouched.
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning()) << "60 + 40 closes";
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ListasRepresentante, QuotasForAnOUTRCompanyFromTheirButtonsAndPopUpMenu) {
  // The company is switched before the editor opens, as the form picks its pages from the
  // company's line of business. Company 2 is "OUTR", so the pages are the reverse of those seen by
  // the sales team test.
  exec("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(2); END;");
  exec("INSERT INTO ZORDA_VEN.COTA_VENDA (ID_COTA_VENDA, CODIGO_COTA, DESCRICAO, ESPECIE, VOLUME_GERAL) VALUES (1, 'Q1', 'Miúdos', 'QT', 0)");
  exec("INSERT INTO ZORDA_VEN.COTA_VENDA (ID_COTA_VENDA, CODIGO_COTA, DESCRICAO, ESPECIE, VOLUME_GERAL) VALUES (2, 'V1', 'Geral', 'VL', 1)");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(QStringLiteral("Cotas"));
    EXPECT_TRUE(l.Aba->TabVisible());
    EXPECT_FALSE(f.tsEquipeVendas->TabVisible()) << "the team only for \"AGRI\"";
    f.PageControl1->setCurrentWidget(l.Aba);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal2, QStringLiteral("Q1")), (QStringList{QStringLiteral("Q1"), QStringLiteral("V1")}));
    });
    // The handlers of the pop-up menu are reached by position: item 0 adds and item 1 deletes.
    l.Menu->Items()[0]->Click();  // "Adiciona"
    // The stored codes are shown as words: 'QT' as "Quantidade Vendida" and the general volume
    // flag 0 as "Não".
    EXPECT_EQ(coluna(l, "DESCRICAO_ESPECIE").join(u','), QStringLiteral("Quantidade Vendida"));
    EXPECT_EQ(coluna(l, "DESCRICAO_VOLUME_GERAL").join(u','), u("Não"));
    msgs.expectMessage(u("Confirma a inclusão de todas as cotas?"), zorda::ui::mrYes);
    // Q1 was linked through the menu, so the bulk add has only V1 left to link.
    l.sbAdicionaTodas->Click();
    EXPECT_EQ(coluna(l, "CODIGO_COTA").join(u','), QStringLiteral("Q1,V1"));
    msgs.expectMessage(u("Deseja excluir registro?"), zorda::ui::mrYes);
    // The last coluna call left the cursor on the first row, Q1. That is the one deleted, and
    // quota 2 remains.
    l.Menu->Items()[1]->Click();  // "Exclui"
    EXPECT_EQ(column(QStringLiteral("SELECT ID_COTA_VENDA FROM ZORDA_VEN.COTA_VENDA_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700")),
              QStringList{QStringLiteral("2")});
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The agent's customer portfolio: the add dialog's modes (blocked customers and any existing link
// skipped by the bulk modes, one commit per link), "Exclui" and "Ativa".
class CarteiraRepresentante : public ListasRepresentante {
 protected:
  // Builds a map in which each customer differs from the others in one respect: region, block, or
  // an existing link. The tests below rest on these exact combinations, so a new customer changes
  // their expected lists.
  void SetUp() override {
    ListasRepresentante::SetUp();
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (71, 71, 'Rio Verde Sede', 'GO')");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (72, 72, 'Jataí', 'GO')");
    exec("INSERT INTO ZORDA_FIN.SETOR_VENDA (SEQUENCIAL_SETOR_VENDA, DESCRICAO, NOME) VALUES (1, 'Sudoeste', 'Sudoeste')");
    exec("INSERT INTO ZORDA_FIN.SETOR_VENDA (SEQUENCIAL_SETOR_VENDA, DESCRICAO, NOME) VALUES (2, 'Norte', 'Norte')");
    // Sector 1 has regions 11 and 12, sector 2 has 21 and 99. The strings hold the values of one
    // row and are placed whole in the VALUES list.
    for (const char* r : {"11, 'Rio Verde Centro', 1", "12, 'Rio Verde Sul', 1", "21, 'Jataí', 2", "99, 'Outra', 2"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA) VALUES (%1)")
               .arg(QLatin1String(r)));
    int id = 900;  // clear of the sequence's first values
    // Agent 8700 covers 11, 12 and 21; agent 9000 covers 21 and 99. Region 99 is thus a region
    // that exists but is not the tested agent's, which is what makes customer 106 foreign.
    for (const char* r : {"11, 8700", "12, 8700", "21, 8700", "21, 9000", "99, 9000"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE,"
                          " SEQUENCIAL_REGIAO_REPRESENTANT) VALUES (%1, %2)").arg(QLatin1String(r)).arg(++id));
    // 101 region 11; 102 region 11 blocked; 103 region 12; 104 region 21; 105 region 21 with an
    // excluded link; 106 outside the agent's regions; 107 region 11 blocked and released since.
    for (const char* c : {"101, 'Açougue Central', 11, 71", "102, 'Mercado Bloqueado', 11, 71", "103, 'Casa de Carnes Sul', 12, 71",
                          "104, 'Frigo Jataí', 21, 72", "105, 'Empório Excluído', 21, 72", "106, 'Fora da Região', 99, 72",
                          "107, 'Mercado Liberado', 11, 71"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, SEQUENCIAL_REGIAO_VENDA, ID_CIDADE) VALUES (%1)")
               .arg(QLatin1String(c)));
    // The latest entry decides whether a customer is blocked. 102 has D and then B, so it is
    // blocked; 107 has B and then D, so it is free again. Looking for any B in the history would
    // wrongly leave out 107.
    exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, TIPO) VALUES (1, 102, 'D')");
    exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, TIPO) VALUES (2, 102, 'B')");
    exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, TIPO) VALUES (3, 107, 'B')");
    exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, TIPO) VALUES (4, 107, 'D')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, DATA_EXCLUSAO,"
         " USUARIO_EXCLUSAO) VALUES (900, 105, 8700, DATE '2026-01-02', 'ZORDA')");
    // Agent 9000 has one customer for each outcome of copying from an agent: 104 can be taken, 106
    // is outside the regions of 8700, and 102 is blocked.
    for (const char* c : {"901, 104", "902, 106", "903, 102"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
                          " VALUES (%1, 9000)").arg(QLatin1String(c)));
    // links reads through another session, which sees none of these rows before a commit. The
    // first expected value, "105x", already depends on it.
    exec("COMMIT");
  }
  // The agent's links as another session sees them: customer, then "x" when excluded.
  QString links() {
    // NVL2 adds the "x" when DATA_EXCLUSAO is filled, so "101,105x" means an active link to 101
    // and an excluded one to 105. Sorting by code makes the text independent of the order in which
    // the links were made.
    return committed(QStringLiteral("SELECT LISTAGG(CODIGO_CLIENTE || NVL2(DATA_EXCLUSAO, 'x', ''), ',') WITHIN GROUP (ORDER BY CODIGO_CLIENTE)"
                                    " FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700"));
  }
  // Presses "Adiciona" and, in the dialog, the mode (its field typed and left) and "&OK".
  void adiciona(ScriptedMessages& msgs, TF_Entidade2_Representante& f, int modo, const QString& valor,
                const std::function<void(TF_Entidade2_Representante_Adiciona_Cliente&)>& antes = {}, const char* saida = nullptr) {
    // The whole dialog is scripted here, but it runs only at the click in the last statement, once
    // the customer page is shown.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Adiciona_Cliente"), [&](TForm& form) {
      auto& d = static_cast<TF_Entidade2_Representante_Adiciona_Cliente&>(form);
      EXPECT_EQ(d.rgModo->ItemIndex(), int(TF_Entidade2_Representante_Adiciona_Cliente::Todos));
      d.rgModo->setItemIndex(modo);
      d.rgModoClick(d.rgModo);
      // The order must match the mode numbers: 0 region, 1 sector, 2 agent, 3 customer. Mode 4
      // takes all and has no field, hence the guard below.
      TEdit* const campos[] = {d.edtRegiao, d.edtSetor, d.edtAgente, d.edtCliente};
      if (modo < 4) {
        EXPECT_TRUE(campos[modo]->isEnabled());
        campos[modo]->setText(valor);
        if (saida)
          msgs.expectMessage(TMsgDlgType::mtInformation, u(saida));
        // Text set by code does not trigger the exit, so it is called. With saida given, the
        // refusal is queued just before it.
        campos[modo]->OnExit(campos[modo]);
      }
      // Runs between leaving the field and "OK", which is where a caller can queue the message
      // that "OK" is going to show.
      if (antes)
        antes(d);
      d.B_OK->Click();
      // A refused "OK" leaves the dialog open, and the click that opened it would not return.
      // Leaving through "Sair" ends it, while an accepted "OK" has closed it already.
      if (d.isModalRunning())
        d.B_Sair->Click();
    });
    f.PageControl1->setCurrentWidget(f.tsClientes);
    ASSERT_TRUE(f.sbAdicionaCliente->isVisible());
    f.sbAdicionaCliente->Click();
  }
  static QStringList listados(TF_Entidade2_Representante& f) {
    QStringList out;
    // Reads the customers in the order of the grid's dataset, which some tests compare. The cursor
    // is left past the last row.
    for (f.Q_Clientes.first(); !f.Q_Clientes.eof(); f.Q_Clientes.next())
      out << f.Q_Clientes.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString();
    return out;
  }
  // What a click on a row's tick does; the tick is the grid's first column.
  static void marca(TF_Entidade2_Representante& f, const QString& cliente) {
    // Finds the row by customer code, because the rows move as links are added or excluded. It
    // toggles the tick, so a second call for the same customer removes it again. An unknown
    // customer fails the test without ending it.
    for (int r = 0; r < f.dbgClientes->rowCount(); ++r)
      if (f.dbgClientes->rowValue(r, QStringLiteral("CODIGO_CLIENTE")).toString() == cliente) {
        f.dbgClientes->toggleCheck(r, 0);
        return;
      }
    ADD_FAILURE() << "customer " << cliente.toStdString() << " not shown";
  }
};

TEST_F(CarteiraRepresentante, TodosLinksEveryUnblockedCustomerOfTheRegionsOnceWithACommitEach) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    adiciona(msgs, f, 4, QString());
    EXPECT_EQ(links(), QStringLiteral("101,103,104,105x,107")) << "committed; not the blocked, excluded or foreign ones";
    // Jataí comes before Rio Verde Sede, so 104 is first; within the second city the names sort as
    // Açougue, Casa, Mercado. Customer 105 has a link but is not listed, as this view shows the
    // active ones.
    EXPECT_EQ(listados(f), (QStringList{QStringLiteral("104"), QStringLiteral("101"), QStringLiteral("103"), QStringLiteral("107")}))
        << "by city, then name";
    adiciona(msgs, f, 4, QString());
    EXPECT_EQ(links(), QStringLiteral("101,103,104,105x,107")) << "a second run adds nothing";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(CarteiraRepresentante, RegionSectorAgentAndCustomerModes) {
  // saida and ok are independent: a value can be refused on leaving the field, by "OK", by both,
  // or by neither. depois is the full result of links once the dialog has closed.
  struct Caso {
    int modo;
    const char* valor;
    const char* saida;  // the field's exit refuses with this text
    const char* ok;     // "&OK" refuses with this text
    const char* depois;
  };
  // The cases share one form and build on each other, so their order counts. Region 12 brings 103,
  // agent 9000 adds 104, and sector 1 then adds 101 and 107 from region 11. A "0" passes the exit
  // quietly and is stopped by "OK" as no value; the agent's own code 8700 is refused as the source
  // of a copy.
  const Caso casos[] = {
      {0, "0", nullptr, "Região de Venda não Informada!", "105x"},
      {0, "99", "Região de Venda Inválida!", "Região de Venda não Informada!", "105x"},
      {0, "12", nullptr, nullptr, "103,105x"},
      {2, "8700", "Representante Inválido!", "Agente não Informado!", "103,105x"},
      {2, "9000", nullptr, nullptr, "103,104,105x"},  // not 102 (blocked) nor 106 (outside the regions)
      {1, "0", nullptr, "Setor de Entrega não Informado!", "103,104,105x"},
      {1, "1", nullptr, nullptr, "101,103,104,105x,107"},
      {2, "0", nullptr, "Agente não Informado!", "101,103,104,105x,107"},
      {3, "0", nullptr, "Cliente não Informado!", "101,103,104,105x,107"},
      {3, "106", "Cliente Inválido!", "Cliente não Informado!", "101,103,104,105x,107"},
      {3, "102", nullptr, nullptr, "101,102,103,104,105x,107"},  // the one mode that adds a blocked customer
  };
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    for (const Caso& k : casos) {
      adiciona(msgs, f, k.modo, QLatin1String(k.valor), [&](TF_Entidade2_Representante_Adiciona_Cliente& d) {
        // Choosing the mode again empties its field. "OK" then finds no value, which is why the
        // cases refused on exit also expect a "não Informado" text.
        if (k.saida)
          d.rgModoClick(d.rgModo);  // the refused value cleared as a user would
        if (k.ok)
          msgs.expectMessage(TMsgDlgType::mtInformation, u(k.ok));
      }, k.saida);
      // Checked after refusals too, where the text must equal that of the case before.
      EXPECT_EQ(links(), QLatin1String(k.depois)) << k.modo << " " << k.valor;
    }
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(CarteiraRepresentante, ExcluiAndAtivaMoveTheSelectedLinks) {
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
       " VALUES (910, 101, 8700)");
  // ATUALIZADO is set for this link alone, so 103 is the one row that must come out red.
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, ATUALIZADO)"
       " VALUES (911, 103, 8700, '1')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    f.PageControl1->setCurrentWidget(f.tsClientes);
    // A link flagged not updated is drawn red, the others in the grid's own colour.
    for (int r = 0; r < f.dbgClientes->rowCount(); ++r) {
      const bool vermelho = f.dbgClientes->rowValue(r, QStringLiteral("CODIGO_CLIENTE")).toString() == u"103";
      EXPECT_EQ(f.dbgClientes->cellStyle(r, 1).TextColor == QColor(Qt::red), vermelho) << r;
    }
    EXPECT_EQ(f.TituloDocumento(), QStringLiteral("CPF")) << "a natural person in a company of country 55";
    EXPECT_TRUE(f.sbExcluiCliente->isEnabled());
    EXPECT_FALSE(f.sbAtivaCliente->isEnabled());
    // Nothing selected: asked, nothing changes.
    msgs.expectMessage(u("Todos os clientes selecionados serão excluídos. Confirma?"), zorda::ui::mrYes);
    f.sbExcluiCliente->Click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700"
                                    " AND DATA_EXCLUSAO IS NULL")),
              QStringLiteral("2"));
    EXPECT_EQ(f.dbgClientes->columnOfField(QStringLiteral("SELECAO")), 0);
    // Selecting all and then inverting leaves nothing ticked. 101 is then ticked and unticked
    // again, so 103 is the only customer selected when "Exclui" is pressed.
    f.sbSelecionaTodos->Click();
    f.sbInverteSelecao->Click();
    marca(f, QStringLiteral("101"));
    marca(f, QStringLiteral("103"));
    marca(f, QStringLiteral("101"));
    EXPECT_EQ(f.dbgClientes->column(2)->Title, QStringLiteral("CPF")) << "the tick, the code, then the document";
    msgs.expectMessage(u("Todos os clientes selecionados serão excluídos. Confirma?"), zorda::ui::mrYes);
    f.sbExcluiCliente->Click();
    // An exclusion does not delete the link: it fills the date and the user, here the session's
    // own. The link can therefore be brought back by "Ativa".
    EXPECT_EQ(scalar(QStringLiteral("SELECT USUARIO_EXCLUSAO FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 103"
                                    " AND CODIGO_REPRESENTANTE = 8700 AND DATA_EXCLUSAO IS NOT NULL")),
              scalar(QStringLiteral("SELECT USER FROM DUAL")));
    EXPECT_EQ(listados(f), QStringList{QStringLiteral("101")});
    // The excluded view: "Ativa" only.
    f.rgSituacaoCliente->setItemIndex(1);
    f.rgSituacaoCliente->OnClick(f.rgSituacaoCliente);
    EXPECT_EQ(listados(f), (QStringList{QStringLiteral("105"), QStringLiteral("103")})) << "Jataí first";
    EXPECT_FALSE(f.sbAdicionaCliente->isEnabled());
    EXPECT_FALSE(f.sbExcluiCliente->isEnabled());
    EXPECT_TRUE(f.sbAtivaCliente->isEnabled());
    marca(f, QStringLiteral("105"));
    msgs.expectMessage(u("Todos os clientes selecionados serão ativados novamente. Confirma?"), zorda::ui::mrYes);
    f.sbAtivaCliente->Click();
    EXPECT_EQ(listados(f), QStringList{QStringLiteral("103")});
    // Activating clears both the date and the user, so each null shows as one dash. A user left
    // behind would show its name here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(USUARIO_EXCLUSAO, '-') || NVL(TO_CHAR(DATA_EXCLUSAO), '-')"
                                    " FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 105 AND CODIGO_REPRESENTANTE = 8700")),
              QStringLiteral("--"));
    // Moving links between the two views does not touch the agent row, so there is no question on
    // leaving.
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(CarteiraRepresentante, TheRegionEditorChoosesBySectorAndTheSectorsShowTheirRegions) {
  // The company now requires a region, so the end of this test can show the form closing with none
  // left.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET REGIAO_VENDA_AGENTE = 1");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    TListaAgente& l = *f.Lista(u("Regiões de Venda"));
    f.PageControl1->setCurrentWidget(l.Aba);
    // The region list follows the current row of Q_Setores: 11 and 12 for sector 1, then 21 once
    // the cursor moves to sector 2.
    EXPECT_EQ(coluna(l, "SEQUENCIAL_REGIAO_VENDA").join(u','), QStringLiteral("11,12")) << "the first sector's";
    f.Q_Setores.next();
    EXPECT_EQ(coluna(l, "SEQUENCIAL_REGIAO_VENDA").join(u','), QStringLiteral("21"));
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Regiao"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Regiao&>(form);
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        // The sector lookup offers only sectors that still have a region to take. Both regions of
        // sector 1 are linked, while sector 2 still has 99.
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal, QStringLiteral("2"), 1), QStringList{QStringLiteral("2")})
            << "sector 1 has no region left";
      });
      e.sbSetor->Click();
      EXPECT_EQ(l.Q.fieldByName(QStringLiteral("NOME_SETOR")).asString(), QStringLiteral("Norte"));
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        // The region lookup is narrowed by the sector just chosen and leaves out 21, which the
        // agent has already.
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal, QStringLiteral("99"), 1), QStringList{QStringLiteral("99")});
      });
      e.sbRegiao->Click();
      EXPECT_EQ(l.Q.fieldByName(QStringLiteral("NOME_REGIAO")).asString(), QStringLiteral("Outra"));
      e.B_Grava->Click();
      EXPECT_EQ(e.ModalResult(), zorda::ui::mrOk);
    });
    l.sbAdiciona->Click();
    // The positive key shows that the link was given one on saving; the editor never asks for it.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700"
                                    " AND SEQUENCIAL_REGIAO_VENDA = 99 AND SEQUENCIAL_REGIAO_REPRESENTANT > 0")),
              QStringList{QStringLiteral("1")});
    // A region the agent has already.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Detalhe_Regiao"), [&](TForm& form) {
      auto& e = static_cast<TF_Entidade2_Representante_Detalhe_Regiao&>(form);
      // Sector and region are written straight to the row, past the lookups that would not have
      // offered them, so the check made on saving has to refuse the duplicate.
      l.Q.fieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).setValue(1);
      l.Q.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setValue(11);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Região de venda já cadastrada!"));
      EXPECT_THROW(e.B_Grava->Click(), zorda::ui::EAbort);
      EXPECT_TRUE(e.isModalRunning());
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), zorda::ui::mrNo);
      e.B_Sair->Click();
    });
    l.sbAdiciona->Click();
    // The three regions of the fixture plus 99; the refused duplicate added nothing.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700")), 4);
    // Deleting every region still lets the form close.
    for (int i = 0; i < 4; ++i) {
      // The list shows one sector at a time, and the four regions are spread over two. Reopening
      // it before each delete gives the button a row to work on until none is left.
      f.AbreLista(l);
      msgs.expectMessage(u("Deseja excluir registro?"), zorda::ui::mrYes);
      l.sbExclui->Click();
    }
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 8700")), 0);
    // Here the deletes themselves raised the flag. It is what lets the form close although the
    // company requires a region and the agent has none.
    EXPECT_TRUE(f.Excluiu_Regiao_Representante);
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning());
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Opens the three lookups of the add dialog in one visit and leaves without adding. Each one has
// its own rule for what it offers.
TEST_F(CarteiraRepresentante, TheDialogsLookupsOfferWhatTheAgentMayTake) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante_Adiciona_Cliente"), [&](TForm& form) {
      auto& d = static_cast<TF_Entidade2_Representante_Adiciona_Cliente&>(form);
      // The dialog opens in the mode that takes all customers, where the region button has no use
      // and is off until its mode is chosen.
      EXPECT_FALSE(d.sbRegiao->isEnabled());
      d.rgModo->setItemIndex(TF_Entidade2_Representante_Adiciona_Cliente::RegiaoVenda);
      d.rgModoClick(d.rgModo);
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
        // Regions 11, 12 and 21 are the agent's own; 99 is not on offer. The choice fills both the
        // code field and the name beside it.
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal, QStringLiteral("12")),
                  (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("21")}));
      });
      d.sbRegiao->Click();
      EXPECT_EQ(d.edtRegiao->Text(), QStringLiteral("12"));
      EXPECT_EQ(d.lblRegiao->Caption(), QStringLiteral("Rio Verde Sul"));
      d.rgModo->setItemIndex(TF_Entidade2_Representante_Adiciona_Cliente::Cliente);
      d.rgModoClick(d.rgModo);
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        // The blocked 102 is on offer, in line with the customer mode being able to link it. 105
        // is left out because of its excluded link and 106 because of its region.
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("102")),
                  (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104"),
                               QStringLiteral("107")}))
            << "no customer with any link to the agent, none outside its regions";
      });
      d.sbCliente->Click();
      EXPECT_EQ(d.lblCliente->Caption(), QStringLiteral("Mercado Bloqueado"));
      d.rgModo->setItemIndex(TF_Entidade2_Representante_Adiciona_Cliente::Agente);
      d.rgModoClick(d.rgModo);
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        // The agent itself is not offered as a source, nor is 9001, which has no customers in the
        // fixture. The empty choice cancels the lookup.
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QString()), QStringList{QStringLiteral("9000")});
      });
      d.sbAgente->Click();
      d.B_Sair->Click();
    });
    f.PageControl1->setCurrentWidget(f.tsClientes);
    f.sbAdicionaCliente->Click();
    // The question comes although no customer was added: pressing "Adiciona" is enough to put the
    // agent row in edit.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The forms are Qt widgets, so the QApplication must exist before the first test and outlive the
// last one. It also takes its own arguments out of argc and argv before GoogleTest reads the rest.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, which is nonzero when a test fails.
  return RUN_ALL_TESTS();
}
