// The load editor's closing: "&Fechar Romaneio" with its checks of the seal, the freight and every
// item, the release it stamps, "&Reabrir Romaneio" while no order is billed, the lock of a sealed
// load, the certificates, the CT-e order's exit and the pallet dialog.
#include "framework/tests/outrasessao.h"
#include "billingtest.h"

#include <QApplication>
#include "billing/loadeditor/U_ControlePallet.h"
#include "billing/loadeditor/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "platform/ui/scripted.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <tuple>

namespace {

// Drives the load editor through its buttons, fields and datasets while dialogs are answered from
// a script, then compares the screen and the stored rows. This base fixture seeds load 100 with
// order 101; the payment, warehouse and export fixtures run its SetUp first and add their own
// rows, so its data is shared by all of them. A test queues the expected messages before the
// action that raises them, acts inside editor() or a dialogo() helper, and ends by asking the
// script for an empty verify() text. Since editor() leaves without saving, what is found stored
// afterwards was written by the action under test or seeded by SQL.
class EncerramentoTest : public EditorRomaneioTest {
 protected:
  // Order matters here: the UPDATE of ITEM_PEDIDO has no WHERE clause, so it must run after
  // romaneioDoEditor has made the load and before item 102 is inserted. Run later, it would also
  // clear the cancelled flag of item 102 and give it boxes and weight.
  void SetUp() override {
    BillingTest::SetUp();
    // Entity 72 is the foreign issuer for the CT-e order test. There the orders issued by entity
    // 70 pass the issuer check and the one issued by 72 is refused.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, TIPO_ENTIDADE) VALUES (72, 'Outra', 1, 'J')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE)"
                        " VALUES (8, 'Outra Transp', '33.333.333/0001-91', 72)"));
    romaneioDoEditor(1);
    // The net weight of 10 matches the item below: 100 kg at 10 kg a box gives the 10 boxes that
    // the net weight cases vary around. Changing one of these numbers shifts the expected
    // quantities in those messages.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO)"
                        " VALUES (7, 77, 'Alcatra', 10)"));
    // One bulk item of 100 kg in 10 boxes; a second one marked missing.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                        " QUANTIDADE_ORIGINAL = 10, QUANTIDADE_FATURAR = 10, QUANTIDADE_EXPEDIDO = 10, QUANTIDADE_PESO = 100,"
                        " EXPEDIDO = 0, CANCELADO = 0"));
    // Item 102 has no shipped quantity and no weight, which would stop the closing for an ordinary
    // item; being cancelled it gets through. Its 4 units are what the closing empties to 0 and
    // what the reopening has to give back.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE,"
                        " QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, EXPEDIDO, CANCELADO)"
                        " VALUES (102, 101, 7, 'B', 4, 4, 4, 0, 0, 0, 1)"));
  }
  // "F&echamento" on load 100, `act` run over the shown editor, which is then left without saving.
  void editor(ScriptedMessages& script, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& act) {
    // The list has to be loaded and load 100 ticked before the button is pressed, as the editor is
    // opened for the ticked load.
    lista();
    marca(100);
    // The handler is queued before the click, because the click opens the dialog and does not come
    // back until the dialog is left. The reference cast throws if a dialog of another class turns
    // up under this name.
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm& f) {
      auto& e = dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
      act(e);
      // Left without saving: the row's pending typing and the list's tick are dropped first.
      auto& q = form->Q_Romaneio;
      // cancel() drops a row still being typed in, and cancelUpdates() drops changes that were
      // already posted to the cache. Both are needed before the exit button, since an action may
      // leave the row in either condition.
      if (q.state() != zorda::data::DataSetState::Browse)
        q.cancel();
      q.cancelUpdates();
      e.B_Sair->click();
    });
    form->b_fechamento->Click();
  }
  // The argument is pasted into the SELECT as an SQL expression, so callers can join several
  // columns with || and compare one string. Oracle treats an empty string as null, which is why
  // callers wrap a column in NVL when they expect it to be empty.
  QString rom(const char* colunas) {
    return committed(QStringLiteral("SELECT %1 FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100").arg(QLatin1String(colunas)));
  }
  // Writes through the list's dataset, which the editor shares, instead of through a widget. Edit
  // mode is entered only from Browse, so several calls in a row add to the same pending row, and
  // nothing is posted here.
  void edita(const char* campo, const QVariant& valor) {
    auto& q = form->Q_Romaneio;
    if (q.state() == zorda::data::DataSetState::Browse)
      q.edit();
    q.fieldByName(QLatin1String(campo)).setValue(valor);
  }
  // The release stamp is compared with the database session's own user, so the tests do not depend
  // on the account they run under.
  QString usuario() { return scalar(QStringLiteral("SELECT USER FROM DUAL")); }
  // Gives one "id:quantity/expedited/label" entry per item, sorted by id so that the string is
  // stable. A null label adds nothing, hence "101:10/1/" with its trailing slash. It covers the
  // items of the whole table, not just those of load 100.
  QString itens() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ITEM_PEDIDO || ':' || QUANTIDADE || '/' || EXPEDIDO || '/' || ROTULO, ' ')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO"));
  }
};

TEST_F(EncerramentoTest, ClosingStampsTheReleaseAndLocksTheEditor) {
  // Without a seal the load counts as open: the button offers the closing and the seal field takes
  // typing. The seal is then typed in the editor, so its storage below is the closing's own work.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = NULL"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.btnEncerrar->isVisibleTo(&e));
    EXPECT_EQ(e.btnEncerrar->text(), QStringLiteral("&Fechar Romaneio"));
    EXPECT_FALSE(e.DBEdit6->ReadOnly());
    edita("NUMERO_LACRE", QStringLiteral("L-77"));
    // Queued ahead of the press, because the question is asked and answered inside it.
    script.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
    pressiona(e.btnEncerrar);
    // One string checks seal, user and time together. The time is a constant to the minute, so it
    // relies on the test base's fixed clock; a stamp taken from the real clock would not match.
    EXPECT_EQ(rom("NUMERO_LACRE || '/' || USUARIO_LIBERACAO_FATURAMENTO || '/' || TO_CHAR(DATA_LIBERACAO_FATURAMENTO, 'DD/MM/YYYY HH24:MI')"),
              QStringLiteral("L-77/") + usuario() + QStringLiteral("/04/03/2024 10:00"));
    // The missing item is labelled and emptied, the shipped one expedited.
    EXPECT_EQ(itens(), QStringLiteral("101:10/1/ 102:0/1/CANCELADO"));
    // The same button serves both directions, and its caption is how the tests tell which state
    // the editor is in. It must switch while the editor stays open, together with the seal field's
    // lock and the freight button.
    EXPECT_EQ(e.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
    EXPECT_TRUE(e.DBEdit6->ReadOnly());
    EXPECT_FALSE(e.b_FecharFrete->isEnabled());
  });
  EXPECT_EQ(script.verify(), QString());
}

// One closing attempt. The members are plain pointers to string literals and own nothing, so cases
// can be copied freely into the parameter table.
struct Fechamento {
  // More than a label: the test compares this text to decide whether to type a seal and whether to
  // compare the items. Renaming "no seal" or the modality 0 case here without the test body
  // changes what is checked.
  const char* caso;
  // SQL statements run in this order after the fixture's SetUp and before the editor opens, so the
  // editor starts on data already changed.
  std::vector<const char*> antes;
  const char* mensagem;  // empty: closes
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const Fechamento& c, std::ostream* os) { *os << c.caso; }

class FechamentoTest : public EncerramentoTest, public ::testing::WithParamInterface<Fechamento> {};

// Every case confirms the question first, so the checks belong after the user's Yes: a refusal
// shows up as a second message, not in place of the question.
TEST_P(FechamentoTest, ChecksBeforeTheRelease) {
  const Fechamento& c = GetParam();
  // Runs before the case's own statements, so each case starts from an unsealed load and gets its
  // seal through the editor.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = NULL"));
  for (const char* sql : c.antes)
    exec(QString::fromUtf8(sql));
  // Taken after the case's statements, so a later comparison shows what the closing did and not
  // what the case prepared.
  const QString antes = itens();
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    if (QString::fromUtf8(c.caso) != QLatin1String("no seal"))
      edita("NUMERO_LACRE", QStringLiteral("L-1"));
    script.expectMessage(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
    // The first character is tested, so an accepted case must carry an empty string; a null
    // pointer would be dereferenced here.
    if (*c.mensagem)
      script.expectMessage(QString::fromUtf8(c.mensagem));
    pressiona(e.btnEncerrar);
    if (*c.mensagem) {
      // The refusal must not leave a release user behind. NVL turns the null into "-", which keeps
      // it apart from a user name.
      EXPECT_EQ(rom("NVL(USUARIO_LIBERACAO_FATURAMENTO, '-')"), QStringLiteral("-"));
      // The refused closing leaves the editor open on what was typed, to be corrected.
      EXPECT_EQ(e.btnEncerrar->text(), QStringLiteral("&Fechar Romaneio"));
      EXPECT_FALSE(e.DBEdit6->ReadOnly());
      // In the "no seal" case nothing was typed, so there is no pending value to find. In the
      // others "L-1" must still be in the row.
      if (QString::fromUtf8(c.caso) != QLatin1String("no seal")) {
        EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("NUMERO_LACRE")).asString(), QStringLiteral("L-1"));
      }
    } else {
      EXPECT_EQ(rom("USUARIO_LIBERACAO_FATURAMENTO"), usuario());
    }
  });
  EXPECT_EQ(script.verify(), QString());
  // The freight check comes ahead of the pass over the items, so the items must equal the
  // snapshot. Nothing is asserted about the items for the other refusals.
  if (QString::fromUtf8(c.caso) == QLatin1String("freight to close with modality 0")) {
    EXPECT_EQ(itens(), antes);  // stopped before any item was touched
  }
}

