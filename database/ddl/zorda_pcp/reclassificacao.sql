-- What the stock-reclassification document reads of a production run: the company, date, kind and
-- warehouse of a production table, the product a production order turns into cuts, the order an
-- entry batch was produced by, the weight of a boning weighing, and the product-account moves of a
-- batch with the kind of movement ('R': a reclassification exit).
ALTER TABLE ZORDA_PCP.TABELA_PCP ADD (
  CODIGO_EMPRESA      NUMBER(5),
  DATA_CRIACAO        DATE,
  OPERACAO            VARCHAR2(1),   -- 'C': cutting (a reclassification of the order's product)
  CODIGO_ALMOXARIFADO NUMBER(10)
);
ALTER TABLE ZORDA_PCP.ORDEM_PRODUCAO ADD (SEQUENCIAL_PRODUTO NUMBER(10));
ALTER TABLE ZORDA_PCP.LOTE_ENTRADA ADD (ID_ORDEM_PRODUCAO NUMBER(10));
ALTER TABLE ZORDA_PEC.PESAGEM_DESOSSA ADD (PESO NUMBER(15,3));

CREATE TABLE ZORDA_VEN.TIPO_MOVIMENTO_PRODUTO (
  ID_TIPO_MOVIMENTO_PRODUTO NUMBER(10)   NOT NULL,
  DESCRICAO                 VARCHAR2(60),
  CLASSIFICACAO             VARCHAR2(1),   -- 'R' reclassification
  CONSTRAINT PK_TIPO_MOVIMENTO_PRODUTO PRIMARY KEY (ID_TIPO_MOVIMENTO_PRODUTO)
);
ALTER TABLE ZORDA_VEN.CONTA_CORRENTE_PRODUTO ADD (
  TIPO_MOVIMENTO            VARCHAR2(1),   -- 'E' entry, 'S' exit
  ID_TIPO_MOVIMENTO_PRODUTO NUMBER(10),
  ID_LOTE_ENTRADA           NUMBER(10)     -- the batch moved
);
