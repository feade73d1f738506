-- What the outgoing-invoice print forms read besides the invoice: its discounts (TIPO_DESCONTO 'PR'
-- promotional, 'CO' granted, 'ES' special, 'SF' SUFRAMA ICMS, 'IC' ICMS waived, 'SP' SUFRAMA PIS,
-- 'SC' SUFRAMA Cofins) and its tax lines (TIPO_IMPOSTO 1 ICMS, 2 IPI, 3 PIS, 4 COFINS;
-- TIPO_TRIBUTACAO 1 taxed).
CREATE SEQUENCE ZORDA_MAT.SQ_NOTA_SAIDA_DESCONTO START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_MAT.NOTA_SAIDA_DESCONTO (
  ID_NOTA_SAIDA_DESCONTO NUMBER(10),                  -- the discount's own key (the invoice editor's)
  SEQUENCIAL_NOTA_SAIDA  NUMBER(10)    NOT NULL,
  TIPO_DESCONTO          VARCHAR2(2)   NOT NULL,
  PERCENTUAL             NUMBER(7,4)   DEFAULT 0,
  VALOR                  NUMBER(15,2)  DEFAULT 0,
  CONSTRAINT PK_NOTA_SAIDA_DESCONTO PRIMARY KEY (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO),
  CONSTRAINT FK_NOTA_SAIDA_DESCONTO_NOTA FOREIGN KEY (SEQUENCIAL_NOTA_SAIDA)
    REFERENCES ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA)
);

CREATE TABLE ZORDA_FIS.TRIBUTACAO_SAIDA (
  SEQUENCIAL_NOTA_SAIDA    NUMBER(10)    NOT NULL,
  CONTADOR                 NUMBER(5)     NOT NULL,
  TIPO_IMPOSTO             NUMBER(2)     NOT NULL,
  TIPO_TRIBUTACAO          NUMBER(2)     DEFAULT 1,
  CODIGO_NATUREZA_OPERACAO NUMBER(10,1),
  BASE_CALCULO             NUMBER(15,2)  DEFAULT 0,
  ALIQUOTA                 NUMBER(5,2)   DEFAULT 0,
  IMPOSTO_DEBITADO         NUMBER(15,2)  DEFAULT 0,
  OBSERVACOES              VARCHAR2(200),
  CONSTRAINT PK_TRIBUTACAO_SAIDA PRIMARY KEY (SEQUENCIAL_NOTA_SAIDA, CONTADOR),
  CONSTRAINT FK_TRIBUTACAO_SAIDA_NOTA FOREIGN KEY (SEQUENCIAL_NOTA_SAIDA)
    REFERENCES ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA)
);

-- Fiscal classifications (NCM) of the products.
CREATE TABLE ZORDA_FIS.CLASSIFICACAO_FISCAL (
  ID_CLASSIFICACAO_FISCAL  NUMBER(10)    NOT NULL,
  CODIGO_CLASSIFICACAO     VARCHAR2(5),
  CODIGO_NCM               VARCHAR2(10),
  CONSTRAINT PK_CLASSIFICACAO_FISCAL PRIMARY KEY (ID_CLASSIFICACAO_FISCAL)
);

-- Prices of the products in each price table (the tax price list among them).
CREATE TABLE ZORDA_VEN.ITEM_PRECO (
  SEQUENCIAL_TABELA_PRECO  NUMBER(10)    NOT NULL,
  SEQUENCIAL_PRODUTO       NUMBER(10)    NOT NULL,
  PRECO                    NUMBER(15,4)  DEFAULT 0,
  SEQUENCIAL_CONDICAO_PAGAMENTO NUMBER(10),            -- price per payment condition (tables of type 'CO')
  PRECO_PROMOCAO           NUMBER(15,4),                -- promotional price while the table runs one
  PRECO_MAXIMO             NUMBER(15,4),                -- ceiling of the unit price; null: none
  -- A 'CO' table prices a product once per payment condition; the other types once (condition null).
  CONSTRAINT UK_ITEM_PRECO UNIQUE (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO)
);

-- Current-account entries of the entities; DOCUMENTO is the printed invoice number.
CREATE TABLE ZORDA_VEN.CONTA_CORRENTE_ENTIDADE (
  ID_CONTA_CORRENTE_ENTIDADE NUMBER(10)  NOT NULL,
  SEQUENCIAL_NOTA_SAIDA    NUMBER(10),
  DOCUMENTO                VARCHAR2(20),
  VALOR                    NUMBER(15,2)  DEFAULT 0,
  -- An entity's purchase-commission ('CG') or purchase-freight ('FG') closing, paid by an inbound
  -- invoice unless it has a payable of its own.
  ID_ENTIDADE              NUMBER(10),
  TIPO                     VARCHAR2(2),
  SEQUENCIAL_ESPECIE_COMISSAO NUMBER(10),
  SEQUENCIAL_TITULO_PAGAR  NUMBER(10),
  DATA_CRIACAO             DATE,
  ID_HISTORICO_COMISSAO_ENTIDADE NUMBER(10),
  ORIGEM                   VARCHAR2(1),  -- 'E' typed by hand
  CONSTRAINT PK_CONTA_CORRENTE_ENTIDADE PRIMARY KEY (ID_CONTA_CORRENTE_ENTIDADE)
);

-- Billing types and the printer port their invoices print on (3 common, 4 'NS' of category 99,
-- 5 'NA' of category 150).
CREATE TABLE ZORDA_VEN.TIPO_FATURAMENTO (
  ID_TIPO_FATURAMENTO      NUMBER(5)     NOT NULL,
  DESCRICAO                VARCHAR2(60),
  PORTA_IMPRESSORA         VARCHAR2(100),
  CONSTRAINT PK_TIPO_FATURAMENTO PRIMARY KEY (ID_TIPO_FATURAMENTO)
);

-- Freight prices of a company per destination city and freight type (1 CIF, 2 FOB, 3 third party).
CREATE TABLE ZORDA_PEC.PRECO_FRETE (
  ID_PRECO_FRETE           NUMBER(10)    NOT NULL,
  CODIGO_EMPRESA           NUMBER(5)     NOT NULL,
  ID_CIDADE                NUMBER(10)    NOT NULL,
  TIPO_FRETE               NUMBER(1),
  FRETE                    NUMBER(15,4)  DEFAULT 0,
  ALIQUOTA_ICMS            NUMBER(5,2)   DEFAULT 0,
  COMPLEMENTO_CIDADE       VARCHAR2(60),   -- how the freight screens name the table
  VALOR_FRETE              NUMBER(15,2),   -- freight per tonne of the own freight bills
  VALOR_PEDAGIO            NUMBER(15,2),   -- toll the bill takes with the table
  CONSTRAINT PK_PRECO_FRETE PRIMARY KEY (ID_PRECO_FRETE)
);
