// The payment history of a payable title: each source with its document and origin, a reversal
// listed twice (the reversal in red), invoice payments awaiting approval shown but not counted, and
// the print button on an empty history.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "framework/globallib/BlocoSQL.h"
#include "payablestest.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"

#include <QApplication>

// Checks the detail window of a payable title against database rows that each test inserts itself.
// The fixture prepares one title of 1000, a bank account for the movements, the list, and the
// editor that the list hands out. A test then adds or changes rows, has the window reopen the
// query concerned, and compares datasets, labels, cell colours, panel geometry or the captured
// print preview. Rows must be in place before the reopening call, because the window shows what
// its queries last read. Tests that change the title itself, its currency or its rate go through
// abre again and point MainTable at the list's query before the summary is adjusted.
class Historico : public PayablesTest {
 protected:
  // The base fixture comes first, then the lookup rows that movimento points at: movement type 1
  // (TED) and account 1, which leads through agency 0912 to bank 341. Those texts come back in the
  // history lines and on the printed page.
  void SetUp() override {
    PayablesTest::SetUp();
    exec("INSERT INTO ZORDA_FIN.ESPECIE_MOVIMENTO (SEQUENCIAL_ESPECIE_MOVIMENTO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'TED', 'Transferência')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'Banco Itau')");
    exec("INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES (1, 341, '0912')");
    exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (1, 1, '55120-3')");
    // The title has to exist before the list is created and opened on it, and the editor can be
    // taken only after that.
    titulo(1, {QStringLiteral("VALOR=1000")});
    criaLista();
    abre(0, 1);
    // Several tests call abre again and go on using this pointer without fetching it anew, so they
    // count on the list keeping one and the same editor.
    editor = lista->editor();
  }
  // Inserts a bank movement on account 1, dated relative to today so that the order of the rows
  // does not depend on the day of the run. The marker %3 stands twice in the text and one arg call
  // fills both, so the movement and its creation share a date.
  void movimento(int id, const char* documento, int diasAtras, const char* situacao = "N") {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE,"
                        " SEQUENCIAL_ESPECIE_MOVIMENTO, DOCUMENTO, DATA, SITUACAO, USUARIO, DATA_CRIACAO)"
                        " VALUES (%1, 1, 1, '%2', TRUNC(SYSDATE) - %3, '%4', 'CAIXA', TRUNC(SYSDATE) - %3)")
             .arg(id)
             .arg(QLatin1String(documento))
             .arg(diasAtras)
             .arg(QLatin1String(situacao)));
  }
  // The history as "ESTORNO SITUACAO DOCUMENTO ORIGEM liquid" lines, in its order.
  QStringList linhas() {
    // Reopening here lets a test insert rows and call this at once. The loop leaves the dataset
    // past its last row, so a caller that wants a field of a certain row must position it again.
    editor->reabreBaixas();
    QStringList out;
    zorda::data::Query& b = editor->Q_Baixa;
    // Seven fields are joined, the last two being the reconciliation mark and the account number.
    // A reconciled bank payment gives "0|Aprovado|(TED) D-10|Pagar|200|*|55120-3"; a source
    // without a bank movement ends in "||0". The one arg call with all seven strings replaces them
    // in a single pass, so a percent sign in the data is not expanded again.
    for (b.first(); !b.eof(); b.next())
      out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                 .arg(b.fieldByName(QStringLiteral("ESTORNO")).asString(), b.fieldByName(QStringLiteral("SITUACAO")).asString(),
                      b.fieldByName(QStringLiteral("DOCUMENTO")).asString(), b.fieldByName(QStringLiteral("ORIGEM")).asString(),
                      b.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asString(), b.fieldByName(QStringLiteral("CONCILIADO")).asString(),
                      b.fieldByName(QStringLiteral("NUMERO_CONTA")).asString());
    return out;
  }
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
};

