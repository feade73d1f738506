// TF_eDoc_Impressao_Comprovantes: the choice of delivery receipt and stub list.

#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "platform/ui/messages.h"

#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

TF_eDoc_Impressao_Comprovantes* F_eDoc_Impressao_Comprovantes = nullptr;

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_eDoc_Impressao_Comprovantes")) {
  setCaption(QString::fromUtf8("Impressão Comprovantes"));
  B_Imprime->setCaption(QStringLiteral("Im&prime"));
  auto* layout = new QVBoxLayout(ClientArea);
  cbxComprovanteEntrega =
      new TCheckBox(this, ClientArea, QStringLiteral("cbxComprovanteEntrega"), QStringLiteral("Comprovante de Entrega"));
  cbxRelacaoCanhotos = new TCheckBox(this, ClientArea, QStringLiteral("cbxRelacaoCanhotos"), QString::fromUtf8("Relação de Canhotos"));
  cbxComprovanteEntrega->setChecked(true);
  cbxRelacaoCanhotos->setChecked(true);
  layout->addWidget(cbxComprovanteEntrega);
  layout->addWidget(cbxRelacaoCanhotos);
}

void TF_eDoc_Impressao_Comprovantes::FormShow(TComponent* Sender) {
  TF_Print_Form5::FormShow(Sender);
  vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::conclui(bool visualiza) {
  if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
    MessageDlg(QString::fromUtf8("Não foi selecionado uma opção para impressão!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  vVisualiza = visualiza;
  setModalResult(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(TComponent*) { conclui(false); }

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TComponent*) { conclui(true); }

void TF_eDoc_Impressao_Comprovantes::B_SairClick(TComponent*) { setModalResult(mrCancel); }

}  // namespace zorda::edoc
