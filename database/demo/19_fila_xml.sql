-- The inbound list's "Importação XML" and "Multi CTe" pages on company 1: the middleware's received-
-- document service, a queue row in every colour of the legend (documents of the supplier-XML import's
-- samples, addressed to company 1), a cancelled one, a CT-e holding a GTVe document, and two freight
-- bills of the freight platform ready to import (an order's CT-e and a complementary one).
UPDATE ZORDA_NFE.PARAMETROS
   SET XML_HOST = '127.0.0.1', XML_PORTA = 8080, XML_GRUPO = 'VALECAPIM', XML_USUARIO = 'demo', XML_SENHA = 'stub-demo'
 WHERE CODIGO_EMPRESA = 1;
UPDATE ZORDA_MAT.ESTADO SET FUSO_HORARIO = '-04:00' WHERE UF = 'MT';
UPDATE ZORDA_MAT.ESTADO SET FUSO_HORARIO = '-03:00' WHERE UF = 'GO';
UPDATE ZORDA_VEN.PARAMETROS SET MULTICTE_OBJETO_CUSTO = 80 WHERE CODIGO_EMPRESA = 1;

-- The carrier of the freight bills, a supplier through its entity.
INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, UF, ATIVA)
VALUES (9630, 9630, 'Transportes Serra Azul Ltda', 'J', '33669912000100', 'GO', 1);
INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE, NATUREZA_ESTABELECIMENTO)
VALUES (630, 'Transportes Serra Azul Ltda', '33669912000100', 'GO', 'A', 9630, 3);

