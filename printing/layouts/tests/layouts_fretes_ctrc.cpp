// The freight bill family: the built-in bill form, captured and compared with the page written from
// its position table; the observation block at 8 lines per inch; the layout named by "imprime_ctrc"
// (a test export given the list, a name not exported); the manifest conference report (33 items to
// a page, the manifests marked printed only once the job went out).

#include "transport/integrations/tests/fretesfixture.h"

#include "framework/PrintDispatch.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "printing/layouts/freight/U_Impressao_CTRC.h"
#include "transport/integrations/U_Fretes_CTRC.h"

#include <QApplication>
#include <dlfcn.h>

using namespace zorda::framework;
using namespace zorda::transport::integrations;
using zorda::printing::MatrixCapture;

namespace {

TF_Fretes_CTRC* g_listaRecebida = nullptr;
void layoutTesteCTRC(zorda::ui::LibraryGlobal<TF_Fretes_CTRC>* lista) { g_listaRecebida = lista ? lista->get() : nullptr; }
TApplication* g_app = nullptr;

}  // namespace

ZORDA_PRINT_EXPORT(g_app, FreteCTRC, ex_impressao_ctrc_teste, layoutTesteCTRC)

namespace {

// The preview that fails when asked to (the job closing with an error).
class Dialogos : public zorda::printing::ScriptedPrintDialogs {
 public:
  bool falhaNaVisualizacao = false;
  bool matrixPreview(const zorda::printing::MatrixDocument& d, zorda::printing::TStatBut b) override {
    if (falhaNaVisualizacao)
      throw zorda::ui::Error(QStringLiteral("impressora desligada"));
    return ScriptedPrintDialogs::matrixPreview(d, b);
  }
};

class FretesImpressaoTest : public testes::FretesTest {
 protected:
  void SetUp() override {
    FretesTest::SetUp();
    g_app = &app;
    zorda::layouts::frete::InstalaImpressaoFretes(true);
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (30, 'Maringa', 'PR')");
    exec("UPDATE ZORDA_VEN.ENTIDADE SET RG_INSCRICAO = 'ISENTO' WHERE ID_ENTIDADE = 501");
    exec("UPDATE ZORDA_VEN.ENTIDADE SET RG_INSCRICAO = '9012345' WHERE ID_ENTIDADE = 502");
    exec("UPDATE ZORDA_VEN.ENTIDADE SET RG_INSCRICAO = '123456' WHERE ID_ENTIDADE = 503");
    frete(1, 123, "I");
    exec("UPDATE ZORDA_PEC.FRETE_CTRC SET DATA_EMISSAO = :d, CODIGO_FRETE = 0, QUEMPAGA = 1,"
         " ENDERECO_DESTINATARIO = 'AV BRASIL 500', CIDADE_DESTINATARIO = 'LONDRINA', UF_DESTINATARIO = 'PR',"
         " ID_ENTIDADE_CONSIGNATARIO = 503, ENDERECO_CONSIGNATARIO = 'RUA DOIS 20', CIDADE_CONSIGNATARIO = 'MARILIA',"
         " UF_CONSIGNATARIO = 'SP', QTDE_VOLUMES = 40, ESPECIE = 'CAIXAS', PESO_FATURA = 12345.6, M3_LITROS = '2,5',"
         " NOTA_SAIDA_TRANSPORTADA = 4501, TOTAL_FATURA = 5000, MARCA_VEICULO = 'VOLVO', PLACA = 'ABC 1D23', ID_CIDADE_PLACA = 10,"
         " PESO_FRETE = 1000, VALOR_SUBTOTAL = 87.5, VALOR_SEC_CAT = 0, VALOR_DESPESAS = 0, VALOR_PEDAGIO = 12.3, VALOR_OUTROS = 0,"
         " VALOR_TOTAL = 99.8, BASE_CALCULO = 99.8, ALIQUOTA = 12, VALOR_ICMS = 11.976, OBSERVACAO = :o, NUMERO_RNTRC = '12345678',"
         " SEGURADORA = 'SEGURA SA', NUMERO_APOLICE = '998877', RESPONSAVEL_SEGURO = 3",
         {{"d", QDateTime(QDate(2026, 3, 5), QTime(0, 0))}, {"o", QStringLiteral("CARGA REFRIGERADA\r\nNAO EMPILHAR")}});
  }
  void TearDown() override {
    if (lista_)
      lista_->Free();
    lista_ = nullptr;
    zorda::layouts::frete::InstalaImpressaoFretes(false);
    setLibraryExports(&app, {});
    FretesTest::TearDown();
  }
  // The list over March 2026's printed (or pending) bills, with the bills of those numbers selected.
  TF_Fretes_CTRC* lista(const QList<int>& numeros = {123}, bool pendentes = false) {
    if (lista_)
      lista_->Free();
    lista_ = zorda::ui::create<TF_Fretes_CTRC>(&app);
    F_Fretes_CTRC = lista_;
    lista_->Show();
    lista_->DateEdit1->setDate(QDate(2026, 3, 1));
    lista_->DateEdit2->setDate(QDate(2026, 3, 31));
    lista_->CheckBox_Pendentes->setChecked(pendentes);
    lista_->CheckBox_Impressos->setChecked(!pendentes);
    lista_->FiltrarTipo();
    lista_->DBGrid1->ClearSelection();
    for (int row = 0; row < lista_->DBGrid1->rowCount(); ++row)
      if (numeros.contains(lista_->DBGrid1->rowValue(row, QStringLiteral("NUMERO_CTRC")).toInt()))
        lista_->DBGrid1->selectRow(row);
    EXPECT_TRUE(lista_->Q_Fretes.locate(QStringLiteral("NUMERO_CTRC"), numeros.first()));
    return lista_;
  }
  const zorda::printing::MatrixDocument& documento(int i = 0) {
    EXPECT_GT(captura.documents().size(), i);
    return captura.documents().at(i).document;
  }
  // The invoices of a manifest of bill 1: n invoices of company 1 for customer 2.
  void manifestoCom(int n) {
    exec("INSERT INTO ZORDA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, OBSERVACAO, ID_FRETE_CTRC,"
           " CODIGO_EMPRESA) VALUES (1, 42, 'G', 'LACRE 77', 1, 1)");
    for (int i = 1; i <= n; ++i) {
      exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, VALOR_TOTAL, CODIGO_CLIENTE)"
             " VALUES (:s, :n, 1, '1', :v, 2)",
             {{"s", 1000 + i}, {"n", 7000 + i}, {"v", 100.5 + i}});
      exec("INSERT INTO ZORDA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)"
             " VALUES (:i, :s, 0, 1)",
             {{"i", i}, {"s", 1000 + i}});
    }
  }
  Dialogos dialogos;
  MatrixCapture captura;
  TF_Fretes_CTRC* lista_ = nullptr;
};

