#pragma once
// "Detalhes Nota Fiscal" (TF_Faturamento_Nota_Saida, F_Faturamento_Nota_Saida): the record editor of
// one outgoing invoice of the billed-invoice list. It has no header query of its own: its main table
// is the list's Q_Nota_Fiscal and the header controls are bound to the list's DS_Nota_Fiscal, so the
// invoice's save is the list query's. Here: the items (with the item editor), transport, the totals
// by billing method, the discounts, the taxation and the receivable titles. Created by the list and
// released with it; it creates and releases the item editor.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada;
class TF_Faturamento_Nota_Saida_Item;

class TF_Faturamento_Nota_Saida : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Faturamento_Nota_Saida(TComponent* owner, TF_Nota_Faturada* lista);
  ~TF_Faturamento_Nota_Saida() override;
  const char* className() const override { return "TF_Faturamento_Nota_Saida"; }

  // ---- header
  TPanel* Panel_Cabecalho;
  TDBEdit *DBEdit_Nota, *DBEdit_Especie, *DBEdit_Serie, *DBEdit_Pedido, *DBEdit_Cliente, *DBEdit_Categoria;
  TSpeedButton *b_pedido, *b_cliente, *b_categoria;
  TDBText *DBText_RazaoSocial, *DBText_Categoria;
  TDBDateEdit *DBDate_Emissao, *DBDate_Saida;
  TLabel *Label_Selo, *Label_SeloDigito, *Label_SeloSerie;
  TDBEdit *DBEdit_SeloNumero, *DBEdit_SeloDigito, *DBEdit_SeloSerie;
  TPageControl* PageControl1;
  TTabSheet *TS_Itens, *TS_Transporte, *TS_Valores, *TS_Titulos;
  // ---- "&Itens"
  TDBGrid* DBGrid_Itens;
  TPanel* Panel_BotoesItens;
  TSpeedButton *b_adiciona_item, *b_modifica_item, *b_exclui_item;
  TDBEdit *DBEdit_EspecieVolumes, *DBEdit_QuantidadeVolumes, *DBEdit_Marca, *DBEdit_PesoLiquido, *DBEdit_PesoBruto;
  TDBText* DBText_TotalProdutos;
  TDBMemo* DBMemo_ObservacaoCorpo;
  // ---- "Trans&porte"
  TDBEdit *DBEdit_Transportadora, *DBEdit_Frete, *DBEdit_AliquotaFrete;
  TSpeedButton* b_transportadora;
  TDBText* DBText_Transportadora;
  TDBRadioGroup* DBRadio_TipoFrete;
  // ---- "&Valores"
  TLabel *lbl_produtos, *lbl_descontos, *lbl_total;
  TDBGrid* DBGrid_Descontos;
  TPanel* Panel_BotoesDescontos;
  TSpeedButton *b_adiciona_desconto, *b_modifica_desconto, *b_exclui_desconto;
  TDBGrid* DBGrid_Tributacao;
  TSpeedButton* b_gerar;
  TDBMemo* DBMemo_Observacoes;
  // ---- "Tít&ulos"
  TEdit *Edit_Especie, *Edit_Agente, *Edit_Condicao;
  TSpeedButton *b_especie, *b_agente, *b_condicao;
  TLabel *lbl_especie, *lbl_agente, *lbl_condicao;
  TDBGrid* DBGrid_Titulos;
  TSpeedButton *b_gera_titulos, *b_adiciona_titulos, *b_modifica_titulos;
  // ---- menus: the hidden items that switch tabs, and the grids' popups (each item acts through its
  // button, only while that button is enabled)
  TMainMenu* MainMenu1;
  TMenuItem *Itens1, *Transporte1, *Valores1, *Titulos1;
  TPopupMenu* PopupMenu_Itens;
  TMenuItem *AdicionaItem1, *ModificaItem1, *ExcluiItem1;
  TPopupMenu* PopupMenu_Descontos;
  TMenuItem *AdicionaDesconto1, *ModificaDesconto1, *ExcluiDesconto1;
  TPopupMenu* PopupMenu_Titulos;
  TMenuItem *GerarTitulos1, *AdicionarTitulos1, *ModificarTitulos1;

  // ---- data
  zorda::data::Query Q_Item_Saida;
  zorda::data::DataSource DS_Item_Saida{&Q_Item_Saida};
  zorda::data::UpdateSql Upd_Item_Saida;
  zorda::data::Query Q_Desconto_Nota;
  zorda::data::DataSource DS_Desconto_Nota{&Q_Desconto_Nota};
  zorda::data::UpdateSql Upd_Desconto_Nota;
  zorda::data::Query Q_Tributacao_Saida;
  zorda::data::DataSource DS_Tributacao_Saida{&Q_Tributacao_Saida};
  zorda::data::Query Q_Totais;
  zorda::data::Query Q_Titulos;
  zorda::data::DataSource DS_Titulos{&Q_Titulos};
  zorda::data::Query Q_Total_Desconto;

  TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item;

  double item_saida = 0;  // the item being deleted
  QString numero_pedido;  // the order number when the editor was shown
  int plano_contas_unificado = 0;

  // ---- routines
  // The invoice's totals, by business line and billing method, into the list's row.
  void Atualiza_Totais();
  // For viewing: the freight, item, number, date, order, client, category and discount controls off.
  void DesabilitaAlteracoes();
  // The client's latest blocking entry is a block.
  bool ClienteBloqueado(double cliente) const;
  TF_Nota_Faturada* lista() const { return lista_; }
  // "FRIG" or "SOAP" (the invoice's company).
  bool frigorifico() const;

  // ---- handlers
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  // A blocked client's invoice is not saved: the same message as leaving the client field.
  void Grava() override;
  virtual void DBEdit_PedidoExit(TComponent* Sender);
  virtual void DBEdit_ClienteExit(TComponent* Sender);
  virtual void DBEdit_CategoriaExit(TComponent* Sender);
  virtual void DBEdit_TransportadoraExit(TComponent* Sender);
  virtual void b_pedidoClick(TComponent* Sender);
  virtual void b_clienteClick(TComponent* Sender);
  virtual void b_categoriaClick(TComponent* Sender);
  virtual void b_transportadoraClick(TComponent* Sender);
  virtual void b_adiciona_itemClick(TComponent* Sender);
  virtual void b_modifica_itemClick(TComponent* Sender);
  virtual void b_exclui_itemClick(TComponent* Sender);
  virtual void b_gerarClick(TComponent* Sender);
  virtual void b_adiciona_descontoClick(TComponent* Sender);
  virtual void b_modifica_descontoClick(TComponent* Sender);
  virtual void b_exclui_descontoClick(TComponent* Sender);
  virtual void b_gera_titulosClick(TComponent* Sender);
  virtual void b_adiciona_titulosClick(TComponent* Sender);
  virtual void b_modifica_titulosClick(TComponent* Sender);
  virtual void Q_Item_SaidaNewRecord(zorda::data::DataSet& DataSet);
  virtual void Q_Item_SaidaBeforePost(zorda::data::DataSet& DataSet);
  virtual void Q_Item_SaidaAfterPost(zorda::data::DataSet& DataSet);
  virtual void Q_Item_SaidaAfterDelete(zorda::data::DataSet& DataSet);
  virtual void Q_Desconto_NotaBeforePost(zorda::data::DataSet& DataSet);
  virtual void Q_Desconto_NotaAfterPost(zorda::data::DataSet& DataSet);

 private:
  void buildLayout();
  void buildMenus();
  void buildQueries();
  double sequencialNota() const;
  QString calculoFaturamento() const;
  // The invoice saved when it is being edited or inserted, and put back in edit state.
  void gravaNota();
  // "ZORDA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B" and its commit, the list reopened (unit method).
  void calculaPesoB();
  void abreItens();
  void abreTitulos();
  void registraItem(const QString& acao, const QString& tipo);
  void habilitaControles();
  void mostraTotais();

  TF_Nota_Faturada* lista_;
  bool sqlMetodoC_ = false;
};

}  // namespace zorda::billing
