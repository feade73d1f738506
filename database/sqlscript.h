#pragma once
// Splits Oracle scripts in the SQL*Plus convention into single statements: a SQL statement ends with
// ";" at the end of a line (outside literals and comments); a PL/SQL block (BEGIN, DECLARE, a label
// <<name>>, CREATE [OR REPLACE] PROCEDURE/FUNCTION/PACKAGE [BODY]/TRIGGER/TYPE) ends with a line
// holding only "/". A "/" line also ends (runs) a SQL statement that was typed without ";".
// Literals, quoted names and comments are read by the engine's tokenizer (q'[...]' included), so the
// splitter and the engine always agree on where a statement ends.

#include "database/zorda_database_export.h"
#include "platform/engine/oraerror.h"

#include <QString>
#include <vector>

namespace zorda::database {

struct ZORDA_DATABASE_EXPORT ScriptStatement {
  QString text;      // without the ending ";" of SQL, with the ";" of a block's END
  int firstLine = 0; // 1-based line of the script where it starts
  bool isBlock = false;
};

// Incremental: feed lines one at a time (standard input of the shell), take statements as they end.
class ZORDA_DATABASE_EXPORT ScriptSplitter {
 public:
  // Adds one line (without its line break). Returns true when a statement is complete (take it).
  bool addLine(const QString& line);
  ScriptStatement take();
  // Text left after the last complete statement (the script ended without ";" or "/").
  bool hasPending() const;
  ScriptStatement takePending();

  static std::vector<ScriptStatement> split(const QString& script);

 private:
  enum class Kind { Undecided, Sql, Block };
  void finish(const QString& text);

  QString buffer_;
  int firstLine_ = 0;
  int lineNo_ = 0;
  Kind kind_ = Kind::Undecided;  // of the statement in the buffer, once its leading words tell
  bool ready_ = false;
  ScriptStatement done_;
};

// A statement of a script failed: the engine's error plus where it stood.
class ZORDA_DATABASE_EXPORT ScriptError : public ora::OraError {
 public:
  ScriptError(const ora::OraError& cause, const QString& file, int line);
  const QString& file() const { return file_; }
  int line() const { return line_; }

 private:
  QString file_;
  int line_;
};

}  // namespace zorda::database
