// The payment receipt of the payables list ("&Recibo"): each layout's captured page against the
// texts written out by hand, the date question, the refusals and the amount in words.
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "payablestest.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using L = QStringList;

// The expected texts carry accents and the source literals are UTF-8, so they go through fromUtf8;
// QLatin1String would turn "Cuiabá" into two wrong characters at the á and no comparison would
// match. Literals that stay plain ASCII use QLatin1String or QStringLiteral elsewhere in these
// tests.
QString u(const char* s) { return QString::fromUtf8(s); }
// Dates are offsets from today because the rows are written with TRUNC(SYSDATE) plus or minus
// days: dia(-2) is the day before yesterday in the format the receipt prints. The database and the
// test must therefore agree on the current day, and a run that crosses midnight can compare two
// different days.
QString dia(int deslocamento) { return QDate::currentDate().addDays(deslocamento).toString(QStringLiteral("dd/MM/yyyy")); }

// Fixture of the receipt tests. A test picks a layout, inserts titles and payments, selects titles
// in the grid and presses the button through recibo(), which hands back the captured pages.
// Messages and the date question are scripted beforehand, because the click runs the whole flow
// before it returns.
class Recibo : public PayablesTest {
 protected:
  // The base fixture runs first, since company 1 and supplier 10 are updated here and not
  // inserted. The list form is created last, when the configuration and the lookup rows it may
  // need are in place.
  void SetUp() override {
    PayablesTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET RECIBO_TITULO_PAGAR = 1");
    // The values are easy to tell apart in the printed page. The CNPJ is stored as bare digits:
    // layouts B to E are expected to print the company's number just so, while layout F formats it
    // as 12.345.678/0001-95.
    exec("UPDATE ZORDA_FIS.EMPRESA SET CIDADE = 'Cuiabá', UF = 'MT', ENDERECO = 'Rua A', NUMERO = '10', CEP = '78000-000',"
         " FONE = '6533334444', CGC = '12345678000195', INSCRICAO_ESTADUAL = '123456789' WHERE CODIGO_EMPRESA = 1");
    // Supplier 10 is a company (J, 14 digits, printed 11.222.333/0001-81) and supplier 13 a person
    // (F, 11 digits, printed 123.456.789-09), so both masks of the creditor's number are covered.
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET TIPO_PESSOA = 'J', CGC = '11222333000181', ENDERECO = 'Av B', NUMERO = '20',"
         " CIDADE = 'Campo Grande', UF = 'MS', FONE = '6733335555' WHERE CODIGO_FORNECEDOR = 10");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, TIPO_PESSOA, CGC, ENDERECO, NUMERO, CIDADE, UF, FONE)"
         " VALUES (13, 'Joao Silva', 'A', 'F', '12345678909', 'Rua C', '3', 'Dourados', 'MS', '6799990000')");
    exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (1, 'Pagamento', 1, 'B')");
    // Code 29 matters, not just the description: its payment line in layout D leaves out the
    // document number that the line of type 1 carries.
    exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (29, 'Dinheiro', 1, 'D')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil')");
    // The species code CH is what layout F prints in brackets before the document, as in "(CH)
    // D1".
    exec("INSERT INTO ZORDA_FIN.ESPECIE_MOVIMENTO (SEQUENCIAL_ESPECIE_MOVIMENTO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'CH', 'Cheque')");
    criaLista();
  }
  void layout(const char* l) { exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_RECIBO_PAGAR = '%1'").arg(QLatin1String(l))); }
  // A payment of the title on the day (offset from today) through a bank movement numbered `documento`.
  void pagamento(int id, int seq, int deslocamento, double valor, int tipo = 1, const char* obs = "NULL") {
    // The movement goes in before the payment that refers to it. One id serves as the movement's
    // key, its document number and the payment's key, so payment 3 is recognised on the receipt as
    // D3.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_ESPECIE_MOVIMENTO, DOCUMENTO, DATA,"
                        " VALOR) VALUES (%1, 1, 'D%1', TRUNC(SYSDATE) + %2, %3)")
             .arg(id)
             .arg(deslocamento)
             .arg(valor));
    // DATA_CRIACAO is moved forward by id seconds (id / 86400 of a day), so payments inserted
    // within the same second still have distinct creation times in the order of their ids. obs is
    // pasted in as SQL: a text must bring its own quotes, as in "'obs um'", and the default is the
    // bare word NULL.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO, VALOR, VALOR_LIQUIDO,"
                        " DATA, CODIGO_TIPO_BAIXA, SEQUENCIAL_MOVIMENTO_BANCARIO, OBSERVACAO, DATA_CRIACAO)"
                        " VALUES (%1, %2, 1, %3, %3, TRUNC(SYSDATE) + %4, %5, %1, %6, SYSDATE + %1 / 86400)")
             .arg(id)
             .arg(seq)
             .arg(valor)
             .arg(deslocamento)
             .arg(tipo)
             .arg(QString::fromUtf8(obs)));
  }
  // Lists every title and selects those given; the current row is the first of them.
  void seleciona(const QList<int>& chaves) {
    // The list is opened again at this point, so titles and payments must be inserted before
    // seleciona is called.
    abre(0, 0);
    TDBGrid* g = lista->DBGrid1;
    // Starting from an empty selection makes the selected rows exactly the listed titles whose
    // keys are in chaves.
    g->ClearSelection();
    // Stays -1 when the first key is not listed; the current record is then left where opening the
    // list put it.
    int primeiro = -1;
    for (int linha = 0; linha < g->rowCount(); ++linha)
      if (chaves.contains(g->rowValue(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt())) {
        g->selectRow(linha);
        if (g->rowValue(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt() == chaves.first())
          primeiro = linha;
      }
    // Selecting a row does not suffice: the button refuses when the current record is outside the
    // selection, as SemSelecaoPedeOsTitulos shows. The grid row is translated into a record number
    // before the query is moved.
    if (primeiro >= 0)
      lista->Q_TituloPagar.setRecNo(g->recNoOfRow(primeiro));
  }
  // Presses "&Recibo"; the pages of its preview (none when it stopped).
  QList<zorda::printing::ReportPage> recibo(ScriptedMessages& msgs) {
    // The scripted dialogs must exist before the click and live until the pages are copied out, as
    // the preview is captured into this object.
    zorda::printing::ScriptedPrintDialogs dialogs;
    lista->B_ReciboClick(lista->B_Recibo);
    // An empty string means the script was fulfilled. Checking it here covers every test that goes
    // through recibo, including those that expect a refusal.
    EXPECT_EQ(msgs.verify(), QString());
    // No preview gives an empty list, which is how the tests recognise a refusal or a cancelled
    // question; a preview with blank pages would still give pages.
    if (dialogs.reportPreviews.isEmpty())
      return {};
    return dialogs.reportPreviews.first()->pages;
  }
  // Answers the date question with OK on the date shown, or on `data` when given.
  static void respondeData(ScriptedMessages& msgs, std::optional<QDate> data = std::nullopt, bool ok = true) {
    // The answer runs later, when the click opens the dialog and respondeData has already
    // returned, so data and ok are captured by value. References to the parameters would dangle by
    // then.
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [data, ok](TForm& f) {
      auto& d = static_cast<TF_Titulo_Pagar_DataPagamento&>(f);
      if (data)
        d.data_pagamento->setDate(*data);
      (ok ? d.B_OK : d.B_Cancela)->Click();
    });
  }
};

