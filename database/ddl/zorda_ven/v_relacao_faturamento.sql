-- The billing relation of a load: one row per invoice issued on it (cancelled and denied invoices left out)
-- with its accounting total; risk management reads the load's total cargo value from it.
CREATE VIEW ZORDA_VEN.V_RELACAO_FATURAMENTO AS
SELECT N.CODIGO_EMPRESA, N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA,
       NVL(N.VALOR_TOTAL, 0) VALOR_TOTAL_CONTABIL
  FROM ZORDA_MAT.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND NVL(N.SITUACAO, 'G') NOT IN ('C', 'R');
