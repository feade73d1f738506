#include "sales/returns/NorvalisCheckout_API_Conn.h"

#include "framework/DataModule_Library.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/LibrarySettings.h"
#include "framework/FalhaSequencia.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/Webhooks_API_Conn.h"
#include "platform/data/query.h"
#include "platform/net/httpclient.h"
#include "platform/net/neterror.h"
#include "platform/ui/component.h"

#include <QRegularExpression>

namespace zorda::sales::returns {

using zorda::framework::services::ServiceSettings;
using zorda::framework::services::TConexao;
using zorda::net::JsonValue;

namespace {

const char* const kSemConexao = "Não foi possível conectar ao banco de dados.";

// "I" POST, "U" PUT, "G" GET, "D" DELETE, any other letter PATCH.
QByteArray metodo(const QString& operacao) {
  const QString l = operacao.left(1).toUpper();
  if (l == QLatin1String("I"))
    return "POST";
  if (l == QLatin1String("U"))
    return "PUT";
  if (l == QLatin1String("G"))
    return "GET";
  if (l == QLatin1String("D"))
    return "DELETE";
  return "PATCH";
}

QString identificador(const QString& metodoLog) {
  const QString l = metodoLog.left(1).toUpper();
  if (l == QLatin1String("I"))
    return QStringLiteral("INCLUSÃO");
  if (l == QLatin1String("U"))
    return QStringLiteral("ALTERAÇÃO");
  if (l == QLatin1String("G"))
    return QStringLiteral("CONSULTA");
  if (l == QLatin1String("D"))
    return QStringLiteral("EXCLUSÃO");
  return QStringLiteral("PATCH");
}

JsonValue mascarado(const JsonValue& v) {
  if (v.isObject()) {
    JsonValue o = JsonValue::object();
    for (const auto& m : v.members()) o.insert(m.first, mascarado(m.second));
    return o;
  }
  if (v.isArray()) {
    JsonValue a = JsonValue::array();
    for (const auto& i : v.items()) a.append(mascarado(i));
    return a;
  }
  return JsonValue(QStringLiteral("***"));
}

// Masks the members named like "card" below v; tells whether it found one.
bool mascaraCartao(JsonValue& v) {
  bool achou = false;
  if (v.isObject()) {
    JsonValue o = JsonValue::object();
    for (const auto& m : v.members()) {
      if (m.first.contains(QLatin1String("card"), Qt::CaseInsensitive)) {
        o.insert(m.first, mascarado(m.second));
        achou = true;
      } else {
        JsonValue filho = m.second;
        achou = mascaraCartao(filho) || achou;
        o.insert(m.first, filho);
      }
    }
    v = o;
  } else if (v.isArray()) {
    JsonValue a = JsonValue::array();
    for (const auto& i : v.items()) {
      JsonValue filho = i;
      achou = mascaraCartao(filho) || achou;
      a.append(filho);
    }
    v = a;
  }
  return achou;
}

// Whole seconds: a DATE column holds no fraction.
QDateTime agora() {
  const QDateTime t = framework::relogioLocal();
  return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

QString agoraTexto() { return agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

}  // namespace

TNorvalisCheckoutConn::TNorvalisCheckoutConn(ui::TComponent* owner)
    : ui::TComponent(owner, QStringLiteral("NorvalisCheckoutConn")), Conexao(QStringLiteral("NorvalisCheckout")) {
  Conexao.afterConnect = [](zorda::data::Connection& c) {
    // The role's password goes into the statement only, never into a log or an error text.
    zorda::data::setRole(c, QStringLiteral("ZORDA_USER"), framework::LibrarySettings::rolePassword());
    c.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
  };
}

TNorvalisCheckoutConn::~TNorvalisCheckoutConn() {
  Conexao.close();
  destroyComponents();
}

zorda::data::Connection& TNorvalisCheckoutConn::conexao() {
  if (Conexao.isOpen())
    return Conexao;
  // Inside the host there is no application-server context: the library's database is the source.
  if (!framework::DataModule_Library)
    throw ui::Error(QString::fromUtf8(kSemConexao));
  zorda::data::Connection& main = framework::DataModule_Library->Database1;
  QStringList params;
  for (const char* key : {"SERVER NAME", "USER NAME", "PASSWORD"}) {
    const QString v = main.param(QString::fromLatin1(key));
    if (!v.isEmpty())
      params << QString::fromLatin1(key) + QLatin1Char('=') + v;
  }
  if (params.isEmpty())
    throw ui::Error(QString::fromUtf8(kSemConexao));
  Conexao.setDriverName(main.driverName());
  Conexao.setParams(params);
  Conexao.open();
  return Conexao;
}

QString TNorvalisCheckoutConn::RespostaErro(const QString& text) { return TConexao::RetornaErroJson(text).toText(); }

QString TNorvalisCheckoutConn::RespostaExpirada(const QDateTime& agora) {
  // The local time written as if it were UTC.
  const QString data = agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
  JsonValue payment = JsonValue::object();
  payment.insert(QStringLiteral("$id"), QStringLiteral("3"));
  payment.insert(QStringLiteral("price"), QStringLiteral("0"));
  payment.insert(QStringLiteral("numberOfPayments"), QStringLiteral("1"));
  payment.insert(QStringLiteral("createdDate"), data);
  payment.insert(QStringLiteral("status"), QStringLiteral("EXPIRED"));
  JsonValue order = JsonValue::object();
  order.insert(QStringLiteral("$id"), QStringLiteral("2"));
  order.insert(QStringLiteral("orderNumber"), QString());
  order.insert(QStringLiteral("createdDate"), data);
  order.insert(QStringLiteral("payment"), payment);
  JsonValue orders = JsonValue::array();
  orders.append(order);
  JsonValue root = JsonValue::object();
  root.insert(QStringLiteral("$id"), QStringLiteral("1"));
  root.insert(QStringLiteral("productId"), QString());
  root.insert(QStringLiteral("createdDate"), data);
  root.insert(QStringLiteral("orders"), orders);
  return root.toText();
}

QString TNorvalisCheckoutConn::semDadosCartao(const QString& text) {
  if (!text.contains(QLatin1String("card"), Qt::CaseInsensitive))
    return text;
  try {
    JsonValue v = JsonValue::parse(text);
    if (mascaraCartao(v))
      return v.toText();
  } catch (const zorda::net::JsonError&) {
  }
  return text;
}

bool TNorvalisCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso) {
  zorda::data::Query q(&conexao());
  q.sql().setText(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_RECURSO R JOIN ZORDA_MAT.INTEGRACAO_API A "
      "ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API WHERE A.ID_INTEGRACAO_API = :API "
      "AND UPPER(R.NOME_RECURSO) = UPPER(:RECURSO) AND A.URL IS NOT NULL"));
  q.paramByName(QStringLiteral("API")).setAsFloat(AIdAPI.trimmed().toDouble());
  q.paramByName(QStringLiteral("RECURSO")).setAsString(ANomeRecurso);
  q.open();
  return q.field(0).asInteger() > 0;
}

QString TNorvalisCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso) {
  zorda::data::Query q(&conexao());
  q.sql().setText(QStringLiteral(
      "SELECT R.STORED_PROCEDURE FROM ZORDA_MAT.INTEGRACAO_RECURSO R JOIN ZORDA_MAT.INTEGRACAO_API A "
      "ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API WHERE A.ID_INTEGRACAO_API = :API "
      "AND UPPER(R.NOME_RECURSO) = UPPER(:RECURSO) AND A.URL IS NOT NULL ORDER BY R.ID_INTEGRACAO_RECURSO"));
  q.paramByName(QStringLiteral("API")).setAsFloat(AIdAPI.trimmed().toDouble());
  q.paramByName(QStringLiteral("RECURSO")).setAsString(ANomeRecurso);
  q.open();
  return q.isEmpty() ? ANomeRecurso : q.field(0).asString();
}

