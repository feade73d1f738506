#pragma once
// A bank's bar-code layout types (ZORDA_FIN.TIPO_CODBAR) and their fields (ZORDA_FIN.CONFIG_BOLETO):
// the type editor TF_TipoCodBar with its field list, the field editor TF_Config_Boleto (a field name
// must be a column of ZORDA_FIN.TITULO_PAGAR_MODALIDADE, by exact name in the column catalogue) and the
// dialog TF_Copia_Config_Boleto that copies a type with its fields to another bank.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Config_Boleto : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Config_Boleto(TComponent* owner, zorda::data::DataSource* campos);
  const char* className() const override { return "TF_Config_Boleto"; }

  TDBEdit* DBEdit_Ordem;
  TDBEdit* DBEdit_Campo;  // NOME_CAMPO
  TSpeedButton* B_Campo;
  TDBEdit* DBEdit_Descricao;
  TDBEdit* DBEdit_Posicao;
  TDBEdit* DBEdit_Tamanho;
  TDBRadioGroup* RG_Tipo;  // " Tipo "

  void FormShow(TComponent* Sender) override;
  virtual void DBEdit_CampoExit(TComponent* Sender);
  virtual void B_CampoClick(TComponent* Sender);
  // Whether the name is a column of ZORDA_FIN.TITULO_PAGAR_MODALIDADE (exact name, bound).
  static bool CampoValido(const QString& nome);
};

class TF_TipoCodBar : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_TipoCodBar(TComponent* owner, zorda::data::DataSource* tipos);
  ~TF_TipoCodBar() override;
  const char* className() const override { return "TF_TipoCodBar"; }

  TDBEdit* DBEdit_Codigo;     // ID_TIPO_CODBAR, read-only
  TDBEdit* DBEdit_Descricao;  // DESCRICAO
  TDBCheckBox* DBCheckBox_Padrao;
  TDBGrid* DBGrid_Campos;     // grouped by DESCRICAO_TIPO
  TSpeedButton* B_AdicionaCampo;
  TSpeedButton* B_ModificaCampo;
  TSpeedButton* B_ExcluiCampo;

  zorda::data::Query Q_Campos;  // ZORDA_FIN.V_CONFIG_BOLETO of the type, written through CONFIG_BOLETO
  zorda::data::UpdateSql UPD_Campos;
  zorda::data::DataSource DS_Campos{&Q_Campos};
  TF_Config_Boleto* F_Config_Boleto = nullptr;

  void FormShow(TComponent* Sender) override;
  void AbreCampos();
  virtual void B_CampoClick(TComponent* Sender);  // the three field buttons

 private:
  void Q_CamposNewRecord();
  void Q_CamposBeforePost();
};

class TF_Copia_Config_Boleto : public zorda::framework::TFilter {
 public:
  explicit TF_Copia_Config_Boleto(TComponent* owner);
  const char* className() const override { return "TF_Copia_Config_Boleto"; }

  double codigoBancoOrigem = 0;
  double idTipoCodBarOrigem = 0;
  TLabel* Label_BancoOrigem;
  TLabel* Label_TipoCodBar;
  zorda::framework::TNumEdit* Edit_BancoDestino;
  TSpeedButton* B_BancoDestino;
  TLabel* Label_NomeBancoDestino;

  virtual void Edit_BancoDestinoExit(TComponent* Sender);
  virtual void B_BancoDestinoClick(TComponent* Sender);
  void B_OKClick(TComponent* Sender) override;
};

}  // namespace zorda::finance::payables
