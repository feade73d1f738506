-- Electronic invoices (NF-e) of the e-document manager. SITUACAO: 'D' typed, 'P' processing, 'A'
-- authorised, 'G' denied, 'C' cancelled. FORMA_EMISSAO: 1 normal, 2 to 5 contingency.
CREATE SEQUENCE ZORDA_NFE.SQ_NOTA_FISCAL START WITH 100001 INCREMENT BY 1 NOCACHE;

CREATE TABLE ZORDA_NFE.NOTA_FISCAL (
  ID_NOTA_FISCAL    NUMBER(10)    NOT NULL,
  CODIGO_EMPRESA    NUMBER(5),
  SITUACAO          VARCHAR2(1),
  FORMA_EMISSAO     NUMBER(1)     DEFAULT 1,
  ESPECIE           VARCHAR2(5),
  SERIE             VARCHAR2(3),
  NUMERO_DOCUMENTO  NUMBER(10),
  DATA_EMISSAO      DATE,
  NOME_DEST         VARCHAR2(100),
  LINHA_DIGITAVEL   VARCHAR2(4000),         -- boleto digitable lines printed on the DANFE
  ID_MODELO_DOCUMENTO_EFD NUMBER(10),       -- ZORDA_FIS.MODELO_DOCUMENTO_EFD
  ID_ENTIDADE_DEST  NUMBER(10),             -- recipient (ZORDA_VEN.ENTIDADE)
  ID_INTEGRACAO_MONITORAMENTO VARCHAR2(60), -- invoice sent to the trip-monitoring service
  -- What the e-document manager lists
  TIPO_DOCUMENTO    NUMBER(1)     DEFAULT 1,  -- 1 outgoing, 0 inbound
  ORIGEM            VARCHAR2(3),              -- 'F' billing run, 'A' standalone invoice, 'ES' inbound, 'FE' cattle settlement, 'DS'/'DE' returns
  SEQUENCIAL_NOTA   NUMBER(10),               -- the invoice behind the NF-e (NOTA_SAIDA or NOTA_ENTRADA)
  CHAVE_ACESSO      VARCHAR2(44),
  MODELO            VARCHAR2(2)   DEFAULT '55',
  VALOR_TOTAL       NUMBER(15,2),
  DATA_CRIACAO      DATE          DEFAULT SYSDATE,
  USUARIO           VARCHAR2(30),             -- who issued it ("Feito por")
  PROTOCOLO         VARCHAR2(30),
  DATA_AUTORIZACAO  DATE,
  PROTOCOLO_CANCELAMENTO VARCHAR2(30),
  DATA_CANCELAMENTO DATE,
  USUARIO_CANCELAMENTO VARCHAR2(30),
  SUPPLIER_PAY_DATA_CANCELADA DATE,          -- when Supplier Pay took the cancellation of its billing
  -- What the NF-e send records
  USUARIO_TRANSMISSAO VARCHAR2(30),           -- the database user of the last transmission
  NUMERO_PROTOCOLO  VARCHAR2(30),             -- authorisation protocol
  ARQUIVO_NFE       CLOB,                     -- the authorised XML
  ARQUIVO_TX2       CLOB,                     -- the TX2 text last sent
  JUSTIFICATIVA_CONTINGENCIA VARCHAR2(256),   -- reason of a contingency emission
  NUMERO_PROTOCOLO_CANCELAMENTO VARCHAR2(30),
  XML_CANCELAMENTO  CLOB,
  JUSTIFICATIVA_CANCELAMENTO VARCHAR2(256),
  SEQUENCIAL_TRANSPORTADORA NUMBER(10),      -- the carrier (ZORDA_VEN.TRANSPORTADORA)
  -- The recipient as the NF-e names it (TIPO_DEST 'F', 'J' or 'E' foreign) and the weights it declares
  CNPJ_CPF_DEST           VARCHAR2(18),
  LOGRADOURO_DEST         VARCHAR2(100),
  NUMERO_DEST             VARCHAR2(10),
  BAIRRO_DEST             VARCHAR2(60),
  CEP_DEST                VARCHAR2(9),
  CODIGO_MUNICIPIO_DEST   NUMBER(10),
  MUNICIPIO_DEST          VARCHAR2(60),
  INSCRICAO_ESTADUAL_DEST VARCHAR2(20),
  TIPO_DEST               VARCHAR2(1),
  PESO_BRUTO              NUMBER(15,3),
  PESO_LIQUIDO            NUMBER(15,3),
  -- The fiscal content of the document (written by PKG_NOTA_FISCAL.GERAR_NFE from its invoice)
  SEQUENCIAL_ROMANEIO NUMBER(10),             -- the load of an outgoing note
  ID_ACERTO         NUMBER(10),               -- the cattle settlement behind an inbound note (ZORDA_PEC.ACERTO)
  CATEGORIA         NUMBER(10),               -- order category (ZORDA_VEN.CATEGORIA_PEDIDO)
  CODIGO_NUMERICO   VARCHAR2(8),              -- the key's random code (cNF)
  NATUREZA_OPERACAO VARCHAR2(60),
  INDICADOR_PAGAMENTO NUMBER(1),
  DATA_SAIDA_ENTRADA DATE,
  MUNICIPIO_FATO_GERADOR VARCHAR2(7),
  FINALIDADE        NUMBER(1)     DEFAULT 1,  -- 1 normal, 2 complement, 3 adjustment, 4 return
  CONSUMIDOR_FINAL  NUMBER(1)     DEFAULT 0,
  INDICADOR_INTERMEDIADOR NUMBER(1),
  CNPJ_INTERMEDIADOR VARCHAR2(14),            -- the intermediary of the sale (group YB)
  ID_CAD_INT_TRAN   VARCHAR2(60),
  DESTINO_OPERACAO  NUMBER(1)     DEFAULT 1,  -- idDest: 1 internal, 2 interstate, 3 abroad
  DEST_CNPJ         VARCHAR2(14),
  DEST_CPF          VARCHAR2(11),
  DEST_ID_ESTRANGEIRO VARCHAR2(20),
  DEST_IND_IE       NUMBER(1),
  DEST_IE           VARCHAR2(20),
  DEST_SUFRAMA      VARCHAR2(20),
  DEST_LOGRADOURO   VARCHAR2(100),
  DEST_NUMERO       VARCHAR2(10),
  DEST_COMPLEMENTO  VARCHAR2(60),
  DEST_BAIRRO       VARCHAR2(60),
  DEST_COD_MUNICIPIO VARCHAR2(7),
  DEST_MUNICIPIO    VARCHAR2(60),
  DEST_UF           VARCHAR2(2),
  DEST_CEP          VARCHAR2(8),
  DEST_COD_PAIS     VARCHAR2(4),
  DEST_PAIS         VARCHAR2(60),
  DEST_FONE         VARCHAR2(14),
  DEST_EMAIL        VARCHAR2(200),
  VALOR_BC_ICMS     NUMBER(15,2),
  VALOR_ICMS        NUMBER(15,2),
  VALOR_ICMS_DESONERADO NUMBER(15,2),
  VALOR_BC_ST       NUMBER(15,2),
  VALOR_ST          NUMBER(15,2),
  VALOR_FCP         NUMBER(15,2),
  VALOR_FCP_ST      NUMBER(15,2),
  VALOR_PRODUTOS    NUMBER(15,2),
  VALOR_FRETE       NUMBER(15,2),
  VALOR_SEGURO      NUMBER(15,2),
  VALOR_DESCONTO    NUMBER(15,2),
  VALOR_II          NUMBER(15,2),
  VALOR_IPI         NUMBER(15,2),
  VALOR_PIS         NUMBER(15,2),
  VALOR_COFINS      NUMBER(15,2),
  VALOR_OUTRAS      NUMBER(15,2),
  VALOR_TRIBUTOS    NUMBER(15,2),
  VALOR_IPI_DEVOLVIDO NUMBER(15,2),
  VALOR_FCP_ST_RET  NUMBER(15,2),   -- totals of the items' FCP-ST withheld earlier, single-phase ICMS
  QBCMONO           NUMBER(15,4),   -- (own, withheld, withheld earlier: quantities and values) and of the
  VICMSMONO         NUMBER(15,2),   -- interstate sale to a final consumer (FCP, destination and origin shares)
  QBCMONORETEN      NUMBER(15,4),
  VICMSMONORETEN    NUMBER(15,2),
  QBCMONORET        NUMBER(15,4),
  VICMSMONORET      NUMBER(15,2),
  VFCPUFDEST        NUMBER(15,2),
  VICMSUFDEST       NUMBER(15,2),
  VICMSUFREMET      NUMBER(15,2),
  MODALIDADE_FRETE  NUMBER(1)     DEFAULT 9,
  PLACA_VEICULO     VARCHAR2(8),
  UF_PLACA          VARCHAR2(2),
  QUANTIDADE_VOLUMES NUMBER(10),
  ESPECIE_VOLUMES   VARCHAR2(30),
  MARCA_VOLUMES     VARCHAR2(30),
  LACRES            VARCHAR2(60),
  INFORMACOES_FISCO VARCHAR2(2000),
  INFORMACOES_COMPLEMENTARES VARCHAR2(4000),
  UF_EMBARQUE       VARCHAR2(2),              -- export: state and place of shipment and clearance
  LOCAL_EMBARQUE    VARCHAR2(60),
  LOCAL_DESPACHO    VARCHAR2(60),
  EMITENTE NUMBER(1) DEFAULT 0,
  USUARIO_CRIACAO VARCHAR2(30),
  CONSTRAINT PK_NOTA_FISCAL PRIMARY KEY (ID_NOTA_FISCAL)
);

