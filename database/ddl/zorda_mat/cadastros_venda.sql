-- Registries the sales parameters point to, with the columns the parameter list reads.

CREATE TABLE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (
  SEQUENCIAL_CATEGORIA_ENTRADA NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  SEQUENCIAL_ESPECIE_TITULO    NUMBER(10),    -- the species of the payable titles of its invoices
  ATIVA                          NUMBER(1) DEFAULT 1,
  DEVOLUCAO                      NUMBER(1) DEFAULT 0,
  IMPRIME_NOTA_DEVOLUCAO         NUMBER(1) DEFAULT 0,  -- the company prints its own invoice
  UTILIZA_PERMISSAO_USUARIO      NUMBER(1) DEFAULT 0,
  NOTA_COMPLEMENTO               NUMBER(1) DEFAULT 0,
  RELACIONAR_DOCUMENTOS          NUMBER(1) DEFAULT 0,  -- 1 the documents a CT-e references are recorded
  ATUALIZA_ESTOQUE_ENTRADA       VARCHAR2(1) DEFAULT 'N',
  TIPO_MOVIMENTACAO_CANCELAMENTO NUMBER(10),  -- reversal (outgoing) movement of a cancelled entry
  SOLICITA_NUMERO_RECEPCAO       NUMBER(1) DEFAULT 0,
  EXIGE_ORDEM_COMPRA_ANIMAIS     NUMBER(1) DEFAULT 0,
  VALIDAR_EMISSAO_ORDEM_COMPRA   NUMBER(1) DEFAULT 0,
  POSSUI_RECEPCAO_FISICA         NUMBER(1) DEFAULT 0,
  OBRIGATORIO_TITULO_PAGAR       NUMBER(1) DEFAULT 0,
  OBRIGATORIO_ORDEM_COMPRA       NUMBER(1),
  LIVRO_FISCAL                   NUMBER(1) DEFAULT 0,
  CONTABILIZAR                   NUMBER(1) DEFAULT 0,
  REALIZAR_APONTAMENTO_RET_REM   NUMBER(1),
  EH_FRETE                       NUMBER(1) DEFAULT 0,
  REGISTRO_88_GRF                NUMBER(1) DEFAULT 0,
  CREDITO_CIAP                   NUMBER(1) DEFAULT 0,
  IMPORTACAO                     NUMBER(1) DEFAULT 0,
  EXIGE_OS_MNT_APLICACAO_DIRETA  NUMBER(1) DEFAULT 0,
  PERMITIR_DIGITACAO_MANUAL      VARCHAR2(1) DEFAULT '0',
  SOLICITAR_BOLETIM_OCORRENCIA   NUMBER(1) DEFAULT 0,
  VALIDA_COMISSAO                NUMBER(1) DEFAULT 0,
  VALIDA_COMISSAO_COMPRA         NUMBER(1) DEFAULT 0,
  VALIDA_FECHAMENTO_FRETE_COMPRA NUMBER(1) DEFAULT 0,
  EFD_REGISTROC100               NUMBER(1) DEFAULT 0,
  EXIGE_ORDEM_ABASTECIMENTO      NUMBER(1) DEFAULT 0,
  CONTRATO_DESPESA               NUMBER(1),
  ID_MODELO_DOCUMENTO_EFD        NUMBER(10),
  NOTA_TRANSFERENCIA_ICMS        NUMBER(1) DEFAULT 0,
  TIPO_FRETE                     VARCHAR2(1),  -- transport defaults of the category
  ID_MODALIDADE_TRANSPORTE       NUMBER(10),
  -- Read by the supplier-XML import when the category is confirmed.
  SERVICOS                       NUMBER(1),
  PERMITIR_TRANSP_INTERESTADUAL  NUMBER(1),
  INFORMAR_QTDE_AUX_MOV_ESTOQUE  NUMBER(1),
  UTILIZA_QUANTIDADE_CAIXA       NUMBER(1),
  -- Read by the supplier-XML import's posting: the freight distribution and the related documents.
  FRETE                          NUMBER(1) DEFAULT 0,  -- 1 = a freight category: its cost goes to the freight account
  EMPENHO_FRETE                  NUMBER(10),
  OBJETO_CUSTO_FRETE             NUMBER(10),
  OBTER_CONTA_DOC_REFERENCIADO   NUMBER(1) DEFAULT 0,  -- the accounts of the referenced inbound invoice's items
  -- Read by the header editor when the category is chosen: tabs, groups and checks it switches.
  INCLUIR_ESC_PIS_COFINS         NUMBER(1) DEFAULT 0,  -- PIS/COFINS bookkeeping
  CONTA_DEBITO                   NUMBER(1) DEFAULT 0,  -- 1 = the invoice shows its other taxes
  OBJETO_CUSTO_ITEM_NOTA_ENTRADA NUMBER(1) DEFAULT 0,
  INFORMAR_EQUIPAMENTO_ITEM      NUMBER(1) DEFAULT 0,
  UTILIZA_INVOICE                NUMBER(1) DEFAULT 0,
  PORTARIA_CAT108_2013           NUMBER(1) DEFAULT 0,
  CREDITO_ICMS_ATIVO_PERMANENTE  NUMBER(1) DEFAULT 0,  -- fixed-asset ICMS credit: no goods values
  POSSUI_RECEPCAO_MATERIAL       NUMBER(1) DEFAULT 0,
  NFE_PRODUTOR_RURAL             NUMBER(1) DEFAULT 0,
  NFE_ESTORNO                    NUMBER(1) DEFAULT 0,
  ESTOQUE                        NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_CATEGORIA_NOTA_ENTRADA PRIMARY KEY (SEQUENCIAL_CATEGORIA_ENTRADA)
);

