/*
 * Edits one item of a sales order inside the order editor that owns the dialog: the controls are
 * bound to the editor's item data source, so what the user types lands in the editor's current
 * item. FormShow first settles the price table, warehouse, editing rights and visible boxes from
 * the state of the order and of the item. Leaving the product, the quantity or the price then runs
 * the checks, the price policy and the total, each relying on the average weight that CalculaMedia
 * keeps. B_GravaClick stores the item, B_NovoClick stores it and starts the next one, and
 * B_SairClick drops pending changes. Refusals raise an exception, so a step placed after one does
 * not run.
 */
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_cabecalho_sql.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_itens_sql.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSetState;

zorda::ui::LibraryGlobal<TF_DigitacaoPedidoDetalheProduto> F_DigitacaoPedidoDetalheProduto;

namespace {

// Literals with accents go through here: fromUtf8 keeps "Critério" whole, where fromLatin1, used
// in this code for plain ASCII field names, would turn each accented letter into two characters.
QString u(const char* s) { return QString::fromUtf8(s); }

// Writes a number with the Brazilian separators, so 1234.5 with 3 places becomes 1.234,500.
// RetornaPrecoProduto reads such a caption back by dropping the dots and turning the comma into a
// point, so the format written here and the parsing there must change together.
QString numeroBr(double v, int casas) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas); }
// A weight with the mask ",0.000": its three places taken from all the decimals it has, halves away
// from zero (2,0005 kg is 2,001, not the 2,000 of its binary form).
QString pesoBr(const ora::Exact& peso) { return zorda::data::Currency::fromExact(peso, zorda::data::Currency::Rounding::HalfUp, 3).format(QStringLiteral(",0.000")); }

}  // namespace

// Ties go to the even neighbour, unlike pesoBr, which sends them away from zero: 2.5 with 0 places
// gives 2 and 3.5 gives 4.
double arredondaPar(double x, int casas) {
  return zorda::data::Currency::fromNumber(x, zorda::data::Currency::Rounding::HalfEven, casas).toDouble();
}

