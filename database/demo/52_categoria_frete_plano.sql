-- "Frete sobre compras" is a freight category (FRETE): a CT-e of a carrier with an instalment plan
-- confirmed under it gets its titles from the plan, and its value goes to one freight distribution line.
-- The Multi CTe category stays without FRETE: its distribution comes from the Multi CTe parameters
-- (account and cost object), and a freight category would add its own freight line on top of it.
UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 12;
-- The plan applies to a carrier with an instalment rule: the carrier of "Transportes Rio Verde Ltda"
-- has one, with its half-and-half plan.
UPDATE ZORDA_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 13;
