#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_itens_sql.h"

#include <QFormLayout>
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

QString u(const char* s) { return QString::fromUtf8(s); }

QString numeroBr(double v, int casas) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas); }

}  // namespace

double arredondaPar(double x, int casas) {
  const double escala = std::pow(10.0, casas);
  return std::nearbyint(x * escala) / escala;
}

TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalheProduto")) {
  setCaption(QStringLiteral("Detalhe Itens"));
  auto* layout = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  TabSheet1 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Geral"));
  TabSheet2 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet2"), u("Critério Expedição"));
  TabSheet3 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet3"), u("Critério Faturamento"));
  tabObs = new TTabSheet(this, PageControl1, QStringLiteral("tabObs"), u("Observação"));
  layout->addWidget(PageControl1);
  auto* geral = new QFormLayout(TabSheet1);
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
  dbRgTipoUnidadeMedida->Values = {QStringLiteral("U"), QStringLiteral("P")};
  rgFormaExpedicao = new TDBRadioGroup(this, TabSheet1, QStringLiteral("rgFormaExpedicao"), u("Forma de Expedição"));
  rgFormaExpedicao->setItems({QStringLiteral("Leitor"), QStringLiteral("Manual")});
  rgFormaExpedicao->Values = {QStringLiteral("L"), QStringLiteral("B")};
  linha("", {dbRgTipoUnidadeMedida, rgFormaExpedicao});
  DBEdit2 = new TDBEdit(this, TabSheet1, QStringLiteral("DBEdit2"));
  DBText5 = new TDBText(this, TabSheet1, QStringLiteral("DBText5"));
  lbDescMedia = new TLabel(this, TabSheet1, QStringLiteral("lbDescMedia"), u("Peso Médio :"));
  lbMedia = new TLabel(this, TabSheet1, QStringLiteral("lbMedia"), QStringLiteral("0"));
  linha("Quantidade", {DBEdit2, DBText5, lbDescMedia, lbMedia});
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
  pnlItemPedidoQtdeAuxiliar = new TPanel(this, TabSheet1, QStringLiteral("pnlItemPedidoQtdeAuxiliar"));
  DBEdit10 = new TDBEdit(this, pnlItemPedidoQtdeAuxiliar, QStringLiteral("DBEdit10"));
  {
    auto* h = new QHBoxLayout(pnlItemPedidoQtdeAuxiliar);
    h->addWidget(new TLabel(this, pnlItemPedidoQtdeAuxiliar, QStringLiteral("lblQtdeAuxiliar"), QStringLiteral("Quantidade Auxiliar")));
    h->addWidget(DBEdit10);
  }
  geral->addRow(pnlItemPedidoQtdeAuxiliar);
  auto* fat = new QFormLayout(TabSheet3);
  DBEdit4 = new TDBEdit(this, TabSheet3, QStringLiteral("DBEdit4"));
  DBEdit6 = new TDBEdit(this, TabSheet3, QStringLiteral("DBEdit6"));
  fat->addRow(QStringLiteral("Produto Faturamento"), DBEdit4);
  fat->addRow(u("Código Unidade Medida"), DBEdit6);
  DBMemo1 = new TDBMemo(this, tabObs, QStringLiteral("DBMemo1"));
  (new QVBoxLayout(tabObs))->addWidget(DBMemo1);
  resize(760, 460);

  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12, DBEdit5, PnlItemPedidoCampanhaFIFO})
    w->setVisible(false);

  auto* ed = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(owner);
  const struct {
    QWidget* controle;
    const char* campo;
  } ligados[] = {{Codigo_Produto, "CODIGO_PRODUTO"}, {DBText1, "NOME"}, {dbRgTipoUnidadeMedida, "TIPO_UNIDADE_MEDIDA"},
                 {rgFormaExpedicao, "MODO_EMBARQUE"}, {DBEdit2, "QUANTIDADE"}, {DBText5, "DESC_UNIDADE"},
                 {DBEdit3, "VALOR_UNITARIO"}, {DBText3, "VALOR_TOTAL"}, {DBText4, "VALOR_TOTAL_GERAL_PEDIDO"},
                 {DBEdit1, "COMISSAO"}, {DBEdit5, "DESCONTO"}, {edtI_CamanhaFIFO, "ID_CAMPANHA_FIFO"},
                 {DBText13, "DESCRICAO_CAMPANHA"}, {edtItemPedidoCliente, "CODIGO_ITEM_PEDIDO_CLIENTE"},
                 {edtCodigoProdutoCliente, "CODIGO_PRODUTO_CLIENTE"}, {DBEdit10, "QUANTIDADE_AUXILIAR"},
                 {DBEdit4, "CODIGO_PRODUTO_FATURAMENTO"}, {DBEdit6, "UNIDADE_MEDIDA_FATURAMENTO"}, {DBMemo1, "OBSERVACAO"}};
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
    }
  }
  FirstTabField = Codigo_Produto;

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_Parametro_Funcionario, &Q_Comissao})
    q->setConnection(db);
  Q_Parametro_Funcionario.sql().setText(QString::fromUtf8(sql::itens::parametroFuncionario));
  Q_Comissao.sql().setText(QString::fromUtf8(sql::itens::comissao));

  // Enter in an empty product code leaves the dialog.
  Codigo_Produto->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Codigo_Produto->Text().trimmed().isEmpty()) {
      Key = 0;
      KeyPreview = false;
      B_Sair->Click();
    }
  };
  Codigo_Produto->OnEnter = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter);
  Codigo_Produto->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit);
  // Choosing the unit type clears the quantity and states the unit again.
  dbRgTipoUnidadeMedida->OnClick = [this](TComponent* s) {
    if (inserindo() || editando())
      f("QUANTIDADE").clear();
    dbRgTipoUnidadeMedidaExit(s);
  };
  DBEdit2->OnEnter = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter);
  DBEdit2->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit);
  DBEdit3->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit);
  DBEdit1->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit);
  edtI_CamanhaFIFO->OnExit = bindHandler(this, &TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit);
}

