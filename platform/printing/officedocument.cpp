/*
 * Fills DOCX and ODT templates entirely in memory and hands finished files to an external office
 * program for printing. A template is unpacked with minizip into a list of entries; filling runs
 * the text-bearing XML parts through a tokenizer, swaps placeholders paragraph by paragraph and
 * zips the result again. Tokens keep their raw text, so markup that no placeholder touches is
 * written back as it was read. Printing goes through one replaceable OfficeProgram: the system one
 * converts to PDF and queues it with lp, the recording one only notes the request. The spooler
 * wait works on the same interface, so it runs against either.
 */
#include "platform/printing/officedocument.h"

#include "platform/printing/printerror.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <unzip.h>
#include <zip.h>

namespace zorda::printing {

// The text is kept twice: what() gives it as UTF-8 bytes, while message() returns the QString
// without converting it back.
OfficeDocumentError::OfficeDocumentError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

// ------------------------------------------------------------------ zip in memory

namespace {

// These limits apply to bytes actually unpacked, not to the sizes an archive declares, so a small
// file that expands enormously is stopped while it is being read.
constexpr qint64 kMaxEntrySize = 64ll * 1024 * 1024;
constexpr qint64 kMaxTotalSize = 256ll * 1024 * 1024;
constexpr int kMaxEntries = 20000;

// State of one in-memory archive "file". The byte array belongs to the caller and must outlive the
// minizip handle that uses it.
struct MemoryStream {
  QByteArray* data = nullptr;
  qint64 pos = 0;
  bool error = false;
};

// The file name is ignored: the opaque pointer already is the MemoryStream, and returning it makes
// it the stream argument of the other callbacks.
voidpf ZCALLBACK memOpen(voidpf opaque, const char*, int) { return opaque; }
// Gives fewer bytes than asked near the end and 0 at the end; with 10 bytes left, a request for 16
// copies 10 and returns 10.
uLong ZCALLBACK memRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* s = static_cast<MemoryStream*>(stream);
  const qint64 left = s->data->size() - s->pos;
  const qint64 n = std::max<qint64>(0, std::min<qint64>(left, qint64(size)));
  if (n > 0) std::memcpy(buf, s->data->constData() + s->pos, size_t(n));
  s->pos += n;
  return uLong(n);
}
// Overwrites in place and grows the array only when the write passes its end. Both are needed,
// because minizip goes back to an entry's local header to fill in sizes and checksum once the data
// is written.
uLong ZCALLBACK memWrite(voidpf, voidpf stream, const void* buf, uLong size) {
  auto* s = static_cast<MemoryStream*>(stream);
  const qint64 end = s->pos + qint64(size);
  if (end > s->data->size()) s->data->resize(end);
  std::memcpy(s->data->data() + s->pos, buf, size);
  s->pos = end;
  return size;
}
long ZCALLBACK memTell(voidpf, voidpf stream) { return long(static_cast<MemoryStream*>(stream)->pos); }
// Returns 0 on success and -1 on refusal, as fseek does. A position equal to the size is accepted,
// since that is where appending continues; anything beyond is refused, so memWrite never leaves a
// gap.
long ZCALLBACK memSeek(voidpf, voidpf stream, uLong offset, int origin) {
  auto* s = static_cast<MemoryStream*>(stream);
  qint64 base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_CUR: base = s->pos; break;
    case ZLIB_FILEFUNC_SEEK_END: base = s->data->size(); break;
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    default: return -1;
  }
  const qint64 p = base + qint64(offset);
  if (p < 0 || p > s->data->size()) return -1;
  s->pos = p;
  return 0;
}
// Nothing to release: the stream and its bytes are locals of readZip or writeZip.
int ZCALLBACK memClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memError(voidpf, voidpf stream) { return static_cast<MemoryStream*>(stream)->error ? 1 : 0; }

