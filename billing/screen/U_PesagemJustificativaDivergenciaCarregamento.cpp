/*
 * Lets an authorised user release a weighing whose truck-scale weight differs from the loaded
 * weight, and reports that release by mail. The caller fills dadosJustificativa before the dialog
 * is shown; FormShow turns it into five header-and-value pairs, and btnGravarClick reads the memo.
 * Saving runs in a fixed order: check the text, update the loads, keep the trimmed text, set the
 * modal result, then send the mail. enviaNotificacao works from the same structure, so the
 * justification must be in it by then. The screen registration at the end opens the dialog over a
 * billing screen with the weighing queries loaded.
 */
#include "billing/screen/U_PesagemJustificativaDivergenciaCarregamento.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/services/ServiceSettings.h"
#include "platform/data/currency.h"
#include "platform/net/smtpsender.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_VerificaPeso.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::billing {

namespace {

// Longest justification the memo keeps, counted in QString characters; the textChanged handler in
// the constructor enforces it while the user types or pastes.
const int kTamanhoJustificativa = 1020;

// The mail body of a loading divergence, evaluated on the database with the values bound.
const char* const kNotificacaoPeso =
    "'Em ' || TO_CHAR(:DATA, 'dd/mm/yyyy hh24:mi:ss') || ' o usuário ' || :USUARIO ||\n"
    "', liberou para faturamento o romaneio ' || :ROMANEIO ||\n"
    "' que apresenta uma diferença de pesagem no Balanção de ' || TO_CHAR(:DIFERENCA, '999999D999') || ' kg. ' ||\n"
    "CHR(13) || CHR(13) ||\n"
    "'Peso Balanção:     ' || TO_CHAR(:BALANCAO, '999999') || ' kg ' || CHR(13) ||\n"
    "'Peso Carregamento: ' || TO_CHAR(:CARREGAMENTO, '999999D999') || ' kg ' || CHR(13) || CHR(13) ||\n"
    "'Justificativa da liberação: ' || :JUSTIFICATIVA || CHR(13) || CHR(13) ||\n"
    "'Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de Divergências Balanção X "
    "Carregamento\"'";

// Changes colours on a copy of the widget's own palette, so its other roles stay as they were. An
// omitted fundo is an invalid QColor and leaves the background alone. With a valid one,
// autoFillBackground is needed too, because a plain child widget does not paint its Window colour
// by itself.
void setCores(QWidget* w, const QColor& texto, const QColor& fundo = QColor()) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, texto);
  if (fundo.isValid()) {
    p.setColor(QPalette::Window, fundo);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

// The caller chooses the decimals through the format: FormShow passes one without decimals for the
// scale weight and the limits, and one with three for the loaded weight and the difference.
QString kg(double valor, const char* formato) {
  return zorda::printing::formatNumber(valor, QString::fromLatin1(formato)) + QStringLiteral(" Kg");
}

}  // namespace

