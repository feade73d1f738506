-- Audit log of user actions. Written by a block that commits on its own; kept in the auxiliary
-- file of the embedded database so that it never waits for another connection's transaction.
CREATE TABLE ZORDA.LOG_ZORDA (
  USUARIO        VARCHAR2(30),
  DATA           DATE,
  FORM           VARCHAR2(100),
  ACTION         VARCHAR2(60),
  OBSERVACAO     VARCHAR2(4000),
  CAMPO          VARCHAR2(100),
  VALOR_ANTERIOR VARCHAR2(4000),
  VALOR_ATUAL    VARCHAR2(4000)
);
CREATE INDEX ZORDA.IX_LOG_ZORDA_DATA ON ZORDA.LOG_ZORDA (DATA);
