// The billed-invoice list's manual invoices: "&Adiciona", "&Modifica", "&Exclui" with their audit
// entries and the events of the list query, and the invoice editor "Detalhes Nota Fiscal" with its
// item editor: totals by billing method, item values, the weighing check and the title checks.

#include "billingtest.h"

#include "billing/invoices/U_Faturamento_Nota_Saida.h"
#include "billing/invoices/U_Faturamento_Nota_Saida_Item.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/report.h"

#include <QApplication>
#include <functional>

using namespace zorda::framework;

namespace {

// Shared ground for the tests below. Load 100 carries order 1 and load 200 carries order 2;
// company 4, of another line of business, owns the invoices put on load 200. The derived fixtures
// add rows on top of this and reach the screens through lista().
class NotaSaidaTest : public BillingTest {
 protected:
  // The base fixture runs first because several statements here only update rows, so the parameter
  // and category rows must already exist for them to have any effect.
  void SetUp() override {
    BillingTest::SetUp();
    // FATURAMENTO_MANUAL at 1 is what makes the three manual buttons visible, and METODO_A is the
    // starting method for totals. Tests that need another setting update this row and then reload
    // or show the screen again.
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO, FATURAMENTO_MANUAL,"
                        " ATIVA_LOG_AUDITORIA, CALCULO_FATURAMENTO) VALUES ('R', 0, 1, 0, 'METODO_A')"));
    // The employee row is tied to the database user of the current session through USER and holds
    // the right to change invoices. A test that reconnects as somebody else has to tie it again,
    // as conectaComo does.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_NOTA_SAIDA)"
                        " SELECT 1, 'Faturista', USER, 1 FROM DUAL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0, SERIE = '1'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET SERIE = '1', ESPECIE = 'NF'"));
    empresa(4, QStringLiteral("OUTR"));
    // The blanket update of PARAMETROS above ran before company 4 was created, so its series has
    // to be set on its own.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SERIE = '1' WHERE CODIGO_EMPRESA = 4"));
    romaneio(100, 1, hoje);
    romaneio(200, 1, hoje);  // its invoices are of company 4
    pedido(1, 100, QStringLiteral("F"));
    pedido(2, 200, QStringLiteral("F"));
  }
  // Reverse order of construction: the list stands on the billing screen and the application
  // object, so it is released before the base fixture dismantles its part.
  void TearDown() override {
    liberaNotaFaturada(&app);
    BillingTest::TearDown();
  }

  // Returns the first column of the first row as text, or a null string when the query yields no
  // row. Callers that want to check several rows or tables fold them into one string in SQL, so a
  // single comparison also catches surplus or absent rows. Numbers come out in the session's
  // format, for instance 2,5.
  QString valor(const QString& sql) {
    auto q = novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  // Writes the invoice straight into the table, bypassing the screens. It always links to order 1,
  // client 1 and category 1, with total and freight at zero. Invoices made here therefore share an
  // order, which matters for the delete rule, and tests on load 200 clear or replace the link
  // because order 1 belongs to load 100.
  void notaFaturada(int seq, int numero, const QString& situacao, int rom = 100, int emp = 1, const QString& serie = QStringLiteral("1")) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " ESPECIE, SERIE, VALOR_TOTAL, FRETE) VALUES (:s, :n, 1, :r, :e, :x, 'A', 1, 1, 'NF', :serie, 0, 0)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("r"), rom}, {QStringLiteral("e"), emp},
          {QStringLiteral("x"), situacao}, {QStringLiteral("serie"), serie}});
  }
  // The list over the billing screen, on the load.
  TF_Nota_Faturada* lista(int load = 100) {
    // The billing screen has to be open before anything else here, since the following lines work
    // on its form and its load query.
    abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
    // The list takes its load from the current row of this query, so the row is positioned before
    // Show. An EXPECT is used because the ASSERT macros cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), load));
    TF_Nota_Faturada* l = F_Nota_Faturada;
    l->Show();
    return l;
  }
  // Flattens the audit log to one line per entry, form|action|text, in the order the rows are
  // read. Comparing the whole string checks the number of entries, their order and their wording
  // together.
  QString auditoria() {
    return valor(QStringLiteral("SELECT LISTAGG(FORM || '|' || ACTION || '|' || OBSERVACAO, '\n') WITHIN GROUP (ORDER BY ROWNUM)"
                                " FROM ZORDA.LOG_ZORDA"));
  }
  // The pinned day as the audit text prints it, day before month. It has to agree with hoje, or
  // each expected audit text fails.
  static QString dia() { return QStringLiteral("04/03/2024"); }
  // The audit log leaves the system's own user out: the office works as a user of its own.
  void conectaComo(const QString& usuario) {
    // The user is created and granted its session while the first connection is still open; after
    // the close below there would be nothing to run these statements on. Both callers switch user
    // before lista(), so the screens open their queries on the new session.
    exec(QStringLiteral("CREATE USER %1 IDENTIFIED BY \"fat2024\"").arg(usuario));
    exec(QStringLiteral("GRANT CREATE SESSION TO %1").arg(usuario));
    host.close();
    host.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=") + usuario,
                    QStringLiteral("PASSWORD=fat2024")});
    host.open();
    // Number and date formats and the current company belong to the database session, so the new
    // connection starts without them and they are set again.
    host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
    // The data module takes over the new session's handle, so the screens and the test work as the
    // same user on the same connection.
    dm->Database1.adopt(host.handle());
    pinClock(QDateTime(hoje, QTime(10, 0)));
    // USER now names the new user. Without this the employee row would still point to the old one
    // and the right to change invoices would not be found for the person logged in.
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET USERNAME = USER"));
  }
};

