-- The e-document manager on the demo plant. The middleware is the demo stub that
-- scripts/run-demo.sh starts on 127.0.0.1 at the port of this row; the stub accepts any account, so
-- the user and password below open nothing but the stub.
UPDATE ZORDA_NFE.PARAMETROS
   SET EDOC_USUARIO = 'demo', EDOC_SENHA = 'stub-demo', EDOC_DELIMITADOR = ',',
       EDOC_MOTIVOS_CONTINGENCIA = 'SEFAZ fora do ar;Falha de conexão com a internet;Lentidão na autorização',
       IMPRESSORAS_EDOC = 'Impressora do Manager;Expedição;Faturamento', QTD_DIAS_NOTIFICACAO = 30
 WHERE CODIGO_EMPRESA = 1;
INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO) VALUES (1, 0);

-- The billed notes as the manager lists them: outgoing, from the billing run, with their invoice's
-- value, recipient and, once sent, key and protocol.
UPDATE ZORDA_NFE.NOTA_FISCAL N
   SET TIPO_DOCUMENTO = 1, ORIGEM = 'F', MODELO = '55', USUARIO = 'ZORDA',
       SEQUENCIAL_NOTA = (SELECT MAX(NS.SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL),
       VALOR_TOTAL = (SELECT MAX(NS.VALOR_TOTAL) FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL),
       NOME_DEST = (SELECT MAX(C.NOME) FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C
                     WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE);
-- Each key made of its note's fields and closed by its modulus-11 check digit (weights 2 to 9 from
-- the right; 0 when the remainder is 0 or 1), so no stored key is ever without its digit.
DECLARE
  S NUMBER;
  P NUMBER;
  R NUMBER;
BEGIN
  FOR N IN (SELECT ID_NOTA_FISCAL, '51' || TO_CHAR(DATA_EMISSAO, 'YYMM') || '4829135700010055001' || LPAD(NUMERO_DOCUMENTO, 9, '0')
                   || FORMA_EMISSAO || LPAD(ID_NOTA_FISCAL, 8, '0') AS BASE
              FROM ZORDA_NFE.NOTA_FISCAL WHERE SITUACAO IN ('A', 'C', 'G') OR FORMA_EMISSAO <> 1) LOOP
    S := 0;
    P := 2;
    FOR I IN REVERSE 1 .. 43 LOOP
      S := S + TO_NUMBER(SUBSTR(N.BASE, I, 1)) * P;
      P := CASE WHEN P = 9 THEN 2 ELSE P + 1 END;
    END LOOP;
    R := MOD(S, 11);
    UPDATE ZORDA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = N.BASE || TO_CHAR(CASE WHEN R < 2 THEN 0 ELSE 11 - R END),
           CODIGO_NUMERICO = SUBSTR(N.BASE, 36, 8)
     WHERE ID_NOTA_FISCAL = N.ID_NOTA_FISCAL;
  END LOOP;
END;
/
UPDATE ZORDA_NFE.NOTA_FISCAL
   SET PROTOCOLO = '151240000' || NUMERO_DOCUMENTO, DATA_AUTORIZACAO = TRUNC(SYSDATE) + 9/24
 WHERE SITUACAO IN ('A', 'C');
UPDATE ZORDA_NFE.NOTA_FISCAL
   SET PROTOCOLO_CANCELAMENTO = '151240001' || NUMERO_DOCUMENTO, DATA_CANCELAMENTO = TRUNC(SYSDATE) + 11/24,
       USUARIO_CANCELAMENTO = 'ZORDA'
 WHERE SITUACAO = 'C';
