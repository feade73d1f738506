-- What the related documents of an inbound invoice keep beside the documents themselves: the shipping
-- list of a related outbound invoice, and the entry category's switch on relating shipping lists.
ALTER TABLE ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS ADD (
  SEQUENCIAL_ROMANEIO NUMBER(10)
);
ALTER TABLE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA ADD (
  PERMITE_RELACIONAR_ROMANEIO NUMBER(1) DEFAULT 0
);
-- A cattle order's freight kind ('C' freight paid by the buyer, the receipts a freight bill relates)
-- and a receipt's date.
ALTER TABLE ZORDA_PEC.ORDEM_COMPRA_GADO ADD (
  TIPO_FRETE VARCHAR2(1)
);
ALTER TABLE ZORDA_PEC.RECEBIMENTO_GADO ADD (
  DATA_EMISSAO DATE
);
-- The inbound invoice that entered a CT-e.
ALTER TABLE ZORDA_FIS.CTE ADD (
  SEQUENCIAL_NOTA_ENTRADA NUMBER(10)
);
