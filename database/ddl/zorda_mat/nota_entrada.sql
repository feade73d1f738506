-- Inbound invoices (header) and their items: the columns the discount, expense and ICMS
-- apportionment of an item reads. The inbound-invoice screens extend these tables.
CREATE TABLE ZORDA_MAT.NOTA_ENTRADA (
  SEQUENCIAL_NOTA_ENTRADA NUMBER(10)   NOT NULL,
  CODIGO_EMPRESA          NUMBER(5),
  TOTAL_PRODUTOS          NUMBER(15,2) DEFAULT 0,
  VALOR_SERVICO           NUMBER(15,2) DEFAULT 0,
  CODIGO_INDICE           NUMBER(5),                -- currency index; CONFIG_ZORDA.MOEDA_NACIONAL = national
  NOTA_ENTRADA            NUMBER(10),               -- the supplier's invoice number
  DATA_EMISSAO            DATE,
  -- Received documents imported from the tax authority (DF-e)
  ID_NOTA_FISCAL          NUMBER(10),               -- the NF-e of the invoice
  ESPECIE                 VARCHAR2(5),              -- 'NFE', 'CTE'
  CHAVE_ACESSO_NFE        VARCHAR2(44),
  IMPORTADA               NUMBER(1)    DEFAULT 0,   -- 1: imported from a received document
  SITUACAO_IMPORTACAO     VARCHAR2(1),              -- 'A','F','C','R','D','V','O','L'
  CODIGO_FORNECEDOR       NUMBER(10),
  CODIGO_CLIENTE          NUMBER(10),
  NOME_EMITENTE           VARCHAR2(100),
  VALOR_TOTAL             NUMBER(15,2),
  SERIE               VARCHAR2(3),
  SEQUENCIAL_LANCAMENTO NUMBER(10),
  CONSTRAINT PK_NOTA_ENTRADA PRIMARY KEY (SEQUENCIAL_NOTA_ENTRADA)
);

CREATE TABLE ZORDA_MAT.ITEM_ENTRADA (
  SEQUENCIAL_ITEM_ENTRADA NUMBER(10)   NOT NULL,
  SEQUENCIAL_NOTA_ENTRADA NUMBER(10)   NOT NULL,
  VALOR_TOTAL             NUMBER(15,2) DEFAULT 0,
  DESCONTO_NOTA           NUMBER(15,2) DEFAULT 0,   -- the item's share of the invoice discount
  DESPESAS_ACESSORIAS     NUMBER(15,2) DEFAULT 0,   -- the item's share of the invoice expenses
  CODIGO_MATERIAL         NUMBER(10),
  QUANTIDADE              NUMBER(15,3),
  VALOR_ICMS_ST_RETIDO    NUMBER(15,2),              -- ICMS-ST retained earlier by the supplier
  BASE_CALCULO_ICMS_ST_RETIDO NUMBER(15,2),
  BASE_CALCULO_ICMS NUMBER(15,2),
  ALIQUOTA_ICMS NUMBER(5,2),
  CONSTRAINT PK_ITEM_ENTRADA PRIMARY KEY (SEQUENCIAL_ITEM_ENTRADA),
  CONSTRAINT FK_ITEM_ENTRADA_NOTA FOREIGN KEY (SEQUENCIAL_NOTA_ENTRADA)
    REFERENCES ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA)
);
CREATE INDEX ZORDA_MAT.IX_ITEM_ENTRADA_NOTA ON ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_NOTA_ENTRADA);