QString TNorvalisCheckoutConn::RetornaOperacao(const QString& AOperacao) { return TConexao::RetornaOperacao(AOperacao); }

JsonValue TNorvalisCheckoutConn::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao) {
  return TConexao::RetornaHeadJson(ADocumento, AOperacao, Aid_integracao);
}

double TNorvalisCheckoutConn::ProximoValor(const QString& sequencia) {
  const QString nome = sequencia.trimmed();
  static const QRegularExpression valido(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*)?$"));
  try {
    if (!valido.match(nome).hasMatch())
      throw ui::Error(nome);
    zorda::data::Query q(&conexao());
    q.sql().setText(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(nome));
    q.open();
    return q.field(0).asFloat();
  } catch (const std::exception& e) {
    throw ui::Error(zorda::framework::falhaSequencia(nome, e));
  }
}

QString TNorvalisCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao, const JsonValue& AJson,
                                           const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                                           const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                                           bool ADataVigente) {
  QString result = QStringLiteral("OK");
  AJsonRetorno.clear();
  const QString envio = AJson.isObject() || AJson.isArray() ? AJson.toText() : QStringLiteral("{}");
  QString falha;

  zorda::data::Query api(&conexao());
  api.sql().setText(QStringLiteral("SELECT URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN "
                                   "FROM ZORDA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :API"));
  api.paramByName(QStringLiteral("API")).setAsFloat(AIdAPI.trimmed().toDouble());
  api.open();
  if (api.isEmpty() || api.fieldByName(QStringLiteral("URL")).isNull() ||
      api.fieldByName(QStringLiteral("URL")).asString().trimmed().isEmpty()) {
    AStatusCode = 500;
    falha = QStringLiteral("URL API não informado.");
    AJsonRetorno = RespostaErro(falha);
  } else {
    QString url = api.fieldByName(QStringLiteral("URL")).asString().trimmed();
    if (url.endsWith(QLatin1Char('/')))
      url.chop(1);
    const QString recurso = AParametro.isEmpty() ? AServico : AServico + QLatin1Char('/') + AParametro;
    zorda::net::HttpRequest request(metodo(AOperacao), QUrl(url + QLatin1Char('/') + recurso));
    if (AAutenticacao == TAutenticacao::BASIC)
      request.setBasicAuth(api.fieldByName(QStringLiteral("USUARIO")).asString(), api.fieldByName(QStringLiteral("SENHA")).asString());
    else
      request.setBearerToken(tokenBearer.isEmpty() ? api.fieldByName(QStringLiteral("TOKEN")).asString() : tokenBearer);
    request.setJsonBody(envio.toUtf8());
    request.setHeader("Content-Type", "application/json");
    zorda::net::HttpSettings settings = ServiceSettings::http(ServiceSettings::checkoutReadTimeoutMs());
    settings.followRedirects = true;
    try {
      zorda::net::HttpClient http(settings);
      const zorda::net::HttpResponse response = http.send(request);
      AJsonRetorno = response.text();
      AStatusCode = response.status;
      if (response.status > 299) {
        if (AVerificaVigencia && AJsonRetorno.isEmpty() && response.status == 404 && !ADataVigente)
          AJsonRetorno = RespostaExpirada(framework::relogioLocal());
        else
          falha = QStringLiteral("Erro ao executar ") + semDadosCartao(AJsonRetorno);
      }
    } catch (const zorda::net::NetError&) {
      // No answer: nothing of the transport's own text (it may name the peer's address) is shown.
      falha = QStringLiteral("Erro ao executar ");
    }
  }
  api.close();

  if (falha.isNull()) {
    GravaLog(AIdAPI, ARecurso, AJsonRetorno, envio, Aid_integracao, AStatusCode, AMetodoLog);
  } else {
    result = RespostaErro(falha);
    GravaLog(AIdAPI, ARecurso, result, envio, Aid_integracao, AStatusCode, AMetodoLog);
  }
  return result;
}

