// The freight bill editor "Detalhes Fretes" opened from the list: the number a new bill proposes, the
// freight value from the price table, the toll, the CFOP by the states, the checks before a save
// (message, page and focused field), the standard observation and a released bill.

#include "fretesfixture.h"

#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_Fretes_CTRC_Detalhe.h"
#include "transport/integrations/U_Frete_CTRC_Nota.h"

#include <QApplication>
#include <functional>

using namespace zorda::framework;
using namespace zorda::transport::integrations;

namespace {

// Each test body runs inside the modal editor, as a callback edita hands to the script.
// Expectations about a message or a nested form have to be registered before the click that raises
// them, and script.verify() after edita tells whether all of them were met.
class FretesDetalheTest : public testes::FretesTest {
 protected:
  // The rows fit together. The state pairs give 5352 inside SP and 6352 from SP to PR, tables 5
  // and 6 differ in value, type and toll, and tax situations 10 and 20 differ in whether a
  // reduction is due. Changing a figure here changes the expected values of several tests below.
  void SetUp() override {
    FretesTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('SP', 'SAO PAULO')");
    exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('PR', 'PARANA')");
    exec("INSERT INTO ZORDA_VEN.NATUREZA_OPERACAO_FRETE (ID_NATUREZA_OPERACAO_FRETE, UF_REMETENTE, UF_DESTINATARIO,"
         " CODIGO_NATUREZA_OPERACAO) VALUES (1, 'SP', 'SP', 5352)");
    exec("INSERT INTO ZORDA_VEN.NATUREZA_OPERACAO_FRETE (ID_NATUREZA_OPERACAO_FRETE, UF_REMETENTE, UF_DESTINATARIO,"
         " CODIGO_NATUREZA_OPERACAO) VALUES (2, 'SP', 'PR', 6352)");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (6352, 'FRETE INTER', 'S')");
    // A CFOP that exists but whose OPERACAO is 'E'. The "entry cfop" case needs it to show that
    // being in the table is not enough for a freight bill.
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (1352, 'FRETE ENTRADA', 'E')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_REDUCAO) VALUES"
         " ('10', 'TRIBUTADA', 0)");
    // With CODIGO_TIPO_REDUCAO 1 the save asks for a reduction rate; with 0, as in situation 10,
    // it does not. The "reduction" case switches from one to the other.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_REDUCAO) VALUES"
         " ('20', 'COM REDUCAO', 1)");
    exec("INSERT INTO ZORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, ID_CIDADE, TIPO_FRETE, COMPLEMENTO_CIDADE, VALOR_FRETE,"
         " VALOR_PEDAGIO) VALUES (5, 1, 20, 1, 'LONDRINA CARNE', 87.50, 50)");
    exec("INSERT INTO ZORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, ID_CIDADE, TIPO_FRETE, COMPLEMENTO_CIDADE, VALOR_FRETE,"
         " VALOR_PEDAGIO) VALUES (6, 1, 20, 3, 'LONDRINA SEBO', 8.50, 70)");
    // Vehicle 40 has no RNTRC and is there to be refused; vehicle 41 has one and is the vehicle of
    // the valid bill in preenche.
    exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, UF_PLACA, RNTRC) VALUES (40, 'ABC1D23', 'SP', NULL)");
    exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, UF_PLACA, RNTRC) VALUES (41, 'XYZ9K88', 'SP', '12345678')");
  }
  // The list form is freed before the base class tears down, so it does not outlive what
  // FretesTest prepared for it.
  void TearDown() override {
    if (lista_)
      lista_->Free();
    lista_ = nullptr;
    FretesTest::TearDown();
  }
  // Builds a new list at each call and frees the one before, so a pointer from an earlier call
  // must not be kept. Bills a test wants to open have to be inserted before this runs.
  TF_Fretes_CTRC* lista() {
    if (lista_)
      lista_->Free();
    lista_ = zorda::ui::create<TF_Fretes_CTRC>(&app);
    F_Fretes_CTRC = lista_;
    lista_->Show();
    return lista_;
  }
  // Presses "&Novo" (or "&Altera" on the bill of that number) and hands the editor to act.
  void edita(ScriptedMessages& script, const std::function<void(TF_Fretes_CTRC_Detalhe&)>& act, int numero = 0) {
    // Click returns only when the modal editor has closed, so act and everything it captures by
    // reference are still alive while the callback runs. The expectation is set first because the
    // click opens the form at once. With numero 0 a new bill is made.
    TF_Fretes_CTRC* l = lista();
    // The reference form of dynamic_cast throws if another kind of form opens, so a wrong editor
    // cannot pass unnoticed.
    script.expectModal(QStringLiteral("TF_Fretes_CTRC_Detalhe"), [&](TForm& f) { act(dynamic_cast<TF_Fretes_CTRC_Detalhe&>(f)); });
    if (numero == 0) {
      l->B_Novo->Click();
    } else {
      // Bills are found by NUMERO_CTRC, not by ID_FRETE_CTRC: after frete(1, 7, "P") the argument
      // to pass is 7.
      EXPECT_TRUE(l->Q_Fretes.locate(QStringLiteral("NUMERO_CTRC"), numero));
      l->B_Altera->Click();
    }
  }
  // Enters a field's edit, gives its field the typed value and leaves it.
  static void digita(TF_Fretes_CTRC_Detalhe& e, const char* coluna, const QString& texto) {
    // The value goes straight into the dataset field and the handlers are called by hand. Lookups
    // and derived values, such as the CFOP or the freight value, come from OnExit, so setting the
    // field alone would leave them undone.
    TDBEdit* c = e.campo(QLatin1String(coluna));
    EXPECT_TRUE(c->isEnabled()) << coluna;
    // An edit on a hidden page cannot take the focus, so its page is brought up first. Columns not
    // named here are taken to be on TabCTRC; a test typing into another column of the other two
    // pages has to add it to this choice.
    e.PageControl1->setActivePage(coluna == QLatin1String("ID_CIDADE_COLETA") || coluna == QLatin1String("ID_CIDADE_ENTREGA")
                                      ? e.TabAdicionais
                                  : coluna == QLatin1String("ID_NATUREZA_CARGA") || coluna == QLatin1String("TOTAL_FATURA")
                                      ? e.TabNota
                                      : e.TabCTRC);
    c->setFocus(Qt::OtherFocusReason);
    if (c->OnEnter)
      c->OnEnter(c);
    zorda::data::Field& campo = e.MainTable->fieldByName(QLatin1String(coluna));
    // An empty text clears the field to null instead of storing a string, which is how the save
    // checks are made to see a missing value.
    if (texto.isEmpty())
      campo.clear();
    else
      campo.setAsString(texto);
    if (c->OnExit)
      c->OnExit(c);
  }
  // Reads the editor's dataset, not the database, so it shows values not yet saved. A null field
  // reads as an empty string.
  static QString campo(TF_Fretes_CTRC_Detalhe& e, const char* coluna) {
    return e.MainTable->fieldByName(QLatin1String(coluna)).asString();
  }
  // A bill that passes every check in CT-e mode.
  static void preenche(TF_Fretes_CTRC_Detalhe& e) {
    // Sender and recipient come before the cargo nature because leaving the nature picks the CFOP
    // from their states: 501 in SP and 502 in PR give 6352. Typed the other way round, the nature
    // would find no state and raise a message the script does not expect.
    digita(e, "ID_ENTIDADE_REMETENTE", QStringLiteral("501"));
    digita(e, "ID_ENTIDADE_DESTINATARIO", QStringLiteral("502"));
    digita(e, "ID_NATUREZA_CARGA", QStringLiteral("1"));
    digita(e, "ID_CIDADE_COLETA", QStringLiteral("10"));
    digita(e, "ID_CIDADE_ENTREGA", QStringLiteral("20"));
    digita(e, "TOTAL_FATURA", QStringLiteral("5000"));
    digita(e, "SITUACAO_TRIBUTACAO_ICMS", QStringLiteral("10"));
    digita(e, "CODIGO_VEICULO", QStringLiteral("41"));
  }
  // "&Grava": a refused check ends the save silently after its message.
  static void grava(TF_Fretes_CTRC_Detalhe& e) {
    // A save that succeeds and one refused by a check both return normally from here; only an
    // exception other than the silent abort fails. The caller therefore has to check the message,
    // the focus or the stored row itself.
    try {
      e.B_Grava->Click();
    } catch (...) {
      EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
    }
  }
  // Leaves the editor without saving, as "&Sair" does.
  static void descarta(ScriptedMessages& script, TF_Fretes_CTRC_Detalhe& e) {
    // Meant for an editor holding changes, which a new bill does from the moment it opens. A bill
    // opened and left untouched closes without the question, so those tests click B_Sair directly;
    // using this there would leave an expected message unanswered.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->Click();
  }
  // Owned by the fixture: freed by the next lista() or by TearDown, not by the tests.
  TF_Fretes_CTRC* lista_ = nullptr;
};

