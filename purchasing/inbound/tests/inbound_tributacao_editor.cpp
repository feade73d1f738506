// The item editor's tax tabs: each tax input leaves its edit and the item's ICMS, IPI, PIS/COFINS and
// ISS follow (to the cent), the stock credit boxes follow a changed situation, a ticked release keeps
// its value, a closed invoice is left alone.
#include "inboundtest.h"
#include "platform/engine/exact.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QApplication>
#include <QTest>

namespace {

using zorda::data::Field;

class TributacaoEditorTest : public InboundTest {
 public:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL)"
         " VALUES (7, 'Sal mineral', 'KG', 1, 'M')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'Tributada', 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO)"
         " VALUES ('020', 'Com redução', 1, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 'Isenta', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 'Outras', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('00', 'Entrada tributada', 'E', 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('03', 'Entrada não tributada', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
         " INCIDE_CUSTO_MEDIO) VALUES ('50', 'E', 1, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_ICMS = 1, CREDITA_IPI = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  }
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  Field& f(const char* nome) { return editor()->Q_Item_Entrada.fieldByName(QLatin1String(nome)); }
  double v(const char* nome) { return f(nome).asFloat(); }
  void abre(const QStringList& nota = {}, const char* item = "") {
    InboundTest::nota(80, nota);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONVERSAO, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL,"
                        " SITUACAO_TRIBUTARIA_PIS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS%1) VALUES (801, 80, 7, 1, 'KG', 2, 50,"
                        " 100, 100, '70', 1.65, 7.6%2)")
             .arg(QString::fromUtf8(item).section(QLatin1Char('|'), 0, 0), QString::fromUtf8(item).section(QLatin1Char('|'), 1, 1)));
    abreLista();
    posiciona(80);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
  }
  // Types into an edit the way a user does: enter, the field changed, leave.
  void digita(TDBEdit* e, const QVariant& valor) {
    e->setFocus();
    if (e->OnEnter) e->OnEnter(e);
    e->Field()->setValue(valor);
    e->setText(valor.toString());
    if (e->OnExit) e->OnExit(e);
  }
  // Ticks or clears a box the way a user does: focus on it, then the click.
  void clica(TDBCheckBox* b) {
    b->setFocus();
    b->click();
  }
  ScriptedMessages* script = nullptr;
  void modifica(const std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo*)>& corpo) {
    ScriptedMessages roteiro;
    script = &roteiro;
    bool visto = false;
    roteiro.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      visto = true;
      corpo(item());
      item()->MainTable->cancel();
      item()->Close();
    });
    editor()->b_ModificaItem->Click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(roteiro.verify(), QString());
    script = nullptr;
  }
};

}  // namespace

TEST_F(TributacaoEditorTest, TheIcmsSituationAndRateGiveBaseValueAndCredits) {
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    EXPECT_TRUE(e->PageControl4->isVisibleTo(e));
    digita(e->DBEdit20, QStringLiteral("000"));
    EXPECT_EQ(f("DESCRICAO_SITUACAO_TRIBUTARIA").asString(), QStringLiteral("Tributada"));
    digita(e->DBEdit4, 18);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 100);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 18);
    // The category credits ICMS and the situation is taxed.
    EXPECT_DOUBLE_EQ(v("CREDITA_ICMS"), 1);
    EXPECT_TRUE(e->chkCreditaICMS->isChecked());
    EXPECT_DOUBLE_EQ(v("CODIGO_TIPO_TRIBUTACAO"), 1);
    // A situation with a reduction opens the reduction: 10 % off the base of 100 at 18 %.
    digita(e->DBEdit20, QStringLiteral("020"));
    EXPECT_TRUE(e->DBEdit16->isEnabled());
    digita(e->DBEdit16, 10);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 90);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 16.2);
    // An exempt situation: rate, reduction and value go to 0 at once, and the credit with them.
    digita(e->DBEdit20, QStringLiteral("040"));
    EXPECT_FALSE(e->DBEdit16->isEnabled());
    EXPECT_DOUBLE_EQ(v("ICMS"), 0);
    EXPECT_DOUBLE_EQ(v("REDUCAO_ICMS"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 0);
    EXPECT_DOUBLE_EQ(v("CREDITA_ICMS"), 0);
    EXPECT_DOUBLE_EQ(v("CODIGO_TIPO_TRIBUTACAO"), 2);
  });
}

