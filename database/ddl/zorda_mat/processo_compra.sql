-- A purchase process: the request-and-quotation round, named by its year and number, that one or more
-- purchase orders come out of (ZORDA_MAT.ORDEM_COMPRA.ANO_PROCESSO and NUMERO_PROCESSO name it).
CREATE TABLE ZORDA_MAT.PROCESSO_COMPRA (
  ANO_PROCESSO    NUMBER(4)  NOT NULL,
  NUMERO_PROCESSO NUMBER(10) NOT NULL,
  CONSTRAINT PK_PROCESSO_COMPRA PRIMARY KEY (ANO_PROCESSO, NUMERO_PROCESSO)
);
-- The process a purchase request was gathered into: the requests of a process lead, through the
-- process, to the orders bought for them.
ALTER TABLE ZORDA_MAT.SOLICITACAO_COMPRA ADD (
  ANO_PROCESSO    NUMBER(4),
  NUMERO_PROCESSO NUMBER(10)
);
