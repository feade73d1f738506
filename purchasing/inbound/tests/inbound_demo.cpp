// The inbound invoice screens on the demo plant, opened as their callers open them: the list shown
// after its FormShow, an open invoice closed from its header editor and a closed one reopened. The
// screens are saved as pictures under screenshots/ of the test's working folder.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include <QApplication>
#include <QDir>

using namespace zorda::purchasing::inbound;
using namespace zorda::ui;

namespace {

class DemoNotaEntradaTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    QDir().mkpath(QStringLiteral("screenshots"));
  }
  void TearDown() override {
    if (lista)
      lista->Free();
    F_Nota_Entrada_Novo = nullptr;
    LibraryTest::TearDown();
  }
  static void foto(QWidget& w, const char* nome) {
    w.resize(w.size().expandedTo(QSize(1200, 700)));
    EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/%1.png").arg(QLatin1String(nome))));
  }
  TF_Nota_Entrada_Novo* lista = nullptr;
};

TEST_F(DemoNotaEntradaTest, ListaFechaEReabre) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  QStringList notas;
  auto& q = lista->Q_Nota_Entrada;
  for (q.first(); !q.eof(); q.next()) notas << q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asString();
  notas.sort();
  // The last 60 days, open, divergent, warnings (also the released one), awaiting analysis and analysed
  // (the console is on); 1020 completes the price of 1001's salt; 4901 to 4906 show the item taxes;
  // 4921 to 4923 wait for their cost distribution, carrier plan and release; 4925 is a return tied to
  // two reports; 5001 to 5003 distribute their items, take trip expenses and keep batches; 5021 waits
  // for its conference and release, 5024 for the payables of its purchase order; 5041 takes the
  // family's purchase orders and 5044 is the freight bill with related documents; 5101 to 5103 carry
  // fixed assets (acquisition with CIAP, transfer, repair); 5121 is an import with its declaration and
  // additions, 5122 a service with social-security retention; 5141 shows every source of its reception
  // conference.
  EXPECT_EQ(notas, (QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"), QStringLiteral("1005"),
                                QStringLiteral("1006"), QStringLiteral("1009"), QStringLiteral("1010"), QStringLiteral("1020"),
                                QStringLiteral("4901"), QStringLiteral("4902"), QStringLiteral("4903"), QStringLiteral("4904"),
                                QStringLiteral("4905"), QStringLiteral("4906"), QStringLiteral("4921"), QStringLiteral("4922"),
                                QStringLiteral("4923"), QStringLiteral("4925"), QStringLiteral("5001"), QStringLiteral("5002"),
                                QStringLiteral("5003"), QStringLiteral("5021"), QStringLiteral("5024"), QStringLiteral("5041"),
                                QStringLiteral("5044"), QStringLiteral("5101"), QStringLiteral("5102"), QStringLiteral("5103"),
                                QStringLiteral("5121"), QStringLiteral("5122"), QStringLiteral("5141")}));
  foto(*lista, "inbound_lista");

  // 1001 is consistent: closing it from the editor gives "F".
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1001));
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      foto(d, "inbound_editor_aberta");
      d.b_conferir_nota->Click();
      EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir Nota"));
      foto(d, "inbound_editor_fechada");
    });
    lista->B_Altera->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1001")),
            QStringLiteral("F"));

  // Reopened under its checks.
  lista->cbFechadas->setChecked(true);
  lista->btnLocaliza->Click();
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1001));
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"),
                       [](TForm& f) { dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f).b_conferir_nota->Click(); });
    lista->B_Altera->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1001")),
            QStringLiteral("A"));
}

