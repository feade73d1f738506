// The nosso-número range check of the boleto generation, and its warning dialog.
#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_sql.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

// Warns when an account's nosso-número range is used up or running low, and tells the caller
// whether the next number is past the limit. AcabouFaixaNN reads the account's counter and limit,
// composes the text and hands it to the dialog built here, whose lblMensagem has no text until it
// is filled before ShowModal. The registration at the end opens the same dialog with a fixed text
// and no query.
TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_MensagemNossoNumero")) {
  setCaption(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
  B_Sair->setCaption(QStringLiteral("&Ok"));
  auto* layout = new QVBoxLayout(ClientArea);
  lblMensagem = new TLabel(this, ClientArea, QStringLiteral("lblMensagem"));
  lblMensagem->setWordWrap(true);
  lblMensagem->setAlignment(Qt::AlignCenter);
  QPalette p = lblMensagem->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  lblMensagem->setPalette(p);
  lblObservacao = new TLabel(this, ClientArea, QStringLiteral("lblObservacao"),
                             QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até que se atualize\n"
                                            "a Faixa de números válidos, acesse o cadastro de Contas Correntes\n"
                                            "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
  layout->addWidget(lblMensagem, 1);
  layout->addWidget(lblObservacao);
  resize(520, 220);
}

namespace {

// Default float-to-text: no thousands separator, no forced decimals.
QString numero(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// True means that the next number lies beyond the limit; a warning alone returns false. Exceptions
// are swallowed: a failed lookup returns false, while one raised by the dialog leaves the result
// already worked out.
bool TF_Faturamento::AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente) {
  bool resultado = false;
  try {
    auto q = zorda::framework::novaQuery(sql::faixaNossoNumero());
    q->paramByName(QStringLiteral("CODIGO_BANCO")).setValue(CodigoBanco);
    q->paramByName(QStringLiteral("SEQ_NUMERO_CONTA")).setValue(SeqContaCorrente);
    q->open();
    // Without an account row or an upper limit there is no range to watch, so nothing is shown.
    if (q->isEmpty() || q->fieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).isNull())
      return false;
    const QString tipo = q->fieldByName(QStringLiteral("TIPO_NUMERACAO_BOLETO")).asString();
    const double atual = q->fieldByName(QStringLiteral("NUMERO_BOLETO")).asFloat();
    const double fim = q->fieldByName(QStringLiteral("NOSSO_NUMERO_FIM")).asFloat();
    const double proximo = atual + 1;
    const QString conta = q->fieldByName(QStringLiteral("NOME_CONTA")).asString();
    const QString rodape = QStringLiteral("\rNosso-Número: ") + QStringLiteral(" Atual  -> ") + numero(proximo) +
                           QStringLiteral(" Limite -> ") + numero(fim) + QStringLiteral("\rEntre em contato com o Banco ") +
                           q->fieldByName(QStringLiteral("NOME_BANCO")).asString() + QStringLiteral(", para obter uma nova faixa.");
    QString mensagem;
    // With a limit of 10000, a counter at 9999 makes the next number 10000: the message appears,
    // but that number still fits and the result stays false. At 10000 the next is 10001, past the
    // limit, and the result is true.
    if (fim <= proximo) {
      resultado = fim < proximo;
      mensagem = QStringLiteral("A faixa de nosso-número ") +
                 (tipo == QLatin1String("B") ? QStringLiteral("acabou!")
                                             : QStringLiteral("da conta corrente ") + conta + QStringLiteral(" acabou!")) +
                 rodape;
    } else if (atual + q->fieldByName(QStringLiteral("QUANTIDADE_RESTA_MSG")).asFloat() >= fim &&
               q->fieldByName(QStringLiteral("FLAG_MENSAGEM")).asInteger() == 1) {
      // Reached while numbers are left: a counter of 9990 with a margin of 10 touches the limit of
      // 10000 and warns, 9989 does not. FLAG_MENSAGEM silences this warning only, not the one
      // above for a range that has ended.
      mensagem = QStringLiteral("A faixa de nosso-número atual ") +
                 (tipo == QLatin1String("B") ? QStringLiteral("está acabando!!")
                                             : QStringLiteral("da conta corrente ") + conta + QStringLiteral(" está acabando!!")) +
                 rodape;
    }
    if (!mensagem.isEmpty()) {
      auto* dialogo = zorda::ui::create<TF_MensagemNossoNumero>(TApplication::current());
      F_MensagemNossoNumero = dialogo;
      dialogo->lblMensagem->setCaption(mensagem);
      dialogo->SeqNumeroConta = SeqContaCorrente;
      dialogo->ShowModal();
      dialogo->Release();
    }
  } catch (...) {
    // The boleto generation goes on whatever happened here.
  }
  return resultado;
}

namespace {

// The demo plant has no account with a nosso-número range: the warning as it reads when the bank's
// range is about to end.
const ScreenRegistration registro({QStringLiteral("TF_MensagemNossoNumero"),
                                   {}, {}, [](const QStringList&) {
                                     auto* dialogo = zorda::ui::create<TF_MensagemNossoNumero>(TApplication::current());
                                     F_MensagemNossoNumero = dialogo;
                                     // The text follows what AcabouFaixaNN composes for type B
                                     // with a counter of 9990 and a limit of 10000, without the
                                     // bank's name.
                                     dialogo->lblMensagem->setCaption(
                                         QStringLiteral("A faixa de nosso-número atual está acabando!!") +
                                         QStringLiteral("\rNosso-Número:  Atual  -> 9991 Limite -> 10000") +
                                         QStringLiteral("\rEntre em contato com o Banco, para obter uma nova faixa."));
                                     showModalAndFree(dialogo);
                                   }});

}  // namespace


}  // namespace zorda::billing
