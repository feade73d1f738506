/*
 * Runs the dialog that edits one item of a purchase invoice, on the item dataset that the invoice
 * editor in cabecalho_ owns. FormShow loads the row, sets up old/new pairs of the watched values
 * and decides what can be typed. From then on the enter handler of an edit keeps the value found,
 * and its exit handler recomputes goods value, item total, unit cost and taxes, in that
 * dependency. A value that differs from the kept one also withdraws the manual tax releases before
 * the taxes run again. FormClose settles unsaved work, and abreItem() reaches the same dialog from
 * a registered screen key.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/data/currency.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/ItemEntradaDesconto.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchasing/inbound/TributacaoItemEntrada.h"
#include "purchasing/inbound/ValidaTributacaoItemEntrada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;

namespace {

// Backgrounds of an edit that is off and of one that is on. habilita() uses the pair as it stands,
// while estado() takes the white from here and the other colour from its caller.
const QString kMenu = QStringLiteral("background-color: #f0f0f0");
const QString kBranco = QStringLiteral("background-color: white");

// Redonda() reads the result by position, so the rounded value has to stay the first column.
constexpr const char* kRedonda = "select /*PRG #1757*/ round(:valor,:casas_decimais) valor from dual";
constexpr const char* kFatorConversao =
    "SELECT /*PRG #1757*/ zorda_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual";
// C.* already brings the three flags under their own names, so the null-free copies need other
// names, hence the trailing underscore. Code that reads the plain names must still handle null, as
// the categoria lambda in FormShow does.
constexpr const char* kCategoria = R"(SELECT /*PRG #1757*/ C.*, NVL(C.CONTROLE_PATRIMONIAL, 0) CONTROLE_PATRIMONIAL_,
  NVL(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO_, NVL(C.NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS_
FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";
// Units come through the material's conversion rows, so a unit without a conversion for this
// material is not offered, and a material without conversions gives an empty list.
constexpr const char* kUnidade = R"(SELECT /*PRG #1757*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO
FROM ZORDA_MAT.UNIDADE_MEDIDA U JOIN ZORDA_MAT.CONVERSAO_UNIDADE C ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
WHERE C.CODIGO_MATERIAL = :material
ORDER BY U.CODIGO_UNIDADE_MEDIDA)";
// Pairs an invoice with the goods reception of the same company, number and series, and keeps the
// pairs where an invoice item and a reception item share a warehouse. The numbers are compared as
// text on both sides, so the join does not depend on the two columns having the same type.
constexpr const char* kValidaNotaAlmoxarifado = R"(SELECT /*PRG #1757*/ R.ID_RECEPCAO_PRODUTO, IR.CODIGO_ALMOXARIFADO ALMOXARIFADO_RECEPCAO,
  N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR, N.DATA_EMISSAO, I.CODIGO_MATERIAL,
  A.NOME NOME_ALMOXARIFADO
FROM ZORDA_VEN.RECEPCAO_PRODUTO R
  JOIN ZORDA_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
  JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND TO_CHAR(N.NOTA_ENTRADA) = TO_CHAR(R.NUMERO_NOTA_ENTRADA)
   AND N.SERIE = R.SERIE
  JOIN ZORDA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_ALMOXARIFADO = IR.CODIGO_ALMOXARIFADO
  JOIN ZORDA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = IR.CODIGO_ALMOXARIFADO
WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.NOTA_ENTRADA = :NOTA_ENTRADA AND N.SERIE = :SERIE AND N.CODIGO_FORNECEDOR = :ENTIDADE)";
// Return reports of the invoice whose order items ship loose.
constexpr const char* kItemPedidoBO = R"(SELECT /*PRG #1757*/ BI.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IP.MODO_EMBARQUE = 'L')";

// Builds a data-bound control whose constructor takes owner, parent and name, and binds it to one
// column. The check boxes also need a caption in their constructor, which is why they are built by
// hand further down.
template <class T>
T* dbControl(TComponent* owner, QWidget* parent, const char* name, zorda::data::DataSource* ds, const char* field) {
  auto* c = new T(owner, parent, QLatin1String(name));
  c->setDataSource(ds);
  c->setDataField(QLatin1String(field));
  return c;
}

const QString kBordaInativa = QStringLiteral("background-color: #f4f7fc");

// Switches any widget on or off and recolours it, with the caller choosing the colour of the
// disabled state. The read-only flag is left alone, so an enabled edit can still refuse typing.
void estado(QWidget* e, bool ligado, const QString& desligado) {
  e->setEnabled(ligado);
  e->setStyleSheet(ligado ? kBranco : desligado);
}

// The fixed-colour variant for edits: white when on, grey when off. Like estado() it does not
// change the read-only flag, and podeSair() tests both properties.
void habilita(TDBEdit* e, bool sim) {
  e->setEnabled(sim);
  e->setStyleSheet(sim ? kBranco : kMenu);
}

}  // namespace

// The result is the rounded value only for two places; other precisions come back scaled by
// 10^(Casas-2). With Casas 2, 1.695 rounds to 1.70, that is 170 units, and returns 1.70. With
// Casas 3, 1.6955 rounds to 1.696, that is 1696 units, and returns 16.96. A caller that asks for
// anything but two places has to expect this scale. The first branch serves precisions finer than
// Currency can hold and gives the same scale through exact decimals.
double RedondaValores(unsigned char Casas, double Vr) {
  // The processor's default rounding: halves to even, on the written decimal; the rounded units of
  // 10^-Casas are read as hundredths.
  if (Casas > zorda::data::Currency::kPlaces)
    return (ora::Exact::fromComputed(Vr).rounded(Casas, ora::Rounding::HalfEven) * ora::Exact::fromUnits(1, 2 - int(Casas))).toDouble();
  const zorda::data::Currency r = zorda::data::Currency::fromComputed(Vr, zorda::data::Currency::Rounding::HalfEven, Casas);
  qint64 unidades = r.scaled();
  // Drops the places that Currency carries beyond Casas. The value was already rounded to Casas,
  // so the digits removed are zeros and the integer division loses nothing.
  for (int i = Casas; i < zorda::data::Currency::kPlaces; ++i)
    unidades /= 10;
  return double(unidades) / 100;
}

