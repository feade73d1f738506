#pragma once
// The statements of a billed load's reclassification document as the stock subsystem would install
// them, for the tests of the callers of the webhook: the load's header and, per batch product and
// product account, the items drawn from the account (quantity the batches, weight their sum).

#include "framework/services/Webhooks_API_Reclassificacao.h"

#include <QString>

#include <functional>

inline zorda::framework::services::TConsultasReclassificacao consultasReclassificacaoCarga() {
  return {QStringLiteral("SELECT R.CODIGO_EMPRESA \"codigo_empresa\", R.DATA \"data\", 'ROM' || R.SEQUENCIAL_ROMANEIO \"documento\""
                         " FROM ZORDA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :id_reclassificacao AND :tipo = 'FAT'"),
          QStringLiteral("SELECT IL.SEQUENCIAL_PRODUTO \"codigo_produto_origem\", CCP.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_origem\","
                         " ' ' \"id_endereco_origem\", CCP.SEQUENCIAL_PRODUTO \"codigo_produto_destino\","
                         " CCP.CODIGO_ALMOXARIFADO \"codigo_almoxarifado_destino\", ' ' \"id_endereco_destino\","
                         " COUNT(*) \"quantidade\", SUM(IL.PESO) \"peso\""
                         " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                         " JOIN ZORDA_VEN.CONTA_CORRENTE_PRODUTO CCP ON CCP.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA"
                         " JOIN ZORDA_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"
                         " WHERE P.SEQUENCIAL_ROMANEIO = :id_reclassificacao AND :tipo = 'FAT'"
                         " AND IL.SEQUENCIAL_PRODUTO <> CCP.SEQUENCIAL_PRODUTO"
                         " GROUP BY IL.SEQUENCIAL_PRODUTO, CCP.SEQUENCIAL_PRODUTO, CCP.CODIGO_ALMOXARIFADO")};
}

// Product 20 (material 500, of a fiscal item type) held in the product account 7 of warehouse 3, and
// product 10 whose batches an order item drawn from that account ships.
inline void produtoReclassificado(const std::function<void(const QString&)>& exec) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (1, '04', 'Produto acabado')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_TIPO_ITEM_EFD) VALUES (500, 'Costela', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL)"
                      " VALUES (20, 20, 'Costela', 500)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (10, 10, 'Dianteiro')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO)"
                      " VALUES (7, 20, 3)"));
}