// Covers both halves of the buttons' state: visibility, which comes from the configuration, and
// enabling, which comes from the current invoice, the user's right and the state of the load.
TEST_F(NotaSaidaTest, ManualButtonsShowWithManualBillingAndFollowTheRow) {
  // Three situations on the same order 1: generated, printed and cancelled. The shared order is
  // what lets the cancelled invoice 103 influence the buttons of 101.
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("I"));
  notaFaturada(103, 13, QStringLiteral("C"));
  TF_Nota_Faturada* l = lista();
  for (TSpeedButton* b : {l->b_adiciona, l->b_modifica, l->b_exclui})
    EXPECT_TRUE(b->isVisible());
  // Expected state per invoice. Only the generated one can be modified, and none can be deleted
  // yet, 101 because of the cancelled invoice on its order. Adding does not depend on the row, so
  // it is checked outside the table.
  const struct {
    int nota;
    bool modifica, exclui;
  } casos[] = {{101, true, false}, {102, false, false}, {103, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota);
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), c.nota));
    EXPECT_TRUE(l->b_adiciona->isEnabled());
    EXPECT_EQ(l->b_modifica->isEnabled(), c.modifica);
    EXPECT_EQ(l->b_exclui->isEnabled(), c.exclui);
  }
  // A cancelled invoice of the same order keeps the generated one from being deleted.
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
  EXPECT_FALSE(l->b_exclui->isEnabled());
  // Taking 103 off the order leaves 101 sharing it with the printed 102 only. Delete then comes
  // on, which shows that a printed sibling does not hold it back.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 103"));
  // The rows were changed behind the list's back, so it is queried again, and the invoice is
  // located again because the reload may leave another row current.
  l->Ativa_Query(100);
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
  EXPECT_TRUE(l->b_exclui->isEnabled());
  // Without the right to change invoices every manual action is off.
  exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET ALTERAR_NOTA_SAIDA = 0"));
  // The same reload picks up the changed right; the screen is not reopened for it.
  l->Ativa_Query(100);
  for (TSpeedButton* b : {l->b_adiciona, l->b_modifica, l->b_exclui})
    EXPECT_FALSE(b->isEnabled());
  // A meat packer's load distributed to butchers since the billing screen opened: no new invoice.
  exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET ALTERAR_NOTA_SAIDA = 1"));
  // The right was given back just above, so the disabled button can only come from this flag on
  // the billing form.
  form->distribuido = true;
  l->Ativa_Query(100);
  EXPECT_FALSE(l->b_adiciona->isEnabled());
  // Without manual billing the buttons are hidden.
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET FATURAMENTO_MANUAL = 0"));
  // The list is hidden and shown again so that it goes through its set-up with the changed
  // configuration.
  l->Hide();
  l->Show();
  for (TSpeedButton* b : {l->b_adiciona, l->b_modifica, l->b_exclui})
    EXPECT_FALSE(b->isVisible());
}

// Follows one invoice from the click on the add button through the editor to the database and the
// log. The editor has no data of its own here: it works on the list's query, which the button
// leaves in insert state.
TEST_F(NotaSaidaTest, AddingAMeatPackersManualInvoiceNumbersItFromItsSeriesAndAuditsEachStep) {
  // Number 40 in series 2 is a decoy. If the numbering ignored the series the new invoice would
  // become 41; counted within series 1, which is still empty, it becomes 1.
  notaFaturada(101, 40, QStringLiteral("G"), 100, 1, QStringLiteral("2"));  // another series
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = NULL"));
  conectaComo(QStringLiteral("FATURISTA"));
  TF_Nota_Faturada* l = lista();
  ScriptedMessages script;
  // The callback stands in for the user while the modal editor is open, so it has to be registered
  // before the click. The checks before the first assignment look at the defaults that the list
  // filled in.
  script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida"), [&](TForm& f) {
    auto& e = dynamic_cast<TF_Faturamento_Nota_Saida&>(f);
    EXPECT_EQ(e.Caption(), u"Detalhes Nota Fiscal");
    zorda::data::Query& q = l->Q_Nota_Fiscal;
    EXPECT_EQ(q.state(), zorda::data::DataSetState::Insert);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOTA_SAIDA")).asString(), u"1");
    EXPECT_EQ(q.fieldByName(QStringLiteral("SITUACAO")).asString(), u"G");
    EXPECT_EQ(q.fieldByName(QStringLiteral("ESPECIE_VOLUMES")).asString(), u"CARNE BOVINA");
    // Zero, not an order number: a manual invoice starts without an order.
    EXPECT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString(), u"0");
    // Client and category are what the user supplies in this test; the other values checked here
    // were already proposed.
    q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsInteger(1);
    q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setAsInteger(1);
    e.B_Grava->Click();
  });
  l->b_adicionaClick(l);
  // An empty string means that the script met what it expected; otherwise the text describes the
  // difference.
  EXPECT_EQ(script.verify(), QString());
  // Each invoice reads number:series:situation:freight type. The new one gives 1:1:G:C. The one
  // inserted by hand has no freight type, and Oracle joins a null as nothing, hence the trailing
  // colon in 40:2:G:.
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(NOTA_SAIDA || ':' || SERIE || ':' || SITUACAO || ':' || TIPO_FRETE, ',')"
                                 " WITHIN GROUP (ORDER BY NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 100")),
            u"1:1:G:C,40:2:G:");
  EXPECT_EQ(l->Q_Nota_Fiscal.recordCount(), 2);
  const QString usuario = RetornaUsuario();
  // The invoice has no items and no total was set, so the log prints nothing after "Valor Total:",
  // which leaves two spaces there.
  EXPECT_EQ(auditoria(), QStringLiteral("F_Nota_Faturada|insert|(Inclusão) - Usuário: %1 - Data: %2\n"
                                        "F_Nota_Faturada|update|(Gravação) -  Nota Saída: 1 - Valor Total:  - Usuário: %1 - Data: %2\n"
                                        // saved again as the editor closes
                                        "F_Nota_Faturada|update|(Gravação) -  Nota Saída: 1 - Valor Total:  - Usuário: %1 - Data: %2")
                             .arg(usuario, dia()));
}

