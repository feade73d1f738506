/*
 * Parses a mask once into a list of positions, one for each character of the edit text, so an
 * index into that text is also an index into the list. Typed characters become edit text, edit
 * text becomes the value to store, and a stored value is laid out through the mask again. Checking
 * is separate from converting: valueFromText gives a value for incomplete text too, so isComplete
 * has to be asked on its own.
 */
#include "platform/data/editmask.h"

#include <QStringList>

namespace zorda::data {

EditMask::EditMask(const QString& mask) {
  // Split at the unescaped ';' separators: mask, save-literals flag, blank character.
  QStringList fields;
  QString current;
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask.at(i);
    // An escaped pair is copied whole, backslash included, so its ';' does not split and the
    // second pass still sees the escape. Once two fields are split off, a further ';' is ordinary
    // text, which lets ';' be the blank character.
    if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
      current += c;
      current += mask.at(++i);
    } else if (c == QLatin1Char(';') && fields.size() < 2) {
      fields << current;
      current.clear();
    } else {
      current += c;
    }
  }
  fields << current;
  if (fields.size() > 1 && !fields.at(1).isEmpty())
    saveLiterals_ = fields.at(1).at(0) != QLatin1Char('0');
  if (fields.size() > 2 && !fields.at(2).isEmpty())
    blank_ = fields.at(2).at(0);

  const QString m = fields.at(0);
  Case caseMode = Case::None;
  for (int i = 0; i < m.size(); ++i) {
    const QChar c = m.at(i);
    Position p;
    // The position takes the case mode in force here, so '>' or '<' affects only what follows it.
    // The directives continue the loop and add no position.
    p.caseMode = caseMode;
    switch (c.unicode()) {
      case '!': leadingBlanks_ = true; continue;
      case '>': caseMode = Case::Upper; continue;
      case '<':
        if (i + 1 < m.size() && m.at(i + 1) == QLatin1Char('>')) {
          caseMode = Case::None;
          ++i;
        } else {
          caseMode = Case::Lower;
        }
        continue;
      case '\\':
        p.literal = i + 1 < m.size() ? m.at(++i) : c;  // a closing backslash stands for itself
        break;
      case '0': p.kind = Kind::Digit; p.required = true; break;
      case '9': p.kind = Kind::Digit; break;
      case '#': p.kind = Kind::DigitOrSign; break;
      case 'L': p.kind = Kind::Letter; p.required = true; break;
      case 'l': p.kind = Kind::Letter; break;
      case 'A': p.kind = Kind::AlphaNum; p.required = true; break;
      case 'a': p.kind = Kind::AlphaNum; break;
      case 'C': p.kind = Kind::Any; p.required = true; break;
      case 'c': p.kind = Kind::Any; break;
      case '_': p.literal = QLatin1Char(' '); break;
      default: p.literal = c; break;
    }
    positions_.push_back(p);
  }
}

bool EditMask::accepts(const Position& p, QChar c) const {
  switch (p.kind) {
    case Kind::Literal: return c == p.literal;
    case Kind::Digit: return c.isDigit();
    case Kind::DigitOrSign: return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    case Kind::Letter: return c.isLetter();
    case Kind::AlphaNum: return c.isLetterOrNumber();
    case Kind::Any: return !c.isNull();
  }
  return false;
}

QChar EditMask::converted(const Position& p, QChar c) const {
  if (p.caseMode == Case::Upper)
    return c.toUpper();
  if (p.caseMode == Case::Lower)
    return c.toLower();
  return c;
}

QString EditMask::emptyText() const {
  QString t;
  for (const Position& p : positions_)
    t += p.kind == Kind::Literal ? p.literal : blank_;
  return t;
}

