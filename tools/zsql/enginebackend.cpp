// The shell on the embedded engine.
#include "database/database.h"
#include "platform/engine/catalog.h"
#include "platform/engine/engine.h"
#include "tools/zsql/backend.h"

#include <QFileInfo>

namespace zsql {

namespace {

QString leadingKeyword(const QString& sql) {
  int i = 0;
  const int n = sql.size();
  while (i < n) {
    const QChar c = sql.at(i);
    if (c.isSpace()) {
      ++i;
    } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
      while (i < n && sql.at(i) != u'\n') ++i;
    } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
      const int end = sql.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
    } else {
      break;
    }
  }
  int j = i;
  while (j < n && (sql.at(j).isLetter() || sql.at(j) == u'_')) ++j;
  return sql.mid(i, j - i).toUpper();
}

QString rowsText(qint64 n, const char* verb) {
  return QStringLiteral("%1 %2 %3").arg(n).arg(n == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
                                            QLatin1String(verb));
}

class EngineBackend : public Backend {
 public:
  EngineBackend(std::shared_ptr<ora::Database> db, std::unique_ptr<ora::Session> session)
      : db_(std::move(db)), session_(std::move(session)) {}

  RunOutcome run(const QString& statement, ResultSink& sink) override {
    RunOutcome out;
    try {
      auto st = session_->prepare(statement);
      st->execute();
      switch (st->kind()) {
        case ora::Statement::Kind::Query: {
          out.isQuery = true;
          const auto& columns = st->columns();
          QStringList names;
          for (const auto& c : columns) names << c.name;
          sink.header(names);
          std::vector<ora::Value> values(columns.size());
          qint64 n = 0;
          while (st->next()) {
            for (size_t i = 0; i < columns.size(); ++i) values[i] = st->value(static_cast<int>(i));
            sink.row(values);
            ++n;
          }
          out.rows = n;
          out.feedback = rowsText(n, "selected");
          break;
        }
        case ora::Statement::Kind::Dml: {
          out.rows = st->rowsAffected();
          const QString kw = leadingKeyword(statement);
          const char* verb = kw == u"INSERT" ? "created" : kw == u"DELETE" ? "deleted" : kw == u"MERGE" ? "merged" : "updated";
          out.feedback = rowsText(out.rows, verb);
          break;
        }
        case ora::Statement::Kind::Block:
          out.feedback = QStringLiteral("PL/SQL procedure successfully completed");
          break;
        case ora::Statement::Kind::Ddl:
        case ora::Statement::Kind::Control:
          out.feedback = leadingKeyword(statement).toLower() + QStringLiteral(" done");
          break;
      }
      st->reset();
    } catch (const ora::OraError& e) {
      throw StatementError(e.text());
    } catch (const std::exception& e) {
      throw StatementError(QString::fromUtf8(e.what()));
    }
    return out;
  }

 private:
  std::shared_ptr<ora::Database> db_;
  std::unique_ptr<ora::Session> session_;
};

}  // namespace

std::unique_ptr<Backend> openEngineBackend(const ConnectOptions& options) {
  try {
    zorda::database::registerStandins();
    auto db = ora::Database::open(options.database, true);
    if (options.demo) {
      auto owner = db->connectOwner();
      if (!db->catalog().findTable(QStringLiteral("ZORDA"), QStringLiteral("CONFIG_ZORDA"))) {
        zorda::database::createSchema(*owner);
      }
      auto st = owner->prepare(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.EMPRESA"));
      st->execute();
      const bool empty = !st->next() || st->value(0).asInteger() == 0;
      st.reset();
      if (empty) zorda::database::loadDemoData(*owner);
    }
    std::unique_ptr<ora::Session> session =
        options.user.isEmpty() ? db->connectOwner() : db->connect(options.user, options.password);
    return std::make_unique<EngineBackend>(std::move(db), std::move(session));
  } catch (const ora::OraError& e) {
    throw StatementError(e.text());
  }
}

}  // namespace zsql
