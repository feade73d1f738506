-- Registries the sales parameters point to, with the columns the parameter list reads.

CREATE TABLE ZORDA.MODELO_DOCUMENTO (
  ID_MODELO_DOCUMENTO          NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  TIPO                         VARCHAR2(1),     -- 'R' report template (MODELO holds its text), else an office document
  NOME_ARQUIVO                 VARCHAR2(200),   -- file name (with extension) the office document is written under
  MODELO                       BLOB,
  ID_GRUPO_DOCUMENTO_PASTA     NUMBER(10),      -- the folder whose group's users may print it
  CONSTRAINT PK_MODELO_DOCUMENTO PRIMARY KEY (ID_MODELO_DOCUMENTO)
);
