#pragma once
// Kelvascos' standalone service invoice (64 x 165 at 8 lpi), called by the host from its
// standalone-invoice screen with its matrix printer: every invoice of the screen's Q_NotaSaida in one
// document, a page or more each (the header again on a continued page), the service items of Q_Itens
// from line 22 to 45, the body observation from line 47, the ISS line of Q_Tributacao and the total
// on line 54. A printed invoice's electronic document is marked 'A' and committed with its page; a
// preview marks nothing.

#include "printing/zorda_layouts_export.h"

namespace zorda::printing {
class TRDprint;
}
namespace zorda::ui {
class TComponent;
}

namespace zorda::layouts::servico {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaAvulsaServicoKelvascos(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::servico
