// The manual outgoing invoice "Gera Nota Fiscal": numbering, the client checks, items taking their
// weights from the load's free batches (marked and freed exactly), totals and the close.

#include "billingtest.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/manualinvoice/U_Gera_Nota_Saida.h"
#include "framework/U_ZORDA.h"

#include <QApplication>

using namespace zorda::framework;

namespace {

// Fixture for the manual invoice screen. Each test starts from one load, 300, with order 30 for
// three pieces of product 500 and three free batches. The helpers drive the real screen through
// its buttons while a ScriptedMessages answers the dialogs, and results are then read back from
// the tables with plain SQL.
class GeraNotaTest : public BillingTest {
 protected:
  // Runs after the base fixture's own setup, since the updates here rely on rows that must already
  // exist. Tests quote these values in their expectations, so a change to a price, weight, tax
  // code or id here shifts the expected strings further down.
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO) VALUES ('R', 0)"));
    // USER is the connected database user, so the employee row belongs to whoever runs the tests,
    // with no fixed login.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_NOTA_SAIDA)"
                        " SELECT 1, 'Faturista', USER, 1 FROM DUAL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0, SERIE = '1', ESPECIE = 'NFE'"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET UF = 'MT'"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MT', 'Mato Grosso', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                        " SEQUENCIAL_GRUPO_ICMS) VALUES (500, 500, 'Dianteiro', 'KG', 7)"));
    // Group 7 links the products to this tax row; its '000' and 5101 are the codes expected on the
    // generated item.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS) VALUES (1, 7, 1, 1, '000', 5101, 12)"));
    romaneio(300, 1, hoje);
    pedido(30, 300, QStringLiteral("F"), 3);
    // The update has no WHERE, but it reaches only orders that exist now. A test that adds an
    // order later has to repeat it.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 500, CODIGO_PRODUTO = 500, QUANTIDADE_EXPEDIDO = 3,"
                        " VALOR_UNITARIO = 10, QUANTIDADE_PESO = 33"));
    // Batches 1, 2 and 3 weigh 10, 11 and 12 gross with 1 of packaging each. The gross weights sum
    // to the 33 set as QUANTIDADE_PESO above, and the net weights are 9, 10 and 11. All start free
    // (DISTRIBUIDO 0).
    for (int l = 1; l <= 3; ++l)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
                          " PESO, PESO_EMBALAGEM, DISTRIBUIDO) VALUES (:l, 30, 500, :p, 1, 0)"),
           {{QStringLiteral("l"), l}, {QStringLiteral("p"), 9 + l}});
  }
  // The invoice screen goes first, as it was created over the billing form, and only then the
  // shared invoice state and the base fixture. A test that frees the screen itself must set tela
  // to null, or it would be freed twice here.
  void TearDown() override {
    if (tela)
      tela->Free();
    liberaNotaFaturada(&app);
    BillingTest::TearDown();
  }
  // Gives the first column of the first row as text. No row gives a null string, which also
  // compares equal to "", so expectations should name a concrete value.
  QString valor(const QString& sql) {
    auto q = novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  // The screen over the billing screen on load 300, shown.
  TF_Gera_Nota_Saida* abreTela() {
    // The global F_Faturamento is set and the load located before the screen is created, so that
    // the screen finds the billing form standing on load 300. The check on locate is an EXPECT
    // because an ASSERT can't be used in a function that returns a value.
    abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
    EXPECT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 300));
    tela = zorda::ui::create<TF_Gera_Nota_Saida>(form);
    tela->Show();
    return tela;
  }
  // "&Gerar Nota", its item dialog left without an item (the new item's defaults not saved).
  void geraNota(ScriptedMessages& script) {
    // The question is scripted inside the handler because it comes up only once the dialog is
    // being left. The handler keeps a reference to script, so the script must outlive the click.
    script.expectModal(QStringLiteral("TF_Gera_Nota_Saida_Produto"), [&script](TForm& f) {
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      dynamic_cast<TF_Gera_Nota_Saida_Produto&>(f).B_Sair->Click();
    });
    // Calls the click handler directly. When a check refuses the invoice, the EAbort comes out to
    // the caller and the scripted dialog is never reached, so refusals are tested without this
    // helper.
    tela->b_executaClick(tela);
  }
  // "&Adiciona" with the product and a quantity; the quantity proposed is the order's balance.
  void adiciona(ScriptedMessages& script, int quantidade, const QString& saldo = QStringLiteral("3"),
                const QString& recusa = QString()) {
    // The captured references stay valid because the handler runs inside the SpeedButton1Click
    // call below, before this function returns.
    script.expectModal(QStringLiteral("TF_Gera_Nota_Saida_Produto"), [&, quantidade, saldo, recusa](TForm& f) {
      if (!recusa.isEmpty())
        script.expectMessage(TMsgDlgType::mtInformation, recusa);
      auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(f);
      d.DBEdit1->setText(QStringLiteral("500"));
      // Leaving the product field is what loads the product and proposes the quantity, so the exit
      // event is raised by hand before saldo is compared. Setting the text alone would not do it.
      d.DBEdit1Exit(d.DBEdit1);
      EXPECT_EQ(tela->Q_Item_Saida.fieldByName(QStringLiteral("QUANTIDADE")).asString(), saldo);
      tela->Q_Item_Saida.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(quantidade);
      try {
        d.B_Grava->Click();
      } catch (const EAbort&) {
        // A refused save leaves the new item pending. It is cancelled before the dialog is left,
        // as no "Dados alterados" question is scripted on this path.
        tela->Q_Item_Saida.cancel();
        d.B_Sair->Click();
      }
    });
    tela->SpeedButton1Click(tela);
  }
  // One entry per batch in id order, as distributed flag and owning item. With item 57 on the
  // first two batches the text is "1/57,1/57,0/-", where "-" stands for no item. It covers the
  // batches of all products.
  QString lotes() {
    return valor(QStringLiteral("SELECT LISTAGG(DISTRIBUIDO || '/' || NVL(TO_CHAR(ID_ITEM_SAIDA_PRODUTO), '-'), ',') WITHIN GROUP"
                                " (ORDER BY ID_ITEM_PEDIDO_LOTE) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE"));
  }
  // Null while no screen is open; otherwise the fixture owns it and TearDown frees it.
  TF_Gera_Nota_Saida* tela = nullptr;
};

