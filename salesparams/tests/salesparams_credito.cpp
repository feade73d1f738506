// The Crédito e Cobrança tab of the parameter editor: each job's number, last and next run, the
// enabling rules of the blocking sub-page, the routine's default, an hour edit writing only its own
// column; and, on the demo plant, company 2 switching cancellation on at 07:00 against company 1's
// 06:00 job, and a routine that is no procedure name refusing the save.

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheReprocessar.h"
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

// The save asks for the largest-accumulation hour as its edit holds it, before the edit is left:
// an hour cleared in the edit is refused although the row still has one, an hour typed into an
// empty edit is saved.
TEST_F(Credito, TheSaveReadsTheLargestAccumulationHourFromItsEdit) {
  empresaValida(1, {QStringLiteral("PROCESSA_MAIOR_ACUMULO=1"), QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO=0.25")});
  empresaValida(2, {QStringLiteral("PROCESSA_MAIOR_ACUMULO=1"), QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO=NULL")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet9);
    e.PageControl12->setActivePage(e.tbsMaiorAcumulo);
    EXPECT_EQ(e.edtHrExec->displayText(), QStringLiteral("06:00"));
    ASSERT_TRUE(e.edtHrExec->isEnabled());
    e.edtHrExec->setFocus();
    e.edtHrExec->clear();
    script.expectMessage(QStringLiteral("informe uma hora"));
    clica(e.B_Grava);
    EXPECT_TRUE(e.isModalRunning());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT COUNT(*) FROM SYS.DBA_JOBS")), QStringLiteral("0"));

  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet9);
    e.PageControl12->setActivePage(e.tbsMaiorAcumulo);
    e.edtHrExec->setFocus();
    e.edtHrExec->setText(QStringLiteral("07:00"));
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , deseja realmente alterar o horário do JOB?"),
                         mrYes);
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ROUND(HR_EXECUCAO_MAIOR_ACUMULO * 1440) || '|' || NUMERO_JOB_MAIOR_ACUMULO FROM "
                                              "ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")),
            QStringLiteral("420|1"));
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT JOB || '|' || TO_CHAR(NEXT_DATE, 'HH24:MI') FROM SYS.DBA_JOBS")), QStringLiteral("1|07:00"));
}

TEST_F(Credito, ReprocessingProposesTheSecondWorkingDayAndRefusesTodayForTheAccumulation) {
  struct Caso {
    QDate hoje, inicio;
  };
  const Caso casos[] = {
      {QDate(2026, 12, 14), QDate(2026, 12, 10)},  // Monday: the previous Thursday
      {QDate(2026, 12, 15), QDate(2026, 12, 11)},  // Tuesday: Friday
      {QDate(2026, 12, 16), QDate(2026, 12, 14)},  // Wednesday: Monday
      {QDate(2026, 12, 19), QDate(2026, 12, 17)},  // Saturday: Thursday
      {QDate(2026, 12, 20), QDate(2026, 12, 17)},  // Sunday: Thursday
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DataInicialMaiorAcumulo(c.hoje), c.inicio) << c.hoje.toString(Qt::ISODate).toStdString();

  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, NOME_FANTAZIA) VALUES (10, 'A', 'Açougue A', 'Casa de Carnes A')"));
  const QDate hoje = QDate::currentDate();
  ScriptedMessages script;
  auto* acumulo = zorda::ui::create<TF_ParametrosVendaDetalheReprocessar>(&app, false);
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheReprocessarMaiorAcumulo"), [&](TForm&) {
    EXPECT_EQ(acumulo->edtDataInicial->Date(), DataInicialMaiorAcumulo(hoje));
    EXPECT_EQ(acumulo->lblClienteMac->Caption(), QStringLiteral("<Todos>"));
    acumulo->edtDataFinal->setDate(hoje);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro período e "
                                        "repita a operação!"));
    clica(acumulo->B_OK);
    acumulo->edtDataFinal->setDate(hoje.addDays(-1));
    acumulo->edtClienteMac->setText(QStringLiteral("10"));
    dispatchEvent(acumulo->edtClienteMac, [&] { acumulo->edtClienteMac->OnExit(acumulo->edtClienteMac); });
    EXPECT_EQ(acumulo->lblClienteMac->Caption(), QStringLiteral("Casa de Carnes A"));
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Reprocessamento concluído com sucesso!"));
    clica(acumulo->B_OK);
    // Cleared: every client.
    acumulo->edtClienteMac->setText(QString());
    dispatchEvent(acumulo->edtClienteMac, [&] { acumulo->edtClienteMac->OnExit(acumulo->edtClienteMac); });
    EXPECT_EQ(acumulo->lblClienteMac->Caption(), QStringLiteral("<Todos>"));
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Reprocessamento concluído com sucesso!"));
    clica(acumulo->B_OK);
    acumulo->B_Sair->Click();
  });
  acumulo->ShowModal();
  acumulo->Free();

  auto* exposicao = zorda::ui::create<TF_ParametrosVendaDetalheReprocessar>(&app, true);
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheReprocessarMaiorExposicao"), [&](TForm&) {
    EXPECT_EQ(exposicao->edtDataBase->Date(), hoje);
    exposicao->edtDataBase->setDate(hoje.addDays(1));
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema."));
    clica(exposicao->B_OK);
    exposicao->edtDataBase->setDate(hoje);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Reprocessamento concluído com sucesso!"));
    clica(exposicao->B_OK);
    exposicao->B_Sair->Click();
  });
  exposicao->ShowModal();
  exposicao->Free();
  EXPECT_EQ(script.verify(), QString());
  zorda::data::Query runs(&host);
  runs.sql().setText(QStringLiteral("SELECT ROTINA || '|' || CODIGO_CLIENTE || '|' || TO_CHAR(DATA_INICIO, 'YYYY-MM-DD') || '|' || "
                                    "NVL(TO_CHAR(DATA_FIM, 'YYYY-MM-DD'), '-') FROM ZORDA_FIN.PROCESSAMENTO_ACUMULO_DEBITO ORDER BY ROWID"));
  runs.open();
  QStringList vistos;
  for (; !runs.eof(); runs.next())
    vistos << runs.field(0).asString();
  const QString inicio = DataInicialMaiorAcumulo(hoje).toString(Qt::ISODate), ontem = hoje.addDays(-1).toString(Qt::ISODate);
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("CALCULA_ACUMULO_CLIENTE|10|%1|%2").arg(inicio, ontem),
                                 QStringLiteral("CALCULA_ACUMULO_CLIENTE|0|%1|%2").arg(inicio, ontem),
                                 QStringLiteral("CALCULA_MAIOR_EXPOSICAO|0|%1|-").arg(hoje.toString(Qt::ISODate))}));
}

