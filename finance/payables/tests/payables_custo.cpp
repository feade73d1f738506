// The cost allocation of a payable title: who may change the rows, a new row's proposed value, the
// checks before a row is stored, the cost line editor in both flows and the deletion warnings.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"
#include "payablestest.h"

#include <QApplication>

// Exercises the cost rows of payable title 1 against a seeded database, through the title editor's
// dataset and the line editor form. SetUp stores the commitments, cost objects and grants the
// rules look up, then opens the title from the list and keeps its editor. Tests put rows in place
// with linha, which writes to the table directly, and must then call abreCustos before the dataset
// sees them. Messages and modal forms are answered by a ScriptedMessages script that has to be
// filled before the action that raises them, and its verify call returns an empty string when the
// run matched the script.
class Custo : public PayablesTest {
 protected:
  // The seeds differ by one property each, so a refusal can be traced to a single rule. Commitment
  // 5 is registered with objects 70 and 71, but the employee is linked to 70 only. Commitment 6 is
  // registered with 70 but sits in a group of type R. The rows must exist before the title is
  // opened on the last lines.
  void SetUp() override {
    PayablesTest::SetUp();
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'Receitas', 'R')");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (5, 'Fretes', 1)");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (6, 'Vendas', 2)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (70, 'Frota')");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (71, 'Diretoria')");
    exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 5, 70)");
    exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 5, 71)");
    exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 6, 70)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (70, 1)");
    exec("INSERT INTO ZORDA_FIS.HISTORICO (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO) VALUES (900, 12, 'Pagamento de fretes')");
    funcionario({QStringLiteral("VISUALIZAR_TITULO_PAGAR=1"), QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN=1")});
    titulo(1);
    criaLista();
    abre(0, 1);
    editor = lista->editor();
  }
  // Inserts with plain SQL, so none of the checks made when the dataset posts apply. The
  // commitment is fixed at 5, and the caller picks the id, which also fixes the row's place in
  // linhas. An id may be used once per test unless the table is emptied.
  void linha(int id, double valor, int objeto = 70) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
                        " CODIGO_OBJETO_CUSTO, VALOR) VALUES (%1, 1, 5, %2, %3)")
             .arg(id)
             .arg(objeto)
             .arg(valor));
  }
  // Closes first because the new parameter value only counts when the query runs again. Reopening
  // also picks up rows that linha has stored since the last open.
  void abreCustos() {
    zorda::data::Query& c = editor->Q_Custo_Titulo_Pagar;
    c.close();
    c.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(1);
    c.open();
  }
  // The stored rows of title 1 as "commitment/object:value" in key order.
  QString linhas() {
    // Reads the table, not the dataset, so a row still being edited does not show. One row of 90
    // on commitment 5 and object 70 gives "5/70:90"; with no rows the aggregate is null and the
    // tests compare it with an empty string.
    return scalar(QStringLiteral("SELECT LISTAGG(CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || ':' || VALOR, ' ')"
                                 " WITHIN GROUP (ORDER BY ID_CUSTO_TITULO_PAGAR) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR"
                                 " WHERE SEQUENCIAL_TITULO_PAGAR = 1"));
  }
  // Refers to the dataset's current row, so the result follows every move, insert or cancel. The
  // name goes through QLatin1String and has to be plain ASCII.
  zorda::data::Field& campo(const char* nome) { return editor->Q_Custo_Titulo_Pagar.fieldByName(QLatin1String(nome)); }
  // Borrowed from the list, which hands it out at the end of SetUp; tests must not free it.
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
};

