/*
 * Drives the screen that invoices a load by hand, one invoice at a time, and the dialog that adds
 * its items. FormShow takes the load from the billing screen, b_executaClick inserts the invoice
 * header and keeps its key in nota_saida, and the item buttons then work on that key. The dialog
 * edits the screen's own Q_Item_Saida, while the screen reaches the dialog through dialogo_ during
 * a post. Q_Item_SaidaBeforePost picks the batches and weights, and the commit hook marks those
 * batches. Closing the screen deletes empty invoices and undoes the billing when no invoice is
 * left.
 */
#include "billing/manualinvoice/U_Gera_Nota_Saida.h"
#include "platform/data/currency.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/manualinvoice/U_Gera_Nota_Saida_sql.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cfenv>
#include <cmath>

namespace zorda::billing {

namespace {

namespace sql = sql_gera_nota;

// Writes a number for SQL text and captions: 1520.0 becomes "1520" and 2.5 becomes "2.5", with a
// point as separator whatever the locale. The cast requires a value within the range of qint64.
QString texto(double v) { return v == qint64(v) ? QString::number(qint64(v)) : QString::number(v, 'g', 15); }

// The caller owns the returned query, which ends with the caller's scope. The parameter hides the
// texto() function above.
std::unique_ptr<zorda::data::Query> consulta(const char* texto) { return zorda::framework::novaQuery(QString::fromUtf8(texto)); }

// Builds a key handler that makes F3 press the given button. The key is zeroed before Click() so
// that it already counts as handled while the click runs. The button is held as a bare pointer and
// has to live as long as the field that carries the handler.
TKeyEvent comF3(TSpeedButton* botao) {
  return [botao](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      botao->Click();
    }
  };
}

}  // namespace

// ================================================================ the item dialog

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TComponent* owner, TF_Gera_Nota_Saida* tela)
    : TF_DetailGrid2(owner, QStringLiteral("F_Gera_Nota_Saida_Produto")), tela_(tela) {
  setCaption(QStringLiteral("Detalhes do Produto"));
  // The dialog has no item data of its own: its edits are bound to the screen's data source, so
  // typed values land in the record that the screen's post handlers read.
  zorda::data::DataSource* ds = &tela_->DS_Item_Saida;
  auto* grade = new QGridLayout(ClientArea);
  auto dbEdit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  DBEdit1 = dbEdit("DBEdit1", "CODIGO_PRODUTO");
  DBEdit2 = dbEdit("DBEdit2", "QUANTIDADE");
  DBEdit3 = dbEdit("DBEdit3", "VALOR_UNITARIO");
  b_cliente = new TSpeedButton(this, ClientArea, QStringLiteral("b_cliente"), QStringLiteral("..."));
  DBText_Descricao = new TDBText(this, ClientArea, QStringLiteral("DBText_Descricao"));
  DBText_Descricao->setDataSource(ds);
  DBText_Descricao->setDataField(QStringLiteral("DESCRICAO_PRODUTO"));
  grade->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Produto")), 0, 0);
  grade->addWidget(DBEdit1, 0, 1);
  grade->addWidget(b_cliente, 0, 2);
  grade->addWidget(DBText_Descricao, 0, 3);
  grade->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Quantidade")), 1, 0);
  grade->addWidget(DBEdit2, 1, 1);
  grade->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Valor Unitário")), 2, 0);
  grade->addWidget(DBEdit3, 2, 1);
  Q_Produto.setConnection(&zorda::framework::DataModule_Library->Database1);
  DBEdit1->OnExit = bindHandler<TF_Gera_Nota_Saida_Produto>(this, &TF_Gera_Nota_Saida_Produto::DBEdit1Exit);
  DBEdit1->OnKeyDown = comF3(b_cliente);
  b_cliente->OnClick = bindHandler<TF_Gera_Nota_Saida_Produto>(this, &TF_Gera_Nota_Saida_Produto::b_clienteClick);
  // Quantity and unit price share this handler. UpdateRecord() comes first because Valor_Total()
  // reads the record's fields, not the text in the edits. The edit is captured by value since the
  // loop variable is gone when the handler runs.
  for (TDBEdit* e : {DBEdit2, DBEdit3})
    e->OnExit = [this, e](TComponent*) {
      e->UpdateRecord();
      Valor_Total();
    };
  resize(460, 160);
}

void TF_Gera_Nota_Saida_Produto::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // Q_Item_SaidaBeforePost only gathers the batch ids; writing the item's key on them waits for
  // this hook.
  OnCommit = [this](bool Delete) { MarcaLotesItemNota(Delete); };
}

