#pragma once
// The statements of the ApisulLog operations of the trip-monitoring screen, each for the screen's
// company and load.
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_sql.h"

#include <QString>

namespace zorda::transport::integrations::sql {

// Q_RomaneioApisul: the load with its carrier and its company.
inline const QString kRomaneioApisul = QStringLiteral(
    "SELECT R.SEQUENCIAL_ROMANEIO sequencial_romaneio, R.CODIGO_VEICULO codigo_veiculo,"
    " R.CODIGO_MOTORISTA codigo_motorista,"
    " REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') placa_veiculo,"
    " NVL(R.STATUS_MONITORAMENTO, '0') status_monitoramento,"
    " T.RAZAO_SOCIAL transportadora_nome, T.CGC transportadora_cnpj,"
    " R.DATA_SAIDA estimativainicio, R.DATA_SAIDA data_saida, E.CGC cnpj_empresa, R.OBSERVACOES observacoes"
    " FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.TRANSPORTADORA T, ZORDA_FIS.EMPRESA E"
    " WHERE T.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA"
    " AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
    " AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

// Q_VeiculoApisul: the load's vehicle, its fleet type and tracker, and the load's carrier.
inline const QString kVeiculoApisul = QStringLiteral(
    "SELECT V.CODIGO_EQUIPAMENTO codigo_veiculo,"
    " REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') placa, V.UF_PLACA uf_placa, V.CODIGO_TIPO codigo_tipo,"
    " F.DESCRICAO tipofrota, T.CGC transportadora_cnpj,"
    " V.RASTREADOR, V.ID_FABRICANTE, V.ID_TIPO_COMUNICACAO"
    " FROM ZORDA_VEN.ROMANEIO R, ZORDA_FRO.EQUIPAMENTO V, ZORDA_FRO.TIPO_FROTA F, ZORDA_VEN.TRANSPORTADORA T"
    " WHERE V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
    " AND F.CODIGO_TIPO(+) = V.CODIGO_TIPO"
    " AND T.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA"
    " AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

// Q_MotoristaApisul: the load's driver; TipoMotorista 2 for a legal entity, else 1.
inline const QString kMotoristaApisul = QStringLiteral(
    "SELECT F.NOME motorista_nome, E.CPF_CNPJ cpf_cnpj_moto,"
    " CASE WHEN E.TIPO_ENTIDADE = 'J' THEN 2 ELSE 1 END \"TipoMotorista\""
    " FROM ZORDA_VEN.ROMANEIO R, ZORDA_RH.FUNCIONARIO F, ZORDA_VEN.ENTIDADE E"
    " WHERE F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA AND E.ID_ENTIDADE(+) = F.ID_ENTIDADE"
    " AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");

// The delivery place of each order of the load: the remittance client when set, the order's
// delivery place else the client's address; places abroad ("EX") left out; the trade name and
// the address cleaned and cut, the number appended to the address after ",". Every row carries
// the load's total accounting value.
inline const QString kEntregasApisul =
    kLocalEntregaColunas +
    QStringLiteral(", 'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA,"
                   " (SELECT SUM(V.VALOR_TOTAL_CONTABIL) FROM ZORDA_VEN.V_RELACAO_FATURAMENTO V"
                   "  WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) VALOR,"
                   " SEQUENCIAL_PEDIDO, 1 PONTO, ORDEM") +
    kLocalEntregaPedidos;

// Q_LocalEntregaApisul: the route points, the company first (origin of the trip), then the
// delivery rows in loading order.
inline const QString kLocalEntregaApisul =
    QStringLiteral(
        "SELECT * FROM ("
        "SELECT E.CODIGO_EMPRESA CODIGO_CLIENTE, E.RAZAO_SOCIAL NOME_FANTASIA, E.ENDERECO, E.NUMERO,"
        " E.CIDADE MUNICIPIO, NULL BAIRRO, E.UF ESTADO, E.CEP, NULL LATITUDE, NULL LONGITUDE, NULL CNPJ,"
        " NULL CODIGO_MUNICIPIO_IBGE, 'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA, NULL VALOR,"
        " NULL SEQUENCIAL_PEDIDO, 0 PONTO, 0 ORDEM"
        " FROM ZORDA_VEN.ROMANEIO R, ZORDA_FIS.EMPRESA E"
        " WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
        " AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
        " UNION ALL ") +
    kEntregasApisul + QStringLiteral(") PONTOS ORDER BY PONTO, ORDEM, SEQUENCIAL_PEDIDO");

// Q_CargaApisul: one order's delivery row, for its project and cargo type.
inline const QString kCargaApisul = QStringLiteral("SELECT PROJETO, TIPO_CARGA FROM (") + kEntregasApisul +
                                    QStringLiteral(") CARGA WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");

// The load's SMP registered, or cleared.
inline const QString kGravaSMPApisul = QStringLiteral(
    "update zorda_ven.romaneio"
    " set status_monitoramento  = :status_monitoramento,"
    " id_integracao_apisul  = :id_integracao_apisul"
    " where sequencial_romaneio = :sequencial_romaneio");
inline const QString kLimpaSMPApisul = QStringLiteral(
    "update zorda_ven.romaneio"
    " set status_monitoramento  = 0,"
    " id_integracao_apisul  = null"
    " where sequencial_romaneio = :sequencial_romaneio");

}  // namespace zorda::transport::integrations::sql
