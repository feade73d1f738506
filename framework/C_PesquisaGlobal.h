#pragma once
// Lookup dialogs: one instance each, created when the library loads and freed at LibExit. The first
// runs the caller's own statement with its :WordSearch parameter; the others wrap the statement with
// the marker lines and add a search condition (the typed value bound as text) and a sort of their own.

#include "framework/PesquisaBase.h"
#include "framework/zorda_framework_export.h"

#include <memory>

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_PesquisaGlobal : public TForm, protected ToolBarStrip {
 public:
  explicit TF_PesquisaGlobal(TComponent* owner);
  ~TF_PesquisaGlobal() override;
  const char* className() const override { return "TF_PesquisaGlobal"; }

  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TSpeedButton* B_Tabela;
  TPanel* Panel1;
  TLabel* Label1;  // "Modo de Pesquisa:"
  TEdit* Word_Search;
  TRadioButton* RadioButton1;  // Conteúdo
  TRadioButton* RadioButton2;  // Iniciado por
  TRadioButton* RadioButton3;  // Finalizado por
  TSpeedButton* B_Pesquisa;
  TDBGrid* DBGrid1;
  TPopupMenu* PopupMenu1;
  TMenuItem *Pesquisar1, *OK1, *Cancela1;
  TPopupMenu* PopupMenu2;
  TMenuItem* PesquisarEnter1;
  zorda::data::Query Query;
  zorda::data::DataSource DataSource1{&Query};

  QVariantList Results;
  int ResultField = 1;
  bool WordSearch = false;

  // Before it the caller fills Query's SQL, ResultField and WordSearch. Null on cancel.
  QVariant Open();
  QVariant GetResults(int index) const;
  void FormShow(TComponent* Sender) override;
  virtual void B_PesquisaClick(TComponent* Sender);

 private:
  void defineParametro();
};

class ZORDA_FRAMEWORK_EXPORT TF_PesquisaGlobal2 : public TPesquisaBase {
 public:
  explicit TF_PesquisaGlobal2(TComponent* owner);
  const char* className() const override { return "TF_PesquisaGlobal2"; }
  QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
  // The same for a statement that names values (":NOME"): each bound with its own type, kept through
  // every search and sort of the dialog.
  QVariant Open(const QString& SQL, const ValoresPesquisa& Valores, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
  void FormShow(TComponent* Sender) override;
};

class ZORDA_FRAMEWORK_EXPORT TF_PesquisaGlobal5 : public TPesquisaBase {
 public:
  explicit TF_PesquisaGlobal5(TComponent* owner);
  const char* className() const override { return "TF_PesquisaGlobal5"; }
  QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                const QString& OrderField = QString());
  // The same for a statement that names values (":NOME"): each bound with its own type, kept through
  // every search and sort of the dialog.
  QVariant Open(const QString& SQL, const ValoresPesquisa& Valores, int ResultField, int DefaultField, int DefaultOperator,
                pgStyle Style, const QString& OrderField = QString());
  void FormShow(TComponent* Sender) override;

 protected:
  void depoisDaPesquisa() override;
};

struct ZORDA_FRAMEWORK_EXPORT TParametrosPesquisa {
  QString Sql;
  QVariant ResultField = 1;
  QVariant DefaultField = 2;
  QVariant DefaultOperator = 3;
  QString nomeCampoAtivo;
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

class ZORDA_FRAMEWORK_EXPORT TF_PesquisaGlobal5Report : public TPesquisaBase {
 public:
  explicit TF_PesquisaGlobal5Report(TComponent* owner);
  const char* className() const override { return "TF_PesquisaGlobal5Report"; }

  TPanel* pnlAtivo;
  TCheckBox* chkAtivos;
  TCheckBox* chkInativos;
  TPanel* pnlMultiplasSelecao;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  zorda::data::UpdateSql UpdateVazio;
  TParametrosPesquisa parametrosPesquisa;

  // The chosen values as text (the caller owns the list); nullptr on cancel.
  std::unique_ptr<QStringList> Open();
  void FormShow(TComponent* Sender) override;
  void Pesquisa() override;
  virtual void b_SelecionarTodosClick(TComponent* Sender);
  virtual void b_DesmarcarTodosClick(TComponent* Sender);
  virtual void b_InverterSelecaoClick(TComponent* Sender);

 protected:
  QString linhaExtra() const override;
  void depoisDaPesquisa() override;

 private:
  void marca(int modo);  // 1 all, 0 none, -1 invert
  bool podePesquisar_ = true;
};

// The first dialog's sort of its grid by a clicked title, ascending then descending; other screens
// bind it too.
ZORDA_FRAMEWORK_EXPORT void OrdenaGridPorColuna(TCustomDBGrid* Grid, int Column);

extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_PesquisaGlobal> F_PesquisaGlobal;
extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

}  // namespace zorda::framework
