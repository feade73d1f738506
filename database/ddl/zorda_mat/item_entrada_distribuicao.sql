-- What an inbound item's financial distribution reaches: the fuel and odometer of a fleet row and the
-- industrial-maintenance or fleet work order a row is charged to.
ALTER TABLE ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ADD (
  QUANTIDADE_COMBUSTIVEL       NUMBER(15,4),
  KM_ATUAL                     NUMBER(12),
  NUM_OS_MANUTENCAO_INDUSTRIAL NUMBER(10),
  NUM_OS_FROTAS                NUMBER(10)
);
-- A fixed asset's company, its own cost object and its write-off date (null: in use).
ALTER TABLE ZORDA_FIS.BEM ADD (
  CODIGO_EMPRESA      NUMBER(5),
  CODIGO_OBJETO_CUSTO NUMBER(10),
  DATA_BAIXA          DATE
);
-- Whether an entry category works with trip expenses, and the kind of work order a direct
-- application demands ('M' industrial maintenance, 'F' fleet).
ALTER TABLE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA ADD (
  UTILIZA_DESPESA_VIAGEM   NUMBER(1) DEFAULT 0,
  TIPO_OS_APLICACAO_DIRETA VARCHAR2(1)
);
-- The industrial-maintenance work order a purchase request was made for.
ALTER TABLE ZORDA_MAT.SOLICITACAO_COMPRA ADD (
  SEQUENCIAL_ORDEM_SERVICO NUMBER(10)
);
-- Industrial-maintenance work orders (open while DATA_ENCERRAMENTO is null) and the plant's
-- industrial objects, each a fixed asset of a company.
CREATE TABLE ZORDA_MAN.ORDEM_SERVICO (
  SEQUENCIAL_ORDEM_SERVICO NUMBER(10) NOT NULL,
  DESCRICAO                VARCHAR2(400),
  DATA_ABERTURA            DATE,
  DATA_ENCERRAMENTO        DATE,
  CONSTRAINT PK_MAN_ORDEM_SERVICO PRIMARY KEY (SEQUENCIAL_ORDEM_SERVICO)
);
CREATE TABLE ZORDA_MAN.OBJETO_INDUSTRIA (
  ID_OBJETO_INDUSTRIA NUMBER(10) NOT NULL,
  ID_BEM              NUMBER(10),
  CODIGO_EMPRESA      NUMBER(5),
  DESCRICAO           VARCHAR2(100),
  CONSTRAINT PK_OBJETO_INDUSTRIA PRIMARY KEY (ID_OBJETO_INDUSTRIA)
);
-- A vehicle's company (the fleet equipment of the plants).
ALTER TABLE ZORDA_FRO.EQUIPAMENTO ADD (
  CODIGO_EMPRESA NUMBER(5)
);
-- Fleet work orders of a vehicle (open while DATA_ENCERRAMENTO is null).
CREATE TABLE ZORDA_FRO.ORDEM_SERVICO (
  NUMERO_ORDEM_SERVICO NUMBER(10) NOT NULL,
  CODIGO_EQUIPAMENTO   NUMBER(10),
  DATA_ABERTURA        DATE,
  DATA_ENCERRAMENTO    DATE,
  CONSTRAINT PK_FRO_ORDEM_SERVICO PRIMARY KEY (NUMERO_ORDEM_SERVICO)
);
-- The expenses of a carrier's trip (fuel, tolls) per vehicle, account and cost object; an expense
-- distributed onto an inbound item names the item's cost line.
CREATE TABLE ZORDA_FIS.CTE_VIAGEM_DESPESA (
  ID_CTE_VIAGEM_DESPESA        NUMBER(10) NOT NULL,
  ID_CTE_VIAGEM                NUMBER(10),
  CODIGO_FORNECEDOR            NUMBER(10),
  ID_BEM                       NUMBER(10),
  CODIGO_CONTA_CONTABIL        NUMBER(10),
  CODIGO_OBJETO_CUSTO          NUMBER(10),
  DESPESA_VALOR                NUMBER(15,2),
  QUANTIDADE                   NUMBER(15,4),
  ID_OBJETO_CUSTO_ITEM_ENTRADA NUMBER(10),
  CONSTRAINT PK_CTE_VIAGEM_DESPESA PRIMARY KEY (ID_CTE_VIAGEM_DESPESA)
);
CREATE INDEX ZORDA_FIS.IX_CTE_VIAGEM_DESPESA_FORN ON ZORDA_FIS.CTE_VIAGEM_DESPESA (CODIGO_FORNECEDOR);
