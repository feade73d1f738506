#include "edoc/U_eDoc_LeituraMDFe.h"

#include <QRegularExpression>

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

QString chaveLinhaMDFe(const QString& linha, const QString& delimitador) {
  const qsizetype d = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
  if (d < 0)
    return QString();
  const QString resto = linha.mid(d + delimitador.size());
  const qsizetype f = resto.indexOf(delimitador);
  return (f < 0 ? resto : resto.left(f)).trimmed();
}

QStringList lerChavesEnvioMDFe(const QString& retorno, const QString& delimitador) {
  QStringList chaves;
  static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
  for (const QString& linha : retorno.split(quebra)) {
    // A field "999", not any "999": keys and protocols hold those digits too.
    const bool contingencia = (!delimitador.isEmpty() && linha.split(delimitador).contains(QLatin1String("999"))) ||
                              linha.toUpper().contains(QString::fromUtf8("CONTINGÊNCIA"));
    QString chave;
    if (contingencia) {
      const qsizetype d = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
      chave = (d < 0 ? linha : linha.left(d)).trimmed();
    } else {
      chave = chaveLinhaMDFe(linha, delimitador);
    }
    if (!chave.isEmpty())
      chaves << chave;
  }
  return chaves;
}

QString lerXMLCancelamentoMDFe(const QString& retorno) {
  QString xml = retorno.mid(9);
  const QString fim = QStringLiteral("</procCancMDFe>");
  const qsizetype f = xml.indexOf(fim);
  if (f >= 0)
    xml.truncate(f + fim.size());
  return xml;
}

}  // namespace zorda::edoc
