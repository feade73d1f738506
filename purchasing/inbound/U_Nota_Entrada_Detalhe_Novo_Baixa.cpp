// The release of an inbound invoice's advisory divergences ("&Baixar Divergências"): refused for
// physical-reception divergences under the second stock-control version, a second login of a
// permitted user when the company asks for one, then either the workflow request or the release by a
// justification that closes the invoice.
#include "framework/U_ZORDA.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;
using zorda::framework::RetornaConfig;

namespace {

// Reads the first field without testing for a row, so the statement must always return one.
// COUNT(*) without GROUP BY does; the company parameter is read through MAX for the same reason,
// which gives one row even when the company has none.
double conta(const char* texto, consulta::Valores valores) { return consulta::abre(texto, valores)->field(0).asFloat(); }

// The justification typed, or a null text when the dialog was cancelled.
QString pedeJustificativa() {
  // Created without an owner, so it is freed by hand on the normal path and on the exception path
  // alike. The text is copied out before that.
  auto* d = zorda::ui::create<TF_Consulta_Divergencia_Baixar>(nullptr);
  QString texto;
  try {
    if (d->ShowModal() == mrOk)
      texto = d->justificativa();
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
  return texto;
}

}  // namespace

// The workflow route of b_baixarClick. The invoice is validated again first, so the counts that
// follow speak of its present state. Mandatory divergences ("O") stop everything, advisory ones
// ("A") need a justification, and with none of either it returns without writing.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia() {
  const double id = chaveNota();
  // 1.
  consulta::executa(sql::kValidarNota, {{"SEQUENCIAL_NOTA", id}});
  // 2.
  if (conta("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TIPO = 'O'",
            {{"NOTA", id}}) > 0) {
    MessageDlg(QStringLiteral("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    // Abort ends b_baixarClick as well, so verificaWorkflow is not reached. The plain returns
    // further down do let the caller go on to it.
    Abort();
  }
  // 3, 4.
  if (conta("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TIPO = 'A'",
            {{"NOTA", id}}) == 0)
    return;
  const QString justificativa = pedeJustificativa();
  if (justificativa.isNull())
    return;
  // The header may already be in edit or insert; edit is called just when it is not.
  if (!editando())
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).setAsString(justificativa);
  // The date and the user come from the database session, not from this computer.
  consulta::executa(R"(INSERT /*PRG #1754*/ INTO ZORDA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW,
  SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO)
VALUES (ZORDA_MAT.SQ_APROVACAO_DIVERG_WORKFLOW.NEXTVAL, :NOTA, SYSDATE, USER, 'P'))",
                    {{"NOTA", id}});
  Grava();
  // Grava ends the edit, so the header is put back in edit for the user to go on.
  MainTable->edit();
}

// The check for the release by justification: it validates again and lets advisory divergences
// through, since the justification asked next is what covers them. Abort stops b_baixarClick
// before the dialog opens.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria() {
  const double id = chaveNota();
  consulta::executa(sql::kValidarNota, {{"SEQUENCIAL_NOTA", id}});
  if (conta("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TIPO = 'O'",
            {{"NOTA", id}}) > 0) {
    MessageDlg(QStringLiteral("É necessário resolver todas as divergências do tipo \"Obrigatório!\""), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    Abort();
  }
}

