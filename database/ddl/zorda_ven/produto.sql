-- How a product is kept ('RESFRIADO', 'CONGELADO'...): the freight platform's cargo type.
CREATE TABLE ZORDA_VEN.TIPO_CONSERVACAO (
  ID_TIPO_CONSERVACAO NUMBER(10)    NOT NULL,
  DESCRICAO           VARCHAR2(60),
  CONSTRAINT PK_TIPO_CONSERVACAO PRIMARY KEY (ID_TIPO_CONSERVACAO)
);

-- Products sold. CODIGO_PRODUTO is the code users type; SEQUENCIAL_PRODUTO the key the documents keep.
CREATE TABLE ZORDA_VEN.PRODUTO (
  SEQUENCIAL_PRODUTO       NUMBER(10)    NOT NULL,
  CODIGO_PRODUTO           NUMBER(10),
  DESCRICAO                VARCHAR2(100),
  CODIGO_UNIDADE_MEDIDA    VARCHAR2(6),
  PESO_BRUTO               NUMBER(12,3),
  PESO_LIQUIDO             NUMBER(12,3),
  SEQUENCIAL_GRUPO_ICMS    NUMBER(10),
  CODIGO_MATERIAL          NUMBER(10),
  SEQUENCIAL_LINHA_PRODUTO NUMBER(10),
  CODIGO_UNIDADE_PESO   VARCHAR2(6),
  PERMITE_PESO_PADRAO   NUMBER(1),
  ROMANEIO_COMPOSICAO   NUMBER(1)     DEFAULT 0,
  QUANTIDADE_EMBALAGEM  NUMBER(10),
  ID_CLASSIFICACAO_FISCAL  NUMBER(10),    -- ZORDA_FIS.CLASSIFICACAO_FISCAL
  ID_TIPO_CONSERVACAO      NUMBER(10),    -- ZORDA_VEN.TIPO_CONSERVACAO
  EMBALAGEM VARCHAR2(30),
  DESCRICAO_FATURAMENTO VARCHAR2(100),
  DESCRICAO_EXPORTACAO VARCHAR2(100),
  CLASSIFICACAO_FISCAL  VARCHAR2(20),
  COMESTIVEL            NUMBER(1),      -- 1: edible product (the sanitary certificate's edible form)
  DESCRICAO_CERTIFICADO VARCHAR2(100),  -- the description the sanitary certificate prints
  ESPECIE_VOLUME        VARCHAR2(30),   -- kind of volume on the sanitary certificate
  CODIGO_BARRA          VARCHAR2(20),
  TIPO_CLASSIFICACAO    VARCHAR2(3),  -- 'CCO': no packaging in the shipped gross weight
  TARA_PRODUCAO         NUMBER(12,3),
  ID_EMBALAGEM          NUMBER(10),  -- ZORDA_VEN.EMBALAGEM
  INF_PESO_BRUTO_FECHA_ROMANEIO NUMBER(1),  -- <> 0: the gross weight is typed on the load's closing
  QUANTIDADE_CAIXA      NUMBER(10),  -- units of the material in one of the product (1: the unit product)
  TIPO_UNIDADE_EXPEDICAO VARCHAR2(1), -- how an order item of the product is sold: 'U' by unit, 'P' by weight
  FORMA_EXPEDICAO_PADRAO VARCHAR2(1), -- 'L' expedited with the barcode reader, else manually ('B')
  PERMITE_CARREGAR_PRODUCAO_DIA NUMBER(1) DEFAULT 0,  -- 1: may be loaded from the day's production
  SUBSTITUICAO_PIS_COFINS NUMBER(1) DEFAULT 0,  -- 1: PIS and COFINS collected in advance (Lei 10.147/00)
  OBSERVACAO            VARCHAR2(200),  -- printed under the product's row on the invoice (with its lots)
  ATIVO                 VARCHAR2(1)   DEFAULT 'D',  -- 'D': available for sale and for the billing parameters' choices
  UNIDADE_MEDIDA_INDEA     VARCHAR2(6),
  PRECO_VENDA              NUMBER(15,4),
  ID_INTEGRACAO_RAVEX      VARCHAR2(60),   -- its id at Ravex
  ORIGEM_MERCADORIA        NUMBER(1),      -- the goods' origin the NF-e declares (0 national, 1 imported ...); null: the CST's digit
  CONSTRAINT PK_PRODUTO PRIMARY KEY (SEQUENCIAL_PRODUTO),
  -- The NF-e's origins are 0 to 8.
  CONSTRAINT CK_PRODUTO_ORIGEM_MERCADORIA CHECK (ORIGEM_MERCADORIA BETWEEN 0 AND 8)
);
-- The code users type is how the invoice lines, price lists and layouts find a product.
CREATE INDEX ZORDA_VEN.IX_PRODUTO_CODIGO ON ZORDA_VEN.PRODUTO (CODIGO_PRODUTO);
