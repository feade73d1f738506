// Point-of-sale coupons issued through the manager: the point-of-sale connection handed over by the
// point-of-sale program, the client's set-up for a point of sale, the stored answers, and the NFC-e
// issue (send, answer mapping, coupon situations, resend, resolve, query, batch numbers, the log).
// Every ZORDA_PDV statement runs on the point-of-sale connection.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_LeituraCupom.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace zorda::edoc {

namespace {

// Borrowed pointer: nothing here deletes it, so whoever hands it over must keep the connection
// alive while coupon operations run. It is null until setConexaoPDV is called; conexaoPDV() turns
// null or closed into an error.
zorda::data::Connection* conexaoPDV_ = nullptr;

const QString kLinha = QString(40, u'-');

// Hands back a closed query with its text set; the caller binds and then opens or executes it.
// conexaoPDV() runs first, so without an open connection this throws before a query exists.
std::unique_ptr<zorda::data::Query> queryPDV(const QString& sql) {
  auto q = std::make_unique<zorda::data::Query>(&conexaoPDV());
  q->sql().setText(sql);
  return q;
}

QVariant valorPDV(const QString& sql, const QVariantHash& binds) {
  auto q = queryPDV(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it)
    q->paramByName(it.key()).setValue(it.value());
  q->open();
  return q->isEmpty() || q->field(0).isNull() ? QVariant() : q->field(0).asVariant();
}

QString nomeTipo(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }
// Lower-case path segment for the manager's addresses, while nomeTipo gives the spelling shown to
// the user. Any value other than teNFCE counts as NF-e in both.
QString caminhoTipo(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe"); }

// "dd/mm/yyyy hh:mm:ss" of the middleware; invalid for anything else.
QDateTime lerDataManager(const QString& texto) {
  return QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace

void setConexaoPDV(zorda::data::Connection* conexao) { conexaoPDV_ = conexao; }

zorda::data::Connection& conexaoPDV() {
  // Tested at each use and not only at hand-over, because the connection can be closed in between.
  if (!conexaoPDV_ || !conexaoPDV_->isOpen())
    throw Error(QStringLiteral("A conexão do ponto de venda (DBXConnection) não está conectada."));
  return *conexaoPDV_;
}

void TF_eDoc::adicionarTagsFD(QStringList& lista, const zorda::data::DataSet& q) { adicionarTags(lista, q); }

// ---------------------------------------------------------------- set-up

void TF_eDoc::setarParametrosEDocNFCe(double empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log) {
  // Type, company and point of sale are kept even when no parameter row is found below;
  // parametrosPDV() needs the last two to open its query later.
  FtipoConexao = tipoConexao;
  empresaNFCe_ = empresa;
  pdvNFCe_ = Sequencial_PDV;
  zorda::data::Query* q = &Q_Parametros;
  // With tcDBE the row is looked up by company and point of sale on the point-of-sale connection;
  // otherwise by company alone through Q_Parametros. Each query is closed before its parameters
  // change, so that the open reads a fresh row.
  if (tipoConexao == TTipoConexao::tcDBE) {
    Q_Parametros_NFCe_DBE.close();
    Q_Parametros_NFCe_DBE.setConnection(&conexaoPDV());
    Q_Parametros_NFCe_DBE.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    Q_Parametros_NFCe_DBE.paramByName(QStringLiteral("SEQUENCIAL_PDV")).setAsFloat(Sequencial_PDV);
    Q_Parametros_NFCe_DBE.open();
    q = &Q_Parametros_NFCe_DBE;
  } else {
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    Q_Parametros.open();
  }
  // Without a row the method ends quietly: the client's address and cookie line, the delimiter and
  // the log origin keep their earlier values.
  if (q->isEmpty())
    return;
  const auto valor = [q](const char* campo) { return q->fieldByName(QString::fromLatin1(campo)).asString().trimmed(); };
  // Checked in this order, and the first value that is empty or refused by cookieValueValid stops
  // the set-up with its own message. The client is configured only after the whole list has
  // passed, so a failure leaves its address and cookie line as they were.
  const std::pair<const char*, const char*> obrigatorios[] = {
      {"EDOC_HOST", "Atenção! Host não configurado!"},   {"EDOC_PORTA", "Atenção! Porta não configurada!"},
      {"EDOC_GRUPO", "Atenção! Grupo não configurado!"}, {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
      {"EDOC_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
  for (const auto& [campo, mensagem] : obrigatorios) {
    const QString v = valor(campo);
    if (v.isEmpty() || !ManagerClient::cookieValueValid(v))
      throw Error(QString::fromUtf8(mensagem));
  }
  if (!ManagerClient::cookieValueValid(valor("CNPJ")))
    throw Error(QStringLiteral("Atenção! CNPJ inválido!"));
  cliente_.setServerUrl(ManagerClient::serverUrl(valor("EDOC_HOST"), valor("EDOC_PORTA")));
  cliente_.setCookieLine(valor("CNPJ"), valor("EDOC_GRUPO"), valor("EDOC_USUARIO"),
                         q->fieldByName(QStringLiteral("EDOC_SENHA")).asString());
  // Read without the trimming of valor(), so blanks stored around the delimiter take part when
  // answers are split.
  delimitador_ = q->fieldByName(QStringLiteral("EDOC_DELIMITADOR")).asString();
  // RegistrarLogNFCe uses this origin to decide whether log lines are stored with the coupon or
  // only shown on the tape.
  fOrigemEnvioNota = Origem_Envio_log;
}

// Opens the point-of-sale parameters on first use, with the company and point of sale kept by
// setarParametrosEDocNFCe, which therefore has to run first. An active query is returned as it
// stands, without reading the row again.
zorda::data::Query& TF_eDoc::parametrosPDV() {
  if (!Q_Parametros_NFCe_DBE.isActive()) {
    Q_Parametros_NFCe_DBE.setConnection(&conexaoPDV());
    Q_Parametros_NFCe_DBE.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaNFCe_);
    Q_Parametros_NFCe_DBE.paramByName(QStringLiteral("SEQUENCIAL_PDV")).setAsFloat(pdvNFCe_);
    Q_Parametros_NFCe_DBE.open();
  }
  return Q_Parametros_NFCe_DBE;
}

// ---------------------------------------------------------------- stored answers and the answer log

QString TF_eDoc::extrairXMLRetorno(const QString& xml) { return extrairXMLCupom(xml); }

// Stores two different things: the coupon's XML, cut out of the first text by extrairXMLRetorno,
// and the answer exactly as received. Both are bound as memo because such texts can be long.
void TF_eDoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom) {
  try {
    auto q = queryPDV(QStringLiteral(
        "UPDATE ZORDA_PDV.CUPOM SET XML_SEFAZ = :XML_SEFAZ, RETORNO_SEFAZ = :RETORNO_SEFAZ WHERE ID_CUPOM = :ID_CUPOM"));
    q->paramByName(QStringLiteral("XML_SEFAZ")).setAsMemo(extrairXMLRetorno(XMLEnvio_RetornadoSEFAZ));
    q->paramByName(QStringLiteral("RETORNO_SEFAZ")).setAsMemo(RetornoSEFAZ);
    q->paramByName(QStringLiteral("ID_CUPOM")).setAsFloat(id_cupom);
    q->execSql();
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + exceptionText(e));
  }
}

void TF_eDoc::Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs) {
  // The three texts are bound values; a failing insert is swallowed inside the block. Away from a
  // point of sale (the manager's own documents) the row goes through the manager's connection.
  const bool pdv = conexaoPDV_ && conexaoPDV_->isOpen();
  auto q = pdv ? queryPDV(QString()) : zorda::framework::novaQuery(QString());
  // The COMMIT closes the whole open transaction of the connection used, not just this insert, so
  // other pending work on that connection becomes permanent with it. If the insert fails, the
  // handler is reached before the COMMIT.
  q->sql().setText(QStringLiteral(
      "BEGIN"
      "  INSERT INTO ZORDA.LOG_ZORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) VALUES (USER, SYSDATE, :FORM, :ACAO, :OBS);"
      "  COMMIT;"
      " EXCEPTION WHEN OTHERS THEN NULL;"
      " END;"));
  q->paramByName(QStringLiteral("FORM")).setAsString(form);
  q->paramByName(QStringLiteral("ACAO")).setAsString(action);
  q->paramByName(QStringLiteral("OBS")).setAsString(obs);
  q->execSql();
}

// ---------------------------------------------------------------- the tape and the log

void TF_eDoc::corFita(TRichEdit* mmFita, const QColor& cor, bool negrito) {
  (void)mmFita;
  // Colour and weight are remembered in the form and applied by the next addLine in
  // RegistrarLogNFCe. They stay in force until changed, which is why enviarCupom sets plain black
  // both at its start and at its end.
  corFita_ = cor;
  negritoFita_ = negrito;
}

void TF_eDoc::linhaFita(TRichEdit* mmFita, const QString& texto, const QColor& cor, bool negrito, double idCupom) {
  corFita(mmFita, cor, negrito);
  RegistrarLogNFCe(texto, mmFita, idCupom);
}

QString TF_eDoc::textoFita(TRichEdit* mmFita) { return mmFita ? mmFita->Lines().join(QStringLiteral("\r\n")) : QString(); }

// With a tape, the tape's whole text replaces LOG_OPERACAO_VENDA; without one, the single text
// replaces LOG_OPERACAO_ENVIO. The text "Gravar" is a command, not a message: it stores the tape
// and adds no line.
void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom) {
  const bool gravar = Ocorrencia == QLatin1String("Gravar");
  // Sends from the point of sale and from the send thread store the log at each line. For other
  // origins, such as oeGerenciadoreDOC, only an explicit "Gravar" writes to the database.
  const bool guarda = fOrigemEnvioNota == TOrigemEnvio_Log::oePDV || fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio || gravar;
  if (guarda && idCupom > 0) {
    try {
      if (mmFita) {
        // The tape is read before the current line is added at the end of this method. With lines
        // A and then B, the call for B stores A; the next call, or "Gravar", stores both.
        QString texto = textoFita(mmFita);
        // From the manager the log already stored is put in front of the tape, so the history of
        // the earlier operation is kept. The other origins overwrite it, since their tape is
        // written again with each line.
        if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
          const QVariant anterior = valorPDV(QStringLiteral("SELECT LOG_OPERACAO_VENDA FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = :ID"),
                                             {{QStringLiteral("ID"), idCupom}});
          if (!anterior.isNull())
            texto = anterior.toString() + QStringLiteral("\r\n") + texto;
        }
        executarPDV(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID"),
                    {{QStringLiteral("LOG"), texto}, {QStringLiteral("ID"), idCupom}});
      } else {
        // SUBSTR keeps the first 4000 characters, so a longer text is cut instead of making the
        // update fail on its length.
        executarPDV(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = SUBSTR(:LOG, 1, 4000) WHERE ID_CUPOM = :ID"),
                    {{QStringLiteral("LOG"), Ocorrencia}, {QStringLiteral("ID"), idCupom}});
      }
    } catch (const std::exception& e) {
      // A log that cannot be stored is an error for the caller. Inside the try of enviarCupom or
      // ResolverNFCe it therefore ends the operation like any other failure.
      throw Error(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + exceptionText(e));
    }
  }
  // The three blanks are added here, so a caller that passes its own indentation gets a line set
  // further in.
  if (mmFita && !gravar)
    mmFita->addLine(QStringLiteral("   ") + Ocorrencia, corFita_, negritoFita_);
}

