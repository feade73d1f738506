#pragma once
// TF_Pesquisa_Entidade2, "Pesquisa Entidade": the role types the entity list shows, one check box
// each (all checked at start); OK reopens the list with the keys of the checked types, read from the
// dialog's own role-type query.

#include "entities/zorda_entities_export.h"
#include "framework/C_Filter.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

#include <array>

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2;

class ZORDA_ENTITIES_EXPORT TF_Pesquisa_Entidade2 : public zorda::framework::TFilter {
 public:
  TF_Pesquisa_Entidade2(TComponent* owner, TF_Entidade2* lista);
  const char* className() const override { return "TF_Pesquisa_Entidade2"; }

  zorda::data::Query Q_Tipo_Entidade;
  TGroupBox* gbTipos;  // "Selecionar Entidades do Tipo:"
  // In the order of the list's :tipo1 ... :tipo9.
  std::array<TCheckBox*, 9> tipos{};

  void B_OKClick(TComponent* Sender) override;

 private:
  TF_Entidade2* lista_;
};

}  // namespace zorda::entities
