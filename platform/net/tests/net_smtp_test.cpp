#include "platform/net/smtpreply.h"
#include "platform/net/smtpsender.h"
#include "platform/net/testing/stubsmtpserver.h"
#include "platform/net/testing/testapplication.h"
#include "platform/net/testing/testcertificates.h"

#include <QTcpServer>

#include <functional>

#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::testing;

namespace {

class SmtpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }

  static const inline QString kPassword = QString::fromUtf8("s3nh@-sécreta");

  static SmtpSettings settingsFor(quint16 port) {
    SmtpSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.heloName = "estacao01";
    return s;
  }

  static MailMessage weighingMail() {
    MailMessage m;
    m.from = "faturamento@empresa.com.br";
    m.to = MailMessage::splitAddresses("chefe@empresa.com.br;gerente@empresa.com.br;");
    m.subject = QString::fromUtf8("Liberação Romaneio 123 com divergência de peso");
    m.body =
        QString::fromUtf8("Em 31/05/2024 o usuário X liberou.\r\rJustificativa da liberação: ok\r.linha com ponto");
    return m;
  }

  static QString decodedBody(const QByteArray& data) {
    const int split = int(data.indexOf("\r\n\r\n"));
    return QString::fromUtf8(QByteArray::fromBase64(data.mid(split + 4)));
  }

  static QByteArray headerOf(const QByteArray& data, const QByteArray& name) {
    for (const QByteArray& line : data.left(data.indexOf("\r\n\r\n")).split('\n'))
      if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).trimmed();
    return {};
  }

  static StubSmtpOptions options(const std::function<void(StubSmtpOptions&)>& set) {
    StubSmtpOptions o;
    set(o);
    return o;
  }

  // TLS stub with the test certificate that accepts u@x.com with kPassword.
  static StubSmtpOptions tlsOptions(const std::function<void(StubSmtpOptions&)>& set) {
    return options([&](StubSmtpOptions& o) {
      o.certificate = testServerCertificate();
      o.key = testServerKey();
      o.requireAuth = true;
      o.username = "u@x.com";
      o.password = kPassword;
      set(o);
    });
  }
};

TEST_F(SmtpTest, SendsWithoutAuthentication) {
  StubSmtpServer stub(options([](StubSmtpOptions& o) { o.authMechanisms.clear(); }));
  SmtpSender sender(settingsFor(stub.port()));
  sender.send(weighingMail());

  ASSERT_EQ(stub.mails().size(), 1);
  const StubMail mail = stub.mails().first();
  EXPECT_EQ(mail.from, "faturamento@empresa.com.br");
  EXPECT_EQ(mail.recipients, QStringList({"chefe@empresa.com.br", "gerente@empresa.com.br"}));
  EXPECT_EQ(headerOf(mail.data, "To"), "chefe@empresa.com.br, gerente@empresa.com.br");
  EXPECT_EQ(
      headerOf(mail.data, "Subject"),
      "=?UTF-8?B?" + QString::fromUtf8("Liberação Romaneio 123 com divergência de peso").toUtf8().toBase64() + "?=");
  EXPECT_EQ(headerOf(mail.data, "Content-Type"), "text/plain; charset=UTF-8");
  // Lone CRs become CR LF; a leading dot survives the dot-stuffing.
  EXPECT_EQ(decodedBody(mail.data),
            QString::fromUtf8(
                "Em 31/05/2024 o usuário X liberou.\r\n\r\nJustificativa da liberação: ok\r\n.linha com ponto"));
  EXPECT_EQ(stub.receivedLines().first(), "EHLO estacao01");
  EXPECT_EQ(stub.receivedLines().last(), "QUIT");
}

TEST_F(SmtpTest, AuthenticatesWithPlainOrLoginAndNeverShowsThePassword) {
  for (const QString mechanism : {"PLAIN", "LOGIN"}) {
    SCOPED_TRACE(mechanism.toStdString());
    StubSmtpServer stub(options([&](StubSmtpOptions& o) {
      o.authMechanisms = {mechanism};
      o.requireAuth = true;
      o.username = "faturamento@empresa.com.br";
      o.password = kPassword;
    }));
    SmtpSettings s = settingsFor(stub.port());
    s.authenticate = true;
    s.username = "faturamento@empresa.com.br";
    s.password = kPassword;
    SmtpSender sender(s);
    sender.send(weighingMail());

    ASSERT_EQ(stub.mails().size(), 1);
    EXPECT_EQ(stub.mails().first().authenticatedUser, "faturamento@empresa.com.br");
    const QString transcript = sender.transcript().join('\n');
    EXPECT_TRUE(transcript.contains("C: AUTH " + mechanism));
    EXPECT_FALSE(transcript.contains(kPassword));
    EXPECT_FALSE(transcript.contains(QString::fromLatin1(kPassword.toUtf8().toBase64())));
    EXPECT_FALSE(
        transcript.contains(QString::fromLatin1(("\0faturamento@empresa.com.br\0" + kPassword.toUtf8()).toBase64())));
  }
}

