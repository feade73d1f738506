// A workstation that takes numbers and is then killed: opens the database given, prints one NEXTVAL
// of each sequence named (one line each) and waits on its input until its test kills it.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <database> <schema.sequence>...\n", argv[0]);
    return 2;
  }
  try {
    auto db = ora::Database::open(QString::fromLocal8Bit(argv[1]), false);
    auto session = db->connectOwner();
    for (int i = 2; i < argc; ++i) {
      const QString full = QString::fromLocal8Bit(argv[i]);
      const qsizetype dot = full.indexOf(QLatin1Char('.'));
      std::printf("%lld\n", static_cast<long long>(session->nextval(full.left(dot), full.mid(dot + 1))));
    }
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
  } catch (const ora::OraError& e) {
    std::fprintf(stderr, "%s\n", e.text().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
