// ZORDA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(p_sequencial_titulo_receber): draws the nosso-número of
// a receivable title into NUMERO_TITULO_BANCO. The account is the title's correspondent account, else
// its own, else its bank's default; the bank is the title's, else the account's. With numbering per
// bank (NVL(BANCO.TIPO_NUMERACAO_BOLETO,'B') = 'B') the last number is BANCO.NUMERO_BOLETO, per
// account ('C') CONTA_CORRENTE.NUMERO_BOLETO; the next number (not below NOSSO_NUMERO_INI) is stored
// back as the last one. A title that already has a number (other than ".") keeps it. Refusals:
// ORA-20001 unknown title, ORA-20010 title without bank or account, ORA-20011 the account's range is
// used up (next number beyond NOSSO_NUMERO_FIM). No commit.
// The values the receivable list derives per title:
// - VALOR_LIQUIDADO(titulo, data, indice): what was received for the title up to the day: the whole
//   VALOR_RECEBIDO once it is settled on or before that day, else the net values of its receipts
//   (ZORDA_FIN.TRANSACAO_RECEBIMENTO, ZORDA_FIN.RECEBIMENTO_FATURA, ZORDA_FIN.RECEBIMENTO_TITULO,
//   ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE);
//   0 for an unknown title.
// - VALOR_ATUALIZADO(titulo): VALOR_ATUALIZADO(titulo, data) at today.
// - VALOR_CANCELADO(titulo): the part of the title written off by a cancellation: the net values of
//   its settlement rows of a settlement type of TIPO 'N'; for a title without settlement rows settled
//   with such a type, its VALOR_RECEBIDO; else 0.
// - ZORDA_FIN.VALOR_TITULO_LUCRO_PERDA(titulo, data): the title's value in national currency after its
//   exchange gain or loss entry: VALOR_LUCRO_PERDA times the rate of its currency on the day.
// - ZORDA_FIN.DESCRICAO_REPRESENTANTE(codigo): the sales agent's legal name.
// - ZORDA_FIN.DESCRICAO_TITULO_RECEBER(titulo): the legal name of the title's client.
// - ZORDA_FIN.PKG_CHEQUE_PRE.EXCLUIR(cheque): removes a cheque received for titles and its links; a
//   settlement row it alone paid goes with it; the rows also paid by other cheques stay with their
//   links, reduced between them by what is left of the cheque's value, each at most to nothing (a row
//   left with nothing goes). No commit.
// - VALOR_ABERTO(titulo) counts, besides the receipts of ZORDA_FIN.TRANSACAO_RECEBIMENTO, the gross
//   amounts of the title's settlement rows (ZORDA_FIN.RECEBIMENTO_FATURA, ZORDA_FIN.RECEBIMENTO_TITULO,
//   ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE):
//   a title whose rows cover it is no longer open, and it is open again when they go.
// - VALOR_MULTA, VALOR_MORA, VALOR_ATUALIZADO(titulo, data): fine, interest and updated value at a date.
// - The settled state of a title (DATA_BAIXA, VALOR_RECEBIDO, USUARIO_BAIXA, CODIGO_TIPO_BAIXA) follows
//   its settlement rows, as the database's triggers keep it: row triggers of ZORDA_FIN.RECEBIMENTO_FATURA,
//   ZORDA_FIN.RECEBIMENTO_TITULO and ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE call
//   ZORDA_FIN.TRG_BAIXA_TITULO_RECEBER. A row written that makes its rows (and its receipts of
//   ZORDA_FIN.TRANSACAO_RECEBIMENTO) cover an open title settles it: the date of its latest receipt,
//   the net values of all of them, the session's user, the settlement type of that latest receipt (the
//   largest net value of the day, then the lowest code). A row removed or changed that uncovers a
//   settled title opens it again as the settled list's own reopening does: VALOR_RECEBIDO 0, the
//   other three emptied. Only a write that crosses the cover acts: a partial receipt leaves the title
//   open, a row written for a title already settled, or a change that keeps the amounts (the account
//   keys), leaves the title as it is, settled or reopened by hand included.
// - A conversion's origin titles are settled by it: a row trigger of ZORDA_FIN.ITEM_CONVERSAO_RECEBER
//   (ZORDA_FIN.TRG_CONVERSAO_TITULO_RECEBER) writes, for an origin item, a ZORDA_FIN.RECEBIMENTO_FATURA
//   row of the conversion settlement type (TIPO 'V', the lowest receiving code) for what the title
//   still owed, dated on the conversion's day, which settles the title as any receipt does; removing
//   the item (the conversion cancelled) deletes the title's rows of a TIPO 'V' type, which opens it
//   again. ORA-20030 when no such type exists.
// - ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(tipo), PERMISSAO_CONTA_CORRENTE(tipo, conta): the user's right
//   to a settlement type and the accounts that may receive it.
// - ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(codigo): the user's right to a collection
//   instruction (ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO; an instruction without rows is everyone's).
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {

void geraNossoNumero(ora::CallContext& c) {
  ora::Session& s = c.session;
  auto st = s.prepare(QStringLiteral(
      "SELECT T.NUMERO_TITULO_BANCO,"
      " NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)),"
      " T.CODIGO_BANCO FROM ZORDA_FIN.TITULO_RECEBER T LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"));
  st->bind(QStringLiteral("T"), c.arg(0));
  st->execute();
  if (!st->next())
    throw ora::OraError(20001, QStringLiteral("Título a receber %1 não encontrado.").arg(c.arg(0).debugText()));
  const ora::Value atual = st->value(0);
  const ora::Value conta = st->value(1);
  ora::Value banco = st->value(2);
  st->reset();
  if (!atual.isNull() && atual.debugText().trimmed() != QLatin1String(".")) return;
  if (banco.isNull() && !conta.isNull())
    banco = queryValue(s,
                       QStringLiteral("SELECT AG.CODIGO_BANCO FROM ZORDA_FIN.CONTA_CORRENTE CC, ZORDA_FIN.AGENCIA AG"
                                      " WHERE AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND CC.SEQUENCIAL_CONTA_CORRENTE = :C"),
                       {{QStringLiteral("C"), conta}});
  if (banco.isNull() || conta.isNull())
    throw ora::OraError(20010, QStringLiteral("Título a receber %1 sem banco ou conta corrente para gerar o nosso-número.")
                                   .arg(c.arg(0).debugText()));
  auto faixa = s.prepare(QStringLiteral(
      "SELECT NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'C', NVL(CC.NUMERO_BOLETO, 0),"
      " NVL(B.NUMERO_BOLETO, 0)) + 1, CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM"
      " FROM ZORDA_FIN.BANCO B, ZORDA_FIN.CONTA_CORRENTE CC WHERE B.CODIGO_BANCO = :B AND CC.SEQUENCIAL_CONTA_CORRENTE = :C"));
  faixa->bind(QStringLiteral("B"), banco);
  faixa->bind(QStringLiteral("C"), conta);
  faixa->execute();
  if (!faixa->next())
    throw ora::OraError(20010, QStringLiteral("Título a receber %1 sem banco ou conta corrente para gerar o nosso-número.")
                                   .arg(c.arg(0).debugText()));
  const QString tipo = faixa->value(0).debugText();
  qint64 proximo = faixa->value(1).asInteger();
  if (!faixa->value(2).isNull() && proximo < faixa->value(2).asInteger()) proximo = faixa->value(2).asInteger();
  const ora::Value fim = faixa->value(3);
  faixa->reset();
  if (!fim.isNull() && proximo > fim.asInteger())
    throw ora::OraError(20011, QStringLiteral("A faixa de nosso-número acabou! Próximo: %1, limite: %2.")
                                   .arg(proximo)
                                   .arg(fim.asInteger()));
  const ora::Value numero = ora::Value::integer(proximo);
  if (tipo == QLatin1String("C"))
    s.execute(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = :N WHERE SEQUENCIAL_CONTA_CORRENTE = :C"),
              {{QStringLiteral("N"), numero}, {QStringLiteral("C"), conta}});
  else
    s.execute(QStringLiteral("UPDATE ZORDA_FIN.BANCO SET NUMERO_BOLETO = :N WHERE CODIGO_BANCO = :B"),
              {{QStringLiteral("N"), numero}, {QStringLiteral("B"), banco}});
  s.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :N WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
            {{QStringLiteral("N"), ora::Value::text(QString::number(proximo))}, {QStringLiteral("T"), c.arg(0)}});
}

