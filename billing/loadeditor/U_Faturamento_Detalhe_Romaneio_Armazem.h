#pragma once
// The export warehouse's return file: cut by the warehouse's import layout (one fixed-width field per
// ZORDA_VEN.LAYOUT_IMP_CAMPO row), each line checked by ZORDA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA and
// put into the work table ZORDA_VEN.TEMP_REMESSA_ARMAZENAGEM, then the totals of each order and product
// checked. Runs inside the caller's transaction; the work table empties at its end.

#include "platform/data/query.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace zorda::billing {

// One line of a warehouse's return file cut by its layout: a field the layout lacks is null (the
// quantity 1). A non-numeric order or product code fails with an error; a non-numeric quantity or
// weight counts 0.
struct LinhaRemessa {
  QVariant pedido, produto, quantidade, peso, barras, unidade, carga, entrega;
  QString pedidoTexto;  // the order as the file writes it
  bool temPedido = false;
  int caracteres = 0;  // of the line, without its line break
};

class ImportacaoRemessa {
 public:
  struct Campo {
    QString nome;
    int inicio = 1;  // first character, from 1
    int tamanho = 0;
  };

  explicit ImportacaoRemessa(double romaneio);
  ~ImportacaoRemessa();

  // The layout of the warehouse's return file; false when it has none.
  bool carregaLayout(double idArmazem);
  // Every line of the file (numbers read with "."): its check, then its work row. A non-numeric
  // order or product code fails with an error; a non-numeric quantity or weight counts 0.
  void importaLinhas(const QByteArray& arquivo);
  // The totals of each order and product of the work table (the last one flagged).
  void validaTotais();

  std::vector<Campo> layout;

  // Reads the lines of a file by a layout, in order (a product repeated on consecutive lines is
  // converted once).
  class Leitor {
   public:
    explicit Leitor(const std::vector<Campo>& layout);
    LinhaRemessa le(QByteArray linha);

   private:
    enum class Tipo { Pedido, Produto, Quantidade, Peso, Barras, Unidade, Carga, Entrega };
    struct Corte {
      Tipo tipo;
      int inicio, tamanho;
    };
    std::vector<Corte> cortes_;
    bool temQuantidade_ = false;
    QString ultimoProdutoTexto_;
    QVariant ultimoProduto_;
  };

 private:
  double romaneio_;
  std::unique_ptr<zorda::data::Query> valida_, insere_;
};

}  // namespace zorda::billing
