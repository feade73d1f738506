DECLARE
  CURSOR c(p_min NUMBER) IS SELECT id, nome FROM t WHERE id >= p_min ORDER BY id;
  r c%ROWTYPE;
  v_total NUMBER(15,2) := 0;
  e_falha EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_falha, -20001);
  FUNCTION dobro(x IN NUMBER) RETURN NUMBER IS BEGIN RETURN x * 2; END;
BEGIN
  <<externo>>
  FOR x IN c(1) LOOP
    v_total := v_total + dobro(x.id);
    EXIT externo WHEN c%ROWCOUNT > 10;
  END LOOP externo;
  OPEN c(2);
  LOOP
    FETCH c INTO r;
    EXIT WHEN c%NOTFOUND;
  END LOOP;
  CLOSE c;
  SELECT COUNT(*) INTO :n FROM t WHERE nome LIKE 'a%';
  UPDATE t SET nome = 'x' WHERE id = v_total;
  IF SQL%ROWCOUNT = 0 THEN RAISE e_falha; END IF;
  EXECUTE IMMEDIATE 'DELETE FROM t WHERE id = :1' USING v_total;
  :r := CASE WHEN v_total > 0 THEN 'sim' ELSE 'nao' END;
EXCEPTION
  WHEN e_falha THEN RAISE_APPLICATION_ERROR(-20001, 'falha: ' || SQLERRM);
  WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN NULL;
  WHEN OTHERS THEN RAISE;
END;
