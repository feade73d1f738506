// Speed of the shipped-box transfer's ">>" (all boxes of an order onto another order), printed as a
// ratio against a baseline (not part of the tests). Order 1 holds 2 000 boxes; order 2 is in this
// database, order 3 in the database behind the link MASTER.
//   BM_TelaLocal     ">>" from order 1 to order 2 (both here)
//   BM_TelaLink      ">>" from order 1 to order 3 (behind the link)
//   BM_SqliteLocal   baseline: per box the screen's statements written for SQLite on the same files
//   BM_SqliteLink    (the finder, the move, two hand-over rows, the transfer record read and written),
//                    in one transaction
// Aim: each transfer at most 1.5x its baseline.

#include "bench/host.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/ui/scripted.h"
#include "sales/returns/U_ExportacaoProdutosExpedidos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;
using zorda::sales::returns::TF_ExportacaoProdutosExpedidos;

constexpr int kBoxes = 2000;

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
  // Order 1 gets its 2 000 boxes back; no box elsewhere, no transfer record.
  void repoe() {
    host.execute(QStringLiteral(
        "BEGIN DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE; DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE@MASTER;"
        " DELETE FROM ZORDA_VEN.CONTROLE_ETIQUETA;"
        " FOR i IN 1..2000 LOOP INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
        " NUMERO_CAIXA, PESO, QUANTIDADE) VALUES (ZORDA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, 1, 7, TO_CHAR(100000 + i), 12.5, 1); END LOOP;"
        " COMMIT; END;"));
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
    state.PauseTiming();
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
    state.ResumeTiming();
    f->btnOrigemDestinoTodos->Click();
    state.PauseTiming();
    if (f->Q_Destino.recordCount() != kBoxes || !msgs.verify().isEmpty())
      state.SkipWithError("the boxes did not move");
    f->Free();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBoxes);
}

void BM_TelaLocal(benchmark::State& state) { tela(state, 2); }
void BM_TelaLink(benchmark::State& state) { tela(state, 3); }

sqlite3_stmt* prepara(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
  return st;
}

void corre(sqlite3_stmt* st) {
  while (sqlite3_step(st) == SQLITE_ROW) {
  }
  sqlite3_reset(st);
}

