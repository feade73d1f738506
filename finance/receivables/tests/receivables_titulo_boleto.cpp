// The title editor's tab "Boleto" on the demo's Bradesco account 2371 (species 237, in homologation):
// generating a title's boleto through the print dialog, the refusals of "Atualizar", "Substituir" and
// "Complementar", viewing and e-mailing the stored boleto, the credit-bureau boleto, and the batch of
// the title list's "&Boleto" with its inconsistencies.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/tests/receivablestest.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/globallib/Criptografia.h"
#include "framework/services/U_Notify.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/ui/scripted.h"

#include <QKeyEvent>
#include <QTreeWidget>

using namespace zorda::finance::receivables;

namespace {

// The batch tests script this text once per boleto the batch generates: twice when titles 99011
// and 99012 both succeed, once when the batch stops at the second title. It is expected without a
// dialog type, unlike most messages here.
const QString kEmHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");
// The same sentence arrives in two ways. The editor's buttons show it as an information message,
// while the title list's batch ends with it as an error, so each test pairs it with the dialog
// type of its own road.
const QString kHistorico =
    QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!");

// Fixture around one title list and the editor that list owns. The tests change rows by SQL, show
// the editor through mostra() or mark rows of the list, script the dialogs to come, click, and
// then compare what boletos() and inconsistencias() read back from the tables. Most tests work on
// title 99011, worth 1500, and on 99012, worth 300.
class BoletoTitulo : public ReceivablesTest {
 protected:
  // The order matters: the titles must exist before listaveis() rewrites their columns, and the
  // rows about homologation and the user are set before the list form is created and read.
  void SetUp() override {
    ReceivablesTest::SetUp();
    zorda::framework::definirChaveCriptografia(QStringLiteral("chave-dos-testes"));
    // Invoice 9901 yields titles 99011 and 99012, the invoice number followed by the instalment's
    // position. The tests use these keys as literals, so changing the number or the order of the
    // values here breaks them.
    notaComTitulos(9901, {1500, 300});
    listaveis();
    // The row stays with 0 and is not removed. With 0 a boleto can still be generated, whereas
    // AtualizarRecusado deletes the row and gets a refusal, so "in homologation" and "not
    // homologated" are two different states.
    exec(QStringLiteral("UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 0 WHERE ID_ESPECIE_COBRANCA = 237"
                        " AND SEQUENCIAL_CONTA_CORRENTE = 2371"));
    // The user sees every title of the list, not only the ones they created.
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_RECEBER = 1 WHERE USERNAME = USER"));
    // When the session's user has no employee row, the update above matches nothing and this
    // insert supplies the row. When there is one, NOT EXISTS yields no row to insert. Either way
    // the user ends with the permission set to 1.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_RECEBER)"
                        " SELECT 9901, 'Cobranca', USER, 1 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = USER)"));
    lista = zorda::ui::create<TF_Titulo_Receber_Novo>(&app);
    // The form is also reachable through this global pointer, so it has to point at the list made
    // for the current test and not at one freed by an earlier test.
    F_Titulo_Receber_Novo = lista;
  }
  // Undoes SetUp in an order that matters: the global pointer is cleared before the form it names
  // is freed, so it is never left pointing at a dead form, and the base fixture goes last because
  // the form was built on top of it.
  void TearDown() override {
    F_Titulo_Receber_Novo = nullptr;
    lista->Free();
    zorda::framework::definirChaveCriptografia(QString());
    ReceivablesTest::TearDown();
  }
  // The editor on title `chave` as the user finds it, then `olha`.
  void mostra(int chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& olha) {
    // The list is opened on the one title asked for. The batch tests pass 0 as the key and then
    // find several titles in the same query, so 0 does not narrow the list to one title.
    lista->abreTitulos(0, chave);
    zorda::data::Query* t = &lista->Q_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe* ed = lista->editor();
    // The callback runs while the editor is loaded on the record, and this call returns after it.
    // What a test changes by SQL between two calls of mostra() is therefore met by a freshly
    // loaded editor. An ASSERT inside `olha` leaves only that callback; the test itself goes on.
    ed->AlteraRegistroSemMostrar(t, [&] { olha(*ed); });
  }
  // Gives the stored boletos as one string, in order of their id, for instance
  // "99011:M:1234567890". Without rows the aggregate is null, which the tests compare with
  // QString(). Only titles above 99000 count, so the demo's own titles, such as 79009, never show
  // up here.
  QString boletos() {
    return scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || ORIGEM || ':' || JUSTIFICATIVA, ',')"
                                 " WITHIN GROUP (ORDER BY ID_TITULO_RECEBER_BOLETO) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO"
                                 " WHERE SEQUENCIAL_TITULO_RECEBER > 99000"));
  }
  // Joins the entries with '|' because the messages are sentences that may hold commas. Unlike
  // boletos() it has no filter on the title, so every row of the table counts, and the order is
  // that of the titles, not of insertion.
  QString inconsistencias() {
    return scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || MENSAGEM, '|')"
                                 " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA"));
  }
  // The billed titles as the list reads them: species of title, account and currency of the demo.
  void listaveis() {
    // Only rows that exist at this moment are changed. A test that bills another invoice after
    // SetUp has to call this again, as LoteDaListaMostraODialogoUmaVez does, and a test that wants
    // another currency sets it afterwards.
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET SEQUENCIAL_ESPECIE_TITULO = 701, CODIGO_EMPENHO = 7901, CODIGO_INDICE = 1,"
                        " ORIGEM = 'F', MANUAL = 0 WHERE SEQUENCIAL_TITULO_RECEBER > 99000"));
  }
  // The cast is to a reference, so a form of another class throws std::bad_cast instead of handing
  // a null pointer to the script.
  static TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo(TForm& f) { return dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f); }

  // Created in SetUp and freed by hand in TearDown, although the application object is its owner;
  // without that the form would live on past its test.
  TF_Titulo_Receber_Novo* lista = nullptr;
};

