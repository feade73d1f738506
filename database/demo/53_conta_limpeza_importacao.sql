-- The cleaning account the purchase order 2026/5081 of 50_dados_xml.sql names: company 1's own
-- accounting account under the same code, so the detergent's lines distributed from the order pass
-- the distribution's account check when the NF-e 3.10 is saved.
INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA)
VALUES (5301, 'Material de limpeza e higienização', 5081, 1);