// Passes the stream as the opaque pointer, which is how memOpen gets it back.
zlib_filefunc_def memoryFunctions(MemoryStream* s) {
  zlib_filefunc_def f{};
  f.zopen_file = memOpen;
  f.zread_file = memRead;
  f.zwrite_file = memWrite;
  f.ztell_file = memTell;
  f.zseek_file = memSeek;
  f.zclose_file = memClose;
  f.zerror_file = memError;
  f.opaque = s;
  return f;
}

// Serves both for bytes that are no readable archive and for a sound archive that holds neither
// kind of document. Being noreturn, it can end a branch without a return value.
[[noreturn]] void damaged() {
  throw OfficeDocumentError(QStringLiteral("O arquivo do modelo não é um documento DOCX ou ODT válido."));
}

}  // namespace

QList<ZipEntry> readZip(const QByteArray& bytes) {
  // minizip's callbacks want a non-const array. The copy shares its data with the argument, and
  // reading alone does not detach it.
  QByteArray copy = bytes;
  MemoryStream stream{&copy, 0, false};
  zlib_filefunc_def f = memoryFunctions(&stream);
  unzFile z = unzOpen2("memory", &f);
  if (!z) damaged();
  QList<ZipEntry> out;
  qint64 total = 0;
  // Closes the archive before throwing, as the handle has no destructor to do it. A caller with an
  // entry still open closes that entry first.
  auto fail = [&]() {
    unzClose(z);
    damaged();
  };
  int rc = unzGoToFirstFile(z);
  while (rc == UNZ_OK) {
    if (out.size() >= kMaxEntries) fail();
    unz_file_info info{};
    char name[1024];
    if (unzGetCurrentFileInfo(z, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK) fail();
    if (unzOpenCurrentFile(z) != UNZ_OK) fail();
    ZipEntry e;
    // minizip adds no terminating zero when a name fills the whole buffer, so the length is
    // bounded here; a longer name is cut at 1024 bytes.
    e.name = QString::fromUtf8(name, int(strnlen(name, sizeof(name))));
    // Remembers method 0 (no compression) so that writeZip can store the entry the same way.
    e.stored = info.compression_method == 0;
    char buf[16384];
    while (true) {
      const int n = unzReadCurrentFile(z, buf, sizeof(buf));
      if (n < 0) {
        unzCloseCurrentFile(z);
        fail();
      }
      if (n == 0) break;
      total += n;
      // Tested before appending, so an entry never holds more than 64 MiB, and the running total
      // covers all entries read so far.
      if (e.data.size() + n > kMaxEntrySize || total > kMaxTotalSize) {
        unzCloseCurrentFile(z);
        fail();
      }
      e.data.append(buf, n);
    }
    if (unzCloseCurrentFile(z) != UNZ_OK) fail();  // a CRC mismatch shows here
    out.append(e);
    rc = unzGoToNextFile(z);
  }
  unzClose(z);
  // The loop also stops on a read error in the directory; only the end-of-list code means that
  // every entry was seen.
  if (rc != UNZ_END_OF_LIST_OF_FILE) damaged();
  return out;
}

// Entries are written in list order, which fill() relies on to place "mimetype" first. A failure
// at any step closes the archive and throws, so no partial result is returned.
QByteArray writeZip(const QList<ZipEntry>& entries) {
  QByteArray out;
  MemoryStream stream{&out, 0, false};
  zlib_filefunc_def f = memoryFunctions(&stream);
  zipFile z = zipOpen2("memory", APPEND_STATUS_CREATE, nullptr, &f);
  if (!z) throw OfficeDocumentError(QStringLiteral("Não foi possível gerar o documento."));
  for (const ZipEntry& e : entries) {
    zip_fileinfo info{};
    const QByteArray name = e.name.toUtf8();
    const int method = e.stored ? 0 : Z_DEFLATED;
    if (zipOpenNewFileInZip(z, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                            e.stored ? 0 : Z_DEFAULT_COMPRESSION) != ZIP_OK ||
        zipWriteInFileInZip(z, e.data.constData(), unsigned(e.data.size())) != ZIP_OK || zipCloseFileInZip(z) != ZIP_OK) {
      zipClose(z, nullptr);
      throw OfficeDocumentError(QStringLiteral("Não foi possível gerar o documento."));
    }
  }
  // Closing writes the central directory, without which the bytes are no archive; its result
  // therefore counts as much as that of the writes.
  if (zipClose(z, nullptr) != ZIP_OK) throw OfficeDocumentError(QStringLiteral("Não foi possível gerar o documento."));
  out.resize(stream.data->size());
  return out;
}

// ------------------------------------------------------------------ placeholders

namespace {

// One piece of the XML, either markup or the text between markup. Comments, CDATA sections,
// declarations and processing instructions count as tags with an empty name and neither start nor
// end, so they pass through unchanged.
struct Token {
  bool tag = false;
  QString raw;
  QString name;  // element name of a tag
  bool start = false, end = false;  // a self-closing tag is neither: it opens nothing
};

// Splits without loss: joining the raw text of all tokens gives the input again. Markup that is
// never closed takes the rest of the input as one token, so damaged XML still ends the loop.
QList<Token> tokenizeXml(const QString& xml) {
  QList<Token> out;
  int i = 0;
  const int n = int(xml.size());
  while (i < n) {
    if (xml.at(i) == QLatin1Char('<')) {
      int j;
      if (xml.mid(i, 4) == QStringLiteral("<!--")) {
        j = int(xml.indexOf(QStringLiteral("-->"), i + 4));
        j = j < 0 ? n : j + 3;
      } else if (xml.mid(i, 9) == QStringLiteral("<![CDATA[")) {
        j = int(xml.indexOf(QStringLiteral("]]>"), i + 9));
        j = j < 0 ? n : j + 3;
      } else {
        // Attribute values may hold '>' only quoted.
        j = i + 1;
        // A null quote means outside an attribute value. In <a x="1>2"> the first '>' is passed
        // over because the quote is still open, and the tag ends at the second.
        QChar quote;
        while (j < n) {
          const QChar c = xml.at(j);
          if (!quote.isNull()) {
            if (c == quote) quote = QChar();
          } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
          } else if (c == QLatin1Char('>')) {
            break;
          }
          ++j;
        }
        j = std::min(n, j + 1);
      }
      Token t;
      t.tag = true;
      t.raw = xml.mid(i, j - i);
      const QString& r = t.raw;
      if (r.size() > 2 && r.at(1) != QLatin1Char('!') && r.at(1) != QLatin1Char('?')) {
        const bool closing = r.at(1) == QLatin1Char('/');
        // The name starts after "<" or "</" and runs to a blank, '>' or '/': "</w:p>" and "<w:p
        // w:x='1'>" both give "w:p".
        int k = closing ? 2 : 1;
        const int k0 = k;
        while (k < r.size() && !r.at(k).isSpace() && r.at(k) != QLatin1Char('>') && r.at(k) != QLatin1Char('/')) ++k;
        t.name = r.mid(k0, k - k0);
        const bool selfClosing = r.endsWith(QStringLiteral("/>"));
        t.end = closing;
        t.start = !closing && !selfClosing;
      }
      out.append(t);
      i = j;
    } else {
      int j = int(xml.indexOf(QLatin1Char('<'), i));
      if (j < 0) j = n;
      Token t;
      t.raw = xml.mid(i, j - i);
      out.append(t);
      i = j;
    }
  }
  return out;
}

// Handles the five predefined entities and numeric references. Whatever it does not recognise
// keeps its '&' and is copied literally, so "&foo;" comes out as "&foo;".
QString decodeEntities(const QString& s) {
  if (!s.contains(QLatin1Char('&'))) return s;
  QString out;
  out.reserve(s.size());
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c != QLatin1Char('&')) {
      out += c;
      continue;
    }
    const int semi = int(s.indexOf(QLatin1Char(';'), i));
    // No reference handled here needs more than 12 characters to its semicolon, so a stray '&' is
    // not paired with a distant one.
    if (semi < 0 || semi - i > 12) {
      out += c;
      continue;
    }
    const QString ent = s.mid(i + 1, semi - i - 1);
    QString rep;
    if (ent == QStringLiteral("amp")) rep = QStringLiteral("&");
    else if (ent == QStringLiteral("lt")) rep = QStringLiteral("<");
    else if (ent == QStringLiteral("gt")) rep = QStringLiteral(">");
    else if (ent == QStringLiteral("quot")) rep = QStringLiteral("\"");
    else if (ent == QStringLiteral("apos")) rep = QStringLiteral("'");
    else if (ent.startsWith(QLatin1Char('#'))) {
      bool ok = false;
      const uint code = ent.startsWith(QStringLiteral("#x")) || ent.startsWith(QStringLiteral("#X")) ? ent.mid(2).toUInt(&ok, 16)
                                                                                                      : ent.mid(1).toUInt(&ok, 10);
      // Zero, surrogate halves and values above the Unicode range are no characters; rep stays
      // null and the reference is left as text.
      if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
        const char32_t cp = code;
        rep = QString::fromUcs4(&cp, 1);
      }
    }
    if (rep.isNull()) {
      out += c;
      continue;
    }
    out += rep;
    // Resumes after the semicolon. The replacement is not decoded again, so "&amp;lt;" becomes
    // "&lt;" and not "<".
    i = semi;
  }
  return out;
}

