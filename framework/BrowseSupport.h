#pragma once
// What the browse forms, record editors, lookups and filters share: the user's rights on a form, the
// marker lines of a statement, quoting, the statement's parameters kept across a rewrite, and the
// checks that keep the user's picks and typed criteria from changing what a statement does.

#include "platform/data/query.h"
#include "platform/ui/component.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace zorda::ui {
class TCustomDBGrid;
class TForm;
}

namespace zorda::framework {

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The three rights of the connected user on the form being opened (1 denies; NULL or any other value
// grants), read on a query of its own on "Data_Base" (or on the connection given).
struct Permissoes {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};
Permissoes LePermissoes(zorda::data::Connection* conexao = nullptr);

// A name in double quotes, as the rewrites write column names.
QString aspas(const QString& nome);

// Index of the last line holding marker; 0 also when the only one is the first line (the rewrites
// never cut a statement down to nothing).
int ultimaLinhaCom(const zorda::data::SqlLines& sql, const QString& marker);

// The query behind a grid and the field of one of its columns; nullptr when the grid shows no query.
zorda::data::Query* queryDaGrade(zorda::ui::TCustomDBGrid* grid);
QString campoDaColuna(zorda::ui::TCustomDBGrid* grid, int column);

// The field names of a dataset, in order.
QStringList nomesDosCampos(const zorda::data::DataSet& ds);
// The dataset's field of that name (quoted names compare exactly, bare ones without case), or
// nullptr: what the user picked must be one of the statement's columns before it enters the text.
zorda::data::Field* campoDoConjunto(const zorda::data::DataSet& ds, const QString& nome);

// The parameters of a query (name, type, value), to give back after its text changed.
struct ParametroGuardado {
  QString name;
  zorda::data::FieldType type;
  QVariant value;
  bool bound;
};
std::vector<ParametroGuardado> guardaParametros(zorda::data::Query& q);
void restauraPorNome(zorda::data::Query& q, const std::vector<ParametroGuardado>& saved);
// By position: parameter i of q takes saved[i] (the parameters beyond the saved ones are left alone).
void restauraPorPosicao(zorda::data::Query& q, const std::vector<ParametroGuardado>& saved);

// A bind name that is none of the query's present parameters: base, base_2, base_3...
QString nomeDeBindLivre(zorda::data::Query& q, const QString& base, const QStringList& alsoTaken = {});

// A statement's top-level WHERE and ORDER BY (strings, quoted names, comments and parentheses
// skipped): the head before them, the condition and the old sort, as written.
struct PartesSql {
  QString head;
  QString condition;  // without the WHERE word
  QString sort;       // without ORDER BY
  bool hasWhere = false;
  bool hasOrderBy = false;
};
PartesSql separaWhereOrderBy(const QString& sql);

// Delphi's CommaText of a string list: entries joined by commas, an entry holding a blank, a comma
// or a double quote written in double quotes (quotes doubled); and its reading.
QString commaText(const QStringList& items);
QStringList fromCommaText(const QString& text);

// Every line of the statement but the last is followed by a line break, the last too: the text of
// the original's string lists.
QString textoSql(const zorda::data::SqlLines& sql);

// A date typed into a filter criterion: day, month and a four-digit year ("dd/mm/yyyy", leading zeros
// optional). Anything else, a two-digit year among them, is invalid: a year "25" is never read as 1925.
QDate dataDoFiltro(const QString& texto);

}  // namespace zorda::framework

namespace zorda::framework {

// The second series' title sort on q: cut the statement at its last ORDER BY marker (a WHERE marker
// is added when the statement has none), then the marker and orderLine. alwaysWhereWhenNoOrder: the
// record editors' variant, which adds the WHERE marker exactly when there was no ORDER BY marker.
void ordenaSegundaSerie(zorda::data::Query& q, const QString& orderLine, bool variantEditor = false);

// The Enter rule of the browse and editor bases: in a data grid the selected column moves right
// (wrapping to the first); in a memo Enter stays when memoKeepsEnter; elsewhere the key is swallowed
// and the focus moves on. gridRule false: the first series' browse form, which always moves on.
void regraEnter(zorda::ui::TForm& form, QChar& key, bool gridRule, bool memoKeepsEnter);

}  // namespace zorda::framework

namespace zorda::framework {
// ActiveControl := nil: the focused control loses the focus, so its exit handling runs now.
void semControleAtivo(zorda::ui::TForm& form);
}  // namespace zorda::framework