// Builds the widgets but puts no weighing data in them: dadosJustificativa is still at its
// defaults here, and FormShow does the filling once the caller has set it.
TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_PesagemJustificativaDivergenciaCarregamento")) {
  setCaption(QStringLiteral("Justificativa Diferença de Peso"));
  btnGravar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnGravar"), QStringLiteral("&Gravar"));
  btnGravar->setHint(QStringLiteral("Gravar Justificativa"));
  btnGravar->setGlyphAbove(true);
  ToolBar1->addControl(btnGravar, 0);
  btnGravar->OnClick = bindHandler<TF_PesagemJustificativaDivergenciaCarregamento>(
      this, &TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick);

  auto* layout = new QVBoxLayout(ClientArea);
  pnlMensagemSuperior = new TPanel(this, ClientArea, QStringLiteral("pnlMensagemSuperior"));
  pnlMensagemSuperior->setMinimumHeight(32);
  layout->addWidget(pnlMensagemSuperior);

  // Five columns of equal width: headers over values.
  auto* grade = new QGridLayout;
  grade->setSpacing(0);
  // The arrays hold the addresses of the member pointers, so the loop below assigns the members
  // themselves. Both must list the columns in the same order, because index i pairs a header with
  // the value beneath it.
  TPanel** cols[] = {&pnlCol01, &pnlCol02, &pnlCol03, &pnlCol04, &pnlCol05};
  TPanel** lins[] = {&pnlLin01, &pnlLin02, &pnlLin03, &pnlLin04, &pnlLin05};
  const QColor tituloAtivo = palette().color(QPalette::Active, QPalette::Highlight);
  for (int i = 0; i < 5; ++i) {
    // Pads the number to two digits so that object names match the members: i = 0 gives "01",
    // hence pnlCol01 and pnlLin01.
    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    *cols[i] = new TPanel(this, ClientArea, QStringLiteral("pnlCol") + n);
    setCores(*cols[i], Qt::white, tituloAtivo);
    *lins[i] = new TPanel(this, ClientArea, QStringLiteral("pnlLin") + n);
    setCores(*lins[i], QColor(0, 0, 128));
    // Header in row 0 and value in row 1 of the same column; the equal stretch set below keeps the
    // five columns the same width when the form is resized.
    grade->addWidget(*cols[i], 0, i);
    grade->addWidget(*lins[i], 1, i);
    grade->setColumnStretch(i, 1);
  }
  layout->addLayout(grade);

  lblJustifique = new TLabel(this, ClientArea, QStringLiteral("lblJustifique"),
                             QStringLiteral("Justifique a diferença para continuar!"));
  layout->addWidget(lblJustifique);
  lblJustificativa = new TLabel(this, ClientArea, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa"));
  layout->addWidget(lblJustificativa);
  memoJustificativa = new TMemo(this, ClientArea, QStringLiteral("memoJustificativa"));
  // Cuts the text to the limit after each change: with 1025 characters, the first 1020 stay. If
  // setting the shortened text signals textChanged again, the nested call sees 1020, which is not
  // above the limit, and stops there. The cursor goes to the end because replacing the whole text
  // would otherwise put it back at the start, in the middle of the user's typing.
  QObject::connect(memoJustificativa, &QPlainTextEdit::textChanged, memoJustificativa, [this] {
    const QString t = memoJustificativa->Text();
    if (t.size() > kTamanhoJustificativa) {
      memoJustificativa->setText(t.left(kTamanhoJustificativa));
      memoJustificativa->moveCursor(QTextCursor::End);
    }
  });
  layout->addWidget(memoJustificativa, 1);

  // Never shown: it carries the SQL expression of the mail body, which enviaNotificacao reads back
  // from here. Its parameter names must stay in step with the values bound there.
  mmNotificacaoPeso = new TMemo(this, ClientArea, QStringLiteral("mmNotificacaoPeso"));
  mmNotificacaoPeso->setText(QString::fromUtf8(kNotificacaoPeso));
  mmNotificacaoPeso->setVisible(false);
  resize(700, 360);
}

// Needs dadosJustificativa filled beforehand. The difference is displayed as the caller computed
// it, not derived from the two weights here: a scale weight of 12500 and a loaded weight of
// 12340.5 come with 159.5 already in diferenca.
void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const TDadosJustificativa& d = dadosJustificativa;
  pnlMensagemSuperior->setCaption(d.strMensagem);
  // Another tipo gets the heading alone, and the ten panels keep the captions they had.
  if (d.tipo == QLatin1Char('P')) {
    pnlCol01->setCaption(QStringLiteral("Pesagem Caminhão"));
    pnlCol02->setCaption(QStringLiteral("Peso Carregamento"));
    pnlCol03->setCaption(QStringLiteral("Diferença"));
    pnlCol04->setCaption(QStringLiteral("Limite Maior"));
    pnlCol05->setCaption(QStringLiteral("Limite Menor"));
    pnlLin01->setCaption(kg(d.pesagem1, "###,###,##0"));
    pnlLin02->setCaption(kg(d.pesagem2, "###,###,##0.000"));
    pnlLin03->setCaption(kg(d.diferenca, "###,###,##0.000"));
    pnlLin04->setCaption(kg(d.limiteMaior, "###,###,##0"));
    pnlLin05->setCaption(kg(d.limiteMenor, "###,###,##0"));
  }
}

// Empties what the user sees, so that a later show of the same instance starts blank.
// dadosJustificativa is not touched, which leaves strJustificativa readable by the caller after
// the dialog has closed.
void TF_PesagemJustificativaDivergenciaCarregamento::FormClose(TComponent*, TCloseAction&) {
  pnlMensagemSuperior->setCaption(QString());
  for (TPanel* p : {pnlCol01, pnlCol02, pnlCol03, pnlCol04, pnlCol05, pnlLin01, pnlLin02, pnlLin03, pnlLin04, pnlLin05})
    p->setCaption(QString());
  memoJustificativa->setText(QString());
}

