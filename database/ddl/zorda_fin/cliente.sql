-- Clients (the columns the registry check, the consultation and order entry read), their block
-- history and occurrence log.
CREATE SEQUENCE ZORDA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE ZORDA_FIN.SQ_OCORRENCIA_CLIENTE START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_FIN.CLIENTE (
  CODIGO_CLIENTE     NUMBER(10)    NOT NULL,
  NOME               VARCHAR2(100),
  NOME_FANTAZIA      VARCHAR2(100),          -- trade name (spelt with a Z)
  CGC                VARCHAR2(18),           -- CNPJ or CPF as typed
  INSCRICAO_ESTADUAL VARCHAR2(20),
  UF                 VARCHAR2(2),
  TIPO_PESSOA        VARCHAR2(1),            -- 'J' legal entity, 'F' natural person
  ID_ENTIDADE        NUMBER(10),
  CONSUMIDOR_FINAL   NUMBER(1) DEFAULT 0,      -- 1: buys as final consumer (inbound tax rules' regime class)
  ID_ARQUIVO_FATURAMENTO NUMBER(10),       -- export file of its billed orders (ZORDA_VEN.ARQUIVO_FATURAMENTO)
  CGC_MATRIZ             VARCHAR2(18),  -- head office of a store network
  SEQUENCIAL_SITUACAO_CLIENTE NUMBER(10),
  SEQUENCIAL_TABELA_PRECO NUMBER(10),   -- the client's own price table
  TIPO_LIMITE_PEDIDO     VARCHAR2(1),   -- 'D' limit per day, else per order
  RAZAO_SOCIAL       VARCHAR2(100),          -- legal name
  ENDERECO                VARCHAR2(100),   -- address of the invoices (street and number)
  NUMERO                  VARCHAR2(10),    -- street number the duplicates print after the address
  BAIRRO                  VARCHAR2(60),
  CEP                     VARCHAR2(9),
  ID_CIDADE               NUMBER(10),      -- ZORDA_FIN.CIDADE
  FONE                    VARCHAR2(20),
  SUFRAMA                 VARCHAR2(20),    -- SUFRAMA registration; VALIDA_SUFRAMA 1: its exemption applies
  DATA_VALIDADE_SUFRAMA   DATE,
  VALIDA_SUFRAMA          NUMBER(1)     DEFAULT 0,
  ENDERECO_COBRANCA       VARCHAR2(100),   -- billing address of the boletos
  NUMERO_COBRANCA         VARCHAR2(10),
  BAIRRO_COBRANCA         VARCHAR2(60),
  CEP_COBRANCA            VARCHAR2(9),
  PERCENTUAL_MORA_DIARIA  NUMBER(15,4),
  UTILIZA_MORA_DIARIA     NUMBER(1)     DEFAULT 0,  -- 1: the customer's own daily late-charge rate applies
  LIMITE_CREDITO          NUMBER(15,2),    -- credit granted to the client
  SEQUENCIAL_REGIAO_VENDA NUMBER(10),      -- the sales region its orders take by default
  LIMITE_PEDIDO           NUMBER(15,2),    -- limit per order (or per day, TIPO_LIMITE_PEDIDO 'D'); 0 the head office's, -1 none
  BLOQUEIO_LIMITE         NUMBER(1)     DEFAULT 0,  -- 1: orders over the available credit are refused
  FORMA_ANALISE_CREDITO   NUMBER(3),       -- 2: credit analysed by an outside supplier
  IGNORAR_LIMITE_CREDITO_MATRIZ NUMBER(1) DEFAULT 0,  -- 1: a branch shown with its own figures
  ENVIAR_ARQUIVO_EXPEDICAO_EMAIL NUMBER(1) DEFAULT 0,  -- 1: receives the shipment file of its invoices
  ID_LAYOUT_ARQUIVO_EXP_REC NUMBER(10),     -- the layout of that file (ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC)
  SEQUENCIAL_MODELO_ROTULO NUMBER(10),
  E_MAIL VARCHAR2(100),
  FAX VARCHAR2(20),
  CIDADE_COBRANCA VARCHAR2(60),
  CAIXA_POSTAL VARCHAR2(10),
  UF_COBRANCA VARCHAR2(2),
  E_MAIL_COBRANCA VARCHAR2(100),
  FONE_COBRANCA VARCHAR2(20),
  FAX_COBRANCA VARCHAR2(20),
  CAIXA_POSTAL_COBRANCA VARCHAR2(10),
  CODIGO_CONTA_CONTABIL NUMBER(10),
  PONTO_REFERENCIA VARCHAR2(100),
  SEQUENCIAL_TIPO_CLIENTE NUMBER(10),
  CIDADE VARCHAR2(60),
  CODIGO_CIDADE NUMBER(10),                -- ZORDA_FIN.CIDADE.ID_CIDADE of the CEP, repeated by the entity's saves
  ORIGEM VARCHAR2(1) DEFAULT 'C',          -- 'C' registered here; only such customer roles may be deleted
  LIMITE_CREDITO_AJUSTADO NUMBER(15,2),    -- the limit asked for a new customer
  LATITUDE                NUMBER(12,8),
  LONGITUDE               NUMBER(12,8),
  ATIVO_SAFE_TRACE        NUMBER(1)     DEFAULT 0,  -- 1: takes part in the meat traceability service
  EXIGE_INF_PEDIDO_COMPRA_XML NUMBER(1) DEFAULT 0,  -- 1: its orders carry its purchase-order number
  CODIGO_MODALIDADE_FRETE NUMBER(2),       -- the client's own freight modality (NF-e)
  COBRAR_FRETE_VENDA      NUMBER(1)     DEFAULT 0,  -- 1: the freight of its orders is charged to it
  ID_PAIS                 NUMBER(5),                -- the client's country (ZORDA_FIS.PAIS), also of a foreign client
  PERMITIR_DESCONTO_ESPECIAL NUMBER(1) DEFAULT 0,
  REGIME_RICMS_DECRETO_49113 NUMBER(1) DEFAULT 0,   -- 1: under the RICMS regime of that decree
  CONTATO                 VARCHAR2(60),
  ID_INTEGRACAO_RAVEX     VARCHAR2(60),   -- reference point at Ravex
  ID_UF_RAVEX             VARCHAR2(60),   -- state and city ids at Ravex
  ID_CIDADE_RAVEX         VARCHAR2(60),
  CONSTRAINT PK_CLIENTE PRIMARY KEY (CODIGO_CLIENTE)
);

-- The customers as the entity registry reads them.
CREATE VIEW ZORDA_FIN.V_CLIENTE AS
SELECT C.* FROM ZORDA_FIN.CLIENTE C;

-- Credit-limit requests of customers; SITUACAO 'P' pending.
CREATE SEQUENCE ZORDA_FIN.SQ_LIMITE_SOLICITACAO START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_FIN.LIMITE_SOLICITACAO (
  ID_LIMITE_SOLICITACAO NUMBER(10)   NOT NULL,
  CODIGO_CLIENTE        NUMBER(10)   NOT NULL,
  DATA                  DATE,
  USUARIO               VARCHAR2(30),
  VALOR_SOLICITADO      NUMBER(15,2),
  SITUACAO              VARCHAR2(1),
  MOTIVO                VARCHAR2(200),
  CONSTRAINT PK_LIMITE_SOLICITACAO PRIMARY KEY (ID_LIMITE_SOLICITACAO)
);

CREATE TABLE ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (
  ID_HISTORICO_BLOQUEIO NUMBER(10)    NOT NULL,
  DATA                  DATE,
  MOTIVO                VARCHAR2(200),
  TIPO                  VARCHAR2(1),          -- 'B' block, other values release
  CODIGO_CLIENTE        NUMBER(10)    NOT NULL,
  USUARIO               VARCHAR2(30),
  TIPO_MOTIVO           NUMBER(3),            -- 7 blocked by the registry check
  CONSTRAINT PK_HISTORICO_BLOQUEIO_CLIENTE PRIMARY KEY (ID_HISTORICO_BLOQUEIO),
  CONSTRAINT FK_HISTORICO_BLOQUEIO_CLIENTE FOREIGN KEY (CODIGO_CLIENTE)
    REFERENCES ZORDA_FIN.CLIENTE (CODIGO_CLIENTE)
);

CREATE TABLE ZORDA_FIN.OCORRENCIA_CLIENTE (
  SEQUENCIAL_OCORRENCIA_CLIENTE NUMBER(10)    NOT NULL,
  CODIGO_CLIENTE                NUMBER(10)    NOT NULL,
  DATA                          DATE,
  TIPO_CONSULTA                 VARCHAR2(1),  -- 'Z' automatic registry consultation
  TIPO_OCORRENCIA               NUMBER(3),
  HISTORICO                     VARCHAR2(500),
  DATA_CRIACAO                  DATE,
  USUARIO                       VARCHAR2(30),
  NOME_ARQUIVO                  VARCHAR2(100),
  ARQUIVO                       CLOB,
  CONSTRAINT PK_OCORRENCIA_CLIENTE PRIMARY KEY (SEQUENCIAL_OCORRENCIA_CLIENTE),
  CONSTRAINT FK_OCORRENCIA_CLIENTE FOREIGN KEY (CODIGO_CLIENTE)
    REFERENCES ZORDA_FIN.CLIENTE (CODIGO_CLIENTE)
);
