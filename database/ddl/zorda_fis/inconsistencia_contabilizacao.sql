-- Accounting inconsistencies found by the online accounting ("CTB_ONLINE" errors); filled and
-- cleared by ZORDA_FIS.PKG_INCONSISTENCIA_CONTABIL around one error report.
CREATE TABLE ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO (
  CODIGO_EMPRESA NUMBER(5),
  DATA           DATE,
  CHAVE          VARCHAR2(100),
  ESPECIE        VARCHAR2(60),
  DOCUMENTO      VARCHAR2(60),
  DESCRICAO_ERRO VARCHAR2(4000)
);
