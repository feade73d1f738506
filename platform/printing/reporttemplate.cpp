#include "platform/printing/reporttemplate.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QPair>
#include <cmath>

namespace zorda::printing {

ReportTemplateError::ReportTemplateError(Kind kind, const QString& detail)
    : std::runtime_error(detail.toStdString()), m_kind(kind), m_detail(detail) {}

namespace {

const char kSignature[] = "ZORDA-RELATORIO 1";
// Sub-reports nest; a damaged or hostile text must not nest without end.
constexpr int kMaxDepth = 16;

[[noreturn]] void malformed(int line, const QString& what) {
  throw ReportTemplateError(ReportTemplateError::Kind::Malformed,
                            QStringLiteral("Modelo de relatório danificado (linha %1): %2").arg(line).arg(what));
}

// ------------------------------------------------------------------ writing

QString quoted(const QString& s) {
  QString out;
  out.reserve(s.size() + 2);
  out += QLatin1Char('"');
  for (QChar c : s) {
    switch (c.unicode()) {
      case '"': out += QStringLiteral("\\\""); break;
      case '\\': out += QStringLiteral("\\\\"); break;
      case '\n': out += QStringLiteral("\\n"); break;
      case '\r': out += QStringLiteral("\\r"); break;
      case '\t': out += QStringLiteral("\\t"); break;
      default: out += c;
    }
  }
  out += QLatin1Char('"');
  return out;
}

QString num(double v) { return QString::number(v, 'g', 12); }

QString rectText(const QRectF& r) {
  return QStringLiteral("%1,%2,%3,%4").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

const QList<QPair<ReportItem::Kind, QString>>& itemKinds() {
  static const QList<QPair<ReportItem::Kind, QString>> k = {
      {ReportItem::Kind::Label, QStringLiteral("label")},     {ReportItem::Kind::DataField, QStringLiteral("dataField")},
      {ReportItem::Kind::Memo, QStringLiteral("memo")},       {ReportItem::Kind::System, QStringLiteral("system")},
      {ReportItem::Kind::Line, QStringLiteral("line")},       {ReportItem::Kind::Box, QStringLiteral("box")},
      {ReportItem::Kind::Image, QStringLiteral("image")},     {ReportItem::Kind::Barcode, QStringLiteral("barcode")},
      {ReportItem::Kind::SubReport, QStringLiteral("subReport")}};
  return k;
}

const QList<QPair<SystemField, QString>>& systemFields() {
  static const QList<QPair<SystemField, QString>> k = {
      {SystemField::Date, QStringLiteral("date")},
      {SystemField::Time, QStringLiteral("time")},
      {SystemField::DateTime, QStringLiteral("dateTime")},
      {SystemField::PageNumber, QStringLiteral("pageNumber")},
      {SystemField::PageCount, QStringLiteral("pageCount")},
      {SystemField::PageNofM, QStringLiteral("pageNofM")}};
  return k;
}

template <typename E>
QString nameOf(const QList<QPair<E, QString>>& table, E v) {
  for (const auto& p : table)
    if (p.first == v) return p.second;
  return table.first().second;
}

class Writer {
 public:
  QString out;

  void report(const Report& r) {
    const QSizeF size = r.pageSize.size(QPageSize::Millimeter);  // as set, before the orientation turns it
    QString line = QStringLiteral("REPORT title=%1 pipeline=%2 page=%3x%4 orientation=%5 margins=%6,%7,%8,%9")
                       .arg(quoted(r.title), quoted(r.pipeline), num(size.width()), num(size.height()),
                            r.orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
                            num(r.margins.left()), num(r.margins.top()), num(r.margins.right()))
                       .arg(num(r.margins.bottom()));
    line += QStringLiteral(" detailWithoutData=%1 headerOnFirstPage=%2 footerOnLastPage=%3 printer=%4 copies=%5")
                .arg(int(r.detailWithoutData))
                .arg(int(r.pageHeaderOnFirstPage))
                .arg(int(r.pageFooterOnLastPage))
                .arg(quoted(r.printerName))
                .arg(r.copies);
    out += line + QLatin1Char('\n');
    band(QStringLiteral("title"), r.titleBand);
    band(QStringLiteral("pageHeader"), r.pageHeader);
    band(QStringLiteral("columnHeader"), r.columnHeader);
    band(QStringLiteral("detail"), r.detail);
    band(QStringLiteral("summary"), r.summary);
    band(QStringLiteral("pageFooter"), r.pageFooter);
    for (const ReportGroup& g : r.groups) {
      out += QStringLiteral("GROUP name=%1 field=%2 newPage=%3 reprintHeader=%4\n")
                 .arg(quoted(g.name), quoted(g.field))
                 .arg(int(g.newPage))
                 .arg(int(g.reprintHeader));
      band(QStringLiteral("groupHeader"), g.header);
      band(QStringLiteral("groupFooter"), g.footer);
    }
    out += QStringLiteral("END\n");
  }

  void band(const QString& kind, const ReportBand& b) {
    out += QStringLiteral("BAND kind=%1 name=%2 height=%3 visible=%4 printCount=%5 newPageBefore=%6 newPageAfter=%7\n")
               .arg(kind, quoted(b.name), num(b.height))
               .arg(int(b.visible))
               .arg(b.printCount)
               .arg(int(b.newPageBefore))
               .arg(int(b.newPageAfter));
    for (const ReportItem& i : b.items) item(i);
  }

  void item(const ReportItem& i) {
    QString line = QStringLiteral("ITEM kind=%1 name=%2 rect=%3 visible=%4")
                       .arg(nameOf(itemKinds(), i.kind), quoted(i.name), rectText(i.rect))
                       .arg(int(i.visible));
    line += QStringLiteral(" font=%1 size=%2 bold=%3 italic=%4 underline=%5 align=%6 wrap=%7")
                .arg(quoted(i.font.family()), num(i.font.pointSizeF()))
                .arg(int(i.font.bold()))
                .arg(int(i.font.italic()))
                .arg(int(i.font.underline()))
                .arg(int(i.alignment))
                .arg(int(i.wordWrap));
    if (!i.text.isEmpty()) line += QStringLiteral(" text=") + quoted(i.text);
    if (!i.field.isEmpty()) line += QStringLiteral(" field=") + quoted(i.field);
    if (!i.pipeline.isEmpty()) line += QStringLiteral(" pipeline=") + quoted(i.pipeline);
    if (!i.displayFormat.isEmpty()) line += QStringLiteral(" format=") + quoted(i.displayFormat);
    if (i.stretch) line += QStringLiteral(" stretch=1");
    if (i.kind == ReportItem::Kind::System) line += QStringLiteral(" system=") + nameOf(systemFields(), i.systemField);
    if (i.kind == ReportItem::Kind::Line || i.kind == ReportItem::Kind::Box) line += QStringLiteral(" pen=") + num(i.penWidth);
    if (i.fill.isValid()) line += QStringLiteral(" fill=") + quoted(i.fill.name(QColor::HexArgb));
    if (i.kind == ReportItem::Kind::Barcode)
      line += QStringLiteral(" symbology=%1 showText=%2")
                  .arg(i.barcodeType == BarcodeType::Interleaved2of5 ? QStringLiteral("i2of5") : QStringLiteral("code128"))
                  .arg(int(i.barcodeShowText));
    if (!i.image.isNull()) {
      QByteArray png;
      QBuffer buf(&png);
      buf.open(QIODevice::WriteOnly);
      i.image.save(&buf, "PNG");
      line += QStringLiteral(" png=") + QString::fromLatin1(png.toBase64());
    }
    out += line + QLatin1Char('\n');
    if (i.kind == ReportItem::Kind::SubReport) {
      if (i.subReport)
        report(*i.subReport);
      else
        report(Report());
    }
  }
};

// ------------------------------------------------------------------ reading

struct Line {
  int number = 0;
  QString keyword;
  QMap<QString, QString> attrs;
};

Line tokenize(const QString& text, int number) {
  Line l;
  l.number = number;
  int i = 0;
  const int n = int(text.size());
  auto skipBlanks = [&] {
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
  };
  skipBlanks();
  const int k0 = i;
  while (i < n && text.at(i) != QLatin1Char(' ') && text.at(i) != QLatin1Char('\t')) ++i;
  l.keyword = text.mid(k0, i - k0);
  while (true) {
    skipBlanks();
    if (i >= n) break;
    const int a0 = i;
    while (i < n && text.at(i) != QLatin1Char('=') && text.at(i) != QLatin1Char(' ')) ++i;
    if (i >= n || text.at(i) != QLatin1Char('=')) malformed(number, QStringLiteral("atributo sem valor"));
    const QString name = text.mid(a0, i - a0);
    if (name.isEmpty()) malformed(number, QStringLiteral("atributo sem nome"));
    ++i;  // '='
    QString value;
    if (i < n && text.at(i) == QLatin1Char('"')) {
      ++i;
      bool closed = false;
      while (i < n) {
        const QChar c = text.at(i++);
        if (c == QLatin1Char('"')) {
          closed = true;
          break;
        }
        if (c == QLatin1Char('\\')) {
          if (i >= n) break;
          const QChar e = text.at(i++);
          switch (e.unicode()) {
            case 'n': value += QLatin1Char('\n'); break;
            case 'r': value += QLatin1Char('\r'); break;
            case 't': value += QLatin1Char('\t'); break;
            case '"': value += QLatin1Char('"'); break;
            case '\\': value += QLatin1Char('\\'); break;
            default: malformed(number, QStringLiteral("escape desconhecido"));
          }
        } else {
          value += c;
        }
      }
      if (!closed) malformed(number, QStringLiteral("texto sem aspas de fechamento"));
    } else {
      const int v0 = i;
      while (i < n && text.at(i) != QLatin1Char(' ') && text.at(i) != QLatin1Char('\t')) ++i;
      value = text.mid(v0, i - v0);
    }
    l.attrs.insert(name, value);
  }
  return l;
}

class Reader {
 public:
  explicit Reader(QList<Line> lines) : m_lines(std::move(lines)) {}

  std::unique_ptr<Report> readAll() {
    if (m_pos >= m_lines.size()) return std::make_unique<Report>();
    auto r = report(0);
    if (m_pos < m_lines.size()) malformed(m_lines.at(m_pos).number, QStringLiteral("conteúdo após o fim do relatório"));
    return r;
  }

 private:
  QList<Line> m_lines;
  int m_pos = 0;

  const Line& take(const QString& expected) {
    if (m_pos >= m_lines.size()) malformed(m_lines.isEmpty() ? 1 : m_lines.last().number, QStringLiteral("fim inesperado"));
    const Line& l = m_lines.at(m_pos++);
    if (!expected.isEmpty() && l.keyword != expected) malformed(l.number, QStringLiteral("esperado ") + expected);
    return l;
  }

  static double number(const Line& l, const QString& name, double def) {
    if (!l.attrs.contains(name)) return def;
    bool ok = false;
    const double v = l.attrs.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(v)) malformed(l.number, QStringLiteral("número inválido em ") + name);
    return v;
  }
  static int integer(const Line& l, const QString& name, int def, int lo, int hi) {
    if (!l.attrs.contains(name)) return def;
    bool ok = false;
    const int v = l.attrs.value(name).toInt(&ok);
    if (!ok || v < lo || v > hi) malformed(l.number, QStringLiteral("número inválido em ") + name);
    return v;
  }
  static bool flag(const Line& l, const QString& name, bool def) { return integer(l, name, def ? 1 : 0, 0, 1) != 0; }
  static QList<double> numbers(const Line& l, const QString& name, QChar sep, int count) {
    const QStringList parts = l.attrs.value(name).split(sep);
    if (parts.size() != count) malformed(l.number, QStringLiteral("valor inválido em ") + name);
    QList<double> out;
    for (const QString& p : parts) {
      bool ok = false;
      const double v = p.toDouble(&ok);
      if (!ok || !std::isfinite(v)) malformed(l.number, QStringLiteral("valor inválido em ") + name);
      out << v;
    }
    return out;
  }
  template <typename E>
  static E choice(const Line& l, const QString& name, const QList<QPair<E, QString>>& table) {
    const QString v = l.attrs.value(name);
    for (const auto& p : table)
      if (p.second == v) return p.first;
    malformed(l.number, QStringLiteral("valor desconhecido em ") + name);
  }

  std::unique_ptr<Report> report(int depth) {
    if (depth > kMaxDepth) malformed(m_lines.at(m_pos).number, QStringLiteral("sub-relatórios aninhados demais"));
    const Line& head = take(QStringLiteral("REPORT"));
    auto r = std::make_unique<Report>();
    r->title = head.attrs.value(QStringLiteral("title"));
    r->pipeline = head.attrs.value(QStringLiteral("pipeline"));
    if (head.attrs.contains(QStringLiteral("page"))) {
      const QList<double> wh = numbers(head, QStringLiteral("page"), QLatin1Char('x'), 2);
      if (wh[0] <= 0 || wh[1] <= 0 || wh[0] > 10000 || wh[1] > 10000) malformed(head.number, QStringLiteral("página inválida"));
      r->pageSize = QPageSize(QSizeF(wh[0], wh[1]), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    const QString orientation = head.attrs.value(QStringLiteral("orientation"), QStringLiteral("portrait"));
    if (orientation == QStringLiteral("landscape"))
      r->orientation = QPageLayout::Landscape;
    else if (orientation != QStringLiteral("portrait"))
      malformed(head.number, QStringLiteral("orientação desconhecida"));
    if (head.attrs.contains(QStringLiteral("margins"))) {
      const QList<double> m = numbers(head, QStringLiteral("margins"), QLatin1Char(','), 4);
      r->margins = QMarginsF(m[0], m[1], m[2], m[3]);
    }
    r->detailWithoutData = flag(head, QStringLiteral("detailWithoutData"), false);
    r->pageHeaderOnFirstPage = flag(head, QStringLiteral("headerOnFirstPage"), true);
    r->pageFooterOnLastPage = flag(head, QStringLiteral("footerOnLastPage"), true);
    r->printerName = head.attrs.value(QStringLiteral("printer"));
    r->copies = integer(head, QStringLiteral("copies"), 1, 1, 999);

    ReportBand* current = nullptr;
    while (true) {
      if (m_pos >= m_lines.size()) malformed(m_lines.last().number, QStringLiteral("relatório sem END"));
      const Line& l = m_lines.at(m_pos);
      if (l.keyword == QStringLiteral("END")) {
        ++m_pos;
        break;
      }
      if (l.keyword == QStringLiteral("BAND")) {
        ++m_pos;
        current = bandOf(*r, l);
        current->name = l.attrs.value(QStringLiteral("name"));
        current->height = number(l, QStringLiteral("height"), 0);
        if (current->height < 0 || current->height > 10000) malformed(l.number, QStringLiteral("altura inválida"));
        current->visible = flag(l, QStringLiteral("visible"), true);
        current->printCount = integer(l, QStringLiteral("printCount"), 1, 0, 999);
        current->newPageBefore = flag(l, QStringLiteral("newPageBefore"), false);
        current->newPageAfter = flag(l, QStringLiteral("newPageAfter"), false);
      } else if (l.keyword == QStringLiteral("GROUP")) {
        ++m_pos;
        ReportGroup g;
        g.name = l.attrs.value(QStringLiteral("name"));
        g.field = l.attrs.value(QStringLiteral("field"));
        g.newPage = flag(l, QStringLiteral("newPage"), false);
        g.reprintHeader = flag(l, QStringLiteral("reprintHeader"), false);
        r->groups.append(g);
        current = nullptr;
      } else if (l.keyword == QStringLiteral("ITEM")) {
        if (!current) malformed(l.number, QStringLiteral("item fora de uma banda"));
        ++m_pos;
        current->items.append(item(l, depth));
      } else {
        malformed(l.number, QStringLiteral("linha desconhecida: ") + l.keyword.left(40));
      }
    }
    return r;
  }

  static ReportBand* bandOf(Report& r, const Line& l) {
    const QString kind = l.attrs.value(QStringLiteral("kind"));
    if (kind == QStringLiteral("title")) return &r.titleBand;
    if (kind == QStringLiteral("pageHeader")) return &r.pageHeader;
    if (kind == QStringLiteral("columnHeader")) return &r.columnHeader;
    if (kind == QStringLiteral("detail")) return &r.detail;
    if (kind == QStringLiteral("summary")) return &r.summary;
    if (kind == QStringLiteral("pageFooter")) return &r.pageFooter;
    if (kind == QStringLiteral("groupHeader") || kind == QStringLiteral("groupFooter")) {
      if (r.groups.isEmpty()) malformed(l.number, QStringLiteral("banda de grupo sem grupo"));
      return kind == QStringLiteral("groupHeader") ? &r.groups.last().header : &r.groups.last().footer;
    }
    malformed(l.number, QStringLiteral("banda desconhecida"));
  }

  ReportItem item(const Line& l, int depth) {
    ReportItem i;
    i.kind = choice(l, QStringLiteral("kind"), itemKinds());
    i.name = l.attrs.value(QStringLiteral("name"));
    const QList<double> rc = numbers(l, QStringLiteral("rect"), QLatin1Char(','), 4);
    i.rect = QRectF(rc[0], rc[1], rc[2], rc[3]);
    i.visible = flag(l, QStringLiteral("visible"), true);
    if (l.attrs.contains(QStringLiteral("font"))) i.font.setFamily(l.attrs.value(QStringLiteral("font")));
    const double size = number(l, QStringLiteral("size"), i.font.pointSizeF());
    if (size <= 0 || size > 500) malformed(l.number, QStringLiteral("tamanho de fonte inválido"));
    i.font.setPointSizeF(size);
    i.font.setBold(flag(l, QStringLiteral("bold"), false));
    i.font.setItalic(flag(l, QStringLiteral("italic"), false));
    i.font.setUnderline(flag(l, QStringLiteral("underline"), false));
    if (l.attrs.contains(QStringLiteral("align")))
      i.alignment = Qt::Alignment(integer(l, QStringLiteral("align"), 0, 0, 0xFFFF));
    i.wordWrap = flag(l, QStringLiteral("wrap"), false);
    i.text = l.attrs.value(QStringLiteral("text"));
    i.field = l.attrs.value(QStringLiteral("field"));
    i.pipeline = l.attrs.value(QStringLiteral("pipeline"));
    i.displayFormat = l.attrs.value(QStringLiteral("format"));
    i.stretch = flag(l, QStringLiteral("stretch"), false);
    if (l.attrs.contains(QStringLiteral("system"))) i.systemField = choice(l, QStringLiteral("system"), systemFields());
    i.penWidth = number(l, QStringLiteral("pen"), 0.2);
    if (l.attrs.contains(QStringLiteral("fill"))) {
      i.fill = QColor(l.attrs.value(QStringLiteral("fill")));
      if (!i.fill.isValid()) malformed(l.number, QStringLiteral("cor inválida"));
    }
    if (l.attrs.contains(QStringLiteral("symbology"))) {
      const QString s = l.attrs.value(QStringLiteral("symbology"));
      if (s == QStringLiteral("i2of5"))
        i.barcodeType = BarcodeType::Interleaved2of5;
      else if (s == QStringLiteral("code128"))
        i.barcodeType = BarcodeType::Code128;
      else
        malformed(l.number, QStringLiteral("código de barras desconhecido"));
    }
    i.barcodeShowText = flag(l, QStringLiteral("showText"), false);
    if (l.attrs.contains(QStringLiteral("png"))) {
      const QByteArray png = QByteArray::fromBase64(l.attrs.value(QStringLiteral("png")).toLatin1());
      if (!i.image.loadFromData(png, "PNG")) malformed(l.number, QStringLiteral("imagem inválida"));
    }
    if (i.kind == ReportItem::Kind::SubReport) i.subReport = std::shared_ptr<Report>(report(depth + 1).release());
    return i;
  }
};

void bindReport(Report& r, const ReportPipelines& pipelines, int depth) {
  auto find = [&](const QString& name) -> ReportRowSource* {
    auto it = pipelines.constFind(name);
    if (it == pipelines.constEnd() || !it.value())
      throw ReportTemplateError(ReportTemplateError::Kind::UnknownPipeline,
                                QStringLiteral("O relatório usa a fonte de dados \"%1\", que não existe.").arg(name));
    return it.value();
  };
  if (!r.pipeline.isEmpty()) r.data = find(r.pipeline);
  auto bindBand = [&](ReportBand& b) {
    for (ReportItem& i : b.items) {
      if (!i.pipeline.isEmpty() && i.pipeline != r.pipeline) i.source = find(i.pipeline);
      if (i.kind == ReportItem::Kind::SubReport && i.subReport && depth < kMaxDepth) bindReport(*i.subReport, pipelines, depth + 1);
    }
  };
  for (ReportBand* b : {&r.titleBand, &r.pageHeader, &r.columnHeader, &r.detail, &r.summary, &r.pageFooter}) bindBand(*b);
  for (ReportGroup& g : r.groups) {
    bindBand(g.header);
    bindBand(g.footer);
  }
}

void collectNames(const Report& r, QStringList& out, int depth) {
  auto add = [&](const QString& n) {
    if (!n.isEmpty() && !out.contains(n)) out << n;
  };
  add(r.pipeline);
  auto band = [&](const ReportBand& b) {
    for (const ReportItem& i : b.items) {
      add(i.pipeline);
      if (i.subReport && depth < kMaxDepth) collectNames(*i.subReport, out, depth + 1);
    }
  };
  for (const ReportBand* b : {&r.titleBand, &r.pageHeader, &r.columnHeader, &r.detail, &r.summary, &r.pageFooter}) band(*b);
  for (const ReportGroup& g : r.groups) {
    band(g.header);
    band(g.footer);
  }
}

}  // namespace

QByteArray reportTemplateSignature() { return QByteArray(kSignature); }

bool isReportTemplate(const QByteArray& bytes) {
  QByteArray head = bytes.left(int(sizeof(kSignature)) + 2);
  if (head.startsWith("\xEF\xBB\xBF")) head = bytes.mid(3, int(sizeof(kSignature)) + 2);
  return head.startsWith(kSignature) &&
         (head.size() == int(sizeof(kSignature)) - 1 || head.at(int(sizeof(kSignature)) - 1) == '\n' ||
          head.at(int(sizeof(kSignature)) - 1) == '\r');
}

QByteArray writeReportTemplate(const Report& report) {
  Writer w;
  w.out = QString::fromLatin1(kSignature) + QLatin1Char('\n');
  w.report(report);
  return w.out.toUtf8();
}

std::unique_ptr<Report> readReportTemplate(const QByteArray& bytes) {
  if (bytes.trimmed().isEmpty()) return std::make_unique<Report>();
  if (!isReportTemplate(bytes))
    throw ReportTemplateError(ReportTemplateError::Kind::UnknownFormat,
                              QStringLiteral("O modelo não está no formato de relatório deste sistema."));
  QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  const QString text = QString::fromUtf8(body);
  const QStringList raw = text.split(QLatin1Char('\n'));
  QList<Line> lines;
  for (int n = 1; n < raw.size(); ++n) {  // line 0 is the signature
    QString l = raw.at(n);
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (l.trimmed().isEmpty()) continue;
    lines.append(tokenize(l, n + 1));
  }
  Reader reader(std::move(lines));
  return reader.readAll();
}

void bindPipelines(Report& report, const ReportPipelines& pipelines) {
  bindReport(report, pipelines, 0);
  for (ReportRowSource* s : pipelines)
    if (s && s->rowCount() > 0) s->moveTo(0);
}

QStringList reportPipelineNames(const Report& report) {
  QStringList out;
  collectNames(report, out, 0);
  return out;
}

}  // namespace zorda::printing
