// MDF-e issue, closing and cancellation: the checks of "Envia" and "Resolve", the batch posted to the
// middleware, its answers taken over into ZORDA_FIS.MDFE (each write a block that commits on its
// own), the consult by key, the discard, "Encerra" and the cancellation through the dialog.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Bloco.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDoc_LeituraCTe.h"
#include "edoc/U_eDoc_LeituraMDFe.h"
#include "edoc/U_eDoc_TX2_consultas.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/messages.h"

#include <QUrl>

#include <memory>

namespace zorda::edoc {

namespace {
const QString kCamposConsulta = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,"
    "nprotenc");

// An empty text is null, as the database takes it.
void blocoMDFe(const QString& bloco, const QString& prefixo, QVariantHash binds) {
  for (auto it = binds.begin(); it != binds.end(); ++it)
    if (it.value().typeId() == QMetaType::QString && it.value().toString().isEmpty())
      it.value() = QVariant();
  executarBloco(bloco, prefixo, binds);
}
QString codificada(const QString& valor) { return QString::fromLatin1(zorda::net::formUrlEncodeText(valor)); }
zorda::data::Connection& banco() { return zorda::framework::DataModule_Library->Database1; }
// The first 1800 characters of an answer as the answer log keeps them.
QString trecho(const QString& t) { return t.left(1800).trimmed(); }

// The manifest an event (closing, cancellation) is about, with the event's time in the session's
// zone; none, after the warning, when it is not authorised.
std::unique_ptr<zorda::data::Query> eventoMDFe(const QString& nome, const QString& colunas, double id, const QString& verbo) {
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT M.ID_MDFE, M.SITUACAO_MDFE, M.CHAVE_ACESSO, ") + colunas +
      QStringLiteral(",\n       TO_CHAR(SYSDATE, 'YYYY-MM-DD\"T\"HH24:MI:SS') || :FUSO AS DATA_HORA_EVENTO\n"
                     "  FROM ZORDA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE"));
  q->name = nome;
  q->paramByName(QStringLiteral("ID_MDFE")).setAsFloat(id);
  q->paramByName(QStringLiteral("FUSO")).setAsString(tx2::fusoSessao());
  q->open();
  if (q->fieldByName(QStringLiteral("SITUACAO_MDFE")).asString() != QLatin1String("A")) {
    MessageDlg(QStringLiteral("Atenção! Somente é permitido ") + verbo + QStringLiteral(" uma MDFe na situação \"Autorizada\"!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return nullptr;
  }
  return q;
}

struct Manifesto {
  double id = 0;
  QString numero, chave;
};
std::vector<Manifesto> manifestos(zorda::data::Query& selecao) {
  std::vector<Manifesto> m;
  for (selecao.first(); !selecao.eof(); selecao.next())
    m.push_back({selecao.fieldByName(QStringLiteral("ID_MDFE")).asFloat(),
                 selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString(),
                 selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()});
  return m;
}
}  // namespace

// ---------------------------------------------------------------- selection checks

bool TF_eDoc::validarSelecaoMDFe(const QString& operacao) {
  zorda::data::Query& s = Q_MDFeSelecionado;
  bool valido = true;
  const auto aviso = [&valido](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    valido = false;
  };
  const bool envio = operacao == QLatin1String("E");
  if (!s.isActive() || s.isEmpty())
    aviso(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "));
  bool fora = false;
  if (s.isActive())
    for (s.first(); !s.eof(); s.next())
      if (s.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString() != (envio ? QLatin1String("D") : QLatin1String("P")))
        fora = true;
  if (fora)
    aviso(envio ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe "
                                 "em Processamento.")
                : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha "
                                 "MDFe em Digitação."));
  if (envio && formaEmissaoMDFe().codigo == 2 && motivoContingencia().trimmed().isEmpty())
    aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
  return valido;
}

// ---------------------------------------------------------------- the writes

