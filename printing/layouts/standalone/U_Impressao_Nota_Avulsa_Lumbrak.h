#pragma once
// The Lumbrak standalone-invoice form: a text file "Nota.txt" in the current folder (Epson ESC/P
// codes, Windows-1252, CR LF, pages of 36 counted lines, 12 row lines a page carried forward) whose
// bytes go to the printer port "PRN". Only the first selected invoice is printed; the printer
// component is not used.

#include "printing/zorda_layouts_export.h"

namespace zorda::ui {
class TComponent;
}
namespace zorda::printing {
class TRDprint;
}

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaLumbrak(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::avulsa