// Under a price list (modality 1) the ICMS base is the database's ROUND of the quantity times the
// list's unit value, taken on the decimals: 2.5 × 1.13 is 2.825, so 2.83 (the binary product
// 2.8249999... gave 2.82).
TEST_F(TributacaoEditorTest, ThePriceListBaseIsTheRoundedDecimalProduct) {
  const struct {
    double quantidade, pauta;
    const char* base;
  } casos[] = {
      {2.5, 0.37, "0.93"}, {1.5, 0.57, "0.86"},  {2.5, 1.13, "2.83"},       {2.5, 1.14, "2.85"},
      {2.5, 2.01, "5.03"}, {2.5, 4.35, "10.88"}, {2.5, 1000.10, "2500.25"},
  };
  abre({}, ", MODALIDADE_ICMS|, 1");
  modifica([&](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    digita(e->DBEdit20, QStringLiteral("000"));
    int aliquota = 12;
    for (const auto& c : casos) {
      SCOPED_TRACE(c.pauta);
      f("QUANTIDADE_CONVERSAO").setValue(c.quantidade);
      f("VALOR_UNITARIO_PAUTA").setValue(c.pauta);
      f("BASE_CALCULO_ICMS").setValue(0);
      aliquota = aliquota == 12 ? 18 : 12;  // a changed rate recomputes
      digita(e->DBEdit4, aliquota);
      EXPECT_EQ(QString::number(v("BASE_CALCULO_ICMS"), 'f', 2), QLatin1String(c.base));
    }
  });
}

TEST_F(TributacaoEditorTest, AnUnknownIcmsSituationIsRefused) {
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // Once by the withdrawn release, which checks the new situation, once by the exit.
    for (int i = 0; i < 2; ++i)
      script->expectMessage(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
    digita(e->DBEdit20, QStringLiteral("099"));
    EXPECT_TRUE(f("DESCRICAO_SITUACAO_TRIBUTARIA").isNull());
    EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_ICMS);
  });
}

TEST_F(TributacaoEditorTest, IpiAndIssFollowTheirSituationRateAndBase) {
  abre({}, ", VALOR_IPI, DESPESAS_ACESSORIAS|, 5, 0");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // Taxed IPI: the base leaves the item's own IPI out.
    digita(e->DBEdit38, QStringLiteral("00"));
    EXPECT_EQ(f("DESCRICAO_SITUACAO_IPI").asString(), QStringLiteral("Entrada tributada"));
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_IPI"), 100);
    digita(e->DBEdit5, 10);
    EXPECT_DOUBLE_EQ(v("VALOR_IPI_NFE"), 10);
    // Untaxed IPI keeps the item's IPI in the base; rate and value 0.
    digita(e->DBEdit38, QStringLiteral("03"));
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_IPI"), 105);
    EXPECT_DOUBLE_EQ(v("IPI"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_IPI_NFE"), 0);
    // ISS: rate × base / 100, unrounded.
    digita(e->DBEdit58, 80.5);
    digita(e->DBEdit59, 2.5);
    EXPECT_DOUBLE_EQ(v("VALOR_ISS"), 2.0125);
  });
}

TEST_F(TributacaoEditorTest, TheIssValueIsTheExactProductOfRateAndBase) {
  struct Caso {
    double base, aliquota;
    const char* valor;
  };
  // Bases whose binary form lies below their decimal: the product is taken on the decimals, unrounded.
  const Caso casos[] = {
      {4.35, 7, "0.3045"}, {1.13, 5, "0.0565"}, {1.14, 5, "0.057"}, {2.01, 3, "0.0603"}, {1000.10, 2.5, "25.0025"}};
  abre({}, ", VALOR_IPI, DESPESAS_ACESSORIAS|, 5, 0");
  modifica([this, &casos](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    for (const Caso& c : casos) {
      digita(e->DBEdit58, c.base);
      digita(e->DBEdit59, c.aliquota);
      // The decimal the row stores.
      EXPECT_EQ(ora::Exact::fromNumber(v("VALOR_ISS")).toString(), QLatin1String(c.valor))
          << c.base << " " << c.aliquota;
    }
  });
}

