/*
 * Edits a single row that links a person to a company, through a query with cached updates. The
 * constructor binds the code box, the lookup button and the update statements, but nothing is read
 * until PreparaDetalhe opens the query for one person and one row, going straight into insert when
 * asked. Saving, starting another row and the close question all go through GravaEmpresa, which
 * numbers a new row, hands it to AplicaDetalhe and tells the calling form to refresh its list.
 * PreparaDetalhe must run first, because it also keeps the person's code in funcionario_ for rows
 * inserted later.
 */
#include "entities/employee/U_Entidade2_Funcionario_Empresa.h"

#include "entities/employee/FuncionarioComum.h"
#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/thirdparty/U_Entidade2_Terceiro.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Entidade2_Funcionario_Empresa> F_Entidade2_Funcionario_Empresa;

TF_Entidade2_Funcionario_Empresa::TF_Entidade2_Funcionario_Empresa(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Funcionario_Empresa")) {
  setCaption(QStringLiteral("Detalhes Empresa"));
  resize(460, 160);
  qryEmpresa.setConnection(&DataModule_Library->Database1);
  qryEmpresa.sql().setText(QStringLiteral(
      "SELECT SEQUENCIAL_FUNCIONARIO_EMPRESA, CODIGO_FUNCIONARIO, CODIGO_EMPRESA FROM ZORDA_RH.FUNCIONARIO_EMPRESA"
      " WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND SEQUENCIAL_FUNCIONARIO_EMPRESA = :SEQUENCIAL"));
  qryEmpresa.setCachedUpdates(true);
  qryEmpresa.setUpdateObject(&updEmpresa);
  updEmpresa.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_RH.FUNCIONARIO_EMPRESA (SEQUENCIAL_FUNCIONARIO_EMPRESA, CODIGO_FUNCIONARIO, CODIGO_EMPRESA)"
      " VALUES (:SEQUENCIAL_FUNCIONARIO_EMPRESA, :CODIGO_FUNCIONARIO, :CODIGO_EMPRESA)"));
  // Only the company can change on an existing row; the person's code is written by the insert
  // alone. The OLD_ parameter carries the key as it was read, so the row is found by its original
  // number.
  updEmpresa.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_RH.FUNCIONARIO_EMPRESA SET CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = :OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA"));
  updEmpresa.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_RH.FUNCIONARIO_EMPRESA WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = :OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA"));
  // The box edits only the company, so the person's code has to be filled in here. PreparaDetalhe
  // sets funcionario_ before it calls insert for this reason.
  qryEmpresa.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(funcionario_);
  };
  qryEmpresa.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                zorda::data::UpdateAction& acao) {
    // The constraint name in the database's text is what tells a duplicate company from other
    // errors; if the constraint is renamed, the user gets the raw message instead.
    if (e.text().contains(QLatin1String("ZORDA_RH.RH0586_0008")))
      MessageBox(QString::fromUtf8("Esta empresa já está cadastrada."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    else
      MessageBox(e.text(), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    acao = zorda::data::UpdateAction::Abort;
  };
  // The handler already on the data source is kept and called first, since assigning onDataChange
  // replaces it.
  auto anterior = dsEmpresa.onDataChange;
  dsEmpresa.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
    if (anterior)
      anterior(ds, f);
    const auto& c = qryEmpresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // The name is looked up again on each data change, and a null code blanks the label, as on a
    // freshly inserted row.
    lblRazaoSocial->setText(c.isNull() ? QString()
                                       : RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("Razao_Social"),
                                                      QStringLiteral("Codigo_Empresa"), QString(), c.value())
                                             .toString());
    B_Grava->setEnabled(editando());
  };
  auto* g = new QGridLayout(ClientArea);
  dbeEmpresa = new TDBEdit(this, ClientArea, QStringLiteral("dbeEmpresa"));
  dbeEmpresa->setDataSource(&dsEmpresa);
  dbeEmpresa->setDataField(QStringLiteral("CODIGO_EMPRESA"));
  sbEmpresa = new TSpeedButton(this, ClientArea, QStringLiteral("sbEmpresa"), QStringLiteral("..."));
  lblRazaoSocial = new TLabel(this, ClientArea, QStringLiteral("lblRazaoSocial"), QString());
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Empresa")), 0, 0);
  g->addWidget(dbeEmpresa, 0, 1);
  g->addWidget(sbEmpresa, 0, 2);
  g->addWidget(lblRazaoSocial, 0, 3);
  campo_.DataSet = &qryEmpresa;
  campo_.CampoCodigo = QStringLiteral("CODIGO_EMPRESA");
  campo_.Edit = dbeEmpresa;
  campo_.Botao = sbEmpresa;
  campo_.Sql = QString::fromUtf8("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ZORDA_FIS.Empresa");
  // Counts from 1 in the select above: column 1 is the name and column 2 the code, so the code is
  // what goes into CODIGO_EMPRESA. Reordering the select means changing this too.
  campo_.ResultField = 2;
  campo_.DefaultField = 1;
  // Refreshes the name from the text in the box. Empty text is skipped here; the data change
  // handler blanks the label once the field is null.
  campo_.Saida = [this] {
    const QString codigo = dbeEmpresa->text().trimmed();
    if (!codigo.isEmpty())
      lblRazaoSocial->setText(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("Razao_Social"),
                                           QStringLiteral("Codigo_Empresa"), QString(), codigo)
                                  .toString());
  };
  // Comes last, after the query, box, button, select and exit handler have been set on campo_.
  campo_.Liga();
  FirstTabField = dbeEmpresa;
}

