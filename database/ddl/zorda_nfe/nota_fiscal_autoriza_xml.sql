-- Parties authorised to download an NF-e's XML (group autXML): each an entity, its CPF or CNPJ.
CREATE TABLE ZORDA_NFE.NOTA_FISCAL_AUTORIZA_XML (
  ID_NOTA_FISCAL   NUMBER(10)   NOT NULL,
  ID_ENTIDADE      NUMBER(10)   NOT NULL,
  CONSTRAINT PK_NOTA_FISCAL_AUTORIZA_XML PRIMARY KEY (ID_NOTA_FISCAL, ID_ENTIDADE)
);

-- Documents an NF-e refers to (group NFref). TIPO: 'C' the note this one complements, 'D' a returned
-- note, 'E' an outgoing note related to this inbound one, 'S' a document related to this outgoing
-- one, 'F' a fiscal-printer coupon, 'K' an NFC-e or CF-e SAT, 'R' a rural producer's note, 'X' an
-- inbound note of a container of indirect export, 'Y' the export of a returned order. A referenced
-- NF-e of the system by ID_NOTA_REFERENCIADA, anything else by its key or its printed data.
CREATE TABLE ZORDA_NFE.NOTA_FISCAL_REFERENCIA (
  ID_NOTA_FISCAL   NUMBER(10)   NOT NULL,
  SEQUENCIA        NUMBER(3)    NOT NULL,
  TIPO             VARCHAR2(1)  NOT NULL,
  ID_NOTA_REFERENCIADA NUMBER(10),
  CHAVE_ACESSO     VARCHAR2(44),
  UF_IBGE          VARCHAR2(2),
  ANO_MES          VARCHAR2(4),             -- "YYMM"
  CNPJ             VARCHAR2(14),
  CPF              VARCHAR2(11),
  INSCRICAO_ESTADUAL VARCHAR2(20),
  MODELO           VARCHAR2(2),
  SERIE            VARCHAR2(3),
  NUMERO           NUMBER(9),
  NUMERO_ECF       VARCHAR2(3),
  NUMERO_COO       VARCHAR2(6),
  CONSTRAINT PK_NOTA_FISCAL_REFERENCIA PRIMARY KEY (ID_NOTA_FISCAL, SEQUENCIA)
);

-- Payments of an NF-e (group YA) recorded by the card capture; a note without rows is paid as its
-- invoice says (payment on term, or no payment).
CREATE TABLE ZORDA_NFE.NOTA_FISCAL_PAGAMENTO (
  ID_NOTA_FISCAL   NUMBER(10)   NOT NULL,
  SEQUENCIA        NUMBER(3)    NOT NULL,
  TIPO_PAGAMENTO   VARCHAR2(2)  NOT NULL,   -- tPag: "03" credit card, "04" debit card, "17" PIX ...
  DESCRICAO        VARCHAR2(60),
  VALOR            NUMBER(15,2),
  TIPO_INTEGRACAO  NUMBER(1),
  CNPJ_CREDENCIADORA VARCHAR2(14),
  BANDEIRA         VARCHAR2(2),
  AUTORIZACAO      VARCHAR2(20),
  TROCO            NUMBER(15,2),
  CNPJ_PAGADOR     VARCHAR2(14),
  UF_PAGADOR       VARCHAR2(2),
  CNPJ_RECEBEDOR   VARCHAR2(14),
  CONSTRAINT PK_NOTA_FISCAL_PAGAMENTO PRIMARY KEY (ID_NOTA_FISCAL, SEQUENCIA)
);
