#include "transport/integrations/RegistroContratos.h"

#include "transport/integrations/ApisulLog.h"
#include "transport/integrations/IntegrationSettings.h"
#include "transport/integrations/WSIntegracaoRavex.h"

#include <QFile>

namespace zorda::transport::integrations {

namespace dc = zorda::net::dc;

namespace {

int g_cargas = 0;     // load steps not yet matched by an exit step
int g_registros = 0;  // real registrations

QString texto(const QString& arquivo) {
  QFile f(QStringLiteral(":/zorda/transport/integrations/") + arquivo);
  if (!f.open(QIODevice::ReadOnly)) throw dc::DataContractError(QStringLiteral("Contrato %1 ausente.").arg(arquivo));
  return QString::fromUtf8(f.readAll());
}

const QStringList& nomes() {
  static const QStringList n{kContratoRavex, kContratoSafeTrace, kContratoVisiLog, kContratoApisul};
  return n;
}

void registra() {
  // Every contract read before any is registered: a fault leaves the registry as it was.
  std::vector<std::pair<QString, std::shared_ptr<const dc::Catalog>>> contratos;
  contratos.emplace_back(kContratoRavex, dc::Catalog::parse(texto(QStringLiteral("ravex.contract")),
                                                            {{QStringLiteral("service"), NamespaceRavex()}}));
  // The traceability namespace holds the provider's host, which only the deployment knows: without
  // it the contract stays out and its look-up says what is missing.
  const QString safeTrace = NamespaceSafeTrace();
  if (!safeTrace.isEmpty())
    contratos.emplace_back(kContratoSafeTrace, dc::Catalog::parse(texto(QStringLiteral("safetrace.contract")),
                                                                  {{QStringLiteral("service"), safeTrace}}));
  contratos.emplace_back(kContratoVisiLog, dc::Catalog::parse(texto(QStringLiteral("visilog.contract"))));
  contratos.emplace_back(
      kContratoApisul,
      dc::Catalog::parse(
          texto(QStringLiteral("apisul.contract")),
          {{QStringLiteral("service"), setting("ZORDA_APISUL_SERVICE_NAMESPACE", QStringLiteral("apisul/service_namespace"),
                                               QStringLiteral("http://tempuri.org/"))},
           {QStringLiteral("datacontract"), setting("ZORDA_APISUL_DATACONTRACT_BASE", QStringLiteral("apisul/datacontract_base"),
                                                    QStringLiteral("http://schemas.datacontract.org/"))}}));
  dc::Registry& r = dc::Registry::global();
  for (const QString& n : nomes()) r.remove(n);
  for (auto& [nome, catalogo] : contratos) r.add(nome, std::move(catalogo));
  ++g_registros;
}

}  // namespace

QString NamespaceSafeTrace() {
  const QString host = setting("ZORDA_SAFETRACE_HOST", QStringLiteral("safetrace/host")).trimmed();
  return host.isEmpty() ? QString() : QStringLiteral("http://") + host + QLatin1Char('/');
}

void RegistraContratosTransporte() {
  if (g_cargas > 0) {
    ++g_cargas;
    return;
  }
  registra();
  g_cargas = 1;
}

void RemoveContratosTransporte() {
  if (g_cargas == 0 || --g_cargas > 0) return;
  for (const QString& n : nomes()) dc::Registry::global().remove(n);
}

int RegistrosContratosTransporte() { return g_registros; }

const dc::Catalog& ContratoTransporte(const QString& nome) {
  // Only a program that never ran the load step registers here; while loaded, a missing contract
  // stays missing (registering again would only count, and the exit step would never drop them).
  if (g_cargas == 0) RegistraContratosTransporte();
  const std::shared_ptr<const dc::Catalog> c = dc::Registry::global().find(nome);
  if (!c && nome == kContratoSafeTrace && NamespaceSafeTrace().isEmpty())
    throw dc::DataContractError(QStringLiteral("Contrato %1 não registrado: falta o servidor da Safe Trace "
                                               "(ZORDA_SAFETRACE_HOST ou safetrace/host).")
                                    .arg(nome));
  if (!c) throw dc::DataContractError(QStringLiteral("Contrato %1 não registrado.").arg(nome));
  return *c;
}

}  // namespace zorda::transport::integrations
