#pragma once
// "Detalhe Vendas  Histórico Dados Adicionais": the earlier versions of the company's DANFE
// additional-data template, newest first; the chosen one goes back into the editor's memo (stored
// only when the parameter row is saved).

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "salesparams/C_FormsXE.h"

class QFrame;
class QPlainTextEdit;

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheHistoricoDadosAdicionais : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheHistoricoDadosAdicionais(TF_ParametrosVendaDetalhe* editor,
                                                            const QString& name = QStringLiteral("F_ParametrosVendaDetalheHistoricoDadosAdicionais"));
  ~TF_ParametrosVendaDetalheHistoricoDadosAdicionais() override;
  const char* className() const override { return "TF_ParametrosVendaDetalheHistoricoDadosAdicionais"; }

  TcxGridDBTableView* cxGrid1DBTableView1;
  zorda::data::Query Q_historico;
  zorda::data::DataSource DS_historico{&Q_historico};

  void B_GravaClick(TComponent* Sender) override;
  virtual void cxGrid1DBTableView1DblClick(TComponent* Sender);
  // The memo pop-up of "Versão Anterior" on the current row.
  void mostraVersao();

  QFrame* popupVersao = nullptr;
  QPlainTextEdit* mmVersao = nullptr;

 private:
  TF_ParametrosVendaDetalhe* editor_;
};

}  // namespace zorda::salesparams
