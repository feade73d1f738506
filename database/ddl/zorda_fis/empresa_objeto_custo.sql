-- The company's own cost object: the single payable of an inbound invoice under the cost system is
-- charged to it, with the commitment of the purchase order the invoice delivers.
ALTER TABLE ZORDA_FIS.EMPRESA ADD (
  CODIGO_OBJETO_CUSTO NUMBER(10)
);
