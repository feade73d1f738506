#pragma once
// TF_Titulo_Pagar_Detalhe_Ocorrencia (F_Titulo_Pagar_Detalhe_Ocorrencia), "Detalhes Ocorrências": the
// record editor of one occurrence of a payable title, on the payable editor's Q_HistoricoOcorrencia
// (whose defaults and checks are the payable editor's). The complement is typed in an unbound masked
// field prepared by the type's TIPO_COMPLEMENTO and CAMPO_MODIFICACAO and copied into COMPLEMENTO.
// TF_Titulo_Pagar_Ocorrencia, "Observação": the viewer of an occurrence's observation.

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Titulo_Pagar_Detalhe_Ocorrencia;
extern ZORDA_PAYABLES_EXPORT LibraryGlobal<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;

// The refusal of an occurrence type the user may not use (the user and the type's description quoted).
ZORDA_PAYABLES_EXPORT QString mensagemOcorrenciaNaoPermitida(const QString& usuario, const QString& descricao);

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Detalhe_Ocorrencia : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner, zorda::data::DataSource* dsOcorrencia);
  ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;
  const char* className() const override { return "TF_Titulo_Pagar_Detalhe_Ocorrencia"; }

  TDBDateEdit* DBDateEdit1;  // DATA
  TDBEdit* DBEdit1;          // ID_OCORRENCIA_PAGAR
  TSpeedButton* b_ocorrencia;
  TDBText* DBTextDescricao;  // DESCRICAO_OCORRENCIA
  TMaskEdit* AdrockMaskEdit1;  // the complement, copied into COMPLEMENTO
  TDBMemo* DBMemo1;            // OBSERVACAO

  void FormShow(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void b_ocorrenciaClick(TComponent* Sender);
  // Reads the type: its permission (refused: the focus stays and the exit is cancelled), the
  // complement entry by its kind, the description.
  void DBEdit1Exit(TComponent* Sender);
  void AdrockMaskEdit1Change(TComponent* Sender);

 private:
  // The complement field's state: enabled with the window colour, or disabled with the given colour.
  void complemento(bool habilitado, const QColor& cor = QColor());
  void poeComplemento(const QString& texto);
  bool preenchendo_ = false;
};

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Ocorrencia : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_Titulo_Pagar_Ocorrencia(TComponent* owner);
  const char* className() const override { return "TF_Titulo_Pagar_Ocorrencia"; }

  TMemo* mObservacao;
};

}  // namespace zorda::finance::payables
