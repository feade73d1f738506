-- A purchase process: the request-and-quotation round, named by its year and number, that one or more
-- purchase orders come out of (ZORDA_MAT.ORDEM_COMPRA.ANO_PROCESSO and NUMERO_PROCESSO name it).
CREATE TABLE ZORDA_MAT.PROCESSO_COMPRA (
  ANO_PROCESSO    NUMBER(4)  NOT NULL,
  NUMERO_PROCESSO NUMBER(10) NOT NULL,
  CONSTRAINT PK_PROCESSO_COMPRA PRIMARY KEY (ANO_PROCESSO, NUMERO_PROCESSO)
);
