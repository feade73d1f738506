-- Automatic inbound tax rules kept by the fiscal department (their editor is outside this system): one
-- table per tax. A rule applies to one entry category, optionally within a validity window of whole
-- days (either end NULL = open). A dimension NULL or 0 is "not informed" and matches any item on the
-- less specific levels of the lookups.
CREATE TABLE ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS (
  ID_PARAMETRO_IMP_ENT_ICMS     NUMBER(10)   NOT NULL,
  SEQUENCIAL_CATEGORIA_ENTRADA  NUMBER(10)   NOT NULL,
  UF_ORIGEM                     VARCHAR2(2)  NOT NULL,
  UF_DESTINO                    VARCHAR2(2)  NOT NULL,
  NATUREZA_ESTABELECIMENTO      NUMBER(2),            -- 1 distributor, 2 manufacturer, 3 logistics operator, 4 importer
  ENQUADRAMENTO_ESTABELECIMENTO NUMBER(2),            -- 1 final consumer, 2 Simples Nacional
  DATA_INICIAL                  DATE,
  DATA_FINAL                    DATE,
  CODIGO_NATUREZA_OPERACAO      NUMBER(6),            -- CFOP on entry
  CODIGO_SITUACAO_TRIBUTARIA    VARCHAR2(3),
  ALIQUOTA                      NUMBER(7,4),
  ALIQUOTA_REDUCAO              NUMBER(7,4),
  PERC_ST_INTERNO               NUMBER(7,4),
  PERC_ST_MVA                   NUMBER(7,4),
  PERC_ST_REDUCAO               NUMBER(7,4),
  ALIQUOTA_DIFERIMENTO          NUMBER(7,4),
  USUARIO_CRIACAO               VARCHAR2(30),
  DATA_CRIACAO                  DATE,
  USUARIO_ALTERACAO             VARCHAR2(30),
  DATA_ALTERACAO                DATE,
  ID_CLASSIFICACAO_FISCAL       NUMBER(10),
  ALIQUOTA_DIFERENCIAL          NUMBER(7,4),
  CREDITA_ICMS                  NUMBER(1),
  CREDITA_ICMS_ST               NUMBER(1),
  CREDITA_DIFERENCIAL_ALIQUOTA  NUMBER(1),
  FORMATO_ICMS_ST_RETIDO        VARCHAR2(1),
  ALIQUOTA_ORIGEM               NUMBER(7,4),
  ALIQUOTA_ICMS_INTERNO         NUMBER(7,4),
  DIFAL_FORMA_CALCULO           VARCHAR2(1),          -- 'D' double base (inside), else single base (outside)
  CONSTRAINT PK_PARAMETRO_IMP_ENT_ICMS PRIMARY KEY (ID_PARAMETRO_IMP_ENT_ICMS)
);

CREATE TABLE ZORDA_FIS.PARAMETRO_IMP_ENT_IPI (
  ID_PARAMETRO_IMP_ENT_IPI      NUMBER(10)   NOT NULL,
  SEQUENCIAL_CATEGORIA_ENTRADA  NUMBER(10)   NOT NULL,
  ID_ENTIDADE                   NUMBER(10),           -- the sender; NULL = any
  DATA_INICIAL                  DATE,
  DATA_FINAL                    DATE,
  CODIGO_SITUACAO_TRIBUTARIA    VARCHAR2(3),
  ALIQUOTA                      NUMBER(7,4),
  USUARIO_CRIACAO               VARCHAR2(30),
  DATA_CRIACAO                  DATE,
  USUARIO_ALTERACAO             VARCHAR2(30),
  DATA_ALTERACAO                DATE,
  ID_CLASSIFICACAO_FISCAL       NUMBER(10),
  CREDITA_IPI                   NUMBER(1),
  DEBITA_IPI                    NUMBER(1),
  CONSTRAINT PK_PARAMETRO_IMP_ENT_IPI PRIMARY KEY (ID_PARAMETRO_IMP_ENT_IPI)
);

CREATE TABLE ZORDA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (
  ID_PARAMETRO_IMP_ENT_PISCOFINS NUMBER(10)  NOT NULL,
  SEQUENCIAL_CATEGORIA_ENTRADA  NUMBER(10)   NOT NULL,
  ENQUADRAMENTO_ESTABELECIMENTO NUMBER(2),            -- 1 legal person, 2 natural person, 3 final consumer
  ID_ENTIDADE                   NUMBER(10),
  DATA_INICIAL                  DATE,
  DATA_FINAL                    DATE,
  CODIGO_BASE_CREDITO           VARCHAR2(2),
  CODIGO_TIPO_CREDITO           VARCHAR2(3),
  CODIGO_SITUACAO_TRIBUTARIA    VARCHAR2(2),          -- PIS/COFINS CST
  ALIQUOTA_PIS                  NUMBER(7,4),
  ALIQUOTA_COFINS               NUMBER(7,4),
  CREDITO_PRESUMIDO             NUMBER(1),
  USUARIO_CRIACAO               VARCHAR2(30),
  DATA_CRIACAO                  DATE,
  USUARIO_ALTERACAO             VARCHAR2(30),
  DATA_ALTERACAO                DATE,
  ID_CLASSIFICACAO_FISCAL       NUMBER(10),
  CREDITA_PIS                   NUMBER(1),
  CREDITA_COFINS                NUMBER(1),
  CONSTRAINT PK_PARAMETRO_IMP_ENT_PISCOFINS PRIMARY KEY (ID_PARAMETRO_IMP_ENT_PISCOFINS)
);
