// The item editor's "Lote Validade": the batches of a material controlled by batch and validity, the
// item's own and those transferred to it, each written as soon as it is posted or deleted; their total
// converted to the material's stock unit must equal the item's stock quantity when the item is saved
// again and when the editor closes, where batches left at 0 are removed.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// Joins two kinds of batch under one item. The first half takes the item's own batches, leaving
// out those with a transfer to this same item; the second half takes the transfers with the
// transferred quantity. A batch of 100 with a transfer of 30 to this item therefore appears once,
// with 30, and not twice. The halves match by column position, so a new column must be added to
// both at the same place, and ORDER BY 1 sorts by batch key.
constexpr const char* kLotes = R"(SELECT /*PRG #1757*/ L.ID_LOTE_VALIDADE, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, L.QUANTIDADE,
  L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.REFERENCIA2, L.SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO,
  L.ID_ITEM_COMPRA, L.ID_DEVOLUCAO_CLIENTE_ITEM, L.ETIQUETA_IMPRESSA
FROM ZORDA_MAT.LOTE_VALIDADE L
  LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN ZORDA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
  AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA T
                   WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE AND T.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)
UNION ALL
SELECT L.ID_LOTE_VALIDADE, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO, T.QUANTIDADE, L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO,
  L.REFERENCIA, L.REFERENCIA2, NVL(L.SEQUENCIAL_ITEM_ENTRADA, T.SEQUENCIAL_ITEM_ENTRADA), L.SEQUENCIAL_PRODUTO, L.ID_ITEM_COMPRA,
  L.ID_DEVOLUCAO_CLIENTE_ITEM, L.ETIQUETA_IMPRESSA
FROM ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA T
  JOIN ZORDA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE
  LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN ZORDA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
ORDER BY 1)";

// Adds up the same rows as kLotes, each converted by its product, because batches of one material
// may be held in different package units. The two halves must follow any change to the conditions
// in kLotes, or the total would no longer match the grid. NVL turns the null sum of an item
// without batches into 0.
constexpr const char* kTotalLote = R"(SELECT /*PRG #1757*/ NVL(SUM(ZORDA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(X.SEQUENCIAL_PRODUTO, X.QUANTIDADE)), 0) QUANTIDADE
FROM (SELECT L.SEQUENCIAL_PRODUTO, L.QUANTIDADE FROM ZORDA_MAT.LOTE_VALIDADE L
       WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
         AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA T
                          WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE AND T.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)
      UNION ALL
      SELECT L.SEQUENCIAL_PRODUTO, T.QUANTIDADE FROM ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA T
        JOIN ZORDA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE
       WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) X)";

// Writes the batch's own columns. The product's code, description and unit in the grid come from
// joins and are not stored, so SEQUENCIAL_PRODUTO is what links the batch to its product.
constexpr const char* kInsereLote = R"(INSERT INTO ZORDA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE,
  DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2)
VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE, :NUMERO_LOTE_FABRICA, :DOCUMENTO,
  :REFERENCIA, :REFERENCIA2))";
// The batch's key and its item are left out of the SET list, so an edit in the grid cannot move a
// batch to another item.
constexpr const char* kAlteraLote = R"(UPDATE ZORDA_MAT.LOTE_VALIDADE SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
  DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA,
  REFERENCIA2 = :REFERENCIA2
WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE)";
// A returned invoice only corrects the validity dates.
constexpr const char* kAlteraValidade =
    "UPDATE ZORDA_MAT.LOTE_VALIDADE SET DATA_VALIDADE = :DATA_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";
// The old key alone finds the batch, as in the two updates above.
constexpr const char* kApagaLote = "DELETE FROM ZORDA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";

// Pairs every product of the material (P1) with each of its unit products (P2), those in the
// material's own unit with a box quantity of 1. The result is the product of the two counts. Three
// products of which one is such a unit give 3 x 1 = 3; three without one give 0; a single product
// that is itself the unit gives 1.
constexpr const char* kContaProdutos = R"(SELECT /*PRG #1757*/ COUNT(*) FROM ZORDA_VEN.PRODUTO P1,
  (SELECT P.SEQUENCIAL_PRODUTO FROM ZORDA_VEN.PRODUTO P JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
    WHERE P.CODIGO_MATERIAL = :material AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND P.QUANTIDADE_CAIXA = 1) P2
