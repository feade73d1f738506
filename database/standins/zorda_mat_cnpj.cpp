// ZORDA_MAT.CNPJ(cnpj): checks and formats a CNPJ.
//
// What the callers rely on: "select zorda_mat.cnpj(:cnpj) valido from dual" with the CNPJ as typed
// (with or without punctuation); the answer 'N' means invalid, anything else valid. A valid CNPJ comes
// back formatted ("12.345.678/0001-95"). Empty input is invalid. The callers reject the empty mask
// "99.999.999/9999-99" themselves.
#include "database/docnumbers.h"
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatCnpj(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_MAT.CNPJ"), {in(QStringLiteral("P_CNPJ"), ora::OraType::varchar2(20))},
                        ora::OraType::varchar2(18), [](ora::CallContext& ctx) {
                          const ora::Value& v = ctx.arg(0);
                          const QString text = v.isNull() ? QString()
                                               : v.type() == ora::Value::Type::Text ? v.asText()
                                                                                     : v.debugText();
                          QString digits = onlyDigits(text);
                          // A CNPJ stored as a number loses its leading zeros.
                          if (v.isNumber() && digits.size() < 14) digits = digits.rightJustified(14, u'0');
                          const bool repetido = !digits.isEmpty() && digits.count(digits.at(0)) == digits.size();
                          ctx.result =
                              ora::Value::text(!repetido && isValidCnpj(digits) ? formatCnpj(digits) : QStringLiteral("N"));
                        }));
}

}  // namespace zorda::database::standins
