#pragma once
// TF_DevolucaoMercadoriaAssistente (F_DevolucaoMercadoriaAssistente), "Assistente - Devolução
// Mercadoria": the goods-return wizard. The host's return screen prepares the return (the returned
// invoice, the work list of returned items, the kind of return) and shows the wizard modally with the
// return in progress; the wizard asks for the reason, registers the return, launches the follow-up the
// kind calls for (a payable title paying the customer back, for the kinds that have one here) and
// writes back whether the return was concluded. It opens, commits and rolls back no transaction: what
// it writes stays in the caller's transaction, which the caller commits or undoes.

#include "platform/data/dataset.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "sales/returns/zorda_returns_export.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QString>
#include <functional>

class QStackedWidget;

namespace zorda::sales::returns {

using namespace zorda::ui;

// The goods return in progress, as the host's return screen offers it.
struct DevolucaoEmAndamento {
  // Read.
  int modalidade_devolucao = 0;  // 0 "Devolução" ... 8 "Devolução com Abatimento Outra Venda"
  int extensao_devolucao = 0;    // 0 "Parcial", 1 "Integral"
  bool quebra_peso = false;
  double empresa_devolucao = 0;
  double pedido_devolvido = 0;
  double nota_devolvida = 0;
  double pedido_agrupado = 0;  // 1: invoiced inside a grouped distribution of orders (the return chosen by order)
  double cliente_devolucao = 0;
  double fornecedor_cliente = 0;  // the payee of a payable title
  double valor_devolucao = 0;
  // The work list: SEQUENCIAL_PRODUTO, QUANTIDADE, DESCONTO per returned product.
  zorda::data::DataSet* itens_devolvidos = nullptr;
  QString sql_titulos_abertos;
  // The return screen's open-titles text for the settlement of its titles: in the form of the
  // settlement screen's own (the view of open titles with the fine, interest and updated value at
  // :data_base, :empresa and :local, taking the appended client and month lines).
  QString sql_titulos_liquidacao;
  // The return's totals and the returned order's composition, which the collection instructions of
  // the return read (their complements and the closing check of an integral return).
  double total_geral = 0;
  double total_desconto = 0;
  double total_desconto_2 = 0;
  double total_valor_icms_st = 0;
  double desconto_sobrepreco = 0;
  QString composicao;
  // The company's row of ZORDA_FIN.PARAMETROS (instruction codes).
  zorda::data::DataSet* parametros_financeiros = nullptr;
  QString placa_devolucao, lacre_devolucao, transportadora_devolucao;
  // Removes the current row of the work list.
  std::function<void()> remove_item;
  // Written.
  double id_devolucao_pedido = 0;
  bool devolucao_concluida = false;
  int assistente_ativo = 0;
};

// One page of the page book: its panel and its bottom bar.
struct PaginaAssistente {
  TPanel* painel = nullptr;
  TLabel* texto = nullptr;
  TButton* cancelar = nullptr;
  TButton* voltar = nullptr;
  TButton* avancar = nullptr;
};

// What the checks of the re-billing order header read of the editor that edits it (the editor's
// public fields and controls); without an editor none of its filters applies.
struct EditorPedidoDevolucao {
  QString vFiltro_digitacao_pedido;  // "R" sales region, "E" sales team
  int especie_pagamento_cliente = 0;  // non-zero: the customer has collection species of its own
  int visualizar_pedidos = 0;  // VISUALIZAR_PEDIDOS of the user's permissions row
  std::function<bool()> tabelaPrecoHabilitada;  // whether the price-table button is enabled now (none: enabled)
  std::function<void()> focaEquipeVenda;  // focuses the sales-team edit
};

class TF_DevolucaoMercadoriaAssistente;
extern LibraryGlobal<TF_DevolucaoMercadoriaAssistente> F_DevolucaoMercadoriaAssistente;

class ZORDA_RETURNS_EXPORT TF_DevolucaoMercadoriaAssistente : public TForm {
 public:
  TF_DevolucaoMercadoriaAssistente(TComponent* owner, DevolucaoEmAndamento* devolucao);
  ~TF_DevolucaoMercadoriaAssistente() override;
  const char* className() const override { return "TF_DevolucaoMercadoriaAssistente"; }

