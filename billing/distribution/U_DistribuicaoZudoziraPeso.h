#pragma once
// "Distribuição" by weight: the butcher's order divided like the distribution by quantity, each
// item also with the weight the client takes (suggested from one of three average weights) and each
// distribution with its collection species. TF_DistribuicaoZudoziraDetalhePeso edits one item.

#include "billing/distribution/U_DistribuicaoZudozira.h"

namespace zorda::billing {

class TF_DistribuicaoZudoziraPeso;

class TF_DistribuicaoZudoziraDetalhePeso : public TF_DistribuicaoZudoziraDetalhe {
 public:
  TF_DistribuicaoZudoziraDetalhePeso(TComponent* owner, TF_DistribuicaoZudoziraPeso* principal);
  const char* className() const override { return "TF_DistribuicaoZudoziraDetalhePeso"; }

  zorda::ui::TDBEdit* DBEdit4;
  zorda::data::Query Q_valida_distribuicao;

  void FormShow(TComponent* Sender) override;
  void DBEdit1Exit(TComponent* Sender) override;
  void DBEdit2Exit(TComponent* Sender) override;
  void Grava() override;

 protected:
  QString sqlDisponibilidade() const override;

 private:
  TF_DistribuicaoZudoziraPeso* peso_;
};

class TF_DistribuicaoZudoziraPeso : public TF_DistribuicaoZudozira {
 public:
  explicit TF_DistribuicaoZudoziraPeso(TComponent* owner);
  const char* className() const override { return "TF_DistribuicaoZudoziraPeso"; }

  zorda::ui::TEdit* Edit_Especie;
  zorda::ui::TLabel* Label_especie;
  zorda::ui::TSpeedButton* B_especie;
  // "Distribuição por peso:": 0 the product's average weight, 1 the shipped average, 2 the average
  // of what is left to distribute.
  zorda::ui::TRadioGroup* cxRadioGroup1;

  void FormShow(TComponent* Sender) override;
  void Edit_ClienteExit(TComponent* Sender) override;
  void Edit_CondicaoExit(TComponent* Sender) override;
  void Edit_DistribuicaoExit(TComponent* Sender) override;
  virtual void Edit_EspecieExit(TComponent* Sender);
  void b_executaClick(TComponent* Sender) override;
  void b_clienteClick(TComponent* Sender) override;
  void b_CondicaoClick(TComponent* Sender) override;
  void b_distribuicaoClick(TComponent* Sender) override;
  virtual void B_especieClick(TComponent* Sender);
  void Grava() override;

  double especie() const;
  // The distribution field with its label and lookup, shown while the client has a distribution.
  void mostraDistribuicao(bool visivel);

 protected:
  TF_DistribuicaoZudoziraDetalhe* criaDetalhe() override;
};

}  // namespace zorda::billing
