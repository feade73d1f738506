-- Employees; USERNAME links an employee to the database user it logs in as.
CREATE TABLE ZORDA_RH.FUNCIONARIO (
  CODIGO_FUNCIONARIO             NUMBER(10)    NOT NULL,
  NOME                           VARCHAR2(100) NOT NULL,
  USERNAME                       VARCHAR2(30),
  CPF                            VARCHAR2(14),
  CODIGO_EMPRESA                 NUMBER(5),
  CODIGO_FUNCAO                  NUMBER(5),
  ID_ENTIDADE                    NUMBER(10),
  LIBERA_CARREGAMENTO_DIVERGENTE NUMBER(1)     DEFAULT 0,
  LIBERA_PEDIDO_SEM_SINTEGRA     NUMBER(1)     DEFAULT 0,  -- may release a load with clients not consulted
  PERMITE_CLIENTE_DEV_ROMANEIO   NUMBER(1)     DEFAULT 0,  -- may return a client with overdue titles to a load
  CTE_PERMITIR_FATURAR           NUMBER(1)     DEFAULT 1,  -- 0: may not bill a CT-e (null counts as 1)
  ATIVO                          NUMBER(1)     DEFAULT 1,
  DATA_ADMISSAO                  DATE,
  CONSTRAINT PK_FUNCIONARIO PRIMARY KEY (CODIGO_FUNCIONARIO),
  CONSTRAINT FK_FUNCIONARIO_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES ZORDA_FIS.EMPRESA (CODIGO_EMPRESA)
);
CREATE UNIQUE INDEX ZORDA_RH.UK_FUNCIONARIO_USERNAME ON ZORDA_RH.FUNCIONARIO (USERNAME);