// The sources are dated from nine days ago to four days ago, so the expected list is in date order
// and each line can be traced to its insert.
TEST_F(Historico, CincoOrigensComDocumentoEOrigem) {
  // Situation "C" is what puts the asterisk in the sixth column; D-20 further down keeps the
  // default "N" and shows nothing there.
  movimento(10, "D-10", 9, "C");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR,"
       " VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO, USUARIO, DATA_CRIACAO) VALUES (1, 1, 10, TRUNC(SYSDATE) - 9, 200, 200, 200, 1,"
       " 'CAIXA', TRUNC(SYSDATE) - 9)");
  // The entry origin decides the fourth column: LTR is listed as "Receber", while the LTP payment
  // below is listed as "Pagar".
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, VALOR_LIQUIDO,"
       " ORIGEM_LANCAMENTO, DATA_CRIACAO) VALUES (1, 1, TRUNC(SYSDATE) - 8, 100, 100, 'LTR', TRUNC(SYSDATE) - 8)");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, VALOR_LIQUIDO,"
       " ORIGEM_LANCAMENTO, DATA_CRIACAO) VALUES (2, 1, TRUNC(SYSDATE) - 7, 50, 50, 'LTP', TRUNC(SYSDATE) - 7)");
  // The return's document is reached over three links: invoice payment 2 to return 60, return 60
  // to outgoing invoice 500, and from there to its number. The line must show 78123, not one of
  // the keys.
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA) VALUES (500, 78123)");
  exec("INSERT INTO ZORDA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (60, 500)");
  exec("INSERT INTO ZORDA_MAT.NOTA_DEVOLUCAO_ABATIMENTO (ID_NOTA_DEVOLUCAO_ABATIMENTO, ID_PAGAMENTO_FATURA, SEQUENCIAL_NOTA_DEVOLUCAO)"
       " VALUES (1, 2, 60)");
  // Two requests on the same day differ in situation. The one with "P" appears as awaiting
  // approval with 70; the one with "A" and 80 must not appear at all.
  exec("INSERT INTO ZORDA_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, VALOR_LIQUIDO,"
       " SITUACAO, DATA_CRIACAO) VALUES (1, 1, TRUNC(SYSDATE) - 6, 70, 70, 'P', TRUNC(SYSDATE) - 6)");
  exec("INSERT INTO ZORDA_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, VALOR_LIQUIDO,"
       " SITUACAO, DATA_CRIACAO) VALUES (2, 1, TRUNC(SYSDATE) - 6, 80, 80, 'A', TRUNC(SYSDATE) - 6)");
  // Movements 20 and 21 have no payment row of their own. The reversal ties them together, and its
  // single title row of 300 yields two history lines: the payment with ESTORNO 0 and the generated
  // movement with ESTORNO 1.
  movimento(20, "D-20", 5);
  movimento(21, "EST-20", 4);
  exec("INSERT INTO ZORDA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO, ID_MOVIMENTO_GERADO) VALUES (1, 20, 21)");
  exec("INSERT INTO ZORDA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO_TITULO, ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR,"
       " VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO) VALUES (1, 1, 1, 300, 300, 1)");
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("0|Aprovado|(TED) D-10|Pagar|200|*|55120-3"),
                                   QString::fromUtf8("0|Aprovado|(DUP) T1|Receber|100||0"),
                                   QString::fromUtf8("0|Aprovado|(DEV-NF: 78123)|Pagar|50||0"),
                                   QString::fromUtf8("0|Aguardando Aprovação|(DUP) T1|Pagar|70||0"),
                                   QStringLiteral("0|Aprovado|(TED) D-20|Pagar|300||55120-3"),
                                   QStringLiteral("1|Aprovado|(TED) EST-20|Pagar|300||55120-3")}));
  zorda::data::Query& b = editor->Q_Baixa;
  // Approved rows only: 200 + 100 + 50 + 300 − 300; the one awaiting approval does not count.
  EXPECT_EQ(b.fieldByName(QStringLiteral("VALOR_LIQUIDADO")).asFloat(), 350.0);
  EXPECT_EQ(b.fieldByName(QStringLiteral("CIFRA")).asString(), QStringLiteral("R$"));
  // The bank belongs to a single row, unlike the total read above, so the cursor goes back to the
  // first one, the payment D-10.
  b.first();
  EXPECT_EQ(b.fieldByName(QStringLiteral("CODIGO_BANCO")).asInteger(), 341);
  EXPECT_TRUE(editor->b_imprimir->isEnabled());
  // The reversal is drawn in red, the rest in black.
  EXPECT_EQ(editor->DBGrid1->cellStyle(5, 0).TextColor, QColor(Qt::red));
  // Grid rows count from 0: row 4 is D-20, the payment that was reversed, and row 5 is EST-20.
  // Only the reversing movement changes colour, not the payment it undoes.
  EXPECT_EQ(editor->DBGrid1->cellStyle(4, 0).TextColor, QColor(Qt::black));
  // The marker has to be in the statement, because the replacement below puts its condition in
  // that place and would otherwise narrow nothing.
  EXPECT_TRUE(editor->Q_Baixa.sql().text().contains(QStringLiteral("/*FILTRO*/")));

  // The marker narrows the direct payments by the table's own name; the other sources stay, and a
  // reversal's amount is taken back from the sum of the rest.
  zorda::framework::SubstituiSQL(b, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND pagamento_titulo.id_pagamento_titulo is null"));
  // Runs the narrowed statement. The reopening must leave the changed text alone; if it put the
  // stored one back, six rows would be counted instead of five.
  editor->reabreBaixas();
  double bruto = 0;
  int linhasFiltradas = 0;
  for (b.first(); !b.eof(); b.next(), ++linhasFiltradas)
    bruto += (b.fieldByName(QStringLiteral("ESTORNO")).asInteger() != 0 ? -1 : 1) * b.fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat();
  // Of the six lines only D-10 comes from a direct payment, so the filter removes that one.
  EXPECT_EQ(linhasFiltradas, 5);
  // The 300 of D-20 and the 300 of its reversal cancel out, leaving 220. The 70 awaiting approval
  // is included here, as this loop does not look at the situation, whereas the total of 350 above
  // leaves it out.
  EXPECT_EQ(bruto, 100.0 + 50 + 70);
  // Puts the stored statement back, so that nothing later on this editor runs with the filter in
  // it.
  b.sql().setText(editor->sql_baixa);
}

