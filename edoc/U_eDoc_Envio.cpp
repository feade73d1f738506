// NF-e issue: the middleware's answer lines read into records, the situation words mapped to the
// note's situation letters, the answer's log line, and the numbering check that guards a send.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/formatsettings.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/messages.h"

#include <QDate>

#include <QRegularExpression>

namespace zorda::edoc {

namespace {
// The fields of one "consulta" line, taken in order; a field with no delimiter after it takes the
// rest of the line.
class Campos {
 public:
  Campos(const QString& linha, const QString& delimitador) : resto_(linha), delim_(delimitador) {}
  bool acabou() const { return fim_; }
  QString proximo() {
    if (fim_)
      throw Error(QStringLiteral("Retorno incompleto: faltam campos na linha do documento."));
    const int d = delim_.isEmpty() ? -1 : int(resto_.indexOf(delim_));
    QString campo;
    if (d < 0) {
      campo = resto_;
      resto_.clear();
      fim_ = true;
    } else {
      campo = resto_.left(d);
      resto_.remove(0, d + int(delim_.size()));
    }
    return campo;
  }
  QString resto() const { return fim_ ? QString() : resto_; }

 private:
  QString resto_;
  QString delim_;
  bool fim_ = false;
};

QString descricaoSituacaoBanco(const QString& situacao) {
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT SUBSTR(ZORDA_NFE.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) AS DESCRICAO FROM DUAL"));
  q->paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
  q->open();
  return q->fieldByName(QStringLiteral("DESCRICAO")).asString();
}
}  // namespace

TRetornoManager TF_eDoc::interpretarRetorno(const QString& retorno) {
  TRetornoManager r;
  try {
    Campos c(retorno, delimitador_);
    r.protocolo = c.proximo();
    r.chaveAcesso = c.proximo();
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.formaEmissao = r.chaveAcesso.mid(34, 1);
    r.modeloDocumento = r.chaveAcesso.mid(20, 2);
    r.EPEC = r.modeloDocumento == QLatin1String("55") &&
             (retorno.contains(QLatin1String(" EPEC ")) || r.formaEmissao == QLatin1String("4"));
    r.codigoRetorno = c.proximo();
    r.descricaoRetorno = c.proximo();
    r.situacao = c.proximo();
    r.eMailEnviado = c.proximo();
    r.destinatariosEmail = c.proximo();
    r.dataCancelamento = c.proximo();
    r.dataAutorizacao = c.proximo();
    r.numero_documento = c.proximo();
    // A line that ends before its series field was cut short: nothing of it may be applied.
    r.serie_documento = c.proximo();
    r.protocoloCancelamento = c.acabou() ? QString() : c.proximo();
    if (TabSheetMDFe->TabVisible()) {
      r.dataEncerramento = c.acabou() ? QString() : c.proximo();
      r.protocoloEncerramento = c.acabou() ? QString() : c.proximo();
    } else {
      const QString xml = c.resto().trimmed();
      if (!xml.isEmpty()) {
        const bool cte = TabSheetCTe->TabVisible() || TabSheetViagem->TabVisible();
        const QString fecha = cte ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
        QString x = xml.mid(9);
        const int f = int(x.indexOf(fecha));
        if (f >= 0)
          x.truncate(f + int(fecha.size()));
        r.xmlDestinatario = x;
      }
    }

    mapearSituacaoRetorno(r);

    if (!r.situacao.isEmpty())
      r.descricaoSituacao = TabSheetNFSe->TabVisible() ? r.situacao : descricaoSituacaoBanco(r.situacao);
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
                exceptionText(e));
  }
  return r;
}

