// The postal-code registry (list, editor, report, and the master editor's "Cadastrar Cep"), the
// change history over ZORDA.PARAMETRO_LOG and the same-address dialog.

#include "entities/master/U_CepCadastro.h"
#include "entities/master/U_Detail_Form.h"
#include "entities/master/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/master/U_Historico_Entidade.h"
#include "entities/tests/entitiestest.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Adds to the base fixture's data a second city, for the city lookups, and a CEP whose city is
// null, for the report. A test that opens the list with abreLista leaves it to TearDown to free.
class CepHistorico : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    // The lookup form is reached through this global, also by the test that picks a city in it, so
    // it has to exist before a test opens a lookup.
    zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 2, 'Jataí', 'GO')");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('75700-000', 'Rua Sem Cidade', NULL)");
  }
  void TearDown() override {
    // Null in the tests that do not call abreLista. The list goes before the base TearDown, while
    // what the base set up is still there.
    if (lista)
      lista->Free();
    EntidadeTest::TearDown();
    zorda::framework::F_PesquisaGlobal2->Free();
  }
  TF_CepCadastro* abreLista() {
    lista = zorda::ui::create<TF_CepCadastro>(&app);
    lista->Show();
    return lista;
  }
  // On success the cursor stays on the row found, so a following B_Altera click edits that row.
  // When nothing matches, the cursor is left at the end.
  bool localiza(const QString& cep) {
    for (lista->Q_Cep.first(); !lista->Q_Cep.eof(); lista->Q_Cep.next())
      if (lista->Q_Cep.fieldByName(QStringLiteral("CEP")).asString() == cep)
        return true;
    return false;
  }
  // Taken from the database clock, the same one that dates the log rows, so the two agree. dia(0)
  // is today and dia(1) yesterday.
  QString dia(int menos) { return scalar(QStringLiteral("SELECT TO_CHAR(SYSDATE - %1, 'DD/MM/YYYY') FROM DUAL").arg(menos)); }
  TF_CepCadastro* lista = nullptr;
};

// Gives one text per row, such as 75901-000|Rio Verde, with nothing after the bar when the second
// field is null. Comparing the whole list checks the number and order of rows as well as their
// values. The cursor ends up past the last row.
QStringList linhas(zorda::data::DataSet& d, const char* a, const char* b) {
  QStringList out;
  for (d.first(); !d.eof(); d.next())
    out << d.fieldByName(QLatin1String(a)).asString() + u'|' + d.fieldByName(QLatin1String(b)).asString();
  return out;
}

}  // namespace

// Changing the key of a row updates the row found by its old CEP; the city code's exit shows the
// city's name or clears it.
TEST_F(CepHistorico, EditorChangesTheKeyAndShowsTheCity) {
  ScriptedMessages msgs;
  abreLista();
  EXPECT_EQ(lista->Caption(), QStringLiteral("Cep"));
  EXPECT_EQ(lista->Q_Cep.fieldByName(QStringLiteral("CEP")).editMask(), QStringLiteral("00000\\-000;1;_"));
  ASSERT_TRUE(localiza(QStringLiteral("75901-000")));
  // Registered before the click on B_Altera, because that click returns only when the modal editor
  // has closed. The callback plays the user while the editor is open.
  msgs.expectModal(QStringLiteral("TF_CepCadastroDetalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_CepCadastroDetalhe&>(f);
    EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes Cep"));
    zorda::data::Field& cidade = lista->Q_Cep.fieldByName(QStringLiteral("CIDADE"));
    lista->Q_Cep.fieldByName(QStringLiteral("CODIGO_CIDADE")).setValue(99);
    // Called directly, because setting the field in code moves no focus and so causes no exit.
    // City 99 is the unknown one, and city 2 is the one added in SetUp.
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_TRUE(cidade.isNull()) << "an unknown city clears the name, without a message";
    lista->Q_Cep.fieldByName(QStringLiteral("CODIGO_CIDADE")).setValue(2);
    d.DBEdit3Exit(d.DBEdit3);
    EXPECT_EQ(cidade.asString(), u("Jataí"));
    // The key goes from 75901-000 to 75901-111 in the open row. Afterwards the old key must have
    // no row and the new one must carry the old street with city 2, which shows an update and not
    // a second row.
    lista->Q_Cep.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("75901-111"));
    d.B_Grava->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CEP WHERE CEP = '75901-000'")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LOGRADOURO || '/' || CODIGO_CIDADE FROM ZORDA_FIN.CEP WHERE CEP = '75901-111'")),
            u("Rua Goiás/2"));
}

