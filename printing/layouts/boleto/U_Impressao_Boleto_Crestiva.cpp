// Crestiva's own slip form, on the geometry the caller's printer holds; no slip number.

#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"
#include "printing/layouts/boleto/elementos.h"

#include "platform/engine/exact.h"

namespace zorda::layouts::boleto {

using namespace elementos;

const MembroBoleto& membroCrestiva() {
  static const MembroBoleto m = [] {
    MembroBoleto m;
    m.exportacao = "ex_impressao_boleto_crestiva";
    m.elementos = {
        em(2, 2, campo("CIDADE")),
        em(2, 62, data("DATA_VENCIMENTO")),
        em(6, 2, data("DATA_EMISSAO")),
        em(6, 14, campo("NUMERO_TITULO")),
        em(6, 30, fixo(QStringLiteral("DUPL."))),
        em(6, 39, fixo(QStringLiteral("N"))),
        terminaEm(7, 71, numero("VALOR")),
        // the late charge per day: the rate times the amount on their decimals, rounded once to the cents
        em(9, 36,
           [](const Registro& r) {
             return QStringLiteral("R$ ") +
                    CentavosExatos(r.decimal(QStringLiteral("MORA")) * r.decimal(QStringLiteral("VALOR")), QStringLiteral("#,##0.00"));
           }),
        em(11, 2, fixo(QStringLiteral("PROTESTAR APOS 03 DIAS DO VENCIMENTO"))),
        em(12, 2, fixo(QStringLiteral("NAO EFETUAR DEPOSITOS"))),
        em(16, 9, campo("NOME_CGC_CLIENTE")),
        em(17, 9, junta({campo("ENDERECO"), fixo(QStringLiteral(" - ")), campo("BAIRRO")})),
        em(18, 9, junta({campo("CEP"), fixo(QStringLiteral(" - ")), campo("CIDADE")})),
    };
    return m;
  }();
  return m;
}

void ImprimeBoletoCrestiva(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint) {
  executa(membroCrestiva(), Q_Impressao_Boleto, RDprint);
}

}  // namespace zorda::layouts::boleto
