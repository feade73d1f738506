-- System switches: one row, one column per switch. Screens read one column at a time with
-- "SELECT <column> FROM ZORDA.CONFIG_ZORDA" (no row means every switch is NULL).
CREATE TABLE ZORDA.CONFIG_ZORDA (
  ATIVA_LOG_AUDITORIA          NUMBER(1) DEFAULT 1,      -- 0 = audit log of user actions on
  CODIGO_PAIS_EMPRESA          NUMBER(4) DEFAULT 55,     -- 55 Brazil; 5860 selects the IVA variants
  MOEDA_NACIONAL               NUMBER(5),
  MOEDA_ESTRANGEIRA1           NUMBER(5),
  MOEDA_ESTRANGEIRA2           NUMBER(5),
  CONTA_MOEDA_INTERNACIONAL    NUMBER(1),   -- 1: payables settle in the international currencies they were paid in
  CALCULO_FATURAMENTO          VARCHAR2(20),             -- 'METODO_A' ... 'METODO_P'
  CALCULO_MORA                 VARCHAR2(20),
  CALCULO_MULTA                VARCHAR2(20),
  FORMA_FATURAMENTO            VARCHAR2(1),              -- 'P' by order, 'R' by load
  METODO_EXPEDICAO             VARCHAR2(20),
  UTILIZA_PEDIDO_BALCAO        NUMBER(1) DEFAULT 0,
  UTILIZA_LIBERACAO_ROMANEIO   NUMBER(1) DEFAULT 0,
  UTILIZA_REPLICACAO_DADOS     NUMBER(1) DEFAULT 0,
  UTILIZA_PEDIDO_PLATAFORMA    NUMBER(1) DEFAULT 0,
  MULTI_TABELA_APP_PEDIDO      NUMBER(1) DEFAULT 0,
  UTILIZA_COMISSAO_PEDIDO      NUMBER(1) DEFAULT 0,  -- 1: the commission comes from the order, not the agent's type
  VALOR_UNITARIO_TABELA_PRECO  VARCHAR2(1),         -- 'T': an item keeps the table price of its line and condition
  UTILIZA_TABELA_PRECO         NUMBER(1),           -- 1: an item's price comes from the price tables
  GERAR_ROMANEIO_PEDIDO        NUMBER(1) DEFAULT 0,
  APROVACAO_LIMITE_CREDITO     NUMBER(1) DEFAULT 0,
  INSERE_TITULO_AUTOMATICO_NF  NUMBER(1) DEFAULT 0,
  CONTROLA_FORMULARIO          NUMBER(1) DEFAULT 0,
  FATURAMENTO_MANUAL           NUMBER(1) DEFAULT 0,
  EXPORTACAO_FRETE             NUMBER(1) DEFAULT 0,
  UTILIZA_EXPORTACAO           NUMBER(1) DEFAULT 0,  -- not 0: the order item's export tab never shows
  GERAR_TITULO_FRETE_CTRC      NUMBER(1) DEFAULT 0,
  PLANO_CONTAS_UNIFICADO       NUMBER(1) DEFAULT 0,
  VALIDAR_CNPJ_CPF             NUMBER(1) DEFAULT 1,
  RECUPERA_IPI                 NUMBER(1) DEFAULT 0,
  TABELA_PAUTA                 NUMBER(10),
  CONTROLA_NUMERACAO_PEDIDO    NUMBER(1)     DEFAULT 0,  -- 1: each new order writes its numbering occurrence
  LIMITE_ITENS_PEDIDO          NUMBER(5),
  CONDICAO_PAGAMENTO_VISTA     NUMBER(10),   -- the cash payment condition that prices "CA" and "CO" tables
  TOTAL_ITENS_NOTA             NUMBER(5),
  MASCARA_CNPJ                 VARCHAR2(30),
  MASCARA_CPF                  VARCHAR2(30),
  DATA_SISTEMA_CUSTO_NE        DATE,
  UTILIZA_ACADEMICO            NUMBER(1) DEFAULT 0,
  RECIBO_TITULO_PAGAR          NUMBER(1) DEFAULT 0,
  IMPRIME_RECIBO_PAGAR         VARCHAR2(10),             -- the receipt layout: LAYOUT_B … LAYOUT_F, anything else layout A
  INICIO_IMPOSTO_ENTRADA_AUTO  DATE,
  INICIO_BAIXA_OC_FECHAMENTO   DATE,                     -- from this entry day on, orders are settled at the close
  INICIO_NOVA_DEV_FINANCEIRA   DATE,                     -- from this entry day on, customer returns carry a financial rule
  INICIO_FECHAMENTO_COMISSAO   DATE,                     -- sales-agent closings created from then on are paid by inbound invoices
  INI_FECHAMENTO_COMISSAO_COMPRA DATE,                   -- likewise the entities' purchase commission and freight closings
  UTILIZA_FECHAMENTO_FIN_FRETE NUMBER(1) DEFAULT 0,  -- 1: a freight CT-e's titles follow its carrier's instalment plan
  -- Export names of the print layouts the library dispatches to.
  IMPRIME_NOTA_SAIDA           VARCHAR2(100),
  IMPRIME_DUPLICATA            VARCHAR2(100),
  IMPRIME_CERTIFICADO_INSPECAO VARCHAR2(100),
  IMPRIME_GUIA_TRANSITO        VARCHAR2(100),
  IMPRIME_CTRC                 VARCHAR2(100),
  CODIGO_COOPERATIVA           NUMBER(5),  -- > 0: the cooperative's text slips print the titles' invoice observations
  IMPRESSAO_VENCIMENTO_FAT VARCHAR2(1),
  ATIVA_NOTA_ENTRADA_UNIFICADA  NUMBER(1) DEFAULT 0,
  VALIDA_SITUACAO_NE_FECHAMENTO NUMBER(1) DEFAULT 0,
  APROVACAO_PAGAMENTO           NUMBER(1) DEFAULT 0,
  GERAR_ITEM_ENTRADA            NUMBER(1) DEFAULT 0,
  VISUALIZA_NUMERO_COMPLEMENTO  NUMBER(1) DEFAULT 0,
  DOCUMENTO_NOTA_ENTRADA        NUMBER(1) DEFAULT 0,
  UTILIZA_OBJETO_CUSTO_ENTRADA  NUMBER(1) DEFAULT 0,
  VERSAO_CONTROLE_ESTOQUE       NUMBER(1) DEFAULT 1,
  -- Entity registry checks.
  OBRIGATORIEDADE_TELEFONE      NUMBER(1) DEFAULT 0,  -- 1: an entity needs a phone
  UTILIZA_TELEMARKETING         NUMBER(1) DEFAULT 0,  -- 1: phones in the phone list, not the three edits
  UTILIZA_CONTROLE_CNPJ_TEMP    NUMBER(1) DEFAULT 0,  -- 1: an invalid CPF/CNPJ is kept as a temporary document
  VALIDAR_INSCRICAO_ESTADUAL    NUMBER(1) DEFAULT 0,
  UTILIZA_WEBSERVICE_CEP        NUMBER(1) DEFAULT 0,
  ENTIDADE_INICIO_VALIDA_EMAIL  DATE,                 -- customers created from then on need a billing e-mail
  NOMENCLATURA_REGISTRO_EXTERIOR VARCHAR2(30),         -- label of a legal person's document outside Brazil
  EXTERIOR_NOMENCLATURA_FISICA  VARCHAR2(30),         -- label of a natural person's document outside Brazil
  EXTERIOR_MASCARA_PESSOA_JURID VARCHAR2(30),
  EXTERIOR_MASCARA_PESSOA_FISICA VARCHAR2(30),
  VALIDA_RUC_REGISTRO_EXTERIOR  NUMBER(1) DEFAULT 0,
  ANALISE_CREDITO_TERCEIROS     NUMBER(1) DEFAULT 0,
  ATUALIZA_CONSUMIDOR_FINAL     NUMBER(1) DEFAULT 0,  -- 1: the customer's CNAE list decides CONSUMIDOR_FINAL
  VALIDAR_ENDERECO_CLIENTE      NUMBER(1) DEFAULT 0,  -- 1: a new customer's address is compared with the others'
  UTILIZA_FOLHA_PAGAMENTO       NUMBER(1) DEFAULT 0,  -- 1: employees are kept per company by the payroll
  CODIGO_RE_FUNCIONARIO         VARCHAR2(1),          -- 'E' the employee code, 'R' MAX + 1, else a sequence
  CODIGO_FUNCAO_MOTORISTA       NUMBER(5),            -- the payroll function of drivers
  VERSAO_ESTOQUE_COMERCIAL NUMBER(1) DEFAULT 1,  -- 1: stock for sale from production, 2: commercial stock
  CONTROLA_DEPENDENTE           NUMBER(1) DEFAULT 0,  -- 1: customers keep their dependents
  CLIENTE_FORNECEDOR            NUMBER(1) DEFAULT 0,  -- 1: suppliers' information about customers is kept
  UTILIZA_COMISSAO_VARIAVEL     NUMBER(1),            -- 0: the team-commission base is covered on the agent form
  CONSTRAINT CK_CONFIG_ZORDA_LOG CHECK (ATIVA_LOG_AUDITORIA IN (0, 1))
);
