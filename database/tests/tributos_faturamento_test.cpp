// The taxes of a billed invoice's NF-e items worked out from the tax tables when the NF-e is
// generated: one case per tax situation with the figures computed by hand, the note's totals as the
// sums of the rounded items, and the refusal when a rate is missing.
#include "database/standins/standins.h"
#include "database/tests/testdb.h"

#include "platform/engine/oraerror.h"

using zorda::database::testing::SchemaTest;

namespace {

class TributosFaturamentoTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    for (const char* sql : {
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, CGC) VALUES (1, 'Frigorífico', 'SP', '11222333000181')",
             "INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, CRT, ALIQUOTA_CREDITO_SN) VALUES (1, 3, 2.56)",
             "INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 1)",
             "INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('RJ', 2)",
             "INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MG', 3)",
             "INSERT INTO ZORDA_FIS.ALIQUOTA_ICMS_UF VALUES ('SP', 'SP', 12, 18, 2)",
             "INSERT INTO ZORDA_FIS.ALIQUOTA_ICMS_UF VALUES ('SP', 'RJ', 12, 20, 2)",
             "INSERT INTO ZORDA_FIS.NCM_TRIBUTACAO (NCM, UF_DESTINO, MVA_ST) VALUES ('02013000', 'RJ', 40)",
             "INSERT INTO ZORDA_FIS.NCM_TRIBUTACAO (NCM, UF_DESTINO, ALIQUOTA_ADREM_ICMS) VALUES ('27101921', 'SP', 1.22)",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
             " SEQUENCIAL_GRUPO_ICMS, CLASSIFICACAO_FISCAL) VALUES (7, 1007, 'ACEM', 'KG', 1, '0201.30.00')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
             " SEQUENCIAL_GRUPO_ICMS, CLASSIFICACAO_FISCAL) VALUES (8, 1008, 'OLEO DIESEL', 'L', 1, '2710.19.21')",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, INSCRICAO_ESTADUAL, CONSUMIDOR_FINAL) VALUES (100, 'Atacado RJ', 'RJ', '123', 0)",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, CONSUMIDOR_FINAL) VALUES (101, 'Consumidor RJ', 'RJ', 1)",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, INSCRICAO_ESTADUAL, CONSUMIDOR_FINAL) VALUES (102, 'Mercado SP', 'SP', '456', 0)",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, INSCRICAO_ESTADUAL, CONSUMIDOR_FINAL) VALUES (103, 'Mercado MG', 'MG', '789', 0)",
             // The products of the federal taxes and the single-phase cases beyond CST 02.
             "INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('EX', 4)",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, CONSUMIDOR_FINAL) VALUES (104, 'Turbine Works Inc', 'EX', 0)",
             "UPDATE ZORDA_FIS.NCM_TRIBUTACAO SET ALIQUOTA_ADREM_ICMS_RETENCAO = 0.95 WHERE NCM = '27101921'",
             "INSERT INTO ZORDA_FIS.NCM_TRIBUTACAO (NCM, UF_DESTINO, MVA_ST) VALUES ('16010000', 'RJ', 40)",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
             " SEQUENCIAL_GRUPO_ICMS, CLASSIFICACAO_FISCAL) VALUES (9, 1009, 'LINGUICA', 'KG', 1, '1601.00.00')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
             " SEQUENCIAL_GRUPO_ICMS, CLASSIFICACAO_FISCAL) VALUES (10, 1010, 'CERVEJA', 'UN', 1, '2203.00.00')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
             " SEQUENCIAL_GRUPO_ICMS, CLASSIFICACAO_FISCAL) VALUES (11, 1011, 'TURBINA', 'UN', 1, '8411.91.00')",
             "INSERT INTO ZORDA_FIS.NCM_TRIBUTACAO_FEDERAL (NCM, CST_IPI, CODIGO_ENQUADRAMENTO_IPI, ALIQUOTA_IPI, CST_PIS,"
             " ALIQUOTA_PIS, CST_COFINS, ALIQUOTA_COFINS) VALUES ('16010000', '50', '999', 5, '01', 1.65, '01', 7.6)",
             "INSERT INTO ZORDA_FIS.NCM_TRIBUTACAO_FEDERAL (NCM, CST_PIS, ALIQUOTA_PROD_PIS, CST_COFINS, ALIQUOTA_PROD_COFINS)"
             " VALUES ('22030000', '03', 0.1234, '03', 0.5678)",
             "INSERT INTO ZORDA_FIS.NCM_TRIBUTACAO_FEDERAL (NCM, ALIQUOTA_II) VALUES ('84119100', 14)"})
      run(sql);
  }
  void run(const char* sql, const QHash<QString, ora::Value>& binds = {}) { owner_->execute(QString::fromUtf8(sql), binds); }
  QString value(const char* sql) { return scalar(*owner_, QString::fromUtf8(sql)); }
  static ora::Value num(double v) { return ora::Value::real(v); }

  // An invoice of the client with one line per (product, quantity, price), its ICMS group row for the
  // client's region, then its NF-e.
  void faturar(int cliente, int crt, const char* situacao, const QVariant& aliquota, const QVariant& reducao,
               std::initializer_list<std::tuple<int, double, double>> linhas, const char* ajusteGrupo = nullptr) {
    for (const char* sql : {"DELETE FROM ZORDA_FIS.TRIBUTACAO_SAIDA", "DELETE FROM ZORDA_NFE.ITEM_NOTA",
                            "DELETE FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO", "DELETE FROM ZORDA_MAT.NOTA_SAIDA",
                            "DELETE FROM ZORDA_NFE.NOTA_FISCAL", "DELETE FROM ZORDA_VEN.ITEM_GRUPO_ICMS"})
      run(sql);
    run("UPDATE ZORDA_NFE.PARAMETROS SET CRT = :C", {{QStringLiteral("C"), ora::Value::integer(crt)}});
    run("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,"
        " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO)"
        " SELECT 1, 1, 5, E.CODIGO_REGIAO_UF, :S, :A, :R FROM ZORDA_FIN.CLIENTE C JOIN ZORDA_MAT.ESTADO E ON E.UF = C.UF"
        " WHERE C.CODIGO_CLIENTE = :C",
        {{QStringLiteral("S"), ora::Value::text(QString::fromLatin1(situacao))},
         {QStringLiteral("A"), ora::Value::fromVariant(aliquota)},
         {QStringLiteral("R"), ora::Value::fromVariant(reducao)},
         {QStringLiteral("C"), ora::Value::integer(cliente)}});
    if (ajusteGrupo) run(ajusteGrupo);
    double total = 0;
    for (const auto& [produto, quantidade, preco] : linhas) total += quantidade * preco;
    run("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        " SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL) VALUES (10, 10, 1, :C, 5, SYSDATE, ROUND(:T, 2),"
        " ROUND(:T, 2))",
        {{QStringLiteral("C"), ora::Value::integer(cliente)}, {QStringLiteral("T"), num(total)}});
    int id = 1;
    for (const auto& [produto, quantidade, preco] : linhas) {
      run("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE,"
          " VALOR_UNITARIO, VALOR_TOTAL) VALUES (:I, 10, :P, :Q, :U, ROUND(:Q * :U, 2))",
          {{QStringLiteral("I"), ora::Value::integer(id++)}, {QStringLiteral("P"), ora::Value::integer(produto)},
           {QStringLiteral("Q"), num(quantidade)}, {QStringLiteral("U"), num(preco)}});
    }
    run("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(10); END;");
  }
  QString itens() {
    return value(
        "SELECT LISTAGG(CST_ICMS || ' ' || VALOR_BC_ICMS || '/' || ALIQUOTA_ICMS || '/' || VALOR_ICMS || ' fcp ' || VBCFCP || '/'"
        " || PFCP || '/' || VFCP || ' st ' || MODBCST || '/' || PMVAST || '/' || VBCST || '/' || PICMSST || '/' || VICMSST"
        " || ' fcpst ' || VBCFCPST || '/' || PFCPST || '/' || VFCPST || ' mono ' || QBCMONO || '/' || ADREMICMS || '/'"
        " || VICMSMONO || ' sn ' || PCREDSN || '/' || VCREDICMSSN || ' difal ' || VBCUFDEST || '/' || VBCFCPUFDEST || '/'"
        " || PFCPUFDEST || '/' || PICMSUFDEST || '/' || PICMSINTER || '/' || PICMSINTERPART || '/' || VFCPUFDEST || '/'"
        " || VICMSUFDEST || '/' || VICMSUFREMET, ', ') WITHIN GROUP (ORDER BY ID_ITEM_NOTA) FROM ZORDA_NFE.ITEM_NOTA");
  }
  QString totais() {
    return value("SELECT VALOR_BC_ICMS || '/' || VALOR_ICMS || ' st ' || VALOR_BC_ST || '/' || VALOR_ST || ' fcp ' || VALOR_FCP"
                 " || '/' || VALOR_FCP_ST || ' mono ' || QBCMONO || '/' || VICMSMONO || ' difal ' || VFCPUFDEST || '/'"
                 " || VICMSUFDEST || '/' || VICMSUFREMET || ' total ' || VALOR_TOTAL FROM ZORDA_NFE.NOTA_FISCAL");
  }
  static QString erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const ora::OraError& e) {
      return QString::fromUtf8(e.what());
    }
    return QString();
  }
};

