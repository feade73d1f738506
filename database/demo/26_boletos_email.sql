-- Boleto e-mails on the demo plant: the main plant (company 1) e-mails its boletos with its template
-- and sender. Açougue Boa Carne (9001, entity 9111) has three financial addresses, so the boleto of
-- load 1025 goes to the three in one e-mail with its PDF; Supermercado Rio Manso (9002, entity 9112)
-- has none, so its boletos are not queued and the e-document manager's log says what is missing.
INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
VALUES (9360, 'Boletos de cobrança', 'cobranca@valedocapim.example');
INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO)
VALUES (9360, 'Boleto de cobrança', 'Boleto da nota <TITULO_NUMERO_NOTA> - <EMPRESA_RAZAO_SOCIAL>',
  'Prezado(a) <CLIENTE_RAZAO_SOCIAL>,' || CHR(13) || CHR(10) || 'segue o boleto da nota <TITULO_NUMERO_NOTA>, com vencimento em'
  || ' <TITULO_DATA_VENCIMENTO>.' || CHR(13) || CHR(10) || 'Anexo: <LISTA_ANEXO>', 9360);
UPDATE ZORDA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1, ID_AUTO_TEXTO = 9360 WHERE CODIGO_EMPRESA = 1;
INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (93601, 9111, 'FI', 'financeiro@boacarne.example');
INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (93602, 9111, 'FI', 'contas@boacarne.example');
INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (93603, 9111, 'FI', 'tesouraria@boacarne.example');

-- Homologation of the boleto layouts: the Bradesco account 2371 with species 237 is homologated (its
-- key is written by the renders of the title screens while in homologation); the same account with
-- the species 238 is still in homologation, so each boleto rendered on it from the title screens
-- stores its parameters as the key and warns.
INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,
  CODIGO_CARTEIRA, ESPECIE_BOLETO, MULTA, DIAS_PROTESTO, COBRANCA_REGISTRADA)
  VALUES (238, 'Boleto Bradesco (em homologação)', 'CO', 237, 2371, 9, 'DM', 2, 5, 1);
INSERT INTO ZORDA_FIN.CONTA_CORRENTE_ESPECIE (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (2371, 238);
INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO)
  VALUES (ZORDA_FIN.SQ_HOMOLOGACAO_BOLETO.NEXTVAL, 238, 2371, 0);
UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET ID_HOMOLOGACAO_BOLETO = ZORDA_FIN.SQ_HOMOLOGACAO_BOLETO.NEXTVAL
 WHERE ID_HOMOLOGACAO_BOLETO IS NULL;
