-- Electronic invoices (NF-e) of the e-document manager. SITUACAO: 'D' typed, 'P' processing, 'A'
-- authorised, 'G' denied, 'C' cancelled. FORMA_EMISSAO: 1 normal, 2 to 5 contingency.
CREATE SEQUENCE ZORDA_NFE.SQ_NOTA_FISCAL START WITH 100001 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_NFE.NOTA_FISCAL (
  ID_NOTA_FISCAL    NUMBER(10)    NOT NULL,
  CODIGO_EMPRESA    NUMBER(5),
  SITUACAO          VARCHAR2(1),
  FORMA_EMISSAO     NUMBER(1)     DEFAULT 1,
  ESPECIE           VARCHAR2(5),
  SERIE             VARCHAR2(3),
  NUMERO_DOCUMENTO  NUMBER(10),
  DATA_EMISSAO      DATE,
  NOME_DEST         VARCHAR2(100),
  LINHA_DIGITAVEL   VARCHAR2(4000),         -- boleto digitable lines printed on the DANFE
  ID_MODELO_DOCUMENTO_EFD NUMBER(10),       -- ZORDA_FIS.MODELO_DOCUMENTO_EFD
  ID_ENTIDADE_DEST  NUMBER(10),             -- recipient (ZORDA_VEN.ENTIDADE)
  ID_INTEGRACAO_MONITORAMENTO VARCHAR2(60), -- invoice sent to the trip-monitoring service
  -- What the e-document manager lists
  TIPO_DOCUMENTO    NUMBER(1)     DEFAULT 1,  -- 1 outgoing, 0 inbound
  ORIGEM            VARCHAR2(2),              -- 'A' billing run, 'M' manual, 'FE' cattle settlement
  SEQUENCIAL_NOTA   NUMBER(10),               -- the invoice behind the NF-e (NOTA_SAIDA or NOTA_ENTRADA)
  CHAVE_ACESSO      VARCHAR2(44),
  MODELO            VARCHAR2(2)   DEFAULT '55',
  VALOR_TOTAL       NUMBER(15,2),
  DATA_CRIACAO      DATE          DEFAULT SYSDATE,
  USUARIO           VARCHAR2(30),             -- who issued it ("Feito por")
  PROTOCOLO         VARCHAR2(30),
  DATA_AUTORIZACAO  DATE,
  PROTOCOLO_CANCELAMENTO VARCHAR2(30),
  DATA_CANCELAMENTO DATE,
  USUARIO_CANCELAMENTO VARCHAR2(30),
  -- What the NF-e send records
  USUARIO_TRANSMISSAO VARCHAR2(30),           -- the database user of the last transmission
  NUMERO_PROTOCOLO  VARCHAR2(30),             -- authorisation protocol
  ARQUIVO_NFE       CLOB,                     -- the authorised XML
  ARQUIVO_TX2       CLOB,                     -- the TX2 text last sent
  JUSTIFICATIVA_CONTINGENCIA VARCHAR2(256),   -- reason of a contingency emission
  NUMERO_PROTOCOLO_CANCELAMENTO VARCHAR2(30),
  XML_CANCELAMENTO  CLOB,
  JUSTIFICATIVA_CANCELAMENTO VARCHAR2(256),
  SEQUENCIAL_TRANSPORTADORA NUMBER(10),      -- the carrier (ZORDA_VEN.TRANSPORTADORA)
  -- The recipient as the NF-e names it (TIPO_DEST 'F', 'J' or 'E' foreign) and the weights it declares
  CNPJ_CPF_DEST           VARCHAR2(18),
  LOGRADOURO_DEST         VARCHAR2(100),
  NUMERO_DEST             VARCHAR2(10),
  BAIRRO_DEST             VARCHAR2(60),
  CEP_DEST                VARCHAR2(9),
  CODIGO_MUNICIPIO_DEST   NUMBER(10),
  MUNICIPIO_DEST          VARCHAR2(60),
  INSCRICAO_ESTADUAL_DEST VARCHAR2(20),
  TIPO_DEST               VARCHAR2(1),
  PESO_BRUTO              NUMBER(15,3),
  PESO_LIQUIDO            NUMBER(15,3),
  CONSTRAINT PK_NOTA_FISCAL PRIMARY KEY (ID_NOTA_FISCAL)
);
