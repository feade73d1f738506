#pragma once
// Statements of the butcher distribution by weight and its item dialog.

#include "billing/distribution/U_DistribuicaoZudozira_sql.h"

#include <QString>

namespace zorda::billing::sql {

inline QString distribuicaoPesoPedido() {
  return QStringLiteral(R"(SELECT /*PRG# 4409*/ P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, NULL NOME_FANTASIA_REPRESENTANTE
  FROM ZORDA_VEN.PEDIDO P
  LEFT JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO)");
}

// "A Distribuir" by weight: per order item its quantity to bill and the weight of its weighed
// batches (the parts of a composed product when the product is loaded by its composition, else the
// product itself), summed per product and weight; less what the order's distributions took, with
// the three average weights.
inline QString produtoDistribuirPeso() {
  return QStringLiteral(R"(SELECT /*PRG# 4409*/ T.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,
       PR.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, PR.PESO_BRUTO PESO, T.QUANTIDADE, T.QUANTIDADE_DISTRIBUICAO, T.VALOR_UNITARIO,
       T.PESO_DISTRIBUICAO, T.PESO_A_DISTRIBUIR, PR.PESO_BRUTO PESO_MEDIO_PRODUTO,
       T.PESO_DISTRIBUICAO / DECODE(trunc(T.QUANTIDADE_DISTRIBUICAO),0,1,T.QUANTIDADE_DISTRIBUICAO) PESO_MEDIO_EMBARCADO,
       T.PESO_A_DISTRIBUIR / DECODE(trunc(T.QUANTIDADE),0,1,T.QUANTIDADE) PESO_MEDIO_DISTRIBUIR
  FROM (SELECT X.SEQUENCIAL_PRODUTO, X.QUANTIDADE QUANTIDADE_DISTRIBUICAO, X.VALOR_UNITARIO, X.PESO_DISTRIBUICAO,
               X.QUANTIDADE - NVL((SELECT SUM(DI.QUANTIDADE)
                                     FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM DI
                                     JOIN ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA D ON D.ID_DISTRIBUICAO_ZUDOZIRA = DI.ID_DISTRIBUICAO_ZUDOZIRA
                                    WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                                      AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE,
               X.PESO_DISTRIBUICAO - NVL((SELECT SUM(DI.PESO_ZUDOZIRA)
                                            FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM DI
                                            JOIN ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA D ON D.ID_DISTRIBUICAO_ZUDOZIRA = DI.ID_DISTRIBUICAO_ZUDOZIRA
                                           WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                                             AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) PESO_A_DISTRIBUIR
          FROM (SELECT Y.SEQUENCIAL_PRODUTO, Y.PESO_DISTRIBUICAO, SUM(Y.QUANTIDADE) QUANTIDADE, MAX(Y.VALOR_UNITARIO) VALOR_UNITARIO
                  FROM (SELECT IP.SEQUENCIAL_PRODUTO, IP.QUANTIDADE_FATURAR QUANTIDADE, IP.VALOR_UNITARIO,
                               NVL((SELECT SUM(L.PESO) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L
                                     WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                                       AND ((NVL(PP.ROMANEIO_COMPOSICAO, 0) = 1
                                             AND L.SEQUENCIAL_PRODUTO IN (SELECT C.SEQUENCIAL_PRODUTO_FILHO FROM ZORDA_VEN.COMPOSICAO C
                                                                           WHERE C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO))
                                         OR (NVL(PP.ROMANEIO_COMPOSICAO, 0) = 0 AND L.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO))), 0)
                                 PESO_DISTRIBUICAO
                          FROM ZORDA_VEN.ITEM_PEDIDO IP
                          JOIN ZORDA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                         WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) Y
                 GROUP BY Y.SEQUENCIAL_PRODUTO, Y.PESO_DISTRIBUICAO) X) T
  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO
 WHERE T.QUANTIDADE <> 0
 ORDER BY PR.CODIGO_PRODUTO)");
}

// What of each product is left by the order's items (compositions not split), less the
// distributions; `filtro` narrows to one product code.
inline QString disponivelPeso(const QString& filtro) {
  return QStringLiteral(R"(SELECT /*PRG# 4409*/ * FROM (
SELECT X.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,
       X.QUANTIDADE - NVL((SELECT SUM(DI.QUANTIDADE)
                             FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM DI
                             JOIN ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA D ON D.ID_DISTRIBUICAO_ZUDOZIRA = DI.ID_DISTRIBUICAO_ZUDOZIRA
                            WHERE D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
                              AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0) QUANTIDADE
  FROM (SELECT IP.SEQUENCIAL_PRODUTO, SUM(IP.QUANTIDADE) QUANTIDADE
          FROM ZORDA_VEN.ITEM_PEDIDO IP
         WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
         GROUP BY IP.SEQUENCIAL_PRODUTO) X
  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
 WHERE 1 = 1 %1) WHERE QUANTIDADE <> 0
 ORDER BY CODIGO_PRODUTO)")
      .arg(filtro);
}

inline QString produtoDisponivelPeso() {
  return disponivelPeso(QStringLiteral("AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO"));
}

// The weight already distributed of one product code in the order.
inline QString validaDistribuicao() {
  return QStringLiteral(R"(SELECT /*PRG# 4409*/ dmi.*, sum(dmi.peso_zudozira) over() peso_distribuido
  FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM DMI
  JOIN ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA DM ON DM.ID_DISTRIBUICAO_ZUDOZIRA = DMI.ID_DISTRIBUICAO_ZUDOZIRA
  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = DMI.SEQUENCIAL_PRODUTO
 WHERE DM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)");
}

// The unit price of the first order item whose product code is like the code.
inline QString valorUnitarioPeso() {
  return QStringLiteral(R"(SELECT /*PRG# 4409*/ IP.VALOR_UNITARIO
  FROM ZORDA_VEN.ITEM_PEDIDO IP JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND TO_CHAR(PR.CODIGO_PRODUTO) LIKE :CODIGO_PRODUTO
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO)");
}

// A client (by its entity code) of any agent that serves the order's client, not blocked.
inline QString clienteDosAgentes() {
  return QStringLiteral(R"(SELECT /*PRG# 4409*/ C.CODIGO_CLIENTE, C.RAZAO_SOCIAL
  FROM ZORDA_FIN.CLIENTE C
  JOIN ZORDA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE CR.CODIGO_REPRESENTANTE in (SELECT codigo_representante FROM zorda_fin.cliente_representante c
                                    WHERE c.codigo_cliente = :CLIENTE_PEDIDO)
   AND E.CODIGO_ENTIDADE = :CODIGO_CLIENTE
   AND )") + clienteNaoBloqueado();
}

// The header's collection species: one of type 'CO' must be tied to a current account.
inline QString especieConfigurada() {
  return QStringLiteral(R"(SELECT /*PRG# 4409*/ COUNT(*) FROM ZORDA_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND (NVL(E.TIPO, ' ') <> 'CO'
        OR EXISTS (SELECT 1 FROM ZORDA_FIN.CONTA_CORRENTE_ESPECIE CE WHERE CE.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA)))");
}

}  // namespace zorda::billing::sql
