// The entity master editor driven as the entity list opens it: new-row defaults and the person-kind
// layout, Grava through the check hub, AplicaEntidade in both postal-code modes, the role copies of
// each write, the engine's named document check, the commit and its failure, and the activation by a
// second user.

#include "entities/tests/entitiestest.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/memtable.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

// Adds nothing to EntidadeTest; the derived name only gives these tests a suite of their own, so a
// filter such as Detalhe.* picks them out.
class Detalhe : public EntidadeTest {};

// Accented texts go through here because their bytes are UTF-8; read as Latin-1, "Razão" would
// come out with two wrong characters in place of the ã.
QString u(const char* s) { return QString::fromUtf8(s); }

// The engine's link with a commit that the server refuses while `recusa` is set.
class CommitRecusado : public zorda::data::Driver {
 public:
  // Static because the registry's factory builds the driver and the test never holds the object.
  // Every instance shares the flag, so whoever sets it must clear it again or later commits
  // through this driver fail too.
  inline static bool recusa = false;
  QString name() const override { return QStringLiteral("COMMIT_RECUSADO"); }
  void open(const QString& server, const QString& user, const QString& password) override {
    d_->open(server, user, password);
  }
  void close() override { d_->close(); }
  bool isOpen() const override { return d_->isOpen(); }
  std::unique_ptr<zorda::data::Result> createResult() override { return d_->createResult(); }
  bool inTransaction() const override { return d_->inTransaction(); }
  void startTransaction() override { d_->startTransaction(); }
  // The refusal is thrown before the wrapped driver is asked, so the real transaction stays open
  // and inTransaction() keeps saying so. It is then up to the caller to roll back, and that call
  // does reach the engine.
  void commit() override {
    if (recusa)
      throw zorda::data::DatabaseError(QStringLiteral("ORA-03113: end-of-file on communication channel"));
    d_->commit();
  }
  void rollback() override { d_->rollback(); }

 private:
  // The real driver is looked up by name when a CommitRecusado is constructed, so "ENGINE" must be
  // registered by then. The wrapper owns it, and the calls above are passed on to it.
  std::unique_ptr<zorda::data::Driver> d_ =
      zorda::data::ConnectionRegistry::instance().createDriver(QStringLiteral("ENGINE"));
};

}  // namespace

