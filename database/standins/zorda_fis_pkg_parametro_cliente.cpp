// ZORDA_FIS.PKG_PARAMETRO_CLIENTE, the customer's accounting account:
// EXISTE_CONTA_CONTABIL_CLIENTE(codigo_empresa, codigo_cliente) -> 'S' when the customer's account
// (ZORDA_FIN.CLIENTE.CODIGO_CONTA_CONTABIL) is an account of that company, else 'N'.
// EXISTE_CONTA_VINCULADA(codigo_empresa, codigo_cliente) -> 'S' when the customer has an account
// linked at all, else 'N'.
// INSERE_CONTA_ANALITICA_CLIENTE(codigo_empresa, codigo_cliente, codigo_conta_sintetica): under the
// company's synthetic account of that number, a new active analytic account (next free key; number
// the highest number under it plus 1, or number x 1000 + 1 for the first; the customer's legal name;
// the synthetic's classification type), listed for customers and linked to the customer. Raises
// ORA-20001 for an unknown customer or synthetic account.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

ora::RoutineParam numero(const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::number()); }

}  // namespace

void registerZordaFisPkgParametroCliente(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_CONTABIL_CLIENTE"),
                        {numero("P_CODIGO_EMPRESA"), numero("P_CODIGO_CLIENTE")}, ora::OraType::varchar2(1),
                        [](ora::CallContext& c) {
                          const ora::Value n = queryValue(
                              c.session,
                              QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE CL JOIN ZORDA_FIS.CONTA_CONTABIL CC"
                                             " ON CC.CODIGO_CONTA_CONTABIL = CL.CODIGO_CONTA_CONTABIL"
                                             " WHERE CL.CODIGO_CLIENTE = :C AND CC.CODIGO_EMPRESA = :E"),
                              {{QStringLiteral("C"), c.arg(1)}, {QStringLiteral("E"), c.arg(0)}});
                          c.result = ora::Value::text(n.asInteger() > 0 ? QStringLiteral("S") : QStringLiteral("N"));
                        }));
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_VINCULADA"),
                        {numero("P_CODIGO_EMPRESA"), numero("P_CODIGO_CLIENTE")}, ora::OraType::varchar2(1),
                        [](ora::CallContext& c) {
                          const ora::Value n = queryValue(
                              c.session,
                              QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"
                                             " AND CODIGO_CONTA_CONTABIL IS NOT NULL"),
                              {{QStringLiteral("C"), c.arg(1)}});
                          c.result = ora::Value::text(n.asInteger() > 0 ? QStringLiteral("S") : QStringLiteral("N"));
                        }));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE"),
      {numero("P_CODIGO_EMPRESA"), numero("P_CODIGO_CLIENTE"), numero("P_CODIGO_CONTA_SINTETICA")}, [](ora::CallContext& c) {
        ora::Session& s = c.session;
        const ora::Value nome = queryValue(s, QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                                           {{QStringLiteral("C"), c.arg(1)}});
        const ora::Value sintetica =
            queryValue(s, QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :N"
                                         " AND (CODIGO_EMPRESA = :E OR CODIGO_EMPRESA IS NULL)"),
                       {{QStringLiteral("N"), c.arg(2)}, {QStringLiteral("E"), c.arg(0)}});
        if (nome.isNull() && queryValue(s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                                        {{QStringLiteral("C"), c.arg(1)}})
                                     .asInteger() == 0)
          throw ora::OraError(20001, QStringLiteral("Cliente não encontrado."));
        if (sintetica.isNull())
          throw ora::OraError(20001, QStringLiteral("Conta sintética não encontrada."));
        const QHash<QString, ora::Value> b{{QStringLiteral("S"), sintetica}, {QStringLiteral("E"), c.arg(0)},
                                           {QStringLiteral("C"), c.arg(1)}, {QStringLiteral("N"), c.arg(2)},
                                           {QStringLiteral("NOME"), nome}};
        s.execute(QStringLiteral(
                      "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA,"
                      " CODIGO_CONTA_SUPERIOR, CLASSIFICACAO, TIPO_CLASSIFICACAO)"
                      " SELECT (SELECT NVL(MAX(CODIGO_CONTA_CONTABIL), 0) + 1 FROM ZORDA_FIS.CONTA_CONTABIL), :NOME,"
                      " NVL((SELECT MAX(F.CONTA) FROM ZORDA_FIS.CONTA_CONTABIL F WHERE F.CODIGO_CONTA_SUPERIOR = :S) + 1,"
                      " :N * 1000 + 1), :E, 1, :S, P.CLASSIFICACAO, P.TIPO_CLASSIFICACAO"
                      " FROM ZORDA_FIS.CONTA_CONTABIL P WHERE P.CODIGO_CONTA_CONTABIL = :S"),
                  b);
        const ora::Value nova = queryValue(s, QStringLiteral("SELECT MAX(CODIGO_CONTA_CONTABIL) FROM ZORDA_FIS.CONTA_CONTABIL"));
        s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_CLIENTE (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA)"
                                 " VALUES (:A, :E)"),
                  {{QStringLiteral("A"), nova}, {QStringLiteral("E"), c.arg(0)}});
        s.execute(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CODIGO_CONTA_CONTABIL = :A WHERE CODIGO_CLIENTE = :C"),
                  {{QStringLiteral("A"), nova}, {QStringLiteral("C"), c.arg(1)}});
      }));
}

}  // namespace zorda::database::standins
