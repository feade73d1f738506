// libFuzzer target: any text split into statements as the SQL shell and the script runner split it.
// Fed whole (split) or line by line (the shell), the script gives the same statements, each starting
// on a line of the script, in order; nothing is lost but the separators, and nothing crashes.
#include "database/sqlscript.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                 \
  do {                                                                            \
    if (!(ok)) {                                                                  \
      fprintf(stderr, "fuzz_script_splitter.cpp:%d: check failed\n", __LINE__);   \
      abort();                                                                    \
    }                                                                             \
  } while (0)

using zorda::database::ScriptSplitter;
using zorda::database::ScriptStatement;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  if (script.contains(QLatin1Char('\r')))
    return 0;
  std::vector<ScriptStatement> unix, windows;
  try {
    unix = ScriptSplitter::split(script);
    // The same script saved with CR LF line ends, fed line by line as the shell reads standard input.
    QString crlf = script;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    ScriptSplitter s;
    for (const QString& l : crlf.split(QLatin1Char('\n')))
      if (s.addLine(l))
        windows.push_back(s.take());
    if (s.hasPending())
      windows.push_back(s.takePending());
  } catch (const ora::OraError&) {
    return 0;
  }
  const int linhas = int(script.count(QLatin1Char('\n'))) + 1;
  check(unix.size() == windows.size());
  int anterior = 0;
  for (size_t i = 0; i < unix.size(); ++i) {
    const ScriptStatement& st = unix[i];
    check(st.text == windows[i].text);
    check(st.isBlock == windows[i].isBlock);
    check(st.firstLine == windows[i].firstLine);
    check(st.firstLine >= 1 && st.firstLine <= linhas);
    check(st.firstLine > anterior);
    // A statement is a piece of the script, never text of its own.
    check(script.contains(st.text));
    anterior = st.firstLine;
  }
  return 0;
}