// Quotes stay as they are, because the result is only used as element text and never inside an
// attribute.
QString encodeText(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      default:
        // Control characters other than tab and line ends are not allowed in XML 1.0.
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        out += c;
    }
  }
  return out;
}

struct Paragraph {
  QList<int> segments;  // token indexes of its text
};

// Replaces placeholders over the joined text of one paragraph, then maps each hit back to the
// segments it covers. The two index lists run in parallel: openers holds the tag token before each
// segment, or -1 when there is none to adjust. Token count and order do not change, so the
// caller's indexes stay valid.
void fillParagraph(QList<Token>& tokens, const QList<int>& segments, const QList<int>& openers, OfficeFormat format,
                   const PlaceholderValues& upper) {
  if (segments.isEmpty()) return;
  QStringList texts;
  // Decoding must come before the search: in the XML a placeholder's "<<" is written as
  // "&lt;&lt;".
  for (int idx : segments) texts << decodeEntities(tokens.at(idx).raw);
  // Only segments marked here are encoded again; the others keep their original spelling,
  // including numeric references.
  QList<bool> changed(segments.size(), false);
  int from = 0;
  while (true) {
    const QString s = texts.join(QString());
    const int p = int(s.indexOf(QStringLiteral("<<"), from));
    if (p < 0) break;
    const int q = int(s.indexOf(QStringLiteral(">>"), p + 2));
    if (q < 0) break;
    const QString key = s.mid(p + 2, q - p - 2).toUpper();
    auto it = upper.constFind(key);
    // An unknown key is left in place and the search goes on inside it. In "<<A <<NAME>>" the
    // first key reads "A <<NAME", so the scan moves on and finds "<<NAME>>" next.
    if (key.isEmpty() || key.contains(QStringLiteral("<<")) || it == upper.constEnd()) {
      from = p + 2;
      continue;
    }
    const int end = q + 2;  // exclusive
    // Finds the segment a holding the first character and b holding the last, with offsets oa and
    // ob inside them. For "Hi <<NA" + "ME>>!" the hit is p=3, end=11, giving a=0, oa=3, b=1, ob=4;
    // with the value "Ana" the segments become "Hi Ana" and "!". Emptied segments have length 0
    // and are never chosen.
    int a = -1, oa = 0, b = -1, ob = 0, start = 0;
    for (int k = 0; k < texts.size(); ++k) {
      const int len = int(texts.at(k).size());
      if (a < 0 && p >= start && p < start + len) {
        a = k;
        oa = p - start;
      }
      if (end - 1 >= start && end - 1 < start + len) {
        b = k;
        ob = end - start;
        break;
      }
      start += len;
    }
    if (a < 0 || b < 0) break;
    if (a == b) {
      texts[a] = texts.at(a).left(oa) + it.value() + texts.at(a).mid(ob);
    } else {
      // The value goes wholly into the first segment and so takes the formatting the placeholder
      // began with.
      texts[a] = texts.at(a).left(oa) + it.value();
      for (int k = a + 1; k < b; ++k) {
        texts[k].clear();
        changed[k] = true;
      }
      texts[b] = texts.at(b).mid(ob);
      changed[b] = true;
    }
    changed[a] = true;
    // Continues after the inserted value, so a value that itself contains "<<NAME>>" is not
    // expanded and cannot loop.
    from = p + int(it.value().size());
  }
  for (int k = 0; k < segments.size(); ++k) {
    if (!changed.at(k)) continue;
    tokens[segments.at(k)].raw = encodeText(texts.at(k));
    // Word drops the blanks at the edges of a run's text unless it is told to keep them.
    const int opener = openers.at(k);
    if (format == OfficeFormat::Docx && opener >= 0 && !tokens.at(opener).raw.contains(QStringLiteral("xml:space"))) {
      QString& raw = tokens[opener].raw;
      // Inserts just before the closing '>': "<w:t>" becomes "<w:t xml:space="preserve">". If two
      // segments share an opener, the test above keeps the attribute from being added twice.
      raw.insert(raw.size() - 1, QStringLiteral(" xml:space=\"preserve\""));
    }
  }
}

}  // namespace

