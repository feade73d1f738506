/*
 * Forwards both questions unchanged to the engine's text analysis and keeps no state here.
 */
#include "platform/data/sqlcheck.h"

namespace zorda::data {

ConditionProblem checkCondition(const QString& condition, const ConditionRules& rules) {
  return ora::checkCondition(condition, rules);
}

TopLevelClauses topLevelClauses(const QString& sql) { return ora::topLevelClauses(sql); }

}  // namespace zorda::data
