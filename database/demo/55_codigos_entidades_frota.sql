-- Each entity has its own code: the hired fleet's carriers and drivers (entities 9001 to 9005) had
-- the codes of the demo order clients 9001 to 9005, so a client looked up by its code met the
-- carrier first and the order editor's "Situação do Cliente" read no credit figures. The fleet's
-- entities take codes of their own.
UPDATE ZORDA_VEN.ENTIDADE SET CODIGO_ENTIDADE = CODIGO_ENTIDADE + 20 WHERE ID_ENTIDADE BETWEEN 9001 AND 9005;
-- With its client now found, the Boa Carne network's day limit applies to the head office's own
-- orders too: its 500.000,00 a day hold a day of the demo orders.
UPDATE ZORDA_FIN.CLIENTE SET LIMITE_PEDIDO = 500000 WHERE CODIGO_CLIENTE = 9001;