TEST_F(GeraNotaTest, NumbersBySpeciesAndNfe) {
  empresa(5, QStringLiteral("OUTR"));
  // A plain NF gets the last number plus 200: 0 gives 200 and 1530 gives 1730. An NF-e goes up by
  // one, 77 to 78, with its series from PARAMETROS. A category without fiscal validity brings its
  // own species and series and, with no invoice stored, starts at 1 even though NF-e is on.
  const struct {
    const char* caso;
    const char* preparo;
    int nfe;
    const char* esperado;  // number:species:series
  } casos[] = {
      {"none yet", "", 0, "200:NF:U"},
      {"NF up to 1530", "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SITUACAO)"
                        " VALUES (9, 1530, 1, 'NF', 'I')",
       0, "1730:NF:U"},
      {"NF-e in production", "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SITUACAO,"
                             " SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (9, 77, 1, 'NFE', 'I', 1)",
       1, "78:NFE:1"},
      {"NF-e, a category without fiscal validity", "UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1,"
                                                   " SERIE = 'D', ESPECIE = 'DOC'",
       1, "1:DOC:D"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Each case starts without invoices and with the category flag off, so that a number can't
    // carry over from the case before.
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 0"));
    if (*c.preparo)
      exec(QString::fromUtf8(c.preparo));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = %1, IDENTIFICACAO_AMBIENTE_NFE = 1").arg(c.nfe));
    // Both screens are reopened for each case, after the parameters have changed. The invoice
    // screen is freed before the billing form it was created over.
    if (tela)
      tela->Free();
    if (form)
      form->Free();
    form = nullptr;
    liberaNotaFaturada(&app);
    abreTela();
    ScriptedMessages script;
    geraNota(script);
    EXPECT_EQ(script.verify(), QString());
    // The filter on the load leaves out the invoice seeded by the case, which has no load.
    EXPECT_EQ(valor(QStringLiteral("SELECT NOTA_SAIDA || ':' || ESPECIE || ':' || SERIE FROM ZORDA_MAT.NOTA_SAIDA"
                                   " WHERE SEQUENCIAL_ROMANEIO = 300")),
              QLatin1String(c.esperado));
    // The part before the first colon is the number, so "1730:NF:U" is compared as "1730".
    EXPECT_EQ(tela->Edit_Numero->Text(), QString::fromLatin1(c.esperado).section(u':', 0, 0));
    EXPECT_FALSE(tela->b_executa->isEnabled());
  }
}

// The invoices are dated the billing screen's billing date: the billing day's while that control is
// on, else the plain one.
TEST_F(GeraNotaTest, DatedTheBillingDate) {
  for (const int controle : {1, 0}) {
    SCOPED_TRACE(controle);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = %1").arg(controle));
    // The steps of abreTela are written out here because the two dates have to be set between
    // opening the billing screen and creating the invoice screen.
    abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 300));
    // The two controls get different days, so reading the wrong one shows up as a difference of
    // three days.
    form->AdrockDateTimeEdit3_new->setDate(hoje);
    form->AdrockDateTimeEdit3->setDate(hoje.addDays(-3));
    tela = zorda::ui::create<TF_Gera_Nota_Saida>(form);
    tela->Show();
    const QDate esperada = controle == 1 ? hoje : hoje.addDays(-3);
    EXPECT_EQ(tela->AdrockDateTimeEdit2->Date(), esperada);
    EXPECT_EQ(tela->AdrockDateTimeEdit1->Date(), esperada);
    tela->Free();
    // Both pointers are cleared so that neither the next round nor TearDown touches a freed
    // screen.
    tela = nullptr;
    form->Free();
    form = nullptr;
    liberaNotaFaturada(&app);
  }
}

