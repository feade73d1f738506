// The item editor's "Distribuição Financeira": the item's cost-object rows over accounts, cost
// objects, assets, fuel and work orders, stored at once by the detail dialog and checked before each
// is written; the amounts distributed and left; the sharing table; the trip expenses. Adding,
// modifying, the sharing table and the expenses first save the item row without the header's item
// checks, so that the rows always have their item.
#include "framework/C_PesquisaGlobal.h"
#include "platform/engine/exact.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// The join to EMPENHO is an inner one, so a row shows up here only if its account exists; asset,
// cost object and service orders may be missing. NUM_OS_SERVICO takes the fleet order first and
// the industrial one when that is null, and DESC_ORDEM_SERVICO shows the fleet order's opening
// date or, without one, the industrial order's description.
constexpr const char* kObjetoCustoEmpenho = R"(SELECT /*PRG #1757*/ O.ID_OBJETO_CUSTO_ITEM_ENTRADA, O.CODIGO_MATERIAL, O.CODIGO_ALMOXARIFADO,
  O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, O.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
  O.VALOR, O.ID_BEM, B.CODIGO_BEM, B.DESCRICAO DESCRICAO_BEM, O.QUANTIDADE_COMBUSTIVEL, O.KM_ATUAL, O.NUM_OS_MANUTENCAO_INDUSTRIAL,
  O.NUM_OS_FROTAS, O.QUANTIDADE_OS_MANUTENCAO, NVL(O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL) NUM_OS_SERVICO,
  SUBSTR(NVL(TO_CHAR(FO.DATA_ABERTURA, 'DD/MM/YYYY'), MO.DESCRICAO), 1, 255) DESC_ORDEM_SERVICO
FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
  JOIN ZORDA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO
  LEFT JOIN ZORDA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
  LEFT JOIN ZORDA_FIS.BEM B ON B.ID_BEM = O.ID_BEM
  LEFT JOIN ZORDA_MAN.ORDEM_SERVICO MO ON MO.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_MANUTENCAO_INDUSTRIAL
  LEFT JOIN ZORDA_FRO.ORDEM_SERVICO FO ON FO.NUMERO_ORDEM_SERVICO = O.NUM_OS_FROTAS
WHERE O.CODIGO_MATERIAL = :MATERIAL AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA)";

// Only the table's own columns are written. Joined ones such as CODIGO_BEM and the descriptions
// live in the dataset alone, which is why Q_Objeto_Custo_EmpenhoBeforePost has to turn CODIGO_BEM
// into ID_BEM before the row gets here.
constexpr const char* kInsereObjeto = R"(INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL,
  CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL, KM_ATUAL,
  NUM_OS_MANUTENCAO_INDUSTRIAL, QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS)
VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO,
  :CODIGO_EMPENHO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL, :NUM_OS_MANUTENCAO_INDUSTRIAL, :QUANTIDADE_OS_MANUTENCAO,
  :NUM_OS_FROTAS))";
// The row is found by the key it was read with, the OLD_ parameter, while the key column itself is
// set from the current value. A column added to the SELECT for editing must be added here and in
// the INSERT too, or its changes are lost.
constexpr const char* kAlteraObjeto = R"(UPDATE ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA,
  CODIGO_MATERIAL = :CODIGO_MATERIAL, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, ID_BEM = :ID_BEM,
  QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL,
  QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS = :NUM_OS_FROTAS
WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA)";
constexpr const char* kApagaObjeto =
    "DELETE FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA";

// One row per item row of the invoice with the material: what its distribution rows add up to (any
// warehouse) and what is left, the invoice discount's share taken off unless an item carries its own.
constexpr const char* kTotalCusto = R"(SELECT /*PRG #1757*/ X.VALOR_DISTRIBUIDO, X.VALOR_TOTAL,
  NVL(ROUND(CASE WHEN X.PERC_DESCONTO = 0 THEN X.VALOR_TOTAL + X.VALOR_FRETE ELSE X.VALOR_TOTAL + X.VALOR_FRETE - X.DESCONTO_NOTA END, 2)
      - X.VALOR_DISTRIBUIDO, 0) A_DISTRIBUIR,
  NVL(ROUND(X.VALOR_TOTAL + X.VALOR_FRETE - X.PARTE_DESCONTO, 2) - X.VALOR_DISTRIBUIDO, 0) A_DISTRIBUIR_,
  X.VALOR_TOTAL - X.PARTE_DESCONTO VLR_AUX
