-- States with their tax region, fiscal item types of the EFD and materials (the stock side of a
-- product, ZORDA_VEN.PRODUTO.CODIGO_MATERIAL).
CREATE TABLE ZORDA_MAT.ESTADO (
  UF               VARCHAR2(2)   NOT NULL,
  NOME             VARCHAR2(60),
  CODIGO_REGIAO_UF NUMBER(5),
  CODIGO_ORGAO_SEFAZ NUMBER(2),
  FUSO_HORARIO     VARCHAR2(6),  -- the state's UTC offset ("-03:00")
  CONSTRAINT PK_ESTADO PRIMARY KEY (UF)
);

CREATE TABLE ZORDA_FIS.TIPO_ITEM_EFD (
  ID_TIPO_ITEM_EFD NUMBER(10)    NOT NULL,
  CODIGO           VARCHAR2(2),
  DESCRICAO        VARCHAR2(100),
  CONSTRAINT PK_TIPO_ITEM_EFD PRIMARY KEY (ID_TIPO_ITEM_EFD)
);

-- Material groups within a family.
CREATE TABLE ZORDA_MAT.GRUPO (
  CODIGO_FAMILIA NUMBER(10)    NOT NULL,
  CODIGO_GRUPO   NUMBER(10)    NOT NULL,
  NOME           VARCHAR2(100),
  BAIXA_ESTOQUE_IMPORTACAO_NOTA NUMBER(1) DEFAULT 0,  -- 1: invoices imported from a generic file issue the group's stock
  CODIGO_EMPENHO NUMBER(10),                          -- the group's consumption account (ZORDA_GER.EMPENHO)
  PERMITE_TODAS_CONTAS_CONSUMO NUMBER(1) DEFAULT 0,   -- 1: any active consumption account may take the group's items
  CONSTRAINT PK_GRUPO PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO)
);

CREATE TABLE ZORDA_MAT.MATERIAL (
  CODIGO_MATERIAL  NUMBER(10)    NOT NULL,
  DESCRICAO        VARCHAR2(100),
  ID_TIPO_ITEM_EFD NUMBER(10),
  NOME             VARCHAR2(100),
  TIPO_PRODUTO     VARCHAR2(1),               -- 'C' fuel
  CODIGO_PRODUTO_IMPORTACAO VARCHAR2(20),     -- the product code the import lookup shows beside the material
  CODIGO_FAMILIA   NUMBER(10),
  CODIGO_GRUPO     NUMBER(10),                -- with CODIGO_FAMILIA: ZORDA_MAT.GRUPO
  ID_CLASSIFICACAO_FISCAL NUMBER(10),         -- ZORDA_FIS.CLASSIFICACAO_FISCAL (NCM)
  PESO_LIQUIDO     NUMBER(12,3),
  PESO_BRUTO       NUMBER(12,3),
  CODIGO_UNIDADE_MEDIDA VARCHAR2(6),          -- the material's own unit
  TIPO_MATERIAL    VARCHAR2(1),               -- 'M' goods
  CODIGO_BARRA     VARCHAR2(20),              -- GTIN of the material
  PADRAO_CODIGO_BARRA VARCHAR2(3),            -- 'UI' internal use, else the GTIN length
  SITUACAO         VARCHAR2(1)   DEFAULT 'D', -- 'D' available; any other blocks the material
  CODIGO_ALMOXARIFADO NUMBER(10),             -- the material's usual warehouse
  APLICACAO_DIRETA NUMBER(1)     DEFAULT 0,   -- 1 = bought for direct application (cost, not stock)
  DESTACA_IPI_BASE_CALCULO_ICMS NUMBER(1) DEFAULT 0, -- 1 = the IPI enters the ICMS base
  UTILIZA_LOTE_VALIDADE VARCHAR2(1) DEFAULT 'N', -- 'S': controlled by batch and validity
  CONSTRAINT PK_MATERIAL PRIMARY KEY (CODIGO_MATERIAL)
);

-- The last NF-e text generated for an outgoing invoice ("NOTA FISCAL|1|" and its records), one row
-- per invoice; and the same for an inbound invoice the company issues itself.
CREATE TABLE ZORDA_MAT.ARQUIVO_TEXTO_NFE (
  ID_ARQUIVO_TEXTO_NFE  NUMBER(10),
  SEQUENCIAL_NOTA_SAIDA NUMBER(10)    NOT NULL,
  DATA_GERACAO          DATE,
  NFE                   CLOB,
  DATA_CRIACAO          DATE,
  USUARIO_CRIACAO       VARCHAR2(30),
  CONSTRAINT PK_ARQUIVO_TEXTO_NFE PRIMARY KEY (SEQUENCIAL_NOTA_SAIDA)
);
CREATE TABLE ZORDA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA (
  SEQUENCIAL_NOTA_ENTRADA NUMBER(10)  NOT NULL,
  NFE                     CLOB,
  DATA_CRIACAO            DATE,
  USUARIO_CRIACAO         VARCHAR2(30),
  CONSTRAINT PK_ARQUIVO_TEXTO_NFE_ENTRADA PRIMARY KEY (SEQUENCIAL_NOTA_ENTRADA)
);
