#pragma once
// "Detalhes Item" (TF_Faturamento_Nota_Saida_Item): the record editor of one item of the invoice
// editor's Q_Item_Saida and its weighed batches (ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE). Owned by the
// invoice editor.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Nota_Saida;

class TF_Faturamento_Nota_Saida_Item : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Faturamento_Nota_Saida_Item(TComponent* owner, TF_Faturamento_Nota_Saida* nota);
  const char* className() const override { return "TF_Faturamento_Nota_Saida_Item"; }

  TDBEdit *DBEdit_Produto, *DBEdit_Quantidade, *DBEdit_ValorUnitario, *DBEdit_Desconto, *DBEdit_ValorTotal, *DBEdit_Peso,
      *DBEdit_Pauta;
  TSpeedButton* b_produto;
  TDBText* DBText_Descricao;
  TLabel *Label_Desconto, *Label_Percentual;
  TDBRadioGroup* DBRadio_Unidade;
  TGroupBox* GroupBox_Pesagens;
  TDBGrid* DBGrid_Lotes;
  TSpeedButton *b_adiciona_lote, *b_modifica_lote, *b_exclui_lote;

  zorda::data::Query Q_Item_Lote;
  zorda::data::DataSource DS_Item_Lote{&Q_Item_Lote};
  zorda::data::UpdateSql Upd_Item_Lote;

  // The item's value from its base (quantity, or weight for "FRIG" weight items), unit value and
  // discount, rounded to cents half to even.
  static double ValorItem(double base, double unitario, double desconto);
  void CalculaValor();
  // The batches against the item's quantity: their count in unit mode, their weight otherwise.
  void Verifica_Pesagens();

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_NovoClick(TComponent* Sender) override;
  virtual void DBEdit_ProdutoExit(TComponent* Sender);
  virtual void b_produtoClick(TComponent* Sender);
  virtual void b_adiciona_loteClick(TComponent* Sender);
  virtual void b_modifica_loteClick(TComponent* Sender);
  virtual void b_exclui_loteClick(TComponent* Sender);
  virtual void Q_Item_LoteBeforePost(zorda::data::DataSet& DataSet);
  virtual void Q_Item_LoteAfterPost(zorda::data::DataSet& DataSet);

 private:
  void abreLotes();
  void postaLotePendente();
  TF_Faturamento_Nota_Saida* nota_;
};

}  // namespace zorda::billing