TEST_F(SmtpTest, WrongPasswordIsRefusedWithoutRevealingIt) {
  StubSmtpServer stub(options([](StubSmtpOptions& o) {
    o.requireAuth = true;
    o.username = "u@x.com";
    o.password = "certa";
  }));
  SmtpSettings s = settingsFor(stub.port());
  s.authenticate = true;
  s.username = "u@x.com";
  s.password = kPassword;
  SmtpSender sender(s);
  try {
    sender.send(weighingMail());
    ADD_FAILURE() << "accepted";
  } catch (const SmtpError& e) {
    EXPECT_EQ(e.replyCode(), 535);
    EXPECT_TRUE(e.message().startsWith("Falha no envio de e-mail (AUTH): 535")) << e.message().toStdString();
    EXPECT_FALSE(e.message().contains(kPassword));
  }
  EXPECT_TRUE(stub.mails().isEmpty());
}

TEST_F(SmtpTest, RejectedRecipientStopsTheMail) {
  StubSmtpServer stub(options([](StubSmtpOptions& o) { o.rejectedRecipients = {"gerente@empresa.com.br"}; }));
  SmtpSender sender(settingsFor(stub.port()));
  EXPECT_THROW(sender.send(weighingMail()), SmtpError);
  EXPECT_TRUE(stub.mails().isEmpty());
}

TEST_F(SmtpTest, HeaderInjectionThroughAddressesIsRefused) {
  StubSmtpServer stub;
  SmtpSender sender(settingsFor(stub.port()));
  MailMessage m = weighingMail();
  m.to = {"a@x.com>\r\nRCPT TO:<b@y.com"};
  EXPECT_THROW(sender.send(m), SmtpError);
  m = weighingMail();
  m.to.clear();
  EXPECT_THROW(sender.send(m), SmtpError);
  EXPECT_TRUE(stub.receivedLines().isEmpty());
}