// What the form places for the fixture bill, line by line from the position table.
const QStringList kPaginaCTRC = {
    "3,77 [normal] 000123",
    "6,79 [normal] 0",
    "7,57 [normal] Marilia",
    "7,74 [normal] 05",
    "7,78 [normal] 03",
    "7,81 [normal] 2026",
    "9,13 [normal] Frigorifico Modelo",
    "10,13 [normal] Rua Um 10",
    "11,13 [normal] Cidade",
    "11,65 [normal] SP",
    "12,13 [normal] 11.111.111/0001-91",
    "12,61 [normal] ISENTO",
    "14,13 [normal] Mercado Londrina",
    "15,13 [normal] AV BRASIL 500",
    "16,13 [normal] LONDRINA",
    "16,65 [normal] PR",
    "17,13 [normal] 33.333.333/0001-91",
    "17,61 [normal] 9012345",
    "19,8 [comp17] Transportes Modelo",
    "20,8 [comp17] RUA DOIS 20",
    "21,8 [comp17] MARILIA - SP",
    "22,26 [normal] X",
    "23,18 [comp17] CNPJ:22.222.222/0001-91 I.E.:123456",
    "23,77 [normal] 000123",
    "27,5 [normal] CARNE BOVINA",
    "27,20 [normal] 40",
    "27,29 [normal] CAIXAS",
    "27,47 [normal] 12345,60",
    "27,57 [normal] 2,5",
    "27,62 [normal] 004501",
    "27,77 [normal] 5000,00",  // ends on column 83
    "31,5 [normal] VOLVO",
    "31,25 [normal] ABC 1D23",
    "31,49 [normal] Marilia",  // ends on column 55
    "31,78 [normal] SP",       // ends on column 79
    "35,5 [comp17] 1000,00",
    "35,16 [normal] 87,50",
    "35,26 [comp17] 0,00",
    "35,29 [comp17] 0,00",
    "35,32 [comp17] 12,30",
    "35,35 [comp17] 0,00",
    "35,44 [normal] 99,80",
    "35,59 [normal] 99,80",
    "35,68 [normal] 12,0",
    "35,79 [normal] 11,98",
    "38,6 [normal] Marilia",
    "38,46 [normal] Londrina",
    // "CARGA REFRIGERADA  NAO EMPILHAR RNTRC 12345678 SEGURADORA SEGURA SA APOLICE 998877 RESPONSAVEL SEGURO
    // DESTINATARIO": 54, then 56 characters a line.
    "40,59 [comp20] CARGA REFRIGERADA  NAO EMPILHAR RNTRC 12345678 SEGURAD",
    "41,57 [comp20] ORA SEGURA SA APOLICE 998877 RESPONSAVEL SEGURO DESTINAT",
    "42,57 [comp20] ARIO",
};