TEST_F(TributosFaturamentoTest, EachTaxSituationStoresItsHandWorkedFigures) {
  struct Caso {
    const char* nome;
    int cliente, crt;
    const char* situacao;
    QVariant aliquota, reducao;
    int produto;
    double quantidade, preco;
    const char* itens;
    const char* totais;
  } casos[] = {
      // SP -> RJ, taxpayer, ST: own 600 x 12% (interstate) = 72.00; ST base 600 x 1.40 = 840.00;
      // ST 840 x 20% - 72 = 168.00 - 72.00 = 96.00; FCP-ST 840 x 2% = 16.80; note 600 + 96 + 16.80 = 712.80.
      {"CST 10", 100, 3, "010", QVariant(), QVariant(), 7, 100, 6,
       "010 600/12/72 fcp // st 4/40/840/20/96 fcpst 840/2/16.8 mono // sn / difal ////////",
       "600/72 st 840/96 fcp /16.8 mono / difal // total 712.8"},
      // SP -> RJ to a final consumer without state registration: own 72.00; DIFAL base 600.00,
      // FCP 600 x 2% = 12.00, destination 600 x (20% - 12%) = 48.00, origin 0.
      {"DIFAL", 101, 3, "000", QVariant(), QVariant(), 7, 100, 6,
       "000 600/12/72 fcp // st //// fcpst // mono // sn / difal 600/600/2/20/12/100/12/48/0",
       "600/72 st / fcp / mono / difal 12/48/0 total 600"},
      // Inside SP, 18% on a base reduced by 33.33%: 600 x 0.6667 = 400.02; 400.02 x 18% = 72.0036 ->
      // 72.00; FCP 400.02 x 2% = 8.0004 -> 8.00.
      {"CST 20", 102, 3, "020", 18, 33.33, 7, 100, 6,
       "020 400.02/18/72 fcp 400.02/2/8 st //// fcpst // mono // sn / difal ////////",
       "400.02/72 st / fcp 8/ mono / difal // total 600"},
      // Single-phase diesel inside SP: 100 L x 1.2200 = 122.00; no ICMS base of its own.
      {"CST 02", 102, 3, "002", QVariant(), QVariant(), 8, 100, 5,
       "002 // fcp // st //// fcpst // mono 100/1.22/122 sn / difal ////////",
       "/ st / fcp / mono 100/122 difal // total 500"},
      // Simple regime, credit 600 x 2.56% = 15.36 and no ICMS of its own.
      {"CSOSN 101", 102, 1, "101", QVariant(), QVariant(), 7, 100, 6,
       "101 // fcp // st //// fcpst // mono // sn 2.56/15.36 difal ////////",
       "/ st / fcp / mono / difal // total 600"},
      // Simple regime, others: 600 x 18% = 108.00, FCP 600 x 2% = 12.00, credit 15.36.
      {"CSOSN 900", 102, 1, "900", 18, QVariant(), 7, 100, 6,
       "900 600/18/108 fcp 600/2/12 st //// fcpst // mono // sn 2.56/15.36 difal ////////",
       "600/108 st / fcp 12/ mono / difal // total 600"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    faturar(c.cliente, c.crt, c.situacao, c.aliquota, c.reducao, {{c.produto, c.quantidade, c.preco}});
    EXPECT_EQ(itens(), QString::fromLatin1(c.itens));
    EXPECT_EQ(totais(), QString::fromLatin1(c.totais));
  }
}

TEST_F(TributosFaturamentoTest, DeferralDesonerationWithheldSinglePhaseAndFederalTaxes) {
  // ST withheld earlier on the inbound notes of the meat's material: 200 kg, base 1,500.00, ST 90.00.
  for (const char* sql : {"UPDATE ZORDA_VEN.PRODUTO SET CODIGO_MATERIAL = 77 WHERE SEQUENCIAL_PRODUTO = 7",
                          "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (1, 1)",
                          "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (2, 2)",
                          "INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                          " QUANTIDADE, BASE_CALCULO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO) VALUES (1, 1, 77, 150, 1100, 66)",
                          "INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                          " QUANTIDADE, BASE_CALCULO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO) VALUES (2, 1, 77, 50, 400, 24)",
                          // another company's inbound note does not count
                          "INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                          " QUANTIDADE, BASE_CALCULO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO) VALUES (3, 2, 77, 1000, 1, 1)"})
    run(sql);
  struct Caso {
    const char* nome;
    int cliente;
    const char* situacao;
    QVariant aliquota, reducao;
    int produto;
    double quantidade, preco;
    const char* ajuste;
    const char* itens;
    const char* totais;
  } casos[] = {
      // Deferral inside SP at 18%: operation 600 x 18% = 108.00; deferred 40% = 43.20; levied 64.80;
      // FCP 600 x 2% = 12.00.
      {"CST 51", 102, "051", 18, QVariant(), 7, 100, 6, "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET PERCENTUAL_DIFERIMENTO = 40",
       "051 600/18/64.8 dif 108/40/43.2 deson // ret /// mono //// ipi /// pis //// cofins //// ii /",
       "600/64.8 deson  ii  ipi  pis  cofins  total 600"},
      // Exempt with desoneration reason 9 deducted: 600 x 18% (internal) = 108.00; note 600 - 108 = 492.
      {"CST 40", 102, "040", QVariant(), QVariant(), 7, 100, 6,
       "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET MOTIVO_DESONERACAO = 9, DEDUZ_DESONERACAO = 1",
       "040 // dif // deson 108/9/1 ret /// mono //// ipi /// pis //// cofins //// ii /",
       "/ deson 108 ii  ipi  pis  cofins  total 492"},
      // Reduced base: 600 x 0.6667 = 400.02, ICMS 72.00; the full value would bear 108.00; desonerated
      // 36.00, not deducted.
      {"CST 20 desonerated", 102, "020", 18, 33.33, 7, 100, 6,
       "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET MOTIVO_DESONERACAO = 9",
       "020 400.02/18/72 dif // deson 36/9/0 ret /// mono //// ipi /// pis //// cofins //// ii /",
       "400.02/72 deson 36 ii  ipi  pis  cofins  total 600"},
      // Withheld earlier: 100 kg of 200: base 750.00, ST 45.00; borne 18%: 750 x 18% = 135.00 - 45.00 =
      // 90.00 of the substitute's own.
      {"CST 60", 102, "060", QVariant(), QVariant(), 7, 100, 6,
       "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET CALCULA_ICMSST_RETIDO_ANT = 1",
       "060 // dif // deson // ret 750/18/90/45 mono //// ipi /// pis //// cofins //// ii /",
       "/ deson  ii  ipi  pis  cofins  total 600"},
      // Single-phase with withholding: 100 L x 1.2200 = 122.00 own; 100 x 0.9500 = 95.00 withheld.
      {"CST 15", 102, "015", QVariant(), QVariant(), 8, 100, 5, nullptr,
       "015 // dif // deson // ret /// mono 100/1.22/122 reten 100/.95/95 op // ipi /// pis //// cofins //// ii /",
       "/ deson  ii  ipi  pis  cofins  total 500"},
      // Single-phase deferred 25%: operation 122.00, deferred 30.50, levied 91.50.
      {"CST 53", 102, "053", QVariant(), QVariant(), 8, 100, 5, "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET PERCENTUAL_DIFERIMENTO = 25",
       "053 // dif // deson // ret /// mono 100/1.22/91.5 reten // op 122/25/30.5 ipi /// pis //// cofins //// ii /",
       "/ deson  ii  ipi  pis  cofins  total 500"},
      // IPI 5% and PIS/COFINS on the value inside SP: IPI 600 x 5% = 30.00; ICMS 600 x 18% = 108.00 (a
      // taxpayer: no IPI in the base); PIS 1.65% = 9.90; COFINS 7.6% = 45.60; note 600 + 30 = 630.
      {"IPI, PIS, COFINS", 102, "000", QVariant(), QVariant(), 9, 100, 6, nullptr,
       "000 600/18/108 dif // deson // ret /// mono //// ipi 50/600/5/30 pis 01/600/1.65/9.9// cofins 01/600/7.6/45.6// ii /",
       "600/108 deson  ii  ipi 30 pis 9.9 cofins 45.6 total 630"},
      // IPI joins the ST base: (600 + 30) x 1.40 = 882.00; ST 882 x 20% - 600 x 12% = 176.40 - 72.00 =
      // 104.40; FCP-ST 882 x 2% = 17.64; note 600 + 30 + 104.40 + 17.64 = 752.04.
      {"CST 10 with IPI", 100, "010", QVariant(), QVariant(), 9, 100, 6, nullptr,
       "010 600/12/72 dif // deson // ret /// mono //// ipi 50/600/5/30 pis 01/600/1.65/9.9// cofins 01/600/7.6/45.6// ii /",
       "600/72 deson  ii  ipi 30 pis 9.9 cofins 45.6 total 752.04"},
      // PIS and COFINS by quantity: 33 x 0.1234 = 4.0722 -> 4.07; 33 x 0.5678 = 18.7374 -> 18.74.
      {"PIS/COFINS by quantity", 102, "041", QVariant(), QVariant(), 10, 33, 6, nullptr,
       "041 // dif // deson // ret /// mono //// ipi /// pis 03///4.07/33/.1234 cofins 03///18.74/33/.5678 ii /",
       "/ deson  ii  ipi  pis 4.07 cofins 18.74 total 198"},
      // Import tax on the customs value: 600 x 14% = 84.00; note 600 + 84 = 684.
      {"II", 104, "041", QVariant(), QVariant(), 11, 100, 6, nullptr,
       "041 // dif // deson // ret /// mono //// ipi /// pis //// cofins //// ii 600/84",
       "/ deson  ii 84 ipi  pis  cofins  total 684"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    faturar(c.cliente, 3, c.situacao, c.aliquota, c.reducao, {{c.produto, c.quantidade, c.preco}}, c.ajuste);
    EXPECT_EQ(value("SELECT CST_ICMS || ' ' || VALOR_BC_ICMS || '/' || ALIQUOTA_ICMS || '/' || VALOR_ICMS || ' dif ' || VICMSOP"
                    " || '/' || PDIF || '/' || VICMSDIF || ' deson ' || VICMSDESON || '/' || MOTDESICMS || '/' || INDDEDUZDESON"
                    " || ' ret ' || VBCSTRET || '/' || PST || '/' || VICMSSUBSTITUTO || '/' || VICMSSTRET || ' mono ' || QBCMONO"
                    " || '/' || ADREMICMS || '/' || VICMSMONO || CASE WHEN CST_ICMS IN ('015', '053') THEN ' reten ' || QBCMONORETEN"
                    " || '/' || ADREMICMSRETEN || '/' || VICMSMONORETEN || ' op ' || VICMSMONOOP || '/' || PDIFMONO || '/'"
                    " || VICMSMONODIF ELSE '//' END || ' ipi ' || CST_IPI || '/' || VALOR_BC_IPI || '/' || ALIQUOTA_IPI || '/'"
                    " || VALOR_IPI || ' pis ' || CASE WHEN CST_PIS = '07' THEN '////' ELSE CST_PIS || '/' || VALOR_BC_PIS || '/'"
                    " || ALIQUOTA_PIS || '/' || VALOR_PIS || '/' || QBCPROD_PIS || '/' || VALIQPROD_PIS END || ' cofins '"
                    " || CASE WHEN CST_COFINS = '07' THEN '////' ELSE CST_COFINS || '/' || VALOR_BC_COFINS || '/' || ALIQUOTA_COFINS"
                    " || '/' || VALOR_COFINS || '/' || QBCPROD_COFINS || '/' || VALIQPROD_COFINS END || ' ii ' || VBC_II || '/' || VII"
                    " FROM ZORDA_NFE.ITEM_NOTA"),
              QString::fromUtf8(c.itens));
    EXPECT_EQ(value("SELECT VALOR_BC_ICMS || '/' || VALOR_ICMS || ' deson ' || VALOR_ICMS_DESONERADO || ' ii ' || VALOR_II"
                    " || ' ipi ' || VALOR_IPI || ' pis ' || VALOR_PIS || ' cofins ' || VALOR_COFINS || ' total ' || VALOR_TOTAL"
                    " FROM ZORDA_NFE.NOTA_FISCAL"),
              QString::fromUtf8(c.totais));
    // The invoice carries the note's value.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF WHERE NS.VALOR_TOTAL = NF.VALOR_TOTAL"),
              QStringLiteral("1"));
  }
}