TEST_F(Credito, ApprovalBandsMayNotOverlapAndAUserIsInABandOnce) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (90, 150, 300)"));
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES (1, 'Dono', 'ZORDA', 1)"));
  abre();
  const QString sobreposta = QStringLiteral("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!");
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    zorda::data::Query& faixas = e.Qr_Alcada_Limite_Credito;
    faixas.open();
    struct Caso {
      double inicial, final_;
      QString mensagem;  // "" accepted
    };
    const Caso casos[] = {
        {100, 200, sobreposta},
        {300, 350, sobreposta},  // the bounds are inclusive
        {50, 400, sobreposta},
        {400, 301, QStringLiteral("Atenção! O Valor Final [ 301 ] não pode ser Menor que Valor Inicial [ 400 ].")},
        {301, 400, QString()},
    };
    for (const Caso& c : casos) {
      faixas.append();
      faixas.fieldByName(QStringLiteral("VALOR_INICIAL")).setAsFloat(c.inicial);
      faixas.fieldByName(QStringLiteral("VALOR_FINAL")).setAsFloat(c.final_);
      if (!c.mensagem.isEmpty()) {
        script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
        EXPECT_ANY_THROW(faixas.post());
        faixas.cancel();
      } else {
        faixas.post();
      }
    }
    // A band edited within its own range passes.
    ASSERT_TRUE(faixas.locate(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"), 90));
    faixas.edit();
    faixas.fieldByName(QStringLiteral("VALOR_FINAL")).setAsFloat(299);
    faixas.post();

    // A user in a band once; an unknown user refused.
    zorda::data::Query& usuarios = e.Qr_Alcada_Limite_Credito_Usuario;
    usuarios.append();
    usuarios.fieldByName(QStringLiteral("USUARIO")).setAsString(QStringLiteral("ZORDA"));
    usuarios.post();
    usuarios.append();
    usuarios.fieldByName(QStringLiteral("USUARIO")).setAsString(QStringLiteral("zorda"));  // compared without case
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Usuário zorda já cadastrado para a faixa 150 a 299!"));
    EXPECT_ANY_THROW(usuarios.post());
    usuarios.fieldByName(QStringLiteral("USUARIO")).setAsString(QStringLiteral("NINGUEM"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Usuário não cadastrado!"));
    EXPECT_ANY_THROW(usuarios.post());
    usuarios.cancel();
    // A band with users is not deleted.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Existe Usuários Autorizados Cadastrado para essa faixa."));
    e.ExcluiAlcada();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(VALOR_INICIAL || '-' || VALOR_FINAL, ',') WITHIN GROUP (ORDER BY VALOR_INICIAL) FROM "
                                  "ZORDA_VEN.ALCADA_LIMITE_CREDITO")),
            QStringLiteral("150-299,301-400"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT USUARIO || '|' || OPERACAO || '|' || ID_ALCADA_LIMITE_CREDITO FROM ZORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO")),
            QStringLiteral("ZORDA|A|90"));
}

// The popup menus of the two band grids, the user lookup of "Ad&iciona", the upper-case "Usuário"
// cell checked as it is typed and the "Operação" cell shown and chosen by its description.
TEST_F(Credito, BandMenusAddUsersFromTheLookupAndTheCellsCheckWhatIsTyped) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  empresaValida(1, {QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO=1"), QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA=1")});
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES (1, 'Dono', 'ZORDA', 1)"));
  abre();
  const auto usuarios = [&] {
    return scalar(QStringLiteral("SELECT NVL(LISTAGG(USUARIO || '|' || OPERACAO, ',') WITHIN GROUP (ORDER BY USUARIO), '-') FROM "
                                 "ZORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
  };
  const auto digita = [](TcxGridDBTableView* g, int linha, int coluna, const QString& texto) {
    dispatchEvent(g, [&] { g->setCellText(linha, coluna, texto); });
  };
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet9);
    e.PageControl12->setActivePage(e.tbsAnaliseCredito);
    ASSERT_FALSE(e.Pn_AlcadaParaAprovacao->isHidden());
    EXPECT_EQ(e.Grid_Alcadas->PopupMenu, e.PopupMenu5);
    EXPECT_EQ(e.Grid_UsuarioAutorizados->PopupMenu, e.PopupMenu6);
    EXPECT_EQ(e.MenuItem4->Caption + e.MenuItem5->Caption + e.MenuItem6->Caption, QStringLiteral("Ad&icionaModi&ficaExcl&ui"));
    EXPECT_FALSE(e.MenuItem8->Visible);
    EXPECT_EQ(e.QR_TipoOperacao.recordCount(), 2);
    // No band yet: the users' menu refuses.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Não existe faixa de Alçada Cadastrado."));
    e.MenuItem7->Click();
    // A band from the menu; adding a user posts it first and lists the employees' users.
    e.MenuItem4->Click();
    ASSERT_EQ(e.Qr_Alcada_Limite_Credito.state(), zorda::data::DataSetState::Insert);
    e.Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("VALOR_INICIAL")).setAsFloat(100);
    e.Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("VALOR_FINAL")).setAsFloat(200);
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [this](TForm&) {
      ASSERT_EQ(dlg->Query.recordCount(), 1);
      dlg->B_OK->Click();
    });
    e.MenuItem7->Click();
    EXPECT_EQ(usuarios(), QStringLiteral("ZORDA|A"));
    EXPECT_EQ(e.Grid_UsuarioAutorizados->rowText(0, 1), QStringLiteral("Aprovação"));
    // The lookup cancelled: no row.
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [this](TForm&) { dlg->Close(); });
    e.MenuItem7->Click();
    EXPECT_EQ(e.Qr_Alcada_Limite_Credito_Usuario.recordCount(), 1);
    // "Visto" chosen in the operation cell stores its code.
    digita(e.Grid_UsuarioAutorizados, 0, 1, QStringLiteral("Visto"));
    EXPECT_EQ(usuarios(), QStringLiteral("ZORDA|V"));
    EXPECT_EQ(e.Grid_UsuarioAutorizados->rowText(0, 1), QStringLiteral("Visto"));
    // A typed user that is nobody's is refused once; typed in lower case it is stored upper.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Usuário não cadastrado!"));
    digita(e.Grid_UsuarioAutorizados, 0, 0, QStringLiteral("ninguem"));
    EXPECT_EQ(usuarios(), QStringLiteral("ZORDA|V"));
    e.Qr_Alcada_Limite_Credito_Usuario.cancel();
    digita(e.Grid_UsuarioAutorizados, 0, 0, QStringLiteral("zorda"));
    EXPECT_EQ(e.Qr_Alcada_Limite_Credito_Usuario.fieldByName(QStringLiteral("USUARIO")).asString(), QStringLiteral("ZORDA"));
    // The band with a user stays; its user goes, then the band.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Existe Usuários Autorizados Cadastrado para essa faixa."));
    e.MenuItem6->Click();
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    e.MenuItem9->Click();
    EXPECT_EQ(usuarios(), QStringLiteral("-"));
    e.MenuItem9->Click();  // nothing left: nothing asked
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    e.MenuItem6->Click();
    EXPECT_EQ(e.Qr_Alcada_Limite_Credito.recordCount(), 0);
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ALCADA_LIMITE_CREDITO")), QStringLiteral("0"));
}

