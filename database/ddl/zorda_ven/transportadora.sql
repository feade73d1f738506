-- Carriers. GERA_MDFE_AUTOMATICO = 1 makes billing create the load's MDF-e.
CREATE TABLE ZORDA_VEN.TRANSPORTADORA (
  SEQUENCIAL_TRANSPORTADORA NUMBER(10)    NOT NULL,
  RAZAO_SOCIAL              VARCHAR2(100),
  CGC                       VARCHAR2(18),
  UF                        VARCHAR2(2),
  GERA_MDFE_AUTOMATICO      NUMBER(1)     DEFAULT 0,
  GERA_CTE                  NUMBER(1)     DEFAULT 0,  -- 1: the carrier's freight goes out on CT-e
  ID_ENTIDADE               NUMBER(10),               -- the carrier's registry entity (its e-mails)
  ENDERECO                  VARCHAR2(100),
  CIDADE                    VARCHAR2(60),
  INSCRICAO_ESTADUAL        VARCHAR2(20),
  NUMERO                    VARCHAR2(10),
  BAIRRO                    VARCHAR2(60),
  CEP                       VARCHAR2(9),
  TELEFONE                  VARCHAR2(20),
  RNTRC                     VARCHAR2(20),               -- national road-carrier registry
  LIBERACAO_PAGAMENTO       NUMBER(1),                  -- 1: the freight platform may release payment
  UF_PLACA                  VARCHAR2(2),
  ENVIAR_EMAIL_TRANSPORTADORA NUMBER(1)   DEFAULT 0,  -- 1: receives the message of its loads' invoices
  FAX VARCHAR2(20),
  PLACA_VEICULO VARCHAR2(10),
  GERAR_CONHECIMENTO_TRANSPORTE NUMBER(1) DEFAULT 1,  -- 0: its loads' MDF-e go out in the name of the load's company
  MDFE_GERAR                NUMBER(1)     DEFAULT 0,  -- 1: the carrier issues the MDF-e of its loads
  CRITERIO_APROVACAO_PARCELAS VARCHAR2(1) DEFAULT 'T',  -- 'S': the first of the freight instalments comes approved
  ID_AUTO_TEXTO             NUMBER(10),               -- template of the message of its loads' invoices
  UTILIZA_SISTEMA_MONITORAMENTO NUMBER(1),             -- 1: its trips are registered with route monitoring
  -- The carrier's role form: header, purchase and sales freight, subcontracting and card, CT-e and MDF-e.
  CAPACIDADE_CARGA          NUMBER(12,3),             -- kilograms
  CAPACIDADE_M3             NUMBER(12,3),             -- cubic metres
  ID_ENTIDADE_GERENTE       NUMBER(10),               -- the manager, a natural person of the registry
  CODIGO_CONTA_CONTABIL     NUMBER(10),               -- ledger account, from the account number at the save
  ID_CALCULO_FRETE          NUMBER(10),
  ID_CALCULO_FRETE_COMPRA   NUMBER(10),
  GERA_CTRC                 NUMBER(1)     DEFAULT 0,  -- 1: purchase freight goes out on a freight bill
  ESPECIE                   VARCHAR2(5),
  SERIE                     VARCHAR2(5),
  SEQUENCIAL_CATEGORIA_ENTRADA NUMBER(10),
  NATUREZA_OPERACAO_DE      NUMBER(10),               -- within the state
  NATUREZA_OPERACAO_FE      NUMBER(10),               -- out of the state
  DESCONTAR_TAXA_MONITORAMENTO NUMBER(1)  DEFAULT 0,
  TAXA_MONITORAMENTO        NUMBER(15,2),
  FORMA_DESCONTO            VARCHAR2(1),              -- 'R' value, 'P' percentage
  TIPO_COMESTIVEL           NUMBER(1)     DEFAULT 0,
  TIPO_NAO_COMESTIVEL       NUMBER(1)     DEFAULT 0,
  SUBCONTRATADO             NUMBER(1)     DEFAULT 0,
  TIPO_SUBCONTRATACAO       VARCHAR2(2),              -- 'CF', 'CI', 'CA' card freight; 'CC' current account
  EMPRESA_LOCAL_PAGAR       NUMBER(5),
  ESPECIE_TITULO_PAGAR      NUMBER(10),               -- ZORDA_FIN.ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO
  CODIGO_EMPENHO_PAGAR      NUMBER(10),
  CODIGO_BANCO              NUMBER(5),
  NUMERO_CARTAO             VARCHAR2(30),
  TIPO_CARTAO               NUMBER(5),
  NUMERO_CONTROLE           VARCHAR2(30),
  STATUS                    VARCHAR2(200),            -- the card's status as the provider last gave it
  PORTADOR_NOME             VARCHAR2(100),
  PORTADOR_CPF              VARCHAR2(14),
  PORTADOR_RG               VARCHAR2(20),
  PORTADOR_DATA_NASCIMENTO  DATE,
  OPERADORA_CELULAR         NUMBER(5),
  TIPO_PROPRIEDADE          NUMBER(5),
  RESIDE_DESDE              DATE,
  SERIE_TRANSPORTE          VARCHAR2(3),
  UTILIZA_SERIE_TRAN_FORA_ESTADO NUMBER(1) DEFAULT 0,
  SERIE_TRANSPORTE_FORA_ESTADO VARCHAR2(3),
  SITUACAO_TRIBUTARIA_PIS_COFINS VARCHAR2(2),
  ALIQUOTA_PIS              NUMBER(7,4),
  ALIQUOTA_COFINS           NUMBER(7,4),
  MDFE_SERIE                VARCHAR2(3),
  TIPO_EMITENTE             NUMBER(1),                -- 1 transport provider, 2 own cargo; never 0
  TIPO_TRANSPORTADOR        VARCHAR2(3),
  SEQUENCIAL_CATEGORIA_PEDIDO NUMBER(10),             -- the category of its manifests
  CONSTRAINT PK_TRANSPORTADORA PRIMARY KEY (SEQUENCIAL_TRANSPORTADORA)
);