// "Atualizar" of one title: the dialog refuses nine characters of justification and takes ten; the
// boleto is generated once, stored as a manual boleto with its justification and listed on the tab; a
// second view in the same dialog opens the stored boleto without generating another.
TEST_F(BoletoTitulo, AtualizarGeraPeloDialogoEReusaNoSegundoPedido) {
  // Nothing passes the launcher to the form: it works by being alive, so it is declared before the
  // first click that prints or opens a file. It records each request with its verb, "open" or
  // "print".
  zorda::printing::RecordingLauncher launcher;
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_TRUE(ed.btnNovoBoleto->isEnabled());
    EXPECT_TRUE(ed.qryTituloReceberBoleto.isEmpty());
    ScriptedMessages msgs;
    // The steps are listed in the order in which they begin. The dialog comes first and the
    // warning second, although the warning is raised while the dialog is still open. The script is
    // complete before the click, because the click returns only when the whole exchange is over.
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
      auto& d = dialogo(f);
      EXPECT_EQ(d.edtDataBase->Date(), QDate::currentDate());
      EXPECT_TRUE(d.B_Envia->isVisible());  // the company e-mails boletos
      // Nine characters, one short of the minimum. The warning leaves the dialog open, which is
      // why the same handler can correct the text and click again, and the table must still be
      // empty in between.
      d.mmJustificativa->setText(QStringLiteral("123456789"));
      d.B_Imprime->click();
      EXPECT_EQ(boletos(), QString());
      d.mmJustificativa->setText(QStringLiteral("1234567890"));
      d.B_Imprime->click();
      EXPECT_EQ(boletos(), u"99011:M:1234567890");
      // Once the boleto exists its value is settled, so the choice of how to value the document is
      // locked for the rest of this dialog.
      EXPECT_FALSE(d.rdgValorDocumento->isEnabled());
      d.B_Visualiza->click();
      d.B_Sair->click();
    });
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    ed.btnNovoBoleto->click();
    // verify() returns an empty string when the script was met; otherwise its text appears in the
    // failure output, which is why it is compared with QString() and not with a boolean.
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(boletos(), u"99011:M:1234567890");
    // The tab's query was empty when the editor was shown, so a count of one also proves that the
    // tab reads its rows again after the dialog closes. The ASSERT keeps the next line from
    // reading a field of an empty query.
    ASSERT_EQ(ed.qryTituloReceberBoleto.recordCount(), 1);
    EXPECT_EQ(ed.qryTituloReceberBoleto.fieldByName(QStringLiteral("DESCRICAO_ORIGEM")).asString(), u"Manual");
    ASSERT_FALSE(launcher.requests.isEmpty());
    EXPECT_EQ(launcher.requests.last().verb, u"open");
    // "Visualiza" of the tab opens the stored boleto.
    const int pedidos = int(launcher.requests.size());
    ed.btnVisualizaBoleto->click();
    EXPECT_EQ(int(launcher.requests.size()), pedidos + 1);
    EXPECT_EQ(launcher.requests.last().verb, u"open");
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER > 99000")), u"1");
}

// Option 2 ("Valor Atualizado") proposes the original due date of a title due later and refuses a
// base date before it; for an overdue title it refuses a base date before today.
TEST_F(BoletoTitulo, DataBaseDoValorAtualizado) {
  // Puts the original due date of 99012 three days back, which makes it the overdue case. Title
  // 99011 keeps its due date of 15/01/2027.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) - 3 WHERE SEQUENCIAL_TITULO_RECEBER = 99012"));
  // One case holds the title, the date the dialog should propose and the refusal expected one day
  // before that date.
  struct Caso {
    int titulo;
    QDate proposta;
    QString recusa;
  };
  // For 99011 the dialog proposes 15/01/2027 and 14/01/2027 is refused against the due date. For
  // 99012 it proposes today, and yesterday is refused against the current date even though
  // yesterday is later than its due date.
  for (const Caso& c : {Caso{99011, QDate(2027, 1, 15), QStringLiteral("A Data Base não pode ser menor que a data de vencimento!")},
                        Caso{99012, QDate::currentDate(), QStringLiteral("A Data Base não pode ser menor que a data corrente!")}}) {
    mostra(c.titulo, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      ScriptedMessages msgs;
      msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
        auto& d = dialogo(f);
        d.rdgValorDocumento->setItemIndex(2);
        // The click handler is called by name after the index is set, with the radio group as its
        // sender, so that the proposal has been made before the date field is read.
        d.rdgValorDocumentoClick(d.rdgValorDocumento);
        EXPECT_EQ(d.edtDataBase->Date(), c.proposta) << c.titulo;
        d.edtDataBase->setDate(c.proposta.addDays(-1));
        // The justification is long enough to pass its own check, so the base date is the only
        // thing left to refuse.
        d.mmJustificativa->setText(QStringLiteral("Reemissao pedida pelo cliente"));
        d.B_Imprime->click();
        d.B_Sair->click();
      });
      msgs.expectMessage(TMsgDlgType::mtInformation, c.recusa);
      // One refusal produces two boxes: the explanation, then the abort of the click that was
      // under way. The dialog survives both, and B_Sair still closes it.
      msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("Operation aborted"));
      ed.btnNovoBoleto->click();
      EXPECT_EQ(msgs.verify(), QString()) << c.titulo;
    });
  }
  EXPECT_EQ(boletos(), QString());
}

// "Atualizar" is refused by an unauthorised invoice, by receipt history, by a value-changing
// instruction and by a pair without homologation; nothing is generated.
TEST_F(BoletoTitulo, AtualizarRecusado) {
  // The tax invoice starts in situation 'P' and is tied to outgoing invoice 9901 by the update
  // that follows. No modal is scripted in any block of this test: each refusal comes before the
  // print dialog opens.
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO) VALUES (77, 'P', 9901)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 77 WHERE SEQUENCIAL_NOTA_SAIDA = 9901"));
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 9901 estiver Autorizada! Por favor, verifique!"));
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
  // The invoice is authorised from here on, so the next block gets past that check and meets the
  // receipt. Each later block likewise clears or avoids the obstacle before it, which makes the
  // order of the blocks part of the test.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 77"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO,"
                      " VALOR_LIQUIDO, DATA) VALUES (99001, 99011, 10, 10, SYSDATE)"));
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, kHistorico);
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
  // The instruction modifies the value field and updates the title. It is put on 99012, not on
  // 99011, because 99011 now has a receipt and would stop at the history message first.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO,"
                      " ATUALIZA_TITULO) VALUES (31, 'Novo valor', 'V', 'N', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO)"
                      " VALUES (99012, 31, '250')"));
  // The stored boleto has origin 'A', which the tab shows as "Faturamento", where 'M' is shown as
  // "Manual". This is also the single row that the count at the end of the test finds.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM, DATA_CRIACAO)"
                      " VALUES (501, 99012, 'A', SYSDATE)"));
  mostra(99012, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Operação não permitida porque o valor original do título já foi "
                                                                  "modificado. Por favor utilize a opção Substituir ou Complementar!"));
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ed.qryTituloReceberBoleto.fieldByName(QStringLiteral("DESCRICAO_ORIGEM")).asString(), u"Faturamento");
  });
  // Without the instruction 99012 passes the value check again, so the missing homologation row is
  // what stops it. The message writes species 237 with five digits, "00237".
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.INSTRUCAO_TITULO"));
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  mostra(99012, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta 0012345, espécie de cobrança 00237 "
                                      " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"));
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
  // The expected count is 1 and not 0 because of the row inserted by hand above. None of the four
  // refusals may have added another.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER > 99000")), u"1");
}

