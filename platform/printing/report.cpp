#include "platform/printing/report.h"

#include "platform/printing/displayformat.h"
#include "platform/printing/printerror.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace zorda::printing {

// ------------------------------------------------------------------ items and bands

ReportItem ReportItem::label(const QString& name, const QRectF& rect, const QString& text) {
  ReportItem i;
  i.kind = Kind::Label;
  i.name = name;
  i.rect = rect;
  i.text = text;
  return i;
}

ReportItem ReportItem::dataField(const QString& name, const QRectF& rect, const QString& field,
                                 const QString& displayFormat) {
  ReportItem i;
  i.kind = Kind::DataField;
  i.name = name;
  i.rect = rect;
  i.field = field;
  i.displayFormat = displayFormat;
  return i;
}

ReportItem ReportItem::memo(const QString& name, const QRectF& rect, const QString& text, bool stretch) {
  ReportItem i;
  i.kind = Kind::Memo;
  i.name = name;
  i.rect = rect;
  i.text = text;
  i.stretch = stretch;
  i.wordWrap = true;
  return i;
}

ReportItem ReportItem::system(const QString& name, const QRectF& rect, SystemField which, const QString& textOrFormat) {
  ReportItem i;
  i.kind = Kind::System;
  i.name = name;
  i.rect = rect;
  i.systemField = which;
  switch (which) {
    case SystemField::Date:
    case SystemField::Time:
    case SystemField::DateTime: i.displayFormat = textOrFormat; break;
    default: i.text = textOrFormat; break;
  }
  return i;
}

ReportItem ReportItem::line(const QString& name, const QRectF& rect, double penWidth) {
  ReportItem i;
  i.kind = Kind::Line;
  i.name = name;
  i.rect = rect;
  i.penWidth = penWidth;
  return i;
}

ReportItem ReportItem::box(const QString& name, const QRectF& rect, double penWidth) {
  ReportItem i;
  i.kind = Kind::Box;
  i.name = name;
  i.rect = rect;
  i.penWidth = penWidth;
  return i;
}

ReportItem ReportItem::picture(const QString& name, const QRectF& rect, const QImage& image) {
  ReportItem i;
  i.kind = Kind::Image;
  i.name = name;
  i.rect = rect;
  i.image = image;
  return i;
}

ReportItem ReportItem::barcode(const QString& name, const QRectF& rect, BarcodeType type, const QString& field) {
  ReportItem i;
  i.kind = Kind::Barcode;
  i.name = name;
  i.rect = rect;
  i.barcodeType = type;
  i.field = field;
  return i;
}

ReportItem ReportItem::sub(const QString& name, const QRectF& rect, std::shared_ptr<Report> report) {
  ReportItem i;
  i.kind = Kind::SubReport;
  i.name = name;
  i.rect = rect;
  i.subReport = std::move(report);
  return i;
}

ReportItem& ReportBand::add(const ReportItem& item) {
  items.append(item);
  return items.last();
}

ReportItem* ReportBand::item(const QString& name) {
  for (ReportItem& i : items)
    if (i.name == name) return &i;
  return nullptr;
}

// ------------------------------------------------------------------ page model helpers

QStringList ReportPage::texts() const {
  QStringList out;
  for (const ReportPageItem& i : items)
    if (i.kind == ReportPageItem::Kind::Text || i.kind == ReportPageItem::Kind::Barcode) out << i.text;
  return out;
}

const ReportPageItem* ReportPage::find(const QString& name) const {
  for (const ReportPageItem& i : items)
    if (i.name == name) return &i;
  return nullptr;
}

QList<const ReportPageItem*> ReportPage::findAll(const QString& name) const {
  QList<const ReportPageItem*> out;
  for (const ReportPageItem& i : items)
    if (i.name == name) out << &i;
  return out;
}

