-- What follows the send of load 1021 on the e-document manager. Its carrier (3) receives the message
-- of the load's invoices from its template; its customer Açougue Boa Carne (9001) receives the
-- shipment file of the boxes read at dispatch in its ';' layout; its order 10211 went out on six PBR
-- pallets, so the send previews the pallet voucher. The middleware refuses the note of Supermercado Rio
-- Manso the first time; sent again it is authorised, the load has no invoice left to issue, its
-- trip is registered and its traceability sent.
INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
VALUES (97101, 9111, 'FA', 'recebimento@boacarne.example');
INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, ATIVA, DATA_CADASTRO, USUARIO,
  DOCUMENTO_TEMPORARIO)
VALUES (97102, 97102, 'Transportadora do romaneio 1021', 'J', 1, DATE '2025-03-01', 'ZORDA', 0);
INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
VALUES (97102, 97102, 'CO', 'programacao@transportadora.example');

UPDATE ZORDA_FIS.EMPRESA SET MAIL_FATURAMENTO_SAIDA = 'faturamento@frigorifico.example' WHERE CODIGO_EMPRESA = 1;

-- The carrier's message.
INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
VALUES (6, 'Notas do romaneio para a transportadora', 'faturamento@frigorifico.example');
INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO)
VALUES (97103, 'Romaneio para a transportadora', 'Romaneio <SEQUENCIAL_ROMANEIO> - placa <placa_veiculo>',
  'Prezados <razao_social_transportadora>,' || CHR(13) || CHR(10) || 'seguem as notas do romaneio <sequencial_romaneio> da'
  || ' <razao_social_empresa>:' || CHR(13) || CHR(10) || '<lista_dados_notas>', 6);
-- The plant's fleet is monitored: once every invoice of the load is issued, the send registers the
-- trip at the company's route-monitoring service (the stub the demo starts).
UPDATE ZORDA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 97103, ID_ENTIDADE = 97102,
       UTILIZA_SISTEMA_MONITORAMENTO = 1
 WHERE SEQUENCIAL_TRANSPORTADORA = 3;
-- The trip's sales region and driver, as the monitoring service asks for them.
UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = 9350, CODIGO_MOTORISTA = 9350 WHERE SEQUENCIAL_ROMANEIO = 1021;

-- Supermercado Rio Manso takes part in Safe Trace: once its note is authorised, the send hands the
-- load's traceability to the company's service (the stub the demo starts).
UPDATE ZORDA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE = 9002;

-- The customer's shipment file.
INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
VALUES (7, 'Arquivo de expedição do cliente', 'expedicao@frigorifico.example');
INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO)
VALUES (97104, 'Arquivo de expedição', 'Expedição do pedido <NUMERO_PEDIDO>',
  'Segue em anexo o arquivo de expedição do pedido <NUMERO_PEDIDO>.', 7);
UPDATE ZORDA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 97104 WHERE CODIGO_EMPRESA = 1;
INSERT INTO ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, EXPEDICAO, FORMATO)
VALUES (1, 'Boa Carne - caixas lidas', 1, 1, 'P');
INSERT INTO ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, ORDEM, CAMPO, DESCRICAO, FORMATO)
VALUES (1, 1, 1, 'NUMERO_NOTA', 'Nota', '000000000');
INSERT INTO ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, ORDEM, CAMPO, DESCRICAO, FORMATO)
VALUES (2, 1, 2, 'DATA_EMISSAO', 'Data Emissao', 'dd/mm/yyyy');
INSERT INTO ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, ORDEM, CAMPO, DESCRICAO, FORMATO)
VALUES (3, 1, 3, 'CODIGO_PRODUTO', 'Produto', '000000');
INSERT INTO ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, ORDEM, CAMPO, DESCRICAO, FORMATO)
VALUES (4, 1, 4, 'CODIGO_CAIXA', 'Caixa', 'XXXXXXXXXXXX');
INSERT INTO ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, ORDEM, CAMPO, DESCRICAO, FORMATO)
VALUES (5, 1, 5, 'PESO', 'Peso', '99990,000');
UPDATE ZORDA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1, ID_LAYOUT_ARQUIVO_EXP_REC = 1
 WHERE CODIGO_CLIENTE = 9001;
-- Two boxes read for the order of Açougue Boa Carne.
INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, ID_LOTE,
  DATA_PRODUCAO)
VALUES (910211, 102111, 101, 20.15, 1, 'CX0000102111', TRUNC(SYSDATE) - 2);
INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, ID_LOTE,
  DATA_PRODUCAO)
VALUES (910212, 102112, 102, 19.8, 1, 'CX0000102112', TRUNC(SYSDATE) - 2);

-- The pallets of order 10211.
INSERT INTO ZORDA_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET)
VALUES (ZORDA_VEN.SQ_CONTROLE_PALLET.NEXTVAL, 10211, 6);
