// The roles of the master editor: the rights that enable the radios, "&Excluir" and its nine
// deletes, "&Detalhe" (the master applied, the registration check, the exclusions between employee
// and third party, the role forms not in this system), the close of a new entity without a role,
// and the role-form save that every role form shares.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/tests/entitiestest.h"

#include <QApplication>

namespace {

// Adds nothing to the base fixture, whose editor member holds the form that abre() opens.
class Papeis : public EntidadeTest {};

QString u(const char* s) { return QString::fromUtf8(s); }

// Reads the radios in the editor's own order, the same one so() uses, so a whole row of rights is
// checked with one comparison and an unexpected extra radio fails as well as a missing one.
std::vector<bool> habilitados(TF_Entidade2_Detalhe* e) {
  std::vector<bool> r;
  for (TRadioButton* b : e->radios) r.push_back(b->isEnabled());
  return r;
}

// Index of each role in the editor's order (Papeis()): customer, agent, supplier, carrier, rancher,
// advisor, employee, cooperative member, third party.
std::vector<bool> so(std::initializer_list<PapelEntidade> papeis) {
  // Starts with every role off, so so({}) expects no enabled radio. Customer and supplier give
  // true at positions 0 and 2 and false at the other seven.
  std::vector<bool> r(9, false);
  for (PapelEntidade p : papeis) r[size_t(IndicePapel(p))] = true;
  return r;
}

}  // namespace

TEST_F(Papeis, RightsEnableTheRadios) {
  ScriptedMessages msgs;
  // No item in the user's setup: no radio, the master still editable.
  abre(8501);
  EXPECT_EQ(habilitados(editor), so({}));
  EXPECT_FALSE(editor->bbEditTipoEntidade->isEnabled());
  EXPECT_TRUE(editor->edtNome->isEnabled() && !editor->edtNome->isReadOnly());
  editor->Close();
  // The global is cleared before the form is freed and editor is nulled after it, so neither
  // pointer is left on a dead form when abre() opens the next one. The same steps follow each
  // close in these tests where another editor is opened.
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;

  // The arguments of direito() are the role code, the registration right, the right to change the
  // document and the full right. Omitted ones are left at their defaults.
  direito(3, 1);        // supplier: registration right
  direito(1, 0, 0, 1);  // customer: full right
  direito(2, 0);        // agent: neither
  abre(8501);
  // Either the registration or the full right is enough. The agent has a setup row with both off,
  // which counts the same as no row.
  EXPECT_EQ(habilitados(editor), so({PapelEntidade::Cliente, PapelEntidade::Fornecedor}));
  editor->Close();
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;

  // An inactive entity: only the roles it already has.
  abre(8503);
  // The customer and supplier rights are still in place, but 8503 is inactive and has neither
  // role, so they enable nothing.
  EXPECT_EQ(habilitados(editor), so({}));
  EXPECT_EQ(editor->B_Ativar->Caption(), QStringLiteral("&Ativar"));
  editor->Close();
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  // A supplier row carrying the entity's ID is enough to give it the role; no link row is added
  // here. The customer radio stays off although its right exists.
  exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (8503, 'Vale Antigo', 8503)");
  abre(8503);
  EXPECT_EQ(habilitados(editor), so({PapelEntidade::Fornecedor}));
  editor->Close();
  EXPECT_EQ(msgs.verify(), QString());
}