TEST_F(Credito, CopyingTheRulesNeedsSomethingToCopyAndReachesTheBranches) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  empresaValida(1, {QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA=1"), QStringLiteral("APROVAR_DESBLOQUEIO_INATIVOS=2"),
                    QStringLiteral("APROVAR_DESBLOQ_INADIMPLENTE=1")});
  empresaValida(2);
  empresaValida(3);
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Não existe parametrização para ser copiada."));
    clica(e.SpB_CopiarRegrasAnaliseCredito);
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO, "
                        "APROVAR_CREDITO) VALUES (1, 1, 'ANA', 1, 0)"));
    e.Q_AnaliseCredito.close();
    e.Q_AnaliseCredito.open();
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?"),
                         mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Copia realizada com sucesso"));
    clica(e.SpB_CopiarRegrasAnaliseCredito);
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPRESA || USUARIO || SOLICITAR_CREDITO FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA <> 1")),
            QStringLiteral("2ANA1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ALCADA_APROVAR_AVFINANCEIRA || APROVAR_DESBLOQUEIO_INATIVOS || APROVAR_DESBLOQ_INADIMPLENTE FROM "
                                  "ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2")),
            QStringLiteral("121"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(ALCADA_APROVAR_AVFINANCEIRA), '-') FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3")),
            QStringLiteral("-"));
}

