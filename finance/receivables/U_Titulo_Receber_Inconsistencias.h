#pragma once
// TF_Titulo_Receber_Inconsistencias (F_Titulo_Receber_Inconsistencias), "Detalhes Inconsistência": the
// boleto inconsistencies recorded for the current title of the receivable titles list, one read-only
// memo line each, oldest first. The list opens it from the "Gerado" cell of a title without boleto.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Titulo_Receber_Inconsistencias;
extern LibraryGlobal<TF_Titulo_Receber_Inconsistencias> F_Titulo_Receber_Inconsistencias;

class TF_Titulo_Receber_Inconsistencias : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_Titulo_Receber_Inconsistencias(TComponent* owner);
  ~TF_Titulo_Receber_Inconsistencias() override;
  const char* className() const override { return "TF_Titulo_Receber_Inconsistencias"; }

  zorda::data::Query Q_Inconsistencia;
  zorda::data::DataSource DS_Inconsistencia{&Q_Inconsistencia};
  TDBGrid* cxGridInconsistencia;

  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::finance::receivables