// Each invoice's nature of operation from its first ICMS line, cut to 20 characters, and the count
// of the load's order batches, both read when the list is set up.
TEST_F(NotaSaidaTest, TheListCarriesEachInvoicesNatureAndTheLoadsBatchCount) {
  // Invoice 101 gets two tax lines and 102 none, which covers both the choice among lines and the
  // invoice without a nature.
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("G"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME)"
                      " VALUES (5101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5102, 'REVENDA')"));
  // The line with counter 2 is inserted before the one with counter 1, so the order of insertion
  // cannot give the right answer by chance: 5101 has to win on its counter.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                      " CODIGO_NATUREZA_OPERACAO) VALUES (101, 2, 1, 1, 5102)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                      " CODIGO_NATUREZA_OPERACAO) VALUES (101, 1, 1, 1, 5101)"));
  // Batches 1 and 2 go to order item 1, on load 100, and batch 3 to item 2, on load 200. The
  // expected counts are therefore 2 and 1.
  for (int l = 1; l <= 3; ++l)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (:l, :i)"),
         {{QStringLiteral("l"), l}, {QStringLiteral("i"), l == 3 ? 2 : 1}});  // the third on load 200's order
  TF_Nota_Faturada* l = lista();
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
  EXPECT_EQ(l->Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), QStringLiteral("5101"));
  // "VENDA DE PRODUCAO DO" is exactly 20 characters long, so the cut falls right after a whole
  // word.
  EXPECT_EQ(l->Q_Nota_Fiscal.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).asString(),
            QStringLiteral("VENDA DE PRODUCAO DO"));
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 102));
  // An invoice without tax lines stays in the list with a null nature; it is neither dropped nor
  // given a zero.
  EXPECT_TRUE(l->Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).isNull());
  ASSERT_TRUE(l->Q_ItemPedidoLote.isActive());
  EXPECT_EQ(l->Q_ItemPedidoLote.fieldByName(QStringLiteral("QUANTIDADE")).asInteger(), 2);
  // Shown again on the other load, it counts that load's.
  l->Hide();
  // The load changes while the list is hidden, so the new count has to come from the set-up on
  // Show.
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 200));
  l->Show();
  EXPECT_EQ(l->Q_ItemPedidoLote.fieldByName(QStringLiteral("QUANTIDADE")).asInteger(), 1);
}

// The editor is opened and left without a change, then the same invoice is deleted. One script
// serves both steps, and its expectations are consumed in the order the clicks raise them.
TEST_F(NotaSaidaTest, ModifyingAndDeletingAuditTheirActions) {
  empresa(5, QStringLiteral("OUTR"));
  notaFaturada(201, 21, QStringLiteral("G"), 200, 4);
  // The total of 50 gives the audit text a value to show. The order link is cleared because the
  // helper tied the invoice to order 1, which is on the other load.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 50, SEQUENCIAL_PEDIDO = NULL"));
  conectaComo(QStringLiteral("FATURISTA"));
  TF_Nota_Faturada* l = lista(200);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida"), [&](TForm& f) {
    auto& e = dynamic_cast<TF_Faturamento_Nota_Saida&>(f);
    // Opened for viewing: the header and item actions are off on an ordinary load.
    EXPECT_FALSE(e.DBEdit_Nota->isEnabled());
    EXPECT_FALSE(e.b_adiciona_item->isEnabled());
    EXPECT_FALSE(e.DBEdit_SeloNumero->isVisible());
    e.B_Sair->Click();
  });
  l->b_modificaClick(l);
  // Queued only now, after the editor has closed, since the question belongs to the delete click
  // that follows.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  l->b_excluiClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 200")), u"0");
  // Three entries: opening for change, the save on closing, and the delete. The save is logged
  // although nothing was edited, and the delete entry carries the number but no total.
  EXPECT_EQ(auditoria(),
            QStringLiteral("F_Nota_Faturada|update|(Alteração) - Nota Saída: 21 - Valor Total: 50 - Usuário: %1 - Data: %2\n"
                           "F_Nota_Faturada|update|(Gravação) -  Nota Saída: 21 - Valor Total: 50 - Usuário: %1 - Data: %2\n"
                           "F_Nota_Faturada|delete|(Exclusão) - Nota Saída: 21 - Usuário: %1 - Data: %2")
                .arg(RetornaUsuario(), dia()));
}

// Builds an invoice with dependent rows in several tables and condenses their state into one
// string, so that a delete can be judged as a whole: either it all took effect or none of it did.
class NotaSaidaExclusaoTest : public NotaSaidaTest {
 protected:
  // A meat packer's manual invoice on a butcher load with a title, a load item and a distributed batch.
  TF_Nota_Faturada* preparaNota() {
    // The load is marked before lista() runs, so the screens read it as a butcher load from the
    // start.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 100"));
    notaFaturada(101, 11, QStringLiteral("G"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, QUANTIDADE)"
                        " VALUES (7, 101, 1)"));
    // The batch carries the distributed flag and the id of the invoice item that took it, 7. A
    // delete has to undo both for the batch to be available again.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO, DISTRIBUIDO,"
                        " ID_ITEM_SAIDA_PRODUTO) VALUES (1, 1, 10, 1, 7)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA)"
                        " VALUES (1, 100, 101)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, VALOR)"
                        " VALUES (9, 1, '11-1', 10)"));
    // The title holds no invoice column in this set-up: title 9 is tied to invoice 101 through
    // this relation row, which is how the delete can find it.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (9, 1, 101)"));
    return lista();
  }
  // Reads invoices:titles:load items:flag/item, where "-" stands for a batch without an item. With
  // the rows from preparaNota it gives 1:1:1:1/7. The last subquery is not aggregated, so Oracle
  // raises an error if the table ever holds more than one batch.
  QString estado() {
    return valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA) || ':' ||"
                                " (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER) || ':' ||"
                                " (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_ROMANEIO) || ':' ||"
                                " (SELECT DISTRIBUIDO || '/' || NVL(TO_CHAR(ID_ITEM_SAIDA_PRODUTO), '-')"
                                " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE) FROM DUAL"));
  }
};

// Goes from 1:1:1:1/7 to 0:0:0:0/-. The batch row itself survives; only its distributed flag and
// its link to the item are reset. Checking the state beforehand makes sure that the zeros are the
// work of the delete.
TEST_F(NotaSaidaExclusaoTest, DeletingTakesTheTitlesAndLoadItemsAndFreesTheBatches) {
  TF_Nota_Faturada* l = preparaNota();
  EXPECT_EQ(estado(), u"1:1:1:1/7");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  l->b_excluiClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(estado(), u"0:0:0:0/-");
}

