// The supplier form's lists: the units registry with its CT-e units, the supplied families, groups
// and materials (delete guard, the bulk dialog, the bulk add and the multi-selection delete), the
// accounts per entry category and per company, occurrences and warehouses.

#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "entities/supplier/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "entities/supplier/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "entities/supplier/U_Entidade2_Fornecedor_Grupo.h"
#include "entities/supplier/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "entities/supplier/U_Unidade_Medida.h"
#include "entities/supplier/U_Unidade_Medida_Detalhe.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

#include <QApplication>
#include <QTest>

namespace {

// Decodes UTF-8, so that expected texts with accents compare equal to the captions and messages of
// the forms.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

// The tests script the expected dialogs in a ScriptedMessages, open supplier 8502 with abre(),
// work inside detalhe() and finish by checking what was stored. The base rows in SetUp are shared
// by the tests, so changing a group, link or branch row there changes several expected strings.
class FornecedorListas : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Filial 2', 'AGRI')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (3, 'Outra 3', 'AGRI')");
    // Makes company 1 a branch of company 2, while company 3 stays unrelated. The account and
    // parameter tests depend on this one row to decide whose accounts and parameters apply.
    exec("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)");
    // This is an UPDATE, so supplier 8502 must already exist once the base SetUp has run.
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET SITUACAO = 'A', FORMA_LANCAMENTO = 'B' WHERE CODIGO_FORNECEDOR = 8502");
    exec("INSERT INTO ZORDA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (5, 'Embalagens')");
    exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES (5, 1, 'Caixas', 1)");
    exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES (5, 2, 'Filmes', 1)");
    // Group 3 is the inactive one (ATIVO 0) and must be left out of the bulk link. Group 4 is
    // active but not linked yet, so it shows that the bulk link added something.
    exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES (5, 3, 'Sacos', 0)");
    exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES (5, 4, 'Etiquetas', 1)");
    exec("INSERT INTO ZORDA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (6, 'Insumos')");
    exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES (6, 1, 'Sal', 1)");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    // Both materials belong to group 5/1. Group 5/2 stays without any, which the bulk add needs
    // for its "no materials" message.
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_UNIDADE_MEDIDA)"
         " VALUES (501, 'Caixa 20 kg', 5, 1, 'UN')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_UNIDADE_MEDIDA)"
         " VALUES (502, 'Caixa 30 kg', 5, 1, 'UN')");
    // The supplier starts with 5/1 and 5/2 linked. 5/4 and 6/1 stay free for the tests that add
    // links.
    exec("INSERT INTO ZORDA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8502, 5, 1)");
    exec("INSERT INTO ZORDA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8502, 5, 2)");
    direito(3, 1);
    // The lookups show these two shared dialogs through global pointers, so both must exist before
    // a test opens a lookup.
    zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
    zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  }
  // Frees the dialogs while the base fixture is still up and clears the pointers, so nothing is
  // left pointing at a freed form when the next test starts.
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal->Free();
    zorda::framework::F_PesquisaGlobal = nullptr;
    zorda::framework::F_PesquisaGlobal2->Free();
    zorda::framework::F_PesquisaGlobal2 = nullptr;
    EntidadeTest::TearDown();
  }
  // Opens the supplier form from the editor and runs act while it is modal. The expectation has to
  // be registered before the click, because the click opens the form. The callback must close the
  // form itself, with B_Sair or B_Grava, or the click does not return.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Fornecedor&)>& act) {
    editor->Radio(PapelEntidade::Fornecedor)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor"), [&](TForm& f) { act(static_cast<TF_Entidade2_Fornecedor&>(f)); });
    editor->bbEditTipoEntidade->click();
  }
  static void escolheAba(TF_Entidade2_Fornecedor& f, TTabSheet* aba) { f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(aba)); }
  // Moves the list's own cursor and leaves it on the matching row, so callers use it to select a
  // group as well as to test for one. Without a match the cursor ends past the last row and no
  // group is selected for a following step.
  static bool localizaGrupo(TF_Entidade2_Fornecedor& f, int familia, int grupo) {
    auto& q = f.qryGrupoFornecedor;
    for (q.first(); !q.eof(); q.next())
      if (q.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger() == familia &&
          q.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger() == grupo)
        return true;
    return false;
  }
  // Returns the supplier's links ordered by family and group, such as "5/1,5/2". The fixed order
  // lets tests compare the whole list as one string.
  QString links() {
    return committed(QStringLiteral("SELECT LISTAGG(CODIGO_FAMILIA || '/' || CODIGO_GRUPO, ',') WITHIN GROUP (ORDER BY CODIGO_FAMILIA,"
                                    " CODIGO_GRUPO) FROM ZORDA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FORNECEDOR = 8502"));
  }
  // Gives each link as material, the supplier's code for it and unit, such as "501:501:UN". Oracle
  // concatenates NULL as nothing, so a missing unit would show as "501:501:".
  QString materiais() {
    return committed(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || CODIGO_MATERIAL_FORNECEDOR || ':' || CODIGO_UNIDADE_MEDIDA, ',')"
                                    " WITHIN GROUP (ORDER BY CODIGO_MATERIAL) FROM ZORDA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 8502"));
  }
};

