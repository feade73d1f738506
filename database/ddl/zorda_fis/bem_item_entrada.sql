-- What an inbound item writes into the fixed assets it creates or updates: the item, description,
-- category, model (the brand column is the freight letter's), serial number, acquisition and depreciation values, place, person in
-- charge, CIAP credit and PIS/COFINS credit, and the asset it is added to.
ALTER TABLE ZORDA_FIS.BEM ADD (
  SEQUENCIAL_ITEM_ENTRADA     NUMBER(10),
  COMPLEMENTO                 VARCHAR2(200),
  ID_CATEGORIA                NUMBER(10),
  ID_MODELO_BEM               NUMBER(10),
  NUMERO_SERIE                VARCHAR2(40),
  VALOR_AQUISICAO             NUMBER(15,4),
  VALOR_BASE_DEPRECIACAO      NUMBER(15,4),
  VALOR_DEPRECIACAO_ACUMULADA NUMBER(15,4),
  VIDA_UTIL                   NUMBER(10),
  TAXA_DEPRECIACAO            NUMBER(15,4),
  ID_LOCAL                    NUMBER(10),
  RESPONSAVEL                 VARCHAR2(60),
  OBSERVACAO_LOCAL            VARCHAR2(200),
  VALOR_BASE_CIAP             NUMBER(15,4),
  CREDITA_PIS                 NUMBER(1),
  ALIQUOTA_PIS                NUMBER(15,4),
  CREDITA_COFINS              NUMBER(1),
  ALIQUOTA_COFINS             NUMBER(15,4),
  NUMERO_PARCELA_CIAP         NUMBER(3),
  VALOR_ORIGINAL_CIAP         NUMBER(15,2),
  ID_AGREGADO                 NUMBER(10)
);
CREATE SEQUENCE ZORDA_FIS.SQ_BEM START WITH 1000000;
CREATE INDEX ZORDA_FIS.IX_BEM_ITEM_ENTRADA ON ZORDA_FIS.BEM (SEQUENCIAL_ITEM_ENTRADA);
