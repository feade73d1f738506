// TF_DigitacaoPedidoDetalhe: the distribution of a network order over its stores. The tab's grid shows
// one row per item and one quantity column per chosen store (positions 1..50 of
// ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE); the rows and positions are written at once, outside the
// order's save.
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include <exception>
#include <functional>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

const char* kTotalAcima =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.";

}  // namespace

namespace distribuicao {

// Lists the positions in use and the client in each. An aggregate without GROUP BY returns a row
// even when nothing matches, so HAVING COUNT(*) > 0 drops the unused positions. MIN reduces the
// order's items to one client code per position.
QString posicoesDoPedido() {
  QStringList partes;
  for (int n = 1; n <= 50; ++n)
    partes << QStringLiteral("SELECT MIN(D.CODIGO_CLIENTE_%1) CODIGO_CLIENTE, %1 COLUNA FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
                             " JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO"
                             " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND D.CODIGO_CLIENTE_%1 IS NOT NULL HAVING COUNT(*) > 0")
                  .arg(n);
  return partes.join(QStringLiteral(" UNION ALL "));
}

// Builds one row per item, with the client code, quantity and trade name of each position. The
// joins to the distribution and to the clients are outer joins, so an item without a distribution
// row, or with empty positions, still appears.
QString itensDistribuicao() {
  QString colunas, juncoes;
  for (int n = 1; n <= 50; ++n) {
    colunas += QStringLiteral(", PDR.CODIGO_CLIENTE_%1, PDR.QUANTIDADE_%1, C%1.NOME_FANTAZIA NOME_FANTASIA_%1").arg(n);
    if (n <= 15)
      colunas += QStringLiteral(", C%1.RAZAO_SOCIAL RAZAO_SOCIAL_%1").arg(n);
    juncoes += QStringLiteral(" LEFT JOIN ZORDA_FIN.CLIENTE C%1 ON C%1.CODIGO_CLIENTE = PDR.CODIGO_CLIENTE_%1").arg(n);
  }
  // The sum of the fifty quantities as a balanced tree of additions, kept shallow for the parser.
  std::function<QString(int, int)> soma = [&soma](int de, int ate) -> QString {
    // A null quantity counts as 0, since one null term would make the whole sum null.
    if (de == ate)
      return QStringLiteral("NVL(PDR.QUANTIDADE_%1, 0)").arg(de);
    // Halving 1..50 gives 1..25 and 26..50, and so on, for a nesting of six levels at most instead
    // of a chain of 49 additions.
    const int meio = (de + ate) / 2;
    return QStringLiteral("(%1 + %2)").arg(soma(de, meio), soma(meio + 1, ate));
  };
  // The unit weight may be missing or zero: the count of units is then 1.
  return QStringLiteral(
             "SELECT /*PRG#270*/ PDR.ID_PEDIDO_DISTRIBUICAO_REDE, IT.SEQUENCIAL_ITEM_PEDIDO%1, (%2) TOTAL_DISTRIBUIDO,"
             " PR.CODIGO_PRODUTO, PR.DESCRICAO, IT.QUANTIDADE,"
             " CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE IT.QUANTIDADE END"
             "      WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))"
             "      ELSE NVL(IT.QUANTIDADE, 0) END PESO_ITEM,"
             " CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IT.QUANTIDADE_EXPEDIDO ELSE IT.QUANTIDADE END"
             "      WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 1)"
             "      WHEN IT.QUANTIDADE / NULLIF(NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), 0) >= 1"
             "        THEN IT.QUANTIDADE / NULLIF(NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), 0)"
             "      ELSE 1 END QUANTIDADE_ITEM,"
             " CASE IT.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' ELSE IT.TIPO_UNIDADE_MEDIDA END TIPO_UNIDADE_MEDIDA"
             " FROM ZORDA_VEN.ITEM_PEDIDO IT JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO"
             " LEFT JOIN ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE PDR ON PDR.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO%3"
             " WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO")
      .arg(colunas, soma(1, 50), juncoes);
}

// Updates the quantities alone, matched by the row's old key. The client codes are written by
// gravaPosicao, so posting the grid cannot move a store to another position.
QString alteraQuantidades() {
  QStringList sets;
  for (int n = 1; n <= 50; ++n)
    sets << QStringLiteral("QUANTIDADE_%1 = :QUANTIDADE_%1").arg(n);
  return QStringLiteral("UPDATE /*PRG#270*/ ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE SET %1 WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE")
      .arg(sets.join(QStringLiteral(", ")));
}

// Writes one store into position n for all items of the order. The block commits by itself, so
// whatever is pending on the same connection is committed with it. The position goes into the
// column names, which cannot be bound as parameters.
QString gravaPosicao(int n) {
  return QStringLiteral("BEGIN UPDATE /*PRG#270*/ ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = :CODIGO_CLIENTE"
                        " WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO"
                        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO); COMMIT; END;")
      .arg(n);
}

}  // namespace distribuicao

