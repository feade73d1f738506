// The prescriptions of an agricultural company on the billed-invoice list: "&Receituário" issues them
// under an agronomist asked once per run and opens the prescription list; "&Imprimir" prints the
// picked ones, one matrix page each.

#include "billingtest.h"

#include "billing/invoices/U_Receituarios.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"

#include <QApplication>

using namespace zorda::framework;

namespace {

// Class names under which the scripts expect the two modal forms, the agronomist lookup and the
// prescription list.
const QString kPesquisa = QStringLiteral("TF_PesquisaGlobal");
const QString kLista = QStringLiteral("TF_Receituarios");

// One order with three invoices of an agricultural company. The tests select rows on the invoice
// list, press its button and answer the lookup and the prescription list through a script, then
// compare the rows shown, the emissions stored or the pages printed. The helpers insert the rows,
// open and select on the list, and turn grids into text.
class ReceituarioTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO) VALUES ('R', 0)"));
    // Taking USER from DUAL gives the employee row the name of whatever database account the tests
    // are logged in with.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_NOTA_SAIDA)"
                        " SELECT 1, 'Faturista', USER, 1 FROM DUAL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Cliente Um Ltda'"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO_PEDIDO)"
                        " VALUES (3, 'Devolução', 'R')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'Rio Verde', 'GO')"));
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, ID_CIDADE)"
                        " VALUES (1, 1, 'Fazenda Boa Vista', 'Rodovia GO-060 km 40', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('HA', 'Hectare')"));
    for (int m : {700, 710})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES (:m, 'Material', 'L')"),
           {{QStringLiteral("m"), m}});
    // Products 701 and 702 share material 700, but only 702 has a prescription. The box of 12 is
    // therefore prescribed as its one-litre product, with the quantity converted: 2 boxes become
    // 24 L. Product 703 has a material of its own and nothing to fall back on.
    produto(701, 700, QStringLiteral("CX"), 12, QStringLiteral("Herbicida Glifosato caixa 12 L"));
    produto(702, 700, QStringLiteral("L"), 1, QStringLiteral("Herbicida Glifosato 1 L"));
    produto(703, 710, QStringLiteral("L"), 1, QStringLiteral("Inseticida Ação Total 1 L"));
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.CULTURA (ID_CULTURA, DESCRICAO) VALUES (1, 'Soja')"));
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.PRAGA (ID_PRAGA, NOME_CIENTIFICO, NOME_VULGAR) VALUES (1, 'Conyza spp.', 'Buva')"));
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.FORMA_APLICACAO (ID_FORMA_APLICACAO, DESCRICAO) VALUES (1, 'Terrestre')"));
    // The dose of 2.5 L per hectare gives the treated area on the printed page, and the line break
    // in the handling text makes two printed lines of it. The accents are there to show what the
    // matrix output does with them.
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.RECEITUARIO (ID_RECEITUARIO, SEQUENCIAL_PRODUTO, ID_CULTURA, ID_PRAGA, ID_FORMA_APLICACAO,"
                        " DOSE, CODIGO_UNIDADE_AREA, NUMERO_APLICACOES, FORMULACAO, CONCENTRACAO, EPOCA_APLICACAO, INTERVALO_SEGURANCA,"
                        " MANEJO, RECOMENDACAO) VALUES (1, 702, 1, 1, 1, 2.5, 'HA', 2, 'Concentrado solúvel', '480 g/L',"
                        " 'Pós-emergência', '30 dias', :manejo, :recomendacao)"),
         {{QStringLiteral("manejo"), QStringLiteral("Tríplice lavagem das embalagens\nDevolver no posto")},
          {QStringLiteral("recomendacao"), QStringLiteral("Usar EPI")}});
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.AGRONOMO (ID_AGRONOMO, NOME, ENDERECO, CPF, CREA)"
                        " VALUES (1, 'Ana Agrônoma', 'Rua das Palmeiras, 10', '123.456.789-09', 'GO-12345/D')"));
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.AGRONOMO (ID_AGRONOMO, NOME, CPF) VALUES (2, 'Bruno Encerrado', '999.888.777-14')"));
    // The emissions refer to this record and not to the agronomist directly, so its id 1 is what
    // the issuing test looks for. The record of the second agronomist is marked as ended.
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO_ART, VISTO, ENCERRADO)"
                        " VALUES (1, 1, 4455, 'V-77', 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO_ART, ENCERRADO) VALUES (2, 2, 1, 1)"));
    romaneio(100, 1, hoje);
    pedido(100, 100, QStringLiteral("F"));
    // The culture comes from the order's items, not from the invoice. Product 702 has culture 1,
    // which also serves the boxes of 701; product 703 has none, so no prescription can be made for
    // it.
    itemPedido(1001, 702, 1);
    itemPedido(1002, 703, QVariant());
    // Two printed invoices and a cancelled one, all of the agricultural company.
    nota(300, 3300, QStringLiteral("I"));
    item(3001, 300, 701, 2);  // 24 L of the unit product
    item(3002, 300, 703, 3);  // sold without a culture
    nota(301, 3301, QStringLiteral("I"));
    item(3011, 301, 702, 5);
    nota(302, 3302, QStringLiteral("C"));
    item(3021, 302, 702, 1);
    // The lookup is reached through a global pointer, so it must exist before the button is
    // pressed.
    F_PesquisaGlobal = zorda::ui::create<TF_PesquisaGlobal>(&app);
  }
  // Takes things down in the reverse order of set-up: first the invoice list, then the lookup,
  // last the base fixture. The global pointer outlives each test and is cleared so that it never
  // points at a freed form.
  void TearDown() override {
    liberaNotaFaturada(&app);
    if (F_PesquisaGlobal)
      F_PesquisaGlobal->Free();
    F_PesquisaGlobal = nullptr;
    BillingTest::TearDown();
  }
  // Sequence and code get the same value, so a test can name a product by one number wherever
  // either is shown or stored.
  void produto(int seq, int material, const QString& unidade, int porCaixa, const QString& descricao) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL,"
                        " QUANTIDADE_CAIXA) VALUES (:s, :s, :d, :u, :m, :q)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("d"), descricao}, {QStringLiteral("u"), unidade}, {QStringLiteral("m"), material},
          {QStringLiteral("q"), porCaixa}});
  }
  // An empty QVariant stores the culture as null, which is how an item without one is set up. The
  // items all belong to order 100, to which the invoices refer.
  void itemPedido(int seq, int produto, const QVariant& cultura) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO,"
                        " ID_CULTURA) VALUES (:s, 100, :p, :p, :c)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("p"), produto}, {QStringLiteral("c"), cultura}});
  }
  // Company, customer, property, load and order are fixed, leaving only the status and the order
  // category to vary. An invoice of another company needs its own INSERT.
  void nota(int seq, int numero, const QString& situacao, int categoria = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_PROPRIEDADE_RURAL, DATA_EMISSAO)"
                        " VALUES (:s, :n, 100, 100, 3, :x, 'A', 1, :c, 1, DATE '2024-03-04')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("x"), situacao}, {QStringLiteral("c"), categoria}});
  }
  void item(int id, int nota, int produto, double quantidade) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                        " CODIGO_PRODUTO, QUANTIDADE) VALUES (:i, :n, :p, :p, :q)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), nota}, {QStringLiteral("p"), produto}, {QStringLiteral("q"), quantidade}});
  }
  // Returns the first column of the first row. It suits aggregates without grouping, which give a
  // row even on an empty table.
  QVariant valor(const QString& sql) {
    auto q = novaQuery(sql);
    q->open();
    return q->field(0).value();
  }

  // Opens the billing form with every status switched on, since a filter would hide the cancelled
  // or printed invoices, and moves to load 100. The form returned is the global one, so callers
  // must not delete it.
  TF_Nota_Faturada* lista() {
    abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
    EXPECT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    TF_Nota_Faturada* l = F_Nota_Faturada;
    l->Show();
    return l;
  }
  // Selected rows and the current row are separate things here. The rows are picked by invoice
  // sequence and the query is then moved to `atual`, which lets a test check that the button's
  // work does not depend on where the cursor stands. A sequence that is not in the grid is passed
  // over silently.
  void seleciona(TF_Nota_Faturada* l, const QList<int>& notas, int atual) {
    l->DBGrid1->ClearSelection();
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      if (notas.contains(l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt()))
        l->DBGrid1->selectRow(row);
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual));
  }
  // The lookup answered with agronomist `nome`, or cancelled when empty.
  void agronomo(ScriptedMessages& script, const QString& nome) {
    // The answer runs later, when the button opens the lookup, so the name is captured by value:
    // the caller's string may be a temporary that is gone by then.
    script.expectModal(kPesquisa, [nome](TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      if (nome.isEmpty()) {
        p.B_Cancela->Click();
        return;
      }
      p.Word_Search->setText(nome);
      p.B_Pesquisa->Click();
      // The search must leave exactly one agronomist, otherwise OK could take a different one from
      // the one the test means.
      ASSERT_EQ(p.Query.recordCount(), 1);
      p.B_OK->Click();
    });
  }
  // "receita:invoice text:product" of every row of the prescription list.
  static QStringList linhas(TF_Receituarios& r) {
    QStringList out;
    for (int row = 0; row < r.DBGrid1->rowCount(); ++row)
      out << r.DBGrid1->rowValue(row, QStringLiteral("NUMERO_RECEITA")).toString() + u':' +
                 r.DBGrid1->rowValue(row, QStringLiteral("NOTA_SAIDA")).toString() + u':' +
                 r.DBGrid1->rowValue(row, QStringLiteral("PRODUTO")).toString();
    return out;
  }
  // Reads the invoices left under key 1 after the button was pressed. Sorting them makes the
  // result comparable with a fixed list.
  QStringList chave1() {
    QStringList out;
    auto q = novaQuery(QStringLiteral("SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO"));
    for (q->open(); !q->eof(); q->next())
      out << q->fieldByName(QStringLiteral("NUMERO")).asString();
    return out;
  }
};

