-- The reception conference's demo invoices 5021 and 5141 belong to a category of physical reception
-- (5221), so their "Conferência" shows the reception; their products are packed by composition, so
-- the products counted show under each material.
INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, ID_MODELO_DOCUMENTO_EFD, LIVRO_FISCAL, POSSUI_RECEPCAO_FISICA) VALUES (5221, 'Compra com recepção física (NF-e)', 1, 55, 1, 1);
UPDATE ZORDA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 5221 WHERE SEQUENCIAL_NOTA_ENTRADA IN (5021, 5141);
UPDATE ZORDA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO IN (5021, 5022, 5141, 5142);
