-- Registries the sales parameters point to, with the columns the parameter list reads.

CREATE TABLE ZORDA_PCP.SETOR_INDUSTRIA (
  ID_SETOR_INDUSTRIA           NUMBER(10) NOT NULL,
  CODIGO_SETOR                 VARCHAR2(10),
  DESCRICAO                    VARCHAR2(100),
  ATIVO                        NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_SETOR_INDUSTRIA PRIMARY KEY (ID_SETOR_INDUSTRIA)
);

CREATE TABLE ZORDA_PCP.MOTIVO_BLOQUEIO (
  ID_MOTIVO_BLOQUEIO           NUMBER(10) NOT NULL,
  CODIGO_MOTIVO_BLOQUEIO       VARCHAR2(10),
  DESCRICAO                    VARCHAR2(100),
  TIPO                         VARCHAR2(1),  -- 'B' a block reason
  ATIVO                        NUMBER(1) DEFAULT 1,
  CONSTRAINT PK_MOTIVO_BLOQUEIO PRIMARY KEY (ID_MOTIVO_BLOQUEIO)
);
