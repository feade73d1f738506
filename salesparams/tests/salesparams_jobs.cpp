// The daily database jobs a parameter save keeps, as scenarios against SYS.DBA_JOBS: the due-title
// notification (job 200001), the shared order-cancellation job with its hour conflict, switching an
// option off, the default-blocking job per company with its routine check, the largest-exposure job
// recreated with its number, the interval text in a decimal-comma workstation and a failing save
// that leaves the job list as it was.

#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

const QString kSeis = QStringLiteral("0.25");          // 06:00
const QString kSete = QStringLiteral("420");  // 07:00 in minutes of the stored fraction

class Jobs : public SalesParamsTest {
 protected:
  void TearDown() override {
    if (form)
      form->Free();
    SalesParamsTest::TearDown();
  }
  void abre() {
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
  }
  zorda::data::Query& q() { return *form->MainTable; }
  zorda::data::Field& campo(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  static void clica(TSpeedButton* b) { dispatchEvent(b, [b] { b->Click(); }); }
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) { act(*editor()); });
    form->btnAltera->Click();
  }
  TF_ParametrosVendaDetalhe* editor() { return F_ParametrosVendaDetalhe.get(); }
  // The hour as the hour edit leaves it: the fraction and its "hh:mm" text.
  void hora(const char* coluna, const char* tela, int h, int m) {
    campo(coluna).setAsFloat(h / 24.0 + m / 1440.0);
    campo(tela).setAsString(QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')));
  }
  // Saves the row in the open editor and expects it to close.
  void grava(TF_ParametrosVendaDetalhe& e) {
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
  }
  void job(int numero, const QString& hora = kSeis, const QString& oQue = QStringLiteral("x")) {
    exec(QStringLiteral("INSERT INTO SYS.DBA_JOBS (JOB, WHAT, NEXT_DATE, INTERVAL) VALUES (:j, :w, TRUNC(SYSDATE) + 1 + %1,"
                        " 'trunc(SYSDATE) + 1 +  %1')").arg(hora),
         {{QStringLiteral("j"), numero}, {QStringLiteral("w"), oQue}});
  }
  // JOB|hh:mi of the next run|INTERVAL of every job, by number.
  QString jobs() {
    zorda::data::Query j(&host);
    j.sql().setText(QStringLiteral("SELECT JOB || '|' || TO_CHAR(NEXT_DATE, 'HH24:MI') || '|' || INTERVAL FROM SYS.DBA_JOBS ORDER BY JOB"));
    j.open();
    QStringList out;
    for (; !j.eof(); j.next())
      out << j.field(0).asString();
    return out.join(u';');
  }
  QString linha(int empresa, const QString& colunas) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %2").arg(colunas).arg(empresa));
  }
  QString amanha() { return QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy")); }
  TF_ParametrosVenda* form = nullptr;
};

}  // namespace

