// The shell on a server reached through ODBC (an Oracle server in production), by the data access
// layer's ODBC boundary. The shell binds no parameters, so the text goes to the driver as written:
// ":NEW.ID" in a trigger or "::" in a literal stay what they are.
#include "platform/data/dataerror.h"
#include "platform/data/odbcdriver.h"
#include "tools/zsql/backend.h"
#include "tools/zsql/feedback.h"

#include <QRegularExpression>

namespace zsql {

namespace {

QString withoutPassword(QString text, const QString& password) {
  if (!password.isEmpty()) text.replace(password, QStringLiteral("********"));
  return text;
}

class OdbcShellBackend : public Backend {
 public:
  explicit OdbcShellBackend(std::unique_ptr<zorda::data::OdbcBackend> odbc) : odbc_(std::move(odbc)) {}
  ~OdbcShellBackend() override {
    try {
      odbc_->close();
    } catch (...) {
    }
  }

  RunOutcome run(const QString& statement, ResultSink& sink) override {
    RunOutcome out;
    try {
      auto st = odbc_->createStatement();
      st->prepare(statement);
      st->execute();
      if (st->isSelect()) {
        out.isQuery = true;
        const auto columns = st->columns();
        QStringList names;
        for (const auto& c : columns) names << c.name;
        sink.header(names);
        std::vector<ora::Value> values(columns.size());
        qint64 n = 0;
        while (st->next()) {
          for (size_t i = 0; i < columns.size(); ++i) values[i] = ora::Value::fromVariant(st->value(int(i)));
          sink.row(values);
          ++n;
        }
        out.rows = n;
        out.feedback = selectFeedback(n);
      } else {
        const QString kw = leadingKeyword(statement);
        if (kw == u"INSERT" || kw == u"UPDATE" || kw == u"DELETE" || kw == u"MERGE") {
          out.rows = st->rowsAffected();
          out.feedback = dmlFeedback(statement, out.rows);
        } else if (kw == u"BEGIN" || kw == u"DECLARE") {
          out.feedback = QStringLiteral("PL/SQL procedure successfully completed");
        } else {
          out.feedback = kw.toLower() + QStringLiteral(" done");
        }
      }
      st->finish();
    } catch (const zorda::data::DataError& e) {
      throw StatementError(e.text());
    } catch (const std::exception& e) {
      throw StatementError(QString::fromUtf8(e.what()));
    }
    return out;
  }

 private:
  std::unique_ptr<zorda::data::OdbcBackend> odbc_;
};

}  // namespace

bool connectionStringHasPassword(const QString& source) {
  static const QRegularExpression pwd(QStringLiteral("(^|;)\\s*(PWD|PASSWORD)\\s*="),
                                      QRegularExpression::CaseInsensitiveOption);
  return pwd.match(source).hasMatch();
}

std::unique_ptr<Backend> openOdbcBackend(const QString& source, const QString& user, const QString& password) {
  auto odbc = zorda::data::createQtOdbcBackend();
  try {
    odbc->open(source, user, password);
  } catch (const zorda::data::DataError& e) {
    throw StatementError(withoutPassword(e.text(), password));
  } catch (const std::exception& e) {
    throw StatementError(withoutPassword(QString::fromUtf8(e.what()), password));
  }
  return std::make_unique<OdbcShellBackend>(std::move(odbc));
}

}  // namespace zsql