// The smallest ALTERA_CPF_CNPJ over the entity's roles decides whether its document may change.
TEST_F(Papeis, TheSmallestDocumentRightDecides) {
  ScriptedMessages msgs;
  // The customer role may change the document and the supplier role may not. While 8501 is only a
  // customer the smallest value is 1, so the supplier's 0 does not count yet.
  direito(1, 1, 1);
  direito(3, 1, 0);
  abre(8501);
  EXPECT_TRUE(editor->edtCpfCnpj->isEnabled());
  editor->Close();
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  // With the supplier row the smallest of 1 and 0 is 0. The editor is opened again because the new
  // role was written behind its back.
  exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (8511, 'Boi Gordo', 8501)");
  abre(8501);
  EXPECT_FALSE(editor->edtCpfCnpj->isEnabled());
  EXPECT_TRUE(editor->edtCpfCnpj->ReadOnly());
  editor->Close();
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(Papeis, ExcluirIsEnabledOnlyForAnActiveEntitysOwnRole) {
  // Every role gets its right, so a disabled delete button below must come from the entity or the
  // caller. Role codes run from 1 to 10 without 8.
  for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
  // The two extra rows give supplier 8502 a customer role of another origin and a dismissed
  // employee role, so one entity covers both the allowed and the refused cases.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, ORIGEM) VALUES (8512, 'Importado', 8502, 'I')");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO, DATA_DEMISSAO, SITUACAO)"
       " VALUES (78, 'Demitido', 8502, 'PR', DATE '2025-03-01', 'D')");
  const struct {
    int entidade;
    PapelEntidade papel;
    bool veiculo;
    bool habilitado;
    const char* caso;
  } casos[] = {
      {8501, PapelEntidade::Cliente, false, true, "customer registered here"},
      {8502, PapelEntidade::Cliente, false, false, "customer of another origin"},
      {8502, PapelEntidade::Fornecedor, false, true, "supplier"},
      {8502, PapelEntidade::Funcionario, false, false, "dismissed employee"},
      {8501, PapelEntidade::Fornecedor, false, false, "a role the entity does not have"},
      {8504, PapelEntidade::Terceiro, true, false, "from the vehicle screen"},
  };
  ScriptedMessages msgs;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    abre(c.entidade);
    // The flag is set after opening and before RadioClick, which works out the buttons from it.
    editor->ativandoDaTelaVeiculos = c.veiculo;
    editor->Radio(c.papel)->setChecked(true);
    // Setting a radio from code does not count as a user's click, and one already checked reports
    // no change, so the handler is called directly to be sure it runs.
    editor->RadioClick(editor->Radio(c.papel));
    // Details stay available in all six cases, even for a role the entity lacks, since that is how
    // a role is added; only the delete varies.
    EXPECT_TRUE(editor->bbEditTipoEntidade->isEnabled());
    EXPECT_EQ(editor->bbDelTipoEntidade->isEnabled(), c.habilitado);
    editor->Close();
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
  EXPECT_EQ(msgs.verify(), QString());
}

