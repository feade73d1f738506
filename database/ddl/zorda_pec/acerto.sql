-- Cattle purchase orders and their settlements: the columns the e-document manager reads.
CREATE TABLE ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (
  CODIGO_EMPRESA              NUMBER(5) NOT NULL,
  INFORMAR_GUIA_RECOLHIMENTO  NUMBER(1),         -- 1: ICMS collection guides are entered on the order
  CONSTRAINT PK_PARAMETRO_ORDEM_COMPRA_GADO PRIMARY KEY (CODIGO_EMPRESA)
);

CREATE TABLE ZORDA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (
  ID_ORDEM_COMPRA_GADO NUMBER(10) NOT NULL,
  NUMERO_GUIA          VARCHAR2(30)
);

-- ENCERRADO 1: the settlement is closed. TIPO 'F' or 'P'.
CREATE TABLE ZORDA_PEC.ACERTO (
  ID_ACERTO            NUMBER(10) NOT NULL,
  ID_ORDEM_COMPRA_GADO NUMBER(10),
  CODIGO_EMPRESA       NUMBER(5),
  TIPO                 VARCHAR2(1),
  ENCERRADO            NUMBER(1) DEFAULT 0,
  NUMERO_MAPA_INCENTIVO_PRECOCE VARCHAR2(20),  -- the state's early-slaughter incentive map
  SEQUENCIAL_NOTA_ENTRADA      NUMBER(10),      -- the settlement's inbound invoice
  SEQUENCIAL_NOTA_SAIDA_DEV    NUMBER(10),      -- the outgoing invoice returning cattle of the settlement
  SEQUENCIAL_NOTA_ENTRADA_DEV  NUMBER(10),      -- the inbound invoice of that return
  ICMS_ORIGEM                  NUMBER(15,2),    -- ICMS of the cattle's state of origin, an accessory expense
  VALOR_ADIANTAMENTO   NUMBER(15,2),           -- advances the settlement discounts
  CONSTRAINT PK_ACERTO PRIMARY KEY (ID_ACERTO)
);

-- The notes of a settlement. TIPO_NOTA 'E' inbound, 'S' outgoing; KIND 'A' settlement, 'C' complement,
-- 'D' return, 'X' note of a cancelled settlement line.
CREATE TABLE ZORDA_PEC.ACERTO_NOTA_FISCAL (
  ID_ACERTO               NUMBER(10) NOT NULL,
  ID_NOTA_FISCAL          NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA NUMBER(10),
  TIPO_NOTA               VARCHAR2(1),
  ESPECIE_NOTA            VARCHAR2(1)
);

CREATE TABLE ZORDA_PEC.LOTE_ABATE (
  ID_LOTE_ABATE NUMBER(10) NOT NULL,
  DATA_ABATE    DATE,
  DATA                  DATE,
  SEQUENCIA             NUMBER(10),  -- number of the slaughter lot in its day
  ID_ORDEM_COMPRA_GADO  NUMBER(10),  -- the cattle purchase slaughtered (ZORDA_PEC.ORDEM_COMPRA_GADO)
  CONSTRAINT PK_LOTE_ABATE PRIMARY KEY (ID_LOTE_ABATE)
);

CREATE TABLE ZORDA_PEC.ACERTO_LOTE (
  ID_ACERTO     NUMBER(10) NOT NULL,
  ID_LOTE_ABATE NUMBER(10) NOT NULL
);
