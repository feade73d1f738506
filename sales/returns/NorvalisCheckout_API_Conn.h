#pragma once
// The REST integration connection (TNorvalisCheckoutConn): one JSON call at a time to an outside API of
// the integration registry (ZORDA_MAT.INTEGRACAO_API / INTEGRACAO_RECURSO), every call written to
// ZORDA_MAT.INTEGRACAO_LOG. It holds a database connection of its own, opened on first use with the
// library's server, user and password ("Data_Base"), the role and the session's NLS settings, without
// a company: its registry reads and log rows commit on their own, whatever the caller's transaction.
//
// Failures of a call are answers, never exceptions: RequestJson returns "OK" or the error answer's
// text. Card data and credentials never reach the log: the copy written there has every member whose
// name contains "card" (any case) masked, and the token call is never logged.

#include "platform/data/connection.h"
#include "platform/net/json.h"
#include "platform/ui/component.h"

#include <QDateTime>
#include <QString>

namespace zorda::sales::returns {

enum class TAutenticacao { BASIC = 0, OAUTH2 = 1 };

class TNorvalisCheckoutConn : public ui::TComponent {
 public:
  explicit TNorvalisCheckoutConn(ui::TComponent* owner = nullptr);
  ~TNorvalisCheckoutConn() override;
  const char* className() const override { return "TNorvalisCheckoutConn"; }

  // The module's own connection, connected on first use; raises "Não foi possível conectar ao banco
  // de dados." when the library has no database parameters to take.
  zorda::data::Connection& conexao();

  // The bearer token OAUTH2 calls carry; empty: the API row's TOKEN.
  void setToken(const QString& token) { tokenBearer = token; }

  QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico, const QString& ARecurso,
                      const QString& Aid_integracao, const zorda::net::JsonValue& AJson, const QString& AParametro,
                      int& AStatusCode, QString& AJsonRetorno, const QString& AMetodoLog, TAutenticacao AAutenticacao,
                      bool AVerificaVigencia, bool ADataVigente);
  bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
  QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);
  static QString RetornaOperacao(const QString& AOperacao);
  static zorda::net::JsonValue RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);
  // The next value of a sequence on this module's connection.
  double ProximoValor(const QString& sequencia);

  // {"errorCode":"404","status":"Erro","message":text}
  static QString RespostaErro(const QString& text);
  // The answer a validity query gets for an expired payment (404 without body), dated `agora`.
  static QString RespostaExpirada(const QDateTime& agora);
  // The text with every member whose name contains "card" (any case), and all inside it, as "***";
  // text that is no JSON object or array, or has no such member, comes back unchanged.
  static QString semDadosCartao(const QString& text);

 private:
  void GravaLog(const QString& AIdAPI, const QString& ARecurso, const QString& ARetorno, const QString& AEnvio,
                const QString& AChave, int AStatusCode, const QString& AMetodoLog);

  zorda::data::Connection Conexao;
  QString tokenBearer;
};

}  // namespace zorda::sales::returns