// Turns the net weight comparison on, as a literal that fits into a case's statement list. With it
// the shipped quantity may differ from the expected 10 by one whole unit, limits included: 9 and
// 11 close, 8.99 and 11.01 are refused.
#define CONSISTE "UPDATE ZORDA_VEN.PARAMETROS SET CONSISTE_EXPED_PESO_LIQUIDO = 1"
// With freight closing switched on, modality 0 needs the freight closed, modality 3 needs it only
// when an order charges the client, and a freight closing date satisfies the check. For 8.075 the
// two nearest cents are 8.07 and 8.08; the tie goes to the even last digit, so the message shows
// 8,08. The last case moves the cancelled item 102 to a product with net weight 0: cancelled items
// are excused from weight and quantity, but not from having a net weight.
INSTANTIATE_TEST_SUITE_P(
    Casos, FechamentoTest,
    ::testing::Values(
        Fechamento{"no seal", {}, "Atenção! É necessário informar o número do lacre!"},
        Fechamento{"freight to close with modality 0",
                   {"UPDATE ZORDA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 1", "UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 0"},
                   "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"},
        Fechamento{"freight to close with modality 3, an order charging the client",
                   {"UPDATE ZORDA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 1", "UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 3",
                    "UPDATE ZORDA_VEN.PEDIDO SET COBRAR_FRETE_VENDA = 1 WHERE SEQUENCIAL_PEDIDO = 101"},
                   "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"},
        Fechamento{"modality 3 with no order charging the client", {"UPDATE ZORDA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 1",
                                                                    "UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 3"},
                   ""},
        Fechamento{"freight closed already",
                   {"UPDATE ZORDA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 1",
                    "UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 0, DATA_FECHAMENTO_FRETE = SYSDATE"},
                   ""},
        Fechamento{"weight missing", {"UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 101"},
                   "Atenção! Informe o Peso para o Produto 77 - Alcatra"},
        Fechamento{"quantity missing", {"UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 101"},
                   "Atenção! Informe a Quantidade para o Produto 77 - Alcatra"},
        Fechamento{"net weight: 9 of 10", {CONSISTE, "UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 9 WHERE SEQUENCIAL_ITEM_PEDIDO = 101"}, ""},
        Fechamento{"net weight: 10 of 10", {CONSISTE}, ""},
        Fechamento{"net weight: 11 of 10", {CONSISTE, "UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 11 WHERE SEQUENCIAL_ITEM_PEDIDO = 101"}, ""},
        Fechamento{"net weight: 8.99 of 10",
                   {CONSISTE, "UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 8.99 WHERE SEQUENCIAL_ITEM_PEDIDO = 101"},
                   "Atenção! Quantidade x Peso divergente. Pedido: 101, Produto 77 - Alcatra. Quantidade Prevista 10 quantidade informada 8,99"},
        Fechamento{"net weight: 11.01 of 10",
                   {CONSISTE, "UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 11.01 WHERE SEQUENCIAL_ITEM_PEDIDO = 101"},
                   "Atenção! Quantidade x Peso divergente. Pedido: 101, Produto 77 - Alcatra. Quantidade Prevista 10 quantidade informada 11,01"},
        Fechamento{"net weight: 8.075 of 10, its cents by the decimal's tie to even",
                   {CONSISTE, "UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 8.075 WHERE SEQUENCIAL_ITEM_PEDIDO = 101"},
                   "Atenção! Quantidade x Peso divergente. Pedido: 101, Produto 77 - Alcatra. Quantidade Prevista 10 quantidade informada 8,08"},
        Fechamento{"a missing item still needs a net weight",
                   {CONSISTE, "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (8, 88, 'Cupim', 0)",
                    "UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 8 WHERE SEQUENCIAL_ITEM_PEDIDO = 102"},
                   "Atenção! Informe o Peso Líquido para o Produto 88 - Cupim"}));

// The load is put into its closed state by SQL rather than by pressing the button, so a failure
// here points at the reopening and not at the closing.
TEST_F(EncerramentoTest, ReopeningGivesTheQuantitiesBackUnlessAnOrderIsBilled) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-5', USUARIO_LIBERACAO_FATURAMENTO = 'ANA',"
                      " DATA_LIBERACAO_FATURAMENTO = SYSDATE"));
  // Has no WHERE clause and runs before order 103 exists. With the next statement it leaves items
  // 101 and 102 as the closing test finds them: 101:10/1 and 102:0/1/CANCELADO.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET ROTULO = 'CANCELADO', QUANTIDADE = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 102"));
  // Another order of the load already billed.
  pedido(103, 100, QStringLiteral("F"));
  // The billing date is what blocks the reopening below; clearing it later is enough to let the
  // load through.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_FATURAMENTO = SYSDATE, EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = 103"));
  // This item is of mode 'L' where 101 and 102 are of mode 'B'. It is here to show that the
  // reopening leaves it alone.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L', EXPEDIDO = 1, QUANTIDADE = 10 WHERE SEQUENCIAL_ITEM_PEDIDO = 103"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_EQ(e.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
    EXPECT_TRUE(e.DBEdit6->ReadOnly());
    // No: nothing changes, the lock stays.
    script.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), mrNo);
    // The answer No ends the action before the billed check, so no second message is queued for
    // this press.
    pressiona(e.btnEncerrar);
    EXPECT_TRUE(e.DBEdit6->ReadOnly());
    script.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
    // The billed check runs after the Yes. One billed order, 103, is enough to hold the whole
    // load, although order 101 is not billed.
    script.expectMessage(QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"));
    pressiona(e.btnEncerrar);
    EXPECT_EQ(rom("NUMERO_LACRE"), QStringLiteral("L-5"));
    EXPECT_EQ(e.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));
    // Once that order is no longer billed the load reopens.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_FATURAMENTO = NULL"));
    // The billing date was cleared behind the open editor and the editor was not reloaded, so the
    // check must look at the database at each press instead of relying on what was read at
    // opening.
    script.expectMessage(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
    pressiona(e.btnEncerrar);
    // Reopening removes the seal along with the release user. The next closing therefore has to be
    // given a seal again.
    EXPECT_EQ(rom("NVL(NUMERO_LACRE, '-') || '/' || NVL(USUARIO_LIBERACAO_FATURAMENTO, '-')"), QStringLiteral("-/-"));
    // Item 101 keeps its 10 and loses the expedited flag; 102 gets its 4 units back and loses flag
    // and label. Item 103, of mode 'L' in an order marked as expedited, keeps both quantity and
    // flag.
    EXPECT_EQ(itens(), QStringLiteral("101:10/0/ 102:4/0/ 103:10/1/"));
    EXPECT_EQ(e.btnEncerrar->text(), QStringLiteral("&Fechar Romaneio"));
    EXPECT_FALSE(e.DBEdit6->ReadOnly());
  });
  EXPECT_EQ(script.verify(), QString());
}

// Calls the grid and button handlers directly; the popup menu has its own test below. The column
// exit is what saves a certificate, with no separate save button involved.
TEST_F(EncerramentoTest, CertificatesWrittenAsTheyAreTyped) {
  // This parameter makes the certificates tab visible, so it must be set before the editor opens.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1"));
  // Sorted by id, so the string follows the order of writing. LISTAGG over no rows yields null,
  // which NVL shows as "-".
  const QString certificados = QStringLiteral(
      "SELECT NVL(LISTAGG(CERTIFICADO_SANITARIO_NACIONAL, ',') WITHIN GROUP (ORDER BY ID_ROMANEIO_CERTIFICADO), '-')"
      " FROM ZORDA_VEN.ROMANEIO_CERTIFICADO WHERE SEQUENCIAL_ROMANEIO = 100");
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabSheet3->TabVisible());
    // An empty new row left behind writes nothing and says nothing.
    e.btn_AdicionaClick(e.btn_Adiciona);
    // Leaving the column is the save trigger, and it has to tolerate an empty certificate: the row
    // stays pending and nothing is stored.
    e.DBGrid2ColExit(e.DBGrid2);
    EXPECT_EQ(committed(certificados), QStringLiteral("-"));
    e.Q_Certificado.fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).setValue(QStringLiteral("CSN-1"));
    e.DBGrid2ColExit(e.DBGrid2);
    EXPECT_EQ(committed(certificados), QStringLiteral("CSN-1"));
    // Each successful save opens another empty row, which is why the second certificate can be
    // typed without pressing the add button again.
    EXPECT_EQ(e.Q_Certificado.state(), zorda::data::DataSetState::Insert);  // the next empty row
    e.Q_Certificado.fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).setValue(QStringLiteral("CSN-2"));
    e.DBGrid2ColExit(e.DBGrid2);
    EXPECT_EQ(committed(certificados), QStringLiteral("CSN-1,CSN-2"));
    // The empty row opened by the last save is dropped first, so that first() moves over stored
    // rows and the deletion hits CSN-1 and not the pending row.
    e.Q_Certificado.cancel();
    e.Q_Certificado.first();
    e.btn_excluirClick(e.btn_excluir);
    EXPECT_EQ(committed(certificados), QStringLiteral("CSN-2"));
    // This takes CSN-2, the last row, and must do so without a message. The notice is queued only
    // afterwards, for the press that finds the list empty. Unlike the payments, certificates are
    // deleted without a question.
    e.btn_excluirClick(e.btn_excluir);
    script.expectMessage(QStringLiteral("Não existe nenhum registro para ser excluído!"));
    e.btn_excluirClick(e.btn_excluir);
  });
  EXPECT_EQ(script.verify(), QString());
}