TEST_F(NotaSaidaExclusaoTest, AFailedDeleteKeepsTheTitlesAndTheBatches) {
  TF_Nota_Faturada* l = preparaNota();
  // A discount still refers to the invoice: its row cannot go.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, VALOR) VALUES (101, 'PR', 1)"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  // Which exception comes is left open; what counts is the state afterwards. The question is still
  // expected, as the failure happens after the user has confirmed.
  EXPECT_ANY_THROW(l->b_excluiClick(l));
  EXPECT_EQ(script.verify(), QString());
  // Identical to the state before the click: whatever had been removed or released before the
  // invoice row failed must be back, otherwise an invoice would remain without its titles.
  EXPECT_EQ(estado(), u"1:1:1:1/7");
}

// ---------------------------------------------------------------- the document report

TEST_F(NotaSaidaTest, TheDocumentReportPrintsTheInvoicesWithoutFiscalValidityAndMarksThemPrinted) {
  notaFaturada(101, 21, QStringLiteral("G"));
  notaFaturada(102, 22, QStringLiteral("G"));
  // Category 2 is the one without fiscal validity here. Only invoice 101 gets it; 102 keeps
  // category 1 and serves as the counterexample.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 2, TOTAL_PRODUTOS = 25 WHERE SEQUENCIAL_NOTA_SAIDA = 101"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
                      " VALUES (500, 500, 'Adubo foliar', 'lt')"));
  // Quantity 5 and weight 6 differ on purpose, so the printed weight shows which of the two was
  // used. Five units at 5 give the 25,00 of the item total.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                      " QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (1, 101, 500, 5, 6, 5, 'U')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, VALOR,"
                      " DATA_VENCIMENTO) VALUES (9, 1, '21-1', 25, DATE '2024-04-03')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                      " SEQUENCIAL_NOTA_SAIDA) VALUES (9, 1, 101)"));
  TF_Nota_Faturada* l = lista();
  // The selection in slot 0 lives outside the list form, so it is emptied before use. Both
  // invoices are then selected, which means that only the category can keep 102 off the paper.
  LimpaClausulaIn(0);
  InsereClausulaIn(0, 101.0);
  InsereClausulaIn(0, 102.0);
  // The capture has to exist before print() is called; the pages then land in its jobs and can be
  // inspected field by field.
  zorda::printing::ReportCapture captura;
  l->ppReport_Doc->print();
  // An ASSERT, because first() below must not be called on an empty list.
  ASSERT_EQ(captura.jobs.size(), 1);
  const auto& paginas = captura.jobs.first().pages.pages;
  ASSERT_EQ(paginas.size(), 1) << "only the invoice without fiscal validity";
  const auto& p = paginas.first();
  // The number is printed with leading zeros to eight digits, so 21 becomes 00000021.
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextNumero"))->text, u"00000021");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextRazaoSocial"))->text, u"Cliente Um");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextFretePorConta"))->text, u"1 - Emitente");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextTotalProdutos"))->text, u"25,00");
  // The item's weight is its quantity for litres; the title in the national currency.
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextItemDescricao"))->text, u"Adubo foliar");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextItemPeso"))->text, u"5,000");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextItemTotal"))->text, u"25,00");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextTitulo"))->text, u"21-1");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextVencimento"))->text, u"03/04/2024");
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextValorTitulo"))->text, u"25,00");
  // Captions of the fixed layout. They are converted from UTF-8 because some carry accents.
  for (const char* t : {"Destinatário", "Transportador / Volumes Transportados", "Dados do Produto", "Fatura", "No."})
    EXPECT_TRUE(p.texts().contains(QString::fromUtf8(t))) << t;
  // Printed: the invoice without fiscal validity only.
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO, ',') WITHIN GROUP"
                                 " (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
            u"101:I,102:G");
}

// ---------------------------------------------------------------- the invoice editor

class EditorNotaTest : public NotaSaidaTest {
 protected:
  // Invoice 201 of company `emp` on load 200 (or 100 for meat packers): one unit item of 10 at 2.50
  // less 10 %, freight 5, an IPI of 3, an ICMS substitution of 2, discounts 1 ("CO") and 0.50 ("ES").
  TF_Faturamento_Nota_Saida* editor(int emp) {
    const int rom = emp == 4 ? 200 : 100;
    notaFaturada(201, 21, QStringLiteral("G"), rom, emp);
    // The statement has no condition, which is fine while 201 is the only invoice. It also removes
    // the link to order 1 that notaFaturada set.
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 5, SEQUENCIAL_PEDIDO = NULL"));
    // Ten units at 2.50 are 25.00, less 10 % gives 22.50, the product total that the tests expect.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, QUANTIDADE,"
                        " VALOR_UNITARIO, DESCONTO, TIPO_UNIDADE_MEDIDA, PESO) VALUES (1, 201, 10, 2.5, 10, 'U', 4)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                        " IMPOSTO_DEBITADO) VALUES (201, 1, 2, 1, 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                        " IMPOSTO_DEBITADO) VALUES (201, 2, 1, 5, 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, VALOR) VALUES (201, 'CO', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, VALOR) VALUES (201, 'ES', 0.5)"));
    // Opened only after all the rows are written, so the first load of the list already sees them.
    l_ = lista(rom);
    EXPECT_TRUE(l_->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 201));
    // The editor belongs to the list and is returned without being shown. It goes away with the
    // list, so callers must not free it.
    return l_->F_Faturamento_Nota_Saida;
  }
  // Invoice 201 with PESO_LIQUIDO `liquido` and one batch of `lote` on its item, opened in the
  // editor and its item dialog; `dentro` works the item's batches there.
  void noLoteDoItem(const char* liquido, const char* lote, const std::function<void(TF_Faturamento_Nota_Saida_Item&)>& dentro) {
    editor(4);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET PESO_LIQUIDO = %1").arg(QLatin1String(liquido)));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, PESO)"
                        " VALUES (1, 1, %1)")
             .arg(QLatin1String(lote)));
    // The net weight was changed after editor() had loaded the list; without a reload the dialogs
    // would start from the old value.
    l_->Ativa_Query(200);
    ScriptedMessages script;
    // Two modal dialogs nest here: the inner expectation is registered from within the outer
    // callback, just before the click that opens the item dialog. The script is captured by
    // reference and outlives both.
    script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida"), [&](TForm& f) {
      auto& ed = dynamic_cast<TF_Faturamento_Nota_Saida&>(f);
      TF_Faturamento_Nota_Saida_Item* item = ed.F_Faturamento_Nota_Saida_Item;
      script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida_Item"), [&](TForm&) {
        ASSERT_EQ(item->Q_Item_Lote.recordCount(), 1);
        dentro(*item);
        // The item's edit is cancelled before its dialog closes, and the invoice's edit after it.
        // Neither reaches the database, so what remains there afterwards was written by the
        // batches on their own.
        ed.Q_Item_Saida.cancel();
      });
      ed.b_modifica_itemClick(&ed);
      l_->Q_Nota_Fiscal.cancel();
    });
    l_->b_modificaClick(l_);
    EXPECT_EQ(script.verify(), QString());
  }
  // Set by editor() and null until then. It is not owned here; TearDown releases the list.
  TF_Nota_Faturada* l_ = nullptr;
};

