-- Card transactions of an order, one row per event the card checkout recorded: the link created or
-- queried ('A'), a payment found by link ('P') or by the acquirer's order number ('F'), a capture
-- ('V'), a cancellation, refusal, expiry or void ('C'). Only ever appended to.
CREATE SEQUENCE ZORDA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (
  ID_HISTORICO_TRANSACAO_CARTAO NUMBER(10)    NOT NULL,
  SEQUENCIAL_PEDIDO             NUMBER(10)    NOT NULL,
  OPERACAO                      VARCHAR2(1),
  DATA                          DATE,          -- local time of recording
  DATA_EVENTO                   DATE,
  VIGENCIA_AUTORIZACAO          DATE,          -- until when the authorisation holds
  VALOR                         NUMBER(15,2),
  STATUS                        NUMBER(2),     -- 1 pending ... 8 chargeback, 0 unrecognised
  BANDEIRA                      VARCHAR2(50),
  CODIGO_AUTORIZACAO            VARCHAR2(50),
  LINK_PREAUTORIZACAO           VARCHAR2(500),
  MOTIVO                        VARCHAR2(100),
  CONSTRAINT PK_HISTORICO_TRANSACAO_CARTAO PRIMARY KEY (ID_HISTORICO_TRANSACAO_CARTAO),
  CONSTRAINT FK_HISTORICO_TRANSACAO_PEDIDO FOREIGN KEY (SEQUENCIAL_PEDIDO)
    REFERENCES ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO)
);
CREATE INDEX ZORDA_VEN.IX_HISTORICO_TRANSACAO_PEDIDO ON ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (SEQUENCIAL_PEDIDO);