// "Substituir" and "Complementar": their checks in order, each title shown afresh.
TEST_F(BoletoTitulo, SubstituirEComplementar) {
  // The code of the withdrawal instruction comes from the company's parameters. The value 9 set
  // here is the "(9)" quoted in the two messages about a missing withdrawal.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CODIGO_INSTRUCAO_CANCELAMENTO = 9 WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (9, 'Pedido de baixa')"));
  // The title's key serves as the boleto's id as well: QString::arg replaces every occurrence of
  // %1, so one argument fills both columns. This gives each title at most one such row.
  auto boleto = [&](int titulo) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM, DATA_CRIACAO)"
                        " VALUES (%1, %1, 'M', SYSDATE)")
             .arg(titulo));
  };
  const QString semBoleto = QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
  const QString semHistorico =
      QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!");
  const QString semRetiradaC =
      QStringLiteral("Operação não permitida! O título não possui a instrução (9) de retirada do banco, ou já está baixado. Por favor verifique!");
  const QString semRetiradaS = QStringLiteral("Operação não permitida! O título não possui a instrução (9) de retirada do banco. Por favor verifique!");
  // `preparo` is a letter naming the rows to insert before the case runs, and an empty string
  // means that the case uses the data as the cases before it left them.
  struct Caso {
    const char* nome;
    QString preparo;
    bool complementar;
    TMsgDlgType tipo;
    QString mensagem;
  };
  // This caption doubles as a marker: a case whose message equals it expects the complementary
  // dialog to open instead of a message, and its `tipo` is not used.
  const QString abreDialogo = QStringLiteral("Título a Receber Detalhe - Boleto Complementar");
  // The cases build on each other and cannot be reordered. "B" adds a boleto, "R" a receipt, "I"
  // the withdrawal instruction and "C" an origin in another boleto. Thus "Complementar" meets in
  // turn the missing boleto, the missing history, the missing withdrawal, the open dialog and the
  // refused origin.
  const QList<Caso> casos = {
      {"sem boleto", QString(), false, TMsgDlgType::mtInformation, semBoleto},
      {"sem boleto", QString(), true, TMsgDlgType::mtInformation, semBoleto},
      {"com boleto, sem histórico", QStringLiteral("B"), true, TMsgDlgType::mtInformation, semHistorico},
      {"com boleto, sem retirada", QString(), false, TMsgDlgType::mtInformation, semRetiradaS},
      {"com histórico", QStringLiteral("R"), false, TMsgDlgType::mtInformation, kHistorico},
      {"com histórico, sem retirada", QString(), true, TMsgDlgType::mtInformation, semRetiradaC},
      {"com histórico e retirada", QStringLiteral("I"), true, TMsgDlgType::mtError, abreDialogo},
      {"de boleto substituto", QStringLiteral("C"), true, TMsgDlgType::mtError,
       QStringLiteral("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! ")},
      {"de boleto substituto", QString(), false, TMsgDlgType::mtError,
       QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! ")},
  };
  // Nothing is cleaned up between iterations, so each insert is made once and remains for the
  // cases that follow. The editor is shown again for every case because the rows under it have
  // changed.
  for (const Caso& c : casos) {
    if (c.preparo == u"B")
      boleto(99011);
    else if (c.preparo == u"R")
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO,"
                          " VALOR_LIQUIDO, DATA) VALUES (99001, 99011, 10, 10, SYSDATE)"));
    else if (c.preparo == u"I")
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES (99011, 9)"));
    else if (c.preparo == u"C") {
      // Makes 99011 itself the destination of a conversion of origin 'B'. The title still has its
      // boleto, receipt and withdrawal instruction, so the case that opened the dialog just before
      // is now refused for its origin alone.
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_CLIENTE) VALUES (70, 9001)"));
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,"
                          " SEQUENCIAL_TITULO_DESTINO, ORIGEM) VALUES (71, 70, 99011, 'B')"));
    }
    mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      ScriptedMessages msgs;
      if (c.mensagem == abreDialogo) {
        msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [&](TForm& f) {
          EXPECT_EQ(f.Caption(), abreDialogo);
          // Closing without "&Gravar" creates no title, so the later cases find 99011 still open.
          f.Close();
        });
        ed.btnComplementar->click();
        EXPECT_EQ(msgs.verify(), QString()) << c.nome;
        // Leaves the callback, not the loop: the remaining cases still run.
        return;
      }
      msgs.expectMessage(c.tipo, c.mensagem);
      (c.complementar ? ed.btnComplementar : ed.btnSubstituirBoleto)->click();
      EXPECT_EQ(msgs.verify(), QString()) << c.nome << (c.complementar ? " complementar" : " substituir");
    });
  }
}

// "Complementar" of a title with receipts: the dialog proposes the next free instalment number (the
// next one is taken), the title's due date, bank and account; "&Gravar" makes the new title as a 'B'
// conversion of the source, which settles it; "&Desfazer" is refused once the new title has a boleto,
// and otherwise removes it and reopens the source. A title made this way gets no substitute.
TEST_F(BoletoTitulo, ComplementarCriaEDesfaz) {
  // The write-off type is needed where a conversion is really saved, because saving settles the
  // source title. The tests that merely open the complementary dialog do without it.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (91, 'Conversao', 'V', 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CODIGO_INSTRUCAO_CANCELAMENTO = 9 WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (9, 'Pedido de baixa')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES (99011, 9)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM, DATA_CRIACAO)"
                      " VALUES (701, 99011, 'M', SYSDATE)"));
  // A receipt of 500 on the title of 1500 leaves 1000 open. That is the amount the dialog shows as
  // "1.000,00" and the value the new title is stored with.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO,"
                      " VALOR_LIQUIDO, DATA) VALUES (99001, 99011, 500, 500, SYSDATE)"));
  // The customer's next instalments are taken: the proposal moves on past both.
  for (auto [seq, numero] : {std::pair{99013, "9901-02"}, std::pair{99014, "9901-03"}})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO,"
                        " CODIGO_CLIENTE, VALOR, DATA_VENCIMENTO) VALUES (%1, 1, 701, '%2', 9001, 10, DATE '2027-02-15')")
             .arg(seq)
             .arg(QLatin1String(numero)));
  // Reading NEXTVAL uses up a number, so the new title gets the one after it: if this draws 100,
  // the title is 101. That holds only while nothing else draws from the sequence before "&Gravar"
  // is clicked.
  const int novo = scalar(QStringLiteral("SELECT ZORDA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL")).toInt() + 1;
  const QString chave = QString::number(novo);
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f);
      // Instalments 02 and 03 were inserted above, so the first free number is 04.
      EXPECT_EQ(d.edtTitulo->text(), u"9901-04");
      EXPECT_EQ(d.edtDataVencimento->Date(), QDate(2027, 1, 15));
      EXPECT_EQ(d.edtBanco->text(), u"237");
      EXPECT_EQ(d.txtValor->Caption(), u"1.000,00");
      // There is nothing to print until the new title has been saved; the button is enabled by
      // "&Gravar" and checked again below.
      EXPECT_FALSE(d.b_imprime->isEnabled());
      d.B_Gravar->click();
      // One button serves both directions, and its caption tells which comes next: after saving,
      // another click on the same button undoes the conversion.
      EXPECT_EQ(d.B_Gravar->Caption(), u"&Desfazer");
      EXPECT_TRUE(d.b_imprime->isEnabled());
      // The stored row must agree with what the dialog proposed: "1000:9901-04:15/01/2027".
      EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR || ':' || NUMERO_TITULO || ':' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY')"
                                      " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + chave),
                QStringLiteral("1000:") + d.edtTitulo->text() + QStringLiteral(":15/01/2027"));
      EXPECT_FALSE(scalar(QStringLiteral("SELECT DATA_BAIXA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 99011")).isEmpty());
      // The boleto of the new title is inserted by SQL, since its mere existence is what blocks
      // the undo. It is deleted again before the second attempt, which then goes through.
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM,"
                          " DATA_CRIACAO) VALUES (702, %1, 'M', SYSDATE)").arg(novo));
      d.B_Gravar->click();
      exec(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE ID_TITULO_RECEBER_BOLETO = 702"));
      d.B_Gravar->click();
      EXPECT_EQ(d.B_Gravar->Caption(), u"&Gravar");
      EXPECT_FALSE(d.b_detalhe->isEnabled());
      f.Close();
    });
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + chave);
    // The question is asked before the boleto is looked for, so the refused attempt also needs a
    // "yes" in the script. The five messages belong to three clicks: one for saving, two for the
    // refused undo and two for the undo that succeeds.
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("Operação não permitida o boleto já foi impresso!"));
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Conversão desfeita com sucesso!"));
    ed.btnComplementar->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + chave), u"0");
  // The conversion's item has to go together with the new title; a leftover item would still tie
  // the source to a title that no longer exists.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER WHERE ORIGEM = 'B'")), u"0");
  // NVL turns the empty settlement date into 'aberto', so a reopened title can be told from a
  // source row that has disappeared, which would give no text.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(DATA_BAIXA), 'aberto') FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 99011")),
            u"aberto");
}