namespace {
class IpiIvaTest : public TributacaoEditorTest {
 public:
  void situacaoDesconhecida(int pais);
  void icmsDesconhecido(int pais);
  void pisCofinsDesconhecido(int pais);
};
// An unknown PIS/COFINS situation is refused; a company of the IVA regime still goes on with the exit,
// which rebuilds the bases of a changed situation.
void IpiIvaTest::pisCofinsDesconhecido(int pais) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = %1").arg(pais));
  abre({}, ", BASE_CALCULO_PIS|, 0");
  modifica([this, pais](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // Once by each withdrawn release, which checks the new situation, once by the exit.
    for (int i = 0; i < 3; ++i)
      script->expectMessage(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
    e->PageControl4->setActivePage(e->TS_ISS);
    digita(e->DBEdit51, QStringLiteral("99"));
    if (pais == 5860) {
      EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), 100);
      EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_ISS);
    } else {
      EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), 0);
      EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_PisCofins);
    }
  });
}
// An unknown ICMS situation is refused; a company of the IVA regime still goes on with the exit, which
// zeroes the highlighted ICMS of a changed situation.
void IpiIvaTest::icmsDesconhecido(int pais) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = %1").arg(pais));
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA|, '000'");
  modifica([this, pais](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    for (int i = 0; i < 2; ++i)
      script->expectMessage(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
    e->PageControl4->setActivePage(e->TS_ISS);
    f("VALOR_ICMS_DESTACADO_NFE").setAsFloat(7);
    digita(e->DBEdit20, QStringLiteral("099"));
    if (pais == 5860) {
      EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 0);
      EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_ISS);
    } else {
      EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 7);
      EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_ICMS);
    }
  });
}
// An unknown IPI situation is refused; a company of the IVA regime still goes on with the exit.
void IpiIvaTest::situacaoDesconhecida(int pais) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = %1").arg(pais));
  abre({}, ", VALOR_IPI, BASE_CALCULO_IPI|, 5, 0");
  modifica([this, pais](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // Once by the withdrawn release, which checks the new situation, once by the exit.
    for (int i = 0; i < 2; ++i)
      script->expectMessage(QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
    e->PageControl4->setActivePage(e->TS_ISS);
    digita(e->DBEdit38, QStringLiteral("99"));
    if (pais == 5860) {
      // The changed situation rebuilt the IPI base: goods plus the item's own IPI.
      EXPECT_DOUBLE_EQ(v("BASE_CALCULO_IPI"), 105);
      EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_ISS);
    } else {
      EXPECT_DOUBLE_EQ(v("BASE_CALCULO_IPI"), 0);
      EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_IPI);
    }
  });
}
}  // namespace

TEST_F(IpiIvaTest, AnUnknownIpiSituationStopsTheExit) { situacaoDesconhecida(1058); }
TEST_F(IpiIvaTest, AnIvaCompanyGoesOnPastAnUnknownIpiSituation) { situacaoDesconhecida(5860); }
TEST_F(IpiIvaTest, AnUnknownIcmsSituationStopsTheExit) { icmsDesconhecido(1058); }
TEST_F(IpiIvaTest, AnIvaCompanyGoesOnPastAnUnknownIcmsSituation) { icmsDesconhecido(5860); }
TEST_F(IpiIvaTest, AnUnknownPisCofinsSituationStopsTheExit) { pisCofinsDesconhecido(1058); }
TEST_F(IpiIvaTest, AnIvaCompanyGoesOnPastAnUnknownPisCofinsSituation) { pisCofinsDesconhecido(5860); }

