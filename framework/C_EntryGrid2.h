#pragma once
// Browse form of the first series: the list screen of one kind of record over the cached-update
// query MainTable, with the toolbar to add, change, delete, filter, print and close. The user's
// rights come from the permission statement at show; the filter dialog and the title sorts rewrite
// MainTableFiltro's statement. What a row is and how it is edited belongs to the descendant, which
// opens its record editor on MainTable from its own handlers.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <functional>

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_EntryGrid2 : public TForm, protected ToolBarStrip {
 public:
  explicit TF_EntryGrid2(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_EntryGrid2"; }

  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;

  TSpeedButton* B_Novo;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TSpeedButton* B_Filtro;
  TSpeedButton* B_Print;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1, *Permisses1;

  QString SQL_INICIAL_Filtro;
  QString ULTIMO_CRITERIO_Filtro;
  QString ULTIMO_ORDER_BY_Filtro;
  QString ULTIMA_CONDICAO_EXTRA;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  zorda::data::Query* MainTableFiltro = nullptr;
  // The grid the printed listing copies.
  TDBGrid* Grid = nullptr;
  TcxGridDBTableView* cxGridTV = nullptr;
  TcxGridDBBandedTableView* cxGridBandTV = nullptr;
  zorda::data::Query* MainTable = nullptr;
  QString Log_Zorda;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  virtual void B_AlteraClick(TComponent* Sender);
  virtual void B_ExcluiClick(TComponent* Sender);
  virtual void B_FiltroClick(TComponent* Sender);
  virtual void B_PrintClick(TComponent* Sender);
  virtual void B_SairClick(TComponent* Sender);
  virtual void Novo1Click(TComponent* Sender);
  virtual void Altera1Click(TComponent* Sender);
  virtual void Exclui1Click(TComponent* Sender);
  virtual void Filtro1Click(TComponent* Sender);
  virtual void Imprime1Click(TComponent* Sender);
  virtual void Sair1Click(TComponent* Sender);
  // Title click of a descendant's grid: sort by that column, each further click flipping the direction.
  virtual void OnCliqueTitulo(TComponent* Sender, int Column);

  void SetMaintableFiltro(zorda::data::Query* Query) { MainTableFiltro = Query; }
  QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
  QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
  void AplicaFiltro(const QString& Condicao);
  void AtualizaValueFields(const QString& pChaveUnica);

 private:
  void filtra(bool oculto, const QString& condicao);
};

// Sorts the query behind a grid ascending by one of its columns (editors bind their grids' title
// clicks to it).
ZORDA_FRAMEWORK_EXPORT void OrdenaPorColuna(TCustomDBGrid* Grid, int Column);

}  // namespace zorda::framework
