// ZORDA.PKG_NOTIFICACAO: the daily jobs of the sales parameters, kept as rows of SYS.DBA_JOBS (the
// server's job list). The stand-in records jobs and never runs them.
// - CRIAR_JOB_NOTIFICACAO(job, p_nextDate, p_interval, p_what): a job with that number, first run at
//   p_nextDate, WHAT and INTERVAL as given, LOG_USER the connected user. A number already in the list
//   raises ORA-00001 "unique constraint (SYS.I_JOB_JOB) violated", as the server's job package does;
//   a null number ORA-20001.
// - DROP_JOB_NOTIFICACAO(job): removes the job; a number not in the list raises ORA-23421 "job
//   number <n> is not a job in the job queue".
// Both write inside the caller's transaction: a rollback puts DBA_JOBS back as it was.
#include "database/standins/dbajobs.h"
#include "database/standins/standins.h"

namespace zorda::database::standins {

void registerZordaPkgNotificacao(ora::Registry& registry) {
  const auto numero = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::number()); };
  registry.add(procedure(QStringLiteral("ZORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO"),
                         {numero("JOB"), in(QStringLiteral("P_NEXTDATE"), ora::OraType::date()),
                          in(QStringLiteral("P_INTERVAL"), ora::OraType::varchar2(200)),
                          in(QStringLiteral("P_WHAT"), ora::OraType::varchar2(4000))},
                         [](ora::CallContext& c) { criaJob(c.session, c.arg(0), c.arg(1), c.arg(2), c.arg(3)); }));
  registry.add(procedure(QStringLiteral("ZORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO"), {numero("JOB")},
                         [](ora::CallContext& c) { removeJob(c.session, c.arg(0)); }));
}

}  // namespace zorda::database::standins
