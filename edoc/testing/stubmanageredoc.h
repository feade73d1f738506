#pragma once
// A stand-in of the e-document middleware on 127.0.0.1, for the tests and the demo: the paths of
// "/ManagerAPIWeb/" the manager uses, with state of its own (mode, documents by key, certificate
// dates), failures on demand, and every request's bytes recorded by the underlying StubHttpServer.

#include "platform/net/testing/stubhttpserver.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorda::edoc::testing {

using zorda::net::testing::RecordedRequest;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

class StubManagerEdoc {
 public:
  explicit StubManagerEdoc(quint16 port = 0);

  StubHttpServer& server() { return server_; }
  quint16 port() const { return server_.port(); }

  // ---- state the answers are made of
  QString delimitador = QStringLiteral(",");
  QString ambiente = QStringLiteral("2");       // 1 production, 2 homologation
  QString modo = QStringLiteral("Normal");       // NF-e mode as the middleware names it
  QString modoCTe = QStringLiteral("Normal");
  QString modoMDFe = QStringLiteral("NORMAL");  // MDF-e mode as "mdfe/modo" last set it
  // "NumeroAutomatico" of the configuration answer: "1" when the middleware numbers the documents.
  QString numeroAutomatico = QStringLiteral("0");
  QString statusNormal = QStringLiteral("107|Serviço em Operação");
  QString statusScan = QStringLiteral("107|Serviço em Operação");
  // Expiry date of the company's digital certificate, "DD/MM/YYYY HH24:MI:SS" or empty. One
  // certificate signs every kind of document, so "nfe", "cte", "mdfe" and "nfse" all answer it.
  QString vencimentoCertificado = QStringLiteral("31/12/2099 23:59:59");
  // The whole status text, when set, instead of the one built from the fields above.
  QString statusTexto;
  // Documents by access key: field name (as in "Campos") to value; "xml" is the answer of "nfe/xml".
  QHash<QString, QHash<QString, QString>> documentos;
  // The registry answer's cStat per CNPJ (111 one registration, 112 several, 259 not registered).
  QHash<QString, int> cadastro;
  // A whole registration (the content of its <infCad>, values URL-encoded) per consulted CNPJ (the
  // digits of CNPJConsCad): answered with cStat 111 before the map above is looked at.
  QHash<QString, QString> registroCompleto;
  // What the tax authority answers to a document sent in a TX2 batch ("nfe/envia"), chosen by the
  // document's key, else by its recipient's CNPJ_E02/CPF_E03, else authorised. A CT-e ("cte/envia",
  // by batch or alone) is answered by its key (id_3), else authorised.
  enum class Desfecho { Autorizada, Rejeitada, Denegada, Cancelada, LoteEmProcessamento, Duplicidade, FsdaRegistrada,
                        EpecRecebido };
  struct Resposta {
    Desfecho desfecho = Desfecho::Autorizada;
    QString motivo;  // the rejection's reason (xmotivo)
    QString codigo;  // the rejection's cStat (539 when empty)
  };
  // Before any answer above, the stub refuses what the tax authority refuses (ValidacaoChaveAcesso.h):
  // a document whose access key is malformed, fails its check digit or is not made of the
  // document's own fields is rejected with the authority's cStat and reason.
  QHash<QString, Resposta> respostaPorChave;
  QHash<QString, Resposta> respostaPorDestinatario;
  // Recipients whose answer above is given once: the next document sent to them is authorised.
  QSet<QString> respostaUmaVez;
  // The answers to a synchronisation of received documents ("arquivo=Documento%3Ddfe" on "nfe/envia"),
  // one per request in order, the last repeating ("137" + delimiter: nothing more to synchronise).
  QStringList sincronismoDfe;
  // The TX2 documents received, each from "INCLUIR" to "SALVAR", in the order they came.
  QList<QStringList> documentosRecebidos;
  // Printing: the last taxable-unit mode asked ("1", "0"; empty: never), and the answer of a PDF's
  // download per key (by default the document's page of pdfDocumento, served by the stub at the
  // address the PDF request answers with).
  QString imprimirUnidadeTributada;
  QHash<QString, StubAnswer> downloadPorChave;
  // Print requests ("nfe", "nfse", "cte", "mdfe" "/imprime") of these keys (an NFS-e without key: its
  // RPS number) answer an exception with this message, in printer and PDF modes.
  QHash<QString, QString> excecaoImpressaoPorChave;
  // The address a PDF request of key answers with.
  QString enderecoPdf(const QString& chave) const;
  // A small valid one-page PDF.
  static QByteArray pdfMinimo();
  // The rendered document of a key, as its download serves it: one A4 page titled by the key's model
  // (DANFE, DACTE, DAMDFE), with the key, number, series and issuer the key holds, the protocol of an
  // authorised document and, for an NF-e received in a batch, its issuer, recipient, items and total.
  QByteArray pdfDocumento(const QString& chave) const;
  // The TX2 lines of each NF-e received in a batch, by key.
  QHash<QString, QStringList> tx2PorChave;

