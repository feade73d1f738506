-- The generation-1 supplier-XML import (NF-e 2.00, CT-e 1.04) on company 1: an NF-e 2.00 of the learned
-- supplier (Distribuidora Campo Limpo, 610) stored by its access key, which the launcher opens
-- "Importação de XML" on (category 10: salt and detergent, the detergent in two rows of one material,
-- IPI on every item, two duplicates summing to the total with its IPI); and a "Multi CTe" row of a
-- CT-e 1.04 of Transportes Serra Azul (protocol 5061) whose three price components are learned freight
-- lines of the multi-CT-e category 14, so "Importar Multi CTe" posts it through the generation-1 form.
INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES ('52110658147036000182550010000020111000201114', 'demo-nfe200',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="2.00">
  <NFe>
    <infNFe Id="NFe52110658147036000182550010000020111000201114" versao="2.00">
      <ide>
        <cUF>52</cUF><cNF>00020111</cNF><natOp>Venda de mercadoria</natOp><indPag>1</indPag><mod>55</mod><serie>1</serie>
        <nNF>2011</nNF><dEmi>2011-06-30</dEmi><dSaiEnt>2011-06-30</dSaiEnt><tpNF>1</tpNF><cMunFG>5208707</cMunFG>
        <tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>4</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><procEmi>0</procEmi><verProc>2.00</verProc>
      </ide>
      <emit>
        <CNPJ>58147036000182</CNPJ><xNome>Distribuidora Campo Limpo Ltda</xNome>
        <enderEmit><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun>
          <xMun>Goiania</xMun><UF>GO</UF><CEP>74000100</CEP></enderEmit>
        <IE>109876547</IE><CRT>3</CRT>
      </emit>
      <dest>
        <CNPJ>48291357000100</CNPJ><xNome>Frigorifico Vale do Capim Ltda</xNome>
        <enderDest><xLgr>Rodovia GO 060</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun>
          <xMun>Goiania</xMun><UF>GO</UF></enderDest>
        <IE>101234562</IE>
      </dest>
      <det nItem="1">
        <prod><cProd>DET-5L</cProd><cEAN/><xProd>Detergente alcalino 5 l</xProd><NCM>34022000</NCM><CFOP>5102</CFOP>
          <uCom>UN</uCom><qCom>5.0000</qCom><vUnCom>3.00</vUnCom><vProd>15.00</vProd><cEANTrib/><uTrib>UN</uTrib>
          <qTrib>5.0000</qTrib><vUnTrib>3.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC><pICMS>12.00</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS>
          <IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>15.00</vBC><pIPI>50.00</pIPI><vIPI>7.50</vIPI></IPITrib></IPI>
          <PIS><PISAliq><CST>01</CST><vBC>15.00</vBC><pPIS>1.65</pPIS><vPIS>0.25</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>01</CST><vBC>15.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>1.14</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
      <det nItem="2">
        <prod><cProd>DET-5L</cProd><cEAN/><xProd>Detergente alcalino 5 l (caixa 2)</xProd><NCM>34022000</NCM><CFOP>5102</CFOP>
          <uCom>UN</uCom><qCom>5.0000</qCom><vUnCom>3.00</vUnCom><vProd>15.00</vProd><cEANTrib/><uTrib>UN</uTrib>
          <qTrib>5.0000</qTrib><vUnTrib>3.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>15.00</vBC><pICMS>12.00</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS>
          <IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>15.00</vBC><pIPI>50.00</pIPI><vIPI>7.50</vIPI></IPITrib></IPI>
          <PIS><PISAliq><CST>01</CST><vBC>15.00</vBC><pPIS>1.65</pPIS><vPIS>0.25</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>01</CST><vBC>15.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>1.14</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
      <det nItem="3">
        <prod><cProd>SAL-25</cProd><cEAN/><xProd>Sal grosso 25 kg</xProd><NCM>25010019</NCM><CFOP>5102</CFOP>
          <uCom>SC</uCom><qCom>2.0000</qCom><vUnCom>30.00</vUnCom><vProd>60.00</vProd><cEANTrib/><uTrib>SC</uTrib>
          <qTrib>2.0000</qTrib><vUnTrib>30.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>
          <IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>50.00</vBC><pIPI>10.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>
          <PIS><PISNT><CST>06</CST></PISNT></PIS>
          <COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>
        </imposto>
      </det>
      <total>
        <ICMSTot><vBC>30.00</vBC><vICMS>3.60</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>90.00</vProd><vFrete>0.00</vFrete>
          <vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>20.00</vIPI><vPIS>0.50</vPIS><vCOFINS>2.28</vCOFINS>
          <vOutro>0.00</vOutro><vNF>110.00</vNF></ICMSTot>
      </total>
      <transp>
        <modFrete>0</modFrete>
        <transporta><CNPJ>33669912000100</CNPJ><xNome>Transportes Serra Azul Ltda</xNome><UF>GO</UF></transporta>
        <veicTransp><placa>KDM4410</placa><UF>GO</UF></veicTransp>
        <vol><qVol>1</qVol><esp>PALETE</esp><pesoL>60.000</pesoL><pesoB>61.500</pesoB></vol>
        <vol><qVol>3</qVol><esp>CAIXA</esp><pesoL>12.000</pesoL><pesoB>12.500</pesoB></vol>
      </transp>
      <cobr>
        <fat><nFat>2011</nFat><vOrig>110.00</vOrig><vLiq>110.00</vLiq></fat>
        <dup><nDup>2011-1</nDup><dVenc>2011-07-30</dVenc><vDup>60.00</vDup></dup>
        <dup><nDup>2011-2</nDup><dVenc>2011-08-29</dVenc><vDup>50.00</vDup></dup>
      </cobr>
    </infNFe>
  </NFe>
  <protNFe versao="2.00">
    <infProt><tpAmb>1</tpAmb><verAplic>GO</verAplic><chNFe>52110658147036000182550010000020111000201114</chNFe>
      <dhRecbto>2011-06-30T09:01:00</dhRecbto><nProt>152110000020111</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>
  </protNFe>
</nfeProc>'));

-- Category 14 learns the CT-e's CFOP and ICMS situation, and a freight line for the toll and the
-- risk-management charge.
INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (5061, 14, '5353', '1353');
INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (5061, 14, '00', '090');
INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE,
  CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
VALUES (5062, 14, 'PEDAGIO', 9614, 'UN', '090', 0, '049', 0, '50', 1.65, 7.6);
INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE,
  CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
VALUES (5063, 14, 'GRIS', 9614, 'UN', '090', 0, '049', 0, '50', 1.65, 7.6);

INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, PROTOCOLO_INTEGRACAO,
  PROTOCOLO_INTEGRACAO_CARGA, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO)
