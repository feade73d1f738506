#pragma once
// "Reprocessar Maior Acúmulo" and "Reprocessar Maior Exposição Cliente": run the database's largest
// accumulated debt (a period) or largest exposure (a base date) at once, for one client or all (0).

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "salesparams/C_FormsXE.h"
#include "salesparams/zorda_salesparams_export.h"

#include <QDate>

namespace zorda::salesparams {

// The proposed start of the accumulation period: the second working day (Monday to Friday) before
// the date.
ZORDA_SALESPARAMS_EXPORT QDate DataInicialMaiorAcumulo(const QDate& Hoje);

class ZORDA_SALESPARAMS_EXPORT TF_ParametrosVendaDetalheReprocessar : public TCF_Single_FormXE {
 public:
  // exposicao: the largest-exposure dialog (one base date) instead of the accumulation's period.
  TF_ParametrosVendaDetalheReprocessar(TComponent* owner, bool exposicao);
  const char* className() const override {
    return exposicao_ ? "TF_ParametrosVendaDetalheReprocessarMaiorExposicao" : "TF_ParametrosVendaDetalheReprocessarMaiorAcumulo";
  }

  TcxDateEdit *edtDataInicial = nullptr, *edtDataFinal = nullptr, *edtDataBase = nullptr;
  TEdit* edtClienteMac;
  TSpeedButton* btn_ClienteMac;
  TLabel* lblClienteMac;
  TToolButton* B_OK;
  TPanel* pnlReprocesso;

  void FormShow(TComponent* Sender) override;
  virtual void B_OKClick(TComponent* Sender);
  virtual void btn_ClienteMacClick(TComponent* Sender);
  virtual void edtClienteMacExit(TComponent* Sender);
  // The client sent: the edit's whole number, 0 for all.
  qint64 Cliente() const;

 private:
  bool exposicao_;
};

}  // namespace zorda::salesparams

namespace zorda::salesparams {

// "Participa Crédito e Cobrança": the companies that are no branch, with their participation in the
// shared credit and collection; a tick in "Incluir" is written at once.
class ZORDA_SALESPARAMS_EXPORT TF_ParametrosVendaDetalheParticipaCreditoCobranca : public TCF_Single_FormXE {
 public:
  explicit TF_ParametrosVendaDetalheParticipaCreditoCobranca(TComponent* owner);
  const char* className() const override { return "TF_ParametrosVendaDetalheParticipaCreditoCobranca"; }
  zorda::data::Query Q_EmpresaFilial;
  zorda::data::DataSource DS_EmpresaFilial{&Q_EmpresaFilial};
  TcxGridDBTableView* gridEmpresaFilial;
  // The changed "Incluir" of the current company: 0 when its stored value is not 0, else 1.
  void columnIncluirPropertiesEditValueChanged(zorda::data::DataSet& DataSet);
};

}  // namespace zorda::salesparams
