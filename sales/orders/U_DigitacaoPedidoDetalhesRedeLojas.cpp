/*
 * Lets the user choose which stores of a client network share an order, and stores that choice as
 * numbered positions 1 to 50. FormShow loads the network with its current ticks, and the tick
 * validator then keeps qtdeAdicionada in step while refusing blocked stores and a 51st one.
 * Confirming compares each row's SELECIONADO with the OLD_SELECAO it was loaded with, so just the
 * changes reach the database. Ticks live in cached updates until then, and GravaLojasSelecionadas
 * does the writing through SQL blocks of its own.
 */
#include "sales/orders/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <QVBoxLayout>
#include <set>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

namespace distribuicao {
// Returns SQL text, not data. The queries here rely on it giving CODIGO_CLIENTE and COLUNA, and on
// its bind being named SEQUENCIAL_PEDIDO.
QString posicoesDoPedido();
}

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The TIPO of the newest history entry decides: the latest DATA first, then the highest ID on that
// date, so of entries 7 and 9 made on the same date 9 counts. A client with no history gets 'D'.
// The text refers to the alias CL, which the enclosing query must give to CLIENTE.
QString situacaoDoCliente() {
  return QStringLiteral(
      "NVL((SELECT H.TIPO FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = CL.CODIGO_CLIENTE"
      " AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2"
      " WHERE H2.CODIGO_CLIENTE = CL.CODIGO_CLIENTE AND H2.DATA = (SELECT MAX(H3.DATA) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3"
      " WHERE H3.CODIGO_CLIENTE = CL.CODIGO_CLIENTE))), 'D')");
}

QString redesLojas() {
  // The same positions text goes in twice: as the total in QTDE_ADICIONADA, repeated on every row,
  // and as the outer join that ticks the stores already placed. A store without a position has a
  // null COLUNA, so it starts at 0 and sorts as 9999, after the placed ones. When the order's
  // client has no CGC_MATRIZ, its own CGC is taken as the network's key.
  const QString pos = distribuicao::posicoesDoPedido();
  return QStringLiteral(
             "SELECT X.*, CASE WHEN X.SITUACAO_CLIENTE = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END DESCRICAO_SIT_CLIENTE FROM ("
             "SELECT /*PRG#270*/ CASE WHEN POS.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO,"
             " CASE WHEN POS.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO,"
             " (SELECT COUNT(*) FROM (%1)) QTDE_ADICIONADA, POS.COLUNA, CL.CODIGO_CLIENTE, CL.CGC, CL.NOME_FANTAZIA, CL.RAZAO_SOCIAL,"
             " %2 SITUACAO_CLIENTE"
             " FROM ZORDA_FIN.CLIENTE CL LEFT JOIN (%1) POS ON POS.CODIGO_CLIENTE = CL.CODIGO_CLIENTE"
             " WHERE CL.CGC_MATRIZ = (SELECT NVL(O.CGC_MATRIZ, O.CGC) FROM ZORDA_FIN.CLIENTE O JOIN ZORDA_VEN.PEDIDO P"
             " ON P.CODIGO_CLIENTE = O.CODIGO_CLIENTE WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)) X"
             " ORDER BY NVL(X.COLUNA, 9999), X.RAZAO_SOCIAL, X.CODIGO_CLIENTE")
      .arg(pos, situacaoDoCliente());
}

