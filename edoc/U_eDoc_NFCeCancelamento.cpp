// Point-of-sale coupons after the send: cancellation (the cash-closing check, the middleware's answer,
// then the record in one transaction on the point-of-sale connection), discard, number voiding, prints, the PDF preview,
// e-mail and the authorised XML; and the point-of-sale side of the service status and emission modes.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_LeituraCupom.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace zorda::edoc {

namespace {

const QString kLinha = QString(40, u'-');

QString nomeTipo(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe"); }
QString caminhoTipo(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("nfce") : QStringLiteral("nfe"); }
QString codifica(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

void executar(zorda::data::Connection& c, const QString& sql, const QVariantHash& valores) {
  zorda::data::Query q(&c);
  q.sql().setText(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it)
    q.paramByName(it.key()).setValue(it.value());
  q.execSql();
}

}  // namespace

// ---------------------------------------------------------------- cancellation

bool TF_eDoc::existeFechamentoCaixa(double idCupom) {
  zorda::data::Query q(&conexaoPDV());
  q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PDV.FECHAMENTO F, ZORDA_PDV.CUPOM C WHERE C.ID_CUPOM = :ID"
                                 " AND F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA"));
  q.paramByName(QStringLiteral("ID")).setAsFloat(idCupom);
  q.open();
  return q.field(0).asInteger() > 0;
}

void TF_eDoc::setarCupomCancelado(double idCupom, const QDateTime& data, const QString& motivo, const QString& usuario) {
  executar(conexaoPDV(),
           QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET SITUACAO = 'C', CANCELAMENTO_DATA = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:ss'),"
                          " CANCELAMENTO_MOTIVO = :MOTIVO, CANCELAMENTO_USER = :USUARIO, SITUACAO_WS_OFFLINE = 'P' WHERE ID_CUPOM = :ID"),
           {{QStringLiteral("DATA"), data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}, {QStringLiteral("MOTIVO"), motivo},
            {QStringLiteral("USUARIO"), usuario}, {QStringLiteral("ID"), idCupom}});
  executar(conexaoPDV(),
           QStringLiteral("UPDATE ZORDA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0 WHERE ID_CUPOM = :ID"
                          " AND EXISTS (SELECT 1 FROM ZORDA_PDV.FORMA_PAGAMENTO F WHERE F.ATIVO = 1 AND F.CODIGO_FORMA_PGTO_SEFAZ = '05')"),
           {{QStringLiteral("ID"), idCupom}});
}

void TF_eDoc::gravarProtocoloCancelamentoCupom(double idCupom, const QString& protocolo) {
  try {
    executar(conexaoPDV(),
             QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :P WHERE ID_CUPOM = :ID; COMMIT; END;"),
             {{QStringLiteral("P"), protocolo}, {QStringLiteral("ID"), idCupom}});
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: ") + exceptionText(e));
  }
}

