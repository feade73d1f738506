// "Exporta XML" and "Reenvia Email" on the NF-e lists: the selection checks, the authorised or
// cancelled XML of each note saved into a chosen folder, the notes e-mailed again and the boletos'
// resend.
#include "edoc/U_eDoc.h"
#include "edoc/ManagerClient.h"

#include "framework/U_ZORDA.h"
#include "platform/net/httpclient.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace zorda::edoc {

using namespace zorda::ui;

namespace {
// The folder dialog; empty when the user gives none.
QString siSelecionaPasta(const QString& titulo) {
  FileDialogRequest pedido;
  pedido.title = titulo;
  pedido.directory = true;
  QStringList escolhidos;
  // A cancelled dialog and an accepted one with no path both end in the empty string, which
  // exportarXmlFacade takes as "do nothing".
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty())
    return QString();
  return escolhidos.first();
}

// True only while the MDF-e tab is both shown and in front. Callers test it before abaCTe, because
// abaCTe can be true at the same time.
bool abaMDFe(TF_eDoc* f) { return f->TabSheetMDFe->TabVisible() && f->PageControl1->ActivePage() == f->TabSheetMDFe; }
// A visible CT-e tab is enough here, whatever page is active, while the Viagem tab must also be
// the active page. With the CT-e tab visible and the MDF-e page in front, abaMDFe and abaCTe both
// answer true, so the order of the tests decides the document type.
bool abaCTe(TF_eDoc* f) {
  return f->TabSheetCTe->TabVisible() || (f->TabSheetViagem->TabVisible() && f->PageControl1->ActivePage() == f->TabSheetViagem);
}
bool abaNFSe(TF_eDoc* f) { return f->TabSheetNFSe->TabVisible() && f->PageControl1->ActivePage() == f->TabSheetNFSe; }

// The rows whose situation is neither authorised nor cancelled; a warning and an abort when there
// are such rows or none at all.
void verificaSelecaoAutorizadaOuCancelada(zorda::data::Query& q, const QString& antes, const QString& depois,
                                          const QString& nenhuma = QStringLiteral("Atenção! Selecione uma nota para prosseguir! "),
                                          const QString& campoSituacao = QStringLiteral("SITUACAO"),
                                          const QString& campoNumero = QStringLiteral("NUMERO_DOCUMENTO")) {
  QStringList fora;
  int linhas = 0;
  // Walks every row before judging, so that one warning names all the refused documents instead of
  // just the first.
  for (q.first(); !q.eof(); q.next()) {
    ++linhas;
    const QString s = q.fieldByName(campoSituacao).asString();
    // Only the first letter counts, and an empty situation is refused as well. With rows 101 "A",
    // 102 "E" and 103 "P", fora ends as 102 and 103, and the message reads antes + "102,103" +
    // depois.
    if (!s.startsWith(u'A') && !s.startsWith(u'C'))
      fora << q.fieldByName(campoNumero).asString();
  }
  if (!fora.isEmpty()) {
    MessageDlg(antes + fora.join(u',') + depois, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Abort leaves by an EAbort exception, so code after a call to this check runs only for an
    // accepted selection.
    Abort();
  }
  // Counted during the walk, so an empty selection gets its own wording rather than passing
  // because nothing was refused.
  if (linhas == 0) {
    MessageDlg(nenhuma, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // The walk left the cursor past the last row; it goes back to the first for whoever uses the
  // selection next.
  q.first();
}

// The file a fetched XML is written to, its bytes as the middleware sent them: the document's own
// declaration names their encoding and its signature covers them.
void gravarXML(const QString& caminho, const QByteArray& conteudo) {
  // QSaveFile writes to a temporary file and puts it in place only in commit(). A failed write
  // therefore leaves an earlier file of the same name as it was, and a successful one replaces it.
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) < 0 || !arquivo.commit())
    throw Error(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo.fileName());
}

// A stored access key: only its 44 digits may name a file.
void validarChave(const QString& chave) {
  // Callers put the key unencoded into a request address and into a file name, so this has to run
  // before either is built. The expression is static so that it is compiled once and not for each
  // note.
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
  if (!digitos.match(chave).hasMatch())
    throw Error(QStringLiteral("Chave de acesso inválida: ") + chave);
}
}  // namespace

