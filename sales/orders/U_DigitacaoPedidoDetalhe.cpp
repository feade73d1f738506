#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/data/currency.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/U_LiberacaoPreco.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_cabecalho_sql.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_sql.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_itens_sql.h"
#include "platform/ui/keys.h"
#include "sales/orders/U_DigitacaoPedido_sql.h"

#include <cmath>
#include <QGridLayout>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QThread>
#include <QVBoxLayout>

namespace zorda::sales::orders {

namespace {
// Passes the mouse over the item grid to the editor's hint of the "Nº Itens" column.
class DicaNumeroItens : public QObject {
 public:
  DicaNumeroItens(TF_DigitacaoPedidoDetalhe* editor, QObject* parent) : QObject(parent), editor_(editor) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseMove)
      editor_->cxGridItensDBTVMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
    else if (e->type() == QEvent::Leave)
      editor_->cxGridItensDBTVMouseLeave();
    return false;
  }

 private:
  TF_DigitacaoPedidoDetalhe* editor_;
};
}  // namespace

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::sales::returns::F_LiberacaoPreco;

zorda::ui::LibraryGlobal<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void TF_DigitacaoPedidoDetalhe::corEdicao(QWidget* edit, bool habilitado, bool btnFace) {
  const char* nome = habilitado ? "clWindow" : (btnFace ? "clBtnFace" : "clMenu");
  edit->setProperty("corZorda", QString::fromLatin1(nome));
  QPalette p = edit->palette();
  p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : QColor(240, 240, 240));
  edit->setPalette(p);
}

