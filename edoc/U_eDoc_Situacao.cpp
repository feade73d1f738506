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
                               " WHERE ID_NOTA_FISCAL = :ID_NOTA; COMMIT; END;"),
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
  } else if (s == QLatin1String("D")) {
    descartarNFe(r.chaveAcesso);
    setarNFeDigitacao(r.id_documento);
    setarFormaEmissao(r.id_documento, 1, motivoContingencia());
  }
}

}  // namespace zorda::edoc