// The menu must act like the buttons: the same empty row on adding, the same save on column exit
// and the same notice once the list is empty.
TEST_F(EncerramentoTest, CertificatePopupMenuAddsAndDeletesRows) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = NULL"));  // an open load: the tab takes changes
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO,"
                      " CERTIFICADO_SANITARIO_NACIONAL) VALUES (ZORDA_VEN.SQ_ROMANEIO_CERTIFICADO.NEXTVAL, 100, 'CSN-0')"));
  // Sorted by certificate text here, not by id as in the test above, so the result does not depend
  // on the sequence the seeded row took its id from.
  const QString certificados = QStringLiteral(
      "SELECT NVL(LISTAGG(CERTIFICADO_SANITARIO_NACIONAL, ',') WITHIN GROUP (ORDER BY CERTIFICADO_SANITARIO_NACIONAL), '-')"
      " FROM ZORDA_VEN.ROMANEIO_CERTIFICADO WHERE SEQUENCIAL_ROMANEIO = 100");
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    // Checked first and fatally, since the rest of the test would mean little if the grid did not
    // carry this menu. A failed ASSERT leaves just this lambda; the editor is still closed by the
    // helper.
    ASSERT_EQ(e.DBGrid2->PopupMenu, e.PopupMenu2);
    QStringList itens;
    // Builds one string of captions with " (off)" behind the disabled ones, so a single comparison
    // covers order, wording and state of the entries.
    for (TMenuItem* m : e.PopupMenu2->Items())
      itens << m->Caption + (m->Enabled ? QString() : QStringLiteral(" (off)"));
    EXPECT_EQ(itens.join(u'|'), QStringLiteral("&Adiciona|&Modifica (off)|&Exclui"));
    // "Adiciona" opens an empty row that the next column exit writes.
    e.Adiciona1->Click();
    EXPECT_EQ(e.Q_Certificado.state(), zorda::data::DataSetState::Insert);
    e.Q_Certificado.fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).setValue(QStringLiteral("CSN-9"));
    e.DBGrid2ColExit(e.DBGrid2);
    EXPECT_EQ(committed(certificados), QStringLiteral("CSN-0,CSN-9"));
    // "Exclui" deletes the current row at once.
    e.Q_Certificado.cancel();
    // After the cancel the current row is the seeded CSN-0, the first of the two, so the first
    // deletion leaves CSN-9 and the second leaves nothing.
    e.Q_Certificado.first();
    e.Exclui1->Click();
    EXPECT_EQ(committed(certificados), QStringLiteral("CSN-9"));
    e.Exclui1->Click();
    EXPECT_EQ(committed(certificados), QStringLiteral("-"));
    script.expectMessage(QStringLiteral("Não existe nenhum registro para ser excluído!"));
    e.Exclui1->Click();
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EncerramentoTest, CteOrderOfAnotherCarrierRefusedAtExit) {
  // Order 5 fails on the issuer alone: it is open and has its full 1000 left. Each of these rows
  // breaks one condition at most, so the message tells which check fired.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL, VALOR_UTILIZADO)"
                      " VALUES (5, 72, 'A', 1, 1000, 0)"));
  // Order 6 has the right issuer and a full balance, and is refused for its status 'F'.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL, VALOR_UTILIZADO)"
                      " VALUES (6, 70, 'F', 1, 1000, 0)"));
  // Order 7 is open and of the right issuer, but 1000 used out of 1000 leaves a balance of 0,
  // which the check does not accept.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL, VALOR_UTILIZADO)"
                      " VALUES (7, 70, 'A', 1, 1000, 1000)"));
  // Order 9 satisfies everything: 1000 less 10 used leaves 990.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO, CODIGO_EMPRESA, VALOR_TOTAL, VALOR_UTILIZADO)"
                      " VALUES (9, 70, 'A', 1, 1000, 10)"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    // Number 4 has no row at all, which gives the "not registered" message. The loop variable
    // hides the fixture's pedido() method, so orders cannot be created inside this loop.
    for (const auto& [pedido, mensagem] : std::vector<std::pair<int, QString>>{
             {4, QStringLiteral("Atenção! Pedido CT-e não cadastrado.")},
             {5, QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.")},
             {6, QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado.")},
             {7, QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.")},
             {9, QString()}}) {
      // Adds the order number to any failure below, as the expectations are the same lines for all
      // five numbers.
      SCOPED_TRACE(pedido);
      edita("ID_CTE_PEDIDO", pedido);
      if (mensagem.isEmpty()) {
        EXPECT_NO_THROW(e.edtPedidoCTeExit(e.edtPedidoCTe));
      } else {
        script.expectMessage(mensagem);
        // A refusal both shows its message and throws, so code after the check is not reached. The
        // accepted order must do neither.
        EXPECT_ANY_THROW(e.edtPedidoCTeExit(e.edtPedidoCTe));
      }
    }
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EncerramentoTest, PalletDialogWritesOrdersAndTheLoad) {
  // Switches the pallet button on in the editor; it has to be set before the editor is opened.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_PALLET = 1"));
  // Without a WHERE clause this marks all products present so far, so it must come before product
  // 9 is inserted with its other class.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CSO'"));
  pedido(103, 100, QStringLiteral("A"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO)"
                      " VALUES (9, 99, 'Dianteiro', 'CCO')"));
  // Makes product 9 the sole product of order 103, which puts that order under the rule for orders
  // holding nothing but bone-in meat. Order 101 keeps its 'CSO' product and may have pallets.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9 WHERE SEQUENCIAL_ITEM_PEDIDO = 103"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.btnControlePallet->isVisibleTo(&e));
    // Queued inside the editor's handler, because the pallet dialog opens on top of the editor and
    // both are modal at the same time.
    script.expectModal(QStringLiteral("TF_ControlePallet"), [&](TForm& f) {
      auto& p = dynamic_cast<TF_ControlePallet&>(f);
      auto* g = p.grdPedidos;
      ASSERT_EQ(g->rowCount(), 2);
      // The column is looked up by field name, so the test survives a change in the grid's column
      // order.
      const int qtde = g->columnOfField(QStringLiteral("QUANTIDADE_PALLET"));
      // The bone-in-only order turns to 0 with the message.
      script.expectMessage(QStringLiteral("Atenção! Não é permitido informar quantidade de pallets em pedidos que possuam apenas"
                                          " Produtos Carne com Osso!"));
      // Row 1 is order 103 and row 0 is order 101. The refusal happens while the cell is being
      // set: the 3 has already become 0 when the call returns.
      g->setCellText(1, qtde, QStringLiteral("3"));
      EXPECT_EQ(g->rowValue(1, QStringLiteral("QUANTIDADE_PALLET")).toInt(), 0);
      g->setCellText(0, qtde, QStringLiteral("4"));
      p.SpeedButton1->click();
    });
    e.btnControlePallet->click();
    // Order 103 reads -1, which is NVL's substitute for null: the 0 shown in the grid is stored as
    // no quantity at all. Order 101 has its 4.
    EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || NVL(QUANTIDADE_PALLET, -1), ' ') WITHIN GROUP"
                                       " (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO")),
              QStringLiteral("101:4 103:-1"));
    // The load's figure is the total over its orders, here the 4 of order 101 and nothing from
    // 103.
    EXPECT_EQ(rom("QUANTIDADE_PALLET"), QStringLiteral("4"));
    // The row held by the open editor must follow too. If it kept the old figure, a later save
    // from the editor could put that back.
    EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("QUANTIDADE_PALLET")).asInteger(), 4);
  });
  EXPECT_EQ(script.verify(), QString());
}

// ---------------------------------------------------------------- freight payments

struct Pagamento {
  // Used for the failure output only; unlike the closing cases, the test does not branch on this
  // text.
  const char* caso;
  // Written after the base values, so an entry here replaces the base one, and a null entry blanks
  // it.
  QVariantHash campos;  // over a complete cash payment paid to bank 1, branch 10
  const char* mensagem;  // empty: accepted
};
void PrintTo(const Pagamento& c, std::ostream* os) { *os << c.caso; }

// The check digits hold. The weighted sum of the first twelve digits is 102, which leaves 3 modulo
// 11 and gives 8; the second sum is 120, which leaves 10 and gives 1. The refused case ends in 82
// and so breaks the last digit.
const QString kCnpjValido = QStringLiteral("11222333000181");

class PagamentoTest : public EncerramentoTest, public ::testing::WithParamInterface<Pagamento> {
 protected:
  // The parent's SetUp must run first, as the second statement changes entity 70. Bank 1 is the
  // bank the dialog is expected to find; code 9, used as the unknown bank, is deliberately not
  // inserted.
  void SetUp() override {
    EncerramentoTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco Um')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET FANTASIA = 'Transp Fantasia' WHERE ID_ENTIDADE = 70"));
  }
  // A stored payment of load 100 with its components and (term) instalments.
  void pagamento(int id, int tipo, double contrato, double adiantamento, const std::vector<double>& componentes,
                 const std::vector<std::pair<QString, double>>& parcelas = {}) {
    // The parameter :c fills both the total freight and the contract value, so stored payments
    // have the two equal. The responsible party is entity 70, and bank 1 with branch 10 keeps the
    // payment within the bank rules.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO,"
                        " ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CODIGO_BANCO, AGENCIA, VALOR_CONTRATO,"
                        " VALOR_ADIANTAMENTO) VALUES (:i, 100, 70, :t, :c, 1, '10', :c, :a)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("t"), tipo}, {QStringLiteral("c"), contrato}, {QStringLiteral("a"), adiantamento}});
    // Detail ids are derived from the payment's: payment 1 gets 11, 12 and so on, payment 2 starts
    // at 21. Components and instalments share the counter, which leaves room for ten rows per
    // payment.
    int n = id * 10;
    // Type '04' needs no description, whereas type "99" is refused without one, so the components
    // stored here hold up on their own.
    for (double v : componentes)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE (ID_ROM_COMPONENTES_PAG_FRETE, ID_ROMANEIO_PAGAMENTO_FRETE,"
                          " TIPO_COMPONENTE, VALOR_COMPONENTE) VALUES (:n, :i, '04', :v)"),
           {{QStringLiteral("n"), ++n}, {QStringLiteral("i"), id}, {QStringLiteral("v"), v}});
    // The dates travel as text with an explicit mask, so they do not depend on the session's date
    // format.
    for (const auto& [data, v] : parcelas)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE,"
                          " DATA_VENCIMENTO, VALOR_PARCELA) VALUES (:n, :i, TO_DATE(:d, 'DD/MM/YYYY'), :v)"),
           {{QStringLiteral("n"), ++n}, {QStringLiteral("i"), id}, {QStringLiteral("d"), data}, {QStringLiteral("v"), v}});
  }
  QString conta(int id) {
    // The result reads "payment/components/instalments", for example "1/2/1" for a payment with
    // two components and one instalment. A single arg() call replaces all three %1 markers.
    return committed(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = %1)"
                                    " || '/' || (SELECT COUNT(*) FROM ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = %1)"
                                    " || '/' || (SELECT COUNT(*) FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = %1)"
                                    " FROM DUAL")
                         .arg(id));
  }
  // The payment dialog over the editor's current payment, `act` run while it is shown; leaving it
  // then checks the stored payment (`fechamento`: the message of its close check, if any).
  void dialogo(ScriptedMessages& script, TF_Faturamento_Detalhe_Romaneio& e,
               const std::function<void(TF_Faturamento_Detalhe_RomaneioPagamentoFrete&)>& act, const QString& fechamento = QString()) {
    // Must be queued before the edit button is clicked below, since that click opens the dialog
    // and returns after it is left. The cast throws if another dialog appears.
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_RomaneioPagamentoFrete"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete&>(f);
      act(d);
      // Queued after `act` has run, so it stands behind the messages that `act` queued itself,
      // which is the order in which they appear.
      if (!fechamento.isEmpty())
        script.expectMessage(fechamento);
      // Whatever was typed into the payment is undone before the dialog closes, so a payment
      // switched to cash on screen is a term payment again when the close check looks at it.
      if (e.Q_PagamentoFrete.state() != zorda::data::DataSetState::Browse)
        e.Q_PagamentoFrete.cancel();
    });
    e.B_ModPagFrete->click();
  }
};

