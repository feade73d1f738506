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
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zorda::printing {

namespace {

const QString kPdfEntry = QStringLiteral("\x01pdf");

// The printer choice the set-up and the printer dialog share: "(Impressora padrão)", the system's
// printers and, when printing to a file is allowed, "PDF" with its file beside it.
struct EscolhaImpressora {
  QComboBox* printers = nullptr;
  QLineEdit* file = nullptr;
  QPushButton* browse = nullptr;
  QHBoxLayout* fileRow = nullptr;
  int pdfEntry = -1;
  QString confirmed;  // the name the save dialog confirmed (its own question covers a file there already)

  EscolhaImpressora(QDialog& dialog, const QString& printerName, const QString& pdfFile, bool toFile) {
    printers = new QComboBox(&dialog);
    printers->setObjectName(QStringLiteral("impressoras"));
    printers->addItem(QStringLiteral("(Impressora padrão)"), QString());
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printers->addItem(name, name);
    if (toFile) {
      // Printing to a file: the entry carries no printer name, the file is chosen beside it.
      printers->addItem(QStringLiteral("PDF"), kPdfEntry);
      pdfEntry = printers->count() - 1;
    }
    const int current = !pdfFile.isEmpty() && toFile ? pdfEntry : printers->findData(printerName);
    printers->setCurrentIndex(current < 0 ? 0 : current);
    file = new QLineEdit(pdfFile, &dialog);
    file->setObjectName(QStringLiteral("arquivo"));
    browse = new QPushButton(QStringLiteral("..."), &dialog);
    fileRow = new QHBoxLayout;
    fileRow->addWidget(file, 1);
    fileRow->addWidget(browse);
    file->setVisible(toFile);
    browse->setVisible(toFile);
    auto choosingFile = [this] {
      const bool pdf = pdf_();
      file->setEnabled(pdf);
      browse->setEnabled(pdf);
    };
    choosingFile();
    QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, choosingFile);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [this, &dialog] {
      QFileDialog save(&dialog, QStringLiteral("Salvar como PDF"), file->text(), QStringLiteral("PDF (*.pdf)"));
      save.setAcceptMode(QFileDialog::AcceptSave);
      save.setDefaultSuffix(QStringLiteral("pdf"));
      if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty()) return;
      confirmed = save.selectedFiles().first();
      file->setText(confirmed);
    });
  }
  bool pdf_() const { return pdfEntry >= 0 && printers->currentIndex() == pdfEntry; }
  // On OK: a file is needed to print to PDF (without one the save dialog asks for it), and a file
  // that is there already and was not confirmed in the save dialog is written over only when the
  // operator says so, asked as the report export asks it.
  bool aceita(QDialog& dialog) {
    if (!pdf_()) return true;
    if (file->text().trimmed().isEmpty()) {
      browse->click();
      if (file->text().trimmed().isEmpty()) return false;
    }
    const QString name = file->text().trimmed();
    return name == confirmed || !QFileInfo::exists(name) ||
           QMessageBox::warning(&dialog, dialog.windowTitle(),
                                QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  }
  QString printerName() const { return pdf_() ? QString() : printers->currentData().toString(); }
  QString pdfFile() const { return pdf_() ? file->text().trimmed() : QString(); }
};

}  // namespace

bool QtPrintDialogs::matrixSetup(MatrixSetupChoice& choice) {
  QDialog dialog;
  dialog.setWindowTitle(choice.caption.isEmpty() ? QStringLiteral("Configurar Impressão") : choice.caption);
  auto* form = new QFormLayout(&dialog);
  EscolhaImpressora escolha(dialog, choice.printerName, choice.pdfFile, true);
  auto* copies = new QSpinBox(&dialog);
  copies->setRange(1, 999);
  copies->setValue(choice.copies);
  auto* preview = new QCheckBox(QStringLiteral("Visualizar antes de imprimir"), &dialog);
  preview->setChecked(choice.preview);
  form->addRow(QStringLiteral("Impressora"), escolha.printers);
  form->addRow(QStringLiteral("Arquivo"), escolha.fileRow);
  form->addRow(QStringLiteral("Cópias"), copies);
  form->addRow(preview);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (escolha.aceita(dialog)) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.printerName = escolha.printerName();
  choice.pdfFile = escolha.pdfFile();
  choice.copies = copies->value();
  choice.preview = preview->isChecked();
  return true;
}

