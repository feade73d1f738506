-- What the NF-e 2.00 / CT-e 1.04 import reads besides the later generations: the IPI situation an
-- entry nature proposes, the application type of a purchase-order item ('A' direct application, 'E'
-- stock) and the warehouse a purchase request asks for.
ALTER TABLE ZORDA_MAT.NATUREZA_OPERACAO ADD (
  CST_PADRAO_IPI VARCHAR2(3)
);
ALTER TABLE ZORDA_MAT.ITEM_COMPRA ADD (
  TIPO_APLICACAO VARCHAR2(1)
);
ALTER TABLE ZORDA_MAT.SOLICITACAO_COMPRA ADD (
  CODIGO_ALMOXARIFADO NUMBER(10)
);