// Follows one group through its whole life: empty group refused, materials added, second add
// refused, group delete blocked, materials deleted, group deleted. The steps build on each other,
// so their order matters.
TEST_F(FornecedorListas, MaterialsAreAddedInBulkAndDeletedBySelection) {
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    EXPECT_TRUE(f.tsArmazem->TabVisible()) << "an AGRI company";
    escolheAba(f, f.tsFornecimento);
    // Family 5, group 2 has no material in the catalogue.
    ASSERT_TRUE(localizaGrupo(f, 5, 2));
    // Runs the scroll handler explicitly, so the material list and its buttons match the located
    // group without depending on the cursor moves having fired it.
    f.qryGrupoFornecedor.afterScroll(f.qryGrupoFornecedor);
    EXPECT_TRUE(f.sbInsMaterialFornecedor->isEnabled());
    EXPECT_FALSE(f.sbDelMaterialFornecedor->isEnabled()) << "no material listed";
    // Expected messages are scripted before the click that raises them, since the click does not
    // return until the message has been answered.
    msgs.expectMessage(TMsgDlgType::mtError, u("Não existe materiais cadastrados pertencentes a família Embalagens e grupo Filmes"));
    f.sbInsMaterialFornecedor->Click();
    // Family 5, group 1: both materials linked, each with its own code and unit.
    ASSERT_TRUE(localizaGrupo(f, 5, 1));
    f.qryGrupoFornecedor.afterScroll(f.qryGrupoFornecedor);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Deseja incluir todos os materiais pertencentes a família Embalagens e grupo Caixas ?"),
                       zorda::ui::mrYes);
    f.sbInsMaterialFornecedor->Click();
    // The supplier's code starts out equal to the material code and the unit is taken from the
    // MATERIAL row, hence 501:501:UN. Reading with committed() while the form is still open shows
    // that no later save is needed.
    EXPECT_EQ(materiais(), QStringLiteral("501:501:UN,502:502:UN")) << "each committed";
    EXPECT_EQ(f.qryFornecimento.recordCount(), 2);
    EXPECT_EQ(f.qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 501) << "on the first material added";
    // With 501 and 502 already linked nothing is left to add, so the same button reports an error
    // and does not ask its question.
    msgs.expectMessage(TMsgDlgType::mtError, u("Todos os materiais desta família/grupo já foram adicionados"));
    f.sbInsMaterialFornecedor->Click();
    // The group cannot go while it has materials.
    msgs.expectMessage(TMsgDlgType::mtError, u("É necessario excluir os materiais! "));
    f.sbDelGrupoFornecedor->Click();
    // Deleting asks first, then needs a selection.
    f.DBGrid5->ClearSelection();
    // The question comes first and the check for a selection second, so two messages are due even
    // though nothing gets deleted. Swapping these two expectations would break the script.
    msgs.expectMessage(u("Deseja excluir o(s) registro(s)?"), zorda::ui::mrYes);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("ATENÇÃO: É necessário selecionar o(s) materiais(es) !"));
    f.sbDelMaterialFornecedor->Click();
    f.DBGrid5->SelectAll();
    msgs.expectMessage(u("Deseja excluir o(s) registro(s)?"), zorda::ui::mrYes);
    // With the rows selected only the question remains. The list being empty afterwards is what
    // allows the group to be deleted next.
    f.sbDelMaterialFornecedor->Click();
    EXPECT_EQ(f.qryFornecimento.recordCount(), 0);
    // Now the group goes, after its question.
    msgs.expectMessage(u("Deseja excluir esta linha?"), zorda::ui::IDYES);
    // The same button that was refused above now gets as far as its question, because no material
    // of 5/1 is linked any more.
    f.sbDelGrupoFornecedor->Click();
    EXPECT_FALSE(localizaGrupo(f, 5, 1));
    f.B_Sair->Click();
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.MATERIAL_FORNECEDOR")), 0);
  // Only 5/1 was deleted, so 5/2 from the fixture must still be there.
  EXPECT_EQ(links(), QStringLiteral("5/2"));
  EXPECT_EQ(msgs.verify(), QString());
}

