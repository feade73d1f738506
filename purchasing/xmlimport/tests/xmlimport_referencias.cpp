// The references of an import: the groups a category offers, the purchase orders with their hand-over
// through CLAUSULA_IN, occurrence reports, livestock orders, the expense contract and its instalment,
// the related documents' colours, and what posting checks and writes of them.
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>

namespace {

using zorda::framework::TF_PesquisaGlobal;
using zorda::framework::TF_PesquisaGlobal5;
using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;

// The text carries the number of the loaded document, so it is expected only by tests that post
// the default nfe400_insumos.xml invoice.
const QString kSucesso = QStringLiteral("Documento 12345 - Dados Importados com sucesso.");

// A test fills its own tables, calls carrega(), confirms a category, swaps the grid for
// linhaPronta() and then drives the form's buttons. Clicks and exit handlers run the form's real
// code; dialogs and messages are answered by ScriptedMessages, whose verify() returns an empty
// text when the script was met.
class Referencias : public XmlImportTest {
 protected:
  // Adds what the row of linhaPronta() points at: material 501 measured in KG, its stock in
  // warehouse 3, and the tax situations of its target columns. A code dropped here has to be
  // dropped from that row as well.
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES (501, 'Material 501', 'KG')");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, 501)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('090', 3, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO) VALUES ('049', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO) VALUES ('50', 1, 0)");
    // Created last, once the rows above are in place, and freed by hand in TearDown().
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  }
  // Reverse order of SetUp(): the form goes first, while what the base class prepared still
  // exists.
  void TearDown() override {
    form->Free();
    XmlImportTest::TearDown();
  }

  // Loads a fixture as the interactive driver does, for entry on 15/12/2026.
  void carrega(const QString& arquivo = QStringLiteral("nfe400_insumos.xml"), const QString& especie = QStringLiteral("NFE")) {
    // Company and state are set before the document is read. The order that follows is fixed:
    // ExecutaWS() takes the XML, nEspecie is set, and CarregaDadosNotaFiscal() then fills the
    // form.
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->XMLDocument1 = {fixture(arquivo), arquivo};
    form->ExecutaWS(especie);
    form->nEspecie = especie;
    form->CarregaDadosNotaFiscal();
    form->edt_Data->setDate(QDate(2026, 12, 15));
    // The change handler is called by hand, so the entry date takes effect whether or not
    // setDate() raises it. The other dates of these tests are placed around the 15th: an
    // instalment due on the 10th is too early, one due on the 20th fits.
    form->edt_Data->OnChange(form->edt_Data);
  }
  // Types the category and leaves the field. The exit handler does the work and may throw, which
  // is why the first call for a document is often wrapped in a try block.
  void categoria(int c) {
    form->edt_CategoriaEntrada->setValue(c);
    form->edt_CategoriaEntradaExit();
  }
  // One ready row of the product grid, in place of the document's.
  void linhaPronta() {
    // The document's items are dropped and one row is written with both sides of the mapping
    // already filled, source columns ending in De and target columns in Para. The amounts agree
    // with one another: 10 units times factor 1 give 10 converted, for a value of 100.
    auto& t = form->RxMemoryData;
    t.emptyTable();
    t.append();
    const std::pair<const char*, QVariant> v[] = {
        {"ProdutoDe", "SAL-25"},    {"ProdutoPara", "501"},     {"ProdutoDescricao", "Sal"}, {"DescricaoProdutoPara", "Sal"},
        {"ProdutoQtde", 10},        {"QuantidadeConvertida", 10}, {"FatorConversao", 1},    {"ProdutoValor", 100},
        {"ProdutoValorLiquido", 100}, {"CfopDe", "5102"},       {"CfopPara", "1102"},        {"IcmsDe", "000"},
        {"IcmsPara", "090"},        {"IpiDe", "50"},            {"IpiPara", "49"},           {"CofinsDe", "01"},
        {"CofinsPara", "50"},       {"UnidadeMedida", "SC"},    {"UnidadeMaterial", "KG"},   {"UnidadeEstoque", "KG"},
        {"CodigoAlmoxarifado", 3},  {"AplicacaoDireta", 0},     {"id_item", 1},              {"AgruparMaterial", ""}};
    for (const auto& [n, valor] : v) t.fieldByName(QString::fromLatin1(n)).setValue(valor);
    t.post();
    // The titles are emptied too, so none of the document's own stay beside a grid that no longer
    // holds its items.
    form->RxMTitulos.emptyTable();
  }
  // Presses the import button through its handler and turns an exception into its text. An empty
  // result means just that nothing was thrown, so the tests also script the message they expect,
  // be it success or refusal.
  QString importa() {
    try {
      form->B_GravaClick(form->B_Grava);
    } catch (const std::exception& e) {
      return zorda::ui::exceptionText(e);
    }
    return QString();
  }
  // Flattens a result into one text for comparison: commas between columns, semicolons between
  // rows, "null" for a null field. Two rows of two columns read as "98,a;99,b", and no rows give
  // an empty text. With several rows the SQL needs an ORDER BY to make the comparison stable.
  QString valores(const QString& sql) {
    zorda::data::Query q(&host);
    q.sql().setText(sql);
    q.open();
    QStringList out;
    for (; !q.eof(); q.next()) {
      QStringList c;
      for (int i = 0; i < q.fieldCount(); ++i) c << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).value().toString());
      out << c.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char(';'));
  }
  // The first column of every row a lookup offers; `escolhe` (when given) is chosen by that column.
  template <class Dialogo>
  static std::function<void(zorda::ui::TForm&)> lista(QStringList& codigos, const QString& escolhe) {
    // The list is captured by reference and must outlive the scripted dialog; the choice is
    // copied. Codes are appended and the list is never cleared, so two openings with one list give
    // both sets in sequence.
    return [&codigos, escolhe](zorda::ui::TForm& f) {
      // A cast to a reference throws std::bad_cast if a dialog of another class was opened.
      auto& p = dynamic_cast<Dialogo&>(f);
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) codigos << p.Query.field(0).asString();
      // The loop above leaves the query at its end, so locate() is also what puts it on the chosen
      // row before OK. With no choice, or a code that was not offered, the dialog is cancelled.
      if (escolhe.isEmpty() || !p.Query.locate(p.Query.field(0).fieldName(), escolhe))
        p.B_Cancela->Click();
      else
        p.B_OK->Click();
    };
  }
  // The groups shown, in the order orders, report, livestock, contract, financial rule.
  QString grupos() const {
    // isHidden() reads the widget's own state. isVisible() would be false for all five while the
    // form itself is not on screen. A report group together with the financial rule reads as
    // "-X--X".
    QString s;
    for (QWidget* g : std::initializer_list<QWidget*>{form->gbOrdemCompra, form->gbBoletimOcorrencia, form->gbOrdemCompraAnimais,
                                                      form->gbContratoDespesas, form->GRB_RegraFinanceira})
      s += g->isHidden() ? QLatin1Char('-') : QLatin1Char('X');
    return s;
  }

  // Owned by the fixture. A test may free the form and store a new one here, as the first test
  // does, and TearDown() frees whichever is current.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form = nullptr;
};

