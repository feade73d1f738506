#pragma once
// The hand-over of an imported invoice to the inbound invoice list and its header editor. The list
// registers it while it exists; a posting of the supplier-XML import then reopens the list on the new
// invoice and runs the header's close-and-check (which raises when the invoice is inconsistent) and,
// afterwards, opens the header editor on it; a posting that leaves the invoice open has the list's
// change action open it. With none registered the posting ends at its commit.

#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QString>

#include <functional>
#include <optional>

namespace zorda::purchasing::xmlimport {

// Library-wide flags of the posting (one set per TApplication): the invoice handed to the header close
// came from an import (the header's modify actions clear it), the last posting's close-and-check
// failed, and the last posting has learned its one CT-e freight-line parameter.
ZORDA_XMLIMPORT_EXPORT bool NotaImportadaXML();
ZORDA_XMLIMPORT_EXPORT void setNotaImportadaXML(bool valor);
ZORDA_XMLIMPORT_EXPORT bool ImportadaComInconsistencia();
ZORDA_XMLIMPORT_EXPORT bool ParametroCteGravado();

struct EntregaNotaImportada {
  // The list reopened on the invoice and the header's close-and-check run on it; `multiCte`: the
  // unattended CT-e import, whose checks raise instead of asking.
  std::function<void(double nota, bool multiCte)> FechaEConfere;
  // The header editor shown modally on the invoice.
  std::function<void(double nota)> AbreEditor;
  // The list positioned on the invoice (whatever its situation and date) and its change action run on
  // it: the header editor shown modally on the invoice, the import mark cleared. The hand-over of a
  // posting that does not close the invoice.
  std::function<void(double nota)> AlteraNota = {};
  // The title number of the contract instalment chosen on an import, kept by the list for the header
  // editor of a contract-expense invoice.
  std::function<void(const QString& numeroTitulo)> NumeroTituloContrato = {};
  // The unit cost of every item of a posted invoice recomputed through the header editor's item
  // query and the item editor, each row posted through the header's item checks, when an item took a
  // tax credit: generation 2's pass inside its save's transaction.
  std::function<void(double nota)> CustoUnitarioItens = {};
  // Before generation 2's unit-cost pass: the list, when it was opened as the inbound invoice screen,
  // narrowed to the companies of the connection's current company and prepared again for it.
  std::function<void()> ListaEmpresaAtual = {};
  // Generation 1's pass after its commit: the same walk, each row's cost in the imports' form (the
  // goods value before the item discount, its share of the invoice cut to two places).
  std::function<void(double nota)> CustoUnitarioItensEntrada = {};
};
ZORDA_XMLIMPORT_EXPORT void RegistraEntregaNotaImportada(std::optional<EntregaNotaImportada> entrega);

}  // namespace zorda::purchasing::xmlimport
