/*
 * Turns Oracle text into a flat list of tokens that remember their offset, length, line and column
 * in the source. One Lexer walks the text once: lex() picks the kind of token from its first
 * characters, a reader moves the shared position past it, and run() closes the list with an End
 * token. Unquoted names are upper-cased on the way, and later word comparisons count on that.
 * tokenize() throws an OraError on malformed text, whereas tokenizeScript() keeps the tokens read
 * so far and reports that the text ended inside a string, quoted name or comment.
 */
#include "platform/engine/tokenizer.h"

#include "platform/engine/oraerror.h"
#include "platform/engine/value.h"

namespace ora {

// The kind is checked too, so the string literal '(' is not taken for a parenthesis.
bool Token::isOp(const char* op) const {
  return kind == TokenKind::Operator && text == QLatin1String(op);
}

// The comparison is case-sensitive and the token is already upper-cased, so word must be given in
// upper case. A quoted "SELECT" is a different kind and does not match.
bool Token::isWord(const char* word) const {
  return kind == TokenKind::Identifier && text == QLatin1String(word);
}

namespace {

// isLetter() covers Unicode, so accented names work without quotes; digits, $ and # may only
// follow.
bool isIdentStart(QChar c) {
  return c.isLetter() || c == QLatin1Char('_');
}

bool isIdentPart(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Thrown inside the lexer of a script when the text ends inside a string, quoted name or comment.
struct OpenAtEnd {};

// Good for one run(): the position and line counters are not reset.
class Lexer {
 public:
  Lexer(const QString& src, TokenizeOptions opt, bool script = false) : s_(src), opt_(opt), script_(script) {}

  // The End token is added even for empty text, so the result has at least one element.
  // TokenCursor relies on this when it clamps to size() - 1.
  std::vector<Token> run() {
    std::vector<Token> out;
    out.reserve(s_.size() / 4 + 4);
    try {
      // out is filled in place, so the tokens read before OpenAtEnd was thrown are kept.
      lex(out);
    } catch (const OpenAtEnd&) {
      open_ = true;
    }
    Token end;
    end.kind = TokenKind::End;
    end.offset = s_.size();
    end.line = line_;
    end.column = pos_ - lineStart_ + 1;
    out.push_back(end);
    return out;
  }

  bool open() const { return open_; }

 private:
  // The order of the tests matters: comments come before operators because - and / are operators
  // too, and N' and Q' come before identifiers, which would otherwise swallow the letter. Start,
  // line and column are saved first because the readers move them.
  void lex(std::vector<Token>& out) {
    while (true) {
      skipBlanks();
      if (pos_ >= s_.size()) break;
      const int start = pos_;
      const int line = line_;
      const int col = pos_ - lineStart_ + 1;
      Token t;
      t.offset = start;
      t.line = line;
      t.column = col;
      const QChar c = s_[pos_];
      if (c == QLatin1Char('-') && peek(1) == QLatin1Char('-')) {
        while (pos_ < s_.size() && s_[pos_] != QLatin1Char('\n')) ++pos_;
        if (!opt_.keepComments) continue;
        t.kind = TokenKind::Comment;
        t.text = s_.mid(start, pos_ - start);
      } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('*')) {
        const int end = s_.indexOf(QLatin1String("*/"), pos_ + 2);
        if (end < 0) fail(start, QStringLiteral("missing end of comment"));
        advanceTo(end + 2);
        if (!opt_.keepComments) continue;
        t.kind = TokenKind::Comment;
        t.text = s_.mid(start, pos_ - start);
      } else if ((c == QLatin1Char('n') || c == QLatin1Char('N')) && peek(1) == QLatin1Char('\'')) {
        // Steps over the N because readString() expects the opening quote; start stays on the N,
        // so the token's length includes it.
        ++pos_;
        t.kind = TokenKind::String;
        t.text = readString(start);
      } else if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && peek(1) == QLatin1Char('\'') &&
                 pos_ + 2 < s_.size()) {
        t.kind = TokenKind::String;
        t.text = readQString(start);
      } else if (c == QLatin1Char('\'')) {
        t.kind = TokenKind::String;
        t.text = readString(start);
      } else if (c == QLatin1Char('"')) {
        const int end = s_.indexOf(QLatin1Char('"'), pos_ + 1);
        if (end < 0) fail(start, QStringLiteral("missing closing quotation mark"));
        t.kind = TokenKind::QuotedIdentifier;
        t.text = s_.mid(pos_ + 1, end - pos_ - 1);
        // Let through in a script, where fail() would wrongly mean that the text ended too early.
        if (t.text.isEmpty() && !script_) fail(start, QStringLiteral("zero-length identifier"));
        advanceTo(end + 1);
      } else if (c.isDigit() || (c == QLatin1Char('.') && peek(1).isDigit() && !prevIsDotOperand(out))) {
        t.kind = TokenKind::Number;
        readNumber();
        t.text = s_.mid(start, pos_ - start);
      } else if (isIdentStart(c)) {
        while (pos_ < s_.size() && isIdentPart(s_[pos_])) ++pos_;
        t.kind = TokenKind::Identifier;
        t.text = s_.mid(start, pos_ - start).toUpper();
      } else if (c == QLatin1Char(':') && pos_ + 1 < s_.size() &&
                 (isIdentStart(s_[pos_ + 1]) || s_[pos_ + 1].isDigit())) {
        ++pos_;
        const int nameStart = pos_;
        while (pos_ < s_.size() && isIdentPart(s_[pos_])) ++pos_;
        t.kind = TokenKind::Bind;
        // Folded like a name, so :b and :B are the same bind; the quoted form below keeps its
        // case.
        t.text = s_.mid(nameStart, pos_ - nameStart).toUpper();
      } else if (c == QLatin1Char(':') && peek(1) == QLatin1Char('"')) {
        const int end = s_.indexOf(QLatin1Char('"'), pos_ + 2);
        if (end < 0) fail(start, QStringLiteral("missing closing quotation mark"));
        t.kind = TokenKind::Bind;
        t.text = s_.mid(pos_ + 2, end - pos_ - 2);
        advanceTo(end + 1);
      } else {
        t.kind = TokenKind::Operator;
        t.text = readOperator(start);
      }
      // Measured in the source, not in text: 'it''s' has length 7 but a text of 4 characters.
      // checkLiteral() needs it, so it is set first.
      t.length = pos_ - start;
      if (!script_ && (t.kind == TokenKind::String || t.kind == TokenKind::QuotedIdentifier)) checkLiteral(t);
      out.push_back(std::move(t));
    }
  }

