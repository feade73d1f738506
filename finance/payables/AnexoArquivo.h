#pragma once
// A stored attachment handed to the desktop: its content goes into a new folder of its own under the
// process's private temporary folder, under the name part of the stored name only (no folder, no
// "..", no control characters; "anexo" when nothing is left), readable and writable by the user
// alone and never executable, and is opened through DesktopLauncher.

#include "finance/payables/zorda_payables_export.h"

#include <QByteArray>
#include <QString>

namespace zorda::finance::payables {

// The name part of a stored file name as it is written to disk.
ZORDA_PAYABLES_EXPORT QString nomeArquivoAnexo(const QString& nomeGuardado);
// Writes the content as above and returns its full path; throws zorda::ui::Error when it cannot.
ZORDA_PAYABLES_EXPORT QString gravaArquivoAnexo(const QString& nomeGuardado, const QByteArray& conteudo);
// gravaArquivoAnexo, then the desktop's "open".
ZORDA_PAYABLES_EXPORT void abreArquivoAnexo(const QString& nomeGuardado, const QByteArray& conteudo);

}  // namespace zorda::finance::payables
