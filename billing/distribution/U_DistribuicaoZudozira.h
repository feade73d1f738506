#pragma once
// "Distribuição": a butcher's order of the billing screen's current load divided among the butcher's
// own clients, each distribution with its payment condition and the products and quantities it
// takes; "A Distribuir" shows what is left. TF_DistribuicaoZudoziraDetalhe edits one item.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

class QGridLayout;

namespace zorda::billing {

class TF_DistribuicaoZudozira;

class TF_DistribuicaoZudoziraDetalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_DistribuicaoZudoziraDetalhe(TComponent* owner, TF_DistribuicaoZudozira* principal);
  const char* className() const override { return "TF_DistribuicaoZudoziraDetalhe"; }

  zorda::ui::TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *edtDescricao;
  zorda::ui::TSpeedButton* b_produto;
  zorda::data::DataSource DS_Item;
  zorda::data::Query Q_Disponivel;

  void FormShow(TComponent* Sender) override;
  virtual void DBEdit1Exit(TComponent* Sender);
  virtual void DBEdit2Exit(TComponent* Sender);
  // The order's products with what is left of them; the chosen code goes into "Produto".
  virtual void b_produtoClick(TComponent* Sender);

 protected:
  TF_DistribuicaoZudozira* principal_;
  void abreDisponivel(const QString& codigo);
  // The availability of every product, for the product lookup.
  virtual QString sqlDisponibilidade() const;
  QGridLayout* grade_ = nullptr;
};

class TF_DistribuicaoZudozira : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_DistribuicaoZudozira(TComponent* owner);
  const char* className() const override { return "TF_DistribuicaoZudozira"; }

  zorda::ui::TLabel *lblPedido, *lblAgente, *lblCondicaoPedido, *Label_Cliente, *Label_Condicao;
  zorda::ui::TLabel *lblTituloAgente, *lblDistribuicao;
  zorda::ui::TEdit *Edit_Cliente, *Edit_Condicao, *Edit_Distribuicao;
  zorda::ui::TButton* b_executa;
  zorda::ui::TSpeedButton *b_cliente, *b_Condicao, *b_distribuicao;
  zorda::ui::TSpeedButton* b_desfaz;
  zorda::ui::TDBGrid *DBGrid1, *DBGrid2;
  zorda::ui::TButton *b_adiciona, *b_modifica, *b_exclui;
  TF_DistribuicaoZudoziraDetalhe* F_Detalhe = nullptr;

  zorda::data::Query Q_Pedido;
  zorda::data::Query Q_Produto;
  zorda::data::DataSource DS_Produto;
  zorda::data::Query Q_Distribuicao;
  zorda::data::UpdateSql Upd_Distribuicao;
  zorda::data::Query Q_ItemDistribuicao;
  zorda::data::DataSource DS_ItemDistribuicao;
  zorda::data::UpdateSql Upd_ItemDistribuicao;

  // The load whose order is distributed (the billing screen's current load when shown).
  double romaneio = 0;
  // The quantity of the item being changed before the change (0 while adding).
  double quantidade = 0;
  double sequencial_condicao = 0;
  double sequencial_distribuicao = 0;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) override;
  void B_SairClick(TComponent* Sender) override;
  virtual void Edit_ClienteExit(TComponent* Sender);
  virtual void Edit_CondicaoExit(TComponent* Sender);
  virtual void Edit_DistribuicaoExit(TComponent* Sender);
  virtual void b_executaClick(TComponent* Sender);
  virtual void b_desfazClick(TComponent* Sender);
  virtual void b_adicionaClick(TComponent* Sender);
  virtual void b_modificaClick(TComponent* Sender);
  virtual void b_excluiClick(TComponent* Sender);
  // Lookups of the header (also F3 in their fields): the chosen value goes into the field and the
  // field's exit runs.
  virtual void b_clienteClick(TComponent* Sender);
  virtual void b_CondicaoClick(TComponent* Sender);
  virtual void b_distribuicaoClick(TComponent* Sender);

  virtual void Grava();
  void Cancela();
  void Atualiza();
  double pedido() const;
  double cliente() const;
  // Reports and refuses (one distribution) or deletes (the whole order's) distributions without items.
  void VerificaDistribuicoesSemItens(bool somenteUma, double id);

 protected:
  // The family's forms, each under its own name.
  TF_DistribuicaoZudozira(TComponent* owner, const QString& name);
  void AbreDistribuicao(double id, double cliente, double pedido);
  void AbreItensDistribuicao(double id);
  double PreencheDistribuicao(const QString& condicao, double cliente);
  bool LocalizaDistribuicaoCliente(double cliente, double pedido);
  void exigeCliente();
  // Posts the header being edited and applies it in a transaction (rolled back, with the cached
  // change dropped, on any error); then reopens it for the distribution shown.
  void postaDistribuicao();
  // The item dialog of this family (made once at creation).
  virtual TF_DistribuicaoZudoziraDetalhe* criaDetalhe();
  // Puts a looked-up value into a header field and runs the field's exit.
  void escolhe(zorda::ui::TEdit* campo, const QVariant& valor);
  QGridLayout* cabecalho_ = nullptr;
};

// The item dialogs' quantity check: what is left of the product plus what the item held before, on
// the decimals (0.7 and 0.1 leave room for 0.8); a typed quantity above it is refused with the warning
// and cut to it.
void LimitaAoDisponivel(zorda::data::Field& quantidade, double disponivel, double anterior);

}  // namespace zorda::billing
