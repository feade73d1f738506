// The Crédito e Cobrança tab of the parameter editor: each job's number, last and next run, the
// enabling rules of the blocking sub-page, the routine's default, an hour edit writing only its own
// column; and, on the demo plant, company 2 switching cancellation on at 07:00 against company 1's
// 06:00 job, and a routine that is no procedure name refusing the save.

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/tests/salesparamstest.h"

#include <QLabel>

using namespace zorda::salesparams;
using namespace zorda::ui;

namespace {

class Credito : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    F_PesquisaGlobalXE = dlg = zorda::ui::create<TF_PesquisaGlobalXE>(&app);
  }
  void TearDown() override {
    if (form)
      form->Free();
    dlg->Free();
    SalesParamsTest::TearDown();
  }
  void abre() {
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
  }
  zorda::data::Query& q() { return *form->MainTable; }
  QString valor(const char* nome) {
    const zorda::data::Field& f = q().fieldByName(QLatin1String(nome));
    return f.isNull() ? QStringLiteral("<null>") : f.asString();
  }
  static void clica(QWidget* b) {
    dispatchEvent(dynamic_cast<TComponent*>(b), [b] {
      if (auto* s = dynamic_cast<TSpeedButton*>(b))
        s->Click();
      else if (auto* k = dynamic_cast<QAbstractButton*>(b))
        k->click();
    });
  }
  static void sai(TMaskEdit* e) { dispatchEvent(e, [e] { e->OnExit(e); }); }
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) { act(*F_ParametrosVendaDetalhe.get()); });
    form->btnAltera->Click();
  }
  // The texts of the read-only values of a sub-page.
  static QStringList textos(QWidget* pagina) {
    QStringList out;
    for (auto* t : pagina->findChildren<TDBText*>())
      if (!t->text().isEmpty())
        out << t->text();
    return out;
  }
  TF_PesquisaGlobalXE* dlg = nullptr;
  TF_ParametrosVenda* form = nullptr;
};

}  // namespace

TEST_F(Credito, BlockingPageShowsItsJobsAndKeepsItsControlsConsistent) {
  exec(QStringLiteral("INSERT INTO SYS.DBA_JOBS (JOB, WHAT, LAST_DATE, NEXT_DATE, INTERVAL) VALUES (41, 'x', TO_DATE('18/12/2026 06:00', "
                      "'DD/MM/YYYY HH24:MI'), TO_DATE('19/12/2026 06:00', 'DD/MM/YYYY HH24:MI'), 'i')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  empresaValida(1, {QStringLiteral("NUMERO_JOB_INADIMPLENCIA=41"), QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA=0.25"),
                    QStringLiteral("DESBLOQUEIO_REDE=1"), QStringLiteral("HR_EXECUCAO_JOB_PONTUALIDADE=0.25")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.PageControl12->ActivePage(), e.TabSheet29);
    const QStringList vistos = textos(e.GroupBox29);
    EXPECT_TRUE(vistos.contains(QStringLiteral("41"))) << vistos.join(u'|').toStdString();
    EXPECT_TRUE(vistos.filter(QStringLiteral("18/12/2026")).size() == 1 && vistos.filter(QStringLiteral("19/12/2026")).size() == 1)
        << vistos.join(u'|').toStdString();
    EXPECT_EQ(e.edtHoraInadimplencia->text(), QStringLiteral("06:00"));
    // Off: the default group is read-only; ticking it gives the empty routine its default and leaves
    // the situation code disabled until "Alterar para".
    EXPECT_FALSE(e.edtRotinaInadimplencia->isEnabled());
    clica(e.chkAtivarBloqueioPorInadimplencia);
    EXPECT_EQ(e.edtRotinaInadimplencia->text(), QStringLiteral("ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
    EXPECT_TRUE(e.edtRotinaInadimplencia->isEnabled());
    EXPECT_FALSE(e.DBEdit3->isEnabled());
    clica(e.chkAlterarSituacaoInadimplencia);
    EXPECT_TRUE(e.DBEdit3->isEnabled());
    EXPECT_TRUE(e.B_Situacao->isEnabled());
    // 07:30 in the punctuality edit is 0.3125, in its own column only.
    clica(e.chkAtivarControlePontualidade);
    EXPECT_TRUE(e.edtHoraPontualidade->isEnabled());
    e.edtHoraPontualidade->setText(QStringLiteral("07:3_"));
    sai(e.edtHoraPontualidade);
    EXPECT_EQ(valor("HR_EXECUCAO_JOB_PONTUALIDADE"), QStringLiteral("0,3125"));
    EXPECT_EQ(valor("HORA_BLOQUEIO_INADIMPLENCIA"), QStringLiteral("0,25"));
    // "Validar Existência Títulos Vencidos" follows "Desbloqueio em Rede de Lojas".
    EXPECT_FALSE(e.DBChkValidarExistenciaTitulosVencidos->isHidden());
    e.DBCheckBox10->setEnabled(true);
    clica(e.DBCheckBox10);
    EXPECT_TRUE(e.DBChkValidarExistenciaTitulosVencidos->isHidden());
    // The reminder: unticked greys its hour and template.
    EXPECT_FALSE(e.edtHoraLembreteTitulo->isEnabled());
    clica(e.chkJob);
    EXPECT_TRUE(e.edtAutoTextoLembrete->isEnabled());
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Credito, DemoCompanyTwoMovesTheCancellationJobAndABadRoutineIsRefused) {
  path = dir.filePath(QStringLiteral("demo.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  conecta(QStringLiteral("1"));
  abre();
  ScriptedMessages script;
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet7);
    clica(e.chkCancelarAutPedidos);
    e.edtHorarioCancelamentoPedido->setText(QStringLiteral("07:00"));
    sai(e.edtHorarioCancelamentoPedido);
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , desejá realmente alterar o horário do JOB?"),
                         mrYes);
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT COUNT(*) || '|' || MAX(TO_CHAR(NEXT_DATE, 'HH24:MI')) FROM SYS.DBA_JOBS WHERE WHAT LIKE '%CANCELAR_PEDIDOS%'")),
            QStringLiteral("1|07:00"));
  const QString numero = scalarDaBiblioteca(QStringLiteral("SELECT JOB FROM SYS.DBA_JOBS WHERE WHAT LIKE '%CANCELAR_PEDIDOS%'"));
  for (int empresa : {1, 2})
    EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT NUMERO_JOB_CANCEL_PEDIDO || '|' || ROUND(HR_EXECUCAO_JOB_CANCEL_PEDIDO * 1440) FROM ZORDA_VEN.PARAMETROS "
                                    "WHERE CODIGO_EMPRESA = %1").arg(empresa)),
              numero + QStringLiteral("|420")) << empresa;

  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet9);
    e.edtRotinaInadimplencia->setText(QStringLiteral("X; DROP TABLE Y"));
    script.expectMessage(TMsgDlgType::mtWarning, kMensagemRotinaBloqueioInvalida);
    clica(e.B_Grava);
    EXPECT_TRUE(e.isModalRunning());
    EXPECT_EQ(e.ActiveControl(), e.edtRotinaInadimplencia);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ROTINA_BLOQUEIO_INADIMPLENCIA FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
