#pragma once
// The text slips: the four bank slips chosen by ZORDA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO and the
// client Crestiva's own slip; each forwards to the slip run (boleto.h) with its member.

#include "printing/layouts/boleto/boleto.h"

namespace zorda::layouts::boleto {

ZORDA_LAYOUTS_EXPORT void ImprimeBoletosNotaSaidaBancoDoBrasil(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint);
ZORDA_LAYOUTS_EXPORT void ImprimeBoletosNotaSaidaBradesco(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint);
ZORDA_LAYOUTS_EXPORT void ImprimeBoletosNotaSaidaCredinosp(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint);
ZORDA_LAYOUTS_EXPORT void ImprimeBoletosNotaSaidaReal(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint);
ZORDA_LAYOUTS_EXPORT void ImprimeBoletoCrestiva(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint);

ZORDA_LAYOUTS_EXPORT const MembroBoleto& membroBancoDoBrasil();
ZORDA_LAYOUTS_EXPORT const MembroBoleto& membroBradesco();
ZORDA_LAYOUTS_EXPORT const MembroBoleto& membroCredinosp();
ZORDA_LAYOUTS_EXPORT const MembroBoleto& membroReal();
ZORDA_LAYOUTS_EXPORT const MembroBoleto& membroCrestiva();

}  // namespace zorda::layouts::boleto