// A material that cannot be linked stops the bulk add: what was committed before stays and is listed.
TEST_F(FornecedorListas, ABulkAddThatFailsKeepsAndListsWhatWasCommitted) {
  // Drawing a number from the sequence tells which keys the form will get. If NEXTVAL returns 10,
  // proximo is 11: material 501 takes 11, while the row inserted below already holds 12, so 502
  // collides.
  const int proximo = numero(QStringLiteral("SELECT ZORDA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL FROM DUAL")) + 1;
  // The second material would take the key of a link that exists already.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL,"
                      " CODIGO_MATERIAL_FORNECEDOR) VALUES (%1, 1, 501, '501')")
           .arg(proximo + 1));
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsFornecimento);
    ASSERT_TRUE(localizaGrupo(f, 5, 1));
    f.qryGrupoFornecedor.afterScroll(f.qryGrupoFornecedor);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Deseja incluir todos os materiais pertencentes a família Embalagens e grupo Caixas ?"),
                       zorda::ui::mrYes);
    // The database's error goes on to the application's handler.
    EXPECT_ANY_THROW(f.sbInsMaterialFornecedor->Click());
    // The row occupying the key belongs to supplier 1, and materiais() reads supplier 8502 only.
    // The string therefore holds nothing but the link made by the bulk add.
    EXPECT_EQ(materiais(), QStringLiteral("501:501:UN")) << "the first one committed";
    // The list has to be refreshed even though the add ended in an exception. This is an ASSERT
    // because the field read next needs a current row.
    ASSERT_EQ(f.qryFornecimento.recordCount(), 1) << "and listed";
    EXPECT_EQ(f.qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 501);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(FornecedorListas, BulkDialogLinksTheFamilysActiveGroupsAfterOneQuestion) {
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    // The expectation for the inner dialog is registered inside the outer form's callback, because
    // the dialog opens while the supplier form is still modal.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor_Grupo_Adiciona"), [&](TForm& d) {
      auto& a = static_cast<TF_Entidade2_Fornecedor_Grupo_Adiciona&>(d);
      EXPECT_EQ(a.Caption(), u("Família / Grupo"));
      // A group can be chosen only within a family. With no family the group edit is disabled, and
      // it follows the family's text as soon as that changes, before the edit is left.
      EXPECT_FALSE(a.neditGrupo->isEnabled());
      a.neditFamilia->setText(QStringLiteral("5"));
      EXPECT_TRUE(a.neditGrupo->isEnabled());
      // setText moves no focus, so the exit handler is called directly. It looks up the family's
      // name and, with no group given, shows that the whole family is meant.
      a.neditFamiliaExit(a.neditFamilia);
      EXPECT_EQ(a.lbFamilia->Caption(), QStringLiteral("Embalagens"));
      EXPECT_EQ(a.lbGrupo->Caption(), QStringLiteral("<Todos>"));
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Deseja incluir todos os registros da familia \"Embalagens\" ?"), zorda::ui::mrYes);
      a.SpeedButton2->Click();
    });
    f.sbAdicionaTodosGrupoFornecedor->Click();
    // 5/4 was not linked when the form opened, so finding it proves both the insert and the
    // refresh of the list.
    EXPECT_TRUE(localizaGrupo(f, 5, 4)) << "the list is reopened";
    // Both zero: every family, after its own question. The codes show without decimals, with the
    // thousands separator.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor_Grupo_Adiciona"), [&](TForm& d) {
      auto& a = static_cast<TF_Entidade2_Fornecedor_Grupo_Adiciona&>(d);
      EXPECT_EQ(a.neditGrupo->displayText(), QStringLiteral("0"));
      a.neditFamilia->setText(QStringLiteral("1234"));
      EXPECT_EQ(a.neditFamilia->displayText(), QStringLiteral("1.234"));
      // Going back to zero disables the group edit again, and both zeros together select the
      // question about all families.
      a.neditFamilia->setText(QStringLiteral("0"));
      EXPECT_FALSE(a.neditGrupo->isEnabled());
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Deseja incluir todas as familias e grupos ?"), zorda::ui::mrYes);
      a.SpeedButton2->Click();
    });
    f.sbAdicionaTodosGrupoFornecedor->Click();
    f.B_Sair->Click();
  });
  // The fixture gives 5/1 and 5/2, the first dialog adds 5/4 and the second adds 6/1. The links
  // that existed before appear once, so the bulk add skips what is already linked.
  EXPECT_EQ(links(), QStringLiteral("5/1,5/2,5/4,6/1")) << "inactive group 3 left out";
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(FornecedorListas, GroupEditorRefusesADuplicate) {
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor_Grupo"), [&](TForm& d) {
      auto& e = static_cast<TF_Entidade2_Fornecedor_Grupo&>(d);
      // Here the values go straight into the editor's dataset. The caption "Caixas" below shows
      // that the group name follows the field values with no exit handler called.
      e.qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(5);
      e.qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).setValue(1);
      EXPECT_EQ(e.lbGrupo->Caption(), QStringLiteral("Caixas"));
      msgs.expectMessage(u("Esta família e este grupo de materiais já estão cadastrados."));
      e.B_Grava->Click();
      // After the refusal the editor must stay open with its row still pending, so that correcting
      // the group alone is enough for the second attempt.
      EXPECT_TRUE(e.isModalRunning());
      // 5/4 is an existing group the supplier does not have yet, so the same pending row can now
      // be saved and the editor closes with mrOk.
      e.qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).setValue(4);
      e.B_Grava->Click();
      EXPECT_EQ(e.ModalResult(), zorda::ui::mrOk);
    });
    f.sbInsGrupoFornecedor->Click();
    EXPECT_EQ(f.qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger(), 4) << "the list stands on the saved row";
    f.B_Sair->Click();
  });
  EXPECT_EQ(links(), QStringLiteral("5/1,5/2,5/4"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(FornecedorListas, CategoryAccountsOfTheCompanyAndItsBranches) {
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (11, 'Compra de embalagens', 1)");
  // Accounts 71 and 72 are both active supplier accounts and differ in company, 2 against 3.
  // Whether 2111 or 2113 is accepted therefore depends only on how that company relates to the
  // current one.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (71, 'Fornecedores filial', 2111, 2, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (72, 'Fornecedores outra', 2113, 3, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (71)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (72)");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    // Opens the category editor, fills it and tries to save. An empty erro means the save must
    // succeed and close the editor. Otherwise the message is expected, the editor must still be
    // open, and it is left by answering no to the question about saving.
    const auto conta = [&](const QVariant& empresa, int numero, const QString& erro) {
      msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor_Conta_Categoria"), [&](TForm& d) {
        auto& e = static_cast<TF_Entidade2_Fornecedor_Conta_Categoria&>(d);
        auto& q = e.qryContaCategoria;
        // An invalid QVariant leaves the company empty, which is how the calls below ask for an
        // account without naming a company.
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(11);
        q.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(numero);
        if (!erro.isEmpty())
          msgs.expectMessage(erro);
        e.B_Grava->Click();
        if (!erro.isEmpty()) {
          EXPECT_TRUE(e.isModalRunning()) << erro.toStdString();
          msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::IDNO);
          e.B_Sair->Click();
        }
      });
      f.sbInsCtaCateg->Click();
    };
    // No company: the current one (1) and its branch 2, whose account is accepted.
    conta(QVariant(), 2111, QString());
    // An account of an unrelated company is not found.
    conta(QVariant(), 2113, u("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"));
    // A company without a chart of its own (its head company's account is found).
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (4, 'Filial 4', 'AGRI')");
    // Company 4 becomes a branch of 2 but gets no account rows of its own, so naming it must be
    // refused even though 2111 exists in company 2.
    exec("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 4)");
    conta(4, 2111, u("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"));
    // The same category and account again.
    conta(QVariant(), 2111, u("Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas."));
    // Of the four attempts only the first was saved, so one row proves that the refused ones left
    // nothing in the list.
    EXPECT_EQ(f.qryContaCategoria.recordCount(), 1);
    msgs.expectMessage(u("Deseja excluir esta linha?"), zorda::ui::IDYES);
    f.sbDelCtaCateg->Click();
    EXPECT_EQ(f.qryContaCategoria.recordCount(), 0);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The supplier's account: a supplier account shows its description; an account that is none clears