// The gross amounts the title's settlement rows settled (direct receipts and those of a bank movement).
const char* const kBrutoRecebido =
    " NVL((SELECT SUM(F.VALOR_BRUTO) FROM ZORDA_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0)"
    " - NVL((SELECT SUM(B.VALOR_BRUTO) FROM ZORDA_FIN.RECEBIMENTO_TITULO B WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0)"
    " - NVL((SELECT SUM(Q.VALOR_BRUTO) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE Q"
    " WHERE Q.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0)";

// The settlement rows of a title in the three tables, as one list (date, net value, settlement type).
const char* const kLinhasBaixa =
    "SELECT F.DATA, F.VALOR_LIQUIDO, F.CODIGO_TIPO_BAIXA FROM ZORDA_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = :T"
    " UNION ALL SELECT B.DATA, B.VALOR_LIQUIDO, B.CODIGO_TIPO_BAIXA FROM ZORDA_FIN.RECEBIMENTO_TITULO B WHERE B.SEQUENCIAL_TITULO_RECEBER = :T"
    " UNION ALL SELECT Q.DATA, Q.VALOR_LIQUIDO, Q.CODIGO_TIPO_BAIXA FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE Q"
    " WHERE Q.SEQUENCIAL_TITULO_RECEBER = :T";

// The values a list derives per title, as SQL over the title T (and the date :D where they take one).
// What is still owed: 0 once settled or converted, never below 0.
const QString& sqlAbertoDe() {
  static const QString s = QStringLiteral(
                               "CASE WHEN T.DATA_BAIXA IS NOT NULL OR EXISTS (SELECT 1 FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER I"
                               " WHERE I.SEQUENCIAL_TITULO_ORIGEM = T.SEQUENCIAL_TITULO_RECEBER) THEN 0 ELSE GREATEST(NVL(T.VALOR, 0) -"
                               " NVL((SELECT SUM(R.VALOR_LIQUIDO) FROM ZORDA_FIN.TRANSACAO_RECEBIMENTO R"
                               " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0) -") +
                           QLatin1String(kBrutoRecebido) + QStringLiteral(", 0) END");
  return s;
}
// What was received up to the day :D.
const char* const kLiquidadoDe =
    "CASE WHEN T.DATA_BAIXA IS NOT NULL AND TRUNC(T.DATA_BAIXA) <= TRUNC(CAST(:D AS DATE))"
    " THEN NVL(T.VALOR_RECEBIDO, 0) ELSE NVL((SELECT SUM(R.VALOR_LIQUIDO)"
    " FROM ZORDA_FIN.TRANSACAO_RECEBIMENTO R"
    " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0)"
    " + NVL((SELECT SUM(F.VALOR_LIQUIDO) FROM ZORDA_FIN.RECEBIMENTO_FATURA F"
    " WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0)"
    " + NVL((SELECT SUM(B.VALOR_LIQUIDO) FROM ZORDA_FIN.RECEBIMENTO_TITULO B"
    " WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0)"
    " + NVL((SELECT SUM(Q.VALOR_LIQUIDO) FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE Q"
    " WHERE Q.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0) END";
