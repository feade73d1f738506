// The inbound invoice package (ZORDA_MAT.PKG_NOTA_ENTRADA) as the invoice list and header editor call
// it. Everything runs in the caller's transaction; nothing here commits.
//
// - VALIDAR_NOTA(p_sequencial_nota): recomputes the invoice's divergences in
//   ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA. The pending rows (SITUACAO 'P' or empty) of the invoice are
//   deleted and written again; resolved rows ('R') stay as they are. The rules, in this order:
//     1. mandatory ('O', kind 'NO'): VALOR_TOTAL differs from TOTAL_PRODUTOS + VALOR_SERVICO + FRETE +
//        DESPESAS_ACESSORIAS + VALOR_IPI + SUBSTITUICAO_ICMS - DESCONTOS (each null as 0), by more than
//        half a cent: "Valor total da nota difere da soma dos seus valores", VALOR_A the stored total,
//        VALOR_B the sum;
//     2. warning ('A', kind 'NF'): the invoice has items and the sum of their VALOR_TOTAL differs from
//        TOTAL_PRODUTOS + VALOR_SERVICO (a service is an item too, a freight bill's only one): "Total
//        dos itens difere do total dos produtos", VALOR_A products plus services, VALOR_B the items' sum.
//   A rule whose text is already among the invoice's resolved rows is not written again. An invoice
//   not stored yet (nothing to compare) gets one mandatory divergence "Nota de entrada não gravada".
// - PPL_DIVERGENCIA_NOTA(p_sequencial_nota), rows: the reception conference of the invoice, one row
//   per material of its items or of the items of its physical reception (ZORDA_VEN.ITEM_RECEPCAO_PRODUTO
//   of NOTA_ENTRADA.ID_RECEPCAO_PRODUTO), ordered by CODIGO_MATERIAL, with the material's DESCRICAO_MATERIAL,
//   the items' UNIDADE_ENTRADA and TOLERANCIA_DESC (MATERIAL.TOLERANCIA_RECEPCAO with two decimals,
//   a comma and "%", right-aligned in 9 characters). QTDE_NOTA is the items' quantity and PESO_NOTA
//   that of the items entered in "KG"; QTDE_RECEPCAO and PESO_RECEPCAO what the reception counted
//   and weighed. Re-invoicing, stock adjustments, outgoing, complement and return invoices are not
//   kept by this stand-in: their bands (QTDE_/PESO_REFATURAMENTO, AJUSTE_ENTRADA(_PC),
//   AJUSTE_SAIDA(_PC), QUANTIDADE_SAIDA, PESO_SAIDA, QTDE_/PESO_NF_COMPLEMENTO, QTDE_/PESO_NF_DEVOLUCAO)
//   read 0. DIFERENCA_QTDE and DIFERENCA_PESO are the reception less the invoice, and
//   DIFERENCA_AJUSTE_MANUAL the size of the quantity difference (no adjustment covers it here);
//   COMO_RESOLVER says what to do about a difference, empty without one.
// - VERIFICANOTAREFERENCIADA(p_sequencial_nota): which accounts the invoice's cost lines may use. 1 when
//   the invoice lists a related inbound invoice (NOTA_ENTRADA_DOCUMENTOS.NOTA_ENTRADA_RELACIONADA) that
//   has cost lines of its own (only those lines' accounts then), otherwise 0 (no narrowing). The stock
//   expense rule (2) needs the material groups' accounts, which this stand-in does not keep.
// - ATUALIZAORDEMCOMPRA(p_sequencial_nota_entrada): the orders the invoice delivers
//   (ORDEM_COMPRA_ENTREGUE) take in what it received: each order item's QUANTIDADE_RECEBIDA grows by
//   the quantity of the invoice's items of its material.
// - SET_NOTA_SUPRIMENTO(p_valor): the session's supplies switch of the inbound screens (1 while the
//   invoice list is open, 0 after); the stand-in keeps nothing.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <cmath>