FROM (SELECT I.SEQUENCIAL_ITEM_ENTRADA,
   NVL((SELECT SUM(O.VALOR) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
         WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL), 0) VALOR_DISTRIBUIDO,
   NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) VALOR_TOTAL,
   NVL(I.VALOR_FRETE, 0) VALOR_FRETE,
   CASE WHEN NVL((SELECT SUM(NVL(I2.VALOR_DESCONTO_ITEM, 0)) FROM ZORDA_MAT.ITEM_ENTRADA I2
                   WHERE I2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND I2.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA), 0)
             + NVL(:VALOR_DESCONTO, 0) > 0 THEN 0
        WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0
        WHEN NVL(N.DESCONTOS, 0) = 0 THEN 0
        ELSE N.DESCONTOS * 100 / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0)) END PERC_DESCONTO,
   CASE WHEN NVL((SELECT SUM(NVL(I2.VALOR_DESCONTO_ITEM, 0)) FROM ZORDA_MAT.ITEM_ENTRADA I2
                   WHERE I2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND I2.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA), 0)
             + NVL(:VALOR_DESCONTO, 0) > 0 THEN 0
        WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0
        ELSE ROUND(NVL(N.DESCONTOS, 0) * (NVL(I.VALOR_MERCADORIA, 0) * 100 / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0))) / 100, 2)
   END DESCONTO_NOTA,
   CASE WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) <= 0 THEN 0
        ELSE NVL(N.DESCONTOS, 0) * NVL(I.VALOR_TOTAL, 0) / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0)) END PARTE_DESCONTO
 FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA AND I.CODIGO_MATERIAL = :MATERIAL) X)";

// The parameter has the name of the distribution row's key field, so the query's data source can
// fill it from the current row; no code here sets it by hand.
constexpr const char* kViagemDespesaDaLinha = R"(SELECT /*PRG #1757*/ ID_CTE_VIAGEM, ID_CTE_VIAGEM_DESPESA FROM ZORDA_FIS.CTE_VIAGEM_DESPESA
WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA)";

// The service orders the purchase requests of the invoice's delivered orders were made for: the
// requests gathered into the purchase process each order came out of.
constexpr const char* kOrdemServicoIndustrial = R"(SELECT /*PRG #1757*/ DISTINCT S.SEQUENCIAL_ORDEM_SERVICO
FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE OE
  JOIN ZORDA_MAT.ORDEM_COMPRA OC ON OC.ANO = OE.ANO_ORDEM_COMPRA AND OC.NUMERO = OE.NUMERO_ORDEM_COMPRA
  JOIN ZORDA_MAT.PROCESSO_COMPRA PC ON PC.ANO_PROCESSO = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
  JOIN ZORDA_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = PC.ANO_PROCESSO AND S.NUMERO_PROCESSO = PC.NUMERO_PROCESSO
WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL
  AND (:sequencial_ordem_servico = 0 OR S.SEQUENCIAL_ORDEM_SERVICO = :sequencial_ordem_servico)
ORDER BY 1)";

// Reads a number with null counted as zero, so that the "not filled in" and "is zero" cases of the
// checks below fall together.
double nulo0(const Field& f) { return f.isNull() ? 0.0 : f.asFloat(); }

}  // namespace

