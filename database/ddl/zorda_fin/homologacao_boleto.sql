-- Boleto layouts released for printing, per collection species and bank account. Whether a row
-- exists answers whether the pair may print boletos at all. While the pair is in homologation
-- (HOMOLOGADO 0 or null) each boleto rendered from the title screens stores its parameters as the
-- enciphered key CHAVE_BOLETO; once homologated (any other value, set outside the system) each render
-- is compared with that key.
CREATE SEQUENCE ZORDA_FIN.SQ_HOMOLOGACAO_BOLETO START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_FIN.HOMOLOGACAO_BOLETO (
  ID_HOMOLOGACAO_BOLETO     NUMBER(10),
  ID_ESPECIE_COBRANCA       NUMBER(10)    NOT NULL,
  SEQUENCIAL_CONTA_CORRENTE NUMBER(10)    NOT NULL,
  VERSAO_PATCH              VARCHAR2(30),
  HOMOLOGADO                NUMBER(1)     DEFAULT 0,
  CHAVE_BOLETO              CLOB,
  DATA_CHAVE_BOLETO         DATE,
  USUARIO_CHAVE_BOLETO      VARCHAR2(30),
  VERSAO_CHAVE_BOLETO       NUMBER(5),
  CONSTRAINT PK_HOMOLOGACAO_BOLETO PRIMARY KEY (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE),
  CONSTRAINT FK_HOMOLOGACAO_BOLETO_CONTA FOREIGN KEY (SEQUENCIAL_CONTA_CORRENTE)
    REFERENCES ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE)
);

-- The parameters of a homologated pair that changed since homologation, per title checked. Shared by
-- every workstation: a check replaces the rows of its own title only, and a run reads the titles it
-- checked (handed over in its own connection), so concurrent checks keep their rows apart.
CREATE TABLE ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (
  SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
  ID_ESPECIE_COBRANCA       NUMBER(10),
  SEQUENCIAL_TITULO_RECEBER NUMBER(10),
  CAMPO_ALTERADO            VARCHAR2(200),
  VALOR_ANTIGO              VARCHAR2(4000),
  VALOR_NOVO                VARCHAR2(4000)
);
CREATE INDEX ZORDA_FIN.IX_DIVERGENCIA_HOMOLOG_TITULO ON ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_TITULO_RECEBER);

-- One row per key refresh of a pair in homologation (TIPO 'B': a boleto rendered).
CREATE SEQUENCE ZORDA_FIN.SQ_HISTORICO_HOMOLOGACAO START WITH 1 INCREMENT BY 1 NOCACHE;
CREATE TABLE ZORDA_FIN.HISTORICO_HOMOLOGACAO (
  ID_HISTORICO_HOMOLOGACAO  NUMBER(10)    NOT NULL,
  SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
  ID_ESPECIE_COBRANCA       NUMBER(10),
  TIPO                      VARCHAR2(1),
  SEQUENCIAL_TITULO_RECEBER NUMBER(10),
  USUARIO                   VARCHAR2(30),
  DATA                      DATE,
  CONSTRAINT PK_HISTORICO_HOMOLOGACAO PRIMARY KEY (ID_HISTORICO_HOMOLOGACAO)
);
