-- The plant's trade duplicate is a client's layout, Solvenna's form. The switch is the installation's
-- (CONFIG_ZORDA has one row), and the duplicates it prints are those of the companies that print
-- their documents on forms: Frigorífico Boi Pantaneiro (company 4) does not use the NF-e
-- (PARAMETROS.UTILIZA_NFE = 0), so "&Duplicata" of "Notas Faturadas" on its billed loads 1031 and
-- 1061 calls the library's export of this exact name. The e-document manager upper-cases the name and
-- takes it as one of its three known ones: "Documentos" on an NF-e with a duplicate title says that
-- the library holds no such layout and goes on with its boletos and voucher.
UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_DUPLICATA = 'ex_impressao_duplicata_solvenna';