// it before the warning.
TEST_F(FornecedorListas, TheSupplierAccountExitFillsOrClearsTheDescription) {
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (81, 'Fornecedores', 2111, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (82, 'Caixa', 1101, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (81)");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsContabilidade);
    // The record must be in edit state first, because the exit handler writes the description into
    // DESCRICAO_CONTA.
    f.qryFornecedor.edit();
    const auto& descricao = f.qryFornecedor.fieldByName(QStringLiteral("DESCRICAO_CONTA"));
    f.dbeContaContabil->setText(QStringLiteral("2111"));
    f.dbeContaContabilExit(f.dbeContaContabil);
    EXPECT_EQ(descricao.asString(), QStringLiteral("Fornecedores"));
    // 1101 is an existing, active account of company 1. It is refused only because it has no row
    // in CONTA_CONTABIL_FORNECEDOR.
    f.dbeContaContabil->setText(QStringLiteral("1101"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Conta não parametrizada, ou não existe no Norvalis"));
    EXPECT_THROW(f.dbeContaContabilExit(f.dbeContaContabil), zorda::data::SilentAbort);
    EXPECT_TRUE(descricao.asString().isEmpty()) << "no description of another account beside it";
    // The supplier record is still being edited, so leaving asks about saving. Answering no drops
    // the refused account.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(FornecedorListas, AccountsPerCompany) {
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (81, 'Fornecedores', 2111, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (82, 'Caixa', 1101, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (81)");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsContabilidade);
    EXPECT_FALSE(f.Pnl_ContaAnaliticaAutomatica->isVisible()) << "no parameters ask for it";
    // The supplier's own account excludes them.
    f.qryFornecedor.edit();
    // The single account of the supplier and the accounts per company exclude each other. While
    // CONTA has a value the add button only warns, so the test clears it again before going on.
    f.qryFornecedor.fieldByName(QStringLiteral("CONTA")).setValue(2111);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação."));
    f.SpeedButton2->Click();
    f.qryFornecedor.fieldByName(QStringLiteral("CONTA")).clear();
    // The grid's own keys add no row.
    f.Q_ParametroConta.append();
    // An append made directly on the dataset ends in Browse at once. Only the button opens a new
    // row, which is why the tests add rows through SpeedButton2.
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Browse);
    // An account that is no supplier account is refused; a supplier account is written at once.
    f.SpeedButton2->Click();
    ASSERT_EQ(f.Q_ParametroConta.state(), DataSetState::Insert);
    f.Q_ParametroConta.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    f.Q_ParametroConta.fieldByName(QStringLiteral("CONTA")).setValue(1101);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Conta não parametrizada, ou não existe no Norvalis"));
    EXPECT_ANY_THROW(f.Q_ParametroConta.post());
    // The refused post keeps the row in Insert with its company, so it is enough to correct the
    // account and post again.
    f.Q_ParametroConta.fieldByName(QStringLiteral("CONTA")).setValue(2111);
    f.Q_ParametroConta.post();
    // The user enters account number 2111, but the row stores the account's code, 81.
    EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_EMPRESA || '/' || CODIGO_CONTA_CONTABIL FROM ZORDA_FIS.PARAMETRO_FORNECEDOR"
                                       " WHERE CODIGO_FORNECEDOR = 8502")),
              QStringLiteral("1/81"));
    // A row left without its account is discarded.
    f.SpeedButton2->Click();
    f.Q_ParametroConta.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    EXPECT_ANY_THROW(f.Q_ParametroConta.post());
    // Unlike a refused account, a missing one drops the whole row: the dataset is back in Browse
    // and only the stored row remains, with no message shown.
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Browse);
    EXPECT_EQ(f.Q_ParametroConta.recordCount(), 1);
    msgs.expectMessage(u("Deseja excluir o registro ?"), zorda::ui::IDYES);
    f.SpeedButton3->Click();
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.PARAMETRO_FORNECEDOR")), QStringLiteral("0"));
    f.B_Sair->Click();
  });
}

