#include "platform/data/enginedriver.h"

#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/rowdate.h"
#include "platform/engine/catalog.h"
#include "platform/engine/engine.h"

#include <QDateTime>

#include <bit>
#include <cmath>
#include <memory>

namespace zorda::data {

template <typename F>
auto engineCall(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const ora::OraError& e) {
    throw DatabaseError(e.text(), e.code());
  }
}

namespace {

std::function<void(const EngineStatementEvent&)>& statementObserver() {
  static std::function<void(const EngineStatementEvent&)> observer;
  return observer;
}

void observe(EngineStatementEvent::Kind kind, const QString& text = QString(), std::vector<ora::Value> values = {}) {
  if (const auto& o = statementObserver())
    o(EngineStatementEvent{kind, text, std::move(values)});
}

ora::Value toEngineValue(const BindValue& b) {
  const QVariant& v = b.value;
  if (!v.isValid() || v.isNull())
    return ora::Value::null();
  switch (v.typeId()) {
    case QMetaType::QString: return ora::Value::text(v.toString());
    // Read as the type the variant holds (a parameter per column per row: QVariant's own conversion
    // goes through the meta-type system).
    case QMetaType::Int: return ora::Value::integer(v.value<int>());
    case QMetaType::LongLong: return ora::Value::integer(v.value<qlonglong>());
    case QMetaType::UInt: return ora::Value::integer(v.value<uint>());
    case QMetaType::Short: return ora::Value::integer(v.value<short>());
    case QMetaType::Double: return ora::Value::real(v.value<double>());
    case QMetaType::Float: return ora::Value::real(v.value<float>());
    case QMetaType::QDateTime: return ora::Value::date(ora::fromQDateTime(v.toDateTime()));
    case QMetaType::QDate: return ora::Value::date(ora::fromQDateTime(QDateTime(v.toDate(), QTime(0, 0))));
    case QMetaType::QByteArray:
      if (b.type == FieldType::Memo || b.type == FieldType::String)
        return ora::Value::text(QString::fromUtf8(v.toByteArray()));
      return ora::Value::blob(v.toByteArray());
    case QMetaType::Bool: return ora::Value::integer(v.toBool() ? 1 : 0);
    default: return ora::Value::fromVariant(v);
  }
}

// A stored date as the local date and time the fields hold (a Date field at midnight).
QDateTime localDateTime(ora::DateTimeUs us, FieldType as) { return zorda::data::localDateTime(us, as == FieldType::Date); }

QVariant fromEngineValue(const ora::Value& v, FieldType as) {
  using T = ora::Value::Type;
  if (v.isNull())
    return {};
  switch (as) {
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Bcd:
      if (v.type() == T::Integer) return double(v.asInteger());
      if (v.type() == T::Real) return v.asDouble();
      if (v.type() == T::Text) return v.asText().toDouble();
      break;
    case FieldType::Integer:
    case FieldType::Smallint:
      // Whole, never cut to 32 bits: the type of an expression (NVL, CASE, a union) is its first
      // branch's, so a NUMBER(8) column's field can be handed a larger value.
      if (v.type() == T::Integer) return wholeNumber(v.asInteger());
      if (v.type() == T::Real) {
        const double d = v.asDouble();
        return std::fabs(d) < 9.2233720368547758e18 ? wholeNumber(qRound64(d)) : QVariant(d);
      }
      if (v.type() == T::Text) return wholeNumber(v.asText().toLongLong());
      break;
    case FieldType::Date:
    case FieldType::DateTime:
      if (v.type() == T::Date)
        return localDateTime(v.asDate(), as);
      if (v.type() == T::Text) {
        ora::DateTimeUs d = 0;
        if (ora::parseIsoText(v.asText(), d))
          return ora::toQDateTime(d);
      }
      break;
    case FieldType::Blob:
      if (v.type() == T::Blob) return v.asBlob();
      if (v.type() == T::Text) return v.asText().toUtf8();
      break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
      if (v.type() == T::Text) return v.asText();
      if (v.type() == T::Blob) return QString::fromUtf8(v.asBlob());
      return v.debugText();
  }
  return v.toVariant();
}

}  // namespace

class EngineResult final : public Result {
 public:
  EngineResult(EngineDriver& d, ora::Session& s) : driver_(&d), session_(&s) { d.live_.push_back(this); }
  ~EngineResult() override {
    if (driver_)
      std::erase(driver_->live_, this);
  }

  void detach() {
    stmt_.reset();
    session_ = nullptr;
    driver_ = nullptr;
    executed_ = false;
  }

