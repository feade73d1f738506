/*
 * Holds the SQL text of the load editor: each function returns one Oracle statement and neither
 * runs it nor keeps any state. Some are plain lookups by company, load, carrier or vehicle; others
 * read and update the order items being closed, weigh an order against its client's credit, or
 * record the pre-weighing. One macro works out the closing value of an item and is pasted into the
 * statements that total item values, so the order total, the day total and the credit debit follow
 * the same rule. The macro needs the aliases IP and PR in the query around it and ends with this
 * header.
 */
#pragma once
// The statements of the load editor.

#include <QString>

namespace zorda::billing::sql_detalhe_romaneio {

// The editor's parameters of the load's company.
inline QString parametros() {
  // The (+) outer joins keep the company's row even when it has no parameters or no country; the
  // columns of the absent side are then null. Only the three NVL columns have a default ('3.10', 0
  // and 0), so the reader of the others must cope with null.
  return QStringLiteral(R"(SELECT pa.importa_pesos_pedido, pa.fechamento_frete_faturamento, pa.calcula_frete_automatico,
       pa.validar_tipo_frete_romaneio, pa.utiliza_controle_csn, pp.codigo_pais, pa.UTILIZA_SELO_FISCAL,
       pa.desabilitar_pesagem_balancao, pa.retencao_icms_frete, pa.retencao_icms_frete_aliquota,
       pa.retencao_icms_frete_cfop, pa.inf_numero_lote_produto, NVL(pa.versao_xml_nfe, '3.10') versao_xml_nfe,
       NVL(pa.ativar_integracao_multi_cte, 0) ativar_integracao_multi_cte, pa.layout_integracao,
       NVL(pa.validar_frete_prev_realizado, 0) validar_frete_prev_realizado
  FROM ZORDA_FIS.EMPRESA e, ZORDA_VEN.PARAMETROS pa, ZORDA_FIS.PAIS pp
 WHERE e.codigo_empresa = :codigo_empresa
   AND pa.codigo_empresa(+) = e.codigo_empresa
   AND pp.id_pais(+) = e.id_pais)");
}

// Unlike parametros(), this gives no row at all for a company without export parameters, so the
// caller must expect an empty result.
inline QString parametrosExportacao() {
  return QStringLiteral("SELECT mascara_certificado_sanitario, mascara_numero_container FROM ZORDA_VEN.PARAMETRO_EXPORTACAO"
                        " WHERE codigo_empresa = :codigo_empresa");
}

// Per order of the load: the client's entity type and limit type.
inline QString cliente() {
  // Only the entity is outer joined: an order whose client has no entity still gives a row, with a
  // null tipo_entidade. Rows follow the orders, not the clients, so a client with three orders on
  // the load comes three times.
  return QStringLiteral(R"(SELECT e.tipo_entidade, c.tipo_limite_pedido
  FROM ZORDA_VEN.PEDIDO p, ZORDA_FIN.CLIENTE c, ZORDA_VEN.ENTIDADE e
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND c.codigo_cliente = p.codigo_cliente
   AND e.id_entidade(+) = c.id_entidade
 ORDER BY p.sequencial_pedido)");
}

// A :versao_nfe above 3 opens the whole table: 3.10 brings every code. With 2, 3 or null the
// comparison is not true and only the codes of the IN list are left. The label joins code and
// description and is cut at 120 characters.
inline QString modalidadePadrao() {
  return QStringLiteral(R"(SELECT CODIGO_MODALIDADE_FRETE, SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO,1,120) DESCRICAO
  FROM ZORDA_FIS.MODALIDADE_FRETE_NFE
 WHERE (:versao_nfe > 3 OR CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9))
 ORDER BY CODIGO_MODALIDADE_FRETE)");
}

// The null row gives the list an empty choice ahead of the states. The states are sorted in a
// nested select because an ORDER BY at the end of the UNION would sort the whole set, and Oracle
// puts null last in ascending order.
inline QString uf() {
  return QStringLiteral("SELECT NULL UF FROM DUAL UNION ALL SELECT * FROM (SELECT UF FROM ZORDA_MAT.ESTADO WHERE UF <> '.' ORDER BY UF)");
}

