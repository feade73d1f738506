// ZORDA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(codigo_cliente, codigo_empresa): the client's name as the
// company shows it: the legal name when the company's ZORDA_VEN.PARAMETROS.TIPO_NOME_CLIENTE is 'R',
// else the trade name; the registered NOME when the chosen one is empty. NULL for an unknown client.
// LIMITE_CREDITO(codigo_cliente): the client's LIMITE_CREDITO (0 when null or unknown).
// VALOR_DEBITO(codigo_cliente): the sum of VALOR of the client's receivable titles not yet settled
// (DATA_BAIXA null).
// RETORNA_LOCAL_ENTREGA(codigo_cliente, sequencial_local_entrega) -> text: where the order is
// delivered, as "ENDERECO, NUMERO - BAIRRO - CIDADE/UF" (empty parts left out): the client's delivery
// place of that key (ZORDA_FIN.LOCAL_ENTREGA of the client), or the client's own address for 0, NULL
// or a key that is not the client's. NULL for an unknown client.
// PEDIDOS_PENDENTES(codigo_cliente, p2, p3): the value of the client's orders still to be billed
// (SITUACAO 'E' or 'A'): the sum over their items of QUANTIDADE x VALOR_UNITARIO, rounded to 2
// decimals per item. The last two arguments are accepted and not used.
//
// ZORDA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE(p_codigo_cliente, p_atualizou IN OUT, p_empresa_local): takes a
// credit snapshot (ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL) from the figures above, those of the head
// office (the client whose CGC is this client's CGC_MATRIZ) when there is one: credit, debit, pending
// orders, debit total, available = credit - debit total, observation "Atualizado em DD/MM/YYYY
// HH24:MI", situation 1; p_atualizou := 1. An unknown client leaves p_atualizou 0 and writes nothing.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QStringList>

