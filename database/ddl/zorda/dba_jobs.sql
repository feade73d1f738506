-- The scheduler's job list as the server's dictionary shows it. Empty until the job packages create
-- jobs; the sales parameters read the last and next run of their jobs from it.
CREATE TABLE SYS.DBA_JOBS (
  JOB       NUMBER        NOT NULL,
  LOG_USER  VARCHAR2(30),
  WHAT      VARCHAR2(4000),
  LAST_DATE DATE,
  NEXT_DATE DATE,
  INTERVAL  VARCHAR2(200),
  BROKEN    VARCHAR2(1),
  CONSTRAINT PK_DBA_JOBS PRIMARY KEY (JOB)
);