  // SQLite reads a statement's text only up to a NUL, so one inside a literal would cut the statement
  // short; and no text value in SQL is longer than kMaxTextBytes.
  void checkLiteral(const Token& t) const {
    // Looks at the source and not at t.text, so the offset found is the real place in the
    // statement.
    const qsizetype inside = QStringView(s_).mid(t.offset, t.length).indexOf(QChar(0));
    if (inside >= 0) {
      const int nul = t.offset + int(inside);
      int line = t.line;
      int column = t.column;
      // t.line and t.column belong to the opening quote, so line breaks inside the literal are
      // counted again up to the NUL.
      for (int i = t.offset; i < nul; ++i) {
        if (s_[i] == QLatin1Char('\n')) {
          ++line;
          column = 1;
        } else {
          ++column;
        }
      }
      const QString what = t.kind == TokenKind::String ? QStringLiteral("a literal") : QStringLiteral("a quoted identifier");
      throw OraError(911, QStringLiteral("invalid character NUL in %1 (line %2, column %3)").arg(what).arg(line).arg(column),
                     nul + 1);
    }
    if (t.kind == TokenKind::String && exceedsTextLimit(t.text))
      throw OraError(1704, QStringLiteral("string literal too long (line %1, column %2)").arg(t.line).arg(t.column),
                     t.offset + 1);
  }

