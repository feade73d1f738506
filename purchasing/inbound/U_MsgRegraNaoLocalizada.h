#pragma once
// TF_MsgRegraNaoLocalizada, "ATENÇÃO": which automatic tax rules an inbound item lacks (ICMS, IPI,
// PIS/COFINS), with what the lookups were made by, read-only over the invoice and item rows. The
// item editor creates it for one showing and frees it when it closes.

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"

namespace zorda::purchasing::inbound {

class TF_MsgRegraNaoLocalizada : public ui::TForm {
 public:
  // nota: the invoice row (the list's); item: the item row.
  TF_MsgRegraNaoLocalizada(ui::TComponent* owner, zorda::data::Query* nota, zorda::data::Query* item);
  const char* className() const override { return "TF_MsgRegraNaoLocalizada"; }

  ui::TPanel *pnlTopo, *pnlRodape;
  ui::TLabel* lblMensagem;
  ui::TGroupBox *gbItem, *gbPISCOFINS, *gbICMS, *gbIPI;
  ui::TEdit *DBEdit6, *DBEdit7, *DBEdit15;  // establishment nature; regime class of ICMS and of PIS/COFINS
  ui::TButton* btnOK;

  // Shows the group of each missing rule, the nature and regime texts, modally.
  void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

  // 1 "Distribuidor", 2 "Fabricante", 3 "Operador Logístico", 4 "Importador"; 1 "Consumidor",
  // 2 "Simples Nacional"; empty otherwise.
  static QString TextoNatureza(int natureza);
  static QString TextoEnquadramento(int enquadramento);

 private:
  zorda::data::DataSource DS_Nota, DS_Item;
  zorda::data::Query* nota_;
};

}  // namespace zorda::purchasing::inbound
