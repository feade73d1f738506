-- Fleet types (the vehicles are in equipamento.sql). A fleet type may carry its own truck-scale limits for the
-- weighing check of billing; both must be above zero to replace the company's.
CREATE TABLE ZORDA_FRO.TIPO_FROTA (
  CODIGO_TIPO                NUMBER(10)   NOT NULL,
  DESCRICAO                  VARCHAR2(60),
  PESO_MAXIMO_FROTA_BALANCAO NUMBER(12,3),
  PESO_MINIMO_FROTA_BALANCAO NUMBER(12,3),
  CAPACIDADE_M3              NUMBER(12,3),
  CAPACIDADE_KG              NUMBER(12,3),
  ID_INTEGRACAO_RAVEX        VARCHAR2(60),  -- its id at Ravex
  CONSTRAINT PK_TIPO_FROTA PRIMARY KEY (CODIGO_TIPO)
);
