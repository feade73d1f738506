-- Agronomic prescriptions of an agricultural company. RECEITUARIO is what an agronomist prescribes
-- for a unit product (the ZORDA_VEN.PRODUTO of a material in the material's own unit, one to a box)
-- on a culture against a pest; EMISSAO_RECEITUARIO is one prescription issued for an outgoing invoice
-- item (ZORDA_AGR.PKG_EMISSAO_RECEITUARIO writes them), signed under an agronomist's registration.
CREATE TABLE ZORDA_AGR.AGRONOMO (
  ID_AGRONOMO  NUMBER(10)    NOT NULL,
  NOME         VARCHAR2(100),
  ENDERECO     VARCHAR2(150),
  CPF          VARCHAR2(14),
  CREA         VARCHAR2(20),
  CONSTRAINT PK_AGRONOMO PRIMARY KEY (ID_AGRONOMO)
);

-- An agronomist's technical responsibility registration; prescriptions are issued under an open one.
CREATE TABLE ZORDA_AGR.AGRONOMO_ART (
  ID_AGRONOMO_ART NUMBER(10)   NOT NULL,
  ID_AGRONOMO     NUMBER(10)   NOT NULL,  -- ZORDA_AGR.AGRONOMO
  NUMERO_ART      NUMBER(12),              -- the registration number printed on the prescription
  VISTO           VARCHAR2(30),            -- the council's visa
  ENCERRADO       NUMBER(1)    DEFAULT 0,  -- 1: closed, no more prescriptions under it
  CONSTRAINT PK_AGRONOMO_ART PRIMARY KEY (ID_AGRONOMO_ART)
);

CREATE TABLE ZORDA_AGR.CULTURA (
  ID_CULTURA NUMBER(10)    NOT NULL,
  DESCRICAO  VARCHAR2(100),
  CODIGO_CULTURA          NUMBER(10),      -- the code users type
  CODIGO_UNIDADE_MEDIDA   VARCHAR2(6),     -- the unit a crop quantity is given in
  MEDIA_PRODUTIVIDADE_HA  NUMBER(15,4),    -- average yield per hectare, in that unit
  FATOR_CONVERSAO_KG      NUMBER(15,6),    -- kilograms per unit
  CONSTRAINT PK_CULTURA PRIMARY KEY (ID_CULTURA)
);

CREATE TABLE ZORDA_AGR.PRAGA (
  ID_PRAGA         NUMBER(10)    NOT NULL,
  NOME_CIENTIFICO  VARCHAR2(100),
  NOME_VULGAR      VARCHAR2(100),
  CONSTRAINT PK_PRAGA PRIMARY KEY (ID_PRAGA)
);

CREATE TABLE ZORDA_AGR.FORMA_APLICACAO (
  ID_FORMA_APLICACAO NUMBER(10)    NOT NULL,
  DESCRICAO          VARCHAR2(100),
  CONSTRAINT PK_FORMA_APLICACAO PRIMARY KEY (ID_FORMA_APLICACAO)
);

CREATE TABLE ZORDA_AGR.RECEITUARIO (
  ID_RECEITUARIO        NUMBER(10)    NOT NULL,
  SEQUENCIAL_PRODUTO    NUMBER(10)    NOT NULL,  -- the unit product, ZORDA_VEN.PRODUTO
  ID_CULTURA            NUMBER(10)    NOT NULL,  -- ZORDA_AGR.CULTURA
  ID_PRAGA              NUMBER(10),              -- ZORDA_AGR.PRAGA
  ID_FORMA_APLICACAO    NUMBER(10),              -- ZORDA_AGR.FORMA_APLICACAO
  DOSE                  NUMBER(15,6),            -- product units per area unit
  CODIGO_UNIDADE_AREA   VARCHAR2(6),             -- ZORDA_MAT.UNIDADE_MEDIDA of the area ('HA')
  NUMERO_APLICACOES     NUMBER(3),
  FORMULACAO            VARCHAR2(60),
  CONCENTRACAO          VARCHAR2(60),
  EPOCA_APLICACAO       VARCHAR2(100),
  INTERVALO_SEGURANCA   VARCHAR2(60),
  MANEJO                VARCHAR2(4000),          -- handling and disposal, several lines
  RECOMENDACAO          VARCHAR2(4000),          -- further recommendations, several lines
  CONSTRAINT PK_RECEITUARIO PRIMARY KEY (ID_RECEITUARIO)
);

CREATE TABLE ZORDA_AGR.EMISSAO_RECEITUARIO (
  ID_EMISSAO_RECEITUARIO NUMBER(10)   NOT NULL,
  ID_ITEM_SAIDA_PRODUTO  NUMBER(10)   NOT NULL,  -- ZORDA_VEN.ITEM_SAIDA_PRODUTO
  ID_RECEITUARIO         NUMBER(10)   NOT NULL,  -- ZORDA_AGR.RECEITUARIO
  ID_AGRONOMO_ART        NUMBER(10)   NOT NULL,  -- ZORDA_AGR.AGRONOMO_ART
  NUMERO_RECEITA         NUMBER(10),             -- numbered per registration
  QUANTIDADE_CONVERTIDA  NUMBER(15,4),           -- the item's quantity in units of the unit product
  DATA_EMISSAO           DATE,
  CONSTRAINT PK_EMISSAO_RECEITUARIO PRIMARY KEY (ID_EMISSAO_RECEITUARIO)
);
CREATE INDEX ZORDA_AGR.IX_EMISSAO_RECEITUARIO_ITEM ON ZORDA_AGR.EMISSAO_RECEITUARIO (ID_ITEM_SAIDA_PRODUTO);
CREATE SEQUENCE ZORDA_AGR.SQ_EMISSAO_RECEITUARIO START WITH 1 INCREMENT BY 1 NOCACHE;
