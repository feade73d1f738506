/*
 * Builds two small dialogs with an OK and a cancel button and routes typed keys through
 * regraEnter; TFilter closes on either button, while TFilter5 reports the choice through its modal
 * result.
 */
#include "framework/C_Filter.h"

#include "framework/BrowseSupport.h"

namespace zorda::framework {

TFilter::TFilter(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  setCaption(QStringLiteral("Filter"));
  setBorderStyle(TBorderStyle::bsSingle);
  setPosition(TPosition::poScreenCenter);
  // Lets the form see a key before the focused control does, which FormKeyPress depends on.
  KeyPreview = true;
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_Cancela = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  ToolBar1->addControl(B_OK);
  ToolBar1->addControl(B_Cancela);
  B_OK->OnClick = bindHandler<TFilter>(this, &TFilter::B_OKClick);
  B_Cancela->OnClick = bindHandler<TFilter>(this, &TFilter::B_CancelaClick);
}

// Sets no modal result, so a caller cannot tell OK from cancel by it; a descendant has to record
// the choice before calling this.
void TFilter::B_OKClick(TComponent*) { Close(); }
void TFilter::B_CancelaClick(TComponent*) { Close(); }
void TFilter::FormKeyPress(TComponent*, QChar& Key) { regraEnter(*this, Key, true, true); }

TFilter5::TFilter5(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  setCaption(QStringLiteral("Filter5"));
  KeyPreview = true;
  SpeedButton2 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("&OK"));
  SpeedButton1 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"));
  ToolBar1->addControl(SpeedButton2);
  ToolBar1->addControl(SpeedButton1);
  SpeedButton2->OnClick = bindHandler<TFilter5>(this, &TFilter5::SpeedButton2Click);
  SpeedButton1->OnClick = bindHandler<TFilter5>(this, &TFilter5::SpeedButton1Click);
}

void TFilter5::SpeedButton2Click(TComponent*) {
  semControleAtivo(*this);
  setModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TComponent*) {
  semControleAtivo(*this);
  setModalResult(mrCancel);
}

void TFilter5::FormKeyPress(TComponent*, QChar& Key) {
  // Without a focused control the key is left as it is.
  if (!ActiveControl())
    return;
  try {
    regraEnter(*this, Key, true, false);
  } catch (...) {
  }
}

}  // namespace zorda::framework
