// The employee form's tabs beyond the record: the probation dates, the rights tab built from its
// table (who sees it, the rights tied to one another, the captions by the company), the allowed
// companies and cost objects written at once, the per-company list, the dismissal history and the
// re-admission; and the PIS check the form asks the database for.

#include "entities/employee/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/employee/U_Entidade2_Funcionario_Dependente.h"
#include "entities/employee/U_Entidade2_Funcionario_Empresa.h"
#include "entities/employee/U_Entidade2_Funcionario_Subordinado.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QCheckBox>
#include <QTemporaryDir>

namespace {

// Turns a UTF-8 literal into a QString, for the accented captions and messages that the tests
// compare.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

// Prepares two companies and the single entity 8600. The rows added by empregado differ in code
// and company but belong to that entity, so several calls stand for several employments of one
// person.
class AbasFuncionario : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Frigorífico Rio Verde', 'FRIG')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Distribuidora Jataí', 'FRIG')");
    entidade(8600, "Joana Prado", "F", "529.982.247-25");
    for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
  }
  // The code doubles as the registration number, and the first probation period is 30 days unless
  // a test changes it. The optional fragment adds one column, split at the first '='.
  void empregado(int codigo, int empresa, const QString& extra = QString()) {
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO,"
                        " CODIGO_RE, DIAS_PRIMEIRO_PERIODO%3) VALUES (%1, 'Joana Prado', 8600, %2, 'PR', 'A', %1, 30%4)")
             .arg(codigo).arg(empresa)
             .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(u'=', 0, 0),
                  extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(u'=', 1)));
  }
  // Ticks the employee role, queues the handler and clicks. This suits the cases where the form
  // opens directly; with the payroll in use the company list comes first, and those tests queue
  // its handler themselves.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Funcionario&)>& act) {
    editor->Radio(PapelEntidade::Funcionario)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario"),
                     [&](TForm& f) { act(static_cast<TF_Entidade2_Funcionario&>(f)); });
    editor->bbEditTipoEntidade->click();
  }
  // Day first, then month, in a fixed year, so that the expected dates can be written by hand.
  static QDateTime dia(int d, int m) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }
  // Gives day and month, or "-" for null, so that an empty date shows up in the joined comparison
  // as a value of its own.
  static QString data(const zorda::data::Field& f) {
    return f.isNull() ? QStringLiteral("-") : f.asDateTime().date().toString(QStringLiteral("dd/MM"));
  }
};

}  // namespace

