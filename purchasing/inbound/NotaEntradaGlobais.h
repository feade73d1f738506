#pragma once
// Library-wide flags of the inbound invoice units, one set per library (each library is its own
// TApplication), shared with the supplier-XML import forms and the CT-e batch import.
//
// - ImportandoXML: an XML import is handing an invoice to the header editor; the save rules and the
//   close skip their interactive steps. Set by the import forms, cleared by the list's Altera and the
//   header's modify actions.
// - ImportacaoMultiCTe: an unattended CT-e batch import runs; its checks raise instead of showing.

namespace zorda::purchasing::inbound {

bool ImportandoXML();
void setImportandoXML(bool valor);

bool ImportacaoMultiCTe();
void setImportacaoMultiCTe(bool valor);

}  // namespace zorda::purchasing::inbound