TEST_F(TributacaoEditorTest, ATickedReleaseKeepsItsValueAndClearingItRecomputes) {
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    digita(e->DBEdit20, QStringLiteral("000"));
    digita(e->DBEdit4, 12);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 12);
    clica(e->chkLiberadoICMS);
    EXPECT_DOUBLE_EQ(v("LIBERADO_VALOR_ICMS_NFE1"), 1);
    EXPECT_FALSE(e->DBEdit44->isReadOnly());
    digita(e->DBEdit44, 11.5);
    digita(e->edtIcmsDiferido, 0);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 11.5);
    // The user clears it: recomputed at once.
    clica(e->chkLiberadoICMS);
    EXPECT_DOUBLE_EQ(v("LIBERADO_VALOR_ICMS_NFE1"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 12);
    // A changed rate withdraws a release.
    clica(e->chkLiberadoICMS);
    digita(e->DBEdit44, 11.5);
    digita(e->DBEdit4, 18);
    EXPECT_FALSE(e->chkLiberadoICMS->isChecked());
    EXPECT_DOUBLE_EQ(v("LIBERADO_VALOR_ICMS_NFE1"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 18);
    // The ISS release needs base and rate.
    clica(e->chkLiberadoISS);
    EXPECT_FALSE(e->chkLiberadoISS->isChecked());
    EXPECT_DOUBLE_EQ(v("LIBERADO_VALOR_ISS1"), 0);
    EXPECT_TRUE(e->DBEdit60->isReadOnly());
    // The IPI release without an IPI situation locks the rate, not the value.
    clica(e->chkLiberadoIPI);
    EXPECT_FALSE(e->chkLiberadoIPI->isChecked());
    EXPECT_TRUE(e->DBEdit5->isReadOnly());
  });
}

TEST_F(TributacaoEditorTest, AChangedIcmsBaseWithdrawsTypedPisAndCofinsValues) {
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    digita(e->DBEdit20, QStringLiteral("000"));
    digita(e->DBEdit4, 18);
    digita(e->DBEdit51, QStringLiteral("50"));
    digita(e->DBEdit53, 1.65);
    digita(e->DBEdit54, 7.6);
    const double pis = v("VALOR_PIS_NFE"), cofins = v("VALOR_COFINS_NFE");
    ASSERT_GT(pis, 0);
    ASSERT_GT(cofins, 0);
    clica(e->chkLiberadoPIS);
    digita(e->DBEdit56, 3);
    clica(e->chkLiberadoCOFINS);
    digita(e->DBEdit57, 9);
    ASSERT_DOUBLE_EQ(v("LIBERADO_VALOR_PIS_NFE1"), 1);
    ASSERT_DOUBLE_EQ(v("LIBERADO_VALOR_COFINS_NFE1"), 1);
    // The same base again keeps the typed values.
    digita(e->DBEdit43, v("BASE_CALCULO_ICMS"));
    EXPECT_DOUBLE_EQ(v("VALOR_PIS_NFE"), 3);
    EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), 9);
    // A new base: both releases withdrawn, both values computed again.
    digita(e->DBEdit43, 90);
    EXPECT_FALSE(e->chkLiberadoPIS->isChecked());
    EXPECT_FALSE(e->chkLiberadoCOFINS->isChecked());
    EXPECT_DOUBLE_EQ(v("LIBERADO_VALOR_PIS_NFE1"), 0);
    EXPECT_DOUBLE_EQ(v("LIBERADO_VALOR_COFINS_NFE1"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_PIS_NFE"), pis);
    EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), cofins);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 16.2);
  });
}

