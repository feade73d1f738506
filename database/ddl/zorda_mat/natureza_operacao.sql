-- Natures of operation (CFOP). TIPO_NATUREZA: 'DE' within the state, 'FE' from another state, 'EI'
-- import/export. OPERACAO_ST_DIEF is the tax-substitution operation code of the DIEF declaration;
-- OPERACAO_ST_DIEF_SEM the code used when the operation carries no substituted tax.
CREATE TABLE ZORDA_MAT.NATUREZA_OPERACAO (
  CODIGO_NATUREZA_OPERACAO NUMBER(10)    NOT NULL,
  NOME                     VARCHAR2(100),
  OPERACAO                 VARCHAR2(1),             -- 'E' entry, 'S' exit
  TIPO_NATUREZA            VARCHAR2(2),
  OPERACAO_ST_DIEF         NUMBER(5),
  OPERACAO_ST_DIEF_SEM     NUMBER(5),
  CODIGO_NATUREZA_REVERSA NUMBER(10,1),
  REMESSA_FORMACAO_LOTE    NUMBER(1)     DEFAULT 0,  -- 1: shipment of export goods to a batch-formation site
  CONSTRAINT PK_NATUREZA_OPERACAO PRIMARY KEY (CODIGO_NATUREZA_OPERACAO)
);