// Every case uses the same invoice, so only the company, the method and the fixed-freight flag can
// explain a different total.
TEST_F(EditorNotaTest, TotalsByBusinessLineAndMethod) {
  // In figures: 22.50 - 1.50 + 5 = 26.00; 22.50 - 1.50 + 3 = 24.00; 22.50 - 1 + 5 + 3 + 2 = 31.50;
  // and the same without the freight, 26.50.
  const struct {
    int empresa;
    const char* metodo;
    int freteFixo;
    const char* total;
  } casos[] = {
      {4, "METODO_A", 0, "26.00"},  // products 22.50 - discounts 1.50 + freight 5
      {4, "METODO_D", 0, "24.00"},  // the IPI instead of the freight
      {1, "METODO_A", 1, "31.50"},  // meat packer: fixed freight, IPI, ICMS substitution; no "ES" discount
      {1, "METODO_A", 0, "26.50"},  // without fixed freight
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.metodo) + " " + std::to_string(c.empresa) + " " + std::to_string(c.freteFixo));
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(c.metodo)));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET FRETE_VALOR_FIXO = %1").arg(c.freteFixo));
    // Each case starts from empty tables, because editor() inserts the same keys again. The
    // dependent rows go before the invoice, which cannot be deleted while a discount refers to it.
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    // The list is released before the billing screen it stands on. The pointer is cleared so that
    // it does not dangle until lista() opens a new screen; on the first pass there may be no
    // screen yet.
    liberaNotaFaturada(&app);
    if (form) {
      form->Free();
      form = nullptr;
    }
    TF_Faturamento_Nota_Saida* e = editor(c.empresa);
    // The totals are written into fields of the list's query, not returned, and are not posted
    // yet, so they are read from there.
    e->Atualiza_Totais();
    const zorda::data::Query& q = l_->Q_Nota_Fiscal;
    // Compared as text with two decimals, so a binary rounding tail in the sum does not matter.
    EXPECT_EQ(QString::number(q.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 'f', 2), QLatin1String(c.total));
    EXPECT_EQ(QString::number(q.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat(), 'f', 2), u"22.50");
    EXPECT_EQ(q.fieldByName(QStringLiteral("QUANTIDADE_VOLUMES")).asString(), u"10");
    // Drops the pending totals, so the list is not released in the middle of an edit on the next
    // pass.
    l_->Q_Nota_Fiscal.cancel();
  }
}

TEST_F(EditorNotaTest, ABlockedClientIsNotSaved) {
  TF_Faturamento_Nota_Saida* e = editor(4);
  // A history entry of type B is what makes client 1 count as blocked; the client's own row is not
  // touched.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                      " VALUES (1, DATE '2024-03-01', 'B', 1)"));
  l_->Q_Nota_Fiscal.edit();
  // Gives the save something to write: freight 9 against the 5 in the table.
  l_->Q_Nota_Fiscal.fieldByName(QStringLiteral("FRETE")).setAsFloat(9);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"));
  // The user has already been told by the message; EAbort only stops the operation without raising
  // a second one.
  EXPECT_THROW(e->Grava(), EAbort);
  EXPECT_EQ(script.verify(), QString());
  // Read from the table, not from the open query, which still holds the 9.
  EXPECT_EQ(valor(QStringLiteral("SELECT FRETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 201")), u"5");
  l_->Q_Nota_Fiscal.cancel();
}

// Representative 8 and the client share entity 5, which is how the order counts as sold by the
// client itself. In that case the payment condition typed into the editor must end up on the
// invoice.
TEST_F(EditorNotaTest, AnOrderSoldByTheClientsOwnEntityTakesTheTypedCondition) {
  editor(4);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (1, 'Açougue', 'R')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, ID_TIPO_COMISSAO)"
                      " VALUES (8, 'Açougue do Cliente', 5, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ID_ENTIDADE = 5"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 8 WHERE SEQUENCIAL_PEDIDO = 2"));
  // Replaces the null that editor() left: the invoice now hangs on order 2, the one sold by
  // representative 8.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 2"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO,"
                      " DESCRICAO) VALUES (6, '30', '30 dias')"));
  l_->Ativa_Query(200);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida"), [&](TForm& f) {
    auto& e = dynamic_cast<TF_Faturamento_Nota_Saida&>(f);
    // Zero is how the field shows that no condition has been chosen yet.
    EXPECT_EQ(e.Edit_Condicao->Text(), u"0");
    e.Edit_Condicao->setText(QStringLiteral("30"));
    e.B_Grava->Click();
  });
  l_->b_modificaClick(l_);
  EXPECT_EQ(script.verify(), QString());
  // The user types the code 30, while the invoice stores the condition's key, 6, so the save has
  // to translate one into the other.
  EXPECT_EQ(valor(QStringLiteral("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 201")),
            u"6");
}

// Only an exact half tells the rounding rules apart: 0.125 goes down to 0.12 because 2 is even,
// where rounding half up would give 0.13, and 0.135 goes up to 0.14 because 3 is odd. The discount
// is a percentage: 10 x 2.5 less 10 % is 22.50.
TEST_F(EditorNotaTest, ItemValuesRoundToCentsHalfToEven) {
  const struct {
    double base, unitario, desconto, valor;
  } casos[] = {{10, 2.5, 10, 22.50}, {12.345, 10, 0, 123.45}, {0.125, 1, 0, 0.12}, {0.135, 1, 0, 0.14}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.base);
    EXPECT_DOUBLE_EQ(TF_Faturamento_Nota_Saida_Item::ValorItem(c.base, c.unitario, c.desconto), c.valor);
  }
}

