-- The social-security retention of an inbound service item (the REINF returns): what a tax type says
-- of it, the service classifications, the suspensions of the tax processes and the amounts an item
-- does not withhold under each.
-- A retention type (REINF_RETENCAO_PREVIDENCIARIA 1) gives its rates: the principal, the one of a
-- supplier contributing on gross revenue (CPRB) and the additional ones of the special retirement
-- after 15, 20 and 25 years; PERMITIR_ALIQUOTAS_DIVERSAS 1 lets the user change them on the item.
ALTER TABLE ZORDA_FIS.TIPO_IMPOSTO ADD (
  REINF_RETENCAO_PREVIDENCIARIA NUMBER(1) DEFAULT 0,
  REINF_ALIQUOTA_PRINCIPAL      NUMBER(7,4),
  REINF_ALIQUOTA_CPRB           NUMBER(7,4),
  REINF_ALIQUOTA_15_ANOS        NUMBER(7,4),
  REINF_ALIQUOTA_20_ANOS        NUMBER(7,4),
  REINF_ALIQUOTA_25_ANOS        NUMBER(7,4),
  PERMITIR_ALIQUOTAS_DIVERSAS   NUMBER(1) DEFAULT 0
);
-- The service classifications of the labour-assignment table of the REINF returns.
CREATE VIEW ZORDA_FIS.V_REINF_CLASSIFICACAO_SERVICOS AS
  SELECT '100000001' CODIGO, 'Limpeza, conservação ou zeladoria' DESCRICAO FROM DUAL
  UNION ALL SELECT '100000002', 'Vigilância ou segurança' FROM DUAL
  UNION ALL SELECT '100000003', 'Construção civil' FROM DUAL
  UNION ALL SELECT '100000004', 'Serviços de natureza rural' FROM DUAL
  UNION ALL SELECT '100000005', 'Digitação' FROM DUAL
  UNION ALL SELECT '100000006', 'Preparação de dados para processamento' FROM DUAL
  UNION ALL SELECT '100000007', 'Acabamento' FROM DUAL
  UNION ALL SELECT '100000008', 'Embalagem' FROM DUAL
  UNION ALL SELECT '100000009', 'Acondicionamento' FROM DUAL
  UNION ALL SELECT '100000010', 'Cobrança' FROM DUAL
  UNION ALL SELECT '100000011', 'Coleta ou reciclagem de lixo ou de resíduos' FROM DUAL
  UNION ALL SELECT '100000012', 'Copa' FROM DUAL
  UNION ALL SELECT '100000013', 'Hotelaria' FROM DUAL
  UNION ALL SELECT '100000014', 'Corte ou ligação de serviços públicos' FROM DUAL
  UNION ALL SELECT '100000015', 'Distribuição' FROM DUAL
  UNION ALL SELECT '100000016', 'Treinamento e ensino' FROM DUAL
  UNION ALL SELECT '100000017', 'Entrega de contas e de documentos' FROM DUAL
  UNION ALL SELECT '100000018', 'Ligação de medidores' FROM DUAL
  UNION ALL SELECT '100000019', 'Leitura de medidores' FROM DUAL
  UNION ALL SELECT '100000020', 'Manutenção de instalações, de máquinas ou de equipamentos' FROM DUAL
  UNION ALL SELECT '100000021', 'Montagem' FROM DUAL
  UNION ALL SELECT '100000022', 'Operação de máquinas, de equipamentos e de veículos' FROM DUAL
  UNION ALL SELECT '100000023', 'Operação de pedágio ou de terminal de transporte' FROM DUAL
  UNION ALL SELECT '100000024', 'Operação de transporte de passageiros' FROM DUAL
  UNION ALL SELECT '100000025', 'Portaria, recepção ou ascensorista' FROM DUAL
  UNION ALL SELECT '100000026', 'Recepção, triagem ou movimentação de materiais' FROM DUAL
  UNION ALL SELECT '100000027', 'Promoção de vendas ou de eventos' FROM DUAL
  UNION ALL SELECT '100000028', 'Secretaria e expediente' FROM DUAL
  UNION ALL SELECT '100000029', 'Saúde' FROM DUAL
  UNION ALL SELECT '100000030', 'Telefonia ou telemarketing' FROM DUAL
  UNION ALL SELECT '100000031', 'Trabalho temporário na forma da Lei nº 6.019, de janeiro de 1974' FROM DUAL;
