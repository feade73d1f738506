// Generation 2's header actions: the category lookup, the purchase orders (lookup, clearing, the
// merge with the document's orders, the order number by year and number, the cost distribution from
// the orders), the divergence report and the DANFE hand-over.
#include "framework/C_PesquisaGlobal.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>

namespace {

using zorda::framework::TF_PesquisaGlobal;
using zorda::framework::TF_PesquisaGlobal5;
using zorda::ui::ScriptedMessages;
using Form = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// Drives one form for company 1 through its event handlers and checks what they leave behind. A
// test writes database rows with exec, scripts the answers to the dialogs it expects, calls a
// handler and then reads the form's controls and in-memory tables. The script has to be in place
// before the call, because the handler opens and answers its dialogs inside it; an empty string
// from msgs.verify() afterwards means the script was met. Tests that need a document repeat the
// same steps in the same order: XMLDocument1, ExecutaWS, nEspecie, CarregaDadosNotaFiscal.
class CabecalhoGeracao2 : public XmlImportTest {
 protected:
  // The base fixture and the master data come before the form, so anything the form reads while it
  // is created finds them in place. Company 1 is the company that ordem writes into each order, so
  // the two must change together.
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    form = zorda::ui::create<Form>(&app);
    form->CodigoEmpresa = 1;
  }
  // Takes things down in the reverse order of SetUp: the form goes while the base fixture it was
  // created on is still up.
  void TearDown() override {
    form->Free();
    XmlImportTest::TearDown();
  }

  // An order of supplier 10 with one item per (material, value, account, cost object).
  void ordem(int id, int ano, int numero, const QString& documento, const QList<std::tuple<int, double, int, int>>& itens = {}) {
    // The dates are counted from SYSDATE, five days back and five ahead, so an order looks current
    // on whatever day the tests run. VALOR_TOTAL is a fixed 100 and is not the sum of the items;
    // the shares the tests expect come from the item values. DIRETA starts at 0, and a test that
    // needs a direct order updates it afterwards.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA,"
                        " CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, VALOR_TOTAL, DIRETA)"
                        " VALUES (%1, %2, %3, '%4', 1, 'S', 1, 10, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 5, 100, 0)")
             .arg(id).arg(ano).arg(numero).arg(documento));
    int n = 0;
    for (const auto& [material, valor, conta, objeto] : itens) {
      // Item ids follow from the order id: order 1 gets 11, 12 and so on, and one test writes cost
      // rows for items 11 and 12 by number. Ten items fit in an order; an eleventh in order 1
      // would be 21, which is the first item of order 2.
      const int item = id * 10 + ++n;
      // The quantity is 1, so the same argument serves as unit value and as total value.
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                          " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO)"
                          " VALUES (%1, %2, %3, %4, %5, 1, 0, %6, %6, 1)")
               .arg(item).arg(id).arg(ano).arg(numero).arg(material).arg(valor));
      // Each item gets one purchase request, which shares the item's id. Its type 2 is what makes
      // a material count as directly applied when the form reads it from a listed order. An
      // account or cost object of 0 is written as it is and stands for none: the distribution test
      // below gets an empty cost object from it.
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO,"
                          " CODIGO_OBJETO_CUSTO) VALUES (%1, %1, 2, %2, %3)")
               .arg(item).arg(conta).arg(objeto));
    }
  }
  QStringList memo() const { return form->Memo_OrdemCompra->Lines(); }
  // The first column of every row a lookup offers; `escolhe` (when given) is chosen by that column.
  template <class Dialogo>
  static std::function<void(zorda::ui::TForm&)> lista(QStringList& codigos, const QString& escolhe) {
    // The list is captured by reference and filled when the dialog opens, so it must outlive the
    // scripted answer; the choice is copied, because callers pass temporaries. Codes are appended
    // and the list is not cleared, so a list used for several lookups keeps growing.
    return [&codigos, escolhe](zorda::ui::TForm& f) {
      // The cast to a reference throws if the dialog that opened is of another class, so a wrong
      // lookup cannot pass for the expected one.
      auto& p = dynamic_cast<Dialogo&>(f);
      // The walk leaves the query at its end; locate then moves it to the row to choose before OK
      // is clicked.
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) codigos << p.Query.field(0).asString();
      // A choice that is not among the rows ends in Cancel, just like an empty one, so a missing
      // code shows up as an unchanged value in the test and not as an error here.
      if (escolhe.isEmpty() || !p.Query.locate(p.Query.field(0).fieldName(), escolhe))
        p.B_Cancela->Click();
      else
        p.B_OK->Click();
    };
  }

  // Valid between SetUp and TearDown, which creates and frees it for each test; tests borrow it
  // and do not free it.
  Form* form = nullptr;
};

TEST_F(CabecalhoGeracao2, TheCategoryLookupAppliesTheChosenCode) {
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (12, 'Aquisição', 1)");
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (13, 'Bonificação', 1)");
  // Loading the document fills the form's header data but leaves RxMemoryData empty, which the
  // check further down relies on.
  form->XMLDocument1 = {fixture(QStringLiteral("nfe310_insumos.xml")), QStringLiteral("nfe310_insumos.xml")};
  form->ExecutaWS(QStringLiteral("NFE"));
  form->nEspecie = QStringLiteral("NFE");
  form->CarregaDadosNotaFiscal();
  // The rows were built by an earlier category: a new one changes its description only.
  form->old_Categoria = 1;
  QStringList oferecidas;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(oferecidas, QStringLiteral("12")));
  // The key is a variable because the handler can write to it; the F3 test for the titles reads 0
  // back from a key that was used.
  int f3 = zorda::ui::VK_F3;
  form->edt_CategoriaEntrada->OnKeyDown(form->edt_CategoriaEntrada, f3, {});
  EXPECT_EQ(msgs.verify(), QString());
  // Sorted as text, so the order of the lookup's rows plays no part. Code 1 is not inserted here:
  // it was there before the test began.
  oferecidas.sort();
  EXPECT_EQ(oferecidas, (QStringList{"1", "12", "13"}));
  EXPECT_EQ(form->edt_CategoriaEntrada->Value(), 12);
  EXPECT_EQ(form->lblCategoria->Caption(), QStringLiteral("Aquisição"));
  // The same lookup opened by the button instead of F3. The list now holds the codes of both
  // openings, so its contents are not compared again.
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(oferecidas, QStringLiteral("13")));
  form->b_Pesquisa->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(form->lblCategoria->Caption(), QStringLiteral("Bonificação"));
  EXPECT_EQ(form->old_Categoria, 1);
  // With old_Categoria at 1 neither choice built item rows; the table is as empty as the load left
  // it.
  EXPECT_TRUE(form->RxMemoryData.isEmpty());
  // Cancelled: nothing changes.
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(oferecidas, QString()));
  form->b_Pesquisa->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(form->edt_CategoriaEntrada->Value(), 13);
}

TEST_F(CabecalhoGeracao2, OrderLookupAddsYearAndNumberAndClearing) {
  // Both orders have the same supplier and material and differ in their number, so the expected
  // list shows the first column is year and number.
  ordem(1, 2026, 15, QStringLiteral("DOC-15"), {{7, 50, 0, 0}});
  ordem(2, 2026, 16, QStringLiteral("DOC-16"), {{7, 50, 0, 0}});
  // No document is loaded in this test, so the issuer's CNPJ is set by hand before the lookup
  // opens.
  form->CNPJEmitente = QStringLiteral("58147036000182");
  QStringList oferecidas;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), lista<TF_PesquisaGlobal>(oferecidas, QStringLiteral("2026/16")));
  form->B_OrdemCompra->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // Compared without sorting, so the order of the rows counts here: 2026/15 has to come before
  // 2026/16.
  EXPECT_EQ(oferecidas, (QStringList{"2026/15", "2026/16"}));
  EXPECT_EQ(memo(), QStringList{"2026/16"});
  form->B_LimpaOC->Click();
  EXPECT_TRUE(memo().isEmpty());
}

// The argument is cut into a four-digit year and a number after the slash, and the result is the
// order's own document number. "2015/1" with its six characters is the shortest key that carries a
// number.
TEST_F(CabecalhoGeracao2, OrderNumberByYearAndNumber) {
  ordem(1, 2015, 123, QStringLiteral("OC-2015-123"));
  // An order numbered 0 exists so that the short key has something to find. Without it the short
  // key would give an empty string, the same as the unknown order of 2016 below, and the two cases
  // could not be told apart.
  ordem(2, 2015, 0, QStringLiteral("OC-SEM-NUMERO"));
  EXPECT_EQ(form->retornaNumeroOrdemCompra(QStringLiteral("2015/123")), QStringLiteral("OC-2015-123"));
  // Shorter than six characters: number 0.
  EXPECT_EQ(form->retornaNumeroOrdemCompra(QStringLiteral("2015")), QStringLiteral("OC-SEM-NUMERO"));
  EXPECT_EQ(form->retornaNumeroOrdemCompra(QStringLiteral("2016/123")), QString());
}