// Each role's delete removes its rows and its link row, inside the editor's transaction.
TEST_F(Papeis, EveryRoleDelete) {
  for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
  // The flag starts at 1 so that its reset can be seen after the deletes.
  entidade(8700, "Entidade De Todos Os Papeis", "F", "529.982.247-25", {QStringLiteral("REGIME_ESPECIAL=1")});
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, ORIGEM) VALUES (8700, 'C', 8700, 'C')");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (8700, 'R', 8700)");
  exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (8700, 'F', 8700)");
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (8700, 'T', 8700)");
  exec("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (8700, 8700)");
  exec("INSERT INTO ZORDA_PEC.ASSESSOR_PECUARIO (ID_ASSESSOR_PECUARIO, ID_ENTIDADE) VALUES (8700, 8700)");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO) VALUES (8700, 'P', 8700, 'PR')");
  // A second employee row, already dismissed: the employee delete must take 8700 and leave this
  // one.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO, DATA_DEMISSAO) VALUES (8701, 'P', 8700, 'PR', DATE '2020-01-01')");
  exec("INSERT INTO ZORDA_COOP.COOPERADO (ID_COOPERADO, ID_ENTIDADE) VALUES (8700, 8700)");
  // Third parties share the employee table and differ by TIPO, so each of the two deletes must
  // leave the other's row alone. The employee case comes first, and the third party case then
  // still expects to find one row.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO) VALUES (8702, 'T', 8700, 'TR')");
  // One link for each role, so every delete has a link row to remove as well as its own data.
  for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10}) vincula(8700, c);
  const struct {
    PapelEntidade papel;
    const char* pergunta;
    const char* restantes;  // rows of the role left afterwards
  } casos[] = {
      {PapelEntidade::Assessor, "Deseja excluir os dados de assessor pecuário?", "SELECT COUNT(*) FROM ZORDA_PEC.ASSESSOR_PECUARIO WHERE ID_ENTIDADE = 8700"},
      {PapelEntidade::Cliente, "Deseja excluir os dados de cliente?", "SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700"},
      {PapelEntidade::Fornecedor, "Deseja excluir os dados de fornecedor?", "SELECT COUNT(*) FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8700"},
      {PapelEntidade::Funcionario, "Deseja excluir os dados de funcionario?",
       "SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8700 AND TIPO = 'PR' AND DATA_DEMISSAO IS NULL"},
      {PapelEntidade::Pecuarista, "Deseja excluir os dados de pecuarista?", "SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = 8700"},
      {PapelEntidade::Representante, "Deseja excluir os dados de representante?", "SELECT COUNT(*) FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700"},
      {PapelEntidade::Transportadora, "Deseja excluir os dados de transportadora?", "SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700"},
      {PapelEntidade::Cooperado, "Deseja excluir os dados do Cooperado?", "SELECT COUNT(*) FROM ZORDA_COOP.COOPERADO WHERE ID_ENTIDADE = 8700"},
      {PapelEntidade::Terceiro, "Deseja excluir os dados de Terceiro?", "SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8700 AND TIPO = 'TR'"},
  };
  ScriptedMessages msgs;
  abre(8700);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pergunta);
    // The link table holds the type's key, here 300 plus the role code: 301 for customer, 303 for
    // supplier, 310 for third party. The enum value is that code, not the position in the radio
    // order.
    const int tipo = 300 + int(c.papel);
    // The checked radio tells the delete which role it is for.
    editor->Radio(c.papel)->setChecked(true);
    // No leaves everything.
    msgs.expectMessage(u(c.pergunta), IDNO);
    // Called as a handler, so the test does not depend on whether the button is enabled at that
    // moment.
    editor->bbDelTipoEntidadeClick(editor->bbDelTipoEntidade);
    EXPECT_EQ(numero(QString::fromLatin1(c.restantes)), 1);
    msgs.expectMessage(u(c.pergunta), IDYES);
    editor->bbDelTipoEntidadeClick(editor->bbDelTipoEntidade);
    // numero() sees the editor's uncommitted work, so the count falls to 0 at once although other
    // sessions still see the row.
    EXPECT_EQ(numero(QString::fromLatin1(c.restantes)), 0);
    // The link goes for the employee too, even though the indicator checked below stays on because
    // of the dismissed row.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700 AND ID_TIPO_ENTIDADE = %1").arg(tipo)), 0);
    // The dismissed employee row keeps the employee role on the entity.
    EXPECT_EQ(editor->Indicador(c.papel)->Checked(), c.papel == PapelEntidade::Funcionario);
  }
  // The deletes also touch the entity row itself: the flag set to 1 at the start is 0 once all
  // nine have run.
  EXPECT_EQ(numero(QStringLiteral("SELECT REGIME_ESPECIAL FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8700")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8701")), 1)
      << "a dismissed employee row stays";
  // Seen from outside the transaction the customer is still there. Closing the editor commits, and
  // only then does the same query give 0.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), QStringLiteral("1"))
      << "committed with the editor's next commit";
  editor->Close();
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), QStringLiteral("0"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(Papeis, DetalheAppliesTheMasterChecksAndRefusesTheMissingForm) {
  for (int c : {1, 3, 7, 10}) direito(c, 1);
  // Makes 8502 an undismissed employee, which the exclusion checks further down rely on.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO) VALUES (79, 'Carlos', 8502, 'PR')");
  ScriptedMessages msgs;
  abre(8501);
  editor->qryEntidade.edit();
  // The edit is left unposted on purpose, so the new number can reach the database only if opening
  // the role form saves the master first.
  campo("NUMERO").setValue(QStringLiteral("121"));
  editor->Radio(PapelEntidade::Cliente)->setChecked(true);
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
    // The customer form is left without saving, so what changes in the database comes from the
    // master alone.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    static_cast<TF_Entidade2_Cliente&>(f).B_Sair->Click();
  });
  editor->bbEditTipoEntidade->click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), QStringLiteral("121"))
      << "the master applied first";
  // A supplier needs the state registration.
  editor->qryEntidade.edit();
  // No form is queued for this click: the missing registration must stop the supplier role before
  // its form opens.
  campo("RG_INSCRICAO").clear();
  editor->Radio(PapelEntidade::Fornecedor)->setChecked(true);
  msgs.expectMessage(u("Inscrição Estadual não informado!"));
  editor->bbEditTipoEntidade->click();
  EXPECT_FALSE(dm->Database1.inTransaction()) << "committed: the entity has a role";
  editor->Close();
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;

  // The employee and third party roles exclude each other while undismissed.
  abre(8504);
  editor->Radio(PapelEntidade::Funcionario)->setChecked(true);
  // 8504 is already a third party, so the employee role is refused with a message and no form. The
  // 8502 case below checks the opposite direction.
  msgs.expectMessage(TMsgDlgType::mtInformation, u("A Entidade 8504 já está cadastrada como \"Terceiro\"!"));
  editor->bbEditTipoEntidade->click();
  editor->Close();
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  abre(8502);
  editor->Radio(PapelEntidade::Terceiro)->setChecked(true);
  msgs.expectMessage(TMsgDlgType::mtInformation, u("A Entidade 8502 já está cadastrada como \"Funcionário\"!"));
  editor->bbEditTipoEntidade->click();
  editor->Close();
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  // Only the situation changes and no dismissal date is set, so D by itself must lift the
  // exclusion.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET SITUACAO = 'D' WHERE CODIGO_FUNCIONARIO = 79");
  abre(8502);
  editor->Radio(PapelEntidade::Terceiro)->setChecked(true);
  // A dismissed employee may become a third party: the form opens.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Terceiro"), [](TForm& f) { f.Close(); });
  editor->bbEditTipoEntidade->click();
  editor->Close();
  EXPECT_EQ(msgs.verify(), QString());
}

