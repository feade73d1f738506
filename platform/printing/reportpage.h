#pragma once
// The page model of a report: every item of every page with its place in millimetres from the
// page's top-left corner. Printing, PDF export and the preview paint it; tests read it.

#include "platform/printing/zorda_printing_export.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace zorda::printing {

enum class BarcodeType { Interleaved2of5, Code128 };

struct ZORDA_PRINTING_EXPORT ReportPageItem {
  enum class Kind { Text, Line, Box, Image, Barcode };
  ReportPageItem() = default;
  // An item in its design item's font: the engine places tens of thousands, and a default font is
  // the application's, read under its lock.
  explicit ReportPageItem(const QFont& itemFont) : font(itemFont) {}

  Kind kind = Kind::Text;
  QString name;  // the design item's name
  QString band;  // the band's name
  QRectF rect;   // mm
  QString text;
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  bool wordWrap = false;
  QColor color = Qt::black;
  double penWidth = 0.2;  // mm, lines and boxes
  QColor fill;            // boxes; invalid = not filled
  QImage image;
  BarcodeType barcodeType = BarcodeType::Code128;
  bool barcodeShowText = false;
};

}  // namespace zorda::printing

// Every member moves as its bytes: a page's item list grows by moving memory, not item by item.
Q_DECLARE_TYPEINFO(zorda::printing::ReportPageItem, Q_RELOCATABLE_TYPE);

namespace zorda::printing {

struct ZORDA_PRINTING_EXPORT ReportPage {
  QSizeF size;  // mm
  QList<ReportPageItem> items;

  // Texts of the page in the order placed.
  QStringList texts() const;
  // The first item of that design name, or nullptr.
  const ReportPageItem* find(const QString& name) const;
  QList<const ReportPageItem*> findAll(const QString& name) const;
};

struct ZORDA_PRINTING_EXPORT ReportPages {
  QString title;
  int copies = 1;
  QList<ReportPage> pages;
};

// Paints one page; `dotsPerMm` is the device's resolution.
ZORDA_PRINTING_EXPORT void renderReportPage(QPainter& painter, const ReportPage& page, double dotsPerMm);

// The bars of a bar code scaled into its rectangle (mm); throws PrintError when the data cannot
// be encoded in that symbology.
ZORDA_PRINTING_EXPORT QList<QRectF> barcodeBars(BarcodeType type, const QString& data, const QRectF& rect);

}  // namespace zorda::printing
