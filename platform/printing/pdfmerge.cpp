#include "platform/printing/pdfmerge.h"

#include "platform/printing/printerror.h"

#define POINTERHOLDER_TRANSITION 4
#include <QFile>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace zorda::printing {

void PdfMerge::merge(const QStringList& inputs, const QString& output) {
  if (inputs.isEmpty()) throw PrintError(QStringLiteral("Nenhum arquivo PDF para juntar."));
  QPDF merged;
  merged.emptyPDF();
  QPDFPageDocumentHelper mergedPages(merged);
  std::vector<std::unique_ptr<QPDF>> sources;  // must outlive the write
  for (const QString& input : inputs) {
    try {
      auto source = std::make_unique<QPDF>();
      const QByteArray inputName = QFile::encodeName(input);
      source->processFile(inputName.constData());
      for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages()) mergedPages.addPage(page, false);
      sources.push_back(std::move(source));
    } catch (const std::exception& e) {
      throw PrintError(QStringLiteral("Não foi possível ler o arquivo PDF ") + input + QStringLiteral(": ") +
                       QString::fromLocal8Bit(e.what()));
    }
  }
  // QPDFWriter keeps the name pointer it is given and reads it again while writing (the
  // document ID is seeded with it), so the bytes must live as long as the writer.
  const QByteArray outputName = QFile::encodeName(output);
  try {
    QPDFWriter writer(merged, outputName.constData());
    writer.write();
  } catch (const std::exception& e) {
    throw PrintError(QStringLiteral("Não foi possível gravar o arquivo PDF ") + output + QStringLiteral(": ") +
                     QString::fromLocal8Bit(e.what()));
  }
}

int PdfMerge::pageCount(const QString& file) {
  try {
    QPDF pdf;
    const QByteArray fileName = QFile::encodeName(file);
    pdf.processFile(fileName.constData());
    return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
  } catch (const std::exception& e) {
    throw PrintError(QStringLiteral("Não foi possível ler o arquivo PDF ") + file + QStringLiteral(": ") +
                     QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace zorda::printing