-- Issued an hour before the plant is made (events half an hour), but never before its day: the
-- queue's page opens on today.
-- Pendente: no manifest, no XML
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9001, 1, '000000101', '51261244555666000181550010000031011000031013', 'H9001', GREATEST(TRUNC(SYSDATE), SYSDATE - 1/24), 'NFE', 1, 3101, 'AUTORIZADA', 1250.00, '44555666000181', 'Agropecuária Boa Vista Ltda', 'N', 'N', SYSDATE, 'N', 0);
-- Manifestado: "Ciência da Operação"
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9002, 1, '000000102', '51261244555666000181550010000031021000031029', 'H9002', GREATEST(TRUNC(SYSDATE), SYSDATE - 1/24), 'NFE', 1, 3102, 'AUTORIZADA', 830.40, '44555666000181', 'Agropecuária Boa Vista Ltda', 'S', 'N', SYSDATE, 'N', 0);
-- Manifestado e Confirmado
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9003, 1, '000000103', '51261244555666000181550010000031031000031034', 'H9003', GREATEST(TRUNC(SYSDATE), SYSDATE - 1/24), 'NFE', 1, 3103, 'AUTORIZADA', 2400.00, '44555666000181', 'Agropecuária Boa Vista Ltda', 'S', 'N', SYSDATE, 'N', 0);
-- Desconhecimento: cannot be generated
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9004, 1, '000000104', '51261244555666000181550010000031041000031040', 'H9004', GREATEST(TRUNC(SYSDATE), SYSDATE - 1/24), 'NFE', 1, 3104, 'AUTORIZADA', 99.90, '44555666000181', 'Agropecuária Boa Vista Ltda', 'S', 'N', SYSDATE, 'N', 0);
-- XML Baixado: the NF-e 4.00 sample, confirmed; generates an invoice
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9005, 1, '000000105', '52261258147036000182550010000123451482135774', 'H9005', TO_DATE('14/12/2026 09:30:00', 'DD/MM/YYYY HH24:MI:SS'), 'NFE', 1, 12345, 'AUTORIZADA', NULL, '58147036000182', 'Distribuidora Campo Limpo Ltda', 'S', 'S', SYSDATE, 'N', 0);
-- XML Baixado: a CT-e 3.00 whose emitter and value the queue reads from its XML; also a freight bill
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9006, 1, '000000106', '52261233669912000100570010000007711305712485', 'H9006', TO_DATE('15/12/2026 14:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'CTE', 1, 771, 'AUTORIZADA', NULL, NULL, NULL, 'S', 'S', SYSDATE, 'N', 0);
-- the complementary freight bill's CT-e 4.00
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9007, 1, '000000107', '52261233669912000100570010000007721305712490', 'H9007', TO_DATE('15/12/2026 14:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'CTE', 1, 772, 'AUTORIZADA', NULL, NULL, NULL, 'S', 'S', SYSDATE, 'N', 0);
-- cancelled: struck out
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9008, 1, '000000108', '51261244555666000181550010000031081000031081', 'H9008', GREATEST(TRUNC(SYSDATE), SYSDATE - 1/24), 'NFE', 1, 3108, 'CANCELADA', 310.00, '44555666000181', 'Agropecuária Boa Vista Ltda', 'S', 'N', SYSDATE, 'N', 0);
-- a GTVe document: "&Gerar Nota Entrada" marks it and takes it off the list
INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, NSU, CHAVE, HANDLE, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, DATA_HORA_CRIACAO, ARQUIVO_XML_INVALIDO, IGNORAR_IMPORTACAO)
VALUES (9009, 1, '000000109', '51261233669912000100640010000000011000000017', 'H9009', TO_DATE('15/12/2026 14:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'CTE', 1, 1, 'AUTORIZADA', 180.00, '33669912000100', 'Transportes Serra Azul Ltda', 'S', 'S', SYSDATE, 'N', 0);
INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, CODIGO_EMPRESA, DATA_EVENTO, USUARIO)
VALUES (909002, '51261244555666000181550010000031021000031029', '2', 1, GREATEST(TRUNC(SYSDATE), SYSDATE - 1/48), 'ZORDA');
INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, CODIGO_EMPRESA, DATA_EVENTO, USUARIO)
VALUES (909003, '51261244555666000181550010000031031000031034', '1', 1, GREATEST(TRUNC(SYSDATE), SYSDATE - 1/48), 'ZORDA');
INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, CODIGO_EMPRESA, DATA_EVENTO, USUARIO)
VALUES (909004, '51261244555666000181550010000031041000031040', '3', 1, GREATEST(TRUNC(SYSDATE), SYSDATE - 1/48), 'ZORDA');
INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, CODIGO_EMPRESA, DATA_EVENTO, USUARIO)
VALUES (909005, '52261258147036000182550010000123451482135774', '1', 1, GREATEST(TRUNC(SYSDATE), SYSDATE - 1/48), 'ZORDA');
INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, CODIGO_EMPRESA, DATA_EVENTO, USUARIO)
VALUES (909006, '52261233669912000100570010000007711305712485', '2', 1, GREATEST(TRUNC(SYSDATE), SYSDATE - 1/48), 'ZORDA');