// DESCRICAO in the ORDER BY is the alias, not the column, so the rows sort by the joined text that
// starts with the integration code: as text, '10' comes before '9'. A null code leaves a label
// that starts with the dash.
inline QString tipoOperacaoTransportadora() {
  return QStringLiteral("SELECT ID_TIPO_OPERACAO_TRANSP, CODIGO_INTEGRACAO_MULTICTE || ' - ' || DESCRICAO DESCRICAO"
                        "  FROM ZORDA_VEN.TIPO_OPERACAO_TRANSP ORDER BY DESCRICAO");
}

inline QString transportadora() {
  return QStringLiteral("SELECT razao_social, gerar_conhecimento_transporte, id_entidade FROM ZORDA_VEN.TRANSPORTADORA"
                        " WHERE sequencial_transportadora = :sequencial_transportadora");
}

// The carrier's own MDF-e switches, else those of the carrier that is the company itself.
inline QString transportadoraGeraMDFe() {
  // Both switches must be 1 to give 1; a null switch counts as 0. An unknown carrier gives no row,
  // which differs from a row holding 0.
  return QStringLiteral(R"(SELECT CASE WHEN NVL(t.MDFE_GERAR,0) = 1 AND NVL(t.GERA_MDFE_AUTOMATICO,0) = 1 THEN 1 ELSE 0 END GERA
  FROM ZORDA_VEN.TRANSPORTADORA t
 WHERE t.sequencial_transportadora = :sequencial_transportadora)");
}
// The company's own carrier is found by an equal CGC in both tables. A null CGC on either side
// matches nothing, so the result may be empty here too.
inline QString transportadoraEmpresaGeraMDFe() {
  return QStringLiteral(R"(SELECT CASE WHEN NVL(t.MDFE_GERAR,0) = 1 AND NVL(t.GERA_MDFE_AUTOMATICO,0) = 1 THEN 1 ELSE 0 END GERA
  FROM ZORDA_VEN.TRANSPORTADORA t, ZORDA_FIS.EMPRESA e
 WHERE e.codigo_empresa = :codigo_empresa
   AND t.cgc = e.cgc)");
}

// The trailer's plate wins and the vehicle's own plate is used only when there is none. An
// inactive vehicle is returned as well, with ativo_inativo for the caller to judge.
inline QString veiculo() {
  return QStringLiteral(R"(SELECT SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(e.codigo_equipamento),1,30) descricao,
       e.capacidade_carga, e.ativo_inativo, NVL(e.placa_carreta, e.numero_placa) placa
  FROM ZORDA_FRO.EQUIPAMENTO e
 WHERE e.codigo_equipamento = :codigo_equipamento)");
}

// The vehicle's default crew (both joined), and the driver alone, by the vehicle.
inline QString tripulacao() {
  // MAX without GROUP BY gives exactly one row even when the vehicle has no parameters, and NVL
  // turns a crew member not found into 0. The outer joins let one of the two be absent without
  // losing the other: a driver 15 with no deliverer gives 15 and 0.
  return QStringLiteral(R"(SELECT NVL(MAX(fm.codigo_funcionario),0) codigo_motorista, NVL(MAX(fe.codigo_funcionario),0) codigo_entregador
  FROM ZORDA_VEN.PARAMETRO_EQUIPAMENTO p, ZORDA_RH.FUNCIONARIO fm, ZORDA_RH.FUNCIONARIO fe
 WHERE p.codigo_equipamento = :codigo_equipamento
   AND fm.codigo_funcionario(+) = p.codigo_motorista
   AND fe.codigo_funcionario(+) = p.codigo_entregador)");
}
// The inner join is enough with a single employee to find: no match still gives one row, holding
// 0, because of the MAX.
inline QString tripulacaoMotorista() {
  return QStringLiteral(R"(SELECT NVL(MAX(fm.codigo_funcionario),0) codigo_motorista
  FROM ZORDA_VEN.PARAMETRO_EQUIPAMENTO p, ZORDA_RH.FUNCIONARIO fm
 WHERE p.codigo_equipamento = :codigo_equipamento
   AND fm.codigo_funcionario = p.codigo_motorista)");
}
// TRIM on both sides lets a padded user name match, but letter case still counts. A blank user
// finds nobody, since Oracle treats the empty string as null.
inline QString funcionario() {
  return QStringLiteral("SELECT permite_inf_qtde_ganchos_roman, permite_inf_qtde_pallet_roman FROM ZORDA_RH.FUNCIONARIO"
                        " WHERE TRIM(username) = TRIM(:usuario)");
}

