#pragma once
// TF_AprovacaoTituloPagarDetalhe (F_AprovacaoTituloPagarDetalhe), "Detalhes da Devolução": the goods
// return behind one receivable title: order, invoices, title and agent; the title's collection
// instructions; the returned items with their discounts, reasons and commission discounts; and the
// agent's commission account for the order. It writes nothing.
//
// Two modes (titulo_historico): the payment-approval list hands over its current title, company and a
// way to restart its refresh (`aprovacao`); the re-billing order editor hands over the title current in
// its caller and its order (`titulo_caller`, `pedido_historico`).

#include "framework/C_Consult_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"
#include "sales/returns/zorda_returns_export.h"

#include <functional>

namespace zorda::sales::returns {

using namespace zorda::ui;

// What the payment-approval list offers: its current title and company, and its refresh timer.
struct AprovacaoTituloPagar {
  double codigo_empresa = 0;
  double sequencial_titulo_receber = 0;
  std::function<void()> reativaAtualizacao;
};

class TF_AprovacaoTituloPagarDetalhe;
extern ZORDA_RETURNS_EXPORT LibraryGlobal<TF_AprovacaoTituloPagarDetalhe> F_AprovacaoTituloPagarDetalhe;

class ZORDA_RETURNS_EXPORT TF_AprovacaoTituloPagarDetalhe : public zorda::framework::TF_Consult_Form {
 public:
  explicit TF_AprovacaoTituloPagarDetalhe(TComponent* owner);
  ~TF_AprovacaoTituloPagarDetalhe() override;
  const char* className() const override { return "TF_AprovacaoTituloPagarDetalhe"; }

  TDBText* DBText_Pedido;
  TDBText* DBText_NotaFiscal;
  TDBText* DBText_Titulo;
  TDBText* DBText_Agente;
  TPageControl* PageControl1;
  TTabSheet* TabInstrucoes;
  TTabSheet* TabItens;
  TTabSheet* TabContaCorrente;
  TDBGrid* DBGridInstrucao;
  TDBGrid* DBGridComissao;
  TDBGrid* DBGridContaCorrente;
  TDBText* DBText_ValorPedido;
  TDBText* DBText_ValorComissao;
  TDBText* DBText_ExtornoComissao;
  TPopupMenu* PopupMenu1;
  TMenuItem* TituloReceber1;

  zorda::data::Query Q_Detalhes;
  zorda::data::DataSource DS_Detalhes{&Q_Detalhes};
  zorda::data::Query Q_Instrucao;
  zorda::data::DataSource DS_Instrucao{&Q_Instrucao};
  zorda::data::Query Q_Comissao;
  zorda::data::DataSource DS_Comissao{&Q_Comissao};
  zorda::data::Query Q_ContaCorrente;
  zorda::data::DataSource DS_ContaCorrente{&Q_ContaCorrente};

  // Public fields.
  bool titulo_historico = false;
  AprovacaoTituloPagar aprovacao;   // list mode
  double titulo_caller = 0;         // history mode: the caller's current title
  double pedido_historico = 0;      // history mode: the re-billing order editor's order

  void FormShow(TComponent* Sender) override;
  void b_detalheClick(TComponent* Sender);
  void b_imprimeClick(TComponent* Sender);
};

// The approval list's read-only receivable opener: the list's title in the receivable editor; the
// list's refresh runs again afterwards, also when an error passes through.
ZORDA_RETURNS_EXPORT void AbreTituloReceberConsulta(const AprovacaoTituloPagar& aprovacao, TComponent* owner);

}  // namespace zorda::sales::returns
