#pragma once
// A product account whose product differs from the batches an order item drawn from it ships: the
// reclassification a billed load reports, for the tests of the webhook's callers.

#include <QString>

#include <functional>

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
