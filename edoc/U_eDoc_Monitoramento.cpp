// The hand-over of loads to the transport integrations after an NF-e send or cancellation: the trip
// registered with (or cancelled at) the route-monitoring service, the traceability data sent, and the
// trip-monitoring screen run hidden on each load. The integrations live in a library that links this
// one (never the reverse): they install their calls through the seams below when PatchFaturamento
// loads. Every failure stays with its load and is reported in the progress log.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QHash>

namespace zorda::edoc {

namespace {

// One hand-over per loaded library: each library has its own application.
QHash<TApplication*, TIntegracaoMonitoramentoViagem>& integracoes() {
  // Built on the first call, so a library that installs its calls while loading does not depend on
  // the order in which static objects are initialised.
  static QHash<TApplication*, TIntegracaoMonitoramentoViagem> i;
  return i;
}
QHash<TApplication*, TIntegracoesTransporte>& transporte() {
  static QHash<TApplication*, TIntegracoesTransporte> t;
  return t;
}

const QString kFaltaIntegracao = QStringLiteral("a integração de monitoramento de viagens (PatchFaturamento)");

// The loads of the notes under key 1 (a transhipment under its master load), with their carrier's
// monitoring switch and the counts of notes not yet invoiced ('G') and invoiced ('I').
const char* const kSqlRomaneioEnvioXMLMonitoramento =
    "SELECT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) AS UTILIZA_SISTEMA_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,"
    "       R.POSSUI_ROMANEIO_TRANSBORDO,"
    "       (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA X WHERE X.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "           AND NVL(X.SITUACAO, 'G') = 'G') AS POSSUI_NOTA_PENDENTES,"
    "       (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA X WHERE X.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "           AND X.SITUACAO = 'I') AS POSSUI_NOTA_APROVADAS,"
    "       NVL(R.STATUS_MONITORAMENTO, 'P') AS STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI"
    "  FROM ZORDA_VEN.ROMANEIO R LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
    " WHERE R.SEQUENCIAL_ROMANEIO IN ("
    "       SELECT CASE WHEN NVL(RO.TRANSBORDO_CARGA, 0) = 1 AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL"
    "                   THEN RO.SEQUENCIAL_ROMANEIO_MESTRE ELSE RO.SEQUENCIAL_ROMANEIO END"
    "         FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ROMANEIO RO"
    "        WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)"
    "          AND RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO)"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

// The loads handed over by billing (key 14) of companies whose trips go through the screen.
const char* const kSqlRomaneioEnvioMonitoramentoViagem =
    "SELECT VP.UTILIZA_MONITORAMENTO_VIAGEM, R.SEQUENCIAL_ROMANEIO, R.POSSUI_ROMANEIO_TRANSBORDO,"
    "       (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA X WHERE X.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "           AND NVL(X.SITUACAO, 'G') = 'G') AS POSSUI_NOTA_PENDENTES,"
    "       (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA X WHERE X.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "           AND X.SITUACAO = 'I') AS POSSUI_NOTA_APROVADAS,"
    "       NVL(R.STATUS_MONITORAMENTO, 'P') AS STATUS_MONITORAMENTO"
    "  FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.PARAMETROS VP"
    " WHERE VP.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND VP.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND VP.LAYOUT_INTEGRACAO IN ('T', 'A')"
    "   AND R.SEQUENCIAL_ROMANEIO IN ("
    "       SELECT CASE WHEN NVL(RO.TRANSBORDO_CARGA, 0) = 1 AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL"
    "                   THEN RO.SEQUENCIAL_ROMANEIO_MESTRE ELSE RO.SEQUENCIAL_ROMANEIO END"
    "         FROM ZORDA_VEN.ROMANEIO RO WHERE RO.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14))"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

// The invoiced loads of the notes under key 1 whose customer takes part in traceability.
const char* const kSqlRomaneioXMLSafeTrace =
    "SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)"
    "   AND NS.SITUACAO = 'I' AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND C.ATIVO_SAFE_TRACE = 1"
    "   AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO";

// The caller owns the opened query. The statements passed here have no parameters: they take their
// ids from ZORDA.CLAUSULA_IN, so the rows of key 1 or 14 must be there before this call.
std::unique_ptr<zorda::data::Query> abre(const char* sql) {
  auto q = zorda::framework::novaQuery(QString::fromUtf8(sql));
  q->open();
  return q;
}

// A number read as a number ("0", "0.0"); anything else is not.
bool numeroZero(const QString& texto) {
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  return ok && v == 0;
}

}  // namespace

// Installing again for the same application replaces the earlier call, and an empty function takes
// it out.
void setIntegracaoMonitoramentoViagem(TApplication* app, TIntegracaoMonitoramentoViagem integracao) {
  if (integracao)
    integracoes().insert(app, std::move(integracao));
  else
    integracoes().remove(app);
}

// Gives an empty function when the current application has nothing installed, so the result must
// be tested before it is called.
TIntegracaoMonitoramentoViagem integracaoMonitoramentoViagem() { return integracoes().value(TApplication::current()); }

