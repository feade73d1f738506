#pragma once
// "Parâmetros Módulo de Vendas": the list of the sales parameter rows of ZORDA_VEN.PARAMETROS, one per
// company the user may see, and the owner of the query MainTable that the parameter editor edits.
// Every rule that runs when a row is saved is a handler of MainTable; this unit has the list, the
// delete, the after-open and after-post steps and the small checks the save steps call.

#include "salesparams/zorda_salesparams_export.h"
#include "salesparams/C_FormsXE.h"

#include <QVariant>
#include <functional>

namespace zorda::salesparams {

class ZORDA_SALESPARAMS_EXPORT TF_ParametrosVenda : public TCF_EntryGridXE {
 public:
  explicit TF_ParametrosVenda(TComponent* owner, const QString& name = QStringLiteral("F_ParametrosVenda"));
  ~TF_ParametrosVenda() override;
  const char* className() const override { return "TF_ParametrosVenda"; }

  TcxGridDBTableView* cxGridParametrosDBTV;
  zorda::data::Query Q_ObservacaoBloqueioDevolucao;
  zorda::data::DataSource DS_ObservacaoBloqueioDevolucao;

  // The whole text of the DANFE additional data being saved: the parameter editor's memo once it
  // exists; without it, the row's own text.
  std::function<QString()> TextoDadosDanfe;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  virtual void btnLocalizaClick(TComponent* Sender);
  virtual void btnNovoClick(TComponent* Sender);
  virtual void btnAlteraClick(TComponent* Sender);
  virtual void btnExcluiClick(TComponent* Sender);
  virtual void cxGridParametrosDBTVDblClick(TComponent* Sender);
  void MainTableAfterOpen(zorda::data::DataSet& DataSet) override;
  void MainTableAfterPost(zorda::data::DataSet& DataSet) override;
  void Q_ObservacaoBloqueioDevolucaoBeforeOpen(zorda::data::DataSet& DataSet);

  // True when the configuration bills by method M.
  bool Fn_CalculoFaturamentoMetodoM();
  // The value as text through TextoParaValor (default 0); any failure gives 0.
  double Fn_ValorNumerico(const QVariant& Valor);
  // The final-consumer markers of the DANFE text in order; a start marker without an end marker
  // after it warns and answers false.
  bool Fn_ValidaTrechoConsumidorFinal(const QString& TextoDanfe);
};

extern ZORDA_SALESPARAMS_EXPORT ui::LibraryGlobal<TF_ParametrosVenda> F_ParametrosVenda;

}  // namespace zorda::salesparams
