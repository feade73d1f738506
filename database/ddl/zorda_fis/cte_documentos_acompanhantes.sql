-- What the companion documents of a CT-e read: the CT-e that replaces another, and the trips whose
-- service is subcontracted (they travel with a service contract).
ALTER TABLE ZORDA_FIS.CTE ADD (
  ID_CTE_SUBSTITUIDO  NUMBER(10)
);
ALTER TABLE ZORDA_FIS.CTE_VIAGEM ADD (
  SUBCONTRATACAO  NUMBER(1)
);
