-- comment line
BEGIN /* a
multi-line comment */ x := y || z; -- tail
  FOR i IN 1..10 LOOP NULL; END LOOP;
  IF a <> b OR a != c OR a ^= d OR a ~= e OR a <= f OR a >= g THEN p(x => 1, y => 2 ** 3); END IF;
END;
/