  void prepare(const ParsedSql& parsed) override {
    if (!session_)
      throw DataError(QStringLiteral("Banco de dados não conectado"));
    engineCall([&] {
      stmt_ = session_->prepare(parsed.text);
      parsed_ = parsed;
      catalogVersion_ = session_->database().catalog().version();
      schema_ = session_->currentSchema();
      text_ = parsed.text;
      columns_.clear();
      numberTexts_.clear();
      dates_.clear();
      columnsRead_ = false;
      map_.clear();
      // The engine names the parameters in the order the text has them, as the parse does: the
      // same place is tried first (an update statement has 170 of them).
      const QStringList& nomes = stmt_->parameterNames();
      for (int i = 0; i < int(nomes.size()); ++i) {
        const QString& name = nomes.at(i);
        map_.push_back(i < int(parsed.names.size()) && parsed.names.at(i).compare(name, Qt::CaseInsensitive) == 0
                           ? i
                           : parsed.indexOf(name));
      }
      executed_ = false;
    });
  }

  void execute(const std::vector<BindValue>& binds) override {
    if (!stmt_)
      throw DataError(QStringLiteral("Banco de dados não conectado"));
    // A statement kept prepared across a DDL, or across a change of the session's current schema,
    // names the tables and columns as they were: it is prepared again from its text.
    if (session_->database().catalog().version() != catalogVersion_ || session_->currentSchema() != schema_) {
      const ParsedSql parsed = parsed_;
      prepare(parsed);
    }
    engineCall([&] {
      if (executed_)
        stmt_->reset();
      for (int i = 0; i < int(map_.size()); ++i) {
        const int idx = map_[i];
        stmt_->bind(i, idx >= 0 && idx < int(binds.size()) ? toEngineValue(binds[idx]) : ora::Value::null());
      }
      executed_ = true;
      for (ColumnDates& c : dates_) {
        c.looked = c.found = 0;
        c.off = false;
      }
      if (statementObserver()) {
        std::vector<ora::Value> values;
        for (int i = 0; i < int(map_.size()); ++i)
          values.push_back(stmt_->boundValue(stmt_->parameterNames().at(i)));
        observe(EngineStatementEvent::Kind::Statement, text_, std::move(values));
      }
      stmt_->execute();
    });
  }

  bool isQuery() const override { return stmt_ && stmt_->kind() == ora::Statement::Kind::Query; }

  const std::vector<ColumnDesc>& columns() const override {
    if (!columnsRead_ && stmt_) {
      for (const auto& c : stmt_->columns())
        columns_.push_back({c.name, c.type});
      columnsRead_ = true;
    }
    return columns_;
  }

  bool next() override {
    if (!stmt_)
      return false;
    return engineCall([&] { return stmt_->next(); });
  }

  QVariant value(int column, FieldType as) const override {
    if (!stmt_)
      return {};
    const ora::Value v = stmt_->value(column);
    using T = ora::Value::Type;
    if ((as == FieldType::String || as == FieldType::Memo || as == FieldType::Unknown) && (v.type() == T::Integer || v.type() == T::Real))
      return numberText(column, v);
    if ((as == FieldType::Date || as == FieldType::DateTime) && v.type() == T::Date)
      return dateOf(column, v.asDate(), as);
    return fromEngineValue(v, as);
  }

  // A stored date read for a row stays the instant it is until the row's value is read.
  QVariant rowValue(int column, FieldType as) const override {
    if (!stmt_ || (as != FieldType::Date && as != FieldType::DateTime))
      return value(column, as);
    const ora::Value v = stmt_->value(column);
    if (v.type() == ora::Value::Type::Date)
      return QVariant::fromValue(RowDate{v.asDate(), as == FieldType::Date});
    return fromEngineValue(v, as);
  }

  qint64 rowsAffected() const override { return stmt_ ? stmt_->rowsAffected() : 0; }

  QVariant outValue(int param) const override {
    if (!stmt_)
      return {};
    for (int i = 0; i < int(map_.size()); ++i)
      if (map_[i] == param) {
        const ora::Value v = stmt_->boundValue(stmt_->parameterNames().at(i));
        if (v.type() == ora::Value::Type::Date)
          return ora::toQDateTime(v.asDate());
        if (v.type() == ora::Value::Type::Integer)
          return double(v.asInteger());
        return v.isNull() ? QVariant() : v.toVariant();
      }
    return {};
  }

  // A number read into a text field, as its text. A column of that kind usually repeats one value on
  // every row (a bound value echoed, a code): its last number and text are kept.
  QVariant numberText(int column, const ora::Value& v) const {
    if (column < 0)
      return fromEngineValue(v, FieldType::String);
    if (size_t(column) >= numberTexts_.size())
      numberTexts_.resize(size_t(column) + 1);
    NumberText& m = numberTexts_[size_t(column)];
    const bool integer = v.type() == ora::Value::Type::Integer;
    const qint64 bits = integer ? v.asInteger() : std::bit_cast<qint64>(v.asDouble());
    if (!m.text.isValid() || m.integer != integer || m.bits != bits) {
      m.integer = integer;
      m.bits = bits;
      m.text = fromEngineValue(v, FieldType::String);
    }
    return m.text;
  }