TEST_F(AbasFuncionario, ProbationDatesFromTheAdmission) {
  struct Caso {
    // With 0 the test clears the field instead of storing a zero.
    int primeiro;             // first period; 0 for none
    int prorrogacaoDigitada;  // -1: none typed
    const char* esperado;     // final of probation | extension days | extension start | extension end
  };
  // The day of admission counts. From 1 March, 45 days end on 14 April and the extension runs from
  // 15 April for 45 days, to 29 May; 30 days end on 30 March. A typed extension of 60 after 45
  // comes back as 45, which makes 90 days together. A typed 0 leaves the extension without dates.
  const Caso casos[] = {
      {45, -1, "14/04|45|15/04|29/05"},
      {45, 60, "14/04|45|15/04|29/05"},
      {30, 0, "30/03|0|-|-"},
      {0, -1, "-|-|-|-"},  // no first period: nothing reckoned, nothing raised
  };
  empregado(700, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    auto& q = f.qryFuncionario;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.primeiro);
      // All cases share one row, so what the previous case reckoned is cleared first; otherwise an
      // old date could pass for a new result or influence it.
      for (const char* col : {"DATA_INICIO_EXPERIENCIA", "DATA_FINAL_EXPERIENCIA", "DIAS_PRORROGACAO",
                              "DATA_INICIO_PRORROGACAO", "DATA_FINAL_PRORROGACAO"})
        q.fieldByName(QLatin1String(col)).clear();
      if (c.primeiro)
        q.fieldByName(QStringLiteral("DIAS_PRIMEIRO_PERIODO")).setValue(c.primeiro);
      else
        q.fieldByName(QStringLiteral("DIAS_PRIMEIRO_PERIODO")).clear();
      q.fieldByName(QStringLiteral("DATA_ADMISSAO")).setValue(dia(1, 3));
      // Leaving the admission date reckons the end of the first period and proposes the extension.
      f.dbeDataAdmissao->OnExit(f.dbeDataAdmissao);
      if (c.prorrogacaoDigitada >= 0) {
        // The extension is typed after the admission's exit, as a user would do it. Done earlier,
        // it would reach the first reckoning as an existing value and the case would test
        // something else.
        q.fieldByName(QStringLiteral("DIAS_PRORROGACAO")).setValue(c.prorrogacaoDigitada);
        f.dbeDiasProrrogacao->OnExit(f.dbeDiasProrrogacao);
      }
      EXPECT_EQ(data(q.fieldByName(QStringLiteral("DATA_FINAL_EXPERIENCIA"))) + u'|' +
                    (q.fieldByName(QStringLiteral("DIAS_PRORROGACAO")).isNull()
                         ? QStringLiteral("-")
                         : q.fieldByName(QStringLiteral("DIAS_PRORROGACAO")).asString()) +
                    u'|' + data(q.fieldByName(QStringLiteral("DATA_INICIO_PRORROGACAO"))) + u'|' +
                    data(q.fieldByName(QStringLiteral("DATA_FINAL_PRORROGACAO"))),
                QLatin1String(c.esperado));
    }
    // Drops the last case's values, so that leaving the form does not ask to save them.
    q.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, TheRightsTabIsBuiltFromItsTableAndTiesRightsTogether) {
  // The dependent right and its two masters start at 1. Only from there can a click on a master be
  // seen to clear what hangs on it.
  empregado(700, 1, QStringLiteral("ALTERAR_DISTRIBUICAO=1"));
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1, PERMITE_LIBERAR_PRECO_VENDA = 1,"
       " PERMITE_PREC_FORA_FX_LIBERACAO = 1 WHERE CODIGO_FUNCIONARIO = 700");
  // The layout parameter is stored for the session's company, not the employee's, and has to be in
  // place before the form opens, because the caption checked below is chosen by it.
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %1").arg(zorda::framework::RetornaEmpresa().toInt()));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS) VALUES (%1, 2)")
           .arg(zorda::framework::RetornaEmpresa().toInt()));
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    // Walks the table the tab is built from and looks up each right by its column name, so an
    // entry without a check box fails with that column in the message.
    for (const PermissaoFuncionario& p : PermissoesFuncionario())
      EXPECT_NE(f.Permissao(QLatin1String(p.Coluna)), nullptr) << p.Coluna;
    // Fixes the size of the table. Whoever adds or removes a right has to change this number too.
    EXPECT_EQ(PermissoesFuncionario().size(), 136u);
    EXPECT_EQ(f.Permissao(QStringLiteral("PERMITE_ALTERAR_ROM_INTEGRADO"))->text(),
              u("Permite alterar Romaneio já Integrado no Roteirizador Visilog"));
    EXPECT_FALSE(f.TabSheet9->TabVisible()) << "the payroll rights stay hidden";
    EXPECT_FALSE(f.RB_Aprova_Pedido->isHidden());
    EXPECT_TRUE(f.RB_Aprova_Pedido_AGR->isHidden()) << "not an AGRI company";
    auto& q = f.qryFuncionario;
    // Enabled at the start because its master, PERMITE_EXCLUIR_DISTRIB_FIN, is stored as 1.
    EXPECT_TRUE(f.cbAlterarDistribuicao->isEnabled());
    // Ticking the master clears its dependant; clearing it also locks it.
    f.cbPermiteExcluirDistribFin->click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).asInteger(), 0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).asInteger(), 0);
    EXPECT_FALSE(f.cbAlterarDistribuicao->isEnabled());
    // The second pair: taking away the right to release sale prices clears the right to go outside
    // the release range.
    f.Permissao(QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA"))->click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("PERMITE_PREC_FORA_FX_LIBERACAO")).asInteger(), 0);
    // Without the commission right the commission mode goes back to both.
    q.fieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO")).setValue(0);
    // Clicked twice, so the box passes through both states and returns to where it began. Mode 0
    // set just above must have become 2 along the way.
    f.Permissao(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"))->click();
    f.Permissao(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"))->click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO")).asInteger(), 2);
    f.Permissao(QStringLiteral("LIBERAR_VENDA"))->click();
    f.B_Grava->Click();
  });
  // The joined value reads 0 and 0 for the first pair, 0 and 0 for the second, 1 for
  // LIBERAR_VENDA, which was ticked last, and 2 for the commission mode.
  EXPECT_EQ(committed(QStringLiteral("SELECT PERMITE_EXCLUIR_DISTRIB_FIN || ALTERAR_DISTRIBUICAO || PERMITE_LIBERAR_PRECO_VENDA ||"
                                     " PERMITE_PREC_FORA_FX_LIBERACAO || LIBERAR_VENDA || MODO_ALTERACAO_COMISSAO"
                                     " FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 700")),
            QStringLiteral("000012"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, AnAgriCompanyApprovesOrdersByLevels) {
  // The branch is read from the company the session works in, so that row is changed, and before
  // the editor opens. The employee's own company plays no part in the choice.
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = %1")
           .arg(zorda::framework::RetornaEmpresa().toInt()));
  empregado(700, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_FALSE(f.RB_Aprova_Pedido_AGR->isHidden());
    EXPECT_TRUE(f.RB_Aprova_Pedido->isHidden());
    EXPECT_EQ(f.RB_Aprova_Pedido_AGR->Items().at(1), u("1º Aprovação"));
    f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, AllowedCompaniesRefuseTheSameCompanyTwice) {
  empregado(700, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    // The same company is added twice. The handler reads vez by reference, which works because it
    // runs inside the Click further down, while the loop variable still has that pass's value.
    for (int vez = 0; vez < 2; ++vez) {
      msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Empresa"), [&](TForm& e) {
        auto& ed = static_cast<TF_Entidade2_Funcionario_Empresa&>(e);
        EXPECT_EQ(ed.qryEmpresa.state(), DataSetState::Insert);
        ed.qryEmpresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(2);
        if (vez == 1) {
          // The message is queued inside the editor's handler, just before the save that triggers
          // it.
          msgs.expectMessage(u("Esta empresa já está cadastrada."));
          EXPECT_ANY_THROW(ed.B_Grava->Click());
          EXPECT_EQ(ed.qryEmpresa.state(), DataSetState::Edit) << "kept for the user to mend";
          // The refused row is still being edited, so it is cancelled before leaving the editor.
          ed.qryEmpresa.cancel();
          ed.B_Sair->Click();
          return;
        }
        ed.B_Grava->Click();
        EXPECT_EQ(ed.ModalResult(), zorda::ui::mrOk);
      });
      f.btnAdicionaEmpresa->Click();
    }
    // One row after two attempts: the first was written by the editor's own save, the second left
    // nothing.
    EXPECT_EQ(f.qryFuncEmpresa.recordCount(), 1);
    EXPECT_EQ(f.qryFuncEmpresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(), u("Distribuidora Jataí"));
    // The question quotes the name of the row the list stands on, so it also proves which row
    // would be deleted.
    msgs.expectMessage(u("Deseja excluir esta linha (Distribuidora Jataí)?"), zorda::ui::IDYES);
    f.btnExcluiEmpresa->Click();
    EXPECT_TRUE(f.qryFuncEmpresa.isEmpty());
    f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, InvertingTheCostObjectsWritesEachChangeAtOnce) {
  empregado(700, 1);
  // The children 11 to 13 get classifications such as 1.011, one level below the root's 1. The
  // root is inserted after them and still comes first in the grid, so the order of insertion does
  // not matter.
  for (int c : {11, 12, 13})
    exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO, CLASSIFICACAO)"
                        " VALUES (%1, 'Objeto %1', 1, '1.0%1')").arg(c));
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO, CLASSIFICACAO) VALUES (10, 'Raiz', 1, '1')");
  // Without the inactive object 19 the four rows counted below would not show that inactive ones
  // are left out.
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (19, 'Inativo', 0)");
  // Objects 10 and 12 are ticked beforehand, so inverting has to remove two rows and add two.
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (10, 700)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (12, 700)");
  // Lists the stored ticks from committed data, ordered by code. With none left the result is an
  // empty text, which the test compares with QString().
  const auto marcados = [&] {
    return committed(QStringLiteral("SELECT LISTAGG(CODIGO_OBJETO_CUSTO, ',') WITHIN GROUP (ORDER BY CODIGO_OBJETO_CUSTO)"
                                    " FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 700"));
  };
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    auto& g = *f.grdObjetoCusto;
    ASSERT_EQ(g.rowCount(), 4) << "the active cost objects only";
    EXPECT_EQ(g.rowValue(1, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("    Objeto 11")) << "one level in";
    // The employee row is no longer being edited, so the ticks written below cannot come from its
    // save.
    f.qryFuncionario.cancel();
    // Lines 10, 11, 12, 13 ticked 1, 0, 1, 0.
    f.btnInverterSelecao->Click();
    // Ticks 1, 0, 1, 0 become 0, 1, 0, 1, which leaves 11 and 13.
    EXPECT_EQ(marcados(), QStringLiteral("11,13")) << "written and committed at once";
    f.btnDesmarcarTodos->Click();
    EXPECT_EQ(marcados(), QString());
    f.btnSelecionarTodos->Click();
    EXPECT_EQ(marcados(), QStringLiteral("10,11,12,13"));
    // A single tick by the user.
    g.toggleCheck(0, 0);
    EXPECT_EQ(marcados(), QStringLiteral("11,12,13"));
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, TheCompanyListOpensEachEmploymentAndANewOne) {
  // With the payroll in use the employee opens through the list of employments, and 'E' makes the
  // new employment's registration number equal to its code.
  config(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO = 1, CODIGO_RE_FUNCIONARIO = 'E'"));
  empregado(700, 1);
  empregado(701, 2, QStringLiteral("DATA_DEMISSAO=DATE '2025-06-30'"));
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET SITUACAO = 'D' WHERE CODIGO_FUNCIONARIO = 701");
  ScriptedMessages msgs;
  abre(8600);
  editor->Radio(PapelEntidade::Funcionario)->setChecked(true);
  // Modal handlers are nested here: the list is open while the employee form runs above it, and
  // each inner form must be queued before the click that opens it and be closed before the list
  // can go on.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Detalhe_Funcionario_Empresa"), [&](TForm& l) {
    auto& lista = static_cast<TF_Entidade2_Detalhe_Funcionario_Empresa&>(l);
    EXPECT_EQ(lista.Caption(), u("Funcionário: 8600 - Joana Prado"));
    EXPECT_EQ(lista.MainTable->recordCount(), 2);
    EXPECT_FALSE(lista.B_Filtro->isVisibleTo(&lista));
    // Moves to employment 701, the dismissed one in company 2, so that B_Altera opens that row.
    lista.MainTable->last();
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario"), [&](TForm& f) {
      auto& e = static_cast<TF_Entidade2_Funcionario&>(f);
      EXPECT_EQ(e.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 701);
      EXPECT_TRUE(e.btnReadmitir->isEnabled());
      EXPECT_TRUE(e.btnExibirDetalhes->isEnabled() == false) << "no other dismissal";
      // Re-admission: a new employment in the same company, numbered by the employee code.
      e.btnReadmitir->Click();
      EXPECT_TRUE(e.qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull()) << "the new one is current";
      const int novo = e.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger();
      EXPECT_NE(novo, 701);
      EXPECT_EQ(e.qryFuncionario.fieldByName(QStringLiteral("CODIGO_RE")).asInteger(), novo);
      EXPECT_EQ(e.qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 2);
      EXPECT_TRUE(e.dbeEmpresa->isEnabled()) << "the company may still change";
      EXPECT_TRUE(e.btnExibirDetalhes->isEnabled()) << "the dismissed row is history now";
      // Shows the dismissed employment 701 inside the same form. While it is on display it cannot
      // be re-admitted, and B_Retornar leads back to the new row.
      e.btnExibirDetalhes->Click();
      EXPECT_EQ(e.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 701);
      EXPECT_TRUE(e.B_Retornar->isVisibleTo(&e));
      EXPECT_FALSE(e.btnReadmitir->isEnabled());
      e.B_Retornar->Click();
      EXPECT_EQ(e.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), novo);
      // cancel() is called only when the row is being edited or inserted, so that leaving asks
      // nothing in either case.
      if (e.qryFuncionario.state() != DataSetState::Browse)
        e.qryFuncionario.cancel();
      e.B_Sair->Click();
    });
    lista.B_Altera->Click();
    // The second opening is queued only now, after the first employee form has closed.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario"), [&](TForm& f) {
      auto& e = static_cast<TF_Entidade2_Funcionario&>(f);
      EXPECT_TRUE(e.qryFuncionario.isEmpty()) << "Novo opens on no row";
      EXPECT_TRUE(e.dbeEmpresa->isEnabled());
      e.B_Sair->Click();
    });
    lista.B_Novo->Click();
    lista.B_Sair->Click();
  });
  editor->bbEditTipoEntidade->click();
  // Employments 700 and 701 plus the re-admission make three; cancelling the edit and leaving
  // without a save did not take the new row back.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8600 AND TIPO = 'PR'")), 3)
      << "the re-admission's six columns take TIPO 'PR' from the table";
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, ThePisCheckDigit) {
  // The first ten digits are weighted 3, 2, 9, 8, 7, 6, 5, 4, 3, 2. For 1205478133 the sum is 176,
  // a multiple of 11, so the check digit is 0 and endings in 2 or 9 fail. For 1703325950 it is
  // 150, remainder 7, and 11 - 7 = 4. Punctuation does not matter, wherever it stands, while a
  // number of ten digits is refused.
  const std::pair<const char*, int> casos[] = {
      {"120.54781.33-2", 0}, {"12054781339", 0}, {"120.5478.133-9", 0}, {"17033259504", 1},
      {"170.33259.50-4", 1}, {"12054781330", 1}, {"11111111111", 0}, {"1703325950", 0}, {"", 0}};
  for (const auto& [pis, valido] : casos) {
    SCOPED_TRACE(pis);
    EXPECT_EQ(numero(QStringLiteral("SELECT ZORDA.VALIDA_PIS('%1') FROM DUAL").arg(QLatin1String(pis))), valido);
  }
}

