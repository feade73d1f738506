// The desktop's "open" and "print" as the user meets them: the viewer the desktop names is started on
// the file, and a print that cannot happen says why. The desktop's commands (xdg-mime, xdg-open, lp)
// are stand-ins on the PATH that record what they were asked.
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printerror.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

using namespace zorda::printing;

namespace {

class Desktop : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QByteArray oldPath;
  QString record;
  QString pdf;

  void SetUp() override {
    oldPath = qgetenv("PATH");
    record = dir.filePath(QStringLiteral("pedidos.txt"));
    pdf = dir.filePath(QStringLiteral("Merge.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n%%EOF\n");
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    // Only the stand-ins: a real lp or viewer of this computer is never reached.
    qputenv("PATH", dir.filePath(QStringLiteral("bin")).toLocal8Bit());
  }
  void TearDown() override { qputenv("PATH", oldPath); }

  void command(const char* name, const QByteArray& body) {
    const QString path = dir.filePath(QStringLiteral("bin/") + QString::fromLatin1(name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // What the stand-ins recorded, waiting a little for a detached one.
  QString recorded(int lines) {
    QElapsedTimer t;
    t.start();
    QString text;
    while (t.elapsed() < 5000) {
      QFile f(record);
      if (f.open(QIODevice::ReadOnly)) text = QString::fromUtf8(f.readAll());
      if (text.count(u'\n') >= lines) break;
      QThread::msleep(20);
    }
    return text;
  }
};

}  // namespace

TEST_F(Desktop, OpenStartsTheViewerTheDesktopNamesOnTheFile) {
  command("xdg-mime", "echo \"xdg-mime $*\" >> '" + record.toLocal8Bit() + "'; echo org.gnome.Evince.desktop");
  command("xdg-open", "echo \"xdg-open $*\" >> '" + record.toLocal8Bit() + "'");
  SystemLauncher().open(pdf);
  EXPECT_EQ(recorded(2), QStringLiteral("xdg-mime query default application/pdf\nxdg-open ") + pdf + u'\n');
}

TEST_F(Desktop, APrintThatCannotHappenSaysWhy) {
  // No lp at all: the printing system is not installed.
  SystemLauncher launcher;
  try {
    launcher.print(pdf);
    ADD_FAILURE() << "printed without lp";
  } catch (const PrintError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Não foi possível imprimir o arquivo ") + pdf +
                               QStringLiteral("\nMotivo: o sistema de impressão (CUPS) não está instalado neste computador: "
                                              "o comando lp não foi encontrado."));
  }
  // lp without a print queue: its own words.
  command("lp", "echo \"lp $*\" >> '" + record.toLocal8Bit() + "'; echo 'lp: Error - No default destination.' >&2; exit 1");
  try {
    launcher.print(pdf);
    ADD_FAILURE() << "printed without a queue";
  } catch (const PrintError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Não foi possível imprimir o arquivo ") + pdf +
                               QStringLiteral("\nMotivo: lp: Error - No default destination."));
  }
  EXPECT_EQ(recorded(1), QStringLiteral("lp -- ") + pdf + u'\n');
}

// A file name that looks like options or a command stays one argument, after "--", and nothing of it
// is run.
TEST_F(Desktop, AFileNameIsOneArgumentAndNothingOfItRuns) {
  const QString estranho = dir.filePath(QStringLiteral("-d x; touch 'pwned' $(touch pwned2) `touch pwned3`.pdf"));
  QFile f(estranho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("%PDF-1.4\n%%EOF\n");
  f.close();
  command("lp", "for a in \"$@\"; do echo \"[$a]\" >> '" + record.toLocal8Bit() + "'; done");
  SystemLauncher().print(estranho, QStringLiteral("-o x"));
  EXPECT_EQ(recorded(4), QStringLiteral("[-d]\n[-o x]\n[--]\n[") + estranho + QStringLiteral("]\n"));
  for (const char* nome : {"pwned", "pwned2", "pwned3"}) {
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString::fromLatin1(nome)))) << nome;
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QString::fromLatin1(nome)))) << nome;
  }
}
