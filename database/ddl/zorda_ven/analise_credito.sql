-- Credit analysis: the kinds of analysis a client's credit may follow (an outside supplier shows its
-- logo in the order editor) and, per company and user, whether credit-limit requests may be made.
CREATE TABLE ZORDA_FIN.TIPO_ANALISE_CREDITO (
  ID_TIPO_ANALISE_CREDITO NUMBER(10)   NOT NULL,
  DESCRICAO               VARCHAR2(60),
  SUPPLIER_LOGOTIPO       BLOB,          -- the supplier's logo (JPEG)
  -- 1: an invoice emitted in FS-DA contingency has its billing sent to Supplier Pay while it is
  -- still in processing; 0: only once authorised.
  SUPPLIER_ENVIO_NFE_FSDA NUMBER(1)      DEFAULT 0,
  CONSTRAINT PK_TIPO_ANALISE_CREDITO PRIMARY KEY (ID_TIPO_ANALISE_CREDITO)
);

CREATE TABLE ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (
  CODIGO_EMPRESA    NUMBER(5)    NOT NULL,
  USUARIO           VARCHAR2(30) NOT NULL,
  SOLICITAR_CREDITO NUMBER(1)    DEFAULT 0,  -- 1: the user may request a credit limit
  ID_PERMISSAO_CREDITO NUMBER(10),         -- ZORDA_VEN.SQ_PERMISSAO_ANALISE_CREDITO
  APROVAR_CREDITO   NUMBER(1)    DEFAULT 0,  -- 1: the user may approve a credit limit
  CONSTRAINT PK_PERMISSAO_ANALISE_CREDITO PRIMARY KEY (CODIGO_EMPRESA, USUARIO)
);
CREATE SEQUENCE ZORDA_VEN.SQ_PERMISSAO_ANALISE_CREDITO START WITH 1 INCREMENT BY 1 NOCACHE;

-- Default commission of an agent's sales per product line, optionally for one price table only
-- (ZORDA_VEN.PKG_PEDIDO.COMISSAO: the table's own row wins over the line's row without table).
CREATE TABLE ZORDA_VEN.COMISSAO_LINHA_REPRESENTANTE (
  CODIGO_REPRESENTANTE     NUMBER(10)  NOT NULL,
  SEQUENCIAL_LINHA_PRODUTO NUMBER(10)  NOT NULL,
  SEQUENCIAL_TABELA_PRECO  NUMBER(10),
  PERCENTUAL               NUMBER(7,4)
);
