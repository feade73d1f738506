#pragma once
// tNicePlanetAPI: the client of the rural-monitoring service (SMGEO, REST with JSON bodies). Its
// endpoint and login come from the integration registry (ZORDA_MAT.INTEGRACAO_API row "SMGEO", or the
// row a resource belongs to), the resource paths from ZORDA_MAT.INTEGRACAO_RECURSO under the main API
// that ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO.NICEPLANET_ID_API names. Every operation fetches a token
// of its own (header "X-Token"), sends once, reads the answer and writes the exchange into the
// integration log through ZORDA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG inside the caller's transaction.
//
// What the log and the messages never carry: the registry row's password (the authentication body is
// logged with "senha" as "********"). A resource the registry does not know leaves no address behind,
// so nothing goes to the resource resolved before it. Calls are bounded by the service settings'
// time-outs (ServiceSettings::smgeoReadTimeoutMs, smgeoTotalTimeoutMs) and TLS is always verified; a
// transport failure's own text becomes the operation's failure text.

#include "entities/zorda_entities_export.h"
#include "platform/data/connection.h"
#include "platform/data/query.h"
#include "platform/net/json.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace zorda::entities {

// A failure of an operation, with the text the caller records and shows.
class ZORDA_ENTITIES_EXPORT ErroNicePlanet : public std::runtime_error {
 public:
  explicit ErroNicePlanet(const QString& mensagem);
  const QString& mensagem() const { return mensagem_; }

 private:
  QString mensagem_;
};

enum class tMetodo { POST, GET, PUT };

// One integration-log entry.
struct TResultado {
  bool result = false;
  QString jsonEnvio, jsonRetorno, mensagemRetorno, situacaoIntegracao, chave, situacao;
};

struct TAutenticacao {
  QString status;       // "Autenticado" or empty
  QString smessage;     // the service's message when no token came back
  QString token;
  QString jsonEnviado;  // the body as logged: the password masked
  QString jsonRetorno;  // the answer written again as JSON
};

struct TPecuarista {
  QString idPecuarista, status;
};
struct TPropriedade {
  QString idPropriedade;
  TPecuarista pecuarista;
  QString idVinculo, status, jsonEnvio, jsonRetorno;
};
struct TVinculo {
  QString idVinculo, status;
};
struct TGTA {
  QString idGTA, status;
};
struct TNFe {
  QString idNFe, status;
};
struct TArquivo {
  QString idArquivo, url, status;
};

// A monitoring request and, once answered, its result. Date-times not set are invalid QDateTimes.
struct TMonitoramento {
  QString idSolicitacao;
  QDateTime data_solicitacao;
  QString observacoes, parecer, status_solicitacao, status_solicitacao_descricao;
  QDateTime data_conclusao;
  QString status_compra, status_servico, status_monitoramento, status_monitoramento_descricao, smessage, monitoramento;
  QString bioma, latitude, longitude, coordenadas_alteradas, tipo_monitoramento;
  QDateTime data_monitoramento;
  QString analista, anotacoes, status, latitudeDecimal, longitudeDecimal, id_smba, nao_teve_comercializacao;
  QDateTime data_cadastro_partida;
  QString user_alteracao_partida, blockChainHash, analise_cartografica_complemento, analise_cartografica_parecer, pdf;
};

