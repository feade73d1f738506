// The shell on the embedded engine.
#include "database/database.h"
#include "database/demofile.h"
#include "platform/engine/catalog.h"
#include "platform/engine/engine.h"
#include "tools/zsql/backend.h"
#include "tools/zsql/feedback.h"

#include <QFileInfo>

#include <cstdio>

namespace zsql {

namespace {

// SQL*Plus cuts the heading of an expression column to the column's display width: text as wide as its
// length, a date as the shell prints it ("dd/mm/yyyy hh24:mi:ss"), a LOB as SET LONG (80). A number
// column widens to its heading instead, and a table column keeps its name.
QString heading(const ora::ColumnInfo& c) {
  if (!c.type.column.isEmpty()) return c.name;
  qsizetype width = 0;
  switch (c.type.kind) {
    case ora::OraKind::Varchar2:
    case ora::OraKind::Char: width = c.type.length; break;
    case ora::OraKind::Raw: width = qsizetype(c.type.length) * 2; break;
    case ora::OraKind::Date:
    case ora::OraKind::Timestamp: width = 19; break;
    case ora::OraKind::Clob:
    case ora::OraKind::Blob: width = 80; break;
    default: break;
  }
  return width > 0 && c.name.size() > width ? c.name.left(width) : c.name;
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
          for (const auto& c : columns) names << heading(c);
          sink.header(names);
          std::vector<ora::Value> values(columns.size());
          qint64 n = 0;
          while (st->next()) {
            for (size_t i = 0; i < columns.size(); ++i) values[i] = st->value(static_cast<int>(i));
            sink.row(values);
            ++n;
          }
          out.rows = n;
          out.feedback = selectFeedback(n);
          break;
        }
        case ora::Statement::Kind::Dml: {
          out.rows = st->rowsAffected();
          out.feedback = dmlFeedback(statement, out.rows);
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
    // What the making of a demo file is doing goes to the standard error, never among the results.
    const zorda::database::DemoProgress progress = [](const QString& line) {
      std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
      std::fflush(stderr);
    };
    // A new demo file: a copy of the build's demo template when there is a current one, and the
    // database behind its link first, so that the engine attaches it at the open.
    const bool fresh = options.demo && !QFileInfo::exists(options.database);
    if (fresh)
      progress(QStringLiteral("Criando o banco de demonstração: %1").arg(options.database));
    const bool copied = fresh && zorda::database::copyDemoTemplate(options.database, progress);
    const QString link = zorda::database::demoLinkDatabasePath(options.database);
    if (fresh && !QFileInfo::exists(link))
      zorda::database::createDemoLinkDatabase(link, progress);
    auto db = ora::Database::open(options.database, true);
    if (copied) {
      // Stamped as the host stamps a demo file it made.
      zorda::database::finishDemoDatabase(*db, {}, progress);
    } else if (options.demo) {
      if (!db->catalog().findTable(QStringLiteral("ZORDA"), QStringLiteral("CONFIG_ZORDA"))) {
        // The same demo file, stamp included, as the host makes.
        zorda::database::createDemoDatabase(*db, progress);
      } else {
        auto owner = db->connectOwner();
        auto st = owner->prepare(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.EMPRESA"));
        st->execute();
        const bool empty = !st->next() || st->value(0).asInteger() == 0;
        st.reset();
        if (empty) zorda::database::loadDemoData(*owner);
      }
    }
    std::unique_ptr<ora::Session> session =
        options.user.isEmpty() ? db->connectOwner() : db->connect(options.user, options.password);
    return std::make_unique<EngineBackend>(std::move(db), std::move(session));
  } catch (const ora::OraError& e) {
    throw StatementError(e.text());
  } catch (const std::exception& e) {
    throw StatementError(QString::fromUtf8(e.what()));
  }
}

}  // namespace zsql