// Builds the tab's controls, then its queries, then the events. It needs cabecalho_, TabSheet2,
// PopupMenu2 and the menu items Adiciona1, Modifica1 and Exclui1 to exist beforehand, as it hangs
// its own parts on them.
void TF_Nota_Entrada_Detalhe_Item_Novo::criaDistribuicao() {
  auto* raiz = new QVBoxLayout(TabSheet2);
  auto* botoes = new QHBoxLayout;
  raiz->addLayout(botoes);
  b_add_obj_custo_empenho = new TSpeedButton(this, TabSheet2, QStringLiteral("b_add_obj_custo_empenho"), QStringLiteral("Adiciona"));
  b_modify_obj_custo_empenho = new TSpeedButton(this, TabSheet2, QStringLiteral("b_modify_obj_custo_empenho"), QStringLiteral("Modifica"));
  b_exc_obj_custo_empenho = new TSpeedButton(this, TabSheet2, QStringLiteral("b_exc_obj_custo_empenho"), QStringLiteral("Exclui   "));
  btnDespesa = new TSpeedButton(this, TabSheet2, QStringLiteral("btnDespesa"), QStringLiteral("Despesa"));
  btnDespesa->setToolTip(QStringLiteral("Incluir despesas de viagem"));
  for (TSpeedButton* b : {b_add_obj_custo_empenho, b_modify_obj_custo_empenho, b_exc_obj_custo_empenho, btnDespesa})
    botoes->addWidget(b);
  Panel5 = new TPanel(this, TabSheet2, QStringLiteral("Panel5"));
  botoes->addWidget(Panel5);
  auto* lp = new QHBoxLayout(Panel5);
  lp->addWidget(new TLabel(this, Panel5, QStringLiteral("lblTabela"), QStringLiteral("Tabela")));
  Edit2 = new TEdit(this, Panel5, QStringLiteral("Edit2"));
  lp->addWidget(Edit2);
  SpeedButton1 = new TSpeedButton(this, Panel5, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
  lp->addWidget(SpeedButton1);
  Label29 = new TLabel(this, Panel5, QStringLiteral("Label29"));
  lp->addWidget(Label29);
  SpeedButton2 = new TSpeedButton(this, Panel5, QStringLiteral("SpeedButton2"), QStringLiteral("Aplicar"));
  lp->addWidget(SpeedButton2);
  botoes->addStretch(1);
  auto* totais = new QHBoxLayout;
  raiz->addLayout(totais);
  // Adds a caption and a text bound to one column of the totals query. The caption goes through
  // fromUtf8 because it has accented letters, which QLatin1String would split into wrong
  // characters; component and field names are plain ASCII.
  const auto total = [&](const char* rotulo, const char* nome, const char* campo) {
    totais->addWidget(new TLabel(this, TabSheet2, QStringLiteral("lbl") + QLatin1String(nome), QString::fromUtf8(rotulo)));
    auto* t = new TDBText(this, TabSheet2, QLatin1String(nome));
    t->setDataSource(&DS_Total_Custo);
    t->setDataField(QLatin1String(campo));
    totais->addWidget(t);
  };
  total("Distribuído R$ ", "DBTextDistribuido", "VALOR_DISTRIBUIDO");
  total("A Distribuir R$ ", "DBTextADistribuir", "A_DISTRIBUIR");
  totais->addStretch(1);

  cxGridDistribuicaoDBTableView1 = new TcxGridDBTableView(this, TabSheet2, QStringLiteral("cxGridDistribuicaoDBTableView1"));
  cxGridDistribuicaoDBTableView1->setDataSource(&DS_Objeto_Custo_Empenho);
  // Nothing is typed into the grid: rows change through the buttons, the menu and the double
  // click, which lead to the detail dialog, and through the sharing table and the trip expenses.
  cxGridDistribuicaoDBTableView1->ReadOnly = true;
  {
    std::vector<TColumn> c;
    // Columns created with visivel false depend on the material or the category; TabSheet2Show
    // finds them by field name and turns them on.
    const auto col = [&c](const char* f, const char* t, const char* formato, bool visivel) {
      TColumn x = readOnlyColumn(f, t, 0);
      if (formato) x.DisplayFormat = QLatin1String(formato);
      x.Visible = visivel;
      c.push_back(x);
    };
    col("CODIGO_OBJETO_CUSTO", "Objeto Custo", nullptr, true);
    col("DESCRICAO_OBJETO_CUSTO", "Descrição", nullptr, true);
    col("CODIGO_EMPENHO", "Empenho", nullptr, true);
    col("DESCRICAO_EMPENHO", "Descrição", nullptr, true);
    col("CODIGO_BEM", "Bem", nullptr, true);
    col("VALOR", "Valor", ",0.00", true);
    col("QUANTIDADE_COMBUSTIVEL", "Qtde. Comb", "##,###,##0.00", false);
    col("KM_ATUAL", "Km Atual", "##,###,##0", false);
    col("NUM_OS_SERVICO", "OS", nullptr, false);
    col("QUANTIDADE_OS_MANUTENCAO", "Qtde. OS", "###,###,##0.00", false);
    cxGridDistribuicaoDBTableView1->setColumns(std::move(c));
  }
  cxGridDistribuicaoDBTableView1->ShowFooter = true;
  // The footer adds up the rows in the grid, which belong to one warehouse, while "Distribuído R$"
  // counts the material's rows in every warehouse of the invoice. The two differ when the material
  // entered more than one warehouse: 300 here and 200 elsewhere give 300 in the footer and 500
  // above.
  cxGridDistribuicaoDBTableView1->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  cxGridDistribuicaoDBTableView1->PopupMenu = PopupMenu2;
  Despesa1 = new TMenuItem(this, PopupMenu2, QStringLiteral("Despesa1"), QStringLiteral("Despesa"));
  raiz->addWidget(cxGridDistribuicaoDBTableView1, 1);

  // The tab's queries use the connection of the header's item query, so they see an item row saved
  // there even before it is committed.
  zorda::data::Connection* db = cabecalho_->Q_Item_Entrada.connection();
  for (zorda::data::Query* q : {&Q_Objeto_Custo_Empenho, &Q_Total_Custo, &Q_Viagem_Despesa})
    q->setConnection(db);
  Q_Objeto_Custo_Empenho.sql().setText(QString::fromUtf8(kObjetoCustoEmpenho));
  UPD_Objeto_Custo_Empenho.insertSql().setText(QString::fromUtf8(kInsereObjeto));
  UPD_Objeto_Custo_Empenho.modifySql().setText(QString::fromUtf8(kAlteraObjeto));
  UPD_Objeto_Custo_Empenho.deleteSql().setText(QString::fromUtf8(kApagaObjeto));
  // The SELECT joins several tables, so the changes are written through the three statements of
  // the update object, which touch OBJETO_CUSTO_ITEM_ENTRADA alone.
  Q_Objeto_Custo_Empenho.setCachedUpdates(true);
  Q_Objeto_Custo_Empenho.setUpdateObject(&UPD_Objeto_Custo_Empenho);
  Q_Total_Custo.sql().setText(QString::fromUtf8(kTotalCusto));
  Q_Viagem_Despesa.sql().setText(QString::fromUtf8(kViagemDespesaDaLinha));
  // Ties the trip-expense query to the current distribution row, the source of its one parameter.
  Q_Viagem_Despesa.setDataSource(&DS_Objeto_Custo_Empenho);
  // The formats are set after each open, when the fields are there to be found; findField lets a
  // column be dropped from the query without an error here.
  Q_Objeto_Custo_Empenho.afterOpen = [this](zorda::data::DataSet& d) {
    if (Field* f = d.findField(QStringLiteral("VALOR"))) f->setDisplayFormat(QStringLiteral(",0.00"));
    if (Field* f = d.findField(QStringLiteral("QUANTIDADE_COMBUSTIVEL"))) f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    if (Field* f = d.findField(QStringLiteral("KM_ATUAL"))) f->setDisplayFormat(QStringLiteral("##,###,##0"));
    if (Field* f = d.findField(QStringLiteral("QUANTIDADE_OS_MANUTENCAO"))) f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
  };
  Q_Total_Custo.afterOpen = [](zorda::data::DataSet& d) {
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
      if (Field* f = d.findField(QLatin1String(c))) f->setDisplayFormat(QStringLiteral(",0.00"));
  };
  // A new row gets its key, value and links on insert, and the checks run before the post, so both
  // apply to whatever route the dialog takes to add or change a row in this dataset.
  Q_Objeto_Custo_Empenho.afterInsert = [this](zorda::data::DataSet&) { Q_Objeto_Custo_EmpenhoAfterInsert(); };
  Q_Objeto_Custo_Empenho.beforePost = [this](zorda::data::DataSet&) { Q_Objeto_Custo_EmpenhoBeforePost(); };
  // The trip expense tied to a row is freed for another row when the row goes.
  Q_Objeto_Custo_Empenho.beforeDelete = [this](zorda::data::DataSet& d) {
    // The update goes straight to the database while the row is still current, since its key is
    // needed to find the expense. The block has no COMMIT, so the change stays in the session's
    // transaction.
    consulta::executa("BEGIN /*PRG #1757*/ UPDATE ZORDA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL"
                      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID; END;",
                      {{"ID", d.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value()}});
  };

  b_add_obj_custo_empenho->OnClick = [this](TComponent* s) { b_add_obj_custo_empenhoClick(s); };
  b_modify_obj_custo_empenho->OnClick = [this](TComponent* s) { b_modify_obj_custo_empenhoClick(s); };
  b_exc_obj_custo_empenho->OnClick = [this](TComponent* s) { b_exc_obj_custo_empenhoClick(s); };
  btnDespesa->OnClick = [this](TComponent* s) { btnDespesaClick(s); };
  // Adding and expenses go through the button, whose enabled state is tested first. Modifica1 and
  // Exclui1 call their handlers directly, as these test their own button at the start.
  Adiciona1->OnClick = [this](TComponent*) {
    if (b_add_obj_custo_empenho->isEnabled()) b_add_obj_custo_empenho->Click();
  };
  Modifica1->OnClick = [this](TComponent* s) { b_modify_obj_custo_empenhoClick(s); };
  Exclui1->OnClick = [this](TComponent* s) { b_exc_obj_custo_empenhoClick(s); };
  Despesa1->OnClick = [this](TComponent*) {
    if (btnDespesa->isEnabled()) btnDespesa->Click();
  };
  cxGridDistribuicaoDBTableView1->OnDblClick = [this](TComponent* s) { b_modify_obj_custo_empenhoClick(s); };
  SpeedButton1->OnClick = [this](TComponent* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TComponent* s) { SpeedButton2Click(s); };
  Edit2->OnExit = [this](TComponent* s) { Edit2Exit(s); };
  // Key code 114 does the same as a click on the search button, and only while that button is
  // enabled.
  Edit2->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114 && SpeedButton1->isEnabled()) SpeedButton1->Click();
  };
}

