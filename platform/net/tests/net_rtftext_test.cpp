#include "platform/net/rtftext.h"

#include <gtest/gtest.h>

using zorda::net::isRtf;
using zorda::net::rtfToPlainText;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// A comment as a word processor stores it: the tables and the document information are left out,
// the paragraphs are lines, the accents come from the code page or from \u with its fallback.
TEST(RtfText, AStoredCommentReadsAsItsText) {
  const QString rtf = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang22 Cliente pediu prorroga\\'e7\\'e3o para 15/03.\\par\r\n"
      "{\\b Ligar} ap\\u243?s as 14h \\endash  falar com Jo\\u227\\'e3o.\\par\r\n"
      "}\r\n");
  ASSERT_TRUE(isRtf(rtf));
  EXPECT_EQ(rtfToPlainText(rtf), u("Cliente pediu prorrogação para 15/03.\nLigar após as 14h – falar com João."));
}

TEST(RtfText, ControlWordsSymbolsAndDestinations) {
  struct Caso {
    const char* rtf;
    const char* texto;
  };
  const Caso casos[] = {
      {"{\\rtf1 a\\tab b\\line c}", "a\tb\nc"},
      {"{\\rtf1 chaves \\{ \\} e barra \\\\}", "chaves { } e barra \\"},
      {"{\\rtf1 {\\*\\unknowndest lixo {aninhado}}texto}", "texto"},
      {"{\\rtf1 {\\info{\\title T\\'edtulo}{\\author Ana}}corpo}", "corpo"},
      {"{\\rtf1 {\\pict\\pngblip 89504e47}imagem}", "imagem"},
      {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt site}}}", "site"},
      // \uc2: two fallback characters; a \'hh counts as one; a brace ends the fallback.
      {"{\\rtf1\\uc2 \\u8364\\'80\\'80 euro}", "€ euro"},
      {"{\\rtf1\\uc1 {\\u8364}x}", "€x"},
      {"{\\rtf1 \\u-3913?}", "\xef\x82\xb7"},
      {"{\\rtf1 \\'93aspas\\'94 \\'96 \\'85}", "“aspas” – …"},
      {"{\\rtf1 n\\~o\\_quebra\\-vel}", "n\xc2\xa0o-quebravel"},
      {"{\\rtf1 sem fim {\\b negrito", "sem fim negrito"},
      {"{\\rtf1 a}}} b}", "a b"},
      {"{\\rtf1 \\'zz\\'4}", "zz4"},
      {"{\\rtf1 \\par\\par}", ""},
  };
  for (const Caso& c : casos) {
    const QString rtf = QString::fromUtf8(c.rtf);
    EXPECT_EQ(rtfToPlainText(rtf), u(c.texto)) << c.rtf;
  }
}

// A comment typed in this system is plain text: it shows as it is.
TEST(RtfText, PlainTextIsNotRtf) {
  for (const char* t : {"Ligar amanhã", "", "{rtf1 não é}", " \\rtf1"}) {
    EXPECT_FALSE(isRtf(u(t))) << t;
    EXPECT_EQ(rtfToPlainText(u(t)), u(t));
  }
  EXPECT_TRUE(isRtf(QStringLiteral("  \r\n{\\rtf1 x}")));
}

// Binary data, the document's code page and damaged documents.
TEST(RtfText, BinaryDataCodePagesAndDamagedDocuments) {
  struct Caso {
    QString rtf;
    const char* texto;
  };
  const Caso casos[] = {
      // \binN: N bytes that are neither text nor markup, braces and backslashes among them.
      {QStringLiteral("{\\rtf1 {\\pict\\wmetafile8\\bin6 }{\\x\\}}fim}"), "fim"},
      {QStringLiteral("{\\rtf1 a\\bin3 {{{b}"), "ab"},
      {QStringLiteral("{\\rtf1 a\\bin0 b}"), "ab"},
      // a \binN longer than what is left ends the text where the input ends
      {QStringLiteral("{\\rtf1 a\\bin99999999999999999999 bcd}"), "a"},
      {QStringLiteral("{\\rtf1 a\\bin-5 b}"), "ab"},
      // \bin counts as one character of a \u fallback
      {QStringLiteral("{\\rtf1\\uc1 \\u233\\bin2 xyz}"), "\xc3\xa9z"},
      // \'hh in the document's code page
      {QStringLiteral("{\\rtf1\\ansi\\ansicpg1252 \\'e7\\'80}"), "\xc3\xa7\xe2\x82\xac"},
      {QStringLiteral("{\\rtf1\\ansi\\ansicpg65001 a\\'c3\\'a7\\'c3\\'a3o}"), "a\xc3\xa7\xc3\xa3o"},
      {QStringLiteral("{\\rtf1\\ansi\\ansicpg28591 \\'80}"), "\xc2\x80"},
      {QStringLiteral("{\\rtf1\\pc \\'87\\'a0}"), "\xc3\xa7\xc3\xa1"},
      {QStringLiteral("{\\rtf1\\ansi\\ansicpg850 p\\'a0}"), "p\xc3\xa1"},
      // \ucN counts N characters of fallback, \'hh and control words each one
      {QStringLiteral("{\\rtf1\\uc3 \\u231\\'63\\b ?x}"), "\xc3\xa7x"},
      {QStringLiteral("{\\rtf1\\uc0 \\u231 c}"), "\xc3\xa7" "c"},
      {QStringLiteral("{\\rtf1 {\\uc2 \\u231 ab}\\u227 ?}"), "\xc3\xa7\xc3\xa3"},
      // nested groups keep their own state
      {QStringLiteral("{\\rtf1 {\\fonttbl{\\f0 Arial;}{\\f1{\\*\\panose 0}Times;}}{a{b{c}}}\\par d}"), "abc\nd"},
      // damaged: an unclosed group, a lone backslash at the end, a word that never ends
      {QStringLiteral("{\\rtf1 {{{{{{{{texto"), "texto"},
      {QStringLiteral("{\\rtf1 a\\"), "a"},
      {QStringLiteral("{\\rtf1 a\\") + QString(5000, QLatin1Char('x')) + QStringLiteral(" b}"), "ab"},
      {QStringLiteral("{\\rtf1 \\u999999999999 z}"), "\xef\xbf\xbd"},
  };
  for (const Caso& c : casos) EXPECT_EQ(rtfToPlainText(c.rtf), u(c.texto)) << c.rtf.left(80).toStdString();
  // Deep nesting neither overflows nor slows: ten thousand open groups.
  EXPECT_EQ(rtfToPlainText(QStringLiteral("{\\rtf1 ") + QString(10000, QLatin1Char('{')) + QStringLiteral("fundo")),
            u("fundo"));
}
