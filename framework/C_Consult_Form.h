#pragma once
// Consultation form of the first series: a read-only query screen with detail and print buttons
// (legend and chart hidden, for descendants) and a printer dialog. It has no behaviour of its own.

#include "framework/C_Form.h"
#include "framework/PrintDialog.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Consult_Form : public TF_Single_Form {
 public:
  explicit TF_Consult_Form(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Consult_Form"; }

  TSpeedButton* b_legenda;  // hidden as designed
  TSpeedButton* b_grafico;  // hidden as designed
  TSpeedButton* b_detalhe;
  TSpeedButton* b_imprime;
  TPrintDialog* PrintDialog1;
};

}  // namespace zorda::framework
