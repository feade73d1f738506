/*
 * Connects the role forms to the master editor: a registry of form factories, a way to open one
 * role of an entity directly, and the behaviour that role forms share. TContratoPapel reads the
 * entity, its active state and the role type's key through the global F_Entidade2_Detalhe, which
 * must therefore be set before its methods run. Cria loads the role row, Mostra sets the controls,
 * data events keep the save button current, and Grava or FechaConsulta runs the save.
 */
#include "entities/master/U_Entidade2_PapelForm.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <map>

namespace zorda::entities {

using zorda::data::DataSetState;

namespace {
// Being local to the function, the map exists at its first use, so registrations made during
// static initialisation work in whatever order they run.
std::map<PapelEntidade, FabricaFormularioPapel>& tabela() {
  static std::map<PapelEntidade, FabricaFormularioPapel> t;
  return t;
}
}  // namespace

void RegistraFormularioPapel(PapelEntidade Papel, FabricaFormularioPapel Fabrica) { tabela()[Papel] = std::move(Fabrica); }

// A role registered with an empty factory counts as not registered. The pointer leads into the
// map, and a later registration of the same role changes the function behind it.
const FabricaFormularioPapel* FormularioPapel(PapelEntidade Papel) {
  auto it = tabela().find(Papel);
  return it == tabela().end() || !it->second ? nullptr : &it->second;
}

void AbrePapelPeloDetalhe(PapelEntidade Papel, const QString& IdEntidade) {
  auto& banco = zorda::framework::DataModule_Library->Database1;
  auto* e = zorda::ui::create<TF_Entidade2_Detalhe>(zorda::ui::TApplication::current());
  F_Entidade2_Detalhe = e;
  // Runs on success and on error alike. A transaction still open at this point is rolled back,
  // before the editor that started it is freed.
  const auto fecha = [&] {
    if (banco.inTransaction())
      banco.rollback();
    F_Entidade2_Detalhe = nullptr;
    e->Free();
  };
  try {
    e->PreparaDetalhe(zorda::ui::screenKeyNumber(IdEntidade), false);
    if (e->qryEntidade.isEmpty())
      throw zorda::ui::Error(QStringLiteral("Entidade %1 não encontrada.").arg(IdEntidade));
    e->situacao = QStringLiteral("A");
    // The radio must be chosen before the click handler is called, since it stands for the user's
    // choice of role.
    e->Radio(Papel)->setChecked(true);
    e->bbEditTipoEntidadeClick(e);
  } catch (...) {
    fecha();
    throw;
  }
  fecha();
}

// Chains onto the handlers already set on the source, calling them first. The new handlers capture
// this object, so it must live as long as the source can raise events.
TContratoPapel::TContratoPapel(zorda::framework::TDetailGridBase& Form, zorda::data::Query& Consulta,
                               zorda::data::DataSource& Fonte, PapelEntidade Papel_, QString Parametro)
    : Papel(Papel_), form_(Form), consulta_(Consulta), parametro_(std::move(Parametro)) {
  auto anterior = Fonte.onDataChange;
  Fonte.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
    if (anterior)
      anterior(ds, f);
    AtualizaGrava();
  };
  auto anteriorEstado = Fonte.onStateChange;
  Fonte.onStateChange = [this, anteriorEstado](zorda::data::DataSource& ds) {
    if (anteriorEstado)
      anteriorEstado(ds);
    AtualizaGrava();
  };
}

double TContratoPapel::IdEntidade() const {
  return F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
}

// A null ATIVA counts as active; just a stored 0 makes the entity inactive.
bool TContratoPapel::EntidadeAtiva() const {
  const auto& f = F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ATIVA"));
  return f.isNull() || f.asFloat() != 0;
}

double TContratoPapel::ChaveTipo() const { return F_Entidade2_Detalhe->ChavePapel(Papel); }

bool TContratoPapel::Editando() const {
  return consulta_.isActive() && (consulta_.state() == DataSetState::Edit || consulta_.state() == DataSetState::Insert);
}

void TContratoPapel::Cria() {
  form_.B_Novo->setVisible(false);
  form_.B_Novo->setFixedWidth(0);
  // The parameter is set while the query is closed, so that opening it fetches the row of the
  // entity now in the master editor.
  consulta_.close();
  consulta_.paramByName(parametro_).setValue(IdEntidade());
  consulta_.open();
  AtualizaGrava();
}

void TContratoPapel::Mostra() {
  if (EntidadeAtiva()) {
    // Off until the role row changes, also where the show left it editing or inserting.
    zorda::framework::HabilitaControles(&form_, true);
    form_.B_Grava->setEnabled(false);
  } else {
    // Everything is disabled first and the exit button enabled afterwards; in the reverse order
    // the user could not leave by it.
    zorda::framework::HabilitaControles(&form_, false);
    form_.B_Sair->setEnabled(true);
  }
}

void TContratoPapel::AtualizaGrava() {
  if (form_.B_Grava)
    form_.B_Grava->setEnabled(EntidadeAtiva() && Editando());
}

void TContratoPapel::FechaConsulta(bool& CanClose, const std::function<bool()>& GravaDados) {
  // With no edit pending, CanClose keeps the value the caller gave it.
  if (!Editando())
    return;
  switch (zorda::ui::MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                zorda::ui::MB_YESNOCANCEL | zorda::ui::MB_ICONQUESTION)) {
    case zorda::ui::IDYES:
      // Set before the save so that an exception from GravaDados leaves the form open with its
      // edit.
      CanClose = false;
      CanClose = GravaDados();
      break;
    case zorda::ui::IDNO:
      CanClose = true;
      break;
    default:
      CanClose = false;
  }
}

// The modal result is set just after a successful save; on false or an exception the form stays
// open.
void TContratoPapel::Grava(const std::function<bool()>& GravaDados) {
  if (GravaDados())
    form_.setModalResult(zorda::ui::mrOk);
}

bool TContratoPapel::GravaPapel() { return GravaPapelEntidade(consulta_, IdEntidade(), ChaveTipo()); }

}  // namespace zorda::entities