TEST_F(TributosFaturamentoTest, StBaseReductionCst30DesonerationUngroupedItemsAndForeignPartners) {
  struct Caso {
    const char* nome;
    int cliente;
    const char* situacao;
    QVariant reducao;
    int produto;
    const char* ajuste;
    const char* itens;
    const char* totais;
  } casos[] = {
      // SP -> RJ, CST 70 with both bases reduced by 20%: own 600 x 0.80 = 480.00, ICMS 480 x 12% = 57.60;
      // ST base 600 x 1.40 x 0.80 = 672.00, ST 672 x 20% - 57.60 = 134.40 - 57.60 = 76.80; FCP-ST
      // 672 x 2% = 13.44; note 600 + 76.80 + 13.44 = 690.24.
      {"CST 70 with ST reduction", 100, "070", 20, 7, "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA_REDUCAO_ST = 20",
       "070 480/12/57.6 red 20/20 st 672/76.8/13.44 deson // 6101",
       "480/57.6 st 672/76.8/13.44 deson  total 690.24 dest 2"},
      // SP -> RJ, CST 30 relieved (reason 9, deducted): no own ICMS; ST base 840.00, ST 840 x 20% -
      // 600 x 12% = 96.00, FCP-ST 16.80; relieved 600 x 12% = 72.00 in the ST group's column; note
      // 600 + 96 + 16.80 - 72 = 640.80.
      {"CST 30 relieved", 100, "030", QVariant(), 7, "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET MOTIVO_DESONERACAO = 9, DEDUZ_DESONERACAO = 1",
       "030 // red / st 840/96/16.8 deson /72/9 6101",
       "/ st 840/96/16.8 deson 72 total 640.8 dest 2"},
      // No ICMS group row for the category and region: the ICMS stays untaxed (041) and the federal taxes
      // are still worked out: IPI 600 x 5% = 30.00; note 630.00.
      {"no ICMS group row", 102, "000", QVariant(), 9, "DELETE FROM ZORDA_VEN.ITEM_GRUPO_ICMS",
       "041 // red / st // deson // 5101",
       "/ st // deson  total 630 dest 1"},
      // A foreign partner: destination 3, CFOP 7101, the import tax 600 x 14% = 84.00.
      {"foreign partner", 104, "041", QVariant(), 11, nullptr,
       "041 // red / st // deson // 7101",
       "/ st // deson  total 684 dest 3"},
  };
  run("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (249, '249', 'Estados Unidos', 2496)");
  run("UPDATE ZORDA_FIN.CLIENTE SET ID_PAIS = 249 WHERE CODIGO_CLIENTE = 104");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    faturar(c.cliente, 3, c.situacao, QVariant(), c.reducao, {{c.produto, 100, 6}}, c.ajuste);
    EXPECT_EQ(value("SELECT CST_ICMS || ' ' || VALOR_BC_ICMS || '/' || ALIQUOTA_ICMS || '/' || VALOR_ICMS || ' red '"
                    " || PERCENTUAL_REDUCAO_BC || '/' || PREDBCST || ' st ' || VBCST || '/' || VICMSST || '/' || VFCPST"
                    " || ' deson ' || VICMSDESON || '/' || VICMSSTDESON || '/' || MOTDESICMS || ' ' || CFOP FROM ZORDA_NFE.ITEM_NOTA"),
              QString::fromUtf8(c.itens));
    EXPECT_EQ(value("SELECT VALOR_BC_ICMS || '/' || VALOR_ICMS || ' st ' || VALOR_BC_ST || '/' || VALOR_ST || '/' || VALOR_FCP_ST"
                    " || ' deson ' || VALOR_ICMS_DESONERADO || ' total ' || VALOR_TOTAL || ' dest ' || DESTINO_OPERACAO"
                    " FROM ZORDA_NFE.NOTA_FISCAL"),
              QString::fromUtf8(c.totais));
  }
  // The foreign partner's country is its registry's.
  EXPECT_EQ(value("SELECT DEST_COD_PAIS || ' ' || DEST_PAIS FROM ZORDA_NFE.NOTA_FISCAL"), QStringLiteral("2496 ESTADOS UNIDOS"));
}