// A new CEP with its city chosen in the lookup; the master editor's CEP exit then accepts it.
TEST_F(CepHistorico, CadastrarCepAddsACepTheExitAccepts) {
  ScriptedMessages msgs;
  abre(8501);
  EXPECT_FALSE(editor->btnCadastrarCep->isHidden()) << "visible without the postal-code service";
  // Three modal forms nest here: the registry, its editor and the city lookup. Each is announced
  // inside the callback of the form that opens it, just before the action that does so.
  msgs.expectModal(QStringLiteral("TF_CepCadastro"), [&](TForm& f) {
    auto& l = static_cast<TF_CepCadastro&>(f);
    msgs.expectModal(QStringLiteral("TF_CepCadastroDetalhe"), [&](TForm& e) {
      auto& d = static_cast<TF_CepCadastroDetalhe&>(e);
      l.Q_Cep.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("75804-020"));
      l.Q_Cep.fieldByName(QStringLiteral("LOGRADOURO")).setValue(QStringLiteral("Rua Itarumã"));
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
        auto& p = *zorda::framework::F_PesquisaGlobal2;
        EXPECT_EQ(p.Query.field(1).displayLabel(), u("Descrição"));
        // Finds the city by its code, not by its place in the list. The loop has no end test and
        // counts on city 2 from SetUp being among the rows.
        for (p.Query.first(); p.Query.field(0).asInteger() != 2; p.Query.next()) {}
        p.B_OK->Click();
      });
      // 114 is the key code of F3, which opens the lookup from the city code field.
      int f3 = 114;
      d.DBEdit3->OnKeyDown(d.DBEdit3, f3, Qt::NoModifier);
      EXPECT_EQ(l.Q_Cep.fieldByName(QStringLiteral("CIDADE")).asString(), u("Jataí"));
      d.B_Grava->Click();
    });
    l.B_Novo->Click();
  });
  editor->btnCadastrarCep->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // The row must be in edit state before its fields are set. With the address emptied first, the
  // street expected below can only come from the exit's lookup of the new CEP.
  editor->qryEntidade.edit();
  campo("ENDERECO").clear();
  campo("CEP").setValue(QStringLiteral("75804-020"));
  editor->edtCepExit(editor->edtCep);
  EXPECT_EQ(msgs.verify(), QString()) << "no message: the CEP and its city exist";
  EXPECT_EQ(campo("ENDERECO").asString(), u("Rua Itarumã"));
  EXPECT_EQ(campo("CIDADE").asString(), u("Jataí"));
  editor->qryEntidade.cancel();
  // The setting is checked on an editor opened after the change. The old one is freed, and both
  // pointers to it are cleared so that nothing refers to a dead form.
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 1"));
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  // The registry's save committed the shared connection.
  EXPECT_FALSE(dm->Database1.inTransaction());
  abre(8501);
  EXPECT_TRUE(editor->btnCadastrarCep->isHidden()) << "hidden with the postal-code service";
}

// The report lists the list's rows with their cities; a CEP without city prints an empty city.
TEST_F(CepHistorico, ReportListsTheRows) {
  // Has to exist before the click on B_Print, as it takes the preview in place of a real dialog
  // and keeps its pages for the checks.
  zorda::printing::ScriptedPrintDialogs dialogs;
  abreLista();
  // 75901-000 stands before 75700-000, so the list is not in ascending order of CEP; the last
  // check wants the same order on paper.
  EXPECT_EQ(linhas(lista->Q_Cep, "CEP", "CIDADE"),
            (QStringList{QStringLiteral("75901-000|Rio Verde"), QStringLiteral("75700-000|")}));
  lista->B_Print->Click();
  // An ASSERT, because the next statement reads the first preview and cannot go on without one.
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  const QStringList t = dialogs.reportPreviews[0]->pages[0].texts();
  for (const QString& esperado : {QStringLiteral("Cep"), QStringLiteral("Cidade"), QStringLiteral("75901-000"),
                                  QStringLiteral("Rio Verde"), QStringLiteral("75700-000")})
    EXPECT_TRUE(t.contains(esperado)) << esperado.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("Rua Goiás"))) << "the street is not printed";
  // If 75901-000 were absent, indexOf would give -1 and this comparison would pass, but the loop
  // above would already have failed the test.
  EXPECT_LT(t.indexOf(QStringLiteral("75901-000")), t.indexOf(QStringLiteral("75700-000"))) << "the list's order";
}

