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
