#pragma once
// TF_Inutilizacao_eDoc, "Inutilização": voids a range of NF-e or NFS-e numbers at the tax authority
// through the middleware and lists the company's voidings. The range is stored in
// ZORDA_MAT.INUTILIZACAO_NFE only once the middleware has granted it.

#include "edoc/ManagerClient.h"
#include "edoc/zorda_edoc_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::edoc {

class ZORDA_EDOC_EXPORT TF_Inutilizacao_eDoc : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Inutilizacao_eDoc(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_Inutilizacao_eDoc"; }

  zorda::ui::TEdit *edtSerie, *edtFaixaInicial, *edtFaixaFinal, *edtMotivo;
  zorda::ui::TComboBox* cbOperacao;
  zorda::ui::TcxGridDBTableView* GridInutilizacoes;
  zorda::data::Query Q_Lista;
  zorda::data::DataSource DS_Lista;

  void setarTipoInutilizacao(double pnota_servico_eletronica);
  void inutiliza();
  void validaException(const QString& retorno) { validaExceptionTexto(retorno); }
  // Accepted only with "|102|" and without "EXCEPTION" and "REJEICAO"; else an error with what follows
  // the first two commas.
  static void validaExceptionTexto(const QString& retorno);
  void validaRetornoInutilizacao(const QString& retorno);
  void setarProtocolo(const QString& numero_protocolo) { protocolo_ = numero_protocolo; }
  void setarRetorno(const QString& retorno_edoc) { retorno_ = retorno_edoc; }

  void FormShow(zorda::ui::TComponent* Sender) override;
  void B_GravaClick(zorda::ui::TComponent* Sender) override;

 private:
  void enviaInutilizacao(const QString& inicial, const QString& final_, double empresa, const QString& serie,
                         const QString& justificativa);
  void iniciaLinha();
  void limpaLinha();
  void abreLista();

  double tipo_ = 0;
  double idInutilizacao_ = 0;
  int operacaoLinha_ = 1;  // INDICADOR_OPERACAO: the "Operação" index when the row began
  double empresa_ = 0;
  QString protocolo_, retorno_;
  ManagerClient cliente_;
};

extern ZORDA_EDOC_EXPORT zorda::ui::LibraryGlobal<TF_Inutilizacao_eDoc> F_Inutilizacao_eDoc;

}  // namespace zorda::edoc
