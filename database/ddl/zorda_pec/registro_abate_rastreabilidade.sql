-- What the delivery receipt's traceability page prints of a slaughter registration: the animal's
-- species (ZORDA_PEC.ESPECIE_GADO) and the day it was slaughtered.
ALTER TABLE ZORDA_PEC.REGISTRO_ABATE ADD (
  ID_ESPECIE_GADO  NUMBER(10),
  DATA_ABATE       DATE
);