// Builds the controls in code, binds them, creates the tabs and then wires the events. cabecalho_
// must be a live invoice editor, because its item query supplies both the data and the connection
// of the queries here. The handlers are attached at the end, after the cria... calls, so building
// and binding the controls above cannot start a recalculation through them.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Detalhes Item Entrada"));
  resize(980, 515);
  // The edits are bound through this source to the invoice editor's own item query, not to a copy.
  // What is typed here is therefore at once the current row that cabecalho_ works with.
  DS_Item_Entrada.setDataSet(&cabecalho_->Q_Item_Entrada);
  zorda::data::DataSource* ds = &DS_Item_Entrada;
  auto* raiz = new QVBoxLayout(ClientArea);
  Panel1 = new TPanel(this, ClientArea, QStringLiteral("Panel1"));
  raiz->addWidget(Panel1);
  auto* lp = new QVBoxLayout(Panel1);
  pnlCodigo = new TPanel(this, Panel1, QStringLiteral("pnlCodigo"));
  lp->addWidget(pnlCodigo);
  auto* gc = new QGridLayout(pnlCodigo);
  pnlCodigoProduto = new TPanel(this, pnlCodigo, QStringLiteral("pnlCodigoProduto"));
  auto* linhaCodigo = new QHBoxLayout;
  gc->addLayout(linhaCodigo, 0, 0, 1, 3);
  linhaCodigo->addWidget(pnlCodigoProduto);
  auto* gp = new QGridLayout(pnlCodigoProduto);
  gp->addWidget(new TLabel(this, pnlCodigoProduto, QStringLiteral("lblCodigo"), QStringLiteral("Código Produto")), 0, 0);
  DBEdit1 = dbControl<TDBEdit>(this, pnlCodigoProduto, "DBEdit1", ds, "CODIGO_MATERIAL");
  gp->addWidget(DBEdit1, 1, 0);
  b_fornecedor = new TSpeedButton(this, pnlCodigoProduto, QStringLiteral("b_fornecedor"), QStringLiteral("..."));
  gp->addWidget(b_fornecedor, 1, 1);
  DBText1 = dbControl<TDBText>(this, pnlCodigoProduto, "DBText1", ds, "NOME_MATERIAL");
  gp->addWidget(DBText1, 1, 2);
  pnlNotaSaida = new TPanel(this, pnlCodigo, QStringLiteral("pnlNotaSaida"));
  linhaCodigo->addWidget(pnlNotaSaida);
  auto* gn = new QGridLayout(pnlNotaSaida);
  gn->addWidget(new TLabel(this, pnlNotaSaida, QStringLiteral("lblNotaRemessa"), QStringLiteral("Nota Remessa")), 0, 0);
  edtNotaRemessa = dbControl<TDBEdit>(this, pnlNotaSaida, "edtNotaRemessa", ds, "NOTA_REMESSA");
  gn->addWidget(edtNotaRemessa, 1, 0);
  btnNotaRemessa = new TSpeedButton(this, pnlNotaSaida, QStringLiteral("btnNotaRemessa"), QStringLiteral("..."));
  gn->addWidget(btnNotaRemessa, 1, 1);
  pnlNotaSaida->setVisible(false);
  pnlFabricante = new TPanel(this, pnlCodigo, QStringLiteral("pnlFabricante"));
  linhaCodigo->addWidget(pnlFabricante);
  auto* gf = new QGridLayout(pnlFabricante);
  gf->addWidget(new TLabel(this, pnlFabricante, QStringLiteral("lblFabricante"), QStringLiteral("Código Fabricante")), 0, 0);
  Edit1 = new TEdit(this, pnlFabricante, QStringLiteral("Edit1"));
  gf->addWidget(Edit1, 1, 0);
  pnlAplicacaoDireta = new TPanel(this, pnlCodigo, QStringLiteral("pnlAplicacaoDireta"));
  linhaCodigo->addWidget(pnlAplicacaoDireta);
  auto* ga = new QVBoxLayout(pnlAplicacaoDireta);
  cbTipoAplicacao = new TDBCheckBox(this, pnlAplicacaoDireta, QStringLiteral("cbTipoAplicacao"), QStringLiteral("Aplicação Direta"));
  cbTipoAplicacao->setDataSource(ds);
  cbTipoAplicacao->setDataField(QStringLiteral("APLICACAO_DIRETA"));
  cbTipoAplicacao->ValueChecked = QStringLiteral("1");
  cbTipoAplicacao->ValueUnchecked = QStringLiteral("0");
  ga->addWidget(cbTipoAplicacao);
  linhaCodigo->addStretch(1);
  gc->addWidget(new TLabel(this, pnlCodigo, QStringLiteral("lblDetalhes"), QStringLiteral("Detalhes")), 2, 0);
  DBMemo1 = dbControl<TDBMemo>(this, pnlCodigo, "DBMemo1", ds, "DETALHES");
  gc->addWidget(DBMemo1, 3, 0, 1, 3);

  pnlValores = new TPanel(this, Panel1, QStringLiteral("pnlValores"));
  lp->addWidget(pnlValores);
  auto* gv = new QGridLayout(pnlValores);
  int col = 0;
  // Puts a label in row 0 and its edit in row 1 of the same grid column, then moves to the next
  // column. The label is named "lbl" plus the edit's name. Controls placed between calls have to
  // advance col themselves, as the warehouse button and name do, or the next edit would land on
  // top of them.
  const auto edita = [&](const char* nome, const char* coluna, const char* rotulo) {
    gv->addWidget(new TLabel(this, pnlValores, QStringLiteral("lbl") + QLatin1String(nome), QString::fromUtf8(rotulo)), 0, col);
    auto* e = dbControl<TDBEdit>(this, pnlValores, nome, ds, coluna);
    gv->addWidget(e, 1, col++);
    return e;
  };
  DBEdit11 = edita("DBEdit11", "CODIGO_ALMOXARIFADO", "Almoxarifado");
  b_almoxarifado = new TSpeedButton(this, pnlValores, QStringLiteral("b_almoxarifado"), QStringLiteral("..."));
  gv->addWidget(b_almoxarifado, 1, col++);
  DBText3 = dbControl<TDBText>(this, pnlValores, "DBText3", ds, "NOME_ALMOXARIFADO");
  gv->addWidget(DBText3, 1, col++);
  DBEdit13 = edita("DBEdit13", "QUANTIDADE_CONVERSAO", "Quantidade Compra");
  gv->addWidget(new TLabel(this, pnlValores, QStringLiteral("lblDBLookupComboBox1"), QStringLiteral("Unidade")), 0, col);
  DBLookupComboBox1 = dbControl<TDBLookupComboBox>(this, pnlValores, "DBLookupComboBox1", ds, "CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
  DBLookupComboBox1->setListSource(&DS_Unidade);
  gv->addWidget(DBLookupComboBox1, 1, col++);
  DBTxtQdtEstoque = edita("DBTxtQdtEstoque", "QUANTIDADE_UND", "Quantidade Estoque");
  DBEdit19 = edita("DBEdit19", "QUANTIDADE_CAIXA", "Quantidade Caixas / Peças");
  // Found by the name that edita() has just composed, so renaming DBEdit19 would leave this
  // pointer null. FormShow tests it before use.
  lblQuantidadeCaixa = findChild<TLabel*>(QStringLiteral("lblDBEdit19"));
  DBEdit3 = edita("DBEdit3", "VALOR_UNITARIO_ITEM", "Valor Unitário");
  DBEdit12 = edita("DBEdit12", "PERCENTUAL_DESCONTO_ITEM", "Desconto %");
  DBEdit17 = edita("DBEdit17", "VALOR_DESCONTO_ITEM", "Desconto");
  DBEdit14 = edita("DBEdit14", "VALOR_MERCADORIA", "Valor Total");
  DBEdit15 = edita("DBEdit15", "VALOR_IPI", "Valor IPI");
  DBEdit46 = edita("DBEdit46", "VALOR_FRETE", "Frete");

  GroupBox2 = new TGroupBox(this, Panel1, QStringLiteral("GroupBox2"), QStringLiteral("Estoque"));
  lp->addWidget(GroupBox2);
  auto* ge = new QGridLayout(GroupBox2);
  ge->addWidget(new TLabel(this, GroupBox2, QStringLiteral("lblCustoMedio"), QStringLiteral("Custo Médio Unitário")), 0, 0);
  DBEdit10 = dbControl<TDBEdit>(this, GroupBox2, "DBEdit10", ds, "VALOR_UNITARIO");
  DBEdit10->setReadOnly(true);
  ge->addWidget(DBEdit10, 1, 0);
  int c = 1;
  // Binds a credit flag stored as 1 or 0. The column counter starts at 1 because the average cost
  // edit takes column 0 of the group.
  const auto caixa = [&](const char* nome, const char* coluna, const char* rotulo) {
    auto* b = new TDBCheckBox(this, GroupBox2, QLatin1String(nome), QString::fromUtf8(rotulo));
    b->setDataSource(ds);
    b->setDataField(QLatin1String(coluna));
    b->ValueChecked = QStringLiteral("1");
    b->ValueUnchecked = QStringLiteral("0");
    ge->addWidget(b, 1, c++);
    return b;
  };
  chkCreditaIPI = caixa("chkCreditaIPI", "CREDITA_IPI", "IPI (-)");
  chkCreditaICMS = caixa("chkCreditaICMS", "CREDITA_ICMS", "ICMS (-)");
  chkCreditaPIS = caixa("chkCreditaPIS", "CREDITA_PIS", "PIS (-)");
  chkCreditaCOFINS = caixa("chkCreditaCOFINS", "CREDITA_COFINS", "COFINS (-)");
  chkCreditaICMSST = caixa("chkCreditaICMSST", "CREDITA_ICMS_ST", "ICMS ST (+)");
  chkCreditaDIF = caixa("chkCreditaDIF", "CREDITA_DIFERENCIAL_ALIQUOTA", "DIF (+)");

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  TabSheet2 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Distribuição Financeira"));
  TabLoteValidade = new TTabSheet(this, PageControl1, QStringLiteral("TabLoteValidade"), QStringLiteral("Lote Validade"));
  TabSheet1 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Patrimônio"));
  TS_Importacao = new TTabSheet(this, PageControl1, QStringLiteral("TS_Importacao"), QStringLiteral("Importação"));
  // The pages start hidden and are shown item by item, for example the batch page once the
  // material is known to use batches. AjustaForm() sizes the window by whether one of these four
  // is visible.
  for (TTabSheet* t : {TabSheet2, TabLoteValidade, TabSheet1, TS_Importacao})
    PageControl1->setPageVisible(t, false);
  raiz->addWidget(PageControl1, 1);

  // The queries share the connection of the item query, so they work in the same database session
  // as the row being edited.
  Q_Categoria.setConnection(cabecalho_->Q_Item_Entrada.connection());
  Q_Categoria.sql().setText(QString::fromUtf8(kCategoria));
  Q_Unidade.setConnection(cabecalho_->Q_Item_Entrada.connection());
  Q_Unidade.sql().setText(QString::fromUtf8(kUnidade));
  Q_ValidaNotaAlmoxarifado.setConnection(cabecalho_->Q_Item_Entrada.connection());
  Q_ValidaNotaAlmoxarifado.sql().setText(QString::fromUtf8(kValidaNotaAlmoxarifado));
  criaTributacao();
  criaDistribuicao();
  criaLotes();
  criaPatrimonio();
  criaImportacao();
  criaPrevidencia();

  // Ties an edit's enter and exit events to a pair of methods. They belong together: the enter
  // method stores the old value that the exit method compares with, so wiring one without the
  // other makes the comparison use a stale value.
  const auto liga = [this](TDBEdit* e, void (TF_Nota_Entrada_Detalhe_Item_Novo::*entra)(TComponent*),
                           void (TF_Nota_Entrada_Detalhe_Item_Novo::*sai)(TComponent*)) {
    e->OnEnter = [this, entra](TComponent* s) { (this->*entra)(s); };
    e->OnExit = [this, sai](TComponent* s) { (this->*sai)(s); };
  };
  DBEdit1->OnExit = [this](TComponent* s) { DBEdit1Exit(s); };
  Edit1->OnExit = [this](TComponent* s) { Edit1Exit(s); };
  edtNotaRemessa->OnExit = [this](TComponent* s) { edtNotaRemessaExit(s); };
  b_fornecedor->OnClick = [this](TComponent* s) { b_fornecedorClick(s); };
  b_almoxarifado->OnClick = [this](TComponent* s) { b_almoxarifadoClick(s); };
  btnNotaRemessa->OnClick = [this](TComponent* s) { btnNotaRemessaClick(s); };
  cbTipoAplicacao->OnClick = [this](TComponent* s) { cbTipoAplicacaoClick(s); };
  // F3 presses the edit's lookup button while that button is enabled.
  const auto f3 = [](TDBEdit* e, TSpeedButton* b) {
    // The button is tested when the key is pressed, not when the handler is attached, so the
    // shortcut follows each later change FormShow or B_NovoClick makes to the button.
    e->OnKeyDown = [b](TComponent*, int& tecla, Qt::KeyboardModifiers) {
      if (tecla == 114 && b->isEnabled()) b->Click();
    };
  };
  f3(DBEdit1, b_fornecedor);
  f3(DBEdit11, b_almoxarifado);
  edtNotaRemessa->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114) btnNotaRemessaClick(btnNotaRemessa);
  };
  DBEdit11->OnExit = [this](TComponent* s) { DBEdit11Exit(s); };
  liga(DBEdit13, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit);
  // Choosing a unit, closing the list or leaving it converts the purchase quantity again.
  DBLookupComboBox1->OnEnter = [this](TComponent* s) { DBEdit13Enter(s); };
  // One action in the list can raise several of these events, so DBEdit13Exit may run more than
  // once after a single enter and must stand being repeated. That method tests DBEdit13 and not
  // this list, so a new unit converts the quantity only while the quantity edit itself is usable.
  DBLookupComboBox1->OnExit = DBLookupComboBox1->OnCloseUp = DBLookupComboBox1->OnClick = [this](TComponent* s) { DBEdit13Exit(s); };
  PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };
  liga(DBEdit3, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit);
  liga(DBEdit12, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit);
  liga(DBEdit17, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit);
  liga(DBEdit14, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit);
  liga(DBEdit15, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit);
  liga(DBEdit46, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit);
  liga(DBEdit19, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit);
}

