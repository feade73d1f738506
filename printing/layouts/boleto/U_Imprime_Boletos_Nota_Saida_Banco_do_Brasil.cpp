// Banco do Brasil's pre-printed slip: 24 lines of 82 columns at 12 cpi.

#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"
#include "printing/layouts/boleto/elementos.h"

namespace zorda::layouts::boleto {

using namespace elementos;

// Describes one bank's slip as a table of positioned texts and hands it to the shared run, which
// prints a page per title. The table is built on the first call and kept in a function-local
// static, so later calls get the same constant object.
const MembroBoleto& membroBancoDoBrasil() {
  static const MembroBoleto m = [] {
    MembroBoleto m;
    // Used by executa to name the slip in the error it throws when the query or the printer is
    // null.
    m.exportacao = "ex_imprime_boletos_nota_saida_banco_do_brasil";
    m.linhas = 24;
    m.colunas = 82;
    m.fonte = printing::TSize::S12cpp;
    // An element made with terminaEm grows to the left: 1.234,56 has 8 characters, so ending in
    // column 80 it starts in 80 + 1 - 8 = 73. The slip number is not read from the query, since
    // executa defines NUMERO_BOLETO on each row's record.
    m.elementos = {
        em(2, 67, data("DATA_VENCIMENTO"), kNegrito12),
        em(5, 2, data("DATA_EMISSAO")),
        em(5, 14, campo("NUMERO_TITULO")),
        em(5, 38, fixo(QStringLiteral("DM"))),
        em(5, 47, fixo(QStringLiteral("N"))),
        em(5, 51, data("DATA_EMISSAO")),
        terminaEm(6, 80, numero("VALOR")),
        em(8, 2, numeroBoleto()),
        em(9, 2, junta({fixo(QStringLiteral("Permanencia por dia: ")), moeda("MORA_DIARIA")})),
        em(10, 2, fixo(QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."))),
        em(11, 2, junta({fixo(QStringLiteral("CNPJ cedente : ")), campo("CNPJ")})),
        em(12, 2, fixo(QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"))),
        em(15, 6, campo("NOME_CGC_CLIENTE")),
        em(16, 6, junta({campo("ENDERECO"), fixo(QStringLiteral(" - ")), campo("BAIRRO")})),
        em(17, 6, junta({campo("CEP"), fixo(QStringLiteral(" - ")), campo("CIDADE")})),
        terminaEm(17, 80, campo("CODIGO_CLIENTE_REPRESENTANTE")),
    };
    return m;
  }();
  return m;
}

void ImprimeBoletosNotaSaidaBancoDoBrasil(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint) {
  executa(membroBancoDoBrasil(), Q_Impressao_Boleto, RDprint);
}

}  // namespace zorda::layouts::boleto
