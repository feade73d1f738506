-- Finance parameters, one row per company.
CREATE TABLE ZORDA_FIN.PARAMETROS (
  CODIGO_EMPRESA      NUMBER(5) NOT NULL,
  ENVIAR_EMAIL_BOLETO NUMBER(1),             -- 1: boletos go with the NF-e e-mail (null counts as 0)
  CONSTRAINT PK_PARAMETROS_FIN PRIMARY KEY (CODIGO_EMPRESA)
);