TEST_F(Historico, SemPagamentosNaoHaOQueImprimir) {
  // The title from SetUp has no payment, so the history is empty. This call also does the
  // reopening that leaves the print button disabled, which the next line relies on.
  EXPECT_EQ(linhas(), QStringList());
  EXPECT_FALSE(editor->b_imprimir->isEnabled());
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Não há Dados para Imprimir! "));
  // The handler is called directly because the button is disabled by now, and a disabled Qt button
  // ignores clicks. It must guard against the empty history itself and answer with the message.
  editor->b_imprimirClick(editor->b_imprimir);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(Historico, AprovacaoECancelamentosDeBaixa) {
  // The first line of the approval history comes from the title's own creation user and date, not
  // from an approval row. Ten days ago places it before the three approvals.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET DATA_CRIACAO = TRUNC(SYSDATE) - 10, USUARIO_CRIACAO = 'CRIADOR'");
  // The approvals are inserted out of order: two days ago, five days ago, then yesterday. The
  // expected sequence therefore has to come from the query. Type "X" has no caption of its own and
  // is listed as "Pendente".
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA, ID_TITULO_PAGAR_APROVACAO)"
       " VALUES (1, 'A', 'DIRETOR', TRUNC(SYSDATE) - 2, 3)");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA, ID_TITULO_PAGAR_APROVACAO)"
       " VALUES (1, 'V', 'GERENTE', TRUNC(SYSDATE) - 5, 2)");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA, ID_TITULO_PAGAR_APROVACAO)"
       " VALUES (1, 'X', 'OUTRO', TRUNC(SYSDATE) - 1, 4)");
  // Both cancellations carry the same DATA and differ in creation day: U1 with 100 four days ago,
  // U2 with 200 three days ago. "Newest first" can thus not rest on DATA.
  for (int i = 1; i <= 2; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (ID_HISTORICO_CANCELAMENTO, TIPO, ID_DOCUMENTO, DATA, VALOR,"
                        " USUARIO, DATA_CRIACAO) VALUES (%1, 'P', 1, TRUNC(SYSDATE) - 9, %2, 'U%1', TRUNC(SYSDATE) - %3)")
             .arg(i)
             .arg(i * 100)
             .arg(5 - i));
  // Same document number 1 but type "R", so a query that matched the number alone would list this
  // row too.
  exec("INSERT INTO ZORDA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (ID_HISTORICO_CANCELAMENTO, TIPO, ID_DOCUMENTO, VALOR) VALUES (3, 'R', 1, 5)");
  editor->reabreHistoricoAprovacao();
  editor->reabreHistoricoCancelamento();
  // Joins two fields of each row as "a:b", separated by commas, so one comparison covers the
  // contents and the order.
  auto junta = [](zorda::data::Query& q, const char* a, const char* b) {
    QStringList out;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QLatin1String(a)).asString() + u':' + q.fieldByName(QLatin1String(b)).asString();
    return out.join(u',');
  };
  EXPECT_EQ(junta(editor->Q_HistoricoAprovacao, "TIPO", "USUARIO"),
            QString::fromUtf8("Criação:CRIADOR,Visto:GERENTE,Aprovação:DIRETOR,Pendente:OUTRO"));
  EXPECT_EQ(junta(editor->Q_HistoricoCancelamento, "USUARIO", "VALOR"), QStringLiteral("U2:200,U1:100"));  // newest first, payables only
}

// One title reaches its invoices in three ways, tried one after the other on growing data: the
// invoice on the title itself, due-date rows, and a cattle settlement. Each step keeps the rows of
// the earlier ones, so the test also fixes which way takes precedence.
TEST_F(Historico, NotasEntradaDoTituloComAnexosEVencimentos) {
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES (10, 'Compras')");
  // Key, number and total derive from one another: 9001 is invoice 401 of 1000, 9002 is 402 of
  // 2000, and 9003 is 403 of 3000. A wrong invoice or amount is easy to recognise in the result.
  for (int n : {9001, 9002, 9003})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, ESPECIE, SERIE, VALOR_TOTAL,"
                        " SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (%1, %2, 'NF', '1', %3, 10)")
             .arg(n)
             .arg(n - 9000 + 400)
             .arg((n - 9000) * 1000));
  // The order of 2026 goes in before the one of 2025, yet the expected text is "90/2025, 33/2026",
  // so the joined orders do not follow the order of insertion.
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " VALUES (1, 9001, 2026, 33)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " VALUES (2, 9001, 2025, 90)");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9001, ORIGEM = 'M'");
  // Order 77 and its settlement with an advance of 15 have no tie to the title yet. They must not
  // affect the result until the payment form near the end links them.
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, DATA_ORDEM) VALUES (77, TO_DATE('2026-03-05', 'YYYY-MM-DD'))");
  exec("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, VALOR_ADIANTAMENTO) VALUES (1, 77, 15)");
  // Reopens before reading, so each call reflects the rows inserted since the last one.
  auto notas = [this] {
    editor->reabreNotasEntrada();
    QStringList out;
    zorda::data::Query& n = editor->Q_NotaEntrada;
    for (n.first(); !n.eof(); n.next())
      out << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(n.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString(), n.fieldByName(QStringLiteral("CATEGORIA")).asString(),
                      n.fieldByName(QStringLiteral("VALOR_PAGO")).asString(), n.fieldByName(QStringLiteral("ADIANTAMENTO")).asString(),
                      n.fieldByName(QStringLiteral("ORDEM_COMPRA")).asString());
    return out;
  };
  // With only the direct link, the amount paid is the full invoice total of 1000, and the advance
  // is 0.
  EXPECT_EQ(notas(), QStringList{QStringLiteral("401|10 - Compras|1000|0|90/2025, 33/2026")});
  // The button is enabled although the invoice has no attachment; whether there is one is found
  // out on the click, which answers with the warning below.
  EXPECT_TRUE(editor->B_AnexosNotaEntrada->isEnabled());
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
    editor->B_AnexosNotaEntrada->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  // One attachment row is enough to turn the same click from a warning into the attachments
  // window.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO) VALUES (1, 9001, 'XML', 'n.xml')");
  {
    // Both windows are scripted before either is opened, in the order in which the two clicks
    // below bring them up.
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"), [](TForm&) {});
    // The cast relies on the class name given to expectModal, which names the type that the
    // callback receives. Inside, the window must have been handed the key of the selected invoice,
    // not its number 401.
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Vencimentos_Notas_Entrada"), [](TForm& f) {
      auto& v = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(f);
      EXPECT_EQ(v.pb_Sequencial_Nota_Entrada, 9001);
      EXPECT_EQ(v.Q_VencimentosNotaEntrada.recordCount(), 1);
    });
    editor->B_AnexosNotaEntrada->Click();
    editor->Vencimentos1->OnClick(editor->Vencimentos1);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Split due dates: the invoices that list the title, with the advances among their due dates.
  titulo(2, {QStringLiteral("ORIGEM='A'"), QStringLiteral("VALOR=200")});
  // Once due-date rows are set, the paid amounts come from them: 700 of invoice 9001 and 300 of
  // 9002, in place of the totals 1000 and 2000.
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (9001, 1, 700)");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (9001, 2, 200)");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (9002, 1, 300)");
  QStringList divididas = notas();
  // The order among the invoices is not part of what is tested, so the lines are sorted before the
  // comparison.
  divididas.sort();
  EXPECT_EQ(divididas, (QStringList{QStringLiteral("401|10 - Compras|700|200|90/2025, 33/2026"), QStringLiteral("402|10 - Compras|300|0|")}));
  // A payment form of a cattle settlement: the settlement's invoices only.
  exec("INSERT INTO ZORDA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 1, 1)");
  // The due-date rows are still there, yet only the settlement's invoice 9003 may be listed now.
  // It shows its full 3000, the settlement's advance of 15, and the cattle order with its date
  // instead of purchase orders.
  exec("INSERT INTO ZORDA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, ID_NOTA_FISCAL, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1, 9003)");
  EXPECT_EQ(notas(), QStringList{QStringLiteral("403|10 - Compras|3000|15|77 - 05/03/2026")});
}

