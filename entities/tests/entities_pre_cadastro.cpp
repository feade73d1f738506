// The customer pre-registration queue: visibility by the user's right, the search with its bound
// content, carrying a row out through the package into the master editor, a package error, and the
// cancellation with its reason dialog.

#include "entities/master/U_ConsultaPreCadastroEntidade.h"
#include "entities/tests/entitiestest.h"

#include <QApplication>
#include <QTest>

namespace {

// Needed for accented text, both in captions and in names written to the database; plain ASCII
// literals use QStringLiteral.
QString u(const char* s) { return QString::fromUtf8(s); }

class PreCadastro : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    // The database session's own user becomes the employee and the creator of rows 1 and 4, so the
    // form's idea of "own" rows matches the test data.
    usuario = scalar(QStringLiteral("SELECT USER FROM DUAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, TIPO, ATIVO, PERMITE_EFETIVAR_PRE_CAD_ENTID)"
                        " VALUES (500, 'Usuário', '%1', 'PR', 1, 1)").arg(usuario));
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (12, 'Agente Doze Ltda', 'Doze')");
    // Row 1 is the user's own and has an agent; rows 2 and 3 were created by somebody else, 2 with
    // an apostrophe in its name and 3 for a natural person. Row 4 is also the user's own but
    // cancelled, so its status is what keeps it out of the queue.
    preCadastro(1, "Mercado Bom Preço Ltda", "J", "33445566000186", usuario, "12");
    preCadastro(2, "Açougue D'Oeste", "J", "11444777000161", QStringLiteral("OUTRO"), "NULL");
    preCadastro(3, "João da Silva", "F", "52998224725", QStringLiteral("OUTRO"), "NULL");
    preCadastro(4, "Cancelado Ltda", "J", "11222333000181", usuario, "NULL", "C");
  }
  void TearDown() override {
    // A test that frees the form itself must set fila to null, or it would be freed a second time
    // here. The form goes before the base fixture is torn down.
    if (fila)
      fila->Free();
    EntidadeTest::TearDown();
  }
  // criador is quoted by the statement, but agente is pasted in as it stands, so it must be a
  // number or the word NULL.
  void preCadastro(int id, const char* nome, const char* tipo, const char* doc, const QString& criador, const char* agente,
                   const char* situacao = "P") {
    // The first arg(id) replaces each %1, in the trade name and the house number too. The second
    // call then fills %2 to %7 in one pass, so a percent sign inside a name would not be taken for
    // a place marker. Apostrophes are doubled for SQL: D'Oeste becomes D''Oeste.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_PRE_CADASTRO (ID_ENTIDADE_PRE_CADASTRO, RAZAO_SOCIAL, FANTASIA, ENDERECO,"
                        " ENDERECO_NUMERO, ENDERECO_BAIRRO, CIDADE, CEP, UF, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, SITUACAO,"
                        " USUARIO_CRIACAO, CODIGO_REPRESENTANTE, DATA_CADASTRO) VALUES (%1, '%2', 'Fantasia %1', 'Rua Goiás', '%1',"
                        " 'Centro', 'Rio Verde', '75901-000', 'GO', '%3', '%4', 'ISENTO', '%5', '%6', %7, SYSDATE)")
             .arg(id)
             .arg(QString::fromUtf8(nome).replace(u'\'', QStringLiteral("''")), QLatin1String(tipo), QLatin1String(doc),
                  QLatin1String(situacao), criador, QLatin1String(agente)));
  }
  // Shown without being modal, so the test keeps control and drives the form directly. It
  // overwrites fila, so an earlier form has to be freed first.
  TF_ConsultaPreCadastroEntidade* abreFila() {
    fila = zorda::ui::create<TF_ConsultaPreCadastroEntidade>(&app);
    fila->Show();
    return fila;
  }
  // Walks the list in its displayed order and goes back to the first row. It moves the current
  // row, so call seleciona after it and not before.
  QStringList ids() {
    QStringList out;
    auto& q = fila->qryPreCadastro;
    for (q.first(); !q.eof(); q.next()) out << q.fieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).asString();
    q.first();
    return out;
  }
  // An id that is not in the list leaves the cursor at the end without failing the test.
  void seleciona(int id) {
    auto& q = fila->qryPreCadastro;
    for (q.first(); !q.eof() && q.fieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).asInteger() != id; q.next()) {}
  }
  QString usuario;
  TF_ConsultaPreCadastroEntidade* fila = nullptr;
};

}  // namespace

