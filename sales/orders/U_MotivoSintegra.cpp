#include "sales/orders/U_MotivoSintegra.h"

#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::ui;

TF_MotivoSintegra::TF_MotivoSintegra(TComponent* owner) : TF_Single_Form5(owner, QStringLiteral("F_MotivoSintegra")) {
  setCaption(QString::fromUtf8("Motivo para Liberação do Pedido"));
  B_Sair->setText(QStringLiteral("&Ok"));
  B_Sair->setHint(QStringLiteral("Ok e Fechar a tela"));
  SpeedButton1 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancelar"));
  ToolBar1->addControl(SpeedButton1);
  SpeedButton1->OnClick = bindHandler<TF_MotivoSintegra>(this, &TF_MotivoSintegra::SpeedButton1Click);
  auto* layout = new QVBoxLayout(ClientArea);
  Memo1 = new TMemo(this, ClientArea, QStringLiteral("Memo1"));
  layout->addWidget(Memo1);
  resize(460, 220);
}

void TF_MotivoSintegra::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  ok = false;
}

void TF_MotivoSintegra::B_SairClick(TComponent* Sender) {
  ok = true;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_MotivoSintegra::SpeedButton1Click(TComponent*) { Close(); }

void TF_MotivoSintegra::FormClose(TComponent*, TCloseAction& Action) {
  if (ok && Memo1->Text().isEmpty()) {
    MessageDlg(QStringLiteral("Informe um Motivo!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    ok = false;
    Action = TCloseAction::caNone;
  }
}

namespace {

const ScreenRegistration registro({QStringLiteral("TF_MotivoSintegra"), {}, {}, [](const QStringList&) {
                                     showModalAndFree(zorda::ui::create<TF_MotivoSintegra>(TApplication::current()));
                                   }});

}  // namespace

}  // namespace zorda::sales::orders