TEST_F(ReceituarioTest, ButtonShowsOnPrintedSalesOfAgriculturalCompaniesOnly) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                      " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES"
                      " (303, 3303, 100, 100, 3, 'G', 'A', 1, 1)"));
  // Category 3 is the one set up with operation 'R', a return, so this invoice is printed and of
  // the agricultural company and differs from a sale by its category alone.
  nota(304, 3304, QStringLiteral("I"), 3);
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                      " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES"
                      " (305, 3305, 100, 100, 1, 'I', 'A', 1, 1)"));
  TF_Nota_Faturada* l = lista();
  // Apart from the two printed sales, the rows fail through their status (302 and 303), their
  // category (304) or their company (305). Ending on 301 after four hidden cases shows that the
  // button comes back and does not just stay hidden.
  const struct {
    int nota;
    bool visivel;
  } casos[] = {{300, true}, {302, false}, {303, false}, {304, false}, {305, false}, {301, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota);
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), c.nota));
    EXPECT_EQ(l->b_receituario->isVisible(), c.visivel);
  }
}

TEST_F(ReceituarioTest, IssuesUnderOneAgronomistPerRunAndListsTheEmissions) {
  TF_Nota_Faturada* l = lista();
  // All three invoices are selected, but 302 is cancelled. It must yield neither a prescription
  // nor an entry under key 1.
  seleciona(l, {300, 301, 302}, 300);
  ScriptedMessages script;
  // Product 703 on invoice 300 has no culture, so it is named in this message while the other
  // product of the same invoice still gets its prescription.
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("As receitas para os produtos 703 não foram geradas porque não possuem culturas no cadastro de pedidos !"));
  // A single answer for two invoices: the agronomist chosen for the first has to serve the second
  // as well.
  agronomo(script, QStringLiteral("Ana"));
  QStringList vistas;
  // The rows are copied while the list is open, because the form may be gone once the click
  // returns. Capturing by reference is fine here, as the click runs the callback while the test's
  // locals are alive.
  script.expectModal(kLista, [&](TForm& f) { vistas = linhas(dynamic_cast<TF_Receituarios&>(f)); });
  l->b_receituarioClick(l);
  EXPECT_EQ(script.verify(), QString());
  const QStringList esperadas{QStringLiteral("1:Nota Fiscal Nr. 3300:     702 - Herbicida Glifosato 1 L"),
                              QStringLiteral("2:Nota Fiscal Nr. 3301:     702 - Herbicida Glifosato 1 L")};
  EXPECT_EQ(vistas, esperadas);
  EXPECT_EQ(chave1(), (QStringList{QStringLiteral("300"), QStringLiteral("301")})) << "the cancelled invoice is left out";
  // 2 boxes of 12 L on invoice 300 and 5 L on invoice 301 make 29, both under the record with id
  // 1.
  EXPECT_EQ(valor(QStringLiteral("SELECT SUM(QUANTIDADE_CONVERTIDA) || '/' || MAX(ID_AGRONOMO_ART) FROM ZORDA_AGR.EMISSAO_RECEITUARIO")).toString(),
            u"29/1");
  EXPECT_EQ(l->Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asInteger(), 300) << "back on its row";

  // Again: listed without a new emission and without asking for an agronomist.
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("As receitas para os produtos 703 não foram geradas porque não possuem culturas no cadastro de pedidos !"));
  script.expectModal(kLista, [&](TForm& f) { vistas = linhas(dynamic_cast<TF_Receituarios&>(f)); });
  l->b_receituarioClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vistas, esperadas);
  // Still the two emissions of the first run. Product 703 is reported a second time because it
  // never received one.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_AGR.EMISSAO_RECEITUARIO")).toInt(), 2);
}