void TF_Gera_Nota_Saida_Produto::FormShow(TComponent* Sender) {
  // B_SairClick leaves the flag true, and DBEdit1Exit would skip its product lookup for as long as
  // it stayed so.
  sair = false;
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(TComponent* Sender) {
  // Set before the base class closes the dialog, so that an exit event raised by DBEdit1 on the
  // way out returns early and no "product not in this order" message stops a user who is leaving.
  sair = true;
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Gera_Nota_Saida_Produto::Valor_Total() {
  // The total can be written only while the record is being inserted or edited; in another state
  // the method does nothing. It is called from the edits, from DBEdit1Exit and again from
  // Q_Item_SaidaBeforePost, because the weight is known only there.
  zorda::data::Query& q = tela_->Q_Item_Saida;
  if (q.state() != zorda::data::DataSetState::Edit && q.state() != zorda::data::DataSetState::Insert)
    return;
  const double unitario = q.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat();
  // Only "U" is charged by quantity; another value, an empty one included, is charged by weight.
  // With a unit price of 10, a quantity of 3 and a weight of 25.5, "U" gives 30.00 and "P" gives
  // 255.00.
  const double base = q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() != u"U"
                          ? q.fieldByName(QStringLiteral("PESO")).asFloat()
                          : q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  // Halves to even, from the exact product.
  q.fieldByName(QStringLiteral("VALOR_TOTAL"))
      .setAsCurrency(zorda::data::Currency::product({zorda::data::Currency::fromNumber(unitario), zorda::data::Currency::fromNumber(base)}, zorda::data::Currency::Rounding::HalfEven, 2));
}

void TF_Gera_Nota_Saida_Produto::MarcaLotesItemNota(bool Delete) {
  // A removal marks nothing: the afterDelete handler of Q_Item_Saida frees the item's batches
  // instead.
  if (Delete)
    return;
  // Both the list and the item key come from the last Q_Item_SaidaBeforePost that ran to its end,
  // so the batches are tied to the item just posted.
  for (const double lote : tela_->lotesDoItem_) {
    auto q = consulta(sql::marcaLote());
    q->paramByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(tela_->item_saida_produto);
    q->paramByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).setAsFloat(lote);
    q->execSql();
  }
  // Emptied so that a later commit cannot mark the same batches again under another item's key.
  tela_->lotesDoItem_.clear();
}

void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(TComponent*) {
  // The code just typed has to reach the record first, since everything below reads CODIGO_PRODUTO
  // from there.
  DBEdit1->UpdateRecord();
  zorda::data::Query& q = tela_->Q_Item_Saida;
  const zorda::data::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
  // The lookup runs only for a real code, while the user is not leaving, and while the quantity is
  // still 0. A new record starts at 0, so an item that is already filled keeps its quantity and
  // price when the focus passes through this field again.
  if (codigo.isNull() || codigo.asFloat() == 0 || sair || q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() != 0)
    return;
  const QVariant tabela = zorda::framework::RetornaConfig(QStringLiteral("tabela_pauta"));
  // Q_Produto stays open after this method on purpose: Q_Item_SaidaBeforePost later reads the
  // ordered quantity and the order item's key from it. The text is set before the parameters
  // because they belong to the statement.
  Q_Produto.close();
  Q_Produto.sql().setText(QString::fromUtf8(tela_->distribuir == u"C" ? sql::produtoDistribuir() : sql::produto()));
  Q_Produto.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(tela_->romaneio);
  Q_Produto.paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo.value());
  Q_Produto.open();
  // An unknown product leaves the other fields of the record untouched and puts the focus back on
  // the code.
  if (Q_Produto.isEmpty()) {
    MessageDlg(QStringLiteral("Este produto não pertence a este pedido! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    DBEdit1->setFocus();
    return;
  }
  const QVariant produto = Q_Produto.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
  q.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).setValue(Q_Produto.fieldByName(QStringLiteral("NOME")).value());
  q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(produto);
  // Decides how Valor_Total() charges the item: "KG" becomes "P", priced by weight, and every
  // other unit becomes "U", priced by quantity.
  q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))
      .setAsString(Q_Produto.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString() == u"KG" ? QStringLiteral("P")
                                                                                                       : QStringLiteral("U"));
  auto faturado = consulta(sql::produtoNota());
  faturado->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(tela_->romaneio);
  faturado->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(produto);
  faturado->open();
  // Proposes what is still open: 100 ordered with 40 already invoiced gives 60. The subtraction is
  // done on exact decimals because in doubles 0.3 - 0.1 gives 0.19999999999999998.
  q.fieldByName(QStringLiteral("QUANTIDADE"))
      .setAsFloat((ora::Exact::fromNumber(Q_Produto.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) -
                   ora::Exact::fromNumber(faturado->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()))
                      .toDouble());
  double valor = Q_Produto.fieldByName(QStringLiteral("VALOR")).asFloat();
  // The order's price gives way to the table price only if the box is ticked, a table is
  // configured and that table lists the product. A setting that is missing converts to 0 and
  // counts as no table.
  if (tela_->CheckBox_Pauta->isChecked() && tabela.toDouble() != 0) {
    auto pauta = consulta(sql::pauta());
    pauta->paramByName(QStringLiteral("TABELA")).setValue(tabela);
    pauta->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(produto);
    pauta->open();
    if (!pauta->isEmpty())
      valor = pauta->fieldByName(QStringLiteral("PRECO")).asFloat();
  }
  q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsFloat(valor);
  q.fieldByName(QStringLiteral("DESCONTO")).setValue(Q_Produto.fieldByName(QStringLiteral("DESCONTO")).value());
  // Fields set from code raise no exit event on the edits, so the total is worked out here. For an
  // item priced by weight it is provisional until the post fills PESO.
  Valor_Total();
}

void TF_Gera_Nota_Saida_Produto::b_clienteClick(TComponent*) {
  // Offers the products of this load's orders, one row each with the quantities of all the orders
  // summed. The search takes finished SQL text without parameters, so the load number is written
  // into it.
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\", SUM(IP.QUANTIDADE_FATURAR) \"Quantidade\""
                     " FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PEDIDO P, ZORDA_VEN.PRODUTO PR"
                     " WHERE P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
                     " AND P.SEQUENCIAL_ROMANEIO = ") +
          texto(tela_->romaneio) + QStringLiteral(" GROUP BY PR.CODIGO_PRODUTO, PR.DESCRICAO"),
      1, 2, 1, zorda::framework::pgWordSearch);
  // Without a pick the code already typed stays as it is.
  if (v.isNull() || !v.isValid())
    return;
  DBEdit1->setText(v.toString());
  // Called directly so that a picked code goes through the same lookup as a typed one.
  DBEdit1Exit(DBEdit1);
}

// ================================================================ the screen

TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* owner) : TF_Single_Form(owner, QStringLiteral("F_Gera_Nota_Saida")) {
  setCaption(QStringLiteral("Gera Nota Fiscal"));
  SpeedButton3 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Nova Nota"));
  b_Detalhe = new TSpeedButton(this, ToolBar1, QStringLiteral("b_Detalhe"), QStringLiteral("&Detalhes"));
  ToolBar1->addControl(SpeedButton3);
  ToolBar1->addControl(b_Detalhe);

  auto* corpo = new QVBoxLayout(ClientArea);
  auto* cab = new QGridLayout;
  auto rotulo = [&](const char* t) { return new TLabel(this, ClientArea, QString(), QString::fromUtf8(t)); };
  Edit_Numero = new TEdit(this, ClientArea, QStringLiteral("Edit_Numero"));
  Edit_Numero->setReadOnly(true);
  AdrockDateTimeEdit2 = new TcxDateEdit(this, ClientArea, QStringLiteral("AdrockDateTimeEdit2"));
  AdrockDateTimeEdit1 = new TcxDateEdit(this, ClientArea, QStringLiteral("AdrockDateTimeEdit1"));
  Edit_Romaneio = new TEdit(this, ClientArea, QStringLiteral("Edit_Romaneio"));
  Edit_Romaneio->setReadOnly(true);
  Edit2 = new TEdit(this, ClientArea, QStringLiteral("Edit2"));
  Edit3 = new TEdit(this, ClientArea, QStringLiteral("Edit3"));
  b_cliente = new TSpeedButton(this, ClientArea, QStringLiteral("b_cliente"), QStringLiteral("..."));
  b_categoria = new TSpeedButton(this, ClientArea, QStringLiteral("b_categoria"), QStringLiteral("..."));
  lbl_cliente = new TLabel(this, ClientArea, QStringLiteral("lbl_cliente"));
  lbl_categoria = new TLabel(this, ClientArea, QStringLiteral("lbl_categoria"));
  CheckBox_Pauta = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox_Pauta"), QStringLiteral("Utiliza Pauta"));
  CheckBox_Pauta->setChecked(true);
  b_executa = new TSpeedButton(this, ClientArea, QStringLiteral("b_executa"), QStringLiteral("&Gerar Nota"));
  b_executa->setHint(QStringLiteral("Gerar Nota [F9]"));
  int col = 0;
  // Each label goes in row 0 and its field in row 1 of the same column, which is why col advances
  // only after the second addWidget().
  for (auto [t, w] : {std::pair<const char*, QWidget*>{"Número", Edit_Numero}, {"Emissão", AdrockDateTimeEdit2},
                      {"Saída", AdrockDateTimeEdit1}, {"Romaneio", Edit_Romaneio}}) {
    cab->addWidget(rotulo(t), 0, col);
    cab->addWidget(w, 1, col++);
  }
  cab->addWidget(rotulo("Cliente"), 2, 0);
  cab->addWidget(Edit2, 3, 0);
  cab->addWidget(b_cliente, 3, 1);
  cab->addWidget(lbl_cliente, 3, 2, 1, 2);
  cab->addWidget(rotulo("Categoria Nota"), 4, 0);
  cab->addWidget(Edit3, 5, 0);
  cab->addWidget(b_categoria, 5, 1);
  cab->addWidget(lbl_categoria, 5, 2, 1, 2);
  cab->addWidget(CheckBox_Pauta, 6, 0);
  cab->addWidget(b_executa, 6, 3);
  corpo->addLayout(cab);

  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DS_Item_Pedido);
  DBGrid1->setColumns({readOnlyColumn("CODIGO_PRODUTO", "Produto", 60), readOnlyColumn("NOME", "Descrição", 240),
                       readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Unidade", 50), readOnlyColumn("QUANTIDADE", "Quantidade", 70),
                       readOnlyColumn("PESO", "Peso", 70)});
  corpo->addWidget(DBGrid1, 1);
  auto* botoes = new QHBoxLayout;
  SpeedButton1 = new TSpeedButton(this, ClientArea, QStringLiteral("SpeedButton1"), QStringLiteral("&Adiciona"));
  SpeedButton2 = new TSpeedButton(this, ClientArea, QStringLiteral("SpeedButton2"), QStringLiteral("&Remove"));
  botoes->addWidget(SpeedButton1);
  botoes->addWidget(SpeedButton2);
  lbl_peso_distribuido = new TLabel(this, ClientArea, QStringLiteral("lbl_peso_distribuido"));
  botoes->addStretch(1);
  botoes->addWidget(rotulo("Peso Total Distribuído"));
  botoes->addWidget(lbl_peso_distribuido);
  corpo->addLayout(botoes);
  DBGrid2 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid2"));
  DBGrid2->ReadOnly = true;
  DBGrid2->setDataSource(&DS_Item_Saida);
  DBGrid2->setColumns({readOnlyColumn("CODIGO_PRODUTO", "Produto", 60), readOnlyColumn("DESCRICAO_PRODUTO", "Descrição", 220),
                       readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Unidade", 50), readOnlyColumn("QUANTIDADE", "Quantidade", 70),
                       readOnlyColumn("PESO", "Peso", 70), readOnlyColumn("VALOR_UNITARIO", "Valor Unitário", 80),
                       readOnlyColumn("DESCONTO", "Desc (%)", 55), readOnlyColumn("VALOR_TOTAL", "Valor Total", 80)});
  corpo->addWidget(DBGrid2, 1);
  auto* rodape = new QHBoxLayout;
  lbl_total_pecas = new TLabel(this, ClientArea, QStringLiteral("lbl_total_pecas"));
  lbl_total_quilos = new TLabel(this, ClientArea, QStringLiteral("lbl_total_quilos"));
  rodape->addWidget(rotulo("Total Peças"));
  rodape->addWidget(lbl_total_pecas);
  rodape->addWidget(rotulo("Total Quilos"));
  rodape->addWidget(lbl_total_quilos);
  rodape->addStretch(1);
  corpo->addLayout(rodape);

  zorda::data::Connection* db = &zorda::framework::DataModule_Library->Database1;
  // Q_Item_Pedido gets its connection here but no SQL: its statement depends on distribuir, which
  // FormShow reads from the load, so AtivaQuery() sets the text on each opening.
  for (zorda::data::Query* q : {&Q_Pedido, &Q_Item_Pedido, &Q_Item_Saida, &Q_Peso_Romaneio, &Q_Parametros})
    q->setConnection(db);
  Q_Pedido.sql().setText(QString::fromUtf8(sql::pedido()));
  Q_Item_Saida.sql().setText(QString::fromUtf8(sql::itemSaida()));
  // With cached updates, posts and deletes stay in the dataset until they are applied through
  // Upd_Item_Saida. It is given an insert and a delete statement here and none for changes, which
  // fits a screen that adds and removes items but does not edit them.
  Q_Item_Saida.setCachedUpdates(true);
  Upd_Item_Saida.insertSql().setText(QString::fromUtf8(sql::insereItem()));
  Upd_Item_Saida.deleteSql().setText(QString::fromUtf8(sql::excluiItem()));
  Q_Item_Saida.setUpdateObject(&Upd_Item_Saida);
  Q_Item_Saida.onNewRecord = [this](zorda::data::DataSet& ds) { Q_Item_SaidaNewRecord(ds); };
  Q_Item_Saida.beforePost = [this](zorda::data::DataSet& ds) { Q_Item_SaidaBeforePost(ds); };
  Q_Item_Saida.afterPost = [this](zorda::data::DataSet& ds) { Q_Item_SaidaAfterPost(ds); };
  // In the removal's transaction: the item's batches are free again.
  Q_Item_Saida.afterDelete = [this](zorda::data::DataSet&) {
    // The key was saved in item_saida by SpeedButton2Click before the removal, because by now the
    // cursor stands on another row or on none.
    auto q = consulta(sql::liberaLotes());
    q->paramByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(item_saida);
    q->execSql();
  };
  Q_Peso_Romaneio.sql().setText(QString::fromUtf8(sql::pesoRomaneio()));
  Q_Parametros.sql().setText(QString::fromUtf8(sql::parametros()));

  using F = TF_Gera_Nota_Saida;
  b_executa->OnClick = bindHandler<F>(this, &F::b_executaClick);
  SpeedButton1->OnClick = bindHandler<F>(this, &F::SpeedButton1Click);
  SpeedButton2->OnClick = bindHandler<F>(this, &F::SpeedButton2Click);
  SpeedButton3->OnClick = bindHandler<F>(this, &F::SpeedButton3Click);
  b_Detalhe->OnClick = bindHandler<F>(this, &F::b_DetalheClick);
  b_cliente->OnClick = bindHandler<F>(this, &F::b_clienteClick);
  b_categoria->OnClick = bindHandler<F>(this, &F::b_categoriaClick);
  Edit2->OnExit = bindHandler<F>(this, &F::Edit2Exit);
  Edit3->OnExit = bindHandler<F>(this, &F::Edit3Exit);
  Edit2->OnKeyDown = comF3(b_cliente);
  Edit3->OnKeyDown = comF3(b_categoria);
  OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    // The enabled test comes before the key is consumed, so F9 cannot start a second invoice while
    // the button is off, and the key is left for others in that case.
    if (key == VK_F9 && b_executa->isEnabled()) {
      key = 0;
      b_executa->Click();
    }
  };
  resize(760, 560);
}

