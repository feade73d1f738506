// libFuzzer target: any text given to the RTF reader gives its plain text, never a crash or a hang;
// text that is not RTF comes back unchanged, and a document's text is never longer than the document
// (every character of it comes from at least one of the document's).
#include "platform/net/rtftext.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define check(ok)                                                        \
  do {                                                                   \
    if (!(ok)) {                                                         \
      fprintf(stderr, "fuzz_rtf_text.cpp:%d: check failed\n", __LINE__); \
      abort();                                                           \
    }                                                                    \
  } while (0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  // The database hands the memo as text: as Latin-1 every byte is one character, as UTF-8 the
  // stored characters themselves.
  for (const QString& text : {QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)),
                              QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))}) {
    const QString plain = zorda::net::rtfToPlainText(text);
    if (!zorda::net::isRtf(text)) {
      check(plain == text);
      continue;
    }
    check(!plain.endsWith(QLatin1Char('\n')));
    check(plain.size() <= text.size());
  }
  return 0;
}