void TNorvalisCheckoutConn::GravaLog(const QString& AIdAPI, const QString& ARecurso, const QString& ARetorno,
                                     const QString& AEnvio, const QString& AChave, int AStatusCode, const QString& AMetodoLog) {
  if (ARecurso.isEmpty())
    return;  // the token call has no resource: never logged
  try {
    const TConexao::Situacao s = TConexao::situacaoPorStatus(AStatusCode);
    zorda::data::Connection& c = conexao();
    zorda::data::Query r(&c);
    r.sql().setText(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO FROM ZORDA_MAT.INTEGRACAO_RECURSO "
                                   "WHERE UPPER(NOME_RECURSO) = UPPER(:NOME) AND ID_INTEGRACAO_API = :API ORDER BY ID_INTEGRACAO_RECURSO"));
    r.paramByName(QStringLiteral("NOME")).setAsString(ARecurso);
    r.paramByName(QStringLiteral("API")).setAsFloat(AIdAPI.trimmed().toDouble());
    r.open();
    if (r.isEmpty())
      return;
    const double recurso = r.field(0).asFloat();
    r.close();
    const double id = ProximoValor(QStringLiteral("ZORDA_MAT.SQ_INTEGRACAO_LOG"));
    c.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
                             "IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO) "
                             "VALUES (:ID, :RECURSO, :AGORA, :IDENTIFICADOR, :CHAVE, :SITUACAO, :RESOLVE)"),
              {{QStringLiteral("ID"), id},
               {QStringLiteral("RECURSO"), recurso},
               {QStringLiteral("AGORA"), agora()},
               {QStringLiteral("IDENTIFICADOR"), identificador(AMetodoLog)},
               {QStringLiteral("CHAVE"), AChave},
               {QStringLiteral("SITUACAO"), s.situacao},
               {QStringLiteral("RESOLVE"), s.resolve}});
    const QString retorno = semDadosCartao(ARetorno);
    c.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_LOG SET JSON_ENVIO = :ENVIO, JSON_RETORNO = :RETORNO, "
                             "MENSAGEM_RETORNO = :RETORNO WHERE ID_INTEGRACAO_LOG = :ID"),
              {{QStringLiteral("ENVIO"), semDadosCartao(AEnvio)}, {QStringLiteral("RETORNO"), retorno}, {QStringLiteral("ID"), id}});
    c.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO, ULTIMA_MENSAGEM = :MENSAGEM "
                             "WHERE ID_INTEGRACAO_RECURSO = :RECURSO"),
              {{QStringLiteral("PONTEIRO"), agoraTexto()}, {QStringLiteral("MENSAGEM"), s.ultimaMensagem}, {QStringLiteral("RECURSO"), recurso}});
  } catch (...) {
    // A log that cannot be written does not change the call's answer.
  }
}

}  // namespace zorda::sales::returns