TEST_F(SmtpTest, StartTlsAndImplicitTlsWithTheTrustedTestCa) {
  struct Case {
    const char* name;
    SmtpSecurity security;
    StubSmtpOptions options;
  };
  const Case cases[] = {
      {"STARTTLS", SmtpSecurity::StartTls, tlsOptions([](StubSmtpOptions& o) { o.offerStartTls = true; })},
      {"implicit", SmtpSecurity::ImplicitTls, tlsOptions([](StubSmtpOptions& o) { o.implicitTls = true; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StubSmtpServer stub(c.options);
    SmtpSettings s = settingsFor(stub.port());
    s.security = c.security;
    s.authenticate = true;
    s.username = "u@x.com";
    s.password = kPassword;
    s.extraCaCertificates = {testCaCertificate()};
    SmtpSender sender(s);
    sender.send(weighingMail());
    ASSERT_EQ(stub.mails().size(), 1);
    EXPECT_TRUE(stub.mails().first().overTls);
    EXPECT_EQ(stub.mails().first().authenticatedUser, "u@x.com");
  }
}

// Lines a man in the middle slips in behind "220 Ready to start TLS" are dropped with the plain-text
// part of the conversation: after the handshake the client reads the server's own answers.
TEST_F(SmtpTest, LinesInjectedBeforeTheTlsHandshakeAreNotReadAsAnswers) {
  StubSmtpServer stub(tlsOptions([](StubSmtpOptions& o) {
    o.offerStartTls = true;
    o.injectAfterStartTls = "554 5.7.0 injected\r\n";
  }));
  SmtpSettings s = settingsFor(stub.port());
  s.security = SmtpSecurity::StartTls;
  s.authenticate = true;
  s.username = "u@x.com";
  s.password = kPassword;
  s.extraCaCertificates = {testCaCertificate()};
  SmtpSender sender(s);
  sender.send(weighingMail());
  ASSERT_EQ(stub.mails().size(), 1);
  EXPECT_TRUE(stub.mails().first().overTls);
}

TEST_F(SmtpTest, UnknownCertificateStopsBeforeTheCredentials) {
  StubSmtpServer stub(tlsOptions([](StubSmtpOptions& o) { o.offerStartTls = true; }));
  SmtpSettings s = settingsFor(stub.port());
  s.security = SmtpSecurity::StartTls;
  s.authenticate = true;
  s.username = "u@x.com";
  s.password = kPassword;
  SmtpSender sender(s);
  try {
    sender.send(weighingMail());
    ADD_FAILURE() << "accepted";
  } catch (const NetError& e) {
    EXPECT_EQ(int(e.kind()), int(NetError::Kind::TlsFailure)) << e.message().toStdString();
  }
  for (const QByteArray& line : stub.receivedLines()) EXPECT_FALSE(line.startsWith("AUTH")) << line.constData();
  EXPECT_TRUE(stub.mails().isEmpty());
}

TEST_F(SmtpTest, StartTlsRequiredButNotOffered) {
  StubSmtpServer stub;
  SmtpSettings s = settingsFor(stub.port());
  s.security = SmtpSecurity::StartTls;
  SmtpSender sender(s);
  EXPECT_THROW(sender.send(weighingMail()), SmtpError);
  EXPECT_TRUE(stub.mails().isEmpty());
}

TEST_F(SmtpTest, ServerPastTheTotalDeadlineOrTheReplyLimitStopsTheSend) {
  struct Case {
    const char* name;
    QByteArray greeting;
    int trickleMs;
    NetError::Kind kind;
    QString message;
  };
  const Case cases[] = {
      // A byte every 20 ms never leaves the server silent for the 200 ms read time-out.
      {"trickled greeting", "220 " + QByteArray(200, 'x') + "\r\n", 20, NetError::Kind::TotalTimeout,
       QString::fromUtf8("Tempo esgotado: a resposta não terminou em 300 ms.")},
      {"line without end", "220 " + QByteArray(SmtpReplyReader::defaultMaxReplyBytes, 'x'), 0,
       NetError::Kind::ResponseTooLarge, "Resposta grande demais: passa do limite de 65536 bytes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StubSmtpServer stub(options([&](StubSmtpOptions& o) {
      o.greeting = c.greeting;
      o.greetingTrickleMs = c.trickleMs;
    }));
    SmtpSettings s = settingsFor(stub.port());
    s.readTimeoutMs = 200;
    s.totalTimeoutMs = 300;
    SmtpSender sender(s);
    try {
      sender.send(weighingMail());
      ADD_FAILURE() << "sent";
    } catch (const NetError& e) {
      EXPECT_EQ(int(e.kind()), int(c.kind)) << e.message().toStdString();
      EXPECT_EQ(e.message(), c.message);
    }
    EXPECT_TRUE(stub.receivedLines().isEmpty());
  }
}

TEST(SmtpReplyReaderTest, RepliesInAnyPiecesOrTheirFault) {
  struct Case {
    const char* name;
    QByteArray bytes;
    int code;  // 0: no whole reply
    QStringList lines;
    std::optional<NetError::Kind> error;
  };
  const Case cases[] = {
      {"one line", "220 pronto\r\n", 220, {"pronto"}, std::nullopt},
      {"several lines",
       "250-stub\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n",
       250,
       {"stub", "AUTH PLAIN", "8BITMIME"},
       std::nullopt},
      {"code alone", "354\r\n", 354, {""}, std::nullopt},
      {"bare LF", "221 tchau\n", 221, {"tchau"}, std::nullopt},
      {"unfinished", "250-stub\r\n250 8BIT", 0, {}, std::nullopt},
      {"not a code", "ola\r\n", 0, {}, NetError::Kind::Protocol},
      {"signed code", "+25 x\r\n", 0, {}, NetError::Kind::Protocol},
      {"short", "25\r\n", 0, {}, NetError::Kind::Protocol},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole, and a byte at a time: the pieces never change the outcome.
    for (const qsizetype piece : {c.bytes.size(), qsizetype(1)}) {
      SmtpReplyReader reader;
      std::optional<SmtpReply> reply;
      QStringList taken;
      try {
        for (qsizetype i = 0; i < c.bytes.size() && !reply; i += piece) {
          reader.append(c.bytes.mid(i, piece));
          reply = reader.next(&taken);
        }
        EXPECT_FALSE(c.error.has_value());
      } catch (const NetError& e) {
        ASSERT_TRUE(c.error.has_value()) << e.message().toStdString();
        EXPECT_EQ(int(e.kind()), int(*c.error));
        continue;
      }
      ASSERT_EQ(reply.has_value(), c.code != 0);
      if (!reply) continue;
      EXPECT_EQ(reply->code, c.code);
      EXPECT_EQ(reply->lines, c.lines);
      EXPECT_EQ(taken.size(), c.lines.size());
    }
  }

  // The limit counts the reply being read, pending bytes included, not the replies before it.
  SmtpReplyReader reader(16);
  reader.append("250 0123456789\r\n");
  ASSERT_TRUE(reader.next().has_value());
  reader.append("250-0123456789\r\n");
  EXPECT_FALSE(reader.next().has_value());
  try {
    reader.append("2");
    ADD_FAILURE() << "accepted past the limit";
  } catch (const NetError& e) {
    EXPECT_EQ(int(e.kind()), int(NetError::Kind::ResponseTooLarge));
  }
}

TEST_F(SmtpTest, RefusedConnection) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  SmtpSender sender(settingsFor(port));
  try {
    sender.send(weighingMail());
    ADD_FAILURE() << "sent";
  } catch (const NetError& e) {
    EXPECT_EQ(e.socketErrorCode(), 10061);
  }
}

}  // namespace
