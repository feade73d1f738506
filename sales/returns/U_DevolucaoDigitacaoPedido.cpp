#include "sales/returns/U_DevolucaoDigitacaoPedido.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "sales/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "platform/ui/screenregistry.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/data/dataerror.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace zorda::sales::returns {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// x × 100 rounded to the nearest integer, ties to even, divided by 100.
// x × 100 rounded to the nearest integer, ties to even, divided by 100: on the decimal.
zorda::data::Currency round2(const ora::Exact& x) {
  return zorda::data::Currency::fromExact(x, zorda::data::Currency::Rounding::HalfEven, 2);
}

bool editando(const DataSet& d) { return d.state() == DataSetState::Edit || d.state() == DataSetState::Insert; }

QVariant primeiro(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  auto q = novaQuery(sql);
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  q->open();
  return q->isEmpty() ? QVariant() : q->field(0).value();
}

void executa(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  auto q = novaQuery(sql);
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  q->execSql();
}

constexpr const char* kItens =
    "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA,\n"
    "       I.PRECO_CUSTO, I.QUANTIDADE_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO, I.PESO_MINIMO_NEGOCIADO,\n"
    "       I.VALOR_UNITARIO_MINIMO, DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', I.TIPO_UNIDADE_MEDIDA) TIPO_UNIDADE_MEDIDA,\n"
    "       P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.PESO_BRUTO,\n"
    "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN ROUND(I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO, 2)\n"
    "            ELSE ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2) END VALOR_TOTAL,\n"
    "       SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN ROUND(I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO, 2)\n"
    "                ELSE ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2) END) OVER () VALOR_TOTAL_GERAL,\n"
    "       (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO\n"
    "  FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_ITEM_PEDIDO > 0 AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "/* Clausula ORDER BY */\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

}  // namespace

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent* owner, TF_DevolucaoMercadoriaAssistente* assistente)
    : TF_DetailGrid2(owner, QStringLiteral("F_DevolucaoDigitacaoPedido")), assistente_(assistente), devolucao_(assistente->devolucao()) {
  setCaption(texto("Digitação Pedido"));
  resize(900, 620);
  zorda::data::DataSource* cab = &assistente->DS_Pedido;
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout;
  int linha = 0;
  auto edit = [&](const char* nome, const char* campo, const char* rotulo, QWidget* pai = nullptr) {
    QWidget* p = pai ? pai : ClientArea;
    auto* e = new TDBEdit(this, p, QLatin1String(nome));
    e->setDataSource(cab);
    e->setDataField(QLatin1String(campo));
    if (!pai) {
      g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label_") + QLatin1String(nome), texto(rotulo)), linha, 0);
      g->addWidget(e, linha++, 1);
    }
    return e;
  };
  auto botao = [&](const char* nome, QWidget* pai = nullptr) {
    auto* b = new TButton(this, pai ? pai : ClientArea, QLatin1String(nome), QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    if (!pai)
      g->addWidget(b, linha - 1, 2);
    else
      pai->layout()->addWidget(b);
    return b;
  };
  DBText_NumeroPedido = new TDBText(this, ClientArea, QStringLiteral("DBText_NumeroPedido"));
  DBText_NumeroPedido->setDataSource(cab);
  DBText_NumeroPedido->setDataField(QStringLiteral("NUMERO_PEDIDO"));
  DBText_NumeroPedido->setStyleSheet(QStringLiteral("color: red; font-size: 16pt; font-weight: bold"));
  g->addWidget(DBText_NumeroPedido, linha, 1);
  auto* emissao = new TDBText(this, ClientArea, QStringLiteral("DBText_Emissao"));
  emissao->setDataSource(cab);
  emissao->setDataField(QStringLiteral("DATA_EMISSAO"));
  g->addWidget(emissao, linha++, 3);
  DBEdit2 = edit("DBEdit2", "CODIGO_EMPRESA", "Empresa");
  b_Empresa = botao("b_Empresa");
  pnlRegiaoVenda = new TPanel(this, ClientArea, QStringLiteral("pnlRegiaoVenda"));
  (new QHBoxLayout(pnlRegiaoVenda))->addWidget(DBEdit7 = edit("DBEdit7", "SEQUENCIAL_REGIAO_VENDA", "", pnlRegiaoVenda));
  b_Regiao = botao("b_Regiao", pnlRegiaoVenda);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label_Regiao"), texto("Região de Venda")), linha, 0);
  g->addWidget(pnlRegiaoVenda, linha++, 1);
  pnlEquipeVenda = new TPanel(this, ClientArea, QStringLiteral("pnlEquipeVenda"));
  (new QHBoxLayout(pnlEquipeVenda))->addWidget(dbEquipeVenda = edit("dbEquipeVenda", "CODIGO_EQUIPE_VENDA", "", pnlEquipeVenda));
  b_Equipe = botao("b_Equipe", pnlEquipeVenda);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label_Equipe"), texto("Equipe de Venda")), linha, 0);
  g->addWidget(pnlEquipeVenda, linha++, 1);
  DBEdit1 = edit("DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", "Agente");
  b_Agente = botao("b_Agente");
  DBEdit4 = edit("DBEdit4", "CODIGO_ENTIDADE_CLIENTE", "Cliente");
  b_Cliente = botao("b_Cliente");
  pnlSecao = new TPanel(this, ClientArea, QStringLiteral("pnlSecao"));
  (new QHBoxLayout(pnlSecao))->addWidget(DBEdit9 = edit("DBEdit9", "ID_SECAO_COMERCIAL", "", pnlSecao));
  b_Secao = botao("b_Secao", pnlSecao);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label_Secao"), texto("Seção")), linha, 0);
  g->addWidget(pnlSecao, linha++, 1);
  DBEdit3 = edit("DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria");
  b_Categoria = botao("b_Categoria");
  DBEdit5 = edit("DBEdit5", "NUMERO_TABELA", "Tabela Preço");
  B_TabelaPreco = botao("B_TabelaPreco");
  DBEdit6 = edit("DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento");
  b_Condicao = botao("b_Condicao");
  DBEdit11 = edit("DBEdit11", "ID_ESPECIE_COBRANCA", "Espécie Pagamento");
  b_Especie = botao("b_Especie");
  // The descriptions beside the codes.
  {
    const std::pair<int, const char*> descricoes[] = {{1, "RAZAO_SOCIAL"}, {2, "REGIAO_VENDA"}, {3, "DESCRICAO_EQUIPE_VENDA"},
                                                      {4, "NOME_FANTASIA_REPRESENTANTE"}, {5, "NOME_FANTASIA_CLIENTE"}, {6, "DESCRICAO_SECAO_COMERCIAL"},
                                                      {7, "DESCRICAO_CATEGORIA"}, {8, "DESCRICAO_TABELA_PRECO"}, {9, "DESCRICAO_CONDICAO_PAGAMENTO"},
                                                      {10, "DESCRICAO_ESPECIE_COBRANCA"}};
    for (const auto& [l, campo] : descricoes) {
      auto* t = new TDBText(this, ClientArea, QStringLiteral("DBText_") + QLatin1String(campo));
      t->setDataSource(cab);
      t->setDataField(QLatin1String(campo));
      g->addWidget(t, l, 3);
    }
  }
  CheckBox1 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox1"), QStringLiteral("Data Entrega"));
  DBDateEntrega = new TDBDateEdit(this, ClientArea, QStringLiteral("DBDateEntrega"));
  DBDateEntrega->setDataSource(cab);
  DBDateEntrega->setDataField(QStringLiteral("DATA_ENTREGA"));
  g->addWidget(CheckBox1, linha, 0);
  g->addWidget(DBDateEntrega, linha++, 1);
  // The customer's situation.
  gbSituacao = new TGroupBox(this, ClientArea, QStringLiteral("gbSituacao"), texto("Situação do Cliente "));
  {
    auto* sg = new QGridLayout(gbSituacao);
    int i = 0;
    for (auto [rotulo, alvo] : std::initializer_list<std::pair<const char*, TLabel**>>{{"Limite Crédito", &lblLimiteCredito},
                                                                                     {"Débito", &lblLimiteDebito},
                                                                                     {"Limite Pedido", &lblLimitePedido},
                                                                                     {"Saldo", &lblSaldo},
                                                                                     {"Situação", &lblSituacao}}) {
      sg->addWidget(new TLabel(this, gbSituacao, QStringLiteral("Label_Situacao%1").arg(i), texto(rotulo)), i, 0);
      *alvo = new TLabel(this, gbSituacao, QStringLiteral("lblSituacao%1").arg(i), QString());
      sg->addWidget(*alvo, i++, 1);
    }
  }
  g->addWidget(gbSituacao, 1, 4, 6, 1);
  auto* cabecalho = new QWidget(ClientArea);
  cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
  cabecalho->setLayout(g);
  cabecalho->setFixedHeight(262);
  raiz->addWidget(cabecalho);
  mmObsRomaneio = new TMemo(this, ClientArea, QStringLiteral("mmObsRomaneio"));
  mmObsRomaneio->setPlaceholderText(QStringLiteral("Obs. Romaneio"));
  mmObsRomaneio->setMaximumHeight(60);
  raiz->addWidget(mmObsRomaneio);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 1);
  tsProdutos = new TTabSheet(this, PageControl1, QStringLiteral("tsProdutos"), QStringLiteral("&Produtos"));
  tsObservacoes = new TTabSheet(this, PageControl1, QStringLiteral("tsObservacoes"), texto("&Observações"));
  tsDescontos = new TTabSheet(this, PageControl1, QStringLiteral("tsDescontos"), QStringLiteral("Descontos"));
  auto* produtos = new QVBoxLayout(tsProdutos);
  auto* botoes = new QHBoxLayout;
  b_adiciona = new TButton(this, tsProdutos, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona Itens"));
  b_Composicao = new TButton(this, tsProdutos, QStringLiteral("b_Composicao"), texto("&Composição"));
  b_Composicao->setToolTip(texto("Inclui Produto Composição"));
  b_Composicao->setEnabled(false);  // until items were added
  B_ExcluiItem = new TButton(this, tsProdutos, QStringLiteral("B_ExcluiItem"), QStringLiteral("Exclui"));
  b_devolucao = new TButton(this, tsProdutos, QStringLiteral("b_devolucao"), texto("&Devolução"));
  for (QWidget* b : std::initializer_list<QWidget*>{b_adiciona, b_Composicao, B_ExcluiItem, b_devolucao})
    botoes->addWidget(b);
  botoes->addStretch();
  produtos->addLayout(botoes);
  DBGrid1 = new TDBGrid(this, tsProdutos, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_Item_Pedido);
  produtos->addWidget(DBGrid1, 1);
  auto* rodape = new QHBoxLayout;
  lblPesoTotal = new TLabel(this, tsProdutos, QStringLiteral("lblPesoTotal"), QString());
  lblValorTotal = new TLabel(this, tsProdutos, QStringLiteral("lblValorTotal"), QString());
  rodape->addWidget(lblPesoTotal);
  rodape->addStretch();
  rodape->addWidget(lblValorTotal);
  produtos->addLayout(rodape);
  {
    auto* obs = new QVBoxLayout(tsObservacoes);
    obs->addWidget(new TLabel(this, tsObservacoes, QStringLiteral("Label_ObsFaturamento"), QStringLiteral("Obs. Faturamento")));
    DBMemoFaturamento = new TDBMemo(this, tsObservacoes, QStringLiteral("DBMemoFaturamento"));
    DBMemoFaturamento->setDataSource(cab);
    DBMemoFaturamento->setDataField(QStringLiteral("OBSERVACAO_NOTA"));
    obs->addWidget(DBMemoFaturamento);
    obs->addWidget(new TLabel(this, tsObservacoes, QStringLiteral("Label_ObsExpedicao"), texto("Obs. Expedição")));
    DBMemoExpedicao = new TDBMemo(this, tsObservacoes, QStringLiteral("DBMemoExpedicao"));
    DBMemoExpedicao->setDataSource(cab);
    DBMemoExpedicao->setDataField(QStringLiteral("OBSERVACAO"));
    obs->addWidget(DBMemoExpedicao);
  }
  {
    auto* dg = new QGridLayout(tsDescontos);
    int i = 0;
    for (auto [campo, rotulo, e, l] : std::initializer_list<std::tuple<const char*, const char*, TDBEdit**, TLabel**>>{
             {"DESCONTO_PROMOCIONAL", "Desconto Promocional", &edDescontoPromocional, &lblDescontoPromocional},
             {"DESCONTO_ESPECIAL", "Desconto Especial", &edDescontoEspecial, &lblDescontoEspecial},
             {"DESCONTO_DUPLICATA", "Desconto Financeiro", &edDescontoFinanceiro, &lblDescontoFinanceiro}}) {
      *l = new TLabel(this, tsDescontos, QStringLiteral("Label_") + QLatin1String(campo), QLatin1String(rotulo));
      *e = new TDBEdit(this, tsDescontos, QStringLiteral("ed") + QLatin1String(campo));
      (*e)->setDataSource(cab);
      (*e)->setDataField(QLatin1String(campo));
      dg->addWidget(*l, i, 0);
      dg->addWidget(*e, i++, 1);
    }
    dg->setRowStretch(i, 1);
  }

  zorda::data::Connection* db = &DataModule_Library->Database1;
  Q_Item_Pedido.setConnection(db);
  Q_Item_Pedido.setCachedUpdates(true);
  Q_Item_Pedido.sql().setText(QString::fromUtf8(kItens));
  UPD_Item_Pedido.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,"
      " PRECO_CUSTO = :PRECO_CUSTO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,"
      " UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,"
      " PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"));
  UPD_Item_Pedido.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"));
  Q_Item_Pedido.setUpdateObject(&UPD_Item_Pedido);
  Q_Item_Pedido.beforeInsert = [](DataSet&) { zorda::data::abortSilently(); };
  Q_Item_Pedido.beforePost = [this](DataSet&) { Q_Item_PedidoBeforePost(); };
  Q_Item_Pedido.afterPost = [this](DataSet& d) {
    const QVariant chave = d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
    d.applyUpdates();
    d.commitUpdates();
    reabreItens();
    if (Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave))
      Q_Item_Pedido.edit();
    DBGrid1->setSelectedIndex(2);
  };
  Q_Cliente.setConnection(db);
  Q_Cliente.sql().setText(QStringLiteral(
      "SELECT C.CODIGO_CLIENTE, E.FANTASIA, C.CGC_MATRIZ, C.SEQUENCIAL_TABELA_PRECO, C.SEQUENCIAL_SITUACAO_CLIENTE, C.ID_ENTIDADE,"
      " (SELECT COUNT(*) FROM ZORDA_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO"
      " FROM ZORDA_FIN.CLIENTE C JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :ENTIDADE"));
  // While the header is edited a customer with commercial sections shows the section panel; a new
  // order's price table is typed only for a customer without them.
  Q_Cliente.afterOpen = [this](DataSet& d) {
    zorda::data::Query& p = assistente_->Q_Pedido;
    if (!editando(p))
      return;
    const int temSecao = d.isEmpty() ? 0 : d.fieldByName(QStringLiteral("TEM_SECAO")).asInteger();
    pnlSecao->setVisible(temSecao > 0);
    if (p.state() == DataSetState::Insert)
      precoTabelaEditavel(temSecao <= 0);
  };
  Q_VerificaPermissao.setConnection(db);
  Q_VerificaPermissao.sql().setText(QStringLiteral("SELECT VISUALIZAR_PEDIDOS FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME LIKE :USUARIO"));

  b_adiciona->OnClick = [this](TComponent* s) { b_adicionaClick(s); };
  b_Composicao->OnClick = [this](TComponent* s) { b_ComposicaoClick(s); };
  B_ExcluiItem->OnClick = [this](TComponent* s) { B_ExcluiItemClick(s); };
  b_devolucao->OnClick = [this](TComponent* s) { b_devolucaoClick(s); };
  criaCabecalho();
  tabelaPrecoHabilitada = [this] { return B_TabelaPreco->isEnabled(); };
  focaEquipeVenda = [this] {
    if (dbEquipeVenda->isVisible())
      dbEquipeVenda->setFocus();
  };
  FirstTabField = DBEdit2;
  assistente_->editorPedido = this;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
  if (assistente_->editorPedido == this)
    assistente_->editorPedido = nullptr;
  destroyComponents();
  if (F_DevolucaoDigitacaoPedido == this)
    F_DevolucaoDigitacaoPedido = nullptr;
}

