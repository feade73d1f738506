#pragma once
// The job list SYS.DBA_JOBS as the job packages' stand-ins write it (their rules are in
// zorda_pkg_notificacao.cpp).

#include "platform/engine/value.h"

namespace ora {
class Session;
}

namespace zorda::database::standins {

void criaJob(ora::Session& session, const ora::Value& job, const ora::Value& proximaExecucao, const ora::Value& intervalo,
             const ora::Value& oQue);
void removeJob(ora::Session& session, const ora::Value& job);

}  // namespace zorda::database::standins
