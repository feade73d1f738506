// The tax loads of the demo plant billed and sent to the stub middleware, which checks the notes'
// values as the tax authority does: each note is authorised and its text carries the totals of its
// items. Then the stub's own refusals, one rule at a time, with the authority's code and text.
#include "billing/screen/U_Faturamento.h"
#include "edoc/testing/ValidacaoTotaisNFe.h"
#include "edoc/tests/edoctest.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/printdialogs.h"

using zorda::billing::TF_Faturamento;
using zorda::edoc::testing::validarTotaisNFe;

namespace {

class EdocTotaisNFeTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void TearDown() override {
    if (faturamento) faturamento->Free();
    LibraryTest::TearDown();
  }
  // Bills the load, ticks it on the billing screen of its company, presses "&eDoc" and "Envia"; the
  // text the stub received, with the note's situation and the send's log.
  struct Envio {
    QString texto, situacao;
    QStringList log;
  };
  Envio enviar(StubManagerEdoc& stub, int carga, int empresa, bool faturar = true) {
    host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA IN (1, 48)").arg(stub.port()));
    if (faturar) host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(%1); COMMIT; END;").arg(carga));
    stub.documentosRecebidos.clear();
    Envio e;
    ScriptedMessages script;
    zorda::printing::ScriptedPrintDialogs dialogos;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      TF_eDoc* f = F_eDoc;
      f->b_SelecionarTodosClick(f->b_SelecionarTodos);
      f->btnEnvia->click();
      e.log = f->RichProgresso->Lines();
    });
    faturamento = zorda::ui::create<TF_Faturamento>(&app);
    faturamento->Show();
    faturamento->setCodigoEmpresaLista(empresa);
    faturamento->cbFaturados->setChecked(true);
    faturamento->cbAutorizados->setChecked(true);
    faturamento->b_executaClick(faturamento);
    auto* grid = faturamento->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == carga) grid->toggleCheck(row, 0);
    faturamento->b_eDoc->click();
    EXPECT_EQ(script.verify(), QString());
    faturamento->Free();
    faturamento = nullptr;
    if (stub.documentosRecebidos.size() == 1) e.texto = stub.documentosRecebidos.front().join(u'\n') + u'\n';
    e.situacao = committed(QStringLiteral("SELECT N.SITUACAO FROM ZORDA_NFE.NOTA_FISCAL N JOIN ZORDA_MAT.NOTA_SAIDA NS"
                                          " ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL WHERE NS.SEQUENCIAL_ROMANEIO = %1")
                               .arg(carga));
    return e;
  }
  // The load's note authorised, carrying each piece.
  void autorizadaCom(int carga, int empresa, std::initializer_list<const char*> trechos) {
    StubManagerEdoc stub;
    const Envio e = enviar(stub, carga, empresa);
    EXPECT_EQ(e.situacao, QStringLiteral("A")) << e.log.join(u'\n').toStdString();
    for (const char* t : trechos) EXPECT_TRUE(e.texto.contains(QString::fromUtf8(t))) << t << "\n" << e.texto.toStdString();
  }
  TF_Faturamento* faturamento = nullptr;
};

// The ST, FCP-ST and desoneration totals are the sums of the items whatever the regime; the ICMS
// totals keep reading 0 in the simple regime without CSOSN 900.
TEST_F(EdocTotaisNFeTest, SimpleRegimeStNoteStatesTheItemsStTotals) {
  autorizadaCom(1481, 48,
                {"vBC_W03=0\nvICMS_W04=0\nvICMSDeson_W04a=0.00\nvBCST_W05=560.00\nvST_W06=52.80\nvFCPST_W06a=11.20\n",
                 "vNF_W16=464.00\n", "CSOSN_N12a=201\n", "vBCST_N21=560.00\npICMSST_N22=18.00\nvICMSST_N23=52.80\n"});
}

