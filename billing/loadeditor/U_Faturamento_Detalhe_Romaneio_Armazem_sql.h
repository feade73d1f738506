#pragma once
// Statements of the warehouse return-file import that its benchmark runs as well.

namespace zorda::billing::sql {

// One line of the file into the work table.
inline constexpr const char* kInsereRemessa =
    "INSERT INTO ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM (codigo_produto, quantidade, unidade, peso, codigo_barras, carga,"
    " sequencial_pedido, linha_entrega) VALUES (:codigo_produto, :quantidade, :unidade, :peso, :codigo_barras, :carga,"
    " :sequencial_pedido, :linha_entrega)";

// Q_TempRemessaArmazem: the work rows per product and order, with the product's totals.
inline constexpr const char* kTempRemessaArmazem =
    "SELECT G.CODIGO_PRODUTO, G.SEQUENCIAL_PEDIDO, G.QUANTIDADE, G.PESO, T.QUANTIDADE_TOTAL, T.PESO_TOTAL FROM"
    " (SELECT CODIGO_PRODUTO, SEQUENCIAL_PEDIDO, SUM(QUANTIDADE) QUANTIDADE, SUM(PESO) PESO FROM ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM"
    " GROUP BY CODIGO_PRODUTO, SEQUENCIAL_PEDIDO) G,"
    " (SELECT CODIGO_PRODUTO, SUM(QUANTIDADE) QUANTIDADE_TOTAL, SUM(PESO) PESO_TOTAL FROM ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM"
    " GROUP BY CODIGO_PRODUTO) T WHERE T.CODIGO_PRODUTO = G.CODIGO_PRODUTO ORDER BY G.CODIGO_PRODUTO, G.SEQUENCIAL_PEDIDO";

}  // namespace zorda::billing::sql