TEST_F(FretesImpressaoTest, TheBillsFormIsItsPositionTableWithTheObservationAtEightLinesPerInch) {
  TF_Fretes_CTRC* l = lista();
  zorda::layouts::frete::ImprimeFretesCTRC(*l);
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = documento();
  ASSERT_EQ(doc.pages.size(), 1);
  const auto& p = doc.pages.first();
  EXPECT_EQ(p.lines, 48);
  EXPECT_EQ(p.columns, 100);
  EXPECT_EQ(p.placedTexts(), kPaginaCTRC);
  // Lines 40 to 46 at 8 lpi, the form's own 6 lpi from line 47.
  ASSERT_EQ(p.spacing.size(), 2);
  EXPECT_EQ(p.spacing.at(0).fromLine, 40);
  EXPECT_EQ(p.spacing.at(0).lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(p.spacing.at(1).fromLine, 47);
  EXPECT_EQ(p.spacing.at(1).lpp, zorda::printing::TLinha::Seis);
  EXPECT_EQ(l->RDprint1.TamanhoQteLPP, zorda::printing::TLinha::Seis);
  const QStringList grade = p.grid();
  EXPECT_EQ(grade.at(2), QString(76, QLatin1Char(' ')) + QStringLiteral("000123"));
  EXPECT_EQ(grade.at(26), QStringLiteral("    CARNE BOVINA   40       CAIXAS            12345,60  2,5  004501         5000,00"));
}

TEST_F(FretesImpressaoTest, ImprimeGeneratesTheInvoiceThenPrintsTheBuiltInFormToThePrinter) {
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET SITUACAO = 'P'");
  TF_Fretes_CTRC* l = lista({123}, true);
  ASSERT_TRUE(l->B_Print->isVisible());
  ASSERT_TRUE(l->B_Print->isEnabled());
  l->B_Print->Click();
  // No title due for this payer: the invoice with both sides zero, the bill printed in the database.
  EXPECT_TRUE(chamadas().startsWith(QStringLiteral("GERA_NOTA(1|0||"))) << chamadas().toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NVL2(SEQUENCIAL_NOTA_FRETE, 'NF', '-') FROM ZORDA_PEC.FRETE_CTRC")),
            u"I:NF");
  // Then the form itself, straight to the printer.
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_NE(captura.documents().first().destination.toString(), u"preview");
  ASSERT_EQ(documento().pages.size(), 1);
  EXPECT_EQ(documento().pages.first().placedTexts(), kPaginaCTRC);
  // The list is read again: the printed bill left the pending ones.
  EXPECT_EQ(l->Q_Fretes.recordCount(), 0);
}

TEST_F(FretesImpressaoTest, WithoutConsigneeOrRateTheirPlacesStayBlank) {
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET ID_ENTIDADE_CONSIGNATARIO = NULL, ENDERECO_CONSIGNATARIO = NULL,"
       " CIDADE_CONSIGNATARIO = NULL, UF_CONSIGNATARIO = NULL, ALIQUOTA = 0, QUEMPAGA = 0");
  zorda::layouts::frete::ImprimeFretesCTRC(*lista());
  const auto& p = documento().pages.first();
  const QStringList grade = p.grid();
  EXPECT_EQ(grade.at(18), QString());
  EXPECT_EQ(grade.at(19), QString());
  EXPECT_EQ(grade.at(20), QString(8, QLatin1Char(' ')) + QLatin1Char('-'));
  EXPECT_EQ(grade.at(21), QString(14, QLatin1Char(' ')) + QLatin1Char('X'));
  EXPECT_EQ(grade.at(22), QString(76, QLatin1Char(' ')) + QStringLiteral("000123"));
  for (const QString& t : p.placedTexts())
    EXPECT_FALSE(t.startsWith(QLatin1String("35,59 ")) || t.startsWith(QLatin1String("35,68 ")) || t.startsWith(QLatin1String("35,79 ")))
        << qPrintable(t);
}

