// The Gorvant sheet layouts of the standalone invoice: the fixture invoice's page on each form,
// compared with the page the position tables describe, and the frame's rules as a table of cases.

#include "avulsatest.h"

#include "framework/PrintDialog.h"
#include "framework/PrintDispatch.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

using namespace zorda::layouts::avulsa;

namespace {

// Prints fixture invoices through the Gorvant layouts and compares the captured page, entry by
// entry, with expected texts of the form "line,column [font] text", then reads the database to see
// what the print recorded. A test inserts an invoice with its items and titles, calls imprime with
// a layout function and the invoice sequences, and checks the pages, the invoice status, the title
// numbers and the number sequence. Database and capture are shared by the prints of one test, so a
// test that prints twice clears the capture in between, and sets SITUACAO back to 'G' where a
// second recording has to show.
QString esq(const QString& t, int largura) { return t.leftJustified(largura); }

// The header, amount, totals and stub of the fixture invoice 1234 on the main plant's form.
QStringList paginaGorvant() {
  // Leading blanks belong to the expected text: amounts are right-aligned in their field, so "
  // 2.250,00" and "    500,00" both fill ten characters. Dropping a blank here makes the
  // comparison fail although the printed number is the same.
  QStringList p = {
      "6,98 [normal] XX",
      "4,98 [comp12] 001234",
      "12,1 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "12,52 [normal] 5.101",
      "16,1 [normal] 1 - MERCADO BOM PRECO LTDA",
      "16,96 [normal] 12.345.678/0001-95",
      "16,140 [normal] 04/03/2024",
      "19,1 [normal] RUA DAS FLORES 100",
      "19,83 [normal] CENTRO",
      "19,112 [normal] 86000-000",
      "19,140 [normal] 04/03/2024",
      "21,1 [normal] LONDRINA",
      "21,61 [normal] (43) 3333-4444",
      "21,89 [normal] PR",
      "21,96 [normal] 9012345678",
      "21,140 [normal] 10:00:00",
      "25,14 [normal] QUATRO MIL E QUINHENTOS REAIS",
      "25,101 [normal] 123-1",
      "25,123 [normal] 03/04/2024",
      "25,145 [normal]   2.250,00",
      "26,101 [normal] 123-2",
      "26,123 [normal] 03/05/2024",
      "26,145 [normal]   2.250,00",
      "27,101 [normal] 123-3",
      "27,123 [normal] 03/06/2024",
      "27,145 [normal]     500,00",
      "28,101 [normal] 123-4",
      "28,123 [normal] 03/07/2024",
      "28,145 [normal]     500,00",
      "29,101 [normal] 123-5",
      "29,123 [normal] 03/08/2024",
      "29,145 [normal]     500,00",
      "56,19 [normal] 4.500,00",
      "56,50 [normal] 480,00",
      "56,85 [normal] 0,00",
      "56,115 [normal] 0,00",
      "56,145 [normal] 4.500,00",
      "59,19 [normal] 0,00",
      "59,50 [normal] 0,00",
      "59,85 [normal] 0,00",
      "59,115 [normal] 0,00",
      "59,145 [normal] 4.500,00",
      "63,2 [normal] O PROPRIO",
      "63,95 [normal] 2",
      "63,100 [comp12] ABC1234",
      "68,11 [normal] 10",
      "68,20 [normal] CAIXAS",
      "68,120 [normal] 110,50",
      "68,146 [normal] 100,00",
      "71,2 [normal] MERCADORIA PRODUZIDA POR GORVANT ALIMENTOS 1 SIF 121",
      "72,81 [normal]    5101",
      "72,90 [normal]     3.000,00",
      "72,103 [normal] " + esq("ICMS NORMAL", 22),
      "72,128 [normal]       360,00",
      "72,145 [normal] 12,00",
      "73,81 [normal]    5102",
      "73,90 [normal]     1.000,00",
      "73,103 [normal] " + esq("ICMS REVENDA", 22),
      "73,128 [normal]       120,00",
      "73,145 [normal] 12,00",
      "74,81 [normal]    5405",
      "74,90 [normal]       500,00",
      "74,103 [normal] " + esq("ICMS ST", 22),
      "74,128 [normal]         0,00",
      "74,145 [normal] 0,00",
      "75,2 [normal] PEDIDO DO CLIENTE 77",
      "77,84 [normal] A1-02010001",
      "77,100 [normal] A2-02010002",
      "77,116 [normal] A3-02010003",
      "77,132 [normal] A4-02010004",
      "78,84 [normal] A5-02010005",
      "78,100 [normal] A6-02010006",
      "78,116 [normal] A7-02010007",
      "78,132 [normal] A8-02010008",
      "86,36 [normal] Cliente: 1 - MERCADO BOM PRECO LTDA",
      "86,104 [normal] Valor Total: 4.500,00",
  };
  // Items from line 33: product i with i pieces, 10 i kg, unit price 10, total 100 i.
  const char* const pecas[] = {"001", "002", "003", "004", "005", "006", "007", "008", "009"};
  // Weights are padded to six characters and totals to ten, as the form right-aligns them.
  const char* const pesos[] = {" 10,00", " 20,00", " 30,00", " 40,00", " 50,00", " 60,00", " 70,00", " 80,00", " 90,00"};
  const char* const totais[] = {"    100,00", "    200,00", "    300,00", "    400,00", "    500,00",
                                "    600,00", "    700,00", "    800,00", "    900,00"};
  for (int i = 0; i < 9; ++i) {
    const QString l = QString::number(33 + i);
    p << l + ",1 [normal]     10" + QString::number(i + 1) << l + ",11 [normal] PRODUTO " + QString::number(i + 1)
      << l + ",60 [normal]     " + pecas[i] << l + ",70 [normal] A" + QString::number(i + 1) << l + ",76 [normal] 000"
      << l + ",84 [normal] KG" << l + ",97 [normal] " + pesos[i] << l + ",113 [normal]    10,0000"
      << l + ",135 [normal] " + totais[i] << l + ",149 [normal] 12,0" << l + ",155 [normal] 0,0";
  }
  // The list is returned in the order it was built, with the items last, so a caller has to pass
  // it through ordena before comparing it with pagina().
  return p;
}

// Fixture for the general form. Its readers squeeze a whole table state into one string, so a
// single comparison also catches rows that should not have changed.
class Gorvant : public AvulsaTest {
 public:
  // Hides the base version to add the additional observation, which the expected page shows at
  // 75,2. The base call has to come first, because the UPDATE needs the invoice row to exist.
  void notaDaPagina(int seq, int numero, int emp = 1) {
    AvulsaTest::notaDaPagina(seq, numero, emp);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77' WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("s"), seq}});
  }
  // Gives each invoice with its status in sequence order, such as "7001:I,7002:I,7003:G". In these
  // tests 'G' is an invoice still to be recorded and 'I' one that has been printed.
  QString situacoes() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  // Ordered by the title's key and not by its number, so the order stays that of the fixture when
  // printing renumbers the titles.
  QString titulos() {
    return committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                    " FROM ZORDA_FIN.TITULO_RECEBER"));
  }
  // The last number recorded for the company. The fixture starts it at 999, so 999 after a print
  // means that nothing was recorded.
  QString sequencia(int emp = 1) {
    return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(emp));
  }
};

