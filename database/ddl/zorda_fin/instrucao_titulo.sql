-- Collection instructions issued for receivable titles: the catalogue's columns of the batch screen,
-- the stored instruction with its date, user, observation and bank account, who may issue each
-- instruction, the species flags of electronic collection and bank remittance, the company's upper
-- instruction code, the load's settlement date (closed folders) and the approval record of a title.
ALTER TABLE ZORDA_FIN.INSTRUCAO_COBRANCA ADD (
  COMPLEMENTO                  NUMBER(1),     -- 1: the instruction takes a complement
  GERA_REMESSA                 NUMBER(1),     -- 1: the instruction goes to the bank in a remittance
  VISIVEL_TITULO_RECEBER       NUMBER(1),     -- 1: the title editor may issue it
  NECESSITA_APROVACAO          NUMBER(1),     -- 1: the instruction waits for an approval
  ATUALIZA_TITULO              NUMBER(1)
);

ALTER TABLE ZORDA_FIN.INSTRUCAO_TITULO ADD (
  SEQUENCIAL_INSTRUCAO_RECEBER NUMBER(10),
  DATA                         DATE,
  USUARIO                      NUMBER(10),    -- the database's numeric id of the user (UID)
  USUARIO_CRIACAO              VARCHAR2(30)   DEFAULT USER,
  DATA_CRIACAO                 DATE           DEFAULT SYSDATE,
  OBSERVACAO                   VARCHAR2(1024),
  SITUACAO_APROVACAO           VARCHAR2(1),
  ID_BOLETIM_OCORRENCIA_DEV    NUMBER(10),
  SEQUENCIAL_REMESSA           NUMBER(10),
  SEQUENCIAL_RETORNO           NUMBER(10),
  SEQ_CONTA_CORRENTE           NUMBER(10)     -- ZORDA_FIN.CONTA_CORRENTE of a species change
);

CREATE SEQUENCE ZORDA_FIN.SQ_INSTRUCAO_TITULO START WITH 1;

-- Who may issue an instruction: an instruction without rows here is open to every user.
CREATE TABLE ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO (
  CODIGO_INSTRUCAO_COBRANCA    NUMBER(10)    NOT NULL,
  USUARIO                      VARCHAR2(30)  NOT NULL,
  CONSTRAINT PK_INSTRUCAO_COBRANCA_USUARIO PRIMARY KEY (CODIGO_INSTRUCAO_COBRANCA, USUARIO)
);

ALTER TABLE ZORDA_FIN.ESPECIE_COBRANCA ADD (COBRANCA_ELETRONICA NUMBER(1));  -- 1: the bank receives a remittance
ALTER TABLE ZORDA_FIN.ESPECIE_TITULO ADD (REMESSA_BANCARIA NUMBER(1));        -- 1: the species' titles go to the bank
ALTER TABLE ZORDA_FIN.PARAMETROS ADD (CODIGO_INSTRUCAO_COBRANCA NUMBER(10));  -- highest code the batch screen offers
ALTER TABLE ZORDA_VEN.ROMANEIO ADD (DATA_BAIXA DATE);                         -- the load's folder was closed

-- The approval record of a manual title, as the list stored it.
CREATE TABLE ZORDA_FIN.TITULO_RECEBER_ANEXO (
  ID_TITULO_RECEBER_ANEXO      NUMBER(10)    NOT NULL,
  SEQUENCIAL_TITULO_RECEBER    NUMBER(10),
  NOME_RELATORIO               VARCHAR2(255),
  RELATORIO_APROVACAO          BLOB,
  CONSTRAINT PK_TITULO_RECEBER_ANEXO PRIMARY KEY (ID_TITULO_RECEBER_ANEXO)
);

CREATE SEQUENCE ZORDA_FIN.SQ_TITULO_RECEBER_ANEXO START WITH 1;

-- Receivable titles with the species code and the description the instruction screen lists.
CREATE VIEW ZORDA_FIN.V_TITULO_RECEBER AS
  SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, E.CODIGO_ESPECIE,
         SUBSTR(ZORDA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 0, 40) DESCRICAO_TITULO, T.DATA_VENCIMENTO, T.VALOR,
         T.CODIGO_CLIENTE, T.DATA_EMISSAO, T.ORIGEM, T.CODIGO_BANCO, T.ABATIMENTO, T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO,
         T.DATA_BAIXA, T.SEQUENCIAL_ESPECIE_TITULO, T.ID_ESPECIE_COBRANCA, T.MULTA, T.MORA_DIARIA
    FROM ZORDA_FIN.TITULO_RECEBER T
    LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO;

-- The company's instalment separator ("-" when null): a title number splits there into prefix,
-- instalment and suffix.
ALTER TABLE ZORDA_FIN.PARAMETROS ADD (SEPARADOR_SUFIXO_PARCELA VARCHAR2(5));
