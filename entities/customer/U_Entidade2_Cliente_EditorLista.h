#pragma once
// What the customer form's small list editors share: the row is one of a list of the customer form
// (or the editor's own query), saved by applying the list's pending change inside the connection's
// open transaction (nothing committed); "Grava" saves and closes, "Novo" saves a row being edited
// and starts another, "Sair" closes, and closing an edited row asks "Deseja gravar os dados?".
// Also the form-building helpers of these editors (a labelled data edit, a code with its search).

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QGridLayout>
#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TEditorListaCliente : public zorda::framework::TF_DetailGrid2 {
 public:
  TEditorListaCliente(TComponent* owner, const QString& name);
  // The query saved: the list's, or the editor's own.
  zorda::data::Query* Lista = nullptr;
  // Applies the pending change (posting a row being edited runs the list's checks); on a failure
  // the row is put back in edit and the error goes on; on success the cache is cleared. True when saved.
  virtual bool Salva();
  // The new row "Novo" starts (an insert into the list by default).
  virtual void NovaLinha();
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;

 protected:
  bool editando() const;
  QWidget* primeiro_ = nullptr;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

// A caption and a data edit on the grid's row `linha`; `leitura` makes it a read-only display.
ZORDA_ENTITIES_EXPORT TDBEdit* editRotulado(TComponent* owner, QWidget* pai, QGridLayout* g, int linha, zorda::data::DataSource* ds,
                                            const char* rotulo, const char* nome, const char* campo, bool leitura = false);

}  // namespace zorda::entities
