-- How the cattle of a receipt arrived: the carrier that brought them and the truck-scale weighing of
-- the truck (its plate and the plate's state).
ALTER TABLE ZORDA_PEC.RECEBIMENTO_GADO ADD (
  SEQUENCIAL_TRANSPORTADORA NUMBER(10),
  ID_PESAGEM                NUMBER(10)
);
