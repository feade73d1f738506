// TF_DigitacaoPedidoDetalhe: the client's situation panel (client or network column, the snapshot's
// observation, the outside analysis' logo, the request button), its refresh, and the limit per day
// the item post and the cuts ask.
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/returns/U_HistoricoTransacaoPagamento.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// Sets both roles because Qt draws labels with WindowText and edit fields with Text, so one helper
// serves either kind of widget.
void corDaFonte(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
}

}  // namespace

// Tells whether the order, with valorPendente added, passes what the day's other orders leave of
// the limit from limiteDoPedido. With a limit of 1000, 700 in the other orders and 250 in this
// one, a pending 50 gives 300 against 300 and passes, while 60 gives 310 and is over. A limit of
// zero means no check.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(zorda::data::Currency valorPendente) {
  if (!Q_Credito_Cliente.isActive())
    AtualizaSituacaoCliente();
  // Tested again because AtualizaSituacaoCliente leaves the credit query closed when it finds no
  // client. Without figures the order is not held back.
  if (!Q_Credito_Cliente.isActive() || Q_Credito_Cliente.isEmpty())
    return false;
  Q_Pedidos_Dia.close();
  Q_Pedidos_Dia.paramByName(QStringLiteral("P_CODIGO_CLIENTE")).setValue(Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  Q_Pedidos_Dia.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").toDouble());
  // The time is cut off, so the parameter is midnight of the issue date whatever hour the order
  // carries.
  Q_Pedidos_Dia.paramByName(QStringLiteral("P_DATA_EMISSAO")).setAsDateTime(campo("DATA_EMISSAO").toDateTime().date().startOfDay());
  Q_Pedidos_Dia.paramByName(QStringLiteral("LIMITE_REDE")).setValue(Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO_REDE")).value());
  Q_Pedidos_Dia.open();
  using zorda::data::Currency;
  const Currency limite = limiteDoPedido();
  const Currency restante = limite - Q_Pedidos_Dia.fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency();
  // A day whose other orders used the whole limit up lets no order grow.
  return limite > Currency() && Currency::fromVariant(campo("VALOR_TOTAL")) + valorPendente > restante;
}

// Dresses the panel from the row just opened. An empty result is allowed for throughout: each
// field read is guarded by vazio, and the colours then fall to red.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(zorda::data::DataSet&) {
  // The query text is chosen by AtualizaSituacaoCliente from two statements, so each column is
  // looked up with findField and passed over when absent.
  for (const char* c : {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL", "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL",
                        "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
                        "VALOR_DEBITO_PED_EXIBICAO"})
    if (zorda::data::Field* f = Q_Credito_Cliente.findField(QString::fromLatin1(c)))
      f->setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
  // The panel shows the figures in their format.
  Q_Credito_Cliente.disableControls();
  Q_Credito_Cliente.enableControls();
  const bool vazio = Q_Credito_Cliente.isEmpty();
  corDaFonte(dbObsAtualizacaoLimiteCredito,
             !vazio && Q_Credito_Cliente.fieldByName(QStringLiteral("SITUACAO_ATUALIZACAO")).asInteger() != 0 ? QColor(Qt::black) : QColor(Qt::red));
  // Only a balance above zero is blue; exactly 0.00 is red. Both columns get the colour because
  // ConfiguraExibicaoRede decides separately which of them is shown.
  const QColor saldo =
      !vazio && Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).asCurrency() > zorda::data::Currency() ? QColor(0, 0, 128)
                                                                                                                : QColor(Qt::red);
  corDaFonte(dbSaldoC, saldo);
  corDaFonte(dbSaldoR, saldo);
  const bool externa = !vazio && Q_Credito_Cliente.fieldByName(QStringLiteral("FORMA_ANALISE_CREDITO")).asInteger() == 2;
  // With outside analysis the panel offers neither the observation nor the two buttons, and the
  // branch returns before the query that would show the request button again.
  if (externa) {
    pnlLogoAnaliseCredito->setVisible(true);
    dbObsAtualizacaoLimiteCredito->setVisible(false);
    btnAtualizaLimiteCredito->setVisible(false);
    B_SolicitaCredito->setVisible(false);
    Q_LogoAnaliseCredito.close();
    Q_LogoAnaliseCredito.paramByName(QStringLiteral("codigo_cliente")).setValue(Q_Credito_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    Q_LogoAnaliseCredito.open();
    imgLogoAnaliseCredito->Stretch = true;
    // Clearing matters when there is no row, since the image would otherwise keep the logo of the
    // client shown before.
    if (!Q_LogoAnaliseCredito.isEmpty())
      imgLogoAnaliseCredito->loadFromData(Q_LogoAnaliseCredito.fieldByName(QStringLiteral("SUPPLIER_LOGOTIPO")).asBytes());
    else
      imgLogoAnaliseCredito->clear();
    return;
  }
  pnlLogoAnaliseCredito->setVisible(false);
  Q_LogoAnaliseCredito.close();
  // These two come back only when the setting is 1. With another value their visibility is left as
  // it was.
  if (vUtilizaLimiteCreditoRpl.toInt() == 1) {
    dbObsAtualizacaoLimiteCredito->setVisible(true);
    btnAtualizaLimiteCredito->setVisible(true);
  }
  Q_ValidaBotaoSolicitaCredito.close();
  Q_ValidaBotaoSolicitaCredito.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
  Q_ValidaBotaoSolicitaCredito.open();
  // A company without a row gets the button hidden and disabled. With a row, one column decides
  // whether it is seen and another whether it can be pressed.
  const bool tem = !Q_ValidaBotaoSolicitaCredito.isEmpty();
  B_SolicitaCredito->setVisible(tem && Q_ValidaBotaoSolicitaCredito.fieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).asInteger() == 1);
  B_SolicitaCredito->setEnabled(tem && Q_ValidaBotaoSolicitaCredito.fieldByName(QStringLiteral("SOLICITAR_CREDITO")).asInteger() == 1);
}