TEST_F(ReceituarioTest, ACancelledLookupPassesTheInvoiceOverAndTheNextAsksAgain) {
  TF_Nota_Faturada* l = lista();
  // The cursor is on 301, yet the cancelled lookup is spent on 300, so the run does not begin at
  // the current row. No message about product 703 is expected, as the only invoice that sells it
  // is passed over.
  seleciona(l, {300, 301}, 301);
  ScriptedMessages script;
  agronomo(script, QString());
  agronomo(script, QStringLiteral("Ana"));
  QStringList vistas;
  script.expectModal(kLista, [&](TForm& f) { vistas = linhas(dynamic_cast<TF_Receituarios&>(f)); });
  l->b_receituarioClick(l);
  EXPECT_EQ(script.verify(), QString());
  // The skipped invoice uses up no number: 301 gets prescription 1.
  EXPECT_EQ(vistas, QStringList{QStringLiteral("1:Nota Fiscal Nr. 3301:     702 - Herbicida Glifosato 1 L")});
  EXPECT_EQ(chave1(), QStringList{QStringLiteral("301")});
}

TEST_F(ReceituarioTest, NothingSelectedIsRefused) {
  TF_Nota_Faturada* l = lista();
  l->DBGrid1->ClearSelection();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
  // The refusal leaves the handler as EAbort after its message, so a direct call has to catch it.
  // The count afterwards shows that nothing was issued.
  EXPECT_THROW(l->b_receituarioClick(l), EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_AGR.EMISSAO_RECEITUARIO")).toInt(), 0);
}



TEST_F(ReceituarioTest, PrintsOnePagePerPickedPrescriptionAtItsPositions) {
  TF_Nota_Faturada* l = lista();
  seleciona(l, {300, 301}, 300);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("As receitas para os produtos 703 não foram geradas porque não possuem culturas no cadastro de pedidos !"));
  agronomo(script, QStringLiteral("Ana"));
  // The capture keeps what would go to the matrix printer, and the scripted dialogs answer the
  // printer set-up. Both have to exist before the button is pressed, because printing happens
  // inside the modal list.
  zorda::printing::MatrixCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  script.expectModal(kLista, [&](TForm& f) {
    auto& r = dynamic_cast<TF_Receituarios&>(f);
    EXPECT_EQ(r.Caption(), u"Receituarios");
    // Nothing picked: refused, nothing printed.
    r.DBGrid1->ClearSelection();
    // This message is added while the list is already open, just ahead of the click that brings it
    // up.
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"));
    EXPECT_THROW(r.b_imprimirClick(&r), EAbort);
    // A cancelled set-up prints nothing.
    r.btSelecionaTodosClick(&r);
    // Holds one refusal, for the next print only. The capture must still be empty after it, and
    // the call that follows is the one that prints.
    dialogos.setupAnswers = {false};
    EXPECT_THROW(r.b_imprimirClick(&r), EAbort);
    EXPECT_TRUE(captura.documents().isEmpty());
    r.b_imprimirClick(&r);
  });
  l->b_receituarioClick(l);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  const zorda::printing::MatrixDocument& doc = captura.documents().first().document;
  // Both prints before it were aborted, so there is one document, with a page for each of the two
  // prescriptions.
  ASSERT_EQ(doc.pages.size(), 2);
  const zorda::printing::MatrixPage& pagina = doc.pages.first();
  EXPECT_EQ(pagina.lines, 66);
  EXPECT_EQ(pagina.columns, 166);
  EXPECT_EQ(pagina.pitch, zorda::printing::TSize::S12cpp);
  // Every entry is "line,column [pitch] text". The area at 18,30 is 24 L divided by 2.5 L per
  // hectare, 9,60, and 21,71 has the converted quantity. Numbers have a decimal comma and accented
  // letters come out plain. Leading blanks in the numbers are part of the placed text, so a change
  // of width or alignment fails here too.
  const QStringList esperado{
      QStringLiteral("5,49 [normal]        1"),
      QStringLiteral("5,70 [normal]         4455"),
      QStringLiteral("8,5 [normal] Cliente Um Ltda"),
      QStringLiteral("10,60 [normal] Nota Fiscal Nr. 3300"),
      QStringLiteral("11,5 [normal] Fazenda Boa Vista / Rodovia GO-060 km 40 - Rio Verde"),
      QStringLiteral("14,5 [normal] Soja"),
      QStringLiteral("14,30 [normal] Buva"),
      QStringLiteral("18,5 [comp17]      702 - Herbicida Glifosato 1 L"),
      QStringLiteral("18,30 [comp17]         9,60"),
      QStringLiteral("18,40 [comp17] HA"),
      QStringLiteral("18,50 [normal] 2,500L/HA"),
      QStringLiteral("18,78 [normal]   2"),
      QStringLiteral("21,5 [comp17] Concentrado soluvel"),
      QStringLiteral("21,30 [normal] Terrestre"),
      QStringLiteral("21,71 [normal] 24,0000"),
      QStringLiteral("21,90 [normal] L"),
      QStringLiteral("24,5 [comp17] 480 g/L"),
      QStringLiteral("24,30 [normal] Pos-emergencia"),
      QStringLiteral("24,71 [normal] 30 dias"),
      QStringLiteral("26,5 [comp17] Triplice lavagem das embalagens"),
      QStringLiteral("27,5 [comp17] Devolver no posto"),
      QStringLiteral("37,5 [comp17] Usar EPI"),
      QStringLiteral("52,26 [normal] Ana Agronoma"),
      QStringLiteral("54,12 [normal] Rua das Palmeiras, 10"),
      QStringLiteral("56,7 [normal] 04/03/2024"),
      QStringLiteral("56,32 [normal] 123.456.789-09"),
      QStringLiteral("56,60 [normal] GO-12345/D"),
      QStringLiteral("56,82 [normal] V-77"),
  };
  EXPECT_EQ(pagina.placedTexts(), esperado);
  // The second page is only checked for what sets it apart, its invoice and its prescription
  // number.
  EXPECT_TRUE(doc.pages[1].placedTexts().contains(QStringLiteral("10,60 [normal] Nota Fiscal Nr. 3301")));
  EXPECT_TRUE(doc.pages[1].placedTexts().contains(QStringLiteral("5,49 [normal]        2")));
}

