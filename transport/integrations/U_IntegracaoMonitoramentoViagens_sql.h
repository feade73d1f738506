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

}  // namespace zorda::transport::integrations::sql
