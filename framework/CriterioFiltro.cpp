#include "framework/CriterioFiltro.h"

#include "platform/engine/oraerror.h"
#include "platform/engine/parser.h"

#include <QSet>

namespace zorda::framework {

namespace {

using ora::ast::Expr;

const QSet<QString>& funcoesPermitidas() {
  static const QSet<QString> names = {
      QStringLiteral("TO_DATE"),   QStringLiteral("TO_CHAR"),  QStringLiteral("TO_NUMBER"), QStringLiteral("UPPER"),
      QStringLiteral("LOWER"),     QStringLiteral("TRUNC"),    QStringLiteral("NVL"),       QStringLiteral("NVL2"),
      QStringLiteral("COALESCE"),  QStringLiteral("SUBSTR"),   QStringLiteral("INSTR"),     QStringLiteral("LENGTH"),
      QStringLiteral("TRIM"),      QStringLiteral("LTRIM"),    QStringLiteral("RTRIM"),     QStringLiteral("LPAD"),
      QStringLiteral("RPAD"),      QStringLiteral("ROUND"),    QStringLiteral("ABS"),       QStringLiteral("FLOOR"),
      QStringLiteral("CEIL"),      QStringLiteral("MOD"),      QStringLiteral("SIGN"),      QStringLiteral("REPLACE"),
      QStringLiteral("INITCAP"),   QStringLiteral("CONCAT"),   QStringLiteral("DECODE"),    QStringLiteral("ADD_MONTHS"),
      QStringLiteral("LAST_DAY"),  QStringLiteral("MONTHS_BETWEEN"), QStringLiteral("GREATEST"), QStringLiteral("LEAST")};
  return names;
}

const QSet<QString>& pseudoColunas() {
  static const QSet<QString> names = {QStringLiteral("SYSDATE"), QStringLiteral("SYSTIMESTAMP"), QStringLiteral("USER")};
  return names;
}

class Verificador {
 public:
  explicit Verificador(const QStringList& colunas) : colunas_(colunas) {}

  QString erro;

  bool coluna(const QString& nome) const {
    for (const QString& c : colunas_)
      if (c.compare(nome, Qt::CaseInsensitive) == 0)
        return true;
    return false;
  }

  bool ok(const Expr* e) {
    if (!e)
      return true;
    switch (e->kind) {
      case Expr::Number:
      case Expr::String:
      case Expr::Null:
      case Expr::DateLiteral:
      case Expr::TimestampLiteral:
        return true;
      case Expr::Bind:
        return falha(QStringLiteral("Parâmetros não são permitidos no critério."));
      case Expr::Name: {
        // A column of the filtered statement, bare or quoted, or qualified by its alias X.
        const QStringList& p = e->parts;
        const QString nome = p.isEmpty() ? QString() : p.last();
        const bool qualificado = p.size() == 2 && p.first().compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;
        if ((p.size() == 1 || qualificado) && (coluna(nome) || (p.size() == 1 && pseudoColunas().contains(nome.toUpper()))))
          return true;
        return falha(QStringLiteral("Campo desconhecido: %1").arg(p.join(QLatin1Char('.'))));
      }
      case Expr::Call: {
        if (e->parts.size() != 1 || !funcoesPermitidas().contains(e->parts.first().toUpper()) || e->over ||
            !e->withinGroup.empty())
          return falha(QStringLiteral("Função não permitida: %1").arg(e->parts.join(QLatin1Char('.'))));
        return todos(e);
      }
      case Expr::InSelect:
      case Expr::Exists:
      case Expr::Subquery:
        return falha(QStringLiteral("Sub-consultas não são permitidas no critério."));
      case Expr::Star:
        return falha(QStringLiteral("Expressão não permitida no critério."));
      case Expr::Compare:
        if (e->query)
          return falha(QStringLiteral("Sub-consultas não são permitidas no critério."));
        return todos(e);
      default:
        if (e->query)
          return falha(QStringLiteral("Sub-consultas não são permitidas no critério."));
        return todos(e);
    }
  }

 private:
  bool todos(const Expr* e) {
    for (const auto& a : e->args)
      if (!ok(a.get()))
        return false;
    return ok(e->elseExpr.get());
  }
  bool falha(const QString& m) {
    if (erro.isEmpty())
      erro = m;
    return false;
  }
  QStringList colunas_;
};

bool condicao(const Expr* e) {
  switch (e->kind) {
    case Expr::Compare:
    case Expr::And:
    case Expr::Or:
    case Expr::Not:
    case Expr::IsNull:
    case Expr::Between:
    case Expr::Like:
    case Expr::InList:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString verificaCriterio(const QString& criterio, const QStringList& colunas) {
  if (criterio.trimmed().isEmpty())
    return {};
  try {
    for (const ora::Token& t : ora::tokenize(criterio, {true})) {
      if (t.is(ora::TokenKind::Comment))
        return QStringLiteral("Comentários não são permitidos no critério.");
      if (t.isOp(";"))
        return QStringLiteral("\";\" não é permitido no critério.");
    }
    ora::SqlParser parser(criterio);
    ora::ast::ExprPtr e = parser.parseStandaloneExpression();
    Verificador v(colunas);
    if (!v.ok(e.get()))
      return v.erro;
    if (!condicao(e.get()))
      return QStringLiteral("O critério não é uma condição.");
    return {};
  } catch (const ora::OraError& e) {
    return e.text();
  }
}

}  // namespace zorda::framework
