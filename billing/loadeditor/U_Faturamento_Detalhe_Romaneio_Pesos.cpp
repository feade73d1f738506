/*
 * Imports the boxes weighed for a load from one fixed-width text file per order. A line parser
 * turns each line into a box with its number, lot and weights; the import first makes sure that
 * all files exist, then handles order by order. Each file is checked in full in memory before its
 * boxes replace those of an earlier import in one transaction. A failure stops the run, but orders
 * already committed stay imported.
 */
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Pesos.h"
#include "platform/data/currency.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <cmath>
#include <vector>

namespace zorda::billing {

using zorda::framework::novaQuery;

namespace {

// Positions count from 1, as in a record layout: position 8 with width 8 takes indexes 7 to 14. A
// line too short for the field gives an empty text, not an error.
QString campo(const QString& linha, int posicao, int largura) { return linha.mid(posicao - 1, largura).trimmed(); }

// C-locale parsing: "." is the decimal separator here, never the workstation's.
double numero(const QString& texto) {
  // Text that does not parse counts as 0, so a blank field or "12,5" with a comma gives 0.
  bool ok = false;
  const double v = texto.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;  // "inf" and "nan" are no weight
}

// The weights a box can store (ZORDA_VEN.ITEM_PEDIDO_LOTE.PESO is NUMBER(15,3)); a larger one, which
// an exponent in the field can spell, is refused by the box's insert with the database's own error.
constexpr double kMaiorPeso = 1e12;

// ID_LOTE_ENTRADA is left out while NUMERO_CAIXA and DATA_MOVIMENTACAO are filled. The DELETE
// below recognises imported boxes by exactly this, so the two statements must change together.
const char* const kInsereCaixa = R"(INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO,
  NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)
VALUES (ZORDA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE, :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO,
  :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_MOVIMENTACAO, :PESO_EMBALAGEM))";

// The boxes an earlier import of the order's file stored: the file's boxes are the only ones stamped
// with the workstation's clock (DATA_MOVIMENTACAO) and a box number without a production box
// (ID_LOTE_ENTRADA); the bar-code reading and the warehouse's return file store theirs otherwise.
// Importing the file again replaces them, so that an order's boxes are never stored twice.
const char* const kRemoveCaixasAnteriores = R"(DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO
                                   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
   AND ID_LOTE_ENTRADA IS NULL
   AND NUMERO_CAIXA IS NOT NULL
   AND DATA_MOVIMENTACAO IS NOT NULL)";

// Every item of the order expedited and recomputed from its boxes; the order's boxes committed.
const char* const kAtualizaPedido = R"(BEGIN
  UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  FOR R IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) LOOP
    ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(R.SEQUENCIAL_ITEM_PEDIDO);
  END LOOP;
  COMMIT;
END;)";

}  // namespace

// Does no validation: bad numbers become 0 and the caller compares order and product. Both the
// numeric weight and its text are kept, since the lot is built from the text.
CaixaPeso LeLinhaArquivoPeso(const QString& linha) {
  CaixaPeso c;
  c.pedido = campo(linha, 1, 6);
  const QString caixa1 = campo(linha, 8, 8);
  const QString caixa2 = campo(linha, 17, 3);
  c.produto = campo(linha, 29, 4);
  c.pesoTexto = campo(linha, 39, 8);
  c.peso = numero(c.pesoTexto);
  c.pesoEmbalagem = numero(campo(linha, 48, 7));
  c.quantidade = numero(campo(linha, 56, 3));
  const QString ano = campo(linha, 63, 4), mes = campo(linha, 67, 2), dia = campo(linha, 69, 2);
  // Blank or impossible date parts give an invalid QDateTime, while a blank time alone gives
  // midnight.
  c.producao = QDateTime(QDate(ano.toInt(), mes.toInt(), dia.toInt()), QTime(campo(linha, 72, 2).toInt(), campo(linha, 74, 2).toInt()));
  // A box number of eight zeros means the line has none, so one is made up with the same 11
  // characters as a full one (8 + 3): "9", the product in 4 digits and 6 digits of weight. Product
  // 57 with 12345 grams gives 9, 0057 and 001234, since the grams are padded to 0012345 and the
  // last digit is cut.
  if (caixa1 != QLatin1String("00000000")) {
    c.caixa = caixa1 + caixa2;
  } else {
    // The limit is tested before the conversion to a scaled integer, which a huge weight would
    // overflow. Such a weight counts as 0 in the box number only; c.peso keeps its value.
    const qint64 gramas = std::fabs(c.peso) < kMaiorPeso
                              ? zorda::data::Currency::fromNumber(c.peso, zorda::data::Currency::Rounding::HalfUp, 3).scaled() / 10
                              : 0;
    c.caixa = QStringLiteral("9") + QStringLiteral("%1").arg(c.produto.toLongLong(), 4, 10, QLatin1Char('0')) +
              QStringLiteral("%1").arg(gramas, 7, 10, QLatin1Char('0')).left(6);
  }
  QString semPonto = c.pesoTexto;
  // Needs the box number settled above. The two cuts step over the decimal point at index 4:
  // "0012.345" gives 0012 and 345. With full-width fields the lot has 38 characters: 11 of box,
  // nine zeros, 4 of product, 7 of weight, a zero and the date as yymmdd.
  c.lote = c.caixa + QStringLiteral("000000000") + c.produto + semPonto.mid(0, 4) + semPonto.mid(5, 3) + QStringLiteral("0") +
           ano.right(2) + mes + dia;
  return c;
}

