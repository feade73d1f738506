-- Hand-over of the host's connection parameters: the host writes rows named '*BDE*' || key on its
-- own connection and never commits them; the library reads and deletes them on the same connection.
-- Rows are private to each connection.
CREATE GLOBAL TEMPORARY TABLE ZORDA.ZORDA_SESSION (
  NAME    VARCHAR2(100),
  N_VALUE NUMBER,            -- order of the lines
  C_VALUE VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;