VALUES (5061, 1031, NULL, 1, 5061, 990000, 5061, 1, '52110633669912000100570010000050611005061007', DATE '2011-06-28', 'A',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="1.04">
  <CTe>
    <infCte Id="CTe52110633669912000100570010000050611005061007" versao="1.04">
      <ide>
        <cUF>52</cUF><cCT>00506100</cCT><CFOP>5353</CFOP><natOp>Prestacao de servico de transporte</natOp><forPag>1</forPag>
        <mod>57</mod><serie>1</serie><nCT>5061</nCT><dhEmi>2011-06-28T10:00:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis>
        <cDV>7</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>1.04</verProc><cMunEnv>5208707</cMunEnv>
        <xMunEnv>Goiania</xMunEnv><UFEnv>GO</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>5208707</cMunIni>
        <xMunIni>Goiania</xMunIni><UFIni>GO</UFIni><cMunFim>5201405</cMunFim><xMunFim>Aparecida de Goiania</xMunFim>
        <UFFim>GO</UFFim><retira>1</retira><toma03><toma>3</toma></toma03>
      </ide>
      <emit>
        <CNPJ>33669912000100</CNPJ><IE>108765431</IE><xNome>Transportes Serra Azul Ltda</xNome>
        <enderEmit><xLgr>Avenida Anhanguera</xLgr><nro>5000</nro><xBairro>Centro</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun>
          <CEP>74000200</CEP><UF>GO</UF></enderEmit>
      </emit>
      <rem>
        <CNPJ>58147036000182</CNPJ><IE>109876547</IE><xNome>Distribuidora Campo Limpo Ltda</xNome>
        <enderReme><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderReme>
        <infNF><serie>1</serie><nDoc>7781</nDoc><dEmi>2011-06-27</dEmi><vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>0.00</vBCST>
          <vST>0.00</vST><vProd>1500.00</vProd><vNF>1500.00</vNF><nCFOP>5102</nCFOP><mod>01</mod></infNF>
        <infNF><serie>2</serie><nDoc>93</nDoc><dEmi>2011-06-26</dEmi><vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>0.00</vBCST>
          <vST>0.00</vST><vProd>820.00</vProd><vNF>820.00</vNF><nCFOP>5101</nCFOP><mod>04</mod></infNF>
        <infNFe><chave>52110658147036000182550010000020991000209904</chave></infNFe>
      </rem>
      <dest>
        <CNPJ>48291357000100</CNPJ><IE>123456789</IE><xNome>Frigorifico Vale do Capim Ltda</xNome>
        <enderDest><xLgr>Rodovia GO 060</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun><xMun>Goiania</xMun><UF>GO</UF></enderDest>
      </dest>
      <vPrest>
        <vTPrest>165.00</vTPrest><vRec>165.00</vRec>
        <Comp><xNome>FRETE</xNome><vComp>150.00</vComp></Comp>
        <Comp><xNome>PEDAGIO</xNome><vComp>12.00</vComp></Comp>
        <Comp><xNome>GRIS</xNome><vComp>3.00</vComp></Comp>
      </vPrest>
      <imp>
        <ICMS><ICMS00><CST>00</CST><vBC>165.00</vBC><pICMS>12.00</pICMS><vICMS>19.80</vICMS></ICMS00></ICMS>
      </imp>
      <infCTeNorm>
        <infCarga><vMerc>2320.00</vMerc><proPred>Insumos</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>640.0000</qCarga></infQ></infCarga>
        <seg><respSeg>4</respSeg></seg>
        <infModal versaoModal="1.04"><rodo><RNTRC>12345678</RNTRC><dPrev>2011-06-29</dPrev><lota>0</lota></rodo></infModal>
        <cobr>
          <fat><nFat>5061</nFat><vOrig>165.00</vOrig><vLiq>165.00</vLiq></fat>
        </cobr>
      </infCTeNorm>
    </infCte>
  </CTe>
  <protCTe versao="1.04">
    <infProt><tpAmb>2</tpAmb><verAplic>GO</verAplic><chCTe>52110633669912000100570010000050611005061007</chCTe><dhRecbto>2011-06-28T10:01:00</dhRecbto>
      <nProt>152110000041500</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>
  </protCTe>
</cteProc>'), 0);
