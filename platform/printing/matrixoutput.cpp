#include "platform/printing/matrixoutput.h"

#include "platform/printing/printerports.h"
#include "platform/printing/printerror.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextStream>
#include <cmath>
#include <memory>

namespace zorda::printing {

// ------------------------------------------------------------------ destinations and capture

QString MatrixDestination::toString() const {
  switch (kind) {
    case Kind::Preview: return QStringLiteral("preview");
    case Kind::Spooler: return QStringLiteral("spooler:") + target;
    case Kind::Port: return QStringLiteral("port:") + target;
    case Kind::Pdf: return QStringLiteral("pdf:") + target;
  }
  return QString();
}

namespace {
MatrixCapture* g_capture = nullptr;

// The capture started from ZORDA_MATRIX_CAPTURE_DIR, living as long as the process.
MatrixCapture* environmentCapture() {
  static std::unique_ptr<MatrixCapture> capture = [] {
    const QString dir = qEnvironmentVariable("ZORDA_MATRIX_CAPTURE_DIR");
    return dir.isEmpty() ? nullptr : std::make_unique<MatrixCapture>(dir);
  }();
  return capture.get();
}
}  // namespace

MatrixCapture::MatrixCapture(const QString& directory) : m_directory(directory), m_previous(g_capture) {
  g_capture = this;
}

MatrixCapture::~MatrixCapture() {
  if (g_capture == this) g_capture = m_previous;
}

MatrixCapture* MatrixCapture::active() {
  if (g_capture) return g_capture;
  return environmentCapture();
}

void MatrixCapture::record(const MatrixDocument& document, const MatrixDestination& destination) {
  m_documents.append({document, destination});
  if (m_directory.isEmpty()) return;
  QDir().mkpath(m_directory);
  // Numbered after what the folder already holds, so several runs never overwrite each other.
  const int existing = QDir(m_directory).entryList({QStringLiteral("documento-*.txt")}, QDir::Files).size();
  const QString name =
      QStringLiteral("%1/documento-%2.txt").arg(m_directory).arg(existing + 1, 3, 10, QLatin1Char('0'));
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw PrintError(QStringLiteral("Não foi possível gravar o arquivo ") + name);
  file.write(toText(m_documents.last()).toUtf8());
}

QString MatrixCapture::toText(const CapturedDocument& captured) {
  QString out;
  QTextStream s(&out);
  s << "destino: " << captured.destination.toString() << "\n";
  s << "copias: " << captured.document.copies << "\n";
  int n = 0;
  for (const MatrixPage& page : captured.document.pages) {
    ++n;
    s << "=== pagina " << n << " (" << page.lines << " linhas x " << page.columns << " colunas, "
      << linesPerInch(page.lpp) << " lpp, " << charsPerInch(page.pitch) << " cpp) ===\n";
    for (const MatrixSpacing& sp : page.spacing)
      s << "espacamento: a partir da linha " << sp.fromLine << ", " << linesPerInch(sp.lpp) << " lpp\n";
    const QStringList rows = page.grid();
    for (int i = 0; i < rows.size(); ++i)
      s << QStringLiteral("%1|").arg(i + 1, 3, 10, QLatin1Char(' ')) << rows.at(i) << "\n";
    s << "--- textos ---\n";
    for (const QString& t : page.placedTexts()) s << t << "\n";
  }
  return out;
}

// ------------------------------------------------------------------ painting

namespace {

QFont matrixFont(TTiposFonte styles) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setBold(styles & TTipoFonte::negrito);
  font.setItalic(styles & TTipoFonte::italico);
  font.setUnderline(styles & TTipoFonte::sublinhado);
  return font;
}

// Right edge, in inches, of everything on the page (at least the nominal width).
double pageWidthInches(const MatrixPage& page) {
  const double cpi = charsPerInch(page.pitch);
  double width = page.columns / cpi;
  for (const MatrixText& t : page.texts) {
    const double end = (t.column - 1) / cpi + t.text.size() / textCharsPerInch(page.pitch, t.styles);
    width = std::max(width, end);
  }
  return width;
}

double pageHeightInches(const MatrixPage& page) {
  int lines = page.lines;
  for (const MatrixText& t : page.texts) lines = std::max(lines, t.line);
  // The form's own length, or further when a text sits lower.
  return std::max(page.lines / linesPerInch(page.lpp), page.lineTopInches(lines + 1));
}

}  // namespace

