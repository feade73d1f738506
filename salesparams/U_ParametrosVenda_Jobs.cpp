// The save steps of the parameter row that keep the daily database jobs: the due-title notification
// (job 200001), the shared jobs of order cancellation, punctuality, inactivity, default blocking and
// largest accumulation, and the company's own largest-exposure job. Jobs are created and dropped
// through the database's job packages inside the save's transaction; a later rejection or failure of
// the save rolls them back with the row.

#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVenda_passos.h"
#include "salesparams/U_ParametrosVenda_sql.h"
#include "salesparams/RotinasXE.h"
#include "salesparams/U_ZORDA7.h"

#include <QRegularExpression>
#include <cmath>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::Field;
using passos::numero;
using passos::recusa;

const QString kMensagemRotinaBloqueioInvalida = QStringLiteral(
    "A Rotina do Bloqueio Automático de Inadimplência deve ser o nome de uma procedure (como "
    "ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA). Verifique o campo \"Rotina\" na aba Bloqueio / Desbloqueio Cliente.");

bool RotinaBloqueioValida(const QString& Rotina) {
  static const QRegularExpression nome(
      QStringLiteral("\\A[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*){0,2}\\z"));
  return nome.match(Rotina).hasMatch();
}

namespace {

// Hours are compared reduced to four decimal places.
qint64 quatroCasas(double hora) { return std::llround(hora * 10000); }
bool diferem(double a, double b) { return quatroCasas(a) != quatroCasas(b); }

const QString kDropJob = QStringLiteral("ZORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job)");
const QString kDropJobPorJob = QStringLiteral("ZORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB)");

QString oQueEmpresa(const QString& empresa, const QString& chamada) {
  return QStringLiteral(" begin      zorda.pkg_zorda.Set_Empresa(") + empresa + QStringLiteral(" ) ;  ") + chamada +
         QStringLiteral("    COMMIT;       ") + QStringLiteral(" end;             ");
}

}  // namespace

struct TF_ParametrosVenda::JobCompartilhado {
  const char* chave;   // the option's switch
  const char* hora;    // the hour, a fraction of a day
  const char* tela;    // the hour as the editor shows it, "hh:mm"
  const char* numero;  // the job's number
  const char* tipo;    // Q_ValidaJob's type
  zorda::data::Query TF_ParametrosVenda::*atualiza;
  QString semHora;
  bool zeroSemHora;     // a zero hour counts as missing
  QString sufixoPergunta;
  QString busca;        // the existing job
  bool buscaDaEmpresa;  // the lookup takes :CODIGO_EMPRESA
  QString oQue;
};

QString TF_ParametrosVenda::codigoEmpresa() {
  return QString::number(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
}

double TF_ParametrosVenda::horaDaTela(const char* coluna) {
  const Field& f = MainTable->fieldByName(QLatin1String(coluna));
  return HoraParaFracaoDia(f.isNull() ? QString() : f.asString());
}

QDateTime TF_ParametrosVenda::proximaExecucao(double hora) {
  const QDateTime servidor = RetornaDataServidor();
  return QDateTime(servidor.date().addDays(1), QTime(0, 0)).addMSecs(std::llround(hora * 86400000.0));
}

QString TF_ParametrosVenda::intervalo(const char* coluna) {
  const Field& f = MainTable->fieldByName(QLatin1String(coluna));
  return QStringLiteral("trunc(SYSDATE) + 1 +  ") + QString(f.isNull() ? QString() : f.asString()).replace(u',', u'.');
}

qint64 TF_ParametrosVenda::novoNumeroJob() {
  zorda::data::Query q(&DBXConnection());
  q.sql().setText(sql::kMaiorJob);
  q.open();
  const Field& maior = q.fieldByName(QStringLiteral("maior_job"));
  return (maior.isNull() ? 0 : static_cast<qint64>(maior.asFloat())) + 1;
}

void TF_ParametrosVenda::removeJob(const QString& chamada, const QVariant& job) {
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::removeJob(chamada));
  if (job.isValid()) {
    const QString nome = chamada.section(u':', 1).section(u')', 0, 0);
    q.paramByName(nome).setAsFloat(job.toDouble());
  }
  q.execSql();
}

