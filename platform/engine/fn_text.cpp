// Oracle's character functions, counting characters (never bytes). The empty text is NULL: callers turn
// an empty result into NULL.

#include "platform/engine/fn_internal.h"

namespace ora::fn {

// Returns an empty string whenever nothing can be selected. A negative start counts from the end:
// with n = 5, start -2 becomes 4 and selects the last two characters, while -6 becomes 0 and is
// rejected. Start 0 is treated as 1.
QString substr(const QString& s, qint64 start, bool hasLength, qint64 length) {
  const qint64 n = s.size();
  if (start == 0) start = 1;
  if (start < 0) start = n + start + 1;
  if (start < 1 || start > n) return QString();
  if (hasLength) {
    if (length < 1) return QString();
    // Capping length at n keeps the cast to int from overflowing on a huge length; mid() itself
    // stops at the end of the text.
    return s.mid(static_cast<int>(start - 1), static_cast<int>(std::min<qint64>(length, n)));
  }
  return s.mid(static_cast<int>(start - 1));
}

// Returns a 1-based position, or 0 when there is no such match. The occurrence is checked first,
// so a bad one throws even where the search would give 0.
qint64 instr(const QString& s, const QString& sub, qint64 start, qint64 occurrence) {
  if (occurrence < 1)
    throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(occurrence));
  const qint64 n = s.size();
  if (start == 0 || sub.isEmpty() || sub.size() > n) return 0;
  if (start > 0) {
    qint64 from = start - 1;
    for (qint64 found = 0; from <= n - sub.size();) {
      const qint64 at = s.indexOf(sub, static_cast<int>(from));
      if (at < 0) return 0;
      if (++found == occurrence) return at + 1;
      // Advancing by one rather than by the match length lets matches overlap: 'aa' in 'aaa' has
      // its second occurrence at 2.
      from = at + 1;
    }
    return 0;
  }
  // Negative start: searching backwards from that position from the end.
  qint64 from = n + start;  // 0-based index where a match may start at the latest
  if (from < 0) return 0;
  // A match cannot start later than this. For 'bc' in 'abcabc' with start -1, from drops from 5 to
  // 4 and the result is 5.
  from = std::min<qint64>(from, n - sub.size());
  for (qint64 found = 0; from >= 0;) {
    const qint64 at = s.lastIndexOf(sub, static_cast<int>(from));
    if (at < 0) return 0;
    if (++found == occurrence) return at + 1;
    // After a match at index 0 this becomes -1, and the loop condition must stop there:
    // lastIndexOf() reads a negative index as counting from the end.
    from = at - 1;
  }
  return 0;
}

QString truncateToTextLimit(const QString& s, qsizetype maxBytes) {
  if (maxBytes == kMaxTextBytes && !exceedsTextLimit(s)) return s;
  qsizetype bytes = 0;
  qsizetype i = 0;
  while (i < s.size()) {
    // A surrogate pair is measured and kept as a unit, so the cut never splits it.
    const bool pair = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
    const char16_t u = s[i].unicode();
    const qsizetype width = pair ? 4 : u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    if (bytes + width > maxBytes) break;
    bytes += width;
    i += pair ? 2 : 1;
  }
  return s.left(i);
}

// Throws on both branches; the limit in force selects between the text error and the LOB error.
void textTooLong(qsizetype limit) {
  if (limit <= kMaxTextBytes) throw OraError(err::ConcatTooLong, QStringLiteral("result of string concatenation is too long"));
  throw OraError(err::LobTooLarge,
                 QStringLiteral("operation would exceed maximum size allowed for a LOB value (%1 bytes)").arg(kMaxLobBytes));
}

QString pad(const QString& s, qint64 n, const QString& padText, bool left) {
  if (n <= 0) return QString();
  // Each character needs at least one byte, so a wider result could not fit anyway.
  n = std::min<qint64>(n, kMaxTextBytes);
  const int width = static_cast<int>(n);
  if (s.size() >= width) return truncateToTextLimit(s.left(width));
  // Reached only when padding is needed; a text already long enough has been cut above even with
  // an empty padText.
  if (padText.isEmpty()) return QString();
  const int missing = width - s.size();
  // Rounds the repeat count up, then cuts the surplus: 5 missing with 'ab' gives three repeats,
  // 'ababab', cut to 'ababa'.
  QString fill = padText.repeated((missing + padText.size() - 1) / padText.size());
  fill.truncate(missing);
  if (!left) return truncateToTextLimit(s + fill);
  QString out = fill + s;
  if (!exceedsTextLimit(out)) return out;
  // The text keeps its place at the right end; the padding takes what room is left.
  const QString tail = truncateToTextLimit(s);
  return truncateToTextLimit(fill, kMaxTextBytes - utf8Size(tail)) + tail;
}

