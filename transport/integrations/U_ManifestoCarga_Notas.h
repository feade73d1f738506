#pragma once
// The invoice numbers a freight bill lists in NOTAS_MANIFESTO (a text written outside this system).

#include <QString>
#include <optional>
#include <vector>

namespace zorda::transport::integrations {

// Integers separated by commas, blanks around each allowed; nothing when the text is anything else
// (an empty piece included), so that no other text ever reaches a statement.
std::optional<std::vector<qlonglong>> NumerosNotasManifesto(const QString& texto);

}  // namespace zorda::transport::integrations
