#pragma once
// The inbound-invoice header editor as the payable screens see it. While the editor exists, a new
// payable title takes its defaults from the invoice it holds and the payable editor counts the title
// as opened from the inbound invoice. Inbound invoice entry installs the accessor of its library;
// until then there is none and no title is opened from an invoice.

#include "finance/payables/zorda_payables_export.h"
#include "platform/ui/component.h"

#include <QString>
#include <functional>

namespace zorda::data {
class DataSet;
}

namespace zorda::finance::payables {

class ZORDA_PAYABLES_EXPORT NotaEntradaEmUso {
 public:
  virtual ~NotaEntradaEmUso() = default;
  // The invoice being edited (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_CLIENTE,
  // VALOR_TOTAL, NOTA_ENTRADA, SEQUENCIAL_CATEGORIA_ENTRADA, ESPECIE).
  virtual zorda::data::DataSet& nota() = 0;
  // "Adiciona" while it creates a title, "AdicionaImpostoRetido" while it creates a withheld-tax title.
  virtual QString flag() const = 0;
  // Empty when the invoice editor did not fill the due dates.
  virtual QString insereDataVencimentoTitulo() const = 0;
};

// The editor in use, or nullptr while none exists.
using TNotaEntradaEmUso = std::function<NotaEntradaEmUso*()>;

// Installs (or, with an empty function, removes) the accessor of a library.
ZORDA_PAYABLES_EXPORT void setNotaEntradaEmUso(zorda::ui::TApplication* app, TNotaEntradaEmUso acesso);
// The inbound-invoice header editor of the library whose code runs now; nullptr when none.
ZORDA_PAYABLES_EXPORT NotaEntradaEmUso* notaEntradaEmUso();

}  // namespace zorda::finance::payables