// Checks one print from end to end: page geometry, each entry on the page, and the three things
// recorded afterwards.
TEST_F(Gorvant, APaginaDaNotaEAPosImpressao) {
  notaDaPagina(7001, 1234);
  // Five title slots from the amount's line: a sixth title, due last, is left out.
  for (int t = 3; t <= 6; ++t)
    titulo(70010 + t, 7001, QStringLiteral("123-%1").arg(t), QStringLiteral("03/%1/2024").arg(t + 3, 2, 10, QLatin1Char('0')), 500);
  // A true result means the layout returned normally; the tests of refused or stopped prints
  // expect false from the same call.
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvant, {7001}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 1);
  EXPECT_EQ(doc.pages.at(0).lines, 86);
  EXPECT_EQ(doc.pages.at(0).columns, 160);
  EXPECT_EQ(doc.pages.at(0).lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(doc.pages.at(0).pitch, zorda::printing::TSize::S20cpp);
  // Both sides are sorted as text, so the order in which the layout emits its entries does not
  // matter, while a missing, extra or shifted entry still fails.
  EXPECT_EQ(pagina(), ordena(paginaGorvant()));
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I"));
  // The page carries the old numbers, 123-1 and so on, while the table ends with 1234-1 to 1234-6:
  // the titles take the invoice's number when the print is recorded. The sixth is renumbered too,
  // although the page had no slot for it.
  EXPECT_EQ(titulos(), QStringLiteral("1234-1,1234-2,1234-3,1234-4,1234-5,1234-6"));
  EXPECT_EQ(sequencia(), QStringLiteral("1234"));
}

