#pragma once
// The load editor's weight files: one fixed-width file per open order of the load ("000123.EXP", the
// order's SEQUENCIAL_PEDIDO in six digits), one box a line, imported into ZORDA_VEN.ITEM_PEDIDO_LOTE
// in one transaction per order's file, committed by the order's update block. Importing an order's
// file again replaces the boxes its earlier import stored. The folder is a deployment setting
// (LibrarySettings::pastaArquivosPeso).

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorda::billing {

// One box of a weight file.
struct CaixaPeso {
  QString pedido;   // positions 1-6
  QString produto;  // product code as read (29-32)
  QString caixa;    // box number
  QString lote;     // batch identifier
  QString pesoTexto;
  double peso = 0;
  double pesoEmbalagem = 0;
  double quantidade = 0;
  QDateTime producao;
};

// Reads one line; numbers are read with "." as the decimal separator, whatever the workstation uses.
CaixaPeso LeLinhaArquivoPeso(const QString& linha);

class ImportacaoPesos {
 public:
  QString pasta;
  // The progress texts ("Buscando arquivos...", ...).
  std::function<void(const QString&)> progresso;

  // Imports the files of every open order of the load. A missing file imports nothing; a line of
  // another order, or of a product without an item in the order, stops the import at that file with
  // a message naming file and line, before any of its boxes is written. A box the database refuses
  // (a weight too large for its column) rolls back that order's file whole and stops the import with
  // a message naming file, line and order. Orders imported before a stop stay committed. True when
  // every file was imported.
  bool importa(double romaneio);

 private:
  void mostra(const QString& texto) const {
    if (progresso)
      progresso(texto);
  }
};

}  // namespace zorda::billing
