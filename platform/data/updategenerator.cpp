#include "platform/data/updategenerator.h"

namespace zorda::data {

namespace {

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool belongsTo(const Field& f, const QString& table) {
  const QString o = f.origin();
  const int dot = o.lastIndexOf(QLatin1Char('.'));
  if (dot < 0)
    return true;
  const QString t = o.left(dot);
  if (t.compare(table, Qt::CaseInsensitive) == 0)
    return true;
  const QString tableOnly = table.mid(table.lastIndexOf(QLatin1Char('.')) + 1);
  return t.mid(t.lastIndexOf(QLatin1Char('.')) + 1).compare(tableOnly, Qt::CaseInsensitive) == 0 &&
         (!table.contains(QLatin1Char('.')) || !t.contains(QLatin1Char('.')));
}

QString columnOf(const Field& f) {
  const QString o = f.origin();
  const int dot = o.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? f.fieldName() : o.mid(dot + 1);
}

}  // namespace

GeneratedUpdate generateUpdate(const DataSet& ds, UpdateKind kind, const QString& table) {
  GeneratedUpdate g;
  std::vector<Field*> fields;
  for (Field* f : ds.fields())
    if (f->fieldKind() == FieldKind::Data && belongsTo(*f, table))
      fields.push_back(f);
  auto bind = [&](const QVariant& v, FieldType t) {
    g.binds.push_back({v, t, ParamDirection::Input});
    return QStringLiteral(":P%1").arg(g.binds.size());
  };
  auto where = [&]() {
    std::vector<Field*> keys;
    for (Field* f : fields)
      if (f->providerFlags().testFlag(ProviderFlag::InKey))
        keys.push_back(f);
    if (keys.empty())
      for (Field* f : fields)
        if (f->providerFlags().testFlag(ProviderFlag::InWhere) && f->dataType() != FieldType::Blob &&
            f->dataType() != FieldType::Memo)
          keys.push_back(f);
    if (keys.empty())
      throw DataError(QStringLiteral("Nenhum campo identifica o registro em %1").arg(table));
    QStringList parts;
    for (Field* f : keys) {
      const QVariant old = f->oldValue();
      if (isNullValue(old))
        parts << columnOf(*f) + QStringLiteral(" IS NULL");
      else
        parts << columnOf(*f) + QStringLiteral(" = ") + bind(old, f->dataType());
    }
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
  };
  switch (kind) {
    case UpdateKind::Insert: {
      QStringList cols, vals;
      for (Field* f : fields) {
        if (!f->providerFlags().testFlag(ProviderFlag::InUpdate) || f->isNull())
          continue;
        cols << columnOf(*f);
        vals << bind(f->value(), f->dataType());
      }
      if (cols.isEmpty())
        throw DataError(QStringLiteral("Nenhum campo para inserir em %1").arg(table));
      g.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QStringLiteral(", ")),
                                                                  vals.join(QStringLiteral(", ")));
      break;
    }
    case UpdateKind::Modify: {
      QStringList sets;
      for (Field* f : fields) {
        if (!f->providerFlags().testFlag(ProviderFlag::InUpdate))
          continue;
        const QVariant now = f->value(), old = f->oldValue();
        if (isNullValue(now) == isNullValue(old) && (isNullValue(now) || compareValues(now, old) == 0))
          continue;
        sets << columnOf(*f) + QStringLiteral(" = ") + bind(now, f->dataType());
      }
      if (sets.isEmpty())
        return {};
      g.sql = QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", ")));
      g.sql += where();
      break;
    }
    case UpdateKind::Delete:
      g.sql = QStringLiteral("DELETE FROM %1").arg(table) + where();
      break;
  }
  return g;
}

}  // namespace zorda::data