-- Ids of the NF-e items (ZORDA_NFE.ITEM_NOTA).
CREATE SEQUENCE ZORDA_NFE.SQ_ITEM_NOTA START WITH 1 INCREMENT BY 1 NOCACHE;

-- The database side of each cancellation of a note (PKG_NOTA_FISCAL.CANCELAR_NFE): the reprint flag,
-- the reason ('D' the sale given up, 'N' billed again), and where the goods go.
CREATE TABLE ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO (
  ID_NOTA_FISCAL            NUMBER(10) NOT NULL,
  REIMPRIME_NOTA            NUMBER(1),
  MOTIVO_CANCELAMENTO       VARCHAR2(1),
  ID_RECEPCAO_FISICA        NUMBER(10),
  SEQUENCIAL_PEDIDO_DESTINO NUMBER(10),
  DATA_CANCELAMENTO         DATE,
  USUARIO_CANCELAMENTO      VARCHAR2(30)
);

-- The ICMS the recipient withholds on the freight service, named after the NF-e's retTransp tags
-- (service value, base, rate, value, the service's CFOP and the municipality where it arose). The
-- NF-e carries the group only when every one of them is known.
ALTER TABLE ZORDA_NFE.NOTA_FISCAL ADD (
  VBCRET_TRANSP     NUMBER(15,2),
  PICMSRET_TRANSP   NUMBER(7,4),
  VICMSRET_TRANSP   NUMBER(15,2),
  VSERV_TRANSP      NUMBER(15,2),
  CFOP_RET_TRANSP   VARCHAR2(4),
  CMUNFG_RET_TRANSP VARCHAR2(7)
);