TEST_F(PreCadastro, VisibilityColumnsAndShowing) {
  abreFila();
  EXPECT_EQ(fila->Caption(), u("Consulta Pré Cadastro de Clientes"));
  EXPECT_EQ(fila->cbCampo->Text(), QStringLiteral("Entidade"));
  EXPECT_EQ(fila->cbOperador->Text(), QStringLiteral("Contendo"));
  // Rows 2 and 3 belong to OUTRO and still appear, because SetUp gave the employee the right.
  EXPECT_EQ(ids(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})) << "every pending row, by key";
  seleciona(1);
  // The stored digits are formatted by kind of entity: 14 digits for a company here, 11 for the
  // person in row 3.
  EXPECT_EQ(fila->qryPreCadastro.fieldByName(QStringLiteral("CPF_CNPJ_FORMATADO")).asString(), QStringLiteral("33.445.566/0001-86"));
  EXPECT_EQ(fila->qryPreCadastro.fieldByName(QStringLiteral("DESCRICAO_REPRESENTANTE")).asString(), QStringLiteral("12-Doze"));
  seleciona(3);
  EXPECT_EQ(fila->qryPreCadastro.fieldByName(QStringLiteral("CPF_CNPJ_FORMATADO")).asString(), QStringLiteral("529.982.247-25"));
  // Without an agent the description is null, not a lone hyphen.
  EXPECT_TRUE(fila->qryPreCadastro.fieldByName(QStringLiteral("DESCRICAO_REPRESENTANTE")).isNull());
  // The right is changed while no queue form is open, so the second form is the one that has to
  // pick it up.
  fila->Free();
  fila = nullptr;
  // Without the right only the user's own pre-registrations.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_EFETIVAR_PRE_CAD_ENTID = 0");
  abreFila();
  // Row 4 is the user's own as well, but cancelled.
  EXPECT_EQ(ids(), QStringList{QStringLiteral("1")});
}

