/*
 * Builds and drives the editor of one price release, whose widgets edit the current record of the
 * owning list directly. The base class creates the widgets and the derived class binds them to
 * fields and handlers. Leaving an edit resolves the typed code into a stored key and a display
 * name, then refreshes what depends on it: suggested table and condition, commercial agreement,
 * previous price. The order of input matters, because conditions depend on client and table, and
 * prices on table, product, condition and sometimes quantity. FormShow decides what may be typed,
 * and can fill the record from a request made in order entry by running the same exits.
 */
#include "sales/returns/U_LiberacaoPrecoDetalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/U_LiberacaoPreco.h"
#include "sales/returns/U_LiberacaoPreco_sql.h"
#include "sales/returns/U_RegrasLiberacaoPreco.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>
#include <string_view>

namespace zorda::sales::returns {

using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::framework::RetornaValor;

LibraryGlobal<TF_LiberacaoPrecoDetalhe> F_LiberacaoPrecoDetalhe;

namespace {

// Captions and several field names hold accented letters in UTF-8. Read as Latin-1, each such
// letter would become two characters and a lookup by field name such as "Preço Liberado" would not
// match.
QString u(const char* s) { return QString::fromUtf8(s); }

// An edit's look: writable on the window colour, or locked on the button face.
void corEdicao(QWidget* w, bool habilitado, const char* corBloqueado = "clBtnFace") {
  // The colour name is kept as a dynamic property beside the painted palette. corBloqueado changes
  // only this name: a field locked with "clMenu" is painted in the same grey as one locked with
  // "clBtnFace".
  w->setProperty("corZorda", QString::fromLatin1(habilitado ? "clWindow" : corBloqueado));
  QPalette p = w->palette();
  p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : QColor(240, 240, 240));
  w->setPalette(p);
}

// Moves the focus only when the widget can take it; a null, hidden, disabled or unfocusable widget
// is skipped silently, so callers need not test first.
void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
    w->setFocus(Qt::OtherFocusReason);
}

// True while the record accepts writes. The handlers test it before clearing or zeroing fields,
// because they also run while the record is merely being browsed.
bool editando(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

}  // namespace