// "Envia": the composer opens on the customer with the stored boleto attached; the company's text
// fills subject and body only when it e-mails boletos.
TEST_F(BoletoTitulo, EnviaAbreOCompositorComOBoleto) {
  {
    // The PDF is a blob and needs a bound parameter, so this insert goes through a query of its
    // own instead of exec(). The braces end that query's life before the editor is used.
    zorda::data::Query b(&host);
    // The stored name has blanks around it and a folder in front. The attachment list below must
    // show the bare "Boleto_99011.pdf".
    b.sql().setText(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM,"
                                   " DATA_CRIACAO, NOME_ARQUIVO, BOLETO_IMPRESSO) VALUES (601, 99011, 'M', SYSDATE, ' ../Boleto_99011.pdf ', :B)"));
    b.paramByName(QStringLiteral("B")).setAsBlob(QByteArray("%PDF-1.4 boleto"));
    b.execSql();
  }
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) SELECT 1, 'Financeiro' FROM DUAL"
                      " WHERE NOT EXISTS (SELECT 1 FROM ZORDA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO)"
                      " VALUES (8801, 'Seu boleto', 'Segue o boleto <LISTA_ANEXO>.', 1)"));
  // Only the e-mail flag differs between the two rounds; the text 8801 is assigned in both. With 0
  // the subject stays empty although a text is configured, while the boleto is attached either
  // way. The parameter is written before the editor is shown.
  for (int envia : {0, 1}) {
    exec(QStringLiteral("UPDATE ZORDA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = %1, ID_AUTO_TEXTO = 8801 WHERE CODIGO_EMPRESA = 1").arg(envia));
    mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      ScriptedMessages msgs;
      msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mrYes);
      msgs.expectModal(QStringLiteral("TF_Notify"), [&](TForm& f) {
        auto& n = dynamic_cast<zorda::framework::services::TF_Notify&>(f);
        EXPECT_EQ(n.edtAssunto->text(), envia ? QStringLiteral("Seu boleto") : QString()) << envia;
        EXPECT_EQ(n.meMensagens->Text().contains(QStringLiteral("Segue o boleto")), envia == 1) << envia;
        // QTreeWidget::topLevelItem(0) returns null on an empty tree, so the count is asserted
        // before the item's text is read.
        ASSERT_EQ(n.lvAnexos->topLevelItemCount(), 1);
        EXPECT_EQ(n.lvAnexos->topLevelItem(0)->text(0), u"Boleto_99011.pdf");
        f.Close();
      });
      ed.btnEnvia->click();
      EXPECT_EQ(msgs.verify(), QString()) << envia;
    });
  }
}

// The boleto of a credit-bureau notice: refused while its remittance is open; once closed it is drawn
// on a temporary title, stored on the item, and the temporary title is gone afterwards; a failed
// generation removes it too.
TEST_F(BoletoTitulo, BoletoPefinGuardadoNoItem) {
  // The remittance has a number but no closing date, and that makes it an open one.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA) VALUES (1, 44)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, ID_SERASA_PEFIN, INDICADOR_TIPO_COMUNICADO, CODIGO_EMPRESA,"
                      " NUMERO_TITULO, VALOR_BOLETO, DATA_VENCIMENTO, DATA_BASE) VALUES (5, 1, 'B', 1, 'PEFIN-5', 210.5, DATE '2027-01-20',"
                      " TRUNC(SYSDATE))"));
  // This row ties the notice's item to title 99011, so the item is reached from that title's
  // editor. The bank used for the notice's boleto follows this title too, as the failing round
  // shows.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM_DOCUMENTO, ID_SERASA_PEFIN_ITEM,"
                      " SEQUENCIAL_TITULO_RECEBER) VALUES (1, 5, 99011)"));
  const QString titulos = QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER");
  // The key of the temporary title is not known to the test, so the total number of titles is
  // taken before anything happens and compared after each round, whether refused, failed or
  // successful.
  const QString antes = scalar(titulos);
  // Runs one view from a freshly shown editor, with `espera` filling in the messages of that
  // round. The tab is brought to the front before its query is checked, and an empty query ends
  // the round before the click.
  auto visualiza = [&](const std::function<void(ScriptedMessages&)>& espera) {
    mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      ed.PageControl1->setCurrentIndex(ed.PageControl1->indexOf(ed.tsSerasa));
      ASSERT_FALSE(ed.Q_BoletoSerasa.isEmpty());
      ScriptedMessages msgs;
      espera(msgs);
      ed.btnVisualizaBoletoSerasa->click();
      EXPECT_EQ(msgs.verify(), QString());
    });
  };
  visualiza([](ScriptedMessages& m) {
    m.expectMessage(TMsgDlgType::mtError,
                    QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 44 ainda não foi fechada. Por favor, verifique!"));
  });
  EXPECT_EQ(scalar(titulos), antes);
  // Closed, on a bank without a boleto layout: the generation fails and the temporary title goes.
  exec(QStringLiteral("UPDATE ZORDA_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = SYSDATE, USUARIO_FECHAMENTO = 'COBRANCA'"));
  // Changing the bank of the linked title is enough to make the notice's boleto fail: the message
  // names bank 001 together with PEFIN-5, the number from the notice's item.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  visualiza([](ScriptedMessages& m) {
    m.expectMessage(TMsgDlgType::mtError, QStringLiteral("Título PEFIN-5: Banco 001: geração de boleto não disponível."));
  });
  EXPECT_EQ(scalar(titulos), antes);
  // After the failure the item must hold neither a key of a generated title nor a file name, so
  // both columns read as '-'.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(SEQUENCIAL_TITULO_GERADO), '-') || ':' || NVL(NOME_ARQUIVO, '-')"
                                  " FROM ZORDA_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 5")),
            u"-:-");
  // With the original bank restored the third round succeeds. Its script is empty, so a successful
  // view shows no message at all.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237 WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  zorda::printing::RecordingLauncher launcher;
  visualiza([](ScriptedMessages&) {});
  EXPECT_EQ(scalar(titulos), antes);
  // The result "-:pdf" says that the document stays on the item while the reference to the
  // temporary title does not, which matches the title having been deleted.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(SEQUENCIAL_TITULO_GERADO), '-') || ':' || CASE WHEN BOLETO_IMPRESSO IS NULL THEN 'sem'"
                                  " ELSE 'pdf' END FROM ZORDA_FIN.SERASA_PEFIN_ITEM WHERE ID_SERASA_PEFIN_ITEM = 5")),
            u"-:pdf");
}