WHERE P1.CODIGO_MATERIAL = :material)";

// The columns the user types into; the others are read-only.
constexpr int kQtde = 4, kValidade = 5, kLoteFabrica = 6, kGerminacao = 9;

// Reads a null as 0, so that an empty quantity fails the zero check and a missing total compares
// as nothing.
double num(const Field& f) { return f.isNull() ? 0.0 : f.asFloat(); }

}  // namespace

// Builds the page, then gives the two queries their connection and statements, and wires the
// dataset handlers and buttons last. TabLoteValidade and cabecalho_ must exist before the call. No
// batch is read here; AbreLotes opens the queries for a given item.
void TF_Nota_Entrada_Detalhe_Item_Novo::criaLotes() {
  auto* raiz = new QVBoxLayout(TabLoteValidade);
  auto* botoes = new QHBoxLayout;
  raiz->addLayout(botoes);
  b_AdicionaLote = new TSpeedButton(this, TabLoteValidade, QStringLiteral("b_AdicionaLote"), QStringLiteral("Adiciona"));
  b_AdicionaLote->setHint(QStringLiteral("Adiciona um novo registro"));
  b_ModificaLote = new TSpeedButton(this, TabLoteValidade, QStringLiteral("b_ModificaLote"), QStringLiteral("Modifica"));
  b_ModificaLote->setHint(QStringLiteral("Edita o registro corrente"));
  b_ExcluiLote = new TSpeedButton(this, TabLoteValidade, QStringLiteral("b_ExcluiLote"), QStringLiteral("Exclui"));
  b_ExcluiLote->setHint(QStringLiteral("Exclui o registro corrente"));
  for (TSpeedButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote})
    botoes->addWidget(b);
  botoes->addStretch(1);
  botoes->addWidget(new TLabel(this, TabLoteValidade, QStringLiteral("lblTotalLote"), QStringLiteral("Total do Lote")));
  auto* total = new TDBText(this, TabLoteValidade, QStringLiteral("DBTextTotalLote"));
  // The total has its own query and data source, so it can be read again after each change without
  // reloading the grid and losing the row the user is on.
  total->setDataSource(&DS_TotalLote);
  total->setDataField(QStringLiteral("QUANTIDADE"));
  botoes->addWidget(total);
  auto* unidade = new TDBText(this, TabLoteValidade, QStringLiteral("DBTextUnidadeLote"));
  unidade->setDataSource(&DS_Item_Entrada);
  unidade->setDataField(QStringLiteral("UNIDADE_ENTRADA"));
  botoes->addWidget(unidade);
  DBGrid2 = new TDBGrid(this, TabLoteValidade, QStringLiteral("DBGrid2"));
  DBGrid2->setDataSource(&DS_LoteValidade);
  {
    std::vector<TColumn> c;
    // Editable keeps the column's normal setting, while ReadOnly is the state in force.
    // MostraLotes may lock a column for a returned invoice and later restores it from Editable.
    const auto col = [&c](const char* f, const char* t, bool editavel, const char* formato) {
      TColumn x = readOnlyColumn(f, t, 0);
      x.ReadOnly = !editavel;
      x.Editable = editavel;
      if (formato) x.DisplayFormat = QLatin1String(formato);
      c.push_back(x);
    };
    // The order of these calls fixes the column numbers: QUANTIDADE is the fifth and so has index
    // 4, DATA_VALIDADE 5, NUMERO_LOTE_FABRICA 6 and REFERENCIA2 9. A column inserted before them
    // requires new values for kQtde, kValidade, kLoteFabrica and kGerminacao, on which the checks
    // and DBGrid2ColExit rely.
    col("ID_LOTE_VALIDADE", "Nº Lote", false, nullptr);
    col("CODIGO_PRODUTO", "Código", false, nullptr);
    col("DESCRICAO", "Produto", false, nullptr);
    col("DESCRICAO_UNIDADE_MEDIDA", "Unidade", true, nullptr);
    col("QUANTIDADE", "Qtde", true, "###,###,##0.000");
    col("DATA_VALIDADE", "Validade", true, nullptr);
    col("NUMERO_LOTE_FABRICA", "N° Lote Fábrica", true, nullptr);
    col("DOCUMENTO", "At./Cert.", true, nullptr);
    col("REFERENCIA", "Pureza", true, nullptr);
    col("REFERENCIA2", "Germinação", true, nullptr);
    DBGrid2->setColumns(std::move(c));
  }
  raiz->addWidget(DBGrid2, 1);
  auto* menu = new TPopupMenu(this, QStringLiteral("PopupMenuLote"));
  auto* adiciona = new TMenuItem(this, menu, QStringLiteral("AdicionaLote1"), QStringLiteral("Adiciona"), ShortCut(VK_INSERT));
  auto* exclui = new TMenuItem(this, menu, QStringLiteral("ExcluiLote1"), QStringLiteral("Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
  // The menu goes through the button's own click and tests its state first, so an action that is
  // disabled for a returned invoice cannot be started from the menu or its shortcut either.
  adiciona->OnClick = [this](TComponent*) {
    if (b_AdicionaLote->isEnabled()) b_AdicionaLote->Click();
  };
  exclui->OnClick = [this](TComponent*) {
    if (b_ExcluiLote->isEnabled()) b_ExcluiLote->Click();
  };
  DBGrid2->PopupMenu = menu;

  zorda::data::Connection* db = cabecalho_->Q_Item_Entrada.connection();
  // Grid and total share the header's connection, so the total sees the batches just written by
  // the grid's query and an item row saved in the same session.
  Q_LoteValidade.setConnection(db);
  Q_TotalLote.setConnection(db);
  Q_LoteValidade.sql().setText(QString::fromUtf8(kLotes));
  Q_TotalLote.sql().setText(QString::fromUtf8(kTotalLote));
  Upd_LoteValidade.insertSql().setText(QString::fromUtf8(kInsereLote));
  Upd_LoteValidade.modifySql().setText(QString::fromUtf8(kAlteraLote));
  Upd_LoteValidade.deleteSql().setText(QString::fromUtf8(kApagaLote));
  // Each change is cached first and then sent through the statements of the update object. The
  // afterPost and afterDelete handlers apply it at once, so the cache does not gather changes over
  // several rows.
  Q_LoteValidade.setCachedUpdates(true);
  Q_LoteValidade.setUpdateObject(&Upd_LoteValidade);
  Q_TotalLote.afterOpen = [](zorda::data::DataSet& d) {
    if (Field* f = d.findField(QStringLiteral("QUANTIDADE"))) f->setDisplayFormat(QStringLiteral("###,###,##0.000"));
  };
  Q_LoteValidade.afterOpen = [](zorda::data::DataSet& d) {
    if (Field* f = d.findField(QStringLiteral("QUANTIDADE"))) f->setDisplayFormat(QStringLiteral("###,###,##0.000"));
  };
  // An insert started any other way than "Adiciona" is refused while the tag is 0.
  Q_LoteValidade.beforeInsert = [this](zorda::data::DataSet&) {
    if (tagLote == 0) Abort();
  };
  // Checks a batch before it is posted. While ClickAdiciona is set, the checks on quantity,
  // validity and factory number are skipped, because "Adiciona" posts a row with quantity 0 and
  // the other two still empty. "Modifica" resets the flag, and from then on they apply. The link
  // to the item is required in both cases.
  Q_LoteValidade.beforePost = [this](zorda::data::DataSet& d) {
    const auto recusa = [this](const char* texto, int coluna) {
      MessageDlg(QString::fromUtf8(texto), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      // A refused value puts the cursor on the column to correct. The value -1 stands for a field
      // that has no column in the grid, as in the check on the item's key.
      if (coluna >= 0) DBGrid2->setSelectedIndex(coluna);
      Abort();
    };
    if (!ClickAdiciona) {
      if (num(d.fieldByName(QStringLiteral("QUANTIDADE"))) == 0) recusa("Quantidade do Lote não pode ser zero! ", kQtde);
      if (d.fieldByName(QStringLiteral("DATA_VALIDADE")).isNull()) recusa("Data de Validade não pode ser nula! ", kValidade);
      if (d.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).isNull()) recusa("Número do Lote não pode ser nulo! ", kLoteFabrica);
      // The comparison is with the server's date, so a wrong clock on the workstation has no
      // influence. A validity equal to that date is refused too.
      if (d.fieldByName(QStringLiteral("DATA_VALIDADE")).asDateTime() <= RetornaDataServidor())
        recusa("Data de Validade tem que ser maior que a Data Atual !", kValidade);
    }
    if (d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).isNull()) recusa("Sequencial Item Entrada não pode ser nulo !", -1);
  };
  Q_LoteValidade.afterPost = [this](zorda::data::DataSet& d) {
    // A row without a product cannot be used as a batch, so it is deleted again and the handler is
    // left before the total is read.
    if (d.fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull()) {
      d.deleteRecord();
      Abort();
    }
    // applyUpdates sends the row to the database and commitUpdates then empties the cache, so the
    // same change is not sent a second time. Both must come before the total is reopened, since
    // that query reads the table and not the grid.
    Q_LoteValidade.applyUpdates();
    Q_LoteValidade.commitUpdates();
    Q_TotalLote.close();
    Q_TotalLote.open();
    // The batch stays written; the equality checks at the item's save and close keep the item right.
    if (num(Q_TotalLote.fieldByName(QStringLiteral("QUANTIDADE"))) > campo("QUANTIDADE_UND")) {
      // Only an excess is reported here, as further batches may still follow. With 100 on the
      // item, a first batch of 60 passes in silence; a second of 50 makes 110 and brings this
      // message.
      MessageDlg(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  };
  Q_LoteValidade.afterDelete = [this](zorda::data::DataSet&) {
    // A deletion is written as directly as a post. The total is not refreshed here;
    // b_ExcluiLoteClick does that after the deletion.
    Q_LoteValidade.applyUpdates();
    Q_LoteValidade.commitUpdates();
  };

  b_AdicionaLote->OnClick = [this](TComponent* s) { b_AdicionaLoteClick(s); };
  b_ModificaLote->OnClick = [this](TComponent* s) { b_ModificaLoteClick(s); };
  b_ExcluiLote->OnClick = [this](TComponent* s) { b_ExcluiLoteClick(s); };
  // The column the user leaves is checked; a refused move puts the cursor back.
  if (QItemSelectionModel* sm = DBGrid2->selectionModel())
    QObject::connect(sm, &QItemSelectionModel::currentColumnChanged, DBGrid2, [this](const QModelIndex& atual, const QModelIndex& anterior) {
      // Moving to another row in the same column is not a column change, and the first entry into
      // the grid has no previous column, so neither is checked.
      if (!anterior.isValid() || atual.column() == anterior.column()) return;
      const int deixada = anterior.column();
      // Abort inside DBGrid2ColExit shows up here as a false result. The column number was copied
      // beforehand because the check may post or delete a row and so change the grid's model.
      if (!zorda::ui::dispatchEvent(this, [this, deixada] { DBGrid2ColExit(deixada); }))
        DBGrid2->setSelectedIndex(deixada);
    });
}

// Tells whether the item's material is controlled by batch. Without a dataset, without the column,
// or with a value other than exactly "S", the answer is no, so the method can be called before an
// item is loaded.
bool TF_Nota_Entrada_Detalhe_Item_Novo::usaLote() const {
  const Field* f = MainTable ? MainTable->findField(QStringLiteral("UTILIZA_LOTE_VALIDADE")) : nullptr;
  return f && f->asString() == QLatin1String("S");
}

// Reopens grid and total with the same item key, so that the two cannot show different items.
// MainTable must stand on the item. Rows still being edited in the grid are not kept, which is why
// FechaSatelites reopens the total alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLotes() {
  for (zorda::data::Query* q : {&Q_LoteValidade, &Q_TotalLote}) {
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
    q->open();
  }
}

// Sets up the page for the item being shown: first its visibility, then the data, then what may be
// edited. The batches are read even if the page stays hidden, so later steps find both queries
// open.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraLotes() {
  zorda::data::Query& nota = *cabecalho_->MainTable;
  const QString situacao = nota.fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
  const Field* transf = nota.findField(QStringLiteral("TRANSFERENCIA"));
  // A missing or null TRANSFERENCIA counts as no transfer; a value other than 0 counts as one.
  const bool transferencia = transf && !transf->isNull() && transf->asFloat() != 0;
  // 20.
  PageControl1->setPageVisible(TabLoteValidade, usaLote() && !transferencia && situacao != QLatin1String("C") &&
                                                    situacao != QLatin1String("R") && situacao != QLatin1String("O"));
  AbreLotes();
  // Until "Adiciona" sets the tag to 1, beforeInsert refuses new rows, so the grid cannot start an
  // empty batch of its own accord.
  tagLote = 0;
  // 22. A returned invoice corrects only the validity dates.
  const bool retorno = nota.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
  // The update statement is exchanged while the query is closed. The item key set by AbreLotes is
  // kept, so the query can simply be opened again.
  Q_LoteValidade.close();
  Upd_LoteValidade.modifySql().setText(QString::fromUtf8(retorno ? kAlteraValidade : kAlteraLote));
  Q_LoteValidade.open();
  // Both buttons are set in each case, not just switched off for a returned invoice, so that the
  // state left by an earlier item does not carry over to this one.
  b_AdicionaLote->setEnabled(!retorno);
  b_ExcluiLote->setEnabled(!retorno);
  b_ModificaLote->setEnabled(true);
  // For a returned invoice each column but DATA_VALIDADE is locked, which matches the single
  // column kAlteraValidade writes; a quantity typed there would not be saved. For other invoices
  // each column goes back to its own setting: QUANTIDADE becomes writable and CODIGO_PRODUTO stays
  // locked.
  for (TColumn& c : DBGrid2->Columns)
    DBGrid2->setColumnReadOnly(c.FieldName, retorno ? c.FieldName != QLatin1String("DATA_VALIDADE")
                                                    : !(c.Editable));
}

