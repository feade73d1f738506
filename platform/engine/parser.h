#pragma once
// Recursive-descent parser of Oracle SQL statements (SELECT/WITH, INSERT, UPDATE, DELETE, MERGE) and
// standalone expressions over the shared tokenizer. Syntax errors are OraError with Oracle's code
// (ORA-00900, ORA-00933, ORA-00936, ORA-00907, ...), the offending token and its position.

#include "platform/engine/ast.h"
#include "platform/engine/tokenizer.h"

#include <QString>
#include <memory>

namespace ora {

class SqlParser {
 public:
  explicit SqlParser(const QString& text);

  // One statement; a trailing ';' is allowed.
  std::unique_ptr<ast::Statement> parseStatement();
  // One expression (or condition) making up the whole text.
  ast::ExprPtr parseStandaloneExpression();

  const std::vector<Token>& tokens() const { return toks_; }

 private:
  const Token& peek(int ahead = 0) const;
  const Token& next();
  bool acceptWord(const char* w);
  bool acceptOp(const char* op);
  void expectWord(const char* w);
  void expectOp(const char* op);
  [[noreturn]] void fail(int code, const QString& message, const Token& at) const;
  [[noreturn]] void failHere(int code, const QString& message) const;
  bool atEnd() const;
  void expectEnd();

  ast::SelectPtr parseSelect();
  ast::SelectPtr parseQueryTerm();
  std::unique_ptr<ast::QueryBlock> parseQueryBlock();
  void parseOrderBy(std::vector<ast::OrderItem>& out);
  void parseForUpdate();
  ast::TableRefPtr parseFromItem();
  ast::TableRefPtr parseTablePrimary();
  QString parseOptionalAlias(bool* quoted = nullptr);
  QStringList parseDottedName();
  void appendDatabaseLink(QStringList& parts);
  QString parseIdentifier(const char* what);

  ast::ExprPtr parseCondition();
  ast::ExprPtr parseOr();
  ast::ExprPtr parseAnd();
  ast::ExprPtr parseNot();
  ast::ExprPtr parsePredicate();
  ast::ExprPtr parseExpr();      // additive / concatenation
  ast::ExprPtr parseTerm();      // * /
  ast::ExprPtr parseUnary();
  ast::ExprPtr parsePrimary();
  ast::ExprPtr parseCase();
  ast::ExprPtr parseNameOrCall();
  void parseOver(ast::Expr& call);
  bool isSubqueryStart() const;

  std::unique_ptr<ast::Statement> parseInsert();
  void parseTargetTable(ast::Statement& st);
  void refuseReturningOrLog();
  std::unique_ptr<ast::Statement> parseUpdate();
  std::unique_ptr<ast::Statement> parseDelete();
  std::unique_ptr<ast::Statement> parseMerge();
  void parseSetClauses(std::vector<ast::SetClause>& out);

  QString text_;
  std::vector<Token> toks_;
  size_t pos_ = 0;
  int depth_ = 0;
};

// True for the words that cannot be a column alias or a table alias without AS.
bool isReservedWord(const QString& upperWord);

}  // namespace ora
