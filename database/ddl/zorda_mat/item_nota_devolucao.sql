-- The product a return invoice's item gives back, in pieces and weight.
ALTER TABLE ZORDA_MAT.ITEM_NOTA_DEVOLUCAO ADD (
  SEQUENCIAL_PRODUTO NUMBER(10),
  PECAS              NUMBER(15,3),
  PESO               NUMBER(15,3)
);
