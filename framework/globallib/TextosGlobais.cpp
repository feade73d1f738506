#include "framework/globallib/TextosGlobais.h"

#include <QRegularExpression>

namespace zorda::framework {

namespace {

// The original's Trim: every character up to the blank (controls included) on both sides.
QString apara(const QString& t) {
  qsizetype i = 0, n = t.size();
  while (i < n && t.at(i).unicode() <= ' ')
    ++i;
  while (n > i && t.at(n - 1).unicode() <= ' ')
    --n;
  return t.mid(i, n - i);
}

// Lines as a string list reads them: CR LF, CR or LF ends a line; a final break adds no line.
const QRegularExpression& quebraDeLinha() {
  static const QRegularExpression re(QStringLiteral("\r\n|\r|\n"));
  return re;
}

QStringList linhas(const QString& texto) {
  QStringList r = texto.split(quebraDeLinha());
  if (!r.isEmpty() && r.last().isEmpty())
    r.removeLast();
  return r;
}

}  // namespace

QString NomeArquivoValido(const QString& Texto) {
  QString r = Texto;
  for (QChar& c : r)
    if (QStringLiteral("\\/:*?\"<>|").contains(c))
      c = QLatin1Char('-');
  return r;
}

QString RetiraSeparadores(const QString& Texto) {
  QString r;
  for (QChar c : Texto)
    if (!QString::fromUtf8("!:<>?Çç").contains(c))
      r += c;
  return r;
}

QString TextoEmLinha(const QString& Texto) {
  // One line (the usual case: a description, an observation typed on one line) is its trimmed self.
  if (!Texto.contains(u'\r') && !Texto.contains(u'\n'))
    return apara(Texto);
  QString r;
  for (const QString& l : linhas(Texto))
    r += apara(l) + QLatin1Char(' ');
  return apara(r);
}

QStringList SeparaTexto(const QString& Texto, const QString& Separador) {
  QString t = Texto;
  t.remove(quebraDeLinha());
  if (t.isEmpty())
    return {};
  if (Separador.isEmpty())
    return {t};
  QStringList r;
  QString parte;
  for (QChar c : t) {
    if (Separador.contains(c)) {
      r << parte;
      parte.clear();
    } else {
      parte += c;
    }
  }
  r << parte;
  return r;
}

QString MesExtenso(int Mes) { return zorda::rotinas::NomeMes(Mes); }

QVariant IIf(bool Condicao, const QVariant& Verdadeiro, const QVariant& Falso) {
  return Condicao ? Verdadeiro : Falso;
}

}  // namespace zorda::framework