// Covers the ways a number is proposed. The editor is always left without saving, so the bills
// inserted at the start are the only ones that can influence the count.
TEST_F(FretesDetalheTest, ANewBillProposesItsNumberBySeriesAndEnvironment) {
  struct Caso {
    int utiliza, ambiente, controla;
    const char* numero;
    const char* serie;
  };
  // Category 70 is not used until the last step, where its series '2' replaces the default 'U'.
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE) VALUES (70, 'FRETE', '2')");
  exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, FORNECEDOR_FRETE) VALUES (2, 900)");
  exec("UPDATE ZORDA_VEN.PARAMETROS SET SERIE_CTE = '9'");
  // Company 1 has reached number 7 and company 2 number 12. That gap tells the two ways of
  // counting apart: 7 + 1 = 8 when the company counts alone, 12 + 1 = 13 when all count together.
  frete(1, 7, "P");
  frete(2, 12, "P", 0, "D", 2);
  // The order matters for the last two rows. They use the same parameters, yet the first gets 8
  // and the second 9, because opening a bill in CT-e production uses the number up even if the
  // bill is discarded.
  const Caso casos[] = {
      {0, 0, 0, "1", "U"},   // neither CT-e nor environment 2: always 1
      {0, 2, 1, "8", "U"},   // the company's own bills
      {0, 2, 0, "13", "U"},  // every company counting together
      {1, 1, 0, "8", "9"},   // production: the next CT-e number of the company
      {1, 1, 0, "9", "9"},   // drawn again though the first bill was never saved
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(++n);
    // There is no WHERE, so the parameters of both companies change together and the outcome does
    // not depend on which row is read.
    exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_CTE = :u, IDENTIFICACAO_AMBIENTE_CTE = :a, CONTROLA_CTRC_EMPRESA = :c",
         {{"u", c.utiliza}, {"a", c.ambiente}, {"c", c.controla}});
    // The category stays null from the second case to the end of the loop, so the later cases
    // cannot take their series from it; it is set again for the final step.
    if (n == 2)
      exec("UPDATE ZORDA_VEN.PARAMETROS SET CATEGORIA_FRETE_SAIDA = NULL");
    ScriptedMessages script;
    edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
      EXPECT_EQ(e.Caption(), u"Detalhes Fretes");
      EXPECT_EQ(e.PageControl1->ActivePage(), e.TabCTRC);
      EXPECT_EQ(campo(e, "NUMERO_CTRC"), QString::fromUtf8(c.numero));
      EXPECT_EQ(campo(e, "SERIE"), QString::fromUtf8(c.serie));
      EXPECT_EQ(campo(e, "QUEMPAGA"), u"0");
      EXPECT_EQ(campo(e, "TIPO_PRECO"), u"3");
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date(), QDate::currentDate());
      // The key is already assigned while the bill is unsaved. Adding a transported invoice to a
      // new bill relies on this to link the two.
      EXPECT_GT(e.MainTable->fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat(), 0);
      descarta(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
  }
  // The order category's series outside production.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_CTE = 0, IDENTIFICACAO_AMBIENTE_CTE = 0, CATEGORIA_FRETE_SAIDA = 70");
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    EXPECT_EQ(campo(e, "SERIE"), u"2");
    descarta(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
  // Still the two inserted bills: none of the six editors opened and discarded left a row behind.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC"), u"2");
}

