-- Fleet types and vehicles (equipment). A fleet type may carry its own truck-scale limits for the
-- weighing check of billing; both must be above zero to replace the company's.
CREATE TABLE ZORDA_FRO.TIPO_FROTA (
  CODIGO_TIPO                NUMBER(10)   NOT NULL,
  DESCRICAO                  VARCHAR2(60),
  PESO_MAXIMO_FROTA_BALANCAO NUMBER(12,3),
  PESO_MINIMO_FROTA_BALANCAO NUMBER(12,3),
  CONSTRAINT PK_TIPO_FROTA PRIMARY KEY (CODIGO_TIPO)
);

CREATE TABLE ZORDA_FRO.EQUIPAMENTO (
  CODIGO_EQUIPAMENTO NUMBER(10)   NOT NULL,
  PLACA              VARCHAR2(8),
  UF_PLACA           CHAR(2),
  DESCRICAO          VARCHAR2(60),
  CODIGO_TIPO        NUMBER(10),
  CAPACIDADE_CARGA   NUMBER(12,3),  -- what the vehicle carries (the unit of the load's freight rate)
  CONSTRAINT PK_EQUIPAMENTO PRIMARY KEY (CODIGO_EQUIPAMENTO),
  CONSTRAINT FK_EQUIPAMENTO_TIPO FOREIGN KEY (CODIGO_TIPO) REFERENCES ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO)
);
