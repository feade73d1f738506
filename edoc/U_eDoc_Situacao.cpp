// NF-e issue: an answer applied to ZORDA_NFE.NOTA_FISCAL, each step a block that commits.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

namespace zorda::edoc {

namespace {
void executarBloco(const QString& bloco, const QString& prefixo, const QVariantHash& binds) {
  try {
    auto q = zorda::framework::novaQuery(bloco);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it) {
      if (it.value().typeId() == QMetaType::QString)
        q->paramByName(it.key()).setAsString(it.value().toString());
      else
        q->paramByName(it.key()).setAsFloat(it.value().toDouble());
    }
    q->execSql();
  } catch (const std::exception& e) {
    throw Error(prefixo + exceptionText(e));
  }
}
}  // namespace

void TF_eDoc::setarNFeProcessamento(double id) {
  executarBloco(QStringLiteral("BEGIN UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"
                               " WHERE ID_NOTA_FISCAL = :ID_NOTA; COMMIT; END;"),
                QStringLiteral("Problemas ao setar a NFe em processamento\r"), {{QStringLiteral("ID_NOTA"), id}});
}

void TF_eDoc::setarNFeAutorizada(const TRetornoManager& r) {
  // Only a whole answer authorises: the note's key, a protocol and a date the database can read.
  static const QRegularExpression chave(QStringLiteral("^[0-9]{44}$"));
  const QDateTime data = QDateTime::fromString(r.dataAutorizacao.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!chave.match(r.chaveAcesso).hasMatch() || r.protocolo.trimmed().isEmpty() || !data.isValid())
    throw Error(QStringLiteral("Problemas ao setar a NFe para Autorizada\rRetorno incompleto do Manager eDoc para a chave ") +
                r.chaveAcesso);
  executarBloco(QStringLiteral("BEGIN UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A',"
                               " DATA_AUTORIZACAO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'), NUMERO_PROTOCOLO = :PROTOCOLO"
                               " WHERE ID_NOTA_FISCAL = :ID_NOTA;"
                               // The outgoing invoice of an authorised note counts as issued ('I') for
                               // the billing list and the trip hand-overs, as a printed one does.
                               " UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"
                               " WHERE ID_NOTA_FISCAL = :ID_NOTA AND NVL(SITUACAO, 'G') = 'G'; COMMIT; END;"),
                QStringLiteral("Problemas ao setar a NFe para Autorizada\r"),
                {{QStringLiteral("ID_NOTA"), r.id_documento},
                 {QStringLiteral("DATA"), r.dataAutorizacao.trimmed()},
                 {QStringLiteral("PROTOCOLO"), r.protocolo.trimmed()}});
}

void TF_eDoc::gravarXMLNFe(const TRetornoManager& r) {
  QString xml = r.xmlDestinatario;
  if (xml.isEmpty()) {
    xml = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + r.chaveAcesso);
    if (xml.toUpper().contains(QLatin1String("EXCEPTION")))
      xml = QStringLiteral("  ");
  }
  executarBloco(QStringLiteral("BEGIN UPDATE ZORDA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :XML WHERE ID_NOTA_FISCAL = :ID_NOTA;"
                               " COMMIT; END;"),
                QStringLiteral("Problemas ao setar a NFe para Autorizada\r"),
                {{QStringLiteral("ID_NOTA"), r.id_documento}, {QStringLiteral("XML"), xml}});
}

void TF_eDoc::setarNFeDigitacao(double id) {
  executarBloco(QStringLiteral("BEGIN UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID_NOTA;"
                               " COMMIT; END;"),
                QStringLiteral("Problemas ao setar a NFe em digitação\r"), {{QStringLiteral("ID_NOTA"), id}});
}

void TF_eDoc::setarNFeDenegada(double id) {
  executarBloco(QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:ID_NOTA); COMMIT; END;"),
                QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"), {{QStringLiteral("ID_NOTA"), id}});
}

void TF_eDoc::setarFormaEmissao(double id, int codigo, const QString& motivo) {
  executarBloco(QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:P_ID_NOTA, :P_FORMA_EMISSAO,"
                               " :P_JUSTIFICATIVA); COMMIT; END;"),
                QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! "),
                {{QStringLiteral("P_ID_NOTA"), id},
                 {QStringLiteral("P_FORMA_EMISSAO"), codigo},
                 {QStringLiteral("P_JUSTIFICATIVA"), motivo}});
}

void TF_eDoc::descartarNFe(const QString& chave) {
  try {
    const QString retorno = requisitarPost(
        QStringLiteral("/ManagerAPIWeb/nfe/descarta"),
        {QStringLiteral("chaveNota=") + QString::fromLatin1(QUrl::toPercentEncoding(chave))});
    validaException(retorno);
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") + exceptionText(e));
  }
}

void TF_eDoc::atualizarSituacaoNFe(const TRetornoManager& r, bool /*permiteReenvio: the EPEC resend is not built*/) {
  const QString& s = r.situacao;
  if (s == QLatin1String("A")) {
    setarNFeAutorizada(r);
    gravarXMLNFe(r);
  } else if (s == QLatin1String("G")) {
    setarNFeDenegada(r.id_documento);
  } else if (s == QLatin1String("P")) {
    setarNFeProcessamento(r.id_documento);
    validarRegraTransportadora(r.id_documento);
  } else if (s == QLatin1String("C")) {
    setarSituacaoNFeCancelada(r.id_documento, r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento);
  } else if (s == QLatin1String("D")) {
    descartarNFe(r.chaveAcesso);
    setarNFeDigitacao(r.id_documento);
    setarFormaEmissao(r.id_documento, 1, motivoContingencia());
  }
}