// The value is weight / 1000 times the table's price per tonne, rounded to three places and then
// to two. The second case is the one that shows the tie rule: 1.25 x 8.50 = 10.625 gives 10.62,
// where rounding halves up would give 10.63.
TEST_F(FretesDetalheTest, ThePriceTableGivesTheFreightValueRoundedTwiceWithTiesToEven) {
  struct Caso {
    const char* peso;
    const char* tabela;
    double subtotal;
    const char* tipo;
  };
  const Caso casos[] = {
      {"12345", "5", 1080.19, "1"},  // 1080.1875 -> 1080.188 -> 1080.19
      {"1250", "6", 10.62, "3"},     // 10.625 exactly: the tie goes to the even 10.62
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.peso);
    ScriptedMessages script;
    edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
      // The weight is entered first so that it is there when leaving the table code works out the
      // value.
      digita(e, "PESO_FRETE", QString::fromUtf8(c.peso));
      digita(e, "ID_PRECO_FRETE", QString::fromUtf8(c.tabela));
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_SUBTOTAL")).asFloat(), c.subtotal);
      // The table brings its own price type. A new bill proposes 3, so it is table 5, turning it
      // into 1, that proves the change.
      EXPECT_EQ(campo(e, "TIPO_PRECO"), QString::fromUtf8(c.tipo));
      // The radio group counts from 0 while the column counts from 1: type 3 is item 2.
      EXPECT_EQ(e.RG_TipoPreco->ItemIndex(), QString::fromUtf8(c.tipo).toInt() - 1);
      // The first table of a new bill leaves the toll as it was (the show's flag is still set).
      const double pedagio = 0;
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_PEDAGIO")).asFloat(), pedagio);
      // Base and total are both freight plus toll. With the toll at 0 they equal the subtotal, for
      // example 1080.19.
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("BASE_CALCULO")).asFloat(), c.subtotal + pedagio);
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), c.subtotal + pedagio);
      descarta(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
  }
  // An unknown table is refused and cleared.
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    // Registered before the typing because the message comes up while digita runs the exit
    // handler.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Código preço frete inválido"));
    digita(e, "ID_PRECO_FRETE", QStringLiteral("99"));
    EXPECT_EQ(campo(e, "ID_PRECO_FRETE"), QString());
    EXPECT_DOUBLE_EQ(e.Valor_Frete, 0);
    descarta(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Leaving the rate gives the ICMS value as the unrounded decimal product of base and rate: the
// column keeps its four places of it, where double landed below the half.
TEST_F(FretesDetalheTest, TheIcmsValueIsTheExactProductOfBaseAndRate) {
  // Each value is base x rate / 100 in exact decimals: 1.13 x 17.5 / 100 = 0.19775. The first
  // three end in a 5 at the fifth place, where the slightest binary error would change the
  // rounding to four places; 1000 at 12 is the plain case.
  const struct {
    double base, aliquota, valor;
  } casos[] = {{1.13, 17.5, 0.19775}, {4.35, 1.5, 0.06525}, {2.01, 2.5, 0.05025}, {1000, 12, 120}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.base);
    ScriptedMessages script;
    edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
      // Base and rate are set directly and only the exit handler of the rate runs, so no other
      // handler can recalculate the base in between.
      e.MainTable->fieldByName(QStringLiteral("BASE_CALCULO")).setAsFloat(c.base);
      e.MainTable->fieldByName(QStringLiteral("ALIQUOTA")).setAsFloat(c.aliquota);
      TDBEdit* aliquota = e.campo(QStringLiteral("ALIQUOTA"));
      ASSERT_TRUE(aliquota->OnExit);
      aliquota->OnExit(aliquota);
      // EXPECT_EQ is deliberate here: EXPECT_DOUBLE_EQ tolerates a difference of a few units in
      // the last place, which is just the error this test has to catch.
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_ICMS")).asFloat(), c.valor);
      descarta(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
  }
}

// Opening a stored bill recalculates the freight at today's table value but keeps the toll it was
// saved with. The toll is replaced only when the table code changes.
TEST_F(FretesDetalheTest, TheStoredTollStaysAtTheShowAndAnotherTableReplacesIt) {
  frete(1, 1, "P");
  // The stored toll of 33 differs from table 5's 50 and the stored subtotal of 150 from what the
  // table gives, so the checks can tell a kept value from a recalculated one.
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET ID_PRECO_FRETE = 5, VALOR_PEDAGIO = 33, PESO_FRETE = 2000, VALOR_SUBTOTAL = 150,"
       " CODIGO_NATUREZA_OPERACAO = 6352, QUEMPAGA = 0 WHERE ID_FRETE_CTRC = 1");
  // The table's value changed since the bill was made.
  exec("UPDATE ZORDA_PEC.PRECO_FRETE SET VALOR_FRETE = 90 WHERE ID_PRECO_FRETE = 5");
  ScriptedMessages script;
  edita(
      script,
      [&](TF_Fretes_CTRC_Detalhe& e) {
        // The flag is already down once a stored bill with a table has been shown, unlike on a new
        // bill. From here on, a different table may change the toll.
        EXPECT_FALSE(e.InicForm);
        EXPECT_EQ(e.lbPrecoFrete->Caption(), u"LONDRINA CARNE");
        EXPECT_EQ(e.lbValorTonelada->Caption(), u"90,00");
        EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_PEDAGIO")).asFloat(), 33);
        // 2000 kg at the new 90.00 per tonne: 2 x 90 = 180, not the stored 150.
        EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_SUBTOTAL")).asFloat(), 180);
        // The same table validated again keeps the toll; another one brings its own.
        digita(e, "ID_PRECO_FRETE", QStringLiteral("5"));
        EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_PEDAGIO")).asFloat(), 33);
        digita(e, "ID_PRECO_FRETE", QStringLiteral("6"));
        EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_PEDAGIO")).asFloat(), 70);
        // 2 x 8.50 = 17, with the weight unchanged.
        EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR_SUBTOTAL")).asFloat(), 17);
        grava(e);
      },
      1);
  EXPECT_EQ(script.verify(), QString());
  // The saved row shows that price type 3 came with table 6 and that the save marked the bill
  // ALTERADO.
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_PRECO_FRETE || ':' || VALOR_PEDAGIO || ':' || VALOR_SUBTOTAL || ':' || TIPO_PRECO || ':'"
                                     " || ALTERADO || ':' || CODIGO_EMPRESA FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 1")),
            u"6:70:17:3:1:1");
}

