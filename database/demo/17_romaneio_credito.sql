-- The load editor's credit panel on the demo plant: the client of load 1401 is near his limits (a
-- per-order limit of 21,000.00 against an order of 20,880.00: the weighing's 1,230 kg brought in with
-- "Obter Peso" goes over it and the item is refused), and the load's weighing is offered by the
-- weighing lookup.
UPDATE ZORDA_FIN.CLIENTE SET LIMITE_CREDITO = 60000, LIMITE_PEDIDO = 21000, TIPO_LIMITE_PEDIDO = 'P' WHERE CODIGO_CLIENTE = 9002;
UPDATE ZORDA_PEC.PESAGEM SET UF_PLACA = 'GO', DATA_CRIACAO = TRUNC(SYSDATE), OBSERVACAO = 'Carga granel 1401' WHERE ID_PESAGEM = 7401;