TEST_F(TributacaoEditorTest, PisCofinsCreditsFollowAChangedSituation) {
  abre({}, ", SITUACAO_TRIBUTARIA_IPI|, '03'");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // The show's recomputation took the rates off the non-creditable situation 70; situation 50
    // comes with its rates.
    EXPECT_DOUBLE_EQ(v("ALIQUOTA_PERCENTUAL_PIS"), 0);
    f("SITUACAO_TRIBUTARIA_PIS").setAsString(QStringLiteral("50"));
    f("ALIQUOTA_PERCENTUAL_PIS").setAsFloat(1.65);
    f("ALIQUOTA_PERCENTUAL_COFINS").setAsFloat(7.6);
    digita(e->DBEdit20, QStringLiteral("000"));
    digita(e->DBEdit4, 18);
    EXPECT_DOUBLE_EQ(v("CREDITA_PIS"), 1);
    EXPECT_DOUBLE_EQ(v("CREDITA_COFINS"), 1);
    EXPECT_DOUBLE_EQ(v("CREDITA_IPI"), 0);
    // A changed base recomputes the PIS/COFINS base and values.
    digita(e->DBEdit43, 200);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 36);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), 100);
    EXPECT_DOUBLE_EQ(v("VALOR_PIS_NFE"), 1.65);
    EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), 7.6);
  });
}

TEST_F(TributacaoEditorTest, APisCofinsSituationBringsItsRegimeRatesAndCredits) {
  exec("UPDATE ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET DESCRICAO = 'Crédito', ALIQ_PIS_NAO_CUMULATIVO = 1.65,"
       " ALIQ_COFINS_NAO_CUMULATIVO = NULL, ALIQ_PIS_CUMULATIVO = 0.65, DEDUZ_ICMS_BASE_PIS = 1 WHERE CODIGO_SITUACAO_PIS_COFINS = '50'");
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    f("ALIQUOTA_PERCENTUAL_PIS").setAsFloat(0);
    f("ALIQUOTA_PERCENTUAL_COFINS").setAsFloat(0);
    digita(e->DBEdit51, QStringLiteral("50"));
    EXPECT_EQ(f("DESCRICAO_SITUACAO_PIS_COFINS").asString(), QString::fromUtf8("Crédito"));
    // Non-cumulative company (no regime given): 1.65 % on the goods, COFINS rate left null reads 0.
    EXPECT_DOUBLE_EQ(v("ALIQUOTA_PERCENTUAL_PIS"), 1.65);
    EXPECT_DOUBLE_EQ(v("ALIQUOTA_PERCENTUAL_COFINS"), 0);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), 100);
    EXPECT_DOUBLE_EQ(v("VALOR_PIS_NFE"), 1.65);
    EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), 0);
    EXPECT_DOUBLE_EQ(v("DEDUZ_ICMS_BASE_PIS"), 1);
    EXPECT_DOUBLE_EQ(v("CREDITA_PIS"), 1);
    EXPECT_FALSE(e->chkCreditaPIS->isEnabled());
    // A typed COFINS rate; an untaxed situation zeroes rates and values.
    digita(e->DBEdit54, 7.6);
    EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), 7.6);
    digita(e->DBEdit51, QStringLiteral("70"));
    EXPECT_DOUBLE_EQ(v("ALIQUOTA_PERCENTUAL_PIS"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_PIS_NFE"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_COFINS_NFE"), 0);
    EXPECT_DOUBLE_EQ(v("CREDITA_PIS"), 0);
  });
}

TEST_F(TributacaoEditorTest, AClosedInvoiceIsNotRecomputed) {
  abre({QStringLiteral("SITUACAO='F'")}, ", CODIGO_SITUACAO_TRIBUTARIA, ICMS, VALOR_ICMS_NFE|, '000', 18, 5");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    if (e->MainTable->state() == zorda::data::DataSetState::Browse) e->MainTable->edit();
    e->verifica_situacao(QStringLiteral("000"), QString(), QString(), false, true, true, true, true, true, true, true, true, true, true);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 5);
  });
}

