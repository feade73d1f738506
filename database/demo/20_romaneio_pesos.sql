-- The load editor's weight files on the demo plant: the bulk item of load 1401 carries its product, by
-- which the boxes of its order's file (database/demo/pesos/014011.EXP, the weights folder that
-- scripts/run-demo.sh sets) find it.
UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = CODIGO_PRODUTO WHERE SEQUENCIAL_ITEM_PEDIDO = 140111 AND SEQUENCIAL_PRODUTO IS NULL;
