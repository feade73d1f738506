#pragma once
// TF_LiberacaoPrecoProdutoPadrao (F_LiberacaoPrecoProdutoPadrao), "Produtos Padrão": the default
// products every release sheet lists (ZORDA_VEN.LIBERACAO_PRECO_PRODUTO, one list for the database).
// Adding and removing commit at once.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "sales/returns/zorda_returns_export.h"

namespace zorda::sales::returns {

using zorda::ui::TComponent;

class TF_LiberacaoPrecoProdutoPadrao;
extern ZORDA_RETURNS_EXPORT zorda::ui::LibraryGlobal<TF_LiberacaoPrecoProdutoPadrao> F_LiberacaoPrecoProdutoPadrao;

class ZORDA_RETURNS_EXPORT TF_LiberacaoPrecoProdutoPadrao : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_LiberacaoPrecoProdutoPadrao(TComponent* owner);
  ~TF_LiberacaoPrecoProdutoPadrao() override;
  const char* className() const override { return "TF_LiberacaoPrecoProdutoPadrao"; }

  zorda::data::Query Q_Produtos;
  zorda::data::DataSource DS_Produtos{&Q_Produtos};
  zorda::ui::TDBGrid* DBGrid1;
  zorda::ui::TSpeedButton* B_Adiciona;
  zorda::ui::TSpeedButton* B_Exclui;

  void FormShow(TComponent* Sender) override;
  void B_AdicionaClick(TComponent* Sender);
  void B_ExcluiClick(TComponent* Sender);
};

}  // namespace zorda::sales::returns