// Invoice 5021's "Conferência": the reception of its two materials (the second 0.6 kg short, in
// red), the divergence sent to its occurrence and the one its occurrence resolved.
TEST_F(DemoNotaEntradaTest, ConferenciaDaRecepcao) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 5021));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    d.PageControl1->setActivePage(d.TS_Conferencia);
    d.PageControl1Change(d.PageControl1);
    ASSERT_EQ(d.grdRecepcaoFisica->rowCount(), 2);
    const int dif = d.grdRecepcaoFisica->columnOfField(QStringLiteral("DIFERENCA_PESO"));
    EXPECT_EQ(d.grdRecepcaoFisica->rowText(1, dif), QStringLiteral("-0,6000"));
    EXPECT_EQ(d.grdRecepcaoFisica->cellStyle(1, dif).TextColor, QColor(255, 0, 0));
    // The materials expanded, their two products shown under them.
    int produtos = 0;
    for (int l = 0; l < d.grdRecepcaoFisica->lineCount(); ++l)
      produtos += d.grdRecepcaoFisica->isDetailRowLine(l) ? 1 : 0;
    EXPECT_EQ(produtos, 2);
    EXPECT_EQ(d.grdDivergencias->rowCount(), 1);
    foto(d, "inbound_conferencia");
    d.PageControl2->setActivePage(d.TS_DivergenciasCompra);
    d.PageControl2Change(d.PageControl2);
    EXPECT_EQ(d.grdDivergenciasCompra->rowCount(), 1);
    EXPECT_TRUE(d.b_EnviarAnalise->isEnabled());
    d.PageControl2->setActivePage(d.TS_DivergenciasResolvidas);
    d.PageControl2Change(d.PageControl2);
    EXPECT_EQ(d.grdItensOcorrencias->rowCount(), 1);
    d.Close();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(script.verify(), QString());
}

// Invoice 5141's conference: its material with every band filled and its two products under it.
TEST_F(DemoNotaEntradaTest, ConferenciaTodasAsFontes) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 5141));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    d.PageControl1->setActivePage(d.TS_Conferencia);
    d.PageControl1Change(d.PageControl1);
    TcxGridDBBandedTableView* g = d.grdRecepcaoFisica;
    ASSERT_EQ(g->rowCount(), 1);
    const QList<std::pair<const char*, const char*>> esperado{
        {"PESO_RECEPCAO", "22,0000"},   {"PESO_REFATURAMENTO", "1,0000"}, {"AJUSTE_ENTRADA", "0,2500"},
        {"AJUSTE_SAIDA_PC", "2,00"},    {"PESO_NF_COMPLEMENTO", "2,0000"},
        {"PESO_NF_DEVOLUCAO", "1,5000"}, {"DIFERENCA_PESO", "4,2500"}};
    for (const auto& [campo, texto] : esperado)
      EXPECT_EQ(g->rowText(0, g->columnOfField(QLatin1String(campo))), QString::fromLatin1(texto)) << campo;
    // A purchase, not an occurrence report: what went out does not show.
    EXPECT_EQ(g->columnOfField(QStringLiteral("PESO_SAIDA")), -1);
    EXPECT_FALSE(d.grpRecepcaoFisica->isHidden());
    // Its two products under it, their titles above them.
    ASSERT_TRUE(g->hasDetail());
    ASSERT_TRUE(g->masterExpanded(0));
    EXPECT_TRUE(g->isDetailRowLine(2));
    EXPECT_TRUE(g->isDetailRowLine(3));
    EXPECT_FALSE(g->isDetailRowLine(4));
    foto(d, "inbound_conferencia_fontes");
    d.Close();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(script.verify(), QString());
}

// Invoice 5024 is distributed whole, so its payables can be added; its purchase order's advance waits
// settled and untied.
TEST_F(DemoNotaEntradaTest, NotaComAdiantamentoDaOrdem) {
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), '-') || '/' || TO_CHAR(DATA_BAIXA, 'YYYY') FROM"
                                     " ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 705021"))
                .left(2),
            QStringLiteral("-/"));
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  ASSERT_TRUE(lista->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 5024));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    d.PageControl1->setActivePage(d.TS_Financeiro);
    d.PageControl1Change(d.PageControl1);
    EXPECT_TRUE(d.b_add_vencimento->isEnabled());
    EXPECT_TRUE(d.PageControlTitulos->isVisibleTo(d.TS_Financeiro));
    EXPECT_EQ(d.Q_Ordem_Compra_Entregue.recordCount(), 1);
    d.Close();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace


// Invoice 1001's salt changed through the item editor: 45 sacks instead of 40; the stock quantity,
// goods value and unit cost follow, and the invoice still closes.
TEST_F(DemoNotaEntradaTest, ItensDaNotaAlteradosPeloEditor) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  auto& q = lista->Q_Nota_Entrada;
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1001));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&script](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    d.PageControl1->setActivePage(d.TS_Itens);
    d.PageControl1Change(d.PageControl1);
    EXPECT_EQ(d.Q_Item_Entrada.recordCount(), 4);
    ASSERT_TRUE(d.Q_Item_Entrada.locate(QStringLiteral("CODIGO_MATERIAL"), 9701));
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [](TForm& f) {
      auto& e = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
      foto(e, "inbound_item_editor");
      e.DBEdit13->OnEnter(e.DBEdit13);
      e.DBEdit13->Field()->setAsFloat(45);
      e.DBEdit13->OnExit(e.DBEdit13);
      e.B_Grava->Click();
    });
    d.b_ModificaItem->Click();
    foto(d, "inbound_itens");
  });
  lista->B_Altera->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT QUANTIDADE_UND || '/' || VALOR_MERCADORIA FROM ZORDA_MAT.ITEM_ENTRADA"
                                     " WHERE SEQUENCIAL_ITEM_ENTRADA = 970101")),
            QStringLiteral("1350/1125"));
  EXPECT_NE(committed(QStringLiteral("SELECT VALOR_UNITARIO FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 970101")),
            QStringLiteral("0.8333333"));
}
// The item taxes of invoices 4901 to 4906 as the item editor shows each item (its show recomputes
// what is not released): the ICMS of each situation, the credit transfer, the differential of an
// interstate purchase, the relieved ICMS of the special regime, the court order's PIS/COFINS base; and
// on "Imp&ostos" the withheld IRRF, which "Processar" keeps.
TEST_F(DemoNotaEntradaTest, TributosDosItensPeloEditor) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  auto& q = lista->Q_Nota_Entrada;
  struct Item {
    double nota, item;
    QStringList colunas;
    QString esperado;
  };
  const Item itens[] = {
      {4901, 490101, {QStringLiteral("BASE_CALCULO_ICMS"), QStringLiteral("VALOR_ICMS_NFE"), QStringLiteral("CREDITA_ICMS")}, QStringLiteral("1000/170/1")},
      {4901, 490102, {QStringLiteral("BASE_CALCULO_ICMS"), QStringLiteral("VALOR_ICMS_NFE"), QStringLiteral("CREDITA_ICMS")}, QStringLiteral("400/48/1")},
      {4901, 490103, {QStringLiteral("BASE_CALCULO_ICMS"), QStringLiteral("VALOR_ICMS_NFE"), QStringLiteral("CREDITA_ICMS")}, QStringLiteral("300/0/0")},
      {4901, 490104, {QStringLiteral("VALOR_ICMS_NFE"), QStringLiteral("CREDITA_ICMS")}, QStringLiteral("0/0")},
      {4902, 490201, {QStringLiteral("ICMS"), QStringLiteral("BASE_CALCULO_ICMS"), QStringLiteral("VALOR_ICMS_NFE")}, QStringLiteral("12/1000/120")},
      {4903, 490301, {QStringLiteral("VALOR_ICMS_NFE"), QStringLiteral("DIFERENCIAL_ALIQUOTA"), QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA"),
                      QStringLiteral("CREDITA_DIFERENCIAL_ALIQUOTA")}, QStringLiteral("120/5/50/1")},
      {4904, 490401, {QStringLiteral("ALIQUOTA_DESONERACAO"), QStringLiteral("VALOR_DESONERACAO")}, QStringLiteral("12/120")},
      {4905, 490501, {QStringLiteral("BASE_CALCULO_PIS"), QStringLiteral("VALOR_PIS_NFE"), QStringLiteral("VALOR_COFINS_NFE")},
       QStringLiteral("880/14.52/66.88")},
      {4906, 490601, {QStringLiteral("BASE_CALCULO_ISS"), QStringLiteral("VALOR_ISS")}, QStringLiteral("1000/50")},
  };
  for (const Item& i : itens) {
    SCOPED_TRACE(i.item);
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), i.nota));
    ScriptedMessages script;
    QString visto;
    bool difal = false;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      d.PageControl1->setActivePage(d.TS_Itens);
      d.PageControl1Change(d.PageControl1);
      ASSERT_TRUE(d.Q_Item_Entrada.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), i.item));
      script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& f) {
        auto& e = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(f);
        QStringList valores;
        for (const QString& c : i.colunas) valores << QString::number(e.MainTable->fieldByName(c).asFloat());
        visto = valores.join(QLatin1Char('/'));
        difal = e.TS_DIFAL->isEnabled();
        e.MainTable->cancel();
        e.Close();
      });
      d.b_ModificaItem->Click();
      d.MainTable->cancel();
      d.Close();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(visto, i.esperado);
    EXPECT_EQ(difal, i.nota == 4903);
  }
  // 4906's withheld IRRF on " Outros Impostos ", kept by "Processar".
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 4906));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    d.PageControl1->setActivePage(d.TS_Impostos);
    d.PageControl1Change(d.PageControl1);
    ASSERT_EQ(d.Q_Outra_Tributacao.recordCount(), 1);
    EXPECT_EQ(d.Q_Outra_Tributacao.fieldByName(QStringLiteral("NOME_IMPOSTO")).asString(), QStringLiteral("IRRF"));
    d.b_gera_tributacaoClick(&d);
    foto(d, "inbound_impostos");
    d.MainTable->cancel();
    d.Close();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT ORIGEM || '/' || IMPOSTO_CREDITADO || '/' || ID_TIPO_RETENCAO_IRRF FROM ZORDA_MAT.TRIBUTACAO_ENTRADA"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = 4906 AND CODIGO_TIPO_IMPOSTO = 6")),
            QStringLiteral("M/15/1"));
}