TF_Entidade2_Funcionario_Empresa::~TF_Entidade2_Funcionario_Empresa() {
  // The global is cleared only if it still points at this form, so destroying one instance doesn't
  // drop a newer one.
  if (F_Entidade2_Funcionario_Empresa == this)
    F_Entidade2_Funcionario_Empresa = nullptr;
}

bool TF_Entidade2_Funcionario_Empresa::editando() const { return funcionario::EditandoDetalhe(qryEmpresa); }

void TF_Entidade2_Funcionario_Empresa::PreparaDetalhe(double CFunc, double CSeq, bool Insere) {
  funcionario_ = CFunc;
  // The query is closed before its parameters change, and reopened so that the new person and row
  // take effect.
  qryEmpresa.close();
  qryEmpresa.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CFunc);
  qryEmpresa.paramByName(QStringLiteral("SEQUENCIAL")).setValue(CSeq);
  qryEmpresa.open();
  if (Insere)
    qryEmpresa.insert();
}

bool TF_Entidade2_Funcionario_Empresa::GravaEmpresa() {
  auto& seq = qryEmpresa.fieldByName(QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"));
  // A sequence number is taken only for a new row; an edited one keeps its key. It is read into
  // sequencial before the row is applied, so the calling form can be told which row to refresh.
  if (qryEmpresa.state() == DataSetState::Insert)
    seq.setValue(ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_FUNCIONARIO_EMPRESA")));
  const double sequencial = seq.asFloat();
  // Refused (a duplicate's message already shown): the row stays for the user to mend.
  funcionario::AplicaDetalhe(qryEmpresa);
  if (Entidade == QLatin1String("Funcionario")) {
    if (F_Entidade2_Funcionario)
      F_Entidade2_Funcionario->AtualizaGridEmpresa(sequencial);
  } else if (F_Entidade2_Terceiro) {
    F_Entidade2_Terceiro->AtualizaGridEmpresa(sequencial);
  }
  return true;
}

void TF_Entidade2_Funcionario_Empresa::B_GravaClick(TComponent*) {
  if (GravaEmpresa())
    setModalResult(mrOk);
}

void TF_Entidade2_Funcionario_Empresa::B_NovoClick(TComponent*) {
  if (editando())
    GravaEmpresa();
  // The row being edited is dealt with first because this call closes the query. The sequence -1
  // is a placeholder for a row that has no number yet, and funcionario_ keeps the same person.
  PreparaDetalhe(funcionario_, -1, true);
}

void TF_Entidade2_Funcionario_Empresa::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TF_Entidade2_Funcionario_Empresa::FormCloseQuery(TComponent*, bool& CanClose) {
  funcionario::PerguntaGravaDetalhe(qryEmpresa, CanClose, [this] { return GravaEmpresa(); });
}

void TF_Entidade2_Funcionario_Empresa::FormDestroy(TComponent*) { F_Entidade2_Funcionario_Empresa = nullptr; }

}  // namespace zorda::entities
