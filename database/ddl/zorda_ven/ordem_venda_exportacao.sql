-- What the invoices of an export sales order print besides its references: the advance the client
-- paid (the invoice's net value is its total less the advance), the ship, the incoterms and the
-- container.
ALTER TABLE ZORDA_VEN.ORDEM_VENDA ADD (
  VALOR_ADIANTAMENTO  NUMBER(15,2),
  NOME_NAVIO          VARCHAR2(60),
  CODIGO_INCOTERMS    VARCHAR2(3),
  DESCRICAO_INCOTERMS VARCHAR2(60),
  NUMERO_CONTAINER    VARCHAR2(20)
);
