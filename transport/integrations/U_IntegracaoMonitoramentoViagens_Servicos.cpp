// The services every operation of the trip-monitoring screen leans on: the registry row of a resource,
// the integration log, the progress line, the status-code check, the JSON look-up, sequences, and
// the vehicle and order checks of the route planner's answer.
#include "edoc/U_eDoc.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/net/json.h"
#include "platform/ui/component.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Respostas.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_sql.h"

#include <QApplication>
#include <QDateTime>
#include <QPalette>
#include <QRegularExpression>

namespace zorda::transport::integrations {

using namespace zorda::ui;
using zorda::framework::DataModule_Library;

namespace {

constexpr int kLimiteTexto = 2000;
const QString kMascara = QStringLiteral("********");

QString agora() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

}  // namespace

QColor TF_IntegracaoMonitoramentoViagens::corPreto() { return zorda::edoc::clBlack; }
QColor TF_IntegracaoMonitoramentoViagens::corVermelho() { return zorda::edoc::clRed; }
QColor TF_IntegracaoMonitoramentoViagens::corVerde() { return zorda::edoc::clGreen; }
QColor TF_IntegracaoMonitoramentoViagens::corAzul() { return QColor(0, 0, 255); }
QColor TF_IntegracaoMonitoramentoViagens::corDestaque() { return QApplication::palette().color(QPalette::Highlight); }

QString TF_IntegracaoMonitoramentoViagens::numeroTexto(double v) {
  if (v == double(qint64(v)))
    return QString::number(qint64(v));
  return QString::number(v, 'g', 15);
}

void TF_IntegracaoMonitoramentoViagens::abreParametrosIntegracao(const QString& recurso, double idApi) {
  Q_ParametrosIntegracao.close();
  Q_ParametrosIntegracao.paramByName(QStringLiteral("id_integracao_api")).setAsFloat(idApi);
  Q_ParametrosIntegracao.paramByName(QStringLiteral("nome_recurso")).setAsString(recurso);
  Q_ParametrosIntegracao.open();
}

// The registry row's password and token, the action's bearer token and every credential member of a
// JSON text never reach the log.
QString TF_IntegracaoMonitoramentoViagens::mascaraCredenciais(QString texto) const {
  if (texto.isEmpty())
    return texto;
  if (Q_ParametrosIntegracao.isActive() && !Q_ParametrosIntegracao.isEmpty()) {
    for (const char* coluna : {"senha", "token"}) {
      // ApisulLog's token is a short number sent in its own element, which the request masks as an
      // element: a text search would mask the same digits anywhere (an address, a value).
      if (qstrcmp(coluna, "token") == 0 && layoutIntegracao() == QLatin1String("A")) continue;
      const QString segredo = Q_ParametrosIntegracao.fieldByName(QString::fromLatin1(coluna)).asString();
      if (!segredo.isEmpty())
        texto.replace(segredo, kMascara);
    }
  }
  if (!accessToken.isEmpty())
    texto.replace(accessToken, kMascara);
  static const QRegularExpression membro(
      QStringLiteral("(\"(?:token|access_token|refresh_token|password|senha|uuid)\"\\s*:\\s*\")((?:[^\"\\\\]|\\\\.)*)(\")"),
      QRegularExpression::CaseInsensitiveOption);
  texto.replace(membro, QStringLiteral("\\1") + kMascara + QStringLiteral("\\3"));
  static const QRegularExpression bearer(QStringLiteral("(Bearer\\s+)[^\\s\"',;]+"), QRegularExpression::CaseInsensitiveOption);
  texto.replace(bearer, QStringLiteral("\\1") + kMascara);
  return texto;
}

void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const QString& recurso, int tipoOperacao,
                                                            const QString& identificador, const QString& retorno,
                                                            const QString& envio, const QString& chave, int statusCode,
                                                            double idApi) {
  QString operacao;
  switch (tipoOperacao) {
    case 0: operacao = QStringLiteral("INCLUSÃO"); break;
    case 1: operacao = QStringLiteral("ALTERAÇÃO"); break;
    case 2: operacao = QStringLiteral("CONSULTA"); break;
    case 3: operacao = QStringLiteral("EXCLUSÃO"); break;
    case 4: operacao = QStringLiteral("PATCH"); break;
    default: break;
  }
  QString identificadorLog = identificador;
  if (!operacao.isEmpty())
    identificadorLog = identificador.isEmpty() ? operacao : identificador + QLatin1Char(' ') + operacao;
  QString situacao;
  if (statusCode >= 200 && statusCode <= 299)
    situacao = QStringLiteral("Integração Concluida");
  else if (statusCode >= 300 && statusCode <= 414)
    situacao = QStringLiteral("Integração Pendente (Cliente)");
  else if (statusCode >= 500 && statusCode <= 511)
    situacao = QStringLiteral("Integração Pendente (Servidor)");
  else if (statusCode == 999)
    situacao = QStringLiteral("Integração Pendente (Falha)");
  else
    situacao = QStringLiteral("ERRO DESCONHECIDO");
  const int resolve = statusCode >= 200 && statusCode <= 299 ? 0 : 1;

  abreParametrosIntegracao(recurso, idApi);
  if (Q_ParametrosIntegracao.isEmpty())
    return;
  const QString retornoLog = mascaraCredenciais(retorno).left(kLimiteTexto);
  const QString mensagem = layoutIntegracao() == QLatin1String("T") ? vMsgRetorno : retornoLog;
  const double idLog = Sequence(QStringLiteral("zorda_mat.sq_integracao_log"));
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(sql::kGravaLogIntegracao);
  q.paramByName(QStringLiteral("ID_INTEGRACAO_LOG")).setAsFloat(idLog);
  q.paramByName(QStringLiteral("ID_INTEGRACAO_RECURSO"))
      .setAsFloat(Q_ParametrosIntegracao.fieldByName(QStringLiteral("id_integracao_recurso")).asFloat());
  q.paramByName(QStringLiteral("TIMESTAMP_LOG")).setAsString(agora());
  q.paramByName(QStringLiteral("IDENTIFICADOR")).setAsString(mascaraCredenciais(identificadorLog));
  q.paramByName(QStringLiteral("CHAVE")).setAsString(mascaraCredenciais(chave));
  q.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
  q.paramByName(QStringLiteral("JSON_ENVIO")).setAsMemo(mascaraCredenciais(envio));
  q.paramByName(QStringLiteral("JSON_RETORNO")).setAsMemo(retornoLog);
  q.paramByName(QStringLiteral("MENSAGEM_RETORNO")).setAsMemo(mensagem);
  q.paramByName(QStringLiteral("RESOLVE_INTEGRACAO")).setAsInteger(resolve);
  q.execSql();
  // The route planner's answer keeps the time of its own last import as its pointer. The pointer of
  // the authentication resource dates the stored token: only a successful refresh moves it, so a
  // failed one (or a failed run logged under it) never makes an expired token trusted again.
  const bool autenticacaoFalha = recurso.compare(QLatin1String("Authenticate"), Qt::CaseInsensitive) == 0 &&
                                 (statusCode < 200 || statusCode > 299);
  if (recurso != QLatin1String("obterRotas") && !autenticacaoFalha) {
    zorda::data::Query u(&DataModule_Library->Database1);
    u.sql().setText(sql::kPonteiroRecurso);
    u.paramByName(QStringLiteral("ponteiro_integracao")).setAsString(agora());
    u.paramByName(QStringLiteral("id_integracao_recurso"))
        .setAsFloat(Q_ParametrosIntegracao.fieldByName(QStringLiteral("id_integracao_recurso")).asFloat());
    u.execSql();
  }
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& texto, const QColor& cor) {
  if (zorda::edoc::TF_eDoc* edoc = zorda::edoc::F_eDoc.get(); edoc && edoc->isVisible()) {
    edoc->exibirLog(texto, cor);
    return;
  }
  const bool negrito = cor != corPreto();
  memoRetorno->addLine(texto, cor, negrito);
  memoRetorno->addLine(QString(), cor, negrito);
  memoRetorno->repaint();
  QCoreApplication::processEvents();
}

void TF_IntegracaoMonitoramentoViagens::ValidaStatusCode(int statusCode) {
  if (statusCode == 400 || statusCode == 404)
    throw Error(QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API"));
  if (statusCode == 401)
    throw Error(QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
  if (statusCode == 403)
    throw Error(QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet"));
  if (statusCode >= 400 && statusCode <= 499)
    throw Error(QStringLiteral("Falha de Comunicação"));
}

// The text is parsed as it is: accented values come back intact.
QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString& json, const QString& campo) {
  return respostas::campoJson(json, campo);
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const QString& nome) {
  const QString sequencia = nome.trimmed();
  try {
    zorda::data::Query q(&DataModule_Library->Database1);
    q.sql().setText(QStringLiteral("SELECT ") + sequencia + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
    q.open();
    return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
  } catch (...) {
    throw Error(QStringLiteral("Sequence ") + sequencia + QStringLiteral(" não existe!"));
  }
}

double TF_IntegracaoMonitoramentoViagens::VerificaVeiculoPlaca(const QString& placa, double codigoEmpresa,
                                                               double sequencialRomaneio) {
  {
    zorda::data::Query q(&DataModule_Library->Database1);
    q.sql().setText(sql::kVeiculoPlaca);
    q.paramByName(QStringLiteral("placa")).setAsString(placa);
    q.open();
    if (!q.isEmpty())
      return q.fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asFloat();
  }
  zorda::data::Query i(&DataModule_Library->Database1);
  i.sql().setText(sql::kInconsistenciaRoteirizador);
  i.paramByName(QStringLiteral("ID_INCONSISTENCIA")).setAsFloat(Sequence(QStringLiteral("ZORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON")));
  i.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
  i.paramByName(QStringLiteral("DESCRICAO_INCONSISTENCIA")).setAsString(QStringLiteral("Veículo não cadastrado."));
  i.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
  i.paramByName(QStringLiteral("DATA_IMPORTACAO")).setAsDateTime(zorda::framework::RetornaDataServidor());
  i.paramByName(QStringLiteral("PLACA")).setAsString(placa);
  i.execSql();
  // The row must outlive the abort of the route return, which rolls back nothing of it.
  if (DataModule_Library->Database1.inTransaction())
    DataModule_Library->Database1.commit();
  exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), corVermelho());
  Abort();
}

namespace {

bool existePedido(const QString& sql, double codigoEmpresa, double sequencialPedido) {
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido);
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
  q.open();
  return !q.isEmpty();
}

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::PedidoDaEmpresa(const QString&, double codigoEmpresa, double sequencialPedido) {
  if (existePedido(sql::kPedidoDaEmpresa, codigoEmpresa, sequencialPedido))
    return false;
  exibirLog(QStringLiteral("Pedido não é da empresa corrente"), corVermelho());
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::PedidoEmRomaneio(const QString&, double codigoEmpresa, double sequencialPedido) {
  if (!existePedido(sql::kPedidoEmRomaneio, codigoEmpresa, sequencialPedido))
    return false;
  exibirLog(QStringLiteral("Pedido já está vinculado a um romaneio"), corVermelho());
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::PedidoCancelado(const QString&, double codigoEmpresa, double sequencialPedido,
                                                        double sequencialRomaneio) {
  if (!existePedido(sql::kPedidoCancelado, codigoEmpresa, sequencialPedido))
    return false;
  exibirLog(QStringLiteral("O Pedido ") + numeroTexto(sequencialPedido) +
                QStringLiteral(" está cancelado e não será vinculado ao Romaneio ") + numeroTexto(sequencialRomaneio),
            corVermelho());
  return true;
}

}  // namespace zorda::transport::integrations
