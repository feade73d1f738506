// ZORDA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, numero_titulo, usuario,
// vencimento): whether a payable title's due date shorter than the minimum term was released for the
// user. 1 when ZORDA_FIN.LIBERACAO_VENCIMENTO_PAGAR has the company, supplier, title number, user (any
// letter case) and due date (the day); 0 otherwise, also when any argument is null.
// CONCATENA_ITENS_OBS_TITULO(p_sequencial_nota): the invoice's item notes on its payable titles (those
// with the invoice's SEQUENCIAL_NOTA_ENTRADA): OBSERVACAO := "Itens da NF " + number + ": " + the
// count of its items. APAGAR_ITENS_OBS_TITULO(p_sequencial_nota): OBSERVACAO := NULL on those titles.
// Both run in the caller's transaction.
// ATUALIZAIMPOSTOTITULODATAPGTO(p_sequencial_nota_entrada, p_seq_tributacao_entrada, p_codigo_empresa):
// after a payable of the invoice is removed, its withheld-tax titles still open (SEQUENCIAL_TRIBUTACAO_
// ENTRADA set; only that tax line's when it is given, not 0) fall due with the earliest of the
// invoice's remaining titles without a tax line; with none left nothing changes. The company is not
// read. In the caller's transaction.
// VALOR_ABERTO(key, date): what remains to pay of an open title, VALOR − ABATIMENTO − the payments
// made up to the date (PAGAMENTO_TITULO, else VALOR_PAGO when it has none); 0 for a settled title.
// VALOR_PAGO(key): every payment of the title (PAGAMENTO_TITULO, else VALOR_PAGO when it has none).
// VALOR_ATUALIZADO(key, date): the open value with the title's charges once it is overdue on the date
// (MULTA plus MORA_DIARIA per day late); the open value otherwise. VALOR_LIQUIDADO(key, date, index):
// the payments made up to the date. All NULL for an unknown title.
// ZORDA_FIN.VALOR_INDICE(index, date): the index's value of the latest day on or before the date in
// ZORDA_FIN.COTACAO_INDICE, 1 when it has none. ZORDA_FIN.DESCRICAO_TITULO(key): the stored title as
// "number - creditor's legal name" (the customer's when CODIGO_CLIENTE is set); NULL when not stored.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

// The payments made up to the date, as SQL over the title T and the date :D.
const char* const kPago =
    "(CASE WHEN EXISTS (SELECT 1 FROM ZORDA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
    " THEN (SELECT NVL(SUM(P.VALOR), 0) FROM ZORDA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND TRUNC(P.DATA) <= TRUNC(CAST(:D AS DATE))) ELSE NVL(T.VALOR_PAGO, 0) END)";

// A statement of one value over one title T (key :K, date :D).
QString sobreTituloSql(const QString& expr) {
  return QStringLiteral("SELECT %1 FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K").arg(expr);
}

// Their texts, built once.
const QString& sqlAberto() {
  static const QString s = sobreTituloSql(QStringLiteral("(CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 ELSE NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0) - %1 END)")
                                              .arg(QLatin1String(kPago)));
  return s;
}
const QString& sqlPago() {
  static const QString s = sobreTituloSql(QLatin1String(kPago));
  return s;
}
// The open value of the title with its charges once it is overdue on the date, in one statement: the
// open value A as sqlAberto() gives it, kept as it is when it is null or not above zero.
const QString& sqlComEncargos() {
  static const QString s = QStringLiteral(
      "SELECT CASE WHEN X.A IS NULL OR X.A <= 0 THEN X.A"
      " WHEN X.DATA_BAIXA IS NULL AND TRUNC(X.DATA_VENCIMENTO) < TRUNC(CAST(:D AS DATE))"
      " THEN X.A + NVL(X.MULTA, 0) + NVL(X.MORA_DIARIA, 0) * (TRUNC(CAST(:D AS DATE)) - TRUNC(X.DATA_VENCIMENTO))"
      " ELSE X.A END FROM (SELECT (CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 ELSE NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0) - %1 END) A,"
      " T.DATA_BAIXA, T.DATA_VENCIMENTO, T.MULTA, T.MORA_DIARIA FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K) X")
                               .arg(QLatin1String(kPago));
  return s;
}

