#pragma once
// TF_Entidade2_Pecuarista (F_Entidade2_Pecuarista), "Entidade Pecuarista": the role form of the cattle
// rancher, who sells live cattle to the plant. Its row holds the rancher's tax identity for the
// purchase (document, an optional CNPJ for the counter-invoice and the received access keys, the
// person type), the FUNRURAL withholding, the social-security acquisition indicator and the slaughter
// lots reserved to it. The row is edited from the creation on (an entity without one gets a new row),
// so leaving always asks whether to save. Three lists hang on the row: signature cards, compliance
// documents (edited in TF_EntidadePecuaristaDocumentos, some filled in by the rural-monitoring
// service, whose result file opens from the list) and the lawsuits suspending the contribution.

#include "entities/master/U_Entidade2_PapelForm.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_EntidadePecuaristaDocumentos;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Pecuarista : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Entidade2_Pecuarista(TComponent* owner);
  ~TF_Entidade2_Pecuarista() override;
  const char* className() const override { return "TF_Entidade2_Pecuarista"; }

  TPageControl* PageControl1;
  TTabSheet *tsDados, *tsCartaoAssinatura, *tsDocumentos, *tsProcessos;
  // Dados
  TDBEdit* txtEntidade;  // the master's NOME
  TDBEdit* edtCodigo;
  TLabel* lblCpfCnpj;
  TDBEdit* edtCpfCnpj;
  TGroupBox* gbCnpj;  // " CNPJ "
  TDBEdit* edtCnpj;
  TDBCheckBox *cbPossuiCnpj, *cbUtilizaCnpjSefaz;
  TDBRadioGroup* rgTipoPessoa;
  TDBLookupComboBox* cbPrevidencia;
  TDBCheckBox* cbDestacaFunrural;
  TDBRadioGroup* rgIncidenciaFunrural;
  TDBEdit* edtAliquotaFunrural;
  TGroupBox* pnlLotes;  // "Lotes Abates Reservados"
  TDBEdit *edtLoteInicial, *edtLoteFinal;
  // Cartão Assinatura
  TSpeedButton *btnIncluiCartao, *btnExcluiCartao, *btnVisualizaCartao;
  TcxGridDBTableView* grdCartaoAssinatura;
  // Documentos
  TSpeedButton *btnIncluiDocumento, *btnAlteraDocumento, *btnExcluiDocumento;
  TcxGridDBTableView* grdDocumentos;
  // Processos de Suspensão Contribuição
  TSpeedButton *btnIncluiProcesso, *btnExcluiProcesso;
  TcxGridDBTableView* grdProcessos;

  zorda::data::Query Q_Pecuarista;
  zorda::data::DataSource DS_Pecuarista{&Q_Pecuarista};
  zorda::data::UpdateSql UPD_Pecuarista;
  zorda::data::Query Q_Previdencia;
  zorda::data::DataSource DS_Previdencia{&Q_Previdencia};
  zorda::data::Query Q_CartaoAssinatura;
  zorda::data::DataSource DS_CartaoAssinatura{&Q_CartaoAssinatura};
  zorda::data::UpdateSql UpdateSQLCartaoAssinatura;
  zorda::data::Query Q_Documentos;
  zorda::data::DataSource DS_Documentos{&Q_Documentos};
  zorda::data::UpdateSql updDocumentos;
  zorda::data::Query Q_Processos;
  zorda::data::DataSource DS_Processos{&Q_Processos};
  zorda::data::UpdateSql upd_Processos;

  TF_EntidadePecuaristaDocumentos* F_Documentos = nullptr;

  bool GravaDados();
  void habilitaFunrural(bool status);
  // The save-first step of every list action: the rancher row posted, applied and edited again.
  void SalvaPecuarista();
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;

  void btnIncluiCartaoClick(TComponent* Sender);
  void btnExcluiCartaoClick(TComponent* Sender);
  void btnVisualizaCartaoClick(TComponent* Sender);
  void btnIncluiDocumentoClick(TComponent* Sender);
  void btnAlteraDocumentoClick(TComponent* Sender);
  void btnExcluiDocumentoClick(TComponent* Sender);
  // A click on the result-file link of the current document.
  void AbreArquivoRetorno();
  void btnIncluiProcessoClick(TComponent* Sender);
  void btnExcluiProcessoClick(TComponent* Sender);

  TContratoPapel Contrato;

 private:
  void rotuloDocumento();
  void verificaPecuarista();
  void verificaDocumento();
  void verificaProcesso();
  void reabreListas();
  double idPecuarista() const;
  bool lotesReservados() const;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Pecuarista> F_Entidade2_Pecuarista;

// Check step of the master's save: a rancher whose row still holds the entity's old document takes
// the new one, through its form driven without being shown (released also on failure).
ZORDA_ENTITIES_EXPORT void AtualizaDocumentoPecuarista(const QString& Antigo, const QString& Novo);

}  // namespace zorda::entities
