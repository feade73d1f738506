// The demo's freight platform: the loads-service test stub as a program, on 127.0.0.1.
//   zorda-multicte-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// Every load is accepted: load protocol 7001, order protocols 7101, 7102, 7103 (the last repeats), and
// the load's situation "AgNFe". Its NF-e service ("/SGT.WebService/NFe.svc" on the same port) takes every
// uploaded XML with the token "TOKEN-NFE-DEMO" and binds every token.
#include "transport/contracts/testing/stubcargasserver.h"

#include "platform/net/testing/stubprogram.h"

namespace {

const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";

QByteArray aceita(int pedido) {
  return "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Carga integrada</a:Mensagem><a:Objeto " + kCarga +
         "><b:protocoloIntegracaoCarga>7001</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>" +
         QByteArray::number(pedido) + "</b:protocoloIntegracaoPedido></a:Objeto>";
}

int serve(QCoreApplication& app, quint16 port) {
  zorda::transport::contracts::testing::StubCargasServer stub(zorda::net::SoapVersion::Soap11,
                                                              QStringLiteral("/SGT.WebService/Cargas.svc"), port);
  stub.setResults(QStringLiteral("AdicionarCarga"), {aceita(7101), aceita(7102), aceita(7103)});
  stub.setResult(QStringLiteral("BuscarSituacaoCarga"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                     "><b:CargaSituacao><b:SituacaoCarga>AgNFe</b:SituacaoCarga></b:CargaSituacao></a:Objeto>");
  stub.alsoServe(QStringLiteral("/SGT.WebService/NFe.svc"));
  stub.setResult(QStringLiteral("EnviarArquivoXMLNFe"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Arquivo recebido</a:Mensagem>"
                 "<a:Objeto>TOKEN-NFE-DEMO</a:Objeto><a:Status>true</a:Status>");
  stub.setResult(QStringLiteral("IntegrarNotasFiscais"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Notas integradas</a:Mensagem>"
                 "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>");
  zorda::net::testing::announcePort(stub.http().port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-multicte-stub", serve);
}