// Each case changes the employee's rights, the approval setting and the title, and then tries all
// three actions. The table shows two levels: PERMITE_EXCLUIR_DISTRIB_FIN is needed in every case,
// and ALTERAR_DISTRIBUICAO matters only when payment approval is on, the title's status is A or V
// and its origin is not P.
TEST_F(Custo, PermissaoDeAlterarADistribuicao) {
  struct Caso {
    const char* nome;
    QStringList funcionario;
    int aprovacaoPagamento;
    const char* situacao;
    const char* origem;
    const char* mensagem;  // nullptr: allowed; "%1" is the verb
  };
  // The basic right that the later cases build on; those that reach the second level append
  // ALTERAR_DISTRIBUICAO with 0 or 1.
  const QStringList pode{QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN=1")};
  const Caso casos[] = {
      {"sem permissao", {QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN=0")}, 0, "N", "D",
       "Usuário não possui permissão para %1 a Distribuição Financeira !"},
      {"sem funcionario", {QStringLiteral("-")}, 0, "N", "D", "Usuário não possui permissão para %1 a Distribuição Financeira !"},
      {"sem aprovacao de pagamento", pode, 0, "A", "D", nullptr},
      {"pendente", pode, 1, "N", "D", nullptr},
      {"aprovado", pode + QStringList{QStringLiteral("ALTERAR_DISTRIBUICAO=0")}, 1, "A", "D",
       "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
      {"vistado", pode + QStringList{QStringLiteral("ALTERAR_DISTRIBUICAO=0")}, 1, "V", "D",
       "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
      {"aprovado previsao", pode + QStringList{QStringLiteral("ALTERAR_DISTRIBUICAO=0")}, 1, "A", "P", nullptr},
      {"aprovado com direito", pode + QStringList{QStringLiteral("ALTERAR_DISTRIBUICAO=1")}, 1, "A", "D", nullptr},
  };
  // Indexed by the action number passed to PermiteAlterarDistribuicao, so 0, 1 and 2 must keep
  // this order: the same index fills the %1 of the expected message.
  const char* verbos[] = {"adicionar", "alterar", "excluir"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The single "-" is passed on unchanged for the case without an employee. All other cases get
    // the right to view titles added in front, so that what is refused is the change of the
    // distribution and not the opening of the title.
    funcionario(c.funcionario == QStringList{QStringLiteral("-")} ? c.funcionario : QStringList{QStringLiteral("VISUALIZAR_TITULO_PAGAR=1")} + c.funcionario);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET APROVACAO_PAGAMENTO = %1").arg(c.aprovacaoPagamento));
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = '%1', ORIGEM = '%2'").arg(QLatin1String(c.situacao), QLatin1String(c.origem)));
    // Reopened after the three settings change, so that the editor works from this case's
    // employee, configuration and title.
    abre(0, 1);
    for (int acao = 0; acao < 3; ++acao) {
      // A fresh script per action ties a missing or surplus message to one verb. When the change
      // is allowed nothing is scripted.
      ScriptedMessages msgs;
      if (c.mensagem) {
        msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8(c.mensagem).arg(QLatin1String(verbos[acao])));
        // A refusal both shows the message and throws EAbort, which stops the dataset operation
        // that asked for permission.
        EXPECT_THROW(editor->PermiteAlterarDistribuicao(acao), EAbort);
      } else {
        EXPECT_TRUE(editor->PermiteAlterarDistribuicao(acao));
      }
      EXPECT_EQ(msgs.verify(), QString());
    }
  }
}

// Each case breaks one rule and meets the others. Commitment 6 is registered with object 70, so
// only its group type can refuse it; object 71 is registered with commitment 5, so only the
// missing link to the employee can. The last two cases post the same row and differ in the minimum
// term alone: 30 days is refused, 20 accepted.
TEST_F(Custo, VerificacoesAntesDeGravarALinha) {
  exec("INSERT INTO ZORDA_FIN.PARAMETROS_EMPENHO (CODIGO_EMPRESA, CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (1, 5, 30)");
  struct Caso {
    const char* nome;
    int empenho;
    int objeto;  // 0: none
    const char* prazo;  // the commitment's minimum term
    TMsgDlgType tipo;
    const char* mensagem;  // nullptr: stored
  };
  const Caso casos[] = {
      {"empenho de outra empresa", 9, 70, "30", TMsgDlgType::mtWarning, "Empenho Inexistente ou não permitido para o usuário!"},
      {"objeto de outro usuario", 5, 71, "30", TMsgDlgType::mtWarning, "Objeto Custo Inexistente ou não permitido para o usuário!"},
      {"sem objeto", 5, 0, "30", TMsgDlgType::mtWarning, "Empenho não cadastrado ou não permitido para o objeto de custo!"},
      {"grupo de receita", 6, 70, "30", TMsgDlgType::mtError,
       "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
      {"prazo minimo do empenho", 5, 70, "30", TMsgDlgType::mtInformation, "O prazo de vencimento deve ser maior que 30 dias!"},
      {"prazo atendido", 5, 70, "20", TMsgDlgType::mtInformation, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The term is changed in the table before the row is posted, and the company and commitment of
    // the seeded row stay the same, so it affects only the cases on commitment 5.
    exec(QStringLiteral("UPDATE ZORDA_FIN.PARAMETROS_EMPENHO SET DIAS_MINIMO_VENCIMENTO = %1").arg(QLatin1String(c.prazo)));
    abreCustos();
    editor->Q_Custo_Titulo_Pagar.insert();
    campo("CODIGO_EMPENHO").setValue(c.empenho);
    // Zero leaves the field untouched, so the row is posted with no cost object instead of with an
    // object numbered 0.
    if (c.objeto)
      campo("CODIGO_OBJETO_CUSTO").setValue(c.objeto);
    campo("CODIGO_HISTORICO").setValue(12);
    ScriptedMessages msgs;
    if (c.mensagem) {
      msgs.expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
      EXPECT_THROW(editor->Q_Custo_Titulo_Pagar.post(), EAbort);
      // The aborted post leaves the row in insert mode with its values, so the user can correct
      // it. The cancel that follows is what clears it for the next case.
      EXPECT_EQ(editor->Q_Custo_Titulo_Pagar.state(), zorda::data::DataSetState::Insert);
      editor->Q_Custo_Titulo_Pagar.cancel();
    } else {
      editor->Q_Custo_Titulo_Pagar.post();
      // Only the history code 12 was set; posting the row fills in the key 900 that belongs to it.
      EXPECT_EQ(campo("ID_HISTORICO").asInteger(), 900);
      // Drops the accepted row again, so the table of cases leaves nothing behind.
      editor->Q_Custo_Titulo_Pagar.cancelUpdates();
    }
    EXPECT_EQ(msgs.verify(), QString());
  }
}

// The proposal is the title's value less what the other rows already hold: 100 with no rows, and
// 100 - 60 = 40 once a row of 60 exists.
TEST_F(Custo, LinhaNovaPropoeOValorQueFalta) {
  abreCustos();
  editor->Q_Custo_Titulo_Pagar.insert();
  EXPECT_EQ(campo("VALOR").asFloat(), 100.0);  // no rows yet: the title's value
  EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").asInteger(), 1);
  // The key is assigned on insert, before any post.
  EXPECT_GT(campo("ID_CUSTO_TITULO_PAGAR").asInteger(), 0);
  editor->Q_Custo_Titulo_Pagar.cancel();
  linha(1, 60);
  abreCustos();
  editor->Q_Custo_Titulo_Pagar.insert();
  EXPECT_EQ(campo("VALOR").asFloat(), 40.0);  // what is left
  // The labels count the stored rows and leave out the 40 just proposed for the new one; otherwise
  // they would read 0,00 and 100,00.
  EXPECT_EQ(editor->lblADistribuir->Caption(), QStringLiteral("40,00"));
  EXPECT_EQ(editor->lblDistribuido->Caption(), QStringLiteral("60,00"));
  editor->Q_Custo_Titulo_Pagar.cancel();
}

TEST_F(Custo, AdicionaPeloEditorDaLinha) {
  // Both flows: the goods return stores the row at once; the list's own flow through the line editor's save.
  for (const int devolucao : {1, 0}) {
    SCOPED_TRACE(devolucao);
    // Removes the row stored by the previous pass; with 90 already distributed, the second pass
    // would be offered 60 instead of 150.
    exec("DELETE FROM ZORDA_FIN.CUSTO_TITULO_PAGAR");
    abre(0, 1);
    lista->utiliza_devolucao = devolucao;
    lista->Q_TituloPagar.edit();
    lista->Q_TituloPagar.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(QStringLiteral("Fornecedor Ativo"));
    // Edited but not posted. The table still holds 100, so the 150 proposed below can only come
    // from the title being edited.
    lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR")).setValue(150.0);
    abreCustos();  // as the editor's show opens them
    ScriptedMessages msgs;
    // The callback runs inside b_adicionaClick, while the line editor is open and the new row is
    // in insert mode. It plays the user: it checks what is offered, fills the row and saves.
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Custo"), [&](TForm& f) {
      auto& d = static_cast<TF_Titulo_Pagar_Detalhe_Custo&>(f);
      EXPECT_EQ(campo("VALOR").asFloat(), 150.0);
      EXPECT_EQ(d.B_Novo->isEnabled(), devolucao == 0);
      EXPECT_EQ(d.lblADistribuir->Caption(), QStringLiteral("150,00"));
      campo("VALOR").setValue(90.0);
      campo("CODIGO_EMPENHO").setValue(5);
      campo("CODIGO_OBJETO_CUSTO").setValue(70);
      d.B_Grava->Click();
    });
    editor->b_adicionaClick(editor->b_adiciona);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(linhas(), QStringLiteral("5/70:90"));
    // Storing the row has stored the title's pending value as well, so the distribution and the
    // title agree in the table in both flows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1")), QStringLiteral("150"));
    // 150 of the title less the 90 just stored.
    EXPECT_EQ(editor->lblADistribuir->Caption(), QStringLiteral("60,00"));
    // The title is still open for editing after the row is saved, so the user can go on with its
    // other fields.
    EXPECT_EQ(lista->Q_TituloPagar.state(), zorda::data::DataSetState::Edit);
    lista->Q_TituloPagar.cancel();
    lista->utiliza_devolucao = 0;
    // Puts back the stored value, so the next pass again has to get its 150 from the edit and not
    // from the table.
    exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET VALOR = 100");
  }
}

// Leaving the cost object field looks up the account of the row's commitment and object. The
// caption joins the CONTA column and the description, "5 - Fretes pagos"; the key 600 does not
// appear.
TEST_F(Custo, RotuloDaContaContabilDaLinha) {
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (600, 'Fretes pagos', 5, 1)");
  abreCustos();
  editor->Q_Custo_Titulo_Pagar.insert();
  TF_Titulo_Pagar_Detalhe_Custo& d = *F_Titulo_Pagar_Detalhe_Custo;
  // The form works on whatever dataset MainTable points to. Here no call opens the form, so the
  // test has to set it before using a handler.
  d.MainTable = &editor->Q_Custo_Titulo_Pagar;
  campo("CODIGO_EMPENHO").setValue(5);
  campo("CODIGO_OBJETO_CUSTO").setValue(70);
  d.DBEdit3Exit(d.DBEdit3);
  EXPECT_EQ(d.L_Conta_Contabil->Caption(), QStringLiteral("5 - Fretes pagos"));
  // A disabled field (a row of an advance): the account through the company's commitments.
  d.DBEdit3->setEnabled(false);
  // Expecting an empty caption shows that a failed lookup clears the label; the account found
  // above must not linger beside a pair it does not belong to.
  campo("CODIGO_OBJETO_CUSTO").setValue(72);  // not registered with the commitment
  d.DBEdit3Exit(d.DBEdit3);
  EXPECT_EQ(d.L_Conta_Contabil->Caption(), QString());
  // The form is reached through a global pointer, so the field is put back for whatever uses it
  // next.
  d.DBEdit3->setEnabled(true);
  editor->Q_Custo_Titulo_Pagar.cancel();
}

// A closed invoice's title only shows its row; the next title's row is editable again.
TEST_F(Custo, NotaFechadaSoMostraALinhaSemPassarAdiante) {
  linha(901, 40);
  abreCustos();
  // The closed invoice comes first on purpose: the second pass then proves that the controls
  // disabled by the first are enabled again on the same form.
  for (const bool fechada : {true, false}) {
    SCOPED_TRACE(fechada);
    editor->v_nota_entrada_fechado = fechada;
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Custo"), [fechada](TForm& f) {
      auto& d = static_cast<TF_Titulo_Pagar_Detalhe_Custo&>(f);
      EXPECT_EQ(d.DBEdit1->isEnabled(), !fechada);
      EXPECT_EQ(d.DBEdit2->isEnabled(), !fechada);
      EXPECT_EQ(d.B_Grava->isEnabled(), !fechada);
      // Ends the modal form without saving, so both passes show the same row of 40.
      f.setModalResult(mrCancel);
    });
    zorda::data::Query* custos = &editor->Q_Custo_Titulo_Pagar;
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(custos);
    EXPECT_EQ(msgs.verify(), QString());
  }
  editor->v_nota_entrada_fechado = false;
}

// Saving without a commitment shows the message and returns without an exception. The row stays in
// insert mode and the table stays empty.
TEST_F(Custo, GravaSemEmpenhoRecusa) {
  abreCustos();
  editor->Q_Custo_Titulo_Pagar.insert();
  F_Titulo_Pagar_Detalhe_Custo->MainTable = &editor->Q_Custo_Titulo_Pagar;
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Cadastre um empenho válido!"));
  F_Titulo_Pagar_Detalhe_Custo->B_GravaClick(F_Titulo_Pagar_Detalhe_Custo->B_Grava);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(editor->Q_Custo_Titulo_Pagar.state(), zorda::data::DataSetState::Insert);
  editor->Q_Custo_Titulo_Pagar.cancel();
  EXPECT_EQ(linhas(), QString());
}

// The warning reports the title's value less the rows that remain. Deleting the row of 60 leaves
// 40 out of 100, so 60 is missing; deleting the row of 40 as well leaves the full 100 to
// distribute.
TEST_F(Custo, ExcluirAvisaOQueFaltaDistribuir) {
  linha(1, 60);
  linha(2, 40, 71);
  abreCustos();
  struct Passo {
    const char* mensagem;
    const char* restam;
  };
  const Passo passos[] = {{"Atenção! Faltam 60 a serem distribuídos na apuração dos custos!!!", "5/71:40"},
                          {"Atenção! Faltam 100 a serem distribuídos na apuração dos custos!!!", ""}};
  for (const Passo& p : passos) {
    SCOPED_TRACE(p.mensagem);
    // The button deletes the current row, so the cursor has to be on the first one for the row of
    // 60 to go before the row of 40.
    editor->Q_Custo_Titulo_Pagar.first();
    ScriptedMessages msgs;
    // The order is part of the check: the confirmation comes first and must be answered yes, and
    // the warning follows with the amount left open by the deletion.
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(p.mensagem));
    editor->b_excluiClick(editor->b_exclui);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || ':' || VALOR, ' ')"
                                       " WITHIN GROUP (ORDER BY ID_CUSTO_TITULO_PAGAR) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR")),
              QLatin1String(p.restam));
  }
}