TEST_F(CabecalhoGeracao2, MergeKeepsTheDistinctOrdersOfMemoAndDocument) {
  ordem(1, 2026, 1, QStringLiteral("A"));
  ordem(2, 2026, 2, QStringLiteral("B"));
  ordem(3, 2026, 3, QStringLiteral("C"));
  // 2026/2 stands in both the memo and the document's list and has to come out once. The memo
  // gives 1 and 2, the document adds 3, and 9 falls away because it is not in the database.
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/1"), QStringLiteral("2026/2")});
  for (const char* pedido : {"2026/2", "2026/3", "2026/9"}) {  // 2026/9: no such order
    form->RxMemoryOrdemCompra.append();
    form->RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsString(QLatin1String(pedido));
    form->RxMemoryOrdemCompra.post();
  }
  form->mesclaOrdensCompra();
  QStringList linhas = memo();
  // The merge is checked as a set: sorting takes the order of its lines out of the comparison.
  linhas.sort();
  EXPECT_EQ(linhas, (QStringList{"2026/1", "2026/2", "2026/3"}));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 99"), QStringLiteral("2"));
}

TEST_F(CabecalhoGeracao2, DistributionFromOrdersRoundsEachPartApart) {
  contaDespesa(41, "Limpeza");
  contaDespesa(42, "Manutenção");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Desossa')");
  // One third and two thirds of the material's order value.
  ordem(1, 2026, 10, QStringLiteral("OC-10"), {{7, 10, 41, 81}, {7, 20, 42, 0}, {8, 99, 41, 81}});
  // The orders are found through the memo's lines, so this has to be set before the distribution
  // is generated. The line of 99 in order 10 belongs to material 8 and must stay out of the base:
  // the shares are 10 and 20 out of 30, not out of 129.
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/10")});
  auto& rows = form->RxMemoryData;
  rows.append();
  rows.fieldByName(QStringLiteral("id_item")).setAsInteger(3);
  rows.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setAsFloat(5);
  rows.fieldByName(QStringLiteral("ProdutoValor")).setAsFloat(100);
  // One cent each of expenses and freight is too little to split evenly: a third of it is 0.0033
  // and rounds to 0.00, two thirds are 0.0067 and round to 0.01. That makes the order of rounding
  // and adding visible in the result.
  rows.fieldByName(QStringLiteral("DespesasAcessorias")).setAsFloat(0.01);
  rows.fieldByName(QStringLiteral("ValorFrete")).setAsFloat(0.01);
  rows.post();
  form->geraDistribuicaoCustoProduto(7);
  auto& d = form->RxMDistribuicaoCusto;
  ASSERT_EQ(d.recordCount(), 2);
  QStringList linhas;
  // Each line becomes one string of seven values. An empty cost object leaves extra blanks in the
  // middle, which simplified() folds into one, so the second expected line has no gap where the
  // object would be.
  for (d.first(); !d.eof(); d.next())
    linhas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                  .arg(d.fieldByName(QStringLiteral("id_item")).asInteger())
                  .arg(d.fieldByName(QStringLiteral("ProdutoPara")).asString(), d.fieldByName(QStringLiteral("CodigoContaContabil")).asString(),
                       d.fieldByName(QStringLiteral("ContaContabil")).asString(), d.fieldByName(QStringLiteral("CodigoObjetoCusto")).asString(),
                       d.fieldByName(QStringLiteral("ObjetoCusto")).asString(), QString::number(d.fieldByName(QStringLiteral("Valor")).asFloat(), 'f', 2))
                  .simplified();
  // 1/3: 33.33 + 0.00 + 0.00; 2/3: 66.67 + 0.01 + 0.01 (each part rounded before the sum).
  EXPECT_EQ(linhas, (QStringList{"3 7 41 Limpeza 81 Desossa 33.33", "3 7 42 Manutenção 66.69"}));
  // The material has its lines: a second call adds none.
  form->geraDistribuicaoCustoProduto(7);
  EXPECT_EQ(d.recordCount(), 2);
  // 1/3 and 2/3 of 100.00 alone.
  d.emptyTable();
  // The row with id_item 3 is still the current one and is changed in place. The distribution was
  // emptied first because the call adds nothing for a material that already has lines.
  rows.edit();
  rows.fieldByName(QStringLiteral("DespesasAcessorias")).setAsFloat(0);
  rows.fieldByName(QStringLiteral("ValorFrete")).setAsFloat(0);
  rows.post();
  form->geraDistribuicaoCustoProduto(7);
  QStringList valores;
  for (d.first(); !d.eof(); d.next()) valores << QString::number(d.fieldByName(QStringLiteral("Valor")).asFloat(), 'f', 2);
  EXPECT_EQ(valores, (QStringList{"33.33", "66.67"}));
  // 1/800 and 799/800 of 100.00 are 0.125 and 99.875: each half goes to the even cent, and the two
  // parts still add up to the row's value.
  exec("DELETE FROM ZORDA_MAT.SOLICITACAO_COMPRA");
  // Requests go first, then items, then orders, the reverse of the inserts in ordem, so no row is
  // left pointing at a deleted one. They must all go, because the next call of ordem uses the ids
  // 1, 11 and 12 again.
  exec("DELETE FROM ZORDA_MAT.ITEM_COMPRA");
  exec("DELETE FROM ZORDA_MAT.ORDEM_COMPRA");
  ordem(1, 2026, 10, QStringLiteral("OC-10"), {{7, 1, 41, 81}, {7, 799, 42, 0}});
  d.emptyTable();
  form->geraDistribuicaoCustoProduto(7);
  valores.clear();
  for (d.first(); !d.eof(); d.next()) valores << QString::number(d.fieldByName(QStringLiteral("Valor")).asFloat(), 'f', 2);
  // The base is 800, so the exact shares are 0.125 and 99.875. Rounding halves upwards would give
  // 0.13 and 99.88, which is 100.01 and one cent more than the row.
  EXPECT_EQ(valores, (QStringList{"0.12", "99.88"}));
}

TEST_F(CabecalhoGeracao2, DivergenceReportOfTodayAlsoEmpty) {
  // Stands in for the print dialogs while it is in scope and collects the previews, so it has to
  // exist before the first click.
  zorda::printing::ScriptedPrintDialogs dialogs;
  // No divergence has been written yet. The report must still open with its heading, instead of
  // refusing or showing nothing.
  form->B_NovoClick(form->B_Novo);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  // The texts are joined with a bar so that two neighbouring cells cannot run together into a
  // match that neither of them contains.
  const QString vazio = dialogs.reportPreviews.first()->pages.front().texts().join(QLatin1Char('|'));
  EXPECT_TRUE(vazio.contains(QStringLiteral("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA")));
  EXPECT_FALSE(vazio.contains(QStringLiteral("ANA")));
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIAS_SEFAZ (CODIGO_RETORNO, DESCRICAO) VALUES ('539', 'Duplicidade de NF-e')");
  // SYSDATE puts the row on today, the day the report covers. The row holds just the code 539; the
  // description expected below has to be looked up in DIVERGENCIAS_SEFAZ by that code.
  exec("INSERT INTO ZORDA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, CODIGO_EMPRESA, DATA_IMPORTACAO, USUARIO, CODIGO_RETORNO, CHAVE_NFE)"
       " VALUES (1, 1, SYSDATE, 'ANA', '539', '52161158147036000182550010000045671200456782')");
  form->B_NovoClick(form->B_Novo);
  ASSERT_EQ(dialogs.reportPreviews.size(), 2);
  // The previews pile up in the list, so the second report is the last one; the first still shows
  // the empty page.
  const QString tudo = dialogs.reportPreviews.last()->pages.front().texts().join(QLatin1Char('|'));
  for (const char* t : {"Empresa:", "Frigorifico Vale Verde", "ANA", "Duplicidade de NF-e",
                        "52161158147036000182550010000045671200456782", "Usuário: ZORDA"})
    EXPECT_TRUE(tudo.contains(QString::fromUtf8(t))) << t;
}

