-- Trade duplicates of the billed load 1031: its titles of collection species 'CA' generated, not yet
-- printed ('G'), as billing leaves them for "&Duplicata".
UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G' WHERE SEQUENCIAL_TITULO_RECEBER IN (53101, 53104);
