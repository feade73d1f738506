#pragma once
// TF_ExportacaoProdutosExpedidos (F_ExportacaoProdutosExpedidos), "Exportação de Produtos Expedidos":
// moves shipped boxes (ZORDA_VEN.ITEM_PEDIDO_LOTE) from the items of one order (origin) to the items
// of another (destination) or back, each order in this database ("LOCAL") or behind the database link
// MASTER ("REMOTO"), and records every move in ZORDA_VEN.CONTROLE_ETIQUETA (moving a box back deletes
// its record). Used by a user, by the goods-return wizard (executandoDevolucao) and by the NF-e
// cancellation (SetarPedidoOrigemDestino / DesfazerTransferenciaPedidoOrigemDestino).
//
// A transfer commits only a transaction it started itself; inside a caller's transaction it works
// under a savepoint and leaves the decision to the caller.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "sales/returns/zorda_returns_export.h"

namespace zorda::sales::returns {

using namespace zorda::ui;

class TF_ExportacaoProdutosExpedidos;
extern ZORDA_RETURNS_EXPORT LibraryGlobal<TF_ExportacaoProdutosExpedidos> F_ExportacaoProdutosExpedidos;

class ZORDA_RETURNS_EXPORT TF_ExportacaoProdutosExpedidos : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_ExportacaoProdutosExpedidos(TComponent* owner);
  ~TF_ExportacaoProdutosExpedidos() override;
  const char* className() const override { return "TF_ExportacaoProdutosExpedidos"; }

  TGroupBox *GroupOrigem, *GroupDestino;
  TEdit *nedtPedOrigem, *nedtPedDestino, *Edt_ItemOrigem, *Edt_ItemDestino;
  TLabel *lblPedidoOrigem, *lblPedidoDestino, *lblItemOrigem, *lblItemDestino;
  TSpeedButton *btnPesquisaPedOrigem, *btnPesquisaPedDestino, *btnPesquisaItemOrigem, *btnPesquisaItemDestino;
  TPanel *pnlOrigem, *pnlDestino, *pnlBotoes;
  TButton *btnOrigemDestino, *btnOrigemDestinoTodos, *btnDestinoOrigem, *btnDestinoOrigemTodos;
  TDBGrid *grdOrigem, *grdDestino;
  zorda::data::Query Q_Origem, Q_Destino;
  zorda::data::DataSource DS_Origem{&Q_Origem}, DS_Destino{&Q_Destino};

  // Public state (see the header comment).
  double pedidoOrigemAntigo = 0, pedidoDestinoAntigo = 0;
  double nSeqItemPedidoOrigem = 0, nSeqItemPedidoDestino = 0;
  double nTodos = 0;
  QString link_PedidoOrigem, link_PedidoDestino;
  bool vSimilarComposicao = true;
  bool vDesfazerTransferenciaPedido = false;
  bool executandoDevolucao = false;
  bool executandoCancelamentoNFe = false;
  bool vFinalizadaTransferencia = false;

  void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void nedtPedOrigemExit(TComponent* Sender);
  void nedtPedDestinoExit(TComponent* Sender);
  void Edt_ItemOrigemExit(TComponent* Sender);
  void Edt_ItemDestinoExit(TComponent* Sender);
  void btnOrigemDestinoClick(TComponent* Sender);
  void btnOrigemDestinoTodosClick(TComponent* Sender);
  void btnDestinoOrigemClick(TComponent* Sender);
  void btnDestinoOrigemTodosClick(TComponent* Sender);
  void PesquisaPedidoOrigem();
  void PesquisaPedidoDestino();
  void PesquisaItemOrigem();
  void PesquisaItemDestino();
  // The arrows' states from the two lists.
  void AtualizaBotoes();

 private:
  struct Lado;
  Lado lado(bool origem);
  void erro(const QString& mensagem, QWidget* foco);
  void pedidoExit(bool origem);
  void itemExit(bool origem);
  void abreLista(bool origem, const QString& link, double codigoProduto);
  bool composicaoOuSimilar(double pedido, const QString& link, bool avisa);
  void Transferir(TDBGrid* grid, zorda::data::Query& origem, bool todos, const QString& linkOrigem, const QString& linkDestino,
                  double itemDestino, double pedidoDestino, double pedidoOrigem);
  void reabreListas();
  void liberaListas(TDBGrid* grid, zorda::data::Query& origem);
  void logicaExibicao(bool exibindo);
  double numero(TEdit* e) const;
};

}  // namespace zorda::sales::returns
