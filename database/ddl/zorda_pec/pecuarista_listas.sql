-- The lists that hang on a rancher row: its signature cards, its compliance documents (some filled
-- in by the rural-monitoring service) and the lawsuits that suspend its social-security contribution.
CREATE TABLE ZORDA_PEC.PECUARISTA_ASSINATURA (
  ID_PECUARISTA_ASSINATURA  NUMBER(10) NOT NULL,
  ID_PECUARISTA             NUMBER(10) NOT NULL,
  USUARIO                   VARCHAR2(30),
  DATA_INCLUSAO             DATE,
  DATA_VIGENCIA             DATE,          -- empty for the card in force
  CARTAO_ASSINATURA_NOME    VARCHAR2(255),
  CARTAO_ASSINATURA_ARQUIVO BLOB,
  CONSTRAINT PK_PECUARISTA_ASSINATURA PRIMARY KEY (ID_PECUARISTA_ASSINATURA)
);
CREATE SEQUENCE ZORDA_PEC.SQ_PECUARISTA_ASSINATURA START WITH 1 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_PEC.PECUARISTA_DOCUMENTOS (
  ID_PECUARISTA_DOCUMENTOS NUMBER(10) NOT NULL,
  ID_PECUARISTA            NUMBER(10) NOT NULL,
  DESCRICAO                VARCHAR2(200),
  TIPO                     NUMBER(3),
  DATA_VALIDADE            DATE,
  RESULTADO                NUMBER(3),
  DATA_EMISSAO_CERTIDAO    DATE,
  NOME_ARQUIVO             VARCHAR2(255),
  ARQUIVO                  BLOB,
  URL_RETORNO_NICEPLANET   VARCHAR2(1000),
  ID_INTEGRACAO            NUMBER(10) DEFAULT 0,  -- not 0 once sent to the monitoring service
  EXCLUIDO                 NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_PECUARISTA_DOCUMENTOS PRIMARY KEY (ID_PECUARISTA_DOCUMENTOS)
);
CREATE SEQUENCE ZORDA_PEC.SQ_PECUARISTA_DOCUMENTOS START WITH 1 INCREMENT BY 1 NOCACHE;

-- The tax processes of the REINF returns, one row per process of a company; the item entries' and
-- the ranchers' suspensions point to them.
CREATE TABLE ZORDA_FIS.REINF_PROCESSO (
  ID_REINF_PROCESSO    NUMBER(10) NOT NULL,
  CODIGO_EMPRESA       NUMBER(5),
  CODIGO_TIPO_PROCESSO NUMBER(1),   -- 1 administrative, 2 judicial
  NUMERO_PROCESSO      VARCHAR2(30),
  INICIO_VALIDADE      DATE,
  FIM_VALIDADE         DATE,
  CONSTRAINT PK_REINF_PROCESSO PRIMARY KEY (ID_REINF_PROCESSO)
);
CREATE SEQUENCE ZORDA_FIS.SQ_REINF_PROCESSO START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE VIEW ZORDA_FIS.V_REINF_TIPO_PROCESSO AS
  SELECT 1 CODIGO, 'Administrativo' DESCRICAO FROM DUAL
  UNION ALL SELECT 2, 'Judicial' FROM DUAL;

CREATE TABLE ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL (
  ID_PECUARISTA_PROC_JUDICIAL NUMBER(10) NOT NULL,
  ID_PECUARISTA               NUMBER(10) NOT NULL,
  ID_REINF_PROCESSO           NUMBER(10) NOT NULL,
  CONSTRAINT PK_PECUARISTA_PROC_JUDICIAL PRIMARY KEY (ID_PECUARISTA_PROC_JUDICIAL)
);
CREATE SEQUENCE ZORDA_PEC.SQ_PECUARISTA_PROC_JUDICIAL START WITH 1 INCREMENT BY 1 NOCACHE;

-- The acquisition indicator of the social-security return (its codes), the document types and the
-- results of the rural-monitoring service.
CREATE VIEW ZORDA_PEC.V_INDICADOR_AQUISICAO_PEC AS
  SELECT '1' CODIGO, 'Produtor rural pessoa física ou segurado especial em geral' DESCRICAO FROM DUAL
  UNION ALL SELECT '2', 'Produtor rural pessoa física ou segurado especial, por entidade do PAA' FROM DUAL
  UNION ALL SELECT '3', 'Produtor rural pessoa jurídica, por entidade do PAA' FROM DUAL
  UNION ALL SELECT '4', 'Produtor rural pessoa física ou segurado especial em geral, produção isenta' FROM DUAL
  UNION ALL SELECT '5', 'Produtor rural pessoa física ou segurado especial, por entidade do PAA, produção isenta' FROM DUAL
  UNION ALL SELECT '6', 'Produtor rural pessoa jurídica, por entidade do PAA, produção isenta' FROM DUAL
  UNION ALL SELECT '7', 'Produtor rural pessoa física ou segurado especial, para exportação' FROM DUAL;
CREATE VIEW ZORDA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO AS
  SELECT 1 CODIGO, 'Certidão de Monitoramento Socioambiental' DESCRICAO FROM DUAL
  UNION ALL SELECT 2, 'Cadastro Ambiental Rural' FROM DUAL
  UNION ALL SELECT 3, 'Outros Documentos' FROM DUAL
  UNION ALL SELECT 4, 'Licença Ambiental' FROM DUAL;
CREATE VIEW ZORDA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO AS
  SELECT 1 CODIGO, 'Liberado' DESCRICAO FROM DUAL
  UNION ALL SELECT 2, 'Bloqueado' FROM DUAL
  UNION ALL SELECT 3, 'Em Análise' FROM DUAL;

-- Slaughter lots reserved to ranchers by hand (their range on the rancher row).
ALTER TABLE ZORDA.CONFIG_ZORDA ADD (LOTES_ABATE_MANUAL_RESERVADOS NUMBER(1) DEFAULT 0);
