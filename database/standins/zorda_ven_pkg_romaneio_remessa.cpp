// ZORDA_VEN.PKG_ROMANEIO's return-file routines of the export warehouse (the load editor's "Expedição
// Armazém" tab):
// - VALIDA_ARQUIVO_REMESSA checks one line of the file (p_valida_totais 0) or the totals of one order
//   and product (p_valida_totais 1) and records what it finds in ZORDA_VEN.ROMANEIO_DIVERGENCIA. The
//   first line of a file clears the load's earlier inconsistencies. Mandatory (TIPO 'O'): an order that
//   is not on the load, a product without an item in that order, a line without order or product.
//   Optional (TIPO 'A'): a line of quantity 0, and an order's product whose total quantity differs from
//   the quantity ordered.
// - IMPORTACAO_REMESSA applies the work table ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM to the load: each
//   order item takes the file's quantity and weight and is expedited, and each line becomes a box of
//   the item (ZORDA_VEN.ITEM_PEDIDO_LOTE, the bar code as its batch identifier, marked by
//   ID_LOTE_ENTRADA null and DATA_MOVIMENTACAO null with QUANTIDADE from the line).
// - DESFAZER_IMPORTACAO_REMESSA undoes it: the imported boxes go, the items come back to nothing
//   expedited, the load's inconsistencies and stored file (ARQUIVO_IMPORTADO) are cleared.
// None commits (the caller's block does).
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace zorda::database::standins {

namespace {

const QString kR = QStringLiteral("R");

void divergencia(ora::Session& s, const ora::Value& romaneio, const char* tipo, const QString& texto) {
  s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO_DIVERGENCIA (ID_ROMANEIO_DIVERGENCIA, SEQUENCIAL_ROMANEIO, TIPO, DESCRICAO)"
                           " VALUES (ZORDA_VEN.SQ_ROMANEIO_DIVERGENCIA.NEXTVAL, :R, :T, :D)"),
            {{kR, romaneio}, {QStringLiteral("T"), ora::Value::text(QString::fromLatin1(tipo))},
             {QStringLiteral("D"), ora::Value::text(texto)}});
}

QString numeroTexto(const ora::Value& v) { return v.isNull() ? QString() : v.debugText(); }

// The item of the load's order for the product code, or NULL.
ora::Value itemDoPedido(ora::Session& s, const ora::Value& romaneio, const ora::Value& pedido, const ora::Value& produto) {
  return queryValue(s,
                    QStringLiteral("SELECT MIN(IP.SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PEDIDO P,"
                                   " ZORDA_VEN.PRODUTO PR WHERE P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND"
                                   " PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_ROMANEIO = :R AND"
                                   " P.SEQUENCIAL_PEDIDO = :P AND TO_CHAR(PR.CODIGO_PRODUTO) = :C"),
                    {{kR, romaneio}, {QStringLiteral("P"), pedido}, {QStringLiteral("C"), ora::Value::text(numeroTexto(produto))}});
}

// The load's orders and, per order and product code (the code's TO_CHAR), the order's first item, read
// in two statements for every line of a file that follows: kept while the session's transaction sees
// the same rows (ora::transactionMemo). Used only when every order number is a whole number a double
// holds exactly, as the lines' numbers are compared with them.
struct PedidosDaCarga {
  double romaneio = 0;
  QSet<qint64> pedidos;
  QHash<std::pair<qint64, QString>, ora::Value> itens;
};
const char kPedidosDaCarga = 0;

bool numeroInteiro(const ora::Value& v, qint64& n) {
  if (v.isNull() || !v.isNumber()) return false;
  const double d = v.asDouble();
  if (!(d >= -9007199254740992.0 && d <= 9007199254740992.0) || d != std::trunc(d)) return false;
  n = qint64(d);
  return true;
}