// Works in a fixed order: the controls page by page, the table that binds them to fields, the
// queries, the handlers. The binding table and the handler loops copy the control pointers at the
// moment they are reached, so a new control has to be created above them. The visible state set
// here is only a start, since FormShow decides it again from the order and the item.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalheProduto")) {
  setCaption(QStringLiteral("Detalhe Itens"));
  auto* layout = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  TabSheet1 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Geral"));
  TabSheet2 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet2"), u("Critério Expedição"));
  TabSheet3 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet3"), u("Critério Faturamento"));
  tabObs = new TTabSheet(this, PageControl1, QStringLiteral("tabObs"), u("Observação"));
  TabSheetExport = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetExport"), u("Exportação"));
  layout->addWidget(PageControl1);
  auto* geral = new QFormLayout(TabSheet1);
  // Places the given controls side by side in one row of the general page, left to right in the
  // order listed. They are created on the page and moved into the row's box here, which makes the
  // box their Qt parent, and the stretch at the end keeps them at their own width on the left.
  auto linha = [&](const char* rotulo, std::initializer_list<QWidget*> ws) {
    auto* box = new QWidget(TabSheet1);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : ws) {
      w->setParent(box);
      h->addWidget(w);
    }
    h->addStretch();
    geral->addRow(u(rotulo), box);
  };
  Codigo_Produto = new TDBEdit(this, TabSheet1, QStringLiteral("Codigo_Produto"));
  B_Produto = new TSpeedButton(this, TabSheet1, QStringLiteral("B_Produto"), QStringLiteral("..."));
  DBText1 = new TDBText(this, TabSheet1, QStringLiteral("DBText1"));
  linha("Produto", {Codigo_Produto, B_Produto, DBText1});
  dbRgTipoUnidadeMedida = new TDBRadioGroup(this, TabSheet1, QStringLiteral("dbRgTipoUnidadeMedida"), QStringLiteral("Tipo de Medida"));
  dbRgTipoUnidadeMedida->setItems({QStringLiteral("Unidade"), QStringLiteral("Quilos")});
  // Values pair with the captions by position: Unidade stores U and Quilos stores P. The item may
  // also carry UN or KG, which match neither button, hence the conversion in FormShow and the
  // double tests in VerificaExpedicao and CalculaMedia.
  dbRgTipoUnidadeMedida->Values = {QStringLiteral("U"), QStringLiteral("P")};
  rgFormaExpedicao = new TDBRadioGroup(this, TabSheet1, QStringLiteral("rgFormaExpedicao"), u("Forma de Expedição"));
  rgFormaExpedicao->setItems({QStringLiteral("Leitor"), QStringLiteral("Manual")});
  // Not a tab stop: it takes the focus only when clicked.
  for (QRadioButton* b : rgFormaExpedicao->findChildren<QRadioButton*>())
    b->setFocusPolicy(Qt::ClickFocus);
  // Leitor stores L and Manual stores B. Other steps depend on these codes in MODO_EMBARQUE: the
  // auxiliary quantity shows for B, and the stock boxes of an existing item show for L.
  rgFormaExpedicao->Values = {QStringLiteral("L"), QStringLiteral("B")};
  linha("", {dbRgTipoUnidadeMedida, rgFormaExpedicao});
  DBEdit2 = new TDBEdit(this, TabSheet1, QStringLiteral("DBEdit2"));
  DBText5 = new TDBText(this, TabSheet1, QStringLiteral("DBText5"));
  lbDescMedia = new TLabel(this, TabSheet1, QStringLiteral("lbDescMedia"), u("Peso Médio :"));
  lbMedia = new TLabel(this, TabSheet1, QStringLiteral("lbMedia"), QStringLiteral("0"));
  linha("Quantidade", {DBEdit2, DBText5, lbDescMedia, lbMedia});
  pnlRefaturamento = new TPanel(this, TabSheet1, QStringLiteral("pnlRefaturamento"));
  edtQtdeExpedido = new TDBEdit(this, pnlRefaturamento, QStringLiteral("edtQtdeExpedido"));
  {
    auto* h = new QHBoxLayout(pnlRefaturamento);
    h->addWidget(new TLabel(this, pnlRefaturamento, QStringLiteral("lblQtdeExpedido"), QStringLiteral("Unidade")));
    h->addWidget(edtQtdeExpedido);
  }
  // Stays hidden until FormShow finds a re-invoiced item sold by weight, the one case in which the
  // quantity in units is asked for beside the kilos.
  pnlRefaturamento->setVisible(false);
  geral->addRow(pnlRefaturamento);
  DBEdit3 = new TDBEdit(this, TabSheet1, QStringLiteral("DBEdit3"));
  lb_descricao_preco = new TLabel(this, TabSheet1, QStringLiteral("lb_descricao_preco"));
  linha("Unitário", {DBEdit3, lb_descricao_preco});
  DBEdit5 = new TDBEdit(this, TabSheet1, QStringLiteral("DBEdit5"));
  Label9 = new TLabel(this, TabSheet1, QStringLiteral("Label9"), u("Comissão"));
  DBEdit1 = new TDBEdit(this, TabSheet1, QStringLiteral("DBEdit1"));
  Label12 = new TLabel(this, TabSheet1, QStringLiteral("Label12"), QStringLiteral("%"));
  linha("", {DBEdit5, Label9, DBEdit1, Label12});
  DBText3 = new TDBText(this, TabSheet1, QStringLiteral("DBText3"));
  linha("Total do Item", {DBText3});
  DBText4 = new TDBText(this, TabSheet1, QStringLiteral("DBText4"));
  linha("Total do Pedido", {DBText4});
  PnlItemPedidoCampanhaFIFO = new TPanel(this, TabSheet1, QStringLiteral("PnlItemPedidoCampanhaFIFO"));
  edtI_CamanhaFIFO = new TDBEdit(this, PnlItemPedidoCampanhaFIFO, QStringLiteral("edtI_CamanhaFIFO"));
  B_Campanha = new TSpeedButton(this, PnlItemPedidoCampanhaFIFO, QStringLiteral("B_Campanha"), QStringLiteral("..."));
  DBText13 = new TDBText(this, PnlItemPedidoCampanhaFIFO, QStringLiteral("DBText13"));
  {
    auto* h = new QHBoxLayout(PnlItemPedidoCampanhaFIFO);
    h->addWidget(new TLabel(this, PnlItemPedidoCampanhaFIFO, QStringLiteral("lblCampanha"), QStringLiteral("Campanha")));
    for (QWidget* w : std::initializer_list<QWidget*>{edtI_CamanhaFIFO, B_Campanha, DBText13})
      h->addWidget(w);
  }
  geral->addRow(PnlItemPedidoCampanhaFIFO);
  pnlProdutoCliente = new TPanel(this, TabSheet1, QStringLiteral("pnlProdutoCliente"));
  edtItemPedidoCliente = new TDBEdit(this, pnlProdutoCliente, QStringLiteral("edtItemPedidoCliente"));
  edtCodigoProdutoCliente = new TDBEdit(this, pnlProdutoCliente, QStringLiteral("edtCodigoProdutoCliente"));
  {
    auto* h = new QHBoxLayout(pnlProdutoCliente);
    h->addWidget(new TLabel(this, pnlProdutoCliente, QStringLiteral("lblItemPedidoCliente"), QStringLiteral("Item Pedido Cliente")));
    h->addWidget(edtItemPedidoCliente);
    h->addWidget(new TLabel(this, pnlProdutoCliente, QStringLiteral("lblCodigoProdutoCliente"), u("Código Produto Cliente")));
    h->addWidget(edtCodigoProdutoCliente);
  }
  geral->addRow(pnlProdutoCliente);
  pnlTabelaPreco = new TPanel(this, TabSheet1, QStringLiteral("pnlTabelaPreco"));
  cmbTabelaPreco = new TDBLookupComboBox(this, pnlTabelaPreco, QStringLiteral("cmbTabelaPreco"));
  {
    auto* h = new QHBoxLayout(pnlTabelaPreco);
    h->addWidget(new TLabel(this, pnlTabelaPreco, QStringLiteral("lblTabelaPreco"), u("Tabela Preço")));
    h->addWidget(cmbTabelaPreco);
  }
  // The combo displays DESCRICAO and stores SEQUENCIAL_TABELA_PRECO. Its list stays empty until
  // configuraTabelaPreco opens Q_TabelaPreco, which happens when MULTI_TABELA_APP_PEDIDO is 1.
  cmbTabelaPreco->setListSource(&DS_TabelaPreco);
  cmbTabelaPreco->KeyField = QStringLiteral("SEQUENCIAL_TABELA_PRECO");
  cmbTabelaPreco->ListField = QStringLiteral("DESCRICAO");
  geral->addRow(pnlTabelaPreco);
  pnlItemPedidoQtdeAuxiliar = new TPanel(this, TabSheet1, QStringLiteral("pnlItemPedidoQtdeAuxiliar"));
  DBEdit10 = new TDBEdit(this, pnlItemPedidoQtdeAuxiliar, QStringLiteral("DBEdit10"));
  {
    auto* h = new QHBoxLayout(pnlItemPedidoQtdeAuxiliar);
    h->addWidget(new TLabel(this, pnlItemPedidoQtdeAuxiliar, QStringLiteral("lblQtdeAuxiliar"), QStringLiteral("Quantidade Auxiliar")));
    h->addWidget(DBEdit10);
  }
  geral->addRow(pnlItemPedidoQtdeAuxiliar);
  // Stock for sale.
  auto caixa = [&](TGroupBox*& gb, const char* nome, const char* titulo, TDBText*& volumes, TDBText*& quantidade, TSpeedButton*& botao,
                   const char* nomeBotao, zorda::data::DataSource* ds, const char* cVolumes, const char* cQuantidade) {
    // The box and its controls are handed back through reference parameters, because the members
    // still hold no control when the lambda is called. The component names of the texts and labels
    // are built from the box's name, which keeps the names of the two boxes apart.
    gb = new TGroupBox(this, TabSheet1, QString::fromLatin1(nome), u(titulo));
    auto* h = new QHBoxLayout(gb);
    volumes = new TDBText(this, gb, QString::fromLatin1(nome) + QStringLiteral("Volumes"));
    quantidade = new TDBText(this, gb, QString::fromLatin1(nome) + QStringLiteral("Quantidade"));
    botao = new TSpeedButton(this, gb, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
    botao->setHint(u("Atualizar Situação do Cliente"));
    volumes->setDataSource(ds);
    volumes->setDataField(QString::fromLatin1(cVolumes));
    quantidade->setDataSource(ds);
    quantidade->setDataField(QString::fromLatin1(cQuantidade));
    h->addWidget(new TLabel(this, gb, QString::fromLatin1(nome) + QStringLiteral("lblVolumes"), QStringLiteral("Volumes")));
    h->addWidget(volumes);
    h->addWidget(new TLabel(this, gb, QString::fromLatin1(nome) + QStringLiteral("lblQuantidade"), QStringLiteral("Quantidade")));
    h->addWidget(quantidade);
    h->addWidget(botao);
    geral->addRow(gb);
  };
  // The two boxes are alternatives. FormShow shows the quota box when the editor's
  // vValidarCotaEstoqueComercial is on and this one otherwise, and neither for an existing item
  // that is not shipped by reader. Estoque_Vendas reads nothing while this box is hidden.
  caixa(gbEstoqueVirtual, "gbEstoqueVirtual", "Estoque Comercial", txtEstoqueCaixa, txtEstoquePeso, btnAtualizaEstoque, "btnAtualizaEstoque",
        &DS_Estoque_venda, "DISPONIVEL_CAIXA", "DISPONIVEL_PESO");
  caixa(gbEstoqueDisponibilidade, "gbEstoqueDisponibilidade", "Estoque Vendas (Cota)", txtCotaCaixa, txtCotaPeso, SpeedButton1,
        "SpeedButton1", &DS_Disponibilidade, "DISPONIVEL", "DISPONIVEL_PESO");
  // Criteria pages: a row of controls per line.
  auto linhaEm = [this](QWidget* pagina, QFormLayout* form, const QString& rotulo, std::initializer_list<QWidget*> ws, TLabel* label = nullptr) {
    // Same row as on the general page, for any page. A label made beforehand can be passed in
    // place of a text, so that FormShow can hide or disable it together with its controls, as it
    // does with lblOrdemVenda and lblDestinoAbate.
    auto* box = new QWidget(pagina);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : ws) {
      w->setParent(box);
      h->addWidget(w);
    }
    h->addStretch();
    if (label) {
      label->setParent(pagina);
      form->addRow(label, box);
    } else {
      form->addRow(rotulo, box);
    }
  };
  auto* exp = new QFormLayout(TabSheet2);
  DBCheckBox1 = new TDBCheckBox(this, TabSheet2, QStringLiteral("DBCheckBox1"), u("Permite Carregar Produção Dia"));
  exp->addRow(DBCheckBox1);
  // The check box sits in a panel of its own so that FormShow can hide the two together when the
  // user's PERMITE_DESATIVAR_VALIDACAO is not 1.
  pnlDesativarValidacaoOrdemVenda = new TPanel(this, TabSheet2, QStringLiteral("pnlDesativarValidacaoOrdemVenda"));
  DBCheckBox2 = new TDBCheckBox(this, pnlDesativarValidacaoOrdemVenda, QStringLiteral("DBCheckBox2"), u("Desativar Validação da Ordem de Venda"));
  (new QHBoxLayout(pnlDesativarValidacaoOrdemVenda))->addWidget(DBCheckBox2);
  exp->addRow(pnlDesativarValidacaoOrdemVenda);
  lblOrdemVenda = new TLabel(this, TabSheet2, QStringLiteral("lblOrdemVenda"), QStringLiteral("Ordem de Venda"));
  DBEdit9 = new TDBEdit(this, TabSheet2, QStringLiteral("DBEdit9"));
  b_OrdemVenda = new TSpeedButton(this, TabSheet2, QStringLiteral("b_OrdemVenda"), QStringLiteral("..."));
  DBText9 = new TDBText(this, TabSheet2, QStringLiteral("DBText9"));
  linhaEm(TabSheet2, exp, QString(), {DBEdit9, b_OrdemVenda, DBText9}, lblOrdemVenda);
  lblDestinoAbate = new TLabel(this, TabSheet2, QStringLiteral("lblDestinoAbate"), QStringLiteral("Mercado Destino"));
  dbedtDestinoAbate = new TDBEdit(this, TabSheet2, QStringLiteral("dbedtDestinoAbate"));
  btnDestinoAbate = new TSpeedButton(this, TabSheet2, QStringLiteral("btnDestinoAbate"), QStringLiteral("..."));
  DBText15 = new TDBText(this, TabSheet2, QStringLiteral("DBText15"));
  linhaEm(TabSheet2, exp, QString(), {dbedtDestinoAbate, btnDestinoAbate, DBText15}, lblDestinoAbate);
  auto* fat = new QFormLayout(TabSheet3);
  DBEdit4 = new TDBEdit(this, TabSheet3, QStringLiteral("DBEdit4"));
  b_DescFaturamento = new TSpeedButton(this, TabSheet3, QStringLiteral("b_DescFaturamento"), QStringLiteral("..."));
  DBText6 = new TDBText(this, TabSheet3, QStringLiteral("DBText6"));
  linhaEm(TabSheet3, fat, QStringLiteral("Produto Faturamento"), {DBEdit4, b_DescFaturamento, DBText6});
  DBEdit6 = new TDBEdit(this, TabSheet3, QStringLiteral("DBEdit6"));
  btnUnidade = new TSpeedButton(this, TabSheet3, QStringLiteral("btnUnidade"), QStringLiteral("..."));
  DBText7 = new TDBText(this, TabSheet3, QStringLiteral("DBText7"));
  linhaEm(TabSheet3, fat, u("Código Unidade Medida"), {DBEdit6, btnUnidade, DBText7});
  DBEdit7 = new TDBEdit(this, TabSheet3, QStringLiteral("DBEdit7"));
  DBEdit8 = new TDBEdit(this, TabSheet3, QStringLiteral("DBEdit8"));
  DBText8 = new TDBText(this, TabSheet3, QStringLiteral("DBText8"));
  linhaEm(TabSheet3, fat, QStringLiteral("Quantidade Faturamento"), {DBEdit7});
  linhaEm(TabSheet3, fat, u("Valor Unitário Faturamento"), {DBEdit8});
  linhaEm(TabSheet3, fat, QStringLiteral("Total Pedido"), {DBText8});
  DBMemo1 = new TDBMemo(this, tabObs, QStringLiteral("DBMemo1"));
  (new QVBoxLayout(tabObs))->addWidget(DBMemo1);
  resize(760, 460);

  // Commission, discount and campaign start out of sight. This is more than looks: DBEdit3Exit
  // takes a visible DBEdit1 or DBEdit5 as a sign that there is another field to fill, and does not
  // finish the item when the price is left.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12, DBEdit5, PnlItemPedidoCampanhaFIFO})
    w->setVisible(false);

  // With an owner of another class the cast gives null: the controls then get their field names
  // but no data source, and the first call that needs the order is stopped by the exception in
  // editor().
  auto* ed = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(owner);
  const struct {
    QWidget* controle;
    const char* campo;
  } ligados[] = {{Codigo_Produto, "CODIGO_PRODUTO"}, {DBText1, "NOME"}, {dbRgTipoUnidadeMedida, "TIPO_UNIDADE_MEDIDA"},
                 {rgFormaExpedicao, "MODO_EMBARQUE"}, {DBEdit2, "QUANTIDADE"}, {DBText5, "DESC_UNIDADE"},
                 {DBEdit3, "VALOR_UNITARIO"}, {edtQtdeExpedido, "QUANTIDADE_EXPEDIDO"}, {DBText3, "VALOR_TOTAL"}, {DBText4, "VALOR_TOTAL_GERAL_PEDIDO"},
                 {DBEdit1, "COMISSAO"}, {DBEdit5, "DESCONTO"}, {edtI_CamanhaFIFO, "ID_CAMPANHA_FIFO"},
                 {DBText13, "DESCRICAO_CAMPANHA"}, {edtItemPedidoCliente, "CODIGO_ITEM_PEDIDO_CLIENTE"},
                 {edtCodigoProdutoCliente, "CODIGO_PRODUTO_CLIENTE"}, {DBEdit10, "QUANTIDADE_AUXILIAR"},
                 {DBEdit4, "CODIGO_PRODUTO_FATURAMENTO"}, {DBEdit6, "UNIDADE_MEDIDA_FATURAMENTO"}, {DBMemo1, "OBSERVACAO"},
                 {DBText6, "NOME_PRODUTO_FATURAMENTO"}, {DBText7, "DESC_UNIDADE_MEDIDA_FAT"}, {DBEdit7, "QUANTIDADE_FATURAMENTO"},
                 {DBEdit8, "VALOR_UNITARIO_FATURAMENTO"}, {DBText8, "VALOR_TOTAL_FATURAMENTO"}, {DBCheckBox1, "PERMITE_CARREGAR_PRODUCAO_DIA"},
                 {DBCheckBox2, "DESATIVAR_CONTRATO"}, {DBEdit9, "ID_ORDEM_VENDA"}, {DBText9, "DESC_ORDEM_VENDA"},
                 {dbedtDestinoAbate, "ID_DESTINO_ABATE"}, {DBText15, "DESCRICAO_DESTINO_ABATE"}, {cmbTabelaPreco, "SEQUENCIAL_TABELA_PRECO"}};
  // Binds each control by trying the classes in turn. A control added to the table whose class has
  // no branch here would stay unbound without a message, so a new class needs its own branch.
  for (const auto& l : ligados) {
    const QString campo = QString::fromLatin1(l.campo);
    zorda::data::DataSource* ds = ed ? &ed->DS_Item_Pedido : nullptr;
    if (auto* e = dynamic_cast<TDBEdit*>(l.controle)) {
      e->setDataField(campo);
      e->setDataSource(ds);
    } else if (auto* t = dynamic_cast<TDBText*>(l.controle)) {
      t->setDataField(campo);
      t->setDataSource(ds);
    } else if (auto* r = dynamic_cast<TDBRadioGroup*>(l.controle)) {
      r->setDataField(campo);
      r->setDataSource(ds);
    } else if (auto* m = dynamic_cast<TDBMemo*>(l.controle)) {
      m->setDataField(campo);
      m->setDataSource(ds);
    } else if (auto* k = dynamic_cast<TDBCheckBox*>(l.controle)) {
      // The flag fields hold 1 or 0, and these two strings are what ticking or clearing the box
      // writes to them.
      k->ValueChecked = QStringLiteral("1");
      k->ValueUnchecked = QStringLiteral("0");
      k->setDataField(campo);
      k->setDataSource(ds);
    } else if (auto* cb = dynamic_cast<TDBLookupComboBox*>(l.controle)) {
      cb->setDataField(campo);
      cb->setDataSource(ds);
    }
  }
  FirstTabField = Codigo_Produto;

  // The data module may not exist yet when the dialog is built. The queries then receive a null
  // connection, and the constructor does not dereference a missing module.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  // Closing the list passes true, so a change of table also reruns the product's exit. Leaving the
  // combo passes false, which still clears the product and validates the table but does not rerun
  // that exit.
  cmbTabelaPreco->OnCloseUp = [this](TComponent*) { cmbTabelaPrecoMudou(true); };
  cmbTabelaPreco->OnExit = [this](TComponent*) { cmbTabelaPrecoMudou(false); };
  for (zorda::data::Query* q : {&Q_Parametro_Funcionario, &Q_Comissao, &Q_Estoque_venda, &Q_Disponibilidade, &Q_TabelaPreco})
    q->setConnection(db);
  Q_Estoque_venda.sql().setText(QString::fromUtf8(sql::itens::estoqueVenda));
  Q_Disponibilidade.sql().setText(QString::fromUtf8(sql::itens::disponibilidade));
  // Both boxes show their figures with three decimals.
  Q_Estoque_venda.afterOpen = [this](zorda::data::DataSet&) {
    for (const char* c : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO"})
      Q_Estoque_venda.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.000"));
  };
  Q_Disponibilidade.afterOpen = [this](zorda::data::DataSet&) {
    for (const char* c : {"DISPONIVEL", "DISPONIVEL_PESO"})
      Q_Disponibilidade.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.000"));
  };
  btnAtualizaEstoque->OnClick = [this](TComponent*) {
    if (!Codigo_Produto->Text().trimmed().isEmpty())
      Estoque_Vendas(Codigo_Produto->Text().trimmed().toDouble());
  };
  SpeedButton1->OnClick = [this](TComponent*) {
    // Reads the quota again with the parameters that abreDisponibilidade bound last. The figures
    // are refreshed, while the product, region, sector, date and campaign stay those of that call.
    Q_Disponibilidade.close();
    Q_Disponibilidade.open();
  };
  B_Produto->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick);
  B_Campanha->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick);
  b_DescFaturamento->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick);
  btnUnidade->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick);
  b_OrdemVenda->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick);
  btnDestinoAbate->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick);
  DBEdit4->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit);
  DBEdit6->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit);
  DBEdit9->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit);
  dbedtDestinoAbate->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit);
  // The billing total is a field that the dialog writes itself, so leaving either factor has to
  // work it out again.
  DBEdit7->OnExit = [this](TComponent*) { CalculaValorFaturamento(); };
  DBEdit8->OnExit = [this](TComponent*) { CalculaValorFaturamento(); };
  DBCheckBox2->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click);
  rgFormaExpedicao->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::rgFormaExpedicaoClick);
  // F3 clicks the lookup of its edit (the sales order's and the destination's only when enabled).
  auto f3 = [](TDBEdit* edit, TSpeedButton* botao, bool soHabilitado) {
    // The button and the flag are captured by value, because f3's own parameters are gone by the
    // time a key is pressed. DBEdit9 and dbedtDestinoAbate pass true: their buttons are disabled
    // by FormShow once lots were read, and F3 must not get round that.
    edit->OnKeyDown = [botao, soHabilitado](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == Qt::Key_F3 && (!soHabilitado || botao->isEnabled()))
        botao->Click();
    };
  };
  f3(DBEdit4, b_DescFaturamento, false);
  f3(DBEdit6, btnUnidade, false);
  f3(edtI_CamanhaFIFO, B_Campanha, false);
  f3(DBEdit9, b_OrdemVenda, true);
  f3(dbedtDestinoAbate, btnDestinoAbate, true);
  Q_Parametro_Funcionario.sql().setText(QString::fromUtf8(sql::itens::parametroFuncionario));
  Q_Comissao.sql().setText(QString::fromUtf8(sql::itens::comissao));

  // Enter in an empty product code leaves the dialog.
  Codigo_Produto->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) {
      if (B_Produto->isEnabled())
        B_Produto->Click();
      return;
    }
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Codigo_Produto->Text().trimmed().isEmpty()) {
      // Enter is used up here. With the key zeroed and the form's key preview off, FormKeyPress
      // does not also take it and move the focus in a dialog that is closing.
      Key = 0;
      KeyPreview = false;
      B_Sair->Click();
    }
  };
  Codigo_Produto->OnEnter = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter);
  Codigo_Produto->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit);
  // Choosing the unit type clears the quantity and states the unit again.
  dbRgTipoUnidadeMedida->OnClick = [this](TComponent* s) {
    // A quantity in units says nothing in kilos, 10 units not being 10 kg, so it has to be typed
    // again. The field is cleared just while the item is being inserted or edited, as a record
    // that is merely shown cannot be written to.
    if (inserindo() || editando())
      f("QUANTIDADE").clear();
    dbRgTipoUnidadeMedidaExit(s);
  };
  // The three quantity edits share their entry and exit.
  for (TDBEdit* e : {DBEdit2, edtQtdeExpedido, DBEdit10}) {
    // The two handlers are a pair: entry notes the quantity and exit compares with it. Both look
    // at QUANTIDADE whichever of the three edits had the focus, so leaving the others with
    // QUANTIDADE unchanged ends after the expedition check.
    e->OnEnter = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter);
    e->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit);
  }
  DBEdit3->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit);
  DBEdit1->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit);
  edtI_CamanhaFIFO->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit);
  montaCriterioReservas();
  montaExportacao();
  PageControl1->OnChange = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::PageControl1Change);
  F_Exportacao = zorda::ui::create<TF_DigitacaoPedidoDetalheProdutoExportacao>(this);
}