// Call it after the request button's visibility is settled, as the heights follow from it. With
// the payment panel hidden and the button shown, the group is 0 + 168 + 35 = 203 high; a payment
// panel of 40 makes it 243.
void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente() {
  // isHidden() looks at the panel's own state, so a panel whose parent is out of view still counts
  // with its height, where isVisible() would say no.
  const int pagamento = pnlSituacaoPagamento->isHidden() ? 0 : pnlSituacaoPagamento->height();
  pnlVencimentos->setFixedHeight(B_SolicitaCredito->isHidden() ? 35 - B_SolicitaCredito->height() : 35);
  const int vencimentos = pnlVencimentos->isHidden() ? 0 : pnlVencimentos->height();
  pnlSituacao->setFixedHeight(116);
  gbSituacaoCliente->setFixedHeight(pagamento + 168 + vencimentos);
}

void TF_DigitacaoPedidoDetalhe::ConfiguraExibicaoRede() {
  // The network column applies when the client has a CGC_MATRIZ and is not marked to ignore the
  // head office's limit. A closed or empty Q_Cliente falls back to the client column.
  const bool rede = Q_Cliente.isActive() && !Q_Cliente.isEmpty() && !Q_Cliente.fieldByName(QStringLiteral("CGC_MATRIZ")).isNull() &&
                    Q_Cliente.fieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).asInteger() != 1;
  for (QWidget* w : std::initializer_list<QWidget*>{lblColunaRede, dbLimitePedidoR, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR,
                                                    dbPedPendenteR, dbSaldoR})
    w->setVisible(rede);
  for (QWidget* w : std::initializer_list<QWidget*>{dbLimitePedidoC, dbLimiteCreditoC, dbTolLimiteCreditoC, dbPedPendenteC, dbSaldoC})
    w->setVisible(!rede);
  if (rede) {
    ckbDistribuicaoRede->setEnabled(nulo("SEQUENCIAL_PEDIDO_ORIGEM"));
  } else {
    // ckbDistribuicaoRedeClick ignores a disabled box, so keep the clearing ahead of the
    // disabling.
    ckbDistribuicaoRede->setChecked(false);
    ckbDistribuicaoRede->setEnabled(false);
  }
}

void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(TComponent*) {
  if (MessageBox(texto("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?"), texto(".:: Atenção ::."),
                 MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  if (campo("CODIGO_CLIENTE").toString().trimmed().isEmpty()) {
    MessageBox(texto("É necessário informar o cliente para poder atualizar a Situação !!"), texto(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
    // A disabled edit cannot take the focus, so the panel gets it instead.
    if (DBEdit4->isEnabled())
      foca(DBEdit4);
    else
      foca(Panel_AgenteCliente);
    return;
  }
  // Yes clears the flag, which lets AtualizaSituacaoCliente run the snapshot procedure again. No
  // keeps it set: the queries are still reopened below, but the procedure is skipped.
  if (vExecutouAtualizacaoLimiteCredCliente &&
      MessageBox(texto("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?"),
                 texto(".:: Atenção ::."), MB_YESNO | MB_ICONWARNING) == IDYES)
    vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(TComponent*) {
  if (nulo("CODIGO_ENTIDADE_CLIENTE")) {
    MessageDlg(texto("É Necessário Selecionar um Cliente Para Solicitar Crédito"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    foca(DBEdit4);
    Abort();
  }
  // The list is never shown: it holds the request record the editor writes.
  auto* lista = zorda::ui::create<zorda::sales::returns::TF_Solicita_Alteracao_Limite_Credito>(TApplication::current());
  zorda::sales::returns::F_Solicita_Alteracao_Limite_Credito = lista;
  // Frees the list on each way out, including an exception thrown by the editor.
  struct Libera {
    zorda::sales::returns::TF_Solicita_Alteracao_Limite_Credito* l;
    ~Libera() { l->Free(); }
  } libera{lista};
  zorda::sales::returns::F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(campo("CODIGO_CLIENTE").toDouble(), QStringLiteral("PD"));
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(TComponent*) {
  auto* historico = zorda::ui::create<zorda::sales::returns::TF_HistoricoTransacaoPagamento>(this);
  struct Libera {
    zorda::sales::returns::TF_HistoricoTransacaoPagamento* h;
    ~Libera() { h->Free(); }
  } libera{historico};
  // The order's number has to be handed over before ShowModal, which returns only when the window
  // is closed.
  historico->SetSequencialPedido(campo("SEQUENCIAL_PEDIDO").toDouble());
  historico->ShowModal();
}

}  // namespace zorda::sales::orders