TEST_F(AbasFuncionario, ADependantStartsAsAChildAndIsWrittenByItsOwnSave) {
  // In the lookup rows the code differs from the id: nationality '10' has id 5 and marital status
  // '2' has id 6. The saved row can then show that ids are stored for the codes typed.
  exec("INSERT INTO ZORDA_RH.NACIONALIDADE (ID_NACIONALIDADE, CODIGO_NACIONALIDADE, DESCRICAO) VALUES (5, '10', 'Brasileira')");
  exec("INSERT INTO ZORDA_RH.ESTADO_CIVIL (ID_ESTADO_CIVIL, CODIGO_ESTADO_CIVIL, DESCRICAO) VALUES (6, '2', 'Casado(a)')");
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('GO', 'Goiás')");
  empregado(700, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    // Ends the employee's own edit first. The dependant is still written, by the save button of
    // its own editor.
    f.qryFuncionario.cancel();
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Dependente"), [&](TForm& e) {
      auto& d = static_cast<TF_Entidade2_Funcionario_Dependente&>(e);
      auto& q = d.qryDependente;
      EXPECT_EQ(q.state(), DataSetState::Insert);
      EXPECT_EQ(q.fieldByName(QStringLiteral("GRAU_PARENTESCO")).asInteger(), 1);
      EXPECT_EQ(q.fieldByName(QStringLiteral("SEXO")).asString(), QStringLiteral("F"));
      // The three dependency flags are added up, so a zero sum means that none of them starts
      // ticked.
      EXPECT_EQ(q.fieldByName(QStringLiteral("DEPENDE_SALARIO_FAMILIA")).asInteger() +
                    q.fieldByName(QStringLiteral("DEPENDE_IMPOSTO_RENDA")).asInteger() +
                    q.fieldByName(QStringLiteral("DEPENDE_PLANO_SAUDE")).asInteger(),
                0);
      EXPECT_TRUE(d.dbeFrequenciaEscolar->isEnabled());
      // Filled while the relationship is still the child's, so that changing it has a date to
      // clear.
      q.fieldByName(QStringLiteral("DATA_ULTIMA_VACINACAO")).setValue(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
      // Item 3 counts from zero and is stored as relationship 4, as the combined number checked
      // later confirms.
      d.rgGrauParentesco->chooseItem(3);  // "Conjuge"
      EXPECT_FALSE(d.dbeFrequenciaEscolar->isEnabled());
      EXPECT_TRUE(q.fieldByName(QStringLiteral("DATA_ULTIMA_VACINACAO")).isNull()) << "children only";
      q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("RICARDO CAMPOS"));
      q.fieldByName(QStringLiteral("CODIGO_NACIONALIDADE")).setValue(QStringLiteral("10"));
      q.fieldByName(QStringLiteral("CODIGO_ESTADO_CIVIL")).setValue(QStringLiteral("2"));
      q.fieldByName(QStringLiteral("UF")).setValue(QStringLiteral("GO"));
      // Text typed into the editor's edits comes out in upper case.
      for (const char* nome : {"dbeLocalNascimento", "dbeCartorio", "dbeNumeroLivro"}) {
        auto* e = d.findChild<zorda::ui::TDBEdit*>(QLatin1String(nome));
        ASSERT_NE(e, nullptr) << nome;
        // The accented letters are included because they must be raised too: ção becomes ÇÃO.
        e->setText(u("rio verde ção"));
        EXPECT_EQ(e->text(), u("RIO VERDE ÇÃO")) << nome;
      }
      d.B_Grava->Click();
      EXPECT_EQ(d.ModalResult(), zorda::ui::mrOk);
    });
    f.btnAdicionaDependente->Click();
    ASSERT_EQ(f.qryFuncDependente.recordCount(), 1) << "refreshed on the saved dependant";
    EXPECT_EQ(f.qryFuncDependente.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("RICARDO CAMPOS"));
    // Packs three columns into one number: relationship 4 * 100 + nationality id 5 * 10 + marital
    // status id 6 = 456.
    EXPECT_EQ(numero(QStringLiteral("SELECT GRAU_PARENTESCO * 100 + ID_NACIONALIDADE * 10 + ID_ESTADO_CIVIL FROM ZORDA_RH.DEPENDENTE"
                                    " WHERE CODIGO_FUNCIONARIO = 700")),
              456);
    EXPECT_EQ(scalar(QStringLiteral("SELECT LOCAL_NASCIMENTO || '/' || CARTORIO FROM ZORDA_RH.DEPENDENTE"
                                       " WHERE CODIGO_FUNCIONARIO = 700")),
              u("RIO VERDE ÇÃO/RIO VERDE ÇÃO"));
    msgs.expectMessage(u("Deseja excluir esta linha (RICARDO CAMPOS)?"), zorda::ui::IDYES);
    f.btnExcluiDependente->Click();
    EXPECT_TRUE(f.qryFuncDependente.isEmpty());
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, ARepeatedSubordinateIsRefusedAndAnInactiveEntityCannotRemoveOne) {
  empregado(700, 1);
  // The subordinate has a user name because the list on the form shows it, and no entity, so it
  // cannot be taken for an employment of 8600.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA, TIPO) VALUES (40, 'Carlos Ajudante',"
       " 'CARLOS', 1, 'PR')");
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    f.qryFuncionario.cancel();
    for (int vez = 0; vez < 2; ++vez) {
      msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Subordinado"), [&](TForm& e) {
        auto& ed = static_cast<TF_Entidade2_Funcionario_Subordinado&>(e);
        // The field is set without calling edit() first; the editor opens with a row ready to take
        // the value.
        ed.qrySubordinado.fieldByName(QStringLiteral("CODIGO_SUBORDINADO")).setValue(40);
        if (vez == 1) {
          msgs.expectMessage(u("Este subordinado já está cadastrado."));
          EXPECT_ANY_THROW(ed.B_Grava->Click());
          // The refused row is cancelled before leaving, so the list keeps only the first pass's
          // subordinate.
          ed.qrySubordinado.cancel();
          ed.B_Sair->Click();
          return;
        }
        ed.B_Grava->Click();
      });
      f.btnAdicionaSubordinado->Click();
    }
    ASSERT_EQ(f.qryFuncSubordinado.recordCount(), 1);
    EXPECT_EQ(f.qryFuncSubordinado.fieldByName(QStringLiteral("USERNAME")).asString(), QStringLiteral("CARLOS"));
    EXPECT_TRUE(f.btnExcluiSubordinado->isEnabled());
    f.B_Sair->Click();
  });
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 8600");
  // The open editor still stands on the entity as it was loaded. It is freed, both pointers are
  // reset and any open transaction is rolled back, so that the abre below reads the entity as
  // inactive.
  editor->Free();
  editor = nullptr;
  F_Entidade2_Detalhe = nullptr;
  if (dm->Database1.inTransaction())
    dm->Database1.rollback();
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_EQ(f.qryFuncSubordinado.recordCount(), 1);
    EXPECT_FALSE(f.btnExcluiSubordinado->isEnabled()) << "the entity is inactive";
    // The state on an inactive entity is not what is tested here, so both are accepted and a
    // cancel is made only when needed.
    if (f.qryFuncionario.state() != DataSetState::Browse)
      f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, DigitalFilesAreListedInKbOrMbAndOpenedUnderTheirBaseName) {
  empregado(700, 1);
  QTemporaryDir dir;
  // Creates a file of exactly the size asked for, because the unit shown depends on a single byte.
  const auto arquivo = [&](const QString& nome, int bytes) {
    QFile f(dir.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
    return f.fileName();
  };
  // One byte under 1 MB: 1048575 / 1024 is 1023.999, which rounds to 1,024.00 and is still shown
  // in KB. The next file, one byte larger, is shown as 1.00 MB.
  const QString pequeno = arquivo(QStringLiteral("ctps.pdf"), 1048575);
  const QString grande = arquivo(QStringLiteral("exame.pdf"), 1048576);
  // The file hangs on 8600, the entity's number, and not on employee code 700. Its three bytes are
  // 0.003 KB and show as .00 KB. The description holds a path on purpose, for the opening further
  // down.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, ARQUIVO)"
       " VALUES (900, 8600, '../x', HEXTORAW('414243'))");
  // Stands in for the desktop and keeps the requests, so that the test can read which file would
  // have been opened.
  zorda::printing::RecordingLauncher desktop;
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    f.qryFuncionario.cancel();
    for (const QString& a : {pequeno, grande}) {
      // The file choice is queued before the click, since the button asks for it at once.
      msgs.expectFile(QStringList{a});
      f.btnAdicionaArquivo->Click();
    }
    auto& q = f.qryArquivo;
    ASSERT_EQ(q.recordCount(), 3);
    QStringList tamanhos;
    for (q.first(); !q.eof(); q.next())
      tamanhos << q.fieldByName(QStringLiteral("DESCRICAO")).asString() + u'=' + q.fieldByName(QStringLiteral("TAMANHO")).asString().trimmed();
    EXPECT_EQ(tamanhos, (QStringList{QStringLiteral("ctps.pdf=1,024.00 KB"), QStringLiteral("exame.pdf=1.00 MB"),
                                     QStringLiteral("../x=.00 KB")}))
        << "1 048 575 bytes in KB, 1 048 576 in MB";
    // The comparison above has shown that '../x' is the last row, so the click opens that one.
    q.last();
    f.grdArquivos->OnCellClick(f.grdArquivos);
    ASSERT_EQ(desktop.requests.size(), 1);
    // Used as it stands, the description '../x' would name a file in the folder above. The request
    // must name just x, inside the private temporary folder.
    EXPECT_EQ(QFileInfo(desktop.requests[0].fileName).fileName(), QStringLiteral("x")) << "the base name only";
    EXPECT_EQ(QFileInfo(desktop.requests[0].fileName).absolutePath(), QDir(zorda::framework::PastaTemporariaPrivada()).absolutePath());
    msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Deseja excluir o arquivo?"), zorda::ui::mrYes);
    f.btnExcluiArquivo->Click();
    EXPECT_EQ(q.recordCount(), 2);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, PayrollCodeFieldsWriteTheirDescriptionsOrClearThem) {
  exec("INSERT INTO ZORDA_RH.CARGO (ID_CARGO, DESCRICAO, NUMERO_CBO) VALUES (5, 'Desossador', '848520')");
  exec("INSERT INTO ZORDA_RH.SINDICATO (ID_SINDICATO, NOME) VALUES (3, 'Sindicato da Carne')");
  exec("INSERT INTO ZORDA_RH.FPAS (ID_FPAS, CODIGO_FPAS, DESCRICAO) VALUES (1, '507', 'Industria')");
  empregado(700, 1);
  // One lookup per row: a code field, the value typed into it, and one description the exit has to
  // fill. A code that fills two descriptions appears twice, as ID_CARGO does.
  struct Caso {
    const char* codigo;
    const char* valor;  // typed into the code edit; "" leaves it empty
    const char* descricao;
    const char* esperado;  // "-" for none
  };
  const Caso casos[] = {
      {"ID_CARGO", "5", "DESCRICAO_CARGO", "Desossador"},
      {"ID_CARGO", "5", "NUMERO_CBO", "848520"},
      {"ID_CARGO", "99", "DESCRICAO_CARGO", "-"},
      {"ID_CARGO", "99", "NUMERO_CBO", "-"},
      {"ID_SINDICATO", "3", "NOME_SINDICATO", "Sindicato da Carne"},
      {"CODIGO_FPAS", "507", "DESCRICAO_FPAS", "Industria"},
      {"CODIGO_FPAS", "", "DESCRICAO_FPAS", "-"},  // looked up also without a code
  };
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    ASSERT_EQ(f.qryFuncionario.state(), DataSetState::Edit);
    for (const Caso& c : casos) {
      SCOPED_TRACE(QStringLiteral("%1=%2").arg(QLatin1String(c.codigo), QLatin1String(c.valor)).toStdString());
      TDBEdit* e = f.EditCodigo(QLatin1String(c.codigo));
      ASSERT_NE(e, nullptr);
      // Seeds the description with a text no lookup returns. A filled value and a cleared one can
      // then both be told from a handler that did nothing.
      f.qryFuncionario.fieldByName(QLatin1String(c.descricao)).setValue(QStringLiteral("antes"));
      // An empty value is written as null and not as an empty text.
      f.qryFuncionario.fieldByName(QLatin1String(c.codigo)).setValue(*c.valor ? QVariant(QLatin1String(c.valor)) : QVariant());
      e->OnExit(e);
      const auto& d = f.qryFuncionario.fieldByName(QLatin1String(c.descricao));
      EXPECT_EQ(d.isNull() ? QStringLiteral("-") : d.asString(), QString::fromUtf8(c.esperado));
    }
    // Without a code the other lookups leave their description alone.
    f.qryFuncionario.fieldByName(QStringLiteral("NOME_SINDICATO")).setValue(QStringLiteral("mantido"));
    f.qryFuncionario.fieldByName(QStringLiteral("ID_SINDICATO")).clear();
    f.EditCodigo(QStringLiteral("ID_SINDICATO"))->OnExit(f.EditCodigo(QStringLiteral("ID_SINDICATO")));
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("NOME_SINDICATO")).asString(), QStringLiteral("mantido"));
    f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, TheAdmissionsCagedIsChosenByItsCodeAndKeptByItsId) {
  // Ids 41 and 42 differ from the codes '10' and '20', so the test can tell whether the code or
  // the id reaches the row.
  exec(u("INSERT INTO ZORDA_RH.CAGED (ID_CAGED, CODIGO_CAGED, DESCRICAO) VALUES (41, '10', 'Primeiro emprego')"));
  exec(u("INSERT INTO ZORDA_RH.CAGED (ID_CAGED, CODIGO_CAGED, DESCRICAO) VALUES (42, '20', 'Reemprego')"));
  empregado(700, 1);
  // The search form is a global that the button uses, so it has to exist before the button is
  // clicked.
  zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    ASSERT_EQ(f.qryFuncionario.state(), DataSetState::Edit);
    f.pcFolha->setCurrentWidget(f.tsAdmissao);
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal5;
      QStringList codigos;
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) codigos << p.Query.field(0).asString();
      // Sorted before comparing, since the test cares which codes are offered and not in what
      // order.
      codigos.sort();
      EXPECT_EQ(codigos, (QStringList{QStringLiteral("10"), QStringLiteral("20")})) << "offered by their codes";
      // The loop has no body: it only moves the query to code '20', and B_OK then takes the row
      // the query stands on.
      for (p.Query.first(); !p.Query.eof() && p.Query.field(0).asString() != QLatin1String("20"); p.Query.next()) {}
      p.B_OK->Click();
    });
    f.btnCagedAdmissao->Click();
    // Code '20' was picked and its id 42 is stored; the description shown comes from the same row.
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("ID_CAGED_ADMISSAO")).asInteger(), 42);
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("DESCRICAO_CAGEDA")).asString(), QStringLiteral("Reemprego"));
    // The apprentice and union-fee boxes and the exam's period beside it.
    auto* aprendiz = f.findChild<TDBCheckBox*>(QStringLiteral("cbAprendiz"));
    auto* sindical = f.findChild<TDBCheckBox*>(QStringLiteral("cbContribuicaoSindicalAdmissao"));
    ASSERT_TRUE(aprendiz && sindical);
    EXPECT_EQ(sindical->text(), u("Contribuiu Sindical Ano Admissão"));
    aprendiz->click();
    sindical->click();
    // Item 1 stands for 12, the value found in PERIODICIDADE_EXAME after the save.
    f.rgPeriodicidadeExame->setItemIndex(1);
    f.B_Grava->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_CAGED_ADMISSAO || '|' || APRENDIZ || CONTRIBUICAO_SINDICAL_ADMISSAO || '|' ||"
                                     " PERIODICIDADE_EXAME FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 700")),
            QStringLiteral("42|11|12"));
  EXPECT_EQ(msgs.verify(), QString());
  // The pointer goes back to null so that a later test does not find the form made for this one.
  zorda::framework::F_PesquisaGlobal5 = nullptr;
}