  static constexpr int kPaginas = 12;
  PaginaAssistente Paginas[kPaginas];
  QStackedWidget* Notebook1;
  // Page 0.
  TButton* B_GerarPedido;
  // Pages 1, 5, 9.
  TButton* B_Instrucao;
  TButton* B_BaixaTitulo;  // "&Baixa Título" of page 1
  TButton* B_Instrucao5;
  TButton* B_Instrucao9;
  TButton* B_TituloPagar9;
  // Page 4.
  TButton* b_Pedido;
  // Page 6.
  TEdit* CurrencyEdit1;
  TButton* B_PesquisaMotivo;
  TButton* B_Motivo;
  TLabel* lblDescricaoMotivo;
  // Page 7.
  TButton* B_TituloReceber;
  // Page 8.
  TButton* b_ExpExpedidos;
  TButton* b_ExpManual;
  // Page 10.
  TEdit* CurrencyEdit2;
  TButton* B_PesquisaPedido;
  // Page 11.
  TRadioGroup* cxRadioGroup1;

  zorda::data::Query Q_PedidoAgrupado;
  zorda::data::Query Q_Verifica_Categoria;
  zorda::data::Query Q_ValidaPedido;
  // The re-billing order record: the order header the re-billing order editor edits.
  zorda::data::Query Q_Pedido;
  zorda::data::DataSource DS_Pedido{&Q_Pedido};
  zorda::data::UpdateSql UPD_Pedido;
  zorda::data::Query I_OcorrenciaPedido;
  EditorPedidoDevolucao* editorPedido = nullptr;

  // Public fields.
  double v_controla_numeracao_pedido = 0;
  double pedido = 0;
  double sequencial_pedido_abatimento = 0;
  bool titulo_devolucao = false;
  bool atualiza_item = false;
  double gerou_titulo = 0;
  QString tipo_devolucao;

  void FormShow(TComponent* Sender) override;
  int paginaAtual() const;
  void mostraPagina(int pagina);

  // The bottom bar of a page.
  void AvancarClick(int pagina);
  void VoltarClick(int pagina);
  void CancelarClick(int pagina);
  // The reason (page 6): the code typed, validated as the field is left.
  void ValidaMotivo();
  void PesquisaMotivoClick();
  // The reason registry, shown modally.
  void MotivosClick();
  // "&Gerar Pedido": the re-billing order editor on a new row of Q_Pedido.
  void GerarPedidoClick();
  // The abatement order (page 10).
  void PesquisaPedidoClick();
  void ValidaPedidoAbatimento(double pedidoAbatimento);
  // "&Atualiza Pedido Devolvido".
  void B_GerarPedidoClick(TComponent* Sender);
  // The payable title step from page 0, 9 or 11.
  void TituloPagar(int pagina);
  // The instruction step from page 1, 5 or 9.
  void Instrucao(int pagina);
  void B_BaixaTituloClick(TComponent* Sender);
  // The instruction the kind of return calls for (ZORDA_FIN.INSTRUCAO_COBRANCA code; empty: none).
  QString instrucaoDaDevolucao() const;
  // The order whose titles receive the instructions.
  double pedidoDasInstrucoes();
  int motivo() const;
  // Q_Pedido on one order (closed and reopened).
  void abrePedido(double sequencialPedido);
  void Q_PedidoAfterOpen();
  void Q_PedidoAfterInsert();
  void Q_PedidoBeforePost();
  DevolucaoEmAndamento* devolucao() const { return devolucao_; }
  // "Exportação dos Produtos Expedidos" (page 8).
  void ExpExpedidosClick();

 private:
  bool categoriaBonificacao();
  void preparaPedido();
  void conclui(int pagina);
  void registra();
  void recusaTela(const QString& acao, const QString& caption, const QString& classe);
  DevolucaoEmAndamento* devolucao_;
};

}  // namespace zorda::sales::returns
