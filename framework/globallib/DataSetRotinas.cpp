/*
 * Tells whether the current row holds unsaved changes, by comparing its fields with their old
 * values, and reloads a dataset without losing its place.
 */
#include "framework/globallib/DataSetRotinas.h"

#include "platform/data/dataset.h"
#include "platform/data/field.h"

namespace zorda::framework {

using zorda::data::DataSetState;
using zorda::data::FieldType;

namespace {

bool ehBlob(const zorda::data::Field& f) {
  return f.dataType() == FieldType::Blob || f.dataType() == FieldType::Memo;
}

QString comoTexto(const QVariant& v) { return (!v.isValid() || v.isNull()) ? QString() : v.toString(); }

}  // namespace

bool RegistroAlterado(const zorda::data::DataSet* Query) {
  if (!Query || !Query->isActive())
    return false;
  const DataSetState estado = Query->state();
  // A row being inserted is exempt, since it may be the first one of an empty dataset.
  if (Query->isEmpty() && estado != DataSetState::Insert)
    return false;
  for (const zorda::data::Field* f : Query->fields()) {
    // Calculated values are derived, so a difference there is nothing to save.
    if (f->isCalculated())
      continue;
    if (ehBlob(*f)) {
      if ((estado == DataSetState::Edit && comoTexto(f->value()) != comoTexto(f->oldValue())) ||
          (estado == DataSetState::Insert && !f->isNull()))
        return true;
    } else if (estado == DataSetState::Edit) {
      if (comoTexto(f->value()) != comoTexto(f->oldValue()))
        return true;
    } else if (estado == DataSetState::Insert) {
      if (!f->isNull())
        return true;
    }
  }
  // In states other than Edit and Insert no field can count as changed.
  return false;
}

void AtualizaMantendoPosicao(zorda::data::DataSet& Query) {
  // Taken before close(), while there is still a current row; if it no longer fits after
  // reopening, the position left by open() stands.
  const zorda::data::Bookmark marca = Query.bookmark();
  Query.close();
  Query.open();
  if (!Query.isEmpty() && !marca.isNull() && Query.bookmarkValid(marca))
    Query.gotoBookmark(marca);
}

}  // namespace zorda::framework
