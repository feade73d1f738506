/*
 * Edits one row that links a subordinate to a superior. The constructor wires the query, its
 * update statements, the controls and the code lookup, and leaves the query closed. PreparaDetalhe
 * must then be called with the superior's code: it opens that superior's rows and can start a new
 * one. Both B_GravaClick and B_NovoClick save through GravaSubordinado, which also refreshes the
 * list in the employee form, and FormCloseQuery hands the same method on as its save step.
 */
#include "entities/employee/U_Entidade2_Funcionario_Subordinado.h"

#include "entities/employee/FuncionarioComum.h"
#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/master/ControlesDados.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Entidade2_Funcionario_Subordinado> F_Entidade2_Funcionario_Subordinado;

TF_Entidade2_Funcionario_Subordinado::TF_Entidade2_Funcionario_Subordinado(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Funcionario_Subordinado")) {
  setCaption(QStringLiteral("Subordinado"));
  resize(480, 180);
  // DataModule_Library is dereferenced here, so it must exist before this form is created.
  qrySubordinado.setConnection(&DataModule_Library->Database1);
  // The superior's subordinate rows, superior and subordinate in the same company.
  qrySubordinado.sql().setText(QStringLiteral(
      "SELECT FS.SEQUENCIAL_SUBORDINADO, FS.CODIGO_FUNCIONARIO, FS.CODIGO_SUBORDINADO, FS.APROVACAO_TITULO, S.NOME"
      " FROM ZORDA_RH.FUNCIONARIO_SUBORDINADO FS JOIN ZORDA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = FS.CODIGO_FUNCIONARIO"
      " JOIN ZORDA_RH.FUNCIONARIO S ON S.CODIGO_FUNCIONARIO = FS.CODIGO_SUBORDINADO AND S.CODIGO_EMPRESA = F.CODIGO_EMPRESA"
      " WHERE FS.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"));
  // The query joins three rows' worth of tables, so writing goes through updSubordinado, whose
  // statements touch FUNCIONARIO_SUBORDINADO alone. NOME comes from the join and is never written.
  qrySubordinado.setCachedUpdates(true);
  qrySubordinado.setUpdateObject(&updSubordinado);
  updSubordinado.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_RH.FUNCIONARIO_SUBORDINADO (SEQUENCIAL_SUBORDINADO, CODIGO_FUNCIONARIO, CODIGO_SUBORDINADO,"
      " APROVACAO_TITULO) VALUES (:SEQUENCIAL_SUBORDINADO, :CODIGO_FUNCIONARIO, :CODIGO_SUBORDINADO, :APROVACAO_TITULO)"));
  // The OLD_ parameters carry the key values from before the edit, so the row is still found if
  // its key fields changed in memory. The superior's code is matched but not rewritten.
  updSubordinado.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_RH.FUNCIONARIO_SUBORDINADO SET SEQUENCIAL_SUBORDINADO = :SEQUENCIAL_SUBORDINADO,"
      " CODIGO_SUBORDINADO = :CODIGO_SUBORDINADO, APROVACAO_TITULO = :APROVACAO_TITULO"
      " WHERE SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO AND CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"));
  updSubordinado.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_RH.FUNCIONARIO_SUBORDINADO WHERE SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO"
      " AND CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"));
  // Gives a new row its superior. The value comes from funcionario_, so that field must be set
  // before any insert.
  qrySubordinado.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(funcionario_);
  };
  // An error text that contains this name is shown as a repeated subordinate, and any other error
  // is shown with its own text. Both end in Abort.
  qrySubordinado.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                    zorda::data::UpdateAction& acao) {
    if (e.text().contains(QLatin1String("ZORDA_RH.RH0487_0001")))
      MessageBox(QString::fromUtf8("Este subordinado já está cadastrado."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    else
      MessageBox(e.text(), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    acao = zorda::data::UpdateAction::Abort;
  };
  // Shows the name behind the typed code, looked up within the current company: if RetornaEmpresa
  // gives 3, the filter reads "CODIGO_EMPRESA = 3". A null code clears the label. The data change
  // handler and the code lookup share this function.
  const auto nome = [this] {
    const auto& c = qrySubordinado.fieldByName(QStringLiteral("CODIGO_SUBORDINADO"));
    lblNome->setText(c.isNull() ? QString()
                                : RetornaValor(QStringLiteral("ZORDA_RH.Funcionario"), QStringLiteral("Nome"),
                                               QStringLiteral("Codigo_Funcionario"),
                                               QStringLiteral("CODIGO_EMPRESA = ") + RetornaEmpresa().toString(), c.value())
                                      .toString());
  };
  // Keeps a handler that was already set and runs it first, since the assignment below would
  // otherwise replace it. The new handler uses lblNome, which is created further down, so the
  // query must not be opened before the controls exist.
  auto anterior = dsSubordinado.onDataChange;
  dsSubordinado.onDataChange = [this, anterior, nome](zorda::data::DataSource& ds, zorda::data::Field* f) {
    if (anterior)
      anterior(ds, f);
    nome();
    B_Grava->setEnabled(editando());
  };
  auto* g = new QGridLayout(ClientArea);
  dbeSubordinado = editDados(this, ClientArea, "dbeSubordinado", &dsSubordinado, "CODIGO_SUBORDINADO");
  dbeSubordinado->setMaxLength(10);
  sbSubordinado = new TSpeedButton(this, ClientArea, QStringLiteral("sbSubordinado"), QStringLiteral("..."));
  lblNome = new TLabel(this, ClientArea, QStringLiteral("lblNome"), QString());
  cbAprovacaoTitulo = caixaDados(this, ClientArea, "cbAprovacaoTitulo", &dsSubordinado, "APROVACAO_TITULO",
                                 QString::fromUtf8("Aprovação Financeiro"));
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Subordinado")), 0, 0);
  g->addWidget(dbeSubordinado, 0, 1);
  g->addWidget(sbSubordinado, 0, 2);
  g->addWidget(lblNome, 0, 3);
  g->addWidget(cbAprovacaoTitulo, 1, 1, 1, 3);
  campo_.DataSet = &qrySubordinado;
  campo_.CampoCodigo = QStringLiteral("CODIGO_SUBORDINADO");
  campo_.Edit = dbeSubordinado;
  campo_.Botao = sbSubordinado;
  campo_.Sql = QString::fromUtf8(
      "SELECT NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\", CODIGO_EMPRESA \"Empresa\" FROM ZORDA_RH.Funcionario"
      " WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZORDA_RH.FUNCIONARIO_EMPRESA)");
  campo_.ResultField = 2;
  campo_.DefaultField = 1;
  campo_.Saida = nome;
  // Liga takes no arguments and works from the fields filled above, so it comes after them.
  campo_.Liga();
  FirstTabField = dbeSubordinado;
}

// Clears the global pointer only if it still refers to this form, so destroying one instance
// leaves a pointer to another intact.
TF_Entidade2_Funcionario_Subordinado::~TF_Entidade2_Funcionario_Subordinado() {
  if (F_Entidade2_Funcionario_Subordinado == this)
    F_Entidade2_Funcionario_Subordinado = nullptr;
}

bool TF_Entidade2_Funcionario_Subordinado::editando() const { return funcionario::EditandoDetalhe(qrySubordinado); }

// Stores the superior's code first because insert() fires afterInsert, which reads it. The query
// is closed and reopened so that the new parameter takes effect. For example, PreparaDetalhe(57,
// true) loads the rows of employee 57 and starts one with CODIGO_FUNCIONARIO 57; with false it
// stops after opening.
void TF_Entidade2_Funcionario_Subordinado::PreparaDetalhe(double CFunc, bool Insere) {
  funcionario_ = CFunc;
  qrySubordinado.close();
  qrySubordinado.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CFunc);
  qrySubordinado.open();
  if (Insere)
    qrySubordinado.insert();
}

void TF_Entidade2_Funcionario_Subordinado::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (editando())
    qrySubordinado.fieldByName(QStringLiteral("APROVACAO_TITULO")).setValue(0);
  B_Grava->setEnabled(editando());
}