// The per-company grid driven as a user does: typed cells, the column checks on leaving a column,
// leaving the grid posts the row and the next save keeps it.
TEST_F(FornecedorListas, AccountsPerCompanyTypedIntoTheGrid) {
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (81, 'Fornecedores', 2111, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (82, 'Caixa', 1101, 1, 1)");
  // Account 83 is a supplier account but inactive, and 82 is active but no supplier account. Each
  // one fails a single check, so the two messages can be told apart.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (83, 'Fornecedores antigos', 2112, 1, 0)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (81)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (83)");
  // LISTAGG over no rows gives NULL, which NVL turns into '-', so "nothing stored" can be compared
  // as a string. Ordering by the ID keeps the rows in the sequence of their keys.
  const QString gravadas = QStringLiteral("SELECT NVL(LISTAGG(CODIGO_EMPRESA || '/' || CODIGO_CONTA_CONTABIL, ',') WITHIN GROUP"
                                          " (ORDER BY ID_PARAMETRO_FORNECEDOR), '-') FROM ZORDA_FIS.PARAMETRO_FORNECEDOR");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsContabilidade);
    f.activateWindow();
    // Keyboard focus is given only in an active window, and the checks below depend on focus
    // entering and leaving the grid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* g = f.DBGrid3;
    f.SpeedButton2->Click();
    ASSERT_EQ(f.Q_ParametroConta.state(), DataSetState::Insert);
    ASSERT_TRUE(g->hasFocus()) << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : std::string("none"))
                               << " visible " << g->isVisible() << " active " << f.isActiveWindow();
    const int nova = g->rowCount();
    // A company without a chart of accounts keeps the user in its cell.
    EXPECT_TRUE(g->setCellText(nova, 0, QStringLiteral("9")));
    msgs.expectMessage(TMsgDlgType::mtError, u("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
    // Moving to column 2 first checks the company in column 0. 9 has no accounts, so the move is
    // refused, the cell text is not taken and CONTA stays empty.
    EXPECT_FALSE(g->setCellText(nova, 2, QStringLiteral("2111")));
    EXPECT_EQ(g->SelectedIndex(), 0);
    EXPECT_TRUE(f.Q_ParametroConta.fieldByName(QStringLiteral("CONTA")).isNull());
    EXPECT_TRUE(g->setCellText(nova, 0, QStringLiteral("1")));
    // 1101 is accepted as text here because the account is checked only when its column is left,
    // which the next step does.
    EXPECT_TRUE(g->setCellText(nova, 2, QStringLiteral("1101")));
    EXPECT_EQ(f.Q_ParametroConta.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString(), QStringLiteral("Empresa 1"));
    // Leaving the account column: an account of the company that is no supplier account, then an inactive one.
    msgs.expectMessage(TMsgDlgType::mtError, u("Conta inexistente ou não cadastrada para esta empresa!"));
    g->setSelectedIndex(3);
    // The failed check puts the user back in the account column, so the next text can be typed
    // over the wrong one.
    EXPECT_EQ(g->SelectedIndex(), 2);
    EXPECT_TRUE(g->setCellText(nova, 2, QStringLiteral("2112")));
    msgs.expectMessage(TMsgDlgType::mtError, u("Conta Contábil informada está desativada!"));
    g->setSelectedIndex(3);
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Insert);
    // Both refusals left the row pending, so nothing may have reached the table yet.
    EXPECT_EQ(committed(gravadas), QStringLiteral("-"));
    // Leaving the grid posts the row; the next save keeps it.
    EXPECT_TRUE(g->setCellText(nova, 2, QStringLiteral("2111")));
    // Moving the focus to another control is what posts the row. No button is clicked between the
    // typing and the stored "1/81".
    f.dbeContaContabil->setFocus();
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Browse);
    EXPECT_EQ(committed(gravadas), QStringLiteral("1/81"));
    EXPECT_EQ(g->rowText(0, 3), QStringLiteral("Fornecedores"));
    // An account that is no supplier account typed over the stored row's (posted as it is typed):
    // refused, and the row shows no description of the account it had.
    g->setFocus();
    g->setSelectedIndex(2);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Conta não parametrizada, ou não existe no Norvalis"));
    // Overtyping a stored row posts at once. Inside dispatchEvent the refusal shows up as the
    // warning and the unfinished edit, with no exception expected in the test.
    zorda::ui::dispatchEvent(g, [&] { g->setCellText(0, 2, QStringLiteral("1101")); });
    EXPECT_NE(f.Q_ParametroConta.state(), DataSetState::Browse);
    EXPECT_EQ(g->rowText(0, 3), QString());
    EXPECT_EQ(committed(gravadas), QStringLiteral("1/81"));
    // The refused edit is still open with its description blank. Cancelling brings back the stored
    // account and its text.
    f.Q_ParametroConta.cancel();
    EXPECT_EQ(g->rowText(0, 3), QStringLiteral("Fornecedores"));
    // Puts the supplier itself into edit state before saving. The account row was written earlier,
    // so this save must neither lose it nor write it twice.
    f.qryFornecedor.edit();
    f.B_Grava->Click();
  });
  EXPECT_EQ(committed(gravadas), QStringLiteral("1/81"));
  // Opens the form a second time, so the row and its description now come from the database and
  // not from the earlier grid.
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsContabilidade);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* g = f.DBGrid3;
    EXPECT_EQ(f.Q_ParametroConta.recordCount(), 1);
    EXPECT_EQ(g->rowText(0, 3), QStringLiteral("Fornecedores"));
    // Arrow down on the last row adds no row.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Browse);
    EXPECT_EQ(f.Q_ParametroConta.recordCount(), 1);
    // Leaving the company column empty discards the row.
    f.SpeedButton2->Click();
    ASSERT_EQ(f.Q_ParametroConta.state(), DataSetState::Insert);
    // Leaves column 0 while the company is still empty. The row is dropped without a message,
    // unlike the unknown company 9 above, which kept it open.
    g->setSelectedIndex(2);
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Browse);
    EXPECT_EQ(f.Q_ParametroConta.recordCount(), 1);
    // F3: the companies with a chart, then the supplier accounts of the row's company; the chosen account posts the row.
    f.SpeedButton2->Click();
    // F3 looks up whatever the selected column holds: companies in column 0, accounts in column 2.
    // Only company 1 has accounts in this test, so it is the only one offered.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      QStringList empresas;
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) empresas << p.Query.field(0).asString();
      EXPECT_EQ(empresas, QStringList{QStringLiteral("1")});
      p.Query.first();
      p.B_OK->Click();
    });
    g->setSelectedIndex(0);
    QTest::keyClick(g, Qt::Key_F3);
    EXPECT_EQ(f.Q_ParametroConta.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString(), QStringLiteral("Empresa 1"));
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      QStringList contas;
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) contas << p.Query.field(0).asString();
      // 2112 is offered although it is inactive, because the list goes by supplier accounts. 1101
      // is missing for the opposite reason.
      EXPECT_EQ(contas, (QStringList{QStringLiteral("2111"), QStringLiteral("2112")}));
      // The loop above ran to the end of the query, so the cursor must return to the first row
      // before OK picks it.
      p.Query.first();
      p.B_OK->Click();
    });
    g->setSelectedIndex(2);
    QTest::keyClick(g, Qt::Key_F3);
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Browse);
    // The first 1/81 was typed in the earlier session, and the second comes from the two lookups,
    // whose last choice posted the row without leaving the grid.
    EXPECT_EQ(committed(gravadas), QStringLiteral("1/81,1/81"));
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Before the account lookups the user is told when no supplier account is open to him; the lookup goes on.
TEST_F(FornecedorListas, AccountLookupsTellWhenNoSupplierAccountIsOpen) {
  // The company has a chart of accounts, none of them a supplier account.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (82, 'Caixa', 1101, 1, 1)");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsContabilidade);
    const QString aviso = u("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de Entidades\".");
    // The notice comes before the lookup and does not replace it, so a message and a dialog are
    // both scripted for one click.
    msgs.expectMessage(TMsgDlgType::mtInformation, aviso);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) { zorda::framework::F_PesquisaGlobal->B_Cancela->Click(); });
    f.sbPesquisaContaContabil->Click();
    // Verifying here ties a missing notice to this lookup. The next step expects the same text, so
    // a check only at the end could not tell which lookup failed to show it.
    EXPECT_EQ(msgs.verify(), QString());
    // The per-company account lookup, for the row's company.
    f.SpeedButton2->Click();
    // The account lookup works for the row's company, so the company must be filled in before F3
    // is pressed.
    f.Q_ParametroConta.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    msgs.expectMessage(TMsgDlgType::mtInformation, aviso);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [](TForm&) { zorda::framework::F_PesquisaGlobal2->B_Cancela->Click(); });
    f.DBGrid3->setSelectedIndex(2);
    QTest::keyClick(f.DBGrid3, Qt::Key_F3);
    EXPECT_EQ(msgs.verify(), QString());
    // With a supplier account of the company no notice comes.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
         " VALUES (81, 'Fornecedores', 2111, 1, 1)");
    // The account is added while the form stays open. The next F3 must notice it, so only the
    // dialog is scripted and no notice.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (81)");
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [](TForm&) { zorda::framework::F_PesquisaGlobal2->B_Cancela->Click(); });
    f.DBGrid3->setSelectedIndex(2);
    QTest::keyClick(f.DBGrid3, Qt::Key_F3);
    // Drops the row opened only for the lookups, so that leaving the form finds nothing pending.
    f.Q_ParametroConta.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// A failure of the supplier's analytic-account routine: the text, a carriage return, the database's message.
