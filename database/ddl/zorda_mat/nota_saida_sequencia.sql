-- The last outgoing-invoice number of each company; the numbering layouts lock it and advance it.
CREATE TABLE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (
  CODIGO_EMPRESA  NUMBER(5)   NOT NULL,
  SEQUENCIA_NOTA  NUMBER(10)  DEFAULT 0,
  CONSTRAINT PK_NOTA_SAIDA_SEQUENCIA PRIMARY KEY (CODIGO_EMPRESA)
);
