#pragma once
// The automatic inbound tax rules: whether they are on and since when (CONFIG_ZORDA
// inicio_imposto_entrada_auto), and the one ICMS, IPI or PIS/COFINS rule of ZORDA_FIS that applies to an
// item, chosen by priority level. No state: every call runs its own query on "Data_Base", inside the
// caller's transaction.

#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QDateTime>
#include <QVariant>
#include <QVariantList>

namespace zorda::purchasing::xmlimport {

// One rule row, its columns in the order of the rule table (element 0 the rule key), or, when no rule
// applies or the lookup failed, the single element 0.
using TRetornaRegra = QVariantList;

// Positions in the rows the lookups return.
namespace regra_icms {
enum : int {
  id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,
  enquadramento_estabelecimento, data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota,
  aliquota_reducao, perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao,
  usuario_alteracao, data_alteracao, id_classificacao_fiscal, aliquota_diferencial, credita_icms, credita_icms_st,
  credita_diferencial_aliquota, formato_icms_st_retido, aliquota_origem, aliquota_icms_interno, colunas
};
}
namespace regra_ipi {
enum : int {
  id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final, codigo_situacao_tributaria,
  aliquota, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_ipi, debita_ipi,
  colunas
};
}
namespace regra_piscofins {
enum : int {
  id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, data_inicial,
  data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
  credito_presumido, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_pis,
  credita_cofins, colunas
};
}

// Database errors of these two reach the caller.
ZORDA_XMLIMPORT_EXPORT bool ImpostoEntradaAutomaticoAtivo();
// Null without a configuration row; the zero date when the switch is off.
ZORDA_XMLIMPORT_EXPORT QVariant InicioImpostoEntradaAutomatico();
// Whether the rules are in force for a document of that date (its day on or after the start day).
ZORDA_XMLIMPORT_EXPORT bool RegrasEmVigor(const QDateTime& DataDocumento);

// Any failure of a lookup reads as "no rule": the caller's missing-rule message is what the user sees.
// Among several rules of the best level the lowest rule key is taken.
ZORDA_XMLIMPORT_EXPORT TRetornaRegra BuscaRegraImpostoEntradaIcms(int SequencialCategoriaEntrada, const QString& UfOrigem,
                                                                  const QString& UfDestino, int NaturezaEstabelecimento,
                                                                  int EnquadramentoEstabelecimento, int IdClassificacaoFiscal,
                                                                  const QDateTime& DataEntrada);
ZORDA_XMLIMPORT_EXPORT TRetornaRegra BuscaRegraImpostoEntradaIpi(int SequencialCategoriaEntrada, int IdClassificacaoFiscal,
                                                                 int IdEntidade, const QDateTime& DataEntrada);
ZORDA_XMLIMPORT_EXPORT TRetornaRegra BuscaRegraImpostoEntradaPisCofins(int SequencialCategoriaEntrada, int IdClassificacaoFiscal,
                                                                       int EnquadramentoEstabelecimento, int IdEntidade,
                                                                       const QDateTime& DataEntrada);

// True when a lookup found a rule (element 0 is its key).
ZORDA_XMLIMPORT_EXPORT bool RegraEncontrada(const TRetornaRegra& Regra);

}  // namespace zorda::purchasing::xmlimport
