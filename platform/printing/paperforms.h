#pragma once
// Named paper forms of a printer, in place of the spooler's user forms: a form made for a printer
// stays in its list (setting "impressao/formularios/<printer>/<name>" = "width x height" in mm) and
// the one last selected is the printer's form. Making a form under an existing name replaces it.

#include "platform/printing/zorda_printing_export.h"

#include <QList>
#include <QSizeF>
#include <QString>

namespace zorda::printing {

struct ZORDA_PRINTING_EXPORT PaperForm {
  QString name;
  QSizeF sizeMm;
};

// The system's default printer; empty when there is none.
ZORDA_PRINTING_EXPORT QString defaultPrinterName();

// Makes (or remakes) the form on the printer and selects it.
ZORDA_PRINTING_EXPORT void setCustomPaperForm(const QString& printer, const QString& formName, const QSizeF& sizeMm);
// Selects an existing form of the printer; false when the printer has no such form.
ZORDA_PRINTING_EXPORT bool selectPaperForm(const QString& printer, const QString& formName);
ZORDA_PRINTING_EXPORT QList<PaperForm> paperForms(const QString& printer);
// The selected form's name ("" when none).
ZORDA_PRINTING_EXPORT QString selectedPaperForm(const QString& printer);

}  // namespace zorda::printing