// A number is drawn from the sequence only for a row in Insert state, and only at save time, so an
// insert abandoned earlier uses none. An edited row numbered 12 keeps 12, and 12 is what the list
// refresh receives.
bool TF_Entidade2_Funcionario_Subordinado::GravaSubordinado() {
  auto& seq = qrySubordinado.fieldByName(QStringLiteral("SEQUENCIAL_SUBORDINADO"));
  if (qrySubordinado.state() == DataSetState::Insert)
    seq.setValue(ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_SUBORDINADO")));
  const double sequencial = seq.asFloat();
  // Refused (a repeated subordinate's message already shown): the row stays for the user to mend.
  funcionario::AplicaDetalhe(qrySubordinado);
  // This form can be used while the employee form does not exist, and then there is no list to
  // refresh.
  if (F_Entidade2_Funcionario)
    F_Entidade2_Funcionario->AtualizaGridSubordinados(sequencial);
  return true;
}

void TF_Entidade2_Funcionario_Subordinado::B_GravaClick(TComponent*) {
  if (GravaSubordinado())
    setModalResult(mrOk);
}

// PreparaDetalhe closes the query, so a row still being edited is saved first. The next row is
// started under the same superior.
void TF_Entidade2_Funcionario_Subordinado::B_NovoClick(TComponent*) {
  if (editando())
    GravaSubordinado();
  PreparaDetalhe(funcionario_, true);
}

void TF_Entidade2_Funcionario_Subordinado::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// The save step is passed as a function, so a row saved on closing gets its number and refreshes
// the list just as one saved with the button does.
void TF_Entidade2_Funcionario_Subordinado::FormCloseQuery(TComponent*, bool& CanClose) {
  funcionario::PerguntaGravaDetalhe(qrySubordinado, CanClose, [this] { return GravaSubordinado(); });
}

void TF_Entidade2_Funcionario_Subordinado::FormDestroy(TComponent*) { F_Entidade2_Funcionario_Subordinado = nullptr; }

}  // namespace zorda::entities