-- The stored documents.
INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES ('52261258147036000182550010000123451482135774', 9005, 'lote-9005',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00">
  <NFe>
    <infNFe Id="NFe52261258147036000182550010000123451482135774" versao="4.00">
      <ide>
        <cUF>52</cUF><cNF>48213577</cNF><natOp>Venda de mercadoria</natOp><mod>55</mod><serie>1</serie>
        <nNF>12345</nNF><dhEmi>2026-12-14T09:30:00-03:00</dhEmi><dhSaiEnt>2026-12-14T10:00:00-03:00</dhSaiEnt>
        <tpNF>1</tpNF><idDest>1</idDest><cMunFG>5208707</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>4</cDV>
        <tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>0</indPres><procEmi>0</procEmi><verProc>1.0</verProc>
      </ide>
      <emit>
        <CNPJ>58147036000182</CNPJ><xNome>Distribuidora Campo Limpo Ltda</xNome><xFant>Campo Limpo</xFant>
        <enderEmit><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun>
          <xMun>Goiania</xMun><UF>GO</UF><CEP>74000100</CEP><cPais>1058</cPais><xPais>Brasil</xPais></enderEmit>
        <IE>109876547</IE><CRT>3</CRT>
      </emit>
      <dest>
        <CNPJ>48291357000100</CNPJ><xNome>Frigorifico Vale Verde</xNome>
        <enderDest><xLgr>Rodovia GO 060</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun>
          <xMun>Goiania</xMun><UF>GO</UF><CEP>74000900</CEP></enderDest>
        <indIEDest>1</indIEDest><IE>101234562</IE>
      </dest>
      <det nItem="1">
        <prod><cProd>SAL-25</cProd><cEAN>SEM GTIN</cEAN><xProd>Sal grosso 25 kg</xProd><NCM>25010019</NCM><CFOP>5102</CFOP>
          <uCom>SC</uCom><qCom>10.0000</qCom><vUnCom>50.00</vUnCom><vProd>500.00</vProd><cEANTrib>SEM GTIN</cEANTrib>
          <uTrib>SC</uTrib><qTrib>10.0000</qTrib><vUnTrib>50.00</vUnTrib><indTot>1</indTot><xPed>OC-7781</xPed><nItemPed>1</nItemPed></prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>500.00</vBC><pICMS>17.00</pICMS><vICMS>85.00</vICMS></ICMS00></ICMS>
          <IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>500.00</vBC><pIPI>5.00</pIPI><vIPI>25.00</vIPI></IPITrib></IPI>
          <PIS><PISAliq><CST>01</CST><vBC>500.00</vBC><pPIS>1.65</pPIS><vPIS>8.25</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>01</CST><vBC>500.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>38.00</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
      <det nItem="2">
        <prod><cProd>EMB-VAC</cProd><cEAN>SEM GTIN</cEAN><xProd>Embalagem a vacuo</xProd><NCM>39232190</NCM><CEST>1101200</CEST><CFOP>5401</CFOP>
          <uCom>CX</uCom><qCom>4</qCom><vUnCom>100</vUnCom><vProd>400.00</vProd><cEANTrib>SEM GTIN</cEANTrib>
          <uTrib>CX</uTrib><qTrib>4</qTrib><vUnTrib>100</vUnTrib><indTot>1</indTot><xPed>OC-7781</xPed><nItemPed>2</nItemPed></prod>
        <imposto>
          <ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>400.00</vBC><pICMS>17.00</pICMS><vICMS>68.00</vICMS>
            <modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>560.00</vBCST><pICMSST>17.00</pICMSST><vICMSST')
  || TO_CLOB('>27.20</vICMSST></ICMS10></ICMS>
          <IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>
          <PIS><PISNT><CST>06</CST></PISNT></PIS>
          <COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>
        </imposto>
      </det>
      <det nItem="3">
        <prod><cProd>DET-5L</cProd><cEAN>SEM GTIN</cEAN><xProd>Detergente alcalino 5 l</xProd><NCM>34022000</NCM><CFOP>5102</CFOP>
          <uCom>UN</uCom><qCom>20</qCom><vUnCom>10.00</vUnCom><vProd>200.00</vProd><cEANTrib>SEM GTIN</cEANTrib>
          <uTrib>UN</uTrib><qTrib>20</qTrib><vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>41.18</pRedBC><vBC>117.64</vBC><pICMS>17.00</pICMS><vICMS>20.00</vICMS></ICMS20></ICMS>
          <IPI><cEnq>999</cEnq><IPINT><CST>51</CST></IPINT></IPI>
          <PIS><PISAliq><CST>01</CST><vBC>200.00</vBC><pPIS>1.65</pPIS><vPIS>3.30</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>01</CST><vBC>200.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>15.20</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
      <det nItem="4">
        <prod><cProd>OLEO-20</cProd><cEAN>SEM GTIN</cEAN><xProd>Oleo lubrificante 20 l</xProd><NCM>27101932</NCM><CEST>0600700</CEST><CFOP>5405</CFOP>
          <uCom>BD</uCom><qCom>2</qCom><vUnCom>150.00</vUnCom><vProd>300.00</vProd><cEANTrib>SEM GTIN</cEANTrib>
          <uTrib>BD</uTrib><qTrib>2</qTrib><vUnTrib>150.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>300.00</vBCSTRet><pST>17.00</pST><vICMSSTRet>51.00</vICMSSTRet></ICMS60></ICMS>
          <PIS><PISNT><CST>04</CST></PISNT></PIS>
          <COFINS><COFINSNT><CST>04</CST></COFINSNT></COFINS>
        </imposto>
      </det>
      <det nItem="5">
        <prod><cProd>LUVA-M</cProd><cEAN>SEM GTIN</cEAN><xProd>Luva nitrilica M</xProd><NCM>40151900</NCM><CFOP>5102</CFOP>
          <uCom>PAR</uCom><qCom>50</qCom><vUnCom>2.00</vUnCom><vProd>100.00</vProd><cEANTrib>SEM GTIN</cEANTrib>
          <uTrib>PAR</uTrib><qTrib>50</qTrib><vUnTrib>2.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>17.00</pICMS><vICMS>17.00</vICMS></ICMS00></ICMS>
          <PIS><PISNT><CST>07</CST></PISNT></PIS>
          <COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>
        </imposto>
      </det>
      <det nItem="6">
        <prod><cProd>FACA-8</cProd><cEAN>SEM GTIN</cEAN><xProd>Faca de desossa 8 pol</xProd><NCM>82119100</NCM><CEST>0801700</CEST><CFOP>5405</CFOP>
          <uCom>UN</uCom><qCom>5</qCom><vUnCom>40.00</vUnCom><vProd>200.00</vProd><cEANTrib>SEM GTIN</cEANTrib>
          <uTrib>UN</uTrib><qTrib>5</qTrib><vUnTrib>40.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>200.00</vBCSTRet><pST>17.00</pST><vICMSSTRet>34.00</vICMSSTRet></ICMS60></ICMS>
          <PIS><PISNT><CST>04</CST></PISNT></PIS>
          <COFINS><COFINSNT><CST>04</CST></COFINSN')
  || TO_CLOB('T></COFINS>
        </imposto>
      </det>
      <total>
        <ICMSTot><vBC>1117.64</vBC><vICMS>190.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>560.00</vBCST>
          <vST>27.20</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>1700.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>
          <vDesc>0.00</vDesc><vII>0.00</vII><vIPI>25.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>11.55</vPIS><vCOFINS>53.20</vCOFINS>
          <vOutro>0.00</vOutro><vNF>1752.20</vNF></ICMSTot>
      </total>
      <transp>
        <modFrete>0</modFrete>
        <vol><qVol>12</qVol><esp>CAIXA</esp><marca>CL</marca><pesoL>250.000</pesoL><pesoB>262.500</pesoB></vol>
        <vol><qVol>3</qVol><esp>FARDO</esp><pesoL>60.000</pesoL><pesoB>61.200</pesoB></vol>
      </transp>
      <cobr>
        <fat><nFat>12345</nFat><vOrig>1752.20</vOrig><vDesc>0.00</vDesc><vLiq>1752.20</vLiq></fat>
        <dup><nDup>001</nDup><dVenc>2027-01-13</dVenc><vDup>584.07</vDup></dup>
        <dup><nDup>002</nDup><dVenc>2027-02-12</dVenc><vDup>584.07</vDup></dup>
        <dup><nDup>003</nDup><dVenc>2027-03-14</dVenc><vDup>584.06</vDup></dup>
      </cobr>
      <pag><detPag><tPag>15</tPag><vPag>1752.20</vPag></detPag></pag>
      <infAdic><infCpl>Pedido OC-7781</infCpl></infAdic>
    </infNFe>
  </NFe>
  <protNFe versao="4.00">
    <infProt><tpAmb>1</tpAmb><verAplic>GO4.00</verAplic><chNFe>52261258147036000182550010000123451482135774</chNFe>
      <dhRecbto>2026-12-14T09:31:10-03:00</dhRecbto><nProt>152260000123456</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>
  </protNFe>
</nfeProc>
'));
INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES ('52261233669912000100570010000007711305712485', 9006, 'lote-9006',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00">
  <CTe>
    <infCte Id="CTe52261233669912000100570010000007711305712485" versao="3.00">
      <ide>
        <cUF>52</cUF><cCT>30571248</cCT><CFOP>5353</CFOP><natOp>Prestacao de servico de transporte</natOp><mod>57</mod><serie>1</serie>
        <nCT>771</nCT><dhEmi>2026-12-15T14:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>5</cDV><tpAmb>2</tpAmb>
        <tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>2.1</verProc><cMunEnv>5208707</cMunEnv><xMunEnv>Goiania</xMunEnv><UFEnv>GO</UFEnv>
        <modal>01</modal><tpServ>0</tpServ><cMunIni>5208707</cMunIni><xMunIni>Goiania</xMunIni><UFIni>GO</UFIni>
        <cMunFim>5201405</cMunFim><xMunFim>Aparecida de Goiania</xMunFim><UFFim>GO</UFFim><retira>1</retira><indIEToma>1</indIEToma>
        <toma3><toma>3</toma></toma3>
      </ide>
      <emit>
        <CNPJ>33669912000100</CNPJ><IE>108765431</IE><xNome>Transportes Serra Azul Ltda</xNome>
        <enderEmit><xLgr>Avenida Anhanguera</xLgr><nro>5000</nro><xBairro>Centro</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun>
          <CEP>74000200</CEP><UF>GO</UF></enderEmit>
      </emit>
      <rem>
        <CNPJ>58147036000182</CNPJ><IE>109876547</IE><xNome>Distribuidora Campo Limpo Ltda</xNome>
        <enderReme><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderReme>
      </rem>
      <dest>
        <CNPJ>48291357000100</CNPJ><IE>101234562</IE><xNome>Frigorifico Vale Verde</xNome>
        <enderDest><xLgr>Rodovia GO 060</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderDest>
      </dest>
      <vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>350.00</vComp></Comp></vPrest>
      <imp>
        <ICMS><ICMS00><CST>00</CST><vBC>350.00</vBC><pICMS>12.00</pICMS><vICMS>42.00</vICMS></ICMS00></ICMS>
      </imp>
      <infCTeNorm>
        <infCarga><vCarga>1752.20</vCarga><proPred>Insumos</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>323.7000</qCarga></infQ></infCarga>
        <infDoc>
          <infNFe><chave>52261258147036000182550010000123451482135774</chave></infNFe>
          <infNFe><chave>52261258147036000182550010000123461482135780</chave></infNFe>
        </infDoc>
        <infModal versaoModal="3.00"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>
        <cobr>
          <fat><nFat>771</nFat><vOrig>350.00</vOrig><vDesc>0.00</vDesc><vLiq>350.00</vLiq></fat>
          <dup><nDup>771-1</nDup><dVenc>2027-01-14</dVenc><vDup>350.00</vDup></dup>
        </cobr>
      </infCTeNorm>
    </infCte>
  </CTe>
  <protCTe versao="3.00">
    <infProt><tpAmb>2</tpAmb><verAplic>GO</verAplic><chCTe>52261233669912000100570010000007711305712485</chCTe><dhRecbto>2026-12-15T14:01:00-03:00</dhRecbto>
      <nProt>152260000654321</nProt><cStat>100</cStat><xMotivo>Autor')
  || TO_CLOB('izado o uso do CT-e</xMotivo></infProt>
  </protCTe>
</cteProc>
'));
INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES ('52261233669912000100570010000007721305712490', 9007, 'lote-9007',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00">
  <CTe>
    <infCte Id="CTe52261233669912000100570010000007721305712490" versao="4.00">
      <ide>
        <cUF>52</cUF><cCT>30571249</cCT><CFOP>5353</CFOP><natOp>Prestacao de servico de transporte</natOp><mod>57</mod><serie>1</serie>
        <nCT>772</nCT><dhEmi>2026-12-15T14:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb>
        <tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>2.1</verProc><cMunEnv>5208707</cMunEnv><xMunEnv>Goiania</xMunEnv><UFEnv>GO</UFEnv>
        <modal>01</modal><tpServ>0</tpServ><cMunIni>5208707</cMunIni><xMunIni>Goiania</xMunIni><UFIni>GO</UFIni>
        <cMunFim>5201405</cMunFim><xMunFim>Aparecida de Goiania</xMunFim><UFFim>GO</UFFim><retira>1</retira><indIEToma>1</indIEToma>
        <toma3><toma>3</toma></toma3>
      </ide>
      <emit>
        <CNPJ>33669912000100</CNPJ><IE>108765431</IE><xNome>Transportes Serra Azul Ltda</xNome>
        <enderEmit><xLgr>Avenida Anhanguera</xLgr><nro>5000</nro><xBairro>Centro</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun>
          <CEP>74000200</CEP><UF>GO</UF></enderEmit>
      </emit>
      <rem>
        <CNPJ>58147036000182</CNPJ><IE>109876547</IE><xNome>Distribuidora Campo Limpo Ltda</xNome>
        <enderReme><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderReme>
      </rem>
      <dest>
        <CNPJ>48291357000100</CNPJ><IE>101234562</IE><xNome>Frigorifico Vale Verde</xNome>
        <enderDest><xLgr>Rodovia GO 060</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderDest>
      </dest>
      <vPrest><vTPrest>250.00</vTPrest><vRec>250.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>250.00</vComp></Comp></vPrest>
      <imp>
        <ICMS><ICMS90><CST>90</CST><pRedBC>20.00</pRedBC><vBC>200.00</vBC><pICMS>12.00</pICMS><vICMS>24.00</vICMS><vCred>0.00</vCred></ICMS90></ICMS>
      </imp>
      <infCTeNorm>
        <infCarga><vCarga>1752.20</vCarga><proPred>Insumos</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>323.7000</qCarga></infQ></infCarga>
        <infDoc>
          <infNFe><chave>52261258147036000182550010000123451482135774</chave></infNFe>
          <infNFe><chave>52261258147036000182550010000123461482135780</chave></infNFe>
        </infDoc>
        <infModal versaoModal="4.00"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>
        <cobr>
          <fat><nFat>772</nFat><vOrig>250.00</vOrig><vDesc>0.00</vDesc><vLiq>250.00</vLiq></fat>
          <dup><nDup>772-1</nDup><dVenc>2027-01-14</dVenc><vDup>150.00</vDup></dup>
          <dup><nDup>772-2</nDup><dVenc>2027-02-13</dVenc><vDup>100.00</vDup></dup>
        </cobr>
      </infCTeNorm>
    </infCte>
  </CTe>
  <protCTe versao="4.00">
    <infProt><tpAmb>2</tpAmb><verAplic>GO</verAplic><chCTe>522612336699120001005700100000077213057124')
  || TO_CLOB('90</chCTe><dhRecbto>2026-12-15T14:01:00-03:00</dhRecbto>
      <nProt>152260000654321</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>
  </protCTe>
</cteProc>
'));
INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES ('51261233669912000100640010000000011000000017', 9009, 'lote-9009',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?><GTVeProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><GTVe><infCte Id="CTe51261233669912000100640010000000011000000017" versao="4.00"/></GTVe></GTVeProc>'));

-- The freight platform's CT-e of an order of load 1031 (protocol 990001) and a complementary one
-- (protocol 990002), emitted on 15/12/2026 as their XML says and not finished: "Importar Multi CTe"
-- imports them unattended.
INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, PROTOCOLO_INTEGRACAO,
  PROTOCOLO_INTEGRACAO_CARGA, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)
VALUES (9901, 1031, NULL, 1, 990001, 990000, 771, 1, '52261233669912000100570010000007711305712485', DATE '2026-12-15', 'A',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00">
  <CTe>
    <infCte Id="CTe52261233669912000100570010000007711305712485" versao="3.00">
      <ide>
        <cUF>52</cUF><cCT>30571248</cCT><CFOP>5353</CFOP><natOp>Prestacao de servico de transporte</natOp><mod>57</mod><serie>1</serie>
        <nCT>771</nCT><dhEmi>2026-12-15T14:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>5</cDV><tpAmb>2</tpAmb>
        <tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>2.1</verProc><cMunEnv>5208707</cMunEnv><xMunEnv>Goiania</xMunEnv><UFEnv>GO</UFEnv>
        <modal>01</modal><tpServ>0</tpServ><cMunIni>5208707</cMunIni><xMunIni>Goiania</xMunIni><UFIni>GO</UFIni>
        <cMunFim>5201405</cMunFim><xMunFim>Aparecida de Goiania</xMunFim><UFFim>GO</UFFim><retira>1</retira><indIEToma>1</indIEToma>
        <toma3><toma>3</toma></toma3>
      </ide>
      <emit>
        <CNPJ>33669912000100</CNPJ><IE>108765431</IE><xNome>Transportes Serra Azul Ltda</xNome>
        <enderEmit><xLgr>Avenida Anhanguera</xLgr><nro>5000</nro><xBairro>Centro</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun>
          <CEP>74000200</CEP><UF>GO</UF></enderEmit>
      </emit>
      <rem>
        <CNPJ>58147036000182</CNPJ><IE>109876547</IE><xNome>Distribuidora Campo Limpo Ltda</xNome>
        <enderReme><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderReme>
      </rem>
      <dest>
        <CNPJ>48291357000100</CNPJ><IE>101234562</IE><xNome>Frigorifico Vale Verde</xNome>
        <enderDest><xLgr>Rodovia GO 060</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderDest>
      </dest>
      <vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>350.00</vComp></Comp></vPrest>
      <imp>
        <ICMS><ICMS00><CST>00</CST><vBC>350.00</vBC><pICMS>12.00</pICMS><vICMS>42.00</vICMS></ICMS00></ICMS>
      </imp>
      <infCTeNorm>
        <infCarga><vCarga>1752.20</vCarga><proPred>Insumos</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>323.7000</qCarga></infQ></infCarga>
        <infDoc>
          <infNFe><chave>52261258147036000182550010000123451482135774</chave></infNFe>
          <infNFe><chave>52261258147036000182550010000123461482135780</chave></infNFe>
        </infDoc>
        <infModal versaoModal="3.00"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>
        <cobr>
          <fat><nFat>771</nFat><vOrig>350.00</vOrig><vDesc>0.00</vDesc><vLiq>350.00</vLiq></fat>
          <dup><nDup>771-1</nDup><dVenc>2027-01-14</dVenc><vDup>350.00</vDup></dup>
        </cobr>
      </infCTeNorm>
    </infCte>
  </CTe>
  <protCTe versao="3.00">
    <infProt><tpAmb>2</tpAmb><verAplic>GO</verAplic><chCTe>52261233669912000100570010000007711305712485</chCTe><dhRecbto>2026-12-15T14:01:00-03:00</dhRecbto>
      <nProt>152260000654321</nProt><cStat>100</cStat><xMotivo>Autor')
  || TO_CLOB('izado o uso do CT-e</xMotivo></infProt>
  </protCTe>
</cteProc>
'), 0);
INSERT INTO ZORDA_VEN.MULTICTE_COMPLEMENTAR (ID_MULTICTE_COMPLEMENTAR, ID_ITEM_MULTICTE, INTEGRADO, PROTOCOLO_INTEGRACAO, CTE_NUMERO,
  CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)
VALUES (9902, 9901, 1, 990002, 772, 1, '52261233669912000100570010000007721305712490', DATE '2026-12-15', 'A',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00">
  <CTe>
    <infCte Id="CTe52261233669912000100570010000007721305712490" versao="4.00">
      <ide>
        <cUF>52</cUF><cCT>30571249</cCT><CFOP>5353</CFOP><natOp>Prestacao de servico de transporte</natOp><mod>57</mod><serie>1</serie>
        <nCT>772</nCT><dhEmi>2026-12-15T14:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb>
        <tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>2.1</verProc><cMunEnv>5208707</cMunEnv><xMunEnv>Goiania</xMunEnv><UFEnv>GO</UFEnv>
        <modal>01</modal><tpServ>0</tpServ><cMunIni>5208707</cMunIni><xMunIni>Goiania</xMunIni><UFIni>GO</UFIni>
        <cMunFim>5201405</cMunFim><xMunFim>Aparecida de Goiania</xMunFim><UFFim>GO</UFFim><retira>1</retira><indIEToma>1</indIEToma>
        <toma3><toma>3</toma></toma3>
      </ide>
      <emit>
        <CNPJ>33669912000100</CNPJ><IE>108765431</IE><xNome>Transportes Serra Azul Ltda</xNome>
        <enderEmit><xLgr>Avenida Anhanguera</xLgr><nro>5000</nro><xBairro>Centro</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun>
          <CEP>74000200</CEP><UF>GO</UF></enderEmit>
      </emit>
      <rem>
        <CNPJ>58147036000182</CNPJ><IE>109876547</IE><xNome>Distribuidora Campo Limpo Ltda</xNome>
        <enderReme><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderReme>
      </rem>
      <dest>
        <CNPJ>48291357000100</CNPJ><IE>101234562</IE><xNome>Frigorifico Vale Verde</xNome>
        <enderDest><xLgr>Rodovia GO 060</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderDest>
      </dest>
      <vPrest><vTPrest>250.00</vTPrest><vRec>250.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>250.00</vComp></Comp></vPrest>
      <imp>
        <ICMS><ICMS90><CST>90</CST><pRedBC>20.00</pRedBC><vBC>200.00</vBC><pICMS>12.00</pICMS><vICMS>24.00</vICMS><vCred>0.00</vCred></ICMS90></ICMS>
      </imp>
      <infCTeNorm>
        <infCarga><vCarga>1752.20</vCarga><proPred>Insumos</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>323.7000</qCarga></infQ></infCarga>
        <infDoc>
          <infNFe><chave>52261258147036000182550010000123451482135774</chave></infNFe>
          <infNFe><chave>52261258147036000182550010000123461482135780</chave></infNFe>
        </infDoc>
        <infModal versaoModal="4.00"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>
        <cobr>
          <fat><nFat>772</nFat><vOrig>250.00</vOrig><vDesc>0.00</vDesc><vLiq>250.00</vLiq></fat>
          <dup><nDup>772-1</nDup><dVenc>2027-01-14</dVenc><vDup>150.00</vDup></dup>
          <dup><nDup>772-2</nDup><dVenc>2027-02-13</dVenc><vDup>100.00</vDup></dup>
        </cobr>
      </infCTeNorm>
    </infCte>
  </CTe>
  <protCTe versao="4.00">
    <infProt><tpAmb>2</tpAmb><verAplic>GO</verAplic><chCTe>522612336699120001005700100000077213057124')
  || TO_CLOB('90</chCTe><dhRecbto>2026-12-15T14:01:00-03:00</dhRecbto>
      <nProt>152260000654321</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>
  </protCTe>
</cteProc>
'), 0);