QString TF_DigitacaoPedidoDetalhe::cor(const QWidget* edit) { return edit->property("corZorda").toString(); }

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalhe")) {
  setCaption(QStringLiteral("Detalhe Pedido"));
  auto* layout = new QVBoxLayout(ClientArea);
  B_FecharPedido = new TSpeedButton(this, ToolBar1, QStringLiteral("B_FecharPedido"), QStringLiteral("&Fechar"));
  B_FecharPedido->setHint(QStringLiteral("Fechar Pedido"));
  ToolBar1->addControl(B_FecharPedido);

  Panel_Abaixo_DbEdits = new TPanel(this, ClientArea, QStringLiteral("Panel_Abaixo_DbEdits"));
  auto* cab = new QHBoxLayout(Panel_Abaixo_DbEdits);
  DBText13 = new TDBText(this, Panel_Abaixo_DbEdits, QStringLiteral("DBText13"));
  txtSituacaoPedido = new TDBText(this, Panel_Abaixo_DbEdits, QStringLiteral("txtSituacaoPedido"));
  Panel_AgenteCliente = new TPanel(this, Panel_Abaixo_DbEdits, QStringLiteral("Panel_AgenteCliente"));
  DBEdit1 = new TDBEdit(this, Panel_AgenteCliente, QStringLiteral("DBEdit1"));
  b_representante = new TSpeedButton(this, Panel_AgenteCliente, QStringLiteral("b_representante"));
  DBEdit4 = new TDBEdit(this, Panel_AgenteCliente, QStringLiteral("DBEdit4"));
  B_Cliente = new TSpeedButton(this, Panel_AgenteCliente, QStringLiteral("B_Cliente"));
  Panel_EquipeVenda = new TPanel(this, Panel_Abaixo_DbEdits, QStringLiteral("Panel_EquipeVenda"));
  dbEquipeVenda = new TDBEdit(this, Panel_EquipeVenda, QStringLiteral("dbEquipeVenda"));
  b_EquipeVenda = new TSpeedButton(this, Panel_EquipeVenda, QStringLiteral("b_EquipeVenda"));
  Panel_Secao = new TPanel(this, Panel_Abaixo_DbEdits, QStringLiteral("Panel_Secao"));
  DBEdit9 = new TDBEdit(this, Panel_Secao, QStringLiteral("DBEdit9"));
  b_secao = new TSpeedButton(this, Panel_Secao, QStringLiteral("b_secao"));
  Panel_Categoria_Tabela_Condi_Esp = new TPanel(this, Panel_Abaixo_DbEdits, QStringLiteral("Panel_Categoria_Tabela_Condi_Esp"));
  auto* pc = Panel_Categoria_Tabela_Condi_Esp;
  DBEdit3 = new TDBEdit(this, pc, QStringLiteral("DBEdit3"));
  B_Categoria = new TSpeedButton(this, pc, QStringLiteral("B_Categoria"));
  DBEdit5 = new TDBEdit(this, pc, QStringLiteral("DBEdit5"));
  B_TabelaPreco = new TSpeedButton(this, pc, QStringLiteral("B_TabelaPreco"));
  DBEdit11 = new TDBEdit(this, pc, QStringLiteral("DBEdit11"));
  B_EspeciePagamento = new TSpeedButton(this, pc, QStringLiteral("B_EspeciePagamento"));
  DBEdit6 = new TDBEdit(this, pc, QStringLiteral("DBEdit6"));
  B_CondicaoPagamento = new TSpeedButton(this, pc, QStringLiteral("B_CondicaoPagamento"));
  Panel4 = new TPanel(this, pc, QStringLiteral("Panel4"));
  pnlNotaDevolucao = new TPanel(this, pc, QStringLiteral("pnlNotaDevolucao"));
  DBNotaDevolucao = new TDBEdit(this, pnlNotaDevolucao, QStringLiteral("DBNotaDevolucao"));
  b_nota_dev = new TSpeedButton(this, pnlNotaDevolucao, QStringLiteral("b_nota_dev"));
  pnlNotaDevolucao->setVisible(false);
  pnlDataEntrega = new TPanel(this, pc, QStringLiteral("pnlDataEntrega"));
  CheckBox1 = new TCheckBox(this, pnlDataEntrega, QStringLiteral("CheckBox1"), QStringLiteral("Data Entrega"));
  edtDataEntrega = new TDBDateEdit(this, pnlDataEntrega, QStringLiteral("edtDataEntrega"));
  for (QWidget* w : std::initializer_list<QWidget*>{DBText13, txtSituacaoPedido, Panel_AgenteCliente, Panel_EquipeVenda, Panel_Secao, pc})
    cab->addWidget(w);
  // Each header panel lines its edits and buttons up.
  for (TPanel* p : {Panel_AgenteCliente, Panel_EquipeVenda, Panel_Secao, Panel_Categoria_Tabela_Condi_Esp, pnlDataEntrega, pnlNotaDevolucao}) {
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    for (QObject* o : p->children())
      if (auto* w = qobject_cast<QWidget*>(o))
        l->addWidget(w);
  }
  // The lookup buttons of the header show what they are.
  for (TSpeedButton* b : {b_representante, B_Cliente, b_EquipeVenda, b_secao, B_Categoria, B_TabelaPreco, B_EspeciePagamento,
                          B_CondicaoPagamento, b_nota_dev})
    b->setCaption(QStringLiteral("..."));
  resize(1000, 680);
  layout->addWidget(Panel_Abaixo_DbEdits);

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  Tab_Produto = new TTabSheet(this, PageControl1, QStringLiteral("Tab_Produto"), QStringLiteral("&Produtos"));
  TabSheet1 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("&Descontos"));
  Tab_LocalEntrega = new TTabSheet(this, PageControl1, QStringLiteral("Tab_LocalEntrega"), QStringLiteral("&Entrega"));
  TabFretes = new TTabSheet(this, PageControl1, QStringLiteral("TabFretes"), QStringLiteral("&Fretes"));
  Tab_Exp = new TTabSheet(this, PageControl1, QStringLiteral("Tab_Exp"), texto("E&xportação"));
  tabRemessaContaOrdem = new TTabSheet(this, PageControl1, QStringLiteral("tabRemessaContaOrdem"), QStringLiteral("Remessa por Conta e Ordem"));
  tabDistribuicaoRede = new TTabSheet(this, PageControl1, QStringLiteral("tabDistribuicaoRede"), texto("Distribuição Rede"));
  tabComissao = new TTabSheet(this, PageControl1, QStringLiteral("tabComissao"), texto("Comissão"));
  {
    // The discount tab: promotional (or SUFRAMA), financial and special discounts, and the conditions.
    auto* f = new QFormLayout(TabSheet1);
    auto linhaDesconto = [&](TLabel*& rotulo, const char* nomeRotulo, const char* texto_, TDBEdit*& edit, const char* nomeEdit,
                             const char* campo_, TLabel* extra) {
      rotulo = new TLabel(this, TabSheet1, QString::fromLatin1(nomeRotulo), texto(texto_));
      edit = new TDBEdit(this, TabSheet1, QString::fromLatin1(nomeEdit));
      edit->setDataField(QString::fromLatin1(campo_));
      auto* box = new QWidget(TabSheet1);
      auto* h = new QHBoxLayout(box);
      h->setContentsMargins(0, 0, 0, 0);
      edit->setParent(box);
      h->addWidget(edit);
      if (extra) {
        extra->setParent(box);
        h->addWidget(extra);
      }
      h->addStretch();
      f->addRow(rotulo, box);
    };
    lblPercPromocional = new TLabel(this, TabSheet1, QStringLiteral("lblPercPromocional"), QStringLiteral("%"));
    linhaDesconto(lblDescontoPromocional, "lblDescontoPromocional", "Desconto Promocional", DBEdit2, "DBEdit2", "DESCONTO_PROMOCIONAL",
                  lblPercPromocional);
    lblSuframa = new TLabel(this, TabSheet1, QStringLiteral("lblSuframa"), texto("* Desconto referênte ao Suframa"));
    lblSuframa->setVisible(false);
    f->addRow(lblSuframa);
    linhaDesconto(lblDescontoFinanceiro, "lblDescontoFinanceiro", "Desconto Financeiro", DBEdit8, "DBEdit8", "DESCONTO_DUPLICATA", nullptr);
    linhaDesconto(lblDescontoEspecial, "lblDescontoEspecial", "Desconto Especial", DBEdit7, "DBEdit7", "DESCONTO_ESPECIAL", nullptr);
    cxGridCondicaoDesconto = new TDBGrid(this, TabSheet1, QStringLiteral("cxGridCondicaoDesconto"));
    cxGridCondicaoDesconto->setDataSource(&DS_CondicaoDesconto);
    f->addRow(cxGridCondicaoDesconto);
  }
  auto* lp = new QVBoxLayout(Tab_Produto);
  cxGridItens = new TDBGrid(this, Tab_Produto, QStringLiteral("cxGridItens"));
  cxGridItens->setDataSource(&DS_Item_Pedido);
  {
    std::vector<TColumn> colunas;
    auto col = [&](const char* campo, const char* titulo, int largura, const char* nome = nullptr) {
      TColumn c = readOnlyColumn(campo, titulo, largura);
      c.Name = QString::fromLatin1(nome ? nome : campo);
      colunas.push_back(c);
    };
    col("CODIGO_PRODUTO", "Produto", 60);
    col("NOME", "Descrição", 220);
    col("DATA_VALIDADE", "Validade", 70);
    col("QUANTIDADE_ITEM_FATOR", "Nº Itens", 60, "UNIDADES_VENDIDAS");
    col("QUANTIDADE_ITEM", "Quantidade", 80);
    col("PESO_ITEM", "Peso", 80);
    col("TIPO_UNIDADE_MEDIDA", "Und", 40);
    col("VALOR_UNITARIO", "Unitário", 80);
    col("PRECO_MINIMO", "Preço Mínimo", 80);
    col("VALOR_TOTAL", "Total", 90);
    col("QUANTIDADE_ORIGINAL", "Qtde Original", 80);
    col("QUANTIDADE_EXPEDIDO", "Unidade", 70);
    col("NUMERO_TABELA", "Código", 60);
    col("DESCRICAO_TABELA", "Tabela de Preço", 140);
    colunas[3].Visible = false;  // "Nº Itens" and "Preço Mínimo" show with a table that varies by units sold
    colunas[8].Visible = false;
    cxGridItens->setColumns(std::move(colunas));
    auto soma = [](const char* campo, const char* formato) {
      TFooterSummary f;
      f.FieldName = QString::fromLatin1(campo);
      f.Format = QString::fromLatin1(formato);
      return f;
    };
    cxGridItens->ShowFooter = true;
    cxGridItens->setFooterSummaries({soma("PESO_ITEM", "###,##0.000"), soma("QUANTIDADE_ORIGINAL", "###,##0.000"), soma("VALOR_TOTAL", "###,##0.00"),
                                     soma("QUANTIDADE_ITEM", "###,##0"), soma("QUANTIDADE_ITEM_FATOR", ",##0")});
  }
  B_Adiciona = new TcxButton(this, Tab_Produto, QStringLiteral("B_Adiciona"), QStringLiteral("Adiciona"));
  B_Altera = new TcxButton(this, Tab_Produto, QStringLiteral("B_Altera"), QStringLiteral("Altera"));
  B_Exclui = new TcxButton(this, Tab_Produto, QStringLiteral("B_Exclui"), QStringLiteral("Exclui"));
  // The cut buttons read as their hints say.
  btnListaCortesProdutos = new TcxButton(this, Tab_Produto, QStringLiteral("btnListaCortesProdutos"),
                                         QStringLiteral("Lista de Cortes de Produtos"));
  btnListaCortesProdutos->setHint(QStringLiteral("Lista de Cortes de Produtos"));
  btnCortarProdutoPedido = new TcxButton(this, Tab_Produto, QStringLiteral("btnCortarProdutoPedido"),
                                         QStringLiteral("Cortar Produto do Pedido"));
  btnCortarProdutoPedido->setHint(QStringLiteral("Cortar Produto do Pedido"));
  btnLiberarPrecoVenda = new TcxButton(this, Tab_Produto, QStringLiteral("btnLiberarPrecoVenda"), texto("Liberar Preço de Venda"));
  gbQtdeNegociadaMixProduto = new TGroupBox(this, Tab_Produto, QStringLiteral("gbQtdeNegociadaMixProduto"),
                                            QStringLiteral("Quantidade Negociada Por Pedido (Mix de Produtos)"));
  edtQuantidadePrevista = new TDBEdit(this, gbQtdeNegociadaMixProduto, QStringLiteral("edtQuantidadePrevista"));
  btnCalcular = new TcxButton(this, gbQtdeNegociadaMixProduto, QStringLiteral("btnCalcular"));
  gbAdicionaItensBO = new TGroupBox(this, Tab_Produto, QStringLiteral("gbAdicionaItensBO"));
  b_Composicao = new TcxButton(this, gbAdicionaItensBO, QStringLiteral("b_Composicao"), texto("Composição"));
  b_Composicao->setHint(texto("Inclui Produto Composição"));
  (new QHBoxLayout(gbAdicionaItensBO))->addWidget(b_Composicao);
  pnlMensagemGrid = new TPanel(this, Tab_Produto, QStringLiteral("pnlMensagemGrid"),
                               texto("* Preço unitário venda menor que o preço mínimo permitido"));
  pnlMensagemGrid->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{cxGridItens, B_Adiciona, B_Altera, B_Exclui, btnListaCortesProdutos, btnCortarProdutoPedido,
                                                    btnLiberarPrecoVenda, gbQtdeNegociadaMixProduto, gbAdicionaItensBO, pnlMensagemGrid})
    lp->addWidget(w);
  pnlOrdem = new TPanel(this, Tab_LocalEntrega, QStringLiteral("pnlOrdem"));
  DBEdit12 = new TDBEdit(this, Tab_LocalEntrega, QStringLiteral("DBEdit12"));
  pnlNumeroReservado = new TPanel(this, Tab_LocalEntrega, QStringLiteral("pnlNumeroReservado"));
  PgC_LocalEntrega = new TPageControl(this, Tab_LocalEntrega, QStringLiteral("PgC_LocalEntrega"));
  TbS_Local = new TTabSheet(this, PgC_LocalEntrega, QStringLiteral("TbS_Local"), QStringLiteral("Local"));
  TbS_HistoricoReentrega = new TTabSheet(this, PgC_LocalEntrega, QStringLiteral("TbS_HistoricoReentrega"), texto("Histórico Reentrega"));
  cxGridHistoricoReentrega = new TDBGrid(this, TbS_HistoricoReentrega, QStringLiteral("cxGridHistoricoReentrega"));
  cxGridHistoricoReentrega->setDataSource(&DS_HistoricoReentrega);
  {
    auto* l = new QVBoxLayout(TbS_Local);
    txtEnderecoCliente = new TDBText(this, TbS_Local, QStringLiteral("txtEnderecoCliente"));
    txtBairroCliente = new TDBText(this, TbS_Local, QStringLiteral("txtBairroCliente"));
    txtCidadeCliente = new TDBText(this, TbS_Local, QStringLiteral("txtCidadeCliente"));
    txtCepCliente = new TDBText(this, TbS_Local, QStringLiteral("txtCepCliente"));
    txtUfCliente = new TDBText(this, TbS_Local, QStringLiteral("txtUfCliente"));
    const std::pair<TDBText*, const char*> enderecos[] = {{txtEnderecoCliente, "ENDERECO_CLIENTE"}, {txtBairroCliente, "BAIRRO_CLIENTE"},
                                                          {txtCidadeCliente, "CIDADE_CLIENTE"}, {txtCepCliente, "CEP_CLIENTE"},
                                                          {txtUfCliente, "UF_CLIENTE"}};
    for (const auto& [t, f] : enderecos) {
      t->setDataSource(&DS_LocalEntrega);
      t->setDataField(QString::fromLatin1(f));
      l->addWidget(t);
    }
    check_enderecoprincipal = new TCheckBox(this, TbS_Local, QStringLiteral("check_enderecoprincipal"), texto("Endereço Principal"));
    check_outro = new TCheckBox(this, TbS_Local, QStringLiteral("check_outro"), QStringLiteral("Outro"));
    DBLookupComboBox2 = new TDBLookupComboBox(this, TbS_Local, QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setListSource(&DS_LocalEntrega);
    DBLookupComboBox2->KeyField = QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA");
    DBLookupComboBox2->ListField = QStringLiteral("ENDERECO_LOCAL_ENTREGA");
    B_Local_Entrega = new TSpeedButton(this, TbS_Local, QStringLiteral("B_Local_Entrega"));
    lb_bairro_local_entrega = new TLabel(this, TbS_Local, QStringLiteral("lb_bairro_local_entrega"));
    lb_cidade_local_entrega = new TLabel(this, TbS_Local, QStringLiteral("lb_cidade_local_entrega"));
    lb_cep_local_entrega = new TLabel(this, TbS_Local, QStringLiteral("lb_cep_local_entrega"));
    lb_uf_local_entrega = new TLabel(this, TbS_Local, QStringLiteral("lb_uf_local_entrega"));
    for (QWidget* w : std::initializer_list<QWidget*>{check_enderecoprincipal, check_outro, DBLookupComboBox2, B_Local_Entrega,
                                                      lb_bairro_local_entrega, lb_cidade_local_entrega, lb_cep_local_entrega,
                                                      lb_uf_local_entrega})
      l->addWidget(w);
  }
  auto* le = new QVBoxLayout(Tab_LocalEntrega);
  for (QWidget* w : std::initializer_list<QWidget*>{pnlOrdem, DBEdit12, pnlNumeroReservado, PgC_LocalEntrega})
    le->addWidget(w);
  DBEdit14 = new TDBEdit(this, Tab_Exp, QStringLiteral("DBEdit14"));
  b_porto = new TSpeedButton(this, Tab_Exp, QStringLiteral("b_porto"));
  (new QHBoxLayout(Tab_Exp))->addWidget(DBEdit14);
  Tab_Exp->layout()->addWidget(b_porto);
  dblkModalidadeFrete = new TDBLookupComboBox(this, TabFretes, QStringLiteral("dblkModalidadeFrete"));
  dblkModalidadeFrete->setListSource(&DS_ModalidadePadrao);
  dblkModalidadeFrete->KeyField = QStringLiteral("CODIGO_MODALIDADE_FRETE");
  dblkModalidadeFrete->ListField = QStringLiteral("DESC_MODALIDADE");
  chkCobrarFrete = new TDBCheckBox(this, TabFretes, QStringLiteral("chkCobrarFrete"), QStringLiteral("Cobrar Frete do Cliente"));
  chkCobrarFrete->ValueChecked = QStringLiteral("1");
  chkCobrarFrete->ValueUnchecked = QStringLiteral("0");
  lblValorFrete = new TLabel(this, TabFretes, QStringLiteral("lblValorFrete"), QStringLiteral("Valor do Frete "));
  edtValorFrete = new TDBEdit(this, TabFretes, QStringLiteral("edtValorFrete"));
  {
    auto* l = new QVBoxLayout(TabFretes);
    for (QWidget* w : std::initializer_list<QWidget*>{dblkModalidadeFrete, chkCobrarFrete, lblValorFrete, edtValorFrete})
      l->addWidget(w);
  }
  DBEdit15 = new TDBEdit(this, tabRemessaContaOrdem, QStringLiteral("DBEdit15"));
  SpeedButton4 = new TSpeedButton(this, tabRemessaContaOrdem, QStringLiteral("SpeedButton4"));
  tabRemessaContaOrdemPanelSituacaoSEFAZ = new TPanel(this, tabRemessaContaOrdem, QStringLiteral("tabRemessaContaOrdemPanelSituacaoSEFAZ"));
  {
    auto* l = new QHBoxLayout(tabRemessaContaOrdem);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit15, SpeedButton4, tabRemessaContaOrdemPanelSituacaoSEFAZ})
      l->addWidget(w);
  }
  ckbDistribuicaoRede = new TCheckBox(this, Panel_Abaixo_DbEdits, QStringLiteral("ckbDistribuicaoRede"), texto("Distribuição Rede"));
  cab->addWidget(ckbDistribuicaoRede);
  cxGridDistribuicaoRede = new TDBGrid(this, tabDistribuicaoRede, QStringLiteral("cxGridDistribuicaoRede"));
  btnDestinos = new TcxButton(this, tabDistribuicaoRede, QStringLiteral("btnDestinos"), QStringLiteral("Destinos"));
  btnDestinos->setHint(QStringLiteral("Adicionar Clientes Distribuição"));
  {
    auto* l = new QVBoxLayout(tabDistribuicaoRede);
    l->addWidget(btnDestinos, 0, Qt::AlignLeft);
    l->addWidget(cxGridDistribuicaoRede);
  }
  cxGridComissao = new TDBGrid(this, tabComissao, QStringLiteral("cxGridComissao"));
  cxGridComissao->setDataSource(&DS_ItemComissao);
  cxGridComissao->setEnabled(true);
  layout->addWidget(PageControl1);

  auto* baixo = new QHBoxLayout;
  gbSituacaoCliente = new TGroupBox(this, ClientArea, QStringLiteral("gbSituacaoCliente"));
  pnlSituacaoPagamento = new TPanel(this, gbSituacaoCliente, QStringLiteral("pnlSituacaoPagamento"));
  btnSituacaoPagamento = new TSpeedButton(this, pnlSituacaoPagamento, QStringLiteral("btnSituacaoPagamento"));
  btnSituacaoPagamento->setHint(texto("Consultar Histórico das Transações de Pagamento"));
  txtDescricaoCartaoSituacao = new TDBText(this, pnlSituacaoPagamento, QStringLiteral("txtDescricaoCartaoSituacao"));
  pnlSituacaoPagamento->setFixedHeight(24);
  {
    auto* l = new QHBoxLayout(pnlSituacaoPagamento);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new TLabel(this, pnlSituacaoPagamento, QStringLiteral("lblSituacaoPagamento"), texto("Situação Pagamento")));
    l->addWidget(txtDescricaoCartaoSituacao);
    l->addWidget(btnSituacaoPagamento);
  }
  gbSituacaoCliente->setTitle(texto("Situação do Cliente "));
  pnlSituacao = new TPanel(this, gbSituacaoCliente, QStringLiteral("pnlSituacao"));
  {
    auto* g = new QGridLayout(pnlSituacao);
    g->setContentsMargins(0, 0, 0, 0);
    lblColunaCliente = new TLabel(this, pnlSituacao, QStringLiteral("lblColunaCliente"), QStringLiteral("Cliente"));
    lblColunaRede = new TLabel(this, pnlSituacao, QStringLiteral("lblColunaRede"), QStringLiteral("Rede"));
    g->addWidget(lblColunaCliente, 0, 1);
    g->addWidget(lblColunaRede, 0, 2);
    auto linha = [&](int i, TLabel* rotulo, TDBText*& c, const char* nomeC, TDBText** r, const char* nomeR, const char* campoC,
                     const char* campoR) {
      g->addWidget(rotulo, i, 0);
      c = new TDBText(this, pnlSituacao, QString::fromLatin1(nomeC));
      c->setDataSource(&DS_Credito_Cliente);
      c->setDataField(QString::fromLatin1(campoC));
      c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      g->addWidget(c, i, 1);
      if (r) {
        *r = new TDBText(this, pnlSituacao, QString::fromLatin1(nomeR));
        (*r)->setDataSource(&DS_Credito_Cliente);
        (*r)->setDataField(QString::fromLatin1(campoR));
        (*r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(*r, i, 2);
      }
    };
    Label20 = new TLabel(this, pnlSituacao, QStringLiteral("Label20"), QStringLiteral("Limite p/ Pedido"));
    linha(1, Label20, dbLimitePedidoC, "dbLimitePedidoC", &dbLimitePedidoR, "dbLimitePedidoR", "VALOR_LIMITE_PEDIDO",
          "VALOR_LIMITE_PEDIDO_REDE");
    linha(2, new TLabel(this, pnlSituacao, QStringLiteral("lblLimiteCredito"), texto("Limite Crédito")), dbLimiteCreditoC,
          "dbLimiteCreditoC", &dbLimiteCreditoR, "dbLimiteCreditoR", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL");
    linha(3, new TLabel(this, pnlSituacao, QStringLiteral("lblTolerancia"), texto("Tolerância Categ.")), dbTolLimiteCreditoC,
          "dbTolLimiteCreditoC", &dbTolLimiteCreditoR, "dbTolLimiteCreditoR", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG");
    linha(4, new TLabel(this, pnlSituacao, QStringLiteral("lblDebito"), texto("Débito")), dbDebitoC, "dbDebitoC", &dbDebitoR, "dbDebitoR",
          "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO");
    linha(5, new TLabel(this, pnlSituacao, QStringLiteral("lblPedidosPendentes"), QStringLiteral("Pedidos Pendentes")), dbPedPendenteC,
          "dbPedPendenteC", &dbPedPendenteR, "dbPedPendenteR", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO");
    linha(6, new TLabel(this, pnlSituacao, QStringLiteral("lblSaldo"), QStringLiteral("Saldo")), dbSaldoC, "dbSaldoC", &dbSaldoR, "dbSaldoR",
          "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO");
    linha(7, new TLabel(this, pnlSituacao, QStringLiteral("lblSituacaoCliente"), texto("Situação Cliente")), dbSituacaoCliente,
          "dbSituacaoCliente", nullptr, nullptr, "DESCRICAO_SITUACAO", nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{lblColunaRede, dbLimitePedidoR, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR,
                                                      dbPedPendenteR, dbSaldoR})
      w->setVisible(false);
  }
  dbObsAtualizacaoLimiteCredito = new TDBMemo(this, gbSituacaoCliente, QStringLiteral("dbObsAtualizacaoLimiteCredito"));
  dbObsAtualizacaoLimiteCredito->setDataSource(&DS_Credito_Cliente);
  dbObsAtualizacaoLimiteCredito->setDataField(QStringLiteral("OBSERVACAO_ATUALIZACAO"));
  dbObsAtualizacaoLimiteCredito->setReadOnly(true);
  dbObsAtualizacaoLimiteCredito->setVisible(false);
  btnAtualizaLimiteCredito = new TSpeedButton(this, gbSituacaoCliente, QStringLiteral("btnAtualizaLimiteCredito"));
  btnAtualizaLimiteCredito->setHint(texto("Atualizar Situação do Cliente"));
  btnAtualizaLimiteCredito->setVisible(false);
  pnlLogoAnaliseCredito = new TPanel(this, gbSituacaoCliente, QStringLiteral("pnlLogoAnaliseCredito"));
  imgLogoAnaliseCredito = new TImage(this, pnlLogoAnaliseCredito, QStringLiteral("imgLogoAnaliseCredito"));
  (new QHBoxLayout(pnlLogoAnaliseCredito))->addWidget(imgLogoAnaliseCredito);
  pnlLogoAnaliseCredito->setVisible(false);
  pnlVencimentos = new TPanel(this, gbSituacaoCliente, QStringLiteral("pnlVencimentos"));
  dbVencimentos = new TDBText(this, pnlVencimentos, QStringLiteral("dbVencimentos"));
  dbVencimentos->setDataSource(&DS_Credito_Cliente);
  dbVencimentos->setDataField(QStringLiteral("VENCIMENTOS"));
  dbMinimoParcela = new TDBText(this, pnlVencimentos, QStringLiteral("dbMinimoParcela"));
  B_SolicitaCredito = new TcxButton(this, pnlVencimentos, QStringLiteral("B_SolicitaCredito"), texto("Solicitar &Crédito"));
  B_SolicitaCredito->setFixedHeight(25);
  {
    auto* l = new QHBoxLayout(pnlVencimentos);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new TLabel(this, pnlVencimentos, QStringLiteral("lblVencimentos"), QStringLiteral("Vencimentos")));
    l->addWidget(dbVencimentos);
    l->addWidget(new TLabel(this, pnlVencimentos, QStringLiteral("lblMinimoParcela"), texto("Mínimo Parcela")));
    l->addWidget(dbMinimoParcela);
    l->addWidget(B_SolicitaCredito);
    auto* v = new QVBoxLayout(gbSituacaoCliente);
    for (QWidget* w : std::initializer_list<QWidget*>{pnlSituacaoPagamento, pnlSituacao, dbObsAtualizacaoLimiteCredito,
                                                      btnAtualizaLimiteCredito, pnlLogoAnaliseCredito, pnlVencimentos})
      v->addWidget(w);
  }
  gbConsultaSefaz = new TGroupBox(this, ClientArea, QStringLiteral("gbConsultaSefaz"), texto("Situação Cliente Sefaz"));
  txtSituacaoConsultaSefaz = new TLabel(this, gbConsultaSefaz, QStringLiteral("txtSituacaoConsultaSefaz"));
  btnHabilitaPedido = new TcxButton(this, gbConsultaSefaz, QStringLiteral("btnHabilitaPedido"), QStringLiteral("&Habilitar Pedido"));
  pnObervacao = new TPanel(this, ClientArea, QStringLiteral("pnObervacao"));
  auto* obs = new QHBoxLayout(pnObervacao);
  obs->setContentsMargins(0, 0, 0, 0);
  obs->setSpacing(0);
  auto grupo = [&](const char* nome, const char* caption, TDBMemo*& memo, const char* memoNome) {
    auto* g = new TGroupBox(this, pnObervacao, QString::fromLatin1(nome), texto(caption));
    memo = new TDBMemo(this, g, QString::fromLatin1(memoNome));
    (new QVBoxLayout(g))->addWidget(memo);
    obs->addWidget(g);
    return g;
  };
  gbObservacaoPedido = grupo("gbObservacaoPedido", " Observações do Pedido ", memoObservacaoPedido, "memoObservacaoPedido");
  gbObservacaoExpedicao = grupo("gbObservacaoExpedicao", " Observações de Expedição ", memoObservacaoExpedicao, "memoObservacaoExpedicao");
  gbObservacaoCorpoNota = grupo("gbObservacaoCorpoNota", " Observações do Corpo da Nota  ", memoObservacaoCorpoNota, "memoObservacaoCorpoNota");
  gbObservacaoFaturamento = grupo("gbObservacaoFaturamento", " Observações Faturamento", memoObservacaoFaturamento, "memoObservacaoFaturamento");
  baixo->addWidget(gbSituacaoCliente);
  baixo->addWidget(gbConsultaSefaz);
  layout->addLayout(baixo);
  layout->addWidget(pnObervacao);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_Item_Pedido, &Q_UpdateItemPedido, &Q_Peso, &Q_Categoria, &Q_BuscaSituacao, &Q_EspecieCobranca,
                                &Q_HistoricoReentrega, &Q_ItemComissao, &Q_ExcluirPedido, &Q_Cliente, &Q_Credito_Cliente, &Q_Entidade,
                                &Q_LocalEntrega, &Q_ModalidadePadrao, &Q_VerificaTabelaPrecoCliente, &Q_Pedidos_Dia,
                                &Q_ValidaBotaoSolicitaCredito, &Q_LogoAnaliseCredito, &Q_ItemDistribuicaoRede, &Q_LocalizaColuna})
    q->setConnection(db);
  montaGradeDistribuicao();
  btnCortarProdutoPedido->OnClick = [this](TComponent* s) { btnCortarProdutoPedidoClick(s); };
  btnListaCortesProdutos->OnClick = [this](TComponent* s) { btnListaCortesProdutosClick(s); };
  Q_Entidade.sql().setText(QString::fromUtf8(sql::cabecalho::entidade));
  Q_LocalEntrega.sql().setText(QString::fromUtf8(sql::cabecalho::localEntrega));
  Q_ModalidadePadrao.sql().setText(QString::fromUtf8(sql::cabecalho::modalidadePadrao));
  Q_VerificaTabelaPrecoCliente.sql().setText(QString::fromUtf8(sql::cabecalho::verificaTabelaPrecoCliente));
  Q_Pedidos_Dia.sql().setText(sql::cabecalho::pedidosDia());
  Q_ValidaBotaoSolicitaCredito.sql().setText(QString::fromUtf8(sql::cabecalho::validaBotaoSolicitaCredito));
  Q_LogoAnaliseCredito.sql().setText(QString::fromUtf8(sql::cabecalho::logoAnaliseCredito));
  Q_Cliente.afterOpen = [this](DataSet& d) { Q_ClienteAfterOpen(d); };
  Q_Credito_Cliente.afterOpen = [this](DataSet& d) { Q_Credito_ClienteAfterOpen(d); };
  Q_Categoria.afterOpen = [this](DataSet& d) { Q_CategoriaAfterOpen(d); };
  Q_Cliente.sql().setText(QString::fromUtf8(sql::cliente));
  Q_Credito_Cliente.sql().setText(QString::fromUtf8(sql::creditoCliente));
  prcAtualizaHistCreditoCliente.setConnection(db);
  prcAtualizaHistCreditoCliente.setProcedureName(QStringLiteral("ZORDA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"));
  {
    auto& ps = prcAtualizaHistCreditoCliente.params();
    ps.createParam(QStringLiteral("P_CODIGO_CLIENTE"), zorda::data::FieldType::Float);
    ps.createParam(QStringLiteral("P_ATUALIZOU"), zorda::data::FieldType::Float, zorda::data::ParamDirection::InputOutput);
    ps.createParam(QStringLiteral("P_EMPRESA_LOCAL"), zorda::data::FieldType::Float);
  }
  pausa = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  Q_Item_Pedido.setCachedUpdates(true);
  Q_Item_Pedido.sql().setText(sql::itemPedido());
  Q_Item_Pedido.setUpdateObject(&UpdQ_Item_Pedido);
  UpdQ_Item_Pedido.insertSql().setText(QString::fromUtf8(sql::itens::insereItem));
  UpdQ_Item_Pedido.modifySql().setText(QString::fromUtf8(sql::itens::alteraItem));
  UpdQ_Item_Pedido.deleteSql().setText(QString::fromUtf8(sql::itens::excluiItem));
  Q_UpdateItemPedido.sql().setText(QString::fromUtf8(sql::itens::alteraItemComissao));
  Q_PPL_TABELA_PRECO.setConnection(db);
  Q_PPL_TABELA_PRECO.sql().setText(QString::fromUtf8(sql::itens::politicaPreco));
  Q_PercentualAgente.setConnection(db);
  Q_PercentualAgente.sql().setText(QString::fromUtf8(sql::itens::percentualAgente));
  Q_Item_Pedido.beforeInsert = [this](DataSet& d) { Q_Item_PedidoBeforeInsert(d); };
  Q_Item_Pedido.afterInsert = [this](DataSet& d) { Q_Item_PedidoAfterInsert(d); };
  Q_Item_Pedido.beforePost = [this](DataSet& d) { Q_Item_PedidoBeforePost(d); };
  Q_Item_Pedido.afterPost = [this](DataSet& d) { Q_Item_PedidoAfterPost(d); };
  Q_Item_Pedido.beforeDelete = [this](DataSet& d) { Q_Item_PedidoBeforeDelete(d); };
  Q_Item_Pedido.afterDelete = [this](DataSet& d) { Q_Item_PedidoAfterDelete(d); };
  Q_Item_Pedido.afterScroll = [this](DataSet& d) { Q_Item_PedidoAfterScroll(d); };
  B_Adiciona->setHint(QStringLiteral("Inclui Itens Pedido"));
  B_Altera->setHint(QStringLiteral("Altera Itens Pedido"));
  B_Exclui->setHint(QStringLiteral("Exclui Itens Pedido"));
  B_Adiciona->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::B_AdicionaClick);
  B_Altera->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::B_AlteraClick);
  B_Exclui->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::B_ExcluiClick);
  cxGridItens->OnDblClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::cxGridItensDBTVDblClick);
  btnLiberarPrecoVenda->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick);
  btnCalcular->setText(QStringLiteral("&Calcular"));
  btnCalcular->setHint(texto("Calcula Preço Mínimo para os itens do pedido"));
  btnCalcular->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::btnCalcularClick);
  edtQuantidadePrevista->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit);
  b_Composicao->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::b_ComposicaoClick);
  montaRefaturamento();
  cxGridItens->OnDrawColumnCell = bindHandler(this, &TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell);
  cxGridItens->viewport()->setMouseTracking(true);
  cxGridItens->viewport()->installEventFilter(new DicaNumeroItens(this, cxGridItens->viewport()));
  // The remainder of the mix follows the items as they are read.
  // The remainder of the mix and each row's minimum follow the items as they are read.
  Q_Item_Pedido.afterOpen = [this](DataSet&) {
    // The figures as the grid shows them; an order priced in the foreign currency of a Paraguay
    // company keeps three decimals of its totals.
    auto formato = [this](const char* campo, const char* mascara) {
      if (zorda::data::Field* f = Q_Item_Pedido.findField(QString::fromLatin1(campo)))
        f->setDisplayFormat(QString::fromLatin1(mascara));
    };
    formato("DESCONTO", "#,###,###,##0.00");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_UNITARIO_FATURAMENTO"})
      formato(c, "###,##0.0000");
    for (const char* c : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"})
      formato(c, "###,##0.00");
    for (const char* c : {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
      formato(c, "###,###0.000");
    formato("QUANTIDADE_ITEM", "###,##0.#");
    const bool moedaEstrangeira = RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 &&
                                  RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == CodigoIndiceTabela;
    formato("VALOR_TOTAL", moedaEstrangeira ? "###,###0.000" : "#,###,###,##0.00");
    formato("VALOR_TOTAL_GERAL_PEDIDO", moedaEstrangeira ? "###,##0.000" : "###,##0.00");
    if (!MainTable)
      return;
    if (F_DigitacaoPedido.get() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto && editandoPedido()) {
      const zorda::data::Currency total =
          Q_Item_Pedido.isEmpty() ? zorda::data::Currency() : Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asCurrency();
      const double restante = (zorda::data::Currency::fromVariant(campo("QUANTIDADE_PREVISTA")) - total).rounded(0, zorda::data::Currency::Rounding::HalfEven).toDouble();
      MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).setValue(restante < 0 ? 0.0 : restante);
    }
    atualizaPrecoMinimoItens();
  };
  // The "Preço Mínimo" cell shows the row's minimum, which lives beside the item query.
  cxGridItens->OnGetCellText = [this](TComponent*, const TGridCell& Cell, QString& Text) {
    if (!Cell.ColumnInfo || Cell.ColumnInfo->FieldName != QStringLiteral("PRECO_MINIMO"))
      return;
    const auto m = precoMinimoItem.constFind(Cell.Value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toLongLong());
    if (m != precoMinimoItem.constEnd())
      Text = zorda::printing::formatNumber(*m, QStringLiteral("###,##0.0000"));
  };
  Q_Peso.sql().setText(QString::fromUtf8(sql::peso));
  Q_Peso.afterOpen = [this](DataSet&) {
    if (zorda::data::Field* f = Q_Peso.findField(QStringLiteral("PESO_BRUTO")))
      f->setDisplayFormat(QStringLiteral("#,###,###,##0.000"));
  };
  Q_Categoria.sql().setText(QString::fromUtf8(sql::categoria));
  Q_EspecieCobranca.sql().setText(QString::fromUtf8(sql::especieCobranca));
  Q_HistoricoReentrega.sql().setText(QString::fromUtf8(sql::historicoReentrega));
  Q_HistoricoReentrega.beforeOpen = [this](DataSet&) {
    Q_HistoricoReentrega.paramByName(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO"));
  };
  Q_ItemComissao.sql().setText(QString::fromUtf8(sql::itemComissao));
  Q_CondicaoDesconto.setConnection(db);
  Q_CondicaoDesconto.sql().setText(sql::condicaoDesconto());
  Q_CondicaoDesconto.beforeOpen = [this](DataSet& d) { Q_CondicaoDescontoBeforeOpen(d); };
  Q_ItemComissao.afterOpen = [this](DataSet&) {
    for (const char* c : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
      Q_ItemComissao.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("###,###0.00"));
  };
  Q_ExcluirPedido.sql().setText(QString::fromUtf8(sql::excluirPedido));
  // The list's own statement narrowed to one order: the situation by the same rules.
  Q_BuscaSituacao.sql().setText(sql::mainTable());
  SubstituiSQL(Q_BuscaSituacao, QStringLiteral("/*FILTRO_PEDIDO*/"), QString::fromLatin1(sql::buscaSituacaoFiltro));

  PageControl1->OnChange = bindHandler<TF_DigitacaoPedidoDetalhe>(this, &TF_DigitacaoPedidoDetalhe::PageControl1Change);
  B_FecharPedido->OnClick = bindHandler<TF_DigitacaoPedidoDetalhe>(this, &TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick);
  btnHabilitaPedido->OnClick = bindHandler<TF_DigitacaoPedidoDetalhe>(this, &TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick);
  using T = TF_DigitacaoPedidoDetalhe;
  DBEdit4->OnEnter = bindHandler<T>(this, &T::DBEdit4Enter);
  DBEdit4->OnExit = bindHandler<T>(this, &T::DBEdit4Exit);
  DBEdit4->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit4KeyDown(s, k, m); };
  B_Cliente->OnClick = bindHandler<T>(this, &T::B_ClienteClick);
  DBEdit1->OnExit = bindHandler<T>(this, &T::DBEdit1Exit);
  DBEdit1->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
  b_representante->OnClick = bindHandler<T>(this, &T::b_representanteClick);
  dbEquipeVenda->OnExit = bindHandler<T>(this, &T::dbEquipeVendaExit);
  dbEquipeVenda->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { dbEquipeVendaKeyDown(s, k, m); };
  b_EquipeVenda->OnClick = bindHandler<T>(this, &T::b_EquipeVendaClick);
  B_Categoria->OnClick = bindHandler<T>(this, &T::B_CategoriaClick);
  DBEdit3->OnExit = bindHandler<T>(this, &T::DBEdit3Exit);
  B_TabelaPreco->OnClick = bindHandler<T>(this, &T::B_TabelaPrecoClick);
  DBEdit5->OnExit = bindHandler<T>(this, &T::DBEdit5Exit);
  B_CondicaoPagamento->OnClick = bindHandler<T>(this, &T::B_CondicaoPagamentoClick);
  DBEdit6->OnExit = bindHandler<T>(this, &T::DBEdit6Exit);
  B_EspeciePagamento->OnClick = bindHandler<T>(this, &T::B_EspeciePagamentoClick);
  DBEdit11->OnExit = bindHandler<T>(this, &T::DBEdit11Exit);
  // F3 clicks a field's lookup button when it is enabled.
  const std::pair<TDBEdit*, TSpeedButton*> f3[] = {{DBEdit3, B_Categoria}, {DBEdit5, B_TabelaPreco}, {DBEdit6, B_CondicaoPagamento},
                                                   {DBEdit11, B_EspeciePagamento}, {DBEdit9, b_secao}, {DBEdit14, b_porto},
                                                   {DBNotaDevolucao, b_nota_dev}};
  for (const auto& [edit, botao] : f3)
    edit->OnKeyDown = [b = botao](TComponent*, int& k, Qt::KeyboardModifiers) {
      if (k == VK_F3 && b->isEnabled())
        b->Click();
    };
  DBEdit15->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == VK_F3)
      SpeedButton4->Click();
  };
  check_enderecoprincipal->OnClick = bindHandler<T>(this, &T::check_enderecoprincipalClick);
  check_outro->OnClick = bindHandler<T>(this, &T::check_outroClick);
  DBLookupComboBox2->OnCloseUp = bindHandler<T>(this, &T::DBLookupComboBox2CloseUp);
  DBLookupComboBox2->OnClick = bindHandler<T>(this, &T::DBLookupComboBox2CloseUp);
  DBLookupComboBox2->OnExit = bindHandler<T>(this, &T::DBLookupComboBox2CloseUp);
  B_Local_Entrega->OnClick = bindHandler<T>(this, &T::B_Local_EntregaClick);
  CheckBox1->OnClick = bindHandler<T>(this, &T::CheckBox1Click);
  edtDataEntrega->OnEnter = bindHandler<T>(this, &T::edtDataEntregaEnter);
  edtDataEntrega->OnExit = bindHandler<T>(this, &T::edtDataEntregaExit);
  edtDataEntrega->OnChange = bindHandler<T>(this, &T::edtDataEntregaPropertiesChange);
  b_secao->OnClick = bindHandler<T>(this, &T::b_secaoClick);
  DBEdit9->OnExit = bindHandler<T>(this, &T::DBEdit9Exit);
  DBEdit12->OnExit = bindHandler<T>(this, &T::DBEdit12Exit);
  b_porto->OnClick = bindHandler<T>(this, &T::b_portoClick);
  DBEdit14->OnExit = bindHandler<T>(this, &T::DBEdit14Exit);
  SpeedButton4->OnClick = bindHandler<T>(this, &T::SpeedButton4Click);
  DBEdit15->OnExit = bindHandler<T>(this, &T::DBEdit15Exit);
  b_nota_dev->OnClick = bindHandler<T>(this, &T::b_nota_devClick);
  DBNotaDevolucao->OnExit = bindHandler<T>(this, &T::DBNotaDevolucaoExit);
  dblkModalidadeFrete->OnCloseUp = bindHandler<T>(this, &T::dblkModalidadeFreteCloseUp);
  dblkModalidadeFrete->OnClick = bindHandler<T>(this, &T::dblkModalidadeFreteCloseUp);
  chkCobrarFrete->OnClick = bindHandler<T>(this, &T::cxDBCheckBox1PropertiesChange);
  btnAtualizaLimiteCredito->OnClick = bindHandler<T>(this, &T::btnAtualizaLimiteCreditoClick);
  B_SolicitaCredito->OnClick = bindHandler<T>(this, &T::B_SolicitaCreditoClick);
  btnSituacaoPagamento->OnClick = bindHandler<T>(this, &T::btnSituacaoPagamentoClick);
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() { destroyComponents(); }