// An account of remittance "PA": the title without a bank number gets one drawn first, is registered
// with the service on 127.0.0.1, its rendered PDF stored as a manual boleto with the justification
// and opened; the tab lists it. "Imprime" stores its own row and prints.
TEST_F(BoletoTitulo, ContaPARegistraNoServico) {
  using zorda::net::testing::RecordedRequest;
  using zorda::net::testing::StubAnswer;
  zorda::net::testing::StubHttpServer stub;
  // The address comes with a final slash. It is cut off because the service's paths begin with
  // one: the base must end at the port for "/api/v1/boletos" to follow it with a single slash.
  QString base = stub.url(QStringLiteral("/")).toString();
  base.chop(1);
  // Points the settings at a file in the test's own directory that this test does not write, so
  // the service's values come from the environment variables below and not from the machine's
  // configuration.
  qputenv("ZORDA_SETTINGS", dir.filePath(QStringLiteral("nenhum.ini")).toUtf8());
  for (const char* v : {"ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD"})
    qputenv(v, base.toUtf8());
  qputenv("ZORDA_PLUGBOLETO_CNPJ_SH", "11222333000181");
  qputenv("ZORDA_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
  qputenv("ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "44555666000181");
  qputenv("ZORDA_PLUGBOLETO_ESPERA_PDF_MS", "0");
  qputenv("ZORDA_PLUGBOLETO_ESPERA_LOTE_MS", "0");
  const QByteArray pdf = "%PDF-1.4\n% boleto PA\n%%EOF\n";
  // The answers form one chain and their identifiers must agree: the registration returns
  // "pa-99011", the status query reports that id as SALVO, the print request returns protocol
  // "P-9", and the PDF is served under the path that ends in "P-9".
  stub.setAnswer(QStringLiteral("/api/v1/boletos/lote"),
                 StubAnswer::json(200, "{\"_status\":\"sucesso\",\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"pa-99011\"}],\"_falha\":[]}}"));
  stub.setHandler(QStringLiteral("/api/v1/boletos"), [](const RecordedRequest&) {
    return StubAnswer::json(200, "{\"_dados\":[{\"idintegracao\":\"pa-99011\",\"situacao\":\"SALVO\",\"motivo\":\"\"}]}");
  });
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote"), StubAnswer::json(200, "{\"_dados\":{\"protocolo\":\"P-9\"}}"));
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote/P-9"), StubAnswer::text(200, pdf, "application/pdf"));
  // The remittance type of the account decides the road: the title and the dialog stay the same,
  // but the boleto is now registered and rendered by the service.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PA' WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  // A single dot stands for a title without a bank number. The test ends by finding 501 in its
  // place.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '.' WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  zorda::printing::RecordingLauncher launcher;
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
      auto& d = dialogo(f);
      d.mmJustificativa->setText(QStringLiteral("Segunda via pedida"));
      d.B_Visualiza->click();
      d.B_Sair->click();
    });
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ed.qryTituloReceberBoleto.recordCount(), 1);
  });
  // last() may not be called on an empty list, so the list is checked first.
  ASSERT_FALSE(launcher.requests.isEmpty());
  EXPECT_EQ(launcher.requests.last().verb, u"open");
  // "Imprime" takes the same road: one more stored row with its justification, the PDF printed.
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
      auto& d = dialogo(f);
      // A different justification makes the two stored rows distinguishable in the final
      // comparison, where they appear in the order of their creation.
      d.mmJustificativa->setText(QStringLiteral("Terceira via pedida"));
      d.B_Imprime->click();
      d.B_Sair->click();
    });
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ed.qryTituloReceberBoleto.recordCount(), 2);
  });
  // Environment variables belong to the whole process. Left in place they would point the
  // following tests at a stub server that ends with this one.
  for (const char* v : {"ZORDA_SETTINGS", "ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD", "ZORDA_PLUGBOLETO_CNPJ_SH",
                        "ZORDA_PLUGBOLETO_TOKEN_SH", "ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "ZORDA_PLUGBOLETO_ESPERA_PDF_MS",
                        "ZORDA_PLUGBOLETO_ESPERA_LOTE_MS"})
    qunsetenv(v);
  // The number is drawn once: the second boleto finds 501 on the title and keeps it, although it
  // stores a row of its own.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 99011")), u"501");
  EXPECT_EQ(boletos(), u"99011:M:Segunda via pedida,99011:M:Terceira via pedida");
  EXPECT_EQ(launcher.requests.last().verb, u"print");
}

// The list's "&Boleto" over three checked titles without boletos, one of a species that is not a
// collection: the dialog shows once, its entries are replayed for the second title, two boletos are
// stored and the third title gets the species inconsistency.
TEST_F(BoletoTitulo, LoteDaListaMostraODialogoUmaVez) {
  // The new species belongs to the same bank but has type 'CA'. The type alone is thus what
  // separates title 99021 from the other two.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO) VALUES (2391, 'Carteira', 'CA', 237)"));
  notaComTitulos(9902, {80}, 2391);
  // Title 99021 was created after SetUp, so its columns have to be set as well. For the first two
  // titles this writes the values they already have.
  listaveis();
  lista->abreTitulos(0, 0);
  zorda::data::Query& q = lista->Q_Titulo_Receber;
  for (int t : {99011, 99012, 99021}) {
    // marcaTitulo() marks the row the query stands on. If the key were not found, the mark would
    // fall on another title, hence the ASSERT.
    ASSERT_TRUE(q.locate(QStringLiteral("CHAVE"), t)) << t;
    lista->marcaTitulo(true);
  }
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
  // The modal is scripted a single time, so a second opening would not match the script. The
  // handler ends after B_Imprime without clicking B_Sair, unlike the handlers for a single title.
  msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
    auto& d = dialogo(f);
    EXPECT_TRUE(d.rdgValorDocumento->isEnabled());
    d.mmJustificativa->setText(QStringLiteral("Lote de dezembro"));
    d.B_Imprime->click();
  });
  msgs.expectMessage(kEmHomologacao);
  msgs.expectMessage(kEmHomologacao);
  zorda::printing::RecordingLauncher launcher;
  lista->B_Boleto->click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(boletos(), u"99011:M:Lote de dezembro,99012:M:Lote de dezembro");
  EXPECT_EQ(inconsistencias(), u"99021:Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!");
  // The list keeps the choice of printing and the justification in its own fields. These are the
  // entries used for the second title, which never sees the dialog.
  EXPECT_EQ(lista->ImprimeVisualiza, u"I");
  EXPECT_EQ(lista->ImpressaoBoletoJustificativa, u"Lote de dezembro");
  // The flag on the editor has to be down again after the batch, so that it does not carry over to
  // a boleto asked for from the editor itself.
  EXPECT_FALSE(lista->editor()->ImpressaoBoletoPelaTelaTituloReceber);
}