TF_DigitacaoPedidoDetalhe& TF_DigitacaoPedidoDetalheProduto::editor() const {
  auto* e = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
  if (!e)
    throw Error(u("O detalhe do item não pertence a um editor de pedido."));
  return *e;
}

zorda::data::Field& TF_DigitacaoPedidoDetalheProduto::f(const char* nome) const { return item().fieldByName(QString::fromLatin1(nome)); }
QVariant TF_DigitacaoPedidoDetalheProduto::pedido(const char* nome) const {
  return editor().MainTable->fieldByName(QString::fromLatin1(nome)).value();
}
bool TF_DigitacaoPedidoDetalheProduto::inserindo() const { return MainTable && item().state() == DataSetState::Insert; }
bool TF_DigitacaoPedidoDetalheProduto::editando() const { return MainTable && item().state() == DataSetState::Edit; }

void TF_DigitacaoPedidoDetalheProduto::recusa(const QString& mensagem, QWidget* foco) {
  MessageDlg(mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  if (foco && foco->isVisible() && foco->isEnabled())
    foco->setFocus();
  Abort();
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
  QWidget* w = inserindo() ? static_cast<QWidget*>(Codigo_Produto) : editando() ? static_cast<QWidget*>(DBEdit2) : nullptr;
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus();
}

double TF_DigitacaoPedidoDetalheProduto::RetornaSequencialProduto(double ACod) {
  auto q = novaQuery(QString::fromUtf8(sql::itens::sequencialProduto));
  q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(ACod);
  q->open();
  return q->isEmpty() ? 0 : q->field(0).asFloat();
}

void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
  if (!inserindo() && !editando())
    item().edit();
  f("VALOR_TOTAL_FATURAMENTO").setValue(f("QUANTIDADE_FATURAMENTO").asFloat() * f("VALOR_UNITARIO_FATURAMENTO").asFloat());
}

