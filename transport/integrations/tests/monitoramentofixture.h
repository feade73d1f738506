#pragma once
// The fixture of the trip-monitoring and traceability tests: a fresh library database with company
// 1 (its parameters row) and the demo rows of the monitored load 9350, monitoring and Safe Trace
// switched on, and a stub of the trip-monitoring service on 127.0.0.1 whose address the company's
// parameters point at.

#include "database/database.h"
#include "database/sqlscript.h"
#include "framework/tests/librarytest.h"
#include "platform/net/testing/stubhttpserver.h"
#include "transport/integrations/WSIntegracaoRavex.h"

#include <QRegularExpression>

class MonitoramentoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    exec(
        "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CEP, UF, CIDADE, RAMO_ATIVIDADE) "
        "VALUES (1, 'Frigorífico Vale do Capim Ltda', '48.291.357/0001-00', '78000-100', 'MT', 'Campo Verdejante', "
        "'FRIG')");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    for (const auto& s : zorda::database::ScriptSplitter::split(
             zorda::database::fileText(QStringLiteral("demo/17_viagem_envio_safetrace.sql"))))
      host.execute(s.text);
    exec(
        "UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, INTEGRA_SAFE_TRACE = 1, WEB_SERVICE_URL = "
        "'" +
        stub.url(kPath).toString() + "' WHERE CODIGO_EMPRESA = 1");
  }

  void exec(const QString& sql) { host.execute(sql); }

  // An answer of the service: <operation>Response/<operation>Result with Id and Mensagem.
  static QByteArray resposta(const QString& operacao, int id, const QString& mensagem) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><%1Response xmlns=\"%4\">"
               "<%1Result><Id>%2</Id><Mensagem>%3</Mensagem></%1Result></%1Response></soap:Body></soap:Envelope>")
        .arg(operacao)
        .arg(id)
        .arg(mensagem, ns())
        .toUtf8();
  }
  static QString ns() { return zorda::transport::integrations::NamespaceRavex(); }

  static inline const QString kPath = QStringLiteral("/sivirafull/Service.asmx");
  zorda::net::testing::StubHttpServer stub;
};
