// "Rateio de Frete": the freight dialog resolves the supplier's invoice by its number (one match
// silently, several through a warning and a list, none refused, also on the close question), asks
// when the entry dates differ; "Invoices": links written as posted, a repeated export invoice
// dropped or given back its stored values, the footer's sum checked and the close's sum the current
// invoice's.
#include "framework/C_PesquisaGlobal.h"
#include "inboundtest.h"
#include "platform/ui/keys.h"
#include "purchasing/inbound/U_Nota_Entrada_Frete_Novo.h"

#include <QApplication>

namespace {

using zorda::data::DataSetState;
using zorda::framework::F_PesquisaGlobal2;
using zorda::framework::F_PesquisaGlobal5;

class FreteTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    // The freight invoice 1600 (entered today); 1601 and 1602 share number 77 in two series, 1603 is
    // entered on another day, 1604 is of another company.
    nota(1600, {QStringLiteral("VALOR_TOTAL=500")});
    nota(1601, {QStringLiteral("NOTA_ENTRADA=77"), QStringLiteral("DATA_EMISSAO=TRUNC(SYSDATE) - 5")});
    nota(1602, {QStringLiteral("NOTA_ENTRADA=77"), QStringLiteral("SERIE='2'"), QStringLiteral("DATA_EMISSAO=TRUNC(SYSDATE) - 2")});
    nota(1603, {QStringLiteral("NOTA_ENTRADA=78"), QStringLiteral("DATA_ENTRADA=TRUNC(SYSDATE) - 4")});
    nota(1605, {QStringLiteral("NOTA_ENTRADA=79")});
    exec("INSERT INTO ZORDA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) VALUES (40, 'Exportação Chile', 1)");
    exec("INSERT INTO ZORDA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (41, 40, 'INV-41')");
    exec("INSERT INTO ZORDA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (42, 40, 'INV-42')");
  }
  void TearDown() override {
    if (auto* p = F_PesquisaGlobal2.get()) {
      F_PesquisaGlobal2 = nullptr;
      p->Free();
    }
    if (auto* p = F_PesquisaGlobal5.get()) {
      F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  TF_Nota_Entrada_Detalhe_Novo* abre(int seq) {
    abreLista();
    posiciona(seq);
    q().edit();
    preparaEditor();
    return editor();
  }
  TF_Nota_Entrada_Frete_Novo& dialogo() { return *F_Nota_Entrada_Frete_Novo; }
  void preenche(const char* fornecedor, const char* numero) {
    dialogo().DBEdit1->setText(QLatin1String(fornecedor));
    dialogo().MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsString(QLatin1String(fornecedor));
    dialogo().DBEdit1Exit(dialogo().DBEdit1);
    dialogo().MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).setAsString(QLatin1String(numero));
  }
  QString ligadas() {
    return scalar("SELECT LISTAGG(SEQUENCIAL_NOTA_ENTRADA, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_ENTRADA)"
                  " FROM ZORDA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_FRETE = 1600");
  }
  QString invoices() {
    return scalar("SELECT LISTAGG(ID_INVOICE || '=' || VALOR, ',') WITHIN GROUP (ORDER BY ID_INVOICE)"
                  " FROM ZORDA_MAT.NOTA_ENTRADA_INVOICE WHERE SEQUENCIAL_NOTA_ENTRADA = 1600");
  }
};

TEST_F(FreteTest, RateioResolveANota) {
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1600);
  ASSERT_TRUE(d->B_Adiciona_Nota->isEnabled());
  // One match of the supplier and company: linked without a question; the search button follows the
  // supplier field.
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm&) {
      EXPECT_FALSE(dialogo().b_Nota->isEnabled());
      preenche("10", "79");
      EXPECT_TRUE(dialogo().b_Nota->isEnabled());
      EXPECT_EQ(dialogo().MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));
      dialogo().B_Grava->Click();
    });
    d->B_Adiciona_Nota->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(ligadas(), QStringLiteral("1605"));
  EXPECT_EQ(d->Q_Frete_Nota.recordCount(), 1);
  // Two matches: the warning, then the list newest emission first; the choice is linked.
  {
    QStringList series;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm&) {
      preenche("10", "77");
      script.expectMessage(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número 77 cadastrada para este Fornecedor\rPor favor "
                                          "clique em OK e selecione a Nota desejada"));
      script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
        auto& p = F_PesquisaGlobal2->Query;
        for (p.first(); !p.eof(); p.next()) series << p.fieldByName(QStringLiteral("Série")).asString();
        EXPECT_TRUE(p.locate(QStringLiteral("Sequencial"), 1601));
        F_PesquisaGlobal2->B_OK->Click();
      });
      dialogo().B_Grava->Click();
    });
    d->B_Adiciona_Nota->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(series, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
  }
  EXPECT_EQ(ligadas(), QStringLiteral("1601,1605"));
  // Another entry date: the question; No keeps the dialog with the link unsaved. A number of no
  // invoice of the supplier is refused, also through the close question.
  {
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString outro = QDate::currentDate().addDays(-4).toString(QStringLiteral("dd/MM/yyyy"));
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Frete_Novo"), [&](TForm&) {
      preenche("10", "78");
      script.expectMessage(TMsgDlgType::mtConfirmation,
                           QStringLiteral("A nota entrada 78 a qual irá fazer o rateio possui data entrada ") + outro +
                               QStringLiteral(" diferente da nota do frete ") + hoje + QStringLiteral(", deseja prosseguir ?"),
                           mrNo);
      EXPECT_THROW(dialogo().B_Grava->Click(), EAbort);
      EXPECT_NE(dialogo().MainTable->state(), DataSetState::Browse);
      preenche("10", "999");
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nota de entrada não encontrada para o fornecedor informado."));
      EXPECT_THROW(dialogo().B_Grava->Click(), EAbort);
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nota de entrada não encontrada para o fornecedor informado."));
      EXPECT_THROW(dialogo().B_Sair->Click(), EAbort);
      dialogo().MainTable->cancel();
      dialogo().B_Sair->Click();
    });
    d->B_Adiciona_Nota->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(ligadas(), QStringLiteral("1601,1605"));
  // Delete asks and removes at once.
  ASSERT_TRUE(d->Q_Frete_Nota.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1601));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  d->B_Exclui_Nota->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(ligadas(), QStringLiteral("1605"));
  q().cancel();
}

