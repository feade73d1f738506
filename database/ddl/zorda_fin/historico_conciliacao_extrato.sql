-- A bank's statement descriptions, each mapped to the bank history to use for a credit and for a debit
-- (ZORDA_FIN.HISTORICO_BANCARIO), with how the description is matched and whether the statement is updated.
CREATE TABLE ZORDA_FIN.HISTORICO_CONCILIACAO_EXTRATO (
  ID_HISTOR_CONCILIACAO_EXTRATO NUMBER(10)    NOT NULL,
  CODIGO_BANCO                  NUMBER(5),
  HISTORICO_CORRESPONDENTE      VARCHAR2(200) NOT NULL,
  CODIGO_HISTORICO_BANCARIO     NUMBER(10),              -- credits: a history of a species of TIPO 'C'
  CODIGO_HISTORICO_BANCARIO_DEB NUMBER(10),              -- debits: TIPO 'D'
  ATUALIZA_EXTRATO              NUMBER(1)     DEFAULT 1,
  FORMA_BUSCA_HIST_BANCARIO     NUMBER(1)     DEFAULT 0, -- 0 exact text, 1 text starting with
  CONSTRAINT PK_HISTOR_CONCILIACAO_EXTRATO PRIMARY KEY (ID_HISTOR_CONCILIACAO_EXTRATO)
);
CREATE SEQUENCE ZORDA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO START WITH 1 INCREMENT BY 1 NOCACHE;
