#include "platform/printing/printdialogs.h"

#include "platform/printing/U_Preview.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zorda::printing {

bool QtPrintDialogs::matrixSetup(MatrixSetupChoice& choice) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Configurar Impressão"));
  auto* form = new QFormLayout(&dialog);
  auto* printers = new QComboBox(&dialog);
  printers->setObjectName(QStringLiteral("impressoras"));
  printers->addItem(QStringLiteral("(Impressora padrão)"), QString());
  for (const QString& name : QPrinterInfo::availablePrinterNames()) printers->addItem(name, name);
  // Printing to a file: the entry carries no printer name, the file is chosen beside it.
  printers->addItem(QStringLiteral("PDF"), QStringLiteral("\x01pdf"));
  const int pdfEntry = printers->count() - 1;
  const int current = choice.pdfFile.isEmpty() ? printers->findData(choice.printerName) : pdfEntry;
  printers->setCurrentIndex(current < 0 ? 0 : current);
  auto* file = new QLineEdit(choice.pdfFile, &dialog);
  file->setObjectName(QStringLiteral("arquivo"));
  auto* browse = new QPushButton(QStringLiteral("..."), &dialog);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file, 1);
  fileRow->addWidget(browse);
  auto* copies = new QSpinBox(&dialog);
  copies->setRange(1, 999);
  copies->setValue(choice.copies);
  auto* preview = new QCheckBox(QStringLiteral("Visualizar antes de imprimir"), &dialog);
  preview->setChecked(choice.preview);
  form->addRow(QStringLiteral("Impressora"), printers);
  form->addRow(QStringLiteral("Arquivo"), fileRow);
  form->addRow(QStringLiteral("Cópias"), copies);
  form->addRow(preview);
  auto choosingFile = [&] {
    const bool pdf = printers->currentIndex() == pdfEntry;
    file->setEnabled(pdf);
    browse->setEnabled(pdf);
  };
  choosingFile();
  QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, choosingFile);
  // The name the save dialog confirmed (its own question covers a file that is there already, with
  // the ".pdf" it adds).
  QString confirmed;
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
    QFileDialog save(&dialog, QStringLiteral("Salvar como PDF"), file->text(), QStringLiteral("PDF (*.pdf)"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(QStringLiteral("pdf"));
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
      return;
    confirmed = save.selectedFiles().first();
    file->setText(confirmed);
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (printers->currentIndex() == pdfEntry) {
      // A file is needed to print to PDF: without one the dialog asks for it.
      if (file->text().trimmed().isEmpty()) {
        browse->click();
        if (file->text().trimmed().isEmpty()) return;
      }
      // A file that is there already and was not confirmed in the save dialog is written over only
      // when the operator says so, asked as the report export asks it.
      const QString name = file->text().trimmed();
      if (name != confirmed && QFileInfo::exists(name) &&
          QMessageBox::warning(&dialog, QStringLiteral("Configurar Impressão"),
                               QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    }
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printers->currentIndex() == pdfEntry) {
    choice.printerName.clear();
    choice.pdfFile = file->text().trimmed();
  } else {
    choice.printerName = printers->currentData().toString();
    choice.pdfFile.clear();
  }
  choice.copies = copies->value();
  choice.preview = preview->isChecked();
  return true;
}

bool QtPrintDialogs::matrixPreview(const MatrixDocument& document, TStatBut printButton) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Visualização"));
  dialog.setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(&dialog);
  auto* bar = new QHBoxLayout;
  auto* print = new QPushButton(QStringLiteral("&Imprime"), &dialog);
  print->setEnabled(printButton == TStatBut::Ativo);
  print->setVisible(printButton != TStatBut::Invisivel);
  auto* previous = new QPushButton(QStringLiteral("<"), &dialog);
  auto* next = new QPushButton(QStringLiteral(">"), &dialog);
  auto* status = new QLabel(&dialog);
  auto* close = new QPushButton(QStringLiteral("&Sair"), &dialog);
  bar->addWidget(close);
  bar->addWidget(print);
  bar->addWidget(previous);
  bar->addWidget(next);
  bar->addWidget(status);
  bar->addStretch();
  layout->addLayout(bar);
  auto* scroll = new QScrollArea(&dialog);
  auto* view = new QLabel;
  scroll->setWidget(view);
  layout->addWidget(scroll, 1);

  int page = 0;
  auto show = [&] {
    if (document.pages.isEmpty()) return;
    const MatrixPage& p = document.pages.at(page);
    const double dpi = dialog.logicalDpiX();
    QImage image(int(std::max(8.5, p.columns / charsPerInch(p.pitch) + 0.5) * dpi),
                 int(std::max(1.0, p.lines / linesPerInch(p.lpp)) * dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderMatrixPage(painter, p, dpi, dpi);
    painter.end();
    view->setPixmap(QPixmap::fromImage(image));
    view->resize(image.size());
    status->setText(QStringLiteral("Página %1 de %2").arg(page + 1).arg(document.pages.size()));
  };
  QObject::connect(previous, &QPushButton::clicked, &dialog, [&] {
    page = std::max(0, page - 1);
    show();
  });
  QObject::connect(next, &QPushButton::clicked, &dialog, [&] {
    page = std::min(int(document.pages.size()) - 1, page + 1);
    show();
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(print, &QPushButton::clicked, &dialog, &QDialog::accept);
  show();
  return dialog.exec() == QDialog::Accepted && printButton == TStatBut::Ativo;
}

bool QtPrintDialogs::printerDialog(PrinterChoice& choice) {
  QPrinter printer;
  if (!choice.printerName.isEmpty()) printer.setPrinterName(choice.printerName);
  printer.setCopyCount(choice.copies);
  if (choice.fromPage > 0) printer.setFromTo(choice.fromPage, choice.toPage);
  QPrintDialog dialog(&printer);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Qt's dialog offers "Print to File (PDF)": the file named there is where the job goes.
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  choice.pdfFile = toFile ? printer.outputFileName() : QString();
  choice.printerName = toFile ? QString() : printer.printerName();
  choice.copies = printer.copyCount();
  if (printer.printRange() == QPrinter::PageRange) {
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
  } else {
    choice.fromPage = 0;
    choice.toPage = 0;
  }
  return true;
}

void QtPrintDialogs::reportPreview(Report& report) {
  TF_Preview preview;
  preview.Execute(report);
}

}  // namespace zorda::printing
