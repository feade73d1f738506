/*
 * Supports screens whose grids can be sorted and filtered by rewriting their SQL. A sort goes from
 * the grid to its query and field name, finds the marker comments an earlier rewrite left in the
 * text, cuts there, adds the new ORDER BY and reopens. Bound parameters are copied before the text
 * is replaced and given back before the query opens. No result is kept between calls: the markers
 * in the SQL carry what the next rewrite needs. The remaining helpers read rights, apply the
 * keyboard and focus rules and parse typed text.
 */
#include "framework/BrowseSupport.h"

#include "framework/U_ZORDA.h"
#include "platform/data/sqlcheck.h"
#include "platform/ui/dbgrid.h"

#include <QRegularExpression>

namespace zorda::framework {

using zorda::data::Query;

Permissoes LePermissoes(zorda::data::Connection* conexao) {
  const QString sql = QStringLiteral(
      "SELECT NVL(zorda.pkg_zorda.get_NO_INSERT,0) NO_INSERT, NVL(zorda.pkg_zorda.get_NO_UPDATE,0) NO_UPDATE, "
      "NVL(zorda.pkg_zorda.get_NO_DELETE,0) NO_DELETE from DUAL");
  // With a connection the query is built empty and gets its text on the next lines; without one,
  // novaQuery receives the text directly.
  auto q = conexao ? std::make_unique<zorda::data::Query>(conexao) : novaQuery(sql);
  if (conexao)
    q->sql().setText(sql);
  q->open();
  // Only 1 denies: a NULL, a 0 or any other value grants the right.
  auto nega = [&](const char* campo) {
    const zorda::data::Field& f = q->fieldByName(QLatin1String(campo));
    return !f.isNull() && f.asFloat() == 1.0;
  };
  Permissoes p;
  p.NO_Insert = nega("NO_INSERT");
  p.NO_Update = nega("NO_UPDATE");
  p.NO_Delete = nega("NO_DELETE");
  return p;
}

QString aspas(const QString& nome) { return QLatin1Char('"') + nome + QLatin1Char('"'); }

int ultimaLinhaCom(const zorda::data::SqlLines& sql, const QString& marker) {
  for (int i = sql.count() - 1; i > 0; --i)
    if (sql.at(i).contains(marker))
      return i;
  return 0;
}

Query* queryDaGrade(zorda::ui::TCustomDBGrid* grid) { return grid ? dynamic_cast<Query*>(grid->dataSet()) : nullptr; }

// The bound field's name comes first; a column without a field gives its configured FieldName. The
// result is empty when there is no grid or column, and the title sorts take that as nothing to do.
QString campoDaColuna(zorda::ui::TCustomDBGrid* grid, int column) {
  if (!grid)
    return {};
  if (zorda::data::Field* f = grid->columnField(column))
    return f->fieldName();
  const zorda::ui::TColumn* c = grid->column(column);
  return c ? c->FieldName : QString();
}

QStringList nomesDosCampos(const zorda::data::DataSet& ds) {
  QStringList names;
  for (zorda::data::Field* f : ds.fields())
    names << f->fieldName();
  return names;
}

zorda::data::Field* campoDoConjunto(const zorda::data::DataSet& ds, const QString& nome) {
  QString n = nome.trimmed();
  // The size test keeps a lone double quote from counting as both the opening and the closing one.
  if (n.size() >= 2 && n.startsWith(QLatin1Char('"')) && n.endsWith(QLatin1Char('"'))) {
    n = n.mid(1, n.size() - 2);
    for (zorda::data::Field* f : ds.fields())
      if (f->fieldName() == n)
        return f;
    return nullptr;
  }
  return n.isEmpty() ? nullptr : ds.findField(n);
}

// Call it before the statement's text is replaced: the copies hold names and values of their own
// and do not depend on the query's later parameter list.
std::vector<ParametroGuardado> guardaParametros(Query& q) {
  std::vector<ParametroGuardado> saved;
  zorda::data::Params& ps = q.params();
  for (int i = 0; i < ps.count(); ++i)
    saved.push_back({ps[i].name(), ps[i].dataType(), ps[i].value(), ps[i].isBound()});
  return saved;
}

void restauraPorNome(Query& q, const std::vector<ParametroGuardado>& saved) {
  for (const ParametroGuardado& s : saved) {
    zorda::data::Param* p = q.params().find(s.name);
    // A name the new text no longer has is skipped, and so is a parameter that was not bound when
    // saved, which stays as the new statement left it.
    if (!p || !s.bound)
      continue;
    p->setDataType(s.type);
    p->setValue(s.value);
  }
}

void restauraPorPosicao(Query& q, const std::vector<ParametroGuardado>& saved) {
  zorda::data::Params& ps = q.params();
  for (int i = 0; i < ps.count() && i < int(saved.size()); ++i) {
    if (!saved[i].bound)
      continue;
    ps[i].setDataType(saved[i].type);
    ps[i].setValue(saved[i].value);
  }
}

// Names already promised but not yet in the query go in alsoTaken, compared without case. With P
// and P_2 taken, base P gives P_3.
QString nomeDeBindLivre(Query& q, const QString& base, const QStringList& alsoTaken) {
  auto taken = [&](const QString& n) {
    return q.params().find(n) != nullptr || alsoTaken.contains(n, Qt::CaseInsensitive);
  };
  QString name = base;
  for (int i = 2; taken(name); ++i)
    name = base + QLatin1Char('_') + QString::number(i);
  return name;
}

// For "SELECT A FROM T WHERE B=1 ORDER BY A" the head is "SELECT A FROM T " with its trailing
// blank, the condition "B=1" and the sort "A". Without WHERE the head runs up to ORDER BY, and
// without either it is the whole statement.
PartesSql separaWhereOrderBy(const QString& sql) {
  PartesSql parts;
  const zorda::data::TopLevelClauses c = zorda::data::topLevelClauses(sql);
  if (!c.readable) {
    parts.head = sql;  // not readable as SQL: the statement stays whole and its opening will say why
    return parts;
  }
  const int where = c.where, whereEnd = c.whereEnd, order = c.orderBy, orderEnd = c.orderByEnd;
  parts.hasWhere = where >= 0;
  parts.hasOrderBy = order >= 0;
  const int headEnd = where >= 0 ? where : (order >= 0 ? order : int(sql.size()));
  parts.head = sql.left(headEnd);
  if (where >= 0)
    parts.condition = sql.mid(whereEnd, (order >= 0 ? order : int(sql.size())) - whereEnd).trimmed();
  if (order >= 0)
    parts.sort = sql.mid(orderEnd).trimmed();
  return parts;
}

// An empty entry is written as "" because fromCommaText skips bare separators and would lose it.
QString commaText(const QStringList& items) {
  QStringList out;
  for (const QString& s : items) {
    const bool quote = s.isEmpty() || s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char(',')) ||
                       s.contains(QLatin1Char('"'));
    out << (quote ? QLatin1Char('"') + QString(s).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"')
                  : s);
  }
  return out.join(QLatin1Char(','));
}