// Runs when the user enters the page. It reloads the batches and, if the item has none yet, has
// the database generate them and places the cursor in the grid. An item not controlled by batch, a
// transfer, or an invoice in situation C or R leaves everything as it is.
void TF_Nota_Entrada_Detalhe_Item_Novo::EntraAbaLotes() {
  zorda::data::Query& nota = *cabecalho_->MainTable;
  const QString situacao = nota.fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
  const Field* transf = nota.findField(QStringLiteral("TRANSFERENCIA"));
  const bool transferencia = transf && !transf->isNull() && transf->asFloat() != 0;
  if (!usaLote() || transferencia || situacao == QLatin1String("C") || situacao == QLatin1String("R"))
    return;
  DBGrid2->setEnabled(true);
  // A returned invoice keeps the buttons its show left: "Modifica" only, for the validity dates.
  const bool retorno = nota.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
  if (!retorno)
    for (TSpeedButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote})
      b->setEnabled(true);
  AbreLotes();
  // Batches are generated only for an item that has none, so entering the page again does not
  // create them twice.
  if (Q_LoteValidade.isEmpty()) {
    // The block commits the shared session, as the batch package's callers have always done.
    consulta::executa(R"(BEGIN /*PRG #1757*/
  ZORDA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE(sequencial_item => :sequencial_item, codigo_material => :codigo_material);
  COMMIT;
END;)",
                      {{"sequencial_item", campo("SEQUENCIAL_ITEM_ENTRADA")}, {"codigo_material", campo("CODIGO_MATERIAL")}});
    // The procedure wrote its rows directly in the database, so both queries must be read again
    // before they can show them.
    AbreLotes();
    if (!Q_LoteValidade.isEmpty() && DBGrid2->isVisible()) {
      DBGrid2->setFocus();
      DBGrid2->setSelectedIndex(0);
    }
  }
}