QByteArray fillOfficeXml(const QByteArray& xml, OfficeFormat format, const PlaceholderValues& values) {
  PlaceholderValues upper;
  // When two names differ only in case, the one later in the map's order wins.
  for (auto it = values.constBegin(); it != values.constEnd(); ++it) upper.insert(it.key().toUpper(), it.value());
  // One pass over the tokens collects the text of each open paragraph, and the paragraph is filled
  // when its end tag arrives. Output is the raw tokens joined again.
  QList<Token> tokens = tokenizeXml(QString::fromUtf8(xml));
  auto isParagraph = [format](const QString& name) {
    return format == OfficeFormat::Docx ? name == QStringLiteral("w:p")
                                        : name == QStringLiteral("text:p") || name == QStringLiteral("text:h");
  };
  // Open paragraphs, innermost last, each with its text segments and the tag opening each segment.
  struct Open {
    QList<int> segments;
    QList<int> openers;
  };
  // A stack, because paragraphs nest: a text box sits inside the paragraph it is anchored to. Its
  // text belongs to the inner paragraph, so a placeholder is never matched across the two.
  QList<Open> open;
  QStringList elements;  // open element names
  // Token index of each open element, kept in step with the names; it supplies the opener of a
  // segment.
  QList<int> elementTokens;
  for (int i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens.at(i);
    if (t.tag) {
      if (t.start) {
        elements << t.name;
        elementTokens << i;
        if (isParagraph(t.name)) open.append(Open());
      } else if (t.end) {
        if (isParagraph(t.name) && !open.isEmpty()) {
          const Open o = open.takeLast();
          fillParagraph(tokens, o.segments, o.openers, format, upper);
        }
        // Close up to the matching element (tolerates damaged nesting).
        const int at = int(elements.lastIndexOf(t.name));
        // An end tag with no open partner is ignored, while one that matches further out also
        // drops the unclosed elements within it.
        if (at >= 0) {
          elements.erase(elements.begin() + at, elements.end());
          elementTokens.erase(elementTokens.begin() + at, elementTokens.end());
        }
      }
      continue;
    }
    if (open.isEmpty() || t.raw.isEmpty()) continue;
    if (format == OfficeFormat::Docx) {
      // In DOCX only text directly inside w:t is visible run text; field instructions and blanks
      // between tags must not join the search.
      if (elements.isEmpty() || elements.last() != QStringLiteral("w:t")) continue;
      open.last().segments << i;
      open.last().openers << elementTokens.last();
    } else {
      // In ODT the text may sit in the paragraph itself or in spans at any depth, so all of it
      // counts.
      open.last().segments << i;
      open.last().openers << -1;
    }
  }
  QString out;
  for (const Token& t : tokens) out += t.raw;
  return out.toUtf8();
}

