#pragma once
// The 44-digit access key of the electronic fiscal documents (NF-e 55, NFC-e 65, CT-e 57, MDF-e 58):
// the state's IBGE code (2), the issue year and month AAMM (4), the issuer's CNPJ (14; a CPF padded
// with zeros), the model (2), the series (3), the number (9), the emission form (1), the numeric code
// (8) and the check digit, modulus 11 over the 43 digits before it (weights 2 to 9 from the right;
// 0 for a remainder of 0 or 1). The one routine every issuer of a key and every checker uses.

#include "framework/rotinas/zorda_rotinas_export.h"

#include <QDate>
#include <QString>

namespace zorda::rotinas {

struct CamposChaveAcesso {
  QString cUF;       // digits, 2
  QDate emissao;     // gives AAMM
  QString cnpj;      // digits; padded to 14
  int modelo = 0;    // 55, 57, 58, 65
  qint64 serie = 0;  // up to 3 digits
  qint64 numero = 0; // up to 9 digits
  int tpEmis = 1;    // 1 to 9
  QString codigo;    // the numeric code, digits; padded to 8
};

// The key of the fields, check digit included; empty when a field does not fit its width, is not
// made of digits, or the date is not valid.
ZORDA_ROTINAS_EXPORT QString MontaChaveAcesso(const CamposChaveAcesso& campos);
// The check digit of the first 43 digits of a key (a non-digit raises ErroRotina).
ZORDA_ROTINAS_EXPORT QChar DigitoChaveAcesso(const QString& chave43);
// 44 digits whose last is the check digit of the others.
ZORDA_ROTINAS_EXPORT bool ChaveAcessoValida(const QString& chave);

// The key of the same document in another emission form: the form is the key's 35th digit, so a
// document sent in contingency carries another key and check digit, as its text's tpEmis and cDV.
// Empty when the key is not a valid key of a form 1 to 9, or the form is not 1 to 9.
ZORDA_ROTINAS_EXPORT QString ChaveNaFormaEmissao(const QString& chave, int tpEmis);

// The parts of a 44-digit key, as text, at their positions.
struct PartesChaveAcesso {
  QString cUF, aamm, cnpj, modelo, serie, numero, tpEmis, codigo, digito;
};
// Empty parts when the key is not 44 characters.
ZORDA_ROTINAS_EXPORT PartesChaveAcesso PartesChave(const QString& chave);

}  // namespace zorda::rotinas
