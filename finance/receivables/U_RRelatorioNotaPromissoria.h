#pragma once
// TF_RRelatorioNotaPromissoria (F_RRelatorioNotaPromissoria): one promissory note ("NOTA PROMISSÓRIA")
// per receivable title handed over under ZORDA.CLAUSULA_IN key 0, on a 210.08 × 137.58 mm page: the due
// date and the amount written out (lines wrapped at the label's width by the font's metrics, the rest
// padded with " *"), the issuing company as payee and the client as issuer, and under each note the
// settled titles linked to it. The caller fills key 0, creates the report, reopens Q_Relatorio and
// previews it.

#include "framework/U_Relatorio_Default.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/query.h"

#include <memory>

namespace zorda::finance::receivables {

class TF_RRelatorioNotaPromissoria : public zorda::framework::TF_Relatorio_Default {
 public:
  explicit TF_RRelatorioNotaPromissoria(zorda::ui::TComponent* owner);
  ~TF_RRelatorioNotaPromissoria() override;
  const char* className() const override { return "TF_RRelatorioNotaPromissoria"; }

  zorda::data::Query Q_Relatorio;
  zorda::data::Query Q_Titulos;

 private:
  void QRBandDetalheBeforePrint();
  std::unique_ptr<zorda::data::DataSetRowSource> notas_, titulos_;
  std::shared_ptr<zorda::printing::Report> lista_;
  bool referente_ = true;
};

extern zorda::ui::LibraryGlobal<TF_RRelatorioNotaPromissoria> F_RRelatorioNotaPromissoria;

// The lines `texto` wraps into at `larguraMm` in `fonte`, word by word as a word-wrapping memo does.
QStringList quebraLinhas(const QString& texto, const QFont& fonte, double larguraMm);

// Prints the notes of the titles (key 0 filled with them) through the preview.
void imprimeNotasPromissorias(zorda::ui::TComponent* owner, const QList<QVariant>& titulos);

}  // namespace zorda::finance::receivables
