#pragma once
// A cursor over the tokens of one statement, for the runtime's own small parsers (DDL, session-level
// statements). Errors name the offending token and its place, as ORA-00900-style errors.

#include "platform/engine/oraerror.h"
#include "platform/engine/tokenizer.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace ora {

class TokenCursor {
 public:
  explicit TokenCursor(const QString& sql) : sql_(sql), tokens_(tokenize(sql)) {}

  const Token& peek(int ahead = 0) const {
    const size_t i = std::min(pos_ + size_t(ahead), tokens_.size() - 1);
    return tokens_[i];
  }
  const Token& take() {
    const Token& t = tokens_[pos_];
    if (pos_ + 1 < tokens_.size()) ++pos_;
    return t;
  }
  size_t position() const { return pos_; }
  const QString& source() const { return sql_; }
  bool atEnd() const { return peek().kind == TokenKind::End; }

  bool accept(const char* word) {
    if (!peek().isWord(word)) return false;
    take();
    return true;
  }
  bool acceptOp(const char* op) {
    if (!peek().isOp(op)) return false;
    take();
    return true;
  }
  void expect(const char* word) {
    if (!accept(word)) fail();
  }
  void expectOp(const char* op) {
    if (!acceptOp(op)) fail();
  }
  [[noreturn]] void fail(int code = err::InvalidSql, const char* what = "invalid SQL statement") const {
    const Token& t = peek();
    if (t.kind == TokenKind::End)
      throw OraError(code, QStringLiteral("%1 (unexpected end of statement)").arg(QLatin1String(what)), sql_.size());
    throw OraError(code, QStringLiteral("%1 (\"%2\" at line %3, column %4)")
                             .arg(QLatin1String(what), sql_.mid(t.offset, t.length))
                             .arg(t.line)
                             .arg(t.column),
                   t.offset + 1);
  }

  bool atName() const {
    const Token& t = peek();
    return t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier;
  }
  // A name: unquoted upper-cased, quoted as written.
  QString name() {
    if (!atName()) fail();
    return take().text;
  }
  // [schema.]name
  void qualifiedName(QString& schema, QString& name) {
    schema.clear();
    name = this->name();
    if (acceptOp(".")) {
      schema = name;
      name = this->name();
    }
  }
  QString text() {
    if (peek().kind != TokenKind::String) fail();
    return take().text;
  }
  // A signed whole number.
  qint64 integer() {
    bool negative = false;
    if (acceptOp("-")) negative = true;
    else acceptOp("+");
    if (peek().kind != TokenKind::Number) fail();
    bool ok = false;
    // With its sign: the lowest number has no positive counterpart.
    const QString digits = take().text;
    const qint64 v = (negative ? QLatin1Char('-') + digits : digits).toLongLong(&ok);
    if (!ok) fail();
    return v;
  }
  // A password after IDENTIFIED BY: the text as written (quoted: its content).
  QString password() {
    const Token& t = peek();
    if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier && t.kind != TokenKind::String &&
        t.kind != TokenKind::Number)
      fail();
    const Token& p = take();
    return (p.kind == TokenKind::Identifier || p.kind == TokenKind::Number) ? sql_.mid(p.offset, p.length) : p.text;
  }
  // Skips one balanced group starting at "(" (the cursor must be on it).
  void skipParens() {
    expectOp("(");
    int depth = 1;
    while (depth > 0) {
      if (atEnd()) fail();
      const Token& t = take();
      if (t.isOp("(")) ++depth;
      else if (t.isOp(")")) --depth;
    }
  }
  // Source text from token index `first` up to (not including) the current token, as written.
  QString sourceFrom(size_t first) const {
    if (first >= pos_) return QString();
    const Token& a = tokens_[first];
    const Token& b = tokens_[pos_ - 1];
    return sql_.mid(a.offset, b.offset + b.length - a.offset);
  }
  // Source text from the current token to the end of the statement.
  QString rest() const {
    const Token& t = peek();
    if (t.kind == TokenKind::End) return QString();
    return sql_.mid(t.offset).trimmed();
  }

 private:
  const QString& sql_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
};

}  // namespace ora
