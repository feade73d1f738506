-- Restrictions of a user on the browse forms, read by ZORDA.PKG_ZORDA.get_NO_INSERT/UPDATE/DELETE.
-- A row with FORM NULL applies to every form; a row for the session's current form wins over it.
-- In each flag 1 denies the right; NULL (or no row) grants it.
CREATE TABLE ZORDA.PERMISSAO_USUARIO (
  USUARIO   VARCHAR2(30)  NOT NULL,
  FORM      VARCHAR2(100),
  NO_INSERT NUMBER(1),
  NO_UPDATE NUMBER(1),
  NO_DELETE NUMBER(1),
  CONSTRAINT UK_PERMISSAO_USUARIO UNIQUE (USUARIO, FORM)
);
