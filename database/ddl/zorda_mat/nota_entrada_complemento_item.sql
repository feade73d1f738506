-- The products a supplier's complement invoice adds to an inbound invoice (SEQUENCIAL_NOTA_ENTRADA is
-- the invoice complemented).
CREATE TABLE ZORDA_MAT.NOTA_ENTRADA_COMPLEMENTO_ITEM (
  ID_NOTA_ENTRADA_COMPL_ITEM       NUMBER(10)   NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA          NUMBER(10)   NOT NULL,
  SEQUENCIAL_PRODUTO               NUMBER(10),   -- ZORDA_VEN.PRODUTO
  QUANTIDADE                       NUMBER(15,3),
  PESO                             NUMBER(15,3),
  CONSTRAINT PK_NOTA_ENTRADA_COMPL_ITEM PRIMARY KEY (ID_NOTA_ENTRADA_COMPL_ITEM)
);