namespace zorda::database::standins {

namespace {

double numeroDe(ora::Session& s, const QString& sql, const ora::Value& cliente) {
  const ora::Value v = queryValue(s, sql, {{QStringLiteral("C"), cliente}});
  return v.isNull() ? 0.0 : v.asDouble();
}

double limiteCredito(ora::Session& s, const ora::Value& cliente) {
  return numeroDe(s, QStringLiteral("SELECT NVL(MAX(LIMITE_CREDITO), 0) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"), cliente);
}

double valorDebito(ora::Session& s, const ora::Value& cliente) {
  return numeroDe(s, QStringLiteral("SELECT NVL(SUM(VALOR), 0) FROM ZORDA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = :C"
                                    " AND DATA_BAIXA IS NULL"), cliente);
}

double pedidosPendentes(ora::Session& s, const ora::Value& cliente) {
  return numeroDe(s, QStringLiteral("SELECT NVL(SUM(ROUND(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0), 2)), 0)"
                                    " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                                    " WHERE P.CODIGO_CLIENTE = :C AND NVL(P.SITUACAO, 'E') IN ('E', 'A')"), cliente);
}

// "ENDERECO, NUMERO - BAIRRO - CIDADE/UF" of one address row.
QString endereco(ora::Session& s, const QString& sql, const QHash<QString, ora::Value>& binds) {
  auto st = s.prepare(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it) st->bind(it.key(), it.value());
  st->execute();
  if (!st->next())
    return QString();
  auto parte = [&](int i) { return st->value(i).isNull() ? QString() : st->value(i).asText().trimmed(); };
  QString rua = parte(0);
  if (!parte(1).isEmpty())
    rua += (rua.isEmpty() ? QString() : QStringLiteral(", ")) + parte(1);
  QString cidade = parte(3);
  if (!parte(4).isEmpty())
    cidade += (cidade.isEmpty() ? QString() : QStringLiteral("/")) + parte(4);
  QStringList partes;
  for (const QString& p : {rua, parte(2), cidade})
    if (!p.isEmpty())
      partes << p;
  return partes.join(QStringLiteral(" - "));
}

}  // namespace

void registerZordaFinPkgCliente(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA"),
                        {in(QStringLiteral("P_CODIGO_CLIENTE"), ora::OraType::number()),
                         in(QStringLiteral("P_SEQUENCIAL_LOCAL_ENTREGA"), ora::OraType::number())},
                        ora::OraType::varchar2(400), [](ora::CallContext& c) {
                          const QHash<QString, ora::Value> b = {{QStringLiteral("C"), c.arg(0)}, {QStringLiteral("L"), c.arg(1)}};
                          if (queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                                         {{QStringLiteral("C"), c.arg(0)}})
                                  .asInteger() == 0) {
                            c.result = ora::Value::null();
                            return;
                          }
                          QString t = endereco(c.session,
                                               QStringLiteral("SELECT ENDERECO, NUMERO, BAIRRO, CIDADE, UF FROM ZORDA_FIN.LOCAL_ENTREGA"
                                                              " WHERE CODIGO_CLIENTE = :C AND SEQUENCIAL_LOCAL_ENTREGA = :L"),
                                               b);
                          if (t.isNull())
                            t = endereco(c.session,
                                         QStringLiteral("SELECT ENDERECO, NUMERO, BAIRRO, CIDADE, UF FROM ZORDA_FIN.CLIENTE"
                                                        " WHERE CODIGO_CLIENTE = :C"),
                                         {{QStringLiteral("C"), c.arg(0)}});
                          c.result = ora::Value::text(t);
                        }));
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
  const auto numero = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::number()); };
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_CLIENTE.LIMITE_CREDITO"), {numero("P_CODIGO_CLIENTE")}, ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = ora::Value::real(limiteCredito(c.session, c.arg(0))); }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_CLIENTE.VALOR_DEBITO"), {numero("P_CODIGO_CLIENTE")}, ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = ora::Value::real(valorDebito(c.session, c.arg(0))); }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES"), {numero("P_CODIGO_CLIENTE"), numero("P2"), numero("P3")},
                        ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = ora::Value::real(pedidosPendentes(c.session, c.arg(0))); }));
  ora::RoutineParam atualizou = numero("P_ATUALIZOU");
  atualizou.mode = ora::ParamMode::InOut;
  registry.add(procedure(QStringLiteral("ZORDA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"),
                         {numero("P_CODIGO_CLIENTE"), atualizou, numero("P_EMPRESA_LOCAL")}, [](ora::CallContext& c) {
                           ora::Session& s = c.session;
                           c.setOut(1, ora::Value::integer(0));
                           const ora::Value existe = queryValue(
                               s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                               {{QStringLiteral("C"), c.arg(0)}});
                           if (existe.asInteger() == 0)
                             return;
                           ora::Value origem = queryValue(
                               s,
                               QStringLiteral("SELECT M.CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE C JOIN ZORDA_FIN.CLIENTE M"
                                              " ON M.CGC = C.CGC_MATRIZ WHERE C.CODIGO_CLIENTE = :C"),
                               {{QStringLiteral("C"), c.arg(0)}});
                           if (origem.isNull())
                             origem = c.arg(0);
                           const double credito = limiteCredito(s, origem);
                           const double debito = valorDebito(s, origem);
                           const double pendentes = pedidosPendentes(s, origem);
                           s.execute(QStringLiteral(
                                         "INSERT INTO ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL (ID_HISTORICO_LIMITE_CREDITO,"
                                         " CODIGO_CLIENTE, DATA_ATUALIZACAO, VALOR_CREDITO_TOTAL, VALOR_DEBITO_TOTAL,"
                                         " VALOR_DEBITO_FINANCEIRO, VALOR_DEBITO_PEDIDOS_PENDENTES, VALOR_DISPONIVEL,"
                                         " OBSERVACAO_ATUALIZACAO, SITUACAO_ATUALIZACAO)"
                                         " VALUES (ZORDA_VEN.SQ_HISTORICO_LIMITE_CREDITO_RPL.NEXTVAL, :C, SYSDATE, :CR, ROUND(:DT, 2), :DF,"
                                         " :PP, ROUND(:DI, 2), 'Atualizado em ' || TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI'), 1)"),
                                     {{QStringLiteral("C"), c.arg(0)},
                                      {QStringLiteral("CR"), ora::Value::real(credito)},
                                      {QStringLiteral("DT"), ora::Value::real(debito + pendentes)},
                                      {QStringLiteral("DF"), ora::Value::real(debito)},
                                      {QStringLiteral("PP"), ora::Value::real(pendentes)},
                                      {QStringLiteral("DI"), ora::Value::real(credito - debito - pendentes)}});
                           c.setOut(1, ora::Value::integer(1));
                         }));
}

}  // namespace zorda::database::standins