std::shared_ptr<PedidosDaCarga> lePedidosDaCarga(ora::Session& s, const ora::Value& romaneio) {
  auto memo = std::make_shared<PedidosDaCarga>();
  memo->romaneio = romaneio.asDouble();
  auto pedidos = s.prepare(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"));
  pedidos->bind(kR, romaneio);
  pedidos->execute();
  while (pedidos->next()) {
    qint64 n = 0;
    if (!numeroInteiro(pedidos->value(0), n)) return nullptr;
    memo->pedidos.insert(n);
  }
  auto itens = s.prepare(QStringLiteral(
      "SELECT P.SEQUENCIAL_PEDIDO, TO_CHAR(PR.CODIGO_PRODUTO), MIN(IP.SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO IP,"
      " ZORDA_VEN.PEDIDO P, ZORDA_VEN.PRODUTO PR WHERE P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND"
      " PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_ROMANEIO = :R"
      " GROUP BY P.SEQUENCIAL_PEDIDO, TO_CHAR(PR.CODIGO_PRODUTO)"));
  itens->bind(kR, romaneio);
  itens->execute();
  while (itens->next()) {
    qint64 n = 0;
    if (!numeroInteiro(itens->value(0), n)) return nullptr;
    if (!itens->value(1).isNull()) memo->itens.insert({n, itens->value(1).asText()}, itens->value(2));
  }
  return memo;
}

void validaArquivo(ora::CallContext& c) {
  ora::Session& s = c.session;
  const ora::Value romaneio = c.arg(0), pedido = c.arg(1), produto = c.arg(3), quantidade = c.arg(4);
  const qint64 linha = c.arg(7).isNull() ? 0 : qint64(c.arg(7).asDouble());
  const bool totais = !c.arg(12).isNull() && c.arg(12).asDouble() == 1;
  if (!totais) {
    if (linha == 1)
      s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = :R"), {{kR, romaneio}});
    if (pedido.isNull() || produto.isNull() || numeroTexto(produto).trimmed().isEmpty()) {
      divergencia(s, romaneio, "O", QStringLiteral("Linha %1: pedido ou produto não informado.").arg(linha));
      return;
    }
    // The order on the load, and its item of the product: in the caller's transaction, from the load's
    // orders read for the file's lines while they still hold.
    qint64 numeroPedido = 0;
    if (s.inTransaction() && romaneio.isNumber() && numeroInteiro(pedido, numeroPedido)) {
      auto memo = std::static_pointer_cast<PedidosDaCarga>(ora::transactionMemo(s, &kPedidosDaCarga));
      if (!memo || memo->romaneio != romaneio.asDouble()) {
        memo = lePedidosDaCarga(s, romaneio);
        ora::setTransactionMemo(s, &kPedidosDaCarga, memo);
      }
      if (memo) {
        if (!memo->pedidos.contains(numeroPedido)) {
          divergencia(s, romaneio, "O", QStringLiteral("Linha %1: pedido %2 não pertence ao romaneio.").arg(linha).arg(numeroTexto(pedido)));
          return;
        }
        if (memo->itens.value({numeroPedido, numeroTexto(produto)}).isNull()) {
          divergencia(s, romaneio, "O",
                      QStringLiteral("Linha %1: produto %2 não pertence ao pedido %3.").arg(linha).arg(numeroTexto(produto), numeroTexto(pedido)));
          return;
        }
        if (quantidade.isNull() || quantidade.asDouble() == 0)
          divergencia(s, romaneio, "A", QStringLiteral("Linha %1: quantidade não informada.").arg(linha));
        return;
      }
    }
    static const QString kLinha = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R AND SEQUENCIAL_PEDIDO = :P),"
        " (SELECT MIN(IP.SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PEDIDO P, ZORDA_VEN.PRODUTO PR"
        " WHERE P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND"
        " P.SEQUENCIAL_ROMANEIO = :R AND P.SEQUENCIAL_PEDIDO = :P AND TO_CHAR(PR.CODIGO_PRODUTO) = :C) FROM DUAL");
    auto st = s.takeStatement(kLinha);
    st->bind(kR, romaneio);
    st->bind(QStringLiteral("P"), pedido);
    st->bind(QStringLiteral("C"), ora::Value::text(numeroTexto(produto)));
    st->execute();
    st->next();
    const ora::Value naCarga = st->value(0), item = st->value(1);
    s.keepStatement(kLinha, std::move(st));
    if (naCarga.isNull() || naCarga.asDouble() == 0) {
      divergencia(s, romaneio, "O", QStringLiteral("Linha %1: pedido %2 não pertence ao romaneio.").arg(linha).arg(numeroTexto(pedido)));
      return;
    }
    if (item.isNull()) {
      divergencia(s, romaneio, "O",
                  QStringLiteral("Linha %1: produto %2 não pertence ao pedido %3.").arg(linha).arg(numeroTexto(produto), numeroTexto(pedido)));
      return;
    }
    if (quantidade.isNull() || quantidade.asDouble() == 0)
      divergencia(s, romaneio, "A", QStringLiteral("Linha %1: quantidade não informada.").arg(linha));
    return;
  }
  const ora::Value item = itemDoPedido(s, romaneio, pedido, produto);
  if (item.isNull())
    return;  // already recorded by the line check
  const ora::Value pedida =
      queryValue(s, QStringLiteral("SELECT NVL(QUANTIDADE, 0) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I"),
                 {{QStringLiteral("I"), item}});
  const double expedida = c.arg(8).isNull() ? 0.0 : c.arg(8).asDouble();
  if (pedida.asDouble() != expedida)
    divergencia(s, romaneio, "A",
                QStringLiteral("Pedido %1, produto %2: quantidade do arquivo %3 diferente da pedida %4.")
                    .arg(numeroTexto(pedido), numeroTexto(produto))
                    .arg(expedida)
                    .arg(pedida.asDouble()));
}