// The history: today by default, one day, one table, and the two date checks.
TEST_F(CepHistorico, HistoryByDateWindowAndTable) {
  // Two rows of today, at 10:00 and 15:00, and one of yesterday at 23:00 belong to entity 8501 in
  // the customer tables. The other two differ in a single point, the key 9999 or the table
  // ZORDA.OUTRA, and are in none of the expected lists. Adding 10/24 to a date adds ten hours, so
  // the times do not depend on when the test runs.
  exec("INSERT INTO ZORDA.PARAMETRO_LOG (DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL)"
       " SELECT TRUNC(SYSDATE) + 10/24, 'ANA', 'ZORDA_FIN.CLIENTE', '8501', 'LIMITE_CREDITO', '1000', '2000' FROM DUAL"
       " UNION ALL SELECT TRUNC(SYSDATE) + 15/24, 'BRUNO', 'ZORDA_VEN.ENTIDADE', '8501', 'FONE', '1', '2' FROM DUAL"
       " UNION ALL SELECT TRUNC(SYSDATE) - 1 + 23/24, 'ANA', 'ZORDA_VEN.ENTIDADE', '8501', 'NOME', 'A', 'B' FROM DUAL"
       " UNION ALL SELECT TRUNC(SYSDATE), 'ANA', 'ZORDA_FIN.CLIENTE', '9999', 'NOME', 'X', 'Y' FROM DUAL"
       " UNION ALL SELECT TRUNC(SYSDATE), 'ANA', 'ZORDA.OUTRA', '8501', 'NOME', 'X', 'Y' FROM DUAL");
  ScriptedMessages msgs;
  abre(8501);
  // Stops the test here if the window is missing, since the callback dereferences the global.
  ASSERT_TRUE(F_Historico_Entidade);
  msgs.expectModal(QStringLiteral("TF_Historico_Entidade"), [&](TForm&) {
    TF_Historico_Entidade& h = *F_Historico_Entidade;
    EXPECT_EQ(h.Caption(), u("Histórico de alterações Efetuadas..."));
    EXPECT_EQ(h.cbTabela->Text(), QStringLiteral("<<TODAS>>"));
    EXPECT_EQ(h.edtDataInicial->Text(), dia(0));
    EXPECT_TRUE(h.B_Novo->isHidden() && h.B_Altera->isHidden() && h.B_Exclui->isHidden() && h.B_Localiza->isHidden() &&
                h.B_Filtro->isHidden() && h.B_Print->isHidden());
    EXPECT_EQ(h.B_Pesquisa_Principal->Hint(), QStringLiteral("Pesquisar"));
    auto& q = *h.MainTable;
    EXPECT_EQ(linhas(q, "USUARIO", "NOME_CAMPO"), (QStringList{QStringLiteral("BRUNO|FONE"), QStringLiteral("ANA|LIMITE_CREDITO")}))
        << "today's changes of the customer tables, newest first";
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asInteger(), 8501);
    // Equal dates list that day (the log's time is cut off).
    h.edtDataInicial->setText(dia(1));
    h.edtDataFinal->setText(dia(1));
    // Leaving the final date is enough to run the search, without the button. The row expected
    // next was logged at 23:00, so the window must reach the end of its day.
    h.edtDataFinal->OnExit(h.edtDataFinal);
    EXPECT_EQ(linhas(q, "USUARIO", "NOME_CAMPO"), QStringList{QStringLiteral("ANA|NOME")});
    // One table over both days.
    h.cbTabela->setText(QStringLiteral("ZORDA_VEN.ENTIDADE"));
    h.edtDataFinal->setText(dia(0));
    h.B_Pesquisa_Principal->Click();
    // LIMITE_CREDITO drops out because it was logged for ZORDA_FIN.CLIENTE. The two rows left come
    // from different days, today's first.
    EXPECT_EQ(linhas(q, "USUARIO", "NOME_CAMPO"), (QStringList{QStringLiteral("BRUNO|FONE"), QStringLiteral("ANA|NOME")}));
    // A window without changes: an empty grid and no message.
    h.edtDataInicial->setText(dia(9));
    h.edtDataFinal->setText(dia(8));
    h.B_Pesquisa_Principal->Click();
    EXPECT_TRUE(q.isEmpty());
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Informe uma data inicial e final."));
    // The final date still holds a valid day, so one missing date is enough for the message.
    h.edtDataInicial->setText(QString());
    h.B_Pesquisa_Principal->Click();
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A data inicial não pode ser maior que a data final."));
    // dia counts backwards, so from dia(0) to dia(1) is from today to yesterday, a start later
    // than its end.
    h.edtDataInicial->setText(dia(0));
    h.edtDataFinal->setText(dia(1));
    h.B_Pesquisa_Principal->Click();
  });
  // The whole callback above runs within this click.
  editor->B_Historico->Click();
  EXPECT_EQ(msgs.verify(), QString());
}

