-- Hand-over of id sets between screens, print layouts and SQL ("... IN (SELECT NUMERO FROM
-- ZORDA.CLAUSULA_IN WHERE CHAVE = n)"). Private to each connection: two connections writing the
-- same key never see each other's rows.
CREATE GLOBAL TEMPORARY TABLE ZORDA.CLAUSULA_IN (
  CHAVE    INTEGER,
  NUMERO   NUMBER,
  CARACTER VARCHAR2(4000),
  DATA     DATE
) ON COMMIT PRESERVE ROWS;
