#pragma once
// Statement tree of a compiled PL/SQL block (internal to the interpreter: plsql_parser.cpp builds it,
// plsql_exec.cpp runs it). Names are resolved while parsing: every variable, cursor, exception and
// local subprogram gets its place (activation level, slot) so that running a block never looks a name
// up by text. SQL inside the block and expressions keep their source tokens; the text sent to the
// translator is assembled on first use (plsql_sqltext.cpp) because two decisions need the catalog and
// the run-time types: a column of the statement's tables wins over a variable of the same name, and a
// DATE variable must reach SQL as a DATE.

#include "platform/engine/plsql.h"
#include "platform/engine/tokenizer.h"
#include "platform/engine/value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

namespace ora {
namespace plsql {

struct Scope;
struct Block;
struct Subprogram;
struct CursorDecl;
struct ExceptionDecl;
struct RecordTypeDecl;
struct Expr;
struct Stmt;

using StmtList = std::vector<std::unique_ptr<Stmt>>;

// Where a variable or cursor lives at run time: level 0 is the anonymous block, each local
// subprogram body is one level deeper than the block that declares it.
struct VarRef {
  int level = 0;
  int slot = -1;
  bool valid() const { return slot >= 0; }
};

// A type as written in a declaration; resolved against the catalog when the declaration runs.
struct TypeSpec {
  enum class Kind { Scalar, ColumnType, TableRow, CursorRow, Record };
  Kind kind = Kind::Scalar;
  OraType scalar;                 // Scalar
  bool integer = false;           // INTEGER, PLS_INTEGER...: whole numbers only
  QString schema, table, column;  // ColumnType / TableRow (schema may be empty)
  const CursorDecl* cursor = nullptr;     // CursorRow
  const RecordTypeDecl* record = nullptr; // Record
  int line = 1, col = 1;

  bool isRecord() const { return kind == Kind::TableRow || kind == Kind::CursorRow || kind == Kind::Record; }
  bool isBoolean() const { return kind == Kind::Scalar && scalar.kind == OraKind::Boolean; }
};

struct Symbol {
  enum class Kind { Variable, Cursor, Exception, Subprogram, RecordType };
  Kind kind = Kind::Variable;
  VarRef ref;                       // Variable, Cursor
  const TypeSpec* type = nullptr;   // Variable
  bool constant = false;
  bool loopIndex = false;
  const CursorDecl* cursor = nullptr;
  const ExceptionDecl* exception = nullptr;
  std::vector<const Subprogram*> subprograms;  // overloads
  const RecordTypeDecl* recordType = nullptr;
};

struct Scope {
  const Scope* parent = nullptr;
  int level = 0;
  QString label;  // <<label>> of the block or loop that opened it
  QHash<QString, Symbol> symbols;