namespace {

constexpr double kMeasureDpi = 300.0;

const QImage& measureDevice() {
  static const QImage image = [] {
    QImage img(1, 1, QImage::Format_ARGB32);
    img.setDotsPerMeterX(int(std::lround(kMeasureDpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(kMeasureDpi / 0.0254)));
    return img;
  }();
  return image;
}

// Height in mm of a text wrapped to a width in mm.
double textHeightMm(const QFont& font, double widthMm, const QString& text) {
  const double dotsPerMm = kMeasureDpi / 25.4;
  QFontMetricsF fm(font, const_cast<QImage*>(&measureDevice()));
  if (text.isEmpty()) return fm.height() / dotsPerMm;
  const QRectF r = fm.boundingRect(QRectF(0, 0, widthMm * dotsPerMm, 1e7), Qt::TextWordWrap | Qt::AlignLeft, text);
  return r.height() / dotsPerMm;
}

QString formatValue(const QVariant& value, const QString& fmt) {
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return formatNumber(value.toDouble(), fmt);
    case QMetaType::QDate: return formatDateTime(QDateTime(value.toDate(), QTime(0, 0)), fmt);
    case QMetaType::QDateTime: return formatDateTime(value.toDateTime(), fmt);
    case QMetaType::QTime: return formatDateTime(QDateTime(QDate(1899, 12, 30), value.toTime()), fmt);
    default: {
      bool ok = false;
      const double d = value.toString().toDouble(&ok);
      return ok ? formatNumber(d, fmt) : value.toString();
    }
  }
}

}  // namespace

// ------------------------------------------------------------------ engine

class ReportEngine {
 public:
  explicit ReportEngine(Report& root) : m_root(root) {}

  ReportPages run();

 private:
  struct PendingPageField {
    int page;
    int item;
    ReportItem source;
  };

  void runReport(Report& report, double xOffset, bool isRoot);
  void placeBand(ReportBand& band, Report& report, double xOffset);
  void emitItems(const ReportBand& band, Report& report, double xOffset, double top, const QList<double>& heights);
  void ensurePage();
  void startPage();
  void finishPage(bool last);
  double contentBottom() const;
  QString resolveText(const ReportItem& item, Report& report) const;

  Report& m_root;
  ReportPages m_out;
  QSizeF m_size;
  double m_y = 0;
  bool m_pageOpen = false;
  bool m_breakPending = false;
  bool m_inPageBands = false;
  QDateTime m_now;
  QList<PendingPageField> m_pending;
  QList<ReportGroup*> m_openGroups;  // root groups whose header repeats on a new page
};

ReportPages ReportEngine::run() {
  m_now = m_root.printDateTime.isValid() ? m_root.printDateTime : QDateTime::currentDateTime();
  m_size = m_root.pageSizeMm();
  m_out.title = m_root.title;
  m_out.copies = m_root.copies;
  if (m_root.beforePrint) m_root.beforePrint();
  runReport(m_root, 0, true);
  if (!m_pageOpen && m_out.pages.isEmpty()) startPage();  // an empty report still has its page
  finishPage(true);

  const int total = int(m_out.pages.size());
  for (const PendingPageField& p : m_pending) {
    QString tpl = p.source.text;
    if (tpl.isEmpty())
      tpl = p.source.systemField == SystemField::PageCount ? QStringLiteral("%2") : QStringLiteral("%1 de %2");
    m_out.pages[p.page].items[p.item].text = QString(tpl)
                                                 .replace(QLatin1String("%1"), QString::number(p.page + 1))
                                                 .replace(QLatin1String("%2"), QString::number(total));
  }
  return m_out;
}

double ReportEngine::contentBottom() const {
  double bottom = m_size.height() - m_root.margins.bottom();
  if (m_root.pageFooter.visible && !m_root.pageFooter.isEmpty()) bottom -= m_root.pageFooter.height;
  return bottom;
}

void ReportEngine::ensurePage() {
  if (m_breakPending && m_pageOpen) {
    finishPage(false);
    m_breakPending = false;
  }
  if (!m_pageOpen) startPage();
}

void ReportEngine::startPage() {
  ReportPage page;
  page.size = m_size;
  // Pages of one report hold about as many items as the one before: room for them up front spares
  // moving every item again while the list grows.
  if (!m_out.pages.isEmpty()) page.items.reserve(m_out.pages.last().items.size());
  m_out.pages.append(std::move(page));
  m_pageOpen = true;
  m_breakPending = false;
  m_y = m_root.margins.top();
  const bool first = m_out.pages.size() == 1;
  m_inPageBands = true;
  if (!first || m_root.pageHeaderOnFirstPage) placeBand(m_root.pageHeader, m_root, 0);
  if (first && !m_root.titleBand.isEmpty()) placeBand(m_root.titleBand, m_root, 0);
  placeBand(m_root.columnHeader, m_root, 0);
  if (!first)
    for (ReportGroup* g : m_openGroups) placeBand(g->header, m_root, 0);
  m_inPageBands = false;
}

