#pragma once
// Interpreter of anonymous PL/SQL blocks ("BEGIN ... END;", "DECLARE ... BEGIN ... END;").
// Statements are parsed once into a tree (cached by text); SQL inside the block and every expression
// run through the translator with the block's variables passed as binds, so SQL and PL/SQL share one
// set of semantics (NULL rules, conversions, functions).

#include "platform/engine/value.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ora {

class Session;

struct KeptCalls;

// The host's bind variables of a block (":x"), read and written by the block.
struct BlockBinds {
  std::vector<Value> values;  // one per name of the block's parameterNames(), in that order
  // The interpreter's own: the stand-in routine each call of the block found and the argument given
  // to each of its parameters, kept for the next runs of the same block statement (the compiled block
  // is shared by every session). Null until the block has called one.
  std::shared_ptr<KeptCalls> calls;
};

class CompiledBlock;

class PlsqlInterpreter {
 public:
  // Parses a block; throws OraError (ORA-06550 with line and column, or ORA-00900) for a malformed one.
  static std::shared_ptr<const CompiledBlock> compile(const QString& blockText);
  // Bind names of a compiled block in order of first appearance.
  static QStringList parameterNames(const CompiledBlock& block);
  // Runs it on the session. A failing statement inside is undone alone (statement-level atomicity);
  // an exception that leaves the block undoes the block's uncommitted work (to its caller the block is
  // one statement) and is thrown as OraError.
  static void execute(Session& session, const CompiledBlock& block, BlockBinds& binds);
};

}  // namespace ora