// COUNT always returns one row, so the first field can be read without a test for an empty result.
double TF_Nota_Entrada_Detalhe_Item_Novo::ContaProdutosUnidadeMaterial() {
  auto q = abre(kContaProdutos, {{"material", campo("CODIGO_MATERIAL")}});
  return num(q->field(0));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick(TComponent*) {
  // 1.
  ClickAdiciona = true;
  // Batches are added while the item is being edited; otherwise the click has no effect beyond the
  // flag.
  if (!editando())
    return;
  // The item is saved first, because the new batch refers to its key and is written to the
  // database as soon as it is posted.
  Grava();
  // The save may or may not leave edit mode, so the state is tested before edit() is called again.
  if (!editando()) MainTable->edit();
  // This must come before the append below, which beforeInsert would otherwise refuse.
  tagLote = 1;
  // 2. Every product, unless the material also has a unit product in its own unit: then the others.
  const bool todos = ContaProdutosUnidadeMaterial() <= 1;
  // Both lists are filtered by the material and by the words typed in the search. A count of 0
  // means there is no unit product, and 1 that it is the sole product; both offer everything. A
  // count of 3 means a unit product among three, and the second list leaves out the products in
  // the material's own unit.
  const char* sql =
      todos ? R"(SELECT /*PRG #1757*/ P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", U.DESCRICAO "Unidade Medida" FROM ZORDA_VEN.PRODUTO P
  LEFT JOIN ZORDA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
WHERE P.CODIGO_MATERIAL = :material AND UPPER(P.DESCRICAO) LIKE :WordSearch ORDER BY P.DESCRICAO)"
            : R"(SELECT /*PRG #1757*/ P.CODIGO_PRODUTO "Codigo", P.DESCRICAO "Descrição", U.DESCRICAO "Unidade Medida" FROM ZORDA_VEN.PRODUTO P
  JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZORDA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
WHERE P.CODIGO_MATERIAL = :material AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA AND UPPER(P.DESCRICAO) LIKE :WordSearch
ORDER BY P.DESCRICAO)";
  TF_PesquisaGlobal* p = F_PesquisaGlobal;
  if (!p) return;
  p->Query.close();
  p->Query.sql().setText(QString::fromUtf8(sql));
  p->Query.paramByName(QStringLiteral("material")).setValue(campo("CODIGO_MATERIAL"));
  p->ResultField = 1;
  p->WordSearch = true;
  const QVariant escolhido = p->Open();
  // 3.
  if (consulta::escolhido(escolhido)) {
    // The search returns the product's code, while the batch needs its sequential number, so the
    // product is read again. The material is part of the condition, so a code belonging to another
    // material finds nothing and no batch is added.
    auto produto = abre(R"(SELECT /*PRG #1757*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA
FROM ZORDA_VEN.PRODUTO P LEFT JOIN ZORDA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
WHERE P.CODIGO_MATERIAL = :material AND P.CODIGO_PRODUTO = :codigo)",
                        {{"material", campo("CODIGO_MATERIAL")}, {"codigo", escolhido}});
    if (!produto->isEmpty()) {
      // The key is taken before the row is appended, so a failure of the sequence leaves no
      // half-filled row in the grid.
      const double chave = ProximoSequencial(QStringLiteral("zorda_mat.sq_lote_validade"));
      zorda::data::Query& l = Q_LoteValidade;
      l.append();
      l.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
      l.fieldByName(QStringLiteral("ID_LOTE_VALIDADE")).setAsFloat(chave);
      // The joined columns are filled in by hand because the new row has not come from the select.
      // CODIGO_PRODUTO must be set before the post, since afterPost deletes a row without it.
      for (const char* c : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        l.fieldByName(QLatin1String(c)).setValue(produto->fieldByName(QLatin1String(c)).value());
      // The batch starts at 0 and the user types the quantity afterwards. If it is left at 0,
      // FechaSatelites removes it when the editor closes.
      l.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(0);
      l.post();
      AbreLotes();
      // The reload puts the cursor back on the first row. The rows are sorted by batch key and the
      // new key comes from the sequence, so the new batch is expected at the end.
      Q_LoteValidade.last();
      if (DBGrid2->isVisible()) DBGrid2->setFocus();
    }
  }
  // 4.
  if (!Q_LoteValidade.isEmpty()) {
    if (DBGrid2->isVisible()) DBGrid2->setFocus();
    // Places the cursor on the quantity, the first value the user has to supply for a new batch.
    DBGrid2->setSelectedIndex(kQtde);
  }
}

