-- The keys of the demo's documents dated by the day the plant is made: the carrier's CT-e 5041, the
-- point of sale's NFC-e 9001 and NF-e 9002 and the received documents in the queue to manifest whose
-- XML is not stored. Each key is made of its row's own year and month, with the state, CNPJ, model, series,
-- number, emission form and numeric code it was written with, and its modulus-11 digit; the
-- manifest history of a queue row follows its key.
DECLARE
  B VARCHAR2(43);
  S NUMBER;
  P NUMBER;
  R NUMBER;
  NOVA VARCHAR2(44);
BEGIN
  FOR C IN (SELECT 'CTE' AS TABELA, ID_CTE AS ID, CHAVE_ACESSO AS ANTIGA,
                   SUBSTR(CHAVE_ACESSO, 1, 2) || TO_CHAR(DATA_EMISSAO, 'YYMM') || SUBSTR(CHAVE_ACESSO, 7, 37) AS BASE
              FROM ZORDA_FIS.CTE WHERE ID_CTE = 5041
            UNION ALL
            SELECT 'CUPOM', ID_CUPOM, CHAVE_ACESSO,
                   SUBSTR(CHAVE_ACESSO, 1, 2) || TO_CHAR(DATA_EMISSAO, 'YYMM') || SUBSTR(CHAVE_ACESSO, 7, 37)
              FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM IN (9001, 9002)
            UNION ALL
            SELECT 'MDE', ID_MDECONSULTARETORNO, CHAVE,
                   SUBSTR(CHAVE, 1, 2) || TO_CHAR(DHEMI, 'YYMM') || SUBSTR(CHAVE, 7, 37)
              FROM ZORDA_FIS.MDE_CONSULTARETORNO M
             WHERE LENGTH(CHAVE) = 44
               AND NOT EXISTS (SELECT 1 FROM ZORDA_FIS.MDE_XMLNFE X WHERE X.CHAVE = M.CHAVE)) LOOP
    B := C.BASE;
    S := 0;
    P := 2;
    FOR I IN REVERSE 1 .. 43 LOOP
      S := S + TO_NUMBER(SUBSTR(B, I, 1)) * P;
      P := CASE WHEN P = 9 THEN 2 ELSE P + 1 END;
    END LOOP;
    R := MOD(S, 11);
    NOVA := B || TO_CHAR(CASE WHEN R < 2 THEN 0 ELSE 11 - R END);
    IF C.TABELA = 'CTE' THEN
      UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = NOVA WHERE ID_CTE = C.ID;
    ELSIF C.TABELA = 'CUPOM' THEN
      UPDATE ZORDA_PDV.CUPOM SET CHAVE_ACESSO = NOVA WHERE ID_CUPOM = C.ID;
    ELSE
      UPDATE ZORDA_FIS.MDE_CONSULTARETORNO SET CHAVE = NOVA WHERE ID_MDECONSULTARETORNO = C.ID;
      UPDATE ZORDA_NFE.HISTORICO_MANIFESTO SET CHAVE_ACESSO = NOVA WHERE CHAVE_ACESSO = C.ANTIGA;
    END IF;
  END LOOP;
END;
/
COMMIT;
