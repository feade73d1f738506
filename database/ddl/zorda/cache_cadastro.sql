-- Answers of the taxpayer-registry consultation, kept for a day per document and state. DATA is
-- filled by the database; the consultation's insert does not name it.
CREATE TABLE ZORDA.CACHE_CADASTRO (
  CNPJ VARCHAR2(20)   NOT NULL,
  UF   VARCHAR2(2)    NOT NULL,
  XML  VARCHAR2(4000),
  DATA DATE           DEFAULT SYSDATE NOT NULL
);
CREATE INDEX ZORDA.IX_CACHE_CADASTRO ON ZORDA.CACHE_CADASTRO (CNPJ, UF, DATA);
