-- Customers pre-registered outside the system, waiting to be carried out into entities ('P'
-- pending) or cancelled with a reason ('C').
CREATE SEQUENCE ZORDA_VEN.SQ_ENTIDADE_PRE_CADASTRO START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_VEN.ENTIDADE_PRE_CADASTRO (
  ID_ENTIDADE_PRE_CADASTRO NUMBER(10)     NOT NULL,
  ID_ENTIDADE              NUMBER(10),             -- the entity created from it
  RAZAO_SOCIAL             VARCHAR2(100),
  FANTASIA                 VARCHAR2(100),
  ENDERECO                 VARCHAR2(100),
  ENDERECO_NUMERO          VARCHAR2(10),
  ENDERECO_COMPLEMENTO     VARCHAR2(100),
  ENDERECO_BAIRRO          VARCHAR2(60),
  CIDADE                   VARCHAR2(60),
  CEP                      VARCHAR2(9),
  UF                       VARCHAR2(2),
  ID_PAIS                  NUMBER(5),
  E_MAIL                   VARCHAR2(100),
  CAIXA_POSTAL             VARCHAR2(20),
  FONE                     VARCHAR2(20),
  FAX                      VARCHAR2(20),
  CELULAR                  VARCHAR2(20),
  CONTATO                  VARCHAR2(150),
  TIPO_ENTIDADE            VARCHAR2(1),            -- J, F or E
  CPF_CNPJ                 VARCHAR2(20),
  RG_INSCRICAO             VARCHAR2(20),
  INSCRICAO_MUNICIPAL      VARCHAR2(20),
  DATA_EFETIVACAO          DATE,
  DATA_CADASTRO            DATE,
  DATA_NASCIMENTO          DATE,
  DATA_CANCELAMENTO        DATE,
  SITUACAO                 VARCHAR2(1)   DEFAULT 'P',  -- 'P' pending, 'C' cancelled
  MOTIVO_CANCELAMENTO      VARCHAR2(500),
  SUGESTAO_LIMITE_CREDITO  NUMBER(15,2),
  SEQUENCIAL_REGIAO_VENDA  NUMBER(10),
  SEQUENCIAL_TABELA_PRECO  NUMBER(10),
  USUARIO_CRIACAO          VARCHAR2(30),
  OBSERVACAO               VARCHAR2(2000),
  CODIGO_REPRESENTANTE     NUMBER(10),
  USUARIO_CRIACAO_EFETIVA  VARCHAR2(30),
  CONSTRAINT PK_ENTIDADE_PRE_CADASTRO PRIMARY KEY (ID_ENTIDADE_PRE_CADASTRO)
);