TEST_F(Jobs, NotificationJobForAFirstAndASecondCompany) {
  empresaValida(1, {QStringLiteral("ID_AUTO_TEXTO=3"), QStringLiteral("NOTIFICAR_TITULO_VENCENDO=0"), QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT=0.25")});
  empresaValida(2, {QStringLiteral("ID_AUTO_TEXTO=3"), QStringLiteral("NOTIFICAR_TITULO_VENCENDO=0"), QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT=0.25")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("NOTIFICAR_TITULO_VENCENDO").setAsInteger(1);
    grava(e);
  });
  EXPECT_EQ(jobs(), QStringLiteral("200001|06:00|trunc(SYSDATE) + 1 +  0.25"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT WHAT || '|' || TO_CHAR(NEXT_DATE, 'DD/MM/YYYY') FROM SYS.DBA_JOBS")),
            QStringLiteral(" begin      ZORDA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             |") + amanha());

  // The second company at 07:00: the first takes its hour and the job moves.
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("NOTIFICAR_TITULO_VENCENDO").setAsInteger(1);
    hora("HORA_NOTIFICACAO_LEMBRETE_TIT", "DESC_HORA_NOTIF_LEMBRETE_TIT", 7, 0);
    grava(e);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(jobs(), QStringLiteral("200001|07:00|trunc(SYSDATE) + 1 +  0,291666666666667").replace(u',', u'.'));
  EXPECT_EQ(linha(1, QStringLiteral("ROUND(HORA_NOTIFICACAO_LEMBRETE_TIT * 1440)")), kSete);

  // Switching it off in one company keeps the job; in the last one drops it.
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("NOTIFICAR_TITULO_VENCENDO").setAsInteger(0);
    grava(e);
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SYS.DBA_JOBS")), QStringLiteral("1"));
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("NOTIFICAR_TITULO_VENCENDO").setAsInteger(0);
    grava(e);
  });
  EXPECT_EQ(jobs(), QString());
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Jobs, MissingHoursAndAutoTextAreRefusedBeforeAnyJob) {
  empresaValida(1, {QStringLiteral("ID_AUTO_TEXTO=3"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25"),
                    QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT=0.25")});
  abre();
  struct Caso {
    const char* chave;
    const char* hora;  // cleared (with its text) when set
    const char* tela;
    const char* extra;  // a column cleared too
    QString mensagem;
  };
  const Caso casos[] = {
      {"NOTIFICAR_TITULO_VENCENDO", nullptr, nullptr, "ID_AUTO_TEXTO",
       QStringLiteral("É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.")},
      {"NOTIFICAR_TITULO_VENCENDO", "HORA_NOTIFICACAO_LEMBRETE_TIT", "DESC_HORA_NOTIF_LEMBRETE_TIT", nullptr,
       QStringLiteral("É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento.")},
      // "00:00" is no hour for the cancellation job.
      {"CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO", "DESC_HR_EXECUCAO_CANCEL_PED", nullptr,
       QStringLiteral("É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.")},
      {"ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE", "DESC_HR_EXECUCAO_PONTUALIDADE", nullptr,
       QStringLiteral("É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio.")},
      {"PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA", "DESC_HR_EXECUCAO_INADIMPLE", nullptr,
       QStringLiteral("É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio.")},
      {"PROCESSA_MAIOR_EXPOSICAO", "HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC", nullptr,
       QStringLiteral("É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior Acúmulo (CISP) / "
                      "Maior Exposição Cliente\".")},
  };
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    for (const Caso& c : casos) {
      campo(c.chave).setAsInteger(1);
      if (c.extra)
        campo(c.extra).clear();
      if (c.hora) {
        const bool zero = QLatin1String(c.chave) == QLatin1String("CANCELAR_AUT_PEDIDOS");
        zero ? campo(c.hora).setAsFloat(0) : campo(c.hora).clear();
        zero ? campo(c.tela).setAsString(QStringLiteral("00:00")) : campo(c.tela).clear();
      }
      script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
      clica(e.B_Grava);
      EXPECT_TRUE(e.isModalRunning()) << c.mensagem.toStdString();
      EXPECT_EQ(q().state(), DataSetState::Edit);
      campo(c.chave).setAsInteger(0);
      if (c.extra)
        campo(c.extra).setAsInteger(3);
    }
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(jobs(), QString());
  EXPECT_FALSE(db().inTransaction());
}

TEST_F(Jobs, CancellationAtAnotherHourAsksAndYesMovesTheSharedJob) {
  job(31);
  job(40, kSeis, QStringLiteral("outro"));
  empresaValida(1, {QStringLiteral("CANCELAR_AUT_PEDIDOS=1"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25"),
                    QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO=31")});
  empresaValida(2, {QStringLiteral("CANCELAR_AUT_PEDIDOS=0"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25")});
  abre();
  const QString pergunta = QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , desejá realmente alterar o horário do JOB?");
  ScriptedMessages script;
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("CANCELAR_AUT_PEDIDOS").setAsInteger(1);
    hora("HR_EXECUCAO_JOB_CANCEL_PEDIDO", "DESC_HR_EXECUCAO_CANCEL_PED", 7, 0);
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
    clica(e.B_Grava);
    EXPECT_TRUE(e.isModalRunning());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(jobs(), QStringLiteral("31|06:00|trunc(SYSDATE) + 1 +  0.25;40|06:00|trunc(SYSDATE) + 1 +  0.25"));
    EXPECT_EQ(linha(2, QStringLiteral("CANCELAR_AUT_PEDIDOS || '|' || NUMERO_JOB_CANCEL_PEDIDO")), QStringLiteral("0|"));
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
    grava(e);
  });
  EXPECT_EQ(script.verify(), QString());
  // One job at 07:00 under a new number, which both companies carry.
  EXPECT_EQ(jobs(), QStringLiteral("40|06:00|trunc(SYSDATE) + 1 +  0.25;41|07:00|trunc(SYSDATE) + 1 +  0.291666666666667"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT WHAT FROM SYS.DBA_JOBS WHERE JOB = 41")),
            QStringLiteral(" begin      ZORDA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             "));
  for (int empresa : {1, 2})
    EXPECT_EQ(linha(empresa, QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO || '|' || ROUND(HR_EXECUCAO_JOB_CANCEL_PEDIDO * 1440)")),
              QStringLiteral("41|") + kSete) << empresa;
}

TEST_F(Jobs, SwitchingCancellationOffDropsTheJobOnlyInTheLastCompany) {
  job(31);
  empresaValida(1, {QStringLiteral("CANCELAR_AUT_PEDIDOS=1"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25"),
                    QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO=31")});
  empresaValida(2, {QStringLiteral("CANCELAR_AUT_PEDIDOS=1"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25"),
                    QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO=31")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("CANCELAR_AUT_PEDIDOS").setAsInteger(0);
    grava(e);
  });
  EXPECT_EQ(jobs(), QStringLiteral("31|06:00|trunc(SYSDATE) + 1 +  0.25"));
  EXPECT_EQ(linha(1, QStringLiteral("NVL(TO_CHAR(NUMERO_JOB_CANCEL_PEDIDO), '-')")), QStringLiteral("-"));
  EXPECT_EQ(linha(2, QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO")), QStringLiteral("31"));
  // Saving the other company unchanged keeps the job as it is.
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) { grava(e); });
  EXPECT_EQ(jobs(), QStringLiteral("31|06:00|trunc(SYSDATE) + 1 +  0.25"));
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("CANCELAR_AUT_PEDIDOS").setAsInteger(0);
    grava(e);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(jobs(), QString());
  EXPECT_EQ(linha(2, QStringLiteral("NVL(TO_CHAR(NUMERO_JOB_CANCEL_PEDIDO), '-')")), QStringLiteral("-"));
}

TEST_F(Jobs, DefaultBlockingHasAJobPerCompanyRunningItsRoutine) {
  empresaValida(1, {QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA=0.25")});
  empresaValida(2, {QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA=0.25")});
  abre();
  ScriptedMessages script;
  for (int empresa : {1, 2})
    altera(empresa, script, [&](TF_ParametrosVendaDetalhe& e) {
      campo("PROCESSA_BLOQUEIO_AUTOMATICO").setAsInteger(1);  // the routine takes its default
      grava(e);
    });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(jobs(), QStringLiteral("1|06:00|trunc(SYSDATE) + 1 +  0.25;2|06:00|trunc(SYSDATE) + 1 +  0.25"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT WHAT FROM SYS.DBA_JOBS WHERE JOB = 2")),
            QStringLiteral(" begin      zorda.pkg_zorda.Set_Empresa(2 ) ;  ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;    COMMIT;        end;             "));
  EXPECT_EQ(linha(1, QStringLiteral("NUMERO_JOB_INADIMPLENCIA")), QStringLiteral("1"));
  EXPECT_EQ(linha(2, QStringLiteral("NUMERO_JOB_INADIMPLENCIA")), QStringLiteral("2"));
}

TEST_F(Jobs, TheBlockingRoutineMustBeAProcedureName) {
  struct Caso {
    QString rotina;
    bool valida;
  };
  const Caso casos[] = {
      {QStringLiteral("ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"), true}, {QStringLiteral("X.Y"), true},
      {QStringLiteral("BLOQUEIA$#1"), true}, {QStringLiteral("A.B.C.D"), false}, {QStringLiteral("PKG; DROP"), false},
      {QStringLiteral(" "), false}, {QString(), false}, {QStringLiteral("PKG.X'"), false}, {QStringLiteral("1PKG.X"), false},
      {QStringLiteral("PKG..X"), false}, {QStringLiteral("PKG.X\n"), false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(RotinaBloqueioValida(c.rotina), c.valida) << c.rotina.toStdString();

  empresaValida(1, {QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA=0.25")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("PROCESSA_BLOQUEIO_AUTOMATICO").setAsInteger(1);
    for (const char* rotina : {"PKG; DROP TABLE X", " ", "A.B.C.D"}) {
      campo("ROTINA_BLOQUEIO_INADIMPLENCIA").setAsString(QLatin1String(rotina));
      script.expectMessage(TMsgDlgType::mtWarning, kMensagemRotinaBloqueioInvalida);
      clica(e.B_Grava);
      EXPECT_TRUE(e.isModalRunning()) << rotina;
    }
    EXPECT_TRUE(kMensagemRotinaBloqueioInvalida.contains(QStringLiteral("\"Rotina\" na aba Bloqueio / Desbloqueio Cliente")));
    EXPECT_EQ(jobs(), QString());
    campo("ROTINA_BLOQUEIO_INADIMPLENCIA").setAsString(QStringLiteral("ZORDA_FIN.PKG_BLOQUEIO.EXECUTA"));
    grava(e);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT WHAT FROM SYS.DBA_JOBS")),
            QStringLiteral(" begin      zorda.pkg_zorda.Set_Empresa(1 ) ;  ZORDA_FIN.PKG_BLOQUEIO.EXECUTA;    COMMIT;        end;             "));
}

TEST_F(Jobs, LargestExposureIsRecreatedWithItsNumberOnEverySave) {
  job(57, QStringLiteral("0.5"));
  empresaValida(1, {QStringLiteral("PROCESSA_MAIOR_EXPOSICAO=1"), QStringLiteral("HR_EXECUCAO_MAIOR_EXPOSICAO=0.5"),
                    QStringLiteral("NUMERO_JOB_MAIOR_EXPOSICAO=57")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    hora("HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC", 6, 0);
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
    EXPECT_EQ(campo("DESC_PROXIMA_EXEC_MEC").asDateTime(), QDateTime(QDate::currentDate().addDays(1), QTime(6, 0)));
  });
  EXPECT_EQ(jobs(), QStringLiteral("57|06:00|trunc(SYSDATE) + 1 +  0.25"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT WHAT FROM SYS.DBA_JOBS")),
            QStringLiteral(" begin         zorda.set_nls_parameters;     zorda.pkg_zorda.Set_Empresa(1 ) ;      "
                           "zorda_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1);     COMMIT;  end;      "));
  // Switched off: the job goes, with its number and hour.
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("PROCESSA_MAIOR_EXPOSICAO").setAsInteger(0);
    grava(e);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(jobs(), QString());
  EXPECT_EQ(linha(1, QStringLiteral("NVL(TO_CHAR(NUMERO_JOB_MAIOR_EXPOSICAO), '-') || NVL(TO_CHAR(HR_EXECUCAO_MAIOR_EXPOSICAO), '-')")),
            QStringLiteral("--"));
  // Switched on again without a number: the next number of the list.
  job(60);
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("PROCESSA_MAIOR_EXPOSICAO").setAsInteger(1);
    hora("HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC", 6, 0);
    grava(e);
  });
  EXPECT_EQ(linha(1, QStringLiteral("NUMERO_JOB_MAIOR_EXPOSICAO")), QStringLiteral("61"));
}

TEST_F(Jobs, AFailingSaveLeavesTheJobListAsItWas) {
  job(31);
  empresaValida(1, {QStringLiteral("CANCELAR_AUT_PEDIDOS=1"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25"),
                    QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO=31")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    hora("HR_EXECUCAO_JOB_CANCEL_PEDIDO", "DESC_HR_EXECUCAO_CANCEL_PED", 7, 0);
    campo("VALIDA_LINHA_PROD_PEDIDO_WEB").setAsInteger(10);  // NUMBER(1): the apply fails after the job calls
    EXPECT_ANY_THROW(e.Grava());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(jobs(), QStringLiteral("31|06:00|trunc(SYSDATE) + 1 +  0.25"));
    campo("VALIDA_LINHA_PROD_PEDIDO_WEB").setAsInteger(1);
    grava(e);
  });
  EXPECT_EQ(script.verify(), QString());
  // The job moved: dropped, the list empty, so the new number is max(JOB) + 1 = 1.
  EXPECT_EQ(jobs(), QStringLiteral("1|07:00|trunc(SYSDATE) + 1 +  0.291666666666667"));
  EXPECT_EQ(linha(1, QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO")), QStringLiteral("1"));
}

TEST_F(Jobs, JobPackagesRefuseANumberInUseOrMissing) {
  job(31);
  EXPECT_THROW(exec(QStringLiteral("BEGIN ZORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(31, SYSDATE, 'x', 'y'); END;")), std::exception);
  EXPECT_THROW(exec(QStringLiteral("BEGIN ZORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(32); END;")), std::exception);
  EXPECT_THROW(exec(QStringLiteral("BEGIN ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(32); END;")), std::exception);
  exec(QStringLiteral("BEGIN ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO(32, SYSDATE, 'i', 'w'); END;"));
  exec(QStringLiteral("BEGIN ZORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(31); END;"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT JOB || INTERVAL || WHAT || LOG_USER FROM SYS.DBA_JOBS")), QStringLiteral("32iwZORDA"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
