#pragma once
// TF_GerarParcelasContasReceber (F_GerarParcelasContasReceber), "Gerar Parcelas Contas Receber": turns
// the title open in the editor into a series of instalments, each a copy of it with the next
// instalment number and its own due date (the value repeated, not divided). Each instalment commits
// by itself, except under the goods-return wizard (`devolucao`), whose transaction keeps them; the new
// keys go to ZORDA.CLAUSULA_IN under key 33.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_Form.h"
#include "platform/ui/controls.h"

#include <QDate>
#include <functional>

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_GerarParcelasContasReceber;
extern ZORDA_RECEIVABLES_EXPORT LibraryGlobal<TF_GerarParcelasContasReceber> F_GerarParcelasContasReceber;

// A title number cut at the instalment separator ("/" read as "-", "-" as the company's separator):
// the text before the first separator (empty without one), the trimmed text between the first and
// the second (or after the first, or the whole number without a separator; "1" when empty) and the
// text after the second.
struct ZORDA_RECEIVABLES_EXPORT PartesNumeroTitulo {
  QString prefixo;
  QString parcela;
  QString sufixo;
};
ZORDA_RECEIVABLES_EXPORT PartesNumeroTitulo divideNumeroTitulo(const QString& numero, const QString& separador);

class ZORDA_RECEIVABLES_EXPORT TF_GerarParcelasContasReceber : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_GerarParcelasContasReceber(TComponent* owner);
  ~TF_GerarParcelasContasReceber() override;
  const char* className() const override { return "TF_GerarParcelasContasReceber"; }

  TEdit* Edit1;                    // "Parcelas"
  TRadioGroup* AdrockRadioGroup1;  // "Fixo" (0), "Projeção Dias" (1)
  TEdit* Edit2;                    // "Prazo"
  TLabel* Label3;                  // the original due date
  TLabel* Label4;                  // "Valor Parcela"
  TLabel* Label7;
  TSpeedButton* B_OK;

  // The title copied: its key and what the duplicate check compares; the editor fills them.
  double chave = 0;
  double empresa = 0;
  double especie = 0;
  double cliente = 0;
  QDate emissao;
  QString numeroTitulo;
  QDate vencimentoOriginal;
  // Saves the editor's title when it is still being inserted or changed (a failure aborts).
  std::function<void()> gravaTitulo;
  // The editor runs inside the goods-return wizard's transaction: the copies commit nothing.
  bool devolucao = false;

  // The last instalment the last run created (0: none, or a failed copy); the number computed last.
  double v_new_sequencial = 0;
  QString v_numero_titulo;

  void FormShow(TComponent* Sender) override;
  void AdrockRadioGroup1Click();
  void Edit1Exit();
  void B_OKClick(TComponent* Sender);
};

}  // namespace zorda::finance::receivables
