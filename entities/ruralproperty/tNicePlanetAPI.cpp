/*
 * Turns calls on rural properties, ranchers and monitoring requests into HTTP exchanges with the
 * SMGEO service and records their outcome in the integration log. An exchange runs in a fixed
 * order: authenticate, resolve the resource by name, send, interpret the JSON answer, log.
 * buscarRecurso leaves the address and resource id in FServicoHost and FServicoIdRecurso, shared
 * by all the operations, so each lookup replaces the one before and logging has to happen before
 * the next. Transport errors travel in FErroTransporte and become ErroNicePlanet exceptions;
 * operacaoRegistro and obterMonitoramento turn such failures into result fields, while the list
 * lookups let them through.
 */
#include "entities/ruralproperty/tNicePlanetAPI.h"

#include "framework/services/ServiceSettings.h"
#include "platform/net/httpclient.h"
#include "platform/net/multipart.h"
#include "platform/net/neterror.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace zorda::entities {

using zorda::net::JsonValue;
using zorda::ui::TMsgDlgBtn;
using zorda::ui::TMsgDlgType;

// The message is held twice: as standard text for what(), and as the original QString, which
// textoDe returns so that accented letters need no conversion back.
ErroNicePlanet::ErroNicePlanet(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

const char* const kSucesso = "Operação realizada com sucesso!";
const char* const kExecutada = "Executada";
const char* const kFalhaExecucao = "Falha na Execução";

[[noreturn]] void falha(const QString& texto) { throw ErroNicePlanet(texto); }

// The text a caught failure carries.
QString textoDe(const std::exception& e) {
  // The project's own exception types are tried first because they carry a QString; whatever is
  // left goes to the general conversion.
  if (const auto* n = dynamic_cast<const ErroNicePlanet*>(&e))
    return n->mensagem();
  if (const auto* n = dynamic_cast<const zorda::net::NetError*>(&e))
    return n->message();
  if (const auto* j = dynamic_cast<const zorda::net::JsonError*>(&e))
    return j->message();
  return zorda::ui::exceptionText(e);
}

// Accepts a JSON boolean or the word true in any letter case, since the flag may come quoted.
// Anything else, the number 1 included, counts as false, and so does a text such as "yes".
bool verdadeiro(const JsonValue& v) {
  if (v.isBool())
    return v.toBool();
  return v.isString() && v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A member as text: scalars by their value, lists and objects as their JSON.
QString texto(const JsonValue& v) {
  // A list such as ["A","B"] is kept as its JSON text and so still fits in one text field of the
  // result.
  if (v.isArray() || v.isObject())
    return v.toText();
  return v.toString();
}

// An integer member written in decimal.
QString decimal(const JsonValue& v) {
  // Numbers go through a 64-bit integer, so an id such as 12345678 is written in plain digits; an
  // id that already comes as text is passed on unchanged.
  if (v.isNumber())
    return QString::number(v.toInt64());
  return v.toString();
}

// Gives a parse failure the same exception type as the other refusals of this client, with the
// parser's message behind a common prefix.
JsonValue analisa(const QString& resposta) {
  try {
    return JsonValue::parse(resposta);
  } catch (const zorda::net::JsonError& e) {
    falha(t("Resposta inválida do serviço SMGEO: ") + e.message());
  }
}

// For answers that must be an object. When the JSON is valid but of another kind, the first 200
// characters of the answer go into the message, enough to see what came without filling the dialog
// or the log.
JsonValue objeto(const QString& resposta) {
  JsonValue v = analisa(resposta);
  if (!v.isObject())
    falha(t("Resposta inválida do serviço SMGEO: ") + resposta.left(200));
  return v;
}

// The counterpart of objeto for answers that must be a list. An empty list passes, so callers that
// need an element have to check for it.
JsonValue lista(const QString& resposta) {
  JsonValue v = analisa(resposta);
  if (!v.isArray())
    falha(t("Resposta inválida do serviço SMGEO: ") + resposta.left(200));
  return v;
}

// Removes every backslash, not just those before a slash: a\/b becomes a/b.
QString semBarras(QString s) { return s.remove(u'\\'); }

QString metodo(tMetodo m) {
  switch (m) {
    case tMetodo::POST: return QStringLiteral("POST");
    case tMetodo::GET: return QStringLiteral("GET");
    case tMetodo::PUT: return QStringLiteral("PUT");
  }
  return QStringLiteral("GET");
}

// Surrounding spaces are allowed, so " 42 " gives 42. Empty text, letters or a value beyond 64
// bits raise an error before the query that needs the id is run.
qlonglong numeroId(const QString& texto) {
  bool ok = false;
  const qlonglong n = texto.trimmed().toLongLong(&ok);
  if (!ok)
    falha(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
  return n;
}

}  // namespace

// ------------------------------------------------------------------ answers

namespace niceplanet {

// Reads the answer to a record operation by the rule of its resource. 'A' takes the id from the
// first element of dados, or from insert_id when dados is missing; 'B' takes insert_id; 'C' takes
// insert_id and url, from inside dados when present. Other letters, such as the 'D' of the
// changes, only check the error flag and return an empty result.
RespostaRegistro lerRegistro(char regra, const QString& resposta) {
  const JsonValue v = objeto(resposta);
  const bool erro = verdadeiro(v.value(QStringLiteral("error")));
  const bool temDados = v.contains(QStringLiteral("dados"));
  RespostaRegistro r;
  // Under rule 'A' an error that comes with dados is not a failure. For example
  // {"error":true,"dados":[{"id":12,"status":"1"}]} gives id "12" and status "1", whereas the same
  // error without dados throws the service's message.
  if (erro && !(regra == 'A' && temDados))
    falha(v.value(QStringLiteral("message")).toString());
  switch (regra) {
    case 'A':
      if (temDados) {
        // The service already had the record (or answers it in a list): its first element.
        const JsonValue primeiro = v.value(QStringLiteral("dados")).at(0);
        r.id = decimal(primeiro.value(QStringLiteral("id")));
        r.status = primeiro.value(QStringLiteral("status")).toString();
      } else
        r.id = decimal(v.value(QStringLiteral("insert_id")));
      break;
    case 'B': r.id = decimal(v.value(QStringLiteral("insert_id"))); break;
    case 'C': {
      const JsonValue fonte = temDados ? v.value(QStringLiteral("dados")) : v;
      r.id = decimal(fonte.value(QStringLiteral("insert_id")));
      r.url = semBarras(fonte.value(QStringLiteral("url")).toString());
      break;
    }
    default: break;
  }
  return r;
}

// Fills just the request's side of m: its status and opinion. The conclusion date is replaced only
// when the answer has one, so an unfinished request does not erase a date already in m.
void lerConsulta(const QString& resposta, TMonitoramento& m) {
  const JsonValue primeiro = lista(resposta).at(0);
  m.status_servico = texto(primeiro.value(QStringLiteral("status")));
  m.status_solicitacao = texto(primeiro.value(QStringLiteral("status_solicitacao")));
  m.parecer = texto(primeiro.value(QStringLiteral("parecer")));
  const QString conclusao = texto(primeiro.value(QStringLiteral("data_conclusao")));
  if (!conclusao.isEmpty())
    m.data_conclusao = dataServico(conclusao);
}

// Returns false on an empty list and leaves m as it was, so the values read by lerConsulta survive
// for the caller's error message. With an element, the whole result is copied and parecer is
// overwritten by the one of the monitoring.
bool lerResultado(const QString& resposta, TMonitoramento& m) {
  const JsonValue v = lista(resposta);
  if (v.size() == 0)
    return false;
  const JsonValue e = v.at(0);
  const auto s = [&](const char* nome) { return texto(e.value(QLatin1String(nome))); };
  m.status_monitoramento = s("situacao");
  m.monitoramento = s("id");
  m.bioma = s("biomas");
  m.latitude = s("latitude");
  m.longitude = s("longitude");
  m.coordenadas_alteradas = s("coordenadas_alteradas");
  m.tipo_monitoramento = s("tipo_monitoramento");
  m.data_monitoramento = dataServico(s("data_monitoramento"));
  m.analista = s("analista");
  m.anotacoes = s("anotacoes");
  m.status = s("status");
  m.latitudeDecimal = s("latitudeDecimal");
  m.longitudeDecimal = s("longitudeDecimal");
  m.id_smba = s("id_smba");
  m.nao_teve_comercializacao = s("nao_teve_comercializacao");
  m.data_cadastro_partida = dataServico(s("data_cadastro_partida"));
  m.user_alteracao_partida = s("user_alteracao_partida");
  m.blockChainHash = s("blockChainHash");
  m.analise_cartografica_complemento = s("analise_cartografica_complemento");
  m.analise_cartografica_parecer = s("analise_cartografica_parecer");
  // The member's name is in capitals, unlike its neighbours, and the lookup has to use it that
  // way. The slashes may come escaped, hence the removal of backslashes.
  m.pdf = semBarras(s("PDF"));
  m.parecer = s("parecer");
  return true;
}

// The code is the index into the table: "2" gives "Respondida". The length test keeps out forms
// that convert to a valid number but are not a one-digit code, such as "02" or "+2"; those, and
// codes above 3, give empty text.
QString descricaoSolicitacao(const QString& codigo) {
  static const char* const d[] = {"Em Aberto", "Em Análise", "Respondida", "Dados Insuficientes"};
  bool ok = false;
  const int n = codigo.trimmed().toInt(&ok);
  return ok && n >= 0 && n <= 3 && codigo.trimmed().size() == 1 ? t(d[n]) : QString();
}

// The same indexing as for requests but with the monitoring's own words, so the two are not
// interchangeable: "3" here is "Bloqueado", there "Dados Insuficientes".
QString descricaoMonitoramento(const QString& codigo) {
  static const char* const d[] = {"Em Aberto", "Liberado", "Alerta", "Bloqueado"};
  bool ok = false;
  const int n = codigo.trimmed().toInt(&ok);
  return ok && n >= 0 && n <= 3 && codigo.trimmed().size() == 1 ? t(d[n]) : QString();
}

// Tries date with time first, then the date alone at midnight. "2024-03-05 14:30:00" is rearranged
// to "05/03/2024 14:30:00" and parsed whole; "2024-03-05" becomes "05/03/2024", fails the first
// format and ends as 5 March at 00:00. Empty or unreadable text gives a null date instead of an
// exception.
QDateTime dataServico(const QString& texto) {
  const QString dia = tNicePlanetAPI::converterData(texto);
  if (dia.isEmpty())
    return {};
  QDateTime d = QDateTime::fromString(dia, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (!d.isValid())
    d = QDateTime(QDate::fromString(dia.trimmed(), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
  return d.isValid() ? d : QDateTime();
}

}  // namespace niceplanet

// ------------------------------------------------------------------ the client

tNicePlanetAPI::tNicePlanetAPI(zorda::data::Connection* dataBase) : FDataBase(dataBase) {
  // The log call is prepared once and reused; gravarLog binds all nine parameters on each run, so
  // no value is left over from the previous entry.
  Q_InsereLog.setConnection(FDataBase);
  Q_InsereLog.sql().setText(QStringLiteral(
      "BEGIN ZORDA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(:p_id_integracao_recurso, :p_identificador, :p_chave, :p_situacao,"
      " :p_jsonenvio, :p_jsonretorno, :p_mensagemretorno, :p_resolve_pendencia, :p_id_norvalisapi_contingencia); END;"));
  // Loads the endpoint registered by name, giving the client an address and credentials before any
  // resource is resolved. buscarRecurso later replaces them with those of the API that owns the
  // resource.
  carregarEndpoint(0);
  // A resource qualifies when its API is the one set in the cattle purchase parameters or hangs
  // from it. If the parameter is 3, API 7 with principal 3 matches through the principal, and API
  // 3 without a principal matches through its own id. MIN reduces the parameter rows to a single
  // value.
  SQLBuscaRecurso = QStringLiteral(
      "SELECT R.ID_INTEGRACAO_RECURSO, R.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE\n"
      "  FROM ZORDA_MAT.INTEGRACAO_RECURSO R\n"
      "  JOIN ZORDA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
      " WHERE NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) =\n"
      "       (SELECT MIN(P.NICEPLANET_ID_API) FROM ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P)\n"
      "   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)");
  QBuscaRecurso.setConnection(FDataBase);
  QBuscaRecurso.sql().setText(SQLBuscaRecurso);
}

tNicePlanetAPI::~tNicePlanetAPI() = default;

// Zero selects the row by its name, another value selects it by id. When there is no such row the
// fields keep what was loaded before.
void tNicePlanetAPI::carregarEndpoint(int idApi) {
  zorda::data::Query q(FDataBase);
  if (idApi == 0)
    q.sql().setText(QStringLiteral("SELECT URL, USUARIO, SENHA, DOMINIO FROM ZORDA_MAT.INTEGRACAO_API WHERE NOME = 'SMGEO'"));
  else {
    q.sql().setText(QStringLiteral("SELECT URL, USUARIO, SENHA, DOMINIO FROM ZORDA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID"));
    q.paramByName(QStringLiteral("ID")).setValue(idApi);
  }
  q.open();
  if (q.isEmpty())
    return;
  FHost = q.fieldByName(QStringLiteral("URL")).asString();
  FUsuario = q.fieldByName(QStringLiteral("USUARIO")).asString();
  FSenha = q.fieldByName(QStringLiteral("SENHA")).asString();
  FDominio = q.fieldByName(QStringLiteral("DOMINIO")).asString();
}

// Resolves a resource name to its full address, the API's URL followed by the resource's path,
// joined with no separator added. The endpoint must be loaded before the address is built, since
// FHost comes from it. If the name is not found, the method throws when an SMGEO API is registered
// and returns false when there is none.
bool tNicePlanetAPI::buscarRecurso(const QString& nome) {
  QBuscaRecurso.close();
  QBuscaRecurso.paramByName(QStringLiteral("NOME_RECURSO")).setValue(nome);
  QBuscaRecurso.open();
  if (!QBuscaRecurso.isEmpty()) {
    carregarEndpoint(QBuscaRecurso.fieldByName(QStringLiteral("ID_INTEGRACAO_API")).asInteger());
    FServicoIdRecurso = QBuscaRecurso.fieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).asInteger();
    FServicoHost = FHost + QBuscaRecurso.fieldByName(QStringLiteral("STORED_PROCEDURE")).asString();
    QBuscaRecurso.close();
    return true;
  }
  QBuscaRecurso.close();
  // Nothing may go to the resource resolved before this one (the authentication address, say).
  FServicoHost.clear();
  // A zero id also tells the callers that check it to write no log entry, because there is no
  // resource to file it under.
  FServicoIdRecurso = 0;
  zorda::data::Query api(FDataBase);
  api.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = 'SMGEO'"));
  api.open();
  if (api.field(0).asInteger() > 0)
    falha(QStringLiteral("Recurso ") + nome + t(" não parametrizado na NorvalisAPI! Por farvor verifique"));
  return false;
}

// Ends in one of three ways: a token; an empty token with the service's message in smessage, when
// it answers without one; or an exception for transport, configuration or format failures. Callers
// therefore test the token and also have to expect a throw. chave and prefixo serve only to
// identify the log entry.
TAutenticacao tNicePlanetAPI::autenticacao(const QString& chave, const QString& prefixo) {
  TAutenticacao a;
  try {
    // Makes authentication the current resource, so callers must resolve their own resource after
    // this method returns. Should the lookup return false, the address is empty and enviaHttp
    // refuses it.
    buscarRecurso(QStringLiteral("autenticacao"));
    JsonValue corpo = JsonValue::object();
    corpo.insert(QStringLiteral("email"), FUsuario);
    corpo.insert(QStringLiteral("senha"), FSenha);
    corpo.insert(QStringLiteral("dominio"), FDominio);
    // A second object for the log: its senha member is replaced by asterisks, while corpo, with
    // the real value, is what is sent.
    JsonValue registro = corpo;
    registro.insert(QStringLiteral("senha"), QStringLiteral("********"));
    const QString resposta = envia(FServicoHost, corpo.toText(), tMetodo::POST, QString());
    const JsonValue v = objeto(resposta);
    const JsonValue token = v.value(QStringLiteral("X-Token"));
    TResultado r;
    if (token.isString() && !token.toString().isEmpty()) {
      a.status = QStringLiteral("Autenticado");
      a.token = token.toString();
      r.situacaoIntegracao = t(kExecutada);
    } else {
      a.smessage = v.value(QStringLiteral("message")).toString();
      r.situacaoIntegracao = t(kFalhaExecucao);
      r.mensagemRetorno = a.smessage;
    }
    a.jsonEnviado = registro.toText();
    a.jsonRetorno = v.toText();
    r.jsonEnvio = a.jsonEnviado;
    r.jsonRetorno = resposta;
    // Runs inside the try, so an exception while logging is also reported as a failed
    // authentication and no token is returned.
    gravarLog(prefixo + u' ' + chave, prefixo + QStringLiteral(" - ") + chave, r, FServicoIdRecurso);
  } catch (const std::exception& e) {
    falha(t("Autenticação SMGEO - ") + textoDe(e));
  }
  return a;
}

// Does not throw for network errors: it returns empty text and puts the reason in FErroTransporte,
// which is cleared at the start of each call. An empty return alone proves nothing, because a
// successful answer may have an empty body; the error field decides.
QString tNicePlanetAPI::enviaHttp(const QString& url, const QByteArray& verbo, const QByteArray& corpo, const QByteArray& tipo,
                                  const QString& token, bool multipart) {
  FErroTransporte.clear();
  // Strict parsing and the checks on host and scheme refuse an empty or relative address before a
  // connection is tried. This is also where a request ends when its resource was not resolved.
  const QUrl endereco(url, QUrl::StrictMode);
  if (url.trimmed().isEmpty() || !endereco.isValid() || endereco.host().isEmpty() ||
      (endereco.scheme() != QLatin1String("http") && endereco.scheme() != QLatin1String("https"))) {
    FErroTransporte = t("Endereço do serviço SMGEO inválido: \"") + url + u'"';
    return QString();
  }
  try {
    zorda::net::HttpSettings s =
        zorda::framework::services::ServiceSettings::http(zorda::framework::services::ServiceSettings::smgeoReadTimeoutMs());
    s.totalTimeoutMs = zorda::framework::services::ServiceSettings::smgeoTotalTimeoutMs();
    // Only an answer is followed: a redirect is the peer's answer, as any other.
    s.followRedirects = false;
    zorda::net::HttpClient cliente(s);
    zorda::net::HttpRequest pedido(verbo, endereco);
    // A POST or PUT gets a body even when the text is empty. A GET without one only declares the
    // content type in its header.
    if (!corpo.isEmpty() || verbo != "GET")
      pedido.setBody(verbo == "GET" ? QByteArray() : corpo, tipo);
    else
      pedido.setHeader("Content-Type", tipo);
    if (multipart)
      pedido.setHeader("Content-Encoding", "multipart/form-data");
    if (!token.isEmpty())
      pedido.setHeader("X-Token", token.toUtf8());
    const zorda::net::HttpResponse resposta = cliente.send(pedido);
    // The body of an unsuccessful answer is dropped and only the status line is kept, for instance
    // "HTTP 404 Not Found". Trimming removes the trailing space when the reason phrase is empty.
    if (!resposta.isSuccess()) {
      FErroTransporte = QStringLiteral("HTTP %1 %2").arg(resposta.status).arg(QString::fromLatin1(resposta.reasonPhrase)).trimmed();
      return QString();
    }
    return QString::fromUtf8(resposta.body);
  } catch (const zorda::net::NetError& e) {
    FErroTransporte = e.message();
  }
  return QString();
}

// Returns the same text it stores in resposta. For a GET the corpo argument is ignored, so a
// caller has to put its parameters in the address.
QString tNicePlanetAPI::enviarJSON(const QString& url, const QString& corpo, QString& resposta, tMetodo m, const QString& token) {
  resposta = enviaHttp(url, metodo(m).toLatin1(), m == tMetodo::GET ? QByteArray() : corpo.toUtf8(), "application/json", token, false);
  return resposta;
}

// Takes the same kind of JSON as the other operations and rewrites it as a form: each member
// becomes a field, except file, whose value is a path on this machine. That path is left out of
// the fields and the file's content is attached in its place. Invalid JSON is reported through
// FErroTransporte and nothing is sent.
QString tNicePlanetAPI::enviarMultipart(const QString& url, const QString& json, QString& resposta, tMetodo m, const QString& token) {
  resposta.clear();
  FErroTransporte.clear();
  JsonValue v;
  try {
    v = JsonValue::parse(json);
  } catch (const zorda::net::JsonError& e) {
    FErroTransporte = t("JSON do arquivo inválido: ") + e.message();
    return resposta;
  }
  if (!v.isObject()) {
    FErroTransporte = t("JSON do arquivo inválido.");
    return resposta;
  }
  zorda::net::MultipartBody corpo;
  // Members that are lists or objects travel as their JSON text, since a form field holds plain
  // text.
  for (const auto& [nome, valor] : v.members())
    if (nome.toUpper() != QLatin1String("FILE"))
      corpo.addField(nome, texto(valor));
  const QString arquivo = v.value(QStringLiteral("file")).toString();
  if (!arquivo.isEmpty()) {
    // The type is deduced from the extension alone, so finding it does not require opening the
    // file.
    const QByteArray tipo = QMimeDatabase().mimeTypeForFile(arquivo, QMimeDatabase::MatchExtension).name().toLatin1();
    try {
      corpo.addFileFromDisk(QStringLiteral("file"), arquivo, tipo);
    } catch (const zorda::net::NetError&) {
      // The request goes out without the file.
    }
  }
  resposta = enviaHttp(url, metodo(m).toLatin1(), corpo.toBytes(), corpo.contentType(), token, true);
  return resposta;
}

// The throwing form of enviarJSON. Because the error field is tested rather than the text, an
// empty but successful answer is returned as it is.
QString tNicePlanetAPI::envia(const QString& url, const QString& corpo, tMetodo m, const QString& token) {
  QString resposta;
  enviarJSON(url, corpo, resposta, m, token);
  if (!FErroTransporte.isEmpty())
    falha(FErroTransporte);
  return resposta;
}

QString tNicePlanetAPI::enviaMultipart(const QString& url, const QString& json, const QString& token) {
  QString resposta;
  enviarMultipart(url, json, resposta, tMetodo::POST, token);
  if (!FErroTransporte.isEmpty())
    falha(FErroTransporte);
  return resposta;
}

// Writes one entry under the resource given by the caller. The id is a parameter, but callers pass
// FServicoIdRecurso, so the call has to come before another buscarRecurso or the entry lands under
// the wrong resource.
void tNicePlanetAPI::gravarLog(const QString& chave, const QString& identificador, const TResultado& r, int idRecurso) {
  const auto p = [&](const char* n, const QVariant& v) { Q_InsereLog.paramByName(QLatin1String(n)).setValue(v); };
  p("p_id_integracao_recurso", idRecurso);
  p("p_identificador", identificador);
  p("p_chave", chave);
  p("p_situacao", r.situacaoIntegracao);
  p("p_jsonenvio", r.jsonEnvio);
  p("p_jsonretorno", r.jsonRetorno);
  p("p_mensagemretorno", r.mensagemRetorno);
  p("p_resolve_pendencia", 0);
  p("p_id_norvalisapi_contingencia", 0);
  Q_InsereLog.execSql();
}

// Drops whatever follows the last closing brace: {"insert_id":5} notice becomes {"insert_id":5}.
// Without a brace the result is empty, which lerRegistro then refuses.
QString tNicePlanetAPI::cortarResposta(const QString& texto) {
  const qsizetype fim = texto.lastIndexOf(u'}');
  return fim < 0 ? QString() : texto.left(fim + 1);
}

// Gives the log valid JSON when a failure happened before the service answered anything.
QString tNicePlanetAPI::montarJSONErro(const QString& mensagem) {
  JsonValue v = JsonValue::object();
  v.insert(QStringLiteral("Erro"), mensagem);
  return v.toText();
}

// Rearranges by fixed positions, with no check of the content: from "2024-03-05 14:30:00" it takes
// the day at 8, the month at 5, the year at 0, and then nine characters from position 10, the
// space and the time. Fractions of a second fall off, and a date without time just ends after the
// year.
QString tNicePlanetAPI::converterData(const QString& texto) {
  if (texto.trimmed().isEmpty())
    return QString();
  return texto.mid(8, 2) + u'/' + texto.mid(5, 2) + u'/' + texto.mid(0, 4) + texto.mid(10, 9);
}

// ------------------------------------------------------------------ record operations

struct tNicePlanetAPI::Operacao {
  // Starts the log key, which is this prefix, a space and the record's id, as in "PEC 42".
  const char* prefixo;
  const char* recurso;
  tMetodo metodo;
  bool multipart;
  // Set for the resources whose answer is passed through cortarResposta before it is parsed.
  bool cortar;
  // The letter lerRegistro uses to decide where the id is found.
  char regra;
  // Marks a change to an existing record: the id returned is the caller's own, not one read from
  // the answer.
  bool alteracao;
  // Start of the log identifier; the id is appended directly, so the text ends with its own
  // separator.
  const char* rotulo;
};

// Common course of the insert and change operations. A failure along the way does not reach the
// caller as an exception: it comes back as an empty id with the reason in status, so callers must
// test the id. jsonRetorno receives the service's answer or, if there was none, a small object
// with the error.
niceplanet::RespostaRegistro tNicePlanetAPI::operacaoRegistro(const Operacao& op, const QString& id, const QString& jsonEnvio,
                                                              QString& jsonRetorno) {
  niceplanet::RespostaRegistro r;
  TResultado log;
  log.jsonEnvio = jsonEnvio;
  QString retornado;
  try {
    if (jsonEnvio.isEmpty())
      falha(t("JSON de Envio está vazio."));
    if (op.alteracao)
      r.id = id;
    const TAutenticacao a = autenticacao(id, QLatin1String(op.prefixo));
    // No token means that the record's JSON was never sent. The authentication's request and
    // answer are put in the log instead, as they are what explains the failure.
    if (a.token.isEmpty()) {
      r.id.clear();
      log.jsonEnvio = a.jsonEnviado;
      retornado = a.jsonRetorno;
      falha(a.smessage);
    }
    // With an empty id only the authentication takes place and no record is sent.
    if (!id.isEmpty()) {
      // Has to follow autenticacao, which left its own address in FServicoHost.
      buscarRecurso(QLatin1String(op.recurso));
      retornado = op.multipart ? enviaMultipart(FServicoHost, jsonEnvio, a.token) : envia(FServicoHost, jsonEnvio, op.metodo, a.token);
      if (op.cortar)
        retornado = cortarResposta(retornado);
      // Called for changes too, although their result is not used, because it throws when the
      // answer reports an error.
      const niceplanet::RespostaRegistro lido = niceplanet::lerRegistro(op.regra, retornado);
      if (!op.alteracao)
        r = lido;
    }
    log.jsonEnvio = jsonEnvio;
    log.mensagemRetorno = t(kSucesso);
    log.situacaoIntegracao = t(kExecutada);
  } catch (const std::exception& e) {
    const QString texto = textoDe(e);
    // Undoes the id set earlier for a change, so that a failed change cannot be taken for a
    // successful one.
    r.id.clear();
    r.url.clear();
    r.status = texto;
    log.situacaoIntegracao = QStringLiteral("Falha");
    log.mensagemRetorno = texto;
    if (retornado.isEmpty())
      retornado = montarJSONErro(texto);
  }
  log.jsonRetorno = retornado;
  jsonRetorno = retornado;
  // Outside the try, so an exception raised by the logging itself does reach the caller. After a
  // refused authentication the current resource is still that one, and the entry is filed under
  // it.
  if (FServicoIdRecurso != 0)
    gravarLog(QLatin1String(op.prefixo) + u' ' + id, QLatin1String(op.rotulo) + id, log, FServicoIdRecurso);
  return r;
}

namespace {
using O = tMetodo;
}

// Generates one public method per record operation. The trailing arguments fill Operacao in the
// order of its fields, so a change to the structure must be repeated in each use. campoId names
// the member of the returned type that receives the id.
#define ZORDA_OPERACAO(nome, tipo, campoId, ...)                                                                 \
  tipo tNicePlanetAPI::nome(const QString& id, const QString& jsonEnvio, QString& jsonRetorno) {                \
    static const Operacao op{__VA_ARGS__};                                                                      \
    const niceplanet::RespostaRegistro r = operacaoRegistro(op, id, jsonEnvio, jsonRetorno);                    \
    tipo x;                                                                                                     \
    x.campoId = r.id;                                                                                           \
    x.status = r.status;                                                                                        \
    return x;                                                                                                   \
  }

// Reads as: log prefix "PEC", resource pecuarista_novo, POST, no form, no cutting, answer rule
// 'A', not a change, log label. With id 42 the log key is "PEC 42" and the identifier "Pecuarista
// - 42".
ZORDA_OPERACAO(inserirPecuarista, TPecuarista, idPecuarista, "PEC", "pecuarista_novo", O::POST, false, false, 'A', false, "Pecuarista - ")
ZORDA_OPERACAO(inserirPropriedade, TPropriedade, idPropriedade, "PRO", "propriedade_nova", O::POST, false, false, 'A', false,
               "Propriedade - ")
ZORDA_OPERACAO(inserirVinculo, TVinculo, idVinculo, "VCL", "vinculo_novo", O::POST, false, false, 'A', false, "Vinculo - ")
ZORDA_OPERACAO(inserirGTA, TGTA, idGTA, "GTA", "gta_nova", O::POST, false, true, 'B', false, "GTA - ")
ZORDA_OPERACAO(inserirNFe, TNFe, idNFe, "NFe", "nfe_nova", O::POST, false, true, 'B', false, "NFe - ")
ZORDA_OPERACAO(alterarPecuarista, TPecuarista, idPecuarista, "PEC", "pecuarista_editar", O::PUT, false, false, 'D', true,
               "Pecuarista - ")
ZORDA_OPERACAO(alterarPropriedade, TPropriedade, idPropriedade, "PRO", "propriedade_editar", O::PUT, false, false, 'D', true,
               "Propriedade - ")
ZORDA_OPERACAO(alterarVinculo, TVinculo, idVinculo, "VCL", "vinculo_editar", O::PUT, false, false, 'D', true, "Vinculo - ")
ZORDA_OPERACAO(alterarNFe, TNFe, idNFe, "NFe", "nfe_editar", O::PUT, false, true, 'D', true, "NFe - ")
#undef ZORDA_OPERACAO

#define ZORDA_ARQUIVO(nome, ...)                                                                 \
  TArquivo tNicePlanetAPI::nome(const QString& id, const QString& jsonEnvio, QString& jsonRetorno) { \
    static const Operacao op{__VA_ARGS__};                                                      \
    const niceplanet::RespostaRegistro r = operacaoRegistro(op, id, jsonEnvio, jsonRetorno);    \
    return TArquivo{r.id, r.url, r.status};                                                     \
  }

ZORDA_ARQUIVO(inserirArquivoPecuarista, "APC", "pecuarista_files_novo", O::POST, true, false, 'C', false, "Arquivo Pecuarista - ")
ZORDA_ARQUIVO(inserirArquivoPropriedade, "APR", "propriedade_files_novo", O::POST, true, false, 'C', false, "Arquivo Propriedade - ")
ZORDA_ARQUIVO(alterarArquivoPecuarista, "APC", "pecuarista_files_editar", O::PUT, false, false, 'D', true, "Arquivo Pecuarista - ")
ZORDA_ARQUIVO(alterarArquivoPropriedade, "APR", "propriedade_files_editar", O::PUT, false, false, 'D', true,
              "Arquivo Proprietario - ")
#undef ZORDA_ARQUIVO

// ------------------------------------------------------------------ lookups

TPecuarista tNicePlanetAPI::listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado) {
  TPecuarista p;
  // Answered before authenticating, so a missing document costs no request and leaves no log
  // entry.
  if (cpf.isEmpty()) {
    p.status = t("CPF não Informado");
    return p;
  }
  const TAutenticacao a = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
  if (a.token.isEmpty()) {
    p.status = a.smessage;
    return p;
  }
  // Comes after the authentication because both use the same address field.
  buscarRecurso(QStringLiteral("pecuarista"));
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("cpf"), cpf);
  const QString resposta = envia(FServicoHost, corpo.toText(), tMetodo::POST, a.token);
  TResultado log;
  // The service answers the bare word FALSE, not an object, when it has no such rancher. That case
  // is logged and returned with an empty idPecuarista instead of throwing, which lets
  // listarPropriedade go on to its second search.
  if (resposta.trimmed().compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
    log.situacaoIntegracao = t(kFalhaExecucao);
    log.mensagemRetorno = t("Pecuarista não localizado!");
  } else {
    // Two shapes are accepted: a list is a hit and its first element is used, an object is a
    // refusal whose message goes into status along with the CPF. Other valid JSON is rejected as
    // an invalid answer.
    const JsonValue v = analisa(resposta);
    if (v.isArray()) {
      p.idPecuarista = decimal(v.at(0).value(QStringLiteral("id")));
      p.status = v.at(0).value(QStringLiteral("status")).toString();
      log.situacaoIntegracao = t(kExecutada);
    } else if (v.isObject()) {
      p.status = QStringLiteral("Listar Pecuarista - ") + v.value(QStringLiteral("message")).toString() + QStringLiteral(" - CPF: ") + cpf;
      log.situacaoIntegracao = t(kFalhaExecucao);
    } else
      falha(t("Resposta inválida do serviço SMGEO: ") + resposta.left(200));
  }
  log.jsonEnvio = corpo.toText();
  log.jsonRetorno = resposta;
  gravarLog(QStringLiteral("OC ") + id_ordem_compra_gado, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, log,
            FServicoIdRecurso);
  return p;
}

TPropriedade tNicePlanetAPI::listarPropriedade(const QString& car, const QString& id_ordem_compra_gado, const QString& tokenMonitoramento) {
  TPropriedade r;
  // A caller that already holds a token passes it and saves one authentication; otherwise one is
  // obtained here.
  QString token = tokenMonitoramento;
  if (token.isEmpty()) {
    const TAutenticacao a = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (a.token.isEmpty()) {
      r.status = a.smessage;
      return r;
    }
    token = a.token;
  }
  const QString chave = QStringLiteral("OC ") + id_ordem_compra_gado;
  const QString identificador = QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado;
  buscarRecurso(QStringLiteral("propriedade"));
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("car"), car);
  const QString resposta = envia(FServicoHost, corpo.toText(), tMetodo::POST, token);
  // Unlike the rancher lookup, a property that is not found ends the method with an exception,
  // since the searches below depend on its id.
  if (resposta.trimmed().compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
    r.jsonEnvio = corpo.toText();
    r.jsonRetorno = resposta;
    falha(t("Propriedade não encontrada para o car ") + car + t("! Por forvor verifique"));
  }
  const JsonValue v = lista(resposta);
  r.idPropriedade = decimal(v.at(0).value(QStringLiteral("id")));
  r.status = v.at(0).value(QStringLiteral("status")).toString();
  {
    TResultado log;
    log.jsonEnvio = corpo.toText();
    log.jsonRetorno = resposta;
    log.situacaoIntegracao = t(kExecutada);
    // Logged now because listarPecuarista, further down, resolves other resources and would change
    // FServicoIdRecurso.
    gravarLog(chave, identificador, log, FServicoIdRecurso);
  }
  // The owner's document: the rancher's, else the entity's.
  zorda::data::Query doc(FDataBase);
  // Formats the document by its length: a punctuated CPF has 14 characters and a punctuated CNPJ
  // has 18, so a text longer than 14 is treated as a CNPJ. The order and the CAR must both match,
  // through the order's owner.
  doc.sql().setText(QStringLiteral(
      "SELECT CASE WHEN LENGTH(NVL(PC.CPF_CNPJ, E.CPF_CNPJ)) > 14 THEN ZORDA.FORMATA_CNPJ(ZORDA.SO_NUMERO(NVL(PC.CPF_CNPJ, E.CPF_CNPJ)))\n"
      "            ELSE ZORDA.FORMATA_CPF(ZORDA.SO_NUMERO(NVL(PC.CPF_CNPJ, E.CPF_CNPJ))) END DOCUMENTO\n"
      "  FROM ZORDA_PEC.ORDEM_COMPRA_GADO O\n"
      "  JOIN ZORDA_PEC.PROPRIEDADE_RURAL P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
      "  JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
      "  LEFT JOIN ZORDA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE\n"
      " WHERE P.NUMERO_CAR = :CAR AND O.ID_ORDEM_COMPRA_GADO = :OC"));
  doc.paramByName(QStringLiteral("CAR")).setValue(car);
  doc.paramByName(QStringLiteral("OC")).setValue(numeroId(id_ordem_compra_gado));
  doc.open();
  const QString documento = doc.isEmpty() ? QString() : doc.field(0).asString();
  r.pecuarista = listarPecuarista(documento, id_ordem_compra_gado);
  // Second way to the rancher, used when the document led to none: the service's links for the
  // property are read and searched for one that points back to it.
  if (r.pecuarista.idPecuarista.isEmpty()) {
    buscarRecurso(QStringLiteral("vinculos"));
    // The property's id is a path segment here, since a GET sends no body. The change to the
    // shared address lasts until the next buscarRecurso.
    FServicoHost += u'/' + r.idPropriedade;
    const QString vinculos = envia(FServicoHost, QString(), tMetodo::GET, token);
    TResultado log;
    log.situacaoIntegracao = t(vinculos.isEmpty() ? kFalhaExecucao : kExecutada);
    const JsonValue ligacoes = vinculos.isEmpty() ? JsonValue::array() : lista(vinculos);
    // The first link whose propriedade equals the id found above decides the rancher. Both sides
    // are compared as decimal text, so it does not matter whether the service sends numbers or
    // strings.
    if (!vinculos.isEmpty())
      for (const JsonValue& e : ligacoes.items())
        if (decimal(e.value(QStringLiteral("propriedade"))) == r.idPropriedade) {
          r.pecuarista.idPecuarista = decimal(e.value(QStringLiteral("pecuarista")));
          break;
        }
    log.jsonEnvio = u'/' + r.idPropriedade;
    log.jsonRetorno = vinculos;
    gravarLog(chave, identificador, log, FServicoIdRecurso);
  }
  return r;
}

// Finds the rancher's service id in the local tables, with no request. Both the order's owner and
// the property's owner are searched, ranchers without an integration id are left out, and the
// first row returned is used. When there is none the id stays empty and status says why.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural) {
  zorda::data::Query q(FDataBase);
  q.sql().setText(QStringLiteral(
      "SELECT PC.ID_INTEGRACAO FROM ZORDA_PEC.ORDEM_COMPRA_GADO O\n"
      "  JOIN ZORDA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
      " WHERE O.ID_ORDEM_COMPRA_GADO = :OC AND PC.ID_INTEGRACAO IS NOT NULL\n"
      "UNION ALL\n"
      "SELECT PC.ID_INTEGRACAO FROM ZORDA_PEC.PROPRIEDADE_RURAL P\n"
      "  JOIN ZORDA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE\n"
      " WHERE P.ID_PROPRIEDADE_RURAL = :PR AND PC.ID_INTEGRACAO IS NOT NULL"));
  // Both ids must be integers: an empty one makes numeroId throw even if the other would have been
  // enough.
  q.paramByName(QStringLiteral("OC")).setValue(numeroId(id_ordem_compra_gado));
  q.paramByName(QStringLiteral("PR")).setValue(numeroId(id_propriedade_rural));
  q.open();
  TPecuarista p;
  if (q.isEmpty())
    p.status = t("Pecuarista não encontrado para este domínio!");
  else
    p.idPecuarista = q.field(0).asString();
  return p;
}