double TF_DevolucaoDigitacaoPedido::pedidoAtual() const {
  return assistente_->Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
}

bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco() {
  try {
    const QVariant v = RetornaConfig(QStringLiteral("UTILIZA_TABELA_PRECO"));
    return !v.isNull() && v.toInt() == 1;
  } catch (const std::exception&) {
    return false;
  }
}

void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos() {
  // The discount fields the order's agent and customer may use; the others are cleared.
  zorda::data::Query& p = assistente_->Q_Pedido;
  auto rep = novaQuery(QStringLiteral("SELECT DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_ESPECIAL FROM ZORDA_FIN.REPRESENTANTE"
                                      " WHERE CODIGO_REPRESENTANTE = :REP"));
  rep->paramByName(QStringLiteral("REP")).setValue(p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  rep->open();
  const int promocional = rep->isEmpty() ? 0 : rep->field(0).asInteger();
  const int concedido = rep->isEmpty() ? 0 : rep->field(1).asInteger();
  const int especial = rep->isEmpty() ? 0 : rep->field(2).asInteger();
  const int permite = primeiro(QStringLiteral("SELECT PERMITIR_DESCONTO_ESPECIAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                               {{"C", p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()}})
                          .toInt();
  const bool especialPermitido = permite == 1 && especial == 1;
  if (promocional != 1 && concedido != 1 && !especialPermitido) {
    PageControl1->setPageVisible(tsDescontos, false);
    return;
  }
  PageControl1->setPageVisible(tsDescontos, true);
  const std::tuple<bool, const char*, TLabel*, TDBEdit*> campos[] = {
      {promocional == 1, "DESCONTO_PROMOCIONAL", lblDescontoPromocional, edDescontoPromocional},
      {concedido == 1, "DESCONTO_DUPLICATA", lblDescontoFinanceiro, edDescontoFinanceiro},
      {especialPermitido, "DESCONTO_ESPECIAL", lblDescontoEspecial, edDescontoEspecial}};
  for (const auto& [visivel, campo, rotulo, edit] : campos) {
    rotulo->setVisible(visivel);
    edit->setVisible(visivel);
    if (!visivel && editando(p))
      p.fieldByName(QLatin1String(campo)).setValue(0);
  }
}

void TF_DevolucaoDigitacaoPedido::reabreItens() {
  Q_Item_Pedido.close();
  Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedidoAtual());
  Q_Item_Pedido.open();
  // The sum as the database keeps it, shown from its decimal to the gram (halves away from zero).
  const ora::Exact peso = ora::Exact::fromNumber(
      primeiro(QStringLiteral("SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE"
                              " ELSE P.PESO_LIQUIDO * I.QUANTIDADE END), 0) FROM ZORDA_VEN.ITEM_PEDIDO I"
                              " JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                              " WHERE I.SEQUENCIAL_PEDIDO = :P"),
               {{"P", pedidoAtual()}})
          .toDouble());
  lblPesoTotal->setText(QStringLiteral("Peso Total Pedido: ") + zorda::data::formatDecimal(peso, QStringLiteral(",0.000")));
  const ora::Exact total = Q_Item_Pedido.isEmpty()
                               ? ora::Exact()
                               : ora::Exact::fromNumber(Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).asFloat());
  lblValorTotal->setText(QStringLiteral("Valor Total Pedido: ") + zorda::data::formatDecimal(total, QStringLiteral(",0.00")));
}

void TF_DevolucaoDigitacaoPedido::reabreCliente() {
  Q_Cliente.close();
  Q_Cliente.paramByName(QStringLiteral("ENTIDADE")).setValue(assistente_->Q_Pedido.fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).value());
  Q_Cliente.open();
}

void TF_DevolucaoDigitacaoPedido::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  const double empresa = devolucao_->empresa_devolucao;
  auto parametro = [](const char* coluna, const QVariant& empresa) {
    return RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QLatin1String(coluna), QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
  };
  vFiltroCategoriaVenda = parametro("FILTRO_CATEGORIA_PEDIDO", empresa).toInt();
  vFiltro_digitacao_pedido = parametro("FILTRO_DIGITACAO_PEDIDO", empresa).toString();
  pnlEquipeVenda->setVisible(vFiltro_digitacao_pedido == u"E");
  pnlRegiaoVenda->setVisible(vFiltro_digitacao_pedido != u"E");
  zorda::data::Query& p = assistente_->Q_Pedido;
  tabela_preco_descentralizada = parametro("tabela_preco_descentralizada", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()).toInt();
  LimiteItensPedido = RetornaConfig(QStringLiteral("LIMITE_ITENS_PEDIDO")).toInt();
  if (p.state() == DataSetState::Edit) {
    CheckBox1->setChecked(!p.fieldByName(QStringLiteral("DATA_ENTREGA")).isNull());
    Visualiza_Descontos();
  } else if (p.state() == DataSetState::Insert) {
    CheckBox1->setChecked(false);
    PageControl1->setPageVisible(tsDescontos, false);
  }
  CheckBox1Click(CheckBox1);
  if (DBEdit2->isVisible())
    DBEdit2->setFocus();
  pnlSecao->setVisible(false);
  Q_VerificaPermissao.close();
  Q_VerificaPermissao.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
  Q_VerificaPermissao.open();
  visualizar_pedidos = Q_VerificaPermissao.isEmpty() ? 0 : Q_VerificaPermissao.field(0).asInteger();
  reabreCliente();
  reabreItens();
  reabreCredito();
  sair = false;
  // The price table is free exactly when the customer has no table of its own (whether the order
  // already has items is looked at first and then overridden by this).
  precoTabelaEditavel(Q_Item_Pedido.isEmpty());
  precoTabelaEditavel(p.fieldByName(QStringLiteral("TABELA_CLIENTE")).isNull());
  const bool condicao = p.state() == DataSetState::Insert || visualizar_pedidos == 1;
  AjustaCampoEdicao(DBEdit6, condicao ? 1 : 0);
  b_Condicao->setEnabled(condicao);
  PageControl1->setActivePage(tsProdutos);
  b_devolucao->setVisible(Historico_Pedido);
  b_devolucao->setEnabled(Historico_Pedido);
  const bool faturamento = parametro("habilita_criterio_faturamento", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()).toInt() == 1;
  DBGrid1->setColumns({{QStringLiteral("CODIGO_PRODUTO"), texto("Código"), 70, true},
                       {QStringLiteral("NOME"), texto("Descrição"), 260, true},
                       {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 90},
                       {QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("Und"), 50},
                       {QStringLiteral("VALOR_UNITARIO"), texto("Unitário"), 90},
                       {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), 90, true},
                       {QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), QStringLiteral("Unidade Faturamento"), 90, false, faturamento},
                       {QStringLiteral("QUANTIDADE_FATURAMENTO"), QStringLiteral("Quantidade Faturamento"), 90, false, faturamento},
                       {QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), texto("Vr. Unitário Faturamento"), 90, false, faturamento}});
  // The user typing the order as a sales agent.
  auto agente = novaQuery(QStringLiteral("SELECT E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA"
                                         " FROM ZORDA_FIN.REPRESENTANTE R JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
                                         " JOIN ZORDA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE WHERE F.USERNAME = USER"));
  agente->open();
  vRepresentanteDigitando = !agente->isEmpty();
  vCodigoRepresentanteConectado = vRepresentanteDigitando ? agente->field(0).asFloat() : 0;
  vTipoRepresentante = vRepresentanteDigitando ? agente->field(2).asString() : QString();
  const bool inserindo = p.state() == DataSetState::Insert;
  if (vRepresentanteDigitando && vFiltro_digitacao_pedido == u"E") {
    if (inserindo) {
      p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).setValue(agente->field(0).value());
      p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(agente->field(1).value());
      p.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).setValue(agente->field(3).value());
    }
    const bool supervisor = vTipoRepresentante == u"S" || vTipoRepresentante == u"G";
    AjustaCampoEdicao(DBEdit1, supervisor ? 1 : 0);
    b_Agente->setEnabled(supervisor);
  } else if (!vRepresentanteDigitando) {
    if (inserindo)
      for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"})
        p.fieldByName(QLatin1String(c)).setValue(QVariant());
    AjustaCampoEdicao(DBEdit1, 1);
    b_Agente->setEnabled(true);
  }
  if (somente_leitura) {
    HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    DBGrid1->ReadOnly = true;  // the walk leaves this kind of grid alone
  }
}