// Throws when the owner is not an order editor, so callers can use the reference without testing
// it. The constructor does its own cast instead, because there a missing editor is accepted.
TF_DigitacaoPedidoDetalhe& TF_DigitacaoPedidoDetalheProduto::editor() const {
  auto* e = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
  if (!e)
    throw Error(u("O detalhe do item não pertence a um editor de pedido."));
  return *e;
}

// Field of the item being edited, returned by reference, so it serves for reading and for writing.
zorda::data::Field& TF_DigitacaoPedidoDetalheProduto::f(const char* nome) const { return item().fieldByName(QString::fromLatin1(nome)); }
// Returns the value of an order field and not the field itself, so the order can be read through
// this method but not changed.
QVariant TF_DigitacaoPedidoDetalheProduto::pedido(const char* nome) const {
  return editor().MainTable->fieldByName(QString::fromLatin1(nome)).value();
}
// MainTable is tested first here and in editando, so without a table both answer false and the
// record is not touched. The two states decide most branches of the dialog: insert is a new item,
// edit an existing one.
bool TF_DigitacaoPedidoDetalheProduto::inserindo() const { return MainTable && item().state() == DataSetState::Insert; }
bool TF_DigitacaoPedidoDetalheProduto::editando() const { return MainTable && item().state() == DataSetState::Edit; }

// Shows the message, moves the focus and leaves by Abort, the silent exception, so control does
// not come back to the caller. That is why validaTabelaPrecoItem needs no return after its calls.
// The focus has to move before Abort, and only to a control that can take it.
void TF_DigitacaoPedidoDetalheProduto::recusa(const QString& mensagem, QWidget* foco) {
  MessageDlg(mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  if (foco && foco->isVisible() && foco->isEnabled())
    foco->setFocus();
  Abort();
}

// A new item goes back to the product code. An existing one goes to the quantity, because its
// product is locked. In any other state the focus stays where it is.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
  QWidget* w = inserindo() ? static_cast<QWidget*>(Codigo_Produto) : editando() ? static_cast<QWidget*>(DBEdit2) : nullptr;
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus();
}

// Turns the typed code into the product's key. 0 means that no product has that code, which
// edtI_CamanhaFIFOExit uses to leave the quota query alone.
double TF_DigitacaoPedidoDetalheProduto::RetornaSequencialProduto(double ACod) {
  auto q = novaQuery(QString::fromUtf8(sql::itens::sequencialProduto));
  q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(ACod);
  q->open();
  return q->isEmpty() ? 0 : q->field(0).asFloat();
}

void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
  // A record that is only being shown must enter edit before a field is written. Valor_Total and
  // preencheComissao do the same for the fields they set.
  if (!inserindo() && !editando())
    item().edit();
  // Unrounded, the decimal product: 3 × 1.13 is 3.39.
  f("VALOR_TOTAL_FATURAMENTO").setValue((ora::Exact::fromNumber(f("QUANTIDADE_FATURAMENTO").asFloat()) *
                                         ora::Exact::fromNumber(f("VALOR_UNITARIO_FATURAMENTO").asFloat()))
                                            .toDouble());
}

// Runs when the dialog opens and again from B_NovoClick for the next item, so it starts on
// whatever the previous item left. The order of the steps counts. The price table comes first
// because PermiteAlterarPreco and the price lookup use vSequencialTabelaPreco, and several steps
// enable the same controls, in which case the later one wins.
void TF_DigitacaoPedidoDetalheProduto::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_DigitacaoPedidoDetalhe& ed = editor();
  // 2. The item's own table, where allowed; else the order's.
  configuraTabelaPreco();
  // 3. The company's default warehouse.
  Codigo_Almoxarifado = queryValueOf(QString::fromUtf8(sql::itens::almoxarifadoPadrao), {{QStringLiteral("CODIGO_EMPRESA"), pedido("CODIGO_EMPRESA")}})
                            .toDouble();
  // 4
  Old_produto = f("CODIGO_PRODUTO").asString();
  // 5
  if (!inserindo())
    abreDisponibilidade();
  // 6
  ed.old_sequencial_produto = f("SEQUENCIAL_PRODUTO").asFloat();
  // The editor's old_sequencial_produto, set above, keeps the product the item came with. This
  // copy follows the product typed, as Codigo_ProdutoExit sets it again, and it is the one sent to
  // the price policy.
  sequencial_produto = f("SEQUENCIAL_PRODUTO").asFloat();
  // 7
  PageControl1->setActivePage(TabSheet1);
  // Tells whether the table in use lets the user type a price. Codigo_ProdutoExit and DBEdit2Exit
  // combine it with the order's CONDICAO_DESCONTO_ACRESCER to decide whether the price is filled
  // in for the user.
  AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
  // 8
  if (editando()) {
    // Brings the long codes to the ones the radio group knows: UN becomes U and KG becomes P.
    // Without this no button would be marked, and the test for P in step 10 would miss an item
    // stored as KG.
    const QString t = f("TIPO_UNIDADE_MEDIDA").asString();
    if (t == QStringLiteral("UN"))
      f("TIPO_UNIDADE_MEDIDA").setValue(QStringLiteral("U"));
    else if (t == QStringLiteral("KG"))
      f("TIPO_UNIDADE_MEDIDA").setValue(QStringLiteral("P"));
  }
  // 9
  CalculaMedia();
  // 10. Editing rights by the order's state.
  const bool simplificado = F_DigitacaoPedido.get() && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual != 0;
  // The order list may not exist while the dialog is open. The origin is then empty and the
  // simplified process off, so the item is treated as one of an ordinary order.
  const QString origem = F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString();
  // Three cases. A closed order, or one that came from another order, locks product, quantity and
  // price. A re-invoiced one locks the product and leaves the quantity to
  // TRAVA_QTDE_ITEM_REFATURADO. Otherwise entry is open. Step 22 sets the product and unit
  // controls once more by insert or edit, so for those this is not the last word.
  if (pedido("FECHADO").toInt() == 1 || !pedido("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) {
    for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, dbRgTipoUnidadeMedida, rgFormaExpedicao, B_Produto, DBEdit2, DBEdit3})
      w->setEnabled(false);
    pnlRefaturamento->setVisible(false);
    Panel5expindireta->setEnabled(false);
  } else {
    // Either sign is enough to treat the order as re-invoicing: a figure above 0 from the query,
    // or the list having been opened with origin BO.
    const double refaturado = queryValueOf(QString::fromUtf8(sql::itens::pedidoRefaturado), {{QStringLiteral("P"), pedido("SEQUENCIAL_PEDIDO")}}).toDouble();
    if (refaturado > 0 || origem == QStringLiteral("BO")) {
      for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, rgFormaExpedicao})
        w->setEnabled(false);
      // An item by weight also carries the units returned, so their edit shows for P and is hidden
      // for an item counted in units, where QUANTIDADE already holds them.
      pnlRefaturamento->setVisible(f("TIPO_UNIDADE_MEDIDA").asString() == QStringLiteral("P"));
      const bool livre = f("TRAVA_QTDE_ITEM_REFATURADO").asInteger() != 1;
      DBEdit2->setEnabled(livre);
      // isVisibleTo is used because the dialog may not be on the screen yet during FormShow.
      // isVisible would answer false for a panel that is about to appear, and its edit would keep
      // a stale state.
      if (pnlRefaturamento->isVisibleTo(this))
        edtQtdeExpedido->setEnabled(livre);
    } else {
      for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, dbRgTipoUnidadeMedida, B_Produto, DBEdit2})
        w->setEnabled(true);
      rgFormaExpedicao->setEnabled(!simplificado);
      pnlRefaturamento->setVisible(false);
      Panel5expindireta->setEnabled(true);
    }
  }
  // 11
  if (editando())
    Quantidade = f("QUANTIDADE").asFloat();
  // 12. The commission: hidden; an existing item shows its stored figure when the user may see it.
  // Only the product's exit reads the default (the product of an existing item cannot change).
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12})
    w->setVisible(false);
  // Read afresh on each showing, since the commission, the validation check box below and
  // ValidaPermissaoUsuario all look at this user's row. It must be open before mostraComissao is
  // called.
  Q_Parametro_Funcionario.close();
  Q_Parametro_Funcionario.open();
  if (editando()) {
    Q_Comissao.close();
    Q_Comissao.paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido("SEQUENCIAL_PEDIDO"));
    Q_Comissao.open();
    mostraComissao();
  }
  // 13
  pnlDesativarValidacaoOrdemVenda->setVisible(!Q_Parametro_Funcionario.isEmpty() &&
                                              Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_DESATIVAR_VALIDACAO")).asInteger() == 1);
  // 14. The expedition criteria only for a user who sees them; the general page always.
  PageControl1->setPageVisible(TabSheet2, queryValueOf(QString::fromUtf8(sql::itens::visualizaCriterioExpedicao), {}).toInt() == 1);
  PageControl1->setPageVisible(TabSheet1, true);
  // 15. The item's criteria and reserves.
  AbreCriterioExpedicao();
  AtualizaDadosReserva();
  situacao_alteracao = 0;
  criterio = 0;
  // 16
  vVisualizaCriterioFat = queryValueOf(QString::fromUtf8(sql::itens::criterioFaturamento), {{QStringLiteral("E"), pedido("CODIGO_EMPRESA")}}).toInt();
  // The setting must be exactly 1. A company without one gives 0, and the billing page stays
  // hidden.
  PageControl1->setPageVisible(TabSheet3, vVisualizaCriterioFat == 1);
  // 17, 18
  lb_descricao_preco->setCaption(QString());
  // A new item counts as UN until a product brings its unit. DBEdit2Enter works the value out
  // again from the field, so it is up to date when the quantity is typed.
  vUnidadeMedida = inserindo() ? QStringLiteral("UN") : (f("TIPO_UNIDADE_MEDIDA").asString() != QStringLiteral("U") ? QStringLiteral("KG") : QStringLiteral("UN"));
  // 19. Which stock box shows.
  {
    // A new item shows a box at once, as its shipping form is not settled yet, while an existing
    // item shows one only when shipped by reader. This must come before step 20, because
    // Estoque_Vendas returns without reading when the commercial stock box is hidden.
    const bool nenhum = !inserindo() && f("MODO_EMBARQUE").asString() != QStringLiteral("L");
    gbEstoqueDisponibilidade->setVisible(!nenhum && ed.vValidarCotaEstoqueComercial);
    gbEstoqueVirtual->setVisible(!nenhum && !ed.vValidarCotaEstoqueComercial);
  }
  // 20
  if (inserindo()) {
    // No product has been chosen yet, so figures left from the previous item are removed.
    // Codigo_ProdutoExit reads them for the new one.
    Q_Estoque_venda.close();
  } else {
    Estoque_Vendas(f("CODIGO_PRODUTO").asFloat());
    f("QUANTIDADE").setDisplayFormat(QStringLiteral("###,###,##0.000"));
  }
  // 21. The slaughter destination for the products classified "CCO".
  for (QWidget* w : std::initializer_list<QWidget*>{lblDestinoAbate, dbedtDestinoAbate, btnDestinoAbate, DBText15})
    w->setVisible(f("TIPO_CLASSIFICACAO").asString() == QStringLiteral("CCO"));
  // 22
  if (editando()) {
    // Product, unit type and shipping form are fixed once the item exists, whatever step 10
    // allowed. The quantity is left as step 10 set it.
    for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, rgFormaExpedicao})
      w->setEnabled(false);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida})
      w->setEnabled(true);
    rgFormaExpedicao->setEnabled(!simplificado);
  }
  // 23. Criteria of an item none of whose lots has been read yet.
  {
    // EXPEDIDO is 0 or null, which reads as 0, for an item with no lot out. From the first lot on,
    // its sales order, its destination and its criteria can no longer be changed.
    const bool livre = f("EXPEDIDO").asFloat() <= 0;
    for (QWidget* w : std::initializer_list<QWidget*>{DBCheckBox1, lblOrdemVenda, DBEdit9, b_OrdemVenda, DBText9, lblDestinoAbate, dbedtDestinoAbate,
                                                      btnDestinoAbate, DBText15, B_Adiciona, B_Altera, B_Exclui})
      w->setEnabled(livre);
  }
  // 24, 25
  Gravou = false;
  pnlProdutoCliente->setVisible(ed.vExigeInfPedidoCompraXML == 1);
  // The auxiliary quantity belongs to items shipped by hand. rgFormaExpedicaoClick keeps the panel
  // in step when the user changes the shipping form afterwards.
  pnlItemPedidoQtdeAuxiliar->setVisible(ed.vExigeInfQtdeAuxiliar == 1 && f("MODO_EMBARQUE").asString() == QStringLiteral("B"));
  // 26
  HabilitaEdicaoItem();
  AtualizaTipoCriterio();
  ConfiguraAbaExportacao();
  // 27. An item of a campaign keeps its campaign and price.
  if (f("ID_CAMPANHA_FIFO").asFloat() > 0) {
    edtI_CamanhaFIFO->setEnabled(false);
    B_Campanha->setEnabled(false);
    DBEdit3->setEnabled(false);
    // The campaign fixes the price but not the quantity, which is locked here only once the order
    // is closed.
    if (pedido("FECHADO").toInt() == 1)
      DBEdit2->setEnabled(false);
    PnlItemPedidoCampanhaFIFO->setVisible(true);
  }
  // 28
  HabilitaFormaExpedicao();
  if (simplificado)
    rgFormaExpedicao->setEnabled(false);
  // 29
  if (editando() && DBEdit2->isEnabled() && DBEdit2->isVisible())
    DBEdit2->setFocus();
}

