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
  -- The line's nature of operation, discount and taxes, as the NF-e text of the invoice reads them.
  CODIGO_NATUREZA_OPERACAO     NUMBER(10,1),
  DESCONTO_VALOR               NUMBER(15,2),
  MODALIDADE_BC_ICMS           NUMBER(1),
  BASE_CALCULO_ICMS            NUMBER(15,2),
  VALOR_ICMS                   NUMBER(15,2),
  ALIQUOTA_REDUCAO             NUMBER(7,4),
  CST_IPI                      VARCHAR2(3),
  BASE_CALCULO_IPI             NUMBER(15,2),
  CST_PIS                      VARCHAR2(3),
  BASE_CALCULO_PIS             NUMBER(15,2),
  ALIQUOTA_PIS                 NUMBER(7,4),
  VALOR_PIS                    NUMBER(15,2),
  CST_COFINS                   VARCHAR2(3),
  BASE_CALCULO_COFINS          NUMBER(15,2),
  ALIQUOTA_COFINS              NUMBER(7,4),
  VALOR_COFINS                 NUMBER(15,2),
  CONSTRAINT PK_ITEM_NOTA_SERVICO PRIMARY KEY (SEQUENCIAL_ITEM_NOTA_SERVICO)
);
CREATE INDEX ZORDA_MAT.IX_ITEM_NOTA_SERVICO_NOTA ON ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_NOTA_SAIDA);


-- The line's kind and its discount as a rate (the Lumbrak body reads the rate, or the value as one).
ALTER TABLE ZORDA_MAT.ITEM_NOTA_SERVICO ADD (
  TIPO                VARCHAR2(1),   -- 'P' goods, 'S' services
  DESCONTO_PERCENTUAL NUMBER(7,4)
);

-- The service taxes of a line as the NFS-e reads them: the ISSQN rate and the withheld CSLL, IR and
-- INSS rates (PIS and COFINS are the base and rate columns above).
ALTER TABLE ZORDA_MAT.ITEM_NOTA_SERVICO ADD (
  ALIQUOTA_ISSQN NUMBER(7,4),
  ALIQUOTA_CSLL  NUMBER(7,4),
  ALIQUOTA_IR    NUMBER(7,4),
  ALIQUOTA_INSS  NUMBER(7,4)
);

-- The ISS rate of a service line (the Tavrelli company-3 form sums VALOR_TOTAL * ISS / 100).
ALTER TABLE ZORDA_MAT.ITEM_NOTA_SERVICO ADD (
  ISS NUMBER(7,4)
);

-- The line's reduction of its ICMS base, in percent (the public-body and reduced-base observations
-- of the forms with two item areas).
ALTER TABLE ZORDA_MAT.ITEM_NOTA_SERVICO ADD (
  REDUCAO_BASE_ICMS NUMBER(7,4)
);