// Reads a column of the item as a number, giving 0 when there is no dataset, no such column or a
// null. Callers cannot tell these cases from a stored zero, which is what the sums here want, but
// a test that must tell null from 0 has to look at the field itself.
double TF_Nota_Entrada_Detalhe_Item_Novo::campo(const char* nome) const {
  const Field* f = MainTable ? MainTable->findField(QLatin1String(nome)) : nullptr;
  return f && !f->isNull() ? f->asFloat() : 0.0;
}

// Unlike campo(), this has no fallback: MainTable must be set and must have the column. Callers
// also make sure the row is open for editing, mostly through editando() or podeSair().
void TF_Nota_Entrada_Detalhe_Item_Novo::poe(const char* nome, double valor) {
  MainTable->fieldByName(QLatin1String(nome)).setAsFloat(valor);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::editando() const {
  return MainTable && (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert);
}

// Gate of the exit handlers. Without it, leaving an edit that is locked would still rewrite totals
// and taxes, and on a row in browse state there would be nothing open to write to.
bool TF_Nota_Entrada_Detalhe_Item_Novo::podeSair(TDBEdit* e) const { return e->isEnabled() && !e->isReadOnly() && editando(); }

// Rounds in the database, so each call costs a query. It returns the value at its own scale,
// whatever the number of places, which RedondaValores() does not.
double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR) {
  auto q = abre(kRedonda, {{"valor", VR}, {"casas_decimais", casasDecimais}});
  return q->field(0).asFloat();
}

// Derives the goods value from quantity, unit price and discount. For 3 units at 10.00 with 10 %,
// the gross is 30.00, the discount 3.00 and the goods value 27.00, even if a discount value of
// 5.00 is also stored. When the gross is 0 the goods value is left as it is, which lets an item
// carry a typed goods value without quantity or price.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(TComponent*) {
  // 1.
  // The database rounds the decimal product: 1.5 × 1.13 is 1.695, so 1.70 (double made it 1.6949999999999998, so 1.69).
  const double bruto =
      Redonda(2, (ora::Exact::fromNumber(campo("QUANTIDADE_CONVERSAO")) * ora::Exact::fromNumber(campo("VALOR_UNITARIO_ITEM"))).toDouble());
  // 2.
  if (valorDescontoNew > bruto) {
    // The test uses the tracked valorDescontoNew, so FormShow and DBEdit17Exit must set it before
    // this method runs. Column and member are zeroed together: with the member left at its old
    // value, the warning would come back on each later recalculation.
    MessageDlg(QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    poe("VALOR_DESCONTO_ITEM", 0);
    valorDescontoNew = 0;
    if (DBEdit17->isEnabled()) DBEdit17->setFocus();
  }
  // 3. A percent wins over the value. The goods value is the exact decimal: 4.35 less 10 % is 3.915
  // (double made it 3.9149999999999996, which the column kept as 3.91).
  const auto d = [](double v) { return ora::Exact::fromNumber(v); };
  // Null reads as 0 here, so an empty percentage falls back to the discount value.
  const double percentual = campo("PERCENTUAL_DESCONTO_ITEM");
  const ora::Exact desconto =
      percentual != 0 ? d(bruto) * d(percentual) * ora::Exact::fromUnits(1, 2) : d(campo("VALOR_DESCONTO_ITEM"));
  // 4.
  if (bruto != 0)
    poe("VALOR_MERCADORIA", (d(bruto) - desconto).toDouble());
}

// The item total is goods value plus IPI plus ICMS ST; freight is not part of it. Each call moves
// the previous total into old_total_item, so a second call without a change makes the old and the
// new total equal and the earlier difference is lost.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total(TComponent*) {
  const auto d = [this](const char* c) { return ora::Exact::fromNumber(campo(c)); };
  poe("VALOR_TOTAL", (d("VALOR_IPI") + d("VALOR_MERCADORIA") + d("VALOR_ICMS_ST")).toDouble());
  old_total_item = new_total_item;
  new_total_item = campo("VALOR_TOTAL");
}

// Works the unit price back from a typed goods value, only when there is a goods value and no
// price yet, so a price already entered is not replaced. A goods value of 90.00 for 4 units with
// 10 % discount gives 90 × 100 / ((100 - 10) × 4) = 9000 / 360 = 25. With a discount value of
// 10.00 instead, it gives (90 + 10) / 4 = 25.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(TComponent*) {
  if (!(campo("VALOR_MERCADORIA") > 0 && campo("VALOR_UNITARIO_ITEM") <= 0))
    return;
  if (campo("QUANTIDADE_CONVERSAO") == 0) return;
  // The gross value over the quantity as one quotient of the decimals, kept to the six places of
  // VALOR_UNITARIO_ITEM with halves away from zero, as the column stores it.
  const auto d = [this](const char* c) { return ora::Exact::fromNumber(campo(c)); };
  const ora::Exact cem = ora::Exact::fromInteger(100);
  // A discount of the whole 100 % leaves no gross value to find.
  const bool porPercentual = campo("PERCENTUAL_DESCONTO_ITEM") > 0;
  // The percentage is kept as a factor of 100 on both sides of the quotient, so there is a single
  // division and a single rounding.
  const ora::Exact bruto =
      porPercentual ? d("VALOR_MERCADORIA") * cem : d("VALOR_MERCADORIA") + d("VALOR_DESCONTO_ITEM");
  const ora::Exact divisor =
      porPercentual ? (cem - d("PERCENTUAL_DESCONTO_ITEM")) * d("QUANTIDADE_CONVERSAO") : d("QUANTIDADE_CONVERSAO");
  if (divisor.isZero()) return;
  poe("VALOR_UNITARIO_ITEM", bruto.dividedBy(divisor, 6, ora::Rounding::HalfUp).toDouble());
}

// The ordinary route to the unit cost. AtualizaCustoUnitarioItemEntrada() takes the same route
// with the flag set, and the flag goes unchanged to the invoice editor's calculation.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(TComponent*) { CustoUnitarioItem(false); }

void AtualizaCustoUnitarioItemEntrada(TF_Nota_Entrada_Detalhe_Item_Novo& editor, TComponent*) { editor.CustoUnitarioItem(true); }

// Asks the invoice editor for the unit cost of the current row and stores it. The differential has
// to be recomputed first, because the cost calculation that follows is meant to find it up to
// date. The old and new cost are kept around the write, and the depreciation base is refreshed
// only for a positive cost. Outside edit and insert state nothing happens.
void TF_Nota_Entrada_Detalhe_Item_Novo::CustoUnitarioItem(bool semClasse) {
  if (!editando())
    return;
  // The differential rate enters the cost as the item's current base and rates give it, not as it
  // was last stored.
  CalculaValorDiferencialAliquota();
  Custo_medio_unit_old = campo("VALOR_UNITARIO");
  poe("VALOR_UNITARIO", cabecalho_->valorUnitarioItemAtual(semClasse));
  Custo_medio_unit_new = campo("VALOR_UNITARIO");
  if (Custo_medio_unit_new > 0)
    Base_Depreciacao_Bem();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double sequencial_item_entrada, zorda::data::Currency desconto_item,
                                                                const QString& gravar_valor) {
  // The namespace qualifier is needed: inside the class the plain name finds this member, which
  // hides the free function of the same name.
  return inbound::configurarCampoDesconto(*cabecalho_, sequencial_item_entrada, desconto_item, gravar_valor);
}