// The title's settlement rows (kLinhasBaixa) over T.
const QString& sqlLinhasBaixaDe() {
  static const QString s = QString::fromLatin1(kLinhasBaixa).replace(QStringLiteral(":T"), QStringLiteral("T.SEQUENCIAL_TITULO_RECEBER"));
  return s;
}
// What a cancellation wrote off: with settlement rows, those of a TIPO 'N' type; without, what a title
// settled with such a type received.
const QString& sqlCanceladoDe() {
  static const QString s = QStringLiteral("CASE WHEN (SELECT COUNT(*) FROM (%1)) > 0 THEN (SELECT SUM(L.VALOR_LIQUIDO) FROM (%1) L,"
                                          " ZORDA_FIN.TIPO_BAIXA TB WHERE TB.CODIGO_TIPO_BAIXA = L.CODIGO_TIPO_BAIXA AND TB.TIPO = 'N')"
                                          " ELSE (SELECT NVL(T.VALOR_RECEBIDO, 0) FROM ZORDA_FIN.TIPO_BAIXA TB"
                                          " WHERE TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA AND TB.TIPO = 'N') END")
                               .arg(sqlLinhasBaixaDe());
  return s;
}
// Fine and daily interest of an open title at a date: nothing on or before the due date; after it the
// fine VALOR * MULTA / 100 and the daily interest for each whole day late, over what is still open
// (A: the open value).
const char* const kSemEncargos = "X.DATA_BAIXA IS NOT NULL OR TRUNC(CAST(:D AS DATE)) <= TRUNC(X.DATA_VENCIMENTO)";

// One title's values by statements of their own (a key or date of another type, keys asked out of
// order): 0 for an unknown title but the open and updated values, null.
ora::Value abertoSozinho(ora::Session& s, const ora::Value& titulo) {
  return queryValue(s, QStringLiteral("SELECT ") + sqlAbertoDe() + QStringLiteral(" FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"),
                    {{QStringLiteral("T"), titulo}});
}

ora::Value multaOuMoraSozinho(ora::Session& s, const ora::Value& titulo, const ora::Value& data, bool multa) {
  const QString valor = multa ? QStringLiteral("ROUND(X.A * NVL(X.MULTA, 0) / 100, 2)")
                              : QStringLiteral("NVL(X.MORA_DIARIA, 0) * (TRUNC(CAST(:D AS DATE)) - TRUNC(X.DATA_VENCIMENTO))");
  const ora::Value v = queryValue(s,
                                  QStringLiteral("SELECT CASE WHEN %1 THEN 0 ELSE %2 END FROM (SELECT %3 A, T.DATA_BAIXA, T.DATA_VENCIMENTO,"
                                                 " T.MULTA, T.MORA_DIARIA FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T) X")
                                      .arg(QLatin1String(kSemEncargos), valor, sqlAbertoDe()),
                                  {{QStringLiteral("T"), titulo}, {QStringLiteral("D"), data}});
  return v.isNull() ? ora::Value::integer(0) : v;
}

ora::Value atualizadoSozinho(ora::Session& s, const ora::Value& titulo, const ora::Value& data) {
  const ora::Value aberto = abertoSozinho(s, titulo);
  if (aberto.isNull())
    return ora::Value();
  return queryValue(s, QStringLiteral("SELECT :A + :M + :J FROM DUAL"),
                    {{QStringLiteral("A"), aberto},
                     {QStringLiteral("M"), multaOuMoraSozinho(s, titulo, data, true)},
                     {QStringLiteral("J"), multaOuMoraSozinho(s, titulo, data, false)}});
}

ora::Value liquidadoSozinho(ora::Session& s, const ora::Value& titulo, const ora::Value& data) {
  const ora::Value v =
      queryValue(s, QStringLiteral("SELECT %1 FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T").arg(QLatin1String(kLiquidadoDe)),
                 {{QStringLiteral("T"), titulo}, {QStringLiteral("D"), data}});
  return v.isNull() ? ora::Value::integer(0) : v;
}

ora::Value canceladoSozinho(ora::Session& s, const ora::Value& titulo) {
  const ora::Value v =
      queryValue(s, QStringLiteral("SELECT %1 FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T").arg(sqlCanceladoDe()),
                 {{QStringLiteral("T"), titulo}});
  return v.isNull() ? ora::Value::integer(0) : v;
}

// A list calls these values once per title (several of them, some twice) in one statement. They are
// read together, in one statement over a run of consecutive keys once the statement has asked for a
// few titles, and kept for the rest of that statement (ora::statementMemo: forgotten on any write, as
// the answers of read-only functions are), one set per day asked (every value reads the date by its
// day). The run is read with the same expressions as one title's statements.
enum Qual { kAberto, kMulta, kMora, kAtualizado, kLiquidado, kCancelado, kQuais };
constexpr qint64 kSequencia = 256;       // keys read together
constexpr int kAvulsos = 4;              // titles read alone before runs are read
constexpr qsizetype kMaxLidos = 200000;  // titles kept at most

