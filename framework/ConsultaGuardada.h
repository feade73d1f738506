#pragma once
// The shelf of short statements read or run again and again (a post of one item reads some forty, an
// imported document runs a few hundred, most of them again at the next one): one closed, prepared
// query per statement text and thread on the library's database. A holder takes the text's query from
// the shelf, every parameter null and of no kind as in a query of its own, or a new one when none
// waits there (or the one waiting is already held); letting it go closes it and gives it back, so the
// next use of the text is not made, parsed and prepared again.

#include "framework/zorda_framework_export.h"
#include "platform/data/query.h"

#include <QByteArray>
#include <memory>

namespace zorda::framework {

struct ZORDA_FRAMEWORK_EXPORT DevolveConsulta {
  QByteArray texto;  // the statement's text as the holder gave it; empty: not kept
  void operator()(zorda::data::Query* q) const;
};
using ConsultaGuardada = std::unique_ptr<zorda::data::Query, DevolveConsulta>;

// The text's query on the library's database, from the shelf or new.
ZORDA_FRAMEWORK_EXPORT ConsultaGuardada TomaConsulta(QByteArray texto);

}  // namespace zorda::framework
