-- What the title editor's boleto actions read and write: the conversion items a substitute or
-- complementary boleto creates ('B') and the temporary title of a credit-bureau boleto.
ALTER TABLE ZORDA_FIN.ITEM_CONVERSAO_RECEBER ADD (
  ORIGEM VARCHAR2(1)  -- 'B': the destination title came from a substitute or complementary boleto
);
ALTER TABLE ZORDA_FIN.SERASA_PEFIN_ITEM ADD (
  SEQUENCIAL_TITULO_GERADO NUMBER(10)  -- the temporary title its boleto is drawn on, while it exists
);
