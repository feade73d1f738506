-- Employees; USERNAME links an employee to the database user it logs in as.
CREATE TABLE ZORDA_RH.FUNCIONARIO (
  CODIGO_FUNCIONARIO             NUMBER(10)    NOT NULL,
  NOME                           VARCHAR2(100) NOT NULL,
  USERNAME                       VARCHAR2(30),
  CPF                            VARCHAR2(14),
  CODIGO_EMPRESA                 NUMBER(5),
  CODIGO_FUNCAO                  NUMBER(5),
  ID_ENTIDADE                    NUMBER(10),
  LIBERA_CARREGAMENTO_DIVERGENTE NUMBER(1)     DEFAULT 0,
  LIBERA_PEDIDO_SEM_SINTEGRA     NUMBER(1)     DEFAULT 0,  -- may release a load with clients not consulted
  PERMITE_CLIENTE_DEV_ROMANEIO   NUMBER(1)     DEFAULT 0,  -- may return a client with overdue titles to a load
  CTE_PERMITIR_FATURAR           NUMBER(1)     DEFAULT 1,  -- 0: may not bill a CT-e (null counts as 1)
  PERMITE_ALTERAR_DADOS_SEGURO   NUMBER(1)     DEFAULT 0,  -- 1: may edit the cargo insurance policies of a carrier
  ATIVO                          NUMBER(1)     DEFAULT 1,
  DATA_ADMISSAO                  DATE,
  NOME_MAE                       VARCHAR2(100),
  NUMERO_PIS                     VARCHAR2(14),
  ALTERAR_NOTA_SAIDA             NUMBER(1)     DEFAULT 0,  -- 1: may add and change billed invoices by hand
  CANCELAR_PEDIDO                NUMBER(1)     DEFAULT 0,  -- 1: may cancel printed invoices
  VISUALIZAR_PEDIDOS             NUMBER(1)     DEFAULT 1,  -- 0: only the orders of its sales regions
  VISUALIZA_PEDIDOS_USUARIO      NUMBER(1)     DEFAULT 0,  -- 1: only its own orders
  PERMITE_LIBERAR_PRECO_VENDA    NUMBER(1)     DEFAULT 0,
  PERMITE_VISUALIZAR_COMISSAO    NUMBER(1)     DEFAULT 0,  -- 1: sees and may change the commission of an order item
  MODO_ALTERACAO_COMISSAO        NUMBER(1),                -- 0 may only raise it, 1 may only lower it, else both
  VISUALIZA_CRITERIO_EXPEDICAO   NUMBER(1)     DEFAULT 0,  -- 1: sees the expedition criteria of an order item
  PERMITE_DESATIVAR_VALIDACAO    NUMBER(1)     DEFAULT 0,  -- 1: may switch off an item's sales-order check
  ALTERAR_PEDIDOS                NUMBER(1)     DEFAULT 1,
  ALTERA_PEDIDO_APROVADO         NUMBER(1)     DEFAULT 0,
  VISUALIZAR_REGIOES             NUMBER(1)     DEFAULT 0,
  VISUALIZA_FRETE_PEDIDO         NUMBER(1)     DEFAULT 0,
  SOLICITAR_CREDITO              NUMBER(1)     DEFAULT 0,
  MODO_EMISSAO_DOCUMENTO_EDOC    VARCHAR2(1),  -- 'V': documents are viewed rather than printed
  VISUALIZAR_TITULO_PAGAR        NUMBER(1)     DEFAULT 0,  -- 0/null: only the payable titles it created
  ALTERAR_DISTRIBUICAO           NUMBER(1)     DEFAULT 0,  -- may change the cost rows of approved titles
  PERMITE_EXCLUIR_DISTRIB_FIN    NUMBER(1)     DEFAULT 0,
  PERMITE_REABRIR_PEDIDO         NUMBER(1)     DEFAULT 0,  -- may reopen a closed sales order
  PERMITE_PREC_FORA_FX_LIBERACAO NUMBER(1)     DEFAULT 0,  -- may release prices outside the authority ranges
  TIPO                           VARCHAR2(2),   -- 'PR' own staff, 'TR' hired third-party driver
  DATA_NASCIMENTO                DATE,
  DATA_DEMISSAO                  DATE,
  SITUACAO                       VARCHAR2(1),   -- 'D' dismissed
  PERMITE_BLOQUEAR_ENTIDADE      NUMBER(1)     DEFAULT 0,  -- may inactivate entities
  PERMITE_DESBLOQUEAR_ENTIDADE   NUMBER(1)     DEFAULT 0,  -- may activate entities
  PERMITE_EFETIVAR_PRE_CAD_ENTID NUMBER(1)     DEFAULT 0,  -- may confirm customer pre-registrations
  PERMITE_INCLUIR_AGENTE         NUMBER(1)     DEFAULT 1,  -- 0: may not maintain sales agents
  ID_MOTORISTA_TRAFEGUS          NUMBER(10),    -- the driver's code at Trafegus
  PERMITE_INF_QTDE_GANCHOS_ROMAN NUMBER(1)     DEFAULT 0,  -- may type a load's hook count
  PERMITE_INF_QTDE_PALLET_ROMAN  NUMBER(1)     DEFAULT 0,  -- may type a load's pallet count
  PERMITE_FECHAMENTO_FRETE_VENDA NUMBER(1)     DEFAULT 0,  -- may calculate, alter and close a load's freight
  PERMITE_EXCLUIR_OCORRENCIA     NUMBER(1)     DEFAULT 0,  -- may delete the occurrences of payable titles
  PERMITE_GERAR_ROM_TELA_PEDIDO  NUMBER(1)     DEFAULT 0,  -- may build loads from the order list
  PERMITE_ALTERAR_ROM_INTEGRADO  NUMBER(1)     DEFAULT 0,  -- may change a load already sent to a route planner
  ALTERAR_REGIAO_VENDA           NUMBER(1)     DEFAULT 0,  -- may change a customer's sales region
  VISUALIZA_PERC_LIMITE_PEDIDO   NUMBER(1)     DEFAULT 0,  -- 1: sees an agent's max increase per order item
  -- The employee record of the role form: registration number, cost object, account and the
  -- identity of the person in payroll (codes resolved to the registries' ids before each post).
  CODIGO_RE                      NUMBER(10),    -- "Número Registro"
  CODIGO_OBJETO_CUSTO            NUMBER(10),
  CONTA_CONTABIL                 NUMBER(10),    -- CODIGO_CONTA_CONTABIL of ZORDA_FIS.CONTA_CONTABIL
  REFERENCIA_NUMERICA            NUMBER(10),
  SEXO                           VARCHAR2(1),
  TIPO_CONTA                     VARCHAR2(1),
  CNH                            VARCHAR2(20),
  APROVACAO_PAGAMENTO            NUMBER(1)     DEFAULT 0,
  APROVACAO_MODO                 VARCHAR2(1),   -- 'V' visa, 'A' approval, 'N' none
  APROVACAO_ORCAMENTO            VARCHAR2(1),
  LIBERACAO_MODO                 VARCHAR2(1),
  APROVACAO_PEDIDO               NUMBER(1)     DEFAULT 0,
  DIAS_PRIMEIRO_PERIODO          NUMBER(3),
  PERIODICIDADE_EXAME            NUMBER(3),
  DATA_ULTIMO_EXAME              DATE,
  DEFICIENTE_FISICO              NUMBER(1)     DEFAULT 0,
  TIPO_DEFICIENCIA               NUMBER(1),     -- 1..6, only for DEFICIENTE_FISICO 1
  CASADO_BRASILEIRO              NUMBER(1)     DEFAULT 0,
  PERCENTUAL_INSALUBRIDADE       NUMBER(5,2)   DEFAULT 0,
  ID_FPAS                        NUMBER(10),
  ID_OCORRENCIA_SEFIP            NUMBER(10),
  ID_ESTADO_CIVIL                NUMBER(10),
  ID_NACIONALIDADE               NUMBER(10),
  ID_NACIONALIDADE_PAI           NUMBER(10),
  ID_NACIONALIDADE_MAE           NUMBER(10),
  ID_COR_RACA                    NUMBER(10),
  ID_VINCULO_EMPREGATICIO        NUMBER(10),
  ID_GRAU_INSTRUCAO              NUMBER(10),
  ID_SEGURADORA                  NUMBER(10),
  CANCELAR_ORDEM_COMPRA_GADO     NUMBER(1),
  ALTERA_BALANCAO                NUMBER(1)     DEFAULT 0,
  PERMITE_ESTORNAR_PRODUCAO      NUMBER(1)     DEFAULT 0,
  ESTORNAR_PRODUCAO_LEITOR       NUMBER(1)     DEFAULT 0,
  ESTORNAR_PRODUCAO_MANUAL       NUMBER(1)     DEFAULT 0,
  PESO_MANUAL                    NUMBER(1)     DEFAULT 0,
  OBRIGA_NUMERO_CAIXA_RECEPCAO   NUMBER(1)     DEFAULT 0,
  PERMITE_ALTERAR_LOTE_IMP_EQTA  NUMBER(1)     DEFAULT 0,
  SOLICITA_SENHA_ALTERA_LOTE     NUMBER(1)     DEFAULT 0,
  CTE_PERMITIR_LANCAR_DESCONTO   NUMBER(1)     DEFAULT 0,
  PERMITE_ALTERAR_DATA_IMPRESSA  NUMBER(1)     DEFAULT 0,
  PERMITE_ALTERAR_KM_NEGOCIADO   NUMBER(1)     DEFAULT 0,
  PERMITE_REABRIR_REQ_PRODUTO    NUMBER(1)     DEFAULT 0,
  RECEBE_ADIANTAMENTO_SALARIAL   NUMBER(1)     DEFAULT 0,
  RECEBE_HORA_EXTRA              NUMBER(1)     DEFAULT 0,
  CONTRIBUI_CONFEDERATIVA        NUMBER(1)     DEFAULT 0,
  CONTRIBUI_SINDICAL             NUMBER(1)     DEFAULT 0,
  -- Written only when the row is inserted.
  TIPO_FUNCIONARIO               NUMBER(5),
  CODIGO_ESTABELECIMENTO         NUMBER(5),
  CODIGO_SECAO                   NUMBER(5),
  GERENTE_VENDAS                 NUMBER(1)     DEFAULT 0,
  APONTAMENTO_BIS                NUMBER(1)     DEFAULT 0,
  MOTIVO_DEMISSAO                VARCHAR2(200),
  SALARIO                        NUMBER(15,2),
  ALTERAR_FINANCEIRO_MATRICULA   NUMBER(1)     DEFAULT 0,
  CONSTRAINT PK_FUNCIONARIO PRIMARY KEY (CODIGO_FUNCIONARIO),
  CONSTRAINT FK_FUNCIONARIO_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES ZORDA_FIS.EMPRESA (CODIGO_EMPRESA)
);
CREATE UNIQUE INDEX ZORDA_RH.UK_FUNCIONARIO_USERNAME ON ZORDA_RH.FUNCIONARIO (USERNAME);

-- The employees at work (not dismissed).
CREATE VIEW ZORDA_RH.V_FUNCIONARIO_ATIVO AS
SELECT F.* FROM ZORDA_RH.FUNCIONARIO F WHERE F.ATIVO = 1;

-- Who is whose superior: CODIGO_FUNCIONARIO the superior, CODIGO_SUBORDINADO the subordinate.
CREATE SEQUENCE ZORDA_RH.SQ_SUBORDINADO START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_RH.FUNCIONARIO_SUBORDINADO (
  SEQUENCIAL_SUBORDINADO NUMBER(10) NOT NULL,
  CODIGO_FUNCIONARIO     NUMBER(10) NOT NULL,
  CODIGO_SUBORDINADO     NUMBER(10) NOT NULL,
  APROVACAO_TITULO       NUMBER(1)  DEFAULT 0,
  CONSTRAINT PK_FUNCIONARIO_SUBORDINADO PRIMARY KEY (SEQUENCIAL_SUBORDINADO),
  CONSTRAINT RH0487_0001 UNIQUE (CODIGO_FUNCIONARIO, CODIGO_SUBORDINADO),
  CONSTRAINT FK_SUBORDINADO_SUPERIOR FOREIGN KEY (CODIGO_FUNCIONARIO)
    REFERENCES ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO),
  CONSTRAINT FK_SUBORDINADO_FUNCIONARIO FOREIGN KEY (CODIGO_SUBORDINADO)
    REFERENCES ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO)
);

-- Registration numbers when the configuration numbers them by sequence.
CREATE SEQUENCE ZORDA_RH.SQ_CODIGO_RE START WITH 1 INCREMENT BY 1 NOCACHE;