// Show steps of the tab: the rows and totals opened, the tab by the category or the direct
// application, the trip-expense button by the category.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraDistribuicao() {
  AbreDistribuicao();
  // An item whose category query came back empty counts as not asking for a distribution; the tab
  // can then still appear through APLICACAO_DIRETA.
  const bool porCategoria = !Q_Categoria.isEmpty() && Q_Categoria.fieldByName(QStringLiteral("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")).asFloat() != 0;
  PageControl1->setPageVisible(TabSheet2, porCategoria || campo("APLICACAO_DIRETA") == 1);
  // The columns are adjusted here directly, so they are right for this item even when the tab is
  // already the one on display.
  if (TabSheet2->TabVisible())
    TabSheet2Show(TabSheet2);
  // Applying a sharing table is offered only under the unified chart of accounts.
  Panel5->setVisible(plano_contas_unificado == 1);
}

// Trip expenses need both a category that uses them and an enabled delete button, so the state of
// b_exc_obj_custo_empenho must be settled before this runs. A category with no value converts to 0
// and leaves the button off. The menu item copies the button's state.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDespesaViagem() {
  const bool categoria = RetornaValor(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("UTILIZA_DESPESA_VIAGEM"),
                                      QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(),
                                      cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value())
                             .toInt() == 1;
  btnDespesa->setEnabled(categoria && b_exc_obj_custo_empenho->isEnabled());
  Despesa1->Enabled = btnDespesa->isEnabled();
}

// The detail dialog is freed and its global pointer cleared together, because
// Q_Objeto_Custo_EmpenhoBeforePost tests that pointer before reading the dialog's controls. The
// base class does its own cleanup last.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormDestroy(TComponent* Sender) {
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo) {
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->Free();
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;
  }
  LiberaAdicao();
  TF_DetailGrid2::FormDestroy(Sender);
}