// An invoice of the client already dated the emission day asks first; No creates nothing.
TEST_F(GeraNotaTest, AnInvoiceOfTheClientThatDayAsksFirst) {
  abreTela();
  // Client and date are read from the open screen, so the seeded invoice matches exactly what the
  // check compares. It has no load, which keeps it out of the count in notas.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SITUACAO,"
                      " CODIGO_CLIENTE, DATA_EMISSAO) VALUES (9, 5, 1, 'NF', 'I', :c, TO_DATE(:d, 'DD/MM/YYYY'))"),
       {{QStringLiteral("c"), tela->Edit2->Text().toInt()},
        {QStringLiteral("d"), tela->AdrockDateTimeEdit2->Date().toString(QStringLiteral("dd/MM/yyyy"))}});
  const QString pergunta = QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?");
  const QString notas = QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 300");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
    // Answering No aborts before the item dialog opens, so no modal is scripted here.
    EXPECT_THROW(tela->b_executaClick(tela), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(valor(notas), u"0");
  ScriptedMessages script;
  // The question is scripted ahead of the dialog that geraNota adds, in the order in which they
  // appear.
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  geraNota(script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor(notas), u"1");
}

TEST_F(GeraNotaTest, TheClientsLatestBlockEventAndSintegraConsultation) {
  abreTela();
  const QString bloqueado = QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!");
  // Unblocked later the same day (greater id), then blocked on a later day.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                      " VALUES (1, DATE '2024-03-01', 'B', 1)"));
  // Same date as the block but a greater id, so this release is the latest event. That the next
  // attempt stops at the Sintegra message and not at the blocked one shows it.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                      " VALUES (2, DATE '2024-03-01', 'L', 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CONSULTA_SINTEGRA_ZUDOZIRA = 1"));
  // A consultation whose characters 39 to 46 are no number names no order.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ANEXO_CLIENTE (ID_ANEXO_CLIENTE, CODIGO_CLIENTE, OBSERVACAO) VALUES (1, 1, :o)"),
       {{QStringLiteral("o"), QString(38, u'x') + QStringLiteral("PEDIDO??")}});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!"));
  EXPECT_THROW(tela->b_executaClick(tela), EAbort);
  // After 38 spaces, characters 39 to 46 are six spaces and "30", which names order 30. The
  // unreadable row stays in the table, so the check has to get past it to find this one.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ANEXO_CLIENTE (ID_ANEXO_CLIENTE, CODIGO_CLIENTE, OBSERVACAO) VALUES (2, 1, :o)"),
       {{QStringLiteral("o"), QString(38, u' ') + QStringLiteral("      30 consulta")}});
  // The consultation is now in order, so only the later block can stop the invoice. Deleting it
  // below makes the release with id 2 the latest event again.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                      " VALUES (3, DATE '2024-03-02', 'B', 1)"));
  script.expectMessage(TMsgDlgType::mtError, bloqueado);
  EXPECT_THROW(tela->b_executaClick(tela), EAbort);
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE ID_HISTORICO_BLOQUEIO = 3"));
  geraNota(script);
  EXPECT_EQ(script.verify(), QString());
  // Counts all invoices, so it also proves that the two aborted attempts left none behind.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA")), u"1");
}