// Prepares queries, columns and handlers once, before the grid is filled. The order of the columns
// matters: MontaDistribuicaoRede finds the store columns by their place after the six fixed ones.
void TF_DigitacaoPedidoDetalhe::montaGradeDistribuicao() {
  Q_ItemDistribuicaoRede.sql().setText(distribuicao::itensDistribuicao());
  Q_ItemDistribuicaoRede.setCachedUpdates(true);
  UPD_ItemDistribuicaoRede.modifySql().setText(distribuicao::alteraQuantidades());
  Q_ItemDistribuicaoRede.setUpdateObject(&UPD_ItemDistribuicaoRede);
  Q_LocalizaColuna.sql().setText(distribuicao::posicoesDoPedido());
  std::vector<TColumn> cols = {
      readOnlyColumn("CODIGO_PRODUTO", "Produto", 60),   readOnlyColumn("DESCRICAO", "Descrição", 200),
      readOnlyColumn("QUANTIDADE_ITEM", "Qtde", 60),     readOnlyColumn("PESO_ITEM", "Peso", 70),
      readOnlyColumn("TIPO_UNIDADE_MEDIDA", "Und.", 40), readOnlyColumn("TOTAL_DISTRIBUIDO", "Total   Distribuido", 100)};
  for (int n = 1; n <= 50; ++n) {
    TColumn c;
    c.FieldName = QStringLiteral("QUANTIDADE_%1").arg(n);
    c.Name = QStringLiteral("cxGridDistribuicaoRedeDBBTVQUANTIDADE_%1").arg(n);
    c.Width = 100;
    c.Editable = true;
    // Store columns start hidden; MontaDistribuicaoRede shows those whose position holds a client.
    c.Visible = false;
    c.DisplayFormat = QStringLiteral("###,##0.000");
    // The band also marks a column as a store column: MontaDistribuicaoRede hides the columns that
    // have one, so the fixed columns must stay without it.
    c.Band = texto("Distribuição");
    cols.push_back(c);
  }
  cxGridDistribuicaoRede->setColumns(cols);
  cxGridDistribuicaoRede->setDataSource(&DS_ItemDistribuicaoRede);
  cxGridDistribuicaoRede->setEnabled(true);
  cxGridDistribuicaoRede->OnDrawColumnCell = [](TComponent*, TGridCell& cell) {
    if (cell.ColumnInfo && cell.ColumnInfo->FieldName.startsWith(QStringLiteral("QUANTIDADE_")))
      cell.Background = QColor(0xFF, 0xFF, 0x80);  // 8454143
  };
  Q_ItemDistribuicaoRede.afterOpen = [this](zorda::data::DataSet&) {
    Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).setDisplayFormat(QStringLiteral("###,###0.000"));
    Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("PESO_ITEM")).setDisplayFormat(QStringLiteral("###,###0.000"));
    Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("QUANTIDADE_ITEM")).setDisplayFormat(QStringLiteral("###,##0.#"));
    // Each validator keeps its own copy of n, so it knows which position is being changed. They
    // are set again at each open, together with the formats.
    for (int n = 1; n <= 50; ++n)
      Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("QUANTIDADE_%1").arg(n)).onValidate = [this, n](zorda::data::Field& f) {
        validaQuantidadeDistribuida(f, n);
      };
  };
  // Last check before the row is accepted. An equal total passes: 10 ordered with 6 + 4
  // distributed is fine, 6 + 4.001 is refused. The row's total is then refreshed from the same
  // sum, without a new query.
  Q_ItemDistribuicaoRede.beforePost = [this](zorda::data::DataSet& ds) {
    // The stores' quantities summed as the decimals they are: 0.1 + 0.2 is the 0.3 of the item.
    ora::Exact soma;
    for (int n = 1; n <= 50; ++n)
      soma += ora::Exact::fromNumber(ds.fieldByName(QStringLiteral("QUANTIDADE_%1").arg(n)).asFloat());
    if (ora::Exact::fromNumber(ds.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) < soma) {
      MessageDlg(texto(kTotalAcima), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      cxGridDistribuicaoRede->setFocus(Qt::OtherFocusReason);
      Abort();
    }
    ds.fieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).setAsFloat(soma.toDouble());
  };
  // The query works with cached updates, so a post alone stays in memory. Applying here sends each
  // row to the database as soon as it is posted.
  Q_ItemDistribuicaoRede.afterPost = [this](zorda::data::DataSet&) { Q_ItemDistribuicaoRede.applyUpdates(); };
  ckbDistribuicaoRede->OnClick = [this](TComponent* s) { ckbDistribuicaoRedeClick(s); };
  btnDestinos->OnClick = [this](TComponent* s) { btnDestinosClick(s); };
}

