-- Loads and their orders: the columns the client registry check reads and writes.
CREATE TABLE ZORDA_VEN.ROMANEIO (
  SEQUENCIAL_ROMANEIO        NUMBER(10)  NOT NULL,
  CODIGO_EMPRESA             NUMBER(5),
  SEQUENCIAL_ROMANEIO_MESTRE NUMBER(10),
  LOCAL_EXPEDICAO            VARCHAR2(1),
  DATA                          DATE          DEFAULT SYSDATE,
  DATA_SAIDA                    DATE,
  SITUACAO                      VARCHAR2(1),              -- 'C' cancelled
  OBSERVACOES                   VARCHAR2(4000),
  DISTRIBUIR                    VARCHAR2(1),
  TRANSBORDO_CARGA              NUMBER(1)     DEFAULT 0,
  POSSUI_ROMANEIO_TRANSBORDO    NUMBER(1)     DEFAULT 0,
  SEQUENCIAL_TRANSPORTADORA     NUMBER(10),
  CODIGO_MODALIDADE_FRETE       NUMBER(2),
  CARREGAMENTO                  VARCHAR2(30),
  ID_CTE_PEDIDO                 NUMBER(10),
  ID_TIPO_OPERACAO_TRANSP       NUMBER(10),
  ID_SETOR_ENTREGA              NUMBER(10),
  CODIGO_VEICULO                NUMBER(10),
  PLACA_VEICULO                 VARCHAR2(8),
  UF_PLACA                      CHAR(2),
  PLACA_CARRETA                 VARCHAR2(8),
  PLACA_CARRETA2                VARCHAR2(8),
  ID_PESAGEM                    NUMBER(10),               -- truck-scale weighing (ZORDA_PEC.PESAGEM)
  DIFERENCA_PESO                NUMBER(12,3),
  DATA_LIBERACAO_PESO           DATE,
  USUARIO_LIBERACAO_PESO        VARCHAR2(30),
  JUSTIFICATIVA_LIBERACAO_PESO  VARCHAR2(4000),
  CODIGO_MOTORISTA              NUMBER(10),
  CODIGO_ENTREGADOR             NUMBER(10),
  CODIGO_ENTREGADOR2            NUMBER(10),
  NUMERO_LACRE                  VARCHAR2(60),
  HORARIO_LACRE                 DATE,
  NUMERO_CERTIFICADO            VARCHAR2(30),
  SELO_FISCAL_NUMERO            VARCHAR2(20),
  SELO_FISCAL_DIGITO            VARCHAR2(2),
  SELO_FISCAL_SERIE             VARCHAR2(5),
  QUANTIDADE_GANCHO             NUMBER(10),
  QUANTIDADE_PALLET             NUMBER(10),
  NUMERO_CONTAINER              VARCHAR2(30),
  NUMERO_LACRE_AGENCIA          VARCHAR2(60),
  LACRE_NAVIO                   VARCHAR2(60),
  LACRE_INSPECAO                VARCHAR2(60),
  ID_ARMAZEM_EXPORTACAO         NUMBER(10),
  TIPO_CARGA                    NUMBER(2),
  SQ_PRODUTO_PREDOMINANTE       NUMBER(10),
  CEP_INICIAL                   VARCHAR2(9),
  CEP_FINAL                     VARCHAR2(9),
  POLYLINE_ROTEIRIZADOR         CLOB,
  VALOR_FRETE                   NUMBER(15,4),
  VALOR_FRETE_TABELA            NUMBER(15,4),
  VALOR_DESCARGA                NUMBER(15,2),
  VALOR_PEDAGIO                 NUMBER(15,2),
  VALOR_SEGURO                  NUMBER(15,2),
  DESPESA_ADICIONAL_FRETE       NUMBER(15,2),
  PAGAR_ENTREGA                 NUMBER(1),
  JUSTIFICATIVA_ALTERACAO_FRETE VARCHAR2(4000),
  CALCULAR_FRETE_AUTOMATICO     NUMBER(1),
  CALCULAR_FRETE_MANUAL         NUMBER(1),
  DATA_FECHAMENTO_FRETE         DATE,
  FRETE                         VARCHAR2(1),              -- 'E' freight paid by the issuer (CIF)
  HORARIO_SAIDA                 VARCHAR2(10),             -- departure time typed on the load
  EXPORTACAO                    NUMBER(1)     DEFAULT 0,  -- 1: export load (a remittance note leaves too)
  HORARIO_SAIDA_REMESSA         VARCHAR2(10),             -- departure time of the remittance note
  USUARIO_FECHAMENTO_FRETE      VARCHAR2(30),
  DATA_LIBERACAO_FATURAMENTO    DATE,
  USUARIO_LIBERACAO_FATURAMENTO VARCHAR2(30),
  SEQUENCIAL_NOTA_ENTRADA       NUMBER(10),               -- warehouse return note
  ARQUIVO_IMPORTADO             VARCHAR2(260),
  STATUS_MONITORAMENTO          VARCHAR2(2),
  PROTOCOLO_ENVIO_MONI          VARCHAR2(60),
  ID_INTEGRACAO_APISUL          VARCHAR2(60),
  ID_INTEGRACAO_RAVEX           VARCHAR2(60),             -- route of the trip-monitoring integration
  ID_VIAGEM_MONITORAMENTO       VARCHAR2(60),             -- trip sent to the monitoring service
  SEQUENCIAL_REGIAO_VENDA       NUMBER(10),               -- sales region (ZORDA_FIN.REGIAO_VENDA)
  CONSTRAINT PK_ROMANEIO PRIMARY KEY (SEQUENCIAL_ROMANEIO)
);

