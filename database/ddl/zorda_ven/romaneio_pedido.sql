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
  NOME_MOTORISTA                VARCHAR2(100),  -- the driver's name as typed on the load list (else the employee's)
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
  ARQUIVO_IMPORTADO             BLOB,  -- the warehouse's return file, byte for byte
  STATUS_MONITORAMENTO          VARCHAR2(2),
  PROTOCOLO_ENVIO_MONI          VARCHAR2(60),
  ID_INTEGRACAO_APISUL          VARCHAR2(60),
  ID_INTEGRACAO_RAVEX           VARCHAR2(60),             -- route of the trip-monitoring integration
  ID_VIAGEM_MONITORAMENTO       VARCHAR2(60),             -- trip sent to the monitoring service
  ID_VIAGEM_TRAFEGUS            NUMBER(10),               -- trip code at Trafegus
  SEQUENCIAL_REGIAO_VENDA       NUMBER(10),               -- sales region (ZORDA_FIN.REGIAO_VENDA)
  EXPEDIDO                      NUMBER(1)     DEFAULT 0,  -- 1: sent to expedition
  TIPO_TRANSPORTE               VARCHAR2(2),   -- 'PR' own fleet, else third parties
  KM_INICIAL                    NUMBER(10),
  KM_FINAL                      NUMBER(10),
  XML_ENVIO_MONITORAMENTO       CLOB,                     -- copy of the trip request sent to monitoring
  XML_RETORNO_MONITORAMENTO     CLOB,                     -- copy of its answer
  DATA_ENVIO_MONITORAMENTO      DATE,
  USUARIO_ENVIO_MONITORAMENTO   VARCHAR2(30),
  DATA_CANCELAMENTO_MONI        DATE,
  USUARIO_CANCELAMENTO_MONI     VARCHAR2(30),
  USUARIO_VISTO                 VARCHAR2(30),  -- who built the load on the billing screen
  CODIGO_OBJETO_CUSTO           NUMBER(10),    -- cost object (ZORDA_GER.OBJETO_CUSTO)
  KM_TOTAL_VIAGEM_ROTEIRIZACAO  NUMBER(10,2),  -- trip kilometres of the routed load
  ID_RETORNO_ROTEIRIZADOR       NUMBER(10),   -- the route planner's return the load came from
  LIBERADO                      NUMBER(1)     DEFAULT 0,
  VALE                          NUMBER(15,2)  DEFAULT 0,
  SOBRA                         NUMBER(15,2)  DEFAULT 0,
  EM_EXPEDICAO                  NUMBER(1)     DEFAULT 0,
  IMPRESSO_FATURAMENTO          NUMBER(1)     DEFAULT 0,
  IMPRESSO_ESTOQUE              NUMBER(1)     DEFAULT 0,
  NAO_POSSUI_BO                 NUMBER(1)     DEFAULT 0,
  NAO_POSSUI_CHEQUE             NUMBER(1)     DEFAULT 0,
  PAGAR_DESCARGA                NUMBER(1)     DEFAULT 0,
  EXPEDICAO_PALM                NUMBER(1)     DEFAULT 0,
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
  ROTA_MONITORAMENTO_ID       VARCHAR2(60),   -- PathFind route of the order
  ROTA_MONITORAMENTO_POI      VARCHAR2(60),   -- PathFind point of interest of the order
  MERCADO                     VARCHAR2(1),    -- 'I' home market, 'E' export
  SUPPLIER_CODIGO_TRANSACAO   VARCHAR2(60),   -- the order's pre-authorisation at Supplier Pay
  -- Header and state of a sales order as the order editor keeps it.
  SEQUENCIAL_TABELA_PRECO       NUMBER(10),
  SEQUENCIAL_CONDICAO_PAGAMENTO NUMBER(10),
  SEQUENCIAL_COTA               NUMBER(10),
  SEQUENCIAL_TRANSPORTADORA     NUMBER(10),
  SEQUENCIAL_REDESPACHO         NUMBER(10),
  SEQUENCIAL_MOTIVO_CANCELAMENTO NUMBER(10),
  COMISSAO                      NUMBER(7,4)  DEFAULT 0,
  DATA_CHEGADA                  DATE,
  TIPO_FRETE                    VARCHAR2(1),    -- 'F' or 'C'
  DESCONTO_PROMOCIONAL          NUMBER(15,6) DEFAULT 0,
  DESCONTO_CONCEDIDO            NUMBER(15,6) DEFAULT 0,
  DESCONTO_ESPECIAL             NUMBER(15,6) DEFAULT 0,
  DESCONTO_DUPLICATA            NUMBER(15,6) DEFAULT 0,
  OBSERVACAO                    VARCHAR2(4000),
  OBSERVACAO_CORPO_NOTA         VARCHAR2(4000),
  OBSERVACAO_CERTIFICADO        VARCHAR2(4000),
  OBSERVACAO_FRETE              VARCHAR2(4000),
  OBSERVACAO_PEDIDO             VARCHAR2(4000),
  OBSERVACAO_NOTA_REMESSA       VARCHAR2(4000),
  PEDIDO_CLIENTE                VARCHAR2(30),
  VALOR                         NUMBER(15,2),
  DATA_APROVACAO                DATE,
  DATA_ALTERACAO                DATE,
  DATA_CANCELAMENTO             DATE,
  USUARIO_CANCELAMENTO          VARCHAR2(30),
  PREFERENCIA_FATURAMENTO       VARCHAR2(1),
  DATA_FATURAMENTO              DATE,
  PERCENTUAL_FATURAMENTO        NUMBER(7,4),
  PERCENTUAL_RECEBIMENTO        NUMBER(7,4),
  VALOR_FRETE                   NUMBER(15,2) DEFAULT 0,
  CODIGO_NATUREZA_OPERACAO      NUMBER(10),
  CODIGO_NATUREZA_REMESSA       NUMBER(10),
  SEQUENCIAL_FATURA             NUMBER(10),
  USUARIO_DIGITACAO             VARCHAR2(30),
  IMPRESSO                      NUMBER(1),
  FORMA_PEDIDO                  VARCHAR2(2),
  HORA_CHEGADA                  VARCHAR2(10),
  DATA_AGENDAMENTO              DATE,
  USUARIO_AGENDAMENTO           VARCHAR2(30),
  MOTIVO_AGENDAMENTO            VARCHAR2(200),
  CODIGO_ERRO                   NUMBER(10),
  ORDEM_CARREGAMENTO            NUMBER(5),      -- loading position, 1 = first
  HORA_INICIAL                  VARCHAR2(10),
  HORA_FINAL                    VARCHAR2(10),
  REIMPRIMIR_NOTA               NUMBER(1),
  SEQUENCIAL_REGIAO_VENDA       NUMBER(10),
  SEQUENCIAL_PEDIDO_ORIGEM      NUMBER(10),     -- the distributing order of a store's child order
  MOTIVO_PENDENCIA              VARCHAR2(200),
  USUARIO_APROVACAO             VARCHAR2(30),
  SEQUENCIAL_PEDIDO_PRINCIPAL   NUMBER(10),
  ID_MOVIMENTO_CHEQUE           NUMBER(10),
  FORMATO_TROCA                 VARCHAR2(1),
  DATA_ENTREGA                  DATE,
  ID_CHEQUE_TROCA               NUMBER(10),
  DATA_VENCIMENTO               DATE,
  ID_SAFRA_CULTURA              NUMBER(10),
  ID_TIPO_FATURAMENTO           NUMBER(10),
  USUARIO_CRIACAO               VARCHAR2(30),
  ID_PROPRIEDADE_RURAL          NUMBER(10),
  QUANTIDADE_ITENS              NUMBER(10),
  ENTREGA_IMEDIATA              NUMBER(1),
  VALOR_NEGOCIADO               NUMBER(15,2),
  CODIGO_EMPRESA_TRANSFERENCIA  NUMBER(5),
  PERCENTUAL_FRETE              NUMBER(7,4),
  MARGEM_PEDIDO                 NUMBER(15,4),
  USUARIO_ALTERACAO             VARCHAR2(30),
  ID_CONTRATO                   NUMBER(10),
  BK_USUARIO_APROVACAO          VARCHAR2(30),
  BK_USUARIO_CANCELAMENTO       VARCHAR2(30),
  SEQUENCIAL_LOCAL_ENTREGA      NUMBER(10),
  ID_SECAO_COMERCIAL            NUMBER(10),
  ABATIMENTO_TITULO             NUMBER(15,2),
  PEDIDO_PLATAFORMA             NUMBER(1)    DEFAULT 0,
  ID_EQUIPE_VENDA               NUMBER(10),     -- null: the order belongs to a sales region
  ABATIMENTO_TITULO_DEVOLUCAO   NUMBER(15,2),
  NUMERO_PEDIDO_AFV             VARCHAR2(30),
  SEQUENCIAL_ROMANEIO_ANTERIOR  NUMBER(10),
  CAIXA_POSTAL                  VARCHAR2(30),
  ACEITA_PEDIDO_PARCIAL         NUMBER(1),
  VALOR_SEGURO                  NUMBER(15,2),
  SITUACAO_SINTEGRA             VARCHAR2(1),    -- 'H', 'B', 'F' or 'N' (registry not reachable)
  SEQUENCIAL_PORTO              NUMBER(10),
  USUARIO_INCLUSAO_ROMANEIO     VARCHAR2(30),
  DATA_INCLUSAO_ROMANEIO        DATE,
  SEQUENCIAL_ROMANEIO_ANTECIPADO NUMBER(10),
  ORIGEM                        VARCHAR2(1),    -- 'R' entered for re-invoicing
  DESTACA_FRETE_SEGURO_NOTA_EXP NUMBER(1),
  CONDICAO_DESCONTO_VALOR       NUMBER(15,2),
  CONDICAO_DESCONTO_ACRESCER    NUMBER(1),
  DATA_EMBARQUE                 DATE,
  NOTA_DEVOLUCAO                NUMBER(10),     -- ZORDA_MAT.NOTA_ENTRADA of the returned goods
  CODIGO_INDICE                 NUMBER(5),
  CODIGO_EMPRESA_DESTINO        NUMBER(5),
  DATA_DESTINO                  DATE,
  USUARIO_DESTINO               VARCHAR2(30),
  OBS_CONT                      VARCHAR2(4000),
  SERIE_RESERVADO_NOTA          VARCHAR2(3),
  NUMERO_RESERVADO_NOTA         NUMBER(10),
  DATA_CRIACAO                  DATE,
  QUANTIDADE_PREVISTA           NUMBER(15,3),   -- negotiated quantity of a mix order
  CARTAO_SITUACAO               VARCHAR2(1),    -- card payment: 'P', 'A', 'R', 'C'
  ID_LINK                       VARCHAR2(100),  -- the card acquirer's payment link of the order
  URL_LINK                      VARCHAR2(500),
  ORDER_NUMBER_LINK             VARCHAR2(100),  -- the acquirer's order number of the payment made
  PERC_PRE_AUTORIZACAO          NUMBER(7,4),    -- mark-up pre-authorised over the order's value
  DISTRIBUICAO_REDE             NUMBER(1)    DEFAULT 0,
  CODIGO_MODALIDADE_FRETE       NUMBER(2),
  COBRAR_FRETE_VENDA            NUMBER(1)    DEFAULT 0,
  FECHADO                       NUMBER(1)    DEFAULT 0,  -- 1: closed by its author
  REVALIDAR_PEDIDO NUMBER(1) DEFAULT 0,   -- 1: reopened, to be validated again
  DATA_IMPRESSAO_NOTA         DATE,           -- when its invoice was printed
  ID_SETOR_ENTREGA            NUMBER(10),              -- ZORDA_VEN.SETOR_ENTREGA
  VALOR_FRETE_PAGAR NUMBER(15,2),
  QUANTIDADE_PALLET             NUMBER(10),     -- pallets of the order (the load's pallet control)
  -- ICMS retained on the order's freight share (interstate orders of loads with freight retention).
  FRETE_BASE_ICMS_RETENCAO      NUMBER(15,2),
  FRETE_ALIQUOTA_ICMS_RETENCAO  NUMBER(7,4),
  FRETE_VALOR_ICMS_RETENCAO     NUMBER(15,2),
  FRETE_CFOP_RETENCAO           NUMBER(10),
  FRETE_VALOR_SERVICO_RETENCAO  NUMBER(15,2),
  RATEIO_FRETE                  NUMBER(1),      -- 0: left out of the load's freight apportionment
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
  VALOR_UNITARIO         NUMBER(15,4),
  EXPEDIDO               NUMBER(1),     -- 1: expedited (counts in the weighing check)
  TIPO_UNIDADE_MEDIDA    VARCHAR2(1),   -- 'U' sold by unit, else by weight
  PESO_MEDIO_ESTOQUE     NUMBER(12,3),  -- average stock weight of one unit
  QUANTIDADE_ORIGINAL    NUMBER(15,3),
  QUANTIDADE_CORTE       NUMBER(15,3),
  QUANTIDADE_UND_PEDIDO  NUMBER(15,3),
  QUANTIDADE_PESO_PEDIDO NUMBER(15,3),
  PESADO_UND             NUMBER(15,3),
  PESADO_PESO            NUMBER(15,3),
  PESO_MINIMO_EXPEDICAO  NUMBER(15,3),
  SEQUENCIAL_TABELA_PRECO NUMBER(10),   -- the item's own price table; null: the order's
  ROTULO                 VARCHAR2(30),  -- 'CANCELADO' leaves the item out of the order's totals
  CANCELADO              NUMBER(1),     -- 1: missing at closing ("Em Falta")
  QUANTIDADE_EXPEDIDO    NUMBER(15,3),  -- boxes expedited
  QUANTIDADE_PESO        NUMBER(15,3),  -- net weight expedited
  QUANTIDADE_PESO_BRUTO  NUMBER(15,3),  -- gross weight expedited
  MODO_EMBARQUE          VARCHAR2(1),   -- 'B' loaded in bulk (no barcode reader)
  SEQ_CONTA_CORRENTE_ENTRADA NUMBER(10),
  QUANTIDADE_DEVOLVIDA   NUMBER(15,3),  -- returned by the goods returns of the order
  DESCONTO_DEVOLUCAO     NUMBER(15,2),  -- discount granted on the returned items -- product current account entry the item was taken from
  UNIDADE_MEDIDA_FATURAMENTO VARCHAR2(6),
  DESCRICAO_FATURAMENTO VARCHAR2(100),
  SEQUENCIAL_PRODUTO_FATURAMENTO NUMBER(10),
  NUMERO_LOTE_PRODUTO    VARCHAR2(30),  -- batch of the product expedited
  DESCONTO               NUMBER(7,4)   DEFAULT 0,  -- percent off the unit value
  DESCONTO_CONTRATUAL    NUMBER(15,6)  DEFAULT 0,  -- discount of the client's commercial agreement
  ID_CULTURA             NUMBER(10),   -- ZORDA_AGR.CULTURA the agricultural product is sold for
  -- What order entry keeps of an item: reference and minimum prices from the price policy, the
  -- billing criterion, references of the customer's purchase order and the FIFO campaign.
  VALOR_UNITARIO_TABELA  NUMBER(15,4),
  VALOR_UNITARIO_MINIMO  NUMBER(15,4),
  PESO_MINIMO_NEGOCIADO  NUMBER(15,3),
  ACRESCIMO_FINANCEIRO   NUMBER(15,4)  DEFAULT 0,
  DATA_VALIDADE          DATE,
  PRECO_CUSTO            NUMBER(15,4)  DEFAULT 0,
  COMISSAO               NUMBER(7,4),
  QUANTIDADE_FATURAMENTO NUMBER(15,3),
  VALOR_UNITARIO_FATURAMENTO NUMBER(15,4),
  PERMITE_CARREGAR_PRODUCAO_DIA NUMBER(1) DEFAULT 0,
  DESATIVAR_CONTRATO     NUMBER(1)     DEFAULT 0,
  ID_CONTRATO            NUMBER(10),
  ID_TABELA_PCP          NUMBER(10),
  ID_ORDEM_VENDA         NUMBER(10),   -- ZORDA_VEN.ORDEM_VENDA
  ID_DESTINO_ABATE       NUMBER(10),   -- ZORDA_PEC.DESTINO_ABATE
  LIMITE_CREDITO_CLIENTE NUMBER(15,2), -- the credit the client had available when the item was posted
  TRAVA_QTDE_ITEM_REFATURADO NUMBER(1),
  CODIGO_ITEM_PEDIDO_CLIENTE NUMBER(10),
  CODIGO_PRODUTO_CLIENTE VARCHAR2(60),
  QUANTIDADE_AUXILIAR    NUMBER(15,3),
  OBSERVACAO             VARCHAR2(2000),
  NUMERO_DRAWNBACK       VARCHAR2(30),
  ID_CAMPANHA_FIFO       NUMBER(10),   -- ZORDA_VEN.CAMPANHA_FIFO
  PESO_BRUTO             NUMBER(15,4),
  ID_INTEGRACAO_RAVEX    VARCHAR2(60),   -- order item at Ravex
  CONSTRAINT PK_ITEM_PEDIDO PRIMARY KEY (SEQUENCIAL_ITEM_PEDIDO),
  CONSTRAINT FK_ITEM_PEDIDO_PEDIDO FOREIGN KEY (SEQUENCIAL_PEDIDO) REFERENCES ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO)
);
-- With the quantity still to bill, the billing list tells orders with something to bill from the index alone.
CREATE INDEX ZORDA_VEN.IX_ITEM_PEDIDO_PEDIDO ON ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_PEDIDO, QUANTIDADE_FATURAR);
CREATE INDEX ZORDA_VEN.IX_ROMANEIO_EMPRESA_DATA ON ZORDA_VEN.ROMANEIO (CODIGO_EMPRESA, DATA);
-- The billing list and its order totals take the loads of a period of every company.
CREATE INDEX ZORDA_VEN.IX_ROMANEIO_DATA ON ZORDA_VEN.ROMANEIO (DATA);
CREATE INDEX ZORDA_VEN.IX_ROMANEIO_MESTRE ON ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO_MESTRE);
-- Numbers of the loads built on the billing screen (above the numbers of the demo loads).
CREATE SEQUENCE ZORDA_VEN.SQ_ROMANEIO START WITH 900001 INCREMENT BY 1 NOCACHE;
