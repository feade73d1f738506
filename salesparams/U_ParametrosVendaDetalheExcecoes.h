#pragma once
// "Confirmação de Peso na Expedição de Tendal - Exceções": the company's bone-in products whose tendal
// dispatch needs no weight confirmation. Adding and deleting are written at once.

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "salesparams/C_FormsXE.h"

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheExcecoes : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheExcecoes(TF_ParametrosVendaDetalhe* editor,
                                            const QString& name = QStringLiteral("F_ParametrosVendaDetalheExcecoes"));
  ~TF_ParametrosVendaDetalheExcecoes() override;
  const char* className() const override { return "TF_ParametrosVendaDetalheExcecoes"; }

  TGroupBox* GroupBox1;
  TcxGridDBTableView* cxGridDBTableView1;
  TSpeedButton *btnAdicionarProduto, *btnExcluirProduto;
  zorda::data::Query Q_ParametrosProdutoExpedicao;
  zorda::data::DataSource DS_ParametrosProdutoExpedicao{&Q_ParametrosProdutoExpedicao};

  // Reopens the list for the company.
  void abre(int empresa);
  void FormShow(TComponent* Sender) override;
  virtual void btnAdicionarProdutoClick(TComponent* Sender);
  virtual void btnExcluirProdutoClick(TComponent* Sender);
  void Q_ParametrosProdutoExpedicaoAfterInsert(zorda::data::DataSet& DataSet);

 private:
  int empresa_ = 0;
};

}  // namespace zorda::salesparams
