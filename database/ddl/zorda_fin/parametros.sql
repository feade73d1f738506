-- Finance parameters, one row per company.
CREATE TABLE ZORDA_FIN.PARAMETROS (
  CODIGO_EMPRESA      NUMBER(5) NOT NULL,
  PERCENTUAL_MORA_DIARIA NUMBER(15,4),       -- the daily late charge a new customer starts with
  ENVIAR_EMAIL_BOLETO NUMBER(1),             -- 1: boletos go with the NF-e e-mail (null counts as 0)
  ID_AUTO_TEXTO       NUMBER(10),            -- template (ZORDA.AUTO_TEXTO) of the boleto e-mails
  IMPRIME_COMPROVANTE_ENTREGA NUMBER(1),
  CAMINHO_IMAGENS_COBREBEMX   VARCHAR2(255),
  IMPRIME_BOLETO_LASER        NUMBER(1) DEFAULT 0,  -- 1: laser boletos only; 2: text slips without a slip number
  -- Payables: the collecting company of new titles, whether approved or visaed titles may still be
  -- changed, the due-date limits, the approval levels; the return instructions of the company.
  CODIGO_EMPRESA_LOCAL_TIT_PAGAR NUMBER(5),
  ALTERA_TITULO_PAGAR            NUMBER(1) DEFAULT 0,
  DIAS_VENCIMENTO_FUTURO_PAGAR   NUMBER(5) DEFAULT 0,
  DIAS_MINIMO_VENCIMENTO         NUMBER(5) DEFAULT 0,
  QTDE_APROVACAO_FINANCEIRA      NUMBER(2) DEFAULT 1,
  CODIGO_INSTRUCAO_PARCIAL       NUMBER(10),
  CODIGO_INSTRUCAO_INTEGRAL      NUMBER(10),
  CODIGO_BONIFICACAO             NUMBER(10),
  CLASSIFICACAO_SEM_ENVIO        NUMBER(10),
  DEVOLUCAO_OUTRA_VENDA_S_ENVIO  NUMBER(10),
  DEVOLUCAO_OUTRA_VENDA_C_ENVIO  NUMBER(10),
  APROVA_TITULO_FECHAMENTO_NOTA  NUMBER(1) DEFAULT 0,
  PERMITE_APROVACAO_CRIADOR      NUMBER(1) DEFAULT 0,
  UTILIZA_COMPENSACAO_FINANCEIRA NUMBER(1) DEFAULT 0,
  CONSTRAINT PK_PARAMETROS_FIN PRIMARY KEY (CODIGO_EMPRESA)
);