TF_Faturamento* TF_Gera_Nota_Saida::faturamento() const {
  // Prefers the billing screen that owns this form and falls back on the global one. The result
  // can be null, so callers test it before use.
  if (auto* f = dynamic_cast<TF_Faturamento*>(Owner()))
    return f;
  return F_Faturamento.get();
}

// The billing screen's billing date, the one billing dates its own invoices with: the billing day's
// while that control is on (the plain date edit is not kept then), else the plain one.
QDate TF_Gera_Nota_Saida::dataFaturamento() const {
  TF_Faturamento* f = faturamento();
  // Without a billing screen there is no billing date to follow, so today's date stands in.
  if (!f)
    return QDate::currentDate();
  return f->parametroControleDataFaturamento() == 1 ? f->AdrockDateTimeEdit3_new->Date() : f->AdrockDateTimeEdit3->Date();
}

void TF_Gera_Nota_Saida::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  {
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE"
                                                        " FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(zorda::framework::RetornaEmpresa());
    q->open();
    // A company with no parameter row counts as 0 in both settings, which sends b_executaClick to
    // the default numbering.
    utiliza_nfe = q->isEmpty() ? 0 : q->fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger();
    tipo_ambiente = q->isEmpty() ? 0 : q->fieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).asInteger();
  }
  TF_Faturamento* f = faturamento();
  // The load's data is taken over only from an open query that stands on a row; otherwise the four
  // fields keep the values they had. This has to precede the queries below, which use romaneio and
  // distribuir.
  if (f && f->Q_Romaneio.isActive() && !f->Q_Romaneio.isEmpty()) {
    romaneio = f->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    empresa = f->Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    transportadora = f->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asFloat();
    distribuir = f->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString();
  }
  Edit_Romaneio->setText(texto(romaneio));
  Q_Pedido.close();
  Q_Pedido.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  Q_Pedido.open();
  b_executa->setEnabled(!Q_Pedido.isEmpty());
  if (distribuir == u"C") {
    // A load with distribuir "C" is always priced from the table, so the box is ticked and locked.
    // DBEdit1Exit reads the box and needs no case of its own for this.
    CheckBox_Pauta->setChecked(true);
    CheckBox_Pauta->setEnabled(false);
    // Fills list 0 with the representatives of all the load's orders; b_clienteClick reads it back
    // as CHAVE = 0. It is cleared first so that representatives of an earlier load do not remain.
    // Orders without a representative are skipped, since a null would be read as 0 and enter the
    // list as a code.
    zorda::framework::LimpaClausulaIn(0);
    const int rec = Q_Pedido.recNo();
    for (Q_Pedido.first(); !Q_Pedido.eof(); Q_Pedido.next())
      if (!Q_Pedido.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).isNull())
        zorda::framework::InsereClausulaIn(0, Q_Pedido.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).asFloat());
    if (rec > 0)
      Q_Pedido.setRecNo(rec);
  }
  // 0 stands for "no invoice yet": Atualiza_Totais() and Atualiza_Pesos() return at once on it,
  // and b_executaClick replaces it with a real key.
  nota_saida = 0;
  peso_bruto = peso_liquido = 0;
  AdrockDateTimeEdit2->setDate(dataFaturamento());
  AdrockDateTimeEdit1->setDate(dataFaturamento());
  // Adding and removing need an invoice, so these two buttons wait for b_executaClick.
  // AtivaQuery() below decides about SpeedButton3.
  for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
    b->setEnabled(false);
  // The first order supplies the default customer and category. Each exit handler is called by
  // hand after setText() so that the name beside the code follows.
  Q_Pedido.first();
  Edit2->setText(Q_Pedido.isEmpty() ? QString() : Q_Pedido.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString());
  Edit2Exit(Edit2);
  Edit3->setText(Q_Pedido.isEmpty() ? QString() : Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).asString());
  Edit3Exit(Edit3);
  Edit2->setFocus();
  AtivaQuery();
  Q_Peso_Romaneio.close();
  Q_Peso_Romaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  Q_Peso_Romaneio.open();
  lbl_peso_distribuido->setCaption(zorda::printing::formatNumber(Q_Peso_Romaneio.fieldByName(QStringLiteral("PESO")).asFloat(),
                                                                 QStringLiteral(",0.00")));
}

void TF_Gera_Nota_Saida::AtivaQuery() {
  // Closing the query loses the cursor, so the selected product is remembered here and located
  // again after reopening. With nothing selected the cursor stays where open() puts it.
  const QVariant produto = Q_Item_Pedido.isActive() && !Q_Item_Pedido.isEmpty()
                               ? Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value()
                               : QVariant();
  Q_Item_Pedido.close();
  Q_Item_Pedido.sql().setText(QString::fromUtf8(distribuir == u"C" ? sql::itemPedidoDistribuir() : sql::itemPedido()));
  Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  Q_Item_Pedido.open();
  if (produto.isValid() && !produto.isNull())
    Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto);
  // Reopened with the current invoice key, so the lower grid follows nota_saida.
  Q_Item_Saida.close();
  Q_Item_Saida.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota_saida);
  Q_Item_Saida.open();
  // A new invoice may be started only once the present one has at least one item.
  SpeedButton3->setEnabled(!Q_Item_Saida.isEmpty());
  // The totals are columns of the item rows themselves, so the current row is enough to read them.
  // An empty set has no row to read, hence the fixed captions.
  const bool tem = !Q_Item_Saida.isEmpty();
  lbl_total_pecas->setCaption(tem ? zorda::printing::formatNumber(Q_Item_Saida.fieldByName(QStringLiteral("TOTAL_PECAS")).asFloat(),
                                                                  QStringLiteral("0"))
                                  : QStringLiteral("0"));
  lbl_total_quilos->setCaption(
      tem ? zorda::printing::formatNumber(Q_Item_Saida.fieldByName(QStringLiteral("PESO_TOTAL_GERAL")).asFloat(), QStringLiteral(",0.00"))
          : QStringLiteral("0,00"));
}