void TF_eDoc::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                           const QString& UserName, TTipoEnvioNFCe TipoEnvio) {
  (void)chave_Acesso;
  const QString tipo = nomeTipo(TipoEnvio);
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  RegistrarLogNFCe(QStringLiteral("Cancelando ") + tipo + QStringLiteral("..."), mmFita, id_Cupom);
  Q_Cancelamento_NFCe.close();
  Q_Cancelamento_NFCe.setConnection(&conexaoPDV());
  Q_Cancelamento_NFCe.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id_Cupom);
  Q_Cancelamento_NFCe.open();
  if (Q_Cancelamento_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString() != u"A") {
    MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    corFita(mmFita, clBlack, false);
    RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
    return;
  }
  const QString chave = Q_Cancelamento_NFCe.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
  zorda::data::Connection& c = conexaoPDV();
  bool abortar = false;
  try {
    // Nothing is written before the middleware's answer: the coupon's cancellation and its protocol
    // are recorded together once the consult says it is cancelled, so no transaction of the point of
    // sale is held while the middleware answers.
    if (existeFechamentoCaixa(id_Cupom))
      throw Error(QStringLiteral("Fechamento de caixa já realizado."));
    const QDateTime data = fDataServidor();
    zorda::data::Query& par = parametrosPDV();
    const QString retorno = requisitarPost(
        QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) + QStringLiteral("/cancela"),
        {QStringLiteral("ChaveNota=") + chave + QStringLiteral("&Justificativa=") + codifica(Justificativa),
         QStringLiteral("CNPJ=") + par.fieldByName(QStringLiteral("CNPJ")).asString(),
         QStringLiteral("Grupo=") + par.fieldByName(QStringLiteral("EDOC_GRUPO")).asString()});
    validaException(retorno);
    TRetornoManager r;
    r.protocoloCancelamento = retorno.section(delimitador_, 0, 0);
    r.codigoRetorno = retorno.section(delimitador_, 1, 1);
    r.descricaoRetorno = retorno.section(delimitador_, 2);
    const QString mensagem = r.descricaoRetorno;
    if (TipoEnvio == TTipoEnvioNFCe::teNFCE || TipoEnvio == TTipoEnvioNFCe::TeNFE)
      r = consultarNFCeManager(chave, TipoEnvio, id_Cupom);
    if (r.situacao != u"C") {
      linhaFita(mmFita, QStringLiteral("   ") + mensagem, clRed, true, id_Cupom);
    } else {
      if (!c.inTransaction())
        c.startTransaction();
      setarCupomCancelado(id_Cupom, data, Justificativa, UserName);
      gravarProtocoloCancelamentoCupom(id_Cupom, r.protocoloCancelamento);
      if (c.inTransaction())
        c.commit();
      linhaFita(mmFita, QStringLiteral("   Evento Registrado e Vinculado a ") + tipo + QStringLiteral("!"), clGreen, true, id_Cupom);
    }
  } catch (const std::exception& e) {
    const QString m = exceptionText(e);
    // Rolled back before the box: nothing of the point of sale is held while the operator reads it.
    if (c.inTransaction())
      c.rollback();
    MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + m, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    try {
      linhaFita(mmFita, QStringLiteral("   ") + m, clRed, true, id_Cupom);
    } catch (const std::exception&) {
    }
    abortar = true;
  }
  corFita(mmFita, clBlack, false);
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  if (abortar)
    Abort();
}

void TF_eDoc::DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  RegistrarLogNFCe(kLinha, mmFita, id_cupom);
  RegistrarLogNFCe(QStringLiteral("   Descartando ") + nomeTipo(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
  QString retorno;
  try {
    retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) + QStringLiteral("/descarta"),
                             {QStringLiteral("chaveNota=") + codifica(chave_Acesso)});
    validaException(retorno);
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + exceptionText(e));
  }
  RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, id_cupom);
  RegistrarLogNFCe(kLinha, mmFita, id_cupom);
}

TRetornoManager TF_eDoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                        bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
  TRetornoManager r;
  QString retorno;
  zorda::data::Query& par = parametrosPDV();
  retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) + QStringLiteral("/inutiliza"),
                           {QStringLiteral("Ano=") + ServerDate().toString(QStringLiteral("yy")), QStringLiteral("Serie=") + Serie,
                            QStringLiteral("NFIni=") + NotaIni, QStringLiteral("NFFin=") + NotaFin,
                            QStringLiteral("CNPJ=") + par.fieldByName(QStringLiteral("CNPJ")).asString(),
                            QStringLiteral("Justificativa=") + codifica(motivo)});
  r.protocolo = retorno.section(delimitador_, 0, 0);
  r.codigoRetorno = retorno.section(delimitador_, 1, 1);
  r.descricaoRetorno = retorno.section(delimitador_, 2);
  r.retorno_completo = retorno;
  if (MostrarExcecao) {
    const QString alto = retorno.toUpper();
    // "|102|" is the authority's grant of a voided range: the point of sale shows the middleware's
    // message through this error.
    if (alto.contains(QLatin1String("EXCEPTION")) || alto.contains(QLatin1String("REJEICAO")) ||
        alto.contains(QStringLiteral("REJEIÇÃO")) || retorno.contains(QLatin1String("|102|")))
      throw Error(retorno.section(delimitador_, 2));
  }
  return r;
}

