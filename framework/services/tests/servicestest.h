#pragma once
// The library on a fresh database (LibraryTest) plus the company row and stub peers on 127.0.0.1.

#include "framework/tests/librarytest.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

class ServicesTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
                                "VALUES (1, 'Frigorífico Teste', '11.222.333/0001-81')"));
  }
  // An integer count or value of the first column on the host's connection.
  int number(const QString& sql) { return scalar(sql).toInt(); }
};

#define SERVICES_TEST_MAIN                      \
  int main(int argc, char** argv) {             \
    QApplication qapp(argc, argv);              \
    ::testing::InitGoogleTest(&argc, argv);     \
    return RUN_ALL_TESTS();                     \
  }