// Creates the widgets and their layout only; no field, data source or handler is attached here.
// The order of the calls is the order on screen, and the agreement group sits below the three
// panels.
TCF_LiberacaoPrecoDetalhe::TCF_LiberacaoPrecoDetalhe(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_LiberacaoPrecoDetalhe")) {
  setCaption(u("Detalhes da Liberação de Preço"));
  auto* layout = new QVBoxLayout(ClientArea);
  // Each panel is added to the vertical layout as it is created, so the three calls below also fix
  // their order from top to bottom.
  auto painel = [&](const char* nome) {
    auto* p = new TPanel(this, ClientArea, QLatin1String(nome));
    layout->addWidget(p);
    return p;
  };
  pnlIdentificacao = painel("pnlIdentificacao");
  pnlQuantidade = painel("pnlQuantidade");
  pnlPrecos = painel("pnlPrecos");
  auto* fIdent = new QFormLayout(pnlIdentificacao);
  auto* fQtde = new QFormLayout(pnlQuantidade);
  auto* fPrecos = new QFormLayout(pnlPrecos);
  // A row: the edit, its lookup button and the name shown beside it.
  auto linha = [&](QFormLayout* f, TPanel* p, const char* rotulo, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    auto* box = new QWidget(p);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    // The second and third widgets are optional and stay null for rows such as the check boxes.
    // Those given are moved from the panel into the row's box, so that the horizontal layout can
    // place them side by side.
    for (QWidget* w : {a, b, c})
      if (w) {
        w->setParent(box);
        h->addWidget(w);
      }
    // The stretch takes up the spare width, which keeps the edit, button and name together at the
    // left.
    h->addStretch();
    f->addRow(u(rotulo), box);
  };
  auto edit = [&](TPanel* p, const char* nome) { return new TDBEdit(this, p, QLatin1String(nome)); };
  auto texto = [&](TPanel* p, const char* nome) { return new TDBText(this, p, QLatin1String(nome)); };
  auto botao = [&](TPanel* p, const char* nome, const char* hint) {
    auto* b = new TSpeedButton(this, p, QLatin1String(nome), QStringLiteral("..."));
    b->setHint(u(hint));
    return b;
  };
  DBEdit3 = edit(pnlIdentificacao, "DBEdit3");
  SpeedButton2 = botao(pnlIdentificacao, "SpeedButton2", "Pesquisa Representantes");
  txtRepresentante = texto(pnlIdentificacao, "txtRepresentante");
  linha(fIdent, pnlIdentificacao, "Representante", DBEdit3, SpeedButton2, txtRepresentante);
  DBEdit1 = edit(pnlIdentificacao, "DBEdit1");
  SpeedButton8 = botao(pnlIdentificacao, "SpeedButton8", "Pesquisa Clientes");
  txtCliente = texto(pnlIdentificacao, "txtCliente");
  linha(fIdent, pnlIdentificacao, "Cliente", DBEdit1, SpeedButton8, txtCliente);
  chkRede = new TDBCheckBox(this, pnlIdentificacao, QStringLiteral("chkRede"), QStringLiteral("Liberar Rede"));
  linha(fIdent, pnlIdentificacao, "", chkRede);
  DBEdit5 = edit(pnlIdentificacao, "DBEdit5");
  SpeedButton3 = botao(pnlIdentificacao, "SpeedButton3", "Pesquisa Tabela de Preços");
  txtTabelaPreco = texto(pnlIdentificacao, "txtTabelaPreco");
  linha(fIdent, pnlIdentificacao, "Tabela de Preço", DBEdit5, SpeedButton3, txtTabelaPreco);
  DBEdit6 = edit(pnlIdentificacao, "DBEdit6");
  SpeedButton4 = botao(pnlIdentificacao, "SpeedButton4", "Pesquisa Condições de Pagamento");
  txtCondicaoPagamento = texto(pnlIdentificacao, "txtCondicaoPagamento");
  linha(fIdent, pnlIdentificacao, "Condição", DBEdit6, SpeedButton4, txtCondicaoPagamento);
  DBEdit2 = edit(pnlIdentificacao, "DBEdit2");
  SpeedButton1 = botao(pnlIdentificacao, "SpeedButton1", "Pesquisa Produtos");
  txtProduto = texto(pnlIdentificacao, "txtProduto");
  linha(fIdent, pnlIdentificacao, "Produto", DBEdit2, SpeedButton1, txtProduto);
  AdrockDBDateTimeEdit1 = new TDBDateEdit(this, pnlIdentificacao, QStringLiteral("AdrockDBDateTimeEdit1"));
  linha(fIdent, pnlIdentificacao, "Data", AdrockDBDateTimeEdit1);

  DBEdit9 = edit(pnlQuantidade, "DBEdit9");
  linha(fQtde, pnlQuantidade, "Quantidade Prevista", DBEdit9);

  txtPrecoAnterior = texto(pnlPrecos, "txtPrecoAnterior");
  linha(fPrecos, pnlPrecos, "Preço Anterior", txtPrecoAnterior);
  // This caption is a named label, not a text passed to linha, because CarregaLiberacaoTelaPedido
  // has to reach it.
  lblPrecoLiberado = new TLabel(this, pnlPrecos, QStringLiteral("lblPrecoLiberado"), u("Preço Liberado"));
  DBEdit4 = edit(pnlPrecos, "DBEdit4");
  fPrecos->addRow(lblPrecoLiberado, DBEdit4);
  chkVendaLiberada = new TDBCheckBox(this, pnlPrecos, QStringLiteral("chkVendaLiberada"), u("Forçar Venda Liberada"));
  chkVendaLiberada->setHint(u("A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"));
  linha(fPrecos, pnlPrecos, "", chkVendaLiberada);
  txtPrecoCustoAnterior = texto(pnlPrecos, "txtPrecoCustoAnterior");
  linha(fPrecos, pnlPrecos, "Preço Custo Anterior", txtPrecoCustoAnterior);
  cxDBCheckBox1 = new TDBCheckBox(this, pnlPrecos, QStringLiteral("cxDBCheckBox1"), u("Altera Preço Custo"));
  DBEdit8 = edit(pnlPrecos, "DBEdit8");
  linha(fPrecos, pnlPrecos, "Preço Custo Liberado", DBEdit8, cxDBCheckBox1);
  AdrockDBCheckBox1 = new TDBCheckBox(this, pnlPrecos, QStringLiteral("AdrockDBCheckBox1"), u("Altera Comissão"));
  DBEdit7 = edit(pnlPrecos, "DBEdit7");
  linha(fPrecos, pnlPrecos, "Comissão", DBEdit7, AdrockDBCheckBox1);
  txtUsuarioLiberacao = texto(pnlPrecos, "txtUsuarioLiberacao");
  linha(fPrecos, pnlPrecos, "Usuário Liberação", txtUsuarioLiberacao);

  gbAcordoComercial = new TGroupBox(this, ClientArea, QStringLiteral("gbAcordoComercial"), QStringLiteral("Acordo Comercial"));
  // Hidden from the start; CarregaAcordoComercial shows the group only when its query returns an
  // agreement.
  gbAcordoComercial->setVisible(false);
  auto* fAcordo = new QFormLayout(gbAcordoComercial);
  lblDescontoFixo = new TLabel(this, gbAcordoComercial, QStringLiteral("lblDescontoFixo"), QStringLiteral("Desconto Fixo"));
  lblValorDescontoFixo = new TLabel(this, gbAcordoComercial, QStringLiteral("lblValorDescontoFixo"));
  auto* boxDesconto = new QWidget(gbAcordoComercial);
  auto* hDesconto = new QHBoxLayout(boxDesconto);
  hDesconto->setContentsMargins(0, 0, 0, 0);
  // The label was created inside the group box and moves into the row's box here, so that it
  // stands directly before the percent sign.
  lblValorDescontoFixo->setParent(boxDesconto);
  hDesconto->addWidget(lblValorDescontoFixo);
  hDesconto->addWidget(new QLabel(QStringLiteral("%"), boxDesconto));
  chkDescontoAcrescido = new TCheckBox(this, boxDesconto, QStringLiteral("chkDescontoAcrescido"), QStringLiteral("Desconto Acrescido"));
  // Display only: the tick mirrors what the agreement says and the user can't change it.
  chkDescontoAcrescido->setEnabled(false);
  hDesconto->addWidget(chkDescontoAcrescido);
  hDesconto->addStretch();
  fAcordo->addRow(lblDescontoFixo, boxDesconto);
  lblValorTabela = new TLabel(this, gbAcordoComercial, QStringLiteral("lblValorTabela"), QStringLiteral("Valor Tabela"));
  lblValorValorTabela = new TLabel(this, gbAcordoComercial, QStringLiteral("lblValorValorTabela"));
  fAcordo->addRow(lblValorTabela, lblValorValorTabela);
  layout->addWidget(gbAcordoComercial);
  layout->addStretch();
}

