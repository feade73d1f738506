-- Kinds of credit analysis a client's FORMA_ANALISE_CREDITO names (2: Supplier Pay).
-- SUPPLIER_ENVIO_NFE_FSDA 1: an invoice emitted in FS-DA contingency has its billing sent to
-- Supplier Pay while it is still in processing; 0: only once authorised.
CREATE TABLE ZORDA_FIN.TIPO_ANALISE_CREDITO (
  ID_TIPO_ANALISE_CREDITO NUMBER(3)     NOT NULL,
  DESCRICAO               VARCHAR2(60),
  SUPPLIER_ENVIO_NFE_FSDA NUMBER(1)     DEFAULT 0,
  CONSTRAINT PK_TIPO_ANALISE_CREDITO PRIMARY KEY (ID_TIPO_ANALISE_CREDITO)
);
