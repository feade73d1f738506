// The certificate expiry warning and the expired-certificate test of status answers.
#include "edoc/U_eDoc.h"

#include "edoc/U_eDoc_sql.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

namespace zorda::edoc {

// Asks the service under ManagerAPIWeb for the certificate's expiry text, shows it in
// lblInfoDataCertificado and lets the diasCertificado query turn it into a number of days, which
// picks the warning. A std::exception raised by the request, by validaException or by the query
// ends in the dialog at the bottom and does not reach the caller.
void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo) {
  lblInfoCertificado->setText(QString());
  try {
    // Gives an empty string while Q_Parametros is closed or has no row, so the path and the limit
    // below can be built without a parameter record.
    const auto valor = [this](const char* campo) {
      return Q_Parametros.isActive() && !Q_Parametros.isEmpty() ? Q_Parametros.fieldByName(QString::fromLatin1(campo)).asString()
                                                                : QString();
    };
    const int limite = valor("QTD_DIAS_NOTIFICACAO").isEmpty() ? 50 : valor("QTD_DIAS_NOTIFICACAO").toInt();
    const QString grupo = ManagerClient::encodeQueryValue(valor("EDOC_GRUPO"));
    const QString cnpj = ManagerClient::encodeQueryValue(valor("CNPJ"));
    const QString caminho =
        tipo == QLatin1String("nfse")
            ? QStringLiteral("/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=") +
                  ManagerClient::encodeQueryValue(valor("CIDADE")) + QStringLiteral("&Grupo=") + grupo +
                  QStringLiteral("&CNPJ=") + cnpj
            : QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO&Grupo=") + grupo +
                  QStringLiteral("&CNPJ=") + cnpj;
    const QString resposta = requisitarGet(caminho).trimmed();
    validaException(resposta);
    if (resposta.isEmpty()) {
      lblInfoCertificado->setText(QStringLiteral("Data de Validade do Certificado não encontrada!"));
      return;
    }
    lblInfoDataCertificado->setText(resposta);
    auto q = zorda::framework::novaQuery(sql::diasCertificado());
    q->paramByName(QStringLiteral("DATA")).setAsString(resposta);
    q->open();
    const int dias = q->isEmpty() || q->field(0).isNull() ? 0 : q->field(0).asInteger();
    QString texto;
    // The limit is exclusive: with 50, 49 days left give the "Faltam" text and 50 give none. An
    // empty texto leaves the label as cleared above and the colour untouched.
    if (dias > 0 && dias < limite)
      texto = QStringLiteral("Faltam ") + QString::number(dias) + QStringLiteral(" Dia(s) para vencer o Certificado Digital!");
    else if (dias == 0)
      texto = QStringLiteral("O Certificado Digital Vence Hoje!");
    else if (dias < 0)
      texto = QStringLiteral("O Certificado Digital expirou!");
    if (!texto.isEmpty()) {
      lblInfoCertificado->setText(texto);
      QPalette p = lblInfoDataCertificado->palette();
      p.setColor(QPalette::WindowText, Qt::red);
      lblInfoDataCertificado->setPalette(p);
    }
  } catch (const std::exception& e) {
    MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r") +
                   exceptionText(e),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

// Finds the phrase in an upper-case copy, so the letter case of retorno does not matter, but cuts
// the message out of retorno itself to keep its spelling. At most 43 characters are taken, 22 of
// them the phrase. An answer without the phrase passes false and an empty text on and returns
// false.
bool TF_eDoc::verificarCertificadoVencido(const QString& retorno) {
  const int p = int(retorno.toUpper().indexOf(QLatin1String("CERTIFICADO VENCIDO EM")));
  if (p >= 0) {
    exibirFalhaComunicacao(true, QStringLiteral("Atenção! ") + retorno.mid(p, 43));
    return true;
  }
  exibirFalhaComunicacao(false, QString());
  return false;
}

}  // namespace zorda::edoc