// Binds the widgets to their fields and attaches the handlers. The cast yields null when the owner
// is not the price release list; field names are still set then, but no data source is, and the
// first call to lista() throws.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TComponent* owner) : TCF_LiberacaoPrecoDetalhe(owner) {
  // Every field is bound to the list's record set.
  auto* l = dynamic_cast<TF_LiberacaoPreco*>(owner);
  // The pairs of widget and field are held in tables, so a new bound control needs one more entry
  // here besides its creation in the base class. The names must match the list's query exactly,
  // accents and spaces included.
  const struct {
    TDBEdit* edit;
    const char* campo;
  } edits[] = {{DBEdit3, "CODIGO_ENTIDADE_REPRESENTANTE"}, {DBEdit1, "CODIGO_ENTIDADE_CLIENTE"}, {DBEdit5, "Número Tabela"},
               {DBEdit6, "CODIGO_CONDICAO_PAGAMENTO"}, {DBEdit2, "CODIGO_PRODUTO"}, {DBEdit9, "PESO_MINIMO_LIBERACAO"},
               {DBEdit4, "Preço Liberado"}, {DBEdit8, "PRECO_CUSTO_LIBERADO"}, {DBEdit7, "COMISSAO"}};
  const struct {
    TDBText* texto;
    const char* campo;
  } textos[] = {{txtRepresentante, "Representante"}, {txtCliente, "Cliente"}, {txtTabelaPreco, "Tabela Preço"},
                {txtCondicaoPagamento, "Condição Pagamento"}, {txtProduto, "Produto"}, {txtPrecoAnterior, "Preço Anterior"},
                {txtPrecoCustoAnterior, "PRECO_CUSTO_ANTERIOR"}, {txtUsuarioLiberacao, "Usuário Liberação"}};
  const struct {
    TDBCheckBox* caixa;
    const char* campo;
  } caixas[] = {{chkRede, "REDE"}, {chkVendaLiberada, "VENDA_LIBERADA"}, {cxDBCheckBox1, "ALTERA_PRECO_CUSTO"},
                {AdrockDBCheckBox1, "ALTERA_COMISSAO"}};
  for (const auto& e : edits) {
    e.edit->setDataField(u(e.campo));
    if (l)
      e.edit->setDataSource(&l->DS_MainTable);
  }
  for (const auto& t : textos) {
    t.texto->setDataField(u(t.campo));
    if (l)
      t.texto->setDataSource(&l->DS_MainTable);
  }
  for (const auto& c : caixas) {
    // The flags are held as 1 and 0, the same values that CarregaLiberacaoTelaPedido writes as
    // numbers. Checked and unchecked values are set before the box is tied to its field.
    c.caixa->ValueChecked = QStringLiteral("1");
    c.caixa->ValueUnchecked = QStringLiteral("0");
    c.caixa->setDataField(u(c.campo));
    if (l)
      c.caixa->setDataSource(&l->DS_MainTable);
  }
  AdrockDBDateTimeEdit1->setDataField(QStringLiteral("Data"));
  if (l)
    AdrockDBDateTimeEdit1->setDataSource(&l->DS_MainTable);
  FirstTabField = DBEdit3;

  // The exits are where codes are resolved and prices fetched. They are also called directly from
  // code, after a lookup or an order request has written the field, so they must not rely on the
  // user having been in the edit.
  DBEdit3->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
  DBEdit1->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::DBEdit1Exit);
  DBEdit5->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
  DBEdit6->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
  DBEdit2->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
  AdrockDBDateTimeEdit1->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit);
  DBEdit9->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::DBEdit9Exit);
  DBEdit4->OnExit = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::DBEdit4Exit);
  SpeedButton2->OnClick = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::SpeedButton2Click);
  SpeedButton8->OnClick = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::SpeedButton8Click);
  SpeedButton3->OnClick = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::SpeedButton3Click);
  SpeedButton4->OnClick = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::SpeedButton4Click);
  SpeedButton1->OnClick = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::SpeedButton1Click);
  // Key handlers take the key by reference together with the modifiers, so they are attached
  // through lambdas instead of bindHandler.
  DBEdit3->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit3KeyDown(s, k, m); };
  DBEdit1->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
  DBEdit5->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit5KeyDown(s, k, m); };
  DBEdit6->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit6KeyDown(s, k, m); };
  DBEdit2->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit2KeyDown(s, k, m); };
  // These clicks do nothing until FormShow sets Ativo, as alternaCampo returns at once before
  // that.
  AdrockDBCheckBox1->OnClick = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click);
  cxDBCheckBox1->OnClick = bindHandler<TF_LiberacaoPrecoDetalhe>(this, &TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click);
}

// Gives access to the owning list, which supplies the selected company, the decentralised table
// setting and the permission to go outside the bands. It throws instead of returning null, so
// callers use the result without a test.
TF_LiberacaoPreco& TF_LiberacaoPrecoDetalhe::lista() const {
  auto* l = dynamic_cast<TF_LiberacaoPreco*>(Owner());
  if (!l)
    throw Error(u("O editor de liberação de preço não pertence a uma lista de liberações."));
  return *l;
}

// The record set shared with the list, so a value written here is written to the list's current
// record. MainTable must be assigned before any handler runs, since it is dereferenced without a
// test.
zorda::data::Query& TF_LiberacaoPrecoDetalhe::tabela() const { return *MainTable; }

// Prepares the editor for the current record. The numbered steps depend on each other: locks are
// set first, an order request may then fill the fields and lock more of them, and the agreement is
// loaded last from the final values.
void TF_LiberacaoPrecoDetalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  zorda::data::Query& t = tabela();
  // 1. An existing release keeps its identification; a new one is typed.
  const bool novo = t.state() == DataSetState::Insert;
  // The released price, DBEdit4, is left out on purpose of this list: it is what may still be
  // changed on an existing release. The quantity is included, because the previous price may
  // depend on it.
  for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9})
    e->setReadOnly(!novo);
  AdrockDBDateTimeEdit1->setReadOnly(!novo);
  for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1})
    b->setEnabled(novo);
  // 2. The commission and the cost price are typed only when their check box says so.
  Ativo = true;
  const struct {
    TDBCheckBox* caixa;
    TDBEdit* edit;
    const char* campo;
  } pares[] = {{AdrockDBCheckBox1, DBEdit7, "COMISSAO"}, {cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO"}};
  // Repeats what alternaCampo does on a click, because the state of the boxes has to be applied to
  // the edits once at opening, without any click. An unticked box also zeroes its value, but only
  // if the record is open for writing.
  for (const auto& p : pares) {
    if (p.caixa->Checked()) {
      p.edit->setEnabled(true);
      corEdicao(p.edit, true);
      foca(p.edit);
    } else {
      p.edit->setEnabled(false);
      corEdicao(p.edit, false);
      if (editando(t))
        t.fieldByName(u(p.campo)).setAsFloat(0);
    }
  }
  // 3. Pricing by quantity as the release's table says.
  AjustaVariacaoUnidade(t.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger() == 1);
  // 4. A request of order entry.
  if (!vLiberacaoTelaPedido.empty())
    CarregaLiberacaoTelaPedido();
  // 5. An order item's release is only looked at from the list on screen.
  const bool somenteLeitura = lista().isVisible() && !t.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).isNull();
  // Disabling the panels blocks everything inside them at once, whatever the single edits allow.
  // Both conditions are needed: with the list hidden, the release of an order item stays editable.
  for (TPanel* p : {pnlIdentificacao, pnlQuantidade, pnlPrecos})
    p->setEnabled(!somenteLeitura);
  // 6.
  foca(DBEdit3);
  // Comes after step 4, which may have filled in the client, representative and condition that the
  // agreement query is given.
  CarregaAcordoComercial();
}

