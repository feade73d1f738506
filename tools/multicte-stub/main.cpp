// The demo's freight platform: the loads-service test stub as a program, on 127.0.0.1.
//   zorda-multicte-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// Every load is accepted: load protocol 7001, order protocols 7101, 7102, 7103 (the last repeats), and
// the load's situation "AgNFe". Its NF-e service ("/SGT.WebService/NFe.svc" on the same port) takes every
// uploaded XML with the token "TOKEN-NFE-DEMO" and binds every token. Its CT-e service
// ("/SGT.WebService/CTe.svc") answers a load's CT-e search with a page of one authorised CT-e per order
// (7101, 7102, 7103: numbers 9101 to 9103, series 1), and its MDF-e service ("/SGT.WebService/MDFe.svc")
// the load's MDF-e search with a page of one authorised MDF-e (number 501, series 1), each with a
// one-page PDF naming the document. A cancellation of a load is accepted, and its details say it is
// cancelled ("Cancelada", by the user "OPERADOR", at 20/12/2026 10:00:00).
#include "transport/contracts/testing/stubcargasserver.h"

#include "platform/net/testing/stubprogram.h"

namespace {

const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";

// A one-page PDF whose page shows the text given.
QByteArray pdf(const QByteArray& texto) {
  const QByteArray conteudo = "BT /F1 18 Tf 40 100 Td (" + texto + ") Tj ET";
  const QList<QByteArray> objetos{
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  QByteArray d = "%PDF-1.4\n";
  QList<qsizetype> posicoes;
  for (int i = 0; i < objetos.size(); ++i) {
    posicoes << d.size();
    d += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const qsizetype xref = d.size();
  d += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (qsizetype p : posicoes) d += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  d += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
       QByteArray::number(xref) + "\n%%EOF\n";
  return d;
}

QByteArray aceita(int pedido) {
  return "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Carga integrada</a:Mensagem><a:Objeto " + kCarga +
         "><b:protocoloIntegracaoCarga>7001</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>" +
         QByteArray::number(pedido) + "</b:protocoloIntegracaoPedido></a:Objeto>";
}

// One CT-e of the demo load as the platform returns it (members in WebService.CTe, in wire order).
QByteArray cte(int pedido, int numero) {
  const QByteArray n = QByteArray::number(numero);
  const QByteArray chave = "4326121122233300018157001" + QByteArray::number(1000000000LL + numero).right(9) + "1000000010";
  return "<b:CTe><b:Chave>" + chave + "</b:Chave><b:DataEmissao>20/12/2026 08:00:00</b:DataEmissao><b:Numero>" + n +
         "</b:Numero><b:PDF>" + pdf("CT-e " + n).toBase64() +
         "</b:PDF><b:ProtocolosDePedidos xmlns:e=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><e:int>" +
         QByteArray::number(pedido) + "</e:int></b:ProtocolosDePedidos><b:Serie>1</b:Serie><b:SituacaoCTeSefaz>"
         "Autorizada</b:SituacaoCTeSefaz><b:XML>&lt;cteProc versao=\"4.00\"&gt;&lt;CTe&gt;&lt;infCte Id=\"CTe" +
         chave + "\"/&gt;&lt;/CTe&gt;&lt;/cteProc&gt;</b:XML></b:CTe>";
}

int serve(QCoreApplication& app, quint16 port) {
  zorda::transport::contracts::testing::StubCargasServer stub(zorda::net::SoapVersion::Soap11,
                                                              QStringLiteral("/SGT.WebService/Cargas.svc"), port);
  stub.setResults(QStringLiteral("AdicionarCarga"), {aceita(7101), aceita(7102), aceita(7103)});
  stub.setResult(QStringLiteral("BuscarSituacaoCarga"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                     "><b:CargaSituacao><b:SituacaoCarga>AgNFe</b:SituacaoCarga></b:CargaSituacao></a:Objeto>");
  stub.setResult(QStringLiteral("SolicitarCancelamentoDaCarga"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Cancelamento solicitado</a:Mensagem>"
                 "<a:Objeto>EmCancelamento</a:Objeto>");
  stub.setResult(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto " + kCarga +
                     "><b:DataCancelamento>20/12/2026 10:00:00</b:DataCancelamento><b:MotivoCancelamento>Cancelada a "
                     "pedido do embarcador</b:MotivoCancelamento><b:SituacaoCancelamento>Cancelada</b:SituacaoCancelamento>"
                     "<b:UsuarioERP>OPERADOR</b:UsuarioERP></a:Objeto>");
  stub.alsoServe(QStringLiteral("/SGT.WebService/NFe.svc"));
  stub.setResult(QStringLiteral("EnviarArquivoXMLNFe"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Arquivo recebido</a:Mensagem>"
                 "<a:Objeto>TOKEN-NFE-DEMO</a:Objeto><a:Status>true</a:Status>");
  stub.setResult(QStringLiteral("IntegrarNotasFiscais"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Notas integradas</a:Mensagem>"
                 "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>");
  stub.alsoServe(QStringLiteral("/SGT.WebService/CTe.svc"));
  stub.setResult(QStringLiteral("BuscarCTesPorCarga"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/"
                 "2004/07/Dominio.ObjetosDeValor.WebService.CTe\">" +
                     cte(7101, 9101) + cte(7102, 9102) + cte(7103, 9103) +
                     "</a:Itens><a:NumeroTotalDeRegistro>3</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>");
  stub.alsoServe(QStringLiteral("/SGT.WebService/MDFe.svc"));
  stub.setResult(QStringLiteral("BuscarMDFesPorCarga"),
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/"
                 "2004/07/Dominio.ObjetosDeValor.WebService.MDFe\"><b:MDFe><b:Chave>43261211222333000181580010000005011000005010"
                 "</b:Chave><b:DataEmissao>20/12/2026 08:30:00</b:DataEmissao><b:Numero>501</b:Numero><b:PDF>" +
                     pdf("MDF-e 501").toBase64() +
                     "</b:PDF><b:Serie>1</b:Serie><b:StatusMDFe>Autorizado</b:StatusMDFe></b:MDFe></a:Itens>"
                     "<a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>");
  zorda::net::testing::announcePort(stub.http().port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-multicte-stub", serve);
}