ora::Value sobreTitulo(ora::Session& s, const QString& sql, const ora::Value& chave, const ora::Value& data) {
  return queryValue(s, sql, {{QStringLiteral("K"), chave}, {QStringLiteral("D"), data}});
}

// A list calls the three values once per title in one statement. They are read together, in one
// statement over a run of consecutive keys once the statement has asked for a few titles, and kept
// for the rest of that statement (ora::statementMemo: forgotten on any write, as the answers of
// read-only functions are). The run is read with the same expressions as one title's statements.
enum Qual { kAberto, kAtualizado, kLiquidado };
constexpr qint64 kSequencia = 256;  // keys read together
constexpr int kAvulsos = 4;         // titles read alone before runs are read
constexpr qsizetype kMaxLidos = 200000;  // titles kept at most

// The three values of each title of the keys :K to :L on the date :D: key, open value, open value with
// charges, paid. The payments of the run are summed once, grouped by title (kPago's rule: a title
// with payment rows counts those made up to the date, one without them its VALOR_PAGO).
const QString& sqlSequencia() {
  static const QString pago = QStringLiteral("(CASE WHEN G.S IS NOT NULL THEN NVL(G.V, 0) ELSE NVL(T.VALOR_PAGO, 0) END)");
  static const QString s = QStringLiteral(
      "SELECT X.K, X.A, CASE WHEN X.A IS NULL OR X.A <= 0 THEN X.A"
      " WHEN X.DATA_BAIXA IS NULL AND TRUNC(X.DATA_VENCIMENTO) < TRUNC(CAST(:D AS DATE))"
      " THEN X.A + NVL(X.MULTA, 0) + NVL(X.MORA_DIARIA, 0) * (TRUNC(CAST(:D AS DATE)) - TRUNC(X.DATA_VENCIMENTO))"
      " ELSE X.A END, X.P FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR K,"
      " (CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 ELSE NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0) - %1 END) A, %1 P,"
      " T.DATA_BAIXA, T.DATA_VENCIMENTO, T.MULTA, T.MORA_DIARIA FROM ZORDA_FIN.TITULO_PAGAR T"
      " LEFT JOIN (SELECT PG.SEQUENCIAL_TITULO_PAGAR S, SUM(CASE WHEN TRUNC(PG.DATA) <= TRUNC(CAST(:D AS DATE)) THEN PG.VALOR END) V"
      " FROM ZORDA_FIN.PAGAMENTO_TITULO PG WHERE PG.SEQUENCIAL_TITULO_PAGAR BETWEEN :K AND :L GROUP BY PG.SEQUENCIAL_TITULO_PAGAR) G"
      " ON G.S = T.SEQUENCIAL_TITULO_PAGAR"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR BETWEEN :K AND :L) X")
                               .arg(pago);
  return s;
}

struct ValoresTitulo {
  ora::Value v[3];
};

// What one statement has read, for one date.
struct TitulosLidos {
  ora::DateTimeUs data = 0;
  QHash<qint64, ValoresTitulo> titulos;
  int avulsos = 0;
  // The last run: its keys, the answers it gave; runs stop when one served few of its titles.
  qint64 inicio = 0, fim = -1;
  int lidosSequencia = 0, servidosSequencia = 0;
  bool semSequencias = false;
};

const int kMemoTitulos = 0;  // the memo's tag

