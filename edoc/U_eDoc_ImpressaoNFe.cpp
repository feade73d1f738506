// "Imprime" and "Preview" on the NF-e lists and on a received document: authorised notes (and
// notes in a contingency mode) rendered by the middleware, on one of its printers or as PDF files
// downloaded into the private temporary folder, merged, opened or printed; the taxable-unit print
// mode; the result messages. Notes that are not rendered go to the conference reports. Below the
// NFS-e tab the same branch renders NFS-e.
#include "edoc/U_eDoc.h"

#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/net/httpclient.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

namespace {
const QString kNenhum = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

QString carimbo() { return zorda::framework::relogioLocal().toString(QStringLiteral("ddMMyyyyhhmmss")); }

int inteiro(zorda::data::Query& q, const char* campo) {
  zorda::data::Field* f = q.findField(QString::fromLatin1(campo));
  return f && !f->isNull() ? int(f->asFloat()) : 0;
}
}  // namespace

void TF_eDoc::btnImprimeClick(TComponent* /*Sender*/) { imprimeFacade(); }
void TF_eDoc::btnPreviewClick(TComponent* /*Sender*/) { previewFacade(); }

void TF_eDoc::imprimeFacade() {
  if (visaoDFe()) {
    vTipo = QStringLiteral("Imprimir");
    try {
      executarAcaoDFe();
    } catch (const std::exception& e) {
      exibirLog(exceptionText(e), clRed);
    }
    return;
  }
  if (abaMDFeAtiva()) {
    imprimirMDFe();
    return;
  }
  if (exibindoCTe()) {
    imprimirCTe();
    return;
  }
  imprimirNFe();
}

void TF_eDoc::previewFacade() {
  try {
    if (visaoDFe()) {
      vTipo = QStringLiteral("Visualizar");
      executarAcaoDFe();
    } else if (exibindoCTe()) {
      previewCTe();
    } else if (abaMDFeAtiva()) {
      previewMDFe();
    } else if (abaNFSeAtiva()) {
      previewNFSe();
    } else {
      previewNFe();
    }
  } catch (const std::exception& e) {
    if (!isSilentAbort(std::current_exception()))
      exibirLog(exceptionText(e), clRed);
  }
}

QString TF_eDoc::requisicaoImpressaoNota(zorda::data::Query& sel, bool nfse, bool pdf) {
  const QString chave = ManagerClient::encodeQueryValue(sel.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
  QString pedido;
  if (nfse) {
    const QString cidade = Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                               ? Q_Parametros.fieldByName(QStringLiteral("CIDADE")).asString()
                               : QString();
    pedido = QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + ManagerClient::encodeQueryValue(cidade) +
             QStringLiteral("&NumRPS=") + ManagerClient::encodeQueryValue(sel.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString()) +
             QStringLiteral("&SerieRPS=") + ManagerClient::encodeQueryValue(sel.fieldByName(QStringLiteral("SERIE")).asString()) +
             QStringLiteral("&ChaveNota=") + chave;
    if (pdf)
      return pedido + QStringLiteral("&url=1");
  } else {
    pedido = QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave;
    if (pdf)
      return pedido + QStringLiteral("&url=1&ModoImpressao=PDF");
  }
  return pedido + QStringLiteral("&Impressora=") + ManagerClient::encodeQueryValue(impressoraSelecionada()) +
         QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

void TF_eDoc::definirModoUnidadeTributada() {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)"
      "   AND I.UNIDADE_TRIBUTAVEL IS NOT NULL AND NVL(I.UNIDADE, ' ') <> I.UNIDADE_TRIBUTAVEL"));
  q->open();
  const bool tributada = q->field(0).asFloat() > 0 || zorda::framework::RetornaNomeInstalacao() == QLatin1String("MALVOTTINO");
  validaException(requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=") +
                                (tributada ? QStringLiteral("1") : QStringLiteral("0"))));
}

