BEGIN /*PRG# 4405*/ 
 ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(p_romaneio => :seq_romaneio); 
END;
