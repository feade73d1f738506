#pragma once
// The Rusdanne standalone-invoice form: 72 x 83 at 6 lines per inch and 10 characters per inch, in
// the preview after the printer set-up; goods and services in two areas with their carried amounts,
// the ICMS of a sale to a public body or the reduced bases under the items, the ISS and the
// services' total in their boxes. A previewed invoice is not recorded.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaRusdanne(ui::TComponent* owner, printing::TRDprint* impressora);

ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutRusdanne();

// The carrier's tax id as these forms print it: nothing when empty, "." as it is, else as
// FormataCNPJ writes it; a text FormataCNPJ cannot read prints as stored.
ZORDA_LAYOUTS_EXPORT QString cnpjDaTransportadora(const QString& cgc);

}  // namespace zorda::layouts::avulsa
