-- Columns of an inbound item that the item editor only shows and the tax recomputation reads, set by
-- the fiscal routines that build the item from a price list: the ICMS and ICMS-ST base modalities
-- (1 = computed from a price list) and the price list's unit value.
ALTER TABLE ZORDA_MAT.ITEM_ENTRADA ADD (
  MODALIDADE_ICMS                 NUMBER(1),
  MODALIDADE_ICMS_ST              NUMBER(1),
  VALOR_UNITARIO_PAUTA            NUMBER(15,6)
);