// The item-area lines: n one-line items, with or without a CIF freight line; where the freight line
// lands, and whether the invoice prints and is recorded.
struct CasoLimite {
  // One-line items put on the invoice.
  int itens;
  bool cif;
  // Expected result of the call; when false, the invoice must also keep status 'G' and the message
  // must appear.
  bool imprime;
  int linhaFrete;  // 0: no freight line
};

class GorvantLimite : public Gorvant, public ::testing::WithParamInterface<CasoLimite> {};

// Each case checks the message, the result and the status, and for an invoice that prints, the
// line of the freight text as well.
TEST_P(GorvantLimite, LinhasDaAreaDeItens) {
  const CasoLimite c = GetParam();
  // A freight value of 50 is what brings out the CIF line; with 0 the page must not have one.
  nota(7001, 1234, 1, QStringLiteral("G"), 4500, c.cif ? 50 : 0);
  // Products cycle through 1 to 9, so the tenth item is product 1 again. Repeated products still
  // take a line each, otherwise 21 items would fit.
  for (int i = 0; i < c.itens; ++i)
    linha(7001, 1 + i % 9, 1, 1, 1);
  // The script is not passed to imprime, so it has to exist before the call. In the printing cases
  // it holds no expectation.
  zorda::ui::ScriptedMessages script;
  if (!c.imprime)
    script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_EQ(imprime(ImprimeNotaAvulsaGorvant, {7001}), c.imprime);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(situacoes(), c.imprime ? QStringLiteral("7001:I") : QStringLiteral("7001:G"));
  if (!c.imprime) {
    EXPECT_EQ(paginas(), 0);  // nothing of the stopped invoice prints
    return;
  }
  // The text starts at the column, without a line number, so that endsWith finds the freight line
  // wherever it lands. The exact check below puts the expected line in front, giving "51,11
  // [normal] ..." for 17 items.
  const QString frete = QStringLiteral(",11 [normal] VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
  const QStringList p = pagina();
  const bool achou = std::any_of(p.begin(), p.end(), [&](const QString& t) { return t.endsWith(frete); });
  // Works in both directions: a case with linhaFrete 0 fails if a freight line turns up anywhere
  // on the page.
  EXPECT_EQ(achou, c.linhaFrete > 0);
  if (c.linhaFrete > 0) {
    EXPECT_TRUE(p.contains(QString::number(c.linhaFrete) + frete));
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, GorvantLimite,
                         ::testing::Values(CasoLimite{20, false, true, 0}, CasoLimite{21, false, false, 0},
                                           CasoLimite{17, true, true, 51},   // blank line before the freight line
                                           CasoLimite{18, true, true, 52},   // blank line: 18 lines used
                                           CasoLimite{19, true, true, 52},   // no blank line at 19
                                           CasoLimite{20, true, false, 0})); // the freight line makes 21

// A client's name longer than the stub: "Cliente: " and the name cut to 60 characters together.
TEST_F(Gorvant, NomeLongoNoCanhotoCortadoEm60) {
  notaDaPagina(7001, 1234);
  const QString nome = QStringLiteral("SUPERMERCADO BOM PRECO COMERCIO DE ALIMENTOS E CARNES DO NORTE DO PARANA LTDA");
  // The name is stored in two tables; changing both keeps the test independent of which one the
  // stub is read from.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET NOME = :n"), {{QStringLiteral("n"), nome}});
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = :n"), {{QStringLiteral("n"), nome}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvant, {7001}));
  QStringList canhoto;
  // Collects every entry at the stub's position, so the comparison also proves that there is just
  // one and that the rest of the name is not printed on top of it.
  for (const QString& t : pagina())
    if (t.startsWith(QLatin1String("86,36 ")))
      canhoto << t;
  // "Cliente: " takes 9 characters and "1 - " another 4, which leaves 47 for the name. The 60th
  // character is the blank after "E", so the trailing blank in the expected text is needed.
  EXPECT_EQ(canhoto,
            QStringList{QStringLiteral("86,36 [normal] Cliente: 1 - SUPERMERCADO BOM PRECO COMERCIO DE ALIMENTOS E ")});
}

// An amount chosen so that its wording is longer than one line. The titles start on the last line
// of the wording, one lower than on the usual page.
TEST_F(Gorvant, ValorPorExtensoEmDuasLinhasDesceOsTitulos) {
  nota(7001, 1234, 1, QStringLiteral("G"), 987654.32);
  for (int t = 1; t <= 6; ++t)
    titulo(70010 + t, 7001, QStringLiteral("123-%1").arg(t), QStringLiteral("0%1/04/2024").arg(t), 100);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvant, {7001}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(QStringLiteral("25,14 [normal] NOVECENTOS E OITENTA E SETE MIL, SEISCENTOS E CINQUENTA E QUATRO REAIS E TRINTA ")))
      << p.join(u'\n').toStdString();
  EXPECT_TRUE(p.contains(QStringLiteral("26,14 [normal] E DOIS CENTAVOS")));
  for (int t = 1; t <= 5; ++t)
    EXPECT_TRUE(p.contains(QStringLiteral("%1,101 [normal] 123-%2").arg(25 + t).arg(t))) << t;
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& x) { return x.endsWith(QStringLiteral("123-6")); }));
}