void TF_DevolucaoDigitacaoPedido::gravaCabecalho() {
  // The header is stored without a transaction of its own: the return's owner commits.
  zorda::data::Query& p = assistente_->Q_Pedido;
  if (editando(p))
    p.post();
  p.applyUpdates();
  p.commitUpdates();
}

void TF_DevolucaoDigitacaoPedido::b_adicionaClick(TComponent*) {
  if (!b_adiciona->isEnabled() || b_adiciona->isHidden())
    return;
  zorda::data::Query& p = assistente_->Q_Pedido;
  if (editando(p)) {
    gravaCabecalho();
    executa(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO_REFATURADO, ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO)"
                           " VALUES (zorda_ven.sq_devolucao_pedido_refaturado.nextval, :ID, :PEDIDO)"),
            {{"ID", devolucao_->id_devolucao_pedido}, {"PEDIDO", pedidoAtual()}});
    p.edit();
  }
  const double pedido = pedidoAtual();
  if (zorda::data::DataSet* itens = devolucao_->itens_devolvidos; itens && itens->isActive()) {
    auto valor = [itens](const char* c) { return itens->fieldByName(QLatin1String(c)).value(); };
    for (itens->first(); !itens->eof(); itens->next()) {
      const QVariant produto = valor("SEQUENCIAL_PRODUTO");
      const QVariant carregar = RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                             QStringLiteral("SEQUENCIAL_PRODUTO"), QString(), produto);
      QVariant existente;
      try {
        // The order's key is bound, never written into the condition.
        auto q = novaQuery(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = :PRODUTO"
                                          " AND SEQUENCIAL_PEDIDO = :PEDIDO"));
        q->paramByName(QStringLiteral("PRODUTO")).setValue(produto);
        q->paramByName(QStringLiteral("PEDIDO")).setValue(pedido);
        q->open();
        if (!q->isEmpty())
          existente = q->field(0).value();
      } catch (const std::exception&) {
      }
      if (!existente.isNull())
        continue;  // a product already on the order is never updated
      const bool unidade = valor("TIPO_UNIDADE_MEDIDA").toString() == u"U";
      const bool refaturamento = devolucao_->modalidade_devolucao == 1;
      auto ins = novaQuery(
          QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"
                         " TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO,"
                         " VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO") +
          (refaturamento ? QStringLiteral(", VALOR_UNITARIO_TABELA") : QString()) +
          QStringLiteral(") VALUES (:ID, :PEDIDO, :PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO, 'B', :CARREGAR, 1, :UMF, :VUF, :QF") +
          (refaturamento ? QStringLiteral(", :VUT") : QString()) + QStringLiteral(")"));
      ins->paramByName(QStringLiteral("ID")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ITEM_PEDIDO")));
      ins->paramByName(QStringLiteral("PEDIDO")).setValue(pedido);
      ins->paramByName(QStringLiteral("PRODUTO")).setValue(produto);
      ins->paramByName(QStringLiteral("QUANTIDADE")).setValue(unidade ? valor("QUANTIDADE_CAIXAS") : valor("QUANTIDADE"));
      ins->paramByName(QStringLiteral("VALOR_UNITARIO")).setValue(valor("UNIDADE_MEDIDA_FATURAMENTO").isNull() ? QVariant(0) : valor("VALOR_UNITARIO"));
      ins->paramByName(QStringLiteral("TIPO")).setValue(valor("TIPO_UNIDADE_MEDIDA"));
      ins->paramByName(QStringLiteral("CARREGAR")).setValue(carregar);
      ins->paramByName(QStringLiteral("UMF")).setValue(valor("UNIDADE_MEDIDA_FATURAMENTO"));
      ins->paramByName(QStringLiteral("VUF")).setValue(valor("VALOR_UNITARIO_FATURAMENTO"));
      ins->paramByName(QStringLiteral("QF")).setValue(valor("QUANTIDADE_FATURAMENTO"));
      if (refaturamento)
        ins->paramByName(QStringLiteral("VUT")).setValue(valor("VALOR_UNITARIO_TABELA"));
      ins->execSql();
    }
  }
  reabreItens();
  if (!Q_Item_Pedido.isEmpty())
    Q_Item_Pedido.edit();
  if (DBGrid1->isVisible())
    DBGrid1->setFocus();
  DBGrid1->setSelectedIndex(2);
  b_adiciona->setEnabled(false);
  b_Composicao->setEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost() {
  zorda::data::Query& p = assistente_->Q_Pedido;
  auto item = [this](const char* c) -> zorda::data::Field& { return Q_Item_Pedido.fieldByName(QLatin1String(c)); };
  auto cab = [&p](const char* c) { return p.fieldByName(QLatin1String(c)).value(); };
  // 1. The unit as stored.
  zorda::data::Field& tipo = item("TIPO_UNIDADE_MEDIDA");
  if (tipo.asString() == u"KG")
    tipo.setValue(QStringLiteral("P"));
  else if (tipo.asString() == u"UN")
    tipo.setValue(QStringLiteral("U"));
  // 2. The item limit: an order above it is refused; at the limit edits pass; none without a limit.
  const int itens = primeiro(QStringLiteral("SELECT /*PRG#4189*/ COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                             {{"P", pedidoAtual()}})
                        .toInt();
  if (LimiteItensPedido > 0 && itens > LimiteItensPedido) {
    MessageDlg(texto("Quantidade de itens maior que a quantidade permitida."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  // 3. The product is in the order's price table.
  if (primeiro(QStringLiteral("SELECT 1 FROM ZORDA_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = :PRODUTO AND SEQUENCIAL_TABELA_PRECO = :TABELA"),
               {{"PRODUTO", item("SEQUENCIAL_PRODUTO").value()}, {"TABELA", cab("SEQUENCIAL_TABELA_PRECO")}})
          .isNull()) {
    MessageDlg(texto("Este produto não pertence à esta tabela! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  // 4.
  const QVariant tabelaAntes = item("VALOR_UNITARIO_TABELA").value();
  double precoMinimo = 0;
  // 5. The price against the table.
  if (ValidaTabelaPreco()) {
    const QString tipoPreco = RetornaValor(QStringLiteral("ZORDA_VEN.TABELA_PRECO"), QStringLiteral("TIPO_PRECO"), QStringLiteral("SEQUENCIAL_TABELA_PRECO"),
                                           QString(), cab("SEQUENCIAL_TABELA_PRECO"))
                                  .toString();
    const QVariant vista = RetornaConfig(QStringLiteral("condicao_pagamento_vista"));
    const QVariant condicao = (tipoPreco == u"CA" || tipoPreco == u"CO") && !vista.isNull() ? vista : cab("SEQUENCIAL_CONDICAO_PAGAMENTO");
    const double quantidade = item("QUANTIDADE").asFloat();
    // The price bands' weight as the decimal product of the count and the gross weight.
    const double peso = tipo.asString() != u"P"
                            ? (ora::Exact::fromNumber(quantidade) * ora::Exact::fromNumber(item("PESO_BRUTO").asFloat())).toDouble()
                            : quantidade;
    auto q = novaQuery(QStringLiteral(
        "SELECT PPL.* FROM TABLE(ZORDA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:TABELA, :PRODUTO, :EMPRESA, :CLIENTE, :CONDICAO, :DATA,"
        " :LINHA, :REGIAO, :REP, :ESPECIE, :SECAO, :PESO, NULL, NULL, NULL)) PPL"));
    q->paramByName(QStringLiteral("TABELA")).setValue(cab("SEQUENCIAL_TABELA_PRECO"));
    q->paramByName(QStringLiteral("PRODUTO")).setValue(item("SEQUENCIAL_PRODUTO").value());
    q->paramByName(QStringLiteral("EMPRESA")).setValue(cab("CODIGO_EMPRESA"));
    q->paramByName(QStringLiteral("CLIENTE")).setValue(cab("CODIGO_CLIENTE"));
    q->paramByName(QStringLiteral("CONDICAO")).setValue(condicao);
    q->paramByName(QStringLiteral("DATA")).setValue(cab("DATA_EMISSAO"));
    q->paramByName(QStringLiteral("LINHA")).setValue(sequencial_linha);
    q->paramByName(QStringLiteral("REGIAO")).setValue(cab("SEQUENCIAL_REGIAO_VENDA"));
    q->paramByName(QStringLiteral("REP")).setValue(cab("CODIGO_REPRESENTANTE"));
    q->paramByName(QStringLiteral("ESPECIE")).setValue(cab("ID_ESPECIE_COBRANCA"));
    q->paramByName(QStringLiteral("SECAO")).setValue(cab("ID_SECAO_COMERCIAL"));
    q->paramByName(QStringLiteral("PESO")).setValue(peso);
    q->open();
    auto f = [&q](const char* c) { return q->isEmpty() ? 0.0 : q->fieldByName(QLatin1String(c)).asFloat(); };
    // The prices on their decimals, as the function returns them.
    auto d = [&f](const char* c) { return ora::Exact::fromNumber(f(c)); };
    const zorda::data::Currency unitario = round2(ora::Exact::fromNumber(item("VALOR_UNITARIO").asFloat()));
    precoMinimo = f("PRECO_MINIMO");
    std::optional<ora::Exact> limite;
    if (f("TABELA_PRECO_BASE") != 0) {
      if (q->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_BASE")).isNull()) {
        MessageDlg(texto("O Produto ") + item("CODIGO_PRODUTO").asString() + texto(" não está informado na Tabela Base ") +
                       q->fieldByName(QStringLiteral("NUMERO_TABELA_BASE")).asString() + texto(" .Verifique!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        zorda::data::abortSilently();
      }
      if (round2(d("PRECO_BASE")) > unitario) {
        if (!(d("PRECO_LIBERADO") > ora::Exact())) {
          if (!(round2(d("PRECO_PROMOCAO")) > zorda::data::Currency()))
            limite = d("PRECO_BASE");
          else if (unitario < round2(d("PRECO_PROMOCAO")))
            limite = d("PRECO_PROMOCAO");
        } else if (round2(d("PRECO_LIBERADO")) > unitario) {
          limite = d("PRECO_LIBERADO");
        }
      }
    } else if (round2(d("PRECO_MINIMO")) > unitario) {
      limite = d("PRECO_MINIMO");
    }
    if (limite) {
      MessageDlg(QStringLiteral("Valor unitário não pode ser menor que %1 !").arg(zorda::data::formatDecimal(*limite, QStringLiteral("0.00"))),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      zorda::data::abortSilently();
    }
    item("VALOR_UNITARIO_TABELA").setValue(precoMinimo);
    item("PESO_MINIMO_NEGOCIADO").setValue(f("PESO_MINIMO_NEGOCIADO"));
    item("VALOR_UNITARIO_MINIMO").setValue(precoMinimo);
  }
  // 6. A re-billing keeps the table value the item had.
  if (devolucao_->modalidade_devolucao == 1) {
    item("VALOR_UNITARIO_TABELA").setValue(tabelaAntes);
    return;
  }
  // 7. The commission rule of the agent's commission type.
  const QString composicao = primeiro(QStringLiteral("SELECT T.COMPOSICAO FROM ZORDA_FIN.TIPO_COMISSAO T JOIN ZORDA_FIN.REPRESENTANTE R"
                                                     " ON R.ID_TIPO_COMISSAO = T.ID_TIPO_COMISSAO WHERE R.CODIGO_REPRESENTANTE = :REP"),
                                      {{"REP", cab("CODIGO_REPRESENTANTE")}})
                                 .toString();
  if (composicao != u"O")
    return;
  if (RetornaConfig(QStringLiteral("valor_unitario_tabela_preco")).toString() == u"T")
    item("VALOR_UNITARIO_TABELA")
        .setValue(primeiro(QStringLiteral("SELECT ZORDA_VEN.PKG_TABELA_PRECO.valor_unitario_tabela(:TABELA, :PRODUTO, 0, :CONDICAO, :CLIENTE, :REGIAO)"
                                          " FROM DUAL"),
                           {{"TABELA", cab("SEQUENCIAL_TABELA_PRECO")},
                            {"PRODUTO", item("SEQUENCIAL_PRODUTO").value()},
                            {"CONDICAO", cab("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                            {"CLIENTE", cab("CODIGO_CLIENTE")},
                            {"REGIAO", cab("SEQUENCIAL_REGIAO_VENDA")}}));
  else
    item("VALOR_UNITARIO_TABELA").setValue(precoMinimo);
}

void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(TComponent*) {
  if (Q_Item_Pedido.isEmpty() || Q_Item_Pedido.state() == DataSetState::Insert)
    return;
  zorda::data::Query& p = assistente_->Q_Pedido;
  if (editando(p)) {
    gravaCabecalho();
    p.edit();
  }
  if (Q_Item_Pedido.state() == DataSetState::Edit)
    Q_Item_Pedido.cancel();
  auto comp = novaQuery(QStringLiteral("SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE, P.PERMITE_CARREGAR_PRODUCAO_DIA FROM ZORDA_VEN.COMPOSICAO C"
                                       " LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"
                                       " WHERE C.SEQUENCIAL_PRODUTO = :PRODUTO ORDER BY C.ID_COMPOSICAO"));
  comp->paramByName(QStringLiteral("PRODUTO")).setValue(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
  comp->open();
  if (comp->isEmpty()) {
    MessageDlg(texto("Este produto não possui composição!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  QVariant tipo;
  if (zorda::data::DataSet* itens = devolucao_->itens_devolvidos; itens && itens->isActive() && !itens->isEmpty())
    tipo = itens->fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).value();
  B_ExcluiItemClick(B_ExcluiItem);
  for (comp->first(); !comp->eof(); comp->next())
    executa(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                           " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)"
                           " VALUES (ZORDA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :PEDIDO, :PRODUTO, 0, 0, :TIPO, 'B', :CARREGAR)"),
            {{"PEDIDO", pedidoAtual()}, {"PRODUTO", comp->field(0).value()}, {"TIPO", tipo}, {"CARREGAR", comp->field(2).value()}});
  reabreItens();
  if (!Q_Item_Pedido.isEmpty())
    Q_Item_Pedido.edit();
  DBGrid1->setSelectedIndex(2);
}

void TF_DevolucaoDigitacaoPedido::B_ExcluiItemClick(TComponent*) {
  if (Q_Item_Pedido.isEmpty())
    return;
  if (Q_Item_Pedido.state() == DataSetState::Edit)
    Q_Item_Pedido.cancel();
  Q_Item_Pedido.deleteRecord();
  Q_Item_Pedido.applyUpdates();
  Q_Item_Pedido.commitUpdates();
  b_adiciona->setEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  if (!editando(p))
    p.edit();
  gravaCabecalho();
  p.insert();
  FormShow(this);
  b_adiciona->setEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(TComponent*) {
  efetivado = true;
  zorda::data::Query& p = assistente_->Q_Pedido;
  if (!editando(p))
    p.edit();
  gravaCabecalho();
  Close();
}

void TF_DevolucaoDigitacaoPedido::b_devolucaoClick(TComponent*) {
  auto* f = zorda::ui::create<TF_AprovacaoTituloPagarDetalhe>(this);
  F_AprovacaoTituloPagarDetalhe = f;
  f->titulo_historico = true;
  f->titulo_caller = titulo_receber_historico;
  f->pedido_historico = pedidoAtual();
  showModalAndFree(f);
}

void TF_DevolucaoDigitacaoPedido::DBEdit1Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& entidade = p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"));
  if (sair || entidade.isNull() || entidade.asFloat() == 0 || !RegistroAlterado(&p))
    return;
  if (vFiltro_digitacao_pedido == u"E") {
    // An agent who is a member of one of the user's teams (of the order's team when one is typed).
    const QString equipe = p.fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).asString().trimmed();
    const bool porEquipe = !equipe.isEmpty() && equipe != u"0";
    auto q = novaQuery(QStringLiteral("SELECT R.CODIGO_REPRESENTANTE, E.FANTASIA FROM ZORDA_FIN.REPRESENTANTE R"
                                      " JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
                                      " WHERE E.CODIGO_ENTIDADE = :ENTIDADE AND EXISTS (SELECT 1 FROM ZORDA_VEN.EQUIPE_VENDA_MEMBRO M"
                                      " JOIN ZORDA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                                      " JOIN ZORDA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                                      " WHERE M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND U.USERNAME = USER") +
                       (porEquipe ? QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE)") : QStringLiteral(")")));
    q->paramByName(QStringLiteral("ENTIDADE")).setValue(entidade.value());
    if (porEquipe)
      q->paramByName(QStringLiteral("EQUIPE")).setValue(equipe);
    q->open();
    if (q->isEmpty()) {
      MessageDlg(texto("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"), TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbOK);
      if (!vRepresentanteDigitando && DBEdit1->isVisible())
        DBEdit1->setFocus();
      zorda::data::abortSilently();
    }
    p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(q->field(0).value());
    p.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).setValue(q->field(1).value());
  } else if (vFiltro_digitacao_pedido == u"R") {
    auto q = novaQuery(QStringLiteral("SELECT R.CODIGO_REPRESENTANTE, E.FANTASIA FROM ZORDA_VEN.ENTIDADE E"
                                      " LEFT JOIN ZORDA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :ENTIDADE"));
    q->paramByName(QStringLiteral("ENTIDADE")).setValue(entidade.value());
    q->open();
    p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(q->isEmpty() ? QVariant() : q->field(0).value());
    p.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).setValue(q->isEmpty() ? QVariant() : q->field(1).value());
  }
  p.fieldByName(QStringLiteral("FORMA_PEDIDO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                             QString(), p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value())
                    .toString());
  Visualiza_Descontos();
}

void TF_DevolucaoDigitacaoPedido::DBEdit4Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& entidade = p.fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
  if (sair || entidade.isNull() || !RegistroAlterado(&p))
    return;
  auto f = [&p](const char* c) -> zorda::data::Field& { return p.fieldByName(QLatin1String(c)); };
  // 1. The customer of the entity, with its commercial sections.
  reabreCliente();
  zorda::data::Query* cli = &Q_Cliente;
  // The checks below use the customer the typed entity is, and the order's agent.
  const QVariant cliente = cli->isEmpty() ? QVariant() : cli->field(0).value();
  const int temSecao = cli->isEmpty() ? 0 : cli->fieldByName(QStringLiteral("TEM_SECAO")).asInteger();
  // 2. Another order of the customer today.
  if (!primeiro(QStringLiteral("SELECT 1 FROM ZORDA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :CLIENTE AND TRUNC(DATA_EMISSAO) = :HOJE"),
                {{"CLIENTE", cliente}, {"HOJE", RetornaDataServidor().date()}})
           .isNull() &&
      MessageDlg(texto("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    zorda::data::abortSilently();
  // 3. Blocked customer.
  if (primeiro(QStringLiteral("SELECT TIPO FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE AND DATA ="
                              " (SELECT MAX(DATA) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE)"),
               {{"CLIENTE", cliente}})
          .toString() == u"B") {
    MessageDlg(texto("Não é possível realizar esta operação com um Cliente Bloqueado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  // 4. The customer of the agent.
  if (primeiro(QStringLiteral("SELECT 1 FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :REP"),
               {{"CLIENTE", cliente}, {"REP", f("CODIGO_REPRESENTANTE").value()}})
          .isNull()) {
    MessageDlg(texto("Esse Cliente não é desse Representante!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  // 5.
  f("CODIGO_CLIENTE").setValue(cliente);
  f("NOME_FANTASIA_CLIENTE").setValue(cli->field(1).value());
  Visualiza_Descontos();
  reabreCredito();
  // 6. The customer's own price table.
  if (temSecao == 0 && f("NUMERO_TABELA").isNull()) {
    auto t = novaQuery(QStringLiteral("SELECT NUMERO_TABELA, DESCRICAO FROM ZORDA_VEN.TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T"
                                      " AND NVL(CANCELADO, 0) <> 1"));
    t->paramByName(QStringLiteral("T")).setValue(cli->field(3).value());
    t->open();
    if (!t->isEmpty()) {
      f("NUMERO_TABELA").setValue(t->field(0).value());
      f("DESCRICAO_TABELA_PRECO").setValue(t->field(1).value());
    }
    precoTabelaEditavel(t->isEmpty());
    }
  // 7. The one payment condition the customer's situation allows.
  if (f("CODIGO_CONDICAO_PAGAMENTO").isNull()) {
    auto c = novaQuery(QStringLiteral("SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO FROM ZORDA_FIN.CONDICAO_SITUACAO CS"
                                      " JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO"
                                      " WHERE CS.SEQUENCIAL_SITUACAO_CLIENTE = :S"));
    c->paramByName(QStringLiteral("S")).setValue(cli->field(4).value());
    c->open();
    if (c->recordCount() == 1) {
      f("CODIGO_CONDICAO_PAGAMENTO").setValue(c->field(0).value());
      f("DESCRICAO_CONDICAO_PAGAMENTO").setValue(c->field(1).value());
    }
  }
  // 8. The customer's own collection species, the default one when it is the only default.
  if (f("ID_ESPECIE_COBRANCA").isNull()) {
    auto e = novaQuery(QStringLiteral("SELECT EC.ID_ESPECIE_COBRANCA, E.DESCRICAO, EC.PADRAO FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE EC"
                                      " LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA"
                                      " WHERE EC.CODIGO_CLIENTE = :CLIENTE"));
    e->paramByName(QStringLiteral("CLIENTE")).setValue(cliente);
    e->open();
    especie_pagamento_cliente = e->isEmpty() ? 0 : 1;
    int padroes = 0;
    QVariant id, descricao;
    for (e->first(); !e->eof(); e->next())
      if (e->field(2).asInteger() == 1) {
        ++padroes;
        id = e->field(0).value();
        descricao = e->field(1).value();
      }
    if (especie_pagamento_cliente == 1 && padroes == 1) {
      f("ID_ESPECIE_COBRANCA").setValue(id);
      f("DESCRICAO_ESPECIE_COBRANCA").setValue(descricao);
    }
  }
  // 9.
  if (pnlSecao->isVisible() && DBEdit9->isEnabled())
    DBEdit9->setFocus();
  else if (DBEdit3->isEnabled() && DBEdit3->isVisible())
    DBEdit3->setFocus();
}

void TF_DevolucaoDigitacaoPedido::FormCloseQuery(TComponent*, bool& CanClose) {
  // A row of the grid still being edited: typed values are posted through the item's checks before
  // the close looks at the items (a refused check keeps the screen open); an untouched row is left.
  CanClose = true;
  if (Q_Item_Pedido.state() != DataSetState::Edit || somente_leitura)
    return;
  if (!Q_Item_Pedido.modified()) {
    Q_Item_Pedido.cancel();
    return;
  }
  try {
    Q_Item_Pedido.post();
  } catch (const zorda::data::SilentAbort&) {
    CanClose = false;
  }
}

void TF_DevolucaoDigitacaoPedido::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone || somente_leitura)
    return;
  const double pedido = assistente_->pedido;
  if (Q_Item_Pedido.state() == DataSetState::Edit)
    Q_Item_Pedido.cancel();
  reabreItens();
  // 1. An order without items goes away with its link rows.
  if (Q_Item_Pedido.isEmpty())
    executa(QStringLiteral("BEGIN\n"
                           "  DELETE FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND ID_DEVOLUCAO_PEDIDO = :ID;\n"
                           "  DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO;\n"
                           "END;"),
            {{"PEDIDO", pedido}, {"ID", devolucao_->id_devolucao_pedido}});
  // 2. An item without price: the order goes away, or the screen stays open.
  for (Q_Item_Pedido.first(); !Q_Item_Pedido.eof(); Q_Item_Pedido.next()) {
    if (Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat() > 0)
      continue;
    if (MessageDlg(texto("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
      Action = TCloseAction::caNone;
      return;
    }
    executa(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), {{"PEDIDO", pedidoAtual()}});
    executa(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), {{"PEDIDO", pedidoAtual()}});
  }
  // 3. Confirmed: a new load carries the orders listed under key 0, while such an order still exists.
  if (!efetivado)
    return;
  if (primeiro(QStringLiteral("SELECT 1 FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"), {})
          .isNull())
    return;
  zorda::data::Query& p = assistente_->Q_Pedido;
  const double romaneio = ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ROMANEIO"));
  auto ins = novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, OBSERVACOES,"
      " PLACA_VEICULO, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, LIBERADO)"
      " VALUES (:ROMANEIO, :EMPRESA, SYSDATE, :DATA_SAIDA, :REGIAO, :USUARIO, :OBS, :PLACA, :LACRE, :TRANSPORTADORA, 1)"));
  ins->paramByName(QStringLiteral("ROMANEIO")).setValue(romaneio);
  ins->paramByName(QStringLiteral("EMPRESA")).setValue(p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  ins->paramByName(QStringLiteral("DATA_SAIDA")).setValue(p.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
  ins->paramByName(QStringLiteral("REGIAO")).setValue(p.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value());
  ins->paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
  ins->paramByName(QStringLiteral("OBS")).setValue(mmObsRomaneio->toPlainText());
  ins->paramByName(QStringLiteral("PLACA")).setValue(devolucao_->placa_devolucao);
  ins->paramByName(QStringLiteral("LACRE")).setValue(devolucao_->lacre_devolucao);
  bool numero = false;
  const double transportadora = devolucao_->transportadora_devolucao.trimmed().toDouble(&numero);
  ins->paramByName(QStringLiteral("TRANSPORTADORA")).setValue(numero ? QVariant(transportadora) : QVariant());
  ins->execSql();
  executa(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :ROMANEIO"
                         " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"),
          {{"ROMANEIO", romaneio}});
}

}  // namespace zorda::sales::returns
