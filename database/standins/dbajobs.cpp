/*
 * Edits the rows of SYS.DBA_JOBS through the caller's session: both entry points first count the
 * rows with the given number, then insert or delete, or throw an Oracle-numbered error before
 * anything is written.
 */
#include "database/standins/dbajobs.h"

#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {
bool existe(ora::Session& s, const ora::Value& job) {
  return queryValue(s, QStringLiteral("SELECT COUNT(*) FROM SYS.DBA_JOBS WHERE JOB = :J"), {{QStringLiteral("J"), job}}).asInteger() > 0;
}
}  // namespace

void criaJob(ora::Session& s, const ora::Value& job, const ora::Value& proximaExecucao, const ora::Value& intervalo, const ora::Value& oQue) {
  // A null number is refused first: JOB = NULL matches no row, so it would pass the duplicate test
  // below.
  if (job.isNull())
    throw ora::OraError(20001, QStringLiteral("Número de job não informado."));
  if (existe(s, job))
    throw ora::OraError(ora::err::UniqueConstraint, QStringLiteral("unique constraint (SYS.I_JOB_JOB) violated"));
  s.execute(QStringLiteral("INSERT INTO SYS.DBA_JOBS (JOB, LOG_USER, WHAT, NEXT_DATE, INTERVAL, BROKEN)"
                           " VALUES (:J, USER, :W, :N, :I, 'N')"),
            {{QStringLiteral("J"), job}, {QStringLiteral("W"), oQue}, {QStringLiteral("N"), proximaExecucao}, {QStringLiteral("I"), intervalo}});
}

void removeJob(ora::Session& s, const ora::Value& job) {
  // The null test short-circuits, so no lookup runs for it and the message carries an empty
  // number.
  if (job.isNull() || !existe(s, job))
    throw ora::OraError(23421, QStringLiteral("job number %1 is not a job in the job queue").arg(job.isNull() ? QString() : job.debugText()));
  s.execute(QStringLiteral("DELETE FROM SYS.DBA_JOBS WHERE JOB = :J"), {{QStringLiteral("J"), job}});
}

}  // namespace zorda::database::standins
