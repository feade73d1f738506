-- The printer ports of the billing types the Yastren, Trevolda and Rusdanne forms print on: type 3
-- (ordinary invoices), 4 (kind NS of category 99) and 5 (kind NA of category 150). On the demo plant
-- each port is a file beside the demo database (ZORDA_PORTA_<port>, set by scripts/demo-session.sh).
INSERT INTO ZORDA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, DESCRICAO, PORTA_IMPRESSORA) VALUES (3, 'Faturamento normal', 'LPT3');
INSERT INTO ZORDA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, DESCRICAO, PORTA_IMPRESSORA) VALUES (4, 'Nota de serviço (NS/99)', 'LPT4');
INSERT INTO ZORDA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, DESCRICAO, PORTA_IMPRESSORA) VALUES (5, 'Nota avulsa (NA/150)', 'LPT5');
-- The company-6 form of the Yastren client and the Rusdanne form read the series from the sales
-- parameters; every demo company has one.
UPDATE ZORDA_VEN.PARAMETROS SET SERIE = '1' WHERE SERIE IS NULL;
