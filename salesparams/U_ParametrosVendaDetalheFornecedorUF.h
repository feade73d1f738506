#pragma once
// "Fornecedores por UF": for the company being edited, the supplier that receives the advance
// ICMS-ST payable of each state, one supplier per state and of that state. Rows are written at once,
// apart from the parameter row's save.

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "salesparams/C_Print_FormXE.h"

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheFornecedorUF : public TF_Print_FormXE {
 public:
  explicit TF_ParametrosVendaDetalheFornecedorUF(TF_ParametrosVendaDetalhe* editor,
                                                const QString& name = QStringLiteral("F_ParametrosVendaDetalheFornecedorUF"));
  ~TF_ParametrosVendaDetalheFornecedorUF() override;
  const char* className() const override { return "TF_ParametrosVendaDetalheFornecedorUF"; }

  TPanel* Panel16;
  TSpeedButton *btnAdiciona, *btnExcluir;
  TcxGridDBTableView* cxGrid1DBTableView1;
  zorda::data::Query Q_parametros_uf, Q_UF;
  zorda::data::DataSource DS_parametros_uf{&Q_parametros_uf};

  void FormShow(TComponent* Sender) override;
  virtual void btnAdicionaClick(TComponent* Sender);
  virtual void btnExcluirClick(TComponent* Sender);
  void Q_parametros_ufBeforePost(zorda::data::DataSet& DataSet);
  // UF and RAZAO_SOCIAL of the row being inserted, from the supplier's own record.
  void retornaUF(const QVariant& codigo);

 private:
  TF_ParametrosVendaDetalhe* editor_;
  double empresa() const;
};

}  // namespace zorda::salesparams