// "&Confirmar" and "&Cancelar" answer the master editor; the window's close keeps its answer.
TEST_F(CepHistorico, SameAddressDialog) {
  abre(8501);
  zorda::data::Query q(&dm->Database1);
  q.sql().setText(QStringLiteral("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, CGC CNPJ, CEP, ENDERECO, NUMERO, BAIRRO FROM ZORDA_FIN.CLIENTE"));
  q.open();
  // Declared after q and so destroyed before it, which means ds does not outlive its query. The
  // dialogs that use ds are freed inside the loop.
  zorda::data::DataSource ds(&q);
  // botao is the name of the button to click, or empty to close the window without one; esperado
  // is the editor's flag afterwards.
  struct Caso {
    const char* botao;
    bool esperado;
  } casos[] = {{"btnCancelar", false}, {"btnConfirmar", true}, {"", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    // For the buttons the flag starts opposite to the expected value, so a button that sets
    // nothing fails: btnCancelar goes from true to false, btnConfirmar from false to true. For the
    // plain close it starts true and has to stay true.
    editor->cadastraEnderecoCliente = !c.esperado || QLatin1String(c.botao).isEmpty();
    auto* d = zorda::ui::create<TF_Entidade2_Cliente_EnderecoR>(editor, &ds);
    EXPECT_EQ(d->Caption(), u("Entidade - Clientes com mesmo endereço"));
    EXPECT_EQ(d->lblAtencao->Caption(), u("Atenção, clientes cadastrados com o mesmo endereço!"));
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_EnderecoR"), [&](TForm& f) {
      if (QLatin1String(c.botao).isEmpty())
        f.Close();
      else
        f.findChild<TSpeedButton*>(QLatin1String(c.botao))->Click();
    });
    d->ShowModal();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(editor->cadastraEnderecoCliente, c.esperado);
    // Freed in each round, as the next one creates its own dialog on the same editor.
    d->Free();
  }
}

// The plain dialog base: "&OK" does nothing of its own, "&Cancela" closes.
TEST_F(CepHistorico, DetailFormBase) {
  auto* d = zorda::ui::create<TDetail_Form>(&app);
  EXPECT_EQ(d->B_OK->Caption(), QStringLiteral("&OK"));
  EXPECT_EQ(d->B_OK->Hint(), QStringLiteral("Grava e insere um novo registro"));
  EXPECT_EQ(d->B_Sair->Caption(), QStringLiteral("&Cancela"));
  EXPECT_EQ(d->B_Sair->Hint(), QStringLiteral("Fechar a tela"));
  // Shown without a modal loop, so the clicks can follow here and the visibility can be read after
  // each.
  d->Show();
  d->B_OK->Click();
  EXPECT_TRUE(d->isVisible());
  d->B_Sair->Click();
  EXPECT_FALSE(d->isVisible());
  d->Free();
}

int main(int argc, char** argv) {
  // Qt needs the application object before the first widget is created; as a local of main it
  // lives until the tests have run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