void renderMatrixPage(QPainter& painter, const MatrixPage& page, double dpiX, double dpiY) {
  const double cpi = charsPerInch(page.pitch);
  for (const MatrixText& t : page.texts) {
    if (t.line < 1 || t.column < 1) continue;
    const double lineHeight = dpiY / linesPerInch(page.lppOfLine(t.line));
    const double advance = dpiX / textCharsPerInch(page.pitch, t.styles);
    QFont font = matrixFont(t.styles);
    // Glyph height follows the line height; each character is drawn in its own cell so the
    // columns never drift with the font's metrics.
    font.setPixelSize(std::max(1, int(std::lround(std::min(lineHeight * 0.8, advance * 1.7)))));
    painter.setFont(font);
    const double baseline = page.lineTopInches(t.line) * dpiY + lineHeight * 0.78;
    double x = (t.column - 1) * dpiX / cpi;
    for (QChar c : t.text) {
      if (c != QLatin1Char(' ')) painter.drawText(QPointF(x, baseline), QString(c));
      x += advance;
    }
    if (t.styles & TTipoFonte::sublinhado) {
      const double start = (t.column - 1) * dpiX / cpi;
      painter.drawLine(QPointF(start, baseline + 2), QPointF(x, baseline + 2));
    }
  }
}

void printMatrixDocument(const MatrixDocument& document, QPrinter& printer) {
  printer.setDocName(document.title.isEmpty() ? QStringLiteral("Zorda") : document.title);
  printer.setCopyCount(std::max(1, document.copies));
  printer.setFullPage(true);
  if (document.pages.isEmpty()) return;
  QPainter painter;
  beginPrinting(painter, printer);
  for (int i = 0; i < document.pages.size(); ++i) {
    if (i > 0) printer.newPage();
    renderMatrixPage(painter, document.pages.at(i), printer.logicalDpiX(), printer.logicalDpiY());
  }
  painter.end();
}

void writeMatrixPdf(const MatrixDocument& document, const QString& fileName) {
  QPdfWriter writer(fileName);
  writer.setResolution(300);
  writer.setTitle(document.title);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  auto sizeOf = [](const MatrixPage& page) {
    return QPageSize(QSizeF(pageWidthInches(page), pageHeightInches(page)), QPageSize::Inch, QString(),
                     QPageSize::ExactMatch);
  };
  if (document.pages.isEmpty()) {
    QPainter painter(&writer);  // an empty document still makes a valid file
    return;
  }
  writer.setPageSize(sizeOf(document.pages.first()));
  QPainter painter;
  if (!painter.begin(&writer)) throw PrintError(QStringLiteral("Não foi possível gravar o arquivo ") + fileName);
  for (int i = 0; i < document.pages.size(); ++i) {
    if (i > 0) {
      writer.setPageSize(sizeOf(document.pages.at(i)));
      writer.newPage();
    }
    renderMatrixPage(painter, document.pages.at(i), writer.resolution(), writer.resolution());
  }
  painter.end();
}

// ------------------------------------------------------------------ ESC/P

namespace {

const char ESC = 0x1B;

QByteArray pitchCommand(double cpi) {
  QByteArray b;
  // Condensed (SI) on 10 cpi gives 17, on 12 cpi gives 20; DC2 cancels it.
  if (cpi >= 19.5)
    b.append(ESC).append('M').append('\x0F');
  else if (cpi >= 16.5)
    b.append(ESC).append('P').append('\x0F');
  else if (cpi >= 14.5)
    b.append('\x12').append(ESC).append('g');
  else if (cpi >= 11.5)
    b.append('\x12').append(ESC).append('M');
  else
    b.append('\x12').append(ESC).append('P');
  return b;
}

// Code page 850 for the letters Portuguese uses; anything else goes out as its plain letter.
QByteArray toPrinterBytes(const QString& text) {
  static const struct {
    char16_t ch;
    unsigned char code;
  } table[] = {
      {u'á', 0xA0}, {u'à', 0x85}, {u'â', 0x83}, {u'ã', 0xC6}, {u'é', 0x82}, {u'ê', 0x88}, {u'í', 0xA1},
      {u'ó', 0xA2}, {u'ô', 0x93}, {u'õ', 0xE4}, {u'ú', 0xA3}, {u'ü', 0x81}, {u'ç', 0x87}, {u'Á', 0xB5},
      {u'À', 0xB7}, {u'Â', 0xB6}, {u'Ã', 0xC7}, {u'É', 0x90}, {u'Ê', 0xD2}, {u'Í', 0xD6}, {u'Ó', 0xE0},
      {u'Ô', 0xE2}, {u'Õ', 0xE5}, {u'Ú', 0xE9}, {u'Ü', 0x9A}, {u'Ç', 0x80}, {u'º', 0xA7}, {u'ª', 0xA6},
  };
  QByteArray out;
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      out.append(char(c.unicode()));
      continue;
    }
    bool found = false;
    for (const auto& e : table) {
      if (e.ch == c.unicode()) {
        out.append(char(e.code));
        found = true;
        break;
      }
    }
    if (!found) out.append(stripAccents(QString(c)).toLatin1());
  }
  return out;
}

}  // namespace

