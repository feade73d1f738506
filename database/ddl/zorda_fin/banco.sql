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
  CONSTRAINT PK_CONTA_CORRENTE PRIMARY KEY (SEQUENCIAL_CONTA_CORRENTE)
);

CREATE TABLE ZORDA_FIN.BANCO (
  CODIGO_BANCO              NUMBER(5)     NOT NULL,
  NOME                      VARCHAR2(60),
  SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
  TIPO_NUMERACAO_BOLETO     VARCHAR2(1),            -- 'B' last number per bank, 'C' per account
  NUMERO_BOLETO             NUMBER(15),             -- last boleto number, numbering per bank ('B')
  PROCEDURE_IMPRIME_BOLETO  VARCHAR2(60),           -- the library export that prints the bank's boleto
  CONSTRAINT PK_BANCO PRIMARY KEY (CODIGO_BANCO),
  CONSTRAINT FK_BANCO_CONTA_CORRENTE FOREIGN KEY (SEQUENCIAL_CONTA_CORRENTE)
    REFERENCES ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE)
);
