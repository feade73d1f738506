-- What the trip sent to the trip-monitoring service reads besides the load, its orders and invoices:
-- units of measure, packagings and the boxes (entry lots) produced and shipped.
CREATE TABLE ZORDA_MAT.UNIDADE_MEDIDA (
  CODIGO_UNIDADE_MEDIDA VARCHAR2(6)   NOT NULL,
  DESCRICAO             VARCHAR2(60),
  CONSTRAINT PK_UNIDADE_MEDIDA PRIMARY KEY (CODIGO_UNIDADE_MEDIDA)
);

CREATE TABLE ZORDA_VEN.EMBALAGEM (
  ID_EMBALAGEM          NUMBER(10)    NOT NULL,
  DESCRICAO             VARCHAR2(60),
  EMBALAGEM_INDIVIDUAL  NUMBER(12,3),   -- weight of one inner packaging
  QUANTIDADE_EMBALAGEM  NUMBER(10),     -- inner packagings per box
  PESO                  NUMBER(12,3),   -- weight of the box itself
  EMBALAGEM_COLETIVA    NUMBER(12,3),   -- weight of the outer packaging
  CONSTRAINT PK_EMBALAGEM PRIMARY KEY (ID_EMBALAGEM)
);

-- One box produced (an entry lot): where it was made, its dates and tare, the pallet it shipped on.
CREATE TABLE ZORDA_PCP.LOTE_ENTRADA (
  ID_LOTE_ENTRADA          NUMBER(10)    NOT NULL,
  SEQUENCIAL_PRODUTO       NUMBER(10),
  ID_TABELA_PCP            NUMBER(10),     -- production table (ZORDA_PCP.TABELA_PCP)
  ID_ITEM_RECEPCAO_PRODUTO NUMBER(10),     -- receiving line of a box bought in
  NUMERO_CAIXA             VARCHAR2(30),
  QUANTIDADE               NUMBER(15,3),
  PESO                     NUMBER(15,3),
  TARA_TOTAL               NUMBER(12,3),
  DATA_PRODUCAO            DATE,
  DATA_VALIDADE            DATE,
  DATA_ABATE               DATE,
  CODIGO_SIF               VARCHAR2(10),
  ID_PALLET_EXPEDICAO      NUMBER(10),
  ID_ITEM_PEDIDO_LOTE      NUMBER(10),     -- the order item's box it was shipped as (ITEM_PEDIDO_LOTE)
  CONSTRAINT PK_LOTE_ENTRADA PRIMARY KEY (ID_LOTE_ENTRADA)
);
CREATE INDEX ZORDA_PCP.IX_LOTE_ENTRADA_TABELA ON ZORDA_PCP.LOTE_ENTRADA (ID_TABELA_PCP);
