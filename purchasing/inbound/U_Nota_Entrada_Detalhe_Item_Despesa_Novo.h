#pragma once
// TF_Nota_Entrada_Detalhe_Item_Despesa_Novo (F_Nota_Entrada_Detalhe_Item_Despesa_Novo), "Distribuição
// Financiera de Despesa": the supplier's trip expenses not yet distributed, searched, ticked and
// turned into cost lines of the item being edited, each expense then naming its line. The lines and
// the links are written in one transaction: a failure leaves neither.

#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public zorda::framework::TF_EntryGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"; }

  // Parameters codigo_empresa and codigo_fornecedor.
  zorda::data::Query Q_ViagemDespesa;
  zorda::data::UpdateSql UpdateSQL1;
  zorda::data::DataSource DS_ViagemDespesa{&Q_ViagemDespesa};
  TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
  TSpeedButton *btnGravar, *btnLocalizar;
  TComboBox *ComboCampo, *ComboBox2;
  TEdit* edPesquisa;
  TLabel* lblTotal;
  TButton *btnInverterSelecao, *btnDesmarcarTodos, *btnSelecionarTodos;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void btnLocalizarClick(TComponent* Sender);
  void edPesquisaExit(TComponent* Sender);
  void btnSelecionarTodosClick(TComponent* Sender);
  void btnDesmarcarTodosClick(TComponent* Sender);
  void btnInverterSelecaoClick(TComponent* Sender);
  void btnGravarClick(TComponent* Sender);
  // The comparison text of the search for the operator and the (already normalised) value.
  QString Predicado(const QString& operador, const QString& valor);
  // The typed value for the column's type: a text column's upper case, a number in the user's
  // notation rewritten without trailing zeros; "Valor Inválido!" otherwise.
  QString ValidaValorPesquisa(const zorda::data::Field& campo, const QString& valor);
  // Sums the ticked expenses into the label.
  void AtualizaTotal();

 private:
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
  bool somando_ = false;
  // mode 1 tick, 0 untick, -1 invert, over the rows the grid shows.
  void marca(int modo);
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

}  // namespace zorda::purchasing::inbound
