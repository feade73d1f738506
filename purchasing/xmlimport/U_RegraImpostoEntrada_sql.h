/*
 * Builds the Oracle query texts that pick the tax rule for an inbound entry; nothing here runs
 * them. Each search function joins condition fragments to a common base, nivel turns one
 * combination into a selection, and regra unites the selections and keeps one row. The fragments
 * begin with " AND", so the base must come first. The values compared are named binds; the text
 * spliced in comes from constants of this header.
 */
#pragma once
// Statements of the automatic inbound tax rules. Each lookup unites one selection per priority level
// (1 = most specific), keeps the rows valid on the entry day (both ends inclusive, whole days), and
// takes the first row by level and then by rule key. Data_entrada is bound as a date without its time.

#include <QString>
#include <QStringList>

namespace zorda::purchasing::xmlimport::sql {

// Tests only that a start date is set: a date still in the future gives 1 as well.
inline const QString ImpostoEntradaAutomatico = QStringLiteral(
    "SELECT CASE WHEN inicio_imposto_entrada_auto IS NOT NULL THEN 1 ELSE 0 END imposto_entrada_automatico\n"
    "  FROM ZORDA.CONFIG_ZORDA");

inline const QString InicioImpostoEntradaAutomatico = QStringLiteral(
    "SELECT inicio_imposto_entrada_auto FROM ZORDA.CONFIG_ZORDA");

// Serves each level and the outer SELECT of regra. UNION ALL pairs columns by position, so the
// levels of a search must share one list, made of plain column names and including the key regra
// sorts by.
inline const QString ColunasIcms = QStringLiteral(
    "id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento,"
    " enquadramento_estabelecimento, data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria,"
    " aliquota, aliquota_reducao, perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao,"
    " data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, aliquota_diferencial, credita_icms,"
    " credita_icms_st, credita_diferencial_aliquota, formato_icms_st_retido, aliquota_origem, aliquota_icms_interno");

inline const QString ColunasIpi = QStringLiteral(
    "id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final,"
    " codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao,"
    " id_classificacao_fiscal, credita_ipi, debita_ipi");

inline const QString ColunasPisCofins = QStringLiteral(
    "id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade,"
    " data_inicial, data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis,"
    " aliquota_cofins, credito_presumido, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao,"
    " id_classificacao_fiscal, credita_pis, credita_cofins");

// TRUNC drops the time stored in a bound: a rule starting on 10 March at 14:30 already applies to
// an entry bound as 10 March 00:00, which a plain comparison would reject. A null bound leaves
// that side open.
inline const QString Vigente = QStringLiteral(
    " AND (data_inicial IS NULL OR TRUNC(data_inicial) <= :Data_entrada)"
    " AND (data_final IS NULL OR TRUNC(data_final) >= :Data_entrada)");

// One level: the rule table's columns, the level, the table and the level's conditions.
inline QString nivel(int numero, const QString& colunas, const QString& tabela, const QString& condicao) {
  return QStringLiteral("SELECT %1, %2 nivel FROM ZORDA_FIS.%3 WHERE %4%5")
      .arg(colunas)
      .arg(numero)
      .arg(tabela, condicao, Vigente);
}

inline QString regra(const QString& colunas, const QString& chave, const QStringList& niveis) {
  // Oracle numbers rows before sorting them, so the ORDER BY must stay in the subquery and ROWNUM
  // = 1 outside it. With key 90 at level 2 and key 5 at level 3, key 90 is returned; with no match
  // there is no row.
  return QStringLiteral("SELECT %1 FROM (SELECT * FROM (\n%2\n) ORDER BY nivel, %3) regra WHERE ROWNUM = 1")
      .arg(colunas, niveis.join(QStringLiteral("\nUNION ALL\n")), chave);
}

// In a rule, null or 0 in one of the three optional columns means it is not specific there. A null
// bind equals nothing: without a classification, levels 1, 3, 4 and 6 give no rows and 2, 5, 7 and
// 8 still can.
inline QString BuscaRegraIcms() {
  const QString t = QStringLiteral("PARAMETRO_IMP_ENT_ICMS");
  const QString base = QStringLiteral(
      "sequencial_categoria_entrada = :sequencial_categoria_entrada AND uf_origem = :uf_origem AND uf_destino = :uf_destino");
  const QString nat = QStringLiteral(" AND natureza_estabelecimento = :natureza_estabelecimento");
  const QString natNao = QStringLiteral(" AND NVL(natureza_estabelecimento, 0) = 0");
  const QString enq = QStringLiteral(" AND enquadramento_estabelecimento = :enquadramento_estabelecimento");
  const QString enqNao = QStringLiteral(" AND NVL(enquadramento_estabelecimento, 0) = 0");
  const QString cla = QStringLiteral(" AND id_classificacao_fiscal = :id_classificacao_fiscal");
  const QString claNao = QStringLiteral(" AND NVL(id_classificacao_fiscal, 0) = 0");
  return regra(ColunasIcms, QStringLiteral("id_parametro_imp_ent_icms"),
               {nivel(1, ColunasIcms, t, base + nat + enq + cla), nivel(2, ColunasIcms, t, base + nat + enq + claNao),
                nivel(3, ColunasIcms, t, base + nat + enqNao + cla), nivel(4, ColunasIcms, t, base + natNao + enq + cla),
                nivel(5, ColunasIcms, t, base + nat + enqNao + claNao), nivel(6, ColunasIcms, t, base + natNao + enqNao + cla),
                nivel(7, ColunasIcms, t, base + natNao + enq + claNao),
                nivel(8, ColunasIcms, t, base + natNao + enqNao + claNao)});
}

// Level 2 does not test id_entidade, so a rule found at level 1 is selected there again; the sort
// by nivel keeps the level 1 copy first.
inline QString BuscaRegraIpi() {
  const QString t = QStringLiteral("PARAMETRO_IMP_ENT_IPI");
  const QString base = QStringLiteral("sequencial_categoria_entrada = :sequencial_categoria_entrada");
  const QString cla = QStringLiteral(" AND id_classificacao_fiscal = :id_classificacao_fiscal");
  return regra(ColunasIpi, QStringLiteral("id_parametro_imp_ent_ipi"),
               {nivel(1, ColunasIpi, t, base + cla + QStringLiteral(" AND id_entidade = :id_entidade")),
                nivel(2, ColunasIpi, t, base + cla),
                nivel(3, ColunasIpi, t, base + QStringLiteral(" AND NVL(id_classificacao_fiscal, 0) = 0"))});
}

inline QString BuscaRegraPisCofins() {
  const QString t = QStringLiteral("PARAMETRO_IMP_ENT_PISCOFINS");
  const QString base = QStringLiteral("sequencial_categoria_entrada = :sequencial_categoria_entrada");
  const QString cla = QStringLiteral(" AND id_classificacao_fiscal = :id_classificacao_fiscal");
  // NVL on both sides makes null and 0 the same regime, so an entry bound with a null regime still
  // matches rules that name none. A bare equality would match no row for it.
  const QString mesmoRegime =
      QStringLiteral(" AND NVL(enquadramento_estabelecimento, 0) = NVL(:enquadramento_estabelecimento, 0)");
  return regra(
      ColunasPisCofins, QStringLiteral("id_parametro_imp_ent_piscofins"),
      {nivel(1, ColunasPisCofins, t, base + cla + mesmoRegime + QStringLiteral(" AND NVL(id_entidade, 0) = :id_entidade")),
       nivel(2, ColunasPisCofins, t, base + cla + mesmoRegime + QStringLiteral(" AND NVL(id_entidade, 0) = 0")),
       nivel(3, ColunasPisCofins, t,
             base + cla + QStringLiteral(" AND NVL(enquadramento_estabelecimento, 0) = 0 AND id_entidade = :id_entidade")),
       nivel(4, ColunasPisCofins, t, base + cla),
       nivel(5, ColunasPisCofins, t, base + QStringLiteral(" AND NVL(id_classificacao_fiscal, 0) = 0"))});
}

}  // namespace zorda::purchasing::xmlimport::sql
