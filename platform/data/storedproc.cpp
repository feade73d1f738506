/*
 * Builds an anonymous block around the routine's name with one numbered bind per parameter, runs
 * it through a result of the connection and copies the outputs back. callText and execProc agree
 * only through the names P1, P2 and so on, where the number is the parameter's place in the list,
 * so both must number alike.
 */
#include "platform/data/storedproc.h"

#include "platform/data/connection.h"
#include "platform/data/dataerror.h"
#include "platform/data/driver.h"

namespace zorda::data {

StoredProc::StoredProc(Connection* connection) : params_(std::make_unique<Params>()) { setConnection(connection); }

StoredProc::~StoredProc() = default;

// A null connection leaves the parameters with the settings they had.
void StoredProc::setConnection(Connection* c) {
  connection_ = c;
  if (c)
    params_->setSettings(c->settings());
}

void StoredProc::setProcedureName(const QString& name) { name_ = name.trimmed(); }

QString StoredProc::callText() const {
  // Binds are numbered, so that parameter names never meet reserved words in the block.
  QStringList args;
  QString result;
  for (int i = 0; i < params_->count(); ++i) {
    const QString bind = QStringLiteral(":P%1").arg(i + 1);
    if (params_->at(i).direction() == ParamDirection::Result)
      result = bind;
    else
      args << bind;
  }
  QString call = name_;
  if (!args.isEmpty())
    call += QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
  // With the name F and the parameters A (in), R (result) and B (out), the text is "BEGIN :P2 :=
  // F(:P1, :P3); END;".
  if (!result.isEmpty())
    call = result + QStringLiteral(" := ") + call;
  return QStringLiteral("BEGIN ") + call + QStringLiteral("; END;");
}

void StoredProc::execProc() {
  if (!connection_)
    throw DataError(QStringLiteral("Banco de dados não informado"));
  if (name_.isEmpty())
    throw DataError(QStringLiteral("Nome do procedimento não informado"));
  const ParsedSql parsed = parseSql(callText());
  // The block names the result before the arguments: each value goes to its own bind, whatever the
  // order the parameters were declared in.
  std::vector<BindValue> binds(parsed.names.size());
  // For that call parsed.names is P2, P1, P3, so R's value goes to binds[0] and A's to binds[1].
  for (int i = 0; i < params_->count(); ++i)
    if (const int idx = parsed.indexOf(QStringLiteral("P%1").arg(i + 1)); idx >= 0)
      binds[size_t(idx)] = params_->at(i).bindValue();
  auto r = connection_->createResult();
  r->prepare(parsed);
  r->execute(binds);
  for (int i = 0; i < params_->count(); ++i) {
    Param& p = params_->at(i);
    if (p.direction() == ParamDirection::Output || p.direction() == ParamDirection::InputOutput ||
        p.direction() == ParamDirection::Result)
      p.setOutValue(r->outValue(parsed.indexOf(QStringLiteral("P%1").arg(i + 1))));
  }
  r->finish();
}

}  // namespace zorda::data
