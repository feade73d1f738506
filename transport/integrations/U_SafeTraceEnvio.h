#pragma once
// The traceability send of a load that the e-document manager runs per load: per order the message
// is built, stored (ZORDA_VEN.SAFETRACE per load, SAFETRACE_PEDIDO per order), read back on the
// library's connection "Data_Base" and handed to the provider's native library; a failure marks the
// load "P", queues a notice to the company's traceability contact and is raised.
//
// Settings: the library's file name beside the host executable (ZORDA_SAFETRACE_LIBRARY /
// "safetrace/library", default "DLLSafeTrace.so"). SENHA_SAFE_TRACE goes only into the library call.

#include "platform/data/connection.h"
#include "platform/net/xmlsender.h"
#include "transport/integrations/U_SafeTraceMensagem.h"

#include <QColor>

namespace zorda::ui {
class TRichEdit;
}

namespace zorda::transport::integrations {

// The absolute path of the provider's library: the host executable's folder and the file name set.
QString CaminhoDLLSafeTrace();

// Sends the traceability of every order of the load. `mensagem` is taken as empty (the caller's only
// use): every order's message is built and stored afresh. `sender`: the native library by default.
// Parameter faults and every later failure are raised as ESafeTrace; the later ones as "Falha no
// envio do XML. Erro: " + cause, after the load went to "P" and the notice was queued.
void EnviarIntegracaoSafeTrace(QString& mensagem, bool grava, double codigoEmpresa, double sequencialRomaneio,
                               zorda::net::XmlSender* sender = nullptr);

// Stores a message: the whole one on the load's row, each order alone on its own row.
void GravaXMLSafeTrace(const romaneio& r, double sequencialRomaneio, zorda::data::Connection* database);
// The load's row: SITUACAO, with DATA_ENVIO and USUARIO_ENVIO (always in the first, only for "E" in
// the second).
void AtualizaEnvioSafeTrace(const QString& situacao, double sequencialRomaneio, zorda::data::Connection* database);
void AtualizaSituacaoSafeTrace(const QString& situacao, double sequencialRomaneio, zorda::data::Connection* database);
// Queues the failure notice (ZORDA.NOTIFICACAO) from the company's template; a failure to queue shows
// "Erro ao gerar Notificação. Erro: " + its text and goes no further.
void NotificaFalhaSafeTrace(const QString& destinatario, const QString& retorno, double codigoEmpresa,
                            double idAutoTexto, double sequencialRomaneio, zorda::data::Connection* database);

// One line of the caller's log in its colour, bold unless black; then focus, repaint, pending events.
void AdicionaLinhaLogSafeTrace(zorda::ui::TRichEdit* log, const QString& texto, const QColor& cor);

}  // namespace zorda::transport::integrations