// A new entity is written by Grava but cannot be closed before it has a role.
TEST_F(Papeis, ANewEntityWithoutARoleCannotBeClosed) {
  ScriptedMessages msgs;
  abre(0, true);
  preencheNovo();
  // The key is read before the save: a new entity already has one, and it is used later to prove
  // that the editor still holds the same record.
  const QString id = campo("ID_ENTIDADE").asString();
  editor->B_Grava->click();
  // The row is really written, so the refusals that follow concern the missing role and not
  // unsaved data.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = ") + id), 1);
  msgs.expectMessage(TMsgDlgType::mtInformation, u("É necessario relacionar o novo registro a um Tipo de Entidade!"));
  // Starts as caHide so that caNone, which keeps a form open, can only have been set by FormClose.
  TCloseAction acao = TCloseAction::caHide;
  editor->FormClose(editor, acao);
  EXPECT_EQ(acao, TCloseAction::caNone);
  msgs.expectMessage(TMsgDlgType::mtInformation, u("É necessario relacionar o novo registro a um Tipo de Entidade!"));
  // Starting another entity would abandon this one without a role, so Novo shows the same message
  // and keeps the record.
  editor->B_Novo->click();
  EXPECT_EQ(campo("ID_ENTIDADE").asString(), id) << "Novo refused too";
  EXPECT_EQ(msgs.verify(), QString());
}

// Novo saves and commits the entity, then starts a new one in the same editor.
TEST_F(Papeis, NovoSavesTheEntityAndStartsANewOne) {
  ScriptedMessages msgs;
  // 8501 already has a role, so Novo is free to leave it, unlike in the previous test.
  abre(8501);
  editor->qryEntidade.edit();
  campo("NUMERO").setValue(QStringLiteral("122"));
  editor->B_Novo->click();
  // The number was never posted by the test, so finding it committed shows that Novo posts,
  // applies and commits before it moves on.
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), QStringLiteral("122"));
  EXPECT_NE(campo("ID_ENTIDADE").asInteger(), 8501);
  EXPECT_EQ(editor->qryEntidade.state(), zorda::data::DataSetState::Insert);
  // The editor must be fully back in its new-entity state: an inserting dataset with a fresh key,
  // situation N and the data tab in front.
  EXPECT_EQ(editor->situacao, QStringLiteral("N"));
  EXPECT_EQ(editor->pgcEntidade->ActivePage(), editor->tsDados);
  EXPECT_EQ(msgs.verify(), QString());
}

