#pragma once
// Browse form of the second series: the list over its own cached-update query MainTable (the
// descendant writes the statement into it), a toolbar whose buttons follow the rows and the rights
// (Ativa_Desativa_Botoes), a search button for the descendant's search fields, and the grid of
// filter criteria kept between filter runs.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/language.h"
#include "platform/ui/menus.h"

#include <QHash>

namespace zorda::framework {

class TF_FiltroGlobal2;

class ZORDA_FRAMEWORK_EXPORT TF_EntryGrid5 : public TForm, protected ToolBarStrip {
 public:
  explicit TF_EntryGrid5(TComponent* owner, const QString& name = QString());
  ~TF_EntryGrid5() override;
  const char* className() const override { return "TF_EntryGrid5"; }

  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;

  TPanel* Template_Panel1;
  TSpeedButton *B_Novo, *B_Altera, *B_Exclui, *B_Localiza, *B_Pesquisa_Principal, *B_Filtro, *B_Print, *B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1;
  LanguageTable siLang_F_EntryGrid5;

  zorda::data::Query* MainTable;
  zorda::data::DataSource DS_MainTable;
  zorda::data::UpdateSql UPD_MainTable;
  // The filter criteria kept between runs (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2), in memory only.
  zorda::data::MemTable Q_Criterio_Filtro2;

  TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  TDBGrid* Grid = nullptr;
  TcxGridDBTableView* cxGridTV = nullptr;
  TcxGridDBBandedTableView* cxGridBandTV = nullptr;
  QString Log_Zorda;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  virtual void B_AlteraClick(TComponent* Sender);
  virtual void B_ExcluiClick(TComponent* Sender);
  virtual void B_FiltroClick(TComponent* Sender);
  virtual void B_PrintClick(TComponent* Sender);
  virtual void B_SairClick(TComponent* Sender);
  virtual void B_LocalizaClick(TComponent* Sender);
  virtual void Novo1Click(TComponent* Sender);
  virtual void Altera1Click(TComponent* Sender);
  virtual void Exclui1Click(TComponent* Sender);
  virtual void Filtro1Click(TComponent* Sender);
  virtual void Imprime1Click(TComponent* Sender);
  virtual void Sair1Click(TComponent* Sender);
  // Title click of a grid: sort by that column, ascending.
  virtual void CliqueTitulo(TComponent* Sender, int Column);
  // Server-side sort of a table view: the grid named pGrid, its focused column, the direction
  // flipping the view's own.
  virtual void CliqueTituloCxGrid(const QString& pGrid, int Column);
  virtual void MainTableAfterOpen(zorda::data::DataSet& DataSet);
  virtual void MainTableAfterPost(zorda::data::DataSet& DataSet);
  virtual void MainTableAfterDelete(zorda::data::DataSet& DataSet);

  void Ativa_Desativa_Botoes();
  QString traducao(const QString& id) const;

 private:
  std::unique_ptr<zorda::data::Query> mainTable_;
  QHash<const TCustomDBGrid*, QPair<int, bool>> ordemDasVistas_;  // column and ascending, per view
};

}  // namespace zorda::framework
