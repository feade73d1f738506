// libFuzzer target: any bytes stored as an office template give a document or an
// OfficeDocumentError, never a crash, a hang or an unbounded unpacking; the XML filler keeps every
// byte outside the placeholders it replaced.
#include "platform/printing/officedocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 512 * 1024) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  using namespace zorda::printing;
  const PlaceholderValues values{{QStringLiteral("NOME"), QStringLiteral("A&B")}, {QStringLiteral("X"), QString()}};
  try {
    OfficeTemplate t(bytes);
    const QByteArray filled = t.fill(values);
    OfficeTemplate again(filled);
    (void)again;
  } catch (const OfficeDocumentError&) {
  }
  // The same bytes as one XML part: without a placeholder of a given name nothing changes.
  const QByteArray xml = QString::fromUtf8(bytes).toUtf8();
  for (OfficeFormat f : {OfficeFormat::Docx, OfficeFormat::Odt}) {
    const QByteArray out = fillOfficeXml(xml, f, {});
    if (out != xml) {
      fprintf(stderr, "XML changed without values\n");
      abort();
    }
    (void)fillOfficeXml(xml, f, values);
  }
  return 0;
}
