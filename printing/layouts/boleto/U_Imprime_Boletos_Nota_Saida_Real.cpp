// Banco Real's pre-printed slip: 24 lines of 82 columns at 12 cpi; no slip number; the
// cooperative's observation block.

#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"
#include "printing/layouts/boleto/elementos.h"

namespace zorda::layouts::boleto {

using namespace elementos;
using printing::TTipoFonte;

// Describes a slip whose client lines are in condensed type and which has room for the observation
// block, and passes it to the shared run. The run counts and stores a number for each title even
// though no element here shows it.
const MembroBoleto& membroReal() {
  static const MembroBoleto m = [] {
    MembroBoleto m;
    m.exportacao = "ex_imprime_boletos_nota_saida_real";
    m.linhas = 24;
    m.colunas = 82;
    m.fonte = printing::TSize::S12cpp;
    m.linhaObservacao = 12;
    // An element without a type of its own is printed in the 12 cpi set above; the comp20 ones
    // carry theirs, which leaves more room for long names and addresses.
    m.elementos = {
        em(2, 1, campo("CIDADE")),
        em(2, 68, data("DATA_VENCIMENTO"), kNegrito12),
        em(6, 1, data("DATA_EMISSAO")),
        em(6, 13, campo("NUMERO_TITULO")),
        em(6, 47, data("DATA_EMISSAO")),
        terminaEm(7, 77, numero("VALOR")),
        em(9, 1, fixo(QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"))),
        em(10, 1, fixo(QStringLiteral("AO MES"))),
        em(15, 5, junta({campo("RAZAO_SOCIAL"), fixo(QStringLiteral(" - ")), campo("CNPJ_CLIENTE")}), TTipoFonte::comp20),
        em(16, 5, junta({campo("ENDERECO"), fixo(QStringLiteral(" - ")), campo("BAIRRO")}), TTipoFonte::comp20),
        em(17, 5, junta({campo("CEP"), fixo(QStringLiteral(" - ")), campo("CIDADE"), fixo(QStringLiteral(" - ")), campo("UF")}),
           TTipoFonte::comp20),
    };
    return m;
  }();
  return m;
}

void ImprimeBoletosNotaSaidaReal(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint) {
  executa(membroReal(), Q_Impressao_Boleto, RDprint);
}

}  // namespace zorda::layouts::boleto
