#pragma once
// "Detalhe Nota Faturada" (TF_Nota_Faturada_Detalhe_Impressao): the boleto print form of the
// billed-invoice list. It lists the load's invoices with open collection titles; "&Imprimir" hands
// the selected invoices' titles to the bank's text-slip export (ZORDA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO,
// used as stored) with the form's titles query and matrix printer; "Impressão a &Laser" is offered
// instead when the company prints boletos on a page printer.

#include "framework/C_Filter.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::billing {
class TF_Nota_Faturada;
}

namespace zorda::layouts::boleto {

using namespace zorda::ui;

class ZORDA_LAYOUTS_EXPORT TF_Nota_Faturada_Detalhe_Impressao : public zorda::framework::TFilter {
 public:
  explicit TF_Nota_Faturada_Detalhe_Impressao(TComponent* owner);
  const char* className() const override { return "TF_Nota_Faturada_Detalhe_Impressao"; }

  // ---- controls
  TSpeedButton* b_Sair;
  TSpeedButton* b_imprime;
  TSpeedButton* B_ImpressaoLaser;
  TCheckBox* CheckBox1;
  TDBGrid* DBGrid1;
  zorda::framework::TNumEdit* CurrencyEdit1;  // bank; 0: every bank
  TSpeedButton* b_banco;
  TLabel* Label5;
  zorda::framework::TNumEdit* boleto_1;
  zorda::framework::TNumEdit* boleto_2;
  TcxDateEdit* AdrockDateTimeEdit1;
  zorda::printing::TRDprint RDprint;

  // ---- fields
  double Empresa = 0;
  double banco = 0;
  QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa, RamoAtividade;
  QString clausula_in;
  QString sql_impressao_boleto;
  int imprimeBoletoLaser = 0;  // the company's IMPRIME_BOLETO_LASER as read when shown

  // ---- queries
  zorda::data::Query Q_Nota;
  zorda::data::DataSource DS_Nota{&Q_Nota};
  zorda::data::Query Q_Impressao_Boleto;
  zorda::data::Query Q_Indice;
  zorda::data::Query Q_SequenciaBoleto;
  QString sql_nota_zudozira;  // the statement of Q_NotaZudozira

  void FormShow(TComponent* Sender) override;
  void CurrencyEdit1Exit(TComponent* Sender);
  void b_bancoClick(TComponent* Sender);
  void CheckBox1Click(TComponent* Sender);
  void b_imprimeClick(TComponent* Sender);
  void B_ImpressaoLaserClick(TComponent* Sender);
  void b_SairClick(TComponent* Sender);

  // Opening from the list: the company, the load's invoices (the distributed load's statement when
  // asked), the Data Base edit by the load's index-linked price tables.
  void abre(double empresa, double romaneio, bool zudozira);

 private:
  // The selected rows' invoices under key 0 or into clausula_in; false when none is selected.
  bool entregaSelecao();
  // The bank whose export prints: the bank field, else the one bank of the selected invoices.
  double bancoDasNotas();
  void reabreLista();
};

// "&Boleto" of the billed-invoice list: the form for the list's load, shown modally and released.
ZORDA_LAYOUTS_EXPORT void MostraBoletosDaLista(zorda::billing::TF_Nota_Faturada& lista, bool zudozira);

}  // namespace zorda::layouts::boleto