TEST_F(FretesDetalheTest, SavingAnExistingBillLeavesItsSituationAsTheDatabaseHasIt) {
  frete(1, 7, "P");
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = 6352, QUEMPAGA = 0");
  ScriptedMessages script;
  edita(
      script,
      [&](TF_Fretes_CTRC_Detalhe& e) {
        // Printed while the list still showed it pending (a client layout does not refresh the list).
        exec("UPDATE ZORDA_PEC.FRETE_CTRC SET SITUACAO = 'I'");
        // At this point the editor still holds the 'P' it read on opening. A save that wrote the
        // situation back along with the observation would undo the printing; the row must end with
        // 'I'.
        e.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("nova"));
        grava(e);
      },
      7);
  EXPECT_EQ(script.verify(), QString());
  // The observation was typed as "nova" and is stored in upper case.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || OBSERVACAO || ':' || ALTERADO FROM ZORDA_PEC.FRETE_CTRC")), u"I:NOVA:1");
}

// The CFOP is looked up by the sender's and recipient's states when the cargo nature is left, so
// both parties have to be known by then.
TEST_F(FretesDetalheTest, TheCargoNatureTakesTheCfopOfTheStatePair) {
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    // Without a sender its state is unknown: the CFOP stays empty and the cursor goes back to the
    // cargo nature from the field it was leaving for.
    script.expectMessage(QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
    // digita is not used because it leaves the focus on the field. Here the focus has to be on the
    // next field already when the handler runs, otherwise the check that it comes back would prove
    // nothing.
    TDBEdit* natureza = e.campo(QStringLiteral("ID_NATUREZA_CARGA"));
    e.PageControl1->setActivePage(e.TabNota);
    natureza->setFocus(Qt::OtherFocusReason);
    e.MainTable->fieldByName(QStringLiteral("ID_NATUREZA_CARGA")).setAsString(QStringLiteral("1"));
    e.campo(QStringLiteral("QTDE_VOLUMES"))->setFocus(Qt::OtherFocusReason);
    natureza->OnExit(natureza);
    EXPECT_EQ(campo(e, "CODIGO_NATUREZA_OPERACAO"), QString());
    // The refused nature has taken the focus back from QTDE_VOLUMES.
    EXPECT_EQ(e.ActiveControl(), natureza);
    digita(e, "ID_ENTIDADE_REMETENTE", QStringLiteral("501"));
    EXPECT_EQ(e.lbNomeRemetente->Caption(), u"Frigorifico Modelo");
    EXPECT_EQ(e.lbUFRemetente->Caption(), u"SP");
    digita(e, "ID_ENTIDADE_DESTINATARIO", QStringLiteral("502"));
    EXPECT_EQ(campo(e, "UF_DESTINATARIO"), u"PR");
    EXPECT_EQ(campo(e, "ENDERECO_DESTINATARIO"), u"Rua Um 10");
    digita(e, "ID_NATUREZA_CARGA", QStringLiteral("2"));
    EXPECT_EQ(e.lbNatureza->Caption(), u"MIUDOS");
    EXPECT_EQ(campo(e, "CODIGO_NATUREZA_OPERACAO"), u"6352");
    // Inside the state: its own pair.
    digita(e, "ID_ENTIDADE_DESTINATARIO", QStringLiteral("503"));
    // The nature is entered again after the recipient changes, because leaving it is what looks up
    // the CFOP. SP to SP now gives 5352 in place of 6352.
    digita(e, "ID_NATUREZA_CARGA", QStringLiteral("1"));
    EXPECT_EQ(campo(e, "CODIGO_NATUREZA_OPERACAO"), u"5352");
    descarta(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Every case starts from a bill that passes all checks and spoils one thing, so the message that
// appears can only come from that check. The page and the focus are checked too, since the user
// has to land on the field to correct.
TEST_F(FretesDetalheTest, TheSaveChecksStopOnTheirFieldInOrder) {
  struct Caso {
    const char* descricao;
    std::function<void(TF_Fretes_CTRC_Detalhe&)> muda;
    TMsgDlgType tipo;
    const char* mensagem;
    const char* pagina;  // "c" the bill, "a" additional data, "n" the goods
    const char* coluna;
  };
  // The column name is captured by value. It points to a string literal, so it stays valid after
  // limpa has returned.
  const auto limpa = [](const char* coluna) {
    return [coluna](TF_Fretes_CTRC_Detalhe& e) { digita(e, coluna, QString()); };
  };
  const auto info = TMsgDlgType::mtInformation, erro = TMsgDlgType::mtError;
  const std::vector<Caso> casos = {
      {"number", limpa("NUMERO_CTRC"), info, "É necessário Informar o número CTRC!", "c", "NUMERO_CTRC"},
      {"collection", limpa("ID_CIDADE_COLETA"), info, "É necessário Informar o Local de Coleta!", "a", "ID_CIDADE_COLETA"},
      {"goods value", limpa("TOTAL_FATURA"), info, "É necessário Informar o Valor da Fatura!", "n", "TOTAL_FATURA"},
      {"delivery", limpa("ID_CIDADE_ENTREGA"), info, "É necessário Informar o Local da Entrega!", "a", "ID_CIDADE_ENTREGA"},
      {"sender", limpa("ID_ENTIDADE_REMETENTE"), info, "É necessário Informar dados do Remetente!", "c", "ID_ENTIDADE_REMETENTE"},
      {"tax situation", limpa("SITUACAO_TRIBUTACAO_ICMS"), info, "É necessário Informar a Situação Tributária do ICMS!", "c",
       "SITUACAO_TRIBUTACAO_ICMS"},
      {"reduction", [](TF_Fretes_CTRC_Detalhe& e) { digita(e, "SITUACAO_TRIBUTACAO_ICMS", QStringLiteral("20")); }, info,
       "É necessário informar o campo Alíquota de Redução!", "c", "ALIQUOTA_REDUCAO"},
      {"cfop", limpa("CODIGO_NATUREZA_OPERACAO"), info, "É necessário Informar o CFOP.", "c", "CODIGO_NATUREZA_OPERACAO"},
      {"vehicle", limpa("CODIGO_VEICULO"), info, "É necessário Informar o campo Código Veículo!", "c", "CODIGO_VEICULO"},
      {"unknown tax situation", [](TF_Fretes_CTRC_Detalhe& e) { digita(e, "SITUACAO_TRIBUTACAO_ICMS", QStringLiteral("99")); }, erro,
       "Situação Tributária ICMS inexistente !", "c", "SITUACAO_TRIBUTACAO_ICMS"},
      {"entry cfop", [](TF_Fretes_CTRC_Detalhe& e) { digita(e, "CODIGO_NATUREZA_OPERACAO", QStringLiteral("1352")); }, erro,
       "Natureza de Operação inexistente !", "c", "CODIGO_NATUREZA_OPERACAO"},
      {"no rntrc", [](TF_Fretes_CTRC_Detalhe& e) { digita(e, "CODIGO_VEICULO", QStringLiteral("40")); }, erro,
       "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!", "c", "CODIGO_VEICULO"},
  };
  // CT-e mode is needed for these cases: the checks for cities, tax situation, CFOP and vehicle
  // are not part of a save without it.
  cte(1, 2);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    ScriptedMessages script;
    edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
      preenche(e);
      // Guards the starting point. Had the CFOP not been filled by the state pair, several cases
      // would stop at the CFOP check instead of their own.
      ASSERT_EQ(campo(e, "CODIGO_NATUREZA_OPERACAO"), u"6352");
      c.muda(e);
      script.expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
      grava(e);
      TTabSheet* pagina = c.pagina[0] == 'c' ? e.TabCTRC : c.pagina[0] == 'a' ? e.TabAdicionais : e.TabNota;
      EXPECT_EQ(e.PageControl1->ActivePage(), pagina);
      EXPECT_EQ(e.ActiveControl(), e.campo(QLatin1String(c.coluna)));
      // A refused save must leave the editor open with the typed data, which is also why descarta
      // still gets its question.
      EXPECT_TRUE(e.isVisible());
      descarta(script, e);
    });
    EXPECT_EQ(script.verify(), QString());
    // Checked after each case, so a check that shows its message but lets the row through is found
    // where it happens.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC")), u"0");
  }
  // Without CT-e only the checks of every bill: the missing cargo nature.
  cte(0, 0);
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    // The cities, vehicle and tax situation are left out on purpose: in this mode the first
    // complaint is about the cargo nature.
    digita(e, "ID_ENTIDADE_REMETENTE", QStringLiteral("501"));
    digita(e, "ID_ENTIDADE_DESTINATARIO", QStringLiteral("502"));
    script.expectMessage(QStringLiteral("O campo Natureza Carga não foi informado!"));
    grava(e);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabNota);
    EXPECT_EQ(e.ActiveControl(), e.campo(QStringLiteral("ID_NATUREZA_CARGA")));
    // A trip of another plate asks; the observation is stored in upper case.
    preenche(e);
    // The plate OUT0000 differs from XYZ9K88 of vehicle 41, which is enough for the question to
    // appear.
    exec("INSERT INTO ZORDA_VEN.VIAGEM_TRANSPORTADORA (ID_VIAGEM_TRANSPORTADORA, PLACA_VEICULO, CODIGO_MOTORISTA) VALUES (3, 'OUT0000', 1)");
    digita(e, "ID_VIAGEM_TRANSPORTADORA", QStringLiteral("3"));
    e.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("carga fria"));
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "), mrNo);
    // Answering no stops the save like a refused check and keeps the editor open; the second
    // attempt, answered yes, goes through and closes it, so no B_Sair follows.
    grava(e);
    EXPECT_TRUE(e.isVisible());
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "), mrYes);
    grava(e);
  });
  EXPECT_EQ(script.verify(), QString());
  // Apart from what was typed, the row shows what a new bill is given: number 1 and series U
  // without CT-e, situation P, not released, CT-e situation D, subtotal 0 as no price table was
  // chosen, and today as the return date.
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_CTRC || ':' || SERIE || ':' || OBSERVACAO || ':' || CODIGO_EMPRESA || ':' ||"
                                     " CODIGO_NATUREZA_OPERACAO || ':' || SITUACAO || ':' || LIBERADO || ':' || SITUACAO_CTE || ':' ||"
                                     " VALOR_SUBTOTAL || ':' || TO_CHAR(DATA_RETORNO, 'YYYY-MM-DD') FROM ZORDA_PEC.FRETE_CTRC")),
            QStringLiteral("1:U:CARGA FRIA:1:6352:P:0:D:0:") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// Tests both sides of the limit: with 93 characters the text is refused and left as it was, with