void TF_Gera_Nota_Saida::Edit2Exit(TComponent*) {
  const QString codigo = Edit2->Text().trimmed();
  // A blank code and "0" both mean no customer, and the name is cleared without a lookup.
  if (codigo.isEmpty() || codigo == u"0") {
    lbl_cliente->setCaption(QString());
    return;
  }
  lbl_cliente->setCaption(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"),
                                                         QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo.toDouble())
                              .toString());
}

void TF_Gera_Nota_Saida::Edit3Exit(TComponent*) {
  const QString codigo = Edit3->Text().trimmed();
  // The category field has no such rule for "0": only a blank code skips the lookup.
  lbl_categoria->setCaption(codigo.isEmpty() ? QString()
                                             : zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"),
                                                                              QStringLiteral("DESCRICAO"),
                                                                              QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(),
                                                                              codigo.toDouble())
                                                                  .toString());
}

void TF_Gera_Nota_Saida::b_clienteClick(TComponent*) {
  // Limits the search to customers of the load's representatives. A "C" load uses the list
  // FormShow filled; other loads use the representative of the current order. With no orders the
  // text becomes IN (NULL), which is valid SQL and matches nothing, so the search opens empty
  // instead of failing.
  const QString agentes =
      distribuir == u"C"
          ? QStringLiteral("SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0")
          : (Q_Pedido.isEmpty() ? QStringLiteral("NULL") : texto(Q_Pedido.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).asFloat()));
  // DISTINCT matters for "C" loads: a customer served by two of the listed representatives would
  // otherwise appear twice.
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\","
                     " E.CNPJ \"CNPJ\" FROM ZORDA_VEN.ENTIDADE E, ZORDA_FIN.CLIENTE C, ZORDA_FIN.CLIENTE_REPRESENTANTE CR"
                     " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
                     " AND CR.CODIGO_REPRESENTANTE IN (") +
          agentes + QStringLiteral(") ORDER BY E.FANTASIA"),
      1, 2, 1, zorda::framework::pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  Edit2->setText(v.toString());
  Edit2Exit(Edit2);
}

void TF_Gera_Nota_Saida::b_categoriaClick(TComponent*) {
  // The code is the second column here, so the call passes 2, 1 where the other searches pass 1,
  // 2.
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM ZORDA_VEN.categoria_pedido"), 2, 1, 1,
      zorda::framework::pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  Edit3->setText(v.toString());
  Edit3Exit(Edit3);
}

// ---------------------------------------------------------------- "&Gerar Nota"

