/*
 * Creates one QCoreApplication per process if none exists; argc and argv are static because Qt
 * keeps references to them.
 */
#include "platform/net/testing/testapplication.h"

#include <QCoreApplication>

namespace zorda::net::testing {

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "zorda-test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}

}  // namespace zorda::net::testing