TEST_F(EditorNotaTest, TheItemsShowTheirBatchWeightsAsQuantityAndTheWeighingCheckCountsOrWeighsThem) {
  editor(4);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P', QUANTIDADE = 3"));
  // The batches weigh 1.25 and 2, together 3.25, while the item row says 3. That difference is
  // what both the grid and the weighing check have to bring out.
  for (int lote = 1; lote <= 2; ++lote)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, PESO)"
                        " VALUES (:l, 1, :p)"),
         {{QStringLiteral("l"), lote}, {QStringLiteral("p"), lote == 1 ? 1.25 : 2}});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida"), [&](TForm& f) {
    auto& ed = dynamic_cast<TF_Faturamento_Nota_Saida&>(f);
    ASSERT_EQ(ed.DBGrid_Itens->rowCount(), 1);
    // The grid shows the sum of the batches and not the stored quantity of 3.
    EXPECT_EQ(ed.DBGrid_Itens->rowValue(0, QStringLiteral("QUANTIDADE")).toDouble(), 3.25);
    TF_Faturamento_Nota_Saida_Item* item = ed.F_Faturamento_Nota_Saida_Item;
    // The item editor on the item: in weight mode the batches weigh 3,250 against the item's 3,000
    // typed; in unit mode 2 batches against 3 units.
    script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida_Item"), [&](TForm&) {
      ed.Q_Item_Saida.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(3);
      script.expectMessage(TMsgDlgType::mtError,
                           QStringLiteral("O total de pesagens ( 3,250 ), não confere com a quantidade do item ( 3,000 ) !"));
      EXPECT_THROW(item->Verifica_Pesagens(), EAbort);
      // Switches the item to unit mode. The same batches are now counted instead of weighed, so
      // the message compares 2 with 3 and prints whole numbers instead of three decimals.
      item->DBRadio_Unidade->chooseItem(1);
      script.expectMessage(TMsgDlgType::mtError,
                           QStringLiteral("O total de pesagens ( 2 ), não confere com a quantidade do item ( 3 ) !"));
      EXPECT_THROW(item->Verifica_Pesagens(), EAbort);
      // With a quantity of 2 the count of the batches matches, and the check returns without a
      // message; an exception here would fail the test.
      ed.Q_Item_Saida.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(2);
      item->Verifica_Pesagens();
      ed.Q_Item_Saida.cancel();
    });
    ed.b_modifica_itemClick(&ed);
    l_->Q_Nota_Fiscal.cancel();
  });
  l_->b_modificaClick(l_);
  EXPECT_EQ(script.verify(), QString());
}

// The expected path of the net weight is 10, then 10.5, 10.5 and 13.5. Adding the full weight on
// every post would give 12.5 at the first step already.
TEST_F(EditorNotaTest, ABatchAddsItsWeightToTheInvoiceAndAChangedOneOnlyWhatItChangedBy) {
  noLoteDoItem("10", "2", [&](TF_Faturamento_Nota_Saida_Item& item) {
    // Reads the open query, where the weight is still a pending change of the invoice.
    const auto liquido = [&] { return l_->Q_Nota_Fiscal.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat(); };
    zorda::data::Query& lotes = item.Q_Item_Lote;
    // The batch of 2 weighed again at 2.5: only the half kilo comes on top.
    item.b_modifica_loteClick(&item);
    lotes.fieldByName(QStringLiteral("PESO")).setAsFloat(2.5);
    lotes.post();
    EXPECT_DOUBLE_EQ(liquido(), 10.5);
    // Posted again unchanged: nothing more.
    item.b_modifica_loteClick(&item);
    lotes.post();
    EXPECT_DOUBLE_EQ(liquido(), 10.5);
    // A new batch brings its whole weight.
    lotes.append();
    // The key and the item are assigned by hand, as the batch is appended directly to the query
    // and not through the dialog's button.
    lotes.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE")).setAsFloat(2);
    lotes.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(1);
    lotes.fieldByName(QStringLiteral("PESO")).setAsFloat(3);
    lotes.post();
    EXPECT_DOUBLE_EQ(liquido(), 13.5);
  });
  // Each batch is written as it is posted.
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(ID_ITEM_SAIDA_PRODUTO_LOTE || ':' || PESO, ';') WITHIN GROUP"
                                 " (ORDER BY ID_ITEM_SAIDA_PRODUTO_LOTE) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE")),
            u"1:2,5;2:3");
}

// The invoice's net weight follows its batches on their decimals: 1.13 with a batch of 2.01 weighed
// again at 4.35 is 3.47 (in binary 3.4699999999999998), and a new batch of 0.57 makes 4.04.
TEST_F(EditorNotaTest, TheBatchWeightsChangeTheNetWeightOnTheirDecimals) {
  noLoteDoItem("1.13", "2.01", [&](TF_Faturamento_Nota_Saida_Item& item) {
    const auto liquido = [&] {
      // The value is turned into its full decimal text, so a tail such as 3.4699999999999998 would
      // show. EXPECT_DOUBLE_EQ tolerates a few units in the last place and would let it pass.
      return ora::Exact::fromNumber(l_->Q_Nota_Fiscal.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat()).toString();
    };
    zorda::data::Query& lotes = item.Q_Item_Lote;
    item.b_modifica_loteClick(&item);
    // The difference is 4.35 - 2.01 = 2.34, and 1.13 + 2.34 = 3.47.
    lotes.fieldByName(QStringLiteral("PESO")).setAsFloat(4.35);
    lotes.post();
    EXPECT_EQ(liquido(), QStringLiteral("3.47"));
    lotes.append();
    lotes.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE")).setAsFloat(2);
    lotes.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(1);
    lotes.fieldByName(QStringLiteral("PESO")).setAsFloat(0.57);
    lotes.post();
    EXPECT_EQ(liquido(), QStringLiteral("4.04"));
  });
}

