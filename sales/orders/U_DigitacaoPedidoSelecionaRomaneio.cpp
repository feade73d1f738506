#include "sales/orders/U_DigitacaoPedidoSelecionaRomaneio.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_Adiciona_Pedido_Romaneio.h"

#include <QHBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoSelecionaRomaneio")) {
  setCaption(QStringLiteral("Selecione o Romaneio"));
  B_Sair->setText(QStringLiteral("&Ok"));
  B_Cancel = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Cancel"), QStringLiteral("&Cancel"));
  B_Cancel->setHint(QStringLiteral("Sair do programa"));
  ToolBar1->addControl(B_Cancel);
  auto* h = new QHBoxLayout(ClientArea);
  h->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbRomaneio"), QStringLiteral("Romaneio")));
  NumEdit1 = new TNumEdit(this, ClientArea, QStringLiteral("NumEdit1"));
  NumEdit1->setDecimals(0);
  h->addWidget(NumEdit1);
  B_Pesquisa = new TSpeedButton(this, ClientArea, QStringLiteral("B_Pesquisa"), QStringLiteral("..."));
  h->addWidget(B_Pesquisa);
  B_Pesquisa->OnClick = [this](TComponent* s) { B_PesquisaClick(s); };
  B_Cancel->OnClick = [this](TComponent*) {
    cancela = 1;
    Close();
  };
  resize(360, 120);
}

QString TF_DigitacaoPedidoSelecionaRomaneio::romaneios() const {
  if (vFiltroDigitacaoPedido != QStringLiteral("R"))
    return QStringLiteral("SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", EQ.DESCRICAO \"Equipe de Venda\""
                          " FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.PEDIDO P, ZORDA_VEN.EQUIPE_VENDA EQ, ZORDA_VEN.EQUIPE_VENDA_USUARIO EU"
                          " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND EQ.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA"
                          " AND EU.ID_EQUIPE_VENDA = EQ.ID_EQUIPE_VENDA AND EU.USERNAME = R.USUARIO_VISTO AND R.NUMERO_LACRE IS NULL"
                          " AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90");
  return QStringLiteral("SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", RV.NOME \"Região de Venda\""
                        " FROM ZORDA_VEN.ROMANEIO R, ZORDA_FIN.REGIAO_VENDA RV, ZORDA_FIN.REGIAO_USUARIO RU"
                        " WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA"
                        " AND RU.USUARIO = R.USUARIO_VISTO AND R.NUMERO_LACRE IS NULL AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90");
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_PesquisaClick(TComponent*) {
  NumEdit1->setFocus(Qt::OtherFocusReason);
  const QVariant r = F_PesquisaGlobal5->Open(romaneios(), 1, 2, 3, pgWordSearch);
  if (r.isValid() && !r.isNull())
    NumEdit1->setValue(r.toDouble());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(TComponent* Sender) {
  auto q = novaQuery(QStringLiteral("SELECT * FROM (") + romaneios() + QStringLiteral(") WHERE \"Romaneio\" = :sequencial_romaneio"));
  q->paramByName(QStringLiteral("sequencial_romaneio")).setValue(NumEdit1->Value());
  q->open();
  if (q->isEmpty()) {
    MessageDlg(QString::fromUtf8("Atenção! Romaneio não encontrado."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  if (tela) {
    tela->sequencial_romaneio = QString::number(NumEdit1->Value(), 'f', 0);
    tela->existe_romaneio = true;
  }
  cancela = 0;
  TF_Single_Form5::B_SairClick(Sender);
}

}  // namespace zorda::sales::orders
