-- How an item of a return note returns: 'V' by value only (no quantity goes back).
ALTER TABLE ZORDA_NFE.ITEM_NOTA ADD (
  TIPO_DEVOLUCAO          VARCHAR2(1)
);