// Checks the defaults of a fresh row first, then switches the same unsaved row to the foreign
// kind, so the second half shows what the switch itself overwrites.
TEST_F(Detalhe, NewEntityDefaultsAndTheForeignKind) {
  ScriptedMessages msgs;
  abre(0, true);
  const double id = campo("ID_ENTIDADE").asFloat();
  // Generated ids are expected from 20000 up, which keeps them clear of the fixed ids used in
  // these tests, such as 8501 and 8600.
  EXPECT_GE(id, 20000);
  EXPECT_EQ(campo("CODIGO_ENTIDADE").asFloat(), id) << "one sequence value for both";
  EXPECT_EQ(campo("ATIVA").asInteger(), 1);
  for (const char* c : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS", "PARTE_RELACIONADA"})
    EXPECT_EQ(campo(c).asInteger(), 0) << c;
  EXPECT_EQ(campo("TIPO_ENTIDADE").asString(), QStringLiteral("J"));
  EXPECT_EQ(campo("APROVACAO").asString(), QStringLiteral("S"));
  // The expected name is asked of the database, so the test does not depend on which user it is
  // connected as.
  EXPECT_EQ(campo("USUARIO").asString(), scalar(QStringLiteral("SELECT USER FROM DUAL")));
  // Only the user and the separator are compared; what follows them is left open.
  EXPECT_TRUE(campo("CADASTRO").asString().startsWith(campo("USUARIO").asString() + QStringLiteral(" - ")));
  // The legal person at home: the country is Brazil, looked up by its code.
  EXPECT_EQ(campo("CODIGO_PAIS").asString(), QStringLiteral("55"));
  EXPECT_EQ(campo("DESCRICAO_PAIS").asString(), QStringLiteral("Brasil"));
  EXPECT_EQ(editor->lblDocumento->Caption(), QStringLiteral("CNPJ"));
  EXPECT_EQ(editor->lblNome->Caption(), u("Razão Social"));
  EXPECT_TRUE(editor->edtCodigoEntidade->isEnabled());

  // Index 2 is the foreign kind, stored as E. Changing the radio group is enough to refill the
  // document, registration and postal code; nothing is posted in between.
  editor->rgTipoPessoa->setItemIndex(2);
  EXPECT_EQ(campo("TIPO_ENTIDADE").asString(), QStringLiteral("E"));
  // The document defaults to the entity's own id in plain digits. The 'f', 0 format matters: by
  // default QString::number keeps six significant digits, so 1234567 would turn into 1.23457e+06.
  EXPECT_EQ(campo("CPF_CNPJ").asString(), QString::number(id, 'f', 0));
  EXPECT_EQ(campo("RG_INSCRICAO").asString(), QStringLiteral("ISENTO"));
  EXPECT_EQ(campo("CEP").asString(), QStringLiteral("00000-000"));
  EXPECT_EQ(editor->lblDocumento->Caption(), u("NºDocumento"));
  EXPECT_FALSE(editor->edtCep->isEnabled());
  // isVisibleTo asks whether the field would show once the editor does, so the result does not
  // hinge on the window being on screen.
  EXPECT_TRUE(editor->edtComplemento->isVisibleTo(editor));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(Detalhe, MasterDataOfARowWithoutKind) {
  // The column list at the end overrides the kind J given before it, leaving the stored row with a
  // null kind.
  entidade(8600, "Sem Tipo", "J", "98.765.432/0001-98", {QStringLiteral("TIPO_ENTIDADE=NULL")});
  abre(8600);
  TEntidade d;
  // A marker value: if PegaDadosEntidade assigned or cleared this member, the X would be gone
  // afterwards.
  d.Aprovacao = QStringLiteral("X");
  editor->PegaDadosEntidade(d);
  EXPECT_EQ(d.ID, 8600);
  EXPECT_EQ(d.TipoPessoa, QString());
  EXPECT_EQ(d.Nome, QStringLiteral("Sem Tipo"));
  EXPECT_EQ(d.Aprovacao, QStringLiteral("X")) << "not filled from the row";
  editor->Close();
}

// Each refusal of a save: its exact text and nothing written, the row still in edit.
TEST_F(Detalhe, GravaRefusesWithTheHubsMessageAndWritesNothing) {
  // Each case spoils one column of an otherwise complete row. 3621445 has seven digits, one too
  // few, while 111111119 has nine and falls to the next phone check. "R. A" leaves two characters
  // once the point and space are dropped, and "Rua" has exactly three where more than three are
  // needed. 33.445.566/0001 calls for check digits 86, so the ending 80 fails in its last digit.
  const struct {
    const char* coluna;
    QVariant valor;
    const char* mensagem;
  } casos[] = {
      {"FONE", QStringLiteral("3621445"), "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
      {"FONE", QStringLiteral("111111119"), "Número de Telefone Inválido!"},
      // Grava asks for the postal code before the row is posted.
      {"CEP", QVariant(), "CEP não encontrado!"},
      {"ENDERECO", QStringLiteral("R. A"), "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "},
      {"ENDERECO", QStringLiteral("Rua"), "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "},
      {"NUMERO", QVariant(), "O Campo Número não pode ser nulo! "},
      {"BAIRRO", QVariant(), "O Campo Bairro não pode ser nulo! "},
      {"CIDADE", QVariant(), "O Campo Cidade não pode ser nulo! "},
      {"E_MAIL", QStringLiteral("compras@boi"), "Atenção! Este email é inválido! Por favor verifique!"},
      {"CPF_CNPJ", QStringLiteral("33.445.566/0001-80"), "CNPJ inválido! "},
  };
  for (const auto& c : casos) {
    // The cases share one loop body, so the trace puts the expected message into any failure and
    // shows which case it was.
    SCOPED_TRACE(c.mensagem);
    ScriptedMessages msgs;
    abre(0, true);
    // The row is filled first and spoiled afterwards; in the other order the filling could replace
    // the bad value.
    preencheNovo();
    campo(c.coluna).setValue(c.valor);
    // Read now, while the row is at hand, because the count below needs the id that the row would
    // have been stored under.
    const QString id = campo("ID_ENTIDADE").asString();
    msgs.expectMessage(u(c.mensagem));
    editor->B_Grava->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = ") + id), 0);
    // Still Insert, not Browse: the user can correct the value and save again without retyping the
    // row.
    EXPECT_EQ(editor->qryEntidade.state(), zorda::data::DataSetState::Insert);
    // The row is still being inserted, so the editor is freed without going through Close. Both
    // pointers to it are cleared, since the next round opens another editor, and the rollback
    // keeps anything from this round out of the next.
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    dm->Database1.rollback();
  }
}

// A CPF of one repeated digit is refused on every save while temporary documents are off.
TEST_F(Detalhe, RepeatedDigitCpfStaysRefused) {
  ScriptedMessages msgs;
  abre(0, true);
  // Index 1 is the natural person, whose document is a CPF. It is chosen before the row is filled
  // because changing the kind can rewrite fields, as the foreign kind does.
  editor->rgTipoPessoa->setItemIndex(1);
  preencheNovo();
  // This number passes the plain check-digit sum: the first nine ones weighted 10 to 2 give 54,
  // and 540 mod 11 is 1; the second digit gives 65, and 650 mod 11 is again 1. Only a rule of its
  // own for repeated digits can refuse it.
  campo("CPF_CNPJ").setValue(QStringLiteral("111.111.111-11"));
  campo("NUMERO_RG").setValue(QStringLiteral("123456"));
  // The second round shows that the first refusal leaves nothing behind that lets the same number
  // through, above all not the temporary-document flag.
  for (int vez = 0; vez < 2; ++vez) {
    msgs.expectMessage(TMsgDlgType::mtError, u("CPF inválido !"));
    editor->B_Grava->click();
    EXPECT_EQ(campo("DOCUMENTO_TEMPORARIO").asInteger(), 0) << vez;
  }
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE CPF_CNPJ = '111.111.111-11'")), 0);
}

TEST_F(Detalhe, DuplicateDocumentOnGravaNamesTheOtherEntity) {
  ScriptedMessages msgs;
  abre(0, true);
  preencheNovo();
  // The number belongs to entity 8502 and has correct check digits, so the save gets past the
  // format check and fails on the duplicate.
  campo("CPF_CNPJ").setValue(QStringLiteral("11.444.777/0001-61"));
  msgs.expectMessage(u("A entidade \"Embalagens Cerrado S.A.\" (código 8502) já possui o CPF/CNPJ \"11.444.777/0001-61\"."));
  editor->B_Grava->click();
  EXPECT_EQ(msgs.verify(), QString());
  // The one row is that of 8502; a count of 2 would mean the new entity had been written after
  // all.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE CPF_CNPJ = '11.444.777/0001-61'")), 1);
}

// The write repeats the master data into the customer row; the commit comes with the close.
TEST_F(Detalhe, SaveCopiesIntoTheRolesAndCommitsOnClose) {
  ScriptedMessages msgs;
  abre(8501);
  // Without the customer role there would be no row to copy into, and the comparison below would
  // fail for the wrong reason, so the test stops here.
  ASSERT_TRUE(editor->PossuiPapel(PapelEntidade::Cliente));
  editor->qryEntidade.edit();
  campo("NOME").setValue(QStringLiteral("Boi Gordo Carnes Ltda"));
  campo("ENDERECO").setValue(QStringLiteral("Avenida Presidente Vargas"));
  ASSERT_TRUE(editor->AplicaEntidade());
  // Read inside the editor's open transaction, where the update is already visible; committed()
  // below still gets the old name. Comparing the two is what separates written from committed.
  EXPECT_EQ(scalar(QStringLiteral("SELECT RAZAO_SOCIAL || '|' || ENDERECO || '|' || CODIGO_CIDADE FROM ZORDA_FIN.CLIENTE "
                                  "WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("Boi Gordo Carnes Ltda|Avenida Presidente Vargas|1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")),
            QStringLiteral("Casa de Carnes Boi Gordo Ltda"))
      << "nothing committed before the close";
  editor->Close();
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")),
            QStringLiteral("Boi Gordo Carnes Ltda"));
  EXPECT_EQ(committed(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("Boi Gordo Carnes Ltda"));
  // Close must end the transaction as well as save, or its locks would outlive the editor.
  EXPECT_FALSE(dm->Database1.inTransaction());
  EXPECT_EQ(msgs.verify(), QString());
}

// A commit the server refuses on closing: the transaction is rolled back, the user told so, and the
// editor stays open.
TEST_F(Detalhe, ARefusedCommitRollsBackAndKeepsTheEditorOpen) {
  // The factory is registered under a name, and setDriverName below picks it by that name, so this
  // has to come before the connection is opened.
  zorda::data::ConnectionRegistry::instance().registerDriver(QStringLiteral("COMMIT_RECUSADO"),
                                                            [] { return std::make_unique<CommitRecusado>(); });
  zorda::data::Connection falho{QStringLiteral("FALHO"), QStringLiteral("falho")};
  falho.setDriverName(QStringLiteral("COMMIT_RECUSADO"));
  falho.setParams({QStringLiteral("SERVER NAME=") + path});
  falho.open();
  // A new session starts without the NLS settings and the company, so both are set by hand before
  // the data module takes the session over.
  falho.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  falho.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
  // From here on, what the editor does through Database1 runs over the refusing driver. It must
  // happen before the editor is opened.
  dm->Database1.adopt(falho.handle());
  ScriptedMessages msgs;
  abre(8501);
  editor->qryEntidade.edit();
  campo("NOME").setValue(QStringLiteral("Boi Gordo Carnes Ltda"));
  ASSERT_TRUE(editor->AplicaEntidade());
  // Armed only once AplicaEntidade has succeeded, so the refusal hits the commit made by Close and
  // not an earlier step. It is disarmed straight after, as the flag is shared.
  CommitRecusado::recusa = true;
  msgs.expectMessage(TMsgDlgType::mtError, u("Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas."));
  editor->Close();
  CommitRecusado::recusa = false;
  EXPECT_EQ(msgs.verify(), QString());
  // The close was called off, but the changes are gone: the stored name below is the old one.
  EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
  EXPECT_FALSE(dm->Database1.inTransaction());
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")),
            QStringLiteral("Casa de Carnes Boi Gordo Ltda"));
  // The editor declined to close, so it is freed by hand, and before the connection under it is
  // swapped.
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  // The local connection ends with this test, so Database1 gets the fixture's own handle back
  // first.
  dm->Database1.adopt(host.handle());
}

// A role row that cannot take the master data warns naming the role; the master is saved.
TEST_F(Detalhe, AFailingRoleCopyWarnsAndTheMasterIsSaved) {
  ScriptedMessages msgs;
  abre(8502);
  editor->qryEntidade.edit();
  campo("NOME").setValue(QStringLiteral("Embalagens do Cerrado S.A."));
  // The supplier's trade name holds 60 characters, the entity's 100.
  campo("FANTASIA").setValue(QString(80, u'E'));
  campo("CEP").setValue(QStringLiteral("75901-000"));
  msgs.expectMessage(TMsgDlgType::mtWarning, QString());
  ASSERT_TRUE(editor->AplicaEntidade());
  // An assertion that stops the test, because last() on an empty list is undefined.
  ASSERT_FALSE(msgs.messages.isEmpty());
  // The recorded message is checked in parts, by its opening, which names the role, and by the
  // column it mentions, rather than as one whole text.
  const QString aviso = msgs.messages.last().text;
  EXPECT_TRUE(aviso.startsWith(u("Os dados do cadastro de Fornecedor não foram atualizados com os da entidade.\r"))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(QStringLiteral("NOME_FANTASIA"))) << aviso.toStdString();
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8502")),
            QStringLiteral("Embalagens do Cerrado S.A."));
  // The new company name would have been no trouble by itself, yet it is not there either: the
  // role row takes the whole copy or none of it.
  EXPECT_EQ(scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 8502")),
            QStringLiteral("Embalagens Cerrado S.A."));
  editor->Close();
}

// Outside Brazil the document is not checked by the editor: a blank one reaches the engine, whose
// named check the update handler turns into its message.
TEST_F(Detalhe, TheEnginesNamedDocumentCheck) {
  // With another country configured for the company, the editor's own CPF/CNPJ check steps aside.
  // With Brazil configured the blank document would not get as far as the engine.
  config(QStringLiteral("CODIGO_PAIS_EMPRESA = 5860"));
  ScriptedMessages msgs;
  abre(8501);
  editor->qryEntidade.edit();
  // Fourteen spaces and not a null, so the field does hold a value when the row is sent.
  campo("CPF_CNPJ").setValue(QString(14, u' '));
  msgs.expectMessage(u("O campo CPF/CNPJ não pode ser nulo."));
  // EAbort carries no text for the user; the message has been shown by then, and the exception
  // only stops the save.
  EXPECT_THROW(editor->AplicaEntidade(), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(editor->qryEntidade.state(), zorda::data::DataSetState::Edit) << "back in edit";
  EXPECT_EQ(scalar(QStringLiteral("SELECT CPF_CNPJ FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")),
            QStringLiteral("12.345.678/0001-95"));
}

// With the local table, an unknown code gives a warning and a false result, not an exception. The
// row stays in edit, so the corrected values are set with no second edit() and the next
// AplicaEntidade succeeds.
TEST_F(Detalhe, LocalPostalCodeMode) {
  ScriptedMessages msgs;
  abre(8501);
  editor->qryEntidade.edit();
  campo("CEP").setValue(QStringLiteral("75999-999"));
  msgs.expectMessage(TMsgDlgType::mtWarning, u("CEP não encontrado!"));
  EXPECT_FALSE(editor->AplicaEntidade());
  EXPECT_EQ(scalar(QStringLiteral("SELECT CEP FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), QStringLiteral("75901-000"));
  campo("CEP").setValue(QStringLiteral("75901-000"));
  campo("NUMERO").setValue(QStringLiteral("130"));
  EXPECT_TRUE(editor->AplicaEntidade());
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), QStringLiteral("130"));
  EXPECT_EQ(msgs.verify(), QString());
  editor->Close();
}

// The postal-code service on a stub peer: Grava with an unknown CEP neither writes nor speaks; the
// close question's Yes on the same row names it.
TEST_F(Detalhe, PostalCodeServiceMode) {
  // The stub answers in place of the real service, so the test needs no network and decides the
  // reply itself.
  StubHttpServer stub;
  // Environment variables belong to the whole process. They are set before the editor opens and
  // removed at the end, or later tests would still be pointed at a stub that is gone.
  qputenv("ZORDA_CEP_SERVER", stub.url(QStringLiteral("/")).toString().toUtf8());
  qputenv("ZORDA_CEP_HASH_AUT", "hash");
  // A well-formed reply with status 200 and an array of zero entries: the service worked and knows
  // no such code, which is a different case from a failed call.
  const QByteArray vazio =
      "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS1=\"urn:ActionWebService\" "
      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body><NS2:ConsultaCepResponse "
      "xmlns:NS2=\"urn:U_QBZ-IQBZCep\"><return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS1:CepStruct[0]\"></return>"
      "</NS2:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  stub.setAnswer(QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep"), StubAnswer::xml(200, vazio));
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 1"));
  {
    ScriptedMessages msgs;
    abre(8501);
    editor->qryEntidade.edit();
    campo("CEP").setValue(QStringLiteral("75999-999"));
    campo("NUMERO").setValue(QStringLiteral("140"));
    editor->B_Grava->click();
    EXPECT_EQ(msgs.verify(), QString()) << "no message";
    // Shows that the code was really looked up at the service; without this, a save that gave up
    // earlier would pass as well.
    EXPECT_GE(stub.requestCount(), 1);
    // 120 is the stored number, so the 140 typed above was not written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), QStringLiteral("120"));
    msgs.expectMessage(u("Deseja gravar os dados?"), IDYES);
    msgs.expectMessage(TMsgDlgType::mtError, u("CEP não encontrado!"));
    bool fecha = true;
    // Called directly so that the flag can be read back. Yes starts a save, the unknown code stops
    // it, and the flag turns false to keep the editor open.
    editor->FormCloseQuery(editor, fecha);
    EXPECT_FALSE(fecha);
    EXPECT_EQ(msgs.verify(), QString());
    // The row is still in edit, so Close asks again; No drops the change and lets the editor go.
    msgs.expectMessage(u("Deseja gravar os dados?"), IDNO);
    editor->Close();
    EXPECT_EQ(msgs.verify(), QString());
  }
  qunsetenv("ZORDA_CEP_SERVER");
  qunsetenv("ZORDA_CEP_HASH_AUT");
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), QStringLiteral("120"));
}

// Activation by a second user: a wrong password changes nothing, a user without the right is
// refused, and a user with it stamps the entity with the connected user.
TEST_F(Detalhe, ActivationBySecondUser) {
  exec("CREATE USER SUPERVISOR IDENTIFIED BY \"chefe123\"");
  exec("CREATE USER AUXILIAR IDENTIFIED BY \"aux123\"");
  exec("GRANT CREATE SESSION TO SUPERVISOR");
  exec("GRANT CREATE SESSION TO AUXILIAR");
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  // Two things make a second user here: a database login with its password, and an employee row
  // linked by USERNAME that carries the rights, 1 and 1 for the supervisor, 0 and 0 for the
  // assistant.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_BLOQUEAR_ENTIDADE,"
       " PERMITE_DESBLOQUEAR_ENTIDADE) VALUES (90, 'Supervisor', 'SUPERVISOR', 1, 1)");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_BLOQUEAR_ENTIDADE,"
       " PERMITE_DESBLOQUEAR_ENTIDADE) VALUES (91, 'Auxiliar', 'AUXILIAR', 0, 0)");
  ScriptedMessages msgs;
  abre(8501);
  // Queues what to do when the dialog appears, so it must be called before the click that opens
  // it. The handler runs after this lambda has returned, hence the user, password and flag are
  // captured by value.
  auto login = [&msgs](const char* usuario, const char* senha, bool certa) {
    msgs.expectModal(QStringLiteral("TF_Login_Confirmacao"), [&msgs, usuario, senha, certa](TForm& form) {
      // The cast is unchecked and relies on the class name passed to expectModal.
      auto& d = static_cast<zorda::framework::services::TF_Login_Confirmacao&>(form);
      d.Usuario->setText(QLatin1String(usuario));
      d.Senha->setText(QLatin1String(senha));
      if (!certa) {
        msgs.expectMessage(TMsgDlgType::mtError, u("Senha e usuário não combinam !"));
        d.B_OK->Click();
        // A refused password leaves the dialog open, so it has to be cancelled or the modal loop
        // would not end.
        d.B_Cancela->Click();
      } else {
        d.B_OK->Click();
      }
    });
  };
  login("SUPERVISOR", "errada", false);
  editor->B_AtivarClick(editor->B_Ativar);
  EXPECT_EQ(numero(QStringLiteral("SELECT ATIVA FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), 1);

  login("AUXILIAR", "aux123", true);
  // This login itself succeeds; the refusal comes from the missing right, after the dialog has
  // closed.
  msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "));
  editor->B_AtivarClick(editor->B_Ativar);
  EXPECT_EQ(numero(QStringLiteral("SELECT ATIVA FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), 1);

  login("SUPERVISOR", "chefe123", true);
  msgs.expectMessage(TMsgDlgType::mtInformation, u("Entidade Inativada com Sucesso!"));
  editor->B_AtivarClick(editor->B_Ativar);
  // The button now offers the opposite action, since the same handler serves both directions; the
  // & marks the shortcut letter.
  EXPECT_EQ(editor->B_Ativar->Caption(), QStringLiteral("&Ativar"));
  EXPECT_TRUE(editor->lblInativada->isVisibleTo(editor));
  // Either way of locking the field will do: disabled, or enabled but read-only. Only a field that
  // could be typed in fails.
  EXPECT_FALSE(editor->edtNome->isEnabled() && !editor->edtNome->isReadOnly());
  EXPECT_TRUE(editor->B_Sair->isEnabled());
  // SUPERVISOR only authorises the change. The stamp holds the user of the editor's own
  // connection, so the expected text is 0| followed by that name.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ATIVA || '|' || USUARIO_BLOQUEIO_DESBLOQUEIO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")),
            QStringLiteral("0|") + scalar(QStringLiteral("SELECT USER FROM DUAL")));
  EXPECT_FALSE(scalar(QStringLiteral("SELECT DATA_BLOQUEIO_DESBLOQUEIO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")).isEmpty());
  // Saving the row afterwards keeps both stamps.
  EXPECT_TRUE(editor->AplicaEntidade());
  EXPECT_FALSE(scalar(QStringLiteral("SELECT USUARIO_BLOQUEIO_DESBLOQUEIO FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")).isEmpty());
  editor->Close();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT ATIVA FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8501")), QStringLiteral("0"));
}

// Phones: a kind outside the seven texts is refused; the rows follow the entity's save.
TEST_F(Detalhe, PhoneListKindsAndNumbers) {
  config(QStringLiteral("UTILIZA_TELEMARKETING = 1"));
  ScriptedMessages msgs;
  abre(8501);
  editor->btnAdicionaTelefoneClick(editor->btnAdicionaTelefone);
  editor->Q_Telefones.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setValue(QStringLiteral("Trabalho"));
  editor->Q_Telefones.fieldByName(QStringLiteral("NUMERO_TELEFONE")).setValue(36215000);
  // "Trabalho" is not one of the accepted texts, while "Comercial" is and ends up stored as CO.
  msgs.expectMessage(TMsgDlgType::mtError, u("Tipo de Telefone inválido!"));
  EXPECT_THROW(editor->Q_Telefones.post(), zorda::ui::EAbort);
  // The refused row is still pending, so correcting the kind and posting again is enough; no
  // second row is added.
  editor->Q_Telefones.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setValue(QStringLiteral("Comercial"));
  editor->Q_Telefones.post();
  EXPECT_TRUE(editor->AplicaEntidade());
  EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_TELEFONE || '|' || NUMERO_TELEFONE FROM ZORDA_VEN.TELEFONE_ENTIDADE WHERE ID_ENTIDADE = 8501")),
            QStringLiteral("CO|36215000"));
  EXPECT_EQ(msgs.verify(), QString());
  editor->Close();
}

// E-mail rows: each refusal, then a row applied at once.
TEST_F(Detalhe, EmailListRefusalsAndImmediateWrite) {
  ScriptedMessages msgs;
  abre(8501);
  const struct {
    const char* email;
    const char* mensagem;
  } casos[] = {{"", "O campo E-Mail está vazio! Não é possível Gravar!"},
               {"a@boigordo.com.br; b@boigordo.com.br",
                "Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
               {"nfe+boi@boigordo.com.br", "Atenção! Este email é inválido! Por favor verifique!"}};
  editor->btnAdicionaEmailClick(editor->btnAdicionaEmail);
  // The same pending row serves all three cases, since each refused post leaves it open for the
  // next value.
  for (const auto& c : casos) {
    editor->Q_Email.fieldByName(QStringLiteral("EMAIL")).setValue(u(c.email));
    msgs.expectMessage(TMsgDlgType::mtError, u(c.mensagem));
    EXPECT_THROW(editor->Q_Email.post(), zorda::ui::EAbort) << c.email;
  }
  editor->Q_Email.fieldByName(QStringLiteral("EMAIL")).setValue(QStringLiteral("nfe@boigordo.com.br"));
  editor->Q_Email.post();
  // Two means the address the entity already had plus this one, and it is reached without any call
  // to AplicaEntidade, unlike the phone rows.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 8501 AND TIPO_MAIL = 'FA'")), 2);
  // Moving to another row posts a complete row being edited.
  editor->Q_Email.edit();
  editor->Q_Email.fieldByName(QStringLiteral("EMAIL")).setValue(QStringLiteral("xml@boigordo.com.br"));
  // Nobody calls post() here; moving the cursor does it, and the count below proves that the
  // changed address was written.
  editor->Q_Email.first();
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE EMAIL = 'xml@boigordo.com.br'")), 1);
  EXPECT_EQ(msgs.verify(), QString());
  editor->Close();
}

// The master row's own checks come before the e-mail row being edited is posted.
TEST_F(Detalhe, TheMastersChecksComeBeforeTheEmailRowBeingEdited) {
  ScriptedMessages msgs;
  abre(8501);
  editor->btnAdicionaEmailClick(editor->btnAdicionaEmail);
  // Both rows are made wrong on purpose, this address and the street below, so the order of the
  // messages reveals the order of the checks.
  editor->Q_Email.fieldByName(QStringLiteral("EMAIL")).setValue(QStringLiteral("nfe+boi@boigordo.com.br"));
  editor->qryEntidade.edit();
  campo("ENDERECO").setValue(QStringLiteral("Rua"));
  msgs.expectMessage(TMsgDlgType::mtError,
                     u("O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "));
  EXPECT_THROW(editor->AplicaEntidade(), zorda::ui::EAbort);
  EXPECT_EQ(editor->Q_Email.state(), zorda::data::DataSetState::Insert) << "not posted yet";
  // With the street corrected the save gets as far as the pending e-mail row, and the second
  // attempt fails there instead.
  campo("ENDERECO").setValue(u("Rua Goiás"));
  msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Este email é inválido! Por favor verifique!"));
  EXPECT_THROW(editor->AplicaEntidade(), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  // Only the address that was there before; neither attempt wrote the new one.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 8501")), 1);
  // Both pending rows are dropped first, so that Close finds no unsaved edit to ask about.
  editor->Q_Email.cancel();
  editor->qryEntidade.cancel();
  editor->Close();
}

// The editor's surface for callers outside the system: the initial credit-limit request, the
// sales-agent right, and the read-only opening for credit analysis.
TEST_F(Detalhe, CreditRequestAgentRightAndCreditAnalysis) {
  ScriptedMessages msgs;
  // Built step by step instead of through abre, because the credit-analysis flag has to be set
  // after PreparaDetalhe and before Show.
  editor = zorda::ui::create<TF_Entidade2_Detalhe>(&app);
  F_Entidade2_Detalhe = editor;
  editor->PreparaDetalhe(8501, false);
  editor->situacao = QStringLiteral("A");
  editor->FlagAnaliseCreditoDetalhes = true;
  editor->Show();
  EXPECT_FALSE(editor->tsDados->isEnabled());
  EXPECT_FALSE(editor->B_Grava->isEnabled());
  EXPECT_FALSE(editor->B_Ativar->isEnabled());
  EXPECT_TRUE(editor->B_Sair->isEnabled());

  // Plays the caller's data set with just the two columns set up here. It must be open before a
  // record is appended, and the values follow the order in which the fields were added.
  zorda::data::MemTable cliente;
  cliente.addField(zorda::data::FieldType::Float, QStringLiteral("CODIGO_CLIENTE"));
  cliente.addField(zorda::data::FieldType::Float, QStringLiteral("LIMITE_CREDITO_AJUSTADO"));
  cliente.open();
  cliente.appendRecord({8501, 15000.5});
  editor->InsereLimiteCredito(cliente);
  // There is no WHERE, so the table is expected to hold this one request. The amount 15000.5 reads
  // 15000,5 because the session writes numbers with a decimal comma.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || VALOR_SOLICITADO || '|' || SITUACAO || '|' || MOTIVO || '|' ||"
                                  " USUARIO FROM ZORDA_FIN.LIMITE_SOLICITACAO")),
            u("8501|15000,5|P|LIMITE DE CRÉDITO INICIAL|") + scalar(QStringLiteral("SELECT USER FROM DUAL")));

  // A user with no employee row is allowed; only a row with the right set to 0 refuses, as the
  // insert below shows.
  EXPECT_TRUE(editor->Verifica_Permissao_Manutencao_Agente()) << "no employee row of the user";
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_INCLUIR_AGENTE) VALUES (92, 'Eu', USER, 0)");
  msgs.expectMessage(TMsgDlgType::mtWarning,
                     u("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o Administrador do "
                       "Sistema as permissões no cadastro de Funcionário!"));
  EXPECT_FALSE(editor->Verifica_Permissao_Manutencao_Agente());
  EXPECT_EQ(msgs.verify(), QString());
  editor->Close();
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget exists, and it must outlive the tests, so it
  // is created first and lives until main returns. It also takes its own options out of argv
  // before the test framework reads the rest.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