TEST_F(Credito, CommentDeletionUsersAreWrittenAtOnceAndMayRepeat) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  empresaValida(1, {QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR='0'")});
  abre();
  const auto escolhe = [&](ScriptedMessages& script) {
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [this](TForm&) {
      ASSERT_FALSE(dlg->Query.isEmpty());
      dlg->B_OK->Click();
    });
  };
  const auto usuarios = [&] { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 1")); };
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_FALSE(e.btn_Add_Usuario->isEnabled());
    // An empty list: nothing asked.
    e.DBPermiteOutroExcluir->setEnabled(true);
    clica(e.DBPermiteOutroExcluir);
    EXPECT_TRUE(e.btn_Add_Usuario->isEnabled());
    clica(e.btn_Del_Usuario);
    for (int i = 0; i < 2; ++i) {
      escolhe(script);
      clica(e.btn_Add_Usuario);
    }
    EXPECT_EQ(usuarios(), QStringLiteral("2"));  // the same user twice, each written at once
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Você tem certeza que deseja excluir o registro?"), mrYes);
    clica(e.btn_Del_Usuario);
    EXPECT_EQ(usuarios(), QStringLiteral("1"));
    // Unticked: both buttons off, the list kept.
    clica(e.DBPermiteOutroExcluir);
    EXPECT_FALSE(e.btn_Del_Usuario->isEnabled());
    EXPECT_EQ(e.QParametroUsuarioCobranca.recordCount(), 1);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(usuarios(), QStringLiteral("1"));
}

// "Adiciona" of the analysis users: a user the grid already holds, in another case, is refused with
// a warning and nothing is written; a new one is written at once.
TEST_F(Credito, AnalysisUserAlreadyInTheGridIsRefused) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  empresaValida(1, {QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO=1")});
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES (1, 'Dono', 'ZORDA', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO, "
                      "APROVAR_CREDITO) VALUES (5, 1, 'zorda', 1, 0)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet9);
    e.PageControl12->setActivePage(e.tbsAnaliseCredito);
    ASSERT_TRUE(e.btnAdicionaAnaliseCredito->isEnabled());
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [this](TForm&) {
      ASSERT_FALSE(dlg->Query.isEmpty());
      dlg->B_OK->Click();
    });
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Usuário Já Selecionado, Selecione Outro!"));
    clica(e.btnAdicionaAnaliseCredito);
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(USUARIO, ',') WITHIN GROUP (ORDER BY USUARIO) FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO")),
            QStringLiteral("zorda"));
}

// Closing the editor posts a pending change of the analysis users, which writes it.
TEST_F(Credito, ClosingTheEditorPostsAPendingAnalysisUser) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  empresaValida(1, {QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO=1")});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO, "
                      "APROVAR_CREDITO) VALUES (5, 1, 'ZORDA', 0, 0)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    ASSERT_EQ(e.Q_AnaliseCredito.recordCount(), 1);
    e.Q_AnaliseCredito.edit();
    e.Q_AnaliseCredito.fieldByName(QStringLiteral("SOLICITAR_CREDITO")).setAsInteger(1);
    clica(e.B_Sair);
    EXPECT_FALSE(e.Q_AnaliseCredito.isActive());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SOLICITAR_CREDITO FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO")), QStringLiteral("1"));
}

// The reminder's template: a template of process 1 shows its name, one of another process is
// refused, and 0 or nothing only empties the name.
TEST_F(Credito, ReminderTemplateOfProcessOneOnlyAndZeroIsNone) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (1, 'Títulos vencendo')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (5, 'Fechamento de frete')"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (3, 'Lembrete', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (71, 'Frete fechado', 5)"));
  empresaValida(1, {QStringLiteral("NOTIFICAR_TITULO_VENCENDO=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet9);
    e.PageControl12->setActivePage(e.TabSheet31);
    ASSERT_TRUE(e.edtAutoTextoLembrete->isEnabled());
    struct Caso {
      const char* codigo;
      const char* mensagem;  // a warning
      const char* esperado;  // code|name
    };
    const Caso casos[] = {
        {"3", nullptr, "3|Lembrete"},
        {"71", "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", "71|<null>"},
        {"3", nullptr, "3|Lembrete"},
        {"0", nullptr, "0|<null>"},
        {"3", nullptr, "3|Lembrete"},
        {"", nullptr, "<null>|<null>"},
    };
    for (const Caso& c : casos) {
      e.edtAutoTextoLembrete->setFocus();
      e.edtAutoTextoLembrete->setText(QLatin1String(c.codigo));
      if (c.mensagem)
        script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
      dispatchEvent(e.edtAutoTextoLembrete, [&] { e.edtAutoTextoLembrete->OnExit(e.edtAutoTextoLembrete); });
      EXPECT_EQ(valor("ID_AUTO_TEXTO") + u'|' + valor("DESC_AUTO_TEXTO_TITULO"), QString::fromUtf8(c.esperado)) << c.codigo;
    }
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Credito, ParticipationTickIsWrittenAtOnceForCompaniesThatAreNoBranch) {
  empresa(1);
  empresa(2);
  empresa(3);
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2)"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET PARTICIPA_CREDITO_COBRANCA = 1 WHERE CODIGO_EMPRESA = 3"));
  auto* d = zorda::ui::create<TF_ParametrosVendaDetalheParticipaCreditoCobranca>(&app);
  d->Q_EmpresaFilial.open();
  QStringList vistas;
  for (d->Q_EmpresaFilial.first(); !d->Q_EmpresaFilial.eof(); d->Q_EmpresaFilial.next())
    vistas << d->Q_EmpresaFilial.field(0).asString();
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
  d->gridEmpresaFilial->toggleCheck(0, 3);  // null: 1
  d->gridEmpresaFilial->toggleCheck(1, 3);  // 1: 0
  d->Free();
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_EMPRESA || '=' || NVL(TO_CHAR(PARTICIPA_CREDITO_COBRANCA), '-'), ',') WITHIN GROUP "
                                  "(ORDER BY CODIGO_EMPRESA) FROM ZORDA_FIS.EMPRESA")),
            QStringLiteral("1=1,2=-,3=0"));
}

TEST_F(Credito, AnalysisPageFollowsItsSwitchAndTheApprovalLevels) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (90, 150, 300)"));
  empresaValida(1, {QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO=0"), QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_TRUE(e.Pn_AlcadaParaAprovacao->isHidden());
    e.PageControl12->setActivePage(e.tbsAnaliseCredito);
    // The bands show (and load) with "Utiliza"; the control being off disables every list.
    EXPECT_FALSE(e.Pn_AlcadaParaAprovacao->isHidden());
    EXPECT_EQ(e.Qr_Alcada_Limite_Credito.recordCount(), 1);
    EXPECT_FALSE(e.Grid_Alcadas->isEnabled());
    EXPECT_FALSE(e.SpB_CopiarRegrasAnaliseCredito->isEnabled());
    clica(e.chkAtivarControleAnaliseCredito);
    EXPECT_TRUE(e.btnAdicionaAnaliseCredito->isEnabled());
    EXPECT_TRUE(e.Grid_UsuarioAutorizados->isEnabled());
    e.ExibeAlcadasAprovacao(0);
    EXPECT_TRUE(e.Pn_AlcadaParaAprovacao->isHidden());
    EXPECT_FALSE(e.Qr_Alcada_Limite_Credito.isActive());
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
