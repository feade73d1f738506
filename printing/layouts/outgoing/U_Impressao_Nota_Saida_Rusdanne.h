#pragma once
// The Rusdanne form: a 72-line continuous form per invoice handed over under key 0, through the
// preview by default, on the port of its billing type; the invoice's stored number; eleven item rows
// on every sheet (the carried-in line takes none of them); the ICMS line of a public-body sale or of
// the reduced-base groups; a receipt stub on every sheet; the invoice marked printed with its series.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

// The sequence Rusdanne and Nuvalta share: one previewed job per invoice after the set-up, the
// stored number, the rows checked after each one against a capacity the carried-in line takes no
// part of, the carried lines in comp12, the invoice marked printed with its company's series ("1"
// without numbering control) when it was not printed before. The member adds its positions.
ZORDA_LAYOUTS_EXPORT Membro sequenciaRusdanne();
void linhaDeTransporteRusdanne(Execucao& e, bool entrada);
void registraRusdanne(Execucao& e);
// The carrier's tax id: as stored when it is "." or has no digit, else CNPJ or CPF by its kind.
QString documentoTransportadora(const Registro& nota);

ZORDA_LAYOUTS_EXPORT Membro membroRusdanne();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaRusdanne(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida
