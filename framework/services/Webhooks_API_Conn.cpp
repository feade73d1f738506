#include "framework/services/Webhooks_API_Conn.h"

#include "framework/DataModule_Library.h"
#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/services/ServiceSettings.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/net/httpclient.h"
#include "platform/net/neterror.h"

#include <QDateTime>

namespace zorda::framework::services {

ui::LibraryGlobal<TConexao> Conexao_API;

namespace {
const QString kForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Norvalis ERP! Campos esperados: status e message, por favor verifique!");

// An error whose answer of record is the body received.
struct RespostaForaDoPadrao {
  QString body;
};
}  // namespace

TConexao::TConexao(ui::TComponent* owner) : ui::TComponent(owner, QStringLiteral("Conexao_API")), Conexao(QStringLiteral("Conexao")) {
  zorda::data::Connection& main = DataModule_Library->Database1;
  Conexao.setDriverName(main.driverName());
  QStringList params;
  for (const char* key : {"SERVER NAME", "USER NAME", "PASSWORD"}) {
    const QString v = main.param(QString::fromLatin1(key));
    if (!v.isEmpty())
      params << QString::fromLatin1(key) + QLatin1Char('=') + v;
  }
  Conexao.setParams(params);
  Conexao.afterConnect = [](zorda::data::Connection& c) {
    zorda::data::setRole(c, QStringLiteral("ZORDA_USER"), LibrarySettings::rolePassword());
  };
  Conexao.open();
}

TConexao::~TConexao() {
  Conexao.close();
  destroyComponents();
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
  zorda::data::Query q(&Conexao);
  q.sql().setText(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_RECURSO R JOIN ZORDA_MAT.INTEGRACAO_API A "
      "ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API WHERE UPPER(R.NOME_RECURSO) = UPPER(:RECURSO) "
      "AND INSTR(UPPER(A.NOME), UPPER(:API)) > 0 AND A.URL IS NOT NULL"));
  q.paramByName(QStringLiteral("RECURSO")).setAsString(ANomeRecurso);
  q.paramByName(QStringLiteral("API")).setAsString(ANomeApi);
  q.open();
  return q.field(0).asInteger() > 0;
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
  zorda::data::Query q(&Conexao);
  q.sql().setText(QStringLiteral(
      "SELECT R.STORED_PROCEDURE FROM ZORDA_MAT.INTEGRACAO_RECURSO R JOIN ZORDA_MAT.INTEGRACAO_API A "
      "ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API WHERE UPPER(R.NOME_RECURSO) = UPPER(:RECURSO) "
      "AND INSTR(UPPER(A.NOME), UPPER(:API)) > 0 AND A.URL IS NOT NULL AND R.STORED_PROCEDURE IS NOT NULL "
      "ORDER BY R.ID_INTEGRACAO_RECURSO"));
  q.paramByName(QStringLiteral("RECURSO")).setAsString(ANomeRecurso);
  q.paramByName(QStringLiteral("API")).setAsString(ANomeApi);
  q.open();
  return q.isEmpty() ? ANomeRecurso : q.field(0).asString();
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) {
  zorda::data::Query q(&Conexao);
  q.sql().setText(QStringLiteral(
      "SELECT R.NOME_RECURSO FROM ZORDA_MAT.INTEGRACAO_RECURSO R JOIN ZORDA_MAT.INTEGRACAO_API A "
      "ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API WHERE UPPER(R.STORED_PROCEDURE) = UPPER(:SERVICO) "
      "AND INSTR(UPPER(A.NOME), UPPER(:API)) > 0 AND A.URL IS NOT NULL ORDER BY R.ID_INTEGRACAO_RECURSO"));
  q.paramByName(QStringLiteral("SERVICO")).setAsString(AServico);
  q.paramByName(QStringLiteral("API")).setAsString(ANomeApi);
  q.open();
  return q.isEmpty() ? AServico : q.field(0).asString();
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
  const QString first = AOperacao.left(1).toUpper();
  if (first == QLatin1String("D"))
    return QStringLiteral("delete");
  if (first == QLatin1String("I"))
    return QStringLiteral("insert");
  return QStringLiteral("update");
}

zorda::net::JsonValue TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao) {
  zorda::net::JsonValue o = zorda::net::JsonValue::object();
  o.insert(QStringLiteral("documento"), ADocumento);
  o.insert(QStringLiteral("operacao"), AOperacao);
  bool ok = false;
  const double id = Aid_integracao.toDouble(&ok);
  o.insert(QStringLiteral("id_integracao"), ok ? zorda::net::JsonValue::numberFromText(Aid_integracao.trimmed()) : zorda::net::JsonValue(id));
  return o;
}

zorda::net::JsonValue TConexao::RetornaErroJson(const QString& text) {
  zorda::net::JsonValue o = zorda::net::JsonValue::object();
  o.insert(QStringLiteral("errorCode"), QStringLiteral("404"));
  o.insert(QStringLiteral("status"), QStringLiteral("Erro"));
  o.insert(QStringLiteral("message"), text);
  return o;
}

TConexao::Situacao TConexao::situacaoPorStatus(int status) {
  if (status >= 200 && status <= 299)
    return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
  if (status >= 300 && status <= 414)
    return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), 1};
  if (status >= 500 && status <= 511)
    return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), 1};
  if (status == 10061)
    return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
  return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), 1};
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const zorda::net::JsonValue& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
  zorda::data::Query api(&Conexao);
  api.sql().setText(QStringLiteral("SELECT URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA FROM ZORDA_MAT.INTEGRACAO_API "
                                   "WHERE UPPER(NOME) = UPPER(:API) ORDER BY ID_INTEGRACAO_API"));
  api.paramByName(QStringLiteral("API")).setAsString(ANomeApi);
  api.open();
  if (api.isEmpty() || api.fieldByName(QStringLiteral("URL")).isNull())
    return RetornaErroJson(QStringLiteral("URL API não informado.")).toText();
  QString url = api.fieldByName(QStringLiteral("URL")).asString().trimmed();
  if (url.endsWith(QLatin1Char('/')))
    url.chop(1);
  const QString usuario = api.fieldByName(QStringLiteral("USUARIO")).asString();
  const QString senha = api.fieldByName(QStringLiteral("SENHA")).asString();
  const QString envio = AJson.toText();

  QString body;
  bool keptBody = false;
  try {
    const QString op = AOperacao.left(1).toUpper();
    const QByteArray verb = op == QLatin1String("I") ? "POST" : op == QLatin1String("U") ? "PUT" : op == QLatin1String("D") ? "DELETE" : "";
    if (verb.isEmpty())
      throw RespostaForaDoPadrao{QString()};  // nothing is sent for another operation letter
    zorda::net::HttpRequest request(verb, QUrl(url + QLatin1Char('/') + AServico));
    request.setJsonBody(AJson.toUtf8());
    request.setHeader("Content-Type", "application/json");
    request.setHeader("Content-Encoding", "UTF-8");
    request.setHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setBasicAuth(usuario, senha);
    zorda::net::HttpSettings settings = ServiceSettings::http(ServiceSettings::webhookReadTimeoutMs());
    settings.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
    zorda::net::HttpClient http(settings);
    const zorda::net::HttpResponse response = http.send(request);
    AStatusCode = response.status;
    body = response.text();
    if (!response.isSuccess()) {
      QString result = body;
      if (response.status == 403 && body.isEmpty())
        result = RetornaErroJson(QStringLiteral("403 : Permissão negada")).toText();
      GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, Aid_integracao, AStatusCode, envio, result, QString());
      return result;
    }
    const LeituraResposta leitura = LeResposta(body, AJsonRetorno != QLatin1String("N"));
    body = leitura.corpo;
    if (leitura.tipo == LeituraResposta::Tipo::ForaDoPadrao)
      throw RespostaForaDoPadrao{body};
    GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, Aid_integracao, AStatusCode, envio, body, QString());
    switch (leitura.tipo) {
      case LeituraResposta::Tipo::Ok:
        return QStringLiteral("OK");
      case LeituraResposta::Tipo::Recusa:
        throw ui::Error(leitura.mensagem);
      default:
        return body;
    }
  } catch (const RespostaForaDoPadrao& e) {
    body = e.body;
    keptBody = true;
    AStatusCode = 404;
    GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, Aid_integracao, AStatusCode, envio, body, kForaDoPadrao);
    throw ui::Error(kForaDoPadrao);
  } catch (const ui::Error& e) {
    Q_UNUSED(keptBody);
    AStatusCode = 404;
    const QString result = RetornaErroJson(e.text()).toText();
    GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, Aid_integracao, AStatusCode, envio, result, QString());
    throw;
  } catch (const zorda::net::NetError& e) {
    AStatusCode = e.kind() == zorda::net::NetError::Kind::ConnectionRefused ? 10061 : 404;
    const QString result = RetornaErroJson(e.message()).toText();
    GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, Aid_integracao, AStatusCode, envio, result, QString());
    throw ui::Error(e.message());
  } catch (const zorda::net::JsonError& e) {
    AStatusCode = 404;
    const QString result = RetornaErroJson(e.message()).toText();
    GravaLogIntegracao(ANomeApi, AServico, AMetodoLog, Aid_integracao, AStatusCode, envio, result, QString());
    throw ui::Error(e.message());
  }
}

TConexao::LeituraResposta TConexao::LeResposta(const QString& body, bool devolveCorpo) {
  LeituraResposta l;
  l.corpo = body;
  const int at = int(l.corpo.indexOf(QLatin1String("\"mensagem\"")));
  if (at >= 0)
    l.corpo.replace(at, 10, QStringLiteral("\"message\""));
  if (!(l.corpo.contains(QLatin1String("status")) && l.corpo.contains(QLatin1String("message"))))
    return l;
  l.tipo = LeituraResposta::Tipo::Corpo;
  if (devolveCorpo)
    return l;
  zorda::net::JsonValue answer;
  try {
    answer = zorda::net::JsonValue::parse(l.corpo);
  } catch (const zorda::net::JsonError& e) {
    l.tipo = LeituraResposta::Tipo::Recusa;
    l.mensagem = e.message();
    return l;
  }
  if (!answer.isObject() || !answer.contains(QStringLiteral("status")))
    return l;
  if (answer.value(QStringLiteral("status")).toString() != QLatin1String("OK")) {
    l.tipo = LeituraResposta::Tipo::Recusa;
    l.mensagem = answer.value(QStringLiteral("message")).toString();
    return l;
  }
  l.tipo = LeituraResposta::Tipo::Ok;
  return l;
}

void TConexao::GravaLogIntegracao(const QString& ANomeApi, const QString& AServico, const QString& AMetodoLog,
                                  const QString& Aid_integracao, int AStatusCode, const QString& AEnvio,
                                  const QString& ARetorno, const QString& AErro) {
  const QString nome = RetornaNomeRecurso(ANomeApi, AServico);
  zorda::data::Query r(&Conexao);
  r.sql().setText(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO FROM ZORDA_MAT.INTEGRACAO_RECURSO "
                                 "WHERE UPPER(NOME_RECURSO) = UPPER(:NOME) AND INSTR(UPPER(STORED_PROCEDURE), UPPER(:SERVICO)) > 0 "
                                 "ORDER BY ID_INTEGRACAO_RECURSO"));
  r.paramByName(QStringLiteral("NOME")).setAsString(nome);
  r.paramByName(QStringLiteral("SERVICO")).setAsString(AServico);
  r.open();
  if (r.isEmpty())
    return;  // no resource, no log
  const double recurso = r.field(0).asFloat();
  r.close();

  const QString m = AMetodoLog.left(1).toUpper();
  const QString identificador = m == QLatin1String("I")   ? QStringLiteral("INCLUSÃO")
                                : m == QLatin1String("U") ? QStringLiteral("ALTERAÇÃO")
                                : m == QLatin1String("G") ? QStringLiteral("CONSULTA")
                                : m == QLatin1String("D") ? QStringLiteral("EXCLUSÃO")
                                                          : QStringLiteral("PATCH");
  const Situacao s = situacaoPorStatus(AStatusCode);
  const double id = ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_INTEGRACAO_LOG"));
  const qint64 resolvidos = Conexao.execute(
      QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_LOG SET ID_RESOLVE_INTEGRACAO = :ID, RESOLVE_INTEGRACAO = 0 "
                     "WHERE ID_INTEGRACAO_RECURSO = :RECURSO AND IDENTIFICADOR = :IDENTIFICADOR AND CHAVE = :CHAVE "
                     "AND RESOLVE_INTEGRACAO = 1 AND ID_INTEGRACAO_LOG < :ID"),
      {{QStringLiteral("ID"), id}, {QStringLiteral("RECURSO"), recurso}, {QStringLiteral("IDENTIFICADOR"), identificador},
       {QStringLiteral("CHAVE"), Aid_integracao}});
  Conexao.execute(
      QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
                     "IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO) "
                     "VALUES (:ID, :RECURSO, :AGORA, :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :RESOLVE)"),
      {{QStringLiteral("ID"), id},
       {QStringLiteral("RECURSO"), recurso},
       {QStringLiteral("AGORA"), QDateTime::currentDateTime()},
       {QStringLiteral("IDENTIFICADOR"), identificador},
       {QStringLiteral("CHAVE"), Aid_integracao},
       {QStringLiteral("SITUACAO"), s.situacao},
       {QStringLiteral("ENVIO"), AEnvio},
       {QStringLiteral("RETORNO"), ARetorno},
       {QStringLiteral("MENSAGEM"), AErro.isEmpty() ? ARetorno : AErro},
       {QStringLiteral("RESOLVE"), s.resolve}});
  if (resolvidos == 0)
    Conexao.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO, "
                                   "ULTIMA_MENSAGEM = :MENSAGEM WHERE ID_INTEGRACAO_RECURSO = :RECURSO"),
                    {{QStringLiteral("PONTEIRO"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
                     {QStringLiteral("MENSAGEM"), s.ultimaMensagem},
                     {QStringLiteral("RECURSO"), recurso}});
}

}  // namespace zorda::framework::services
