#pragma once
// TF_LayoutNotaFiscal, "Layout Nota Fiscal": the invoice layouts of the pre-printed forms, with their
// editor TF_LayoutNotaFiscalDetalhe, whose "A&brir Arquivo" opens the layout in the "Gerador de
// Relatórios" window: the layout's template text, the fields of the pipelines a layout may use (the
// manager's invoice queries, one text with its printing) and a preview on a chosen invoice.
// SetCustomForm and SetFormToPrinter put a named paper form on the default printer.

#include "edoc/zorda_edoc_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <QListWidget>

namespace zorda::edoc {

// The text of the invoice data the pre-printed forms print (the printing and the designer alike):
// the note's columns as the catalogue of `conexao` lists them, with the formatted ones in their place.
ZORDA_EDOC_EXPORT QString textoNotaFiscalFormulario(zorda::data::Connection* conexao);

using zorda::ui::TComponent;

// The designer window that stands in for the report engine's end-user designer.
class ZORDA_EDOC_EXPORT TF_GeradorRelatorios : public zorda::ui::TForm {
 public:
  explicit TF_GeradorRelatorios(TComponent* owner);
  const char* className() const override { return "TF_GeradorRelatorios"; }

  zorda::ui::TMemo* memoModelo;   // the layout's template text
  QListWidget* listaCampos;       // "PIPELINE.CAMPO", one per field the pipelines offer
  zorda::ui::TEdit* edtNota;      // the invoice (ID_NOTA_FISCAL) a preview runs on
  zorda::ui::TSpeedButton* B_Visualiza;

  QString textoCarregado;
  // Saves the text; runs on "Yes" at closing.
  std::function<void(const QByteArray&)> Salvar;

  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void B_VisualizaClick(TComponent* Sender);
  bool alterado() const;
};

class ZORDA_EDOC_EXPORT TF_LayoutNotaFiscalDetalhe : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_LayoutNotaFiscalDetalhe(TComponent* owner, zorda::data::DataSource* ds);
  const char* className() const override { return "TF_LayoutNotaFiscalDetalhe"; }

  zorda::ui::TDBText* DBText1;
  zorda::ui::TDBEdit* DBEditDescricao;
  zorda::ui::TGroupBox* GroupBoxLayout;
  zorda::ui::TSpeedButton* B_AbrirArquivo;
  zorda::data::Query Q_NotaFiscal, Q_ItemNota, Q_Imprime_Comprovante_Retencao;
  TF_GeradorRelatorios* RB_Designer = nullptr;

  virtual void B_AbrirArquivoClick(TComponent* Sender);
  void DesignReport();
  // The layout's text of the row named DESCRICAO ("" for a layout never designed).
  QByteArray LoadReport();
  // The invoice queries as the manager prints with them, and the fields they offer.
  void AtualizaQuerysReport();
  QStringList camposPipelines();
};

class ZORDA_EDOC_EXPORT TF_LayoutNotaFiscal : public zorda::framework::TF_EntryGrid5 {
 public:
  explicit TF_LayoutNotaFiscal(TComponent* owner);
  ~TF_LayoutNotaFiscal() override;
  const char* className() const override { return "TF_LayoutNotaFiscal"; }

  zorda::ui::TDBGrid* cxGrid1;
  TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);

  // A paper form of ax x ay centimetres made and selected on the default printer; without a printer
  // nothing happens.
  void SetCustomForm(const QString& FormName, int ax, int ay);
  // Makes an existing form the default printer's; raises "OpenPrinter() failed." without a printer.
  void SetFormToPrinter(const QString& FormName);
};

}  // namespace zorda::edoc