// Locks quantity, unit price and goods value when the invoice has a linked occurrence report. It
// is called from the enter handlers, so the edit being entered can be disabled right there; its
// exit handler then fails podeSair() and computes nothing. When no report is linked, the same loop
// enables the three edits. If the invoice does not ask for reports, their state is left alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
  if (cabecalho_->FsolicitarBoletimOcorrencia != 1)
    return;
  const bool vinculado = cabecalho_->Q_BO.isActive() && !cabecalho_->Q_BO.isEmpty();
  if (vinculado)
    MessageDlg(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14})
    e->setEnabled(!vinculado);
}

// Makes the window 742 high when at least one lower page is visible and 515 when none is, then
// moves it inside the primary screen. It has to be called after the pages have been shown or
// hidden, as FormShow and DBEdit1Exit do. The bottom 30 pixels of the screen stay free. A window
// larger than the screen is placed at 0, so its top left corner remains reachable.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm() {
  bool aba = false;
  for (TTabSheet* t : {TabSheet2, TabLoteValidade, TabSheet1, TS_Importacao})
    aba = aba || t->TabVisible();
  resize(width(), aba ? 742 : 515);
  const QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return;
  const QRect r = tela->geometry();
  int x = std::max(0, this->x()), y = std::max(0, this->y());
  if (x + width() > r.width()) x = std::max(0, r.width() - width());
  if (y + height() > r.height() - 30) y = std::max(0, r.height() - 30 - height());
  move(x, y);
}