// Binds by name, so the unordered iteration of the hash does not matter. It adds no COMMIT:
// statements that must be permanent at once carry their own inside a BEGIN ... END block.
void TF_eDoc::executarPDV(const QString& sql, const QVariantHash& valores) {
  auto q = queryPDV(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it)
    q->paramByName(it.key()).setValue(it.value());
  q->execSql();
}

// ---------------------------------------------------------------- small reads

QDateTime TF_eDoc::ServerDate() {
  return valorPDV(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"), {}).toDateTime();
}

// Replaces whatever went wrong with one fixed message; the underlying cause is not passed on.
QDateTime TF_eDoc::fDataServidor() {
  try {
    return ServerDate();
  } catch (const std::exception&) {
    throw Error(QStringLiteral("Erro ao buscar a Data Servidor"));
  }
}

// NFC-e and NF-e draw from separate sequences, and each call uses up a number. A send that fails
// after this point leaves a gap in the batch numbers.
double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
  const QString sql = TipoEnvio == TTipoEnvioNFCe::teNFCE
                          ? QStringLiteral("SELECT ZORDA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL")
                          : QStringLiteral("SELECT ZORDA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL FROM DUAL");
  return valorPDV(sql, {}).toDouble();
}

// Gives an empty string when the coupon does not exist or has no matching document model, because
// the join then returns no row.
QString TF_eDoc::modeloDocumentoCupom(double idCupom) {
  return valorPDV(QStringLiteral("SELECT M.CODIGO FROM ZORDA_PDV.CUPOM C, ZORDA_PDV.MODELO_DOCUMENTO_EFD M"
                                 " WHERE C.ID_CUPOM = :ID AND M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD"),
                  {{QStringLiteral("ID"), idCupom}})
      .toString();
}

