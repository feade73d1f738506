#pragma once
// TF_Titulo_Pagar (F_Titulo_Pagar), "Título a Pagar": the payables list. It owns the payable title as
// every payable screen writes it: the cached-update query Q_TituloPagar (the MainTable of the list and
// of the payable editor) with its update statements, and the dataset events that give a new title its
// defaults, check it before it is stored, react after it is stored or put in edit, and refuse
// forbidden deletions. Its callers (the goods-return wizard, the inbound-invoice header editor) create
// it unseen, set its parameters and public fields, insert or locate a title, open the editor and free
// it; the browse window itself works as well when shown.

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QColor>
#include <QImage>
#include <QDate>
#include <QHash>

#include <functional>

namespace zorda::finance::payables {

using zorda::framework::TF_EntryGrid2;
using zorda::ui::TComponent;

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
extern ZORDA_PAYABLES_EXPORT zorda::ui::LibraryGlobal<TF_Titulo_Pagar> F_Titulo_Pagar;

// The search operators, in the order the operator box offers them for a text field.
ZORDA_PAYABLES_EXPORT const QStringList& operadoresPesquisa();
// The operators offered for a search field (index of ComboBox1): numbers and dates take no pattern.
ZORDA_PAYABLES_EXPORT QStringList operadoresDoCampo(int campo);

// The colour a grid cell of a title is written in: white when selected in the focused grid, red for an
// open title due before today, blue for any other open title, invalid (the default) for a settled one.
ZORDA_PAYABLES_EXPORT QColor corTitulo(bool selecionadoEmFoco, const QDate& baixa, const QDate& vencimento, const QDate& hoje);

// The two 16×16 icons of the "PagFor" column: the first for a title without a pending
// electronic-payment return (RETORNO 0), the second (orange) for one waiting for its return.
ZORDA_PAYABLES_EXPORT const QPixmap& iconePagfor(bool aguardaRetorno);

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar : public TF_EntryGrid2 {
 public:
  explicit TF_Titulo_Pagar(TComponent* owner);
  ~TF_Titulo_Pagar() override;
  const char* className() const override { return "TF_Titulo_Pagar"; }

  zorda::ui::TComboBox* Combo_Empresa;
  zorda::ui::TCheckBox* CheckBox1;  // "Abertos"
  zorda::ui::TCheckBox* CheckBox2;  // "Liquidados"
  zorda::ui::TCheckBox* CheckBox3;  // "Vencidos"
  zorda::ui::TCheckBox* CheckBox4;  // "PagFor"
  zorda::ui::TComboBox* ComboBox1;  // search field
  zorda::ui::TComboBox* ComboBox2;  // search operator
  zorda::ui::TEdit* Word_Search;
  zorda::ui::TRadioButton* RadioMaiuscula;
  zorda::ui::TRadioButton* RadioMinuscula;
  zorda::ui::TRadioButton* RadioIdentico;
  zorda::ui::TSpeedButton* B_Pesquisa;
  zorda::ui::TSpeedButton* B_Recibo;
  zorda::ui::TDBGrid* DBGrid1;

  zorda::data::Query Q_TituloPagar;
  zorda::data::DataSource DS_TituloPagar{&Q_TituloPagar};
  zorda::data::UpdateSql UPD_TituloPagar;
  zorda::data::Query Q_Empresa;
  zorda::data::DataSource DS_Empresa{&Q_Empresa};
  zorda::data::Query Q_BloqueiaAlteracaoTitulo;

  // Public fields (set or read by the callers and the payable editor).
  bool titulo = false;
  int utiliza_devolucao = 0;
  double v_EmpresaDevolucao = 0;
  double v_ClienteDevolucao = 0;
  double v_ValorDevolucao = 0;
  QString v_origem;
  QString sql_titulo_pagar;
  bool v_CadastroContrato = false;
  bool vCapitalGiro = false;
  double v_ValorContrato = 0;
  // The audit text of the current title, set after an occurrence of it is stored (nothing here reads it).
  QString Log_Zorda;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) override;

  // True when the dataset is inserting a title of origin "D..." and the accounting parameter
  // "p$dias_emissao_titulo_avulso" is above 0.
  bool habilitarDataEmissao(zorda::data::DataSet& DataSet);
  // Days of that parameter (0 when missing).
  int diasEmissaoTituloAvulso();

  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_PesquisaClick(TComponent* Sender);
  void B_PrintClick(TComponent* Sender) override;
  // The payment receipt of the selected titles; refused until its dialog and reports are installed.
  void B_ReciboClick(TComponent* Sender);
  void Combo_EmpresaCloseUp(TComponent* Sender);
  void ComboBox1Change(TComponent* Sender);

  // Closes the list, lets prepara set its text and values and opens it again; the bound controls
  // (the grid, the editor's fields) hear it once, after the reopen, whether or not it opened.
  void reabre(const std::function<void(zorda::data::Query&)>& prepara);

  // The company of the current row of the company list (0 for "<Todas>" or no row).
  double empresaEscolhida() const;
  // The payable editor the list created (nullptr before creation).
  TF_Titulo_Pagar_Detalhe* editor() const { return editor_; }

  void Q_TituloPagarBeforeOpen(zorda::data::DataSet& DataSet);
  void Q_TituloPagarAfterInsert(zorda::data::DataSet& DataSet);
  void Q_TituloPagarBeforePost(zorda::data::DataSet& DataSet);
  void Q_TituloPagarAfterPost(zorda::data::DataSet& DataSet);
  void Q_TituloPagarAfterEdit(zorda::data::DataSet& DataSet);
  void Q_TituloPagarBeforeDelete(zorda::data::DataSet& DataSet);
  void Q_TituloPagarAfterScroll(zorda::data::DataSet& DataSet);

 private:
  // The origin-choice rules run after a post and on entering edit.
  void regrasOrigem();
  void aplicaPesquisa();
  TF_Titulo_Pagar_Detalhe* editor_ = nullptr;
  // The company logo of the listing, loaded on the first print.
  QImage logotipo_;
  bool logotipoCarregado_ = false;
  // The search condition of the next opening (the field index, -1 for none).
  int campoPesquisa_ = -1;
  // The title query's text for each set of switched-on blocks, built from textoBase_ once.
  QString textoBase_;
  QHash<QString, QString> textosBlocos_;
};

// For the demo launcher's entries: the list unseen (as the inbound-invoice header editor and the
// goods-return wizard create it), opened on one title of any company, handed to `usa`, then freed.
ZORDA_PAYABLES_EXPORT void sobreListaNoTitulo(const QString& titulo, const std::function<void(TF_Titulo_Pagar&)>& usa);

// The goods-return wizard's new payable title (PatchFaturamento hands it to the wizard when it loads):
// the list created unseen under `owner` on the first company's titles and marked as the return's
// (`empresa`, the payee `fornecedor`, `valor`), a new title inserted and the editor shown with
// instalments off; `aposEditor` gets the key the insert drew once the editor is closed, the list
// still alive. The list is freed however the call ends.
ZORDA_PAYABLES_EXPORT void NovoTituloPagarDevolucao(zorda::ui::TComponent* owner, double empresa, double fornecedor, double valor,
                                                    const std::function<void(double chave)>& aposEditor);

}  // namespace zorda::finance::payables
