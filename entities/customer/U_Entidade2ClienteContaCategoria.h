#pragma once
// TF_Entidade2ClienteContaCategoria, "Conta Categoria": the account an outbound invoice of the
// customer is posted to for one order category (and optionally one company), ZORDA_VEN.CONTA_CATEGORIA,
// edited on the list query handed to NovoRegistro / AlteraRegistro. The account is an active
// last-level customer account of the row's company (the connection's when the row has none) or of a
// company that has it as a branch; any other is refused when the account is left.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2ClienteContaCategoria : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Entidade2ClienteContaCategoria(TComponent* owner);
  const char* className() const override { return "TF_Entidade2ClienteContaCategoria"; }
  // The list edited: its rows CODIGO_EMPRESA, RAZAO_SOCIAL_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO,
  // DESC_CATEGORIA, NUMERO_CONTA, DESC_CONTA_CONTABIL, CODIGO_HISTORICO and DESC_HISTORICO.
  void Prepara(zorda::data::Query* Lista);
  // The company whose accounts (and its branches') count: the row's, else the connection's.
  QVariant Empresa() const;
  // The active account numbered `conta` of that company set (null when there is none).
  QVariant ContaDaEmpresa(const QString& coluna, const QVariant& conta) const;

  TDBEdit *DBEdit4, *txtEmpresa, *dbeCategoria, *txtCategoria, *dbeCtaContabil, *txtConta, *DBEdit3, *txtHistorico;
  TSpeedButton *b_pesquisaEmpresa, *sbPesquisaCategoria, *sbPesquisaContaContabil, *b_historico;
  zorda::data::DataSource dsLista;

  void DBEdit4Exit(TComponent* Sender);
  void dbeCategoriaExit(TComponent* Sender);
  void dbeCtaContabilExit(TComponent* Sender);
  void DBEdit3Exit(TComponent* Sender);
  void b_pesquisaEmpresaClick(TComponent* Sender);
  void sbPesquisaCategoriaClick(TComponent* Sender);
  void sbPesquisaContaContabilClick(TComponent* Sender);
  void b_historicoClick(TComponent* Sender);

 private:
  zorda::data::Query* lista_ = nullptr;
  bool editando() const;
  void escreve(const char* coluna, const QVariant& v);
};

}  // namespace zorda::entities
