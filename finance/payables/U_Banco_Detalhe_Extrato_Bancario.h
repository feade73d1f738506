#pragma once
// One statement description of a bank mapped to the bank history of a credit and of a debit
// (ZORDA_FIN.HISTORICO_CONCILIACAO_EXTRATO), edited from the bank editor's "Extrato Bancário" tab.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Banco_Detalhe_Extrato_Bancario : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, zorda::data::DataSource* extrato);
  const char* className() const override { return "TF_Banco_Detalhe_Extrato_Bancario"; }

  TDBEdit* DBEdit_Descricao;  // HISTORICO_CORRESPONDENTE
  TDBEdit* DBEdit_Credito;    // CODIGO_HISTORICO_BANCARIO
  TSpeedButton* B_Credito;
  TDBText* DBText_Credito;    // DESC_HIST_CRE
  TDBEdit* DBEdit_Debito;     // CODIGO_HISTORICO_BANCARIO_DEB
  TSpeedButton* B_Debito;
  TDBText* DBText_Debito;     // DESC_HIST_DEB
  TDBCheckBox* DBCheckBox_Atualiza;
  TDBRadioGroup* RG_FormaBusca;

  void FormShow(TComponent* Sender) override;
  void Novo() override;
  virtual void DBEdit_CreditoExit(TComponent* Sender);
  virtual void DBEdit_DebitoExit(TComponent* Sender);
  virtual void B_CreditoClick(TComponent* Sender);
  virtual void B_DebitoClick(TComponent* Sender);

 private:
  // The exit of one code field: C (credit) or D (debit).
  void saiHistorico(TDBEdit* edit, const char* campo, const char* descricao, const char* tipo, const char* nomeTipo);
  void pesquisa(TDBEdit* edit, const char* campo, const char* tipo);
};

}  // namespace zorda::finance::payables