// An item of a re-invoicing order not yet billed can be saved but not followed by a new one. In
// the other cases the editor's alterarPedido decides for three pages and the toolbar as a whole.
// The exit button is enabled after both branches, so the user can leave the dialog whatever they
// disabled.
void TF_DigitacaoPedidoDetalheProduto::HabilitaEdicaoItem() {
  const QString origem = F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString();
  if (origem == QStringLiteral("BO") && pedido("SITUACAO_PED").toString() != QStringLiteral("Faturado")) {
    B_Novo->setEnabled(false);
    B_Grava->setEnabled(true);
  } else {
    const bool pode = editor().alterarPedido();
    for (QWidget* w : std::initializer_list<QWidget*>{TabSheet2, TabSheet3, ToolBar1, tabObs})
      HabilitaControles(w, pode);
  }
  B_Sair->setEnabled(true);
  // With the return invoice panel showing in the editor, the shipping form is not a choice of this
  // dialog.
  if (editor().pnlNotaDevolucao->isVisible())
    rgFormaExpedicao->setEnabled(false);
}

// A table with no row, or with the setting empty, allows the change. It takes an explicit value
// other than 1 to forbid it.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela) {
  const QVariant v = queryValueOf(QString::fromUtf8(sql::itens::permiteAlterarPreco), {{QStringLiteral("T"), tabela}});
  return !v.isValid() || v.isNull() || v.toInt() == 1;
}

int TF_DigitacaoPedidoDetalheProduto::RetornaBloqueiaFormaExpedicao(const QVariant& empresa) {
  return queryValueOf(QString::fromUtf8(sql::itens::bloqueiaFormaExpedicao), {{QStringLiteral("E"), empresa}}).toInt();
}

// Two levels. When the company blocks the shipping form, the usuarioFormaExpedicao query has to
// return more than 0. When it does not, the order's own BLOQUEIA_FORMA_EXPEDICAO decides, and an
// empty value counts as 0, which permits the change.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() {
  if (RetornaBloqueiaFormaExpedicao(pedido("CODIGO_EMPRESA")) == 1)
    return queryValueOf(QString::fromUtf8(sql::itens::usuarioFormaExpedicao), {{QStringLiteral("E"), pedido("CODIGO_EMPRESA")}}).toInt() > 0;
  return pedido("BLOQUEIA_FORMA_EXPEDICAO").toInt() == 0;
}

// The simplified process goes before the permission and returns early, so no permission can reopen
// the group and the permission queries are not run.
void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {
  if (F_DigitacaoPedido.get() && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual != 0) {
    rgFormaExpedicao->setEnabled(false);
    return;
  }
  rgFormaExpedicao->setEnabled(PermiteAlterarFormaExpedicao());
}

// Keeps the auxiliary quantity in step with the shipping form: gone for L, shown for B when the
// editor demands that figure. In the simplified process the group is locked instead, and the panel
// stays as FormShow left it.
void TF_DigitacaoPedidoDetalheProduto::rgFormaExpedicaoClick(TComponent*) {
  if (f("MODO_EMBARQUE").asString() == QStringLiteral("L")) {
    pnlItemPedidoQtdeAuxiliar->setVisible(false);
    return;
  }
  if (F_DigitacaoPedido.get() && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual != 0)
    rgFormaExpedicao->setEnabled(false);
  else if (editor().vExigeInfQtdeAuxiliar == 1)
    pnlItemPedidoQtdeAuxiliar->setVisible(true);
}

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double codigoProduto) {
  // Spares the query while the quota box is the one in use. The test is made relative to the
  // dialog, because FormShow calls this before the dialog is on the screen.
  if (!gbEstoqueVirtual->isVisibleTo(this))
    return;
  // The stock is read for the day the goods go out: the shipping date, failing that the delivery
  // date, and failing both the server's current day at midnight. An order with just a delivery
  // date is therefore measured against that day.
  QVariant embarque = pedido("DATA_EMBARQUE");
  if (embarque.isNull() || !embarque.isValid())
    embarque = pedido("DATA_ENTREGA");
  if (embarque.isNull() || !embarque.isValid())
    embarque = RetornaDataServidor().date().startOfDay();
  // Closed before the parameters change, since the new values take effect with the next open.
  Q_Estoque_venda.close();
  Q_Estoque_venda.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(pedido("CODIGO_EMPRESA"));
  Q_Estoque_venda.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(Codigo_Almoxarifado);
  Q_Estoque_venda.paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigoProduto);
  Q_Estoque_venda.paramByName(QStringLiteral("CODIGO_MATERIAL"))
      .setValue(queryValueOf(QString::fromUtf8(sql::itens::materialDoProduto), {{QStringLiteral("CODIGO_PRODUTO"), codigoProduto}}));
  Q_Estoque_venda.paramByName(QStringLiteral("DATA_EMBARQUE")).setValue(embarque);
  Q_Estoque_venda.open();
}

// Reads the sales quota for the product, region, sector, issue date and campaign as they stand. It
// has to run again whenever the product or the campaign changes, which is why FormShow,
// Codigo_ProdutoExit and edtI_CamanhaFIFOExit each call it. The field SEQUENCIAL_PRODUTO must
// already hold the new product.
void TF_DigitacaoPedidoDetalheProduto::abreDisponibilidade() {
  Q_Disponibilidade.close();
  const std::pair<const char*, QVariant> ps[] = {{"p_codigo_empresa", pedido("CODIGO_EMPRESA")},
                                                 {"p_sequencial_produto", f("SEQUENCIAL_PRODUTO").value()},
                                                 {"p_sequencial_regiao_venda", pedido("SEQUENCIAL_REGIAO_VENDA")},
                                                 {"p_sequencial_setor_venda", pedido("SEQUENCIAL_SETOR_VENDA")},
                                                 {"p_data", pedido("DATA_EMISSAO")},
                                                 {"p_id_campanha_fifo", f("ID_CAMPANHA_FIFO").value()}};
  for (const auto& [nome, valor] : ps)
    Q_Disponibilidade.paramByName(QString::fromLatin1(nome)).setValue(valor);
  Q_Disponibilidade.open();
}

namespace {
// The searches share one global window. Its absence becomes a message the user can read rather
// than a null pointer.
TF_PesquisaGlobal5& pesquisaItem() {
  if (!F_PesquisaGlobal5.get())
    throw Error(QStringLiteral("Pesquisa indisponível"));
  return *F_PesquisaGlobal5;
}
// Folds an invalid value and a null one into the same empty value, so callers can tell that
// nothing was chosen with isNull alone.
QVariant escolha(const QVariant& v) { return v.isValid() && !v.isNull() ? v : QVariant(); }
}  // namespace

// Opens the search and writes the choice to the given field. When nothing is chosen it returns
// false and leaves the field as it was. Setting a field from code does not run the exit of its
// edit, so callers run that exit themselves on true, which fetches descriptions and makes the
// checks.
bool TF_DigitacaoPedidoDetalheProduto::escolhe(const QString& sql, const ValoresPesquisa& valores, int resultado, int padrao, int estilo,
                                                const char* campo) {
  const QVariant r = escolha(pesquisaItem().Open(sql, valores, resultado, padrao, 3, pgStyle(estilo)));
  if (r.isNull())
    return false;
  f(campo).setValue(r);
  return true;
}

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(TComponent*) {
  if (!B_Produto->isEnabled())
    return;
  if (Codigo_Produto->isVisible() && Codigo_Produto->isEnabled())
    Codigo_Produto->setFocus();
  // The statement is put together in pieces, and each optional piece brings its own value.
  // pesquisaProdutoFim must stay last, as it closes the text. The two optional pieces follow the
  // same conditions that Codigo_ProdutoExit applies to a typed code, so a change in one place has
  // to be made in the other, or the list would offer products that the check refuses.
  QString s = QString::fromUtf8(sql::itens::pesquisaProduto);
  ValoresPesquisa v{{QStringLiteral("CODIGO_REPRESENTANTE"), pedido("CODIGO_REPRESENTANTE")},
                    {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), vSequencialTabelaPreco}};
  if (pedido("TIPO_PRECO").toString() == QStringLiteral("CO")) {
    s += QString::fromUtf8(sql::itens::pesquisaProdutoCondicao);
    v.push_back({QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), pedido("SEQUENCIAL_CONDICAO_PAGAMENTO")});
  }
  if (pedido("NOTA_DEVOLUCAO").toDouble() > 0) {
    s += QString::fromUtf8(sql::itens::pesquisaProdutoDevolucao);
    v.push_back({QStringLiteral("NOTA_DEVOLUCAO"), pedido("NOTA_DEVOLUCAO")});
  }
  s += QString::fromUtf8(sql::itens::pesquisaProdutoFim);
  if (escolhe(s, v, 2, 1, pgWordSearch, "CODIGO_PRODUTO"))
    Codigo_ProdutoExit(B_Produto);
}

void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(TComponent*) {
  if (edtI_CamanhaFIFO->isVisible() && edtI_CamanhaFIFO->isEnabled())
    edtI_CamanhaFIFO->setFocus();
  TF_PesquisaGlobal5& p = pesquisaItem();
  // The search window is shared, so its caption is put back on both ways out: after the choice,
  // and in the catch before the exception goes on. Otherwise the next search would still carry the
  // campaign's title.
  p.setCaption(QStringLiteral("Pesquisa Campanha FIFO"));
  QVariant r;
  try {
    r = escolha(p.Open(QString::fromUtf8(sql::itens::pesquisaCampanha),
                       {{QStringLiteral("CODIGO_EMPRESA"), pedido("CODIGO_EMPRESA")},
                        {QStringLiteral("DATA_EMISSAO"), pedido("DATA_EMISSAO")},
                        {QStringLiteral("CODIGO_PRODUTO"), f("CODIGO_PRODUTO").value()}},
                       1, 2, 3, pgWordSearch));
  } catch (...) {
    p.setCaption(QStringLiteral("Pesquisa"));
    throw;
  }
  p.setCaption(QStringLiteral("Pesquisa"));
  if (r.isNull())
    return;
  f("ID_CAMPANHA_FIFO").setValue(r);
  edtI_CamanhaFIFOExit(B_Campanha);
}

