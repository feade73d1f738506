// Occurrences of a payable title: the complement entry by the type's kind, the permission of a type
// (on leaving the code, in the lookup, before the row is stored), the deletion rules, the title
// re-read after an add or a delete, and the observation viewer.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "framework/C_PesquisaGlobal.h"
#include "payablestest.h"

#include <QApplication>

#include <QTest>

// Runs the occurrence dialog, the title editor and the title list against a real database session,
// with the message boxes and modal dialogs scripted instead of answered by a user. SetUp seeds the
// occurrence types, opens title 1 and keeps pointers to the forms. The tests then put codes and
// text into the pending row of the editor's occurrence query and call the handlers a user would
// trigger. Results are read from the row, from the controls and from the stored tables. Dialog,
// query and title row are shared within a test, so a test cancels a pending row before it starts
// the next one.
class Ocorrencias : public PayablesTest {
 protected:
  // The order matters: types, employee and title are inserted before the list is created and
  // opened, and the editor is taken from the list after that. Every test here starts with one
  // title, number T1 and bank number B77, and no stored occurrence.
  void SetUp() override {
    PayablesTest::SetUp();
    struct Tipo {
      int id;
      const char* descricao;
      const char* tipo;
      const char* campo;
      int complemento;
      int atualiza;
    };
    // One type for each way the complement behaves, from the kind (D, C, V, N) and, for C, the
    // field letter (U, R, G). Type 7 asks for no complement, and 10 and 11 are the two that update
    // the title. Code 99 is left free because a test uses it as unregistered.
    const Tipo tipos[] = {{1, "Prorrogacao", "D", "", 1, 0},  {2, "Troca numero", "C", "U", 1, 0}, {3, "Numero banco", "C", "R", 1, 0},
                          {4, "Geral", "C", "G", 1, 0},       {5, "Valor", "V", "", 1, 0},      {6, "Numerico", "N", "", 1, 0},
                          {7, "Aviso", "N", "", 0, 0},        {8, "Restrita", "N", "", 1, 0},   {10, "Instrucao A", "N", "", 1, 1},
                          {11, "Instrucao B", "N", "", 1, 1}};
    for (const Tipo& t : tipos)
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO,"
                          " COMPLEMENTO, ATUALIZA_TITULO) VALUES (%1, '%2', '%3', '%4', %5, %6)")
               .arg(t.id)
               .arg(QLatin1String(t.descricao), QLatin1String(t.tipo), QLatin1String(t.campo))
               .arg(t.complemento)
               .arg(t.atualiza));
    // A single row for another user is enough to close type 8 to the session user. The other types
    // have no row in this table and stay open to everyone, as the lookup test shows.
    exec("INSERT INTO ZORDA_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (8, 'OUTRO')");
    funcionario({QStringLiteral("VISUALIZAR_TITULO_PAGAR=1"), QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA=1")});
    titulo(1, {QStringLiteral("NUMERO_TITULO_BANCO='B77'")});
    criaLista();
    abre(0, 1);
    editor = lista->editor();
    oc = F_Titulo_Pagar_Detalhe_Ocorrencia.get();
    // The refusal messages and the stored USUARIO carry the session's database user, so it is read
    // here and not written into the expected texts.
    usuario = scalar(QStringLiteral("SELECT USER FROM DUAL"));
  }
  // A stored occurrence of title 1; extra columns as "COLUMN=value".
  void historico(int id, int tipo, const QString& criacao, const QStringList& extra = {}) {
    QString cols = QStringLiteral("ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO, DATA, USUARIO, DATA_CRIACAO");
    QString vals = QStringLiteral("%1, 1, %2, 'x', TRUNC(SYSDATE), USER, %3").arg(id).arg(tipo).arg(criacao);
    // Splits at the first "=" and keeps the rest whole. "ORIGEM='A'" gives column ORIGEM and value
    // 'A' with its quotes, so text values must bring their own.
    for (const QString& x : extra) {
      cols += QStringLiteral(", ") + x.section(u'=', 0, 0);
      vals += QStringLiteral(", ") + x.section(u'=', 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_OCORRENCIA (%1) VALUES (%2)").arg(cols, vals));
  }
  // Gives the stored ids in numeric order, such as "1 2 3 4 5". With no rows the aggregate is
  // null, which reads as an empty string.
  QString guardados() {
    return committed(QStringLiteral("SELECT LISTAGG(ID_HISTORICO_OCORRENCIA, ' ') WITHIN GROUP (ORDER BY ID_HISTORICO_OCORRENCIA)"
                                    " FROM ZORDA_FIN.HISTORICO_OCORRENCIA"));
  }
  zorda::data::Query& q() { return editor->Q_HistoricoOcorrencia; }
  zorda::data::Field& campo(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  // A new row in the occurrence editor, as NovoRegistro leaves it before the dialog shows.
  void novaLinha() {
    editor->reabreOcorrencias();
    q().insert();
    oc->MainTable = &q();
    oc->AdrockMaskEdit1->setText(QString());
  }
  // Expected text when a type is refused in the dialog or on post. Deleting a row of a forbidden
  // type has a different message, without the description, written out in the deletion test.
  QString naoPermitida(const char* descricao) {
    return QString::fromUtf8("Operação não permitida! Usuário: \"") + usuario + QString::fromUtf8("\", não tem permissão na oocorrencia a pagar: \"") +
           QLatin1String(descricao) + QStringLiteral("\".  Por favor, verifique!");
  }

  // Both forms are borrowed: the editor comes from the list and the dialog from its global holder,
  // so the tests must not delete them.
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
  TF_Titulo_Pagar_Detalhe_Ocorrencia* oc = nullptr;
  QString usuario;
};

TEST_F(Ocorrencias, ComplementoPeloTipo) {
  struct Caso {
    int tipo;
    const char* mascara;
    const char* texto;  // what the complement field shows after the exit
    bool habilitado;
    const char* complemento;  // COMPLEMENTO after the exit ("" = null)
  };
  // Types 4 and 5 lock the field and show the "." they store. Type 7 also locks it and stores ".",
  // but its field stays blank. Type 1 shows only the bars of the mask while the row stays null,
  // since the middle "0" of the mask keeps literals out of the value.
  const Caso casos[] = {{1, "!99/99/0000;0;", "//", true, ""},  {2, "", "T1", true, "T1"}, {3, "", "B77", true, "B77"},
                        {4, "", ".", false, "."},                {5, "", ".", false, "."},  {6, "", "", true, ""},
                        {7, "", "", false, "."}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    novaLinha();
    campo("ID_OCORRENCIA_PAGAR").setValue(c.tipo);
    // Setting the field does not move the focus, so the exit handler is called by hand. It looks
    // up the type, fills the description and prepares the complement field.
    oc->DBEdit1Exit(oc->DBEdit1);
    EXPECT_EQ(oc->AdrockMaskEdit1->EditMask(), QLatin1String(c.mascara));
    EXPECT_EQ(oc->AdrockMaskEdit1->Text(), QLatin1String(c.texto));
    EXPECT_EQ(oc->AdrockMaskEdit1->isEnabled(), c.habilitado);
    EXPECT_EQ(campo("COMPLEMENTO").asString(), QLatin1String(c.complemento));
    EXPECT_FALSE(campo("DESCRICAO_OCORRENCIA").asString().isEmpty());
    q().cancel();
  }
  // The date takes only digits, stored without the mask's bars; "U" proposes the number, which may change.
  novaLinha();
  campo("ID_OCORRENCIA_PAGAR").setValue(1);
  oc->DBEdit1Exit(oc->DBEdit1);
  // Letters do not fit the digit positions of the mask, so the row's complement stays null. With
  // "01022025" the control shows 01/02/2025 and the row gets the eight digits.
  oc->AdrockMaskEdit1->setText(QStringLiteral("ab"));
  EXPECT_TRUE(campo("COMPLEMENTO").isNull());
  oc->AdrockMaskEdit1->setText(QStringLiteral("01022025"));
  EXPECT_EQ(oc->AdrockMaskEdit1->Text(), QStringLiteral("01/02/2025"));
  EXPECT_EQ(campo("COMPLEMENTO").asString(), QStringLiteral("01022025"));
  q().cancel();
  novaLinha();
  campo("ID_OCORRENCIA_PAGAR").setValue(2);
  oc->DBEdit1Exit(oc->DBEdit1);
  oc->AdrockMaskEdit1->setText(QStringLiteral("T1-A"));
  EXPECT_EQ(campo("COMPLEMENTO").asString(), QStringLiteral("T1-A"));
  q().cancel();
  // A code not registered: no description, the complement as it was.
  novaLinha();
  // Letters are accepted because the exit before this one was for type 2, which has no mask. After
  // a date type the same text would be filtered, as "ab" was above.
  oc->AdrockMaskEdit1->setText(QStringLiteral("xyz"));
  campo("ID_OCORRENCIA_PAGAR").setValue(99);
  oc->DBEdit1Exit(oc->DBEdit1);
  EXPECT_EQ(campo("DESCRICAO_OCORRENCIA").asString(), QString());
  EXPECT_EQ(campo("COMPLEMENTO").asString(), QStringLiteral("xyz"));
  q().cancel();
}

TEST_F(Ocorrencias, TipoNaoPermitidoRecusadoAoSairNaPesquisaEAoGravar) {
  novaLinha();
  campo("ID_OCORRENCIA_PAGAR").setValue(8);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, naoPermitida("Restrita"));
    // The user sees the message first, then EAbort stops whatever was leaving the field.
    EXPECT_THROW(oc->DBEdit1Exit(oc->DBEdit1), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Typed straight into the row, it is refused before the row is stored.
  campo("COMPLEMENTO").setValue(QStringLiteral("1"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, naoPermitida("Restrita"));
    // The row already has a complement, so the refusal can only be about the type and not about a
    // missing value.
    EXPECT_THROW(q().post(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // A refused post leaves the row pending with code 8, and the lookup below replaces that code in
  // the same row.
  EXPECT_EQ(q().state(), zorda::data::DataSetState::Insert);
  // The lookup lists the permitted types only, by the typed words; the chosen code runs the exit.
  zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  QStringList listados;
  ScriptedMessages msgs;
  // The function runs in place of the user while the search dialog is open. It captures the list
  // by reference, so the list has to be declared before the messages object.
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&listados](TForm& f) {
    auto& p = static_cast<zorda::framework::TF_PesquisaGlobal&>(f);
    p.Word_Search->setText(QStringLiteral("n'umero"));
    p.B_PesquisaClick(p.B_Pesquisa);
    EXPECT_TRUE(p.Query.isEmpty());  // the words are bound, not spliced
    p.Word_Search->setText(QString());
    p.B_PesquisaClick(p.B_Pesquisa);
    for (p.Query.first(); !p.Query.eof(); p.Query.next())
      listados << p.Query.field(1).asString();
    // The dialog returns the row the cursor is on, so the cursor is moved from the end of the loop
    // to code 2 before OK.
    p.Query.locate(QString::fromUtf8("Código"), 2);
    f.setModalResult(mrOk);
  });
  oc->b_ocorrenciaClick(oc->b_ocorrencia);
  EXPECT_EQ(msgs.verify(), QString());
  // Sorted as text, not as numbers, which is why 10 and 11 come before 2 in the expected list.
  // Code 8 is absent.
  listados.sort();
  EXPECT_EQ(listados.join(u' '), QStringLiteral("1 10 11 2 3 4 5 6 7"));
  EXPECT_EQ(campo("ID_OCORRENCIA_PAGAR").asInteger(), 2);
  // The complement was "1" before the lookup. Finding "T1" proves the exit ran for the chosen code
  // and proposed the title number.
  EXPECT_EQ(campo("COMPLEMENTO").asString(), QStringLiteral("T1"));
  q().cancel();
  // The search form is a global created by this test, so it is freed and the pointer cleared to
  // leave nothing dangling for later tests.
  zorda::framework::F_PesquisaGlobal->Free();
  zorda::framework::F_PesquisaGlobal = nullptr;
}

TEST_F(Ocorrencias, SemComplementoRecusado) {
  novaLinha();
  campo("ID_OCORRENCIA_PAGAR").setValue(6);
  // For type 6 the exit leaves the field enabled and the complement null, so the post is what has
  // to refuse the row.
  oc->DBEdit1Exit(oc->DBEdit1);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Por Favor informe o Complemento!"));
  EXPECT_THROW(q().post(), EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  q().cancel();
  EXPECT_EQ(guardados(), QString());
}

TEST_F(Ocorrencias, AdicionarGuardaELeOTituloSemGravalo) {
  const QString clausulas = QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN");
  // Counted before the add and compared at the end, so any row the operation adds to this table
  // shows up as a difference.
  const QString antes = scalar(clausulas);
  zorda::data::Query& t = lista->Q_TituloPagar;
  editor->reabreOcorrencias();
  // The title is put in edit before the add, so the test can check that the row is in edit again
  // after being re-read.
  t.edit();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Ocorrencia"), [this](TForm& f) {
    auto& d = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(f);
    EXPECT_FALSE(d.DBDateEdit1->isEnabled());
    EXPECT_EQ(campo("DATA").asDateTime(), QDateTime(hoje, QTime(0, 0)));
    campo("ID_OCORRENCIA_PAGAR").setValue(10);
    d.DBEdit1Exit(d.DBEdit1);
    d.AdrockMaskEdit1->setText(QStringLiteral("5"));
    campo("OBSERVACAO").setValue(QStringLiteral("Abatimento combinado"));
    // Saving comes first, then the update changes the stored title while the dialog is still open.
    // The re-read after it closes must therefore find a rebate of 5 and a due date 20 days ahead.
    d.B_Grava->Click();
    // What the instruction does to the stored title.
    exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET ABATIMENTO = 5, DATA_VENCIMENTO = TRUNC(SYSDATE) + 20 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  });
  editor->b_add_ocorrencia->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // DATA is stored at midnight, while DATA_CRIACAO keeps its time of day, expected here as 10:00.
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_OCORRENCIA_PAGAR || '|' || COMPLEMENTO || '|' || OBSERVACAO || '|' || USUARIO || '|'"
                                     " || TO_CHAR(DATA, 'YYYY-MM-DD HH24:MI') || '|' || TO_CHAR(DATA_CRIACAO, 'HH24:MI')"
                                     " FROM ZORDA_FIN.HISTORICO_OCORRENCIA")),
            QStringLiteral("10|5|Abatimento combinado|%1|%2 00:00|10:00").arg(usuario, hoje.toString(QStringLiteral("yyyy-MM-dd"))));
  // The row holds the stored title, nothing pending, and it is in edit; nothing was written for it.
  EXPECT_EQ(t.state(), zorda::data::DataSetState::Edit);
  EXPECT_FALSE(t.updatesPending());
  EXPECT_EQ(t.fieldByName(QStringLiteral("ABATIMENTO")).asFloat(), 5.0);
  EXPECT_EQ(t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date(), hoje.addDays(20));
  EXPECT_EQ(scalar(clausulas), antes);
  EXPECT_EQ(editor->Q_HistoricoOcorrencia.recordCount(), 1);
  // Only the two ends of the log text are compared, because the issue date between them is not
  // fixed by this test.
  EXPECT_TRUE(lista->Log_Zorda.startsWith(QStringLiteral("Chave: 1; Emissao: ")));
  EXPECT_TRUE(lista->Log_Zorda.endsWith(QString::fromUtf8("; Valor: 100,00; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1")));
  // A title of origin "D" hides the invoice tab and locks what an occurrence may change.
  EXPECT_FALSE(editor->PageControl1->isTabVisible(editor->PageControl1->indexOf(editor->TabSheet6)));
  EXPECT_FALSE(editor->DBEdit7->isEnabled());
  t.cancel();
}