bool QtPrintDialogs::matrixPreview(const MatrixDocument& document, TStatBut printButton) {
  return matrixPreview(document, printButton, TStatBut::Invisivel, {});
}

bool QtPrintDialogs::matrixPreview(const MatrixDocument& document, TStatBut printButton, TStatBut setupButton,
                                   const std::function<bool()>& setup) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Visualização"));
  dialog.setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(&dialog);
  auto* bar = new QHBoxLayout;
  auto* print = new QPushButton(QStringLiteral("&Imprime"), &dialog);
  print->setEnabled(printButton == TStatBut::Ativo);
  print->setVisible(printButton != TStatBut::Invisivel);
  auto* configura = new QPushButton(QStringLiteral("&Configurar"), &dialog);
  configura->setObjectName(QStringLiteral("configurar"));
  configura->setEnabled(setupButton == TStatBut::Ativo && setup);
  configura->setVisible(setupButton != TStatBut::Invisivel);
  auto* previous = new QPushButton(QStringLiteral("<"), &dialog);
  auto* next = new QPushButton(QStringLiteral(">"), &dialog);
  auto* status = new QLabel(&dialog);
  auto* close = new QPushButton(QStringLiteral("&Sair"), &dialog);
  bar->addWidget(close);
  bar->addWidget(print);
  bar->addWidget(configura);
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
  QObject::connect(configura, &QPushButton::clicked, &dialog, [&] {
    if (setup) setup();
  });
  show();
  return dialog.exec() == QDialog::Accepted && printButton == TStatBut::Ativo;
}

bool QtPrintDialogs::printerDialog(PrinterChoice& choice) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Imprimir"));
  auto* form = new QFormLayout(&dialog);
  EscolhaImpressora escolha(dialog, choice.printerName, choice.pdfFile, choice.allowPrintToFile);
  form->addRow(QStringLiteral("Impressora"), escolha.printers);
  if (choice.allowPrintToFile) form->addRow(QStringLiteral("Arquivo"), escolha.fileRow);
  auto* copies = new QSpinBox(&dialog);
  copies->setObjectName(QStringLiteral("copias"));
  copies->setRange(1, 999);
  copies->setValue(std::max(1, choice.copies));
  form->addRow(QStringLiteral("Cópias"), copies);
  // The pages: all, or a range.
  auto* todas = new QRadioButton(QStringLiteral("Todas"), &dialog);
  todas->setObjectName(QStringLiteral("todas"));
  auto* intervalo = new QRadioButton(QStringLiteral("Páginas"), &dialog);
  intervalo->setObjectName(QStringLiteral("intervalo"));
  auto* de = new QSpinBox(&dialog);
  de->setObjectName(QStringLiteral("de"));
  auto* ate = new QSpinBox(&dialog);
  ate->setObjectName(QStringLiteral("ate"));
  de->setRange(1, 9999);
  ate->setRange(1, 9999);
  de->setValue(choice.fromPage > 0 ? choice.fromPage : 1);
  ate->setValue(choice.toPage > 0 ? choice.toPage : de->value());
  (choice.fromPage > 0 ? intervalo : todas)->setChecked(true);
  auto* paginas = new QHBoxLayout;
  paginas->addWidget(todas);
  paginas->addWidget(intervalo);
  paginas->addWidget(de);
  paginas->addWidget(new QLabel(QStringLiteral("a"), &dialog));
  paginas->addWidget(ate);
  form->addRow(QStringLiteral("Páginas"), paginas);
  auto faixa = [&] {
    de->setEnabled(intervalo->isChecked());
    ate->setEnabled(intervalo->isChecked());
  };
  faixa();
  QObject::connect(intervalo, &QRadioButton::toggled, &dialog, faixa);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (escolha.aceita(dialog)) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.printerName = escolha.printerName();
  choice.pdfFile = escolha.pdfFile();
  choice.copies = copies->value();
  if (intervalo->isChecked()) {
    choice.fromPage = de->value();
    choice.toPage = std::max(de->value(), ate->value());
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