void TF_eDoc::mapearSituacaoRetorno(TRetornoManager& r) const {
  const QString palavra = r.situacao.toUpper();
  const QString motivo = r.descricaoRetorno.toUpper();
  const bool autorizado = motivo.contains(QLatin1String("AUTORIZADO"));
  if (palavra == QLatin1String("ENCERRADA"))
    r.situacao = QStringLiteral("E");
  else if (palavra == QLatin1String("AUTORIZADA"))
    r.situacao = QStringLiteral("A");
  else if (palavra == QLatin1String("CANCELADA"))
    r.situacao = QStringLiteral("C");
  else if (palavra == QLatin1String("DENEGADA"))
    r.situacao = QStringLiteral("G");
  else if ((palavra == QLatin1String("REJEITADA") || palavra == QLatin1String("INUTILIZADA")) && !autorizado && !r.EPEC)
    r.situacao = QStringLiteral("D");
  else if ((palavra == QLatin1String("REJEITADA") || palavra == QLatin1String("RECEBIDA")) && (autorizado || r.EPEC))
    r.situacao = QStringLiteral("P");

  // The reason has the last word: a pending batch or a duplicate is still in processing.
  if (motivo.contains(QLatin1String("INDEVIDO")) || motivo.contains(QLatin1String("EXISTE CT-E JA AUTORIZADO")) ||
      motivo.contains(QLatin1String("LOTE EM PROCESSAMENTO")) || motivo.contains(QLatin1String("DUPLICIDADE")))
    r.situacao = QStringLiteral("P");
  else if (motivo.contains(QLatin1String("POSTERIOR A DATA/HORA")) && TabSheetMDFe->TabVisible())
    r.situacao = QStringLiteral("P");
}

TRetornoManager TF_eDoc::consultarNFe(const QString& chave) {
  const QString retorno = requisitarGet(
      QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                     "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=") +
      chave);
  validaException(retorno);
  return interpretarRetorno(retorno);
}

TRetornoManager TF_eDoc::tratarRetornoEnvio(double id, const QString& chave, bool resolver, const QString& modo,
                                            const QString& retorno) {
  TRetornoManager r;
  try {
    const QString texto = retorno.toUpper();
    bool contingencia = false;
    if (modo == QLatin1String("FS-DA"))
      contingencia = texto.contains(QLatin1String("REGISTRADA")) && texto.contains(QLatin1String("999"));
    else if (modo == QLatin1String("CONTINGENCIA"))
      contingencia = texto.contains(QLatin1String("REGISTRADA"));
    else if (modo == QLatin1String("DPEC"))
      contingencia = texto.contains(QLatin1String("DPEC")) && texto.contains(QLatin1String("124")) &&
                     texto.contains(QLatin1String("RECEBIDO"));
    else if (modo == QLatin1String("EPEC"))
      contingencia = texto.contains(QLatin1String("EPEC")) && texto.contains(QLatin1String("124")) &&
                     (texto.contains(QLatin1String("RECEBIDO")) || texto.contains(QLatin1String("ENVIAD")));

    // The EPEC flag serves the mapping only and is not handed on.
    TRetornoManager lido = resolver ? consultarDocumento(chave, id) : interpretarRetorno(retorno);
    lido.EPEC = false;
    r = lido;
    r.id_documento = id;
    r.modeloDocumento.clear();
    r.formaEmissao.clear();
    r.retorno_completo.clear();
    // The closing date and protocol (read on the MDF-e tab only) stay: a manifest the middleware
    // reports closed is written with them.

    if (contingencia) {
      const bool fsda = modo == QLatin1String("FS-DA") || modo == QLatin1String("CONTINGENCIA");
      r.codigoRetorno = fsda ? QStringLiteral("999") : QStringLiteral("124");
      r.situacao = QStringLiteral("P");
      r.descricaoSituacao = QStringLiteral("Processamento");
      r.descricaoRetorno = modo == QLatin1String("CONTINGENCIA") ? QStringLiteral("MDFe emitido em Contingência")
                                                                 : QStringLiteral("NFe emitida em Contingência ") + modo;
      r.descricaoFormaEmissao = modo;
    }
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
                exceptionText(e));
  }
  return r;
}