QByteArray encodeEscP(const MatrixDocument& document) {
  QByteArray out;
  out.append(ESC).append('@');
  // Code page 850 (ESC ( t assigns it to table 1, ESC t 1 selects table 1).
  out.append(ESC).append("(t", 2).append('\x03').append('\x00').append('\x01').append('\x02').append('\x00');
  out.append(ESC).append('t').append('\x01');
  for (int p = 0; p < document.pages.size(); ++p) {
    const MatrixPage& page = document.pages.at(p);
    const double cpi = charsPerInch(page.pitch);
    out.append(ESC).append(page.lpp == TLinha::Oito ? '0' : '2');
    out.append(ESC).append('C').append(char(std::clamp(page.lines, 1, 127)));
    out.append(pitchCommand(cpi));
    int lastLine = page.lines;
    for (const MatrixText& t : page.texts) lastLine = std::max(lastLine, t.line);
    TLinha spacing = page.lpp;
    for (int line = 1; line <= lastLine; ++line) {
      // A line's own feed moves by its spacing (lineTopInches counts the same way).
      const TLinha wanted = page.lppOfLine(line);
      if (wanted != spacing) {
        spacing = wanted;
        out.append(ESC).append(spacing == TLinha::Oito ? '0' : '2');
      }
      for (const MatrixText& t : page.texts) {
        if (t.line != line || t.column < 1) continue;
        const int pos = int(std::lround((t.column - 1) * 60.0 / cpi));
        out.append(ESC).append('$').append(char(pos & 0xFF)).append(char((pos >> 8) & 0xFF));
        const double textCpi = textCharsPerInch(page.pitch, t.styles & ~TTiposFonte(TTipoFonte::expandido));
        if (textCpi != cpi) out.append(pitchCommand(textCpi));
        if (t.styles & TTipoFonte::negrito) out.append(ESC).append('E');
        if (t.styles & TTipoFonte::italico) out.append(ESC).append('4');
        if (t.styles & TTipoFonte::sublinhado) out.append(ESC).append('-').append('\x01');
        if (t.styles & TTipoFonte::expandido) out.append(ESC).append('W').append('\x01');
        out.append(toPrinterBytes(t.text));
        if (t.styles & TTipoFonte::expandido) out.append(ESC).append('W').append('\x00');
        if (t.styles & TTipoFonte::sublinhado) out.append(ESC).append('-').append('\x00');
        if (t.styles & TTipoFonte::italico) out.append(ESC).append('5');
        if (t.styles & TTipoFonte::negrito) out.append(ESC).append('F');
        if (textCpi != cpi) out.append(pitchCommand(cpi));
      }
      out.append('\r').append('\n');
    }
    out.append('\x0C');
  }
  return out;
}

// ------------------------------------------------------------------ sending

void sendMatrixDocument(const MatrixDocument& document, const MatrixDestination& destination) {
  if (MatrixCapture* capture = MatrixCapture::active()) {
    capture->record(document, destination);
    return;
  }
  switch (destination.kind) {
    case MatrixDestination::Kind::Preview:
      throw PrintError(QStringLiteral("Visualização não pode ser enviada como impressão."));
    case MatrixDestination::Kind::Pdf: writeMatrixPdf(document, destination.target); return;
    case MatrixDestination::Kind::Port: {
      QByteArray bytes;
      for (int i = 0; i < std::max(1, document.copies); ++i) bytes += encodeEscP(document);
      PrinterPorts::send(destination.target, bytes);
      return;
    }
    case MatrixDestination::Kind::Spooler: {
      QPrinter printer(QPrinter::HighResolution);
      choosePrinter(printer, destination.target);
      if (!printer.isValid())
        throw PrintError(QStringLiteral("Impressora não encontrada: ") +
                         (destination.target.isEmpty() ? QPrinterInfo::defaultPrinterName() : destination.target));
      printMatrixDocument(document, printer);
      return;
    }
  }
}

}  // namespace zorda::printing
