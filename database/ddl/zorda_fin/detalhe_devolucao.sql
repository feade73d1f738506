-- What the return details read: the reason and kind of a returned item, the release columns of the
-- agents' current account (its kind, user, release date and rate) and the remittance and bank return
-- an instruction went out in and came back from.
ALTER TABLE ZORDA_VEN.ITEM_PEDIDO ADD (
  CODIGO_MOTIVO_DEVOLUCAO_VENDA NUMBER(10),   -- ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA of the returned quantity
  TIPO_DEVOLUCAO                VARCHAR2(1)   -- 'D', 'B', 'Q', 'R' or 'O'
);

ALTER TABLE ZORDA_FIN.CONTA_CORRENTE_AGENTE ADD (
  TIPO_LIBERACAO                VARCHAR2(1),  -- 'D': a reversal of the commission
  USUARIO                       VARCHAR2(30),
  DATA                          DATE,         -- released on
  ALIQUOTA_COMISSAO             NUMBER(7,4)
);

CREATE TABLE ZORDA_FIN.REMESSA (
  SEQUENCIAL_REMESSA            NUMBER(10)    NOT NULL,
  NUMERO_REMESSA                NUMBER(10),
  DATA_REMESSA                  DATE,
  CONSTRAINT PK_REMESSA PRIMARY KEY (SEQUENCIAL_REMESSA)
);

CREATE TABLE ZORDA_FIN.RETORNO (
  SEQUENCIAL_RETORNO            NUMBER(10)    NOT NULL,
  DATA_RETORNO                  DATE,
  CONSTRAINT PK_RETORNO PRIMARY KEY (SEQUENCIAL_RETORNO)
);