void TF_eDoc::exibirRetorno(const TRetornoManager& r, const QString& tipo) {
  const QString inicio = tipo + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : ");
  const QString comCodigo =
      inicio + QStringLiteral("Código ") + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
  const QString& s = r.situacao;
  const QString& forma = r.descricaoFormaEmissao;
  const bool contingencia = forma == QLatin1String("FS-DA") || forma == QLatin1String("DPEC") ||
                            forma == QLatin1String("SCAN") || forma == QLatin1String("EPEC");
  if ((s == QLatin1String("P") && contingencia) || s == QLatin1String("C"))
    exibirLog(inicio + r.descricaoRetorno, clGreen);
  else if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
    exibirLog(comCodigo, clRed);
  else if (s != QLatin1String("A"))
    exibirLog(comCodigo, clBlack);
  else
    exibirLog(inicio + r.descricaoRetorno, clGreen);
}

QString TF_eDoc::verificarNumeracaoAutomatica(const QString& tipo) {
  static const QStringList tipos{QStringLiteral("NFE"), QStringLiteral("NFCE"), QStringLiteral("CTE"),
                                 QStringLiteral("MDFE")};
  if (!tipos.contains(tipo))
    return QString();
  const QString retorno =
      requisitarGet(QStringLiteral("/ManagerAPIWeb/") + tipo.toLower() + QStringLiteral("/modo?GetConfig=1"));
  for (const QString& linha : retorno.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    const int igual = int(linha.indexOf(u'='));
    if (igual > 0 && linha.left(igual) == QLatin1String("NumeroAutomatico"))
      return linha.mid(igual + 1);
  }
  return QString();
}

bool TF_eDoc::verificarDataFaturamento() {
  if (vParametroDataFaturamento != 1)
    return true;
  // The day comes in the connection's date format, as billing writes it.
  const auto lido = Q_Romaneio.connection()->settings()->textToDateTime(vDataFaturamento);
  const QDate dia = lido ? lido->date() : QDate();
  auto controle = zorda::framework::novaQuery(QStringLiteral(
      "SELECT SITUACAO FROM ZORDA_FIS.CONTROLE_DATA_FATURAMENTO"
      " WHERE CODIGO_EMPRESA = :EMPRESA AND TRUNC(DATA_FATURAMENTO) = TO_DATE(:DIA, 'DD/MM/YYYY')"));
  controle->paramByName(QStringLiteral("EMPRESA")).setAsFloat(vCodigoEmpresa);
  controle->paramByName(QStringLiteral("DIA")).setAsString(dia.toString(QStringLiteral("dd/MM/yyyy")));
  controle->open();
  const QString situacao = controle->isEmpty() ? QString() : controle->fieldByName(QStringLiteral("SITUACAO")).asString();
  const auto recusa = [this](const QString& texto) {
    MessageBox(texto, Caption(), MB_OK | MB_ICONERROR);
    return false;
  };
  // Every row of the load list counts, selected or not.
  if (!Q_Romaneio.isActive())
    return true;
  const QString diaTexto = dia.toString(QStringLiteral("dd/MM/yyyy"));
  for (Q_Romaneio.first(); !Q_Romaneio.eof(); Q_Romaneio.next()) {
    if (Q_Romaneio.fieldByName(QStringLiteral("FORMA_EMISSAO")).asFloat() != 1)
      continue;
    if (situacao.isEmpty() || situacao == QLatin1String("P"))
      return recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
    if (situacao == QLatin1String("F"))
      return recusa(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    // The note's own departure date, which the document carries, not the invoice's.
    const QDate data = Q_Romaneio.fieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).asDateTime().date();
    const QString dataTexto = data.toString(QStringLiteral("dd/MM/yyyy"));
    if (data < dia)
      return recusa(QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                                   "escolhida na tela principal! (Data Saída Nota: ") +
                    dataTexto + QStringLiteral(" Data de Faturamento: ") + diaTexto + u')');
    if (data > dia)
      return recusa(QStringLiteral("A Data Movimento ") + dataTexto + QStringLiteral(" maior que a Data do Faturamento ") +
                    diaTexto);
  }
  return true;
}

