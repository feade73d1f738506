#pragma once
// The statements of the load editor.

#include <QString>

namespace zorda::billing::sql_detalhe_romaneio {

// The editor's parameters of the load's company.
inline QString parametros() {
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

inline QString parametrosExportacao() {
  return QStringLiteral("SELECT mascara_certificado_sanitario, mascara_numero_container FROM ZORDA_VEN.PARAMETRO_EXPORTACAO"
                        " WHERE codigo_empresa = :codigo_empresa");
}

// Per order of the load: the client's entity type and limit type.
inline QString cliente() {
  return QStringLiteral(R"(SELECT e.tipo_entidade, c.tipo_limite_pedido
  FROM ZORDA_VEN.PEDIDO p, ZORDA_FIN.CLIENTE c, ZORDA_VEN.ENTIDADE e
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND c.codigo_cliente = p.codigo_cliente
   AND e.id_entidade(+) = c.id_entidade
 ORDER BY p.sequencial_pedido)");
}

inline QString modalidadePadrao() {
  return QStringLiteral(R"(SELECT CODIGO_MODALIDADE_FRETE, SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO,1,120) DESCRICAO
  FROM ZORDA_FIS.MODALIDADE_FRETE_NFE
 WHERE (:versao_nfe > 3 OR CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9))
 ORDER BY CODIGO_MODALIDADE_FRETE)");
}

inline QString uf() {
  return QStringLiteral("SELECT NULL UF FROM DUAL UNION ALL SELECT * FROM (SELECT UF FROM ZORDA_MAT.ESTADO WHERE UF <> '.' ORDER BY UF)");
}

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
  return QStringLiteral(R"(SELECT CASE WHEN NVL(t.MDFE_GERAR,0) = 1 AND NVL(t.GERA_MDFE_AUTOMATICO,0) = 1 THEN 1 ELSE 0 END GERA
  FROM ZORDA_VEN.TRANSPORTADORA t
 WHERE t.sequencial_transportadora = :sequencial_transportadora)");
}
inline QString transportadoraEmpresaGeraMDFe() {
  return QStringLiteral(R"(SELECT CASE WHEN NVL(t.MDFE_GERAR,0) = 1 AND NVL(t.GERA_MDFE_AUTOMATICO,0) = 1 THEN 1 ELSE 0 END GERA
  FROM ZORDA_VEN.TRANSPORTADORA t, ZORDA_FIS.EMPRESA e
 WHERE e.codigo_empresa = :codigo_empresa
   AND t.cgc = e.cgc)");
}

inline QString veiculo() {
  return QStringLiteral(R"(SELECT SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(e.codigo_equipamento),1,30) descricao,
       e.capacidade_carga, e.ativo_inativo, NVL(e.placa_carreta, e.numero_placa) placa
  FROM ZORDA_FRO.EQUIPAMENTO e
 WHERE e.codigo_equipamento = :codigo_equipamento)");
}

// The vehicle's default crew (both joined), and the driver alone, by the vehicle.
inline QString tripulacao() {
  return QStringLiteral(R"(SELECT NVL(MAX(fm.codigo_funcionario),0) codigo_motorista, NVL(MAX(fe.codigo_funcionario),0) codigo_entregador
  FROM ZORDA_VEN.PARAMETRO_EQUIPAMENTO p, ZORDA_RH.FUNCIONARIO fm, ZORDA_RH.FUNCIONARIO fe
 WHERE p.codigo_equipamento = :codigo_equipamento
   AND fm.codigo_funcionario(+) = p.codigo_motorista
   AND fe.codigo_funcionario(+) = p.codigo_entregador)");
}
inline QString tripulacaoMotorista() {
  return QStringLiteral(R"(SELECT NVL(MAX(fm.codigo_funcionario),0) codigo_motorista
  FROM ZORDA_VEN.PARAMETRO_EQUIPAMENTO p, ZORDA_RH.FUNCIONARIO fm
 WHERE p.codigo_equipamento = :codigo_equipamento
   AND fm.codigo_funcionario = p.codigo_motorista)");
}
inline QString funcionario() {
  return QStringLiteral("SELECT permite_inf_qtde_ganchos_roman, permite_inf_qtde_pallet_roman FROM ZORDA_RH.FUNCIONARIO"
                        " WHERE TRIM(username) = TRIM(:usuario)");
}

inline QString containerPedidos() {
  return QStringLiteral(R"(SELECT c.numero_container
  FROM ZORDA_VEN.CONTAINER c, ZORDA_VEN.PEDIDO p
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND c.sequencial_pedido = p.sequencial_pedido
 ORDER BY c.id_container)");
}

inline QString itensGranel() {
  return QStringLiteral(R"(SELECT COUNT(*)
  FROM ZORDA_VEN.PEDIDO p, ZORDA_VEN.ITEM_PEDIDO ip
 WHERE p.sequencial_romaneio = :sequencial_romaneio
   AND ip.sequencial_pedido = p.sequencial_pedido
   AND ip.modo_embarque = 'B')");
}

// The items closed by hand: the bulk items of the load's open orders, and the other items when the
// order or the load leaves from the warehouse.
inline QString itemPedido() {
  return QStringLiteral(R"(SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.DATA_EMISSAO, P.CODIGO_CLIENTE, P.NUMERO_PEDIDO,
       P.CODIGO_EMPRESA, IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.EXPEDIDO,
       NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO, IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_FATURAR,
       IP.TIPO_UNIDADE_MEDIDA, IP.VALOR_UNITARIO, IP.NUMERO_LOTE_PRODUTO, NVL(IP.CANCELADO, 0) CANCELADO, IP.ROTULO,
       IP.QUANTIDADE_ORIGINAL, IP.MODO_EMBARQUE, IP.QUANTIDADE, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.PESO_LIQUIDO,
       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       P.NUMERO_PEDIDO || ' - ' || C.NOME DESCRICAO_PEDIDO
  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ROMANEIO R, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR, ZORDA_FIN.CLIENTE C
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.SITUACAO = 'A'
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO
   AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE
   AND (IP.MODO_EMBARQUE = 'B'
        OR (NVL(IP.MODO_EMBARQUE, 'X') <> 'B' AND (P.LOCAL_EXPEDICAO = 'A' OR R.LOCAL_EXPEDICAO IN ('M', 'A'))))
 ORDER BY P.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO)");
}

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

}  // namespace zorda::billing::sql_detalhe_romaneio
