#include "database/docnumbers.h"

namespace zorda::database {

namespace {

int cnpjDigit(const QString& d, int count) {
  // Weights run 2..9 from the right, restarting after 9.
  int sum = 0;
  int weight = 2;
  for (int i = count - 1; i >= 0; --i) {
    sum += (d.at(i).unicode() - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int r = sum % 11;
  return r < 2 ? 0 : 11 - r;
}

int cpfDigit(const QString& d, int count) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += (d.at(i).unicode() - '0') * (count + 1 - i);
  const int r = (sum * 10) % 11;
  return r == 10 ? 0 : r;
}

}  // namespace

QString onlyDigits(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') out += c;
  }
  return out;
}

bool isValidCnpj(const QString& text) {
  const QString d = onlyDigits(text);
  if (d.size() != 14) return false;
  return cnpjDigit(d, 12) == d.at(12).unicode() - '0' && cnpjDigit(d, 13) == d.at(13).unicode() - '0';
}

bool isValidCpf(const QString& text) {
  const QString d = onlyDigits(text);
  if (d.size() != 11) return false;
  return cpfDigit(d, 9) == d.at(9).unicode() - '0' && cpfDigit(d, 10) == d.at(10).unicode() - '0';
}

QString formatCnpj(const QString& text) {
  const QString d = onlyDigits(text);
  if (d.size() != 14) return text;
  return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString formatCpf(const QString& text) {
  const QString d = onlyDigits(text);
  if (d.size() != 11) return text;
  return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

}  // namespace zorda::database
