#pragma once
// Record editor of the second series: as the first, with its messages in the interface language,
// the exit handling of any focused control before a save, a consultation that gives each button its
// own former state back, and the title sort of its detail grids.

#include "framework/DetailGridBase.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_DetailGrid5 : public TDetailGridBase {
 public:
  explicit TF_DetailGrid5(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_DetailGrid5"; }

  // Pergunta: ask first (the screens always do); the row is deleted only when the answer is Yes.
  void ExcluiRegistro(zorda::data::Query*& MTable, bool Pergunta = true, int Retorno = 0);
  // Title click of a detail grid: sort by that column.
  virtual void CliqueTitulo(TComponent* Sender, int Column);
};

}  // namespace zorda::framework