namespace {

// In ODT, styles.xml carries the headers and footers. In DOCX they are separate numbered parts
// such as "word/header1.xml"; the last test drops the "word/" prefix and refuses deeper folders.
bool isFilledPart(const QString& name, OfficeFormat format) {
  if (format == OfficeFormat::Odt) return name == QStringLiteral("content.xml") || name == QStringLiteral("styles.xml");
  if (name == QStringLiteral("word/document.xml")) return true;
  return (name.startsWith(QStringLiteral("word/header")) || name.startsWith(QStringLiteral("word/footer"))) &&
         name.endsWith(QStringLiteral(".xml")) && !name.mid(5).contains(QLatin1Char('/'));
}

}  // namespace

// Unpacks once and keeps the entries, so one template can be filled many times. The format comes
// from the contents, not from a file name, and ODT wins if both marks are present.
OfficeTemplate::OfficeTemplate(const QByteArray& bytes) {
  m_entries = readZip(bytes);
  bool odt = false, docx = false;
  for (const ZipEntry& e : m_entries) {
    if (e.name == QStringLiteral("mimetype") && e.data.startsWith("application/vnd.oasis.opendocument.text")) odt = true;
    if (e.name == QStringLiteral("word/document.xml")) docx = true;
  }
  if (odt)
    m_format = OfficeFormat::Odt;
  else if (docx)
    m_format = OfficeFormat::Docx;
  else
    damaged();
}

