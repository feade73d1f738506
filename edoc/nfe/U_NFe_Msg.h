#pragma once
// "Atenção": the selected invoices for which the NF-e text generator produced no text, with a tip on
// the usual cause behind "Dica >>".

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "edoc/nfe/U_NFe.h"
#include "edoc/nfe/zorda_nfe_export.h"

#include <QTableWidget>

namespace zorda::printing::nfe {

class ZORDA_NFE_EXPORT TStringGrid : public TWidgetControl<QTableWidget> {
 public:
  TStringGrid(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TStringGrid"; }
  QString Cells(int col, int row) const;
  void setCells(int col, int row, const QString& text);
};

class ZORDA_NFE_EXPORT TF_NFe_Msg : public TForm {
 public:
  explicit TF_NFe_Msg(TComponent* owner);
  const char* className() const override { return "TF_NFe_Msg"; }

  TPanel* Panel_Topo;
  TLabel* Label1;
  TStringGrid* StringGrid1;
  TPanel* Panel_Dica;
  TGroupBox* GroupBox_Dica;
  TMemo* Memo_Dica;
  TPanel* Panel_Botoes;
  TBitBtn* BitBtn_Dica;
  TBitBtn* BitBtn_Ok;

  void preencher_grid(const TMnota& mtx_nota, qint16 mtx_linha);
  void FormShow(TComponent* Sender) override;
  virtual void BitBtn_DicaClick(TComponent* Sender);
  virtual void BitBtn_OkClick(TComponent* Sender);

 private:
  void ajustaAltura(int altura);
};

}  // namespace zorda::printing::nfe
