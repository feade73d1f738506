/*
 * Oracle statement texts with named binds; nothing runs until a caller binds and executes one. The
 * load reads share sequencial_romaneio and codigo_empresa, and the item read adds an
 * id_nota_fiscal that the invoice read returns. Order reads go by sequencial_pedido, vehicle reads
 * by CODIGO_EQUIPAMENTO. Repeated fragments are macros made of string literals, because
 * QStringLiteral joins literals at compile time and cannot take a QString; they are undefined
 * after the last read that uses them. The writes at the end store a route return: the load and
 * order rows carry the id of the return row, and the orders are then linked to the load.
 */
#pragma once
// The Ravex datasets of the trip-monitoring screen: the billed load with its deliveries, invoices and
// invoice items; the orders of a route plan with their client, items and weights; one vehicle with
// its fleet type and owner; and the statements of the route return.
#include <QString>

namespace zorda::transport::integrations::sql {

// The company condition of the load datasets: company 0 means any company.
#define ZORDA_EMPRESA_RAVEX(alias) " decode(:codigo_empresa,0," alias ".codigo_empresa,:codigo_empresa)"

// Q_ViagemFaturada (codigo_empresa, sequencial_romaneio): the billed trip of a load that is no
// transshipment, not cancelled and without returned invoices.
inline const QString kViagemFaturadaRavex = QStringLiteral(
    "SELECT r.sequencial_romaneio identificador,"
    " r.data_saida estimativainicio, r.data_saida + 1 estimativafim,"
    " 0 temperaturaminima, 0 temperaturamaxima, 'DIS' tipo,"
    " (SELECT NVL(SUM(ns.peso_bruto), 0) FROM zorda_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio) pesobrutototal,"
    " (SELECT NVL(SUM(ns.peso_liquido), 0) FROM zorda_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio) pesoliquidototal,"
    " (SELECT NVL(SUM(ns.valor_total), 0) FROM zorda_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio) valor,"
    " (SELECT NVL(SUM(ns.quantidade_volumes), 0) FROM zorda_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio) quantidadecaixas,"
    " r.km_final kmestimado,"
    " 0 possuemordemespecial, 0 divisaoempresarial, 0 origemid, 0 destinoid, 0 tabelafreteid, 0 motoristaid,"
    " 0 viagemplanejadaid, 0 projetoid,"
    " pa.id_embarcador_ravex, pa.id_empresa_ravex unidadeid,"
    " pr.id_integracao_ravex cooperativaid, pr.id_integracao_ravex transportadoraid,"
    " e.id_integracao_ravex veiculoid,"
    " NVL(r.id_viagem_monitoramento, '0') id_monitoramento"
    " FROM zorda_ven.romaneio r"
    " JOIN zorda_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa"
    " LEFT JOIN zorda_fro.equipamento e ON e.codigo_equipamento = r.codigo_veiculo"
    " LEFT JOIN zorda_fro.proprietario pr ON pr.codigo_proprietario = e.codigo_proprietario"
    " WHERE r.sequencial_romaneio = :sequencial_romaneio"
    " AND r.codigo_empresa =" ZORDA_EMPRESA_RAVEX("r")
    " AND NVL(r.transbordo_carga, 0) = 0"
    " AND NVL(r.situacao, ' ') <> 'C'"
    " AND NOT EXISTS (SELECT 1 FROM zorda_ven.pedido p, zorda_mat.nota_saida ns, zorda_mat.nota_devolucao nd"
    " WHERE p.sequencial_romaneio = r.sequencial_romaneio AND ns.sequencial_pedido = p.sequencial_pedido"
    " AND nd.sequencial_nota_saida = ns.sequencial_nota_saida)");

// Q_Entregas (codigo_empresa, sequencial_romaneio): one delivery per order of the load, numbered in
// descending loading order.
inline const QString kEntregasRavex = QStringLiteral(
    "SELECT ROW_NUMBER() OVER (ORDER BY NVL(p.ordem_carregamento, 0) DESC, p.sequencial_pedido) sequencia,"
    " 1 quantidadeestimadanotasfiscais,"
    " CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.latitude ELSE c.latitude END latitude,"
    " CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.longitude ELSE c.longitude END longitude,"
    " NULL dataestimadainicioentrega, NULL dataestimadafimentrega, NULL agendamentodatahora,"
    " (SELECT NVL(SUM(ns.peso_bruto), 0) FROM zorda_mat.nota_saida ns WHERE ns.sequencial_pedido = p.sequencial_pedido"
    " AND ns.sequencial_romaneio = r.sequencial_romaneio) peso_bruto,"
    " (SELECT NVL(SUM(ns.peso_liquido), 0) FROM zorda_mat.nota_saida ns WHERE ns.sequencial_pedido = p.sequencial_pedido"
    " AND ns.sequencial_romaneio = r.sequencial_romaneio) peso_liquido,"
    " 0 cubagem, tc.descricao tipocliente,"
    " CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.cidade || '/' || le.uf ELSE c.cidade || '/' || c.uf END cidade,"
    " CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.bairro ELSE c.bairro END bairro,"
    " c.id_integracao_ravex pontoreferenciaid, p.sequencial_pedido, p.id_entrega_monitoramento"
    " FROM zorda_ven.romaneio r"
    " JOIN zorda_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio"
    " JOIN zorda_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
    " LEFT JOIN zorda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega"
    " LEFT JOIN zorda_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente"
    " WHERE r.sequencial_romaneio = :sequencial_romaneio"
    " AND r.codigo_empresa =" ZORDA_EMPRESA_RAVEX("r")
    " AND NVL(r.situacao, ' ') <> 'C'"
    " ORDER BY NVL(p.ordem_carregamento, 0) DESC, p.sequencial_pedido");

// Q_NotasFiscais (codigo_empresa, sequencial_romaneio): the load's authorised NF-e, each with the
// authorised CT-e that covers it, when there is one.
inline const QString kNotasFiscaisRavex = QStringLiteral(
    "SELECT 1 \"Sequencia\", 'E' \"tipoOcorrencia\", nf.numero_documento numero, nf.serie,"
    " NVL(nf.peso_bruto, 0) \"pesoBruto\", NVL(nf.peso_liquido, 0) \"pesoLiquido\", NVL(nf.valor_total, 0) valor,"
    " NVL(nf.quantidade_volumes, 0) \"quantidadeCaixas\","
    " ct.numero_documento \"numeroCte\", ct.data_emissao \"dataEmissaoCte\", NVL(ct.valor_total_carga, 0) \"valorCte\","
    " pa.id_embarcador_ravex \"remetendeId\", NVL(nf.quantidade_volumes, 0) \"quantidadeEstimadaItens\","
    " r.id_viagem_monitoramento, ns.sequencial_nota_saida, p.id_entrega_monitoramento \"numeroPedido\","
    " p.sequencial_pedido, nf.id_integracao_monitoramento id_monitoramento_nota, nf.id_nota_fiscal"
    " FROM zorda_ven.romaneio r"
    " JOIN zorda_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa"
    " JOIN zorda_mat.nota_saida ns ON ns.sequencial_romaneio = r.sequencial_romaneio"
    " JOIN zorda_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido"
    " JOIN zorda_nfe.nota_fiscal nf ON nf.sequencial_nota = ns.sequencial_nota_saida AND NVL(nf.tipo_documento, 1) = 1"
    " LEFT JOIN zorda_fis.cte ct ON ct.id_cte = (SELECT MAX(c2.id_cte) FROM zorda_fis.cte_viagem_pedido cvp, zorda_fis.cte c2"
    " WHERE cvp.sequencial_nota_saida = ns.sequencial_nota_saida AND c2.id_cte = cvp.id_cte AND c2.situacao = 'A')"
    " WHERE r.sequencial_romaneio = :sequencial_romaneio"
    " AND r.codigo_empresa =" ZORDA_EMPRESA_RAVEX("r")
    " AND NVL(r.situacao, ' ') <> 'C'"
    " AND nf.situacao = 'A'"
    " ORDER BY nf.id_nota_fiscal");

// Q_ItensNotasFiscais (id_nota_fiscal, sequencial_romaneio, codigo_empresa): the items of one NF-e of
// the load.
inline const QString kItensNotasFiscaisRavex = QStringLiteral(
    "SELECT ROW_NUMBER() OVER (ORDER BY i.id_nota_fiscal, i.id_item_nota) sequencia,"
    " ROW_NUMBER() OVER (ORDER BY i.id_nota_fiscal, i.id_item_nota) prioridade,"
    " i.codigo_produto referenciaitem, i.descricao descricaoitem, i.unidade_medida unidade,"
    " NVL(i.valor_unitario, 0) valorunitario, NVL(i.quantidade_volumes, 0) quantidade,"
    " CASE WHEN UPPER(i.unidade_medida) = 'KG' THEN NVL(i.quantidade, 0) ELSE NVL(i.quantidade, 0) * NVL(pr.peso_bruto, 0) END pesobruto,"
    " CASE WHEN UPPER(i.unidade_medida) = 'KG' THEN NVL(i.quantidade, 0) ELSE NVL(i.quantidade, 0) * NVL(pr.peso_bruto, 0) END pesoliquido,"
    " i.id_item_nota, i.id_integracao_monitoramento, i.id_nota_fiscal, pr.id_integracao_ravex \"produtoId\""
    " FROM zorda_nfe.nota_fiscal nf"
    " JOIN zorda_nfe.item_nota i ON i.id_nota_fiscal = nf.id_nota_fiscal"
    " JOIN zorda_mat.nota_saida ns ON ns.sequencial_nota_saida = nf.sequencial_nota"
    " JOIN zorda_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio"
    " LEFT JOIN zorda_ven.produto pr ON TO_CHAR(pr.codigo_produto) = i.codigo_produto"
    " WHERE nf.id_nota_fiscal = :id_nota_fiscal"
    " AND r.sequencial_romaneio = :sequencial_romaneio"
    " AND r.codigo_empresa =" ZORDA_EMPRESA_RAVEX("r")
    " AND NVL(r.situacao, ' ') <> 'C'"
    " ORDER BY i.id_nota_fiscal, i.id_item_nota");

// --- Query Pedido (codigo_empresa, sequencial_pedido): one order with its client (the remittance
// client when it has one) and the address of its delivery place, else the client's.
inline const QString kPedidoRavex = QStringLiteral(
    "SELECT p.sequencial_pedido, p.data_entrega, p.data_emissao, p.valor, p.observacao,"
    " c.codigo_cliente, c.cgc, c.inscricao_estadual, c.razao_social,"
    " SUBSTR(REGEXP_REPLACE(ZORDA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(c.id_entidade), '[^0-9]', ''), 1, 20) \"TELEFONE\","
    " c.e_mail, c.contato,"
    " CASE WHEN le.sequencial_local_entrega IS NOT NULL"
    " THEN le.endereco || DECODE(le.numero, NULL, NULL, ', ' || le.numero)"
    " ELSE c.endereco || DECODE(c.numero, NULL, NULL, ', ' || c.numero) END \"ENDERECO\","
    " NVL(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.bairro ELSE c.bairro END, ' ') \"BAIRRO\","
    " SUBSTR(REGEXP_REPLACE(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.cep ELSE c.cep END, '[^0-9]', ''), 1, 10) \"CEP\","
    " NVL(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.longitude ELSE c.longitude END, 0) longitude,"
    " NVL(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.latitude ELSE c.latitude END, 0) latitude,"
    " CASE WHEN le.uf IS NOT NULL THEN le.uf ELSE c.uf END \"UF\","
    " CASE WHEN le.uf IS NOT NULL THEN le.cidade ELSE c.cidade END cidade,"
    " CASE WHEN le.uf IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END \"identificaUF\","
    " CASE WHEN le.uf IS NOT NULL THEN le.id_cidade_ravex ELSE c.id_cidade_ravex END \"id_cidade_Ravex\","
    " CASE WHEN le.uf IS NOT NULL THEN le.id_uf_ravex ELSE c.id_uf_ravex END id_uf_ravex,"
    " p.sequencial_local_entrega,"
    " tc.id_integracao_ravex \"grupoReferenciaId\", c.id_integracao_ravex \"pontoReferenciaId\","
    " p.id_integracao_ravex ped_integracao_ravex"
    " FROM zorda_ven.pedido p"
    " JOIN zorda_fin.cliente c ON c.codigo_cliente = NVL(p.codigo_cliente_remessa, p.codigo_cliente)"
    " LEFT JOIN zorda_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega"
    " LEFT JOIN zorda_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente"
    " WHERE p.sequencial_pedido = :sequencial_pedido"
    " AND p.codigo_empresa =" ZORDA_EMPRESA_RAVEX("p"));

// Q_ValidaClienteRavex (codigo_cliente): the client's and its type's Ravex ids.
inline const QString kValidaClienteRavex = QStringLiteral(
    "SELECT c.codigo_cliente, c.sequencial_tipo_cliente, c.id_integracao_ravex cliente_integracao_ravex,"
    " tc.id_integracao_ravex tipo_cliente_integracao_ravex, tc.descricao descricao_tipo_cliente"
    " FROM zorda_fin.cliente c"
    " LEFT JOIN zorda_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente"
    " WHERE c.codigo_cliente = :codigo_cliente");

// Q_ItemPedido (codigo_empresa, sequencial_pedido): the items of one order with their products.
inline const QString kItemPedidoRavex = QStringLiteral(
    "SELECT i.quantidade, i.valor_unitario, i.sequencial_item_pedido, i.id_integracao_ravex item_integracao_ravex,"
    " p.id_integracao_ravex ped_integracao_ravex, pr.id_integracao_ravex prod_integracao_ravex,"
    " pr.codigo_produto, pr.sequencial_produto, pr.descricao, pr.unidade_medida_indea, pr.peso_bruto, pr.peso_liquido,"
    " pr.preco_venda, COUNT(*) OVER () total_registro"
    " FROM zorda_ven.item_pedido i"
    " JOIN zorda_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido"
    " JOIN zorda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
    " WHERE i.sequencial_pedido = :sequencial_pedido"
    " AND p.codigo_empresa =" ZORDA_EMPRESA_RAVEX("p")
    " ORDER BY i.sequencial_item_pedido");

// Q_Peso (codigo_empresa, sequencial_pedido): boxes and weight of an order per product, by product code.
inline const QString kPesoPedidoRavex = QStringLiteral(
    "SELECT x.codigo_produto, ROUND(SUM(x.caixas), 0) quantidade_caixa, ROUND(SUM(x.peso), 2) peso_bruto, 0 volume"
    " FROM (SELECT pr.codigo_produto,"
    " CASE WHEN NVL(i.expedido, 0) = 1 AND NVL(i.modo_embarque, ' ') <> 'b'"
    " THEN NVL(NULLIF(i.quantidade_expedido, 0), i.quantidade)"
    " WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade"
    " ELSE GREATEST(NVL(i.quantidade / NULLIF(NVL(NULLIF(i.peso_medio_estoque, 0), pr.peso_liquido), 0), 1), 1) END caixas,"
    " CASE WHEN NVL(i.expedido, 0) = 1 AND NVL(i.modo_embarque, ' ') <> 'b'"
    " THEN NVL(NULLIF(i.quantidade_peso, 0), i.quantidade)"
    " WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * NVL(NULLIF(i.peso_medio_estoque, 0), pr.peso_liquido)"
    " ELSE i.quantidade END peso"
    " FROM zorda_ven.item_pedido i"
    " JOIN zorda_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido"
    " JOIN zorda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
    " WHERE i.sequencial_pedido = :sequencial_pedido"
    " AND p.codigo_empresa =" ZORDA_EMPRESA_RAVEX("p") ") x"
    " GROUP BY x.codigo_produto"
    " ORDER BY x.codigo_produto");

// Q_PedidoIntegracao (sequencial_pedido).
inline const QString kPedidoIntegracaoRavex = QStringLiteral(
    "SELECT pi.id_pedido_integracao, pi.situacao_integracao FROM zorda_ven.pedido_integracao pi"
    " WHERE pi.sequencial_pedido = :sequencial_pedido ORDER BY pi.id_pedido_integracao");

// Marks one hand-over row, picked by its own id and not by the order number. The ids come from
// kPedidoIntegracaoRavex, which can return several rows for one order, lowest id first, so an
// order with rows 5 and 8 takes two runs to mark both. The former situacao_integracao is
// overwritten whatever it was, and a second run leaves the same 'E'. An id that matches nothing
// updates zero rows and raises no SQL error, so the affected row count is what tells the two cases
// apart.
inline const QString kAtualizaPedidoIntegracao = QStringLiteral(
    "update zorda_ven.pedido_integracao"
    " set situacao_integracao    = 'E'"
    " where id_pedido_integracao   = :id_pedido_integracao ");

// Creates a hand-over row that starts with the same situacao_integracao, 'E', that
// kAtualizaPedidoIntegracao sets on an existing one, so both ways end in the same state. The
// literals 'F', 'E' and 'API' fill the last three columns by position, and a change to the column
// list has to move them along. The statement does not look for an earlier row of the order;
// kPedidoIntegracaoRavex answers that question beforehand. The id is not generated here and has to
// be bound by the caller.
inline const QString kInserePedidoIntegracao = QStringLiteral(
    "INSERT INTO ZORDA_VEN.PEDIDO_INTEGRACAO"
    " (id_pedido_integracao, sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)"
    " VALUES (:id_pedido_integracao, :sequencial_pedido, 'F', 'E', 'API')");

// The orders put under key 1 of the hand-over table.
inline const QString kPedidosClausulaIn = QStringLiteral(
    "SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO"
    " WHERE EXISTS (SELECT 1 FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");

// Q_TipoVeiculo and Q_Veiculo (CODIGO_EQUIPAMENTO): one vehicle with its owner and fleet type; "peso"
// is the capacity in kilograms, "cubagem" in cubic metres.
#define ZORDA_VEICULO_RAVEX_COMUM                                                                          \
  " pr.id_integracao_ravex transportadorid, t.id_integracao_ravex \"tipoVeiculoId\", v.numero_patrimonio frota," \
  " NVL(t.capacidade_kg, 0) peso, NVL(t.capacidade_m3, 0) cubagem, pr.cnpj_cpf \"CNPJ_CPF\", pr.codigo_proprietario,"
// Supplies the aliases v, pr and t that the common column list and both vehicle selects refer to,
// so renaming one here breaks all of them. The left joins keep a vehicle that has no owner or no
// fleet type: its row still comes back, with null ids and, through NVL, a capacity of 0. The
// leading blank in each piece matters, since the literals are joined without a separator and the
// column list before this one ends in a bare name or a closing quote. The common list ends in a
// comma, so a select must add at least one column between the two macros.
#define ZORDA_VEICULO_RAVEX_ORIGEM                                                          \
  " FROM zorda_fro.v_equipamento v"                                                        \
  " LEFT JOIN zorda_fro.proprietario pr ON pr.codigo_proprietario = v.codigo_proprietario" \
  " LEFT JOIN zorda_fro.tipo_frota t ON t.codigo_tipo = v.codigo_tipo"                     \
  " WHERE v.codigo_equipamento = :CODIGO_EQUIPAMENTO"

// Here tara describes the fleet type and not the vehicle: it is the highest tara_kg among the
// equipment sharing codigo_tipo. With tares of 7000, 7400 and null it gives 7400, because MAX
// skips nulls. When every tare is null, or the vehicle has no type and the comparison matches
// nothing, MAX yields null and NVL turns it into 0. An aggregate without GROUP BY returns exactly
// one row, which keeps the scalar subquery valid. The Ravex id of the type is selected twice, as
// "tipoVeiculoId" and "Id_Integracao_Ravex"; the quotes keep the mixed case of both names.
inline const QString kTipoVeiculoRavex = QStringLiteral(
    "SELECT" ZORDA_VEICULO_RAVEX_COMUM
    " v.numero_placa,"
    " (SELECT NVL(MAX(e2.tara_kg), 0) FROM zorda_fro.equipamento e2 WHERE e2.codigo_tipo = v.codigo_tipo) tara,"
    " t.codigo_tipo, pr.descricao nome, t.id_integracao_ravex \"Id_Integracao_Ravex\""
    ZORDA_VEICULO_RAVEX_ORIGEM);

// Unlike kTipoVeiculoRavex, this takes tara from the vehicle itself, with 0 for null. The DECODE
// reduces tipo_rodado to two values: '02' and '05' give 2 and anything else, null included, gives
// 3, so '05' becomes 2 and '01' becomes 3. Two similar columns must not be mixed up:
// id_integracao_ravex is the owner's id, the same value as transportadorid, while "equipamentoId"
// is the vehicle's own. The plate is called placa here and numero_placa in the other select, so a
// reader of one result cannot use its column name on the other.
inline const QString kVeiculoRavex = QStringLiteral(
    "SELECT" ZORDA_VEICULO_RAVEX_COMUM
    " v.numero_placa placa, NVL(v.tara_kg, 0) tara,"
    " DECODE(v.tipo_rodado, '02', 2, '05', 2, 3) tipo_rodado,"
    " pr.id_integracao_ravex, v.codigo_equipamento \"CODIGO_EQUIPAMENTO\", v.id_integracao_ravex \"equipamentoId\""
    ZORDA_VEICULO_RAVEX_ORIGEM);

#undef ZORDA_VEICULO_RAVEX_COMUM
#undef ZORDA_VEICULO_RAVEX_ORIGEM
#undef ZORDA_EMPRESA_RAVEX

// ---- route return
inline const QString kInsereRetornoRoteirizador = QStringLiteral(
    "INSERT INTO zorda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, nome_arquivo,"
    " situacao) VALUES (:id_retorno_roteirizador, :codigo_empresa, :data_importacao, 'Retorno Integração RAVEX', 'F')");

// Values match columns by position: after the fifteen up to USUARIO_VISTO, seventeen zeros fill
// EXPORTACAO through VALOR_PEDAGIO, so a new column needs its value at the same place. DATA and KM
// are each used twice: a KM of 120 lands in both KM_FINAL and KM_TOTAL_VIAGEM_ROTEIRIZACAO, and
// the departure equals the load's date. kViagemFaturadaRavex later reads DATA_SAIDA, plus one day
// for the estimated end, and KM_FINAL as kmestimado. ID_INTEGRACAO_RAVEX must hold the route's id,
// because kRotaJaImportada finds an earlier import by it.
inline const QString kInsereRomaneioRota = QStringLiteral(
    "INSERT INTO zorda_ven.romaneio (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA,"
    " CODIGO_MODALIDADE_FRETE, TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE, LIBERADO, DATA, DATA_SAIDA, KM_FINAL,"
    " KM_TOTAL_VIAGEM_ROTEIRIZACAO, CODIGO_VEICULO, USUARIO_VISTO, EXPORTACAO, EXPEDIDO, VALOR_FRETE,"
    " POSSUI_ROMANEIO_TRANSBORDO, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE,"
    " NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM,"
    " VALOR_PEDAGIO)"
    " VALUES (:ID_INTEGRACAO_RAVEX, :ID_RETORNO_ROTEIRIZADOR, :SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA,"
    " :CODIGO_MODALIDADE_FRETE, 'PR', 'L', 'E', 1, :DATA, :DATA, :KM, :KM, :CODIGO_VEICULO, :USUARIO_VISTO,"
    " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");

// Records one order of the return with its plate and loading position, tied to the return row by
// id_retorno_roteirizador. The same id has to be bound here as in kInsereRetornoRoteirizador, or
// the row points to another return. This insert leaves the order itself untouched;
// kVinculaPedidoRomaneio does the linking to a load. The ordem_carregamento stored here is a
// separate column from the one on zorda_ven.pedido, which kEntregasRavex sorts by, so writing this
// row does not change the delivery numbering.
inline const QString kInsereRetornoRoteirizadorPedido = QStringLiteral(
    "INSERT INTO zorda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador,"
    " codigo_empresa, placa, ordem_carregamento, sequencial_pedido) VALUES (:id_retorno_roteirizador_pedido,"
    " :id_retorno_roteirizador, :codigo_empresa, :placa, :ordem_carregamento, :sequencial_pedido)");

// Puts an order into a load and notes the user and the time. The deliveries and invoices of a load
// are found through this kind of link, so SEQUENCIAL_ROMANEIO must be the number bound in
// kInsereRomaneioRota; kEntregasRavex, for one, joins orders to loads on this column and returns
// no row for a load without linked orders. The order number is the whole condition: binding load
// 12 for an order that sits in load 10 moves it to 12, and the earlier number, user and date are
// replaced.
inline const QString kVinculaPedidoRomaneio = QStringLiteral(
    "UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, USUARIO_INCLUSAO_ROMANEIO = :USUARIO,"
    " DATA_INCLUSAO_ROMANEIO = :DATA WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

// A route already turned into a load of the company.
inline const QString kRotaJaImportada = QStringLiteral(
    "SELECT MIN(SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ID_INTEGRACAO_RAVEX = :ID_INTEGRACAO_RAVEX");

// Reads the default freight of exactly one company. The load datasets accept company 0 as a
// wildcard, but this comparison is a plain equality, so 0 looks for a row numbered 0. A caller
// meets two different empty outcomes: no row when the company has no parameters, and a row with a
// null FRETE_PADRAO when it has them but no default. A company without that row also gets nothing
// from kViagemFaturadaRavex and kNotasFiscaisRavex, which join the same table with an inner join.
inline const QString kFretePadrao = QStringLiteral(
    "SELECT FRETE_PADRAO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

// Stores the new position of the integration on a single resource row. The value is written as
// bound, without a comparison with the stored one, so after 500 a bound 480 moves the pointer
// back; keeping it rising is up to the caller. When ID_INTEGRACAO_RECURSO matches no row the
// update succeeds with zero rows affected, and the position is then stored nowhere.
inline const QString kPonteiroRotas = QStringLiteral(
    "UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO"
    " WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO");

}  // namespace zorda::transport::integrations::sql
