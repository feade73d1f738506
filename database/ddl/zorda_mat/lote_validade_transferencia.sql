-- What a batch of an inbound item carries besides its quantity and validity: the maker's batch number,
-- a certificate and two reference texts (purity, germination), and the purchase-order item or the
-- customer-return item it came with.
ALTER TABLE ZORDA_MAT.LOTE_VALIDADE ADD (
  NUMERO_LOTE_FABRICA       VARCHAR2(30),
  DOCUMENTO                 VARCHAR2(60),
  REFERENCIA                VARCHAR2(60),
  REFERENCIA2               VARCHAR2(60),
  ID_ITEM_COMPRA            NUMBER(10),
  ID_DEVOLUCAO_CLIENTE_ITEM NUMBER(10)
);
CREATE SEQUENCE ZORDA_MAT.SQ_LOTE_VALIDADE START WITH 1 INCREMENT BY 1 NOCACHE;
-- A batch of another item handed over to an inbound item (a transfer), with the quantity it brings.
CREATE TABLE ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA (
  ID_LOTE_VALIDADE_TRANSFERENCIA NUMBER(10) NOT NULL,
  ID_LOTE_VALIDADE               NUMBER(10) NOT NULL,
  SEQUENCIAL_ITEM_ENTRADA        NUMBER(10) NOT NULL,
  QUANTIDADE                     NUMBER(15,4),
  CONSTRAINT PK_LOTE_VALIDADE_TRANSFERENCIA PRIMARY KEY (ID_LOTE_VALIDADE_TRANSFERENCIA)
);
CREATE INDEX ZORDA_MAT.IX_LOTE_VALIDADE_TRANSF_ITEM ON ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA (SEQUENCIAL_ITEM_ENTRADA);
