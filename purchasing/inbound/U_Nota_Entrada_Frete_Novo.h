#pragma once
// TF_Nota_Entrada_Frete_Novo (F_Nota_Entrada_Frete_Novo), "Rateio de Frete": one inbound invoice over
// which the freight invoice being edited is apportioned, on the header's Q_Frete_Nota. The invoice is
// named by its supplier and number and resolved to its key before every save (the close question's
// too); a number that names no invoice of the supplier in the freight invoice's company is refused.
// Created and released with the header.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Frete_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Frete_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Frete_Novo"; }

  TDBEdit* DBEdit1;  // CODIGO_FORNECEDOR, "Fornecedor"
  TSpeedButton* b_fornecedor;
  TDBText* DBTextRazaoSocial;  // RAZAO_SOCIAL
  TDBEdit* DBEdtNota;  // NOTA_ENTRADA, "Nota Entrada"
  TSpeedButton* b_Nota;

  void FormShow(TComponent* Sender) override;
  virtual void b_fornecedorClick(TComponent* Sender);
  virtual void DBEdit1Exit(TComponent* Sender);
  virtual void b_NotaClick(TComponent* Sender);
  // SEQUENCIAL_NOTA_ENTRADA of the link from the supplier and number typed.
  void ObtemSequencialNota();
  // Every save resolves the invoice first.
  void Grava() override;

 private:
  zorda::data::DataSource DS_Frete;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
};

extern LibraryGlobal<TF_Nota_Entrada_Frete_Novo> F_Nota_Entrada_Frete_Novo;

}  // namespace zorda::purchasing::inbound
