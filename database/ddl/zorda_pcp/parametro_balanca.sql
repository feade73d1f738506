-- Scale settings of a workstation (ESTACAO: the workstation name) in a company.
CREATE TABLE ZORDA_PCP.PARAMETRO_BALANCA (
  ESTACAO                      VARCHAR2(100) NOT NULL,
  CODIGO_EMPRESA               NUMBER(5)     NOT NULL,
  PERMITE_ENDERECAR_CAMARA     NUMBER(1)     DEFAULT 0,  -- 1: the station may address chambers
  CONSTRAINT PK_PARAMETRO_BALANCA PRIMARY KEY (ESTACAO, CODIGO_EMPRESA)
);