// Resetting the flag turns the checks of beforePost on for the row that is now edited. An empty
// grid has no row to edit, so only the flag changes.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TComponent*) {
  ClickAdiciona = false;
  if (Q_LoteValidade.isActive() && !Q_LoteValidade.isEmpty())
    Q_LoteValidade.edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TComponent*) {
  if (!Q_LoteValidade.isActive() || Q_LoteValidade.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  Q_LoteValidade.deleteRecord();
  // afterDelete has already written the deletion at this point, so reading the total again gives
  // the sum without the deleted batch.
  Q_TotalLote.close();
  Q_TotalLote.open();
}

// Runs for the column the user is leaving. Abort refuses the move, and the caller then puts the
// cursor back on that column; a normal return allows it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(int coluna) {
  zorda::data::Query& l = Q_LoteValidade;
  if (!l.isActive() || l.isEmpty())
    Abort();
  const bool editandoLote = l.state() == DataSetState::Edit || l.state() == DataSetState::Insert;
  // Leaving the factory number or the germination is taken as the end of the row. The row is
  // posted in edit and insert state alike, and beforePost reports what is still missing. A row
  // without a product is deleted instead.
  if (coluna == kLoteFabrica || coluna == kGerminacao) {
    if (l.fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull()) {
      l.deleteRecord();
      Abort();
    }
    if (editandoLote) l.post();
  } else if ((coluna == kQtde || coluna == kValidade) && l.state() == DataSetState::Edit) {
    // Leaving quantity or validity posts only when all three required values are there. With
    // quantity 10 and no validity yet, the row simply stays in edit, so the user can move on to
    // the next column without an error message.
    if (!l.fieldByName(QStringLiteral("DATA_VALIDADE")).isNull() && !l.fieldByName(QStringLiteral("QUANTIDADE")).isNull() &&
        !l.fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).isNull())
      l.post();
  }
}

