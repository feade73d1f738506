#include "edoc/testing/stubsat.h"

#include <QRegularExpression>

namespace zorda::edoc::testing {

using zorda::net::testing::RecordedRequest;
using zorda::net::testing::StubAnswer;

namespace {
const QString kBase = QStringLiteral("/ManagerAPIWeb/nfce/");
StubAnswer texto(const QString& t) { return StubAnswer::text(200, t.toUtf8()); }
}  // namespace

QString StubSAT::junta(const QStringList& campos) const { return campos.join(semDelimitador ? QStringLiteral(" ") : delimitador); }

StubSAT::StubSAT(quint16 port) : server_(nullptr, port) {
  server_.setHandler(kBase + QStringLiteral("envia"), [this](const RecordedRequest& r) {
    const QString tx2 = QString::fromUtf8(QByteArray::fromPercentEncoding(r.body));
    recebidos << tx2;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("IdIntegracao=(\\d+)")).match(tx2);
    if (!m.hasMatch() || !tx2.contains(QLatin1String("\r\nSALVAR")))
      return texto(junta({QStringLiteral("EXCEPTION"), QStringLiteral("EspdManSATException"), QStringLiteral("TX2 inválido")}));
    const QString id = m.captured(1);
    const int numero = int(cupons.size()) + 1;
    const QString chave = QStringLiteral("CFe3526121122233300018159000012345%1").arg(numero, 10, 10, QLatin1Char('0'));
    if (statusEnvio == u"06000")
      cupons.insert(id, {chave, statusEnvio, QString::number(numero)});
    return texto(junta({QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')), chave, statusEnvio,
                        statusEnvio == u"06000" ? QStringLiteral("Emitido com sucesso") : QStringLiteral("Erro na emissão")}));
  });
  server_.setHandler(kBase + QStringLiteral("consultaoffline"), [this](const RecordedRequest& r) {
    const QString filtro = QString::fromUtf8(QByteArray::fromPercentEncoding(r.rawQuery));
    const QString id = filtro.section(QStringLiteral("idintegracao="), 1).section(u'&', 0, 0);
    if (!cupons.contains(id))
      return texto(QStringLiteral("Nenhum registro foi encontrado"));
    const Cupom& c = cupons.value(id);
    return texto(junta({c.chave, id, c.status, QStringLiteral("SAT"), dataEmissao, horaEmissao, c.numero, QStringLiteral("1"),
                        QStringLiteral("0"), c.status == u"07000" ? QStringLiteral("Cupom cancelado") : QStringLiteral("Cupom emitido")}));
  });
  server_.setHandler(kBase + QStringLiteral("cancela"), [this](const RecordedRequest& r) {
    const QString corpo = QString::fromUtf8(QByteArray::fromPercentEncoding(r.body));
    const QString chave = corpo.section(QStringLiteral("chavenota="), 1).trimmed();
    for (auto it = cupons.begin(); it != cupons.end(); ++it)
      if (it->chave == chave && statusCancelamento == u"07000")
        it->status = QStringLiteral("07000");
    return texto(junta({QStringLiteral("900001"), statusCancelamento,
                        statusCancelamento == u"07000" ? QStringLiteral("Cupom cancelado com sucesso") : QStringLiteral("Erro no cancelamento")}));
  });
  server_.setHandler(kBase + QStringLiteral("imprime"), [](const RecordedRequest&) { return texto(QStringLiteral("OK")); });
}

}  // namespace zorda::edoc::testing