namespace zorda::database::standins {

namespace {

QString dinheiro(double v) { return QString::number(v, 'f', 2); }

void validarNota(ora::CallContext& c) {
  if (c.arg(0).isNull())
    return;
  ora::Session& s = c.session;
  const QHash<QString, ora::Value> nota{{QStringLiteral("N"), c.arg(0)}};
  auto st = s.prepare(QStringLiteral(
      "SELECT NVL(VALOR_TOTAL, 0), NVL(TOTAL_PRODUTOS, 0) + NVL(VALOR_SERVICO, 0) + NVL(FRETE, 0)"
      " + NVL(DESPESAS_ACESSORIAS, 0) + NVL(VALOR_IPI, 0) + NVL(SUBSTITUICAO_ICMS, 0) - NVL(DESCONTOS, 0),"
      " NVL(TOTAL_PRODUTOS, 0) + NVL(VALOR_SERVICO, 0),"
      " (SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),"
      " (SELECT NVL(SUM(I.VALOR_TOTAL), 0) FROM ZORDA_MAT.ITEM_ENTRADA I"
      "   WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
      " FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N"));
  st->bind(QStringLiteral("N"), c.arg(0));
  st->execute();
  if (!st->next()) {
    st->reset();
    s.execute(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                             " AND NVL(SITUACAO, 'P') <> 'R'"),
              nota);
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA,"
                             " SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO, TIPO_DIVERGENCIA)"
                             " VALUES (ZORDA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, :N, 'Nota de entrada não gravada', 'O', 'P', 'NO')"),
              nota);
    return;
  }
  const double total = st->value(0).asDouble(), soma = st->value(1).asDouble(), produtos = st->value(2).asDouble();
  const qint64 itens = st->value(3).asInteger();
  const double somaItens = st->value(4).asDouble();
  st->reset();

  s.execute(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                           " AND NVL(SITUACAO, 'P') <> 'R'"),
            nota);
  const auto grava = [&](const QString& tipo, const QString& tipoDiv, const QString& texto, double a, double b) {
    const ora::Value resolvida = queryValue(
        s,
        QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                       " AND SITUACAO = 'R' AND DESCRICAO = :D"),
        {{QStringLiteral("N"), c.arg(0)}, {QStringLiteral("D"), ora::Value::text(texto)}});
    if (resolvida.asInteger() > 0)
      return;
    s.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA,"
                             " SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, VALOR_A, VALOR_B, TIPO, SITUACAO, TIPO_DIVERGENCIA)"
                             " VALUES (ZORDA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, :N, :D, :A, :B, :T, 'P', :K)"),
              {{QStringLiteral("N"), c.arg(0)},
               {QStringLiteral("D"), ora::Value::text(texto)},
               {QStringLiteral("A"), ora::Value::text(dinheiro(a))},
               {QStringLiteral("B"), ora::Value::text(dinheiro(b))},
               {QStringLiteral("T"), ora::Value::text(tipo)},
               {QStringLiteral("K"), ora::Value::text(tipoDiv)}});
  };
  if (std::fabs(total - soma) >= 0.005)
    grava(QStringLiteral("O"), QStringLiteral("NO"), QStringLiteral("Valor total da nota difere da soma dos seus valores"),
          total, soma);
  if (itens > 0 && std::fabs(somaItens - produtos) >= 0.005)
    grava(QStringLiteral("A"), QStringLiteral("NF"), QStringLiteral("Total dos itens difere do total dos produtos"),
          produtos, somaItens);
}

QString tolerancia(const ora::Value& v) {
  const QString t = QString::number(v.isNull() ? 0.0 : v.asDouble(), 'f', 2).replace(u'.', u',') + u'%';
  return t.rightJustified(9, u' ');
}

void divergenciaNota(ora::CallContext& c) {
  if (c.arg(0).isNull())
    return;
  auto st = c.session.prepare(QStringLiteral(
      "SELECT X.CODIGO_MATERIAL, MAX(M.DESCRICAO), MAX(X.UNIDADE), MAX(M.TOLERANCIA_RECEPCAO),"
      " SUM(X.QTDE_NOTA), SUM(X.PESO_NOTA), SUM(X.QTDE_RECEPCAO), SUM(X.PESO_RECEPCAO) FROM ("
      " SELECT I.CODIGO_MATERIAL, I.UNIDADE_ENTRADA UNIDADE, NVL(I.QUANTIDADE, 0) QTDE_NOTA,"
      "   CASE WHEN UPPER(NVL(I.UNIDADE_ENTRADA, I.CODIGO_UNIDADE_MEDIDA)) = 'KG' THEN NVL(I.QUANTIDADE, 0) ELSE 0 END PESO_NOTA,"
      "   0 QTDE_RECEPCAO, 0 PESO_RECEPCAO FROM ZORDA_MAT.ITEM_ENTRADA I"
      "  WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL IS NOT NULL"
      " UNION ALL"
      " SELECT R.CODIGO_MATERIAL, NULL, 0, 0, NVL(R.QUANTIDADE, 0), NVL(R.PESO, 0)"
      "  FROM ZORDA_VEN.ITEM_RECEPCAO_PRODUTO R, ZORDA_MAT.NOTA_ENTRADA N"
      "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND R.ID_RECEPCAO_PRODUTO = N.ID_RECEPCAO_PRODUTO AND R.CODIGO_MATERIAL IS NOT NULL) X"
      " LEFT JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = X.CODIGO_MATERIAL"
      " GROUP BY X.CODIGO_MATERIAL ORDER BY X.CODIGO_MATERIAL"));
  st->bind(QStringLiteral("N"), c.arg(0));
  st->execute();
  const ora::Value zero = ora::Value::real(0);
  while (st->next()) {
    const double nota = st->value(4).asDouble(), pesoNota = st->value(5).asDouble();
    const double recepcao = st->value(6).asDouble(), pesoRecepcao = st->value(7).asDouble();
    const double diferenca = recepcao - nota, diferencaPeso = pesoRecepcao - pesoNota;
    const bool difere = std::fabs(diferenca) >= 0.0005 || std::fabs(diferencaPeso) >= 0.0005;
    c.rows.push_back({st->value(0), st->value(1), st->value(2), ora::Value::text(tolerancia(st->value(3))),
                      ora::Value::real(nota), ora::Value::real(pesoNota), ora::Value::real(recepcao), ora::Value::real(pesoRecepcao),
                      zero, zero, zero, zero, zero, zero, zero, zero, zero, zero, zero, zero,
                      ora::Value::real(diferenca), ora::Value::real(diferencaPeso), ora::Value::real(std::fabs(diferenca)),
                      difere ? ora::Value::text(QStringLiteral("Ajustar o estoque ou emitir nota complementar.")) : ora::Value()});
  }
  st->reset();
}

