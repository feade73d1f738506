-- What the supplier-XML import reads of a purchase order when it lists the sender's open orders: the
-- order's document number, its state (sent, approved, closed by hand), company and supplier, index,
-- dates, total and commitment.
ALTER TABLE ZORDA_MAT.ORDEM_COMPRA ADD (
  NUMERO_ORDEM      VARCHAR2(20),   -- the order's document number
  ENVIADA           NUMBER(1) DEFAULT 0,
  APROVADO          VARCHAR2(1),    -- 'S' approved
  DATA_BAIXA        DATE,           -- closed by hand
  CODIGO_EMPRESA    NUMBER(5),
  CODIGO_FORNECEDOR NUMBER(10),
  CODIGO_INDICE     NUMBER(10),
  DATA_EMISSAO      DATE,
  PREVISAO_ENTREGA  DATE,
  VALOR_TOTAL       NUMBER(15,2),
  CODIGO_EMPENHO    NUMBER(10)
);
-- 1 once the occurrence report is tied to an inbound invoice.
ALTER TABLE ZORDA_VEN.BOLETIM_OCORRENCIA_DEV ADD (
  NOTA_ENTRADA NUMBER(1) DEFAULT 0
);
