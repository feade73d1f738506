#pragma once
// TF_Nota_Entrada_Detalhe_Ordem_Novo (F_Nota_Entrada_Detalhe_Ordem_Novo), "Detalhes Ordem Compra":
// the record editor of one purchase order an inbound invoice delivers, on the header's
// Q_Ordem_Compra_Entregue. The order is typed by its document number (NUMERO_ORDEM) or chosen among the
// open orders of the supplier family; saving the link generates the invoice's items from that order
// and takes the invoice's totals from all its linked orders. Created and released with the header.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/menus.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Ordem_Novo"; }

  TDBEdit* DBEdtOrdem;  // NUMERO_ORDEM, "Ordem Compra"
  TSpeedButton* btnOrdem;
  TMenuItem* SaiOrdem1;  // hidden, Enter: the order field's exit
  TLabel *lblData, *lblProcesso, *lblValor;

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  virtual void btnOrdemClick(TComponent* Sender);
  virtual void DBEdtOrdemExit(TComponent* Sender);
  // The invoice's items generated from the current link, when the system and the header ask for it.
  void GeraItemEntrada();
  // TOTAL_PRODUTOS, VALOR_SERVICO, VALOR_IPI and, where they apply, DESCONTOS and
  // DESPESAS_ACESSORIAS taken from every order the invoice delivers.
  void atualizaDados();
  // The supplier family's condition on ZORDA_MAT.FORNECEDOR "FO" (bound :FORNECEDOR, the invoice's
  // supplier) and the index factor of the order "O" on the invoice's emission date (bound :EMISSAO).
  static QString familiaFornecedor();
  static QString fatorIndice();

 private:
  void limpaRotulos();
  // The generation block for one order, in a transaction of its own unless one is open.
  void geraItens(const QVariant& nota, const QVariant& ano, const QVariant& numero);
  zorda::data::DataSource DS_Ordem;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Ordem_Novo> F_Nota_Entrada_Detalhe_Ordem_Novo;

}  // namespace zorda::purchasing::inbound
