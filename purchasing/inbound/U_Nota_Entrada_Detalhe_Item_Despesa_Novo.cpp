/*
 * Lists a supplier's travel expenses that have no cost line yet and turns the ticked ones into
 * cost lines of the current invoice item. Ticks and edited amounts live in the cached updates of
 * Q_ViagemDespesa until btnGravarClick, which inserts one line per ticked expense and then links
 * each expense to its line. Both steps share one transaction, so they stand or fall together. The
 * search fields build a filter condition for the same query, and the selected total is recomputed
 * after each post. The flag somando_ keeps that recount from running inside itself or during
 * saving.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "framework/DetailGridBase.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/currency.h"
#include "platform/data/formatsettings.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

namespace {

// The supplier's expenses without a cost line whose account belongs to the company.
constexpr const char* kViagemDespesa = R"(SELECT * FROM (
SELECT /*PRG #1757*/ 0 SELECIONADO, D.ID_CTE_VIAGEM, D.ID_BEM, B.DESCRICAO DESCRICAO_BEM, CC.CONTA CONTA_CONTABIL,
  CC.DESCRICAO DESCRICAO_CONTA, D.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJ_CUSTO, D.DESPESA_VALOR,
  D.ID_CTE_VIAGEM_DESPESA, D.ID_OBJETO_CUSTO_ITEM_ENTRADA, D.QUANTIDADE, D.CODIGO_CONTA_CONTABIL
FROM ZORDA_FIS.CTE_VIAGEM_DESPESA D
  LEFT JOIN ZORDA_FIS.BEM B ON B.ID_BEM = D.ID_BEM
  JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL AND CC.CODIGO_EMPRESA = :codigo_empresa
  LEFT JOIN ZORDA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = D.CODIGO_OBJETO_CUSTO
WHERE D.CODIGO_FORNECEDOR = :codigo_fornecedor AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL
))";

// Only the link column is written. Ticks and amounts changed in the grid also mark a row as
// modified, but they never reach CTE_VIAGEM_DESPESA. The OLD_ parameter is the key as it was when
// the row was read.
constexpr const char* kLiga =
    "UPDATE ZORDA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA"
    " WHERE ID_CTE_VIAGEM_DESPESA = :OLD_ID_CTE_VIAGEM_DESPESA";

// VALOR takes the amount as it stands in the grid, so an edited amount goes to the cost line while
// the expense keeps its own.
constexpr const char* kLinhaCusto = R"(INSERT /*PRG #1757*/ INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,
  SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ID_BEM, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_COMBUSTIVEL)