TEST_F(TributacaoEditorTest, TheCfopIsCheckedAgainstTheInvoicesStatesAndBringsItsCreditDefaults) {
  exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('01', 'Aquisição de bens')");
  exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('02', 'Serviços')");
  exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('101', 'Alíquota básica')");
  for (const char* cfop : {"1102, 'Compra', 'DE'", "2102, 'Compra de fora', 'FE'", "3102, 'Importação', 'EI'", "1403, 'Sem base', 'DE'"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, OPERACAO) VALUES (%1, 'E')")
             .arg(QLatin1String(cfop)));
  for (const char* cfop : {"1102", "2102", "3102"}) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (%1, '02')").arg(QLatin1String(cfop)));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (%1, '01')").arg(QLatin1String(cfop)));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (%1, '101')").arg(QLatin1String(cfop)));
  }
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // Company and supplier in one state: only natures "DE"; the smallest base and type come along.
    digita(e->DBEdit18, 1102);
    EXPECT_EQ(f("DESCRICAO_NATUREZA_OPERACAO").asString(), QStringLiteral("Compra"));
    EXPECT_EQ(f("CODIGO_BASE_CREDITO").asString(), QStringLiteral("01"));
    EXPECT_EQ(f("DESCRICAO_BASE_CREDITO").asString(), QString::fromUtf8("Aquisição de bens"));
    EXPECT_EQ(f("CODIGO_TIPO_CREDITO").asString(), QStringLiteral("101"));
    // The same CFOP again keeps a base chosen by hand.
    f("CODIGO_BASE_CREDITO").setAsString(QStringLiteral("02"));
    digita(e->DBEdit18, 1102);
    EXPECT_EQ(f("CODIGO_BASE_CREDITO").asString(), QStringLiteral("02"));
    const struct {
      int cfop;
      const char* mensagem;
    } casos[] = {
        {2102, "Não pode utilizar este CFOP, pois não é de Dentro do Estado!"},
        {1403, "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP 1403! "
               "Por favor, verifique!"},
        {5102, "É necessário informar um CFOP válido! Por favor verifique!"},
    };
    for (const auto& c : casos) {
      script->expectMessage(QString::fromUtf8(c.mensagem));
      digita(e->DBEdit18, c.cfop);
    }
    EXPECT_TRUE(f("CODIGO_BASE_CREDITO").isNull());
    // An empty CFOP passes silently.
    digita(e->DBEdit18, QVariant());
    EXPECT_TRUE(f("CODIGO_NATUREZA_OPERACAO").isNull());
  });
}

TEST_F(TributacaoEditorTest, ACiapCreditSkipsTheIcmsAndTheSharesOfDiscountAndExpenses) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITO_CIAP = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  abre({QStringLiteral("DESPESAS_ACESSORIAS=10")},
       ", CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, DESPESAS_ACESSORIAS|, '000', 18, 50, 9, 3");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    digita(e->DBEdit38, QStringLiteral("00"));
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 9);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 50);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_IPI"), 100);
  });
}

TEST_F(TributacaoEditorTest, ExpensesEnterTheBasesAndTheDiscountSwitchKeepsTheDiscountIn) {
  abre({QStringLiteral("DESPESAS_ACESSORIAS=10")}, ", CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, IPI|, '000', '00', 10");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    digita(e->DBEdit4, 18);
    // The invoice's 10 of expenses all fall on its only item: ICMS base 110.
    EXPECT_DOUBLE_EQ(v("DESPESAS_ACESSORIAS"), 10);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 110);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 19.8);
    e->cbNaoConsideraDesconto->setFocus();
    e->cbNaoConsideraDesconto->click();
    EXPECT_DOUBLE_EQ(v("NAO_CONSIDERA_DESCONTO"), 1);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_IPI"), 110);
    EXPECT_DOUBLE_EQ(v("VALOR_IPI_NFE"), 11);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ISS"), 110);
  });
}

TEST_F(TributacaoEditorTest, AnImportCategoryKeepsATypedIcmsBase) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  abre({}, ", CODIGO_SITUACAO_TRIBUTARIA|, '000'");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    // No base yet: the computed one.
    digita(e->DBEdit4, 10);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 100);
    // A typed base survives a reduction that would recompute it.
    digita(e->DBEdit43, 150);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 15);
    f("REDUCAO_ICMS").setAsFloat(0);
    digita(e->edtIcmsDiferido, 0);
    e->verifica_situacao(QStringLiteral("000"), QString(), QString(), false, true, true, false, false, false, false, false, false, false,
                         false);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_ICMS"), 150);
  });
}

