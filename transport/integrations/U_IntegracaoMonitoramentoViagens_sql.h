#pragma once
// The statements of the trip-monitoring screen and of its shared services.
#include <QString>

namespace zorda::transport::integrations::sql {

// Q_Parametros (CODIGO_EMPRESA): the company's monitoring configuration.
inline const QString kMonitoramentoParametros = QStringLiteral(
    "SELECT P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS, P.CODIGO_PGR_PADRAO,"
    " P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX, P.ID_API_APISUL, P.CNPJ_EMBARCADOR_APISULLOG"
    " FROM ZORDA_VEN.PARAMETROS P"
    " where p.codigo_empresa = :codigo_empresa");

// Q_Romaneio (CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO): one row per order of the load, with its vehicle
// and (outer) its driver.
inline const QString kMonitoramentoRomaneio = QStringLiteral(
    "SELECT NVL(romaneio.id_viagem_trafegus, 0) id_viagem_trafegus,"
    " NVL(pedido.rota_monitoramento_id, '0') rota_monitoramento_id,"
    " LPAD(pedido.sequencial_pedido,15,0) sequencial_pedido,"
    " NVL(romaneio.status_monitoramento, '0') status_monitoramento,"
    " romaneio.sequencial_romaneio,"
    " CASE WHEN pedido.rota_monitoramento_id IS NULL THEN 1 ELSE 0 END rota_monitoramento_pendente,"
    " romaneio.codigo_veiculo, romaneio.codigo_motorista,"
    " REPLACE(romaneio.placa_veiculo, ' ', '') placa_veiculo,"
    " DECODE(veiculo.tipo_rodado, '00', 1, '03', 2, '01', 3, '04', 5, '05', 6, '02', 7, NULL) tipo_rodado,"
    " entidade.cpf_cnpj cpf_cnpj_motorista,"
    " motorista.nome, motorista.id_entidade id_entidade_motorista, motorista.id_motorista_trafegus,"
    " romaneio.polyline_roteirizador"
    " FROM ZORDA_VEN.ROMANEIO romaneio, ZORDA_VEN.PEDIDO pedido, ZORDA_FRO.EQUIPAMENTO veiculo,"
    " ZORDA_RH.FUNCIONARIO motorista, ZORDA_VEN.ENTIDADE entidade"
    " WHERE pedido.sequencial_romaneio = romaneio.sequencial_romaneio"
    " AND veiculo.codigo_equipamento = romaneio.codigo_veiculo"
    " AND motorista.codigo_funcionario(+) = romaneio.codigo_motorista"
    " AND entidade.id_entidade(+) = motorista.id_entidade"
    " AND romaneio.codigo_empresa = :codigo_empresa"
    " AND romaneio.sequencial_romaneio = :sequencial_romaneio"
    " ORDER BY pedido.sequencial_pedido");

// Q_ValidaStatusRomaneio (CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO): the trip status and the load's SMP
// key split at its first "/".
inline const QString kMonitoramentoStatusRomaneio = QStringLiteral(
    "SELECT NVL(r.status_monitoramento, '0') status_monitoramento,"
    " SUBSTR(r.id_integracao_apisul, 1, INSTR(r.id_integracao_apisul, '/') - 1) \"NumeroSMP\","
    " SUBSTR(r.id_integracao_apisul, INSTR(r.id_integracao_apisul, '/') + 1) \"AnoSMP\""
    " FROM ZORDA_VEN.ROMANEIO r"
    " WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio");

// Q_ValidaRotaIdRomaneio: the load's orders without a PathFind route id.
inline const QString kMonitoramentoRotaIdPendente = QStringLiteral(
    "SELECT p.rota_monitoramento_id, p.sequencial_pedido"
    " FROM ZORDA_VEN.PEDIDO p, ZORDA_VEN.ROMANEIO r"
    " WHERE r.sequencial_romaneio = p.sequencial_romaneio"
    " AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio"
    " AND p.rota_monitoramento_id IS NULL"
    " ORDER BY p.sequencial_pedido");

// Q_ValidaRotaMonitoramentoPOI: the distinct points of interest of the load's orders.
inline const QString kMonitoramentoRotaPOI = QStringLiteral(
    "SELECT DISTINCT p.rota_monitoramento_poi, p.rota_monitoramento_id"
    " FROM ZORDA_VEN.PEDIDO p, ZORDA_VEN.ROMANEIO r"
    " WHERE r.sequencial_romaneio = p.sequencial_romaneio"
    " AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio"
    " AND p.rota_monitoramento_poi IS NOT NULL");

// Q_BuscaAjudanteRomaneio: the carrier, the driver and the two delivery assistants of the load.
inline const QString kMonitoramentoAjudantes = QStringLiteral(
    "SELECT t.razao_social, motorista.nome motorista_nome,"
    " entregador.id_entidade id_entidade_entregador, ent1.cpf_cnpj cpf_cnpj_entregador, entregador.nome entregador_nome,"
    " entregador2.id_entidade id_entidade_entregador2, ent2.cpf_cnpj cpf_cnpj_entregador2,"
    " entregador2.nome entregador_nome2,"
    " SUBSTR(zorda_fro.descricao_equipamento(r.codigo_veiculo), 1, 100) veiculo_descricao,"
    " CASE WHEN r.codigo_entregador IS NULL AND r.codigo_entregador2 IS NULL THEN 0 ELSE 1 END possui_entregador"
    " FROM ZORDA_VEN.ROMANEIO r, ZORDA_VEN.TRANSPORTADORA t, ZORDA_RH.FUNCIONARIO motorista,"
    " ZORDA_RH.FUNCIONARIO entregador, ZORDA_VEN.ENTIDADE ent1, ZORDA_RH.FUNCIONARIO entregador2,"
    " ZORDA_VEN.ENTIDADE ent2"
    " WHERE t.sequencial_transportadora(+) = r.sequencial_transportadora"
    " AND motorista.codigo_funcionario(+) = r.codigo_motorista"
    " AND entregador.codigo_funcionario(+) = r.codigo_entregador"
    " AND ent1.id_entidade(+) = entregador.id_entidade"
    " AND entregador2.codigo_funcionario(+) = r.codigo_entregador2"
    " AND ent2.id_entidade(+) = entregador2.id_entidade"
    " AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio");

// Q_ParametrosIntegracao (ID_INTEGRACAO_API, NOME_RECURSO): one resource of one API of the registry.
inline const QString kParametrosIntegracao = QStringLiteral(
    "SELECT api.id_integracao_api, api.nome integracao, TRIM(api.dominio) operador, TRIM(api.usuario) usuario,"
    " TRIM(api.senha) senha, TRIM(api.token) token, UPPER(recurso_api.nome_recurso) nome_recurso,"
    " api.url || recurso_api.stored_procedure recurso, recurso_api.id_integracao_recurso,"
    " TO_CHAR(TO_DATE(recurso_api.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy hh24:mi:ss') \"dataInicial\""
    " FROM ZORDA_MAT.INTEGRACAO_RECURSO recurso_api, ZORDA_MAT.INTEGRACAO_API api"
    " WHERE recurso_api.id_integracao_api = api.id_integracao_api"
    " AND upper(recurso_api.nome_recurso) = upper(:nome_recurso )"
    " AND api.id_integracao_api = :id_integracao_api");

inline const QString kGravaLogIntegracao = QStringLiteral(
    "INSERT INTO ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,"
    " CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)"
    " VALUES (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, TO_DATE(:TIMESTAMP_LOG, 'dd/mm/yyyy hh24:mi:ss'),"
    " :IDENTIFICADOR, :CHAVE, :SITUACAO, :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)");

inline const QString kPonteiroRecurso = QStringLiteral(
    "update zorda_mat.integracao_recurso"
    " set ponteiro_integracao   = :ponteiro_integracao"
    " where id_integracao_recurso = :id_integracao_recurso");

// A PathFind release reverted: the trip is back at 0.
inline const QString kStatusReverterLiberacao = QStringLiteral(
    "update zorda_ven.romaneio"
    " set status_monitoramento = 0"
    " where sequencial_romaneio  = :sequencial_romaneio");

// An active vehicle by plate, hyphens and blanks ignored on both sides.
inline const QString kVeiculoPlaca = QStringLiteral(
    "SELECT E.CODIGO_EQUIPAMENTO"
    " FROM ZORDA_FRO.EQUIPAMENTO E, ZORDA_FIS.BEM B, ZORDA_FRO.MODELO M"
    " WHERE E.ID_BEM = B.ID_BEM (+)"
    " AND E.CODIGO_MODELO = M.CODIGO_MODELO (+)"
    " AND REPLACE(TRIM(TRANSLATE(E.NUMERO_PLACA,'-',' ')),' ', NULL) = REPLACE(TRIM(TRANSLATE(:placa,'-',' ')),' ', NULL)"
    " AND E.ATIVO_INATIVO = 'A'");

inline const QString kInconsistenciaRoteirizador = QStringLiteral(
    "INSERT INTO ZORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO,"
    " DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)"
    " VALUES (:ID_INCONSISTENCIA, :SEQUENCIAL_ROMANEIO, :DESCRICAO_INCONSISTENCIA, :CODIGO_EMPRESA,"
    " :DATA_IMPORTACAO, 0, :PLACA)");

inline const QString kPedidoDaEmpresa = QStringLiteral(
    "SELECT P.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO P"
    " WHERE P.SEQUENCIAL_PEDIDO=:SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA=:CODIGO_EMPRESA");

inline const QString kPedidoEmRomaneio = QStringLiteral(
    "SELECT P.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.PEDIDO P"
    " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
    " AND P.SEQUENCIAL_PEDIDO=:SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA=:CODIGO_EMPRESA");

inline const QString kPedidoCancelado = QStringLiteral(
    "SELECT P.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO P"
    " WHERE P.SEQUENCIAL_PEDIDO=:SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA=:CODIGO_EMPRESA"
    " AND P.SITUACAO IN ('C','R')");

// Q_ValidaToken (NOME_RECURSO, ID_INTEGRACAO_API): the API's stored token, the pointer of its
// authentication resource and validade_token, the moment the token stops being trusted (the pointer
// plus 120 minutes).
inline const QString kValidaToken = QStringLiteral(
    "SELECT api.nome integracao, UPPER(recurso_api.nome_recurso) nome_recurso, TRIM(api.token) token,"
    " recurso_api.ponteiro_integracao ponteiro,"
    " TO_CHAR(TO_DATE(recurso_api.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') + 120 / 1440,"
    " 'dd/mm/yyyy hh24:mi:ss') validade_token,"
    " recurso_api.frequencia"
    " FROM ZORDA_MAT.INTEGRACAO_RECURSO recurso_api, ZORDA_MAT.INTEGRACAO_API api"
    " WHERE recurso_api.id_integracao_api = api.id_integracao_api"
    " AND upper(recurso_api.nome_recurso) = upper(:nome_recurso)"
    " AND api.id_integracao_api = :id_integracao_api");

inline const QString kAtualizaToken = QStringLiteral(
    "update zorda_mat.integracao_api"
    " set token = :token"
    " where id_integracao_api = :id_integracao_api");

// The load's trip status (PathFind and Trafegus moves).
inline const QString kStatusMonitoramento = QStringLiteral(
    "update zorda_ven.romaneio"
    " set status_monitoramento = :status_monitoramento"
    " where sequencial_romaneio = :sequencial_romaneio");

// A trip registered at Trafegus: its code on the load.
inline const QString kViagemTrafegus = QStringLiteral(
    "update zorda_ven.romaneio"
    " set status_monitoramento       = 1,"
    " id_viagem_trafegus         = :id_viagem_trafegus"
    " where sequencial_romaneio   = :sequencial_romaneio");

inline const QString kVeiculoTrafegus = QStringLiteral(
    "update zorda_fro.equipamento"
    " set id_integracao_trafegus = :codigo"
    " where codigo_equipamento = :codigo_equipamento");

inline const QString kMotoristaTrafegus = QStringLiteral(
    "update zorda_rh.funcionario"
    " set id_motorista_trafegus = :codigo"
    " where id_entidade = :id_entidade");

// Q_InserirViagemTrafegus (CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO): the trip header of a load with
// invoices; company 0 is any company.
inline const QString kInserirViagemTrafegus = QStringLiteral(
    "SELECT R.SEQUENCIAL_ROMANEIO viag_codigo_externo,"
    " CASE WHEN EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA N2 WHERE N2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
    "  AND N2.UF_DEST <> N2.UF) THEN '2' ELSE '1' END viag_ttra_codigo,"
    " P.CODIGO_PGR_PADRAO viag_pgpg_codigo,"
    " T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL, T.ID_ENTIDADE id_entidade,"
    " (SELECT ROUND(SUM(N3.VALOR_TOTAL), 2) FROM ZORDA_MAT.NOTA_SAIDA N3"
    "  WHERE N3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) viag_valor_carga"
    " FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.PARAMETROS P, ZORDA_VEN.TRANSPORTADORA T"
    " WHERE P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
    " AND T.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA"
    " AND R.CODIGO_EMPRESA               = DECODE(:CODIGO_EMPRESA,0,R.CODIGO_EMPRESA,:CODIGO_EMPRESA)"
    " AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
    " AND NVL(R.SITUACAO, ' ') <> 'C'"
    " AND EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)");

// -- Veiculos
inline const QString kVeiculoTrafegusViagem = QStringLiteral(
    "SELECT E.NUMERO_PLACA placa, E.UF_PLACA"
    " FROM ZORDA_VEN.ROMANEIO R, ZORDA_FRO.EQUIPAMENTO E"
    " WHERE E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
    " AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

inline const QString kMotoristaTrafegusViagem = QStringLiteral(
    "SELECT F.NOME motorista_nome, E.CPF_CNPJ cpf_moto"
    " FROM ZORDA_VEN.ROMANEIO R, ZORDA_RH.FUNCIONARIO F, ZORDA_VEN.ENTIDADE E"
    " WHERE F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA AND E.ID_ENTIDADE(+) = F.ID_ENTIDADE"
    " AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

// -- dados empresa romaneio
inline const QString kOrigemEmpresaTrafegus = QStringLiteral(
    "SELECT E.NOME_FANTASIA nome_fantasia, E.ENDERECO endereco, E.CEP cep, E.NUMERO numero, E.BAIRRO bairro,"
    " E.CIDADE cidade, E.UF uf, C.LATITUDE refe_latitude, C.LONGITUDE refe_longitude, C.CODIGO_CLIENTE codigo_cliente"
    " FROM ZORDA_VEN.ROMANEIO R, ZORDA_FIS.EMPRESA E, ZORDA_FIN.CLIENTE C"
    " WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND C.CGC(+) = E.CGC"
    " AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

// The delivery place of each order of a load: the remittance client when set, the order's delivery
// place else the client's address; places abroad ("EX") left out. The columns (the trade name and
// the address cleaned and cut, the number appended to the address after ",") ...
inline const QString kLocalEntregaColunas = QStringLiteral(
    "SELECT CODIGO_CLIENTE,"
    " SUBSTR(TRANSLATE(NOME_FANTASIA, 'ÇÃÕ', 'CAO'), 1, 30) NOME_FANTASIA,"
    " CASE WHEN LENGTH(TRIM(TRANSLATE(ENDERECO, 'ÇÃÕ', 'CAO'))) + 1 + NVL(LENGTH(TRIM(NUMERO)), 0) > 50"
    "  THEN SUBSTR(TRIM(TRANSLATE(ENDERECO, 'ÇÃÕ', 'CAO')), 1,"
    "   LEAST(LENGTH(TRIM(TRANSLATE(ENDERECO, 'ÇÃÕ', 'CAO'))), 49) - NVL(LENGTH(TRIM(NUMERO)), 0))"
    "  ELSE TRIM(TRANSLATE(ENDERECO, 'ÇÃÕ', 'CAO')) END || ',' || TRIM(NUMERO) ENDERECO,"
    " NUMERO, SUBSTR(MUNICIPIO, 1, 30) MUNICIPIO, SUBSTR(BAIRRO, 1, 30) BAIRRO, ESTADO,"
    " ZORDA.SO_NUMERO(CEP) CEP, SUBSTR(LATITUDE, 1, 10) LATITUDE, SUBSTR(LONGITUDE, 1, 10) LONGITUDE,"
    " SUBSTR(REPLACE(REPLACE(REPLACE(CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,"
    " CODIGO_MUNICIPIO_IBGE");
// ... and the rows, one per order with its loading order (ORDEM) and key (SEQUENCIAL_PEDIDO).
inline const QString kLocalEntregaPedidos = QStringLiteral(
    " FROM (SELECT C.CODIGO_CLIENTE, C.NOME_FANTAZIA NOME_FANTASIA, C.CGC, P.ORDEM_CARREGAMENTO ORDEM,"
    "  P.SEQUENCIAL_PEDIDO,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, L.ENDERECO, C.ENDERECO) ENDERECO,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, L.NUMERO, C.NUMERO) NUMERO,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, L.CIDADE, CI.DESCRICAO) MUNICIPIO,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, L.BAIRRO, C.BAIRRO) BAIRRO,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, L.UF, C.UF) ESTADO,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, L.CEP, C.CEP) CEP,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, TO_CHAR(L.LATITUDE), TO_CHAR(C.LATITUDE)) LATITUDE,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, TO_CHAR(L.LONGITUDE), TO_CHAR(C.LONGITUDE)) LONGITUDE,"
    "  NVL2(L.SEQUENCIAL_LOCAL_ENTREGA, (SELECT MAX(CL.CODIGO_MUNICIPIO_IBGE) FROM ZORDA_FIN.CIDADE CL"
    "   WHERE UPPER(CL.DESCRICAO) = UPPER(L.CIDADE) AND CL.UF = L.UF), CI.CODIGO_MUNICIPIO_IBGE) CODIGO_MUNICIPIO_IBGE"
    "  FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.CLIENTE C, ZORDA_FIN.LOCAL_ENTREGA L, ZORDA_FIN.CIDADE CI"
    "  WHERE C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)"
    "  AND L.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA"
    "  AND CI.ID_CIDADE(+) = C.ID_CIDADE"
    "  AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) LOCAIS"
    " WHERE NVL(ESTADO, ' ') <> 'EX'");
// Trafegus: one place per client and loading order; the last delivery (the lowest loading order)
// takes the first row.
inline const QString kLocalEntregaTrafegus = kLocalEntregaColunas + kLocalEntregaPedidos + QStringLiteral(
    " GROUP BY CODIGO_CLIENTE, ORDEM, NOME_FANTASIA, ENDERECO, NUMERO, MUNICIPIO, BAIRRO, ESTADO, CEP, LATITUDE,"
    " LONGITUDE, CGC, CODIGO_MUNICIPIO_IBGE"
    " ORDER BY ORDEM, CODIGO_CLIENTE");

// The authorised CT-e of the load's invoices to one client.
inline const QString kConhecimentosTrafegus = QStringLiteral(
    "SELECT DISTINCT C.NUMERO_DOCUMENTO, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE"
    " FROM ZORDA_FIS.CTE C, ZORDA_FIS.CTE_VIAGEM V, ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_MAT.NOTA_SAIDA N"
    " WHERE VP.ID_CTE = C.ID_CTE AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM"
    " AND N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA AND C.SITUACAO = 'A'"
    " AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND N.CODIGO_CLIENTE = :CODIGO_CLIENTE"
    " ORDER BY C.ID_CTE");

// The first authorised CT-e of the load's invoices in loading order of their orders.
inline const QString kConhecimentoUltimaEntregaTrafegus = QStringLiteral(
    "SELECT * FROM (SELECT C.NUMERO_DOCUMENTO, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE"
    " FROM ZORDA_FIS.CTE C, ZORDA_FIS.CTE_VIAGEM V, ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_MAT.NOTA_SAIDA N,"
    " ZORDA_VEN.PEDIDO P"
    " WHERE VP.ID_CTE = C.ID_CTE AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM"
    " AND N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA AND C.SITUACAO = 'A'"
    " AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    " AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
    " ORDER BY P.ORDEM_CARREGAMENTO, C.ID_CTE) WHERE ROWNUM = 1");

// The NF-e of the load's invoices that one CT-e covers.
inline const QString kNFeConhecimentosTrafegus = QStringLiteral(
    "SELECT NF.NUMERO_DOCUMENTO vnfi_numero, N.SEQUENCIAL_PEDIDO vnfi_pedido, NF.VALOR_TOTAL vnfi_valor"
    " FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_MAT.NOTA_SAIDA N, ZORDA_NFE.NOTA_FISCAL NF"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    " AND VP.ID_CTE = :ID_CTE AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
    " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");

}  // namespace zorda::transport::integrations::sql