// The local counterpart of listarPropriedade: looks for the farm's service code through the order
// or directly by the property, skipping rows that have none. The rancher is searched in either
// case, so a result may have one part and lack the other; callers test the two ids separately.
TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural) {
  zorda::data::Query q(FDataBase);
  q.sql().setText(QStringLiteral(
      "SELECT P.CODIGO_FAZENDA_INTEGRACAO, P.ID_INTEGRACAO_VINCULO FROM ZORDA_PEC.ORDEM_COMPRA_GADO O\n"
      "  JOIN ZORDA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
      " WHERE O.ID_ORDEM_COMPRA_GADO = :OC AND P.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL\n"
      "UNION ALL\n"
      "SELECT P.CODIGO_FAZENDA_INTEGRACAO, P.ID_INTEGRACAO_VINCULO FROM ZORDA_PEC.PROPRIEDADE_RURAL P\n"
      " WHERE P.ID_PROPRIEDADE_RURAL = :PR AND P.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL"));
  q.paramByName(QStringLiteral("OC")).setValue(numeroId(id_ordem_compra_gado));
  q.paramByName(QStringLiteral("PR")).setValue(numeroId(id_propriedade_rural));
  q.open();
  TPropriedade r;
  if (q.isEmpty())
    r.status = t("Propriedade Rural não encontrado para este domínio!");
  else {
    r.idPropriedade = q.field(0).asString();
    r.idVinculo = q.field(1).asString();
  }
  r.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
  return r;
}