  const Symbol* find(const QString& name) const {
    for (const Scope* s = this; s; s = s->parent) {
      const auto it = s->symbols.constFind(name);
      if (it != s->symbols.constEnd()) return &*it;
    }
    return nullptr;
  }
  const Scope* findLabel(const QString& name) const {
    for (const Scope* s = this; s; s = s->parent) {
      if (s->label == name) return s;
    }
    return nullptr;
  }
};

// Something whose value is bound into an SQL text in place of a name.
struct Call;
struct BindSource {
  enum class Kind { Var, Field, Host, CursorAttr, SqlAttr, SqlCode, SqlErrm, Call };
  enum Attr { Found, NotFound, IsOpen, RowCount };
  Kind kind = Kind::Var;
  VarRef var;                 // Var, Field, CursorAttr
  QString name;               // Field (upper case), Host bind name
  int host = -1;              // Host: the name's place in the block's hostBinds
  Attr attr = Found;          // CursorAttr, SqlAttr
  bool boolean = false;       // known at compile time to be BOOLEAN (variables, %FOUND...)
  std::shared_ptr<const plsql::Call> call;
};

// One piece of an SQL or expression text: plain source text, or a place for a bound value. A place
// with a shadow name is a bare variable name inside SQL: when the statement's tables have a column of
// that name, the column wins and the shadow text stays.
struct Piece {
  QString text;
  int source = -1;
  QString shadow;
};

// Text assembled for a session: the Oracle text with ":ZPL$n" binds, for a catalog version.
struct AssembledText {
  QString text;
  quint64 catalogVersion = 0;
  QString schema;
  const void* catalog = nullptr;
  std::vector<int> dateSources;  // sources bound as dates (TO_DATE wrapper)
};

struct SqlTemplate {
  std::vector<Piece> pieces;
  std::vector<BindSource> sources;
  // Tables whose columns win over variables ("SCHEMA.NAME" or "NAME" as written, upper case).
  QStringList shadowTables;
  mutable std::mutex mutex;
  mutable std::shared_ptr<const AssembledText> assembled;
};

// Expression or condition.
struct Expr {
  enum class Fast { None, Literal, Source, IsNull, IsNotNull, Compare, BoolLiteral };
  bool condition = false;
  Fast fast = Fast::None;
  Value literal;              // Literal / Compare right side
  int fastSource = -1;        // Source / IsNull / IsNotNull / Compare: index into tmpl.sources
  QString compareOp;          // Compare: = <> < > <= >=
  bool boolValue = false;     // BoolLiteral
  SqlTemplate tmpl;           // pieces of the expression alone
  int line = 1, col = 1;
  QString sourceText;         // for messages
};
using ExprPtr = std::unique_ptr<Expr>;

// An assignment target: variable, record field, whole record, host bind.
struct Target {
  enum class Kind { Var, Field, Record, Host };
  Kind kind = Kind::Var;
  VarRef var;
  QString name;  // field or host bind
  int host = -1;  // host bind: the name's place in the block's hostBinds
  const TypeSpec* type = nullptr;  // Var
};

struct Argument {
  QString name;      // named notation (=>), upper case; empty for positional
  ExprPtr value;
  // The argument as a target when it is a plain variable, field or bind (OUT/IN OUT parameters).
  bool hasTarget = false;
  Target target;
};

struct Call {
  QStringList nameParts;                 // as written, upper case
  QString link;                          // "name@LINK": the database link it runs behind (upper case)
  std::vector<const Subprogram*> local;  // local subprogram overloads, when it names one
  std::vector<Argument> args;
  bool hasParens = false;
  int line = 1, col = 1;
};

struct ExceptionDecl {
  QString name;
  int code = 0;  // PRAGMA EXCEPTION_INIT: the ORA number (positive), 0 for a plain user exception
};

struct RecordTypeDecl {
  QString name;
  QStringList fieldNames;
  std::vector<TypeSpec> fieldTypes;
};

struct Param {
  QString name;
  int mode = 0;  // 0 IN, 1 OUT, 2 IN OUT
  TypeSpec type;
  ExprPtr defaultValue;
  VarRef ref;
};

struct CursorDecl {
  QString name;
  VarRef ref;
  std::vector<Param> params;
  std::unique_ptr<SqlTemplate> query;
  int line = 1, col = 1;
};

struct VarDecl {
  QString name;
  VarRef ref;
  TypeSpec type;
  bool constant = false;
  bool notNull = false;
  ExprPtr init;
};

struct Subprogram {
  QString name;
  bool isFunction = false;
  TypeSpec returnType;
  std::vector<Param> params;
  std::unique_ptr<Block> body;  // null for a forward declaration not yet completed
  int level = 1;                // activation level of the body
  int slotCount = 0;
  int line = 1, col = 1;
};

struct Handler {
  std::vector<const ExceptionDecl*> userExceptions;
  std::vector<int> codes;  // ORA numbers of predefined exceptions
  bool others = false;
  StmtList body;
};

struct Block {
  QString label;
  std::vector<std::unique_ptr<VarDecl>> vars;
  std::vector<const CursorDecl*> cursors;
  std::vector<std::unique_ptr<CursorDecl>> ownedCursors;
  std::vector<std::unique_ptr<ExceptionDecl>> exceptions;
  std::vector<std::unique_ptr<Subprogram>> subprograms;
  std::vector<std::unique_ptr<RecordTypeDecl>> recordTypes;
  // Declarations run in order: index into vars (>= 0) or cursor (-1 - index).
  std::vector<int> declOrder;
  StmtList body;
  std::vector<Handler> handlers;
  const Scope* scope = nullptr;
};

enum class StmtKind {
  Null, Assign, If, Case, Loop, While, ForRange, ForCursor, Exit, Continue, Return, Block, Sql,
  SelectInto, Open, Fetch, Close, Call, Raise, RaiseApplicationError, Commit, Rollback, ExecImmediate,
  PutLine
};

struct Stmt {
  explicit Stmt(StmtKind k) : kind(k) {}
  virtual ~Stmt() = default;
  StmtKind kind;
  int line = 1, col = 1;
  QString label;  // <<label>> in front of a loop
};

struct AssignStmt : Stmt {
  AssignStmt() : Stmt(StmtKind::Assign) {}
  Target target;
  ExprPtr value;         // null when a whole record is copied
  VarRef sourceRecord;   // r1 := r2
  std::shared_ptr<Call> directCall;  // x := pkg.fn(...): a stand-in function called directly
};

struct IfStmt : Stmt {
  IfStmt() : Stmt(StmtKind::If) {}
  std::vector<ExprPtr> conditions;
  std::vector<StmtList> branches;
  bool hasElse = false;
  StmtList elseBranch;
};

struct CaseStmt : Stmt {
  CaseStmt() : Stmt(StmtKind::Case) {}
  ExprPtr selector;  // null for a searched CASE
  std::vector<ExprPtr> whens;  // values (simple) or conditions (searched)
  std::vector<StmtList> branches;
  bool hasElse = false;
  StmtList elseBranch;
};

struct LoopStmt : Stmt {
  explicit LoopStmt(StmtKind k) : Stmt(k) {}
  ExprPtr condition;        // WHILE
  VarRef index;             // FOR i / FOR r
  ExprPtr low, high;        // FOR i IN low..high
  bool reverse = false;
  const CursorDecl* cursor = nullptr;          // FOR r IN c(...)
  std::vector<Argument> cursorArgs;
  std::unique_ptr<CursorDecl> inlineQuery;     // FOR r IN (SELECT ...)
  StmtList body;
};

struct ExitStmt : Stmt {
  explicit ExitStmt(StmtKind k) : Stmt(k) {}
  QString targetLabel;
  ExprPtr when;
};

struct ReturnStmt : Stmt {
  ReturnStmt() : Stmt(StmtKind::Return) {}
  ExprPtr value;
};

struct BlockStmt : Stmt {
  BlockStmt() : Stmt(StmtKind::Block) {}
  std::unique_ptr<Block> block;
};

struct SqlStmt : Stmt {
  SqlStmt() : Stmt(StmtKind::Sql) {}
  SqlTemplate tmpl;
  QString keyword;  // INSERT, UPDATE, DELETE, MERGE, LOCK, SAVEPOINT, SET, ROLLBACK TO...
};

struct SelectIntoStmt : Stmt {
  SelectIntoStmt() : Stmt(StmtKind::SelectInto) {}
  SqlTemplate tmpl;
  std::vector<Target> targets;
};

struct CursorStmt : Stmt {
  explicit CursorStmt(StmtKind k) : Stmt(k) {}
  const CursorDecl* cursor = nullptr;
  std::vector<Argument> args;     // OPEN
  std::vector<Target> targets;    // FETCH
};

struct CallStmt : Stmt {
  CallStmt() : Stmt(StmtKind::Call) {}
  std::shared_ptr<Call> call;
};

struct RaiseStmt : Stmt {
  RaiseStmt() : Stmt(StmtKind::Raise) {}
  const ExceptionDecl* exception = nullptr;  // null with code 0: re-raise (RAISE;)
  int code = 0;                               // predefined exception raised by name
};

struct RaiseAppStmt : Stmt {
  RaiseAppStmt() : Stmt(StmtKind::RaiseApplicationError) {}
  ExprPtr number, message;
};

struct ExecImmediateStmt : Stmt {
  ExecImmediateStmt() : Stmt(StmtKind::ExecImmediate) {}
  ExprPtr text;
  std::vector<Target> into;
  std::vector<Argument> usingArgs;
  std::vector<int> usingModes;  // 0 IN, 1 OUT, 2 IN OUT
};

struct PutLineStmt : Stmt {
  PutLineStmt() : Stmt(StmtKind::PutLine) {}
  QString procedure;  // PUT_LINE, PUT, NEW_LINE, ENABLE, DISABLE
  ExprPtr value;
};

}  // namespace plsql

// A parsed block; shared by every session that runs the same text.
class CompiledBlock {
 public:
  QString text;
  std::vector<Token> tokens;
  std::vector<std::unique_ptr<plsql::Scope>> scopes;
  std::unique_ptr<plsql::Block> root;
  int rootSlots = 0;
  QStringList hostBinds;
  std::vector<std::unique_ptr<plsql::TypeSpec>> ownedTypes;  // loop indexes and loop records
};

}  // namespace ora