// The closing that gives full discharge. The space at the end is part of the expected text,
// because whole strings are compared.
const QString kQuitacao = u("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");

// One copy of the common block of the layouts B and E as the Part lays it out (E adds its due dates).
L viaB(const char* via, const QString& recebido, const QString& extenso, const QString& titulos, const QString& emissoes,
       const QString& nome, const QString& endereco, const QString& cidade, const QString& cgc, const QString& vencimentos = QString()) {
  // The order is the order in which the page yields its texts, and the lists are compared element
  // by element, so one text added to the layout shifts all that follow. The received amount
  // appears twice, in the box at the top and in the declaration, while extenso may state a
  // different amount: the titles' value.
  L t = {u("  Recibo"), u(via), u("Valor Recebido"), u("R$"), recebido,
         u("Empresa"), u("Frigorifico Um"), u("Filial"), u("Rua A 10"), u("Endereço"), u("Cuiabá-78000-000"),
         u("Inscr. Est."), u("123456789"), u("CNPJ"), u("12345678000195"), u("Fone/Fax"), u("6533334444"),
         u("DECLARO, para os devidos fins de direito, ter recebido da firma"), u("Frigorifico Um"),
         u("a importância líquida de R$"), recebido, u("(") + extenso + u(")"),
         u("referente ao pagamento do(s):"), u("Título(s):"), titulos, u("Emissão(ões):"), emissoes};
  // The test is for null and not for empty: the default argument QString() is null and leaves the
  // block out, as layout B needs. A non-null empty string would still add the heading followed by
  // an empty text.
  if (!vencimentos.isNull())
    t << u("Vencimento(s):") << vencimentos;
  // Place and date of signature: the company's city and today's date. Layouts C and D print the
  // chosen payment day there instead, which is one reason they do not use this helper.
  t << u("Cuiabá, ") + dataPorExtenso(QDate::currentDate()) << kQuitacao << u("Assinatura") << u("Nome") << nome << u("Endereço")
    << endereco << u("Cidade") << cidade << u("CPF/CNPJ:") << cgc;
  return t;
}

