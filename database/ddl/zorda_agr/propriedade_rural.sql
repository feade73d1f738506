-- The clients' rural properties an agricultural company delivers to (an outgoing invoice's
-- ID_PROPRIEDADE_RURAL); COMPLEMENTO is the itinerary to reach it.
CREATE TABLE ZORDA_AGR.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL    NUMBER(10)    NOT NULL,
  CODIGO_CLIENTE          NUMBER(10),
  NOME                    VARCHAR2(100),
  ENDERECO                VARCHAR2(100),
  COMPLEMENTO             VARCHAR2(200),
  CEP                     VARCHAR2(9),
  ID_CIDADE               NUMBER(10),   -- ZORDA_FIN.CIDADE
  INSCRICAO_ESTADUAL      VARCHAR2(20), -- the property's own state registration (the NF-e's recipient)
  FONE                    VARCHAR2(20),
  CONSTRAINT PK_PROPRIEDADE_RURAL PRIMARY KEY (ID_PROPRIEDADE_RURAL)
);
-- The property's town and state as the Tavrelli return form prints them in place of the client's.
ALTER TABLE ZORDA_AGR.PROPRIEDADE_RURAL ADD (
  CIDADE VARCHAR2(60),
  UF     VARCHAR2(2)
);
