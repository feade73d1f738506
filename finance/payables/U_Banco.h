#pragma once
// The bank registry of ZORDA_FIN.BANCO: the list TF_Banco ("Banco", the single instance F_Banco while
// the registry is open) and its editor TF_Banco_Detalhe ("Detalhes do Banco") with the tabs of
// electronic payment, the cheque form, the bar-code layout types, the statement history mapping and the
// financial products. Every editor of the registry binds to F_Banco->DS_Banco and reads the current
// bank from F_Banco->Q_Banco. The sub-lists store their rows at once, referring to the bank by its
// code, so a bank still being inserted or edited is saved first.

#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

class TF_Banco_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Banco_Detalhe(TComponent* owner, zorda::data::DataSource* banco);
  ~TF_Banco_Detalhe() override;
  const char* className() const override { return "TF_Banco_Detalhe"; }

  // Header
  TDBEdit* DBEdit1;          // CODIGO_BANCO
  TDBEdit* DBEdit2;          // NOME
  TDBEdit* DBEdit3;          // HOME_PAGE
  TDBCheckBox* DBCheckBox1;  // "Banco Correspondente"
  TPageControl* PageControl1;
  // "Pagamento Eletrônico"
  TTabSheet* TS_PagamentoEletronico;
  TDBEdit* DBEdit_Remessa;    // REMESSA_PAGAMENTO_ELETRONICO
  TDBEdit* DBEdit_Retorno;    // RETORNO_PAGAMENTO_ELETRONICO
  TDBComboBox* DBComboBox_Leiaute;
  TDBEdit* DBEdit_ISPB;       // CODIGO_ISPB
  TDBEdit* DBEdit_Versao;     // VERSAO_LEIAUTE_ARQUIVO_PAGFOR
  TDBEdit* DBEdit_Densidade;  // DENSIDADE_GRAVACAO_PAGFOR
  TDBEdit* DBEdit_NumeroInicial;  // NUMERO_INICIAL_REMESSA_PAGFOR
  // "Cheque": the mock-up buttons and the form's size
  TTabSheet* TS_Cheque;
  TSpeedButton* B_Valor;
  TSpeedButton* B_Extenso1;
  TSpeedButton* B_Extenso2;
  TSpeedButton* B_Nominal;
  TSpeedButton* B_Data;
  TSpeedButton* B_Ano;
  TSpeedButton* B_Vencimento;
  TDBEdit* DBEdit_QtdCheques;   // QUANTIDADE_CHEQUES
  TDBEdit* DBEdit_QtdLinhas;    // QUANTIDADE_LINHAS
  TDBEdit* DBEdit_Largura;      // LARGURA
  TDBEdit* DBEdit_Digito;       // DIGITO_IMPRESSORA_CHEQUE
  // "Tipos de Códigos de Barra"
  TTabSheet* TS_TipoCodBar;
  TDBGrid* DBGrid_TipoCodBar;
  TSpeedButton* B_AdicionaTipo;
  TSpeedButton* B_ModificaTipo;
  TSpeedButton* B_ExcluiTipo;
  TSpeedButton* B_CopiaTipo;
  TLabel* Label_Padrao;         // "Código de Barra Padrão"
  TPopupMenu* PopupTipo;
  TMenuItem *AdicionaTipo1, *ModificaTipo1, *ExcluiTipo1, *CopiaTipo1;
  // "Extrato Bancário"
  TTabSheet* TS_Extrato;
  TDBGrid* DBGrid_Extrato;
  TSpeedButton* B_AdicionaExtrato;
  TSpeedButton* B_ModificaExtrato;
  TSpeedButton* B_ExcluiExtrato;
  TPopupMenu* PopupExtrato;
  TMenuItem *AdicionaExtrato1, *ModificaExtrato1, *ExcluiExtrato1;
  // "Produtos Financeiros"
  TTabSheet* TS_Produtos;
  TDBGrid* DBGrid_Produtos;
  TSpeedButton* B_AdicionaProduto;
  TSpeedButton* B_ExcluiProduto;

  zorda::data::Query Q_TipoCodBar;
  zorda::data::UpdateSql UPD_TipoCodBar;
  zorda::data::DataSource DS_TipoCodBar{&Q_TipoCodBar};
  zorda::data::Query Q_Extrato;
  zorda::data::UpdateSql UPD_Extrato;
  zorda::data::DataSource DS_Extrato{&Q_Extrato};
  zorda::data::Query Q_Produto;
  zorda::data::UpdateSql UPD_Produto;
  zorda::data::DataSource DS_Produto{&Q_Produto};

  TF_TipoCodBar* F_TipoCodBar = nullptr;
  TF_Banco_Detalhe_Extrato_Bancario* F_Extrato = nullptr;

  void FormShow(TComponent* Sender) override;
  virtual void DBEdit1Exit(TComponent* Sender);
  virtual void DBEdit_ISPBKeyPress(TComponent* Sender, QChar& Key);
  // Saves a bank still being inserted or edited and puts it back into edit mode.
  void GravaBancoPendente();
  // Whether the bank has a homologated boleto account, of its own or as the correspondent of one.
  static bool PossuiHomologacao(const QVariant& codigoBanco);
  void AbreSubListas();
  virtual void B_TipoCodBarClick(TComponent* Sender);  // Adiciona and Modifica
  virtual void B_ExcluiTipoClick(TComponent* Sender);
  virtual void B_CopiaTipoClick(TComponent* Sender);
  virtual void B_ExtratoClick(TComponent* Sender);    // the three buttons of the statement tab
  virtual void B_AdicionaProdutoClick(TComponent* Sender);
  virtual void B_ExcluiProdutoClick(TComponent* Sender);
  virtual void B_ChequeClick(TComponent* Sender);     // the mock-up's buttons

 private:
  void Q_BancoNewRecord();
  void Q_BancoBeforePost();
};

class TF_Banco : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Banco(TComponent* owner);
  ~TF_Banco() override;
  const char* className() const override { return "TF_Banco"; }

  zorda::data::Query Q_Banco;
  zorda::data::UpdateSql UPD_Banco;
  zorda::data::DataSource DS_Banco{&Q_Banco};
  TDBGrid* DBGrid1;
  TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

  void FormShow(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_PrintClick(TComponent* Sender) override;
};

// The registry while it is open (the list's constructor sets it, its destructor clears it).
extern LibraryGlobal<TF_Banco> F_Banco;

// Opens the registry modally and releases it ("Cadastrar Bancos").
void AbreCadastroBancos();

}  // namespace zorda::finance::payables