void leSequencia(ora::Session& s, TitulosLidos& lidos, qint64 chave, qint64 ultima, const ora::Value& data) {
  auto st = s.takeStatement(sqlSequencia());
  st->bind(QStringLiteral("K"), ora::Value::integer(chave));
  st->bind(QStringLiteral("L"), ora::Value::integer(ultima));
  st->bind(QStringLiteral("D"), data);
  st->execute();
  int n = 0;
  while (st->next()) {
    ValoresTitulo& t = lidos.titulos[st->value(0).asInteger()];
    for (int i = 0; i < 3; ++i)
      t.v[i] = st->value(i + 1);
    ++n;
  }
  s.keepStatement(sqlSequencia(), std::move(st));
  lidos.titulos.insert(chave, lidos.titulos.value(chave));  // an unknown title: its NULLs
  lidos.inicio = chave;
  lidos.fim = ultima;
  lidos.lidosSequencia = n;
  lidos.servidosSequencia = 0;
}

// One of the three values of the title on the date.
ora::Value valorTitulo(ora::Session& s, Qual qual, const ora::Value& chave, const ora::Value& data) {
  const QString& avulso = qual == kAberto ? sqlAberto() : qual == kAtualizado ? sqlComEncargos() : sqlPago();
  if (chave.type() != ora::Value::Type::Integer || data.type() != ora::Value::Type::Date)
    return sobreTitulo(s, avulso, chave, data);
  std::shared_ptr<TitulosLidos> lidos = std::static_pointer_cast<TitulosLidos>(ora::statementMemo(s, &kMemoTitulos));
  if (!lidos || lidos->data != data.asDate()) {
    lidos = std::make_shared<TitulosLidos>();
    lidos->data = data.asDate();
    ora::setStatementMemo(s, &kMemoTitulos, lidos);
  }
  const qint64 k = chave.asInteger();
  if (const auto it = lidos->titulos.constFind(k); it != lidos->titulos.cend()) {
    if (k >= lidos->inicio && k <= lidos->fim)
      ++lidos->servidosSequencia;
    return it->v[qual];
  }
  // A run that answered fewer than a quarter of its titles' calls (keys asked out of order): no more runs.
  if (lidos->fim > lidos->inicio && lidos->servidosSequencia * 4 < lidos->lidosSequencia)
    lidos->semSequencias = true;
  if (lidos->semSequencias)
    return sobreTitulo(s, avulso, chave, data);
  // The first few titles alone (one title's list), with their three values in one statement.
  if (lidos->titulos.size() >= kMaxLidos)
    lidos->titulos.clear();
  leSequencia(s, *lidos, k, ++lidos->avulsos <= kAvulsos ? k : k + kSequencia - 1, data);
  ++lidos->servidosSequencia;
  return lidos->titulos.value(k).v[qual];
}

}  // namespace