qint64 TF_eDoc::gerarNumeroLoteMDFe() {
  return qint64(zorda::framework::ProximoSequencial(QStringLiteral("zorda_fis.sq_mdfe_numero_lote")));
}

namespace {
QVariant chaveMDFeNaForma(double id, int forma) {
  return chaveArmazenadaNaForma(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = :ID"), id, forma);
}
}  // namespace

void TF_eDoc::setarFormaEmissaoMDFe(TMDFe& mdfe) {
  const TFormaEmissao forma = formaEmissaoMDFe();
  mdfe.descricaoFormaEmissao = forma.descricao;
  const bool contingencia = forma.codigo == 2;
  blocoMDFe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.MDFE SET FORMA_EMISSAO = :FORMA,"
                           " CONTINGENCIA_DATA = DECODE(:FORMA, 2, SYSDATE, NULL), CONTINGENCIA_JUSTIFICATIVA = :JUSTIFICATIVA,"
                           " CHAVE_ACESSO = NVL(:CHAVE, CHAVE_ACESSO), CHAVE_ACESSO_DIGITO = NVL(SUBSTR(:CHAVE, 44, 1), CHAVE_ACESSO_DIGITO)"
                           " WHERE ID_MDFE = :ID_MDFE; COMMIT; END;"),
            QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "),
            {{QStringLiteral("ID_MDFE"), mdfe.id_mdfe},
             {QStringLiteral("FORMA"), int(forma.codigo)},
             {QStringLiteral("JUSTIFICATIVA"), contingencia ? QVariant(motivoContingencia()) : QVariant()},
             {QStringLiteral("CHAVE"), chaveMDFeNaForma(mdfe.id_mdfe, int(forma.codigo))}});
}

void TF_eDoc::setarSituacaoMDFeProcessamento(double id) {
  blocoMDFe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"
                           " WHERE ID_MDFE = :ID_MDFE; COMMIT; END;"),
            QStringLiteral("Problemas ao setar a MDFe em processamento\r"), {{QStringLiteral("ID_MDFE"), id}});
}

void TF_eDoc::setarSituacaoMDFeAutorizado(const TRetornoManager& r) {
  if (r.situacao != QLatin1String("A"))
    return;
  blocoMDFe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'A',"
                           " DATA_AUTORIZACAO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'), NUMERO_PROTOCOLO = :PROTOCOLO"
                           " WHERE ID_MDFE = :ID_MDFE; COMMIT; END;"),
            QStringLiteral("Problemas ao setar a MDFe para Autorizada\r"),
            {{QStringLiteral("ID_MDFE"), r.id_documento},
             {QStringLiteral("DATA"), r.dataAutorizacao.trimmed()},
             {QStringLiteral("PROTOCOLO"), r.protocolo.trimmed()}});
}

void TF_eDoc::setarSituacaoMDFeDenegado(double id) {
  blocoMDFe(QStringLiteral("BEGIN\n"
                           "  zorda.pkg_rpl.enable_replication_mode;\n"
                           "  BEGIN\n"
                           "    UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE;\n"
                           "  EXCEPTION WHEN OTHERS THEN\n"
                           "    zorda.pkg_rpl.disable_replication_mode;\n"
                           "    RAISE;\n"
                           "  END;\n"
                           "  zorda.pkg_rpl.disable_replication_mode;\n"
                           "  COMMIT;\n"
                           "END;"),
            QString(), {{QStringLiteral("ID_MDFE"), id}});
}

void TF_eDoc::setarSituacaoMDFeDigitacao(double id) {
  blocoMDFe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1,"
                           " CHAVE_ACESSO = NVL(:CHAVE, CHAVE_ACESSO), CHAVE_ACESSO_DIGITO = NVL(SUBSTR(:CHAVE, 44, 1), CHAVE_ACESSO_DIGITO)"
                           " WHERE ID_MDFE = :ID_MDFE; COMMIT; END;"),
            QStringLiteral("Problemas ao setar a MDFe em digitação\r"),
            {{QStringLiteral("ID_MDFE"), id}, {QStringLiteral("CHAVE"), chaveMDFeNaForma(id, 1)}});
}

