-- Report layouts of invoices printed on pre-printed forms; an order category names its layout.
-- LAYOUT holds the template text, null until the layout is first designed.
CREATE SEQUENCE ZORDA_FIS.SQ_LAYOUT_NOTA_FISCAL START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_FIS.LAYOUT_NOTA_FISCAL (
  ID_LAYOUT_NOTA_FISCAL  NUMBER(10)    NOT NULL,
  DESCRICAO              VARCHAR2(40),
  LAYOUT                 BLOB,
  CONSTRAINT PK_LAYOUT_NOTA_FISCAL PRIMARY KEY (ID_LAYOUT_NOTA_FISCAL)
);