// One of the three calls is enough to keep the entry, so having an entry does not mean that each
// call is set, and users test the one they need. Log writers alone do not count: a set with
// nothing else removes the entry.
void setIntegracoesTransporte(TApplication* app, const TIntegracoesTransporte& integracoes) {
  if (integracoes.enviarViagem || integracoes.cancelarViagem || integracoes.enviarSafeTrace)
    transporte().insert(app, integracoes);
  else
    transporte().remove(app);
}

TIntegracoesTransporte integracoesTransporte() { return transporte().value(TApplication::current()); }

// Applies the same switch and layout conditions as kSqlRomaneioEnvioMonitoramentoViagem, so the
// two must change together. The company here is that of the current list, while the statement uses
// the company of each load.
bool TF_eDoc::monitoramentoViagemIntegrado() {
  zorda::data::Query* lista = listaAtual();
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  // Without a list the company is 0; if no parameters row matches, the answer is false.
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(lista ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0);
  q->open();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).asInteger() != 1)
    return false;
  const QString layout = q->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString();
  return layout == QLatin1String("T") || layout == QLatin1String("A");
}

namespace {
// The integration's log writer on the manager's progress log, else the manager's own.
std::function<void(const QString&, const QColor&)> escritor(
    TF_eDoc& f, const std::function<void(TRichEdit*, const QString&, const QColor&)>& linhaLog) {
  // The form is captured by reference and the log call by copy, so the writer may outlive the
  // integration set it came from but not the form.
  return [&f, linhaLog](const QString& texto, const QColor& cor) {
    if (linhaLog)
      linhaLog(f.RichProgresso, texto, cor);
    else
      f.exibirLog(texto, cor);
  };
}

double empresaLista(TF_eDoc& f) {
  zorda::data::Query* lista = f.listaAtual();
  return lista ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}
}  // namespace

// Each due load is sent in its own try, so a failure becomes a red line and the loop goes on to
// the next one. The company is read once from the current list and used for all the loads.
void TF_eDoc::enviarXMLViagemMonitoramento() {
  const TIntegracoesTransporte t = integracoesTransporte();
  const auto linha = escritor(*this, t.linhaLogMonitoramento);
  // A note on load 20, marked as transhipment with master 10, brings in load 10, and the note
  // counts are then those of load 10. The counts cover all the notes of the load, also those
  // outside the selection.
  auto q = abre(kSqlRomaneioEnvioXMLMonitoramento);
  const double empresa = empresaLista(*this);
  for (q->first(); !q->eof(); q->next()) {
    // A load waits until none of its notes is pending. With three notes, two 'I' and one with no
    // SITUACAO, the null counts as 'G', the pending count is 1 and the load is skipped. A null
    // STATUS_MONITORAMENTO arrives as 'P' and therefore can be sent.
    if (q->fieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).asInteger() != 1 ||
        q->fieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).asInteger() != 0 ||
        q->fieldByName(QStringLiteral("STATUS_MONITORAMENTO")).asString() != QLatin1String("P"))
      continue;
    const QString romaneio = q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
    try {
      linha(QStringLiteral(" "), clBlack);
      linha(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") + romaneio, clBlack);
      // Tested inside the try so that the missing integration is logged against this load through
      // the catch below, and only when some load is really due.
      if (!t.enviarViagem)
        indisponivel(QStringLiteral("Monitoramento"), kFaltaIntegracao);
      const TRetornoMonitoramento r = t.enviarViagem(empresa, q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), true);
      // Zero and negative codes are both refusals. They come back as a result and not as an
      // exception, so they are logged here and not in the catch.
      if (r.codigo > 0) {
        linha(QStringLiteral("Envio do XML Concluído!"), clGreen);
        linha(r.mensagem, clGreen);
      } else {
        linha(QStringLiteral("Erro: ") + r.mensagem, clRed);
      }
    } catch (const std::exception& e) {
      linha(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + romaneio + QStringLiteral(". Erro: ") +
                exceptionText(e),
            clRed);
    }
  }
}

// Uses the statement of enviarXMLViagemMonitoramento with the opposite conditions: the trip must
// have left status 'P', and no invoiced note may remain on the load.
void TF_eDoc::cancelarIntegracaoViagem() {
  const TIntegracoesTransporte t = integracoesTransporte();
  const auto linha = escritor(*this, t.linhaLogMonitoramento);
  auto q = abre(kSqlRomaneioEnvioXMLMonitoramento);
  const double empresa = empresaLista(*this);
  for (q->first(); !q->eof(); q->next()) {
    const QString status = q->fieldByName(QStringLiteral("STATUS_MONITORAMENTO")).asString();
    // A load with two notes that are neither pending nor 'I' has both counts at 0 and, in status
    // 'A' or 'M', is cancelled. If one of them is still 'I', the second count is 1 and the trip
    // stays registered.
    if (q->fieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).asInteger() != 1 ||
        q->fieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).asInteger() != 0 ||
        (status != QLatin1String("A") && status != QLatin1String("M")) ||
        q->fieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS")).asInteger() != 0)
      continue;
    const QString romaneio = q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
    try {
      linha(QString(), clBlack);
      linha(QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."), clBlack);
      if (!t.cancelarViagem)
        indisponivel(QStringLiteral("Cancela"), kFaltaIntegracao);
      // The cancellation identifies the trip by the protocol stored on the load, with the load
      // number as text, whereas sending passes that number as a double.
      const TRetornoMonitoramento r =
          t.cancelarViagem(q->fieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).asString(), romaneio, QString(), true, empresa);
      if (r.codigo <= 0) {
        linha(QStringLiteral("Erro: ") + r.mensagem, clRed);
      } else {
        linha(QStringLiteral("Integração Viagem Cancelada! ") + r.mensagem, clGreen);
        linha(r.mensagem, clGreen);
      }
    } catch (const std::exception& e) {
      linha(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + romaneio + QStringLiteral(". Erro: ") +
                exceptionText(e),
            clRed);
    }
  }
}

