// ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO: the largest accumulated debt (CISP) and the largest exposure
// per client. The figures themselves belong to the finance database; the stand-in keeps what the
// sales parameters rely on:
// - CRIAR_JOB_MAIOR_EXPOSICAO(job, p_nextDate, p_interval, p_what) and DROP_JOB_MAIOR_EXPOSICAO(job):
//   the company's largest-exposure job as a row of SYS.DBA_JOBS, with the rules of
//   ZORDA.PKG_NOTIFICACAO's job calls (a number in use ORA-00001, a missing one ORA-23421);
// - CALCULA_ACUMULO_CLIENTE(p_cliente, p_data_inicio, p_data_fim) and
//   CALCULA_MAIOR_EXPOSICAO(p_cliente, p_data_base): each call is recorded as a row of
//   ZORDA_FIN.PROCESSAMENTO_ACUMULO_DEBITO (ROTINA the procedure's name, the client, 0 for all, the
//   dates, the user and the moment); nothing is computed.
#include "database/standins/dbajobs.h"
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {
void registra(ora::Session& s, const char* rotina, const ora::Value& cliente, const ora::Value& inicio, const ora::Value& fim) {
  s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.PROCESSAMENTO_ACUMULO_DEBITO (ROTINA, CODIGO_CLIENTE, DATA_INICIO, DATA_FIM,"
                           " USUARIO, DATA_PROCESSAMENTO) VALUES (:R, :C, :I, :F, USER, SYSDATE)"),
            {{QStringLiteral("R"), ora::Value::text(QString::fromLatin1(rotina))},
             {QStringLiteral("C"), cliente},
             {QStringLiteral("I"), inicio},
             {QStringLiteral("F"), fim}});
}
}  // namespace

void registerZordaFinPkgClienteAcumuloDebito(ora::Registry& registry) {
  const auto numero = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::number()); };
  const auto data = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::date()); };
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO"),
                         {numero("JOB"), data("P_NEXTDATE"), in(QStringLiteral("P_INTERVAL"), ora::OraType::varchar2(200)),
                          in(QStringLiteral("P_WHAT"), ora::OraType::varchar2(4000))},
                         [](ora::CallContext& c) { criaJob(c.session, c.arg(0), c.arg(1), c.arg(2), c.arg(3)); }));
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO"), {numero("JOB")},
                         [](ora::CallContext& c) { removeJob(c.session, c.arg(0)); }));
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE"),
                         {numero("P_CLIENTE"), data("P_DATA_INICIO"), data("P_DATA_FIM")},
                         [](ora::CallContext& c) { registra(c.session, "CALCULA_ACUMULO_CLIENTE", c.arg(0), c.arg(1), c.arg(2)); }));
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO"),
                         {numero("P_CLIENTE"), data("P_DATA_BASE")},
                         [](ora::CallContext& c) { registra(c.session, "CALCULA_MAIOR_EXPOSICAO", c.arg(0), c.arg(1), ora::Value::null()); }));
}

}  // namespace zorda::database::standins