void TF_eDoc::btnExportaClick(TComponent*) { exportarXmlFacade(); }

void TF_eDoc::btnReenviaClick(TComponent*) {
  // A refused selection or a failed sending leaves this call by exception, so the two carrier
  // steps below are then not reached.
  reenviarEmailFacade();
  if (TabSheetRomaneio->TabVisible()) {
    EnviarEmailTransportadora(selecionarNFe());
    gerenciarArquivosExpedicao(selecionarNFe());
  }
}

// Relies on the default columns SITUACAO and NUMERO_DOCUMENTO and on the default text for an empty
// selection.
void TF_eDoc::verificaSelecaoExportaXml(zorda::data::Query& q) {
  verificaSelecaoAutorizadaOuCancelada(
      q, QStringLiteral("A(s) nota(s) "),
      QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais Autorizadas ou "
                     "Canceladas! "));
}

void TF_eDoc::verificaSelecaoReenviarEmail(zorda::data::Query& q) {
  verificaSelecaoAutorizadaOuCancelada(
      q, QStringLiteral("Para a(s) nota(s) "),
      QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
                     "Autorizadas ou Canceladas! "));
}

// The MDF-e selection keeps its situation and number in columns of its own, so both names are
// passed in place of the defaults.
void TF_eDoc::verificaSelecaoReenviarEmailMDFe(zorda::data::Query& q) {
  verificaSelecaoAutorizadaOuCancelada(
      q, QStringLiteral("Para a(s) mdfe(s) "),
      QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou "
                     "Canceladas! "),
      QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "), QStringLiteral("SITUACAO_MDFE"), QStringLiteral("NUMERO_MDFE"));
}

void TF_eDoc::verificaSelecaoExportaXMLCTe(zorda::data::Query& q) {
  verificaSelecaoAutorizadaOuCancelada(
      q, QStringLiteral("A(s) CTe(s) "),
      QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! "),
      QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

void TF_eDoc::verificaSelecaoReenviarEmailCTe(zorda::data::Query& q) {
  verificaSelecaoAutorizadaOuCancelada(
      q, QStringLiteral("Para a(s) cte(s) "),
      QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou "
                     "Canceladas! "),
      QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

// Runs in a fixed order: check the selection, ask, disable the buttons, choose the folder, fetch
// and save. The first two steps come before the buttons are touched, so an abort or a "No" there
// has nothing to restore.
void TF_eDoc::exportarXmlFacade() {
  if (visaoDFe()) {
    // Set before executarAcaoDFe, which takes no argument telling it which action was asked for.
    vTipo = QStringLiteral("Exportar");
    try {
      executarAcaoDFe();
    } catch (const EAbort&) {
      // Placed ahead of the general handler so that an abort travels on to the caller instead of
      // being written to the log as an error.
      throw;
    } catch (const std::exception& e) {
      exibirLog(exceptionText(e), clRed);
    }
    return;
  }
  const bool mdfe = abaMDFe(this);
  // Excluding mdfe keeps the two flags from being true together. When both are false the NF-e
  // selection is used, also for NFS-e, which recuperarXML separates later.
  const bool cte = !mdfe && abaCTe(this);
  if (mdfe)
    verificaSelecaoExportaXMLMDFe(selecionarMDFe());
  else if (cte)
    verificaSelecaoExportaXMLCTe(selecionarCTe());
  else
    verificaSelecaoExportaXml(selecionarNFe());
  if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // From here on every way out has to enable the buttons again: the abort handler does it itself,
  // and the normal and the logged-error paths share the call at the end.
  habilitarBotoes(false, false);
  try {
    const QString pasta = siSelecionaPasta(QStringLiteral("Exporta XML"));
    // Closing the folder dialog without a choice skips the export without any message.
    if (!pasta.isEmpty()) {
      RichProgresso->Clear();
      gerenciaExportacao(mdfe ? selecionarMDFe() : cte ? selecionarCTe() : selecionarNFe(), pasta);
      exibirLog(QString(), clGreen);
      // Reached only when every row was saved, because gerenciaExportacao throws at the first
      // failure.
      exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, clGreen);
    }
  } catch (const EAbort&) {
    // The rethrow skips the call at the end of the method, so the buttons are restored here first.
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // Other errors stop here: they are shown in red and not passed on, and the method then ends
    // normally.
    exibirLog(QStringLiteral(" "), clRed);
    exibirLog(exceptionText(e), clRed);
  }
  habilitarBotoes(true, false);
}

// Saves one file per row and stops at the first failure. If the third of five notes fails, the
// first two files stay in the folder and the last two are never requested.
void TF_eDoc::gerenciaExportacao(zorda::data::Query& q, const QString& pasta) {
  for (q.first(); !q.eof(); q.next()) {
    try {
      // Same order of tests as in exportarXmlFacade, so that the rows of the selection are fetched
      // as the type they were checked as.
      if (abaMDFe(this))
        recuperarXMLMDFe(q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), pasta);
      else if (abaCTe(this))
        recuperarXMLCTe(q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), pasta);
      else
        recuperarXML(q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), pasta,
                     q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    } catch (const std::exception& e) {
      // The same text is shown in a box and then thrown, so exportarXmlFacade also writes it to
      // the log and leaves out the success line.
      const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + exceptionText(e);
      MessageBox(texto, Caption(), MB_OK | MB_ICONERROR);
      habilitarBotoes(true, false);
      throw Error(texto);
    }
  }
}

