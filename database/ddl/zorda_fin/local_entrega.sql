-- Delivery places of a client other than its main address; an order may name one
-- (ZORDA_VEN.PEDIDO.SEQUENCIAL_LOCAL_ENTREGA).
CREATE TABLE ZORDA_FIN.LOCAL_ENTREGA (
  SEQUENCIAL_LOCAL_ENTREGA NUMBER(10)    NOT NULL,
  CODIGO_CLIENTE           NUMBER(10),
  NOME                     VARCHAR2(100),
  FILIAL                   VARCHAR2(60),   -- the client's branch the place is
  ENDERECO                 VARCHAR2(100),
  NUMERO                   VARCHAR2(10),
  BAIRRO                   VARCHAR2(60),
  CIDADE                   VARCHAR2(60),
  CEP                      VARCHAR2(9),
  UF                       VARCHAR2(2),
  CODIGO_LOCAL             VARCHAR2(30),  -- the place's code at the trip-monitoring service
  LATITUDE                 NUMBER(12,8),
  LONGITUDE                NUMBER(12,8),
  ID_UF_RAVEX              VARCHAR2(60),  -- state and city ids at Ravex
  ID_CIDADE_RAVEX          VARCHAR2(60),
  CONSTRAINT PK_LOCAL_ENTREGA PRIMARY KEY (SEQUENCIAL_LOCAL_ENTREGA)
);