// Runs the checks that must hold before the editor may close; false means it has to stay open. The
// order counts: the assets are distributed only if the CIAP instalments add up, and batches are
// looked at only after both have succeeded.
bool TF_Nota_Entrada_Detalhe_Item_Novo::FechaSatelites() {
  // 1. The CIAP instalments add up; 2. the assets go to the locations' cost objects.
  if (!validaSomaParcelaCIAPBem() || !DistribuiBensObjetoCusto())
    return false;
  // 3. Batches: the converted total must equal the stock quantity; batches left at 0 go.
  zorda::data::Query& nota = *cabecalho_->MainTable;
  const QString situacao = nota.fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
  const Field* transf = nota.findField(QStringLiteral("TRANSFERENCIA"));
  const bool transferencia = transf && !transf->isNull() && transf->asFloat() != 0;
  // An item not controlled by batch, a transfer, or an invoice in situation C or R skips the
  // comparison, since there is no batch total to hold it to.
  if (usaLote() && !transferencia && situacao != QLatin1String("C") && situacao != QLatin1String("R")) {
    // Only the total is read again: the batch rows stay as they are, so that a row still being
    // edited is posted below rather than dropped.
    Q_TotalLote.close();
    Q_TotalLote.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(campo("SEQUENCIAL_ITEM_ENTRADA"));
    Q_TotalLote.open();
    // The comparison is exact in both directions and has no tolerance: with 100 on the item, batch
    // totals of 99.999 and 100.001 are both refused.
    if (num(Q_TotalLote.fieldByName(QStringLiteral("QUANTIDADE"))) != campo("QUANTIDADE_UND")) {
      MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      // The item is put back into edit mode, so the user can correct its quantity straight away
      // instead of the batches.
      if (!editando()) MainTable->edit();
      return false;
    }
    // A row still open in the grid is written now through beforePost and afterPost. If one of them
    // refuses it, Abort leaves this method before the deletion below.
    if (Q_LoteValidade.state() == DataSetState::Edit)
      Q_LoteValidade.post();
    // Runs after the comparison, which it cannot upset, since batches at 0 add nothing to the
    // total. A null quantity is treated as 0 and goes too. The grid is not reloaded afterwards, so
    // it may still show the removed rows until the queries are reopened.
    consulta::executa("DELETE /*PRG #1757*/ FROM ZORDA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM AND NVL(QUANTIDADE, 0) = 0",
                      {{"ITEM", campo("SEQUENCIAL_ITEM_ENTRADA")}});
  }
  return true;
}

}  // namespace zorda::purchasing::inbound