// Blanks and commas both separate unquoted entries, and runs of them count as one: a,,b gives two
// entries. Inside quotes a doubled quote stands for one, so "a""b"x,c gives a"bx and c.
QStringList fromCommaText(const QString& text) {
  QStringList items;
  int i = 0;
  const int n = int(text.size());
  while (i < n) {
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char(',')))
      ++i;
    if (i >= n)
      break;
    QString item;
    if (text[i] == QLatin1Char('"')) {
      ++i;
      while (i < n) {
        if (text[i] == QLatin1Char('"')) {
          if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
            item += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
      while (i < n && text[i] != QLatin1Char(','))
        item += text[i++];  // text after a closing quote belongs to the entry
    } else {
      while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char(' '))
        item += text[i++];
    }
    items << item;
  }
  return items;
}

QString textoSql(const zorda::data::SqlLines& sql) { return sql.text(); }

}  // namespace zorda::framework

#include "platform/ui/form.h"

#include <QPlainTextEdit>

namespace zorda::framework {

void ordenaSegundaSerie(zorda::data::Query& q, const QString& orderLine, bool variantEditor) {
  zorda::ui::HourglassCursor cursor;
  const bool temWhere = q.sql().text().contains(kMarcadorWhere);
  const int k = ultimaLinhaCom(q.sql(), kMarcadorOrderBy);
  const std::vector<ParametroGuardado> params = guardaParametros(q);
  q.close();
  QStringList lines = q.sql().lines();
  if (k > 0)
    lines = lines.mid(0, k);
  // temWhere was read from the text before the cut. The editor variant looks at k instead, so it
  // adds the marker even when the text already holds one.
  if (variantEditor ? k == 0 : !temWhere)
    lines << kMarcadorWhere;
  lines << kMarcadorOrderBy << orderLine;
  q.sql().setLines(lines);
  restauraPorNome(q, params);
  q.open();
}

void regraEnter(zorda::ui::TForm& form, QChar& key, bool gridRule, bool memoKeepsEnter) {
  if (key != QChar(13))
    return;
  QWidget* active = form.ActiveControl();
  if (gridRule) {
    if (auto* grid = dynamic_cast<zorda::ui::TCustomDBGrid*>(active)) {
      const int last = grid->columnCount() - 1;
      // With three columns the selection goes 0, 1, 2 and back to 0. The key itself is left as it
      // came.
      grid->setSelectedIndex(grid->SelectedIndex() < last ? grid->SelectedIndex() + 1 : 0);
      return;
    }
  }
  if (memoKeepsEnter && qobject_cast<QPlainTextEdit*>(active))
    return;
  // A zero character tells the caller the key is used up. It is set before the focus moves, so it
  // holds even if leaving the control ends the action.
  key = QChar(0);
  form.SelectNext(active, true);
}

}  // namespace zorda::framework

namespace zorda::framework {
// Unlike LeaveActiveControl, this does not hand the focus to the form afterwards.
void semControleAtivo(zorda::ui::TForm& form) {
  // A control that refuses to be left has said why: the action stops.
  if (QWidget* w = form.ActiveControl(); w && !zorda::ui::leaveControl(w))
    zorda::ui::Abort();
}
QDate dataDoFiltro(const QString& texto) {
  static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
  const QRegularExpressionMatch m = forma.match(texto.trimmed());
  if (!m.hasMatch())
    return {};
  // The pattern checks the shape and QDate the calendar: 3/12/2024 gives 3 December 2024, while
  // 31/02/2024 matches but yields an invalid date.
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace zorda::framework