// Ends the dialog with OK only after the database has accepted the release. A short text or a
// failed update leaves it open with the typed text in place, so the user can correct it or try
// again.
void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick(TComponent*) {
  const QString justificativa = memoJustificativa->Text();
  // Blanks at either end do not count: "  curto   " is ten characters long but trims to five and
  // is refused.
  if (justificativa.trimmed().size() < 10) {
    MessageDlg(QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    memoJustificativa->setFocus();
    return;
  }
  // The release is permanent at once and covers every load of the weighing.
  try {
    // Selects by ID_PESAGEM and not by load number, so the loads sharing the weighing get the same
    // date, user and text. SYSDATE takes the moment from the database clock, not from the
    // workstation.
    auto q = zorda::framework::novaQuery(
        QStringLiteral("UPDATE /*PRG#8978*/ ZORDA_VEN.ROMANEIO SET\n"
                       "       DATA_LIBERACAO_PESO = SYSDATE,\n"
                       "       USUARIO_LIBERACAO_PESO = :USUARIO,\n"
                       "       JUSTIFICATIVA_LIBERACAO_PESO = :JUSTIFICATIVA\n"
                       "WHERE ID_PESAGEM = :ID_PESAGEM"));
    q->paramByName(QStringLiteral("USUARIO")).setAsString(dadosJustificativa.usuario);
    // Stored as typed, with any outer blanks; the trimmed form goes to dadosJustificativa and from
    // there into the mail.
    q->paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(justificativa);
    q->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(dadosJustificativa.idPesagem);
    q->execSql();
  } catch (const std::exception& e) {
    // Nothing was released: the superiors are not told of a release that did not happen.
    MessageDlg(QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. ") + QChar(13) + exceptionText(e),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // Must precede enviaNotificacao, which binds strJustificativa into the mail body.
  dadosJustificativa.strJustificativa = justificativa.trimmed();
  // Set before the mail goes out, because an exception from enviaNotificacao leaves this method at
  // once and a later assignment would be skipped.
  setModalResult(mrOk);
  // A failing mail reaches the error form; the release stays and the dialog still ends with OK.
  enviaNotificacao();
}

// Mails the release to the superiors of the releasing user. It gives up silently when the company
// has no row, no SMTP host or no sender address, or when no superior has a suitable address. It
// catches nothing, so a database or SMTP failure passes through btnGravarClick to its caller.
void TF_PesagemJustificativaDivergenciaCarregamento::enviaNotificacao() {
  const TDadosJustificativa& d = dadosJustificativa;
  auto emp = zorda::framework::novaQuery(QStringLiteral(
      "SELECT SMTP, POP3, MAIL_FATURAMENTO_SAIDA, SENHA_FATURAMENTO, PORTA, NVL(POSSUI_CONEXAO_SEGURA_SSL, 0) SSL,"
      " NVL(UTILIZA_AUTENTICACAO_SERVIDOR, 0) AUTENTICACAO"
      " FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  // codigoEmpresa is 0 when the caller had no load row to read it from; if no company matches the
  // code, the empty result below ends the method without a mail.
  emp->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(d.codigoEmpresa);
  emp->open();
  if (emp->isEmpty())
    return;
  const QString host = emp->fieldByName(QStringLiteral("SMTP")).asString().trimmed();
  const QString remetente = emp->fieldByName(QStringLiteral("MAIL_FATURAMENTO_SAIDA")).asString().trimmed();
  if (host.isEmpty() || remetente.isEmpty())
    return;  // the company sends no mail

  // Goes from the user's login to the employee, through the subordinate table to each superior,
  // and on to that superior's addresses of type 'PE'. One superior with two such addresses yields
  // two rows.
  auto dest = zorda::framework::novaQuery(QStringLiteral(
      "SELECT EE.EMAIL\n"
      "  FROM ZORDA_RH.FUNCIONARIO SUB\n"
      "  JOIN ZORDA_RH.FUNCIONARIO_SUBORDINADO FS ON FS.CODIGO_SUBORDINADO = SUB.CODIGO_FUNCIONARIO\n"
      "  JOIN ZORDA_RH.FUNCIONARIO SUP ON SUP.CODIGO_FUNCIONARIO = FS.CODIGO_FUNCIONARIO\n"
      "  JOIN ZORDA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = SUP.ID_ENTIDADE\n"
      " WHERE SUB.USERNAME = :USUARIO\n"
      "   AND EE.TIPO_MAIL = 'PE'\n"
      "   AND EE.EMAIL IS NOT NULL\n"
      " ORDER BY SUP.CODIGO_FUNCIONARIO, EE.ID_ENTIDADE_EMAIL"));
  dest->paramByName(QStringLiteral("USUARIO")).setAsString(d.usuario.trimmed());
  dest->open();
  QString destinatarios;
  // Puts a semicolon after each address, the last one included, so two rows give "first;second;".
  // splitAddresses later turns this into the recipient list, and no rows leave the string empty.
  for (dest->first(); !dest->eof(); dest->next())
    destinatarios += dest->field(0).asString() + u';';
  if (destinatarios.isEmpty())
    return;

  // Wraps the memo's expression in a one-row select, so the database does the date and number
  // formatting. User text such as the justification is bound as a parameter, so quotes in it
  // cannot break the statement.
  auto corpo = zorda::framework::novaQuery(QStringLiteral("select ") + mmNotificacaoPeso->Text() +
                                           QStringLiteral(" corpo from dual"));
  // Server time read for the mail, separately from the SYSDATE of the update, so the two moments
  // can differ slightly.
  corpo->paramByName(QStringLiteral("DATA")).setAsDateTime(zorda::framework::RetornaDataServidor());
  corpo->paramByName(QStringLiteral("USUARIO")).setAsString(d.usuario);
  corpo->paramByName(QStringLiteral("ROMANEIO")).setAsString(d.romaneio);
  corpo->paramByName(QStringLiteral("DIFERENCA")).setAsFloat(d.diferenca);
  corpo->paramByName(QStringLiteral("BALANCAO")).setAsFloat(d.pesagem1);
  corpo->paramByName(QStringLiteral("CARREGAMENTO")).setAsFloat(d.pesagem2);
  corpo->paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(d.strJustificativa);
  corpo->open();

  zorda::net::MailMessage mail;
  mail.from = remetente;
  mail.to = zorda::net::MailMessage::splitAddresses(destinatarios);
  mail.subject = QStringLiteral("Liberação Romaneio ") + d.romaneio + QStringLiteral(" com divergência de peso");
  mail.body = corpo->field(0).asString();
  mail.mimeType = "text/plain";

  // Only the timeouts and the extra CA certificates come from these shared service settings; host,
  // port and login are the company's own.
  const auto rede = zorda::framework::services::ServiceSettings::http(60000);
  zorda::net::SmtpSettings smtp;
  smtp.host = host;
  // A stored port of 0 becomes 25. This has to be settled before the security is chosen, since
  // that choice compares the port with 465: with SSL = 1, port 465 gives ImplicitTls, while 587 or
  // the substituted 25 gives StartTls.
  smtp.port = quint16(emp->fieldByName(QStringLiteral("PORTA")).asInteger());
  if (smtp.port == 0)
    smtp.port = 25;
  // A secure connection checks the server's certificate: TLS from the first byte on the SMTPS port,
  // STARTTLS elsewhere (never a fall-back to plain text).
  if (emp->fieldByName(QStringLiteral("SSL")).asInteger() == 1)
    smtp.security = smtp.port == 465 ? zorda::net::SmtpSecurity::ImplicitTls : zorda::net::SmtpSecurity::StartTls;
  smtp.authenticate = emp->fieldByName(QStringLiteral("AUTENTICACAO")).asInteger() == 1;
  // The sender address doubles as the login name.
  smtp.username = remetente;
  smtp.password = emp->fieldByName(QStringLiteral("SENHA_FATURAMENTO")).asString();
  smtp.connectTimeoutMs = rede.connectTimeoutMs;
  smtp.readTimeoutMs = rede.readTimeoutMs;
  smtp.extraCaCertificates = rede.extraCaCertificates;
  zorda::net::SmtpSender(smtp).send(mail);
}


namespace {

// As the weight check opens it once a user with the release right logged on: the diverging weighing
// of the demo, the session's user releasing.
const ScreenRegistration registro(
    {QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"),
     {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1023")}, [](const QStringList& k) {
       sobreFaturamentoNoRomaneio(screenKeyNumber(k[0]), [](TF_Faturamento& f) {
         abrePesagemDoRomaneio(f);
         // A closed or empty query counts as weight 0, so the dialog can still open without a
         // weighing.
         const auto valor = [](zorda::data::Query& q, const QString& campo) {
           return q.isActive() && !q.isEmpty() ? q.fieldByName(campo).asFloat() : 0.0;
         };
         // The weighed net less the shipped total, on the weights' decimals as the billing run takes it.
         const double diferenca = (zorda::data::Currency::fromNumber(valor(f.Q_Pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM"))) -
                                   zorda::data::Currency::fromNumber(valor(f.Q_PesoRomaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"))))
                                      .toDouble();
         auto* just = zorda::ui::create<TF_PesagemJustificativaDivergenciaCarregamento>(TApplication::current());
         // Filled between creation and showing, because FormShow reads it. No password dialog
         // comes first on this path; the session's user stands as the one who releases.
         just->dadosJustificativa = dadosJustificativaPesagem(f, diferenca, zorda::framework::RetornaUsuario());
         showModalAndFree(just);
       });
     }});

}  // namespace

}  // namespace zorda::billing
