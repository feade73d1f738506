-- Registries the sales parameters point to, with the columns the parameter list reads.

CREATE TABLE ZORDA.MODELO_DOCUMENTO (
  ID_MODELO_DOCUMENTO          NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  CONSTRAINT PK_MODELO_DOCUMENTO PRIMARY KEY (ID_MODELO_DOCUMENTO)
);
