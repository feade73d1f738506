#include "edoc/U_eDoc_LeituraMDFe.h"

namespace zorda::edoc {

namespace {
QString limpo(QString t) { return t.replace(u'|', u' ').replace(u';', u' ').trimmed(); }
// The text after the marker; the whole text when the marker is missing.
QString depois(const QString& t, const QString& marca) {
  const qsizetype i = t.indexOf(marca);
  return i < 0 ? t : t.mid(i + marca.size());
}
QString antes(const QString& t, const QString& marca) {
  const qsizetype i = t.indexOf(marca);
  return i < 0 ? t : t.left(i);
}
}  // namespace

TStatusMDFe lerStatusMDFe(const QString& retorno) {
  TStatusMDFe s;
  QString texto = depois(retorno, QStringLiteral("AMBIENTE="));
  s.ambiente = limpo(antes(texto, QStringLiteral("MODOATUAL")));
  texto = depois(texto, QStringLiteral("MODOATUAL="));
  s.modo = (texto.left(10).toUpper().contains(QLatin1String("NORMAL")) ? texto.left(6) : texto.left(12)).trimmed();
  texto = depois(texto, QStringLiteral("NORMAL=")).mid(4);
  s.sefaz = limpo(antes(texto, QString::fromUtf8("[Estatística]")));
  return s;
}

}  // namespace zorda::edoc
