/*
 * Lists the companies an entity is employed by and opens the employee form on one of them or on a
 * new employment. MostraEmpresasFuncionario is the way in: it sets the entity's id on the query,
 * opens it and shows the list only when it has rows. The list's handlers read the entity from the
 * master editor, F_Entidade2_Detalhe, which must exist with its row open before the list is shown.
 * After the employee form closes, the handlers make sure the list is open again and update the
 * buttons.
 */
#include "entities/employee/U_Entidade2_Detalhe_Funcionario_Empresa.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/master/U_Entidade2_PapelForm.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using zorda::data::DataSetState;

LibraryGlobal<TF_Entidade2_Detalhe_Funcionario_Empresa> F_Entidade2_Detalhe_Funcionario_Empresa;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Shows the employee form (owner: the list) as the global instance and releases it.
void mostraFuncionario(TF_Entidade2_Detalhe_Funcionario_Empresa* lista, const std::function<void(TF_Entidade2_Funcionario&)>& prepara) {
  auto* f = zorda::ui::create<TF_Entidade2_Funcionario>(lista);
  // The global is set before `prepara` runs, so code that reaches the form through it already
  // finds this instance.
  F_Entidade2_Funcionario = f;
  try {
    prepara(*f);
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}


// As "&Detalhe" opens it: the master editor on the entity (not shown), then the form; the master
// reloads and commits afterwards.
const ScreenRegistration registro({QStringLiteral("TF_Entidade2_Detalhe_Funcionario_Empresa"),
                                   {QStringLiteral("ID_ENTIDADE")},
                                   {QStringLiteral("8690")},
                                   [](const QStringList& k) { AbrePapelPeloDetalhe(PapelEntidade::Funcionario, k[0]); }});

}  // namespace

TF_Entidade2_Detalhe_Funcionario_Empresa::TF_Entidade2_Detalhe_Funcionario_Empresa(TComponent* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_Entidade2_Detalhe_Funcionario_Empresa")) {
  resize(520, 360);
  // Rows of one company and name are folded into one line with the highest codes: employee codes
  // 10 and 15 show as a single line with 15. Rows of another TIPO are not listed.
  MainTable->sql().setText(QStringLiteral(
      "SELECT /* PRG # 8650*/ F.CODIGO_EMPRESA, E.RAZAO_SOCIAL, F.NOME, MAX(F.CODIGO_FUNCIONARIO) CODIGO_FUNCIONARIO,"
      " MAX(F.CODIGO_RE) CODIGO_RE"
      "  FROM ZORDA_RH.FUNCIONARIO F JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = F.CODIGO_EMPRESA"
      " WHERE F.ID_ENTIDADE = :ID_ENTIDADE AND F.TIPO = 'PR'"
      " GROUP BY F.CODIGO_EMPRESA, E.RAZAO_SOCIAL, F.NOME ORDER BY F.CODIGO_EMPRESA"));
  // A grouped SELECT cannot be written back by itself, so the delete names the table and uses the
  // employee code the line carries.
  UPD_MainTable.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"));
  Grid = new TDBGrid(this, ClientArea, QStringLiteral("Grid"));
  Grid->setDataSource(&DS_MainTable);
  Grid->ReadOnly = true;
  Grid->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Código", 70), readOnlyColumn("RAZAO_SOCIAL", "Empresa", 380)});
  (new QGridLayout(ClientArea))->addWidget(Grid, 0, 0);
  // The double click bypasses the button, so it has to honour the button's state itself.
  Grid->OnDblClick = [this](TComponent* s) {
    if (B_Altera->isEnabled())
      B_AlteraClick(s);
  };
  // Search, filter and print are taken off both the toolbar and, just below, the menu; hiding only
  // one would leave the other way open.
  for (TSpeedButton* b : {B_Localiza, B_Filtro, B_Print}) b->setVisible(false);
  Filtro1->Visible = false;
  Imprime1->Visible = false;
  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
}

TF_Entidade2_Detalhe_Funcionario_Empresa::~TF_Entidade2_Detalhe_Funcionario_Empresa() {
  // The global is left alone when it already names another list.
  if (F_Entidade2_Detalhe_Funcionario_Empresa == this)
    F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::FormShow(TComponent* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  // Bound as a reference to the master's query; the caption shows its code and name, for example
  // "Funcionário: 120 - ANA".
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  setCaption(t("Funcionário: ") + m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() + QStringLiteral(" - ") +
             m.fieldByName(QStringLiteral("NOME")).asString());
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_NovoClick(TComponent*) {
  if (!B_Novo->isEnabled())
    return;
  // The list is closed while the new employment is entered, so opening it afterwards reads the
  // table again and shows the added company.
  MainTable->close();
  const double id = F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  // Opened on no row at all, so that the company of the new employment is chosen on the form.
  mostraFuncionario(this, [id](TF_Entidade2_Funcionario& f) { f.AbreVazio(id); });
  // Opened only if nothing else has done so meanwhile; the entity's id is still set on the query's
  // parameter.
  if (!MainTable->isActive())
    MainTable->open();
  Ativa_Desativa_Botoes();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_AlteraClick(TComponent*) {
  if (!B_Altera->isEnabled() || MainTable->isEmpty())
    return;
  const double id = F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  // The values are copied out of the list's row before the form opens, so they stay good even if
  // the list is closed or read again meanwhile.
  const double re = MainTable->fieldByName(QStringLiteral("CODIGO_RE")).asFloat();
  const double empresa = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  mostraFuncionario(this, [&](TF_Entidade2_Funcionario& f) {
    f.AbreQuery(id, re, empresa);
    // Goes straight into edit, but only for a row that was found and is not already being edited
    // or inserted.
    if (!f.qryFuncionario.isEmpty() && f.qryFuncionario.state() == DataSetState::Browse)
      f.qryFuncionario.edit();
  });
  if (!MainTable->isActive())
    MainTable->open();
  Ativa_Desativa_Botoes();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_ExcluiClick(TComponent*) {
  if (!B_Exclui->isEnabled() || MainTable->isEmpty())
    return;
  // Closing the question without "yes" counts as a refusal.
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) !=
      mrYes)
    return;
  // The three steps belong together: deleteRecord takes the line out of the list, applyUpdates
  // runs the DELETE set in the constructor, and commitUpdates clears the pending change.
  MainTable->deleteRecord();
  MainTable->applyUpdates();
  MainTable->commitUpdates();
  // Read again because of the grouping: when the company has another row of the same name, such as
  // 10 after 15 was deleted, its line comes back with that code.
  MainTable->close();
  MainTable->open();
}

bool MostraEmpresasFuncionario(double IdEntidade) {
  auto* lista = zorda::ui::create<TF_Entidade2_Detalhe_Funcionario_Empresa>(TApplication::current());
  F_Entidade2_Detalhe_Funcionario_Empresa = lista;
  bool mostrou = false;
  try {
    // Must be set before the query opens; the handlers that reopen the list later rely on the same
    // value.
    lista->MainTable->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(IdEntidade);
    lista->MainTable->open();
    if (!lista->MainTable->isEmpty()) {
      // Set before ShowModal, so the result says that the list was shown, not what was done in it.
      // With no rows the result is false and the caller can go another way.
      mostrou = true;
      lista->ShowModal();
    }
  } catch (...) {
    lista->Free();
    F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;
    throw;
  }
  lista->Free();
  // Cleared after the normal end as on the failure path, so no pointer to the freed list remains.
  F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;
  return mostrou;
}

}  // namespace zorda::entities