// The registration document of a title: the protest term is the species' wallet's; the customer's
// billing address stands only with both street and number (else the main address); city and state
// are those of the chosen address's postal code, whatever city the customer row names.
TEST_F(BoletoTitulo, DocumentoDoRegistroPelaCarteiraEPeloCep) {
  // Species and wallet get different terms, 3 and 7 days, so the 7 at the start of each expected
  // line shows which of the two was read.
  exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET DIAS_PROTESTO = 3 WHERE ID_ESPECIE_COBRANCA = 237"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CARTEIRA SET DIAS_PROTESTO = 7 WHERE CODIGO_CARTEIRA = 9"));
  // The customer's city is fixed at 9503 in all cases while the two postal codes lie in different
  // cities. The expected city changes with the address, so it cannot come from the customer's row.
  // The document carries the codes without the hyphen: '78110-000' becomes 78110000.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO = 'Rua das Acácias, 120', BAIRRO = 'Centro', CEP = '78005-000', ID_CIDADE = 9503,"
                      " BAIRRO_COBRANCA = 'Jardim Europa', CEP_COBRANCA = '78110-000' WHERE CODIGO_CLIENTE = 9001"));
  struct Caso {
    const char* rua;
    const char* numero;
    QString esperado;
  };
  // With street and number the whole billing address is used: "Avenida Brasil 2300" with its own
  // district and postal code. When either is missing, the district and postal code fall back as
  // well, so parts of the two addresses are never mixed.
  for (const Caso& c : {Caso{"Avenida Brasil", "2300", QStringLiteral("7|Avenida Brasil 2300|Jardim Europa|78110000|Várzea Grande|MT")},
                        Caso{nullptr, "2300", QStringLiteral("7|Rua das Acácias, 120|Centro|78005000|Cuiabá|MT")},
                        Caso{"Avenida Brasil", nullptr, QStringLiteral("7|Rua das Acácias, 120|Centro|78005000|Cuiabá|MT")}}) {
    // A null pointer becomes the bare word NULL and a text gets its quotes here, because quoting
    // the placeholder in the statement would store the text 'NULL'.
    auto literal = [](const char* v) { return v ? QStringLiteral("'%1'").arg(QLatin1String(v)) : QStringLiteral("NULL"); };
    // Both values go into a single arg() call, which replaces the two markers in one pass; chained
    // calls would search the first value for markers too.
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO_COBRANCA = %1, NUMERO_COBRANCA = %2 WHERE CODIGO_CLIENTE = 9001")
             .arg(literal(c.rua), literal(c.numero)));
    auto* d = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(&app);
    // The dialog is created without the editor, so the test sets the title and the base date
    // itself. Both are in place before the query of the registration document is opened.
    d->SequencialTitulo = 99011;
    d->edtDataBase->setDate(QDate::currentDate());
    d->Q_ParametrosPlugBoleto.open();
    ASSERT_FALSE(d->Q_ParametrosPlugBoleto.isEmpty());
    QStringList linha;
    for (const char* coluna : {"DIAS_PROTESTO", "ENDERECO", "BAIRRO", "CEP", "CIDADE", "UF"})
      linha << d->Q_ParametrosPlugBoleto.fieldByName(QLatin1String(coluna)).asString();
    EXPECT_EQ(linha.join(QLatin1Char('|')), c.esperado) << (c.rua ? c.rua : "-") << " " << (c.numero ? c.numero : "-");
    // Each case makes its own dialog and frees it; otherwise they would pile up under the
    // application object until the program ends.
    d->Free();
  }
}

// The justification's line break counts as the two characters the user's memo holds: four letters,
// a line break and four letters are refused, five after it are taken and stored as typed.
TEST_F(BoletoTitulo, JustificativaContaAQuebraDeLinhaComoDois) {
  zorda::printing::RecordingLauncher launcher;
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
      auto& d = dialogo(f);
      // Four letters, the break counted as two and three letters make 4 + 2 + 3 = 9, one below the
      // minimum of ten.
      d.mmJustificativa->setText(QStringLiteral("abcd\nefg"));
      d.B_Imprime->click();
      EXPECT_EQ(boletos(), QString());
      // One letter more gives 4 + 2 + 4 = 10, which is enough. Counted as a single character the
      // break would leave this text at 9, so this is the input that tells the two ways of counting
      // apart.
      d.mmJustificativa->setText(QStringLiteral("abcd\nefgh"));
      d.B_Imprime->click();
      d.B_Sair->click();
    });
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
  // The break counts as two characters for the minimum only; the stored text holds the single line
  // feed that was typed.
  EXPECT_EQ(boletos(), u"99011:M:abcd\nefgh");
}

// A batch whose second title has a receipt: the first title's boleto is generated, then the batch
// stops with the history message, whatever the title the editor was shown on.
TEST_F(BoletoTitulo, LoteParaNoHistoricoDoProprioTitulo) {
  // The receipt belongs to 99012, so the first title of the batch has no obstacle and the stop
  // must come from the second title's own data.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO,"
                      " VALOR_LIQUIDO, DATA) VALUES (99001, 99012, 10, 10, SYSDATE)"));
  lista->abreTitulos(0, 0);
  zorda::data::Query& q = lista->Q_Titulo_Receber;
  for (int t : {99011, 99012}) {
    ASSERT_TRUE(q.locate(QStringLiteral("CHAVE"), t)) << t;
    lista->marcaTitulo(true);
  }
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
  msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
    dialogo(f).mmJustificativa->setText(QStringLiteral("Lote de dezembro"));
    dialogo(f).B_Imprime->click();
  });
  msgs.expectMessage(kEmHomologacao);
  // One homologation message comes before the error, for the boleto of 99011. The one for 99012
  // never appears, because its history is checked first.
  msgs.expectMessage(TMsgDlgType::mtError, kHistorico);
  zorda::printing::RecordingLauncher launcher;
  lista->B_Boleto->click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(boletos(), u"99011:M:Lote de dezembro");
  // Receipt history ends the batch with an error and leaves no entry here, whereas a wrong species
  // is written as an inconsistency.
  EXPECT_EQ(inconsistencias(), QString());
}

// On an account of remittance "PA" a nosso-número that cannot be drawn (the account's range is
// spent) stops with its error: no boleto is stored and the registration service gets no request.
TEST_F(BoletoTitulo, ContaPASemNossoNumeroNaoRegistra) {
  zorda::net::testing::StubHttpServer stub;
  QString base = stub.url(QStringLiteral("/")).toString();
  base.chop(1);
  qputenv("ZORDA_SETTINGS", dir.filePath(QStringLiteral("nenhum.ini")).toUtf8());
  for (const char* v : {"ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD"})
    qputenv(v, base.toUtf8());
  qputenv("ZORDA_PLUGBOLETO_CNPJ_SH", "11222333000181");
  qputenv("ZORDA_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
  qputenv("ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "44555666000181");
  // The account's next number is 501 and the end of its range is set to 1, so the very first
  // attempt to draw a number fails.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PA', NOSSO_NUMERO_FIM = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '.' WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  zorda::printing::RecordingLauncher launcher;
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
      auto& d = dialogo(f);
      d.mmJustificativa->setText(QStringLiteral("Segunda via pedida"));
      d.B_Visualiza->click();
      d.B_Sair->click();
    });
    // The error comes from the database with both figures, the next number and the limit. The
    // dialog remains open after it and is closed by B_Sair.
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-20011: A faixa de nosso-número acabou! Próximo: 501, limite: 1."));
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(ed.qryTituloReceberBoleto.isEmpty());
  });
  for (const char* v : {"ZORDA_SETTINGS", "ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD", "ZORDA_PLUGBOLETO_CNPJ_SH",
                        "ZORDA_PLUGBOLETO_TOKEN_SH", "ZORDA_PLUGBOLETO_CNPJ_CEDENTE"})
    qunsetenv(v);
  // The title keeps its dot: the failed draw has written nothing to it, so a later attempt would
  // start from the same state.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 99011")), u".");
  EXPECT_EQ(boletos(), QString());
  // The stub has no answers prepared, but it would record a request all the same. An empty list
  // proves that the number is drawn before the service is contacted.
  EXPECT_TRUE(stub.requests().isEmpty());
  EXPECT_TRUE(launcher.requests.isEmpty());
}