// The id serves NFS-e alone, which is looked up by note and not by access key. That branch returns
// before validarChave, so an NFS-e needs no 44-digit key.
void TF_eDoc::recuperarXML(const QString& chave, const QString& pasta, double id) {
  exibirLog(QStringLiteral("Recuperando XML"), clBlack);
  if (abaNFSe(this)) {
    recuperarXMLNFSe(pasta, id);
    return;
  }
  validarChave(chave);
  const QByteArray retorno = cliente_.getBytes(QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + chave);
  // The check reads a decoded copy while the untouched bytes go to the file. It has to come before
  // gravarXML, or an error answer would be saved as if it were the note's XML.
  validaException(QString::fromUtf8(retorno));
  // The key is the file name, so exporting the same note again into the same folder replaces its
  // file.
  gravarXML(QDir(pasta).filePath(chave + QStringLiteral(".xml")), retorno);
}

void TF_eDoc::recuperarXMLMDFe(const QString& chave, const QString& pasta) {
  exibirLog(QStringLiteral("Recuperando XML"), clBlack);
  // Checked before the request, because the key is appended to the address without encoding.
  validarChave(chave);
  const QByteArray retorno = cliente_.getBytes(QStringLiteral("/ManagerAPIWeb/mdfe/xml?ChaveNota=") + chave);
  validaException(QString::fromUtf8(retorno));
  gravarXML(QDir(pasta).filePath(chave + QStringLiteral(".xml")), retorno);
}

void TF_eDoc::recuperarXMLCTe(const QString& chave, const QString& pasta) {
  exibirLog(QStringLiteral("Recuperando XML"), clBlack);
  validarChave(chave);
  // Q_Parametros is a shared query: it is opened only when closed, and left open for later use.
  if (!Q_Parametros.isActive())
    Q_Parametros.open();
  // Unlike the NF-e and MDF-e requests, this one also carries the group and the CNPJ. Both are
  // free text from the parameters and are encoded, while the key has already been proved to be
  // digits.
  const QByteArray retorno = cliente_.getBytes(
      QStringLiteral("/ManagerAPIWeb/cte/xml?Grupo=") +
      ManagerClient::encodeQueryValue(Q_Parametros.fieldByName(QStringLiteral("EDOC_GRUPO")).asString()) + QStringLiteral("&CNPJ=") +
      ManagerClient::encodeQueryValue(Q_Parametros.fieldByName(QStringLiteral("CNPJ")).asString()) + QStringLiteral("&chavenota=") +
      chave);
  validaException(QString::fromUtf8(retorno));
  gravarXML(QDir(pasta).filePath(chave + QStringLiteral(".xml")), retorno);
}