// The set is a collection of single characters, not a substring. A text made up wholly of them
// becomes empty, and an empty set trims nothing.
QString trimSet(const QString& s, const QString& set, bool leading, bool trailing) {
  int a = 0;
  int b = s.size();
  if (leading) {
    while (a < b && set.contains(s[a])) ++a;
  }
  if (trailing) {
    while (b > a && set.contains(s[b - 1])) --b;
  }
  return s.mid(a, b - a);
}

// Character by character, so that lengths never change (UPPER('ß') stays 'ß' as in Oracle).
QString upper(const QString& s) {
  QString out = s;
  for (QChar& c : out) c = c.toUpper();
  return out;
}

QString lower(const QString& s) {
  QString out = s;
  for (QChar& c : out) c = c.toLower();
  return out;
}

QString initcap(const QString& s) {
  QString out = s;
  bool wordStart = true;
  for (QChar& c : out) {
    // Digits belong to a word, so '2nd' stays '2nd', while an apostrophe ends one: "o'neil"
    // becomes "O'Neil".
    if (c.isLetterOrNumber()) {
      c = wordStart ? c.toUpper() : c.toLower();
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return out;
}

QString replaceText(const QString& s, const QString& from, const QString& to) {
  // QString::replace() with an empty search text would insert the replacement around every
  // character.
  if (from.isEmpty()) return s;
  QString out = s;
  out.replace(from, to);
  return out;
}

QString translateText(const QString& s, const QString& from, const QString& to) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    // The first position counts when a character is repeated in 'from'. With from 'ab' and to 'x',
    // 'abcb' becomes 'xc'.
    const int k = from.indexOf(c);
    if (k < 0) {
      out += c;
    } else if (k < to.size()) {
      out += to[k];
    }
    // A character of 'from' without a counterpart in 'to' is deleted.
  }
  return out;
}

QString chr(qint64 n) {
  if (n < 0 || n > 0xFFFFFFFFLL) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(n));
  if (n < 256) return QString(QChar(static_cast<ushort>(n)));
  // Larger codes are the bytes of a UTF-8 character, as CHR gives them in an AL32UTF8 database.
  QByteArray bytes;
  // Takes the lowest byte first and prepends, leaving the highest byte in front: 50089 (0xC3A9)
  // gives C3 A9, which decodes to 'é'.
  for (qint64 v = n; v; v >>= 8) bytes.prepend(static_cast<char>(v & 0xFF));
  const QString s = QString::fromUtf8(bytes);
  if (s.contains(QChar::ReplacementCharacter)) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(n));
  return s;
}

// Compiles the pattern into items, then matches greedily without recursion, going back only to the
// latest '%'. The whole value must match.
bool like(const QString& value, const QString& pattern, const QChar* escape) {
  // Pattern items: literal characters, '_' (one character), '%' (any run).
  enum Kind : char { Lit, One, Many };
  struct Item {
    Kind kind;
    QChar c;
  };
  QVarLengthArray<Item, 64> items;
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    // Tested before the wildcards, so an escaped '%' or '_' becomes a literal, as does a doubled
    // escape character.
    if (escape && c == *escape) {
      if (i + 1 >= pattern.size() ||
          (pattern[i + 1] != QLatin1Char('%') && pattern[i + 1] != QLatin1Char('_') && pattern[i + 1] != *escape))
        throw OraError(1424, QStringLiteral("missing or illegal character following the escape character"));
      items.append({Lit, pattern[++i]});
    } else if (c == QLatin1Char('%')) {
      if (items.isEmpty() || items.last().kind != Many) items.append({Many, c});
    } else if (c == QLatin1Char('_')) {
      items.append({One, c});
    } else {
      items.append({Lit, c});
    }
  }
  const int np = items.size();
  const int ns = value.size();
  int p = 0;
  int s = 0;
  int starP = -1;
  int starS = 0;
  while (s < ns) {
    if (p < np && (items[p].kind == One || (items[p].kind == Lit && items[p].c == value[s]))) {
      ++p;
      ++s;
    } else if (p < np && items[p].kind == Many) {
      starP = p++;
      starS = s;
    } else if (starP >= 0) {
      // On a mismatch the latest '%' takes one more character and matching resumes after it. For
      // 'abcbd' against 'a%bd', the try at index 1 fails on 'c', index 2 fails at once, and index
      // 3 matches 'bd'. Earlier '%' items need no retry, since a later one can absorb whatever
      // they would.
      p = starP + 1;
      s = ++starS;
    } else {
      return false;
    }
  }
  while (p < np && items[p].kind == Many) ++p;
  return p == np;
}

}  // namespace ora::fn
