#pragma once
// TF_Recebimento_Titulo_Banco_Detalhe (F_Recebimento_Titulo_Banco_Detalhe), "Detalhes Recebimento
// Título": the record dialog of one work row of a settlement in progress (the settlement screen's
// Q_Recebimento_Titulo). The user types the gross ("Bruto") or the net ("Líquido") amount, the two
// additions and two discounts with their accounting accounts and a remark; the other amount follows.
// Outside returns mode "Grava" saves and commits the row; in returns mode it only confirms.

#include "framework/C_DetailGrid2.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Recebimento_Titulo_Banco_Detalhe;
extern LibraryGlobal<TF_Recebimento_Titulo_Banco_Detalhe> F_Recebimento_Titulo_Banco_Detalhe;

class TF_Recebimento_Titulo_Banco_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner);
  ~TF_Recebimento_Titulo_Banco_Detalhe() override;
  const char* className() const override { return "TF_Recebimento_Titulo_Banco_Detalhe"; }

  TRadioButton* RB_Bruto;
  TRadioButton* RB_Liquido;
  TDBEdit *edBruto, *edLiquido, *edAcrescimo1, *edAcrescimo2, *edDesconto1, *edDesconto2;
  TDBEdit *edContaCa1, *edContaCa2, *edContaCd1, *edContaCd2, *edObservacao;
  TLabel *lblContaCa1, *lblContaCa2, *lblContaCd1, *lblContaCd2;
  TSpeedButton *b_contaCa1, *b_contaCa2, *b_contaCd1, *b_contaCd2;  // accounting-account lookups (F3)
  TDBDateEdit* edData;

  // The account change of a past settlement: the amounts are shown, never edited.
  bool valoresSomenteLeitura = false;
  // The caller enables the date (the direct settlement does).
  void habilitaData(bool sim);
  // The other amount from the one typed.
  void recalcula();

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  // Outside returns mode the base editor's close check; in returns mode the row stays with the screen.
  void FormClose(TComponent* Sender, TCloseAction& Action) override;

 private:
  void aplicaModo();
  void rotuloConta(TDBEdit* e, TLabel* l);
  void pesquisaConta(TDBEdit* e, TLabel* l);
  bool devolucao() const;
  zorda::data::DataSource ds_;
};

}  // namespace zorda::finance::receivables