// Works on the dataset without opening the payment dialog, so the checks belong to the posting of
// the row and hold for whichever screen edits it.
TEST_P(PagamentoTest, ChecksBeforeAPaymentIsWritten) {
  const Pagamento& c = GetParam();
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = e.Q_PagamentoFrete;
    q.insert();
    const QVariantHash base{{QStringLiteral("ID_RESPONSAVEL_PAGAMENTO"), 70}, {QStringLiteral("TIPO_PAGAMENTO"), 0},
                            {QStringLiteral("VALOR_TOTAL_FRETE"), 1000}, {QStringLiteral("VALOR_CONTRATO"), 1000},
                            {QStringLiteral("CODIGO_BANCO"), 1}, {QStringLiteral("AGENCIA"), QStringLiteral("10")}};
    // The base values go in first and the case's second, so the case wins. The order inside each
    // hash is undefined, which does not matter because the rules are tested at the post.
    for (auto it = base.begin(); it != base.end(); ++it)
      q.fieldByName(it.key()).setValue(it.value());
    for (auto it = c.campos.begin(); it != c.campos.end(); ++it)
      q.fieldByName(it.key()).setValue(it.value());
    if (*c.mensagem) {
      // Pins the message type as well as the text: these refusals must appear as errors.
      script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
      EXPECT_ANY_THROW(q.post());
      // A refused post leaves the new row open for correction, so it has to be cancelled here
      // before the helper can leave the editor.
      EXPECT_EQ(q.state(), zorda::data::DataSetState::Insert);
      q.cancel();
    } else {
      q.post();
      EXPECT_EQ(q.state(), zorda::data::DataSetState::Browse);
    }
    // An accepted row sits in the cache after the post. Dropping it keeps the editor's exit free
    // of pending payments.
    q.cancelUpdates();
  });
  EXPECT_EQ(script.verify(), QString());
}

// An invalid QVariant, which blanks a field when written to it. The cases use it to take away a
// value that the base payment has.
const QVariant kNulo;
// The cases form a decision table. Bank with branch passes alone; one of the two passes only with
// a PIX key; neither of them calls for the institution's CNPJ, and that CNPJ needs a PIX key and
// excludes a complete bank and branch. A contract of 0 and an empty contract get different
// messages.
INSTANTIATE_TEST_SUITE_P(
    Casos, PagamentoTest,
    ::testing::Values(
        Pagamento{"complete", {}, ""},
        Pagamento{"no responsible", {{QStringLiteral("ID_RESPONSAVEL_PAGAMENTO"), kNulo}},
                  "É necessário informar o Responsável Pagamento. Por favor, verifique!"},
        Pagamento{"no type", {{QStringLiteral("TIPO_PAGAMENTO"), kNulo}}, "É necessário informar o Tipo do Pagamento. Por favor, verifique!"},
        Pagamento{"no freight", {{QStringLiteral("VALOR_TOTAL_FRETE"), kNulo}},
                  "É necessário informar o Valor Total do Frete. Por favor, verifique!"},
        Pagamento{"neither bank, branch nor institution", {{QStringLiteral("CODIGO_BANCO"), kNulo}, {QStringLiteral("AGENCIA"), kNulo}},
                  "É necessário informar o CNPJ da IPEF. Por favor, verifique!"},
        Pagamento{"bank, branch and institution: refused before the PIX key is looked at",
                  {{QStringLiteral("CNPJ_EPEF"), kCnpjValido}},
                  "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" não forem informados. "},
        Pagamento{"a PIX key with a bank and no branch", {{QStringLiteral("AGENCIA"), kNulo}, {QStringLiteral("CHAVE_PIX"), QStringLiteral("pix@transp")}}, ""},
        Pagamento{"a PIX key with a branch and no bank", {{QStringLiteral("CODIGO_BANCO"), kNulo}, {QStringLiteral("CHAVE_PIX"), QStringLiteral("pix@transp")}}, ""},
        Pagamento{"a bank without branch nor PIX key", {{QStringLiteral("AGENCIA"), kNulo}},
                  "É obrigatório informar a Agência. Por favor, verifique!"},
        Pagamento{"a branch without bank nor PIX key", {{QStringLiteral("CODIGO_BANCO"), kNulo}},
                  "É obrigatório informar o Código do Banco. Por favor, verifique!"},
        Pagamento{"institution, PIX key and no bank",
                  {{QStringLiteral("CODIGO_BANCO"), kNulo}, {QStringLiteral("AGENCIA"), kNulo}, {QStringLiteral("CNPJ_EPEF"), kCnpjValido},
                   {QStringLiteral("CHAVE_PIX"), QStringLiteral("pix@transp")}},
                  ""},
        Pagamento{"institution without PIX key",
                  {{QStringLiteral("CODIGO_BANCO"), kNulo}, {QStringLiteral("AGENCIA"), kNulo}, {QStringLiteral("CNPJ_EPEF"), kCnpjValido}},
                  "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\"."},
        Pagamento{"an invalid institution CNPJ",
                  {{QStringLiteral("CODIGO_BANCO"), kNulo}, {QStringLiteral("AGENCIA"), kNulo},
                   {QStringLiteral("CNPJ_EPEF"), QStringLiteral("11222333000182")}, {QStringLiteral("CHAVE_PIX"), QStringLiteral("pix")}},
                  "CNPJ Inválido. Por favor, verifique!"},
        Pagamento{"contract 0", {{QStringLiteral("VALOR_CONTRATO"), 0}},
                  "É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"},
        Pagamento{"contract empty", {{QStringLiteral("VALOR_CONTRATO"), kNulo}},
                  "É necessário informar o Valor Contrato. Por favor, verifique!"}));

TEST_F(PagamentoTest, DeletingAPaymentRemovesItsComponentsAndInstalments) {
  // Two components and one instalment give the three counts different weights, so "1/2/1" shows at
  // once which table was touched.
  pagamento(1, 1, 1000, 0, {600, 400}, {{QStringLiteral("10/03/2024"), 1000}});
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    ASSERT_EQ(e.Q_PagamentoFrete.recordCount(), 1);
    EXPECT_TRUE(e.B_ExcluiPagFrete->isEnabled());
    script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrNo);
    e.B_ExcluiPagFrete->click();
    // Read after the answer No: the question has to come before any delete, so all four rows are
    // still stored.
    EXPECT_EQ(conta(1), QStringLiteral("1/2/1"));
    script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    e.B_ExcluiPagFrete->click();
    // The details must go with the payment, and at once: the counts are read while the editor is
    // still open and nothing else has been saved.
    EXPECT_EQ(conta(1), QStringLiteral("0/0/0"));
    // With no payment left there is nothing to edit or delete, so both buttons must switch off
    // without the editor being reopened.
    EXPECT_FALSE(e.B_ExcluiPagFrete->isEnabled());
    EXPECT_FALSE(e.B_ModPagFrete->isEnabled());
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(PagamentoTest, ClosingNeedsComponentsAndInstalmentsToAddUp) {
  // The contract is 1000 in all cases. Components may fall short by one cent: 600 + 399.99 passes
  // and 600 + 399.98 does not. A term payment must also reach the contract with its instalments
  // and advance: 200 + 500 + 300 is 1000, while 200 + 500 stops at 700.
  const struct {
    const char* caso;
    int tipo;
    double adiantamento;
    std::vector<double> componentes;
    std::vector<std::pair<QString, double>> parcelas;
    const char* mensagem;
  } casos[] = {
      {"600.00 + 399.99", 0, 0, {600, 399.99}, {}, ""},
      {"600.00 + 399.98", 0, 0, {600, 399.98}, {},
       "O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!"},
      {"no components", 0, 0, {}, {}, "O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!"},
      {"term: advance 200 and 500 + 300", 1, 200, {1000}, {{QStringLiteral("10/03/2024"), 500}, {QStringLiteral("10/04/2024"), 300}}, ""},
      {"term without instalments", 1, 200, {1000}, {},
       "Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!"},
      {"term: advance 200 and 500", 1, 200, {1000}, {{QStringLiteral("10/03/2024"), 500}},
       "Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o Adiantamento ser igual ao Valor do"
       " Contrato. Por favor, verifique!"},
  };
  // Payments are stored under ids 1 to 6 in table order, and the loop below pairs them with the
  // cases by record position. The dataset therefore has to list them in that same order.
  int id = 0;
  for (const auto& c : casos)
    pagamento(++id, c.tipo, 1000, c.adiantamento, c.componentes, c.parcelas);
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    // Created but not shown: the check can be called on its own, and it reads the payment that is
    // current in the editor's dataset.
    auto* d = zorda::ui::create<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(&e, &e.Q_PagamentoFrete);
    int linha = 0;
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      // Moving the payment record must bring its components and instalments along, as the check
      // adds up those of the current payment.
      e.Q_PagamentoFrete.setRecNo(++linha);
      // The check returns its text and leaves showing it to the caller, so nothing is queued in
      // the script here. An empty text means that the payment may be closed.
      EXPECT_EQ(d->VerificaFechamento(), QString::fromUtf8(c.mensagem));
    }
    d->Free();
  });
  EXPECT_EQ(script.verify(), QString());
}

