-- The title editor's instruction and observation tabs: the visa and approval rows of an instruction, the key of
-- an observation line, and who may delete a title's instructions.
-- ZORDA_FIN.REMESSA and ZORDA_FIN.RETORNO are defined with the return details (detalhe_devolucao.sql).

-- Visa ('V') and approval ('A') of a receivable title's instruction.
ALTER TABLE ZORDA_FIN.TITULO_PAGAR_APROVACAO ADD (SEQUENCIAL_INSTRUCAO_RECEBER NUMBER(10));

ALTER TABLE ZORDA_FIN.TITULO_RECEBER_OBSERVACAO ADD (ID_TITULO_RECEBER_OBSERVACAO NUMBER(10));
CREATE SEQUENCE ZORDA_FIN.SQ_TITULO_RECEBER_OBSERVACAO START WITH 1;

ALTER TABLE ZORDA_RH.FUNCIONARIO ADD (PERMITE_EXCLUIR_INSTRUCOES NUMBER(1) DEFAULT 0);  -- may delete a title's instructions