// With no flag set, an invoice shows the purchase orders and a CTE shows nothing. The livestock
// flag takes the place of the report and contract groups. The financial rule joins the report once
// its start day has come: with entry on the 15th, a start on the 15th counts and one on the 16th
// does not.
TEST_F(Referencias, TheCategoryLaysOutTheGroupsAndSetsItsFlags) {
  const struct {
    const char* especie;
    const char* colunas;  // SOLICITAR_BOLETIM_OCORRENCIA, CONTRATO_DESPESA, EXIGE_ORDEM_COMPRA_ANIMAIS
    const char* inicioDevolucao;
    const char* grupos;
    // The flags do not always follow the visible groups. With contract and livestock both set,
    // contrato_despesa stays 1 though its group is hidden; with report and livestock both set,
    // solicita_boletim_ocorrencia drops to 0.
    int bo, contrato, animais;
  } casos[] = {
      {"NFE", "0, 0, 0", "NULL", "X----", 0, 0, 0},
      {"CTE", "0, 0, 0", "NULL", "-----", 0, 0, 0},
      {"NFE", "1, 0, 0", "NULL", "-X---", 1, 0, 0},
      {"NFE", "1, 0, 0", "DATE '2026-12-15'", "-X--X", 1, 0, 0},
      {"NFE", "1, 0, 0", "DATE '2026-12-16'", "-X---", 1, 0, 0},
      {"CTE", "1, 0, 0", "NULL", "-X---", 1, 0, 0},
      {"NFE", "0, 1, 0", "NULL", "---X-", 0, 1, 0},
      {"NFE", "0, 1, 1", "NULL", "--X--", 0, 1, 1},
      {"NFE", "1, 0, 1", "DATE '2026-12-01'", "--X--", 0, 0, 1},
  };
  // Incremented before use, so the nine cases create categories 11 to 19. Rows of earlier cases
  // stay in the table, and category 1 is needed for the first confirmation.
  int n = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.especie) + " " + c.colunas + " " + c.inicioDevolucao);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_NOVA_DEV_FINANCEIRA = %1").arg(QLatin1String(c.inicioDevolucao)));
    // The first arg() fills both places marked %1, giving key 11 and 'Categoria 11'. The second
    // puts the three flag values in as one piece of SQL.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA,"
                        " ID_MODELO_DOCUMENTO_EFD, SOLICITAR_BOLETIM_OCORRENCIA, CONTRATO_DESPESA, EXIGE_ORDEM_COMPRA_ANIMAIS)"
                        " VALUES (%1, 'Categoria %1', 1, 55, %2)")
             .arg(++n)
             .arg(QLatin1String(c.colunas)));
    // A new form for each case, made after the configuration row was changed, so neither groups
    // nor flags carry over from the case before.
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    const bool nfe = QLatin1String(c.especie) == QLatin1String("NFE");
    carrega(nfe ? QStringLiteral("nfe400_insumos.xml") : QStringLiteral("cte400_frete.xml"), QLatin1String(c.especie));
    // An exception from the document's own rows does not matter here, because linhaPronta()
    // replaces them before the category under test is confirmed.
    try {
      categoria(1);  // the first confirmation resolves the grid
    } catch (const std::exception&) {
    }
    linhaPronta();
    categoria(n);
    EXPECT_EQ(grupos(), QLatin1String(c.grupos));
    EXPECT_EQ(form->solicita_boletim_ocorrencia, c.bo);
    EXPECT_EQ(form->contrato_despesa, c.contrato);
    EXPECT_EQ(form->ordem_compra_animais, c.animais);
  }
}

