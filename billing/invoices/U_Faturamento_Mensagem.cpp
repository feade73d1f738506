/*
 * Builds a fixed-size box with two message lines and two buttons, and leaves the user's answer in
 * confirma. Each button handler stores the answer before calling Close, so the caller can read it
 * as soon as the box has closed. The caller may change texts, colours and positions between
 * construction and showing.
 */
#include "billing/invoices/U_Faturamento_Mensagem.h"

namespace zorda::billing {

namespace {
QFont fonteNegrito(QFont f) {
  f.setBold(true);
  // The size is in pixels, like the fixed geometry the texts have to fit.
  f.setPixelSize(19);
  return f;
}
}  // namespace

// Labels draw their text with WindowText and buttons with ButtonText, so setting both roles lets
// one helper serve both kinds of control.
void TF_Faturamento_Mensagem::setCorFonte(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(TComponent* owner) : TForm(owner, QStringLiteral("F_Faturamento_Mensagem")) {
  setBorderStyle(TBorderStyle::bsNone);
  setPosition(TPosition::poScreenCenter);
  // The form has to see keys before the focused button does, or FormKeyPress would miss Enter.
  KeyPreview = true;
  setFixedSize(592, 146);
  Panel1 = new TPanel(this, this, QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  Panel1->setGeometry(0, 0, 592, 146);
  Label1 = new TLabel(this, Panel1, QStringLiteral("Label1"));
  Label2 = new TLabel(this, Panel1, QStringLiteral("Label2"));
  for (TLabel* l : {Label1, Label2}) {
    l->setAlignment(Qt::AlignCenter);
    l->setFont(fonteNegrito(l->font()));
    setCorFonte(l, Qt::red);
  }
  Label1->setWordWrap(true);
  Label1->setGeometry(13, 12, 566, 30);
  Label2->setGeometry(13, 46, 566, 30);
  BitBtn3 = new TBitBtn(this, Panel1, QStringLiteral("BitBtn3"), QStringLiteral("&Sim"));
  BitBtn2 = new TBitBtn(this, Panel1, QStringLiteral("BitBtn2"), QStringLiteral("&Não"));
  for (TBitBtn* b : {BitBtn3, BitBtn2}) {
    b->setFlat(true);
    b->setFont(fonteNegrito(b->font()));
  }
  setCorFonte(BitBtn3, Qt::darkGreen);
  setCorFonte(BitBtn2, Qt::red);
  BitBtn3->setGeometry(148, 96, 125, 33);
  BitBtn2->setGeometry(320, 96, 125, 33);
  BitBtn3->OnClick = bindHandler<TF_Faturamento_Mensagem>(this, &TF_Faturamento_Mensagem::BitBtn3Click);
  BitBtn2->OnClick = bindHandler<TF_Faturamento_Mensagem>(this, &TF_Faturamento_Mensagem::BitBtn2Click);
}

void TF_Faturamento_Mensagem::BitBtn3Click(TComponent*) {
  confirma = true;
  Close();
}

void TF_Faturamento_Mensagem::BitBtn2Click(TComponent*) {
  confirma = false;
  Close();
}

void TF_Faturamento_Mensagem::FormKeyPress(TComponent*, QChar& Key) {
  // Enter answers "no" only while there is no "&Sim" to press by mistake.
  if (Key == QChar(u'\r') && BitBtn3->isHidden()) {
    // Gives the same answer as BitBtn2Click, without going through that virtual handler.
    confirma = false;
    Close();
  }
}

}  // namespace zorda::billing
