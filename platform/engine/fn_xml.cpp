// XMLTYPE and EXTRACTVALUE: the XML extraction a query runs on a stored document, the way Oracle runs
// it. The document is read with a stream reader of the engine's own: no DTD, a size and a nesting
// limit, and the stored text must be well-formed UTF-8; anything else is ORA-31011, as Oracle raises
// it for malformed stored text. The paths are the subset of XPath made of element steps ("/" child,
// "//" descendant, a name with or without a prefix, "*", a final "text()") under the namespace
// mapping of the third argument.
//
// The last documents read are kept per thread, so the several extractions of one row (and the
// XMLTYPE they stand on) read each stored document once. A stored document is read whole, as Oracle
// checks it whole when it builds the XMLTYPE. Plain documents (elements, attributes, namespace
// declarations, the predefined entities, UTF-8 text) are read straight from their bytes; at anything
// else, or at the first sign of a fault, the stream reader reads the text again and decides.

#include "platform/engine/fn_sqlite.h"
#include "platform/engine/oraerror.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace ora::fn {
namespace {

constexpr qsizetype kMaxXmlBytes = kMaxLobBytes;
constexpr int kMaxXmlDepth = 256;

struct XmlElement {
  int ns = 0;     // index into XmlTree::names
  int local = 0;  // index into XmlTree::names
  int parent = -1;  // -1: the document's root element has no parent element
  bool hasChildElement = false;
  // The element's own character data: its bytes in the document while they are one piece of plain
  // UTF-8 text (rawAt >= 0), else the decoded text.
  int rawAt = -1;
  int rawSize = 0;
  QString text;
};

struct XmlTree {
  QByteArray bytes;  // the document, for the elements' texts kept as bytes
  std::vector<XmlElement> elements;  // in document order
  // The distinct names and namespace URIs of the document, each once.
  std::vector<QString> names;
  int nameId(const QString& n) const {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == n)
        return int(i);
    return -1;
  }
  QString textOf(const XmlElement& e) const {
    return e.rawAt >= 0 ? QString::fromUtf8(bytes.constData() + e.rawAt, e.rawSize) : e.text;
  }
};

[[noreturn]] void parsingFailed() { throw OraError(31011, QStringLiteral("XML parsing failed")); }

// Reads a plain document straight from its UTF-8 bytes into the tree. read() answers false at the
// first construct it leaves to the stream reader (comments, CDATA, processing instructions, a DTD,
// character references, carriage returns, prefixed attributes, non-ASCII names, ...) and at the first
// fault it meets; the tree is then to be thrown away. It only ever accepts well-formed text.
class PlainReader {
 public:
  PlainReader(const QByteArray& bytes, XmlTree& tree) : base_(bytes.constData()), p_(base_), end_(base_ + bytes.size()), t_(tree) {}

  bool read() {
    if (startsWith("<?xml") && !declaration()) return false;
    skipBlanks();
    noNamespace_ = intern(p_, 0, false);
    bool rootSeen = false;
    while (p_ < end_) {
      if (*p_ != '<') {
        const char* from = p_;
        bool references = false;
        if (!characters(references)) return false;
        if (open_.empty()) {
          for (const char* q = from; q < p_; ++q)
            if (!isBlank(*q)) return false;
        } else {
          addText(t_.elements[size_t(open_.back().element)], from, p_, references);
        }
        continue;
      }
      if (p_ + 1 >= end_) return false;
      if (p_[1] == '/') {
        if (open_.empty() || !endTag()) return false;
        continue;
      }
      if (rootSeen && open_.empty()) return false;  // a second root element
      if (!startTag()) return false;
      rootSeen = true;
    }
    return rootSeen && open_.empty();
  }

 private:
  struct Open {
    const char* name;
    qsizetype size;
    int element;
    size_t bindings;  // bindings_ in force outside the element
  };
  struct Binding {
    const char* prefix;
    qsizetype size;  // 0: the default namespace
    int uri;
  };
  struct Attribute {
    const char* name;
    qsizetype size;
    const char* value;
    qsizetype valueSize;
    bool references;
  };
  struct Interned {
    const char* bytes;
    qsizetype size;
    int id;
    int next;  // the bucket's previous name, -1 at its end
  };
  static constexpr size_t kBuckets = 64;

