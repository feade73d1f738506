// ZORDA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(codigo_cliente, codigo_empresa): the client's name as the
// company shows it: the legal name when the company's ZORDA_VEN.PARAMETROS.TIPO_NOME_CLIENTE is 'R',
// else the trade name; the registered NOME when the chosen one is empty. NULL for an unknown client.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgCliente(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE"),
                        {in(QStringLiteral("P_CODIGO_CLIENTE"), ora::OraType::number()),
                         in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())},
                        ora::OraType::varchar2(100), [](ora::CallContext& c) {
                          c.result = queryValue(
                              c.session,
                              QStringLiteral("SELECT NVL(DECODE((SELECT P.TIPO_NOME_CLIENTE FROM ZORDA_VEN.PARAMETROS P"
                                             " WHERE P.CODIGO_EMPRESA = :E), 'R', C.RAZAO_SOCIAL, C.NOME_FANTAZIA), C.NOME)"
                                             " FROM ZORDA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :C"),
                              {{QStringLiteral("C"), c.arg(0)}, {QStringLiteral("E"), c.arg(1)}});
                        }));
}

}  // namespace zorda::database::standins
