// The readers' framing of the port's bytes: the bar-code reader's packets ended by CR LF without a start
// string, in pieces as the port delivers them; a packet beyond the bound is skipped up to its end; a
// port opened again forgets a packet begun.
#include "finance/leitor/LeitorSerial.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using zorda::finance::leitor::QuadroLeitor;

TEST(QuadroLeitor, PacotesTerminadosPorCrLf) {
  QuadroLeitor q(QByteArray(), QByteArrayLiteral("\r\n"), 8);
  EXPECT_TRUE(q.recebe(" 123 \r").isEmpty());
  EXPECT_EQ(q.recebe("\n456\r\n\r\n"), (QStringList{QStringLiteral(" 123 "), QStringLiteral("456"), QString()}));
  // Exactly the bound passes; one more byte skips the packet, and the next one is read whole.
  EXPECT_EQ(q.recebe("12345678\r\n"), QStringList{QStringLiteral("12345678")});
  EXPECT_EQ(q.recebe("123456789012345\r"), QStringList());
  EXPECT_EQ(q.recebe("\n77\r\n"), QStringList{QStringLiteral("77")});
  q.recebe("meio");
  q.recomeca();
  EXPECT_EQ(q.recebe("9\r\n"), QStringList{QStringLiteral("9")});
}

TEST(QuadroLeitor, ComInicioDescartaOQueFicaFora) {
  QuadroLeitor q(QByteArray("\x02<", 2), QByteArray(":\x03", 2), 4);
  EXPECT_EQ(q.recebe(QByteArray("x\x02<12:\x03y\x02<1234:\x03\x02<12345:\x03\x02<7:\x03", 30)),
            (QStringList{QStringLiteral("12"), QStringLiteral("1234"), QStringLiteral("7")}));
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