VALUES (:ID, :NOTA, :OBJETO, :EMPENHO, :VALOR, :BEM, :MATERIAL, :ALMOXARIFADO, :QUANTIDADE))";

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TF_EntryGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa_Novo")), item_(item) {
  setCaption(QStringLiteral("Distribuição Financiera de Despesa"));
  resize(900, 520);
  // Rows come only from the query, so the inherited buttons for creating, changing and deleting
  // records have no use here.
  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
    b->setVisible(false);
  btnGravar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnGravar"), QStringLiteral("&Grava"));
  btnLocalizar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnLocalizar"), QStringLiteral("&Localizar"));
  for (TSpeedButton* b : {btnGravar, btnLocalizar}) {
    b->setToolTip(QStringLiteral("Notificar Clientes"));
    ToolBar1->addControl(b);
  }
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* pesquisa = new TPanel(this, ClientArea, QStringLiteral("pnlPesquisa"));
  raiz->addWidget(pesquisa);
  auto* gp = new QGridLayout(pesquisa);
  gp->addWidget(new TLabel(this, pesquisa, QStringLiteral("lblCampo"), QStringLiteral("&Campo")), 0, 0);
  ComboCampo = new TComboBox(this, pesquisa, QStringLiteral("ComboCampo"));
  gp->addWidget(ComboCampo, 1, 0);
  gp->addWidget(new TLabel(this, pesquisa, QStringLiteral("lblOperador"), QStringLiteral("&Operador")), 0, 1);
  ComboBox2 = new TComboBox(this, pesquisa, QStringLiteral("ComboBox2"));
  ComboBox2->setItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                       QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
  gp->addWidget(ComboBox2, 1, 1);
  gp->addWidget(new TLabel(this, pesquisa, QStringLiteral("lblConteudo"), QStringLiteral("Co&nteúdo")), 0, 2);
  edPesquisa = new TEdit(this, pesquisa, QStringLiteral("edPesquisa"));
  gp->addWidget(edPesquisa, 1, 2);

  cxGrid1DBBandedTableView1 = new TcxGridDBBandedTableView(this, ClientArea, QStringLiteral("cxGrid1DBBandedTableView1"));
  cxGrid1DBBandedTableView1->setDataSource(&DS_ViagemDespesa);
  {
    // The column order matters to FormShow, which preselects a search field by position, and the
    // titles must stay distinct because btnLocalizarClick finds the column by its title.
    std::vector<TColumn> c;
    TColumn sel;
    sel.FieldName = QStringLiteral("SELECIONADO");
    sel.Title = QStringLiteral("Selecionado");
    sel.CheckBox = true;
    c.push_back(sel);
    const auto col = [&c](const char* f, const char* t, const char* banda) {
      TColumn x = readOnlyColumn(f, t, 0);
      x.ReadOnly = true;
      if (banda) x.Band = QString::fromUtf8(banda);
      c.push_back(x);
    };
    col("ID_CTE_VIAGEM", "Viagem", nullptr);
    col("ID_BEM", "Cód. Veiculo", "Veículo");
    col("DESCRICAO_BEM", "Descrição Veiculo", "Veículo");
    col("CONTA_CONTABIL", "Conta", "Conta contábil");
    col("DESCRICAO_CONTA", "Descrição Conta", "Conta contábil");
    col("CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo", "Objeto de Custo");
    col("DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo", "Objeto de Custo");
    TColumn valor;
    valor.FieldName = QStringLiteral("DESPESA_VALOR");
    valor.Title = QStringLiteral("Valor Despesa");
    valor.DisplayFormat = QStringLiteral("0.00");
    valor.Editable = true;
    c.push_back(valor);
    cxGrid1DBBandedTableView1->setColumns(std::move(c));
  }
  cxGrid1DBBandedTableView1->ShowFooter = true;
  cxGrid1DBBandedTableView1->setFooterSummaries({{QStringLiteral("DESPESA_VALOR"), TSummaryKind::skSum, QStringLiteral(" ,0.00;- ,0.00")}});
  raiz->addWidget(cxGrid1DBBandedTableView1, 1);
  cxGridBandTV = cxGrid1DBBandedTableView1;

  auto* selecao = new TPanel(this, ClientArea, QStringLiteral("pnlSelecao"));
  raiz->addWidget(selecao);
  auto* hs = new QHBoxLayout(selecao);
  hs->addWidget(new TLabel(this, selecao, QStringLiteral("lblTotalSelecionado"), QStringLiteral("Total Selecionado:")));
  lblTotal = new TLabel(this, selecao, QStringLiteral("lblTotal"), QStringLiteral("000,00"));
  hs->addWidget(lblTotal);
  hs->addStretch(1);
  btnInverterSelecao = new TButton(this, selecao, QStringLiteral("btnInverterSelecao"), QStringLiteral("Inverter Seleção"));
  btnDesmarcarTodos = new TButton(this, selecao, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  btnSelecionarTodos = new TButton(this, selecao, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
  for (TButton* b : {btnInverterSelecao, btnDesmarcarTodos, btnSelecionarTodos})
    hs->addWidget(b);

  // The item editor's connection is shared so that the links join the transaction that may already
  // be open there.
  Q_ViagemDespesa.setConnection(item_->Q_Objeto_Custo_Empenho.connection());
  Q_ViagemDespesa.sql().setText(QString::fromUtf8(kViagemDespesa));
  UpdateSQL1.modifySql().setText(QString::fromUtf8(kLiga));
  // Without cached updates each tick would be sent to the database when posted; here it waits in
  // memory for applyUpdates.
  Q_ViagemDespesa.setCachedUpdates(true);
  Q_ViagemDespesa.setUpdateObject(&UpdateSQL1);
  // Every change of the grid is posted at once, and the total follows it.
  Q_ViagemDespesa.afterPost = [this](zorda::data::DataSet&) { AtualizaTotal(); };
  // Abort refuses new rows, and the next line does the same for deletions: an expense can only be
  // selected or have its amount changed.
  Q_ViagemDespesa.beforeInsert = [](zorda::data::DataSet&) { Abort(); };
  Q_ViagemDespesa.beforeDelete = [](zorda::data::DataSet&) { Abort(); };

  btnGravar->OnClick = [this](TComponent* s) { btnGravarClick(s); };
  btnLocalizar->OnClick = [this](TComponent* s) { btnLocalizarClick(s); };
  edPesquisa->OnExit = [this](TComponent* s) { edPesquisaExit(s); };
  btnSelecionarTodos->OnClick = [this](TComponent* s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos->OnClick = [this](TComponent* s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao->OnClick = [this](TComponent* s) { btnInverterSelecaoClick(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormCreate(TComponent* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = &Q_ViagemDespesa;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  QStringList campos;
  for (const TColumn& c : cxGrid1DBBandedTableView1->Columns)
    campos << c.Title;
  ComboCampo->setItems(campos);
  // Index 2 is "Cód. Veiculo", after "Selecionado" (0) and "Viagem" (1). The list must be filled
  // before an index can be chosen.
  ComboCampo->setItemIndex(2);
  ComboBox2->setItemIndex(0);
  lblTotal->setCaption(zorda::printing::formatNumber(0, QStringLiteral(",0000000000.00")));
}

// Builds the right-hand side of a condition. With "Contendo" and %ABC% it returns LIKE '%ABC%';
// with "=" and D'AGUA it returns = 'D''AGUA'. The wildcards must already be in the value, and any
// operator outside the three named ones is copied as it stands, so it has to come from the fixed
// list of ComboBox2.
QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Predicado(const QString& operador, const QString& valor) {
  // The value is a literal with its quotes doubled: the typed text can never change the statement.
  const QString literal = QLatin1Char('\'') + QString(valor).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
  if (operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") || operador == QLatin1String("Finalizado"))
    return QStringLiteral(" LIKE ") + literal;
  return QLatin1Char(' ') + operador + QLatin1Char(' ') + literal;
}

// Prepares the typed text for the type of the chosen field. Text is put in upper case; anything
// else must be a plain number with an optional sign and a decimal comma. So "12,5" passes and
// comes back in the same notation, while "1.234,5" and "12," show the message and abort the
// search.
QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::ValidaValorPesquisa(const Field& campo, const QString& valor) {
  if (campo.dataType() == zorda::data::FieldType::String || campo.dataType() == zorda::data::FieldType::Memo)
    return valor.toUpper();
  const zorda::data::FormatSettings ajustes = zorda::data::FormatSettings::brazilian();
  const QChar decimal = ajustes.decimalSeparator;
  // This is a template: %1 is replaced below by the escaped decimal separator, so the static
  // object itself is never used for matching.
  static const QRegularExpression numero(QStringLiteral("^[-+]?\\d+(%1\\d+)?$"));
  const QString texto = valor.trimmed();
  const QRegularExpression exato(numero.pattern().arg(QRegularExpression::escape(QString(decimal))));
  if (!exato.match(texto).hasMatch()) {
    MessageDlg(QStringLiteral("Valor Inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  return ajustes.floatToText(QString(texto).replace(decimal, QLatin1Char('.')).toDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick(TComponent*) {
  const TColumn* coluna = nullptr;
  for (const TColumn& c : cxGrid1DBBandedTableView1->Columns)
    if (c.Title == ComboCampo->Text()) coluna = &c;
  if (!coluna)
    return;
  const QString campo = coluna->FieldName;
  HourglassCursor cursor;
  const QString texto = edPesquisa->Text();
  // Blank content passes an empty condition instead of searching for an empty value.
  if (texto.trimmed().isEmpty()) {
    AplicaFiltro(QString());
    return;
  }
  // The value is in upper case because the condition applies UPPER to the column, which makes the
  // search ignore case.
  QString valor = ValidaValorPesquisa(Q_ViagemDespesa.fieldByName(campo), texto).toUpper();
  const QString operador = ComboBox2->Text();
  // The operator decides where the wildcards go: "abc " becomes %ABC% for "Contendo", ABC% for
  // "Iniciado" and %ABC for "Finalizado". The comparison operators get the value without
  // wildcards.
  if (operador == QLatin1String("Contendo"))
    valor = QLatin1Char('%') + valor.trimmed() + QLatin1Char('%');
  else if (operador == QLatin1String("Iniciado"))
    valor = valor.trimmed() + QLatin1Char('%');
  else if (operador == QLatin1String("Finalizado"))
    valor = QLatin1Char('%') + valor.trimmed();
  // The field name may be an alias such as DESCRICAO_BEM. It can be used in a condition because
  // the statement wraps its select in an outer SELECT *.
  AplicaFiltro(QStringLiteral("UPPER(") + campo + QLatin1Char(')') + Predicado(operador, valor));
}

// Emptying the field and leaving it keeps the current filter; only the button applies the empty
// condition.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::edPesquisaExit(TComponent* Sender) {
  if (!edPesquisa->Text().isEmpty())
    btnLocalizarClick(Sender);
}

// Sets the tick of the rows shown in the grid: 1 selects, 0 clears and -1 inverts. The keys are
// collected first because locating and posting move the dataset's cursor, which would make walking
// the grid by row number at the same time unreliable.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::marca(int modo) {
  std::vector<QVariant> chaves;
  TcxGridDBBandedTableView* g = cxGrid1DBBandedTableView1;
  for (int r = 0; r < g->rowCount(); ++r)
    chaves.push_back(g->rowValue(r, QStringLiteral("ID_CTE_VIAGEM_DESPESA")));
  for (const QVariant& chave : chaves) {
    if (!Q_ViagemDespesa.locate(QStringLiteral("ID_CTE_VIAGEM_DESPESA"), chave))
      continue;
    Field& s = Q_ViagemDespesa.fieldByName(QStringLiteral("SELECIONADO"));
    // A null tick counts as not selected, so inverting it gives 1.
    const int atual = s.isNull() ? 0 : int(s.asFloat());
    const int novo = modo == -1 ? 1 - atual : modo;
    // Each post triggers a full recount of the total, so rows that already have the wanted value
    // are skipped.
    if (novo == atual)
      continue;
    Q_ViagemDespesa.edit();
    s.setAsFloat(novo);
    Q_ViagemDespesa.post();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnSelecionarTodosClick(TComponent*) { marca(1); }
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnDesmarcarTodosClick(TComponent*) { marca(0); }
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnInverterSelecaoClick(TComponent*) { marca(-1); }

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AtualizaTotal() {
  // Besides stopping a nested call, the flag lets btnGravarClick suspend the recount while it
  // walks the same dataset.
  if (somando_ || !Q_ViagemDespesa.isActive())
    return;
  somando_ = true;
  // The sum moves the cursor through the whole dataset, so the position is kept and restored;
  // otherwise each edit would throw the user off the current row.
  const int posicao = Q_ViagemDespesa.recNo();
  zorda::data::Currency soma;  // the selected expenses on the decimals
  // With 100,00 and 50,50 ticked and 30,00 not ticked, the sum is 150,50.
  for (Q_ViagemDespesa.first(); !Q_ViagemDespesa.eof(); Q_ViagemDespesa.next())
    if (Q_ViagemDespesa.fieldByName(QStringLiteral("SELECIONADO")).asFloat() == 1)
      soma += Q_ViagemDespesa.fieldByName(QStringLiteral("DESPESA_VALOR")).asCurrency();
  if (posicao > 0) Q_ViagemDespesa.setRecNo(posicao);
  somando_ = false;
  lblTotal->setCaption(soma.format(QStringLiteral(",00000000.00")));
}

// Saves the selection in a fixed order: insert a cost line, note its key on the expense in memory,
// and after the last row send the links, commit and clear the cache. The form closes on success
// and on failure alike; a failure is also passed on to the caller.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick(TComponent*) {
  zorda::data::Query& q = Q_ViagemDespesa;
  // A tick or amount still being edited is posted first, so that it counts in the save.
  if (q.state() == DataSetState::Edit)
    q.post();
  zorda::data::Connection* db = q.connection();
  // Read before trecho is created, so it records whether the caller already had a transaction
  // open. If so, the commit is left to the caller.
  const bool proprio = !db->inTransaction();
  TrechoTransacao trecho(db, QStringLiteral("DESPESA_VIAGEM"));
  const auto item = [this](const char* c) { return item_->MainTable->fieldByName(QLatin1String(c)).value(); };
  // Bound as text in the user's notation, as the session reads numbers (a decimal comma).
  const zorda::data::FormatSettings ajustes = zorda::data::FormatSettings::brazilian();
  // Null stays null. A numeric value such as 12.5 becomes "12,5", while a value already held as
  // text is passed unchanged, so a code like "007" keeps its zeros.
  const auto texto = [&ajustes](const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QVariant();
    bool numero = false;
    const double x = v.toDouble(&numero);
    return QVariant(numero && v.typeId() != QMetaType::QString ? ajustes.floatToText(x) : v.toString());
  };
  try {
    // Each post in the loop would start AtualizaTotal, which walks the dataset this loop is
    // walking.
    somando_ = true;
    for (q.first(); !q.eof(); q.next()) {
      if (q.fieldByName(QStringLiteral("SELECIONADO")).asFloat() != 1)
        continue;
      // The key is drawn before the insert because it is needed twice: as the id of the cost line
      // and as the link on the expense.
      const double chave = ProximoSequencial(QStringLiteral("zorda_mat.Sq_Objeto_Custo_Item_Entrada"));
      // The cost line needs a commitment, while the expense holds only an account, so the
      // commitment is looked up through its ID_CONTA_CONTABIL.
      const QVariant empenho = RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("ID_CONTA_CONTABIL"),
                                            QString(), q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
      // The key goes through qint64 because formatting a double directly keeps six significant
      // digits: 12345678 would become 1.23457e+07.
      consulta::executa(kLinhaCusto, {{"ID", QString::number(qint64(chave))},
                                      {"NOTA", texto(item("SEQUENCIAL_NOTA_ENTRADA"))},
                                      {"OBJETO", texto(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value())},
                                      {"EMPENHO", texto(empenho)},
                                      {"VALOR", texto(q.fieldByName(QStringLiteral("DESPESA_VALOR")).value())},
                                      {"BEM", texto(q.fieldByName(QStringLiteral("ID_BEM")).value())},
                                      {"MATERIAL", texto(item("CODIGO_MATERIAL"))},
                                      {"ALMOXARIFADO", texto(item("CODIGO_ALMOXARIFADO"))},
                                      {"QUANTIDADE", texto(q.fieldByName(QStringLiteral("QUANTIDADE")).value())}});
      // This changes only the cached row. The UPDATE is sent by applyUpdates below, once the cost
      // lines that the links point to have been inserted.
      q.edit();
      q.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).setAsFloat(chave);
      q.post();
    }
    q.applyUpdates();
    // Inside the caller's transaction nothing is committed here, so the lines and links are still
    // undone if the caller rolls back.
    if (proprio && db->inTransaction())
      db->commit();
    // The cache is cleared only after the commit, so a failed commit still finds the pending
    // changes and can cancel them.
    q.commitUpdates();
  } catch (...) {
    // Neither the lines nor the links stay: the expenses remain free for another try.
    trecho.desfaz();
    // Undoing the database work does not touch the rows in memory, which would still carry keys of
    // cost lines that no longer exist.
    q.cancelUpdates();
    // The flag is released on this path too; left on, it would freeze the total for as long as the
    // form exists.
    somando_ = false;
    Close();
    throw;
  }
  somando_ = false;
  Close();
}

}  // namespace zorda::purchasing::inbound