// Checks the client field's exit handler on its own and then the save on closing; each refuses a
// blocked client with the same message.
TEST_F(EditorNotaTest, LeavingABlockedClientKeepsTheFocusOnIt) {
  editor(4);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                      " VALUES (1, DATE '2024-03-01', 'B', 1)"));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida"), [&](TForm& f) {
    auto& ed = dynamic_cast<TF_Faturamento_Nota_Saida&>(f);
    ASSERT_EQ(ed.DBEdit_Cliente->Text(), u"1");
    // Open to change, as on a butcher load with nothing distributed yet.
    ed.DBEdit_Cliente->setEnabled(true);
    ed.DBEdit_Pedido->setEnabled(true);
    // Puts the focus where it would be after leaving the client field. Both fields were enabled
    // first because Qt gives no focus to a disabled widget. The ASSERT makes sure that the later
    // check observes a real move.
    ed.DBEdit_Pedido->setFocus();
    ASSERT_EQ(ed.ActiveControl(), ed.DBEdit_Pedido);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"));
    // The handler is called directly and must not throw: it shows the message and takes the focus
    // back.
    ed.DBEdit_ClienteExit(ed.DBEdit_Cliente);
    EXPECT_EQ(ed.ActiveControl(), ed.DBEdit_Cliente);
    l_->Q_Nota_Fiscal.cancel();
    // Closing saves the invoice: refused the same way.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"));
  });
  l_->b_modificaClick(l_);
  EXPECT_EQ(script.verify(), QString());
}

// Runs through each reason for refusal, then a successful generation, and finally the state of the
// editor once a title exists.
TEST_F(EditorNotaTest, TitlesAreCheckedThenGeneratedOnlyWhileTheInvoiceHasNone) {
  TF_Faturamento_Nota_Saida* e = editor(4);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (3, 'Boleto', 'CO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (8, 'Agente')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO,"
                      " DESCRICAO) VALUES (6, '30', '30 dias')"));
  // A single instalment at 30 days, so exactly one title is expected.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS)"
                      " VALUES (6, 1, 30)"));
  // The generated title takes its value from the invoice total, so the total is set and the list
  // reloaded before the button is used.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 26"));
  l_->Ativa_Query(200);
  // Each case spoils one entry and keeps the others valid, so the message points to that entry
  // alone. Zero counts as not filled in, while 99 is filled in but matches no condition.
  const struct {
    const char *agente, *especie, *condicao, *mensagem;
  } casos[] = {{"0", "3", "30", "Agente de Vendas deve ser informado!"},
               {"8", "0", "30", "Espécie de cobrança deve ser informada!"},
               {"8", "3", "0", "Condição de Pagamento deve ser informada!"},
               {"8", "3", "99", "Condição de Pagamento não cadastrada!"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    e->Edit_Agente->setText(QLatin1String(c.agente));
    e->Edit_Especie->setText(QLatin1String(c.especie));
    e->Edit_Condicao->setText(QLatin1String(c.condicao));
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
    EXPECT_THROW(e->b_gera_titulosClick(e), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  // None of the refused attempts may leave a title behind.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER")), u"0");
  // Agent 8 and collection type 3 are still in place from the last case; only the condition needs
  // correcting.
  e->Edit_Condicao->setText(QStringLiteral("30"));
  e->b_gera_titulosClick(e);
  // Reads 21-1:26:8:3, that is invoice 21 with instalment 1, the invoice total, the agent and the
  // collection type.
  EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_REPRESENTANTE || ':' || ID_ESPECIE_COBRANCA"
                                 " FROM ZORDA_FIN.TITULO_RECEBER")),
            u"21-1:26:8:3");
  EXPECT_EQ(e->DBGrid_Titulos->rowCount(), 1);
  // Once a title exists, both the button and the entries that feed it are off, which prevents a
  // second set for the same invoice.
  EXPECT_FALSE(e->b_gera_titulos->isEnabled());
  EXPECT_FALSE(e->Edit_Agente->isEnabled());
  // Adding and changing titles refuse naming the title screen.
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("A inclusão de títulos ainda não está disponível: a tela de títulos a receber "
                                      "(TF_Titulo_Receber_Novo) não está instalada. Nada foi gravado."));
  EXPECT_THROW(e->b_adiciona_titulosClick(e), EAbort);
  EXPECT_EQ(script.verify(), QString());
}

// Alt+I, Alt+P, Alt+V and Alt+U bring up their tabs from anywhere on the editor.
TEST_F(EditorNotaTest, AltKeysSwitchTabs) {
  TF_Faturamento_Nota_Saida* e = editor(4);
  e->Show();
  const struct {
    int tecla;
    TTabSheet* aba;
  } casos[] = {{Qt::Key_U, e->TS_Titulos}, {Qt::Key_P, e->TS_Transporte}, {Qt::Key_V, e->TS_Valores}, {Qt::Key_I, e->TS_Itens}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.aba->objectName().toStdString());
    EXPECT_TRUE(e->processKey(e->DBEdit_Nota, c.tecla, Qt::AltModifier, QString()));
    EXPECT_EQ(e->PageControl1->ActivePage(), c.aba);
  }
  for (TMenuItem* m : {e->Itens1, e->Transporte1, e->Valores1, e->Titulos1})
    EXPECT_FALSE(m->Visible);
}

