// The billing-day panel of the billing screen: the day's situation, opening and closing it.
#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/messages.h"

namespace zorda::billing {

namespace {

// Sets the label visible as its last step because AtualizaSituacaoDataFaturamento() hides it for a
// day that is neither open nor closed.
void pinta(TLabel* l, const QString& texto, const QColor& fundo) {
  l->setCaption(texto);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, fundo);
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  l->setVisible(true);
}

}  // namespace

// Derives the label and both buttons from SITUACAO of the day's row: 'A' leaves just closing
// enabled, 'F' just opening, and a missing row or another value hides the label and allows
// opening. One of the two buttons is thus enabled at a time.
void TF_Faturamento::AtualizaSituacaoDataFaturamento() {
  Q_ControleDataFaturamento.close();
  Q_ControleDataFaturamento.open();
  const QString situacao = Q_ControleDataFaturamento.isEmpty()
                               ? QString()
                               : Q_ControleDataFaturamento.fieldByName(QStringLiteral("SITUACAO")).asString();
  if (situacao == QLatin1String("A")) {
    pinta(pnl_EtiquetaSituacaoFat, QStringLiteral("ABERTO"), QColor(0, 128, 0));
    btn_abrir->setEnabled(false);
    btn_Fechar->setEnabled(true);
  } else if (situacao == QLatin1String("F")) {
    pinta(pnl_EtiquetaSituacaoFat, QStringLiteral("FECHADO"), QColor(128, 128, 128));
    btn_abrir->setEnabled(true);
    btn_Fechar->setEnabled(false);
  } else {
    pnl_EtiquetaSituacaoFat->setVisible(false);
    btn_abrir->setEnabled(true);
    btn_Fechar->setEnabled(false);
  }
  const auto texto = [this](const char* campo) {
    // Without a row both captions become empty, so the texts of a previously shown day do not stay
    // on the panel.
    if (Q_ControleDataFaturamento.isEmpty())
      return QString();
    return Q_ControleDataFaturamento.fieldByName(QString::fromLatin1(campo)).asString().trimmed();
  };
  lblAbertura->setCaption(texto("DESC_ABERTURA"));
  lblFechamento->setCaption(texto("DESC_FECHAMENTO"));
}

namespace {

// Runs one package call of the billing day in its own block; a refusal becomes "Erro: " + its text.
bool chamaPacote(const QString& rotina, double empresa, const QDate& dia) {
  // The routine name is joined into the block because a bind parameter cannot stand for an
  // identifier; pass fixed names here. The company and the day travel as parameters.
  auto q = zorda::framework::novaQuery(QStringLiteral("BEGIN\n ") + rotina +
                                       QStringLiteral("(:CODIGO_EMPRESA, :DATA_FATURAMENTO); \nEND;"));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  q->paramByName(QStringLiteral("DATA_FATURAMENTO")).setAsDateTime(dia.startOfDay());
  try {
    q->execSql();
    return true;
  } catch (const std::exception& e) {
    // The failure ends here as a message and a false result, so the callers skip their second
    // refresh of the day's situation and go on without an exception.
    MessageDlg(QStringLiteral("Erro: ") + exceptionText(e), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
}

}  // namespace

void TF_Faturamento::btn_abrirClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja Abrir o Faturamento do dia ") + AdrockDateTimeEdit3_new->text() + QStringLiteral("?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The state is read before the package call as well as after it, so a refusal leaves the panel
  // showing what was found just before the attempt.
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  if (chamaPacote(QStringLiteral("ZORDA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO"), CodigoEmpresaLista(),
                  AdrockDateTimeEdit3_new->date()))
    AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btn_FecharClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja Fechar o Faturamento do dia ") + AdrockDateTimeEdit3_new->text() + QStringLiteral("?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  auto q = zorda::framework::novaQuery(sql::notasContingencia());
  q->paramByName(QStringLiteral("DATA_FATURAMENTO")).setAsDateTime(AdrockDateTimeEdit3_new->date().startOfDay());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
  q->open();
  // The count is tested first and short-circuits the question: with 0 notes the closing goes
  // straight on, with 3 the user is asked and a No returns before the package is called.
  if (q->field(0).asInteger() > 0 &&
      MessageDlg(QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (chamaPacote(QStringLiteral("ZORDA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO"), CodigoEmpresaLista(),
                  AdrockDateTimeEdit3_new->date()))
    AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btnAtualizarClick(TComponent*) { AtualizaPainel(); }

void TF_Faturamento::AdrockDateTimeEdit3_newPropertiesChange(TComponent*) {
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

}  // namespace zorda::billing
