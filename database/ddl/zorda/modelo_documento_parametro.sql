-- Parameters of a document model: NOME is the SQL parameter name of its data queries (and its input
-- control's name), LABEL the caption, ORDEM the screen order; PARAMETRO_INTERNO = 1 keeps it off the
-- screen, PESQUISA_DESCRICAO = 1 gives it a lookup through ID_MODELO_DOCUMENTO_QUERY.
CREATE TABLE ZORDA.MODELO_DOCUMENTO_PARAMETRO (
  ID_MODELO_DOCUMENTO        NUMBER(10)    NOT NULL,
  NOME                       VARCHAR2(60)  NOT NULL,
  LABEL                      VARCHAR2(100),
  TIPO                       VARCHAR2(20),
  VALOR_DEFAULT              VARCHAR2(200),
  TAMANHO                    NUMBER(5),
  ORDEM                      NUMBER(5),
  PESQUISA_DESCRICAO         NUMBER(1),
  ID_MODELO_DOCUMENTO_QUERY  NUMBER(10),
  PARAMETRO_INTERNO          NUMBER(1),
  CONSTRAINT PK_MODELO_DOCUMENTO_PARAMETRO PRIMARY KEY (ID_MODELO_DOCUMENTO, NOME)
);
