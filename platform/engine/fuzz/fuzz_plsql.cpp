// libFuzzer target: any text parsed as a PL/SQL block must give a compiled block or an OraError,
// never a crash, a hang or another exception.
#include "platform/engine/oraerror.h"
#include "platform/engine/plsql_parser.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    auto block = ora::plsql::parseBlock(text);
    (void)block;
  } catch (const ora::OraError&) {
  }
  return 0;
}