TEST_F(TributosFaturamentoTest, TheInvoiceItemsCarryTheFiguresTheLayoutsPrint) {
  // The CST 10 case with IPI: own 72.00 on 600.00, ST base 882.00 and ST 104.40, IPI 30.00.
  faturar(100, 3, "010", QVariant(), QVariant(), {{9, 100, 6}});
  EXPECT_EQ(value("SELECT CODIGO_SITUACAO_TRIBUTARIA || ' ' || BASE_CALCULO_ICMS || '/' || ALIQUOTA_ICMS || '/' || VALOR_ICMS"
                  " || ' st ' || BASE_CALCULO_ICMS_ST || '/' || ALIQUOTA_ICMS_ST || '/' || VALOR_ICMS_ST || ' ipi ' || VALOR_IPI"
                  " || ' pis ' || VALOR_PIS || ' cofins ' || VALOR_COFINS FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO"),
            QStringLiteral("010 600/12/72 st 882/20/104.4 ipi 30 pis 9.9 cofins 45.6"));
  // What the invoice layouts' statements call.
  EXPECT_EQ(value("SELECT ZORDA_FIS.BASE_ICMS_SUBSTITUICAO(10) || '/' || ZORDA_FIS.VALOR_ICMS_SUBSTITUICAO(10) || ' ipi '"
                  " || VALOR_IPI || ' total ' || VALOR_TOTAL FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10"),
            QStringLiteral("882/104.4 ipi 30 total 752.04"));
  // The invoice's tax lines are the NF-e's figures, one per tax, nature and rate: ICMS 72.00 on 600.00
  // at 12% (interstate 6101), IPI 600 x 5% = 30.00, PIS 600 x 1.65% = 9.90, COFINS 600 x 7.6% = 45.60.
  EXPECT_EQ(value("SELECT LISTAGG(CONTADOR || ':' || TIPO_IMPOSTO || '/' || TIPO_TRIBUTACAO || ' ' || CODIGO_NATUREZA_OPERACAO"
                  " || ' ' || BASE_CALCULO || '/' || ALIQUOTA || '/' || IMPOSTO_DEBITADO, ', ') WITHIN GROUP (ORDER BY CONTADOR)"
                  " FROM ZORDA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10"),
            QStringLiteral("1:1/1 6101 600/12/72, 2:2/1 6101 600/5/30, 3:3/1 6101 600/1.65/9.9, 4:4/1 6101 600/7.6/45.6"));
  EXPECT_EQ(value("SELECT ZORDA_FIS.BASE_ICMS(10) || '/' || ZORDA_FIS.VALOR_ICMS(10) || '/' || ZORDA_FIS.ALIQUOTA_ICMS(10)"
                  " || ' ipi ' || ZORDA_FIS.VALOR_IPI(10) || ' nat ' || ZORDA_VEN.CODIGO_NATUREZA(10) FROM DUAL"),
            QStringLiteral("600/72/12 ipi 30 nat 6101"));
  // The item keeps the NF-e's nature, so an edited invoice's ICMS lines are grouped under it too.
  EXPECT_EQ(value("SELECT CODIGO_NATUREZA_OPERACAO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO"), QStringLiteral("6101"));
  run("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(10); END;");
  EXPECT_EQ(value("SELECT CODIGO_NATUREZA_OPERACAO FROM ZORDA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10"
                  " AND TIPO_IMPOSTO = 1"),
            QStringLiteral("6101"));
}

