#pragma once
// TF_Entidade2_Fornecedor_ContasBancarias, "Contas Bancárias": the editor of one bank account of the
// supplier's entity, over the supplier form's Q_ContaCorrenteEntidade (the base editor's new, change
// and delete). The account is the supplier's own or another party's (an active supplier) that
// receives the payment; that party's payment data become the account. While the editor lives, the
// list's new-row values, its checks before a post and the write at once are its own.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2_Fornecedor;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Fornecedor_ContasBancarias : public zorda::framework::TF_DetailGrid5 {
 public:
  // Owner: the supplier form, whose bank-account list the controls show.
  explicit TF_Entidade2_Fornecedor_ContasBancarias(TF_Entidade2_Fornecedor* owner);
  ~TF_Entidade2_Fornecedor_ContasBancarias() override;
  const char* className() const override { return "TF_Entidade2_Fornecedor_ContasBancarias"; }

  TDBCheckBox* chkTerceiro;
  TGroupBox *pnlFavorecido, *pnlConta;
  TDBRadioGroup *rdgTipo, *rdgAtiva, *rdgTipoFavorecido;
  TDBEdit *edtFavorecido, *DBEdit6, *edtCnpjCpf, *DBEdit1, *txtBanco, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;
  TSpeedButton *btnFavorecido, *b_pesquisaBanco;
  TLabel* Label9;

  void FormShow(TComponent* Sender) override;
  // "CNPJ" or "CPF" and its mask, by the holder's person type.
  void RegraDocumento();
  // The holder's edits by "Terceiro(Favorecido)".
  void RegraFavorecido();
  void edtFavorecidoExit(TComponent* Sender);
  void DBEdit1Exit(TComponent* Sender);

 private:
  TF_Entidade2_Fornecedor* fornecedor_;
  zorda::data::Query& contas_;
  std::list<zorda::framework::TCampoCodigo> campos_;
  QVariant favorecidoGravado_;
  void depoisDeInserir(zorda::data::DataSet& ds);
  void antesDeGravar(zorda::data::DataSet& ds);
};

}  // namespace zorda::entities
