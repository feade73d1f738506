-- Standalone (manually issued, ORIGEM 'M') outgoing invoices: their lines, goods or services, and
-- the columns their print layouts read of the invoice, the client, the carrier and the rural property.
CREATE SEQUENCE ZORDA_MAT.SQ_ITEM_NOTA_SERVICO START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_MAT.ITEM_NOTA_SERVICO (
  SEQUENCIAL_ITEM_NOTA_SERVICO NUMBER(10)    NOT NULL,
  SEQUENCIAL_NOTA_SAIDA        NUMBER(10)    NOT NULL,
  CODIGO_PRODUTO               NUMBER(10),
  DESCRICAO                    VARCHAR2(4000),
  QUANTIDADE                   NUMBER(15,3),
  PESO                         NUMBER(15,3),
  VALOR_UNITARIO               NUMBER(15,4),
  VALOR_TOTAL                  NUMBER(15,2),
  INSS                         NUMBER(15,2),
  IRRF                         NUMBER(15,2),
  IPI                          NUMBER(7,2),
  IPI_VALOR                    NUMBER(15,2),
  ICMS                         NUMBER(7,2),
  CODIGO_SITUACAO_TRIBUTARIA   VARCHAR2(3),
  CODIGO_UNIDADE_MEDIDA        VARCHAR2(5),    -- '0': a line without quantity or unit price
  CONSTRAINT PK_ITEM_NOTA_SERVICO PRIMARY KEY (SEQUENCIAL_ITEM_NOTA_SERVICO)
);
CREATE INDEX ZORDA_MAT.IX_ITEM_NOTA_SERVICO_NOTA ON ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_NOTA_SAIDA);

