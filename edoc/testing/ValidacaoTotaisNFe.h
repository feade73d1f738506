#pragma once
// What the tax authority checks of an NF-e's values before it authorises it, on the TX2 text of one
// document ("INCLUIR" ... "SALVAR") as the stub middleware receives it: each header total against the
// sum of what the items carry, the note's value against its components, and the interstate DIFAL
// group of each item against its rates. Amounts are compared exactly, in decimals.

#include <QString>
#include <QStringList>

#include <optional>

namespace zorda::edoc::testing {

struct RejeicaoNFe {
  int codigo = 0;
  QString motivo;  // the authority's text, "Rejeição: ..."
};

// The first rule the document breaks; nothing when the authority would accept its values.
std::optional<RejeicaoNFe> validarTotaisNFe(const QStringList& documento);

}  // namespace zorda::edoc::testing
