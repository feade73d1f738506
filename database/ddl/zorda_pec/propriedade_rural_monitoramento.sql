-- A cattle rancher's rural property as its detail form edits it: registry numbers (CAR among them),
-- the production system, the distances to each company, its documents classified by the
-- rural-monitoring service's catalogue, its block history and the monitoring requests made for it;
-- the service's ids of ranchers and properties, and the monitoring parameters of the cattle purchase.
ALTER TABLE ZORDA_PEC.PROPRIEDADE_RURAL ADD (
  CAEPF                      VARCHAR2(20),
  NUMERO_ADEPARA             VARCHAR2(20),    -- the livestock agency number of Pará, digits only
  TELEFONE                   VARCHAR2(20),
  ROTEIRO                    VARCHAR2(1000),
  OBSERVACAO                 VARCHAR2(1000),
  ALIQUOTA_FUNRURAL          NUMBER(7,4),
  HABILITADO_UE              NUMBER(1) DEFAULT 0,
  CIDADE                     VARCHAR2(60),
  INCRA                      VARCHAR2(30),
  AREA_PROPRIEDADE           NUMBER(15,4),    -- hectares
  TIPO_ESTABELECIMENTO       VARCHAR2(1),     -- C breeding, O feedlot
  LATITUDE                   VARCHAR2(30),
  LONGITUDE                  VARCHAR2(30),
  MUNICIPIO_PROXIMO          VARCHAR2(60),
  ACESSO_PROPRIEDADE         VARCHAR2(250),
  CLASSIFICACAO_PRODUTOR     VARCHAR2(20),
  NUMERO_TITULO              VARCHAR2(30),
  NUMERO_INSCRICAO_FUNDEPEC  VARCHAR2(30),
  CCIR                       VARCHAR2(30),
  NUMERO_MATRICULA           VARCHAR2(30),
  CURRAL_APARTACAO           NUMBER(1) DEFAULT 0,
  EMBARCADOURO               NUMBER(1) DEFAULT 0,
  CONCHOS                    NUMBER(1) DEFAULT 0,
  INSUMOS                    NUMBER(1) DEFAULT 0,
  SILOS                      NUMBER(1) DEFAULT 0,
  MAQUINAS_EQUIPAMENTO       NUMBER(1) DEFAULT 0,
  DEJETOS                    NUMBER(1) DEFAULT 0,
  SUINOCULTURA               NUMBER(1) DEFAULT 0,
  BRETE_CONTENTACAO          NUMBER(1) DEFAULT 0,
  INSTALACAO_CONFINAMENTO    NUMBER(1) DEFAULT 0,
  BALANCA                    NUMBER(1) DEFAULT 0,
  FARMACIA_VETERINARIA       NUMBER(1) DEFAULT 0,
  FABRICA_RACAO              NUMBER(1) DEFAULT 0,
  ESCRITORIO                 NUMBER(1) DEFAULT 0,
  COLETORES_LIXO             NUMBER(1) DEFAULT 0,
  AVICULTURA                 NUMBER(1) DEFAULT 0,
  PECUARIA_CRIA              NUMBER(1) DEFAULT 0,
  PECUARIA_RECRIA            NUMBER(1) DEFAULT 0,
  PECUARIA_ENGORDA           NUMBER(1) DEFAULT 0,
  PECUARIA_LEITE             NUMBER(1) DEFAULT 0,
  CRIACAO_ALIMENTACAO        VARCHAR2(1),     -- I, S, E
  TIPOS_ROCADA               VARCHAR2(1),     -- M, E, H, O
  TIPOS_AGUADA               VARCHAR2(1024),
  PASTAGEM                   VARCHAR2(1024),
  DESTINO_ANIMAL_MORTO       VARCHAR2(1),     -- C, E, O
  DESTINO_MORTO_OUTROS       VARCHAR2(500),
  CODIGO_FAZENDA_INTEGRACAO  VARCHAR2(30),    -- the property's id at the rural-monitoring service
  ID_INTEGRACAO_VINCULO      VARCHAR2(30)     -- the id of its link to the rancher there
);

ALTER TABLE ZORDA_PEC.PECUARISTA ADD (
  ID_INTEGRACAO VARCHAR2(30)                  -- the rancher's id at the rural-monitoring service
);

ALTER TABLE ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO ADD (
  NICEPLANET_ID_API         NUMBER(10),       -- ZORDA_MAT.INTEGRACAO_API of the monitoring service
  NICEPLANET_CODIGO_UNIDADE VARCHAR2(30)      -- the buying unit's code at the service
);

ALTER TABLE ZORDA.CONFIG_ZORDA ADD (
  NOMENCLATURA_INSC_PRODUTOR VARCHAR2(30)     -- label of the producer registration outside Brazil
);

CREATE SEQUENCE ZORDA_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_PEC.PROPRIEDADE_RURAL_DISTANCIA (
  ID_PROPRIEDADE_RURAL_DISTANCIA NUMBER(10) NOT NULL,
  ID_PROPRIEDADE_RURAL           NUMBER(10) NOT NULL,
  CODIGO_EMPRESA                 NUMBER(5),
  DISTANCIA_ASFALTO              NUMBER(10,2),  -- km on paved road
  DISTANCIA_TERRA                NUMBER(10,2),  -- km on dirt road
  CONSTRAINT PK_PROPRIEDADE_RURAL_DISTANCIA PRIMARY KEY (ID_PROPRIEDADE_RURAL_DISTANCIA)
);