// Order 15 is picked twice before any category is confirmed. Up to that point the memory table and
// the memo both keep the repetition; confirming the category hands the orders over and reduces the
// memo to one line.
TEST_F(Referencias, OrdersOfTheSenderAreListedAndHandedOverOnceAtTheFirstCategory) {
  // Order 15 of the sender and 16 of its head office's branch are open; 17 is fully received, 18 not
  // approved, 19 of another supplier.
  exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ, UF, SITUACAO)"
       " VALUES (11, 'Filial', '58147036000263', '58147036000182', 'GO', 'A')");
  exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO)"
       " VALUES (12, 'Outro', '11444777000161', 'GO', 'A')");
  const struct {
    int id, numero, fornecedor;
    const char* aprovado;
    // Received out of the 10 ordered by the item below: 0 and 2 leave the order open, 10 closes
    // it.
    int recebida;
  } ordens[] = {{40, 15, 10, "S", 0}, {41, 16, 11, "S", 2}, {42, 17, 10, "S", 10}, {43, 18, 10, "N", 0}, {44, 19, 12, "S", 0}};
  for (const auto& o : ordens) {
    // The number is used twice, as NUMERO and inside NUMERO_ORDEM, so order 15 gets '2026/15', the
    // code by which the lookup is answered.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO, NUMERO_ORDEM, ENVIADA, APROVADO,"
                        " CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, CODIGO_EMPENHO, DIRETA)"
                        " VALUES (%1, %2, 2026, '2026/%2', 1, '%3', 1, %4, DATE '2026-12-01', 100, 4100, 0)")
             .arg(o.id)
             .arg(o.numero)
             .arg(QLatin1String(o.aprovado))
             .arg(o.fornecedor));
    // Item and order share one key value, since %1 fills both columns: order 40 has item 40.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                        " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO)"
                        " VALUES (%1, %1, 2026, %2, 501, 10, %3, 10, 1)")
             .arg(o.id)
             .arg(o.numero)
             .arg(o.recebida));
  }
  // Orders 15 and 16 come from purchase process 2026/7, whose quotation names each supplier's payment
  // condition.
  exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 7 WHERE NUMERO IN (15, 16)");
  exec("INSERT INTO ZORDA_MAT.CONDICAO_PAGAMENTO_COMPRA (CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (3, '30/60 dias')");
  exec("INSERT INTO ZORDA_MAT.CONDICAO_PAGAMENTO_COMPRA (CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (4, '28 dias')");
  exec("INSERT INTO ZORDA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (1, 2026, 7)");
  // Suppliers 10 and 11 get different conditions in the same quotation. A join by process alone
  // could not tell them apart, and the two terms checked further down would not both hold.
  exec("INSERT INTO ZORDA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR,"
       " CODIGO_CONDICAO_PAGAMENTO) VALUES (1, 1, 10, 3)");
  exec("INSERT INTO ZORDA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR,"
       " CODIGO_CONDICAO_PAGAMENTO) VALUES (2, 1, 11, 4)");
  carrega();
  ASSERT_FALSE(form->gbOrdemCompra->isHidden());
  QStringList oferecidas;
  // The second round offers the same two orders again, as a pick does not take an order off the
  // list. Both rounds append to one list, hence the four codes expected below.
  for (int vez = 0; vez < 2; ++vez) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), lista<TF_PesquisaGlobal>(oferecidas, QStringLiteral("2026/15")));
    form->b_add_ordem->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(oferecidas, (QStringList{"2026/15", "2026/16", "2026/15", "2026/16"}));
  // Repeated picks are not filtered at this stage: two picks of one order make two rows.
  EXPECT_EQ(form->RxMemoryOrdemCompra.recordCount(), 2);
  EXPECT_EQ(form->Memo_OrdemCompra->Lines(), (QStringList{"2026/15", "2026/15"}));
  EXPECT_EQ(form->RxMemoryOrdemCompra.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asInteger(), 4100);
  // The payment term is the order's supplier's condition in the process's quotation.
  EXPECT_EQ(form->RxMemoryOrdemCompra.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).asString(), "30/60 dias");

  // A cancelled lookup changes nothing.
  QStringList nada;
  {
    ScriptedMessages msgs;
    // The empty choice makes the script press Cancel; the codes collected in this list are not
    // checked.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), lista<TF_PesquisaGlobal>(nada, QString()));
    form->b_add_ordem->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(form->RxMemoryOrdemCompra.recordCount(), 2);

  try {
    categoria(1);
  } catch (const std::exception&) {
  }
  EXPECT_EQ(form->Memo_OrdemCompra->Lines(), QStringList{"2026/15"});
  // The orders go to CLAUSULA_IN under two keys, 98 and 99, with one row per picked row. Two picks
  // therefore give two rows under each key, although the memo now shows the order once. A second
  // hand-over would show here as further rows.
  EXPECT_EQ(valores(QStringLiteral("SELECT CHAVE, CARACTER FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (98, 99) ORDER BY CHAVE")),
            QStringLiteral("98,2026/15;98,2026/15;99,2026/15;99,2026/15"));
  // Order 40 was inserted with DIRETA = 0.
  EXPECT_EQ(form->ordemCompraDireta, 0);

  // After the category, a removal asks first and the memo follows the table.
  form->RxMemoryOrdemCompra.emptyTable();
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), lista<TF_PesquisaGlobal>(nada, QStringLiteral("2026/16")));
    form->b_add_ordem->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  // This order belongs to supplier 11, whose condition in the quotation is 4, not the 3 of
  // supplier 10.
  EXPECT_EQ(form->RxMemoryOrdemCompra.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).asString(), "28 dias");
  // Changed in the database after the order was picked. The flag turning to 1 shows that
  // ListaOrdensCompraMemo() reads DIRETA from the database while it rebuilds the memo.
  exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET DIRETA = 1 WHERE ID_ORDEM_COMPRA = 41");
  form->ListaOrdensCompraMemo();
  EXPECT_EQ(form->Memo_OrdemCompra->Lines(), QStringList{"2026/16"});
  EXPECT_EQ(form->ordemCompraDireta, 1);
  // No is answered first and Yes second, with the question expected both times. The checks after
  // the loop describe the state after Yes.
  for (int resposta : {zorda::ui::mrNo, zorda::ui::mrYes}) {
    ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("Confirma exclusão do registro selecionado?"), resposta);
    form->b_exclui_ordem->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(form->RxMemoryOrdemCompra.recordCount(), 0);
  // Memo and direct flag are both derived from the table, so removing its last row has to reset
  // them as well.
  EXPECT_EQ(form->Memo_OrdemCompra->Lines(), QStringList{});
  EXPECT_EQ(form->ordemCompraDireta, 0);
}