// Unlike the trip calls, enviarSafeTrace has no result that is looked at: returning counts as
// success and an exception as failure.
void TF_eDoc::enviarXMLSafeTrace() {
  const TIntegracoesTransporte t = integracoesTransporte();
  const auto linha = escritor(*this, t.linhaLogSafeTrace);
  // DISTINCT gives one row to a load with five matching notes, so it is sent once. The statement
  // already holds all the conditions, which is why the loop below skips nothing.
  auto q = abre(kSqlRomaneioXMLSafeTrace);
  const double empresa = empresaLista(*this);
  // Without the integration nobody records the failure: the log says what is missing, once.
  if (!t.enviarSafeTrace) {
    // With no load due the missing integration is of no consequence, so nothing is logged.
    if (q->isEmpty())
      return;
    // The exception is turned into a log line here, so the caller carries on after the missing
    // integration is reported.
    try {
      indisponivel(QStringLiteral("Envia"), kFaltaIntegracao);
    } catch (const std::exception& e) {
      exibirLog(exceptionText(e), clRed);
    }
    return;
  }
  for (q->first(); !q->eof(); q->next()) {
    const QString romaneio = q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
    try {
      linha(QStringLiteral(" "), clBlack);
      linha(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") + romaneio, clBlack);
      t.enviarSafeTrace(empresa, q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), true);
      // Reached only when the call above did not throw; after a failure this method adds no line
      // of its own.
      linha(QStringLiteral("Envio do XML Concluído!"), clGreen);
    } catch (const std::exception&) {
      // The integration records its own failure.
    }
  }
}

// Works on the loads of key 14, not on the notes of key 1, so billing must have stored them before
// this runs. The installed screen does the sending, and its returned text goes to the manager's
// own log.
void TF_eDoc::integrarMonitoramentoViagem() {
  auto q = abre(kSqlRomaneioEnvioMonitoramentoViagem);
  // Written as soon as the statement returns a load, even if the conditions in the loop then skip
  // them all.
  if (!q->isEmpty())
    exibirLog(QStringLiteral("Iniciando Integração"), clBlack);
  const int empresa = int(empresaLista(*this));
  for (q->first(); !q->eof(); q->next()) {
    const QString status = q->fieldByName(QStringLiteral("STATUS_MONITORAMENTO")).asString();
    // Here a status that reads as zero counts as not sent, just like 'P': "0" and "0.0" pass,
    // while "A" or "1" skips the load. The sending under key 1 accepts 'P' alone.
    if (q->fieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).asInteger() != 1 ||
        q->fieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).asInteger() != 0 ||
        (status != QLatin1String("P") && !numeroZero(status)))
      continue;
    const QString romaneio = q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
    try {
      exibirLog(QStringLiteral(" "), clBlack);
      // Looked up within the try, so a missing screen is reported on each due load and does not
      // stop the loop.
      const TIntegracaoMonitoramentoViagem tela = integracaoMonitoramentoViagem();
      if (!tela)
        indisponivel(QStringLiteral("Envia"),
                     QStringLiteral("a tela \"Integração Monioramento de Viagem\" (TF_IntegracaoMonitoramentoViagens)"));
      const TEnvioMonitoramentoViagem envio = tela(this, empresa, q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
      // vViagemFaturada alone decides the outcome; memoRetorno is shown in both cases, as the
      // result or as the reason for the failure.
      if (envio.vViagemFaturada) {
        exibirLog(QStringLiteral("Envio da Integração Concluída!"), clGreen);
        exibirLog(envio.memoRetorno, clGreen);
      } else {
        exibirLog(QStringLiteral("Erro: ") + envio.memoRetorno, clRed);
      }
    } catch (const std::exception& e) {
      exibirLog(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ") + romaneio +
                    QStringLiteral(". Erro: ") + exceptionText(e),
                clRed);
    }
  }
}

void TF_eDoc::BtnMonitoramentoClick(TComponent* /*Sender*/) {
  // A direct call to the handler does not go through the button, so the disabled state has to be
  // tested here as well.
  if (!BtnMonitoramento->isEnabled())
    return;
  // Anything other than a yes, including closing the dialog, leaves without sending.
  if (MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The loads of the notes of the last selection (key 1).
  enviarXMLViagemMonitoramento();
}

}  // namespace zorda::edoc