QString TF_eDoc::baixarPdf(const QString& endereco, const QString& nomeArquivo, const QString& documento) {
  // The middleware answers with the file's address: only a web address is followed, and the file
  // takes a name of our own in the private folder, a stale one removed first.
  const QString falha = QStringLiteral("Falha no download do documento ") + documento + QStringLiteral(": ");
  const QUrl url(endereco.trimmed());
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    exibirLog(falha + QStringLiteral("endereço inválido retornado pelo Manager eDoc: ") + endereco.trimmed(), clRed);
    return QString();
  }
  const QString arquivo = zorda::framework::PastaTemporariaPrivada() + nomeArquivo;
  QFile::remove(arquivo);
  try {
    zorda::net::HttpSettings s;
    const ManagerSettings m = ManagerSettings::fromEnvironment();
    s.connectTimeoutMs = m.connectTimeoutMs;
    s.readTimeoutMs = m.readTimeoutMs;
    s.extraCaCertificates = m.extraCaCertificates;
    zorda::net::HttpClient http(s);
    const zorda::net::HttpResponse r = http.download(zorda::net::HttpRequest("GET", url), arquivo);
    if (!r.isSuccess()) {
      QFile::remove(arquivo);
      exibirLog(falha + QStringLiteral("HTTP %1").arg(r.status), clRed);
      return QString();
    }
  } catch (const std::exception& e) {
    QFile::remove(arquivo);
    exibirLog(falha + exceptionText(e), clRed);
    return QString();
  }
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly) || f.read(5) != "%PDF-") {
    f.close();
    QFile::remove(arquivo);
    exibirLog(falha + QStringLiteral("o arquivo recebido não é um PDF."), clRed);
    return QString();
  }
  return arquivo;
}

QString TF_eDoc::nomeArquivoPdf(const QString& chave, const QString& numero) {
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
  if (digitos.match(chave).hasMatch())
    return chave + QStringLiteral(".pdf");
  static const QRegularExpression numeroValido(QStringLiteral("^[0-9A-Za-z-]{1,20}$"));
  return (numeroValido.match(numero).hasMatch() ? numero : QStringLiteral("documento")) + QStringLiteral(".pdf");
}

