#include "platform/printing/printerror.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace zorda::printing {

PrintError::PrintError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

const char* PrintCancelled::what() const noexcept {
  return "print cancelled";
}

QString printerProblem(const QPrinter& printer) {
  // A printer the system does not know leaves Qt writing a PDF to no file.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    const QFileInfo file(printer.outputFileName());
    if (!QFileInfo(file.absolutePath()).isWritable())
      return QStringLiteral("a pasta ") + file.absolutePath() + QStringLiteral(" não permite gravar o arquivo ") +
             file.fileName();
    return {};
  }
  const QString name = printer.printerName();
  if (name.isEmpty())
    return QPrinterInfo::availablePrinterNames().isEmpty()
               ? QStringLiteral("nenhuma impressora está configurada neste computador (CUPS)")
               : QStringLiteral("nenhuma impressora foi escolhida");
  if (QPrinterInfo::printerInfo(name).isNull())
    return QStringLiteral("a impressora ") + name + QStringLiteral(" não existe neste computador");
  if (printer.printerState() == QPrinter::Error)
    return QStringLiteral("a impressora ") + name + QStringLiteral(" recusou o trabalho");
  return {};
}

namespace {
QString cannotStart(const QString& printerName) {
  return QStringLiteral("Não foi possível iniciar a impressão na impressora ") + printerName;
}
}  // namespace

void choosePrinter(QPrinter& printer, const QString& name) {
  if (name.isEmpty())
    return;
  // Qt forgets a name the system does not know (the job would go to no printer, or to another):
  // the name asked for is the one the user must read.
  if (QPrinterInfo::printerInfo(name).isNull())
    throw PrintError(cannotStart(name) + QStringLiteral("\nMotivo: a impressora ") + name +
                     QStringLiteral(" não existe neste computador."));
  printer.setPrinterName(name);
}

void beginPrinting(QPainter& painter, QPrinter& printer) {
  const QString text = cannotStart(printer.printerName());
  // What is known to fail fails here, before the painter tries.
  QString problem = printerProblem(printer);
  if (problem.isEmpty() && painter.begin(&printer))
    return;
  if (problem.isEmpty())
    problem = printerProblem(printer);
  if (problem.isEmpty())
    problem = QStringLiteral("o sistema de impressão não aceitou o trabalho");
  throw PrintError(text + QStringLiteral("\nMotivo: ") + problem + QLatin1Char('.'));
}

}  // namespace zorda::printing
