-- User message per constraint name, used by ZORDA.PKG_ERRO.MENSAGEM_ERRO to translate
-- "ORA-00001: unique constraint (SCHEMA.NAME) violated" and its relatives.
CREATE TABLE ZORDA.ERRO_CONSTRAINT (
  NOME_CONSTRAINT VARCHAR2(61)   NOT NULL,   -- 'SCHEMA.NAME', upper case
  MENSAGEM        VARCHAR2(1000) NOT NULL,
  CONSTRAINT PK_ERRO_CONSTRAINT PRIMARY KEY (NOME_CONSTRAINT)
);
