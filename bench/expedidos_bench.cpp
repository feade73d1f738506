// Speed of the shipped-box transfer's ">>" (all boxes of an order onto another order), printed as a
// ratio against a baseline (not part of the tests). Order 1 holds 2 000 boxes (--boxes=N for N); order 2 is in this
// database, order 3 in the database behind the link MASTER.
//   BM_TelaLocal     ">>" from order 1 to order 2 (both here)
//   BM_TelaLink      ">>" from order 1 to order 3 (behind the link)
//   BM_SqliteLocal   baseline: per box the screen's own statements, translated once by the engine and
//   BM_SqliteLink    stepped on raw SQLite on the engine's connection to the same files (the target-item
//                    finder; the move: the update and the statement of the consistency stand-in here,
//                    the copy with the receiving side's next id and the delete across the link; the two
//                    hand-over rows; the transfer record read and written with its sequence), in one
//                    transaction, with what the screen runs once per press (the hand-over keys emptied,
//                    the origin's situation and category read, the items' refresh after the moves);
//                    then both lists reopened as the screen reopens them
// Aim: each transfer at most 1.5x its baseline.

#include "bench/contagem.h"
#include "bench/host.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "bench/tamanho.h"
#include "database/database.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "platform/ui/scripted.h"
#include "sales/returns/U_ExportacaoProdutosExpedidos.h"
#include "sales/returns/U_ExportacaoProdutosExpedidos_sql.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using zorda::bench::pausa;
using zorda::bench::printRatio;
using zorda::bench::retoma;
using zorda::bench::SummaryReporter;
using zorda::sales::returns::TF_ExportacaoProdutosExpedidos;

int kBoxes = 2000;  // --boxes=N

void esquema(const QString& path, const std::function<void(ora::Session&)>& rows) {
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
  auto owner = db->connectOwner();
  zorda::database::createSchema(*owner);
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'Cliente')"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
  rows(*owner);
  owner->commit();
}

struct Plant {
  Plant() {
    zorda::database::registerStandins();
    remote = dir.filePath(QStringLiteral("master.db"));
    path = dir.filePath(QStringLiteral("local.db"));
    esquema(remote, [](ora::Session& s) {
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SITUACAO) VALUES (3, 1, 'A')"));
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (3, 3, 7)"));
    });
    qputenv("ZORDA_ENGINE_DBLINK_MASTER", remote.toUtf8());
    esquema(path, [](ora::Session& s) {
      for (int p : {1, 2}) {
        s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SITUACAO) VALUES (%1, 1, 'A')").arg(p));
        s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
                                 " VALUES (%1, %1, 7)")
                      .arg(p));
      }
    });
    zorda::bench::conectaHost(host, path, app, scope);
    qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
  }
  // Order 1 gets its boxes back; no box elsewhere, no transfer record.
  void repoe() {
    host.execute(QStringLiteral("BEGIN DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE; DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE@MASTER;"
                                " DELETE FROM ZORDA_VEN.CONTROLE_ETIQUETA; FOR i IN 1..") +
                 QString::number(kBoxes) +
                 QStringLiteral(" LOOP INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
                                " SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, QUANTIDADE) VALUES (ZORDA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, 1, 7,"
                                " TO_CHAR(100000 + i), 12.5, 1); END LOOP; COMMIT; END;"));
  }

  QTemporaryDir dir;
  QString path, remote;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
};

Plant& plant() {
  static Plant p;
  return p;
}

void tela(benchmark::State& state, int destino) {
  Plant& p = plant();
  for (auto _ : state) {
    pausa(state);
    p.repoe();
    auto* f = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&p.app);
    f->nedtPedOrigem->setText(QStringLiteral("1"));
    f->nedtPedOrigemExit(f->nedtPedOrigem);
    f->Edt_ItemOrigemExit(f->Edt_ItemOrigem);
    f->nedtPedDestino->setText(QString::number(destino));
    f->nedtPedDestinoExit(f->nedtPedDestino);
    f->Edt_ItemDestinoExit(f->Edt_ItemDestino);
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(QString::fromUtf8("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"),
                       zorda::ui::IDYES);
    retoma(state);
    f->btnOrigemDestinoTodos->Click();
    pausa(state);
    if (f->Q_Destino.recordCount() != kBoxes || !msgs.verify().isEmpty())
      state.SkipWithError("the boxes did not move");
    f->Free();
    retoma(state);
  }
  zorda::bench::conta(false);
  state.SetItemsProcessed(state.iterations() * kBoxes);
}

void BM_TelaLocal(benchmark::State& state) { tela(state, 2); }
void BM_TelaLink(benchmark::State& state) { tela(state, 3); }