  // Cancellation ("nfe/cancela"): an authorised document becomes "CANCELADA" with this date, a
  // protocol and its wrapped cancellation XML; the answer is protocol, cStat and message. Keys in
  // cancelamentoSemEfeito get the same answer but stay as they were (the consult still says so).
  QString dataCancelamento = QStringLiteral("20/12/2026 10:30:00");
  QSet<QString> cancelamentoSemEfeito;
  // CT-e cancellation ("cte/cancela"): the cStat answered per key (by default "135"); "101" and "135"
  // cancel an authorised CT-e, with its wrapped event XML ("xmlctecancelamento").
  QHash<QString, QString> codigoCancelamentoCTe;
  // MDF-e ("mdfe/envia"): TX2 documents from "incluirenviMDFe" with every group closed, "MDFe" and
  // the key in id_3, answered per key as respostaPorChave says (in "CONTINGENCIA" mode every one is
  // registered in contingency: a "999" line naming the key first). "mdfe/resolve" authorises what
  // was left in processing or in contingency; "mdfe/descarta" forgets the manifest.
  // Closing ("mdfe/encerra"): an authorised manifest becomes "ENCERRADA" with this date and a
  // protocol, unless its key is in encerramentoSemEfeito (accepted, the consult still says
  // AUTORIZADA). Cancellation ("mdfe/cancela"): the cStat per key (by default "135"); only "135"
  // cancels, with its wrapped XML ("xmlcancdestinatario").
  QString dataEncerramento = QStringLiteral("20/12/2026 18:00:00");
  QSet<QString> encerramentoSemEfeito;
  QHash<QString, QString> codigoCancelamentoMDFe;
  // Number voiding ("nfe/inutiliza", "nfse/inutiliza"): granted with this protocol.
  QString protocoloInutilizacao = QStringLiteral("135260000054321");
  // NFS-e XML export ("nfse/exportaxml"): answers the address, served by the stub, of the XML of the
  // note whose number NInicial names; its bytes from here by number, else a small XML of the number.
  QHash<QString, QByteArray> xmlNFSe;
  QString enderecoXmlNFSe(const QString& numero) const;
  // The form fields of a POST body, decoded as servers decode forms.
  static QList<QPair<QString, QString>> camposForm(const RecordedRequest& r);

  // NFS-e: the RPS the middleware holds, each under its handle, for the CNPJ of the request's cookie.
  // "nfse/envia" takes a TX2 batch ("formato=tx2", then "INCLUIRRPS" ... "SALVARRPS" blocks, each with
  // its number in NUMERORPS or NUMERORT, its series in SERIERPS or CODIGOSERIERT and IDINTEGRACAO) and
  // answers one line per RPS: handle, integration id, number, series and "ENVIADA"; an RPS it already
  // holds (same CNPJ, number and series) gets an "EspdManNFSeJaExiste" line naming "rps(N)" and
  // "série(S)". The city hall's outcome of a new RPS comes from desfechoNFSe by its integration id
  // (authorised unless set); a "PENDENTE" one is authorised by "nfse/resolve" of its handle.
  // "nfse/consulta" answers the requested "Campos" of the RPS its "Filtro" names (handle=,
  // idintegracao=, cnpj= ... and nrps= ... and serie=, joined by "and"), "Nenhum registro encontrado"
  // when none; "nfse/descarta" forgets the RPS of a handle; "nfse/email" answers "OK,...".
  struct NFSe {
    QString handle, cnpj, idintegracao, nrps, serie, situacao, nprotocolo, motivo, envemail, email, dtCancelamento,
        dtAutorizacao, nprotcanc;
  };
  QList<NFSe> nfses;
  struct DesfechoNFSe {
    QString situacao, motivo;
  };
  QHash<QString, DesfechoNFSe> desfechoNFSe;
  // What the NFS-e paths received, in order: each batch's text, each e-mail's fields, the handles
  // resolved and discarded.
  QStringList lotesNFSe;
  QList<QHash<QString, QString>> emailsNFSe;
  QStringList resolvidasNFSe, descartadasNFSe;
  // The RPS held under a handle; null when none.
  const NFSe* nfsePorHandle(const QString& handle) const;