// Leaving the dialog of a stored term payment whose instalments were deleted.
const QString kSemParcela =
    QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");

TEST_F(PagamentoTest, PaymentDialogRules) {
  // Starts consistent, with 200 + 500 + 300 matching the contract of 1000, so the message on
  // leaving the dialogs below is caused by the test's own deletion of the instalments.
  pagamento(1, 1, 1000, 200, {1000}, {{QStringLiteral("10/03/2024"), 500}, {QStringLiteral("10/04/2024"), 300}});
  const QString parcelas = QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO");
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = e.Q_PagamentoFrete;
    // The explicit reference return type is needed: without it the lambda would deduce a value
    // type and try to hand back a copy instead of the dataset's own field.
    auto f = [&q](const char* c) -> zorda::data::Field& { return q.fieldByName(QLatin1String(c)); };
    // Switching to cash with instalments: No keeps the term, Yes deletes them and zeroes the advance.
    dialogo(script, e, [&](TF_Faturamento_Detalhe_RomaneioPagamentoFrete& d) {
      EXPECT_TRUE(d.tabPagamentoPrazo->TabVisible());
      f("TIPO_PAGAMENTO").setValue(0);
      const QString pergunta = QStringLiteral("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar"
                                              " Será Apagada.");
      script.expectMessage(pergunta, mrNo);
      // The exit handler asks because two instalments are stored. On No it has to put the type
      // back to 1, otherwise the screen would show cash with instalments still there.
      d.DBLK_TipoPagamentoExit(d.DBLK_TipoPagamento);
      EXPECT_EQ(f("TIPO_PAGAMENTO").asInteger(), 1);
      EXPECT_EQ(committed(parcelas), QStringLiteral("2"));
      f("TIPO_PAGAMENTO").setValue(0);
      script.expectMessage(pergunta, mrYes);
      d.DBLK_TipoPagamentoExit(d.DBLK_TipoPagamento);
      // The instalments are deleted and committed at once, while the change to cash is still
      // pending. When the helper cancels that change, the stored payment is a term payment without
      // instalments, which is why both dialogs here end with that message.
      EXPECT_EQ(committed(parcelas), QStringLiteral("0"));
      EXPECT_EQ(f("VALOR_ADIANTAMENTO").asFloat(), 0);
      EXPECT_FALSE(d.tabPagamentoPrazo->TabVisible());
      EXPECT_FALSE(d.DBCkB_AntecipaAdiantamento->isEnabled());
    }, kSemParcela);
    // A bank after a CNPJ clears the CNPJ; a CNPJ after bank data clears the bank and locks it.
    dialogo(script, e, [&](TF_Faturamento_Detalhe_RomaneioPagamentoFrete& d) {
      f("CNPJ_EPEF").setValue(kCnpjValido);
      // Bank 1 is still in the row when the CNPJ is set, and leaving the bank field lets the bank
      // win. The same exit looks up the bank's name and locks the CNPJ field.
      d.DBEBancoExit(d.DBEBanco);
      EXPECT_TRUE(f("CNPJ_EPEF").isNull());
      EXPECT_EQ(f("NOME_BANCO").asString(), QStringLiteral("Banco Um"));
      EXPECT_FALSE(d.DBECNPJ->isEnabled());
      f("CNPJ_EPEF").setValue(kCnpjValido);
      // The opposite direction: leaving the CNPJ field lets the CNPJ win. The name and the branch
      // digit must be emptied along with the bank and branch, or parts of the old bank would stay
      // in the payment.
      d.DBECNPJExit(d.DBECNPJ);
      for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
        EXPECT_TRUE(f(c).isNull()) << c;
      EXPECT_FALSE(d.DBEBanco->isEnabled());
      // An unknown bank is refused and cleared.
      f("CNPJ_EPEF").clear();
      // The CNPJ is emptied first so that only the unknown bank is at issue. The code must be
      // cleared as well as refused, so that it cannot be saved by a later action.
      f("CODIGO_BANCO").setValue(9);
      script.expectMessage(QStringLiteral("Banco não encontrado. Por favor, verifique!"));
      EXPECT_ANY_THROW(d.DBEBancoExit(d.DBEBanco));
      EXPECT_TRUE(f("CODIGO_BANCO").isNull());
    }, kSemParcela);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(PagamentoTest, InstalmentAndComponentChecks) {
  // The contract of 1000 is covered by the components but not by the single instalment of 500, so
  // the close check at the end gets past the components and stops at the instalments.
  pagamento(1, 1, 1000, 0, {1000}, {{QStringLiteral("10/03/2024"), 500}});
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    dialogo(script, e, [&](TF_Faturamento_Detalhe_RomaneioPagamentoFrete& d) {
      auto& p = d.Q_InformacoesPagPrazo;
      // The stored instalment falls due on 10/03/2024. The 9th lies before it and is refused,
      // while the 10th itself is accepted, so equal due dates are allowed.
      for (const auto& [data, mensagem] : std::vector<std::pair<QDate, QString>>{
               {QDate(2024, 3, 9), QStringLiteral("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por"
                                                  " favor, verifique!")},
               {QDate(2024, 3, 10), QString()}}) {
        p.insert();
        p.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(data);
        p.fieldByName(QStringLiteral("VALOR_PARCELA")).setValue(100);
        if (mensagem.isEmpty()) {
          p.post();
          EXPECT_EQ(p.state(), zorda::data::DataSetState::Browse);
        } else {
          script.expectMessage(mensagem);
          EXPECT_ANY_THROW(p.post());
          // The refused row is still open for input and has to be dropped before the loop can
          // insert the next one.
          p.cancel();
        }
      }
      // Throws away the accepted instalment of 100, which was posted to the cache alone. The
      // stored sum stays at 500 for the close check.
      p.cancelUpdates();
      auto& c = d.Q_ComponentesPagFrete;
      c.insert();
      // Type "99" is the one that needs a description. The refused row stays open, so adding the
      // description and posting again completes the same row.
      c.fieldByName(QStringLiteral("TIPO_COMPONENTE")).setValue(QStringLiteral("99"));
      c.fieldByName(QStringLiteral("VALOR_COMPONENTE")).setValue(10);
      script.expectMessage(QStringLiteral("É necessário informar a Descrição. Por favor, verifique!"));
      EXPECT_ANY_THROW(c.post());
      c.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Escolta"));
      c.post();
      EXPECT_EQ(c.state(), zorda::data::DataSetState::Browse);
      c.cancelUpdates();
      // The component dialog: "99" opens the description; another type closes and clears it.
      auto* comp = zorda::ui::create<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(&d, &c);
      c.insert();
      c.fieldByName(QStringLiteral("TIPO_COMPONENTE")).setValue(QStringLiteral("99"));
      // The handler is called as if the list had just closed. It reads the type from the dataset,
      // so the value has to be set before the call.
      comp->DBLK_TipoComponenteCloseUp(comp->DBLK_TipoComponente);
      EXPECT_TRUE(comp->DBEDescricao->isEnabled());
      c.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Escolta"));
      c.fieldByName(QStringLiteral("TIPO_COMPONENTE")).setValue(QStringLiteral("04"));
      comp->DBLK_TipoComponenteCloseUp(comp->DBLK_TipoComponente);
      EXPECT_FALSE(comp->DBEDescricao->isEnabled());
      // Changing away from "99" must also empty the description; with the field disabled the user
      // could not remove the text any more.
      EXPECT_TRUE(c.fieldByName(QStringLiteral("DESCRICAO")).isNull());
      c.cancel();
      comp->Free();
    }, QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o Adiantamento ser"
                      " igual ao Valor do Contrato. Por favor, verifique!"));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EncerramentoTest, TollVoucherNeedsItsValueNotItsType) {
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = e.Q_CteValePedagio;
    q.insert();
    q.fieldByName(QStringLiteral("FORNECEDOR_CNPJ")).setValue(kCnpjValido);
    q.fieldByName(QStringLiteral("NUM_COMPROVANTE")).setValue(QStringLiteral("123"));
    q.fieldByName(QStringLiteral("RESPONSAVEL_CNPJ")).setValue(kCnpjValido);
    // Value and type are both empty at this post, and the message asks for all fields. Once the
    // value is filled in the row is accepted with the type still null, so the type is outside the
    // rule.
    script.expectMessage(QStringLiteral("Todos os campos são de preenchimento obrigatório"));
    EXPECT_ANY_THROW(q.post());
    q.fieldByName(QStringLiteral("VALOR")).setValue(45.5);
    q.post();
    // The post leaves the row in the cache. applyUpdates sends it to the database and
    // commitUpdates then clears the cache, so the editor's exit has nothing left to write.
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(committed(QStringLiteral("SELECT VALOR || '/' || NVL(TIPO, '-') FROM ZORDA_FIS.ROMANEIO_VALE_PEDAGIO")), QStringLiteral("45.5/-"));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EncerramentoTest, TollVoucherDialogStoresWhatIsTypedInUpperCase) {
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_RomaneioValePedagio"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Faturamento_Detalhe_RomaneioValePedagio&>(f);
      EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes CT-e Vale Pedagio"));
      // All four inputs must be upper case, and the object name printed on failure tells which one
      // is not.
      for (TDBEdit* ed : {d.edtCnpjFornecedor, d.edtNumComprovante, d.edtCnpjResponsavel, d.edtValor})
        EXPECT_EQ(ed->CharCase, TEditCharCase::ecUpperCase) << ed->objectName().toStdString();
      // The fields can be set without calling insert(): the editor's button has already opened the
      // new row before it shows the dialog.
      auto& q = e.Q_CteValePedagio;
      q.fieldByName(QStringLiteral("FORNECEDOR_CNPJ")).setValue(kCnpjValido);
      q.fieldByName(QStringLiteral("RESPONSAVEL_CNPJ")).setValue(kCnpjValido);
      q.fieldByName(QStringLiteral("VALOR")).setValue(12.5);
      d.edtNumComprovante->setFocus();
      // Real key events are sent because the upper-casing takes place in the input widget; setting
      // the field's value would go past it.
      QTest::keyClicks(d.edtNumComprovante, QStringLiteral("vp-12a"));
      EXPECT_EQ(d.edtNumComprovante->Text(), QStringLiteral("VP-12A"));
      d.B_Grava->click();
    });
    e.btnInserirValePedagio->click();
    EXPECT_EQ(e.Q_CteValePedagio.recordCount(), 1);
  });
  EXPECT_EQ(script.verify(), QString());
  // Read after the editor has been left without saving, so the voucher must have been stored by
  // the dialog's own save button.
  EXPECT_EQ(committed(QStringLiteral("SELECT NUM_COMPROVANTE FROM ZORDA_FIS.ROMANEIO_VALE_PEDAGIO")), QStringLiteral("VP-12A"));
}

