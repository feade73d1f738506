-- The generation-2 supplier-XML import (NF-e 3.10, CT-e 2.00): one NF-e 3.10 of the learned supplier
-- (Distribuidora Campo Limpo, 610) stored by its access key, which the launcher opens the import form
-- on: salt and detergent, freight on the salt, two instalments. No queue row lists it.
INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES ('52261158147036000182550020000056781200567892', 'demo-nfe310',
  TO_CLOB('<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10">
  <NFe>
    <infNFe Id="NFe52261158147036000182550020000056781200567892" versao="3.10">
      <ide>
        <cUF>52</cUF><cNF>20056789</cNF><natOp>Venda de mercadoria</natOp><indPag>1</indPag><mod>55</mod><serie>2</serie>
        <nNF>5678</nNF><dhEmi>2026-11-24T08:15:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>5208707</cMunFG>
        <tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>2</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>0</indPres>
        <procEmi>0</procEmi><verProc>3.10</verProc>
      </ide>
      <emit>
        <CNPJ>58147036000182</CNPJ><xNome>Distribuidora Campo Limpo Ltda</xNome>
        <enderEmit><xLgr>Rua das Palmeiras</xLgr><nro>120</nro><xBairro>Setor Sul</xBairro><cMun>5208707</cMun>
          <xMun>Goiania</xMun><UF>GO</UF><CEP>74000100</CEP></enderEmit>
        <IE>109876547</IE><CRT>3</CRT>
      </emit>
      <dest>
        <CNPJ>48291357000100</CNPJ><xNome>Frigorifico Vale do Capim Ltda</xNome>
        <enderDest><xLgr>Rodovia dos Ipes</xLgr><nro>km 12</nro><xBairro>Zona Rural</xBairro><cMun>5208707</cMun>
          <xMun>Goiania</xMun><UF>GO</UF></enderDest>
        <indIEDest>1</indIEDest><IE>123456789</IE>
      </dest>
      <det nItem="1">
        <prod><cProd>SAL-25</cProd><cEAN>SEM GTIN</cEAN><xProd>Sal grosso 25 kg</xProd><NCM>25010019</NCM><CFOP>5102</CFOP>
          <uCom>SC</uCom><qCom>40.0000</qCom><vUnCom>21.50</vUnCom><vProd>860.00</vProd><cEANTrib>SEM GTIN</cEANTrib>
          <uTrib>SC</uTrib><qTrib>40.0000</qTrib><vUnTrib>21.50</vUnTrib><vFrete>40.00</vFrete><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>900.00</vBC><pICMS>17.00</pICMS><vICMS>153.00</vICMS></ICMS00></ICMS>
          <IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>
          <PIS><PISAliq><CST>01</CST><vBC>900.00</vBC><pPIS>1.65</pPIS><vPIS>14.85</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>01</CST><vBC>900.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>68.40</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
      <det nItem="2">
        <prod><cProd>DET-5L</cProd><cEAN></cEAN><xProd>Detergente alcalino 5 l</xProd><NCM>34022000</NCM><CFOP>5102</CFOP>
          <uCom>UN</uCom><qCom>12</qCom><vUnCom>35.00</vUnCom><vProd>420.00</vProd><cEANTrib></cEANTrib>
          <uTrib>UN</uTrib><qTrib>12</qTrib><vUnTrib>35.00</vUnTrib><indTot>1</indTot></prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>420.00</vBC><pICMS>17.00</pICMS><vICMS>71.40</vICMS></ICMS00></ICMS>
          <PIS><PISAliq><CST>01</CST><vBC>420.00</vBC><pPIS>1.65</pPIS><vPIS>6.93</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>01</CST><vBC>420.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>31.92</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
      <total>
        <ICMSTot><vBC>1320.00</vBC><vICMS>224.40</vICMS><vICMSDeson>0.00</vICMSDeson><vBCST>0.00</vBCST><vST>0.00</vST>
          <vProd>1280.00</vProd><vFrete>40.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>
          <vPIS>21.78</vPIS><vCOFINS>100.32</vCOFINS><vOutro>0.00</vOutro><vNF>1320.00</vNF></ICMSTot>
      </total>
      <transp>
        <modFrete>0</modFrete>
        <transporta><CNPJ>33669912000100</CNPJ><xNome>Transportes Serra Azul Ltda</xNome><UF>GO</UF></transporta>
        <veicTransp><placa>KDE1234</placa><UF>GO</UF></veicTransp>
        <vol><qVol>40</qVol><esp>SACO</esp><pesoL>1000.000</pesoL><pesoB>1004.000</pesoB></vol>
        <vol><qVol>2</qVol><esp>CAIXA</esp><pesoL>60.000</pesoL><pesoB>62.500</pesoB></vol>
      </transp>
      <cobr>
        <fat><nFat>5678</nFat><vOrig>1320.00</vOrig><vLiq>1320.00</vLiq></fat>
        <dup><nDup>5678/1</nDup><dVenc>2026-12-24</dVenc><vDup>660.00</vDup></dup>
        <dup><nDup>5678/2</nDup><dVenc>2027-01-23</dVenc><vDup>660.00</vDup></dup>
      </cobr>
    </infNFe>
  </NFe>
  <protNFe versao="3.10">
    <infProt><tpAmb>1</tpAmb><verAplic>GO3.10</verAplic><chNFe>52261158147036000182550020000056781200567892</chNFe>
      <dhRecbto>2026-11-24T08:16:00-03:00</dhRecbto><nProt>152260000056789</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>
  </protNFe>
</nfeProc>
'));