void TF_ParametrosVenda::criaJob(const QStringList& bloco, const QVariant& job, double hora, const char* coluna, const QString& oQue) {
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(bloco);
  if (job.isValid())
    q.paramByName(QStringLiteral("job")).setAsFloat(job.toDouble());
  q.paramByName(QStringLiteral("p_nextDate")).setAsDateTime(proximaExecucao(hora));
  q.paramByName(QStringLiteral("p_interval")).setAsString(intervalo(coluna));
  q.paramByName(QStringLiteral("p_what")).setAsString(oQue);
  q.execSql();
}

void TF_ParametrosVenda::passo42JobNotificacao() {
  Field& hora = MainTable->fieldByName(QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT"));
  const bool ligado = numero(MainTable->fieldByName(QStringLiteral("NOTIFICAR_TITULO_VENCENDO"))) == 1;
  if (ligado) {
    const double t = horaDaTela("DESC_HORA_NOTIF_LEMBRETE_TIT");
    if (numero(hora) != t)
      hora.setAsFloat(t);
  }
  if (ligado && numero(MainTable->fieldByName(QStringLiteral("ID_AUTO_TEXTO"))) == 0)
    recusa(QStringLiteral("É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento."), TMsgDlgType::mtWarning);
  if (ligado && numero(hora) == 0)
    recusa(QStringLiteral("É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento."), TMsgDlgType::mtWarning);

  bool existe = false;
  {
    zorda::data::Query q(&DBXConnection());
    q.sql().setText(sql::kExisteJobNotificacao);
    q.open();
    existe = !q.isEmpty();
  }
  const bool editando = MainTable->state() == DataSetState::Edit;
  const QVariant antiga = hora.oldValue();
  const bool mudou = editando && diferem(numero(hora), antiga.isNull() ? 0 : antiga.toDouble());
  if (existe && ligado && (MainTable->state() == DataSetState::Insert || mudou)) {
    Q_AtualizaParametrosNotificacao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))));
    Q_AtualizaParametrosNotificacao.paramByName(QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT")).setAsFloat(numero(hora));
    Q_AtualizaParametrosNotificacao.execSql();
  }
  if (mudou && existe && ligado) {
    removeJob(QStringLiteral("ZORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001)"), QVariant());
    existe = false;
  }
  if (!existe && ligado) {
    criaJob(sql::kCriaJobNotificacao, QVariant(), numero(hora), "HORA_NOTIFICACAO_LEMBRETE_TIT",
            QStringLiteral(" begin      ZORDA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             "));
  } else if (existe && !ligado) {
    Q_ValidaJob.close();
    Q_ValidaJob.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))));
    Q_ValidaJob.paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("N"));
    Q_ValidaJob.open();
    if (Q_ValidaJob.isEmpty())
      removeJob(QStringLiteral("ZORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001)"), QVariant());
  }
}

