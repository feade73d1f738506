-- The purchase process of the demo supplier's open order 2026/4901, so that the import's order lookup
-- shows it in its "Processo Compra" column.
INSERT INTO ZORDA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 5181);
UPDATE ZORDA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 5181 WHERE ID_ORDEM_COMPRA = 94901;
