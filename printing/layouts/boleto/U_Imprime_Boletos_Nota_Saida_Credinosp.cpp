// Credinosp's pre-printed slip: 32 lines of 82 columns at 8 lines per inch and 12 cpi; no slip
// number; the cooperative's observation block.

#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"
#include "printing/layouts/boleto/elementos.h"

namespace zorda::layouts::boleto {

using namespace elementos;
using printing::TTipoFonte;

// Describes a slip with denser lines and an observation block, and passes it to the shared run.
// The run places the elements first and then adds the observation lines, which are not part of the
// element list.
const MembroBoleto& membroCredinosp() {
  static const MembroBoleto m = [] {
    MembroBoleto m;
    m.exportacao = "ex_imprime_boletos_nota_saida_credinosp";
    m.linhas = 32;
    m.colunas = 82;
    // At 8 lines per inch the 32 lines make a 4-inch form, so the line count and the spacing must
    // change together.
    m.lpp = printing::TLinha::Oito;
    m.fonte = printing::TSize::S12cpp;
    m.linhaObservacao = 15;
    // No element prints the slip number, yet executa still counts it and stores it on the title.
    m.elementos = {
        em(3, 62, data("DATA_VENCIMENTO"), kNegrito12),
        em(7, 1, data("DATA_EMISSAO")),
        em(7, 13, campo("NUMERO_TITULO")),
        em(7, 44, data("DATA_EMISSAO"), TTipoFonte::comp17),
        terminaEm(9, 69, numero("VALOR")),
        em(12, 1, fixo(QStringLiteral("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")), TTipoFonte::comp12),
        em(13, 1, fixo(QStringLiteral("DE 5% AO MES")), TTipoFonte::comp12),
        em(21, 3, junta({campo("RAZAO_SOCIAL"), fixo(QStringLiteral(" - ")), campo("CNPJ_CLIENTE")}), TTipoFonte::comp20),
        em(22, 3, junta({campo("ENDERECO"), fixo(QStringLiteral(" - ")), campo("BAIRRO")}), TTipoFonte::comp20),
        em(23, 3, junta({campo("CEP"), fixo(QStringLiteral(" - ")), campo("CIDADE"), fixo(QStringLiteral(" - ")), campo("UF")}),
           TTipoFonte::comp20),
    };
    return m;
  }();
  return m;
}

void ImprimeBoletosNotaSaidaCredinosp(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint) {
  executa(membroCredinosp(), Q_Impressao_Boleto, RDprint);
}

}  // namespace zorda::layouts::boleto
