#pragma once
// TF_Solicita_Alteracao_Limite_Credito_Detalhe (F_Solicita_Alteracao_Limite_Credito_Detalhe),
// "Detalhes Solicitação de Limite de Crédito": one credit-limit request of the list's main query
// with the customer's credit situation. An approved request is only looked at. DadosCliente records a
// new request for a customer and an origin, the way order entry ("PD") and the customer form ("ES")
// ask for one; the list must exist (it need not be shown).

#include "framework/C_DetailGrid5.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "sales/returns/limitecredito/zorda_limite_credito_export.h"

#include <optional>

namespace zorda::sales::returns {

using zorda::ui::TComponent;

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;
extern ZORDA_LIMITE_CREDITO_EXPORT zorda::ui::LibraryGlobal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>
    F_Solicita_Alteracao_Limite_Credito_Detalhe;

class ZORDA_LIMITE_CREDITO_EXPORT TF_Solicita_Alteracao_Limite_Credito_Detalhe : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner);
  const char* className() const override { return "TF_Solicita_Alteracao_Limite_Credito_Detalhe"; }

  zorda::ui::TDBEdit* edtCodigoCliente;
  zorda::ui::TSpeedButton* btnCliente;
  zorda::ui::TLabel* lblDocumento;  // "CNPJ " / "CPF "
  zorda::ui::TMaskEdit* edtDocumento;
  zorda::ui::TLabel* lblRazaoSocial;  // "Razão Social " / "Nome "
  zorda::ui::TLabel* txtRazaoSocial;
  zorda::ui::TLabel* txtFantasia;
  zorda::ui::TDBEdit* edtValorSolicitado;  // "Limite Solicitado"
  zorda::ui::TDBMemo* memMotivo;
  zorda::ui::TGroupBox* gbSolicitacao;  // "Esta Solicitação"
  zorda::ui::TLabel* txtSituacao;
  zorda::ui::TLabel* txtSolicitadoPor;
  zorda::ui::TLabel* txtAprovadoPor;
  zorda::ui::TLabel* txtOrigem;
  zorda::ui::TGroupBox* gbSituacaoCliente;  // "Situação do Cliente"
  zorda::ui::TLabel* lblColunaRede;  // "Rede" heading
  // The customer situation: one row per caption, the "Cliente" and the "Rede" column.
  struct LinhaSituacao {
    zorda::ui::TLabel* cliente;
    zorda::ui::TLabel* rede;
  };
  LinhaSituacao linhaLimite, linhaTolerancia, linhaDebito, linhaPendentes, linhaSaldo, linhaLimitePedido;
  zorda::ui::TLabel* txtSituacaoCliente;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void edtCodigoClienteExit(TComponent* Sender);
  void btnClienteClick(TComponent* Sender);
  // Opens the editor modally on a new request of that customer and origin.
  void DadosCliente(double ACodigoCliente, const QString& AOrigem);

 private:
  void ajustaDocumento(const QString& tipoPessoa);
  void carregaSituacaoCliente(double cliente);
  std::optional<std::pair<double, QString>> dadosCliente_;
};

}  // namespace zorda::sales::returns
