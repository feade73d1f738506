#pragma once
// The one description of the two Halvisca standalone-invoice forms (68 lines at 17 cpi): its own,
// client-based header statement with the rural property of the host's current invoice as bound
// values, the items and the ICMS-group observations in one statement, the number drawn under the
// sequence lock and recorded before the page; the newer form adds the IPI columns.

#include "printing/layouts/standalone/avulsa.h"

namespace zorda::layouts::avulsa::halvisca {

LayoutAvulsa monta(bool novo);

}  // namespace zorda::layouts::avulsa::halvisca