TEST_F(TributacaoEditorTest, TheHighlightedIcmsLeavesThePisCofinsBaseOfACourtOrderSupplier) {
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1 WHERE CODIGO_FORNECEDOR = 10");
  exec("UPDATE ZORDA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 1 WHERE CODIGO_EMPRESA = 1");
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    f("SITUACAO_TRIBUTARIA_PIS").setAsString(QStringLiteral("50"));
    digita(e->DBEdit20, QStringLiteral("000"));
    // A taxed situation: the highlighted ICMS follows the computed one and cannot be typed.
    EXPECT_FALSE(e->Edt_ValorIcmsDestacadoNfe->isEnabled());
    digita(e->DBEdit4, 12);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 12);
    e->DBEdit44->OnEnter(e->DBEdit44);
    f("VALOR_ICMS_NFE").setAsFloat(12.5);
    e->DBEdit44->OnExit(e->DBEdit44);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 12.5);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), 87.5);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_COFINS"), 87.5);
    // An exempt situation zeroes it and opens it to be typed.
    digita(e->DBEdit20, QStringLiteral("040"));
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 0);
    EXPECT_TRUE(e->Edt_ValorIcmsDestacadoNfe->isEnabled());
    digita(e->Edt_ValorIcmsDestacadoNfe, 20);
    EXPECT_DOUBLE_EQ(v("BASE_CALCULO_PIS"), 80);
  });
}

TEST_F(TributacaoEditorTest, TheHighlightedIcmsFollowsTheIcmsValueAsItChanges) {
  abre();
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    digita(e->DBEdit20, QStringLiteral("000"));
    // A computed value: a new rate gives 12.00 of ICMS, and the highlighted ICMS with it.
    digita(e->DBEdit4, 12);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 12);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 12);
    // A typed value, key by key, before the edit is left.
    clica(e->chkLiberadoICMS);
    ASSERT_FALSE(e->DBEdit44->isReadOnly());
    e->PageControl4->setActivePage(e->TS_ICMS);
    e->DBEdit44->setFocus();
    e->DBEdit44->selectAll();
    QTest::keyClicks(e->DBEdit44, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 2);
    QTest::keyClicks(e->DBEdit44, QStringLiteral("5,5"));
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 25.5);
    EXPECT_EQ(e->DBEdit44->text(), QStringLiteral("25,5"));
    // Leaving the edit writes the typed value; the highlighted ICMS stays with it.
    e->DBEdit44->UpdateRecord();
    e->DBEdit44->OnExit(e->DBEdit44);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_NFE"), 25.5);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 25.5);
    // An exempt situation: the highlighted ICMS is the user's own, not the ICMS value's.
    clica(e->chkLiberadoICMS);
    digita(e->DBEdit20, QStringLiteral("040"));
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 0);
    digita(e->Edt_ValorIcmsDestacadoNfe, 20);
    f("VALOR_ICMS_NFE").setAsFloat(3);
    EXPECT_DOUBLE_EQ(v("VALOR_ICMS_DESTACADO_NFE"), 20);
  });
}

TEST_F(TributacaoEditorTest, TheTaxTabsOpenOnTheIcmsTabWhicheverWasLeftOpen) {
  abre();
  modifica([](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_ICMS);
    e->PageControl4->setActivePage(e->TS_IPI);
  });
  modifica([](TF_Nota_Entrada_Detalhe_Item_Novo* e) { EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_ICMS); });
}

