#pragma once
// TF_eDocCancelamento, "Cancelamento": the justification of an outgoing document's cancellation and,
// for invoices of the billing run whose orders were shipped with the barcode reader, the business
// reason (the sale given up, the goods billed again) with the reception or destination order it
// needs. Results go back through the manager's dadosCancelamento, once per way out.

#include "edoc/zorda_edoc_export.h"
#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <functional>

namespace zorda::edoc {

class TF_eDoc;

// The shipped-box transfer between orders (the screen "Exportação de Produtos Expedidos",
// TF_ExportacaoProdutosExpedidos), installed by the library that builds it when PatchFaturamento
// loads. `transferir` shows the screen for the two orders and answers whether every shipped box was
// moved; `desfazer` moves the boxes back without showing it and answers whether it could. Empty
// members are not installed: a transfer is then refused by name, and there is nothing to undo.
struct ZORDA_EDOC_EXPORT TTransferenciaExpedicao {
  std::function<bool(zorda::ui::TComponent* owner, double origem, double destino)> transferir;
  std::function<bool(zorda::ui::TComponent* owner, double origem, double destino)> desfazer;
};
extern ZORDA_EDOC_EXPORT TTransferenciaExpedicao transferenciaExpedicao;

class ZORDA_EDOC_EXPORT TF_eDocCancelamento : public zorda::framework::TF_Single_Form5 {
 public:
  TF_eDocCancelamento(zorda::ui::TComponent* owner, TF_eDoc* manager);
  const char* className() const override { return "TF_eDocCancelamento"; }

  zorda::ui::TMemo* MemoJustificativaCancelamento;
  zorda::ui::TPanel *pnlMotivoCancelamento, *pnlRecepcaoFisica, *pnlPedidoDestino, *pnlRealizouTransferencia,
      *pnlDocumentosItensLeitor;
  zorda::ui::TRadioButton *rdbDesistenciaVenda, *rdbNovoFaturamento;
  zorda::ui::TEdit *edtRecepcaoFisica, *edtPedidoDestino;
  zorda::ui::TSpeedButton *spBtnPesquisaRecepFisica, *spBtnPesquisaPedidoDestino, *SpeedButton3;
  zorda::ui::TButton* btnTranferenciaExpedicao;
  zorda::ui::TCheckBox* ckbRealizaTransferencia;
  zorda::ui::TGroupBox* grpBoxVariasNotasSelecionadas;
  zorda::ui::TcxGridDBTableView* cxGrid2Level1NotasFat;
  zorda::data::DataSource DS_NotasFat;

  bool vVariosDocumentosComLeitor = false;
  int imprime = 0;

  bool validaJustificativa(const QString& justificativa);
  void ValidarRecepcaoFisica();
  void ValidaPedidoDestino();
  bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
  void validaReimpressao(const QString& tipo);

  void FormCreate(zorda::ui::TComponent* Sender) override;
  void FormShow(zorda::ui::TComponent* Sender) override;
  void FormClose(zorda::ui::TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  // "&OK" confirms (the toolbar's B_Sair), "&Sair" leaves (SpeedButton3).
  virtual void SpeedButton3Click(zorda::ui::TComponent* Sender);
  void B_SairClick(zorda::ui::TComponent* Sender) override;
  virtual void rdbNovoFaturamentoClick(zorda::ui::TComponent* Sender);
  virtual void rdbDesistenciaVendaClick(zorda::ui::TComponent* Sender);
  virtual void edtRecepcaoFisicaExit(zorda::ui::TComponent* Sender);
  virtual void edtPedidoDestinoExit(zorda::ui::TComponent* Sender);
  virtual void btnTranferenciaExpedicaoClick(zorda::ui::TComponent* Sender);
  // The grid's transfer button on the current row.
  virtual void botaoTransferenciaLinhaClick(zorda::ui::TComponent* Sender);
  // Enter in the grid's editable column `campo`; `anterior` is what the cell held before the edit.
  void cxGrid2Level1NotasFatEditKeyDown(const QString& campo, const QVariant& anterior);
  virtual void spBtnPesquisaRecepFisicaClick(zorda::ui::TComponent* Sender);
  virtual void spBtnPesquisaPedidoDestinoClick(zorda::ui::TComponent* Sender);

 private:
  zorda::data::Query* selecao() const;
  bool selecaoAberta() const;
  void carregaParametrosCancelamento();
  void verificaItensLeitor();
  void preparaDocumentosComLeitor();
  void habilitaCamposMotivo();
  void exibeTransferencia();
  void atribuiDadosCancelamento();
  bool validaTransferenciaConcluida();
  bool desfazTransferencias();
  bool desfazTransferenciaPedido(double AOrigem, double ADestino);
  bool transferir(double origem, double destino);
  QString sqlPesquisaRecepcaoFisica() const;
  QString sqlPesquisaPedidoDestino() const;
  double empresaAtual() const;
  double colunaAtual(const char* coluna) const;
  bool gridEmUso() const;

  TF_eDoc* manager_;
  QString vMotivoCancelamento = QStringLiteral("D");
  int vRecepcaoFisica = 0;
  int vPedidoDestino = 0;
  int vQtdNfeSelecComLeitor = 0;
  bool vExistePedidoItensLeitor = false;
  bool vConfirma = false;
  double oldPedido = 0, newPedido = 0;
  bool vExigeRecepcaoFisicaDesistencia = false;
  bool vNotaFaturamento = false;
  bool vRecepcaoAutomatica = false;
};

extern ZORDA_EDOC_EXPORT zorda::ui::LibraryGlobal<TF_eDocCancelamento> F_eDocCancelamento;

}  // namespace zorda::edoc