-- A carrier's instalment plan: the share of the freight each instalment takes and its days to fall due.
CREATE TABLE ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS (
  SEQUENCIAL_TRANSPORTADORA NUMBER(10)  NOT NULL,
  NUMERO                    NUMBER(3)   NOT NULL,
  PERCENTUAL                NUMBER(7,4) NOT NULL,
  DIAS_VENCIMENTO           NUMBER(5)   NOT NULL,
  CONSTRAINT PK_TRANSP_PARAMETROS_PARCELAS PRIMARY KEY (SEQUENCIAL_TRANSPORTADORA, NUMERO)
);

-- The carrier's CT-e and MDF-e series per company.
CREATE TABLE ZORDA_VEN.TRANSPORTADORA_CTE (
  SEQUENCIAL_TRANSPORTADORA_CTE NUMBER(10) NOT NULL,
  SEQUENCIAL_TRANSPORTADORA     NUMBER(10) NOT NULL,
  CODIGO_EMPRESA                NUMBER(5)  NOT NULL,
  SERIE_TRANSPORTE              VARCHAR2(3),
  SERIE_TRANSPORTE_FORA_ESTADO  VARCHAR2(3),
  SERIE_MDFE                    VARCHAR2(3),
  CONSTRAINT PK_TRANSPORTADORA_CTE PRIMARY KEY (SEQUENCIAL_TRANSPORTADORA_CTE)
);
CREATE SEQUENCE ZORDA_VEN.SQ_TRANSPORTADORA_CTE START WITH 1;

-- The card-freight page's lookups: card type, mobile operator and kind of dwelling of the holder.
CREATE VIEW ZORDA_FIS.V_TIPO_CARTAO AS
  SELECT 1 "Código", 'Cartão Frete' "Descrição" FROM DUAL
  UNION ALL SELECT 2, 'Cartão Combustível' FROM DUAL;
CREATE VIEW ZORDA_VEN.V_OPERADORA_CELULAR AS
  SELECT 1 "ID", 'Vivo' "Descrição" FROM DUAL
  UNION ALL SELECT 2, 'Claro' FROM DUAL
  UNION ALL SELECT 3, 'TIM' FROM DUAL
  UNION ALL SELECT 4, 'Oi' FROM DUAL;
