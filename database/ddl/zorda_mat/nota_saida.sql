-- Outgoing invoices. SITUACAO: 'G' generated, 'I' printed, 'C' cancelled, 'R' denied. ORIGEM 'A' marks
-- invoices of the billing run, 'M' manual ones. ID_NOTA_FISCAL is the invoice's NF-e.
CREATE SEQUENCE ZORDA_MAT.SQ_NOTA_SAIDA START WITH 100001 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_MAT.NOTA_SAIDA (
  SEQUENCIAL_NOTA_SAIDA         NUMBER(10)    NOT NULL,
  NOTA_SAIDA                    NUMBER(10),
  SEQUENCIAL_PEDIDO             NUMBER(10),
  CODIGO_EMPRESA                NUMBER(5),
  ESPECIE                       VARCHAR2(5),
  SERIE                         VARCHAR2(3),
  DATA_SAIDA                    DATE,
  DATA_EMISSAO                  DATE,
  TOTAL_PRODUTOS                NUMBER(15,2)  DEFAULT 0,
  VALOR_TOTAL                   NUMBER(15,2)  DEFAULT 0,
  QUANTIDADE_VOLUMES            NUMBER(10),
  ESPECIE_VOLUMES               VARCHAR2(30),
  MARCA                         VARCHAR2(30),
  SITUACAO                      VARCHAR2(1)   DEFAULT 'G',
  SEQUENCIAL_ROMANEIO           NUMBER(10),
  PESO_LIQUIDO                  NUMBER(15,3),
  PESO_BRUTO                    NUMBER(15,3),
  CODIGO_CLIENTE                NUMBER(10),
  SEQUENCIAL_TRANSPORTADORA     NUMBER(10),
  TIPO_FRETE                    VARCHAR2(1),
  DESPESAS_ACESSORIAS            NUMBER(15,2)  DEFAULT 0,
  FRETE                         NUMBER(15,2)  DEFAULT 0,
  ALIQUOTA_FRETE                NUMBER(7,4),
  OBSERVACOES                   VARCHAR2(4000),
  OBSERVACOES_CORPO             VARCHAR2(4000),
  SEQUENCIAL_CATEGORIA_PEDIDO   NUMBER(10),
  SEQUENCIAL_CONDICAO_PAGAMENTO NUMBER(10),
  SELO_FISCAL                   VARCHAR2(30),
  SELO_FISCAL_NUMERO            VARCHAR2(20),
  SELO_FISCAL_DIGITO            VARCHAR2(2),
  SELO_FISCAL_SERIE             VARCHAR2(5),
  ORIGEM                        VARCHAR2(1),
  ID_NOTA_FISCAL                NUMBER(10),
  SEQUENCIAL_PEDIDO_FATURADO    NUMBER(10),   -- order billed early on this invoice
  SQ_PEDIDO_REMESSA_CONTA_ORDEM NUMBER(10),  -- the order shipped on behalf of another (ZORDA_VEN.PEDIDO)
  ID_ESPECIE_COBRANCA           NUMBER(10),   -- collection species of an invoice without order
  CODIGO_FORNECEDOR NUMBER(10),
  DESCONTO NUMBER(15,2),
  OBSERVACOES_LIVROS_FISCAIS VARCHAR2(4000),
  OBSERVACOES_ADICIONAIS VARCHAR2(4000),
  PRORROGACAO_VENCIMENTO NUMBER(5),
  DESCONTO_VALOR NUMBER(15,2),
  SEQUENCIAL_LANCAMENTO NUMBER(10),
  ID_PROPRIEDADE_RURAL NUMBER(10),
  PLACA_VEICULO VARCHAR2(10),
  VALOR_IPI NUMBER(15,2) DEFAULT 0,
  ID_NOTA_FISCAL_REFERENCIA NUMBER(10),  -- the NF-e of the invoice a complementary invoice completes
  UF_PLACA VARCHAR2(2),                  -- state of PLACA_VEICULO
  UF VARCHAR2(2),                        -- the state the goods leave from
  UF_DEST VARCHAR2(2),                   -- the recipient's state (interstate when it differs from UF)
  CONSTRAINT PK_NOTA_SAIDA PRIMARY KEY (SEQUENCIAL_NOTA_SAIDA),
  CONSTRAINT FK_NOTA_SAIDA_NOTA_FISCAL FOREIGN KEY (ID_NOTA_FISCAL)
    REFERENCES ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL)
);
CREATE INDEX ZORDA_MAT.IX_NOTA_SAIDA_ROMANEIO ON ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_ROMANEIO);
-- With origin and situation, the billing list counts an order's invoices and printed invoices from the index alone.
CREATE INDEX ZORDA_MAT.IX_NOTA_SAIDA_PEDIDO ON ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_PEDIDO, ORIGEM, SITUACAO);

-- The municipal activity (service) code an NFS-e of this invoice declares.
ALTER TABLE ZORDA_MAT.NOTA_SAIDA ADD (
  CODIGO_ATIVIDADE_SERVICO VARCHAR2(20)
);
