#pragma once
// The client duplicate layouts: each is a member of the family engine (motor.h) and the target of
// its export ex_impressao_duplicata_<client>.

#include "printing/layouts/duplicates/motor.h"

namespace zorda::layouts::duplicatas {

// Text file "Dup.txt": the base statement over key 0 with the fallback; marks its titles printed.
ZORDA_DUPLICATAS_EXPORT void ImprimeDuplicataSolvenna(FormaLista* F_Nota_Faturada);
// Text file "C:\Dup.txt": the same selection and marking, its own form.
ZORDA_DUPLICATAS_EXPORT void ImprimeDuplicataCrestiva(FormaLista* F_Nota_Faturada);
// Text file "C:\Dup.txt": its own statement (titles, and invoices without titles as one form per
// instalment of the payment condition); marks nothing.
ZORDA_DUPLICATAS_EXPORT void ImprimeDuplicataEstribal(FormaLista* F_Nota_Faturada);
// RDPrintDup: the titles under key 2, special conditions, the agreement text, the producer data of a
// point-of-sale sale to a rural property, the observation rows; marked when the set-up is confirmed.
ZORDA_DUPLICATAS_EXPORT void ImprimeDuplicataHalvisca(FormaLista* F_Nota_Faturada);
// RDPrintDup: the list's Q_Impressao_Duplicata_Tavrelli (invoices under key 1), the value through
// the title's index factor; marks nothing.
ZORDA_DUPLICATAS_EXPORT void ImprimeDuplicataTavrelli(FormaLista* F_Nota_Faturada);

// The members as data (tests read them).
ZORDA_DUPLICATAS_EXPORT const Membro& membroSolvenna();
ZORDA_DUPLICATAS_EXPORT const Membro& membroCrestiva();
ZORDA_DUPLICATAS_EXPORT const Membro& membroEstribal();
ZORDA_DUPLICATAS_EXPORT const Membro& membroHalvisca();
ZORDA_DUPLICATAS_EXPORT const Membro& membroTavrelli();

}  // namespace zorda::layouts::duplicatas