// ---------------------------------------------------------------- prints, preview, e-mail, XML

QString TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                             const QString& TipoImpressao) {
  (void)ID_CUPOM;
  const QString chave = chave_acesso.trimmed();
  if (chave.isEmpty())
    return QString();
  try {
    if (TipoEnvio != TTipoEnvioNFCe::teNFCE) {
      const QString endereco =
          requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + chave + QStringLiteral("&url=1&ModoImpressao=PDF"));
      const QString arquivo = baixarPdf(endereco, chave + QStringLiteral(".pdf"), QStringLiteral("NFe ") + chave);
      if (!arquivo.isEmpty())
        zorda::framework::AbreArquivo(arquivo);
      return QString();
    }
    zorda::data::Query& par = parametrosPDV();
    const QString forma = par.fieldByName(QStringLiteral("FORMA_IMPRESSAO")).asString();
    if (forma == u"E" && TipoImpressao == u"R") {
      const QString impressora = par.fieldByName(QStringLiteral("NFCE_IMPRESSORA")).asString();
      return requisitarGet(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave + QStringLiteral("&Url=0&ModoImpressao=impressora") +
                           (impressora.isEmpty() ? QString() : QStringLiteral("&Impressora=") + codifica(impressora)) +
                           QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
    }
    if (forma == u"P" && TipoImpressao == u"R")
      return requisitarPost(QStringLiteral("/ManagerAPIWeb/printmanager"),
                            {QStringLiteral("chave=") + chave, QStringLiteral("Visao=TspdNFCe"), QStringLiteral("sincronizadopm=0"),
                             QStringLiteral("cnpj=") + par.fieldByName(QStringLiteral("CNPJ")).asString(),
                             QStringLiteral("grupo=") + par.fieldByName(QStringLiteral("EDOC_GRUPO")).asString()});
    if (forma == u"L") {
      const QString endereco = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + chave + QStringLiteral("&url=1") +
                                             (TipoImpressao == u"R" ? QStringLiteral("&TextoLivre=SEGUNDA%20VIA") : QString()));
      const QString arquivo = baixarPdf(endereco, chave + QStringLiteral(".pdf"), QStringLiteral("NFCe ") + chave);
      if (!arquivo.isEmpty())
        zorda::framework::ImprimeArquivo(arquivo);
    }
    return QString();
  } catch (const std::exception& e) {
    throw Error(exceptionText(e));
  }
}

void TF_eDoc::ImprimirNFCe(const QString& chave_acesso, TRichEdit* mmFita) {
  (void)mmFita;
  ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
}

void TF_eDoc::PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita) {
  RegistrarLogNFCe(kLinha, mmFita, 0);
  RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
  ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
  RegistrarLogNFCe(kLinha, mmFita, 0);
}

void TF_eDoc::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita,
                              TTipoEnvioNFCe TipoEnvio) {
  if (Emails.isEmpty())
    return;
  RegistrarLogNFCe(kLinha, mmFita, idCupom);
  RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, idCupom);
  QString retorno;
  try {
    const QString texto = QStringLiteral("EmailDestinatario=") + Emails + QStringLiteral("\r\nChaveNota=") + Chave_Acesso;
    retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) + QStringLiteral("/email"), {codifica(texto)});
    validaException(retorno);
  } catch (...) {
    RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, idCupom);
    RegistrarLogNFCe(kLinha, mmFita, idCupom);
    throw;
  }
  RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, idCupom);
  RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, idCupom);
  RegistrarLogNFCe(kLinha, mmFita, idCupom);
}