// Clearing Ativo after the base class has closed makes later check box events harmless:
// alternaCampo then neither moves the focus nor zeroes a field until the next FormShow.
void TF_LiberacaoPrecoDetalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  Ativo = false;
}

// Copies the request of order entry into the record, then locks the identification. For a new
// record each code is written and its exit called at once, because assigning a field from code
// doesn't leave the edit and so would resolve no key or name.
void TF_LiberacaoPrecoDetalhe::CarregaLiberacaoTelaPedido() {
  // Only the first request is used. The caller must have checked that there is one, as FormShow
  // does, because front() on an empty container is undefined.
  const TLiberacaoTelaPedido& p = vLiberacaoTelaPedido.front();
  zorda::data::Query& t = tabela();
  auto f = [&](const char* nome) -> Field& { return t.fieldByName(u(nome)); };
  if (t.state() == DataSetState::Edit) {
    // A release that already exists takes just the new price; its identification, commission and
    // flags stay as stored.
    f("Preço Liberado").setAsFloat(p.PRECO_LIBERADO);
  } else if (t.state() == DataSetState::Insert) {
    // The company goes in first, because the table lookups triggered by the exits below pass
    // CODIGO_EMPRESA to their queries.
    f("CODIGO_EMPRESA").setAsFloat(p.CODIGO_EMPRESA);
    f("CODIGO_ENTIDADE_REPRESENTANTE").setAsFloat(p.CODIGO_REPRESENTANTE);
    DBEdit3Exit(DBEdit3);
    // Once the client's code is in, both entities are present and this exit suggests a table and a
    // condition. The order's own table must therefore be written afterwards, so that it replaces
    // the suggestion.
    f("CODIGO_ENTIDADE_CLIENTE").setAsFloat(p.CODIGO_CLIENTE);
    DBEdit1Exit(DBEdit1);
    // The table's exit also decides whether a payment condition is allowed, which the test on
    // DBEdit6 further down depends on.
    f("Número Tabela").setAsString(p.NUMERO_TABELA);
    DBEdit5Exit(DBEdit5);
    f("CODIGO_PRODUTO").setAsFloat(p.CODIGO_PRODUTO);
    DBEdit2Exit(DBEdit2);
    f("Preço Anterior").setAsFloat(p.PRECO_ANTERIOR);
    f("Preço Liberado").setAsFloat(p.PRECO_LIBERADO);
    f("Data").setAsDateTime(QDateTime(p.DATA, QTime(0, 0)));
    f("COMISSAO").setAsFloat(p.COMISSAO);
    f("ALTERA_COMISSAO").setAsFloat(p.ALTERA_COMISSAO);
    f("PRECO_CUSTO_ANTERIOR").setAsFloat(p.PRECO_CUSTO_ANTERIOR);
    f("PRECO_CUSTO_LIBERADO").setAsFloat(p.PRECO_CUSTO_LIBERADO);
    f("ALTERA_PRECO_CUSTO").setAsFloat(p.ALTERA_PRECO_CUSTO);
    f("VENDA_LIBERADA").setAsFloat(p.VENDA_LIBERADA);
    f("LIBERADO_PRECO_FORA_ALCADA").setAsFloat(p.LIBERADO_PRECO_FORA_ALCADA);
    f("SEQUENCIAL_ITEM_PEDIDO").setAsFloat(p.SEQUENCIAL_ITEM_PEDIDO);
    // The edit is read-only here when the table's price type is "UN", because tabelaExit has then
    // called AtivaCondicaoPagamento(false). Writing the order's condition would refill the fields
    // which that call has just cleared.
    if (!DBEdit6->ReadOnly()) {
      f("SEQUENCIAL_CONDICAO_PAGAMENTO").setAsFloat(p.SEQUENCIAL_CONDICAO_PAGAMENTO);
      f("CODIGO_CONDICAO_PAGAMENTO").setAsString(p.CODIGO_CONDICAO_PAGAMENTO);
      DBEdit6Exit(DBEdit6);
    }
    // Prices the release again now that table, product and condition are known. When a price row
    // is found, it replaces the previous price, previous cost and sale flag copied from the
    // request above.
    AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1);
    // The quantity is written before its exit, which prices once more and takes the quantity into
    // account if the table varies by unit sold.
    f("PESO_MINIMO_LIBERACAO").setAsFloat(p.PESO_MINIMO_LIBERACAO);
    DBEdit9Exit(DBEdit9);
    // The authority check goes last because it compares the released price with the previous
    // price, which the exits before it may have changed.
    DBEdit4Exit(DBEdit4);
    B_Novo->setEnabled(false);
  }
  // From the order only the released price and its companions stay open.
  for (TDBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, DBEdit4}) {
    e->setEnabled(false);
    corEdicao(e, false);
  }
  AdrockDBDateTimeEdit1->setEnabled(false);
  corEdicao(AdrockDBDateTimeEdit1, false);
  for (TSpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1})
    b->setEnabled(false);
  lblPrecoLiberado->setEnabled(true);
  DBEdit4->setEnabled(true);
  chkVendaLiberada->setEnabled(true);
}

