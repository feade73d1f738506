#include "platform/net/rtftext.h"

#include "platform/net/charset.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zorda::net {

namespace {

// What a group carries over from the group around it.
struct Estado {
  bool ignora = false;  // inside a destination whose text is not the document's
  int uc = 1;           // characters of the fallback after \uN
};

const QSet<QString>& destinosIgnorados() {
  static const QSet<QString> d{
      QStringLiteral("fonttbl"),     QStringLiteral("colortbl"),      QStringLiteral("stylesheet"),
      QStringLiteral("info"),        QStringLiteral("pict"),          QStringLiteral("header"),
      QStringLiteral("headerl"),     QStringLiteral("headerr"),       QStringLiteral("headerf"),
      QStringLiteral("footer"),      QStringLiteral("footerl"),       QStringLiteral("footerr"),
      QStringLiteral("footerf"),     QStringLiteral("fldinst"),       QStringLiteral("listtable"),
      QStringLiteral("listoverridetable"), QStringLiteral("rsidtbl"), QStringLiteral("generator"),
      QStringLiteral("xmlnstbl"),    QStringLiteral("themedata"),     QStringLiteral("colorschememapping"),
      QStringLiteral("latentstyles"), QStringLiteral("datastore"),    QStringLiteral("object"),
      QStringLiteral("filetbl"),     QStringLiteral("revtbl"),        QStringLiteral("nonshppict"),
      QStringLiteral("footnote"),    QStringLiteral("annotation"),    QStringLiteral("private"),
      QStringLiteral("userprops"),   QStringLiteral("pgdsctbl"),      QStringLiteral("objdata"),
      QStringLiteral("bkmkstart"),   QStringLiteral("bkmkend"),       QStringLiteral("template"),
  };
  return d;
}

const QHash<QString, QString>& palavrasDeTexto() {
  static const QHash<QString, QString> p{
      {QStringLiteral("par"), QStringLiteral("\n")},        {QStringLiteral("line"), QStringLiteral("\n")},
      {QStringLiteral("row"), QStringLiteral("\n")},        {QStringLiteral("sect"), QStringLiteral("\n")},
      {QStringLiteral("page"), QStringLiteral("\n")},       {QStringLiteral("tab"), QStringLiteral("\t")},
      {QStringLiteral("cell"), QStringLiteral("\t")},       {QStringLiteral("emdash"), QString(QChar(0x2014))},
      {QStringLiteral("endash"), QString(QChar(0x2013))},   {QStringLiteral("bullet"), QString(QChar(0x2022))},
      {QStringLiteral("lquote"), QString(QChar(0x2018))},   {QStringLiteral("rquote"), QString(QChar(0x2019))},
      {QStringLiteral("ldblquote"), QString(QChar(0x201C))}, {QStringLiteral("rdblquote"), QString(QChar(0x201D))},
      {QStringLiteral("emspace"), QStringLiteral(" ")},     {QStringLiteral("enspace"), QStringLiteral(" ")},
      {QStringLiteral("qmspace"), QStringLiteral(" ")},
  };
  return p;
}

// The upper halves of the two DOS code pages an RTF document can name (\pc, \pca, \ansicpg437/850).
constexpr char16_t kCp437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
constexpr char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

bool letra(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool digito(QChar c) { return c >= u'0' && c <= u'9'; }
int hexa(QChar c) {
  if (digito(c)) return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

class Leitor {
 public:
  explicit Leitor(const QString& t) : t_(t) {}

  QString le() {
    pilha_.push_back(Estado());
    le_();
    descarrega();
    while (saida_.endsWith(u'\n')) saida_.chop(1);
    return saida_;
  }

 private:
  void le_() {
    while (i_ < t_.size()) {
      const QChar c = t_[i_];
      if (c == u'{') {
        ++i_;
        descarrega();
        pilha_.push_back(pilha_.back());
        pular_ = 0;
      } else if (c == u'}') {
        ++i_;
        descarrega();
        if (pilha_.size() > 1) pilha_.pop_back();
        pular_ = 0;
      } else if (c == u'\\') {
        controle();
      } else {
        ++i_;
        // Line breaks of the source are not the document's.
        if (c == u'\r' || c == u'\n') continue;
        texto(QString(c));
      }
    }
  }

  // A character of the document, or one of the fallback after \uN.
  void texto(const QString& s) {
    descarrega();
    if (pular_ > 0) {
      --pular_;
      return;
    }
    if (!pilha_.back().ignora) saida_ += s;
  }

  // A \'hh byte of the document's code page; a run of them is decoded together, so that the
  // characters of a code page of more than one byte a character come out whole.
  void byte(char b) {
    if (pular_ > 0) {
      --pular_;
      return;
    }
    if (!pilha_.back().ignora) bytes_ += b;
  }

  void descarrega() {
    if (bytes_.isEmpty()) return;
    const QByteArray b = bytes_;
    bytes_.clear();
    saida_ += decodifica(b);
  }

  QString decodifica(const QByteArray& b) const {
    switch (codigoPagina_) {
      case 1252: return decodeText(b, Charset::Windows1252);
      case 65001: return QString::fromUtf8(b);
      case 28591: return QString::fromLatin1(b);
      default: break;
    }
    if (codigoPagina_ == 437 || codigoPagina_ == 850) {
      const char16_t* metade = codigoPagina_ == 437 ? kCp437 : kCp850;
      QString s;
      s.reserve(b.size());
      for (const char c : b) {
        const auto v = static_cast<unsigned char>(c);
        s += v < 0x80 ? QChar(v) : QChar(metade[v - 0x80]);
      }
      return s;
    }
    // A code page this reader does not know: the one of the documents this system meets.
    return decodeText(b, Charset::Windows1252);
  }

  void controle() {
    ++i_;  // the backslash
    if (i_ >= t_.size()) return;
    const QChar c = t_[i_];
    if (c != u'\'') descarrega();
    if (!letra(c)) {
      ++i_;
      switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}': texto(QString(c)); break;
        case u'~': texto(QString(QChar(0x00A0))); break;
        case u'_': texto(QStringLiteral("-")); break;
        case u'-': texto(QString()); break;  // an optional hyphen: nothing, but one fallback character
        case u'*':
          // The group is a destination a reader that does not know it leaves out.
          pilha_.back().ignora = true;
          break;
        case u'\'': {
          int v = -1;
          if (i_ + 1 < t_.size()) {
            const int a = hexa(t_[i_]), b = hexa(t_[i_ + 1]);
            if (a >= 0 && b >= 0) v = a * 16 + b;
          }
          if (v < 0) break;
          i_ += 2;
          byte(char(v));
          return;
        }
        case u'\r':
        case u'\n': texto(QStringLiteral("\n")); break;  // a backslash before a line break is \par
        default: texto(QString()); break;
      }
      return;
    }
    const qsizetype inicio = i_;
    while (i_ < t_.size() && letra(t_[i_]) && i_ - inicio < 32) ++i_;
    const QString palavra = t_.mid(inicio, i_ - inicio);
    while (i_ < t_.size() && letra(t_[i_])) ++i_;  // a word longer than any known one
    bool temNumero = false;
    bool negativo = false;
    int64_t n = 0;
    if (i_ < t_.size() && t_[i_] == u'-' && i_ + 1 < t_.size() && digito(t_[i_ + 1])) {
      negativo = true;
      ++i_;
    }
    int digitos = 0;
    while (i_ < t_.size() && digito(t_[i_])) {
      if (digitos < 10) n = n * 10 + (t_[i_].unicode() - u'0');
      ++digitos;
      ++i_;
      temNumero = true;
    }
    if (negativo) n = -n;
    if (i_ < t_.size() && t_[i_] == u' ') ++i_;  // the delimiting blank belongs to the word
    palavraDeControle(palavra, temNumero, n);
  }

  void palavraDeControle(const QString& palavra, bool temNumero, int64_t n) {
    Estado& e = pilha_.back();
    if (palavra == u"u" && temNumero) {
      // A signed 16-bit value: negative ones count from 65536.
      int64_t v = n;
      if (v < 0) v += 65536;
      if (v < 0 || v > 0xFFFF) v = 0xFFFD;
      texto(QString(QChar(char16_t(v))));
      pular_ = e.uc;
      return;
    }
    if (palavra == u"bin") {
      // N bytes of binary data follow the word's blank: none of them is text or markup.
      const int64_t resta = t_.size() - i_;
      i_ += qsizetype(temNumero && n > 0 ? std::min<int64_t>(n, resta) : 0);
      if (pular_ > 0) --pular_;
      return;
    }
    if (palavra == u"ansicpg") {
      if (temNumero && n > 0) codigoPagina_ = int(n);
      return;
    }
    if (palavra == u"pc" || palavra == u"pca") {
      codigoPagina_ = palavra == u"pc" ? 437 : 850;
      return;
    }
    if (palavra == u"uc") {
      e.uc = temNumero && n >= 0 && n <= 255 ? int(n) : 1;
      return;
    }
    if (destinosIgnorados().contains(palavra)) {
      e.ignora = true;
      return;
    }
    const auto it = palavrasDeTexto().constFind(palavra);
    if (it != palavrasDeTexto().constEnd()) {
      texto(it.value());
      return;
    }
    // Any other word formats what follows; as a character of a fallback it still counts as one.
    if (pular_ > 0) --pular_;
  }

  const QString& t_;
  qsizetype i_ = 0;
  std::vector<Estado> pilha_;
  int pular_ = 0;
  int codigoPagina_ = 1252;
  QByteArray bytes_;
  QString saida_;
};

}  // namespace

bool isRtf(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  return QStringView(text).mid(i).startsWith(u"{\\rtf");
}

QString rtfToPlainText(const QString& text) {
  if (!isRtf(text)) return text;
  return Leitor(text).le();
}

}  // namespace zorda::net