// Brings a moved window back inside the primary screen, here without the 30 pixels that
// AjustaForm() reserves. A position that is already inside comes out unchanged, so applying the
// method to its own result does nothing more.
void TF_Nota_Entrada_Detalhe_Item_Novo::WMMove() {
  const QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return;
  const QRect r = tela->geometry();
  int x = std::max(0, this->x()), y = std::max(0, this->y());
  if (x + width() > r.width()) x = std::max(0, r.width() - width());
  if (y + height() > r.height()) y = std::max(0, r.height() - height());
  move(x, y);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // The tax-rule viewer, kept in its global instance without owner, the cost-object detail and the
  // import-addition dialog of the import tab, each created once and kept in its global instance.
  if (!xmlimport::F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    xmlimport::F_Nota_Entrada_Detalhe_Item_RegrasImposto = new xmlimport::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
  if (!F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo =
        zorda::ui::create<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>(nullptr, this);
  criaDialogoAdicao();
}

// Refreshes the page being opened. Changing page while the item is new saves it, whichever page is
// chosen, and reopens the row for editing, so the batch page is entered with an item that has
// already been through Grava(). For that reason EntraAbaLotes() must stay after the save.
void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(TComponent*) {
  if (PageControl1->ActivePage() == TabSheet2)
    TabSheet2Show(TabSheet2);
  if (!MainTable)
    return;
  if (PageControl1->ActivePage() == TabSheet1)
    TabSheet1Enter(TabSheet1);
  // A new item is saved first, and the batch grid then accepts inserts.
  if (MainTable->state() == DataSetState::Insert) {
    Grava();
    MainTable->edit();
    tagLote = 1;
  }
  if (PageControl1->ActivePage() == TabLoteValidade)
    EntraAbaLotes();
}

// Prepares the dialog for the current row. The steps overlap on purpose and later ones win: broad
// enabling by the invoice's state comes first, then the rules by stock, category and new or
// existing item, then the lock of a closed invoice. Steps placed after that lock have to test
// somenteLeitura themselves, or they would open edits on a closed invoice. The values are loaded
// before the handlers called near the end, which work on them.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TComponent* Sender) {
  zorda::data::Query& nota = *cabecalho_->MainTable;
  // Only the first letter of the status counts. All four letters keep the quantity, price and
  // discount edits off, but only F and O make the whole dialog read only further down.
  const QString situacao = nota.fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
  const bool travada = situacao == QLatin1String("C") || situacao == QLatin1String("F") || situacao == QLatin1String("O") ||
                       situacao == QLatin1String("R");
  // 1.
  ValorUnitarioAntigo = campo("VALOR_UNITARIO");
  Q_FormatoICMSSTRetido.close();
  Q_FormatoICMSSTRetido.open();
  DBLCBFormatoICMSST->refreshList();
  V_CteDifal = VerificaCalculoDifalCte(nota.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString(),
                                       nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
  // Held false while the row's values and the tax state are being loaded, and set back to true
  // once the old/new pairs are filled.
  executaVerificaSituacao = false;
  vCalculaQtdeEstoque = true;
  V_CodigoTipoTributacao = -1;
  V_Diferimento = V_CodigoTipoReducao = 0;
  V_CodigoSituacaoTributaria.clear();
  V_Categoria_CreditaICMS = V_Categoria_CreditaIPI = 0;
  // 2. Return reports whose order items ship loose: the stock quantity is typed when there are none.
  bool pedidoBO = false;
  // With typed stock quantities in force, one loose-shipped order item among the return reports is
  // enough to go back to the calculated quantity. The query is skipped when the setting is off.
  // vCalculaQtdeEstoque decides whether DBEdit13Exit overwrites QUANTIDADE_UND.
  if (cabecalho_->vInformarQtdeAuxMovEstoque == 1) {
    pedidoBO = !abre(kItemPedidoBO, {{"SEQUENCIAL_NOTA_ENTRADA", nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}})
                    ->isEmpty();
    if (!pedidoBO) vCalculaQtdeEstoque = false;
  }
  // 3. Enabling by the invoice's state.
  if (!travada) {
    // For an imported invoice both panels are switched off first and the unit, the boxes and the
    // IPI are opened again after it. The reverse order would lock these three as well.
    if (nota.fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 1) {
      HabilitaControles(pnlCodigo, false);
      HabilitaControles(pnlValores, false);
      DBLookupComboBox1->setEnabled(true);
      DBLookupComboBox1->setReadOnly(false);
      for (TDBEdit* e : {DBEdit19, DBEdit15}) {
        e->setEnabled(true);
        e->setReadOnly(false);
      }
    } else {
      for (QWidget* w : std::initializer_list<QWidget*>{Panel1, PageControl1, pnlCodigo, pnlValores})
        HabilitaControles(w, true);
    }
  }
  // Repeated after the enabling pass over Panel1, which contains this edit: the cost is computed
  // by CustoUnitarioItem() and is not meant to be typed.
  DBEdit10->setReadOnly(true);
  // 4. A company under the IVA regime has no credit boxes and only the IVA tab.
  const bool iva = paisEmpresa() == 5860;
  for (TDBCheckBox* b : {chkCreditaIPI, chkCreditaICMS, chkCreditaPIS, chkCreditaCOFINS, chkCreditaICMSST, chkCreditaDIF})
    b->setVisible(!iva);
  GroupBox2->setFixedHeight(iva ? 45 : 89);
  for (TTabSheet* t : {TS_ICMS, TS_ICMSST, TS_IPI, TS_PisCofins, TS_ISS})
    PageControl4->setPageVisible(t, !iva);
  PageControl4->setPageVisible(TS_IVA, iva);
  // 6.
  if (editando() && MainTable->fieldByName(QStringLiteral("ALIQUOTA_ESTADO_ORIGEM")).asString().trimmed().isEmpty() &&
      campo("ALIQUOTAESTADOORIGEM") > 0)
    poe("ALIQUOTA_ESTADO_ORIGEM", campo("ALIQUOTAESTADOORIGEM"));
  // 7. Old and new values alike.
  valor_total_Old = valor_total_New = campo("VALOR_MERCADORIA");
  valor_frete_Old = valor_frete_New = campo("VALOR_FRETE");
  quantidade_Old = quantidade_new = qtd_compra_old = qtd_compra_new = campo("QUANTIDADE_CONVERSAO");
  qtd_estoque_old = qtd_estoque_new = campo("QUANTIDADE_UND");
  valor_ipi_Old = valor_ipi_New = campo("VALOR_IPI");
  valor_unitario_Old = valor_unitario_new = campo("VALOR_UNITARIO_ITEM");
  desconto_Old = desconto_New = campo("PERCENTUAL_DESCONTO_ITEM");
  valorDescontoOld = valorDescontoNew = campo("VALOR_DESCONTO_ITEM");
  qtde_caixas_Old = qtde_caixas_New = campo("QUANTIDADE_CAIXA");
  Custo_medio_unit_old = Custo_medio_unit_new = campo("VALOR_UNITARIO");
  valorBaseCiapOld = valorBaseCiapNew = campo("VALOR_BASE_CIAP_BEM");
  executaVerificaSituacao = true;
  // 9. The category.
  Q_Categoria.close();
  Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value());
  Q_Categoria.open();
  // Gives 0 for a missing category, a missing column or a null, so the comparisons with 1 below
  // treat each of them as "not set".
  const auto categoria = [this](const char* c) {
    const Field* f = Q_Categoria.isEmpty() ? nullptr : Q_Categoria.findField(QLatin1String(c));
    return f && !f->isNull() ? f->asFloat() : 0.0;
  };
  controle_patrimonial = int(categoria("CONTROLE_PATRIMONIAL"));
  vOperacaoControlePatrimonial =
      Q_Categoria.isEmpty() ? QString() : Q_Categoria.fieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).asString().left(1);
  for (TDBCheckBox* b : {ckbBaseICMSPauta, ckbBaseICMSSTPauta})
    if (b) {
      b->setVisible(categoria("SOLICITAR_BOLETIM_OCORRENCIA") == 1);
      b->setEnabled(false);
    }
  mostraTributacao();
  // 10.
  if (MainTable->state() == DataSetState::Edit) {
    // With all ten flags false no value is requested anew, so opening an existing item does not
    // replace the stored taxes.
    recalcula(false, false, false, false, false, false, false, false, false, false);
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  }
  // 11.
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  // 12, 13.
  if (MainTable->state() != DataSetState::Edit) cbTipoAplicacao->setEnabled(true);
  DBEdit1->setEnabled(true);
  // The warehouse can be chosen for a new item and is fixed for an existing one. When the invoice
  // asks for an occurrence report, this rule is skipped and the state set earlier stays.
  if (cabecalho_->solicita_boletim_ocorrencia == 0) {
    const bool novo = MainTable->state() == DataSetState::Insert;
    habilita(DBEdit11, novo);
    b_almoxarifado->setEnabled(novo);
  }
  // 14. An item of a non-stock invoice without purchase orders or reports carries only a goods value.
  const bool semOrdem = !cabecalho_->Q_Ordem_Compra_Entregue.isActive() || cabecalho_->Q_Ordem_Compra_Entregue.isEmpty();
  const bool semBoletim = !cabecalho_->Q_BO.isActive() || cabecalho_->Q_BO.isEmpty();
  // An inactive query counts as an empty one. All three conditions are needed: a single linked
  // purchase order or report keeps quantity and price usable even on a non-stock invoice. The
  // zeros written below make the gross 0, and Valor_Total_Item() then leaves the typed goods value
  // alone.
  const bool soValor = cabecalho_->Estoque == 0 && semOrdem && semBoletim;
  for (TDBEdit* e : {DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17})
    habilita(e, !soValor && !travada);
  if (soValor && editando())
    for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM",
                          "VALOR_DESCONTO_ITEM"})
      poe(c, 0);
  // 15. The code and the first field by the grid purchase setting.
  const bool novo = MainTable->state() == DataSetState::Insert;
  const bool semDistribuicao = !possuiDistribuicao();
  const bool codigoSomenteLeitura = MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).readOnly();
  QWidget* foco = nullptr;
  // Visibility is asked relative to the window, because isVisible() is false for every child while
  // the window itself is not on screen yet. Focusing a disabled or hidden widget would leave the
  // user without a cursor.
  const auto podeFocar = [](QWidget* w) { return w->isEnabled() && w->isVisibleTo(w->window()); };
  // Chooses who may change the material and where the cursor starts. An existing item keeps its
  // code locked once a cost distribution exists, while a new one is always open in this branch. If
  // the category counts boxes and the invoice moves stock, the cursor goes to the boxes; without
  // stock it goes to the unit. The choice in foco is used at the end, if the code edit cannot take
  // the focus.
  if (RetornaConfig(QStringLiteral("compra_grade")).toInt() != 1) {
    habilita(DBEdit1, semDistribuicao);
    b_fornecedor->setEnabled(!codigoSomenteLeitura);
    if (novo) {
      habilita(DBEdit1, true);
      b_fornecedor->setEnabled(true);
      foco = DBEdit1;
    } else if (categoria("UTILIZA_QUANTIDADE_CAIXA") == 1) {
      foco = cabecalho_->Estoque == 1 ? static_cast<QWidget*>(DBEdit19) : DBLookupComboBox1;
    } else if (nota.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("R")) {
      foco = cabecalho_->Estoque == 1 ? static_cast<QWidget*>(DBEdit13) : DBLookupComboBox1;
    } else {
      foco = TabLoteValidade;
    }
  } else if (novo) {
    habilita(DBEdit1, semDistribuicao);
    b_fornecedor->setEnabled(true);
    foco = DBEdit1;
  } else {
    habilita(DBEdit1, false);
    b_fornecedor->setEnabled(false);
    foco = podeFocar(DBEdit11) ? static_cast<QWidget*>(DBEdit11) : DBEdit13;
  }
  // 16. A new item starts without book observation.
  if (novo) {
    HabilitaObservacaoLivros(false);
    dbCheckImprimeObsLivros->setEnabled(false);
  }
  // 17. The first field the user can reach.
  FirstTabField = podeFocar(DBEdit1) ? static_cast<QWidget*>(DBEdit1) : podeFocar(DBEdit11) ? static_cast<QWidget*>(DBEdit11) : DBEdit13;
  // 18.
  if (editando() && MainTable->fieldByName(QStringLiteral("UTILIZACAO")).asString().trimmed().isEmpty())
    MainTable->fieldByName(QStringLiteral("UTILIZACAO")).setAsString(QStringLiteral("C"));
  Qtde_Old = Redonda(4, campo("QUANTIDADE_CONVERSAO"));
  UNIDADE_MEDIDA_OLD = MainTable->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString();
  ValorAntigo = 0;
  Novo = false;
  // The unit list depends on the material, so the query is reopened with the current code and the
  // combo refilled from it. A row without a code yet binds 0.
  if (Q_Unidade.isActive()) Q_Unidade.close();
  Q_Unidade.paramByName(QStringLiteral("material")).setAsInteger(int(campo("CODIGO_MATERIAL")));
  Q_Unidade.open();
  DBLookupComboBox1->refreshList();
  // 19, 20, 22.
  MostraDistribuicao();
  MostraLotes();
  MostraImportacao();
  ClickAdiciona = false;
  // 21. Boxes only where the category uses them.
  DBEdit19->setVisible(categoria("UTILIZA_QUANTIDADE_CAIXA") == 1);
  // Asks relative to the panel, so the label follows the edit's own setting even while the window
  // is still hidden.
  if (lblQuantidadeCaixa) lblQuantidadeCaixa->setVisible(DBEdit19->isVisibleTo(pnlValores));
  // 23. Only a service carries details.
  if (MainTable->state() == DataSetState::Edit) {
    // The type is looked up in the material record at each opening of an existing item. A new item
    // is left out, as its material is not chosen yet.
    const bool servico = RetornaValor(QStringLiteral("ZORDA_MAT.MATERIAL"), QStringLiteral("TIPO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL"),
                                      QString(), MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value())
                             .toString() == QLatin1String("S");
    DBMemo1->setEnabled(servico);
    DBMemo1->setStyleSheet(servico ? kBranco : kMenu);
  }
  // 24.
  PosicionaPainelNotaRemessa();
  VerificaAplicacaoDireta();
  // 25. A foreign partner's invoice has no Brazilian taxes, unless the company works under IVA.
  GroupBoxTributacao->setVisible(nota.fieldByName(QStringLiteral("CODIGO_PAIS")).asString().trimmed() == QLatin1String("55") || iva);
  // 26.
  MostraPatrimonio();
  // 27. The tax tabs open on the first (the IVA tab under the IVA regime), whichever was left open.
  PageControl4->setActivePage(iva ? TS_IVA : TS_ICMS);
  // 28. A closed invoice, or one awaiting analysis, is read only.
  const bool somenteLeitura = situacao == QLatin1String("F") || situacao == QLatin1String("O");
  // Comes after the enabling steps above so that it has the last word on both areas. B_Grava being
  // off is also what B_SairClick takes as the sign of a read-only invoice.
  if (somenteLeitura) {
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
  }
  for (TSpeedButton* b : {B_Novo, B_Grava})
    b->setEnabled(!somenteLeitura);
  Novo1->Enabled = Grava1->Enabled = !somenteLeitura;
  // 29, 30.
  HabilitaDespesaViagem();
  AjustaForm();
  const bool descontoNota = cabecalho_->DBEdtDescontos && cabecalho_->DBEdtDescontos->isEnabled();
  // A discount belongs either to the invoice or to its items. If the invoice's discount edit is
  // enabled and holds, say, 50.00, both discount edits of the item are disabled; at 0, or with
  // that edit disabled, the item may have its own.
  const bool descontoItem = !descontoNota || cabecalho_->MainTable->fieldByName(QStringLiteral("DESCONTOS")).asFloat() == 0;
  for (TDBEdit* e : {DBEdit12, DBEdit17})
    if (!somenteLeitura && !soValor) habilita(e, descontoItem);
  old_total_item = new_total_item = MainTable->state() == DataSetState::Insert ? 0 : campo("VALOR_MERCADORIA");
  // 31. The stock quantity follows the purchase quantity unless the category has it typed.
  if (cabecalho_->vInformarQtdeAuxMovEstoque != 1 || pedidoBO) {
    // The calculated quantity is drawn like a label: no frame, no focus, bold text. The other
    // branch undoes each of these settings, because the same edit may have been shown as a label
    // for the item before.
    DBTxtQdtEstoque->setReadOnly(true);
    DBTxtQdtEstoque->setFocusPolicy(Qt::NoFocus);
    DBTxtQdtEstoque->setFrame(false);
    DBTxtQdtEstoque->setStyleSheet(QStringLiteral("background-color: #f0f0f0; font-weight: bold; color: navy; border: none"));
    vCalculaQtdeEstoque = true;
  } else {
    DBTxtQdtEstoque->setReadOnly(somenteLeitura);
    DBTxtQdtEstoque->setEnabled(!somenteLeitura);
    DBTxtQdtEstoque->setFocusPolicy(Qt::StrongFocus);
    DBTxtQdtEstoque->setFrame(true);
    DBTxtQdtEstoque->setFixedHeight(21);
    DBTxtQdtEstoque->setStyleSheet(QStringLiteral("background-color: white; color: black"));
    // A typed stock quantity excludes the count of boxes, so the edit is hidden and the column
    // cleared. The old/new pair is read again because it was filled before the clearing.
    DBEdit19->setVisible(false);
    if (lblQuantidadeCaixa) lblQuantidadeCaixa->setVisible(false);
    if (editando()) MainTable->fieldByName(QStringLiteral("QUANTIDADE_CAIXA")).clear();
    qtde_caixas_Old = qtde_caixas_New = campo("QUANTIDADE_CAIXA");
    vCalculaQtdeEstoque = false;
  }
  TF_DetailGrid2::FormShow(Sender);
  // 32. Each release box takes its state through its own click handler (none of them is the active
  // control here, so none recomputes), the situations' exits run on the values just loaded, then the
  // DIFAL tab, the retention totals, the rules in force, the highlighted ICMS, the relief, the
  // differential and its credit box.
  HabilitaValorLiberado(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
  // Not where those tabs are hidden (a foreign partner, an IVA company): a refusal there would name a
  // field the user cannot reach.
  const bool abasBrasileiras = GroupBoxTributacao->isVisibleTo(this) && !iva;
  if (abasBrasileiras) {
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
      chkLiberadoICMSClick(b);
    CKLIBERABASEDIFClick(CKLIBERABASEDIF);
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
  }
  if (podeFocar(DBEdit1) && !DBEdit1->isReadOnly())
    DBEdit1->setFocus();
  if (editando() && abasBrasileiras) {
    DBEdit20Exit(DBEdit20);
    DBEdit38Exit(DBEdit38);
    DBEdit51Exit(DBEdit51);
  }
  HabilitaAbaDifal();
  MostraPrevidencia();
  VerificaImpostoEntradaAutomatico();
  AtualizaIcmsDestacado();
  HabilitaDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, regimeEspecial(), chkLiberadaValorDesoneracao);
  estado(Edt_ValorDiferencialAliquota, false, kBordaInativa);
  AtualizaDiferencialAliquota();
  MarcaCreditaDiferencialAliquota();
  // The code when it can take the focus, else the field the grid purchase setting chose.
  if (podeFocar(DBEdit1) && !DBEdit1->isReadOnly())
    DBEdit1->setFocus();
  else if (foco && podeFocar(foco))
    foco->setFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TotalizaRetencaoPrevidencia() {
  if (!editando()) return;
  for (const char* c : {"PREV_TOTAL_PRINCIPAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"})
    if (!MainTable->findField(QLatin1String(c))) return;
  const auto d = [this](const char* c) { return ora::Exact::fromNumber(campo(c)); };
  const ora::Exact principal = d("PREV_RETENCAO_PRINCIPAL") - d("PREV_RETENCAO_SUBCONTRATADO") - d("PREV_VALOR_PROCESSO_PRINCIPAL");
  const ora::Exact adicional = d("PREV_RETENCAO_ADICIONAL") - d("PREV_VALOR_PROCESSO_ADICIONAL");
  poe("PREV_TOTAL_PRINCIPAL", principal.toDouble());
  poe("PREV_TOTAL_ADICIONAL", adicional.toDouble());
  poe("PREV_TOTAL_GERAL", (principal + adicional).toDouble());
}

