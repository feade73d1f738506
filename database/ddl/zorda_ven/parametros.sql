-- Sales and billing parameters, one row per company.
CREATE TABLE ZORDA_VEN.PARAMETROS (
  CODIGO_EMPRESA                NUMBER(5)    NOT NULL,
  DISTRIBUICAO_ZUDOZIRA         VARCHAR2(1),             -- butcher split: 'A' automatic, 'M' by weight, else manual
  CONFERIR_PESAGEM              NUMBER(1)    DEFAULT 0,
  FECHAMENTO_EXPEDICAO          NUMBER(1)    DEFAULT 0,
  DESCONTO_ABATIMENTO_BOLETO    NUMBER(1)    DEFAULT 0,
  CODIGO_INSTRUCAO_CANCELAMENTO NUMBER(5),
  FECHAMENTO_FRETE_FATURAMENTO  NUMBER(1)    DEFAULT 0,
  CALCULA_FRETE_AUTOMATICO      NUMBER(1)    DEFAULT 0,
  PESO_MAXIMO_BALANCAO          NUMBER(12,3),
  PESO_MINIMO_BALANCAO          NUMBER(12,3),
  PESO_MEDIO_GANCHO             NUMBER(12,3),            -- weight of one hook (rail loads)
  PESO_MEDIO_PALLET             NUMBER(12,3),            -- weight of one pallet
  ATIVAR_PESO_PALLET_EXPEDICAO  NUMBER(1)    DEFAULT 0,  -- 1: pallets weighed before expedition (their tare counts)
  SOLICITA_PLACA_EXPEDICAO      NUMBER(1)    DEFAULT 0,
  DESABILITAR_PESAGEM_BALANCAO  NUMBER(1)    DEFAULT 0,
  PERMITE_PESAGEM_MULT_ROMANEIO NUMBER(1)    DEFAULT 0,  -- 1: one weighing may serve unrelated loads
  PESQUISA_AUTOMATICA_ROMANEIO  NUMBER(1)    DEFAULT 0,
  INCLUIR_LINHA_DIGITAVEL_DANFE NUMBER(1)    DEFAULT 0,
  ATIVAR_CONTROLE_DT_FATURAMENTO NUMBER(1)   DEFAULT 0,
  DATA_INICIO_CONTROLE_FAT      DATE,
  EXPEDICAO_MANUAL_SIMPLIFICADA NUMBER(1),
  TIPO_NOME_CLIENTE             VARCHAR2(1),             -- 'R' legal name, else trade name
  VERSAO_XML_NFE                VARCHAR2(10),
  VALIDAR_TIPO_FRETE_ROMANEIO   NUMBER(1)    DEFAULT 0,
  HORA_SAIDA_FATURAMENTO        NUMBER(1),
  TIPO_CARGA                    NUMBER(2),
  SEQ_PRODUTO_PREDOMINANTE      NUMBER(10),
  PREENCHER_CEP_AUTOMATICAMENTE NUMBER(1),
  ATIVAR_INTEGRACAO_MULTI_CTE   NUMBER(1),
  CONSISTE_EXPED_PESO_LIQUIDO   NUMBER(1)    DEFAULT 0,
  UTILIZA_MONITORAMENTO_VIAGEM  NUMBER(1),
  LAYOUT_INTEGRACAO             VARCHAR2(30),
  ID_API_CARGA_PATHFIND         NUMBER(10),
  ID_API_CARGA_TRAFEGUS         NUMBER(10),
  ID_API_RAVEX                  NUMBER(10),
  ID_EMPRESA_RAVEX              VARCHAR2(30),
  ID_EMBARCADOR_RAVEX           VARCHAR2(30),
  ATIVAR_CONTROLE_PALLET        NUMBER(1)    DEFAULT 0,
  UTILIZA_NFE                   NUMBER(1)    DEFAULT 1,
  TIPO_AMBIENTE                 NUMBER(1)    DEFAULT 2,  -- 1 production, 2 homologation
  TIPO_EMISSOR                  NUMBER(1),
  IDENTIFICACAO_AMBIENTE_NFE    NUMBER(1),               -- NF-e environment: 1 production, 2 homologation
  OBRIGATORIO_VEICULO_CTE       NUMBER(1)    DEFAULT 0,  -- 1: a vehicle needs the data a CT-e carries
  -- What the billed-invoice list and the print layouts read of a company's sales parameters.
  SEQUENCIAL_TRANSPORTADORA     NUMBER(10),              -- carrier of manual invoices
  SERIE                         VARCHAR2(3),             -- series of manual invoices
  IMPRIME_FRETE_NOTA            NUMBER(1)    DEFAULT 0,
  UTILIZA_SELO_FISCAL           NUMBER(1)    DEFAULT 0,
  PERCENTUAL_BASE               NUMBER(7,4),
  IMPRIME_TIPO_NOTA             NUMBER(1)    DEFAULT 0,
  IMPRIME_IPI_NOTA              NUMBER(1)    DEFAULT 0,
  DESCONTO_FRETE_ITEM           NUMBER(1)    DEFAULT 0,
  CFOP_FRETE_DE                 NUMBER(6),
  CFOP_FRETE_FE                 NUMBER(6),
  FORNECEDOR_FRETE              NUMBER(10),
  TRAVAR_FAT_VALOR_DIVERGENTE   NUMBER(1)    DEFAULT 0,  -- 1: an order whose titles differ from its invoices is not printed
  CONSTRAINT PK_PARAMETROS_VEN PRIMARY KEY (CODIGO_EMPRESA),
  CONSTRAINT FK_PARAMETROS_VEN_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES ZORDA_FIS.EMPRESA (CODIGO_EMPRESA)
);
