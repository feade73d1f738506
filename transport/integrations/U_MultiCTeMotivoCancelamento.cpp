/*
 * Builds a small dialog with one memo, and lets the confirm button set mrOk only when the memo's
 * counted length reaches 20. The text stays in the memo after closing, for the caller to read.
 */
#include "transport/integrations/U_MultiCTeMotivoCancelamento.h"

#include "platform/ui/messages.h"

#include <QHBoxLayout>

namespace zorda::transport::integrations {

using namespace zorda::ui;

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_MultiCTeMotivoCancelamento")) {
  setCaption(QStringLiteral("Motivo Cancelamento Carga MultiCTe"));
  B_Confirmar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"));
  B_Confirmar->setHint(QStringLiteral("Fechar a tela"));
  ToolBar1->addControl(B_Confirmar, 0);
  B_Confirmar->OnClick = bindHandler<TF_MultiCTeMotivoCancelamento>(this, &TF_MultiCTeMotivoCancelamento::B_ConfirmarClick);
  auto* linha = new QHBoxLayout(ClientArea);
  linha->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblMotivo"), QStringLiteral("Motivo Cancelamento")),
                   0, Qt::AlignTop);
  edtMotivo = new TMemo(this, ClientArea, QStringLiteral("edtMotivo"));
  edtMotivo->setFixedSize(393, 89);
  linha->addWidget(edtMotivo, 0, Qt::AlignTop);
  linha->addStretch(1);
  resize(655, 205);
}

void TF_MultiCTeMotivoCancelamento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Clearing on show rather than on close starts a reused form blank, yet leaves the text readable
  // after the modal call returns.
  edtMotivo->setText(QString());
}

// One line of 18 characters counts 18 + 2 = 20 and passes, while 17 gives 19 and fails. Spaces
// count too, and an empty memo gives 0.
int TF_MultiCTeMotivoCancelamento::TamanhoMotivo() const {
  // A text ending in a line break holds no further line.
  QStringList linhas = edtMotivo->Lines();
  if (!linhas.isEmpty() && linhas.last().isEmpty())
    linhas.removeLast();
  int n = 0;
  for (const QString& l : linhas)
    n += int(l.size()) + 2;
  return n;
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(TComponent*) {
  if (TamanhoMotivo() < 20) {
    MessageDlg(QStringLiteral("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Leaving without a modal result keeps the dialog open with the text intact.
    return;
  }
  setModalResult(mrOk);
}

}  // namespace zorda::transport::integrations
