-- Registries the sales parameters point to, with the columns the parameter list reads.

CREATE TABLE ZORDA_GER.EMPENHO (
  CODIGO_EMPENHO               NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  ATIVO NUMBER(1) DEFAULT 1,
  TIPO_EMPENHO_FINANCEIRO NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_EMPENHO PRIMARY KEY (CODIGO_EMPENHO)
);

