DECLARE
  CURSOR c IS SELECT ID, NOME FROM T ORDER BY ID;
  CURSOR ci(p_t NUMBER) IS SELECT SEQ, QTDE, OBS FROM ITEM WHERE T_ID = p_t;
  r T%ROWTYPE;
  x c%ROWTYPE;
  v T.NOME%TYPE;
  v_id NUMBER;
  s VARCHAR2(400);
BEGIN
  FOR q IN (SELECT ID, NOME FROM T ORDER BY ID DESC) LOOP s := s || q.nome || ','; END LOOP;
  FOR i IN ci(1) LOOP s := s || i.seq || '=' || i.qtde || ';'; END LOOP;
  OPEN c;
  LOOP FETCH c INTO v_id, v; EXIT WHEN c%NOTFOUND; s := s || v_id; END LOOP;
  :r := s || ' ' || c%ROWCOUNT;
  CLOSE c;
  IF NOT c%ISOPEN THEN :r := :r || ' fechado'; END IF;
  SELECT * INTO r FROM T WHERE ID = 2;
  OPEN c; FETCH c INTO x; CLOSE c;
  :s := r.nome || '/' || x.nome || '/' || r.valor;
END;