  // The bytes character data passes over as they are: ASCII but the controls, '<', '&' and '>'.
  static constexpr std::array<bool, 256> kPlainText = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[size_t(c)] = c != '<' && c != '&' && c != '>';
    plain['\t'] = plain['\n'] = true;
    return plain;
  }();

  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
  static bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
  static bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

  bool startsWith(const char* word) const {
    const qsizetype n = qsizetype(std::strlen(word));
    return end_ - p_ >= n && std::memcmp(p_, word, size_t(n)) == 0;
  }
  bool skipBlanks() {
    const char* from = p_;
    while (p_ < end_ && isBlank(*p_)) ++p_;
    return p_ != from;
  }
  // An ASCII name with at most one prefix; colon is where the prefix ends (nullptr: none).
  bool qualifiedName(const char*& colon) {
    colon = nullptr;
    if (p_ >= end_ || !isNameStart(*p_)) return false;
    while (++p_ < end_ && isNameChar(*p_)) {
    }
    if (p_ < end_ && *p_ == ':') {
      colon = p_++;
      if (p_ >= end_ || !isNameStart(*p_)) return false;
      while (++p_ < end_ && isNameChar(*p_)) {
      }
    }
    return true;
  }
  // One well-formed UTF-8 sequence of an XML character at p_ (its first byte >= 0x80).
  bool utf8Character() {
    const auto b = [this](qsizetype i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u; };
    const auto cont = [](unsigned c) { return c >= 0x80 && c <= 0xBF; };
    const unsigned c = b(0);
    if (c >= 0xC2 && c <= 0xDF) {
      if (!cont(b(1))) return false;
      p_ += 2;
      return true;
    }
    if (c >= 0xE0 && c <= 0xEF) {
      const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
      if (b(1) < lo || b(1) > hi || !cont(b(2))) return false;
      if (c == 0xEF && b(1) == 0xBF && b(2) >= 0xBE) return false;  // U+FFFE, U+FFFF
      p_ += 3;
      return true;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
      if (b(1) < lo || b(1) > hi || !cont(b(2)) || !cont(b(3))) return false;
      p_ += 4;
      return true;
    }
    return false;
  }
  // One of the predefined entity references at p_ ('&').
  bool reference() {
    for (const char* r : {"&lt;", "&gt;", "&amp;", "&quot;", "&apos;"})
      if (startsWith(r)) {
        p_ += std::strlen(r);
        return true;
      }
    return false;
  }
  // Character data up to the next '<' (or the end).
  bool characters(bool& references) {
    for (;;) {
      const char* q = p_;
      while (q < end_ && kPlainText[static_cast<unsigned char>(*q)]) ++q;
      p_ = q;
      if (p_ >= end_ || *p_ == '<') break;
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c >= 0x80) {
        if (!utf8Character()) return false;
      } else if (c == '&') {
        if (!reference()) return false;
        references = true;
      } else if (c < 0x20 && c != '\t' && c != '\n') {
        return false;
      } else if (c == '>' && p_ - base_ >= 2 && p_[-1] == ']' && p_[-2] == ']') {
        return false;  // "]]>" outside a CDATA section
      } else {
        ++p_;
      }
    }
    return true;
  }
  // The attribute value between quotes at p_.
  bool attributeValue(const char*& value, qsizetype& size, bool& references) {
    if (p_ >= end_ || (*p_ != '"' && *p_ != '\'')) return false;
    const char quote = *p_++;
    value = p_;
    references = false;
    while (p_ < end_ && *p_ != quote) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c >= 0x80) {
        if (!utf8Character()) return false;
      } else if (c == '&') {
        if (!reference()) return false;
        references = true;
      } else if (c < 0x20 || c == '<') {
        return false;
      } else {
        ++p_;
      }
    }
    if (p_ >= end_) return false;
    size = p_ - value;
    ++p_;
    return true;
  }
  // '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>', encoding and standalone optional.
  bool declaration() {
    p_ += 5;
    const char* names[] = {"version", "encoding", "standalone"};
    int next = 0;
    bool versionSeen = false;
    for (;;) {
      const bool blank = skipBlanks();
      if (startsWith("?>")) {
        p_ += 2;
        return versionSeen;
      }
      if (!blank) return false;
      while (next < 3 && !startsWith(names[next])) ++next;
      if (next == 3) return false;
      p_ += std::strlen(names[next]);
      skipBlanks();
      if (p_ >= end_ || *p_ != '=') return false;
      ++p_;
      skipBlanks();
      const char* value = nullptr;
      qsizetype size = 0;
      bool references = false;
      if (!attributeValue(value, size, references) || references) return false;
      const QByteArrayView v(value, size);
      if (next == 0 && v != "1.0") return false;
      if (next == 1 && v.compare("UTF-8", Qt::CaseInsensitive) != 0) return false;
      if (next == 2 && v != "yes" && v != "no") return false;
      versionSeen = versionSeen || next == 0;
      if (!versionSeen) return false;
      ++next;
    }
  }
  int intern(const char* bytes, qsizetype size, bool utf8) {
    const size_t bucket = size_t(size > 0 ? size * 31 + static_cast<unsigned char>(bytes[0]) * 7 + static_cast<unsigned char>(bytes[size - 1]) : 0) % kBuckets;
    for (int i = buckets_[bucket]; i >= 0; i = interned_[size_t(i)].next) {
      const Interned& n = interned_[size_t(i)];
      if (n.size == size && std::memcmp(n.bytes, bytes, size_t(size)) == 0) return n.id;
    }
    t_.names.push_back(utf8 ? QString::fromUtf8(bytes, size) : QString::fromLatin1(bytes, size));
    const int id = int(t_.names.size()) - 1;
    interned_.push_back({bytes, size, id, buckets_[bucket]});
    buckets_[bucket] = int(interned_.size()) - 1;
    return id;
  }
  bool startTag() {
    ++p_;
    const char* name = p_;
    const char* colon = nullptr;
    if (!qualifiedName(colon)) return false;
    const qsizetype nameSize = p_ - name;
    attributes_.clear();
    bool empty = false;
    for (;;) {
      const bool blank = skipBlanks();
      if (p_ >= end_) return false;
      if (*p_ == '>') {
        ++p_;
        break;
      }
      if (*p_ == '/') {
        if (p_ + 1 >= end_ || p_[1] != '>') return false;
        p_ += 2;
        empty = true;
        break;
      }
      if (!blank) return false;
      Attribute a{};
      a.name = p_;
      const char* attributeColon = nullptr;
      if (!qualifiedName(attributeColon)) return false;
      a.size = p_ - a.name;
      skipBlanks();
      if (p_ >= end_ || *p_ != '=') return false;
      ++p_;
      skipBlanks();
      if (!attributeValue(a.value, a.valueSize, a.references)) return false;
      const QByteArrayView n(a.name, a.size);
      if (attributeColon && !n.startsWith("xmlns:")) return false;  // prefixed attributes: the stream reader's
      for (const Attribute& o : attributes_)
        if (QByteArrayView(o.name, o.size) == n) return false;
      attributes_.push_back(a);
    }
    if (int(open_.size()) >= kMaxXmlDepth) return false;
    const size_t outer = bindings_.size();
    for (const Attribute& a : attributes_) {
      const QByteArrayView n(a.name, a.size);
      if (n != "xmlns" && !n.startsWith("xmlns:")) continue;
      const QByteArrayView uri(a.value, a.valueSize);
      if (a.references || uri.startsWith("http://www.w3.org/XML/1998/namespace") || uri.startsWith("http://www.w3.org/2000/xmlns/"))
        return false;
      for (const char c : uri)
        if (c == '\t' || c == '\n') return false;
      Binding b{a.name, 0, 0};
      if (n.size() > 5) {
        b.prefix = a.name + 6;
        b.size = a.size - 6;
        if (uri.isEmpty() || QByteArrayView(b.prefix, std::min<qsizetype>(b.size, 3)).compare("xml", Qt::CaseInsensitive) == 0) return false;
      }
      b.uri = intern(a.value, a.valueSize, true);
      bindings_.push_back(b);
    }
    XmlElement e;
    const char* prefix = name;
    const qsizetype prefixSize = colon ? colon - name : 0;
    e.ns = noNamespace_;
    bool bound = prefixSize == 0;
    for (size_t i = bindings_.size(); i-- > 0;)
      if (bindings_[i].size == prefixSize && std::memcmp(bindings_[i].prefix, prefix, size_t(prefixSize)) == 0) {
        e.ns = bindings_[i].uri;
        bound = true;
        break;
      }
    if (!bound) return false;
    const char* local = colon ? colon + 1 : name;
    e.local = intern(local, name + nameSize - local, false);
    e.parent = open_.empty() ? -1 : open_.back().element;
    if (e.parent >= 0) t_.elements[size_t(e.parent)].hasChildElement = true;
    t_.elements.push_back(std::move(e));
    if (empty)
      bindings_.resize(outer);
    else
      open_.push_back({name, nameSize, int(t_.elements.size()) - 1, outer});
    return true;
  }
  bool endTag() {
    p_ += 2;
    const char* name = p_;
    const char* colon = nullptr;
    if (!qualifiedName(colon)) return false;
    const Open& o = open_.back();
    if (o.size != p_ - name || std::memcmp(o.name, name, size_t(o.size)) != 0) return false;
    skipBlanks();
    if (p_ >= end_ || *p_ != '>') return false;
    ++p_;
    bindings_.resize(o.bindings);
    open_.pop_back();
    return true;
  }
  static QString decoded(const char* from, const char* to, bool references) {
    if (!references) return QString::fromUtf8(from, to - from);
    QByteArray out;
    out.reserve(to - from);
    while (from < to) {
      const char* amp = static_cast<const char*>(std::memchr(from, '&', size_t(to - from)));
      if (!amp) amp = to;
      out.append(from, amp - from);
      if (amp == to) break;
      const char* semi = static_cast<const char*>(std::memchr(amp, ';', size_t(to - amp)));
      const QByteArrayView r(amp + 1, semi - amp - 1);
      out.append(r == "lt" ? '<' : r == "gt" ? '>' : r == "amp" ? '&' : r == "quot" ? '"' : '\'');
      from = semi + 1;
    }
    return QString::fromUtf8(out);
  }
  void addText(XmlElement& e, const char* from, const char* to, bool references) {
    if (from == to) return;
    if (!references && e.rawAt < 0 && e.text.isEmpty()) {
      e.rawAt = int(from - base_);
      e.rawSize = int(to - from);
      return;
    }
    if (e.rawAt >= 0) {
      e.text = QString::fromUtf8(base_ + e.rawAt, e.rawSize);
      e.rawAt = -1;
    }
    e.text += decoded(from, to, references);
  }

  const char* base_;
  const char* p_;
  const char* end_;
  XmlTree& t_;
  int noNamespace_ = 0;
  std::vector<Open> open_;
  std::vector<Binding> bindings_;
  std::vector<Attribute> attributes_;
  std::vector<Interned> interned_;
  std::array<int, kBuckets> buckets_ = [] {
    std::array<int, kBuckets> b{};
    b.fill(-1);
    return b;
  }();
};

