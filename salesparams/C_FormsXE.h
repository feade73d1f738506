#pragma once
// PatchVendas' base forms as configurations of the framework's: the root TCF_Global_FormXE (white
// tool bar, Enter rule, the provider-flag helpers of TCF_Global_Form7), the list base TCF_EntryGridXE
// over MainTable on DBXConnection, the record editor TCF_DetailGridXE (the framework's editor in its
// third configuration: no commit hook, fixed questions, read-only mode by exact class) and the
// dialog base TCF_Single_FormXE.

#include "salesparams/zorda_salesparams_export.h"
#include "framework/C_Global_Form.h"
#include "framework/DetailGridBase.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <QStringList>
#include <memory>

namespace zorda::salesparams {

using namespace zorda::ui;

class ZORDA_SALESPARAMS_EXPORT TCF_Global_FormXE : public TForm, protected framework::ToolBarStrip {
 public:
  explicit TCF_Global_FormXE(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TCF_Global_FormXE"; }
  using framework::ToolBarStrip::Bevel_Panel;
  using framework::ToolBarStrip::ClientArea;
  using framework::ToolBarStrip::Panel_ToolBar;
  using framework::ToolBarStrip::Panel_TopToolBar;
  using framework::ToolBarStrip::ToolBar1;

  // In a data grid Enter moves to the next column (from the last to the first); anywhere else it is
  // swallowed and the focus moves to the next control.
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  static void SetFlagField(zorda::data::DataSet& DataSet, const QStringList& Fields, zorda::data::ProviderFlags Flags);
  static void SetFlagKey(zorda::data::DataSet& DataSet, const QStringList& Keys);
};

class ZORDA_SALESPARAMS_EXPORT TCF_EntryGridXE : public TCF_Global_FormXE {
 public:
  explicit TCF_EntryGridXE(TComponent* owner, const QString& name = QString());
  ~TCF_EntryGridXE() override;
  const char* className() const override { return "TCF_EntryGridXE"; }

  TToolButton *btnNovo, *btnAltera, *btnExclui, *ToolButton1, *btnLocaliza, *btnPesquisa, *btnFiltro, *btnImprime,
      *ToolButton2, *btnSair;
  TPopupMenu* Main_PopupMenu;
  TMenuItem *Novo1, *Altera1, *Exclui1, *Localizar, *LimparFiltro, *Imprime1, *Sair1;
  zorda::data::Query* MainTable;
  zorda::data::DataSource dsMainTable;

  void FormCreate(TComponent* Sender) override;
  virtual void MainTableAfterOpen(zorda::data::DataSet& DataSet);
  virtual void MainTableAfterPost(zorda::data::DataSet& DataSet);
  virtual void MainTableAfterDelete(zorda::data::DataSet& DataSet);
  // Novo always enabled; Altera, Exclui and Imprime, when visible, follow whether the list has rows;
  // the menu items follow their buttons.
  void Ativa_Desativa_Botoes();
  virtual void btnSairClick(TComponent* Sender);

 private:
  std::unique_ptr<zorda::data::Query> mainTable_;
};

class ZORDA_SALESPARAMS_EXPORT TCF_DetailGridXE : public framework::TDetailGridBase {
 public:
  explicit TCF_DetailGridXE(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TCF_DetailGridXE"; }

  TPopupMenu*& Detail_PopupMenu = PopupMenu1;
  TPopupMenu*& Child_PopupMenu = PopupMenu2;

  // ask: "Deseja excluir registro?" decides; otherwise the caller's answer does (only Yes deletes).
  void ExcluiRegistro(zorda::data::Query*& MTable, bool Pergunta, int Resposta);
  // Sorts the grid's query by the clicked column, ascending, rewriting its order lines.
  void CliqueTitulo(TCustomDBGrid* Grid, int Column);
  // As the root for data grids; a DevExpress grid or a memo keeps its Enter; elsewhere next control.
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  static void SetFlagField(zorda::data::DataSet& DataSet, const QStringList& Fields, zorda::data::ProviderFlags Flags) {
    TCF_Global_FormXE::SetFlagField(DataSet, Fields, Flags);
  }
  static void SetFlagKey(zorda::data::DataSet& DataSet, const QStringList& Keys) {
    TCF_Global_FormXE::SetFlagKey(DataSet, Keys);
  }
};

// The query's SQL ordered by one field: the last "/* Clausula ORDER BY */" line and what follows go
// (without it "/* Clausula WHERE */" is appended), then the marker and ORDER BY "FIELD".
ZORDA_SALESPARAMS_EXPORT void OrdenaPorCampo(zorda::data::SqlLines& Sql, const QString& Campo);

class ZORDA_SALESPARAMS_EXPORT TCF_Single_FormXE : public TCF_Global_FormXE {
 public:
  explicit TCF_Single_FormXE(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TCF_Single_FormXE"; }
  TToolButton* B_Sair;
  TPopupMenu* Main_PopupMenu;
  TMenuItem *Localizar, *LimparFiltro, *Sair1;
  void FormCreate(TComponent* Sender) override;
  virtual void B_SairClick(TComponent* Sender);
  virtual void Sair1Click(TComponent* Sender);
};

}  // namespace zorda::salesparams
