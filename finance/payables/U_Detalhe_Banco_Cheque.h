#pragma once
// The cheque form's position dialogs of the bank registry: each edits the line and column of one
// printed item directly in the current bank row of F_Banco (saved with the bank, never here). "Sair"
// clears the active control first so that a value still being typed reaches the row.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Detalhe_Banco_Cheque : public zorda::framework::TF_Single_Form {
 public:
  // Linha and Coluna bound to the two columns of the item on the bank row of `banco`.
  TF_Detalhe_Banco_Cheque(TComponent* owner, const QString& name, const QString& caption, zorda::data::DataSource* banco,
                          const QString& linha, const QString& coluna);
  const char* className() const override { return "TF_Detalhe_Banco_Cheque"; }

  TDBEdit* DBEdit_Linha;
  TDBEdit* DBEdit_Coluna;

  void FormShow(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;

 protected:
  QWidget* area_;
  bool focoNaLinha_ = true;
};

#define ZORDA_CHEQUE_DIALOGO(Classe)                                                                      \
  class Classe : public TF_Detalhe_Banco_Cheque {                                                         \
   public:                                                                                                \
    using TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque;                                               \
    const char* className() const override { return #Classe; }                                           \
  };
ZORDA_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Valores)
ZORDA_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso)
ZORDA_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso2)
ZORDA_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Nominal)
ZORDA_CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Data)
#undef ZORDA_CHEQUE_DIALOGO

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, zorda::data::DataSource* banco);
  const char* className() const override { return "TF_Detalhe_Banco_Cheque_Ano"; }
  TDBLookupComboBox* DBComboBox_Casas;  // "Qtd. Caracteres": ANO_QUANTIDADE_CASAS
  zorda::data::Query Q_Casas;  // the year lengths: 4 "4 - AAAA", 2 "2 - AA"
  zorda::data::DataSource DS_Casas{&Q_Casas};
  void FormShow(TComponent* Sender) override;
};

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
 public:
  TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, zorda::data::DataSource* banco);
  const char* className() const override { return "TF_Detalhe_Banco_Cheque_Vencimento"; }
  TDBEdit* DBEdit_Descricao;  // DESCRICAO_VENCIMENTO
};

}  // namespace zorda::finance::payables
