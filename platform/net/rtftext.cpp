#include "platform/net/rtftext.h"

#include "platform/net/charset.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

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
    while (i_ < t_.size()) {
      const QChar c = t_[i_];
      if (c == u'{') {
        ++i_;
        pilha_.push_back(pilha_.back());
        pular_ = 0;
      } else if (c == u'}') {
        ++i_;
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
    while (saida_.endsWith(u'\n')) saida_.chop(1);
    return saida_;
  }

 private:
  // A character of the document, or one of the fallback after \uN.
  void texto(const QString& s) {
    if (pular_ > 0) {
      --pular_;
      return;
    }
    if (!pilha_.back().ignora) saida_ += s;
  }

  void controle() {
    ++i_;  // the backslash
    if (i_ >= t_.size()) return;
    const QChar c = t_[i_];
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
          texto(decodeText(QByteArray(1, char(v)), Charset::Windows1252));
          break;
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