  // A stored date as a local date and time. Building one asks the time-zone rules; a list often repeats
  // its dates (a day's loads, an emission date), so each column keeps the last few dozen it built,
  // placed by their value. A column whose dates are mostly new (times of changes) stops keeping them
  // until the statement runs again.
  QVariant dateOf(int column, ora::DateTimeUs us, FieldType as) const {
    if (column < 0)
      return localDateTime(us, as);
    if (size_t(column) >= dates_.size())
      dates_.resize(size_t(column) + 1);
    ColumnDates& c = dates_[size_t(column)];
    if (c.off)
      return localDateTime(us, as);
    if (!c.kept)
      c.kept = std::make_unique<KeptDate[]>(kDateSlots);
    const quint64 h = quint64(us) * 0x9E3779B97F4A7C15ull;
    KeptDate& k = c.kept[size_t(h >> 58)];  // kDateSlots == 64
    const bool found = k.valid && k.us == us && k.as == as;
    // The date is taken (or kept) before the window is judged: a column that stops keeping lets go of
    // its slots, this one among them.
    QVariant value = found ? k.value : localDateTime(us, as);
    if (found) {
      ++c.found;
    } else {
      k.valid = true;
      k.us = us;
      k.as = as;
      k.value = value;
    }
    if (++c.looked == kDateWindow) {
      c.off = c.found < kDateFoundToKeepOn;
      c.looked = c.found = 0;
      if (c.off)
        c.kept.reset();
    }
    return value;
  }

  void finish() override {
    if (stmt_ && executed_) {
      stmt_->reset();
      executed_ = false;
    }
  }

 private:
  EngineDriver* driver_;
  ora::Session* session_;
  std::unique_ptr<ora::Statement> stmt_;
  ParsedSql parsed_;
  quint64 catalogVersion_ = 0;
  QString schema_;
  QString text_;
  std::vector<int> map_;  // engine bind position -> layer parameter
  mutable std::vector<ColumnDesc> columns_;
  mutable bool columnsRead_ = false;
  struct NumberText {
    bool integer = false;
    qint64 bits = 0;
    QVariant text;
  };
  mutable std::vector<NumberText> numberTexts_;
  struct KeptDate {
    bool valid = false;
    ora::DateTimeUs us = 0;
    FieldType as = FieldType::DateTime;
    QVariant value;
  };
  struct ColumnDates {
    std::unique_ptr<KeptDate[]> kept;
    int looked = 0;
    int found = 0;
    bool off = false;
  };
  static constexpr int kDateSlots = 64;
  static constexpr int kDateWindow = 64;
  static constexpr int kDateFoundToKeepOn = 16;
  mutable std::vector<ColumnDates> dates_;
  bool executed_ = false;
};

EngineDriver::EngineDriver() = default;

EngineDriver::~EngineDriver() { close(); }

void EngineDriver::open(const QString& server, const QString& user, const QString& password) {
  close();
  engineCall([&] {
    auto db = ConnectionRegistry::instance().engineDatabase(server);
    session_ = user.isEmpty() ? db->connectOwner() : db->connect(user, password);
    database_ = db;
  });
}

void EngineDriver::close() {
  for (EngineResult* r : std::vector<EngineResult*>(live_))
    r->detach();
  live_.clear();
  session_.reset();
  database_.reset();
}

bool EngineDriver::isOpen() const { return session_ != nullptr; }

std::unique_ptr<Result> EngineDriver::createResult() {
  if (!session_)
    throw DataError(QStringLiteral("Banco de dados não conectado"));
  return std::make_unique<EngineResult>(*this, *session_);
}

bool EngineDriver::inTransaction() const { return session_ && session_->inTransaction(); }

void EngineDriver::startTransaction() {
  engineCall([&] { session_->startTransaction(); });
  observe(EngineStatementEvent::Kind::StartTransaction);
}

void EngineDriver::commit() {
  engineCall([&] { session_->commit(); });
  observe(EngineStatementEvent::Kind::Commit);
}

void EngineDriver::rollback() {
  engineCall([&] { session_->rollback(); });
  observe(EngineStatementEvent::Kind::Rollback);
}

void setEngineStatementObserver(std::function<void(const EngineStatementEvent&)> observer) {
  statementObserver() = std::move(observer);
}

}  // namespace zorda::data
