// XMLTYPE and EXTRACTVALUE: the XML extraction a query runs on a stored document, the way Oracle runs
// it. The document is read with a stream reader of the engine's own: no DTD, a size and a nesting
// limit, and the stored text must be well-formed UTF-8; anything else is ORA-31011, as Oracle raises
// it for malformed stored text. The paths are the subset of XPath made of element steps ("/" child,
// "//" descendant, a name with or without a prefix, "*", a final "text()") under the namespace
// mapping of the third argument.
//
// The last documents read are kept per thread, so the several extractions of one row (and the
// XMLTYPE they stand on) read each stored document once.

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
  QString text;  // the element's own character data
};

struct XmlTree {
  std::vector<XmlElement> elements;  // in document order
  // The distinct names and namespace URIs of the document, each once.
  std::vector<QString> names;
  int nameId(const QString& n) const {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == n)
        return int(i);
    return -1;
  }
};

[[noreturn]] void parsingFailed() { throw OraError(31011, QStringLiteral("XML parsing failed")); }

std::shared_ptr<const XmlTree> parseTree(const QByteArray& bytes) {
  if (bytes.size() > kMaxXmlBytes) parsingFailed();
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
  const QHash<QString, QString> ns = c.argc > 2 && !c.isNull(2) ? namespaceMapping(c.text(2)) : QHash<QString, QString>();
  const std::vector<int> found = evaluate(*tree, parsePath(c.text(1), ns));
  if (found.empty()) {
    sqlite3_result_null(c.ctx);
    return;
  }
  if (found.size() > 1) throw OraError(19025, QStringLiteral("EXTRACTVALUE returns value of only one node"));
  const XmlElement& e = tree->elements[size_t(found.front())];
  if (e.hasChildElement) throw OraError(19025, QStringLiteral("EXTRACTVALUE returns value of only one node"));
  resultText(c.ctx, e.text);
}

}  // namespace ora::fn