void TF_eDoc::RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio) {
  if (chave_acesso.isEmpty()) {
    RegistrarLogNFCe(QStringLiteral("Não existe chave gerada para recuperar o xml."), mmFita, id_Cupom);
    return;
  }
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  RegistrarLogNFCe(QStringLiteral("Recuperando o xml..."), mmFita, id_Cupom);
  const bool nfce = TipoEnvio == TTipoEnvioNFCe::teNFCE;
  const QString retorno = requisitarGet(QStringLiteral("/ManagerAPIWeb/") + caminhoTipo(TipoEnvio) +
                                        QStringLiteral("/consulta?&Campos=xmldestinatario&Visao=") +
                                        (nfce ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")) + QStringLiteral("&Filtro=chave=") +
                                        chave_acesso + QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle desc"));
  validaException(retorno);
  const QString xml = extrairXMLRetorno(retorno);
  static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
  if (!xml.trimmed().isEmpty() && chaveValida.match(chave_acesso).hasMatch()) {
    const QString arquivo = zorda::framework::PastaTemporariaPrivada() + chave_acesso + QStringLiteral(".xml");
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      QString texto = xml;
      texto.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
      f.write(texto.toUtf8());
      f.close();
    }
    RegistrarLogNFCe(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, id_Cupom);
    if (MessageDlg(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") + QString::number(qint64(id_Cupom)) +
                       QStringLiteral("?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes)
      zorda::framework::AbreArquivo(arquivo);
  } else {
    RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, id_Cupom);
  }
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
}

// ---------------------------------------------------------------- service status and emission modes

namespace {
TStatusNFCe lerStatus(const QString& texto, bool parametros) {
  const LeituraStatusNFCe l = lerStatusNFCe(texto, parametros);
  TStatusNFCe s;
  s.Ambiente = l.ambiente;
  s.SitScan = l.sitScan;
  s.SitSefaz = l.sitSefaz;
  if (l.modo >= 0)
    s.Modo = l.modo;
  return s;
}
}  // namespace

TStatusNFCe TF_eDoc::ValidarStatusNFCe(const QString& retorno) { return lerStatus(retorno, false); }
TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString& retorno) { return lerStatus(retorno, true); }

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(TRichEdit* mmFita) {
  RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
  try {
    const QString retorno = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfce/status"));
    const TStatusNFCe s = ValidarStatusNFCe(retorno);
    RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
    return s;
  } catch (const std::exception& e) {
    throw Error(exceptionText(e));
  }
}

QString TF_eDoc::ConsultarStatusNFeParametros() {
  const QString retorno = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
  if (!verificarCertificadoVencido(retorno))
    validaException(retorno);
  return retorno;
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(TRichEdit* mmFita) {
  try {
    const QString retorno = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    TStatusNFCe s;
    if (!verificarCertificadoVencido(retorno)) {
      validaException(retorno);
      s = ValidarStatusNFeParametros(retorno);
    }
    RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
    return s;
  } catch (const std::exception& e) {
    throw Error(exceptionText(e));
  }
}

bool TF_eDoc::verificarManagerAtivoNFCe() {
  return !requisitarGet(QStringLiteral("/ManagerAPIWeb/nfce/modo")).toUpper().contains(QLatin1String("EXCEPTION"));
}

QString TF_eDoc::ConsultaFormaEmissaoNFCE() { return requisitarGet(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1")); }
QString TF_eDoc::ConsultaFormaEmissaoNFE() { return requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")); }

void TF_eDoc::SetarModoManagerNFCe(const QString& modo) {
  try {
    const QString m = modo == u"1" ? QStringLiteral("1") : modo == u"5" ? QStringLiteral("FSDA") : modo == u"9" ? QStringLiteral("10") : QString();
    requisitarGet(QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + codifica(m));
  } catch (const std::exception& e) {
    MessageBox(QStringLiteral("Problemas ao alterar Modo!\r") + exceptionText(e), Caption(), MB_OK | MB_ICONERROR);
  }
}

void TF_eDoc::AlterarModoNFeParametros(const QString& modo) {
  if (modo.isEmpty())
    return;
  try {
    const QString m = modo == u"FS-DA" ? QStringLiteral("FSDA") : modo;
    requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + codifica(m));
    MessageBox(modo.toUpper() == u"NORMAL" ? QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo
                                           : QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\r',
               Caption(), MB_OK | MB_ICONINFORMATION);
  } catch (const std::exception& e) {
    MessageBox(QStringLiteral("Problemas ao alterar Modo!\r") + exceptionText(e), Caption(), MB_OK | MB_ICONERROR);
  }
}

void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                       const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia) {
  const bool comData = Data_Contingencia.isValid() && Data_Contingencia > QDateTime(QDate(1899, 12, 30), QTime(0, 0));
  const QVariantHash valores{{QStringLiteral("TIPO"), TipoEmissao},
                             {QStringLiteral("DATA"), comData ? QVariant(Data_Contingencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
                                                              : QVariant(QMetaType::fromType<QString>())},
                             {QStringLiteral("MOTIVO"), Motivo_Contingencia},
                             {QStringLiteral("EMPRESA"), Codigo_Empresa}};
  const QString sql = QStringLiteral(
      "BEGIN UPDATE ZORDA_PDV.PDV SET TIPO_EMISSAO = :TIPO,"
      " CONTINGENCIA_DATA = CASE WHEN :DATA IS NULL THEN NULL ELSE ZORDA_PDV.FORMAT_DATE_PDV(:DATA) END,"
      " CONTINGENCIA_MOTIVO = :MOTIVO WHERE CODIGO_EMPRESA = :EMPRESA AND ATIVO = 1; COMMIT; END;");
  if (TipoConexao == TTipoConexao::tcDBE) {
    executar(conexaoPDV(), sql, valores);
  } else {
    auto q = zorda::framework::novaQuery(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
      q->paramByName(it.key()).setValue(it.value());
    q->execSql();
  }
}

void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                    const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                    TTipoConexao TipoConexao) {
  const QVariantHash valores{{QStringLiteral("PDV"), SequencialPDV},       {QStringLiteral("TIPO"), TipoEmissao},
                             {QStringLiteral("ID_USUARIO"), IdUsuario},    {QStringLiteral("EMPRESA"), CodigoEmpresa},
                             {QStringLiteral("MOTIVO"), Motivo},           {QStringLiteral("USUARIO"), Usuario},
                             {QStringLiteral("FORMA"), ContingenciaForma}};
  const QString sql = QStringLiteral(
      "BEGIN INSERT INTO ZORDA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO, TIPO_EMISSAO, USUARIO,"
      " ID_USUARIO, CONTINGENCIA_FORMA)"
      " SELECT ZORDA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, V.SEQUENCIAL_PDV, NVL(V.CONTINGENCIA_DATA, SYSTIMESTAMP),"
      " CASE WHEN V.SEQUENCIAL_PDV = :PDV THEN :MOTIVO"
      "      ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || TO_CHAR(:PDV) || ' Motivo: ' || :MOTIVO, 1, 256) END,"
      " :TIPO, :USUARIO, :ID_USUARIO, :FORMA"
      " FROM ZORDA_PDV.PDV V WHERE V.CODIGO_EMPRESA = :EMPRESA AND V.ATIVO = 1 AND V.MODO_INTEGRACAO = 'ONLINE'; COMMIT; END;");
  if (TipoConexao == TTipoConexao::tcDBE) {
    executar(conexaoPDV(), sql, valores);
  } else {
    auto q = zorda::framework::novaQuery(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
      q->paramByName(it.key()).setValue(it.value());
    q->execSql();
  }
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(TComboBox* Combo) {
  zorda::data::Query& par = parametrosPDV();
  const QStringList motivos = par.fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString().split(u';');
  for (const QString& m : motivos)
    if (!m.trimmed().isEmpty())
      Combo->addItem(m.trimmed());
  Combo->setCurrentIndex(-1);
}

}  // namespace zorda::edoc
