-- What the order print reads of an item beyond its quantities and prices: the ICMS and IPI rates the
-- item was sold with.
ALTER TABLE ZORDA_VEN.ITEM_PEDIDO ADD (
  ALIQUOTA_ICMS NUMBER(7,4),
  ALIQUOTA_IPI  NUMBER(7,4)
);
