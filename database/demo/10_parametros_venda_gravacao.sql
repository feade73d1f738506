-- What a save of the demo companies' sales parameters needs: the cancellation write-off type and
-- instruction, no label by customer, the largest-accumulation hour (21:00), the Multi CT-e categories
-- of the two companies that integrate, and a transfer category of operation R. Company 1's DANFE text
-- carries the final-consumer passage between its two markers.
UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET OPERACAO = 'V' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 9001;
INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, CONSULTA_SIT_CLIENTE_SEFAZ, GERAR_NOTA_REMESSA, OPERACAO)
VALUES (9101, 'Transferência entre unidades', 1, 0, 0, 'R');
INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (8, 'Baixa por cancelamento de nota');
INSERT INTO ZORDA_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, PERMITE_ENDERECAR_CAMARA) VALUES ('BALANCA01', 1, 1);

UPDATE ZORDA_VEN.PARAMETROS
   SET CODIGO_BAIXA_CANCELAMENTO_NOTA = 8, CODIGO_INSTRUCAO_CANCELAMENTO = 2, IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'N',
       HR_EXECUCAO_MAIOR_ACUMULO = 0.875;
UPDATE ZORDA_VEN.PARAMETROS
   SET MULTICTE_CATEGORIA = 2, MULTICTE_COMP_CATEGORIA = 2
 WHERE ATIVAR_INTEGRACAO_MULTI_CTE = 1;
UPDATE ZORDA_VEN.PARAMETROS
   SET CATEGORIA_TRANSFERENCIA = 9101,
       DADOS_ADICIONAIS_DANFE = 'Produto inspecionado pelo SIF. <inicio_trecho_consumidor_final>Consumidor final: conservar entre 0 e 4 graus.<final_trecho_consumidor_final>'
 WHERE CODIGO_EMPRESA = 1;
