#pragma once
// The SOAP contracts of the transport integrations, registered with the network layer's data
// contracts when the billing library loads: the trip monitoring of Ravex (ravex.contract: the SOAP
// interface and its two HTTP twins), the traceability service of Safe Trace (safetrace.contract), the
// VisiLog route planner (visilog.contract) and the risk management of ApisulLog (apisul.contract).
// The namespaces, actions, encodings and styles they register decide the bytes on the wire.
//
// Settings read when they are registered: ZORDA_RAVEX_SERVICE_NAMESPACE / ravex/service_namespace,
// ZORDA_SAFETRACE_HOST / safetrace/host (the traceability namespace is "http://" + host + "/"; no
// default: without it LeitorCarnesWS is not registered and its look-up refuses, naming the setting),
// ZORDA_APISUL_SERVICE_NAMESPACE / apisul/service_namespace, ZORDA_APISUL_DATACONTRACT_BASE /
// apisul/datacontract_base.

#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QString>

namespace zorda::net::dc {
class Catalog;
}

namespace zorda::transport::integrations {

// The names they are registered under (the first interface of each contract).
inline const QString kContratoRavex = QStringLiteral("SiviraFullWebServiceSoap");
inline const QString kContratoSafeTrace = QStringLiteral("LeitorCarnesWS");
inline const QString kContratoVisiLog = QStringLiteral("VisiLog_Rotas_PRO_WSSoap");
inline const QString kContratoApisul = QStringLiteral("ISMP");

// The load step: registers every contract at the first call; a further call while they stay
// registered only counts (the host's load cycles may run the initialisation twice). A contract that
// does not read throws DataContractError and leaves nothing registered.
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT void RegistraContratosTransporte();
// The exit step: the call matching the first registration drops them all; earlier calls only count.
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT void RemoveContratosTransporte();
// How many times the contracts were really registered in this process.
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT int RegistrosContratosTransporte();

// A registered contract by its name; DataContractError when it is not registered. A program that
// never ran the load step (a tool, the tests of this library) gets them registered at this first
// look-up, for the rest of its run.
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT const zorda::net::dc::Catalog& ContratoTransporte(const QString& nome);

// The traceability namespace: "http://" + the host setting + "/"; empty while the host is not set.
QString NamespaceSafeTrace();

}  // namespace zorda::transport::integrations
