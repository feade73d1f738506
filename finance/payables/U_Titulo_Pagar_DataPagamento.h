#pragma once
// TF_Titulo_Pagar_DataPagamento (F_Titulo_Pagar_DataPagamento), "Informe a data": the payment receipt
// of the payables list. It holds the receipt's queries, the date question of the layouts that print
// the payments of one day, and one receipt report laid out per layout (CONFIG_ZORDA.
// IMPRIME_RECIBO_PAGAR). The list creates it with itself and frees it with itself; its "&Recibo" hands
// the selected titles over in ZORDA.CLAUSULA_IN key 0 and calls imprime().

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_Filter.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

#include <QDate>
#include <QImage>

namespace zorda::finance::payables {

using zorda::ui::TComponent;

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_DataPagamento : public zorda::framework::TFilter {
 public:
  explicit TF_Titulo_Pagar_DataPagamento(TComponent* owner);
  const char* className() const override { return "TF_Titulo_Pagar_DataPagamento"; }

  zorda::ui::TLabel* Label1;
  zorda::ui::TcxDateEdit* data_pagamento;

  zorda::data::Query Q_Recibo;
  zorda::data::Query Q_Pagamento;
  zorda::data::Query Q_FormaPagamento;
  zorda::data::Query Q_HistoricoPagamento;
  zorda::data::Query Q_Recibo_layoutA;
  zorda::data::Query Q_Empresa_Report;
  zorda::data::Query Q_Firma;
  zorda::data::Query Q_UltimoPagamento;

  void B_OKClick(TComponent* Sender) override;

  // The date edit shows no date.
  bool dataVazia() const;
  // The payment date handed to the queries: the dialog's date from 1 January 1970 to today plus 3650
  // days, else null.
  QVariant dataParametro() const;

  // The receipt of the layout over the titles of CLAUSULA_IN key 0; the company header of `empresa`;
  // `numeroTitulo` names the current title in the messages. Preview or straight to the printer.
  // False when it stopped with a message (nothing printed).
  bool imprime(const QString& layout, double empresa, double tituloAtual, const QString& numeroTitulo, bool preview);

  // The paid value of a creditor (Q_Pagamento).
  double valorPago(const QVariant& fornecedor, const QVariant& cliente);

 private:
  QImage logotipo();
  QImage logo_;
  bool logoCarregado_ = false;
};

extern ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

// "dd de <mês> de yyyy", the month in Portuguese.
ZORDA_PAYABLES_EXPORT QString dataPorExtenso(const QDate& d);

}  // namespace zorda::finance::payables