TEST_F(CabecalhoGeracao2, DanfeGoesThroughTheListsHandOver) {
  form->nChaveAcesso = QStringLiteral("52161158147036000182550010000045671200456782");
  // Before a hand-over is registered, the button has to raise an error that names the access key.
  // A try block is used instead of EXPECT_THROW because the text of the error is checked too.
  try {
    form->btnPreviewClick(form->btnPreview);
    ADD_FAILURE() << "no hand-over, no DANFE";
  } catch (const zorda::ui::Error& e) {
    EXPECT_TRUE(e.text().startsWith(QStringLiteral("DANFE da chave 52161158147036000182550010000045671200456782")));
  }
  QStringList pedidos;
  // The registered function receives the company and the key instead of printing. The registration
  // is not tied to the form, and the function holds a reference to the local list.
  RegistraImpressaoDanfe([&](double empresa, const QString& chave) { pedidos << QString::number(empresa) + QLatin1Char(' ') + chave; });
  form->btnPreviewClick(form->btnPreview);
  // Taken back before the test ends: otherwise a later click could call a function whose list no
  // longer exists.
  RegistraImpressaoDanfe(std::nullopt);
  // The company arrives as a double, and QString::number writes 1.0 as "1".
  EXPECT_EQ(pedidos, QStringList{"1 52161158147036000182550010000045671200456782"});
}

TEST_F(CabecalhoGeracao2, CTeTitlesByHandAndTheirSupplier) {
  form->XMLDocument1 = {fixture(QStringLiteral("cte200_frete.xml")), QStringLiteral("cte200_frete.xml")};
  form->ExecutaWS(QStringLiteral("CTE"));
  form->nEspecie = QStringLiteral("CTE");
  form->CarregaDadosNotaFiscal();
  auto& t = form->RxMTitulos;
  // The load has already made the document's own title. It is removed so that the one counted next
  // can only come from the button.
  t.emptyTable();
  form->sbInserirTitulo->Click();
  ASSERT_EQ(t.recordCount(), 1);
  // The new title starts with the issuer of the loaded CT-e as supplier, number "0" and value 0,
  // for the user to complete.
  EXPECT_EQ(t.fieldByName(QStringLiteral("Fornecedor")).asInteger(), 30);
  EXPECT_EQ(t.fieldByName(QStringLiteral("NumeroDuplicata")).asString(), QStringLiteral("0"));
  EXPECT_EQ(t.fieldByName(QStringLiteral("Valor")).asFloat(), 0);
  EXPECT_EQ(t.fieldByName(QStringLiteral("RazaoSocial")).asString(), form->L_Remetente->Caption());
  // A supplier not registered: refused in the titles' box.
  ScriptedMessages msgs;
  // The text before the dash is form->nNF, which is still empty here; the next test sets it to 312
  // and gets "312 - ".
  msgs.expectMessage(QStringLiteral(" - Fornecedor não existe!"));
  t.edit();
  // The check runs when the field is set, not when the row is posted, so EAbort comes out of the
  // setter itself.
  EXPECT_THROW(t.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(999), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Títulos"));
  // The refused code does not stay in the title.
  EXPECT_EQ(t.fieldByName(QStringLiteral("Fornecedor")).asInteger(), 30);
  // Accepted without a new edit(): on a title that already existed, a refusal puts the old code
  // back and leaves the row open for another try. A new row is treated differently, as the next
  // test shows.
  t.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(10);
  EXPECT_EQ(t.fieldByName(QStringLiteral("RazaoSocial")).asString(), QStringLiteral("Distribuidora Campo Limpo Ltda"));
  t.post();
  // The supplier button: the chosen code.
  QStringList oferecidos;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(oferecidos, QStringLiteral("30")));
  // The chosen supplier is written to the current title, which the button leaves in edit state;
  // the post that follows stores it.
  form->cxGrid2DBTableView1FornedeorPropertiesButtonClick(form->cxGrid2);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(t.fieldByName(QStringLiteral("RazaoSocial")).asString(), QStringLiteral("Transportes Serra Azul Ltda"));
  t.post();
  form->sbExcluirTitulo->Click();
  EXPECT_EQ(t.recordCount(), 0);
}

// A title typed on a new row: an unregistered supplier is refused in the titles' box and the row is
// not kept; a registered one brings its name; an empty code asks nothing.
TEST_F(CabecalhoGeracao2, ANewTitlesSupplierIsCheckedAndARefusedRowIsNotKept) {
  form->XMLDocument1 = {fixture(QStringLiteral("cte200_frete.xml")), QStringLiteral("cte200_frete.xml")};
  form->ExecutaWS(QStringLiteral("CTE"));
  form->nEspecie = QStringLiteral("CTE");
  form->CarregaDadosNotaFiscal();
  // Set after the load, so that the expected message can be told by its number.
  form->nNF = QStringLiteral("312");
  auto& t = form->RxMTitulos;
  ASSERT_EQ(t.recordCount(), 1);
  ScriptedMessages msgs;
  msgs.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("312 - Fornecedor não existe!"));
  t.append();
  // The value goes in first, so the new row already holds data when the supplier is refused and
  // the whole row has to be given up, not just one field.
  t.fieldByName(QStringLiteral("Valor")).setAsFloat(10);
  EXPECT_THROW(t.fieldByName(QStringLiteral("Fornecedor")).setAsString(QStringLiteral("999")), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_EQ(msgs.messages.size(), 1);
  EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Títulos"));
  // Back in browse state with one title, and the cursor stands on the loaded one with supplier 30:
  // the appended row was cancelled as a whole.
  EXPECT_EQ(t.state(), zorda::data::DataSetState::Browse);
  EXPECT_EQ(t.recordCount(), 1);
  EXPECT_EQ(t.fieldByName(QStringLiteral("Fornecedor")).asInteger(), 30);
  t.append();
  t.fieldByName(QStringLiteral("Fornecedor")).setAsString(QStringLiteral("10"));
  EXPECT_EQ(t.fieldByName(QStringLiteral("RazaoSocial")).asString(), QStringLiteral("Distribuidora Campo Limpo Ltda"));
  t.post();
  EXPECT_EQ(t.recordCount(), 2);
  t.append();
  // Clearing the supplier of a new row runs no check against the register. The count of messages
  // stays at the one from the earlier refusal, and cancel drops the row.
  t.fieldByName(QStringLiteral("Fornecedor")).clear();
  t.cancel();
  EXPECT_EQ(msgs.messages.size(), 1);
  // "Inclui Titulo" for an issuer that is no supplier (code 0): refused, no row added.
  form->codFornec = 0;
  msgs.expectMessage(QStringLiteral("312 - Fornecedor não existe!"));
  EXPECT_THROW(form->sbInserirTitulo->Click(), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(t.state(), zorda::data::DataSetState::Browse);
  EXPECT_EQ(t.recordCount(), 2);
}

// The category's exit rebuilds the CT-e's titles: an issuer without supplier code (0) stops the
// generation at its first title, and no title is left.
TEST_F(CabecalhoGeracao2, AnIssuerWithoutSupplierCodeStopsTheTitlesGeneration) {
  form->XMLDocument1 = {fixture(QStringLiteral("cte200_frete.xml")), QStringLiteral("cte200_frete.xml")};
  form->ExecutaWS(QStringLiteral("CTE"));
  form->nEspecie = QStringLiteral("CTE");
  form->CarregaDadosNotaFiscal();
  form->nNF = QStringLiteral("312");
  form->old_Categoria = 1;  // the rows were built before: the exit rebuilds only the titles
  // Goes into the edit box as text, and the exit handler is then called directly, as if the user
  // had typed the category and left the box.
  form->edt_CategoriaEntrada->setText(QStringLiteral("1"));
  form->edt_CategoriaEntradaExit();
  // The successful pass comes first to show that this exit does build a title. Without it, the 0
  // at the end could also mean that nothing was generated at all.
  EXPECT_EQ(form->RxMTitulos.recordCount(), 1);
  form->codFornec = 0;
  ScriptedMessages msgs;
  msgs.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("312 - Fornecedor não existe!"));
  // The title of the first pass is gone as well: the rebuild drops the old titles before it makes
  // new ones, so a stop at the first leaves the table empty and in browse state.
  EXPECT_THROW(form->edt_CategoriaEntradaExit(), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_EQ(msgs.messages.size(), 1);
  EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Títulos"));
  EXPECT_EQ(form->RxMTitulos.state(), zorda::data::DataSetState::Browse);
  EXPECT_EQ(form->RxMTitulos.recordCount(), 0);
}

// As a CT-e loads, each related document's number refreshes the current (last) title's name from the
// supplier register; without related documents the title keeps the issuer entity's name.
TEST_F(CabecalhoGeracao2, ARelatedDocumentsNumberRefreshesTheCurrentTitlesName) {
  // The register's name is made to differ from the name in the document, so the title shows which
  // of the two it was filled from.
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'Serra Azul Transportes (cadastro)' WHERE CODIGO_FORNECEDOR = 30");
  QByteArray semDocumentos = fixture(QStringLiteral("cte200_frete.xml"));
  const qsizetype inicio = semDocumentos.indexOf("<infDoc>");
  const qsizetype fim = semDocumentos.indexOf("</infDoc>");
  // indexOf gives -1 when the tag is missing. Stopping here keeps the cut below from running with
  // a bad position or length.
  ASSERT_TRUE(inicio > 0 && fim > inicio);
  // Cuts from the start of the opening tag to the end of the closing one. sizeof counts the
  // terminating zero, so 1 is taken off: 10 - 1 gives the 9 characters of the closing tag.
  semDocumentos.remove(inicio, fim + qsizetype(sizeof("</infDoc>")) - 1 - inicio);
  const struct {
    const char* caso;
    QByteArray xml;
    int documentos;
    QString nome;
  } casos[] = {
      {"with related documents", fixture(QStringLiteral("cte200_frete.xml")), 4, QStringLiteral("Serra Azul Transportes (cadastro)")},
      {"without", semDocumentos, 0, QStringLiteral("Transportes Serra Azul Ltda")},
  };
  // Both cases load into the same form, so exactly one title after the second load also shows that
  // a load replaces the titles of the one before.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    form->XMLDocument1 = {c.xml, QStringLiteral("cte200_frete.xml")};
    form->ExecutaWS(QStringLiteral("CTE"));
    form->nEspecie = QStringLiteral("CTE");
    ScriptedMessages msgs;
    form->CarregaDadosNotaFiscal();
    // Nothing was scripted, so this checks that the load ran without asking or reporting anything.
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(form->RxMemoryDocRelacionados.recordCount(), c.documentos);
    ASSERT_EQ(form->RxMTitulos.recordCount(), 1);
    EXPECT_EQ(form->RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).asString(), c.nome);
    // Read again after moving to the first record, to show that the name is stored in the title
    // and is not just a value of the moment.
    form->RxMTitulos.first();
    EXPECT_EQ(form->RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).asString(), c.nome);
  }
}

