#pragma once
// TF_AdicionaPedidoRomaneio, "Adiciona Pedido ao Romaneio": builds a load from the loadable orders of
// the order list's company (the orders the list handed over under key 2, else those of its period
// and team or region), removes orders from it, moves them in the loading sequence and sends the load
// to expedition. It reads the list through F_DigitacaoPedido.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

// The loadable orders' statement: by team or by region, of the load screen or of the loading-order one.
// With `filtroEntrega`, the delivery-date variant: the emission period always applies, the delivery
// date lies between :DATA_INICIAL_FILTRO and :DATA_FINAL_FILTRO, and the list's hand-over is not read.
QString sqlPedidosCarregaveis(bool equipe, bool carregamento, bool filtroEntrega = false);
// The orders of the load on screen (:CODIGO_EMPRESA, :ROMANEIO), of the load screen or the loading-order one.
QString sqlPedidosDoRomaneio(bool carregamento);

class TF_AdicionaPedidoRomaneio : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_AdicionaPedidoRomaneio(TComponent* owner);
  ~TF_AdicionaPedidoRomaneio() override;
  const char* className() const override { return "TF_AdicionaPedidoRomaneio"; }

  zorda::ui::TSpeedButton *b_enviar, *b_Romaneio;
  zorda::ui::TEdit* Edit1;  // observations written when the load is sent
  zorda::ui::TCheckBox* chkMeusPedidos;
  // The delivery-date filter of the order grid.
  zorda::ui::TCheckBox* CHK_FiltroData;
  zorda::ui::TDateTimePicker *EDT_DataInicial, *EDT_DataFinal;
  zorda::ui::TLabel* lbA;
  zorda::ui::TSpeedButton* B_Filtrar;
  zorda::ui::TRadioGroup* rdgNomeSocialRazaoSocial;  // "Identificar clientes por"
  zorda::ui::TGroupBox *gbPedidos, *gbRomaneio;
  zorda::ui::TDBGrid *DBGrid1, *DBGrid2;
  zorda::ui::TSpeedButton *b_Adiciona_Todos, *b_Adiciona, *b_Remove_Todos, *b_Remove, *b_Sobe, *b_Desce;
  zorda::ui::TLabel *lbQuantidade, *lbPeso;

  zorda::data::Query Q_Pedidos, Q_PedidosEquipe, Q_PedidosRegiao, Q_PedidoEquipeFiltroData, Q_PedidoRegiaoFiltroData, Q_Pedido_Romaneio;
  zorda::data::DataSource DS_Pedidos{&Q_Pedidos}, DS_Pedido_Romaneio{&Q_Pedido_Romaneio};

  QString vFiltro_digitacao_pedido;
  QString FSQLRomaneio;
  int filtrarData_ = 1;  // the emission period applies (no orders handed over by the list)
  bool FIsRegiao = false, FIsEquipe = false;
  QString sequencial_romaneio;
  bool existe_romaneio = false;
  int ordem_carregamento = 0;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void b_AdicionaClick(TComponent* Sender);
  void b_Adiciona_TodosClick(TComponent* Sender);
  void b_RemoveClick(TComponent* Sender);
  void b_Remove_TodosClick(TComponent* Sender);
  void b_SobeClick(TComponent* Sender);
  void b_DesceClick(TComponent* Sender);
  void b_EnviarClick(TComponent* Sender);
  void b_RomaneioClick(TComponent* Sender);
  void chkMeusPedidosClick(TComponent* Sender);
  void CHK_FiltroDataClick(TComponent* Sender);
  void B_FiltrarClick(TComponent* Sender);
  void habilitaFiltroData();
  // Title click of the order grid: sorted by that column, ascending, the sort replaced each time.
  void CliqueTitulo(int coluna);
  // The grid's query ordered by the column's field (ascending), replacing an order set by an earlier click.
  static bool ordenaPeloTitulo(zorda::ui::TDBGrid& grade, zorda::data::Query& q, int coluna);
  void rdgNomeSocialRazaoSocialPropertiesChange(TComponent* Sender);
  virtual void abrePedidos();
  void abreRomaneio();
  void HabilitaBotaoRomaneio();
  // False (after its warning) when the load went to a route planner and the user may not change it.
  bool ValidaRomaneioRoteirizado(double romaneio);
  void HabilitaBotoesRoteirizacao(double romaneio);
  // True when the screen shows a load.
  bool comRomaneio() const { return !sequencial_romaneio.isEmpty(); }

 protected:
  // What the loading-order screen does differently.
  virtual bool usaFiltroDaLista() const { return true; }
  // False (after its message) when the selection may not go on the load: marchant orders.
  virtual bool regraZudozira(size_t marchantes, size_t outros, bool comCarga, bool todos);
  // Checks before orders join the load (the loading-order screen's cost object).
  virtual bool validaInclusao(const std::vector<double>&) { return true; }
  // Takes the orders off the load (all or nothing with the rest of the removal).
  virtual void tiraDoRomaneio(const std::vector<double>& pedidos);
  virtual QString apagaRomaneioVazio() const;
  // Sending: the reversal for UTILIZA_ORDEM_ENTREGA (false: the positions go as built).
  virtual bool inverteNoEnvio() const { return true; }
  // "<<": which rows of the load are taken out.
  virtual bool removivel() const { return true; }
  // A load of the user opened with the "Romaneio" button (the loading-order screen appends after it).
  virtual void romaneioAberto() {}
  // The load's total weight shown under the grid.
  virtual double pesoRomaneio();
  bool enviado_ = false;  // the send or the removal at close went through
  bool recusou_ = false;  // the last removal was refused

 private:
  void adiciona(bool todos);
  bool CriaRomaneio();
  void IncluiPedidosRomaneio(const std::vector<double>& pedidos);
  void anexaAoRomaneio(const std::vector<double>& pedidos);
  void posicionaNoFim(const std::vector<double>& pedidos, bool umAposOutro);
  // The totals and buttons that end an add.
  void mostraCargaAdicionada(bool todos);
  // "O pedido <n> já está no romaneio <r>.": another user loaded the order meanwhile.
  void avisaJaCarregado(double pedido);
  void remove(const std::vector<double>& pedidos);
  void semRomaneio();
  void totais();
  void moveOrdem(const char* procedimento);
  void Q_Pedido_RomaneioAfterScroll();
};

}  // namespace zorda::sales::orders