// The readers of the service's answers, apart from the transport (fuzzed in fuzz/fuzz_niceplanet_resposta.cpp).
namespace niceplanet {
// What a record operation reads back: rule 'A' (create rancher, property, link), 'B' (GTA, NF-e),
// 'C' (files), 'D' (changes). Throws ErroNicePlanet with the service's message on "error" true
// (except where rule A takes the record the service already had) and on an answer that is no object.
struct RespostaRegistro {
  QString id, status, url;
};
ZORDA_ENTITIES_EXPORT RespostaRegistro lerRegistro(char regra, const QString& resposta);
// The first element of a consultation's list into the request fields of m.
ZORDA_ENTITIES_EXPORT void lerConsulta(const QString& resposta, TMonitoramento& m);
// The monitoring list: false when it is empty; otherwise its first element into the result fields.
ZORDA_ENTITIES_EXPORT bool lerResultado(const QString& resposta, TMonitoramento& m);
// The descriptions of the request and monitoring states ("" outside 0-3).
ZORDA_ENTITIES_EXPORT QString descricaoSolicitacao(const QString& codigo);
ZORDA_ENTITIES_EXPORT QString descricaoMonitoramento(const QString& codigo);
// "YYYY-MM-DD hh:mm:ss" as a date-time (invalid when empty or unreadable).
ZORDA_ENTITIES_EXPORT QDateTime dataServico(const QString& texto);
}  // namespace niceplanet

class ZORDA_ENTITIES_EXPORT tNicePlanetAPI {
 public:
  explicit tNicePlanetAPI(zorda::data::Connection* dataBase);
  ~tNicePlanetAPI();
  tNicePlanetAPI(const tNicePlanetAPI&) = delete;
  tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

  void carregarEndpoint(int idApi);
  bool buscarRecurso(const QString& nome);
  TAutenticacao autenticacao(const QString& chave, const QString& prefixo);
  QString enviarJSON(const QString& url, const QString& corpo, QString& resposta, tMetodo metodo, const QString& token);
  QString enviarMultipart(const QString& url, const QString& json, QString& resposta, tMetodo metodo, const QString& token);
  void gravarLog(const QString& chave, const QString& identificador, const TResultado& resultado, int idRecurso);

  static QString cortarResposta(const QString& texto);
  static QString montarJSONErro(const QString& mensagem);
  static QString converterData(const QString& texto);

  // Record operations: id is the caller's key (nothing is sent when empty), jsonEnvio the record.
  TPecuarista inserirPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TPropriedade inserirPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TVinculo inserirVinculo(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TGTA inserirGTA(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TNFe inserirNFe(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TArquivo inserirArquivoPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TArquivo inserirArquivoPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TPecuarista alterarPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TPropriedade alterarPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TVinculo alterarVinculo(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TNFe alterarNFe(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TArquivo alterarArquivoPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  TArquivo alterarArquivoPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);

  TPecuarista listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado);
  TPropriedade listarPropriedade(const QString& car, const QString& id_ordem_compra_gado, const QString& tokenMonitoramento);
  TPecuarista listarPecuaristaOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);
  TPropriedade listarPropriedadeOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);

  // Never throws: every failure ends in the record (status_servico, smessage) and the log.
  TMonitoramento obterMonitoramento(const QString& car, const QString& unidade_origem, const QString& id_ordem_compra_gado,
                                    const QString& idSolicitacao, bool exibirMensagem, const QString& prioridade,
                                    const QString& observacao, const QString& id_propriedade_rural);

  // The state after the last lookup.
  QString servicoHost() const { return FServicoHost; }
  int servicoIdRecurso() const { return FServicoIdRecurso; }
  QString host() const { return FHost; }

 private:
  struct Operacao;
  niceplanet::RespostaRegistro operacaoRegistro(const Operacao& op, const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
  QString envia(const QString& url, const QString& corpo, tMetodo metodo, const QString& token);
  QString enviaMultipart(const QString& url, const QString& json, const QString& token);
  QString enviaHttp(const QString& url, const QByteArray& verbo, const QByteArray& corpo, const QByteArray& tipo,
                    const QString& token, bool multipart);

  zorda::data::Connection* FDataBase;
  QString FHost, FUsuario, FSenha, FDominio;
  QString FServicoHost;
  int FServicoIdRecurso = 0;
  // The transport's own text of the last exchange that failed (empty after one that worked).
  QString FErroTransporte;
  QString SQLBuscaRecurso;
  zorda::data::Query QBuscaRecurso;
  zorda::data::Query Q_InsereLog;
};

}  // namespace zorda::entities