TEST_F(Historico, PainelResumoPorMoeda) {
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dolar', 'US$')");
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (3, 'Euro', 'EUR')");
  // The order matters: abre reads the title again after an update, MainTable then points at it,
  // and the history is reopened before the summary that draws on it is laid out.
  auto ajusta = [this] {
    abre(0, 1);
    editor->MainTable = &lista->Q_TituloPagar;
    editor->reabreBaixas();
    editor->AjustaResumo();
  };
  // National title, no foreign currency anywhere: the national column alone, 608 wide, no foreign line.
  ajusta();
  // Hidden is asked of the widget's own flag, which isHidden reports even when the window around
  // it is not on screen.
  EXPECT_TRUE(editor->pMoedaEstrangeira->isHidden());
  EXPECT_TRUE(editor->pCotacao->isHidden());
  EXPECT_EQ(editor->pNacional->width(), 608);
  EXPECT_TRUE(editor->LbEstrangeira1->isHidden());
  EXPECT_EQ(editor->lbEmAberto->y(), 68);
  EXPECT_EQ(editor->pnlResumo->height(), 83);
  EXPECT_EQ(editor->lbMoedaNacional->text(), QStringLiteral("Moeda Nacional (R$) "));
  EXPECT_EQ(editor->valorNacional[5]->text(), editor->valorNacional[1]->text());  // "Em Aberto": the updated value without history
  // A first foreign currency configured, no international payments: one foreign line.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = 2");
  ajusta();
  EXPECT_EQ(editor->LbEstrangeira1->text(), QStringLiteral("Liquidado (US$) "));
  EXPECT_FALSE(editor->LbEstrangeira1->isHidden());
  EXPECT_TRUE(editor->LbEstrangeira2->isHidden());
  // Compared with the layout without a foreign line, one such line moves "Em Aberto" from 68 to 94
  // and makes the panel grow from 83 to 110.
  EXPECT_EQ(editor->lbEmAberto->y(), 94);
  EXPECT_EQ(editor->pnlResumo->height(), 110);
  // A dollar title paid in euros and dollars: the columns at their places, lines by the payments'
  // currencies, numbered before they are ordered by movement.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2");
  // The euro payment has the lower id but the higher movement number, 20 against 10. Sorting by
  // movement first would make the dollar line number one; the captions below expect the euro
  // there.
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, MOEDA_PAGAMENTO,"
       " VALOR, VALOR_LIQUIDO, DATA) VALUES (1, 1, 20, 3, 10, 10, TRUNC(SYSDATE))");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, MOEDA_PAGAMENTO,"
       " VALOR, VALOR_LIQUIDO, DATA) VALUES (2, 1, 10, 2, 30, 30, TRUNC(SYSDATE))");
  ajusta();
  EXPECT_FALSE(editor->pMoedaEstrangeira->isHidden());
  // The height is compared with itself, so in effect only the position and the width of 409 are
  // checked. The column ends at 594, eight short of the quotation column at 602.
  EXPECT_EQ(editor->pNacional->geometry(), QRect(185, 0, 409, editor->pNacional->height()));
  EXPECT_EQ(editor->pCotacao->x(), 602);
  EXPECT_EQ(editor->pMoedaEstrangeira->x(), 680);
  EXPECT_EQ(editor->LbEstrangeira1->text(), QStringLiteral("Liquidado (EUR) "));
  EXPECT_EQ(editor->LbEstrangeira2->text(), QStringLiteral("Liquidado (US$) "));
  EXPECT_EQ(editor->lbMoedaEstrangeira->text(), QStringLiteral("US$ (EUR) "));
  // Without international accounting the first line takes the first foreign currency's sum.
  EXPECT_EQ(editor->valorNacional[3]->text(), QStringLiteral("30,00"));
  // A second foreign line does not push "Em Aberto" further down: it stays at 94, as with one
  // line.
  EXPECT_EQ(editor->lbEmAberto->y(), 94);
  // With it, each line the sum of its international currency.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CONTA_MOEDA_INTERNACIONAL = 1");
  ajusta();
  EXPECT_EQ(editor->valorNacional[3]->text(), QStringLiteral("10,00"));
  EXPECT_EQ(editor->valorNacional[4]->text(), QStringLiteral("30,00"));
}