// The values of each title of the keys :K to :U on the day :D, in the order of Qual after the key.
const QString& sqlSequencia() {
  static const QString s =
      QStringLiteral("SELECT Y.K, Y.A, Y.M, Y.J, Y.A + NVL(Y.M, 0) + NVL(Y.J, 0), Y.L, Y.C FROM (SELECT X.K, X.A,"
                     " CASE WHEN %1 THEN 0 ELSE ROUND(X.A * NVL(X.MULTA, 0) / 100, 2) END M,"
                     " CASE WHEN %1 THEN 0 ELSE NVL(X.MORA_DIARIA, 0) * (TRUNC(CAST(:D AS DATE)) - TRUNC(X.DATA_VENCIMENTO)) END J,"
                     " X.L, X.C FROM (SELECT T.SEQUENCIAL_TITULO_RECEBER K, %2 A, T.DATA_BAIXA, T.DATA_VENCIMENTO, T.MULTA,"
                     " T.MORA_DIARIA, %3 L, %4 C FROM ZORDA_FIN.TITULO_RECEBER T"
                     " WHERE T.SEQUENCIAL_TITULO_RECEBER BETWEEN :K AND :U) X) Y")
          .arg(QLatin1String(kSemEncargos), sqlAbertoDe(), QLatin1String(kLiquidadoDe), sqlCanceladoDe());
  return s;
}

struct ValoresTitulo {
  ora::Value v[kQuais];
};

// An unknown title's values.
ValoresTitulo desconhecido() {
  ValoresTitulo t;
  for (Qual q : {kMulta, kMora, kLiquidado, kCancelado})
    t.v[q] = ora::Value::integer(0);
  return t;
}

// What one statement has read, for one day.
struct TitulosLidos {
  QHash<qint64, ValoresTitulo> titulos;
  int avulsos = 0;
  // The last run: its keys, the answers it gave; runs stop when one served few of its titles.
  qint64 inicio = 0, fim = -1;
  int lidosSequencia = 0, servidosSequencia = 0;
  bool semSequencias = false;
};

struct MemoTitulos {
  QHash<ora::DateTimeUs, TitulosLidos> dias;
  ora::DateTimeUs ultimoDia = 0;
  bool temDia = false;
};

const int kMemoTitulos = 0;  // the memo's tag

ora::DateTimeUs diaDe(ora::DateTimeUs t) {
  int y, m, d, h, mi, sec, us = 0;
  ora::splitDateTime(t, y, m, d, h, mi, sec, us);
  return ora::makeDateTime(y, m, d);
}

void leSequencia(ora::Session& s, TitulosLidos& lidos, qint64 chave, qint64 ultima, ora::DateTimeUs dia) {
  auto st = s.takeStatement(sqlSequencia());
  st->bind(QStringLiteral("K"), ora::Value::integer(chave));
  st->bind(QStringLiteral("U"), ora::Value::integer(ultima));
  st->bind(QStringLiteral("D"), ora::Value::date(dia));
  st->execute();
  int n = 0;
  while (st->next()) {
    ValoresTitulo& t = lidos.titulos[st->value(0).asInteger()];
    for (int i = 0; i < kQuais; ++i) {
      t.v[i] = st->value(i + 1);
      if (t.v[i].isNull() && i != kAberto && i != kAtualizado)
        t.v[i] = ora::Value::integer(0);
    }
    ++n;
  }
  s.keepStatement(sqlSequencia(), std::move(st));
  if (!lidos.titulos.contains(chave))
    lidos.titulos.insert(chave, desconhecido());
  lidos.inicio = chave;
  lidos.fim = ultima;
  lidos.lidosSequencia = n;
  lidos.servidosSequencia = 0;
}

ora::Value sozinho(ora::Session& s, Qual qual, const ora::Value& chave, const ora::Value& data) {
  switch (qual) {
    case kAberto: return abertoSozinho(s, chave);
    case kMulta: return multaOuMoraSozinho(s, chave, data, true);
    case kMora: return multaOuMoraSozinho(s, chave, data, false);
    case kAtualizado: return atualizadoSozinho(s, chave, data);
    case kLiquidado: return liquidadoSozinho(s, chave, data);
    case kCancelado:
    case kQuais: break;
  }
  return canceladoSozinho(s, chave);
}

