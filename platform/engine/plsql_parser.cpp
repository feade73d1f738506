/*
 * The code turns the text of a PL/SQL block into a CompiledBlock tree in one pass: tokenize,
 * collect the bind names, then run a recursive-descent parser over the tokens. Names are resolved
 * while parsing, against a chain of scopes, so a name must be declared before the text that uses
 * it. Statements become typed nodes, but expressions and SQL stay as source text, cut into pieces
 * with a source wherever a variable, bind, attribute or local call supplies a value. The parser
 * methods share one token position, one current scope and one slot counter, and a method that
 * looks ahead or re-reads tokens puts the position back. An error leaves as an OraError carrying
 * line and column.
 */
#include "platform/engine/plsql_parser.h"

#include "platform/engine/oraerror.h"

#include <cmath>
#include <functional>
#include <limits>

namespace ora::plsql {

OraError compileError(int line, int column, const QString& plsMessage) {
  return OraError(err::PlsqlCompile, QStringLiteral("line %1, column %2:\n%3").arg(line).arg(column).arg(plsMessage));
}

namespace {

// Bounds the recursion of the parser, so that deeply nested text ends in an error and not in a
// stack overflow. Blocks, subprograms, statements and expressions share the one counter. A nested
// BEGIN block costs two levels, one for the statement and one for the block, so about 100 of them
// fit; a nested IF costs one.
constexpr int kMaxDepth = 200;

// Words that end an operand in SQL: an identifier after one of these is not a column alias.
bool isSqlKeyword(const QString& w) {
  // The lookup is case-sensitive and the list is upper case, so the text must arrive in upper
  // case. A word left out of the list has an effect: after it, a PL/SQL variable would count as a
  // column alias and stay in the SQL as plain text.
  static const QSet<QString> words = {
      QStringLiteral("SELECT"), QStringLiteral("DISTINCT"), QStringLiteral("UNIQUE"), QStringLiteral("ALL"),
      QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"), QStringLiteral("OR"),
      QStringLiteral("NOT"), QStringLiteral("ON"), QStringLiteral("BY"), QStringLiteral("THEN"),
      QStringLiteral("ELSE"), QStringLiteral("WHEN"), QStringLiteral("CASE"), QStringLiteral("IN"),
      QStringLiteral("IS"), QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("SET"),
      QStringLiteral("VALUES"), QStringLiteral("RETURN"), QStringLiteral("RETURNING"), QStringLiteral("INTO"),
      QStringLiteral("HAVING"), QStringLiteral("PRIOR"), QStringLiteral("ANY"), QStringLiteral("SOME"),
      QStringLiteral("EXISTS"), QStringLiteral("USING"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
      QStringLiteral("INSERT"), QStringLiteral("MERGE"), QStringLiteral("TABLE"), QStringLiteral("ESCAPE"),
      QStringLiteral("WITH"), QStringLiteral("UNION"), QStringLiteral("MINUS"), QStringLiteral("INTERSECT"),
      QStringLiteral("START"), QStringLiteral("CONNECT"), QStringLiteral("ORDER"), QStringLiteral("GROUP"),
      QStringLiteral("MOD"), QStringLiteral("AS"), QStringLiteral("JOIN"), QStringLiteral("END"),
      QStringLiteral("INTERVAL"), QStringLiteral("NULLS"), QStringLiteral("FIRST"), QStringLiteral("LAST"),
      QStringLiteral("ASC"), QStringLiteral("DESC"), QStringLiteral("PARTITION"), QStringLiteral("OVER"),
      QStringLiteral("ROWS"), QStringLiteral("RANGE"), QStringLiteral("PRECEDING"), QStringLiteral("FOLLOWING"),
      QStringLiteral("MATCHED"), QStringLiteral("LOCK"), QStringLiteral("MODE"), QStringLiteral("NOWAIT"),
      QStringLiteral("OF"), QStringLiteral("FOR"), QStringLiteral("WAIT"), QStringLiteral("DEFAULT")};
  return words.contains(w);
}

// Words after which a name in a FROM-like position is a table: FROM a, JOIN b, UPDATE c...
bool endsTableList(const Token& t) {
  // These words cannot be a table name or a table alias where scanTables looks for one. In "FROM
  // emp WHERE" the word WHERE therefore ends the reference and does not become an alias of emp.
  static const QSet<QString> words = {
      QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("HAVING"),
      QStringLiteral("CONNECT"), QStringLiteral("START"), QStringLiteral("UNION"), QStringLiteral("MINUS"),
      QStringLiteral("INTERSECT"), QStringLiteral("SET"), QStringLiteral("ON"), QStringLiteral("USING"),
      QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
      QStringLiteral("FULL"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"), QStringLiteral("WHEN"),
      QStringLiteral("FOR"), QStringLiteral("IN"), QStringLiteral("RETURNING"), QStringLiteral("RETURN"),
      QStringLiteral("VALUES"), QStringLiteral("SELECT"), QStringLiteral("WITH"), QStringLiteral("OUTER"),
      QStringLiteral("LOG"), QStringLiteral("PARTITION"), QStringLiteral("FETCH"), QStringLiteral("OFFSET"),
      QStringLiteral("MODEL"), QStringLiteral("PIVOT"), QStringLiteral("UNPIVOT"), QStringLiteral("SAMPLE")};
  // The kind is checked first, so a quoted name spelled like one of these words still counts as a
  // table or alias.
  return t.kind == TokenKind::Identifier && words.contains(t.text);
}

// Keywords are Identifier tokens too, so this also holds for END or WHEN. A caller that must tell
// them apart has to test the keyword first.
bool isName(const Token& t) { return t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier; }

struct PredefinedException {
  const char* name;
  int code;
};
// The codes are the positive ORA numbers. NO_DATA_FOUND is 1403 here, and parsePragma maps the
// value 100 to the same number so that both ways of naming the error meet.
const PredefinedException kPredefined[] = {
    {"NO_DATA_FOUND", 1403},     {"TOO_MANY_ROWS", 1422},   {"DUP_VAL_ON_INDEX", 1},
    {"ZERO_DIVIDE", 1476},       {"VALUE_ERROR", 6502},     {"INVALID_NUMBER", 1722},
    {"CURSOR_ALREADY_OPEN", 6511}, {"INVALID_CURSOR", 1001}, {"CASE_NOT_FOUND", 6592},
    {"LOGIN_DENIED", 1017},      {"TIMEOUT_ON_RESOURCE", 51}, {"PROGRAM_ERROR", 6501},
    {"STORAGE_ERROR", 6500},     {"ROWTYPE_MISMATCH", 6504}, {"NOT_LOGGED_ON", 1012},
};

// Returns -1 for an unknown name; no entry of the table has a negative code, so callers test for a
// value below zero.
int predefinedCode(const QString& name) {
  for (const auto& p : kPredefined) {
    if (name == QLatin1String(p.name)) return p.code;
  }
  return -1;
}

// The parse methods start with p_ on the first token of their construct and leave it behind the
// last one. parseExpr and scanSqlEnd differ: they stop on the ending token and leave it to the
// caller. Symbols hold raw pointers to declarations, which is why declarations live in unique_ptrs
// that can move into the tree without changing address.
class Parser {
 public:
  // src_ and t_ are references into the block, so its text and tokens must be filled in before
  // this and stay unchanged during the parse. The token list must not be empty, because reading
  // past its end yields the last token.
  Parser(CompiledBlock& cb) : cb_(cb), src_(cb.text), t_(cb.tokens) {}

  void run() {
    // This scope declares nothing itself; the root block opens a child of it. It makes cur_
    // non-null from here on, so the lookups need no null check.
    Scope* top = newScope(nullptr, 0);
    cur_ = top;
    QString label = parseLabels();
    // Checked before parseBlock so that the message lists only what may start a block, and not the
    // longer list of what may stand among declarations.
    if (!tok().isWord("DECLARE") && !tok().isWord("BEGIN")) fail(tok(), QStringLiteral("begin declare <<"));
    cb_.root = parseBlock(label, /*subprogramBody=*/false);
    expectOp(";", "; <an identifier>");
    if (!tok().is(TokenKind::End)) {
      // A trailing "/" line of a script is not part of the block.
      if (!(tok().isOp("/") && tok(1).is(TokenKind::End))) fail(tok(), QStringLiteral("end-of-file"));
    }
    // Copied only now, because the count grows with each level 0 declaration and is final when the
    // whole text is parsed.
    cb_.rootSlots = rootSlots_;
  }

 private:
  // ---- tokens ---------------------------------------------------------------------------------
  const Token& tok(size_t ahead = 0) const {
    // An index past the end gives the last token, so lookahead such as tok(2) needs no bounds
    // check.
    const size_t i = p_ + ahead;
    return i < t_.size() ? t_[i] : t_.back();
  }
  const Token& at(size_t i) const { return i < t_.size() ? t_[i] : t_.back(); }
  void advance() {
    // Stays on the last token instead of running off the list. A loop that advances must therefore
    // test for End itself, or it would not finish.
    if (p_ + 1 < t_.size()) ++p_;
  }
  bool acceptWord(const char* w) {
    if (!tok().isWord(w)) return false;
    advance();
    return true;
  }
  bool acceptOp(const char* o) {
    if (!tok().isOp(o)) return false;
    advance();
    return true;
  }
  void expectWord(const char* w, const char* expecting = nullptr) {
    // On a mismatch nothing is consumed and the error points at the token found. The expected word
    // is shown in lower case: a missing THEN reads "then".
    if (!acceptWord(w)) fail(tok(), QString::fromLatin1(expecting ? expecting : w).toLower());
  }
  void expectOp(const char* o, const char* expecting = nullptr) {
    if (!acceptOp(o)) fail(tok(), QString::fromLatin1(expecting ? expecting : o));
  }
  QString symbolText(const Token& t) const {
    switch (t.kind) {
      case TokenKind::End: return QStringLiteral("end-of-file");
      case TokenKind::Identifier: return t.text;
      case TokenKind::Bind: return QStringLiteral(":") + t.text;
      // Other kinds are shown as written in the source, so a string literal keeps its quotes in
      // the message.
      default: return src_.mid(t.offset, t.length);
    }
  }
  [[noreturn]] void fail(const Token& t, const QString& expecting) const {
    throw compileError(t.line, t.column,
                       QStringLiteral("PLS-00103: Encountered the symbol \"%1\" when expecting one of the "
                                      "following:\n\n   %2\n")
                           .arg(symbolText(t), expecting));
  }
  [[noreturn]] void failMessage(const Token& t, const QString& message) const {
    throw compileError(t.line, t.column, message);
  }
  // For constructs that PL/SQL allows but this engine does not run. Rejecting them here stops the
  // whole block before any of its statements has run, rather than halfway through.
  [[noreturn]] void unsupported(const Token& t, const QString& construct) const {
    failMessage(t, QStringLiteral("PLS-00999: implementation restriction (may be temporary) %1").arg(construct));
  }
  [[noreturn]] void undeclared(const Token& t, const QString& name) const {
    failMessage(t, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
  }
  QString name(const char* what = "<an identifier>") {
    if (!isName(tok())) fail(tok(), QString::fromLatin1(what));
    // Copied before advance(), since tok() refers to the next token afterwards.
    QString n = tok().text;
    advance();
    return n;
  }

  // Holds one nesting level for as long as the guard lives. The destructor gives it back on return
  // and also when an exception unwinds through the holder.
  struct DepthGuard {
    explicit DepthGuard(Parser& p) : p_(p) {
      if (++p_.depth_ > kMaxDepth) {
        p_.failMessage(p_.tok(), QStringLiteral("PLS-00123: program too large (nesting)"));
      }
    }
    ~DepthGuard() { --p_.depth_; }
    Parser& p_;
  };

  // ---- scopes ---------------------------------------------------------------------------------
  Scope* newScope(const Scope* parent, int level) {
    auto s = std::make_unique<Scope>();
    s->parent = parent;
    s->level = level;
    Scope* raw = s.get();
    cb_.scopes.push_back(std::move(s));
    return raw;
  }
  // Hands out the next slot of the current activation. Slots are not reused, so sibling blocks do
  // not share storage. Two variables of the root block get level 0, slots 0 and 1; the first
  // parameter of a procedure declared there gets level 1, slot 0.
  VarRef allocSlot() {
    VarRef r;
    r.level = level_;
    r.slot = (*slots_)++;
    return r;
  }
  // Only the current scope is checked for a duplicate, so an inner block may hide an outer name.
  // The cast is sound because newScope creates each scope as a non-const object.
  void declare(const Token& at, const QString& n, const Symbol& sym) {
    Scope* s = const_cast<Scope*>(cur_);
    if (s->symbols.contains(n) && sym.kind != Symbol::Kind::Subprogram) {
      failMessage(at, QStringLiteral("PLS-00371: at most one declaration for '%1' is permitted").arg(n));
    }
    s->symbols.insert(n, sym);
  }

  // The brackets arrive as single "<" and ">" tokens, hence two of each. With several labels in a
  // row the last one counts; with none the result is an empty string.
  QString parseLabels() {
    QString label;
    while (tok().isOp("<") && tok(1).isOp("<")) {
      advance();
      advance();
      label = name();
      expectOp(">", ">>");
      expectOp(">", ">>");
    }
    return label;
  }

  // ---- blocks ---------------------------------------------------------------------------------
  std::unique_ptr<Block> parseBlock(const QString& label, bool subprogramBody) {
    DepthGuard guard(*this);
    auto block = std::make_unique<Block>();
    block->label = label;
    const Scope* saved = cur_;
    Scope* scope = newScope(cur_, level_);
    scope->label = label;
    cur_ = scope;
    block->scope = scope;
    // The body of a subprogram has no DECLARE word: its declarations follow IS or AS directly. For
    // any other block they are optional and need the word.
    if (subprogramBody || acceptWord("DECLARE")) parseDeclarations(*block);
    expectWord("BEGIN", "begin function pragma procedure subtype type <an identifier> cursor");
    block->body = parseStatements();
    if (acceptWord("EXCEPTION")) parseHandlers(*block);
    expectWord("END", "end exception");
    if (isName(tok()) && !tok().isOp(";")) {
      // END label / END name
      advance();
    }
    // Handlers are parsed before this point, so they still see the block's own declarations.
    cur_ = saved;
    return block;
  }

  // Declarations are handled strictly in text order, and each one can refer to those before it.
  // Whatever does not start with a known word is read as "name type" or "name EXCEPTION".
  void parseDeclarations(Block& block) {
    while (!tok().isWord("BEGIN")) {
      // Without this test a text that ends among its declarations would be reported as a missing
      // name and not as a missing BEGIN.
      if (tok().is(TokenKind::End)) fail(tok(), QStringLiteral("begin"));
      const Token start = tok();
      if (acceptWord("PRAGMA")) {
        parsePragma();
      } else if (acceptWord("CURSOR")) {
        parseCursorDecl(block, start);
      } else if (acceptWord("TYPE")) {
        parseTypeDecl(block, start);
      } else if (tok().isWord("SUBTYPE")) {
        unsupported(start, QStringLiteral("SUBTYPE"));
      } else if (tok().isWord("PROCEDURE") || tok().isWord("FUNCTION")) {
        parseSubprogram(block);
      } else {
        parseVarDecl(block);
      }
    }
  }

  void parsePragma() {
    const Token at = tok();
    if (acceptWord("EXCEPTION_INIT")) {
      expectOp("(");
      const Token nameTok = tok();
      const QString n = name();
      expectOp(",");
      bool negative = acceptOp("-");
      if (!tok().is(TokenKind::Number)) fail(tok(), QStringLiteral("<an integer literal>"));
      const int code = tok().text.toInt();
      advance();
      expectOp(")");
      expectOp(";");
      const Symbol* sym = cur_->find(n);
      if (!sym || sym->kind != Symbol::Kind::Exception) undeclared(nameTok, n);
      // Codes are stored with the sign turned round, as in kPredefined. EXCEPTION_INIT(e, -20001)
      // stores 20001. A plain 100 becomes -100 and is then stored as 1403, the same number that
      // -1403 gives, so either spelling stands for NO_DATA_FOUND.
      const int ora = negative ? code : -code;
      if (ora == 1403 || ora == -100) {
        const_cast<ExceptionDecl*>(sym->exception)->code = 1403;
      } else {
        const_cast<ExceptionDecl*>(sym->exception)->code = ora;
      }
      return;
    }
    if (tok().isWord("AUTONOMOUS_TRANSACTION")) unsupported(at, QStringLiteral("PRAGMA AUTONOMOUS_TRANSACTION"));
    if (tok().isWord("SERIALLY_REUSABLE") || tok().isWord("RESTRICT_REFERENCES") || tok().isWord("INLINE")) {
      while (!tok().isOp(";") && !tok().is(TokenKind::End)) advance();
      expectOp(";");
      return;
    }
    fail(tok(), QStringLiteral("exception_init autonomous_transaction"));
  }

  // Type of a declaration: scalar, name%TYPE, name%ROWTYPE, record type name.
  TypeSpec parseType(bool allowSize = true) {
    TypeSpec ts;
    ts.line = tok().line;
    ts.col = tok().column;
    const Token first = tok();
    if (!isName(first)) fail(first, QStringLiteral("<an identifier> <a datatype>"));
    QStringList parts;
    parts << name();
    while (tok().isOp(".") && isName(tok(1))) {
      advance();
      parts << name();
    }
    if (acceptOp("%")) {
      const Token attr = tok();
      if (acceptWord("TYPE")) {
        resolveTypeAttr(ts, parts, first);
      } else if (acceptWord("ROWTYPE")) {
        if (parts.size() == 1) {
          // A cursor in sight wins over a table of the same name: c%ROWTYPE then takes its shape
          // from the query of the cursor. Any other single name is kept as a table name.
          const Symbol* sym = cur_->find(parts[0]);
          if (sym && sym->kind == Symbol::Kind::Cursor) {
            ts.kind = TypeSpec::Kind::CursorRow;
            ts.cursor = sym->cursor;
            return ts;
          }
          ts.table = parts[0];
        } else if (parts.size() == 2) {
          ts.schema = parts[0];
          ts.table = parts[1];
        } else {
          undeclared(first, parts.join(QLatin1Char('.')));
        }
        ts.kind = TypeSpec::Kind::TableRow;
      } else {
        fail(attr, QStringLiteral("type rowtype"));
      }
      return ts;
    }
    if (parts.size() == 1) {
      // Looked up before the built-in names, so a record type of the program hides a scalar type
      // with the same name.
      const Symbol* sym = cur_->find(parts[0]);
      if (sym && sym->kind == Symbol::Kind::RecordType) {
        ts.kind = TypeSpec::Kind::Record;
        ts.record = sym->recordType;
        return ts;
      }
      if (scalarType(parts[0], ts, allowSize)) return ts;
    }
    if (parts.size() == 2 && parts[0] == QLatin1String("SYS") && scalarType(parts[1], ts, allowSize)) return ts;
    failMessage(first, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(parts.join(QLatin1Char('.'))));
  }

  // A variable in sight wins over a table with the same name. If the first part is a variable but
  // the rest does not fit it, that is an error; the name is not tried as a table afterwards.
  void resolveTypeAttr(TypeSpec& ts, const QStringList& parts, const Token& first) {
    // A variable's type, or a table column's.
    const Symbol* sym = cur_->find(parts[0]);
    if (sym && sym->kind == Symbol::Kind::Variable) {
      if (parts.size() == 1) {
        // The whole type is copied, and the position is then set to the place of use, so that
        // later messages point there and not at the first declaration.
        ts = *sym->type;
        ts.line = first.line;
        ts.col = first.column;
        return;
      }
      if (parts.size() == 2 && sym->type->kind == TypeSpec::Kind::Record) {
        const int i = sym->type->record->fieldNames.indexOf(parts[1]);
        if (i >= 0) {
          ts = sym->type->record->fieldTypes[i];
          return;
        }
      }
      // A field of a row variable has no type of its own yet and becomes a reference to the
      // column. With "r emp%ROWTYPE", r.sal%TYPE is recorded as column sal of table emp.
      if (parts.size() == 2 && sym->type->kind == TypeSpec::Kind::TableRow) {
        ts.kind = TypeSpec::Kind::ColumnType;
        ts.schema = sym->type->schema;
        ts.table = sym->type->table;
        ts.column = parts[1];
        return;
      }
      undeclared(first, parts.join(QLatin1Char('.')));
    }
    // Without a variable, two parts mean table.column and three mean schema.table.column; one part
    // alone cannot name a column.
    if (parts.size() == 2) {
      ts.kind = TypeSpec::Kind::ColumnType;
      ts.table = parts[0];
      ts.column = parts[1];
    } else if (parts.size() == 3) {
      ts.kind = TypeSpec::Kind::ColumnType;
      ts.schema = parts[0];
      ts.table = parts[1];
      ts.column = parts[2];
    } else {
      undeclared(first, parts.join(QLatin1Char('.')));
    }
  }

  // Fills in ts and reads the size that belongs to the type. For an unknown name it returns false
  // without consuming a token, so the caller can still try something else or report the name.
  bool scalarType(const QString& n, TypeSpec& ts, bool allowSize) {
    // Reads "(a)", "(a,b)" or "(a BYTE)" if a parenthesis follows, and returns whether one was
    // there. Without it a keeps the caller's value. NUMBER(10,-2) gives a = 10, b = -2 and hasB =
    // true.
    auto size = [&](int& a, int& b, bool& hasB) {
      hasB = false;
      if (!tok().isOp("(")) return false;
      advance();
      acceptOp("*");
      if (tok().is(TokenKind::Number)) {
        // Clamped before the narrowing cast. Otherwise a length of 4294967297 would wrap round to
        // 1 and pass the range check in textSize.
        a = int(std::min<qint64>(tok().text.toLongLong(), std::numeric_limits<int>::max()));
        advance();
      }
      if (acceptOp(",")) {
        bool neg = acceptOp("-");
        if (!tok().is(TokenKind::Number)) fail(tok(), QStringLiteral("<an integer literal>"));
        b = tok().text.toInt() * (neg ? -1 : 1);
        hasB = true;
        advance();
      }
      acceptWord("BYTE") || acceptWord("CHAR");
      expectOp(")");
      return true;
    };
    // A VARCHAR2 or CHAR of PL/SQL holds at most kMaxTextBytes (32 767).
    auto textSize = [&](int& a, int& b, bool& hasB) {
      const Token at = tok();
      // The range applies only to a size that was written. A plain VARCHAR2, as used for
      // parameters, goes through with a still 0, and the return value lets CHAR tell a missing
      // size from a given one.
      const bool given = size(a, b, hasB);
      if (given && (a < 1 || a > kMaxTextBytes))
        failMessage(at, QStringLiteral("PLS-00215: String length constraints must be in range (1 .. 32767)"));
      return given;
    };
    int a = 0, b = 0;
    bool hasB = false;
    (void)allowSize;
    if (n == QLatin1String("NUMBER") || n == QLatin1String("NUMERIC") || n == QLatin1String("DECIMAL") ||
        n == QLatin1String("DEC")) {
      size(a, b, hasB);
      // NUMBER(5) has scale 0 and is an integer; NUMBER(7,2) has scale 2 and is not; NUMBER(5,-2)
      // counts as an integer because its scale is not positive. A plain NUMBER ends with hasScale
      // false, so no scale is imposed on it.
      ts.scalar = OraType::number(a, hasB ? b : 0, hasB || a > 0);
      if (a > 0 && !hasB) ts.scalar.hasScale = true;
      ts.integer = a > 0 && (hasB ? b <= 0 : true);
      if (a == 0) ts.scalar.hasScale = false;
    } else if (n == QLatin1String("INTEGER") || n == QLatin1String("INT") || n == QLatin1String("SMALLINT") ||
               n == QLatin1String("PLS_INTEGER") || n == QLatin1String("BINARY_INTEGER") ||
               n == QLatin1String("NATURAL") || n == QLatin1String("NATURALN") || n == QLatin1String("POSITIVE") ||
               n == QLatin1String("POSITIVEN") || n == QLatin1String("SIMPLE_INTEGER") ||
               n == QLatin1String("SIGNTYPE")) {
      // The integer subtypes of this branch share one representation, NUMBER(38,0) with the
      // integer flag set.
      ts.scalar = OraType::number(38, 0, true);
      ts.integer = true;
    } else if (n == QLatin1String("FLOAT") || n == QLatin1String("REAL") || n == QLatin1String("BINARY_DOUBLE") ||
               n == QLatin1String("BINARY_FLOAT")) {
      // The binary precision, as in FLOAT(126), has to be read so that the parser gets past it,
      // but it does not change the type.
      size(a, b, hasB);
      ts.scalar = OraType::number();
    } else if (n == QLatin1String("DOUBLE")) {
      expectWord("PRECISION");
      ts.scalar = OraType::number();
    } else if (n == QLatin1String("VARCHAR2") || n == QLatin1String("VARCHAR") ||
               n == QLatin1String("NVARCHAR2") || n == QLatin1String("STRING")) {
      textSize(a, b, hasB);
      ts.scalar = OraType::varchar2(a);
    } else if (n == QLatin1String("CHAR") || n == QLatin1String("NCHAR") || n == QLatin1String("CHARACTER")) {
      if (tok().isWord("VARYING")) {
        advance();
        textSize(a, b, hasB);
        ts.scalar = OraType::varchar2(a);
      } else {
        // CHAR without a length means CHAR(1) in PL/SQL.
        if (!textSize(a, b, hasB)) a = 1;
        ts.scalar = OraType::charType(a);
      }
    } else if (n == QLatin1String("LONG")) {
      acceptWord("RAW");
      ts.scalar = OraType::clob();
    } else if (n == QLatin1String("DATE")) {
      ts.scalar = OraType::date();
    } else if (n == QLatin1String("TIMESTAMP")) {
      size(a, b, hasB);
      ts.scalar = OraType::timestamp();
    } else if (n == QLatin1String("BOOLEAN")) {
      ts.scalar.kind = OraKind::Boolean;
    } else if (n == QLatin1String("CLOB") || n == QLatin1String("NCLOB")) {
      ts.scalar = OraType::clob();
    } else if (n == QLatin1String("BLOB")) {
      ts.scalar = OraType::blob();
    } else if (n == QLatin1String("RAW")) {
      size(a, b, hasB);
      ts.scalar.kind = OraKind::Raw;
      ts.scalar.length = a;
    } else if (n == QLatin1String("ROWID") || n == QLatin1String("UROWID")) {
      ts.scalar = OraType::varchar2(0);
    } else {
      return false;
    }
    ts.kind = TypeSpec::Kind::Scalar;
    return true;
  }

  // Handles "name EXCEPTION;" as well as variables and constants. The name is declared last, after
  // the initial value is compiled, so in "x NUMBER := x" the right-hand x is one from an enclosing
  // scope.
  void parseVarDecl(Block& block) {
    const Token at = tok();
    const QString n = name("begin function pragma procedure subtype type <an identifier> cursor");
    if (acceptWord("EXCEPTION")) {
      expectOp(";");
      auto e = std::make_unique<ExceptionDecl>();
      e->name = n;
      Symbol sym;
      sym.kind = Symbol::Kind::Exception;
      sym.exception = e.get();
      declare(at, n, sym);
      block.exceptions.push_back(std::move(e));
      return;
    }
    auto v = std::make_unique<VarDecl>();
    v->name = n;
    v->constant = acceptWord("CONSTANT");
    v->type = parseType();
    if (acceptWord("NOT")) {
      expectWord("NULL");
      v->notNull = true;
    }
    if (acceptOp(":=") || acceptWord("DEFAULT")) {
      // A BOOLEAN variable has its initial value compiled as a condition, since SQL has no plain
      // value for "a > b".
      v->init = parseExpr([](const Token& t) { return t.isOp(";"); }, v->type.isBoolean());
    } else if (v->constant || v->notNull) {
      failMessage(at, QStringLiteral("PLS-00218: a variable declared NOT NULL must have an initialization assignment"));
    }
    expectOp(";");
    v->ref = allocSlot();
    Symbol sym;
    sym.kind = Symbol::Kind::Variable;
    sym.ref = v->ref;
    // Points into the VarDecl on the heap, so it stays valid when the unique_ptr moves into
    // block.vars below.
    sym.type = &v->type;
    sym.constant = v->constant;
    declare(at, n, sym);
    // Keeps the text order across two lists: a value of 0 or more is an index into block.vars, a
    // negative one stands for a cursor. Later initial values can depend on earlier declarations,
    // so this order matters.
    block.declOrder.push_back(static_cast<int>(block.vars.size()));
    block.vars.push_back(std::move(v));
  }

  // Reads "(name mode type default, ...)"; without a parenthesis the list stays empty. Slots and
  // symbols are left to the callers, which must take pointers into the vector only after this
  // returns, when it no longer grows.
  void parseParams(std::vector<Param>& params) {
    if (!acceptOp("(")) return;
    do {
      Param prm;
      prm.name = name();
      if (acceptWord("IN")) {
        // The modes are 0 for IN, also when nothing is written, 1 for OUT and 2 for IN OUT.
        // parseExecuteImmediate uses the same numbers for USING.
        prm.mode = acceptWord("OUT") ? 2 : 0;
      } else if (acceptWord("OUT")) {
        prm.mode = 1;
      }
      acceptWord("NOCOPY");
      prm.type = parseType(false);
      if (acceptOp(":=") || acceptWord("DEFAULT")) {
        // The stop test is made outside parentheses only, so the comma in a default such as NVL(a,
        // b) does not end it.
        prm.defaultValue = parseExpr([](const Token& t) { return t.isOp(",") || t.isOp(")"); }, prm.type.isBoolean());
      }
      params.push_back(std::move(prm));
    } while (acceptOp(","));
    expectOp(")", ", )");
  }

  void parseCursorDecl(Block& block, const Token& start) {
    auto c = std::make_unique<CursorDecl>();
    c->line = start.line;
    c->col = start.column;
    const Token nameTok = tok();
    c->name = name();
    // The cursor takes a slot like a variable does; its attributes, such as c%FOUND, refer to this
    // slot.
    c->ref = allocSlot();
    // Cursor parameters are variables seen only by the cursor's query.
    const Scope* saved = cur_;
    Scope* paramScope = newScope(cur_, level_);
    cur_ = paramScope;
    parseParams(c->params);
    // Done after parseParams, when c->params has its final size; growth of the vector would leave
    // the type pointers dangling. The parameters are marked constant, so the program cannot assign
    // to them.
    for (Param& prm : c->params) {
      prm.ref = allocSlot();
      Symbol sym;
      sym.kind = Symbol::Kind::Variable;
      sym.ref = prm.ref;
      sym.type = &prm.type;
      sym.constant = true;
      paramScope->symbols.insert(prm.name, sym);
    }
    if (acceptWord("RETURN")) parseType();
    expectWord("IS");
    const size_t first = p_;
    size_t last = scanSqlEnd();
    c->query = std::make_unique<SqlTemplate>();
    // Must run while the parameter scope is still current. Otherwise a parameter used in the query
    // would not be recognized and would stay in the SQL as an ordinary name.
    buildSql(*c->query, first, last, {});
    cur_ = saved;
    expectOp(";");
    Symbol sym;
    sym.kind = Symbol::Kind::Cursor;
    sym.ref = c->ref;
    sym.cursor = c.get();
    declare(nameTok, c->name, sym);
    // Cursors are coded as -1 minus their index, so that index 0 differs from variable 0: the
    // first cursor is -1, the second -2.
    block.declOrder.push_back(-1 - static_cast<int>(block.cursors.size()));
    block.cursors.push_back(c.get());
    block.ownedCursors.push_back(std::move(c));
  }

  void parseTypeDecl(Block& block, const Token& start) {
    const Token nameTok = tok();
    const QString n = name();
    expectWord("IS");
    if (!acceptWord("RECORD")) {
      unsupported(start, QStringLiteral("TYPE ... IS %1 (collections)").arg(symbolText(tok())));
    }
    auto r = std::make_unique<RecordTypeDecl>();
    r->name = n;
    expectOp("(");
    do {
      // Names and types are parallel lists: the field at index i has the type at index i.
      r->fieldNames << name();
      r->fieldTypes.push_back(parseType());
      if (acceptWord("NOT")) expectWord("NULL");
      if (acceptOp(":=") || acceptWord("DEFAULT")) unsupported(start, QStringLiteral("record field defaults"));
    } while (acceptOp(","));
    expectOp(")", ", )");
    expectOp(";");
    Symbol sym;
    sym.kind = Symbol::Kind::RecordType;
    // The symbol points to the heap object that block.recordTypes takes over below; variables of
    // this type keep the same pointer.
    sym.recordType = r.get();
    declare(nameTok, n, sym);
    block.recordTypes.push_back(std::move(r));
  }

  // Parses a forward declaration or a full subprogram. The body runs in an activation of its own,
  // so level_ and slots_ are switched for its duration and put back on both ways out. A full
  // definition that matches an earlier forward declaration fills in that entry and adds no second
  // one.
  void parseSubprogram(Block& block) {
    DepthGuard guard(*this);
    const Token start = tok();
    const bool isFunction = tok().isWord("FUNCTION");
    advance();
    auto sp = std::make_unique<Subprogram>();
    sp->name = name();
    sp->isFunction = isFunction;
    sp->line = start.line;
    sp->col = start.column;
    sp->level = level_ + 1;

    // The body's own activation: parameters first.
    const Scope* saved = cur_;
    const int savedLevel = level_;
    int* savedSlots = slots_;
    level_ = sp->level;
    // From here allocSlot counts for this subprogram, including the locals of blocks nested in its
    // body.
    slots_ = &sp->slotCount;
    Scope* paramScope = newScope(cur_, level_);
    cur_ = paramScope;
    parseParams(sp->params);
    // Parameters are numbered before anything else: with two of them they get slots 0 and 1, and
    // the first local variable gets slot 2. A forward declaration numbers its list in the same
    // way.
    for (Param& prm : sp->params) {
      prm.ref = allocSlot();
    }
    if (isFunction) {
      expectWord("RETURN");
      sp->returnType = parseType(false);
    }
    // Forward declaration: the body comes later under the same name.
    Subprogram* target = sp.get();
    if (acceptOp(";")) {
      // The scope goes back first, because registerSubprogram enters the name into cur_, which
      // must be the enclosing scope and not that of the parameters.
      cur_ = saved;
      level_ = savedLevel;
      slots_ = savedSlots;
      registerSubprogram(start, Symbol(), target);
      block.subprograms.push_back(std::move(sp));
      return;
    }
    // Looked up while cur_ is still the parameter scope; findForward starts from the parent of
    // cur_.
    Subprogram* forward = findForward(sp->name, static_cast<int>(sp->params.size()));
    for (Param& prm : sp->params) {
      Symbol sym;
      sym.kind = Symbol::Kind::Variable;
      sym.ref = prm.ref;
      sym.type = &prm.type;
      // An IN parameter is read-only inside the body; OUT and IN OUT can be assigned.
      sym.constant = prm.mode == 0;
      paramScope->symbols.insert(prm.name, sym);
    }
    // Declared before the body so that it can call itself.
    if (!forward) {
      // The name belongs in the enclosing scope, so cur_ is switched for a moment and then
      // returned to the parameter scope, which the body needs.
      const Scope* inner = cur_;
      cur_ = saved;
      registerSubprogram(start, Symbol(), target);
      cur_ = inner;
    }
    if (!acceptWord("IS") && !acceptWord("AS")) fail(tok(), QStringLiteral("is as ;"));
    if (tok().isWord("LANGUAGE") || tok().isWord("EXTERNAL")) unsupported(tok(), QStringLiteral("external subprograms"));
    const Subprogram* savedFunction = currentFunction_;
    const int savedLoops = loopDepth_;
    // Null for a procedure, even one nested in a BOOLEAN function, so that the outer return type
    // has no say over its RETURN statements. Loops start again from 0, because an EXIT in the body
    // cannot leave a loop that surrounds the declaration.
    currentFunction_ = isFunction ? target : nullptr;
    loopDepth_ = 0;
    target->body = parseBlock(QString(), /*subprogramBody=*/true);
    currentFunction_ = savedFunction;
    loopDepth_ = savedLoops;
    expectOp(";");
    cur_ = saved;
    level_ = savedLevel;
    slots_ = savedSlots;
    // The symbol table knows only the forward entry, so calls already compiled point to it and it
    // has to receive the body; sp itself is dropped on return. Moving the vector hands over its
    // buffer, so the type pointers taken from sp->params stay valid.
    if (forward) {
      // The forward declaration's entry takes the body.
      forward->params = std::move(sp->params);
      forward->returnType = sp->returnType;
      forward->body = std::move(sp->body);
      forward->slotCount = sp->slotCount;
      forward->level = sp->level;
      // The body compiled against sp's params; their slots are the same (allocated in order).
      return;
    }
    block.subprograms.push_back(std::move(sp));
  }

  // A subprogram without a body is a forward declaration still waiting for one; once the body is
  // moved in, it no longer matches. Of the overloads, the first one with the same number of
  // parameters is taken.
  Subprogram* findForward(const QString& n, int paramCount) {
    const Symbol* sym = cur_->parent ? cur_->parent->find(n) : nullptr;
    if (!sym || sym->kind != Symbol::Kind::Subprogram) return nullptr;
    for (const Subprogram* s : sym->subprograms) {
      if (!s->body && static_cast<int>(s->params.size()) == paramCount) return const_cast<Subprogram*>(s);
    }
    return nullptr;
  }

  // Subprograms may share a name, so a second one joins the list of the first as an overload. A
  // clash with any other kind of symbol in the same scope is an error.
  void registerSubprogram(const Token& at, Symbol sym, const Subprogram* sp) {
    Scope* s = const_cast<Scope*>(cur_);
    auto it = s->symbols.find(sp->name);
    if (it != s->symbols.end()) {
      if (it->kind != Symbol::Kind::Subprogram) {
        failMessage(at, QStringLiteral("PLS-00371: at most one declaration for '%1' is permitted").arg(sp->name));
      }
      it->subprograms.push_back(sp);
      return;
    }
    sym.kind = Symbol::Kind::Subprogram;
    sym.subprograms.push_back(sp);
    s->symbols.insert(sp->name, sym);
  }

  void parseHandlers(Block& block) {
    while (acceptWord("WHEN")) {
      Handler h;
      do {
        const Token at = tok();
        if (acceptWord("OTHERS")) {
          h.others = true;
          // In a do-while loop this jumps to the condition, so an OR after OTHERS is still read.
          continue;
        }
        QStringList parts;
        parts << name("others <an identifier>");
        while (acceptOp(".")) parts << name();
        const QString n = parts.last();
        // An exception declared by the program is tried before the predefined ones and hides one
        // of the same name. A dotted name skips this step, so STANDARD.NO_DATA_FOUND reaches the
        // predefined one in spite of such a declaration.
        const Symbol* sym = parts.size() == 1 ? cur_->find(n) : nullptr;
        if (sym && sym->kind == Symbol::Kind::Exception) {
          h.userExceptions.push_back(sym->exception);
        } else {
          const int code = predefinedCode(n);
          if (code < 0 || (parts.size() == 2 && parts[0] != QLatin1String("STANDARD"))) {
            undeclared(at, parts.join(QLatin1Char('.')));
          }
          h.codes.push_back(code);
        }
      } while (acceptWord("OR"));
      expectWord("THEN", "or then");
      // Tells parseSimpleStatement that a RAISE without a name is allowed, since inside a handler
      // there is an exception to raise again.
      ++handlerDepth_;
      h.body = parseStatements();
      --handlerDepth_;
      block.handlers.push_back(std::move(h));
    }
    if (block.handlers.empty()) fail(tok(), QStringLiteral("when"));
  }

  // ---- statements -----------------------------------------------------------------------------
  bool atStatementListEnd() const {
    const Token& t = tok();
    return t.isWord("END") || t.isWord("ELSIF") || t.isWord("ELSE") || t.isWord("EXCEPTION") ||
           t.isWord("WHEN") || t.is(TokenKind::End);
  }

  StmtList parseStatements() {
    StmtList list;
    while (!atStatementListEnd()) {
      list.push_back(parseStatement());
    }
    // PL/SQL wants at least one statement in a list; an empty branch has to be written as NULL.
    if (list.empty()) {
      fail(tok(), QStringLiteral("begin case declare exit for goto if loop mod null raise return select "
                                 "update while with <an identifier> <a bind variable> << close current "
                                 "delete fetch lock insert open rollback savepoint set sql execute commit "
                                 "forall merge pipe"));
    }
    return list;
  }

  // Makes a node with the position of its first token. Nodes whose constructor takes a statement
  // kind, such as CursorStmt, cannot be made here and get their position by hand.
  template <typename T>
  std::unique_ptr<T> node(const Token& at) {
    auto n = std::make_unique<T>();
    n->line = at.line;
    n->col = at.column;
    return n;
  }

  // Labels are read first because blocks and loops need theirs while they are parsed, to put it on
  // their scope. For the other statements the label is set on the finished node.
  std::unique_ptr<Stmt> parseStatement() {
    DepthGuard guard(*this);
    const QString label = parseLabels();
    const Token at = tok();
    std::unique_ptr<Stmt> s;
    if (at.isWord("DECLARE") || at.isWord("BEGIN")) {
      auto b = node<BlockStmt>(at);
      b->block = parseBlock(label, false);
      expectOp(";");
      s = std::move(b);
    } else if (at.isWord("LOOP") || at.isWord("WHILE") || at.isWord("FOR")) {
      s = parseLoop(label);
    } else {
      s = parseSimpleStatement();
    }
    if (s->label.isEmpty()) s->label = label;
    return s;
  }

  // Decides by the first token, in an order that matters: the keyword tests come before the
  // general name case, because a keyword is a name token as well and would otherwise be read as a
  // procedure call.
  std::unique_ptr<Stmt> parseSimpleStatement() {
    const Token at = tok();
    if (acceptWord("NULL")) {
      expectOp(";");
      return simple(at, StmtKind::Null);
    }
    if (at.isWord("IF")) return parseIf();
    if (at.isWord("CASE")) return parseCaseStatement();
    if (at.isWord("EXIT") || at.isWord("CONTINUE")) {
      advance();
      auto e = std::make_unique<ExitStmt>(at.isWord("EXIT") ? StmtKind::Exit : StmtKind::Continue);
      e->line = at.line;
      e->col = at.column;
      // WHEN is a name token too; without the second test "EXIT WHEN done" would look for a label
      // called WHEN.
      if (isName(tok()) && !tok().isWord("WHEN")) {
        e->targetLabel = name();
        if (!cur_->findLabel(e->targetLabel)) {
          failMessage(at, QStringLiteral("PLS-00373: EXIT label '%1' must label a LOOP statement").arg(e->targetLabel));
        }
      }
      if (acceptWord("WHEN")) e->when = parseExpr([](const Token& t) { return t.isOp(";"); }, true);
      expectOp(";");
      if (loopDepth_ == 0) {
        failMessage(at, QStringLiteral("PLS-00376: illegal EXIT/CONTINUE statement; it must appear inside a loop"));
      }
      return e;
    }
    if (acceptWord("RETURN")) {
      auto r = node<ReturnStmt>(at);
      if (!tok().isOp(";")) {
        // In a BOOLEAN function the returned expression may be a comparison, so it is compiled as
        // a condition.
        const bool boolean = currentFunction_ && currentFunction_->returnType.isBoolean();
        r->value = parseExpr([](const Token& t) { return t.isOp(";"); }, boolean);
      }
      expectOp(";");
      return r;
    }
    if (acceptWord("RAISE")) {
      auto r = node<RaiseStmt>(at);
      if (!tok().isOp(";")) {
        const Token nameTok = tok();
        QStringList parts;
        parts << name("; <an identifier>");
        while (acceptOp(".")) parts << name();
        const Symbol* sym = parts.size() == 1 ? cur_->find(parts[0]) : nullptr;
        if (sym && sym->kind == Symbol::Kind::Exception) {
          r->exception = sym->exception;
        } else {
          r->code = predefinedCode(parts.last());
          if (r->code < 0) undeclared(nameTok, parts.join(QLatin1Char('.')));
        }
      } else if (handlerDepth_ == 0) {
        failMessage(at, QStringLiteral("PLS-00367: a RAISE statement with no exception name must be inside an exception handler"));
      }
      expectOp(";");
      return r;
    }
    if (at.isWord("GOTO")) unsupported(at, QStringLiteral("GOTO"));
    if (at.isWord("FORALL")) unsupported(at, QStringLiteral("FORALL"));
    if (at.isWord("PIPE")) unsupported(at, QStringLiteral("PIPE ROW"));
    if (acceptWord("COMMIT")) {
      acceptWord("WORK");
      if (acceptWord("COMMENT")) advance();
      acceptWord("WRITE");
      expectOp(";");
      return simple(at, StmtKind::Commit);
    }
    // Only the full rollback is a statement of its own. ROLLBACK TO and ROLLBACK WORK TO name a
    // savepoint and go down to the SQL statements below, with their text kept.
    if (at.isWord("ROLLBACK") && !(tok(1).isWord("TO") || (tok(1).isWord("WORK") && tok(2).isWord("TO")))) {
      advance();
      acceptWord("WORK");
      expectOp(";");
      return simple(at, StmtKind::Rollback);
    }
    if (at.isWord("OPEN")) return parseOpen();
    if (at.isWord("FETCH")) return parseFetch();
    if (at.isWord("CLOSE")) {
      advance();
      auto c = std::make_unique<CursorStmt>(StmtKind::Close);
      c->line = at.line;
      c->col = at.column;
      c->cursor = cursorByName();
      expectOp(";");
      return c;
    }
    if (at.isWord("EXECUTE") && tok(1).isWord("IMMEDIATE")) return parseExecuteImmediate();
    if (at.isWord("SELECT") || at.isWord("WITH") || (at.isOp("(") && tok(1).isWord("SELECT"))) {
      return parseSelectInto();
    }
    if (at.isWord("INSERT") || at.isWord("UPDATE") || at.isWord("DELETE") || at.isWord("MERGE") ||
        (at.isWord("LOCK") && tok(1).isWord("TABLE")) || at.isWord("SAVEPOINT") || at.isWord("ROLLBACK") ||
        (at.isWord("SET") && tok(1).isWord("TRANSACTION"))) {
      auto s = node<SqlStmt>(at);
      s->keyword = at.text;
      const size_t first = p_;
      const size_t last = scanSqlEnd();
      // Looks through the whole statement, nested parentheses included, before the template is
      // built, so the error points at the clause itself.
      for (size_t i = first; i <= last; ++i) {
        if ((at.isWord("INSERT") || at.isWord("UPDATE") || at.isWord("DELETE")) &&
            (t_[i].isWord("RETURNING") || t_[i].isWord("RETURN"))) {
          unsupported(t_[i], QStringLiteral("RETURNING INTO"));
        }
      }
      buildSql(s->tmpl, first, last, {});
      expectOp(";");
      return s;
    }
    if (at.is(TokenKind::Bind)) {
      auto a = node<AssignStmt>(at);
      a->target.kind = Target::Kind::Host;
      a->target.name = at.text;
      // The index into the list of binds collected before parsing. That list holds each bind token
      // of the text, so the name is found.
      a->target.host = int(cb_.hostBinds.indexOf(at.text));
      advance();
      if (tok().isOp(".")) unsupported(tok(), QStringLiteral("fields of bind variables"));
      expectOp(":=", ":= . ( @ % ;");
      // Must come before parseExpr, which moves p_ to the ';'. The expression is compiled in
      // either case, so the choice between the direct call and SQL can wait until run time.
      a->directCall = directCallAt(p_);
      a->value = parseExpr([](const Token& t) { return t.isOp(";"); }, false);
      expectOp(";");
      return a;
    }
    if (isName(at)) {
      // Assignment or procedure call: look past the dotted name.
      size_t k = p_;
      while (this->at(k + 1).isOp(".") && isName(this->at(k + 2))) k += 2;
      // k stands on the last part of the name: for "r.total := 1" that is "total", and the next
      // token is ":=". p_ has not moved, so parseTarget reads the name again from its start.
      if (this->at(k + 1).isOp(":=")) {
        auto a = node<AssignStmt>(at);
        a->target = parseTarget(/*forAssignment=*/true);
        expectOp(":=");
        // A whole record has no SQL expression, so the only source accepted is another record
        // variable followed directly by the ';'.
        if (a->target.kind == Target::Kind::Record) {
          // r1 := r2: a whole record from another record
          const Token srcTok = tok();
          const Symbol* src = isName(srcTok) && tok(1).isOp(";") ? cur_->find(srcTok.text) : nullptr;
          if (!src || src->kind != Symbol::Kind::Variable || !src->type->isRecord()) {
            failMessage(srcTok, QStringLiteral("PLS-00382: expression is of wrong type"));
          }
          advance();
          a->sourceRecord = src->ref;
          expectOp(";");
          return a;
        }
        const bool boolean = a->target.kind == Target::Kind::Var && a->target.type && a->target.type->isBoolean();
        a->directCall = directCallAt(p_);
        a->value = parseExpr([](const Token& t) { return t.isOp(";"); }, boolean);
        expectOp(";");
        return a;
      }
      // For a variable, "v(1)" could only be an element of a collection. Caught here, it is
      // reported as such and not as a bad procedure call.
      if (this->at(k + 1).isOp("(") && this->at(k).kind == TokenKind::Identifier) {
        const Symbol* sym = cur_->find(at.text);
        if (sym && sym->kind == Symbol::Kind::Variable) unsupported(at, QStringLiteral("collections"));
      }
      return parseCallStatement();
    }
    fail(at, QStringLiteral("begin case declare exit for goto if loop mod null raise return select update while "
                            "with <an identifier> <a bind variable> << close current delete fetch lock insert "
                            "open rollback savepoint set sql execute commit forall merge pipe"));
  }

  // "name[.name...] [(args)] ;" on the right of ":=": a call that may be a stored function of the
  // registry (decided at run time; otherwise the expression runs through SQL). Calling it directly
  // keeps named arguments and OUT parameters working.
  std::shared_ptr<Call> directCallAt(size_t start) {
    if (at(start).kind != TokenKind::Identifier) return nullptr;
    // A name declared in the program is no stored function; local functions are handled when the
    // expression is compiled.
    if (cur_->find(at(start).text)) return nullptr;
    size_t k = start;
    QStringList parts;
    parts << at(k).text;
    while (at(k + 1).isOp(".") && at(k + 2).kind == TokenKind::Identifier) {
      k += 2;
      parts << at(k).text;
    }
    QString link;
    if (at(k + 1).isOp("@") && at(k + 2).kind == TokenKind::Identifier) {
      link = at(k + 2).text.toUpper();
      k += 2;
    }
    size_t end = k + 1;
    if (at(end).isOp("(")) end = matchParen(end) + 1;
    // The call must be the entire right side. For "x := f(1) + 2" the token after the closing
    // parenthesis is "+", so the result is null and the statement runs as an expression.
    if (!at(end).isOp(";")) return nullptr;
    auto call = std::make_shared<Call>();
    call->nameParts = parts;
    call->link = link;
    call->line = at(start).line;
    call->col = at(start).column;
    if (at(k + 1).isOp("(")) {
      // The arguments are read by moving p_ there for a while. It is put back on success and on
      // failure alike, since the caller parses the same tokens again. Arguments that do not parse
      // only rule out the direct call.
      const size_t saved = p_;
      p_ = k + 1;
      try {
        call->hasParens = true;
        call->args = parseArguments();
      } catch (const OraError&) {
        p_ = saved;
        return nullptr;
      }
      p_ = saved;
    }
    return call;
  }

  std::unique_ptr<Stmt> simple(const Token& at, StmtKind k) {
    auto n = std::make_unique<Stmt>(k);
    n->line = at.line;
    n->col = at.column;
    return n;
  }

  // conditions[i] belongs to branches[i]. The ELSIF parts are collected in a loop, so a long chain
  // does not use up nesting depth as nested IF statements would.
  std::unique_ptr<Stmt> parseIf() {
    const Token at = tok();
    advance();
    auto s = node<IfStmt>(at);
    s->conditions.push_back(parseExpr([](const Token& t) { return t.isWord("THEN"); }, true));
    expectWord("THEN");
    s->branches.push_back(parseStatements());
    while (acceptWord("ELSIF")) {
      s->conditions.push_back(parseExpr([](const Token& t) { return t.isWord("THEN"); }, true));
      expectWord("THEN");
      s->branches.push_back(parseStatements());
    }
    if (acceptWord("ELSE")) {
      s->hasElse = true;
      s->elseBranch = parseStatements();
    }
    expectWord("END", "end elsif else");
    expectWord("IF");
    expectOp(";");
    return s;
  }

  std::unique_ptr<Stmt> parseCaseStatement() {
    const Token at = tok();
    advance();
    auto s = node<CaseStmt>(at);
    // A WHEN right after CASE means a searched CASE: there is no selector and each WHEN is a
    // condition. With a selector each WHEN is a value to compare with it, which is why the flag
    // below is !s->selector.
    if (!tok().isWord("WHEN")) {
      s->selector = parseExpr([](const Token& t) { return t.isWord("WHEN"); }, false);
    }
    while (acceptWord("WHEN")) {
      s->whens.push_back(parseExpr([](const Token& t) { return t.isWord("THEN"); }, !s->selector));
      expectWord("THEN");
      s->branches.push_back(parseStatements());
    }
    if (s->whens.empty()) fail(tok(), QStringLiteral("when"));
    if (acceptWord("ELSE")) {
      // Recorded because PL/SQL raises CASE_NOT_FOUND when no WHEN matches and there is no ELSE.
      s->hasElse = true;
      s->elseBranch = parseStatements();
    }
    expectWord("END", "end when else");
    expectWord("CASE");
    if (isName(tok())) advance();
    expectOp(";");
    return s;
  }

  // Handles the plain, WHILE, numeric FOR and cursor FOR loops up to the part before the body,
  // then parses body and END LOOP in common. Each loop gets a scope that carries its label, so
  // that EXIT and CONTINUE can name it.
  std::unique_ptr<Stmt> parseLoop(const QString& label) {
    const Token at = tok();
    std::unique_ptr<LoopStmt> s;
    const Scope* saved = cur_;
    if (acceptWord("LOOP")) {
      s = std::make_unique<LoopStmt>(StmtKind::Loop);
    } else if (acceptWord("WHILE")) {
      s = std::make_unique<LoopStmt>(StmtKind::While);
      s->condition = parseExpr([](const Token& t) { return t.isWord("LOOP"); }, true);
      expectWord("LOOP");
    } else {
      advance();  // FOR
      const Token idxTok = tok();
      const QString idx = name();
      expectWord("IN");
      // Created here but made current only after the bounds or the query are compiled. In "FOR i
      // IN 1..i" the upper bound is therefore an i from outside the loop.
      Scope* loopScope = newScope(cur_, level_);
      loopScope->label = label.isEmpty() ? QStringLiteral("<<loop>>") : label;
      if (tok().isWord("REVERSE") || !startsCursorSource()) {
        s = std::make_unique<LoopStmt>(StmtKind::ForRange);
        s->reverse = acceptWord("REVERSE");
        s->low = parseExpr([](const Token& t) { return t.isOp(".."); }, false);
        expectOp("..");
        s->high = parseExpr([](const Token& t) { return t.isWord("LOOP"); }, false);
        expectWord("LOOP");
        s->index = allocSlot();
        // No declaration owns the type of a loop index, so the parser keeps it on the heap, where
        // its address survives growth of the vector, and hands it over through takeTypes.
        loopIndexType_.push_back(std::make_unique<TypeSpec>());
        TypeSpec* ts = loopIndexType_.back().get();
        ts->scalar = OraType::number(38, 0, true);
        ts->integer = true;
        Symbol sym;
        sym.kind = Symbol::Kind::Variable;
        sym.ref = s->index;
        sym.type = ts;
        // The index of a numeric loop can be read but not assigned in the body.
        sym.constant = true;
        sym.loopIndex = true;
        loopScope->symbols.insert(idx, sym);
      } else {
        s = std::make_unique<LoopStmt>(StmtKind::ForCursor);
        if (tok().isOp("(")) {
          // FOR r IN (SELECT ...)
          advance();
          auto c = std::make_unique<CursorDecl>();
          c->name = idx;
          c->line = idxTok.line;
          c->col = idxTok.column;
          c->ref = allocSlot();
          const size_t first = p_;
          // p_ is already behind the opening parenthesis, so p_ - 1 is its index. The query runs
          // from first to close - 1.
          const size_t close = matchParen(p_ - 1);
          c->query = std::make_unique<SqlTemplate>();
          buildSql(*c->query, first, close - 1, {});
          p_ = close;
          expectOp(")");
          // The loop node owns the inline cursor while s->cursor points to it, so code that reads
          // s->cursor need not know whether the cursor was declared or written in place.
          s->cursor = c.get();
          s->inlineQuery = std::move(c);
        } else {
          const Token cTok = tok();
          const QString cname = name();
          const Symbol* sym = cur_->find(cname);
          if (!sym || sym->kind != Symbol::Kind::Cursor) undeclared(cTok, cname);
          s->cursor = sym->cursor;
          if (tok().isOp("(")) s->cursorArgs = parseArguments();
        }
        expectWord("LOOP");
        s->index = allocSlot();
        recordTypes_.push_back(std::make_unique<TypeSpec>());
        TypeSpec* ts = recordTypes_.back().get();
        ts->kind = TypeSpec::Kind::CursorRow;
        ts->cursor = s->cursor;
        Symbol sym;
        sym.kind = Symbol::Kind::Variable;
        sym.ref = s->index;
        sym.type = ts;
        // Not marked constant, unlike a numeric index: parseTarget refuses a loop index unless it
        // is a record, so the fields of the row can be assigned.
        sym.loopIndex = true;
        loopScope->symbols.insert(idx, sym);
      }
      cur_ = loopScope;
    }
    s->line = at.line;
    s->col = at.column;
    s->label = label;
    // Only the FOR branches have switched scopes by now. LOOP and WHILE get theirs here, just to
    // carry the label.
    if (cur_ == saved) {
      Scope* labelScope = newScope(cur_, level_);
      labelScope->label = label.isEmpty() ? QStringLiteral("<<loop>>") : label;
      cur_ = labelScope;
    }
    ++loopDepth_;
    s->body = parseStatements();
    --loopDepth_;
    cur_ = saved;
    expectWord("END", "end");
    expectWord("LOOP");
    if (isName(tok())) advance();
    expectOp(";");
    return s;
  }

  // After FOR x IN: a cursor name or a parenthesized SELECT (else a numeric range).
  bool startsCursorSource() const {
    // Nested parentheses are looked through, so "((SELECT" is a query, while "(1 + 2)..5" is a
    // range.
    if (tok().isOp("(")) {
      size_t k = p_ + 1;
      while (at(k).isOp("(")) ++k;
      return at(k).isWord("SELECT") || at(k).isWord("WITH");
    }
    if (isName(tok())) {
      const Symbol* sym = cur_->find(tok().text);
      // A cursor name followed by "%" is an attribute, as in "c%ROWCOUNT..10", and so the start of
      // a range.
      return sym && sym->kind == Symbol::Kind::Cursor && !tok(1).isOp("%") && !tok(1).isOp("..");
    }
    return false;
  }

  // The token at open must be a "(". For the tokens ( a ( b ) ) with open at 0 the result is 5,
  // the parenthesis that brings the depth back to 0. Reaching the end of the text is an error, so
  // there is no "not found" value to check for.
  size_t matchParen(size_t open) const {
    int depth = 0;
    for (size_t i = open; i < t_.size(); ++i) {
      if (t_[i].isOp("(")) ++depth;
      else if (t_[i].isOp(")") && --depth == 0) return i;
      if (t_[i].is(TokenKind::End)) break;
    }
    fail(t_.back(), QStringLiteral(")"));
  }

  const CursorDecl* cursorByName() {
    const Token cTok = tok();
    const QString cname = name();
    const Symbol* sym = cur_->find(cname);
    if (!sym || sym->kind != Symbol::Kind::Cursor) {
      // A variable used as a cursor is reported as an unsupported cursor variable, which says more
      // than "must be declared".
      if (sym && sym->kind == Symbol::Kind::Variable) unsupported(cTok, QStringLiteral("cursor variables"));
      undeclared(cTok, cname);
    }
    return sym->cursor;
  }

  std::unique_ptr<Stmt> parseOpen() {
    const Token at = tok();
    advance();
    auto s = std::make_unique<CursorStmt>(StmtKind::Open);
    s->line = at.line;
    s->col = at.column;
    s->cursor = cursorByName();
    if (tok().isWord("FOR")) unsupported(tok(), QStringLiteral("OPEN ... FOR"));
    if (tok().isOp("(")) s->args = parseArguments();
    expectOp(";");
    return s;
  }

  std::unique_ptr<Stmt> parseFetch() {
    const Token at = tok();
    advance();
    auto s = std::make_unique<CursorStmt>(StmtKind::Fetch);
    s->line = at.line;
    s->col = at.column;
    s->cursor = cursorByName();
    if (tok().isWord("BULK")) unsupported(tok(), QStringLiteral("BULK COLLECT"));
    expectWord("INTO");
    s->targets = parseTargetList();
    expectOp(";");
    return s;
  }

  std::vector<Target> parseTargetList() {
    std::vector<Target> out;
    do {
      out.push_back(parseTarget(false));
    } while (acceptOp(","));
    return out;
  }

  // Resolves a name that receives a value: a bind, a scalar variable, a whole record or one record
  // field. It throws if the name is unknown or may not be assigned; parseArgument relies on that
  // to test whether an argument can take an OUT value.
  Target parseTarget(bool forAssignment) {
    Target tg;
    const Token at = tok();
    if (at.is(TokenKind::Bind)) {
      tg.kind = Target::Kind::Host;
      tg.name = at.text;
      tg.host = int(cb_.hostBinds.indexOf(at.text));
      advance();
      return tg;
    }
    QStringList parts;
    parts << name();
    while (tok().isOp(".") && isName(tok(1))) {
      advance();
      parts << name();
    }
    if (tok().isOp("(")) unsupported(tok(), QStringLiteral("collections"));
    const Scope* scope = cur_;
    const Symbol* sym = scope->find(parts[0]);
    // If the first part is no variable it may be a label, so "outer.x" finds x in the scope
    // labeled outer. The label is then dropped from parts, so the checks below see the same shape
    // as for a plain name. Only that one scope is searched, not its parents.
    if ((!sym || sym->kind != Symbol::Kind::Variable) && parts.size() >= 2) {
      if (const Scope* ls = scope->findLabel(parts[0])) {
        const auto it = ls->symbols.constFind(parts[1]);
        if (it != ls->symbols.constEnd()) {
          sym = &*it;
          parts.removeFirst();
        }
      }
    }
    if (!sym || sym->kind != Symbol::Kind::Variable) undeclared(at, parts.join(QLatin1Char('.')));
    (void)forAssignment;
    // constant covers declared constants, IN parameters, cursor parameters and the index of a
    // numeric loop.
    if (sym->constant || (sym->loopIndex && !sym->type->isRecord())) {
      failMessage(at, QStringLiteral("PLS-00363: expression '%1' cannot be used as an assignment target")
                          .arg(parts.join(QLatin1Char('.'))));
    }
    tg.var = sym->ref;
    tg.type = sym->type;
    if (sym->type->isRecord()) {
      if (parts.size() == 1) {
        tg.kind = Target::Kind::Record;
      } else if (parts.size() == 2) {
        tg.kind = Target::Kind::Field;
        // Kept as text; whether the record has such a field is not checked here.
        tg.name = parts[1];
      } else {
        undeclared(at, parts.join(QLatin1Char('.')));
      }
    } else {
      if (parts.size() != 1) undeclared(at, parts.join(QLatin1Char('.')));
      tg.kind = Target::Kind::Var;
    }
    return tg;
  }

  std::unique_ptr<Stmt> parseSelectInto() {
    const Token start = tok();
    auto s = node<SelectIntoStmt>(start);
    const size_t first = p_;
    const size_t last = scanSqlEnd();
    // The INTO clause of the outermost query block.
    size_t into = 0, from = 0;
    // INTO, FROM and BULK count only outside parentheses, so those of a subquery in the select
    // list are passed over. FROM is looked for after INTO. An index of 0 can mean "not found",
    // because a statement does not start at token 0, where the block itself begins.
    int depth = 0;
    for (size_t i = first; i <= last; ++i) {
      const Token& t = t_[i];
      if (t.isOp("(")) ++depth;
      else if (t.isOp(")")) --depth;
      else if (depth == 0 && t.isWord("BULK")) unsupported(t, QStringLiteral("BULK COLLECT"));
      else if (depth == 0 && t.isWord("INTO") && !into) into = i;
      else if (depth == 0 && t.isWord("FROM") && into && !from) from = i;
    }
    if (!into) {
      failMessage(start, QStringLiteral("PLS-00428: an INTO clause is expected in this SELECT statement"));
    }
    if (!from) fail(at(last + 1), QStringLiteral("from"));
    // scanSqlEnd has moved p_ to the ';'. It goes back to read the targets, which must end exactly
    // at FROM, and is then set forward again.
    p_ = into + 1;
    s->targets = parseTargetList();
    if (p_ != from) fail(tok(), QStringLiteral(", from"));
    // Leaves out the INTO clause, which SQL itself does not know: "SELECT a INTO x FROM t" is sent
    // as "SELECT a FROM t", with x kept in s->targets.
    buildSql(s->tmpl, first, last, {into, from - 1});
    p_ = last + 1;
    expectOp(";");
    return s;
  }

  std::unique_ptr<Stmt> parseExecuteImmediate() {
    const Token at = tok();
    advance();
    advance();
    auto s = node<ExecImmediateStmt>(at);
    // The text of the statement can be any expression, so it ends at whichever clause word comes
    // first or at the ';'.
    auto stop = [](const Token& t) {
      return t.isOp(";") || t.isWord("INTO") || t.isWord("USING") || t.isWord("RETURNING") || t.isWord("RETURN") ||
             t.isWord("BULK");
    };
    s->text = parseExpr(stop, false);
    if (tok().isWord("BULK")) unsupported(tok(), QStringLiteral("BULK COLLECT"));
    if (acceptWord("INTO")) s->into = parseTargetList();
    if (acceptWord("USING")) {
      do {
        int mode = 0;
        if (acceptWord("IN")) {
          mode = acceptWord("OUT") ? 2 : 0;
        } else if (acceptWord("OUT")) {
          mode = 1;
        }
        Argument a = parseArgument([](const Token& t) {
          return t.isOp(",") || t.isOp(";") || t.isWord("RETURNING") || t.isWord("RETURN");
        }, false);
        // A value that comes back needs somewhere to go: "USING OUT x" is fine, "USING OUT x + 1"
        // is not. usingArgs and usingModes run in parallel.
        if (mode != 0 && !a.hasTarget) {
          failMessage(at, QStringLiteral("PLS-00363: expression cannot be used as an assignment target"));
        }
        s->usingArgs.push_back(std::move(a));
        s->usingModes.push_back(mode);
      } while (acceptOp(","));
    }
    if (tok().isWord("RETURNING") || tok().isWord("RETURN")) unsupported(tok(), QStringLiteral("RETURNING INTO"));
    expectOp(";");
    return s;
  }

  std::unique_ptr<Stmt> parseCallStatement() {
    const Token at = tok();
    QStringList parts;
    parts << name();
    while (acceptOp(".")) parts << name();
    QString link;
    if (acceptOp("@")) link = name().toUpper();
    const QString full = parts.join(QLatin1Char('.'));
    // Recognized by name, in each of its three spellings, before any lookup, and given a node of
    // its own. With a database link it is an ordinary remote call.
    if (link.isEmpty() && (full == QLatin1String("RAISE_APPLICATION_ERROR") || full == QLatin1String("DBMS_STANDARD.RAISE_APPLICATION_ERROR") ||
                           full == QLatin1String("SYS.DBMS_STANDARD.RAISE_APPLICATION_ERROR"))) {
      auto s = node<RaiseAppStmt>(at);
      expectOp("(");
      s->number = parseExpr([](const Token& t) { return t.isOp(","); }, false);
      expectOp(",");
      s->message = parseExpr([](const Token& t) { return t.isOp(",") || t.isOp(")"); }, false);
      // The optional third argument is parsed, so its syntax is checked, and is not kept.
      if (acceptOp(",")) parseExpr([](const Token& t) { return t.isOp(")"); }, false);
      expectOp(")");
      expectOp(";");
      return s;
    }
    // Calls of this package become one kind of node that keeps the procedure name and the first
    // argument; further arguments are parsed and dropped.
    if (link.isEmpty() && (full.startsWith(QLatin1String("DBMS_OUTPUT.")) || full.startsWith(QLatin1String("SYS.DBMS_OUTPUT.")))) {
      auto s = node<PutLineStmt>(at);
      s->procedure = parts.last();
      if (acceptOp("(")) {
        if (!tok().isOp(")")) {
          s->value = parseExpr([](const Token& t) { return t.isOp(",") || t.isOp(")"); }, false);
          while (acceptOp(",")) parseExpr([](const Token& t) { return t.isOp(",") || t.isOp(")"); }, false);
        }
        expectOp(")");
      }
      expectOp(";");
      return s;
    }
    auto s = node<CallStmt>(at);
    auto call = std::make_shared<Call>();
    call->nameParts = parts;
    call->link = link;
    call->line = at.line;
    call->col = at.column;
    // Only a single name without a link can be a local subprogram. A name that is nothing in the
    // program is left for run time, so a stored procedure that does not exist is no compile error
    // here.
    if (parts.size() == 1 && link.isEmpty()) {
      const Symbol* sym = cur_->find(parts[0]);
      if (sym && sym->kind == Symbol::Kind::Subprogram) {
        call->local = sym->subprograms;
      } else if (sym) {
        failMessage(at, QStringLiteral("PLS-00221: '%1' is not a procedure or is undefined").arg(parts[0]));
      }
    }
    if (tok().isOp("(")) {
      call->hasParens = true;
      call->args = parseArguments();
    }
    expectOp(";", "( ; . @ % :=");
    s->call = std::move(call);
    return s;
  }

  // ( [name =>] expr, ... )
  std::vector<Argument> parseArguments() {
    // Expects p_ on the "(" and leaves it behind the matching ")". An empty pair gives an empty
    // list.
    std::vector<Argument> args;
    expectOp("(");
    if (acceptOp(")")) return args;
    do {
      args.push_back(parseArgument([](const Token& t) { return t.isOp(",") || t.isOp(")"); }, false));
    } while (acceptOp(","));
    expectOp(")", ", )");
    return args;
  }

  // Compiles the value and also records, where possible, a target to which an OUT parameter can
  // write. Both are kept, since the parameter modes of a stored procedure are not known while
  // parsing.
  Argument parseArgument(const std::function<bool(const Token&)>& stop, bool condition) {
    Argument a;
    if (isName(tok()) && tok(1).isOp("=>")) {
      a.name = tok().text;
      advance();
      advance();
    }
    const size_t first = p_;
    a.value = parseExpr(stop, condition);
    // A plain variable, field or bind can receive an OUT value.
    const size_t last = p_ - 1;
    if (last == first && at(first).is(TokenKind::Bind)) {
      a.hasTarget = true;
      a.target.kind = Target::Kind::Host;
      a.target.name = at(first).text;
      a.target.host = int(cb_.hostBinds.indexOf(a.target.name));
    } else if (isName(at(first))) {
      bool chain = true;
      // Checks that the tokens strictly alternate between name and dot. "r.f" passes; "a + b"
      // fails at the "+" and is a value only.
      for (size_t i = first + 1; i <= last; i += 2) {
        if (!(at(i).isOp(".") && i + 1 <= last && isName(at(i + 1)))) {
          chain = false;
          break;
        }
      }
      if (chain && (last - first) % 2 == 0) {
        const Symbol* sym = cur_->find(at(first).text);
        if (sym && sym->kind == Symbol::Kind::Variable) {
          const size_t saved = p_;
          // parseTarget reads from p_, so p_ goes back to the name for a moment. An error there,
          // as for a constant, is no fault of the program: the argument just cannot take an OUT
          // value.
          p_ = first;
          try {
            a.target = parseTarget(false);
            a.hasTarget = !sym->constant;
          } catch (const OraError&) {
            a.hasTarget = false;
          }
          p_ = saved;
        }
      }
    }
    return a;
  }

  // ---- expressions and SQL texts --------------------------------------------------------------
  // Index of the ';' ending the SQL statement that starts at p_; the statement is [p_, result-1].
  size_t scanSqlEnd() {
    int depth = 0;
    size_t i = p_;
    for (; i < t_.size(); ++i) {
      const Token& t = t_[i];
      if (t.is(TokenKind::End)) fail(t, QStringLiteral(";"));
      if (t.isOp("(")) ++depth;
      else if (t.isOp(")")) {
        // A closing parenthesis without an opening one means that the statement should have ended
        // before it.
        if (--depth < 0) fail(t, QStringLiteral(";"));
      } else if (t.isOp(";") && depth == 0) {
        break;
      }
    }
    if (i == p_) fail(at(i), QStringLiteral("<an SQL statement>"));
    p_ = i;
    // The result is the index of the last token of the statement; p_ rests on the ';' behind it,
    // which the caller still has to read.
    return i - 1;
  }

  // Scans an expression that ends before the first token (outside parentheses and CASE...END) for
  // which stop() holds; leaves p_ on that token.
  ExprPtr parseExpr(const std::function<bool(const Token&)>& stop, bool condition) {
    const size_t first = p_;
    // The stop test is made only while both counters are 0. So the comma in "f(a, b), c" does not
    // end an argument early, and the THEN of a CASE expression does not end an IF condition.
    int depth = 0, caseDepth = 0;
    size_t i = p_;
    for (;; ++i) {
      const Token& t = at(i);
      if (t.is(TokenKind::End)) fail(t, QStringLiteral(";"));
      // Tested before parentheses are counted, so a ")" that closes an argument list can itself be
      // the stop token.
      if (depth == 0 && caseDepth == 0 && stop(t)) break;
      if (t.isOp("(")) {
        ++depth;
      } else if (t.isOp(")")) {
        if (--depth < 0) fail(t, QStringLiteral("; ( - + case mod new not null <an identifier>"));
      } else if (t.isOp(";")) {
        fail(t, depth > 0 ? QStringLiteral(")") : QStringLiteral("then loop , )"));
      } else if (t.isWord("CASE")) {
        ++caseDepth;
      } else if (t.isWord("END") && caseDepth > 0) {
        --caseDepth;
      } else if (depth == 0 && caseDepth == 0 &&
                 (t.isWord("LOOP") || t.isWord("THEN") || t.isWord("BEGIN") || t.isWord("DECLARE") ||
                  t.isWord("END") || t.isOp(":=") || t.isOp("=>"))) {
        // These tokens cannot occur in an expression at this depth, so the error is reported here.
        // With a missing ';', as in "x := 1 END", it names END and not some token much further on.
        fail(t, QStringLiteral("( - + case mod new not null <an identifier> ;"));
      }
    }
    if (i == first) fail(at(i), QStringLiteral("( - + case mod new not null <an identifier> <a bind variable> "
                                                "<a number> <a single-quoted SQL string>"));
    // Set before compiling. Local calls in the expression move p_ while it is cut into pieces, but
    // put it back, so it still stands on the stop token afterwards.
    p_ = i;
    return compileExpr(first, i - 1, condition);
  }

  ExprPtr compileExpr(size_t first, size_t last, bool condition) {
    DepthGuard guard(*this);  // calls of local functions nest through their arguments
    auto e = std::make_unique<Expr>();
    e->condition = condition;
    e->line = at(first).line;
    e->col = at(first).column;
    // The exact source from the first to the last token, with its spacing and comments.
    e->sourceText = src_.mid(at(first).offset, at(last).offset + at(last).length - at(first).offset);
    buildPieces(e->tmpl, first, last, {}, /*sqlMode=*/false, {});
    classifyFast(*e);
    return e;
  }

  // Recognizes simple shapes that can be evaluated without SQL: a literal, a single source, a NULL
  // test, and a comparison of a source with a literal. Leaving an expression unclassified costs
  // only speed, so doubtful cases simply return.
  void classifyFast(Expr& e) {
    // Collapse to items: sources and trimmed non-blank texts.
    std::vector<const Piece*> items;
    for (const Piece& pc : e.tmpl.pieces) {
      if (pc.source < 0 && pc.text.trimmed().isEmpty()) continue;
      items.push_back(&pc);
    }
    if (items.size() == 1 && items[0]->source < 0) {
      const QString text = items[0]->text.trimmed();
      std::vector<Token> toks;
      try {
        toks = tokenize(text);
      } catch (const OraError&) {
        return;
      }
      Value v;
      const size_t after = literalOf(toks, 0, v);
      // The token list ends with an End token, so this holds only if the literal is the whole
      // text. "-5" gives three tokens and literalOf returns 2.
      if (after != 0 && after == toks.size() - 1) {
        if (!e.condition) {
          e.fast = Expr::Fast::Literal;
          e.literal = v;
        }
        return;
      }
      if (toks.size() == 2 && (toks[0].isWord("TRUE") || toks[0].isWord("FALSE"))) {
        e.fast = Expr::Fast::BoolLiteral;
        e.boolValue = toks[0].isWord("TRUE");
        return;
      }
      if (toks.size() == 2 && toks[0].isWord("NULL")) {
        e.fast = Expr::Fast::Literal;
        e.literal = Value();
      }
      return;
    }
    if (items.empty() || items[0]->source < 0) return;
    const BindSource& src = e.tmpl.sources[items[0]->source];
    if (items.size() == 1) {
      // A single source used as a condition must be BOOLEAN; any other type is left to SQL, which
      // judges the text itself.
      if (!e.condition || src.boolean) {
        e.fast = Expr::Fast::Source;
        e.fastSource = items[0]->source;
      }
      return;
    }
    // What remains is a source followed by one text, such as "x IS NULL" or "x > 10". appendText
    // joins neighboring texts, so more than two items means a second source or a source that is
    // not in front.
    if (items.size() != 2 || items[1]->source >= 0 || !e.condition || src.boolean) return;
    std::vector<Token> toks;
    try {
      toks = tokenize(items[1]->text);
    } catch (const OraError&) {
      return;
    }
    if (toks.size() == 3 && toks[0].isWord("IS") && toks[1].isWord("NULL")) {
      e.fast = Expr::Fast::IsNull;
      e.fastSource = items[0]->source;
      return;
    }
    if (toks.size() == 4 && toks[0].isWord("IS") && toks[1].isWord("NOT") && toks[2].isWord("NULL")) {
      e.fast = Expr::Fast::IsNotNull;
      e.fastSource = items[0]->source;
      return;
    }
    static const char* const ops[] = {"=", "<>", "!=", "^=", "~=", "<", ">", "<=", ">="};
    if (toks.size() >= 3 && toks[0].kind == TokenKind::Operator) {
      for (const char* op : ops) {
        if (!toks[0].isOp(op)) continue;
        Value v;
        const size_t after = literalOf(toks, 1, v);
        // The literal must reach to the end: "n >= 10" qualifies, "n >= 10 AND b = 1" does not. A
        // NULL literal is left out because comparing with NULL gives neither true nor false.
        if (after != 0 && after == toks.size() - 1 && !v.isNull()) {
          e.fast = Expr::Fast::Compare;
          e.fastSource = items[0]->source;
          e.literal = v;
          e.compareOp = QString::fromLatin1(op);
          // The four spellings of "not equal" are reduced to one, so the evaluation has fewer
          // operators to tell apart.
          if (e.compareOp == QLatin1String("!=") || e.compareOp == QLatin1String("^=") ||
              e.compareOp == QLatin1String("~=")) {
            e.compareOp = QStringLiteral("<>");
          }
        }
        break;
      }
    }
  }

  // A number (optionally negative) or a string literal at toks[i]; returns the index after it, or
  // 0 when there is none.
  static size_t literalOf(const std::vector<Token>& toks, size_t i, Value& out) {
    // A literal takes at least one token, so a successful result is 1 or more and 0 is free to
    // mean "none".
    bool negative = false;
    if (i < toks.size() && toks[i].isOp("-")) {
      negative = true;
      ++i;
    }
    if (i >= toks.size()) return 0;
    const Token& t = toks[i];
    if (t.kind == TokenKind::Number) {
      QString s = t.text;
      if (s.endsWith(QLatin1Char('f'), Qt::CaseInsensitive) || s.endsWith(QLatin1Char('d'), Qt::CaseInsensitive)) {
        s.chop(1);
      }
      bool ok = false;
      const bool integral = !s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'), Qt::CaseInsensitive);
      if (integral) {
        // Integers stay exact as long as they fit 64 bits. A longer one fails here and goes on to
        // the double conversion below.
        const qint64 n = s.toLongLong(&ok);
        if (ok) {
          out = Value::integer(negative ? -n : n);
          return i + 1;
        }
      }
      const double d = s.toDouble(&ok);
      // Beyond NUMBER's range the literal is left to the SQL expression, which raises ORA-01426.
      if (!ok || !(std::fabs(d) < 1e126)) return 0;
      out = Value::real(negative ? -d : d);
      return i + 1;
    }
    if (t.kind == TokenKind::String && !negative) {
      // N'..' and q'..' literals are strings too; the empty string is NULL.
      out = Value::text(t.text);
      return i + 1;
    }
    return 0;
  }

  struct Range {
    size_t first = 0, last = 0;
    // Both ends are inclusive. The default of 0 and 0 is invalid because first must be above 0, so
    // an empty {} can be passed for "no range"; no real range is lost, as token 0 belongs to the
    // start of the block.
    bool valid() const { return last >= first && first > 0; }
  };

  // Two passes are needed: the select list comes before FROM, so in "SELECT e.sal FROM emp e" the
  // alias e is known only after the whole statement has been scanned.
  void buildSql(SqlTemplate& tmpl, size_t first, size_t last, Range skip) {
    // Tables whose columns win over variables, their aliases, and INSERT column lists.
    QSet<QString> aliases;
    std::vector<Range> noSubstitution;
    scanTables(first, last, tmpl.shadowTables, aliases, noSubstitution);
    if (skip.valid()) noSubstitution.push_back(skip);
    buildPieces(tmpl, first, last, skip, /*sqlMode=*/true, aliases, noSubstitution);
  }

  // Walks over all tokens without regard to nesting, so the tables of subqueries are found as
  // well. "FROM hr.emp e, dept" adds hr.emp and dept to the tables, and emp, e and dept to the
  // aliases.
  void scanTables(size_t first, size_t last, QStringList& tables, QSet<QString>& aliases,
                  std::vector<Range>& noSubstitution) {
    // Moves i past one table reference and its alias. If there is no reference at i, it stays
    // where it is.
    auto tableRef = [&](size_t& i) {
      // i at the first token of a table reference
      if (i > last) return;
      if (at(i).isOp("(")) {
        // A subquery in parentheses is jumped over here to reach its alias; the main loop comes to
        // the tables inside it later.
        i = matchParen(i) + 1;
      } else if (at(i).isWord("TABLE") && at(i + 1).isOp("(")) {
        i = matchParen(i + 1) + 1;
      } else if (isName(at(i)) && !endsTableList(at(i))) {
        QStringList parts;
        parts << at(i).text;
        ++i;
        while (i + 1 <= last && at(i).isOp(".") && isName(at(i + 1))) {
          parts << at(i + 1).text;
          i += 2;
        }
        if (i <= last && at(i).isOp("@")) {
          ++i;
          if (i <= last && isName(at(i))) ++i;
        }
        tables << parts.join(QLatin1Char('.'));
        aliases.insert(parts.last());
      } else {
        return;
      }
      if (i <= last && at(i).isWord("AS")) ++i;
      // Both word lists are needed: what follows a table may be the next clause, as in "emp
      // WHERE", which must not be taken for an alias.
      if (i <= last && isName(at(i)) && !endsTableList(at(i)) && !isSqlKeyword(at(i).text)) {
        aliases.insert(at(i).text);
        ++i;
      }
    };
    for (size_t i = first; i <= last; ++i) {
      const Token& t = at(i);
      // UPDATE and DELETE do not name a table everywhere: after THEN they are a branch of MERGE,
      // and FOR UPDATE is a locking clause. "DELETE FROM" is left to the FROM case.
      if (t.isWord("FROM") || t.isWord("JOIN") || t.isWord("USING") ||
          (t.isWord("UPDATE") && !(i > first && at(i - 1).isWord("THEN")) && !(i > first && at(i - 1).isWord("FOR"))) ||
          (t.isWord("DELETE") && !at(i + 1).isWord("FROM") && !(i > first && at(i - 1).isWord("THEN"))) ||
          (t.isWord("INTO") && i > first && at(i - 1).isWord("MERGE"))) {
        size_t k = i + 1;
        tableRef(k);
        // Only FROM takes a list of tables. After the other words a comma belongs to something
        // else.
        while (k <= last && at(k).isOp(",") && (t.isWord("FROM"))) {
          ++k;
          tableRef(k);
        }
      } else if (t.isWord("INSERT")) {
        size_t k = i + 1;
        if (at(k).isWord("INTO")) {
          ++k;
          while (isName(at(k)) && at(k + 1).isOp(".")) k += 2;
          if (isName(at(k))) ++k;
          if (isName(at(k)) && !at(k).isWord("VALUES") && !at(k).isWord("SELECT") && !at(k).isWord("WITH")) ++k;
        }
        // In "INSERT INTO emp (id) VALUES (id)" the first id names a column and must stay as it
        // is, while the second may be a variable. A parenthesis that opens a query is not a column
        // list.
        if (k <= last && at(k).isOp("(") && !at(k + 1).isWord("SELECT") && !at(k + 1).isWord("WITH")) {
          Range r;
          r.first = k;
          r.last = matchParen(k);
          noSubstitution.push_back(r);
        }
      }
    }
  }

  // Cuts the tokens first..last into alternating source text and value sources. For "x + 1" with a
  // variable x the result is source 0 followed by the text " + 1". A name that does not resolve is
  // left as text for SQL to judge. sqlMode marks a real SQL statement, where columns and aliases
  // compete with variables.
  void buildPieces(SqlTemplate& tmpl, size_t first, size_t last, Range skip, bool sqlMode,
                   const QSet<QString>& aliases, const std::vector<Range>& noSubstitution = {}) {
    int prevEnd = at(first).offset;
    // prevEnd is the source offset up to which everything is already in the template. Text is
    // copied from the source by offset, so spacing and literals come through as written.
    auto flushTo = [&](int offset) {
      if (offset > prevEnd) appendText(tmpl, src_.mid(prevEnd, offset - prevEnd));
      prevEnd = std::max(prevEnd, offset);
    };
    auto inRanges = [&](size_t i) {
      for (const Range& r : noSubstitution) {
        if (i >= r.first && i <= r.last) return true;
      }
      return false;
    };
    for (size_t i = first; i <= last; ++i) {
      const Token& t = at(i);
      if (skip.valid() && i == skip.first) {
        flushTo(t.offset);
        // The blank keeps the words on both sides apart once the range between them is gone.
        appendText(tmpl, QStringLiteral(" "));
        prevEnd = at(skip.last).offset + at(skip.last).length;
        i = skip.last;
        continue;
      }
      // Binds are replaced everywhere, even within a column list, because a name with a colon
      // cannot be a column.
      if (t.is(TokenKind::Bind)) {
        flushTo(t.offset);
        BindSource s;
        s.kind = BindSource::Kind::Host;
        s.name = t.text;
        s.host = int(cb_.hostBinds.indexOf(t.text));
        addSource(tmpl, std::move(s), QString());
        prevEnd = t.offset + t.length;
        continue;
      }
      // A name behind a dot belongs to a dotted name already dealt with at its first part, so it
      // is not looked up alone.
      if (!isName(t) || (i > first && at(i - 1).isOp(".")) || (sqlMode && inRanges(i))) continue;
      // A dotted name with an optional %attribute.
      QStringList parts;
      parts << t.text;
      size_t k = i;
      while (k + 2 <= last && at(k + 1).isOp(".") && isName(at(k + 2))) {
        parts << at(k + 2).text;
        k += 2;
      }
      QString attr;
      if (k + 2 <= last && at(k + 1).isOp("%") && at(k + 2).kind == TokenKind::Identifier) {
        attr = at(k + 2).text;
      }
      // In "p => x" the left side names a parameter of the called function, even if a variable is
      // also called p.
      if (sqlMode && (k + 1 <= last && at(k + 1).isOp("=>"))) {
        i = k;
        continue;
      }
      if (sqlMode && parts.size() == 1 && i > first && isAliasPosition(i, first)) {
        continue;
      }
      BindSource s;
      QString shadow;
      size_t end = k;
      bool substitute = false;
      bool clob = false;
      bool quoted = t.kind == TokenKind::QuotedIdentifier;
      if (!attr.isEmpty() && parts.size() == 1 && parts[0] == QLatin1String("SQL") && !quoted) {
        s.kind = BindSource::Kind::SqlAttr;
        substitute = attributeOf(attr, s);
        end = k + 2;
      } else {
        const Symbol* sym = cur_->find(parts[0]);
        QStringList rest = parts;
        // As in parseTarget, the first part may be a block label. In SQL a table or alias of that
        // name wins.
        if ((!sym || sym->kind == Symbol::Kind::Exception) && parts.size() >= 2 && !(sqlMode && aliases.contains(parts[0]))) {
          if (const Scope* ls = cur_->findLabel(parts[0])) {
            const auto it = ls->symbols.constFind(parts[1]);
            if (it != ls->symbols.constEnd()) {
              sym = &*it;
              rest.removeFirst();
            }
          }
        }
        if (sym && sym->kind == Symbol::Kind::Variable) {
          if (sym->type->isRecord()) {
            // In SQL, "emp.sal" is a column if emp is a table or alias of the statement, even
            // though a record emp exists. The comparison of sizes lifts this rule for a name
            // qualified by a label.
            if (rest.size() == 2 && !(sqlMode && rest.size() == parts.size() && aliases.contains(parts[0]))) {
              s.kind = BindSource::Kind::Field;
              s.var = sym->ref;
              s.name = rest[1];
              s.boolean = fieldIsBoolean(*sym->type, rest[1]);
              substitute = true;
            }
          } else if (rest.size() == 1 && attr.isEmpty()) {
            s.kind = BindSource::Kind::Var;
            s.var = sym->ref;
            s.boolean = sym->type->isBoolean();
            clob = sym->type->kind == TypeSpec::Kind::Scalar && sym->type->scalar.kind == OraKind::Clob;
            substitute = true;
            // An unqualified name in SQL can also be a column of one of the shadowTables, and then
            // the column wins. The original spelling is kept so that this can still be decided
            // later. A name qualified by a label cannot be a column and gets none.
            if (sqlMode && rest.size() == parts.size()) shadow = src_.mid(t.offset, t.length);
          }
        } else if (sym && sym->kind == Symbol::Kind::Cursor && !attr.isEmpty() && rest.size() == 1) {
          s.kind = BindSource::Kind::CursorAttr;
          s.var = sym->ref;
          substitute = attributeOf(attr, s);
          end = k + 2;
        } else if (sym && sym->kind == Symbol::Kind::Subprogram && !sqlMode && rest.size() == 1) {
          // SQL cannot call a function that exists only inside the block, so its call becomes a
          // source whose value is put in.
          auto call = std::make_shared<Call>();
          call->nameParts = parts;
          call->local = sym->subprograms;
          call->line = t.line;
          call->col = t.column;
          if (at(k + 1).isOp("(") && k + 1 <= last) {
            call->hasParens = true;
            const size_t saved = p_;
            // parseArguments works from p_, so it is moved to the "(" and put back. end becomes
            // the closing parenthesis, so the whole call is replaced and the loop goes on behind
            // it.
            p_ = k + 1;
            call->args = parseArguments();
            end = p_ - 1;
            p_ = saved;
          }
          bool boolean = false;
          for (const Subprogram* sp : call->local) boolean = boolean || sp->returnType.isBoolean();
          s.kind = BindSource::Kind::Call;
          s.call = call;
          s.boolean = boolean;
          substitute = true;
        } else if (!sym && parts.size() == 1 && attr.isEmpty() && !quoted &&
                   (parts[0] == QLatin1String("SQLCODE") || parts[0] == QLatin1String("SQLERRM")) &&
                   !at(k + 1).isOp("(")) {
          // Reached only if the program declares no such name. SQLERRM with an argument is a
          // function call and stays text.
          s.kind = parts[0] == QLatin1String("SQLCODE") ? BindSource::Kind::SqlCode : BindSource::Kind::SqlErrm;
          substitute = true;
        } else if (!sym && parts.size() == 1 && !quoted && attr.isEmpty() &&
                   (parts[0] == QLatin1String("TRUE") || parts[0] == QLatin1String("FALSE"))) {
          flushTo(t.offset);
          // SQL text has no portable Boolean literal, so a comparison with the same outcome stands
          // in for it.
          appendText(tmpl, parts[0] == QLatin1String("TRUE") ? QStringLiteral("(1 = 1)") : QStringLiteral("(1 = 0)"));
          prevEnd = t.offset + t.length;
          continue;
        }
      }
      if (!substitute) {
        // Skips the other parts of the dotted name. Nothing is flushed, so the text goes out with
        // the next flush.
        i = k;
        continue;
      }
      flushTo(t.offset);
      // A CLOB variable keeps its type in an expression, so that || builds a CLOB and not a VARCHAR2.
      const bool lob = !sqlMode && s.kind == BindSource::Kind::Var && clob;
      if (lob) appendText(tmpl, QStringLiteral("TO_CLOB("));
      addSource(tmpl, std::move(s), shadow);
      if (lob) appendText(tmpl, QStringLiteral(")"));
      prevEnd = at(end).offset + at(end).length;
      i = end;
    }
    flushTo(at(last).offset + at(last).length);
  }

  // An identifier right after an operand (not after a keyword or operator) is an alias: "SELECT a b".
  bool isAliasPosition(size_t i, size_t first) const {
    // The caller passes an i above first, so there is a token before it. In "SELECT a b" the b
    // follows an operand and is an alias; in "WHERE b" it follows a keyword and may be a variable.
    // A name with a "(" behind it is a function, not an alias.
    const Token& prev = at(i - 1);
    if (prev.isWord("AS")) return true;
    if (i - 1 < first) return false;
    if (prev.kind == TokenKind::Identifier) return !isSqlKeyword(prev.text) && !at(i + 1).isOp("(");
    if (prev.kind == TokenKind::QuotedIdentifier || prev.kind == TokenKind::Number ||
        prev.kind == TokenKind::String || prev.kind == TokenKind::Bind || prev.isOp(")")) {
      return !at(i + 1).isOp("(");
    }
    return false;
  }

  // Only a record type declared in the block lists its field types here; for table and cursor rows
  // the answer is false.
  static bool fieldIsBoolean(const TypeSpec& ts, const QString& field) {
    if (ts.kind != TypeSpec::Kind::Record || !ts.record) return false;
    const int i = ts.record->fieldNames.indexOf(field);
    return i >= 0 && ts.record->fieldTypes[i].isBoolean();
  }

  // Returns false for an unknown attribute, and the caller then leaves the text as it is. ROWCOUNT
  // is a number, the other three are Boolean.
  static bool attributeOf(const QString& attr, BindSource& s) {
    if (attr == QLatin1String("FOUND")) s.attr = BindSource::Found;
    else if (attr == QLatin1String("NOTFOUND")) s.attr = BindSource::NotFound;
    else if (attr == QLatin1String("ISOPEN")) s.attr = BindSource::IsOpen;
    else if (attr == QLatin1String("ROWCOUNT")) s.attr = BindSource::RowCount;
    else return false;
    s.boolean = s.attr != BindSource::RowCount;
    return true;
  }

  static void appendText(SqlTemplate& tmpl, const QString& text) {
    // Adjacent texts are joined, so two text pieces do not follow each other. classifyFast counts
    // on this when it takes one item as the whole literal.
    if (!tmpl.pieces.empty() && tmpl.pieces.back().source < 0) {
      tmpl.pieces.back().text += text;
      return;
    }
    Piece p;
    p.text = text;
    tmpl.pieces.push_back(std::move(p));
  }

  static void addSource(SqlTemplate& tmpl, BindSource s, const QString& shadow) {
    Piece p;
    // Taken before the push, so it is the index of the new entry. Each occurrence gets its own
    // source: "x + x" has sources 0 and 1.
    p.source = static_cast<int>(tmpl.sources.size());
    p.shadow = shadow;
    tmpl.sources.push_back(std::move(s));
    tmpl.pieces.push_back(std::move(p));
  }

  CompiledBlock& cb_;
  const QString& src_;
  const std::vector<Token>& t_;
  // Index of the next unread token.
  size_t p_ = 0;
  // The innermost scope, where every lookup starts.
  const Scope* cur_ = nullptr;
  int level_ = 0;
  int rootSlots_ = 0;
  // Counter used by allocSlot: rootSlots_ at level 0, otherwise the slotCount of the subprogram
  // being parsed. It must change together with level_, or slots would be counted for the wrong
  // activation.
  int* slots_ = &rootSlots_;
  int depth_ = 0;
  int loopDepth_ = 0;
  int handlerDepth_ = 0;
  // The function whose body is being parsed; null in the root block and in procedures.
  const Subprogram* currentFunction_ = nullptr;
  std::vector<std::unique_ptr<TypeSpec>> loopIndexType_;
  std::vector<std::unique_ptr<TypeSpec>> recordTypes_;

 public:
  // Loop index and loop record types live as long as the compiled block.
  std::vector<std::unique_ptr<TypeSpec>> takeTypes() {
    // Meant to be called once, after run(), since it empties both lists. Moving a unique_ptr keeps
    // the address of its object, so the pointers held by symbols and targets stay valid.
    std::vector<std::unique_ptr<TypeSpec>> all = std::move(loopIndexType_);
    for (auto& t : recordTypes_) all.push_back(std::move(t));
    return all;
  }
};

}  // namespace

std::shared_ptr<CompiledBlock> parseBlock(const QString& text) {
  auto cb = std::make_shared<CompiledBlock>();
  cb->text = text;
  // The binds must be collected before parsing starts, because the parser stores their index. Each
  // name is listed once, in order of first use: ":b, :a, :b" gives b index 0 and a index 1.
  cb->tokens = tokenize(text);
  for (const Token& t : cb->tokens) {
    if (t.kind == TokenKind::Bind && !cb->hostBinds.contains(t.text)) cb->hostBinds << t.text;
  }
  Parser parser(*cb);
  parser.run();
  // The tree holds raw pointers to these types. Left in the parser, they would be destroyed when
  // this function returns.
  cb->ownedTypes = parser.takeTypes();
  return cb;
}

}  // namespace ora::plsql