// ---------------------------------------------------------------- warehouse return file

class ArmazemTest : public EncerramentoTest {
 protected:
  // Builds the chain the import follows: the load points to warehouse 5 and return note 900, the
  // warehouse points to layout 1, and the layout describes the columns. Entity 80 joins the
  // warehouse to the supplier of the note.
  void SetUp() override {
    EncerramentoTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, TIPO_ENTIDADE) VALUES (80, 'Armazém Porto', 1, 'J')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (50, 'Armazém Porto', 80)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA)"
                        " VALUES (900, 4512, 50, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, DESCRICAO, ID_ENTIDADE, ID_LAYOUT_INTEGRACAO_RET_FAT)"
                        " VALUES (5, 'Armazém Porto', 80, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP, DESCRICAO) VALUES (1, 1, 'Retorno')"));
    int id = 0;
    // Start positions count from 1 and the fields touch each other: 1+6=7, 7+6=13, 13+4=17,
    // 17+8=25, so a line is 36 characters long. These widths must match the format in linha(), or
    // every field after the difference is read from the wrong columns.
    for (const auto& [nome, inicio, tamanho] : std::vector<std::tuple<const char*, int, int>>{
             {"SEQUENCIAL_PEDIDO", 1, 6}, {"CODIGO_PRODUTO", 7, 6}, {"QUANTIDADE", 13, 4}, {"PESO", 17, 8}, {"CODIGO_BARRA", 25, 12}})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_CAMPO, ID_LAYOUT_IMP_REGISTRO, NOME, POSICAO_INICIAL, TAMANHO)"
                          " VALUES (:i, 1, :n, :p, :t)"),
           {{QStringLiteral("i"), ++id}, {QStringLiteral("n"), QString::fromLatin1(nome)}, {QStringLiteral("p"), inicio},
            {QStringLiteral("t"), tamanho}});
    // These three columns together make the load a warehouse load. The warehouse tab is shown for
    // it and the import finds both its note and its layout.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A', ID_ARMAZEM_EXPORTACAO = 5, SEQUENCIAL_NOTA_ENTRADA = 900"));
    // A second product of the order, whose code the warehouse writes with leading zeros.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (8, 123, 'Cupim', 5)"));
    // Unlike item 102 this one is not cancelled, so the import has two items to fill. It starts
    // with nothing shipped.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE,"
                        " QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, EXPEDIDO, CANCELADO)"
                        " VALUES (104, 101, 8, 'B', 3, 3, 3, 0, 0, 0, 0)"));
  }
  // One line of the return file: order, product, quantity, weight, bar code in their columns.
  static QByteArray linha(const char* pedido, const char* produto, const char* quantidade, const char* peso, const char* barras) {
    // The widths pad but do not cut, so an argument longer than its column pushes the rest of the
    // line to the right. Numbers are aligned to the right and the bar code to the left.
    return QString::asprintf("%6s%6s%4s%8s%-12s\r\n", pedido, produto, quantidade, peso, barras).toLatin1();
  }
  // The file is flushed and closed when the QFile goes out of scope, before the name is returned
  // to the caller. A second call in one test overwrites the first file.
  QString arquivo(const QByteArray& conteudo) {
    const QString nome = dir.filePath(QStringLiteral("retorno.txt"));
    QFile f(nome);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(conteudo);
    return nome;
  }
  // Item 102 is left out because it is cancelled. Each entry reads "id:shipped quantity/weight",
  // as in "101:5/50".
  QString expedido() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ITEM_PEDIDO || ':' || QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO, ' ')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO <> 102"));
  }
  // Reduces the stored file to "stored" or "null", since the tests care whether the load keeps an
  // imported file and not about its bytes.
  QString guardado() {
    return committed(QStringLiteral("SELECT CASE WHEN ARQUIVO_IMPORTADO IS NULL THEN 'null' ELSE 'stored' END FROM ZORDA_VEN.ROMANEIO"
                                    " WHERE SEQUENCIAL_ROMANEIO = 100"));
  }
  const QString kSucesso = QStringLiteral("Arquivo Importado com Sucesso! ");
};

TEST_F(ArmazemTest, ImportAppliesOptionalInconsistenciesAndUndoes) {
  // The first line gives product 77 a quantity of 5 and 50 kg. The second has letters in its
  // quantity, which counts as 0 instead of stopping the import as letters in a product code do.
  const QString nome = arquivo(linha("000101", "000077", "   5", "  50.000", "B1") + linha("000101", "000123", "  AB", "  12.500", "B2"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabExpedicaoArmazem->TabVisible());
    EXPECT_TRUE(e.grdPedidosArmazenagem->groupTexts().contains(QStringLiteral("Pedido: 101")));  // the items by order
    EXPECT_EQ(e.B_importar->text(), QStringLiteral("&Importar"));
    EXPECT_FALSE(e.B_Detalhes->isEnabled());
    // The file dialog is answered before the message, in the order in which the import raises
    // them.
    script.expectFile(QStringList{nome});
    script.expectMessage(kSucesso);
    e.B_importarClick(e.B_importar);
    // The product "000123" is 123; letters in the quantity count 0.
    EXPECT_EQ(expedido(), QStringLiteral("101:5/50 104:0/12.5"));
    EXPECT_EQ(guardado(), QStringLiteral("stored"));
    EXPECT_EQ(e.B_importar->text(), QStringLiteral("Desfazer &Importar"));
    EXPECT_TRUE(e.TabInconsistencias->TabVisible());
    EXPECT_TRUE(e.B_Detalhes->isEnabled());
    // The return note cannot be changed while a file is imported against it; the undo below makes
    // the field available again.
    EXPECT_FALSE(e.DBEditNotaRetorno->isEnabled());
    // Three inconsistencies are recorded and none has TIPO 'O', which is why the file was applied
    // in spite of them.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '/' || SUM(DECODE(TIPO, 'O', 1, 0)) FROM ZORDA_VEN.ROMANEIO_DIVERGENCIA")),
              QStringLiteral("3/0"));
    // The work rows went with the commit: a next import on this connection starts empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM")), QStringLiteral("0"));
    // Undo.
    e.B_importarClick(e.B_importar);
    EXPECT_EQ(guardado(), QStringLiteral("null"));
    // The undo sets quantity and weight to zero. It does not bring back the 10 boxes and 100 kg
    // that item 101 had before the import.
    EXPECT_EQ(expedido(), QStringLiteral("101:0/0 104:0/0"));
    EXPECT_EQ(e.B_importar->text(), QStringLiteral("&Importar"));
    EXPECT_FALSE(e.TabInconsistencias->TabVisible());
    EXPECT_TRUE(e.DBEditNotaRetorno->isEnabled());
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EncerramentoTest, WarehouseBoxesGroupedByOrderAndProductWithGroupSums) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (8, 88, 'Picanha')"));
  pedido(105, 100, QStringLiteral("A"));
  // Columns are box id, item, product, weight, box number, lot and quantity. Order 101 has two
  // boxes of product 7 and one of product 8, order 105 has one of product 7, so groups of both one
  // and several boxes occur on both levels.
  const char* caixas[] = {"(1, 101, 7, 10, 'C1', 'L1', 1)", "(2, 101, 7, 12.5, 'C2', 'L2', 1)", "(3, 101, 8, 5.25, 'C3', 'L3', 1)",
                          "(4, 105, 7, 7, 'C4', 'L4', 1)"};
  for (const char* c : caixas)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO,"
                        " NUMERO_CAIXA, ID_LOTE, QUANTIDADE) VALUES ") + QLatin1String(c));
  auto* d = create<TF_Faturamento_Detalhe_Romaneio_Remessa>(TApplication::current());
  // The parameter has to be set before the query is opened. The dialog is used without an editor,
  // so the test plays the caller's part.
  d->Q_Item_Pedido_Lote.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(100);
  d->Q_Item_Pedido_Lote.open();
  auto* g = d->grdItens;
  // Collapsed first, so the expanded lines read below must come from FormShow and not from the
  // grid's initial state.
  g->FullCollapse();
  d->FormShow(d);  // every group expanded
  QStringList linhas;
  // Column 0 is the quantity and column 1 the weight. The "= " prefix marks group totals, which
  // would otherwise look like box rows.
  for (int l = 0; l < g->model()->rowCount(); ++l)
    linhas << (g->isGroupFooterLine(l) ? QStringLiteral("= ") : QString()) + g->model()->data(g->model()->index(l, 0)).toString() +
                  QStringLiteral("|") + g->model()->data(g->model()->index(l, 1)).toString();
  // Product 77 of order 101 adds up to 10 + 12.5 = 22.5 in 2 boxes; with the 5.25 of product 88
  // the order comes to 27.75 in 3. Order 105 shows the same total twice, once for its product and
  // once for itself.
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("- Pedido: 101|"), QStringLiteral("  - Produto: 77 - Alcatra|"),
                                 QStringLiteral("1|12,500"), QStringLiteral("1|10,000"), QStringLiteral("= 2|22,500"),
                                 QStringLiteral("  - Produto: 88 - Picanha|"), QStringLiteral("1|5,250"),
                                 QStringLiteral("= 1|5,250"), QStringLiteral("= 3|27,750"), QStringLiteral("- Pedido: 105|"),
                                 QStringLiteral("  - Produto: 77 - Alcatra|"), QStringLiteral("1|7,000"),
                                 QStringLiteral("= 1|7,000"), QStringLiteral("= 1|7,000")}));
  // The grid's own footer covers both orders: 27.75 + 7 = 34.75 in 4 boxes.
  EXPECT_EQ(g->footerTextOf(QStringLiteral("QUANTIDADE")) + QStringLiteral("|") + g->footerTextOf(QStringLiteral("PESO")),
            QStringLiteral("4|34,750"));
  d->Free();
}

