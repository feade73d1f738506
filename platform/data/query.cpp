#include "platform/data/query.h"

#include "platform/data/connection.h"
#include "platform/data/datasource.h"
#include "platform/data/driver.h"
#include "platform/data/updategenerator.h"
#include "platform/data/updatesql.h"

#include <QRegularExpression>
#include <QSet>

namespace zorda::data {

class Query::MasterLink : public DataLink {
 public:
  explicit MasterLink(Query& q) : q_(q) {}
  void activeChanged() override { refresh(); }
  void dataSetChanged() override { refresh(); }
  void recordChanged(Field* f) override {
    if (!f)
      refresh();
  }

 private:
  void refresh() {
    DataSet* master = dataSet();
    if (!q_.isActive() || !master || !master->isActive())
      return;
    q_.disableControls();
    try {
      q_.close();
      q_.open();
    } catch (...) {
      q_.enableControls();
      throw;
    }
    q_.enableControls();
  }
  Query& q_;
};

Query::Query(Connection* connection) {
  sql_.onChange = [this] { sqlChanged(); };
  setConnection(connection);
}

Query::~Query() {
  sql_.onChange = nullptr;
  if (updateObject_)
    updateObject_->query_ = nullptr;
  master_.reset();
  if (connection_)
    connection_->detachDataSet(this);
  result_.reset();
}

void Query::setConnection(Connection* c) {
  if (c == connection_)
    return;
  close();
  result_.reset();
  if (connection_)
    connection_->detachDataSet(this);
  connection_ = c;
  if (connection_) {
    connection_->attachDataSet(this);
    setSettings(connection_->settings());
  }
  if (params_)
    params_->setSettings(settingsPtr());
}

void Query::connectionGone() {
  try {
    close();
  } catch (...) {
  }
  result_.reset();
  connection_ = nullptr;
}

void Query::sqlChanged() {
  close();
  result_.reset();
  paramsDirty_ = true;
}

void Query::ensureParams() {
  if (!paramsDirty_ && params_)
    return;
  parsed_ = parseSql(sql_.text());
  auto fresh = std::make_unique<Params>(settingsPtr());
  for (const QString& name : parsed_.names)
    fresh->createParam(name);
  if (params_)
    fresh->assignValues(*params_);
  params_ = std::move(fresh);
  paramsDirty_ = false;
}

Params& Query::params() {
  ensureParams();
  return *params_;
}

void Query::ensurePrepared() {
  if (!connection_)
    throw DataError(QStringLiteral("Banco de dados não informado"));
  ensureParams();
  if (isCommentOnly(sql_.text()))
    throw DataError(QStringLiteral("Nenhuma instrução SQL disponível"));
  if (result_ && preparedOn_ != connection_->linkId())
    result_.reset();
  if (!result_) {
    auto r = connection_->createResult();
    r->prepare(parsed_);
    result_ = std::move(r);
    preparedOn_ = connection_->linkId();
  }
}

void Query::prepare() { ensurePrepared(); }

void Query::unprepare() {
  close();
  result_.reset();
}

void Query::bindFromMaster() {
  if (!master_ || !master_->dataSet())
    return;
  DataSet* master = master_->dataSet();
  if (!master->isActive())
    return;
  for (int i = 0; i < params_->count(); ++i) {
    Param& p = params_->at(i);
    if (p.isBound())
      continue;
    p.setOutValue(master->fieldByName(p.name()).value());
  }
}

std::vector<BindValue> Query::binds() {
  std::vector<BindValue> out;
  out.reserve(params_->count());
  for (int i = 0; i < params_->count(); ++i)
    out.push_back(params_->at(i).bindValue());
  return out;
}

void Query::doOpen() {
  ensurePrepared();
  bindFromMaster();
  result_->execute(binds());
  if (!result_->isQuery()) {
    result_->finish();
    throw DataError(QStringLiteral("A instrução não retorna um conjunto de registros"));
  }
  const auto& cols = result_->columns();
  const FieldMapping mapping = connection_->fieldMapping();
  // Reopened on the same columns (the usual case): the fields stay and only learn their columns.
  bool sameColumns = !hasPersistentFields() && fields().size() == cols.size();
  for (int i = 0; sameColumns && i < int(cols.size()); ++i) {
    const Field* f = fields()[i];
    const FieldDescription d = describeColumn(cols[i].type, mapping);
    sameColumns = f->fieldName() == cols[i].name && f->dataType() == d.type &&
                  (d.type == FieldType::Bcd ? f->size() == d.scale : d.type != FieldType::String || f->size() == d.size);
  }
  if (sameColumns) {
    for (int i = 0; i < int(cols.size()); ++i)
      setFieldColumn(*fields()[i], i);
  } else if (!hasPersistentFields()) {
    std::vector<std::unique_ptr<Field>> fields;
    QSet<QString> names;
    for (int i = 0; i < int(cols.size()); ++i) {
      const ColumnDesc& c = cols[i];
      const FieldDescription d = describeColumn(c.type, mapping);
      QString name = c.name;
      for (int n = 1; names.contains(name.toUpper()); ++n)
        name = c.name + QLatin1Char('_') + QString::number(n);
      names.insert(name.toUpper());
      std::unique_ptr<Field> f;
      if (d.type == FieldType::Bcd)
        f = std::make_unique<BcdField>(name, d.precision, d.scale);
      else
        f = createField(d.type, name, d.size);
      f->setRequired(d.required);
      if (!c.type.column.isEmpty())
        f->setOrigin((c.type.schema.isEmpty() ? QString() : c.type.schema + QLatin1Char('.')) + c.type.table +
                     QLatin1Char('.') + c.type.column);
      setFieldColumn(*f, i);
      fields.push_back(std::move(f));
    }
    resetDynamicFields(std::move(fields));
  } else {
    for (Field* f : fields()) {
      if (f->fieldKind() != FieldKind::Data)
        continue;
      int col = -1;
      for (int i = 0; i < int(cols.size()) && col < 0; ++i)
        if (cols[i].name.compare(f->fieldName(), Qt::CaseInsensitive) == 0)
          col = i;
      if (col < 0) {
        result_->finish();
        throw DataError(QStringLiteral("Campo '%1' não encontrado").arg(f->fieldName()));
      }
      setFieldColumn(*f, col);
    }
  }
  struct Slot {
    int field;
    int column;
    FieldType type;
    bool date;
  };
  std::vector<Slot> fetch;
  for (Field* f : fields())
    if (f->fieldKind() == FieldKind::Data && fieldColumn(*f) >= 0)
      fetch.push_back({f->index(), fieldColumn(*f), f->dataType(),
                       f->dataType() == FieldType::Date || f->dataType() == FieldType::DateTime});
  try {
    while (result_->next()) {
      Row& r = appendFetchedRow();
      // The row starts with every value unset: a NULL column leaves its value as it is.
      for (const Slot& s : fetch) {
        // A date may stay the instant read until the row's value is read (Result::rowValue).
        QVariant v = s.date ? result_->rowValue(s.column, s.type) : result_->value(s.column, s.type);
        if (v.isValid())
          r.values.set(s.field, std::move(v));
      }
    }
  } catch (...) {
    result_->finish();
    throw;
  }
  result_->finish();
}

void Query::execSql() {
  ensurePrepared();
  bindFromMaster();
  result_->execute(binds());
  rowsAffected_ = result_->rowsAffected();
  for (int i = 0; i < params_->count(); ++i) {
    Param& p = params_->at(i);
    if (p.direction() == ParamDirection::Output || p.direction() == ParamDirection::InputOutput ||
        p.direction() == ParamDirection::Result)
      p.setOutValue(result_->outValue(i));
  }
  result_->finish();
}

void Query::setUpdateObject(UpdateSql* u) {
  if (u == updateObject_)
    return;
  if (updateObject_)
    updateObject_->query_ = nullptr;
  updateObject_ = u;
  if (u) {
    if (u->query_ && u->query_ != this)
      u->query_->updateObject_ = nullptr;
    u->query_ = this;
  }
}

DataSource* Query::dataSource() const { return master_ ? master_->dataSource() : nullptr; }

void Query::setDataSource(DataSource* master) {
  if (!master) {
    master_.reset();
    return;
  }
  if (master->dataSet() == this)
    throw DataError(QStringLiteral("Referência circular de data source"));
  if (!master_)
    master_ = std::make_unique<MasterLink>(*this);
  master_->setDataSource(master);
}

bool Query::generatesUpdates() const {
  return connection_ && connection_->fieldMapping() == FieldMapping::FireDacRules;
}

bool Query::canModify() const {
  return cachedUpdates() || updateObject_ || onUpdateRecord || generatesUpdates();
}

QString Query::resolveUpdateTable() const {
  if (!updateTable_.isEmpty())
    return updateTable_;
  for (Field* f : fields()) {
    const QStringList parts = f->origin().split(QLatin1Char('.'));
    if (parts.size() >= 2)
      return QStringList(parts.mid(0, parts.size() - 1)).join(QLatin1Char('.'));
  }
  static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([A-Za-z0-9_$#.\"]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
  const auto m = from.match(sql_.text());
  if (m.hasMatch())
    return m.captured(1);
  throw DataError(QStringLiteral("Tabela de atualização não identificada"));
}

void Query::applyChange(UpdateKind kind) {
  if (updateObject_) {
    updateObject_->apply(kind);
    return;
  }
  if (!generatesUpdates())
    throw DataError(QStringLiteral("Não é possível modificar um dataset somente de leitura"));
  if (!connection_)
    throw DataError(QStringLiteral("Banco de dados não informado"));
  const GeneratedUpdate g = generateUpdate(*this, kind, resolveUpdateTable());
  if (g.sql.isEmpty())
    return;
  const ParsedSql parsed = parseSql(g.sql);
  auto r = connection_->createResult();
  r->prepare(parsed);
  r->execute(g.binds);
  const qint64 n = r->rowsAffected();
  r->finish();
  if (kind != UpdateKind::Insert && n != 1)
    throw DataError(QStringLiteral("A atualização alterou %1 registros em vez de 1").arg(n));
}

}  // namespace zorda::data
