-- Registries the sales parameters point to, with the columns the parameter list reads.

CREATE TABLE ZORDA_FIS.CONTA_CONTABIL (
  CODIGO_CONTA_CONTABIL        NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  CONTA                        NUMBER(10),
  CODIGO_EMPRESA               NUMBER(5),
  ATIVA                        NUMBER(1)  DEFAULT 1,
  VISIVEL_FINANCEIRO           NUMBER(1)  DEFAULT 1,
  POSSUI_CENTRO_CUSTO          NUMBER(1)  DEFAULT 0,  -- 1: a posting needs a cost object
  CODIGO_CONTA_SUPERIOR        NUMBER(10),            -- the synthetic account it sums into
  CLASSIFICACAO                VARCHAR2(30),
  TIPO_CLASSIFICACAO           VARCHAR2(1),           -- D despesas, R receitas, C custo, A ativo, P passivo
  CONSTRAINT PK_CONTA_CONTABIL PRIMARY KEY (CODIGO_CONTA_CONTABIL)
);

CREATE TABLE ZORDA_FIS.TIPO_IMPOSTO (
  CODIGO_TIPO_IMPOSTO          NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  RETENCAO_FONTE             NUMBER(1) DEFAULT 0,
  BASE_CALCULO_CUMULATIVA    NUMBER(1) DEFAULT 0,
  TIPO_ALIQUOTA_IMP_RETENCAO VARCHAR2(1),
  CONSTRAINT PK_TIPO_IMPOSTO PRIMARY KEY (CODIGO_TIPO_IMPOSTO)
);
