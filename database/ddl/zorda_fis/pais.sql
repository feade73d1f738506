-- Countries of the companies; CODIGO_PAIS is the country's code in the fiscal tables (55 Brazil).
CREATE TABLE ZORDA_FIS.PAIS (
  ID_PAIS     NUMBER(5)     NOT NULL,
  CODIGO_PAIS VARCHAR2(5),
  DESCRICAO   VARCHAR2(60),
  CODIGO_BACEN NUMBER(5),     -- the country in the central bank's table (1058 Brazil)
  CONSTRAINT PK_PAIS PRIMARY KEY (ID_PAIS)
);