// Novo is true only while the base handler creates the row, so code running inside it can tell
// this case apart. The warehouse and the material are opened afterwards, since the item shown
// before may have locked them, both in the edits and in the read-only flag of the column.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(TComponent* Sender) {
  Novo = true;
  tagGerarCIAP = 0;
  TF_DetailGrid2::B_NovoClick(Sender);
  Novo = false;
  habilita(DBEdit11, true);
  b_almoxarifado->setEnabled(true);
  b_fornecedor->setEnabled(true);
  MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).setReadOnly(false);
}

// Total and unit cost are brought up to date before saving, because a button can be reached
// without the edits' exits having covered the last change. The refusal for missing tax and service
// types comes after these calculations: the row stays open with the new totals and nothing is
// saved. A null type reads as 0 and is refused too.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(TComponent* Sender) {
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  if (cabecalho_->Q_Total_Custo.isActive()) {
    cabecalho_->Q_Total_Custo.close();
    cabecalho_->Q_Total_Custo.open();
  }
  if (campo("PREV_POSSUI_CONTRIBUICAO") == 1 && (campo("CODIGO_TIPO_IMPOSTO") == 0 || campo("CODIGO_TIPO_SERVICO") == 0)) {
    MessageDlg(QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(TComponent* Sender) {
  if (B_Grava->isEnabled()) {
    TF_DetailGrid2::B_SairClick(Sender);
    return;
  }
  // A read-only invoice: nothing is asked.
  MainTable->cancelUpdates();
  if (editando())
    MainTable->cancel();
  Close();
}

// Decides whether the dialog may close. The satellite dialogs come first, and a refusal there
// keeps this one open. If the row is being edited or has unsent updates, the user is asked: yes
// saves, no discards, and cancel or closing the message stays here. Setting Action to caNone is
// what keeps the window open. tagGerarCIAP is reset only when the closing goes on.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(TComponent*, TCloseAction& Action) {
  if (!MainTable)
    return;
  // 1-3.
  if (!FechaSatelites()) {
    Action = TCloseAction::caNone;
    return;
  }
  // 4.
  const bool pendente = MainTable->updatesPending();
  if (pendente || editando()) {
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), TMsgDlgType::mtConfirmation,
                       TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel)) {
      case mrYes:
        Grava();
        break;
      case mrNo: {
        if (pendente || MainTable->state() == DataSetState::Edit) {
          // Even when the changes are refused, an item that needs a cost distribution cannot be
          // left with one that does not pass Verifica_RateioItem(). The row goes back to edit
          // state so that the user can complete it. An empty category counts as needing no
          // distribution, and then only the direct application flag demands the check.
          const bool distribui = !Q_Categoria.isEmpty() && Q_Categoria.fieldByName(QStringLiteral("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")).asFloat() == 1;
          if ((distribui || campo("APLICACAO_DIRETA") == 1) && !cabecalho_->Verifica_RateioItem()) {
            if (!editando()) MainTable->edit();
            Action = TCloseAction::caNone;
            return;
          }
        } else if (MainTable->state() == DataSetState::Insert) {
          MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).clear();
        }
        Cancela();
        break;
      }
      default:
        Action = TCloseAction::caNone;
        return;
    }
  }
  // 5.
  tagGerarCIAP = 0;
}

// Gives an empty string for an unknown code, so the caller's comparison with "B" is simply false
// in that case.
QString TF_Nota_Entrada_Detalhe_Item_Novo::RetornaSituacaoMaterial(const QString& codigo) {
  auto q = abre("SELECT /*PRG #1757*/ SITUACAO FROM ZORDA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO", {{"CODIGO", codigo}});
  return q->isEmpty() ? QString() : q->field(0).asString();
}

// Runs when the material code is left. The steps depend on each other: the supplier's entity
// first, then the material's data if the row changed, then the automatic taxes, and last the
// layout and the differential, which follow from the result. Abort() in materialAlterado() or a
// false from AplicaImpostosAutomaticos() ends the sequence, so the later steps do not run on an
// incomplete item.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TComponent*) {
  if (!MainTable || !editando() || DBEdit1->text().trimmed().isEmpty())
    return;
  // The sender's entity on every exit: a second exit over an unchanged row still finds the rules
  // bound to the supplier.
  entidadeNota_ = entidadeRemetente();
  if (RegistroAlterado(MainTable))
    materialAlterado();
  // B.
  if (!AplicaImpostosAutomaticos())
    return;
  // C.
  VerificaAplicacaoDireta();
  AjustaForm();
  if (MainTable->state() == DataSetState::Insert && TabSheet2->TabVisible())
    PageControl1->setActivePage(TabSheet2);
  ValorUnitarioAntigo = campo("VALOR_UNITARIO");
  AtualizaDiferencialAliquota();
  MarcaCreditaDiferencialAliquota();
}