// A title that "Complementar" accepts: a stored boleto, a receipt and the withdrawal instruction.
void preparaComplementar(const std::function<void(const QString&)>& exec) {
  // The statements run through the function handed in, since this is a free function and exec()
  // belongs to the fixture. The result is 99011 with 1000 of its 1500 still open. Whatever a test
  // needs beyond that, such as another currency, it sets afterwards.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CODIGO_INSTRUCAO_CANCELAMENTO = 9 WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (9, 'Pedido de baixa')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES (99011, 9)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM, DATA_CRIACAO)"
                      " VALUES (701, 99011, 'M', SYSDATE)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO,"
                      " VALOR_LIQUIDO, DATA) VALUES (99001, 99011, 500, 500, SYSDATE)"));
}

// The first-series lookup dialog, as the library creates it when it loads.
struct PesquisaGlobal {
  // The lookup is reached through a global pointer, so a test declares this object before the
  // dialog that searches with it. It should exist once at a time, because a second one would
  // replace the pointer.
  explicit PesquisaGlobal(TComponent* app) {
    zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(app);
  }
  // Runs when the test's body ends, before the fixture's TearDown, and clears the pointer so that
  // no later test finds a freed form.
  ~PesquisaGlobal() {
    zorda::framework::F_PesquisaGlobal->Free();
    zorda::framework::F_PesquisaGlobal = nullptr;
  }
};

// sendEvent() delivers the key at once and does not take ownership, so the event can live on the
// stack. The lookup it opens runs inside this call: on return the search is over and the field is
// already filled.
void pressionaF3(QWidget* w) {
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(w, &tecla);
}

// The complementary dialog's account: F3 opens the word search over the active financial accounts,
// with the editor's unified chart only those with a ledger account of the company; the chosen one
// fills the field (the source title keeps its cost object), and leaving the field on an account
// without a ledger account is refused.
TEST_F(BoletoTitulo, ComplementarContaContabilDoPlanoUnificado) {
  PesquisaGlobal pesquisa(&app);
  preparaComplementar([this](const QString& sql) { exec(sql); });
  exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (7903, 'JUROS RECEBIDOS', 79)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (7904, 'JUROS DE MORA', 79)"));
  // Only 7903 gets a ledger account in company 1. Both new accounts contain the word JUROS, so a
  // search that finds exactly one proves that the filter was applied.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA)"
                      " VALUES (79903, 'Juros recebidos', 7903, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_OBJETO_CUSTO = 80 WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    // The unified chart is switched on in the already loaded editor, and the complementary dialog
    // opened from it has to follow that setting.
    ed.plano_contas_unificado = 1;
    ASSERT_EQ(ed.MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), u"80");
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f);
      pressionaF3(d.edtContaContabil);
      EXPECT_EQ(d.edtContaContabil->text(), u"7903");
      EXPECT_EQ(d.txtDescricaoContaContabil->Caption(), u"JUROS RECEBIDOS");
      // The new title's account leaves the source title's cost object as it was.
      EXPECT_EQ(ed.MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), u"80");
      // Typing 7904 goes around the lookup's filter, so the check on leaving the field has to
      // catch it. The handler is called directly to let the test see the exception.
      d.edtContaContabil->setText(QStringLiteral("7904"));
      EXPECT_ANY_THROW(d.edtContaContabil->OnExit(d.edtContaContabil));
      // The description is filled in before the refusal, so it already names the rejected account
      // when the handler throws.
      EXPECT_EQ(d.txtDescricaoContaContabil->Caption(), u"JUROS DE MORA");
      f.Close();
    });
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& f) {
      auto& p = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(f);
      p.Word_Search->setText(QStringLiteral("JUROS"));
      p.B_Pesquisa->click();
      ASSERT_EQ(p.Query.recordCount(), 1);
      EXPECT_EQ(p.Query.field(0).asString(), u"JUROS RECEBIDOS");
      p.B_OK->click();
    });
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Conta Contábil Desativada!!"));
    ed.btnComplementar->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
}

// The complementary dialog's value of a title in another currency: the open value at the day's
// index, shown "###,###,##0.00" from its decimal, halves away from zero (1.000,00 at 0,001005 is
// 1,005, shown 1,01; its binary form lies below the half and was shown 1,00).
TEST_F(BoletoTitulo, ComplementarMostraOValorAtualizadoPeloDecimal) {
  preparaComplementar([this](const QString& sql) { exec(sql); });
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (77, 'Indice de teste')"));
  // The only quotation is from 2020, so the value for today has to use the latest one available
  // and not ask for one of the same day.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (77, DATE '2020-01-01', 0.001005)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 77 WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f);
      EXPECT_EQ(d.txtValor->Caption(), u"1,01");
      f.Close();
    });
    ed.btnComplementar->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
}

// The complementary dialog's bank account: the lookup searches the bank's accounts by the word
// typed; leaving the number field counts only the accounts of the title's local company, so a number
// that another company also uses is taken without asking.
TEST_F(BoletoTitulo, ComplementarContaCorrenteDaEmpresaLocal) {
  PesquisaGlobal pesquisa(&app);
  preparaComplementar([this](const QString& sql) { exec(sql); });
  // Two accounts share the number 0077777: one in company 3, found by its name through the lookup,
  // and one in company 1, the title's own. Since the numbers are equal, the description tells
  // which of them was taken.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
                      " VALUES (23791, 237, '0077777', 'CONTA FILIAL 3', 3)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
                      " VALUES (23792, 237, '0077777', 'CONTA MATRIZ', 1)"));
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ed.nUtilizaEmpresaLocal = 0;
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f);
      d.btnContaCorrente->click();
      EXPECT_EQ(d.edtContaCorrente->text(), u"0077777");
      EXPECT_EQ(d.txtDescricaoContaCorrente->Caption(), u"CONTA FILIAL 3");
      // With the restriction switched on, leaving the field looks the same number up again. The
      // text does not change, but the description passes from "CONTA FILIAL 3" to "CONTA MATRIZ".
      ed.nUtilizaEmpresaLocal = 1;
      d.edtContaCorrente->OnExit(d.edtContaCorrente);
      EXPECT_EQ(d.edtContaCorrente->text(), u"0077777");
      EXPECT_EQ(d.txtDescricaoContaCorrente->Caption(), u"CONTA MATRIZ");
      f.Close();
    });
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& f) {
      auto& p = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(f);
      p.Word_Search->setText(QStringLiteral("FILIAL"));
      p.B_Pesquisa->click();
      ASSERT_EQ(p.Query.recordCount(), 1);
      // The name is in the second column of this search, after the number, whereas the search for
      // a financial account has its description in the first.
      EXPECT_EQ(p.Query.field(1).asString(), u"CONTA FILIAL 3");
      p.B_OK->click();
    });
    ed.btnComplementar->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
}