// One of the screen's statements, translated by the engine and prepared on its SQLite connection
// (where its functions, the link's attached file and the session's hand-over table live).
struct Bruto {
  sqlite3_stmt* st = nullptr;
  QStringList nomes;  // the Oracle binds, by their SQLite index
};

Bruto prepara(ora::EngineSession& es, const QString& oracle) {
  const auto t = es.translate(oracle);
  es.ensureTemporaryTables(t->temporaryTables);
  Bruto b;
  b.nomes = t->parameterNames;
  const QByteArray sql = t->sqlite.back().toUtf8();
  if (t->sqlite.size() != 1 || sqlite3_prepare_v2(es.connection(), sql.constData(), -1, &b.st, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "expedidos_bench: %s\n%s\n", sqlite3_errmsg(es.connection()), sql.constData());
  return b;
}

// A bind by name: a value read from a row, a number or a text.
struct Arg {
  Arg(const char* n, sqlite3_value* v) : nome(n), valor(v) {}
  Arg(const char* n, sqlite3_int64 i) : nome(n), inteiro(i), tipo(1) {}
  Arg(const char* n, const QByteArray& t) : nome(n), texto(&t), tipo(2) {}
  const char* nome;
  sqlite3_value* valor = nullptr;
  sqlite3_int64 inteiro = 0;
  const QByteArray* texto = nullptr;
  int tipo = 0;
};

// Binds by name, steps to the end reading every column; the first row's first column (or 0).
sqlite3_int64 passa(const Bruto& b, std::initializer_list<Arg> valores, bool* achou = nullptr) {
  sqlite3_stmt* st = b.st;
  for (int i = 0; i < b.nomes.size(); ++i)
    for (const Arg& a : valores)
      if (b.nomes.at(i) == QLatin1String(a.nome)) {
        if (a.tipo == 0)
          sqlite3_bind_value(st, i + 1, a.valor);
        else if (a.tipo == 1)
          sqlite3_bind_int64(st, i + 1, a.inteiro);
        else
          sqlite3_bind_text(st, i + 1, a.texto->constData(), int(a.texto->size()), SQLITE_TRANSIENT);
      }
  sqlite3_int64 primeiro = 0;
  bool linha = false;
  const int cols = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    if (!linha)
      primeiro = sqlite3_column_int64(st, 0);
    linha = true;
    for (int c = 0; c < cols; ++c)
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
        case SQLITE_TEXT:
          benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c)));
          break;
        default: break;
      }
  }
  sqlite3_reset(st);
  if (achou)
    *achou = linha;
  return primeiro;
}

// The box's reception consistency rows follow it to its new order: the statement of the stand-in of
// ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO, which the move block calls here.
const char* const kConsistencia =
    "UPDATE ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO C"
    "   SET SEQUENCIAL_PEDIDO = (SELECT I.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
    "                              JOIN ZORDA_VEN.ITEM_PEDIDO I"
    "                                ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
    "                             WHERE L.ID_ITEM_PEDIDO_LOTE = :ID)"
    " WHERE C.NUMERO_CAIXA = (SELECT L.NUMERO_CAIXA FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
    "                          WHERE L.ID_ITEM_PEDIDO_LOTE = :ID)";

// The statements of the stand-in of ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO, which the items'
// refresh after the moves calls for each origin item and each receiving item ("{L}": that item's side).
const char* const kQuantidadeExpedida =
    "UPDATE ZORDA_VEN.ITEM_PEDIDO{L} IP"
    "   SET QUANTIDADE_EXPEDIDO = (SELECT SUM(NVL(L.QUANTIDADE, 1)) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE{L} L"
    "                               WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO),"
    "       QUANTIDADE_PESO = (SELECT SUM(NVL(L.PESO, 0)) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE{L} L"
    "                           WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)"
    " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = :I"
    "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE{L} L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)";
const char* const kQuantidadeFaturar =
    "UPDATE ZORDA_VEN.ITEM_PEDIDO{L} SET QUANTIDADE_FATURAR = QUANTIDADE_EXPEDIDO"
    " WHERE SEQUENCIAL_ITEM_PEDIDO = :I"
    "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE{L} L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)";

// Every first column of a query's rows (the hand-over's distinct items).
std::vector<sqlite3_int64> primeiraColuna(const Bruto& b, sqlite3_int64 chave) {
  std::vector<sqlite3_int64> out;
  sqlite3_bind_int64(b.st, 1, chave);
  while (sqlite3_step(b.st) == SQLITE_ROW)
    out.push_back(sqlite3_column_int64(b.st, 0));
  sqlite3_reset(b.st);
  return out;
}