// Fills the item from the chosen material. An unknown code stops here with Abort(), before
// anything has been copied; a blocked one brings a message and goes on. Name, unit and fiscal
// class are replaced for each changed row, the purchase unit only when empty, and the default
// warehouse and cost discount are given to new items alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::materialAlterado() {
  Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
  // 1.
  if (abre("SELECT /*PRG #1757*/ 1 FROM ZORDA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL",
           {{"P_CODIGO_MATERIAL", codigo.value()}})->isEmpty()) {
    MessageDlg(QStringLiteral("Código Informado não é um material cadastrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (DBEdit1->isEnabled()) DBEdit1->setFocus();
    Abort();
  }
  if (RetornaSituacaoMaterial(codigo.asString()) == QLatin1String("B"))
    MessageDlg(QStringLiteral("Código informado pertence a um material Bloqueado, verifique!"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
  // 2. The invoice's entity was read by the exit.
  // 3. The material's data.
  auto m = abre(R"(SELECT /*PRG #1757*/ M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.DESTACA_IPI_BASE_CALCULO_ICMS, M.ID_CLASSIFICACAO_FISCAL,
  ZORDA.SO_NUMERO(CF.CODIGO_NCM) NCM, CF.CODIGO_NCM
FROM ZORDA_MAT.MATERIAL M LEFT JOIN ZORDA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL
WHERE M.CODIGO_MATERIAL = :CODIGO)",
                {{"CODIGO", codigo.value()}});
  // Skips a column that the item query does not have, so the same code serves item queries with
  // different column lists.
  const auto copia = [this](const char* coluna, const QVariant& v) {
    if (Field* f = MainTable->findField(QLatin1String(coluna))) f->setValue(v);
  };
  if (!m->isEmpty()) {
    copia("NOME_MATERIAL", m->fieldByName(QStringLiteral("NOME")).value());
    copia("UNIDADE_ENTRADA", m->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
    copia("DESC_UNIDADE_ENTRADA", RetornaValor(QStringLiteral("ZORDA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(),
                                               m->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value()));
    for (const char* c : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "ID_CLASSIFICACAO_FISCAL"})
      copia(c, m->fieldByName(QLatin1String(c)).value());
  }
  // 4.
  if (paisEmpresa() == 5860)
    dadosIva();
  // 5. The purchase unit; an error of the function leaves the unit as it is.
  try {
    Field& unidade = MainTable->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // Only an empty unit is filled, so a unit chosen by the user or already stored survives a new
    // pass over the code.
    if (unidade.isNull()) {
      auto u = abre("SELECT ZORDA_MAT.F_UNIDADE_COMPRA(:NOTA, :MATERIAL) FROM DUAL",
                    {{"NOTA", campo("SEQUENCIAL_NOTA_ENTRADA")}, {"MATERIAL", codigo.value()}});
      unidade.setValue(u->field(0).value());
    }
  } catch (const std::exception&) {
  }
  // 6.
  Q_Unidade.close();
  Q_Unidade.paramByName(QStringLiteral("material")).setAsInteger(int(codigo.asFloat()));
  Q_Unidade.open();
  DBLookupComboBox1->refreshList();
  // 7. The default warehouse of a new item: the material's own when it is the company's, else the
  // lowest active stock room of the company (or of none) holding the material, else its own.
  if (MainTable->state() == DataSetState::Insert && codigo.asFloat() != 0) {
    const QVariant empresa = cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    // MAX without GROUP BY returns one row even when nothing matches, and NVL turns its null into
    // -1. So field(0) can be read without an empty check, and -1 means that the material's own
    // warehouse is not one of this company. If that warehouse is 12 and belongs to another
    // company, the second query looks for the lowest one with active stock, say 4, and falls back
    // to 12 only if it finds none.
    auto proprio = abre(R"(SELECT /*PRG #1757*/ NVL(MAX(A.CODIGO_ALMOXARIFADO), -1) FROM ZORDA_MAT.MATERIAL M
  JOIN ZORDA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA
WHERE M.CODIGO_MATERIAL = :CODIGO)",
                        {{"EMPRESA", empresa}, {"CODIGO", codigo.value()}});
    QVariant almoxarifado = proprio->field(0).value();
    if (almoxarifado.toDouble() == -1) {
      auto outro = abre(R"(SELECT /*PRG #1757*/ NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM ZORDA_MAT.ESTOQUE E
    JOIN ZORDA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
   WHERE E.CODIGO_MATERIAL = :CODIGO AND E.ATIVO = '1' AND NVL(A.CODIGO_EMPRESA, :EMPRESA) = :EMPRESA),
  (SELECT M.CODIGO_ALMOXARIFADO FROM ZORDA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO)) FROM DUAL)",
                        {{"EMPRESA", empresa}, {"CODIGO", codigo.value()}});
      almoxarifado = outro->field(0).value();
      // Both subqueries can give null, and then there is no warehouse to propose. The user is sent
      // back to the code, as an item cannot go on without one.
      if (almoxarifado.isNull()) {
        MessageDlg(QStringLiteral("Este material não possui almoxarifado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        if (DBEdit1->isEnabled()) DBEdit1->setFocus();
        Abort();
      }
    }
    MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(almoxarifado);
    // Setting the column from code does not raise the edit's exit, so it is called here to check
    // the proposed warehouse and fill in its name.
    DBEdit11Exit(DBEdit11);
  }
  // 8. The company's automatic cost discount, none for a product under PIS/COFINS substitution.
  if (MainTable->state() == DataSetState::Insert) {
    // A percentage of 5 with the automatic discount on gives the item 5, or 0 if the product is
    // under substitution. A company without a parameter row returns nothing, and the item's
    // percentage is then left as it is. With the automatic discount off it is left alone too.
    auto d = abre(R"(SELECT /*PRG #1757*/ NVL(PM.DESCONTO_AUTOMATICO_CUSTO, 0) AUTOMATICO, NVL(PM.PERCENTUAL_DESCONTO_CUSTO, 0) PERCENTUAL,
  NVL((SELECT MAX(NVL(P.SUBSTITUICAO_PIS_COFINS, 0)) FROM ZORDA_VEN.PRODUTO P
        WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA), 0) SUBSTITUICAO
FROM ZORDA_MAT.MATERIAL M, ZORDA_MAT.PARAMETRO_MATERIAIS PM
WHERE M.CODIGO_MATERIAL = :CODIGO AND PM.CODIGO_EMPRESA = :EMPRESA)",
                  {{"CODIGO", codigo.value()}, {"EMPRESA", empresaNota()}});
    if (!d->isEmpty() && d->field(0).asFloat() == 1)
      poe("PERCENTUAL_DESCONTO", d->field(2).asFloat() != 0 ? 0.0 : d->field(1).asFloat());
  }
  // 9. Batches, the kind of material and its direct application.
  const Field* transferencia = cabecalho_->MainTable->findField(QStringLiteral("TRANSFERENCIA"));
  // A missing column, a null and 0 all mean that the invoice is not a transfer. For a transfer
  // neither the batch page nor the direct application is touched here.
  if (!transferencia || transferencia->isNull() || transferencia->asFloat() == 0) {
    auto t = abre("SELECT /*PRG #1757*/ UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, APLICACAO_DIRETA FROM ZORDA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO",
                  {{"CODIGO", codigo.value()}});
    if (!t->isEmpty()) {
      const QVariant lote = t->field(0).value();
      PageControl1->setPageVisible(TabLoteValidade, lote.toString() == QLatin1String("S"));
      if (Field* f = MainTable->findField(QStringLiteral("UTILIZA_LOTE_VALIDADE"))) f->setValue(lote);
      // A service is forced to direct application, and the box is then locked because the value is
      // 1. The value has to be set before the box's state is decided on the line after.
      if (t->field(1).asString() == QLatin1String("S"))
        poe("APLICACAO_DIRETA", 1);
    }
    cbTipoAplicacao->setEnabled(campo("APLICACAO_DIRETA") != 1);
  }
}

// Checks the warehouse against the company and the material and shows its name. A new row is
// checked with the invoice's company, an existing one with its own. An empty name from
// ValidaAlmoxarifado() means refusal and aborts the exit. A warehouse of 0 or null is not checked:
// it only clears the name, so that the name of the previous warehouse does not stay on screen.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(TComponent*) {
  if (!MainTable || !editando() || !DBEdit11->isEnabled() || DBEdit11->isReadOnly())
    return;
  const double empresa = MainTable->state() == DataSetState::Insert
                             ? cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                             : campo("CODIGO_EMPRESA");
  QString nome;
  if (campo("CODIGO_ALMOXARIFADO") > 0) {
    nome = cabecalho_->ValidaAlmoxarifado(campo("CODIGO_ALMOXARIFADO"), empresa, campo("CODIGO_MATERIAL"));
    if (nome.isEmpty())
      Abort();
  }
  if (Field* f = MainTable->findField(QLatin1String("NOME_ALMOXARIFADO")))
    f->setAsString(nome);
}

// A changed value withdraws every manual tax value computed from it (the relief value too for the
// unit price, once its box exists); each box's handler locks its edit again.
void TF_Nota_Entrada_Detalhe_Item_Novo::retiraLiberacoes(bool) {
  // The exit handlers call this before recalculaA(), which reads the same boxes. In the reverse
  // order a value still marked as manual would be skipped although the amount it came from has
  // changed.
  for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS})
    retiraLiberacao(b);
}

// A: every tax value the user did not fix; the bases of IPI, PIS/COFINS and ISS only when the value
// they follow changed.
void TF_Nota_Entrada_Detalhe_Item_Novo::recalculaA(bool mudou) {
  // With the ICMS box ticked and the amount unchanged, the ICMS is left as typed, while the IPI,
  // if not ticked, is still computed and the bases governed by mudou are not. Flags are passed by
  // position, so a new parameter in recalcula() has to be carried into each call.
  recalcula(!chkLiberadaBaseICMS->isChecked(), !chkLiberadoICMS->isChecked(), mudou, !chkLiberadoIPI->isChecked(), mudou, mudou,
            !chkLiberadoPIS->isChecked(), !chkLiberadoCOFINS->isChecked(), !chkLiberadoISS->isChecked(), false);
}

