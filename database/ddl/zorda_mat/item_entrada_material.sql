-- What the inbound item editor reads of a material beyond its registry: the automatic cost discount
-- of the company's materials, the fuel group and family of the company's fleet, the IVA data of a
-- material (companies under the IVA regime) and the warehouse a reception counted an item into.
ALTER TABLE ZORDA_MAT.PARAMETRO_MATERIAIS ADD (
  DESCONTO_AUTOMATICO_CUSTO NUMBER(1) DEFAULT 0,   -- 1: a new item takes the cost discount below
  PERCENTUAL_DESCONTO_CUSTO NUMBER(7,4)
);
ALTER TABLE ZORDA_MAT.MATERIAL ADD (
  IVA_CODIGO_CFOP NUMBER(10),
  IVA_RUBRO       VARCHAR2(10),
  IVA_INCISO      VARCHAR2(10),
  IVA_CAIXA       VARCHAR2(10),
  IVA_ALIQUOTA    NUMBER(7,4)
);
CREATE TABLE ZORDA_FRO.PARAMETRO_EMPRESA (
  CODIGO_EMPRESA             NUMBER(5)  NOT NULL,
  CODIGO_GRUPO_COMBUSTIVEL   NUMBER(10),
  CODIGO_FAMILIA_COMBUSTIVEL NUMBER(10),
  CONSTRAINT PK_FRO_PARAMETRO_EMPRESA PRIMARY KEY (CODIGO_EMPRESA)
);
ALTER TABLE ZORDA_VEN.ITEM_RECEPCAO_PRODUTO ADD (
  CODIGO_ALMOXARIFADO NUMBER(10)  -- the warehouse the counted goods went into
);
-- 1: materials are bought by grid (an existing item keeps its material and starts at the warehouse);
-- 1: the material lookup of an inbound item lists the supplier's own codes.
ALTER TABLE ZORDA.CONFIG_ZORDA ADD (
  COMPRA_GRADE                NUMBER(1) DEFAULT 0,
  UTILIZA_MATERIAL_FORNECEDOR NUMBER(1) DEFAULT 0
);
