-- Substitutes of a product: PRODUTO_SUBSTITUIDO may be shipped (and weighed) in its place.
CREATE TABLE ZORDA_VEN.GRUPO_PRODUTO (
  ID_GRUPO_PRODUTO        NUMBER(10)    NOT NULL,
  SEQUENCIAL_PRODUTO      NUMBER(10)    NOT NULL,
  PRODUTO_SUBSTITUIDO     NUMBER(10)    NOT NULL,
  CONSTRAINT PK_GRUPO_PRODUTO PRIMARY KEY (ID_GRUPO_PRODUTO)
);

-- Return occurrences of an order's items (a customer return under way blocks the invoice's cancellation).
CREATE TABLE ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (
  ID_BOLETIM_OCORRENCIA_DEV_ITEM NUMBER(10) NOT NULL,
  ID_BOLETIM_OCORRENCIA_DEV      NUMBER(10),
  SEQUENCIAL_PEDIDO              NUMBER(10),
  SEQUENCIAL_ITEM_PEDIDO         NUMBER(10),
  SEQUENCIAL_PRODUTO             NUMBER(10),
  QUANTIDADE                     NUMBER(15,3),
  PESO                           NUMBER(15,3),
  VALOR_UNITARIO                 NUMBER(15,4),
  VALOR_TOTAL                    NUMBER(15,2),
  CODIGO_UNIDADE_MEDIDA          VARCHAR2(6),   -- the unit the goods were reported in ('KG' when empty)
  CODIGO_MOTIVO                  NUMBER(10),    -- ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA
  CLIENTE_DESTINO_REFATURAMENTO  NUMBER(10),    -- re-invoiced to this client; empty: to the order's client
  CONSTRAINT PK_BOLETIM_OCORRENCIA_DEV_ITEM PRIMARY KEY (ID_BOLETIM_OCORRENCIA_DEV_ITEM)
);

-- The components of a virtual composition material (ZORDA_MAT.COMPOSICAO_VIRTUAL).
CREATE TABLE ZORDA_MAT.MATERIAL_COMPOSICAO_VIRTUAL (
  CODIGO_MATERIAL            NUMBER(10) NOT NULL,
  CODIGO_MATERIAL_COMPONENTE NUMBER(10) NOT NULL,
  QUANTIDADE                 NUMBER(15,3)
);
