-- What the inbound invoice's cost distribution and payables read beyond the tables they share.
-- The account a company gives a commitment for a cost object.
ALTER TABLE ZORDA_GER.EMPENHO_CONTA ADD (
  CODIGO_CONTA_CONTABIL NUMBER(10)
);
-- A carrier's instalment rule: a rule above 0 makes its freight invoices' payables a plan.
ALTER TABLE ZORDA_VEN.TRANSPORTADORA ADD (
  ID_TRANSP_PARAMETROS_REGRAS NUMBER(10)
);
-- Per company: the complement put into the payables' numbers, and DIFAL payables.
ALTER TABLE ZORDA_MAT.PARAMETRO_MATERIAIS ADD (
  COMPLEMENTO_TITULO       VARCHAR2(10),
  GERAR_TITULO_PAGAR_DIFAL NUMBER(1) DEFAULT 0
);
-- A withheld tax that makes a payable of its own, and whether the payable counts against the invoice.
ALTER TABLE ZORDA_FIS.TIPO_IMPOSTO ADD (
  GERA_TITULO_PAGAR          NUMBER(1) DEFAULT 0,
  CONSIDERA_VALOR_FINANCEIRO NUMBER(1) DEFAULT 0
);
-- The payable set-up of a tax type per company (creditor, species, days).
CREATE TABLE ZORDA_FIS.TIPO_IMPOSTO_TITULO (
  ID_TIPO_IMPOSTO_TITULO    NUMBER(10) NOT NULL,
  CODIGO_TIPO_IMPOSTO       NUMBER(10) NOT NULL,
  CODIGO_EMPRESA            NUMBER(5)  NOT NULL,
  CODIGO_FORNECEDOR         NUMBER(10),
  SEQUENCIAL_ESPECIE_TITULO NUMBER(10),
  DIAS_VENCIMENTO           NUMBER(5),
  CONSTRAINT PK_TIPO_IMPOSTO_TITULO PRIMARY KEY (ID_TIPO_IMPOSTO_TITULO)
);
-- The users of a company allowed to release an inbound invoice's divergences (USUARIO upper-case).
CREATE TABLE ZORDA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (
  CODIGO_EMPRESA NUMBER(5)    NOT NULL,
  USUARIO        VARCHAR2(30) NOT NULL,
  CONSTRAINT PK_PARAMETRO_MATERIAIS_USU_CP PRIMARY KEY (CODIGO_EMPRESA, USUARIO)
);
-- The fixed asset an item's cost line goes to (the equipment history lists those of the invoice).
ALTER TABLE ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ADD (
  ID_BEM NUMBER(10)
);
-- The supplier of a tied title's instalment row.
ALTER TABLE ZORDA_MAT.VENCIMENTOS_NOTA ADD (
  CODIGO_FORNECEDOR NUMBER(10)
);
-- A tax line of the ICMS rate differential (DIFAL), whose payables go with the items.
ALTER TABLE ZORDA_MAT.TRIBUTACAO_ENTRADA ADD (
  DIFERENCIAL_ALIQUOTA NUMBER(1) DEFAULT 0
);
-- The payable an offset row belongs to (empty until the payable exists), and the keys of new rows.
ALTER TABLE ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO ADD (
  SEQUENCIAL_TITULO_PAGAR NUMBER(10)
);
CREATE SEQUENCE ZORDA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO START WITH 1;

-- A customer-return report's client (whether an inbound invoice was made for it, NOTA_ENTRADA, is
-- defined with the supplier-XML import's order columns).
ALTER TABLE ZORDA_VEN.BOLETIM_OCORRENCIA_DEV ADD (
  CODIGO_CLIENTE NUMBER(10)
);
