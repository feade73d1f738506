-- The name of the inbound-invoice print layout (the category's option to print invoices is its
-- IMPRIME_NOTA_DEVOLUCAO).
ALTER TABLE ZORDA.CONFIG_ZORDA ADD (
  IMPRIME_NOTA_ENTRADA VARCHAR2(100)  -- the export that prints an inbound invoice
);
-- The materials receipt's purchase users: who bought each item, and the approval tiers of the
-- orders (a normal or a special tier, numbered) with their users.
ALTER TABLE ZORDA_MAT.ITEM_COMPRA ADD (
  USUARIO VARCHAR2(30)  -- the database user who executed the purchase of the item
);
ALTER TABLE ZORDA_MAT.ORDEM_COMPRA ADD (
  TIPO_ALCADA       VARCHAR2(1),  -- 'N' normal approval tier, 'E' special
  SEQUENCIAL_ALCADA NUMBER(10)    -- the tier's number (USUARIO_ALCADA or USUARIO_ALCADA_ESPECIAL)
);
CREATE TABLE ZORDA_MAT.USUARIO_ALCADA (
  SEQUENCIAL_ALCADA NUMBER(10)   NOT NULL,
  USUARIO           VARCHAR2(30) NOT NULL,
  CONSTRAINT PK_USUARIO_ALCADA PRIMARY KEY (SEQUENCIAL_ALCADA, USUARIO)
);
CREATE TABLE ZORDA_MAT.USUARIO_ALCADA_ESPECIAL (
  SEQUENCIAL_ALCADA NUMBER(10)   NOT NULL,
  USUARIO           VARCHAR2(30) NOT NULL,
  CONSTRAINT PK_USUARIO_ALCADA_ESPECIAL PRIMARY KEY (SEQUENCIAL_ALCADA, USUARIO)
);
-- The quantity counted when the materials were received (the receipt's "Qtd. Conferida").
ALTER TABLE ZORDA_MAT.ITEM_ENTRADA ADD (
  QUANTIDADE_CONFERIDA NUMBER(15,3)
);
