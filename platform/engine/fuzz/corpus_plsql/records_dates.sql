DECLARE
  TYPE par IS RECORD (a NUMBER, b VARCHAR2(5));
  p par;
  d DATE := TO_DATE('31/12/2026', 'DD/MM/YYYY');
  x NUMBER(5,2);
  c CHAR(3) := 'a';
  b BOOLEAN;
BEGIN
  p.a := 4; p.b := 'x';
  x := 1.005;
  :r := p.b || p.a || '[' || c || ']' || x;
  :d := TO_CHAR(d + 1, 'DD/MM/YYYY') || ' ' || (TRUNC(d + 1.5) - d) || ' ' || TO_CHAR(:dt, 'YYYY-MM-DD');
  IF b THEN :b := 't'; ELSIF NOT b THEN :b := 'f'; ELSE :b := 'null'; END IF;
  CASE x WHEN 1 THEN :c := 'um'; WHEN 1.01 THEN :c := 'quase'; ELSE :c := 'outro'; END CASE;
  DBMS_OUTPUT.ENABLE;
  DBMS_OUTPUT.PUT('a');
  DBMS_OUTPUT.PUT_LINE(NVL(TO_CHAR(NULL), 'vazio') || DECODE(NULL, NULL, '=', '<>'));
END;