// The button is tried in three states: no customer with the sender's tax number, a report without
// items, and a report that can be taken. The first two warn and end in EAbort; the third fills the
// table that posting reads.
TEST_F(Referencias, AnOccurrenceReportNeedsTheCustomerAndItsItems) {
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, ID_MODELO_DOCUMENTO_EFD,"
       " SOLICITAR_BOLETIM_OCORRENCIA, IMPRIME_NOTA_DEVOLUCAO) VALUES (7, 'Devolução', 1, 55, 1, 0)");
  // The new financial return is in force; order 5001 was charged by card.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2000-01-01'");
  // Order 5001 is given this charge type below; the type 'CT' leads to the refund checked at the
  // end.
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (5, 'Cartão', 'CT')");
  carrega();
  try {
    categoria(1);
  } catch (const std::exception&) {
  }
  linhaPronta();
  categoria(7);
  ASSERT_FALSE(form->gbBoletimOcorrencia->isHidden());
  {
    ScriptedMessages msgs;
    // No customer exists yet, so the click stops at the warning and no lookup is scripted. The
    // blank at the end belongs to the message.
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Cliente não encontrado! "));
    EXPECT_THROW(form->btnAdicionaBO->Click(), zorda::ui::EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Customer 70 carries the sender's own tax number and customer 71 reaches it through CGC_MATRIZ,
  // so reports of both count as the sender's. Customer 72 is unrelated.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ID_ENTIDADE) VALUES (70, 'Distribuidora', '58147036000182', 910)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CGC_MATRIZ) VALUES (71, 'Filial', '58147036000263', "
       "'58147036000182')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC) VALUES (72, 'Outro', '11444777000161')");
  const struct {
    int id, pedido, cliente;
    const char* operacao;
    // Set to 1 once a report is tied to an invoice. Of the five, 902 is left out for its customer,
    // 903 for operation "R" and 904 for this flag, which leaves 900 and 901.
    int notaEntrada;
  } bos[] = {{900, 5000, 70, "I", 0}, {901, 5001, 71, "P", 0}, {902, 5002, 72, "I", 0}, {903, 5003, 70, "R", 0}, {904, 5004, 70, "I", 1}};
  for (const auto& b : bos) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (%1, %2, %3)")
             .arg(b.pedido)
             .arg(b.cliente)
             .arg(b.pedido == 5001 ? QStringLiteral("5") : QStringLiteral("NULL")));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, DATA,"
                        " GERA_RECEPCAO_FISICA, CODIGO_EMPRESA, NOTA_ENTRADA) VALUES (%1, %2, '%3', DATE '2026-12-10', 1, 1, %4)")
             .arg(b.id)
             .arg(b.pedido)
             .arg(QLatin1String(b.operacao))
             .arg(b.notaEntrada));
  }
  // Report 901 gets an item and 900 stays without any. Both are offered, and the lack of items is
  // noticed only after the choice.
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, QUANTIDADE)"
       " VALUES (1, 901, 2)");
  // Gives the row of report 901 its invoice number: 7788 is found through order 5001.
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (1, 7788, 5001)");

  QStringList oferecidos;
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(oferecidos, QStringLiteral("900")));
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
    // The warning is followed by EAbort, and the chosen report must not stay in the table.
    EXPECT_THROW(form->btnAdicionaBO->Click(), zorda::ui::EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Sorted first, as the order in which the lookup lists the reports is not what is being checked.
  oferecidos.sort();
  EXPECT_EQ(oferecidos, (QStringList{"900", "901"}));
  EXPECT_TRUE(form->RxMemoryBO.isEmpty());
  {
    QStringList outra;
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(outra, QStringLiteral("901")));
    form->btnAdicionaBO->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  ASSERT_EQ(form->RxMemoryBO.recordCount(), 1);
  const auto bo = [this](const char* n) { return form->RxMemoryBO.fieldByName(QString::fromLatin1(n)).asString(); };
  // Reception 1 is shown as "Sim" and operation "P" as "Parcial".
  EXPECT_EQ(bo("ID_BOLETIM_OCORRENCIA_DEV") + ' ' + bo("SEQUENCIAL_PEDIDO") + ' ' + bo("DESC_RECEPCAO_FISICA") + ' ' + bo("NF") + ' ' +
                bo("TIPO_DEVOLUCAO"),
            QStringLiteral("901 5001 Sim 7788 Parcial"));

  // Posting ties the report to the invoice.
  ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  // NOTA_ENTRADA goes from 0 to 1, the same value that kept report 904 off the list above.
  EXPECT_EQ(valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV"
                                   " WHERE ID_BOLETIM_OCORRENCIA_DEV = 901")),
            QString::number(form->SequencialNotaEntrada, 'f', 0) + QStringLiteral(",1"));
  // Paid by card: refunded, the choice locked.
  EXPECT_TRUE(form->GRB_RegraFinanceira->isVisibleTo(form));
  // The key is a floating-point field; format 'f' with no decimals writes it as a plain whole
  // number, never with an exponent.
  EXPECT_EQ(scalar(QStringLiteral("SELECT REGRA_FINANCEIRA_DEVOLUCAO FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(form->SequencialNotaEntrada, 0, 'f', 0)),
            "R");
  // Index 0 is the entry that goes with the stored "R".
  EXPECT_EQ(form->cxDB_RegraFinanceira->ItemIndex(), 0);
  EXPECT_FALSE(form->cxDB_RegraFinanceira->isEnabled());
}

// The steps depend on each other: no contract, then a contract typed by hand, then one from the
// lookup, its early instalment, and finally the one that can be posted.
TEST_F(Referencias, TheContractAndItsInstalmentAreCheckedAndPosted) {
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, ID_MODELO_DOCUMENTO_EFD,"
       " CONTRATO_DESPESA) VALUES (8, 'Despesa de contrato', 1, 55, 1)");
  // Contract 300 is the one the lookup should offer. 301 belongs to supplier 30, and the single
  // instalment of 302 is already paid.
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, CODIGO_FORNECEDOR, DESCRICAO) VALUES (300, 10, 'Manutenção câmaras')");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, CODIGO_FORNECEDOR, DESCRICAO) VALUES (301, 30, 'Fretes anuais')");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, CODIGO_FORNECEDOR, DESCRICAO) VALUES (302, 10, 'Quitado')");
  const struct {
    int titulo, contrato;
    const char* numero;
    const char* vencimento;
    // Inserted without quotes, so the text has to be SQL itself: NULL for an open instalment or a
    // DATE literal for a paid one.
    const char* baixa;
  } titulos[] = {{1, 300, "300-1", "2026-12-10", "NULL"},
                 {2, 300, "300-2", "2026-12-20", "NULL"},
                 {3, 301, "301-1", "2026-12-20", "NULL"},
                 {4, 302, "302-1", "2026-12-20", "DATE '2026-12-01'"}};
  for (const auto& t : titulos)
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, NUMERO_TITULO, DATA_VENCIMENTO,"
                        " VALOR, DATA_BAIXA) VALUES (%1, %2, '%3', DATE '%4', 1250.5, %5)")
             .arg(t.titulo)
             .arg(t.contrato)
             .arg(QLatin1String(t.numero), QLatin1String(t.vencimento), QLatin1String(t.baixa)));
  carrega();
  try {
    categoria(1);
  } catch (const std::exception&) {
  }
  linhaPronta();
  categoria(8);
  ASSERT_FALSE(form->gbContratoDespesas->isHidden());

  // No contract: the instalment lookup is refused.
  {
    // The warning comes before any dialog opens, and the instalment key stays at 0.
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
    EXPECT_THROW(form->btnParcela->Click(), zorda::ui::EAbort);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(form->SeqTituloPagar, 0);
  }
  // Posting without a contract stops.
  {
    ScriptedMessages msgs;
    // CONTRATO_DESPESA = 1 in category 8 makes the contract compulsory, and this message is what
    // shows that posting stopped.
    msgs.expectMessage(QStringLiteral("Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é "
                                      "Obrigatório."));
    EXPECT_NE(importa(), QStringLiteral("x"));
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Another supplier's contract typed by hand is accepted; the lookup offers only the sender's open ones.
  form->edtContrato->setText(QStringLiteral("301"));
  // The exit handler turns the typed code into the description; setting the text alone is not
  // relied on for that.
  form->edtContratoExit();
  EXPECT_EQ(form->txtContrato->Caption(), QStringLiteral("Fretes anuais"));
  QStringList contratos;
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(contratos, QStringLiteral("300")));
    form->btnContrato->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(contratos, QStringList{"300"});
  // The choice replaces both the typed 301 and its description.
  EXPECT_EQ(form->edtContrato->text() + ' ' + form->txtContrato->Caption(), QStringLiteral("300 Manutenção câmaras"));
  QStringList parcelas;
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(parcelas, QStringLiteral("1")));
    form->btnParcela->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Compared unsorted, so the lookup's own order is checked too: the instalment due on the 20th
  // comes before the one due on the 10th.
  EXPECT_EQ(parcelas, (QStringList{"2", "1"}));
  EXPECT_EQ(form->SeqTituloPagar, 1);
  // The chosen number is kept in the form's field and shown in the edit box, and 1250.5 is shown
  // in Brazilian notation as 1.250,50.
  EXPECT_EQ(form->NumeroTitulo + ' ' + form->edtParcela->text() + ' ' + form->txtValor->Caption(), QStringLiteral("300-1 300-1 1.250,50"));
  EXPECT_EQ(form->edtDataVencimento->Date(), QDate(2026, 12, 10));
  // Due before the entry date: the exit warns and the posting stops.
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                                      "título do contrato!"));
    // Entry on the 15th is later than the due date of the 10th. Leaving the field warns and
    // aborts; the import then repeats the check with its own message, scripted on the same object
    // after the first was used up.
    EXPECT_THROW(form->edtDataVencimentoExit(), zorda::ui::EAbort);
    msgs.expectMessage(QStringLiteral("Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento "
                                      "da parcela do título do contrato"));
    importa();
    EXPECT_EQ(msgs.verify(), QString());
  }
  form->edtParcela->setText(QStringLiteral("300-2"));
  // Typing a number finds the instalment just as the lookup does and brings its due date, the
  // 20th, which is no longer before the entry date.
  form->edtParcelaExit();
  EXPECT_EQ(form->edtDataVencimento->Date(), QDate(2026, 12, 20));
  ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  // The query has no WHERE, so the single row also shows that the two refused imports left no
  // invoice behind.
  EXPECT_EQ(valores(QStringLiteral("SELECT ID_CONTRATO, TO_CHAR(VENCIMENTO_PARCELA, 'YYYY-MM-DD') FROM ZORDA_MAT.NOTA_ENTRADA")),
            QStringLiteral("300,2026-12-20"));
}

