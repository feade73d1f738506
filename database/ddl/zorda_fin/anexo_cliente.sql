-- Records attached to a client (registry consultations among them: the Sintegra consultation made
-- for an order names the order at characters 39 to 46 of its observation).
CREATE TABLE ZORDA_FIN.ANEXO_CLIENTE (
  ID_ANEXO_CLIENTE        NUMBER(10)    NOT NULL,
  CODIGO_CLIENTE          NUMBER(10)    NOT NULL,
  DATA                    DATE,
  OBSERVACAO              VARCHAR2(400),
  CONSTRAINT PK_ANEXO_CLIENTE PRIMARY KEY (ID_ANEXO_CLIENTE)
);
