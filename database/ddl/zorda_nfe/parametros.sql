-- Connection settings of the e-document middleware, one row per company. No row: the middleware is
-- not configured for that company.
CREATE TABLE ZORDA_NFE.PARAMETROS (
  CODIGO_EMPRESA NUMBER(5)     NOT NULL,
  EDOC_HOST      VARCHAR2(200),           -- host or address; may already start with a scheme
  EDOC_PORTA     NUMBER(5),
  EDOC_GRUPO     VARCHAR2(60),
  EDOC_USUARIO   VARCHAR2(60),
  EDOC_SENHA     VARCHAR2(100),
  EDOC_SERIE_SCAN           VARCHAR2(3),
  EDOC_MOTIVOS_CONTINGENCIA VARCHAR2(4000),  -- reasons offered in contingency, separated by ";"
  EDOC_DELIMITADOR          VARCHAR2(5),     -- field separator of the middleware's answers
  -- The middleware's received-document service (the inbound list's import page)
  XML_HOST                  VARCHAR2(200),   -- host or address; may already start with a scheme
  XML_PORTA                 NUMBER(5),
  XML_GRUPO                 VARCHAR2(60),
  XML_USUARIO               VARCHAR2(60),
  XML_SENHA                 VARCHAR2(100),
  IMPRESSORAS_EDOC          VARCHAR2(4000),  -- printers of the middleware, separated by ";" (first: its default)
  VERSAO_CTE_MODAL          VARCHAR2(10),
  QTD_DIAS_NOTIFICACAO      NUMBER(5),       -- days before certificate expiry to warn (null: 50)
  ID_CSRT_RESP_TECNICO      VARCHAR2(10),
  ENVIA_HASH_RESP_TECNICO   NUMBER(1),
  ATIVA_CONTROLE_EPEC       NUMBER(1),
  CONTROLE_EPEC_INTERVALO   NUMBER(5),       -- minutes
  -- The issuer's fiscal data written into the NF-e header
  REGIME_TRIBUTARIO         NUMBER(1),       -- 1 simple tax regime
  CRT                       NUMBER(1),
  ALIQUOTA_CREDITO_SN       NUMBER(7,4),     -- simple regime: the ICMS credit rate the invoices grant
  CODIGO_MUNICIPIO          VARCHAR2(7),     -- IBGE code of the issuer's city
  COMPLEMENTO               VARCHAR2(60),
  INSCRICAO_ESTADUAL_ST     VARCHAR2(20),
  CNPJ_RESP_TECNICO         VARCHAR2(14),    -- the technical responsible (group ZD)
  NOME_RESP_TECNICO         VARCHAR2(60),
  EMAIL_RESP_TECNICO        VARCHAR2(60),
  FONE_RESP_TECNICO         VARCHAR2(14),
  CONSTRAINT PK_PARAMETROS_NFE PRIMARY KEY (CODIGO_EMPRESA),
  CONSTRAINT FK_PARAMETROS_NFE_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES ZORDA_FIS.EMPRESA (CODIGO_EMPRESA)
);
