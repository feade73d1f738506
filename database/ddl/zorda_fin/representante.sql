-- Commission types of sales agents; COMPOSICAO 'R' marks a butcher who buys for resale.
CREATE TABLE ZORDA_FIN.TIPO_COMISSAO (
  ID_TIPO_COMISSAO NUMBER(10)    NOT NULL,
  DESCRICAO        VARCHAR2(60),
  COMPOSICAO       VARCHAR2(1),
  CONSTRAINT PK_TIPO_COMISSAO PRIMARY KEY (ID_TIPO_COMISSAO)
);

-- Sales agents of the orders.
CREATE TABLE ZORDA_FIN.REPRESENTANTE (
  CODIGO_REPRESENTANTE NUMBER(10)    NOT NULL,
  RAZAO_SOCIAL         VARCHAR2(100),
  NOME_FANTASIA        VARCHAR2(60),
  ID_ENTIDADE          NUMBER(10),
  ID_TIPO_COMISSAO     NUMBER(10),
  CGC_CPF          VARCHAR2(18),
  TIPO_AGENTE      VARCHAR2(1),   -- 'S' and 'G' may type orders for other agents
  VENDA_PADRAO     VARCHAR2(2),   -- default sale form of its orders
  FONE             VARCHAR2(20),
  -- Master data repeated from the entity on each of its saves.
  TIPO_PESSOA           VARCHAR2(1),
  INSCRICAO_ESTADUAL_RG VARCHAR2(20),
  CEP                   VARCHAR2(9),
  ENDERECO              VARCHAR2(100),
  NUMERO                VARCHAR2(10),
  BAIRRO                VARCHAR2(60),
  CIDADE                VARCHAR2(60),
  UF                    VARCHAR2(2),
  CAIXA_POSTAL          VARCHAR2(10),
  E_MAIL                VARCHAR2(200),
  FAX                   VARCHAR2(20),
  FONE_CELULAR          VARCHAR2(20),
  DESCONTO_PROMOCIONAL NUMBER(1) DEFAULT 0,  -- 1: may grant a promotional discount
  DESCONTO_CONCEDIDO NUMBER(1) DEFAULT 0,    -- 1: may grant a financial discount
  DESCONTO_ESPECIAL NUMBER(1) DEFAULT 0,     -- 1: may grant a special discount
  CONSTRAINT PK_REPRESENTANTE PRIMARY KEY (CODIGO_REPRESENTANTE)
);
