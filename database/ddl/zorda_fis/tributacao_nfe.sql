-- Tax tables the NF-e of a billed invoice is calculated from.
-- The rates of an operation from one state to another (UF_ORIGEM = UF_DESTINO: the internal rate of
-- the state): the interstate ICMS rate, the destination's internal rate and its poverty fund (FCP).
CREATE TABLE ZORDA_FIS.ALIQUOTA_ICMS_UF (
  UF_ORIGEM                VARCHAR2(2)   NOT NULL,
  UF_DESTINO               VARCHAR2(2)   NOT NULL,
  ALIQUOTA_INTERESTADUAL   NUMBER(7,4)   NOT NULL,
  ALIQUOTA_INTERNA_DESTINO NUMBER(7,4)   NOT NULL,
  ALIQUOTA_FCP_DESTINO     NUMBER(7,4)   DEFAULT 0,
  CONSTRAINT PK_ALIQUOTA_ICMS_UF PRIMARY KEY (UF_ORIGEM, UF_DESTINO)
);

-- Per NCM and destination state: the MVA of the tax substitution and the ad-rem rate (money per
-- taxable unit) of single-phase fuel ICMS.
CREATE TABLE ZORDA_FIS.NCM_TRIBUTACAO (
  NCM                      VARCHAR2(8)   NOT NULL,
  UF_DESTINO               VARCHAR2(2)   NOT NULL,
  MVA_ST                   NUMBER(7,4),
  ALIQUOTA_ADREM_ICMS      NUMBER(9,4),
  CONSTRAINT PK_NCM_TRIBUTACAO PRIMARY KEY (NCM, UF_DESTINO)
);

-- The ad-rem rate of the single-phase fuel ICMS withheld by the seller (CST 15).
ALTER TABLE ZORDA_FIS.NCM_TRIBUTACAO ADD (
  ALIQUOTA_ADREM_ICMS_RETENCAO NUMBER(9,4)
);

-- The federal taxes of an NCM: IPI (situation, legal framework code, rate), PIS and COFINS (situation
-- and rate on the value, or the rate in money per unit sold) and the import tax rate.
CREATE TABLE ZORDA_FIS.NCM_TRIBUTACAO_FEDERAL (
  NCM                      VARCHAR2(8)   NOT NULL,
  CST_IPI                  VARCHAR2(2),
  CODIGO_ENQUADRAMENTO_IPI VARCHAR2(3),
  ALIQUOTA_IPI             NUMBER(7,4),
  CST_PIS                  VARCHAR2(2),
  ALIQUOTA_PIS             NUMBER(7,4),
  ALIQUOTA_PROD_PIS        NUMBER(15,4),
  CST_COFINS               VARCHAR2(2),
  ALIQUOTA_COFINS          NUMBER(7,4),
  ALIQUOTA_PROD_COFINS     NUMBER(15,4),
  ALIQUOTA_II              NUMBER(7,4),
  CONSTRAINT PK_NCM_TRIBUTACAO_FEDERAL PRIMARY KEY (NCM)
);

-- What an ICMS group row says beyond the situation and the rate: the reason of a desoneration (the
-- NF-e's motDesICMS) and whether it is deducted from the item's value, and the share deferred (CST 51
-- and 53).
ALTER TABLE ZORDA_VEN.ITEM_GRUPO_ICMS ADD (
  MOTIVO_DESONERACAO     NUMBER(2),
  DEDUZ_DESONERACAO      NUMBER(1) DEFAULT 0,
  PERCENTUAL_DIFERIMENTO NUMBER(7,4)
);

-- The reduction of the ICMS-ST base (the NF-e's pRedBCST) an ICMS group row grants its ST items.
ALTER TABLE ZORDA_VEN.ITEM_GRUPO_ICMS ADD (
  ALIQUOTA_REDUCAO_ST    NUMBER(7,4)
);