void ReportEngine::finishPage(bool last) {
  if (!m_pageOpen) return;
  ReportBand& footer = m_root.pageFooter;
  if (!last || m_root.pageFooterOnLastPage) {
    if (footer.beforePrint) footer.beforePrint(footer);
    if (footer.visible && !footer.isEmpty()) {
      const double saved = m_y;
      m_y = m_size.height() - m_root.margins.bottom() - footer.height;
      QList<double> heights;
      for (const ReportItem& i : footer.items) heights << i.rect.height();
      emitItems(footer, m_root, 0, m_y, heights);
      m_y = saved;
      if (footer.afterPrint) footer.afterPrint();
    }
  }
  m_pageOpen = false;
}

QString ReportEngine::resolveText(const ReportItem& item, Report& report) const {
  ReportRowSource* data = item.source ? item.source : report.data;
  switch (item.kind) {
    case ReportItem::Kind::Label: return item.text;
    case ReportItem::Kind::Memo:
      if (!item.field.isEmpty() && data) return data->fieldDisplayText(item.field);
      return item.text;
    case ReportItem::Kind::DataField:
    case ReportItem::Kind::Barcode: {
      if (item.field.isEmpty() || !data) return item.text;
      if (item.kind == ReportItem::Kind::DataField && !item.displayFormat.isEmpty())
        return formatValue(data->fieldValue(item.field), item.displayFormat);
      if (item.kind == ReportItem::Kind::Barcode) return data->fieldValue(item.field).toString();
      return data->fieldDisplayText(item.field);
    }
    case ReportItem::Kind::System:
      switch (item.systemField) {
        case SystemField::Date:
          return formatDateTime(m_now,
                                item.displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : item.displayFormat);
        case SystemField::Time:
          return formatDateTime(m_now, item.displayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : item.displayFormat);
        case SystemField::DateTime:
          return formatDateTime(
              m_now, item.displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : item.displayFormat);
        case SystemField::PageNumber: {
          const QString tpl = item.text.isEmpty() ? QStringLiteral("%1") : item.text;
          return QString(tpl).replace(QLatin1String("%1"), QString::number(m_out.pages.size()));
        }
        case SystemField::PageCount:
        case SystemField::PageNofM: return QString();  // filled in once the page count is known
      }
      return QString();
    default: return QString();
  }
}

void ReportEngine::emitItems(const ReportBand& band, Report& report, double xOffset, double top,
                             const QList<double>& heights) {
  const double left = m_root.margins.left() + xOffset;
  ReportPage& page = m_out.pages.last();
  for (int k = 0; k < band.items.size(); ++k) {
    const ReportItem& item = band.items.at(k);
    if (!item.visible || item.kind == ReportItem::Kind::SubReport) continue;
    // Built in its place on the page: tens of thousands of items are not copied once more.
    ReportPageItem& out = page.items.emplaceBack(item.font);
    out.name = item.name;
    out.band = band.name;
    out.rect = QRectF(left + item.rect.left(), top + item.rect.top(), item.rect.width(), heights.value(k));
    out.alignment = item.alignment;
    out.wordWrap = item.wordWrap;
    out.penWidth = item.penWidth;
    switch (item.kind) {
      case ReportItem::Kind::Line: out.kind = ReportPageItem::Kind::Line; break;
      case ReportItem::Kind::Box:
        out.kind = ReportPageItem::Kind::Box;
        out.fill = item.fill;
        break;
      case ReportItem::Kind::Image:
        out.kind = ReportPageItem::Kind::Image;
        out.image = item.image;
        // An image bound to a field shows the row's picture (a blob of the data source), when it has one.
        if (ReportRowSource* data = item.source ? item.source : report.data; !item.field.isEmpty() && data) {
          QImage rowImage;
          if (rowImage.loadFromData(data->fieldValue(item.field).toByteArray())) out.image = rowImage;
        }
        break;
      case ReportItem::Kind::Barcode:
        out.kind = ReportPageItem::Kind::Barcode;
        out.barcodeType = item.barcodeType;
        out.barcodeShowText = item.barcodeShowText;
        out.text = resolveText(item, report);
        barcodeBars(out.barcodeType, out.text, out.rect);  // refuses data the symbology cannot hold
        break;
      default:
        out.kind = ReportPageItem::Kind::Text;
        out.text = resolveText(item, report);
        if (item.kind == ReportItem::Kind::System &&
            (item.systemField == SystemField::PageCount || item.systemField == SystemField::PageNofM))
          m_pending.append({int(m_out.pages.size()) - 1, int(page.items.size()) - 1, item});
        break;
    }
  }
}

