#include "platform/data/updatesql.h"

#include "platform/data/connection.h"
#include "platform/data/driver.h"
#include "platform/data/query.h"

namespace zorda::data {

UpdateSql::UpdateSql() {
  for (Slot& s : slots_)
    s.sql.onChange = [&s] {
      s.dirty = true;
      s.result.reset();
    };
}

UpdateSql::~UpdateSql() {
  if (query_)
    query_->updateObject_ = nullptr;
}

UpdateSql::Slot& UpdateSql::slot(UpdateKind kind) { return slots_[int(kind)]; }

SqlLines& UpdateSql::sql(UpdateKind kind) { return slot(kind).sql; }

void UpdateSql::ensure(Slot& s) {
  if (!s.dirty && s.params)
    return;
  s.parsed = parseSql(s.sql.text());
  auto fresh = std::make_unique<Params>(query_ ? query_->settingsPtr() : nullptr);
  for (const QString& n : s.parsed.names)
    fresh->createParam(n);
  if (s.params)
    fresh->assignValues(*s.params);
  s.params = std::move(fresh);
  s.dirty = false;
}

Params& UpdateSql::params(UpdateKind kind) {
  Slot& s = slot(kind);
  ensure(s);
  return *s.params;
}

void UpdateSql::setParams(UpdateKind kind) {
  if (!query_)
    throw DataError(QStringLiteral("Objeto de atualização sem dataset"));
  Params& ps = params(kind);
  for (int i = 0; i < ps.count(); ++i) {
    Param& p = ps.at(i);
    const bool old = p.name().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
    const Field* f = query_->findField(old ? p.name().mid(4) : p.name());
    if (!f)
      continue;
    if (p.dataType() == FieldType::Unknown)
      p.setDataType(f->dataType());
    p.setValue(old ? f->oldValue() : f->value());
  }
}

void UpdateSql::execSql(UpdateKind kind) {
  Slot& s = slot(kind);
  const QString text = s.sql.text();
  if (text.trimmed().isEmpty())
    throw DataError(QStringLiteral("Nenhuma instrução SQL disponível"));
  if (isCommentOnly(text))
    return;
  if (!query_ || !query_->connection())
    throw DataError(QStringLiteral("Banco de dados não informado"));
  ensure(s);
  Connection* c = query_->connection();
  if (s.result && s.preparedOn != c->linkId())
    s.result.reset();
  if (!s.result) {
    auto r = c->createResult();
    r->prepare(s.parsed);
    s.result = std::move(r);
    s.preparedOn = c->linkId();
  }
  std::vector<BindValue> binds;
  binds.reserve(s.params->count());
  for (int i = 0; i < s.params->count(); ++i)
    binds.push_back(s.params->at(i).bindValue());
  try {
    s.result->execute(binds);
  } catch (...) {
    s.result->finish();
    throw;
  }
  s.result->finish();
}

void UpdateSql::apply(UpdateKind kind) {
  setParams(kind);
  execSql(kind);
}

}  // namespace zorda::data
