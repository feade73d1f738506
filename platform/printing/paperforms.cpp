#include "platform/printing/paperforms.h"

#include <QPrinterInfo>
#include <QSettings>

namespace zorda::printing {

namespace {
// QSettings separates groups by "/" and "\": such characters of a printer or form name are kept out
// of the key.
QString chave(QString s) {
  s.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  return s;
}
QString grupo(const QString& printer) { return QStringLiteral("impressao/formularios/") + chave(printer); }
}  // namespace

QString defaultPrinterName() {
  const QString fromEnv = qEnvironmentVariable("ZORDA_IMPRESSORA_PADRAO");
  if (!fromEnv.isEmpty()) return fromEnv;
  return QPrinterInfo::defaultPrinterName();
}

void setCustomPaperForm(const QString& printer, const QString& formName, const QSizeF& sizeMm) {
  QSettings s;
  s.beginGroup(grupo(printer));
  s.setValue(QStringLiteral("formas/") + chave(formName), QStringLiteral("%1x%2").arg(sizeMm.width()).arg(sizeMm.height()));
  s.setValue(QStringLiteral("selecionada"), formName);
}

QList<PaperForm> paperForms(const QString& printer) {
  QSettings s;
  s.beginGroup(grupo(printer) + QStringLiteral("/formas"));
  QList<PaperForm> out;
  for (const QString& k : s.childKeys()) {
    const QStringList wh = s.value(k).toString().split(QLatin1Char('x'));
    if (wh.size() == 2) out.append({k, QSizeF(wh[0].toDouble(), wh[1].toDouble())});
  }
  return out;
}

bool selectPaperForm(const QString& printer, const QString& formName) {
  for (const PaperForm& f : paperForms(printer)) {
    if (f.name == chave(formName)) {
      QSettings().setValue(grupo(printer) + QStringLiteral("/selecionada"), formName);
      return true;
    }
  }
  return false;
}

QString selectedPaperForm(const QString& printer) {
  return QSettings().value(grupo(printer) + QStringLiteral("/selecionada")).toString();
}

}  // namespace zorda::printing