// One of the values of the title (on the date, for those that take one).
ora::Value valorTitulo(ora::Session& s, Qual qual, const ora::Value& chave, const ora::Value& data) {
  const bool comData = qual != kAberto && qual != kCancelado;
  if (chave.type() != ora::Value::Type::Integer || (comData && data.type() != ora::Value::Type::Date))
    return sozinho(s, qual, chave, data);
  std::shared_ptr<MemoTitulos> memo = std::static_pointer_cast<MemoTitulos>(ora::statementMemo(s, &kMemoTitulos));
  if (!memo) {
    memo = std::make_shared<MemoTitulos>();
    ora::setStatementMemo(s, &kMemoTitulos, memo);
  }
  // A value asked without a date is read under the day last asked (it is the same on every day).
  const ora::DateTimeUs dia = comData ? diaDe(data.asDate()) : memo->temDia ? memo->ultimoDia : diaDe(s.sysdate());
  memo->ultimoDia = dia;
  memo->temDia = true;
  TitulosLidos& lidos = memo->dias[dia];
  const qint64 k = chave.asInteger();
  if (const auto it = lidos.titulos.constFind(k); it != lidos.titulos.cend()) {
    if (k >= lidos.inicio && k <= lidos.fim)
      ++lidos.servidosSequencia;
    return it->v[qual];
  }
  // A run that answered fewer than a quarter of its titles' calls (keys asked out of order): no more runs.
  if (lidos.fim > lidos.inicio && lidos.servidosSequencia * 4 < lidos.lidosSequencia)
    lidos.semSequencias = true;
  if (lidos.semSequencias)
    return sozinho(s, qual, chave, data);
  // The first few titles alone (one title's record), with all their values in one statement.
  if (lidos.titulos.size() >= kMaxLidos)
    lidos.titulos.clear();
  leSequencia(s, lidos, k, ++lidos.avulsos <= kAvulsos ? k : k + kSequencia - 1, dia);
  ++lidos.servidosSequencia;
  return lidos.titulos.value(k).v[qual];
}

// Brings one title's settled state in line with the write of one of its settlement rows (see the top
// of the file). `delta` is the gross amount the write added to the title (negative when it took some
// away): the cover before the write is the cover now less it, so only a write that crosses the cover
// settles or reopens, and a write that keeps the amounts (the settled list's account keys) changes
// nothing, whatever state the title was put in by hand.
void atualizaBaixa(ora::Session& s, const ora::Value& titulo, const ora::Exact& delta) {
  auto st = s.prepare(QStringLiteral(
                          "SELECT T.DATA_BAIXA, NVL(T.VALOR, 0) - NVL((SELECT SUM(R.VALOR_LIQUIDO) FROM ZORDA_FIN.TRANSACAO_RECEBIMENTO R"
                          " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0) -") +
                      QLatin1String(kBrutoRecebido) +
                      QStringLiteral(" FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"));
  st->bind(QStringLiteral("T"), titulo);
  st->execute();
  if (!st->next()) {
    st->reset();
    return;
  }
  const bool liquidado = !st->value(0).isNull();
  const ora::Exact aberto = ora::Exact::fromValue(st->value(1));
  st->reset();
  // Covered when nothing is left open, as the open titles' view reads it.
  const bool coberto = aberto <= ora::Exact();
  const bool cobertoAntes = aberto + delta <= ora::Exact();
  if (coberto && !cobertoAntes && !liquidado) {
    // Settled at the latest receipt's date, with what every receipt received net, under the type of
    // that latest receipt (the largest of that day, then the lowest code): none of it depends on the
    // order in which the receipts were written.
    const QHash<QString, ora::Value> p = {{QStringLiteral("T"), titulo}};
    const ora::Value data = queryValue(s, QStringLiteral("SELECT MAX(DATA) FROM (") + QLatin1String(kLinhasBaixa) + QLatin1Char(')'), p);
    const ora::Value tipo = queryValue(s,
                                       QStringLiteral("SELECT CODIGO_TIPO_BAIXA FROM (SELECT * FROM (") + QLatin1String(kLinhasBaixa) +
                                           QStringLiteral(") ORDER BY DATA DESC, VALOR_LIQUIDO DESC, CODIGO_TIPO_BAIXA) WHERE ROWNUM = 1"),
                                       p);
    const ora::Value recebido = queryValue(
        s,
        QStringLiteral("SELECT NVL((SELECT SUM(R.VALOR_LIQUIDO) FROM ZORDA_FIN.TRANSACAO_RECEBIMENTO R WHERE R.SEQUENCIAL_TITULO_RECEBER = :T), 0)"
                       " + NVL((SELECT SUM(VALOR_LIQUIDO) FROM (") +
            QLatin1String(kLinhasBaixa) + QStringLiteral(")), 0) FROM DUAL"),
        p);
    s.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_BAIXA = NVL(:D, TRUNC(SYSDATE)), VALOR_RECEBIDO = :V,"
                             " USUARIO_BAIXA = USER, CODIGO_TIPO_BAIXA = :B WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
              {{QStringLiteral("D"), data}, {QStringLiteral("V"), recebido}, {QStringLiteral("B"), tipo}, {QStringLiteral("T"), titulo}});
  } else if (!coberto && cobertoAntes && liquidado) {
    // Open again as the settled list's own reopening leaves a title: nothing received as a whole.
    s.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL, VALOR_RECEBIDO = 0, USUARIO_BAIXA = NULL,"
                             " CODIGO_TIPO_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
              {{QStringLiteral("T"), titulo}});
  }
}