void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager& r) {
  if (r.situacao != QLatin1String("E"))
    return;
  blocoMDFe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'E',"
                           " DATA_ENCERRAMENTO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'),"
                           " NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = USER"
                           " WHERE ID_MDFE = :ID_MDFE; COMMIT; END;"),
            QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"),
            {{QStringLiteral("ID_MDFE"), r.id_documento},
             {QStringLiteral("DATA"), r.dataEncerramento.trimmed()},
             {QStringLiteral("PROTOCOLO"), r.protocoloEncerramento.trimmed()}});
}

void TF_eDoc::setarSituacaoMDFeCancelado(const QString& chave, double id) {
  try {
    const TRetornoManager r = consultarMDFe(chave, id);
    const QString xml = recuperarXMLCancelamentoMDFe(chave);
    blocoMDFe(QStringLiteral("BEGIN\n"
                             "  zorda.pkg_rpl.enable_replication_mode;\n"
                             "  BEGIN\n"
                             "    UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = USER, XML_CANCELAMENTO = :XML,\n"
                             "           DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS')\n"
                             "     WHERE ID_MDFE = :ID_MDFE;\n"
                             "  EXCEPTION WHEN OTHERS THEN\n"
                             "    zorda.pkg_rpl.disable_replication_mode;\n"
                             "    RAISE;\n"
                             "  END;\n"
                             "  zorda.pkg_rpl.disable_replication_mode;\n"
                             "  COMMIT;\n"
                             "END;"),
              QString(),
              {{QStringLiteral("ID_MDFE"), id},
               {QStringLiteral("XML"), xml},
               {QStringLiteral("DATA"), r.dataCancelamento.trimmed()}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Problemas ao setar a MDFe Cancelado\r") + exceptionText(e));
  }
}

QString TF_eDoc::recuperarXMLCancelamentoMDFe(const QString& chave) {
  try {
    const QString retorno = requisitarGet(
        QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=") + chave);
    validaException(retorno);
    return lerXMLCancelamentoMDFe(retorno);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

// ---------------------------------------------------------------- answers

TRetornoManager TF_eDoc::consultarMDFe(const QString& chave, double id) {
  configurarConexao(QString());
  const QString retorno =
      requisitarGet(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=") + kCamposConsulta + QStringLiteral("&Filtro=chave=") +
                    chave);
  TRetornoManager r = interpretarRetorno(retorno);
  r.id_documento = id;
  return r;
}

void TF_eDoc::gravarXMLMDFe(const TRetornoManager& r) {
  QString xml = r.xmlDestinatario;
  if (xml.isEmpty()) {
    try {
      xml = requisitarGet(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") +
                          r.chaveAcesso);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      xml.clear();
    }
  }
  if (xml.toUpper().contains(QLatin1String("EXCEPTION")))
    xml = QStringLiteral("  ");
  if (xml.isEmpty())
    return;
  blocoMDFe(QStringLiteral("BEGIN UPDATE ZORDA_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID_MDFE; COMMIT; END;"),
            QStringLiteral("Problemas ao setar o XML no MDFe!\r"),
            {{QStringLiteral("ID_MDFE"), r.id_documento}, {QStringLiteral("XML"), xml}});
}

void TF_eDoc::atualizarSituacaoMDFe(const TRetornoManager& r, bool resolver) {
  gravarXMLMDFe(r);
  const QString& s = r.situacao;
  if (s == QLatin1String("E")) {
    setarSituacaoMDFeEncerrado(r);
  } else if (s == QLatin1String("A")) {
    setarSituacaoMDFeAutorizado(r);
  } else if (s == QLatin1String("G")) {
    setarSituacaoMDFeDenegado(r.id_documento);
  } else if (s == QLatin1String("C")) {
    setarSituacaoMDFeCancelado(r.chaveAcesso, r.id_documento);
  } else if (s == QLatin1String("P")) {
    setarSituacaoMDFeProcessamento(r.id_documento);
  } else if (s == QLatin1String("D") && resolver) {
    setarSituacaoMDFeDigitacao(r.id_documento);
    descartarMDFe(r.chaveAcesso);
  }
}

void TF_eDoc::descartarMDFe(const QString& chave) {
  try {
    const QString retorno =
        requisitarPost(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), {QStringLiteral("chaveNota=") + codificada(chave)});
    validaException(retorno);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + exceptionText(e));
  }
}

void TF_eDoc::exibirRetornoMDFe(const TRetornoManager& r) {
  const QString& s = r.situacao;
  const QString inicio = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
  if (s == QLatin1String("C") || (s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("CONTINGENCIA"))) {
    exibirLog(inicio + r.descricaoRetorno, clGreen);
    return;
  }
  const QString linha = inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
  if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
    exibirLog(linha, clRed);
  else if (s == QLatin1String("A") || s == QLatin1String("E"))
    exibirLog(linha, clGreen);
  else
    exibirLog(linha, clBlack);
}

// ---------------------------------------------------------------- sending

void TF_eDoc::enviarMDFeFacade(zorda::data::Query& selecao) {
  const bool transacaoAntes = banco().inTransaction();
  if (!selecao.isEmpty()) {
    selecao.first();
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "SELECT N.NUMERO_DOCUMENTO FROM ZORDA_FIS.MDFE M, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL N\n"
        " WHERE M.ID_MDFE = :ID_MDFE AND M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND NS.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO AND N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
        "   AND NVL(N.SITUACAO, ' ') NOT IN ('A', 'T', 'C')\n"
        "   AND NOT (NVL(N.SITUACAO, ' ') = 'D' AND NVL(N.FORMA_EMISSAO, 1) = 2)\n"
        "   AND ROWNUM = 1"));
    q->paramByName(QStringLiteral("ID_MDFE")).setAsFloat(selecao.fieldByName(QStringLiteral("ID_MDFE")).asFloat());
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setAsFloat(selecao.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
    q->open();
    if (!q->isEmpty()) {
      MessageDlg(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") +
                     selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString() + QStringLiteral("\r") +
                     QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
  }
  if (!validarSelecaoMDFe(QStringLiteral("E")))
    return;
  try {
    if (!selecao.isEmpty())
      atualizarStatusMDFe();
    RichProgresso->Clear();
    enviarLoteMDFe(selecao);
    exibirLog(QString(), clBlack);
    remarcarMDFe(selecao, transacaoAntes);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    remarcarMDFe(selecao, transacaoAntes);
    exibirLog(exceptionText(e), clRed);
  }
}

TRetornoManager TF_eDoc::enviarLoteMDFe(zorda::data::Query& selecao) {
  if (verificarNumeracaoAutomatica(QStringLiteral("MDFE")) == QLatin1String("1"))
    throw Error(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no "
                               "ManagerEdoc."));
  exibirLog(QStringLiteral("Montando lote de envio MDFe..."), clBlack);
  const qint64 lote = gerarNumeroLoteMDFe();
  QStringList texto{QStringLiteral("Formato=tx2")};
  std::vector<Manifesto> lista = manifestos(selecao);
  QString ultimoNumero;
  for (Manifesto& m : lista) {
    TMDFe mdfe;
    mdfe.id_mdfe = int(m.id);
    setarFormaEmissaoMDFe(mdfe);
    setarSituacaoMDFeProcessamento(m.id);
    gerarTX2MDFe(mdfe, lote);
    // The answer names the manifest by the key it was sent with, the form's key.
    if (!mdfe.chave_acesso.isEmpty())
      m.chave = mdfe.chave_acesso;
    texto << mdfe.MDFe;
    ultimoNumero = m.numero;
    exibirLog(QStringLiteral("MDFe ") + m.numero + QStringLiteral(" adicionado ao lote."), clBlack);
  }
  exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
  const QString retorno = enviarArquivoTX2(QStringLiteral("/ManagerAPIWeb/mdfe/envia"), texto);
  Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                       QStringLiteral("Retorno MDFE - ") + ultimoNumero + QStringLiteral(" - ") + trecho(retorno));
  validaException(retorno);

  // Every manifest the answer names is consulted once; the consult lines are what is applied.
  QStringList respostas;
  for (const QString& chave : lerChavesEnvioMDFe(retorno, delimitador_)) {
    respostas << requisitarGet(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=") + kCamposConsulta +
                               QStringLiteral("&Filtro=chave=") + chave);
    Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                         QStringLiteral("Consulta MDFE - ") + ultimoNumero + QStringLiteral(" - ") +
                             trecho(respostas.join(QStringLiteral("\r\n"))));
  }

  const TFormaEmissao forma = formaEmissaoMDFe();
  TRetornoManager ultimo;
  for (const QString& linha : respostas) {
    const QString chave = chaveLinhaMDFe(linha, delimitador_);
    auto m = std::find_if(lista.begin(), lista.end(), [&chave](const Manifesto& x) { return !chave.isEmpty() && x.chave == chave; });
    if (m == lista.end())
      continue;
    try {
      TRetornoManager r = tratarRetornoEnvio(m->id, chave, false, forma.descricao, linha);
      r.chaveAcesso = chave;
      atualizarSituacaoMDFe(r, false);
      exibirRetornoMDFe(r);
      ultimo = r;
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      try {
        TMDFe mdfe;
        mdfe.id_mdfe = int(m->id);
        setarFormaEmissaoMDFe(mdfe);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
      }
      exibirLog(exceptionText(e), clRed);
    }
  }
  return ultimo;
}

// ---------------------------------------------------------------- resolving

void TF_eDoc::resolverMDFeFacade(zorda::data::Query& selecao) {
  const bool transacaoAntes = banco().inTransaction();
  RichProgresso->Clear();
  if (formaEmissaoMDFe().codigo != 1) {
    MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  if (!validarSelecaoMDFe(QStringLiteral("R")))
    return;
  try {
    if (!selecao.isEmpty())
      atualizarStatusMDFe();
    for (const Manifesto& m : manifestos(selecao)) {
      resolverMDFe(m.id, m.chave);
      exibirLog(QString(), clBlack);
    }
    remarcarMDFe(selecao, transacaoAntes);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    remarcarMDFe(selecao, transacaoAntes);
    exibirLog(exceptionText(e), clRed);
  }
}

TRetornoManager TF_eDoc::resolverMDFe(double id, const QString& chave) {
  TRetornoManager r;
  try {
    exibirLog(QStringLiteral("Consultando MDFe ..."), clBlack);
    r = consultarMDFe(chave, id);
    const QString s = r.situacao.toUpper();
    if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA")) {
      exibirLog(QString::fromUtf8("Setando parâmetros ..."), clBlack);
      exibirLog(QStringLiteral("Resolvendo MDFe..."), clBlack);
      QString retorno;
      try {
        retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), {QStringLiteral("chaveNota=") + codificada(chave)});
        // The manifest's own number names the row (the list's current row may be another manifest, and
        // a middleware that does not know it answers no number).
        QString numero = r.numero_documento;
        if (Q_MDFeSelecionado.isActive() && Q_MDFeSelecionado.locate(QStringLiteral("ID_MDFE"), id))
          numero = Q_MDFeSelecionado.fieldByName(QStringLiteral("NUMERO_MDFE")).asString();
        Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"),
                             QStringLiteral("Resolve MDFE - ") + numero + QStringLiteral(" - ") + trecho(retorno));
        validaException(retorno);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        setarSituacaoMDFeDigitacao(id);
        // A manifest the middleware does not know has no copy there to discard.
        const QString texto = exceptionText(e);
        if (!texto.contains(QLatin1String("EspdManCTeHandleNotFoundException")) &&
            !texto.contains(QLatin1String("EspdManMDFeHandleNotFoundException")))
          descartarMDFe(chave);
        throw;
      }
      r = tratarRetornoEnvio(id, chave, true, formaEmissaoMDFe().descricao, retorno);
    } else if (r.descricaoRetorno.isEmpty()) {
      r.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
    }
    r.chaveAcesso = chave;
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    atualizarSituacaoMDFe(r, true);
    exibirRetornoMDFe(r);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
  return r;
}

