-- The price of one unit of a crop from a date on: what a credit backed by the crop is worth in it.
CREATE TABLE ZORDA_AGR.CULTURA_PRECO (
  ID_CULTURA_PRECO  NUMBER(10)    NOT NULL,
  ID_CULTURA        NUMBER(10)    NOT NULL,
  DATA_INICIAL      DATE          NOT NULL,
  PRECO_UNIDADE     NUMBER(15,4)  NOT NULL,
  CONSTRAINT PK_CULTURA_PRECO PRIMARY KEY (ID_CULTURA_PRECO)
);
