/*
 * Holds what the calls to the freight platform share: the company's API settings, the service
 * addresses, the SOAP transport with its token header, and the integration log in the database.
 * Validation loads the settings and stops with EMultiCTe at the first one missing. Addresses,
 * transports and log lookups then read those same settings, so validation or AbreDadosAPI has to
 * come first. Each transport copies its traffic into FXMLRequest and FXMLResponse, with the token
 * masked in the request. Log writing reports its own errors as progress lines instead of raising
 * them.
 */
#include "transport/integrations/U_MultiCTe_API.h"

#include "framework/LibrarySettings.h"
#include "platform/data/query.h"
#include "transport/integrations/IntegrationSettings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSslCertificate>

namespace zorda::transport::integrations {

namespace {

// Black marks neutral steps, green a completed one and red an error.
const QColor kPreto(Qt::black);
const QColor kVerde(Qt::darkGreen);
const QColor kVermelho(Qt::red);

}  // namespace

// The pattern matches the Token element exactly as CriaTransporte builds it, xmlns attribute
// included, so the two must change together. Stopping at the next "<" is enough because XML text
// carries that character escaped. Masking twice is harmless: eight asterisks are replaced by eight
// asterisks.
QByteArray mascaraToken(const QByteArray& request) {
  static const QRegularExpression re(QStringLiteral("(<Token xmlns=\"Token\">)[^<]*(</Token>)"));
  QString text = QString::fromUtf8(request);
  text.replace(re, QStringLiteral("\\1********\\2"));
  return text.toUtf8();
}

TMultiCTeAPI::TMultiCTeAPI(zorda::data::Connection* database, Log exibirLog)
    : m_database(database), m_log(std::move(exibirLog)) {}

// Reads anew on every call. The LEFT JOIN still returns the company's row when no API is linked to
// it, so the branch code is available even then.
void TMultiCTeAPI::AbreDadosAPI(double codigoEmpresa) {
  zorda::data::Query q(m_database);
  q.sql().setText(QStringLiteral(
      "SELECT P.CODIGO_FILIAL_INTEG_MULTI_CTE, P.ID_INTEGRACAO_API_MULTI_CTE, IA.NOME, IA.URL, IA.TOKEN, "
      "IA.USUARIO, IA.SENHA, IA.VALIDADE_TOKEN "
      "FROM ZORDA_VEN.PARAMETROS P LEFT JOIN ZORDA_MAT.INTEGRACAO_API IA "
      "ON IA.ID_INTEGRACAO_API = P.ID_INTEGRACAO_API_MULTI_CTE WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
  q.open();
  // Resetting after the query has opened drops values of an earlier read, while a failed query
  // leaves them untouched. The settings count as open even when no row is found; validation then
  // stops on the zero API id.
  m_dados = DadosAPI();
  m_dados.aberto = true;
  if (q.isEmpty()) return;
  m_dados.codigoFilial = q.fieldByName(QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE")).asFloat();
  m_dados.idApi = q.fieldByName(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE")).asFloat();
  m_dados.nome = q.fieldByName(QStringLiteral("NOME")).asString();
  m_dados.url = q.fieldByName(QStringLiteral("URL")).asString();
  m_dados.token = q.fieldByName(QStringLiteral("TOKEN")).asString();
}

// The company code matters only while the settings are not yet open; later calls check what is
// already loaded. The checks run from API to branch to token, so the last message can name the
// API.
void TMultiCTeAPI::ValidaConfiguracaoAPI(double codigoEmpresa) {
  m_log(QStringLiteral("Iniciando Validação das configurações da API."), kPreto);
  if (!m_dados.aberto) AbreDadosAPI(codigoEmpresa);
  if (!(m_dados.idApi > 0))
    throw EMultiCTe(QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe."));
  if (!(m_dados.codigoFilial > 0))
    throw EMultiCTe(
        QStringLiteral("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."));
  if (m_dados.token.isEmpty())
    throw EMultiCTe(
        QStringLiteral("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API ") +
        m_dados.nome + QLatin1Char('.'));
  m_log(QStringLiteral("Validação das configurações da API concluído."), kVerde);
}

// The enum value is the index into the names, so ServicoMultiCTe must keep this order: 0 gives the
// stored URL plus "/Cargas.svc", 3 gives "/MDFe.svc". The slash is added here.
QString TMultiCTeAPI::EnderecoServico(ServicoMultiCTe servico) const {
  static const char* const nomes[] = {"Cargas.svc", "NFe.svc", "CTe.svc", "MDFe.svc"};
  return m_dados.url + QLatin1Char('/') + QLatin1String(nomes[int(servico)]);
}

// The callbacks capture this object, so a transport must not outlive it. The token is taken at
// creation, which is why the settings must be open by then.
std::unique_ptr<zorda::net::dc::DataContractTransport> TMultiCTeAPI::CriaTransporte() {
  zorda::net::HttpSettings http;
  http.connectTimeoutMs =
      milliseconds("ZORDA_MULTICTE_CONNECT_TIMEOUT_MS", QStringLiteral("multicte/connect_timeout_ms"), 30000);
  http.readTimeoutMs = milliseconds("ZORDA_MULTICTE_READ_TIMEOUT_MS", QStringLiteral("multicte/read_timeout_ms"), 120000);
  const QString ca = setting("ZORDA_SERVICES_CA_FILE", QStringLiteral("services/ca_file"));
  if (!ca.isEmpty()) http.extraCaCertificates = QSslCertificate::fromPath(ca, QSsl::Pem);

  auto t = std::make_unique<zorda::net::dc::DataContractTransport>(http);
  t->version = zorda::net::SoapVersion::Soap11;
  // The platform reads the token from an element "Token" whose default namespace is "Token".
  t->headerElements = {zorda::net::SoapElement::string(QStringLiteral("Token"), m_dados.token)
                           .setAttribute(QStringLiteral("xmlns"), QStringLiteral("Token"))};
  // Masking before storing keeps the plain token out of FXMLRequest, which the screen exposes. All
  // transports of this object share the two fields, so they hold the latest exchange.
  t->beforeExecute = [this](const QByteArray& request) { FXMLRequest = mascaraToken(request); };
  t->afterExecute = [this](const QByteArray& response) { FXMLResponse = response; };
  return t;
}

// Finds the operation's resource within the loaded API, ignoring case. 0 means not registered,
// which the log writer turns into an error.
double TMultiCTeAPI::BuscaIdRecurso(const QString& operacao) {
  zorda::data::Query q(m_database);
  q.sql().setText(QStringLiteral(
      "SELECT ID_INTEGRACAO_RECURSO FROM ZORDA_MAT.INTEGRACAO_RECURSO "
      "WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)"));
  q.paramByName(QStringLiteral("ID_INTEGRACAO_API")).setAsFloat(m_dados.idApi);
  q.paramByName(QStringLiteral("NOME_RECURSO")).setAsString(operacao);
  q.open();
  return q.isEmpty() ? 0 : q.field(0).asFloat();
}

// Keeps one open row per key and resource. A first failure inserts a row with RESOLVE_INTEGRACAO
// 1, a second failure updates it, and a success updates it to 0. After that no open row matches,
// so the next call with the same key inserts a new one.
void TMultiCTeAPI::GravaLogIntegracaoMultiCTE(const QString& operacao, const QString& chave,
                                              const QString& identificador, const QString& mensagem, int situacao,
                                              const QByteArray& request, const QByteArray& response) {
  try {
    const double recurso = BuscaIdRecurso(operacao);
    // This exception goes no further than the catch below, which shows it as a red line.
    if (!(recurso > 0))
      throw EMultiCTe(QStringLiteral("Não foi possível gerar log do recurso:") + operacao +
                      QStringLiteral(". Verifique se está cadastrado no Console de Integração."));
    const bool concluida = situacao == 0;
    const QString textoSituacao = concluida ? QStringLiteral("Integração Concluída") : QStringLiteral("Integração Pendente");
    // Oracle stores an empty string as NULL, so a single space stands for a missing request or
    // reply. The request is masked here again because a caller may pass it unmasked.
    const QString envio = request.isEmpty() ? QStringLiteral(" ") : QString::fromUtf8(mascaraToken(request));
    const QString retorno = response.isEmpty() ? QStringLiteral(" ") : QString::fromUtf8(response);

    zorda::data::Query existe(m_database);
    existe.sql().setText(QStringLiteral(
        "SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE CHAVE = :CHAVE "
        "AND ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO AND RESOLVE_INTEGRACAO = 1"));
    existe.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
    existe.paramByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).setAsFloat(recurso);
    existe.open();
    const bool pendente = existe.field(0).asInteger() > 0;

    zorda::data::Query q(m_database);
    if (pendente) {
      // Repeating the open-row condition leaves finished rows as history. DATA_CRIACAO_LOG is not
      // set, so the row keeps its first day while TIMESTAMP_LOG moves on.
      q.sql().setText(QStringLiteral(
          "UPDATE ZORDA_MAT.INTEGRACAO_LOG SET TIMESTAMP_LOG = SYSDATE, IDENTIFICADOR = :IDENTIFICADOR, "
          "SITUACAO = :SITUACAO, JSON_RETORNO = :JSON_RETORNO, MENSAGEM_RETORNO = :MENSAGEM_RETORNO, "
          "RESOLVE_INTEGRACAO = :RESOLVE_INTEGRACAO, JSON_ENVIO = :JSON_ENVIO "
          "WHERE CHAVE = :CHAVE AND ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO AND RESOLVE_INTEGRACAO = 1"));
    } else {
      q.sql().setText(QStringLiteral(
          "INSERT INTO ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, "
          "IDENTIFICADOR, SITUACAO, CAMPO1, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, "
          "ID_RESOLVE_INTEGRACAO, JSON_ENVIO, CHAVE, DATA_CRIACAO_LOG) VALUES (ZORDA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, "
          ":ID_INTEGRACAO_RECURSO, SYSDATE, :IDENTIFICADOR, :SITUACAO, NULL, :JSON_RETORNO, :MENSAGEM_RETORNO, "
          ":RESOLVE_INTEGRACAO, NULL, :JSON_ENVIO, :CHAVE, TRUNC(SYSDATE))"));
    }
    // Both statements use the same parameter names, so one set of bindings serves either.
    q.paramByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).setAsFloat(recurso);
    q.paramByName(QStringLiteral("IDENTIFICADOR")).setAsString(identificador);
    q.paramByName(QStringLiteral("SITUACAO")).setAsString(textoSituacao);
    q.paramByName(QStringLiteral("JSON_RETORNO")).setAsMemo(retorno);
    q.paramByName(QStringLiteral("MENSAGEM_RETORNO")).setAsMemo(mensagem);
    q.paramByName(QStringLiteral("RESOLVE_INTEGRACAO")).setAsInteger(concluida ? 0 : 1);
    q.paramByName(QStringLiteral("JSON_ENVIO")).setAsMemo(envio);
    q.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
    q.execSql();
  } catch (const std::exception& e) {
    // EMultiCTe carries its text as a QString, taken directly; other exceptions only offer what(),
    // read as UTF-8.
    const QString text = dynamic_cast<const EMultiCTe*>(&e) ? static_cast<const EMultiCTe&>(e).message()
                                                            : QString::fromUtf8(e.what());
    m_log(QStringLiteral(" "), kPreto);
    m_log(QStringLiteral("Erro na Geração do Log. (\n") + text + QLatin1Char(')'), kVermelho);
  }
}

}  // namespace zorda::transport::integrations