TEST_F(TributosFaturamentoTest, TheTaxLinesGroupItemsByRateAndLeaveOtherTaxesAlone) {
  // Inside SP, two items of 60.00 at 18% make one ICMS line: base 60.00 + 60.00 = 120.00, tax
  // 10.80 + 10.80 = 21.60 (the rounded items). A CST 40 item bears no ICMS and has no line. An ISS
  // line of the invoice stays as it is.
  faturar(102, 3, "000", QVariant(), QVariant(), {{7, 10, 6}, {7, 10, 6}});
  EXPECT_EQ(value("SELECT LISTAGG(TIPO_IMPOSTO || ' ' || CODIGO_NATUREZA_OPERACAO || ' ' || BASE_CALCULO || '/' || ALIQUOTA"
                  " || '/' || IMPOSTO_DEBITADO, ', ') WITHIN GROUP (ORDER BY CONTADOR) FROM ZORDA_FIS.TRIBUTACAO_SAIDA"),
            QStringLiteral("1 5101 120/18/21.6"));
  run("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
      " BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (10, 9, 11, 1, 100, 5, 5)");
  // Regenerated as the contingency list does it (the note, then each item), the note writes its lines
  // again without doubling them; the ISS line is kept.
  run("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(10, 'F', 1); FOR I IN (SELECT ID_ITEM_SAIDA_PRODUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 10) LOOP"
      " ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID_ITEM_SAIDA_PRODUTO, 'F', 1); END LOOP; END;");
  EXPECT_EQ(value("SELECT LISTAGG(TIPO_IMPOSTO || ' ' || NVL(CODIGO_NATUREZA_OPERACAO, 0) || ' ' || BASE_CALCULO || '/' || ALIQUOTA"
                  " || '/' || IMPOSTO_DEBITADO, ', ') WITHIN GROUP (ORDER BY TIPO_IMPOSTO) FROM ZORDA_FIS.TRIBUTACAO_SAIDA"),
            QStringLiteral("1 5101 120/18/21.6, 11 0 100/5/5"));
  faturar(102, 3, "040", QVariant(), QVariant(), {{7, 100, 6}});
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_FIS.TRIBUTACAO_SAIDA"), QStringLiteral("0"));
}

