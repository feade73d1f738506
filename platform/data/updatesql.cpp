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

bool UpdateSql::sourcesHold(const Slot& s) const {
  if (s.sourcesOf != query_ || s.sourcesStamp != query_->fieldsStamp() || int(s.sources.size()) != s.params->count())
    return false;
  for (int i = 0; i < s.params->count(); ++i) {
    const Param& p = s.params->at(i);
    const Source& k = s.sources[size_t(i)];
    if (k.param != &p || k.name.constData() != p.name().constData())
      return false;
  }
  return true;
}

void UpdateSql::setParams(UpdateKind kind) {
  if (!query_)
    throw DataError(QStringLiteral("Objeto de atualização sem dataset"));
  Slot& s = slot(kind);
  ensure(s);
  Params& ps = *s.params;
  if (!sourcesHold(s)) {
    s.sources.clear();
    s.sources.reserve(size_t(ps.count()));
    for (int i = 0; i < ps.count(); ++i) {
      const Param& p = ps.at(i);
      const bool old = p.name().startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
      s.sources.push_back({&p, p.name(), query_->findField(old ? p.name().mid(4) : p.name()), old});
    }
    s.sourcesOf = query_;
    s.sourcesStamp = query_->fieldsStamp();
  }
  for (int i = 0; i < ps.count(); ++i) {
    const Source& k = s.sources[size_t(i)];
    if (!k.field)
      continue;
    Param& p = ps.at(i);
    if (p.dataType() == FieldType::Unknown)
      p.setDataType(k.field->dataType());
    p.setValue(k.old ? k.field->oldValue() : k.field->value());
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
