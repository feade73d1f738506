#pragma once
// "Resolve"'s second phase: the load's authorised CT-e imported as inbound invoices by the supplier-XML
// import forms. Those stand above this library, so the import registers the phase here while its library
// is loaded (purchasing/xmlimport/U_MultiCTe_Importacao.h), and the screen runs whatever is registered.

#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/ui/component.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace zorda::transport::integrations {

// A line of the screen's progress log.
using LogImportacaoMultiCTe = std::function<void(const QString& texto, const QColor& cor)>;
// The phase on the screen's invoice rows `notas`, `codigoEmpresa` the load's company; the import's
// forms are created under `owner` and run on `database`.
using ImportacaoCTeMultiCTe = std::function<void(zorda::ui::TComponent* owner, zorda::data::Connection* database,
                                                 const LogImportacaoMultiCTe& log, zorda::data::DataSet& notas,
                                                 double codigoEmpresa)>;

// Returns the registration it replaces.
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT std::optional<ImportacaoCTeMultiCTe> RegistraImportacaoCTeMultiCTe(
    std::optional<ImportacaoCTeMultiCTe> importacao);
// The registered phase; without one nothing is imported and the phase raises
// `ImportacaoCTeIndisponivel()` (the inbound list cannot be there without the import either).
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT void ImportaCTeMultiCTe(zorda::ui::TComponent* owner, zorda::data::Connection* database,
                                                            const LogImportacaoMultiCTe& log, zorda::data::DataSet& notas,
                                                            double codigoEmpresa);
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT QString ImportacaoCTeIndisponivel();

}  // namespace zorda::transport::integrations
