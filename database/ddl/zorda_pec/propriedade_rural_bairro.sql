-- The district of a rural property, which the Solvenna standalone form prints in place of the
-- client's.
ALTER TABLE ZORDA_PEC.PROPRIEDADE_RURAL ADD (
  BAIRRO VARCHAR2(60)
);