TEST_F(TributosFaturamentoTest, ARegeneratedNoteKeepsItsTaxes) {
  // The CST 10 case: ST 96.00 and FCP-ST 16.80 on 600.00; written again the way the contingency list
  // regenerates a note (the note, then each item), the same rows come back.
  faturar(100, 3, "010", QVariant(), QVariant(), {{7, 100, 6}});
  const QString itensAntes = itens(), totaisAntes = totais();
  ASSERT_EQ(totaisAntes, QStringLiteral("600/72 st 840/96 fcp /16.8 mono / difal // total 712.8"));
  run("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(10, 'F', 1);"
      " FOR I IN (SELECT ID_ITEM_SAIDA_PRODUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 10) LOOP"
      " ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID_ITEM_SAIDA_PRODUTO, 'F', 1); END LOOP; END;");
  EXPECT_EQ(itens(), itensAntes);
  EXPECT_EQ(totais(), totaisAntes);
  EXPECT_EQ(value("SELECT VALOR_TOTAL FROM ZORDA_MAT.NOTA_SAIDA"), QStringLiteral("712.8"));
}

TEST_F(TributosFaturamentoTest, TheOrdersFreightIcmsWithheldGoesToTheNote) {
  // The load's freight screen withheld 12% of ICMS on the order's 1500.00 freight share: 180.00,
  // CFOP 6353; the service starts in the issuer's city.
  faturar(100, 3, "000", QVariant(), QVariant(), {{7, 100, 6}});
  run("UPDATE ZORDA_NFE.PARAMETROS SET CODIGO_MUNICIPIO = '3550308'");
  run("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, FRETE_VALOR_SERVICO_RETENCAO, FRETE_BASE_ICMS_RETENCAO,"
      " FRETE_ALIQUOTA_ICMS_RETENCAO, FRETE_VALOR_ICMS_RETENCAO, FRETE_CFOP_RETENCAO) VALUES (77, 1500, 1500, 12, 180, 6353)");
  run("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 77");
  const char* retencao = "SELECT NVL(TO_CHAR(VSERV_TRANSP), '-') || '/' || NVL(TO_CHAR(VBCRET_TRANSP), '-') || '/'"
                         " || NVL(TO_CHAR(PICMSRET_TRANSP), '-') || '/' || NVL(TO_CHAR(VICMSRET_TRANSP), '-') || '/'"
                         " || NVL(CFOP_RET_TRANSP, '-') || '/' || NVL(CMUNFG_RET_TRANSP, '-') FROM ZORDA_NFE.NOTA_FISCAL";
  run("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(10, 'F', 1); END;");
  EXPECT_EQ(value(retencao), QStringLiteral("1500/1500/12/180/6353/3550308"));
  // An order without a withheld value leaves the whole group out, even with a base typed.
  run("UPDATE ZORDA_VEN.PEDIDO SET FRETE_VALOR_ICMS_RETENCAO = 0");
  run("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(10, 'F', 1); END;");
  EXPECT_EQ(value(retencao), QStringLiteral("-/-/-/-/-/-"));
  run("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = NULL");
  run("DELETE FROM ZORDA_VEN.PEDIDO");
}

