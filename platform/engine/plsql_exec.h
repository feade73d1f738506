#pragma once
// Runs a compiled block (plsql_tree.h) on a session.

#include "platform/engine/plsql_tree.h"

namespace ora::plsql {

// Throws OraError for an exception that leaves the block (ORA-06510 for an unhandled user-defined
// exception).
void runBlock(Session& session, const CompiledBlock& block, BlockBinds& binds);

}  // namespace ora::plsql
