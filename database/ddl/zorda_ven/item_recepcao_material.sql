-- A physical reception conferred by material: for each product of the material the pieces and weight
-- the invoice declared and what was counted and weighed.
CREATE TABLE ZORDA_VEN.ITEM_RECEPCAO_MATERIAL (
  ID_ITEM_RECEPCAO_MATERIAL NUMBER(10)   NOT NULL,
  ID_RECEPCAO_PRODUTO       NUMBER(10)   NOT NULL,
  CODIGO_MATERIAL           NUMBER(10),
  SEQUENCIAL_PRODUTO        NUMBER(10),   -- ZORDA_VEN.PRODUTO
  QUANTIDADE_NOTA           NUMBER(15,3),
  PESO_NOTA                 NUMBER(15,3),
  QUANTIDADE                NUMBER(15,3),
  PESO                      NUMBER(15,3),
  CONSTRAINT PK_ITEM_RECEPCAO_MATERIAL PRIMARY KEY (ID_ITEM_RECEPCAO_MATERIAL)
);