// 92 the standard observation is added on a new line.
TEST_F(FretesDetalheTest, TheStandardObservationNeedsRoomAfter92Characters) {
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    // The button counts as visible only while its page is the active one.
    e.PageControl1->setActivePage(e.TabAdicionais);
    ASSERT_TRUE(e.B_InsereObservacao->isVisible());
    EXPECT_EQ(e.B_InsereObservacao->Hint(), u"Insere Observação Padrão (F8)");
    const QString obs93(93, QLatin1Char('X'));
    e.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(obs93);
    script.expectMessage(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
    e.B_InsereObservacao->Click();
    EXPECT_EQ(campo(e, "OBSERVACAO"), obs93);
    const QString obs92(92, QLatin1Char('X'));
    e.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(obs92);
    e.B_InsereObservacao->Click();
    EXPECT_EQ(campo(e, "OBSERVACAO"), obs92 + QStringLiteral("\nFRETE CONFORME CONTRATO"));
    descarta(script, e);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(FretesDetalheTest, TheSpecialConditionsFollowTheConservationOfTheOwnInvoice) {
  // The text is reached through a chain of rows: bill 1, its invoice 101, the invoice's item,
  // product 1 and its conservation type. If one link is missing there is no condition to insert.
  exec("INSERT INTO ZORDA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES (1, 'CONGELADO')");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, ID_TIPO_CONSERVACAO) VALUES (1, 1)");
  romaneio();
  pedido(1, 0);
  nota(101, 5001, 1);
  exec("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO)"
       " VALUES (1, 101, 1, 1, 10)");
  frete(1, 1, "P");  // carries invoice 101 (number 5001)
  // NOTA_PROPRIA marks the invoice as the company's own. The existing observation is there to show
  // that the condition is added below it, not written over it.
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET NOTA_PROPRIA = 1, OBSERVACAO = 'ENTREGA' WHERE ID_FRETE_CTRC = 1");
  ScriptedMessages script;
  edita(
      script,
      [&](TF_Fretes_CTRC_Detalhe& e) {
        e.PageControl1->setActivePage(e.TabAdicionais);
        e.SpeedButton2->Click();
        // The trailing space belongs to the inserted text.
        EXPECT_EQ(campo(e, "OBSERVACAO"), u"ENTREGA\nMANTER CONGELADO DE -25C A -15C ");
        descarta(script, e);
      },
      1);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(FretesDetalheTest, AReleasedBillOpensReadOnly) {
  // The fourth argument is what sets this bill apart from the second one: 1 makes it released.
  // Both are pending, so the lock cannot be put down to the situation.
  frete(1, 1, "P", 1, "D");
  frete(2, 2, "P");
  ScriptedMessages script;
  edita(
      script,
      [&](TF_Fretes_CTRC_Detalhe& e) {
        // isEnabledTo(&e) looks at the control and its parents up to the editor, so it also
        // notices a field locked through the group or page that contains it, whichever page is
        // showing.
        for (const char* c : {"NUMERO_CTRC", "ID_ENTIDADE_REMETENTE", "PESO_FRETE", "ID_CIDADE_COLETA", "ID_NATUREZA_CARGA", "TOTAL_FATURA"})
          EXPECT_FALSE(e.campo(QLatin1String(c))->isEnabledTo(&e)) << c;
        EXPECT_FALSE(e.B_InsereObservacao->isEnabledTo(&e));
        EXPECT_FALSE(e.GroupMercadoria->isEnabledTo(&e));
        EXPECT_FALSE(e.RG_QuemPaga->isEnabledTo(&e));
        // Nothing can have changed in a locked bill, so it closes without the question about
        // saving.
        e.B_Sair->Click();
      },
      1);
  EXPECT_EQ(script.verify(), QString());
  // The open bill is the counterpart: without it, an editor that locked every bill would pass the
  // checks above.
  ScriptedMessages outro;
  edita(
      outro,
      [&](TF_Fretes_CTRC_Detalhe& e) {
        EXPECT_TRUE(e.campo(QStringLiteral("NUMERO_CTRC"))->isEnabledTo(&e));
        EXPECT_TRUE(e.GroupMercadoria->isEnabledTo(&e));
        e.B_Sair->Click();
      },
      2);
  EXPECT_EQ(outro.verify(), QString());
}


// The transported-invoice editor's "&Grava": a refused post ends silently after its message.
void gravaNota(TF_Frete_CTRC_Nota& n) {
  // Works as grava does for the bill: a refusal and a success look the same from here, so the
  // caller checks the dataset's state or the grid.
  try {
    n.B_Grava->Click();
  } catch (...) {
    EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
  }
}

}  // namespace

// All documents of one bill must be of the same species, judged by the rows already stored. It is
// tried in both directions, on bill 7 with an NF-e first and on bill 8 with a model 1A first.
TEST_F(FretesDetalheTest, TransportedInvoicesShareTheSpeciesOfTheFirstStoredOne) {
  exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, SEQUENCIAL_NOTA,"
       " CHAVE_ACESSO) VALUES (70, 'A', '1', 3001, TRUNC(SYSDATE), 201, '35000000000000000000550010000030011000000011')");
  // ID_NOTA_FISCAL ties invoice 3001 to the NF-e above; this is the path from the typed number to
  // the access key.
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, VALOR_TOTAL, ID_NOTA_FISCAL,"
       " CODIGO_CLIENTE) VALUES (201, 3001, 1, '1', 1500, 70, 2)");
  frete(1, 7, "P");
  frete(2, 8, "P");
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = 6352");
  // The message breaks its line with a single \r, so the expected text must contain the same
  // character.
  const QString recusa55 = QStringLiteral(
      "Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie NFe!\r"
      "Somente é possível inserir notas com a mesma espécie.");
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    e.PageControl1->setActivePage(e.TabNota);
    // An own NF-e by its number: the key of that number's NF-e.
    script.expectModal(QStringLiteral("TF_Frete_CTRC_Nota"), [&](TForm& f) {
      auto& n = dynamic_cast<TF_Frete_CTRC_Nota&>(f);
      EXPECT_EQ(n.Caption(), u"Frete CTRC - Notas Fiscais Transportadas");
      // A new document starts as the company's own NF-e: item 0 is the NF-e and item 1 the model
      // 1A. The panels shown follow that choice.
      EXPECT_EQ(n.RG_Especie->ItemIndex(), 0);
      EXPECT_TRUE(n.CB_NotaPropria->Checked());
      EXPECT_TRUE(n.Panel_Propria->isVisibleTo(&n));
      EXPECT_FALSE(n.Panel_Modelo1A->isVisibleTo(&n));
      n.E_NotaSaida->setFocus(Qt::OtherFocusReason);
      n.MainTable->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsString(QStringLiteral("3001"));
      // Leaving the number is what looks up the key, so the handler is called after the field is
      // set.
      n.E_NotaSaida->OnExit(n.E_NotaSaida);
      EXPECT_EQ(n.lbChaveAcesso->Caption(), u"35000000000000000000550010000030011000000011");
      gravaNota(n);
    });
    e.B_Adiciona->Click();
    EXPECT_EQ(e.DBGrid_Notas->rowCount(), 1);
    EXPECT_EQ(e.DBGrid_Notas->rowText(0, 0), u"PRÓPRIA");
    EXPECT_EQ(e.DBGrid_Notas->rowText(0, 3), u"NFe");
    // A model 1A document on the same bill is refused and stays in the editor.
    script.expectModal(QStringLiteral("TF_Frete_CTRC_Nota"), [&](TForm& f) {
      auto& n = dynamic_cast<TF_Frete_CTRC_Nota&>(f);
      n.RG_Especie->chooseItem(1);
      EXPECT_TRUE(n.Panel_Modelo1A->isVisibleTo(&n));
      EXPECT_FALSE(n.Panel_NFe->isVisibleTo(&n));
      n.MainTable->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsString(QStringLiteral("55"));
      n.MainTable->fieldByName(QStringLiteral("VALOR_TOTAL_NF")).setAsString(QStringLiteral("100"));
      script.expectMessage(TMsgDlgType::mtError, recusa55);
      gravaNota(n);
      // The refused row is still being inserted, which is why leaving the editor asks whether to
      // save.
      EXPECT_EQ(n.MainTable->state(), zorda::data::DataSetState::Insert);
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      n.B_Sair->Click();
    });
    e.B_Adiciona->Click();
    // Changing the species of the only row is refused too: the stored row still says NFe.
    script.expectModal(QStringLiteral("TF_Frete_CTRC_Nota"), [&](TForm& f) {
      auto& n = dynamic_cast<TF_Frete_CTRC_Nota&>(f);
      n.RG_Especie->chooseItem(1);
      // The change of species started the document over.
      EXPECT_EQ(n.MainTable->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(), QString());
      script.expectMessage(TMsgDlgType::mtError, recusa55);
      gravaNota(n);
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      n.B_Sair->Click();
    });
    // The form opened here is the one expected just above. The edit is abandoned, so the grid's
    // NF-e stays as it was.
    e.B_AlteraNota->Click();
    // The bill itself was not changed; its documents were saved by their own editor, so it closes
    // without a question.
    e.B_Sair->Click();
  }, 7);
  // The other way round: a model 1A bill refuses an NF-e.
  exec("INSERT INTO ZORDA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA, NUMERO_DOCUMENTO)"
       " VALUES (90, 2, '1A', 0, 12)");
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    script.expectModal(QStringLiteral("TF_Frete_CTRC_Nota"), [&](TForm& f) {
      auto& n = dynamic_cast<TF_Frete_CTRC_Nota&>(f);
      // The species is left at its initial NF-e, which the stored model 1A row 90 does not allow.
      n.MainTable->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsString(QStringLiteral("3001"));
      script.expectMessage(TMsgDlgType::mtError,
                           QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras "
                                          "com a espécie NF Modelo 1A!\rSomente é possível inserir notas com a mesma espécie."));
      gravaNota(n);
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      n.B_Sair->Click();
    });
    e.B_Adiciona->Click();
    EXPECT_EQ(e.DBGrid_Notas->rowText(0, 3), u"NF Modelo 1A");
    e.B_Sair->Click();
  }, 8);
  EXPECT_EQ(script.verify(), QString());
  // Only the accepted NF-e and the inserted 1A row remain. The sort is by document key, so the
  // expected order holds as long as the key drawn for the new row is below 90. The 1A row has no
  // access key and ends in an empty part.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_FRETE_CTRC || ':' || MODELO_NF || ':' || NOTA_FISCAL_PROPRIA || ':' ||"
                                     " NUMERO_DOCUMENTO || ':' || CHAVE_ACESSO_NFE, ',') WITHIN GROUP (ORDER BY ID_FRETE_CTRC_NOTA)"
                                     " FROM ZORDA_PEC.FRETE_CTRC_NOTA")),
            u"1:55:1:3001:35000000000000000000550010000030011000000011,2:1A:0:12:");
}