TEST_F(TributosFaturamentoTest, ItemsRoundHalfUpAndTheTotalsAddTheRoundedItems) {
  // Two lines of 10.25 inside SP at 18%: 1.845 -> 1.85 each (3.69 unrounded), FCP 0.205 -> 0.21 each.
  faturar(102, 3, "000", QVariant(), QVariant(), {{7, 1, 10.25}, {7, 1, 10.25}});
  EXPECT_EQ(value("SELECT LISTAGG(VALOR_ICMS || '/' || VFCP, ',') WITHIN GROUP (ORDER BY ID_ITEM_NOTA) FROM ZORDA_NFE.ITEM_NOTA"),
            QStringLiteral("1.85/.21,1.85/.21"));
  EXPECT_EQ(value("SELECT VALOR_BC_ICMS || '/' || VALOR_ICMS || '/' || VALOR_FCP FROM ZORDA_NFE.NOTA_FISCAL"),
            QStringLiteral("20.5/3.7/.42"));
}

TEST_F(TributosFaturamentoTest, AMissingRateRefusesTheNoteNamingTheProduct) {
  // No rates for SP -> MG, and no MVA for the NCM in SP.
  EXPECT_EQ(erro([this] { faturar(103, 3, "000", QVariant(), QVariant(), {{7, 100, 6}}); }),
            QStringLiteral("ORA-20010: O produto 1007 - ACEM não pode ser faturado: não há alíquota de ICMS cadastrada para a "
                           "operação SP -> MG."));
  EXPECT_EQ(erro([this] { faturar(102, 3, "010", QVariant(), QVariant(), {{7, 100, 6}}); }),
            QStringLiteral("ORA-20010: O produto 1007 - ACEM não pode ser faturado: não há MVA de ICMS-ST cadastrada para o NCM "
                           "02013000 na UF SP."));
  EXPECT_EQ(erro([this] { faturar(102, 3, "002", QVariant(), QVariant(), {{7, 100, 6}}); }),
            QStringLiteral("ORA-20010: O produto 1007 - ACEM não pode ser faturado: não há alíquota ad rem de ICMS monofásico "
                           "cadastrada para o NCM 02013000 na UF SP."));
  EXPECT_EQ(erro([this] { faturar(102, 3, "051", 18, QVariant(), {{7, 100, 6}}); }),
            QStringLiteral("ORA-20010: O produto 1007 - ACEM não pode ser faturado: não há percentual de diferimento cadastrado "
                           "no grupo de ICMS."));
  EXPECT_EQ(erro([this] { faturar(102, 3, "040", QVariant(), QVariant(), {{7, 100, 6}},
                                  "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET MOTIVO_DESONERACAO = 9"); }),
            QString());
  EXPECT_EQ(erro([this] { faturar(103, 3, "040", QVariant(), QVariant(), {{7, 100, 6}},
                                  "UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET MOTIVO_DESONERACAO = 9"); }),
            QStringLiteral("ORA-20010: O produto 1007 - ACEM não pode ser faturado: não há alíquota de ICMS cadastrada para a "
                           "operação SP -> MG."));
  // The refused call wrote nothing.
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL"), QStringLiteral("0"));
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZORDA_NFE.ITEM_NOTA"), QStringLiteral("0"));
}

}  // namespace
