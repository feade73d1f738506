#pragma once
// What the record editors of both series share: the borrowed query, the save and delete
// transactions, the read-only mode and the change question. TF_DetailGrid2 and TF_DetailGrid5 are
// the system's two bases; they differ in hints, translations, the place of the exit handling before a
// save, and how a consultation gives its buttons back. PatchVendas' TCF_DetailGridXE is a third
// configuration (serie 3): the second series' save, with no OnCommit between applying and committing,
// fixed Portuguese questions, menu items without actions of their own, and a read-only mode by exact
// class (speed buttons, menu items, plain data grids).
//
// The save contract: start a transaction when none is open, post, apply the cached change, call
// OnCommit(false), commit; on any error roll back, put the row back into edit (the change stays
// pending) and let the error go on. The delete contract: ask, delete, apply, OnCommit(true),
// commit; on error roll back and cancel the cached updates (the row comes back). When the caller
// left a transaction open, the roll back of a failure undoes only the editor's own work (a
// savepoint): what the caller had written before stays, as the caller holds it saved.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/query.h"
#include "platform/ui/language.h"
#include "platform/ui/menus.h"

#include <functional>
#include <vector>

namespace zorda::framework {

// A control switched off by the read-only mode, with what it had before.
struct ZORDA_FRAMEWORK_EXPORT TSavedObject {
  TComponent* SavedObject = nullptr;
  QString SavedClass;  // the component's class name
  bool Enabled = true;
  bool ReadOnly = false;
  TNotifyEvent OnShow, OnEnter, OnExit, OnDblClick;
  TKeyEvent OnKeyDown;
};

// A piece of work inside the connection's transaction: a transaction of its own when none is open,
// else a savepoint in the caller's. desfaz() undoes only this piece (the whole transaction when it
// started it, or when the caller's transaction has already ended); committing stays with the code
// that runs the piece.
class ZORDA_FRAMEWORK_EXPORT TrechoTransacao {
 public:
  // pontoNoChamador false: inside a caller's transaction no savepoint is set and desfaz() undoes
  // the whole transaction, as editors whose callers rely on it do.
  TrechoTransacao(zorda::data::Connection* db, const QString& ponto, bool pontoNoChamador = true);
  void desfaz();

 private:
  zorda::data::Connection* db_;
  QString ponto_;
  bool proprio_;
  bool ponto_no_chamador_;
};

class ZORDA_FRAMEWORK_EXPORT TDetailGridBase : public TForm, protected ToolBarStrip {
 public:
  // Set: a failing save or delete inside a caller's open transaction undoes only this editor's
  // work (a savepoint), keeping what the caller wrote before; clear (the default): it rolls the
  // whole transaction back, as the callers that close documents around an editor expect.
  bool preservaTransacaoChamador = false;
  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;

  TSpeedButton* B_Novo;
  TSpeedButton* B_Grava;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem *Novo1, *Grava1, *N1, *Sair1;
  // For the descendants' detail grids.
  TPopupMenu* PopupMenu2;
  TMenuItem *Adiciona1, *Modifica1, *Exclui1;

  // Every control the read-only mode switched off (entry 0 keeps the form's show handler).
  std::vector<TSavedObject> SavedObjects;
  int SavedObjectsCount = 0;
  bool SaveObjectsNow = false;
  zorda::data::Query* MainTable = nullptr;
  QWidget* FirstTabField = nullptr;
  std::function<void(bool Delete)> OnCommit;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;

  void NovoRegistro(zorda::data::Query*& MTable);
  void AlteraRegistro(zorda::data::Query*& MTable);
  // AlteraRegistro's steps without showing the form: the show steps run on MTable's row, then
  // `aberto` (the demo launcher opens a dialog of the form there, seen on its own); the change is
  // then dropped.
  void AlteraRegistroSemMostrar(zorda::data::Query*& MTable, const std::function<void()>& aberto);
  void ConsultaRegistro(zorda::data::Query*& MTable);

  virtual void Novo();
  virtual void Altera();
  virtual void Grava();
  void Cancela();
  void ExecutaOnExit();

  virtual void B_NovoClick(TComponent* Sender);
  virtual void B_GravaClick(TComponent* Sender);
  virtual void B_SairClick(TComponent* Sender);
  virtual void Sair1Click(TComponent* Sender);
  virtual void Grava1Click(TComponent* Sender);
  virtual void Novo1Click(TComponent* Sender);
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormActivate(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;

  // Whether the read-only mode is on now (controls recorded).
  bool somenteLeitura() const { return SavedObjectsCount > 0; }
  QString traducao(const QString& id) const;

 protected:
  TDetailGridBase(TComponent* owner, const QString& name, int serie);
  void excluiRegistro(zorda::data::Query*& MTable, bool pergunta, int retorno);
  void leitura();
  // Gives every recorded control its former state back and empties the table.
  void restauraObjetos();
  void aplicaSomenteLeitura();
  void cancelaEdicao();
  void mostraEditando(const std::function<void()>& depois = {});
  void showEvent(QShowEvent* e) override;

  int serie_;
  LanguageTable siLang_;
};

}  // namespace zorda::framework