void TF_Gera_Nota_Saida::b_executaClick(TComponent*) {
  // Creates the invoice header. The order is deliberate: every check that can refuse the invoice
  // comes before a number is asked for, so a refusal takes no number, and nota_saida changes only
  // after the insert succeeded.
  const QString cliente = Edit2->Text().trimmed();
  const QString categoria = Edit3->Text().trimmed();
  if (cliente.isEmpty() || categoria.isEmpty()) {
    MessageDlg(QStringLiteral("É necessário digitar os parâmetros corretamente! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Edit2->setFocus();
    return;
  }
  {
    auto q = consulta(sql::bloqueioCliente());
    q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente.toDouble());
    q->open();
    // Only type "B" refuses the customer; a query with no row lets the invoice go on.
    if (!q->isEmpty() && q->fieldByName(QStringLiteral("TIPO")).asString() == u"B") {
      MessageDlg(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
      // Abort() is relied on not to return: it leaves the handler by exception, and no return
      // follows it.
      Abort();
    }
  }
  Q_Parametros.close();
  TF_Faturamento* f = faturamento();
  // The company chosen on the billing screen comes first; the load's own company serves when that
  // query is closed or empty.
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA"))
      .setValue(f && f->Q_Empresa.isActive() && !f->Q_Empresa.isEmpty() ? f->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                                         : QVariant(empresa));
  Q_Parametros.open();
  Q_Pedido.first();
  // The first order stands for the whole load: its key is the one sought in the Sintegra records,
  // used for the category and stored in the header.
  const double primeiroPedido = Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
  if (!Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("CONSULTA_SINTEGRA_ZUDOZIRA")).asInteger() == 1) {
    auto q = consulta(sql::anexoSintegra());
    q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente.toDouble());
    q->open();
    bool consultado = false;
    for (q->first(); !q->eof() && !consultado; q->next()) {
      // Characters 39 to 46 name the order; an observation with no number there names none.
      bool numero = false;
      const double pedido = q->fieldByName(QStringLiteral("OBSERVACAO")).asString().mid(38, 8).trimmed().toDouble(&numero);
      // Numbers are compared, not text, so "00001520" and "1520" both match order 1520. The loop
      // stops at the first match.
      consultado = numero && pedido == primeiroPedido;
    }
    if (!consultado) {
      MessageDlg(QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  {
    auto q = consulta(sql::notaDoClienteNoDia());
    q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente.toDouble());
    q->paramByName(QStringLiteral("DATA_EMISSAO")).setAsDateTime(AdrockDateTimeEdit2->Date().startOfDay());
    q->open();
    // A count of 0 skips the question altogether. Only an explicit Yes goes on; a No or another
    // way out of the dialog aborts before a number is taken.
    if (q->fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0 &&
        MessageDlg(QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
  }
  // Number, species and series.
  double numero = 0;
  QString especie = QStringLiteral("NF");
  // These starting values stand when the default numbering is used; both electronic branches below
  // replace them. A missing setting converts to 0 and so gives "U".
  QString serie = zorda::framework::RetornaConfig(QStringLiteral("controla_formulario")).toDouble() == 0 ? QStringLiteral("U")
                                                                                                           : QStringLiteral("-");
  auto padrao = [&] {
    auto q = consulta(sql::numeroPadrao());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    q->open();
    return q->fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
  };
  // Electronic numbering needs both settings at 1; another combination takes the company's default
  // number.
  if (utiliza_nfe == 1 && tipo_ambiente == 1) {
    auto cat = consulta(sql::categoriaPedido());
    cat->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(primeiroPedido);
    cat->open();
    // The category of the first order decides. Only a flag of exactly 1 takes the other branch: a
    // null flag or a missing row reads as 0 and leads to the NF-e number.
    if (cat->fieldByName(QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL")).asInteger() != 1) {
      auto q = zorda::framework::novaQuery(QStringLiteral("SELECT ZORDA_MAT.GERAR_NUMERO_NFE(:EMPRESA, 'NS') NUMERO FROM DUAL"));
      q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
      q->open();
      numero = q->fieldByName(QStringLiteral("NUMERO")).asFloat();
      especie = Q_Parametros.fieldByName(QStringLiteral("ESPECIE")).asString();
      serie = Q_Parametros.fieldByName(QStringLiteral("SERIE")).asString();
    } else {
      // Species and series are read before the number because the query below looks for the next
      // number within that pair.
      especie = cat->fieldByName(QStringLiteral("ESPECIE_CATEGORIA")).asString();
      serie = cat->fieldByName(QStringLiteral("SERIE_CATEGORIA")).asString();
      auto q = consulta(sql::numeroSemValidade());
      q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
      q->paramByName(QStringLiteral("ESPECIE")).setAsString(especie);
      q->paramByName(QStringLiteral("SERIE")).setAsString(serie);
      q->open();
      numero = q->fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
    }
  } else {
    numero = padrao();
  }
  Edit_Numero->setText(texto(numero));
  Q_Item_Pedido.first();
  // The key is drawn before the insert, so it is known afterwards without reading the row back.
  const double seq = zorda::framework::ProximoSequencial(QStringLiteral("zorda_mat.sq_nota_saida"));
  auto q = consulta(sql::insereNota());
  // Shorthand that returns a reference into q; it is usable only while q exists.
  auto par = [&](const char* nome) -> zorda::data::Param& { return q->paramByName(QLatin1String(nome)); };
  par("SEQUENCIAL_NOTA_SAIDA").setAsFloat(seq);
  par("NOTA_SAIDA").setAsFloat(numero);
  par("SEQUENCIAL_PEDIDO").setAsFloat(primeiroPedido);
  par("CODIGO_EMPRESA").setAsFloat(empresa);
  par("ESPECIE").setAsString(especie);
  par("SERIE").setAsString(serie);
  par("DATA_SAIDA").setAsDateTime(AdrockDateTimeEdit1->Date().startOfDay());
  par("DATA_EMISSAO").setAsDateTime(AdrockDateTimeEdit2->Date().startOfDay());
  // Volume species and brand come from the first order item, which is why the cursor was moved
  // there above. Without an item both are stored as null.
  const bool comItem = Q_Item_Pedido.isActive() && !Q_Item_Pedido.isEmpty();
  par("ESPECIE_VOLUMES").setValue(comItem ? Q_Item_Pedido.fieldByName(QStringLiteral("ESPECIE_VOLUME")).value() : QVariant());
  par("MARCA").setValue(comItem ? Q_Item_Pedido.fieldByName(QStringLiteral("MARCA")).value() : QVariant());
  par("SEQUENCIAL_ROMANEIO").setAsFloat(romaneio);
  par("CODIGO_CLIENTE").setAsFloat(cliente.toDouble());
  // 0 means that the load has no carrier and is stored as null, not as a carrier with key 0.
  par("SEQUENCIAL_TRANSPORTADORA").setValue(transportadora > 0 ? QVariant(transportadora) : QVariant());
  par("SEQUENCIAL_CATEGORIA_PEDIDO").setAsFloat(categoria.toDouble());
  q->execSql();
  // Assigned after execSql(), so a failed insert leaves the former key and the buttons as they
  // were.
  nota_saida = seq;
  SpeedButton1->setEnabled(true);
  SpeedButton2->setEnabled(true);
  // Stays off until SpeedButton3Click, so the same header cannot be inserted twice.
  b_executa->setEnabled(false);
  // Goes straight on to the first item; nota_saida has to be set by now, since the handler opens
  // the items with it.
  SpeedButton1->Click();
}

// ---------------------------------------------------------------- items

void TF_Gera_Nota_Saida::SpeedButton1Click(TComponent*) {
  Q_Item_Saida.close();
  Q_Item_Saida.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota_saida);
  Q_Item_Saida.open();
  auto* dialogo = zorda::ui::create<TF_Gera_Nota_Saida_Produto>(this, this);
  // Q_Item_SaidaBeforePost runs while NovoRegistro() is active and uses this pointer to reach the
  // dialog's product query and its Valor_Total().
  dialogo_ = dialogo;
  // Runs on success and on failure alike. The pointer is cleared before the dialog is released, so
  // no handler can reach a dead dialog. Totals and weights are written next, and the grids are
  // reread last.
  auto depois = [&] {
    dialogo_ = nullptr;
    dialogo->Release();
    Atualiza_Totais();
    Atualiza_Pesos();
    AtivaQuery();
  };
  try {
    zorda::data::Query* q = &Q_Item_Saida;
    dialogo->NovoRegistro(q);
  } catch (...) {
    depois();
    // Passed on after the cleanup, so an Abort() raised during the post still ends the user's
    // action.
    throw;
  }
  depois();
}

void TF_Gera_Nota_Saida::SpeedButton2Click(TComponent*) {
  if (!Q_Item_Saida.isActive() || Q_Item_Saida.isEmpty())
    return;
  // Saved while the row is still there, because afterDelete needs the key once it is gone.
  item_saida = Q_Item_Saida.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).asFloat();
  // The dialog is created here only for its ExcluiRegistro(), which carries out the removal on the
  // screen's query.
  auto* dialogo = zorda::ui::create<TF_Gera_Nota_Saida_Produto>(this, this);
  dialogo_ = dialogo;
  try {
    zorda::data::Query* q = &Q_Item_Saida;
    dialogo->ExcluiRegistro(q);
  } catch (...) {
    dialogo_ = nullptr;
    // A removal that did not go through skips the recalculation below, so the weights and totals
    // keep their values.
    dialogo->Release();
    throw;
  }
  dialogo_ = nullptr;
  dialogo->Release();
  // The removed item's weights come off (what the invoice's remaining items took) and the totals follow.
  AtivaQuery();
  // The weights are read again from the invoice rather than subtracted, as the gross and net
  // weights of the removed item are not held on the screen.
  auto pesos = consulta(sql::pesosDaNota());
  pesos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota_saida);
  pesos->open();
  peso_bruto = pesos->fieldByName(QStringLiteral("BRUTO")).asFloat();
  peso_liquido = pesos->fieldByName(QStringLiteral("LIQUIDO")).asFloat();
  Atualiza_Totais();
  Atualiza_Pesos();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaNewRecord(zorda::data::DataSet& ds) {
  // The key is drawn as soon as the record begins, so it is there when the batches are marked. The
  // zero quantity is more than a default: DBEdit1Exit takes it as the sign that the item still has
  // to be filled.
  item_saida_produto = zorda::framework::ProximoSequencial(QStringLiteral("zorda_ven.sq_item_saida_produto"));
  ds.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(item_saida_produto);
  ds.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota_saida);
  ds.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsFloat(0);
  ds.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(0);
  ds.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(0);
}

// Adds the weights and ids of up to limite batches to l, in the order the query returns them.
// Several calls may add to the same l. A limit of 2.75 takes 2 batches and 0.5 takes none; if
// fewer batches exist, those found are used without an error.
void TF_Gera_Nota_Saida::tomaLotes(Lotes& l, const QString& sqlLotes, const QString& chave, double valor, double limite,
                                   double produto) {
  // Quantities carry three decimals, so a product of two carries six (the caller multiplies them as
  // decimals): the count is the whole part of that decimal.
  const int quantidade = int(ora::Exact::fromNumber(limite).trunc(0).wholePart());
  auto q = zorda::framework::novaQuery(sqlLotes);
  q->paramByName(chave).setAsFloat(valor);
  // A produto of 0 means that the statement has no product parameter, as with the batches of a
  // single order item.
  if (produto != 0)
    q->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(produto);
  q->open();
  int tomados = 0;
  for (q->first(); !q->eof() && tomados < quantidade; q->next(), ++tomados) {
    l.bruto += ora::Exact::fromNumber(q->fieldByName(QStringLiteral("PESO")).asFloat());
    l.tara += ora::Exact::fromNumber(q->fieldByName(QStringLiteral("PESO_EMBALAGEM")).asFloat());
    l.ids.push_back(q->fieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).asFloat());
  }
}

void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost(zorda::data::DataSet& ds) {
  // Null when the post does not come from a dialog; the total and the balance check are then
  // skipped. The steps below follow a strict order: batches, weight, total, then the checks that
  // may refuse the post, and the screen's own fields last.
  TF_Gera_Nota_Saida_Produto* dialogo = dialogo_;
  const double produto = ds.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
  const double quantidade = ds.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  Lotes l;
  const QString doProduto = QString::fromUtf8(sql::lotesProdutoRomaneio());
  auto composicao = consulta(sql::existeComposicao());
  composicao->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(produto);
  composicao->open();
  // A composed product has its batches taken through its components, each for its share: 2 units
  // with 3 of a component ask for 6 batches of it.
  if (!composicao->isEmpty()) {
    for (composicao->first(); !composicao->eof(); composicao->next())
      tomaLotes(l, doProduto, QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio,
                (ora::Exact::fromNumber(quantidade) * ora::Exact::fromNumber(composicao->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()))
                    .toDouble(),
                composicao->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO")).asFloat());
  } else {
    // A "C" load, or a post without the dialog's product row, draws on the whole load's batches of
    // the product. Otherwise only the batches of the order item found by DBEdit1Exit are used.
    if (distribuir == u"C" || !dialogo || !dialogo->Q_Produto.isActive() || dialogo->Q_Produto.isEmpty())
      tomaLotes(l, doProduto, QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio, quantidade, produto);
    else
      tomaLotes(l, QString::fromUtf8(sql::lotesItemPedido()), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"),
                dialogo->Q_Produto.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat(), quantidade);
    // Substitute products are consulted only when the product's own batches gave no gross weight.
    if (l.bruto.isZero()) {
      auto substitutos = consulta(sql::substitutos());
      substitutos->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(produto);
      substitutos->open();
      for (substitutos->first(); !substitutos->eof(); substitutos->next())
        tomaLotes(l, doProduto, QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio, quantidade,
                  substitutos->fieldByName(QStringLiteral("PRODUTO_SUBSTITUIDO")).asFloat());
    }
  }
  // Net weight is gross less packaging: three batches of 10 with 0.5 of packaging each give 28.5.
  // It has to be in the record before Valor_Total(), which multiplies it by the price for items
  // not charged by unit.
  ds.fieldByName(QStringLiteral("PESO")).setAsFloat((l.bruto - l.tara).toDouble());
  if (dialogo)
    dialogo->Valor_Total();
  // The quantity against the order's, less what the load's invoices hold already.
  if (dialogo && dialogo->Q_Produto.isActive() && !dialogo->Q_Produto.isEmpty()) {
    auto faturado = consulta(sql::produtoNota());
    faturado->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    faturado->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(produto);
    faturado->open();
    const ora::Exact naNota = ora::Exact::fromNumber(faturado->fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
    const ora::Exact doPedido = ora::Exact::fromNumber(dialogo->Q_Produto.fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
    // Reaching the ordered quantity is allowed, passing it is not. With 100 ordered and 70
    // invoiced, 30 passes, while 40 makes 110, shows a balance of 30 and aborts the post. Exact
    // decimals keep a rounding error from refusing an exact match.
    if (ora::Exact::fromNumber(ds.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) + naNota > doPedido) {
      MessageDlg(QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é ") + texto((doPedido - naNota).toDouble()),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  {
    auto pauta = consulta(sql::pauta());
    pauta->paramByName(QStringLiteral("TABELA")).setValue(zorda::framework::RetornaConfig(QStringLiteral("TABELA_PAUTA")));
    pauta->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(produto);
    pauta->open();
    // The table price is recorded whether or not the box is ticked. An unlisted product gets 0,
    // and a value already in the record is kept.
    if (pauta->isEmpty())
      ds.fieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).setAsFloat(0);
    else if (ds.fieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).isNull())
      ds.fieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).setAsFloat(pauta->fieldByName(QStringLiteral("PRECO")).asFloat());
  }
  {
    auto grupo = consulta(sql::grupoIcms());
    grupo->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(Edit2->Text().trimmed().toDouble());
    grupo->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setAsFloat(Edit3->Text().trimmed().toDouble());
    grupo->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(produto);
    grupo->open();
    // The tax situation and operation codes depend on customer, category and product together.
    // Without a matching row they cannot be filled in, so the item is refused.
    if (grupo->isEmpty()) {
      MessageDlg(QStringLiteral("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! "), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
      Abort();
    }
    ds.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(grupo->fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).value());
    ds.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(grupo->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value());
  }
  // Everything from here on changes the screen's state and stands after the last Abort(), so a
  // refused item leaves no batches to mark and adds nothing to the invoice's weights.
  item_saida_produto = ds.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).asFloat();
  lotesDoItem_ = l.ids;
  // Running sums over the invoice's items, written to the header by Atualiza_Pesos().
  // SpeedButton2Click replaces them with sums read from the database.
  peso_bruto = (ora::Exact::fromNumber(peso_bruto) + l.bruto).toDouble();
  peso_liquido = (ora::Exact::fromNumber(peso_liquido) + l.bruto - l.tara).toDouble();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost(zorda::data::DataSet&) {
  // Moves the order grid on to the next product, ready for the next item.
  Q_Item_Pedido.next();
  // Reopening reads the distributed weight again; the load parameter set in FormShow still holds.
  Q_Peso_Romaneio.close();
  Q_Peso_Romaneio.open();
  lbl_peso_distribuido->setCaption(zorda::printing::formatNumber(Q_Peso_Romaneio.fieldByName(QStringLiteral("PESO")).asFloat(),
                                                                 QStringLiteral(",0.00")));
}

void TF_Gera_Nota_Saida::Atualiza_Totais() {
  if (nota_saida == 0)
    return;
  auto t = consulta(sql::totais());
  t->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota_saida);
  Q_Pedido.first();
  // Freight is taken from the first order only and passed to the query that works out the invoice
  // total; with no order it is 0.
  t->paramByName(QStringLiteral("valor_frete")).setAsFloat(Q_Pedido.isEmpty() ? 0 : Q_Pedido.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat());
  t->open();
  auto q = consulta(sql::gravaTotais());
  q->paramByName(QStringLiteral("valor_total")).setAsFloat(t->fieldByName(QStringLiteral("TOTAL_NOTA")).asFloat());
  q->paramByName(QStringLiteral("total_produtos")).setAsFloat(t->fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat());
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota_saida);
  q->execSql();
}

void TF_Gera_Nota_Saida::Atualiza_Pesos() {
  if (nota_saida == 0)
    return;
  // Writes the sums as they stand, so it has to follow the post or the rereading that brought them
  // up to date.
  auto q = consulta(sql::gravaPesos());
  q->paramByName(QStringLiteral("peso_liquido")).setAsFloat(peso_liquido);
  q->paramByName(QStringLiteral("peso_bruto")).setAsFloat(peso_bruto);
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota_saida);
  q->execSql();
}

