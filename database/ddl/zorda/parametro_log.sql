-- The database's log of changed fields: one row per field a registry change altered, with the
-- value before and after. CHAVE_TABELA holds the changed row's key as text (the customer code for
-- the customer tables).
CREATE TABLE ZORDA.PARAMETRO_LOG (
  DATA_ALTERACAO DATE,
  USUARIO        VARCHAR2(30),
  NOME_TABELA    VARCHAR2(61),
  CHAVE_TABELA   VARCHAR2(100),
  NOME_CAMPO     VARCHAR2(61),
  VALOR_ANTERIOR VARCHAR2(4000),
  VALOR_ATUAL    VARCHAR2(4000)
);
CREATE INDEX ZORDA.IX_PARAMETRO_LOG_CHAVE ON ZORDA.PARAMETRO_LOG (CHAVE_TABELA, NOME_TABELA);