TEST_F(EdocTotaisNFeTest, DeductedReliefOfACst40NoteIsItsDesonerationTotal) {
  autorizadaCom(1482, 1,
                {"vBC_W03=0\nvICMS_W04=0\nvICMSDeson_W04a=102.00\nvBCST_W05=0.00\nvST_W06=0.00\n", "vNF_W16=498.00\n",
                 "CST_N12=40\n", "vICMSDeson_N28a=102.00\n", "motDesICMS_N28=9\nindDeduzDeson_N28b=1\n"});
}

TEST_F(EdocTotaisNFeTest, Cst30NoteStatesItsStTotals) {
  autorizadaCom(1483, 1,
                {"vBC_W03=0\nvICMS_W04=0\nvICMSDeson_W04a=0.00\nvBCST_W05=700.00\nvST_W06=66.00\nvFCPST_W06a=14.00\n",
                 "vNF_W16=580.00\n", "CST_N12=30\n"});
}

// A note mixing single-phase diesel with taxed meat states the meat's ICMS totals next to the
// single-phase ones (the items carry both).
TEST_F(EdocTotaisNFeTest, SinglePhaseItemBesideATaxedOneKeepsTheIcmsTotals) {
  autorizadaCom(1484, 1,
                {"vBC_W03=300.00\nvICMS_W04=51.00\n", "qBCMono_W06b1=100.00\nvICMSMono_W06c=122.00\n", "vNF_W16=910.00\n",
                 "CST_N12=02\nqBCMono_N37a=100.0000\nadRemICMS_N38=1.2200\nvICMSMono_N39=122.00\n",
                 "CST_N12=00\nmodBC_N13=3\nvBC_N15=300.00\npICMS_N16=17.00\nvICMS_N17=51.00\n"});
}

// CST 61 is single-phase too: its items' quantity and ICMS charged before have their header totals.
TEST_F(EdocTotaisNFeTest, Cst61NoteStatesTheSinglePhaseChargedBeforeTotals) {
  autorizadaCom(1485, 1,
                {"qBCMonoRet_W06d1=200.00\nvICMSMonoRet_W06e=244.00\n", "vNF_W16=1200.00\n",
                 "CST_N12=61\n", "qBCMonoRet_N43a=200.0000\nadRemICMSRet_N44=1.2200\nvICMSMonoRet_N45=244.00\n"});
}

// The DIFAL of an imported good taxed at 4 %: the interstate rate is 4 and the destination takes
// 600.00 x (20 % - 4 %).
TEST_F(EdocTotaisNFeTest, DifalIsWorkedOutAtTheRateTheItemWasTaxedAt) {
  autorizadaCom(1486, 1,
                {"orig_N11=1\nCST_N12=00\nmodBC_N13=3\nvBC_N15=600.00\npICMS_N16=4.00\nvICMS_N17=24.00\n",
                 "vBCUFDest_NA03=600.00\nvBCFCPUfDest_NA04=600.00\npFCPUFDest_NA05=2.00\npICMSUFDest_NA07=20.00\npICMSInter_NA09=4.00\n"
                 "pICMSInterPart_NA11=100.00\nvFCPUFDest_NA13=12.00\nvICMSUFDest_NA15=96.00\nvICMSUFRemet_NA17=0.00\n",
                 "vFCPUFDest_W04c=12.00\nvICMSUFDest_W04e=96.00\nvICMSUFRemet_W04g=0.00\n"});
}

// The simple-regime branch declares the product's origin: an imported salami is origin 1.
TEST_F(EdocTotaisNFeTest, SimpleRegimeItemTakesTheProductsOrigin) {
  autorizadaCom(1487, 48, {"orig_N11=1\nCSOSN_N12a=101\npCredSN_N29=2.56\nvCredICMSSN_N30=25.60\n", "vNF_W16=1000.00\n"});
}

