#pragma once
// TF_Solicita_Alteracao_Limite_Credito (F_Solicita_Alteracao_Limite_Credito), "Solicitação de Limite
// de Crédito": the credit-limit requests of ZORDA_FIN.LIMITE_SOLICITACAO for a period and a customer
// (0 = all). Creating it creates the request editor TF_Solicita_Alteracao_Limite_Credito_Detalhe
// (owner: the application) into F_Solicita_Alteracao_Limite_Credito_Detalhe; order entry and the
// customer form create the list unseen and call the editor's DadosCliente.

#include "framework/C_EntryGrid5.h"
#include "framework/NumEdit.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "sales/returns/limitecredito/zorda_limite_credito_export.h"

namespace zorda::sales::returns {

using zorda::ui::TComponent;

class TF_Solicita_Alteracao_Limite_Credito;
extern ZORDA_LIMITE_CREDITO_EXPORT zorda::ui::LibraryGlobal<TF_Solicita_Alteracao_Limite_Credito> F_Solicita_Alteracao_Limite_Credito;

class ZORDA_LIMITE_CREDITO_EXPORT TF_Solicita_Alteracao_Limite_Credito : public zorda::framework::TF_EntryGrid5 {
 public:
  explicit TF_Solicita_Alteracao_Limite_Credito(TComponent* owner);
  ~TF_Solicita_Alteracao_Limite_Credito() override;
  const char* className() const override { return "TF_Solicita_Alteracao_Limite_Credito"; }

  zorda::ui::TcxDateEdit* dtInicial;
  zorda::ui::TcxDateEdit* dtFinal;
  zorda::framework::TNumEdit* edtCliente;
  zorda::ui::TSpeedButton* btnCliente;
  zorda::ui::TLabel* lblCliente;
  zorda::ui::TSpeedButton* btnLocaliza;  // "&Localiza"
  zorda::ui::TMenuItem* Localiza1;       // "&Localiza", F9
  zorda::ui::TcxGridDBBandedTableView* cxGridDBBandedTableView1;
  zorda::data::Query Q_Permissao;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void B_LocalizaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void edtClienteExit(TComponent* Sender);
  void btnClienteClick(TComponent* Sender);

  // Reopens the list for the filter.
  void abreLista();
  // 0 when the user may ask for credit, else the message that closes the form.
  QString recusaPermissao();

 private:
  void atualizaNomeCliente();
};

// The customer lookup of the filter and of the editor: the chosen code, Null when cancelled.
ZORDA_LIMITE_CREDITO_EXPORT QVariant PesquisaClienteSolicitacao();

}  // namespace zorda::sales::returns