void TF_ParametrosVenda::executaJobCompartilhado(const JobCompartilhado& j) {
  Field& hora = MainTable->fieldByName(QLatin1String(j.hora));
  Field& numeroJob = MainTable->fieldByName(QLatin1String(j.numero));
  const bool ligado = numero(MainTable->fieldByName(QLatin1String(j.chave))) == 1;
  const double empresa = numero(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")));
  const bool editando = MainTable->state() == DataSetState::Edit;

  if (ligado) {
    const double t = horaDaTela(j.tela);
    if (diferem(numero(hora), t))
      hora.setAsFloat(t);
  }
  if (ligado && (hora.isNull() || (j.zeroSemHora && hora.asFloat() == 0)))
    recusa(j.semHora, TMsgDlgType::mtWarning);

  const QVariant lida = hora.oldValue();
  double antiga = editando && !lida.isNull() ? lida.toDouble() : 0;

  Q_ValidaJob.close();
  Q_ValidaJob.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ValidaJob.paramByName(QStringLiteral("TIPO")).setAsString(QLatin1String(j.tipo));
  Q_ValidaJob.open();
  if (!Q_ValidaJob.isEmpty() && ligado && Q_ValidaJob.fieldByName(QStringLiteral("HORARIO_JOB")).asFloat() != numero(hora)) {
    const QString outra = Q_ValidaJob.fieldByName(QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED")).asString();
    if (MessageDlg(QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: ") + outra + j.sufixoPergunta,
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      zorda::data::abortSilently();
    antiga = 0;
  }

  qint64 job = 0;
  bool achou = false;
  {
    zorda::data::Query q(&DBXConnection());
    q.sql().setText(j.busca);
    if (j.buscaDaEmpresa)
      q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    q.open();
    if (!q.isEmpty()) {
      achou = true;
      job = static_cast<qint64>(q.fieldByName(QStringLiteral("JOB")).asFloat());
    }
  }

  const bool mudou = editando && diferem(numero(hora), antiga);
  // The other companies take the hour and the number the step ends with, once the job is live.
  const bool copia = achou && ligado && (MainTable->state() == DataSetState::Insert || mudou);
  if (mudou && job != 0 && ligado) {
    removeJob(kDropJob, job);
    numeroJob.clear();
    achou = false;
  }
  const qint64 novo = novoNumeroJob();
  if (ligado)
    numeroJob.setAsFloat(static_cast<double>(achou ? job : novo));
  if (numero(numeroJob) != 0 && ligado) {
    if (!achou) {
      criaJob(sql::kCriaJob, static_cast<double>(novo), numero(hora), j.hora, j.oQue);
      numeroJob.setAsFloat(static_cast<double>(novo));
    }
    if (copia) {
      zorda::data::Query& atualiza = this->*j.atualiza;
      atualiza.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
      atualiza.paramByName(QLatin1String(j.hora)).setAsFloat(numero(hora));
      atualiza.paramByName(QLatin1String(j.numero)).setAsFloat(numero(numeroJob));
      atualiza.execSql();
    }
    return;
  }
  if (!ligado && numero(numeroJob) != 0 && Q_ValidaJob.isEmpty()) {
    removeJob(kDropJobPorJob, numero(numeroJob));
    numeroJob.clear();
  }
  if (!ligado)
    numeroJob.clear();
}

void TF_ParametrosVenda::passo43JobCancelamentoPedido() {
  executaJobCompartilhado({"CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO", "DESC_HR_EXECUCAO_CANCEL_PED", "NUMERO_JOB_CANCEL_PEDIDO",
                           "P", &TF_ParametrosVenda::Q_AtualizaParametrosCancelamento,
                           QStringLiteral("É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido."), true,
                           QStringLiteral("  , desejá realmente alterar o horário do JOB?"), sql::jobDaOpcao("NUMERO_JOB_CANCEL_PEDIDO"), false,
                           QStringLiteral(" begin      ZORDA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             ")});
}

namespace {
const QString kSufixo = QStringLiteral("  , deseja realmente alterar o horário do JOB?");
}

void TF_ParametrosVenda::passo45JobPontualidade() {
  executaJobCompartilhado({"ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE", "DESC_HR_EXECUCAO_PONTUALIDADE", "NUMERO_JOB_PONTUALIDADE",
                           "T", &TF_ParametrosVenda::Q_AtualizaParametroPontualidade,
                           QStringLiteral("É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio."), false,
                           kSufixo, sql::jobDaOpcao("NUMERO_JOB_PONTUALIDADE"), false,
                           oQueEmpresa(codigoEmpresa(), QStringLiteral("    zorda_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; "))});
}

void TF_ParametrosVenda::passo46JobInatividade() {
  executaJobCompartilhado({"PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE", "DESC_HR_EXECUCAO_INATIVIDADE", "NUMERO_JOB_INATIVIDADE",
                           "I", &TF_ParametrosVenda::Q_AtualizaParametroInatividade,
                           QStringLiteral("É necessário informar o horário para o JOB de Inatividade! Verifique a Bloqueio / Desbloqueio."), false,
                           kSufixo, sql::jobDaOpcao("NUMERO_JOB_INATIVIDADE"), false,
                           oQueEmpresa(codigoEmpresa(), QStringLiteral("    zorda_fin.pkg_cliente.bloqueio_inatividade; "))});
}

void TF_ParametrosVenda::passo47JobInadimplencia() {
  // The routine goes into a block the database runs every night: only a procedure name is taken.
  if (numero(MainTable->fieldByName(QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO"))) == 1 &&
      !RotinaBloqueioValida(MainTable->fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).asString())) {
    MessageDlg(kMensagemRotinaBloqueioInvalida, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (F_ParametrosVendaDetalhe.get())
      F_ParametrosVendaDetalhe->Foca(QStringLiteral("edtRotinaInadimplencia"));
    zorda::data::abortSilently();
  }
  const QString rotina = MainTable->fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).asString();
  executaJobCompartilhado({"PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA", "DESC_HR_EXECUCAO_INADIMPLE", "NUMERO_JOB_INADIMPLENCIA",
                           "D", &TF_ParametrosVenda::Q_AtualizaParametroInadimplencia,
                           QStringLiteral("É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio."), false,
                           kSufixo, sql::kJobInadimplenciaDaEmpresa, true,
                           QStringLiteral(" begin      zorda.pkg_zorda.Set_Empresa(") + codigoEmpresa() + QStringLiteral(" ) ;  ") + rotina +
                               QStringLiteral(";") + QStringLiteral("    COMMIT;       ") + QStringLiteral(" end;             ")});
}

void TF_ParametrosVenda::passo48JobMaiorAcumulo() {
  executaJobCompartilhado({"PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO", "DESC_HR_EXECUCAO_MAC", "NUMERO_JOB_MAIOR_ACUMULO", "M",
                           &TF_ParametrosVenda::Q_AtualizaParametroMaiorAcumulo,
                           QStringLiteral("É necessário informar o horário para o JOB de Maior Acumulo! Verifique na aba Maior Acúmulo Cliente."), false,
                           kSufixo, sql::jobDaOpcao("NUMERO_JOB_MAIOR_ACUMULO"), false,
                           oQueEmpresa(codigoEmpresa(),
                                       QStringLiteral("    ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); "))});
}

void TF_ParametrosVenda::passo49JobMaiorExposicao() {
  Field& numeroJob = MainTable->fieldByName(QStringLiteral("NUMERO_JOB_MAIOR_EXPOSICAO"));
  Field& hora = MainTable->fieldByName(QStringLiteral("HR_EXECUCAO_MAIOR_EXPOSICAO"));
  if (numero(MainTable->fieldByName(QStringLiteral("PROCESSA_MAIOR_EXPOSICAO"))) != 1) {
    if (!numeroJob.isNull() && numeroJob.asInteger() > 0) {
      zorda::data::Query q(&DBXConnection());
      q.sql().setText(sql::kJobMaiorExposicaoDaEmpresa);
      q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))));
      q.open();
      if (!q.isEmpty()) {
        removeJob(kDropJobPorJob, q.fieldByName(QStringLiteral("JOB")).asFloat());
        numeroJob.clear();
        hora.clear();
      }
    }
    return;
  }
  const double t = horaDaTela("DESC_HR_EXECUCAO_MEC");
  if (diferem(numero(hora), t))
    hora.setAsFloat(t);
  if (hora.isNull())
    recusa(QStringLiteral("É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior Acúmulo (CISP) / "
                          "Maior Exposição Cliente\"."),
           TMsgDlgType::mtWarning);
  CriaJobMaiorExposicao();
}

void TF_ParametrosVenda::CriaJobMaiorExposicao() {
  Field& numeroJob = MainTable->fieldByName(QStringLiteral("NUMERO_JOB_MAIOR_EXPOSICAO"));
  if (!numeroJob.isNull()) {
    const qint64 atual = static_cast<qint64>(numeroJob.asFloat());
    zorda::data::Query q(&DBXConnection());
    q.sql().setText(sql::existeJob(atual));
    q.open();
    if (!q.isEmpty()) {
      zorda::data::Query drop(&DBXConnection());
      drop.sql().setLines(sql::removeJob(QStringLiteral("ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(") + QString::number(atual) +
                                         u')'));
      drop.execSql();
    }
  }
  const qint64 job = numeroJob.isNull() ? novoNumeroJob() : static_cast<qint64>(numeroJob.asFloat());
  const double hora = numero(MainTable->fieldByName(QStringLiteral("HR_EXECUCAO_MAIOR_EXPOSICAO")));
  criaJob(sql::kCriaJobMaiorExposicao, static_cast<double>(job), hora, "HR_EXECUCAO_MAIOR_EXPOSICAO",
          QStringLiteral(" begin         zorda.set_nls_parameters;     zorda.pkg_zorda.Set_Empresa(") + codigoEmpresa() +
              QStringLiteral(" ) ;  ") + QStringLiteral("    zorda_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); ") +
              QStringLiteral("    COMMIT; ") + QStringLiteral(" end;      "));
  numeroJob.setAsFloat(static_cast<double>(job));
  MainTable->fieldByName(QStringLiteral("DESC_PROXIMA_EXEC_MEC")).setValue(proximaExecucao(hora));
}

}  // namespace zorda::salesparams
