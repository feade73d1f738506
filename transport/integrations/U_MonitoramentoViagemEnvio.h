#pragma once
// The trip send and cancel at the trip-monitoring service that the e-document manager runs per load
// (companies with UTILIZA_MONITORAMENTO_VIAGEM 1 and LAYOUT_INTEGRACAO "R"), the XML copies of the
// exchange, the load's columns that record the outcome and the log-line routine of its caller.
// The password (WEB_SERVICE_SENHA) goes only into the request: never into a copy, a message or a
// table.

#include "platform/data/connection.h"
#include "platform/net/datacontract.h"

#include <QColor>
#include <QString>

namespace zorda::ui {
class TRichEdit;
}

namespace zorda::transport::integrations {

// The operation a copy records.
enum class TServico { ImportarViagem, CancelarViagem };

// The XML copy of a record: request form (the operation element with "Login", an empty "Senha" and
// the record) or answer form (<operation>Response holding the record, itself named so).
QString GeraXMLMonitoramento(const zorda::net::dc::DataObject& objeto, const QString& login, TServico servico,
                             bool retorno, const QString& ns);

// Stores the send's outcome on the load: the two copies always; code > 0: "A" with the server's
// date, the database user and the code as protocol; else "P" with those three empty.
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigo, double sequencialRomaneio,
                             zorda::data::Connection* database);
// Stores an accepted cancellation (code > 0): "C" with the server's date and the database user. A
// refused one changes nothing.
void GravaCancelamentoMonitoramento(int codigo, double sequencialRomaneio, zorda::data::Connection* database);

// Registers the load's trip (`ImportarViagem`). code: the answer's `Id`, -1 without an answer;
// mensagem: "<Id> - <Mensagem>", a parameter message, or "Falha no envio do XML. Erro: " + cause.
void EnviarViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& codigo, double codigoEmpresa,
                               double sequencialRomaneio, bool grava, QString& mensagem);
// Cancels a trip (`CancelarViagem`, CODIGO_CANCELAMENTO as `Anomalia`).
void CancelarViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj, double codigoEmpresa,
                                 QString& xmlRetorno, int& codigo, bool grava, QString& mensagem);

// One line of the caller's log in its colour, bold unless black; then focus, repaint and the
// pending events, so that it shows at once.
void AdicionaLinhaLogMonitoramento(zorda::ui::TRichEdit* log, const QString& texto, const QColor& cor);

}  // namespace zorda::transport::integrations