// The value edits: the value kept on entry, the computations on exit (only while the edit is usable).
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(TComponent*) {
  // Also serves the unit list, so the quantity kept here is the one to compare with when a
  // different unit is chosen.
  verificaBoletimNotaEntrada();
  quantidade_Old = qtd_compra_old = campo("QUANTIDADE_CONVERSAO");
  qtd_estoque_old = campo("QUANTIDADE_UND");
}

// Converts the purchase quantity to the stock unit and recomputes the item. A factor of 12 and a
// purchase of 2.5 give 30 in stock. The conversion is skipped when the stock quantity is typed by
// the user. The goods value must come first, because the unit cost, the item total and the tax
// bases are worked out from it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(TComponent* Sender) {
  if (!podeSair(DBEdit13))
    return;
  if (vCalculaQtdeEstoque) {
    auto f = abre(kFatorConversao, {{"cod_material", qint64(campo("CODIGO_MATERIAL"))},
                                    {"unidade", MainTable->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString()}});
    Qtde_Conv = (ora::Exact::fromNumber(f->field(0).asFloat()) * ora::Exact::fromNumber(campo("QUANTIDADE_CONVERSAO"))).toDouble();
    poe("QUANTIDADE_UND", Qtde_Conv);
  }
  Valor_Total_Item(Sender);
  Valor_Unitario(Sender);
  Valor_Total(Sender);
  qtd_estoque_new = campo("QUANTIDADE_UND");
  qtd_compra_new = quantidade_new = campo("QUANTIDADE_CONVERSAO");
  const bool mudou = quantidade_new != quantidade_Old;
  if (mudou) retiraLiberacoes(false);
  recalculaA(mudou);
  // The exit can run again without a new enter, through the events of the unit list. Without this
  // line a second run would see the same change once more and withdraw a tax value released in
  // between.
  quantidade_Old = quantidade_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(TComponent*) {
  verificaBoletimNotaEntrada();
  valor_unitario_Old = campo("VALOR_UNITARIO_ITEM");
}

// A new price changes the goods value, so that is computed first, then the item total and the unit
// cost. Leaving the edit without a change still recomputes the totals, but keeps the manual tax
// values.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(TComponent* Sender) {
  if (!podeSair(DBEdit3))
    return;
  valor_unitario_new = campo("VALOR_UNITARIO_ITEM");
  Valor_Total_Item(Sender);
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  const bool mudou = valor_unitario_new != valor_unitario_Old;
  if (mudou) retiraLiberacoes(true);
  recalculaA(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(TComponent*) { desconto_Old = campo("PERCENTUAL_DESCONTO_ITEM"); }

// The percentage needs no check of its own here: Valor_Total_Item() gives it priority over the
// discount value, and a return to 0 makes the discount value count again.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(TComponent* Sender) {
  if (!podeSair(DBEdit12))
    return;
  Valor_Total_Item(Sender);
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  desconto_New = campo("PERCENTUAL_DESCONTO_ITEM");
  const bool mudou = desconto_New != desconto_Old;
  if (mudou) retiraLiberacoes(false);
  recalculaA(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(TComponent*) { valorDescontoOld = campo("VALOR_DESCONTO_ITEM"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(TComponent* Sender) {
  if (!podeSair(DBEdit17))
    return;
  // Has to be set before Valor_Total_Item(), which compares this member, not the column, with the
  // gross value.
  valorDescontoNew = campo("VALOR_DESCONTO_ITEM");
  if (valorDescontoNew != valorDescontoOld) {
    configurarCampoDesconto(campo("SEQUENCIAL_ITEM_ENTRADA"), MainTable->fieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).asCurrency(),
                            QStringLiteral("S"));
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    retiraLiberacoes(false);
  }
  // The comparison is made again because Valor_Total_Item() may have reset the discount. With 0
  // before, 500.00 typed and a gross of 300.00, the new value ends as 0, equal to the old one, and
  // the amount counts as unchanged.
  recalculaA(valorDescontoNew != valorDescontoOld);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(TComponent*) {
  verificaBoletimNotaEntrada();
  valor_total_Old = campo("VALOR_MERCADORIA");
}

// The user typed the goods value itself, so Valor_Total_Item() is not called here: it would
// replace the typed amount by the gross less the discount. On a stock invoice the unit cost is
// refreshed, and a missing unit price is worked back from the amount.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(TComponent* Sender) {
  if (!podeSair(DBEdit14))
    return;
  Valor_Total(Sender);
  if (cabecalho_->Estoque == 1) {
    Valor_Unitario(Sender);
    Valor_Unitario_Item(Sender);
  }
  valor_total_New = campo("VALOR_MERCADORIA");
  const bool mudou = valor_total_New != valor_total_Old;
  if (mudou) retiraLiberacoes(false);
  recalculaA(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(TComponent*) { valor_ipi_Old = campo("VALOR_IPI"); }

// The IPI is part of the item total, so total and unit cost are refreshed. Only the releases of
// ICMS base, ICMS and IPI are withdrawn; manual PIS, COFINS and ISS values stay.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit(TComponent* Sender) {
  if (!podeSair(DBEdit15))
    return;
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  valor_ipi_New = campo("VALOR_IPI");
  const bool mudou = valor_ipi_New != valor_ipi_Old;
  if (mudou)
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI})
      retiraLiberacao(b);
  // B: only the ICMS and IPI follow the IPI value.
  recalcula(!chkLiberadaBaseICMS->isChecked(), !chkLiberadoICMS->isChecked(), mudou, !chkLiberadoIPI->isChecked(), false, false, false,
            false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(TComponent*) { valor_frete_Old = campo("VALOR_FRETE"); }

// Freight does not enter the sum in Valor_Total(), but the tax values are computed again and a
// change withdraws the manual ones, as with the other amounts.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TComponent* Sender) {
  if (!podeSair(DBEdit46))
    return;
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  valor_frete_New = campo("VALOR_FRETE");
  const bool mudou = valor_frete_New != valor_frete_Old;
  if (mudou) retiraLiberacoes(false);
  recalculaA(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter(TComponent*) { qtde_caixas_Old = campo("QUANTIDADE_CAIXA"); }

// The number of boxes is only tracked; no amount or tax is recomputed from it here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit(TComponent*) {
  if (podeSair(DBEdit19))
    qtde_caixas_New = campo("QUANTIDADE_CAIXA");
}


namespace {

// The editor on an item of an invoice, as "Modifica registro " of the header's "I&tens" opens it: the
// list on the invoice, the header editor on it, the items tab, the item.
void abreItem(double nota, double item) {
  F_Nota_Entrada_Novo = zorda::ui::create<TF_Nota_Entrada_Novo>(TApplication::current());
  TF_Nota_Entrada_Novo* f = F_Nota_Entrada_Novo;
  TNotifyEvent mostra = f->OnShow;
  f->OnShow = [f, mostra, nota, item](TComponent* s) {
    if (mostra)
      mostra(s);
    f->ComboCampo->setItemIndex(0);
    // The search is widened to closed, cancelled and denied invoices and to a start date in 2000;
    // with the list's own filters the wanted invoice might not be loaded, and locate() searches
    // only the rows that are.
    for (TCheckBox* c : {f->cbFechadas, f->cbCanceladas, f->cbDenegadas})
      c->setChecked(true);
    f->DataInicialEd->setDate(QDate(2000, 1, 1));
    f->btnLocaliza->Click();
    if (!f->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota))
      return;
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    TNotifyEvent mostraCabecalho = d->OnShow;
    // Hung before the click on B_Altera, since that click is what opens the invoice editor. The
    // handler found there is kept and called first, so the editor's own preparation is done before
    // the item is looked up.
    d->OnShow = [d, mostraCabecalho, item](TComponent* s2) {
      // The handler is put back first; this closure is released then, so only copies are used after.
      TF_Nota_Entrada_Detalhe_Novo* cabecalho = d;
      const double chave = item;
      const TNotifyEvent original = mostraCabecalho;
      // Makes the detour work once: without it each later opening of the invoice editor would jump
      // to this same item again.
      cabecalho->OnShow = original;
      if (original)
        original(s2);
      cabecalho->PageControl1->setActivePage(cabecalho->TS_Itens);
      // Called by hand so that the page's own loading runs before the item is searched, whether or
      // not setting the page from code raises the change event.
      cabecalho->PageControl1Change(cabecalho->PageControl1);
      if (cabecalho->Q_Item_Entrada.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave))
        cabecalho->b_ModificaItem->Click();
    };
    f->B_Altera->Click();
  };
  showModalAndFree(f);
}

// Built during static initialisation, so the screen is known by its class name before a window
// exists. The keys arrive as text in the order of the name list, invoice first and item second,
// and abreItem() takes them in that order; changing one side means changing the other.
const ScreenRegistration registroItem({QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"),
                                       {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")},
                                       {QStringLiteral("1001"), QStringLiteral("970101")},
                                       [](const QStringList& k) { abreItem(screenKeyNumber(k[0]), screenKeyNumber(k[1])); }});

}  // namespace

}  // namespace zorda::purchasing::inbound
