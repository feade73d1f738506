-- XML of received documents (documents addressed to the company), stored once the tax authority
-- makes them available: ARQUIVO_ZIP_NOME names the file it came in.
CREATE TABLE ZORDA_FIS.MDE_XMLNFE (
  CHAVE            VARCHAR2(44)  NOT NULL,
  ARQUIVO_ZIP_NOME VARCHAR2(200),
  ARQUIVO_XML      BLOB,
  CONSTRAINT PK_MDE_XMLNFE PRIMARY KEY (CHAVE)
);
