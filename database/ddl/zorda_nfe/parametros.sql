-- Connection settings of the e-document middleware, one row per company. No row: the middleware is
-- not configured for that company.
CREATE TABLE ZORDA_NFE.PARAMETROS (
  CODIGO_EMPRESA NUMBER(5)     NOT NULL,
  EDOC_HOST      VARCHAR2(200),           -- host or address; may already start with a scheme
  EDOC_PORTA     NUMBER(5),
  EDOC_GRUPO     VARCHAR2(60),
  EDOC_USUARIO   VARCHAR2(60),
  EDOC_SENHA     VARCHAR2(100),
  CONSTRAINT PK_PARAMETROS_NFE PRIMARY KEY (CODIGO_EMPRESA),
  CONSTRAINT FK_PARAMETROS_NFE_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES ZORDA_FIS.EMPRESA (CODIGO_EMPRESA)
);