// Printing the created title reads the company's sales parameters at that moment: a rebate rule set
// after the editor was shown locks the print dialog's value option.
TEST_F(BoletoTitulo, ComplementarImprimeComOParametroDoMomento) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (91, 'Conversao', 'V', 1)"));
  preparaComplementar([this](const QString& sql) { exec(sql); });
  // The rule is set to 0 explicitly before the editor is loaded, so a value remembered from that
  // moment would leave the option unlocked and fail the test.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 0 WHERE CODIGO_EMPRESA = 1"));
  const QString chave = QString::number(scalar(QStringLiteral("SELECT ZORDA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL")).toInt() + 1);
  mostra(99011, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f);
      d.B_Gravar->click();
      // The change falls between saving and printing, while both the editor and the dialog are
      // already open.
      exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1 WHERE CODIGO_EMPRESA = 1"));
      d.b_imprime->click();
      f.Close();
    });
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + chave);
    // This modal opens inside the complementary one, from its print button, and is left through
    // B_Sair before the outer dialog closes.
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
      auto& b = dialogo(f);
      EXPECT_FALSE(b.rdgValorDocumento->isEnabled());
      EXPECT_TRUE(b.edtDataBase->isReadOnly());
      b.B_Sair->click();
    });
    ed.btnComplementar->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any widget exists, and the fixture creates forms, so it
  // is built before the tests run. TEST_F registers tests before main() starts, so those written
  // below this function run too.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// A batch of titles that all have their boleto already comes to the dialog with the base date and the
// justification locked: nothing is generated anew, so nothing is asked.
TEST_F(BoletoTitulo, LoteSoDeBoletosGuardadosTravaDataEJustificativa) {
  // The stored boleto is a bare row without a PDF. Its existence is enough to lock the fields, and
  // the test leaves the dialog without printing.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, ORIGEM, DATA_CRIACAO)"
                      " VALUES (501, 99011, 'M', SYSDATE)"));
  lista->abreTitulos(0, 0);
  zorda::data::Query& q = lista->Q_Titulo_Receber;
  ASSERT_TRUE(q.locate(QStringLiteral("CHAVE"), 99011));
  lista->marcaTitulo(true);
  ScriptedMessages msgs;
  // With one marked title the question is worded in the singular, so the text differs from that of
  // the larger batches.
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Confirma a geração do boleto do Título selecionado?"), mrYes);
  msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
    auto& d = dialogo(f);
    EXPECT_TRUE(d.edtDataBase->isReadOnly());
    EXPECT_FALSE(d.mmJustificativa->isEnabled());
    EXPECT_FALSE(d.rdgValorDocumento->isEnabled());
    d.B_Sair->click();
  });
  lista->B_Boleto->click();
  EXPECT_EQ(msgs.verify(), QString());
  // The list counts the marked titles that still need a boleto. Here it is 0, in agreement with
  // the locked date and justification.
  EXPECT_EQ(lista->BoletosNovos, 0);
}

// The demo's title AV-79009 is collected through the account of remittance "PA": its bank number is
// drawn, it is registered and rendered, and its boleto stored as a manual one with the justification.
TEST_F(BoletoTitulo, TituloDemoDaContaPA) {
  using zorda::net::testing::RecordedRequest;
  using zorda::net::testing::StubAnswer;
  zorda::net::testing::StubHttpServer stub;
  QString base = stub.url(QStringLiteral("/")).toString();
  base.chop(1);
  qputenv("ZORDA_SETTINGS", dir.filePath(QStringLiteral("nenhum.ini")).toUtf8());
  for (const char* v : {"ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD"})
    qputenv(v, base.toUtf8());
  qputenv("ZORDA_PLUGBOLETO_CNPJ_SH", "11222333000181");
  qputenv("ZORDA_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
  qputenv("ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "11222333000181");
  qputenv("ZORDA_PLUGBOLETO_ESPERA_PDF_MS", "0");
  qputenv("ZORDA_PLUGBOLETO_ESPERA_LOTE_MS", "0");
  // As in ContaPARegistraNoServico the identifiers link the answers: "demo-1" for the registered
  // boleto and "DEMO-1" for the protocol that ends the PDF's path.
  stub.setAnswer(QStringLiteral("/api/v1/boletos/lote"),
                 StubAnswer::json(200, "{\"_status\":\"sucesso\",\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"demo-1\"}],\"_falha\":[]}}"));
  stub.setHandler(QStringLiteral("/api/v1/boletos"), [](const RecordedRequest&) {
    return StubAnswer::json(200, "{\"_dados\":[{\"idintegracao\":\"demo-1\",\"situacao\":\"SALVO\",\"motivo\":\"\"}]}");
  });
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote"), StubAnswer::json(200, "{\"_dados\":{\"protocolo\":\"DEMO-1\"}}"));
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote/DEMO-1"), StubAnswer::text(200, "%PDF-1.4\n%%EOF\n", "application/pdf"));
  zorda::printing::RecordingLauncher launcher;
  // This title comes with the demo data, so neither the account nor the bank number is prepared
  // here. Its key lies below 99000, outside the rows that listaveis() rewrites and that boletos()
  // reads.
  mostra(79009, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Boleto"), [&](TForm& f) {
      auto& d = dialogo(f);
      d.mmJustificativa->setText(QStringLiteral("Primeira via do registro"));
      d.B_Visualiza->click();
      d.B_Sair->click();
    });
    EXPECT_TRUE(ed.btnNovoBoleto->isEnabled());
    ed.btnNovoBoleto->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ed.qryTituloReceberBoleto.recordCount(), 1);
  });
  for (const char* v : {"ZORDA_SETTINGS", "ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD", "ZORDA_PLUGBOLETO_CNPJ_SH",
                        "ZORDA_PLUGBOLETO_TOKEN_SH", "ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "ZORDA_PLUGBOLETO_ESPERA_PDF_MS",
                        "ZORDA_PLUGBOLETO_ESPERA_LOTE_MS"})
    qunsetenv(v);
  // Three results of the registration are kept on the title itself: the remittance type, the id
  // returned by the service and the bank number drawn, 801. This account counts separately from
  // 2371, which starts at 501.
  EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_REMESSA || '|' || ID_INTEGRACAO_PLUGBOLETO || '|' || NUMERO_TITULO_BANCO"
                                  " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 79009")),
            u"PA|demo-1|801");
  // Reads the row directly because boletos() leaves out this title. The query returns origin and
  // justification, joined in the same manner.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ORIGEM || ':' || JUSTIFICATIVA FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 79009")),
            u"M:Primeira via do registro");
  ASSERT_FALSE(launcher.requests.isEmpty());
  EXPECT_EQ(launcher.requests.last().verb, u"open");
}
