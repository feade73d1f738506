-- The XML source dialog's documents saved on the demo plant: the NF-e 3.10 entered on its emission
-- day (24/11/2026, before the category's automatic tax rules start) takes the supplier's learned
-- mappings, among them the IPI situation of the items the document lists without IPI.
INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (5161, 10, '053', '049');
-- The detergent is bought by the unit: one unit a unit of stock.
INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) VALUES (9612, 'UN', 1, 1);
