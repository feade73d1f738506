#pragma once
// Questions the layers above ask about SQL text a user typed or a statement they rewrite, answered
// here so that nobody above the data access layer reads SQL with the engine's tokenizer or parser.
// Both are text analyses: they open no session and need no database, so they answer the same on
// either driver (the embedded engine or an Oracle server through ODBC).

#include "platform/data/zorda_data_export.h"
#include "platform/engine/sqlanalysis.h"

#include <QString>

namespace zorda::data {

// What a condition may hold: column names (bare, in double quotes, or qualified by `alias`), literals,
// comparisons, LIKE, BETWEEN, IN lists, IS NULL, AND/OR/NOT, parentheses, the listed built-in functions
// and pseudo-columns. Sub-queries, other calls, binds, comments and ";" are refused.
using ConditionRules = ora::ConditionRules;
// Why a condition was refused; Kind::None when it is acceptable.
using ConditionProblem = ora::ConditionProblem;
ZORDA_DATA_EXPORT ConditionProblem checkCondition(const QString& condition, const ConditionRules& rules);

// The top-level WHERE and ORDER BY of a statement.
using TopLevelClauses = ora::TopLevelClauses;
ZORDA_DATA_EXPORT TopLevelClauses topLevelClauses(const QString& sql);

}  // namespace zorda::data
