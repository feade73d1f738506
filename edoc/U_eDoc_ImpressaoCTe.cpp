// "Imprime" and "Preview" of CT-e, MDF-e and NFS-e: documents the middleware renders (authorised,
// cancelled, closed or issued in a contingency mode) go to its printers or come back as PDF files,
// merged and opened; the others are named in the result message or, for CT-e and NFS-e, handed to
// the conference reports under keys 5 and 25.
#include "edoc/U_eDoc.h"

#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/ui/messages.h"

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

namespace {
const QString kNenhum = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// Local time to the second, used to tell the merged PDF files apart. In Qt's format MM is the
// month and mm the minutes.
QString carimbo() { return zorda::framework::relogioLocal().toString(QStringLiteral("ddMMyyyyhhmmss")); }

// A column that the selection lacks and a null value both count as 0. For FORMA_EMISSAO, 0 passes
// the "!= 1" tests and fails the "== 5" one.
int inteiro(zorda::data::Query& q, const char* campo) {
  zorda::data::Field* f = q.findField(QString::fromLatin1(campo));
  return f && !f->isNull() ? int(f->asFloat()) : 0;
}

QString texto(zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }

// The operation buttons come back at the end of a run, also when it fails.
struct BotoesDeVolta {
  // Not owned. The destructor runs on each return and during an exception, so the methods using
  // this struct need no restoring call of their own.
  TF_eDoc* form;
  ~BotoesDeVolta() { form->habilitarBotoes(true, false); }
};
}  // namespace