void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick(TComponent*) {
  if (escolhe(QString::fromUtf8(sql::itens::pesquisaProdutoFaturamento), {}, 2, 2, pgWordSearch, "CODIGO_PRODUTO_FATURAMENTO"))
    DBEdit4Exit(b_DescFaturamento);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(TComponent*) {
  f("NOME_PRODUTO_FATURAMENTO")
      .setValue(RetornaValor(QStringLiteral("zorda_ven.produto"), QStringLiteral("descricao"), QStringLiteral("codigo_produto"), QString(),
                             f("CODIGO_PRODUTO_FATURAMENTO").value()));
}

namespace {
// Billing may be done under another product. Its code goes first, and the item's own is used when
// it is blank: with 120 in the billing field and 87 in the item the unit is looked up for 120, and
// with the billing field blank for 87.
QString produtoDoCriterio(const zorda::data::Field& faturamento, const zorda::data::Field& produto) {
  const QString p = faturamento.asString().trimmed();
  return p.isEmpty() ? produto.asString().trimmed() : p;
}
}  // namespace

void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick(TComponent*) {
  const QString produto = produtoDoCriterio(f("CODIGO_PRODUTO_FATURAMENTO"), f("CODIGO_PRODUTO"));
  const QVariant r = escolha(pesquisaItem().Open(QString::fromUtf8(sql::itens::pesquisaUnidadeFaturamento),
                                                 {{QStringLiteral("CODIGO_PRODUTO"), produto}}, 1, 2, 3, pgSingle));
  if (r.isNull())
    return;
  f("UNIDADE_MEDIDA_FATURAMENTO").setValue(r.toString().toUpper());
  DBEdit6Exit(btnUnidade);
}

// A blank unit is accepted and just clears its description. A unit that the product has no
// conversion for is refused: the typed code stays in the field for correction, the description is
// cleared and Abort stops whatever was to follow.
void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(TComponent*) {
  const QString unidade = f("UNIDADE_MEDIDA_FATURAMENTO").asString().trimmed();
  if (unidade.isEmpty()) {
    f("DESC_UNIDADE_MEDIDA_FAT").clear();
    return;
  }
  const QVariant d = queryValueOf(QString::fromUtf8(sql::itens::unidadeFaturamento),
                                  {{QStringLiteral("CODIGO_UNIDADE_FATURAMENTO"), unidade},
                                   {QStringLiteral("CODIGO_PRODUTO"), produtoDoCriterio(f("CODIGO_PRODUTO_FATURAMENTO"), f("CODIGO_PRODUTO"))}});
  if (!d.isValid()) {
    MessageDlg(u("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do cadastro de produto."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    f("DESC_UNIDADE_MEDIDA_FAT").clear();
    Abort();
  }
  f("DESC_UNIDADE_MEDIDA_FAT").setValue(d);
}

void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick(TComponent*) {
  if (escolhe(QString::fromUtf8(sql::itens::pesquisaOrdemVenda), {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial_produto}}, 1, 2, pgWordSearch,
              "ID_ORDEM_VENDA"))
    DBEdit9Exit(b_OrdemVenda);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(TComponent*) {
  if (!inserindo() && !editando())
    return;
  const QVariant d = RetornaValor(QStringLiteral("ZORDA_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ORDEM_VENDA"),
                                  QString(), f("ID_ORDEM_VENDA").value());
  // An order number without a description gets an empty text, so the description of the previous
  // number does not stay beside the new one. No refusal is made at this point.
  f("DESC_ORDEM_VENDA").setValue(d.isValid() && !d.isNull() ? d : QVariant(QString()));
}

void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click(TComponent*) {
  // Once something of the item was expedited, its sales order stays as it is, so the click changes
  // nothing else on the page.
  if (f("EXPEDIDO").asFloat() != 0)
    return;
  const bool desativada = DBCheckBox2->Checked();
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit9, DBText9, b_OrdemVenda})
    w->setEnabled(!desativada);
  TF_DigitacaoPedidoDetalhe::corEdicao(DBEdit9, !desativada);
  // A disabled sales order must not be stored with the item, so number and description are emptied
  // when the validation is switched off. Ticking the box back does not restore them.
  if (desativada && (inserindo() || editando())) {
    f("ID_ORDEM_VENDA").clear();
    f("DESC_ORDEM_VENDA").clear();
  }
}

void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(TComponent*) {
  if (escolhe(QString::fromUtf8(sql::itens::pesquisaDestinoAbate), {}, 1, 2, pgWordSearch, "ID_DESTINO_ABATE"))
    dbedtDestinoAbateExit(btnDestinoAbate);
}

void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(TComponent*) {
  if (f("ID_DESTINO_ABATE").isNull()) {
    f("DESCRICAO_DESTINO_ABATE").clear();
    return;
  }
  // NVL(ATIVO,1) = 1 treats a destination with no active flag as active. An inactive one is not
  // found and is refused like an unknown one, its code being cleared before Abort.
  const QVariant d = RetornaValor(QStringLiteral("zorda_pec.destino_abate"), QStringLiteral("descricao"), QStringLiteral("id_destino_abate"),
                                  QStringLiteral("NVL(ATIVO,1) = 1 "), f("ID_DESTINO_ABATE").value());
  if (!d.isValid() || d.isNull()) {
    MessageDlg(u("Destino Abate não cadastrado ou inativo!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    f("ID_DESTINO_ABATE").clear();
    Abort();
  }
  f("DESCRICAO_DESTINO_ABATE").setValue(d);
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(TComponent*) {
  // Codigo_ProdutoExit compares the typed code with this copy. It is how an existing item keeps
  // its price and a new one its shipping form and unit when the user merely passes through the
  // field.
  Old_produto = f("CODIGO_PRODUTO").asString();
  DBEdit3->setEnabled(true);
}

// Checks the product and fills the item from it. It runs on leaving the code and is also called by
// the search button and by the change of price table. Membership of the table comes first, then
// the representative's line, then the material's block, and the price is asked for after all of
// them. An empty code skips these steps and goes straight to the commission, the campaign and the
// shipping form.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TComponent*) {
  TF_DigitacaoPedidoDetalhe& ed = editor();
  // 1
  Q_Disponibilidade.close();
  const QString codigo = f("CODIGO_PRODUTO").asString().trimmed();
  if (!codigo.isEmpty()) {
    New_produto = codigo;
    const bool co = pedido("TIPO_PRECO").toString() == QStringLiteral("CO");
    // 3. The product must be on the table (the order's condition on a 'CO' table, the return's
    // materials on an order that returns goods).
    QString s = QString::fromUtf8(sql::itens::produtoNaTabela);
    if (co)
      s += QStringLiteral(" AND i.sequencial_condicao_pagamento = :sequencial_condicao_pagamento ");
    const bool devolucao = pedido("NOTA_DEVOLUCAO").toDouble() > 0;
    if (devolucao)
      s += QString::fromUtf8(sql::itens::produtoDaDevolucao);
    auto q = novaQuery(s);
    q->paramByName(QStringLiteral("sequencial_tabela_preco")).setValue(vSequencialTabelaPreco);
    q->paramByName(QStringLiteral("codigo_produto")).setValue(codigo);
    // Bound under the same test that added the clause, because a parameter exists only when the
    // statement names it.
    if (co)
      q->paramByName(QStringLiteral("sequencial_condicao_pagamento")).setValue(pedido("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    if (devolucao)
      q->paramByName(QStringLiteral("nota_devolucao")).setValue(pedido("NOTA_DEVOLUCAO"));
    q->open();
    if (q->isEmpty()) {
      f("CODIGO_PRODUTO").clear();
      f("NOME").clear();
      Codigo_Produto->setFocus();
      recusa(u("Este produto não pertence à tabela de preço selecionada ! "));
    }
    // 4. A new product: unit type and shipping form from the product.
    auto p = novaQuery(QString::fromUtf8(sql::itens::produtoDoItem));
    p->paramByName(QStringLiteral("codigo_produto")).setValue(codigo);
    p->open();
    // Typing the same code again must not undo the user's choice of shipping form and unit, hence
    // the comparison with the old code. An order that returns goods and an existing item keep what
    // they have.
    if (inserindo() && New_produto != Old_produto && pedido("NOTA_DEVOLUCAO").isNull() && !p->isEmpty()) {
      const bool simplificado = F_DigitacaoPedido.get() && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual != 0;
      QString modo;
      // A product of material type S, or the simplified process, forces manual shipping and locks
      // the group. Indirect export forces manual as well. Otherwise the product's default decides,
      // and anything other than L, an empty value included, becomes B.
      if (p->fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() == QStringLiteral("S") || simplificado) {
        modo = QStringLiteral("B");
        rgFormaExpedicao->setEnabled(false);
      } else if (exportacaoIndireta()) {
        modo = QStringLiteral("B");
      } else {
        modo = p->fieldByName(QStringLiteral("FORMA_EXPEDICAO_PADRAO")).asString() == QStringLiteral("L") ? QStringLiteral("L") : QStringLiteral("B");
      }
      f("MODO_EMBARQUE").setValue(modo);
      f("DESC_UNIDADE_PRODUTO").setValue(p->fieldByName(QStringLiteral("DESC_UNIDADE_PRODUTO")).value());
      const QString tipo = p->fieldByName(QStringLiteral("TIPO_UNIDADE_EXPEDICAO")).asString();
      // A product without an expedition unit leaves the item's current unit type in place.
      if (!tipo.isEmpty())
        f("TIPO_UNIDADE_MEDIDA").setValue(tipo);
      f("CODIGO_UNIDADE_MEDIDA").setValue(p->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
    }
    // 5. The product's line must be released to the representative.
    auto l = novaQuery(QString::fromUtf8(sql::itens::linhaDoRepresentante));
    l->paramByName(QStringLiteral("codigo_representante")).setValue(pedido("CODIGO_REPRESENTANTE"));
    l->paramByName(QStringLiteral("codigo_produto")).setValue(codigo);
    l->open();
    // Unlike the refusal for the price table, this one returns normally after emptying the code,
    // so no exception reaches the caller. The steps below, price and commission included, are
    // skipped.
    if (l->isEmpty()) {
      MessageDlg(u("Este produto pertence a uma linha que não está liberada para o agente.") + QStringLiteral("\n") +
                     u("Verifique as preferências do cadastro do agente."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      f("CODIGO_PRODUTO").clear();
      Codigo_Produto->setFocus();
      return;
    }
    // 6
    if (codigo != Old_produto && !p->isEmpty()) {
      f("PERMITE_CARREGAR_PRODUCAO_DIA").setValue(p->fieldByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).value());
      const bool cco = p->fieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).asString() == QStringLiteral("CCO");
      for (QWidget* w : std::initializer_list<QWidget*>{lblDestinoAbate, dbedtDestinoAbate, btnDestinoAbate, DBText15})
        w->setVisible(cco);
      // A product outside the CCO class has no slaughter destination. One chosen for the previous
      // product is removed, as it would otherwise be stored from a field that is now hidden.
      if (!cco) {
        f("ID_DESTINO_ABATE").clear();
        f("DESCRICAO_DESTINO_ABATE").clear();
      }
    }
    // 7
    f("NOME").setValue(RetornaValor(QStringLiteral("ZORDA_VEN.Produto"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Produto"), QString(), codigo));
    // 8. A blocked material is not sold.
    if (!p->isEmpty()) {
      const QVariant tipo = queryValueOf(QString::fromUtf8(sql::itens::bloqueioMaterial),
                                         {{QStringLiteral("CODIGO_MATERIAL"), p->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}});
      if (tipo.toString() == QStringLiteral("B")) {
        MessageBox(u("Não é possível realizar esta operação com um material bloqueado"), QStringLiteral("Material bloqueado"), MB_ICONWARNING);
        Codigo_Produto->setFocus();
        Abort();
      }
    }
    // 9. The (hidden) discount edit takes input only on a line with the representative's discount.
    {
      const bool desconto = queryValueOf(QString::fromUtf8(sql::itens::linhaComDesconto),
                                         {{QStringLiteral("codigo_representante"), pedido("CODIGO_REPRESENTANTE")},
                                          {QStringLiteral("codigo_produto"), codigo}})
                                .isValid();
      DBEdit5->setEnabled(desconto);
      DBEdit5->setProperty("corZorda", desconto ? QStringLiteral("clWindow") : QStringLiteral("clSilver"));
    }
    // 10, 11
    if (!p->isEmpty()) {
      // Line and product keys must be set before step 12, because RetornaPrecoProduto passes both
      // to the price policy. The item's field is written before abreDisponibilidade, which reads
      // the product from that field. With the old order the price and the quota would be those of
      // the previous product.
      ed.sequencial_linha = p->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).asFloat();
      sequencial_produto = p->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
      f("SEQUENCIAL_PRODUTO").setValue(sequencial_produto);
      abreDisponibilidade();
    }
    // 12. The unit price by the rules of the moment.
    const bool porItem = F_DigitacaoPedido.get() && F_DigitacaoPedido->vQtdeNegociadaPorItem;
    const bool acrescer = pedido("CONDICAO_DESCONTO_ACRESCER").toInt() == 1;
    // Decides whether the price is filled in. With quantities negotiated per item it is. A new
    // item gets it unless the user may type prices freely, that is AlteraPreco on and
    // CONDICAO_DESCONTO_ACRESCER other than 1. An existing item gets it when the product changed,
    // or when the price is empty and not free to type. So with AlteraPreco on and the condition at
    // 0, a new item waits for the user's price, and with the condition at 1 it is filled.
    bool preenche = false;
    if (porItem)
      preenche = true;
    else if (inserindo())
      preenche = !(AlteraPreco && !acrescer);
    else if (editando())
      preenche = (f("VALOR_UNITARIO").isNull() && (!AlteraPreco || acrescer)) || codigo != Old_produto;
    if (preenche)
      f("VALOR_UNITARIO").setValue(RetornaPrecoProduto());
  }
  // 13
  preencheComissao();
  // 14
  if (!Codigo_Produto->Text().trimmed().isEmpty())
    Estoque_Vendas(Codigo_Produto->Text().trimmed().toDouble());
  // 15. The client's own code for the product, from its latest order of the company that has one.
  if (ed.vExigeInfPedidoCompraXML == 1 && !f("CODIGO_PRODUTO").asString().trimmed().isEmpty() &&
      f("CODIGO_PRODUTO_CLIENTE").asString().trimmed().isEmpty()) {
    // The step runs just for an empty client code, so one already typed is kept, and with no
    // earlier order to copy from the field stays empty.
    const QVariant anterior = queryValueOf(QString::fromUtf8(sql::itens::codigoProdutoClienteAnterior),
                                           {{QStringLiteral("CODIGO_CLIENTE"), pedido("CODIGO_CLIENTE")},
                                            {QStringLiteral("CODIGO_EMPRESA"), pedido("CODIGO_EMPRESA")},
                                            {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido("SEQUENCIAL_PEDIDO")},
                                            {QStringLiteral("CODIGO_PRODUTO"), f("CODIGO_PRODUTO").value()}});
    if (anterior.isValid())
      f("CODIGO_PRODUTO_CLIENTE").setValue(anterior);
  }
  // 16
  DisponibilidadeCampanha();
  // 17
  HabilitaFormaExpedicao();
}

// Shows the campaign panel when the product has a campaign for this representative, table, issue
// date and company, and moves the focus there. Without one the item's campaign becomes 0, which
// the rest of the dialog reads as none, so the campaign of the previous product does not go on to
// price this one.
void TF_DigitacaoPedidoDetalheProduto::DisponibilidadeCampanha() {
  if (f("CODIGO_PRODUTO").asString().trimmed().isEmpty()) {
    PnlItemPedidoCampanhaFIFO->setVisible(false);
    return;
  }
  const int n = queryValueOf(QString::fromUtf8(sql::itens::campanhasDisponiveis),
                             {{QStringLiteral("codigo_entidade"), pedido("CODIGO_ENTIDADE_REPRESENTANTE")},
                              {QStringLiteral("numero_tabela"), pedido("NUMERO_TABELA")},
                              {QStringLiteral("codigo_produto"), f("CODIGO_PRODUTO").value()},
                              {QStringLiteral("date_referencia"), pedido("DATA_EMISSAO")},
                              {QStringLiteral("codigo_empresa"), pedido("CODIGO_EMPRESA")}})
                    .toInt();
  PnlItemPedidoCampanhaFIFO->setVisible(n > 0);
  if (n > 0) {
    if (edtI_CamanhaFIFO->isEnabled())
      edtI_CamanhaFIFO->setFocus();
  } else {
    f("ID_CAMPANHA_FIFO").setValue(0);
  }
}

// Settles the campaign typed or chosen. 0 means none and empties the description. A campaign
// outside its validity stops with Abort. One that is not found is refused when the edit can be
// corrected by the user, that is, when it is visible and enabled.
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(TComponent*) {
  const double id = f("ID_CAMPANHA_FIFO").asFloat();
  if (id != 0) {
    const QVariant descricao = RetornaValor(QStringLiteral("ZORDA_VEN.CAMPANHA_FIFO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CAMPANHA_FIFO"),
                                            QString(), id);
    if (descricao.isValid() && !descricao.isNull()) {
      if (!CampanhaVigente(f("CODIGO_PRODUTO").asString())) {
        MessageDlg(u("Data de vigência da campanha ") + QString::number(id) + u(" está fora da data de emissão deste pedido!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        edtI_CamanhaFIFO->setFocus();
        Abort();
      }
      f("DESCRICAO_CAMPANHA").setValue(descricao);
      // The price policy receives the campaign, so a new campaign can mean a new price. It is
      // asked for here whatever the user's right to type prices.
      f("VALOR_UNITARIO").setValue(RetornaPrecoProduto());
    } else if (edtI_CamanhaFIFO->isVisible() && edtI_CamanhaFIFO->isEnabled()) {
      MessageDlg(u("Não foi localizado Campanha. Por favor verifique."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      f("DESCRICAO_CAMPANHA").clear();
      edtI_CamanhaFIFO->setFocus();
      Abort();
    }
  } else {
    f("DESCRICAO_CAMPANHA").setValue(QString());
  }
  // 3. The quota of the campaign now chosen.
  if (!f("CODIGO_PRODUTO").isNull() && RetornaSequencialProduto(f("CODIGO_PRODUTO").asFloat()) != 0)
    abreDisponibilidade();
}

// Opens the order's commission set-up, looks for the product's default and writes it to the item.
// The default is looked up just for a user who may see commissions, and for any other it counts as
// 0. The display comes last, as mostraComissao reads the query opened here.
void TF_DigitacaoPedidoDetalheProduto::preencheComissao() {
  if (!MainTable)
    return;
  // 1
  Q_Comissao.close();
  Q_Comissao.paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido("SEQUENCIAL_PEDIDO"));
  Q_Comissao.open();
  // With no row it gives an empty value, which turns into 0 or an empty text in the tests below,
  // so they need no check for an empty query.
  auto comissao = [this](const char* n) { return Q_Comissao.isEmpty() ? QVariant() : Q_Comissao.fieldByName(QString::fromLatin1(n)).value(); };
  const bool ve = comissao("ALTERA_COMISSAO_ITEM_PEDIDO").toInt() == 1 && !Q_Parametro_Funcionario.isEmpty() &&
                  Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).asInteger() == 1;
  // 2. The product's default for the order and the item's own table (0 when it prices on the order's).
  QVariant padrao;
  if (ve) {
    const double tabelaItem = f("SEQUENCIAL_TABELA_PRECO").asFloat();
    // An item on the order's own table sends 0 and one on another table sends that table's key:
    // with the order on 40, an item on 40 sends 0 and an item on 52 sends 52.
    padrao = queryValueOf(QString::fromUtf8(sql::itens::comissaoPadrao),
                          {{QStringLiteral("sequencial_pedido"), pedido("SEQUENCIAL_PEDIDO")},
                           {QStringLiteral("sequencial_tabela_preco"), tabelaItem == pedido("SEQUENCIAL_TABELA_PRECO").toDouble() ? 0.0 : tabelaItem},
                           {QStringLiteral("codigo_produto"), f("CODIGO_PRODUTO").value()}});
    // 3. An agent whose commission type composes it must have it configured.
    if ((!padrao.isValid() || padrao.isNull()) && comissao("UTILIZA_COMISSAO_PEDIDO").toInt() == 0 && comissao("ID_TIPO_COMISSAO").isValid() &&
        !comissao("ID_TIPO_COMISSAO").isNull() && comissao("COMPOSICAO").toString() != QStringLiteral("R") &&
        !f("CODIGO_PRODUTO").isNull()) {
      MessageDlg(u("Verifique a configuração do Tipo de Comissão do Agente: !"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  const double valor = padrao.isValid() && !padrao.isNull() ? padrao.toDouble() : 0.0;
  // 4
  if (!inserindo() && !editando())
    item().edit();
  // A new item takes the default, while an existing one keeps its stored figure unless it has
  // none, so passing through the product does not wipe a negotiated commission.
  if (inserindo() || f("COMISSAO").isNull())
    f("COMISSAO").setValue(valor);
  // Holds the default and not the item's own figure. It is the mark against which
  // ValidaPermissaoUsuario judges a reduction or an increase.
  OldComissao = valor;
  // 5
  mostraComissao();
}

// Shows the commission when both the order's set-up and the user's rights allow it, the same two
// conditions as in preencheComissao. Visibility also steers the entry: with DBEdit1 showing,
// leaving the price no longer finishes the item, and DBEdit1Exit goes on to the next one instead.
void TF_DigitacaoPedidoDetalheProduto::mostraComissao() {
  const bool ve = !Q_Comissao.isEmpty() && Q_Comissao.fieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).asInteger() == 1 &&
                  !Q_Parametro_Funcionario.isEmpty() &&
                  Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).asInteger() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12})
    w->setVisible(ve);
}

// Compares a commission with the default kept in OldComissao. Mode 0 forbids lowering it and mode
// 1 forbids raising it; an empty mode forbids neither. With a default of 2.5, mode 0 refuses 2 and
// accepts 3, and mode 1 does the opposite. A user who may not see commissions passes at once,
// since the edit is hidden from them.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double Value) {
  if (Q_Parametro_Funcionario.isEmpty() || Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).asInteger() != 1)
    return true;
  const zorda::data::Field& modo = Q_Parametro_Funcionario.fieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO"));
  if (!modo.isNull() && modo.asInteger() == 0 && Value < OldComissao) {
    MessageDlg(u("Usuário não possui permissão para reduzir o percentual de comissão!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  if (!modo.isNull() && modo.asInteger() == 1 && Value > OldComissao) {
    MessageDlg(u("Usuário não possui permissão para aumentar o percentual de comissão!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// Decides which price table the item uses and leaves it in vSequencialTabelaPreco. Without the
// mode of several tables that is the order's table, and the method stops there. With it, the combo
// is filled with the tables the order may use.
void TF_DigitacaoPedidoDetalheProduto::configuraTabelaPreco() {
  vMultiTabelaAppPedido = RetornaConfig(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
  pnlTabelaPreco->setVisible(vMultiTabelaAppPedido);
  vSequencialTabelaPreco = pedido("SEQUENCIAL_TABELA_PRECO").toDouble();
  if (!vMultiTabelaAppPedido)
    return;
  TF_DigitacaoPedidoDetalhe& ed = editor();
  // The editor's statement is wrapped as TMP, so the filters on the sold unit can be added without
  // knowing how its own conditions end. The outer filters therefore rely on its select list
  // containing VARIACAO_UNIDADE_VENDIDA and TIPO_QTDE_NEGOCIADA.
  QString s = QStringLiteral("SELECT TMP.* FROM (") + ed.alimentaSqlTabelaPreco(QStringLiteral("P")) +
              QStringLiteral(") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA");
  const bool variacao = pedido("VARIACAO_UNIDADE_VENDIDA").toInt() == 1;
  if (variacao)
    s += QStringLiteral(" AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA");
  Q_TabelaPreco.close();
  Q_TabelaPreco.sql().setText(s);
  ValoresPesquisa valores = ed.valoresSqlTabelaPreco();
  valores.push_back({QStringLiteral("VARIACAO_UNIDADE_VENDIDA"), pedido("VARIACAO_UNIDADE_VENDIDA").toDouble()});
  if (variacao)
    valores.push_back({QStringLiteral("TIPO_QTDE_NEGOCIADA"), pedido("TIPO_QTDE_NEGOCIADA")});
  // The editor supplies values for the statement as a whole, but a given form of it may not name
  // them all. Only names found in the text are bound, since asking for an absent parameter is an
  // error.
  for (const auto& [nome, valor] : valores)
    if (s.contains(QLatin1Char(':') + nome, Qt::CaseInsensitive))
      Q_TabelaPreco.paramByName(nome).setValue(valor);
  Q_TabelaPreco.open();
  cmbTabelaPreco->refreshList();
  const QString chave = QStringLiteral("SEQUENCIAL_TABELA_PRECO");
  if (inserindo()) {
    cmbTabelaPreco->setEnabled(true);
    // A new item starts on the order's table. When that table is not in the list, the first one is
    // taken, and the choice is written to the item so that record and combo agree.
    if (!Q_TabelaPreco.locate(chave, pedido("SEQUENCIAL_TABELA_PRECO")))
      Q_TabelaPreco.first();
    if (!Q_TabelaPreco.isEmpty())
      f("SEQUENCIAL_TABELA_PRECO").setValue(Q_TabelaPreco.fieldByName(chave).value());
  } else {
    // The table of an existing item cannot be changed, as its price was taken from it. The list is
    // merely positioned on it, and the field is not written.
    cmbTabelaPreco->setEnabled(false);
    if (!Q_TabelaPreco.locate(chave, f("SEQUENCIAL_TABELA_PRECO").value()))
      Q_TabelaPreco.first();
  }
  // With an empty list the order's table, set at the start, remains in force.
  if (!Q_TabelaPreco.isEmpty() && !Q_TabelaPreco.fieldByName(chave).isNull())
    vSequencialTabelaPreco = Q_TabelaPreco.fieldByName(chave).asFloat();
}

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoMudou(bool fechouLista) {
  if (!vMultiTabelaAppPedido || !Q_TabelaPreco.isActive())
    return;
  const QString chave = QStringLiteral("SEQUENCIAL_TABELA_PRECO");
  if (cmbTabelaPreco->KeyValue().isValid() && !cmbTabelaPreco->KeyValue().isNull())
    Q_TabelaPreco.locate(chave, cmbTabelaPreco->KeyValue());
  // Ends here when the table is the one already in use. Leaving the combo after its list was
  // closed arrives with the same table, so the product is not cleared a second time.
  if (Q_TabelaPreco.isEmpty() || Q_TabelaPreco.fieldByName(chave).asFloat() == vSequencialTabelaPreco)
    return;
  vSequencialTabelaPreco = Q_TabelaPreco.fieldByName(chave).asFloat();
  // A code accepted on one table may be missing from another or have a different price there, so
  // the product has to be entered again.
  f("CODIGO_PRODUTO").clear();
  f("NOME").clear();
  // The code was just cleared, so this call skips the product checks. It brings the commission,
  // the campaign panel and the shipping form up to date.
  if (fechouLista)
    Codigo_ProdutoExit(cmbTabelaPreco);
  validaTabelaPrecoItem();
}

// Either returns true or leaves through recusa, which aborts, so false is not returned. The checks
// go from the payment condition to a blocked table and then to the ownership of the table, and the
// first that fails is the one the user is told about.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem() {
  // Without the per-item table mode the item prices on the order's table, which the header checked.
  if (!vMultiTabelaAppPedido || !Q_TabelaPreco.isActive() || Q_TabelaPreco.isEmpty())
    return true;
  const QString numero = Q_TabelaPreco.fieldByName(QStringLiteral("NUMERO_TABELA")).asString();
  // 1. The order's payment condition on the table.
  if (!queryValueOf(QStringLiteral("SELECT /*PRG#271*/ 1 FROM ZORDA_VEN.CONDICAO_PAGAMENTO P WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = "
                                   ":SEQUENCIAL_CONDICAO_PAGAMENTO\n") +
                        QString::fromUtf8(sql::cabecalho::condicaoValidaTabela),
                    {{QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), pedido("SEQUENCIAL_CONDICAO_PAGAMENTO")}, {QStringLiteral("NUMERO_TABELA"), numero}})
           .isValid())
    recusa(u("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"));
  // 2. A blocked table.
  if (queryValueOf(QString::fromUtf8(sql::cabecalho::situacaoTabela), {{QStringLiteral("numero_tabela"), numero}}).toString() == QStringLiteral("B"))
    recusa(u("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
  // 3. The client's table, or the representative's for a client without tables.
  const bool descentralizada = F_DigitacaoPedido.get() && F_DigitacaoPedido->Q_Parametros.isActive() && !F_DigitacaoPedido->Q_Parametros.isEmpty() &&
                               F_DigitacaoPedido->Q_Parametros.findField(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")) &&
                               F_DigitacaoPedido->Q_Parametros.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asInteger() == 1;
  std::vector<std::pair<QString, QVariant>> binds = {{QStringLiteral("REPRESENTANTE"), pedido("CODIGO_REPRESENTANTE")},
                                                     {QStringLiteral("NUMERO_TABELA"), numero},
                                                     {QStringLiteral("CODIGO_CLIENTE"), pedido("CODIGO_CLIENTE")}};
  // The company is bound only in the decentralised mode, the same flag that picks the form of the
  // statement below. The two must stay in agreement.
  if (descentralizada)
    binds.push_back({QStringLiteral("CODIGO_EMPRESA"), pedido("CODIGO_EMPRESA")});
  if (!queryValueOf(sql::cabecalho::tabelaDoClienteOuRepresentante(descentralizada), binds).isValid())
    recusa(u("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"));
  return true;
}

// Measures the campaign against the order's issue date and not the current day, so an order
// reopened later still keeps a campaign that was valid when it was issued.
bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const QString& codigoProduto) {
  return queryValueOf(QString::fromUtf8(sql::itens::campanhaVigente),
                      {{QStringLiteral("ID"), f("ID_CAMPANHA_FIFO").value()},
                       {QStringLiteral("E"), pedido("CODIGO_EMPRESA")},
                       {QStringLiteral("D"), pedido("DATA_EMISSAO")},
                       {QStringLiteral("CODIGO_PRODUTO"), codigoProduto}})
             .toInt() > 0;
}

// Restates what depends on the unit type. U is shown as UNIDADE and any other value as QUILOS. The
// average is worked out again because its meaning turns round: units for an item by weight, weight
// for an item by units.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TComponent*) {
  if (inserindo() || editando()) {
    f("QUANTIDADE").setDisplayFormat(QStringLiteral("###,###,##0.000"));
    f("DESC_UNIDADE").setValue(f("TIPO_UNIDADE_MEDIDA").asString() != QStringLiteral("U") ? QStringLiteral("QUILOS") : QStringLiteral("UNIDADE"));
    CalculaMedia();
  }
  if (!inserindo() && !editando())
    return;
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PRODUTO"), QString(),
                                     f("CODIGO_PRODUTO").value());
  f("NOME").setValue(nome.isValid() && !nome.isNull() ? nome : QVariant(QString()));
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(TComponent*) {
  vUnidadeMedida = f("TIPO_UNIDADE_MEDIDA").asString() != QStringLiteral("U") ? QStringLiteral("KG") : QStringLiteral("UN");
  // A quantity without a product cannot be priced, so the focus goes back to the code.
  if (Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->isEnabled() && Codigo_Produto->isVisible())
    Codigo_Produto->setFocus();
  // Reference for DBEdit2Exit, with an empty quantity taken as 0. An empty field that stays empty
  // therefore counts as unchanged, and nothing is worked out again.
  Old_quantidade = f("QUANTIDADE").isNull() ? 0 : f("QUANTIDADE").asFloat();
}

// The expedition check comes first and runs even when the quantity did not change; it throws when
// the figure is below what already left. An unchanged quantity stops after it, so a price typed by
// the user is not touched by merely passing through.
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TComponent*) {
  VerificaExpedicao();
  New_quantidade = f("QUANTIDADE").isNull() ? 0 : f("QUANTIDADE").asFloat();
  if (!(inserindo() || editando()) || Old_quantidade == New_quantidade)
    return;
  const bool porItem = F_DigitacaoPedido.get() && F_DigitacaoPedido->vQtdeNegociadaPorItem;
  const bool livre = AlteraPreco && pedido("CONDICAO_DESCONTO_ACRESCER").toInt() != 1;
  // Whether a new quantity also means a new price. With quantities negotiated per item it does.
  // For a new item it depends on the auxiliary quantity being demanded, and for an existing one on
  // the price being empty, both only when the user may not set the price freely.
  bool preenche = porItem;
  if (!porItem && inserindo())
    preenche = editor().vExigeInfQtdeAuxiliar == 1 && !livre;
  else if (!porItem && editando())
    preenche = f("VALOR_UNITARIO").isNull() && !livre;
  if (preenche)
    f("VALOR_UNITARIO").setValue(RetornaPrecoProduto());
  // An item on a campaign is priced again at each change of quantity, whatever was decided above.
  // The total comes after this, as it multiplies the price just set.
  if (f("ID_CAMPANHA_FIFO").asFloat() != 0)
    f("VALOR_UNITARIO").setValue(RetornaPrecoProduto());
  Valor_Total();
}

// The price is normally the last field, so leaving it ends the item: an existing one is saved, a
// new one is saved and followed by the next. That does not happen in re-invoicing, with the
// commission or the discount still to fill, with the export page showing, or while price or
// quantity is not above 0.
void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TComponent*) {
  Valor_Total();
  const QString origem = F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString();
  if (origem == QStringLiteral("BO") || DBEdit5->isVisible() || DBEdit1->isVisible())
    return;
  if (f("VALOR_UNITARIO").asFloat() > 0 && f("QUANTIDADE").asFloat() > 0 && !TabSheetExport->TabVisible()) {
    // AvancaProximoItem goes on only with the product edit enabled. It is given back here when its
    // search button is enabled, which is the sign that the product is open to change.
    if (!Codigo_Produto->isEnabled())
      Codigo_Produto->setEnabled(B_Produto->isEnabled());
    if (editando())
      B_GravaClick(B_Grava);
    else
      AvancaProximoItem();
  }
}

// Takes the place of DBEdit3Exit as the end of the entry when the commission is shown. The product
// edit is enabled first, since AvancaProximoItem tests it.
void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(TComponent*) {
  Valor_Total();
  Codigo_Produto->setEnabled(true);
  AvancaProximoItem();
}

// Presses the new-item button for the user, who can so enter item after item from the keyboard. It
// needs a product and an item being inserted; an existing item stays where it is.
void TF_DigitacaoPedidoDetalheProduto::AvancaProximoItem() {
  if (!Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->isEnabled() && inserindo())
    B_Novo->Click();
}

// Compares the quantity with what was expedited in the item's own measure, kilos for an item by
// weight and units for one by units. Going below it throws, while an equal figure passes: with
// 120.5 kg out, 120.5 is accepted and 120.4 is not. Re-invoicing is exempt.
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
  const QString tipo = f("TIPO_UNIDADE_MEDIDA").asString();
  const QString s = tipo != QStringLiteral("U") && tipo != QStringLiteral("UN") ? QString::fromUtf8(sql::itens::expedidoPeso)
                                                                                  : QString::fromUtf8(sql::itens::expedidoUnidades);
  const double expedido = queryValueOf(s, {{QStringLiteral("chave"), f("SEQUENCIAL_ITEM_PEDIDO").value()}}).toDouble();
  const QString origem = F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString();
  if (expedido > 0 && origem != QStringLiteral("BO") && f("QUANTIDADE").asFloat() < expedido)
    throw Error(u("Este Item está Expedido. Somente quantidades maiores do que a expedida (") + numeroBr(expedido, 3) +
                u(") serão aceitas."));
}

// Works out the average that Valor_Total and RetornaPrecoProduto depend on. Actual expedition
// figures go first, and without them the product's or the stock's weight is used. The average is
// also kept as a fraction, xPesoDividendo over xPesoDivisor, so that the total can divide once at
// its end instead of multiplying an already rounded number. The caption is an output too, since
// the price lookup reads it.
void TF_DigitacaoPedidoDetalheProduto::CalculaMedia() {
  xPeso = 0;
  xPesoDividendo = ora::Exact();
  // Starts at 1, so the fraction can be divided even when no branch below sets a divisor.
  xPesoDivisor = ora::Exact::fromInteger(1);
  MediaPeso = 0;
  MediaQuantidade = 0;
  double unidadesExpedidas = 0;
  {
    auto q = novaQuery(QString::fromUtf8(sql::itens::expedidoDoItem));
    q->paramByName(QStringLiteral("chave")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
    q->open();
    if (!q->isEmpty()) {
      xPeso = MediaPeso = q->field(0).asFloat();
      xPesoDividendo = ora::Exact::fromNumber(xPeso);
      unidadesExpedidas = q->field(1).asFloat();
    }
  }
  const QString tipo = f("TIPO_UNIDADE_MEDIDA").asString();
  const bool porPeso = tipo != QStringLiteral("U") && tipo != QStringLiteral("UN");
  const double quantidade = f("QUANTIDADE").isNull() ? 0 : f("QUANTIDADE").asFloat();
  const QString unidade = f("CODIGO_UNIDADE_MEDIDA").asString();
  // The item left the warehouse and both weight and units are known. With 100.5 kg in 8 units, an
  // item by weight shows 8 units. An item by units with a product in KG shows 12,563, that is
  // 12.5625 rounded half up, while the fraction stays 100.5 over 8.
  if (f("EXPEDIDO_ITEM").asInteger() == 1 && xPeso != 0 && unidadesExpedidas != 0) {
    if (porPeso) {
      lbDescMedia->setCaption(u("Unidade Média :"));
      MediaQuantidade = int(unidadesExpedidas);
      lbMedia->setCaption(numeroBr(MediaQuantidade, 0));
    } else {
      lbDescMedia->setCaption(u("Peso Médio :"));
      if (unidade != QStringLiteral("KG")) {
        // A product not measured in KG has no weight to show. RetornaPrecoProduto reads this 0 as
        // no average and uses a factor of 1.
        lbMedia->setCaption(QStringLiteral("0,000"));
      } else {
        // The expedited weight per unit from the exact quotient; its caption is rounded once from it.
        const ora::Exact media = ora::Exact::fromNumber(MediaPeso).dividedBy(ora::Exact::fromNumber(unidadesExpedidas), 12, ora::Rounding::HalfUp);
        xPesoDivisor = ora::Exact::fromNumber(unidadesExpedidas);
        xPeso = media.toDouble();
        lbMedia->setCaption(pesoBr(ora::Exact::fromNumber(MediaPeso).dividedBy(ora::Exact::fromNumber(unidadesExpedidas), 3, ora::Rounding::HalfUp)));
      }
    }
    return;
  }
  // From the product: its net weight, or with reserved stock the stock's average weight per unit
  // (the net weight again when the stock has none).
  const bool reservado = F_DigitacaoPedido.get() && F_DigitacaoPedido->Q_Parametros.isActive() && !F_DigitacaoPedido->Q_Parametros.isEmpty() &&
                         F_DigitacaoPedido->Q_Parametros.findField(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO")) &&
                         F_DigitacaoPedido->Q_Parametros.fieldByName(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO")).asInteger() == 1;
  double peso = 0;
  if (reservado)
    peso = queryValueOf(QString::fromUtf8(sql::itens::pesoMedio), {{QStringLiteral("P"), f("SEQUENCIAL_PRODUTO").value()},
                                                                   {QStringLiteral("E"), pedido("CODIGO_EMPRESA")},
                                                                   {QStringLiteral("D"), RetornaDataServidor()},
                                                                   {QStringLiteral("A"), Codigo_Almoxarifado}})
               .toDouble();
  if (!reservado || peso == 0)
    peso = queryValueOf(QString::fromUtf8(sql::itens::pesoLiquido), {{QStringLiteral("P"), f("SEQUENCIAL_PRODUTO").value()}}).toDouble();
  // Here the weight is already that of one unit, so it is the dividend on its own and the divisor
  // stays 1.
  xPeso = peso;
  xPesoDividendo = ora::Exact::fromNumber(peso);
  // The item's weight: the decimal product of the average and the quantity.
  MediaPeso = (xPesoDividendo * ora::Exact::fromNumber(quantidade)).toDouble();
  if (porPeso) {
    lbDescMedia->setCaption(u("Unidade Média :"));
    // Estimates how many units the weight makes. The test also keeps a zero average from being a
    // divisor. With 12.5 kg per unit, 100 kg gives 8, 31.25 kg is 2.5 and gives 3, and 6 kg is
    // 0.48, which rounds to 0 and is then raised to 1.
    if (xPeso <= 0 || quantidade <= 0) {
      MediaQuantidade = 0;
    } else {
      // Halves upwards, on the decimal quotient.
      MediaQuantidade = int(ora::Exact::fromNumber(quantidade).dividedBy(xPesoDividendo, 0, ora::Rounding::HalfUp).wholePart());
      // Any weight above 0 stands for at least one unit.
      if (MediaQuantidade == 0)
        MediaQuantidade = 1;
    }
    lbMedia->setCaption(numeroBr(MediaQuantidade, 0));
  } else {
    lbDescMedia->setCaption(u("Peso Médio :"));
    lbMedia->setCaption(unidade != QStringLiteral("KG") ? QStringLiteral("0,000") : pesoBr(ora::Exact::fromNumber(xPeso)));
  }
}

// Returns the unit price of the item and, on the way, sets v_preco_tabela and the text beside the
// price that tells where it came from. A released price goes before all others, then the
// commercial agreement, then the promotion, then the table's figure. With table 10, minimum 9.50,
// promotion 9 and agreement 9.20 the result is 9.20, and a release at 8.80 would make it 8.80.
double TF_DigitacaoPedidoDetalheProduto::RetornaPrecoProduto() {
  TF_DigitacaoPedidoDetalhe& ed = editor();
  lb_descricao_preco->setCaption(QString());
  // 2. The average factor from the caption (a number in the interface's format).
  auto leMedia = [this](bool& ok) {
    // Undoes the Brazilian format written by CalculaMedia: 1.234,500 loses its dot, its comma
    // becomes a point, and 1234.5 is read. The flag tells whether the text was a number at all.
    QString t = lbMedia->Caption();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(&ok);
  };
  bool ok = false;
  double media = leMedia(ok);
  // A zero may just mean that the average has not been worked out for this product yet, so it is
  // calculated once and read again.
  if (ok && media <= 0) {
    CalculaMedia();
    media = leMedia(ok);
  }
  // Without a usable average the quantity counts as it is. A factor of 0 would put the item in the
  // price band of weight 0.
  const double fator = ok && media > 0 ? media : 1;
  // 3
  const bool mix = F_DigitacaoPedido.get() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
  double peso = 0, prevista = 0;
  // With the negotiated mix the price goes by the planned quantity of the whole order, and the
  // item's weight stays 0. The larger figure counts: items adding up to 800 against a plan of 1000
  // give 1000, and items of 1200 give 1200.
  if (mix) {
    prevista = std::max(f("TOTAL_QUANTIDADE_ITEM").asFloat(), pedido("QUANTIDADE_PREVISTA").toDouble());
  } else {
    // An item by weight has its weight in the quantity itself. One by units is converted with the
    // average, so 10 units at 12.563 weigh 125.63 kg for the choice of the band.
    const double q = f("QUANTIDADE").asFloat();
    // The weight of the price bands as the decimal product of the quantity and the average.
    peso = f("TIPO_UNIDADE_MEDIDA").asString() == QStringLiteral("P") ? q
                                                                       : (ora::Exact::fromNumber(q) * ora::Exact::fromNumber(fator)).toDouble();
  }
  const QVariant empresa = F_DigitacaoPedido.get() ? F_DigitacaoPedido->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                    : pedido("CODIGO_EMPRESA");
  // The answer is left in the editor's Q_PPL_TABELA_PRECO and is read from there just below. The
  // arguments are variants taken by position, so two of them swapped would still compile. Product
  // and line come from what Codigo_ProdutoExit set last.
  ed.ConsultaPoliticaPreco(vSequencialTabelaPreco, sequencial_produto, empresa, pedido("CODIGO_CLIENTE"),
                           pedido("SEQUENCIAL_CONDICAO_PAGAMENTO"), ed.sequencial_linha, pedido("SEQUENCIAL_REGIAO_VENDA"),
                           pedido("CODIGO_REPRESENTANTE"), pedido("ID_ESPECIE_COBRANCA"), pedido("ID_SECAO_COMERCIAL"), peso, prevista,
                           f("SEQUENCIAL_ITEM_PEDIDO").value(), f("ID_CAMPANHA_FIFO").value(), pedido("DATA_EMISSAO"));
  zorda::data::Query& ppl = ed.Q_PPL_TABELA_PRECO;
  auto preco = [&ppl](const char* c) {
    // No row and an empty column both give 0, and 0 is taken below to mean that the order has no
    // price of that kind.
    if (ppl.isEmpty())
      return 0.0;
    const zorda::data::Field& x = ppl.fieldByName(QString::fromLatin1(c));
    return x.isNull() ? 0.0 : x.asCurrency().toDouble();
  };
  // 4, 5
  const double minimo = preco("PRECO_MINIMO");
  // A minimum price, when there is one, stands in for the table price, both as the fallback result
  // and as the figure named in the caption.
  v_preco_tabela = minimo > 0 ? minimo : preco("PRECO_TABELA");
  const QString figura = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v_preco_tabela, 'f', 4);
  double resultado = 0;
  const double liberado = preco("PRECO_LIBERADO"), promocao = preco("PRECO_PROMOCAO"), acordo = preco("PRECO_ACORDO");
  // Returns at once, so neither a promotion nor an agreement can replace a released price.
  if (liberado > 0) {
    lb_descricao_preco->setCaption(u("(*Preço Liberado*) - Valor Tabela: ") + figura);
    return liberado;
  }
  if (promocao > 0) {
    resultado = promocao;
    lb_descricao_preco->setCaption(u("(*Preço Promocional*) - Valor Tabela: ") + figura);
  }
  // 6
  if (resultado == 0) {
    lb_descricao_preco->setCaption(QString());
    resultado = v_preco_tabela;
  }
  // 7
  if (acordo > 0) {
    // Comes after the promotion and overrides it, value and caption alike, even when the promotion
    // is the lower of the two.
    lb_descricao_preco->setCaption(u("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + figura);
    resultado = acordo;
  }
  return resultado;
}

// Writes the item's total from price, quantity and discount. The average is worked out first,
// because the quantity may just have changed and the weight fraction belongs to the present item.
// B_GravaClick and B_NovoClick call it again before saving, so what is stored agrees with the
// fields.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
  CalculaMedia();
  using zorda::data::Currency;
  const QString tipo = f("TIPO_UNIDADE_MEDIDA").asString();
  // Bears the same name as the flag in CalculaMedia but means another case: an item counted in
  // units whose product is measured in KG. Its price is per kilo, so the total needs the average
  // weight as a third factor. An item already in kilos does not.
  const bool porPeso = tipo != QStringLiteral("P") && tipo != QStringLiteral("KG") && f("CODIGO_UNIDADE_MEDIDA").asString() == QStringLiteral("KG");
  if (!inserindo() && !editando())
    item().edit();
  // Both settings must match for the total to stay unrounded: the company's country and the index
  // of the order's price table. Any other item goes on to the calculation in reais below.
  const bool moedaEstrangeira = RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 &&
                                RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == editor().CodigoIndiceTabela;
  if (moedaEstrangeira) {
    // Unrounded, but the exact decimal of price × quantity (× the average weight) less the discount's
    // percentage: 1.13 × 3 is 3.39, not the 3.3899999999999997 of double.
    const auto d = [](double v) { return ora::Exact::fromNumber(v); };
    ora::Exact base = d(f("VALOR_UNITARIO").asFloat()) * d(f("QUANTIDADE").asFloat());
    if (porPeso)
      base = (base * xPesoDividendo).dividedBy(xPesoDivisor, ora::Exact::kMaxScale, ora::Rounding::HalfUp);
    // fromUnits(1, 2) is 0.01, which turns the discount into a percentage of the base: 3.39 with a
    // discount of 10 loses 0.339 and gives 3.051.
    const ora::Exact total = base - d(f("DESCONTO").asFloat()) * ora::Exact::fromUnits(1, 2) * base;
    f("VALOR_TOTAL").setValue(total.toDouble());
    return;
  }
  // In reais: price × quantity (× the average weight) less the discount's percentage, to the cent
  // half to even from the exact product.
  // The average weight enters as the quotient it is: one division, by the units and the hundred, so
  // that a total on the half cent is seen as one.
  const Currency restante = Currency::fromInteger(100) - f("DESCONTO").asCurrency();
  // The discount enters as what remains of a hundred, and the hundred goes into the divisor. A
  // price of 2.50 for 3 with a discount of 10 is 2.50 × 3 × 90 / 100 = 6.75. The half cent shows
  // the rounding: 0.35 for 3 with a discount of 50 is 0.525 and becomes 0.52.
  ora::Exact total = f("VALOR_UNITARIO").asCurrency().exact() * f("QUANTIDADE").asCurrency().exact() * restante.exact();
  ora::Exact divisor = ora::Exact::fromInteger(100);
  if (porPeso) {
    // Both halves of the average enter before the single division. At 10 per kilo, 2 units of a
    // lot of 100.5 kg in 8 units give 10 × 2 × 100 × 100.5 / 800 = 251.25.
    total *= xPesoDividendo;
    divisor *= xPesoDivisor;
  }
  f("VALOR_TOTAL").setAsCurrency(Currency::fromExact(total.dividedBy(divisor, 2, ora::Rounding::HalfEven), Currency::Rounding::HalfEven, 2));
}

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TComponent* Sender) {
  // Moving the focus makes the edit being typed in run its exit first, so its checks and
  // recalculation are done before the values are looked at.
  if (Codigo_Produto->isEnabled() && Codigo_Produto->isVisible())
    Codigo_Produto->setFocus();
  // The item may have been saved already, for instance by DBEdit3Exit when the price was left on
  // the way to this button. A second save is skipped.
  if (Gravou)
    return;
  if (f("CODIGO_PRODUTO").asString().trimmed().isEmpty()) {
    MessageDlg(u("Informe os dados antes de gravar !"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    FocaEditAposMensagem();
    Abort();
  }
  // Placed before the try, so its refusal goes straight to the caller and the flag of a finished
  // save is not touched.
  validaQuantidadeExpIndireta();
  try {
    Valor_Total();
    // Raised before the inherited save, so a call that arrives while it runs ends at the test
    // above. The catch lowers it again, which lets the user correct the item and retry. The stock
    // is read anew there, and the exception goes on to whoever called.
    Gravou = true;
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    if (!Codigo_Produto->Text().trimmed().isEmpty())
      Estoque_Vendas(Codigo_Produto->Text().trimmed().toDouble());
    Gravou = false;
    throw;
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TComponent*) {
  // Without a product there is nothing to store, so no message is given and the focus just returns
  // to the code.
  if (f("CODIGO_PRODUTO").asString().trimmed().isEmpty()) {
    if (Codigo_Produto->isEnabled() && Codigo_Produto->isVisible())
      Codigo_Produto->setFocus();
    return;
  }
  validaQuantidadeExpIndireta();
  Codigo_Produto->setEnabled(true);
  Valor_Total();
  if (f("ID_CAMPANHA_FIFO").asFloat() == 0)
    PnlItemPedidoCampanhaFIFO->setVisible(false);
  try {
    // The present item must be stored before Novo starts an empty one. FormShow is then run by
    // hand, because the dialog is already open, to set rights, boxes and price table for the new
    // item. It also lowers Gravou again, so the new item can be saved.
    Grava();
    Novo();
    Gravou = true;
    FormShow(this);
  } catch (...) {
    // The validation has told the user; the dialog stays on the item.
    if (!Codigo_Produto->Text().trimmed().isEmpty())
      Estoque_Vendas(Codigo_Produto->Text().trimmed().toDouble());
    Gravou = false;
  }
}

// Ins and Ctrl+S act only while their button may be pressed.
void TF_DigitacaoPedidoDetalheProduto::Novo1Click(TComponent* Sender) {
  if (B_Novo->isEnabled())
    TF_DetailGrid5::Novo1Click(Sender);
}

void TF_DigitacaoPedidoDetalheProduto::Grava1Click(TComponent* Sender) {
  if (B_Grava->isEnabled())
    TF_DetailGrid5::Grava1Click(Sender);
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TComponent* Sender) {
  TF_DetailGrid5::B_SairClick(Sender);
  zorda::data::Query& itens = editor().Q_Item_Pedido;
  // An item still open for change is cancelled first, and then the changes posted but not yet
  // applied are dropped. This comes after the inherited exit, so it covers what that exit leaves
  // pending.
  if (itens.state() == DataSetState::Edit || itens.state() == DataSetState::Insert)
    itens.cancel();
  itens.cancelUpdates();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TComponent* Sender, TCloseAction& Action) {
  try {
    validaQuantidadeExpIndireta();
  } catch (...) {
    // The dialog stays open on the item until the exported quantities add up.
    Action = TCloseAction::caNone;
    throw;
  }
  TF_DetailGrid5::FormClose(Sender, Action);
  // The inherited close can refuse as well. The dialog then stays, and the editor's focus and
  // items must not be touched.
  if (Action == TCloseAction::caNone)
    return;
  TF_DigitacaoPedidoDetalhe& ed = editor();
  // The quantity field belongs to the editor's data set and is still in use after the dialog has
  // gone, so it is left with the three-decimal format.
  if (MainTable && MainTable->isActive() && MainTable->findField(QStringLiteral("QUANTIDADE")))
    f("QUANTIDADE").setDisplayFormat(QStringLiteral("###,###,##0.000"));
  ed.inseriu = true;
  // The focus goes to the first control of the list that can take it, and the break keeps the
  // others from taking it afterwards.
  for (QWidget* w : std::initializer_list<QWidget*>{ed.DBEdit1, ed.dbEquipeVenda, ed.Panel_AgenteCliente, ed.PageControl1})
    if (w && w->isVisible() && w->isEnabled()) {
      w->setFocus();
      break;
    }
  // The items as stored, unless one is still being changed.
  zorda::data::Query& itens = ed.Q_Item_Pedido;
  // Closing the query would lose an item that is still being edited, so that case is left out. The
  // order's key is read from the order before the items are closed and bound again for the
  // reopening.
  if (itens.state() != DataSetState::Edit && itens.state() != DataSetState::Insert) {
    const QVariant pedidoAtual = ed.MainTable ? ed.MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value() : QVariant();
    itens.close();
    itens.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedidoAtual);
    itens.open();
  }
}

// Makes Enter walk through the dialog like Tab. In a grid it goes column by column, in a memo it
// stays a line break, and elsewhere the key is used up and the focus moves to the next control.
void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(TComponent*, QChar& Key) {
  if (Key == QChar(13)) {
    QWidget* ativo = ActiveControl();
    if (auto* grade = dynamic_cast<TCustomDBGrid*>(ativo)) {
      // In a grid of 5 columns, Enter on columns 0 to 3 moves one to the right, and on column 4 it
      // goes to the first column of the next record.
      const int ultima = grade->columnCount() - 1;
      if (grade->SelectedIndex() < ultima) {
        grade->setSelectedIndex(grade->SelectedIndex() + 1);
      } else if (zorda::data::DataSet* ds = grade->DataSource() ? grade->DataSource()->dataSet() : nullptr) {
        ds->next();
        grade->setSelectedIndex(0);
      }
    } else if (!qobject_cast<QPlainTextEdit*>(ativo) && !qobject_cast<QTextEdit*>(ativo)) {
      Key = QChar(0);
      SelectNext(ativo, true);
    }
    // A radio group has the focus through one of its buttons: the focus moves on past the group.
    auto grupoDe = [this](QWidget* w) -> TRadioGroup* {
      // Climbs from the widget to the dialog looking for a radio group, since what holds the focus
      // is one of the group's buttons and not the group.
      for (; w && w != this; w = w->parentWidget())
        if (auto* g = dynamic_cast<TRadioGroup*>(w))
          return g;
      return nullptr;
    };
    // The active control is asked for again, because the step above may have moved the focus.
    QWidget* agora = ActiveControl();
    if (auto* grade = dynamic_cast<TCustomDBGrid*>(agora)) {
      zorda::data::DataSet* ds = grade->DataSource() ? grade->DataSource()->dataSet() : nullptr;
      // After next on the last record the data set is at its end, and Enter then leaves the grid
      // instead of holding the user there. A grid with no records is passed over for the same
      // reason.
      if (ds && ds->eof())
        SelectNext(agora, true);
    } else if (TRadioGroup* grupo = grupoDe(agora)) {
      // Moves on until the focus is out of the group. It stops early when the focus does not move,
      // and the bound of 16 ends the loop when the group turns out to be the only place to go.
      for (int i = 0; i < 16 && agora && grupoDe(agora) == grupo; ++i) {
        SelectNext(agora, true);
        QWidget* seguinte = ActiveControl();
        if (seguinte == agora)
          break;
        agora = seguinte;
      }
    }
  }
  // Runs for any key and not just for Enter. Pending events are handled before this method
  // returns, so other handlers of the dialog may run in the middle of it.
  QCoreApplication::processEvents();
}

}  // namespace zorda::sales::orders