void TF_Gera_Nota_Saida::tributacao() {
  // Works on the whole invoice named by nota_saida. It is called when work on that invoice pauses
  // or ends: on a new invoice, on the details and on closing.
  auto q = consulta(sql::tributacao());
  q->paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota_saida);
  q->execSql();
}

// ---------------------------------------------------------------- "&Nova Nota", "&Detalhes", closing

void TF_Gera_Nota_Saida::SpeedButton3Click(TComponent*) {
  // Has to come first: nota_saida still names the invoice just finished and keeps doing so until
  // b_executaClick stores the next key.
  tributacao();
  // Q_Item_SaidaBeforePost adds to these sums, so without the reset an invoice of 20 after one of
  // 30 would be stored with 50.
  peso_bruto = peso_liquido = 0;
  AdrockDateTimeEdit2->setDate(dataFaturamento());
  AdrockDateTimeEdit1->setDate(dataFaturamento());
  Edit2->setText(QString());
  lbl_cliente->setCaption(QString());
  Q_Pedido.first();
  Edit3->setText(Q_Pedido.isEmpty() ? QString() : Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).asString());
  Edit3Exit(Edit3);
  Q_Item_Saida.close();
  // Off until the next header exists, since an item added now would go to the finished invoice.
  SpeedButton1->setEnabled(false);
  SpeedButton2->setEnabled(false);
  Edit2->setFocus();
  b_executa->setEnabled(!Q_Pedido.isEmpty());
}