bool TF_eDoc::verificaSelecaoOperacao(const QString& operacao) {
  const auto aviso = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  };
  const bool envio = operacao == QLatin1String("E");
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) AS TOTAL, SUM(CASE WHEN NVL(N.SITUACAO, ' ') <> :SITUACAO THEN 1 ELSE 0 END) AS FORA"
      "  FROM ZORDA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)"));
  q->paramByName(QStringLiteral("SITUACAO")).setAsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
  q->open();
  const int total = int(q->fieldByName(QStringLiteral("TOTAL")).asFloat());
  if (total == 0)
    return aviso(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
  if (envio && total > 50)
    return aviso(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
  if (q->fieldByName(QStringLiteral("FORA")).asFloat() > 0)
    return aviso(envio ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                        "Utilize o botão resolver caso tenha NFe em Processamento.")
                       : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\r"
                                        "Utilize o botão enviar caso tenha NFe em Digitação."));
  if (envio && formaEmissaoSelecionada().codigo != 1 && motivoContingencia().trimmed().isEmpty())
    return aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
  return true;
}

void TF_eDoc::enviarTextoLote(const QStringList& texto) {
  exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
  postarTX2(QStringLiteral("/ManagerAPIWeb/nfe/envia"), texto);
}

void TF_eDoc::postarTX2(const QString& caminho, const QStringList& texto) { validaException(enviarArquivoTX2(caminho, texto)); }

QString TF_eDoc::enviarArquivoTX2(const QString& caminho, const QStringList& texto) {
  const QString arquivo = texto.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  // The text in the form encoding: its "=", "&", line breaks and accents as %XX, its blanks as "+".
  return requisitarPost(caminho, {QStringLiteral("arquivo=") + QString::fromLatin1(zorda::net::formUrlEncodeText(arquivo))});
}

TRetornoManager TF_eDoc::processarRetornoLote(const QString& lote, const QString& modo) {
  exibirLog(QStringLiteral("Processando retorno..."), clBlack);
  const QString retorno = requisitarGet(
      QStringLiteral("/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                     "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=") +
      lote);
  validaException(retorno);
  TRetornoManager ultimo;
  QStringList respondidas;
  for (const QString& linha : retorno.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    if (linha.trimmed().isEmpty())
      continue;
    const QString chave = delimitador_.isEmpty() ? QString() : linha.section(delimitador_, 1, 1);
    double id = 0;
    for (Q_NFeSelecionada.first(); !Q_NFeSelecionada.eof(); Q_NFeSelecionada.next()) {
      if (!chave.isEmpty() && Q_NFeSelecionada.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString() == chave) {
        id = Q_NFeSelecionada.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        break;
      }
    }
    if (id == 0)
      continue;
    const TRetornoManager r = tratarRetornoEnvio(id, chave, false, modo, linha);
    atualizarSituacaoNFe(r, true);
    exibirRetorno(r, QStringLiteral("NFe"));
    respondidas << chave;
    ultimo = r;
  }
  // A note the answer does not name stays in processing, for "Resolve"; the user is told which.
  QStringList semRetorno;
  for (Q_NFeSelecionada.first(); !Q_NFeSelecionada.eof(); Q_NFeSelecionada.next())
    if (!respondidas.contains(Q_NFeSelecionada.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()))
      semRetorno << Q_NFeSelecionada.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
  if (!semRetorno.isEmpty())
    exibirLog(QStringLiteral("NFe sem retorno do Manager eDoc, continua em Processamento: ") +
                  semRetorno.join(QStringLiteral(", ")),
              clRed);
  return ultimo;
}

}  // namespace zorda::edoc
