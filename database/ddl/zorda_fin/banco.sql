-- Banks and bank accounts. BANCO.SEQUENCIAL_CONTA_CORRENTE is the bank's default account, used for a
-- receivable title that names neither an account of its own nor a correspondent account.
CREATE TABLE ZORDA_FIN.CONTA_CORRENTE (
  SEQUENCIAL_CONTA_CORRENTE NUMBER(10)    NOT NULL,
  SEQUENCIAL_AGENCIA        NUMBER(10),
  NUMERO_CONTA              VARCHAR2(20),
  DIGITO                    VARCHAR2(2),
  NOME                      VARCHAR2(60),
  NUMERO_BOLETO             NUMBER(15),             -- last boleto number, numbering per account ('C')
  NOSSO_NUMERO_INI          NUMBER(15),
  NOSSO_NUMERO_FIM          NUMBER(15),
  FLAG_MENSAGEM             NUMBER(1)     DEFAULT 0,
  QUANTIDADE_RESTA_MSG      NUMBER(10),
  CODIGO_EMPRESA            NUMBER(5),
  TIPO_REMESSA              VARCHAR2(2),            -- 'PM', 'PA': the bank prints and numbers the boletos
  -- Boleto data of the account
  NOME_CEDENTE                   VARCHAR2(100),
  NOME_BENEFICIARIO              VARCHAR2(100),
  IMPRIME_ENDERECO_CEDENTE       NUMBER(1)     DEFAULT 0,
  ENDERECO                       VARCHAR2(100),
  NUMERO_ENDERECO                VARCHAR2(10),
  BAIRRO                         VARCHAR2(60),
  CIDADE                         VARCHAR2(60),
  UF                             VARCHAR2(2),
  CEP                            VARCHAR2(9),
  USO_BANCO_COBRANCA             VARCHAR2(10),
  IMPRIME_DIGITO_VERIFICADOR     NUMBER(1)     DEFAULT 0,
  NOSSO_NUMERO_REGRA_PADRAO      NUMBER(1)     DEFAULT 0,
  ACEITE_COBRANCA                VARCHAR2(1),
  CODIGO_EMPRESA_BANCO           VARCHAR2(20),
  IDENTIFICACAO_EMPRESA_COBRANCA VARCHAR2(20),
  TIPO_CONTA                     VARCHAR2(5),
  UTILIZA_COBREBEMX              NUMBER(1)     DEFAULT 0,
  CIP                            VARCHAR2(3),
  LINHA_DIGITAVEL_RECIB_PAGADOR  NUMBER(1)     DEFAULT 0,
  PREFIXO_BOLETO                 VARCHAR2(10),
  CODIGO_CEDENTE                 VARCHAR2(20),
  DIGITO_CEDENTE                 VARCHAR2(2),
  CODIGO_CONVENIO_PAGAMENTO      VARCHAR2(20),
  CODIGO_OPERACAO                VARCHAR2(10),
  IMPRIME_SACADOR_AVALISTA       NUMBER(1)     DEFAULT 0,
  SACADOR_AVALISTA               VARCHAR2(100),
  SACADOR_AVALISTA_CNPJ          VARCHAR2(18),
  BOLETO_RESPONSABILIDADE        VARCHAR2(1),
  TIPO_IMPRESSAO_PLUGBOLETO      NUMBER(1),
  UTILIZA_OBSERVACAO_BOLETO      NUMBER(1)     DEFAULT 0,
  OBSERVACAO_BOLETO              VARCHAR2(1000),
  GERAR_OBS_PADRAO_VARIAVEIS     NUMBER(1),
  POSTO_AGENCIA                  VARCHAR2(10),
  CONSTRAINT PK_CONTA_CORRENTE PRIMARY KEY (SEQUENCIAL_CONTA_CORRENTE)
);

CREATE TABLE ZORDA_FIN.BANCO (
  CODIGO_BANCO              NUMBER(5)     NOT NULL,
  NOME                      VARCHAR2(60),
  SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
  TIPO_NUMERACAO_BOLETO     VARCHAR2(1),            -- 'B' last number per bank, 'C' per account
  NUMERO_BOLETO             NUMBER(15),             -- last boleto number, numbering per bank ('B')
  PROCEDURE_IMPRIME_BOLETO  VARCHAR2(60),           -- the library export that prints the bank's boleto
  NUMERO_DOCUMENTO_BOLETO   VARCHAR2(1),            -- 'P' order number, 'N' invoice number, else the title's
  LOCAL_PAGAMENTO           VARCHAR2(200),
  CODIGO_EMPRESA_BANCO      VARCHAR2(20),
  DIGITO_EMPRESA_BANCO      VARCHAR2(2),
  OBSERVACAO_BOLETO         VARCHAR2(1000),
  HTML_BOLETO_COBREBEMX     CLOB,
  CONSTRAINT PK_BANCO PRIMARY KEY (CODIGO_BANCO),
  CONSTRAINT FK_BANCO_CONTA_CORRENTE FOREIGN KEY (SEQUENCIAL_CONTA_CORRENTE)
    REFERENCES ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE)
);