TEST_F(AbasFuncionario, TheCostObjectAndUserNameExitsRefuseWhatCannotBeUsed) {
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO, CLASSIFICACAO) VALUES (10, 'Abate', 1, '1')");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO, CLASSIFICACAO) VALUES (11, 'Antigo', 0, '2')");
  // The exit accepts a user name only if the database user exists and holds this role, so the role
  // is granted to the user the tests connect with, who certainly exists.
  exec("CREATE ROLE ZORDA_USER");
  const QString usuario = scalar(QStringLiteral("SELECT USER FROM DUAL"));
  exec(QStringLiteral("GRANT ZORDA_USER TO ") + usuario);
  empregado(700, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    auto& q = f.qryFuncionario;
    q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(10);
    f.dbeObjetoCusto->OnExit(f.dbeObjetoCusto);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).asString(), QStringLiteral("Abate"));
    // Object 11 exists but is inactive, and 12 does not exist. Both bring the same text, and both
    // stop the exit.
    for (int objeto : {11, 12}) {
      q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(objeto);
      msgs.expectMessage(TMsgDlgType::mtWarning, u("Objeto de Custo não esta Ativo!!"));
      EXPECT_ANY_THROW(f.dbeObjetoCusto->OnExit(f.dbeObjetoCusto)) << "the exit is stopped";
    }
    q.fieldByName(QStringLiteral("USERNAME")).setValue(QStringLiteral("NINGUEM"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Este usuário não está criado no banco de dados, verifique!"));
    EXPECT_ANY_THROW(f.dbeUsername->OnExit(f.dbeUsername));
    q.fieldByName(QStringLiteral("USERNAME")).setValue(usuario);
    f.dbeUsername->OnExit(f.dbeUsername);  // a user holding ZORDA_USER passes
    // The fields still hold values that were tried out, and cancelling them lets the form close
    // without the save question.
    q.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, NextNumericReferenceAndThePisWarning) {
  // Reference 41 sits on a third-party row in another company, so the expected 42 shows that
  // neither type nor company limits the search for the largest.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, REFERENCIA_NUMERICA)"
       " VALUES (501, 'Outro', 8501, 2, 'TR', 41)");
  empregado(700, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    auto& q = f.qryFuncionario;
    f.btnProximaReferencia->Click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("REFERENCIA_NUMERICA")).asInteger(), 42) << "MAX + 1 over every row";
    f.PageControl1->setActivePage(f.tsDocumentos);
    q.fieldByName(QStringLiteral("NUMERO_PIS")).setValue(QStringLiteral("120.54781.33-2"));
    msgs.expectMessage(TMsgDlgType::mtError, u("Número do PIS/PASEP Inválido!"));
    // The exit warns but does not throw and leaves the number as typed, unlike the cost object's
    // exit, which stops the user.
    f.dbePis->OnExit(f.dbePis);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_PIS")).asString(), QStringLiteral("120.54781.33-2")) << "kept";
    q.fieldByName(QStringLiteral("NUMERO_PIS")).setValue(QStringLiteral("170.33259.50-4"));
    f.dbePis->OnExit(f.dbePis);  // a valid number says nothing
    q.fieldByName(QStringLiteral("NUMERO_PIS")).setValue(QStringLiteral("120.54781.33-2"));
    f.B_Grava->Click();  // the warning never holds the save back
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_PIS || '/' || REFERENCIA_NUMERICA FROM ZORDA_RH.FUNCIONARIO"
                                     " WHERE CODIGO_FUNCIONARIO = 700")),
            QStringLiteral("120.54781.33-2/42"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, PhotoAndSignatureAreWrittenBesideTheRow) {
  empregado(700, 1);
  QTemporaryDir dir;
  const auto arquivo = [&](const QString& nome) {
    QFile f(dir.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // Thirteen bytes, the same in each file. The lengths read at the end are compared with this,
    // and since the contents are equal, only the names can make the form treat the files
    // differently.
    f.write("BM-assinatura");
    return f.fileName();
  };
  // 27 letters plus ".jpg" make 31 characters, one more than the form accepts.
  const QString longo = arquivo(QString(27, u'a') + QStringLiteral(".jpg"));  // 31 characters
  const QString foto = arquivo(QStringLiteral("joana.jpg"));
  const QString png = arquivo(QStringLiteral("assinatura.png"));
  // The extension in capitals is accepted, while the .png with the same contents is refused.
  const QString bmp = arquivo(QStringLiteral("assinatura.BMP"));
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    msgs.expectFile(QStringList{longo});
    msgs.expectMessage(TMsgDlgType::mtInformation, u("O nome do arquivo não pode ter mais que trinta caracteres!"));
    f.imgFoto->OnDblClick(f.imgFoto);
    msgs.expectFile(QStringList{foto});
    f.imgFoto->OnDblClick(f.imgFoto);
    // The picture is in the table before the row itself has been saved.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ARQUIVO_FOTO FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 700")),
              QStringLiteral("joana.jpg"));
    msgs.expectFile(QStringList{png});
    msgs.expectMessage(TMsgDlgType::mtError, u(" Arquivo Bitmap(bmp) inválido! "));
    f.imgAssinatura->OnDblClick(f.imgAssinatura);
    // COUNT over the column counts only rows where it is not null, so 0 means that the refused
    // file wrote nothing.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(ASSINATURA) FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 700")), 0);
    msgs.expectFile(QStringList{bmp});
    f.imgAssinatura->OnDblClick(f.imgAssinatura);
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Edit);
    // Gives the row's own save something to write. The two lengths of 13 checked afterwards show
    // that it did not overwrite the pictures.
    f.qryFuncionario.fieldByName(QStringLiteral("CNH")).setValue(QStringLiteral("123"));
    f.B_Grava->Click();  // the row's own save leaves both pictures as written
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT DBMS_LOB.GETLENGTH(ASSINATURA) || '/' || DBMS_LOB.GETLENGTH(FOTO) || '/' || CNH"
                                     " FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 700")),
            QStringLiteral("13/13/123"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(AbasFuncionario, TheCopyPanelBringsAnotherEmployeesPayrollDataAndCommits) {
  config(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO = 1"));
  // The model's values differ from those of the target, whose first period is 30 and whose salary
  // is empty, so each of the three copied columns can be recognised.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE,"
       " SALARIO_CONTRATUAL, DIAS_PRIMEIRO_PERIODO, RECEBE_CESTA_BASICA) VALUES (501, 'Modelo', 8501, 1, 'PR', 'A', 501, 2500, 45, 1)");
  empregado(700, 1);
  ScriptedMessages msgs;
  abre(8600);
  editor->Radio(PapelEntidade::Funcionario)->setChecked(true);
  // With the payroll in use the employee opens through its company list.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Detalhe_Funcionario_Empresa"), [&](TForm& l) {
    auto& lista = static_cast<TF_Entidade2_Detalhe_Funcionario_Empresa&>(l);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario"), [&](TForm& ff) {
    auto& f = static_cast<TF_Entidade2_Funcionario&>(ff);
    f.PageControl1->setActivePage(f.tsFolhaPagamento);
    ASSERT_TRUE(f.btnCopiar->isVisible());
    f.edtCopiaFuncionario->setText(QStringLiteral("501"));
    // Leaving the code field looks the employee up and shows the name, so the user sees whose data
    // will be copied.
    f.edtCopiaFuncionario->OnExit(f.edtCopiaFuncionario);
    EXPECT_EQ(f.lblNomeCopia->text(), QStringLiteral("Modelo"));
    f.btnCopiar->Click();
    // The copy reads from 501, but the form must still stand on employee 700, the one that
    // receives the data.
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 700);
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("SALARIO_CONTRATUAL")).asFloat(), 2500) << "reopened with the copy";
    // Checked before any save on the form: the copy commits by itself.
    EXPECT_EQ(committed(QStringLiteral("SELECT SALARIO_CONTRATUAL || '/' || DIAS_PRIMEIRO_PERIODO || '/' || RECEBE_CESTA_BASICA"
                                       " FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 700")),
              QStringLiteral("2500/45/1"));
    f.B_Sair->Click();
    });
    lista.B_Altera->Click();
    lista.B_Sair->Click();
  });
  editor->bbEditTipoEntidade->click();
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  // The application object must exist before the first form, so it is created ahead of the test
  // run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace {

// What a user reads inside a group: its labels' and check boxes' texts, in order.
QStringList textosDoGrupo(QWidget& raiz, const QString& titulo) {
  // findChildren also reaches nested widgets, so the group is found at any depth, and the first
  // one with this exact title is used.
  for (QGroupBox* gb : raiz.findChildren<QGroupBox*>())
    if (gb->title() == titulo) {
      QStringList textos;
      for (QWidget* w : gb->findChildren<QWidget*>()) {
        // Labels without a text are skipped, while the text of a check box is taken as it is.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
          textos << l->text();
        else if (auto* c = qobject_cast<QCheckBox*>(w))
          textos << c->text();
      }
      return textos;
    }
  // A group that is not found gives a text naming it, so the failed comparison says what was
  // missing.
  return {QStringLiteral("<no group \"%1\">").arg(titulo)};
}

// The caption standing in the same grid row as a control, as the user reads it beside it.
QString rotuloAoLado(QWidget* controle) {
  // The cast gives null when the parent has no layout or one that is not a grid; the marker
  // returned then shows in the failed comparison.
  auto* g = qobject_cast<QGridLayout*>(controle->parentWidget()->layout());
  if (!g)
    return QStringLiteral("<no grid>");
  // indexOf gives -1 when the control is not placed directly in this grid, for example when it
  // sits in a nested layout.
  const int i = g->indexOf(controle);
  if (i < 0)
    return QStringLiteral("<not in grid>");
  int linha = 0, coluna = 0, a = 0, b = 0;
  g->getItemPosition(i, &linha, &coluna, &a, &b);
  // Goes from the left edge up to the control's own column and returns the first label met. Cells
  // may be empty or hold a layout instead of a widget, which the two checks below skip.
  for (int c = 0; c < coluna; ++c)
    if (QLayoutItem* it = g->itemAtPosition(linha, c))
      if (auto* l = qobject_cast<QLabel*>(it->widget()))
        return l->text();
  return QStringLiteral("<no caption>");
}

}  // namespace

