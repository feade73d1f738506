-- The reprocessing runs of the largest accumulated debt (CISP) and the largest exposure per client,
-- one row per call of ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE or
-- CALCULA_MAIOR_EXPOSICAO (CODIGO_CLIENTE 0: every client; DATA_FIM empty for the exposure).
CREATE TABLE ZORDA_FIN.PROCESSAMENTO_ACUMULO_DEBITO (
  ROTINA             VARCHAR2(30) NOT NULL,
  CODIGO_CLIENTE     NUMBER(10),
  DATA_INICIO        DATE,
  DATA_FIM           DATE,
  USUARIO            VARCHAR2(30),
  DATA_PROCESSAMENTO DATE
);
