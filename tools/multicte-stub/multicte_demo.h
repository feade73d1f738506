#pragma once
// The demo's freight platform, as zorda-multicte-stub serves it and the demo's road tests install it on
// their own stub: every load is accepted (load protocol 7001, order protocols 7101, 7102, 7103, the last
// repeating) in the situation "AgNFe"; the NF-e service gives each uploaded XML a token of its own
// ("TOKEN-NFE-DEMO-1", "-2"... in the order of the uploads) and binds every token; the CT-e service
// answers a load's CT-e search with a page of one authorised CT-e 4.00 per order (7101, 7102, 7103:
// numbers 9101 to 9103, series 1, issued by the carrier of load 1301 to the plant, each with its XML
// and a one-page PDF); the MDF-e service answers with one authorised MDF-e (number 501, series 1, with a PDF). A cancellation of a load is accepted, and its
// details say it is cancelled ("Cancelada", by the user "OPERADOR", at 20/12/2026 10:00:00).
#include "transport/contracts/testing/stubcargasserver.h"

#include <QByteArray>
#include <QDate>
#include <QList>

namespace zorda::multicte_demo {

inline const QByteArray kCarga = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"";

// A one-page PDF whose page shows the text given.
inline QByteArray pdf(const QByteArray& texto) {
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

inline QByteArray aceita(int pedido) {
  return "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Carga integrada</a:Mensagem><a:Objeto " + kCarga +
         "><b:protocoloIntegracaoCarga>7001</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>" +
         QByteArray::number(pedido) + "</b:protocoloIntegracaoPedido></a:Objeto>";
}

// The CT-e 4.00 of an order as the carrier of load 1301 (Transportes Rio Verde Ltda, Rio Verde/GO)
// issues it to the plant (company 1, the sender and payer): the freight of the order's NF-e, named
// among the other documents (with the platform's order protocol), not as a related NF-e, which the
// import would look for among the company's posted invoices.
inline QByteArray cteXml(int numero, const QByteArray& chave, const QByteArray& nfe, const QByteArray& pedido) {
  const QByteArray n = QByteArray::number(numero);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\"CTe" + chave +
         "\" versao=\"4.00\"><ide><cUF>52</cUF><cCT>" + n.rightJustified(8, '0') + "</cCT><CFOP>6353</CFOP>"
         "<natOp>Prestacao de servico de transporte</natOp><mod>57</mod><serie>1</serie><nCT>" + n +
         "</nCT><dhEmi>2026-12-20T08:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" + chave.right(1) +
         "</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>2.1</verProc><cMunEnv>5218805</cMunEnv>"
         "<xMunEnv>Rio Verde</xMunEnv><UFEnv>GO</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>5103403</cMunIni>"
         "<xMunIni>Cuiaba</xMunIni><UFIni>MT</UFIni><cMunFim>5103403</cMunFim><xMunFim>Cuiaba</xMunFim><UFFim>MT</UFFim>"
         "<retira>1</retira><indIEToma>1</indIEToma><toma3><toma>0</toma></toma3></ide>"
         "<emit><CNPJ>91980578000107</CNPJ><IE>104578122</IE><xNome>Transportes Rio Verde Ltda</xNome>"
         "<enderEmit><xLgr>Avenida Presidente Vargas</xLgr><nro>1500</nro><xBairro>Centro</xBairro><cMun>5218805</cMun>"
         "<xMun>Rio Verde</xMun><CEP>75901000</CEP><UF>GO</UF></enderEmit></emit>"
         "<rem><CNPJ>48291357000100</CNPJ><IE>123456789</IE><xNome>Frigorifico Vale do Capim Ltda</xNome>"
         "<enderReme><xLgr>Rodovia dos Ipes</xLgr><nro>km 12</nro><xBairro>Distrito Industrial</xBairro><cMun>5103403</cMun>"
         "<xMun>Campo Verdejante</xMun><UF>MT</UF></enderReme></rem>"
         "<dest><CNPJ>48291357000100</CNPJ><IE>123456789</IE><xNome>Frigorifico Vale do Capim Ltda</xNome>"
         "<enderDest><xLgr>Rodovia dos Ipes</xLgr><nro>km 12</nro><xBairro>Distrito Industrial</xBairro><cMun>5103403</cMun>"
         "<xMun>Campo Verdejante</xMun><UF>MT</UF></enderDest></dest>"
         "<vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>350.00</vComp></Comp></vPrest>"
         "<imp><ICMS><ICMS00><CST>00</CST><vBC>350.00</vBC><pICMS>12.00</pICMS><vICMS>42.00</vICMS></ICMS00></ICMS></imp>"
         "<infCTeNorm><infCarga><vCarga>43920.00</vCarga><proPred>Carne bovina</proPred><infQ><cUnid>01</cUnid>"
         "<tpMed>PESO BRUTO</tpMed><qCarga>816.0000</qCarga></infQ></infCarga><infDoc><infOutros><tpDoc>99</tpDoc>"
         "<descOutros>NF-e " + nfe + "</descOutros><nDoc>" + pedido + "</nDoc></infOutros></infDoc><infModal versaoModal=\"4.00\"><rodo><RNTRC>045781236</RNTRC></rodo></infModal>"
         "<cobr><fat><nFat>" + n + "</nFat><vOrig>350.00</vOrig><vDesc>0.00</vDesc><vLiq>350.00</vLiq></fat>"
         "<dup><nDup>" + n + "-1</nDup><dVenc>2027-01-19</dVenc><vDup>350.00</vDup></dup></cobr></infCTeNorm>"
         "</infCte></CTe><protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>GO</verAplic><chCTe>" + chave +
         "</chCTe><dhRecbto>2026-12-20T08:01:00-03:00</dhRecbto><nProt>15226000" + n.rightJustified(7, '0') +
         "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>";
}

// An access key's 43 digits with their check digit (modulus 11, weights 2 to 9 from the right).
inline QByteArray comDigito(const QByteArray& k) {
  int soma = 0, peso = 2;
  for (qsizetype i = k.size() - 1; i >= 0; --i) {
    soma += (k.at(i) - '0') * peso;
    peso = peso < 9 ? peso + 1 : 2;
  }
  const int resto = soma % 11;
  return k + QByteArray::number(resto < 2 ? 0 : 11 - resto);
}

// The access key of the carrier's CT-e `numero` (series 1, normal emission).
inline QByteArray chaveCTe(int numero) {
  const QByteArray n = QByteArray::number(numero);
  return comDigito("5226129198057800010757001" + n.rightJustified(9, '0') + "1" + n.rightJustified(8, '0'));
}

// The access key of load 1301's NF-e `numero` (invoice 5 + numero), as the demo plant stores it: the
// notes are issued on the day the plant is made, whose year and month the key carries.
inline QByteArray chaveNFe(int numero) {
  return comDigito("51" + QDate::currentDate().toString(QStringLiteral("yyMM")).toLatin1() + "4829135700010055001" +
                   QByteArray::number(numero).rightJustified(9, '0') + "1" + QByteArray::number(50000 + numero).rightJustified(8, '0'));
}

// Text as the content of an XML element.
inline QByteArray escapado(const QByteArray& texto) {
  QByteArray out = texto;
  out.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
  return out;
}

// One CT-e of the demo load as the platform returns it (members in WebService.CTe, in wire order).
inline QByteArray cte(int pedido, int numero) {
  const QByteArray n = QByteArray::number(numero);
  const QByteArray chave = chaveCTe(numero);
  return "<b:CTe><b:Chave>" + chave + "</b:Chave><b:DataEmissao>20/12/2026 08:00:00</b:DataEmissao><b:Numero>" + n +
         "</b:Numero><b:PDF>" + pdf("CT-e " + n).toBase64() +
         "</b:PDF><b:ProtocolosDePedidos xmlns:e=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><e:int>" +
         QByteArray::number(pedido) + "</e:int></b:ProtocolosDePedidos><b:Serie>1</b:Serie><b:SituacaoCTeSefaz>"
         "Autorizada</b:SituacaoCTeSefaz><b:XML>" +
         escapado(cteXml(numero, chave, chaveNFe(numero - 7800), QByteArray::number(pedido))) +
         "</b:XML></b:CTe>";
}

// The token of the n-th upload (from 1); the demo session's uploads get tokens of their own up to the
// last, which then repeats.
constexpr int kTokensNFe = 1000;
inline QByteArray tokenNFe(int n) { return "TOKEN-NFE-DEMO-" + QByteArray::number(n); }

// Every answer of the demo platform on `stub` (the loads service's stub, which also serves the other three).
inline void atende(zorda::transport::contracts::testing::StubCargasServer& stub) {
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
  QList<QByteArray> tokens;
  for (int n = 1; n <= kTokensNFe; ++n)
    tokens << "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Arquivo recebido</a:Mensagem><a:Objeto>" + tokenNFe(n) +
                  "</a:Objeto><a:Status>true</a:Status>";
  stub.setResults(QStringLiteral("EnviarArquivoXMLNFe"), tokens);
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
}

}  // namespace zorda::multicte_demo