// The rates of the summary come with six places; the panel's two are taken from all six at once,
// halves away from zero (1,23495 is 1,23, not the 1,24 of a first cut to four places).
TEST_F(Historico, OResumoArredondaACotacaoDeSeisCasasDeUmaVez) {
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dolar', 'US$')");
  // The quotation is that of the title's currency, so the title must be in currency 2 for the
  // rates inserted below to reach the panel.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2");
  // The cases sit around the half. 4.354950 and 2.014999 would become 4,36 and 2,02 if cut to four
  // places first, 1.135 is an exact half and goes up, and 0.575001 lies just above one. The rates
  // are kept as text and so enter the statement digit for digit.
  const struct {
    const char* cotacao;
    const char* mostrada;
  } casos[] = {{"1.23495", "1,23"}, {"4.354950", "4,35"}, {"2.014999", "2,01"}, {"1.135", "1,14"}, {"0.575001", "0,58"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cotacao);
    // Leaves a single rate for the day, so no case can pick up the rate of the one before it.
    exec("DELETE FROM ZORDA_FIN.COTACAO_INDICE");
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), %1)")
             .arg(QLatin1String(c.cotacao)));
    abre(0, 1);
    editor->MainTable = &lista->Q_TituloPagar;
    editor->reabreBaixas();
    editor->AjustaResumo();
    EXPECT_EQ(editor->valorCotacao[0]->text(), QLatin1String(c.mostrada));
    EXPECT_EQ(editor->valorCotacao[1]->text(), QLatin1String(c.mostrada));
  }
}

TEST_F(Historico, AdiantamentosQuePagaramEQueOAdiantamentoPagou) {
  titulo(2, {QStringLiteral("ORIGEM='A'"), QStringLiteral("VALOR=500"), QStringLiteral("NUMERO_TITULO='AD-2'")});
  titulo(3, {QStringLiteral("ORIGEM='A'"), QStringLiteral("VALOR=80"), QStringLiteral("NUMERO_TITULO='AD-3'")});
  // The first title column is the title paid, the second the advance that paid it. Title 1 thus
  // receives 120.50 from advance 2 and 80 from advance 3, in total 200,50.
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_COM_ADIANT, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO,"
       " VALOR_PAGO) VALUES (1, 1, 2, 120.5)");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_COM_ADIANT, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO,"
       " VALOR_PAGO) VALUES (2, 1, 3, 80)");
  editor->reabreAdiantamentos();
  EXPECT_EQ(editor->Q_TitulosAdiantamento.recordCount(), 2);
  EXPECT_EQ(editor->lblTotalPago->text(), QStringLiteral("Total Pago: 200,50"));
  // The open title is no advance and has paid nothing, so this side of the relation stays empty.
  EXPECT_TRUE(editor->Q_TipoBaixa.isEmpty());
  // From the advance's side, "Tipo Baixa" lists the title it paid.
  abre(0, 2);
  editor->MainTable = &lista->Q_TituloPagar;
  editor->reabreAdiantamentos();
  // Asserted and not just expected, since the following lines read fields of that one row.
  ASSERT_EQ(editor->Q_TipoBaixa.recordCount(), 1);
  EXPECT_EQ(editor->Q_TipoBaixa.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("T1"));
  EXPECT_EQ(editor->Q_TipoBaixa.fieldByName(QStringLiteral("VALOR_PAGO")).asFloat(), 120.5);
  // The total adds up what advances paid into the open title. The 120.50 that this advance paid
  // out does not count.
  EXPECT_EQ(editor->lblTotalPago->text(), QStringLiteral("Total Pago: 0,00"));
}

TEST_F(Historico, ConversaoComOrigensEDestinosDaEmpresa) {
  titulo(2, {QStringLiteral("VALOR=400"), QStringLiteral("NUMERO_TITULO='O-2'")});
  titulo(3, {QStringLiteral("VALOR=250"), QStringLiteral("NUMERO_TITULO='D-3'"), QStringLiteral("ORIGEM='O'")});
  // Title 4 belongs to company 2 while the conversion belongs to company 1, so it must be missing
  // from the destinations even though an item leads to it.
  titulo(4, {QStringLiteral("VALOR=250"), QStringLiteral("NUMERO_TITULO='D-4'"), QStringLiteral("ORIGEM='O'"), QStringLiteral("CODIGO_EMPRESA=2")});
  exec("INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA) VALUES (31, 1, TO_DATE('2026-11-02', 'YYYY-MM-DD'))");
  // Title 3 is the destination of two items, 100 and 150, and title 1 the origin of two, one of
  // them with value 0. This brings out whether a title is repeated or an empty item dropped.
  const int itens[][4] = {{1, 1, 3, 100}, {2, 2, 3, 150}, {3, 1, 4, 0}};  // id, origin, destination, value
  for (const auto& i : itens)
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_PAGAR (ID_ITEM_CONVERSAO_PAGAR, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO,"
                        " SEQUENCIAL_CONVERSAO, VALOR) VALUES (%1, %2, %3, 31, %4)")
             .arg(i[0])
             .arg(i[1])
             .arg(i[2])
             .arg(i[3]));
  editor->reabreConversao();
  auto lista2 = [](zorda::data::Query& q) {
    QStringList out;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString() + u'=' + q.fieldByName(QStringLiteral("VALOR")).asString();
    return out.join(u' ');
  };
  // The origins are listed once per item, the zero included, and the two lines of T1 stand
  // together although their items are numbered 1 and 3.
  EXPECT_EQ(lista2(editor->Q_ConversaoOrigem), QStringLiteral("T1=100 T1=0 O-2=150"));
  EXPECT_EQ(lista2(editor->Q_ConversaoDestino), QStringLiteral("D-3=250"));  // once, and only the conversion's company
  EXPECT_EQ(editor->lblConversao->text(), QString::fromUtf8("Conversão: 31   Data: 02/11/2026   Valor Destino: 250,00"));
  EXPECT_TRUE(editor->PageControl1->isTabVisible(editor->PageControl1->indexOf(editor->tbs_Conversao)));
  // Row 0 is T1, the title open in the window, which stands out in dark blue and bold. Row 2 is
  // O-2, another origin, and keeps the plain style.
  EXPECT_EQ(editor->DBGridConversaoOrigem->cellStyle(0, 0).TextColor, QColor(Qt::darkBlue));
  EXPECT_EQ(editor->DBGridConversaoOrigem->cellStyle(2, 0).TextColor, QColor(Qt::black));
  EXPECT_TRUE(editor->DBGridConversaoOrigem->cellStyle(0, 0).Bold);
  EXPECT_FALSE(editor->DBGridConversaoOrigem->cellStyle(2, 0).Bold);
}