TEST_F(FornecedorListas, AnalyticAccountFailureNamesTheDatabaseMessageAfterACarriageReturn) {
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    // This test creates no account 777, so the routine fails with its "not found" message.
    f.Edt_ContaSintetica->setText(QStringLiteral("777"));
    try {
      // The routine is called directly and the error caught by hand, because the test needs its
      // text. Reaching the line after the call means nothing was thrown, and that is reported as a
      // failure.
      f.ContaAnalitica.Insere(1, 8502);
      ADD_FAILURE() << "no error raised";
    } catch (const zorda::ui::Error& e) {
      EXPECT_TRUE(e.text().startsWith(u("Ocorreu erro ao incluir Conta Contábil Automaticamente \r"))) << e.text().toStdString();
      EXPECT_TRUE(e.text().endsWith(u("Conta sintética não encontrada."))) << e.text().toStdString();
      // With no line feed anywhere in the text, the break between the two parts has to be a lone
      // carriage return.
      EXPECT_FALSE(e.text().contains(u'\n'));
    }
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The model lookups name what they look up; the supply tab focuses its search edit.
TEST_F(FornecedorListas, ModelLookupCaptionsAndTheSupplyTabFocus) {
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    escolheAba(f, f.tbsRecebimento);
    QString titulo;
    // Records the caption while the dialog is open and then cancels. Both lookups use this
    // handler, and titulo is overwritten each time, so it must be checked before the next click.
    const auto cancela = [&titulo](TForm& d) {
      titulo = d.Caption();
      zorda::framework::F_PesquisaGlobal->B_Cancela->Click();
    };
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), cancela);
    f.Btn_RecModeloArquivo->Click();
    EXPECT_EQ(titulo, QStringLiteral("Pesquisa Modelo Arquivo"));
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), cancela);
    f.Btn_RecModeloEtiqueta->Click();
    EXPECT_EQ(titulo, QStringLiteral("Pesquisa Modelo Etiqueta"));
    // Both lookups share one dialog, so a caption that was not put back would show up in the next,
    // unrelated search. The trailing space belongs to the default text.
    EXPECT_EQ(zorda::framework::F_PesquisaGlobal->Caption(), QStringLiteral("Pesquisa ")) << "the shared dialog's caption comes back";
    escolheAba(f, f.tsFornecimento);
    EXPECT_TRUE(f.edtPesqFornecimento->hasFocus());
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The supply tab's two search selectors start on their first entry (the codes): the search edits
// take digits only from the start.
TEST_F(FornecedorListas, SupplySearchSelectorsStartOnTheirFirstEntry) {
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    escolheAba(f, f.tsFornecimento);
    EXPECT_EQ(f.cbPesqFornecimento->ItemIndex(), 0);
    EXPECT_EQ(f.cbPesqFornecimento->Text(), u("Código Família"));
    EXPECT_EQ(f.cbPesqMatFornecimento->ItemIndex(), 0);
    EXPECT_EQ(f.cbPesqMatFornecimento->Text(), u("Código Material"));
    // The letter is dropped and the digit kept, which shows that the filter for codes applies
    // before the user has touched the selector.
    QTest::keyClicks(f.edtPesqFornecimento, QStringLiteral("x5"));
    EXPECT_EQ(f.edtPesqFornecimento->text(), QStringLiteral("5")) << "a family code: digits only";
    // A search that finds nothing is ignored, on an empty list too (no material linked yet).
    ASSERT_TRUE(f.qryFornecimento.isEmpty());
    QTest::keyClicks(f.edtPesqMatFornecimento, QStringLiteral("c50"));
    EXPECT_EQ(f.edtPesqMatFornecimento->text(), QStringLiteral("50")) << "a material code: digits only";
    // Typing 9 after the 5 already there gives 59. The fixture has only families 5 and 6, so the
    // search finds nothing and the list must stay on family 5.
    QTest::keyClicks(f.edtPesqFornecimento, QStringLiteral("9"));
    EXPECT_EQ(f.qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger(), 5) << "stays where it was";
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The warehouse editor's "Cadastrar Cep" opens the postal-code form; the supplier-code lookup, when
// enabled, fills the supplier's name.
TEST_F(FornecedorListas, WarehousePostalCodeFormAndSupplierLookup) {
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_FornecedorArmazemDetalhe"), [&](TForm& d) {
      auto& e = static_cast<TF_Entidade2_FornecedorArmazemDetalhe&>(d);
      QString cep;
      // The postal-code form opens on top of the warehouse editor, which is itself open on the
      // supplier form. It is closed with mrCancel, so only its caption is recorded and no postal
      // code is chosen.
      msgs.expectModal(QStringLiteral("TF_CEP"), [&cep](TForm& c) {
        cep = c.Caption();
        c.setModalResult(zorda::ui::mrCancel);
      });
      e.bCadRegiao->Click();
      EXPECT_EQ(cep, QStringLiteral("Pesquisa CEP"));
      EXPECT_FALSE(e.bFornecedor->isEnabled());
      // On a new warehouse the supplier is fixed and its lookup disabled. The test enables both
      // controls itself to reach the lookup code.
      e.dbdtCODIGO_FORNECEDOR->setEnabled(true);
      e.bFornecedor->setEnabled(true);
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [](TForm&) {
        auto& p = *zorda::framework::F_PesquisaGlobal;
        EXPECT_EQ(p.Query.field(0).displayLabel(), u("Razão Social"));
        // Column 0 holds the name and column 1 the code. The empty loop only moves the cursor,
        // stopping on 8502, because OK takes the current row.
        for (p.Query.first(); !p.Query.eof() && p.Query.field(1).asString() != QLatin1String("8502"); p.Query.next()) {}
        p.B_OK->Click();
      });
      e.bFornecedor->Click();
      // The editor works on the supplier form's own qryArmazem, so the chosen code and name can be
      // read from the outer form while the editor is still open.
      EXPECT_EQ(f.qryArmazem.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString(), QStringLiteral("8502"));
      EXPECT_EQ(f.qryArmazem.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(), QStringLiteral("Embalagens Cerrado S.A."));
      // The lookup changed the pending row, so leaving the editor asks about saving. No discards
      // the warehouse, and the supplier form then closes without a question.
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), zorda::ui::mrNo);
      e.B_Sair->Click();
    });
    f.btnAddArmazem->Click();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The list tabs' popup menus: Ctrl+Del on the per-company list asks the delete question.
