/*
 * Declares a dialog that keeps its own query, data source and grid, and whose mode is a public
 * field to be set before FormShow.
 */
#pragma once
// "Estações de Trabalho - Expedição": the company's workstations allowed to dispatch boxes
// (v_caixaria 1) or bone-in meat (0). Adding and deleting are written at once.

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "salesparams/C_FormsXE.h"

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(
      TF_ParametrosVendaDetalhe* editor, const QString& name = QStringLiteral("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao"));
  ~TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao() override;
  const char* className() const override { return "TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao"; }

  // A value of 1 means boxes and any other value is handled as bone-in meat. Changed while the
  // dialog is open, it affects the next add or abre(), but the caption waits for the next
  // FormShow.
  int v_caixaria = 1;
  TcxGridDBTableView* cxGridDBTableView1;
  TSpeedButton *btnAdicionarProduto, *btnExcluirProduto;
  // Declared before DS_ParametrosEstacao, which takes its address; members are destroyed in
  // reverse order, so the data source goes first.
  zorda::data::Query Q_ParametrosEstacao;
  zorda::data::DataSource DS_ParametrosEstacao{&Q_ParametrosEstacao};

  void FormShow(TComponent* Sender) override;
  virtual void btnAdicionarProdutoClick(TComponent* Sender);
  virtual void btnExcluirProdutoClick(TComponent* Sender);
  void Q_ParametrosEstacaoAfterInsert(zorda::data::DataSet& DataSet);

 private:
  // Not deleted here. empresa() reaches the company through it and accepts null.
  TF_ParametrosVendaDetalhe* editor_;
  double empresa() const;
  void abre();
};

}  // namespace zorda::salesparams
