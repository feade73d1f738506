#pragma once
// What the tax authority checks of a document's access key before it authorises an NF-e (or NFC-e),
// a CT-e or an MDF-e, as the layout manuals write it: the Id holds 44 digits (the schema), the last
// is the modulus-11 digit of the others, and the key is the concatenation of the document's own
// fields: cUF, the year and month of the issue, the issuer's CNPJ (or CPF), the model, the series,
// the number, the emission form and the numeric code, with the check digit the text sends.

#include <QHash>
#include <QString>

#include <optional>

namespace zorda::edoc::testing {

enum class DocumentoFiscal { NFe, CTe, MDFe };

struct RecusaAutoridade {
  QString codigo;  // cStat
  QString motivo;  // xMotivo
};

// The refusal of the key of a document, or nothing when the authority takes it. campos are the
// fields of the document's TX2 text by name (names compared without regard to case).
std::optional<RecusaAutoridade> validarChaveAcesso(DocumentoFiscal tipo, const QString& chave,
                                                   const QHash<QString, QString>& campos);

}  // namespace zorda::edoc::testing