QByteArray OfficeTemplate::fill(const PlaceholderValues& values) const {
  // Works on a copy, which leaves the template's own entries unfilled for the next call.
  QList<ZipEntry> out = m_entries;
  for (ZipEntry& e : out) {
    if (isFilledPart(e.name, m_format)) e.data = fillOfficeXml(e.data, m_format, values);
    // ODT readers look for an uncompressed "mimetype" first.
    if (m_format == OfficeFormat::Odt && e.name == QStringLiteral("mimetype")) e.stored = true;
  }
  if (m_format == OfficeFormat::Odt) {
    for (int i = 0; i < out.size(); ++i)
      if (out.at(i).name == QStringLiteral("mimetype") && i > 0) out.move(i, 0);
  }
  return writeZip(out);
}

// ------------------------------------------------------------------ the office program

namespace {
// Not owned; null means the system program is in use.
OfficeProgram* g_installed = nullptr;
}

OfficeProgram::~OfficeProgram() = default;

void OfficeProgram::sleepMs(int ms) { QThread::msleep(ulong(ms)); }

OfficeProgram& OfficeProgram::instance() {
  static SystemOfficeProgram system;
  return g_installed ? *g_installed : system;
}

OfficeProgram* OfficeProgram::install(OfficeProgram* program) {
  OfficeProgram* previous = g_installed;
  g_installed = program;
  return previous;
}

// The environment variable goes before the setting, and an empty variable counts as not set.
QString SystemOfficeProgram::programName() {
  const QString fromEnv = qEnvironmentVariable("ZORDA_PROGRAMA_ESCRITORIO");
  if (!fromEnv.isEmpty()) return fromEnv;
  return QSettings().value(QStringLiteral("impressao/escritorio/programa"), QStringLiteral("soffice")).toString();
}

bool SystemOfficeProgram::isInstalled() {
  const QString program = programName();
  if (program.isEmpty()) return false;
  // A full path is tested directly; a bare name such as "soffice" is looked up in PATH.
  if (QFileInfo(program).isAbsolute()) return QFileInfo(program).isExecutable();
  return !QStandardPaths::findExecutable(program).isEmpty();
}