CREATE TABLE ZORDA_MAT.ALMOXARIFADO (
  CODIGO_ALMOXARIFADO          NUMBER(10) NOT NULL,
  NOME                         VARCHAR2(100),
  CODIGO_EMPRESA               NUMBER(5),
  TIPO_ALMOXARIFADO            VARCHAR2(1),   -- 'T' third parties' stock ("Estoque de Terceiro")
  ID_ENTIDADE_RELACIONADA      NUMBER(10),    -- the third party of such a stock room
  CONSTRAINT PK_ALMOXARIFADO PRIMARY KEY (CODIGO_ALMOXARIFADO)
);

CREATE TABLE ZORDA_MAT.FORNECEDOR (
  CODIGO_FORNECEDOR            NUMBER(10) NOT NULL,
  RAZAO_SOCIAL                 VARCHAR2(100),
  NOME_FANTASIA                VARCHAR2(60),
  TIPO_PESSOA                  VARCHAR2(1),
  CODIGO_BANCO                 NUMBER(5),     -- the registered bank account
  CODIGO_AGENCIA               VARCHAR2(10),
  DIGITO_AGENCIA               VARCHAR2(2),
  CONTA_CORRENTE_FORNECEDOR    VARCHAR2(20),
  DIGITO_CONTA_CORRENTE        VARCHAR2(2),
  CGC                 VARCHAR2(20),
  UF                  VARCHAR2(2),
  SITUACAO            VARCHAR2(1) DEFAULT 'A',
  BLOQUEADO           NUMBER(1)   DEFAULT 0,  -- 1: no operation with the supplier (ZORDA_MAT.SITUACAO_FORNECEDOR 'B')
  FORMA_CALCULO_DIFAL VARCHAR2(1),
  ID_ENTIDADE         NUMBER(10),
  NATUREZA_ESTABELECIMENTO NUMBER(2),  -- 1 distributor, 2 manufacturer, 3 logistics operator, 4 importer
  -- Master data repeated from the entity on each of its saves.
  INSCRICAO_ESTADUAL  VARCHAR2(20),
  CEP                 VARCHAR2(9),
  ENDERECO            VARCHAR2(100),
  NUMERO              VARCHAR2(10),
  BAIRRO              VARCHAR2(60),
  CIDADE              VARCHAR2(60),
  CAIXA_POSTAL        VARCHAR2(10),
  E_MAIL              VARCHAR2(200),
  FONE                VARCHAR2(20),
  FAX                 VARCHAR2(20),
  CONSTRAINT PK_FORNECEDOR PRIMARY KEY (CODIGO_FORNECEDOR)
);

CREATE TABLE ZORDA_MAT.TIPO_MOVIMENTACAO (
  CODIGO_TIPO_MOVIMENTACAO     NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  OPERACAO                     VARCHAR2(1),  -- 'E' entry, 'S' exit
  CODIGO_ESPECIE               NUMBER(10),   -- ZORDA_MAT.ESPECIE
  CONSTRAINT PK_TIPO_MOVIMENTACAO PRIMARY KEY (CODIGO_TIPO_MOVIMENTACAO)
);

CREATE TABLE ZORDA_MAT.CAMARA (
  ID_CAMARA                    NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  CONSTRAINT PK_CAMARA PRIMARY KEY (ID_CAMARA)
);

-- The species of a stock movement type: whether its movements touch the average cost.
CREATE TABLE ZORDA_MAT.ESPECIE (
  CODIGO_ESPECIE               NUMBER(10) NOT NULL,
  DESCRICAO                    VARCHAR2(100),
  INCIDE_VALOR_CUSTO           NUMBER(1) DEFAULT 0,
  SOBREPOR_VALOR_CUSTO         NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_ESPECIE PRIMARY KEY (CODIGO_ESPECIE)
);
