#pragma once
// What every role form shares. The master editor's "&Detalhe" takes the role form of the chosen role
// from one table (role code → factory) that each role form's unit fills; a role without a form keeps
// its refusal. The form itself keeps a TContratoPapel beside its role query: the opening (Novo
// hidden, the role query opened for the master's entity), the show rule (an inactive entity is
// read-only with only "Sair" left), the save button following the role query's state, the closing
// question and the save (GravaPapelEntidade with the link of the role's type key).

#include "entities/master/U_Entidade2_Papeis.h"
#include "entities/zorda_entities_export.h"
#include "framework/DetailGridBase.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"

#include <functional>

namespace zorda::entities {

// Creates the role form (owner: the application); the caller stores, shows and releases it.
using FabricaFormularioPapel = std::function<zorda::ui::TForm*(zorda::ui::TComponent* owner)>;

// Installs the form of a role code (a later install replaces an earlier one).
ZORDA_ENTITIES_EXPORT void RegistraFormularioPapel(PapelEntidade Papel, FabricaFormularioPapel Fabrica);
// The form of a role code, or nullptr while no form is installed.
ZORDA_ENTITIES_EXPORT const FabricaFormularioPapel* FormularioPapel(PapelEntidade Papel);

// As "&Detalhe" opens a role form (the launcher's entry): the master editor on the entity (not
// shown), the role's radio chosen and its form shown; the master's transaction is rolled back and
// the editor released afterwards, also when the form raises.
ZORDA_ENTITIES_EXPORT void AbrePapelPeloDetalhe(PapelEntidade Papel, const QString& IdEntidade);

class ZORDA_ENTITIES_EXPORT TContratoPapel {
 public:
  // Form: the role form; Consulta: its role query (Parametro: the name of its entity parameter);
  // Fonte: the role query's data source.
  TContratoPapel(zorda::framework::TDetailGridBase& Form, zorda::data::Query& Consulta, zorda::data::DataSource& Fonte,
                 PapelEntidade Papel, QString Parametro = QStringLiteral("ID_ENTIDADE"));

  // FormCreate: Novo hidden, the role query opened for the master's ID_ENTIDADE (left in browse).
  void Cria();
  // FormShow: the ATIVA rule over the whole form.
  void Mostra();
  // The data source's change: B_Grava enabled exactly while the role query edits or inserts.
  void AtualizaGrava();
  // FormCloseQuery: asks "Deseja gravar os dados?" while the role query edits or inserts.
  void FechaConsulta(bool& CanClose, const std::function<bool()>& GravaDados);
  // B_GravaClick: mrOk when GravaDados returns True.
  void Grava(const std::function<bool()>& GravaDados);
  // The save's steps 3 and 4: the role row, the link by the role type's key, nothing committed.
  bool GravaPapel();
  // The master's ID_ENTIDADE, ATIVA and role type key.
  double IdEntidade() const;
  bool EntidadeAtiva() const;
  double ChaveTipo() const;
  bool Editando() const;

  PapelEntidade Papel;

 private:
  zorda::framework::TDetailGridBase& form_;
  zorda::data::Query& consulta_;
  QString parametro_;
};

}  // namespace zorda::entities
