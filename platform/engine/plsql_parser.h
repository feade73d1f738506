#pragma once
// Parser of anonymous PL/SQL blocks into the statement tree of plsql_tree.h.

#include "platform/engine/oraerror.h"
#include "platform/engine/plsql_tree.h"

#include <memory>

namespace ora::plsql {

// Throws OraError: ORA-06550 "line n, column m:\nPLS-nnnnn: ..." for a malformed block, or the
// tokenizer's error for text that cannot be split into tokens.
std::shared_ptr<CompiledBlock> parseBlock(const QString& text);

// The ORA-06550 error of a PLS message at a place.
OraError compileError(int line, int column, const QString& plsMessage);

}  // namespace ora::plsql