// Inside a state that levies an FCP, the FCP-ST deducts the item's own FCP as the ST deducts its own
// ICMS: 840.00 x 2 % - 12.00.
TEST_F(EdocTotaisNFeTest, InStateFcpStDeductsTheOwnFcp) {
  host.execute(QStringLiteral("UPDATE ZORDA_FIS.ALIQUOTA_ICMS_UF SET ALIQUOTA_FCP_DESTINO = 2 WHERE UF_ORIGEM = 'MT'"
                              " AND UF_DESTINO = 'MT'"));
  autorizadaCom(1488, 1,
                {"vBC_N15=600.00\npICMS_N16=17.00\nvICMS_N17=102.00\nvBCFCP_N17a=600.00\npFCP_N17b=2.00\nvFCP_N17c=12.00\n"
                 "vBCFCPST_N23a=840.00\npFCPST_N23b=2.00\nvFCPST_N23d=4.80\n",
                 "vBCST_N21=840.00\npICMSST_N22=17.00\nvICMSST_N23=40.80\n",
                 "vBCST_W05=840.00\nvST_W06=40.80\nvFCPST_W06a=4.80\n", "vFCP_W04h=12.00\n", "vNF_W16=645.60\n"});
}

// Every NF-e the demo plant holds, and the notes of its tax loads once billed, is one the tax
// authority accepts: its text passes the stub's checks of totals and DIFAL.
TEST_F(EdocTotaisNFeTest, EveryNoteOfTheDemoPlantAddsUp) {
  StubManagerEdoc stub;
  host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1").arg(stub.port()));
  for (int carga : {1161, 1162, 1163, 1481, 1482, 1483, 1484, 1485, 1486, 1487, 1488})
    host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(%1); COMMIT; END;").arg(carga));
  auto* form = zorda::ui::create<TF_eDoc>(&app);
  F_eDoc = form;
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT N.ID_NOTA_FISCAL, N.CODIGO_EMPRESA FROM ZORDA_NFE.NOTA_FISCAL N JOIN ZORDA_NFE.VW_NFE2 V ON V.ID_NOTA_FISCAL ="
      " N.ID_NOTA_FISCAL WHERE V.VISUALIZAR = 1 AND V.MODELO_DOC = '55' AND N.CHAVE_ACESSO IS NOT NULL ORDER BY 1"));
  q->open();
  int notas = 0;
  QStringList recusadas;
  for (q->first(); !q->eof(); q->next()) {
    const int id = q->field(0).asInteger();
    form->Q_NFe.close();
    form->Q_NFe.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id);
    form->Q_NFe.paramByName(QStringLiteral("CODIGO_PAIS")).setAsFloat(55);
    form->Q_NFe.open();
    form->configurarConexao();
    TNFe nfe;
    nfe.id_nota = id;
    try {
      form->gerarTX2NFe(nfe);
    } catch (const std::exception& e) {
      recusadas << QStringLiteral("%1: %2").arg(id).arg(exceptionText(e));
      continue;
    }
    ++notas;
    if (const auto r = validarTotaisNFe(nfe.NFe))
      recusadas << QStringLiteral("%1: %2 %3").arg(id).arg(r->codigo).arg(r->motivo);
  }
  form->Free();
  EXPECT_GT(notas, 11);
  EXPECT_EQ(recusadas.join(u'\n'), QString());
}

// ---- the stub's refusals

