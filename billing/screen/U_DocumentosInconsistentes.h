#pragma once
// "Documentos Inconsistentes": the day's e-documents behind a panel of the billing screen's
// dashboard. "Exibir Notas" takes the listed loads back to the billing list: it writes them under
// hand-over key 99, ticks every situation, refreshes the list and moves its dates to the documents'
// range; from then on the billing screen's timer no longer refreshes the list.

#include "framework/C_Consult_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento;

class TF_DocumentosInconsistentes : public zorda::framework::TF_Consult_Form5 {
 public:
  explicit TF_DocumentosInconsistentes(TComponent* owner);
  const char* className() const override { return "TF_DocumentosInconsistentes"; }

  TcxGridDBTableView* cxGridDocumentosDBTableView1;
  // Its statement holds every named block active; the opener switches them.
  zorda::data::Query Q_DocumentosInconsistentes;
  zorda::data::DataSource DS_DocumentosInconsistentes;

  void B_LocalizaClick(TComponent* Sender) override;

  // Every named block of the statement.
  static const QStringList& blocos();
  // The blocks a dashboard panel's code switches on (none for an unknown code).
  static QStringList blocosDoPainel(const QString& codigo);
};

// Makes each dashboard panel of the billing screen, and its count, open the documents behind it.
void ligaPaineisDocumentos(TF_Faturamento* tela);

}  // namespace zorda::billing
