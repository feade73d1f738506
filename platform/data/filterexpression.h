#pragma once
// The filter text of a dataset: comparisons of a field with a constant or another field, joined by AND
// and OR, with NOT and parentheses.
//   NOME = 'JOSE'     VALOR >= 10.5     DATA < '31/01/2024'     UF <> 'SP' AND (A = 1 OR B IS NULL)
//   NOME = 'JO*'      (a trailing '*' matches a prefix unless NoPartialCompare is set)
//   [NOME COMPLETO] = 'X'   field names with blanks in brackets
// Numbers are written with a point; dates as text in the short date format.

#include "platform/data/dataset.h"

#include <memory>
#include <vector>

namespace zorda::data {

class FilterExpression {
 public:
  static FilterExpression parse(const QString& text);  // throws DataError naming the text
  bool evaluate(const DataSet& ds, FilterOptions options) const;

  struct Node;

 private:
  std::shared_ptr<Node> root_;
};

}  // namespace zorda::data