// The rule depends on two dates. The invoice was entered 5 days ago and the cost system starts 30
// days ago, so the invoice falls under it and its title's rows may change in value only. At the
// end the start date moves to today, the invoice becomes older than it, and a new row is accepted.
TEST_F(Custo, TituloDeNotaSoMudaOValorDaLinha) {
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ORIGEM, DATA_ENTRADA) VALUES (9001, 'M', TRUNC(SYSDATE) - 5)");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 30");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9001, ORIGEM = 'M'");
  // Links the employee to object 71, so that the change to 71 below is refused for the invoice's
  // sake and not for a missing permission.
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (71, 1)");
  linha(1, 100);
  // SetUp opened the title before it was tied to the invoice; it has to be opened again for the
  // editor to know its origin.
  abre(0, 1);
  abreCustos();
  const QString recusa = QString::fromUtf8("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de"
                                           " Entrada, é necessário ajustar a Distribuição Financeira da Nota!");
  zorda::data::Query& c = editor->Q_Custo_Titulo_Pagar;
  {
    // One script covers the three refusals, with each expectation added just before its action.
    // The cancel after each failed post returns to the stored row, which the next step edits or
    // tries to delete.
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, recusa);  // a new row
    c.insert();
    campo("CODIGO_EMPENHO").setValue(5);
    campo("CODIGO_OBJETO_CUSTO").setValue(70);
    EXPECT_THROW(c.post(), EAbort);
    c.cancel();
    msgs.expectMessage(TMsgDlgType::mtError, recusa);  // another cost object
    c.edit();
    campo("CODIGO_OBJETO_CUSTO").setValue(71);
    EXPECT_THROW(c.post(), EAbort);
    c.cancel();
    msgs.expectMessage(TMsgDlgType::mtError, recusa);  // a deletion
    EXPECT_THROW(c.deleteRecord(), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  c.edit();
  campo("VALOR").setValue(80.0);
  c.post();  // the value alone may change
  EXPECT_EQ(campo("VALOR").asFloat(), 80.0);
  // Takes back the change to 80 before the second half of the test.
  c.cancelUpdates();
  // Invoices entered before the cost system keep the usual rules.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE)");
  // Neither the title nor the rows are reopened after the date changes, so the rule has to read
  // the setting afresh.
  c.insert();
  campo("CODIGO_EMPENHO").setValue(5);
  campo("CODIGO_OBJETO_CUSTO").setValue(70);
  c.post();
  // The stored row and the new one.
  EXPECT_EQ(c.recordCount(), 2);
  c.cancelUpdates();
}

