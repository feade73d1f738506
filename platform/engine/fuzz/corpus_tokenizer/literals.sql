SELECT a."Razão Social", n'x''y', q'[it's]', Q'{a}b}', 12, 12.5, .5, 1e3, 2.5E-2, 3f, 4d FROM t a WHERE a.id = :id AND b(+) = :1 AND c ( + ) = :"Q";
