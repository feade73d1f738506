/*
 * Asks for the first form number and hands it back through the list's own fields. FormShow loads
 * v_numero_aux and both buttons write v_aux, so the caller must read ok to tell them apart.
 */
#include "billing/invoices/U_Numero_Nota.h"

#include "billing/invoices/U_nota_faturada.h"

#include <QHBoxLayout>

namespace zorda::billing {

TF_Numero_Nota::TF_Numero_Nota(TComponent* owner, TF_Nota_Faturada* lista)
    : TFilter(owner, QStringLiteral("F_Numero_Nota")), lista_(lista) {
  setCaption(QStringLiteral("Formulário Inicial"));
  auto* linha = new QHBoxLayout(ClientArea);
  Label1 = new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Número do formulário Inicial:"));
  CurrencyEdit1 = new zorda::framework::TNumEdit(this, ClientArea, QStringLiteral("CurrencyEdit1"));
  CurrencyEdit1->setDecimals(0);
  CurrencyEdit1->setShowSeparator(false);
  linha->addWidget(Label1);
  linha->addWidget(CurrencyEdit1);
  resize(330, 110);
}

void TF_Numero_Nota::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  CurrencyEdit1->setValue(lista_ ? lista_->v_numero_aux : 0);
  // Cleared at each showing, so a window closed without either button counts as not confirmed.
  ok = false;
}

// The typed value as plain text: no grouping, no decimals.
void TF_Numero_Nota::devolveNumero() {
  // An empty field gives an empty string, not "0", so the caller can tell nothing typed from zero;
  // 1234 gives "1234".
  if (lista_)
    lista_->v_aux = CurrencyEdit1->Text().trimmed().isEmpty() ? QString()
                                                              : QString::number(qint64(CurrencyEdit1->Value()));
}

void TF_Numero_Nota::B_OKClick(TComponent* Sender) {
  TFilter::B_OKClick(Sender);
  devolveNumero();
  ok = true;
}

void TF_Numero_Nota::B_CancelaClick(TComponent* Sender) {
  TFilter::B_CancelaClick(Sender);
  devolveNumero();
  ok = false;
}

}  // namespace zorda::billing
