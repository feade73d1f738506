-- The protest term a collection wallet gives its boletos (days after the due date), which the
-- registration document of a title sends for the wallet of the title's collection species.
ALTER TABLE ZORDA_FIN.CARTEIRA ADD (
  DIAS_PROTESTO NUMBER(3)
);
