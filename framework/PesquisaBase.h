#pragma once
// What the wrapped lookup dialogs share (TF_PesquisaGlobal2, TF_PesquisaGlobal5,
// TF_PesquisaGlobal5Report): the caller's statement wrapped with the marker lines, the search panel
// (column, operator, case), the search as a WHERE line after the marker with the typed value bound
// as text, the title sort (a new ORDER BY after its marker; the multi-select dialog sorts in memory
// instead), OK and cancel.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <utility>
#include <vector>

namespace zorda::framework {

enum pgStyle { pgSingle, pgWordSearch };

// Named values of a lookup's statement: name (without the colon) and value.
using ValoresPesquisa = std::vector<std::pair<QString, QVariant>>;

class ZORDA_FRAMEWORK_EXPORT TPesquisaBase : public TForm, protected ToolBarStrip {
 public:
  using ToolBarStrip::ToolBar1;

  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TSpeedButton* B_Tabela;
  TSpeedButton* B_Localiza = nullptr;  // second series: on the toolbar
  TSpeedButton* B_Pesquisa = nullptr;  // TF_PesquisaGlobal2: on the search panel
  TPanel* Panel1;
  TEdit* Word_Search;
  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TDBGrid* DBGrid1;
  TPopupMenu* PopupMenu1;
  TMenuItem *Pesquisar1, *OK1, *Cancela1;
  TPopupMenu* PopupMenu2;
  TMenuItem* PesquisarEnter1;
  zorda::data::Query Query;
  zorda::data::DataSource DataSource1{&Query};

  // The predicate of one operator for a value: the text after the column, with the bind's name.
  QString Predicado(const QString& operador, const QString& bind) const;
  // Runs the search on the current statement (the search button).
  virtual void Pesquisa();
  virtual void B_OKClick(TComponent* Sender);
  virtual void B_CancelaClick(TComponent* Sender);
  virtual void TituloClick(TComponent* Sender, int Column);

  // Value of the typed search text as bound to the search (tests read it).
  QString valorPesquisa() const { return valor_; }

 protected:
  TPesquisaBase(TComponent* owner, const QString& name, const QStringList& operadores, bool toolbarSearch);
  ~TPesquisaBase() override;
  void abreEmbrulhado(const QString& sql, const QString& inicio, const QString& fim);
  void aplicaEstilo(pgStyle style, int defaultField, int defaultOperator);
  // The typed text in the letter case the search compares (Maiúsculas or Minúsculas).
  virtual QString emCaixa(const QString& texto, bool maiusculas) const { return maiusculas ? texto.toUpper() : texto.toLower(); }
  // The line that follows the search line (the multi-select dialog's active-rows condition).
  virtual QString linhaExtra() const { return {}; }
  // After the search opened: the second series closes with the only row found.
  virtual void depoisDaPesquisa() {}
  // Shows the dialog; the chosen row's column resultField (1-based) with its own type, Null on
  // cancel or close. The query is closed either way.
  QVariant resultadoDoModal(int resultField);
  // The second series' lookup: the wrapped statement (on conexao when given), sorted by orderField
  // when one is named, ROWID left out of the column list with the preselected column kept.
  QVariant abreSegundaSerie(const QString& sql, zorda::data::Connection* conexao, int resultField, int defaultField,
                            int defaultOperator, pgStyle style, const QString& orderField, const ValoresPesquisa& valores = {});
  // The second series' FormShow: the search text selected in word search, the grid otherwise.
  void focoSegundaSerie();
  // The second series' depoisDaPesquisa: exactly one row is the answer; with more the first is
  // current; with none the grid stays empty.
  void fechaComLinhaUnica();
  void escondeRowid();
  QString base_;  // the wrapped statement as first built
  bool rebuildAtSearch_ = false;
  QString valor_;
};

}  // namespace zorda::framework
