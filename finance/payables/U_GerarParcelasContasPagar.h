#pragma once
// TF_GerarParcelasContasPagar (F_GerarParcelasContasPagar), "Gerar Parcelas Contas Pagar": turns the
// payable title being edited into further instalments. Each instalment is a copy of the stored title
// with its own key, number, due date and value, and a copy of the title's cost lines; each is
// committed by itself at once, so a run stopped midway keeps what it created. The payable editor
// creates the dialog with itself and frees it with itself.

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_Form.h"
#include "platform/ui/controls.h"

#include <QDate>
#include <QString>

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_GerarParcelasContasPagar;
extern ZORDA_PAYABLES_EXPORT LibraryGlobal<TF_GerarParcelasContasPagar> F_GerarParcelasContasPagar;

// A title number split as the instalments continue it: every "/" counts as "-"; the prefix before the
// first separator, the instalment between the first and the second (all after the first without a
// second, the whole number without any; empty counts as "1"), the suffix after the second.
struct NumeroParcela {
  QString prefixo;
  QString parcela;
  QString sufixo;
  bool temSufixo = false;
};
ZORDA_PAYABLES_EXPORT NumeroParcela divideNumeroTitulo(const QString& numero);
// The numbers of the next `quantidade` instalments after `numero` ("123-1" → "123-2", "123-3").
ZORDA_PAYABLES_EXPORT QStringList proximosNumeros(const QString& numero, int quantidade);
// The base date plus some months by the database's ADD_MONTHS rule: a day missing in the target month
// becomes its last day, and a base on its month's last day gives the target month's last day.
ZORDA_PAYABLES_EXPORT QDate adicionaMeses(const QDate& base, int meses);

class ZORDA_PAYABLES_EXPORT TF_GerarParcelasContasPagar : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_GerarParcelasContasPagar(TComponent* owner);
  ~TF_GerarParcelasContasPagar() override;
  const char* className() const override { return "TF_GerarParcelasContasPagar"; }

  TSpeedButton* B_OK;
  TEdit* Edit1;  // "Parcelas"
  TLabel* Label7;  // the instalment value ("Valor Parcela")
  // The contract registration's labels.
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label8;
  TLabel* DBText1;
  TRadioGroup* AdrockRadioGroup1;  // "Data Fixa", "Dia Fixo", "Projeção Dias"
  TcxDateEdit* cxDateEdit1;  // base date
  TLabel* lblData;
  TEdit* edtDiaFixo;
  TLabel* lblDiaFixo;
  TEdit* Edit2;  // interval in days
  TLabel* lblDias;
  TRadioGroup* cxRadioGroup1;  // "Manter  Origem", "Previsão"
  TPanel* Panel2;
  TEdit* EditEmpresaLocal;
  TSpeedButton* B_Local;
  TLabel* lblRazaoLocal;
  TcxDateEdit* cxDateEdit2;  // "Emissão"

  double v_new_sequencial = 0;
  QString v_numero_titulo;

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender);
  void AdrockRadioGroup1Click(TComponent* Sender);
  void cxRadioGroup1Click(TComponent* Sender);
  void B_LocalClick(TComponent* Sender);
  void EditEmpresaLocalExit(TComponent* Sender);
  void Edit1Exit(TComponent* Sender);

 private:
  // Copies the current title's cost lines to the new one, the last line by key taking the difference,
  // inside the instalment's open transaction.
  void copiaCustos(double atual, double novo, double valor);
};

}  // namespace zorda::finance::payables
