-- What printing an inbound invoice the company issues itself reads: the entry category's option to
-- print invoices and the name of the inbound-invoice print layout.
ALTER TABLE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA ADD (
  IMPRIME_NOTA NUMBER(1) DEFAULT 0  -- 1: the company issues the category's invoices itself (NF-e text or print)
);
ALTER TABLE ZORDA.CONFIG_ZORDA ADD (
  IMPRIME_NOTA_ENTRADA VARCHAR2(100)  -- the export that prints an inbound invoice
);