// Registered like the tests above, although it stands after main: TEST_F registers during static
// initialisation, before main starts.
TEST_F(AbasFuncionario, DocumentsProbationExamRightsAndDependantsShowTheirCaptions) {
  empregado(700, 1);
  // 45 instead of the helper's 30, so that the chosen text proves the stored value was read and
  // not just the list's first item.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET DIAS_PRIMEIRO_PERIODO = 45 WHERE CODIGO_FUNCIONARIO = 700");
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    // The texts are compared exactly, in the order in which the group holds its widgets; some
    // expected captions end in a blank, and that blank counts.
    EXPECT_EQ(textosDoGrupo(f, u("Carteira de Identidade")).join(u'|'), u("Número|Órgão Emissor|Data Emissão|UF Emissão"));
    EXPECT_EQ(textosDoGrupo(f, u("Carteira de Habilitação")).join(u'|'), QStringLiteral("CNH"));
    EXPECT_EQ(textosDoGrupo(f, QStringLiteral("Seguro")).join(u'|'), u("Seguradora|Código |Vigência "));
    QStringList contrato = textosDoGrupo(f, u("Contrato Experiência"));
    // Sorted, because several captions occur twice here and only the set matters; which caption
    // stands beside which field is checked right after.
    contrato.sort();
    EXPECT_EQ(contrato.join(u'|'), u("Dias|Dias|Final|Final|Início|Início|Primeiro Período|Prorrogação"));
    EXPECT_EQ(rotuloAoLado(f.dbeDiasPrimeiroPeriodo), u("Primeiro Período"));
    EXPECT_EQ(rotuloAoLado(f.dbeDiasProrrogacao), u("Prorrogação"));
    EXPECT_EQ(f.dbeDiasPrimeiroPeriodo->Items().join(u'/'), QStringLiteral("30/45/60/90"));
    EXPECT_EQ(f.dbeDiasPrimeiroPeriodo->Text(), QStringLiteral("45")) << "the stored first period is the one chosen";
    EXPECT_EQ(textosDoGrupo(f, u("Exame Médico")).join(u'|'), QStringLiteral("Realizado em"));
    EXPECT_EQ(f.rgPeriodicidadeExame->parentWidget()->objectName(), QStringLiteral("gbExameMedico"));
    auto* cbo = f.findChild<QWidget*>(QStringLiteral("dbeNumeroCbo"));
    ASSERT_NE(cbo, nullptr);
    EXPECT_EQ(rotuloAoLado(cbo), u("Número CBO"));
    EXPECT_EQ(textosDoGrupo(f, QStringLiteral(" Perfil Cliente ")).join(u'|'),
              u("Permite Alterar Parâmetros Crédito/Bloqueio|Permite Ajustar Limite de Crédito Congelado|"
                "Permite Bloquear/Desbloquear Clientes Manualmente"));
    ASSERT_NE(f.Permissao(QStringLiteral("PERMITE_ALTERAR_DADOS_SEGURO")), nullptr);
    EXPECT_EQ(f.Permissao(QStringLiteral("PERMITE_ALTERAR_DADOS_SEGURO"))->toolTip(),
              u("Este campo indica se o usuario tem permissão para editar dados do Seguro no cadastro da Transportadora"));
    // The lists' pop-up menus: their items, the ones without an action off, and an item acting as its button.
    const auto itens = [](TDBGrid* g) {
      // Marks a disabled item with " (off)", so that one comparison covers the items' order,
      // captions and state.
      QStringList r;
      for (const auto& i : g->PopupMenu->Items()) r << i->Caption + (i->Enabled ? QString() : QStringLiteral(" (off)"));
      return r.join(u'|');
    };
    EXPECT_EQ(itens(f.grdDependentes), QStringLiteral("&Adiciona|&Modifica|&Exclui"));
    EXPECT_EQ(itens(f.grdEmpresas), QStringLiteral("&Adiciona|&Modifica (off)|&Exclui"));
    EXPECT_EQ(itens(f.grdSubordinados), QStringLiteral("&Adiciona|&Modifica (off)|&Exclui"));
    EXPECT_EQ(itens(f.grdArquivos), QStringLiteral("&Adiciona|&Exclui"));
    // Shows that the menu item really opened the editor, since the checks inside the handler
    // cannot tell whether it ran.
    bool aberto = false;
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Dependente"), [&](TForm& e) {
      aberto = true;
      auto& d = static_cast<TF_Entidade2_Funcionario_Dependente&>(e);
      d.qryDependente.cancel();
      d.B_Sair->Click();
    });
    f.grdDependentes->PopupMenu->Items()[0]->Click();
    EXPECT_TRUE(aberto) << "the menu's \"&Adiciona\" opens the dependant editor";
    // The list writes into the row, so the row has to be in edit mode first; if it already is,
    // edit() is not called again.
    if (f.qryFuncionario.state() == DataSetState::Browse)
      f.qryFuncionario.edit();
    // Choosing another first period from the list writes it into the row.
    f.dbeDiasPrimeiroPeriodo->setItemIndex(3);
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("DIAS_PRIMEIRO_PERIODO")).asInteger(), 90);
    f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());

  // Built directly and never shown, since the captions and their grid positions already exist
  // after construction.
  TF_Entidade2_Funcionario_Dependente d(nullptr);
  for (const auto& [nome, rotulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"dbeCpf", "CPF"},
           {"dbeNascimento", "Nascimento"},
           {"dbeCartorio", "Cartório"},
           {"dbeNumeroRegistro", "Número Registro"},
           {"dbeNumeroLivro", "Número Livro"},
           {"dbeNumeroFolha", "Número Folha"},
           {"dbeEntregaCertidao", "Entrega Certidão"}}) {
    // Found by object name, so renaming one of these edits makes the lookup return null and the
    // test stops with that name.
    auto* w = d.findChild<QWidget*>(QLatin1String(nome));
    ASSERT_NE(w, nullptr) << nome;
    EXPECT_EQ(rotuloAoLado(w), u(rotulo)) << nome;
  }
}