TEST_F(FreteTest, InvoicesDeExportacao) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR) VALUES (90, 1601, 41, 999)");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1600);
  ASSERT_TRUE(d->TS_Invoices->TabVisible());
  // The sum the close compares is this invoice's, not the 999 of another.
  EXPECT_EQ(d->valor_total_invoice.toDouble(), 0);
  const auto escolhe = [&](const char* id) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_TRUE(F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), QLatin1String(id)));
      F_PesquisaGlobal5->B_OK->Click();
    });
    d->cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(d->cxGrid1DBTableView1);
    EXPECT_EQ(script.verify(), QString());
  };
  zorda::data::Query& l = d->Q_NotaEntradaInvoice;
  d->SpeedButton4->Click();
  ASSERT_EQ(l.state(), DataSetState::Insert);
  escolhe("41");
  EXPECT_EQ(l.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Exportação Chile"));
  l.fieldByName(QStringLiteral("VALOR")).setAsFloat(300);
  l.post();
  EXPECT_EQ(invoices(), QStringLiteral("41=300"));
  EXPECT_EQ(d->valor_total_invoice.toDouble(), 300);
  // The same export invoice again: dropped with the warning.
  d->SpeedButton4->Click();
  escolhe("41");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"));
    EXPECT_THROW(l.post(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(l.state(), DataSetState::Browse);
  EXPECT_EQ(l.recordCount(), 1);
  // A second one whose amounts pass the total: the footer's error; nothing is undone.
  d->SpeedButton4->Click();
  escolhe("42");
  l.fieldByName(QStringLiteral("VALOR")).setAsFloat(250);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! "));
    l.post();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(invoices(), QStringLiteral("41=300,42=250"));
  // The second changed to the first's export invoice: refused, the row back to its stored values.
  ASSERT_TRUE(l.locate(QStringLiteral("ID_INVOICE"), 42));
  escolhe("41");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"));
    EXPECT_THROW(l.post(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(l.fieldByName(QStringLiteral("ID_INVOICE")).asFloat(), 42);
  EXPECT_EQ(l.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(), QStringLiteral("INV-42"));
  // 200 makes the exact total: no error.
  l.edit();
  l.fieldByName(QStringLiteral("VALOR")).setAsFloat(200);
  l.post();
  EXPECT_EQ(invoices(), QStringLiteral("41=300,42=200"));
  EXPECT_EQ(d->valor_total_invoice.toDouble(), 500);
  // Delete asks and writes at once.
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    d->SpeedButton6->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(invoices(), QStringLiteral("41=300"));
  EXPECT_EQ(d->valor_total_invoice.toDouble(), 300);
  q().cancel();
}

// F3 in the "Número Invoice" cell opens the export-invoice search as its button does; in another cell
// it does nothing.
TEST_F(FreteTest, F3NaCelulaDaInvoice) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR) VALUES (91, 1600, 41, 100)");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1600);
  ASSERT_TRUE(d->TS_Invoices->TabVisible());
  TcxGridDBTableView* g = d->cxGrid1DBTableView1;
  ASSERT_EQ(g->rowCount(), 1);
  {
    ScriptedMessages script;
    EXPECT_EQ(g->pressCellKey(0, g->columnOfField(QStringLiteral("VALOR")), zorda::ui::VK_F3), zorda::ui::VK_F3);
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_TRUE(F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), 42));
      F_PesquisaGlobal5->B_OK->Click();
    });
    EXPECT_EQ(g->pressCellKey(0, g->columnOfField(QStringLiteral("NUMERO_INVOICE")), zorda::ui::VK_F3), 0);
    EXPECT_EQ(script.verify(), QString());
  }
  zorda::data::Query& l = d->Q_NotaEntradaInvoice;
  EXPECT_EQ(l.fieldByName(QStringLiteral("ID_INVOICE")).asFloat(), 42);
  EXPECT_EQ(l.fieldByName(QStringLiteral("NUMERO_INVOICE")).asString(), QStringLiteral("INV-42"));
  l.post();
  EXPECT_EQ(invoices(), QStringLiteral("42=100"));
  q().cancel();
}

// A total the editor reached by adding amounts (0.7 + 0.1) is matched by links of 0.80: no footer
// error and no close question.
TEST_F(FreteTest, InvoicesIguaisAoTotalEmCentavos) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1600);
  ASSERT_TRUE(d->TS_Invoices->TabVisible());
  q().fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(0.7 + 0.1);
  zorda::data::Query& l = d->Q_NotaEntradaInvoice;
  d->SpeedButton4->Click();
  ASSERT_EQ(l.state(), DataSetState::Insert);
  l.fieldByName(QStringLiteral("ID_INVOICE")).setAsFloat(41);
  l.fieldByName(QStringLiteral("VALOR")).setAsFloat(0.8);
  {
    ScriptedMessages script;
    l.post();
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    TCloseAction acao = TCloseAction::caHide;
    d->FormClose(d, acao);
    EXPECT_EQ(script.verify(), QString());
  }
  q().cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
