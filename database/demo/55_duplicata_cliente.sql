-- The plant prints its trade duplicates on a client's layout: "&Duplicata" of "Notas Faturadas" calls
-- the library's export named here, Tavrelli's form (company 4's billed load 1061 has its titles). The
-- e-document manager's "Documentos" calls the same export in place of its standard duplicate.
UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_DUPLICATA = 'ex_impressao_duplicata_tavrelli';
