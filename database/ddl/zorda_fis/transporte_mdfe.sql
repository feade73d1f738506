-- What the load editor's "Transporte" tab reads for the transport documents: the MDF-e cargo types
-- (V_TIPO_CARGA, shown by "Código" and "Descrição") and the homologated GTIN ranges of the company
-- (ZORDA_MAT.EAN_HOMOLOGADO: the contract prefix and the range of item numbers after it, per length).
CREATE VIEW ZORDA_FIS.V_TIPO_CARGA AS
  SELECT 1 "Código", 'Granel sólido' "Descrição" FROM DUAL
  UNION ALL SELECT 2, 'Granel líquido' FROM DUAL
  UNION ALL SELECT 3, 'Frigorificada' FROM DUAL
  UNION ALL SELECT 4, 'Conteinerizada' FROM DUAL
  UNION ALL SELECT 5, 'Carga Geral' FROM DUAL
  UNION ALL SELECT 6, 'Neogranel' FROM DUAL
  UNION ALL SELECT 7, 'Perigosa (granel sólido)' FROM DUAL
  UNION ALL SELECT 8, 'Perigosa (granel líquido)' FROM DUAL
  UNION ALL SELECT 9, 'Perigosa (carga frigorificada)' FROM DUAL
  UNION ALL SELECT 10, 'Perigosa (conteinerizada)' FROM DUAL
  UNION ALL SELECT 11, 'Perigosa (carga geral)' FROM DUAL;

CREATE TABLE ZORDA_MAT.EAN_HOMOLOGADO (
  ID_EAN_HOMOLOGADO NUMBER(10)   NOT NULL,
  CODIGO_EMPRESA    NUMBER(5),
  CONTRATO          VARCHAR2(13),   -- the company prefix granted by GS1
  PADRAO            VARCHAR2(3),    -- code length: '8', '12', '13', '14'
  FAIXA_INICIAL     NUMBER(10),
  FAIXA_FINAL       NUMBER(10),
  CONSTRAINT PK_EAN_HOMOLOGADO PRIMARY KEY (ID_EAN_HOMOLOGADO)
);