// Reopens rows, trip expense and totals for the item now in MainTable. The rows come first because
// the trip-expense query takes its parameter from the current one. The totals are computed from
// stored rows, so an item just changed has to be saved before this call for them to be right.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreDistribuicao() {
  const QVariant nota = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
  Q_Objeto_Custo_Empenho.close();
  Q_Objeto_Custo_Empenho.paramByName(QStringLiteral("ALMOXARIFADO")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
  Q_Objeto_Custo_Empenho.paramByName(QStringLiteral("MATERIAL")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
  Q_Objeto_Custo_Empenho.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
  Q_Objeto_Custo_Empenho.open();
  Q_Viagem_Despesa.close();
  Q_Viagem_Despesa.open();
  Q_Total_Custo.close();
  // The item's discount comes from the row on screen, and a value above zero switches off the
  // invoice discount's share. Say the item is worth 1000 with 50 freight, the invoice has products
  // of 2000 and a discount of 100, and 400 is distributed. With no item discount the share is 100
  // * 50% = 50 and 1000 + 50 - 50 - 400 = 600 is left; with an item discount it is 650.
  Q_Total_Custo.paramByName(QStringLiteral("VALOR_DESCONTO")).setValue(MainTable->fieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).value());
  Q_Total_Custo.paramByName(QStringLiteral("MATERIAL")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
  Q_Total_Custo.paramByName(QStringLiteral("NOTA_ENTRADA")).setValue(nota);
  Q_Total_Custo.open();
}

// Saves the item with MainTable's beforePost handler taken off, running the header's
// BeforePostItemEntrada in its place. The handler is kept in the member eventoBefore, so this must
// not be entered again before it returns: a second call would store the empty handler over the
// real one.
void TF_Nota_Entrada_Detalhe_Item_Novo::SalvaItemAntes() {
  if (!editando())
    MainTable->edit();
  eventoBefore = MainTable->beforePost;
  MainTable->beforePost = nullptr;
  // Runs on success and on failure alike. Without it an error in the save would leave the item
  // without its beforePost checks for the rest of the form's life. The row goes back into edit so
  // that the user can carry on.
  const auto devolve = [this] {
    MainTable->beforePost = eventoBefore;
    if (!editando())
      MainTable->edit();
  };
  try {
    cabecalho_->BeforePostItemEntrada();
    Grava();
  } catch (...) {
    devolve();
    // The error goes on to the caller, so the button handlers stop here and do not touch
    // distribution rows for an item that was not saved.
    throw;
  }
  devolve();
}

// Distribution rows are found by material, warehouse and invoice, so changing the item's code
// under them would cut them off from it. DBEdit1 and b_fornecedor are therefore open only while
// there are no rows. Call this after anything that may add or remove one.
void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaCodigoPorDistribuicao() {
  const bool sem = !possuiDistribuicao();
  DBEdit1->setEnabled(sem);
  b_fornecedor->setEnabled(sem);
}

// With 0 it returns all the service orders behind the invoice's purchase orders; with another
// number, that order if it is among them. If they are 10 and 12, then 0 gives both, 12 gives 12
// and 15 gives an empty list. An invoice with no delivered purchase order also gives an empty
// list.
QVariantList TF_Nota_Entrada_Detalhe_Item_Novo::OrdensServicoIndustrial(double ordem) {
  auto q = abre(kOrdemServicoIndustrial, {{"SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA")}, {"sequencial_ordem_servico", ordem}});
  QVariantList ordens;
  for (q->first(); !q->eof(); q->next())
    ordens << q->field(0).value();
  return ordens;
}

// Saves the item, refreshes the totals, then opens the dialog on a new row. The order matters: the
// row needs a stored item to belong to, and the value proposed for it comes from the refreshed
// totals.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick(TComponent*) {
  if (!b_add_obj_custo_empenho->isEnabled())
    return;
  // 1.
  if (campo("CODIGO_ALMOXARIFADO") > 0 &&
      cabecalho_->ValidaAlmoxarifado(campo("CODIGO_ALMOXARIFADO"), campo("CODIGO_EMPRESA") > 0 ? campo("CODIGO_EMPRESA") : cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                     campo("CODIGO_MATERIAL"))
          .isEmpty()) {
    // An empty answer from ValidaAlmoxarifado means the warehouse was refused. Direct application
    // is then switched off, and Abort() leaves before anything is saved. The company is the item's
    // own or, when that is not above zero, the header's.
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
    if (editando()) poe("APLICACAO_DIRETA", 0);
    Abort();
  }
  // 2, 3.
  SalvaItemAntes();
  // The totals read the item from the database, so they are reopened now that it has been saved.
  AbreDistribuicao();
  // Zero left counts as fully distributed only if something was distributed. With 0 left and 500
  // distributed the user is stopped; with 0 and 0, as for an item still without a value, a row may
  // be added.
  if (!Q_Total_Custo.isEmpty() && Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat() == 0 &&
      Q_Total_Custo.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat() > 0) {
    MessageDlg(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 4.
  if (!ValidaNotaAlmoxarifado())
    Abort();
  // 5.
  zorda::data::Query* linhas = &Q_Objeto_Custo_Empenho;
  // The dialog works on this form's own dataset, so inserting and posting there fire the two
  // handlers set in criaDistribuicao. It has to exist by now.
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->NovoRegistro(linhas);
  // 6.
  habilitaCodigoPorDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick(TComponent*) {
  if (!b_modify_obj_custo_empenho->isEnabled() || !Q_Objeto_Custo_Empenho.isActive() || Q_Objeto_Custo_Empenho.isEmpty())
    return;
  // The save and the reopening below lose the grid's position, so the key is kept here to find the
  // same row again; without the locate the dialog could open on another row.
  const QVariant atual = Q_Objeto_Custo_Empenho.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value();
  SalvaItemAntes();
  AbreDistribuicao();
  Q_Objeto_Custo_Empenho.locate(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), atual);
  // The button is tested a second time because the item was saved and the rows were reopened since
  // the first test.
  if (!b_modify_obj_custo_empenho->isEnabled())
    return;
  zorda::data::Query* linhas = &Q_Objeto_Custo_Empenho;
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->AlteraRegistro(linhas);
}

// The item is not saved first, as the row to remove already belongs to a stored one. The deletion
// in the dialog fires beforeDelete, which frees the row's trip expense.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick(TComponent*) {
  if (!b_exc_obj_custo_empenho->isEnabled() || !Q_Objeto_Custo_Empenho.isActive() || Q_Objeto_Custo_Empenho.isEmpty())
    return;
  zorda::data::Query* linhas = &Q_Objeto_Custo_Empenho;
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->ExcluiRegistro(linhas);
  // The totals are reopened with the parameters AbreDistribuicao last gave them, which still fit
  // because the item has not changed.
  Q_Total_Custo.close();
  Q_Total_Custo.open();
  habilitaCodigoPorDistribuicao();
}