// Company 15 has a SIF, yet the general form leaves out the produced-by text for it.
TEST_F(Gorvant, EmpresaQuinzeSemProduzidoPorNaMatriz) {
  nota(7001, 1234, 15);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvant, {7001}));
  const QStringList p = pagina();
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& x) { return x.contains(QStringLiteral("PRODUZIDA")); }));
  // Without clearing, pagina() would not be sure to read the page of the second print.
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantSorvalde, {7001}));  // the plant forms print it for every company with a SIF
  const QStringList s = pagina();
  // The text is cut at 48 characters without regard to words, which splits "SIF 1215" into "SI"
  // and "F 1215" on the next line.
  EXPECT_TRUE(s.contains(QStringLiteral("55,5 [normal] MERCADORIA PRODUZIDA POR GORVANT ALIMENTOS 15 SI")));
  EXPECT_TRUE(s.contains(QStringLiteral("56,5 [normal] F 1215")));
}

// Invoices are recorded one by one, so a stop at the third must leave the first two both printed
// and recorded.
TEST_F(Gorvant, TerceiraNotaExcedeDepoisDeDuasImpressas) {
  notaDaPagina(7001, 4567);
  notaDaPagina(7002, 4568);
  // One more item than the area's 20 lines. The message is expected once, for this invoice alone.
  nota(7003, 4569);
  for (int i = 0; i < 21; ++i)
    linha(7003, 1, 1, 1, 1);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaGorvant, {7001, 7002, 7003}));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(paginas(), 2);  // the two recorded invoices print, nothing of the third
  // Both pages belong to document 0, one page for each invoice.
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("4,98 [comp12] 004567")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("4,98 [comp12] 004568")));
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I,7002:I,7003:G"));
  // The titles and the sequence stop at 4568, the second invoice; number 4569 is not used up.
  EXPECT_EQ(titulos(), QStringLiteral("4567-1,4567-2,4568-1,4568-2"));
  EXPECT_EQ(sequencia(), QStringLiteral("4568"));
}

