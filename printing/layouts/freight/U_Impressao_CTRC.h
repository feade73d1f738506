#pragma once
// The freight bill family: the built-in layout of the own road freight bill (CTRC) on its pre-printed
// form, and the conference report of a bill's cargo manifests. Both print through the freight bill
// list's matrix printers; the list calls them through impressaoFretes(), which InstalaImpressaoFretes
// fills when PatchFaturamento loads.

#include "framework/blocos/blocos.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::transport::integrations {
class TF_Fretes_CTRC;
}

namespace zorda::layouts::frete {

// The cells of the bill's form (lines 3 to 38); the observation block (lines 40 to 46, 8 lpi) is
// placed by the layout itself.
ZORDA_LAYOUTS_EXPORT const Tabela& TabelaCTRC();
// The observation as the form prints it: the text without line breaks, then RNTRC, insurer, policy,
// endorsement and who is liable for the insurance, in one trimmed line.
ZORDA_LAYOUTS_EXPORT QString TextoObservacaoCTRC(const Registro& r);
// The slices of lines 40 (54 characters) and 41 to 46 (56 each): at most 390 characters.
ZORDA_LAYOUTS_EXPORT QStringList LinhasObservacaoCTRC(const QString& texto);

// Every selected bill of the list on a page of its own; the job is closed and the list refreshed
// afterwards, also after an error.
ZORDA_LAYOUTS_EXPORT void ImprimeFretesCTRC(transport::integrations::TF_Fretes_CTRC& lista);
// The invoices of the focused bill's manifests, 33 to a page; the manifests become 'I' once the job
// closed without error.
ZORDA_LAYOUTS_EXPORT void ImprimeConferenciaManifesto(transport::integrations::TF_Fretes_CTRC& lista);

// Installs both outputs on the freight bill list (false: removes them).
ZORDA_LAYOUTS_EXPORT void InstalaImpressaoFretes(bool instala);

}  // namespace zorda::layouts::frete