TEST_F(ArmazemTest, MandatoryInconsistenciesKeepTheFileUnapplied) {
  // The first line would fit on its own. The second names order 999, which is not on the load, and
  // that is enough to hold back the whole file.
  const QString nome = arquivo(linha("000101", "000077", "   5", "  50.000", "B1") + linha("000999", "000077", "   1", "  10.000", "B2"));
  OutraSessao outra(path);
  // Starts as a text that fails the comparison below. If the message never appears the callback
  // does not run, and the test reports that instead of passing on an empty string.
  QString escrita = QStringLiteral("a mensagem não foi mostrada");
  ScriptComAcao script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    script.expectFile(QStringList{nome});
    // Shown after the import's commit: another workstation's write goes through while the user reads it.
    script.duranteMensagem(QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "),
                           [&] { escrita = outra.escreve(QStringLiteral("armazem")); });
    script.expectMessage(QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "));
    e.B_importarClick(e.B_importar);
    // An empty text means that the other session's write went through, so the import held no lock
    // on what it wrote while the message was open.
    EXPECT_EQ(escrita, QString());
    // Item 101 still has its seeded 10 boxes and 100 kg, so not even the first, matching line was
    // applied.
    EXPECT_EQ(expedido(), QStringLiteral("101:10/100 104:0/0"));  // not applied
    EXPECT_EQ(guardado(), QStringLiteral("stored"));
    // The file is kept although it was not applied, so the button offers the undo. The details
    // stay disabled, as there are no applied boxes to show.
    EXPECT_EQ(e.B_importar->text(), QStringLiteral("Desfazer &Importar"));
    EXPECT_FALSE(e.B_Detalhes->isEnabled());
    EXPECT_TRUE(e.TabInconsistencias->TabVisible());
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ArmazemTest, LettersInTheProductCodeRollTheWholeImportBack) {
  // Letters are tolerated in a quantity, but not in a product code. The bad line comes second, so
  // the first one has already been read when the import fails.
  const QString nome = arquivo(linha("000101", "000077", "   5", "  50.000", "B1") + linha("000101", "0A0077", "   1", "  10.000", "B2"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    script.expectFile(QStringList{nome});
    // No message is queued: the failure reaches the caller as an exception alone.
    EXPECT_ANY_THROW(e.B_importarClick(e.B_importar));
    EXPECT_EQ(guardado(), QStringLiteral("null"));
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO_DIVERGENCIA")), QStringLiteral("0"));
    EXPECT_EQ(e.B_importar->text(), QStringLiteral("&Importar"));
    // The import must close its transaction on the way out of the failure. One left open would
    // hold its locks and take in the user's next changes.
    EXPECT_FALSE(dm->Database1.inTransaction());
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ArmazemTest, WithoutAQuantityFieldEachLineIsOneUnit) {
  // Takes the quantity out of the layout, not out of the lines: linha() still writes four blanks,
  // so weight and bar code keep their positions.
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.LAYOUT_IMP_CAMPO WHERE NOME = 'QUANTIDADE'"));
  const QString nome = arquivo(linha("000101", "000077", "", "  50.000", "B1") + linha("000101", "000077", "", "  40.000", "B2"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto* g = e.grdPedidosArmazenagem;
    // Collapsed before the import, so an expanded first line afterwards proves that the import
    // refreshed the grid.
    g->FullCollapse();
    script.expectFile(QStringList{nome});
    script.expectMessage(kSucesso);
    e.B_importarClick(e.B_importar);
    EXPECT_TRUE(g->lineExpanded(0));  // the orders shown again, expanded
    // Two lines of one unit each give 2, and 50 + 40 kg give 90. The lines for the same product
    // are added up, not replaced by the last one.
    EXPECT_EQ(expedido(), QStringLiteral("101:2/90 104:0/0"));
    // The bar code of each line becomes the lot of a box row, and the assumed quantity of one is
    // stored there too.
    EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_LOTE || '=' || QUANTIDADE, ' ') WITHIN GROUP (ORDER BY ID_LOTE)"
                                       " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE")),
              QStringLiteral("B1=1 B2=1"));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ArmazemTest, ACommaIsNoPartOfANumberOfTheFile) {
  // A weight written with a decimal comma is not a number (0), not the same digits read in thousands.
  const QString nome = arquivo(linha("000101", "000077", "   5", "  50,000", "B1"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    script.expectFile(QStringList{nome});
    script.expectMessage(kSucesso);
    e.B_importarClick(e.B_importar);
    // The quantity is still taken from the same line: an unreadable weight spoils itself alone,
    // and the import reports success.
    EXPECT_EQ(expedido(), QStringLiteral("101:5/0 104:0/0"));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ArmazemTest, NoReturnNoteOrNoLayoutStopsBeforeWriting) {
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    // Layout 2 has no record definition. It is switched while the editor is open, so the layout
    // must be looked up when the button is pressed.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ARMAZEM_EXPORTACAO SET ID_LAYOUT_INTEGRACAO_RET_FAT = 2"));
    script.expectMessage(QStringLiteral("É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! "));
    EXPECT_ANY_THROW(e.B_importarClick(e.B_importar));
    // The layout is still the unusable one at this point, yet the message is about the note, so
    // the note is checked ahead of the layout.
    edita("SEQUENCIAL_NOTA_ENTRADA", QVariant());
    script.expectMessage(QStringLiteral("É necessário informar a Nota de Retorno! "));
    EXPECT_ANY_THROW(e.B_importarClick(e.B_importar));
    EXPECT_EQ(guardado(), QStringLiteral("null"));
  });
  EXPECT_EQ(script.verify(), QString());
}

// ---------------------------------------------------------------- export batch-formation links

class RemessaLoteTest : public EncerramentoTest {
 protected:
  // Prepares a shipment of 100 units on note 4400 of which 30 are already linked to an order of
  // another load. Material 500 ties the product to the invoice item, and CFOP 5504 ties that item
  // to an operation marked for batch formation.
  void SetUp() override {
    EncerramentoTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, VENDA_EXPORTACAO_LOTE)"
                        " VALUES (3, 'Exportação lote', 1)"));
    // Puts order 101 into the export-batch category. Orders without it are not found by the
    // dialog.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE SEQUENCIAL_PEDIDO = 101"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET NOME_FANTAZIA = 'Importadora', RAZAO_SOCIAL = 'Importadora SA'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_MATERIAL = 500"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, REMESSA_FORMACAO_LOTE) VALUES (5504, 'Formação de lote', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, NOME_DEST)"
                        " VALUES (300, 1, 'A', 4400, 'Trading Porto')"));
    // These 100 units are the ceiling from which the links of other orders are taken off.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, QUANTIDADE, CFOP) VALUES (1, 300, 500, 100, '5504')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, ID_NOTA_FISCAL, NOTA_SAIDA, SERIE,"
                        " CODIGO_CLIENTE) VALUES (300, 1, 'F', 300, 4400, '1', 1)"));
    // Another export order already took 30 of the shipment.
    romaneio(200, 1, hoje);
    pedido(201, 200, QStringLiteral("A"), 10, 3);
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, QUANTIDADE = 30 WHERE SEQUENCIAL_ITEM_PEDIDO = 201"));
    // The link of 30 belongs to item 201 on load 200. It must survive each confirmation and
    // deletion in the tests, so it appears in all the expected link lists.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL,"
                        " QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (900, 201, 500, 30, 'RE-0', 300)"));
    // Leaves order 101 with one item, so that the dialog shows a single row unless a test adds
    // another.
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 102"));
  }
  void dialogo(ScriptedMessages& script, const std::function<void(TF_FaturamentoRemessaFormacaoLote&)>& act) {
    auto* d = zorda::ui::create<TF_FaturamentoRemessaFormacaoLote>(&app);
    // The load must be set before ShowModal, because the dialog fills in the order while it is
    // opening.
    d->FSequencialRomaneio = 100;
    script.expectModal(QStringLiteral("TF_FaturamentoRemessaFormacaoLote"),
                       [&](TForm& f) { act(dynamic_cast<TF_FaturamentoRemessaFormacaoLote&>(f)); });
    // Returns once the scripted handler is done and the dialog has closed; only then is it freed,
    // so `act` works on a live dialog.
    d->ShowModal();
    d->Free();
  }
  // Lists the links of all loads as "item:quantity/RE", sorted by item and then by link id, so
  // that a duplicate link for one item would show up.
  QString vinculos() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ITEM_PEDIDO || ':' || QUANTIDADE_EXPORTADA || '/' || NUMERO_RE, ' ')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO, ID_ITEM_PEDIDO_EXPORTACAO) FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO"));
  }
  // Reads from the row that is current at the moment of the call, so callers position the dataset
  // first.
  static QString campo(TF_FaturamentoRemessaFormacaoLote& d, const char* nome) {
    return d.Q_Itens.fieldByName(QLatin1String(nome)).asString();
  }
};