void TF_DigitacaoPedidoDetalheProduto::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_DigitacaoPedidoDetalhe& ed = editor();
  // 2. The item's own table is not offered here: every lookup uses the order's.
  vMultiTabelaAppPedido = RetornaConfig(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toInt() == 1;
  vSequencialTabelaPreco = pedido("SEQUENCIAL_TABELA_PRECO").toDouble();
  // 4, 6
  Old_produto = f("CODIGO_PRODUTO").asString();
  ed.old_sequencial_produto = f("SEQUENCIAL_PRODUTO").asFloat();
  sequencial_produto = f("SEQUENCIAL_PRODUTO").asFloat();
  // 7
  PageControl1->setActivePage(TabSheet1);
  AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
  // 8
  if (editando()) {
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
  const QString origem = F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString();
  if (pedido("FECHADO").toInt() == 1 || !pedido("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) {
    for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, dbRgTipoUnidadeMedida, rgFormaExpedicao, B_Produto, DBEdit2, DBEdit3})
      w->setEnabled(false);
  } else {
    const double refaturado = queryValueOf(QString::fromUtf8(sql::itens::pedidoRefaturado), {{QStringLiteral("P"), pedido("SEQUENCIAL_PEDIDO")}}).toDouble();
    if (refaturado > 0 || origem == QStringLiteral("BO")) {
      for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, rgFormaExpedicao})
        w->setEnabled(false);
      DBEdit2->setEnabled(f("TRAVA_QTDE_ITEM_REFATURADO").asInteger() != 1);
    } else {
      for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, dbRgTipoUnidadeMedida, B_Produto, DBEdit2})
        w->setEnabled(true);
      rgFormaExpedicao->setEnabled(!simplificado);
    }
  }
  // 11
  if (editando())
    Quantidade = f("QUANTIDADE").asFloat();
  // 12. The commission: hidden; an existing item shows it when the user may see it, with the
  // product's default as the figure the permission compares with.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12})
    w->setVisible(false);
  Q_Parametro_Funcionario.close();
  Q_Parametro_Funcionario.open();
  if (editando())
    preencheComissao();
  // 14. The expedition criteria only for a user who sees them; the general page always.
  PageControl1->setPageVisible(TabSheet2, queryValueOf(QString::fromUtf8(sql::itens::visualizaCriterioExpedicao), {}).toInt() == 1);
  PageControl1->setPageVisible(TabSheet1, true);
  // 16
  vVisualizaCriterioFat = queryValueOf(QString::fromUtf8(sql::itens::criterioFaturamento), {{QStringLiteral("E"), pedido("CODIGO_EMPRESA")}}).toInt();
  PageControl1->setPageVisible(TabSheet3, vVisualizaCriterioFat == 1);
  // 17, 18
  lb_descricao_preco->setCaption(QString());
  vUnidadeMedida = inserindo() ? QStringLiteral("UN") : (f("TIPO_UNIDADE_MEDIDA").asString() != QStringLiteral("U") ? QStringLiteral("KG") : QStringLiteral("UN"));
  // 22
  if (editando()) {
    for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida, rgFormaExpedicao})
      w->setEnabled(false);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, B_Produto, dbRgTipoUnidadeMedida})
      w->setEnabled(true);
    rgFormaExpedicao->setEnabled(!simplificado);
  }
  // 24, 25
  Gravou = false;
  pnlProdutoCliente->setVisible(ed.vExigeInfPedidoCompraXML == 1);
  pnlItemPedidoQtdeAuxiliar->setVisible(ed.vExigeInfQtdeAuxiliar == 1 && f("MODO_EMBARQUE").asString() == QStringLiteral("B"));
  // 26
  HabilitaEdicaoItem();
  // 27. An item of a campaign keeps its campaign and price.
  if (f("ID_CAMPANHA_FIFO").asFloat() > 0) {
    edtI_CamanhaFIFO->setEnabled(false);
    B_Campanha->setEnabled(false);
    DBEdit3->setEnabled(false);
    if (pedido("FECHADO").toInt() == 1)
      DBEdit2->setEnabled(false);
    PnlItemPedidoCampanhaFIFO->setVisible(true);
  }
  // 28
  if (simplificado)
    rgFormaExpedicao->setEnabled(false);
  // 29
  if (editando() && DBEdit2->isEnabled() && DBEdit2->isVisible())
    DBEdit2->setFocus();
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaEdicaoItem() {
  const QString origem = F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString();
  if (origem == QStringLiteral("BO") && pedido("SITUACAO_PED").toString() != QStringLiteral("Faturado")) {
    B_Novo->setEnabled(false);
    B_Grava->setEnabled(true);
  } else {
    const bool pode = editor().alterarPedido();
    for (QWidget* w : std::initializer_list<QWidget*>{TabSheet2, TabSheet3, tabObs})
      HabilitaControles(w, pode);
  }
  B_Sair->setEnabled(true);
  if (editor().pnlNotaDevolucao->isVisible())
    rgFormaExpedicao->setEnabled(false);
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela) {
  const QVariant v = queryValueOf(QString::fromUtf8(sql::itens::permiteAlterarPreco), {{QStringLiteral("T"), tabela}});
  return !v.isValid() || v.isNull() || v.toInt() == 1;
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter(TComponent*) {
  Old_produto = f("CODIGO_PRODUTO").asString();
  DBEdit3->setEnabled(true);
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TComponent*) {
  TF_DigitacaoPedidoDetalhe& ed = editor();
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
    if (inserindo() && New_produto != Old_produto && pedido("NOTA_DEVOLUCAO").isNull() && !p->isEmpty()) {
      const bool simplificado = F_DigitacaoPedido.get() && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual != 0;
      QString modo;
      if (p->fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() == QStringLiteral("S") || simplificado) {
        modo = QStringLiteral("B");
        rgFormaExpedicao->setEnabled(false);
      } else {
        modo = p->fieldByName(QStringLiteral("FORMA_EXPEDICAO_PADRAO")).asString() == QStringLiteral("L") ? QStringLiteral("L") : QStringLiteral("B");
      }
      f("MODO_EMBARQUE").setValue(modo);
      f("DESC_UNIDADE_PRODUTO").setValue(p->fieldByName(QStringLiteral("DESC_UNIDADE_PRODUTO")).value());
      const QString tipo = p->fieldByName(QStringLiteral("TIPO_UNIDADE_EXPEDICAO")).asString();
      if (!tipo.isEmpty())
        f("TIPO_UNIDADE_MEDIDA").setValue(tipo);
      f("CODIGO_UNIDADE_MEDIDA").setValue(p->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value());
    }
    // 5. The product's line must be released to the representative.
    auto l = novaQuery(QString::fromUtf8(sql::itens::linhaDoRepresentante));
    l->paramByName(QStringLiteral("codigo_representante")).setValue(pedido("CODIGO_REPRESENTANTE"));
    l->paramByName(QStringLiteral("codigo_produto")).setValue(codigo);
    l->open();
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
      if (p->fieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).asString() != QStringLiteral("CCO"))
        f("ID_DESTINO_ABATE").clear();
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
    // 10, 11
    if (!p->isEmpty()) {
      ed.sequencial_linha = p->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).asFloat();
      sequencial_produto = p->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
      f("SEQUENCIAL_PRODUTO").setValue(sequencial_produto);
    }
    // 12. The unit price by the rules of the moment.
    const bool porItem = F_DigitacaoPedido.get() && F_DigitacaoPedido->vQtdeNegociadaPorItem;
    const bool acrescer = pedido("CONDICAO_DESCONTO_ACRESCER").toInt() == 1;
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
  // 15. The client's own code for the product, from its latest order of the company that has one.
  if (ed.vExigeInfPedidoCompraXML == 1 && !f("CODIGO_PRODUTO").asString().trimmed().isEmpty() &&
      f("CODIGO_PRODUTO_CLIENTE").asString().trimmed().isEmpty()) {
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
}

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
}

