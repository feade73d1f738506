// ZORDA_FIS.PKG_PARAMETRO_CLIENTE and ZORDA_FIS.PKG_PARAMETRO_FORNECEDOR, the role's accounting
// account (one implementation, configured by the role's table and names):
// EXISTE_CONTA_CONTABIL_<ROLE>(codigo_empresa, codigo) -> 'S' when the role row's account
// (CODIGO_CONTA_CONTABIL) is an account of that company, else 'N'.
// EXISTE_CONTA_VINCULADA(codigo_empresa, codigo) -> 'S' when the row has an account linked at all,
// else 'N'.
// INSERE_CONTA_ANALITICA_<ROLE>(codigo_empresa, codigo, codigo_conta_sintetica): under the company's
// synthetic account of that number, a new active analytic account (next free key; number the highest
// number under it plus 1, or number x 1000 + 1 for the first; the row's legal name; the synthetic's
// classification type), listed for the role and linked to the row. Raises ORA-20001 for an unknown
// row or synthetic account.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

ora::RoutineParam numero(const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::number()); }

struct PapelContabil {
  QString Pacote;       // ZORDA_FIS.PKG_PARAMETRO_CLIENTE
  QString Sufixo;       // CLIENTE, as in EXISTE_CONTA_CONTABIL_CLIENTE
  QString Parametro;    // P_CODIGO_CLIENTE
  QString Tabela;       // ZORDA_FIN.CLIENTE
  QString Chave;        // CODIGO_CLIENTE
  QString Contas;       // ZORDA_FIS.CONTA_CONTABIL_CLIENTE
  QString NaoEncontrado;
};

void registraPapel(ora::Registry& registry, const PapelContabil& p) {
  const QString Parametro = p.Parametro;
  registry.add(function(p.Pacote + QStringLiteral(".EXISTE_CONTA_CONTABIL_") + p.Sufixo,
                        {numero("P_CODIGO_EMPRESA"), in(Parametro, ora::OraType::number())}, ora::OraType::varchar2(1),
                        [p](ora::CallContext& c) {
                          const ora::Value n = queryValue(
                              c.session,
                              QStringLiteral("SELECT COUNT(*) FROM %1 R JOIN ZORDA_FIS.CONTA_CONTABIL CC"
                                             " ON CC.CODIGO_CONTA_CONTABIL = R.CODIGO_CONTA_CONTABIL"
                                             " WHERE R.%2 = :C AND CC.CODIGO_EMPRESA = :E")
                                  .arg(p.Tabela, p.Chave),
                              {{QStringLiteral("C"), c.arg(1)}, {QStringLiteral("E"), c.arg(0)}});
                          c.result = ora::Value::text(n.asInteger() > 0 ? QStringLiteral("S") : QStringLiteral("N"));
                        }));
  registry.add(function(p.Pacote + QStringLiteral(".EXISTE_CONTA_VINCULADA"),
                        {numero("P_CODIGO_EMPRESA"), in(Parametro, ora::OraType::number())}, ora::OraType::varchar2(1),
                        [p](ora::CallContext& c) {
                          const ora::Value n = queryValue(
                              c.session,
                              QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :C AND CODIGO_CONTA_CONTABIL IS NOT NULL")
                                  .arg(p.Tabela, p.Chave),
                              {{QStringLiteral("C"), c.arg(1)}});
                          c.result = ora::Value::text(n.asInteger() > 0 ? QStringLiteral("S") : QStringLiteral("N"));
                        }));
  registry.add(procedure(
      p.Pacote + QStringLiteral(".INSERE_CONTA_ANALITICA_") + p.Sufixo,
      {numero("P_CODIGO_EMPRESA"), in(Parametro, ora::OraType::number()), numero("P_CODIGO_CONTA_SINTETICA")}, [p](ora::CallContext& c) {
        ora::Session& s = c.session;
        if (queryValue(s, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :C").arg(p.Tabela, p.Chave),
                       {{QStringLiteral("C"), c.arg(1)}})
                .asInteger() == 0)
          throw ora::OraError(20001, p.NaoEncontrado);
        const ora::Value nome = queryValue(s, QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE %2 = :C").arg(p.Tabela, p.Chave),
                                           {{QStringLiteral("C"), c.arg(1)}});
        const ora::Value sintetica =
            queryValue(s, QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :N"
                                         " AND (CODIGO_EMPRESA = :E OR CODIGO_EMPRESA IS NULL)"),
                       {{QStringLiteral("N"), c.arg(2)}, {QStringLiteral("E"), c.arg(0)}});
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
        s.execute(QStringLiteral("INSERT INTO %1 (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA) VALUES (:A, :E)").arg(p.Contas),
                  {{QStringLiteral("A"), nova}, {QStringLiteral("E"), c.arg(0)}});
        s.execute(QStringLiteral("UPDATE %1 SET CODIGO_CONTA_CONTABIL = :A WHERE %2 = :C").arg(p.Tabela, p.Chave),
                  {{QStringLiteral("A"), nova}, {QStringLiteral("C"), c.arg(1)}});
      }));
}

}  // namespace

void registerZordaFisPkgParametroCliente(ora::Registry& registry) {
  registraPapel(registry, {QStringLiteral("ZORDA_FIS.PKG_PARAMETRO_CLIENTE"), QStringLiteral("CLIENTE"),
                           QStringLiteral("P_CODIGO_CLIENTE"), QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                           QStringLiteral("ZORDA_FIS.CONTA_CONTABIL_CLIENTE"), QStringLiteral("Cliente não encontrado.")});
}

void registerZordaFisPkgParametroFornecedor(ora::Registry& registry) {
  registraPapel(registry, {QStringLiteral("ZORDA_FIS.PKG_PARAMETRO_FORNECEDOR"), QStringLiteral("FORNEC"),
                           QStringLiteral("P_CODIGO_FORNECEDOR"), QStringLiteral("ZORDA_MAT.FORNECEDOR"),
                           QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR"),
                           QStringLiteral("Fornecedor não encontrado.")});
}

}  // namespace zorda::database::standins
