// Bradesco's pre-printed slip: 24 lines of 82 columns at 12 cpi, with the additional-tax line of a
// title below the species' minimum.

#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"
#include "printing/layouts/boleto/elementos.h"

#include "platform/printing/displayformat.h"

namespace zorda::layouts::boleto {

using namespace elementos;

// Describes a slip in which one line depends on the title, and passes it to the shared run. The
// other elements are printed for each row, while the tax line carries a condition that the run
// tests before it asks for the text. The description is built once, on the first call, and shared
// afterwards.
const MembroBoleto& membroBradesco() {
  static const MembroBoleto m = [] {
    MembroBoleto m;
    m.exportacao = "ex_imprime_boletos_nota_saida_bradesco";
    m.linhas = 24;
    m.colunas = 82;
    m.fonte = printing::TSize::S12cpp;
    // Built apart from the list because em has no parameter for a condition.
    Elemento taxa = em(13, 1, [](const Registro& r) {
      return QStringLiteral("Taxa Adicional: ") +
             r.pelaMascara(QStringLiteral("TAXA_ADICIONAL"), QStringLiteral("###,##0.00"));
    });
    taxa.condicao = [](const Registro& r) {
      return r.numero(QStringLiteral("VALOR_MINIMO_BOLETO")) > r.numero(QStringLiteral("VALOR"));
    };
    // The list takes a copy of taxa, so its condition has to be set before this point.
    m.elementos = {
        em(1, 68, data("DATA_VENCIMENTO"), kNegrito12),
        em(2, 1, campo("CIDADE")),
        em(5, 1, data("DATA_EMISSAO")),
        em(5, 13, campo("NUMERO_TITULO")),
        em(5, 43, data("DATA_EMISSAO")),
        terminaEm(6, 77, numero("VALOR")),
        em(8, 1, moeda("VALOR_DESCONTO")),
        em(8, 23, data("DATA_DESCONTO")),
        em(8, 35, moeda("MORA_DIARIA")),
        em(10, 1, numeroBoleto()),
        em(11, 1, junta({fixo(QStringLiteral("CNPJ cedente: ")), campo("CNPJ")})),
        em(12, 1, fixo(QStringLiteral("PROTESTAR 05 DIAS APÓS O VENCIMENTO"))),
        taxa,
        em(14, 1, campo("OBSERVACAO_ESPECIE")),
        em(15, 5, junta({campo("RAZAO_SOCIAL"), fixo(QStringLiteral(" - ")), campo("CNPJ_CLIENTE")})),
        em(16, 5, junta({campo("ENDERECO"), fixo(QStringLiteral(" - ")), campo("BAIRRO")})),
        em(17, 5, junta({campo("CEP"), fixo(QStringLiteral(" - ")), campo("CIDADE"), fixo(QStringLiteral(" - ")), campo("UF")})),
        terminaEm(17, 77, junta({campo("CODIGO_CLIENTE"), fixo(QStringLiteral("/")), campo("CODIGO_REPRESENTANTE")})),
    };
    return m;
  }();
  return m;
}

void ImprimeBoletosNotaSaidaBradesco(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint) {
  executa(membroBradesco(), Q_Impressao_Boleto, RDprint);
}

}  // namespace zorda::layouts::boleto
