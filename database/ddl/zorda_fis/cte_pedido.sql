-- Freight-document orders: a carrier's (issuer entity) standing order for CT-e issue. SITUACAO 'A'
-- open, 'F' closed, 'C' cancelled; the balance is ZORDA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE.
CREATE TABLE ZORDA_FIS.CTE_PEDIDO (
  ID_CTE_PEDIDO         NUMBER(10)    NOT NULL,
  ID_ENTIDADE_EMITENTE  NUMBER(10),
  SITUACAO              VARCHAR2(1)   DEFAULT 'A',
  VALOR_TOTAL           NUMBER(15,2)  DEFAULT 0,
  VALOR_UTILIZADO       NUMBER(15,2)  DEFAULT 0,
  DATA_EMISSAO          DATE,
  ID_REMETENTE          NUMBER(10),     -- the sender entity
  CODIGO_EMPRESA        NUMBER(5),
  CONSTRAINT PK_CTE_PEDIDO PRIMARY KEY (ID_CTE_PEDIDO)
);