// The NFS-e export: the middleware answers with the address of the note's XML, which is downloaded.
// The request names the note's own number as the range and its company's city.
void TF_eDoc::recuperarXMLNFSe(const QString& pasta, double id) {
  // The outer join on EMPRESA keeps the note in the result when its company has no row; only
  // CIDADE is then null.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') AS DATA_EMISSAO, N.NUMERO_DOCUMENTO, E.CIDADE\n"
      "  FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_FIS.EMPRESA E\n"
      " WHERE N.ID_NOTA_FISCAL = :ID AND E.CODIGO_EMPRESA(+) = N.CODIGO_EMPRESA"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(id);
  q->open();
  const QString numero = q->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
  // The number goes unencoded into the request and also names the file, so anything other than 1
  // to 15 digits is refused before both uses.
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,15}$"));
  if (!digitos.match(numero).hasMatch())
    throw Error(QStringLiteral("Número de NFS-e inválido: ") + numero);
  if (!Q_Parametros.isActive())
    Q_Parametros.open();
  const QString data = q->fieldByName(QStringLiteral("DATA_EMISSAO")).asString();
  // Encodes the values that may hold reserved characters, such as the slashes of the date or the
  // spaces and accents of a city.
  const auto valor = [](const QString& v) { return QString::fromLatin1(zorda::net::formUrlEncodeText(v)); };
  // The service takes ranges, so both ends get the same value to select a single note: number 1234
  // is sent as NInicial=1234 and NFinal=1234, with its issue date as both dates.
  const QStringList linhas{QStringLiteral("DtInicial=") + valor(data),
                           QStringLiteral("DtFinal=") + valor(data),
                           QStringLiteral("NInicial=") + numero,
                           QStringLiteral("NFinal=") + numero,
                           QStringLiteral("Tipo=EMISSAO"),
                           QStringLiteral("NomeCidade=") + valor(q->fieldByName(QStringLiteral("CIDADE")).asString()),
                           QStringLiteral("URL=1"),
                           QStringLiteral("CNPJ=") + Q_Parametros.fieldByName(QStringLiteral("CNPJ")).asString()};
  const QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"), linhas);
  // Has to precede the address test, so that a middleware error is reported as such and not as an
  // invalid address.
  validaException(retorno);
  // Only a web address is followed.
  const QUrl url(retorno.trimmed());
  // Surrounding blanks are trimmed first. QUrl lowercases the scheme, so an upper-case HTTPS
  // passes, while file, ftp or plain text without a scheme is refused.
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    throw Error(QStringLiteral("Endereço inválido retornado pelo Manager eDoc: ") + retorno.trimmed());
  // The download uses a client of its own, since the address is a complete one given by the
  // answer. It takes its timeouts and extra CA certificates from the manager's settings.
  zorda::net::HttpSettings s;
  const ManagerSettings m = ManagerSettings::fromEnvironment();
  s.connectTimeoutMs = m.connectTimeoutMs;
  s.readTimeoutMs = m.readTimeoutMs;
  s.extraCaCertificates = m.extraCaCertificates;
  zorda::net::HttpClient http(s);
  const zorda::net::HttpResponse r = http.get(url);
  // An unsuccessful status must stop here; otherwise the body of an error page would be written as
  // the note's XML.
  if (!r.isSuccess())
    throw Error(QStringLiteral("Falha no download do XML da NFS-e ") + numero + QStringLiteral(": HTTP %1").arg(r.status));
  gravarXML(QDir(pasta).filePath(numero + QStringLiteral(".xml")), r.body);
}

