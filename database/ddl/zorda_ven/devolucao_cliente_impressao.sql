-- Customer returns as their print layouts read them: the return's state and observation, the
-- outgoing invoices it brings back and the returned quantities, the ICMS rules by group, the reverse
-- nature of an operation, the rural properties of the cooperative, and the inbound invoice's items'
-- ICMS base and rate.
CREATE TABLE ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (
  ID_DEVOLUCAO_CLIENTE_NOTA NUMBER(10) NOT NULL,
  ID_DEVOLUCAO_CLIENTE      NUMBER(10) NOT NULL,
  SEQUENCIAL_NOTA_SAIDA     NUMBER(10) NOT NULL,
  CONSTRAINT PK_DEVOLUCAO_CLIENTE_NOTA PRIMARY KEY (ID_DEVOLUCAO_CLIENTE_NOTA)
);
CREATE TABLE ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (
  ID_DEVOLUCAO_CLIENTE_ITEM      NUMBER(10) NOT NULL,
  ID_DEVOLUCAO_CLIENTE_NOTA      NUMBER(10) NOT NULL,
  SEQUENCIAL_PRODUTO             NUMBER(10),
  QUANTIDADE                     NUMBER(15,3),
  VALOR_UNITARIO                 NUMBER(15,4),
  CODIGO_ALMOXARIFADO            NUMBER(10),
  SEQUENCIAL_CONTA_CORRENTE      NUMBER(10),
  PESO                           NUMBER(15,3),
  SEQUENCIAL_CONTA_CORRENTE_CANC NUMBER(10),
  -- The returned item's nature of operation and taxes, as the NF-e text of the return reads them.
  CODIGO_NATUREZA_OPERACAO       NUMBER(10,1),
  CODIGO_SITUACAO_TRIBUTARIA     VARCHAR2(3),
  BASE_CALCULO_ICMS              NUMBER(15,2),
  ALIQUOTA_ICMS                  NUMBER(7,4),
  VALOR_ICMS                     NUMBER(15,2),
  CST_PIS                        VARCHAR2(3),
  BASE_CALCULO_PIS               NUMBER(15,2),
  ALIQUOTA_PIS                   NUMBER(7,4),
  VALOR_PIS                      NUMBER(15,2),
  CST_COFINS                     VARCHAR2(3),
  BASE_CALCULO_COFINS            NUMBER(15,2),
  ALIQUOTA_COFINS                NUMBER(7,4),
  VALOR_COFINS                   NUMBER(15,2),
  CONSTRAINT PK_DEVOLUCAO_CLIENTE_ITEM PRIMARY KEY (ID_DEVOLUCAO_CLIENTE_ITEM)
);
-- The lots a returned item came back in, each with its product-account entry.
CREATE TABLE ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (
  ID_DEVOLUCAO_CLIENTE_ITEM_LOTE NUMBER(10) NOT NULL,
  ID_DEVOLUCAO_CLIENTE_ITEM      NUMBER(10) NOT NULL,
  SEQUENCIAL_CONTA_CORRENTE      NUMBER(10),
  CONSTRAINT PK_DEVOLUCAO_CLIENTE_ITEM_LOTE PRIMARY KEY (ID_DEVOLUCAO_CLIENTE_ITEM_LOTE)
);
CREATE TABLE ZORDA_COOP.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL NUMBER(10) NOT NULL,
  ENDERECO             VARCHAR2(100),
  BAIRRO               VARCHAR2(60),
  CIDADE               VARCHAR2(60),
  CEP                  VARCHAR2(10),
  UF                   VARCHAR2(2),
  INSCRICAO_PRODUTOR   VARCHAR2(20),
  CNPJ                 VARCHAR2(20),   -- the property's own CNPJ, when it has one
  FONE                 VARCHAR2(20),
  CONSTRAINT PK_COOP_PROPRIEDADE_RURAL PRIMARY KEY (ID_PROPRIEDADE_RURAL)
);
-- The inbound invoice's note for internal use, which the Halvisca return forms select.
ALTER TABLE ZORDA_MAT.NOTA_ENTRADA ADD (
  USO_INTERNO VARCHAR2(500)
);
-- The product's IPI rate, which the Yastren company-6 return form prints beside the outgoing item's
-- IPI value.
ALTER TABLE ZORDA_VEN.PRODUTO ADD (
  ALIQUOTA_IPI NUMBER(5,2)
);
-- A rural property's own telephone and state registration, which the Halvisca return forms print
-- in place of the client's.
ALTER TABLE ZORDA_COOP.PROPRIEDADE_RURAL ADD (
  TELEFONE             VARCHAR2(20),
  INSCRICAO_ESTADUAL   VARCHAR2(20)
);
