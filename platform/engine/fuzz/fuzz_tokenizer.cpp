// libFuzzer target: any text split into tokens must give tokens or an OraError, never a crash, a hang or
// another exception, and the tokens must describe the text: in order, not overlapping, with the line
// and column of their offset, the same with and without comments, and the same again when their source
// slices are written one a line.
#include "platform/engine/oraerror.h"
#include "platform/engine/tokenizer.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

#define check(ok)                                                          \
  do {                                                                     \
    if (!(ok)) {                                                           \
      fprintf(stderr, "fuzz_tokenizer.cpp:%d: check failed\n", __LINE__);  \
      abort();                                                             \
    }                                                                      \
  } while (0)

bool tokenize(const QString& text, ora::TokenizeOptions options, std::vector<ora::Token>& out) {
  try {
    out = ora::tokenize(text, options);
    return true;
  } catch (const ora::OraError&) {
    return false;
  }
}

// Positions, lines and columns against the text.
void checkPlaces(const QString& text, const std::vector<ora::Token>& tokens) {
  check(!tokens.empty() && tokens.back().kind == ora::TokenKind::End && tokens.back().offset == text.size());
  int line = 1, lineStart = 0, scanned = 0, previousEnd = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const ora::Token& t = tokens[i];
    check(t.offset >= previousEnd && t.offset <= text.size() && t.length >= 0 && t.offset + t.length <= text.size());
    check((t.kind == ora::TokenKind::End) == (i + 1 == tokens.size()));
    if (t.kind != ora::TokenKind::End) check(t.length > 0);
    for (; scanned < t.offset; ++scanned) {
      if (text[scanned] == QLatin1Char('\n')) {
        ++line;
        lineStart = scanned + 1;
      }
    }
    check(t.line == line && t.column == t.offset - lineStart + 1);
    previousEnd = t.offset + t.length;
  }
}

bool sameTokens(const std::vector<ora::Token>& a, const std::vector<ora::Token>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].text != b[i].text) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  std::vector<ora::Token> plain, withComments;
  const bool ok = tokenize(text, {}, plain);
  const bool okComments = tokenize(text, {true}, withComments);
  // Keeping comments changes what comes back, never whether the text can be split.
  check(ok == okComments);
  if (!ok) return 0;
  checkPlaces(text, plain);
  checkPlaces(text, withComments);

  std::vector<ora::Token> withoutComments;
  for (const ora::Token& t : withComments) {
    if (t.kind == ora::TokenKind::Comment) {
      check(t.text == text.mid(t.offset, t.length));
    } else {
      withoutComments.push_back(t);
    }
  }
  check(sameTokens(plain, withoutComments));

  // The slices of the tokens, one a line (a line break keeps "(" "+" ")" apart as it does "( +" on one
  // line followed by ")" on the next), are the same tokens.
  QString respaced;
  for (size_t i = 0; i + 1 < plain.size(); ++i) {
    const QString slice = ora::sourceSlice(text, plain, i, i);
    check(slice.size() == plain[i].length);
    if (plain[i].kind == ora::TokenKind::Identifier) check(slice.toUpper() == plain[i].text);
    if (plain[i].kind == ora::TokenKind::Number) check(slice == plain[i].text);
    respaced += slice;
    respaced += QLatin1Char('\n');
  }
  std::vector<ora::Token> again;
  check(tokenize(respaced, {}, again));
  check(sameTokens(plain, again));

  // A slice over a range of tokens spans them as written.
  if (plain.size() > 2) {
    const size_t first = size % (plain.size() - 1);
    const size_t last = first + (size / 7) % (plain.size() - first);
    const QString slice = ora::sourceSlice(text, plain, first, last);
    check(slice.size() <= text.size());
    check(text.mid(plain[first].offset).startsWith(slice));
  }
  return 0;
}
