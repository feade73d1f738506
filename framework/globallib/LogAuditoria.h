#pragma once
// The audit log of user actions in ZORDA.LOG_ZORDA.

#include "framework/globallib/zorda_globallib_export.h"

#include <QString>

namespace zorda::framework {

// Writes one row (user, server time, form, action, text) when CONFIG_ZORDA.ativa_log_auditoria is 0
// (0, not 1: a value of 1, any other value or null writes nothing), the connected user is not the
// schema owner ZORDA and a browse form was created since the library loaded. The block commits:
// everything pending on the shared connection is committed with it, so callers log at the start of
// the user's action, before their own transaction. Errors inside the block are ignored.
ZORDA_GLOBALLIB_EXPORT void RegistraLogAuditoria(QString& Log, const QString& Acao, const QString& NomeForm);

// The audit gate's flag, one per library: false at load, set by the creation of any browse form and
// never reset.
ZORDA_GLOBALLIB_EXPORT bool EntryGridCriado();
ZORDA_GLOBALLIB_EXPORT void MarcaEntryGridCriado();

}  // namespace zorda::framework
