/*
 * Collects one free text and ends the modal loop with mrOk or mrCancel. The text lives only in
 * Memo1, which the length limit, the OK check and the getter all read, so justificativa() needs
 * the dialog still alive.
 */
#include "purchasing/inbound/U_Consulta_Divergencia_Baixar.h"

#include "platform/ui/messages.h"

#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent* owner)
    : TFilter(owner, QStringLiteral("F_Consulta_Divergencia_Baixar")) {
  setCaption(QStringLiteral("Informe uma Justificativa..."));
  resize(420, 220);
  auto* l = new QVBoxLayout(ClientArea);
  Memo1 = new TMemo(this, ClientArea, QStringLiteral("Memo1"));
  l->addWidget(Memo1);
  // At most 250 characters are kept, as the column holds.
  Memo1->OnChange = [this](TComponent*) {
    const QString t = Memo1->Text();
    // This test also stops a repeat: if setText raises OnChange again, that pass finds exactly 250
    // characters and changes nothing.
    if (t.size() > 250)
      Memo1->setText(t.left(250));
  };
  B_Cancela->OnClick = [this](TComponent*) { setModalResult(mrCancel); };
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TComponent*) {
  // Trimming serves the test only; the returned text keeps its outer blanks.
  if (Memo1->Text().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("Justificativa inválida !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Memo1->setFocus();
    return;
  }
  setModalResult(mrOk);
}

QString TF_Consulta_Divergencia_Baixar::justificativa() const { return Memo1->Text().left(250); }

}  // namespace zorda::purchasing::inbound