void SystemOfficeProgram::print(const QString& fileName, const QString& printer, int copies) {
  // Holds the PDF and is deleted on leaving the function, so lp has to finish before then. The
  // processes are declared later and thus destroyed first, which ends one that timed out before
  // its folder goes.
  QTemporaryDir dir;
  if (!dir.isValid()) throw PrintError(QStringLiteral("Não foi possível criar a pasta temporária de impressão."));
  QProcess convert;
  convert.start(programName(), {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                QStringLiteral("--outdir"), dir.path(), fileName});
  if (!convert.waitForStarted(30000) || !convert.waitForFinished(300000) || convert.exitCode() != 0)
    throw PrintError(QStringLiteral("Não foi possível converter o documento para impressão: ") + fileName);
  // The converter names its output after the input without the last suffix: "carta.v2.docx" gives
  // "carta.v2.pdf".
  const QString pdf = dir.filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".pdf"));
  if (!QFileInfo::exists(pdf)) throw PrintError(QStringLiteral("Não foi possível converter o documento para impressão: ") + fileName);
  QStringList args;
  // Without -d, lp uses the default queue.
  if (!printer.isEmpty()) args << QStringLiteral("-d") << printer;
  args << QStringLiteral("-n") << QString::number(std::max(1, copies)) << pdf;
  QProcess lp;
  lp.start(QStringLiteral("lp"), args);
  if (!lp.waitForStarted(30000) || !lp.waitForFinished(60000) || lp.exitCode() != 0)
    throw PrintError(QStringLiteral("Não foi possível enviar para a fila de impressão ") + printer);
}

// Counts the non-blank lines of "lpstat -o", which lists one job per line. An error or timeout
// gives 0, so waitForSpooler takes it as an empty queue and stops waiting.
int SystemOfficeProgram::pendingJobs(const QString& printer) {
  QProcess lpstat;
  QStringList args{QStringLiteral("-o")};
  if (!printer.isEmpty()) args << printer;
  lpstat.start(QStringLiteral("lpstat"), args);
  if (!lpstat.waitForStarted(5000) || !lpstat.waitForFinished(10000) || lpstat.exitCode() != 0) return 0;
  int jobs = 0;
  for (const QByteArray& l : lpstat.readAllStandardOutput().split('\n'))
    if (!l.trimmed().isEmpty()) ++jobs;
  return jobs;
}

// Takes over on construction and restores the earlier program on destruction. Nested recorders
// must end in reverse order, or a destroyed one would be installed again.
RecordingOfficeProgram::RecordingOfficeProgram() { m_previous = OfficeProgram::install(this); }
RecordingOfficeProgram::~RecordingOfficeProgram() { OfficeProgram::install(m_previous); }

void RecordingOfficeProgram::print(const QString& fileName, const QString& printer, int copies) {
  // The chosen failure throws before anything is recorded, so prints holds successful requests
  // only.
  if (!failPrintOf.isEmpty() && fileName == failPrintOf)
    throw PrintError(QStringLiteral("Não foi possível converter o documento para impressão: ") + fileName);
  QFile f(fileName);
  QByteArray content;
  // Read at once, so the content survives if the caller deletes the file afterwards. A file that
  // cannot be opened is recorded with empty content.
  if (f.open(QIODevice::ReadOnly)) content = f.readAll();
  prints.append({fileName, printer, copies, content});
}

int RecordingOfficeProgram::pendingJobs(const QString&) { return jobAnswers.isEmpty() ? 0 : jobAnswers.takeFirst(); }

int spoolerWaitBoundMs() {
  bool ok = false;
  const int seconds = QSettings().value(QStringLiteral("impressao/escritorio/esperaSpoolerSegundos"), 120).toInt(&ok);
  // A negative or non-numeric setting falls back to 120 seconds, that is 120000 ms. Zero is
  // accepted and allows only the first pause.
  return (ok && seconds >= 0 ? seconds : 120) * 1000;
}

// Counts the time slept, not the time spent asking the queue. With a bound of 1200 and a job that
// stays, it sleeps at 500, 1000 and 1500 ms in total and then returns false, so the bound can be
// passed by less than one step. A recorder answering 1, 1, 0 under the default bound sees three
// sleeps and the result true.
bool waitForSpooler(OfficeProgram& program, const QString& printer) {
  const int bound = spoolerWaitBoundMs();
  int waited = 500;
  program.sleepMs(500);
  while (program.pendingJobs(printer) >= 1) {
    if (waited >= bound) return false;
    program.sleepMs(500);
    waited += 500;
  }
  return true;
}

}  // namespace zorda::printing