// Returned as a QVariant so that a missing coupon or a NULL company can be told apart from company
// 0.
QVariant TF_eDoc::empresaCupom(double idCupom) {
  return valorPDV(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = :ID"), {{QStringLiteral("ID"), idCupom}});
}

// The description is only a label, so a failed lookup shows a warning and yields an empty text
// instead of stopping the interpretation of an answer.
QString TF_eDoc::descricaoSituacaoCupom(const QString& situacao) {
  try {
    return valorPDV(QStringLiteral("SELECT SUBSTR(ZORDA_PDV.DESCRICAO_SITUACAO(:S), 1, 100) FROM DUAL"), {{QStringLiteral("S"), situacao}})
        .toString();
  } catch (const std::exception& e) {
    MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + exceptionText(e), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return QString();
  }
}

// Closing first makes the open read the row for the new id. validarSituacaoCupom and the send read
// from Q_NFCe, so this has to come before them.
void TF_eDoc::abrirQ_NFCe(double idCupom) {
  Q_NFCe.close();
  Q_NFCe.setConnection(&conexaoPDV());
  Q_NFCe.paramByName(QStringLiteral("ID_CUPOM")).setAsFloat(idCupom);
  Q_NFCe.open();
}

// ---------------------------------------------------------------- coupon situations

void TF_eDoc::setarCupomAutorizado(const TRetornoManager& r, double idCupom) {
  try {
    QDateTime data = lerDataManager(r.dataAutorizacao);
    // A missing or unreadable authorisation date falls back to this computer's clock, so the
    // coupon still receives a date.
    if (!data.isValid())
      data = QDateTime::currentDateTime();
    // Situation, protocol, date and access key change in one statement and are committed at once,
    // so a later failure, in printing for example, does not undo the authorisation. The stored key
    // is replaced by the one in the answer.
    executarPDV(QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO,"
                               " DATA_AUTORIZACAO = :DATA, CHAVE_ACESSO = :CHAVE WHERE ID_CUPOM = :ID; COMMIT; END;"),
                {{QStringLiteral("PROTOCOLO"), r.protocolo}, {QStringLiteral("DATA"), data},
                 {QStringLiteral("CHAVE"), r.chaveAcesso}, {QStringLiteral("ID"), idCupom}});
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ") + exceptionText(e));
  }
}

