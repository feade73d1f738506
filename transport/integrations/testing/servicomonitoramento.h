#pragma once
// The demo's trip-monitoring and traceability services on a stub server: what the program
// zorda-monitoramento-stub answers, and what the tests of the demo's road answer with it.
//   "/sivirafull/Service.asmx"  every trip sent is registered (ImportarViagem answers trip id 5701,
//                               then 5702, ...), every cancellation accepted (CancelarViagem answers
//                               the trip id sent);
//   "/safetrace"                every load's traceability message posted is received ("Recebido com
//                               sucesso"); a request without a message is refused with "FALHA ...".
#include "platform/net/testing/stubhttpserver.h"

namespace zorda::transport::integrations::testing {

inline constexpr char kCaminhoViagens[] = "/sivirafull/Service.asmx";
inline constexpr char kCaminhoRastreabilidade[] = "/safetrace";
inline constexpr char kRecebidoRastreabilidade[] = "Recebido com sucesso";

// Installs both services on the stub; the trip ids count from 5701 per call.
void atendeServicos(zorda::net::testing::StubHttpServer& stub);

}  // namespace zorda::transport::integrations::testing
