-- Due dates of payable titles released below the company's minimum term, per title and user: a row
-- means that user may keep that due date for that supplier's title
-- (ZORDA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR answers 1).
CREATE TABLE ZORDA_FIN.LIBERACAO_VENCIMENTO_PAGAR (
  CODIGO_EMPRESA    NUMBER(5)     NOT NULL,
  CODIGO_FORNECEDOR NUMBER(10)    NOT NULL,
  NUMERO_TITULO     VARCHAR2(30)  NOT NULL,
  USUARIO_LIBERADO  VARCHAR2(30)  NOT NULL,
  DATA_VENCIMENTO   DATE          NOT NULL
);