void importacao(ora::CallContext& c) {
  ora::Session& s = c.session;
  const ora::Value romaneio = c.arg(0);
  auto st = s.prepare(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, NVL(QUANTIDADE, 0), NVL(PESO, 0), CODIGO_BARRAS"
                                     " FROM ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM"));
  st->execute();
  struct Linha {
    ora::Value pedido, produto, quantidade, peso, barras;
  };
  std::vector<Linha> linhas;
  while (st->next())
    linhas.push_back({st->value(0), st->value(1), st->value(2), st->value(3), st->value(4)});
  QList<qint64> zerados;
  for (const Linha& l : linhas) {
    bool ok = false;
    const double pedido = numeroTexto(l.pedido).trimmed().toDouble(&ok);
    if (!ok)
      continue;
    const ora::Value item = itemDoPedido(s, romaneio, ora::Value::real(pedido), l.produto);
    if (item.isNull())
      continue;
    const qint64 id = qint64(item.asDouble());
    if (!zerados.contains(id)) {
      zerados << id;
      s.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0 WHERE"
                               " SEQUENCIAL_ITEM_PEDIDO = :I"),
                {{QStringLiteral("I"), item}});
    }
    s.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = NVL(QUANTIDADE_EXPEDIDO, 0) + :Q,"
                             " QUANTIDADE_PESO = NVL(QUANTIDADE_PESO, 0) + :P, EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :I"),
              {{QStringLiteral("I"), item}, {QStringLiteral("Q"), l.quantidade}, {QStringLiteral("P"), l.peso}});
    s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
                             " PESO, QUANTIDADE, ID_LOTE) SELECT NVL(MAX(ID_ITEM_PEDIDO_LOTE), 0) + 1, :I,"
                             " (SELECT SEQUENCIAL_PRODUTO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I), :P, :Q, :B"
                             " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE"),
              {{QStringLiteral("I"), item}, {QStringLiteral("Q"), l.quantidade}, {QStringLiteral("P"), l.peso},
               {QStringLiteral("B"), l.barras}});
  }
}

void desfazer(ora::CallContext& c) {
  ora::Session& s = c.session;
  const ora::Value romaneio = c.arg(0);
  const QString itens = QStringLiteral("(SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PEDIDO P"
                                       " WHERE P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :R)");
  s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE ID_LOTE_ENTRADA IS NULL AND DATA_MOVIMENTACAO IS NULL"
                           " AND SEQUENCIAL_ITEM_PEDIDO IN ") + itens,
            {{kR, romaneio}});
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0, EXPEDIDO = 0"
                           " WHERE SEQUENCIAL_ITEM_PEDIDO IN ") + itens,
            {{kR, romaneio}});
  s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = :R"), {{kR, romaneio}});
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = NULL WHERE SEQUENCIAL_ROMANEIO = :R"), {{kR, romaneio}});
}

}  // namespace

void registerZordaVenPkgRomaneioRemessa(ora::Registry& registry) {
  const ora::OraType n = ora::OraType::number();
  const ora::OraType t = ora::OraType::varchar2(4000);
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA"),
                         {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), n), in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), n),
                          in(QStringLiteral("P_QUANTIDADE_CARACTERES"), n), in(QStringLiteral("P_CODIGO_PRODUTO"), t),
                          in(QStringLiteral("P_QUANTIDADE"), n), in(QStringLiteral("P_PESO"), n),
                          in(QStringLiteral("P_CODIGO_BARRAS"), t), in(QStringLiteral("P_LINHA"), n),
                          in(QStringLiteral("P_QUANTIDADE_EXPEDIDO"), n), in(QStringLiteral("P_QUANTIDADE_PESO"), n),
                          in(QStringLiteral("P_QUANTIDADE_NOTA"), n), in(QStringLiteral("P_PESO_NOTA"), n),
                          in(QStringLiteral("P_VALIDA_TOTAIS"), n), in(QStringLiteral("P_VALIDA_TOTAL_GERAL"), n)},
                         validaArquivo));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA"), {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), n)},
                         importacao));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA"),
                         {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), n)}, desfazer));
}

}  // namespace zorda::database::standins
