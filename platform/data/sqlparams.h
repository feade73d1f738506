#pragma once
// Finding the named parameters of a statement, as the layer has always read them:
//   :name and :1 are parameters, names compared without regard to letter case;
//   "::" is a literal colon (inactive named blocks hide their parameters this way);
//   nothing inside string literals, quoted names or comments is a parameter, nor the ":" of ":=".

#include "platform/data/zorda_data_export.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zorda::data {

struct ZORDA_DATA_EXPORT ParsedSql {
  struct Occurrence {
    int pos = 0;     // of the ':' in text
    int length = 0;  // ':' plus the name
    int param = 0;   // index into names
  };
  QString text;  // the statement as the server gets it: "::" turned into ":"
  std::vector<Occurrence> occurrences;
  QStringList names;  // distinct names in order of first appearance, as first written

  int indexOf(const QString& name) const;  // case-insensitive, -1 when absent
  // The text with every occurrence replaced by "?" (drivers that bind by position).
  QString positionalText() const;
};

ZORDA_DATA_EXPORT ParsedSql parseSql(const QString& sql);

// True when the statement holds nothing but comments and blanks: such update statements do nothing.
ZORDA_DATA_EXPORT bool isCommentOnly(const QString& sql);

}  // namespace zorda::data
