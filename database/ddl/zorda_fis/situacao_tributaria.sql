-- ICMS tax situation codes. DIFERIMENTO 1: the situation defers the tax, and the screens let the
-- deferred amount be typed.
CREATE TABLE ZORDA_FIS.SITUACAO_TRIBUTARIA (
  CODIGO_SITUACAO_TRIBUTARIA VARCHAR2(3)   NOT NULL,
  DESCRICAO                  VARCHAR2(100),
  DIFERIMENTO                NUMBER(1)     DEFAULT 0,
  CODIGO_TIPO_TRIBUTACAO     NUMBER(5),              -- 1 taxed
  SUBSTITUICAO_TRIBUTARIA    NUMBER(1)     DEFAULT 0,
  TIPO_TRIBUTACAO_ICMS       NUMBER(1),              -- 1 taxed: the base may be reduced
  TIPO_REDUCAO_ICMS          NUMBER(1),              -- with TIPO_TRIBUTACAO_ICMS 1: 0 no base reduction
  CONSTRAINT PK_SITUACAO_TRIBUTARIA PRIMARY KEY (CODIGO_SITUACAO_TRIBUTARIA)
);