void TF_DigitacaoPedidoDetalheProduto::preencheComissao() {
  if (!MainTable)
    return;
  // 1
  Q_Comissao.close();
  Q_Comissao.paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido("SEQUENCIAL_PEDIDO"));
  Q_Comissao.open();
  auto comissao = [this](const char* n) { return Q_Comissao.isEmpty() ? QVariant() : Q_Comissao.fieldByName(QString::fromLatin1(n)).value(); };
  const bool ve = comissao("ALTERA_COMISSAO_ITEM_PEDIDO").toInt() == 1 && !Q_Parametro_Funcionario.isEmpty() &&
                  Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).asInteger() == 1;
  // 2. The product's default for the order and the item's own table (0 when it prices on the order's).
  QVariant padrao;
  if (ve) {
    const double tabelaItem = f("SEQUENCIAL_TABELA_PRECO").asFloat();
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
  if (inserindo() || f("COMISSAO").isNull())
    f("COMISSAO").setValue(valor);
  OldComissao = valor;
  // 5
  mostraComissao();
}

void TF_DigitacaoPedidoDetalheProduto::mostraComissao() {
  const bool ve = !Q_Comissao.isEmpty() && Q_Comissao.fieldByName(QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO")).asInteger() == 1 &&
                  !Q_Parametro_Funcionario.isEmpty() &&
                  Q_Parametro_Funcionario.fieldByName(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO")).asInteger() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, Label9, Label12})
    w->setVisible(ve);
}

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

bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem() {
  // Without the per-item table mode the item prices on the order's table, which the header checked.
  return true;
}

bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const QString& codigoProduto) {
  return queryValueOf(QString::fromUtf8(sql::itens::campanhaVigente),
                      {{QStringLiteral("ID"), f("ID_CAMPANHA_FIFO").value()},
                       {QStringLiteral("E"), pedido("CODIGO_EMPRESA")},
                       {QStringLiteral("D"), pedido("DATA_EMISSAO")},
                       {QStringLiteral("CODIGO_PRODUTO"), codigoProduto}})
             .toInt() > 0;
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TComponent*) {
  if (inserindo() || editando()) {
    f("QUANTIDADE").setDisplayFormat(QStringLiteral("###,###,##0.000"));
    f("DESC_UNIDADE").setValue(f("TIPO_UNIDADE_MEDIDA").asString() != QStringLiteral("U") ? QStringLiteral("QUILOS") : QStringLiteral("UNIDADE"));
    CalculaMedia();
  }
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Enter(TComponent*) {
  vUnidadeMedida = f("TIPO_UNIDADE_MEDIDA").asString() != QStringLiteral("U") ? QStringLiteral("KG") : QStringLiteral("UN");
  if (Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->isEnabled() && Codigo_Produto->isVisible())
    Codigo_Produto->setFocus();
  Old_quantidade = f("QUANTIDADE").isNull() ? 0 : f("QUANTIDADE").asFloat();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TComponent*) {
  VerificaExpedicao();
  New_quantidade = f("QUANTIDADE").isNull() ? 0 : f("QUANTIDADE").asFloat();
  if (!(inserindo() || editando()) || Old_quantidade == New_quantidade)
    return;
  const bool porItem = F_DigitacaoPedido.get() && F_DigitacaoPedido->vQtdeNegociadaPorItem;
  const bool livre = AlteraPreco && pedido("CONDICAO_DESCONTO_ACRESCER").toInt() != 1;
  bool preenche = porItem;
  if (!porItem && inserindo())
    preenche = editor().vExigeInfQtdeAuxiliar == 1 && !livre;
  else if (!porItem && editando())
    preenche = f("VALOR_UNITARIO").isNull() && !livre;
  if (preenche)
    f("VALOR_UNITARIO").setValue(RetornaPrecoProduto());
  if (f("ID_CAMPANHA_FIFO").asFloat() != 0)
    f("VALOR_UNITARIO").setValue(RetornaPrecoProduto());
  Valor_Total();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TComponent*) {
  Valor_Total();
  const QString origem = F_DigitacaoPedido.get() ? F_DigitacaoPedido->origem : QString();
  if (origem == QStringLiteral("BO") || DBEdit5->isVisible() || DBEdit1->isVisible())
    return;
  if (f("VALOR_UNITARIO").asFloat() > 0 && f("QUANTIDADE").asFloat() > 0) {
    if (!Codigo_Produto->isEnabled())
      Codigo_Produto->setEnabled(B_Produto->isEnabled());
    if (editando())
      B_GravaClick(B_Grava);
    else
      AvancaProximoItem();
  }
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(TComponent*) {
  Valor_Total();
  Codigo_Produto->setEnabled(true);
  AvancaProximoItem();
}

void TF_DigitacaoPedidoDetalheProduto::AvancaProximoItem() {
  if (!Codigo_Produto->Text().trimmed().isEmpty() && Codigo_Produto->isEnabled() && inserindo())
    B_Novo->Click();
}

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

void TF_DigitacaoPedidoDetalheProduto::CalculaMedia() {
  xPeso = 0;
  MediaPeso = 0;
  MediaQuantidade = 0;
  double unidadesExpedidas = 0;
  {
    auto q = novaQuery(QString::fromUtf8(sql::itens::expedidoDoItem));
    q->paramByName(QStringLiteral("chave")).setValue(f("SEQUENCIAL_ITEM_PEDIDO").value());
    q->open();
    if (!q->isEmpty()) {
      xPeso = MediaPeso = q->field(0).asFloat();
      unidadesExpedidas = q->field(1).asFloat();
    }
  }
  const QString tipo = f("TIPO_UNIDADE_MEDIDA").asString();
  const bool porPeso = tipo != QStringLiteral("U") && tipo != QStringLiteral("UN");
  const double quantidade = f("QUANTIDADE").isNull() ? 0 : f("QUANTIDADE").asFloat();
  const QString unidade = f("CODIGO_UNIDADE_MEDIDA").asString();
  if (f("EXPEDIDO_ITEM").asInteger() == 1 && xPeso != 0 && unidadesExpedidas != 0) {
    if (porPeso) {
      lbDescMedia->setCaption(u("Unidade Média :"));
      MediaQuantidade = int(unidadesExpedidas);
      lbMedia->setCaption(numeroBr(MediaQuantidade, 0));
    } else {
      lbDescMedia->setCaption(u("Peso Médio :"));
      if (unidade != QStringLiteral("KG")) {
        lbMedia->setCaption(QStringLiteral("0,000"));
      } else {
        xPeso = MediaPeso / unidadesExpedidas;
        lbMedia->setCaption(numeroBr(xPeso, 3));
      }
    }
    return;
  }
  // From the product: its net weight (the stock's average weight per unit is not kept here).
  const double peso = queryValueOf(QString::fromUtf8(sql::itens::pesoLiquido), {{QStringLiteral("P"), f("SEQUENCIAL_PRODUTO").value()}}).toDouble();
  xPeso = peso;
  MediaPeso = peso * quantidade;
  if (porPeso) {
    lbDescMedia->setCaption(u("Unidade Média :"));
    if (xPeso <= 0 || quantidade <= 0) {
      MediaQuantidade = 0;
    } else {
      MediaQuantidade = int(std::floor(quantidade / xPeso + 0.5));
      if (MediaQuantidade == 0)
        MediaQuantidade = 1;
    }
    lbMedia->setCaption(numeroBr(MediaQuantidade, 0));
  } else {
    lbDescMedia->setCaption(u("Peso Médio :"));
    lbMedia->setCaption(unidade != QStringLiteral("KG") ? QStringLiteral("0,000") : numeroBr(xPeso, 3));
  }
}

double TF_DigitacaoPedidoDetalheProduto::RetornaPrecoProduto() {
  TF_DigitacaoPedidoDetalhe& ed = editor();
  lb_descricao_preco->setCaption(QString());
  // 2. The average factor from the caption (a number in the interface's format).
  auto leMedia = [this](bool& ok) {
    QString t = lbMedia->Caption();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(&ok);
  };
  bool ok = false;
  double media = leMedia(ok);
  if (ok && media <= 0) {
    CalculaMedia();
    media = leMedia(ok);
  }
  const double fator = ok && media > 0 ? media : 1;
  // 3
  const bool mix = F_DigitacaoPedido.get() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
  double peso = 0, prevista = 0;
  if (mix) {
    prevista = std::max(f("TOTAL_QUANTIDADE_ITEM").asFloat(), pedido("QUANTIDADE_PREVISTA").toDouble());
  } else {
    const double q = f("QUANTIDADE").asFloat();
    peso = f("TIPO_UNIDADE_MEDIDA").asString() == QStringLiteral("P") ? q : q * fator;
  }
  const QVariant empresa = F_DigitacaoPedido.get() ? F_DigitacaoPedido->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                    : pedido("CODIGO_EMPRESA");
  ed.ConsultaPoliticaPreco(vSequencialTabelaPreco, sequencial_produto, empresa, pedido("CODIGO_CLIENTE"),
                           pedido("SEQUENCIAL_CONDICAO_PAGAMENTO"), ed.sequencial_linha, pedido("SEQUENCIAL_REGIAO_VENDA"),
                           pedido("CODIGO_REPRESENTANTE"), pedido("ID_ESPECIE_COBRANCA"), pedido("ID_SECAO_COMERCIAL"), peso, prevista,
                           f("SEQUENCIAL_ITEM_PEDIDO").value(), f("ID_CAMPANHA_FIFO").value(), pedido("DATA_EMISSAO"));
  zorda::data::Query& ppl = ed.Q_PPL_TABELA_PRECO;
  auto preco = [&ppl](const char* c) {
    if (ppl.isEmpty())
      return 0.0;
    const zorda::data::Field& x = ppl.fieldByName(QString::fromLatin1(c));
    return x.isNull() ? 0.0 : arredondaPar(x.asFloat(), 4);
  };
  // 4, 5
  const double minimo = preco("PRECO_MINIMO");
  v_preco_tabela = minimo > 0 ? minimo : preco("PRECO_TABELA");
  const QString figura = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v_preco_tabela, 'f', 4);
  double resultado = 0;
  const double liberado = preco("PRECO_LIBERADO"), promocao = preco("PRECO_PROMOCAO"), acordo = preco("PRECO_ACORDO");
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
    lb_descricao_preco->setCaption(u("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + figura);
    resultado = acordo;
  }
  return resultado;
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
  CalculaMedia();
  const double unitario = f("VALOR_UNITARIO").asFloat(), quantidade = f("QUANTIDADE").asFloat();
  double base = unitario * quantidade;
  const QString tipo = f("TIPO_UNIDADE_MEDIDA").asString();
  if (tipo != QStringLiteral("P") && tipo != QStringLiteral("KG") && f("CODIGO_UNIDADE_MEDIDA").asString() == QStringLiteral("KG"))
    base *= xPeso;
  const double total = base - f("DESCONTO").asFloat() / 100.0 * base;
  if (!inserindo() && !editando())
    item().edit();
  const bool moedaEstrangeira = RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 &&
                                RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble() == editor().CodigoIndiceTabela;
  f("VALOR_TOTAL").setValue(moedaEstrangeira ? total : arredondaPar(total, 2));
}

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TComponent* Sender) {
  if (Codigo_Produto->isEnabled() && Codigo_Produto->isVisible())
    Codigo_Produto->setFocus();
  if (Gravou)
    return;
  if (f("CODIGO_PRODUTO").asString().trimmed().isEmpty()) {
    MessageDlg(u("Informe os dados antes de gravar !"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    FocaEditAposMensagem();
    Abort();
  }
  try {
    Valor_Total();
    Gravou = true;
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    Gravou = false;
    throw;
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TComponent*) {
  if (f("CODIGO_PRODUTO").asString().trimmed().isEmpty()) {
    if (Codigo_Produto->isEnabled() && Codigo_Produto->isVisible())
      Codigo_Produto->setFocus();
    return;
  }
  Codigo_Produto->setEnabled(true);
  Valor_Total();
  if (f("ID_CAMPANHA_FIFO").asFloat() == 0)
    PnlItemPedidoCampanhaFIFO->setVisible(false);
  try {
    Grava();
    Novo();
    Gravou = true;
    FormShow(this);
  } catch (...) {
    // The validation has told the user; the dialog stays on the item.
    Gravou = false;
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TComponent* Sender) {
  TF_DetailGrid5::B_SairClick(Sender);
  zorda::data::Query& itens = editor().Q_Item_Pedido;
  if (itens.state() == DataSetState::Edit || itens.state() == DataSetState::Insert)
    itens.cancel();
  itens.cancelUpdates();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  editor().inseriu = true;
}

}  // namespace zorda::sales::orders
