-- The products as the sales screens list them (code, description, key and availability).
CREATE VIEW ZORDA_VEN.V_PRODUTO AS
  SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.ATIVO
    FROM ZORDA_VEN.PRODUTO P;