// A note the authority accepts: two items, ICMS with ST and FCP-ST, IPI, PIS and COFINS, a discount
// and freight, one of them with the DIFAL group to a consumer in RJ.
QStringList notaValida() {
  return QString::fromUtf8(
             "INCLUIR\nversao_A02=4.00\nUF_C12=MT\nUF_E12=RJ\n"
             "vBC_W03=1000.00\nvICMS_W04=120.00\nvICMSDeson_W04a=0.00\nvFCPUFDest_W04c=10.00\nvICMSUFDest_W04e=40.00\n"
             "vICMSUFRemet_W04g=0.00\nvFCP_W04h=0.00\nvBCST_W05=700.00\nvST_W06=66.00\nvFCPST_W06a=14.00\n"
             "vFCPSTRet_W06b=0.00\nvProd_W07=1010.00\nvFrete_W08=20.00\nvSeg_W09=0.00\nvDesc_W10=30.00\nvII_W11=0.00\n"
             "vIPI_W12=50.00\nvIPIDevol_W12a=0.00\nvPIS_W13=16.50\nvCOFINS_W14=76.00\nvOutro_W15=0.00\nvNF_W16=1130.00\n"
             "INCLUIRCOBRANCA\nnFat_Y03=1\nvOrig_Y04=1130.00\nSALVARCOBRANCA\n"
             "INCLUIRITEM\nnItem_H02=1\nvProd_I11=510.00\nvFrete_I15=20.00\nvDesc_I17=30.00\nindTot_I17b=1\norig_N11=0\nCST_N12=00\n"
             "vBC_N15=500.00\npICMS_N16=12.00\nvICMS_N17=60.00\nvIPI_O14=50.00\nvPIS_Q09=8.25\nvcofins_S11=38.00\n"
             "vBCUFDest_NA03=500.00\nvBCFCPUfDest_NA04=500.00\npFCPUFDest_NA05=2.00\npICMSUFDest_NA07=20.00\n"
             "pICMSInter_NA09=12.00\npICMSInterPart_NA11=100.00\nvFCPUFDest_NA13=10.00\nvICMSUFDest_NA15=40.00\n"
             "vICMSUFRemet_NA17=0.00\nSALVARITEM\n"
             "INCLUIRITEM\nnItem_H02=2\nvProd_I11=500.00\nindTot_I17b=1\norig_N11=0\nCST_N12=10\nvBC_N15=500.00\n"
             "pICMS_N16=12.00\nvICMS_N17=60.00\nvBCST_N21=700.00\nvICMSST_N23=66.00\nvFCPST_N23d=14.00\nvPIS_Q09=8.25\n"
             "vcofins_S11=38.00\nSALVARITEM\nSALVAR")
      .split(u'\n');
}

QStringList com(QStringList nota, const QString& campo, const QString& valor, int ocorrencia = 0) {
  for (QString& l : nota)
    if (l.startsWith(campo + u'=') && ocorrencia-- == 0) {
      l = campo + u'=' + valor;
      return nota;
    }
  // A field the note lacks: a total goes to the header, any other to the last item.
  if (campo.contains(QLatin1String("_W")))
    nota.insert(2, campo + u'=' + valor);
  else
    nota.insert(int(nota.lastIndexOf(QStringLiteral("SALVARITEM"))), campo + u'=' + valor);
  return nota;
}

TEST(ValidacaoTotaisNFe, AValidNoteIsAccepted) {
  EXPECT_FALSE(validarTotaisNFe(notaValida()).has_value());
  // The desonerated ICMS deducted from the note's value, or not deducted, is accepted.
  QStringList deson = com(com(com(notaValida(), QStringLiteral("vICMSDeson_W04a"), QStringLiteral("10.00")),
                              QStringLiteral("vICMSDeson_N28a"), QStringLiteral("10.00")),
                          QStringLiteral("indDeduzDeson_N28b"), QStringLiteral("1"));
  EXPECT_FALSE(validarTotaisNFe(deson).has_value());
  EXPECT_FALSE(validarTotaisNFe(com(deson, QStringLiteral("vNF_W16"), QStringLiteral("1120.00"))).has_value());
}