void TF_eDoc::reenviarEmailFacade() {
  // Every exit calls this: the early returns, the normal end and the catch-all handler. A new
  // return added to the method needs it too.
  const auto fim = [this] { habilitarBotoes(true, false); };
  try {
    if (abaMDFe(this)) {
      // One reference is kept through the check, the question and the sending, so all three work
      // on the same dataset.
      zorda::data::Query& selecao = selecionarMDFe();
      verificaSelecaoReenviarEmailMDFe(selecao);
      if (MessageDlg(QStringLiteral("Deseja reenviar o email da MDFe?"), TMsgDlgType::mtConfirmation,
                     TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
        RichProgresso->Clear();
        habilitarBotoes(false, false);
        gerenciaReenvioEmailsMDFe(selecao);
      }
      fim();
      return;
    }
    if (abaCTe(this)) {
      zorda::data::Query& selecao = selecionarCTe();
      verificaSelecaoReenviarEmailCTe(selecao);
      if (MessageDlg(QStringLiteral("Deseja reenviar o email da CTe?"), TMsgDlgType::mtConfirmation,
                     TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
        RichProgresso->Clear();
        habilitarBotoes(false, false);
        gerenciaReenvioEmailsCte(selecao);
      }
      fim();
      return;
    }
    if (abaNFSe(this)) {
      // The NFS-e walk checks and asks on its own.
      gerenciaReenvioemailsNFSe(selecionarNFSe());
      fim();
      return;
    }
    // What remains is NF-e. The selection is held outside the question because the boleto step
    // below uses it as well.
    zorda::data::Query& selecao = selecionarNFe();
    verificaSelecaoReenviarEmail(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      RichProgresso->Clear();
      habilitarBotoes(false, false);
      gerenciaReenvioemails(selecao);
    }
    // This question does not depend on the answer to the first one. It appears only when
    // Q_Parametros is already open, since it is not opened here, and ENVIAR_EMAIL_BOLETO is 1.
    if (Q_Parametros.isActive() && Q_Parametros.fieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).asFloat() == 1 &&
        MessageDlg(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      RichProgresso->Clear();
      habilitarBotoes(false, false);
      gerarBoletosNotasAutorizadas(selecao, TOperacaoBoleto::opReenviar);
    }
  } catch (...) {
    // Catches everything, aborts of the selection checks included, only to restore the buttons;
    // the error itself goes on to the caller.
    fim();
    throw;
  }
  fim();
}

void TF_eDoc::gerenciaReenvioEmailsCte(zorda::data::Query& q) {
  // The recipient by the service taker's role.
  static const char* const papeis[][2] = {{"REMETENTE_ID_ENTIDADE", "REMETENTE_RAZAO_SOCIAL"},
                                           {"EXPEDIDOR_ID_ENTIDADE", "EXPEDIDOR_RAZAO_SOCIAL"},
                                           {"RECEBEDOR_ID_ENTIDADE", "RECEBEDOR_RAZAO_SOCIAL"},
                                           {"DESTINATARIO_ID_ENTIDADE", "DESTINATARIO_RAZAO_SOCIAL"},
                                           {"TOMADOR_ID_ENTIDADE", "TOMADOR_RAZAO_SOCIAL"}};
  for (q.first(); !q.eof(); q.next()) {
    const zorda::data::Field& papel = q.fieldByName(QStringLiteral("TOMADOR_PAPEL"));
    // A null role becomes -1 so that it is not mistaken for role 0, the sender.
    const int p = papel.isNull() ? -1 : papel.asInteger();
    double entidade = 0;
    QString nome;
    // The role is the index into papeis, so the limit 4 has to follow the table's five rows. Role
    // 3 reads DESTINATARIO_ID_ENTIDADE and DESTINATARIO_RAZAO_SOCIAL; outside 0 to 4 the mail call
    // still runs, with entity 0 and an empty name.
    if (p >= 0 && p <= 4) {
      entidade = q.fieldByName(QString::fromLatin1(papeis[p][0])).asFloat();
      nome = q.fieldByName(QString::fromLatin1(papeis[p][1])).asString();
    }
    enviarEmailCTe(q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), nome,
                   q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(), entidade);
  }
}

// The recipient comes straight from the row. An exception from one note ends the loop, leaves the
// remaining notes unsent and reaches the handler in reenviarEmailFacade.
void TF_eDoc::gerenciaReenvioemails(zorda::data::Query& q) {
  for (q.first(); !q.eof(); q.next())
    enviarEmailNFe(q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), q.fieldByName(QStringLiteral("NOME_DEST")).asString(),
                   q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                   q.fieldByName(QStringLiteral("ID_ENTIDADE_DEST")).asFloat());
}

}  // namespace zorda::edoc
