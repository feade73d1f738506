#pragma once
// TF_Nota_Entrada_Impressao (F_Nota_Entrada_Impressao), "Impressão": the dialog shown before an inbound
// invoice the company issues itself is turned into its NF-e text file or printed. On the opener's
// current invoice record (cached updates) it confirms or changes the customer, the carrier and, by
// the billing-calculation method, the rural property; OK checks the customer, completes its tax id,
// stores the property and saves the record. The opener hands the record and the two values it keeps
// beside it (the print's property id and situation code) with defineNota.

#include "framework/C_Filter.h"
#include "printing/zorda_layouts_export.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::data {
class DataSource;
class DataSet;
}

namespace zorda::layouts::entrada {

using namespace zorda::ui;

class ZORDA_LAYOUTS_EXPORT TF_Nota_Entrada_Impressao : public framework::TFilter {
 public:
  explicit TF_Nota_Entrada_Impressao(TComponent* owner);
  const char* className() const override { return "TF_Nota_Entrada_Impressao"; }

  // The opener's current invoice, and its property id and situation code, written by the dialog.
  void defineNota(data::DataSource* nota, double* id_propriedade, QString* situacao_impressao);

  TLabel *Label1, *Label2, *Label3;  // "Cliente", "Transportadora", "Propriedade"
  TDBEdit* DBEdit1;                  // CODIGO_CLIENTE
  TDBText* DBText1;                  // RAZAO_SOCIAL_CLIENTE
  TSpeedButton* b_Cliente;
  TDBEdit* DBEdit2;  // SEQUENCIAL_TRANSPORTADORA
  TSpeedButton* b_transportadora;
  TLabel* Lb_Transportadora;
  TEdit* Edit_Propriedade;
  TSpeedButton* b_propriedade;
  TLabel* Lb_Propriedade;

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;
  virtual void b_ClienteClick(TComponent* Sender);
  virtual void b_propriedadeClick(TComponent* Sender);
  virtual void b_transportadoraClick(TComponent* Sender);
  virtual void DBEdit1Exit(TComponent* Sender);
  virtual void Edit_PropriedadeExit(TComponent* Sender);
  virtual void DBEdit2Exit(TComponent* Sender);

 private:
  data::DataSet& nota() const;
  QString metodo() const;
  data::DataSource* nota_ = nullptr;
  double* idPropriedade_ = nullptr;
  QString* situacao_ = nullptr;
};

extern ZORDA_LAYOUTS_EXPORT LibraryGlobal<TF_Nota_Entrada_Impressao> F_Nota_Entrada_Impressao;

}  // namespace zorda::layouts::entrada