void sqlite(benchmark::State& state, bool link) {
  namespace sql = zorda::sales::returns::sql;
  Plant& p = plant();
  auto base = zorda::data::ConnectionRegistry::instance().engineDatabase(p.path);
  auto owner = base->connectOwner();
  auto& es = ora::EngineSession::of(*owner);
  sqlite3* db = es.connection();
  const auto naBase = [&](const char* texto) {
    return QString::fromUtf8(texto).replace(QStringLiteral("{L}"), link ? QStringLiteral("@MASTER") : QString());
  };
  // The boxes as the screen's list holds them before the press (read outside the loop's statements
  // as the screen reads them from its grid).
  const Bruto caixas = prepara(
      es, QString::fromUtf8(sql::kCaixas).replace(QStringLiteral("{L}"), QString()).replace(QStringLiteral("{TIPO}"), QStringLiteral("LOCAL")));
  // Both lists reopened once the transfer committed, as the screen reopens them: the origin's (now
  // empty) and the receiving order's with the moved boxes, on its side of the link.
  const Bruto listaDestino = prepara(es, naBase(sql::kCaixas).replace(QStringLiteral("{TIPO}"), link ? QStringLiteral("REMOTO")
                                                                                                     : QStringLiteral("LOCAL")));
  const Bruto acha = prepara(es, naBase(sql::kItemDestino));
  const Bruto move = prepara(es, QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO"
                                                " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE"));
  const Bruto consistencia = prepara(es, QString::fromUtf8(kConsistencia));
  // The copy and the delete of the link's move block, one statement each.
  const QStringList copiaApaga = QString::fromUtf8(sql::kCopia)
                                     .replace(QStringLiteral("{D}"), QStringLiteral("@MASTER"))
                                     .replace(QStringLiteral("{O}"), QString())
                                     .split(u';', Qt::SkipEmptyParts);
  const Bruto copia = prepara(es, copiaApaga.at(0).trimmed());
  const Bruto apaga = prepara(es, copiaApaga.at(1).trimmed());
  const Bruto clausula = prepara(es, QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"));
  const Bruto le = prepara(es, QStringLiteral("SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"
                                              " FROM ZORDA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :C ORDER BY ID_CONTROLE_ETIQUETA"));
  const Bruto grava = prepara(es, QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,"
                                                 " SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)"
                                                 " VALUES (ZORDA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :C, :O, :D, :DATA, USER)"));
  // What the screen runs once per press: the hand-over keys emptied (each on its own, outside the
  // transfer's transaction, as the screen's are), the origin order's situation and its category's
  // consistency flag, and after the moves the items' refresh: the origin items (key 1) here, the
  // receiving items (key 2) flagged and refreshed on their side.
  const Bruto limpa = prepara(es, QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = :Chave"));
  const Bruto situacao = prepara(es, QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"));
  const Bruto categoria = prepara(es, QStringLiteral("SELECT NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) FROM ZORDA_VEN.PEDIDO P"
                                                     " JOIN ZORDA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                                                     " WHERE P.SEQUENCIAL_PEDIDO = :P"));
  const Bruto distintos = prepara(es, QStringLiteral("SELECT DISTINCT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
  const Bruto expedido = prepara(es, naBase("UPDATE ZORDA_VEN.ITEM_PEDIDO{L} SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :N"));
  const Bruto quantidadeOrigem = prepara(es, QString::fromUtf8(kQuantidadeExpedida).replace(QStringLiteral("{L}"), QString()));
  const Bruto faturarOrigem = prepara(es, QString::fromUtf8(kQuantidadeFaturar).replace(QStringLiteral("{L}"), QString()));
  const Bruto quantidadeDestino = prepara(es, naBase(kQuantidadeExpedida));
  const Bruto faturarDestino = prepara(es, naBase(kQuantidadeFaturar));
  const sqlite3_int64 destino = link ? 3 : 2;
  const QByteArray agora("2026-01-01 00:00:00");
  for (auto _ : state) {
    pausa(state);
    p.repoe();
    retoma(state);
    passa(limpa, {{"CHAVE", sqlite3_int64(1)}});
    passa(limpa, {{"CHAVE", sqlite3_int64(2)}});
    passa(situacao, {{"P", sqlite3_int64(1)}});
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    passa(categoria, {{"P", sqlite3_int64(1)}});
    int n = 0;
    sqlite3_stmt* lista = caixas.st;
    sqlite3_bind_int(lista, 1, 1);
    sqlite3_bind_int(lista, 2, 0);
    // The list's rows as the screen keeps them: box id, item, box number and product.
    struct Caixa {
      sqlite3_value *id, *item, *numero, *produto;
    };
    std::vector<Caixa> lidas;
    const auto coluna = [&](const char* nome) {
      for (int c = 0; c < sqlite3_column_count(lista); ++c)
        if (QLatin1String(sqlite3_column_name(lista, c)).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
          return c;
      return -1;
    };
    const int cId = coluna("ID_ITEM_PEDIDO_LOTE"), cItem = coluna("SEQUENCIAL_ITEM_PEDIDO"), cNumero = coluna("NUMERO_CAIXA"),
              cProduto = coluna("PRODUTO_EXPEDIDO");
    pausa(state);
    while (sqlite3_step(lista) == SQLITE_ROW)
      lidas.push_back({sqlite3_value_dup(sqlite3_column_value(lista, cId)), sqlite3_value_dup(sqlite3_column_value(lista, cItem)),
                       sqlite3_value_dup(sqlite3_column_value(lista, cNumero)),
                       sqlite3_value_dup(sqlite3_column_value(lista, cProduto))});
    sqlite3_reset(lista);
    retoma(state);
    for (const Caixa& c : lidas) {
      bool achou = false;
      const sqlite3_int64 recebe =
          passa(acha, {{"SEQUENCIAL_PEDIDO", destino}, {"SEQUENCIAL_ITEM_PEDIDO", sqlite3_int64(0)}, {"SEQUENCIAL_PRODUTO_EXPEDIDO", c.produto}},
                &achou);
      if (!achou)
        continue;
      if (link) {
        passa(copia, {{"SEQ_ITEM_PEDIDO_DESTINO", recebe}, {"ID_ITEM_PEDIDO_LOTE", c.id}});
        passa(apaga, {{"ID_ITEM_PEDIDO_LOTE", c.id}});
      } else {
        passa(move, {{"SEQ_ITEM_PEDIDO_DESTINO", recebe}, {"ID_ITEM_PEDIDO_LOTE", c.id}});
        passa(consistencia, {{"ID", c.id}});
      }
      // The hand-over rows as InsereClausulaIn writes them: the number as text.
      const QByteArray deOnde = QByteArray::number(sqlite3_value_int64(c.item)), paraOnde = QByteArray::number(recebe);
      passa(clausula, {{"CHAVE", sqlite3_int64(1)}, {"DADOS", deOnde}});
      passa(clausula, {{"CHAVE", sqlite3_int64(2)}, {"DADOS", paraOnde}});
      passa(le, {{"C", c.numero}});
      passa(grava, {{"C", c.numero}, {"O", sqlite3_int64(1)}, {"D", destino}, {"DATA", agora}});
      ++n;
    }
    for (const sqlite3_int64 item : primeiraColuna(distintos, 1)) {
      passa(quantidadeOrigem, {{"I", item}});
      passa(faturarOrigem, {{"I", item}});
    }
    for (const sqlite3_int64 item : primeiraColuna(distintos, 2)) {
      passa(expedido, {{"N", item}});
      passa(quantidadeDestino, {{"I", item}});
      passa(faturarDestino, {{"I", item}});
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    passa(caixas, {{"SEQUENCIAL_PEDIDO", sqlite3_int64(1)}, {"CODIGO_PRODUTO", sqlite3_int64(0)}});
    passa(listaDestino, {{"SEQUENCIAL_PEDIDO", destino}, {"CODIGO_PRODUTO", sqlite3_int64(0)}});
    pausa(state);
    for (const Caixa& c : lidas)
      for (sqlite3_value* v : {c.id, c.item, c.numero, c.produto})
        sqlite3_value_free(v);
    retoma(state);
    if (n != kBoxes)
      state.SkipWithError("the boxes did not move");
  }
  zorda::bench::conta(false);
  for (const Bruto* b : {&caixas, &listaDestino, &acha, &move, &consistencia, &copia, &apaga, &clausula, &le, &grava, &limpa, &situacao,
                         &categoria, &distintos, &expedido, &quantidadeOrigem, &faturarOrigem, &quantidadeDestino, &faturarDestino})
    sqlite3_finalize(b->st);
  state.SetItemsProcessed(state.iterations() * kBoxes);
}

void BM_SqliteLocal(benchmark::State& state) { sqlite(state, false); }
void BM_SqliteLink(benchmark::State& state) { sqlite(state, true); }

BENCHMARK(BM_TelaLocal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteLocal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TelaLink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteLink)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  kBoxes = zorda::bench::tiraOpcaoTamanho(argc, argv, "--boxes=", kBoxes, 1, 1000000);
  if (kBoxes == 0)
    return 1;
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  plant();
  const SummaryReporter& reporter = program.run();
  const std::string caixas = "\">>\" of " + std::to_string(kBoxes) + " boxes, ";
  printRatio(reporter, (caixas + "here to here: screen / SQLite").c_str(), "BM_TelaLocal", "BM_SqliteLocal", "<= 1.5x");
  printRatio(reporter, (caixas + "here to the link: screen / SQLite").c_str(), "BM_TelaLink", "BM_SqliteLink", "<= 1.5x");
  program.finish();
  return 0;
}
