-- What the manager writes on a manifest while it is sent, closed and cancelled: who sent it and in
-- which form (contingency date and reason), the XML the middleware returns, the authorisation,
-- closing and cancellation protocols; and the recipient of a document of the manifest that is not
-- issued here (its e-mail addresses receive the manifest).
ALTER TABLE ZORDA_FIS.MDFE ADD (
  USUARIO_TRANSMISSAO VARCHAR2(30), CONTINGENCIA_DATA DATE, CONTINGENCIA_JUSTIFICATIVA VARCHAR2(256),
  ARQUIVO_MDFE CLOB, NUMERO_PROTOCOLO VARCHAR2(20),
  DATA_ENCERRAMENTO DATE, NUMERO_PROTOCOLO_ENCERRAMENTO VARCHAR2(20), USUARIO_ENCERRAMENTO VARCHAR2(30),
  NUMERO_PROTOCOLO_CANCELAMENTO VARCHAR2(20), JUSTIFICATIVA_CANCELAMENTO VARCHAR2(256), XML_CANCELAMENTO CLOB
);

ALTER TABLE ZORDA_FIS.MDFE_DOCUMENTO ADD (DESTINATARIO_ID_ENTIDADE NUMBER(10));

CREATE OR REPLACE VIEW ZORDA_FIS.V_MDFE AS
  SELECT M.* FROM ZORDA_FIS.MDFE M;