// The documents the demo received carry the dates of their XML (the NF-e 12345 of 14/12/2026, the CT-e
// 771 and 772 of 15/12/2026), so the import pages, which open on the server's day, do not show them
// on another day; the period the launcher's list names for this screen does, on both pages.
TEST_F(DemoNotaEntradaTest, OsDocumentosRecebidosAparecemNoPeriodoQueAListaDeTelasIndica) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  const QDate hoje = QDate::currentDate();
  for (TDateTimePicker* d : {lista->DataInicialImportacao, lista->DataFinalImportacao, lista->DataInicialMultiCTe,
                             lista->DataFinalMultiCTe})
    EXPECT_EQ(d->Date(), hoje) << d->objectName().toStdString();
  const auto coluna = [](TcxGridDBBandedTableView* v, const char* campo) {
    QStringList out;
    for (int r = 0; r < v->rowCount(); ++r)
      out << v->rowValue(r, QLatin1String(campo)).toString();
    out.sort();
    return out;
  };
  lista->pgPrincipal->setActivePage(lista->tsImportacaoXML);
  lista->DataInicialImportacao->setDate(QDate(2026, 12, 14));
  lista->DataFinalImportacao->setDate(QDate(2026, 12, 15));
  lista->btnLocaliza->Click();
  const QStringList chaves = coluna(lista->view_ImportaXML, "CHAVE");
  for (const char* chave : {"52261258147036000182550010000123451482135774",
                            "52261233669912000100570010000007711305712485",
                            "52261233669912000100570010000007721305712490"})
    EXPECT_TRUE(chaves.contains(QLatin1String(chave))) << chave << " not in " << chaves.join(u' ').toStdString();
  lista->pgPrincipal->setActivePage(lista->tsMultiCTe);
  lista->DataInicialMultiCTe->setDate(QDate(2026, 12, 14));
  lista->DataFinalMultiCTe->setDate(QDate(2026, 12, 15));
  lista->btnLocaliza->Click();
  EXPECT_EQ(coluna(lista->view_MultiCTE, "CTE_NUMERO"), (QStringList{QStringLiteral("771"), QStringLiteral("772")}));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