std::shared_ptr<const XmlTree> parseTree(const QByteArray& bytes) {
  if (bytes.size() > kMaxXmlBytes) parsingFailed();
  {
    auto tree = std::make_shared<XmlTree>();
    tree->bytes = bytes;
    tree->elements.reserve(size_t(bytes.size() / 24));
    tree->names.reserve(64);
    if (PlainReader(bytes, *tree).read()) return tree;
  }
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) parsingFailed();
  auto tree = std::make_shared<XmlTree>();
  tree->elements.reserve(size_t(bytes.size() / 24));
  tree->names.reserve(64);
  QXmlStreamReader r(text);
  std::vector<int> open;
  const auto id = [&tree](QStringView v) {
    for (size_t i = 0; i < tree->names.size(); ++i)
      if (tree->names[i] == v)
        return int(i);
    tree->names.push_back(v.toString());
    return int(tree->names.size()) - 1;
  };
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::EntityReference:
        parsingFailed();
      case QXmlStreamReader::StartElement: {
        if (int(open.size()) >= kMaxXmlDepth) parsingFailed();
        XmlElement e;
        e.ns = id(r.namespaceUri());
        e.local = id(r.name());
        e.parent = open.empty() ? -1 : open.back();
        if (e.parent >= 0) tree->elements[size_t(e.parent)].hasChildElement = true;
        tree->elements.push_back(std::move(e));
        open.push_back(int(tree->elements.size()) - 1);
        break;
      }
      case QXmlStreamReader::EndElement:
        open.pop_back();
        break;
      case QXmlStreamReader::Characters:
        if (!open.empty()) {
          QString& t = tree->elements[size_t(open.back())].text;
          if (t.isEmpty())
            t = r.text().toString();
          else
            t += r.text();
        }
        break;
      default:
        break;
    }
  }
  if (r.hasError() || tree->elements.empty()) parsingFailed();
  return tree;
}