// Company 4 sent through the general form comes out on the Sorvalde form, recognised by its 96
// lines instead of 86 and by the number at 3,120 instead of 4,98.
TEST_F(Gorvant, EmpresaQuatroPassaParaSorvalde) {
  notaDaPagina(7001, 1234, 4);
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaGorvant, {7001}));  // printed and recorded, then the silent abort
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(captura.documents().at(0).document.pages.at(0).lines, 96);
  EXPECT_TRUE(pagina().contains(QStringLiteral("3,120 [comp12] 001234")));
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I"));
  EXPECT_EQ(sequencia(4), QStringLiteral("1234"));

  captura.clear();
  // Back to 'G' so that the second print has something to record; otherwise the status check at
  // the end would pass even if it recorded nothing.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
  EXPECT_TRUE(imprime(ImprimeNotaAvulsaGorvantSorvalde, {7001}));  // the plant's own export returns normally
  EXPECT_EQ(paginas(), 1);
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I"));
}

// Same hand-over for company 5, where the number at 2,120 identifies the Quintaro form.
TEST_F(Gorvant, EmpresaCincoPassaParaQuintaro) {
  notaDaPagina(7001, 1234, 5);
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaGorvant, {7001}));
  EXPECT_TRUE(pagina().contains(QStringLiteral("2,120 [comp12] 001234")));
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I"));
}

// An invoice already at 'I' still gives its page, but its titles keep their numbers and the
// sequence stays at 999.
TEST_F(Gorvant, ReimpressaoNaoGravaNada) {
  notaDaPagina(7001, 1234);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"));
  // Once committed, the status 'I' cannot be undone by a rollback during the print.
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvant, {7001}));
  EXPECT_EQ(paginas(), 1);
  EXPECT_EQ(titulos(), QStringLiteral("123-1,123-2"));
  EXPECT_EQ(sequencia(), QStringLiteral("999"));
}

TEST_F(Gorvant, SetupRecusadoNaoImprimeNemGrava) {
  notaDaPagina(7001, 1234);
  // Queues a refusal for the printer set-up.
  dialogos.setupAnswers = {false};
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaGorvant, {7001}));
  EXPECT_EQ(paginas(), 0);
  EXPECT_EQ(situacoes(), QStringLiteral("7001:G"));
  EXPECT_EQ(sequencia(), QStringLiteral("999"));
}