void TF_Gera_Nota_Saida::b_DetalheClick(TComponent*) {
  // Set before the modal window opens, so the billing screen already has the flag while the
  // details are shown.
  if (TF_Faturamento* f = faturamento())
    f->distribuido = true;
  tributacao();
  if (TF_Nota_Faturada* l = F_Nota_Faturada.get())
    l->ShowModal();
  // Reread because the items may have changed while the other window was open.
  AtivaQuery();
}

void TF_Gera_Nota_Saida::FormClose(TComponent*, TCloseAction& Action) {
  // The second button is the default, so a plain Enter means No. Only Yes closes; otherwise the
  // form stays open and nothing has been written.
  if (MessageBox(QStringLiteral("Deseja Sair?"), QStringLiteral("Confirmação"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
    Action = TCloseAction::caNone;
    return;
  }
  tributacao();
  {
    // Invoices without items go before the count below, so an abandoned header does not pass for
    // an invoice.
    auto q = consulta(sql::excluiNotasVazias());
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    q->execSql();
  }
  auto q = consulta(sql::quantidades());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q->open();
  const int notas = q->fieldByName(QStringLiteral("QUANTIDADE_NOTAS")).asInteger();
  // With no invoice left the load's billing is undone and desfeito records it. This case has to be
  // settled before the next comparison, where 0 invoices would be fewer than the orders and keep
  // the screen from ever closing.
  if (notas == 0) {
    auto d = consulta(sql::desfazerFaturamento());
    d->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    d->execSql();
    desfeito = true;
    return;
  }
  // Two invoices for three orders keep the screen open; three or more let it close. The tax run
  // and the deletion of empty invoices above have already been carried out by then.
  if (notas < q->fieldByName(QStringLiteral("QUANTIDADE_PEDIDO")).asInteger()) {
    MessageDlg(QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Action = TCloseAction::caNone;
  }
}

namespace {

// As billing's "Dis&tribuir" opens it: owned by the billing screen, positioned on the load.
const ScreenRegistration registro({QStringLiteral("TF_Gera_Nota_Saida"), {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     // k[0] is the load's key, the single key the registration
                                     // declares.
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada&) {
                                       // Owned by the billing screen so that faturamento() finds
                                       // it through Owner() and FormShow reads the load from its
                                       // Q_Romaneio.
                                       auto* tela = zorda::ui::create<TF_Gera_Nota_Saida>(F_Faturamento.get());
                                       // Returns only when the screen has closed, so it can be
                                       // released on the next line.
                                       tela->ShowModal();
                                       tela->Release();
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