namespace {
// Common writer for situations that change only the letter. The block commits at once, and on
// failure the caller's message is put before the database error.
void situacaoCupom(TF_eDoc* form, double idCupom, const char* letra, const QString& falha) {
  (void)form;
  try {
    auto q = queryPDV(QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET SITUACAO = :S WHERE ID_CUPOM = :ID; COMMIT; END;"));
    q->paramByName(QStringLiteral("S")).setAsString(QString::fromLatin1(letra));
    q->paramByName(QStringLiteral("ID")).setAsFloat(idCupom);
    q->execSql();
  } catch (const std::exception& e) {
    throw Error(falha + u'\r' + exceptionText(e));
  }
}
}  // namespace

void TF_eDoc::setarCupomDenegado(double idCupom) {
  situacaoCupom(this, idCupom, "G", QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!"));
}
void TF_eDoc::setarCupomProcessamento(double idCupom) {
  situacaoCupom(this, idCupom, "P", QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!"));
}
void TF_eDoc::setarCupomDigitacao(double idCupom) {
  situacaoCupom(this, idCupom, "D", QStringLiteral("Problemas ao setar a situação da NFCe para Digitação"));
}
void TF_eDoc::setarCupomNaoTransmitido(double idCupom) {
  situacaoCupom(this, idCupom, "B", QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido"));
}

// Brings the coupon in line with the manager's answer. Situations not listed, such as C or
// REJEITADA, leave the row untouched; an empty one, meaning the manager reported none, puts the
// coupon back to D so that it can be sent again.
void TF_eDoc::atualizarSituacaoCupom(const TRetornoManager& r, double idCupom, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  const QString s = r.situacao;
  if (s == u"A") {
    setarCupomAutorizado(r, idCupom);
  } else if (s == u"G") {
    setarCupomAutorizado(r, idCupom);
    // The order matters: the first call stores protocol, date and key but also writes situation A,
    // and this one then replaces the A with G. Swapped, a denied coupon would end up as
    // authorised.
    setarCupomDenegado(idCupom);
  } else if (s == u"P") {
    setarCupomProcessamento(idCupom);
  } else if (s == u"D") {
    // The document is discarded at the manager before the coupon is reopened here. If the discard
    // fails, the error leaves the method and the coupon keeps its situation.
    try {
      DescartarNFCe(idCupom, r.chaveAcesso, mmFita, TipoEnvio);
    } catch (const std::exception& e) {
      throw Error(QStringLiteral("Problemas ao setar a situação da NFCe para Digitação") + u'\r' + exceptionText(e));
    }
    setarCupomDigitacao(idCupom);
  } else if (s == u"R" || s == u"ENVIADA" || s == u"RECEBIDA" || s == u"REGISTRADA" || s.isEmpty()) {
    setarCupomDigitacao(idCupom);
  }
}

// ---------------------------------------------------------------- answers

TRetornoManager TF_eDoc::interpretarRetornoCupom(const QString& retorno, double idCupom, bool comCodigo) {
  // The positions read below follow the Campos list of the queries: 0 is nprotenvio, 1 chave, 2
  // cstat, 3 xmotivo, up to 12 for xmldestinatario. Changing that list means changing these
  // indexes too. Since at() needs an existing entry, lerRetornoCupom has to supply 13 fields even
  // for a short answer.
  const LeituraRetornoCupom l = lerRetornoCupom(retorno, delimitador_, comCodigo);
  TRetornoManager r;
  r.id_documento = idCupom;
  r.retorno_completo = retorno;
  r.protocolo = l.campos.at(0);
  r.chaveAcesso = l.campos.at(1);
  // Parts of the 44-digit access key, counted from 0: the last digit is the check digit, position
  // 34 the form of emission, and positions 20 and 21 the model, 65 for NFC-e and 55 for NF-e. An
  // empty key gives empty parts.
  r.digitoChaveAcesso = r.chaveAcesso.right(1);
  r.formaEmissao = r.chaveAcesso.mid(34, 1);
  r.modeloDocumento = r.chaveAcesso.mid(20, 2);
  r.codigoRetorno = l.campos.at(2);
  r.descricaoRetorno = l.campos.at(3);
  r.eMailEnviado = l.campos.at(5);
  r.destinatariosEmail = l.campos.at(6);
  r.dataCancelamento = l.campos.at(7);
  r.dataAutorizacao = l.campos.at(8);
  r.numero_documento = l.campos.at(9);
  r.serie_documento = l.campos.at(10);
  r.protocoloCancelamento = l.campos.at(11);
  r.xmlDestinatario = l.campos.at(12);
  r.situacao = l.situacao;
  // Without a situation there is nothing to describe, and the database lookup is spared.
  if (!r.situacao.isEmpty())
    r.descricaoSituacao = descricaoSituacaoCupom(r.situacao);
  return r;
}

// Interprets one answer line and then adjusts it to the contingency mode of the send. The mode is
// the description of the chosen form and is compared letter for letter; a mode that matches no
// branch leaves the answer as it was read.
TRetornoManager TF_eDoc::tratarRetornoEnvioCupom(const QString& retorno, const QString& chave, const QString& modo,
                                                 TTipoEnvioNFCe TipoEnvio, double idCupom) {
  (void)chave;
  try {
    // The NF-e query of the send asks for no cstat, so the reader is told that the code field is
    // absent; otherwise the fields after it would be taken from the wrong place.
    TRetornoManager r = interpretarRetornoCupom(retorno, idCupom, TipoEnvio != TTipoEnvioNFCe::TeNFE);
    r.id_documento = idCupom;
    // The tests below search the whole raw line in upper case, not one field, so the word and the
    // number may stand anywhere in it.
    const QString alto = retorno.toUpper();
    bool aplicou = false;
    if (modo == u"FS-DA" && alto.contains(QLatin1String("REGISTRADA")) && alto.contains(QLatin1String("999"))) {
      r.codigoRetorno = QStringLiteral("999");
      aplicou = true;
    } else if (modo == u"DPEC" && alto.contains(QLatin1String("DPEC")) && alto.contains(QLatin1String("124")) &&
               alto.contains(QLatin1String("RECEBIDO"))) {
      r.codigoRetorno = QStringLiteral("124");
      aplicou = true;
    } else if (modo == u"OFFLINE" && alto.contains(QLatin1String("REGISTRADA"))) {
      // R makes atualizarSituacaoCupom put the coupon back to D, which agrees with the description
      // given here.
      r.situacao = QStringLiteral("R");
      r.descricaoSituacao = QStringLiteral("Em Digitação");
      aplicou = true;
    } else if (modo == u"FSDA" || modo == u"Contingencia Offline") {
      // REGISTRADA is kept and later leads to D in atualizarSituacaoCupom; any other situation
      // becomes P and leaves the coupon in processing.
      if (r.situacao != u"REGISTRADA") {
        r.situacao = QStringLiteral("P");
        r.descricaoSituacao = QStringLiteral("Processamento");
      }
      aplicou = true;
    }
    // Only a recognised contingency replaces the manager's description, giving for example "NFCe
    // emitida em Contingência OFFLINE".
    if (aplicou) {
      r.descricaoRetorno = (TipoEnvio == TTipoEnvioNFCe::TeNFE ? QStringLiteral("NFe emitida em Contingência ")
                                                               : QStringLiteral("NFCe emitida em Contingência ")) +
                           modo;
      r.descricaoFormaEmissao = modo;
    }
    return r;
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") + exceptionText(e));
  }
}

// Asks the manager for the one record with this access key and changes nothing in the coupon.
// Unlike the query in enviarCupom, this one requests cstat for both kinds of document.
TRetornoManager TF_eDoc::consultarNFCeManager(const QString& chave, TTipoEnvioNFCe TipoEnvio, double idCupom) {
  const bool nfce = TipoEnvio == TTipoEnvioNFCe::teNFCE;
  const QString retorno = requisitarGet(
      QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) +
      QStringLiteral("/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                     "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=") +
      (nfce ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")) + QStringLiteral("&Filtro=chave=") + chave);
  TRetornoManager r = interpretarRetornoCupom(retorno, idCupom);
  // Codes 100 and 150 both mean authorised and get a uniform text, whatever the manager answered;
  // 150 adds that the authorisation came after the deadline.
  if (r.descricaoRetorno == u"100" || r.codigoRetorno == u"100" || r.codigoRetorno == u"150") {
    r.descricaoRetorno = nfce ? QStringLiteral("Autorizado o uso da NFCe") : QStringLiteral("Autorizado o uso da NFe");
    if (r.codigoRetorno == u"150")
      r.descricaoRetorno += QStringLiteral(", Autorização Fora Do Prazo");
  }
  return r;
}

// ---------------------------------------------------------------- the send

void TF_eDoc::atualizarDataEmissaoCupom(double idCupom) {
  // The date moves to now only while the coupon is unauthorised and still in its month of issue. A
  // coupon of 02/04 sent on 05/04 gets the new date; one of 31/03 sent on 01/04 keeps its own.
  executarPDV(QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET DATA_EMISSAO = SYSDATE WHERE ID_CUPOM = :ID"
                             " AND TO_CHAR(DATA_EMISSAO, 'MM/YYYY') = TO_CHAR(SYSDATE, 'MM/YYYY') AND DATA_AUTORIZACAO IS NULL;"
                             " COMMIT; END;"),
              {{QStringLiteral("ID"), idCupom}});
}

// Needs Q_NFCe open on the coupon. Both checks run even if the first fails, so the user learns of
// both problems in one attempt. Code 1 is the normal form of emission; every other code needs a
// reason.
bool TF_eDoc::validarSituacaoCupom(const TFormaEmissao& forma) {
  bool ok = true;
  if (Q_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("D")) {
    MessageDlg(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    ok = false;
  }
  if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    ok = false;
  }
  return ok;
}

// Stores the same text that enviarCupom posts, with CR LF between the lines and after the last
// one.
void TF_eDoc::gravarTX2Cupom(const QStringList& texto, double idCupom) {
  try {
    executarPDV(QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID; COMMIT; END;"),
                {{QStringLiteral("TXT2"), texto.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")}, {QStringLiteral("ID"), idCupom}});
  } catch (const std::exception&) {
    // The stored text is a copy for support; the send goes on without it.
  }
}

// True means the coupon needs no further send now: it is authorised, denied, or was issued in
// contingency. Failures inside the send do not come out as exceptions from enviarCupom's try block
// but as a text in the description.
bool TF_eDoc::EnviarNFCe(double idCupom, TRichEdit* mmFita, TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio) {
  abrirQ_NFCe(idCupom);
  if (Q_NFCe.isEmpty())
    return false;
  // The form of emission is changed only on a coupon not yet transmitted, where ID_TRANSMITIDO is
  // 0 or NULL; otherwise the update finds no row and the old form stays.
  if (Q_NFCe.fieldByName(QStringLiteral("TIPO_EMISSAO_NFCE")).asInteger() != FormaEmissaoSelecionada.codigo)
    executarPDV(QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :T WHERE ID_CUPOM = :ID"
                               " AND NVL(ID_TRANSMITIDO, 0) = 0; COMMIT; END;"),
                {{QStringLiteral("T"), int(FormaEmissaoSelecionada.codigo)}, {QStringLiteral("ID"), idCupom}});
  atualizarDataEmissaoCupom(idCupom);
  if (!validarSituacaoCupom(FormaEmissaoSelecionada))
    return false;
  TRetornoManager r;
  if (TipoEnvio == TTipoEnvioNFCe::TeNFE)
    r = enviarNFePDV(idCupom, mmFita, FormaEmissaoSelecionada);
  else if (TipoEnvio == TTipoEnvioNFCe::teNFCE)
    r = enviarNFCePDV(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
  // An error text containing "Exception" ends here. Other failures go on to the stored situation,
  // which then decides the result.
  if (r.descricaoRetorno.contains(QLatin1String("Exception")))
    return false;
  // Read again from the table, because the send changed the situation there after Q_NFCe was
  // opened.
  const QString s = valorPDV(QStringLiteral("SELECT SITUACAO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = :ID"), {{QStringLiteral("ID"), idCupom}})
                        .toString();
  // With form 1, a coupon left in P or D gives false. With a contingency form such as 9 the result
  // is true whatever the situation, since authorisation may come later.
  return s == u"A" || s == u"G" || FormaEmissaoSelecionada.codigo != 1;
}

TRetornoManager TF_eDoc::enviarNFCePDV(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio) {
  return enviarCupom(idCupom, mmFita, forma, TipoEnvio);
}

TRetornoManager TF_eDoc::enviarNFePDV(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma) {
  return enviarCupom(idCupom, mmFita, forma, TTipoEnvioNFCe::TeNFE);
}

// The send of one coupon on the "nfce/" operations or, for a coupon issued as NF-e, their "nfe/" twins.
TRetornoManager TF_eDoc::enviarCupom(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio) {
  const bool nfce = TipoEnvio == TTipoEnvioNFCe::teNFCE;
  const QString tipo = nomeTipo(TipoEnvio);
  TRetornoManager r;
  r.id_documento = idCupom;
  corFita(mmFita, clBlack, false);
  try {
    // Refused before a batch number is drawn or the coupon is marked as in processing, so nothing
    // has to be undone.
    if (verificarNumeracaoAutomatica(nfce ? QStringLiteral("NFCE") : QStringLiteral("NFE")) == QLatin1String("1"))
      throw Error(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento ") + (nfce ? QStringLiteral("NFC-e") : QStringLiteral("NF-e")) +
                  QStringLiteral(" está com numeração\r      automática ativa no ManagerEdoc."));
    TNFCe doc;
    doc.id_NFCe = idCupom;
    doc.TipoEnvio = TipoEnvio;
    // These two header lines have to precede the document. The batch number goes through qint64
    // because QString::number on a double keeps six digits: 1234567 would be written as
    // 1.23457e+06.
    QStringList texto{QStringLiteral("Formato=tx2"),
                      QStringLiteral("NumLote=") + QString::number(qint64(GerarNFCeNumeroLote(TipoEnvio)))};
    RegistrarLogNFCe(QString(), mmFita, idCupom);
    RegistrarLogNFCe(kLinha, mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Início do Envio da ") + tipo + QStringLiteral(" a SEFAZ"), mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
    // Committed before the document is generated and sent. If the program stops or the send fails
    // midway, the coupon stays in P, which ReenviarNFCe can sort out by asking the manager.
    setarCupomProcessamento(idCupom);
    gerarTX2NFCe(doc);
    // Tested after the generation and before the post, so a refused coupon never reaches the
    // manager in this send.
    if (abortarCupom_)
      throw Error(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) ainda não estão válidos."));
    texto << doc.NFCe;
    const QString chave = Q_NFCe.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
    // Position 34 of the key holds the form of emission it was built with. A key with 9 sent under
    // form 1 no longer matches the chosen form and gets this extra line; under form 9 the two
    // agree and it is left out.
    if (chave.mid(34, 1) == u"9" && QString::number(forma.codigo) != u"9")
      texto << QStringLiteral("ignorarmodo=true");
    gravarTX2Cupom(texto, idCupom);
    RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, idCupom);
    // The whole text is percent-encoded because it travels as one form field: a raw "&", "+" or
    // line break in the document would otherwise be misread.
    const QString retornoEnvio = requisitarPost(
        QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) + QStringLiteral("/envia"),
        {QStringLiteral("arquivo=") +
         QString::fromLatin1(QUrl::toPercentEncoding(texto.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))});
    // The NF-e twin asks no cStat: its fields are read in the order asked, the code left empty.
    const QString campos = nfce ? QStringLiteral("nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                                                 "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe")
                                : QStringLiteral("nprotenvio,chave,xmotivo,situacao,envemail,email,dtCancelamento,"
                                                 "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe");
    // The result is taken from a separate query by access key, not from the answer to the post.
    // Descending order puts the newest record first, and only that first line is interpreted
    // below.
    QString consulta = requisitarGet(QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) + QStringLiteral("/consulta?&Campos=") +
                                     campos + QStringLiteral("&Filtro=chave=") + chave + QStringLiteral("&Ordem=handle desc"));
    const QString primeira = consulta.section(QRegularExpression(QStringLiteral("\r\n|\n")), 0, 0);
    RegistrarLogNFCe(QStringLiteral("   Processando retorno da SEFAZ..."), mmFita, idCupom);
    r = tratarRetornoEnvioCupom(primeira, primeira.section(delimitador_, 1, 1), forma.descricao, TipoEnvio, idCupom);
    // The full answer is stored before the situation changes, so it is already written if one of
    // the next steps fails.
    GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
    atualizarSituacaoCupom(r, idCupom, mmFita, TipoEnvio);
    // The answer to the post is checked for an error only when the query did not show the coupon
    // as authorised: the state recorded under the key outweighs what the post replied.
    if (r.situacao != u"A")
      validaException(retornoEnvio);
    // Printing takes place for an authorised coupon and for a contingency one that the manager has
    // registered or sent. In normal emission anything but A is shown in red with the manager's
    // reason.
    const bool contingencia = forma.codigo != 1;
    if (r.situacao == u"A") {
      linhaFita(mmFita, QStringLiteral("   Autorizado o uso da ") + tipo, clGreen, true, idCupom);
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom), r.chaveAcesso, TipoEnvio, QStringLiteral("I"));
    } else if (!contingencia) {
      linhaFita(mmFita, QStringLiteral("   ") + r.descricaoRetorno, clRed, true, idCupom);
    } else if (r.situacao == u"R" || r.situacao == u"ENVIADA" || r.situacao == u"REGISTRADA") {
      linhaFita(mmFita, QStringLiteral("   ") + r.descricaoRetorno, clGreen, true, idCupom);
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom), r.chaveAcesso, TipoEnvio, QStringLiteral("I"));
    } else {
      linhaFita(mmFita, QStringLiteral("   ") + r.descricaoRetorno, clRed, true, idCupom);
    }
    exceptionStandBy = false;
  } catch (const std::exception& e) {
    const QString m = exceptionText(e);
    // Writing the error to the tape may fail as well, for instance when the database is the cause.
    // That second failure is dropped so that the first message still reaches the caller.
    try {
      linhaFita(mmFita, QStringLiteral("   ") + m, clRed, true, idCupom);
    } catch (const std::exception&) {
    }
    r.descricaoRetorno = m;
    // Compared in upper case, so the spelling of the exception name does not matter. The flag is
    // cleared by a send or a resolve that runs through to its end.
    exceptionStandBy = m.toUpper().contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION"));
  }
  corFita(mmFita, clBlack, false);
  RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
  RegistrarLogNFCe(QStringLiteral("Término do Envio da ") + tipo + QStringLiteral(" a SEFAZ"), mmFita, idCupom);
  RegistrarLogNFCe(kLinha, mmFita, idCupom);
  return r;
}

// ---------------------------------------------------------------- resolve, query, resend

QString TF_eDoc::resolverCupomManager(const QString& chave, TTipoEnvioNFCe TipoEnvio) {
  return requisitarPost(QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) + QStringLiteral("/resolve"),
                        {QStringLiteral("chaveNota=") + QString::fromLatin1(QUrl::toPercentEncoding(chave))});
}

// Returns the manager's answer to the resolve after ReplaceCaracteres, or an empty text when the
// situation did not allow it or the first query failed. Errors inside the try block are written to
// the log rather than thrown.
QString TF_eDoc::ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  QString resultado;
  RegistrarLogNFCe(kLinha, mmFita, id_cupom);
  RegistrarLogNFCe(QStringLiteral("Consultando a ") + nomeTipo(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
  try {
    TRetornoManager r = consultarNFCeManager(chave_Acesso, TipoEnvio, id_cupom);
    static const QStringList resolviveis{QStringLiteral("P"), QStringLiteral("REGISTRADA"), QStringLiteral("ENVIADA"),
                                         QStringLiteral("RECEBIDA"), QStringLiteral("REJEITADA")};
    // An empty situation, as for a key unknown to the manager, also ends here, and the coupon is
    // left unchanged.
    if (!resolviveis.contains(r.situacao)) {
      RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!"),
                       mmFita, id_cupom);
      RegistrarLogNFCe(kLinha, mmFita, id_cupom);
      return resultado;
    }
    RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, id_cupom);
    // Lets the tape repaint before the request blocks. User input is held back so that a click
    // cannot start another operation in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString retorno = resolverCupomManager(chave_Acesso, TipoEnvio);
    // Assigned before the check that may throw, so the caller still receives the text;
    // ReenviarNFCe searches it for the reason of a rejection.
    resultado = ReplaceCaracteres(retorno);
    validaException(retorno);
    // Asked again because resolving can change the situation; the first answer only served to
    // decide whether to resolve.
    r = consultarNFCeManager(chave_Acesso, TipoEnvio, id_cupom);
    atualizarSituacaoCupom(r, id_cupom, mmFita, TipoEnvio);
    RegistrarLogNFCe(r.descricaoRetorno, mmFita, id_cupom);
    exceptionStandBy = false;
  } catch (const std::exception& e) {
    const QString m = exceptionText(e);
    RegistrarLogNFCe(QStringLiteral("   ") + m, mmFita, id_cupom);
    exceptionStandBy = m.toUpper().contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION"));
    // The document is discarded at the manager unless it is not found there, or the manager is in
    // contingency or stand-by. In these three cases only the coupon's own situation is reset.
    if (!m.contains(QLatin1String("EspdManNFCeHandleNotFoundException")) &&
        !m.contains(QLatin1String("O ManagerEdoc está em modo de contingência")) &&
        !m.contains(QLatin1String("EspdManNFCeStandByException"))) {
      try {
        DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
      } catch (const std::exception& d) {
        RegistrarLogNFCe(QStringLiteral("   ") + exceptionText(d), mmFita, id_cupom);
      }
    }
    // Reached even when the discard failed: the coupon returns to D, the one situation from which
    // EnviarNFCe accepts it.
    setarCupomDigitacao(id_cupom);
  }
  RegistrarLogNFCe(kLinha, mmFita, id_cupom);
  return resultado;
}

// Only queries and logs; the coupon's situation stays as it is, even if the manager reports
// another. A failing request is not caught here and reaches the caller.
TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, id_Cupom);
  RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, id_Cupom);
  TRetornoManager r = consultarNFCeManager(chave_Acesso, TipoEnvio, id_Cupom);
  RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, id_Cupom);
  RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, id_Cupom);
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  return r;
}

