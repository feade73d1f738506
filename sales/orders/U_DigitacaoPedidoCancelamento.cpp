#include "sales/orders/U_DigitacaoPedidoCancelamento.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/returns/Cielo_API_Checkout.h"

#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::sales::returns::TCieloCheckout;

namespace {
QString texto(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoCancelamento")) {
  setCaption(QStringLiteral("Motivo Cancelamento Pedido"));
  B_Confirmar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"));
  B_Confirmar->setHint(QStringLiteral("Confirmar o Cancelamento"));
  ToolBar1->addControl(B_Confirmar, 0);
  B_Sair->setHint(QStringLiteral("Fechar tela"));
  auto* layout = new QVBoxLayout(ClientArea);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbMotivo"), QStringLiteral("Motivo")));
  cbMotivo = new TComboBox(this, ClientArea, QStringLiteral("cbMotivo"));
  layout->addWidget(cbMotivo);
  B_Confirmar->OnClick = [this](TComponent* s) { B_ConfirmarClick(s); };
  resize(420, 140);
}

void TF_DigitacaoPedidoCancelamento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ 0 SEQUENCIAL_MOTIVO_CANCELAMENTO, ' ' DESCRICAO FROM DUAL UNION ALL"
                                    " SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO FROM ZORDA_VEN.MOTIVO_CANCELAMENTO"
                                    " WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1 ORDER BY 1"));
  q->open();
  QStringList itens;
  chaves_.clear();
  for (; !q->eof(); q->next()) {
    chaves_.push_back(q->field(0).asFloat());
    itens << q->field(1).asString();
  }
  cbMotivo->setItems(itens);
  cbMotivo->setItemIndex(0);
}

bool TF_DigitacaoPedidoCancelamento::CancelaPagamentoCartao(const QString& pedido) {
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API"
                                    " FROM ZORDA_VEN.PEDIDO P LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA E"
                                    " ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO"));
  q->paramByName(QStringLiteral("PEDIDO")).setValue(pedido);
  q->open();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("TIPO")).asString() != QStringLiteral("CT"))
    return true;
  if (q->fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).asInteger() != 1) {
    // Said, rather than closing the dialog without a word.
    MessageDlg(texto("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  if (q->fieldByName(QStringLiteral("ID_LINK")).asString().trimmed().isEmpty())
    return true;
  QString numero = q->fieldByName(QStringLiteral("ORDER_NUMBER_LINK")).asString().trimmed();
  // Each call once, through its own checkout object. A void or a link removal that did not answer
  // "OK" stops the cancellation: the order stays as it is while the customer may still be charged.
  const auto chama = [&pedido](const char* operacao, const char* prefixo, QString (TCieloCheckout::*op)(const QString&, QString&),
                               QString& json, bool exigeOk) {
    QString resultado;
    try {
      TCieloCheckout checkout;
      resultado = (checkout.*op)(pedido, json);
    } catch (const std::exception& e) {
      throw Error(texto(prefixo) + QLatin1Char('\r') + QString::fromUtf8(e.what()));
    }
    Q_UNUSED(operacao);
    if (exigeOk && resultado != QStringLiteral("OK"))
      throw Error(texto(prefixo) + QLatin1Char('\r') + resultado);
    return resultado;
  };
  QString json;
  if (numero.isEmpty()) {
    if (chama("ConsultarPagamentoIDLink", "Erro cancelamento Cielo (ConsultarPagamentoIDLink) ", &TCieloCheckout::ConsultarPagamentoIDLink,
              json, false) == QStringLiteral("OK"))
      numero = TCieloCheckout::getCamposJsonString(json, QStringLiteral("orderNumber"));
  }
  if (!numero.isEmpty()) {
    json.clear();
    chama("CancelarTransacao", "Erro cancelamento Cielo (CancelarTransacao) ", &TCieloCheckout::CancelarTransacao, json, true);
  }
  json.clear();
  chama("ExcluirLinkPagamento", "Erro cancelamento Cielo(ExcluirLinkPagamento) ", &TCieloCheckout::ExcluirLinkPagamento, json, true);
  return true;
}

void TF_DigitacaoPedidoCancelamento::B_ConfirmarClick(TComponent*) {
  const int i = cbMotivo->ItemIndex();
  const double motivo = i >= 0 && i < int(chaves_.size()) ? chaves_[size_t(i)] : 0;
  if (motivo == 0) {
    MessageDlg(texto("É Necessário Informar o Motivo de Cancelamento!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (!CancelaPagamentoCartao(QString::number(SequencialPedido, 'f', 0))) {
    Close();
    return;
  }
  auto q = novaQuery(QStringLiteral("begin /*PRG# 0263*/ zorda_ven.pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo ); commit; end;"));
  q->paramByName(QStringLiteral("sequencial_pedido")).setValue(SequencialPedido);
  q->paramByName(QStringLiteral("data")).setAsDateTime(RetornaDataServidor());
  q->paramByName(QStringLiteral("sequencial_motivo")).setValue(motivo);
  q->execSql();
  cancelado = true;
  Close();
}

}  // namespace zorda::sales::orders
