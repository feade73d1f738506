#pragma once
// The generic REST caller of the webhooks service (TConexao): looks the endpoint and credentials up in
// the integration registry (ZORDA_MAT.INTEGRACAO_API / INTEGRACAO_RECURSO), sends a JSON body, reads the
// answer's "status" and "message" and writes every call to ZORDA_MAT.INTEGRACAO_LOG. The registry is
// written through a database connection of its own, so the log survives a rollback of the caller.

#include "framework/services/zorda_services_export.h"
#include "platform/data/connection.h"
#include "platform/net/json.h"
#include "platform/ui/component.h"

namespace zorda::framework::services {

class ZORDA_SERVICES_EXPORT TConexao : public ui::TComponent {
 public:
  // Opens the own connection with the library's server, user and password and enables the role.
  explicit TConexao(ui::TComponent* owner = nullptr);
  ~TConexao() override;
  const char* className() const override { return "TConexao"; }

  zorda::data::Connection Conexao;

  bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
  QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
  static QString RetornaOperacao(const QString& AOperacao);
  static zorda::net::JsonValue RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);
  static zorda::net::JsonValue RetornaErroJson(const QString& text);
  // Raises ui::Error (after logging) for transport failures and answers out of the expected form;
  // HTTP error statuses come back as the result text.
  QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                      const QString& Aid_integracao, const zorda::net::JsonValue& AJson, int& AStatusCode,
                      const QString& AMetodoLog, const QString& AJsonRetorno);

  // SITUACAO, the resource's ULTIMA_MENSAGEM and RESOLVE_INTEGRACAO for an answer status.
  struct Situacao {
    QString situacao, ultimaMensagem;
    int resolve;
  };
  static Situacao situacaoPorStatus(int status);

  // How a successful (2xx) answer's body reads. ForaDoPadrao: "status" or "message" is missing (a
  // "mensagem" member counts as "message"); Corpo: the caller asked for the body, or it is no object
  // with a "status"; Ok: status "OK"; Recusa: another status or a body that is no JSON, with the text
  // to raise. corpo is the body as logged and returned.
  struct LeituraResposta {
    enum class Tipo { ForaDoPadrao, Corpo, Ok, Recusa } tipo = Tipo::ForaDoPadrao;
    QString corpo;
    QString mensagem;
  };
  static LeituraResposta LeResposta(const QString& body, bool devolveCorpo);

 private:
  QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
  void GravaLogIntegracao(const QString& ANomeApi, const QString& AServico, const QString& AMetodoLog,
                          const QString& Aid_integracao, int AStatusCode, const QString& AEnvio,
                          const QString& ARetorno, const QString& AErro);
};

extern ZORDA_SERVICES_EXPORT ui::LibraryGlobal<TConexao> Conexao_API;

}  // namespace zorda::framework::services
