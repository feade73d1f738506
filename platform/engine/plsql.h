#pragma once
// Interpreter of anonymous PL/SQL blocks ("BEGIN ... END;", "DECLARE ... BEGIN ... END;").
// Statements are parsed once into a tree (cached by text); SQL inside the block and every expression
// run through the translator with the block's variables passed as binds, so SQL and PL/SQL share one
// set of semantics (NULL rules, conversions, functions).

#include "platform/engine/value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace ora {

class Session;

// The host's bind variables of a block (":x"), read and written by the block.
struct BlockBinds {
  QStringList names;          // upper case, order of first appearance
  QHash<QString, Value> values;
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