void sqlite(benchmark::State& state, bool link) {
  Plant& p = plant();
  sqlite3* db = nullptr;
  sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, ("ATTACH DATABASE '" + p.remote.toStdString() + "' AS m").c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TEMP TABLE CLAUSULA(CHAVE INTEGER, NUMERO)", nullptr, nullptr, nullptr);
  const char* alvo = link ? "m" : "main";
  const std::string finder = std::string("SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ") + alvo +
                             ".\"ZORDA_VEN.ITEM_PEDIDO\" I WHERE I.SEQUENCIAL_PEDIDO = ?1 AND (I.SEQUENCIAL_PRODUTO = ?2"
                             " OR I.SEQUENCIAL_PRODUTO IN (SELECT C.SEQUENCIAL_PRODUTO FROM " +
                             alvo + ".\"ZORDA_VEN.COMPOSICAO\" C WHERE C.SEQUENCIAL_PRODUTO_FILHO = ?2))"
                                    " ORDER BY CASE WHEN I.SEQUENCIAL_PRODUTO = ?2 THEN 0 ELSE 1 END, I.SEQUENCIAL_ITEM_PEDIDO";
  sqlite3_stmt* caixas = prepara(db, "SELECT ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, SEQUENCIAL_ITEM_PEDIDO"
                                     " FROM \"ZORDA_VEN.ITEM_PEDIDO_LOTE\" WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
  sqlite3_stmt* acha = prepara(db, finder.c_str());
  sqlite3_stmt* move = prepara(db, "UPDATE \"ZORDA_VEN.ITEM_PEDIDO_LOTE\" SET SEQUENCIAL_ITEM_PEDIDO = ?1 WHERE ID_ITEM_PEDIDO_LOTE = ?2");
  sqlite3_stmt* copia = prepara(db, "INSERT INTO m.\"ZORDA_VEN.ITEM_PEDIDO_LOTE\" (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO,"
                                    " NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, LIBERADO)"
                                    " SELECT ID_ITEM_PEDIDO_LOTE + 1000000, ?1, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO,"
                                    " QUANTIDADE, 1 FROM \"ZORDA_VEN.ITEM_PEDIDO_LOTE\" WHERE ID_ITEM_PEDIDO_LOTE = ?2");
  sqlite3_stmt* apaga = prepara(db, "DELETE FROM \"ZORDA_VEN.ITEM_PEDIDO_LOTE\" WHERE ID_ITEM_PEDIDO_LOTE = ?1");
  sqlite3_stmt* clausula = prepara(db, "INSERT INTO temp.CLAUSULA (CHAVE, NUMERO) VALUES (?1, ?2)");
  sqlite3_stmt* le = prepara(db, "SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"
                                 " FROM \"ZORDA_VEN.CONTROLE_ETIQUETA\" WHERE NUMERO_CAIXA = ?1 ORDER BY ID_CONTROLE_ETIQUETA");
  sqlite3_stmt* grava = prepara(db, "INSERT INTO \"ZORDA_VEN.CONTROLE_ETIQUETA\" (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,"
                                    " SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)"
                                    " VALUES (?1, ?2, 1, ?3, '2026-01-01 00:00:00', 'ZORDA')");
  const int destino = link ? 3 : 2;
  for (auto _ : state) {
    state.PauseTiming();
    p.repoe();
    state.ResumeTiming();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    int n = 0;
    while (sqlite3_step(caixas) == SQLITE_ROW) {
      sqlite3_value* id = sqlite3_column_value(caixas, 0);
      sqlite3_bind_int(acha, 1, destino);
      sqlite3_bind_value(acha, 2, sqlite3_column_value(caixas, 1));
      if (sqlite3_step(acha) != SQLITE_ROW) {
        sqlite3_reset(acha);
        continue;
      }
      const sqlite3_int64 recebe = sqlite3_column_int64(acha, 0);
      sqlite3_reset(acha);
      if (link) {
        sqlite3_bind_int64(copia, 1, recebe);
        sqlite3_bind_value(copia, 2, id);
        corre(copia);
        sqlite3_bind_value(apaga, 1, id);
        corre(apaga);
      } else {
        sqlite3_bind_int64(move, 1, recebe);
        sqlite3_bind_value(move, 2, id);
        corre(move);
      }
      sqlite3_bind_int(clausula, 1, 1);
      sqlite3_bind_value(clausula, 2, sqlite3_column_value(caixas, 3));
      corre(clausula);
      sqlite3_bind_int(clausula, 1, 2);
      sqlite3_bind_int64(clausula, 2, recebe);
      corre(clausula);
      sqlite3_bind_value(le, 1, sqlite3_column_value(caixas, 2));
      corre(le);
      sqlite3_bind_int(grava, 1, ++n);
      sqlite3_bind_value(grava, 2, sqlite3_column_value(caixas, 2));
      sqlite3_bind_int(grava, 3, destino);
      corre(grava);
    }
    sqlite3_reset(caixas);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (n != kBoxes)
      state.SkipWithError("the boxes did not move");
  }
  for (sqlite3_stmt* st : {caixas, acha, move, copia, apaga, clausula, le, grava})
    sqlite3_finalize(st);
  sqlite3_close(db);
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
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  plant();
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "\">>\" of 2 000 boxes, here to here: screen / SQLite", "BM_TelaLocal", "BM_SqliteLocal", "<= 1.5x");
  printRatio(reporter, "\">>\" of 2 000 boxes, here to the link: screen / SQLite", "BM_TelaLink", "BM_SqliteLink", "<= 1.5x");
  program.finish();
  return 0;
}