// This condition carries the :SEQUENCIAL_PEDIDO bind into each statement that uses it, so whoever
// runs such a statement has to set that parameter.
const char* kItensDoPedido =
    "SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

}  // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas")) {
  setCaption(QStringLiteral("Redes Lojas"));
  B_Adicionar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Adicionar"), QStringLiteral("&Confirmar"));
  B_Adicionar->setHint(QStringLiteral("Adicionar Lojas Selecionadas"));
  // From the left: the separator, "&Confirmar", then the inherited "&Sair".
  ToolBar1->addControl(B_Adicionar, 1);
  cxGridRedesLojasDBTV = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridRedesLojasDBTV"));
  auto* l = new QVBoxLayout(ClientArea);
  l->addWidget(cxGridRedesLojasDBTV);
  for (auto* q : {&Q_RedesLojas, &Q_LocalizaColuna})
    q->setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_RedesLojas.sql().setText(redesLojas());
  // Ticks are made on the result of a join; with cached updates, posting a row keeps the tick in
  // memory and leaves the tables alone.
  Q_RedesLojas.setCachedUpdates(true);
  Q_LocalizaColuna.sql().setText(QStringLiteral("SELECT * FROM (") + distribuicao::posicoesDoPedido() +
                                 QStringLiteral(") WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
  // The tick is the one column not built by readOnlyColumn, as it is the one the user edits.
  TColumn marca;
  marca.FieldName = QStringLiteral("SELECIONADO");
  marca.Name = QStringLiteral("cxGridRedesLojasDBTVSELECIONADO");
  marca.Title = QStringLiteral(" ");
  marca.CheckBox = true;
  marca.Width = 30;
  cxGridRedesLojasDBTV->setColumns({marca, readOnlyColumn("CODIGO_CLIENTE", "Cliente", 70), readOnlyColumn("CGC", "CNPJ", 130),
                                    readOnlyColumn("NOME_FANTAZIA", "Nome Fantasia", 180),
                                    readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 220),
                                    readOnlyColumn("DESCRICAO_SIT_CLIENTE", "Situação", 90)});
  cxGridRedesLojasDBTV->setDataSource(&DS_RedesLojas);
  cxGridRedesLojasDBTV->OnCustomDrawCell = [](TComponent*, TGridCell& cell) {
    cell.TextColor = cell.Value(QStringLiteral("SITUACAO_CLIENTE")).toString() == QStringLiteral("B") ? QColor(Qt::red) : QColor(Qt::black);
    // Tested after the blocked colour, so a selected row shows white text even for a blocked
    // store; red would be hard to read on the dark background.
    if (cell.Selected) {
      cell.TextColor = Qt::white;
      cell.Background = QColor(10, 36, 106);  // 6956042
    }
  };
  // Attached on opening, so every reopening by FormShow puts the validator back on the field.
  Q_RedesLojas.afterOpen = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("SELECIONADO")).onValidate = [this](zorda::data::Field& f) {
      cxGridRedesLojasDBTVSELECIONADOPropertiesChange(f);
    };
  };
  B_Adicionar->OnClick = [this](TComponent* s) { B_AdicionarClick(s); };
  resize(760, 420);
}

// Read again at each call, so it follows the editor's current record. The global editor has to
// exist before this form is shown or confirmed.
QVariant TF_DigitacaoPedidoDetalhesRedeLojas::pedido() const {
  return F_DigitacaoPedidoDetalhe->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_RedesLojas.close();
  Q_RedesLojas.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido());
  Q_RedesLojas.open();
  // Any row will do, since the query repeats the total on all of them; an empty list has no row to
  // read and counts as 0.
  qtdeAdicionada = Q_RedesLojas.isEmpty() ? 0 : Q_RedesLojas.fieldByName(QStringLiteral("QTDE_ADICIONADA")).asInteger();
}