// The representative's and the client's exits: the entity code resolves into the stored code; then
// a table and a condition are suggested and the agreement is looked up again.
void TF_LiberacaoPrecoDetalhe::entidadeExit(bool cliente) {
  zorda::data::Query& t = tabela();
  // Three fields belong to each entity: the code the user types, the key that is stored, and the
  // name that is shown. The last two are derived from the first and are set or cleared together.
  Field& codigo = t.fieldByName(cliente ? QStringLiteral("CODIGO_ENTIDADE_CLIENTE") : QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"));
  Field& chave = t.fieldByName(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE"));
  Field& nome = t.fieldByName(cliente ? QStringLiteral("Cliente") : QStringLiteral("Representante"));
  TDBEdit* edit = cliente ? DBEdit1 : DBEdit3;
  // A blank code, even one made only of spaces, wipes the derived key and name, so that no earlier
  // entity stays attached to an empty edit.
  if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) {
    if (editando(t)) {
      chave.clear();
      nome.clear();
    }
  } else if ((cliente || codigo.asFloat() != 0) && zorda::framework::RegistroAlterado(&t)) {
    // Resolves in two hops: the typed code gives ID_ENTIDADE, and that gives the key in the client
    // or representative table. An entity that exists but isn't a client therefore fails the second
    // hop and is reported as not registered. A representative code of 0 skips the lookup; a client
    // code of 0 doesn't.
    const QVariant id = RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"),
                                     QString(), codigo.value());
    // The key column has the same name in the record and in the searched table, so
    // chave.fieldName() serves for both. When the first hop finds nothing, 0 is searched instead
    // of null.
    const QVariant valor =
        RetornaValor(cliente ? QStringLiteral("ZORDA_FIN.CLIENTE") : QStringLiteral("ZORDA_FIN.REPRESENTANTE"),
                     chave.fieldName(), QStringLiteral("ID_ENTIDADE"), QString(), id.isNull() ? QVariant(0) : id);
    if (valor.isNull()) {
      MessageDlg(cliente ? u("Cliente não cadastrado!") : u("Representante não cadastrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // The focus goes back to the edit before Abort, because Abort leaves the handler: the key
      // and name keep their former values and nothing is suggested.
      foca(edit);
      Abort();
    }
    chave.setValue(valor);
    nome.setValue(RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("ID_ENTIDADE"), QString(), id));
    // An inactive entity stops the exit before the suggestions and the agreement lookup. The key
    // and name have already been written at this point.
    if (zorda::framework::EntidadeAtiva(id.toDouble()) != 1) {
      MessageDlg(cliente ? u("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
                         : u("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  // Reached for an unchanged or blank code too. SugereTabelaCondicao makes its own checks, while
  // the agreement has to be read again because a cleared client or representative may end it.
  SugereTabelaCondicao();
  CarregaAcordoComercial();
}

// Only a release being typed takes suggestions: an existing one keeps the table and condition it was
// released for (its identification is locked, and the save would re-price it from another table).
void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
  zorda::data::Query& t = tabela();
  if (t.state() != DataSetState::Insert)
    return;
  // A field holding only spaces counts as missing, just as in entidadeExit.
  auto presente = [&](const char* c) {
    const Field& f = t.fieldByName(QLatin1String(c));
    return !f.isNull() && !f.asString().trimmed().isEmpty();
  };
  if (!presente("CODIGO_ENTIDADE_CLIENTE") || !presente("CODIGO_ENTIDADE_REPRESENTANTE"))
    return;
  // The table comes first: the permitted conditions are read for the client together with the
  // table chosen here.
  SugereTabelaPreco();
  SugereCondicaoPagamento();
}

// Looks for a table among the client's own first and takes the first row. Only if the record still
// has no table number are the representative's tables tried.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
  zorda::data::Query& t = tabela();
  auto f = [&](const char* nome) -> Field& { return t.fieldByName(u(nome)); };
  // Key, number and description are copied together, so the stored key can't disagree with the
  // number and name on screen.
  auto toma = [&](zorda::data::Query& q) {
    f("SEQUENCIAL_TABELA_PRECO").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
    f("Número Tabela").setValue(q.fieldByName(QStringLiteral("NUMERO_TABELA")).value());
    f("Tabela Preço").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
  };
  const int descentralizada = lista().tabelaPrecoDescentralizada();
  auto doCliente = zorda::framework::novaQuery(QLatin1String(sql::kTabelasDoCliente));
  doCliente->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(f("CODIGO_CLIENTE").asFloat());
  doCliente->paramByName(QStringLiteral("DESCENTRALIZADA")).setAsInteger(descentralizada);
  doCliente->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(f("CODIGO_EMPRESA").asFloat());
  doCliente->open();
  if (!doCliente->isEmpty())
    toma(*doCliente);
  // Tests the field and not the query, so a number that was already there also ends the search,
  // even when the client has no table of its own.
  if (!f("Número Tabela").asString().trimmed().isEmpty() || f("CODIGO_REPRESENTANTE").isNull())
    return;
  auto doRepresentante = zorda::framework::novaQuery(QLatin1String(sql::kTabelasDoRepresentante));
  doRepresentante->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setAsFloat(f("CODIGO_REPRESENTANTE").asFloat());
  doRepresentante->paramByName(QStringLiteral("DESCENTRALIZADA")).setAsInteger(descentralizada);
  doRepresentante->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(f("CODIGO_EMPRESA").asFloat());
  doRepresentante->open();
  // The representative's table is taken only if there is no choice to make. With one table it is
  // filled in; with two or more the edit stays empty for the user to decide.
  if (doRepresentante->recordCount() == 1)
    toma(*doRepresentante);
}

// Picks the condition to propose: a sole permitted one is taken even if it isn't the main one;
// among several, the first marked principal wins. Three conditions with none marked give no
// suggestion, and the record keeps what it had.
void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
  zorda::data::Query& t = tabela();
  const QList<CondicaoPermitida> condicoes = condicoesPermitidas(*t.connection(), t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat(),
                                                                 t.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat());
  // Points into condicoes, so that list must stay alive and unchanged until the last use below.
  const CondicaoPermitida* escolhida = nullptr;
  if (condicoes.size() == 1)
    escolhida = &condicoes.front();
  else
    for (const CondicaoPermitida& c : condicoes)
      if (c.principal) {
        escolhida = &c;
        break;
      }
  if (!escolhida)
    return;
  t.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsString(escolhida->codigo);
  t.fieldByName(u("Condição Pagamento")).setAsString(escolhida->descricao);
  // The permitted condition is identified by its code, so the key to store is looked up from that
  // code.
  t.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), escolhida->codigo));
}

