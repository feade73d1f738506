-- Items of an NF-e, with their fiscal content as the document carries it (written by
-- PKG_ITEM_NOTA.GERAR_ITEM_NFE from the invoice's items); ID_INTEGRACAO_MONITORAMENTO once the item
-- went to the trip-monitoring service.
CREATE TABLE ZORDA_NFE.ITEM_NOTA (
  ID_ITEM_NOTA                NUMBER(10)   NOT NULL,
  ID_NOTA_FISCAL              NUMBER(10)   NOT NULL,
  CODIGO_PRODUTO              VARCHAR2(60),
  DESCRICAO                   VARCHAR2(200),
  QUANTIDADE                  NUMBER(15,4),
  VALOR_UNITARIO              NUMBER(15,4),
  CODIGO_MATERIAL             NUMBER(10),
  UNIDADE_MEDIDA              VARCHAR2(6),
  ID_INTEGRACAO_MONITORAMENTO VARCHAR2(60),
  ID_ITEM_SAIDA_PRODUTO       NUMBER(10),    -- the invoice item behind it
  EAN                         VARCHAR2(14),
  NCM                         VARCHAR2(8),
  CEST                        VARCHAR2(7),
  CODIGO_BENEFICIO            VARCHAR2(10),
  CFOP                        VARCHAR2(4),
  UNIDADE                     VARCHAR2(6),
  VALOR_PRODUTO               NUMBER(15,2),
  EAN_TRIBUTAVEL              VARCHAR2(14),
  UNIDADE_TRIBUTAVEL          VARCHAR2(6),
  QUANTIDADE_TRIBUTAVEL       NUMBER(15,4),
  VALOR_UNITARIO_TRIBUTAVEL   NUMBER(15,4),
  VALOR_FRETE                 NUMBER(15,2),
  VALOR_SEGURO                NUMBER(15,2),
  VALOR_DESCONTO              NUMBER(15,2),
  VALOR_OUTRAS                NUMBER(15,2),
  INFORMACOES_ADICIONAIS      VARCHAR2(500),
  ORIGEM_MERCADORIA           NUMBER(1)    DEFAULT 0,
  CST_ICMS                    VARCHAR2(3),   -- origin digit and CST, as "000", "051", "900"
  MODALIDADE_BC_ICMS          NUMBER(1),
  VALOR_BC_ICMS               NUMBER(15,2),
  ALIQUOTA_ICMS               NUMBER(7,4),
  VALOR_ICMS                  NUMBER(15,2),
  PERCENTUAL_REDUCAO_BC       NUMBER(7,4),
  CODIGO_ENQUADRAMENTO_IPI    VARCHAR2(3),
  CST_IPI                     VARCHAR2(2),
  VALOR_BC_IPI                NUMBER(15,2),
  ALIQUOTA_IPI                NUMBER(7,4),
  VALOR_IPI                   NUMBER(15,2),
  CST_PIS                     VARCHAR2(2),
  VALOR_BC_PIS                NUMBER(15,2),
  ALIQUOTA_PIS                NUMBER(7,4),
  VALOR_PIS                   NUMBER(15,2),
  CST_COFINS                  VARCHAR2(2),
  VALOR_BC_COFINS             NUMBER(15,2),
  ALIQUOTA_COFINS             NUMBER(7,4),
  VALOR_COFINS                NUMBER(15,2),
  VALOR_TRIBUTOS              NUMBER(15,2),
  CODIGO_ANP                  VARCHAR2(9),   -- fuels
  DESCRICAO_ANP               VARCHAR2(95),
  UF_CONSUMO                  VARCHAR2(2),
  NUMERO_DRAWNBACK            VARCHAR2(20),  -- export under drawback
  NUMERO_RE                   VARCHAR2(12),  -- export registry of the item
  CHAVE_NFE_EXPORTACAO        VARCHAR2(44),
  QUANTIDADE_EXPORTADA        NUMBER(15,4),
  CODIGO_CREDITO_PRESUMIDO    VARCHAR2(10),
  PERCENTUAL_CREDITO_PRESUMIDO NUMBER(7,4),
  VALOR_CREDITO_PRESUMIDO     NUMBER(15,2),
  PEDIDO_COMPRA               VARCHAR2(15),  -- the customer's purchase order and its item
  ITEM_PEDIDO_COMPRA          NUMBER(6),
  DESCRICAO_CLIENTE           VARCHAR2(120), -- the customer's own description of the product
  QUANTIDADE_VOLUMES          NUMBER(15,4),
  INDESCALA                   VARCHAR2(1),           -- relevant-scale indicator: S or N
  CNPJFAB                     VARCHAR2(14),          -- manufacturer's CNPJ when not of relevant scale
  EXTIPI                      VARCHAR2(3),           -- IPI table exception
  CBARRATRIB                  VARCHAR2(30),          -- taxable unit's own bar code
  PDEVOL                      NUMBER(5,2),           -- returned goods: share returned and its IPI
  VIPIDEVOL                   NUMBER(15,2),
  VBCFCP                      NUMBER(15,2),          -- FCP on the own ICMS: base, rate, value
  PFCP                        NUMBER(7,4),
  VFCP                        NUMBER(15,2),
  MODBCST                     NUMBER(1),             -- ICMS-ST: base mode, MVA, base reduction, base, internal rate, value
  PMVAST                      NUMBER(7,4),
  PREDBCST                    NUMBER(7,4),
  VBCST                       NUMBER(15,2),
  PICMSST                     NUMBER(7,4),
  VICMSST                     NUMBER(15,2),
  VBCFCPST                    NUMBER(15,2),          -- FCP on the ST: base, rate, value
  PFCPST                      NUMBER(7,4),
  VFCPST                      NUMBER(15,2),
  PST                         NUMBER(7,4),           -- ST withheld earlier (CST 60, CSOSN 500): final-consumer rate, substitute's own ICMS, base and value
  VICMSSUBSTITUTO             NUMBER(15,2),
  VBCSTRET                    NUMBER(15,2),
  VICMSSTRET                  NUMBER(15,2),
  VBCFCPSTRET                 NUMBER(15,2),          -- FCP-ST withheld earlier: base, rate, value
  PFCPSTRET                   NUMBER(7,4),
  VFCPSTRET                   NUMBER(15,2),
  VBCSTDEST                   NUMBER(15,2),          -- ST due to the destination state (ICMSST repass): base and value
  VICMSSTDEST                 NUMBER(15,2),
  VICMSDESON                  NUMBER(15,2),          -- desonerated ICMS, its reason and whether it is deducted from the item
  MOTDESICMS                  NUMBER(2),
  INDDEDUZDESON               NUMBER(1),
  VICMSSTDESON                NUMBER(15,2),          -- desonerated ICMS-ST (CST 30, 40)
  CBENEFRBC                   VARCHAR2(10),          -- benefit code of the base reduction
  VICMSOP                     NUMBER(15,2),          -- deferral (CST 51): ICMS of the operation, share deferred, value deferred
  PDIF                        NUMBER(7,4),
  VICMSDIF                    NUMBER(15,2),
  QBCMONO                     NUMBER(15,4),          -- single-phase fuel ICMS: own quantity, ad-rem rate and value
  ADREMICMS                   NUMBER(9,4),
  VICMSMONO                   NUMBER(15,2),
  QBCMONORETEN                NUMBER(15,4),          -- single-phase ICMS withheld (CST 15)
  ADREMICMSRETEN              NUMBER(9,4),
  VICMSMONORETEN              NUMBER(15,2),
  PREDADREM                   NUMBER(7,4),           -- ad-rem rate reduction and its reason
  MOTREDADREM                 NUMBER(1),
  VICMSMONOOP                 NUMBER(15,2),          -- single-phase deferral (CST 53): operation's ICMS, share and value deferred
  PDIFMONO                    NUMBER(7,4),
  VICMSMONODIF                NUMBER(15,2),
  QBCMONORET                  NUMBER(15,4),          -- single-phase ICMS withheld earlier (CST 61)
  ADREMICMSRET                NUMBER(9,4),
  VICMSMONORET                NUMBER(15,2),
  PCREDSN                     NUMBER(7,4),           -- simple regime: credit rate and value (CSOSN 101, 201, 900)
  VCREDICMSSN                 NUMBER(15,2),
  VBC_II                      NUMBER(15,2),          -- import tax: base, customs expenses, value, IOF
  VDESPADU                    NUMBER(15,2),
  VII                         NUMBER(15,2),
  VIOF                        NUMBER(15,2),
  QBCPROD_PIS                 NUMBER(16,4),          -- PIS and COFINS by quantity: quantity sold and the rate in money
  VALIQPROD_PIS               NUMBER(15,4),
  QBCPROD_COFINS              NUMBER(16,4),
  VALIQPROD_COFINS            NUMBER(15,4),
  PBIO                        NUMBER(7,4),           -- fuel: biodiesel share; RECOPI number
  NRECOPI                     VARCHAR2(20),
  VBCUFDEST                   NUMBER(15,2),          -- interstate sale to a final consumer (DIFAL): destination base, FCP base, FCP rate,
  VBCFCPUFDEST                NUMBER(15,2),          -- destination internal rate, interstate rate, share of the destination, and the values
  PFCPUFDEST                  NUMBER(7,4),
  PICMSUFDEST                 NUMBER(7,4),
  PICMSINTER                  NUMBER(7,4),
  PICMSINTERPART              NUMBER(7,4),
  VFCPUFDEST                  NUMBER(15,2),
  VICMSUFDEST                 NUMBER(15,2),
  VICMSUFREMET                NUMBER(15,2),
  CONSTRAINT PK_ITEM_NOTA PRIMARY KEY (ID_ITEM_NOTA)
);
CREATE INDEX ZORDA_NFE.IX_ITEM_NOTA_NOTA ON ZORDA_NFE.ITEM_NOTA (ID_NOTA_FISCAL);

-- Import declaration of an item (group DI) and its additions (ADI).
CREATE TABLE ZORDA_NFE.ITEM_NOTA_DI (
  ID_ITEM_NOTA     NUMBER(10)   NOT NULL,
  NUMERO_DI        VARCHAR2(12) NOT NULL,
  DATA_DI          DATE,
  LOCAL_DESEMBARACO VARCHAR2(60),
  UF_DESEMBARACO   VARCHAR2(2),
  UF_TERCEIRO      VARCHAR2(2),
  DATA_DESEMBARACO DATE,
  VIA_TRANSPORTE   NUMBER(2),
  VALOR_AFRMM      NUMBER(15,2),
  TIPO_INTERMEDIO  NUMBER(1),
  CNPJ_ADQUIRENTE  VARCHAR2(14),
  CPF_ADQUIRENTE   VARCHAR2(11),
  CODIGO_EXPORTADOR VARCHAR2(60),
  CONSTRAINT PK_ITEM_NOTA_DI PRIMARY KEY (ID_ITEM_NOTA)
);
CREATE TABLE ZORDA_NFE.ITEM_NOTA_DI_ADICAO (
  ID_ITEM_NOTA     NUMBER(10)   NOT NULL,
  SEQUENCIA        NUMBER(3)    NOT NULL,
  NUMERO_ADICAO    NUMBER(3),
  CODIGO_FABRICANTE VARCHAR2(60),
  VALOR_DESCONTO   NUMBER(15,2),
  NUMERO_DRAWBACK  VARCHAR2(20),
  CONSTRAINT PK_ITEM_NOTA_DI_ADICAO PRIMARY KEY (ID_ITEM_NOTA, SEQUENCIA)
);

-- Indirect export of an item: the export notes (of an exporting trading company) it went out on.
CREATE TABLE ZORDA_NFE.ITEM_NOTA_EXPORTACAO_INDIRETA (
  ID_ITEM_NOTA     NUMBER(10)   NOT NULL,
  SEQUENCIA        NUMBER(3)    NOT NULL,
  NUMERO_RE        VARCHAR2(12),
  CHAVE_NFE        VARCHAR2(44),
  QUANTIDADE       NUMBER(15,4),
  CONSTRAINT PK_ITEM_NOTA_EXP_INDIRETA PRIMARY KEY (ID_ITEM_NOTA, SEQUENCIA)
);

-- Origin of the fuel of an item (group LA18): imported or national and the state of origin.
CREATE TABLE ZORDA_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL (
  ID_ITEM_NOTA     NUMBER(10)   NOT NULL,
  SEQUENCIA        NUMBER(3)    NOT NULL,
  INDICADOR_IMPORTACAO NUMBER(1),
  UF_ORIGEM        VARCHAR2(2),             -- IBGE code of the state
  PERCENTUAL       NUMBER(9,4),
  CONSTRAINT PK_ITEM_NOTA_ORIG_COMB PRIMARY KEY (ID_ITEM_NOTA, SEQUENCIA)
);