// A distribution line typed on a new row: an account not registered for the company or its branches,
// or an unregistered cost object, is refused and the row is not kept.
TEST_F(CabecalhoGeracao2, ANewDistributionLinesAccountAndCostObjectAreChecked) {
  contaDespesa(3101, "Limpeza");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Desossa')");
  form->nNF = QStringLiteral("4567");
  auto& rows = form->RxMemoryData;
  // A distribution line belongs to an item row, so one has to exist and be marked for direct
  // application. RxMemoryDataAfterScroll is then called directly to bring the distribution into
  // step with that row.
  rows.append();
  rows.fieldByName(QStringLiteral("id_item")).setAsInteger(1);
  rows.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
  rows.post();
  form->RxMemoryDataAfterScroll();
  auto& d = form->RxMDistribuicaoCusto;
  // A null cost object means that the case ends at the account. Account 3999 is refused at once;
  // in the second case 3101 passes and the refusal comes from cost object 82.
  const struct {
    const char* caso;
    const char* conta;
    const char* objeto;
    QString mensagem;
  } casos[] = {
      {"account", "3999", nullptr, QStringLiteral("4567 - Conta Contábil não existe!")},
      {"cost object", "3101", "82", QStringLiteral("4567 - Objeto de Custo não existe!")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A fresh script for each case, so that the count of one message below covers this case alone.
    ScriptedMessages msgs;
    msgs.expectMessage(zorda::ui::TMsgDlgType::mtInformation, c.mensagem);
    d.append();
    d.fieldByName(QStringLiteral("Valor")).setAsFloat(5);
    // Both fields are set inside one function, so a single EXPECT_THROW covers the case whichever
    // of the two is refused.
    const auto digita = [&d, &c] {
      d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsString(QString::fromLatin1(c.conta));
      if (c.objeto) d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QString::fromLatin1(c.objeto));
    };
    EXPECT_THROW(digita(), zorda::ui::EAbort);
    EXPECT_EQ(msgs.verify(), QString());
    ASSERT_EQ(msgs.messages.size(), 1);
    EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Distribuição de Custo"));
    EXPECT_EQ(d.state(), zorda::data::DataSetState::Browse);
    // In the second case the value 5 and the account 3101 had already been accepted, and still the
    // whole line is given up, not just its cost object.
    EXPECT_EQ(d.recordCount(), 0);
  }
  // Registered ones bring their descriptions.
  ScriptedMessages msgs;
  // The same steps with registered codes, starting from an empty table and a script that expects
  // no message.
  d.append();
  d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsString(QStringLiteral("3101"));
  d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QStringLiteral("81"));
  d.fieldByName(QStringLiteral("Valor")).setAsFloat(5);
  d.post();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(d.fieldByName(QStringLiteral("ContaContabil")).asString(), QStringLiteral("Limpeza"));
  EXPECT_EQ(d.fieldByName(QStringLiteral("ObjetoCusto")).asString(), QStringLiteral("Desossa"));
  EXPECT_EQ(d.recordCount(), 1);
}

TEST_F(CabecalhoGeracao2, DistributionByHandChecksAccountObjectAndValue) {
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES (2, 'Matriz', '11222333000262', 'GO')");
  // Ties company 2 to the form's company 1. Account 3101 is registered for company 2 and is
  // accepted through this row; 3102 belongs to company 3, which has no such tie.
  exec("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (1, 'Limpeza da matriz', 3101, 2)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (2, 'Outra empresa', 3102, 3)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Desossa')");
  auto& rows = form->RxMemoryData;
  rows.append();
  rows.fieldByName(QStringLiteral("id_item")).setAsInteger(1);
  rows.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
  rows.post();
  // Called directly after the row is posted: it decides from the row's AplicacaoDireta whether the
  // distribution box is shown.
  form->RxMemoryDataAfterScroll();
  EXPECT_TRUE(form->GBDistribuicao->isVisibleTo(form));
  form->BIncluirDistribuicao->Click();
  auto& d = form->RxMDistribuicaoCusto;
  ASSERT_EQ(d.recordCount(), 1);
  ScriptedMessages msgs;
  // A branch's company account is accepted; another company's is not.
  d.edit();
  d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(3101);
  EXPECT_EQ(d.fieldByName(QStringLiteral("ContaContabil")).asString(), QStringLiteral("Limpeza da matriz"));
  msgs.expectMessage(QStringLiteral(" - Conta Contábil não existe!"));
  // This line was already in the table and is being edited, so the refusal keeps it in edit state
  // with its former account and description, where a new row would be cancelled.
  EXPECT_THROW(d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(3102), zorda::ui::EAbort);
  EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Distribuição de Custo"));
  // A refused code does not stay in the line: it keeps the account it had, so it cannot be saved.
  EXPECT_EQ(d.fieldByName(QStringLiteral("CodigoContaContabil")).asInteger(), 3101);
  EXPECT_EQ(d.fieldByName(QStringLiteral("ContaContabil")).asString(), QStringLiteral("Limpeza da matriz"));
  // The former account can be given again after a refusal and raises no message.
  d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(3101);
  msgs.expectMessage(QStringLiteral(" - Objeto de Custo não existe!"));
  EXPECT_THROW(d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QStringLiteral("82")), zorda::ui::EAbort);
  // The line had no cost object before, so going back to the former value means null and not 0 or
  // 82.
  EXPECT_TRUE(d.fieldByName(QStringLiteral("CodigoObjetoCusto")).isNull());
  d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QStringLiteral("81"));
  EXPECT_EQ(d.fieldByName(QStringLiteral("ObjetoCusto")).asString(), QStringLiteral("Desossa"));
  // Value 0 with an account: refused.
  msgs.expectMessage(zorda::ui::TMsgDlgType::mtError, QStringLiteral("É necessário informar o Valor! "));
  // The value is checked at post, unlike the codes, which are checked as they are set. The line
  // stays open after the refusal, so a value can be filled in and the same line posted.
  EXPECT_THROW(d.post(), zorda::ui::EAbort);
  d.fieldByName(QStringLiteral("Valor")).setAsFloat(12.5);
  d.post();
  EXPECT_EQ(msgs.verify(), QString());
  form->BExcluirDistribuicao->Click();
  EXPECT_EQ(d.recordCount(), 0);
  // A row not for direct application hides the box.
  rows.edit();
  rows.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(0);
  rows.post();
  form->RxMemoryDataAfterScroll();
  EXPECT_FALSE(form->GBDistribuicao->isVisibleTo(form));
}

