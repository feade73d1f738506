#pragma once
// Small builders the entity forms share: data-bound controls made the same way on every form, and
// the opening of a record editor on one row of a list the caller owns.

#include "entities/zorda_entities_export.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QString>

namespace zorda::entities {

// A data edit on column `campo` of `ds`; `leitura` makes it a read-only display the focus skips.
ZORDA_ENTITIES_EXPORT zorda::ui::TDBEdit* editDados(zorda::ui::TComponent* owner, QWidget* pai, const char* nome,
                                                    zorda::data::DataSource* ds, const char* campo, bool leitura = false);

// A data check box on column `campo` of `ds`, checked when the column holds 1 and cleared to 0.
ZORDA_ENTITIES_EXPORT zorda::ui::TDBCheckBox* caixaDados(zorda::ui::TComponent* owner, QWidget* pai, const char* nome,
                                                         zorda::data::DataSource* ds, const char* campo, const QString& titulo);

// Runs editor `f` on `lista`: on the row whose column `chave` holds `valor` when there is one, else on
// a new row. The editor is freed whatever happens.
template <class Editor>
void EditaOuInclui(Editor* f, zorda::data::Query& lista, const QString& chave, const QString& valor) {
  zorda::data::Query* q = &lista;
  try {
    if (!valor.isEmpty() && lista.locate(chave, valor.toLongLong()))
      f->AlteraRegistro(q);
    else
      f->NovoRegistro(q);
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

}  // namespace zorda::entities
