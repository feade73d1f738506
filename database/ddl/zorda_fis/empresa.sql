-- Companies of the group. RAMO_ATIVIDADE is the business line: 'FRIG' meat packing, 'SOAP' soap and
-- by-products, 'AGRI' agribusiness, 'TRAN' transport, 'OUTR' other
-- lines (their bulk items typed item by item on the load's closing).
CREATE TABLE ZORDA_FIS.EMPRESA (
  CODIGO_EMPRESA                NUMBER(5)     NOT NULL,
  RAZAO_SOCIAL                  VARCHAR2(100) NOT NULL,
  NOME_FANTASIA                 VARCHAR2(60),
  CGC                           VARCHAR2(18),          -- CNPJ, '99.999.999/9999-99'
  INSCRICAO_ESTADUAL            VARCHAR2(20),
  ENDERECO                      VARCHAR2(100),
  NUMERO                        VARCHAR2(10),
  BAIRRO                        VARCHAR2(60),
  CIDADE                        VARCHAR2(60),
  UF                            CHAR(2),
  CEP                           VARCHAR2(9),
  FONE                          VARCHAR2(20),
  FAX                           VARCHAR2(20),
  ID_PAIS                       NUMBER(5),
  CODIGO_EMPRESA_LOCAL          NUMBER(5),
  CODIGO_INDICE                 NUMBER(5),             -- the company's currency (ZORDA_FIN.INDICE)
  RAMO_ATIVIDADE                VARCHAR2(4)   DEFAULT 'FRIG' NOT NULL,
  LOGOTIPO                      BLOB,
  -- Outgoing mail of the billing run
  SMTP                          VARCHAR2(100),
  POP3                          VARCHAR2(100),
  PORTA                         NUMBER(5),
  MAIL_FATURAMENTO_SAIDA        VARCHAR2(100),
  SENHA_FATURAMENTO             VARCHAR2(100),
  POSSUI_CONEXAO_SEGURA_SSL     NUMBER(1)     DEFAULT 0,
  UTILIZA_AUTENTICACAO_SERVIDOR NUMBER(1)     DEFAULT 0,
  GRAVAR_SENHA_AUTENTICACAO     NUMBER(1)     DEFAULT 0,
  DATA_CADASTRO                 DATE          DEFAULT SYSDATE,
  SIF                           VARCHAR2(10),          -- federal inspection service number
  INSCRICAO_MUNICIPAL           VARCHAR2(20),
  CNAE                          VARCHAR2(10),
  ESTABELECIMENTO_ORIGEM        VARCHAR2(100),         -- the establishment of origin the certificates print
  EMAIL_FINANCEIRO              VARCHAR2(100),
  TIPO_PESSOA                   VARCHAR2(1),           -- 'J' legal person, 'F' natural person
  INCIDENCIA_TRIB_PIS_COFINS    NUMBER(1),    -- 1 or NULL non-cumulative PIS/COFINS, else cumulative
  PARTICIPA_CREDITO_COBRANCA    NUMBER(1),             -- 1: takes part in the group's shared credit and collection
  CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA),
  CONSTRAINT CK_EMPRESA_RAMO_ATIVIDADE CHECK (RAMO_ATIVIDADE IN ('FRIG', 'SOAP', 'AGRI', 'TRAN', 'OUTR'))
);
CREATE UNIQUE INDEX ZORDA_FIS.UK_EMPRESA_CGC ON ZORDA_FIS.EMPRESA (CGC);

-- The IBGE code of the company's city, which its NFS-e name as the place of the service.
ALTER TABLE ZORDA_FIS.EMPRESA ADD (
  CODIGO_IBGE_CIDADE VARCHAR2(7)
);