TEST_F(FretesDetalheTest, AddingADocumentToABillBeingTypedSavesTheBillFirst) {
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    // The bill has to be complete, because adding a document runs the same save checks; an
    // incomplete one would be refused before the invoice editor opened.
    preenche(e);
    const QString id = campo(e, "ID_FRETE_CTRC");
    script.expectModal(QStringLiteral("TF_Frete_CTRC_Nota"), [&](TForm& f) {
      auto& n = dynamic_cast<TF_Frete_CTRC_Nota&>(f);
      // Checked from inside the invoice editor, so it proves that the bill was stored before the
      // document was started, not after.
      EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = ") + id), u"1");
      EXPECT_EQ(n.MainTable->fieldByName(QStringLiteral("ID_FRETE_CTRC")).asString(), id);
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      n.B_Sair->Click();
    });
    e.B_Adiciona->Click();
    // After that save the bill is open for editing as a stored row with nothing pending, so
    // leaving it raises no question even though the document was discarded.
    EXPECT_EQ(e.MainTable->state(), zorda::data::DataSetState::Edit);
    e.B_Sair->Click();
  });
  EXPECT_EQ(script.verify(), QString());
}

// Both lists store the position of the chosen item, counted from 0, not its text. Their order is
// therefore part of the stored data: moving an item would change what existing bills mean.
TEST_F(FretesDetalheTest, UnitAndInsuranceLiabilityAreFixedListsAndANewPlateHasItsMask) {
  ScriptedMessages script;
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    EXPECT_EQ(e.CB_Unidade->Items(), QStringList({"M3", "KG", "TON", "UNIDADE", "LITROS"}));
    EXPECT_EQ(e.CB_Responsavel->Items(),
              QStringList({QStringLiteral("Remetente"), QStringLiteral("Expedidor"), QStringLiteral("Recebedor"), QStringLiteral("Destinatário"),
                           QStringLiteral("Emitente CTe"), QStringLiteral("Tomador de Serviços")}));
    e.CB_Unidade->setItemIndex(2);
    e.CB_Responsavel->setItemIndex(5);
    // Item 2 of the units is TON and item 5 of the liabilities is "Tomador de Serviços".
    EXPECT_EQ(campo(e, "UNIDADE_MEDIDA"), u"2");
    EXPECT_EQ(campo(e, "RESPONSAVEL_SEGURO"), u"5");
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("PLACA")).editMask(), u"lll 9a99");
    descarta(script, e);
  });
  frete(1, 7, "P");
  // The way back: 4 has to show as LITROS and 1 as Expedidor when a stored bill is opened.
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET UNIDADE_MEDIDA = 4, RESPONSAVEL_SEGURO = 1");
  edita(script, [&](TF_Fretes_CTRC_Detalhe& e) {
    EXPECT_EQ(e.CB_Unidade->Text(), u"LITROS");
    EXPECT_EQ(e.CB_Responsavel->Text(), u"Expedidor");
    e.B_Sair->Click();
  }, 7);
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  // Has to be set before QApplication is created, since that is when Qt picks its platform plugin.
  // With "offscreen" the forms need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