TEST_F(Ocorrencias, RegrasDaExclusao) {
  const QString criacao = QStringLiteral("TO_DATE('%1 08:00', 'YYYY-MM-DD HH24:MI')").arg(hoje.toString(QStringLiteral("yyyy-MM-dd")));
  const QString depois = QStringLiteral("TO_DATE('%1 09:00', 'YYYY-MM-DD HH24:MI')").arg(hoje.toString(QStringLiteral("yyyy-MM-dd")));
  // Rows 1 and 2 have different types but both update the title, so their order is judged by
  // creation time across types: 08:00 against 09:00. Rows 3, 4 and 5 are of types that do not
  // update it and do not count in that order.
  historico(1, 10, criacao);  // older instruction
  historico(2, 11, depois);   // newest instruction
  historico(3, 8, criacao);   // a type the user may not use
  historico(4, 6, criacao);
  exec("INSERT INTO ZORDA_FIN.OCORRENCIA_LOGISTICA (ID_OCORRENCIA_LOGISTICA, ID_HISTORICO_OCORRENCIA) VALUES (77, 4)");
  historico(5, 6, criacao, {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA=9001"), QStringLiteral("ORIGEM='A'"), QStringLiteral("OBSERVACAO='(CVF) dia fixo'")});
  const QString semPermissao = QString::fromUtf8("Usuário não possui permissão para excluir a Ocorrência !");
  struct Caso {
    const char* nome;
    int linha;
    QStringList funcionario;
    TMsgDlgType tipo;
    QString mensagem;
    // It also decides how the refusal ends: without the question the click simply returns after
    // the message, with it the click raises EAbort after a "yes".
    bool pergunta;  // the editor's confirmation comes first
  };
  // Row 4 is used three times on purpose. Without the employee's permission it gets the permission
  // message, and with it the logistics message naming 77, so the permission is checked first.
  const Caso casos[] = {
      {"sem funcionario", 4, {QStringLiteral("-")}, TMsgDlgType::mtInformation, semPermissao, false},
      {"sem permissao", 4, {QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA=0")}, TMsgDlgType::mtInformation, semPermissao, false},
      {"tipo nao permitido", 3, {QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA=1")}, TMsgDlgType::mtError,
       QString::fromUtf8("Operação não permitida! Usuário: \"") + usuario +
           QString::fromUtf8("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
       false},
      {"logistica", 4, {QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA=1")}, TMsgDlgType::mtInformation,
       QString::fromUtf8("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, efetue a exclusão pela tela"
                         " de Ocorrência de Logística."),
       false},
      {"cvf", 5, {QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA=1")}, TMsgDlgType::mtError,
       QString::fromUtf8("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor"
                         " verifique."),
       true},
      {"instrucao mais antiga", 1, {QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA=1")}, TMsgDlgType::mtError,
       QString::fromUtf8("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de"
                         " acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."),
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    funcionario(c.funcionario);
    editor->reabreOcorrencias();
    // An assertion that ends the test, so a delete cannot run on some other row when the wanted
    // one is not found.
    ASSERT_TRUE(q().locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), c.linha));
    ScriptedMessages msgs;
    if (c.pergunta)
      msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    msgs.expectMessage(c.tipo, c.mensagem);
    if (c.pergunta)
      EXPECT_THROW(editor->b_del_ocorrencia->Click(), EAbort);
    else
      editor->b_del_ocorrencia->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(guardados(), QStringLiteral("1 2 3 4 5"));
  }
  // Newest first: the latest instruction, then the other.
  for (int linha : {2, 1}) {
    editor->reabreOcorrencias();
    ASSERT_TRUE(q().locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), linha));
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    editor->b_del_ocorrencia->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(lista->Q_TituloPagar.state(), zorda::data::DataSetState::Edit);
    EXPECT_FALSE(lista->Q_TituloPagar.updatesPending());
  }
  EXPECT_EQ(guardados(), QStringLiteral("3 4 5"));
  lista->Q_TituloPagar.cancel();
}

TEST_F(Ocorrencias, ObservacaoAbreNoVisorPelaColunaDescricao) {
  // The clicks below rely on occurrence 1 being grid row 0 and occurrence 2 being row 1.
  historico(1, 6, QStringLiteral("SYSDATE"), {QStringLiteral("OBSERVACAO='Pagar apenas com nota'")});
  historico(2, 6, QStringLiteral("SYSDATE + 1"));
  editor->reabreOcorrencias();
  // The grid needs to be shown and laid out, or the cell rectangles used for the clicks would not
  // be usable.
  editor->show();
  auto clica = [this](int linha, int coluna) {
    const QModelIndex i = editor->DBGrid4->model()->index(linha, coluna);
    // Item views receive mouse events in their viewport, so the click goes there, at the centre of
    // the cell.
    QTest::mouseClick(editor->DBGrid4->viewport(), Qt::LeftButton, {}, editor->DBGrid4->visualRect(i).center());
  };
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Ocorrencia"), [](TForm& f) {
      auto& v = static_cast<TF_Titulo_Pagar_Ocorrencia&>(f);
      EXPECT_EQ(v.Caption(), QString::fromUtf8("Observação"));
      EXPECT_EQ(v.mObservacao->toPlainText(), QStringLiteral("Pagar apenas com nota"));
      EXPECT_TRUE(v.mObservacao->isReadOnly());
    });
    clica(0, 4);
    EXPECT_EQ(msgs.verify(), QString());
  }
  q().cancel();
  {
    ScriptedMessages msgs;  // another column, or a row without observation, opens nothing
    clica(0, 3);
    clica(1, 4);
    EXPECT_EQ(msgs.verify(), QString());
  }
  editor->hide();
}

int main(int argc, char** argv) {
  // The application object must exist before any widget, so it is built before the tests run. No
  // event loop is started here; the tests call handlers and send clicks directly.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