QVariant TF_DigitacaoPedidoDetalhe::campo(const char* nome) const {
  return MainTable->fieldByName(QString::fromLatin1(nome)).value();
}
bool TF_DigitacaoPedidoDetalhe::nulo(const char* nome) const { return MainTable->fieldByName(QString::fromLatin1(nome)).isNull(); }
QString TF_DigitacaoPedidoDetalhe::origem() const { return F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString(); }

void TF_DigitacaoPedidoDetalhe::FormCreate(TComponent* Sender) {
  FEdicaoDoRomaneio = false;
  v_gerado_automatico_ordem_transferencia = false;
  FirstTabField = DBEdit1;
  TF_DetailGrid5::FormCreate(Sender);
  promocional_ate = especial_ate = financeiro_ate = 0;
  // The price release list serves order entry unseen: it holds the release records and their editor.
  F_LiberacaoPreco = zorda::ui::create<zorda::sales::returns::TF_LiberacaoPreco>(this);
}

void TF_DigitacaoPedidoDetalhe::FormDestroy(TComponent* Sender) {
  TF_DetailGrid5::FormDestroy(Sender);
  if (zorda::sales::returns::TF_LiberacaoPreco* l = F_LiberacaoPreco.get()) {
    F_LiberacaoPreco = nullptr;
    l->Free();
  }
}

