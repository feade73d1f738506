#pragma once
// The Tavrelli standalone-invoice forms (66 lines by 166 columns at 12 cpi, the printer set-up
// consulted): the main form, which hands a selection of company 3 or 7 to that company's own form,
// and those two, whose lines stand one line higher on the page. The number is drawn under the
// sequence lock (the main form only while the system does not control forms) and recorded with the
// printed state before the form, committed once it is laid out; it prints on continuation pages and
// at their foot only (company 7: never). Company 3's form puts its services in a block of their own
// and closes with the ISS, the services total and the withheld taxes; company 7's with the totals
// of tax type 11. A lot-controlled product with an observation brings the packaging declaration in
// place of the additional observations (company 7: nothing there).

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaTavrelli(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaTavrelliEmpresa3(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaTavrelliEmpresa7(ui::TComponent* owner, printing::TRDprint* impressora);

// The descriptions (tests read them).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutTavrelli();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutTavrelliEmpresa3();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutTavrelliEmpresa7();

}  // namespace zorda::layouts::avulsa