void registerZordaFinPkgTituloPagar(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR"),
      {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
       in(QStringLiteral("P_CODIGO_FORNECEDOR"), ora::OraType::number()),
       in(QStringLiteral("P_NUMERO_TITULO"), ora::OraType::varchar2(30)),
       in(QStringLiteral("P_USUARIO_LIBERADO"), ora::OraType::varchar2(30)),
       in(QStringLiteral("P_DATA_VENCIMENTO"), ora::OraType::date())},
      ora::OraType::number(1), [](ora::CallContext& c) {
        for (const ora::Value& a : c.args)
          if (a.isNull()) {
            c.result = ora::Value::integer(0);
            return;
          }
        int y, m, d, h, mi, s, us = 0;
        ora::splitDateTime(c.arg(4).asDate(), y, m, d, h, mi, s, us);
        const ora::DateTimeUs day = ora::makeDateTime(y, m, d);
        const ora::Value n = queryValue(
            c.session,
            QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIBERACAO_VENCIMENTO_PAGAR"
                           " WHERE CODIGO_EMPRESA = :E AND CODIGO_FORNECEDOR = :F AND NUMERO_TITULO = :T"
                           " AND UPPER(USUARIO_LIBERADO) = UPPER(:U) AND TRUNC(DATA_VENCIMENTO) = :D"),
            {{QStringLiteral("E"), c.arg(0)},
             {QStringLiteral("F"), c.arg(1)},
             {QStringLiteral("T"), c.arg(2)},
             {QStringLiteral("U"), c.arg(3)},
             {QStringLiteral("D"), ora::Value::date(day)}});
        c.result = ora::Value::integer(n.asInteger() > 0 ? 1 : 0);
      }));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO"),
      {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, [](ora::CallContext& c) {
        c.session.execute(
            QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR T SET OBSERVACAO = (SELECT 'Itens da NF ' || N.NOTA_ENTRADA || ': '"
                           " || (SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
                           " FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)"
                           " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N"),
            {{QStringLiteral("N"), c.arg(0)}});
      }));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO"),
      {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number()),
       in(QStringLiteral("P_SEQ_TRIBUTACAO_ENTRADA"), ora::OraType::number()), in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())},
      [](ora::CallContext& c) {
        c.session.execute(
            QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR T SET DATA_VENCIMENTO = (SELECT MIN(O.DATA_VENCIMENTO) FROM ZORDA_FIN.TITULO_PAGAR O"
                           " WHERE O.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND O.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)"
                           " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NOT NULL AND T.DATA_BAIXA IS NULL"
                           " AND (NVL(:L, 0) = 0 OR T.SEQUENCIAL_TRIBUTACAO_ENTRADA = :L)"
                           " AND EXISTS (SELECT 1 FROM ZORDA_FIN.TITULO_PAGAR O WHERE O.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
                           " AND O.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)"),
            {{QStringLiteral("N"), c.arg(0)}, {QStringLiteral("L"), c.arg(1)}});
      }));
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, [](ora::CallContext& c) {
                           c.session.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET OBSERVACAO = NULL"
                                                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N"),
                                             {{QStringLiteral("N"), c.arg(0)}});
                         }));
  const auto chaveData = [] {
    return std::vector<ora::RoutineParam>{in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number()),
                                          in(QStringLiteral("P_DATA"), ora::OraType::date())};
  };
  // The three values remember their titles for the statement themselves (valorTitulo), in place of
  // the engine's memo of read-only functions.
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"), chaveData(), ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = valorTitulo(c.session, kAberto, c.arg(0), c.arg(1)); }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO"), chaveData(), ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = valorTitulo(c.session, kAtualizado, c.arg(0), c.arg(1)); }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date()), in(QStringLiteral("P_CODIGO_INDICE"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = valorTitulo(c.session, kLiquidado, c.arg(0), c.arg(1));
                        }));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO"),
                                  {in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number())}, ora::OraType::number(),
                                  [](ora::CallContext& c) {
                                    c.result = queryValue(
                                        c.session,
                                        QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM ZORDA_FIN.PAGAMENTO_TITULO P"
                                                       " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                                                       " THEN (SELECT NVL(SUM(P.VALOR), 0) FROM ZORDA_FIN.PAGAMENTO_TITULO P"
                                                       " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) ELSE NVL(T.VALOR_PAGO, 0) END"
                                                       " FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K"),
                                        {{QStringLiteral("K"), c.arg(0)}});
                                  })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.VALOR_INDICE"),
                        {in(QStringLiteral("P_CODIGO_INDICE"), ora::OraType::number()), in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          const ora::Value v = queryValue(
                              c.session,
                              QStringLiteral("SELECT VALOR FROM ZORDA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = :I AND DATA = (SELECT MAX(DATA)"
                                             " FROM ZORDA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = :I AND TRUNC(DATA) <= TRUNC(CAST(:D AS DATE)))"),
                              {{QStringLiteral("I"), c.arg(0)}, {QStringLiteral("D"), c.arg(1)}});
                          c.result = v.isNull() ? ora::Value::integer(1) : v;
                        })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.DESCRICAO_TITULO"), {in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number())},
                        ora::OraType::varchar2(200), [](ora::CallContext& c) {
                          c.result = queryValue(
                              c.session,
                              QStringLiteral("SELECT T.NUMERO_TITULO || ' - ' || NVL(C.NOME, F.RAZAO_SOCIAL) FROM ZORDA_FIN.TITULO_PAGAR T"
                                             " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                                             " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                                             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :K"),
                              {{QStringLiteral("K"), c.arg(0)}});
                        })));
}

}  // namespace zorda::database::standins
