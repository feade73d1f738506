#include "database/sqlscript.h"

#include "platform/engine/sqlanalysis.h"

#include <QStringList>
#include <algorithm>

namespace zorda::database {

namespace {

using ora::ScriptToken;

// Tokens of the buffer without its comments; `open` when the buffer ends inside a literal, a quoted
// name or a comment.
std::vector<ScriptToken> codeTokens(const QString& text, bool& open) { return ora::scriptCodeTokens(text, open); }

enum class Lead { Undecided, Sql, Block };

// What the leading words make of a statement: a block ends with "/", anything else with ";".
Lead leadOf(const std::vector<ScriptToken>& code) {
  size_t k = 0;
  const auto at = [&](size_t i) -> const ScriptToken& { return code[std::min(i, code.size() - 1)]; };
  if (at(0).isEnd()) return Lead::Undecided;
  if (at(0).isWord("BEGIN") || at(0).isWord("DECLARE")) return Lead::Block;
  if (at(0).isOp("<")) {
    if (at(1).isEnd()) return Lead::Undecided;
    return at(1).isOp("<") ? Lead::Block : Lead::Sql;  // <<label>> before a block
  }
  if (!at(0).isWord("CREATE")) return Lead::Sql;
  k = 1;
  if (at(k).isWord("OR")) {
    if (at(k + 1).isEnd()) return Lead::Undecided;
    if (!at(k + 1).isWord("REPLACE")) return Lead::Sql;
    k += 2;
  }
  if (at(k).isWord("EDITIONABLE") || at(k).isWord("NONEDITIONABLE")) ++k;
  const ScriptToken& kind = at(k);
  if (kind.isEnd()) return Lead::Undecided;
  if (kind.isWord("PROCEDURE") || kind.isWord("FUNCTION") || kind.isWord("PACKAGE") || kind.isWord("TRIGGER") ||
      kind.isWord("TYPE"))
    return Lead::Block;
  return Lead::Sql;
}

}  // namespace

void ScriptSplitter::finish(const QString& text) {
  done_ = ScriptStatement{text.trimmed(), firstLine_, kind_ == Kind::Block};
  buffer_.clear();
  kind_ = Kind::Undecided;
  ready_ = true;
}

bool ScriptSplitter::addLine(const QString& rawLine) {
  ++lineNo_;
  QString line = rawLine;
  if (line.endsWith(u'\r')) line.chop(1);
  const QString trimmed = line.trimmed();

  if (buffer_.isEmpty()) {
    // Blank lines, line comments and a stray "/" between statements are skipped.
    if (trimmed.isEmpty() || trimmed.startsWith(u"--") || trimmed == u"/") return false;
    firstLine_ = lineNo_;
  }

  bool open = false;
  if (trimmed == u"/") {
    // Ends the statement unless it stands inside a literal or a comment of it.
    const std::vector<ScriptToken> code = codeTokens(buffer_, open);
    if (!open) {
      if (kind_ == Kind::Undecided) kind_ = leadOf(code) == Lead::Block ? Kind::Block : Kind::Sql;
      // "select ...;" followed by "/" would have ended already; this is a statement typed without ";".
      qsizetype end = buffer_.size();
      if (kind_ == Kind::Sql && code.size() > 1 && code[code.size() - 2].isOp(";")) end = code[code.size() - 2].offset;
      finish(buffer_.left(end));
      return true;
    }
  }

  const qsizetype lineStart = buffer_.isEmpty() ? 0 : buffer_.size() + 1;
  if (!buffer_.isEmpty()) buffer_ += u'\n';
  buffer_ += line;

  // Only a line with a ";" can end a SQL statement; until the leading words are known every line counts.
  if (kind_ == Kind::Block || (kind_ == Kind::Sql && !line.contains(u';'))) return false;
  const std::vector<ScriptToken> code = codeTokens(buffer_, open);
  if (kind_ == Kind::Undecided) {
    const Lead lead = leadOf(code);
    if (lead == Lead::Undecided) return false;
    kind_ = lead == Lead::Block ? Kind::Block : Kind::Sql;
    if (kind_ == Kind::Block) return false;
  }
  if (open || code.size() < 2) return false;
  // The ";" must be the last code of this very line (a comment may follow it).
  const ScriptToken& last = code[code.size() - 2];
  if (!last.isOp(";") || last.offset < lineStart) return false;
  finish(buffer_.left(last.offset));
  return true;
}

ScriptStatement ScriptSplitter::take() {
  ready_ = false;
  return std::move(done_);
}

bool ScriptSplitter::hasPending() const { return !buffer_.trimmed().isEmpty(); }

ScriptStatement ScriptSplitter::takePending() {
  if (kind_ == Kind::Undecided) {
    bool open = false;
    kind_ = leadOf(codeTokens(buffer_, open)) == Lead::Block ? Kind::Block : Kind::Sql;
  }
  const QString text = buffer_;
  finish(text);
  ready_ = false;
  return std::move(done_);
}

std::vector<ScriptStatement> ScriptSplitter::split(const QString& script) {
  ScriptSplitter splitter;
  std::vector<ScriptStatement> out;
  const QStringList lines = script.split(u'\n');
  for (const QString& line : lines) {
    if (splitter.addLine(line)) out.push_back(splitter.take());
  }
  if (splitter.hasPending()) out.push_back(splitter.takePending());
  return out;
}

ScriptError::ScriptError(const ora::OraError& cause, const QString& file, int line)
    : ora::OraError(cause.code(), QStringLiteral("%1 [%2, line %3]").arg(cause.message(), file).arg(line),
                    cause.position()),
      file_(file),
      line_(line) {}

}  // namespace zorda::database