TEST_F(FornecedorListas, PopupShortcutsClickTheListButtons) {
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA)"
       " VALUES (81, 'Fornecedores', 2111, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (81)");
  // Stores a row before the form opens, so there is something for the shortcut to delete.
  exec("INSERT INTO ZORDA_FIS.PARAMETRO_FORNECEDOR (ID_PARAMETRO_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)"
       " VALUES (1, 8502, 1, 81)");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsContabilidade);
    ASSERT_EQ(f.Q_ParametroConta.recordCount(), 1);
    QStringList itens;
    for (auto* i : f.DBGrid3->PopupMenu->Items()) itens << i->Caption;
    EXPECT_EQ(itens, (QStringList{QStringLiteral("&Adiciona"), QStringLiteral("&Exclui")}));
    // The key is sent to the grid, whose popup menu offers the same two actions as the buttons
    // beside it.
    f.DBGrid3->setFocus();
    msgs.expectMessage(u("Deseja excluir o registro ?"), zorda::ui::IDYES);
    QTest::keyClick(f.DBGrid3, Qt::Key_Delete, Qt::ControlModifier);
    // Checked before going on, so a shortcut that did not raise the question fails here and not in
    // the steps with the Insert key.
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(f.Q_ParametroConta.recordCount(), 0);
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.PARAMETRO_FORNECEDOR")), QStringLiteral("0"));
    // Insert on the list adds a row as the button does.
    QTest::keyClick(f.DBGrid3, Qt::Key_Insert);
    EXPECT_EQ(f.Q_ParametroConta.state(), DataSetState::Insert);
    f.Q_ParametroConta.cancel();
    // The supplied groups' list carries "Adiciona Todos".
    QStringList grupos;
    for (auto* i : f.dbgGrupoFornecedor->PopupMenu->Items()) grupos << i->Caption;
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("&Adiciona"), QStringLiteral("&Modifica"), QStringLiteral("&Exclui"),
                                   QStringLiteral("Adiciona Todos")}));
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The companies whose parameters count are those the branch table lists with the current company as
// branch or as head: company 1 is a branch of 2, so 2's parameters count and its own do not; a head
// company counts itself; a company the table does not list has none.
TEST_F(FornecedorListas, TheAutomaticPanelFollowsTheParametersOfTheBranchTable) {
  struct Caso {
    int parametros;  // company of the parameter row
    int atual;       // the current company
    bool visivel;
  };
  // With branch row (2, 1), the first case shows 2's parameters for its branch 1, and the second
  // ignores 1's own. The third is the head with its own parameters, the fourth a company without a
  // branch row, and the last shows that a branch's parameters do not reach its head.
  const Caso casos[] = {{2, 1, true}, {1, 1, false}, {2, 2, true}, {3, 3, false}, {1, 2, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "parametros " << c.parametros << " empresa " << c.atual);
    // Leaves exactly one parameter row per case, so a row from an earlier case cannot make the
    // panel visible.
    exec("DELETE FROM ZORDA_FIS.PARAMETROS");
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETROS (CODIGO_EMPRESA, CRIAR_CONTA_ANALIT_FORNECEDOR, UTILIZA_CONTAS_ANALITICAS,"
                        " TIPO_CLASSIFICACAO_FORNEC) VALUES (%1, 1, 1, 'C')")
             .arg(c.parametros)
             .toUtf8()
             .constData());
    // The current company belongs to the database session and must be set before the editor is
    // opened, since the form decides about the panel from it.
    exec(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(%1); END;").arg(c.atual));
    ScriptedMessages msgs;
    abre(8502);
    detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
      escolheAba(f, f.tsContabilidade);
      // isVisibleTo() asks whether the panel would show within the form, whatever the state of the
      // form's window. The tab has to be selected first, because the children of a hidden page do
      // not count as visible.
      EXPECT_EQ(f.Pnl_ContaAnaliticaAutomatica->isVisibleTo(&f), c.visivel);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString());
    // The loop opens a new editor for every case, so the old one is freed here. Clearing both
    // pointers keeps them from referring to the freed form in the next pass or in TearDown.
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
}

