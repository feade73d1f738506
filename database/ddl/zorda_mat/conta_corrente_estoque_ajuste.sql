-- A stock adjustment of an inbound invoice: TIPO_AJUSTE 'E' an entry adjustment (taken off what was
-- received), 'S' an exit adjustment (added to it); QUANTIDADE is the adjusted weight, PECAS its pieces.
ALTER TABLE ZORDA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE ADD (
  TIPO_AJUSTE        VARCHAR2(1),
  SEQUENCIAL_PRODUTO NUMBER(10),
  PECAS              NUMBER(15,3)
);