// F3 in each of the three fields opens the search form, which must offer only codes the row could
// be stored with. Choosing one has to fill the code and its description on the row.
TEST_F(Custo, PesquisasDoEditorDaLinha) {
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  // Commitment 7 is in an expense group and registered with object 70 for company 1, so ATIVO = 0
  // is the only reason left to keep it off the list.
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO) VALUES (7, 'Inativo', 1, 0)");
  exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 7, 70)");
  abreCustos();
  editor->Q_Custo_Titulo_Pagar.insert();
  TF_Titulo_Pagar_Detalhe_Custo& d = *F_Titulo_Pagar_Detalhe_Custo;
  d.MainTable = &editor->Q_Custo_Titulo_Pagar;
  // The commitment comes first because the cost object search is bound to the commitment already
  // on the row.
  struct Caso {
    TDBEdit* campo;
    QStringList codigos;  // the codes offered
    const char* gravado;  // the row's field after the first is chosen
    const char* descricao;
  } casos[] = {
      {d.DBEdit2, {QStringLiteral("5")}, "CODIGO_EMPENHO", "DESCRICAO_EMPENHO"},  // 6: revenue group, 7: inactive
      {d.DBEdit3, {QStringLiteral("70")}, "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO"},  // 71: not the user's
      {d.DBEdit4, {QStringLiteral("12")}, "CODIGO_HISTORICO", "DESCRICAO_HISTORICO"},
  };
  // In the same order as casos; the counter i pairs them. The first two descriptions carry the
  // code in front, the history's does not.
  const QStringList descricoes{QStringLiteral("(5) Fretes"), QStringLiteral("(70) Frota"), QStringLiteral("Pagamento de fretes")};
  int i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gravado);
    ScriptedMessages script;
    QStringList lidos;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&lidos, &c](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      // The history search returns its code in the first column, the other two in the second.
      const int coluna = QLatin1String(c.gravado) == QLatin1String("CODIGO_HISTORICO") ? 0 : 1;
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        lidos << p.Query.field(coluna).asString();
      // Reading the codes has run the cursor to the end, so it goes back to the first row before
      // OK takes the current one.
      p.Query.first();
      p.B_OK->Click();
    });
    int key = VK_F3;
    c.campo->OnKeyDown(c.campo, key, Qt::NoModifier);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(lidos, c.codigos);
    EXPECT_EQ(campo(c.gravado).asString(), c.codigos.first());
    EXPECT_EQ(campo(c.descricao).asString(), descricoes[i++]);
  }
  // Choosing history 12 also sets its key, as posting a row does.
  EXPECT_EQ(campo("ID_HISTORICO").asInteger(), 900);
  editor->Q_Custo_Titulo_Pagar.cancel();
  zorda::framework::F_PesquisaGlobal2->Free();
}

