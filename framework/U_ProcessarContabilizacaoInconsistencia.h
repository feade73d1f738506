/*
 * Declares a form that owns its query, the data source and row source reading from it, and the
 * report, so grid and printout share one result set and live as long as the form.
 */
#pragma once
// The accounting inconsistencies of one "CTB_ONLINE" error.

#include "framework/C_Form5.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/printing/report.h"
#include "platform/ui/dbgrid.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(TComponent* owner);
  const char* className() const override { return "TF_ProcessarContabilizacaoInconsistencia"; }

  TSpeedButton* B_Imprime;
  TDBGrid* Grid;
  // Must stay declared before DS_Inconsistencia and relatorioDados_: members are initialised in
  // declaration order, and both are built on this query.
  zorda::data::Query Q_Inconsistencia;
  zorda::data::DataSource DS_Inconsistencia;
  // Filled by FormCreate and read by RelatorioBeforePrint, as is sPeriodoContabil.
  QString sEmpresaContabil;
  QString sPeriodoContabil;
  // The printed list of the inconsistencies, on the same rows as the grid.
  zorda::printing::Report Relatorio;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  virtual void B_ImprimeClick(TComponent* Sender);
  virtual void RelatorioBeforePrint();

 private:
  void montaRelatorio();
  zorda::data::DataSetRowSource relatorioDados_{Q_Inconsistencia};
};

extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

}  // namespace zorda::framework
