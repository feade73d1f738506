#include "database/sqlscript.h"

#include <QRegularExpression>

namespace zorda::database {

namespace {

// The leading words of a statement, upper case, comments skipped.
QStringList leadingWords(const QString& text, int count) {
  QStringList words;
  int i = 0;
  const int n = text.size();
  while (i < n && words.size() < count) {
    const QChar c = text.at(i);
    if (c.isSpace()) {
      ++i;
    } else if (c == u'-' && i + 1 < n && text.at(i + 1) == u'-') {
      while (i < n && text.at(i) != u'\n') ++i;
    } else if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
      const int end = text.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
    } else if (c.isLetter() || c == u'_') {
      const int start = i;
      while (i < n && (text.at(i).isLetterOrNumber() || text.at(i) == u'_')) ++i;
      words << text.mid(start, i - start).toUpper();
    } else {
      break;
    }
  }
  return words;
}

}  // namespace

bool ScriptSplitter::startsBlock() const {
  const QStringList w = leadingWords(buffer_, 5);
  if (w.isEmpty()) return false;
  if (w[0] == u"BEGIN" || w[0] == u"DECLARE") return true;
  if (w[0] != u"CREATE") return false;
  int k = 1;
  if (k + 1 < w.size() && w[k] == u"OR" && w[k + 1] == u"REPLACE") k += 2;
  if (k < w.size() && (w[k] == u"EDITIONABLE" || w[k] == u"NONEDITIONABLE")) ++k;
  if (k >= w.size()) return false;
  static const QStringList blockKinds = {QStringLiteral("PROCEDURE"), QStringLiteral("FUNCTION"), QStringLiteral("PACKAGE"),
                                         QStringLiteral("TRIGGER"), QStringLiteral("TYPE")};
  return blockKinds.contains(w[k]);
}

bool ScriptSplitter::addLine(const QString& rawLine) {
  ++lineNo_;
  QString line = rawLine;
  if (line.endsWith(u'\r')) line.chop(1);
  const QString trimmed = line.trimmed();
  const bool idle = buffer_.isEmpty() && !inQuote_ && !inQuotedIdent_ && !inComment_;

  if (idle) {
    // Blank lines, line comments and a stray "/" between statements are skipped.
    if (trimmed.isEmpty() || trimmed.startsWith(u"--") || trimmed == u"/") return false;
  }

  const bool outside = !inQuote_ && !inQuotedIdent_ && !inComment_;
  if (!buffer_.isEmpty() && outside && trimmed == u"/") {
    done_ = ScriptStatement{buffer_.trimmed(), firstLine_, startsBlock()};
    if (!done_.isBlock) {
      // "select ...;" followed by "/" would have ended already; a statement typed without ";".
      if (done_.text.endsWith(u';')) done_.text.chop(1);
    }
    buffer_.clear();
    ready_ = true;
    return true;
  }

  if (buffer_.isEmpty()) firstLine_ = lineNo_;

  // Scan the line: quotes and comments carry over; remember the last character of code.
  QChar lastCode;
  int lastCodePos = -1;
  const int n = line.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = line.at(i);
    if (inComment_) {
      if (c == u'*' && i + 1 < n && line.at(i + 1) == u'/') {
        inComment_ = false;
        ++i;
      }
      continue;
    }
    if (inQuote_) {
      if (c == u'\'') {
        if (i + 1 < n && line.at(i + 1) == u'\'') {
          ++i;
        } else {
          inQuote_ = false;
          lastCode = c;
          lastCodePos = i;
        }
      }
      continue;
    }
    if (inQuotedIdent_) {
      if (c == u'"') {
        inQuotedIdent_ = false;
        lastCode = c;
        lastCodePos = i;
      }
      continue;
    }
    if (c == u'-' && i + 1 < n && line.at(i + 1) == u'-') break;  // rest of the line is a comment
    if (c == u'/' && i + 1 < n && line.at(i + 1) == u'*') {
      inComment_ = true;
      ++i;
      continue;
    }
    if (c == u'\'') inQuote_ = true;
    else if (c == u'"') inQuotedIdent_ = true;
    if (!c.isSpace()) {
      lastCode = c;
      lastCodePos = i;
    }
  }

  if (!buffer_.isEmpty()) buffer_ += u'\n';
  buffer_ += line;

  const bool endsOutside = !inQuote_ && !inQuotedIdent_ && !inComment_;
  if (endsOutside && lastCode == u';' && !startsBlock()) {
    // Drop the ";" and whatever comment followed it on this line.
    const int cut = buffer_.size() - line.size() + lastCodePos;
    done_ = ScriptStatement{buffer_.left(cut).trimmed(), firstLine_, false};
    buffer_.clear();
    ready_ = true;
    return true;
  }
  return false;
}

ScriptStatement ScriptSplitter::take() {
  ready_ = false;
  return std::move(done_);
}

bool ScriptSplitter::hasPending() const { return !buffer_.trimmed().isEmpty(); }

ScriptStatement ScriptSplitter::takePending() {
  ScriptStatement s{buffer_.trimmed(), firstLine_, startsBlock()};
  buffer_.clear();
  inQuote_ = inQuotedIdent_ = inComment_ = false;
  return s;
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