void TF_eDoc::mensagemResultadoImpressao(bool impresso, const QStringList& recusados) {
  const QString lista = QStringLiteral("Os Documentos ") + recusados.join(QStringLiteral(", ")) +
                        QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  if (impresso && recusados.isEmpty())
    MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  else if (impresso)
    MessageDlg(lista + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
  else
    MessageDlg(lista, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

void TF_eDoc::imprimirNFe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false, false);
  try {
    zorda::data::Query& sel = selecionarNFe();
    if (sel.isEmpty()) {
      MessageDlg(kNenhum, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      habilitarBotoes(true, false);
      return;
    }
    definirModoUnidadeTributada();
    const bool nfse = TabSheetNFSe->TabVisible();
    sel.first();
    const bool pdf = inteiro(sel, "IMPRIME_DOCUMENTO_PDF") != 0;
    bool impresso = false;
    bool impressoNoManager = false;  // some note printed by the middleware
    QStringList recusados, arquivos;
    QStringList naConferencia;  // the cancelled notes whose conference report comes after the loop
    for (sel.first(); !sel.eof(); sel.next()) {
      const QString numero = sel.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
      const QString chave = sel.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
      const QString situacao = sel.fieldByName(QStringLiteral("SITUACAO")).asString();
      const bool renderizada = situacao == QLatin1String("A") || inteiro(sel, "FORMA_EMISSAO") != 1;
      if (!pdf) {
        if (renderizada) {
          // A note the middleware refuses ends the run there, as a CT-e's does: that note, the ones
          // after it and the cancelled ones whose report would have come after the run were not
          // printed, and the user reads which and why; a note that is not authorised keeps its own
          // reason.
          try {
            validaException(requisitarGet(requisicaoImpressaoNota(sel, nfse, false)));
          } catch (const std::exception& e) {
            if (isSilentAbort(std::current_exception()))
              throw;
            QStringList naoImpressos = naConferencia;
            for (; !sel.eof(); sel.next()) {
              const QString s = sel.fieldByName(QStringLiteral("SITUACAO")).asString();
              const QString n = sel.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
              if (s == QLatin1String("A") || inteiro(sel, "FORMA_EMISSAO") != 1 ||
                  (s == QLatin1String("C") && inteiro(sel, "NFE_TARJA_CANCELADA") == 1))
                naoImpressos << n;
              else
                recusados << n;
            }
            QString texto = QStringLiteral("Os Documentos ") + naoImpressos.join(QStringLiteral(", ")) +
                            QStringLiteral(" não foram impressos: ") + exceptionText(e);
            if (!recusados.isEmpty())
              texto += QStringLiteral("\rOs Documentos ") + recusados.join(QStringLiteral(", ")) +
                       QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
            if (impressoNoManager)
              texto += QStringLiteral("\rOS outros Documentos Selecionados foram impressos!");
            exibirLog(texto, clRed);
            MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
            habilitarBotoes(true, false);
            return;
          }
          impresso = true;
          impressoNoManager = true;
        } else if (situacao == QLatin1String("C") && inteiro(sel, "NFE_TARJA_CANCELADA") == 1) {
          InsereClausulaIn(5, sel.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
          naConferencia << numero;
          impresso = true;
        } else {
          recusados << numero;
        }
      } else if (renderizada) {
        const QString endereco = requisitarGet(requisicaoImpressaoNota(sel, nfse, true));
        const QString arquivo = nfse ? baixarPdf(endereco, nomeArquivoPdf(QString(), numero), QStringLiteral("NFS-e ") + numero)
                                     : baixarPdf(endereco, nomeArquivoPdf(chave, numero), QStringLiteral("NF-e ") + numero);
        if (!arquivo.isEmpty())
          arquivos << arquivo;
      } else {
        InsereClausulaIn(5, sel.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
      }
    }
    if (pdf && !arquivos.isEmpty()) {
      zorda::framework::ImprimeArquivo(zorda::framework::JuntaPDFs(arquivos, QStringLiteral("Danfe") + carimbo() + QStringLiteral(".pdf")));
      impresso = true;
    }
    mensagemResultadoImpressao(impresso, recusados);
    sel.last();
    if (sel.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C") && inteiro(sel, "NFE_TARJA_CANCELADA") == 1)
      exibirDanfeConferencia(true, true);
  } catch (const std::exception& e) {
    if (!isSilentAbort(std::current_exception()))
      exibirLog(exceptionText(e), clRed);
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::previewNFe() {
  LimpaClausulaIn(5);
  habilitarBotoes(false, false);
  QString situacaoUltima;
  int tarjaUltima = 0;
  try {
    zorda::data::Query& sel = selecionarNFe();
    if (sel.isEmpty()) {
      MessageDlg(kNenhum, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    } else {
      definirModoUnidadeTributada();
      const bool nfse = TabSheetNFSe->TabVisible();
      QStringList sDanfes;
      exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), clBlack);
      for (sel.first(); !sel.eof(); sel.next()) {
        const QString numero = sel.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
        const QString chave = sel.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
        const QString situacao = sel.fieldByName(QStringLiteral("SITUACAO")).asString();
        situacaoUltima = situacao;
        tarjaUltima = inteiro(sel, "NFE_TARJA_CANCELADA");
        if (situacao == QLatin1String("A") || inteiro(sel, "FORMA_EMISSAO") != 1) {
          exibirLog((nfse ? QStringLiteral("Realizando download da NFS-e ") : QStringLiteral("Realizando download da NF-e ")) + numero +
                        QStringLiteral(" ..."),
                    clBlack);
          const QString endereco = requisitarGet(requisicaoImpressaoNota(sel, nfse, true));
          const QString arquivo = nfse ? baixarPdf(endereco, nomeArquivoPdf(QString(), numero), QStringLiteral("NFS-e ") + numero)
                                       : baixarPdf(endereco, nomeArquivoPdf(chave, numero), QStringLiteral("NF-e ") + numero);
          if (!arquivo.isEmpty())
            sDanfes << arquivo;
        } else {
          InsereClausulaIn(5, sel.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
        }
        QCoreApplication::processEvents();
      }
      if (!sDanfes.isEmpty()) {
        exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clBlack);
        zorda::framework::AbreArquivo(zorda::framework::JuntaPDFs(sDanfes, QStringLiteral("Danfe") + carimbo() + QStringLiteral(".pdf")));
      }
    }
  } catch (const std::exception& e) {
    if (!isSilentAbort(std::current_exception()))
      exibirLog(exceptionText(e), clRed);
  }
  habilitarBotoes(true, false);

  auto conferencia = zorda::framework::novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5"));
  conferencia->open();
  if (conferencia->field(0).asFloat() == 0)
    return;
  if (tarjaUltima == 0 && situacaoUltima == QLatin1String("C")) {
    MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  exibirDanfeConferencia(situacaoUltima == QLatin1String("C"), false);
}

void TF_eDoc::executarAcaoDFe() {
  RichProgresso->Clear();
  const QString especie = Q_NotasDestinadas.fieldByName(QStringLiteral("ESPECIE")).asString().toUpper();
  const QString chave = Q_NotasDestinadas.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString();
  const QString numero = Q_NotasDestinadas.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString();
  const auto encodedChave = ManagerClient::encodeQueryValue(chave);
  if (vTipo == QLatin1String("Visualizar") || vTipo == QLatin1String("Imprimir")) {
    const bool cte = especie == QLatin1String("CTE");
    if (!cte && especie != QLatin1String("NFE"))
      return;
    const QString tipo = cte ? QStringLiteral("cte") : QStringLiteral("nfe");
    exibirLog(QStringLiteral("Buscando documento eletrônico..."), clBlack);
    exibirLog((cte ? QStringLiteral("Realizando download da CT-e ") : QStringLiteral("Realizando download da NF-e ")) + numero +
                  QStringLiteral(" ..."),
              clBlack);
    if (vTipo == QLatin1String("Visualizar")) {
      const QString retorno = requisitarGet(QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/imprime?ChaveNota=") +
                                            encodedChave + (cte ? QStringLiteral("&url=1") : QStringLiteral("&url=1&ModoImpressao=PDF")));
      if (retorno.toUpper().contains(QLatin1String("EXCEPTION"))) {
        exibirLog(retorno, clRed);
        return;
      }
      const QString arquivo = baixarPdf(retorno, nomeArquivoPdf(chave, numero), (cte ? QStringLiteral("CT-e ") : QStringLiteral("NF-e ")) + numero);
      if (arquivo.isEmpty())
        return;
      exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), clGreen);
      zorda::framework::AbreArquivo(zorda::framework::JuntaPDFs(
          {arquivo}, (cte ? QStringLiteral("Dactes") : QStringLiteral("Danfe")) + carimbo() + QStringLiteral(".pdf")));
    } else {
      const QString retorno =
          cte ? requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + encodedChave +
                              QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"))
              : requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + encodedChave + QStringLiteral("&Impressora=") +
                              ManagerClient::encodeQueryValue(impressoraSelecionada()) +
                              QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"));
      if (retorno.toUpper().contains(QLatin1String("EXCEPTION"))) {
        exibirLog(retorno, clRed);
        return;
      }
      MessageDlg(QStringLiteral("Documento impresso na impressora padrão!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    }
    return;
  }
  if (vTipo != QLatin1String("Exportar"))
    return;
  auto xml = zorda::framework::novaQuery(QStringLiteral(
      "SELECT ARQUIVO_ZIP_NOME, ARQUIVO_XML FROM ZORDA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE AND ARQUIVO_XML IS NOT NULL"));
  xml->paramByName(QStringLiteral("CHAVE")).setAsString(chave);
  xml->open();
  if (xml->isEmpty()) {
    exibirLog(QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."), clRed);
    return;
  }
  FileDialogRequest pedido;
  pedido.save = true;
  pedido.filter = QStringLiteral("Xml Files (.xml)|.xml");
  pedido.fileName = xml->fieldByName(QStringLiteral("ARQUIVO_ZIP_NOME")).asString() + QStringLiteral(".xml");
  QStringList escolhidos;
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty())
    return;
  QFile f(escolhidos.first());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Error(QStringLiteral("Não foi possível gravar o arquivo ") + escolhidos.first());
  f.write(xml->fieldByName(QStringLiteral("ARQUIVO_XML")).asBytes());
  f.close();
  exibirLog(QStringLiteral("Documento eletrônico salvo na pasta selecionada..."), clGreen);
}

}  // namespace zorda::edoc
