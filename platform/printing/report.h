#pragma once
// Banded reports: a report is a page set-up, bands of items, groups and sub-reports over a row
// source. generate() lays the pages out into the page model; print(), exportPdf() and preview()
// send that model on.
//
// Flow of one report: title band (first page), page header and page footer on every page,
// column header under the page header, for each row the group headers whose key changed (and the
// footers of the groups that ended), the detail band (printCount times), then the last footers
// and the summary. A band that does not fit on the page moves to the next one. Bands may change
// their height, visibility and items in beforePrint; memos grow with their text; a sub-report item
// flows its own report under the band it sits in, across pages when it must.

#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"
#include "platform/printing/reportrowsource.h"
#include "platform/printing/zorda_printing_export.h"

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <memory>

class QPrinter;

namespace zorda::printing {

class Report;

enum class SystemField { Date, Time, DateTime, PageNumber, PageCount, PageNofM };

struct ZORDA_PRINTING_EXPORT ReportItem {
  enum class Kind { Label, DataField, Memo, System, Line, Box, Image, Barcode, SubReport };

  Kind kind = Kind::Label;
  QString name;
  QRectF rect;  // mm, from the band's top-left corner
  bool visible = true;
  QFont font = QFont(QStringLiteral("Arial"), 10);
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  bool wordWrap = false;

  QString text;           // label and memo text; template of system fields ("%1" page, "%2" pages)
  QString field;          // data fields, memo fields, bar codes and images with data from a field
  QString displayFormat;  // numbers and dates of data fields; date and time of system fields
  bool stretch = false;   // memos: grow to the height of the text
  SystemField systemField = SystemField::PageNumber;

  double penWidth = 0.2;  // mm
  QColor fill;            // boxes
  QImage image;           // images (the company logo)
  BarcodeType barcodeType = BarcodeType::Code128;
  bool barcodeShowText = false;

  std::shared_ptr<Report> subReport;

  // A data item that reads another pipeline than its report's (an invoice header field over the
  // item lines): the pipeline's user name in a stored template, and the row source bound to it.
  QString pipeline;
  ReportRowSource* source = nullptr;

  static ReportItem label(const QString& name, const QRectF& rect, const QString& text);
  static ReportItem dataField(const QString& name, const QRectF& rect, const QString& field,
                              const QString& displayFormat = QString());
  static ReportItem memo(const QString& name, const QRectF& rect, const QString& text, bool stretch = true);
  static ReportItem system(const QString& name, const QRectF& rect, SystemField which,
                           const QString& textOrFormat = QString());
  static ReportItem line(const QString& name, const QRectF& rect, double penWidth = 0.2);
  static ReportItem box(const QString& name, const QRectF& rect, double penWidth = 0.2);
  static ReportItem picture(const QString& name, const QRectF& rect, const QImage& image);
  static ReportItem barcode(const QString& name, const QRectF& rect, BarcodeType type, const QString& field);
  static ReportItem sub(const QString& name, const QRectF& rect, std::shared_ptr<Report> report);
};

struct ZORDA_PRINTING_EXPORT ReportBand {
  QString name;
  double height = 0;  // mm; 0 with no items = the band is absent
  bool visible = true;
  int printCount = 1;  // detail: how many times each row prints
  bool newPageBefore = false;
  bool newPageAfter = false;
  QList<ReportItem> items;
  // Runs before each printing of the band; it may change the height, visibility and items.
  std::function<void(ReportBand&)> beforePrint;
  // Runs after each printing of the band.
  std::function<void()> afterPrint;

  ReportItem& add(const ReportItem& item);
  ReportItem* item(const QString& name);
  bool isEmpty() const { return height <= 0 && items.isEmpty(); }
};

struct ZORDA_PRINTING_EXPORT ReportGroup {
  QString name;
  QString field;                                        // the group breaks when this field changes
  std::function<QVariant(const ReportRowSource&)> key;  // or when this key changes
  ReportBand header;
  ReportBand footer;
  bool newPage = false;        // each group after the first starts on a new page
  bool reprintHeader = false;  // the header repeats at the top of a page the group continues on
};

class ZORDA_PRINTING_EXPORT Report {
 public:
  Report();
  ~Report();

  QString title;
  QPageSize pageSize = QPageSize(QPageSize::A4);
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins = QMarginsF(6.35, 6.35, 6.35, 6.35);  // mm
  ReportRowSource* data = nullptr;
  // The user name of the data pipeline a stored template names; binding fills `data` from it.
  QString pipeline;
  // A report without data prints its detail once (a one-record form).
  bool detailWithoutData = false;

  ReportBand titleBand;
  ReportBand pageHeader;
  ReportBand columnHeader;
  ReportBand detail;
  ReportBand summary;
  ReportBand pageFooter;
  QList<ReportGroup> groups;
  bool pageHeaderOnFirstPage = true;
  bool pageFooterOnLastPage = true;

  // Printing
  QString printerName;  // empty = default printer
  int copies = 1;
  int fromPage = 0;  // 0 = from the first
  int toPage = 0;    // 0 = to the last
  // The printer dialog of printWithDialog() offers printing to a PDF file too.
  bool allowPrintToFile = false;
  // The date and time system fields show; null = the moment generate() starts.
  QDateTime printDateTime;

  std::function<void()> beforePrint;  // before the pages are laid out (reopen queries here)
  std::function<void()> onPrinted;    // after the job went to the printer or to a PDF file

  // Custom paper: width and height in mm.
  void setCustomPaper(double widthMm, double heightMm);
  QSizeF pageSizeMm() const;

  ReportPages generate();
  // Prints on printerName without a dialog (through the capture when one is active).
  void print();
  // Asks the printer dialog first; false when the operator cancelled it.
  bool printWithDialog();
  void exportPdf(const QString& fileName);
  // The preview window (TF_Preview through PrintDialogs).
  void preview();

 private:
  friend class ReportEngine;
  void sendToPrinter(const ReportPages& pages);
};

// While an instance lives, printed reports are recorded here instead of reaching a printer.
class ZORDA_PRINTING_EXPORT ReportCapture {
 public:
  ReportCapture();
  ~ReportCapture();
  ReportCapture(const ReportCapture&) = delete;
  ReportCapture& operator=(const ReportCapture&) = delete;

  struct Job {
    ReportPages pages;  // only the pages of the requested range
    QString printerName;
    int copies = 1;
  };
  QList<Job> jobs;

  static ReportCapture* active();

 private:
  ReportCapture* m_previous = nullptr;
};

// Selects the pages of a range (1-based, 0 = open end).
ZORDA_PRINTING_EXPORT ReportPages selectPageRange(const ReportPages& pages, int fromPage, int toPage);
ZORDA_PRINTING_EXPORT void printReportPages(const ReportPages& pages, QPrinter& printer);
// Sends laid-out pages to a page printer without a dialog (empty name: the default printer), through
// the capture when one is active; raises PrintError when the printer is not found.
ZORDA_PRINTING_EXPORT void sendPagesToPrinter(const ReportPages& pages, const QString& printerName, int copies,
                                              const QString& documentName);
ZORDA_PRINTING_EXPORT void writeReportPdf(const ReportPages& pages, const QString& fileName);

}  // namespace zorda::printing