-- The indicative codes of a suspension of the contribution's enforceability.
CREATE VIEW ZORDA_FIS.V_REINF_INDICATIVO_SUSPENSAO AS
  SELECT '01' CODIGO, 'Liminar em Mandado de Segurança' DESCRICAO FROM DUAL
  UNION ALL SELECT '02', 'Depósito Judicial do Montante Integral' FROM DUAL
  UNION ALL SELECT '03', 'Depósito Administrativo do Montante Integral' FROM DUAL
  UNION ALL SELECT '04', 'Antecipação de Tutela' FROM DUAL
  UNION ALL SELECT '05', 'Liminar em Medida Cautelar' FROM DUAL
  UNION ALL SELECT '08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte' FROM DUAL
  UNION ALL SELECT '09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF' FROM DUAL
  UNION ALL SELECT '10', 'Acórdão do TRF Favorável ao Contribuinte' FROM DUAL
  UNION ALL SELECT '11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte' FROM DUAL
  UNION ALL SELECT '12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte' FROM DUAL
  UNION ALL SELECT '13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo' FROM DUAL
  UNION ALL SELECT '14', 'Contestação Administrativa FAP' FROM DUAL
  UNION ALL SELECT '90', 'Decisão Definitiva a favor do contribuinte' FROM DUAL
  UNION ALL SELECT '92', 'Sem suspensão da exigibilidade' FROM DUAL;
-- The suspensions of a tax process (ZORDA_FIS.REINF_PROCESSO): its suspension code, the indicative
-- of V_REINF_INDICATIVO_SUSPENSAO and the date of the decision.
CREATE TABLE ZORDA_FIS.REINF_PROCESSO_SUSPENSAO (
  ID_REINF_PROCESSO_SUSPENSAO NUMBER(10) NOT NULL,
  ID_REINF_PROCESSO           NUMBER(10) NOT NULL,
  CODIGO_SUSPENSAO            VARCHAR2(14),
  CODIGO_INDICATIVO_SUSPENSAO VARCHAR2(2),
  DATA_DECISAO                DATE,
  CONSTRAINT PK_REINF_PROCESSO_SUSPENSAO PRIMARY KEY (ID_REINF_PROCESSO_SUSPENSAO)
);
CREATE SEQUENCE ZORDA_FIS.SQ_REINF_PROCESSO_SUSPENSAO START WITH 1 INCREMENT BY 1 NOCACHE;
-- The amounts of an inbound item not withheld under a suspension: TIPO "P" of the principal
-- retention, "A" of the additional one.
CREATE TABLE ZORDA_MAT.ITEM_ENTRADA_PROCESSO (
  ID_ITEM_ENTRADA_PROCESSO    NUMBER(10) NOT NULL,
  SEQUENCIAL_ITEM_ENTRADA     NUMBER(10) NOT NULL,
  ID_REINF_PROCESSO_SUSPENSAO NUMBER(10),
  TIPO                        VARCHAR2(1),
  VALOR                       NUMBER(15,2),
  CONSTRAINT PK_ITEM_ENTRADA_PROCESSO PRIMARY KEY (ID_ITEM_ENTRADA_PROCESSO)
);
CREATE SEQUENCE ZORDA_MAT.SQ_ITEM_ENTRADA_PROCESSO START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE INDEX ZORDA_MAT.IX_ITEM_ENTRADA_PROCESSO_ITEM ON ZORDA_MAT.ITEM_ENTRADA_PROCESSO (SEQUENCIAL_ITEM_ENTRADA);