// Returns true when all orders went through, which includes a load with no order in situation 'A'.
// Most failures show a message and return false.
bool ImportacaoPesos::importa(double romaneio) {
  mostra(QStringLiteral("Buscando arquivos..."));
  auto pedidos = novaQuery(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO"
                                          " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND SITUACAO = 'A'"
                                          " ORDER BY SEQUENCIAL_PEDIDO"));
  pedidos->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  pedidos->open();
  std::vector<std::pair<qint64, QString>> arquivos;  // order and its file
  for (; !pedidos->eof(); pedidos->next()) {
    const qint64 pedido = qint64(pedidos->field(0).asFloat());
    // Order 1234 is looked up as 001234.EXP. A single absent file ends the import here, before any
    // box of any order is written.
    const QString nome = QStringLiteral("%1").arg(pedido, 6, 10, QLatin1Char('0'));
    const QString caminho = QDir(pasta).filePath(nome + QStringLiteral(".EXP"));
    if (!QFile::exists(caminho)) {
      zorda::ui::ShowMessage(QStringLiteral("Arquivo: (") + nome + QStringLiteral(".EXP) para importação não Encontrado!!!"));
      mostra(QStringLiteral("Erro na Busca de Arquivos..."));
      return false;
    }
    arquivos.emplace_back(pedido, caminho);
  }

  mostra(QStringLiteral("Importando dados do arquivo..."));
  auto item = novaQuery(QStringLiteral("SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO"
                                       "  FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO PR"
                                       " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
                                       "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
                                       "   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO"
                                       " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO"));
  auto insere = novaQuery(QString::fromUtf8(kInsereCaixa));
  auto atualiza = novaQuery(QString::fromUtf8(kAtualizaPedido));
  for (const auto& [pedido, caminho] : arquivos) {
    QFile f(caminho);
    // Thrown outside the try block below, so it reaches the caller as an exception instead of a
    // false result.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
      throw std::runtime_error(QStringLiteral("Arquivo: (%1) não pode ser lido.").arg(caminho).toStdString());
    const QString nome = QFileInfo(caminho).fileName();
    QTextStream in(&f);
    // The whole file is read and checked before any of its boxes is written.
    struct Linha {
      CaixaPeso caixa;
      QVariant item, produto;
      int numero = 0;  // of the line in the file
    };
    std::vector<Linha> linhas;
    // Created anew for each file, because the items belong to that file's order. It saves a query
    // for each further box of the same product.
    QHash<QString, std::pair<QVariant, QVariant>> itens;  // product code -> item, product
    int numeroLinha = 0;
    while (!in.atEnd()) {
      const QString texto = in.readLine();
      // Counted before blank lines are skipped, so the number in a message matches the line seen
      // in an editor.
      ++numeroLinha;
      if (texto.trimmed().isEmpty())
        continue;
      Linha l{LeLinhaArquivoPeso(texto), {}, {}, numeroLinha};
      // Compared as numbers, so leading zeros do not matter; an unreadable order number becomes 0
      // and is refused.
      if (l.caixa.pedido.toLongLong() != pedido) {
        zorda::ui::ShowMessage(QStringLiteral("Arquivo: (%1) linha %2: o pedido %3 não é o pedido do arquivo."
                                              " Nenhuma caixa deste arquivo foi importada.")
                                   .arg(nome)
                                   .arg(numeroLinha)
                                   .arg(l.caixa.pedido));
        mostra(QString());
        return false;
      }
      auto achado = itens.find(l.caixa.produto);
      if (achado == itens.end()) {
        item->close();
        item->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(double(pedido));
        item->paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(l.caixa.produto.toDouble());
        // If the product is on several items of the order, the first row is used, so the item with
        // the lowest SEQUENCIAL_ITEM_PEDIDO receives all its boxes.
        item->open();
        achado = itens.insert(l.caixa.produto, item->isEmpty() ? std::pair<QVariant, QVariant>()
                                                               : std::pair(item->field(0).value(), item->field(1).value()));
      }
      // A null item stands for a product the order does not have.
      if (achado->first.isNull()) {
        zorda::ui::ShowMessage(QStringLiteral("Arquivo: (%1) linha %2: o produto %3 não possui item no pedido %4."
                                              " Nenhuma caixa deste arquivo foi importada.")
                                   .arg(nome)
                                   .arg(numeroLinha)
                                   .arg(l.caixa.produto)
                                   .arg(pedido));
        mostra(QString());
        return false;
      }
      l.item = achado->first;
      l.produto = achado->second;
      linhas.push_back(std::move(l));
    }
    // One transaction per order's file, from its first box to the block's COMMIT: a failure leaves
    // nothing of this order, and the orders before it stay as they were committed.
    zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
    // A transaction that is already open is joined, so the commit or rollback below also settles
    // whatever it held before.
    if (!db.inTransaction())
      db.startTransaction();
    // Above 0 only while boxes are being inserted, which lets the error message name a line only
    // when that line's box failed.
    int linhaEmGravacao = 0;
    try {
      // Has to run before the inserts: the new boxes meet the same conditions and would be deleted
      // too. In the same transaction, a later failure brings the old boxes back.
      auto remove = novaQuery(QString::fromUtf8(kRemoveCaixasAnteriores));
      remove->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(double(pedido));
      remove->execSql();
      // Taken once, so all boxes of the file carry the same moment.
      const QDateTime agora = QDateTime::currentDateTime();
      for (const Linha& l : linhas) {
        linhaEmGravacao = l.numero;
        insere->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(l.item);
        insere->paramByName(QStringLiteral("ID_LOTE")).setAsString(l.caixa.lote);
        insere->paramByName(QStringLiteral("PESO")).setAsFloat(l.caixa.peso);
        insere->paramByName(QStringLiteral("NUMERO_CAIXA")).setAsString(l.caixa.caixa);
        insere->paramByName(QStringLiteral("DATA_PRODUCAO")).setAsDateTime(l.caixa.producao);
        insere->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(l.produto);
        insere->paramByName(QStringLiteral("QUANTIDADE")).setAsFloat(l.caixa.quantidade);
        insere->paramByName(QStringLiteral("DATA_MOVIMENTACAO")).setAsDateTime(agora);
        insere->paramByName(QStringLiteral("PESO_EMBALAGEM")).setAsFloat(l.caixa.pesoEmbalagem);
        insere->execSql();
      }
      linhaEmGravacao = 0;
      mostra(QStringLiteral("Atualizando dados nos pedidos..."));
      atualiza->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(double(pedido));
      atualiza->execSql();
      // The block has already committed in the database; this ends the transaction on the
      // connection's side if it still reports one.
      if (db.inTransaction())
        db.commit();
    } catch (const std::exception& e) {
      // Rolled back before the message is shown, so no locks are held while the user reads it.
      if (db.inTransaction())
        db.rollback();
      const QString onde = linhaEmGravacao > 0
                               ? QStringLiteral("Arquivo: (%1) linha %2, pedido %3: ").arg(nome).arg(linhaEmGravacao).arg(pedido)
                               : QStringLiteral("Arquivo: (%1), pedido %2: ").arg(nome).arg(pedido);
      QString erro = zorda::ui::exceptionText(e).trimmed();
      // Trailing full stops are removed because the message adds its own.
      while (erro.endsWith(u'.'))
        erro.chop(1);
      zorda::ui::ShowMessage(onde + erro + QStringLiteral(". Nenhuma caixa deste arquivo foi importada."));
      mostra(QString());
      return false;
    }
  }
  mostra(QString());
  return true;
}

}  // namespace zorda::billing
