-- Plants of the installation, one per company; DBLINK names the database link that reaches the
-- plant's own database (the sales parameters show it beside each product warehouse).
CREATE TABLE ZORDA.UNIDADE (
  ID_UNIDADE     NUMBER(10)    NOT NULL,
  CODIGO_EMPRESA NUMBER(5)     NOT NULL,
  DESCRICAO      VARCHAR2(100),
  DBLINK         VARCHAR2(60),
  CONSTRAINT PK_UNIDADE PRIMARY KEY (ID_UNIDADE)
);