// With the mask 99/99/0000, typing 1/2/2024 gives 1_/2_/2024: each '/' meets an optional digit and
// jumps past the next '/'.
QString EditMask::applyTyped(const QString& typed) const {
  QString out = emptyText();
  int pos = 0;
  const int n = length();
  for (const QChar ch : typed) {
    bool consumed = false;
    while (pos < n && positions_[pos].kind == Kind::Literal) {
      if (ch == positions_[pos].literal) {
        ++pos;
        consumed = true;
        break;
      }
      ++pos;
    }
    // A character that matched its literal is spent. Going on would offer it to the next position
    // too, and an Any position would store it.
    if (consumed)
      continue;
    if (pos >= n)
      break;
    if (accepts(positions_[pos], ch)) {
      out[pos] = converted(positions_[pos], ch);
      ++pos;
      continue;
    }
    // A literal typed early jumps past the same literal further on, leaving the skipped positions blank.
    for (int j = pos + 1; j < n; ++j) {
      if (positions_[j].kind == Kind::Literal && positions_[j].literal == ch) {
        pos = j + 1;
        break;
      }
    }
  }
  return out;
}

QString EditMask::formatText(const QString& value) const {
  // With '!' the value stands at the end of the mask (its blanks were in front), else at the start.
  const int n = length();
  QString out(n, QLatin1Char(' '));
  const int step = leadingBlanks_ ? -1 : 1;
  int vi = leadingBlanks_ ? int(value.size()) - 1 : 0;
  const auto more = [&] { return vi >= 0 && vi < value.size(); };
  // With !99:00 the value 123 is laid from the right: 3, 2, then ':' which uses up nothing of the
  // value, then 1, giving " 1:23". Positions left over hold spaces, not the blank character, and
  // the value's characters are not checked against their positions.
  for (int k = 0; k < n; ++k) {
    const int i = leadingBlanks_ ? n - 1 - k : k;
    const Position& p = positions_[i];
    if (p.kind == Kind::Literal) {
      out[i] = p.literal;
      if (more() && value.at(vi) == p.literal)
        vi += step;
    } else if (more()) {
      out[i] = converted(p, value.at(vi));
      vi += step;
    }
  }
  return out;
}

bool EditMask::isComplete(const QString& editText) const {
  for (int i = 0; i < length(); ++i) {
    const Position& p = positions_[i];
    if (p.kind == Kind::Literal)
      continue;
    const QChar c = i < editText.size() ? editText.at(i) : blank_;
    const bool empty = c == blank_ || c == QLatin1Char(' ');
    // An empty position fails only when required, a filled one when its kind refuses the
    // character. Text shorter than the mask counts as blank from its end on.
    if (empty ? p.required : !accepts(p, c))
      return false;
  }
  return true;
}

bool EditMask::isBlank(const QString& editText) const {
  for (int i = 0; i < length(); ++i) {
    if (positions_[i].kind == Kind::Literal)
      continue;
    const QChar c = i < editText.size() ? editText.at(i) : blank_;
    if (c != blank_ && c != QLatin1Char(' '))
      return false;
  }
  return true;
}

QString EditMask::valueFromText(const QString& editText) const {
  if (isBlank(editText))
    return {};
  QString out;
  for (int i = 0; i < length(); ++i) {
    const Position& p = positions_[i];
    if (p.kind == Kind::Literal && !saveLiterals_)
      continue;
    QChar c = i < editText.size() ? editText.at(i) : blank_;
    // A saved literal that equals the blank character stays as it is; only unfilled positions
    // become spaces.
    if (p.kind != Kind::Literal && c == blank_)
      c = QLatin1Char(' ');
    out += c;
  }
  // With '!' the blanks of optional positions are leading and are not stored; without it, trailing.
  if (leadingBlanks_) {
    qsizetype n = 0;
    while (n < out.size() && out.at(n) == QLatin1Char(' '))
      ++n;
    out.remove(0, n);
  } else {
    // Blanks inside the value stay: with literals saved, 1_/2_/2024 is stored as "1 /2 /2024".
    while (out.endsWith(QLatin1Char(' ')))
      out.chop(1);
  }
  return out;
}

}  // namespace zorda::data
