DECLARE
  total NUMBER := 0;
  FUNCTION fat(n NUMBER) RETURN NUMBER IS BEGIN IF n <= 1 THEN RETURN 1; END IF; RETURN n * fat(n - 1); END;
  FUNCTION positivo(x NUMBER) RETURN BOOLEAN IS BEGIN RETURN x > 0; END;
  FUNCTION rotulo(x NUMBER, prefixo VARCHAR2 DEFAULT 'n=') RETURN VARCHAR2 IS BEGIN RETURN prefixo || x; END;
  PROCEDURE soma(a IN NUMBER, acc IN OUT NUMBER) IS BEGIN acc := acc + a; END;
BEGIN
  soma(2, total);
  soma(acc => total, a => fat(5));
  IF positivo(total) AND NOT positivo(-1) THEN :r := rotulo(total); END IF;
  :s := rotulo(4, prefixo => 'v=');
END;