// The printed history: the title in the header, one line per history row, the summary with the
// screen's lines; without a foreign line "Em Aberto" takes its place.
TEST_F(Historico, ImpressaoDoHistoricoNaPagina) {
  // A fixed due date, like the fixed payment date below, lets the printed texts be compared
  // literally.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TO_DATE('2026-12-20', 'YYYY-MM-DD')");
  movimento(10, "D-10", 3, "C");
  // The amounts fit together as 250 + 1.50 − 0.50 = 251, and all four differ, so a swapped column
  // on the page would show.
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR,"
       " VALOR_BRUTO, ACRESCIMO1, DESCONTO1, VALOR_LIQUIDO, MOEDA_PAGAMENTO, CODIGO_TIPO_BAIXA, USUARIO, DATA_CRIACAO)"
       " VALUES (1, 1, 10, TO_DATE('2026-12-01', 'YYYY-MM-DD'), 250, 250, 1.5, 0.5, 251, 1, 4, 'CAIXA', SYSDATE)");
  abre(0, 1);
  editor->MainTable = &lista->Q_TituloPagar;
  editor->reabreBaixas();
  editor->AjustaResumo();
  // The expected texts and positions below hold only without a foreign line, so the test stops
  // here if one is visible.
  ASSERT_TRUE(editor->LbEstrangeira1->isHidden());
  // Has to exist before the click, as the report produced by the print button is collected in its
  // reportPreviews.
  zorda::printing::ScriptedPrintDialogs dialogs;
  editor->b_imprimirClick(editor->b_imprimir);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  const auto& paginas = dialogs.reportPreviews.first()->pages;
  ASSERT_EQ(paginas.size(), 1);
  const zorda::printing::ReportPage& p = paginas.first();
  // A separate list, because the two footer texts are taken off its end before the rest is
  // compared.
  QStringList textos = p.texts();
  const QString razaoEmpresa = lista->Q_TituloPagar.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString();
  const QString razaoFornecedor = lista->Q_TituloPagar.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString();
  // An open value without display text is expected as an empty string on paper, not as 0,00;
  // otherwise it is formatted with thousands separators and two places.
  const QString aberto = editor->Q_Baixa.fieldByName(QStringLiteral("VALOR_ABERTO")).displayText().isEmpty()
                             ? QString()
                             : zorda::printing::formatNumber(editor->Q_Baixa.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat(),
                                                             QStringLiteral("#,0.00;-#,0.00"));
  const QString valorLiquido = zorda::printing::formatNumber(lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat(),
                                                             QStringLiteral("#,0.00;-#,0.00"));
  // The footer's date and page are the last two texts.
  ASSERT_GE(textos.size(), 3);
  EXPECT_EQ(textos.takeLast(), QString::fromUtf8("Página 1 de 1"));
  // With the page number already removed, the last text is the time of printing. It changes with
  // each run, so only its form is checked.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(textos.takeLast()).hasMatch());
  // The whole page is compared in drawing order, so a text that is added, dropped or moved makes
  // the test fail.
  const QStringList esperado{
      QString::fromUtf8("Histórico Pagamento"), QStringLiteral("Empresa:"), razaoEmpresa, QString::fromUtf8("N° Título:"), QStringLiteral("T1"),
      QStringLiteral("Vencimento:"), QStringLiteral("20/12/2026"), QStringLiteral("Fornecedor:"), razaoFornecedor, QStringLiteral("Valor:"),
      QStringLiteral("1.000,00"),
      // Column titles.
      QStringLiteral("Conc."), QStringLiteral("Data"), QStringLiteral("Tipo"), QStringLiteral("Moeda"), QStringLiteral("Bruto"),
      QString::fromUtf8("Acréscimos"), QStringLiteral("Descontos"), QString::fromUtf8("Líquido"), QStringLiteral("Banco"),
      QString::fromUtf8("Agência"), QStringLiteral("Conta"), QStringLiteral("Documento"), QString::fromUtf8("Usuário"),
      // The payment.
      QStringLiteral("*"), QStringLiteral("01/12/2026"), QStringLiteral("4"), QStringLiteral("R$"), QStringLiteral("250,00"),
      QStringLiteral("1,50"), QStringLiteral("0,50"), QStringLiteral("251,00"), QStringLiteral("341"), QStringLiteral("0912"),
      QStringLiteral("55120-3"), QStringLiteral("(TED) D-10"), QStringLiteral("CAIXA"),
      // The summary: the national line with the screen's caption, no foreign line.
      QStringLiteral("Original"), QStringLiteral("1.000,00"), QStringLiteral("Atualizado"), valorLiquido, QStringLiteral("Liquidado"),
      QStringLiteral("251,00"), QStringLiteral("Em Aberto"), aberto,
      // Footer.
      QApplication::applicationDisplayName(), QString::fromUtf8("Emissão :")};
  EXPECT_EQ(textos, esperado);
  // Positions are measured from one millimetre above the summary's rule, which makes them
  // independent of how much is printed higher up on the page.
  const double topo = p.find(QStringLiteral("linhaResumo"))->rect.top() - 1;
  EXPECT_NEAR(p.find(QStringLiteral("txtEmAberto"))->rect.top() - topo, 21.96, 0.01);
  EXPECT_NEAR(p.find(QStringLiteral("txtLiquidadoNacional"))->rect.top() - topo, 17.73, 0.01);
  EXPECT_EQ(p.find(QStringLiteral("lblLiquidadoEstrangeira")), nullptr);
  // A4 with margins of 6.35 mm.
  EXPECT_NEAR(p.size.width(), 210, 0.5);
  EXPECT_NEAR(p.find(QStringLiteral("lblEmpresa"))->rect.left(), 6.35, 0.01);

  // A foreign line on screen prints with its caption and value; "Em Aberto" stays below it.
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dolar', 'US$')");
  // The window was opened before this change, and calling AjustaResumo alone must be enough to
  // bring up the foreign line.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = 2");
  editor->AjustaResumo();
  ASSERT_FALSE(editor->LbEstrangeira1->isHidden());
  editor->b_imprimirClick(editor->b_imprimir);
  ASSERT_EQ(dialogs.reportPreviews.size(), 2);
  const zorda::printing::ReportPage& p2 = dialogs.reportPreviews.last()->pages.first();
  const double topo2 = p2.find(QStringLiteral("linhaResumo"))->rect.top() - 1;
  // Checked for null before it is dereferenced. The value is 0,00 because the one payment was made
  // in the national currency.
  ASSERT_NE(p2.find(QStringLiteral("txtLiquidadoEstrangeira")), nullptr);
  EXPECT_EQ(p2.find(QStringLiteral("txtLiquidadoEstrangeira"))->text, QStringLiteral("0,00"));
  // The foreign line takes up 4.23 mm: "Em Aberto" goes from 21.96 to 26.19.
  EXPECT_NEAR(p2.find(QStringLiteral("txtEmAberto"))->rect.top() - topo2, 26.19, 0.01);
}

