/*
 * Prints one slip per row of the caller's titles query and records the slip's number on the title
 * in the same pass. For each row the number is put on the record, the elements and then the
 * observation lines are placed, and the title is updated before the query moves on. The updates
 * use the query's own connection, so one transaction or savepoint covers them all. Whether they
 * stay is settled only after the whole job is laid out and the set-up dialog has answered.
 */
#include "printing/layouts/boleto/boleto.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/connection.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"

namespace zorda::layouts::boleto {

namespace {

const char* const kAtualizaTitulo =
    "update ZORDA_FIN.TITULO_RECEBER\n"
    "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'\n"
    "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber";

// Must run on the connection that holds the transaction, or desfaz could not take the update back.
// The number is stored without separators: 1234 goes in as 1234, while the slip shows 1.234.
void atualizaTitulo(data::Connection* db, const QVariant& titulo, double numero) {
  auto q = framework::novaQuery(QString::fromLatin1(kAtualizaTitulo));
  if (db)
    q->setConnection(db);
  // The slip number as a whole number's digits.
  q->paramByName(QStringLiteral("numero_titulo_banco")).setValue(printing::formatNumber(numero, QStringLiteral("0")));
  q->paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(titulo);
  q->execSql();
}

// The condition is tested first, so the text of a skipped element is never built.
void imprime(printing::TRDprint& rd, const Elemento& e, const Registro& r) {
  if (e.condicao && !e.condicao(r))
    return;
  const QString t = e.texto(r);
  // For 150,00 ending in column 77 the start is 77 + 1 - 6 = 72. A terminaEm of 0 means the
  // element is placed by its first column.
  const int coluna = e.terminaEm > 0 ? e.terminaEm + 1 - int(t.size()) : e.coluna;
  if (e.comEstilo)
    rd.ImpF(e.linha, coluna, t, e.estilo);
  else
    rd.Imp(e.linha, coluna, t);
}

// The cooperative's observation lines: characters 1 to 55 and the 111 from the 56th.
void observacao(printing::TRDprint& rd, const MembroBoleto& m, const Registro& r) {
  // Slips that leave the line at 0 stop here, before the configuration and the observations are
  // read.
  if (m.linhaObservacao <= 0)
    return;
  if (framework::RetornaConfig(QStringLiteral("CODIGO_COOPERATIVA")).toDouble() <= 0)
    return;
  const QString bloco = BlocoObservacao(r.valor(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
  if (bloco.isEmpty())
    return;
  rd.ImpF(m.linhaObservacao, m.colunaObservacao, bloco.mid(0, 55), printing::TTipoFonte::comp20);
  rd.ImpF(m.linhaObservacao + 1, m.colunaObservacao, bloco.mid(55, 111), printing::TTipoFonte::comp20);
}

}  // namespace

QString Numero(double valor) { return printing::formatNumber(valor, QStringLiteral("#,##0.00")); }
QString NumeroInteiro(double valor) { return printing::formatNumber(valor, QStringLiteral("#,##0")); }
QString Moeda(double valor) { return QStringLiteral("R$ ") + Numero(valor); }

QString BlocoObservacao(const QVariant& sequencialTituloReceber) {
  auto q = framework::novaQuery(QStringLiteral("Select Observacao2 from Zorda_Fin.Titulo_Receber_Observacao \n"
                                               " where sequencial_titulo_receber = :seq "));
  q->paramByName(QStringLiteral("seq")).setValue(QVariant(sequencialTituloReceber.toLongLong()));
  q->open();
  QString texto;
  for (q->first(); !q->eof(); q->next()) {
    const QString o = q->fieldByName(QStringLiteral("OBSERVACAO2")).asString();
    // Values 101 and 102 give "Nota Fiscal: 101/102". The test is on the text so far, so an empty
    // first value still writes the prefix and the next one follows a slash.
    texto += texto.isEmpty() ? QStringLiteral("Nota Fiscal: ") + o : QStringLiteral("/") + o;
  }
  return texto;
}

void executa(const MembroBoleto& m, data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint) {
  if (!Q_Impressao_Boleto || !RDprint)
    throw ui::Error(QStringLiteral("%1: consulta de títulos ou impressora não informada.").arg(QLatin1String(m.exportacao)));
  data::Query& q = *Q_Impressao_Boleto;
  printing::TRDprint& rd = *RDprint;
  data::Connection* db = q.connection();
  // The numbering is this run's own transaction unless the caller already holds one; inside the
  // caller's, a savepoint takes back the numbering alone.
  const bool propria = db && !db->inTransaction();
  // Without a connection both flags are false, and neither a transaction nor a savepoint is
  // opened.
  const bool ponto = db && !propria;
  if (propria)
    db->startTransaction();
  else if (ponto)
    db->execute(QStringLiteral("SAVEPOINT BOLETOS_TEXTO"));
  // Asks inTransaction again, so that nothing is rolled back once the transaction has ended.
  auto desfaz = [&] {
    if (propria && db->inTransaction())
      db->rollback();
    else if (ponto && db->inTransaction())
      db->execute(QStringLiteral("ROLLBACK TO SAVEPOINT BOLETOS_TEXTO"));
  };
  try {
    q.open();
    q.first();
    // Read from the first row only; later rows continue the count, so 500 is followed by 501 and
    // 502.
    double n = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("NUMERO_PRIMEIRO_BOLETO")).asFloat();
    if (m.linhas) rd.TamanhoQteLinhas = *m.linhas;
    if (m.colunas) rd.TamanhoQteColunas = *m.colunas;
    if (m.lpp) rd.TamanhoQteLPP = *m.lpp;
    if (m.fonte) rd.FonteTamanhoPadrao = *m.fonte;
    // Kept now because after the loop eof is true with or without titles.
    const bool vazia = q.eof();
    rd.Abrir();
    while (!q.eof()) {
      Registro r(&q);
      r.define(QStringLiteral("NUMERO_BOLETO"), n);
      for (const Elemento& e : m.elementos)
        imprime(rd, e, r);
      observacao(rd, m, r);
      // Has to come before next, as it reads the key of the current row.
      atualizaTitulo(db, q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value(), n);
      q.next();
      n += 1;
      // Pages are fed between titles only: three titles make two feeds, and no blank slip follows
      // the last.
      if (q.eof())
        break;
      rd.Novapagina();
    }
    if (!rd.Setup()) {
      // A cancelled set-up: nothing printed, nothing numbered.
      desfaz();
      return;
    }
    if (propria)
      db->commit();
    if (vazia) {
      // No title: the job ends without a page (no blank slip is fed).
      rd.abandon();
      return;
    }
    rd.commitDocument();
    rd.Fechar();
  } catch (...) {
    try {
      desfaz();
    } catch (...) {
      // the run's own failure is the one reported
    }
    // The inner handler has finished by now, so the throw below passes on the run's own exception,
    // not one raised by desfaz.
    rd.abandon();
    throw;
  }
}

}  // namespace zorda::layouts::boleto
