#pragma once
// TExtenso: an amount written out in Brazilian Portuguese, as layouts, boletos and receipts
// print it. Set Value, read Text():
//   0,01 -> "um centavo"; 2,50 -> "dois reais e cinquenta centavos";
//   1.000.000,00 -> "um milhão de reais";
//   1.234.567,89 -> "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete
//                    reais e oitenta e nove centavos".
// The currency words are options; callers that word a day or a year set them blank and get the
// number alone followed by one blank ("quinze "), which is what their texts are joined to.

#include "platform/printing/zorda_printing_export.h"

#include <QString>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT TExtenso {
 public:
  double Value = 0;
  QString MoedaSingular = QStringLiteral("real");
  QString MoedaPlural = QStringLiteral("reais");
  QString CentavoSingular = QStringLiteral("centavo");
  QString CentavoPlural = QStringLiteral("centavos");

  // The amount in words, lower case. Throws PrintError for values of a quadrillion or more
  // (they cannot be held to the cent).
  QString Text() const;

  // The whole number in words, without currency ("dois mil e vinte e quatro").
  static QString numberInWords(qint64 n);
};

}  // namespace zorda::printing