// An order with several containers gives a row for each, in the order of their ids; orders without
// a container add nothing.
inline QString containerPedidos() {
  return QStringLiteral(R"(SELECT c.numero_container
  FROM ZORDA_VEN.CONTAINER c, ZORDA_VEN.PEDIDO p
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND c.sequencial_pedido = p.sequencial_pedido
 ORDER BY c.id_container)");
}

// COUNT always returns one row, so the caller reads 0 rather than an empty result when the load
// has no bulk item. A null modo_embarque is not counted.
inline QString itensGranel() {
  return QStringLiteral(R"(SELECT COUNT(*)
  FROM ZORDA_VEN.PEDIDO p, ZORDA_VEN.ITEM_PEDIDO ip
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND ip.sequencial_pedido = p.sequencial_pedido
   AND ip.modo_embarque = 'B')");
}

// The value of one item on the closing: unit-priced items of a product weighed in KG by weight (or
// quantity x net weight), other unit-priced items by the expedited quantity (or the ordered one), the
// rest by weight (or the ordered quantity).
#define ZORDA_VALOR_ITEM_FECHAMENTO                                                                              \
  "ROUND(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'" \
  " THEN (CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) <> 0 THEN IP.QUANTIDADE_PESO ELSE IP.QUANTIDADE * PR.PESO_LIQUIDO END)"  \
  " * IP.VALOR_UNITARIO"                                                                                         \
  " WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'"                                                                           \
  " THEN (CASE WHEN NVL(IP.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IP.QUANTIDADE_EXPEDIDO ELSE IP.QUANTIDADE END)"      \
  " * IP.VALOR_UNITARIO"                                                                                         \
  " ELSE (CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) <> 0 THEN IP.QUANTIDADE_PESO ELSE IP.QUANTIDADE END)"             \
  " * IP.VALOR_UNITARIO END, 2)"

// The items closed by hand: the bulk items of the load's open orders, and the other items when the
// order or the load leaves from the warehouse; with each item's closing value, its order's total and
// the load's totals.
inline QString itemPedido() {
  // The inner query names each item's closing value so that the window sums outside can use it.
  // The sums repeat on each row: items of 100.00 and 50.00 in one order and 30.00 in another show
  // order totals 150.00, 150.00 and 30.00, and a load total of 180.00 on all three. They cover
  // only the rows listed. Cancelled items stay in, with CANCELADO as 1, and the 'X' makes a null
  // boarding mode count as not bulk.
  return QStringLiteral(R"(SELECT V.*, SUM(V.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY V.SEQUENCIAL_PEDIDO) VALOR_TOTAL_PEDIDO_FECHAMENTO,
       SUM(V.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER () VALOR_TOTAL, SUM(V.QUANTIDADE_PESO) OVER () QUANTIDADE_QUILOS,
       SUM(V.QUANTIDADE_PESO_BRUTO) OVER () QUANTIDADE_QUILOS_BRUTO
  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.DATA_EMISSAO, P.CODIGO_CLIENTE, P.NUMERO_PEDIDO,
       P.CODIGO_EMPRESA, CP.VENDA_EXPORTACAO_INDIRETA, CP.TOLERANCIA, CP.BLOQUEIO_POR_LIMITE,
       IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.EXPEDIDO,
       NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO, IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_FATURAR,
       IP.TIPO_UNIDADE_MEDIDA, IP.VALOR_UNITARIO, IP.NUMERO_LOTE_PRODUTO, NVL(IP.CANCELADO, 0) CANCELADO, IP.ROTULO,
       IP.QUANTIDADE_ORIGINAL, IP.MODO_EMBARQUE, IP.QUANTIDADE, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.PESO_LIQUIDO,
       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, PR.INF_PESO_BRUTO_FECHA_ROMANEIO,
       C.CGC_MATRIZ, NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ,
       P.NUMERO_PEDIDO || ' - ' || C.NOME DESCRICAO_PEDIDO,
       )" ZORDA_VALOR_ITEM_FECHAMENTO R"( VALOR_ITEM_PEDIDO_FECHAMENTO
  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ROMANEIO R, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR, ZORDA_FIN.CLIENTE C,
       ZORDA_VEN.CATEGORIA_PEDIDO CP
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.SITUACAO = 'A'
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO
   AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND (IP.MODO_EMBARQUE = 'B'
        OR (NVL(IP.MODO_EMBARQUE, 'X') <> 'B' AND (P.LOCAL_EXPEDICAO = 'A' OR R.LOCAL_EXPEDICAO IN ('M', 'A'))))) V
 ORDER BY V.SEQUENCIAL_PEDIDO, V.CODIGO_PRODUTO)");
}