TEST_F(FornecedorListas, AnalyticAccountTypeMismatchNamesBothTypes) {
  // The parameters of the head company of the current one (company 1 is a branch of 2).
  exec("INSERT INTO ZORDA_FIS.PARAMETROS (CODIGO_EMPRESA, CRIAR_CONTA_ANALIT_FORNECEDOR, UTILIZA_CONTAS_ANALITICAS, TIPO_CLASSIFICACAO_FORNEC)"
       " VALUES (2, 1, 1, 'C')");
  // Account 4100 is classed 'D' while the parameter asks for 'C'. Those two codes appear in the
  // message as "Despesas" and "Custo".
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA, TIPO_CLASSIFICACAO)"
       " VALUES (90, 'Despesas gerais', 4100, 1, 1, 'D')");
  // Account 91 names 90 as its superior, so 4100 has an account below it.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA, CODIGO_CONTA_SUPERIOR)"
       " VALUES (91, 'Despesa', 4101, 1, 1, 90)");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.tsContabilidade);
    EXPECT_TRUE(f.Pnl_ContaAnaliticaAutomatica->isVisibleTo(&f));
    EXPECT_TRUE(f.SpB_ConfirmaContaAnalitica->isEnabled());
    f.Edt_ContaSintetica->setText(QStringLiteral("4100"));
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       u("Atenção! O Tipo da Conta Sintética Informada \"Despesas\" não é o mesmo tipo de conta parametrizado em "
                         "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Fornecedor \"Custo\"."));
    // The mismatch stops the exit with an exception after the warning, and the label for the
    // analytic account must stay empty.
    EXPECT_ANY_THROW(f.Edt_ContaSintetica->OnExit(f.Edt_ContaSintetica));
    EXPECT_EQ(f.Lbl_ContaAnalitica->Caption(), QString());
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(FornecedorListas, OccurrencesAndWarehouses) {
  exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('TN', 'Tonelada')");
  ScriptedMessages msgs;
  abre(8502);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor_Ocorrencia"), [&](TForm& d) {
      auto& e = static_cast<TF_Entidade2_Fornecedor_Ocorrencia&>(d);
      EXPECT_TRUE(e.DBMemo1->isEnabled());
      // The author of a new occurrence is filled in on insert with the database user, before
      // anything is typed.
      EXPECT_EQ(f.Q_Ocorrencia.fieldByName(QStringLiteral("USUARIO")).asString(), scalar(QStringLiteral("SELECT USER FROM DUAL")));
      f.Q_Ocorrencia.fieldByName(QStringLiteral("HISTORICO")).setValue(QStringLiteral("Entrega atrasada"));
      e.B_Grava->Click();
    });
    f.SpeedButton1->Click();
    // The time part reads 0000, so the creation date is stored without a time of day. The supplier
    // code was not entered by the test either; the form filled it in.
    EXPECT_EQ(committed(QStringLiteral("SELECT HISTORICO || '|' || CODIGO_FORNECEDOR || '|' || TO_CHAR(DATA_CRIACAO, 'HH24MI')"
                                       " FROM ZORDA_MAT.OCORRENCIA_FORNECEDOR")),
              QStringLiteral("Entrega atrasada|8502|0000"));
    exec("UPDATE ZORDA_MAT.OCORRENCIA_FORNECEDOR SET USUARIO_LEITURA = 'COMPRAS', DATA_LEITURA = SYSDATE");
    // The row was changed by a statement outside the form, so the query is closed and opened again
    // before the editor can see the reader and the date.
    f.Q_Ocorrencia.close();
    f.Q_Ocorrencia.open();
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor_Ocorrencia"), [&](TForm& d) {
      auto& e = static_cast<TF_Entidade2_Fornecedor_Ocorrencia&>(d);
      EXPECT_FALSE(e.DBMemo1->isEnabled()) << "a settled occurrence";
      e.B_Sair->Click();
    });
    f.b_modifica_ocorrencia->Click();
    // A warehouse: the address by its postal code, an unknown unit cleared.
    msgs.expectModal(QStringLiteral("TF_Entidade2_FornecedorArmazemDetalhe"), [&](TForm& d) {
      auto& e = static_cast<TF_Entidade2_FornecedorArmazemDetalhe&>(d);
      auto& q = f.qryArmazem;
      EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(), QStringLiteral("Embalagens Cerrado S.A."));
      EXPECT_FALSE(e.dbdtCODIGO_FORNECEDOR->isEnabled());
      q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("GALPAO"));
      // A typed address is put in first to show that the one belonging to the postal code replaces
      // it.
      q.fieldByName(QStringLiteral("ENDERECO")).setValue(QStringLiteral("RUA DIGITADA"));
      q.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("75901-000"));
      e.dbdtCEPExit(e.dbdtCEP);
      EXPECT_EQ(q.fieldByName(QStringLiteral("ENDERECO")).asString(), u("Rua Goiás"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("CIDADE")).asString(), QStringLiteral("Rio Verde"));
      // There is no unit XX, so leaving the edit empties the field without a message. TN was
      // inserted at the start of the test and is kept.
      q.fieldByName(QStringLiteral("UNIDADE_MEDIDA")).setValue(QStringLiteral("XX"));
      e.dbdtUnidadeExit(e.dbdtUnidade);
      EXPECT_TRUE(q.fieldByName(QStringLiteral("UNIDADE_MEDIDA")).isNull());
      q.fieldByName(QStringLiteral("UNIDADE_MEDIDA")).setValue(QStringLiteral("TN"));
      e.dbdtUnidadeExit(e.dbdtUnidade);
      // After a known code has filled the address, an unknown one must empty it again, so a
      // warehouse cannot keep the address of another postal code.
      q.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("11111-111"));
      e.dbdtCEPExit(e.dbdtCEP);
      EXPECT_TRUE(q.fieldByName(QStringLiteral("ENDERECO")).isNull()) << "an unknown CEP clears the address";
      e.B_Grava->Click();
    });
    f.btnAddArmazem->Click();
    f.B_Sair->Click();
  });
  // The NVL makes the cleared address visible as "-". The unit TN shows that the valid value typed
  // after the rejected XX was the one saved.
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME || '|' || NVL(ENDERECO, '-') || '|' || UNIDADE_MEDIDA FROM ZORDA_MAT.ARMAZEM")),
            QStringLiteral("GALPAO|-|TN"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Keeps the units list in a member so that TearDown can free it even when a test stops early. The
// pointer is null if the list was not created.
class UnidadesMedida : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.CTE_UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('01', 'KG')");
    // Unit KGL already holds CT-e unit 01, so a second unit asking for 01 must be refused with
    // KGL's code and name in the message.
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO, UNIDADE_MEDIDA_CTE) VALUES ('KGL', 'Quilo', '01')");
  }
  void TearDown() override {
    if (lista)
      lista->Free();
    EntidadeTest::TearDown();
  }
  TF_Unidade_Medida* lista = nullptr;
};

TEST_F(UnidadesMedida, KeyInUpperCaseAndOneUnitPerCteUnit) {
  ScriptedMessages msgs;
  lista = zorda::ui::create<TF_Unidade_Medida>(&app);
  lista->Show();
  EXPECT_EQ(lista->Caption(), QStringLiteral("Unidade de Medida"));
  msgs.expectModal(QStringLiteral("TF_Unidade_Medida_Detalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_Unidade_Medida_Detalhe&>(f);
    auto& q = lista->Query1;
    EXPECT_EQ(d.Caption(), QStringLiteral("Detalhe de Unidade de Medida"));
    // FATOR has a default on a new row. The test does not set it, yet it is stored as "D" at the
    // end.
    EXPECT_EQ(q.fieldByName(QStringLiteral("FATOR")).asString(), QStringLiteral("D"));
    // Entered in lower case on purpose: the final query finds the row under 'KG', which shows that
    // the key was converted.
    q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).setValue(QStringLiteral("kg"));
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Quilograma"));
    // Only CT-e unit 01 exists, so 09 brings the warning and the field is emptied. The valid 01
    // then fills in its description, KG.
    q.fieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).setValue(QStringLiteral("09"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"));
    d.DBUnidMedCteExit(d.DBUnidMedCte);
    EXPECT_TRUE(q.fieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).isNull());
    q.fieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).setValue(QStringLiteral("01"));
    d.DBUnidMedCteExit(d.DBUnidMedCte);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_UNIDADE_CTE")).asString(), QStringLiteral("KG"));
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       u("Operação Não Permitida! A Unidade de Medida \"KGL-Quilo\" já está vinculada a esta Unidade de Medida CTe.\r\n"
                         "Somente é permitido vincular a Unidade de Medida de CTe a apenas uma Unidade de Medida!"));
    EXPECT_ANY_THROW(d.B_Grava->Click());
    // The refused save leaves the detail form open. Without a CT-e unit the rule of one unit per
    // CT-e unit does not apply, so the same row can now be saved.
    q.fieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).clear();
    d.B_Grava->Click();
  });
  lista->B_Novo->Click();
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO || '|' || FATOR FROM ZORDA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = 'KG'")),
            QStringLiteral("Quilograma|D"));
  EXPECT_EQ(msgs.verify(), QString());
}

}  // namespace

// Widgets need a QApplication, so it is created before the tests and lives until they have run. It
// also takes Qt's own options out of argc and argv before GoogleTest reads the rest.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