CREATE TABLE ZORDA_VEN.PEDIDO (
  SEQUENCIAL_PEDIDO           NUMBER(10)  NOT NULL,
  CODIGO_EMPRESA              NUMBER(5),
  CODIGO_CLIENTE              NUMBER(10),
  CODIGO_CLIENTE_REMESSA      NUMBER(10),
  SEQUENCIAL_ROMANEIO         NUMBER(10),
  SEQUENCIAL_CATEGORIA_PEDIDO NUMBER(10),
  LOCAL_EXPEDICAO             VARCHAR2(1),
  SITUACAO_SEFAZ_FATURAMENTO  VARCHAR2(1),    -- 'H' enabled, 'B' blocked, 'N' not consulted
  SITUACAO_SEFAZ_EXPEDICAO    VARCHAR2(1),
  SITUACAO_SEFAZ_REMESSA      VARCHAR2(1),
  NUMERO_PEDIDO               NUMBER(10),
  SQ_PEDIDO_REMESSA_CONTA_ORDEM NUMBER(10),   -- invoices of a third-party delivery order
  SITUACAO                    VARCHAR2(1),    -- 'F' billed, 'C' cancelled, else open
  DATA_PEDIDO                 DATE,
  DESPESA_ADICIONAL           NUMBER(15,2),
  OBSERVACAO_NOTA             VARCHAR2(4000),
  EXPEDIDO                    NUMBER(1),      -- 1: expedited (counts in the weighing check)
  ID_ESPECIE_COBRANCA         NUMBER(10),     -- collection species of its receivable titles
  DATA_EMISSAO                DATE,
  CODIGO_REPRESENTANTE        NUMBER(10),     -- sales agent (ZORDA_FIN.REPRESENTANTE)
  REENTREGA                   NUMBER(1)   DEFAULT 0,  -- 1: a redelivery order
  ID_INTEGRACAO_RAVEX         VARCHAR2(60),   -- order at the trip-monitoring service
  ID_ENTREGA_MONITORAMENTO    VARCHAR2(60),   -- delivery of the monitored trip
  MERCADO                     VARCHAR2(1),    -- 'I' home market, 'E' export
  CONSTRAINT PK_PEDIDO PRIMARY KEY (SEQUENCIAL_PEDIDO),
  CONSTRAINT FK_PEDIDO_ROMANEIO FOREIGN KEY (SEQUENCIAL_ROMANEIO)
    REFERENCES ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO),
  CONSTRAINT FK_PEDIDO_CLIENTE FOREIGN KEY (CODIGO_CLIENTE) REFERENCES ZORDA_FIN.CLIENTE (CODIGO_CLIENTE)
);
CREATE INDEX ZORDA_VEN.IX_PEDIDO_ROMANEIO ON ZORDA_VEN.PEDIDO (SEQUENCIAL_ROMANEIO);

-- Items of an order; QUANTIDADE_FATURAR > 0 marks what is still to be billed.
CREATE TABLE ZORDA_VEN.ITEM_PEDIDO (
  SEQUENCIAL_ITEM_PEDIDO NUMBER(10)   NOT NULL,
  SEQUENCIAL_PEDIDO      NUMBER(10)   NOT NULL,
  CODIGO_PRODUTO         NUMBER(10),
  SEQUENCIAL_PRODUTO     NUMBER(10),   -- ZORDA_VEN.PRODUTO
  QUANTIDADE             NUMBER(15,3),
  QUANTIDADE_FATURAR     NUMBER(15,3),
  PRECO_UNITARIO         NUMBER(15,4),
  EXPEDIDO               NUMBER(1),     -- 1: expedited (counts in the weighing check)
  QUANTIDADE_EXPEDIDO    NUMBER(15,3),  -- boxes expedited
  QUANTIDADE_PESO        NUMBER(15,3),  -- net weight expedited
  QUANTIDADE_PESO_BRUTO  NUMBER(15,3),  -- gross weight expedited
  MODO_EMBARQUE          VARCHAR2(1),   -- 'B' loaded in bulk (no barcode reader)
  SEQ_CONTA_CORRENTE_ENTRADA NUMBER(10), -- product current account entry the item was taken from
  CONSTRAINT PK_ITEM_PEDIDO PRIMARY KEY (SEQUENCIAL_ITEM_PEDIDO),
  CONSTRAINT FK_ITEM_PEDIDO_PEDIDO FOREIGN KEY (SEQUENCIAL_PEDIDO) REFERENCES ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO)
);
-- With the quantity still to bill, the billing list tells orders with something to bill from the index alone.
CREATE INDEX ZORDA_VEN.IX_ITEM_PEDIDO_PEDIDO ON ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_PEDIDO, QUANTIDADE_FATURAR);
CREATE INDEX ZORDA_VEN.IX_ROMANEIO_EMPRESA_DATA ON ZORDA_VEN.ROMANEIO (CODIGO_EMPRESA, DATA);
-- The billing list and its order totals take the loads of a period of every company.
CREATE INDEX ZORDA_VEN.IX_ROMANEIO_DATA ON ZORDA_VEN.ROMANEIO (DATA);
CREATE INDEX ZORDA_VEN.IX_ROMANEIO_MESTRE ON ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO_MESTRE);
