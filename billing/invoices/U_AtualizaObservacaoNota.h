#pragma once
// "Atualizar Observação das Notas ": the body observation of the invoices selected in the
// billed-invoice list, replaced ("Sobrepor") or extended ("Acrescentar"). Only generated invoices
// ('G') change; the others are left alone without a message.

#include "framework/C_Filter.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada;

class TF_AtualizaObservacaoNota : public zorda::framework::TFilter {
 public:
  TF_AtualizaObservacaoNota(TComponent* owner, TF_Nota_Faturada* lista);
  const char* className() const override { return "TF_AtualizaObservacaoNota"; }

  TGroupBox* GroupBox1;  // "Opção"
  TRadioButton* AdrockRadioButton1;  // "Sobrepor"
  TRadioButton* AdrockRadioButton2;  // "Acrescentar"
  TGroupBox* GroupBox2;  // "Observação Corpo"
  TMemo* Memo1;

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;

 private:
  TF_Nota_Faturada* lista_;
};

}  // namespace zorda::billing
