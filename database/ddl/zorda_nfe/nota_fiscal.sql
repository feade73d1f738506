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
  SEQUENCIAL_NOTA     NUMBER(10),     -- the outgoing invoice (ZORDA_MAT.NOTA_SAIDA)
  TIPO_DOCUMENTO      NUMBER(1),      -- 1 outgoing
  CONSTRAINT PK_NOTA_FISCAL PRIMARY KEY (ID_NOTA_FISCAL)
);
