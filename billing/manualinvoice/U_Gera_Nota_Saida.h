#pragma once
// "Gera Nota Fiscal" (TF_Gera_Nota_Saida): the manual outgoing invoice. The office cuts the billing
// screen's current load into invoices by hand: "&Gerar Nota" writes an invoice header for the client
// and category typed (and commits it), "&Adiciona" adds the load's products one by one through the
// item dialog "Detalhes do Produto" (TF_Gera_Nota_Saida_Produto), each item taking its weight from
// the load's free weighed batches, which it marks; "&Remove" frees them again. Leaving the screen
// removes the invoices without items and undoes the load's billing when none is left. Opened by the
// billing screen (owner), modally, and released.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/engine/exact.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <vector>

namespace zorda::billing {

using namespace zorda::ui;

class TF_Gera_Nota_Saida;

class TF_Gera_Nota_Saida_Produto : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Gera_Nota_Saida_Produto(TComponent* owner, TF_Gera_Nota_Saida* tela);
  const char* className() const override { return "TF_Gera_Nota_Saida_Produto"; }

  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3;
  TSpeedButton* b_cliente;
  TDBText* DBText_Descricao;
  zorda::data::Query Q_Produto;
  bool sair = false;

  // VALOR_TOTAL of the item from its unit value and weight (or quantity for units), to cents half to even.
  void Valor_Total();
  // The batches the saved item took get DISTRIBUIDO 1 and its id (in the save's transaction).
  void MarcaLotesItemNota(bool Delete);
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  virtual void DBEdit1Exit(TComponent* Sender);
  virtual void b_clienteClick(TComponent* Sender);

 private:
  TF_Gera_Nota_Saida* tela_;
};

class TF_Gera_Nota_Saida : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Gera_Nota_Saida(TComponent* owner);
  const char* className() const override { return "TF_Gera_Nota_Saida"; }

  TSpeedButton *SpeedButton3, *b_Detalhe;
  TEdit *Edit_Numero, *Edit_Romaneio, *Edit2, *Edit3;
  TLabel *lbl_cliente, *lbl_categoria, *lbl_peso_distribuido, *lbl_total_pecas, *lbl_total_quilos;
  TcxDateEdit *AdrockDateTimeEdit2, *AdrockDateTimeEdit1;
  TSpeedButton *b_cliente, *b_categoria, *b_executa, *SpeedButton1, *SpeedButton2;
  TCheckBox* CheckBox_Pauta;
  TDBGrid *DBGrid1, *DBGrid2;

  zorda::data::Query Q_Pedido;
  zorda::data::Query Q_Item_Pedido;
  zorda::data::DataSource DS_Item_Pedido{&Q_Item_Pedido};
  zorda::data::Query Q_Item_Saida;
  zorda::data::DataSource DS_Item_Saida{&Q_Item_Saida};
  zorda::data::UpdateSql Upd_Item_Saida;
  zorda::data::Query Q_Peso_Romaneio;
  zorda::data::Query Q_Parametros;

  // The load worked on (the billing screen's current one) and its company, carrier and distribution.
  double romaneio = 0;
  double empresa = 0;
  double transportadora = 0;
  QString distribuir;

  void AtivaQuery();
  void Atualiza_Totais();
  void Atualiza_Pesos();
  double notaSaida() const { return nota_saida; }
  // Leaving undid the load's billing: no invoice was left.
  bool desfeito = false;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  virtual void b_executaClick(TComponent* Sender);
  virtual void SpeedButton1Click(TComponent* Sender);
  virtual void SpeedButton2Click(TComponent* Sender);
  virtual void SpeedButton3Click(TComponent* Sender);
  virtual void b_DetalheClick(TComponent* Sender);
  virtual void b_clienteClick(TComponent* Sender);
  virtual void b_categoriaClick(TComponent* Sender);
  virtual void Edit2Exit(TComponent* Sender);
  virtual void Edit3Exit(TComponent* Sender);
  virtual void Q_Item_SaidaNewRecord(zorda::data::DataSet& DataSet);
  virtual void Q_Item_SaidaBeforePost(zorda::data::DataSet& DataSet);
  virtual void Q_Item_SaidaAfterPost(zorda::data::DataSet& DataSet);

 private:
  friend class TF_Gera_Nota_Saida_Produto;
  void tributacao();
  // The billing screen that opened it (its owner), else the library's.
  class TF_Faturamento* faturamento() const;
  QDate dataFaturamento() const;
  // The batches an item takes: free ones of the order item, or of the load's items of a product.
  // Their weights summed as the decimals they are.
  struct Lotes {
    ora::Exact bruto, tara;
    std::vector<double> ids;
  };
  // Takes the first free batches while their count stays within `limite` (ROWNUM <= limite).
  void tomaLotes(Lotes& l, const QString& sql, const QString& chave, double valor, double limite, double produto = 0);
  double nota_saida = 0;
  double item_saida = 0;
  double item_saida_produto = 0;
  double peso_bruto = 0, peso_liquido = 0;
  int utiliza_nfe = 0, tipo_ambiente = 0;
  std::vector<double> lotesDoItem_;  // the batches of the item being saved
  TF_Gera_Nota_Saida_Produto* dialogo_ = nullptr;  // the item dialog while it is open
};

}  // namespace zorda::billing
