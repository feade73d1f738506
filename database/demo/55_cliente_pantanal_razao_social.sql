-- Pantanal Carnes (client 9051) with its corporate name, which the receivable title takes as its
-- "Favorecido" (DESCRICAO_TITULO) and the settlement screen shows beside the client code, and with
-- the CNPJ of its registry, whose check digits are 02.
UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Distribuidora Pantanal Carnes Ltda', CGC = '61.274.839/0001-02' WHERE CODIGO_CLIENTE = 9051;
UPDATE ZORDA_VEN.ENTIDADE SET FANTASIA = 'Pantanal Carnes', CPF_CNPJ = '61.274.839/0001-02', TIPO_ENTIDADE = 'J' WHERE ID_ENTIDADE = 9051;