// Each total that does not add up is refused with the authority's code and text.
TEST(ValidacaoTotaisNFe, EachTotalAgainstTheSumOfTheItems) {
  struct Caso {
    const char *campo, *valor;
    int codigo;
    const char* motivo;
  } casos[] = {
      {"vProd_W07", "1010.01", 564, "Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
      {"vDesc_W10", "29.99", 537, "Rejeição: Total do Desconto difere do somatório dos itens"},
      {"vFrete_W08", "0.00", 535, "Rejeição: Total do Frete difere do somatório dos itens"},
      {"vBC_W03", "0", 531, "Rejeição: Total da BC ICMS difere do somatório dos itens"},
      {"vICMS_W04", "0", 532, "Rejeição: Total do ICMS difere do somatório dos itens"},
      {"vICMSDeson_W04a", "0.01", 795, "Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
      {"vBCST_W05", "0", 533, "Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
      {"vST_W06", "0", 534, "Rejeição: Total do ICMS-ST difere do somatório dos itens"},
      {"vFCP_W04h", "0.50", 861, "Rejeição: Total do FCP difere do somatório dos itens"},
      {"vFCPST_W06a", "16.80", 862, "Rejeição: Total do FCP ST difere do somatório dos itens"},
      {"vIPI_W12", "49.99", 538, "Rejeição: Total do IPI difere do somatório dos itens"},
      {"vPIS_W13", "16.49", 602, "Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
      {"vCOFINS_W14", "76.01", 603, "Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"},
      {"vII_W11", "1.00", 601, "Rejeição: Total do II difere do somatório dos itens"},
      {"vFCPUFDest_W04c", "10.01", 798,
       "Rejeição: Valor total do ICMS relativo Fundo de Combate à Pobreza (FCP) da UF de destino difere do somatório do "
       "valor dos itens"},
      {"vICMSUFDest_W04e", "48.00", 799,
       "Rejeição: Valor total do ICMS Interestadual da UF de destino difere do somatório dos itens"},
      {"qBCMono_W06b1", "1.00", 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
      {"vICMSMono_W06c", "1.22", 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
      {"qBCMonoReten_W06c1", "1.00", 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
      {"vICMSMonoReten_W06d", "1.00", 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
      {"qBCMonoRet_W06d1", "200.00", 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
      {"vICMSMonoRet_W06e", "244.00", 968, "Rejeição: Total do ICMS monofásico sujeito a retenção difere do somatório dos itens"},
      {"vNF_W16", "1129.99", 610, "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    const auto r = validarTotaisNFe(com(notaValida(), QString::fromLatin1(c.campo), QString::fromLatin1(c.valor)));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->codigo, c.codigo);
    EXPECT_EQ(r->motivo, QString::fromUtf8(c.motivo));
  }
  // The note's value that leaves out the ST is refused though every other total adds up.
  const auto semSt = validarTotaisNFe(com(notaValida(), QStringLiteral("vNF_W16"), QStringLiteral("1064.00")));
  ASSERT_TRUE(semSt.has_value());
  EXPECT_EQ(semSt->codigo, 610);
  // An amount that is not a decimal, or has more integer digits than the layout's 13, breaks the schema.
  for (const char* valor : {"66,00", "99999999999999999.99", "92233720368547.7580", "10000000000000.00"}) {
    SCOPED_TRACE(valor);
    const auto texto = validarTotaisNFe(com(notaValida(), QStringLiteral("vST_W06"), QString::fromLatin1(valor)));
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(texto->codigo, 225);
    EXPECT_EQ(texto->motivo, QStringLiteral("Rejeição: Falha no Schema XML da NFe"));
  }
  // The layout's largest amount is read as it stands: the ST total differs from its items by it.
  const auto maior = validarTotaisNFe(com(notaValida(), QStringLiteral("vST_W06"), QStringLiteral("9999999999999.99")));
  ASSERT_TRUE(maior.has_value());
  EXPECT_EQ(maior->codigo, 534);
  // Items whose amounts add up beyond 64 bits are summed without overflow: 990 items of the largest
  // ST against a header stating one of them.
  {
    QStringList nota{QStringLiteral("INCLUIR"), QStringLiteral("versao_A02=4.00")};
    for (int n = 1; n <= 990; ++n)
      nota << QStringLiteral("INCLUIRITEM") << QStringLiteral("nItem_H02=%1").arg(n)
           << QStringLiteral("vICMSST_N23=9999999999999.99") << QStringLiteral("SALVARITEM");
    nota << QStringLiteral("SALVAR");
    const auto longe = validarTotaisNFe(com(nota, QStringLiteral("vST_W06"), QStringLiteral("9999999999999.99")));
    ASSERT_TRUE(longe.has_value());
    EXPECT_EQ(longe->codigo, 534);
  }
}

// The DIFAL group: pICMSInter one of 4, 7, 12, matching the goods' origin, the states and the item's
// own rate; the destination's share base x (internal - interstate).
TEST(ValidacaoTotaisNFe, TheDifalGroupAgainstItsRates) {
  struct Caso {
    QStringList nota;
    int codigo;
    const char* motivo;
  } casos[] = {
      {com(notaValida(), QStringLiteral("pICMSInter_NA09"), QStringLiteral("10.00")), 225,
       "Rejeição: Falha no Schema XML da NFe"},
      // An imported good at 12 %.
      {com(notaValida(), QStringLiteral("orig_N11"), QStringLiteral("1")), 697,
       "Rejeição: Alíquota interestadual do ICMS com origem diferente do previsto [nItem:1]"},
      // A national good at 4 %.
      {com(notaValida(), QStringLiteral("pICMSInter_NA09"), QStringLiteral("4.00")), 697, "Rejeição: Alíquota interestadual do ICMS com origem diferente do previsto [nItem:1]"},
      // From Mato Grosso to Rio de Janeiro the rate is 12 %, not 7 %.
      {com(notaValida(), QStringLiteral("pICMSInter_NA09"), QStringLiteral("7.00")), 698,
       "Rejeição: Alíquota interestadual do ICMS incompatível com as UF envolvidas na operação [nItem:1]"},
      // The destination's share computed at a wrong rate.
      {com(com(notaValida(), QStringLiteral("vICMSUFDest_NA15"), QStringLiteral("48.00")), QStringLiteral("vICMSUFDest_W04e"),
           QStringLiteral("48.00")),
       815,
       "Rejeição: Valor do ICMS Interestadual para UF de Destino difere do calculado [nItem:1] (Valor Informado: 48.00, "
       "Valor Calculado: 40.00)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motivo);
    const auto r = validarTotaisNFe(c.nota);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->codigo, c.codigo);
    EXPECT_EQ(r->motivo, QString::fromUtf8(c.motivo));
  }
  // An imported good taxed at 4 % with the interstate rate of the states: the item's own rate is not
  // the interstate rate of the group.
  QStringList nota = com(com(com(notaValida(), QStringLiteral("orig_N11"), QStringLiteral("1")), QStringLiteral("pICMS_N16"),
                             QStringLiteral("4.00")),
                         QStringLiteral("vICMS_N17"), QStringLiteral("20.00"));
  nota = com(com(nota, QStringLiteral("vICMS_W04"), QStringLiteral("80.00")), QStringLiteral("pICMSInter_NA09"),
             QStringLiteral("4.00"));
  nota = com(com(nota, QStringLiteral("vICMSUFDest_NA15"), QStringLiteral("80.00")), QStringLiteral("vICMSUFDest_W04e"),
             QStringLiteral("80.00"));
  EXPECT_FALSE(validarTotaisNFe(nota).has_value());
  nota = com(nota, QStringLiteral("pICMS_N16"), QStringLiteral("12.00"));
  const auto r = validarTotaisNFe(nota);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->codigo, 815);
}

// Through the stub's send: the refused note is answered with the rule's code and text, as the
// consult and the send's log show.
TEST_F(EdocTotaisNFeTest, TheStubRefusesANoteWhoseTotalsDoNotAddUp) {
  StubManagerEdoc stub;
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1483); COMMIT; END;"));
  // The note's ST total written 0, as the header did for a note with no own ICMS base.
  host.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_ST = 0 WHERE ID_NOTA_FISCAL = (SELECT NS.ID_NOTA_FISCAL"
                              " FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = 1483)"));
  host.execute(QStringLiteral("COMMIT"));
  const Envio e = enviar(stub, 1483, 1, false);
  EXPECT_EQ(e.situacao, QStringLiteral("D"));
  const QString numero = committed(QStringLiteral("SELECT TO_CHAR(N.NUMERO_DOCUMENTO) FROM ZORDA_NFE.NOTA_FISCAL N JOIN"
                                                  " ZORDA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
                                                  " WHERE NS.SEQUENCIAL_ROMANEIO = 1483"));
  EXPECT_TRUE(e.log.contains(QStringLiteral("NFe: ") + numero +
                             QStringLiteral(" : Código 534  Rejeição: Total do ICMS-ST difere do somatório dos itens")))
      << e.log.join(u'\n').toStdString();
}

}  // namespace

EDOC_TEST_MAIN
