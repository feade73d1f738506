-- Registries the sales parameters point to, with the columns the parameter list reads.

CREATE TABLE ZORDA_GER.EMPENHO (
  CODIGO_EMPENHO               NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  ATIVO NUMBER(1) DEFAULT 1,
  TIPO_EMPENHO_FINANCEIRO NUMBER(1) DEFAULT 1,
  CODIGO_GRUPO_EMPENHO NUMBER(10),
  ID_CONTA_CONTABIL NUMBER(10),  -- the account of ZORDA_FIS.CONTA_CONTABIL behind the commitment
  CONSTRAINT PK_EMPENHO PRIMARY KEY (CODIGO_EMPENHO)
);