// The grid's buttons: the materials, the entry CFOPs by the document's first digit or the states, the
// warehouses with stock, the tax buttons inert under the rules, a direct-application material taking
// its distribution from the listed orders.
class GradeGeracao2 : public CabecalhoGeracao2 {
 protected:
  // The base SetUp creates the form, so it runs first. The materials, warehouses and natures are
  // written before the document is loaded, and one item row is then added by hand.
  void SetUp() override {
    CabecalhoGeracao2::SetUp();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'UN')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (4, 'Manutencao', 1)");
    // 502 is marked for direct application, 501 is for stock, and 503 is set to blocked just
    // below. Most tests of the grid are built on this difference.
    for (const char* m : {"(501, 'Sal grosso', 'UN', 0)", "(502, 'Detergente', 'UN', 1)", "(503, 'Bloqueado', 'UN', 0)"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, APLICACAO_DIRETA) VALUES %1")
               .arg(QLatin1String(m)));
    exec("UPDATE ZORDA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 503");
    // Stock exists in warehouse 3 alone. Warehouse 4 has none, so it must not be offered, and it
    // serves the tests as a value that cannot come from the material.
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, 501)");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, 502)");
    // There is no WHERE, so 3 becomes the own warehouse of every material in the table, also of
    // any that were there before.
    exec("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = 3");
    // One nature for entries within the state, one for entries from outside it and one for exits.
    // A list of entries must leave 5102 out, although it is the CFOP on the row.
    for (const char* n : {"(1102, 'Compra dentro do estado', 'E', 'DE')", "(2102, 'Compra fora do estado', 'E', 'FE')",
                          "(5102, 'Venda', 'S', 'DS')"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) VALUES %1")
               .arg(QLatin1String(n)));
    form->XMLDocument1 = {fixture(QStringLiteral("nfe310_insumos.xml")), QStringLiteral("nfe310_insumos.xml")};
    form->ExecutaWS(QStringLiteral("NFE"));
    form->nEspecie = QStringLiteral("NFE");
    form->CarregaDadosNotaFiscal();
    auto& rows = form->RxMemoryData;
    // The load leaves the item rows empty, so a row with the fields the tests need is added. Its
    // value of 90 is the amount the distributions split: thirds of it are 30 and 60.
    rows.append();
    rows.fieldByName(QStringLiteral("id_item")).setAsInteger(1);
    rows.fieldByName(QStringLiteral("CfopDe")).setAsString(QStringLiteral("5102"));
    rows.fieldByName(QStringLiteral("ProdutoValor")).setAsFloat(90);
    rows.post();
  }
  // The codes a lookup offers (sorted) and the one chosen.
  QStringList oferece(const std::function<void()>& clique, const QString& escolhe = QString()) {
    // Holds its own list and script, so each call sees the codes of its own lookup and nothing of
    // an earlier one. Without a choice the dialog is cancelled and the row stays as it was.
    QStringList codigos;
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(codigos, escolhe));
    clique();
    EXPECT_EQ(msgs.verify(), QString());
    codigos.sort();
    return codigos;
  }
  // Reads the row the cursor stands on, so a test with several rows has to locate the right one
  // first.
  QString campo(const char* n) { return form->RxMemoryData.fieldByName(QString::fromLatin1(n)).asString(); }
};

// The material button distributes a direct-application material from the listed orders: an order's
// account the company does not have stops it after the lines before it were made, and those lines go
// again; the lines of another material stay.
TEST_F(GradeGeracao2, AMaterialsOrderLineWithAnUnknownAccountLeavesNoPartOfItsDistribution) {
  contaDespesa(41, "Limpeza");
  // 42 exists as EMPENHO but gets no account for the company, unlike 41. Since the item for 41
  // comes first, its line has already been made when 42 is refused.
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (42, 'Manutencao')");
  ordem(1, 2026, 15, QStringLiteral("OC-15"), {{502, 50, 41, 0}, {502, 25, 42, 0}});
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15")});
  form->nNF = QStringLiteral("4567");
  auto& d = form->RxMDistribuicaoCusto;
  // The filter is taken off before the line for 777 is added, because it belongs to no row of the
  // grid.
  d.setFiltered(false);
  d.append();
  d.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("777"));
  d.fieldByName(QStringLiteral("Valor")).setAsFloat(12.5);
  d.post();
  QStringList codigos;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(codigos, QStringLiteral("502")));
  msgs.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QString::fromUtf8("4567 - Conta Contábil não existe!"));
  // The material is chosen first and the distribution fails after that, so the lookup and the
  // message both appear before EAbort leaves the handler.
  EXPECT_THROW(form->cxGrid1DBBandedTableView1Column2PropertiesButtonClick(form->cxGrid1DBBandedTableView1), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(msgs.messages.last().caption, QString::fromUtf8("Distribuição de Custo"));
  // The filter is off again for the count, so leftover lines of 502 would be seen too. The one
  // line that remains must be the one for 777.
  d.setFiltered(false);
  EXPECT_EQ(d.state(), zorda::data::DataSetState::Browse);
  ASSERT_EQ(d.recordCount(), 1);
  d.first();
  EXPECT_EQ(d.fieldByName(QStringLiteral("ProdutoPara")).asString(), QStringLiteral("777"));
}

