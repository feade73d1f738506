-- The inbound invoice header as the invoice list and its header editor keep it: every column the
-- record's insert and update statements write, and those the screens only read (IMPORTACAO_NORVALIS_API,
-- ID_NOTA_FISCAL, SITUACAO_ANTERIOR).
CREATE INDEX ZORDA_MAT.IX_NOTA_ENTRADA_EMPRESA_DATA ON ZORDA_MAT.NOTA_ENTRADA (CODIGO_EMPRESA, DATA_ENTRADA);
-- An invoice by its access key, and within the key by company: the imports' check of a key already
-- entered names both, and seeks them here rather than reading the company's invoices by number.
CREATE INDEX ZORDA_MAT.IX_NOTA_ENTRADA_CHAVE ON ZORDA_MAT.NOTA_ENTRADA (CHAVE_ACESSO_NFE, CODIGO_EMPRESA);
-- An invoice's company, entry date and situation, read from the index alone: the average cost of a
-- material checks each of its items' invoices without reading the invoice's row (and its XML). It
-- leads with the invoice's key, so that it serves no search by company (those are the company's
-- indexes by date and by number, IX_NOTA_ENTRADA_EMPRESA_DATA and IX_NOTA_ENTRADA_NUMERO).
CREATE INDEX ZORDA_MAT.IX_NOTA_ENTRADA_NOTA_SITUACAO
  ON ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, SITUACAO);
-- One inbound invoice per access key and company. Invoices without a key are not indexed (both
-- expressions null), so any number of them may share a company.
CREATE UNIQUE INDEX ZORDA_MAT.UK_NOTA_ENTRADA_CHAVE_EMPRESA
  ON ZORDA_MAT.NOTA_ENTRADA (CASE WHEN CHAVE_ACESSO_NFE IS NOT NULL THEN CODIGO_EMPRESA END, CHAVE_ACESSO_NFE);
CREATE INDEX ZORDA_MAT.IX_NOTA_ENTRADA_NUMERO ON ZORDA_MAT.NOTA_ENTRADA (CODIGO_EMPRESA, NOTA_ENTRADA, SERIE);

CREATE SEQUENCE ZORDA_MAT.SQ_NOTA_ENTRADA START WITH 100001;
CREATE SEQUENCE ZORDA_MAT.SQ_SENHA_NOTA START WITH 1;