// Posting is first refused without an order; after one is picked, it writes the link between
// invoice and order.
TEST_F(Referencias, LivestockOrdersAreRequiredListedAndPosted) {
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA, ID_MODELO_DOCUMENTO_EFD,"
       " EXIGE_ORDEM_COMPRA_ANIMAIS) VALUES (9, 'Compra de gado', 1, 55, 1)");
  // Entity 950 is the owner named in the orders, and the PECUARISTA row refers to the same entity.
  // The name shown later in the grid is this entity's.
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (950, 950, 'José Pecuarista', 1)");
  exec("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (60, 950)");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO) VALUES (80, 'Fazenda Boa Vista')");
  // Key, property, owner, total and date. Order 701 has a total of 0 and is the one the lookup
  // leaves out.
  for (const char* o : {"(700, 80, 950, 48000, DATE '2026-12-01')", "(701, 80, 950, 0, DATE '2026-12-05')",
                        "(702, 80, 950, 9000, DATE '2026-12-10')"})
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO,"
                        " VALOR_TOTAL, DATA_ORDEM) VALUES %1")
             .arg(QLatin1String(o)));
  carrega();
  try {
    categoria(1);
  } catch (const std::exception&) {
  }
  linhaPronta();
  categoria(9);
  ASSERT_FALSE(form->gbOrdemCompraAnimais->isHidden());
  {
    ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria "
                                      "Informada é Obrigatório."));
    importa();
    EXPECT_EQ(msgs.verify(), QString());
  }
  QStringList ordens;
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), lista<TF_PesquisaGlobal5>(ordens, QStringLiteral("700")));
    form->btnAdicionaOcAnimais->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Newest first: 702 of the 10th comes before 700 of the 1st.
  EXPECT_EQ(ordens, (QStringList{"702", "700"}));
  ASSERT_EQ(form->RxMemoryOcAnimais.recordCount(), 1);
  EXPECT_EQ(form->RxMemoryOcAnimais.fieldByName(QStringLiteral("PECUARISTA")).asString() + '/' +
                form->RxMemoryOcAnimais.fieldByName(QStringLiteral("PROPRIEDADE")).asString(),
            QStringLiteral("José Pecuarista/Fazenda Boa Vista"));
  ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  // Just the picked order is linked to the invoice, not the others on offer.
  EXPECT_EQ(valores(QStringLiteral("SELECT ID_ORDEM_COMPRA_GADO FROM ZORDA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO")), QStringLiteral("700"));
}