// ------------------------------------------------------------------ monitoring

TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString& car, const QString& unidade_origem, const QString& id_ordem_compra_gado,
                                                  const QString& idSolicitacao, bool exibirMensagem, const QString& prioridade,
                                                  const QString& observacao, const QString& id_propriedade_rural) {
  TMonitoramento m;
  TResultado log;
  QString enviado, retornado;
  const bool nova = idSolicitacao.isEmpty();
  try {
    // Checked before any exchange: without a CAR the failure is recorded and nothing is sent to
    // the service.
    if (car.isEmpty()) {
      m.idSolicitacao.clear();
      m.status_servico = t("Monitoramento Propriedade Rural - CAR não Informado");
      falha(m.status_servico);
    }
    const TAutenticacao a = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (a.token.isEmpty()) {
      m.idSolicitacao.clear();
      m.status_servico = a.smessage;
      enviado = a.jsonEnviado;
      retornado = a.jsonRetorno;
      falha(a.smessage);
    }
    // A new request needs the service's ids of both the property and the rancher. They are taken
    // from the local tables, so both must have been registered with the service earlier; if either
    // is missing, the request is not sent.
    if (nova) {
      TPropriedade p;
      try {
        p = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
      } catch (...) {
        enviado = p.jsonEnvio;
        retornado = p.jsonRetorno;
        throw;
      }
      if (p.idPropriedade.isEmpty()) {
        m.idSolicitacao.clear();
        m.status_servico = p.status;
        falha(p.status);
      }
      if (p.pecuarista.idPecuarista.isEmpty()) {
        m.idSolicitacao.clear();
        m.status_servico = t("Vínculo não localizado para a propriedade CAR ") + car;
        falha(m.status_servico);
      }
      buscarRecurso(QStringLiteral("solicitacao"));
      JsonValue corpo = JsonValue::object();
      corpo.insert(QStringLiteral("pecuarista"), p.pecuarista.idPecuarista);
      corpo.insert(QStringLiteral("propriedade"), p.idPropriedade);
      corpo.insert(QStringLiteral("unidade_origem"), unidade_origem);
      corpo.insert(QStringLiteral("prioridade"), prioridade);
      corpo.insert(QStringLiteral("observacoes"), observacao);
      // Stored before sending, so that a transport failure is still logged with the body that was
      // attempted.
      enviado = corpo.toText();
      retornado = envia(FServicoHost, enviado, tMetodo::POST, a.token);
      const JsonValue v = objeto(retornado);
      if (verdadeiro(v.value(QStringLiteral("error")))) {
        m.smessage = v.value(QStringLiteral("message")).toString();
        falha(m.smessage);
      }
      m.status_solicitacao = texto(v.value(QStringLiteral("status_solicitacao")));
      m.idSolicitacao = decimal(v.value(QStringLiteral("insert_id")));
      m.data_solicitacao = niceplanet::dataServico(texto(v.value(QStringLiteral("data_solicitacao"))));
      m.data_conclusao = niceplanet::dataServico(texto(v.value(QStringLiteral("data_conclusao"))));
      m.status_servico = texto(v.value(QStringLiteral("status")));
    } else {
      // A consultation has no body, so this text stands in for it in the log, and it is also the
      // key of the first entry.
      const QString consultado = QStringLiteral("idSolicitacao: ") + idSolicitacao;
      buscarRecurso(QStringLiteral("solicitacao_consulta"));
      retornado = envia(FServicoHost + u'/' + idSolicitacao, QString(), tMetodo::GET, a.token);
      niceplanet::lerConsulta(retornado, m);
      // Set once the consultation has been read. A failure before this point returns an empty
      // idSolicitacao, and its log entry uses the order as key.
      m.idSolicitacao = idSolicitacao;
      // A consultation makes two requests and gets an entry for each. This one is written here
      // because the next buscarRecurso replaces the resource id; the entry at the end belongs to
      // the monitoring.
      if (FServicoIdRecurso != 0) {
        TResultado consulta;
        consulta.jsonEnvio = consultado;
        consulta.jsonRetorno = retornado;
        consulta.mensagemRetorno = t(kSucesso);
        consulta.situacaoIntegracao = t(kExecutada);
        gravarLog(consultado, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, consulta, FServicoIdRecurso);
      }
      buscarRecurso(QStringLiteral("monitoramento"));
      enviado = consultado;
      retornado = envia(FServicoHost + u'/' + idSolicitacao, QString(), tMetodo::GET, a.token);
      // An empty result counts as a failure. When the request's status is "3", insufficient data,
      // and the service gave an opinion, that opinion becomes the message, as it tells the user
      // more than the general text.
      if (!niceplanet::lerResultado(retornado, m)) {
        m.status_monitoramento = QStringLiteral("0");
        if (m.status_solicitacao == QLatin1String("3") && !m.parecer.isEmpty())
          falha(m.parecer);
        falha(t("Monitoramento não localizado!"));
      }
      m.status_monitoramento_descricao = niceplanet::descricaoMonitoramento(m.status_monitoramento);
    }
    // An absent status is treated as "0", so the description reads "Em Aberto" instead of staying
    // empty.
    if (m.status_solicitacao.isEmpty())
      m.status_solicitacao = QStringLiteral("0");
    m.status_solicitacao_descricao = niceplanet::descricaoSolicitacao(m.status_solicitacao);
    log.jsonEnvio = nova ? enviado : QStringLiteral("idSolicitacao: ") + idSolicitacao;
    log.jsonRetorno = retornado;
    log.mensagemRetorno = t(kSucesso);
    log.situacaoIntegracao = t(kExecutada);
    if (exibirMensagem)
      MessageDlg(t(kSucesso), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  } catch (const std::exception& e) {
    const QString falhou = textoDe(e);
    m.status_servico = falhou;
    m.status_monitoramento = QStringLiteral("0");
    m.smessage = falhou;
    // Only a new request is marked "3" on failure. For an existing one the status already read
    // from the service, if any, is kept, because failing to get the result does not change the
    // request.
    if (nova)
      m.status_solicitacao = QStringLiteral("3");
    log.jsonEnvio = enviado;
    log.jsonRetorno = retornado;
    log.mensagemRetorno = falhou;
    log.situacaoIntegracao = QStringLiteral("Falha");
    if (exibirMensagem)
      MessageDlg(falhou, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  }
  // Success and failure share this final entry, filed under the last resource resolved. The key is
  // the request's id when it is known and the order's otherwise, for instance "OC 15". It stands
  // outside the try, so an exception from the logging goes to the caller.
  if (FServicoIdRecurso != 0)
    gravarLog(m.idSolicitacao.isEmpty() ? QStringLiteral("OC ") + id_ordem_compra_gado : QStringLiteral("idSolicitacao: ") + m.idSolicitacao,
              QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, log, FServicoIdRecurso);
  return m;
}

}  // namespace zorda::entities