void TF_DigitacaoPedidoDetalhe::habilitaColunasDistribuicao(bool editavel) {
  for (int n = 1; n <= 50; ++n)
    cxGridDistribuicaoRede->setColumnReadOnly(QStringLiteral("QUANTIDADE_%1").arg(n), !editavel);
}

// Adds the current row's fifty quantities, taking novoValor in place of the stored value of
// coluna. With 3 and 4 stored in positions 1 and 2, a new 5 for position 2 gives 8. A null or
// blank new value counts as 0, and a closed or empty query gives 0.
double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const QVariant& novoValor, int coluna) {
  ora::Exact novo;
  if (!(novoValor.isNull() || !novoValor.isValid() || novoValor.toString().trimmed().isEmpty()))
    novo = ora::Exact::fromNumber(novoValor.toDouble());
  if (!Q_ItemDistribuicaoRede.isActive() || Q_ItemDistribuicaoRede.isEmpty())
    return 0;
  ora::Exact total;
  for (int n = 1; n <= 50; ++n)
    total += n == coluna ? novo : ora::Exact::fromNumber(Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("QUANTIDADE_%1").arg(n)).asFloat());
  return total.toDouble();
}

// Refuses the value while it is being entered, by throwing. beforePost repeats the test on the
// whole row, because this one sees a single change at a time.
void TF_DigitacaoPedidoDetalhe::validaQuantidadeDistribuida(zorda::data::Field& f, int coluna) {
  const double total = calculaTotalDistribuido(f.value(), coluna);
  if (ora::Exact::fromNumber(total) > ora::Exact::fromNumber(Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()))
    throw Error(texto(kTotalAcima));
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TComponent*) {
  // While the box is disabled, neither the order nor the tab follows it.
  if (!ckbDistribuicaoRede->isEnabled())
    return;
  const bool marcado = ckbDistribuicaoRede->isChecked();
  // The flag is written only when the order is already being edited; on an order merely being
  // viewed the click just opens or closes the tab.
  if (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert)
    MainTable->fieldByName(QStringLiteral("DISTRIBUICAO_REDE")).setAsInteger(marcado ? 1 : 0);
  if (marcado) {
    tabDistribuicaoRede->setTabVisible(true);
    Q_ItemDistribuicaoRede.close();
    Q_ItemDistribuicaoRede.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
    Q_ItemDistribuicaoRede.open();
  } else {
    Q_ItemDistribuicaoRede.close();
    tabDistribuicaoRede->setTabVisible(false);
  }
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick(TComponent*) {
  // The chooser and the rebuild work on the order's items in the database, so pending edits are
  // saved first. The order then goes back into edit, as the user had it.
  if (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert) {
    Grava();
    MainTable->edit();
  }
  // The grid is rebuilt whatever the chooser did; an error of either reaches the user, the
  // chooser's first.
  std::exception_ptr erro;
  TF_DigitacaoPedidoDetalhesRedeLojas* lojas = nullptr;
  try {
    lojas = zorda::ui::create<TF_DigitacaoPedidoDetalhesRedeLojas>(this);
    lojas->ShowModal();
  } catch (...) {
    erro = std::current_exception();
  }
  // Still null when creating the window failed, in which case there is nothing to free.
  if (lojas)
    lojas->Free();
  try {
    MontaDistribuicaoRede();
  } catch (...) {
    // Keeps the chooser's error when both fail; the rebuild's error is stored only if there was
    // none before.
    if (!erro)
      erro = std::current_exception();
  }
  if (erro)
    std::rethrow_exception(erro);
}

// Brings the distribution rows in line with the order's items. Items without a row get one, and
// then the store of each used position is written to all rows, so an item added later has the same
// stores as the older ones. Running it again adds no second row, thanks to the NOT EXISTS.
void TF_DigitacaoPedidoDetalhe::CompletaDistribuicaoRede() {
  auto bloco = novaQuery(QStringLiteral(
      "BEGIN INSERT /*PRG#270*/ INTO ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)"
      " SELECT ZORDA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO I"
      " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
      " WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO); END;"));
  bloco->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  bloco->execSql();
  Q_LocalizaColuna.close();
  Q_LocalizaColuna.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  Q_LocalizaColuna.open();
  // With SITUACAO at C the missing rows are still created, but no store is copied into them.
  if (campo("SITUACAO").toString() != QStringLiteral("C")) {
    for (Q_LocalizaColuna.first(); !Q_LocalizaColuna.eof(); Q_LocalizaColuna.next()) {
      auto q = novaQuery(distribuicao::gravaPosicao(Q_LocalizaColuna.fieldByName(QStringLiteral("COLUNA")).asInteger()));
      q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(Q_LocalizaColuna.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
      q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
      q->execSql();
    }
  }
  Q_LocalizaColuna.close();
}

void TF_DigitacaoPedidoDetalhe::MontaDistribuicaoRede() {
  // Must come before the query is opened. An item without a distribution row would show a null
  // key, and the grid's UPDATE, which matches on that key, would change nothing.
  CompletaDistribuicaoRede();
  Q_ItemDistribuicaoRede.close();
  Q_ItemDistribuicaoRede.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  Q_ItemDistribuicaoRede.open();
  // Read before the columns are replaced and applied again at the end, so a rebuild neither
  // unlocks a locked grid nor locks an open one.
  const bool somenteLeitura = cxGridDistribuicaoRede->columnReadOnly(QStringLiteral("QUANTIDADE_1"));
  std::vector<TColumn> cols = cxGridDistribuicaoRede->Columns;
  for (TColumn& c : cols)
    if (!c.Band.isEmpty())
      c.Visible = false;
  larguraBandaFixa = 531;
  bandaDistribuicaoVisivel = false;
  int mostradas = 0;
  if (Q_ItemDistribuicaoRede.isActive() && !Q_ItemDistribuicaoRede.isEmpty()) {
    for (int n = 1; n <= 50; ++n) {
      // The first row is enough to know the stores, because CompletaDistribuicaoRede gives a
      // position the same client in all items.
      const auto& codigo = Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("CODIGO_CLIENTE_%1").arg(n));
      if (codigo.isNull())
        continue;
      // The six fixed columns take indexes 0 to 5, so position 1 is at index 6 and position 50 at
      // 55. A new fixed column would shift this offset.
      TColumn& c = cols[size_t(5 + n)];
      // Two-line title: the client's code, then the first 11 characters of its trade name.
      c.Title = codigo.asString() + QChar(13) +
                Q_ItemDistribuicaoRede.fieldByName(QStringLiteral("NOME_FANTASIA_%1").arg(n)).asString().left(11);
      c.Visible = true;
      ++mostradas;
    }
  }
  if (mostradas > 0) {
    bandaDistribuicaoVisivel = true;
    colunasAutoLargura = false;
    // Three stores, for example, give a band 240 wide.
    larguraBandaDistribuicao = 80 * mostradas;
  }
  cxGridDistribuicaoRede->setColumns(cols);
  habilitaColunasDistribuicao(!somenteLeitura);
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit(TComponent*) {
  // Leaving the grid posts the row being edited, which runs the total check and sends the row to
  // the database.
  if (Q_ItemDistribuicaoRede.state() == DataSetState::Edit)
    Q_ItemDistribuicaoRede.post();
}

void TF_DigitacaoPedidoDetalhe::HabilitaObservacoesDistribuicao() {
  if (!PedidoFilhoDistribuicao())
    return;
  for (TDBMemo* m : {memoObservacaoExpedicao, memoObservacaoCorpoNota, memoObservacaoFaturamento, memoObservacaoPedido})
    m->setEnabled(true);
}

}  // namespace zorda::sales::orders
