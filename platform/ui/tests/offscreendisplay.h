#pragma once
// A test program on an off-screen display of a user's screen size (1024 x 600, 1280 x 800): the
// windows fit, scroll and place themselves against it as on that screen.

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

// The program's main: the display of width x height, then every test. The display's description
// lives in a folder of its own while the program runs.
inline int runOnOffscreenDisplay(int width, int height, int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("tela.json"));
  {
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
      return 1;
    f.write(QStringLiteral(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": %1, "height": %2,
                                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(width)
                .arg(height)
                .toUtf8());
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
  QApplication qapp(argc, argv);
  if (QGuiApplication::primaryScreen()->geometry().size() != QSize(width, height)) {
    std::fprintf(stderr, "the off-screen display is not %dx%d\n", width, height);
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