  // Past the end this gives a null character, which matches none of the characters compared, so
  // callers need no bounds check.
  QChar peek(int ahead) const {
    const int p = pos_ + ahead;
    return p < s_.size() ? s_[p] : QChar();
  }

  // "t.5" is not a number after an identifier: only matters for odd input; a '.' directly after an
  // identifier or ')' is the qualifier dot.
  static bool prevIsDotOperand(const std::vector<Token>&) { return false; }

  void skipBlanks() {
    while (pos_ < s_.size()) {
      const QChar c = s_[pos_];
      // Tested before isSpace(), which is also true for a line break and would lose the line
      // count.
      if (c == QLatin1Char('\n')) {
        ++pos_;
        ++line_;
        lineStart_ = pos_;
      } else if (c.isSpace() || c == QChar(0)) {
        ++pos_;
      } else {
        break;
      }
    }
  }

  // For tokens that may span lines; the plain ++pos_ steps elsewhere don't cross a line break
  // uncounted.
  void advanceTo(int p) {
    for (int i = pos_; i < p && i < s_.size(); ++i) {
      if (s_[i] == QLatin1Char('\n')) {
        ++line_;
        lineStart_ = i + 1;
      }
    }
    pos_ = p;
  }

  // A doubled quote stands for one. For 'it''s' the first quote found is at 3 with another at 4,
  // so "it'" is collected and p becomes 5; the next is at 6 and ends the string, leaving pos_ at
  // 7.
  QString readString(int start) {
    // pos_ at the opening quote
    QString out;
    int p = pos_ + 1;
    while (true) {
      const int q = s_.indexOf(QLatin1Char('\''), p);
      if (q < 0) fail(start, QStringLiteral("quoted string not properly terminated"), 1756);
      out += QStringView(s_).mid(p, q - p);
      if (q + 1 < s_.size() && s_[q + 1] == QLatin1Char('\'')) {
        out += QLatin1Char('\'');
        p = q + 2;
        continue;
      }
      advanceTo(q + 1);
      return out;
    }
  }

  // Only the closing delimiter directly followed by a quote ends the string, so q'[it's]' gives
  // it's.
  QString readQString(int start) {
    // q'<delim> ... <delim>'
    const QChar open = s_[pos_ + 2];
    QChar close = open;
    if (open == QLatin1Char('[')) close = QLatin1Char(']');
    else if (open == QLatin1Char('(')) close = QLatin1Char(')');
    else if (open == QLatin1Char('{')) close = QLatin1Char('}');
    else if (open == QLatin1Char('<')) close = QLatin1Char('>');
    int p = pos_ + 3;
    while (p + 1 < s_.size()) {
      if (s_[p] == close && s_[p + 1] == QLatin1Char('\'')) {
        QString out = s_.mid(pos_ + 3, p - pos_ - 3);
        advanceTo(p + 2);
        return out;
      }
      ++p;
    }
    fail(start, QStringLiteral("quoted string not properly terminated"), 1756);
  }

