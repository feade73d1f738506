// TF_eDocValidaNumeroNota: the number check of the pre-printed invoice forms.

#include "edoc/U_eDocValidaNumeroNota.h"

#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

// Holds back the print on numbered paper until the typed number equals v_numero_nota. The caller
// sets that value before showing the dialog; SpeedButton2Click compares and calls the base handler
// only on a match.
TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota = nullptr;

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* owner)
    : TFilter5(owner, QStringLiteral("F_eDocValidaNumeroNota")) {
  setCaption(QString::fromUtf8("Formulário de Confirmação"));
  auto* layout = new QVBoxLayout(ClientArea);
  GroupBox1 = new TGroupBox(this, ClientArea, QStringLiteral("GroupBox1"), QString::fromUtf8("Informe o Número da Nota"));
  auto* linha = new QHBoxLayout(GroupBox1);
  linha->addWidget(new TLabel(this, GroupBox1, QStringLiteral("Label1"), QString::fromUtf8("Número")));
  Edit1 = new TEdit(this, GroupBox1, QStringLiteral("Edit1"));
  linha->addWidget(Edit1);
  layout->addWidget(GroupBox1);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(TComponent* Sender) {
  const QString texto = Edit1->Text();
  if (texto.isEmpty()) {
    MessageDlg(QString::fromUtf8("É necessário informar o número da Nota!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Edit1->setFocus();
    return;
  }
  bool ok = false;
  // Surrounding blanks are ignored and the point is the decimal sign, so " 120 " and "120.0" both
  // match 120. Text that is no number, such as "12a" or blanks alone, raises an error instead of
  // the mismatch message.
  const double numero = texto.trimmed().toDouble(&ok);
  if (!ok)
    throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
  // An exact comparison is enough, as a double holds whole numbers of this kind without rounding.
  if (numero != v_numero_nota) {
    MessageDlg(QString::fromUtf8("O Número de Documento informado (") + texto +
                   QString::fromUtf8(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                   QString::number(v_numero_nota, 'f', 0) + QString::fromUtf8("). Por favor, verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  TFilter5::SpeedButton2Click(Sender);
}

}  // namespace zorda::edoc