// One related document is placed in the grid at a time, and the text colour, the label and the two
// notice panels are compared for it.
TEST_F(Referencias, RelatedDocumentsOfACteAreColouredAndAnnounced) {
  carrega(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"));
  auto& t = form->RxMemoryDocRelacionados;
  const struct {
    // A set flag makes the row red even when the type is "Entrada" and the situation "F". With the
    // flag at 0, an entry invoice in situation "A" is still red and one in "F" keeps the default
    // colour; an outgoing one is blue.
    int naoEncontrada;
    const char* tipo;
    const char* situacao;
    QColor cor;
    const char* rotulo;
    bool saida;
  } casos[] = {
      {1, "Não Encon.", "", Qt::red, "Documento Referenciado não encontrado", false},
      {1, "Entrada", "F", Qt::red, "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada", false},
      {0, "Entrada", "A", Qt::red, "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada", false},
      {0, "Saida", "C", Qt::blue, "", true},
      {0, "Entrada", "F", QColor(), "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    // Panels and label are reset by hand, so a notice from the previous case cannot pass for one
    // of this case.
    form->pnlDocRefNaoEncontrado->setVisible(false);
    form->pnlDocRefNaoEncontradoSaida->setVisible(false);
    form->lblDocRefNaoEncontrado->setCaption(QString());
    t.emptyTable();
    t.append();
    t.fieldByName(QStringLiteral("NotaNaoEncontrada")).setAsInteger(c.naoEncontrada);
    // The type holds an accented letter and the source text is UTF-8; read as Latin-1, "Não" would
    // turn into other characters and no longer match.
    t.fieldByName(QStringLiteral("tipo_doc")).setAsString(QString::fromUtf8(c.tipo));
    t.fieldByName(QStringLiteral("situacao")).setAsString(QString::fromLatin1(c.situacao));
    t.post();
    // The style is asked for before the label and the panels are looked at, the same order in
    // which a painted cell would come first.
    const zorda::ui::TGridCell cell = form->grdDocReferenciados->cellStyle(0, 0);
    // A default QColor is invalid and equals only another invalid one, so the last case demands
    // that no text colour was set at all.
    EXPECT_EQ(cell.TextColor, c.cor);
    EXPECT_EQ(form->lblDocRefNaoEncontrado->Caption(), QString::fromUtf8(c.rotulo));
    // The first panel goes with the label: it is shown exactly when there is a text. The outgoing
    // document has an empty label and a panel of its own.
    EXPECT_EQ(!form->pnlDocRefNaoEncontrado->isHidden(), QString::fromUtf8(c.rotulo).size() > 0);
    EXPECT_EQ(!form->pnlDocRefNaoEncontradoSaida->isHidden(), c.saida);
  }
}

}  // namespace

// Qt needs the application object before the first widget is created, and the fixtures build real
// forms.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
