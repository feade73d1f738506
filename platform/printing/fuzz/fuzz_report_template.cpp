// libFuzzer target: any bytes stored as a report template give a report or a ReportTemplateError,
// never a crash or a hang; what is read writes out to a text that reads back the same.
#include "platform/printing/reporttemplate.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz_report_template";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  if (size > 256 * 1024) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  using namespace zorda::printing;
  try {
    auto r = readReportTemplate(bytes);
    const QByteArray text = writeReportTemplate(*r);
    auto again = readReportTemplate(text);
    if (writeReportTemplate(*again) != text) {
      fprintf(stderr, "template does not read back as written\n");
      abort();
    }
  } catch (const ReportTemplateError&) {
  }
  return 0;
}