// An order's closing total as the database holds it (AtualizaTotalPedidoFechamento).
inline QString totalPedidoFechamento() {
  // Sums all the order's items, also those itemPedido() leaves out, and gives 0 for an order
  // without items. For example, 10 units of a KG product of net weight 2.5 at 4.00 are worth 10 x
  // 2.5 x 4.00 = 100.00 while unweighed; once 24.8 is recorded as weight they are worth 99.20. An
  // item without a product row has no unit, so it is never treated as KG.
  return QStringLiteral(R"(SELECT NVL(SUM()" ZORDA_VALOR_ITEM_FECHAMENTO R"(), 0) TOTAL
  FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO)");
}

// The value of the same client's other orders of the day (UltrapassouLimiteDia): expedited items at
// their closing value, the others at the ordered quantity.
inline QString totalDiaCliente() {
  // The order being closed is left out because the caller holds its value separately; leaving it
  // in would count it twice. TRUNC on both sides compares days without the time. An item not yet
  // expedited ignores any recorded weight and is valued by what was ordered, and orders in
  // situation 'C' do not count.
  return QStringLiteral(R"(SELECT NVL(SUM(ROUND(CASE WHEN IP.EXPEDIDO = 1 THEN )" ZORDA_VALOR_ITEM_FECHAMENTO R"(
         WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
         THEN IP.QUANTIDADE * PR.PESO_LIQUIDO * IP.VALOR_UNITARIO
         WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE * IP.VALOR_UNITARIO
         ELSE NVL(IP.QUANTIDADE, 0) * IP.VALOR_UNITARIO END, 2)), 0) TOTAL
  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR
 WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   AND TRUNC(P.DATA_EMISSAO) = TRUNC(:DATA_EMISSAO)
   AND P.SITUACAO <> 'C'
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO)");
}

// The client's live credit figures (Q_Credito_Cliente without the replicated history).
inline QString creditoCliente() {
  // Available is credit plus the category's tolerance, less both debts: a limit of 10000 with
  // tolerance 5 adds 500, and debts of 6000 and 3000 leave 1500. Without a category the tolerance
  // is 0. The inner select names the package results so the outer one can combine them. The two
  // pending-order columns come from the same call, so VALOR_DISPONIVEL and
  // VALOR_DISPONIVEL_EXIBICAO are equal here.
  return QStringLiteral(R"(SELECT X.*, NVL(X.VALOR_DEBITO_FINANCEIRO, 0) + NVL(X.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_TOTAL,
       NVL(X.VALOR_CREDITO_TOTAL, 0) + X.VALOR_TOLERANCIA_CTG - NVL(X.VALOR_DEBITO_FINANCEIRO, 0)
         - NVL(X.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DISPONIVEL,
       NVL(X.VALOR_CREDITO_TOTAL, 0) + X.VALOR_TOLERANCIA_CTG - NVL(X.VALOR_DEBITO_FINANCEIRO, 0)
         - NVL(X.VALOR_DEBITO_PED_EXIBICAO, 0) VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT REPLACE(REPLACE(REPLACE(UPPER(TRIM(C.INSCRICAO_ESTADUAL)), '.', ''), '-', ''), '/', '') INSCRICAO_ESTADUAL,
       C.UF, C.TIPO_PESSOA, C.CODIGO_CLIENTE, S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
       NVL(ZORDA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) * NVL((SELECT CP.TOLERANCIA / 100
         FROM ZORDA_VEN.CATEGORIA_PEDIDO CP WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) VALOR_TOLERANCIA_CTG,
       NVL(M.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO_REDE,
       ZORDA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) VALOR_CREDITO_TOTAL,
       ZORDA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) VALOR_DEBITO_FINANCEIRO,
       ZORDA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,
       ZORDA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) VALOR_DEBITO_PED_EXIBICAO,
       ' ' OBSERVACAO_ATUALIZACAO
  FROM ZORDA_FIN.CLIENTE C
  LEFT JOIN ZORDA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  LEFT JOIN ZORDA_FIN.CLIENTE M ON M.CGC = C.CGC_MATRIZ
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X)");
}

