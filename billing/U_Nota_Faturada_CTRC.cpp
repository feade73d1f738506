/*
 * Builds the two-way options dialog and refuses both choices, each with a message naming the
 * screen it needs, before anything is written. The generator's refusal is a free function so that
 * other code can raise the same one. The file also registers the dialog to open over the invoice
 * list of a given load.
 */
#include "billing/U_Nota_Faturada_CTRC.h"

#include "billing/U_nota_faturada.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

void recusaGerarFrete() {
  MessageDlg(QStringLiteral("A geração de CTRC ainda não está disponível: a tela \"Gerar Frete\" (TF_GerarFrete) não está "
                            "instalada. Nada foi gravado."),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  Abort();
}

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* owner) : TFilter5(owner, QStringLiteral("F_Nota_Faturada_CTRC")) {
  setCaption(QStringLiteral("Opções"));
  auto* corpo = new QVBoxLayout(ClientArea);
  cxRadioGroup1 = new TRadioGroup(this, ClientArea, QStringLiteral("cxRadioGroup1"));
  cxRadioGroup1->setItems({QStringLiteral("Editar CTRC"), QStringLiteral("Gerar CTRC")});
  cxRadioGroup1->setItemIndex(0);
  corpo->addWidget(cxRadioGroup1);
  resize(260, 140);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(TComponent* Sender) {
  TFilter5::SpeedButton2Click(Sender);
  // recusaGerarFrete() ends in Abort(), which leaves by a silent exception as in the VCL, so this
  // branch needs no else: choice 1 never reaches the message below, which belongs to choice 0.
  if (cxRadioGroup1->ItemIndex() == 1)
    recusaGerarFrete();
  MessageDlg(QStringLiteral("A edição de CTRC ainda não está disponível: a tela de fretes CTRC (TF_Fretes_CTRC) não está "
                            "instalada. Nada foi gravado."),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  Abort();
}

namespace {

// As the list's "CTRC" button opens it, over the list of the load.
const ScreenRegistration registro({QStringLiteral("TF_Nota_Faturada_CTRC"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     // The list is shown first because the dialog is created with
                                     // it as owner and opens modally over it.
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada& l) {
                                       l.Show();
                                       showModalAndFree(zorda::ui::create<TF_Nota_Faturada_CTRC>(&l));
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
