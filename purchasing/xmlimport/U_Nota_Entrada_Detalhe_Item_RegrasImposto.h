#pragma once
// TF_Nota_Entrada_Detalhe_Item_RegrasImposto / F_Nota_Entrada_Detalhe_Item_RegrasImposto, "Regras de
// Impostos de Entrada": the three automatic tax rules applied to one item (ICMS, IPI, PIS/COFINS), side
// by side, each a read-only vertical list of its columns. The import forms and the item editor create
// the single global instance without owner and open it through ChamaTela.

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbverticalgrid.h"
#include "platform/ui/form.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"

namespace zorda::purchasing::xmlimport {

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;
extern ZORDA_XMLIMPORT_EXPORT ui::LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;

class ZORDA_XMLIMPORT_EXPORT TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public ui::TForm {
 public:
  explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(ui::TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Item_RegrasImposto"; }

  // The keys of the rules to show; 0 or a key that does not exist shows an empty list.
  double vID_ParametroICMS = 0;
  double vID_ParametroIPI = 0;
  double vID_ParametroPISCOFINS = 0;

  ui::TGroupBox *gbICMS, *gbIPI, *gbPISCOFINS;
  ui::TcxDBVerticalGrid *vgICMS, *vgIPI, *vgPISCOFINS;
  ui::TBitBtn* B_Sair;

  data::Query Q_ICMS, Q_IPI, Q_PISCOFINS;
  data::DataSource DS_ICMS{&Q_ICMS}, DS_IPI{&Q_IPI}, DS_PISCOFINS{&Q_PISCOFINS};

  void FormShow(ui::TComponent* Sender) override;
  void B_SairClick(ui::TComponent* Sender);
  // Each group box takes a third of the form's width less 100.
  void FormResize();

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// Stores the keys in the global instance (created without owner when there is none), shows it
// modally and closes it when the modal loop ends.
ZORDA_XMLIMPORT_EXPORT void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);

}  // namespace zorda::purchasing::xmlimport