TEST_F(RemessaLoteTest, TheOrderFillsItselfAndConfirmingReplacesThatItemsLinksOnly) {
  ScriptedMessages script;
  // The second round runs on the links written by the first. It has to replace the 70 by 50, where
  // adding would leave two entries for item 101.
  for (const char* exportado : {"70", "50"}) {
    SCOPED_TRACE(exportado);
    dialogo(script, [&](TF_FaturamentoRemessaFormacaoLote& d) {
      // Order 101 is the load's single order here, so the dialog picks it without being asked.
      EXPECT_EQ(d.edtPedido->Value(), 101);
      EXPECT_EQ(d.txtPedido->text(), QStringLiteral("Importadora"));
      // The RE number is copied into the item rows, so it stays disabled until a shipment has
      // brought those rows in.
      EXPECT_FALSE(d.edtNumeroRE->isEnabled());
      // The shipment chosen in its lookup.
      d.FIDNotaFiscal = 300;
      // The exit handler loads by the note's id, which the lookup would have set, and fills in
      // number and name itself.
      d.edtNFeLoteExit(d.edtNFeLote);
      ASSERT_EQ(d.Q_Itens.recordCount(), 1);
      EXPECT_EQ(d.edtNFeLote->Value(), 4400);
      EXPECT_EQ(d.txtNFeLote->text(), QStringLiteral("Trading Porto"));
      // The balance is 70 in both rounds, although the first one stored 70 for this very item. The
      // item's own link is not deducted, or it could not be edited again.
      EXPECT_EQ(campo(d, "SALDO_REMESSA"), QStringLiteral("70"));  // 100 shipped, 30 taken by the other order
      EXPECT_TRUE(d.edtNumeroRE->isEnabled());
      d.edtNumeroRE->setText(QStringLiteral("RE-1"));
      d.edtNumeroREExit(d.edtNumeroRE);
      EXPECT_EQ(campo(d, "NUMERO_RE"), QStringLiteral("RE-1"));
      // More than "Qtde Lote" is refused and the row reverts.
      d.Q_Itens.edit();
      // The row starts with the full 70 as its exported quantity. Ten more than that is refused at
      // the post, and the value returns to 70 instead of staying at 80.
      d.Q_Itens.fieldByName(QStringLiteral("QTDE_EXPORTADA")).setValue(80);
      script.expectMessage(QStringLiteral("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! "));
      EXPECT_ANY_THROW(d.Q_Itens.post());
      EXPECT_EQ(campo(d, "QTDE_EXPORTADA"), QStringLiteral("70"));
      d.Q_Itens.edit();
      d.Q_Itens.fieldByName(QStringLiteral("QTDE_EXPORTADA")).setValue(QString::fromLatin1(exportado).toDouble());
      d.Q_Itens.post();
      d.B_ConfirmarClick(d.B_Confirmar);
    });
    // The other order's link stays; this item's earlier link is replaced.
    EXPECT_EQ(vinculos(), QStringLiteral("101:%1/RE-1 201:30/RE-0").arg(QLatin1String(exportado)));
  }
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(RemessaLoteTest, RefusesAnOrderOutsideExportBatchesAndFillsOnlyEmptyREs) {
  // A second item for order 101, so that one row can carry its own RE number and the other can be
  // left empty.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE,"
                      " QUANTIDADE) VALUES (105, 101, 7, 'B', 5)"));
  pedido(106, 100, QStringLiteral("A"));  // an order of the load whose category is not an export-batch sale
  ScriptedMessages script;
  dialogo(script, [&](TF_FaturamentoRemessaFormacaoLote& d) {
    // Order 106 counts as well, although its category keeps it out of export batches: with two
    // orders on the load nothing is filled in.
    EXPECT_EQ(d.edtPedido->Value(), 0);  // two orders: the user chooses
    for (int outro : {201, 106}) {  // an export order of another load; an order of the load outside export batches
      SCOPED_TRACE(outro);
      d.edtPedido->setValue(outro);
      script.expectMessage(QStringLiteral("Atenção! Pedido não localizado. Por favor verifique! "));
      // Both refusals use the same text, so the dialog does not tell a foreign order from one of
      // the wrong category.
      EXPECT_ANY_THROW(d.edtPedidoExit(d.edtPedido));
    }
    d.edtPedido->setValue(101);
    d.edtPedidoExit(d.edtPedido);
    // The enter handler runs before the number is typed, as it would for a user. Here the shipment
    // is found by its number 4400, not by an id from the lookup.
    d.edtNFeLoteEnter(d.edtNFeLote);
    d.edtNFeLote->setValue(4400);
    d.edtNFeLoteExit(d.edtNFeLote);
    ASSERT_EQ(d.Q_Itens.recordCount(), 2);
    d.Q_Itens.first();
    d.Q_Itens.edit();
    // The first row gets its own number before the general one is entered, so the list below shows
    // whether the general number overwrites it.
    d.Q_Itens.fieldByName(QStringLiteral("NUMERO_RE")).setValue(QStringLiteral("RE-X"));
    d.Q_Itens.post();
    d.edtNumeroRE->setText(QStringLiteral("RE-2"));
    d.edtNumeroREExit(d.edtNumeroRE);
    QStringList re;
    for (d.Q_Itens.first(); !d.Q_Itens.eof(); d.Q_Itens.next())
      re << campo(d, "NUMERO_RE");
    EXPECT_EQ(re, (QStringList{QStringLiteral("RE-X"), QStringLiteral("RE-2")}));
  });
  EXPECT_EQ(script.verify(), QString());
  // The dialog was left without the confirm button, so the typed numbers must not have reached the
  // table.
  EXPECT_EQ(vinculos(), QStringLiteral("201:30/RE-0"));  // cancelled: nothing written
}

TEST_F(RemessaLoteTest, EditorListsTheLinksOfAnExportBatchLoad) {
  // A link of 20 units for this load's item, written by SQL because this test is about the
  // editor's list and not about the entry dialog.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL,"
                      " QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA) VALUES (901, 101, 500, 20, 'RE-1', 300)"));
  ScriptedMessages script;
  editor(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabRemessaFormacaoLote->TabVisible());
    ASSERT_EQ(e.Q_ItemPedidoExportacao.recordCount(), 1);
    auto f = [&e](const char* c) { return e.Q_ItemPedidoExportacao.fieldByName(QLatin1String(c)).asString(); };
    // 100 shipped less the 30 of the other order. The 20 of this link are not taken off, in line
    // with the entry dialog's balance.
    EXPECT_EQ(f("QUANTIDADE_ENVIADA"), QStringLiteral("70"));
    EXPECT_EQ(f("QUEBRA_1_PEDIDO"), QStringLiteral("101 - Importadora SA"));
    // Only the beginning and the end are compared, because the issue date stands between them.
    EXPECT_TRUE(f("GRUPO_2_NOTA").startsWith(QStringLiteral("Formação Lote  - 4400 - Série: 1 - Emissão: ")));
    EXPECT_TRUE(f("GRUPO_2_NOTA").endsWith(QStringLiteral(" -  Cliente:Importadora SA")));
    // The list shows the link under its order's and its shipment's group rows, expanded.
    auto* g = e.grdRemessaFormacaoLote;
    // The second group text is indented by two blanks, which is how the nesting under the order is
    // recognised.
    const QStringList grupos = g->groupTexts();
    ASSERT_EQ(grupos.size(), 2);
    EXPECT_EQ(grupos[0], QStringLiteral("Pedido: 101 - Importadora SA"));
    EXPECT_EQ(grupos[1], QStringLiteral("  NFe: ") + f("GRUPO_2_NOTA"));
    EXPECT_EQ(g->lineCount(), 3);
    EXPECT_TRUE(g->lineExpanded(0) && g->lineExpanded(1));
    EXPECT_EQ(g->rowOfLine(2), 0);
    EXPECT_EQ(g->rowText(0, g->columnOfField(QStringLiteral("QUANTIDADE_ENVIADA"))), QStringLiteral("70"));
    EXPECT_EQ(g->columnOfField(QStringLiteral("QUEBRA_1_PEDIDO")), -1);  // shown as group rows only
    // After the entry dialog, left here without confirming, the list is read again with every group expanded.
    g->FullCollapse();
    // The empty handler lets the dialog open and close again. Nothing is confirmed, but the list
    // has to be read again all the same.
    script.expectModal(QStringLiteral("TF_FaturamentoRemessaFormacaoLote"), [](TForm&) {});
    e.btnInserirRemessaFormacaoLoteClick(e.btnInserirRemessaFormacaoLote);
    ASSERT_EQ(g->lineCount(), 3);
    EXPECT_TRUE(g->lineExpanded(0) && g->lineExpanded(1));
    // Unlike the certificates, a link is deleted only after a question.
    script.expectMessage(QStringLiteral("Deseja excluir o registro?"), mrYes);
    e.btnExcluirRemessaFormacaoLoteClick(e.btnExcluirRemessaFormacaoLote);
    // Link 901 is gone from the database at once, and the other order's link to the same shipment
    // remains.
    EXPECT_EQ(vinculos(), QStringLiteral("201:30/RE-0"));
  });
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  // Must be constructed before any widget is created. It takes argc by reference and removes the
  // options it recognises, so GoogleTest afterwards sees just the remaining ones.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
