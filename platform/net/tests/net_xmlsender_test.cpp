#include "platform/net/testing/testapplication.h"
#include "platform/net/xmlsender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorda::net;

namespace {

NativeSenderError::Kind falha(NativeXmlSender& s) {
  try {
    s.send("u", "x", "s", "p");
  } catch (const NativeSenderError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no failure";
  return NativeSenderError::Kind::MissingFile;
}

TEST(NativeXmlSender, FailuresByKind) {
  zorda::net::testing::ensureApplication();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A relative path is never looked up, even when such a file exists in the working folder.
  QFile texto(dir.filePath("envio.so"));
  ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
  texto.write("não é uma biblioteca");
  texto.close();
  const QString antes = QDir::currentPath();
  QDir::setCurrent(dir.path());
  NativeXmlSender relativo("envio.so", "envioXML");
  EXPECT_EQ(falha(relativo), NativeSenderError::Kind::MissingFile);
  QDir::setCurrent(antes);

  NativeXmlSender ausente(dir.filePath("nada.so"), "envioXML");
  EXPECT_EQ(falha(ausente), NativeSenderError::Kind::MissingFile);
  NativeXmlSender invalido(dir.filePath("envio.so"), "envioXML");
  EXPECT_EQ(falha(invalido), NativeSenderError::Kind::LoadFailed);
  // A real library without the export.
  NativeXmlSender semExport(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("libzorda_net.so"),
                            "envioXML");
  EXPECT_EQ(falha(semExport), NativeSenderError::Kind::MissingEntry);
}

}  // namespace