TEST_F(TributacaoEditorTest, AnIvaCompanysTaxTabsOpenOnTheIvaTab) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
  abre();
  modifica([](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    EXPECT_EQ(e->PageControl4->ActivePage(), e->TS_IVA);
    EXPECT_TRUE(e->TS_IVA->TabVisible());
  });
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// At show each release box takes its state and look through its own handler, and the situations'
// exits run on the stored values: an IPI value not released follows its rate and base, a released one
// stays as typed and its edit writable.
namespace {

TEST_F(TributacaoEditorTest, TheUnitCostTakesTheDifferentialRateAsTheItemsRatesGiveIt) {
  // 18 % inside against 12 % from the origin on a base of 100: the differential of 6.00 enters the cost
  // of the two units, although the row still holds no value for it.
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'U' WHERE CODIGO_FORNECEDOR = 10");
  abre({}, ", QUANTIDADE_UND, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_INTERNO, ALIQUOTA_ESTADO_ORIGEM, DIFERENCIAL_ALIQUOTA,"
           " VALOR_DIFERENCIAL_ALIQUOTA|, 2, 100, 18, 12, 6, 0");
  modifica([this](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    e->Valor_Unitario(nullptr);
    EXPECT_DOUBLE_EQ(v("VALOR_DIFERENCIAL_ALIQUOTA"), 6);
    EXPECT_DOUBLE_EQ(v("VALOR_UNITARIO"), 53);
  });
}

class TributacaoMostraTest : public TributacaoEditorTest {
 protected:
  void mostraIpi(int liberado, double valor);
  void mostraPauta(int relatorio);
};

void TributacaoMostraTest::mostraIpi(int liberado, double valor) {
  TributacaoMostraTest& t = *this;
  t.abre({}, QStringLiteral(", SITUACAO_TRIBUTARIA_IPI, IPI, BASE_CALCULO_IPI, VALOR_IPI_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_ICMS_NFE,"
                            " LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS|, '00', 10, 100, 7, %1, 0, 0, 0, 0")
                 .arg(liberado)
                 .toUtf8()
                 .constData());
  t.modifica([&](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    EXPECT_DOUBLE_EQ(t.v("VALOR_IPI_NFE"), valor);
    EXPECT_EQ(e->chkLiberadoIPI->isChecked(), liberado == 1);
    EXPECT_EQ(e->DBEdit48->isReadOnly(), liberado == 0);
    // No ICMS situation: the ICMS value cannot be released and its edit is read only.
    EXPECT_FALSE(e->chkLiberadoICMS->isChecked());
    EXPECT_TRUE(e->DBEdit44->isReadOnly());
    // Neither ISS base nor rate: its value stays read only.
    EXPECT_TRUE(e->DBEdit60->isReadOnly());
  });
}

// "Base ICMS Calculada com Pauta" and its ST twin show the item's price-list flags, only for a
// category that asks for a return report, and can never be ticked by hand.
void TributacaoMostraTest::mostraPauta(int relatorio) {
  TributacaoMostraTest& t = *this;
  t.exec(QStringLiteral("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
             .arg(relatorio));
  t.abre({}, ", MODALIDADE_ICMS, MODALIDADE_ICMS_ST|, 1, 0");
  t.modifica([&](TF_Nota_Entrada_Detalhe_Item_Novo* e) {
    for (TDBCheckBox* b : {e->ckbBaseICMSPauta, e->ckbBaseICMSSTPauta}) {
      EXPECT_EQ(!b->isHidden(), relatorio == 1) << b->objectName().toStdString();
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_EQ(e->ckbBaseICMSPauta->text(), QStringLiteral("Base ICMS Calculada com Pauta"));
    EXPECT_EQ(e->ckbBaseICMSSTPauta->text(), QStringLiteral("Base ICMS ST Calculada com Pauta"));
    EXPECT_TRUE(e->ckbBaseICMSPauta->isChecked());
    EXPECT_FALSE(e->ckbBaseICMSSTPauta->isChecked());
  });
}

}  // namespace

TEST_F(TributacaoMostraTest, TheShowRecomputesAnIpiValueNotReleased) { mostraIpi(0, 10); }
TEST_F(TributacaoMostraTest, TheShowKeepsAReleasedIpiValueWritable) { mostraIpi(1, 7); }
TEST_F(TributacaoMostraTest, ThePriceListBoxesHideWithoutReturnReports) { mostraPauta(0); }
TEST_F(TributacaoMostraTest, ThePriceListBoxesShowWithReturnReports) { mostraPauta(1); }
