-- Fiscal-book settings of a company. CAMINHO_BASE is the folder into which the stored supplier XML of
-- inbound invoices is exported (tab "Importação XML" of the fiscal parameters).
CREATE TABLE ZORDA_FIS.PARAMETRO_LIVROS (
  CODIGO_EMPRESA NUMBER(5)     NOT NULL,
  CAMINHO_BASE   VARCHAR2(255),
  CONSTRAINT PK_PARAMETRO_LIVROS PRIMARY KEY (CODIGO_EMPRESA)
);
