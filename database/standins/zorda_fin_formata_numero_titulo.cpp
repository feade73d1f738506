// ZORDA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(empresa, numero_titulo, parcela, separador,
// formato): the number of a receivable title's instalment, built from a prefix (the title number
// without its instalment part) and the instalment.
//   - the instalment is written with the format, a mask of zeros ("00" when the format is null:
//     instalment 3 gives "03"); a longer instalment is written whole;
//   - a non-empty prefix comes first, then the separator ("-" when null), then the instalment;
//   - without a prefix the result is the instalment alone; a null instalment gives null.
// An empty text is null, as in Oracle.
#include "database/standins/standins.h"

namespace zorda::database::standins {

void registerZordaFinFormataNumeroTitulo(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER"),
                        {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
                         in(QStringLiteral("P_NUMERO_TITULO"), ora::OraType::varchar2(30)),
                         in(QStringLiteral("P_PARCELA"), ora::OraType::number()),
                         in(QStringLiteral("P_SEPARADOR"), ora::OraType::varchar2(5)),
                         in(QStringLiteral("P_FORMATO"), ora::OraType::varchar2(10))},
                        ora::OraType::varchar2(40), [](ora::CallContext& c) {
                          const auto absent = [&](int i) { return c.arg(i).isNull() || c.arg(i).asText().isEmpty(); };
                          if (c.arg(2).isNull()) {
                            c.result = ora::Value();
                            return;
                          }
                          const QString formato = absent(4) ? QStringLiteral("00") : c.arg(4).asText();
                          const QString parcela =
                              QString::number(c.arg(2).asInteger()).rightJustified(int(formato.size()), QLatin1Char('0'));
                          const QString prefixo = absent(1) ? QString() : c.arg(1).asText().trimmed();
                          const QString separador = absent(3) ? QStringLiteral("-") : c.arg(3).asText();
                          c.result = ora::Value::text(prefixo.isEmpty() ? parcela : prefixo + separador + parcela);
                        }));
}

}  // namespace zorda::database::standins