TEST_F(Recibo, SemSelecaoPedeOsTitulos) {
  layout("LAYOUT_B");
  titulo(1);
  titulo(2);
  abre(0, 0);
  lista->DBGrid1->ClearSelection();
  // Emptied first so that the count at the end of the test proves that neither refusal wrote a
  // selection into the table.
  exec("DELETE FROM ZORDA.CLAUSULA_IN");
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation, u("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
  EXPECT_TRUE(recibo(msgs).isEmpty());
  // The current row outside the selection: the same.
  lista->DBGrid1->selectRow(lista->DBGrid1->rowOfRecNo(2));
  // Record 2 is selected but record 1 is current, so there is a selection and the refusal still
  // comes.
  lista->Q_TituloPagar.setRecNo(1);
  ScriptedMessages msgs2;
  msgs2.expectMessage(TMsgDlgType::mtInformation, u("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
  EXPECT_TRUE(recibo(msgs2).isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN")), QStringLiteral("0"));
  abre(0, 999);  // nothing listed: nothing happens
  ScriptedMessages nada;
  // No message is scripted for the empty list, in contrast to the two refusals above.
  EXPECT_TRUE(recibo(nada).isEmpty());
}

TEST_F(Recibo, SemPagamentoNadaImprime) {
  layout("LAYOUT_B");
  titulo(1);
  seleciona({1});
  ScriptedMessages msgs;
  // The message names the title by its number, T1, and not by its key. The title is selected and
  // current, so the missing payment is the reason left for the refusal.
  msgs.expectMessage(TMsgDlgType::mtWarning, u("Não existe pagamento para o título T1!"));
  EXPECT_TRUE(recibo(msgs).isEmpty());
  // The selection stays handed over.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || MAX(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0")), QStringLiteral("1/1"));
}

// Layout B over titles of two suppliers: one receipt each (two copies on its page), each with its own
// paid value and the selected titles' value in words.
TEST_F(Recibo, LayoutBDoisFornecedores) {
  layout("LAYOUT_B");
  // The titles differ in value from what is paid on two of them, which shows which of the two sums
  // reaches which place on the receipt.
  titulo(1, {QStringLiteral("VALOR=100"), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE)")});
  titulo(2, {QStringLiteral("VALOR=1500"), QStringLiteral("CODIGO_FORNECEDOR=13")});
  titulo(3, {QStringLiteral("VALOR=250.5"), QStringLiteral("CODIGO_FORNECEDOR=13")});
  pagamento(1, 1, 0, 100);
  // Supplier 13 is paid 1000 + 200.25 = 1200.25 on titles worth 1500 + 250.5 = 1750.5. The receipt
  // is expected to show 1.200,25 in figures and 1750.5 in words.
  pagamento(2, 2, -1, 1000);
  pagamento(3, 3, -1, 200.25);
  seleciona({1, 2, 3});
  ScriptedMessages msgs;
  const auto pages = recibo(msgs);
  // Three titles but two suppliers, hence two pages. The ASSERT ends the test here if the count
  // differs, before pages[1] is read.
  ASSERT_EQ(pages.size(), 2);
  const QString emissao = dia(-10);
  const L fornecedor = viaB("1ª Via", u("100,00"), u("cem reais"), u("T1"), emissao, u("Fornecedor Ativo"), u("Av B 20"), u("Campo Grande"),
                            u("11.222.333/0001-81"));
  L esperado = fornecedor;
  esperado << viaB("2ª Via", u("100,00"), u("cem reais"), u("T1"), emissao, u("Fornecedor Ativo"), u("Av B 20"), u("Campo Grande"),
                   u("11.222.333/0001-81"));
  EXPECT_EQ(pages[0].texts(), esperado);
  const QString extenso = u("mil, setecentos e cinquenta reais e cinquenta centavos");
  // The title numbers are joined with a comma and the issue dates likewise, one per title: the
  // same date is written twice because T2 and T3 were issued on the same day.
  L joao = viaB("1ª Via", u("1.200,25"), extenso, u("T2, T3"), emissao + u(", ") + emissao, u("Joao Silva"), u("Rua C 3"), u("Dourados"),
                u("123.456.789-09"));
  joao << viaB("2ª Via", u("1.200,25"), extenso, u("T2, T3"), emissao + u(", ") + emissao, u("Joao Silva"), u("Rua C 3"), u("Dourados"),
               u("123.456.789-09"));
  EXPECT_EQ(pages[1].texts(), joao);
}

// The amount in words at its edges, as the receipt writes the titles' value.
TEST_F(Recibo, ValorPorExtenso) {
  layout("LAYOUT_B");
  // The cases cover the wording that changes at an edge: no reais at all, the singular of real and
  // centavo, "mil" without "um" before it, "de" before reais after a round million, and the comma
  // or "e" between groups of thousands.
  const struct {
    const char* valor;
    const char* texto;
  } casos[] = {{"0.45", "quarenta e cinco centavos"},
               {"0.01", "um centavo"},
               {"1", "um real"},
               {"1.01", "um real e um centavo"},
               {"1000", "mil reais"},
               {"2001.1", "dois mil e um reais e dez centavos"},
               {"1000000", "um milhão de reais"},
               {"2345678.9", "dois milhões, trezentos e quarenta e cinco mil, seiscentos e setenta e oito reais e noventa centavos"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // Title, movement and payment use key 1 in every round, so the rows of the previous round must
    // go first. The payments are deleted before the movements and titles they refer to.
    exec("DELETE FROM ZORDA_FIN.PAGAMENTO_TITULO");
    exec("DELETE FROM ZORDA_FIN.MOVIMENTO_BANCARIO");
    exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR");
    titulo(1, {QStringLiteral("VALOR=") + QLatin1String(c.valor)});
    // A payment must exist or the receipt is refused. Its 0.01 differs from the title's value in
    // every case but the second, so the words can be seen to come from the title and not from what
    // was paid.
    pagamento(1, 1, 0, 0.01);
    seleciona({1});
    ScriptedMessages msgs;
    const auto pages = recibo(msgs);
    ASSERT_EQ(pages.size(), 1);
    // The text is looked up by the name of its report item and not by position. The brackets
    // belong to the printed text.
    EXPECT_EQ(pages[0].find(QStringLiteral("Extenso"))->text, u("(") + u(c.texto) + u(")"));
  }
}


// Texts of every page, in order.
L textos(const QList<zorda::printing::ReportPage>& pages) {
  // Flattening drops the page limits, for tests that look at the content of a receipt and not at
  // the page on which it falls.
  L t;
  for (const auto& p : pages)
    t << p.texts();
  return t;
}

// Layout C: six payments on the chosen day print the first four lines and four observations (the
// title written once per run of its own observations), in both copies; the day's total in words.
TEST_F(Recibo, LayoutCSeisPagamentosQuatroLinhas) {
  layout("LAYOUT_C");
  // The settlement date equals the day that will be chosen, and title 1 has more than one payment,
  // so the reference line reads "pagamento final".
  titulo(1, {QStringLiteral("VALOR=1000"), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 2")});
  titulo(2, {QStringLiteral("VALOR=50"), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 2")});
  pagamento(1, 1, -5, 400);  // another day: counted among the title's payments, not printed
  pagamento(2, 1, -2, 100, 1, "'obs um'");
  pagamento(3, 1, -2, 100);
  pagamento(4, 1, -2, 100, 1, "'obs tres'");
  // Payment 5 belongs to title 2 and was made before 6 and 7, yet the expected lines are D2, D3,
  // D4 and D6: the lines run title by title, so it falls behind title 1's payments and past the
  // limit of four. Its observation is dropped for the same reason, while its 10,00 still counts in
  // the total.
  pagamento(5, 2, -2, 10, 29, "'obs quatro'");
  pagamento(6, 1, -2, 100, 1, "'obs cinco'");
  pagamento(7, 1, -2, 100, 1, "'obs seis'");
  seleciona({1, 2});
  ScriptedMessages msgs;
  // OK on the date shown, which is the latest payment date, here two days ago.
  respondeData(msgs);
  const auto pages = recibo(msgs);
  ASSERT_EQ(pages.size(), 1);
  const QString dois = dia(-2);
  // The total is 5 x 100 + 10 = 510, in figures and in words alike; the titles' 1050 and the
  // earlier payment of 400 do not enter. In the observations the title is named before "obs um"
  // and the following ones have an empty text in that place. Payment 3 has no observation and
  // takes none of the four places.
  const L via = {
      u("  Recibo"), u("1ª Via"), u("Valor Recebido"), u("R$"), u("510,00"),
      u("Empresa"), u("Frigorifico Um"), u("Filial"), u("Rua A 10"), u("Endereço"), u("Cuiabá-78000-000"),
      u("Inscr. Est."), u("123456789"), u("CNPJ"), u("12345678000195"), u("Fone/Fax"), u("6533334444"),
      u("DECLARO, para os devidos fins de direito, ter recebido da firma"), u("Frigorifico Um"),
      u("a importância líquida de R$"), u("510,00"), u("(quinhentos e dez reais)"),
      u("referente ao pagamento final do(s):"), u("Título(s):"), u("T1, T2"), u("Emissão(ões):"), dia(-10) + u(", ") + dia(-10),
      u("Através das formas de pagamento:"),
      u("Pagamento Nº D2 do Banco 1 - Banco do Brasil no valor de R$100,00"),
      u("Pagamento Nº D3 do Banco 1 - Banco do Brasil no valor de R$100,00"),
      u("Pagamento Nº D4 do Banco 1 - Banco do Brasil no valor de R$100,00"),
      u("Pagamento Nº D6 do Banco 1 - Banco do Brasil no valor de R$100,00"),
      u("Observações:"),
      u("Título No. T1: "), u("obs um"), u(""), u("obs tres"), u(""), u("obs cinco"), u(""), u("obs seis"),
      u("Cuiabá, ") + dataPorExtenso(QDate::currentDate().addDays(-2)), kQuitacao,
      u("Assinatura"), u("Nome"), u("Fornecedor Ativo"), u("Endereço"), u("Av B 20"), u("Cidade"), u("Campo Grande"),
      u("CPF/CNPJ:"), u("11.222.333/0001-81")};
  L esperado = via;
  L segunda = via;
  // Element 1 is the label of the copy and the one text in which the two copies differ.
  segunda[1] = u("2ª Via");
  esperado << segunda;
  EXPECT_EQ(pages[0].texts(), esperado);
}

// Layout D: one copy with every payment line of the day; a settlement type 29 names only its bank.
TEST_F(Recibo, LayoutDTodasAsLinhas) {
  layout("LAYOUT_D");
  titulo(1, {QStringLiteral("VALOR=1000"), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 2")});
  for (int i = 1; i <= 5; ++i)
    pagamento(i, 1, -2, 100);
  // Brings the day to 5 x 100 + 20.5 = 520.5, checked in words below. With this payment there are
  // six lines, two more than layout C would print.
  pagamento(6, 1, -2, 20.5, 29);
  seleciona({1});
  ScriptedMessages msgs;
  respondeData(msgs);
  const L t = textos(recibo(msgs));
  L formas;
  // indexOf gives -1 when the heading is missing; the ASSERT then stops the test before the
  // position is used.
  const qsizetype de = t.indexOf(u("Através das formas de pagamento:"));
  ASSERT_GE(de, 0);
  formas = t.mid(de + 1, 6);
  EXPECT_EQ(formas, (L{u("Pagamento Nº D1 do Banco 1 - Banco do Brasil no valor de R$100,00"),
                       u("Pagamento Nº D2 do Banco 1 - Banco do Brasil no valor de R$100,00"),
                       u("Pagamento Nº D3 do Banco 1 - Banco do Brasil no valor de R$100,00"),
                       u("Pagamento Nº D4 do Banco 1 - Banco do Brasil no valor de R$100,00"),
                       u("Pagamento Nº D5 do Banco 1 - Banco do Brasil no valor de R$100,00"),
                       u("Dinheiro do Banco 1 - Banco do Brasil no valor de R$20,50")}));
  // The date line must come directly after the sixth payment line, which also shows that no
  // further line and no observation block stands between them.
  EXPECT_EQ(t.at(de + 7), u("Cuiabá, ") + dataPorExtenso(QDate::currentDate().addDays(-2)));
  EXPECT_EQ(t.count(u("1ª Via")), 1);
  EXPECT_EQ(t.count(u("2ª Via")), 0);
  EXPECT_TRUE(t.contains(u("(quinhentos e vinte reais e cinquenta centavos)")));
  EXPECT_FALSE(t.contains(u("Observações:")));
}

// The reference line of the layouts C and D by the title's payments and settlement date.
TEST_F(Recibo, ReferenciaParcialTotalFinal) {
  // The payments are made yesterday, so yesterday is the date offered and accepted. "Total" needs
  // a settlement on that day with a single payment, "final" the same with several. A title that is
  // open, or settled later than the chosen day as in the third case, stays "parcial".
  const struct {
    const char* baixa;
    int pagamentos;
    const char* referencia;
    const char* linha;
  } casos[] = {
      {"NULL", 1, "referente ao pagamento parcial do(s):", "Pagamento Nº D1 do Banco 1 - Banco do Brasil"},
      {"TRUNC(SYSDATE) - 1", 1, "referente ao pagamento total do(s):", "Pagamento Nº D1 do Banco 1 - Banco do Brasil"},
      {"TRUNC(SYSDATE)", 1, "referente ao pagamento parcial do(s):", "Pagamento Nº D1 do Banco 1 - Banco do Brasil"},
      {"NULL", 2, "referente ao pagamento parcial do(s):", "Pagamento Nº D1 do Banco 1 - Banco do Brasil no valor de R$50,00"},
      {"TRUNC(SYSDATE) - 1", 2, "referente ao pagamento final do(s):", "Pagamento Nº D1 do Banco 1 - Banco do Brasil no valor de R$50,00"},
  };
  for (const char* l : {"LAYOUT_C", "LAYOUT_D"})
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(l) + " " + c.baixa + " " + std::to_string(c.pagamentos));
      layout(l);
      // Keys 1 and 2 are used again in each round, so what the previous round inserted has to be
      // removed first.
      exec("DELETE FROM ZORDA_FIN.PAGAMENTO_TITULO");
      exec("DELETE FROM ZORDA_FIN.MOVIMENTO_BANCARIO");
      exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR");
      titulo(1, {QStringLiteral("DATA_BAIXA=") + QLatin1String(c.baixa)});
      for (int i = 1; i <= c.pagamentos; ++i)
        pagamento(i, 1, -1, 50);
      seleciona({1});
      ScriptedMessages msgs;
      respondeData(msgs);
      const L t = textos(recibo(msgs));
      // contains compares whole texts and not parts of them. With a single payment the expected
      // line must therefore end at the bank's name, with no amount; with two payments it must
      // carry R$50,00.
      EXPECT_TRUE(t.contains(u(c.referencia))) << t.join(u'|').toStdString();
      EXPECT_TRUE(t.contains(u(c.linha))) << t.join(u'|').toStdString();
    }
}

// The date question: the latest payment date shown; a day without payments or out of range gives an
// empty receipt; cancel stops; an empty date is refused and the dialog stays.
TEST_F(Recibo, PerguntaDaData) {
  layout("LAYOUT_C");
  titulo(1);
  // The two payments leave the day between them without any, which gives a date inside the range
  // that has nothing to print.
  pagamento(1, 1, -3, 40);
  pagamento(2, 1, -1, 60);
  seleciona({1});
  {
    ScriptedMessages msgs;
    // Filled from inside the modal answer, which runs during recibo; the reference is valid
    // because the variable outlives that call.
    QDate mostrada;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [&mostrada](TForm& f) {
      auto& d = static_cast<TF_Titulo_Pagar_DataPagamento&>(f);
      mostrada = d.data_pagamento->Date();
      d.B_Cancela->Click();
    });
    EXPECT_TRUE(recibo(msgs).isEmpty());
    EXPECT_EQ(mostrada, QDate::currentDate().addDays(-1));
  }
  // The day before yesterday lies between the two payments; the other two dates are the ones out
  // of range, one on each side. In all three the receipt's heading must be missing from the
  // captured texts.
  for (const QDate& d : {QDate::currentDate().addDays(-2), QDate(1969, 12, 31), QDate::currentDate().addDays(3651)}) {
    SCOPED_TRACE(d.toString().toStdString());
    ScriptedMessages msgs;
    respondeData(msgs, d);
    EXPECT_FALSE(textos(recibo(msgs)).contains(u("  Recibo")));
  }
  {
    ScriptedMessages msgs;
    respondeData(msgs, QDate::currentDate().addDays(-3));
    // The words give the 40 paid on the chosen day and not the 100 paid in total, so changing the
    // date really changes what is printed.
    EXPECT_TRUE(textos(recibo(msgs)).contains(u("(quarenta reais)")));
  }
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), [&msgs](TForm& f) {
      auto& d = static_cast<TF_Titulo_Pagar_DataPagamento&>(f);
      // The minimum date of the date field stands for the empty date: OK on it brings the error
      // message instead of an answer.
      d.data_pagamento->setDate(d.data_pagamento->minimumDate());
      d.B_OK->Click();
      EXPECT_TRUE(d.Visible());
      // After the refusal the dialog is still open, so it has to be cancelled for the click on the
      // receipt button to return.
      d.B_Cancela->Click();
    });
    // Scripted after the dialog because the message appears while the dialog is open.
    msgs.expectMessage(TMsgDlgType::mtError, u("Informe uma data válida !"));
    EXPECT_TRUE(recibo(msgs).isEmpty());
  }
}

TEST_F(Recibo, SemPagamentoDeTipoBCDNaoPergunta) {
  layout("LAYOUT_D");
  titulo(1);
  // The payment is valid and dated but its type has TIPO X, unlike the B and D of the types in the
  // fixture. No dialog is scripted: the warning has to come in place of the date question.
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (5, 'Compensação', 1, 'X')");
  pagamento(1, 1, -1, 60, 5);
  seleciona({1});
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, u("Não existe Pagamento nesta data!"));
  EXPECT_TRUE(recibo(msgs).isEmpty());
}

// Layout E: as B with the due dates.
TEST_F(Recibo, LayoutEVencimentos) {
  layout("LAYOUT_E");
  titulo(1, {QStringLiteral("VALOR=100")});
  // Paying 30 of 100 keeps the two amounts apart: 30,00 is printed in figures and "cem reais" in
  // words, as in layout B.
  pagamento(1, 1, 0, 30);
  seleciona({1});
  ScriptedMessages msgs;
  const auto pages = recibo(msgs);
  ASSERT_EQ(pages.size(), 1);
  // The dates come from the defaults of titulo, since the test sets neither: issued ten days ago
  // and due in ten days.
  L esperado = viaB("1ª Via", u("30,00"), u("cem reais"), u("T1"), dia(-10), u("Fornecedor Ativo"), u("Av B 20"), u("Campo Grande"),
                    u("11.222.333/0001-81"), dia(10));
  esperado << viaB("2ª Via", u("30,00"), u("cem reais"), u("T1"), dia(-10), u("Fornecedor Ativo"), u("Av B 20"), u("Campo Grande"),
                   u("11.222.333/0001-81"), dia(10));
  EXPECT_EQ(pages[0].texts(), esperado);
}

// Layout F: a supplier's settled and open titles give two receipts with their own closings; each
// creditor on its own page; the payment forms of the creditor.
TEST_F(Recibo, LayoutFLiquidadoEAberto) {
  layout("LAYOUT_F");
  // The state is changed together with the registration because the printed form of the number is
  // under test: 1234567890 is expected as 12345678-90.
  exec("UPDATE ZORDA_FIS.EMPRESA SET UF = 'PR', INSCRICAO_ESTADUAL = '1234567890' WHERE CODIGO_EMPRESA = 1");
  // Title 1 is settled and title 2 is open, both of supplier 10, which is what splits this
  // creditor into two receipts.
  titulo(1, {QStringLiteral("VALOR=100"), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE)"), QStringLiteral("OBSERVACAO='frete'")});
  titulo(2, {QStringLiteral("VALOR=2000")});
  titulo(3, {QStringLiteral("VALOR=10"), QStringLiteral("CODIGO_FORNECEDOR=13")});
  pagamento(1, 1, -1, 100);
  pagamento(2, 2, 0, 1234.5);
  pagamento(3, 3, 0, 10);
  seleciona({1, 2, 3});
  ScriptedMessages msgs;
  const auto pages = recibo(msgs);
  ASSERT_EQ(pages.size(), 3);
  // Both receipts of supplier 10 list the same things: T1 and T2, the 100 + 1234.5 = 1334.50 paid
  // and the 2100 of the titles in words. Settled or open changes the closing alone, so the lambda
  // takes just the copy label and the closing. The runs of spaces in the payment lines are part of
  // the text and keep the columns aligned.
  const auto via = [&](const char* v, const QString& fecho) {
    return L{u("  Recibo"), u(v), u("Valor Recebido"), u("R$"), u("1.334,50"),
             u("Empresa"), u("Frigorifico Um"), u("Endereço"), u("Rua A 10"), u("Cidade"), u("Cuiabá - PR"),
             u("Inscrição Estadual"), u("12345678-90"), u("CNPJ"), u("12.345.678/0001-95"), u("Fone/Fax"), u("6533334444"),
             u("DECLARO, para os devidos fins de direito, ter recebido da empresa Frigorifico Um"),
             u("a importância líquida de R$"), u("1.334,50"), u("(dois mil e cem reais)"),
             u("referente ao pagamento do(s):"), u("Título(s):"), u("T1, T2"), u("Data de Emissão:"), dia(-10) + u(", ") + dia(-10),
             u("Observação:"), u("frete"),
             u("Através das formas de Pagamento:"),
             u("Tipo: Pagamento                     Documento: (CH) D1                            Data: ") + dia(-1) + u("Valor : 100,00"),
             u("Tipo: Pagamento                     Documento: (CH) D2                            Data: ") + dia(0) + u("Valor : 1.234,50"),
             u("Cuiabá, ") + dataPorExtenso(QDate::currentDate()), fecho,
             u("Assinatura"), u("Nome"), u("Fornecedor Ativo"), u("Endereço"), u("Av B 20"), u("Cidade"), u("Campo Grande"),
             u("CPF/CNPJ:"), u("11.222.333/0001-81")};
  };
  // A page holds the first copy followed by the second. The settled title's receipt comes first,
  // with the full discharge; the open one gets the short closing without it.
  EXPECT_EQ(pages[0].texts(), via("1ª Via", kQuitacao) + via("2ª Via", kQuitacao));
  const QString simples = u("Por ser verdade, firmo o presente recibo. ");
  EXPECT_EQ(pages[1].texts(), via("1ª Via", simples) + via("2ª Via", simples));
  EXPECT_TRUE(pages[2].texts().contains(u("Joao Silva")));
  EXPECT_FALSE(pages[2].texts().contains(u("Fornecedor Ativo")));
}

// Layout A (any other configuration): one receipt per selected title, its value, charges and net value.
TEST_F(Recibo, LayoutAPorTitulo) {
  layout("LAYOUT_A");
  // Bank details are given to supplier 10 alone, so the second receipt shows that the labels
  // remain and their values print as empty texts. Number and check digit are joined by a hyphen,
  // 1234-5 and 9876-X.
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET CODIGO_BANCO = 1, CODIGO_AGENCIA = '1234', DIGITO_AGENCIA = '5', CONTA_CORRENTE_FORNECEDOR = '9876',"
       " DIGITO_CONTA_CORRENTE = 'X' WHERE CODIGO_FORNECEDOR = 10");
  // No payment is inserted and no date is answered in this test: layout A prints from the title
  // itself, where the layouts B, D and C need a payment.
  titulo(1, {QStringLiteral("VALOR=100"), QStringLiteral("ABATIMENTO=10"), QStringLiteral("VALOR_JUROS=2.5")});
  titulo(2, {QStringLiteral("VALOR=7"), QStringLiteral("CODIGO_FORNECEDOR=13")});
  seleciona({1, 2});
  ScriptedMessages msgs;
  const L t = textos(recibo(msgs));
  // This layout closes with the title's due date, ten days ahead, and not with today or a payment
  // day.
  const QString venc = dataPorExtenso(QDate::currentDate().addDays(10));
  // The two receipts follow each other as a flat list, one copy for each title. The company and
  // its city are expected in capitals although they are stored in mixed case.
  const L esperado = {
      u("R E C I B O"), u("Recebemos de FRIGORIFICO UM"), u("A Importância de :"), u("(cem reais)"), u("Referente a:"), u("T1"),
      u("VALOR ....................."), u("R$"), u("100,00"), u("ACRÉSCIMOS.........."), u("R$"), u("2,50"),
      u("DESCONTOS..........."), u("R$"), u("10,00"), u("LÍQUIDO..................."), u("R$"), u("90,00"),
      u("Fornecedor Ativo"), u("Av B 20"), u("Campo Grande - MS"), u("CNPJ/CPF:"), u("11.222.333/0001-81"), u("FONE:"), u("6733335555"),
      u("BANCO"), u("1"), u("AGENCIA"), u("1234-5"), u("C/ CORRENTE"), u("9876-X"), u("CUIABÁ, ") + venc,
      u("R E C I B O"), u("Recebemos de FRIGORIFICO UM"), u("A Importância de :"), u("(sete reais)"), u("Referente a:"), u("T2"),
      u("VALOR ....................."), u("R$"), u("7,00"), u("ACRÉSCIMOS.........."), u("R$"), u("0,00"),
      u("DESCONTOS..........."), u("R$"), u("0,00"), u("LÍQUIDO..................."), u("R$"), u("7,00"),
      u("Joao Silva"), u("Rua C 3"), u("Dourados - MS"), u("CNPJ/CPF:"), u("123.456.789-09"), u("FONE:"), u("6799990000"),
      u("BANCO"), u(""), u("AGENCIA"), u(""), u("C/ CORRENTE"), u(""), u("CUIABÁ, ") + venc};
  EXPECT_EQ(t, esperado);
}

// The paid value and the payment forms over the five sources: a bank payment, a reversal (the
// reversed movement and the one the reversal made, which take each other back), an invoice payment
// and a rebate occurrence; a payment of a settlement type that does not exist is not counted.
TEST_F(Recibo, CincoFontesDoValorPagoEDasFormas) {
  layout("LAYOUT_F");
  titulo(1, {QStringLiteral("VALOR=300")});
  pagamento(1, 1, -5, 100);
  // A large amount that would be noticed at once if it were counted or listed.
  pagamento(2, 1, -5, 999, 77);  // no such settlement type
  // The reversed movement and its counterpart carry opposite amounts, 80 and -80, so they cancel
  // in the paid value but still appear as two lines among the payment forms.
  exec("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_ESPECIE_MOVIMENTO, DOCUMENTO, DATA, VALOR)"
       " VALUES (50, 1, 'D50', TRUNC(SYSDATE) - 4, 80)");
  exec("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_ESPECIE_MOVIMENTO, DOCUMENTO, DATA, VALOR)"
       " VALUES (51, 1, 'E50', TRUNC(SYSDATE) - 3, -80)");
  exec("INSERT INTO ZORDA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO, ID_MOVIMENTO_GERADO) VALUES (1, 50, 51)");
  exec("INSERT INTO ZORDA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO_TITULO, ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,"
       " CODIGO_TIPO_BAIXA, VALOR_LIQUIDO) VALUES (1, 1, 1, 1, 80)");
  // An invoice payment has no bank movement here; its line shows DUP and the title's number, T1,
  // where the others show a species and a document.
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, CODIGO_TIPO_BAIXA, VALOR_LIQUIDO)"
       " VALUES (1, 1, TRUNC(SYSDATE) - 2, 1, 20)");
  exec("INSERT INTO ZORDA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, ATUALIZA_TITULO,"
       " COMPLEMENTO) VALUES (1, 'Abatimento', 'N', 'A', 1, 1)");
  // The two occurrences differ in CAMPO_MODIFICACAO, A and V. Only the amount of the first counts
  // as paid, so the 7 recorded for the second must show up neither in the total nor in the forms.
  exec("INSERT INTO ZORDA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, ATUALIZA_TITULO,"
       " COMPLEMENTO) VALUES (2, 'Prorrogação', 'N', 'V', 1, 1)");
  exec("INSERT INTO ZORDA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR,"
       " COMPLEMENTO_NUMERICO, DATA) VALUES (1, 1, 1, 5, TRUNC(SYSDATE) - 1)");
  exec("INSERT INTO ZORDA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR,"
       " COMPLEMENTO_NUMERICO, DATA) VALUES (2, 1, 2, 7, TRUNC(SYSDATE) - 1)");
  seleciona({1});
  ScriptedMessages msgs;
  const auto pages = recibo(msgs);
  ASSERT_EQ(pages.size(), 1);
  const L t = pages[0].texts();
  // Element 4 is the received value at the top: 100 + 80 - 80 + 20 + 5 = 125. The 999 and the 7
  // are left out.
  EXPECT_EQ(t.at(4), u("125,00"));
  EXPECT_TRUE(t.contains(u("(trezentos reais)")));
  const qsizetype de = t.indexOf(u("Através das formas de Pagamento:"));
  ASSERT_GE(de, 0);
  // Six texts are taken for five payment forms; the sixth must already be the date line, which
  // proves that no further form is printed. The forms run by date, from five days ago to
  // yesterday.
  EXPECT_EQ(t.mid(de + 1, 6),
            (L{u("Tipo: Pagamento                     Documento: (CH) D1                            Data: ") + dia(-5) + u("Valor : 100,00"),
               u("Tipo: Pagamento                     Documento: (CH) D50                           Data: ") + dia(-4) + u("Valor : 80,00"),
               u("Tipo: Pagamento                     Documento: (CH) E50                           Data: ") + dia(-3) + u("Valor : -80,00"),
               u("Tipo: Pagamento                     Documento: (DUP) T1                           Data: ") + dia(-2) + u("Valor : 20,00"),
               u("Tipo: Abatimento                    Documento: (OCOR.)                            Data: ") + dia(-1) + u("Valor : 5,00"),
               u("Cuiabá, ") + dataPorExtenso(QDate::currentDate())}));
}

// Layout D receipts of one copy share a page, each whole on its page: no receipt starts on one page
// and ends on the next.
TEST_F(Recibo, LayoutDCadaReciboInteiroNumaPagina) {
  layout("LAYOUT_D");
  // Six suppliers are used because receipts are issued per creditor: six titles of one supplier
  // would be gathered into fewer receipts. The number f serves as supplier, title and payment key
  // at once.
  for (int f = 20; f < 26; ++f)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, TIPO_PESSOA) VALUES (%1, 'F%1', 'A', 'J')")
             .arg(f));
  QList<int> chaves;
  for (int f = 20; f < 26; ++f) {
    titulo(f, {QStringLiteral("CODIGO_FORNECEDOR=%1").arg(f), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 1")});
    pagamento(f, f, -1, 100);
    chaves << f;
  }
  seleciona(chaves);
  ScriptedMessages msgs;
  respondeData(msgs);
  const auto pages = recibo(msgs);
  // At least one page break is needed, otherwise the check on whole receipts would pass without
  // testing anything.
  ASSERT_GE(pages.size(), 2);
  int recibos = 0;
  for (const auto& p : pages) {
    const L t = p.texts();
    // As many receipts begin on the page as end on it.
    EXPECT_EQ(t.count(u("  Recibo")), t.count(u("CPF/CNPJ:")));
    recibos += int(t.count(u("  Recibo")));
  }
  // One receipt for each of the six suppliers, so a receipt lost at a page break would be noticed
  // even if heading and end vanished together.
  EXPECT_EQ(recibos, 6);
}
}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, and the forms under test are
  // widgets. Being local to main, it outlives the test run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