void ReportEngine::placeBand(ReportBand& band, Report& report, double xOffset) {
  if (band.beforePrint) band.beforePrint(band);
  if (!band.visible || band.isEmpty()) return;
  if (!m_inPageBands) {
    if (band.newPageBefore && m_pageOpen && m_y > m_root.margins.top() + 0.001) m_breakPending = true;
    ensurePage();
  }

  // Heights: memos that stretch grow with their text, and the band with them.
  QList<double> heights;
  heights.reserve(band.items.size());
  double height = band.height;
  for (const ReportItem& item : band.items) {
    double h = item.rect.height();
    if (item.visible && item.kind == ReportItem::Kind::Memo && item.stretch)
      h = std::max(h, textHeightMm(item.font, item.rect.width(), resolveText(item, report)));
    heights << h;
    if (item.visible && item.kind != ReportItem::Kind::SubReport) height = std::max(height, item.rect.top() + h);
  }

  if (!m_inPageBands && m_y + height > contentBottom() + 0.001 && m_y > m_root.margins.top() + 0.001) {
    m_breakPending = true;
    ensurePage();
  }
  const double top = m_y;
  emitItems(band, report, xOffset, top, heights);
  m_y = top + height;

  for (ReportItem& item : band.items) {
    if (!item.visible || item.kind != ReportItem::Kind::SubReport || !item.subReport) continue;
    // The sub-report flows from its place in the band; what it prints pushes the rest down.
    const double saved = m_y;
    m_y = top + item.rect.top();
    const int pageBefore = int(m_out.pages.size());
    runReport(*item.subReport, xOffset + item.rect.left(), false);
    if (int(m_out.pages.size()) == pageBefore) m_y = std::max(saved, m_y);
  }
  if (band.afterPrint) band.afterPrint();
  if (band.newPageAfter && !m_inPageBands) m_breakPending = true;
}

void ReportEngine::runReport(Report& report, double xOffset, bool isRoot) {
  if (!isRoot) {
    if (report.beforePrint) report.beforePrint();
    placeBand(report.titleBand, report, xOffset);
    placeBand(report.columnHeader, report, xOffset);
  } else {
    ensurePage();
  }
  ReportRowSource* data = report.data;
  const int rows = data ? data->rowCount() : (report.detailWithoutData ? 1 : 0);
  const int levels = int(report.groups.size());
  QList<QVariant> keys(levels);

  auto keyOf = [&](int level) -> QVariant {
    const ReportGroup& g = report.groups.at(level);
    if (!data) return QVariant();
    if (g.key) return g.key(*data);
    return data->fieldValue(g.field);
  };
  auto placeFooters = [&](int fromLevel) {
    for (int level = levels - 1; level >= fromLevel; --level) {
      ReportGroup& g = report.groups[level];
      if (isRoot) m_openGroups.removeAll(&g);
      placeBand(g.footer, report, xOffset);
    }
  };

  for (int r = 0; r < rows; ++r) {
    if (data && !data->moveTo(r)) break;
    int changed = levels;
    for (int level = 0; level < levels; ++level) {
      const QVariant k = keyOf(level);
      if (r == 0 || k != keys.at(level)) {
        changed = std::min(changed, level);
      }
      keys[level] = k;
    }
    if (r == 0) changed = 0;
    if (r > 0 && changed < levels) {
      // Footers print with the values of the group's last row.
      data->moveTo(r - 1);
      placeFooters(changed);
      data->moveTo(r);
    }
    for (int level = changed; level < levels; ++level) {
      ReportGroup& g = report.groups[level];
      if (g.newPage && r > 0) m_breakPending = m_pageOpen;
      placeBand(g.header, report, xOffset);
      if (isRoot && g.reprintHeader) m_openGroups.append(&g);
    }
    for (int n = 0; n < std::max(1, report.detail.printCount); ++n) placeBand(report.detail, report, xOffset);
  }
  if (rows > 0 && levels > 0) placeFooters(0);
  placeBand(report.summary, report, xOffset);
}

// ------------------------------------------------------------------ report

Report::Report() {
  titleBand.name = QStringLiteral("title");
  pageHeader.name = QStringLiteral("pageHeader");
  columnHeader.name = QStringLiteral("columnHeader");
  detail.name = QStringLiteral("detail");
  summary.name = QStringLiteral("summary");
  pageFooter.name = QStringLiteral("pageFooter");
}