TEST_F(GradeGeracao2, CfopListByTheFirstDigitOrByTheStates) {
  const auto cfop = [this] { form->cxGrid1DBBandedTableView1Column8PropertiesButtonClick(form->cxGrid1DBBandedTableView1); };
  // The row's CFOP is 5102, an exit within the state. Its 5 answers to an entry that begins with
  // 1, so 1102 is offered and 2102 is not.
  EXPECT_EQ(oferece(cfop, QStringLiteral("1102")), QStringList{"1102"});
  EXPECT_EQ(campo("CfopPara"), QStringLiteral("1102"));
  // A document CFOP that names no entry digit: the natures of the states' relation.
  auto& rows = form->RxMemoryData;
  rows.edit();
  rows.fieldByName(QStringLiteral("CfopDe")).setAsString(QStringLiteral("1102"));
  rows.post();
  EXPECT_EQ(oferece(cfop), QStringList{"1102"});
  // With the company in SP, the document's issuer is in another state. The list turns from the
  // natures marked DE to those marked FE, with the row unchanged.
  exec("UPDATE ZORDA_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(oferece(cfop), QStringList{"2102"});
  // F3 on the cell opens the same list.
  int coluna = -1;
  // The column is found by its field name, so the test does not depend on its position. If it is
  // not found the index stays at -1, and the assertion stops the test before the index is used.
  for (int i = 0; i < int(form->cxGrid1DBBandedTableView1->Columns.size()); ++i)
    if (form->cxGrid1DBBandedTableView1->Columns[i].FieldName == QLatin1String("CfopPara")) coluna = i;
  ASSERT_GE(coluna, 0);
  EXPECT_EQ(oferece([&] {
              int key = zorda::ui::VK_F3;
              form->cxGrid1DBBandedTableView1->OnCellKeyDown(form->cxGrid1DBBandedTableView1, coluna, key);
            }),
            QStringList{"2102"});
}

TEST_F(GradeGeracao2, TaxButtonsAreInertUnderTheRules) {
  // With this flag on, the four buttons end in EAbort before a dialog opens or a field changes,
  // which is why nothing is scripted.
  form->vImpostoEntradaAutomatico = true;
  ScriptedMessages msgs;
  Form* tela = form;
  auto* grade = tela->cxGrid1DBBandedTableView1;
  EXPECT_THROW(tela->cxGrid1DBBandedTableView1Column8PropertiesButtonClick(grade), zorda::ui::EAbort);
  EXPECT_THROW(tela->cxGrid1DBBandedTableView1Column10PropertiesButtonClick(grade), zorda::ui::EAbort);
  EXPECT_THROW(tela->cxGrid1DBBandedTableView1Column12PropertiesButtonClick(grade), zorda::ui::EAbort);
  EXPECT_THROW(tela->cxGrid1DBBandedTableView1Column14PropertiesButtonClick(grade), zorda::ui::EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(msgs.modalForms.isEmpty());
  EXPECT_EQ(campo("CfopPara"), QString());
}

TEST_F(GradeGeracao2, WarehousesWithStockAndMaterialsWithAndWithoutOrders) {
  auto& rows = form->RxMemoryData;
  rows.edit();
  rows.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
  // Setting the material starts a reaction that may already have posted the row, so post() is
  // called just when the row is still open. The other tests that set a material do the same.
  if (rows.state() != zorda::data::DataSetState::Browse) rows.post();
  EXPECT_EQ(oferece([this] { form->cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(form->cxGrid1DBBandedTableView1); },
                    QStringLiteral("3")),
            QStringList{"3"});
  EXPECT_EQ(campo("CodigoAlmoxarifado"), QStringLiteral("3"));
  // The chosen warehouse is written into the open row, which is posted here before the material
  // lookups start.
  rows.post();
  const auto material = [this] { form->cxGrid1DBBandedTableView1Column2PropertiesButtonClick(form->cxGrid1DBBandedTableView1); };
  // Without orders: the available materials.
  EXPECT_EQ(oferece(material), (QStringList{"501", "502"}));
  // With an order listed: its materials first, with the order, then every available one.
  ordem(1, 2026, 15, QStringLiteral("OC-15"), {{502, 50, 0, 0}});
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15")});
  // The lookup does not merge its two parts: 502 comes once as the order's item and once as an
  // available material, so it stands twice in the sorted list.
  EXPECT_EQ(oferece(material), (QStringList{"501", "502", "502"}));
}

// A material given to a row takes its warehouse and direct application from the listed orders: a
// direct order by its item's application type with the material's warehouse, another by its purchase
// request's type and warehouse; without orders from the material.
TEST_F(GradeGeracao2, AMaterialsWarehouseComesFromTheListedOrders) {
  ordem(1, 2026, 15, QStringLiteral("OC-15"), {{501, 50, 0, 0}});
  // The request gets warehouse 4 while the material keeps 3, so the result shows which of the two
  // was used.
  exec("UPDATE ZORDA_MAT.SOLICITACAO_COMPRA SET CODIGO_ALMOXARIFADO = 4");
  auto& rows = form->RxMemoryData;
  // Gives the row a material and returns its warehouse and direct-application flag as "3/0". The
  // tests below give the same code 501 again and again: the reaction runs even when the value does
  // not change, which lets it pick up the changed orders.
  const auto material = [&](const char* codigo) {
    rows.edit();
    rows.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QString::fromLatin1(codigo));
    if (rows.state() != zorda::data::DataSetState::Browse) rows.post();
    return campo("CodigoAlmoxarifado") + QLatin1Char('/') + campo("AplicacaoDireta");
  };
  EXPECT_EQ(material("501"), QStringLiteral("3/0")) << "no orders: the material's";
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15")});
  EXPECT_EQ(material("501"), QStringLiteral("4/1")) << "the request's warehouse, type 2 direct";
  exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET DIRETA = 1");
  // For a direct order the item's type decides and the request is passed over: type 2 and
  // warehouse 4 are still in the request, yet the result is 3/0. With 'A' the flag turns to 1 and
  // the warehouse stays the material's.
  exec("UPDATE ZORDA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'E'");
  EXPECT_EQ(material("501"), QStringLiteral("3/0")) << "a direct order's item for stock, the material's warehouse";
  exec("UPDATE ZORDA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A'");
  EXPECT_EQ(material("501"), QStringLiteral("3/1"));
}

TEST_F(GradeGeracao2, ADirectMaterialWithOrdersShowsItsDistribution) {
  contaDespesa(41, "Limpeza");
  // 502 has one item and so takes the full 90.00 of the row on account 41. The item of 501 uses
  // the same account and must not add a line or change that share.
  ordem(1, 2026, 15, QStringLiteral("OC-15"), {{502, 50, 41, 0}, {501, 10, 41, 0}});
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15")});
  const auto material = [this] { form->cxGrid1DBBandedTableView1Column2PropertiesButtonClick(form->cxGrid1DBBandedTableView1); };
  oferece(material, QStringLiteral("502"));
  EXPECT_EQ(campo("ProdutoPara"), QStringLiteral("502"));
  EXPECT_EQ(campo("AplicacaoDireta"), QStringLiteral("1"));
  EXPECT_TRUE(form->GBDistribuicao->isVisibleTo(form));
  ASSERT_EQ(form->RxMDistribuicaoCusto.recordCount(), 1);
  EXPECT_EQ(form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).asInteger(), 41);
  EXPECT_EQ(QString::number(form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("Valor")).asFloat(), 'f', 2), QStringLiteral("90.00"));
  // The orders listed became the document's orders too.
  EXPECT_EQ(form->RxMemoryOrdemCompra.recordCount(), 1);
  // A stock material the listed order requests for direct application (type 2) is applied directly.
  oferece(material, QStringLiteral("501"));
  EXPECT_EQ(campo("AplicacaoDireta"), QStringLiteral("1"));
  // Without orders it is bought for stock, and the box goes.
  form->Memo_OrdemCompra->setLines({});
  // Both places that hold orders are emptied, because the merge takes orders from either of them
  // and one left here would count again.
  form->RxMemoryOrdemCompra.emptyTable();
  oferece(material, QStringLiteral("501"));
  EXPECT_EQ(campo("AplicacaoDireta"), QStringLiteral("0"));
  EXPECT_FALSE(form->GBDistribuicao->isVisibleTo(form));
}

// F3 in the titles' supplier cell and in the distribution's account and cost-object cells opens their
// lookups; elsewhere it does nothing.
TEST_F(GradeGeracao2, F3OpensTheLookupsOfTheTitlesAndTheDistribution) {
  // Returns the key after the handler ran: 0 when the cell used it, VK_F3 when the cell left it
  // alone.
  const auto f3 = [](zorda::ui::TcxGridDBTableView* grade, const char* campo) {
    int key = zorda::ui::VK_F3;
    grade->OnCellKeyDown(grade, grade->columnOfField(QString::fromLatin1(campo)), key);
    return key;
  };
  ASSERT_FALSE(form->RxMTitulos.isEmpty());
  // The inner check runs while the lookup opens and closes, the outer one on the codes it offered.
  EXPECT_EQ(oferece([&] { EXPECT_EQ(f3(form->cxGrid2, "Fornecedor"), 0); }, QStringLiteral("30")), (QStringList{"10", "30"}));
  EXPECT_EQ(form->RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).asString(), QStringLiteral("Transportes Serra Azul Ltda"));
  form->RxMTitulos.post();
  {
    ScriptedMessages nada;
    // The value column has no lookup, so the key comes back unchanged and no dialog opens.
    EXPECT_EQ(f3(form->cxGrid2, "Valor"), zorda::ui::VK_F3);
    EXPECT_TRUE(nada.modalForms.isEmpty());
  }
  auto& rows = form->RxMemoryData;
  rows.edit();
  rows.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
  rows.post();
  form->RxMemoryDataAfterScroll();
  form->BIncluirDistribuicao->Click();
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (80, 'Abate', 1)");
  // USER is Oracle's name for the connected user, so this employee is the person running the test.
  // The cost object is offered through the link to that employee in the next row.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', USER)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (80, 1)");
  EXPECT_EQ(oferece([&] { EXPECT_EQ(f3(form->cxGrid5, "CodigoObjetoCusto"), 0); }, QStringLiteral("80")), QStringList{"80"});
  EXPECT_EQ(form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("ObjetoCusto")).asString(), QStringLiteral("Abate"));
  // The lookup opens but has no account to offer here, and it is cancelled. The key still counts
  // as used.
  EXPECT_EQ(oferece([&] { EXPECT_EQ(f3(form->cxGrid5, "CodigoContaContabil"), 0); }), QStringList{});
}

// The unit button: the units the row's material converts into; the one chosen brings its factor and
// the converted quantity.
TEST_F(GradeGeracao2, TheUnitButtonBringsTheFactorOfTheChosenUnit) {
  exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'Caixa')");
  exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('FD', 'Fardo')");
  exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES (501, 'CX', 12)");
  // A conversion of another material, which must not show up among the units of 501.
  exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES (502, 'FD', 6)");
  auto& rows = form->RxMemoryData;
  rows.edit();
  rows.fieldByName(QStringLiteral("ProdutoQtde")).setAsFloat(2);
  rows.fieldByName(QStringLiteral("UnidadeMedida")).setAsString(QStringLiteral("UN"));
  rows.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
  if (rows.state() != zorda::data::DataSetState::Browse) rows.post();
  // The material's own unit converts by 1 without a conversion row.
  EXPECT_EQ(campo("UnidadeMaterial"), QStringLiteral("UN"));
  EXPECT_EQ(rows.fieldByName(QStringLiteral("FatorConversao")).asFloat(), 1);
  // Quantity 2 times factor 1 gives 2; after the choice of CX with factor 12 it becomes 24.
  EXPECT_EQ(rows.fieldByName(QStringLiteral("QuantidadeConvertida")).asFloat(), 2);
  auto* grade = form->cxGrid1DBBandedTableView1;
  const int coluna = grade->columnOfField(QStringLiteral("UnidadeMaterial"));
  ASSERT_GE(coluna, 0);
  EXPECT_EQ(oferece([&] { grade->OnCellButtonClick(grade, coluna); }, QStringLiteral("CX")), QStringList{"CX"});
  EXPECT_EQ(campo("UnidadeMaterial"), QStringLiteral("CX"));
  EXPECT_EQ(rows.fieldByName(QStringLiteral("FatorConversao")).asFloat(), 12);
  EXPECT_EQ(rows.fieldByName(QStringLiteral("QuantidadeConvertida")).asFloat(), 24);
  // The unit button posts the row itself, so no post() is needed after it.
  EXPECT_EQ(rows.state(), zorda::data::DataSetState::Browse);
}

