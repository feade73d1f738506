/*
 * Creates edits and check boxes already bound to a data source and column, and returns them for
 * the caller to place in a layout.
 */
#include "entities/master/ControlesDados.h"

namespace zorda::entities {

using namespace zorda::ui;

TDBEdit* editDados(TComponent* owner, QWidget* pai, const char* nome, zorda::data::DataSource* ds, const char* campo, bool leitura) {
  auto* e = new TDBEdit(owner, pai, QLatin1String(nome));
  e->setDataSource(ds);
  e->setDataField(QLatin1String(campo));
  if (leitura) {
    e->setReadOnly(true);
    // A read-only edit would still take the focus; this keeps Tab and clicks off it.
    e->setFocusPolicy(Qt::NoFocus);
  }
  return e;
}

TDBCheckBox* caixaDados(TComponent* owner, QWidget* pai, const char* nome, zorda::data::DataSource* ds, const char* campo,
                        const QString& titulo) {
  auto* c = new TDBCheckBox(owner, pai, QLatin1String(nome), titulo);
  c->setDataSource(ds);
  c->setDataField(QLatin1String(campo));
  // Both values are set explicitly so the box writes 1 or 0.
  c->ValueChecked = QStringLiteral("1");
  c->ValueUnchecked = QStringLiteral("0");
  return c;
}

}  // namespace zorda::entities