Report::~Report() = default;

void Report::setCustomPaper(double widthMm, double heightMm) {
  pageSize = QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QSizeF Report::pageSizeMm() const {
  QSizeF s = pageSize.size(QPageSize::Millimeter);
  if (orientation == QPageLayout::Landscape) s.transpose();
  return s;
}

ReportPages Report::generate() {
  ReportEngine engine(*this);
  return engine.run();
}

ReportPages selectPageRange(const ReportPages& pages, int fromPage, int toPage) {
  ReportPages out = pages;
  const int first = fromPage > 0 ? fromPage : 1;
  const int last = toPage > 0 ? std::min<int>(toPage, int(pages.pages.size())) : int(pages.pages.size());
  out.pages.clear();
  for (int p = first; p <= last; ++p) out.pages.append(pages.pages.at(p - 1));
  return out;
}

void sendPagesToPrinter(const ReportPages& pages, const QString& printerName, int copies, const QString& documentName) {
  if (ReportCapture* capture = ReportCapture::active()) {
    capture->jobs.append({pages, printerName, copies});
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  choosePrinter(printer, printerName);
  if (!printer.isValid()) throw PrintError(QStringLiteral("Impressora não encontrada: ") + printerName);
  printer.setCopyCount(std::max(1, copies));
  printer.setDocName(documentName);
  printReportPages(pages, printer);
}

void Report::sendToPrinter(const ReportPages& all) {
  sendPagesToPrinter(selectPageRange(all, fromPage, toPage), printerName, copies, title);
  if (onPrinted) onPrinted();
}

void Report::print() {
  sendToPrinter(generate());
}

bool Report::printWithDialog() {
  PrinterChoice choice;
  choice.printerName = printerName;
  choice.copies = copies;
  choice.fromPage = fromPage;
  choice.toPage = toPage;
  choice.allowPrintToFile = allowPrintToFile;
  if (!PrintDialogs::instance().printerDialog(choice)) return false;
  printerName = choice.printerName;
  copies = std::max(1, choice.copies);
  fromPage = choice.fromPage;
  toPage = choice.toPage;
  if (!choice.pdfFile.isEmpty()) {
    writeReportPdf(selectPageRange(generate(), fromPage, toPage), choice.pdfFile);
    if (onPrinted) onPrinted();
    return true;
  }
  print();
  return true;
}

void Report::exportPdf(const QString& fileName) {
  writeReportPdf(generate(), fileName);
  if (onPrinted) onPrinted();
}

void Report::preview() {
  PrintDialogs::instance().reportPreview(*this);
}

// ------------------------------------------------------------------ capture

namespace {
ReportCapture* g_reportCapture = nullptr;
}

ReportCapture::ReportCapture() : m_previous(g_reportCapture) {
  g_reportCapture = this;
}

ReportCapture::~ReportCapture() {
  if (g_reportCapture == this) g_reportCapture = m_previous;
}

ReportCapture* ReportCapture::active() {
  return g_reportCapture;
}

// ------------------------------------------------------------------ output

void printReportPages(const ReportPages& pages, QPrinter& printer) {
  if (pages.pages.isEmpty()) return;
  printer.setFullPage(true);
  const QSizeF first = pages.pages.first().size;
  printer.setPageSize(QPageSize(first, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch));
  printer.setPageOrientation(first.width() > first.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter painter;
  beginPrinting(painter, printer);
  for (int i = 0; i < pages.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    renderReportPage(painter, pages.pages.at(i), printer.resolution() / 25.4);
  }
  painter.end();
}

void writeReportPdf(const ReportPages& pages, const QString& fileName) {
  QPdfWriter writer(fileName);
  writer.setResolution(300);
  writer.setTitle(pages.title);
  writer.setCreator(QStringLiteral("ZORDA - Sistemas Corporativos"));
  const QSizeF first = pages.pages.isEmpty() ? QSizeF(210, 297) : pages.pages.first().size;
  writer.setPageLayout(QPageLayout(QPageSize(first, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&writer)) throw PrintError(QStringLiteral("Não foi possível gravar o arquivo ") + fileName);
  for (int i = 0; i < pages.pages.size(); ++i) {
    if (i > 0) {
      writer.setPageSize(QPageSize(pages.pages.at(i).size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
      writer.newPage();
    }
    renderReportPage(painter, pages.pages.at(i), writer.resolution() / 25.4);
  }
  painter.end();
}

}  // namespace zorda::printing
