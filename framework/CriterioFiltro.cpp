/*
 * Checks a filter criterion typed by the user against a fixed rule set and words the outcome in
 * Portuguese. verificaCriterio builds the rules from the caller's columns and the function list
 * kept here, passes them with the text to checkCondition, and maps the single problem that comes
 * back to a sentence. The criterion is neither rewritten nor run here; the caller gets just the
 * verdict.
 */
#include "framework/CriterioFiltro.h"

#include "platform/data/sqlcheck.h"

namespace zorda::framework {

namespace {

const QStringList& funcoesPermitidas() {
  // Built once, on the first call, and shared afterwards. A name added here becomes usable in
  // whatever criterion passes through verificaCriterio, since callers supply columns but no
  // functions.
  static const QStringList names = {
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

}  // namespace

QString verificaCriterio(const QString& criterio, const QStringList& colunas) {
  // A criterion of nothing but spaces is accepted without reaching the checker.
  if (criterio.trimmed().isEmpty())
    return {};
  using Kind = zorda::data::ConditionProblem::Kind;
  zorda::data::ConditionRules regras;
  regras.columns = colunas;
  regras.alias = QStringLiteral("X");  // the filtered statement's alias
  regras.functions = funcoesPermitidas();
  regras.pseudoColumns = {QStringLiteral("SYSDATE"), QStringLiteral("SYSTIMESTAMP"), QStringLiteral("USER")};
  const zorda::data::ConditionProblem p = zorda::data::checkCondition(criterio, regras);
  // A Kind added later needs its own case with a text, because an empty result means accepted.
  switch (p.kind) {
    case Kind::None:
      return {};
    case Kind::Comment:
      return QStringLiteral("Comentários não são permitidos no critério.");
    case Kind::Semicolon:
      return QStringLiteral("\";\" não é permitido no critério.");
    case Kind::Bind:
      return QStringLiteral("Parâmetros não são permitidos no critério.");
    case Kind::UnknownName:
      return QStringLiteral("Campo desconhecido: %1").arg(p.name);
    case Kind::Function:
      return QStringLiteral("Função não permitida: %1").arg(p.name);
    case Kind::Subquery:
      return QStringLiteral("Sub-consultas não são permitidas no critério.");
    case Kind::Expression:
      return QStringLiteral("Expressão não permitida no critério.");
    case Kind::NotCondition:
      return QStringLiteral("O critério não é uma condição.");
    // Here the checker's own text goes to the user unchanged.
    case Kind::Syntax:
      return p.text;
  }
  return {};
}

}  // namespace zorda::framework