-- EXCLUIDO 1: removed, kept because the monitoring service holds it (ID_INTEGRACAO not 0).
CREATE SEQUENCE ZORDA_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (
  ID_PROPRIEDADE_RURAL_DOCTOS NUMBER(10)    NOT NULL,
  ID_PROPRIEDADE_RURAL        NUMBER(10)    NOT NULL,
  DESCRICAO                   VARCHAR2(200),
  TIPO                        NUMBER(5),
  SUB_TIPO                    NUMBER(5),
  NUMERO                      VARCHAR2(60),
  DATA_VALIDADE               DATE,
  ARQUIVO                     BLOB,
  NOME_ARQUIVO                VARCHAR2(255),
  ID_INTEGRACAO               NUMBER(10) DEFAULT 0,
  URL_RETORNO_NICEPLANET      VARCHAR2(1000),
  EXCLUIDO                    NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_PROPRIEDADE_RURAL_DOCTOS PRIMARY KEY (ID_PROPRIEDADE_RURAL_DOCTOS)
);

-- The monitoring service's catalogue of property documents: types and their subtypes.
CREATE VIEW ZORDA_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO AS
  SELECT 1 CODIGO, 'Cadastro Ambiental Rural' DESCRICAO FROM DUAL
  UNION ALL SELECT 2, 'Licença Ambiental' FROM DUAL
  UNION ALL SELECT 3, 'Título da Propriedade' FROM DUAL;
CREATE VIEW ZORDA_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO AS
  SELECT 11 CODIGO, 1 CODIGO_TIPO, 'Recibo de inscrição do CAR' DESCRICAO FROM DUAL
  UNION ALL SELECT 12, 1, 'Demonstrativo do CAR' FROM DUAL
  UNION ALL SELECT 21, 2, 'Licença de operação' FROM DUAL
  UNION ALL SELECT 22, 2, 'Licença prévia' FROM DUAL
  UNION ALL SELECT 23, 2, 'Dispensa de licenciamento' FROM DUAL
  UNION ALL SELECT 31, 3, 'Matrícula do imóvel' FROM DUAL
  UNION ALL SELECT 32, 3, 'Contrato de arrendamento' FROM DUAL;

-- One row per monitoring request of a property (from a cattle purchase order or from the property
-- itself). SITUACAO_SOLICITACAO 0 open, 1 in analysis, 2 answered, 3 insufficient data;
-- SITUACAO_MONITORAMENTO 0 open, 1 released, 2 alert, 3 blocked.
CREATE SEQUENCE ZORDA_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO (
  ID_ORDEM_COMPRA_MONITORAMENTO NUMBER(10)    NOT NULL,
  ID_ORDEM_COMPRA_GADO          NUMBER(10),
  ID_PROPRIEDADE_RURAL          NUMBER(10),
  ID_SOLICITACAO                VARCHAR2(30),
  DATA_SOLICITACAO              DATE,
  DATA_CONCLUSAO                DATE,
  SITUACAO_SOLICITACAO          VARCHAR2(2),
  ID_MONITORAMENTO              VARCHAR2(30),
  USUARIO_SOLICITACAO           VARCHAR2(30),
  SITUACAO_MONITORAMENTO        VARCHAR2(2),
  MENSAGEM                      VARCHAR2(4000),
  BIOMA                         VARCHAR2(200),
  LATITUDE                      VARCHAR2(30),
  LONGITUDE                     VARCHAR2(30),
  COORDENADAS_ALTERADAS         VARCHAR2(10),
  PARECER                       VARCHAR2(4000),
  TIPO_MONITORAMENTO            VARCHAR2(100),
  DATA_MONITORAMENTO            DATE,
  ANOTACOES                     VARCHAR2(4000),
  STATUS                        VARCHAR2(100),
  LATITUDE_DECIMAL              VARCHAR2(30),
  LONGITUDE_DECIMAL             VARCHAR2(30),
  ID_SMBA                       VARCHAR2(30),
  COMERCIALIZACAO               VARCHAR2(10),
  DATA_CADASTRO_PARTIDA         DATE,
  USUARIO_ALTERACAO_PERTIDA     VARCHAR2(100),
  BLOCKCHAINHASH                VARCHAR2(200),
  ANALISE_CARTOGRAFICA_COMPL    VARCHAR2(4000),
  ANALISE_CARTOGRAFICA_PARECER  VARCHAR2(4000),
  LINK_PDF_RESULTADO            VARCHAR2(1000),
  CONSTRAINT PK_ORDEM_COMPRA_MONITORAMENTO PRIMARY KEY (ID_ORDEM_COMPRA_MONITORAMENTO)
);

-- Blocks and releases of a property (written by the cattle purchase, outside this system).
CREATE TABLE ZORDA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (
  ID_HISTORICO_BLOQUEIO NUMBER(10)    NOT NULL,
  ID_PROPRIEDADE_RURAL  NUMBER(10)    NOT NULL,
  DATA                  DATE,
  MOTIVO                VARCHAR2(500),
  TIPO                  VARCHAR2(1),    -- B blocked, L released
  USUARIO               VARCHAR2(30),
  CONSTRAINT PK_HISTORICO_BLOQUEIO_PROPRIED PRIMARY KEY (ID_HISTORICO_BLOQUEIO)
);
