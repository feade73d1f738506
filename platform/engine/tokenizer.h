#pragma once
// First stage of the engine: Oracle SQL and PL/SQL text to tokens with their source positions.
// Shared by the SQL parser, the DDL runner, the PL/SQL interpreter and the data access layer's
// parameter scanner, so every stage agrees on what is a string, a comment or a bind.

#include <QString>
#include <vector>

namespace ora {

enum class TokenKind : unsigned char {
  Identifier,        // unquoted name; text() upper-cased, may contain $ and #
  QuotedIdentifier,  // "Razão Social"; text() is the content as written
  String,            // 'it''s' -> it's ; also N'..' and q'[..]'
  Number,            // 12, 12.5, .5, 1e3
  Bind,              // :name or :1 ; text() is the upper-cased name without the colon
  Operator,          // punctuation and operators: ( ) , ; . + - * / || = <> != ^= ~= < > <= >= := => .. % @ (+)
  Comment,           // -- ... or /* ... */ ; only produced when asked for
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  QString text;      // normalised text (see TokenKind)
  int offset = 0;    // 0-based offset of the first character in the source
  int length = 0;    // characters in the source
  int line = 1;      // 1-based line
  int column = 1;    // 1-based column

  bool is(TokenKind k) const { return kind == k; }
  // Operator or punctuation test: isOp("(")
  bool isOp(const char* op) const;
  // Unquoted identifier (keyword) test, case-insensitive: isWord("SELECT")
  bool isWord(const char* word) const;
};

struct TokenizeOptions {
  bool keepComments = false;
};

// Throws OraError(ORA-00900-style) for an unterminated string, quoted identifier or comment, or a
// character that cannot start a token, with its position; ORA-00911 for a NUL inside a literal or a
// quoted identifier and ORA-01704 for a string literal longer than kMaxTextBytes (value.h), both
// naming the line and column.
std::vector<Token> tokenize(const QString& text, TokenizeOptions options = {});

// The same tokens for a script splitter, which reads a script a line at a time and never judges a
// statement itself: comments are kept, literals are not checked, a character that starts no token
// becomes an operator of its own, and text that ends inside a string, a quoted identifier or a
// comment sets `open` and ends the tokens there instead of throwing.
std::vector<Token> tokenizeScript(const QString& text, bool& open);

// Text of the source between two token indexes (inclusive), as written.
QString sourceSlice(const QString& text, const std::vector<Token>& tokens, size_t first, size_t last);

}  // namespace ora