void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool Deleting) {
  if (Deleting || !F_DigitacaoPedido.get())
    return;
  auto& obs = F_DigitacaoPedido->Q_Observacoes;
  if (obs.state() == DataSetState::Edit)
    obs.post();
}

void TF_DigitacaoPedidoDetalhe::reabreItens() {
  const double pedido = campo("SEQUENCIAL_PEDIDO").toDouble();
  Q_Item_Pedido.close();
  Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  Q_Item_Pedido.paramByName(QStringLiteral("V_INDICE_DOLAR")).setValue(CodigoIndiceTabela);
  Q_Item_Pedido.open();
  Q_Peso.close();
  Q_Peso.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  Q_Peso.open();
}

void TF_DigitacaoPedidoDetalhe::FormShow(TComponent* Sender) {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  // The editor's controls show the list's row.
  for (TDBEdit* e : {DBEdit1, DBEdit4, dbEquipeVenda, DBEdit9, DBEdit3, DBEdit5, DBEdit11, edtQuantidadePrevista, DBEdit12, edtValorFrete,
                     DBEdit6, DBEdit15, DBEdit2, DBEdit7, DBEdit8})
    e->setDataSource(&lista->DS_MainTable);
  DBEdit6->setDataField(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
  DBEdit15->setDataField(QStringLiteral("CODIGO_CLIENTE_REMESSA"));
  DBLookupComboBox2->setDataSource(&lista->DS_MainTable);
  DBLookupComboBox2->setDataField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
  dblkModalidadeFrete->setDataSource(&lista->DS_MainTable);
  dblkModalidadeFrete->setDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
  chkCobrarFrete->setDataSource(&lista->DS_MainTable);
  chkCobrarFrete->setDataField(QStringLiteral("COBRAR_FRETE_VENDA"));
  dbMinimoParcela->setDataSource(&lista->DS_MainTable);
  dbMinimoParcela->setDataField(QStringLiteral("DESCR_VALOR_MIN_PARCELA"));
  txtDescricaoCartaoSituacao->setDataSource(&lista->DS_MainTable);
  txtDescricaoCartaoSituacao->setDataField(QStringLiteral("DESCRICAO_CARTAO_SITUACAO"));
  DBEdit1->setDataField(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"));
  DBEdit4->setDataField(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
  dbEquipeVenda->setDataField(QStringLiteral("CODIGO_EQUIPE_VENDA"));
  DBEdit9->setDataField(QStringLiteral("ID_SECAO_COMERCIAL"));
  DBEdit3->setDataField(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
  DBEdit5->setDataField(QStringLiteral("NUMERO_TABELA"));
  DBEdit11->setDataField(QStringLiteral("ID_ESPECIE_COBRANCA"));
  edtQuantidadePrevista->setDataField(QStringLiteral("QUANTIDADE_PREVISTA"));
  DBEdit12->setDataField(QStringLiteral("PEDIDO_CLIENTE"));
  edtValorFrete->setDataField(QStringLiteral("VALOR_FRETE"));
  edtDataEntrega->setDataSource(&lista->DS_MainTable);
  edtDataEntrega->setDataField(QStringLiteral("DATA_ENTREGA"));
  DBEdit14->setDataSource(&lista->DS_MainTable);
  DBEdit14->setDataField(QStringLiteral("SEQUENCIAL_PORTO"));
  DBNotaDevolucao->setDataSource(&lista->DS_MainTable);
  DBNotaDevolucao->setDataField(QStringLiteral("NOTA_DEVOLUCAO"));
  DBText13->setDataSource(&lista->DS_MainTable);
  DBText13->setDataField(QStringLiteral("NUMERO_PEDIDO"));
  txtSituacaoPedido->setDataSource(&lista->DS_MainTable);
  txtSituacaoPedido->setDataField(QStringLiteral("SITUACAO_PED"));
  const std::pair<TDBMemo*, const char*> memos[] = {{memoObservacaoPedido, "OBSERVACAO_PEDIDO"}, {memoObservacaoExpedicao, "OBSERVACAO"},
                                                    {memoObservacaoCorpoNota, "OBSERVACAO_CORPO_NOTA"}, {memoObservacaoFaturamento, "OBSERVACAO_NOTA"}};
  for (const auto& [m, f] : memos) {
    m->setDataSource(&lista->DS_Observacoes);
    m->setDataField(QString::fromLatin1(f));
  }
  const bool insere = MainTable->state() == DataSetState::Insert;
  const bool edita = MainTable->state() == DataSetState::Edit;
  auto& par = lista->Q_Parametros;
  if (!par.isActive()) {
    par.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
    par.open();
  }
  auto parametro = [&par](const char* nome) { return par.isEmpty() ? QVariant() : par.fieldByName(QString::fromLatin1(nome)).value(); };

  // 1-2
  TF_DetailGrid5::FormShow(Sender);
  OnCommit = [this](bool d) { GravaObservacoesPedido(d); };
  // 3
  const bool multiTabela = RetornaConfig(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
  colunaItem(QStringLiteral("NUMERO_TABELA"))->Visible = multiTabela;
  colunaItem(QStringLiteral("DESCRICAO_TABELA"))->Visible = multiTabela;
  cxGridItens->horizontalHeader()->setStretchLastSection(!multiTabela);  // ColumnAutoWidth
  // 5
  auto& obs = lista->Q_Observacoes;
  obs.close();
  obs.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  obs.open();
  if (obs.state() != DataSetState::Edit)
    obs.edit();
  // 4, 6
  Q_Credito_Cliente.sql().setText(QString::fromUtf8(sql::creditoCliente));
  ValidaIndiceDolar();
  // 7
  vExigeInfPedidoCompraXML = 0;
  vExigeInfQtdeAuxiliar = 0;
  GravandoPedido = false;
  permiteFechar = true;
  exibeMensagem = true;
  // 8
  const QString tipoQtde = campo("TIPO_QTDE_NEGOCIADA").toString();
  const int variacao = campo("VARIACAO_UNIDADE_VENDIDA").toInt();
  lista->vExibirQtdeNegociadaMixProduto = tipoQtde == QStringLiteral("P") && variacao == 1;
  lista->vQtdeNegociadaPorItem = tipoQtde == QStringLiteral("I") && variacao == 1;
  // 9: the client's state by the number shown in the client edit (none for an empty or foreign text)
  if (!insere) {
    bool ok = false;
    const double cliente = DBEdit4->text().trimmed().toDouble(&ok);
    vUf_Cliente.clear();
    if (ok) {
      auto q = novaQuery(QStringLiteral("Select c.uf from zorda_fin.cliente c\nwhere c.codigo_cliente = :p_codigo_cliente"));
      q->paramByName(QStringLiteral("p_codigo_cliente")).setValue(cliente);
      q->open();
      if (!q->isEmpty())
        vUf_Cliente = q->field(0).asString();
    }
    PageControl1->setPageVisible(Tab_Exp, vUf_Cliente == QStringLiteral("EX"));
  }
  // 10
  ConfiguraAbasCategoria();
  // 11, 14
  vUpdateItemPedido = UpdQ_Item_Pedido.modifySql().text();
  UpdQ_Item_Pedido.modifySql().clear();
  // 12
  const bool corte = parametro("CORTE_AUTOMATICO_PEDIDO").toInt() != 0;
  btnListaCortesProdutos->setEnabled(corte);
  btnListaCortesProdutos->setVisible(corte);
  btnCortarProdutoPedido->setEnabled(corte);
  btnCortarProdutoPedido->setVisible(corte);
  // 13
  const int obsCorpo = parametro("PED_EXIBIR_OBS_CORPO").toInt();
  const int obsFat = parametro("PED_EXIBIR_OBS_FATURAMENTO").toInt();
  gbObservacaoCorpoNota->setVisible(obsCorpo == 1);
  gbObservacaoFaturamento->setVisible(obsFat == 1);
  const int largura = pnObervacao->width() / (obsCorpo + obsFat + 2);
  for (TGroupBox* g : {gbObservacaoPedido, gbObservacaoExpedicao, gbObservacaoCorpoNota, gbObservacaoFaturamento})
    g->setFixedWidth(largura);
  // 14
  if (parametro("ALTERA_COMISSAO_ITEM_PEDIDO").toInt() != 0)
    UpdQ_Item_Pedido.modifySql().setText(Q_UpdateItemPedido.sql().text());
  else
    UpdQ_Item_Pedido.modifySql().setText(vUpdateItemPedido);
  // 15
  const QVariant empresa = campo("CODIGO_EMPRESA");
  auto doParametro = [&empresa](const char* coluna) {
    return RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QString::fromLatin1(coluna), QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
  };
  vFiltroCategoriaVenda = doParametro("FILTRO_CATEGORIA_PEDIDO").toInt();
  vFiltro_digitacao_pedido = doParametro("FILTRO_DIGITACAO_PEDIDO").toString();
  vCota_Estoque_Segmentar = doParametro("COTA_ESTOQUE_SEGMENTAR").toString();
  // 16
  Panel_EquipeVenda->setVisible(vFiltro_digitacao_pedido == QStringLiteral("E"));
  if (Panel_EquipeVenda->isVisibleTo(this))
    dbEquipeVenda->setFocus(Qt::OtherFocusReason);
  else
    DBEdit1->setFocus(Qt::OtherFocusReason);
  // 17-19
  limite_itens_pedido = RetornaConfig(QStringLiteral("limite_itens_pedido")).toInt();
  pnlNumeroReservado->setVisible(false);
  const QVariant replicacao = RetornaConfig(QStringLiteral("utiliza_replicacao_dados"));
  vUtilizaReplicacaoDados = replicacao.isNull() ? QVariant(0) : replicacao;
  vUtilizaLimiteCreditoRpl = parametro("UTILIZA_LIMITE_CREDITO_RPL");
  // 20-21
  vcodClienteAntigo = campo("CODIGO_ENTIDADE_CLIENTE").toDouble();
  v_UF_Cliente = campo("UF").toString();
  pnlOrdem->setVisible(lista->vGerarRomaneioPedido == 0);
  // 22
  modifica_item = inseriu = Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK = EspeciePagamento_OK =
      Secao_OK = false;
  NotaDevolucao_Ok = QuantidadePrevista_OK = true;
  DataEntrega_OK = parametro("LAYOUT_EXPORTACAO_DADOS").toInt() != 3;
  // 23
  const bool categoria = campo("SITUACAO").toString() != QStringLiteral("F") && nulo("SEQUENCIAL_PEDIDO_ORIGEM");
  DBEdit3->setEnabled(categoria);
  B_Categoria->setEnabled(categoria);
  corEdicao(DBEdit3, categoria);
  // 24
  Panel_Secao->setVisible(false);
  // 25. The discount tab and the credit panel's client or network column, for the order being edited.
  if (edita) {
    Visualiza_Descontos();
    vExigeInfQtdeAuxiliar = campo("INFORMAR_QTDE_AUX_MOV_ESTOQUE").toInt();
    ConfiguraNumeroNotaReservado();
    Q_Cliente.close();
    Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE"));
    Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
    Q_Cliente.open();
    Label20->setCaption(!Q_Cliente.isEmpty() && Q_Cliente.fieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).asString() == QStringLiteral("D")
                            ? QStringLiteral("Limite p/ Dia")
                            : QStringLiteral("Limite p/ Pedido"));
    ConfiguraExibicaoRede();
  } else {
    PageControl1->setPageVisible(TabSheet1, false);
    PageControl1->setPageVisible(tabRemessaContaOrdem, false);
  }
  // 26
  const bool outroLocal = !nulo("SEQUENCIAL_LOCAL_ENTREGA");
  abreLocalEntrega(campo("CODIGO_CLIENTE"), 0, outroLocal ? 1 : 0);
  (outroLocal ? check_outro : check_enderecoprincipal)->setChecked(true);
  {
    TLabel* labels[] = {lb_bairro_local_entrega, lb_cidade_local_entrega, lb_cep_local_entrega, lb_uf_local_entrega};
    const char* colunas[] = {"BAIRRO_LOCAL_ENTREGA", "CIDADE_LOCAL_ENTREGA", "CEP_LOCAL_ENTREGA", "UF_LOCAL_ENTREGA"};
    Q_LocalEntrega.first();
    for (int i = 0; i < 4; ++i)
      labels[i]->setCaption(Q_LocalEntrega.isEmpty() ? QString() : Q_LocalEntrega.fieldByName(QString::fromLatin1(colunas[i])).asString());
  }
  // 27
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCliente();
  // 28-29
  reabreItens();
  sair = false;
  // 30
  if (edita) {
    auto q = novaQuery(QString::fromUtf8(sql::especiePermitida));
    q->paramByName(QStringLiteral("CLIENTE")).setValue(campo("CODIGO_CLIENTE"));
    q->paramByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).setValue(campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q->open();
    especie_pagamento_cliente = q->isEmpty() ? 0 : 1;
  }
  // 31
  CheckBox1->setChecked(!nulo("DATA_ENTREGA"));
  HabilitaDataEntrega();
  // 32
  btnHabilitaPedido->setEnabled(campo("SITUACAO_SINTEGRA").toString() == QStringLiteral("N"));
  txtSituacaoConsultaSefaz->setText(campo("DESCRICAO_SITUACAO_SINTEGRA").toString());
  // 33
  chkCobrarFrete->setVisible(false);
  lblValorFrete->setVisible(false);
  edtValorFrete->setVisible(false);
  if (parametro("UTILIZA_FRETE_PEDIDO").toInt() == 1) {
    auto q = novaQuery(QStringLiteral(" SELECT /*PRG#270*/ visualiza_frete_pedido \n   FROM zorda_rh.funcionario \n  WHERE username = USER "));
    q->open();
    const bool ve = !q->isEmpty() && q->field(0).asInteger() == 1;
    chkCobrarFrete->setVisible(ve);
    lblValorFrete->setVisible(ve);
    edtValorFrete->setVisible(ve);
  }
  // 34
  itensBotoes();
  // 35
  representanteDoUsuario();
  // 36-37
  PageControl1->setPageVisible(TabFretes, true);
  if (edita) {
    for (TDBEdit* e : {DBEdit1, DBEdit4})
      corEdicao(e, false);
    DBEdit1->setEnabled(false);
    DBEdit4->setEnabled(false);
    b_representante->setEnabled(false);
    B_Cliente->setEnabled(false);
  } else {
    DBEdit1->setEnabled(true);
    DBEdit4->setEnabled(true);
    corEdicao(DBEdit1, true);
    corEdicao(DBEdit4, true);
    B_Cliente->setEnabled(true);
    const bool restrito = vFiltro_digitacao_pedido == QStringLiteral("E") && vRepresentanteDigitando;
    b_representante->setEnabled(!restrito || vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G"));
  }
  // 38-39
  B_Altera->setEnabled(true);
  const bool bo = origem() == QStringLiteral("BO");
  gbAdicionaItensBO->setVisible(bo);
  HabilitaControles(gbAdicionaItensBO, bo && (insere || edita) && campo("SITUACAO_PED").toString() != QStringLiteral("Faturado"));
  colunaItem(QStringLiteral("QUANTIDADE_EXPEDIDO"))->Visible = bo;
  // 40
  try {
    gbConsultaSefaz->setVisible(ativaConsultaSEFAZ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").toDouble()));
  } catch (...) {
    gbConsultaSefaz->setVisible(false);
  }
  // 41-42
  AjustaPainelSituacaoCliente();
  Q_Item_Pedido.first();
  v_codigo_pais_empresa = RetornaConfig(QStringLiteral("codigo_pais_empresa")).toDouble();
  v_total_itens_nota = RetornaConfig(QStringLiteral("total_itens_nota")).toDouble();
  // 43
  const bool notaDev = edita && !nulo("NOTA_DEVOLUCAO");
  pnlNotaDevolucao->setVisible(notaDev);
  NotaDevolucao_Ok = !notaDev;
  // 44
  if (TF_DigitacaoPedido::somenteVisualizacao() || origem() == QStringLiteral("CO")) {
    B_Sair->setEnabled(true);
    Novo1->Enabled = false;
    Grava1->Enabled = false;
  }
  // 45
  VerificaOrdemTransferencia(campo("SEQUENCIAL_PEDIDO").toDouble());
  BloqueiaPedidoTransferencia();
  AtualizaQuantidadeNegociada();
  // 46-48
  vPERMITE_LIBERAR_PRECO_VENDA =
      RetornaValor(QStringLiteral("ZORDA_RH.FUNCIONARIO"), QStringLiteral("NVL(PERMITE_LIBERAR_PRECO_VENDA,0)"), QStringLiteral("USERNAME"),
                   QString(), RetornaUsuario())
          .toInt() == 1;
  colunaItem(QStringLiteral("UNIDADES_VENDIDAS"))->Visible = campo("VARIACAO_UNIDADE_VENDIDA").toDouble() > 0;
  colunaItem(QStringLiteral("PRECO_MINIMO"))->Visible = campo("VARIACAO_UNIDADE_VENDIDA").toDouble() > 0;
  cxGridItens->setColumns(cxGridItens->Columns);
  btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == QStringLiteral("&Fechar") && nulo("SEQUENCIAL_PEDIDO_ORIGEM"));
  btnLiberarPrecoVenda->setVisible(vPERMITE_LIBERAR_PRECO_VENDA);
  // 50
  ckbDistribuicaoRede->setChecked(campo("DISTRIBUICAO_REDE").toInt() == 1);
  if (ckbDistribuicaoRede->isChecked()) {
    Q_ItemDistribuicaoRede.close();
    Q_ItemDistribuicaoRede.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
    Q_ItemDistribuicaoRede.open();
    tabDistribuicaoRede->setTabVisible(true);
  } else {
    tabDistribuicaoRede->setTabVisible(false);
  }
  // 51-53
  HabilitaTelaSituacao();
  atualizaCorSituacaoPedido();
  buscaModalidadeFretePadrao();
  dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
  AjustaAlturaCabecalho();
  Q_ValidaBotaoSolicitaCredito.close();
  Q_ValidaBotaoSolicitaCredito.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
  Q_ValidaBotaoSolicitaCredito.open();
  B_SolicitaCredito->setHint(B_SolicitaCredito->isEnabled() ? texto("Criar Solicitação de Crédito")
                                                            : texto("Você não possui permissão para Solicitar Crédito!"));
  {
    const bool tem = !Q_ValidaBotaoSolicitaCredito.isEmpty();
    B_SolicitaCredito->setVisible(tem && Q_ValidaBotaoSolicitaCredito.fieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).asInteger() == 1);
    B_SolicitaCredito->setEnabled(tem && Q_ValidaBotaoSolicitaCredito.fieldByName(QStringLiteral("SOLICITAR_CREDITO")).asInteger() == 1);
  }
  // 54
  if (parametro("BUSCA_ESPECIE_COBRANCA_VENDA").toInt() == 1) {
    DBEdit11->setEnabled(false);
    corEdicao(DBEdit11, false);
    B_EspeciePagamento->setEnabled(DBEdit11->isEnabled());
  }
  // 55
  if (PermiteAlterarPedidoCliente()) {
    DBEdit12->setReadOnly(false);
    DBEdit12->setEnabled(true);
  }
  // 56-57
  if (PageControl1->indexOf(Tab_LocalEntrega) >= 0 && Tab_LocalEntrega->TabVisible())
    PageControl1->setActivePage(Tab_LocalEntrega);
  PageControl1->setActivePage(Tab_Produto);
  pnlSituacaoPagamento->setVisible(campo("TIPO_ESPECIE_COBRANCA").toString() == QStringLiteral("CT"));
  // 58
  AjustaPainelSituacaoCliente();
  // From a load's order no new order starts: "&Novo" stays off from the first show.
  if (FEdicaoDoRomaneio) {
    B_Novo->setEnabled(false);
    Novo1->Enabled = false;
  }
  // 59-60
  vValidarCotaEstoqueComercial = campo("UTILIZA_COTA_ESTOQUE").toInt() == 1;
  PgC_LocalEntrega->setActivePage(TbS_Local);
  PgC_LocalEntrega->setPageVisible(TbS_HistoricoReentrega, false);
  if (campo("REENTREGA").toInt() == 1) {
    Q_HistoricoReentrega.close();
    Q_HistoricoReentrega.open();
    if (!Q_HistoricoReentrega.isEmpty()) {
      PgC_LocalEntrega->setPageVisible(TbS_HistoricoReentrega, true);
      cxGridHistoricoReentrega->setEnabled(true);
    }
  }
  // 61
  HabilitaObservacoesDistribuicao();
}

TColumn* TF_DigitacaoPedidoDetalhe::colunaItem(const QString& nome) {
  for (TColumn& c : cxGridItens->Columns)
    if (c.Name == nome)
      return &c;
  throw Error(QStringLiteral("Coluna %1 não encontrada").arg(nome));
}

void TF_DigitacaoPedidoDetalhe::itensBotoes() {
  if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_C"))
    return;
  const QString o = origem();
  const bool expedido = !Q_Item_Pedido.isEmpty() && Q_Item_Pedido.fieldByName(QStringLiteral("EXPEDIDO")).asFloat() > 0;
  const bool faturado = campo("SITUACAO_PED").toString() == QStringLiteral("Faturado");
  const bool refaturado = campo("PEDIDO_REFATURADO").toInt() == 1;
  auto botoes = [this](bool adiciona, bool altera, bool exclui, bool mexeAltera) {
    B_Adiciona->setEnabled(adiciona);
    if (mexeAltera)
      B_Altera->setEnabled(altera);
    B_Exclui->setEnabled(exclui);
  };
  if (RetornaConfig(QStringLiteral("forma_faturamento")).toString() != QStringLiteral("R")) {
    if (campo("CONDICAO_PEDIDO").toString() == QStringLiteral("FATURADO") || (refaturado && o != QStringLiteral("BO")))
      botoes(false, false, false, false);
    else if (o == QStringLiteral("CA"))
      botoes(true, true, !expedido, true);
    else if (o == QStringLiteral("BO"))
      botoes(false, true, true, true);
    else
      botoes(false, false, false, false);
  } else {
    if (o == QStringLiteral("BO") && !faturado)
      botoes(false, true, true, true);
    else if (nulo("NUMERO_LACRE") && o == QStringLiteral("CA"))
      botoes(true, true, !expedido, true);
    else if (campo("MODO_EMBARQUE").toInt() > 0 && !faturado && !refaturado)
      botoes(true, true, !expedido, true);
    else
      botoes(false, false, false, false);
  }
}

void TF_DigitacaoPedidoDetalhe::representanteDoUsuario() {
  auto q = novaQuery(QString::fromLatin1(sql::representanteDoUsuario));
  q->open();
  vRepresentanteDigitando = !q->isEmpty();
  vCodigoRepresentanteConectado = 0;
  vTipoRepresentante.clear();
  const bool insere = MainTable->state() == DataSetState::Insert;
  const QString condicao = campo("CONDICAO_PEDIDO").toString();
  const bool aberto = condicao != QStringLiteral("FATURADO") && condicao != QStringLiteral("CANCELADO") && campo("PEDIDO_REFATURADO").toInt() != 1;
  if (vRepresentanteDigitando) {
    vCodigoRepresentanteConectado = q->field(0).asFloat();
    vTipoRepresentante = q->field(2).asString();
    if (insere) {
      MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).setValue(q->field(0).value());
      MainTable->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(q->field(1).value());
      MainTable->fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).setValue(q->field(3).value());
      MainTable->fieldByName(QStringLiteral("FORMA_PEDIDO")).setValue(q->field(4).value());
      if (campo("CODIGO_EQUIPE_VENDA").toString().isEmpty() && vFiltro_digitacao_pedido == QStringLiteral("E")) {
        MainTable->fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setValue(RetornaEquipeVendaRepresentante(q->field(1).asFloat()));
        dbEquipeVendaExit(nullptr);
      }
    }
    if (vFiltro_digitacao_pedido == QStringLiteral("E") && aberto) {
      const bool pode = vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G");
      DBEdit1->setReadOnly(!pode);
      corEdicao(DBEdit1, pode);
      b_representante->setEnabled(pode);
    }
  } else {
    if (insere) {
      for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE", "FORMA_PEDIDO"})
        MainTable->fieldByName(QString::fromLatin1(c)).clear();
    }
    if (aberto) {
      DBEdit1->setReadOnly(false);
      corEdicao(DBEdit1, true);
      b_representante->setEnabled(true);
    }
  }
}

void TF_DigitacaoPedidoDetalhe::HabilitaTelaSituacao() {
  try {
    const QString o = origem();
    if (o != QStringLiteral("CA") && o != QStringLiteral("BO")) {
      HabilitaControles(this, false);
      B_Sair->setEnabled(true);
      btnSituacaoPagamento->setEnabled(true);
      return;
    }
    const QString condicao = campo("CONDICAO_PEDIDO").toString();
    const bool fechado = campo("FECHADO").toInt() == 1;
    const bool semOrigem = nulo("SEQUENCIAL_PEDIDO_ORIGEM");
    const bool distribuicao = campo("DISTRIBUICAO_REDE").toInt() == 1;
    const bool aberto = !fechado && condicao != QStringLiteral("FATURADO") && condicao != QStringLiteral("CANCELADO") &&
                        (campo("PEDIDO_REFATURADO").toInt() != 1 || o == QStringLiteral("BO"));
    if (aberto) {
      B_FecharPedido->setText(QStringLiteral("&Fechar"));
      // An order of a transfer order stays read-only (BloqueiaPedidoTransferencia).
      if (semOrigem && !v_gerado_automatico_ordem_transferencia)
        HabilitaControles(this, true);
      if (!semOrigem)
        ckbDistribuicaoRede->setEnabled(false);
      else if (Q_Cliente.isActive())
        ckbDistribuicaoRede->setEnabled(!Q_Cliente.isEmpty() && !Q_Cliente.fieldByName(QStringLiteral("CGC_MATRIZ")).isNull());
      else
        ckbDistribuicaoRede->setEnabled(true);
      const bool insere = MainTable->state() == DataSetState::Insert;
      DBEdit9->setEnabled(insere);
      b_secao->setEnabled(insere);
      corEdicao(DBEdit9, insere);
      HabilitaCondicaoPagamento();
      const bool semItens = Q_Item_Pedido.isEmpty();
      DBEdit5->setEnabled(semItens);
      B_TabelaPreco->setEnabled(semItens);
      corEdicao(DBEdit5, semItens);
      if (distribuicao)
        habilitaColunasDistribuicao(true);
    } else {
      if (fechado) {
        B_FecharPedido->setText(QStringLiteral("&Reabrir"));
        HabilitaControles(this, false);
        cxGridItens->setEnabled(true);
        btnSituacaoPagamento->setEnabled(true);
      }
      B_Sair->setEnabled(true);
      B_FecharPedido->setEnabled(condicao != QStringLiteral("FATURADO") && (condicao != QStringLiteral("CANCELADO") || distribuicao));
      exibeMensagem = false;
      auto q = novaQuery(QString::fromLatin1(sql::notaDenegada));
      q->paramByName(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO"));
      q->open();
      if (!q->isEmpty()) {
        memoObservacaoPedido->setEnabled(true);
        memoObservacaoPedido->setReadOnly(false);
        B_Grava->setEnabled(true);
        exibeMensagem = true;
      }
      if (distribuicao)
        habilitaColunasDistribuicao(false);
    }
    if (!nulo("ID_ESPECIE_COBRANCA") && campo("FECHADO").toInt() == 0) {
      auto q = novaQuery(QString::fromLatin1(sql::especiesDoCliente));
      q->paramByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).setValue(campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
      q->paramByName(QStringLiteral("CLIENTE")).setValue(campo("CODIGO_CLIENTE"));
      q->open();
      especie_pagamento_cliente = q->isEmpty() ? 0 : q->field(0).asInteger();
      bool habilita = false;
      if (especie_pagamento_cliente != 1 && semOrigem)
        habilita = F_DigitacaoPedido->Q_Parametros.isEmpty() ||
                   F_DigitacaoPedido->Q_Parametros.fieldByName(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).asInteger() == 0;
      DBEdit11->setEnabled(habilita);
      B_EspeciePagamento->setEnabled(habilita);
      corEdicao(DBEdit11, habilita);
    }
    if (!semOrigem) {
      B_FecharPedido->setEnabled(false);
      if (condicao != QStringLiteral("FATURADO")) {
        CheckBox1->setChecked(!nulo("DATA_ENTREGA"));
        pnlDataEntrega->setEnabled(true);
        edtDataEntrega->setEnabled(true);
      }
    }
    // The item commands follow the current item.
    if (Q_Item_Pedido.isActive())
      Q_Item_PedidoAfterScroll(Q_Item_Pedido);
    HabilitaObservacoesDistribuicao();
  } catch (...) {
    // The screen keeps whatever enabling was reached.
  }
}

void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
  Q_BuscaSituacao.close();
  for (const char* p : {"CODIGO_EMPRESA", "CONSULTA", "SOMENTE_AGUARDANDO_LIBERACAO", "DATA", "DATA_FINAL", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
    Q_BuscaSituacao.paramByName(QString::fromLatin1(p)).setValue(MainTable->paramByName(QString::fromLatin1(p)).value());
  Q_BuscaSituacao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  Q_BuscaSituacao.open();
  if ((MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert) && !Q_BuscaSituacao.isEmpty()) {
    MainTable->fieldByName(QStringLiteral("SITUACAO_PED")).setValue(Q_BuscaSituacao.fieldByName(QStringLiteral("SITUACAO_PED")).value());
    MainTable->fieldByName(QStringLiteral("CONDICAO_PEDIDO")).setValue(Q_BuscaSituacao.fieldByName(QStringLiteral("CONDICAO_PEDIDO")).value());
  }
  atualizaCorSituacaoPedido();
  HabilitaTelaSituacao();
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
  const QColor c = corSituacaoPedido(campo("SITUACAO_PED").toString());
  if (!c.isValid())
    return;
  QPalette p = txtSituacaoPedido->palette();
  p.setColor(QPalette::WindowText, c);
  txtSituacaoPedido->setPalette(p);
}

void TF_DigitacaoPedidoDetalhe::AtualizaQuantidadeNegociada() {
  if (nulo("SEQUENCIAL_PEDIDO_ORIGEM"))
    gbQtdeNegociadaMixProduto->setVisible(F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto);
  else
    gbQtdeNegociadaMixProduto->setVisible(false);
  const bool fechado = campo("FECHADO").toInt() == 1;
  if (gbQtdeNegociadaMixProduto->isVisibleTo(this)) {
    QuantidadePrevista_OK = campo("QUANTIDADE_PREVISTA").toDouble() > 0;
    btnCalcular->setEnabled(!fechado && !Q_Item_Pedido.isEmpty());
    edtQuantidadePrevista->setReadOnly(fechado);
    corEdicao(edtQuantidadePrevista, !fechado, true);
  } else {
    QuantidadePrevista_OK = true;
  }
  B_FecharPedido->setText(fechado ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
}

bool TF_DigitacaoPedidoDetalhe::alterarPedido() {
  const QString o = origem();
  const QString condicao = campo("CONDICAO_PEDIDO").toString();
  return nulo("SEQUENCIAL_PEDIDO_ORIGEM") && campo("FECHADO").toInt() != 1 && campo("SITUACAO_PED").toString() != QStringLiteral("Faturado") &&
         (campo("PEDIDO_REFATURADO").toInt() != 1 || o == QStringLiteral("BO")) && condicao != QStringLiteral("FATURADO") &&
         (condicao != QStringLiteral("CANCELADO") || PossuiPedidosDistribuicao()) &&
         (o == QStringLiteral("CA") || o == QStringLiteral("BO")) && nulo("NUMERO_LACRE");
}

void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia(double sequencial_pedido) {
  auto q = novaQuery(QStringLiteral(" select 1 existe from zorda_pcp.ordem_transferencia where transf_sequencial_pedido = :sequencial_pedido"));
  q->paramByName(QStringLiteral("sequencial_pedido")).setValue(sequencial_pedido);
  q->open();
  v_gerado_automatico_ordem_transferencia = !q->isEmpty();
}

void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoTransferencia() {
  if (!v_gerado_automatico_ordem_transferencia)
    return;
  HabilitaControles(this, false);
  B_Sair->setEnabled(true);
  MessageDlg(texto("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados"),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

bool TF_DigitacaoPedidoDetalhe::PermiteAlterarPedidoCliente() {
  if (nulo("SEQUENCIAL_PEDIDO_ORIGEM"))
    return false;
  auto q = novaQuery(QStringLiteral("SELECT 1 FROM ZORDA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :NOTA AND TIPO_DOCUMENTO = 1 AND SITUACAO = 'A'"));
  q->paramByName(QStringLiteral("NOTA")).setValue(campo("NOTA_SAIDA"));
  q->open();
  return q->isEmpty();
}

void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria() {
  Q_Categoria.close();
  Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
  Q_Categoria.open();
  auto limpa = [this](const char* c) {
    if (!nulo(c))
      MainTable->fieldByName(QString::fromLatin1(c)).clear();
  };
  if (Q_Categoria.isEmpty()) {
    PageControl1->setPageVisible(Tab_Exp, false);
    limpa("SEQUENCIAL_PORTO");
    return;
  }
  const bool exporta = Q_Categoria.fieldByName(QStringLiteral("SUB_OPERACAO")).asString() == QStringLiteral("EXP") ||
                       vUf_Cliente == QStringLiteral("EX");
  PageControl1->setPageVisible(Tab_Exp, exporta);
  if (!exporta)
    limpa("SEQUENCIAL_PORTO");
  if (Q_Categoria.fieldByName(QStringLiteral("GERAR_NOTA_REMESSA")).asInteger() != 1) {
    PageControl1->setPageVisible(tabRemessaContaOrdem, false);
    tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
    limpa("CODIGO_CLIENTE_REMESSA");
    auto& obs = F_DigitacaoPedido->Q_Observacoes;
    if (obs.isActive() && !obs.fieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA")).asString().trimmed().isEmpty()) {
      if (obs.state() != DataSetState::Edit)
        obs.edit();
      obs.fieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA")).clear();
    }
  } else {
    PageControl1->setPageVisible(tabRemessaContaOrdem, true);
    auto q = novaQuery(QStringLiteral("select * from zorda_fin.historico_bloqueio_cliente t where t.codigo_cliente = :codigo_cliente"
                                      " and t.tipo_motivo = 7"));
    q->paramByName(QStringLiteral("codigo_cliente")).setValue(campo("CODIGO_CLIENTE_REMESSA"));
    q->open();
    tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(!q->isEmpty());
  }
}

void TF_DigitacaoPedidoDetalhe::ConfiguraNumeroNotaReservado() {
  if (RetornaConfig(QStringLiteral("codigo_pais_empresa")).toString() != QStringLiteral("5860"))
    return;
  auto q = novaQuery(QStringLiteral("select nvl(UTILIZA_NUMERACAO_NF_RESERVADA,0) UTILIZA_NUMERACAO_NF_RESERVADA from zorda_ven.categoria_pedido"
                                    " where sequencial_categoria_pedido = :categoria"));
  q->paramByName(QStringLiteral("categoria")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
  q->open();
  pnlNumeroReservado->setVisible(!q->isEmpty() && q->field(0).asInteger() == 1);
}

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido) {
  if (categoriaPedido == 0)
    return true;
  auto q = novaQuery(QStringLiteral("SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA_PEDIDO"
                                    " AND NVL(C.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1"));
  q->paramByName(QStringLiteral("CATEGORIA_PEDIDO")).setValue(categoriaPedido);
  q->open();
  return !q->isEmpty();
}

bool TF_DigitacaoPedidoDetalhe::PossuiPedidosDistribuicao() {
  if (!nulo("SEQUENCIAL_PEDIDO_ORIGEM") || campo("DISTRIBUICAO_REDE").toInt() != 1)
    return false;
  auto q = novaQuery(QStringLiteral("SELECT 1 FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :SEQUENCIAL_PEDIDO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  q->open();
  return !q->isEmpty();
}

bool TF_DigitacaoPedidoDetalhe::PedidoFilhoDistribuicao() {
  if (nulo("SEQUENCIAL_PEDIDO_ORIGEM"))
    return false;
  auto q = novaQuery(QStringLiteral("SELECT NVL(DISTRIBUICAO_REDE, 0) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :ORIGEM"));
  q->paramByName(QStringLiteral("ORIGEM")).setValue(campo("SEQUENCIAL_PEDIDO_ORIGEM"));
  q->open();
  return !q->isEmpty() && q->field(0).asInteger() == 1;
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick(TComponent* Sender) {
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, b_representante, DBEdit4, B_Cliente})
    w->setEnabled(true);
  GravandoPedido = true;
  ValidaPedidoMinimoEspecie();
  ValidaPedidoCliente();
  F_DigitacaoPedido->altera = false;
  if (vFiltro_digitacao_pedido == QStringLiteral("R"))
    DBEdit1->setFocus(Qt::OtherFocusReason);
  else
    dbEquipeVenda->setFocus(Qt::OtherFocusReason);
  realiza_consulta = Q_Item_Pedido.isEmpty() ? 1 : 0;
  AtualizaQuantidadeNegociada();
  fechouEditor = false;
  ValidaFecharAutomatico();
  // Once the order's close has closed the editor, no new order starts behind it.
  if (!fechouEditor)
    perguntaFecharPedido();
  if (fechouEditor) {
    GravandoPedido = false;
    return;
  }
  TF_DetailGrid5::B_NovoClick(Sender);
  realiza_consulta = 1;
  GravandoPedido = false;
  F_DigitacaoPedido->novo = true;
  F_DigitacaoPedido->altera = false;
  vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_GravaClick(TComponent* Sender) {
  if (Q_ItemDistribuicaoRede.state() == DataSetState::Edit)
    Q_ItemDistribuicaoRede.post();
  GravandoPedido = true;
  ValidaPedidoMinimoEspecie();
  ValidaPedidoCliente();
  ValidaFecharAutomatico();
  perguntaFecharPedido();
  TF_DetailGrid5::B_GravaClick(Sender);
  GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(TComponent* Sender) {
  if (PedidoFilhoDistribuicao()) {
    auto& obs = F_DigitacaoPedido->Q_Observacoes;
    if (obs.state() == DataSetState::Edit || obs.state() == DataSetState::Insert)
      obs.post();
  }
  GravandoPedido = false;
  sair = true;
  TF_DetailGrid5::B_SairClick(Sender);
}

void TF_DigitacaoPedidoDetalhe::FormCloseQuery(TComponent* Sender, bool& CanClose) {
  sair = true;
  GravandoPedido = true;
  if (campo("FECHADO").toInt() == 1) {
    CanClose = permiteFechar;
    return;
  }
  // Either check may refuse (the close is cancelled) or, leaving below the species minimum, delete
  // the items and let the editor close.
  try {
    ValidaPedidoMinimoEspecie();
    ValidaPedidoCliente();
  } catch (...) {
    if (isSilentAbort(std::current_exception())) {
      CanClose = false;
      return;
    }
    throw;
  }
  if (origem() == QStringLiteral("BO") && !Q_Item_Pedido.isEmpty()) {
    if (Q_Item_Pedido.state() == DataSetState::Edit || Q_Item_Pedido.state() == DataSetState::Insert)
      Q_Item_Pedido.cancel();
    for (Q_Item_Pedido.first(); !Q_Item_Pedido.eof(); Q_Item_Pedido.next()) {
      if (Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat() > 0)
        continue;
      // Only the first such item is asked about.
      if (MessageDlg(texto("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                     TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
        CanClose = false;
        return;
      }
      auto q = novaQuery(QString::fromLatin1(sql::excluiPedidoRefaturado));
      q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
      q->execSql();
      break;
    }
  }
  CanClose = permiteFechar;
}

void TF_DigitacaoPedidoDetalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  if (exibeMensagem)
    TF_DetailGrid5::FormClose(Sender, Action);
  ValidaFecharAutomatico();
  const QString o = origem();
  if (o == QStringLiteral("CA")) {
    sair = true;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, b_representante, DBEdit4, B_Cliente})
      w->setEnabled(true);
  } else if (o == QStringLiteral("BO")) {
    sair = true;
  }
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change(TComponent*) {
  PageControl1->setFocus(Qt::OtherFocusReason);
  const bool semFatura = nulo("DATA_FATURAMENTO");
  memoObservacaoPedido->setEnabled(semFatura);
  memoObservacaoCorpoNota->setEnabled(semFatura);
  if (PageControl1->ActivePage() == tabDistribuicaoRede)
    MontaDistribuicaoRede();
  if (PageControl1->ActivePage() == tabComissao) {
    Q_ItemComissao.close();
    Q_ItemComissao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
    Q_ItemComissao.open();
  }
  HabilitaObservacoesDistribuicao();
}

void abreEditorDoPedido(TComponent* owner, const QVariant& empresa, const QVariant& pedido, const QDateTime& emissao,
                        const std::function<void(TF_DigitacaoPedidoDetalhe&)>& abre) {
  // The editor reaches the list through the global instances; both are cleared as the forms go.
  struct Formas {
    TF_DigitacaoPedido* lista = nullptr;
    TF_DigitacaoPedidoDetalhe* editor = nullptr;
    ~Formas() {
      if (editor)
        editor->Free();
      F_DigitacaoPedidoDetalhe = nullptr;
      if (lista)
        lista->Free();
      F_DigitacaoPedido = nullptr;
    }
  } formas;
  formas.lista = zorda::ui::create<TF_DigitacaoPedido>(owner);
  F_DigitacaoPedido = formas.lista;
  formas.lista->origem = QStringLiteral("CA");
  zorda::data::Query& m = *formas.lista->MainTable;
  m.close();
  SubstituiSQL(m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
  SubstituiSQL(m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
  for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
    m.paramByName(QString::fromLatin1(p)).setAsInteger(0);
  m.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  m.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  const QDateTime dia = emissao.date().startOfDay();
  m.paramByName(QStringLiteral("DATA")).setAsDateTime(dia);
  m.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(dia);
  m.open();

  formas.editor = zorda::ui::create<TF_DigitacaoPedidoDetalhe>(owner);
  F_DigitacaoPedidoDetalhe = formas.editor;
  formas.editor->MainTable = &m;
  m.open();
  // Key 0: a new order, as the list's "&Novo" opens it.
  if (pedido.toDouble() == 0) {
    m.append();
  } else {
    m.edit();
    formas.editor->FEdicaoDoRomaneio = true;
  }
  abre(*formas.editor);
}

void sobreEditorDoPedido(double pedido, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& abre) {
  if (pedido == 0) {
    abreEditorDoPedido(TApplication::current(), RetornaEmpresa(), 0, RetornaDataServidor(), abre);
    return;
  }
  auto emissao = novaQuery(QStringLiteral("SELECT CODIGO_EMPRESA, DATA_EMISSAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"));
  emissao->paramByName(QStringLiteral("P")).setValue(pedido);
  emissao->open();
  if (emissao->isEmpty())
    throw Error(QStringLiteral("Pedido %1 não encontrado").arg(pedido));
  abreEditorDoPedido(TApplication::current(), emissao->field(0).value(), pedido, emissao->field(1).asDateTime(), abre);
}

namespace {

// As billing's "Editar Pedido" opens it: the list unseen, narrowed to the order, the editor modal.
const ScreenRegistration registro({QStringLiteral("TF_DigitacaoPedidoDetalhe"),
                                   {QStringLiteral("SEQUENCIAL_PEDIDO")}, {QStringLiteral("30001")},
                                   [](const QStringList& k) {
                                     sobreEditorDoPedido(screenKeyNumber(k[0]), [](TF_DigitacaoPedidoDetalhe& e) { e.ShowModal(); });
                                   }});

}  // namespace

}  // namespace zorda::sales::orders
