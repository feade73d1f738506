// The demo's e-document middleware: the test stub as a program, on 127.0.0.1.
//   zorda-edoc-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// It also answers the cargo insurer's endorsements under "/index.soap" and the card checkout of the
// demo's card order under "/cielo/". The authorised NF-e it hands out by key ("nfe/xml") are the files
// "<key>.xml" of the folder ZORDA_EDOC_STUB_XML names (the demo's database/demo/xml/middleware).
#include "edoc/testing/stubaverbacao.h"
#include "edoc/testing/stubmanageredoc.h"

#include "platform/net/testing/stubprogram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

int serve(QCoreApplication& app, quint16 port) {
  zorda::edoc::testing::StubManagerEdoc stub(port);
  stub.cadastro.insert(QStringLiteral("11222333000181"), 111);
  // The registry's data of the demo customer 8501 (the master editor's "Obter dados na SEFAZ e atualizar").
  stub.registroCompleto.insert(
      QStringLiteral("12345678000195"),
      QStringLiteral("<IE>109876547</IE><CNPJ>12345678000195</CNPJ><UF>GO</UF><cSit>1</cSit>"
                     "<xNome>Casa+de+Carnes+Boi+Gordo+Ltda</xNome><xFant>Boi+Gordo+Carnes</xFant>"
                     "<xRegApur>SIMPLES+NACIONAL</xRegApur><CNAE>4722901</CNAE>"
                     "<ender><xLgr>Rua+Rui+Barbosa</xLgr><nro>310</nro><xBairro>Centro</xBairro><cMun>5218805</cMun>"
                     "<xMun>Rio+Verde</xMun><CEP>75903120</CEP></ender>"));
  // The demo's notes are authorised, but for one client whose registration the tax authority refuses
  // the first time; once the registration is put right, its note sent again is authorised.
  stub.respostaPorDestinatario.insert(
      QStringLiteral("52930184000192"),
      {zorda::edoc::testing::StubManagerEdoc::Desfecho::Rejeitada,
       QStringLiteral("Rejeicao: IE do destinatario nao cadastrada")});
  stub.respostaUmaVez.insert(QStringLiteral("52930184000192"));
  // The NF-e emitter web application the companies with TIPO_EMISSOR 1 open after a run.
  stub.server().setAnswer(QStringLiteral("/zorda-nfe/"),
                          zorda::net::testing::StubAnswer::text(
                              200, QByteArrayLiteral("<html><head><meta charset=\"utf-8\"><title>Emissor de NF-e</title></head>"
                                                     "<body><h1>Emissor de NF-e (demonstração)</h1>"
                                                     "<p>As NF-e geradas aguardam transmissão.</p></body></html>"),
                              "text/html; charset=utf-8"));
  // The demo's authorised manifest (3502 of load 3103): known to the middleware, so that it can be
  // closed or cancelled.
  {
    auto& m = stub.documentos[QStringLiteral("51261211222333000181580010000035021000035027")];
    m.insert(QStringLiteral("situacao"), QStringLiteral("AUTORIZADA"));
    m.insert(QStringLiteral("cstat"), QStringLiteral("100"));
    m.insert(QStringLiteral("motivo"), QStringLiteral("Autorizado o uso do MDF-e"));
    m.insert(QStringLiteral("nprotenvio"), QStringLiteral("151260000035021"));
    m.insert(QStringLiteral("nmdf"), QStringLiteral("3502"));
    m.insert(QStringLiteral("serie"), QStringLiteral("1"));
  }
  // The supplier NF-e the XML source dialog fetches by key.
  const QString pastaXml = qEnvironmentVariable("ZORDA_EDOC_STUB_XML");
  if (!pastaXml.isEmpty()) {
    static const QRegularExpression chave(QStringLiteral("^[0-9]{44}$"));
    for (const QFileInfo& arquivo : QDir(pastaXml).entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
      QFile f(arquivo.filePath());
      if (!chave.match(arquivo.completeBaseName()).hasMatch() || !f.open(QIODevice::ReadOnly)) continue;
      stub.documentos[arquivo.completeBaseName()].insert(QStringLiteral("xml"), QString::fromUtf8(f.readAll()));
    }
  }
  // The cargo insurer's endorsement service (ZORDA_ATM_ENDERECO points here): CT-e 502 is refused.
  zorda::edoc::testing::StubAverbacaoATM averbacao(stub.server());
  averbacao.desfechoPorNumero.insert(502, zorda::edoc::testing::StubAverbacaoATM::Desfecho::Erro);
  // The card checkout the demo's species "Cartão Cielo (demonstração)" integrates with (its
  // ZORDA_MAT.INTEGRACAO_API row points at "/cielo/"): a token, then the void of card order 30141's
  // payment and the removal of its link, each accepted as the acquirer accepts them.
  using zorda::net::testing::StubAnswer;
  stub.server().setAnswer(QStringLiteral("/cielo/api/public/v2/token"),
                          StubAnswer::json(201, R"({"access_token":"tk-demo","token_type":"Bearer","expires_in":1200})"));
  stub.server().setAnswer(QStringLiteral("/cielo/api/public/v2/orders/ord-30141/void"), StubAnswer::json(200, R"({"status":3})"));
  stub.server().setAnswer(QStringLiteral("/cielo/api/public/v1/products/lk-30141"), StubAnswer::json(200, "{}"));
  zorda::net::testing::announcePort(stub.port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-edoc-stub", serve);
}
