-- The volume count of a billed item (boxes, pieces), printed on the delivery receipts.
ALTER TABLE ZORDA_VEN.ITEM_SAIDA_PRODUTO ADD (
  QUANTIDADE_VOLUMES      NUMBER(10)
);
