#pragma once
// TF_Faturamento_Detalhe_RomaneioPagamentoFrete, "Detalhes Pagamento de Frete": one electronic
// freight payment of a load (the current row of the load editor's Q_PagamentoFrete): who pays, cash
// or term, the freight, contract and advance values, the payment institution (its CNPJ, with a PIX
// key) or a bank account, the components adding up to the contract value and, for term payment, the
// instalments. Components and instalments are written by their own dialogs at once; closing checks
// that they add up.

#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner, zorda::data::Query* pagamento);
  const char* className() const override { return "TF_Faturamento_Detalhe_RomaneioPagamentoFrete"; }

  zorda::data::DataSource DS_PagamentoFrete;
  TDBEdit *DBEResponsavel, *DBEFantasia, *DBEValorFrete, *DBEValorContrato, *DBEVALORADIANTAMENTO, *DBECNPJ, *DBEChavePix,
      *DBEBanco, *DBENomeBanco, *DBEAgencia, *DBEDigito;
  TSpeedButton *B_Entidade, *B_Banco;
  TDBLookupComboBox *DBLK_TipoPagamento, *DBLookupComboBox1;
  TDBCheckBox *DBCkB_AntecipaAdiantamento, *DBCHK_TranspAltoDesempenho;
  TPageControl* PageControl1;
  TTabSheet *tabComponentes, *tabPagamentoPrazo;
  TcxGridDBTableView *grdComponentes, *grdPagamentoPrazo;
  TSpeedButton *B_AddCompPag, *B_ModPagFrete, *B_ExcluiPagFrete, *B_AddInfoPrazo, *B_ModPagPrazo, *B_ExcluiPagPrazo;

  zorda::data::Query Q_TipoPagamento, Q_AntecipacaoParcela;
  zorda::data::DataSource DS_TipoPagamento, DS_AntecipacaoParcela;
  zorda::data::Query Q_ComponentesPagFrete;
  zorda::data::DataSource DS_ComponentesPagFrete;
  zorda::data::UpdateSql Upd_ComponentesPagFrete;
  zorda::data::Query Q_InformacoesPagPrazo;
  zorda::data::DataSource DS_InformacoesPagPrazo;
  zorda::data::UpdateSql Upd_InformacoesPagPrazo;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  virtual void DBEResponsavelExit(TComponent* Sender);
  virtual void DBEBancoExit(TComponent* Sender);
  virtual void DBEAgenciaExit(TComponent* Sender);  // also the digit's
  virtual void DBECNPJExit(TComponent* Sender);
  virtual void DBLK_TipoPagamentoExit(TComponent* Sender);  // also its close-up
  virtual void DBEVALORADIANTAMENTOExit(TComponent* Sender);
  virtual void B_EntidadeClick(TComponent* Sender);
  virtual void B_BancoClick(TComponent* Sender);
  virtual void B_AddCompPagClick(TComponent* Sender);
  virtual void B_ModPagFreteClick(TComponent* Sender);
  virtual void B_ExcluiPagFreteClick(TComponent* Sender);
  virtual void B_AddInfoPrazoClick(TComponent* Sender);
  virtual void B_ModPagPrazoClick(TComponent* Sender);
  virtual void B_ExcluiPagPrazoClick(TComponent* Sender);

  // The close checks: "" when the payment adds up, else the first failure's message.
  QString VerificaFechamento();

 private:
  zorda::data::Query& pagamento() const { return *MainTable; }
  bool editando() const;
  double numero(const char* campo) const;
  void regraTipoPagamento();
  void regraAdiantamento();
  void habilitaCnpj();
  void habilitaBanco();
  void abreDetalhes();
  void componentesBeforePost(zorda::data::DataSet& ds);
  void parcelasBeforePost(zorda::data::DataSet& ds);
  void gravaPagamentoAntesDeDetalhe();
  template <class Dialogo>
  void subDialogo(zorda::data::Query& detalhe, int operacao);
};

}  // namespace zorda::billing