// ---------------------------------------------------------------- closing

void TF_eDoc::btnEncerraClick(TComponent*) { encerrarFacade(); }

void TF_eDoc::encerrarFacade() {
  if (!abaMDFeAtiva())
    return;
  if (MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  const bool transacaoAntes = banco().inTransaction();
  RichProgresso->Clear();
  habilitarBotoes(false, false);
  zorda::data::Query& selecao = selecionarMDFe();
  try {
    gerenciaEncerramentoMDFe(selecao);
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    remarcarMDFe(selecao, transacaoAntes);
    exibirLog(QString(), clRed);
    exibirLog(exceptionText(e), clRed);
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::gerenciaEncerramentoMDFe(zorda::data::Query& selecao) {
  const bool transacaoAntes = banco().inTransaction();
  atualizarStatusMDFe();
  for (const Manifesto& m : manifestos(selecao))
    encerrarMDFe(m.id);
  remarcarMDFe(selecao, transacaoAntes);
}

void TF_eDoc::encerrarMDFe(double id) {
  auto q = eventoMDFe(QStringLiteral("Q_EncerramentoMDFe"),
                      QStringLiteral("M.DATA_ENCERRAMENTO, M.EMITENTE_CNPJ AS CNPJ,\n"
                                     "       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') AS DATA_ENCERRAMENTO_MDFE,\n"
                                     "       M.NUMERO_PROTOCOLO, M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO"),
                      id, QStringLiteral("encerrar"));
  if (!q)
    return;
  zorda::data::Connection& db = banco();
  const auto campo = [&q](const char* nome) { return q->fieldByName(QString::fromLatin1(nome)).asString(); };
  const QString chave = campo("CHAVE_ACESSO");
  try {
    exibirLog(QStringLiteral("Configurando Encerramento..."), clBlack);
    if (!db.inTransaction())
      db.startTransaction();
    // Declared in the emitter's state and municipality, on the stored closing date or today.
    const QString linha = QStringLiteral("ChaveNota=") + chave + QStringLiteral("&DHEvento=") + campo("DATA_HORA_EVENTO") +
                          QStringLiteral("&NumProtocolo=") + campo("NUMERO_PROTOCOLO") + QStringLiteral("&SequenciaEvento=1") +
                          QStringLiteral("&DataEncerramento=") + campo("DATA_ENCERRAMENTO_MDFE") +
                          QStringLiteral("&CodUfEncerramento=") + campo("EMITENTE_UF_CODIGO_IBGE") +
                          QStringLiteral("&CodMunicipioEncerramento=") + campo("EMITENTE_MUNICIPIO_CODIGO");
    exibirLog(QStringLiteral("Carregando dados Encerramento..."), clBlack);
    exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
    const QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), {linha});
    validaException(retorno);
    exibirLog(retorno, clRed);
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    if (db.inTransaction())
      db.commit();
    const TRetornoManager r = consultarMDFe(chave, id);
    setarSituacaoMDFeEncerrado(r);
    exibirRetornoMDFe(r);
  } catch (const EAbort&) {
    if (db.inTransaction())
      db.rollback();
    throw;
  } catch (const std::exception& e) {
    MessageBox(QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
                              "\"Progresso\" !"),
               Caption(), MB_OK | MB_ICONERROR);
    if (db.inTransaction())
      db.rollback();
    throw Error(exceptionText(e));
  }
}

