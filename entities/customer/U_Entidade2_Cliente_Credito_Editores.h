#pragma once
// The customer form's credit editors over its lists: TF_Entidade2_Cliente_Solicitacao_Credito,
// "Solicitação de Crédito" (one credit-limit request; value and requested situation only on a new
// one), TF_Entidade2_Cliente_Documento_Credito, "Cliente - Documento Crédito" (a document of the
// customer's registration type, due PRAZO_ENTREGA days after it is recorded) and
// TF_Entidade2_Cliente_CND, "Certidão de Negatividade de Débitos".

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Solicitacao_Credito : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Entidade2_Cliente_Solicitacao_Credito(TComponent* owner, zorda::data::DataSource* fonte);
  const char* className() const override { return "TF_Entidade2_Cliente_Solicitacao_Credito"; }
  TDBMemo* mmObservacao;
  TDBEdit *edtValor, *edtSituacao;
  TLabel* lblSituacao;
  TSpeedButton* sbPesquisaSituacao;
  TButton* b_simulador;
  void FormShow(TComponent* Sender) override;
  void edtSituacaoExit(TComponent* Sender);
  void sbPesquisaSituacaoClick(TComponent* Sender);
  void b_simuladorClick(TComponent* Sender);

 private:
  zorda::data::DataSource* fonte_;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Documento_Credito : public zorda::framework::TF_DetailGrid2 {
 public:
  // The customer's registration type and code decide which documents it may be asked for.
  TF_Entidade2_Cliente_Documento_Credito(TComponent* owner, zorda::data::DataSource* fonte, std::function<QVariant()> TipoCadastro,
                                         std::function<QVariant()> Cliente);
  const char* className() const override { return "TF_Entidade2_Cliente_Documento_Credito"; }
  TDBEdit *edtDocumento, *txtDocumento;
  TSpeedButton* b_documento;
  void FormShow(TComponent* Sender) override;
  void edtDocumentoExit(TComponent* Sender);
  void b_documentoClick(TComponent* Sender);
  void Grava() override;

 private:
  zorda::data::DataSource* fonte_;
  std::function<QVariant()> tipoCadastro_, cliente_;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_CND : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Entidade2_Cliente_CND(TComponent* owner, zorda::data::DataSource* fonte);
  const char* className() const override { return "TF_Entidade2_Cliente_CND"; }
  TDBEdit *edtCodigo, *edtNome, *edtProtocolo, *edtDataValidade;
  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::entities
