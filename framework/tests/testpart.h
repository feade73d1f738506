#pragma once
// The share of a long walk (every screen, every layout) that this run of a test program takes, when
// the program runs as several ctest entries side by side (zorda_test PARTS, cmake/Zorda.cmake): item
// i of the walk is this run's when zordaTestPart().has(i). Without ZORDA_TEST_PART every item is.

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct ZordaTestPart {
  int index = 0;  // from 0
  int count = 1;
  bool has(qsizetype item) const { return item % count == index; }
};

// ZORDA_TEST_PART="k/n" (k from 1 to n).
inline ZordaTestPart zordaTestPart() {
  const QStringList parts = qEnvironmentVariable("ZORDA_TEST_PART").split(QLatin1Char('/'));
  if (parts.size() != 2)
    return {};
  bool okK = false, okN = false;
  const int k = parts[0].toInt(&okK), n = parts[1].toInt(&okN);
  if (!okK || !okN || n < 1 || k < 1 || k > n)
    return {};
  return {k - 1, n};
}
