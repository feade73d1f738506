-- The dates from which the technical notes of the electronic document layouts are in force
-- (ZORDA_PDV.DATAVIGENCIANOTATECNICA). Null company, model, version or environment: any.
CREATE TABLE ZORDA_PDV.VIGENCIA_NOTA_TECNICA (
  NOTA_TECNICA   VARCHAR2(20) NOT NULL,   -- "2019.001", "2020.005", "2020.006"...
  CODIGO_EMPRESA NUMBER(5),
  MODELO         VARCHAR2(2),             -- "55", "65"
  VERSAO         VARCHAR2(10),            -- layout version
  AMBIENTE       VARCHAR2(1),             -- "P" production, "H" homologation
  DATA_VIGENCIA  DATE         NOT NULL
);
CREATE INDEX ZORDA_PDV.IX_VIGENCIA_NOTA_TECNICA ON ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA);
