// "Exporta XML" and "Reenvia Email" on the NF-e lists: the selection checks, the authorised or
// cancelled XML of each note saved into a chosen folder, the notes e-mailed again and the boletos'
// resend.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zorda::edoc {

using namespace zorda::ui;

namespace {
// The folder dialog; empty when the user gives none.
QString siSelecionaPasta(const QString& titulo) {
  FileDialogRequest pedido;
  pedido.title = titulo;
  pedido.directory = true;
  QStringList escolhidos;
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty())
    return QString();
  return escolhidos.first();
}

bool abaMDFe(TF_eDoc* f) { return f->TabSheetMDFe->TabVisible() && f->PageControl1->ActivePage() == f->TabSheetMDFe; }
bool abaCTe(TF_eDoc* f) {
  return f->TabSheetCTe->TabVisible() || (f->TabSheetViagem->TabVisible() && f->PageControl1->ActivePage() == f->TabSheetViagem);
}
bool abaNFSe(TF_eDoc* f) { return f->TabSheetNFSe->TabVisible() && f->PageControl1->ActivePage() == f->TabSheetNFSe; }

// The rows whose situation is neither authorised nor cancelled; a warning and an abort when there
// are such rows or none at all.
void verificaSelecaoAutorizadaOuCancelada(zorda::data::Query& q, const QString& antes, const QString& depois) {
  QStringList fora;
  int linhas = 0;
  for (q.first(); !q.eof(); q.next()) {
    ++linhas;
    const QString s = q.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (!s.startsWith(u'A') && !s.startsWith(u'C'))
      fora << q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
  }
  if (!fora.isEmpty()) {
    MessageDlg(antes + fora.join(u',') + depois, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (linhas == 0) {
    MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  q.first();
}
}  // namespace

void TF_eDoc::btnExportaClick(TComponent*) { exportarXmlFacade(); }

void TF_eDoc::btnReenviaClick(TComponent*) {
  reenviarEmailFacade();
  if (TabSheetRomaneio->TabVisible()) {
    EnviarEmailTransportadora(selecionarNFe());
    gerenciarArquivosExpedicao(selecionarNFe());
  }
}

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

void TF_eDoc::exportarXmlFacade() {
  if (visaoDFe()) {
    vTipo = QStringLiteral("Exportar");
    try {
      executarAcaoDFe();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      exibirLog(exceptionText(e), clRed);
    }
    return;
  }
  if (abaMDFe(this))
    indisponivel(QStringLiteral("Exporta XML"), QStringLiteral("a rotina de exportação de XML de MDF-e (recuperarXMLMDFe)"));
  if (abaCTe(this))
    indisponivel(QStringLiteral("Exporta XML"), QStringLiteral("a rotina de exportação de XML de CT-e (recuperarXMLCTe)"));
  zorda::data::Query& selecao = selecionarNFe();
  verificaSelecaoExportaXml(selecao);
  if (MessageDlg(QStringLiteral("Deseja realmente Exportar o XML?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  habilitarBotoes(false, false);
  try {
    const QString pasta = siSelecionaPasta(QStringLiteral("Exporta XML"));
    if (!pasta.isEmpty()) {
      RichProgresso->Clear();
      gerenciaExportacao(selecionarNFe(), pasta);
      exibirLog(QString(), clGreen);
      exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, clGreen);
    }
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    exibirLog(QStringLiteral(" "), clRed);
    exibirLog(exceptionText(e), clRed);
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaExportacao(zorda::data::Query& q, const QString& pasta) {
  for (q.first(); !q.eof(); q.next()) {
    try {
      recuperarXML(q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), pasta,
                   q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    } catch (const std::exception& e) {
      const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + exceptionText(e);
      MessageBox(texto, Caption(), MB_OK | MB_ICONERROR);
      habilitarBotoes(true, false);
      throw Error(texto);
    }
  }
}

void TF_eDoc::recuperarXML(const QString& chave, const QString& pasta, double id) {
  exibirLog(QStringLiteral("Recuperando XML"), clBlack);
  if (abaNFSe(this)) {
    (void)id;
    indisponivel(QStringLiteral("Exporta XML"), QStringLiteral("a rotina de exportação de XML de NFS-e (nfse/exportaxml)"));
  }
  // The key names the file: only the digits of a stored key may reach the path.
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
  if (!digitos.match(chave).hasMatch())
    throw Error(QStringLiteral("Chave de acesso inválida: ") + chave);
  // The file holds the XML as the middleware sent it, byte for byte: its own declaration names its
  // encoding and its signature covers those bytes.
  const QByteArray retorno = cliente_.getBytes(QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + chave);
  validaException(QString::fromUtf8(retorno));
  QSaveFile arquivo(QDir(pasta).filePath(chave + QStringLiteral(".xml")));
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(retorno) < 0 || !arquivo.commit())
    throw Error(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo.fileName());
}

void TF_eDoc::reenviarEmailFacade() {
  const auto fim = [this] { habilitarBotoes(true, false); };
  try {
    if (abaMDFe(this))
      indisponivel(QStringLiteral("Reenvia Email"), QStringLiteral("a rotina de reenvio de e-mail de MDF-e (gerenciaReenvioEmailsMDFe)"));
    if (abaCTe(this))
      indisponivel(QStringLiteral("Reenvia Email"), QStringLiteral("a rotina de reenvio de e-mail de CT-e (gerenciaReenvioEmailsCte)"));
    if (abaNFSe(this))
      indisponivel(QStringLiteral("Reenvia Email"), QStringLiteral("a rotina de reenvio de e-mail de NFS-e (gerenciaReenvioEmailsNFSe)"));
    zorda::data::Query& selecao = selecionarNFe();
    verificaSelecaoReenviarEmail(selecao);
    if (MessageDlg(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      RichProgresso->Clear();
      habilitarBotoes(false, false);
      gerenciaReenvioemails(selecao);
    }
    if (Q_Parametros.isActive() && Q_Parametros.fieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).asFloat() == 1 &&
        MessageDlg(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      RichProgresso->Clear();
      habilitarBotoes(false, false);
      gerarBoletosNotasAutorizadas(selecao, TOperacaoBoleto::opReenviar);
    }
  } catch (...) {
    fim();
    throw;
  }
  fim();
}

void TF_eDoc::gerenciaReenvioemails(zorda::data::Query& q) {
  for (q.first(); !q.eof(); q.next())
    enviarEmailNFe(q.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), q.fieldByName(QStringLiteral("NOME_DEST")).asString(),
                   q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                   q.fieldByName(QStringLiteral("ID_ENTIDADE_DEST")).asFloat());
}

}  // namespace zorda::edoc
