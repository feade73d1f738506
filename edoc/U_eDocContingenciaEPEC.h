#pragma once
// TF_eDocContingenciaEPEC, "Documentos em Contingência EPEC não Autorizados": the NF-e issued in EPEC
// contingency that the tax authority has not authorised yet. The user ticks some and transmits them
// again through the manager's resolve ("&Transmitir"), or regenerates them from their source documents
// first ("&Resolver"). Only the ticked notes are handed to the resolve.

#include "edoc/zorda_edoc_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::edoc {

class TF_eDoc;

class ZORDA_EDOC_EXPORT TF_eDocContingenciaEPEC : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_eDocContingenciaEPEC(zorda::ui::TComponent* owner, TF_eDoc* manager);
  const char* className() const override { return "TF_eDocContingenciaEPEC"; }

  zorda::ui::TSpeedButton *b_Resolver, *b_localiza;
  zorda::ui::TButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *btnExportaRomaneioExcel;
  zorda::ui::TcxGridDBTableView* GridNotas;
  zorda::ui::TLabel *lblEnviados, *lblAutorizados, *lblErros;
  zorda::ui::TGroupBox* GroupProgresso;
  zorda::ui::TRichEdit* RichProgresso;
  zorda::data::Query Q_Nota;
  zorda::data::DataSource DS_Nota;

  bool vEnviandoSefaz = false;
  int qtdEnvio = 0;

  void FormCreate(zorda::ui::TComponent* Sender) override;
  void FormShow(zorda::ui::TComponent* Sender) override;
  // "&Transmitir".
  void B_GravaClick(zorda::ui::TComponent* Sender) override;
  virtual void b_ResolverClick(zorda::ui::TComponent* Sender);
  virtual void b_localizaClick(zorda::ui::TComponent* Sender);
  virtual void b_SelecionarTodosClick(zorda::ui::TComponent* Sender);
  virtual void b_DesmarcarTodosClick(zorda::ui::TComponent* Sender);
  virtual void b_InverterSelecaoClick(zorda::ui::TComponent* Sender);
  virtual void btnExportaRomaneioExcelClick(zorda::ui::TComponent* Sender);

 private:
  void abreLista();
  void Q_NotaAfterOpen();
  void Q_NotaAfterScroll();
  void exibeContadores();
  void processaNotas(bool regerar);
  void regeraNFe(double id_nota_fiscal);
  void marcaSelecao(int modo);
  void habilitaTransmissao(bool habilitar);
  void exibeProgresso(const QString& texto, const QColor& cor);
  void copiaLogManager();

  TF_eDoc* manager_;
  int escolhidas_ = 0;  // notes handed to the current run: the counter never passes them
};

extern ZORDA_EDOC_EXPORT zorda::ui::LibraryGlobal<TF_eDocContingenciaEPEC> F_eDocContingenciaEPEC;

}  // namespace zorda::edoc
