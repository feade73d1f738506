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