// A conversion's origin item settles its title: one receipt of ZORDA_FIN.RECEBIMENTO_FATURA under the
// conversion settlement type (TIPO 'V', the lowest code receiving) for what the title still owed,
// dated on the conversion's day; its row trigger then settles the title. Nothing when nothing is owed.
void baixaOrigemConversao(ora::Session& s, const ora::Value& conversao, const ora::Value& titulo) {
  const QHash<QString, ora::Value> p = {{QStringLiteral("T"), titulo}};
  const ora::Value aberto = queryValue(
      s,
      QStringLiteral("SELECT ROUND(NVL(T.VALOR, 0) - NVL((SELECT SUM(R.VALOR_LIQUIDO) FROM ZORDA_FIN.TRANSACAO_RECEBIMENTO R"
                     " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0) -") +
          QLatin1String(kBrutoRecebido) + QStringLiteral(", 2) FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"),
      p);
  if (ora::Exact::fromValue(aberto) <= ora::Exact())
    return;
  const ora::Value tipo =
      queryValue(s, QStringLiteral("SELECT MIN(CODIGO_TIPO_BAIXA) FROM ZORDA_FIN.TIPO_BAIXA WHERE TIPO = 'V' AND RECEBER = 1"), {});
  if (tipo.isNull())
    throw ora::OraError(20030, QStringLiteral("Não há tipo de baixa de conversão (TIPO 'V') para baixar o título %1.").arg(titulo.debugText()));
  s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA,"
                           " VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA)"
                           " SELECT ZORDA_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL, :T, :B, :V, :V, 0, 0, 0, 0,"
                           " NVL((SELECT TRUNC(C.DATA) FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER C WHERE C.SEQUENCIAL_CONVERSAO = :C), TRUNC(SYSDATE))"
                           " FROM DUAL"),
            {{QStringLiteral("T"), titulo}, {QStringLiteral("B"), tipo}, {QStringLiteral("V"), aberto}, {QStringLiteral("C"), conversao}});
}

// An origin item removed (the conversion cancelled): the title's conversion receipts go with it, which
// opens it again, unless another origin item still holds it.
void desfazBaixaOrigemConversao(ora::Session& s, const ora::Value& titulo) {
  const QHash<QString, ora::Value> p = {{QStringLiteral("T"), titulo}};
  if (queryValue(s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_ORIGEM = :T"), p).asInteger() > 0)
    return;
  s.execute(QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = :T AND CODIGO_TIPO_BAIXA IN"
                           " (SELECT B.CODIGO_TIPO_BAIXA FROM ZORDA_FIN.TIPO_BAIXA B WHERE B.TIPO = 'V')"),
            p);
}

}  // namespace

