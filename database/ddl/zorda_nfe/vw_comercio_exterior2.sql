-- Export data of an NF-e (group "exporta"): one row for a note that leaves the country, with the
-- layout version that decides the field names.
CREATE VIEW ZORDA_NFE.VW_COMERCIO_EXTERIOR2 AS
  SELECT V.ID_NOTA_FISCAL, V.VERSAO_LAYOUT, N.UF_EMBARQUE, N.LOCAL_EMBARQUE, N.LOCAL_DESPACHO
    FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_NFE.VW_NFE2 V
   WHERE V.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
     AND N.UF_EMBARQUE IS NOT NULL;
