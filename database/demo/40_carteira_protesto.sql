-- The plant's registered-collection wallet protests its boletos five days after the due date, the
-- term its Bradesco species carried until now; the registration service reads it from the wallet.
UPDATE ZORDA_FIN.CARTEIRA SET DIAS_PROTESTO = 5 WHERE CODIGO_CARTEIRA = 9;