// Runs while the new value is being validated, so f already holds the new tick and Abort() refuses
// it. Unticking skips both checks, which lets a store that was blocked after being chosen still be
// removed.
void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(zorda::data::Field& f) {
  if (f.asInteger() != 1) {
    --qtdeAdicionada;
    return;
  }
  if (Q_RedesLojas.fieldByName(QStringLiteral("SITUACAO_CLIENTE")).asString() == QStringLiteral("B")) {
    MessageDlg(texto("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // With 49 chosen, 49 + 1 = 50 passes; with 50 chosen, 51 is refused. The counter goes up after
  // both checks, so a refused tick leaves it unchanged.
  if (qtdeAdicionada + 1 > 50) {
    MessageDlg(texto("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  ++qtdeAdicionada;
}

// The order of the steps matters: rows are created before positions are written on them, and
// removals come before additions so that a full order can swap one store for another. Every block
// commits by itself, so an error in a later step does not undo the earlier ones.
void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas() {
  const QVariant seq = pedido();
  auto executa = [&](const QString& sql, const QVariant& cliente = QVariant()) {
    auto q = novaQuery(sql);
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(seq);
    // An invalid QVariant, the default, means the statement has no :CODIGO_CLIENTE to set.
    if (cliente.isValid())
      q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
    q->execSql();
  };
  // With no store left the distribution rows themselves go, so there are no positions to clear one
  // by one.
  if (qtdeAdicionada <= 0) {
    executa(QStringLiteral("BEGIN DELETE /*PRG#270*/ FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE %1; COMMIT; END;").arg(QLatin1String(kItensDoPedido)));
    return;
  }
  // Every item of the order has its row.
  executa(QStringLiteral(
      "BEGIN MERGE /*PRG#270*/ INTO ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
      " USING (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) S"
      " ON (D.SEQUENCIAL_ITEM_PEDIDO = S.SEQUENCIAL_ITEM_PEDIDO)"
      " WHEN MATCHED THEN UPDATE SET D.CODIGO_CLIENTE_1 = D.CODIGO_CLIENTE_1"
      " DELETE WHERE D.SEQUENCIAL_ITEM_PEDIDO NOT IN (SELECT I2.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO I2"
      " WHERE I2.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"
      " WHEN NOT MATCHED THEN INSERT (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)"
      " VALUES (ZORDA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, S.SEQUENCIAL_ITEM_PEDIDO); COMMIT; END;"));
  // The tick as loaded (antes) and as it stands now (agora): 1 and 0 is a removal, 0 and 1 an
  // addition, and equal values need no write.
  struct Loja {
    QVariant codigo;
    int antes, agora;
  };
  std::vector<Loja> lojas;
  cxGridRedesLojasDBTV->forEachRow([&] {
    lojas.push_back({Q_RedesLojas.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value(),
                     Q_RedesLojas.fieldByName(QStringLiteral("OLD_SELECAO")).asInteger(),
                     Q_RedesLojas.fieldByName(QStringLiteral("SELECIONADO")).asInteger()});
  });
  // A removed store frees its position: code and quantities are cleared on every row.
  for (const Loja& l : lojas) {
    if (l.antes != 1 || l.agora != 0)
      continue;
    Q_LocalizaColuna.close();
    Q_LocalizaColuna.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(seq);
    Q_LocalizaColuna.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(l.codigo);
    Q_LocalizaColuna.open();
    // The store may have lost its position since the list was loaded; then there is nothing to
    // clear.
    if (Q_LocalizaColuna.isEmpty())
      continue;
    // A column name cannot be a bind, so the number becomes part of the text: position 7 clears
    // CODIGO_CLIENTE_7 and QUANTIDADE_7.
    const int n = Q_LocalizaColuna.fieldByName(QStringLiteral("COLUNA")).asInteger();
    executa(QStringLiteral("BEGIN UPDATE /*PRG#270*/ ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = NULL, QUANTIDADE_%1 = NULL"
                           " WHERE %2; COMMIT; END;")
                .arg(n)
                .arg(QLatin1String(kItensDoPedido)));
  }
  Q_LocalizaColuna.close();
  // Each newly chosen store, in grid order, takes the lowest free position.
  for (const Loja& l : lojas) {
    if (l.antes != 0 || l.agora != 1)
      continue;
    // Read again for every added store, because the previous turn of the loop has just taken a
    // position.
    auto usadas = novaQuery(distribuicao::posicoesDoPedido());
    usadas->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(seq);
    usadas->open();
    std::set<int> ocupadas;
    for (usadas->first(); !usadas->eof(); usadas->next())
      ocupadas.insert(usadas->fieldByName(QStringLiteral("COLUNA")).asInteger());
    // With 1, 2 and 4 taken, the first new store gets 3 and the next one 5. The loop passes 50
    // when all fifty are taken.
    int n = 1;
    while (n <= 50 && ocupadas.count(n))
      ++n;
    if (n > 50)
      throw Error(texto("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."));
    executa(QStringLiteral("BEGIN UPDATE /*PRG#270*/ ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = :CODIGO_CLIENTE,"
                           " QUANTIDADE_%1 = NULL WHERE %2; COMMIT; END;")
                .arg(n)
                .arg(QLatin1String(kItensDoPedido)),
            l.codigo);
  }
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(TComponent*) {
  // A tick still being edited is posted first, so that the rows read for saving include it. An
  // exception while saving skips Close(), and the form stays open.
  if (Q_RedesLojas.state() == zorda::data::DataSetState::Edit)
    Q_RedesLojas.post();
  GravaLojasSelecionadas();
  Close();
}

}  // namespace zorda::sales::orders