// The save's distribution from the listed orders: only while no line was started; then every
// direct-application row its own share (two rows of one material each theirs), from the orders' cost
// allocation when they are direct orders, else from their purchase requests.
TEST_F(GradeGeracao2, TheSavesDistributionFromOrdersGivesEveryDirectRowItsShare) {
  contaDespesa(41, "Limpeza");
  contaDespesa(42, "Manutencao");
  contaDespesa(43, "Direta A");
  contaDespesa(44, "Direta B");
  ordem(1, 2026, 15, QStringLiteral("OC-15"), {{502, 10, 41, 0}, {502, 20, 42, 0}});
  // 11 and 12 are the ids ordem gives to the first two items of order 1. The allocation uses other
  // accounts and another ratio, 75 to 25, than the requests, so each result shows which source was
  // read.
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, VALOR) VALUES (1, 11, 43, 75)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, VALOR) VALUES (2, 12, 44, 25)");
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15")});
  auto& rows = form->RxMemoryData;
  const auto material = [&](const char* codigo) {
    rows.edit();
    rows.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QString::fromLatin1(codigo));
    if (rows.state() != zorda::data::DataSetState::Browse) rows.post();
  };
  material("502");
  // Row 2 repeats material 502 with a value of 30. Row 3 has 501, which is for stock and is not in
  // the order, so it must get no line although it has a value.
  for (const auto& [id, codigo, valor] : {std::tuple{2, "502", 30.0}, std::tuple{3, "501", 50.0}}) {
    rows.append();
    rows.fieldByName(QStringLiteral("id_item")).setAsInteger(id);
    rows.fieldByName(QStringLiteral("ProdutoValor")).setAsFloat(valor);
    // Posted before material() is called, since that opens the row again with edit().
    rows.post();
    material(codigo);
  }
  const auto linhas = [this] {
    auto& d = form->RxMDistribuicaoCusto;
    QStringList l;
    for (d.first(); !d.eof(); d.next())
      l << QStringLiteral("%1 %2 %3 %4")
               .arg(d.fieldByName(QStringLiteral("id_item")).asInteger())
               .arg(d.fieldByName(QStringLiteral("ProdutoPara")).asString(), d.fieldByName(QStringLiteral("CodigoContaContabil")).asString(),
                    QString::number(d.fieldByName(QStringLiteral("Valor")).asFloat(), 'f', 2));
    l.sort();
    return l;
  };
  // Sets ordemCompraDireta from the listed orders. It has to run before the distribution is
  // generated, which takes its source from that result.
  form->verificaOrdemCompraDireta();
  ASSERT_EQ(form->ordemCompraDireta, 0);
  form->geraDistribuicaoCustoOrdemCompra();
  // The requests split 10 to 20. Row 1 with 90 becomes 30 and 60, and row 2 with 30 becomes 10 and
  // 20: each row is split on its own value, not on the 120 of both.
  EXPECT_EQ(linhas(), (QStringList{"1 502 41 30.00", "1 502 42 60.00", "2 502 41 10.00", "2 502 42 20.00"}));
  // A distribution already started is left as it is.
  form->RxMDistribuicaoCusto.first();
  // Leaves three of the four lines. The next call must not fill the gap, because a table with any
  // line in it counts as started.
  form->RxMDistribuicaoCusto.deleteRecord();
  form->geraDistribuicaoCustoOrdemCompra();
  EXPECT_EQ(linhas().size(), 3);
  // Direct orders share by their own cost allocation.
  exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET DIRETA = 1");
  // The result of the earlier check is kept in the form, so it has to be run again after the
  // orders change.
  form->verificaOrdemCompraDireta();
  ASSERT_EQ(form->ordemCompraDireta, 1);
  form->RxMDistribuicaoCusto.emptyTable();
  form->geraDistribuicaoCustoOrdemCompra();
  // Now 75 to 25: 90 gives 67.50 and 22.50, and 30 gives 22.50 and 7.50. The accounts 41 and 42 of
  // the requests no longer appear.
  EXPECT_EQ(linhas(), (QStringList{"1 502 43 67.50", "1 502 44 22.50", "2 502 43 22.50", "2 502 44 7.50"}));
}

// A material typed in the "Código" cell of the "Material" band refreshes every row once the material
// reaction accepted it; a direct-application row takes its distribution from the listed orders.
TEST_F(GradeGeracao2, ATypedMaterialRefreshesEveryRow) {
  auto& rows = form->RxMemoryData;
  rows.append();
  rows.fieldByName(QStringLiteral("id_item")).setAsInteger(2);
  rows.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
  if (rows.state() != zorda::data::DataSetState::Browse) rows.post();
  // Gives row 2 a warehouse other than its material's, as a mark: it is still 4 if the row was
  // left alone and 3 if it was refreshed.
  const auto almoxarifadoDaLinha2 = [&](const char* valor) {
    ASSERT_TRUE(rows.locate(QStringLiteral("id_item"), 2));
    rows.edit();
    rows.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setAsString(QString::fromLatin1(valor));
    rows.post();
  };
  // Uses EXPECT_TRUE because an ASSERT macro returns without a value and cannot stand in a
  // function that returns a string.
  const auto linha2 = [&]() -> QString {
    EXPECT_TRUE(rows.locate(QStringLiteral("id_item"), 2));
    return campo("CodigoAlmoxarifado");
  };
  auto* grade = form->cxGrid1DBBandedTableView1;
  const int coluna = grade->columnOfField(QStringLiteral("ProdutoPara"));
  ASSERT_GE(coluna, 0);
  // Types through the grid cell and not into the field, since the refresh of all rows belongs to
  // the cell. The grid row is looked up by its id_item, and false comes back if it is not found or
  // the text is not accepted.
  const auto digita = [&](const QString& codigo) {
    for (int r = 0; r < grade->rowCount(); ++r)
      if (grade->rowValue(r, QStringLiteral("id_item")).toInt() == 1) return grade->setCellText(r, coluna, codigo);
    return false;
  };
  contaDespesa(41, "Limpeza");
  ordem(1, 2026, 15, QStringLiteral("OC-15"), {{502, 50, 41, 0}});
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15")});
  // The order is entered in the document's list as well as in the memo, so both hold the same
  // order from the start.
  form->RxMemoryOrdemCompra.append();
  form->RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsString(QStringLiteral("2026/15"));
  form->RxMemoryOrdemCompra.post();
  // A blocked material is refused on its row alone: the other row keeps its warehouse.
  almoxarifadoDaLinha2("4");
  {
    ScriptedMessages msgs;
    msgs.expectMessage(form->nNF + QStringLiteral(" - Material não existe ou está bloqueado!"));
    digita(QStringLiteral("503"));
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(linha2(), QStringLiteral("4"));
  EXPECT_EQ(form->RxMDistribuicaoCusto.recordCount(), 0);
  // An accepted code: the other row's warehouse back from its material, the typed row's distribution
  // from the order.
  ScriptedMessages msgs;
  EXPECT_TRUE(digita(QStringLiteral("502")));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linha2(), QStringLiteral("3"));
  // The refresh and linha2 have moved the cursor, so row 1 has to be located before its fields are
  // read.
  ASSERT_TRUE(rows.locate(QStringLiteral("id_item"), 1));
  EXPECT_EQ(campo("DescricaoProdutoPara"), QStringLiteral("Detergente"));
  // Without the filter the count covers every row: a single line, for row 1, shows that the stock
  // material of row 2 got none.
  form->RxMDistribuicaoCusto.setFiltered(false);
  ASSERT_EQ(form->RxMDistribuicaoCusto.recordCount(), 1);
  EXPECT_EQ(form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).asString(), QStringLiteral("502"));
  EXPECT_EQ(form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("id_item")).asInteger(), 1);
}