// ---------------------------------------------------------------- cancellation

bool TF_eDoc::verificaSelecaoCancelamentoMDFe(zorda::data::Query& q) {
  const auto aviso = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  };
  QStringList fora;
  for (q.first(); !q.eof(); q.next())
    if (!q.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString().startsWith(u'A'))
      fora << q.fieldByName(QStringLiteral("NUMERO_MDFE")).asString();
  if (!fora.isEmpty())
    return aviso(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + fora.join(u',') +
                 QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "));
  if (q.isEmpty())
    return aviso(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "));
  return true;
}

void TF_eDoc::cancelarMDFeFacade() {
  const bool transacaoAntes = banco().inTransaction();
  zorda::data::Query& selecao = selecionarMDFe();
  if (!verificaSelecaoCancelamentoMDFe(selecao))
    return;
  if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  const auto libera = [] {
    if (F_eDocCancelamento) {
      F_eDocCancelamento->Free();
      F_eDocCancelamento = nullptr;
    }
  };
  try {
    zorda::data::Query* lista = listaAtual();
    Q_ParametrosVenda.close();
    Q_ParametrosVenda.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(lista && lista->isActive() && !lista->isEmpty() ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                                                                    : 0);
    Q_ParametrosVenda.open();
    F_eDocCancelamento = zorda::ui::create<TF_eDocCancelamento>(this, this);
    RichProgresso->Clear();
    justificativaCancelamento_.clear();
    cancelamentoConfirmado_ = false;
    habilitarBotoes(false, false);
    gerenciaCancelamentoMDFe(selecao);
  } catch (const EAbort&) {
    libera();
    throw;
  } catch (const std::exception& e) {
    libera();
    remarcarMDFe(selecao, transacaoAntes);
    exibirLog(QString(), clRed);
    exibirLog(exceptionText(e), clRed);
    return;
  }
  libera();
}

void TF_eDoc::gerenciaCancelamentoMDFe(zorda::data::Query& selecao) {
  const bool transacaoAntes = banco().inTransaction();
  F_eDocCancelamento->MemoJustificativaCancelamento->setText(QString());
  F_eDocCancelamento->ShowModal();
  if (!cancelamentoConfirmado_)
    return;
  atualizarStatusMDFe();
  for (const Manifesto& m : manifestos(selecao))
    cancelarMDFe(m.id);
  remarcarMDFe(selecao, transacaoAntes);
}

void TF_eDoc::cancelarMDFe(double id) {
  auto q = eventoMDFe(QStringLiteral("Q_CancelamentoMDFe"),
                      QStringLiteral("M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.EMITENTE_CNPJ AS CNPJ,\n"
                                     "       NVL(M.DATA_CANCELAMENTO, SYSDATE) AS DATA_CANCELAMENTO_MDFE"),
                      id, QStringLiteral("cancelar"));
  if (!q)
    return;
  const QString chave = q->fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
  setarSituacaoMDFeProcessamento(id);
  zorda::data::Connection& db = banco();
  try {
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    if (!db.inTransaction())
      db.startTransaction();
    // The justification travels as one form value: what the user typed cannot add a field.
    const QString linha = QStringLiteral("ChaveNota=") + chave + QStringLiteral("&Justificativa=") +
                          codificada(justificativaCancelamento_) + QStringLiteral("&DHEvento=") +
                          q->fieldByName(QStringLiteral("DATA_HORA_EVENTO")).asString();
    exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
    exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
    const QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), {linha});
    validaException(retorno);
    QString codigo;
    validaRetornoCancelamentoMDFe(retorno, id, codigo);
    if (db.inTransaction())
      db.commit();
  } catch (const EAbort&) {
    if (db.inTransaction())
      db.rollback();
    throw;
  } catch (const std::exception& e) {
    if (db.inTransaction())
      db.rollback();
    throw Error(exceptionText(e));
  }
}