void TF_eDoc::imprimirCTe() {
  habilitarBotoes(false, false);
  // Declared right after the buttons are disabled, so that even an exception from the selection
  // call enables them again.
  BotoesDeVolta volta{this};
  zorda::data::Query& sel = selecionarCTe();
  if (sel.isEmpty()) {
    MessageDlg(kNenhum, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  bool impresso = false;
  QStringList recusados;
  for (sel.first(); !sel.eof(); sel.next()) {
    const QString situacao = texto(sel, "SITUACAO");
    // Situation "A" or "C" is enough, and so is any emission form other than 1. A CT-e in
    // situation "R" with form 1 is refused, while the same one with form 5 is printed.
    if (situacao == QLatin1String("A") || situacao == QLatin1String("C") || inteiro(sel, "FORMA_EMISSAO") != 1) {
      // The middleware chooses the printer of a CT-e: no name is ever sent.
      validaException(requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") +
                                    ManagerClient::encodeQueryValue(texto(sel, "CHAVE_ACESSO")) +
                                    QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")));
      // Set only after validaException has returned. An error answer leaves the method at once:
      // documents already sent stay sent, the rest are not requested and no result message
      // appears.
      impresso = true;
    } else {
      recusados << texto(sel, "NUMERO_DOCUMENTO");
    }
  }
  mensagemResultadoImpressao(impresso, recusados);
}

void TF_eDoc::imprimirMDFe() {
  habilitarBotoes(false, false);
  BotoesDeVolta volta{this};
  zorda::data::Query& sel = selecionarMDFe();
  if (sel.isEmpty()) {
    MessageDlg(kNenhum, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  bool impresso = false;
  QStringList recusados;
  for (sel.first(); !sel.eof(); sel.next()) {
    const QString situacao = texto(sel, "SITUACAO_MDFE");
    // MDF-e also accepts situation "E", which the CT-e test does not.
    if (situacao == QLatin1String("E") || situacao == QLatin1String("A") || situacao == QLatin1String("C") ||
        inteiro(sel, "FORMA_EMISSAO") != 1) {
      // Here the chosen printer is sent. The name is empty when the option is off or the first
      // entry is selected.
      validaException(requisitarGet(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") +
                                    ManagerClient::encodeQueryValue(texto(sel, "CHAVE_ACESSO")) + QStringLiteral("&Impressora=") +
                                    ManagerClient::encodeQueryValue(impressoraSelecionada()) +
                                    QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0")));
      impresso = true;
    } else {
      recusados << texto(sel, "NUMERO_MDFE");
    }
  }
  mensagemResultadoImpressao(impresso, recusados);
}

void TF_eDoc::previewCTe() {
  // Rows left under these keys by an earlier preview would otherwise appear in this run's
  // conference reports.
  LimpaClausulaIn(5);
  LimpaClausulaIn(25);
  habilitarBotoes(false, false);
  contadorFolhaDacte = 0;
  // These flags live outside the try block because the reports open after it, even when a later
  // document failed.
  bool conferencia = false, manual = false;
  try {
    zorda::data::Query& sel = selecionarCTe();
    if (sel.isEmpty()) {
      MessageDlg(kNenhum, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    } else {
      QStringList dactes;
      for (sel.first(); !sel.eof(); sel.next()) {
        const QString situacao = texto(sel, "SITUACAO");
        const QString numero = texto(sel, "NUMERO_DOCUMENTO");
        const QString chave = texto(sel, "CHAVE_ACESSO");
        // Narrower than the printing test: of the emission forms only 5 leads to the middleware,
        // so a CT-e with form 1 that is neither "A" nor "C" goes to a conference report.
        if (situacao == QLatin1String("A") || situacao == QLatin1String("C") || inteiro(sel, "FORMA_EMISSAO") == 5) {
          const QString endereco = requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") +
                                                 ManagerClient::encodeQueryValue(chave) + QStringLiteral("&url=1"));
          const QString arquivo = baixarPdf(endereco, nomeArquivoPdf(chave, numero), QStringLiteral("CT-e ") + numero);
          // An empty name means there is no file to merge, so the document is left out and the run
          // goes on.
          if (!arquivo.isEmpty())
            dactes << arquivo;
        } else if (inteiro(sel, "DOCUMENTO_MANUAL") == 0) {
          // Key 5 collects the ordinary CT-e and key 25 the manual ones, since each group gets its
          // own report.
          InsereClausulaIn(5, sel.fieldByName(QStringLiteral("ID_CTE")).asFloat());
          conferencia = true;
        } else {
          InsereClausulaIn(25, sel.fieldByName(QStringLiteral("ID_CTE")).asFloat());
          manual = true;
        }
      }
      // One merged file is opened for the whole selection. An exception inside the loop skips this
      // step, so PDFs already downloaded are not shown.
      if (!dactes.isEmpty())
        zorda::framework::AbreArquivo(zorda::framework::JuntaPDFs(dactes, QStringLiteral("Dactes") + carimbo() + QStringLiteral(".pdf")));
    }
  } catch (const std::exception& e) {
    // A silent abort is swallowed without a log line; other errors are logged and the method still
    // goes on to the reports.
    if (!isSilentAbort(std::current_exception()))
      exibirLog(exceptionText(e), clRed);
  }
  // The buttons come back before the reports open, which is why this method restores them itself
  // and does not use BotoesDeVolta.
  habilitarBotoes(true, false);
  contadorFolhaDacte = 0;
  // A mixed selection opens both reports in turn, 0 for the rows under key 5 and 1 for those under
  // key 25.
  if (conferencia)
    exibirDacteConferencia(0);
  if (manual)
    exibirDacteConferencia(1);
}

void TF_eDoc::previewMDFe() {
  // No handler here, unlike in previewCTe: an exception reaches the caller while the guard below
  // restores the buttons.
  habilitarBotoes(false, false);
  BotoesDeVolta volta{this};
  zorda::data::Query& sel = selecionarMDFe();
  if (sel.isEmpty()) {
    MessageDlg(kNenhum, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  bool renderizado = false;
  QStringList recusados, arquivos;
  for (sel.first(); !sel.eof(); sel.next()) {
    const QString situacao = texto(sel, "SITUACAO_MDFE");
    const QString numero = texto(sel, "NUMERO_MDFE");
    const QString chave = texto(sel, "CHAVE_ACESSO");
    if (situacao == QLatin1String("E") || situacao == QLatin1String("A") || situacao == QLatin1String("C") ||
        inteiro(sel, "FORMA_EMISSAO") != 1) {
      const QString retorno = requisitarGet(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") +
                                            ManagerClient::encodeQueryValue(chave) + QStringLiteral("&Url=1"));
      // A middleware exception ends the run before its text is taken for an address.
      validaException(retorno);
      renderizado = true;
      const QString arquivo = baixarPdf(retorno, nomeArquivoPdf(chave, numero), QStringLiteral("MDF-e ") + numero);
      if (!arquivo.isEmpty())
        arquivos << arquivo;
    } else {
      recusados << numero;
    }
  }
  // A run in which every document was rendered shows no message. With three selected and one
  // refused, the message names that one and the other two still open as a merged PDF.
  if (!renderizado || !recusados.isEmpty())
    mensagemResultadoImpressao(renderizado, recusados);
  if (!arquivos.isEmpty())
    zorda::framework::AbreArquivo(zorda::framework::JuntaPDFs(arquivos, QStringLiteral("MDFe") + carimbo() + QStringLiteral(".pdf")));
}

void TF_eDoc::previewNFSe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false, false);
  // Declared outside the try block because the conference stage at the end reads it.
  int tarjaUltima = 0;
  try {
    zorda::data::Query& selecao = selecionarNFSe();
    if (selecao.isEmpty()) {
      MessageDlg(kNenhum, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    } else {
      // A separate query is built once from the selection's SQL and kept in the form, so the walk
      // below does not move the cursor of the selection itself.
      if (!Q_NFSeSelecionada) {
        Q_NFSeSelecionada = zorda::framework::novaQuery(selecao.sql().text());
        Q_NFSeSelecionada->name = QStringLiteral("Q_NFSeSelecionada");
      }
      zorda::data::Query& sel = *Q_NFSeSelecionada;
      // Closing and opening again makes the kept query read the current rows and not those of the
      // previous preview.
      sel.close();
      sel.open();
      QStringList sDanfes;
      for (sel.first(); !sel.eof(); sel.next()) {
        const QString numero = texto(sel, "NUMERO_DOCUMENTO");
        const QString situacao = texto(sel, "SITUACAO");
        // Overwritten on every row, so after the loop it holds the value of the last note.
        tarjaUltima = inteiro(sel, "NFE_TARJA_CANCELADA");
        // Situation "C" is absent from this test: a cancelled NFS-e with form 1 goes to the
        // conference, where the check at the end looks at it.
        if (situacao == QLatin1String("A") || inteiro(sel, "FORMA_EMISSAO") != 1) {
          const QString endereco = requisitarGet(requisicaoImpressaoNota(sel, true, true));
          // NFS-e are named by number, so the key part is passed empty.
          const QString arquivo = baixarPdf(endereco, nomeArquivoPdf(QString(), numero), QStringLiteral("NFS-e ") + numero);
          if (!arquivo.isEmpty())
            sDanfes << arquivo;
        } else {
          InsereClausulaIn(5, sel.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
        }
      }
      if (!sDanfes.isEmpty())
        zorda::framework::AbreArquivo(zorda::framework::JuntaPDFs(sDanfes, QStringLiteral("Danfe") + carimbo() + QStringLiteral(".pdf")));
    }
  } catch (const std::exception& e) {
    if (!isSilentAbort(std::current_exception()))
      exibirLog(exceptionText(e), clRed);
  }
  // Restored before the conference stage, whose early returns then have nothing left to undo.
  habilitarBotoes(true, false);
  // The conference stage: the cancelled test reads the first NFS-e of the report.
  auto conferencia = zorda::framework::novaQuery(QStringLiteral(
      "SELECT N.SITUACAO FROM ZORDA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5)"
      " ORDER BY N.ID_NOTA_FISCAL"));
  conferencia->open();
  // No row under key 5 means that every note went to the middleware or nothing was selected, so
  // there is no report to show.
  if (conferencia->isEmpty())
    return;
  // Two different notes are combined: the flag of the last one walked and the situation of the one
  // with the lowest id under key 5. With flag 0 and "C" the warning replaces the whole report;
  // with any other flag the report opens.
  if (tarjaUltima == 0 && conferencia->field(0).asString() == QLatin1String("C")) {
    MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  exibirNFSeConferencia();
}

}  // namespace zorda::edoc
