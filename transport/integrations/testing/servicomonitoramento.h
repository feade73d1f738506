#pragma once
// The demo's trip-monitoring and traceability services on a stub server: what the program
// zorda-monitoramento-stub answers, and what the tests of the demo's road answer with it.
//   "/sivirafull/Service.asmx"  every trip sent is registered (ImportarViagem answers trip id 5701,
//                               then 5702, ...), every cancellation accepted (CancelarViagem answers
//                               the trip id sent);
//   "/safetrace"                every load's traceability message posted is received ("Recebido com
//                               sucesso"); a request without a message is refused with "FALHA ...".
#include "platform/net/testing/stubhttpserver.h"

#include <QHash>
#include <QList>

#include <memory>

namespace zorda::transport::integrations::testing {

inline constexpr char kCaminhoViagens[] = "/sivirafull/Service.asmx";
inline constexpr char kCaminhoRastreabilidade[] = "/safetrace";
inline constexpr char kRecebidoRastreabilidade[] = "Recebido com sucesso";

// Installs both services on the stub; the trip ids count from 5701 per call.
void atendeServicos(zorda::net::testing::StubHttpServer& stub);

// A REST provider scripted per method and path (the path as the stub decodes it). Answers are given
// one per request in order, the last one then repeating; a method without a script on a scripted
// path gets 405, an unscripted path the stub's default answer. Every request stays recorded by the
// stub.
class ProvedorMonitoramento {
 public:
  explicit ProvedorMonitoramento(zorda::net::testing::StubHttpServer& stub);
  void roteiro(const QByteArray& metodo, const QString& caminho,
               const QList<zorda::net::testing::StubAnswer>& respostas);
  void roteiro(const QByteArray& metodo, const QString& caminho, const zorda::net::testing::StubAnswer& resposta) {
    roteiro(metodo, caminho, QList<zorda::net::testing::StubAnswer>{resposta});
  }

 private:
  using Roteiros = QHash<QString, QHash<QByteArray, QList<zorda::net::testing::StubAnswer>>>;
  zorda::net::testing::StubHttpServer& m_stub;
  std::shared_ptr<Roteiros> m_roteiros = std::make_shared<Roteiros>();
};

// The demo's credentials at the providers' stand-ins and the application code Trafegus expects in
// "X-App-Trafegus" (the demo sets ZORDA_TRAFEGUS_APP to it).
inline constexpr char kUsuarioTrafegusDemo[] = "frigo.trafegus";
inline constexpr char kSenhaTrafegusDemo[] = "demo-trafegus-2601";
inline constexpr char kAppTrafegusDemo[] = "731";
inline constexpr char kUsuarioPathFindDemo[] = "frigo.pathfind";
inline constexpr char kSenhaPathFindDemo[] = "demo-pathfind-uuid-3652";
inline constexpr char kDominioPathFindDemo[] = "OP-3";
inline constexpr char kRotaPathFindDemo[] = "RT-3652";

// Trafegus under base (the demo: "/ws_rest/public/api"): every call needs the demo's basic
// credentials and application code (else 401). Load 3601's vehicle RTM4B17 and carrier
// 16.039.284/0001-60 are unknown and get registered, driver 318.240.597-79 is known, the delivery
// assistant 472.905.136-06 gets registered, the trip gets code 5501 and its status changes answer 201.
void atendeTrafegus(zorda::net::testing::StubHttpServer& stub, const QString& base);
// PathFind under base (the demo: "/api"): the JSON login with the demo's user, uuid and domain gives
// a token; the route RT-3652 is confirmed (200), its release accepted (202), done when asked (DONE)
// and reverted (REVERTED), each only with the bearer token.
void atendePathFind(zorda::net::testing::StubHttpServer& stub, const QString& base);

// Ravex under base (the demo: "/ravex"), the addresses' values as query values: "/token" gives the
// bearer token for the demo's password grant; every other call needs that token (else 401). The
// billed trip ("/viagemfaturada", "/viagemfaturada/cancelar"), its deliveries ("/entrega"), invoices
// ("/notafiscal") and items ("/notafiscal/item") are registered with new ids (7001, 7101, 7201, 7301
// onwards) and found once registered; the vehicle registry ("/tipoveiculo", "/transportadora" finds
// nobody, "/veiculo"), the orders ("/gruporeferencia", "/estado" 51 for MT, "/cidade" 5103403 for a
// known state, "/pontoreferencia", "/produto", "/pedido", "/pedido/item") likewise; "/rotas" lists two
// routes on the demo plate RVX2E45 (RV-1 with order 3721, RV-2 with 3722 and the cancelled 3723) and
// "/rotas/itens" their orders; "/roteirizacao/cancelar" and "/roteirizacao/pedidos" cancel.
inline constexpr char kUsuarioRavexDemo[] = "frigo.ravex";
inline constexpr char kSenhaRavexDemo[] = "demo-ravex-3701";
void atendeRavex(zorda::net::testing::StubHttpServer& stub, const QString& base);

// ApisulLog's SMP service (WCF, SOAP 1.1) at path (the demo: "/ApisulLog.Integracao.SMP.svc"):
// a call with another token than kTokenApisulDemo is refused (TransacaoOk false, code 401 "Token
// inválido"); InsereSMP registers the SMP (number 4711 onwards, year 2026, success code 1 "SMP
// inserida com sucesso"); BuscaSMP answers a registered SMP's status "Em Monitoramento", an unknown
// one an error 404; CancelaSMP cancels a registered SMP (SMPCancelada true), an unknown one gives
// SMPCancelada false.
inline constexpr int kTokenApisulDemo = 90417;
void atendeApisul(zorda::net::testing::StubHttpServer& stub, const QString& caminho);

// A reply of the SMP service: <operation>Response/<operation>Result with the members given (the
// prefix "b:" names the common reply namespace ApisulLog.Modelo.Retorno, "a:" the operation's reply
// namespace, "m:" ApisulLog.Integracao.Modelo).
QByteArray respostaApisul(const QString& operacao, const QString& membros);

}  // namespace zorda::transport::integrations::testing