void TF_eDoc::validarRegraTransportadora(double id) {
  executarBloco(QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:ID_NOTA); END;"),
                QStringLiteral("Problemas na Validação\r"), {{QStringLiteral("ID_NOTA"), id}});
}

void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                                int sequencial_pedido_destino, bool cancelamento_nota) {
  justificativaCancelamento_ = justificativa;
  motivoCancelamento_ = motivo;
  reimprimeCancelamento_ = reimprime;
  recepcaoCancelamento_ = id_recepcao_produto;
  pedidoDestinoCancelamento_ = sequencial_pedido_destino;
  cancelamentoConfirmado_ = cancelamento_nota;
}

void TF_eDoc::cancelarNFeBanco(double id, const QString& dataCancelamento) {
  QString justificativa = justificativaCancelamento_;
  if (justificativa.isEmpty()) {
    auto q = zorda::framework::novaQuery(
        QStringLiteral("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(id);
    q->open();
    justificativa = q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).asString();
    if (justificativa.isEmpty())
      justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
  }
  // The goods' destination: the note's own values when the dialog asked them per document.
  const auto destino = [this](double dialogo, double nota) {
    if (dialogo < 1 && nota < 1)
      return 0.0;
    return vVariosDocumentosComLeitor_ ? nota : dialogo;
  };
  const double recepcaoFisica = destino(recepcaoCancelamento_, recepcaoNota_);
  const double pedidoDestino = destino(pedidoDestinoCancelamento_, pedidoDestinoNota_);
  try {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "BEGIN ZORDA.PKG_ZORDA.SET_USUARIO(USER); ZORDA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:id_nota_fiscal, :reimprime_nota,"
        " :justificativa, :data_cancelamento, :motivo_cancelamento, :id_recepcao_fisica, :sequencia_pedido_destino); END;"));
    q->paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(id);
    q->paramByName(QStringLiteral("reimprime_nota")).setAsFloat(reimprimeCancelamento_);
    q->paramByName(QStringLiteral("justificativa")).setAsString(justificativa);
    q->paramByName(QStringLiteral("data_cancelamento")).setAsString(dataCancelamento);
    q->paramByName(QStringLiteral("motivo_cancelamento")).setAsString(motivoCancelamento_);
    auto& recepcao = q->paramByName(QStringLiteral("id_recepcao_fisica"));
    auto& pedido = q->paramByName(QStringLiteral("sequencia_pedido_destino"));
    if (recepcaoFisica < 1)
      recepcao.clear();
    else
      recepcao.setAsFloat(recepcaoFisica);
    if (pedidoDestino < 1)
      pedido.clear();
    else
      pedido.setAsFloat(pedidoDestino);
    q->execSql();
  } catch (const std::exception& e) {
    throw Error(zorda::framework::RetornaMensagemPkg(exceptionText(e)));
  }
}

QString TF_eDoc::consultarXMLCancelamentoDestinatario(const QString& chave) {
  // A missing cancellation XML never stops the cancellation: it is stored empty.
  try {
    const QString retorno =
        requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") +
                      chave);
    validaException(retorno);
    QString xml = retorno.mid(9);
    const QString fecha = QStringLiteral("</procCancNFe>");
    const int f = int(xml.indexOf(fecha));
    if (f >= 0)
      xml.truncate(f + int(fecha.size()));
    return xml;
  } catch (const std::exception&) {
    return QString();
  }
}

void TF_eDoc::setarSituacaoNFeCancelada(double id, const QString& chave, const QString& protocolo, const QString& data,
                                        bool executarPacote) {
  const QString xml = consultarXMLCancelamentoDestinatario(chave);
  if (executarPacote) {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "SELECT TO_CHAR(NVL(DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') AS DATA_CANCELAMENTO_NFE FROM ZORDA_NFE.NOTA_FISCAL"
        " WHERE ID_NOTA_FISCAL = :ID"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(id);
    q->open();
    cancelarNFeBanco(id, q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).asString());
  }
  gravarNFeCancelada(id, xml, protocolo, data);
}

// The record of a cancellation: XML, protocol, 'C' and the date, committed.
void TF_eDoc::gravarNFeCancelada(double id, const QString& xml, const QString& protocolo, const QString& data) {
  executarBloco(QStringLiteral(
                    "BEGIN\n"
                    "  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                    "  BEGIN\n"
                    "    UPDATE ZORDA_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :XML, NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,\n"
                    "           SITUACAO = 'C', DATA_CANCELAMENTO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss')\n"
                    "     WHERE ID_NOTA_FISCAL = :ID_NOTA;\n"
                    "    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                    "  EXCEPTION WHEN OTHERS THEN\n"
                    "    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                    "    RAISE;\n"
                    "  END;\n"
                    "  COMMIT;\n"
                    "END;"),
                QString(),
                {{QStringLiteral("ID_NOTA"), id},
                 {QStringLiteral("XML"), xml},
                 {QStringLiteral("PROTOCOLO"), protocolo},
                 {QStringLiteral("DATA"), data}});
}

}  // namespace zorda::edoc
