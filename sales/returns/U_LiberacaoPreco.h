#pragma once
// TF_LiberacaoPreco (F_LiberacaoPreco), "Liberação de Preço": the price release list. It owns the
// release record as both release screens write it: MainTable over ZORDA_VEN.LIBERACAO_PRECO with its
// update statements, the defaults of a new release and the checks that guard its save. The order
// editor creates it unseen and drives it (the company selector, B_LocalizaClick, MainTable and
// B_NovoClick with B_Novo or B_Altera as sender) to raise a release for an order item; the list
// creates the release editor TF_LiberacaoPrecoDetalhe into F_LiberacaoPrecoDetalhe.

#include "framework/C_EntryGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "sales/returns/zorda_returns_export.h"

namespace zorda::sales::returns {

using zorda::framework::TF_EntryGrid5;
using zorda::ui::TComponent;

class TF_LiberacaoPreco;
class TF_LiberacaoPrecoDetalhe;
extern ZORDA_RETURNS_EXPORT zorda::ui::LibraryGlobal<TF_LiberacaoPreco> F_LiberacaoPreco;

// The list's layout: the company panel and the read-only grid.
class ZORDA_RETURNS_EXPORT TCF_LiberacaoPreco : public TF_EntryGrid5 {
 public:
  explicit TCF_LiberacaoPreco(TComponent* owner);
  const char* className() const override { return "TCF_LiberacaoPreco"; }

  zorda::ui::TPanel* pnlEmpresa;
  zorda::ui::TLabel* lblEmpresa;
  zorda::ui::TDBLookupComboBox* DBLookupComboBox1;
  zorda::ui::TDBGrid* DBGrid1;
  zorda::ui::TSpeedButton* SpeedButton1;  // "Planilha de Liberação"
};

class ZORDA_RETURNS_EXPORT TF_LiberacaoPreco : public TCF_LiberacaoPreco {
 public:
  explicit TF_LiberacaoPreco(TComponent* owner);
  ~TF_LiberacaoPreco() override;
  const char* className() const override { return "TF_LiberacaoPreco"; }

  zorda::data::Query Q_Empresa;
  zorda::data::DataSource DS_Empresa{&Q_Empresa};
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_PermissaoUsuario;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  // Reopens MainTable for the company chosen in DBLookupComboBox1.
  void B_LocalizaClick(TComponent* Sender) override;
  // The one handler of B_Novo (new release), B_Altera and the grid (the current release) and B_Exclui
  // (delete after the confirmation).
  virtual void B_NovoClick(TComponent* Sender);
  void B_PrintClick(TComponent* Sender) override;
  void DBLookupComboBox1CloseUp(TComponent* Sender);
  void DBGrid1TitleClick(TComponent* Sender, int Column);
  void SpeedButton1Click(TComponent* Sender);

  void MainTableAfterInsert(zorda::data::DataSet& DataSet);
  void MainTableBeforePost(zorda::data::DataSet& DataSet);
  void MainTableAfterOpen(zorda::data::DataSet& DataSet) override;

  // The company chosen in the selector (0 when none).
  double empresaSelecionada() const;
  // TABELA_PRECO_DESCENTRALIZADA of the selected company: 1 = price tables belong to one company.
  int tabelaPrecoDescentralizada() const;
  // PERMITE_PREC_FORA_FX_LIBERACAO of the connected user, read afresh.
  bool permiteForaDasFaixas();
  // Loads Q_Parametros for a company.
  void carregaParametros(double empresa);
  TF_LiberacaoPrecoDetalhe* editor() const { return editor_; }

 private:
  void gravaRegistro(zorda::data::UpdateKind kind);
  TF_LiberacaoPrecoDetalhe* editor_ = nullptr;
};

}  // namespace zorda::sales::returns