// The distribution's popup adds and deletes lines by Insert and Ctrl+Del; the titles' popup clicks the
// titles' buttons (which act on a CT-e only).
TEST_F(GradeGeracao2, ThePopupItemsOfTheTitlesAndTheDistribution) {
  using zorda::ui::ShortCut;
  auto& rows = form->RxMemoryData;
  rows.edit();
  rows.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
  rows.post();
  form->RxMemoryDataAfterScroll();
  ASSERT_EQ(form->cxGrid5->PopupMenu, form->PopupMenu4);
  EXPECT_EQ(form->Adiciona2->Caption, QStringLiteral("&Adiciona"));
  EXPECT_EQ(form->Exclui2->Caption, QStringLiteral("&Exclui"));
  // The items are looked up by their shortcuts, which checks that Insert and Ctrl+Del lead to
  // these two items and not just that the items exist.
  zorda::ui::TMenuItem* insere = form->PopupMenu4->findShortCut(ShortCut(zorda::ui::VK_INSERT));
  zorda::ui::TMenuItem* exclui = form->PopupMenu4->findShortCut(ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier));
  ASSERT_EQ(insere, form->Adiciona2);
  ASSERT_EQ(exclui, form->Exclui2);
  // A new line is typed from its account: the grid stands on the account column.
  form->cxGrid5->setSelectedIndex(form->cxGrid5->columnOfField(QStringLiteral("Valor")));
  insere->Click();
  EXPECT_EQ(form->cxGrid5->SelectedIndex(), form->cxGrid5->columnOfField(QStringLiteral("CodigoContaContabil")));
  form->cxGrid5->setSelectedIndex(form->cxGrid5->columnOfField(QStringLiteral("Valor")));
  form->BIncluirDistribuicao->Click();
  EXPECT_EQ(form->cxGrid5->SelectedIndex(), form->cxGrid5->columnOfField(QStringLiteral("CodigoContaContabil")));
  // One line came from the menu item and one from the button; both lead to the same kind of line,
  // tied to item 1.
  EXPECT_EQ(form->RxMDistribuicaoCusto.recordCount(), 2);
  EXPECT_EQ(form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("id_item")).asInteger(), 1);
  exclui->Click();
  EXPECT_EQ(form->RxMDistribuicaoCusto.recordCount(), 1);

  ASSERT_EQ(form->cxGrid2->PopupMenu, form->PopupTitulos);
  // An NF-e's titles are the document's: the items do nothing.
  const int titulos = form->RxMTitulos.recordCount();
  // The fixture has loaded an NF-e, so the count must not change. The same item adds a title once
  // a CT-e is loaded into the same form.
  form->Adiciona1->Click();
  EXPECT_EQ(form->RxMTitulos.recordCount(), titulos);
  form->XMLDocument1 = {fixture(QStringLiteral("cte200_frete.xml")), QStringLiteral("cte200_frete.xml")};
  form->ExecutaWS(QStringLiteral("CTE"));
  form->nEspecie = QStringLiteral("CTE");
  form->CarregaDadosNotaFiscal();
  form->RxMTitulos.emptyTable();
  form->Adiciona1->Click();
  ASSERT_EQ(form->RxMTitulos.recordCount(), 1);
  EXPECT_EQ(form->RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).asString(), QStringLiteral("0"));
  // Disabled buttons (the carrier's plan) leave the items inert.
  form->sbExcluirTitulo->setEnabled(false);
  form->Exclui1->Click();
  EXPECT_EQ(form->RxMTitulos.recordCount(), 1);
  form->sbExcluirTitulo->setEnabled(true);
  form->Exclui1->Click();
  EXPECT_EQ(form->RxMTitulos.recordCount(), 0);
}

// The saving's copy of the distribution shows the lines of the material being checked, its code read
// as a whole number.
TEST_F(CabecalhoGeracao2, TheSavingsCopyFiltersOnTheMaterialBeingChecked) {
  auto& aux = form->RxMDistribuicaoCustoAux;
  // "0501" and "501" differ as text but are both 501 as numbers, so two of the four lines belong
  // to material 501.
  for (const char* m : {"502", "0501", "501", "503"}) {
    aux.append();
    aux.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QString::fromLatin1(m));
    aux.fieldByName(QStringLiteral("Valor")).setAsFloat(1);
    aux.post();
  }
  form->CodigoProdutoAux = 501;
  aux.setFiltered(true);
  EXPECT_EQ(aux.recordCount(), 2);
  form->CodigoProdutoAux = 503;
  // Changing CodigoProdutoAux does not count the lines anew in this test; the filter is switched
  // off and on so that each line is judged against 503.
  aux.setFiltered(false);
  aux.setFiltered(true);
  EXPECT_EQ(aux.recordCount(), 1);
  aux.setFiltered(false);
  // The filter hides lines and removes none: all four are back.
  EXPECT_EQ(aux.recordCount(), 4);
}

// The distribution's account lookup (kind 8): the accounts the row's material group allows, all of
// them when it permits every consumption account; the cost-object lookup (kind 9): the user's active
// cost objects, narrowed to the account's own when it has more than one.
TEST_F(GradeGeracao2, AccountAndCostObjectLookupsOfTheDistribution) {
  exec("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_FAMILIA = 7, CODIGO_GRUPO = 3 WHERE CODIGO_MATERIAL = 502");
  exec("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, PERMITE_TODAS_CONTAS_CONSUMO) VALUES (7, 3, 'Limpeza', 0)");
  exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
  exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'Indiretas', 'I')");
  exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (3, 'Receitas', 'R')");
  // Each account stands for one rule: 330 is an active expense account, 331 is active but
  // indirect, 332 belongs to a revenue group and 333 is inactive.
  for (const char* e : {"(330, 'Detergentes', 1, 1)", "(331, 'Manutencao', 2, 1)", "(332, 'Sucata', 3, 1)", "(333, 'Antiga', 1, 0)"})
    exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO) VALUES %1").arg(QLatin1String(e)));
  // 331 is left out of the group's list. Of the three listed, 332 falls away for its group type
  // and 333 because it is inactive, which leaves 330.
  for (int conta : {330, 332, 333})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO) VALUES (7, 3, %1)").arg(conta));
  // The account 330 has the internal code 6, and the rows that tie cost objects to it further down
  // use the 6.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, DESCRICAO) VALUES (6, 330, 1, 'Detergentes')");
  for (const char* o : {"(80, 'Abate', 1)", "(81, 'Desossa', 1)", "(82, 'Expedicao', 1)", "(83, 'Camara antiga', 0)", "(84, 'Graxaria', 1)"})
    exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES %1").arg(QLatin1String(o)));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', USER)");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (2, 'Bia', 'OUTRO')");
  for (int o : {80, 81, 82, 83})
    exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (%1, 1)").arg(o));
  // Object 84 is active but belongs to the other employee, and 83 belongs to the user but is
  // inactive, so neither may be offered.
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (84, 2)");

  auto& rows = form->RxMemoryData;
  rows.edit();
  rows.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("502"));
  if (rows.state() != zorda::data::DataSetState::Browse) rows.post();
  ASSERT_EQ(campo("AplicacaoDireta"), QStringLiteral("1"));
  form->RxMemoryDataAfterScroll();
  form->BIncluirDistribuicao->Click();
  const auto conta = [this] { form->cxGrid5DBCodigoContaContabilPropertiesButtonClick(form->cxGrid5); };
  const auto objeto = [this] { form->cxGrid5DBCodObjetoCustoPropertiesButtonClick(form->cxGrid5); };
  // The group names no account: those it lists, of expense groups, active.
  EXPECT_EQ(oferece(conta), QStringList{QStringLiteral("330")});
  // An account named by the group itself takes the place of its list: 331 is offered alone,
  // although it is not in that list.
  exec("UPDATE ZORDA_MAT.GRUPO SET CODIGO_EMPENHO = 331");
  EXPECT_EQ(oferece(conta), QStringList{QStringLiteral("331")});
  // The permission outweighs both the named account and the list. 330 and 331 are offered, while
  // the revenue account 332 and the inactive 333 stay out.
  exec("UPDATE ZORDA_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1");
  EXPECT_EQ(oferece(conta, QStringLiteral("330")), (QStringList{QStringLiteral("330"), QStringLiteral("331")}));
  auto& d = form->RxMDistribuicaoCusto;
  EXPECT_EQ(d.fieldByName(QStringLiteral("CodigoContaContabil")).asString(), QStringLiteral("330"));
  EXPECT_EQ(d.fieldByName(QStringLiteral("ContaContabil")).asString(), QStringLiteral("Detergentes"));
  // The user's active cost objects; one object of the account's own narrows nothing, two do.
  EXPECT_EQ(oferece(objeto), (QStringList{QStringLiteral("80"), QStringLiteral("81"), QStringLiteral("82")}));
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (6, 81)");
  EXPECT_EQ(oferece(objeto), (QStringList{QStringLiteral("80"), QStringLiteral("81"), QStringLiteral("82")}));
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (6, 84)");
  // The account now has two objects of its own, 81 and 84, so the list is narrowed. 84 counts
  // towards the two but is not the user's, so 81 alone is left.
  EXPECT_EQ(oferece(objeto), QStringList{QStringLiteral("81")});
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (6, 82)");
  EXPECT_EQ(oferece(objeto, QStringLiteral("82")), (QStringList{QStringLiteral("81"), QStringLiteral("82")}));
  EXPECT_EQ(d.fieldByName(QStringLiteral("CodigoObjetoCusto")).asString(), QStringLiteral("82"));
  EXPECT_EQ(d.fieldByName(QStringLiteral("ObjetoCusto")).asString(), QStringLiteral("Expedicao"));
}

}  // namespace

int main(int argc, char** argv) {
  // Created before any test runs, because the forms are Qt widgets and need an application object.
  // It lives in main, so it outlasts all of the tests.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
