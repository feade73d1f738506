-- The products a load carries per invoice (written by the load's expedition; a deleted manual
-- invoice of a meat packer takes its rows with it).
CREATE TABLE ZORDA_VEN.ITEM_ROMANEIO (
  ID_ITEM_ROMANEIO        NUMBER(10)    NOT NULL,
  SEQUENCIAL_ROMANEIO     NUMBER(10)    NOT NULL,
  SEQUENCIAL_NOTA_SAIDA   NUMBER(10),
  SEQUENCIAL_PRODUTO      NUMBER(10),
  QUANTIDADE              NUMBER(15,3),
  PESO                    NUMBER(15,3),
  TIPO_ITEM               VARCHAR2(2),   -- 'GE' goods, 'EX' export goods, other kinds of load rows
  SEQUENCIAL_PEDIDO       NUMBER(10),    -- the order the row was loaded for
  CONSTRAINT PK_ITEM_ROMANEIO PRIMARY KEY (ID_ITEM_ROMANEIO)
);
