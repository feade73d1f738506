-- A vehicle's default crew and kind of transport, proposed when the vehicle is chosen for a load.
CREATE TABLE ZORDA_VEN.PARAMETRO_EQUIPAMENTO (
  CODIGO_EQUIPAMENTO NUMBER(10)  NOT NULL,   -- ZORDA_FRO.EQUIPAMENTO
  CODIGO_MOTORISTA   NUMBER(10),             -- ZORDA_RH.FUNCIONARIO
  CODIGO_ENTREGADOR  NUMBER(10),             -- ZORDA_RH.FUNCIONARIO; 0: no deliverer
  TIPO_TRANSPORTE    VARCHAR2(1),            -- 'P' own fleet, else third parties
  CONSTRAINT PK_PARAMETRO_EQUIPAMENTO PRIMARY KEY (CODIGO_EQUIPAMENTO)
);