// A role form of the test tree: its row for the master editor's entity, saved by the shared routine.
class FormPapelTeste : public zorda::ui::TForm {
 public:
  // The master editor must be open on an entity before this form is created, because the
  // constructor takes the entity's ID from it.
  explicit FormPapelTeste(TComponent* owner) : TForm(owner, QStringLiteral("FormPapelTeste")) {
    q.sql().setText(QStringLiteral("SELECT * FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE"));
    // With cached updates a post stays in memory until it is applied through upd, so a row the
    // database refuses can be kept and corrected.
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    upd.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, TIPO_PESSOA, ID_ENTIDADE)"
                                           " VALUES (:CODIGO_FORNECEDOR, :RAZAO_SOCIAL, :CGC, :TIPO_PESSOA, :ID_ENTIDADE)"));
    // OLD_ gives the key as it was read, so the row is found even if the field has been edited.
    // The name is the one column an update writes.
    upd.modifySql().setText(QStringLiteral("UPDATE ZORDA_MAT.FORNECEDOR SET RAZAO_SOCIAL = :RAZAO_SOCIAL WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR"));
    auto& m = F_Entidade2_Detalhe->qryEntidade;
    // The parameter is bound before opening. If the entity has no supplier row yet, one is
    // appended, which leaves the query in insert state for GravaDados.
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(m.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    q.open();
    if (q.isEmpty())
      q.append();
  }
  // The code is used only for a new row; an existing one keeps its key whatever is passed. The
  // master's data is then fetched again and handed to the shared save with a map from each role
  // field to the TEntidade member that fills it, and with the key of the supplier link.
  bool GravaDados(int codigo) {
    if (q.state() == zorda::data::DataSetState::Insert)
      q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigo);
    TEntidade d;
    F_Entidade2_Detalhe->PegaDadosEntidade(d);
    return GravaPapelEntidade(q, d,
                              {{QStringLiteral("RAZAO_SOCIAL"), &TEntidade::Nome},
                               {QStringLiteral("CGC"), &TEntidade::CGC},
                               {QStringLiteral("TIPO_PESSOA"), &TEntidade::TipoPessoa},
                               {QStringLiteral("ID_ENTIDADE"), &TEntidade::ID}},
                              F_Entidade2_Detalhe->ChavePapel(PapelEntidade::Fornecedor));
  }
  // Uses the shared connection, so what it saves belongs to the editor's transaction and waits for
  // the editor's commit.
  zorda::data::Query q{&zorda::framework::DataModule_Library->Database1};
  zorda::data::UpdateSql upd;
};

TEST_F(Papeis, TheRoleFormSaveAddsOneLinkByKeyAndCommitsNothing) {
  ScriptedMessages msgs;
  abre(8504);
  // Comes after abre(), since the form's constructor reads the open editor.
  auto* papel = zorda::ui::create<FormPapelTeste>(&app);
  EXPECT_TRUE(papel->GravaDados(8504));
  EXPECT_EQ(scalar(QStringLiteral("SELECT RAZAO_SOCIAL || '|' || CGC || '|' || TIPO_PESSOA FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8504")),
            u("Adão Ribeiro Motorista|529.982.247-25|F"));
  // 8504 already has its third party link, 310, which is left out so that the query returns the
  // new one. The supplier's key is 303 while its role code is 3.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8504 "
                                  "AND ID_TIPO_ENTIDADE <> 310")),
            QStringLiteral("303")) << "the key, not the code";
  // The rows read above are visible inside the transaction only; the shared save leaves the commit
  // to the editor.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8504")), QStringLiteral("0"));
  // A second save finds the link and copies the master data again over a changed role row.
  papel->q.edit();
  // A different name in the role row shows which side wins: the save copies the master's name over
  // it.
  papel->q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(QStringLiteral("Outro nome"));
  papel->q.post();
  EXPECT_TRUE(papel->GravaDados(8504));
  EXPECT_EQ(scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8504")),
            u("Adão Ribeiro Motorista"));
  // Two links are the old 310 and the new 303; the second save must not add another 303.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8504")), 2);
  papel->Free();
  editor->Close();
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;

  // A role row the database refuses goes back to edit and adds no link.
  abre(8501);
  auto* falha = zorda::ui::create<FormPapelTeste>(&app);
  // 8501 has no supplier row, so this is an insert, and its code 8502 is already taken: the
  // database refuses it and the error reaches the caller.
  EXPECT_THROW(falha->GravaDados(8502), zorda::data::DatabaseError);  // the supplier code of another entity
  // The row returns to edit with its update still pending, so the user's entries are not lost and
  // the save can be tried again.
  EXPECT_EQ(falha->q.state(), zorda::data::DataSetState::Edit);
  EXPECT_TRUE(falha->q.updatesPending());
  // The link is written only after the role row is accepted, so a refused row cannot leave the
  // entity marked as a supplier.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8501 AND ID_TIPO_ENTIDADE = 303")), 0);
  falha->Free();
  editor->Close();
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  // Built before the first form and kept alive until the last test has ended, as Qt's widgets
  // require.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