// An advance's compensation from each of its sources; a rejected advance or one paid for a trip has none.
TEST_F(Historico, CompensacaoDoAdiantamento) {
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (5, 'Compras')");
  titulo(2, {QStringLiteral("ORIGEM='A'"), QStringLiteral("VALOR=500"), QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR=7")});
  exec("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) VALUES (1, 2, 5, 500)");
  // Reopens the advance and joins the four labels as advance, compensated, refunded and balance,
  // so each step below can be checked with one string.
  auto totais = [this] {
    abre(0, 2);
    editor->MainTable = &lista->Q_TituloPagar;
    editor->reabreCompensacao();
    return QStringList{editor->lblValorAdiantamento->text(), editor->lblCompensado->text(), editor->lblRessarcido->text(),
                       editor->lblSaldo->text()}
        .join(u'|');
  };
  // Without invoice or refund: the base row.
  EXPECT_EQ(totais(), QStringLiteral("500,00|0,00|0,00|500,00"));
  // An invoice larger than the advance compensates its value, no more.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, VALOR_TOTAL) VALUES (900, 900, 750)");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 900 WHERE SEQUENCIAL_TITULO_PAGAR = 2");
  EXPECT_EQ(totais(), QStringLiteral("500,00|500,00|0,00|0,00"));
  // Due-date rows replace the one invoice; a title settled with the advance and a refund add up.
  // (the tie above made the advance's instalment row of the invoice; it takes 120 here)
  exec("UPDATE ZORDA_MAT.VENCIMENTOS_NOTA SET VALOR_PAGO = 120 WHERE SEQUENCIAL_NOTA_ENTRADA = 900 AND SEQUENCIAL_TITULO_PAGAR = 2");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO_TIT_COM_ADIANT, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO,"
       " VALOR_PAGO) VALUES (1, 1, 2, 80)");
  exec("INSERT INTO ZORDA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, VALOR) VALUES (7, 500)");
  exec("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (60, 100)");
  exec("INSERT INTO ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO (SEQUENCIAL_TITULO_RECEBER, ID_ADIANTAMENTO_FORNECEDOR) VALUES (60, 7)");
  // Only the 40 received counts as refunded, not the 100 of the receivable. Compensated are 120 +
  // 80 = 200, which leaves a balance of 500 − 200 − 40 = 260.
  exec("INSERT INTO ZORDA_FIN.TRANSACAO_RECEBIMENTO (ID_TRANSACAO_RECEBIMENTO, ID_TRANSACAO, SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO) VALUES (1, 1, 60, 40)");
  EXPECT_EQ(totais(), QStringLiteral("500,00|200,00|40,00|260,00"));
  // The company's advance occurrence compensates the rest.
  exec("DELETE FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, OCORRENCIA_ADIANTAMENTO) VALUES (1, 77)");
  exec("INSERT INTO ZORDA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR) VALUES (1, 2, 77)");
  // The compensated amount reaches 580, equal to the full 500 plus the 80 of the settled title.
  // The balance is not held at zero: 500 − 580 − 40 = −120.
  EXPECT_EQ(totais(), QStringLiteral("500,00|580,00|40,00|-120,00"));
  // Rejected, or paid for a sales trip: no totals.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_TITULO_PAGAR = 2");
  EXPECT_EQ(totais(), QStringLiteral("|||"));
  // Takes the rejection back, so that the empty labels in the last check can come only from the
  // trip.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 2");
  exec("INSERT INTO ZORDA_VEN.ADIANTAMENTO_VIAGEM (ID_ADIANTAMENTO_VIAGEM, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 2)");
  EXPECT_EQ(totais(), QStringLiteral("|||"));
}

// The electronic-payment cancellations, newest first, and the tab only with rows.
TEST_F(Historico, CancelamentosPagFor) {
  // Without any cancellation the reopening itself must hide the tab; it becomes visible again
  // below once rows exist.
  editor->reabreCancelamentoPagFor();
  EXPECT_FALSE(editor->PageControl1->isTabVisible(editor->PageControl1->indexOf(editor->TabSheet7)));
  // The cancellations refer to the payment and to the modality by key, 3 and 8, while the list
  // must show the payment number 1203 and the modality 41.
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_ELETRONICO (ID_PAGAMENTO_ELETRONICO, NUMERO_PAGAMENTO, DATA_PAGAMENTO) VALUES (3, 1203, TRUNC(SYSDATE) - 4)");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO) VALUES (8, 1, '41')");
  // Four of the codes have a caption; "X" has none and must give an empty text while its row stays
  // in the list.
  const char* retornos[] = {"E", "O", "R", "F", "X"};
  for (int i = 0; i < 5; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_CANCELAMENTO_PAGFOR (ID_HIST_CANCELAMENTO_PAGFOR, SEQUENCIAL_TITULO_PAGAR,"
                        " ID_PAGAMENTO_ELETRONICO, ID_TITULO_PAGAR_MODALIDADE, RETORNO, USUARIO, DATA) VALUES (%1, 1, 3, 8, '%2', 'U', TRUNC(SYSDATE) - 5 + %1)")
             .arg(i + 1)
             .arg(QLatin1String(retornos[i])));
  editor->reabreCancelamentoPagFor();
  EXPECT_TRUE(editor->PageControl1->isTabVisible(editor->PageControl1->indexOf(editor->TabSheet7)));
  QStringList linhas;
  zorda::data::Query& q = editor->Q_HistoricoCancelamentoPagFor;
  for (q.first(); !q.eof(); q.next())
    linhas << q.fieldByName(QStringLiteral("RETORNO")).asString() + u'/' + q.fieldByName(QStringLiteral("NUMERO_PAGAMENTO")).asString() + u'/' +
                  q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("/1203/41"), QStringLiteral("Finalizado/1203/41"), QStringLiteral("Rejeitado/1203/41"),
                                 QStringLiteral("OK/1203/41"), QStringLiteral("Enviado/1203/41")}));
}

