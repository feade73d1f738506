#pragma once
// Edit masks in the original's syntax (not Qt's input masks):
//   "!99/99/0000;1;_"   mask ; save literals (1) or not (0) ; blank character (default '_')
//   0 required digit   9 optional digit   # optional digit or sign
//   L required letter  l optional letter  A required letter/digit  a optional  C required any  c optional
//   > upper case from here   < lower case   <> no case change   \ next character is a literal
//   ! optional characters show as leading blanks   _ a literal blank   anything else is a literal
// The engine builds the edit text from what is typed, checks it, and gives the value to store.

#include "platform/data/zorda_data_export.h"

#include <QString>
#include <vector>

namespace zorda::data {

class ZORDA_DATA_EXPORT EditMask {
 public:
  explicit EditMask(const QString& mask);

  bool isEmpty() const { return positions_.empty(); }
  bool savesLiterals() const { return saveLiterals_; }
  QChar blank() const { return blank_; }
  int length() const { return int(positions_.size()); }

  // Literals and blanks: what an empty editor shows.
  QString emptyText() const;
  // The edit text for typed characters: each goes to the next position that takes it (a typed literal
  // steps over the same literal); characters no position takes are refused, as the editor refuses them.
  QString applyTyped(const QString& typed) const;
  // A stored value shown through the mask (with or without its literals).
  QString formatText(const QString& value) const;
  // Every required position filled, every filled position acceptable.
  bool isComplete(const QString& editText) const;
  bool isBlank(const QString& editText) const;
  // What the field stores: literals kept or dropped as the mask says, blanks as spaces, trailing
  // blanks trimmed; empty when nothing was typed.
  QString valueFromText(const QString& editText) const;

 private:
  enum class Kind { Literal, Digit, DigitOrSign, Letter, AlphaNum, Any };
  enum class Case { None, Upper, Lower };
  struct Position {
    Kind kind = Kind::Literal;
    bool required = false;
    Case caseMode = Case::None;
    QChar literal;
  };
  bool accepts(const Position& p, QChar c) const;
  QChar converted(const Position& p, QChar c) const;

  std::vector<Position> positions_;
  bool saveLiterals_ = true;
  bool leadingBlanks_ = false;
  QChar blank_ = QLatin1Char('_');
};

}  // namespace zorda::data