// The client's figures of his latest replicated credit history, this order's own value taken out of
// the debit.
inline QString creditoClienteRpl() {
  // The history row is the one with the highest id among those of the latest date: ids 7 and 9 on
  // that date give 9, even if an older date holds id 12. Without history the LEFT JOIN keeps the
  // client, with zeros and the outdated-limit text. Only VALOR_DEBITO_TOTAL loses this order's
  // value, so 5000 with an order of 1200 shows 3800; the available amount is the history's own
  // plus the tolerance. The _L alias keeps X.* from clashing with the computed column.
  return QStringLiteral(R"(SELECT X.*, NVL(X.VALOR_DISPONIVEL_L, 0) + NVL(X.VALOR_TOLERANCIA_CTG, 0) VALOR_DISPONIVEL,
       NVL(X.VALOR_DISPONIVEL_L, 0) + NVL(X.VALOR_TOLERANCIA_CTG, 0) VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT REPLACE(REPLACE(REPLACE(UPPER(TRIM(C.INSCRICAO_ESTADUAL)), '.', ''), '-', ''), '/', '') INSCRICAO_ESTADUAL,
       C.UF, C.TIPO_PESSOA, C.CODIGO_CLIENTE, S.DESCRICAO DESCRICAO_SITUACAO, C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO, NVL(M.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO_REDE,
       NVL(L.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,
       NVL(L.VALOR_CREDITO_TOTAL, 0) * NVL((SELECT CP.TOLERANCIA FROM ZORDA_VEN.CATEGORIA_PEDIDO CP
         WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) / 100 VALOR_TOLERANCIA_CTG,
       NVL(L.VALOR_DEBITO_TOTAL, 0) - NVL((SELECT SUM(ROUND(CASE WHEN IP.EXPEDIDO = 1 THEN )" ZORDA_VALOR_ITEM_FECHAMENTO R"(
         WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
         THEN IP.QUANTIDADE * PR.PESO_LIQUIDO * IP.VALOR_UNITARIO
         WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN IP.QUANTIDADE * IP.VALOR_UNITARIO
         ELSE NVL(IP.QUANTIDADE, 0) * IP.VALOR_UNITARIO END, 2))
         FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR
        WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO), 0) VALOR_DEBITO_TOTAL,
       NVL(L.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,
       NVL(L.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,
       NVL(L.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,
       L.VALOR_DISPONIVEL VALOR_DISPONIVEL_L,
       NVL(L.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO
  FROM ZORDA_FIN.CLIENTE C
  LEFT JOIN ZORDA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  LEFT JOIN ZORDA_FIN.CLIENTE M ON M.CGC = C.CGC_MATRIZ
  LEFT JOIN ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND L.ID_HISTORICO_LIMITE_CREDITO = (SELECT MAX(H.ID_HISTORICO_LIMITE_CREDITO) FROM ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL H
        WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE AND H.DATA_ATUALIZACAO = (SELECT MAX(H2.DATA_ATUALIZACAO)
          FROM ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2 WHERE H2.CODIGO_CLIENTE = :CODIGO_CLIENTE))
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X)");
}

// Writes all these columns at once, so each bind needs its current value: one left null clears its
// column. EXPEDIDO is the exception, where null becomes 1. The quantity to bill is made equal to
// the expedited quantity. The row is found by the OLD_ bind, the key as it was read.
inline QString updItemPedido() {
  return QStringLiteral(R"(UPDATE ZORDA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO = :QUANTIDADE_PESO,
       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       EXPEDIDO = NVL(:EXPEDIDO, 1),
       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,
       CANCELADO = :CANCELADO,
       ROTULO = :ROTULO,
       QUANTIDADE = :QUANTIDADE
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO)");
}

// Every item of the load, by product code, for the pre-weighing.
inline QString itensPrePesagem() {
  // Items of any boarding mode come back; prePesagemItem() itself skips those that are not bulk.
  // Sorting by product code keeps the rows of one product together, and the item id makes their
  // order repeatable.
  return QStringLiteral(R"(SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.TIPO_UNIDADE_MEDIDA,
       IP.QUANTIDADE, IP.QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO, IP.MODO_EMBARQUE, PR.PESO_LIQUIDO
  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO
 ORDER BY PR.CODIGO_PRODUTO, IP.SEQUENCIAL_ITEM_PEDIDO)");
}

// Writes only to a bulk item that has neither weight nor expedited quantity, so a real weighing is
// never overwritten. For any other item it updates no row and raises no error.
inline QString prePesagemItem() {
  return QStringLiteral(R"(UPDATE ZORDA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_PESO = :PESO, QUANTIDADE_PESO_BRUTO = :PESO_BRUTO, QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, EXPEDIDO = 1
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   AND NVL(QUANTIDADE_PESO, 0) = 0
   AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0
   AND MODO_EMBARQUE = 'B')");
}

// Run it after prePesagemItem() has handled the order's items: a single item with EXPEDIDO 0 keeps
// the order open. An item whose EXPEDIDO is null does not hold it back, since null = 0 is not
// true.
inline QString prePesagemPedido() {
  return QStringLiteral(R"(UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 1
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND EXPEDIDO = 0))");
}

// The rule for the gross weight lives in the database function; selecting from DUAL gives exactly
// one row to read.
inline QString pesoBrutoProduto() {
  return QStringLiteral("SELECT ZORDA_VEN.PESO_BRUTO_PRODUTO(:SEQUENCIAL_PRODUTO, :PESO, 0, :CAIXAS) PESO_BRUTO FROM DUAL");
}

// The plate of a weighing not cancelled.
inline QString placaPesagem() {
  // An unknown weighing and a cancelled one both give an empty result; a null CANCELADO counts as
  // not cancelled.
  return QStringLiteral("SELECT PLACA, UF_PLACA FROM ZORDA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM AND NVL(CANCELADO, 0) = 0");
}

// The lookup of the load company's weighings of the last seven days with a tare; %1 the company.
inline QString pesquisaPesagem() {
  // %1 is replaced in the text, not bound, so it must be filled with the company's number before
  // the query runs. The quoted aliases keep their case, spaces and accents as column names. The
  // inner join drops weighings without a category, and the newest come first.
  return QStringLiteral(R"(SELECT p.PLACA "Placa", p.UF_PLACA "UF", p.ID_PESAGEM "Pesagem", p.DATA_TARA "Data Pesagem Tara",
       p.OBSERVACAO "Observação"
  FROM ZORDA_PEC.PESAGEM p, ZORDA_PEC.CATEGORIA_PESAGEM c
 WHERE c.ID_CATEGORIA_PESAGEM = p.ID_CATEGORIA_PESAGEM
   AND p.CODIGO_EMPRESA = %1
   AND NVL(p.TARA, 0) > 0
   AND NVL(p.CANCELADO, 0) = 0
   AND p.DATA_CRIACAO BETWEEN TRUNC(SYSDATE) - 7 AND TRUNC(SYSDATE)
 ORDER BY p.ID_PESAGEM DESC)");
}

inline QString pesoLiquidoPesagem() {
  return QStringLiteral("SELECT PESO_LIQUIDO FROM ZORDA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM");
}

}  // namespace zorda::billing::sql_detalhe_romaneio

#undef ZORDA_VALOR_ITEM_FECHAMENTO
