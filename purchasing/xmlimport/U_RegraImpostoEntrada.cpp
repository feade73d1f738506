/*
 * Decides whether the automatic tax rules apply to a document and fetches the rule for an item.
 * RegrasEmVigor combines the switch with the start date, while the three BuscaRegra functions
 * differ only in SQL, column count and parameters and share busca for the rest. Their result is a
 * list read by position, which RegraEncontrada should test first, since a failed lookup holds only
 * element 0.
 */
#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"

#include "framework/U_ZORDA.h"
#include "purchasing/xmlimport/U_RegraImpostoEntrada_sql.h"

namespace zorda::purchasing::xmlimport {

namespace {

// The single 0 stands where a rule has its key, which is what RegraEncontrada tests; the other
// positions of the enums do not exist in this list.
TRetornaRegra naoEncontrada() { return TRetornaRegra{QVariant(0)}; }

// Runs a lookup whose parameters were bound by ligar; the first row's columns, or the not-found array
// on no row and on any failure.
template <typename Ligar>
TRetornaRegra busca(const QString& sqlText, int colunas, const QDateTime& dataEntrada, Ligar ligar) {
  // Creating, binding and opening all lie inside the try, so an error in the SQL or in a parameter
  // looks just like a missing rule. Keep this in mind when a lookup unexpectedly finds nothing.
  try {
    auto q = framework::novaQuery(sqlText);
    // Only the day is bound: entries at 08:00 and at 14:30 look up the same rule.
    q->paramByName(QStringLiteral("Data_entrada")).setAsDate(dataEntrada.date());
    ligar(*q);
    q->open();
    // colunas is the last enumerator and so equals the number of positions, 14 for IPI. A row with
    // 13 fields would leave the last position without a value and is refused; fields beyond the
    // count are ignored.
    if (q->isEmpty() || q->fieldCount() < colunas) return naoEncontrada();
    TRetornaRegra regra;
    regra.reserve(colunas);
    for (int i = 0; i < colunas; ++i) regra.append(q->field(i).isNull() ? QVariant() : q->field(i).value());
    return regra;
  } catch (...) {
    return naoEncontrada();
  }
}

}  // namespace

bool ImpostoEntradaAutomaticoAtivo() {
  auto q = framework::novaQuery(sql::ImpostoEntradaAutomatico);
  q->open();
  return !q->isEmpty() && q->field(0).asInteger() == 1;
}

QVariant InicioImpostoEntradaAutomatico() {
  auto q = framework::novaQuery(sql::InicioImpostoEntradaAutomatico);
  q->open();
  if (q->isEmpty()) return QVariant();
  // A configuration row without a date gives the zero date of Delphi's TDateTime, which keeps it
  // apart from the null returned when there is no row.
  if (q->field(0).isNull()) return QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
  return QVariant(q->field(0).asDateTime());
}

bool RegrasEmVigor(const QDateTime& DataDocumento) {
  // The switch must be asked first: an empty start date reads as the zero date, and the comparison
  // below would accept practically every document.
  if (!ImpostoEntradaAutomaticoAtivo()) return false;
  const QVariant inicio = InicioImpostoEntradaAutomatico();
  // Compares days, so a document from 00:00 of the start day is in force even if the configured
  // start is 08:00.
  return !inicio.isNull() && DataDocumento.date() >= inicio.toDateTime().date();
}

bool RegraEncontrada(const TRetornaRegra& Regra) {
  // The empty test protects first(). A null key and the 0 of naoEncontrada both mean no rule; a
  // key such as 57 means one was found.
  return !Regra.isEmpty() && !Regra.first().isNull() && Regra.first().toDouble() != 0;
}

TRetornaRegra BuscaRegraImpostoEntradaIcms(int SequencialCategoriaEntrada, const QString& UfOrigem, const QString& UfDestino,
                                           int NaturezaEstabelecimento, int EnquadramentoEstabelecimento,
                                           int IdClassificacaoFiscal, const QDateTime& DataEntrada) {
  return busca(sql::BuscaRegraIcms(), regra_icms::colunas, DataEntrada, [&](data::Query& q) {
    q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(SequencialCategoriaEntrada);
    q.paramByName(QStringLiteral("uf_origem")).setAsString(UfOrigem);
    q.paramByName(QStringLiteral("uf_destino")).setAsString(UfDestino);
    q.paramByName(QStringLiteral("natureza_estabelecimento")).setAsInteger(NaturezaEstabelecimento);
    q.paramByName(QStringLiteral("enquadramento_estabelecimento")).setAsInteger(EnquadramentoEstabelecimento);
    q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(IdClassificacaoFiscal);
  });
}

TRetornaRegra BuscaRegraImpostoEntradaIpi(int SequencialCategoriaEntrada, int IdClassificacaoFiscal, int IdEntidade,
                                          const QDateTime& DataEntrada) {
  return busca(sql::BuscaRegraIpi(), regra_ipi::colunas, DataEntrada, [&](data::Query& q) {
    q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(SequencialCategoriaEntrada);
    q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(IdClassificacaoFiscal);
    q.paramByName(QStringLiteral("id_entidade")).setAsInteger(IdEntidade);
  });
}

// The classification comes before the enquadramento here, the reverse of the ICMS lookup. All of
// these are int, so swapped arguments compile and simply look up another rule.
TRetornaRegra BuscaRegraImpostoEntradaPisCofins(int SequencialCategoriaEntrada, int IdClassificacaoFiscal,
                                                int EnquadramentoEstabelecimento, int IdEntidade,
                                                const QDateTime& DataEntrada) {
  return busca(sql::BuscaRegraPisCofins(), regra_piscofins::colunas, DataEntrada, [&](data::Query& q) {
    q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(SequencialCategoriaEntrada);
    q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(IdClassificacaoFiscal);
    q.paramByName(QStringLiteral("enquadramento_estabelecimento")).setAsInteger(EnquadramentoEstabelecimento);
    q.paramByName(QStringLiteral("id_entidade")).setAsInteger(IdEntidade);
  });
}

}  // namespace zorda::purchasing::xmlimport
