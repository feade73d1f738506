// The role forms' contract seen through the livestock advisor: "&Detalhe" opens the role's form
// from the role table, the form opens its row (or starts a new one with its defaults), the save
// writes the row and one link by the role type's key without committing, the master commits after;
// an inactive entity gives a read-only form with only "Sair"; the closing question's three answers;
// the code lookups over F_PesquisaGlobal2; the roles without a form keep their refusal.

#include "entities/livestockadvisor/U_Entidade2_AssessorPecuario.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>

namespace {

// Decodes a literal as UTF-8, so that expectations with accents, such as "Descrição", compare
// correctly with the text of the form.
QString u(const char* s) { return QString::fromUtf8(s); }

// Gives the tests two natural persons without an advisor row, 8600 active and 8601 inactive, and
// the two code tables the form looks its descriptions up in: commission types 1 and 2, and closing
// type 1. A test that needs an existing advisor row inserts it itself.
class PapelAssessor : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    // The code edits open their search through this global, so it has to exist before a test
    // presses the lookup key.
    zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    entidade(8600, "Joaquim Assessor", "F", "529.982.247-25", {QStringLiteral("RG_INSCRICAO='1234567'")});
    entidade(8601, "Assessor Inativo", "F", "111.444.777-35", {QStringLiteral("ATIVA=0")});
    exec("INSERT INTO ZORDA_PEC.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO) VALUES (1, 'Por cabeça')");
    exec("INSERT INTO ZORDA_PEC.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO) VALUES (2, 'Percentual')");
    exec("INSERT INTO ZORDA_FIN.TIPO_FECHAMENTO_COMISSAO (ID_TIPO_FECHAMENTO_COMISSAO, DESCRICAO) VALUES (1, 'Mensal')");
    for (int c : {3, 4, 5, 6, 7, 9}) direito(c, 1);
  }
  void TearDown() override {
    // The search form was created on `app`, so it is freed while the base fixture is still up, and
    // the pointer is cleared for the next SetUp to fill again.
    zorda::framework::F_PesquisaGlobal2->Free();
    zorda::framework::F_PesquisaGlobal2 = nullptr;
    EntidadeTest::TearDown();
  }
  // "&Detalhe" with the advisor radio; act runs while the advisor form is shown.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_AssessorPecuario&)>& act) {
    editor->Radio(PapelEntidade::Assessor)->setChecked(true);
    // The expectation is queued before the click because the click returns only after the form has
    // closed. All checks on the open form therefore have to run inside `act`; afterwards the
    // global pointer must be empty again.
    msgs.expectModal(QStringLiteral("TF_Entidade2_AssessorPecuario"), [&](TForm& f) {
      EXPECT_EQ(F_Entidade2_AssessorPecuario.get(), &f);
      act(static_cast<TF_Entidade2_AssessorPecuario&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_AssessorPecuario.get(), nullptr) << "released";
  }
};

}  // namespace

