#pragma once
// The conference report of the NF-e text generator (Relatorio of TF_NFe): a simplified DANFE per
// registered document of the run, each on its own page, with its items and duplicates.

#include "platform/printing/report.h"

#include <memory>

namespace zorda::printing::nfe {

class TF_NFe;

std::unique_ptr<zorda::printing::Report> montaRelatorio(TF_NFe& form);

}  // namespace zorda::printing::nfe