TEST_F(GeraNotaTest, ItemsTakeFreeBatchesAndRemovingFreesExactlyThose) {
  abreTela();
  ScriptedMessages script;
  geraNota(script);
  // Two pieces take batches 1 and 2: gross 10 + 11 = 21, less 2 of packaging gives 19 net. The
  // price of 10 applies to the net weight, so the total is 190 and not 2 x 10 = 20.
  adiciona(script, 2);
  EXPECT_EQ(script.verify(), QString());
  const QString item = valor(QStringLiteral("SELECT ID_ITEM_SAIDA_PRODUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
  EXPECT_EQ(valor(QStringLiteral("SELECT QUANTIDADE || ':' || PESO || ':' || TIPO_UNIDADE_MEDIDA || ':' || CODIGO_SITUACAO_TRIBUTARIA"
                                 " || ':' || CODIGO_NATUREZA_OPERACAO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO")),
            u"2:19:P:000:5101");
  EXPECT_EQ(lotes(), QStringLiteral("1/%1,1/%1,0/-").arg(item));
  EXPECT_EQ(valor(QStringLiteral("SELECT PESO_LIQUIDO || ':' || PESO_BRUTO || ':' || VALOR_TOTAL || ':' || TOTAL_PRODUTOS"
                                 " FROM ZORDA_MAT.NOTA_SAIDA")),
            u"19:21:190:190");
  EXPECT_EQ(tela->lbl_total_quilos->Caption(), u"19,00");
  // More than the order holds: the balance in the message, nothing saved.
  adiciona(script, 2, QStringLiteral("1"),
           QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 1"));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO")), u"1");
  // The refused item must not have marked batch 3 or released the two already taken.
  EXPECT_EQ(lotes(), QStringLiteral("1/%1,1/%1,0/-").arg(item));
  // "&Remove": the batches freed, the weights and totals taken off.
  ASSERT_FALSE(tela->Q_Item_Saida.isEmpty());
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  tela->SpeedButton2Click(tela);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(lotes(), u"0/-,0/-,0/-");
  EXPECT_EQ(valor(QStringLiteral("SELECT PESO_LIQUIDO || ':' || PESO_BRUTO || ':' || VALOR_TOTAL FROM ZORDA_MAT.NOTA_SAIDA")), u"0:0:0");
}