TEST_F(PapelAssessor, ANewRowIsSavedWithItsLinkAndTheMasterCommitsAfter) {
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_AssessorPecuario& f) {
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_EQ(f.Caption(), u("Entidade Assessor Pecuário"));
    EXPECT_EQ(f.Q_AssessorPecuario.state(), zorda::data::DataSetState::Insert) << "no row: a new one from the show";
    EXPECT_EQ(f.Q_AssessorPecuario.fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 8600);
    // The new row already has its own key while still in insert state, before anything is saved.
    EXPECT_FALSE(f.Q_AssessorPecuario.fieldByName(QStringLiteral("ID_ASSESSOR_PECUARIO")).isNull());
    EXPECT_FALSE(f.B_Grava->isEnabled()) << "the show leaves the save button off until a change";
    // The lookup: F3 in the code edit opens F_PesquisaGlobal2 and the chosen code gets its description.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      EXPECT_EQ(p.Query.field(1).displayLabel(), u("Descrição"));
      // The loop has no test for the end of the rows: it relies on the commission type 2 seeded in
      // SetUp being in the result.
      for (p.Query.first(); p.Query.field(0).asInteger() != 2; p.Query.next()) {}
      p.B_OK->Click();
    });
    // 114 is the virtual key code of F3. The handler is called directly, so no keyboard focus is
    // needed.
    int f3 = 114;
    f.edtTipoComissao->OnKeyDown(f.edtTipoComissao, f3, Qt::NoModifier);
    EXPECT_EQ(f.Q_AssessorPecuario.fieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO")).asString(), u("Percentual"));
    EXPECT_EQ(f.Result.toInt(), 2);
    EXPECT_TRUE(f.B_Grava->isEnabled()) << "a change turns it on";
    // A typed code: found, and unknown (an empty description, no message).
    f.Q_AssessorPecuario.fieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO")).setValue(1);
    // Setting the field does not stand in for leaving the edit, where the description is looked
    // up, so the exit handler is called by hand after the value is set.
    f.edtTipoFechamento->OnExit(f.edtTipoFechamento);
    EXPECT_EQ(f.Q_AssessorPecuario.fieldByName(QStringLiteral("DESCRICAO_TIPO_FECHAMENTO")).asString(), u("Mensal"));
    f.Q_AssessorPecuario.fieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO")).setValue(9);
    f.edtTipoFechamento->OnExit(f.edtTipoFechamento);
    EXPECT_EQ(f.Q_AssessorPecuario.fieldByName(QStringLiteral("DESCRICAO_TIPO_FECHAMENTO")).asString(), QString());
    // Replaces the unknown code 9 with the seeded 1, because the stored row is expected to read
    // 2|1.
    f.Q_AssessorPecuario.fieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO")).setValue(1);
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_COMISSAO || '|' || ID_TIPO_FECHAMENTO_COMISSAO FROM ZORDA_PEC.ASSESSOR_PECUARIO"
                                    " WHERE ID_ENTIDADE = 8600")),
              QStringLiteral("2|1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8600")),
              QStringLiteral("306"))
        << "the type's key, not its code";
    // Read together with the `scalar` checks above: those already find the row and the link, while
    // `committed` still counts 0. The save has therefore written inside a transaction that is left
    // for the master to commit.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.ASSESSOR_PECUARIO WHERE ID_ENTIDADE = 8600")),
              QStringLiteral("0"))
        << "the role form commits nothing";
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.ASSESSOR_PECUARIO WHERE ID_ENTIDADE = 8600")),
            QStringLiteral("1"))
      << "the master commits once the form closed";
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8600")),
            QStringLiteral("1"));
  EXPECT_TRUE(editor->Indicador(PapelEntidade::Assessor)->Checked()) << "the master reloaded";

  // Again: the row is edited, the link is not added twice; always asked on closing, Yes saves.
  detalhe(msgs, [&](TF_Entidade2_AssessorPecuario& f) {
    EXPECT_EQ(f.Q_AssessorPecuario.state(), zorda::data::DataSetState::Edit);
    EXPECT_EQ(f.Q_AssessorPecuario.fieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO")).asString(), u("Percentual"));
    f.Q_AssessorPecuario.fieldByName(QStringLiteral("ID_TIPO_COMISSAO")).setValue(1);
    // The answer is scripted before the click, since the question is asked and answered while the
    // click is still running.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrYes);
    f.B_Sair->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_TIPO_COMISSAO FROM ZORDA_PEC.ASSESSOR_PECUARIO WHERE ID_ENTIDADE = 8600")),
            QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8600")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelAssessor, TheClosingQuestionsAnswers) {
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_AssessorPecuario& f) {
    // The two questions have the same text and differ only in the answer, so they are scripted one
    // at a time, each just before its own click.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrCancel);
    f.B_Sair->Click();
    EXPECT_TRUE(f.isModalRunning()) << "Cancel keeps the form open";
    EXPECT_EQ(f.Q_AssessorPecuario.state(), zorda::data::DataSetState::Insert) << "the edit still pending";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning());
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.ASSESSOR_PECUARIO")), 0) << "No saves nothing";
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8600")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelAssessor, AnInactiveEntityIsReadOnlyButStillAsked) {
  // The row and its link exist beforehand, so the form opens on stored data. Commission type 1
  // must still be there at the end, since the question is answered with No.
  exec("INSERT INTO ZORDA_PEC.ASSESSOR_PECUARIO (ID_ASSESSOR_PECUARIO, ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (40, 8601, 1)");
  vincula(8601, 6);
  ScriptedMessages msgs;
  abre(8601);
  detalhe(msgs, [&](TF_Entidade2_AssessorPecuario& f) {
    EXPECT_TRUE(f.edtTipoComissao->isReadOnly());
    EXPECT_FALSE(f.sbPesquisaComissao->isEnabled());
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_COMISSAO FROM ZORDA_PEC.ASSESSOR_PECUARIO WHERE ID_ENTIDADE = 8601")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Every role of the master editor opens a form of its own: none is refused.
TEST_F(PapelAssessor, EveryRoleHasItsForm) {
  // A null result would mean that the role has no form. The roles are listed by hand, so a new one
  // is covered only once it is added here.
  for (PapelEntidade p : {PapelEntidade::Cliente, PapelEntidade::Representante, PapelEntidade::Fornecedor,
                          PapelEntidade::Transportadora, PapelEntidade::Pecuarista, PapelEntidade::Assessor,
                          PapelEntidade::Funcionario, PapelEntidade::Cooperado, PapelEntidade::Terceiro})
    EXPECT_NE(FormularioPapel(p), nullptr) << Info(p).Formulario;
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, so it is built ahead of the
  // tests, whose SetUp already creates forms.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