TEST_F(ReceituarioTest, LongTextsAreSplitAt125AndCutAtTheirLineBudgets) {
  // Twelve lines, the second 130 characters long. Split at 125 it leaves a rest of five, so
  // thirteen lines compete for the room given to the handling text.
  QStringList manejo{QStringLiteral("M1"), QString(125, u'a') + QStringLiteral("bbbbb")};
  for (int i = 3; i <= 12; ++i)
    manejo << QStringLiteral("M%1").arg(i);
  QStringList recomendacao;
  for (int i = 1; i <= 15; ++i)
    recomendacao << QStringLiteral("R%1").arg(i);
  // The table holds a single prescription, so the update needs no condition. One text is joined
  // with a plain line feed and the other with carriage return and line feed, and both must split
  // the same way.
  exec(QStringLiteral("UPDATE ZORDA_AGR.RECEITUARIO SET MANEJO = :m, RECOMENDACAO = :r"),
       {{QStringLiteral("m"), manejo.join(u'\n')}, {QStringLiteral("r"), recomendacao.join(QStringLiteral("\r\n"))}});
  TF_Nota_Faturada* l = lista();
  // Invoice 301 sells only product 702, which gives one page and no message about a missing
  // culture.
  seleciona(l, {301}, 301);
  ScriptedMessages script;
  agronomo(script, QStringLiteral("Ana"));
  zorda::printing::MatrixCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  script.expectModal(kLista, [&](TForm& f) {
    auto& r = dynamic_cast<TF_Receituarios&>(f);
    r.btSelecionaTodosClick(&r);
    r.b_imprimirClick(&r);
  });
  l->b_receituarioClick(l);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  QStringList textos;
  for (const QString& t : captura.documents().first().document.pages.first().placedTexts())
    if (t.startsWith(QStringLiteral("2")) || t.startsWith(QStringLiteral("3")) || t.startsWith(QStringLiteral("4")))
      if (t.section(u',', 0, 0).toInt() >= 26 && t.section(u',', 0, 0).toInt() < 52)
        textos << t;
  QStringList esperado{QStringLiteral("26,5 [comp17] M1"), QStringLiteral("27,5 [comp17] ") + QString(125, u'a'),
                       QStringLiteral("28,5 [comp17] bbbbb")};
  for (int i = 3; i <= 10; ++i)
    esperado << QStringLiteral("%1,5 [comp17] M%2").arg(26 + i).arg(i);
  for (int i = 1; i <= 13; ++i)
    esperado << QStringLiteral("%1,5 [comp17] R%2").arg(36 + i).arg(i);
  EXPECT_EQ(textos, esperado);
}

}  // namespace

int main(int argc, char** argv) {
  // The forms these tests open are widgets, so the application object has to be there first and
  // outlast the run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