// A composed product takes of each part's free batches the whole part of its quantity times the
// part's quantity, both with decimals.
TEST_F(GeraNotaTest, AComposedProductTakesItsPartsBatchesByTheExactProduct) {
  struct Caso {
    double parte;       // QUANTIDADE of the part in the composition
    double quantidade;  // typed on the invoice
    const char* lotes;
    const char* pesos;  // item's weight : invoice's net : gross
  };
  // The product is cut to whole batches only at the end. 0.5 x 3 = 1.5 takes one batch, 10 gross
  // and 9 net. 2 x 2.5 = 5 takes five, 10 to 14, so 60 gross and 55 net; cutting 2.5 to 2 first
  // would take only four.
  const Caso casos[] = {
      {0.5, 3, "1/*,0/-,0/-,0/-,0/-,0/-", "9:9:10"},
      {2, 2.5, "1/*,1/*,1/*,1/*,1/*,0/-", "55:55:60"},
      {1, 2, "1/*,1/*,0/-,0/-,0/-,0/-", "19:19:21"},
  };
  // Composed product 600 ordered on the load; batches 4 to 6 add to the part's three.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                      " SEQUENCIAL_GRUPO_ICMS, ROMANEIO_COMPOSICAO) VALUES (600, 600, 'Kit', 'KG', 7, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO,"
                      " QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO) VALUES (31, 30, 600, 600, 3, 3, 3, 10)"));
  // This batch of the kit itself is already distributed, so it is not free to be taken. The check
  // on the batches below reads product 500 only and leaves it out.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
                      " PESO, PESO_EMBALAGEM, DISTRIBUIDO) VALUES (9, 31, 600, 1, 0, 1)"));
  for (int l = 4; l <= 6; ++l)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
                        " PESO, PESO_EMBALAGEM, DISTRIBUIDO) VALUES (:l, 30, 500, :p, 1, 0)"),
         {{QStringLiteral("l"), l}, {QStringLiteral("p"), 9 + l}});
  abreTela();
  ScriptedMessages script;
  geraNota(script);
  EXPECT_EQ(script.verify(), QString());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.quantidade);
    // Product 600 has one part at a time; the old row goes so that its quantity doesn't add to the
    // new one.
    exec(QStringLiteral("DELETE ZORDA_VEN.COMPOSICAO"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
                        " VALUES (1, 600, 500, :q)"),
         {{QStringLiteral("q"), c.parte}});
    // The dialog is driven directly, as adiciona is fixed to product 500 and takes whole
    // quantities only.
    script.expectModal(QStringLiteral("TF_Gera_Nota_Saida_Produto"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(f);
      d.DBEdit1->setText(QStringLiteral("600"));
      d.DBEdit1Exit(d.DBEdit1);
      tela->Q_Item_Saida.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(c.quantidade);
      d.B_Grava->Click();
    });
    tela->SpeedButton1Click(tela);
    EXPECT_EQ(script.verify(), QString());
    const QString item = valor(QStringLiteral("SELECT MAX(ID_ITEM_SAIDA_PRODUTO) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    // The owning item is shown as "*" because its id changes from case to case.
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(DISTRIBUIDO || '/' || NVL2(ID_ITEM_SAIDA_PRODUTO, '*', '-'), ',') WITHIN GROUP"
                                   " (ORDER BY ID_ITEM_PEDIDO_LOTE) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_PRODUTO = 500")),
              QString::fromUtf8(c.lotes));
    // The invoice holds only this item, so its net weight must equal the item's.
    EXPECT_EQ(valor(QStringLiteral("SELECT I.PESO || ':' || N.PESO_LIQUIDO || ':' || N.PESO_BRUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I"
                                   " JOIN ZORDA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
                                   " WHERE I.ID_ITEM_SAIDA_PRODUTO = ") + item),
              QString::fromUtf8(c.pesos));
    // "&Remove" gives the batches back for the next case.
    ASSERT_TRUE(tela->Q_Item_Saida.locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), item.toDouble()));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    tela->SpeedButton2Click(tela);
    EXPECT_EQ(script.verify(), QString());
  }
}

TEST_F(GeraNotaTest, LeavingTheScreen) {
  pedido(31, 300, QStringLiteral("F"), 0);
  // SetUp's update ran before order 31 existed, so the company is set again.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_EMPRESA = 1"));
  abreTela();
  ScriptedMessages script;
  // "Não" keeps the screen open.
  script.expectMessage(QStringLiteral("Deseja Sair?"), IDNO);
  tela->B_Sair->Click();
  EXPECT_TRUE(tela->isVisible());
  // One invoice with an item for two orders: the screen stays with the message.
  geraNota(script);
  adiciona(script, 1);
  script.expectMessage(QStringLiteral("Deseja Sair?"), IDYES);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "));
  tela->B_Sair->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(tela->isVisible());
  EXPECT_FALSE(tela->desfeito);
  // The item removed: the empty invoice goes and, no invoice left, the load's billing is undone.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  // Removing the item leaves the invoice itself in place without items; it is the exit below that
  // deletes it.
  tela->SpeedButton2Click(tela);
  script.expectMessage(QStringLiteral("Deseja Sair?"), IDYES);
  tela->B_Sair->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(tela->desfeito);
  // With the billing undone, both orders, created as 'F', are back at 'A'.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA")), u"0");
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO")),
            u"A,A");
}

}  // namespace

int main(int argc, char** argv) {
  // The screens are Qt widgets, which need a QApplication before the first one is created, so the
  // tests bring their own main and build it ahead of everything else.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
