#include "platform/printing/matrixdocument.h"

#include <QHash>

namespace zorda::printing {

double linesPerInch(TLinha lpp) {
  return lpp == TLinha::Oito ? 8.0 : 6.0;
}

double charsPerInch(TSize size) {
  switch (size) {
    case TSize::S05cpp: return 5.0;
    case TSize::S10cpp: return 10.0;
    case TSize::S12cpp: return 12.0;
    case TSize::S15cpp: return 15.0;
    case TSize::S17cpp: return 17.0;
    case TSize::S20cpp: return 20.0;
  }
  return 10.0;
}

double textCharsPerInch(TSize pageDefault, TTiposFonte styles) {
  double cpi = charsPerInch(pageDefault);
  if (styles & TTipoFonte::comp12)
    cpi = 12.0;
  else if (styles & TTipoFonte::comp15)
    cpi = 15.0;
  else if (styles & TTipoFonte::comp17)
    cpi = 17.0;
  else if (styles & TTipoFonte::comp20)
    cpi = 20.0;
  if (styles & TTipoFonte::expandido) cpi /= 2.0;
  return cpi;
}

QString stylesName(TTiposFonte styles) {
  static const struct {
    TTipoFonte flag;
    const char* name;
  } names[] = {
      {TTipoFonte::negrito, "negrito"},     {TTipoFonte::italico, "italico"}, {TTipoFonte::sublinhado, "sublinhado"},
      {TTipoFonte::expandido, "expandido"}, {TTipoFonte::comp12, "comp12"},   {TTipoFonte::comp15, "comp15"},
      {TTipoFonte::comp17, "comp17"},       {TTipoFonte::comp20, "comp20"},
  };
  QStringList parts;
  for (const auto& n : names)
    if (styles & n.flag) parts << QString::fromLatin1(n.name);
  return parts.isEmpty() ? QStringLiteral("normal") : parts.join(QLatin1Char('+'));
}

TLinha MatrixPage::lppOfLine(int line) const {
  TLinha result = lpp;
  for (const MatrixSpacing& s : spacing) {
    if (s.fromLine > line) break;
    result = s.lpp;
  }
  return result;
}

double MatrixPage::lineTopInches(int line) const {
  if (spacing.isEmpty()) return (line - 1) / linesPerInch(lpp);
  double top = 0;
  for (int l = 1; l < line; ++l) top += 1.0 / linesPerInch(lppOfLine(l));
  return top;
}

QStringList MatrixPage::grid() const {
  QStringList rows;
  for (int i = 0; i < lines; ++i) rows << QString();
  for (const MatrixText& t : texts) {
    if (t.line < 1 || t.column < 1) continue;
    while (rows.size() < t.line) rows << QString();
    QString& row = rows[t.line - 1];
    const int start = t.column - 1;
    if (row.size() < start + t.text.size()) row = row.leftJustified(start + t.text.size(), QLatin1Char(' '));
    for (int k = 0; k < t.text.size(); ++k) {
      const QChar c = t.text.at(k);
      if (c != QLatin1Char(' ') || row.at(start + k) == QLatin1Char(' ')) row[start + k] = c;
    }
  }
  for (QString& row : rows) {
    while (row.endsWith(QLatin1Char(' '))) row.chop(1);
  }
  return rows;
}

QStringList MatrixPage::placedTexts() const {
  QStringList out;
  for (const MatrixText& t : texts)
    out << QStringLiteral("%1,%2 [%3] %4").arg(t.line).arg(t.column).arg(stylesName(t.styles), t.text);
  return out;
}

QString stripAccents(const QString& text) {
  static const QHash<QChar, QString> map = [] {
    QHash<QChar, QString> m;
    const QString from = QString::fromUtf8("áàâãäåÁÀÂÃÄÅéèêëÉÈÊËíìîïÍÌÎÏóòôõöÓÒÔÕÖúùûüÚÙÛÜçÇñÑýÿÝ");
    const QString to = QStringLiteral("aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY");
    for (int i = 0; i < from.size(); ++i) m.insert(from.at(i), QString(to.at(i)));
    m.insert(QChar(0x00BA), QStringLiteral("o"));  // º
    m.insert(QChar(0x00AA), QStringLiteral("a"));  // ª
    m.insert(QChar(0x00B0), QStringLiteral("o"));  // °
    m.insert(QChar(0x00B4), QStringLiteral("'"));
    m.insert(QChar(0x0060), QStringLiteral("'"));
    m.insert(QChar(0x00A8), QString());
    return m;
  }();
  // Plain ASCII (nearly every text a layout places) comes back as it is, without a copy.
  // (one pass over the code units without a branch per character)
  const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
  char16_t bits = 0;
  for (qsizetype i = 0, n = text.size(); i < n; ++i) bits |= units[i];
  if (bits < 0x80)
    return text;
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      out += c;
      continue;
    }
    const auto it = map.constFind(c);
    if (it != map.constEnd()) {
      out += *it;
    } else {
      // Anything else is decomposed and keeps its base letter when it has one.
      const QString d = QString(c).normalized(QString::NormalizationForm_KD);
      QString plain;
      for (QChar k : d)
        if (k.unicode() < 0x80) plain += k;
      out += plain.isEmpty() ? QStringLiteral("?") : plain;
    }
  }
  return out;
}

}  // namespace zorda::printing
