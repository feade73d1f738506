-- XML of received documents (documents addressed to the company), stored once the tax authority
-- or the e-document middleware makes them available: the whole document text, of the queue row
-- ID_MDECONSULTARETORNO; ARQUIVO_ZIP_NOME names the file it came in. A key may be stored more than
-- once; readers take its first row.
CREATE TABLE ZORDA_FIS.MDE_XMLNFE (
  CHAVE                 VARCHAR2(44)  NOT NULL,
  ID_MDECONSULTARETORNO NUMBER(10),
  ARQUIVO_ZIP_NOME      VARCHAR2(200),
  ARQUIVO_XML           CLOB
);
CREATE INDEX ZORDA_FIS.IX_MDE_XMLNFE_CHAVE ON ZORDA_FIS.MDE_XMLNFE (CHAVE);
