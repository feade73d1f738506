#pragma once
// TF_Inutilizacao_CTe, "Inutilização CTe": voids a range of CT-e numbers of an issuing carrier (not
// necessarily the company itself) through the middleware, stores it in ZORDA_FIS.CTE_INUTILIZACAO
// with its protocol and lists the issuer's voidings.

#include "edoc/ManagerClient.h"
#include "edoc/zorda_edoc_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::edoc {

class ZORDA_EDOC_EXPORT TF_Inutilizacao_CTe : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Inutilizacao_CTe(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_Inutilizacao_CTe"; }

  zorda::ui::TComboBox* DBLookupComboBox1;  // "Empresa"
  zorda::ui::TEdit *edtEmitente, *edtSerie, *edtFaixaInicial, *edtFaixaFinal, *edtMotivo;
  zorda::ui::TButton* sbEmitente;
  zorda::ui::TLabel* lblEmitente;
  zorda::ui::TcxGridDBTableView* GridInutilizacoes;
  zorda::data::Query Q_Empresas, Q_Inutilizacoes;
  zorda::data::DataSource DS_Inutilizacoes;

  void inutiliza();
  void setarEmitenteDefault();
  void atualizaGrid();
  void validaException(const QString& retorno);
  void validaRetornoInutilizacao(const QString& retorno);
  void setarProtocolo(const QString& numero_protocolo) { protocolo_ = numero_protocolo; }
  void setarRetorno(const QString& retorno_edoc) { retorno_ = retorno_edoc; }

  void FormShow(zorda::ui::TComponent* Sender) override;
  void B_GravaClick(zorda::ui::TComponent* Sender) override;
  virtual void sbEmitenteClick(zorda::ui::TComponent* Sender);
  virtual void edtEmitenteExit(zorda::ui::TComponent* Sender);
  virtual void DBLookupComboBox1CloseUp(zorda::ui::TComponent* Sender);

  // The record being typed: its id and issuer (ID_ENTIDADE_EMIT, 0 for none).
  double idInutilizacao() const { return idInutilizacao_; }
  double emitente() const { return idEmitente_; }

 private:
  void enviaInutilizacao(const QString& inicial, const QString& final_, int empresa, const QString& serie,
                         const QString& justificativa);
  void iniciaLinha();
  int empresaEscolhida() const;

  double idInutilizacao_ = 0;
  double idEmitente_ = 0;
  double emitenteDefault_ = 0;
  int empresa_ = 0;
  QString protocolo_, retorno_;
  ManagerClient cliente_;
};

extern ZORDA_EDOC_EXPORT zorda::ui::LibraryGlobal<TF_Inutilizacao_CTe> F_Inutilizacao_CTe;

}  // namespace zorda::edoc
