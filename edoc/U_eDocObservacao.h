#pragma once
// TF_eDocObservacao, "Observações": the remarks of the document the manager opened in its
// Q_Observacoes, written to every document of the manager's selection of that kind (outgoing or
// inbound invoices, CT-e, MDF-e) in one transaction.

#include "edoc/zorda_edoc_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::edoc {

class TF_eDoc;

class ZORDA_EDOC_EXPORT TF_eDocObservacao : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_eDocObservacao(zorda::ui::TComponent* owner, TF_eDoc* manager);
  const char* className() const override { return "TF_eDocObservacao"; }

  zorda::ui::TDBMemo* DBMemo1;

  void gravaObservacoes();
  void gravarObservacaoSaida(zorda::data::Query& Q_Notas);
  void gravarObservacaoEntrada(zorda::data::Query& Q_Notas);
  void gravarObservacaoCTe(zorda::data::Query& Q_Notas);
  // MDF-e remarks: ZORDA_FIS.MDFE.INFORMACAO_COMPLEMENTAR of the manifest selection.
  void gravarObservacaoMDFe(zorda::data::Query& Q_Notas);
  void B_GravaClick(zorda::ui::TComponent* Sender) override;
  void FormShow(zorda::ui::TComponent* Sender) override;

 private:
  // One UPDATE per selected row, after the confirmation when there are several.
  void gravar(zorda::data::Query& Q_Notas, const QString& documento, const QString& update, const QString& chave);
  TF_eDoc* manager_;
};

extern ZORDA_EDOC_EXPORT TF_eDocObservacao* F_eDocObservacao;

}  // namespace zorda::edoc