  // A cookie the middleware sets on its answers (empty: none).
  QByteArray setCookie;

  // What runs while the middleware answers a request of a path, before the answer is made (another
  // workstation's write while the screen waits on the answer).
  QHash<QString, std::function<void()>> duranteRequisicao;

  // ---- failures on demand, per path ("/ManagerAPIWeb/nfe/status")
  void falharComExcecao(const QString& path, const QString& nome, const QString& mensagem);
  void falharComStatus(const QString& path, int status);
  void desligarNoMeio(const QString& path);       // headers and half the body, then closes
  void desligarSemResposta(const QString& path);  // closes without answering
  void resetarSemResposta(const QString& path);   // resets the connection without answering
  void responderDevagar(const QString& path, int delayMs);
  void responderCom(const QString& path, const QString& texto);  // this text, whatever was asked
  void responderComBytes(const QString& path, const QByteArray& corpo, const QByteArray& tipo);  // these bytes
  void normalizar(const QString& path);           // back to the normal answer

  // The status text as the middleware writes it.
  QString textoStatus() const;
  // The CT-e service status: the same text with the CT-e mode.
  QString textoStatusCTe() const;
  // The MDF-e service status: the same text with the MDF-e mode.
  QString textoStatusMDFe() const;
  QList<RecordedRequest> requisicoes() const { return server_.requests(); }
  void limparRequisicoes() { server_.clearRequests(); }

 private:
  StubAnswer responder(const QString& path, const RecordedRequest& r);
  StubAnswer modoNFe(const RecordedRequest& r, bool cte);
  StubAnswer consulta(const RecordedRequest& r);
  StubAnswer conscad(const RecordedRequest& r);
  StubAnswer envia(const RecordedRequest& r);
  StubAnswer enviaCTe(const RecordedRequest& r);
  StubAnswer enviaMDFe(const RecordedRequest& r);
  StubAnswer resolveMDFe(const RecordedRequest& r);
  StubAnswer descartaMDFe(const RecordedRequest& r);
  StubAnswer encerraMDFe(const RecordedRequest& r);
  StubAnswer enviaNFSe(const RecordedRequest& r);
  StubAnswer consultaNFSe(const RecordedRequest& r);
  StubAnswer resolveNFSe(const RecordedRequest& r);
  StubAnswer descartaNFSe(const RecordedRequest& r);
  StubAnswer emailNFSe(const RecordedRequest& r);
  int proximoHandleNFSe_ = 9001;
  // tipo: "nfe", "cte" or "mdfe".
  void preencherDesfecho(QHash<QString, QString>& doc, const Resposta& resposta, const QString& chave, int protocolo,
                         const QString& tipo);
  StubAnswer imprime(const QString& path, const RecordedRequest& r);
  StubAnswer texto(const QString& t) const;
  StubAnswer cancela(const RecordedRequest& r);
  // A cancellation event of a CT-e or an MDF-e ("cte/cancela", "mdfe/cancela").
  StubAnswer cancelaEvento(const RecordedRequest& r, bool mdfe);
  QString chaveForm(const RecordedRequest& r) const;
  QString naoEncontrado(const QString& tipo, const QString& chave) const;

  StubHttpServer server_;

  QHash<QString, StubAnswer> falhas_;
};

}  // namespace zorda::edoc::testing