// The traits of the layouts that ask the print dialog of the host's current standalone invoice first
// (or once the header query is open) and of those without the printer set-up: a refusal prints and
// records nothing and the call returns normally.
TEST_F(Gorvant, ConfirmacaoPeloDialogoDaNotaCorrente) {
  using C = LayoutAvulsa::Confirmacao;
  // One combination of layout traits together with the answer the user gives in the print dialog.
  struct Caso {
    C confirmacao;
    bool resposta;
    bool setup;
  };
  // The refusals keep setup on, to show that the set-up is not reached after a refusal. The
  // accepted cases have it once off and once on, so only the last one expects a set-up call.
  const Caso casos[] = {{C::Primeiro, false, true}, {C::DepoisDoCabecalho, false, true}, {C::Primeiro, true, false},
                        {C::DepoisDoCabecalho, true, true}};
  // Stands in for the host's invoice form: it has the form's name and class name and owns a print
  // dialog, which is where the layout's question goes.
  struct Tela : zorda::ui::TComponent {
    Tela() : zorda::ui::TComponent(nullptr, QStringLiteral("F_Nota_Avulsa")) { new zorda::framework::TPrintDialog(this); }
    const char* className() const override { return "TF_Nota_Avulsa"; }
  } tela;
  notaDaPagina(7001, 1234);
  for (const Caso& c : casos) {
    // The index comes from the element's address, so the loop variable has to stay a reference
    // into the array; a copy would give a meaningless number.
    const int caso = int(&c - casos);
    // Each case starts from a recordable invoice, an empty capture and a zero call count, because
    // the accepted cases leave all three changed.
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
    dialogos.setupCalls = 0;
    dialogos.printerDialogAnswers = {c.resposta};
    // Works on a local copy of the layout, so the changed traits do not reach the other tests.
    LayoutAvulsa l = layoutGorvant();
    l.confirmacao = c.confirmacao;
    l.setup = c.setup;
    zorda::framework::F_Nota_Avulsa_Corrente = &tela;
    // Runs executa directly, since these trait combinations are set up here and not by one of the
    // exported functions. The current form is set just around the call and cleared afterwards, so
    // the global does not keep pointing at a local object.
    const bool normal = imprime([&l](zorda::ui::TComponent* o, zorda::printing::TRDprint* r) { executa(l, o, r); }, {7001});
    zorda::framework::F_Nota_Avulsa_Corrente = nullptr;
    // A refusal in this dialog ends normally, unlike a refused printer set-up, which makes imprime
    // return false.
    EXPECT_TRUE(normal) << caso;
    EXPECT_TRUE(dialogos.printerDialogAnswers.isEmpty()) << caso;  // the dialog was asked
    EXPECT_EQ(paginas(), c.resposta ? 1 : 0) << caso;
    EXPECT_EQ(situacoes(), c.resposta ? QStringLiteral("7001:I") : QStringLiteral("7001:G")) << caso;
    EXPECT_EQ(dialogos.setupCalls, c.resposta && c.setup ? 1 : 0) << caso;
  }
}

// The tag comment of a layout goes right after each statement's leading keyword.
TEST(ComMarca, DepoisDaPrimeiraPalavra) {
  // The tag goes in with one blank before it, and whatever followed the keyword stays as it was: a
  // blank after SELECT, a line break after BEGIN. An empty tag must leave the statement unchanged,
  // without an extra blank.
  const QString marca = QStringLiteral("/*PRG#7919*/");
  EXPECT_EQ(comMarca(QStringLiteral("SELECT A FROM B"), marca), QStringLiteral("SELECT /*PRG#7919*/ A FROM B"));
  EXPECT_EQ(comMarca(QStringLiteral("BEGIN\n  UPDATE X;\nEND;"), marca), QStringLiteral("BEGIN /*PRG#7919*/\n  UPDATE X;\nEND;"));
  EXPECT_EQ(comMarca(QStringLiteral("SELECT A FROM B"), QString()), QStringLiteral("SELECT A FROM B"));
}

// The client's tax id and state registration by kind of person.
TEST_F(Gorvant, DocumentoDoClientePorTipoDePessoa) {
  struct Caso {
    const char* tipo;
    const char* cgc;
    const char* documento;
    const char* inscricao;
  };
  // The same state registration is stored in all the cases, so "ISENTO" for type E comes from the
  // kind of client and not from different registration data. The type also picks the mask: 14
  // digits for J, 11 for F.
  const Caso casos[] = {{"J", "12345678000195", "12.345.678/0001-95", "9012345678"},
                        {"F", "12345678909", "123.456.789-09", "9012345678"},
                        {"E", "", "00.000.000/0000-00", "ISENTO"}};
  nota(7001, 1234);
  // The status is not set back between passes; a reprint gives the same page, and the page is what
  // counts here.
  for (const Caso& c : casos) {
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = :t, CGC = :c"),
         {{QStringLiteral("t"), QString::fromLatin1(c.tipo)}, {QStringLiteral("c"), QString::fromLatin1(c.cgc)}});
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvant, {7001})) << c.tipo;
    const QStringList p = pagina();
    EXPECT_TRUE(p.contains(QStringLiteral("16,96 [normal] ") + QLatin1String(c.documento))) << c.tipo;
    EXPECT_TRUE(p.contains(QStringLiteral("21,96 [normal] ") + QLatin1String(c.inscricao))) << c.tipo;
  }
}

}  // namespace
