-- Batch numbers of the NF-e sends to the e-document middleware ("NumLote="). A number is spent
-- even when its send fails.
CREATE SEQUENCE ZORDA_NFE.SQ_NUMERO_LOTE START WITH 1 INCREMENT BY 1 NOCACHE;