TEST_F(FretesImpressaoTest, AnObservationOfOver400CharactersPrintsItsFirst390) {
  const auto padrao = [](int n, char inicio) {
    QString t;
    for (int i = 0; i < n; ++i)
      t += QLatin1Char(char(inicio + i % 10));
    return t;
  };
  // The observation at its 200 characters and every insurance field at its size: 418 characters.
  const QString obs = padrao(200, 'A'), rntrc = padrao(20, '0'), seguradora = padrao(60, 'K'), apolice = padrao(30, '0'),
                averbacao = padrao(40, 'a');
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET OBSERVACAO = :o, NUMERO_RNTRC = :r, SEGURADORA = :s, NUMERO_APOLICE = :p, AVERBACAO = :a,"
       " RESPONSAVEL_SEGURO = 0",
       {{"o", obs}, {"r", rntrc}, {"s", seguradora}, {"p", apolice}, {"a", averbacao}});
  const QString inteira = obs + " RNTRC " + rntrc + " SEGURADORA " + seguradora + " APOLICE " + apolice + " AVERBACAO " + averbacao +
                          " RESPONSAVEL SEGURO REMETENTE";
  ASSERT_EQ(inteira.size(), 418);
  zorda::layouts::frete::ImprimeFretesCTRC(*lista());
  QStringList observacao;
  QString impresso;
  for (const QString& t : documento().pages.first().placedTexts())
    if (t.contains(QLatin1String("[comp20]"))) {
      observacao << t.section(QLatin1Char(' '), 0, 1);
      impresso += t.section(QLatin1Char(' '), 2);
    }
  EXPECT_EQ(observacao, QStringList({"40,59 [comp20]", "41,57 [comp20]", "42,57 [comp20]", "43,57 [comp20]", "44,57 [comp20]",
                                     "45,57 [comp20]", "46,57 [comp20]"}));
  EXPECT_EQ(impresso, inteira.left(390));
}

TEST_F(FretesImpressaoTest, SeveralBillsEachOnItsPageThenTheListIsRefreshed) {
  frete(2, 124, "I");
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET DATA_EMISSAO = :d WHERE ID_FRETE_CTRC = 2", {{"d", QDateTime(QDate(2026, 3, 6), QTime(0, 0))}});
  TF_Fretes_CTRC* l = lista({123, 124});
  // The preview of "&Visualiza": the layout with its print button inactive; nothing generated.
  l->B_Visualiza->Click();
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().first().destination.toString(), u"preview");
  EXPECT_EQ(dialogos.matrixPreviewButtons.value(0), zorda::printing::TStatBut::Inativo);
  const auto& doc = documento();
  ASSERT_EQ(doc.pages.size(), 2);
  EXPECT_EQ(doc.pages.at(0).placedTexts().first(), u"3,77 [normal] 000123");
  EXPECT_EQ(doc.pages.at(1).placedTexts().first(), u"3,77 [normal] 000124");
  EXPECT_EQ(chamadas(), QString());
}

// The preview of the bills offers the printer's set-up under its caption "Configuração".
TEST_F(FretesImpressaoTest, ThePreviewOffersTheSetUpUnderItsCaption) {
  TF_Fretes_CTRC* l = lista({123});
  dialogos.pressSetupInPreview = true;
  l->B_Visualiza->Click();
  ASSERT_EQ(dialogos.matrixPreviewSetupButtons.size(), 1);
  EXPECT_EQ(dialogos.matrixPreviewSetupButtons.first(), zorda::printing::TStatBut::Ativo);
  EXPECT_EQ(dialogos.setupCaptions, QStringList{QString::fromUtf8("Configuração")});
}

TEST_F(FretesImpressaoTest, TheConfiguredLayoutIsTheExportGivenTheListOrItsFailure) {
  setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW), {entradaImpressao<PrintFamily::FreteCTRC>("ex_impressao_ctrc_teste", &layoutTesteCTRC)}});
  exec("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_CTRC = ' ex_impressao_ctrc_teste '");
  if (valor("SELECT COUNT(*) FROM ZORDA.CONFIG_ZORDA") == u"0")
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (IMPRIME_CTRC) VALUES (' ex_impressao_ctrc_teste ')");
  TF_Fretes_CTRC* l = lista();
  g_listaRecebida = nullptr;
  l->B_Visualiza->Click();
  EXPECT_EQ(g_listaRecebida, l);
  EXPECT_TRUE(captura.documents().isEmpty());
  // A name the library does not export: the list's text, nothing printed.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_CTRC = 'ex_impressao_ctrc_outro'");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!\n"
                                      "Motivo: a biblioteca não tem o layout \"ex_impressao_ctrc_outro\" para esta impressão."));
  l->B_Visualiza->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
}

