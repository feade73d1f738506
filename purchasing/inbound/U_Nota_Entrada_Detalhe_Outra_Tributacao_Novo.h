#pragma once
// TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, "Detalhes Imposto": the record editor of one other or
// withheld tax of an inbound invoice (the header's " Outros Impostos " row set): the tax type by the
// registry of the company's country, entry operations and the invoice's category, the withholding
// code a type asks for, a fixed rate, the value as base × rate unless released. Created and released
// with the header editor.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"; }

  TDBEdit* DBEdit4;  // CODIGO_TIPO_IMPOSTO, "Imposto"
  TSpeedButton* b_imposto;
  TDBText* DBTextNomeImposto;  // NOME_IMPOSTO
  TPanel* PanelCodigoRetencao;  // "Código Retenção"
  TDBEdit* DBEdit5;  // CODIGO_RETENCAO
  TSpeedButton* b_CodigoRetencao;
  TDBText* DBTextDescricaoRetencao;  // DESCRICAO_CODIGO_RETENCAO
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3;  // BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO
  TDBCheckBox* chkLiberadoImposto;  // LIBERADO_IMPOSTO_CREDITADO, "Alterar o valor do imposto"
  double baseCalculo_Old = 0, baseCalculo_New = 0, aliquota_Old = 0, aliquota_New = 0;

  void FormShow(TComponent* Sender) override;
  void b_impostoClick(TComponent* Sender);
  void DBEdit4Exit(TComponent* Sender);
  void b_CodigoRetencaoClick(TComponent* Sender);
  void DBEdit5Exit(TComponent* Sender);
  void DBEdit1Exit(TComponent* Sender);
  void DBEdit2Exit(TComponent* Sender);
  void chkLiberadoImpostoClick(TComponent* Sender);

 private:
  zorda::data::DataSource DS_Outra_Tributacao;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
  bool editando() const;
  double campo(const char* nome) const;
  bool frete() const;
  QString situacaoNota() const;
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo> F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

}  // namespace zorda::purchasing::inbound