void registerZordaFinPkgTituloReceber(ora::Registry& registry) {
  // The row trigger of the settlement rows: the title and gross amount after the write, then before it.
  registry.add(function(QStringLiteral("ZORDA_FIN.TRG_BAIXA_TITULO_RECEBER"),
                        {in(QStringLiteral("NEW_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("NEW_VALOR_BRUTO"), ora::OraType::number()),
                         in(QStringLiteral("OLD_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("OLD_VALOR_BRUTO"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          const ora::Value& novo = c.arg(0);
                          const ora::Value& antigo = c.arg(2);
                          const ora::Exact bruto = ora::Exact::fromValue(c.arg(1));
                          const ora::Exact brutoAntigo = ora::Exact::fromValue(c.arg(3));
                          if (!novo.isNull() && !antigo.isNull() && novo == antigo) {
                            atualizaBaixa(c.session, novo, bruto - brutoAntigo);
                          } else {
                            if (!novo.isNull()) atualizaBaixa(c.session, novo, bruto);
                            if (!antigo.isNull()) atualizaBaixa(c.session, antigo, -brutoAntigo);
                          }
                          c.result = ora::Value();
                        }));
  for (const char* tabela : {"ZORDA_FIN.RECEBIMENTO_FATURA", "ZORDA_FIN.RECEBIMENTO_TITULO", "ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE"})
    registry.addRowTrigger({QString::fromLatin1(tabela), {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("VALOR_BRUTO")},
                            QStringLiteral("ZORDA_FIN.TRG_BAIXA_TITULO_RECEBER")});
  // The row trigger of a conversion's items: the conversion and origin title after the write, then
  // before it. An origin item written settles its title, one removed takes that settlement back.
  registry.add(function(QStringLiteral("ZORDA_FIN.TRG_CONVERSAO_TITULO_RECEBER"),
                        {in(QStringLiteral("NEW_SEQUENCIAL_CONVERSAO"), ora::OraType::number()),
                         in(QStringLiteral("NEW_SEQUENCIAL_TITULO_ORIGEM"), ora::OraType::number()),
                         in(QStringLiteral("OLD_SEQUENCIAL_CONVERSAO"), ora::OraType::number()),
                         in(QStringLiteral("OLD_SEQUENCIAL_TITULO_ORIGEM"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          const ora::Value& novo = c.arg(1);
                          const ora::Value& antigo = c.arg(3);
                          const bool mesmo = !novo.isNull() && !antigo.isNull() && novo == antigo;
                          if (!antigo.isNull() && !mesmo) desfazBaixaOrigemConversao(c.session, antigo);
                          if (!novo.isNull() && !mesmo) baixaOrigemConversao(c.session, c.arg(0), novo);
                          c.result = ora::Value();
                        }));
  registry.addRowTrigger({QStringLiteral("ZORDA_FIN.ITEM_CONVERSAO_RECEBER"),
                          {QStringLiteral("SEQUENCIAL_CONVERSAO"), QStringLiteral("SEQUENCIAL_TITULO_ORIGEM")},
                          QStringLiteral("ZORDA_FIN.TRG_CONVERSAO_TITULO_RECEBER")});
  // ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(tipo, conta): 1 when the account may receive the
  // settlement type (the type lists no accounts, or lists this one), else 0.
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE"),
                                  {in(QStringLiteral("P_CODIGO_TIPO_BAIXA"), ora::OraType::number()),
                                   in(QStringLiteral("P_SEQUENCIAL_CONTA_CORRENTE"), ora::OraType::number())},
                                  ora::OraType::number(), [](ora::CallContext& c) {
                                    c.result = queryValue(
                                        c.session,
                                        QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM ZORDA_FIN.TIPO_BAIXA_CONTA_CORRENTE T"
                                                       " WHERE T.CODIGO_TIPO_BAIXA = :B) OR EXISTS (SELECT 1 FROM ZORDA_FIN.TIPO_BAIXA_CONTA_CORRENTE T"
                                                       " WHERE T.CODIGO_TIPO_BAIXA = :B AND T.SEQUENCIAL_CONTA_CORRENTE = :C) THEN 1 ELSE 0 END FROM DUAL"),
                                        {{QStringLiteral("B"), c.arg(0)}, {QStringLiteral("C"), c.arg(1)}});
                                  })));
  // VALOR_MULTA / VALOR_MORA(titulo, data): the fine and the interest of the open title at the date.
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) { c.result = valorTitulo(c.session, kMulta, c.arg(0), c.arg(1)); }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MORA"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) { c.result = valorTitulo(c.session, kMora, c.arg(0), c.arg(1)); }));
  // VALOR_ATUALIZADO(titulo, data): what is open plus fine and interest at the date; 0 once settled.
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = valorTitulo(c.session, kAtualizado, c.arg(0), c.arg(1));
                        }));
  // ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(tipo): 1 when the connected user may settle with the type
  // (the type lists no users, or lists this one), else 0.
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO"),
                                  {in(QStringLiteral("P_CODIGO_TIPO_BAIXA"), ora::OraType::number())}, ora::OraType::number(),
                                  [](ora::CallContext& c) {
                                    c.result = queryValue(
                                        c.session,
                                        QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM ZORDA_FIN.TIPO_BAIXA_USUARIO U"
                                                       " WHERE U.CODIGO_TIPO_BAIXA = :B) OR EXISTS (SELECT 1 FROM ZORDA_FIN.TIPO_BAIXA_USUARIO U"
                                                       " WHERE U.CODIGO_TIPO_BAIXA = :B AND U.USUARIO = USER) THEN 1 ELSE 0 END FROM DUAL"),
                                        {{QStringLiteral("B"), c.arg(0)}});
                                  })));
  // ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(codigo): 1 when the connected user may issue the
  // collection instruction (the instruction lists no users, or lists this one), else 0.
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO"),
                                  {in(QStringLiteral("P_CODIGO_INSTRUCAO_COBRANCA"), ora::OraType::number())}, ora::OraType::number(),
                                  [](ora::CallContext& c) {
                                    c.result = queryValue(
                                        c.session,
                                        QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO U"
                                                       " WHERE U.CODIGO_INSTRUCAO_COBRANCA = :I) OR EXISTS (SELECT 1"
                                                       " FROM ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO U WHERE U.CODIGO_INSTRUCAO_COBRANCA = :I"
                                                       " AND U.USUARIO = USER) THEN 1 ELSE 0 END FROM DUAL"),
                                        {{QStringLiteral("I"), c.arg(0)}});
                                  })));
  // VALOR_ABERTO(p_sequencial_titulo_receber): what is still owed on the title: its VALOR less the net
  // values received for it (ZORDA_FIN.TRANSACAO_RECEBIMENTO), never below 0; 0 once it is settled
  // (DATA_BAIXA set) or converted into new titles (an origin item of a conversion); null for an unknown
  // title.
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = valorTitulo(c.session, kAberto, c.arg(0), ora::Value()); }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date()), in(QStringLiteral("P_CODIGO_INDICE"), ora::OraType::number())},
                        ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = valorTitulo(c.session, kLiquidado, c.arg(0), c.arg(1)); }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          c.result = valorTitulo(c.session, kAtualizado, c.arg(0), ora::Value::date(c.session.sysdate()));
                        }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = valorTitulo(c.session, kCancelado, c.arg(0), ora::Value()); }));
  // VALOR_RECEBIDO_TODOS(p_sequencial_titulo_receber): everything received for the title so far: what
  // its settlement received once settled, else the net values of its partial receipts; 0 for none.
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          const ora::Value v = queryValue(
                              c.session,
                              QStringLiteral("SELECT CASE WHEN T.DATA_BAIXA IS NOT NULL THEN NVL(T.VALOR_RECEBIDO, 0)"
                                             " ELSE NVL((SELECT SUM(R.VALOR_LIQUIDO) FROM ZORDA_FIN.TRANSACAO_RECEBIMENTO R"
                                             " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER), 0) END"
                                             " FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"),
                              {{QStringLiteral("T"), c.arg(0)}});
                          c.result = v.isNull() ? ora::Value::integer(0) : v;
                        }));
  registry.add(function(QStringLiteral("ZORDA_FIN.VALOR_TITULO_LUCRO_PERDA"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = queryValue(
                              c.session,
                              QStringLiteral("SELECT ROUND(NVL(VALOR_LUCRO_PERDA, 0) * ZORDA_FIN.VALOR_INDICE(CODIGO_INDICE, :D), 2)"
                                             " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                              {{QStringLiteral("T"), c.arg(0)}, {QStringLiteral("D"), c.arg(1)}});
                        }));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.DESCRICAO_REPRESENTANTE"),
                                  {in(QStringLiteral("P_CODIGO_REPRESENTANTE"), ora::OraType::number())}, ora::OraType::varchar2(100),
                                  [](ora::CallContext& c) {
                                    c.result = queryValue(c.session,
                                                          QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIN.REPRESENTANTE"
                                                                         " WHERE CODIGO_REPRESENTANTE = :R"),
                                                          {{QStringLiteral("R"), c.arg(0)}});
                                  })));
  // ZORDA_FIN.DESCRICAO_TITULO_RECEBER(titulo): the legal name of the title's client.
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.DESCRICAO_TITULO_RECEBER"),
                                  {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())}, ora::OraType::varchar2(100),
                                  [](ora::CallContext& c) {
                                    c.result = queryValue(c.session,
                                                          QStringLiteral("SELECT C.RAZAO_SOCIAL FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.CLIENTE C"
                                                                         " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE AND T.SEQUENCIAL_TITULO_RECEBER = :T"),
                                                          {{QStringLiteral("T"), c.arg(0)}});
                                  })));
  // ZORDA_FIN.PKG_CHEQUE_PRE.EXCLUIR(cheque): removes a cheque received for titles and what hangs on it.
  // A settlement row the cheque alone paid goes with its link (the title is open again); the rows also
  // paid by other cheques (one title, several cheques; or titles paid together by several cheques) keep
  // their links and lose, between them, the part of the cheque's value the rows it alone paid did not
  // take, each at most its own net value, in the order they were written; a row left with nothing goes
  // with its links. The other cheques stay recorded and can still be cancelled. No commit.
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_CHEQUE_PRE.EXCLUIR"), {in(QStringLiteral("P_SEQUENCIAL_CHEQUE_PRE"), ora::OraType::number())},
                         [](ora::CallContext& c) {
                           const QHash<QString, ora::Value> p = {{QStringLiteral("C"), c.arg(0)}};
                           // The receipts the cheque paid, their net values and the number of other cheques each one has.
                           auto st = c.session.prepare(QStringLiteral(
                               "SELECT R.ID_RECEBIMENTO_TITULO_CHEQUE, NVL(R.VALOR_LIQUIDO, 0),"
                               " (SELECT COUNT(*) FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE O"
                               "   WHERE O.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE AND O.SEQUENCIAL_CHEQUE_PRE <> :C)"
                               " FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE R WHERE R.ID_RECEBIMENTO_TITULO_CHEQUE IN"
                               " (SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_CHEQUE_PRE = :C)"
                               " ORDER BY R.ID_RECEBIMENTO_TITULO_CHEQUE"));
                           st->bind(QStringLiteral("C"), c.arg(0));
                           st->execute();
                           struct Recebimento {
                             ora::Value id;
                             ora::Exact liquido;
                             bool outros;
                           };
                           std::vector<Recebimento> recebimentos;
                           while (st->next())
                             recebimentos.push_back({st->value(0), ora::Exact::fromValue(st->value(1)), st->value(2).asInteger() > 0});
                           st->reset();
                           const ora::Value valor =
                               queryValue(c.session, QStringLiteral("SELECT NVL(VALOR, 0) FROM ZORDA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C"), p);
                           // Exact, so the shares add up to the cheque.
                           ora::Exact resto = ora::Exact::fromValue(valor);
                           auto apaga = [&c](const ora::Value& id) {
                             const QHash<QString, ora::Value> r = {{QStringLiteral("R"), id}};
                             c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R"), r);
                             c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R"), r);
                           };
                           c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = :C"), p);
                           for (const Recebimento& r : recebimentos)
                             if (!r.outros) {
                               resto -= r.liquido;
                               apaga(r.id);
                             }
                           for (const Recebimento& r : recebimentos) {
                             if (!r.outros || resto <= ora::Exact())
                               continue;
                             const ora::Exact parte = std::min(resto, r.liquido);
                             if (parte <= ora::Exact())
                               continue;
                             resto -= parte;
                             if (parte == r.liquido) {
                               apaga(r.id);
                               continue;
                             }
                             c.session.execute(QStringLiteral("UPDATE ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE"
                                                              " SET VALOR_LIQUIDO = NVL(VALOR_LIQUIDO, 0) - :V,"
                                                              "     VALOR_BRUTO = GREATEST(NVL(VALOR_BRUTO, 0) - :V, 0)"
                                                              " WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :R"),
                                               {{QStringLiteral("R"), r.id}, {QStringLiteral("V"), parte.toValue()}});
                           }
                           c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :C"), p);
                         }));
  // The settlement transaction of a title's invoice settlements of a settlement type letter: the
  // newest ID_TRANSACAO_LIQUIDACAO among them, empty when none.
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO"),
                                  {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                                   in(QStringLiteral("P_TIPO"), ora::OraType::varchar2(1))},
                                  ora::OraType::number(), [](ora::CallContext& c) {
                                    c.result = queryValue(
                                        c.session,
                                        QStringLiteral("SELECT MAX(F.ID_TRANSACAO_LIQUIDACAO) FROM ZORDA_FIN.RECEBIMENTO_FATURA F"
                                                       " JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"
                                                       " WHERE F.SEQUENCIAL_TITULO_RECEBER = :T AND B.TIPO = :P"),
                                        {{QStringLiteral("T"), c.arg(0)}, {QStringLiteral("P"), c.arg(1)}});
                                  })));
  // The portfolio a title is in now.
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.CARTEIRA_ATUAL"),
                                  {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())},
                                  ora::OraType::number(), [](ora::CallContext& c) {
                                    c.result = queryValue(c.session,
                                                          QStringLiteral("SELECT CODIGO_CARTEIRA FROM ZORDA_FIN.TITULO_RECEBER"
                                                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                                                          {{QStringLiteral("T"), c.arg(0)}});
                                  })));
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO"),
                         {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())}, geraNossoNumero));
}

}  // namespace zorda::database::standins