void atualizaOrdemCompra(ora::CallContext& c) {
  if (c.arg(0).isNull())
    return;
  c.session.execute(QStringLiteral(
                        "UPDATE ZORDA_MAT.ITEM_COMPRA IC SET QUANTIDADE_RECEBIDA = NVL(QUANTIDADE_RECEBIDA, 0) +"
                        " (SELECT NVL(SUM(I.QUANTIDADE), 0) FROM ZORDA_MAT.ITEM_ENTRADA I"
                        "   WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL = IC.CODIGO_MATERIAL)"
                        " WHERE IC.ID_ORDEM_COMPRA IN (SELECT E.ID_ORDEM_COMPRA FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E"
                        "                               WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N)"),
                    {{QStringLiteral("N"), c.arg(0)}});
}

}  // namespace

void registerZordaMatPkgNotaEntrada(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number())}, atualizaOrdemCompra));
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, validarNota));
  {
    ora::Routine r = function(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA"),
                              {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, ora::OraType::number(),
                              divergenciaNota);
    r.isRowFunction = true;
    const auto numero = [](const char* nome) { return ora::ColumnInfo{QString::fromLatin1(nome), ora::OraType::number()}; };
    r.rowColumns = {numero("CODIGO_MATERIAL"),
                    ora::ColumnInfo{QStringLiteral("DESCRICAO_MATERIAL"), ora::OraType::varchar2(200)},
                    ora::ColumnInfo{QStringLiteral("UNIDADE_ENTRADA"), ora::OraType::varchar2(6)},
                    ora::ColumnInfo{QStringLiteral("TOLERANCIA_DESC"), ora::OraType::varchar2(9)},
                    numero("QTDE_NOTA"), numero("PESO_NOTA"), numero("QTDE_RECEPCAO"), numero("PESO_RECEPCAO"),
                    numero("QTDE_REFATURAMENTO"), numero("PESO_REFATURAMENTO"), numero("AJUSTE_ENTRADA"), numero("AJUSTE_ENTRADA_PC"),
                    numero("AJUSTE_SAIDA"), numero("AJUSTE_SAIDA_PC"), numero("QUANTIDADE_SAIDA"), numero("PESO_SAIDA"),
                    numero("QTDE_NF_COMPLEMENTO"), numero("PESO_NF_COMPLEMENTO"), numero("QTDE_NF_DEVOLUCAO"), numero("PESO_NF_DEVOLUCAO"),
                    numero("DIFERENCA_QTDE"), numero("DIFERENCA_PESO"), numero("DIFERENCA_AJUSTE_MANUAL"),
                    ora::ColumnInfo{QStringLiteral("COMO_RESOLVER"), ora::OraType::varchar2(200)}};
    registry.add(r);
  }
  registry.add(function(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          const ora::Value n = queryValue(
                              c.session,
                              QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                                             " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :N AND EXISTS (SELECT 1 FROM"
                                             " ZORDA_MAT.NOTA_ENTRADA_CUSTO C WHERE C.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA)"),
                              {{QStringLiteral("N"), c.arg(0)}});
                          c.result = ora::Value::integer(n.asInteger() > 0 ? 1 : 0);
                        }));
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO"),
                         {in(QStringLiteral("P_VALOR"), ora::OraType::number())}, [](ora::CallContext&) {}));
}

}  // namespace zorda::database::standins