TEST_F(FretesImpressaoTest, TheConferenceReportHoldsThirtyThreeItemsAPage) {
  struct Caso {
    int itens;
    int paginas;
    int ultimaPagina;  // items on the last page
  };
  for (const Caso c : {Caso{35, 2, 2}, Caso{33, 2, 0}, Caso{1, 1, 1}}) {
    SCOPED_TRACE(c.itens);
    exec("DELETE FROM ZORDA_PEC.ITEM_MANIFESTO_CARGA");
    exec("DELETE FROM ZORDA_PEC.MANIFESTO_CARGA");
    exec("DELETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA > 1000");
    manifestoCom(c.itens);
    captura.clear();
    TF_Fretes_CTRC* l = lista();
    ASSERT_TRUE(l->SpeedButton2->isEnabled());
    l->SpeedButton2->Click();
    ASSERT_EQ(captura.documents().size(), 1);
    EXPECT_EQ(captura.documents().first().destination.toString(), u"preview");
    const auto& doc = documento();
    ASSERT_EQ(doc.pages.size(), c.paginas);
    EXPECT_EQ(doc.pages.first().lines, 51);
    EXPECT_EQ(doc.pages.first().columns, 170);
    const QDate hoje = QDate::currentDate();
    const QString mes = zorda::rotinas::NomeMes(hoje.month()).toUpper();
    const QStringList p1 = doc.pages.first().placedTexts();
    const QStringList cabecalho = {"0,1 [normal]  ",
                                   "1,1 [comp12]  ",
                                   "3,60 [comp17] PLACA:",
                                   "3,68 [comp17] ABC 1D23",
                                   "4,123 [comp17] Marilia",
                                   "4,151 [comp12] 000042",
                                   "5,122 [comp17] " + hoje.toString("dd"),
                                   "5,125 [comp17] DE",
                                   "5,128 [comp17] " + mes,
                                   "5,141 [comp17] DE",
                                   "5,144 [comp17] " + hoje.toString("yyyy")};
    EXPECT_EQ(p1.mid(0, 11), cabecalho);
    // The first item: bill, series U, invoice, its series, its value ending on column 58 (17 cpi on 20).
    EXPECT_EQ(p1.mid(11, 7), QStringList({"9,2 [comp17] 123", "9,17 [comp17] U", "9,25 [comp17] 7001", "9,39 [comp17] 1",
                                          "9,52 [comp17] 101,50", "9,65 [comp17] Frigorifico Modelo", "9,115 [comp17] Mercado Londrina"}));
    const QStringList rodape = {"45,2 [comp17] LACRE 77",   "45,114 [comp17] Marilia", "45,131 [comp17]  / ",
                                "45,134 [comp17] " + hoje.toString("dd"), "45,137 [comp17] DE", "45,140 [comp17] " + mes,
                                "45,150 [comp17] DE",        "45,153 [comp17] " + hoje.toString("yyyy")};
    const int naPrimeira = std::min(c.itens, 33);
    EXPECT_EQ(p1.size(), 11 + 7 * naPrimeira + 8);
    EXPECT_EQ(p1.mid(p1.size() - 8), rodape);
    EXPECT_TRUE(p1.at(11 + 7 * (naPrimeira - 1)).startsWith(QStringLiteral("%1,2 ").arg(8 + naPrimeira)));
    if (c.paginas == 2) {
      const QStringList p2 = doc.pages.at(1).placedTexts();
      // The header only before an item: the page after exactly 33 holds the footer alone.
      EXPECT_EQ(p2.size(), (c.ultimaPagina ? 11 : 0) + 7 * c.ultimaPagina + 8);
      EXPECT_EQ(p2.mid(p2.size() - 8), rodape);
    }
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_PEC.MANIFESTO_CARGA")), u"I");
  }
}

TEST_F(FretesImpressaoTest, AReportWithoutItemsIsAnEmptyPreviewAndStillMarksTheManifests) {
  manifestoCom(0);
  lista()->SpeedButton2->Click();
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_TRUE(documento().pages.first().texts.isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_PEC.MANIFESTO_CARGA")), u"I");
}

TEST_F(FretesImpressaoTest, AReportThatFailsLeavesTheManifestsAsTheyWere) {
  manifestoCom(3);
  dialogos.falhaNaVisualizacao = true;
  TF_Fretes_CTRC* l = lista();
  EXPECT_THROW(l->SpeedButton2->Click(), zorda::ui::Error);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_PEC.MANIFESTO_CARGA")), u"G");
  EXPECT_FALSE(l->RDprint.isOpen());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
