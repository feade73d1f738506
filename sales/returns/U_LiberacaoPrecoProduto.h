#pragma once
// TF_LiberacaoPrecoProduto (F_LiberacaoPrecoProduto), "Planilha de Liberação": releases prices for
// many products at once for one company, representative, client, price table and payment condition
// over a date range. It always lists the default products (TF_LiberacaoPrecoProdutoPadrao keeps
// them) at the table's minimum price and lets the user add others; each saved row rewrites or adds
// the releases of ZORDA_VEN.LIBERACAO_PRECO for the key and dates and commits at once.
//
// The sheet writes, deletes and prices for the company chosen in dblEmpresa, the one whose releases
// it shows; with "<Todas>" the key is incomplete and nothing can be typed.

#include "framework/C_Form5.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "sales/returns/zorda_returns_export.h"

namespace zorda::sales::returns {

using zorda::ui::TComponent;

class TF_LiberacaoPrecoProduto;
extern ZORDA_RETURNS_EXPORT zorda::ui::LibraryGlobal<TF_LiberacaoPrecoProduto> F_LiberacaoPrecoProduto;

class ZORDA_RETURNS_EXPORT TF_LiberacaoPrecoProduto : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_LiberacaoPrecoProduto(TComponent* owner);
  ~TF_LiberacaoPrecoProduto() override;
  const char* className() const override { return "TF_LiberacaoPrecoProduto"; }

  // The sheet's key (0 = not chosen).
  double v_codigo_empresa = 0;
  double v_codigo_representante = 0;
  double v_codigo_cliente = 0;
  double v_sequencial_tabela_preco = 0;
  double v_sequencial_condicao_pagamento = 0;
  double v_variacao_unidade_vendida = 0;

  zorda::data::Query QEmpresa;
  zorda::data::DataSource DS_Empresa{&QEmpresa};
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_Produtos;
  zorda::data::DataSource DS_Produtos{&Q_Produtos};

  zorda::ui::TDBLookupComboBox* dblEmpresa;
  zorda::framework::TNumEdit* NumEdit2;  // client's entity code
  zorda::ui::TSpeedButton* SpeedButton8;  // "Pesquisa Clientes"
  zorda::ui::TLabel* lblCliente;
  zorda::framework::TNumEdit* NumEdit1;  // representative's entity code
  zorda::ui::TSpeedButton* SpeedButton2;  // "Pesquisa Representantes"
  zorda::ui::TLabel* lblRepresentante;
  zorda::ui::TEdit* NumEdit3;  // table number
  zorda::ui::TSpeedButton* SpeedButton3;  // "Pesquisa Tabela de Preços"
  zorda::ui::TLabel* lblTabela;
  zorda::ui::TEdit* NumEdit4;  // condition code
  zorda::ui::TSpeedButton* SpeedButton4;  // "Pesquisa Condições de Pagamento"
  zorda::ui::TLabel* lblCondicao;
  zorda::ui::TCheckBox* CheckBox1;  // "Rede"
  zorda::ui::TcxDateEdit* AdrockDateTimeEdit1;  // start
  zorda::ui::TcxDateEdit* AdrockDateTimeEdit2;  // end
  zorda::ui::TSpeedButton* b_execute;
  zorda::ui::TMenuItem* Execute1;  // "Execute", F9
  zorda::ui::TcxGridDBTableView* DTVProduto;
  zorda::ui::TSpeedButton* B_Adiciona;
  zorda::ui::TSpeedButton* B_Exclui;
  zorda::ui::TSpeedButton* b_produtos;  // "Produtos Padrão"
  zorda::ui::TLabel* lblRodape;  // the bottom bar

  void FormShow(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void NumEdit1Exit(TComponent* Sender);
  void NumEdit2Exit(TComponent* Sender);
  void NumEdit3Exit(TComponent* Sender);
  void NumEdit4Exit(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  void SpeedButton8Click(TComponent* Sender);
  void SpeedButton3Click(TComponent* Sender);
  void SpeedButton4Click(TComponent* Sender);
  void b_executeClick(TComponent* Sender);
  void dblEmpresaClick(TComponent* Sender);
  void CheckBox1Click(TComponent* Sender);
  void B_AdicionaClick(TComponent* Sender);
  void B_ExcluiClick(TComponent* Sender);
  void b_produtosClick(TComponent* Sender);
  void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(TComponent* Sender);
  void DTVProdutoFocusedItemChanged(int Column);
  // Tab or Enter on "Comissão" while a row is being added: saves it and starts another.
  void quickEntry(int Column, int& Key);

  void Q_ProdutosBeforeOpen(zorda::data::DataSet& DataSet);
  void Q_ProdutosAfterOpen(zorda::data::DataSet& DataSet);
  void Q_ProdutosAfterScroll(zorda::data::DataSet& DataSet);
  void Q_ProdutosAfterInsert(zorda::data::DataSet& DataSet);
  void Q_ProdutosBeforePost(zorda::data::DataSet& DataSet);

  // Representative, client and table all known (and a company, not "<Todas>").
  bool chaveCompleta() const;
  double empresaSelecionada() const;
  int liberarPorQuantidade() const;  // LIBERAR_PRECO_ACORDO_QTDE_NEG of the selected company

 private:
  void CarregaProdutoPlanilha();
  void quantidadeDigitada();
  void gravaPendente();
  void recarrega();
  void ajustaPesoMinimo();
  void carregaParametros();
  void bindChave(zorda::data::Query& q);
  bool carregandoProduto_ = false;
};

}  // namespace zorda::sales::returns