TEST_F(PreCadastro, LocalizaBindsTheContent) {
  abreFila();
  // The apostrophe cases tell a bound value from pasted text: pasted, "d'oeste" would break the
  // statement and "X' OR '1'='1" would match the whole list. "LTDA" finds row 1 alone since row 4
  // is cancelled. A trailing space is kept: "BOM PREÇO " matches because " Ltda" follows it, "LTDA
  // " does not because the name ends there.
  struct Caso {
    const char* campo;
    const char* operador;
    const char* conteudo;
    QStringList esperado;
  } casos[] = {
      {"Razão Social", "Contendo", "oeste", {QStringLiteral("2")}},
      {"Razão Social", "Contendo", "d'oeste", {QStringLiteral("2")}},
      {"Razão Social", "Iniciado", "MERCADO", {QStringLiteral("1")}},
      {"Razão Social", "Finalizado", "LTDA", {QStringLiteral("1")}},
      {"Pré Cadastro", ">=", "2", {QStringLiteral("2"), QStringLiteral("3")}},
      {"Pré Cadastro", "<>", "2", {QStringLiteral("1"), QStringLiteral("3")}},
      {"Razão Social", "=", "X' OR '1'='1", {}},
      {"Razão Social", "Contendo", "  ", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
      // Trimming only decides whether there is a criterion; the content goes as typed.
      {"Razão Social", "Finalizado", "LTDA ", {}},
      {"Razão Social", "Iniciado", " MERCADO", {}},
      {"Razão Social", "Contendo", "BOM PREÇO ", {QStringLiteral("1")}},
  };
  for (const Caso& c : casos) {
    // Names the failing case in the output, since the assertions share one line.
    SCOPED_TRACE(std::string(c.operador) + " " + c.conteudo);
    // One form serves all the cases, so the three inputs are set again each time.
    fila->cbCampo->setText(QString::fromUtf8(c.campo));
    fila->cbOperador->setText(QLatin1String(c.operador));
    fila->edtConteudo->setText(QString::fromUtf8(c.conteudo));
    fila->btnLocaliza->Click();
    EXPECT_EQ(ids(), c.esperado);
  }
}

// Efetivar: the package creates the entity, the customer and the link and commits; the editor opens
// on the new entity; the row leaves the queue.
TEST_F(PreCadastro, EfetivarOpensTheNewEntity) {
  ScriptedMessages msgs;
  abreFila();
  seleciona(1);
  QString nome;
  double id = 0;
  // The values are copied out because the editor is gone once the click returns. Closing the form
  // at the end of the callback is what lets the click return.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Detalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2_Detalhe&>(f);
    nome = e.qryEntidade.fieldByName(QStringLiteral("NOME")).asString();
    id = e.qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
    EXPECT_EQ(e.situacao, QStringLiteral("A"));
    EXPECT_TRUE(e.Indicador(PapelEntidade::Cliente)->Checked()) << "the customer role";
    f.Close();
  });
  fila->btnEfetivar->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(nome, u("Mercado Bom Preço Ltda"));
  EXPECT_GT(id, 0);
  // NVL2 adds "/data" when the date is filled, which checks its presence without knowing its
  // value. The id is formatted with 'f' and no decimals, as an exponent would spoil the text
  // comparison.
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_ENTIDADE || '/' || SITUACAO || '/' || USUARIO_CRIACAO_EFETIVA ||"
                                     " NVL2(DATA_EFETIVACAO, '/data', '') FROM ZORDA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 1")),
            QString::number(id, 'f', 0) + QStringLiteral("/E/") + usuario + QStringLiteral("/data"));
  // The customer's code is the same number as the new entity's id.
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_CLIENTE || '/' || ORIGEM FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(id)),
            QString::number(id, 'f', 0) + QStringLiteral("/C"));
  EXPECT_EQ(ids(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
}

// A package error: the fixed prefix with the database's text, nothing written, the queue refreshed.
TEST_F(PreCadastro, PackageErrorShowsThePrefixAndWritesNothing) {
  ScriptedMessages msgs;
  abreFila();
  seleciona(2);
  // Changed behind the form's back: the open list still shows row 2 as pending, so the click gets
  // as far as the package, which then refuses it.
  exec("UPDATE ZORDA_VEN.ENTIDADE_PRE_CADASTRO SET SITUACAO = 'C' WHERE ID_ENTIDADE_PRE_CADASTRO = 2");
  const int entidades = numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE"));
  fila->btnEfetivar->Click();
  // Fatal on purpose, as the next lines index the first message.
  ASSERT_EQ(msgs.messages.size(), 1);
  // The fixed prefix and the database's phrase are checked separately, leaving open whatever else
  // the error text carries.
  EXPECT_TRUE(msgs.messages[0].text.startsWith(u("Falha ao efetivar Pré Cadastro de Cliente.\r"))) << msgs.messages[0].text.toStdString();
  EXPECT_TRUE(msgs.messages[0].text.contains(u("não está pendente"))) << msgs.messages[0].text.toStdString();
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE")), entidades);
  // Row 2 is gone because the list was read again after the failure, not because it was processed.
  EXPECT_EQ(ids(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

// Cancelar: 9 trimmed characters are refused, 10 accepted after the confirmation; the question's
// Cancel clears the reason and changes nothing; a row that is not pending is refused.
TEST_F(PreCadastro, CancelarWithItsReason) {
  ScriptedMessages msgs;
  abreFila();
  seleciona(2);
  // One dialog takes all the attempts in turn, since a refused reason leaves it open.
  msgs.expectModal(QStringLiteral("TF_PreCadastroEntidadeMotivoCancelamento"), [&](TForm& f) {
    auto& d = static_cast<TF_PreCadastroEntidadeMotivoCancelamento&>(f);
    EXPECT_EQ(d.Caption(), u("Motivo Cancelamento Pré Cadastro de Cliente"));
    EXPECT_EQ(d.memMotivo->Text(), QString());
    msgs.expectMessage(TMsgDlgType::mtError, u("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique."));
    // Spaces alone count as no reason, so the "must be filled in" message comes and not the one
    // about length.
    d.memMotivo->setText(QStringLiteral("   "));
    d.btnConfirmar->Click();
    msgs.expectMessage(TMsgDlgType::mtError,
                       u("ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique."));
    // 13 characters as set, but 9 once trimmed, one short of the minimum.
    d.memMotivo->setText(QStringLiteral("  123456789  "));
    d.btnConfirmar->Click();
    d.memMotivo->setText(QString());
    d.memMotivo->setFocus();
    // Sent as key presses so that the memo's key handling runs; the hyphen and the digit come
    // through unchanged.
    QTest::keyClicks(d.memMotivo, QStringLiteral("duplicado-1"));
    EXPECT_EQ(d.memMotivo->Text(), QStringLiteral("DUPLICADO-1")) << "letters a to z in upper case";
    // Exactly 10 characters after trimming, the smallest reason accepted.
    d.memMotivo->setText(QStringLiteral(" DUPLICADO1 "));
    msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"), mrOk);
    // Confirms through the Confirmar1 handler this time instead of the button; both lead to the
    // same question.
    d.Confirmar1->OnClick(&d);
  });
  fila->btnCancelar->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // TRIM in the query leaves open whether the outer spaces were stored with the reason.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || TRIM(MOTIVO_CANCELAMENTO) || NVL2(DATA_CANCELAMENTO, '/data', '')"
                                     " FROM ZORDA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 2")),
            QStringLiteral("C/DUPLICADO1/data"));
  EXPECT_EQ(ids(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));

  // The question's Cancel: nothing changes.
  seleciona(3);
  msgs.expectModal(QStringLiteral("TF_PreCadastroEntidadeMotivoCancelamento"), [&](TForm& f) {
    auto& d = static_cast<TF_PreCadastroEntidadeMotivoCancelamento&>(f);
    // Long enough to pass the length check, so the question is reached and can be answered with
    // Cancel.
    d.memMotivo->setText(QStringLiteral("REGISTRO REPETIDO"));
    msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"), mrCancel);
    d.btnConfirmar->Click();
    EXPECT_EQ(d.memMotivo->Text(), QString());
  });
  fila->btnCancelar->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = 3")),
            QStringLiteral("P"));

  // A row that is no longer pending in the list.
  seleciona(3);
  // The status is altered in the list's own dataset, the opposite of the package-error test, which
  // alters the table. The refusal is based on the row as the form holds it and comes before the
  // reason dialog, for which no modal is queued.
  fila->qryPreCadastro.edit();
  fila->qryPreCadastro.fieldByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("C"));
  fila->qryPreCadastro.post();
  msgs.expectMessage(TMsgDlgType::mtError, u("ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação "
                                             "Pendente. Por favor verifique."));
  fila->btnCancelar->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(ids(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

// This program brings its own main because the forms need a QApplication that outlives all the
// tests.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