void TF_eDoc::validaRetornoCancelamentoMDFe(const QString& retorno, double id, QString& codigo) {
  const TRespostaCancelamentoCTe resposta = lerRespostaCancelamentoCTe(retorno, delimitador_);
  codigo = resposta.codigo;
  if (resposta.codigo != QLatin1String("135"))
    throw Error(resposta.mensagem);
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "UPDATE ZORDA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,\n"
      "       USUARIO_CANCELAMENTO = TRIM(USER), SITUACAO_MDFE = 'C'\n"
      " WHERE ID_MDFE = :ID_MDFE"));
  q->paramByName(QStringLiteral("PROTOCOLO")).setAsString(resposta.protocolo.trimmed());
  q->paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(justificativaCancelamento_);
  q->paramByName(QStringLiteral("ID_MDFE")).setAsFloat(id);
  q->execSql();
  exibirLog(QString(), clGreen);
  exibirLog(resposta.mensagem, clGreen);
}

// ---------------------------------------------------------------- e-mail resend

void TF_eDoc::gerenciaReenvioEmailsMDFe(zorda::data::Query& q) {
  for (const Manifesto& m : manifestos(q))
    enviarEmailMDFe(m.chave, m.id, m.numero);
}

void TF_eDoc::enviarEmailMDFe(const QString& chave, double id, const QString& numero) {
  try {
    exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
    exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
    // Q_MDFeEmail: the billing addresses of the recipients of the manifest's CT-e, NF-e and other
    // documents, and of its emitter.
    auto e = zorda::framework::novaQuery(QStringLiteral(
        "SELECT E.ID_ENTIDADE_EMAIL, E.EMAIL FROM ZORDA_VEN.ENTIDADE_EMAIL E\n"
        " WHERE E.TIPO_MAIL = 'FA'\n"
        "   AND E.ID_ENTIDADE IN (\n"
        "     SELECT C.DESTINATARIO_ID_ENTIDADE FROM ZORDA_FIS.MDFE_DOCUMENTO D, ZORDA_FIS.CTE C\n"
        "      WHERE D.ID_MDFE = :ID_MDFE AND C.ID_CTE = D.ID_CTE\n"
        "     UNION SELECT N.ID_ENTIDADE_DEST FROM ZORDA_FIS.MDFE_DOCUMENTO D, ZORDA_NFE.NOTA_FISCAL N\n"
        "      WHERE D.ID_MDFE = :ID_MDFE AND N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
        "     UNION SELECT D.DESTINATARIO_ID_ENTIDADE FROM ZORDA_FIS.MDFE_DOCUMENTO D\n"
        "      WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL\n"
        "     UNION SELECT M.EMITENTE_ID_ENTIDADE FROM ZORDA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)\n"
        " ORDER BY E.ID_ENTIDADE_EMAIL"));
    e->name = QStringLiteral("Q_MDFeEmail");
    e->paramByName(QStringLiteral("ID_MDFE")).setAsFloat(id);
    e->open();
    QStringList enderecos;
    for (; !e->eof(); e->next())
      enderecos << e->fieldByName(QStringLiteral("EMAIL")).asString();
    for (const QString& endereco : enderecos) {
      const QStringList linhas{QStringLiteral("EmailDestinatario=") + endereco,
                               QStringLiteral("ChaveNota=") + chave,
                               QStringLiteral("EmailCCo="),
                               QStringLiteral("EmailCC="),
                               QStringLiteral("Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"),
                               QStringLiteral("Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"),
                               QStringLiteral("AnexaPDF=1")};
      // The whole name=value text in the form encoding: one line to post.
      const QStringList campos{codificada(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))};
      exibirLog(QStringLiteral("Enviando email..."), clBlack);
      QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/mdfe/email"), campos);
      exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
      validaException(retorno);
      exibirLog(retorno.remove(QStringLiteral("OK,")) + QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :") +
                    endereco,
                clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    habilitarBotoes(true, false);
    exibirLog(exceptionText(e), clRed);
  }
}

}  // namespace zorda::edoc