// The last documents read on this thread, newest first.
struct TreeCache {
  std::array<std::pair<QByteArray, std::shared_ptr<const XmlTree>>, 4> entries;
};

std::shared_ptr<const XmlTree> treeOf(const Call& c, int i) {
  const char* data = reinterpret_cast<const char*>(sqlite3_value_text(c.argv[i]));
  const int size = sqlite3_value_bytes(c.argv[i]);
  thread_local TreeCache cache;
  for (size_t k = 0; k < cache.entries.size(); ++k) {
    auto& s = cache.entries[k];
    if (s.second && s.first.size() == size && std::memcmp(s.first.constData(), data, size_t(size)) == 0) {
      if (k) std::rotate(cache.entries.begin(), cache.entries.begin() + qsizetype(k), cache.entries.begin() + qsizetype(k) + 1);
      return cache.entries[0].second;
    }
  }
  QByteArray bytes(data, size);
  auto tree = parseTree(bytes);
  std::rotate(cache.entries.rbegin(), cache.entries.rbegin() + 1, cache.entries.rend());
  cache.entries[0] = {std::move(bytes), tree};
  return tree;
}

[[noreturn]] void invalidPath() { throw OraError(31013, QStringLiteral("Invalid XPATH expression")); }

// 'xmlns="uri"' and 'xmlns:p="uri"', separated by blanks: prefix ("" for the default) to URI.
QHash<QString, QString> namespaceMapping(const QString& text) {
  static const QRegularExpression item(QStringLiteral(R"re(\s*xmlns(?::([A-Za-z_][\w.\-]*))?\s*=\s*(?:"([^"]*)"|'([^']*)')\s*)re"));
  QHash<QString, QString> map;
  qsizetype at = 0;
  while (at < text.size()) {
    const QRegularExpressionMatch m = item.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch() || m.capturedLength() == 0) {
      if (text.mid(at).trimmed().isEmpty()) break;
      throw OraError(31013, QStringLiteral("Invalid XPATH expression"));
    }
    map.insert(m.captured(1), m.capturedStart(2) >= 0 ? m.captured(2) : m.captured(3));
    at = m.capturedEnd();
  }
  return map;
}

struct Step {
  bool descendant = false;
  bool anyName = false;
  QString ns, local;
};

std::vector<Step> parsePath(const QString& path, const QHash<QString, QString>& ns) {
  static const QRegularExpression name(QStringLiteral(R"(^(?:([A-Za-z_][\w.\-]*):)?([A-Za-z_][\w.\-]*)$)"));
  const QString p = path.trimmed();
  if (!p.startsWith(QLatin1Char('/'))) invalidPath();
  std::vector<Step> steps;
  qsizetype at = 0;
  bool textStep = false;
  while (at < p.size()) {
    if (textStep) invalidPath();  // text() ends the path
    Step s;
    ++at;
    if (at < p.size() && p.at(at) == QLatin1Char('/')) {
      s.descendant = true;
      ++at;
    }
    qsizetype end = p.indexOf(QLatin1Char('/'), at);
    if (end < 0) end = p.size();
    const QString word = p.mid(at, end - at);
    at = end;
    if (word == QLatin1String("text()")) {
      if (steps.empty() || s.descendant) invalidPath();
      textStep = true;
      continue;
    }
    if (word == QLatin1String("*")) {
      s.anyName = true;
    } else {
      const QRegularExpressionMatch m = name.match(word);
      if (!m.hasMatch()) invalidPath();
      const QString prefix = m.captured(1);
      if (!prefix.isEmpty() && !ns.contains(prefix)) invalidPath();
      s.ns = ns.value(prefix);
      s.local = m.captured(2);
    }
    steps.push_back(std::move(s));
  }
  if (steps.empty()) invalidPath();
  return steps;
}

// The steps of the call's path under its mapping. The last paths read are kept per thread: a
// statement asks the same few paths of every row.
const std::vector<Step>& stepsOf(const Call& c) {
  struct Compiled {
    QString path, mapping;
    bool mapped = false;
    std::vector<Step> steps;
  };
  thread_local std::array<Compiled, 8> cache;
  thread_local size_t next = 0;
  const QString path = c.text(1);
  const bool mapped = c.argc > 2 && !c.isNull(2);
  const QString mapping = mapped ? c.text(2) : QString();
  for (const Compiled& k : cache)
    if (!k.steps.empty() && k.mapped == mapped && k.path == path && k.mapping == mapping) return k.steps;
  std::vector<Step> steps = parsePath(path, mapped ? namespaceMapping(mapping) : QHash<QString, QString>());
  Compiled& k = cache[next];
  next = (next + 1) % cache.size();
  k = {path, mapping, mapped, std::move(steps)};
  return k.steps;
}

// The elements the path selects, in document order.
std::vector<int> evaluate(const XmlTree& t, const std::vector<Step>& steps) {
  const size_t n = t.elements.size();
  // Context: the document node (index -1) at the start, then the elements selected so far.
  std::vector<char> context(n, 0), next(n, 0), inside(n, 0);
  bool atDocument = true;
  for (const Step& s : steps) {
    // A name the document never uses selects nothing.
    const int ns = s.anyName ? -1 : t.nameId(s.ns);
    const int local = s.anyName ? -1 : t.nameId(s.local);
    const bool impossivel = !s.anyName && (ns < 0 || local < 0);
    std::fill(next.begin(), next.end(), 0);
    for (size_t i = 0; i < n; ++i) {
      const XmlElement& e = t.elements[i];
      const bool parentInContext = e.parent < 0 ? atDocument : context[size_t(e.parent)] != 0;
      bool reached = parentInContext;
      if (s.descendant) {
        inside[i] = e.parent < 0 ? atDocument : (inside[size_t(e.parent)] || context[size_t(e.parent)]);
        reached = inside[i] != 0;
      }
      if (reached && !impossivel && (s.anyName || (e.local == local && e.ns == ns))) next[i] = 1;
    }
    context.swap(next);
    atDocument = false;
  }
  std::vector<int> out;
  for (size_t i = 0; i < n; ++i)
    if (context[i]) out.push_back(int(i));
  return out;
}

}  // namespace

void fXmlType(Call& c) {
  treeOf(c, 0);
  const char* data = reinterpret_cast<const char*>(sqlite3_value_text(c.argv[0]));
  sqlite3_result_text64(c.ctx, data, sqlite3_uint64(sqlite3_value_bytes(c.argv[0])), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void fExtractValue(Call& c) {
  if (c.isNull(0) || c.isNull(1)) {
    sqlite3_result_null(c.ctx);
    return;
  }
  const auto tree = treeOf(c, 0);
  const std::vector<int> found = evaluate(*tree, stepsOf(c));
  if (found.empty()) {
    sqlite3_result_null(c.ctx);
    return;
  }
  if (found.size() > 1) throw OraError(19025, QStringLiteral("EXTRACTVALUE returns value of only one node"));
  const XmlElement& e = tree->elements[size_t(found.front())];
  if (e.hasChildElement) throw OraError(19025, QStringLiteral("EXTRACTVALUE returns value of only one node"));
  resultText(c.ctx, tree->textOf(e));
}

}  // namespace ora::fn
