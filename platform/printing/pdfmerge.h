#pragma once
// Joins PDF files into one, pages in the order of the files (the boletos of a run into one file).

#include "platform/printing/zorda_printing_export.h"

#include <QString>
#include <QStringList>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT PdfMerge {
 public:
  // Throws PrintError naming the file that could not be read or written.
  static void merge(const QStringList& inputs, const QString& output);
  static int pageCount(const QString& file);
};

}  // namespace zorda::printing
