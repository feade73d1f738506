-- Pallets of the expedition and the order item each carries; TARA is the pallet's own weight, which
-- ZORDA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM adds up per order item for the weighing check.
CREATE TABLE ZORDA_PCP.PALLET (
  ID_PALLET              NUMBER(10)    NOT NULL,
  SEQUENCIAL_ITEM_PEDIDO NUMBER(10),
  TARA                   NUMBER(12,3)  DEFAULT 0,
  CONSTRAINT PK_PALLET PRIMARY KEY (ID_PALLET)
);
CREATE INDEX ZORDA_PCP.IX_PALLET_ITEM_PEDIDO ON ZORDA_PCP.PALLET (SEQUENCIAL_ITEM_PEDIDO);