// The discount grid's Insert, Enter and Ctrl+Del act as their buttons, and only while the buttons
// are enabled (an invoice opened for viewing has them off).
TEST_F(EditorNotaTest, TheDiscountPopupActsThroughItsButtons) {
  TF_Faturamento_Nota_Saida* e = editor(4);
  // editor() inserts the discounts without an id. They get distinct ones here, so a change or
  // delete can address a single row.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_DESCONTO SET ID_NOTA_SAIDA_DESCONTO = DECODE(TIPO_DESCONTO, 'CO', 1, 2)"));
  e->Show();
  e->PageControl1->setActivePage(e->TS_Valores);
  const QString descontos = QStringLiteral("SELECT LISTAGG(TIPO_DESCONTO, ',') WITHIN GROUP (ORDER BY TIPO_DESCONTO)"
                                           " FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO");
  ASSERT_FALSE(e->b_adiciona_desconto->isEnabled());
  // The key counts as handled although nothing happens: the query stays in browse state. For
  // Ctrl+Del no question is scripted, and both rows must still be there.
  EXPECT_TRUE(e->processKey(e->DBGrid_Descontos, Qt::Key_Insert, Qt::NoModifier, QString()));
  EXPECT_EQ(e->Q_Desconto_Nota.state(), zorda::data::DataSetState::Browse);
  EXPECT_TRUE(e->processKey(e->DBGrid_Descontos, Qt::Key_Delete, Qt::ControlModifier, QString()));
  EXPECT_EQ(valor(descontos), u"CO,ES");

  // The panel is enabled along with its buttons, because Qt keeps a child disabled as long as its
  // parent is.
  for (QWidget* w : std::initializer_list<QWidget*>{e->Panel_BotoesDescontos, e->b_adiciona_desconto, e->b_modifica_desconto,
                                                    e->b_exclui_desconto})
    w->setEnabled(true);
  EXPECT_TRUE(e->processKey(e->DBGrid_Descontos, Qt::Key_Insert, Qt::NoModifier, QString()));
  EXPECT_EQ(e->Q_Desconto_Nota.state(), zorda::data::DataSetState::Insert);
  // A new discount starts with a type already filled in.
  EXPECT_EQ(e->Q_Desconto_Nota.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(), u"Promocional");
  e->Q_Desconto_Nota.cancel();
  // Positions on the "ES" row, so that both the edit and the later delete act on a known discount.
  ASSERT_TRUE(e->Q_Desconto_Nota.locate(QStringLiteral("TIPO"), QStringLiteral("ES")));
  EXPECT_TRUE(e->processKey(e->DBGrid_Descontos, Qt::Key_Return, Qt::NoModifier, QString()));
  EXPECT_EQ(e->Q_Desconto_Nota.state(), zorda::data::DataSetState::Edit);
  e->Q_Desconto_Nota.cancel();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  EXPECT_TRUE(e->processKey(e->DBGrid_Descontos, Qt::Key_Delete, Qt::ControlModifier, QString()));
  EXPECT_EQ(script.verify(), QString());
  // Only the "ES" row is gone, so the delete hit the row that was located and no other.
  EXPECT_EQ(valor(descontos), u"CO");
  // Working on the discounts may have put the invoice itself into edit; a pending change is
  // dropped before the teardown.
  if (l_->Q_Nota_Fiscal.state() != zorda::data::DataSetState::Browse)
    l_->Q_Nota_Fiscal.cancel();
}

// The title grid's Ctrl+G generates (its checks first), Insert and Enter refuse naming the title
// screen; the item grid's popup opens the item editor only while the item buttons are enabled. (A
// handler that stops with its message leaves the key unconsumed; the messages show it ran.)
TEST_F(EditorNotaTest, TheTitleAndItemPopupsActThroughTheirButtons) {
  TF_Faturamento_Nota_Saida* e = editor(4);
  e->Show();
  e->PageControl1->setActivePage(e->TS_Titulos);
  e->Edit_Agente->setText(QStringLiteral("0"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Agente de Vendas deve ser informado!"));
    e->processKey(e->DBGrid_Titulos, Qt::Key_G, Qt::ControlModifier, QString());
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("A inclusão de títulos ainda não está disponível: a tela de títulos a receber "
                                        "(TF_Titulo_Receber_Novo) não está instalada. Nada foi gravado."));
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("A alteração de títulos ainda não está disponível: a tela de títulos a receber "
                                        "(TF_Titulo_Receber_Novo) não está instalada. Nada foi gravado."));
    e->processKey(e->DBGrid_Titulos, Qt::Key_Insert, Qt::NoModifier, QString());
    e->processKey(e->DBGrid_Titulos, Qt::Key_Return, Qt::NoModifier, QString());
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER")), u"0");

  e->PageControl1->setActivePage(e->TS_Itens);
  ASSERT_FALSE(e->b_modifica_item->isEnabled());
  {
    // Nothing is scripted: with the buttons disabled, neither the item dialog nor the delete
    // question may appear, and the item must still be in the table.
    ScriptedMessages script;
    e->ModificaItem1->Click();
    e->ExcluiItem1->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO")), u"1");
  for (QWidget* w : std::initializer_list<QWidget*>{e->Panel_BotoesItens, e->b_adiciona_item, e->b_modifica_item, e->b_exclui_item})
    w->setEnabled(true);
  ScriptedMessages script;
  // Set inside the callback, so the test also proves that the dialog was really opened.
  bool aberto = false;
  script.expectModal(QStringLiteral("TF_Faturamento_Nota_Saida_Item"), [&](TForm& f) {
    aberto = true;
    dynamic_cast<TF_Faturamento_Nota_Saida_Item&>(f).B_Sair->Click();
  });
  e->ModificaItem1->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(aberto);
  if (l_->Q_Nota_Fiscal.state() != zorda::data::DataSetState::Browse)
    l_->Q_Nota_Fiscal.cancel();
}

// The title grid shows each title's commitment (captioned "Conta Contábil" under the unified chart
// of accounts) and what its settlement received.
TEST_F(EditorNotaTest, TheTitleGridShowsCommitmentAndReceivedValue) {
  TF_Faturamento_Nota_Saida* e = editor(4);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, VALOR,"
                      " CODIGO_EMPENHO, VALOR_RECEBIDO) VALUES (1, 4, '21-1', 26, 300, 12.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                      " VALUES (1, 201)"));
  // The grid is hidden at the end of each pass, so the next Show prepares it again with the
  // changed setting.
  for (const auto& [plano, titulo] : {std::pair{0, "Empenho"}, std::pair{1, "Conta Contábil"}}) {
    SCOPED_TRACE(plano);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET PLANO_CONTAS_UNIFICADO = %1").arg(plano));
    e->Show();
    auto* g = e->DBGrid_Titulos;
    // The columns are addressed by position, so moving a column in the grid means adjusting these
    // indexes too.
    EXPECT_EQ(g->column(5)->Title, QString::fromUtf8(titulo));
    EXPECT_EQ(g->column(7)->Title, u"Valor Recebido");
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->rowText(0, 5), u"300");
    EXPECT_EQ(g->rowText(0, 7), u"12,50");
    e->Hide();
  }
}

}  // namespace

// A main of its own, because Qt needs the application object before any widget is created. It
// lives on this stack frame for the whole run and so outlasts every form the tests open.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
