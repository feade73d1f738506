#pragma once
// TF_NotaEntradaDetalheItemAdicao_Novo (F_NotaEntradaDetalheItemAdicao_Novo), "Adição": the record
// editor of one addition of an inbound item's import declaration, over the item editor's Q_Adicao.
// The manufacturer is typed as a supplier code and stored as that supplier's entity id.

#include "framework/C_DetailGrid5.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_NotaEntradaDetalheItemAdicao_Novo : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item);
  const char* className() const override { return "TF_NotaEntradaDetalheItemAdicao_Novo"; }

  TDBEdit* DBEdit1;  // NUMERO_ADICAO, at most 3 characters
  TDBEdit* DBEdtCodFabricante;  // CODIGO_FORNECEDOR of the manufacturer
  TSpeedButton* B_CodFabricante;
  TDBText* DBTxtEsportador;  // RAZAO_SOCIAL_FABRICANTE
  TDBEdit* DBEdit3;  // DESCONTO

  void FormShow(TComponent* Sender) override;
  // The active supplier of the typed code: its name and entity id, both cleared when there is none.
  void DBEdtCodFabricanteExit(TComponent* Sender);
  void B_CodFabricanteClick(TComponent* Sender);

 private:
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
};

// The active suppliers as the exporter's and the manufacturer's lookups list them ("Código" first).
QString listaFornecedoresAtivos();
// The active supplier of a typed code: its name and entity id; false when the code is no number or
// no active supplier has it.
bool fornecedorAtivo(const QString& codigo, QVariant& razao, QVariant& entidade);

extern LibraryGlobal<TF_NotaEntradaDetalheItemAdicao_Novo> F_NotaEntradaDetalheItemAdicao_Novo;

}  // namespace zorda::purchasing::inbound
