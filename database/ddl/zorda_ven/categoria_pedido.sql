-- Order categories; ATIVA 0 switches a category off for new orders.
CREATE TABLE ZORDA_VEN.CATEGORIA_PEDIDO (
  SEQUENCIAL_CATEGORIA_PEDIDO NUMBER(10)    NOT NULL,
  DESCRICAO                   VARCHAR2(100),
  ATIVA                       NUMBER(1)     DEFAULT 1,
  MANIFESTO_ELETRONICO        NUMBER(1)     DEFAULT 0,  -- 1: a category a carrier's MDF-e may carry
  VENDA_EXPORTACAO_LOTE       NUMBER(1)     DEFAULT 0,  -- 1: export sale shipped first for batch formation
  CONSULTA_SIT_CLIENTE_SEFAZ  NUMBER(1),                -- null counts as 1: consult the client
  GERAR_NOTA_REMESSA          NUMBER(1),                -- 1: the order produces a remittance note
  REMESSA_ARMAZENAGEM         NUMBER(1)     DEFAULT 0,  -- 1: storage shipment (an inbound item may return it)
  GERA_DOC_SEM_VALIDADE_FISCAL NUMBER(1)    DEFAULT 0,  -- 1: its documents have no fiscal validity
  NOTA_COMPLEMENTO        NUMBER(1)     DEFAULT 0,  -- 1: its invoices complement another invoice
  OBRIGA_CONFERENCIA_PESAGEM  NUMBER(1)     DEFAULT 0,  -- 1: its loads must be weighed before billing
  ID_MODELO_DOCUMENTO_EFD     NUMBER(10),                -- document model of its invoices
  ID_LAYOUT_NOTA_FISCAL       NUMBER(10),                -- ZORDA_FIS.LAYOUT_NOTA_FISCAL: pre-printed form of its invoices
  OPERACAO_PEDIDO             VARCHAR2(1),              -- 'B' bonus, 'R' return, else sale
  SERIE                       VARCHAR2(3),              -- series and species of its invoices
  CODIGO_OBJETO_CUSTO         NUMBER(10),               -- cost object of the loads it starts
  ESPECIE                     VARCHAR2(5),
  OPERACAO                    VARCHAR2(1),               -- 'R': transfer between the group's companies
  TOLERANCIA              NUMBER(7,4),
  UTILIZA_COTA_ESTOQUE    NUMBER(1),
  BLOQUEIO_POR_LIMITE     NUMBER(1),     -- 1: orders are blocked by the credit limit
  NECESSITA_APROVACAO     NUMBER(1),
  INFORMAR_QTDE_AUX_MOV_ESTOQUE NUMBER(1),
  SUB_OPERACAO            VARCHAR2(3),   -- 'EXP' export
  UTILIZA_NUMERACAO_NF_RESERVADA NUMBER(1),
  DESTACA_ICMS            NUMBER(1),     -- flags the invoice layouts read of the category
  CATEGORIA_SEROSA        NUMBER(1),
  CALCULA_ICMS_SOBRE_FRETE NUMBER(1),
  VENDA_ORGAO_PUBLICO     NUMBER(1),
  GERA_CONSISTENCIA_ENTRADA NUMBER(1),   -- expedited orders may only change to a category alike in this
  VALIDA_SUFRAMA          NUMBER(1),     -- 1: the client's SUFRAMA registration must be valid
  VENDA_EXPORTACAO_INDIRETA NUMBER(1),   -- > 0: indirect export (origin port required)
  PERMISSAO_EMPRESA       NUMBER(1)     DEFAULT 0,  -- 1: only the companies of CATEGORIA_PEDIDO_EMPRESA
  RETORNO_BENEF_TERCEIRO  NUMBER(1),     -- 1: return of goods processed for others
  IDENTIFICACAO_PERFIL          VARCHAR2(60),  -- the intermediary's profile of the NF-e payment (idCadIntTran)
  FRETE_VALOR_FIXO        NUMBER(1)     DEFAULT 0,  -- 1: the invoice's freight is a fixed value added to its total
  CATEGORIA_DEFAULT       NUMBER(1)     DEFAULT 0,  -- 1: the main category, offered first
  FATURAMENTO_PRODUTO_FALTA NUMBER(1)   DEFAULT 0,  -- 1: bills goods missing from a delivery (a return invoice is named)
  VENCIMENTO_NOTA         VARCHAR2(1),   -- 'A': the invoices print their due date as "C/APRES."
  CONSTRAINT PK_CATEGORIA_PEDIDO PRIMARY KEY (SEQUENCIAL_CATEGORIA_PEDIDO)
);