// Looks for an agreement for the company, client, representative and condition, and shows its
// discount and the resulting price. The group is hidden first, so each early return leaves it
// hidden.
void TF_LiberacaoPrecoDetalhe::CarregaAcordoComercial() {
  gbAcordoComercial->setVisible(false);
  zorda::data::Query& t = tabela();
  if (!t.isActive())
    return;
  auto q = zorda::framework::novaQuery(QLatin1String(sql::kAcordoComercial));
  // The company is the one selected in the list, not the CODIGO_EMPRESA of the record.
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(lista().empresaSelecionada());
  for (const char* c : {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
    q->paramByName(QLatin1String(c)).setAsFloat(t.fieldByName(QLatin1String(c)).asFloat());
  q->open();
  if (q->isEmpty()) {
    // The remembered discount is reset too, because DBEdit2Exit recalculates the shown price from
    // these two members without running this query again.
    acordoAcrescido_ = 0;
    acordoDesconto_ = 0;
    return;
  }
  acordoDesconto_ = q->fieldByName(QStringLiteral("DESCONTO_INSTRUCAO")).asFloat();
  acordoAcrescido_ = q->fieldByName(QStringLiteral("DESCONTO_INSTRUCAO_ACRESCIDO")).asInteger();
  gbAcordoComercial->setVisible(true);
  lblValorDescontoFixo->setCaption(zorda::printing::formatNumber(acordoDesconto_, QStringLiteral("##0.00")));
  chkDescontoAcrescido->setChecked(acordoAcrescido_ == 1);
  ExibeValorTabela(acordoAcrescido_, acordoDesconto_, t.fieldByName(u("Preço Anterior")).asFloat());
}

void TF_LiberacaoPrecoDetalhe::ExibeValorTabela(int acrescido, double desconto, double preco) {
  // The price less the agreed discount, to the cent with halves to even from its exact decimal.
  const ora::Exact p = ora::Exact::fromNumber(preco);
  // With 2.50 and a discount of 3, the exact result is 2.425, which rounds to the even cent, 2.42,
  // and is shown with four decimals as 2.4200. In binary floating point the half could fall on
  // either side. If acrescido isn't 1, the price is shown without discount or rounding to the
  // cent.
  const double valor =
      acrescido == 1 ? (p - p * ora::Exact::fromNumber(desconto) * ora::Exact::fromUnits(1, 2)).rounded(2, ora::Rounding::HalfEven).toDouble()
                     : preco;
  lblValorValorTabela->setCaption(zorda::printing::formatNumber(valor, QStringLiteral("##,###,##0.0000")));
}

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(TComponent*) { entidadeExit(false); }
void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(TComponent*) { entidadeExit(true); }

// A blank number clears the table's key and description, "0" is left without a lookup, and another
// number goes to tabelaExit when RegistroAlterado says so. The agreement is read again afterwards
// because tabelaExit may have cleared the condition it depends on.
void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(TComponent*) {
  zorda::data::Query& t = tabela();
  Field& numero = t.fieldByName(u("Número Tabela"));
  const QString texto = numero.asString().trimmed();
  if (texto.isEmpty()) {
    if (editando(t)) {
      t.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).clear();
      t.fieldByName(u("Tabela Preço")).clear();
    }
  } else if (texto != QLatin1String("0") && zorda::framework::RegistroAlterado(&t)) {
    tabelaExit(numero);
  }
  CarregaAcordoComercial();
}

// Resolves a table number within the record's company and the decentralised setting, then applies
// the table's two rules: whether a payment condition is allowed and whether the price varies with
// the quantity.
void TF_LiberacaoPrecoDetalhe::tabelaExit(Field& numero) {
  zorda::data::Query& t = tabela();
  auto q = zorda::framework::novaQuery(QLatin1String(sql::kTabelaPorNumero));
  q->paramByName(QStringLiteral("NUMERO_TABELA")).setValue(numero.value());
  q->paramByName(QStringLiteral("DESCENTRALIZADA")).setAsInteger(lista().tabelaPrecoDescentralizada());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q->open();
  if (q->isEmpty()) {
    MessageDlg(u("Tabela de preço não cadastrada!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // As in entidadeExit, the focus is returned before Abort, and the former key and description
    // stay untouched.
    foca(DBEdit5);
    Abort();
  }
  t.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
  t.fieldByName(u("Tabela Preço")).setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
  // A table of price type "UN" takes no payment condition; other types, an empty one included,
  // allow it.
  AtivaCondicaoPagamento(q->fieldByName(QStringLiteral("TIPO_PRECO")).asString() != QLatin1String("UN"));
  AjustaVariacaoUnidade(q->fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger() == 1);
}

// Opens or locks the payment condition edit along with its lookup button. Locking also empties the
// condition, so that none is stored for a table that doesn't take one.
void TF_LiberacaoPrecoDetalhe::AtivaCondicaoPagamento(bool permitida) {
  zorda::data::Query& t = tabela();
  if (!permitida) {
    // Unlike the other handlers, which skip the clearing while browsing, this one puts the record
    // into edit so the condition is certain to be removed.
    if (!editando(t))
      t.edit();
    for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
      t.fieldByName(u(c)).clear();
    // CarregaLiberacaoTelaPedido reads this read-only state to know that the condition must not be
    // filled in.
    DBEdit6->setReadOnly(true);
    corEdicao(DBEdit6, false, "clMenu");
    SpeedButton4->setEnabled(false);
  } else {
    DBEdit6->setReadOnly(false);
    corEdicao(DBEdit6, true);
    SpeedButton4->setEnabled(true);
  }
}

void TF_LiberacaoPrecoDetalhe::AjustaVariacaoUnidade(bool variacao) {
  // Remembered even if the record can't be written, since AdrockDBDateTimeEdit1Exit reads this
  // member, not the field, to decide whether the quantity counts in the price.
  variacaoUnidade_ = variacao;
  zorda::data::Query& t = tabela();
  if (!editando(t))
    return;
  // Without variation by unit a minimum quantity has no effect on the price, so it is removed and
  // not stored.
  if (!variacao)
    t.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO")).clear();
  t.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).setAsInteger(variacao ? 1 : 0);
}

// Resolves the condition's code and then checks it against the client and table. A blank code is
// accepted and just clears the condition.
void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(TComponent*) {
  zorda::data::Query& t = tabela();
  Field& codigo = t.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
  auto limpa = [&] {
    for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
      t.fieldByName(u(c)).clear();
  };
  const QString texto = codigo.asString().trimmed();
  if (texto.isEmpty()) {
    if (editando(t))
      limpa();
    CarregaAcordoComercial();
    return;
  }
  if (texto != QLatin1String("0") && zorda::framework::RegistroAlterado(&t)) {
    auto q = zorda::framework::novaQuery(QLatin1String(sql::kCondicaoPorCodigo));
    q->paramByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsString(texto);
    q->open();
    // The columns are read by position, so kCondicaoPorCodigo must keep the key first and the
    // description second. An unknown code sets both to null and goes on to the check below.
    t.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).setValue(q->isEmpty() ? QVariant() : q->field(0).value());
    t.fieldByName(u("Condição Pagamento")).setValue(q->isEmpty() ? QVariant() : q->field(1).value());
  }
  // This check is outside the lookup's test, so it also runs for an unchanged code: a condition
  // accepted earlier may no longer suit a client or table changed since.
  if (!condicaoPermitida(*t.connection(), t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat(),
                         t.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat(),
                         t.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat())) {
    MessageDlg(u("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    // The refused condition is removed before Abort; otherwise its key would remain in the record
    // after the message.
    limpa();
    Abort();
  }
  CarregaAcordoComercial();
}

// Turns the product code into its key and description, then prices the release. The lookup runs on
// each exit with a code, with no RegistroAlterado test.
void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(TComponent*) {
  zorda::data::Query& t = tabela();
  Field& codigo = t.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
  if (!codigo.asString().trimmed().isEmpty()) {
    const QVariant seq = RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                      QStringLiteral("CODIGO_PRODUTO"), QString(), codigo.value());
    if (seq.isNull()) {
      MessageDlg(u("Produto não cadastrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      foca(DBEdit2);
      Abort();
    }
    t.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(seq);
    t.fieldByName(QStringLiteral("Produto"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                               QString(), seq));
  } else if (editando(t)) {
    t.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).clear();
    t.fieldByName(QStringLiteral("Produto")).clear();
  }
  AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1);
  // The previous price may just have changed, so the agreement's price is recalculated with the
  // discount already remembered, which saves a query.
  ExibeValorTabela(acordoAcrescido_, acordoDesconto_, t.fieldByName(u("Preço Anterior")).asFloat());
}

// The common pricing step, called after the product, date or quantity edit is left and by the
// order request. It reads the table price and fills in the previous price, previous cost and sale
// flag.
void TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit(TComponent*) {
  zorda::data::Query& t = tabela();
  // An existing release keeps the prices recorded when it was made; only a new one is priced from
  // the table.
  if (t.state() != DataSetState::Insert)
    return;
  auto f = [&](const char* nome) -> Field& { return t.fieldByName(u(nome)); };
  // The quantity is passed only if the table varies by unit sold; otherwise 0 goes in, whatever
  // PESO_MINIMO_LIBERACAO holds.
  const auto preco = precoTabela(*t.connection(), f("SEQUENCIAL_TABELA_PRECO").asFloat(), f("SEQUENCIAL_PRODUTO").asFloat(),
                                 f("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(),
                                 variacaoUnidade_ ? f("PESO_MINIMO_LIBERACAO").asFloat() : 0);
  // With no price row the three fields keep their present values.
  if (!preco)
    return;
  // A row may exist without a price. The field is then cleared, not set to 0, and DBEdit4Exit
  // treats that null as nothing to compare with.
  if (preco->preco)
    f("Preço Anterior").setAsFloat(*preco->preco);
  else
    f("Preço Anterior").clear();
  f("PRECO_CUSTO_ANTERIOR").setAsFloat(preco->precoCusto);
  f("VENDA_LIBERADA").setValue(preco->vendaLiberada);
}

void TF_LiberacaoPrecoDetalhe::DBEdit9Exit(TComponent*) { AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1); }

// Warns when the released price is lower than the user's authority allows. It only shows a
// message: the value stays in the field and the focus may move on.
void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(TComponent*) {
  zorda::data::Query& t = tabela();
  const Field& anterior = t.fieldByName(u("Preço Anterior"));
  const double liberado = t.fieldByName(u("Preço Liberado")).asFloat();
  // Only a reduction is checked. With a previous price of 10.00, releasing 10.00 or 11.00 returns
  // here, while 9.00 goes on to the bands.
  if (anterior.isNull() || anterior.asFloat() <= liberado)
    return;
  const DecisaoAlcada d = verificaAlcada(faixasDoUsuario(*t.connection()), lista().permiteForaDasFaixas(), anterior.asFloat(), liberado);
  // Other outcomes than a refusal are passed over silently at this point.
  if (d.alcada == Alcada::Recusada)
    MessageDlg(d.mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

// A lookup: the field focused first; a chosen row goes into the field and its exit runs.
void TF_LiberacaoPrecoDetalhe::pesquisa(TDBEdit* edit, const QString& sqlPesquisa, const std::vector<std::pair<QString, QVariant>>& valores,
                                        int defaultField, int defaultOperator, const char* campo,
                                        void (TF_LiberacaoPrecoDetalhe::*saida)(TComponent*), const QString& ordem) {
  // Focusing the edit first makes the widget that had the focus lose it, so its own exit can run
  // before the search reads or changes anything more.
  foca(edit);
  // The value is taken from column 2 for the payment condition, whose SELECT lists the description
  // before the code, and from column 1 for the others. The string_view makes this a comparison of
  // text; two plain char pointers would be compared by address.
  const QVariant r =
      zorda::framework::F_PesquisaGlobal5->Open(sqlPesquisa, valores, campo == std::string_view("CODIGO_CONDICAO_PAGAMENTO") ? 2 : 1,
                                                defaultField, defaultOperator, zorda::framework::pgWordSearch, ordem);
  // Without a chosen row the record isn't put into edit and the exit isn't run.
  if (r.isNull() || !r.isValid())
    return;
  zorda::data::Query& t = tabela();
  if (!editando(t))
    t.edit();
  // The exit is run by hand below, because writing the field from code resolves no key or name.
  t.fieldByName(u(campo)).setValue(r);
  (this->*saida)(edit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click(TComponent*) {
  pesquisa(DBEdit3, QString::fromUtf8(sql::kPesquisaRepresentantes), {}, 2, 3, "CODIGO_ENTIDADE_REPRESENTANTE",
           &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
}

// Passes the representative already in the record, so the search is narrowed to that
// representative's clients. The parameter values are read before pesquisa moves the focus.
void TF_LiberacaoPrecoDetalhe::SpeedButton8Click(TComponent*) {
  pesquisa(DBEdit1, QString::fromUtf8(sql::kPesquisaClientesDoRepresentante),
           {{QStringLiteral("CODIGO_REPRESENTANTE"), tabela().fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).asFloat()}}, 2, 3,
           "CODIGO_ENTIDADE_CLIENTE", &TF_LiberacaoPrecoDetalhe::DBEdit1Exit, QStringLiteral("Fantasia"));
}

// The search is given the representative, the decentralised setting and the company selected in
// the list.
void TF_LiberacaoPrecoDetalhe::SpeedButton3Click(TComponent*) {
  pesquisa(DBEdit5, QString::fromUtf8(sql::kPesquisaTabelasDoRepresentante),
           {{QStringLiteral("CODIGO_REPRESENTANTE"), tabela().fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).asFloat()},
            {QStringLiteral("DESCENTRALIZADA"), lista().tabelaPrecoDescentralizada()},
            {QStringLiteral("CODIGO_EMPRESA"), lista().empresaSelecionada()}},
           1, 3, "Número Tabela", &TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click(TComponent*) {
  // Wraps the shared query of permitted conditions, so the search offers conditions for the same
  // client and table that DBEdit6Exit then checks. DISTINCT drops repeated pairs of description
  // and code.
  pesquisa(DBEdit6,
           QStringLiteral("SELECT DISTINCT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM (") +
               sqlCondicoesPermitidas() + QStringLiteral(")"),
           {{QStringLiteral("CLIENTE"), tabela().fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()},
            {QStringLiteral("TABELA"), tabela().fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat()}},
           1, 3, "CODIGO_CONDICAO_PAGAMENTO", &TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
}

// The products offered depend on the table in the record, so the table should be filled in before
// this search.
void TF_LiberacaoPrecoDetalhe::SpeedButton1Click(TComponent*) {
  pesquisa(DBEdit2, QString::fromUtf8(sql::kPesquisaProdutosDaTabela),
           {{QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabela().fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat()}}, 2, 1,
           "CODIGO_PRODUTO", &TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
}

namespace {
// F3 works as a click on the lookup button, but only while the button is enabled. Without that
// test the key would open a search on an existing release, or for a condition the table doesn't
// take.
void f3(int key, TSpeedButton* b) {
  if (key == VK_F3 && b->isEnabled())
    b->Click();
}
}  // namespace

// Each edit passes the button beside it. The key goes to f3 by value, so it is not consumed and
// remains available to later handling.
void TF_LiberacaoPrecoDetalhe::DBEdit3KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) { f3(Key, SpeedButton2); }
void TF_LiberacaoPrecoDetalhe::DBEdit1KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) { f3(Key, SpeedButton8); }
void TF_LiberacaoPrecoDetalhe::DBEdit5KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) { f3(Key, SpeedButton3); }
void TF_LiberacaoPrecoDetalhe::DBEdit6KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) { f3(Key, SpeedButton4); }
void TF_LiberacaoPrecoDetalhe::DBEdit2KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) { f3(Key, SpeedButton1); }

// Opens or locks the value that belongs to a check box. Unticking stores 0, so a commission or
// cost typed earlier doesn't survive behind a locked edit.
void TF_LiberacaoPrecoDetalhe::alternaCampo(TDBCheckBox* caixa, TDBEdit* edit, const char* campo) {
  // Check box events outside the time between FormShow and FormClose are ignored, as they would
  // otherwise move the focus or zero a stored value.
  if (!Ativo)
    return;
  if (caixa->Checked()) {
    edit->setEnabled(true);
    corEdicao(edit, true);
    foca(edit);
  } else {
    edit->setEnabled(false);
    corEdicao(edit, false);
    zorda::data::Query& t = tabela();
    if (editando(t))
      t.fieldByName(u(campo)).setAsFloat(0);
  }
}

void TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click(TComponent*) { alternaCampo(AdrockDBCheckBox1, DBEdit7, "COMISSAO"); }
void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click(TComponent*) { alternaCampo(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO"); }

namespace {

// A release of the demo company opened for change, as the list opens it.
const ScreenRegistration registro({QStringLiteral("TF_LiberacaoPrecoDetalhe"),
                                   {QStringLiteral("ID_LIBERACAO_PRECO")},
                                   {QStringLiteral("1")},
                                   [](const QStringList& k) {
                                     auto* lista = zorda::ui::create<TF_LiberacaoPreco>(TApplication::current());
                                     // The global pointer is set for the time this screen is open,
                                     // so code that reaches the list through it finds this
                                     // instance.
                                     F_LiberacaoPreco = lista;
                                     struct Libera {
                                       TF_LiberacaoPreco* l;
                                       // Runs on every way out, including the error thrown below.
                                       // The global is cleared before the list is freed, so it
                                       // doesn't point to a destroyed object.
                                       ~Libera() {
                                         F_LiberacaoPreco = nullptr;
                                         l->Free();
                                       }
                                     } libera{lista};
                                     const double id = screenKeyNumber(k[0]);
                                     // The list works on one company at a time, so the release's
                                     // company has to be found before the list can be searched.
                                     const QVariant empresa = RetornaValor(QStringLiteral("ZORDA_VEN.LIBERACAO_PRECO"),
                                                                           QStringLiteral("CODIGO_EMPRESA"),
                                                                           QStringLiteral("ID_LIBERACAO_PRECO"), QString(), id);
                                     if (empresa.isNull())
                                       throw Error(u("Liberação de preço %1 não encontrada.").arg(k[0]));
                                     // The order matters: the company is selected, the search
                                     // loads its releases, locate moves to the wanted one, and
                                     // only then is the editor opened on the current record.
                                     lista->DBLookupComboBox1->setKeyValue(empresa);
                                     lista->B_LocalizaClick(lista->B_Localiza);
                                     lista->MainTable->locate(QStringLiteral("ID_LIBERACAO_PRECO"), id);
                                     // The change button is passed as the sender to the handler
                                     // shared with the new button, so that the release is opened
                                     // for change and not a new one started.
                                     lista->B_NovoClick(lista->B_Altera);
                                   }});

}  // namespace

}  // namespace zorda::sales::returns