// True needs both a successful login and a row for that user in the company's list of permitted
// users. The login dialog also sits in the global F_Login_Confirmacao while it is open.
bool TF_Nota_Entrada_Detalhe_Novo::segundoLoginPermitido() {
  using zorda::framework::services::F_Login_Confirmacao;
  using zorda::framework::services::TF_Login_Confirmacao;
  auto* login = zorda::ui::create<TF_Login_Confirmacao>(this);
  F_Login_Confirmacao = login;
  QString usuario;
  bool conectou = false;
  // The second user's password proves the login and nothing else: its connection closes and its
  // settings are dropped before the check goes on.
  const auto encerra = [&]() {
    // The connection is closed before its password is blanked, and the global pointer is cleared
    // before the dialog is freed, so it never points to a dead object.
    login->Database_Login.close();
    login->Database_Login.setParam(QStringLiteral("PASSWORD"), QString());
    login->Senha->setText(QString());
    F_Login_Confirmacao = nullptr;
    login->Free();
  };
  try {
    login->ShowModal();
    // Both values are copied out now because encerra destroys the dialog that holds them.
    conectou = login->conectou;
    // Trimmed and in capitals to match UPPER(TRIM(USUARIO)) in the query: " maria " is looked up
    // as "MARIA".
    usuario = login->current_user.trimmed().toUpper();
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
  // A cancelled or failed login ends here with no message from this method.
  if (!conectou)
    return false;
  // The company is the invoice's own, so a user permitted for another company is refused, with a
  // warning that names the parameter screen.
  if (conta("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = :EMPRESA"
            " AND UPPER(TRIM(USUARIO)) = :USUARIO",
            {{"EMPRESA", MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()}, {"USUARIO", usuario}}) == 0) {
    MessageDlg(QStringLiteral("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba Compras,"
                              " sub-aba Usuários!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// The refusals come first, before anything on the invoice changes. The company's setting then
// picks one of two routes: the workflow, which returns on its own, or the justification, which
// closes the invoice and ends by setting the screen's state.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TComponent*) {
  zorda::data::DataSet& nota = *MainTable;
  const double id = chaveNota();
  const double empresa = nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  // 1.
  EnviaWebHooks = QStringLiteral("N");
  // 2.
  if (RetornaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt() == 2 &&
      conta("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
            " AND TIPO_DIVERGENCIA = 'RF'",
            {{"NOTA", id}}) > 0) {
    // Tested ahead of the second login, so nobody is asked for a password for a release that would
    // be refused anyway.
    MessageDlg(QStringLiteral("Não é possível baixar divergências do tipo Recepção Física."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // 3.
  if (conta("SELECT /*PRG #1754*/ NVL(MAX(PERMITE_BAIXAR_DIVERGENCIA_NE), 0) FROM ZORDA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA",
            {{"EMPRESA", empresa}}) == 1 &&
      !segundoLoginPermitido())
    return;
  // 4.
  auto forma = consulta::abre(sql::kFormaBaixar, {{"CODIGO_EMPRESA", empresa}});
  // No row and a value of 0 both mean release by justification; any other value means workflow.
  if (!forma->isEmpty() && forma->field(0).asFloat() != 0) {
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  // 5.
  verificaAdvertenciaObrigatoria();
  const QString justificativa = pedeJustificativa();
  // A cancelled dialog changes nothing on the invoice, and step 6 still runs with the situation it
  // had.
  if (!justificativa.isNull()) {
    // User and time are read from the database in one statement, so the release is stamped by the
    // server's clock.
    auto agora = consulta::abre("SELECT /*PRG #1754*/ user, sysdate FROM DUAL", {});
    if (!editando())
      nota.edit();
    nota.fieldByName(QStringLiteral("USUARIO_BAIXA_DIVERGENCIA")).setValue(agora->field(0).value());
    nota.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).setValue(agora->field(1).value());
    nota.fieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).setAsString(justificativa);
    // The description and the code of the situation are set together, so the screen and the stored
    // code agree.
    nota.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setAsString(QStringLiteral("FECHADA"));
    nota.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("F"));
    // Step 1 set this to "N"; it becomes "S" on this route alone, and before Grava runs.
    EnviaWebHooks = QStringLiteral("S");
    Tipo_Operacao = QStringLiteral("I");
    // Must come before Grava, so that the reimbursement is stored in the same save as the closing.
    // In mode "P" it may ask the user; a No closes the invoice all the same, with a reimbursement
    // of 0.
    if (V_Ressarcimento_Automatico != QLatin1String("N"))
      CalculaRessarcimento();
    if (editando()) {
      Grava();
      nota.edit();
    }
  }
  // 6.
  const QString sit = nota.fieldByName(QStringLiteral("SITUACAO")).asString();
  // After a release the situation is "F", so the screen is locked even though the dataset was just
  // put back in edit. After a cancel, an invoice outside F, C and R stays open to changes.
  ativaDesativaTela(sit != QLatin1String("F") && sit != QLatin1String("C") && sit != QLatin1String("R"));
}

}  // namespace zorda::purchasing::inbound
