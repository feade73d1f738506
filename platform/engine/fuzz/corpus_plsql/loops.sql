DECLARE
  n NUMBER := 0;
  s VARCHAR2(200);
BEGIN
  LOOP n := n + 1; EXIT WHEN n >= 4; END LOOP;
  WHILE n < 100 LOOP n := n * 3; END LOOP;
  FOR i IN REVERSE 1 .. 3 LOOP s := s || i; END LOOP;
  <<fora>> FOR i IN 1 .. 3 LOOP
    FOR j IN 1 .. 3 LOOP
      CONTINUE WHEN j = 2;
      EXIT fora WHEN i = 2;
      n := n + 10 * i + j;
    END LOOP;
  END LOOP fora;
  :r := s || ' ' || n;
END;