// For a late issue date or a manager in stand-by, the coupon's RESOLVER_CONTINGENCIA_OFFLINE mark
// goes from 1 to 0. Other answers do nothing, and a mark that is NULL or already 0 is not touched.
void TF_eDoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom) {
  const QString alto = retorno.toUpper();
  if (alto.contains(QLatin1String("DATA-HORA DE EMISSAO ATRASADA")) || alto.contains(QLatin1String("ESPDMANNFCESTANDBYEXCEPTION")))
    executarPDV(QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0 WHERE ID_CUPOM = :ID"
                               " AND RESOLVER_CONTINGENCIA_OFFLINE = 1; COMMIT; END;"),
                {{QStringLiteral("ID"), idCupom}});
}

// Asks the manager first and sends again only if it reports no situation for the key, so that a
// coupon already known there is not issued twice. A coupon without an access key cannot be looked
// up and gives false.
bool TF_eDoc::ReenviarNFCe(double idCupom, TRichEdit* mmFita, TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                           TTipoEnvioNFCe TipoEnvio, int docPendente) {
  abrirQ_NFCe(idCupom);
  const QString chave = Q_NFCe.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
  if (Q_NFCe.isEmpty() || chave.isEmpty())
    return false;
  const QString situacaoCupom = Q_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString();
  const QString ignorado = Q_NFCe.fieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO")).asString();
  // A coupon the middleware does not know answers with its handle exception, which holds no situation.
  TRetornoManager r = consultarNFCeManager(chave, TipoEnvio, idCupom);
  if (r.situacao == u"A") {
    // The row is written only when it differs, so a coupon already authorised here keeps its
    // stored protocol and date.
    if (situacaoCupom != u"A") {
      RegistrarLogNFCe(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."),
                       mmFita, idCupom);
      setarCupomAutorizado(r, idCupom);
      RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
      RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
    }
    return true;
  }
  if (r.situacao == u"C") {
    RegistrarLogNFCe(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."),
                     mmFita, idCupom);
    if (situacaoCupom != u"C") {
      QDateTime data = lerDataManager(r.dataCancelamento);
      // Without a readable cancellation date the database server's clock is used.
      if (!data.isValid())
        data = fDataServidor();
      setarCupomCancelado(idCupom, data, QStringLiteral("Cancelamento da NFCe"), UserName);
      RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
      RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
    }
    return false;
  }
  // Unfinished at the manager: resolve, then query once more, since ResolverNFCe returns only text
  // and may have ended in a failure. The result is true only if the coupon is now authorised.
  if (r.situacao == u"RECEBIDA" || r.situacao == u"ENVIADA" || r.situacao == u"REGISTRADA" || r.situacao == u"P") {
    const QString resolvido = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    // The answer is examined for a rejection only when the caller marks the document as pending.
    if (docPendente == 1)
      TratarRejeicaoManagerNFCe(resolvido, idCupom);
    r = consultarNFCeManager(chave, TipoEnvio, idCupom);
    atualizarSituacaoCupom(r, idCupom, mmFita, TipoEnvio);
    return r.situacao == u"A";
  }
  // Remaining situations, such as G, D or REJEITADA, lead to no new send: the current description
  // is logged, and the result is false only if it contains an exception.
  if (!r.situacao.isEmpty()) {
    r = consultarNFCeManager(chave, TipoEnvio, idCupom);
    RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
    return !r.descricaoRetorno.toUpper().contains(QLatin1String("EXCEPTION"));
  }
  // From here on the manager has reported no situation for the key. A coupon left in P by an
  // interrupted send goes back to D, because validarSituacaoCupom would otherwise refuse it.
  if (situacaoCupom == u"P")
    setarCupomDigitacao(idCupom);
  if (ignorado == u"N" && situacaoCupom == u"I") {
    setarCupomNaoTransmitido(idCupom);
    RegistrarLogNFCe(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"), mmFita, idCupom);
    return false;
  }
  // EnviarNFCe opens the coupon again, so it sees the D written just above. A coupon in a
  // situation other than D is still refused there.
  return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

}  // namespace zorda::edoc