// The commitment and cost-object lookups receive the row's commitment and the title's company bound.
TEST_F(Custo, PesquisasDaLinhaRecebemOsCodigosComoValores) {
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  abreCustos();
  editor->Q_Custo_Titulo_Pagar.insert();
  TF_Titulo_Pagar_Detalhe_Custo& d = *F_Titulo_Pagar_Detalhe_Custo;
  d.MainTable = &editor->Q_Custo_Titulo_Pagar;
  campo("CODIGO_EMPENHO").setValue(5);
  // Both buttons search within the title's company; the cost object search also depends on the
  // row's commitment, so only that one is checked for the EMPENHO parameter.
  for (TSpeedButton* b : {d.b_empenho, d.b_objeto}) {
    SCOPED_TRACE(b->objectName().toStdString());
    ScriptedMessages script;
    QString texto;
    QVariant empresa;
    // The SQL and its parameters are copied while the search form is open and compared after it
    // closes. Cancelling leaves the row as it was.
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      texto = p.Query.sql().text();
      empresa = p.Query.paramByName(QStringLiteral("EMPRESA")).value();
      if (b == d.b_objeto)
        EXPECT_EQ(p.Query.paramByName(QStringLiteral("EMPENHO")).value().toInt(), 5);
      p.setModalResult(mrCancel);
    });
    b->setEnabled(true);
    b->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(empresa.toInt(), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("CODIGO_EMPRESA = :EMPRESA"))) << texto.toStdString();
    // With commitment 5 on the row, a "= 5 " in the text would mean the code had been written into
    // the SQL instead of bound.
    EXPECT_FALSE(texto.contains(QStringLiteral("= 5 "))) << texto.toStdString();
  }
  editor->Q_Custo_Titulo_Pagar.cancel();
  zorda::framework::F_PesquisaGlobal2->Free();
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, and the fixture creates forms.
  // It also keeps a reference to argc, so both live until main returns.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, nonzero when a test fails.
  return RUN_ALL_TESTS();
}
