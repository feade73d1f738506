#pragma once
// The two dialogs of the title editor's instruction grid: "Detalhes Instrução", the record editor of
// one instruction row on the editor's instruction query (a stored instruction is read only here),
// and "Observação Instrução", the read-only viewer of an instruction's observation.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Titulo_Receber_Novo_Detalhe;

class ZORDA_RECEIVABLES_EXPORT TF_Titulo_Receber_Novo_Detalhe_Instrucao : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe* editor, zorda::data::DataSource* dsInstrucao);
  const char* className() const override { return "TF_Titulo_Receber_Novo_Detalhe_Instrucao"; }

  TDBDateEdit* DBDateEdit_Data;
  TDBEdit* DBEdit_Codigo;
  TSpeedButton* b_Instrucao;
  TDBText* DBText_Descricao;
  TDBEdit* DBEdit_Complemento;
  TDBMemo* DBMemo_Observacao;  // at most 1024 characters

  void FormShow(TComponent* Sender) override;
  // A new instruction is appended to the query.
  void Novo() override;
  void B_NovoClick(TComponent* Sender) override;
  void b_InstrucaoClick(TComponent* Sender);
  void DBEdit_CodigoExit();

 private:
  TF_Titulo_Receber_Novo_Detalhe* editor_;
  zorda::data::DataSource* ds_;
};

class ZORDA_RECEIVABLES_EXPORT TF_Titulo_Receber_Novo_Observacao_Instrucao : public zorda::framework::TFilter {
 public:
  TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent* owner, zorda::data::DataSource* dsInstrucao);
  const char* className() const override { return "TF_Titulo_Receber_Novo_Observacao_Instrucao"; }

  TDBMemo* DBMemo_Observacao;

  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::finance::receivables