CREATE VIEW ZORDA_FIS.V_TIPO_PROPRIEDADE AS
  SELECT 1 "ID", 'Própria' "Descrição" FROM DUAL
  UNION ALL SELECT 2, 'Alugada' FROM DUAL
  UNION ALL SELECT 3, 'Cedida' FROM DUAL;

-- A carrier's cargo insurance policies; a row is written as soon as its dialog saves it.
CREATE TABLE ZORDA_VEN.TRANSPORTADORA_SEGURO (
  ID_TRANSPORTADORA_SEGURO  NUMBER(10)    NOT NULL,
  SEQUENCIAL_TRANSPORTADORA NUMBER(10)    NOT NULL,
  ID_SEGURADORA             NUMBER(10),
  NOME_SEGURADORA           VARCHAR2(100),            -- a copy of ZORDA_FIS.SEGURADORA.NOME
  NUMERO_APOLICE            VARCHAR2(30),
  DATA_CONTRATO             DATE,
  DATA_VALIDADE             DATE,
  VALOR_LIMITE_APOLICE      NUMBER(15,2),
  VALOR_LIMITE_FRACIONADO   NUMBER(15,2),             -- guaranteed amount of split loads
  DATA_CRIACAO              DATE,                     -- last save, and by which database user
  USUARIO_CRIACAO           VARCHAR2(30),
  CONSTRAINT PK_TRANSPORTADORA_SEGURO PRIMARY KEY (ID_TRANSPORTADORA_SEGURO)
);
CREATE SEQUENCE ZORDA_VEN.SQ_TRANSPORTADORA_SEGURO START WITH 1;

-- A carrier's debt clearance certificates (CND).
CREATE TABLE ZORDA_VEN.TRANSPORTADORA_CND (
  ID_TRANSPORTADORA_CND     NUMBER(10)   NOT NULL,
  SEQUENCIAL_TRANSPORTADORA NUMBER(10)   NOT NULL,
  NUMERO                    VARCHAR2(30),
  PROTOCOLO                 VARCHAR2(30),
  DATA_VALIDADE             DATE,
  CONSTRAINT PK_TRANSPORTADORA_CND PRIMARY KEY (ID_TRANSPORTADORA_CND)
);
CREATE SEQUENCE ZORDA_VEN.SQ_TRANSPORTADORA_CND START WITH 1;

-- How a carrier's purchase freight is split per company into two title species (ZORDA_FIN.ESPECIE_TITULO
-- by SEQUENCIAL_ESPECIE_TITULO); PERCENTUAL1 + PERCENTUAL2 stays within 100.
CREATE TABLE ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA (
  ID_RATEIO_VALOR_FRETE_COMPRA NUMBER(10)  NOT NULL,
  SEQUENCIAL_TRANSPORTADORA    NUMBER(10)  NOT NULL,
  CODIGO_EMPRESA               NUMBER(5),
  PERCENTUAL1                  NUMBER(7,3),
  ESPECIE1                     NUMBER(10),
  PERCENTUAL2                  NUMBER(7,3),
  ESPECIE2                     NUMBER(10),
  CONSTRAINT PK_RATEIO_VALOR_FRETE_COMPRA PRIMARY KEY (ID_RATEIO_VALOR_FRETE_COMPRA)
);
CREATE SEQUENCE ZORDA_VEN.SQ_RATEIO_VALOR_FRETE_COMPRA START WITH 1;

-- The subcontracting defaults of the carrier form: CTE_VALIDA_CAD_SUBCONTRATADO 1 restricts the
-- subcontracting types by person type; the budget accounts, species (SEQUENCIAL_ESPECIE_TITULO) and
-- issuing companies of freight-letter and CIOT payables.
ALTER TABLE ZORDA.CONFIG_ZORDA ADD (
  CTE_VALIDA_CAD_SUBCONTRATADO NUMBER(1) DEFAULT 0,
  CTE_CODIGO_EMPENHO_CIOT      NUMBER(10),
  CTE_CODIGO_EMPENHO_CF        NUMBER(10),
  CTE_ESPECIE_TITULO_CIOT      NUMBER(10),
  CTE_EMPRESA_TITULO_CIOT      NUMBER(5),
  CTE_ESPECIE_TITULO_CF        NUMBER(10),
  CTE_EMPRESA_TITULO_CF        NUMBER(5)
);
