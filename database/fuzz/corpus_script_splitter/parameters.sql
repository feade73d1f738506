-- The installation: NAME is the client's name shown by the system.
CREATE TABLE ZORDA.PARAMETERS (
  NAME VARCHAR2(100) NOT NULL
);
