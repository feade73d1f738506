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
//   that of the items entered in "KG". Each of the other bands sums its source per material (a product
//   counts for its parent material, ZORDA_VEN.PRODUTO.CODIGO_MATERIAL):
//     QTDE_RECEPCAO, PESO_RECEPCAO   the reception's items (ITEM_RECEPCAO_PRODUTO by their material,
//                                    ITEM_RECEPCAO_MATERIAL) and what the invoice's occurrence reports'
//                                    reception counted (BOLETIM_OCORRENCIA_RECEPCAO);
//     QTDE_/PESO_REFATURAMENTO       the items of those reports that were re-invoiced
//                                    (BOLETIM_OCORRENCIA_DEV_ITEM of a report in BOLETIM_PEDIDO_REFATURADO);
//     AJUSTE_ENTRADA(_PC)            the invoice's entry stock adjustments (CONTA_CORRENTE_ESTOQUE_AJUSTE
//                                    TIPO_AJUSTE 'E': QUANTIDADE the weight, PECAS the pieces);
//     AJUSTE_SAIDA(_PC)              its exit adjustments (TIPO_AJUSTE 'S');
//     QUANTIDADE_SAIDA, PESO_SAIDA   the items of the outgoing invoice the reception's goods came back from
//                                    (RECEPCAO_PRODUTO.SEQUENCIAL_NOTA_SAIDA, its order's ITEM_PEDIDO
//                                    QUANTIDADE and QUANTIDADE_PESO); shown only;
//     QTDE_/PESO_NF_COMPLEMENTO      the supplier's complement invoices (NOTA_ENTRADA_COMPLEMENTO_ITEM);
//     QTDE_/PESO_NF_DEVOLUCAO        the returns issued against the invoice (ENTRADA_NOTA_DEVOLUCAO, their
//                                    ITEM_NOTA_DEVOLUCAO PECAS and PESO; outgoing invoice neither
//                                    cancelled 'C' nor denied 'R').
//   DIFERENCA_QTDE and DIFERENCA_PESO are what came in less what was invoiced: reception + re-invoicing
//   - entry adjustments + exit adjustments, less invoice + complement - return (pieces of the
//   adjustments against quantities, their weight against weights). DIFERENCA_AJUSTE_MANUAL is the size
//   of the quantity difference; COMO_RESOLVER says what to do about a difference, empty without one.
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
#include "platform/engine/exact.h"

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
  // Half a cent apart or more, on the decimals the sums hold.
  const auto difere = [](double a, double b) {
    ora::Exact d = ora::Exact::fromNumber(a) - ora::Exact::fromNumber(b);
    if (d.isNegative())
      d = -d;
    return d >= ora::Exact::fromUnits(5, 3);
  };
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
  if (difere(total, soma))
    grava(QStringLiteral("O"), QStringLiteral("NO"), QStringLiteral("Valor total da nota difere da soma dos seus valores"),
          total, soma);
  if (itens > 0 && difere(somaItens, produtos))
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
  // Columns of every source: material, unit, then invoice, reception, re-invoicing, entry and exit
  // adjustments (weight, pieces), outgoing, complement and return (pieces, weight).
  static const char* const kFontes =
      "SELECT X.CODIGO_MATERIAL, MAX(M.DESCRICAO), MAX(X.UNIDADE), MAX(M.TOLERANCIA_RECEPCAO),"
      " SUM(X.QN), SUM(X.PN), SUM(X.QR), SUM(X.PR), SUM(X.QF), SUM(X.PF), SUM(X.AE), SUM(X.AEP), SUM(X.AS_), SUM(X.ASP),"
      " SUM(X.QS), SUM(X.PS), SUM(X.QC), SUM(X.PC), SUM(X.QD), SUM(X.PD) FROM ("
      " SELECT I.CODIGO_MATERIAL, I.UNIDADE_ENTRADA UNIDADE, NVL(I.QUANTIDADE, 0) QN,"
      "   CASE WHEN UPPER(NVL(I.UNIDADE_ENTRADA, I.CODIGO_UNIDADE_MEDIDA)) = 'KG' THEN NVL(I.QUANTIDADE, 0) ELSE 0 END PN,"
      "   0 QR, 0 PR, 0 QF, 0 PF, 0 AE, 0 AEP, 0 AS_, 0 ASP, 0 QS, 0 PS, 0 QC, 0 PC, 0 QD, 0 PD FROM ZORDA_MAT.ITEM_ENTRADA I"
      "  WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL IS NOT NULL"
      " UNION ALL"
      " SELECT R.CODIGO_MATERIAL, NULL, 0, 0, NVL(R.QUANTIDADE, 0), NVL(R.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"
      "  FROM ZORDA_VEN.ITEM_RECEPCAO_PRODUTO R, ZORDA_MAT.NOTA_ENTRADA N"
      "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND R.ID_RECEPCAO_PRODUTO = N.ID_RECEPCAO_PRODUTO AND R.CODIGO_MATERIAL IS NOT NULL"
      " UNION ALL"
      " SELECT NVL(R.CODIGO_MATERIAL, P.CODIGO_MATERIAL), NULL, 0, 0, NVL(R.QUANTIDADE, 0), NVL(R.PESO, 0),"
      "   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"
      "  FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_VEN.ITEM_RECEPCAO_MATERIAL R ON R.ID_RECEPCAO_PRODUTO = N.ID_RECEPCAO_PRODUTO"
      "   LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO"
      "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(R.CODIGO_MATERIAL, P.CODIGO_MATERIAL) IS NOT NULL"
      " UNION ALL"
      " SELECT P.CODIGO_MATERIAL, NULL, 0, 0, NVL(R.QUANTIDADE, 0), NVL(R.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"
      "  FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B"
      "   JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_RECEPCAO R ON R.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
      "   JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO"
      "  WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND P.CODIGO_MATERIAL IS NOT NULL"
      " UNION ALL"
      " SELECT P.CODIGO_MATERIAL, NULL, 0, 0, 0, 0, NVL(I.QUANTIDADE, 0), NVL(I.PESO, 0), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"
      "  FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B"
      "   JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
      "   JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      "  WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND P.CODIGO_MATERIAL IS NOT NULL"
      "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO BR WHERE BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV)"
      " UNION ALL"
      " SELECT A.CODIGO_MATERIAL, NULL, 0, 0, 0, 0, 0, 0,"
      "   CASE WHEN A.TIPO_AJUSTE = 'E' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END, CASE WHEN A.TIPO_AJUSTE = 'E' THEN NVL(A.PECAS, 0) ELSE 0 END,"
      "   CASE WHEN A.TIPO_AJUSTE = 'S' THEN NVL(A.QUANTIDADE, 0) ELSE 0 END, CASE WHEN A.TIPO_AJUSTE = 'S' THEN NVL(A.PECAS, 0) ELSE 0 END,"
      "   0, 0, 0, 0, 0, 0"
      "  FROM ZORDA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A"
      "  WHERE A.SEQUENCIAL_NOTA_ENTRADA = :N AND A.CODIGO_MATERIAL IS NOT NULL AND A.TIPO_AJUSTE IN ('E', 'S')"
      " UNION ALL"
      " SELECT P.CODIGO_MATERIAL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NVL(IP.QUANTIDADE, 0), NVL(IP.QUANTIDADE_PESO, 0), 0, 0, 0, 0"
      "  FROM ZORDA_MAT.NOTA_ENTRADA N"
      "   JOIN ZORDA_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = N.ID_RECEPCAO_PRODUTO"
      "   JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA"
      "   JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
      "   JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
      "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND P.CODIGO_MATERIAL IS NOT NULL"
      " UNION ALL"
      " SELECT P.CODIGO_MATERIAL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NVL(C.QUANTIDADE, 0), NVL(C.PESO, 0), 0, 0"
      "  FROM ZORDA_MAT.NOTA_ENTRADA_COMPLEMENTO_ITEM C JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO"
      "  WHERE C.SEQUENCIAL_NOTA_ENTRADA = :N AND P.CODIGO_MATERIAL IS NOT NULL"
      " UNION ALL"
      " SELECT NVL(I.CODIGO_MATERIAL, P.CODIGO_MATERIAL), NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
      "   NVL(I.PECAS, 0), NVL(I.PESO, 0)"
      "  FROM ZORDA_MAT.ENTRADA_NOTA_DEVOLUCAO E"
      "   JOIN ZORDA_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO"
      "   JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA"
      "   JOIN ZORDA_MAT.ITEM_NOTA_DEVOLUCAO I ON I.SEQUENCIAL_NOTA_DEVOLUCAO = D.SEQUENCIAL_NOTA_DEVOLUCAO"
      "   LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      "  WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(NS.SITUACAO, 'G') NOT IN ('C', 'R')"
      "   AND NVL(I.CODIGO_MATERIAL, P.CODIGO_MATERIAL) IS NOT NULL) X"
      " LEFT JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = X.CODIGO_MATERIAL"
      " GROUP BY X.CODIGO_MATERIAL ORDER BY X.CODIGO_MATERIAL";
  auto st = c.session.prepare(QString::fromLatin1(kFontes));
  st->bind(QStringLiteral("N"), c.arg(0));
  st->execute();
  while (st->next()) {
    double v[16];
    for (int i = 0; i < 16; ++i)
      v[i] = st->value(4 + i).asDouble();
    enum { QN, PN, QR, PR, QF, PF, AE, AEP, AS, ASP, QS, PS, QC, PC, QD, PD };
    const double diferenca = (v[QR] + v[QF] - v[AEP] + v[ASP]) - (v[QN] + v[QC] - v[QD]);
    const double diferencaPeso = (v[PR] + v[PF] - v[AE] + v[AS]) - (v[PN] + v[PC] - v[PD]);
    const bool difere = std::fabs(diferenca) >= 0.0005 || std::fabs(diferencaPeso) >= 0.0005;
    std::vector<ora::Value> linha{st->value(0), st->value(1), st->value(2), ora::Value::text(tolerancia(st->value(3)))};
    for (double x : v)
      linha.push_back(ora::Value::real(x));
    linha.push_back(ora::Value::real(diferenca));
    linha.push_back(ora::Value::real(diferencaPeso));
    linha.push_back(ora::Value::real(std::fabs(diferenca)));
    linha.push_back(difere ? ora::Value::text(QStringLiteral("Ajustar o estoque ou emitir nota complementar.")) : ora::Value());
    c.rows.push_back(std::move(linha));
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
