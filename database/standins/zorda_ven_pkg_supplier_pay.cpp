// ZORDA_VEN.PKG_SUPPLIER_PAY: the hand-over of invoices of Supplier Pay clients (credit analysed by
// the outside supplier) to that service. The service itself is outside the database; the stand-in
// keeps what the manager relies on, each procedure taking the NF-e's P_ID_NOTA_FISCAL:
// - REVALIDARPREAUTORIZACAO: the invoice's order must hold its pre-authorisation
//   (PEDIDO.SUPPLIER_CODIGO_TRANSACAO), else ORA-20101 "Pedido <n> sem pré-autorização Supplier Pay.";
// - ENVIARFATURAMENTO: the pre-authorisation becomes the authorisation of the invoice's receivable
//   titles (TITULO_RECEBER.SUPPLIER_CODIGO_AUTORIZACAO); ORA-20102 without one, ORA-20105 for an
//   invoice without titles;
// - SOLICITARBOLETOS: the invoice's titles must have been authorised by the billing above, else
//   ORA-20103 "Faturamento da nota <n> não enviado ao Supplier Pay.";
// - CANCELARFATURAMENTO: marks the cancellation taken (NOTA_FISCAL.SUPPLIER_PAY_DATA_CANCELADA =
//   SYSDATE); ORA-20104 when the NF-e is not cancelled, ORA-20106 when a title of the invoice is
//   already settled (DATA_BAIXA).
// An unknown invoice is ORA-20100.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {

QString texto(const ora::Value& v) { return v.isNull() ? QString() : v.debugText(); }

struct Nota {
  ora::Value numero, pedido, transacao, cancelamento;
};

Nota nota(ora::Session& s, const ora::Value& id) {
  auto st = s.prepare(QStringLiteral(
      "SELECT N.NUMERO_DOCUMENTO, NS.SEQUENCIAL_PEDIDO, P.SUPPLIER_CODIGO_TRANSACAO, N.DATA_CANCELAMENTO"
      "  FROM ZORDA_NFE.NOTA_FISCAL N LEFT JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
      "  LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
      " WHERE N.ID_NOTA_FISCAL = :ID"));
  st->bind(QStringLiteral("ID"), id);
  st->execute();
  if (!st->next())
    throw ora::OraError(20100, QStringLiteral("Nota fiscal %1 não encontrada.").arg(texto(id)));
  return {st->value(0), st->value(1), st->value(2), st->value(3)};
}

// How many of the invoice's receivable titles meet the condition.
qint64 titulos(ora::Session& s, const ora::Value& id, const char* condicao) {
  return queryValue(s,
                    QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                                   " ZORDA_MAT.NOTA_SAIDA NS WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                                   " AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID AND ") +
                        QLatin1String(condicao),
                    {{QStringLiteral("ID"), id}})
      .asInteger();
}

void exigePreAutorizacao(const Nota& n, int codigo) {
  if (n.transacao.isNull())
    throw ora::OraError(codigo, QStringLiteral("Pedido %1 sem pré-autorização Supplier Pay.").arg(texto(n.pedido)));
}

}  // namespace

void registerZordaVenPkgSupplierPay(ora::Registry& registry) {
  const ora::RoutineParam nf = in(QStringLiteral("P_ID_NOTA_FISCAL"), ora::OraType::number());
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_SUPPLIER_PAY.REVALIDARPREAUTORIZACAO"), {nf},
                         [](ora::CallContext& c) { exigePreAutorizacao(nota(c.session, c.arg(0)), 20101); }));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_SUPPLIER_PAY.ENVIARFATURAMENTO"), {nf}, [](ora::CallContext& c) {
    const Nota n = nota(c.session, c.arg(0));
    exigePreAutorizacao(n, 20102);
    const ora::Value titulos = queryValue(
        c.session,
        QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZORDA_MAT.NOTA_SAIDA NS"
                       " WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID"),
        {{QStringLiteral("ID"), c.arg(0)}});
    if (titulos.asInteger() == 0)
      throw ora::OraError(20105, QStringLiteral("Nota %1 sem títulos a receber para o Supplier Pay.").arg(texto(n.numero)));
    c.session.execute(QStringLiteral(
                          "UPDATE ZORDA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = :T"
                          " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"
                          "   FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZORDA_MAT.NOTA_SAIDA NS"
                          "  WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID)"),
                      {{QStringLiteral("T"), n.transacao}, {QStringLiteral("ID"), c.arg(0)}});
  }));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_SUPPLIER_PAY.SOLICITARBOLETOS"), {nf}, [](ora::CallContext& c) {
    const Nota n = nota(c.session, c.arg(0));
    if (titulos(c.session, c.arg(0), "T.SUPPLIER_CODIGO_AUTORIZACAO IS NULL") > 0)
      throw ora::OraError(20103, QStringLiteral("Faturamento da nota %1 não enviado ao Supplier Pay.").arg(texto(n.numero)));
  }));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO"), {nf}, [](ora::CallContext& c) {
    const Nota n = nota(c.session, c.arg(0));
    if (n.cancelamento.isNull())
      throw ora::OraError(20104, QStringLiteral("Nota %1 não está cancelada.").arg(texto(n.numero)));
    if (titulos(c.session, c.arg(0), "T.DATA_BAIXA IS NOT NULL") > 0)
      throw ora::OraError(20106, QStringLiteral("Nota %1 com títulos já pagos ao Supplier Pay.").arg(texto(n.numero)));
    c.session.execute(
        QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SUPPLIER_PAY_DATA_CANCELADA = SYSDATE WHERE ID_NOTA_FISCAL = :ID"),
        {{QStringLiteral("ID"), c.arg(0)}});
  }));
}

}  // namespace zorda::database::standins