// The key is taken from the sequence at insert and not at post, because the balance check leaves
// the row out by its ID, and a null ID in that comparison would leave out every other row as well.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert() {
  zorda::data::Query& q = Q_Objeto_Custo_Empenho;
  q.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).setAsFloat(ProximoSequencial(QStringLiteral("zorda_mat.sq_objeto_custo_item_entrada")));
  // The new row is offered the whole amount left: with 1000 to distribute and 400 already in rows
  // it starts at 600. The user may lower it to split the rest.
  if (Q_Total_Custo.isActive() && !Q_Total_Custo.isEmpty())
    q.fieldByName(QStringLiteral("VALOR")).setValue(Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).value());
  // These three columns link the row to its item, and AbreDistribuicao filters by them. They have
  // the same names in both datasets, which the loop depends on.
  for (const char* c : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
    q.fieldByName(QLatin1String(c)).setValue(MainTable->fieldByName(QLatin1String(c)).value());
}

// Runs before each row is written; any Abort() here keeps the row from being posted. Without the
// detail dialog, checks 2 to 5 are passed over and only the balance is tested. The unit value is
// noted in ValorUnitarioAntigo at the very end, so a refused row leaves it as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost() {
  zorda::data::Query& q = Q_Objeto_Custo_Empenho;
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
  const auto linha = [&q](const char* c) -> Field& { return q.fieldByName(QLatin1String(c)); };
  // 1. The balance, both sides in cents with halves to even.
  auto outras = abre(R"(SELECT /*PRG #1757*/ NVL(SUM(VALOR), 0) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
WHERE CODIGO_MATERIAL = :MATERIAL AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID)",
                     {{"MATERIAL", campo("CODIGO_MATERIAL")}, {"ALMOXARIFADO", campo("CODIGO_ALMOXARIFADO")},
                      {"NOTA", campo("SEQUENCIAL_NOTA_ENTRADA")}, {"ID", linha("ID_OBJETO_CUSTO_ITEM_ENTRADA").value()}});
  const auto e = [](double v) { return ora::Exact::fromNumber(v); };
  // With merchandise 1000, expenses 20, IPI 50, freight 30, no ICMS ST and 400 in the other rows,
  // the limit is 700.00: a row of 700.00 passes and 700.01 is refused. Half to even takes 10.125
  // to 10.12 and 10.375 to 10.38. This is worked out apart from A_DISTRIBUIR: no discount is taken
  // off, and only this warehouse's rows count.
  const ora::Exact limite = (e(campo("VALOR_MERCADORIA")) + e(campo("DESPESAS_ACESSORIAS")) + e(campo("VALOR_IPI")) +
                             e(campo("VALOR_FRETE")) - e(nulo0(outras->field(0))) + e(campo("VALOR_ICMS_ST")))
                                .rounded(2, ora::Rounding::HalfEven);
  // The row's own stored value is not in the sum, so raising a row from 300 to 350 is measured as
  // 350 and not as 650.
  if (e(nulo0(linha("VALOR"))).rounded(2, ora::Rounding::HalfEven) > limite) {
    MessageDlg(QStringLiteral("Valor maior que saldo a ser Distribuído!!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 2. The asset.
  if (d && d->DBEdit4->isVisibleTo(d)) {
    // isVisibleTo(d) tells whether the field would show if the dialog were open, so the rule holds
    // even when the dialog is hidden. The user enters CODIGO_BEM but the table keeps ID_BEM, so
    // the ID is worked out again at each post and cannot go stale after the code is changed.
    Field& id = linha("ID_BEM");
    if (linha("CODIGO_BEM").isNull())
      id.clear();
    else
      id.setValue(RetornaValor(QStringLiteral("ZORDA_FIS.BEM"), QStringLiteral("ID_BEM"), QStringLiteral("CODIGO_BEM"), QString(),
                               linha("CODIGO_BEM").asString()));
    if (id.isNull()) {
      MessageDlg(QStringLiteral("É obrigatório a escolha um patrimônio.!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // Focus moves only if the dialog is on screen and the field accepts it; the row is refused
      // either way.
      if (d->isVisible() && d->DBEdit4->isEnabled()) d->DBEdit4->setFocus();
      Abort();
    }
    // An asset with a write-off date cannot receive costs.
    if (!RetornaValor(QStringLiteral("ZORDA_FIS.BEM"), QStringLiteral("DATA_BAIXA"), QStringLiteral("ID_BEM"), QString(), id.value()).isNull()) {
      MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
      Abort();
    }
    // The cost object can also lead to an asset, and the one with the lowest ID_BEM decides. A
    // cost object tied to no asset passes, and so does a row without a cost object.
    if (!linha("CODIGO_OBJETO_CUSTO").isNull()) {
      auto b = abre("SELECT /*PRG #1757*/ DATA_BAIXA FROM ZORDA_FIS.BEM WHERE CODIGO_OBJETO_CUSTO = :OBJETO ORDER BY ID_BEM",
                    {{"OBJETO", linha("CODIGO_OBJETO_CUSTO").value()}});
      if (!b->isEmpty() && !b->field(0).isNull()) {
        MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
                                  "verifique."),
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        Abort();
      }
    }
  }
  // 3. The account under the unified chart.
  if (d && d->plano_contas_unificado == 1) {
    // Must come before the two reads below, which take the account's settings from the dialog's
    // query. If no account is found both counts are 0: the cost-object test is skipped and the
    // cost object is cleared.
    d->verifica_conta_contabil(linha("CODIGO_EMPENHO").value());
    const zorda::data::Query& cc = d->Q_ContaContabil;
    const double objetos = cc.isEmpty() ? 0 : cc.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat();
    const double centro = cc.isEmpty() ? 0 : cc.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat();
    // An account with linked cost objects accepts only those, and only while they are active. A
    // row without a cost object is looked up as 0.
    if (objetos >= 1) {
      auto ok = abre(R"(SELECT /*PRG #1757*/ 1 FROM ZORDA_GER.OBJETO_CUSTO O JOIN ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
  ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND X.CODIGO_CONTA_CONTABIL = :CONTA
WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO)",
                     {{"CONTA", cc.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()},
                      {"OBJETO", linha("CODIGO_OBJETO_CUSTO").isNull() ? QVariant(0) : linha("CODIGO_OBJETO_CUSTO").value()}});
      if (ok->isEmpty()) {
        MessageDlg(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), TMsgDlgType::mtError,
                   TMsgDlgBtn::mbOK);
        Abort();
      }
    }
    // An account without a cost centre keeps no cost object: the code and its description are
    // wiped before the row is written. This comes after the test above, which still sees what the
    // user chose.
    if (centro == 0) {
      consulta::limpa(linha("CODIGO_OBJETO_CUSTO"));
      consulta::limpa(linha("DESCRICAO_OBJETO_CUSTO"));
    }
    // Asks the dialog's own account query whether it would offer this account, so the rule is the
    // same for choosing and for saving. Only the parameters present in the generated statement are
    // filled; CODIGO then narrows it to the row's account, and no result means refusal.
    if (!linha("CODIGO_EMPENHO").isNull()) {
      auto v = zorda::framework::novaQuery(d->sqlConta(false, 1));
      for (const auto& [nome, valor] : d->valoresConta())
        if (zorda::data::Param* p = v->params().find(nome)) p->setValue(valor);
      v->paramByName(QStringLiteral("CODIGO")).setValue(linha("CODIGO_EMPENHO").value());
      v->open();
      if (v->isEmpty()) {
        MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                  "configurá-la no cadastro de Plano de Contas! "),
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        Abort();
      }
    }
  }
  // 4. Fuel.
  if (d && d->gpbFrotas->isVisibleTo(d) &&
      (nulo0(linha("QUANTIDADE_COMBUSTIVEL")) <= 0 || nulo0(linha("KM_ATUAL")) < 1)) {
    // The quantity must be above 0 and the odometer at least 1, with null read as 0: 0.5 at km 1
    // passes, 40 at km 0 does not.
    MessageDlg(QStringLiteral("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 5. Industrial maintenance.
  if (d && d->grpManutencaoIndustrial->isVisibleTo(d) &&
      cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1) != QLatin1String("F")) {
    // Needed only while the maintenance group applies in the dialog and the header's SITUACAO does
    // not begin with F. The order number is tested before the quantity, so the user gets one
    // message at a time.
    if (nulo0(linha("NUM_OS_MANUTENCAO_INDUSTRIAL")) == 0) {
      MessageDlg(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    if (nulo0(linha("QUANTIDADE_OS_MANUTENCAO")) == 0) {
      MessageDlg(QStringLiteral("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição "
                                "financeira do item!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    // The order must be one of those behind the invoice's purchase orders, if there are any. With
    // 10 and 12 in the list, 15 is refused; with an empty list 15 is accepted, as there is nothing
    // to compare it with.
    const QVariantList ordens = OrdensServicoIndustrial(0);
    bool achou = false;
    for (const QVariant& o : ordens)
      achou = achou || o.toDouble() == nulo0(linha("NUM_OS_MANUTENCAO_INDUSTRIAL"));
    if (!ordens.isEmpty() && !achou) {
      MessageDlg(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que "
                                "esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  // 6.
  ValorUnitarioAntigo = campo("VALOR_UNITARIO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click(TComponent*) {
  if (Edit2->isEnabled() && Edit2->isVisible()) Edit2->setFocus();
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
  if (!p) return;
  const QVariant v = p->Open(QStringLiteral("SELECT /*PRG #1757*/ ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM ZORDA_GER.TABELA_RATEIO"),
                             1, 2, 1, pgWordSearch);
  // Giving up the search leaves the field and its description as they were.
  if (!consulta::escolhido(v)) return;
  Edit2->setText(v.toString());
  // Setting the text from code does not make the field lose focus, so the exit handler is called
  // directly to bring the description.
  Edit2Exit(Edit2);
}

// Shows the table's description beside its number. SpeedButton2Click quotes this caption in its
// question. An empty field returns early and leaves the caption unchanged.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit(TComponent*) {
  if (Edit2->Text().trimmed().isEmpty())
    return;
  Label29->setCaption(RetornaValor(QStringLiteral("ZORDA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_TABELA_RATEIO"),
                                   QString(), Edit2->Text().trimmed())
                          .toString());
}

// Saves the item, asks for confirmation, then lets the database package create the rows from the
// sharing table. The save comes before the test for an empty field, so the item is stored even if
// nothing is applied.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click(TComponent*) {
  SalvaItemAntes();
  if (Edit2->Text().trimmed().isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label29->Caption() + QStringLiteral("?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  bool ok = false;
  const double tabela = Edit2->Text().trimmed().toDouble(&ok);
  if (!ok)
    throw std::runtime_error(QStringLiteral("'%1' não é um número válido").arg(Edit2->Text().trimmed()).toStdString());
  // The block commits the shared session, as the package's callers have always done.
  consulta::executa(R"(BEGIN /*PRG #1757*/
  ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(p_id_tabela_rateio => :p_id_tabela_rateio,
    p_codigo_almoxarifado => :p_codigo_almoxarifado, p_codigo_material => :p_codigo_material,
    p_sequencial_nota_entrada => :p_sequencial_nota_entrada);
  COMMIT;
END;)",
                    {{"p_id_tabela_rateio", tabela},
                     {"p_codigo_almoxarifado", campo("CODIGO_ALMOXARIFADO")},
                     {"p_codigo_material", campo("CODIGO_MATERIAL")},
                     {"p_sequencial_nota_entrada", cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
  // The package writes in the database, past this dataset and its beforePost checks, so the new
  // rows and totals show up only after a reopening.
  AbreDistribuicao();
  habilitaCodigoPorDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick(TComponent*) {
  if (!btnDespesa->isEnabled())
    return;
  SalvaItemAntes();
  F_Nota_Entrada_Detalhe_Item_Despesa_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(this, this);
  TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* d = F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
  // Frees the expense dialog, clears its global pointer and reopens the tab, whether the dialog
  // closed normally or opening it failed. The rows are reread because the dialog may have changed
  // them.
  const auto fim = [this, d] {
    d->Free();
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;
    AbreDistribuicao();
  };
  try {
    // The expenses are looked up by the company and supplier of the invoice header, and both
    // parameters must be set before the query opens.
    d->Q_ViagemDespesa.paramByName(QStringLiteral("codigo_empresa")).setValue(cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    d->Q_ViagemDespesa.paramByName(QStringLiteral("codigo_fornecedor")).setValue(cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    d->Q_ViagemDespesa.open();
    d->ShowModal();
  } catch (...) {
    fim();
    throw;
  }
  fim();
  habilitaCodigoPorDistribuicao();
}

// Fits the grid to the item: fuel columns need a fuel material and a category that asks for the
// equipment, service-order columns a category that requires the order. An empty category query
// hides both pairs.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet2Show(TComponent*) {
  const bool combustivel = MaterialFamiliaCombustivel() && !Q_Categoria.isEmpty() &&
                           Q_Categoria.fieldByName(QStringLiteral("INFORMAR_EQUIPAMENTO_ITEM")).asFloat() == 1;
  const bool os = !Q_Categoria.isEmpty() && Q_Categoria.fieldByName(QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA")).asFloat() == 1;
  // The columns are changed in a copy and handed back through setColumns. They are matched by
  // field name, so their order in criaDistribuicao may change but the names must stay equal.
  std::vector<TColumn> c = cxGridDistribuicaoDBTableView1->Columns;
  for (TColumn& x : c) {
    if (x.FieldName == QLatin1String("QUANTIDADE_COMBUSTIVEL") || x.FieldName == QLatin1String("KM_ATUAL")) x.Visible = combustivel;
    if (x.FieldName == QLatin1String("NUM_OS_SERVICO") || x.FieldName == QLatin1String("QUANTIDADE_OS_MANUTENCAO")) x.Visible = os;
    // CODIGO_EMPENHO holds the ledger account under the unified chart and the commitment
    // otherwise, so only its title changes.
    if (x.FieldName == QLatin1String("CODIGO_EMPENHO")) x.Title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
  }
  cxGridDistribuicaoDBTableView1->setColumns(std::move(c));
}

}  // namespace zorda::purchasing::inbound