// The sales-order panel: only for a title settled against its customer's receivables ("CD") in its currency.
TEST_F(Historico, PainelOrdemVendaPorLiquidacaoContraReceber) {
  editor->MostraOrdemVenda();
  EXPECT_TRUE(editor->pnlOrdemVenda->isHidden());
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (10, 'Cliente Dez')");
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (61, 'Compensa', 1, 'CD')");
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, PAGAR, TIPO) VALUES (62, 'Banco', 1, 'B')");
  // Builds the whole chain from a settlement and its type, over a receivable and its receipt, to
  // title 1. Each row takes its key from id, the receivable using 990000 + id, so settlement 3
  // settles receivable 990003. The id must be new on each call.
  auto liquidacao = [this](int id, int tipo, int cliente, int indice) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TRANSACAO_LIQUIDACAO (ID_TRANSACAO_LIQUIDACAO) VALUES (%1)").arg(id));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO_TIPO_BAIXA, ID_TRANSACAO_LIQUIDACAO, CODIGO_TIPO_BAIXA)"
                        " VALUES (%1, %1, %2)").arg(id).arg(tipo));
    // The receivable settled: its customer and currency are the title's.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_INDICE)"
                        " VALUES (%1, %2, %3)").arg(990000 + id).arg(cliente).arg(indice));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, ID_TRANSACAO_LIQUIDACAO)"
                        " VALUES (%1, %2, %1)").arg(id).arg(990000 + id));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TRANSACAO_RECEBER_PAGAR (ID_TRANSACAO_RECEBER_PAGAR, SEQUENCIAL_RECEBIMENTO_FATURA) VALUES (%1, %1)").arg(id));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TRANSACAO_TITULO_PAGAR (ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_RECEBER_PAGAR, SEQUENCIAL_TITULO_PAGAR)"
                        " VALUES (%1, %1, 1)").arg(id));
  };
  // These two settlements miss one condition each: the first has a type other than "CD", the
  // second is of that type but in currency 2. Neither may bring up the panel.
  liquidacao(1, 62, 10, 1);  // a bank settlement
  liquidacao(2, 61, 10, 2);  // another currency
  editor->MostraOrdemVenda();
  EXPECT_TRUE(editor->pnlOrdemVenda->isHidden());
  // Right type and right currency. The two settlements above remain in place, so a single matching
  // one is enough to show the panel.
  liquidacao(3, 61, 10, 1);
  editor->MostraOrdemVenda();
  EXPECT_FALSE(editor->pnlOrdemVenda->isHidden());
}

// The program has its own main because the tests create widgets, and Qt requires a QApplication to
// exist before the first widget and to outlive them all.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