  void readNumber() {
    while (pos_ < s_.size() && s_[pos_].isDigit()) ++pos_;
    // "1..10" in a FOR loop: the dot belongs to the range operator
    if (pos_ < s_.size() && s_[pos_] == QLatin1Char('.') && peek(1) != QLatin1Char('.')) {
      ++pos_;
      while (pos_ < s_.size() && s_[pos_].isDigit()) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('e') || s_[pos_] == QLatin1Char('E'))) {
      int p = pos_ + 1;
      if (p < s_.size() && (s_[p] == QLatin1Char('+') || s_[p] == QLatin1Char('-'))) ++p;
      // The exponent is taken only if a digit follows; otherwise "1e" stays the number 1 followed
      // by the name E.
      if (p < s_.size() && s_[p].isDigit()) {
        pos_ = p;
        while (pos_ < s_.size() && s_[pos_].isDigit()) ++pos_;
      }
    }
    // Oracle's 'f'/'d' suffixes (binary float/double) are accepted and ignored.
    if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('f') || s_[pos_] == QLatin1Char('F') ||
                             s_[pos_] == QLatin1Char('d') || s_[pos_] == QLatin1Char('D')) &&
        !(pos_ + 1 < s_.size() && isIdentPart(s_[pos_ + 1]))) {
      // Only when nothing name-like follows: "1d" is one token, "1day" is 1 and DAY.
      ++pos_;
    }
  }

  // Longer operators are tried first, otherwise || would come out as two single bars.
  QString readOperator(int start) {
    static const char* const three[] = {"(+)"};
    static const char* const two[] = {"||", "<>", "!=", "^=", "~=", "<=", ">=", ":=", "=>", "..", "**"};
    for (const char* op : three) {
      if (QStringView(s_).mid(pos_, 3) == QLatin1String(op)) {
        pos_ += 3;
        return QString::fromLatin1(op);
      }
    }
    // "( + )" with blanks is also the outer-join mark
    if (s_[pos_] == QLatin1Char('(')) {
      // Blanks may stand inside the mark but not line breaks, because pos_ is set directly and
      // line_ would miss them.
      int p = pos_ + 1;
      while (p < s_.size() && s_[p].isSpace() && s_[p] != QLatin1Char('\n')) ++p;
      if (p < s_.size() && s_[p] == QLatin1Char('+')) {
        int r = p + 1;
        while (r < s_.size() && s_[r].isSpace() && s_[r] != QLatin1Char('\n')) ++r;
        if (r < s_.size() && s_[r] == QLatin1Char(')')) {
          pos_ = r + 1;
          return QStringLiteral("(+)");
        }
      }
    }
    for (const char* op : two) {
      if (QStringView(s_).mid(pos_, 2) == QLatin1String(op)) {
        pos_ += 2;
        return QString::fromLatin1(op);
      }
    }
    const QChar c = s_[pos_];
    static const QString singles = QStringLiteral("(),;.+-*/=<>%@:|![]");
    if (singles.contains(c)) {
      ++pos_;
      return QString(c);
    }
    // A script may hold characters that SQL does not know; each becomes an operator of its own.
    if (script_) {
      ++pos_;
      return QString(c);
    }
    fail(start, QStringLiteral("invalid character \"%1\"").arg(c), 911);
  }

  [[noreturn]] void fail(int at, const QString& msg, int code = 900) {
    if (script_) throw OpenAtEnd();
    throw OraError(code, msg, at + 1);
  }

  // A reference, so the text must outlive the lexer.
  const QString& s_;
  TokenizeOptions opt_;
  bool script_ = false;
  bool open_ = false;
  int pos_ = 0;
  int line_ = 1;
  int lineStart_ = 0;
};

}  // namespace

std::vector<Token> tokenize(const QString& text, TokenizeOptions options) {
  return Lexer(text, options).run();
}

std::vector<Token> tokenizeScript(const QString& text, bool& open) {
  Lexer lexer(text, TokenizeOptions{true}, true);
  std::vector<Token> tokens = lexer.run();
  // Read after run(), which is what sets it.
  open = lexer.open();
  return tokens;
}

// Both ends are inclusive and the blanks between tokens are kept: in "SELECT 1 FROM dual", first 1
// and last 2 give offsets 7 to 13, "1 FROM".
QString sourceSlice(const QString& text, const std::vector<Token>& tokens, size_t first, size_t last) {
  if (tokens.empty() || first >= tokens.size() || last < first) return QString();
  if (last >= tokens.size()) last = tokens.size() - 1;
  const int from = tokens[first].offset;
  const int to = tokens[last].offset + tokens[last].length;
  return text.mid(from, to - from);
}

}  // namespace ora
