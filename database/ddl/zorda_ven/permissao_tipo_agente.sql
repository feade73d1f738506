-- The agent types a database user may see in a company's sales screens (ID_PARAMETRO is the
-- company of the parameter row). A company with rows here shows agents by type
-- (ZORDA_VEN.PARAMETROS.VISUALIZAR_TIPO_AGENTE = 1).
CREATE SEQUENCE ZORDA_VEN.SQ_PERMISSAO_TIPO_AGENTE START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_VEN.PERMISSAO_TIPO_AGENTE (
  ID_PERMISSAO_TIPO_AGENTE     NUMBER(10) NOT NULL,
  ID_PARAMETRO                 NUMBER(5)  NOT NULL,
  USUARIO                      VARCHAR2(30),
  GERENTE                      NUMBER(1)  DEFAULT 0,
  SUPERVISOR                   NUMBER(1)  DEFAULT 0,
  VENDEDOR                     NUMBER(1)  DEFAULT 0,
  REPRESENTANTE                NUMBER(1)  DEFAULT 0,
  REVENDA                      NUMBER(1)  DEFAULT 0,
  SUPLENTE                     NUMBER(1)  DEFAULT 0,
  PROMOTOR                     NUMBER(1)  DEFAULT 0,
  DEMONSTRADOR                 NUMBER(1)  DEFAULT 0,
  CONSTRAINT PK_PERMISSAO_TIPO_AGENTE PRIMARY KEY (ID_PERMISSAO_TIPO_AGENTE)
);
